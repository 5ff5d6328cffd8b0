#pragma once
// The ribbon: an application button with its menu, a quick access bar and tabs of button groups.
// Commands are QActions owned by the window; the ribbon only shows them where they are placed.

#include <QFrame>
#include <QList>
#include <QString>

class QAction;
class QLabel;
class QGridLayout;
class QListWidget;
class QStackedWidget;
class QTabBar;
class QToolBar;
class QToolButton;
class QVBoxLayout;

// A labelled field of a group: its caption beside an editor.
class TRibbonEditItem : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString caption READ Caption WRITE SetCaption)
public:
    TRibbonEditItem(const QString& objectName, QWidget* editor, QWidget* parent = nullptr);
    QString Caption() const;
    void SetCaption(const QString& caption);
    QWidget* Editor() const { return editor_; }

private:
    QLabel* caption_;
    QWidget* editor_;
};

// A group of a tab: large buttons side by side, small items stacked three to a column, the
// caption below.
class TRibbonGroup : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString caption READ Caption WRITE SetCaption)
public:
    TRibbonGroup(const QString& objectName, QWidget* parent);
    QString Caption() const;
    void SetCaption(const QString& caption);
    void AddLargeButton(QAction* action);
    void AddSmallButton(QAction* action);
    void AddItem(QWidget* item);

private:
    void AddSmall(QWidget* item);

    QGridLayout* items_;
    QLabel* caption_;
    int column_ = 0;
    int row_ = 0;
};

class TRibbonTab : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString caption READ Caption WRITE SetCaption)
public:
    TRibbonTab(const QString& objectName, QWidget* parent);
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    TRibbonGroup* AddGroup(const QString& objectName);

signals:
    void CaptionChanged(const QString& caption);

private:
    QString caption_;
};

// The application menu: items on the left (a command with a menu opens it beside the item),
// an extra pane on the right with its header, buttons along the bottom.
class TRibbonApplicationMenu : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString extraPaneHeader READ ExtraPaneHeader WRITE SetExtraPaneHeader)
public:
    TRibbonApplicationMenu(const QString& objectName, QWidget* parent);
    void AddItem(QAction* action);
    void AddButton(QAction* action);
    QString ExtraPaneHeader() const;
    void SetExtraPaneHeader(const QString& header);
    QListWidget* ExtraPane() const { return extraPane_; }
    void Popup(const QPoint& screenPos);

private:
    QToolButton* MakeButton(QAction* action, QWidget* parent);

    QVBoxLayout* items_;
    QLabel* extraPaneHeader_;
    QListWidget* extraPane_;
    QWidget* buttons_;
};

class TRibbon : public QWidget {
    Q_OBJECT
public:
    explicit TRibbon(const QString& objectName, QWidget* parent);

    TRibbonTab* AddTab(const QString& objectName);
    QList<TRibbonTab*> Tabs() const { return tabs_; }
    TRibbonTab* ActiveTab() const;
    void SetActiveTab(TRibbonTab* tab);

    QToolButton* ApplicationButton() const { return appButton_; }
    TRibbonApplicationMenu* ApplicationMenu() const { return appMenu_; }
    QToolBar* QuickAccessBar() const { return quickBar_; }
    // The name of the colour scheme the ribbon is drawn in, "Office2007Blue" at first.
    QString ColorSchemeName() const { return colorSchemeName_; }
    void SetColorSchemeName(const QString& name) { colorSchemeName_ = name; }

signals:
    void TabChanged(TRibbonTab* tab);

private:
    QString colorSchemeName_ = QStringLiteral("Office2007Blue");
    QToolButton* appButton_;
    TRibbonApplicationMenu* appMenu_;
    QToolBar* quickBar_;
    QTabBar* tabBar_;
    QStackedWidget* pages_;
    QList<TRibbonTab*> tabs_;
};

/*
 * Builds the ribbon out of tool buttons that each show a QAction, so a button's text, icon and
 * state follow its command. Groups place their items in a grid of three rows, moving a row and
 * column position forward with each one. The tab bar, the page stack and the list of tabs are
 * filled in the same order, so one index addresses all three, and the tab bar's current index
 * decides which page shows. The application menu is a popup that hides when one of its commands is
 * triggered.
 */
#include "app/widgets/ribbon.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kSmallItemsPerColumn = 3;
constexpr int kLargeIconSize = 32;
constexpr int kSmallIconSize = 16;

QToolButton* CommandButton(QAction* action, Qt::ToolButtonStyle style, int iconSize,
                           QWidget* parent) {
    // The parent is set from the start, because setVisible would open a parentless button as a
    // window of its own.
    auto* button = new QToolButton(parent);
    button->setDefaultAction(action);
    button->setToolButtonStyle(style);
    button->setIconSize(QSize(iconSize, iconSize));
    button->setAutoRaise(true);
    if (action->menu()) button->setPopupMode(QToolButton::MenuButtonPopup);
    // A hidden command hides its buttons.
    button->setVisible(action->isVisible());
    // The button is the connection's context, so the lambda is dropped with the button and never
    // uses a dangling pointer.
    QObject::connect(action, &QAction::changed, button,
                     [button, action] { button->setVisible(action->isVisible()); });
    return button;
}

}  // namespace

TRibbonEditItem::TRibbonEditItem(const QString& objectName, QWidget* editor, QWidget* parent)
    : QWidget(parent), caption_(new QLabel(this)), editor_(editor) {
    setObjectName(objectName);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // As the caption's buddy, the editor gets the focus when the caption's mnemonic is pressed.
    caption_->setBuddy(editor);
    // A common minimum width lines up the editors of stacked fields, as long as no caption needs
    // more than 90 pixels.
    caption_->setMinimumWidth(90);
    editor->setParent(this);
    editor->setMinimumWidth(140);
    layout->addWidget(caption_);
    layout->addWidget(editor, 1);
}

QString TRibbonEditItem::Caption() const { return caption_->text(); }

void TRibbonEditItem::SetCaption(const QString& caption) { caption_->setText(caption); }

TRibbonGroup::TRibbonGroup(const QString& objectName, QWidget* parent)
    : QFrame(parent), items_(new QGridLayout), caption_(new QLabel(this)) {
    setObjectName(objectName);
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 2);
    layout->setSpacing(2);
    // The columns of fields keep a gap, so a caption never sticks to the field before it.
    items_->setHorizontalSpacing(8);
    items_->setVerticalSpacing(2);
    // The grid was created without a parent; adding it here hands it to the group's layout.
    layout->addLayout(items_, 1);
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(caption_);
}

QString TRibbonGroup::Caption() const { return caption_->text(); }

void TRibbonGroup::SetCaption(const QString& caption) { caption_->setText(caption); }

void TRibbonGroup::AddLargeButton(QAction* action) {
    // A large button needs a whole column, so a partly filled one is left behind: after two small
    // items in column 0, row_ is 2, the button goes to column 1 and column_ ends at 2. After three
    // small items row_ is already 0 and no column is skipped.
    if (row_ > 0) ++column_;
    row_ = 0;
    auto* button = CommandButton(action, Qt::ToolButtonTextUnderIcon, kLargeIconSize, this);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    items_->addWidget(button, 0, column_++, kSmallItemsPerColumn, 1);
}

void TRibbonGroup::AddSmallButton(QAction* action) {
    AddSmall(CommandButton(action, Qt::ToolButtonTextBesideIcon, kSmallIconSize, this));
}

void TRibbonGroup::AddItem(QWidget* item) { AddSmall(item); }

void TRibbonGroup::AddSmall(QWidget* item) {
    // An item passed to AddItem becomes the group's child here, and is deleted with it.
    item->setParent(this);
    items_->addWidget(item, row_, column_);
    // Items one to three fill rows 0 to 2; the fourth starts at row 0 of the next column.
    if (++row_ == kSmallItemsPerColumn) {
        row_ = 0;
        ++column_;
    }
}

TRibbonTab::TRibbonTab(const QString& objectName, QWidget* parent) : QWidget(parent) {
    setObjectName(objectName);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    // This stretch stays the last item of the layout and keeps the groups packed to the left;
    // AddGroup relies on it.
    layout->addStretch(1);
}

void TRibbonTab::SetCaption(const QString& caption) {
    caption_ = caption;
    // The tab doesn't know the tab bar; the ribbon listens to this signal and sets the text there.
    emit CaptionChanged(caption);
}

TRibbonGroup* TRibbonTab::AddGroup(const QString& objectName) {
    auto* group = new TRibbonGroup(objectName, this);
    auto* layout = static_cast<QHBoxLayout*>(this->layout());
    // Inserts before the trailing stretch: with two groups the count is 3, so the third group goes
    // in at index 2.
    layout->insertWidget(layout->count() - 1, group);
    return group;
}

TRibbonApplicationMenu::TRibbonApplicationMenu(const QString& objectName, QWidget* parent)
    : QFrame(parent, Qt::Popup),
      items_(new QVBoxLayout),
      extraPaneHeader_(new QLabel(this)),
      extraPane_(new QListWidget(this)),
      buttons_(new QWidget(this)) {
    setObjectName(objectName);
    setFrameShape(QFrame::StyledPanel);
    auto* columns = new QHBoxLayout;
    items_->setSpacing(0);
    // As in a tab, a trailing stretch keeps the items together, here at the top, and AddItem
    // inserts before it.
    items_->addStretch(1);
    columns->addLayout(items_);
    auto* pane = new QVBoxLayout;
    QFont bold = extraPaneHeader_->font();
    bold.setBold(true);
    extraPaneHeader_->setFont(bold);
    pane->addWidget(extraPaneHeader_);
    pane->addWidget(extraPane_, 1);
    extraPane_->setFrameShape(QFrame::NoFrame);
    extraPane_->setMinimumWidth(260);
    columns->addLayout(pane, 1);
    auto* buttons = new QHBoxLayout(buttons_);
    buttons->setContentsMargins(0, 0, 0, 0);
    // The stretch comes first in this row, so buttons appended after it sit at the right edge.
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(buttons_);
}

QToolButton* TRibbonApplicationMenu::MakeButton(QAction* action, QWidget* parent) {
    // The action's signal also fires when the command is triggered elsewhere, such as by a
    // shortcut; hiding a menu that is already hidden does nothing.
    QToolButton* button = CommandButton(action, Qt::ToolButtonTextBesideIcon, kLargeIconSize, parent);
    // A command of the menu closes the menu before it runs.
    connect(action, &QAction::triggered, this, &QWidget::hide);
    return button;
}

void TRibbonApplicationMenu::AddItem(QAction* action) {
    QToolButton* button = MakeButton(action, this);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setMinimumWidth(180);
    // The action's menu is looked up only now, so it must be attached before the item is added.
    // InstantPopup replaces the split button set by CommandButton: a click anywhere on the item
    // opens its menu.
    if (QMenu* menu = action->menu()) {
        button->setPopupMode(QToolButton::InstantPopup);
        // A command chosen in the item's menu, or in a menu within it, closes the menu too.
        connect(menu, &QMenu::triggered, this, &QWidget::hide);
    }
    items_->insertWidget(items_->count() - 1, button);
}

void TRibbonApplicationMenu::AddButton(QAction* action) {
    QToolButton* button = MakeButton(action, buttons_);
    // MakeButton sets the large icon size meant for the items, so the bottom row overrides it.
    button->setIconSize(QSize(kSmallIconSize, kSmallIconSize));
    buttons_->layout()->addWidget(button);
}

QString TRibbonApplicationMenu::ExtraPaneHeader() const { return extraPaneHeader_->text(); }

void TRibbonApplicationMenu::SetExtraPaneHeader(const QString& header) {
    extraPaneHeader_->setText(header);
}

void TRibbonApplicationMenu::Popup(const QPoint& screenPos) {
    // Fits the size to the items added so far before the menu is placed.
    adjustSize();
    move(screenPos);
    show();
}

TRibbon::TRibbon(const QString& objectName, QWidget* parent)
    : QWidget(parent),
      appButton_(new QToolButton(this)),
      appMenu_(new TRibbonApplicationMenu(QString(), this)),
      quickBar_(new QToolBar(this)),
      tabBar_(new QTabBar(this)),
      pages_(new QStackedWidget(this)) {
    setObjectName(objectName);
    // The colour schemes give the ribbon its background through their style sheets.
    setAttribute(Qt::WA_StyledBackground);
    appButton_->setObjectName("ApplicationButton");
    appButton_->setText(QStringLiteral("Tarvelingdex"));
    appButton_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QFont bold = appButton_->font();
    bold.setBold(true);
    appButton_->setFont(bold);
    connect(appButton_, &QToolButton::clicked, this, [this] {
        // The point (0, height) is the button's lower left corner, so the menu opens right below
        // it.
        appMenu_->Popup(appButton_->mapToGlobal(QPoint(0, appButton_->height())));
    });
    quickBar_->setIconSize(QSize(kSmallIconSize, kSmallIconSize));
    quickBar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    tabBar_->setDrawBase(false);
    tabBar_->setExpanding(false);
    connect(tabBar_, &QTabBar::currentChanged, this, [this](int index) {
        // The page is switched before the signal goes out, so listeners of TabChanged find the new
        // page in place.
        pages_->setCurrentIndex(index);
        emit TabChanged(ActiveTab());
    });

    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    top->addWidget(appButton_);
    top->addWidget(quickBar_);
    top->addWidget(tabBar_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    layout->addLayout(top);
    layout->addWidget(pages_);
    pages_->setFrameShape(QFrame::StyledPanel);
}

TRibbonTab* TRibbon::AddTab(const QString& objectName) {
    auto* tab = new TRibbonTab(objectName, pages_);
    // The first tab added becomes current at once, and the tab bar would report it before tabs_
    // holds it, making ActiveTab null. The stack shows its first page by itself, so both still
    // agree; no TabChanged is emitted for it.
    const QSignalBlocker blocker(tabBar_);
    const int index = tabBar_->addTab(QString());
    pages_->addWidget(tab);
    tabs_.append(tab);
    // The captured index stays right because tabs are only appended, never moved or removed. The
    // tab's text is empty until its caption is set.
    connect(tab, &TRibbonTab::CaptionChanged, this,
            [this, index](const QString& caption) { tabBar_->setTabText(index, caption); });
    return tab;
}

// Without tabs the current index is -1, for which value() gives nullptr.
TRibbonTab* TRibbon::ActiveTab() const { return tabs_.value(tabBar_->currentIndex()); }

// An unknown tab gives -1, which the tab bar ignores, so the current tab stays.
void TRibbon::SetActiveTab(TRibbonTab* tab) { tabBar_->setCurrentIndex(tabs_.indexOf(tab)); }

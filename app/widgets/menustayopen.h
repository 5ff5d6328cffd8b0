#pragma once
// Keeps a menu open while the user clicks some of its commands, so that several check buttons
// can be switched in one go: a click (or Return or Space) on such a command triggers it and the
// menu stays; the menu's other commands close it as usual.

#include <QObject>
#include <functional>

class QAction;
class QMenu;

class TMenuStayOpen : public QObject {
    Q_OBJECT
public:
    // `staysOpen` tells the commands that leave the menu open.
    TMenuStayOpen(QMenu* menu, std::function<bool(QAction*)> staysOpen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Triggers `action` when it is one that leaves the menu open; answers whether it did.
    bool TriggerKeepingOpen(QAction* action);

    QMenu* menu_;
    std::function<bool(QAction*)> staysOpen_;
};

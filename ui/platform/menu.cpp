/*
 * Builds menus whose items are identified by title and gated by a validator. Each action carries
 * its title as data and a property saying whether it is validated. Enabled states are set when a
 * menu opens and lifted when it closes, and the trigger handler asks the validator again, so
 * clicks and shortcuts pass the same check.
 */
#include "ui/platform/menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ui/platform/sound.h"

namespace platform {

namespace {

constexpr const char* kValidatedProperty = "platform.validated";

bool isValidated(const QAction* item) {
    // An action without the property reads as false, so actions that other code puts in a menu are
    // left alone.
    return item->property(kValidatedProperty).toBool();
}

// The shown text of a title: '&' would be taken for a mnemonic.
QString shownText(const QString& title) {
    QString text = title;
    // "Save & Quit" becomes "Save && Quit", which Qt shows with a single ampersand.
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

}  // namespace

MenuBarBuilder::MenuBarBuilder(QMenuBar* menuBar, Validator validator, QObject* parent)
    : QObject(parent), m_menuBar(menuBar), m_validator(std::move(validator)) {}

QMenu* MenuBarBuilder::addMenu(const QString& title) {
    QMenu* menu = m_menuBar->addMenu(shownText(title));
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { validate(menu); });
    // Once closed, the items are enabled again so that their shortcuts reach the handler,
    // which asks the validator itself.
    connect(menu, &QMenu::aboutToHide, this, [menu] {
        for (QAction* item : menu->actions()) {
            // Commands are skipped, so a state set by their owner survives the menu's opening and
            // closing.
            if (isValidated(item)) item->setEnabled(true);
        }
    });
    return menu;
}

QAction* MenuBarBuilder::addItem(QMenu* menu, const QString& title, const QKeySequence& shortcut,
                                 std::function<void()> handler) {
    return add(menu, title, shortcut, std::move(handler), true);
}

QAction* MenuBarBuilder::addCommand(QMenu* menu, const QString& title, const QKeySequence& shortcut,
                                    std::function<void()> handler) {
    return add(menu, title, shortcut, std::move(handler), false);
}

QAction* MenuBarBuilder::add(QMenu* menu, const QString& title, const QKeySequence& shortcut,
                             std::function<void()> handler, bool validated) {
    QAction* item = menu->addAction(shownText(title));
    // The data holds the plain title, since the shown text may have doubled ampersands; lookups
    // and the validator use the data.
    item->setData(title);
    item->setProperty(kValidatedProperty, validated);
    if (!shortcut.isEmpty()) {
        item->setShortcut(shortcut);
        // The shortcut works from any window of the application, not only the one holding the menu
        // bar.
        item->setShortcutContext(Qt::ApplicationShortcut);
    }
    connect(item, &QAction::triggered, this, [this, item, handler = std::move(handler)] {
        // The title is read at the moment of triggering, so after setTitle() the validator is
        // asked about the new one.
        if (isValidated(item) && !isEnabled(titleOf(item))) {
            beep();
            return;
        }
        if (handler) handler();
    });
    m_items.append(item);
    return item;
}

QString MenuBarBuilder::titleOf(const QAction* item) {
    return item ? item->data().toString() : QString();
}

void MenuBarBuilder::setTitle(QAction* item, const QString& title) {
    if (!item) return;
    item->setData(title);
    item->setText(shownText(title));
}

QAction* MenuBarBuilder::itemWithTitle(const QString& title) const {
    for (const QPointer<QAction>& item : m_items) {
        // Actions deleted elsewhere have become null pointers and are passed over. The match is
        // exact, and the item added first wins among equal titles.
        if (item && titleOf(item) == title) return item;
    }
    return nullptr;
}

bool MenuBarBuilder::isEnabled(const QString& title) const {
    // Without a validator every title counts as enabled.
    return m_validator ? m_validator(title) : true;
}

void MenuBarBuilder::validate(QMenu* menu) {
    for (QAction* item : menu->actions()) {
        if (isValidated(item)) item->setEnabled(isEnabled(titleOf(item)));
    }
}

void MenuBarBuilder::validateAll() {
    for (const QPointer<QAction>& item : m_items) {
        // Qt does not fire the shortcut of a disabled action, so an item disabled here stays
        // silent, without the beep, until its menu next closes and enables it again.
        if (item && isValidated(item)) item->setEnabled(isEnabled(titleOf(item)));
    }
}

}  // namespace platform

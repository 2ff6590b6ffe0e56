// Menus whose items are known by their exact titles.
//
// Each item keeps its title (say "Claim...") in QAction::data(), whatever its shown text.
// An item added with validation is enabled when the validator answers true for its title:
// the items of a menu are validated each time the menu opens (aboutToShow). Because key
// shortcuts bypass menus, the validator is asked again when an item is triggered: a
// triggered item that is not enabled only beeps. Titles carry no mnemonics.
//
//   platform::MenuBarBuilder menus(menuBar(), [](const QString& title) {
//       return isMenuItemEnabled(title);  // the menu-enable table
//   });
//   QMenu* game = menus.addMenu("Game");
//   menus.addItem(game, "Hint", QKeySequence("Ctrl+H"), [this] { doHint(); });
#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;

namespace platform {

class MenuBarBuilder : public QObject {
    Q_OBJECT

public:
    using Validator = std::function<bool(const QString& title)>;

    MenuBarBuilder(QMenuBar* menuBar, Validator validator, QObject* parent = nullptr);

    QMenu* addMenu(const QString& title);
    // An item validated by its title.
    QAction* addItem(QMenu* menu, const QString& title, const QKeySequence& shortcut,
                     std::function<void()> handler);
    // An item outside the validation (application commands such as "Preferences..."):
    // enabled unless its owner disables it with QAction::setEnabled().
    QAction* addCommand(QMenu* menu, const QString& title, const QKeySequence& shortcut,
                        std::function<void()> handler);

    // The item's title (its key), whatever text it shows.
    static QString titleOf(const QAction* item);
    // Changes an item's title and shown text ("Enter Full Screen" / "Exit Full Screen").
    static void setTitle(QAction* item, const QString& title);
    QAction* itemWithTitle(const QString& title) const;
    // Sets every validated item's enabled state now.
    void validateAll();
    // Whether the item of that title may run now.
    bool isEnabled(const QString& title) const;

private:
    QAction* add(QMenu* menu, const QString& title, const QKeySequence& shortcut,
                 std::function<void()> handler, bool validated);
    void validate(QMenu* menu);

    QPointer<QMenuBar> m_menuBar;
    Validator m_validator;
    QList<QPointer<QAction>> m_items;
};

}  // namespace platform

/*
 * Keeps one preferences controller for the program and builds its window only when it is first
 * needed. Creating the controller makes no controls; showWindow calls loadWindow, which builds the
 * five panes, files them by title and then has setupToolbar add them in order. Until then the
 * checkbox lookups return null. Later calls reuse the window and only refresh and show it.
 */
#include "ui/shell/prefs/prefs_window_controller.h"

#include <QCheckBox>

#include "ui/platform/preferences_window_base.h"
#include "ui/platform/radio_matrix.h"
#include "ui/platform/text_field.h"
#include "ui/shell/prefs/prefs_support.h"

// Each title is both the toolbar label and the key in the pane map, so building and adding a pane
// must use the same constant.
const QString kGeneralPaneTitle = QStringLiteral("General");
const QString kConventionsPaneTitle = QStringLiteral("Conventions");
const QString kEnemyConventionsPaneTitle = QStringLiteral("Enemy Conventions");
const QString kConventionAlertsPaneTitle = QStringLiteral("Convention Alerts");
const QString kScorePaneTitle = QStringLiteral("Score");

namespace {

// Returns a reference to the pointer itself, so that creating and resetting the controller both
// change the one stored copy.
PrefsWindowController*& sharedController() {
    static PrefsWindowController* shared = nullptr;
    return shared;
}

}  // namespace

// East-West's "WkNT" becomes "TWEnemyWkNT". A North-South suffix must not begin with "Enemy", or
// it would share a key with the other side.
QString prefsKey(PrefsSide side, const QString& suffix) {
    return (side == PrefsSide::NorthSouth ? QStringLiteral("TW") : QStringLiteral("TWEnemy")) +
           suffix;
}

PrefsWindowController::PrefsWindowController(QObject* parent) : QObject(parent) {}

// The window is not a child of this object, so it is deleted by hand. Deleting null does nothing,
// which covers a controller that never loaded its window.
PrefsWindowController::~PrefsWindowController() {
    delete m_window.data();
}

PrefsWindowController& PrefsWindowController::sharedPrefsWindowController() {
    PrefsWindowController*& shared = sharedController();
    if (!shared) shared = new PrefsWindowController;  // lives as long as the program
    return *shared;
}

// The pointer is cleared so that the next request makes a fresh controller. References obtained
// earlier are no longer valid.
void PrefsWindowController::resetSharedForTesting() {
    delete sharedController();
    sharedController() = nullptr;
}

platform::PreferencesWindowBase* PrefsWindowController::window() const {
    return m_window;
}

PrefsWindowController::SideOutlets& PrefsWindowController::outlets(PrefsSide side) {
    return m_sides[side == PrefsSide::NorthSouth ? 0 : 1];
}

// Repeats the index choice of outlets, which is not const. An unknown suffix gives null.
QCheckBox* PrefsWindowController::conventionCheckbox(PrefsSide side, const QString& suffix) const {
    return m_sides[side == PrefsSide::NorthSouth ? 0 : 1].checkboxes.value(suffix);
}

QCheckBox* PrefsWindowController::optionCheckbox(const QString& key) const {
    return m_options.value(key);
}

QCheckBox* PrefsWindowController::alertCheckbox(const QString& key) const {
    return m_alerts.value(key);
}

void PrefsWindowController::loadWindow() {
    if (m_window) return;
    m_window = new platform::PreferencesWindowBase;
    m_window->setTitle(tr("Preferences"));
    m_panes.insert(kGeneralPaneTitle, buildGeneralPane());
    m_panes.insert(kConventionsPaneTitle, buildConventionsPane(PrefsSide::NorthSouth));
    m_panes.insert(kEnemyConventionsPaneTitle, buildConventionsPane(PrefsSide::EastWest));
    m_panes.insert(kConventionAlertsPaneTitle, buildConventionAlertsPane());
    m_panes.insert(kScorePaneTitle, buildScorePane());
    // Must come after the five inserts, because it looks the panes up by title.
    setupToolbar();
    // While every convention alert is stopped their pane stays off the toolbar.
    if (prefs::defaults().boolForKey(QStringLiteral("TWStopConvAlerts"))) {
        // Counts from 0 in setupToolbar's order, so moving a title there means changing this
        // number. The pane itself stays built and its boxes can still be looked up.
        m_window->removeToolbarItem(3);
    }
}

void PrefsWindowController::setupToolbar() {
    if (!m_window) return;
    for (const QString& title :
         {kGeneralPaneTitle, kConventionsPaneTitle, kEnemyConventionsPaneTitle,
          kConventionAlertsPaneTitle, kScorePaneTitle}) {
        m_window->addPane(m_panes.value(title), title);
    }
}

void PrefsWindowController::showWindow() {
    loadWindow();
    prefs::defaults().refreshBindings();
    // Fitted to its pane, within the screen: a window sized while it was hidden knew no layout
    // yet. It opens high over the table, so that a taller pane has room to grow beneath.
    const bool opening = !m_window->isVisible();
    m_window->makeKeyAndOrderFront();
    m_window->selectPane(m_window->selectedPane(), false);
    QWidget* table = platform::mainWindow();
    // Placed only when going from hidden to visible, so asking for a window that is already open
    // does not move it.
    if (opening && table && table != m_window) {
        const QRect area = table->frameGeometry();
        // Centred across the table with the tops level: a table centred at x 700 and a frame 400
        // wide give a left edge of 500. The width is right only once the pane has been selected
        // above.
        m_window->move(area.center().x() - m_window->frameGeometry().width() / 2, area.top());
        platform::keepOnScreen(m_window);
    }
}

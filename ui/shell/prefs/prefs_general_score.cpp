// The General and Score panes: display, sound and play options, Fast Play and Quick Bid, the
// switch that stops every convention alert, and rubber or Chicago scoring with its N-Y option.
#include <QCheckBox>

#include "engine/core/chicago.h"
#include "engine/core/scoring.h"
#include "engine/core/types.h"
#include "ui/logic/kept_rubber.h"
#include "ui/platform/modal.h"
#include "ui/platform/preferences_window_base.h"
#include "ui/platform/window_utilities.h"
#include "ui/shell/prefs/prefs_support.h"
#include "ui/shell/prefs/prefs_window_controller.h"

using namespace prefs;

namespace {

// The Convention Alerts pane's place on the toolbar (fourth of five).
constexpr int kConventionAlertsToolbarIndex = 3;

}  // namespace

// 1. A plain option: its byte and its default follow the checkbox.
void PrefsWindowController::optionCheckboxAction(const QString& key, bool on) {
    storeSetting(key, on ? 1 : 0);
}

void PrefsWindowController::TWNYCheckboxAction(bool on) {
    storeSetting(QStringLiteral("TWNY"), on ? 1 : 0);
}

// 2. Quick Bid works only with Fast Play: without it Quick Bid is off and cannot be chosen.
void PrefsWindowController::TWFastPlayCheckboxAction(bool on) {
    AGlobal& g = sharedGlobal();
    g.optFastPlay = flagOf(on);
    if (on) {
        setEnabled(quickBidCheckbox, true);
    } else {
        defaults().setBool(QStringLiteral("TWQuickBid"), false);
        setEnabled(quickBidCheckbox, false);
        g.optQuickBid = 0;
    }
    defaults().setInteger(QStringLiteral("TWFastPlay"), on ? 1 : 0);
}

// 3. Quick Bid chosen without Fast Play is refused with an alert.
void PrefsWindowController::TWQuickBidCheckboxAction(bool on) {
    AGlobal& g = sharedGlobal();
    g.optQuickBid = flagOf(on);
    bool state = on;
    if (g.optFastPlay == 0) {
        defaults().setBool(QStringLiteral("TWQuickBid"), false);
        setChecked(quickBidCheckbox, false);
        g.optQuickBid = 0;
        setEnabled(quickBidCheckbox, false);
        state = false;
        alertWithMessageText(tr("You cannot use Quick Bid when Fast Play is unchecked. "),
                             QString(), tr("OK"), QString(), QString(), QString(), m_window.data());
    }
    defaults().setInteger(QStringLiteral("TWQuickBid"), state ? 1 : 0);
}

// 4. Stopping the convention alerts silences them all and takes their pane off the toolbar;
// unchecking the box puts the pane back. The pane is removed only while it is there, so that a
// second stop never takes the Score pane in its place.
void PrefsWindowController::TWStopConvAlertCheckboxAction(bool on) {
    sharedGlobal().optStopConvAlerts = flagOf(on);
    if (m_window) {
        if (on) {
            if (m_window->hasToolbarItem(kConventionAlertsPaneTitle)) {
                m_window->removeToolbarItem(kConventionAlertsToolbarIndex);
            }
        } else {
            m_window->insertToolbarItem(kConventionAlertsPaneTitle, kConventionAlertsToolbarIndex);
        }
    }
    defaults().setInteger(QStringLiteral("TWStopConvAlerts"), on ? 1 : 0);
}

// 5. Rubber bridge (row 0) or Chicago (row 1). Chicago starts a new set: East deals first, and
// the next click on the bidding box deals instead of entering a call. The way of scoring in
// force chosen again changes nothing; another way ends the rubber or set in progress, so with
// anything on its score sheet the user is asked first, and "Cancel" leaves the scoring as it
// was.
void PrefsWindowController::TWScoreRadioAction(int row) {
    AGlobal& g = sharedGlobal();
    const int current = g.scoringMode ? 1 : 0;
    if (row == current) {
        defaults().setInteger(QStringLiteral("TWScoring"), row);
        return;
    }
    if (ui_logic::rubberInProgress()) {
        const bool toChicago = row == 1;
        const int answer = alertWithMessageText(
            toChicago ? tr("Change to Chicago scoring and end the rubber in progress?")
                      : tr("Change to rubber bridge scoring and end the Chicago set in progress?"),
            tr("The score of the %1 in progress will be lost.")
                .arg(toChicago ? tr("rubber") : tr("set")),
            tr("Change Scoring"), tr("Cancel"), QString(), QString(), m_window.data());
        if (answer != platform::kAlertFirstButton) {
            if (TWChicagoRadio) TWChicagoRadio->selectCell(current, 0);
            return;
        }
    }
    // The sheet of the rubber or set given up, and any rubber kept aside for after a board
    // played without scoring.
    ui_logic::forgetKeptRubber();
    resetRubber();
    g.rubberScoreUi[1] = 0;
    g.rubberScoreUi[2] = 0;
    if (row == 0) {
        g.scoringMode = 0;
        setEnabled(TWNYCheckbox, false);
        setChecked(TWNYCheckbox, false);
        g.optNY = 0;
        g.scoreEntriesNs.clear();
        g.scoreEntriesEw.clear();
        g.callTrickValue = 0;
    } else if (row == 1) {
        g.scoringMode = 1;
        setEnabled(TWNYCheckbox, true);
        g.dealerSeat = kEast;
        for (std::size_t i = 1; i <= 4; ++i) g.chicagoState[i] = 0;
        g.scoreEntriesNs.clear();
        g.scoreEntriesEw.clear();
        g.callTrickValue = 0;
        clearChicagoChart();
        g.newHandOnNextBidClick = 1;
    }
    defaults().setInteger(QStringLiteral("TWScoring"), row);
}

void PrefsWindowController::alertCheckboxAction(const QString& key, bool on) {
    storeSetting(key, on ? 1 : 0);
}

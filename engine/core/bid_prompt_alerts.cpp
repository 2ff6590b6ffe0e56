/*
 * Decides whether the next bid prompt must wait, by matching the alert switches against the
 * meanings flagged in the shared AGlobal state. Two tables pair a switch with a meaning and a
 * third lists meanings that need no switch; isBidPromptBlocked walks them in turn, with the cases
 * that need extra conditions tested in between. The first match ends the test, so the mark reset
 * near the end is reached only when all the earlier tests have failed.
 */
#include "engine/core/bid_prompt_alerts.h"

#include <array>
#include <cstddef>

#include "engine/core/conventions.h"
#include "engine/core/global.h"

namespace {

// The alert switches of the "Convention Alerts" pane and the meaning each one announces.
struct AlertRow {
    // Pointer to a member, so the table stays constant while the switch is read afresh from
    // sharedGlobal() at each test.
    Flag AGlobal::*alertSwitch;
    std::size_t meaning;
};

// The size must equal the number of rows: a larger one would add rows with a null switch pointer,
// which switchedAlertDue would dereference. A switch may serve several rows, as alert2OpGameF does
// here and in the next table.
constexpr std::array<AlertRow, 28> kSwitchedAlerts = {{
    {&AGlobal::alertJumpShift, kAlertJumpShift},
    {&AGlobal::alertReverse, kAlertReverseBid},
    {&AGlobal::alertCueB, kAlertCueBidding},
    {&AGlobal::alertGerb, kAlertGerber},
    {&AGlobal::alertLeadDirBid, kAlertLeadDirectingDouble},
    {&AGlobal::alertNegDbl, kAlertNegativeDouble},
    {&AGlobal::alert4thSuitF, kAlertFourthSuitForcing},
    {&AGlobal::alertPreempt, kAlertPreemptiveBid},
    {&AGlobal::alertSplintB, kAlertSplinterBid},
    {&AGlobal::alertStayman, kAlertStayman},
    {&AGlobal::alertUnusualNT, kAlertUnusualNotrump},
    {&AGlobal::alertTransfB, kAlertTransferBid},
    {&AGlobal::alertWkJpOvercall, kAlertWeakJumpOvercall},
    {&AGlobal::alertTruscottB, kAlertTruscott},
    {&AGlobal::alert2OpGameF, kAlertTwoDiamondGameForce},
    {&AGlobal::alert2OpGameF, kAlertTwoClubGameForce},
    {&AGlobal::alertWk2Open, kAlertWeakTwoOpening},
    {&AGlobal::alertTwoOver1, kAlertTwoOverOne},
    {&AGlobal::alertJumpB, kAlertJumpBid},
    {&AGlobal::alert5NTGrandSlamF, kAlertGrandSlamForce},
    {&AGlobal::alertMichaelsCB, kAlertMichaelsCueBid},
    {&AGlobal::alertLimitR, kAlertLimitRaise},
    {&AGlobal::alertSupportDblAlert, kAlertSupportDouble},
    {&AGlobal::alertWkHelpB, kAlertWeakHelpSuit},
    {&AGlobal::alertBlackW, kAlertBlackwood},
    {&AGlobal::alertNwMinF, kAlertNewMinorForcing},
    {&AGlobal::alert2NTJacobyR, kAlertJacoby2NT},
    {&AGlobal::alert1NTForcing, kAlertForcing1NT},
}};

constexpr std::array<AlertRow, 6> kSwitchedAlertsLater = {{
    {&AGlobal::alertInvertMinorR, kAlertInvertedMinorRaise},
    {&AGlobal::alertRevDrury, kAlertReverseDrury},
    {&AGlobal::alertConsultM, kAlertConsultManual},
    {&AGlobal::alertMaxOverCallDb, kAlertMaximalOvercallDouble},
    {&AGlobal::alert2OpGameF, kAlertStrongTwoOpening},
    {&AGlobal::alert2OpGameF, kAlertDoubleNegative},
}};

// Meanings always explained, whatever the switches say: the under jump shift, the defences
// to notrump and the responsive double.
constexpr std::array<std::size_t, 11> kAlwaysAlerted = {
    kAlertUnderJumpShift, kAlertLebensohl,        kAlertLandy,
    kAlertRipstra,        kAlertBecker,           kAlertAstro,
    kAlertBrozel,         kAlertTransfersOver1NT, kAlertCappelletti,
    kAlertDont,           kAlertResponsiveDouble,
};

// Zero is the unset value, as makeCall writes it for a jump bid that ends as a pass.
bool meaningSet(std::size_t meaning) {
    return sharedGlobal().callAlertFlags[meaning] != 0;
}

bool switchedAlertDue(const AlertRow& row) {
    return sharedGlobal().*row.alertSwitch && meaningSet(row.meaning);
}

}  // namespace

// 4. The prompt for the next bid waits while an announced meaning is still to be explained.
bool isBidPromptBlocked() {
    AGlobal& g = sharedGlobal();
    for (const AlertRow& row : kSwitchedAlerts) {
        if (switchedAlertDue(row)) return true;
    }
    if (g.alertGambling3NT && g.callAlertFlags[kAlertGambling3NT] != kUnset) return true;
    // The switch alone is not enough here: our side must play the convention, or auctionCharC must
    // differ from kNoLevel.
    if (g.alertIntermJpOvercall &&
        (ourConvention("myint_OvercallF") || g.auctionCharC != kNoLevel) &&
        meaningSet(kAlertIntermediateJumpOvercall)) {
        return true;
    }
    for (const AlertRow& row : kSwitchedAlertsLater) {
        if (switchedAlertDue(row)) return true;
    }
    for (const std::size_t meaning : kAlwaysAlerted) {
        if (meaningSet(meaning)) return true;
    }
    // This slot blocks whatever the switches say, and leaves slot 2 untouched.
    if (g.alertAskerLetters[1] != kUnset) return true;
    // The test therefore changes state: the mark is cleared even when the Herbert negative below
    // still blocks the prompt.
    g.alertAskerLetters[2] = kUnset;
    return g.alertHerbNegB && meaningSet(kAlertHerbertNegative);
}

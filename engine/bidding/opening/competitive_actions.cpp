#include "engine/bidding/opening/competitive_actions.h"

#include "engine/bidding/framework/doubles.h"
#include "engine/core/auction_passes.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"

void bidAtLevelOrRaise(char strain) {
    const AGlobal& g = sharedGlobal();
    if (g.callStrain < strain) {
        raiseOneLevel();
    } else {
        raiseTwoLevels();
    }
    setJumpShift(strain);
}

void doubleTakeoutOrPenalty(Flag& decided) {
    AGlobal& g = sharedGlobal();
    // The call the double record makes must be one the laws allow: their undoubled bid is
    // doubled, and their double of our side's bid is redoubled (the record turns the double
    // into the redouble). Over partner's own double, or a redoubled contract, there is none:
    // nothing is decided and the rules go on.
    if (!doubleIsLegalNow()) return;
    decided = 1;
    const bool belowGameInSuit = g.callLevel < '4' && g.callStrain != kNotrumpLetter;
    const bool fourOfAMinor = g.callLevel == '4' && isMinorLetter(g.callStrain);
    if (belowGameInSuit || fourOfAMinor) {
        g.auctionFlagD = 1;
        copyBidFlagToOurSide();
    } else {
        recordDouble();
    }
    recordDoubleOrRedouble();
    g.auctionCharC = g.actingLetter;
}

void negativeDoubleCall(std::int32_t& count, Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.auctionFlagD = 1;
    copyBidFlagToOurSide();
    recordDoubleOrRedouble();
    g.responseMeaningA = 1;
    g.auctionCharB = g.actingLetter;
    raiseAlert(g.alertNegDbl, kAlertNegativeDouble);
    decided = 1;
    count = 2;
}

void passAndKeepContract() {
    recordPass();
    countPassForLho();
    sharedGlobal().keepContractMark = 1;
    markPassedHand();
}

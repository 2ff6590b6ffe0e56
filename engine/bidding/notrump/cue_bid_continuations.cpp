// The answer to our grand-slam force and the continuations after our side's cue bid,
// partner's four-level bid with three aces in hand, and the ace ask over partner's four-level
// raise.
#include <cstdint>

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/notrump/fourth_call_context.h"
#include "engine/bidding/notrump/fourth_call_groups.h"
#include "engine/bidding/notrump/range_switch_thresholds.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"

namespace {

// 1. Our 5NT grand-slam force answered by partner at the six level: our suit with three
// cards, else a six-card suit of our own, else notrump.
bool answerGrandSlamForce(NotrumpFourthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!g.auctionFlagB || g.auctionLetterPair[1] != kNoStrain ||
        g.auctionLetterPair[2] != kNoStrain || sideCueBidMade() || !c.partnersBid() ||
        c.lastLevel != '6' || c.theyHaveBid() || c.bidLevel != '1' ||
        ourSavedCallE(kCallLevel) != '5' || ourSavedCallE(kCallStrain) != kNotrumpLetter) {
        return false;
    }
    if (c.lastCallLength >= 3) {
        c.bid(c.highest);
        return true;
    }
    raiseOurHighestSuitBid(kNoStrain);
    if (c.longestLength >= 6) {
        c.raiseAndBid(c.longestLetter());
    } else {
        c.bid(kNotrumpLetter);
    }
    return true;
}

// 2b. After our side's cue bid: sign off, cue again or choose the suit, or ask for aces with a
// major, 15 points and no danger.
void afterOurCueBid(NotrumpFourthCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (isMinorLetter(c.highest) || c.highest == kNoStrain || g.bidderPoints < 15 ||
        slamAskUnsafe()) {
        // A weak hand after our two-level bid signs off in our suit.
        if (c.highest != kNoStrain && c.bidLevel == '2' &&
            g.combinedPoints < (ourWeakNotrumpRange() ? 13 : 10)) {
            c.bid('1', c.highest);
            return;
        }
        if (!g.auctionFlagB || c.lastStrain == c.highest) {
            const char cue = chooseCueBid();
            c.bid('1', cue == '0' ? c.highest : cue);
            return;
        }
        const char suit = chooseBidSuit(0, true);
        c.bid(isSuitLetter(suit) && suit <= c.highest ? suit : c.highest);
        return;
    }
    askForAcesFourNotrump(c.decided, c.strain);
    clearSideCueBidMade();
    clearOurSideFlagC();
    c.bidAtLevelSet(c.strain);
}

// 2e. The ace ask over partner's four-level raise of our three-level suit.
bool askOverPartnersFourLevelRaise(const NotrumpFourthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    const std::int32_t aces = aceCount();
    const bool values =
        points >= 20 ||
        (ourConvention("myT15_17") && (points >= 17 || (points >= 13 && hasSingleton()))) ||
        (ourConvention("myT16_18") && (points >= 16 || (points >= 13 && hasSingleton())));
    const bool enoughAces =
        aces >= 3 || (aces >= 2 && (c.highest == kDiamondLetter || isMajorLetter(c.highest)));
    return values && c.savedALevel == '3' && c.lastLevel == '4' && g.callLevel == '4' &&
           c.highest != kNoStrain && enoughAces && !slamAskUnsafe();
}

}  // namespace

void cueBidAndGrandSlamContinuations(NotrumpFourthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    // 1.
    if (answerGrandSlamForce(c)) return;
    // 2a. Our cue bid answered at the slam level in our suit: pass.
    if (sideCueBidMade() && ourConvention("myJTBF") && (c.lastLevel == '6' || c.lastLevel == '7') &&
        c.bidLevel == '2' && c.lastStrain == c.highest) {
        c.passAndGoOn();
        return;
    }
    // 2b.
    if (sideCueBidMade()) return afterOurCueBid(c);
    const bool partnersFourOfASuit = c.lastLevel == '4' && isSuitLetter(c.lastStrain);
    // 2c. Three aces and a big hand facing partner's four of a suit: the grand slam.
    if (partnersFourOfASuit && aceCount() >= 3 &&
        (g.bidderPoints >= 22 || (g.bidderPoints >= 19 && !ourWeakNotrumpRange())) &&
        !singletonHonourNotAce()) {
        c.bid('7', c.lastStrain);
        return;
    }
    // 2d. The small slam.
    if (partnersFourOfASuit && aceCount() >= 3 &&
        (g.bidderPoints >= 19 || (g.bidderPoints >= 16 && !ourWeakNotrumpRange()))) {
        c.bid('6', c.lastStrain);
        return;
    }
    // 2e.
    if (askOverPartnersFourLevelRaise(c)) c.aceAsk(AceAsk::LeavingNotrump);
}

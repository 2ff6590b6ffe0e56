// Group 11 of the sixth call, our side having made a cue bid: the opening rules (notrump on
// values, the double of their four-level bid, notrump after partner's 2NT over Stayman) and the
// notrump branch, when our side's last bid was in notrump with a suit of ours named.
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/late_call_suit_choices.h"
#include "engine/bidding/late_auction/bid_sixth_call_rules.h"
#include "engine/bidding/late_auction/bid_sixth_call_terms.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"

namespace {

bool rangeOn(const char* name) {
    return ourConvention(name);
}

// The controls are shown: both checks hold, or every first-round flag is clear.
bool controlsShown() {
    return (controlCheckB() && controlCheckC()) || allControlFlagsClear();
}

// Test P of the notrump branch: 20 points, 17 with a 15-17 notrump, 16 with 16-18.
bool slamPoints() {
    return ourRangeAtLeast(sharedGlobal().bidderPoints, 20, 17, 16);
}

// Step 8: the level check, then the bid. A cue suit that is none, or one the level leaves no
// room for, gives way to our suit.
void notrumpBranchBid(SixthCallContext& c, char strain) {
    const AGlobal& g = sharedGlobal();
    if (!g.keepContractMark &&
        (strain == '0' || g.callLevel > '5' || (g.callLevel == '5' && g.callStrain > strain))) {
        strain = c.highSuit;
    }
    sixthCallBidAtHeldLevel(c, strain);
}

// Steps 3 to 6: partner back in our suit after his notrump.
void ourSuitAfterNotrump(SixthCallContext& c) {
    AGlobal& g = sharedGlobal();
    const char ours = c.lastCall.strain;
    const std::int32_t points = g.combinedPoints;
    // 3. Six notrump with partner's minor, the controls and a flat hand.
    if (ours != c.callD.strain && isMinorLetter(ours) && g.auctionFlagB && controlsShown() &&
        slamPoints() && !hasVoid() && !hasSingleton()) {
        g.newBidLevel = '6';
        return notrumpBranchBid(c, kNotrumpLetter);
    }
    // 4. Six of the suit with the controls.
    if (controlsShown() && slamPoints()) {
        g.newBidLevel = '6';
        return notrumpBranchBid(c, ours);
    }
    // 5. Game below game, by the notrump range.
    if (!isGameContract()) {
        const bool t15 = rangeOn("myT15_17");
        const bool t16 = rangeOn("myT16_18");
        if (isMinorLetter(ours)) {
            if ((t15 && points >= 14) || (t16 ? points >= 13 : points >= 17)) {
                g.newBidLevel = '5';
                return notrumpBranchBid(c, ours);
            }
        } else if ((t15 && points >= 11) || (t16 && points >= 10) || points >= 14) {
            g.newBidLevel = '4';
            return notrumpBranchBid(c, ours);
        }
    }
    // 6. Slam with the values, two aces and a void; else pass.
    const bool values = (rangeOn("myT15_17") && points >= 17) ||
                        (rangeOn("myT16_18") ? points >= 16 : points >= 20);
    if (g.auctionFlagB && values && aceCount() >= 2 && hasVoid()) {
        g.newBidLevel = '6';
        return notrumpBranchBid(c, ours);
    }
    sixthCallPass(c);
}

// Rule 4: the notrump branch.
void notrumpBranch(SixthCallContext& c) {
    AGlobal& g = sharedGlobal();
    // 1. Our ace of trumps is a control shown.
    g.newBidLevel = '1';
    if (cardOf(c.highSuit, 1) == kAce) clearSuitControlFlag(c.highSuit);
    // 2.
    if (c.lastCall.strain == c.highSuit) return ourSuitAfterNotrump(c);
    // 7. Partner elsewhere: the next cue bid, or our suit (six when the level allows).
    char strain = c.highSuit;
    if (!allControlFlagsClear()) {
        strain = chooseBidSuit(1, true);
    } else if (g.bidderPoints >= 20) {
        strain = chooseSecondRoundCueBid();
    } else if (g.callLevel <= '5') {
        g.newBidLevel = '6';
    }
    notrumpBranchBid(c, strain);
}

}  // namespace

void sixthCallCueBidOpeningAndNotrumpRules(SixthCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.callMade() || c.ended || !sideCueBidMade()) return;
    // 1. Notrump on values without shortness over partner's three-level bid.
    if (c.lastBid.strain == c.callE.strain && c.lastBid.strain != c.highSuit &&
        g.callLevel == '3' && c.theirStrain == kUnset && g.callBidder == partnerLetter() &&
        isMajorLetter(c.highSuit) && g.bidderHcp >= 13 && g.combinedPoints <= 18 && !hasVoid() &&
        !hasSingleton()) {
        return sixthCallBidAtHeldLevel(c, kNotrumpLetter);
    }
    // 2. The double of their four-level bid (only of their bid as it stands, undoubled).
    const char theirLevel = theirLastBid(static_cast<std::int32_t>(kCallLevel));
    if (isLevelChar(theirLevel) && theirLevel > '3' && g.callBidder != partnerLetter() &&
        g.callBidder != g.actingLetter && g.callBidder != kDoubledMark && doubleIsLegalNow()) {
        c.decided = 1;
        clearSideCueBidMade();
        doubleAndCountCall();
        c.ended = 1;
        return;
    }
    // 3. Notrump after partner's 2NT over our Stayman, with a weak hand.
    if (c.stage == 5 && c.lastBid.is('2', kNotrumpLetter) && isMajorLetter(c.callD.strain) &&
        c.askState == kUnset && g.callLevel == '4' && g.bidderHcp <= 9 && c.staymanUsed) {
        return sixthCallBidAtHeldLevel(c, kNotrumpLetter);
    }
    // 4. With our suit named and our last bid in notrump, the notrump branch decides.
    if (isSuitLetter(c.highSuit) && c.lastBid.strain == kNotrumpLetter) notrumpBranch(c);
}

#include "engine/bidding/competitive_overcall/competitive_overcall_rules.h"

#include "engine/bidding/competitive_overcall/overcall_hand_tests.h"
#include "engine/bidding/competitive_overcall/overcall_locals.h"
#include "engine/bidding/opening/two_suiter_tricks.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace {

OvercallLocals entryLocals(std::int32_t stoppedSuits) {
    OvercallLocals s;
    s.stoppedSuits = stoppedSuits;
    s.ourBid.fill(kUnset);
    ourLastBid(s.ourBid);
    s.jumpShiftMade = madeJumpShift();
    s.theirBidStrain = theirLastBid(kCallStrain);
    s.theirBidLevel = theirLastBid(kCallLevel);
    s.theirSavedStrain = theirSavedCallA(kCallStrain);
    s.theirSavedBidder = theirSavedCallA(kCallLetter);
    s.theirSavedLevel = theirSavedCallA(kCallLevel);
    s.theirSavedDStrain = theirSavedCallD(kCallStrain);
    s.theirSavedDBidder = theirSavedCallD(kCallLetter);
    s.theirSavedDLevel = theirSavedCallD(kCallLevel);
    s.weVulnerable = ourSideVulnerable();
    s.longSuit = longestSuit();
    s.longSuitLetter = strainChar(s.longSuit);
    s.longLength = longestSuitLength();
    // Tricks of the long suit; a two-suiter counts both suits and may name the suit to bid.
    s.equalTwoSuitTop = equalTwoSuiterTopSuit();
    s.twoSuiterSuit = twoSuiterBidSuit();
    if (s.equalTwoSuitTop == '0') {
        s.trickValue = playingTricksLongSuit() + s.longLength;
    } else {
        s.trickValue = twoSuiterTrickValue(s.bidStrain);
    }
    if (s.twoSuiterSuit != '0') s.trickValue = twoSuiterTrickValue(s.longSuitLetter);
    s.ourCallStrain = ourLastCall(kCallStrain);
    if (s.ourCallStrain == kUnset) s.ourCallStrain = kNoStrain;
    s.theirStrainIndex = theirLastBidStrainIndex();
    return s;
}

}  // namespace

void competitiveOvercallRules(std::int32_t stoppedSuits) {
    OvercallLocals s = entryLocals(stoppedSuits);

    // 1. Their unmarked pre-empt at the three level: double or pass.
    if (s.theirBidLevel == '3' && theirHighBidUnmarked()) {
        overTheirThreeLevelPreempt(s);
        return;
    }
    // Losers, less half a loser for each jack-ten-nine run.
    s.adjustedLtc = losingTrickCount() - jackTenNineCount();

    // 2. A long suit without side controls: the long-suit overcall or pre-empt.
    if (longSuitOvercall(s)) return;

    // 3. The strain, the very strong hand's cue bid and the jump overcalls.
    if (strainAndJumpOvercalls(s)) return;

    // 4. Balanced 16-18 and strong hands: notrump overcalls, doubles and game jumps.
    if (strongHandOvercalls(s)) return;

    // 5. Over their one notrump: the defence to it, or a pass.
    if (overTheirOneNotrump(s)) return;

    // 6. Their two notrump, two-suited hands and the middle range: doubles, two-suited calls and
    // the first suit overcalls.
    if (middleRangeOvercalls(s)) return;

    // 7. Notrump overcalls, doubles and jumps that replace the suit overcall, or the strain
    // cleared.
    if (afterSuitOvercallChoice(s)) return;

    // 8. Take-out doubles, the last notrump overcalls and suit bids, and the final pass.
    lastOvercallRules(s);
}

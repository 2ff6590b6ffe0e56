// Over their suit bid below the six level, the first half of the overcall rules: flat hands,
// five- and six-card overcalls, game and slam jumps, strong doubles, notrump overcalls and the
// Michaels cue bid.
#include <cstdint>

#include "engine/bidding/framework/michaels_calls.h"
#include "engine/bidding/opening/competitive_actions.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/overcalls/overcall_state.h"
#include "engine/bidding/slam/big_hand_jump_rule.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

OvercallStep doubleAndExit(OvercallState& s) {
    doubleTakeoutOrPenalty(s.decided);
    return OvercallStep::Exit;
}

OvercallStep bidAndExit(OvercallState& s, char level, char strain) {
    s.bid(level, strain);
    return OvercallStep::Exit;
}

bool balancedOrFiveFourTwoTwo() { return isBalanced() || notFive422() == 0; }

bool bothOpponentsSilentSince() { return partnerIsPassedHand() && rhoIsPassedHand(); }

// The two-suiter a Michaels cue bid shows is not built on their suit.
bool twoSuiterOutsideTheirSuit(char theirStrain) {
    const char equal = equalTwoSuiterTopSuit();
    const char twoSuiter = twoSuiterBidSuit();
    return (isSuitLetter(equal) && equal != theirStrain) ||
           (isSuitLetter(twoSuiter) && twoSuiter != theirStrain);
}

// Over their minor the cue bid shows the majors: a hand whose other suit is a minor cue-bids
// only over clubs, with five diamonds, when the cue bid may show the two higher suits.
bool michaelsMinorAllowed(char theirStrain) {
    if (!isMinorLetter(theirStrain)) return true;
    const char other = firstOtherSuitWithTen();
    if (!isMinorLetter(other)) return true;
    return theirStrain == kClubLetter && lengthOf(kDiamondLetter) >= 5 &&
           ourConvention("myMichaels2HigherF");
}

// Their weak two-bids and our side's flag F allow the cue bid only over their unmarked weak two
// in a suit other than clubs.
bool michaelsWeakTwoAllowed(const OvercallState& s) {
    const AGlobal& g = sharedGlobal();
    const bool noSecondCall = theirSavedCallA(kCallLetter) == kUnset || theirHighestSuitBid() == kNoStrain;
    const bool weakTwos = theirConvention("myTwoWeakBidF");
    if (!weakTwos || !ourSideFlagF()) return noSecondCall;
    return g.auctionLetters[3] == kUnset && theirLastBid(kCallLevel) == '2' && s.theirIndex != kClubs &&
           theirSeatMark() == kUnset && noSecondCall;
}

// Rule 6: the five- or six-card overcall, with its jump and its cancellation.
OvercallStep fiveOrSixCardOvercall(OvercallState& s) {
    AGlobal& g = sharedGlobal();
    s.decided = 1;
    s.bidStrain = s.longSuitLetter;
    // The overcall names no level of its own: it goes in at the cheapest legal level (the jump
    // below raises it), never at a level that an earlier seat's rules wrote without bidding.
    g.newBidLevel = '1';
    // The jump, unless both partner and right-hand opponent passed and the auction came round.
    if (g.callLevel == '1' && s.ourBidder() != g.actingLetter && g.bidderHcp >= 9 &&
        (!partnerIsPassedHand() || !rhoIsPassedHand() || !compareAuctionRecords())) {
        bidAtLevelOrRaise(s.bidStrain);
    }
    // Cancelled: a weak minor over their minor without major support, or their own suit
    // without a stopper in the unbid suits.
    const bool weakMinor = isMinorLetter(s.bidStrain) && s.theirIndex >= kClubs && g.callLevel == '1' &&
                           theirSavedCallA(kCallLetter) == kUnset && s.longLength <= 6 &&
                           g.bidderHcp <= 10 && lengthOf(kSpadeLetter) <= 2 &&
                           lengthOf(kHeartLetter) <= 2;
    const bool theirSuit = (s.bidStrain == s.theirStrain || s.bidStrain == s.theirSavedStrain ||
                            s.bidStrain == theirLastBid(kCallStrain)) &&
                           g.bidderHcp <= 15 && !firstUnbidSuitStopped();
    if (weakMinor || theirSuit) {
        s.passByDecision();
        s.bidStrain = kNoStrain;
        clearJumpShift();
        return OvercallStep::Return;
    }
    if (!s.weHaveBid()) recordOurSeatMark();
    g.auctionCharC = g.actingLetter;
    return OvercallStep::Exit;
}

}  // namespace

OvercallStep strongOvercallsOverSuit(OvercallState& s) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t points = g.bidderPoints;
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);
    const bool notrumpCall = g.callStrain == kNotrumpLetter;
    const bool theyHaveSecondCall = theirSavedCallA(kCallLetter) != kUnset;

    // 1. Over their unmarked three-level bid only the big-hand rules speak: their double, their
    // bid, or a pass.
    if (theirLastBid(kCallLevel) == '3' && theirSeatMark() == kUnset) {
        bigHandJumpRule(s.decided, s.bidStrain);
        if (g.doubleMark) return doubleAndExit(s);
        if (s.decided) {
            g.auctionCharC = g.actingLetter;
        } else {
            s.passByDecision();
        }
        return OvercallStep::Exit;
    }
    // 2. One notrump with a balanced 11 to 14 before our side has bid.
    if (!s.weHaveBid() && g.callLevel == '1' && !notrumpCall && hcp >= 11 && hcp <= 14 &&
        isBalanced() && s.longLength <= 4 && checkTheirTransferOrBrozel(false) &&
        !theyHaveSecondCall) {
        return bidAndExit(s, '1', kNotrumpLetter);
    }
    // 3. The flat double before our side has bid.
    if (!s.weHaveBid() && g.callLevel == '1' && !notrumpCall && points >= 11 && points <= 14 &&
        (notFour333() == 0 || notFour432() == 0) && !checkTheirTransferOrBrozel(false) &&
        (hcp >= 16 || s.theirSuitAtMost(2))) {
        return doubleAndExit(s);
    }
    // 4. A double after our own bid, short in their suit, the others silent.
    if (s.weHaveBid() && g.callLevel == '1' && !notrumpCall && hcp >= 12 && hcp <= 15 &&
        s.theirSuitAtMost(2) && theirSeatMark() != kUnset && bothOpponentsSilentSince()) {
        return doubleAndExit(s);
    }
    // 5. Over our minor, a double of their two-level major showing the other major.
    const bool otherMajor =
        (g.callStrain == kSpadeLetter && hearts >= 4 && cardOf(kHeartLetter, 2) >= kJack) ||
        (g.callStrain == kHeartLetter && spades >= 4 && cardOf(kSpadeLetter, 2) >= kJack);
    if (isMinorLetter(s.ourBidStrain()) && g.callLevel == '2' && otherMajor && hcp >= 12 &&
        hcp <= 15 && s.theirSuitAtMost(2) && theirSeatMark() != kUnset &&
        bothOpponentsSilentSince() && theirConvention("myint_OvercallF")) {
        return doubleAndExit(s);
    }
    s.sixPlus = s.longLength >= 6;
    s.sevenPlus = s.longLength >= 7;
    s.majorOrNone = s.longSuit <= kHearts;
    // 6. The five- or six-card overcall of a sound suit with 11 to 14.
    if ((s.longLength == 6 || (s.longLength == 5 && s.longCard(3) == kQueen)) &&
        s.longCard(2) >= kJack && points >= 11 && points <= 14 && s.theirIndex != s.longSuit &&
        s.longSuitLetter != s.theirSavedStrain) {
        return fiveOrSixCardOvercall(s);
    }
    // 7. A long suit headed by the queen or better at game level, with a fit of values. The rule
    // names no level: the suit is bid at the cheapest legal level, never at a level an earlier
    // call's rules left behind.
    if (isGameContract() && s.longLength >= 7 && s.longCard(3) == kQueen &&
        g.combinedPoints >= 21) {
        return bidAndExit(s, '1', s.longSuitLetter);
    }
    // 8. Six of a very long suit with the controls for slam.
    if (s.longLength >= 9 && g.callLevel == '1' && s.longCard(3) == kQueen &&
        g.combinedPoints >= 25 && hasVoid() && (hasTwoVoids() || hasSingleton()) &&
        aceCount() >= 2 && kingCount() >= 2 && !ourSideVulnerable()) {
        return bidAndExit(s, '6', s.longSuitLetter);
    }
    // 9. Four of a long major with enough playing strength.
    if (s.longLength >= 6 && (s.longSuit == kSpades || s.longSuit == kHearts) &&
        longSuitPlusQuickTricksOver9() && g.callLevel <= '4' && s.longSuit != s.theirIndex) {
        return bidAndExit(s, '4', s.longSuitLetter);
    }
    // 10. A strong double of their four-level bid.
    if (hcp >= 15 && g.callLevel >= '4') return doubleAndExit(s);
    // 11. A double with 22 or more, flat.
    const bool theirSuitsCovered = checkTheirTransferOrBrozel(false);
    if (s.ourBidStrain() != kNotrumpLetter && g.callLevel <= '2' && theirSuitsCovered &&
        hcp >= 22 && balancedOrFiveFourTwoTwo()) {
        return doubleAndExit(s);
    }
    // 12. Two notrump with 19 or 20, flat: a jump over their one-level bid.
    if (s.ourBidStrain() != kNotrumpLetter && g.callLevel <= '2' && theirSuitsCovered &&
        hcp >= 19 && hcp <= 20 && balancedOrFiveFourTwoTwo()) {
        if (g.callLevel == '1') setJumpShift(kNotrumpLetter);
        return bidAndExit(s, '2', kNotrumpLetter);
    }
    // 13. Three notrump on a running minor with the other suits stopped.
    if (g.callLevel == '1' && bothOpponentsSilentSince() && s.sixPlus &&
        (s.longSuit == kClubs || s.longSuit == kDiamonds) && s.tricksPlusLength >= 10 &&
        checkTheirTransferOrBrozel(true) && !hasVoid() && !hasSingleton() &&
        stoppedSuitCount(true) >= 3 && losingTrickCount() <= 8) {
        return bidAndExit(s, '3', kNotrumpLetter);
    }
    // 14. A two-level jump in a strong six-card major over their minor.
    if (g.callLevel == '1' && s.sixPlus && s.majorOrNone && s.theirIndex >= kClubs &&
        s.longCard(2) == kKing && s.longCard(3) >= kTen && points >= 19 && s.theirSuitAtMost(1) &&
        bothOpponentsSilentSince()) {
        setJumpShift(s.longSuitLetter);
        return bidAndExit(s, '2', s.longSuitLetter);
    }
    // 15. The Michaels cue bid with a strong two-suiter outside their suit.
    if (g.callLevel == '1' && !notrumpCall && ourConvention("myMichaelsCueBF") &&
        !g.auctionFlagB && !g.auctionFlagC && hcp >= 16 && michaelsMinorAllowed(s.theirStrain) &&
        twoSuiterOutsideTheirSuit(s.theirStrain) && michaelsOrNtDefence(0) &&
        michaelsWeakTwoAllowed(s)) {
        setBidderSeatLetter();
        return bidAndExit(s, '2', g.callStrain);
    }
    // 16. Any hand of 19 or more points doubles.
    if (points >= 19) return doubleAndExit(s);
    // 17. One notrump with a balanced 11 to 14 and no four-card major over their minor.
    if (!notrumpCall && theirSuitsCovered && g.callLevel == '1' && isBalanced() && hcp >= 11 &&
        hcp <= 14 && spades <= 3 && hearts <= 3 &&
        (s.longSuit == 0 || s.longSuit == kClubs || s.longSuit == kDiamonds) &&
        !theyHaveSecondCall) {
        return bidAndExit(s, '1', kNotrumpLetter);
    }
    // 18. One of a five-card major with 14 or more over their minor.
    if (!notrumpCall && s.theirIndex >= kClubs && checkTheirTransferOrBrozel(true) &&
        g.callLevel == '1' && isBalanced() && s.longLength >= 5 && hcp >= 14 && s.majorOrNone &&
        !theyHaveSecondCall) {
        return bidAndExit(s, '1', s.longSuitLetter);
    }
    return OvercallStep::NextGroup;
}

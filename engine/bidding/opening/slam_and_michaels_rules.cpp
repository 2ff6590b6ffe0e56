// The first call's early groups: the long-suit and solid-suit slam openings, the pending
// double, the answer to their Jacoby 2NT, the long suit over their notrump auction, the calls
// over their 3NT, the Michaels cue bid, notrump after their relay and a passed hand's long suit.
#include <cstdint>

#include "engine/bidding/framework/competitive_helpers.h"
#include "engine/bidding/framework/double_decisions.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/michaels_calls.h"
#include "engine/bidding/opener_rebid/first_call_competitive_rules.h"
#include "engine/bidding/opener_rebid/notrump_overcall_rules.h"
#include "engine/bidding/opening/first_call_state.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"

namespace {

// Group 2: an eight-card suit or longer with the top honours and the aces for a slam.
void longSuitSlamOpenings(FirstCallState& s) {
    if (s.eightSuitLength <= 0) return;
    const std::int32_t n = s.eightSuitLength;
    const Rank top = longSuitCard(s, 1);
    const Rank second = longSuitCard(s, 2);
    const Rank third = longSuitCard(s, 3);
    const bool solidOutside = s.topRunLength + n == 13;
    // Row 1: the grand slam with the king second and the aces.
    if (second == kKing &&
        (n == 13 || solidOutside || (n == 12 && s.aces == 2) || (n == 11 && s.aces == 3) ||
         (n == 10 && s.aces == 4 && third == kQueen))) {
        s.bid('7', s.eightSuitLetter);
        return;
    }
    // Row 2: the small slam with the ace on top.
    if (top == kAce && (n == 12 || solidOutside || (n == 11 && s.aces == 2) ||
                        (n == 10 && s.aces == 3 && second == kQueen))) {
        s.bid('6', s.eightSuitLetter);
        return;
    }
    // Row 3: a major headed by the queen with a solid suit beside it: game.
    if (isMajorLetter(s.eightSuitLetter) && top == kQueen && solidOutside) {
        s.bid('5', s.eightSuitLetter);
        return;
    }
    // Row 4: over their bid with no loser.
    if (s.theirStrain != kUnset && s.losers == 0) {
        s.bid(third == kQueen ? '7' : '6', s.eightSuitLetter);
        return;
    }
    // Row 5: a long suit with the jack fourth and at most one loser.
    if (s.longLength > 6 && longSuitCard(s, 4) == kJack && s.losers < 3) {
        s.bid(s.losers == 0 ? '7' : '6', s.longSuitLetter);
    }
}

// Group 3: suits headed by ace, king and queen: the notrump slams and the long-suit slam.
void solidSuitSlams(FirstCallState& s) {
    const AGlobal& g = sharedGlobal();
    // 1. Four solid suits: the grand slam in notrump.
    if (s.akqSuits == 4) {
        s.bid('7', kNotrumpLetter);
        setOurSideFlagC();
        return;
    }
    // 2. Three solid suits with every ace and king and no long suit: the small slam in notrump.
    if (s.akqSuits == 3 && s.aces == 4 && kingCount() == 4 && s.longLength < 6 &&
        g.bidderPoints > 31) {
        s.bid('6', kNotrumpLetter);
        setOurSideFlagC();
        return;
    }
    // 3. Three solid suits, a seven-card suit and a short suit: the grand slam with a void or
    // a singleton ace, else the small slam.
    if (s.akqSuits == 3 && s.longLength >= 7 && (hasSingleton() || hasVoid()) &&
        g.bidderHcp >= 28) {
        const char singleton = suitWithLength(1);
        const bool grand = hasVoid() || (isStrainChar(singleton) && cardOf(singleton, 1) == kAce);
        s.bid(grand ? '7' : '6', s.longSuitLetter);
    }
}

// Group 4, rule 2: their Jacoby 2NT raise of their major by a passed hand after a jump shift:
// double their three-level call when our long major is good enough to compete.
void overTheirJacoby2NT(FirstCallState& s) {
    AGlobal& g = sharedGlobal();
    if (!theirConvention("myJacoby2NT") || s.theirSavedStrain != kNotrumpLetter ||
        s.theirSavedLevel != '2' || !isMajorLetter(s.theirBidStrain) || s.theirBidLevel != '1' ||
        !partnerIsPassedHand() || !eitherOpponentMadeJumpShift()) {
        return;
    }
    const char strainD = theirSavedCallD(kCallStrain);
    const bool majorLong = s.longSuit == kSpades || s.longSuit == kHearts;
    // Only their undoubled call is doubled: never partner's call nor a call already doubled.
    if (currentCallByOpponent() && theirSavedCallD(kCallLevel) == '3' &&
        theirSavedCallE(kCallLetter) == kUnset && !isGameContract() &&
        strainD != s.theirBidStrain && strainD != kNotrumpLetter && strainD != s.longSuitLetter &&
        s.longLength > 5 && majorLong && isPassedHand()) {
        s.decided = 1;
        recordDouble();
        recordDoubleOrRedouble();
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        return;
    }
    // Otherwise the competitive overcall rules choose; their pass ends the call at once.
    Flag pass = 0;
    firstCallOvercallRule(s.decided, pass, s.bidStrain);
    if (pass) s.passNow = true;
}

// Group 4, rule 3: in their notrump auction, a passed hand's five-card suit over their weak
// notrump when everyone else has passed; otherwise the notrump overcall rules, which may make
// the call themselves (done).
void longSuitOverTheirNotrumpAuction(FirstCallState& s) {
    const AGlobal& g = sharedGlobal();
    if ((!g.auctionFlagB && !g.auctionFlagC) || !isStrainChar(s.theirStrain)) return;
    if (g.auctionFlagB && s.longLength >= 5 && s.longSuitLetter > g.callStrain &&
        g.bidderHcp >= 12 && g.callLevel <= '2' && isPassedHand() && partnerIsPassedHand() &&
        ourStage() == 0 && theirStage() == 1 && theirConvention("myT12_14")) {
        s.bid('1', s.longSuitLetter);
        recordOurSeatMark();
        return;
    }
    notrumpOvercallRules(s.decided, s.done, s.bidStrain);
}

// Group 5: over their 3NT after their weak two, the competitive rules of their pre-empt; then
// the two-suited continuation once a seat has been noted and the bidding is above the two
// level.
void overTheir3NT(FirstCallState& s) {
    AGlobal& g = sharedGlobal();
    if (s.decided) return;
    // 1. Their 3NT after their weak two.
    if (ourConvention("myTwoWeakBidF") && g.levelAdvanced &&
        theirMatching3NTBidder() != kNoStrain) {
        overcallOpponentsPreempt(s.decided, s.bidStrain);
    }
    if (s.decided) return;
    // 2. The strong one-suiter, the two-suited 4NT or cue bid, or the lead-directing double.
    if (g.auctionLetters[3] != kUnset &&
        (s.theirSavedLevel > '2' || g.contractCall[kCallLevel] > '2') && !sideCueBidMade()) {
        twoSuitedOvercallRule(s.decided, s.bidStrain);
        // At their third call the rule keeps their contract even over a bid it chose: that
        // bid is not made, the seat passes at once. When it chose no call, the kept contract
        // goes through the closing block, which passes over it and notes the side's records.
        if (g.keepContractMark && theirStage() == 3 && namesStrain(s.bidStrain)) {
            g.keepContractMark = 0;
            s.passNow = true;
        }
    }
}

// Group 6, rule 1: whether the hand is a candidate for a Michaels cue bid.
bool michaelsCandidate(const FirstCallState& s) {
    const AGlobal& g = sharedGlobal();
    if (!ourConvention("myMichaelsCueBF")) return false;
    if (!(g.callLevel == '1' || (g.callLevel == '2' && !isPassedHand()))) return false;
    if (g.bidderPoints > 12 && g.bidderExtraPoints > 2) return false;
    const std::int32_t hcp = g.bidderHcp;
    const bool weak = ((hcp < 6 || s.weVulnerable) && hcp < 8) || s.equalTwoSuitTop == '0' ||
                      (!michaelsOrNtDefence(0) && lengthOf(s.equalTwoSuitTop) < 6);
    if (weak && !(g.bidderPoints >= 6 && s.longLength >= 6 && firstOtherSuitWithTen() != '0')) {
        return false;
    }
    return michaelsTwoHigherRule();
}

// Group 6, rule 4: their weak two is answered by the cue bid only in its plain seat.
bool weakTwoAllowsCue(const FirstCallState& s) {
    const AGlobal& g = sharedGlobal();
    if (!theirConvention("myTwoWeakBidF") || !ourSideFlagF()) return true;
    return g.auctionLetters[3] == kUnset && s.theirBidStrain != kClubLetter &&
           s.ourCallLevel == kNoLevel && s.theirBidLevel == '2' && s.losers < 11 &&
           theirSeatMark() == kUnset;
}

// Group 6: the Michaels cue bid of their suit. True when it bids.
bool michaelsCueBid(FirstCallState& s) {
    const AGlobal& g = sharedGlobal();
    // 2. No two-suiter for it, or their notrump: the next group decides.
    if (!michaelsCandidate(s) || g.callStrain == kNotrumpLetter || g.auctionFlagB ||
        g.auctionFlagC) {
        return false;
    }
    // 3. Over their minor the cue shows the majors; top and bottom over clubs takes diamonds.
    const bool clubsTopAndBottom = s.theirStrain == kClubLetter && g.callLevel == '1' &&
                                   lengthOf(kDiamondLetter) >= 5 &&
                                   ourConvention("myMichaels2HigherF");
    if (isMinorLetter(s.theirStrain) && firstOtherSuitWithTen() < kHeartLetter &&
        !clubsTopAndBottom) {
        return false;
    }
    // 5. Their weak two, their second suit without a strong hand, or our own long spades.
    if (!weakTwoAllowsCue(s) ||
        (s.theirSavedBidder != kUnset && theirHighestSuitBid() != kNoStrain &&
         g.bidderPoints < 16) ||
        (s.theirBidStrain < kSpadeLetter && lengthOf(kSpadeLetter) >= 6 &&
         cardOf(kSpadeLetter, 4) >= kTen)) {
        return false;
    }
    // 6. The cue bid.
    s.bid('2', g.callStrain);
    setBidderSeatLetter();
    return true;
}

// Group 7: notrump over their relay after our redouble, with their suits stopped.
void notrumpAfterTheirRelay(FirstCallState& s) {
    const AGlobal& g = sharedGlobal();
    if (s.theirBidLevel == '2' || g.auctionLetters[3] != kUnset || g.callLevel > '2' ||
        g.redoublerLetter != g.actingLetter || s.theirSavedBidder != g.callBidder ||
        s.theirSavedStrain == kNotrumpLetter || g.bidderHcp <= 11 ||
        !checkTheirTransferOrBrozel(false) || !isBalanced() || lengthOf(s.theirSavedStrain) >= 4 ||
        !compareAuctionRecords()) {
        return;
    }
    if (g.callLevel == '1') {
        setJumpShift(kNotrumpLetter);
        s.bid('2', kNotrumpLetter);
    } else {
        s.bid('1', kNotrumpLetter);
    }
}

// Group 8: a passed hand's good long suit when everyone else has passed too.
void passedHandLongSuit(FirstCallState& s) {
    const AGlobal& g = sharedGlobal();
    const bool levelFits =
        g.callLevel == '1' || (g.callLevel == '2' && g.callStrain < s.longSuitLetter);
    if (s.theirBidStrain == s.longSuitLetter || s.theirSavedStrain == s.longSuitLetter ||
        s.theirBidLevel >= '3' || g.auctionLetters[3] != kUnset || g.levelBasic ||
        !partnerIsPassedHand() || !rhoIsPassedHand() || !isPassedHand() ||
        !compareAuctionRecords() || (ourSideFlagF() && s.theirBidStrain == kClubLetter) ||
        (s.theirBidStrain == kNotrumpLetter && g.callStrain == kNotrumpLetter &&
         g.bidderHcp <= 15) ||
        theirSeatMark() != kUnset || g.auctionCharC == kNoLevel || g.combinedPoints <= 12 ||
        s.longLength <= 4 || s.longSuitLetter == g.callStrain || !levelFits ||
        !checkTheirTransferOrBrozel(true) || playingTricksLongSuit() + s.longLength <= 6) {
        return;
    }
    s.bid('1', s.longSuitLetter);
    recordOurSeatMark();
}

}  // namespace

void firstCallSlamAndMichaelsRules(FirstCallState& s) {
    AGlobal& g = sharedGlobal();
    // Group 2: the long-suit slam openings.
    if (!s.decided) longSuitSlamOpenings(s);
    // Group 3: the solid-suit slams.
    if (!s.decided) solidSuitSlams(s);
    if (s.decided) return;
    // Group 4, rule 1: a double still pending is settled by the defensive tricks; only an
    // opponent's undoubled bid can be doubled.
    if (g.doubleStateMark && currentCallByOpponent()) {
        std::int32_t kind = 0;
        decidePenaltyDoubleByTricks(kind, s.decided);
        if (s.decided) return;
    }
    // Group 4, rules 2 and 3: their Jacoby 2NT, and their notrump auction. A pass or a call
    // made by those rules ends the call.
    overTheirJacoby2NT(s);
    if (!s.decided && !s.passNow) longSuitOverTheirNotrumpAuction(s);
    if (s.decided || s.done || s.passNow) return;
    // Groups 5 and 6: the Michaels cue bid over their suit, else the calls over their 3NT.
    const bool michaelsSeat = s.theirStrain != kUnset && s.theirSavedBidder == kUnset;
    if (!michaelsSeat || !michaelsCueBid(s)) overTheir3NT(s);
    // Group 7: notrump after their relay.
    if (!s.decided) notrumpAfterTheirRelay(s);
    // Group 8: a passed hand's long suit.
    if (!s.decided) passedHandLongSuit(s);
    // Group 9, the overcall routine, follows in the first call's branch over their bid.
    // Group 10, the re-entry double, follows with the re-entry calls.
}

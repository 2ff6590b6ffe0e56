// Responder's continuations after partner's 2NT once a transfer of the auction has been
// completed or closed: games and slams in a six-card major, the ace ask and the cue bids after
// partner's jump shift, invitational raises, new suits, sign-offs and passes; and the small
// tests only these rules use. Each rule is a step of the cascade of the responses to partner's
// 2NT, under its number there.
#include <cstdint>

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/notrump/notrump_decisions.h"
#include "engine/bidding/notrump/two_notrump_response_values.h"
#include "engine/bidding/notrump/two_notrump_responses.h"
#include "engine/bidding/responses/three_card_suit_choice.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

std::int32_t spades() {
    return lengthOf(kSpadeLetter);
}
std::int32_t hearts() {
    return lengthOf(kHeartLetter);
}
// Spades with six of them, else hearts.
char sixCardMajor() {
    return spades() >= 6 ? kSpadeLetter : kHeartLetter;
}
bool longestIsMajor(const TwoNotrumpValues& v) {
    return v.longest == kSpades || v.longest == kHearts;
}
bool longestIsMinor(const TwoNotrumpValues& v) {
    return v.longest == kClubs || v.longest == kDiamonds;
}
// X is within a-a'/b-b'/c-c', by the range switch that is on.
bool within(std::int32_t value, std::int32_t lowA, std::int32_t highA, std::int32_t lowB,
            std::int32_t highB, std::int32_t lowC, std::int32_t highC) {
    return meets(value, lowA, lowB, lowC) && ourRangeOnlyAtMost(value, highA, highB, highC);
}
// Two aces, or one with the king of our highest suit.
bool acesForSlam() {
    const std::int32_t aces = aceCount();
    return aces >= 2 || (aces == 1 && holdsKingInOurHighestSuit());
}
// The ace ask; the side leaves its notrump treatment when `leaveNotrump`.
void askForAces(TwoNotrumpValues& v, bool leaveNotrump) {
    askForAcesFourNotrump(v.decided, v.strain);
    if (leaveNotrump) clearOurSideFlagC();
}
// Our highest suit raised to the strain, and the bid.
void raiseAndBid(TwoNotrumpValues& v, char level, char bidStrain) {
    raiseOurHighestSuitBid(bidStrain);
    v.bid(level, bidStrain);
}

// Rules 7 to 10. A six-card major, no shortness, some values: one of them decides.
bool sixCardMajorRules(TwoNotrumpValues& v) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    if (!(spades() >= 6 || hearts() >= 6) || !meets(combined, 6, 5, 4) || hasVoid() ||
        hasSingleton()) {
        return false;
    }
    // 7. Slam values: five of the major, six with more.
    if (meets(combined, 15, 12, 11)) {
        v.bid(meets(combined, 16, 13, 12) ? '6' : '5', sixCardMajor());
        return true;
    }
    // 8. Seven cards in our suit after partner's jump shift: ask for aces.
    if (v.highest > 0 && v.theirBidder == kUnset && secondCallSeatBlank() &&
        lengthOfSuit(v.highest) >= 7 && combined >= 9 && g.callLevel <= '4' &&
        partnerMadeJumpShift()) {
        askForAces(v, false);
        return true;
    }
    // 9. No suit named yet, a six-card major with game values: a side suit with a stopper,
    //    the suit to support with a weak major, else the major.
    if (v.highest == -1 && v.theirBidder == kUnset && g.callLevel <= '4' && v.length >= 6 &&
        longestIsMajor(v) && secondCallSeatBlank() && meets(combined, 14, 11, 10)) {
        const char side = otherStoppedSuit();
        if (side != kNoStrain) {
            v.standing(side);
        } else if (workRank(v.longest, 2) < kJack) {
            const char support = chooseSupportSuit(v.decided);
            v.standing(support);
        } else {
            const char major = sixCardMajor();
            if (major == g.callStrain) raiseOurHighestSuitBid(major);
            v.standing(major);
        }
        return true;
    }
    // 10. Otherwise: a pass over their double with nothing at all; else the suit at three.
    if (g.callLevel <= '3' && anOpponentHasDoubled() && ourConvention("myACOLF") &&
        ourConvention("myTwoWeakBidF") && g.bidderHcp < 4) {
        v.decided = 1;
        v.passAtOnce();
        return true;
    }
    chooseNtResponseSuit(v.strain);
    if (v.strain == g.callStrain) raiseOurHighestSuitBid(v.strain);
    v.decided = 1;
    return true;
}

// Rules 11 to 13. New suits and slam moves.
bool newSuitsAndSlamMoves(TwoNotrumpValues& v) {
    const AGlobal& g = sharedGlobal();
    const char side = otherStoppedSuit();
    const char longLetter = strainChar(v.longest);
    // 11. A lower side suit with a stopper beside our major, with values: bid it.
    if (secondCallSeatBlank() && side != kNoStrain && longestIsMajor(v) && side < longLetter &&
        g.callLevel <= '3' && meets(g.bidderPoints, 11, 11, 10) && partnersCurrentCall()) {
        v.bid('1', side);
        return true;
    }
    // 12. Partner's jump shift, the aces and the points: ask for aces.
    if (g.callLevel <= '4' && g.callStrain != kNotrumpLetter &&
        (isMajorLetter(v.lastStrain) || v.lastStrain == kNotrumpLetter) && partnerMadeJumpShift() &&
        acesForSlam() && hasSlamValuesByPoints() && !hasVoid()) {
        askForAces(v, true);
        return true;
    }
    // 13. A control to show with the aces and slam values: the ace ask with four trumps and a
    //     singleton, else the cue bid. The ask leaves the side's notrump treatment, as rule
    //     12's does, so that partner answers it as an ace ask rather than read 4c as clubs.
    const char cue = chooseCueBid();
    if (cue != '0' && acesForSlam() && g.callLevel <= '4' &&
        ((hasSlamValuesByPoints() && partnerMadeJumpShift()) ||
         (hasSlamValuesBySupport() && (hasVoid() || hasSingleton())))) {
        const char trumps = g.callStrain;
        if (v.theirBidder == kUnset && secondCallSeatBlank() && isMajorLetter(trumps) &&
            g.combinedPoints >= 13 && lengthOf(trumps) >= 4 && hasSingleton() && aceCount() >= 2 &&
            !slamAskUnsafe()) {
            askForAces(v, true);
        } else {
            setSideCueBidMade();
            v.bid('1', cue);
        }
        raiseOurHighestSuitBid(trumps);
        return true;
    }
    return false;
}

// Rules 14 to 21. Invitations, new suits and sign-offs.
bool invitationsAndSignOffs(TwoNotrumpValues& v) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    const std::int32_t combined = g.combinedPoints;
    const bool strongOpening = ourSideFlagF() != 0;
    // 14. Our side's strong opening, invitational values: raise partner's three-level major,
    //     3NT over a suit, else pass.
    if (meets(points, 10, 9, 8) && points <= 12 && strongOpening) {
        const CallChars& contract = g.contractCall;
        const char contractStrain = contract[kCallStrain];
        if (contract[kCallLetter] == partnerLetter() && isMajorLetter(contractStrain) &&
            g.callLevel == '3' &&
            (lengthOf(contractStrain) >= 4 ||
             (lengthOf(contractStrain) == 3 && cardOf(contractStrain, 2) >= kJack))) {
            raiseAndBid(v, '1', contractStrain);
        } else if (g.callLevel == '3' && g.callStrain != kNotrumpLetter) {
            v.bid('1', kNotrumpLetter);
        } else {
            v.decided = 1;
            v.passAtOnce();
        }
        return true;
    }
    if (g.callLevel > '3') return false;
    const bool opponentsSilent = v.theirBidder == kUnset;
    // 15. A minor not yet our saved call, moderate values: bid it.
    if (within(points, 8, 15, 5, 12, 4, 11) && longestIsMinor(v) && !strongOpening &&
        opponentsSilent && ourSavedCallD(kCallStrain) != strainChar(v.longest)) {
        v.bid('1', strainChar(v.longest));
        return true;
    }
    // 16. A major side suit with a stopper, moderate values: bid it.
    const char side = otherStoppedSuit();
    if (within(points, 5, 12, 5, 12, 4, 11) && !strongOpening && isMajorLetter(side)) {
        v.bid('1', side);
        return true;
    }
    const bool little = meets(points, 4, 4, 3) && ourRangeOnlyAtMost(combined, 12, 12, 11);
    // 17. A seven-card suit worth ten tricks (eleven in a minor), no more than a little: bid it.
    if (g.callLevel == '3' && v.length >= 7 &&
        playingTricksLongSuit() + v.length >= (longestIsMajor(v) ? 10 : 11) && little) {
        v.bid('1', strainChar(v.longest));
        return true;
    }
    // 18. A void and a side suit with a stopper: bid it.
    if (little && hasVoid() && side != kNoStrain) {
        v.bid('1', side);
        return true;
    }
    // 19. Over their double, with nothing, or with strong or natural twos: pass.
    if (anOpponentHasDoubled() || g.bidderHcp < 4 || strongTwos() ||
        (!ourConvention("myACOLF") && !ourConvention("myTwoWeakBidF"))) {
        v.decided = 1;
        v.passAtOnce();
        return true;
    }
    // 20. A little and a suit with the ten beside the long one: bid it.
    const char withTen = firstOtherSuitWithTen();
    if (meets(points, 5, 5, 4) && ourRangeOnlyAtMost(combined, 12, 12, 11) && !strongOpening &&
        withTen != '0') {
        v.bid('1', withTen);
        return true;
    }
    // 21. A little: 3NT.
    if (little) {
        v.bid('3', kNotrumpLetter);
        return true;
    }
    return false;
}

// Rule 35b with a six-card suit: the ace ask, a slam move with a void, or the major.
void strongSixCardSuit(TwoNotrumpValues& v) {
    const bool goodSecond = workRank(v.longest, 2) >= kTen;
    if (goodSecond && !slamAskUnsafe()) {
        raiseOurHighestSuitBid(v.lastStrain);
        askForAces(v, true);
        return;
    }
    if (goodSecond && hasVoid()) {
        raiseOurHighestSuitBid(v.lastStrain);
        clearOurSideFlagC();
        const char toward = chooseBidSuit(0, true);
        if (toward == '0' || toward == v.lastStrain) {
            v.bid('6', v.lastStrain);
        } else {
            v.standing(toward);
        }
        return;
    }
    raiseAndBid(v, '1', sixCardMajor());
}

}  // namespace

bool hasSlamValuesByPoints() {
    return passesTwoBidTest(sharedGlobal().bidderPoints, 6, 12, 12, 11);
}

bool hasSlamValuesBySupport() {
    return passesTwoBidTest(sharedGlobal().combinedPoints, 3, 8, 8, 7);
}

char chooseSupportSuit(Flag& decided) {
    const char choice = threeCardSuitChoice(decided);
    if (choice != kUnset) return choice;
    const char savedStrain = ourSavedCallD(kCallStrain);
    for (const char suit : {kSpadeLetter, kHeartLetter, kClubLetter, kDiamondLetter}) {
        if (suit != savedStrain && lengthOf(suit) >= 3) return suit;
    }
    return kNoStrain;
}

bool continuationsAfterTransfer(TwoNotrumpValues& v) {
    if (sixCardMajorRules(v)) return true;     // 7 to 10
    if (newSuitsAndSlamMoves(v)) return true;  // 11 to 13
    return invitationsAndSignOffs(v);          // 14 to 21
}

bool partnersJumpShiftRule(TwoNotrumpValues& v) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    const char ours = ourHighestSuitBid();
    // 27. Partner's jump shift with our major and the points: the ace ask, or six of our suit
    //     with four trumps and a void when the ask is unsafe.
    if (!((strongTwos() && points >= 8) || meets(points, 10, 11, 10)) || !isMajorLetter(ours)) {
        return false;
    }
    if (!slamAskUnsafe()) {
        askForAces(v, true);
    } else if (g.callLevel <= '5' && lengthOf(ours) >= 4 && cardOf(ours, 1) >= kJack && hasVoid()) {
        raiseAndBid(v, '6', ours);
    }
    return true;
}

bool strongHandsAfterTransfer(TwoNotrumpValues& v) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    const char side = otherStoppedSuit();
    // 35. Game values or more.
    if (g.callLevel <= '3' && meets(combined, 16, 13, 12)) {
        v.decided = 1;
        // a. A side suit with a stopper, without a six-card suit (or with a void): bid it.
        if ((v.length < 6 || hasVoid()) && side != kNoStrain && secondCallSeatBlank()) {
            setOurSideFlagB();
            v.bid('1', side);
        } else if (v.length >= 6) {
            // b. A six-card suit.
            strongSixCardSuit(v);
        } else if (g.secondCallChars[kCallStrain] == kSpadeLetter && spades() >= 3 &&
                   g.callLevel == '3') {
            // c. Partner's spades supported, else 3NT.
            raiseOurHighestSuitBid(kSpadeLetter);
            v.standing(kSpadeLetter);
        } else {
            v.bid('1', kNotrumpLetter);
        }
        return true;
    }
    // 36. A six-card major with a little: four of it.
    if (v.length >= 6 && g.callLevel <= '3' && meetsUnderBenjamin(combined, 5, 5, 4)) {
        raiseAndBid(v, '1', sixCardMajor());
        return true;
    }
    // 37. Partner's four-level call after a jump shift, a good suit and slam values: six.
    if (v.longest != 0 && g.callLevel == '4' && partnersCurrentCall() &&
        workRank(v.longest, 2) >= kJack && partnerMadeJumpShift() &&
        meetsUnderBenjamin(combined, 13, 13, 12)) {
        setOurJumpBid();
        raiseAndBid(v, '6', strainChar(v.longest));
        return true;
    }
    // 38. Partner's three-level suit, our major with a lower stopped side suit: 3NT.
    if (g.callLevel == '3' && g.callStrain != kNotrumpLetter && v.length <= 5 &&
        secondCallSeatBlank() && side != kNoStrain && longestIsMajor(v) &&
        side < strainChar(v.longest) && g.bidderPoints >= 5 && !hasVoid() &&
        partnersCurrentCall()) {
        v.standing(kNotrumpLetter);
        return true;
    }
    return false;
}

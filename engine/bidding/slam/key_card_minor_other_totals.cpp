// The asker's decision after partner's answer in clubs, in diamonds or none, when our key
// cards and partner's answer together are neither four nor five: rules M1 to M41. Most rules
// count the partnership's key cards with the two-way answer resolved from our own holding
// (pkc): 5NT for kings, the grand and small slams by shortness and the trump honours, the
// strong-two sequences, the pass at game, the control asks, and else five of the agreed suit.
#include <cstdint>

#include "engine/bidding/framework/sequence_context.h"
#include "engine/bidding/framework/two_bid_choices.h"
#include "engine/bidding/slam/key_card_continuations.h"
#include "engine/bidding/slam/key_card_minor_answer_terms.h"
#include "engine/bidding/slam/slam_hand_tests.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"

namespace {

using T = MinorAnswerTerms;

bool shortSuit() {
    return hasVoid() || hasSingleton();
}

// Rule M2's trumps: headed by the queen or better, the second card below the queen.
bool trumpsHeadedByOneHonour(char agreed) {
    return cardOf(agreed, 1) >= kQueen && cardOf(agreed, 2) < kQueen;
}

// Kings enough beside the trump king: three, or two without it.
bool sideKings(const T& t) {
    return t.kings >= 3 || (t.kings == 2 && !t.agreedKing);
}

// Rules M11 and M14's auction: our 2NT (a forcing major raise shown) and our own raise of the
// major, the opponents silent, five key cards.
bool raisedMajorAfterTwoNotrump(const T& t) {
    return theirSideFlagFBit() && t.aIs('2', kNotrumpLetter) && t.lastBidInAgreedBy(t.me) &&
           t.pkc == 5 && isMajorLetter(t.c.agreed) && T::opponentsSilent();
}

// Rule M12's strength over partner's three-level rebid: 16 points (15 with five trumps) for a
// raise, 18 (17 with five trumps) for 3NT.
bool strengthOverThreeLevelRebid(const T& t) {
    const char d = t.savedD[kCallStrain];
    const bool fiveTrumps = lengthOf(t.c.agreed) >= 5;
    return (d == t.c.agreed && (t.hcp > 15 || (t.hcp == 15 && fiveTrumps))) ||
           (d == kNotrumpLetter && (t.hcp > 17 || (t.hcp == 17 && fiveTrumps)));
}

// Rule M22's auction: our two-level bid, showing a strong two or one of its variants.
bool strongTwoAuction(const T& t) {
    const char a = t.aStrain();
    if (ourConvention("myTwoStrongBidF") && a != kNotrumpLetter) return true;
    return (a != kDiamondLetter && theirSideFlagFBit() && t.lastBidStrain() == kClubLetter) ||
           (!t.aIs('2', kHeartLetter) && ourConvention("myBenjF") &&
            t.lastBidStrain() == kDiamondLetter);
}

// Rule M22: after our strong two, five key cards and shortness: the grand slam with both trump
// honours, two clean singletons and kings; 5NT with the trump queen; else six.
void strongTwoShortness(const T& t) {
    KeyCardSlamContext& c = t.c;
    if (t.agreedQueen && t.agreedKing && secondSingletonSuit() != 0 && t.kings >= 2 &&
        !singletonHonourNotAce() && !twoSingletonHonours()) {
        c.settle('7', c.agreed);
    } else if (t.agreedQueen) {
        c.ask('5', kNotrumpLetter);
    } else {
        c.settle('6', c.agreed);
    }
}

// Rule M36: A's suit is good enough to play: three cards, or two headed by the queen or better.
bool supportForSavedCallA(char a) {
    return lengthOf(a) >= 3 || (lengthOf(a) == 2 && cardOf(a, 1) >= kQueen);
}

// Rules M1 to M21, in order. True when one decided.
bool firstRules(T& t) {
    KeyCardSlamContext& c = t.c;
    AGlobal& g = sharedGlobal();
    const char agreed = c.agreed;
    const bool major = isMajorLetter(agreed);
    const bool offAgreed = t.lastBidStrain() != agreed;
    const bool five = t.pkc == 5;

    // M1: our jump in a new suit, repeated: 5NT for kings.
    if (offAgreed && five && major && t.lastBidByMe() && ourSideMadeJumpBid() &&
        t.savedE[kCallStrain] == t.lastBidStrain()) {
        c.ask('5', kNotrumpLetter);
        return true;
    }
    // M2: partner's new suit, five key cards, shortness and side kings: ask at the six level
    // in the cheapest minor.
    if (offAgreed && t.lastBidByPartner() &&
        (agreed == kDiamondLetter || major) && five && t.combined > 18 && shortSuit() &&
        (t.letters3 == t.partner || (t.aStrain() == agreed && ourSideMadeJumpBid())) &&
        trumpsHeadedByOneHonour(agreed) && sideKings(t)) {
        c.ask('6', t.lastBidStrain() == kClubLetter ? kDiamondLetter : kClubLetter);
        g.alertAskerLetters[2] = g.actingLetter;
        return true;
    }
    // M3: partner's new suit, 24 points together, side kings, shortness and the trump queen:
    // the grand slam.
    if (offAgreed && five && major && !t.lastBidByMe() && t.combined >= 24 && sideKings(t) &&
        shortSuit() && t.agreedQueen) {
        c.settle('7', agreed);
        return true;
    }
    // M4: the kings, the trump queen and our shortness in the suit noted: the grand slam.
    if (five && g.auctionFlagB && t.letters3 == t.me && countTopHonoursOfRank(kKing) > 2 &&
        (suitWithLength(0) == t.letters4 || suitWithLength(1) == t.letters4) && t.agreedQueen) {
        c.settle('7', agreed);
        return true;
    }
    // M5: partner's new suit, two singletons and the trump queen: the grand slam.
    if (five && offAgreed && !t.lastBidByMe() && t.combined >= 22 && secondSingletonSuit() != 0 &&
        (t.combined >= 24 || !singletonHonourNotAce()) && t.agreedQueen) {
        c.settle('7', agreed);
        return true;
    }
    // M6: partner's new suit and our shortness: 5NT for kings.
    if (offAgreed && five && major && !t.lastBidByMe() && t.combined > 18 && shortSuit()) {
        c.ask('5', kNotrumpLetter);
        return true;
    }
    // M7: our new suit after a two-over-one at the two level: 5NT for kings.
    if (offAgreed && five && major && t.lastBidByMe() && t.combined > 18 && c.twoOverOne &&
        t.aLevel() == '2') {
        c.ask('5', kNotrumpLetter);
        return true;
    }
    const bool ourOneLevelRaise = t.lastBidLevel() == '1' && t.lastBidInAgreedBy(t.me);
    const bool partnersOneLevelSuit = t.lastBidLevel() == '1' && t.lastBidInAgreedBy(t.partner);
    // M8: after our forcing raise, shortness and an ace doubleton: the grand slam.
    if (forcingRaiseShown() && five && major && ourOneLevelRaise && T::opponentsSilent() &&
        voidOrSingletonNotAce() && T::doubletonHeadedBy(kAce)) {
        c.finalCall('7', agreed);
        return true;
    }
    // M9: partner's suit, a void, the trump queen and side kings: the grand slam.
    if (five && t.combined > 18 && partnersOneLevelSuit && T::opponentsSilent() && hasVoid() &&
        t.agreedQueen && t.kings >= 2 && !t.agreedKing) {
        c.finalCall('7', agreed);
        return true;
    }
    // M10: after our forcing raise, shortness or 19 points together: 5NT for kings.
    if (forcingRaiseShown() && five && major && ourOneLevelRaise && T::opponentsSilent() &&
        (shortSuit() || t.combined > 18)) {
        c.ask('5', kNotrumpLetter);
        return true;
    }
    // M11: after our 2NT and raise, shortness with 12 points together, or 16: six.
    if (raisedMajorAfterTwoNotrump(t) &&
        ((shortSuit() && t.combined > 11) || t.combined >= 16)) {
        c.settle('6', agreed);
        return true;
    }
    // M12: after our forcing raise and partner's three-level rebid, the strength for more:
    // 5NT for kings.
    if (forcingRaiseShown() && five && major && partnersOneLevelSuit &&
        t.savedD[kCallLevel] == '3' && strengthOverThreeLevelRebid(t) && T::opponentsSilent()) {
        c.ask('5', kNotrumpLetter);
        return true;
    }
    // M13: after a two-over-one, our raise and shortness or the points: 5NT for kings.
    if (c.twoOverOne && five && major && t.lastBidInAgreedBy(t.me) && T::opponentsSilent() &&
        (shortSuit() || t.combined > 18 || (t.combined > 14 && partnerMadeJumpShift()))) {
        c.ask('5', kNotrumpLetter);
        return true;
    }
    // M14: the same auction as M11 with shortness or 16 points (15 unless a weak notrump).
    if (raisedMajorAfterTwoNotrump(t) &&
        (shortSuit() || t.combined > 15 || (t.combined == 15 && !ourConvention("myT12_14")))) {
        c.settle('6', agreed);
        return true;
    }
    // M15: after Stayman, five key cards and the kings: the queen ask or six.
    if (ourSideBidStayman() && g.userCallMeaningB && five &&
        (t.kings == 4 || (t.kings == 3 && !t.agreedKing))) {
        askForQueenOrBidSix(c.decided, c.strain);
        return true;
    }
    // M16: partner's notrump and five key cards: six.
    if (t.lastBidStrain() == kNotrumpLetter && t.lastBidByPartner() && five) {
        c.settle('6', agreed);
        return true;
    }
    // M17: a two-over-one in our minor, one ace and a balanced hand without the trump queen:
    // 6NT.
    if (t.lastBidByPartner() && c.answer == kClubLetter && c.twoOverOne && !t.agreedQueen &&
        five && isMinorLetter(agreed) && isBalanced() && c.aces == 1) {
        c.ask('6', kNotrumpLetter);
        return true;
    }
    // M18: a long running minor of our own: seven of it, or 7NT with seven cards.
    const std::int32_t longTricks = playingTricksLongSuit() + c.longLength;
    if (t.lastBidByPartner() && five && ourConvention("myBlackWoodF") && agreed != kNoStrain &&
        c.longStrain != agreed && g.callLevel < '6' && c.longLength >= 7 &&
        isMinorLetter(c.longStrain) && longTricks >= 12 && !hasVoid() && theirSideFlagFBit()) {
        c.ask('7', c.longLength == 7 ? kNotrumpLetter : c.longStrain);
        return true;
    }
    // M19: partner's new suit, few points and a small singleton: six.
    if (t.lastBidByPartner() && five && t.aStrain() == agreed && t.combined < 19 && offAgreed &&
        lengthOf(agreed) <= 4 && T::singletonBelow(kAce)) {
        c.settle('6', agreed);
        return true;
    }
    // M20: partner holds three key cards to our two, and our own long suit is agreed: ask on
    // in it.
    if (t.lastBidByPartner() && c.keyCards == 2 && t.answerCode == 0 && t.partnerKeyCards == 3 &&
        t.aStrain() == agreed && agreed == c.longStrain && t.combined >= 20 &&
        t.combined <= 23 && offAgreed && t.aBidder() == t.me) {
        c.ask(g.newBidLevel, agreed);
        return true;
    }
    // M21: partner's last bid, five key cards and the points or shortness: 5NT for kings.
    if (t.lastBidByPartner() && five &&
        (t.combined > 19 || (t.combined > 15 && shortSuit())) &&
        (agreed != kClubLetter || t.kings >= 3)) {
        c.ask('5', kNotrumpLetter);
        return true;
    }
    return false;
}

// Rules M22 to M41, in order; M41 always decides.
void laterRules(T& t) {
    KeyCardSlamContext& c = t.c;
    AGlobal& g = sharedGlobal();
    const char agreed = c.agreed;
    const char lng = c.longStrain;
    const char a = t.aStrain();
    const char d = t.savedD[kCallStrain];
    const char e = t.savedE[kCallStrain];
    const bool five = t.pkc == 5;
    const std::int32_t longTricks = playingTricksLongSuit() + c.longLength;

    // M22: our strong two, five key cards and shortness.
    if (t.lastBidByMe() && t.lastBidLevel() == '2' && five && shortSuit() && strongTwoAuction(t)) {
        strongTwoShortness(t);
        return;
    }
    // M23: partner's last bid facing our two-suiter, four key cards: six.
    if (g.auctionFlagB && t.lastBidByPartner() &&
        (equalTwoSuiterTopSuit() != '0' || twoSuiterBidSuit() != '0') && t.pkc == 4) {
        c.settle('6', agreed);
        return;
    }
    // M24: partner's jump shift and our trump raises, with a singleton: 6NT.
    if (t.pkc >= 4 && g.callStrain == agreed && g.callLevel < '6' &&
        t.lastBidStrain() != c.answer && partnerMadeJumpShift() && d == agreed &&
        t.savedF[kCallStrain] == agreed && e != a && e != kNotrumpLetter && a != kNotrumpLetter &&
        hasSingleton()) {
        c.settle('6', kNotrumpLetter);
        return;
    }
    // M25: partner's jump shift raised in the agreed suit: seven with the points and the trump
    // queen, else six.
    if (five && t.lastBidByPartner() && g.callStrain == agreed && g.callLevel < '6' &&
        a != agreed && d != t.lastBidStrain() && d == agreed && partnerMadeJumpShift()) {
        c.ask(t.combined >= 14 && t.agreedQueen ? '7' : '6', agreed);
        return;
    }
    // M26: our minor raised after partner's one-level major and our four-level rebid: six.
    if (five && g.callStrain == agreed && g.callLevel == '5' && isMinorLetter(agreed) &&
        t.lastBidStrain() == agreed && isMajorLetter(a) && t.aLevel() == '1' &&
        t.aBidder() == t.pair2 && t.savedD[kCallLevel] == '4' && T::theyHaveNoLastBid()) {
        c.ask('6', agreed);
        return;
    }
    // M27: a key card missing at game after our strong two: our own long suit, six of it with
    // the aces and kings or the tricks.
    if (t.rkc < 4 && g.callStrain == agreed && lng != agreed && isGameContract() &&
        theirSideFlagFBit() && isOurStrongTwoBid() && !partnerBidMeaning() &&
        c.longLength >= 8 && longTricks > 10) {
        if (c.aces >= 3 && (t.kings == 4 || longTricks >= 12)) {
            c.finalCall('6', lng);
        } else {
            c.finalAtHeldLevel(lng);
        }
        return;
    }
    // M28: two key cards of ours, none from partner, in a raised minor after our jump: 6NT.
    if (c.keyCards == 2 && t.answerCode == 0 && g.callStrain == agreed && g.callLevel == '5' &&
        isMinorLetter(agreed) && t.lastBidStrain() == agreed && d == agreed &&
        t.aBidder() == t.pair2 && ourSideMadeJumpBid() && T::theyHaveNoLastBid()) {
        c.ask('6', kNotrumpLetter);
        return;
    }
    // M29: key cards missing and game reached in the agreed suit: pass.
    if (t.rkc < 4 && g.callStrain == agreed && isGameContract()) {
        c.passHere();
        return;
    }
    // M30: partner's last bid as noted, five key cards and a few points: six.
    if (t.lastBidByPartner() && agreed != kNoStrain && t.letters3 == t.partner && five &&
        (t.combined > 12 || (t.combined > 8 && hasSingleton()))) {
        c.settle('6', agreed);
        return;
    }
    // M31: partner's five-level suit above ours: the cheapest bid in the next unbid suit.
    if (g.callLevel == '5' && agreed != kNoStrain && g.callStrain != agreed &&
        g.callStrain != kNotrumpLetter && g.callBidder == t.partner && g.callStrain > agreed) {
        const char control = nextUnbidSuitAbove();
        if (control != '0') {
            c.ask('1', control);
            T::alertConsultManual();
            return;
        }
    }
    // M32: after our jump shift and 3NT, six of our last bid's suit, which becomes our suit.
    if (five && a == agreed && t.pair2 == t.aBidder() && t.lastBidStrain() != a &&
        t.savedD[kCallLevel] == '2' && d != agreed && t.savedF[kCallStrain] == agreed &&
        madeJumpShift() && t.savedE[kCallLevel] == '3' && e == kNotrumpLetter &&
        ourStage() == 7 && lengthOfSuit(ourLastBidStrainIndex()) >= 4) {
        const char last = t.lastBidStrain();
        c.bid('6', last);
        raiseOurHighestSuitBid(kNoStrain);
        raiseOurHighestSuitBid(last);
        return;
    }
    // M33: three aces and our singleton in their suit: six.
    if (c.aces >= 3 && T::singletonInTheirSuit() && t.hcp > 17) {
        c.bid('6', agreed);
        return;
    }
    // M34: after our notrump, our own long suit with the jack third or better and little of the
    // agreed suit: the cheapest bid in it.
    if (theirSideFlagFBit() && t.lastBidStrain() == kClubLetter && c.longLength >= 6 &&
        cardOf(lng, 3) >= kJack && a == kNotrumpLetter && lengthOf(agreed) <= 2) {
        c.bid('1', lng);
        return;
    }
    // M35: our own long trump suit headed by the ace, a small singleton and a king doubleton:
    // six.
    if (t.rkc >= 3 && agreed == lng && t.combined > 21 && !t.lastBidByMe() && hasSingleton() &&
        !singletonHonourNotAce() && c.aces >= 2 && T::doubletonHeadedBy(kKing) &&
        cardOf(agreed, 1) == kAce) {
        c.bid('6', agreed);
        return;
    }
    // M36: our strong two, little of the agreed suit but support for our first suit: six of it.
    if (c.aces >= 3 && t.combined > 22 && isOurStrongTwoBid() && !partnerBidMeaning() &&
        lengthOf(agreed) <= 1 && a != agreed && a != kNotrumpLetter && supportForSavedCallA(a) &&
        hasSingleton()) {
        c.settle('6', a);
        return;
    }
    // M37: a long suit of our own with two aces: six of it with its ten fifth and partner's key
    // cards, or a long major of tricks at the level held.
    if (lng != agreed && c.longLength >= 7 && c.aces >= 2 && t.kings < 3) {
        const bool tenFifth = cardOf(lng, 5) == kTen && t.partnerKeyCards > 2 &&
                              lengthOf(agreed) <= 3;
        const bool runningMajor = isMajorLetter(lng) && lengthOf(agreed) <= 1 && longTricks > 10;
        if (tenFifth) {
            c.settle('6', lng);
            return;
        }
        if (runningMajor) {
            c.finalAtHeldLevel(lng);
            return;
        }
    }
    // M38: our strong two with a long running minor below the agreed suit: play in it at the
    // level held; the agreed suit is dropped.
    if (isOurStrongTwoBid() && theirSideFlagFBit() && c.longLength >= 7 &&
        isMinorLetter(lng) && longTricks >= 11 && lng < agreed && t.partnerKeyCards >= 4) {
        c.settle(g.newBidLevel, lng);
        raiseOurHighestSuitBid(kNoStrain);
        return;
    }
    // M39: a void in the suit noted, which they bid, and our own seat mark: six.
    if (t.rkc > 2 && hasVoid() && t.letters3 == t.me && a == agreed &&
        theirLastBidStrain() == t.letters4 && t.combined > 22 && g.auctionCharB == kUnset &&
        ourSeatMark() == t.me) {
        c.settle('6', agreed);
        return;
    }
    // M40: our strong two with a long minor headed by the queen third: notrump at the level
    // held, our minor now the suit.
    if (isOurStrongTwoBid() && c.longLength >= 7 && isMinorLetter(lng) && longTricks > 11 &&
        lng < agreed && t.pkc >= 4 && cardOf(lng, 3) == kQueen) {
        c.ask(g.newBidLevel, kNotrumpLetter);
        raiseOurHighestSuitBid(kNoStrain);
        raiseOurHighestSuitBid(lng);
        return;
    }
    // M41: otherwise five of the agreed suit.
    c.settle('5', agreed);
}

}  // namespace

void keyCardOtherTotalRules(MinorAnswerTerms& t) {
    if (firstRules(t)) return;
    laterRules(t);
}

// The asker's call after partner's key-card answer in hearts or spades, rules B1 to B28: the
// grand slams with every key card and the kings, the 5NT king ask with three key cards, the
// slams on a void or a useful singleton, the small slams by auction and strength, and the
// hand-over to the closing chain. Key cards (K) count the aces and the agreed suit's king.
#include <cstdint>

#include "engine/bidding/framework/sequence_context.h"
#include "engine/bidding/slam/key_card_major_terms.h"
#include "engine/bidding/slam/key_card_slam_groups.h"
#include "engine/bidding/slam/slam_hand_tests.h"
#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

MajorAnswerTerms readMajorAnswerTerms(const KeyCardSlamContext& c) {
    const AGlobal& g = sharedGlobal();
    MajorAnswerTerms t;
    t.kings = kingCount();
    t.queens = queenCount();
    t.agreedKing = holdsKingInOurHighestSuit();
    t.agreedQueen = holdsAgreedSuitQueen();
    t.voidHeld = hasVoid();
    t.singleton = hasSingleton();
    t.twoSingletons = twoOrMoreSingletons();
    t.singletonNotHonour = t.singleton && !singletonHonourNotAce();
    t.agreedLength = lengthOf(c.agreed);
    t.combined = g.combinedPoints;
    t.hcp = g.bidderHcp;
    t.points = g.bidderPoints;
    t.longTricks = playingTricksLongSuit();
    t.storedAnswer = g.slamAskState.keyCardAnswer;
    t.me = g.actingLetter;
    t.partner = partnerLetter();
    t.letters3 = g.auctionLetters[3];
    t.letters4 = g.auctionLetters[4];
    t.pair2 = g.auctionLetterPair[2];
    t.theirStrainMark = theirLastBidStrain();
    t.theirBidStrain = theirLastBid(static_cast<std::int32_t>(kCallStrain));
    t.lastLevel = c.lastBid[kCallLevel];
    t.lastStrain = c.lastBid[kCallStrain];
    t.lastBidder = c.lastBid[kCallLetter];
    t.aLevel = c.callA[kCallLevel];
    t.aStrain = c.callA[kCallStrain];
    t.aBidder = c.callA[kCallLetter];
    t.dLevel = ourSavedCallD(static_cast<std::int32_t>(kCallLevel));
    t.dStrain = ourSavedCallD(static_cast<std::int32_t>(kCallStrain));
    t.eLevel = ourSavedCallE(static_cast<std::int32_t>(kCallLevel));
    t.eStrain = ourSavedCallE(static_cast<std::int32_t>(kCallStrain));
    t.fStrain = ourSavedCallF(static_cast<std::int32_t>(kCallStrain));
    return t;
}

namespace {

// The top card of the first singleton and of the second one, for the two-singleton rules.
Rank firstSingletonTop() {
    return cardOf(suitWithLength(1), 1);
}
Rank secondSingletonTop() {
    return workRank(secondSingletonSuit(), 1);
}

// Rule B3's gate: three key cards stop short of the grand-slam rules with a minor agreed or
// too few kings (and a singleton or not three kings), or without the trump queen unless
// partner's answer was spades.
bool keyCardsThreeStopShort(const KeyCardSlamContext& c, const MajorAnswerTerms& t) {
    return ((isMinorLetter(c.agreed) || t.kings < 2) && (t.kings < 3 || !t.singleton)) ||
           (!t.agreedQueen && c.answer != kSpadeLetter);
}

// Rule B3x: after our side's 2NT, three key cards, the trump queen and a ruffing value bid the
// grand slam unless partner's call may have been a forced answer to their strong two.
bool grandAfterTwoNotrump(const MajorAnswerTerms& t) {
    const AGlobal& g = sharedGlobal();
    return t.lastLevel == '2' && t.lastStrain == kNotrumpLetter && t.combined > 15 &&
           (t.voidHeld || hasUsefulSingleton()) &&
           (!ourSideFlagF() || isTheirStrongTwoBid() || !g.auctionFlagB ||
            t.lastBidder != t.partner || g.callBidder != t.partner);
}

// Rule B3e: after our strong two, a long trump suit with the queen third and the ten fourth,
// few losers and a second suit worth showing.
bool strongTwoLongTrumpGrand(const KeyCardSlamContext& c, const MajorAnswerTerms& t) {
    if (t.pair2 != t.lastBidder || !isOurStrongTwoBid() || partnerBidMeaning()) return false;
    if (cardOf(c.agreed, 3) != kQueen || cardOf(c.agreed, 4) < kTen) return false;
    if (cardOf(c.agreed, 5) == kNoCard || losingTrickCount() >= 7) return false;
    if (equalTwoSuiterTopSuit() != c.agreed) return false;
    const char second = chooseNewSuitToBid();
    return second != kNoStrain && cardOf(second, 4) >= kTen;
}

// Rule B3f: after our strong two, a six-card trump suit with the queen third and two low
// singletons, with the five level already reached.
bool strongTwoTwoSingletonsGrand(const KeyCardSlamContext& c, const MajorAnswerTerms& t) {
    return c.suitAgreed() && c.longLength >= 6 && c.longStrain == c.agreed &&
           sharedGlobal().newBidLevel == '5' && isOurStrongTwoBid() && !partnerBidMeaning() &&
           cardOf(c.agreed, 3) == kQueen && t.pair2 == t.me && t.kings >= 2 && t.twoSingletons &&
           firstSingletonTop() < kKing && secondSingletonTop() < kKing;
}

// Rule B3: three key cards. True when a call is chosen; false goes on to rule B5.
bool threeKeyCardRules(KeyCardSlamContext& c, const MajorAnswerTerms& t) {
    if (keyCardsThreeStopShort(c, t)) {
        // B3x: the grand slam after 2NT with the trump queen.
        if (t.agreedQueen && grandAfterTwoNotrump(t)) {
            c.finalCall('7', c.agreed);
            return true;
        }
        return false;
    }
    // B3a: four kings, or three with a singleton and 25 points together.
    if (t.kings == 4 || (t.kings >= 3 && t.singleton && t.combined > 24)) {
        c.finalCall('7', c.agreed);
        return true;
    }
    // B3b: the kings, the trump king and partner's answer in spades.
    if ((t.kings == 4 || (t.kings >= 3 && t.letters3 == t.partner)) && c.answer == kSpadeLetter &&
        t.agreedKing) {
        c.finalCall('7', c.agreed);
        return true;
    }
    // B3c: after our two-over-one in a minor that we repeated, with three aces, a singleton in
    // that minor and no trump king: ask with 6NT.
    if (t.lastBidder == t.pair2 && isMinorLetter(t.aStrain) && t.eStrain == t.aStrain &&
        t.aStrain != c.agreed && t.kings < 3 && t.letters3 == kUnset && c.answer == kHeartLetter &&
        !t.agreedKing && c.twoOverOne && suitWithLength(1) == t.aStrain && c.aces == 3 &&
        cardOf(t.aStrain, 1) < kAce) {
        c.ask('6', kNotrumpLetter);
        return true;
    }
    // B3d: the last bid was not the asker's; three kings, the trump king, answer in spades.
    if (t.lastBidder != t.pair2 && t.kings >= 3 && c.answer == kSpadeLetter && t.agreedKing) {
        c.finalCall('7', c.agreed);
        return true;
    }
    // B3e: the long trump suit and second suit of our strong two.
    if (strongTwoLongTrumpGrand(c, t)) {
        c.finalCall('7', c.agreed);
        return true;
    }
    // B3f: the six-card trump suit and two low singletons of our strong two.
    if (strongTwoTwoSingletonsGrand(c, t)) {
        c.finalCall('7', c.agreed);
        return true;
    }
    // B3g: otherwise ask for kings with 5NT.
    c.ask('5', kNotrumpLetter);
    return true;
}

// Rule B8: a long suit with the king second and two singletons in the suits of our saved calls
// A and E, two aces, after their strong or weak two: ask with six of the long suit.
bool longSuitWithSingletonsInOurSuits(const KeyCardSlamContext& c, const MajorAnswerTerms& t) {
    const AGlobal& g = sharedGlobal();
    if (g.callBidder == kDoubledMark || g.auctionFlagG || g.callStrain == kNotrumpLetter) {
        return false;
    }
    if (partnerBidMeaning() || c.longStrain == c.agreed || t.aStrain == kUnset) return false;
    if (losingTrickCount() >= 9 || c.longLength < 7 || cardOf(c.longStrain, 2) != kKing) {
        return false;
    }
    if (t.longTricks + c.longLength <= 9 || !t.twoSingletons || c.aces != 2) return false;
    if (!theirSideFlagFBit()) return false;
    const char first = suitWithLength(1);
    const char second = strainChar(secondSingletonSuit());
    return (first == t.aStrain && second == t.eStrain) ||
           (first == t.eStrain && second == t.aStrain);
}

// Rule B11's level: seven with a void and three kings and queens, or with two aces or more,
// a long minor agreed with its king and a useful singleton in the auctions the rule names;
// otherwise six.
char shortnessSlamLevel(const KeyCardSlamContext& c, const MajorAnswerTerms& t, bool sevenNow) {
    if (sevenNow) return '7';
    const bool partnersA = t.aBidder == t.partner;
    const bool longMinor = c.aces >= 2 && isMinorLetter(c.agreed) && c.longLength >= 7 &&
                           t.agreedKing && hasUsefulSingleton();
    if (c.twoOverOne && partnersA && t.combined > 23 && c.aces == 3 && c.answer == kSpadeLetter &&
        t.twoSingletons) {
        return '7';
    }
    if (partnersA && longMinor && t.lastBidder == t.me) return '7';
    if (!partnersA && sharedGlobal().auctionFlagB && longMinor && t.lastBidder != t.me) {
        return '7';
    }
    return '6';
}

// Rule B11: the slam on a void or a useful singleton. True when a call is chosen.
bool shortnessSlam(KeyCardSlamContext& c, const MajorAnswerTerms& t) {
    const std::int32_t k = c.keyCards;
    const bool usefulSingleton = hasUsefulSingleton();
    const bool enoughKeyCards = k == 3 || (k == 2 && (t.agreedQueen || c.answer == kSpadeLetter) &&
                                           !(t.singleton && hasUnsafeDoubletonInUnbidSuit()));
    const bool shortness =
        t.voidHeld || usefulSingleton ||
        (k == 3 && t.singleton && c.twoOverOne && t.lastBidder == t.me && t.combined > 20);
    if (!enoughKeyCards || !shortness) return false;
    // Skipped in a contested auction, and with two key cards and no trump honour to speak of
    // opposite partner's answer in our suit.
    if (!t.opponentsSilent()) return false;
    if (k == 2 && c.agreed == c.answer && t.agreedLength <= 1 && cardOf(c.agreed, 1) < kQueen) {
        return false;
    }
    const bool sevenNow = t.voidHeld && t.kings == 3 && t.queens == 3;
    // B11a: partner's one-level change of suit after our one-level opening, raised to four:
    // ask for kings with 5NT.
    if (!sevenNow && t.lastBidder == t.partner && t.lastLevel == '1' && t.lastStrain != c.agreed &&
        t.aIs('1', c.agreed) && t.combined > 18 && t.agreedKing && k == 3 && usefulSingleton &&
        t.dStrain == c.agreed && t.dLevel == '4') {
        c.ask('5', kNotrumpLetter);
        return true;
    }
    const char level = shortnessSlamLevel(c, t, sevenNow);
    if (c.longLength >= 8 && t.longTricks + c.longLength > 11) {
        c.ask(level, c.longStrain);
    } else {
        c.finalCall(level, c.agreed);
    }
    return true;
}

// Rule B15's two-key-card slam: our major opening raised by a jump, with partner's last bid in
// a higher strain, the diamond ace missing and the club queen third.
bool jumpRaisedMajorSlam(const KeyCardSlamContext& c, const MajorAnswerTerms& t) {
    return c.keyCards == 2 && t.lastStrain != t.aStrain && t.lastStrain >= kHeartLetter &&
           t.aStrain == c.agreed && t.aBidder == t.me && isMajorLetter(c.agreed) &&
           cardOf(kDiamondLetter, 1) != kAce && (t.agreedKing || t.agreedQueen) &&
           cardOf(kClubLetter, 3) == kQueen && ourSideMadeJumpBid();
}

// Rule B19: a long suit above the agreed one after our 2NT, with a singleton and a side
// doubleton headed by the ace or king: six of the long suit.
bool longSuitOverTwoNotrump(const KeyCardSlamContext& c, const MajorAnswerTerms& t) {
    if (c.keyCards < 1 || !c.suitAgreed() || c.longLength < 7 || c.agreed >= c.longStrain) {
        return false;
    }
    if (t.longTricks + c.longLength <= 10 || !t.aIs('2', kNotrumpLetter)) return false;
    if (t.storedAnswer <= 0 || t.pair2 == t.aBidder || !t.singleton) return false;
    if (!(t.combined > 23 || (t.combined > 21 && t.singletonNotHonour))) return false;
    const char doubleton = doubletonSuitChar();
    if (doubleton == '0' || doubleton == t.eStrain) return false;
    const Rank top = cardOf(doubleton, 1);
    return top == kKing || top == kAce;
}

// Rule B22: after their two-level opening, our long agreed suit over partner's clubs, with
// controls and no short honours.
bool longTrumpsOverTheirTwo(const KeyCardSlamContext& c, const MajorAnswerTerms& t) {
    return c.suitAgreed() && c.keyCards == 3 && t.hcp > 22 && theirSideFlagFBit() &&
           t.lastStrain == kClubLetter && t.pair2 == t.lastBidder && c.longLength >= 6 &&
           !partnerBidMeaning() && c.longStrain == c.agreed && c.agreed != t.aStrain &&
           c.aces >= 2 && suitControlFlagByLetter(t.aStrain) != 0 && shortHonourCount() == 0;
}

// Rule B24: our strong two with a flat hand, four cards in the agreed minor and every key card
// between us: seven notrump.
bool flatStrongTwoGrand(const KeyCardSlamContext& c, const MajorAnswerTerms& t) {
    return isMinorLetter(c.agreed) && t.storedAnswer + c.keyCards == 5 &&
           sharedGlobal().slamAskFlag && t.kings == 3 && !t.agreedKing && notFour333() == 0 &&
           t.agreedLength == 4 && theirSideFlagFBit() && isOurStrongTwoBid() &&
           !partnerBidMeaning() && !t.agreedQueen && t.queens >= 2;
}

}  // namespace

void keyCardMajorAnswerRules(KeyCardSlamContext& c) {
    const AGlobal& g = sharedGlobal();
    const MajorAnswerTerms t = readMajorAnswerTerms(c);
    const std::int32_t k = c.keyCards;

    // B1: three key cards, the trump queen, a useful singleton and 26 points: seven notrump.
    if (t.agreedQueen && k == 3 && hasUsefulSingleton() && t.points > 25 && c.longLength < 6 &&
        equalTwoSuiterTopSuit() == '0' && holdsAnyQueen()) {
        c.finalCall('7', kNotrumpLetter);
        return;
    }
    // B2: partner's jump shift and answer in spades, with shortness: the grand slam.
    if (c.answer == kSpadeLetter && g.auctionCharE == t.partner && k >= 2 &&
        (hasUsefulSingleton() || t.voidHeld) && partnerMadeJumpShift()) {
        c.finalCall('7', c.agreed);
        return;
    }
    // B3: three key cards.
    if (k == 3 && threeKeyCardRules(c, t)) return;
    // B4: two key cards, our suit bid twice with a jump, a void and a silent auction: 5NT.
    if (k == 2 && t.kings >= 2 && t.aStrain == c.agreed && t.eStrain == c.agreed &&
        ourSideMadeJumpBid() && (t.agreedQueen || c.answer == kSpadeLetter) && t.voidHeld &&
        t.opponentsSilent()) {
        c.ask('5', kNotrumpLetter);
        return;
    }
    // B5a: a long suit of eight with the king second and a void in our first suit: ask with
    // six of the long suit.
    if (c.longStrain != c.agreed && c.longLength >= 8 && cardOf(c.longStrain, 2) == kKing &&
        (k == 3 || (k == 2 && (t.agreedQueen || c.answer == kSpadeLetter))) && t.voidHeld &&
        suitWithLength(0) == t.aStrain && t.opponentsSilent() && c.aces == 3) {
        c.ask('6', c.longStrain);
        return;
    }
    // B5b: after a two-over-one, three key cards with the trump king and a singleton: 5NT.
    if (c.agreed != kClubLetter && k == 3 && (t.agreedQueen || c.answer == kSpadeLetter) &&
        t.singleton && t.agreedKing && c.twoOverOne && t.lastBidder != t.me && t.combined > 20 &&
        t.opponentsSilent() && t.kings >= 2) {
        c.ask('5', kNotrumpLetter);
        return;
    }
    // B6: every key card between us after our strong two, with two singletons: the grand slam.
    if (t.storedAnswer + k == 5 && t.combined > 24 && c.suitAgreed() && t.kings >= 1 &&
        !t.agreedKing && t.agreedQueen && t.queens >= 2 && theirSideFlagFBit() &&
        isOurStrongTwoBid() && c.aces == 3 && t.twoSingletons) {
        c.finalCall('7', c.agreed);
        return;
    }
    // B7a: three key cards without the trump king, with the queen and a singleton: 5NT.
    if (k == 3 && t.kings >= 1 && !t.agreedKing && t.agreedQueen && t.singleton) {
        c.ask('5', kNotrumpLetter);
        return;
    }
    // B7b: a strong hand of our own with a singleton trump and three kings: ask with 7NT.
    if (k == 3 && !hasUnsafeDoubletonInUnbidSuit() && !t.agreedKing && cardOf(c.agreed, 1) < kAce &&
        suitWithLength(1) == c.agreed && !t.voidHeld && t.lastBidder == t.me && t.hcp > 23 &&
        c.longLength < 7 && t.opponentsSilent() && t.kings >= 3 && holdsAnyQueen() &&
        theirSideFlagFBit() && !partnerBidMeaning()) {
        c.ask('7', kNotrumpLetter);
        return;
    }
    // B8: a long suit and singletons in our two other suits: ask with six of the long suit.
    if (longSuitWithSingletonsInOurSuits(c, t)) {
        c.ask('6', c.longStrain);
        return;
    }
    // B9: the trump king and queen after our two-over-one and jump, with an unbid suit lacking
    // control: our suit at the level already reached.
    if (t.storedAnswer + k > 3 && c.agreed == c.answer && t.agreedKing && t.agreedQueen &&
        t.combined > 19 && unbidSuitLacksControl() && t.aStrain == c.agreed &&
        t.eStrain == c.agreed && c.twoOverOne && ourSideMadeJumpBid()) {
        c.finalAtHeldLevel(c.agreed);
        return;
    }
    // B10: two key cards and an unbid suit without control: partner's sign-off stands.
    if (k == 2 && c.agreed == c.answer && t.agreedKing && t.combined < 34 &&
        unbidSuitLacksControl()) {
        c.passHere();
        return;
    }
    // B11: a void or a useful singleton.
    if (shortnessSlam(c, t)) return;
    // B12: three key cards but little strength and no shortness after partner's bid: six.
    if (k >= 3 && t.combined < 16 && t.lastBidder == t.partner && !t.voidHeld && !t.singleton) {
        c.finalCall('6', c.agreed);
        return;
    }
    // B13a: our flat strong two with a minor agreed: ask with 6NT.
    if (k == 3 && t.hcp < 28 && isMinorLetter(c.agreed) && !partnerBidMeaning() && isBalanced() &&
        isOurStrongTwoBid()) {
        c.ask('6', kNotrumpLetter);
        return;
    }
    // B13b: three key cards and the trump queen without shortness: 5NT.
    if (k == 3 && t.agreedQueen && !t.voidHeld && !t.singleton) {
        c.ask('5', kNotrumpLetter);
        return;
    }
    // B14: after a two-over-one and a jump, slam controls and 19 points together: six.
    if (k >= 2 && c.twoOverOne && ourSideMadeJumpBid() && t.dStrain == t.lastStrain &&
        t.eStrain != c.agreed && t.combined > 18 && hasSlamControls()) {
        c.finalCall('6', c.agreed);
        return;
    }
    // B15: three key cards after partner's spade answer or our Stayman, or the jump-raised
    // major with two key cards: six.
    if ((k == 3 && c.answer == kSpadeLetter && t.letters3 == t.partner) ||
        (k == 3 && c.agreed != c.answer && c.suitAgreed() && ourSideBidStayman()) ||
        jumpRaisedMajorSlam(c, t)) {
        c.finalCall('6', c.agreed);
        return;
    }
    // B16: partner's jump shift, shortness and two trumps: six.
    if (k >= 2 && partnerMadeJumpShift() && (t.singleton || t.voidHeld) && t.agreedLength >= 2) {
        c.finalCall('6', c.agreed);
        return;
    }
    // B17: three key cards with the trump king, three kings and partner's spade answer after
    // our suit was bid again: the grand slam.
    if (k == 3 && t.agreedKing && c.answer == kSpadeLetter && t.dStrain > t.lastStrain &&
        t.lastBidder != t.pair2 && t.lastStrain == c.agreed && t.dStrain == t.fStrain &&
        t.kings >= 3) {
        c.finalCall('7', c.agreed);
        return;
    }
    // B18: the trump king and shortness when the opponents bid our first suit: six.
    if (c.suitAgreed() && k >= 2 && t.agreedKing && t.theirBidStrain == t.aStrain &&
        (t.singleton || t.voidHeld)) {
        c.finalCall('6', c.agreed);
        return;
    }
    // B19: a long suit above the agreed one after our 2NT: six of the long suit.
    if (longSuitOverTwoNotrump(c, t)) {
        c.finalCall('6', c.longStrain);
        return;
    }
    // B20: shortness and 22 points together (19 in our first suit) when partner did not make
    // our first call: six, or 6NT in a minor that is not our long suit without a void.
    if (k >= 2 && c.suitAgreed() && t.aLevel >= '2' && t.pair2 != t.aBidder &&
        (t.combined >= 22 || (t.combined >= 19 && t.aStrain == c.agreed)) &&
        (t.singleton || t.voidHeld)) {
        if (isMinorLetter(c.agreed) && c.longStrain != c.agreed && !t.voidHeld) {
            c.finalCall('6', kNotrumpLetter);
        } else {
            c.finalCall('6', c.agreed);
        }
        return;
    }
    // B21: a void beside a singleton ace, or two voids: six.
    if (c.suitAgreed() && k >= 2 && t.pair2 == t.aBidder && t.combined > 19 && t.voidHeld &&
        (hasSingletonAce() || hasTwoVoids())) {
        c.finalCall('6', c.agreed);
        return;
    }
    // B22: our long trumps after their two-level opening: seven with four kings and the trump
    // queen or partner's spade answer, else six.
    if (longTrumpsOverTheirTwo(c, t)) {
        const bool grand = t.kings == 4 && (c.answer == kSpadeLetter || t.agreedQueen);
        c.finalCall(grand ? '7' : '6', c.agreed);
        return;
    }
    // B23: three aces with clubs agreed and fewer than three kings: six clubs.
    if (c.aces == 3 && c.agreed == kClubLetter && t.kings < 3) {
        c.finalCall('6', c.agreed);
        return;
    }
    // B24: our flat strong two with every key card: seven notrump.
    if (flatStrongTwoGrand(c, t)) {
        c.finalCall('7', kNotrumpLetter);
        return;
    }
    // B25: three aces: 5NT.
    if (c.aces >= 3) {
        c.ask('5', kNotrumpLetter);
        return;
    }
    // B26: three key cards with five trumps and strength to spare: 5NT with the trump queen,
    // else six.
    if (k == 3 && cardOf(c.agreed, 5) != kNoCard && t.hcp > 17 && t.combined > 19 &&
        t.pair2 != t.lastBidder) {
        if (t.agreedQueen) {
            c.ask('5', kNotrumpLetter);
        } else {
            c.finalCall('6', c.agreed);
        }
        return;
    }
    // B27: fewer than two key cards: the closing chain.
    if (k < 2) {
        keyCardMajorClosingChain(c, t);
        return;
    }
    // B28.1: extra trump length in partner's suit with the queen: 5NT with the trump king,
    // else six.
    if (t.lastStrain != c.agreed && t.lastBidder == t.partner && t.agreedQueen &&
        holdsExtraAgreedSuitLength(9)) {
        if (t.agreedKing) {
            c.ask('5', kNotrumpLetter);
        } else {
            c.finalCall('6', c.agreed);
        }
        return;
    }
    // B28.2: the trump king and queen, a six-card suit, a singleton and 22 points together
    // opposite partner's spade answer: six.
    if (c.suitAgreed() && t.combined >= 22 && c.longLength >= 6 && t.agreedKing && t.agreedQueen &&
        c.answer == kSpadeLetter && t.singleton) {
        c.finalCall('6', c.agreed);
        return;
    }
    // B28.3: the closing chain, except with three key cards after partner's noted call: six.
    if (k == 3 && t.letters3 == t.partner) {
        c.finalCall('6', c.agreed);
        return;
    }
    keyCardMajorClosingChain(c, t);
}

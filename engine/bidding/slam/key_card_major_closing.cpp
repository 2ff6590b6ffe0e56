// The closing chain after partner's key-card answer in a major, rules C1 to C32: the slams
// that the auction's pattern and the partnership's strength still reach once the earlier rules
// have not decided, a sign-off in our suit when partner's answer named another, nothing at all
// when no suit is agreed, and a pass at the end.
#include <cstdint>

#include "engine/bidding/framework/sequence_context.h"
#include "engine/bidding/slam/key_card_answers.h"
#include "engine/bidding/slam/key_card_continuations.h"
#include "engine/bidding/slam/key_card_major_terms.h"
#include "engine/bidding/slam/slam_hand_tests.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"

namespace {

// The key-card answer code kept in the conversation, read when a rule needs it: reading
// partner's answer in an earlier rule of the chain records it afresh.
std::int32_t storedAnswer() {
    return sharedGlobal().slamAskState.keyCardAnswer;
}

// Rule C2's strength after partner's notrump: 12-14 opposite, or below 21 of our own opposite
// the stronger ranges.
bool notrumpRangeAllowsSix(std::int32_t hcp) {
    return ourConvention("myT12_14") ||
           (hcp < 21 && (ourConvention("myT15_17") || ourConvention("myT16_18")));
}

// Rule C26's strength opposite partner's notrump: 21 together, 18 to 20 with the stronger
// ranges, 17 with 16-18.
bool notrumpRangeReachesSlam(std::int32_t combined) {
    const bool strongRange = ourConvention("myT15_17") || ourConvention("myT16_18");
    return combined > 20 || (combined >= 18 && strongRange) ||
           (combined == 17 && ourConvention("myT16_18"));
}

// Rule C4's grand slam after our two-over-one: partner's change of suit and our jump to four
// in a new suit, with every key card shown.
bool twoOverOneGrand(const KeyCardSlamContext& c, const MajorAnswerTerms& t) {
    return c.twoOverOne && t.combined > 19 && t.aStrain == c.agreed && t.pair2 == t.lastBidder &&
           t.lastStrain != c.agreed && t.eStrain != c.agreed && t.eLevel == '4';
}

// Rule C7b: our one-level suit raised by a jump, partner's lower change of suit, our first bid
// repeated one level lower as call E.
bool jumpRaiseAfterOurRebid(const KeyCardSlamContext& c, const MajorAnswerTerms& t) {
    const char firstLevel = ourFirstBid(static_cast<std::int32_t>(kCallLevel));
    const char firstStrain = ourFirstBid(static_cast<std::int32_t>(kCallStrain));
    return c.keyCards >= 2 && t.lastStrain != t.aStrain && t.combined > 18 &&
           t.aStrain == c.agreed && ourSideMadeJumpBid() && t.lastStrain < c.agreed &&
           !c.twoOverOne && t.eStrain != t.aStrain && t.eStrain == firstStrain &&
           t.eLevel == firstLevel - 1 && t.pair2 == t.lastBidder &&
           (t.singletonNotHonour || t.combined > 22);
}

// Rule C8: two key cards with the trump king but not the ace, three kings and a king doubleton
// outside trumps.
bool kingsWithKingDoubleton(const KeyCardSlamContext& c, const MajorAnswerTerms& t) {
    if (t.lastStrain == t.aStrain || c.keyCards != 2 || cardOf(c.agreed, 1) == kAce) return false;
    if (!t.agreedKing || t.pair2 == t.lastBidder || t.kings < 3) return false;
    const char doubleton = doubletonSuitChar();
    return doubleton != '0' && doubleton != c.agreed && cardOf(doubleton, 1) == kKing;
}

// Rule C12: our long major, raised by partner's change of suit, with two singletons headed
// below the ace.
bool longMajorTwoLowSingletons(const KeyCardSlamContext& c, const MajorAnswerTerms& t) {
    return c.longLength >= 7 && c.keyCards == 2 && t.lastStrain != t.aStrain &&
           t.lastBidder == t.partner && t.aStrain == c.agreed && c.agreed == c.longStrain &&
           t.aBidder == t.me && isMajorLetter(c.agreed) && t.twoSingletons &&
           cardOf(suitWithLength(1), 1) < kAce && workRank(secondSingletonSuit(), 1) < kAce;
}

// Rule C23a: our two-level suit supported at the three level by partner, the trump king and
// queen, and a singleton that earns its keep.
bool raisedTwoLevelSuitSlam(const KeyCardSlamContext& c, const MajorAnswerTerms& t) {
    return c.keyCards >= 2 && readKeyCardAnswer() + c.keyCards > 3 && t.combined > 18 &&
           t.agreedKing && t.agreedQueen && t.pair2 == t.me && t.singleton &&
           (t.combined > 21 || t.singletonNotHonour) && t.aLevel == '2' &&
           t.aBidder == t.lastBidder && t.dLevel == '3' && t.aStrain != t.lastStrain &&
           t.aStrain == c.agreed;
}

// Rule C25: a flat hand with slam controls after our one-level opening: six notrump.
bool flatControlsSixNotrump(const KeyCardSlamContext& c, const MajorAnswerTerms& t) {
    return c.keyCards == 2 && t.pair2 == t.aBidder && t.agreedLength <= 5 && t.aLevel == '1' &&
           (t.letters3 == t.partner ||
            (ourSideMadeJumpBid() && t.dLevel == '3' && t.dStrain == t.aStrain)) &&
           t.hcp > 16 && !t.voidHeld && !t.singleton && hasSlamControls();
}

// Rule C27: partner's five-heart answer after our jump raise of our one-level suit.
bool fiveHeartAnswerSlam(const KeyCardSlamContext& c, const MajorAnswerTerms& t) {
    return c.keyCards >= 2 && c.answer == kHeartLetter && c.answerLevel == '5' &&
           t.combined >= 19 && t.aStrain == c.agreed && t.lastLevel == '1' &&
           t.lastStrain != t.aStrain && ourSideMadeJumpBid() && !c.twoOverOne &&
           t.eStrain != c.agreed && t.pair2 != t.lastBidder && t.singleton && t.dLevel == '3';
}

// Rule C28: partner's five-spade answer with spades agreed after a one-level change of suit.
bool fiveSpadeAnswerSlam(const KeyCardSlamContext& c, const MajorAnswerTerms& t) {
    return c.answer == kSpadeLetter && c.answerLevel == '5' && c.keyCards == 2 &&
           c.agreed == kSpadeLetter && t.combined > 18 && t.lastStrain != t.aStrain &&
           t.lastLevel == '1' && !c.twoOverOne && t.eStrain != t.aStrain &&
           t.pair2 != t.lastBidder && t.singleton;
}

// Rule C30: our two-over-one opening suit and partner's spade answer, with a singleton other
// than the ace (the jack or lower at 20 or 21 together).
bool twoOverOneSingletonSlam(const KeyCardSlamContext& c, const MajorAnswerTerms& t) {
    if (partnerKeyCardsFromAnswer() + c.keyCards <= 3 || c.answer != kSpadeLetter) return false;
    if (!c.twoOverOne || t.aBidder != t.me || t.pair2 == t.lastBidder || !t.singleton) {
        return false;
    }
    const Rank singletonTop = cardOf(suitWithLength(1), 1);
    return (t.combined >= 22 && singletonTop != kAce) ||
           ((t.combined == 20 || t.combined == 21) && singletonTop <= kJack);
}

// Rule C31: a long major without its king or queen, and a king doubleton in the opponents'
// suit.
bool kingDoubletonInTheirSuit(const KeyCardSlamContext& c, const MajorAnswerTerms& t) {
    return partnerKeyCardsFromAnswer() + c.keyCards > 3 && t.combined > 19 && ourSideBidFlag() &&
           sharedGlobal().auctionCharB == kUnset && c.longLength >= 6 && isMajorLetter(c.agreed) &&
           t.kings >= 2 && !t.agreedKing && !t.agreedQueen && t.pair2 == t.me &&
           kingDoubletonSuit() == t.theirBidStrain;
}

// Rule C32's patterns: P1 after our two-over-one at the sixth call of an uncontested auction,
// P2 after our 2C opening at the fourth.
bool lateUncontestedSlam(const KeyCardSlamContext& c, const MajorAnswerTerms& t) {
    const std::int32_t partnerKeyCards = partnerKeyCardsFromAnswer();
    const bool uncontested = theirLastBid(static_cast<std::int32_t>(kCallLetter)) == kUnset;
    const bool oursAtOneLevel = t.lastBidder == t.me && uncontested && t.lastLevel == '1' &&
                                t.pair2 == t.me && partnerKeyCards + c.keyCards >= 4;
    // P1 Our two-over-one, the sixth call, our second suit, 20 combined and a singleton.
    const bool p1 = c.twoOverOne && oursAtOneLevel && ourStage() == 6 &&
                    t.aStrain != kNotrumpLetter && t.eStrain != t.aStrain && t.combined >= 20 &&
                    t.singleton;
    if (p1) return true;
    // P2 Our 2C opening at the fourth call, 23 combined, three key cards or the shape for it.
    return sharedGlobal().auctionCharE == t.partner && oursAtOneLevel && ourStage() == 4 &&
           t.aIs('2', kClubLetter) && t.eStrain != kClubLetter && t.combined >= 23 &&
           (c.keyCards == 3 || (cardOf(c.agreed, 3) == kJack && c.longStrain == c.agreed &&
                                notFive422() == 0 && kingDoubletonSuit() != '0'));
}

}  // namespace

void keyCardMajorClosingChain(KeyCardSlamContext& c, const MajorAnswerTerms& t) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t k = c.keyCards;

    // C1: three key cards with the trump king after a heart answer: seven with four kings and
    // the queen, 5NT with three kings (two in a major), else six.
    if (k == 3 && c.answer == kHeartLetter && t.agreedKing) {
        if (t.agreedQueen && t.kings == 4) {
            c.finalCall('7', c.agreed);
        } else if (t.agreedQueen && (t.kings == 3 || (t.kings == 2 && isMajorLetter(c.agreed)))) {
            c.ask('5', kNotrumpLetter);
        } else {
            c.finalCall('6', c.agreed);
        }
        return;
    }
    // C2: a minor agreed opposite partner's notrump, within the range: six.
    if (t.lastStrain == kNotrumpLetter && g.auctionFlagB && isMinorLetter(c.agreed) &&
        (t.kings < 3 || (c.answer < kSpadeLetter && !t.agreedQueen)) && t.hcp < 24 &&
        notrumpRangeAllowsSix(t.hcp)) {
        c.finalCall('6', c.agreed);
        return;
    }
    // C3: a six-card side suit with the jack fourth, two aces, partner not the asker: ask with
    // six of the long suit.
    if (c.longStrain != c.agreed && c.longLength == 6 && cardOf(c.longStrain, 4) == kJack &&
        c.aces >= 2 && t.pair2 != t.lastBidder) {
        c.ask('6', c.longStrain);
        return;
    }
    // C4: partner's spade answer: the grand slam after our two-over-one auction, else 5NT.
    if (k != 3 && c.answer == kSpadeLetter) {
        if (twoOverOneGrand(c, t)) {
            c.finalCall('7', c.agreed);
        } else {
            c.ask('5', kNotrumpLetter);
        }
        return;
    }
    // C5: no suit agreed: the caller's own rules decide.
    if (!c.suitAgreed()) return;
    // C6: our jump shift raised by partner's Jacoby 2NT, the trump king and a spade answer.
    if (isMajorLetter(c.agreed) && k >= 2 && t.combined > 15 && ourConvention("myJacoby2NT") &&
        t.dLevel < '4' && t.aIs('2', kNotrumpLetter) && madeJumpShift() && t.agreedKing &&
        c.answer == kSpadeLetter && t.pair2 == t.aBidder) {
        c.finalCall('6', c.agreed);
        return;
    }
    // C7a: 23 together in our first suit, the asker's call last, with a singleton that is no
    // bare honour or 26 together: six.
    if (k >= 2 && t.combined > 22 && t.aStrain == c.agreed && t.pair2 == t.lastBidder &&
        (t.singletonNotHonour || t.combined > 25)) {
        c.finalCall('6', c.agreed);
        return;
    }
    // C7b: our first suit raised by a jump after our rebid: six.
    if (jumpRaiseAfterOurRebid(c, t)) {
        c.finalCall('6', c.agreed);
        return;
    }
    // C8: three kings and a king doubleton beside the trump king: six.
    if (kingsWithKingDoubleton(c, t)) {
        c.finalCall('6', c.agreed);
        return;
    }
    // C9: partner's Jacoby 2NT over our jump shift, with the trump ace: six.
    if (t.lastBidder == t.me && t.lastStrain == c.agreed && readKeyCardAnswer() + k > 3 &&
        ourConvention("myJacoby2NT") && isMajorLetter(c.agreed) && partnerMadeJumpShift() &&
        t.aIs('2', kNotrumpLetter) && t.combined >= 20 && cardOf(c.agreed, 1) == kAce &&
        t.kings >= 2) {
        c.finalCall('6', c.agreed);
        return;
    }
    // C10: our major after a two-over-one and a jump, with three kings and our first suit
    // headed by the king or ace, playing forcing 1NT: six.
    if (c.twoOverOne && t.lastStrain == c.agreed && isMajorLetter(c.agreed) &&
        readKeyCardAnswer() + k == 4 && ourSideMadeJumpBid() && t.combined > 18 && t.kings >= 3 &&
        cardOf(t.aStrain, 1) >= kKing && ourConvention("myForcing1NTF")) {
        c.finalCall('6', c.agreed);
        return;
    }
    // C11: partner's noted call was the last bid and the opponents' strain matches the fourth
    // noted letter: six.
    if (k >= 2 && t.pair2 == t.aBidder && t.combined >= 14 && t.letters3 == t.partner &&
        t.partner == t.lastBidder && t.theirBidStrain == t.letters4) {
        c.finalCall('6', c.agreed);
        return;
    }
    // C12: our long major with two singletons headed below the ace: six.
    if (longMajorTwoLowSingletons(c, t)) {
        c.finalCall('6', c.agreed);
        return;
    }
    // C13: our flat strong two over 2NT with a minor agreed and slam controls: 6NT.
    if (k == 2 && t.pair2 == t.me && isMinorLetter(c.agreed) && t.aIs('2', kNotrumpLetter) &&
        t.points > 23 && !t.voidHeld && !t.singleton && hasSlamControls() && theirSideFlagFBit() &&
        isOurStrongTwoBid()) {
        c.finalCall('6', kNotrumpLetter);
        return;
    }
    // C14: our three-level major raise with a long suit of six (the gate): six with 21 together,
    // good trumps and an ace doubleton. Once the gate holds, the long suit is the agreed suit in
    // the rules up to C18.
    char longStrain = c.longStrain;
    if (storedAnswer() + k > 3 && t.pair2 == t.me && isMajorLetter(c.agreed) &&
        t.aStrain == t.lastStrain && t.aLevel == '3' && c.longLength >= 6) {
        longStrain = c.agreed;
        if (t.combined >= 21 && cardOf(c.agreed, 4) >= kNine && aceDoubletonSuit()) {
            c.finalCall('6', c.agreed);
            return;
        }
    }
    // C15: trumps from the long suit, partner's noted call, and no ace in the fourth noted
    // letter's suit: six.
    if (storedAnswer() + k > 3 && t.pair2 == t.me && longStrain == c.agreed &&
        t.letters3 == t.partner && c.agreed != c.answer && t.combined > 18 &&
        cardOf(t.letters4, 1) < kAce) {
        c.finalCall('6', c.agreed);
        return;
    }
    // C16a: a long suit above the agreed one with at most two trumps: ask with six of it.
    if (c.agreed != c.answer && storedAnswer() + k > 3 && t.pair2 == t.me && c.longLength >= 7 &&
        c.agreed < longStrain && t.longTricks + c.longLength > 9 && t.agreedLength <= 2) {
        c.ask('6', longStrain);
        return;
    }
    // C16b: a minor agreed, a balanced 20 points without a long suit, after partner's bid: ask
    // with 6NT.
    if (c.agreed != c.answer && isMinorLetter(c.agreed) && storedAnswer() + k > 3 && isBalanced() &&
        t.pair2 == t.me && t.lastBidder == t.partner && c.longLength < 5 && t.hcp > 19) {
        c.ask('6', kNotrumpLetter);
        return;
    }
    // C17: a long side suit with the jack fourth and at most one trump: ask with six of it.
    if (longStrain != c.agreed && c.longLength >= 7 && t.longTricks + c.longLength > 11 &&
        storedAnswer() + k > 3 && cardOf(longStrain, 4) == kJack && t.agreedLength <= 1) {
        c.ask('6', longStrain);
        return;
    }
    // C18: long trumps with the ten fourth, a void, and the ace of the opponents' suit: ask
    // with six of our suit.
    if (c.longLength >= 6 && longStrain == c.agreed && t.longTricks + c.longLength > 9 &&
        storedAnswer() + k > 3 && cardOf(longStrain, 4) >= kTen && t.pair2 == t.me && t.voidHeld &&
        theirSeatMark() != kUnset && workRank(theirLastBidStrainIndex(), 1) == kAce) {
        c.ask('6', c.agreed);
        return;
    }
    // C19: partner's answer named another suit: our suit at the cheapest level.
    if (c.agreed != c.answer) {
        c.finalCall('1', c.agreed);
        return;
    }
    // C20: a spade answer after our two-over-one and a jump: six.
    if (k >= 2 && c.answer == kSpadeLetter && c.twoOverOne && ourSideMadeJumpBid() &&
        t.combined > 16) {
        c.finalCall('6', c.agreed);
        return;
    }
    // C21: partner's bid last, 16 points of our own, 20 together and a working singleton.
    if (t.lastBidder == t.partner && k >= 2 && t.hcp >= 16 && t.combined >= 20 &&
        t.singletonNotHonour) {
        c.finalCall('6', c.agreed);
        return;
    }
    // C22: our major raised by Jacoby 2NT, the trump king and queen and three kings.
    if (isMajorLetter(c.agreed) && k >= 2 && t.combined > 19 && ourConvention("myJacoby2NT") &&
        t.dLevel < '4' && t.aIs('2', kNotrumpLetter) && t.agreedKing && t.agreedQueen &&
        c.answer == kSpadeLetter && t.pair2 == t.me && t.kings >= 3) {
        c.finalCall('6', c.agreed);
        return;
    }
    // C23a: our two-level suit raised to three, with the trump king and queen: six.
    if (raisedTwoLevelSuitSlam(c, t)) {
        c.finalCall('6', c.agreed);
        return;
    }
    // C23b: our suit bid last after the opponents bid our first suit: six.
    if (k >= 2 && readKeyCardAnswer() + k > 3 && t.combined > 18 && t.pair2 == t.me &&
        t.singleton && (t.combined > 21 || t.singletonNotHonour) && t.theirBidStrain == t.aStrain &&
        t.lastStrain == c.agreed) {
        c.finalCall('6', c.agreed);
        return;
    }
    // C24: partner's notrump, four key cards between us and a singleton: six.
    if (t.lastStrain == kNotrumpLetter && t.lastBidder != t.me && k >= 2 &&
        readKeyCardAnswer() + k >= 4 && g.auctionFlagB && t.pair2 == t.me && t.singleton) {
        c.finalCall('6', c.agreed);
        return;
    }
    // C25: a flat hand with slam controls: 6NT.
    if (flatControlsSixNotrump(c, t)) {
        c.finalCall('6', kNotrumpLetter);
        return;
    }
    // C26: our major opposite partner's notrump with the strength for slam: six.
    if (t.lastStrain == kNotrumpLetter && t.lastBidder != t.me && isMajorLetter(c.agreed) &&
        k >= 2 && readKeyCardAnswer() + k > 3 && t.pair2 == t.me &&
        notrumpRangeReachesSlam(t.combined)) {
        c.finalCall('6', c.agreed);
        return;
    }
    // C27: partner's five-heart answer after our jump raise: six.
    if (fiveHeartAnswerSlam(c, t)) {
        c.finalCall('6', c.agreed);
        return;
    }
    // C28: partner's five-spade answer with spades agreed: six spades.
    if (fiveSpadeAnswerSlam(c, t)) {
        c.finalCall('6', kSpadeLetter);
        return;
    }
    // C29: partner's Jacoby 2NT over our jump shift, our one-level suit agreed: six.
    if (partnerKeyCardsFromAnswer() + k > 3 && t.combined > 18 && t.lastLevel == '1' &&
        t.lastStrain == c.agreed && t.dLevel == '3' && t.aIs('2', kNotrumpLetter) &&
        madeJumpShift() && ourConvention("myJacoby2NT")) {
        c.finalCall('6', c.agreed);
        return;
    }
    // C30: a spade answer after our two-over-one opening, with a useful singleton: six.
    if (twoOverOneSingletonSlam(c, t)) {
        c.finalCall('6', c.agreed);
        return;
    }
    // C31: a king doubleton in the opponents' suit beside a long major: six.
    if (kingDoubletonInTheirSuit(c, t)) {
        c.finalCall('6', c.agreed);
        return;
    }
    // C32: the late uncontested patterns reach six; otherwise pass.
    if (lateUncontestedSlam(c, t)) {
        c.finalCall('6', c.agreed);
        return;
    }
    c.passHere();
}

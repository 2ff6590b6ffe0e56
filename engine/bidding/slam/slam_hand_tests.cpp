/*
 * Answers questions about the acting seat's cards and its side's auction that slam rules can
 * combine. Nothing is cached here: the tests read the work hand, the shared global and the side's
 * saved calls at the moment of the call, so the right seat must be set up first. Some tests take
 * trumps from the global's trumpSuit and others from the side's highest suit bid, two separate
 * sources. The point tests at the end go through one notrump-range lookup.
 */
#include "engine/bidding/slam/slam_hand_tests.h"

#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/work_hand_cards.h"

// The first singleton in suit order settles the answer: an ace or a ten or lower counts, a bare
// king, queen or jack does not. A bare king of spades beside a bare five of clubs gives false.
bool hasUsefulSingleton() {
    if (!hasSingleton()) return false;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (workLength(suit) != 1) continue;
        const Rank card = workRank(suit, 1);
        return card == kAce || card <= kTen;
    }
    return false;
}

bool hasLongSuitWithHonour() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (workLength(suit) < 5) continue;
        // Cards run from the top down, so a second card of queen or better means two of the three
        // top honours: KQ753 passes, AJ753 does not.
        if (workRank(suit, 2) >= kQueen || workRank(suit, 3) >= kQueen) return true;
    }
    return false;
}

bool holdsExtraAgreedSuitLength(std::int32_t n) {
    const AGlobal& g = sharedGlobal();
    // The length each rule asks for hangs on this base. For n = 9 rules 1, 2 and 4 need four
    // cards, rule 3 three and rule 5 five; for another n each needs one more.
    const std::int32_t base = n == 9 ? 4 : 5;
    const char agreed = ourHighestSuitBid();
    const std::int32_t length = lengthOf(agreed);
    const CallChars last = ourLastBidCopy();
    if (last[kCallLevel] != '1') return false;
    const char acting = g.actingLetter;
    const char asker = g.auctionLetterPair[2];
    const bool lastInAgreed = last[kCallStrain] == agreed;
    const bool callAInAgreed = ourSavedCallA(kCallStrain) == agreed;
    const bool callDInAgreed = ourSavedCallD(kCallStrain) == agreed;
    const bool major = isMajorLetter(agreed);
    // 1. Partner raised our major that opened the side's bidding.
    if (major && lastInAgreed && last[kCallLetter] == partnerLetter() && callAInAgreed &&
        length >= base) {
        return true;
    }
    // 2. We named another suit after the major was bid and supported.
    if (major && !lastInAgreed && last[kCallLetter] == acting && callAInAgreed && callDInAgreed &&
        length >= base) {
        return true;
    }
    // 3. Partner's first suit was named again by the side.
    if (ourSavedCallE(kCallStrain) == ourSavedCallA(kCallStrain) && callAInAgreed &&
        ourSavedCallA(kCallLetter) != acting && length >= base - 1) {
        return true;
    }
    // 4. The asker made the last bid, in the agreed suit.
    if (last[kCallLetter] == asker && lastInAgreed && callDInAgreed && asker != acting &&
        length >= base) {
        return true;
    }
    // 5. Another seat's last bid in another suit, the agreed suit shown twice before.
    return !lastInAgreed && last[kCallLetter] != acting && callAInAgreed && callDInAgreed &&
           length >= base + 1;
}

bool hasSlamControls() {
    const std::int32_t aces = aceCount();
    if (aces >= 3) return true;
    if (aces != 2) return false;
    std::int32_t controlled = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        const Rank top = workRank(suit, 1);
        if (top == kAce || (top == kKing && workRank(suit, 2) == kQueen)) ++controlled;
    }
    // With exactly two aces, those suits give two, so a third suit headed by king-queen is
    // required; king-jack does not count.
    return controlled > 2;
}

bool hasWeakLongUnbidSuit() {
    const AGlobal& g = sharedGlobal();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        // The bid marks have their own suit order, so the loop's suit must be converted before
        // indexing.
        if (g.suitBidInAuction[suitIndexSHDC(suit)] != 0) continue;
        if (workLength(suit) >= 4 && workRank(suit, 1) <= kJack) return true;
    }
    return false;
}

bool hasWeakDoubletonOutsideTrump() {
    const Suit trumps = sharedGlobal().trumpSuit;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit != trumps && workLength(suit) == 2 && workRank(suit, 1) <= kJack) return true;
    }
    return false;
}

// A bare king is no control, since it falls under the ace; Kx is one. False also when every suit
// has been bid.
bool unbidSuitLacksControl() {
    const AGlobal& g = sharedGlobal();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (g.suitBidInAuction[suitIndexSHDC(suit)] != 0) continue;
        const std::int32_t length = workLength(suit);
        if (length == 0) continue;  // a void controls the suit
        const Rank top = workRank(suit, 1);
        if (top == kAce || (top == kKing && length >= 2)) continue;
        return true;
    }
    return false;
}

bool hasLongSuitWithWeakSecondCard() {
    const Suit trumps = sharedGlobal().trumpSuit;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        // The top card is not looked at, so A1053 counts while AJ53 does not.
        if (suit != trumps && workLength(suit) >= 4 && workRank(suit, 2) <= kTen) return true;
    }
    return false;
}

bool hasSideSuitWithoutAceKing() {
    const Suit trumps = sharedGlobal().trumpSuit;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit != trumps && workLength(suit) >= 3 && workRank(suit, 1) <= kQueen) return true;
    }
    return false;
}

bool holdsAgreedSuitJack() {
    const char agreed = ourHighestSuitBid();
    if (!isSuitLetter(agreed)) return false;
    // Only the ace, king and queen outrank the jack, so it can't lie below the fourth card.
    for (std::int32_t slot = 1; slot <= 4; ++slot) {
        if (cardOf(agreed, slot) == kJack) return true;
    }
    return false;
}

// The result is not the distance itself: a listed call two strains above `strain` gives 2, three
// above gives 1, and other pairs give 0. Five hearts over clubs is 2 (diamonds, hearts); over
// notrump it is 1 (clubs, diamonds, hearts).
std::int32_t answerStepsOverStrain(char strain) {
    const char level = ourLastCall(kCallLevel);
    switch (ourLastCall(kCallStrain)) {
        case kDiamondLetter:
            if (strain == kNotrumpLetter) return 2;
            if (strain == kSpadeLetter) return 1;
            return 0;
        case kHeartLetter:
            if (strain == kClubLetter) return level == '5' ? 2 : 0;
            if (strain == kNotrumpLetter) return 1;
            return 0;
        case kSpadeLetter:
            if (strain == kDiamondLetter) return level == '5' ? 2 : 0;
            if (strain == kClubLetter) return level == '5' ? 1 : 0;
            return 0;
        case kNotrumpLetter:
            if (strain == kHeartLetter) return level == '6' ? 2 : 0;
            if (strain == kDiamondLetter) return level == '6' ? 1 : 0;
            return 0;
        default:
            return 0;
    }
}

namespace {

// The suit is headed by the king and the queen.
bool kingQueenHeaded(Suit suit) {
    return workRank(suit, 1) == kKing && workRank(suit, 2) == kQueen;
}

}  // namespace

bool hasTwoKingQueenSuits() {
    const std::int32_t agreed = ourHighestSuitBidIndex();
    for (Suit side = kSpades; side <= kDiamonds; ++side) {
        if (side == agreed || !kingQueenHeaded(side) || workLength(side) > 3) continue;
        for (Suit other = kSpades; other <= kDiamonds; ++other) {
            // This second suit must be exactly a doubleton and, unlike the first, may be the
            // agreed suit. KQ4 with a side KQ passes; two three-card holdings fail.
            if (other != side && kingQueenHeaded(other) && workLength(other) == 2) return true;
        }
    }
    return false;
}

// The conventions played decide which saved call A counts, so 3NT stops counting once Jacoby is
// on.
bool forcingRaiseShown() {
    const char level = ourSavedCallA(kCallLevel);
    const char strain = ourSavedCallA(kCallStrain);
    const bool jacoby = ourConvention("myJacoby2NT");
    const bool limitRaise = ourConvention("myLmtRF");
    if (level == '2' && strain == kNotrumpLetter && jacoby) return true;
    if (level == '3' && strain == kNotrumpLetter && limitRaise && !jacoby) return true;
    if (strain == ourLastBidCopy()[kCallStrain] && !limitRaise && !jacoby && level == '3') {
        return ourSideMadeJumpBid();
    }
    return false;
}

bool voidOrSingletonNotAce() {
    // suitWithLength names one singleton, so with no void a bare ace found first hides a low
    // singleton in a later suit.
    return hasVoid() || (hasSingleton() && cardOf(suitWithLength(1), 1) != kAce);
}

// The result indexes the three-entry tables of the two tests below; -1 means no range is set and
// must be checked before indexing.
std::int32_t ourNotrumpRange() {
    if (ourConvention("myT12_14")) return 0;
    if (ourConvention("myT15_17")) return 1;
    if (ourConvention("myT16_18")) return 2;
    return -1;
}

// The limit itself is not over: with 15-17 played and over[1] = 17, 18 points pass and 17 fail.
bool hcpOverRange(const std::int32_t (&over)[3]) {
    const std::int32_t range = ourNotrumpRange();
    return range >= 0 && sharedGlobal().bidderHcp > over[range];
}

// Not the opposite of hcpOverRange: both are false when no range is set.
bool hcpBelowRange(const std::int32_t (&under)[3]) {
    const std::int32_t range = ourNotrumpRange();
    return range >= 0 && sharedGlobal().bidderHcp < under[range];
}

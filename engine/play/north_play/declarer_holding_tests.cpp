#include "engine/play/north_play/declarer_holding_tests.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

// The tenace positions with the ace in the seat's hand: true when the holding settles the
// answer (left in `answer`); false with `missing` naming the honour still to be placed.
bool aceTenace(Suit suit, bool& answer, Rank& missing) {
    const std::int32_t length = lengthWithDummy();
    const Rank s2 = seatRankIn(suit, 2);
    const Rank s3 = seatRankIn(suit, 3);
    const bool partnerTwo = partnerRankIn(suit, 2) != kNoCard;
    // A-Q, or A-J facing the queen: the king to finesse.
    if ((s2 == kQueen || (s2 == kJack && partnerRankIn(suit, 1) == kQueen && partnerTwo)) &&
        !isRankAccountedFor(kKing)) {
        answer = length < 11;
        return true;
    }
    // A-x-J: the queen to finesse.
    if (s3 == kJack && partnerTwo && !isRankAccountedFor(kQueen)) {
        answer = length < 9;
        return true;
    }
    // A-x-10 with the king and jack out.
    if (s3 == kTen && partnerTwo && !isRankAccountedFor(kKing)) {
        answer = !isRankAccountedFor(kJack);
        return true;
    }
    // A-J facing the king: the queen to finesse.
    if (partnerRankIn(suit, 1) != kKing || !partnerTwo || s2 != kJack) {
        answer = false;
        return true;
    }
    missing = kQueen;
    return false;
}

// The tenace positions without the ace in the seat's hand.
bool otherTenace(Suit suit, bool& answer, Rank& missing) {
    const std::int32_t length = lengthWithDummy();
    const Rank s2 = seatRankIn(suit, 2);
    // x-10 facing the queen with the ace and jack out.
    if (s2 == kTen && partnerRankIn(suit, 2) != kNoCard && partnerRankIn(suit, 1) == kQueen &&
        !isRankAccountedFor(kJack) && !isRankAccountedFor(kAce)) {
        answer = length < 9;
        return true;
    }
    // x-10-x facing the king second with a third card, the queen out.
    if (partnerRankIn(suit, 2) == kKing && partnerRankIn(suit, 3) != kNoCard &&
        seatRankIn(suit, 3) != kNoCard && s2 == kTen && !isRankAccountedFor(kQueen)) {
        answer = length < 9;
        return true;
    }
    // K-10-x facing Q-x-x with the jack out: the ace to place.
    const bool kingTen = partnerRankIn(suit, 1) == kKing && partnerRankIn(suit, 2) == kTen &&
                         partnerRankIn(suit, 3) != kNoCard;
    if (!kingTen || seatRankIn(suit, 1) != kQueen || seatRankIn(suit, 3) == kNoCard ||
        isRankAccountedFor(kJack)) {
        answer = false;
        return true;
    }
    missing = kAce;
    return false;
}

}  // namespace

bool seatHoldsFinesseTenace() {
    const Suit suit = sharedGlobal().curSuit;
    if (!inSuitRange(suit)) return false;
    bool answer = false;
    Rank missing = kNoCard;
    const bool aceFirst = seatRankIn(suit, 1) == kAce && partnerRankIn(suit, 1) != kNoCard;
    const bool settled =
        aceFirst ? aceTenace(suit, answer, missing) : otherTenace(suit, answer, missing);
    if (settled) return answer;
    // The honour to finesse against must still be out, in a suit not too long.
    if (isRankAccountedFor(missing)) return false;
    return lengthWithDummy() < 10;
}

bool partnerFiveCardQueenSuitTest() {
    AGlobal& g = sharedGlobal();
    const Suit saved = g.curSuit;
    const Suit longest = g.countedLongestSuit;
    if (partnerRankIn(longest, 5) == kNoCard || partnerRankIn(longest, 3) != kQueen) return false;
    if (!dummyMasterSingletonSuit()) return false;
    const Suit single = g.curSuit;
    const bool passes = partnerRankIn(g.trumpSuit, 1) != kNoCard && seatLengthIn(single) == 2 &&
                        trumpCountPlan() && single != g.trumpSuit;
    g.curSuit = passes ? single : saved;
    return passes;
}

bool partnerKingJackThirdSuit() {
    AGlobal& g = sharedGlobal();
    const Suit saved = g.curSuit;
    for (Suit suit = kSpades; suit <= kDiamonds && g.planTrickTarget <= 9; ++suit) {
        g.curSuit = suit;
        if (partnerRankIn(suit, 3) == kJack && partnerRankIn(suit, 2) == kKing &&
            seatRankIn(suit, 2) != kNoCard && playedRank(suit, 1) == kNoCard &&
            !isRankAccountedFor(kQueen)) {
            return true;
        }
    }
    g.curSuit = saved;
    return false;
}

bool trumpHonoursAfterOneTopPlayed() {
    const AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    if (!inSuitRange(trumps)) return false;
    if (seatRankIn(trumps, 1) > kQueen || partnerRankIn(trumps, 1) > kQueen) return false;
    if (playedRank(trumps, 1) < kKing || playedRank(trumps, 2) > kQueen) return false;
    if (g.planTrickTarget < 8) return false;
    // Q-J-9 or better in either hand.
    const bool seatQueenJack = seatRankIn(trumps, 1) == kQueen && seatRankIn(trumps, 2) == kJack &&
                               seatRankIn(trumps, 3) >= kNine;
    const bool partnerQueenJack = partnerRankIn(trumps, 1) == kQueen &&
                                  partnerRankIn(trumps, 2) == kJack &&
                                  partnerRankIn(trumps, 3) >= kNine;
    if (seatQueenJack || partnerQueenJack) return true;
    if (partnerRankIn(trumps, 1) < kJack) return false;
    // The seat's jack or queen with a nine or better second in either hand.
    const Rank top = seatRankIn(trumps, 1);
    return (top == kJack || top == kQueen) &&
           (seatRankIn(trumps, 2) >= kNine || partnerRankIn(trumps, 2) >= kNine);
}

bool trumpNineThirdOrSecond() {
    const Suit trumps = sharedGlobal().trumpSuit;
    return seatRankIn(trumps, 3) == kNine ||
           (partnerRankIn(trumps, 2) == kNine && seatRankIn(trumps, 3) == kEight);
}

void chooseBottomOfTopSequence() {
    int slot = 1;
    while (slot < 13 && seatRank(slot + 1) != kNoCard && seatRank(slot + 1) == seatRank(slot) - 1) {
        ++slot;
    }
    sharedGlobal().chosenCardIndex = slot;
}

std::int32_t countTopHonours() {
    std::int32_t count = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        for (int slot = 1; slot <= 3; ++slot) {
            if (seatRankIn(suit, slot) > kJack) ++count;
        }
    }
    return count;
}

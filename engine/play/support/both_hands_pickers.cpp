/*
 * Searches the four suits for one whose cards in the acting seat and partner's hand fit a pattern,
 * and records it in the shared global state. Most searches hand a lambda to pickFirst, which puts
 * each suit under curSuit so that calls without a suit argument, such as seatLength(), read that
 * suit. The answer goes out through chosenSuit, and the bool tells whether a suit was found. A few
 * functions run their own loop and also set a card index, take the last match or leave the cursor
 * on the suit found. Several read curSuit or chosenSuit on entry, so the caller must have set
 * those first.
 */
#include "engine/play/support/both_hands_pickers.h"

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/tentative_plays.h"

namespace {

// None lets the trump suit compete with the others; Trumps passes over it before its cards are
// tested.
enum class Skip { None, Trumps };

// The common loop: the first suit that passes goes to chosenSuit; curSuit is put back.
// With moveCursor false the loop reads the suit by its number and leaves curSuit alone.
template <class Pred>
bool pickFirst(Skip skip, Pred pred, bool moveCursor = true) {
    AGlobal& g = sharedGlobal();
    // 1. The current suit is kept, to be put back on every return.
    CurSuitGuard guard;
    // 2. Each suit in turn, spades to diamonds, under the cursor, past the picker's skips.
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (skip == Skip::Trumps && isTrumpSuit(suit)) continue;
        // A predicate run with moveCursor false must use the readers that take a suit, such as
        // seatLengthIn(suit), because curSuit still names the entry suit.
        if (moveCursor) g.curSuit = suit;
        // 3. The first suit that passes is the answer.
        if (pred(suit)) {
            g.chosenSuit = suit;
            return true;
        }
    }
    // 4. No suit passes: chosenSuit is left as it was.
    return false;
}

int cardsPlayed(Suit suit) {
    return playedSlotCount(suit);
}

bool masterOrTopCards() {
    return holdsMasterCard() || ourSideHoldsTopCards(false);
}

}  // namespace

bool pickSuitHonourBothLong() {
    // The suit to avoid here is the earlier chosenSuit, not curSuit. It is copied first because
    // pickFirst overwrites chosenSuit on success.
    const Suit entry = sharedGlobal().chosenSuit;
    return pickFirst(Skip::Trumps, [&](Suit suit) {
        if (suit == entry || cardsPlayed(suit) >= 2) return false;
        if (seatLength() < 3 || partnerLength() < 3) return false;
        if (seatRank(3) > kTen || partnerRank(3) > kTen) return false;
        // Either hand may hold the king as its second card, or each hand is headed by a king or
        // ace. K 6 3 facing A 7 2 passes by the last test, A K 4 facing 8 5 2 by the seat's king.
        return partnerRank(2) == kKing || seatRank(2) == kKing ||
               (seatRank(1) >= kKing && partnerRank(1) >= kKing);
    });
}

bool pickSuitBothDoubletonLow() {
    return pickFirst(Skip::Trumps, [](Suit) {
        return seatLength() == 2 && partnerLength() == 2 && seatRank(1) <= kJack &&
               partnerRank(1) <= kJack && playedAt(2) <= kQueen && !ourSideHasMasterSequence();
    });
}

bool pickSuitBothThreePlus() {
    AGlobal& g = sharedGlobal();
    // Copied before the loop, since pickFirst moves curSuit and the lambda would otherwise compare
    // each suit with itself.
    const Suit current = g.curSuit;
    const bool found = pickFirst(Skip::Trumps, [&](Suit suit) {
        return suit != current && seatLength() >= 3 && partnerLength() >= 3 &&
               seatRank(2) <= kJack && partnerRank(2) <= kJack && !ourSideHasMasterSequence();
    });
    // The memo changes only on success, so a failed search leaves the earlier note in place.
    if (found) g.playMemoSuitA = g.chosenSuit;
    return found;
}

bool pickSuitSeatSingleton() {
    const AGlobal& g = sharedGlobal();
    return pickFirst(Skip::Trumps, [&](Suit) {
        if (seatLength() != 1) return false;
        // A void partner is accepted only at notrump or when partner has no trumps left. With a
        // trump in partner's hand, a singleton facing a void is refused.
        const bool partnerFits =
            partnerLength() > 0 || !g.trumpContract || partnerLengthIn(g.trumpSuit) == 0;
        return partnerFits && !ourSideHasMasterSequence();
    });
}

bool pickSuitSeatHoldsRest() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    Suit found = 0;
    // The loop has no early exit, so the last matching suit wins, unlike in pickFirst. Trumps are
    // eligible and only the entry suit is passed over.
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit == guard.saved()) continue;
        g.curSuit = suit;
        const int held = seatLength();
        // Held and played cards adding up to 13 mean no other hand has any left: 4 held with 9
        // played qualifies. A void is ruled out, so a fully played suit cannot match.
        if (held > 0 && held + playedCountInSuit(false) == 13) found = suit;
    }
    if (found == 0) return false;
    g.chosenSuit = found;
    // Ranks run downwards from index 1, so the length is also the index of the lowest card. It is
    // read by suit number because curSuit has moved on to the last suit visited.
    g.curCardIndex = seatLengthIn(found);
    return true;
}

bool pickSuitBothHoldMaster() {
    AGlobal& g = sharedGlobal();
    const Suit current = g.curSuit;
    return pickFirst(Skip::Trumps, [&](Suit suit) {
        // Both the entry suit and the suit noted in planMemoB are excluded, so the answer differs
        // from either.
        if (suit == current || suit == g.planMemoB.suit || ourSideHonoursAllWin()) return false;
        return seatLength() >= 2 && partnerLength() >= 2 && holdsMasterCard() &&
               !ourSideHoldsTopCards(false);
    });
}

bool pickSuitSecondCardLow() {
    const Suit current = sharedGlobal().curSuit;
    return pickFirst(Skip::Trumps, [&](Suit suit) {
        return suit != current && seatLength() >= 3 && seatRank(2) <= kJack && masterOrTopCards() &&
               lengthWithDummy() <= 6 && !ourSideDealtTopHonours(suit, false);
    });
}

bool pickSuitLowToPartner(bool allowPlayed) {
    const AGlobal& g = sharedGlobal();
    const Suit current = g.curSuit;
    // The level is a character, so it is compared with '6' and '7'. At those levels each hand's
    // second card may be as high as the jack; otherwise the nine is the ceiling, and J 10 4 fails
    // on its ten.
    const bool slam = g.callLevel == '6' || g.callLevel == '7';
    const Rank limit = slam ? kJack : kNine;
    return pickFirst(Skip::Trumps, [&](Suit suit) {
        // With allowPlayed false, one played card is enough to rule a suit out.
        if (suit == current || (!allowPlayed && cardsPlayed(suit) > 0)) return false;
        return partnerLength() >= 3 && seatRank(2) <= limit && partnerRank(2) <= limit &&
               seatLength() >= 3 && masterOrTopCards() && lengthWithDummy() <= 7;
    });
}

bool pickSuitShortLow() {
    const AGlobal& g = sharedGlobal();
    const Suit current = g.curSuit;
    // Levels six and seven are refused before any suit is read, leaving chosenSuit unchanged.
    if (g.callLevel > '5') return false;
    return pickFirst(Skip::Trumps, [&](Suit suit) {
        return suit != current && partnerLength() >= 3 && partnerRank(2) <= kTen &&
               seatLength() == 2 && seatRank(2) <= kTen && ourSideHoldsTopCards(false) &&
               lengthWithDummy() <= 8 && cardsPlayed(suit) < 8 && playedAt(3) <= kNine &&
               !opponentShowedOutOf(suit);
    });
}

bool pickSuitPartnerDoubletonHonoursWin() {
    return pickFirst(Skip::Trumps, [](Suit suit) {
        return seatLength() >= 3 && partnerLength() == 2 && ourSideHonoursAllWin() &&
               !compareCardWithDummy() && holdsMasterCard() && !findSuitToCashOrEstablish(false) &&
               lengthWithDummy() <= 6 && !ourSideDealtTopHonours(suit, false);
    });
}

bool findKingSecondSevenCardFit() {
    return pickFirst(Skip::Trumps, [](Suit) {
        // A king as second card means the ace is above it, so the seat must hold both top honours.
        return seatLength() >= 4 && seatRank(2) == kKing && partnerLength() == 3 &&
               !compareCardWithDummy() && !findSuitToCashOrEstablish(false) &&
               lengthWithDummy() == 7;
    });
}

bool pickSuitPartnerSingleton() {
    return pickFirst(Skip::Trumps, [](Suit suit) {
        return seatLength() >= 2 && partnerLength() == 1 && !ourSideHonoursAllWin() &&
               holdsMasterCard() && lengthWithDummy() <= 6 && !ourSideDealtTopHonours(suit, false);
    });
}

bool pickSuitQueenOutBothThree() {
    return pickFirst(Skip::Trumps, [](Suit) {
        return seatLength() >= 3 && partnerLength() >= 3 && ourSideHonoursAllWin() &&
               holdsMasterCard() && lengthWithDummy() <= 6 && !isRankAccountedFor(kQueen);
    });
}

bool pickSuitLowThirdSevenCards() {
    return pickFirst(Skip::Trumps, [](Suit suit) {
        return cardsPlayed(suit) == 0 && seatLength() >= 3 && seatRank(3) <= kNine &&
               partnerLength() >= 3 && partnerRank(1) <= kNine && ourSideHonoursAllWin() &&
               holdsMasterCard() && lengthWithDummy() == 7;
    });
}

bool pickSuitLowThirdPartnerHonour() {
    return pickFirst(Skip::Trumps, [](Suit suit) {
        return cardsPlayed(suit) == 0 && seatLength() >= 3 && seatRank(3) <= kNine &&
               partnerLength() >= 3 && partnerRank(1) >= kQueen &&
               workHandRank(suit, 2) >= kQueen && lengthWithDummy() == 7;
    });
}

bool pickSuitShortFacingLength() {
    return pickFirst(Skip::Trumps, [](Suit suit) {
        const int n = seatLength();
        if (n < 1 || n > 2 || ourSideHasMasterSequence()) return false;
        const std::int32_t combined = lengthWithDummy();
        // The combined length must beat the dealt length by at least four yet stay within six. A
        // dealt length of 1 allows 5 or 6, a length of 2 allows only 6, and 3 or more can never
        // pass.
        if (combined > 6 || combined <= currentSuitLengthAtDeal() + 3) return false;
        if (cardsPlayed(suit) >= 9) return false;
        // Partner's two top cards must not touch unless the second is a ten or lower. K J and J 10
        // pass; Q J fails.
        return partnerRank(2) <= kTen || partnerRank(1) != partnerRank(2) + 1;
    });
}

bool pickSuitAceDoubletonPartnerFour() {
    return pickFirst(
        Skip::Trumps,
        [](Suit suit) {
            return cardsPlayed(suit) < 3 && seatLengthIn(suit) == 2 &&
                   seatRankIn(suit, 1) == kAce && seatRankIn(suit, 2) <= kJack &&
                   partnerLengthIn(suit) >= 4 && partnerRankIn(suit, 1) <= kJack;
        },
        false);
}

bool pickSuitAceDoubletonPartnerFive() {
    const AGlobal& g = sharedGlobal();
    return pickFirst(
        Skip::Trumps,
        [&](Suit suit) {
            // Stricter than the four-card picker: the suit must be unplayed, partner needs five
            // cards, and the seat itself needs five trumps.
            return cardsPlayed(suit) == 0 && seatLengthIn(suit) == 2 &&
                   seatRankIn(suit, 1) == kAce && seatRankIn(suit, 2) <= kJack &&
                   seatLengthIn(g.trumpSuit) >= 5 && partnerLengthIn(suit) >= 5 &&
                   partnerRankIn(suit, 1) <= kJack;
        },
        false);
}

// On success curSuit is left on the suit found and chosenSuit is not written, so the caller reads
// the answer from the cursor. Only failure restores the entry suit. Trumps and the entry suit are
// both eligible.
bool suitForLowLead() {
    AGlobal& g = sharedGlobal();
    const Suit entry = g.curSuit;
    for (Suit suit = 1; suit <= 4; ++suit) {
        g.curSuit = suit;
        if (partnerRank(1) > kTen) continue;
        // This matters only once playedAt(1) is a king or ace. The suit then survives if
        // playedAt(2) is a queen or lower and the seat still heads it with a king or ace.
        if (playedAt(1) >= kKing && (playedAt(2) > kQueen || seatRank(1) < kKing)) continue;
        if (seatLength() < 3 || seatRank(3) > kTen || !holdsMasterCard()) continue;
        if (sidePlannedCurrentSuit() || isSuitNoted() || cardsPlayed(suit) >= 8) continue;
        return true;
    }
    g.curSuit = entry;
    return false;
}

bool pickSuitSeatHoldsRestElsewhereLow() {
    AGlobal& g = sharedGlobal();
    Suit first = 0;
    Suit second = 0;
    // Taken before the cursor moves, so the pattern is judged from the entry suit. first and
    // second are used only when it holds.
    const bool pattern = longSuitsPattern(first, second);
    CurSuitGuard guard;
    for (Suit suit = 1; suit <= 4; ++suit) {
        g.curSuit = suit;
        const int held = seatLength();
        if (held == 0 || held + playedCountInSuit(false) != 13) continue;
        // otherSuitsHeadedLow() skips whichever suit curSuit names, so the cursor must already be
        // on the candidate. Here the first match wins and the entry suit may be chosen.
        if (otherSuitsHeadedLow() || (pattern && (suit == first || suit == second))) {
            g.chosenSuit = suit;
            g.curCardIndex = held;
            return true;
        }
    }
    return false;
}

bool pickSuitRuffByPartner() {
    const AGlobal& g = sharedGlobal();
    return pickFirst(Skip::Trumps, [&](Suit) {
        // Partner must be void with a trump left to ruff with, while the seat has the master and
        // at least one more card.
        return holdsMasterCard() && partnerLength() == 0 && partnerLengthIn(g.trumpSuit) > 0 &&
               seatLength() >= 2 && !ourSideHonoursAllWin();
    });
}

bool pickSuitSeatShortPartnerVoid() {
    return pickFirst(Skip::Trumps, [](Suit) {
        const int n = seatLength();
        const Rank top = seatRank(1);
        if (n == 0 || partnerLength() != 0) return false;
        // The shorter the holding, the higher its top card may be: Q 5 passes with two cards, 10 6
        // 4 with three, and a nine-high suit at any length. J 6 4 fails all three tests.
        const bool low = top <= kNine || (top <= kQueen && n <= 2) || (top <= kTen && n <= 3);
        return low && !ourSideHasMasterSequence();
    });
}

bool pickSuitSeatVoidPartnerTopCards() {
    return pickFirst(Skip::Trumps, [](Suit) {
        return seatLength() == 0 && partnerLength() >= 2 && ourSideHoldsTopCards(false) &&
               !ourSideWinnersAfterPlay();
    });
}

bool pickSuitSeatSecondPartnerVoid() {
    return pickFirst(Skip::Trumps, [](Suit) {
        return seatLength() >= 2 && seatRank(1) <= kJack && partnerLength() == 0 &&
               !ourSideHasMasterSequence();
    });
}

bool pickSuitDoubletonFacingFour() {
    return pickFirst(
        Skip::Trumps,
        [](Suit suit) {
            return cardsPlayed(suit) == 0 && seatLengthIn(suit) == 2 &&
                   partnerLengthIn(suit) >= 4 && partnerRankIn(suit, 2) <= kJack;
        },
        false);
}

bool pickSuitPartnerVoidLongLow() {
    return pickFirst(
        Skip::None,
        [](Suit suit) {
            return seatRankIn(suit, 1) <= kTen && workHandLength(suit) >= 5 &&
                   workHandRank(suit, 2) <= kTen && partnerLengthIn(suit) == 0;
        },
        false);
}

bool pickSuitSevenCardHonours() {
    return pickFirst(
        Skip::None,
        [](Suit suit) {
            // The seven cards are the seat's alone, facing partner's doubleton. A 10 6 5 4 3 2
            // facing K 9 fits, provided neither the queen nor the jack is accounted for.
            return cardsPlayed(suit) == 0 && seatRankIn(suit, 1) >= kKing &&
                   partnerRankIn(suit, 1) >= kKing && seatRankIn(suit, 2) >= kNine &&
                   partnerRankIn(suit, 2) >= kNine && partnerLengthIn(suit) == 2 &&
                   !isRankAccountedForIn(suit, kQueen) && !isRankAccountedForIn(suit, kJack) &&
                   seatLengthIn(suit) == 7;
        },
        false);
}

bool pickSuitBothLowThirdAceQueenOut() {
    return pickFirst(Skip::None, [](Suit suit) {
        // K 10 4 facing J 9 3 fits the rank limits, as second cards must be nine or better and
        // third cards eight or lower. The ace and queen must both be unaccounted for.
        return cardsPlayed(suit) == 0 && seatLength() >= 3 && partnerLength() >= 3 &&
               seatRank(2) >= kNine && partnerRank(2) >= kNine && seatRank(3) <= kEight &&
               partnerRank(3) <= kEight && !isRankAccountedFor(kAce) && !isRankAccountedFor(kQueen);
    });
}

bool leadLowInOpponentsSuit() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    const Suit suit = theirLastBidStrainIndex();
    // A last bid that names no suit ends here, before curSuit is moved.
    if (!inSuitRange(suit)) return false;
    g.curSuit = suit;
    const std::int32_t index = chooseLowestCardOfSuit();
    // The index is checked before it is used to read a rank. A lowest card above the nine is
    // refused, and neither chosen field has been written by this function yet.
    if (index < 1 || index > 13 || seatRank(index) > kNine) return false;
    g.chosenSuit = suit;
    g.chosenCardIndex = index;
    return true;
}

bool pickDoubletonMasterOfPair() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    Suit first = 0;
    Suit second = 0;
    if (!longSuitsPattern(first, second)) return false;
    const Suit current = g.curSuit;
    // When the current suit is neither of the pair, first is taken.
    const Suit other = first == current ? second : first;
    g.curSuit = other;
    // Must start false, because the helper writes it only on success.
    bool chosen = false;
    doubletonMasterBesideLength(current, chosen);
    return chosen;
}

// Tests curSuit as a doubleton headed by the master, with second as the longer suit beside it. A 5
// beside K J 3 meets the rank tests. Returns the suit, or 0 with chosen and chosenSuit untouched.
std::int32_t doubletonMasterBesideLength(std::int32_t second, bool& chosen) {
    AGlobal& g = sharedGlobal();
    if (!inSuitRange(g.curSuit) || !inSuitRange(second)) return 0;
    if (!holdsMasterCard() || seatLength() != 2 || seatRank(2) > kJack) return 0;
    if (seatRankIn(second, 2) < kJack || seatRankIn(second, 3) == kNoCard) return 0;
    // In a trump contract with trumps still unaccounted for, dummy needs at least two cards in the
    // longer suit. At notrump its length there does not matter.
    if (holdingLength(dummySeat(), second) < 2 && !trumpsAccountedFor() && g.trumpContract) {
        return 0;
    }
    g.chosenSuit = g.curSuit;
    chosen = true;
    return g.curSuit;
}

// curSuit must name one of the four suits, since the final count of 3 relies on exactly one being
// skipped.
bool otherSuitsHeadedLow() {
    const AGlobal& g = sharedGlobal();
    int count = 0;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit == g.curSuit) continue;
        const Rank top = seatRankIn(suit, 1);
        if (top == kNoCard) {
            // A void counts as low only if curSuit is trumps or the seat has no trumps in a trump
            // contract. With other suits headed by a ten, a seven and a void, a seat still holding
            // trumps gets 2 for a plain curSuit, so the answer is false.
            const bool voidCounts =
                g.curSuit == g.trumpSuit || (g.trumpContract && seatLengthIn(g.trumpSuit) == 0);
            if (voidCounts) ++count;
        } else if (top <= kTen) {
            ++count;
        }
    }
    return count == 3;
}

/*
 * Scans the side suits from kSpades up to kDiamonds for holdings the lead rules can use, reading
 * curSeat's cards beside partner's. Except in the king-queen-jack-ten search, the first suit that
 * passes ends the scan. A finder reports through tree_terms::answer, and its callers then read the
 * suit from chosenSuit. Some finders also write suit memos or the plan fields on success, so
 * calling one is more than a question.
 */
#include "engine/core/honours.h"
#include "engine/play/declarer_modules/fallback_suit_tests.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/seats.h"
#include "engine/play/declarer_modules/module_terms.h"
#include "engine/play/east_west/ace_king_queen.h"
#include "engine/play/leading/tree_terms.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace declarer_modules;

namespace {

// The king, queen and jack are ours or played; the ace is not.
bool onlyTheAceOut(Suit suit) {
    return !isRankAccountedForIn(suit, kAce) && isRankAccountedForIn(suit, kKing) &&
           isRankAccountedForIn(suit, kQueen) && isRankAccountedForIn(suit, kJack);
}

// Cards ten or higher among a seat's first four of the suit.
int tensOrBetterInTopFour(Seat seat, Suit suit) {
    int n = 0;
    for (int slot = 1; slot <= 4; ++slot) {
        if (heldRank(seat, suit, slot) >= kTen) ++n;
    }
    return n;
}

}  // namespace

// Takes only an untouched suit of at most five cards between the hands, and remembers it in
// chosenSuitMemo as well as answering it.
bool findUnplayedSideSuitWithAceKingQueen() {
    AGlobal& g = sharedGlobal();
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (!tree_terms::isSideSuit(s) || lengthWithDummyOf(s) > 5 || !untouched(s) ||
            !ourSideDealtTopHonours(s, false)) {
            continue;
        }
        g.chosenSuitMemo = s;
        return tree_terms::answer(s);
    }
    return false;
}

// Returns a bare yes or no and writes no suit itself, so slamLongSuitTop can ask it after its card
// is already chosen. K Q 4 in the working hand opposite J 9 6 5 passes: three and seven in all,
// with the nine ours.
bool hasSevenCardSuitMissingAce() {
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (!tree_terms::isSideSuit(s) || !untouched(s) || workHandLength(s) != 3 ||
            !onlyTheAceOut(s))
            continue;
        if ((isRankAccountedForIn(s, kNine) || isRankAccountedForIn(s, kTen)) &&
            lengthWithDummyOf(s) == 7)
            return true;
    }
    return false;
}

// Ranks run from the top, so a queen in partner's third slot means ace, king, queen. With five
// cards in all and at least two here, the split must be three-two, such as A K Q opposite 7 4.
bool findFiveCardSuitPartnerAceKingQueen() {
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (!tree_terms::isSideSuit(s) || lengthWithDummyOf(s) != 5 || !untouched(s)) continue;
        if (partnerRankIn(s, 3) == kQueen && seatLengthIn(s) >= 2 && seatRankIn(s, 1) <= kNine) {
            return tree_terms::answer(s);
        }
    }
    return false;
}

// With the ace and king out, partner's four cards of eight or better and the seat's one must be
// exactly the queen down to the eight, for example Q J 10 8 opposite 9 5 2.
bool findSuitMissingAceKingWithLength() {
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (!tree_terms::isSideSuit(s) || seatRankIn(s, 1) < kEight ||
            partnerRankIn(s, 4) < kEight || seatLengthIn(s) < 3 || !untouched(s)) {
            continue;
        }
        if (!isRankAccountedForIn(s, kAce) && !isRankAccountedForIn(s, kKing))
            return tree_terms::answer(s);
    }
    return false;
}

bool findSevenCardSuitPartnerKingSecond() {
    AGlobal& g = sharedGlobal();
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (!tree_terms::isSideSuit(s) || !untouched(s) || partnerRankIn(s, 1) != kKing) continue;
        const Rank second = partnerRankIn(s, 2);
        if (second == kNoCard || second > kTen || partnerRankIn(s, 3) < kSeven) continue;
        if (seatRankIn(s, 2) < kSeven || lengthWithDummyOf(s) != 7) continue;
        // A match replaces the current plan with this suit for curSeat; a failed search leaves the
        // plan as it was.
        g.playMemoI = s;
        g.planSeat = g.curSeat;
        g.planSuit = s;
        g.planFlag = 1;
        return tree_terms::answer(s);
    }
    return false;
}

// The seat's lone ace, king or queen and partner's two such cards make up all three, as with Q
// opposite A K 7 5 3.
bool findSingletonHonourOppositeLongSuit() {
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (!tree_terms::isSideSuit(s) || seatLengthIn(s) != 1 || seatRankIn(s, 1) < kQueen)
            continue;
        if (partnerRankIn(s, 2) >= kQueen && partnerLengthIn(s) >= 5) return tree_terms::answer(s);
    }
    return false;
}

bool findSingletonAceOppositeLongSuit() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (partnerLengthIn(s) == 0) continue;
        // The helpers below take no suit argument and work on curSuit, so it must be set before
        // they are called.
        g.curSuit = s;
        Flag holds = 0;
        if (!nextCardIsSafe() || !sidePlannedCurrentSuit() ||
            !ourSideHoldsAceKingQueen(false, holds)) {
            continue;
        }
        // Eight cards together with a singleton here means partner has at least seven.
        if (seatLengthIn(s) == 1 && seatRankIn(s, 1) == kAce && lengthWithDummy() >= 8) {
            return tree_terms::answer(s);
        }
    }
    return false;
}

bool findShortHonoursUnblockSuit() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    g.chosenSuit = 0;
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (partnerLengthIn(s) == 0 || !tree_terms::isSideSuit(s)) continue;
        g.curSuit = s;
        if (!nextCardIsSafe() || !sidePlannedCurrentSuit() || !ourSideDealtTopHonours(s, false)) {
            continue;
        }
        // A lone king or a doubleton Q J blocks; K 5 does not, since its second card is below the
        // jack.
        const bool blocking =
            seatRankIn(s, 1) >= kJack &&
            (seatLengthIn(s) == 1 || (seatRankIn(s, 2) >= kJack && seatLengthIn(s) == 2));
        if (!blocking) continue;
        // Only the first blocking suit is considered. Both exits below can return false with
        // chosenSuit already changed, so callers must go by the result.
        g.chosenSuit = s;
        // Another suit to cash or establish comes first.
        if (findSuitToCashOrEstablish(true)) return false;
        return ourSideHoldsTopTrumps();
    }
    return false;
}

bool findSixCardSuitMissingAce() {
    AGlobal& g = sharedGlobal();
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (!tree_terms::isSideSuit(s) || seatLengthIn(s) == 0 || workHandLength(s) != 3 ||
            playedRank(s, 2) != kNoCard || !onlyTheAceOut(s) || lengthWithDummyOf(s) != 6) {
            continue;
        }
        // The memo and suitChoiceFlags[1] are set as a pair, just as grandSlamPartnersVoid clears
        // them together.
        g.chosenSuitMemo = s;
        g.suitChoiceFlags[1] = 1;
        g.playRuleFlagB = 0;
        return tree_terms::answer(s);
    }
    return false;
}

bool pickTrumpAheadOfPartnerAceKing() {
    AGlobal& g = sharedGlobal();
    // 1. Partner's singleton side suit.
    if (!partnerHasSingletonSideSuit()) return false;
    // Copied now because the next picker overwrites chosenSuit.
    const Suit p = g.chosenSuit;
    // 2. A side suit the seat is void in.
    if (!pickSideSuitSeatIsVoidIn()) return false;
    // A void suit of five cards passes against a singleton suit of eight (7 < 8) but fails against
    // one of seven.
    const Suit v = g.chosenSuit;
    // 3-4. Partner's king second there, the suit shorter between the hands than partner's
    //      singleton suit by more than two.
    if (partnerRankIn(v, 2) != kKing || sideLengthInSuit(v) + 2 >= sideLengthInSuit(p))
        return false;
    // 5. The void suit remembered, a trump led first.
    g.chosenSuitMemo = v;
    g.suitChoiceFlags[1] = 1;
    g.chosenSuit = g.trumpSuit;
    return true;
}

bool findSideSuitWithKingQueenJackTen() {
    const AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    if (!inSeatRange(seat)) return false;
    // Later matches overwrite earlier ones, so the last fitting suit wins.
    Suit found = kNoSuit;
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        // An ace in either hand or already played rules the suit out, which leaves it with the
        // opponents.
        if (!tree_terms::isSideSuit(s) || seatRankIn(s, 1) == kAce || partnerRankIn(s, 1) == kAce ||
            playedRank(s, 1) == kAce) {
            continue;
        }
        const int length = sideLengthInSuit(s);
        if (length < 5 || length > 6) continue;
        const int honours =
            tensOrBetterInTopFour(seat, s) + tensOrBetterInTopFour(partnerOf(seat), s);
        // Without the ace, four cards of ten or better can only be K Q J 10, however split: K J 4
        // opposite Q 10 2 counts two and two.
        if (honours == 4) found = s;
    }
    return found != kNoSuit && tree_terms::answer(found);
}

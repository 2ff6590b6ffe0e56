/*
 * Answers questions about suit holdings for the seat to play, mostly with a yes or no taken from
 * the shared global play state. The suit searches run from spades to diamonds; where the helpers
 * they call read curSuit, the search moves that cursor to each suit and a CurSuitGuard puts it
 * back on return. A search that names a suit leaves it in a global field such as chosenSuit, so
 * the caller has to read it before another search writes there. chooseRuffingTrump differs: it
 * settles a card and leaves the cursor on it.
 */
#include "engine/play/east_west/fourth_hand_questions.h"

#include "engine/core/conventions.h"
#include "engine/core/deal.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/side_signal_marks.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/east_west/partner_trick_questions.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/defence_lead_suits.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/following.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

constexpr Rank kSix = 5;

Rank dummyRankOf(Suit suit, int slot) {
    return heldRank(dummySeat(), suit, slot);
}

bool isTrumps(Suit suit) {
    const AGlobal& g = sharedGlobal();
    return g.trumpContract && suit == g.trumpSuit;
}

}  // namespace

std::int32_t findSuitDummyQueenOverSmall() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (isTrumps(suit)) continue;
        if (dummyRankOf(suit, 1) != kQueen || dummyRankOf(suit, 3) == kNoCard) continue;
        const Rank top = seatRankIn(suit, 1);
        if (top != kNoCard && top <= kJack) return suit;
    }
    return 0;
}

// The top card picks the case, then the second card decides how much length is needed: broadly,
// the lower the pair, the more small cards must stand behind it. Cards fill the slots from the
// top, so a filled fourth slot proves four cards.
bool workHandHonourCombination(std::int32_t suit) {
    if (!inSuitRange(suit)) return false;
    const Rank d1 = workHandRank(suit, 1);
    const Rank d2 = workHandRank(suit, 2);
    const bool three = workHandRank(suit, 3) != kNoCard;
    const bool four = workHandRank(suit, 4) != kNoCard;
    const bool five = workHandRank(suit, 5) != kNoCard;
    switch (d1) {
        case kAce:
            return d2 == kKing || (d2 == kQueen && three) || ((d2 == kJack || d2 == kTen) && four);
        case kKing:
            // K-J-10-4 passes on its ten and K-J-7-4-2 on its fifth card, but K-J-7-4 has neither
            // and fails.
            return (d2 == kQueen && three) ||
                   (d2 == kJack && four && (workHandRank(suit, 3) == kTen || five)) ||
                   (d2 == kTen && four);
        case kQueen:
            return (d2 == kJack || d2 == kTen) && four;
        case kJack:
            return d2 == kTen && five;
        default:
            return false;
    }
}

bool pickDoubletonOppositeAceSuit() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == keep.saved()) continue;
        g.curSuit = suit;
        if (seatRank(2) == kNoCard || seatRank(3) != kNoCard || playedAt(1) != kNoCard) continue;
        if (partnerRank(1) != kAce || lengthWithDummy() != 6) continue;
        // Partner's ace is already certain here, so this test in effect turns away suits where the
        // side was also dealt the king.
        if (ourSideDealtTopHonours(suit, true)) continue;
        g.playMemoL = suit;
        return true;
    }
    return false;
}

bool hasShortSuitWithoutHighHonours() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == keep.saved()) continue;
        g.curSuit = suit;
        if (lengthWithDummy() <= 5 && workHandRank(suit, 1) <= kJack && partnerRank(1) <= kJack) {
            return true;
        }
    }
    return false;
}

bool pickAceKingSuitWithoutQueen() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == keep.saved() || isTrumps(suit)) continue;
        g.curSuit = suit;
        const std::int32_t len = lengthWithDummy();
        if (seatRank(3) == kNoCard || partnerRank(2) == kNoCard || len <= 4 || len > 6) continue;
        // The flag chooses how many honours are asked for: false wants ace, king and queen, true
        // just ace and king. Failing the first while passing the second leaves the suits where
        // only the queen is missing.
        if (ourSideDealtTopHonours(suit, false) || !ourSideDealtTopHonours(suit, true)) continue;
        if (countPartnershipNinesOrBetter(suit) >= 5) continue;
        g.chosenSuit = suit;
        return true;
    }
    g.playRuleFlagA = 0;
    return false;
}

bool pickPlannedLongSuit() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        if (lengthWithDummy() <= 9 || !sidePlannedCurrentSuit()) continue;
        // Ten cards split five-five fail here, while six-four pass as long as the long hand still
        // has all six. Trumps are not skipped in this search.
        if (seatRank(6) == kNoCard && partnerRank(6) == kNoCard) continue;
        g.chosenSuit = suit;
        g.chosenSuitMemo = suit;
        return true;
    }
    return false;
}

bool twoSuitsWithBareAce() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    int found = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        if (lengthWithDummy() <= 5 && seatRank(1) == kAce && seatRank(2) <= kJack &&
            partnerRank(1) <= kJack) {
            ++found;
        }
    }
    // A third match makes the answer false again, so the loop has to look at all four suits
    // instead of stopping at the second.
    return found == 2;
}

bool aceWithMiddleCardsAfterHonour() {
    const AGlobal& g = sharedGlobal();
    if (seatRank(1) != kAce || lengthWithDummy() <= 4 || g.currentTrick[3].rank < kJack) {
        return false;
    }
    // An eight in the fourth slot means the two cards between it and the ace are both nine or
    // higher. The trick is indexed from 1 in playing order, so for the fourth hand slot 2 is
    // partner's card.
    return seatRank(4) == kEight || (seatRank(3) >= kEight && g.currentTrick[2].rank >= kEight);
}

bool planSuitWithSingletonHonour() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (isTrumps(suit)) continue;
        g.curSuit = suit;
        if (playedAt(1) != kNoCard || workHandRank(suit, 1) < kQueen ||
            workHandRank(suit, 2) != kNoCard) {
            continue;
        }
        if (partnerRank(2) < kQueen || lengthWithDummy() > 6) continue;
        if (!findSuitWithMaster(true, false)) continue;
        g.planSeat = g.curSeat;
        g.planSuit = suit;
        return true;
    }
    return false;
}

bool markLongSuitForSignal() {
    const AGlobal& g = sharedGlobal();
    if (g.trickWinningCard.rank < kTen || partnerRank(2) < kTen) return false;
    const Suit x = g.countedLongestSuit;
    if (!inSuitRange(x)) return false;
    // Since slots run downwards, a queen in the third with no fourth card means the dealt holding
    // was exactly A-K-Q; partner's jack then gives the side the top four.
    if (workHandRank(x, 4) != kNoCard || workHandRank(x, 3) != kQueen) return false;
    if (partnerRankIn(x, 1) != kJack || findSuitToCashOrEstablish(false)) return false;
    markSuitSignalledBySide();
    return true;
}

bool noteSecondSuitBesideSolidSuit() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    const Suit x = handPlayEvaluation(true);
    if (!inSuitRange(x)) return false;
    g.curSuit = x;
    const bool longX = seatRank(4) != kNoCard || partnerRank(4) != kNoCard;
    if (!longX || !ourSideDealtTopHonours(x, false) || !isRankAccountedFor(kJack) ||
        !isRankAccountedFor(kTen)) {
        return false;
    }
    bool noted = false;
    for (Suit y = kSpades; y <= kDiamonds; ++y) {
        if (y == x) continue;
        g.curSuit = y;
        if (seatRank(4) == kNoCard && partnerRank(4) == kNoCard) continue;
        const bool sixStrong = lengthWithDummy() == 6 && countPartnershipNinesOrBetter(y) > 4;
        const bool solidPlanned =
            ourSideDealtTopHonours(y, false) && (sidePlannedCurrentSuit() || isSuitNoted());
        if (sixStrong || solidPlanned) {
            // The loop carries on after a hit, so with both hearts and diamonds suitable the memo
            // ends on diamonds.
            g.chosenSuitMemo = y;
            g.suitChoiceFlags[1] = 1;
            noted = true;
        }
    }
    return noted;
}

bool pickPlannedSuitWithJackThird() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (isTrumps(suit)) continue;
        g.curSuit = suit;
        if (!sidePlannedCurrentSuit() || isRankAccountedFor(kQueen) || !isRankAccountedFor(kNine)) {
            continue;
        }
        // With the queen still out, a jack as the seat's third card can only have the ace and king
        // above it, so the seat holds A-K-J.
        if (!partnerLacksCardAtCount() || partnerRank(1) < kNine || seatRank(3) != kJack) continue;
        g.chosenSuit = suit;
        return true;
    }
    return false;
}

void chooseRuffingTrump(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    const std::int32_t keptTarget = g.defenceTarget;
    // The lead rules are run with the suit led standing in as the defence's target; keptTarget
    // holds the caller's value and is put back at the end.
    g.defenceTarget = g.ledCardSuit;
    int kept = 0;
    // kept counts the filled note slots from 1 upwards, stops at the first gap or at three, and
    // stays 0 when the seat or trump suit is out of range.
    if (inSeatRange(g.curSeat) && inSuitRange(trumps)) {
        while (kept < 3 && g.playNoteTable[g.curSeat][trumps][kept + 1].rank != kNoCard) ++kept;
    }
    Flag outFlag = 0;
    const bool found = chooseLeadSuitByRules(true, decided, outFlag);
    g.curSuit = trumps;
    const int lowest = trumpHeldCount();
    // Read after the search, this is the fallback for the branches that choose no card, those with
    // three kept trumps.
    int index = g.curCardIndex;
    const auto recordSignalSuit = [&g] {
        g.signalSuit = g.chosenSuit;
        recordSeatSuit();
    };
    if (!found) {
        // No lead to keep a trump for: top, except the low one with a single trump kept.
        if (kept == 1) {
            index = lowest;
        } else if (kept != 3) {
            index = 1;
        }
    } else if (!outFlag) {
        if (kept < 2) index = lowest;
        if (kept == 2) {
            recordSignalSuit();
            index = lowest;
        }
    } else if (seatRankIn(trumps, 1) < g.trickWinningCard.rank &&
               isEquivalentCard(g.trickWinningCard.rank, seatRankIn(trumps, 1))) {
        index = lowest;
    } else if (kept <= 1) {
        index = 1;
    } else if (kept == 2) {
        recordSignalSuit();
        index = 1;
    }
    // With three kept trumps the index stays, as long as it names a trump the seat holds.
    if (seatRankIn(trumps, index) == kNoCard) index = lowest > 0 ? lowest : 1;
    g.defenceTarget = keptTarget;
    g.curSuit = trumps;
    g.curCardIndex = index;
    updateTrickWinner();
}

bool pickDoubletonWithPartnerHonour() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == keep.saved()) continue;
        g.curSuit = suit;
        if (!ourSideDealtTopHonours(suit, false) || seatRank(3) != kNoCard) continue;
        if (seatRank(1) != kAce || seatRank(2) < kQueen || playedAt(1) != kNoCard) continue;
        // The side was dealt ace, king and queen and the seat has two of them, so partner's queen
        // or better is the remaining one: A-Q opposite the king, or A-K opposite the queen.
        if (partnerRank(1) < kQueen || !nextCardIsSafe()) continue;
        return true;
    }
    return false;
}

bool partnerDiscouragesKingThird() {
    const AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    if (!inSuitRange(suit) || g.trickWinningCard.rank < kTen) return false;
    if (seatRank(1) != kKing || seatRank(3) == kNoCard || seatRank(4) != kNoCard) return false;
    if (dummyRankOf(suit, 1) == kAce || dummyRankOf(suit, 2) != kTen) return false;
    if (dummyOriginalLength() != 4) return false;
    if (seatLetter(g.trickWinningCard.seat) != lhoSeatLetter()) return false;
    if (playedAt(1) == kAce || opponentShowedOutOfCurrentSuit() || seatFlagAtCurrentSuit()) {
        return false;
    }
    const Seat partner = partnerOf(g.curSeat);
    const Rank r = g.signalCardTable[partner][suit][1].rank;
    // Under myRevSignF a seven to jack discourages, otherwise a six or lower does. An eight
    // therefore counts only with the convention on, and a four only with it off.
    if (ourConvention("myRevSignF")) return r >= kSeven && r <= kJack;
    return r <= kSix;
}

bool topCardLeavesSecondMaster() {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    if (!inSuitRange(suit)) return false;
    const TheDeckRec top = g.handCards[g.curSeat][suit][1];
    if (top.rank == kNoCard) return false;
    const Rank k = seatRank(2);
    // Put the top card among the played cards for the walk, and take it out again after.
    g.suitCardsOut[suit][13] = top;
    sortPlayedCardsOfSuit();
    Rank e = playedRank(suit, 1);
    Rank d = e;
    // The walk goes down the played cards while each is one below the last, leaving e at the low
    // end of the run. Ace and king gone gives 12, so a queen second (11) fits right below it and a
    // jack (10) does not.
    for (int step = 1; step <= k - 1; ++step) {
        const Rank f = playedRank(suit, step + 1);
        if (d != f + 1) break;
        e = d - 1;
        d = f;
    }
    // The seat still holds this card, so it has to leave the played list before any return, and
    // before the count below, which would otherwise include it twice.
    removeCardFromPlayed(top.rank, suit);
    if (e != top.rank) return e == k + 1;
    if (heldCountOfCurrentSuit() + playedCountInSuit(false) >= 12) return true;
    return e == k + 1;
}

bool partnerAceInSeatVoidSuit() {
    AGlobal& g = sharedGlobal();
    if (partnerRank(1) < kTen || partnerRank(2) == kNoCard || partnerRank(3) != kNoCard) return false;
    if (seatRank(3) == kNoCard || seatRank(4) != kNoCard || seatRank(2) < kTen) return false;
    if (g.callLevel > '5' || g.trickWinningCard.rank < kQueen) return false;
    if (g.trickWinningCard.seat == partnerOf(g.curSeat)) return false;
    // The picker leaves its find in chosenSuit, which the last line reads; that field stays
    // changed even when the final answer is false.
    if (!pickSideSuitSeatIsVoidIn()) return false;
    return partnerRankIn(g.chosenSuit, 1) == kAce;
}

bool partnerLastSideSuitCheck() {
    AGlobal& g = sharedGlobal();
    const Suit entry = g.curSuit;
    if (!holdsOneSideSuitWithTrumps(true)) return false;
    // There is no CurSuitGuard because a true answer has to leave curSuit on partner's suit.
    g.curSuit = g.chosenSuit;
    if (!followSuitChoice(true)) return true;
    g.curSuit = entry;
    return false;
}

bool seatFlagAtCurrentSuit() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat) || !inSuitRange(g.curSuit)) return false;
    return g.trickShownOut[seatIndexNSEW(partnerOf(g.curSeat))][g.curSuit] != 0;
}

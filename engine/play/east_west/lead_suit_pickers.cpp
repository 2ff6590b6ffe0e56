/*
 * Looks for suits in which the seat and partner hold a given pattern, and turns some of the finds
 * into a card to play. Many pickers are just a test handed to pickFirst, which tries the suits
 * from spades to diamonds with curSuit on the one under test, stores the first hit in chosenSuit
 * and restores the cursor. Some then add chosenCardIndex. leadTopOfSolidSuit and
 * findLowSingletonToLead instead answer through curSuit and curCardIndex, which stay moved after
 * true.
 */
#include "engine/play/east_west/lead_suit_pickers.h"

#include "engine/core/card_ranks.h"
#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/master_counts.h"
#include "engine/play/card_choice/void_card_choice.h"
#include "engine/play/east_west/trump_and_auction_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/following.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"

namespace {

// The trump suit of a trump contract.
bool isTrumps(Suit suit) {
    const AGlobal& g = sharedGlobal();
    return g.trumpContract && suit == g.trumpSuit;
}

// The lower bound also shuts out an empty slot, so a small top card proves that the hand holds the
// suit.
bool isSmall(Rank rank) {
    return rank >= kTwo && rank <= kNine;
}

// The first suit (skipping trumps when asked) for which the test holds with curSuit set to
// it: chosenSuit := it. curSuit put back.
template <typename Test>
bool pickFirst(bool skipTrumps, Test test) {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard keep;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (skipTrumps && isTrumps(suit)) continue;
        g.curSuit = suit;
        if (test(suit)) {
            g.chosenSuit = suit;
            return true;
        }
    }
    return false;
}

}  // namespace

bool pickSuitBothQueenHighMissingAce() {
    return pickFirst(false, [](Suit) {
        // With the ace out, a top card of queen or better in both hands means the king and queen
        // are divided; the jack is out too, so the second cards must be the ten and nine, as in
        // K-10-4 opposite Q-9-3.
        return !isRankAccountedFor(kAce) && !isRankAccountedFor(kJack) && seatRank(1) >= kQueen &&
               seatRank(3) != kNoCard && partnerRank(3) != kNoCard && seatRank(2) >= kNine &&
               partnerRank(2) >= kNine && partnerRank(1) >= kQueen && lengthWithDummy() < 7;
    });
}

bool pickSuitWithSplitTopHonours() {
    return pickFirst(true, [](Suit suit) {
        const bool kingUnder = seatRank(2) == kKing && seatRank(4) <= kEight &&
                               partnerRank(1) <= kEight;
        const bool split = seatRank(1) >= kKing && partnerRank(1) >= kKing &&
                           seatRank(3) <= kEight && partnerRank(2) <= kEight;
        return (kingUnder || split) && seatRank(4) != kNoCard && partnerRank(3) != kNoCard &&
               !ourSideDealtTopHonours(suit, false);
    });
}

bool pickTenCardSuitMissingQueen() {
    return pickFirst(false, [](Suit suit) {
        const AGlobal& g = sharedGlobal();
        if (lengthWithDummy() != 10 || isRankAccountedFor(kQueen)) return false;
        const TheDeckRec& played = g.suitCardsOut[suit][1];
        // Once the seat's eight or better is the suit's single played card, its holding is one
        // shorter, so the third slot is tested in place of the fourth.
        const bool seatPlayedEight = seatRank(3) >= kEight && playedCountOf(suit) == 1 &&
                                     played.rank >= kEight && played.seat == g.curSeat;
        return (seatRank(4) >= kEight || seatPlayedEight) && partnerRank(1) >= kKing &&
               workHandLength(suit) <= 4 && partnerRank(2) >= kEight;
    });
}

bool pickNineCardSuitWithTenNine() {
    return pickFirst(false, [](Suit) {
        return lengthWithDummy() >= 9 && !isRankAccountedFor(kAce) && !isRankAccountedFor(kJack) &&
               isRankAccountedFor(kKing) && isRankAccountedFor(kQueen) && seatRank(2) == kTen &&
               partnerRank(2) >= kEight && seatRank(3) == kNine;
    });
}

bool pickSuitAndLowestCard() {
    AGlobal& g = sharedGlobal();
    const bool found = pickFirst(true, [](Suit) {
        const Rank s1 = seatRank(1);
        const bool singleton = s1 != kNoCard && seatRank(2) == kNoCard;
        const bool partnerRuffs = s1 >= kTen && seatRank(2) != kNoCard && partnerLength() == 0 &&
                                  !trumpsAccountedFor() && !lhoMarkInWinnerSuit();
        if (!isSmall(s1) && !(singleton && s1 >= kTen) && !partnerRuffs) return false;
        return (partnerRank(1) <= kNine || singleton) && !ourSideHasMasterSequence() &&
               !followSuitChoice(true);
    });
    if (!found) return false;
    const CurSuitGuard keep;
    // pickFirst has put the old cursor back, so it is moved again for the count, which is also the
    // slot of the lowest card: Q-8-3 gives slot 3, the three.
    g.curSuit = g.chosenSuit;
    g.chosenCardIndex = heldCountOfCurrentSuit();
    return true;
}

bool pickLowSuitBothHands() {
    return pickFirst(true, [](Suit) {
        if (!isSmall(seatRank(1))) return false;
        const int highTrumps = playedHighTrumpCount();
        // Partner's ten or better tightens the limit by one high trump. With four gone, 9-4
        // opposite 8-7 still passes, but opposite Q-7 it does not.
        return (isSmall(partnerRank(1)) && highTrumps < 5) ||
               (partnerRank(1) >= kTen && isSmall(partnerRank(2)) && seatRank(2) != kNoCard &&
                highTrumps < 4);
    });
}

bool pickShortSuitEarlyInPlay() {
    return pickFirst(false, [](Suit suit) {
        const int tricks = completedTrickCount();
        if (workHandLength(suit) + partnerSuitCount(false) <= 5 || seatLength() == 0) return false;
        const bool early = (tricks == 0 && seatRank(1) <= kJack) ||
                           (tricks == 1 && seatRank(2) <= kJack);
        return early && partnerRank(2) <= kNine && seatLength() <= 2;
    });
}

bool seatHasSingletonToPlay() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard keep;
    bool found = false;
    for (Suit suit = kSpades; suit <= kDiamonds && !found; ++suit) {
        g.curSuit = suit;
        if (suitControlledBySide() || seatLength() != 1 || seatRank(1) == kAce || isTrumps(suit)) {
            continue;
        }
        answerSuitUnlessLed(suit, found);
    }
    return found;
}

bool pickSingletonAceOppositeJack() {
    const int fit = lengthWithDummy();
    return pickFirst(true, [fit](Suit) {
        // The seat has the ace, so partner's jack in third place must lie under the king and
        // queen: a bare ace opposite K-Q-J.
        return seatRank(1) == kAce && seatRank(2) == kNoCard && partnerRank(3) == kJack && fit < 5;
    });
}

bool pickShortLowSuitBothHands() {
    AGlobal& g = sharedGlobal();
    if (!pickFirst(true, [](Suit) {
            const int seat = seatLength(), partner = partnerLength();
            return seat >= 1 && seat <= 2 && partner >= 1 && partner <= 2 &&
                   seatRank(1) <= kTen && partnerRank(1) <= kTen;
        })) {
        return false;
    }
    g.chosenCardIndex = seatLengthIn(g.chosenSuit) == 2 ? 2 : 1;
    return true;
}

bool pickSuitForPartnerRuffEntry() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard keep;
    const bool declarer = isCurrentSeatDeclarer();
    if (!chooseCardWhenVoidOrSignal()) return false;
    // Partner ruffs the chosen suit: void, two trumps, the seat long and strong in it.
    const Suit ruffSuit = g.chosenSuit;
    g.curSuit = ruffSuit;
    if (partnerLength() != 0 || partnerLengthIn(g.trumpSuit) < 2 || seatRank(3) < kJack ||
        seatRank(4) == kNoCard || !(trumpsAccountedFor() || g.planTrickTarget >= 9)) {
        return false;
    }
    // The entry back to the seat: a planned side suit it controls.
    bool found = false;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (isTrumps(suit) || suit == ruffSuit) continue;
        g.curSuit = suit;
        if (!sidePlannedCurrentSuit() || isRankAccountedFor(kQueen) || !holdsMasterCard() ||
            !ourSideHoldsTopCards(false)) {
            continue;
        }
        // For declarer the partner is dummy, so dummy's count gives the slot of partner's lowest
        // card, which may be no higher than the nine.
        const int n = declarer ? dummyHeldCount(true) : heldCountOfCurrentSuit();
        if (partnerRank(n) <= kNine) answerSuitWithLowestCard(suit, found);
    }
    return found;
}

void answerSuitWithLowestCard(Suit& suit, bool& found) {
    AGlobal& g = sharedGlobal();
    found = true;
    g.chosenSuit = suit;
    g.chosenCardIndex = isCurrentSeatDeclarer() ? heldCountOfCurrentSuit() : dummyHeldCount(true);
    // suit is the caller's own loop variable; setting it to the last suit makes the next increment
    // end that loop, so the first answer stands.
    suit = kDiamonds;
}

std::int32_t lastSuitFewHonoursShort() {
    const AGlobal& g = sharedGlobal();
    std::int32_t last = -1;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        int honours = 0;
        if (!isTrumps(suit) && suit != g.planSuitCount) {
            // Only the jack and better count, four cards in a suit, so the top four slots of each
            // hand cover them. The limit of three below therefore turns a suit away only when the
            // side holds all four.
            for (int slot = 1; slot <= 4; ++slot) {
                if (seatRankIn(suit, slot) > kTen) ++honours;
                if (partnerRankIn(suit, slot) > kTen) ++honours;
            }
        }
        if (honours <= 3 && heldCountWithDummy(suit) < 6) last = suit;
    }
    return last;
}

std::int32_t heldCountWithDummy(Suit suit) {
    const AGlobal& g = sharedGlobal();
    const Suit s = suit >= 1 && suit <= 3 ? suit : kDiamonds;
    return g.dummyHeldCounts[s] + g.actingHeldCounts[s];
}

bool suitControlledBySide() {
    const AGlobal& g = sharedGlobal();
    if (holdsMasterCard()) return true;
    // A master card is enough by itself, but the side's top cards count only at notrump or with
    // the trumps accounted for, since an opponent's trump could ruff them.
    if (g.trumpContract && !trumpsAccountedFor()) return false;
    return ourSideHoldsTopCards(false);
}

bool suitControlledBySideFor(Suit suit) {
    if (!inSuitRange(suit)) return false;
    // curSuit stays on this suit after the call, as no guard is used; an out-of-range suit returns
    // before the cursor moves.
    sharedGlobal().curSuit = suit;
    return suitControlledBySide();
}

void answerSuitUnlessLed(Suit suit, bool& found) {
    AGlobal& g = sharedGlobal();
    g.curSuit = suit;
    // found is set but never cleared, so the caller has to start it at false; curSuit is left on
    // the suit whatever the answer.
    if (suit != suitLed() && !followSuitChoice(true)) {
        g.chosenSuit = g.curSuit;
        found = true;
    }
}

bool singletonInChosenSuit() {
    AGlobal& g = sharedGlobal();
    const Suit chosen = g.chosenSuit;
    if (!inSuitRange(chosen) || isTrumps(chosen) || seatLengthIn(chosen) != 1) return false;
    const CurSuitGuard keep;
    g.curSuit = chosen;
    return !followSuitChoice(false);
}

bool leadTopOfSolidSuit() {
    AGlobal& g = sharedGlobal();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        const Rank top = seatRankIn(suit, 1);
        bool solid = false;
        {
            const CurSuitGuard keep;
            // Slots hold distinct ranks in falling order, so a king first and the rank four below
            // it fifth leave room only for K-Q-J-10-9. The ace is missing from that run, hence the
            // added need for a master.
            solid = top == kKing && seatRankIn(suit, 5) == kKing - 4 && countMastersOfSeat() != 0;
        }
        if (!solid) solid = top == kAce && seatRankIn(suit, 6) == kAce - 5;
        if (!solid) continue;
        g.curSuit = suit;
        g.curCardIndex = 1;
        g.signalSuit = suit;
        recordSuitForPartner();
        recordSeatSuit();
        return true;
    }
    return false;
}

bool findLowSingletonToLead() {
    AGlobal& g = sharedGlobal();
    const Suit saved = g.curSuit;
    const bool accounted = trumpsAccountedFor();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        if (seatLength() != 1 || seatRank(1) > kNine || isTrumps(suit) ||
            ourSideHoldsTopCards(false)) {
            continue;
        }
        const bool safe = !g.trumpContract || accounted;
        // Thirteen known cards mean the opponents have none left. Five with the side and four
        // played make 9, so four are still out and, with trumps no longer a concern, the singleton
        // is taken.
        const int known = sideLengthInCurrentSuit() + playedCountInSuit(false);
        bool take = false;
        if (safe) {
            take = known < 13;
        } else if (playedCountOf(suit) < 3 && !lhoSuitMark()) {
            take = true;
        } else {
            // Trumps are still out here: a suit the opponents no longer hold is used only when
            // trickPosition is 3 or more and, if the left-hand opponent is marked, only when the
            // paired opponent is not void in trumps.
            take = known == 13 && g.trickPosition >= 3 &&
                   (!lhoSuitMark() || !pairedOpponentVoidInTrumps());
        }
        if (take) {
            g.curCardIndex = 1;
            return true;
        }
    }
    g.curSuit = saved;
    return false;
}

bool anySuitWithMaster(bool any) {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard keep;
    const Suit current = keep.saved();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        if (!any && (isTrumps(suit) || lhoMarkInWinnerSuit())) continue;
        // In the caller's own suit the seat's top card must also beat the card now winning the
        // trick; in another suit a master is enough.
        if ((suit != current || seatRank(1) > g.trickWinningCard.rank) && holdsMasterCard()) {
            return true;
        }
    }
    return false;
}

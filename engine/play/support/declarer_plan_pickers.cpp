/*
 * Looks for a suit whose cards, in the seat under the cursor and its partner's hand, match a set
 * pattern, and records it for the play. Most functions hand a test to a shared loop that tries the
 * suits in turn and leaves the first match in chosenSuit; further memos, plan fields and rule
 * flags are normally written only after a match. The tests mix cards as dealt, cards still held
 * and cards played, so the three must not be interchanged. Helpers without a suit argument depend
 * on curSuit, which decides which of the two loops a picker can use. The last functions run their
 * own loops because they compare two suits or write only a plan.
 */
#include "engine/play/support/declarer_plan_pickers.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/north_defence/suit_letter_marks.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/declarer_trump_tests.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"

namespace {

// In these readers k counts down from the highest card, 1 being the top. An empty slot ranks below
// every card, so an upper limit such as P(s, 1) <= kTen also admits a void unless a length is
// tested too.
Rank S(Suit suit, int k) {
    return seatRankIn(suit, k);
}
Rank P(Suit suit, int k) {
    return partnerRankIn(suit, k);
}
Rank played(Suit suit, int k) {
    return playedRank(suit, k);
}
Rank dealt(Suit suit, int k) {
    return dealtRankIn(suit, k);
}
// No suit is passed, so curSuit must already be on the suit in question; the tests given to
// pickSuitDirect do not use it.
bool accounted(Rank rank) {
    return isRankAccountedFor(rank);
}

// Suits a picker leaves out.
enum Skip : unsigned { kNone = 0, kTrumps = 1, kPlayed = 2, kChosen = 4 };

bool skipped(Suit suit, unsigned skips) {
    const AGlobal& g = sharedGlobal();
    if ((skips & kTrumps) && g.trumpContract && suit == g.trumpSuit) return true;
    // The first played slot is filled as soon as one card of the suit has gone, so kPlayed keeps
    // only untouched suits.
    if ((skips & kPlayed) && playedRank(suit, 1) != kNoCard) return true;
    return (skips & kChosen) && suit == g.chosenSuit;
}

// The common loop with the picker's skips, curSuit on each suit tried.
template <class Test>
bool pickSuit(unsigned skips, Test test) {
    // The chosen suit is read once before the loop and its bit removed from the mask below, so the
    // exclusion keeps to the suit chosen on entry even if chosenSuit changes meanwhile.
    const Suit chosen = sharedGlobal().chosenSuit;
    return pickFirstSuit([&](Suit s) {
        if ((skips & kChosen) && s == chosen) return false;
        return !skipped(s, skips & ~kChosen) && test(s);
    });
}

// The same reading the hands directly: curSuit does not move.
template <class Test>
bool pickSuitDirect(unsigned skips, Test test) {
    // Since curSuit stays put, a test passed here must name its suit in every call it makes.
    return pickFirstSuitDirect([&](Suit s) { return !skipped(s, skips) && test(s); });
}

bool partnerHoldsTrumps() {
    const AGlobal& g = sharedGlobal();
    // False in notrump, so a picker that requires this cannot match there.
    return g.trumpContract && partnerLengthIn(g.trumpSuit) > 0;
}

// curSeat's own lowest card of curSuit, at its own count: while dummy is on play the acting
// hand's counts are declarer's, whose slot can lie past dummy's cards (an empty slot, lower
// than any card) or above dummy's lowest one.
Rank seatLowestCard() {
    return seatRank(seatLength());
}

void noteMemo(Suit suit) {
    AGlobal& g = sharedGlobal();
    // The memo and its flag are written together; some pickers below set the memo alone and leave
    // the flag as it was.
    g.chosenSuitMemo = suit;
    g.suitChoiceFlags[1] = 1;
}

// The suit fit for the two king-jack suits: dealt A-K, queen out, six or more, K-J in a hand.
bool kingJackSuitQualifies(Suit s) {
    AGlobal& g = sharedGlobal();
    // curSuit is left on s, whatever the answer: the caller reads further lengths of the same suit
    // from it and must hold the guard that restores it.
    g.curSuit = s;
    return isSideSuit(s) && ourSideDealtTopHonours(s, true) && !accounted(kQueen) &&
           lengthWithDummy() >= 6 && kingJackInOneHand();
}

}  // namespace

bool pickSuitPartnerQueenThirdSeatNine() {
    return pickSuit(kTrumps, [](Suit s) {
        // A queen in third place means partner holds A-K-Q and at least one more card. The seat's
        // nine must be its second card, so just one higher card lies above it.
        return partnerLengthIn(s) >= 4 && P(s, 3) == kQueen && S(s, 2) == kNine &&
               !accounted(kJack) && lengthWithDummy() <= 7;
    });
}

bool findAceDoubletonFacingJack() {
    return pickSuit(kNone, [](Suit s) {
        // The hand was dealt the ace and one other card. Partner's jack must be its second card,
        // so exactly one higher card stands above it.
        return dealtLengthIn(s) == 2 && dealt(s, 1) == kAce && partnerLengthIn(s) >= 4 &&
               P(s, 2) == kJack && !accounted(kKing) && lengthWithDummy() <= 6;
    });
}

bool pickSuitPartnerAceQueenDoubleton() {
    return pickSuit(kNone, [](Suit s) {
        // The fourth played slot must be empty, so no round to which all four hands followed has
        // been completed. The seat's top card may not be above the ten.
        return partnerLengthIn(s) == 2 && P(s, 1) == kAce && P(s, 2) == kQueen &&
               played(s, 4) == kNoCard && seatLengthIn(s) >= 2 && S(s, 1) <= kTen &&
               !accounted(kKing) && lengthWithDummy() <= 6 && !opponentShowedOutOf(s);
    });
}

bool pickSuitWorkQueenThirdPartnerVoid() {
    return pickSuit(kTrumps, [](Suit s) {
        // A queen third in the dealt hand means A-K-Q, and the fourth slot demands a further card.
        // Two cards must still be held, as the dealt cards may partly have gone.
        return seatLengthIn(s) >= 2 && dealt(s, 3) == kQueen && dealt(s, 4) != kNoCard &&
               partnerLengthIn(s) == 0 && !ourSideHonoursAllWin() && lengthWithDummy() <= 6 &&
               !opponentShowedOutOf(s);
    });
}

bool pickSuitPartnerSingletonAce() {
    if (!pickSuit(kTrumps | kPlayed, [](Suit s) {
            // The ten third means two higher cards were dealt above it, while partner's ace stands
            // alone.
            return dealt(s, 3) == kTen && partnerLengthIn(s) == 1 && P(s, 1) == kAce &&
                   lengthWithDummy() <= 5 && !accounted(kKing);
        })) {
        return false;
    }
    AGlobal& g = sharedGlobal();
    noteMemo(g.chosenSuit);
    // The flag is cleared only on a match; a failed search leaves it unchanged.
    g.playRuleFlagB = 0;
    return true;
}

bool pickSuitMasterPartnerSingleton() {
    return pickSuit(kTrumps, [](Suit s) {
        // At most five cards were dealt to the two hands together, and partner is down to one of
        // them.
        return holdsMasterCard() && lengthWithDummy() <= 5 && ourSideHonoursAllWin() &&
               partnerLengthIn(s) == 1 && !ourSideHoldsTopCards(false) &&
               !opponentShowedOutOfCurrentSuit();
    });
}

bool pickSuitQueenDoubletonPartnerAce() {
    return pickSuitDirect(kTrumps | kPlayed, [](Suit s) {
        // The queen is the lower of two cards and partner has the ace, so the seat holds exactly
        // K-Q.
        return seatLengthIn(s) == 2 && S(s, 2) == kQueen && partnerLengthIn(s) >= 3 &&
               P(s, 1) == kAce;
    });
}

bool pickSuitWorkJackSecondSevenCards() {
    return pickSuit(kTrumps | kPlayed, [](Suit s) {
        // The two calls together ask for ace and king without the queen. With the jack second of
        // three cards, the dealt hand has A-J or K-J and partner the other top honour; seven cards
        // in all put four with partner.
        return ourSideDealtTopHonours(s, true) && !ourSideDealtTopHonours(s, false) &&
               dealtLengthIn(s) == 3 && dealt(s, 2) == kJack && lengthWithDummy() == 7;
    });
}

bool pickSuitFinesseAfterRhoShowsOut() {
    if (!pickSuit(kTrumps, [](Suit s) {
            // Partner's top card must be two below the seat's master with the card between
            // unaccounted for, such as ace facing queen with the king out. Only rho may carry the
            // suit mark. Partner needs three cards, or two and a trump.
            return holdsMasterCard() && (partnerLengthIn(s) >= 3 || partnerHoldsTrumps()) &&
                   rhoSuitMark() && !lhoSuitMark() && S(s, 1) == P(s, 1) + 2 &&
                   seatLengthIn(s) >= 2 && partnerLengthIn(s) >= 2 && !accounted(S(s, 1) - 1);
        })) {
        return false;
    }
    AGlobal& g = sharedGlobal();
    g.planSuit = g.chosenSuit;
    g.planSeat = g.curSeat;
    noteMemo(g.chosenSuit);
    return true;
}

bool pickSuitJackEightFacingLow() {
    return pickSuitDirect(kTrumps | kPlayed, [](Suit s) {
        // Jack first and eight fourth leave room only for J-10-9-8. Partner must have two cards,
        // none above the seven, and a trump.
        return S(s, 1) == kJack && S(s, 4) == kEight && partnerLengthIn(s) >= 2 &&
               P(s, 1) <= kSeven && partnerHoldsTrumps();
    });
}

bool pickSuitTenJackFacingAceLong() {
    if (!pickSuitDirect(kTrumps | kPlayed, [](Suit s) {
            const Rank second = P(s, 2);
            // The dealt hand has a single ten or jack, facing five or more cards headed by A-J or
            // A-10.
            return dealtLengthIn(s) <= 1 && (S(s, 1) == kTen || S(s, 1) == kJack) &&
                   partnerLengthIn(s) >= 5 && P(s, 1) == kAce &&
                   (second == kTen || second == kJack);
        })) {
        return false;
    }
    sharedGlobal().playRuleFlagA = 1;
    return true;
}

bool pickSuitEstablishUnderPartnerTop() {
    return pickSuit(kTrumps | kChosen, [](Suit s) {
        // The suit already chosen is skipped, so a match is always a different one. The seat's
        // lowest card must be under partner's top card, or partner could not win over it.
        return canEstablishSuit() && P(s, 1) >= kJack && seatLengthIn(s) >= 2 &&
               seatLowestCard() < P(s, 1);
    });
}

bool pickSuitEstablishUnderPartnerSecond() {
    return pickSuit(kTrumps | kChosen, [](Suit s) {
        // A second card of jack or better means partner holds two honours, but the seat's lowest
        // card is still compared with partner's top card, not with the second.
        return canEstablishSuit() && P(s, 2) >= kJack && seatLengthIn(s) >= 2 &&
               seatLowestCard() < P(s, 1);
    });
}

bool pickSuitHighCardsAccounted() {
    return pickSuit(kTrumps, [](Suit s) {
        if (seatLengthIn(s) < 2 || partnerLengthIn(s) < 2) return false;
        // Two cards of ten or higher are required, either both in one hand or one in each; a
        // single one fails.
        const bool tens =
            S(s, 2) >= kTen || P(s, 2) >= kTen || (S(s, 1) >= kTen && P(s, 1) >= kTen);
        return tens && fourHighCardsAccounted(s) && !ourSideHasMasterSequence();
    });
}

bool pickSuitAceDoubletonPartnerFiveLow() {
    if (!pickSuitDirect(kTrumps | kPlayed, [](Suit s) {
            // The second card may not be the king, so A-K alone is excluded. Partner must have
            // exactly five cards, none above the ten.
            return seatLengthIn(s) == 2 && S(s, 1) == kAce && S(s, 2) <= kQueen &&
                   partnerLengthIn(s) == 5 && P(s, 1) <= kTen;
        })) {
        return false;
    }
    AGlobal& g = sharedGlobal();
    g.playRuleFlagA = 0;
    g.planSuit = g.chosenSuit;
    g.planSeat = g.curSeat;
    return true;
}

bool pickSuitPartnerAceLongFit() {
    if (!pickSuit(kTrumps, [](Suit s) {
            if (lengthWithDummy() < 10 || P(s, 1) != kAce || accounted(kKing)) return false;
            // There are two ways in: an untouched suit where partner's second card is the jack or
            // better, or is the ten with another ten or better in the seat; or a suit with three
            // or more cards played and rho's mark set. Both need ten combined cards and the king
            // out.
            const bool fresh = played(s, 1) == kNoCard &&
                               (P(s, 2) >= kJack || (P(s, 2) >= kTen && S(s, 1) >= kTen));
            const bool rhoOut = played(s, 3) != kNoCard && rhoSuitMark();
            return fresh || rhoOut;
        })) {
        return false;
    }
    AGlobal& g = sharedGlobal();
    g.playMemoI = g.chosenSuit;
    return true;
}

bool pickSuitWorkJackNineSix() {
    return pickSuit(kTrumps, [](Suit s) {
        // Jack second and nine fourth force the ten between them, so the dealt hand has one higher
        // honour above J-10-9 and at least two more cards.
        return lengthWithDummy() >= 8 && dealtLengthIn(s) >= 6 && dealt(s, 2) == kJack &&
               dealt(s, 4) == kNine && P(s, 1) <= kEight && !sidePlannedCurrentSuit();
    });
}

bool pickSuitAceFacingShortPartner() {
    if (!pickSuit(kTrumps, [](Suit s) {
            const int partnerCards = partnerLengthIn(s);
            if (partnerCards < 1 || partnerCards > 2) return false;
            if (S(s, 1) != kAce || S(s, 2) > kJack) return false;
            // Exactly four cards have been played. A partner with two cards also qualifies while
            // at most two have gone; three played fails for either length, and a singleton
            // qualifies only at four.
            const bool fourPlayed = played(s, 4) != kNoCard && played(s, 5) == kNoCard;
            return (partnerCards == 2 && played(s, 3) == kNoCard) || fourPlayed;
        })) {
        return false;
    }
    AGlobal& g = sharedGlobal();
    g.planSeat = g.curSeat;
    g.planSuit = g.chosenSuit;
    g.planFlag = 1;
    noteMemo(g.chosenSuit);
    return true;
}

bool pickSuitRuffingPosition() {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (!pickSuit(kTrumps | kPlayed, [&](Suit s) {
            if (!accounted(kAce) || !accounted(kKing) || lengthWithDummy() != 6) return false;
            // The two shapes mirror each other: four or more cards with nothing above the ten in
            // third place, facing a doubleton. The hand with the doubleton must also hold two
            // trumps, and lho's trump void must be absent in the first shape and present in the
            // second.
            const bool seatLong = seatLengthIn(s) >= 4 && S(s, 3) <= kTen &&
                                  partnerLengthIn(s) == 2 && !lhoVoidInTrumps() &&
                                  partnerLengthIn(t) >= 2 && opponentShowedOutOf(t);
            const bool partnerLong = partnerLengthIn(s) >= 4 && P(s, 3) <= kTen &&
                                     seatLengthIn(s) == 2 && lhoVoidInTrumps() &&
                                     seatLengthIn(t) >= 2;
            return seatLong || partnerLong;
        })) {
        return false;
    }
    g.chosenSuitMemo = g.chosenSuit;
    g.playMemoSuitB = g.chosenSuit;
    g.playRuleFlagB = 0;
    return true;
}

bool pickSuitHonourShortPartnerLongFit() {
    if (!pickSuit(kTrumps, [](Suit s) {
            const bool kings =
                P(s, 2) == kKing || S(s, 2) == kKing || (S(s, 1) >= kKing && P(s, 1) >= kKing);
            return partnerLengthIn(s) <= 2 && kings && !sidePlannedCurrentSuit() &&
                   lengthWithDummy() >= 7;
        })) {
        return false;
    }
    AGlobal& g = sharedGlobal();
    noteMemo(g.chosenSuit);
    g.planSeat = g.curSeat;
    g.planSuit = g.chosenSuit;
    return true;
}

bool pickSuitPartnerQueenThirdShort() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (skipped(s, kTrumps)) continue;
        g.curSuit = s;
        // The queen third gives partner A-K-Q. With a combined length of four at most and a card
        // still in the seat, the deal was three facing one.
        if (lengthWithDummy() > 4 || seatLengthIn(s) == 0 || P(s, 3) != kQueen) continue;
        if (!findSuitPartnerCanWin()) continue;
        // chosenSuit is written after the finder has run, so s is the suit left there.
        g.chosenSuit = s;
        return true;
    }
    return false;
}

bool pickSuitSingletonAce() {
    return pickSuit(kTrumps | kPlayed, [](Suit s) {
        // The suit must be untouched and not yet planned by the side, so the ace is still there to
        // be played.
        return seatLengthIn(s) == 1 && S(s, 1) == kAce && !sidePlannedCurrentSuit();
    });
}

bool pickSuitLongFitAceOut() {
    if (!pickSuit(kTrumps, [](Suit s) {
            const bool queens =
                P(s, 2) >= kQueen || S(s, 2) >= kQueen || (S(s, 1) >= kQueen && P(s, 1) >= kQueen);
            return lengthWithDummy() >= 8 && !sidePlannedCurrentSuit() && !accounted(kAce) &&
                   queens;
        })) {
        return false;
    }
    AGlobal& g = sharedGlobal();
    g.chosenSuitMemo = g.chosenSuit;
    return true;
}

bool pickSuitTenAfterTopFour() {
    // Played cards are read from the top down, so a jack in fourth place means ace, king, queen
    // and jack have all gone and the ten is the highest card left.
    return pickSuitDirect(kNone, [](Suit s) { return S(s, 1) == kTen && played(s, 4) == kJack; });
}

bool pickSuitHonourOppositeSingletonHonour() {
    AGlobal& g = sharedGlobal();
    if (!findSuitPartnerSingleton()) return false;
    // The finder's suit is kept because chosenSuit is reused for the second suit. If no second
    // suit fits, chosenSuit still holds this one although the answer is false.
    const Suit single = g.chosenSuit;
    if (P(single, 1) > kTen) return false;
    const Suit t = g.trumpSuit;
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (!isSideSuit(s)) continue;
        if (partnerLengthIn(s) != 1 || P(s, 1) < kKing) continue;
        if (seatLengthIn(s) < 2 || S(s, 1) < kKing) continue;
        if (!g.trumpContract || seatLengthIn(t) == 0) continue;
        // The suit with the facing honours becomes the chosen one, while partner's low singleton
        // goes into the plan, with partner as its seat.
        g.chosenSuit = s;
        g.planSuit = single;
        g.planSeat = partnerOf(g.curSeat);
        return true;
    }
    return false;
}

bool pickMemoSuitAfterLastCard() {
    AGlobal& g = sharedGlobal();
    const Suit memo = g.chosenSuitMemo;
    if (!inSuitRange(memo) || memo == g.trumpSuit || P(memo, 1) != kNoCard) return false;
    // A sum of 12 leaves one card of the memo suit outside our hands and the played cards: four
    // held with eight played fits.
    if (sideLengthInSuit(memo) + playedSlotCount(memo) != 12) return false;
    CurSuitGuard keep;
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        // A second suit only has to exist: at most seven cards played, one card with partner, at
        // most one in the seat and no master sequence. The memo suit, not this one, is then
        // chosen.
        if (!isSideSuit(s) || played(s, 8) != kNoCard) continue;
        if (seatLengthIn(s) > 1 || partnerLengthIn(s) != 1) continue;
        g.curSuit = s;
        if (ourSideHasMasterSequence()) continue;
        g.chosenSuit = memo;
        return true;
    }
    return false;
}

bool pickOtherOfTrumpPair() {
    AGlobal& g = sharedGlobal();
    std::int32_t first = kNoSuit;
    std::int32_t second = kNoSuit;
    if (!g.trumpContract || !longSuitsPattern(first, second)) return false;
    if (first != g.trumpSuit && second != g.trumpSuit) return false;
    const Suit other = first == g.trumpSuit ? second : first;
    // chosenSuit moves before the last test, so it names the other long suit even when that test
    // answers false.
    g.chosenSuit = other;
    CurSuitGuard keep;
    g.curSuit = other;
    return canEstablishSuit() && S(other, 2) >= kTen;
}

bool pickLongerOfTwoKingJackSuits() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    bool found = false;
    for (Suit i = kSpades; i <= kDiamonds; ++i) {
        if (!kingJackSuitQualifies(i)) continue;
        const std::int32_t lengthI = lengthWithDummy();
        // Length and entry test for suit i are saved now, because the inner loop moves curSuit on
        // to suit j.
        const bool seatLeads = partnerLacksCardAtCount();
        for (Suit j = kSpades; j <= kDiamonds; ++j) {
            if (j == i || !kingJackSuitQualifies(j)) continue;
            const std::int32_t lengthJ = lengthWithDummy();
            if (lengthJ == lengthI) continue;
            // The hand that leads one suit must reach the other.
            const bool fits =
                (partnerLacksCardAtCount() && !seatLeads) || (nextCardIsSafe() && seatLeads);
            if (!fits) continue;
            const Suit longer = lengthI > lengthJ ? i : j;
            g.chosenSuit = longer;
            g.chosenSuitMemo = longer;
            found = true;
            // This leaves only the inner loop, so a later pair can replace the choice. Equal
            // lengths are passed over; with eight cards facing seven in the pair, the suit of
            // eight is chosen.
            break;
        }
    }
    return found;
}

bool pickSuitAceKingPlanWithFinesse() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    Suit first = kNoSuit;
    for (Suit s = kSpades; s <= kDiamonds && first == kNoSuit; ++s) {
        if (!isSideSuit(s)) continue;
        g.curSuit = s;
        if (lengthWithDummy() >= 8 && !sidePlannedCurrentSuit() &&
            ourSideDealtTopHonours(s, true)) {
            first = s;
        }
    }
    if (first == kNoSuit) return false;
    // The choice and its memo are written before the second search, so they stand even when no
    // finesse position turns up and the answer is false.
    g.chosenSuit = first;
    noteMemo(first);
    // A finesse position elsewhere: our master two above our second card, the gap card out.
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (!isSideSuit(s)) continue;
        g.curSuit = s;
        if (!holdsMasterCard() || partnerLengthIn(s) != 2) continue;
        if (S(s, 1) != S(s, 2) + 2 || accounted(S(s, 1) - 1)) continue;
        // curSuit is on the finesse suit at this point, while chosenSuit keeps the long suit found
        // first.
        markSuitLedByLastLeader();
        return true;
    }
    return false;
}

bool planSuitKingTenFacingJackEight() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (!isSideSuit(s)) continue;
        g.curSuit = s;
        // King second means the seat has A-K-10. Partner's jack first and eight third, with the
        // ten opposite, can only be J-9-8, so the queen is the missing card.
        if (S(s, 2) != kKing || S(s, 3) != kTen || P(s, 1) != kJack || P(s, 3) != kEight) continue;
        if (accounted(kQueen)) continue;
        // Only the plan fields and the flag are written; chosenSuit is left untouched, so the
        // result must be read from planSuit.
        g.planSuit = s;
        g.planSeat = partnerOf(g.curSeat);
        g.playRuleFlagF = 1;
        return true;
    }
    return false;
}

bool planTwoSuitsThreeTwo() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    // A side suit, none played, the dealt hand with `mine` cards and partner with `theirs`,
    // both second cards ten or lower and no master sequence.
    const auto fits = [&](Suit s, int mine, int theirs) {
        if (!isSideSuit(s) || played(s, 1) != kNoCard) return false;
        if (dealtLengthIn(s) != mine || dealt(s, 2) > kTen) return false;
        if (partnerLengthIn(s) != theirs || P(s, 2) > kTen) return false;
        g.curSuit = s;
        return !ourSideHasMasterSequence();
    };
    for (Suit i = kSpades; i <= kDiamonds; ++i) {
        if (!fits(i, 3, 2)) continue;
        for (Suit j = kSpades; j <= kDiamonds; ++j) {
            if (j == i || !fits(j, 2, 3)) continue;
            // The two suits mirror each other, three cards facing two and two facing three. Only
            // the first, with three in the dealt hand, is stored, together with partner's seat;
            // the second merely has to exist.
            g.cashPlan[1] = partnerOf(g.curSeat);
            g.cashPlan[2] = i;
            g.playRuleFlagA = 1;
            return true;
        }
    }
    return false;
}

bool clearPlanForFiveCardTops() {
    AGlobal& g = sharedGlobal();
    const Suit c = g.chosenSuit;
    if (!inSuitRange(c)) return false;
    CurSuitGuard keep;
    g.curSuit = c;
    // Ace, king and queen were all dealt to the side, in five cards altogether, and the suit is
    // untouched. Only then is the plan emptied; otherwise planSuit and planSeat keep their values.
    if (!ourSideDealtTopHonours(c, false) || lengthWithDummy() != 5 || played(c, 1) != kNoCard) {
        return false;
    }
    g.planSuit = 0;
    g.planSeat = 0;
    return true;
}

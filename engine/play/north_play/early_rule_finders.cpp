/*
 * Matches the cards of the acting seat and its partner, together with what has been played,
 * against fixed patterns, and answers true with a suit in the shared chosenSuit. Many searches
 * pass a test to a scan over the suits; others test the single suit named by the play evaluation,
 * or loop by hand. Ranks are indexed from the highest, so kNoCard at index n means fewer than n
 * cards. Helpers called without a suit work on curSuit, which must name the suit under test before
 * they run. Read chosenSuit only after true, since some searches also use it on the way.
 */
#include "engine/play/north_play/early_rule_finders.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"

namespace {

// The one suit the play evaluation names, answered in chosenSuit when the test passes.
template <class Test>
bool testEvaluatedSuit(Test test) {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    const std::int32_t suit = handPlayEvaluation(true);
    if (!inSuitRange(suit)) return false;
    // The test may call helpers that read curSuit, so it is set first; the guard puts the old
    // value back on every return.
    g.curSuit = suit;
    if (!test(suit)) return false;
    g.chosenSuit = suit;
    return true;
}

// The seat or partner (seat first) holds exactly three cards with the queen third.
bool queenThird(Seat seat, Suit suit) {
    // With ranks in descending order, a queen in third place has the ace and king above it, so
    // this matches exactly A-K-Q.
    return heldRank(seat, suit, 3) == kQueen && heldRank(seat, suit, 4) == kNoCard;
}

}  // namespace

bool findHonourJackNineSuit() {
    return pickFirstSuitDirect([](Suit suit) {
        if (playedRank(suit, 1) != kNoCard) return false;
        if (dealtRankIn(suit, 1) < kKing || dealtRankIn(suit, 2) != kJack ||
            dealtRankIn(suit, 3) != kNine || dealtRankIn(suit, 4) == kNoCard) {
            return false;
        }
        // One hand has the king and the other the ace, and the queen and ten are missing from
        // both. K-J-9-4 facing A-8-3 qualifies.
        return partnerRankIn(suit, 1) >= kKing && partnerRankIn(suit, 3) != kNoCard &&
               partnerRankIn(suit, 2) <= kEight;
    });
}

bool findAceKingSuitWithLength() {
    const bool trumpsDrawn = trumpsAccountedFor();
    return pickFirstSuit([trumpsDrawn](Suit suit) {
        if (dealtRankIn(suit, 3) == kNoCard || partnerRankIn(suit, 4) == kNoCard) return false;
        if (lengthWithDummy() < 7 || playedRank(suit, 1) != kNoCard) return false;
        // Until trumps are drawn the trump suit itself may qualify, and the already-started test
        // applies; afterwards only trumps are barred.
        if (trumpsDrawn ? suit == sharedGlobal().trumpSuit : sidePlannedCurrentSuit()) return false;
        return ourSideDealtTopHonours(suit, true) && !ourSideDealtTopHonours(suit, false);
    });
}

bool findVoidSuitNearlyPlayedOut() {
    return pickFirstSuit([](Suit suit) {
        const AGlobal& g = sharedGlobal();
        if (isTrumpSuit(suit) || seatRankIn(suit, 1) != kNoCard) return false;
        if (partnerRankIn(suit, 2) == kNoCard) return false;
        // Twelve of the thirteen cards accounted for leave the opponents one at most: five held
        // and seven played pass, five and six do not.
        if (sideLengthInCurrentSuit() + playedCountInSuit(false) < 12) return false;
        if (ourSideHoldsTopCards(false)) return false;
        const bool cashElsewhere = findSuitToCashOrEstablish(false);
        // Restores the scanned suit, so the search for a cash cannot leave another one in curSuit.
        sharedGlobal().curSuit = suit;
        if (cashElsewhere && partnerRankIn(g.trumpSuit, 1) != kNoCard) return true;
        // With no cash elsewhere partner needs two trumps; with one, a single trump is enough.
        return partnerRankIn(g.trumpSuit, 2) != kNoCard;
    });
}

bool findAceKingSuitSeatSingleton() {
    return pickFirstSuit([](Suit suit) {
        AGlobal& g = sharedGlobal();
        if (isTrumpSuit(suit) || playedRank(suit, 1) != kNoCard) return false;
        if (!ourSideDealtTopHonours(suit, true)) return false;
        if (seatRankIn(suit, 1) == kNoCard || seatRankIn(suit, 2) != kNoCard) return false;
        // pickSideSingleton answers through chosenSuit, so its result counts only when it names a
        // suit other than this one.
        if (pickSideSingleton() && g.chosenSuit != suit) return true;
        g.curSuit = suit;
        const std::int32_t other = choosePlaySuit(false);
        g.curSuit = suit;
        // Only the answer that names this very suit rejects it. curSuit is reset on both sides of
        // the call, so the choice starts from this suit and the scan goes on with it.
        return other != suit;
    });
}

bool findKingSecondSevenCardSuit() {
    return pickFirstSuit([](Suit suit) {
        if (isTrumpSuit(suit)) return false;
        // A king in second place implies the ace above it: A-K-8-5 facing 10-6-3 qualifies. Four
        // cards here and three with partner already make seven, so the length test below allows no
        // extra card in either hand.
        if (seatRankIn(suit, 2) != kKing || seatRankIn(suit, 3) < kEight ||
            seatRankIn(suit, 4) == kNoCard) {
            return false;
        }
        if (partnerRankIn(suit, 3) == kNoCard || partnerRankIn(suit, 1) != kTen) return false;
        return !isRankAccountedFor(kJack) && !isRankAccountedFor(kQueen) && lengthWithDummy() == 7;
    });
}

bool findOpponentsSuitPartnerVoid() {
    AGlobal& g = sharedGlobal();
    const Suit suit = strainIndex(theirHighestSuitBid());
    if (!inSuitRange(suit)) return false;
    const Rank top = seatRankIn(suit, 1);
    // Trumps need no test of their own: partner must be void in this suit yet hold a trump.
    if (partnerRankIn(suit, 1) != kNoCard || top == kNoCard || top > kNine) return false;
    if (partnerRankIn(g.trumpSuit, 1) == kNoCard || opponentShowedOutOf(suit)) return false;
    g.chosenSuit = suit;
    return true;
}

bool findQueenThirdShortSuit() {
    return pickFirstSuit([](Suit suit) {
        const AGlobal& g = sharedGlobal();
        // planSuitCount is compared as a suit here, not as a number of suits.
        if (isTrumpSuit(suit) || suit == g.planSuitCount) return false;
        const bool queen = queenThird(g.curSeat, suit) || queenThird(partnerOf(g.curSeat), suit);
        return queen && lengthWithDummy() <= 5;
    });
}

bool findKingSecondOppositeJackSuit() {
    return pickFirstSuitDirect([](Suit suit) {
        // Partner holds exactly A-K-x, since the king is second and there is no fourth card; A-K-4
        // facing J-7-2 fits.
        return partnerRankIn(suit, 2) == kKing && seatRankIn(suit, 1) == kJack &&
               playedRank(suit, 1) != kQueen && partnerRankIn(suit, 3) != kNoCard &&
               partnerRankIn(suit, 4) == kNoCard && seatRankIn(suit, 4) == kNoCard;
    });
}

bool findShortMasterSequenceSuit() {
    // Read before the scan, because curSuit changes while suits are tried.
    const Suit current = sharedGlobal().curSuit;
    return pickFirstSuit([current](Suit suit) {
        if (isTrumpSuit(suit) || suit == current) return false;
        if (lengthWithDummy() > 5 || !holdsMasterCard()) return false;
        return seatRankIn(suit, 1) == seatRankIn(suit, 2) + 1 && partnerRankIn(suit, 2) == kNoCard;
    });
}

bool findSingletonOppositeLongSuit() {
    const AGlobal& g = sharedGlobal();
    if (g.planTrickTarget < 8) return false;
    // Partner's trumps are counted first: the count leaves the acting hand's own counts loaded,
    // and the seat's trumps are read from them.
    const std::int32_t partnerTrumps = partnerTrumpCount();
    // Equal trump length fails too; the seat must hold strictly more.
    if (partnerTrumps >= trumpHeldCount()) return false;
    return pickFirstSuit([](Suit suit) {
        if (isTrumpSuit(suit)) return false;
        if (seatRankIn(suit, 1) == kNoCard || seatRankIn(suit, 2) != kNoCard) return false;
        // A fourth card of nine or better makes all four top cards at least that high, as in
        // K-J-10-9-3 facing a singleton 7.
        return !isRankAccountedFor(kAce) && partnerRankIn(suit, 4) >= kNine &&
               partnerRankIn(suit, 5) != kNoCard;
    });
}

bool findSingletonHonourToCash() {
    return pickFirstSuit([](Suit suit) {
        if (isTrumpSuit(suit) || !sidePlannedCurrentSuit() || !nextCardIsSafe()) return false;
        if (seatRankIn(suit, 1) < kQueen || seatRankIn(suit, 2) != kNoCard) return false;
        // No sixth played card means at most five cards of the suit have gone.
        return playedRank(suit, 6) == kNoCard && !opponentShowedOutOfCurrentSuit();
    });
}

bool findKingOppositeSixCardSuit() {
    return pickFirstSuit([](Suit suit) {
        if (partnerRankIn(suit, 1) != kKing || partnerRankIn(suit, 2) < kNine) return false;
        if (seatRankIn(suit, 2) > kEight) return false;
        if (isRankAccountedFor(kAce) || isRankAccountedFor(kQueen) || isRankAccountedFor(kJack)) {
            return false;
        }
        return lengthWithDummy() == 6;
    });
}

bool partnerHonourUnderSeatTop(std::int32_t rank) {
    return testEvaluatedSuit([rank](Suit suit) {
        if (isRankAccountedFor(rank)) return false;
        const Rank partnerTop = partnerRankIn(suit, 1);
        // Partner's jack or better below the seat's top means the seat holds at least the queen,
        // for example K over J.
        return partnerTop >= kJack && partnerTop < seatRankIn(suit, 1);
    });
}

bool findHonourSuitSeatAndPartnerHigh(std::int32_t rank) {
    // Both tops being king or better means the two hands hold the ace and king between them, one
    // each.
    return testEvaluatedSuit([rank](Suit suit) {
        return !isRankAccountedFor(rank) && partnerRankIn(suit, 1) >= kKing &&
               seatRankIn(suit, 1) >= kKing && nextCardIsSafe();
    });
}

bool findSideSuitToSwitch() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    if (!partnerHasSingletonSideSuit()) return false;
    // Saved now because the loop overwrites chosenSuit. If no suit qualifies, chosenSuit still
    // names this singleton although the result is false.
    const Suit single = g.chosenSuit;
    if (single <= 0 || isTrumpSuit(single)) return false;
    bool found = false;
    // Every qualifying suit is taken in turn: the last one stays.
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (isTrumpSuit(suit) || suit == single) continue;
        g.curSuit = suit;
        if (partnerRankIn(suit, 1) != kNoCard || playedRank(suit, 8) != kNoCard) continue;
        if (opponentShowedOutOfCurrentSuit() || !holdsMasterCard()) continue;
        g.chosenSuit = suit;
        found = true;
    }
    return found;
}

bool findMasterSingletonSuit() {
    const Suit trumps = sharedGlobal().trumpSuit;
    if (!inSuitRange(trumps) || seatRankIn(trumps, 1) == kNoCard) return false;
    return pickFirstSuit([trumps](Suit suit) {
        // The void check is separate because a missing card would otherwise have to be judged by
        // the upper limit of nine alone.
        const Rank partnerTop = partnerRankIn(suit, 1);
        return suit != trumps && seatRankIn(suit, 1) != kNoCard &&
               seatRankIn(suit, 2) == kNoCard && ourSideHoldsTopCards(false) &&
               partnerTop != kNoCard && partnerTop <= kNine;
    });
}

bool pickPartnerVoidSuitToRuff() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    const Seat partner = partnerOf(g.curSeat);
    Suit voidSuit = kNoSuit;
    for (Suit suit = kSpades; suit <= kDiamonds && voidSuit == kNoSuit; ++suit) {
        if (isSideSuit(suit) && heldRank(partner, suit, 1) == kNoCard) voidSuit = suit;
    }
    // Only the first void is compared: if partner is void in spades and clubs and the evaluation
    // names clubs, the answer is false.
    if (voidSuit == kNoSuit || handPlayEvaluation(true) != voidSuit ||
        holdsMasterInSuit(voidSuit)) {
        return false;
    }
    g.chosenSuit = voidSuit;
    return true;
}

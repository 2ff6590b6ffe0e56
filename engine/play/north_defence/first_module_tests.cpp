/*
 * Looks through the suits for one to lead or run, weighing lengths, top cards and cards already
 * played in the seat's and partner's hands. The pick tests walk the suits with a predicate, and a
 * true result leaves the suit in the shared chosenSuit, in some cases with memo fields beside it.
 * Some helpers take no suit and work on curSuit or curSeat, so their answers depend on that state
 * at the call. pickPartnerRunningSuit ties these together: it borrows partner's seat and applies
 * runningSuitReachesTarget to a candidate suit.
 */
#include "engine/core/honours.h"
#include "engine/play/north_defence/first_module_tests.h"

#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/notrump/winner_tests.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace defence;

namespace {

// The suit chosen by a module, noted for its later tricks.
void noteModuleSuit() {
    AGlobal& g = sharedGlobal();
    g.chosenSuitMemo = g.chosenSuit;
    g.suitChoiceFlags[1] = 1;
}

}  // namespace

bool pickSmallMasterSuitBesideAceSingleton() {
    AGlobal& g = sharedGlobal();
    // The caller's suit must be read here, because chosenSuit is reused below for partner's
    // singleton before the answer goes in.
    const Suit entry = g.chosenSuit;
    const Suit found = firstSuitWhere([entry](Suit s) {
        const Rank partnerSecond = partnerRankIn(s, 2);
        return isSideSuit(s) && s != entry && lengthWithDummy() <= 5 && playedCount(s) < 8 &&
               ownLength(s) > 0 && own(s, 1) <= kTen && partnerSecond <= kTen &&
               ourSideHasMasterSequence();
    });
    if (found == kNoSuit || !partnerHasSingletonSideSuit()) return false;
    const Suit single = g.chosenSuit;
    // The singleton suit only has to contain the ace in either hand; the suit handed back is
    // found, not this one.
    if (own(single, 1) != kAce && partnerRankIn(single, 1) != kAce) return false;
    g.chosenSuit = found;
    g.suitChoiceFlags[1] = 1;
    return true;
}

bool pickAceSixCardSuitPartnerShort() {
    const bool found = firstSideSuit([](Suit s) {
        if (workHandLength(s) < 6 || workHandRank(s, 1) != kAce || playedCount(s) >= 5) {
            return false;
        }
        // Opposite a singleton the seat needs ace-king, but opposite a void the ace must stand
        // over a jack or lower. A-K-x-x-x-x facing the bare five passes here, and facing a void it
        // passes neither test.
        const bool singletonOpposite = partnerLengthIn(s) == 1 && partnerRankIn(s, 1) <= kJack &&
                                       workHandRank(s, 2) == kKing;
        const bool voidOpposite = partnerLengthIn(s) == 0 && workHandRank(s, 2) <= kJack;
        return singletonOpposite || voidOpposite;
    });
    if (found) noteModuleSuit();
    return found;
}

bool pickSingletonOppositePartnerFive() {
    const bool found = firstSideSuit([](Suit s) {
        return untouched(s) && partnerLengthIn(s) >= 5 && partnerRankIn(s, 1) <= kJack &&
               ownLength(s) == 1;
    });
    if (found) noteModuleSuit();
    return found;
}

std::int32_t suitBothVoid() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (ownLength(suit) == 0 && partnerLengthIn(suit) == 0) return suit;
    }
    return kNoSuit;
}

bool pickMasterSuitShortBesideCommonVoid() {
    const AGlobal& g = sharedGlobal();
    // suitBothVoid looks at trumps too; requiring a trump in partner's hand means the common void
    // must be a side suit.
    if (suitBothVoid() == kNoSuit || !g.trumpContract || partnerLengthIn(g.trumpSuit) == 0) {
        return false;
    }
    return firstSideSuit([](Suit s) {
        const int ownCards = ownLength(s);
        const int partnerCards = partnerLengthIn(s);
        return ownCards > 0 && partnerCards > 0 && (ownCards <= 2 || partnerCards <= 2) &&
               ourSideHasMasterSequence();
    });
}

bool lastLeadEncouraging() {
    const Rank led = sharedGlobal().lastTrick[1].rank;
    if (led == kNoCard) return false;
    // Reversed signals encourage with a six or lower; standard ones with the seven to the jack.
    if (theirConvention("myRevSignF")) return led < kSeven;
    return led >= kSeven && led <= kJack;
}

bool pickSuitPartnerHighShort() {
    const Suit entry = sharedGlobal().chosenSuit;
    return firstSideSuit([entry](Suit s) {
        // The seat's highest card must lie below partner's lowest, so none of the seat's cards can
        // hold a trick against partner's: 5-3 under A-K-9 qualifies, 10-3 does not.
        return s != entry && sidePlannedCurrentSuit() && ownLength(s) > 0 &&
               partnerLengthIn(s) > 0 && own(s, 1) < lowestOf(partner(), s) &&
               partnerLacksCardAtCount() && ourSideDealtTopHonours(s, false);
    });
}

bool pickSolidShortSuit() {
    const Suit entry = sharedGlobal().chosenSuit;
    if (!findSuitPartnerCanWin()) return false;
    return firstSideSuit([entry](Suit s) {
        return s != entry && untouched(s) && lengthWithDummy() <= 5 &&
               ourSideDealtTopHonours(s, false) &&
               (own(s, 3) == kQueen || partnerRankIn(s, 3) == kQueen || !cardAfterCountIsLast());
    });
}

bool pickSuitTwoHonoursNoAce() {
    AGlobal& g = sharedGlobal();
    // One running count of honours over the suits examined; a later suit may replace the answer.
    // The side's combined length is as dealt (the hand under evaluation and dummy), not the
    // cards the two hands still hold.
    int honours = 0;
    bool found = false;
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (!isSideSuit(s) || lengthWithDummyOf(s) > 5 || highestPlayed(s) == kAce ||
            own(s, 1) == kAce || partnerRankIn(s, 1) == kAce) {
            continue;
        }
        // Example: the seat's Q-5 opposite K-J counts queen and king in slot 1 and the jack in
        // slot 2, so the third honour selects the suit. If the next eligible suit is the seat's
        // J-3, the count is already past three and that suit replaces it.
        for (int slot = 1; slot <= 2; ++slot) {
            if (own(s, slot) >= kJack) ++honours;
            if (partnerRankIn(s, slot) >= kJack) ++honours;
            if (honours >= 3 && own(s, 1) >= kJack && own(s, 2) <= kTen) {
                g.chosenSuit = s;
                g.chosenSuitMemo = s;
                found = true;
            }
        }
    }
    return found;
}

std::int32_t rhoRecordedSuit() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return kNoSuit;
    // seatSignalSuit keeps the order North, East, West, South.
    return g.seatSignalSuit[seatIndexNEWS(rhoOf(g.curSeat))];
}

// Each card the seat holds in the suit counts as one trick, and the sum with the side's tricks
// already won must reach the target. The checks between only decide whether that count may be
// relied on.
bool runningSuitReachesTarget() {
    const AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    if (!inSuitRange(suit) || !inSeatRange(g.curSeat)) return false;
    int run = ownLength(suit);
    const bool defender = isDefenderActing();
    // The declaring side's target is the contract's need; a defender's is 13 less the need.
    // East-West's suit-to-cash test speaks of the tricks that defeat the contract (one more),
    // but this running-suit test is where the target is defined, and its 13 less the need
    // holds for every caller.
    const int target = defender ? 13 - tricksNeeded() : tricksNeeded();
    const int played = playedCountInSuit(false);
    if (!defender) {
        // The side's cards and the played ones leave the opponents one card at most.
        const int accountedCards = sideLengthInCurrentSuit() + played;
        // With eleven cards accounted for, two are still out, so the side's honours must all win;
        // twelve or more need no such check.
        if (accountedCards < 11 || (accountedCards == 11 && !ourSideHonoursAllWin())) {
            return false;
        }
    } else {
        const int accountedCards = g.actingHeldCounts[suit] + played;
        // A defender passes outright at twelve. At eleven simulateTopCardPlay alone is enough; at
        // ten the seat must hold three cards, beat dummy's top two in order and pass
        // logCardPairWithDummy.
        if (accountedCards < 12) {
            const bool topsOverDummy = own(suit, 3) != kNoCard && dummy(suit, 1) < own(suit, 1) &&
                                       dummy(suit, 2) < own(suit, 2);
            if (accountedCards >= 10 && topsOverDummy &&
                (logCardPairWithDummy() || (accountedCards >= 11 && simulateTopCardPlay()))) {
                // Only the route with tops over dummy earns this extra trick, and only when the
                // current trick was not led in the suit: three cards then count as four.
                if (g.currentTrick[1].suit != suit) ++run;
            } else if (!(accountedCards == 11 && simulateTopCardPlay())) {
                return false;
            }
        }
    }
    // Only North-South's tricks are stored, so East-West's are the rest of the completed ones:
    // eight completed with three to North-South gives five.
    const int won = isNorthSouth(g.curSeat) ? g.nsTricksWon : completedTrickCount() - g.nsTricksWon;
    return run + won >= target;
}

bool pickPartnerRunningSuit() {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    const Seat partnerSeat = partnerOf(seat);
    if (!inSeatRange(seat)) return false;
    // holdsMasterCard and runningSuitReachesTarget must answer for partner, so curSeat is lent to
    // partner during the walk. Every exit after this point must come after the restore below.
    g.curSeat = partnerSeat;
    const Suit found = firstSuitWhere([seat, partnerSeat](Suit s) {
        AGlobal& r = sharedGlobal();
        // Partner's next card is safe when the seat's own cards cannot block the run: asked
        // from the seat, since from partner's side the test could never hold.
        r.curSeat = seat;
        const bool safe = nextCardIsSafe();
        r.curSeat = partnerSeat;
        if (!holdsMasterCard() || !safe) return false;
        // Partner needs an entry: the seat leads the suit itself, or, in a trump contract, leads a
        // side suit that partner is void in and can ruff.
        bool reached = holdingLength(seat, s) > 0;
        if (!reached && r.trumpContract && holdingLength(partnerSeat, r.trumpSuit) > 0 &&
            pickSideSuitSeatIsVoidIn()) {
            reached = holdingLength(seat, r.chosenSuit) > 0;
        }
        return reached && runningSuitReachesTarget();
    });
    g.curSeat = seat;
    if (found == kNoSuit) return false;
    // The void search inside the walk uses chosenSuit for its own result, so the running suit is
    // written last.
    g.chosenSuit = found;
    return true;
}

bool pickSingletonUnderPartnerTenace() {
    const Rank run = playedRunBelowAce();
    const bool found = pickFirstSuitDirect([run](Suit s) {
        const Rank p1 = partnerRankIn(s, 1);
        const Rank p2 = partnerRankIn(s, 2);
        // A missing second card must not pass as a gap. With K-J opposite, run must be the ace and
        // the seat's singleton the ten; with Q-10, the king and the nine. When partner has the
        // ace, any singleton will do.
        const bool tenace = (p2 != kNoCard && p1 == p2 + 2) || (p1 == kAce && p2 == kJack);
        return tenace && (p1 == kAce || run == p1 + 1) && ownLength(s) == 1 &&
               (p1 == kAce || own(s, 1) + 1 == p2);
    });
    if (found) sharedGlobal().playMemoI = sharedGlobal().chosenSuit;
    return found;
}

bool trumpSuitFlagPattern() {
    const AGlobal& g = sharedGlobal();
    if (!g.trumpContract || !inSuitRange(g.trumpSuit)) return false;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        // Fails on a set flag outside trumps as well as on a clear trump flag. With hearts as
        // trumps, flags 0 1 0 0 pass, 0 1 1 0 fail at clubs and 0 0 0 0 fail at hearts.
        if ((g.solidSuitRunBySuit[suit] != 0) != (suit == g.trumpSuit)) return false;
    }
    return true;
}

/*
 * Answers questions about the seat's and partner's cards, suit by suit, mostly by comparing ranks
 * by slot, slot 1 being the highest card. The jack-suit picker writes its result to the shared
 * state only on success. Tests whose helpers work on curSuit take a guard before moving it.
 */
#include "engine/play/north_defence/north_chosen_card.h"

#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/play/card_choice/general_chooser.h"
#include "engine/play/card_choice/partner_card_count.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_control.h"

using namespace defence;

bool otherSideSuitsLow(std::int32_t suit) {
    const Suit t = trumps();
    if (!inSuitRange(t) || suit == t || !inSuitRange(suit)) return false;
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (s != suit && s != t && own(s, 1) > kTen) return false;
    }
    return true;
}

bool pickJackThirdSuitForPlan() {
    AGlobal& g = sharedGlobal();
    const std::int32_t n = trumpCountDummyOrOwn();
    const Suit t = trumps();
    // The trump count doubles as a slot number: with n = 3, partner's third trump must rank below
    // the seat's top one.
    if (n <= 0 || !inSuitRange(t) || partnerRankIn(t, n) >= own(t, 1)) return false;
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        // A jack in slot 3 means two of the ace, king and queen lie above it, as in K-Q-J.
        if (s == t || own(s, 3) != kJack || rankPlayed(s, kAce) || partnerRankIn(s, 1) == kAce ||
            partnerLengthIn(s) > 2 || !otherSideSuitsLow(s)) {
            continue;
        }
        g.chosenSuit = s;
        g.planSuit = s;
        g.planSeat = g.curSeat;
        return true;
    }
    return false;
}

bool opponentCanRuffPartnerVoidSuit() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    g.curSuit = partnerFirstVoidSuit();
    if (!inSuitRange(g.curSuit)) return false;
    return (sideFlagPairTestB() && lhoSuitMark()) || (sideFlagPairTestA() && rhoSuitMark());
}

bool solidSuitMakesContract() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    std::int32_t tricks = 0;
    Suit solid = kNoSuit;
    for (Suit s = kSpades; s <= kDiamonds && solid == kNoSuit; ++s) {
        g.curSuit = s;
        if (isSideSuit(s) && sidePlannedCurrentSuit() && ownLength(s) > 0 &&
            ourSideDealtTopHonours(s, false)) {
            solid = s;
        }
    }
    if (solid != kNoSuit) {
        g.curSuit = solid;
        if (partnerLacksCardAtCount()) {
            tricks = chooseLowestCardOfSuit();
        } else {
            tricks = partnerCardCount(false);
        }
        // With no tricks from the solid suit, masters elsewhere are not counted and the contract
        // test gets zero. Otherwise each other suit, trumps included, can add one: four solid
        // tricks and two such suits give six.
        if (tricks > 0) {
            for (Suit s = kSpades; s <= kDiamonds; ++s) {
                if (s == solid) continue;
                g.curSuit = s;
                if (ourSideHasMasterSequence()) ++tricks;
            }
        }
    }
    return wouldMakeContractWith(tricks);
}

bool pickSuitTopHonoursWithTen() {
    return pickFirstSuitDirect([](Suit s) {
        const Rank a1 = own(s, 1);
        const Rank b1 = partnerRankIn(s, 1);
        if (a1 < kKing || b1 < kKing) return false;
        // The top slots hold the ace and king between them, so A-10-6-3 opposite K-8 passes with
        // the queen and jack in neither hand. A bare king fails, because the low second card must
        // exist.
        const bool ownTen = own(s, 2) == kTen && own(s, 4) != kNoCard;
        const bool partnerTen = partnerRankIn(s, 2) == kTen && partnerRankIn(s, 4) != kNoCard;
        const bool ownLow = own(s, 2) != kNoCard && own(s, 2) <= kNine;
        const bool partnerLow = partnerRankIn(s, 2) != kNoCard && partnerRankIn(s, 2) <= kNine;
        return ((ownTen && partnerLow) || (partnerTen && ownLow)) && highestPlayed(s) < kTen;
    });
}

bool fourTrumpHonoursBetweenHands() {
    const Suit t = trumps();
    if (!inSuitRange(t)) return false;
    int honours = 0;
    // Only five ranks are ten or higher, so five slots reach them all. A-Q-10 opposite K-4 counts
    // four; holding all five fails.
    for (int slot = 1; slot <= 5; ++slot) {
        if (own(t, slot) >= kTen) ++honours;
        if (partnerRankIn(t, slot) >= kTen) ++honours;
    }
    return honours == 4;
}

/*
 * Answers yes-or-no questions about one suit by reading cards in rank order: slot 1 is a hand's
 * highest card, and kNoCard in slot n+1 proves the hand has at most n cards. Most finders hand a
 * per-suit condition to pickFirstSuitDirect, while two tests walk the suits themselves and leave
 * chosenSuit alone. Current holdings, cards as dealt and cards already played are separate
 * readings, and several tests combine them.
 */
#include "engine/core/honours.h"
#include "engine/play/suit_decider/decider_holding_tests.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/side_flags.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_pick_loop.h"

bool partnerKingJackOverBidSuit() {
    AGlobal& g = sharedGlobal();
    // The conditions sit in a lambda so that every early exit still reaches the reset of
    // chosenSuit below, which pickSideSingleton may have moved.
    const bool found = [&g] {
        if (g.callLevel != '6' || theirSeatMark() != rhoSeatLetter()) return false;
        if (!pickSideSingleton()) return false;
        const Suit single = g.chosenSuit;
        if (single != theirLastBidStrainIndex() || dealtRankIn(single, 1) > kTen) return false;
        if (partnerRankIn(single, 1) != kKing || partnerRankIn(single, 2) != kJack) return false;
        return playedRank(single, 2) == kNoCard;
    }();
    g.chosenSuit = g.trumpSuit;
    return found;
}

// With partner's queen on top, the jack and ten must both be unaccounted for, and the seat's top
// card is then compared with the nine (top - 3).
bool chosenSuitGapUnderPartnerTop() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    const Suit chosen = g.chosenSuit;
    const Rank top = partnerRankIn(chosen, 1);
    if (top < kTen || !ourSideHoldsTopCards(true)) return false;
    if (isRankAccountedForInChosen(top - 1) || isRankAccountedForInChosen(top - 2)) return false;
    // The isEquivalentUp calls below are given no suit, so curSuit has to name the chosen one
    // first.
    g.curSuit = chosen;
    const Rank seatTop = seatRankIn(chosen, 1);
    return isEquivalentUp(top - 3, seatTop) ||
           isEquivalentUp(seatTop, partnerRankIn(chosen, 3) - 3);
}

bool hasQueenThirdThreeCardSuit() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (isTrumpSuit(suit) || lengthWithDummyOf(suit) > 6 || playedRank(suit, 1) != kNoCard) {
            continue;
        }
        // A three-card holding whose lowest card is the queen can only be A-K-Q.
        if (seatRankIn(suit, 3) == kQueen && seatRankIn(suit, 4) == kNoCard) return true;
    }
    return false;
}

bool findPartnerKingDoubletonSuit() {
    return pickFirstSuitDirect([](Suit suit) {
        const Rank second = partnerRankIn(suit, 2);
        // The kNoCard check keeps out a bare king, which would otherwise pass the jack-or-lower
        // test; K-7 qualifies, K-Q does not.
        const bool kingDoubleton = partnerRankIn(suit, 1) == kKing && second != kNoCard &&
                                   second <= kJack && partnerRankIn(suit, 3) == kNoCard;
        const bool seatShort = seatRankIn(suit, 1) != kNoCard && seatRankIn(suit, 3) == kNoCard;
        return kingDoubleton && seatShort && playedRank(suit, 1) == kNoCard;
    });
}

std::int32_t firstSuitForPartnerRuff() {
    const AGlobal& g = sharedGlobal();
    if (!g.trumpContract || partnerRankIn(g.trumpSuit, 1) == kNoCard) return kNoSuit;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        // The top card is judged as dealt, so a suit that began with the ace stays excluded after
        // the ace is played.
        if (seatRankIn(suit, 1) == kNoCard || dealtRankIn(suit, 1) > kQueen) continue;
        if (lengthWithDummyOf(suit) > 3 && partnerRankIn(suit, 1) == kNoCard) return suit;
    }
    return kNoSuit;
}

bool findQueenJackThirdPartnerVoidSuit() {
    return pickFirstSuitDirect([](Suit suit) {
        if (isTrumpSuit(suit)) return false;
        const bool queenJackThird = seatRankIn(suit, 1) == kQueen && seatRankIn(suit, 2) == kJack &&
                                    seatRankIn(suit, 3) != kNoCard &&
                                    seatRankIn(suit, 4) == kNoCard;
        // Exactly one of the ace and king has gone: A and 5 played passes, A and K played fails.
        return queenJackThird && partnerRankIn(suit, 1) == kNoCard &&
               playedRank(suit, 1) >= kKing && playedRank(suit, 2) <= kQueen;
    });
}

bool findAceDoubletonOppositeQueenJack() {
    return pickFirstSuitDirect([](Suit suit) {
        if (isTrumpSuit(suit) || playedRank(suit, 1) != kNoCard) return false;
        const bool queenJack = partnerRankIn(suit, 1) == kQueen && partnerRankIn(suit, 2) == kJack &&
                               partnerRankIn(suit, 3) != kNoCard &&
                               partnerRankIn(suit, 5) == kNoCard;
        // The card beside the ace is unrestricted, so A-K alone passes as well as A-4.
        return queenJack && seatRankIn(suit, 1) == kAce && seatRankIn(suit, 2) != kNoCard &&
               seatRankIn(suit, 3) == kNoCard;
    });
}

bool findSolidHonourSideSuit() {
    return pickFirstSuitDirect([](Suit suit) {
        // Five ranks are ten or higher, so more than three means A-K-Q plus the jack or ten. Cards
        // already played in the suit do not rule it out.
        return !isTrumpSuit(suit) && countPartnershipTensOrBetter(suit) > 3 &&
               ourSideDealtTopHonours(suit, false);
    });
}

bool planSuitCountAceWithPartner() {
    const AGlobal& g = sharedGlobal();
    // Despite its name, planSuitCount is used as a suit index here; zero or below means no second
    // suit.
    const Suit second = g.planSuitCount;
    if (second <= 0 || second == g.chosenSuit || partnerRankIn(second, 1) != kAce) return false;
    return g.chosenSuit == g.planSuit && g.planSeat == g.curSeat && !g.planFlag;
}

bool solidSideSuitNinesUp() {
    const AGlobal& g = sharedGlobal();
    return pickFirstSuitDirect([&g](Suit suit) {
        if (isTrumpSuit(suit) || playedRank(suit, 1) != kNoCard) return false;
        // One hand must hold the five cards itself: a 4-4 split fails, 5-1 passes.
        if (holdingLength(g.curSeat, suit) < 5 && holdingLength(partnerOf(g.curSeat), suit) < 5) {
            return false;
        }
        // All six ranks are needed, so a missing ten alone rejects the suit. With nothing played,
        // no rank can count merely because it has already gone.
        for (Rank rank = kAce; rank >= kNine; --rank) {
            if (!isRankAccountedForIn(suit, rank)) return false;
        }
        return true;
    });
}

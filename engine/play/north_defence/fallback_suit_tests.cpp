/*
 * Searches the side suits for holdings to lead, ruff or finesse, and reports the suit through
 * chosenSuit, in some cases with a plan in planSuit and planSeat. Walks run from spades to
 * diamonds, so the earlier of two fitting suits wins. The small honour tests read curSuit and
 * serve as conditions inside walks that set it. Played cards are looked up by place from the
 * highest down, which also shows how many have gone.
 */
#include "engine/core/honours.h"
#include "engine/play/north_defence/fallback_suit_tests.h"

#include "engine/core/card_ranks.h"
#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/play/east_west/ace_king_queen.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/tentative_plays.h"

namespace {

using defence::accounted;

// The seat's n-th trump for the plans through partner: n is the seat's trump count when it
// declares, dummy's otherwise.
Rank seatTrumpAtDeclarersCount() {
    const Suit t = sharedGlobal().trumpSuit;
    // For a declarer the count equals the seat's own length, so the read gives its lowest trump:
    // king-eight-three gives the three. Otherwise dummy's length picks the place in the seat's
    // holding, and a count of zero gives kNoCard.
    const int n = isCurrentSeatDeclarer() ? seatLengthIn(t) : holdingLength(dummySeat(), t);
    return n > 0 ? seatRankIn(t, n) : kNoCard;
}

bool cardsOfTheSuitPlayed(int count) {
    // The card in this place exists only once that many have been played, so one lookup replaces a
    // count.
    return playedRank(sharedGlobal().curSuit, count) != kNoCard;
}

}  // namespace

bool findSuitPartnerKingAceUnplayed() {
    AGlobal& g = sharedGlobal();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit)) continue;
        if (partnerRankIn(suit, 1) != kKing) continue;
        const Rank top = seatRankIn(suit, 1);
        // Partner is headed by the king and the seat by the queen or lower, so the ace is in
        // neither hand. If it has not been played either, an opponent holds it.
        if (top == kNoCard || top > kQueen || highestPlayed(suit) == kAce) continue;
        g.chosenSuit = suit;
        return true;
    }
    return false;
}

bool planRuffSuitSeatHonoursBeaten() {
    AGlobal& g = sharedGlobal();
    if (!g.trumpContract || partnerLengthIn(g.trumpSuit) < 2) return false;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit) || partnerLengthIn(suit) != 0) continue;
        const Rank top = seatRankIn(suit, 1);
        if (top < kJack || seatRankIn(suit, 2) != top - 1) continue;
        // Something higher must have gone, but not so much that the seat's top card is high. With
        // queen-jack, the ace gone passes; ace and king both gone are refused, because the queen
        // is then the best card left.
        if (playedRank(suit, 1) <= top || playedRank(suit, 2) == top + 1) continue;
        g.chosenSuit = suit;
        g.planSuit = suit;
        g.planSeat = g.curSeat;
        return true;
    }
    return false;
}

bool planAceKingDoubletonOppositeQueen() {
    AGlobal& g = sharedGlobal();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit) || playedRank(suit, 1) != kNoCard) continue;
        // Two cards with the king second can only be ace-king.
        if (seatLengthIn(suit) != 2 || seatRankIn(suit, 2) != kKing) continue;
        if (partnerLengthIn(suit) < 4 || partnerRankIn(suit, 1) != kQueen) continue;
        g.chosenSuit = suit;
        g.planSuit = suit;
        g.planSeat = g.curSeat;
        return true;
    }
    return false;
}

bool pickFinesseSuitOppositeAce() {
    AGlobal& g = sharedGlobal();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit) || playedRank(suit, 1) != kNoCard) continue;
        if (seatLengthIn(suit) < 4 || seatRankIn(suit, 1) > kJack || seatRankIn(suit, 2) < kEight) {
            continue;
        }
        const Rank second = partnerRankIn(suit, 2);
        // The upper limits in both hands leave king and queen outside them. Ten-nine-four-two
        // opposite ace-jack-six-three passes.
        if (partnerLengthIn(suit) < 4 || partnerRankIn(suit, 1) != kAce || second < kNine ||
            second > kJack) {
            continue;
        }
        g.chosenSuit = suit;
        return true;
    }
    return false;
}

bool pickSuitToDriveOutAce() {
    return pickFirstSuit([](Suit suit) {
        return isSideSuit(suit) && !accounted(kAce) && honoursBelowAceAccounted();
    });
}

// Asks whether only the ace still stands above the side's honours, in three cases by what has been
// played. King and queen both held pass the first; king gone with queen and jack held pass the
// second; king and jack gone with queen and ten held pass the third.
bool honoursBelowAceAccounted() {
    // A king in first place also tells that the ace has not been played, since it would rank above
    // it.
    const Rank first = playedAt(1);
    const Rank second = playedAt(2);
    // King and queen are ours or gone, and neither was the highest card played.
    if (accounted(kKing) && accounted(kQueen) && first != kKing && first != kQueen) return true;
    // The king fell; queen and jack placed, and the jack not the next card played.
    if (first == kKing && accounted(kQueen) && accounted(kJack) && second != kJack) return true;
    // King and jack fell; queen, jack and ten placed, the ten not the third card played.
    return first == kKing && accounted(kQueen) && accounted(kJack) && accounted(kTen) &&
           second == kJack && playedAt(3) != kTen;
}

bool pickSolidSuitAfterEightPlayed() {
    if (!topTrumpBeatsOpponents(false)) return false;
    return pickFirstSuit([](Suit suit) {
        // With eight cards gone and partner void, at most five are left between the seat and the
        // opponents.
        return isSideSuit(suit) && cardsOfTheSuitPlayed(8) && holdsMasterCard() &&
               sidePlannedCurrentSuit() && partnerLengthIn(suit) == 0 &&
               ourSideDealtTopHonours(suit, false) && !opponentShowedOutOfCurrentSuit();
    });
}

bool chosenSuitVoidAndOursTop() {
    // This call has to come first: it puts partner's singleton suit in chosenSuit, which the next
    // test reads.
    if (!partnerHasSingletonSideSuit()) return false;
    if (seatLengthIn(sharedGlobal().chosenSuit) != 0) return false;
    return ourSideHoldsTopCards(true);
}

bool cashAfterQueenDropped() {
    const AGlobal& g = sharedGlobal();
    const Suit suit = firstSuitWhere([](Suit s) {
        return isSideSuit(s) && partnerLengthIn(s) > 0 && !cardsOfTheSuitPlayed(5);
    });
    if (suit == kNoSuit) return false;
    const TheDeckRec& second = g.lastTrick[2];
    const Seat seat = g.curSeat;
    // The queen must have come from an opponent; one from the seat or its partner ends the test.
    if (second.rank != kQueen || second.seat == seat || second.seat == partnerOf(seat)) {
        return false;
    }
    if (workHandRank(suit, 1) != kAce || workHandRank(suit, 2) != kJack ||
        workHandRank(suit, 3) != kNine) {
        return false;
    }
    // Both gaps in the ace-jack-nine holding must still be open, so a king or ten that is held or
    // already played refuses it.
    if (isRankAccountedForIn(suit, kKing) || isRankAccountedForIn(suit, kTen)) return false;
    return findSuitToCashOrEstablish(false);
}

bool planKingSuitThroughPartner() {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit) || seatRankIn(suit, 1) != kKing) continue;
        const Rank partnerTop = partnerRankIn(suit, 1);
        if (partnerTop == kNoCard || partnerTop > kQueen || highestPlayed(suit) == kAce) continue;
        // The plan is for partner's hand and the suit to lead is trumps, so the seat's counted
        // trump must lie below partner's top one: a four under a jack passes, a queen does not.
        if (seatTrumpAtDeclarersCount() >= partnerRankIn(t, 1)) continue;
        g.planSuit = suit;
        g.planSeat = partnerOf(g.curSeat);
        g.planFlag = 1;
        g.chosenSuit = t;
        return true;
    }
    return false;
}

bool pickSuitBesideVoidWinners() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard keep;
    for (Suit b = kSpades; b <= kDiamonds; ++b) {
        if (!isSideSuit(b) || seatLengthIn(b) != 0) continue;
        g.curSuit = b;
        if (!ourSideHoldsTopCards(false) || !ourSideWinnersAfterPlay()) continue;
        // Partner needs three cards in the void suit, unless eleven have been played and at most
        // two are left.
        if (partnerLengthIn(b) < 3 && !cardsOfTheSuitPlayed(11)) continue;
        // 1. Exactly one other held side suit topped by the side without the seat's master.
        int topped = 0;
        Suit found = kNoSuit;
        for (Suit s = kSpades; s <= kDiamonds; ++s) {
            if (s == b || !isSideSuit(s) || seatLengthIn(s) == 0) continue;
            g.curSuit = s;
            if (ourSideHoldsTopCards(false) && !holdsMasterCard()) {
                ++topped;
                found = s;
                // Written while still counting, so chosenSuit can be changed even when the
                // function returns false.
                g.chosenSuit = s;
            }
        }
        // A wrong count here ends the whole search, while a wrong count of open suits below lets
        // the next void suit be tried.
        if (topped != 1) return false;
        // 2. Exactly one remaining held side suit that the side does not top.
        int open = 0;
        for (Suit s = kSpades; s <= kDiamonds; ++s) {
            if (s == b || s == found || !isSideSuit(s) || seatLengthIn(s) == 0) continue;
            g.curSuit = s;
            if (!ourSideHoldsTopCards(false)) ++open;
        }
        if (open == 1) return true;
    }
    return false;
}

bool pickAceQueenFinesseSuit() {
    AGlobal& g = sharedGlobal();
    std::int32_t first = 0;
    std::int32_t second = 0;
    Suit suit = g.curSuit;
    // When the pattern gives two suits, the trump suit is passed over for the other one. Without
    // the pattern, curSuit is the candidate.
    if (longSuitsPattern(first, second)) suit = first == g.trumpSuit ? second : first;
    if (!inSuitRange(suit)) return false;
    const CurSuitGuard keep;
    g.curSuit = suit;
    if (ourSideHoldsTopCards(false) || !findSuitToLeadThrough()) return false;
    // Set again because findSuitToLeadThrough() has run since, and the master and rank tests below
    // depend on curSuit.
    g.curSuit = suit;
    // The shape is counted from this card: partner's top three below it, the seat's second two
    // below it, and the rank between still out. Ace-queen opposite a jack with the king missing
    // fits, and so does king-jack opposite a ten once the ace has gone.
    const Rank top = seatRankIn(suit, 1);
    if (partnerRankIn(g.trumpSuit, 1) >= seatTrumpAtDeclarersCount() || !holdsMasterCard() ||
        isRankAccountedFor(top - 1) || partnerLengthIn(suit) < 2 ||
        top != partnerRankIn(suit, 1) + 3 || seatRankIn(suit, 2) != top - 2) {
        return false;
    }
    g.chosenSuit = suit;
    return true;
}

bool pickSuitWithTopHonoursShort() {
    return pickFirstSuit([](Suit suit) {
        if (!isSideSuit(suit) || seatRankIn(suit, 1) < kJack || partnerRankIn(suit, 1) < kJack) {
            return false;
        }
        const int length = lengthWithDummy();
        // At least two cards on each side of a total of five means three opposite two, such as
        // ace-queen-four opposite king-jack.
        const bool fiveCards = length == 5 && seatLengthIn(suit) >= 2 &&
                               partnerLengthIn(suit) >= 2 && jackAmongTopThree();
        const bool threeCards = length == 3 && seatLengthIn(suit) > 0 && partnerLengthIn(suit) > 0;
        Flag holds = 0;
        return (fiveCards || threeCards) && ourSideHoldsAceKingQueen(false, holds);
    });
}

bool jackAmongTopThree() {
    for (int slot = 1; slot <= 3; ++slot) {
        if (seatRank(slot) == kJack || partnerRank(slot) == kJack) return true;
    }
    return false;
}

bool findAceQueenSuitOverLowPartner() {
    return pickFirstSuit([](Suit suit) {
        const Rank third = seatRankIn(suit, 3);
        const Rank partnerTop = partnerRankIn(suit, 1);
        // The limits of nine keep the ten out of both hands as well. Ace-queen-seven opposite
        // eight-three passes while king and jack are out.
        return isSideSuit(suit) && seatRankIn(suit, 1) == kAce && seatRankIn(suit, 2) == kQueen &&
               third != kNoCard && third <= kNine && partnerLengthIn(suit) == 2 &&
               partnerTop <= kNine && !accounted(kKing) && !accounted(kJack);
    });
}

#include "engine/play/support/contract_arithmetic.h"

#include "engine/core/card_ranks.h"
#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/tentative_plays.h"

namespace {

// The contract's level 1..7 from callLevel; tricks needed are level + 6.
int contractLevel() {
    return sharedGlobal().callLevel - '0';
}

std::int32_t eastWestTricks() {
    return completedTrickCount() - sharedGlobal().nsTricksWon;
}

// Tricks won by the side of a seat; -1 for a seat outside 1..4.
std::int32_t tricksOfSide(Seat seat) {
    if (isNorthSouth(seat)) return sharedGlobal().nsTricksWon;
    if (isEastWest(seat)) return eastWestTricks();
    return -1;
}

// curSeat's winners from the top of one suit, and its trumps in the trump suit.
std::int32_t topWinnersInSuit(Suit suit) {
    const AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    const Rank s1 = heldRank(seat, suit, 1);
    const Rank s2 = heldRank(seat, suit, 2);
    const Rank s3 = heldRank(seat, suit, 3);
    const Rank s4 = heldRank(seat, suit, 4);
    const Rank x1 = playedRank(suit, 1);
    const Rank x2 = playedRank(suit, 2);
    const Rank x3 = playedRank(suit, 3);
    std::int32_t winners = 0;
    // 5.1 The ace.
    if (s1 == kAce) ++winners;
    // 5.2 The king: A-K, or the king once the ace has gone.
    if ((s1 == kAce && s2 == kKing) || (x1 == kAce && s1 == kKing)) ++winners;
    // 5.3 The queen: A-K-Q, the queen second after the ace, or on top after the king.
    if ((s1 == kAce && s2 == kKing && s3 == kQueen) || (x1 == kAce && s2 == kQueen) ||
        (x2 == kKing && s1 == kQueen)) {
        ++winners;
    }
    // 5.4 The jack: A-K-Q-J, the jack third after the ace, or second after the king.
    if ((s1 == kAce && s2 == kKing && s3 == kQueen && s4 == kJack) || (x1 == kAce && s3 == kJack) ||
        (x2 == kKing && s2 == kJack)) {
        ++winners;
    }
    if (!g.trumpContract || suit != g.trumpSuit) return winners;
    // 5.5 The length of a trump suit headed by the top trumps.
    const bool solidTop = (s1 == kAce && s2 == kKing && s3 == kQueen) ||
                          (x1 == kAce && s1 == kKing && s2 == kQueen) ||
                          (x2 == kKing && s1 == kQueen);
    if (!trumpsAccountedFor() && !solidTop) return winners;
    std::int32_t missing = 0;
    if (x1 != kAce) {
        missing = 3;
    } else if (x2 != kKing) {
        missing = 2;
    } else {
        missing = x3 == kQueen ? 0 : 1;
    }
    const std::int32_t trumps =
        g.dummyLetter == g.actingLetter ? dummyTrumpCount() : trumpHeldCount();
    return winners + trumps - missing;
}

}  // namespace

bool wouldMakeContractWith(std::int32_t n) {
    const std::int32_t tricks = tricksOfSide(sharedGlobal().curSeat);
    return tricks >= 0 && n + tricks >= contractLevel() + 6;
}

bool wouldSetContractWith(std::int32_t n) {
    const std::int32_t tricks = tricksOfSide(sharedGlobal().curSeat);
    return tricks >= 0 && n + tricks > 7 - contractLevel();
}

bool opponentsWouldSetWith(std::int32_t n, bool needTop) {
    const Seat seat = sharedGlobal().curSeat;
    if (!inSeatRange(seat)) return false;
    const std::int32_t theirs = tricksOfSide(lhoOf(seat));
    if (n + theirs <= 7 - contractLevel()) return false;
    Flag flag = 0;
    seatTopBeatsPlayed(needTop, flag);
    return flag != 0;
}

void seatTopBeatsPlayed(bool test, Flag& flag) {
    const AGlobal& g = sharedGlobal();
    if (!test) {
        flag = 1;
        return;
    }
    const Rank s1 = heldRank(g.curSeat, g.curSuit, 1);
    if (s1 > playedRank(g.curSuit, 1) && heldRank(g.curSeat, g.curSuit, 2) != kNoCard &&
        s1 >= kNine) {
        flag = 1;
    }
}

bool topWinnersMakeContractExactly() {
    const AGlobal& g = sharedGlobal();
    const std::int32_t tricks = tricksOfSide(g.curSeat);
    if (tricks < 0) return false;
    std::int32_t winners = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) winners += topWinnersInSuit(suit);
    // 5.6 Exactly the tricks the contract needs.
    return contractLevel() + 6 == winners + tricks;
}

bool trumpTricksMakeContract() {
    AGlobal& g = sharedGlobal();
    // 6.1 A trump contract and a trump in the seat's hand.
    if (!g.trumpContract || !inSuitRange(g.trumpSuit)) return false;
    const Suit saved = g.curSuit;
    g.curSuit = g.trumpSuit;
    bool answer = false;
    if (heldRank(g.curSeat, g.trumpSuit, 1) != kNoCard) {
        // 6.2 Safe trumps: all accounted for, or the master with a single trump out.
        const bool safe =
            trumpsAccountedFor() ||
            (holdsMasterCard() && playedCountInSuit(true) + sideLengthInCurrentSuit() == 12);
        // 6.3 The trumps of the hand that plays make the contract.
        const std::int32_t count = isCurrentSeatDeclarer() ? trumpHeldCount() : dummyTrumpCount();
        answer = safe && wouldMakeContractWith(count);
    }
    // 6.4 The trumps carry the play.
    if (answer) g.playRuleFlagB = 1;
    g.curSuit = saved;
    return answer;
}

bool ruffingPlanMakesContract(std::int32_t a) {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    const Suit saved = g.curSuit;
    const Seat seat = g.curSeat;
    const Seat partner = partnerOf(seat);
    std::int32_t counted = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        // 7.1 A singleton master of the seat's in a suit partner is void in.
        if (!holdsMasterCard() || heldRank(seat, suit, 2) != kNoCard ||
            heldRank(partner, suit, 1) != kNoCard) {
            continue;
        }
        // 7.2 The winners of the suit to be ruffed out.
        g.curSuit = a;
        if ((ourSideHoldsTopCards(false) || holdsMasterCard()) && heldRank(seat, a, 2) != kNoCard) {
            ++counted;
        }
        if (ourSideWinnersAfterPlay() && heldRank(partner, a, 3) != kNoCard) ++counted;
        // 7.3 The seat must hold a trump.
        if (heldRank(seat, g.trumpSuit, 1) == kNoCard) continue;
        // 7.4 Partner's top card of the suit must beat the seat's card at its trump count.
        const std::int32_t trumps = trumpHeldCount();
        const Rank seatCard = trumps >= 1 && trumps <= 13 ? heldRank(seat, a, trumps) : kNoCard;
        if (heldRank(partner, a, 1) <= seatCard) continue;
        // 7.5 The ruffs, the winners and partner's length make the contract. Partner's trumps
        // are counted without moving the acting seat.
        const Seat acting = g.bidderSeat;
        const std::int32_t partnerTrumps = partnerTrumpCount();
        g.bidderSeat = acting;
        recountActingHand();
        if (wouldMakeContractWith(partnerSuitCount(false) + counted + partnerTrumps -
                                  trumpHeldCount())) {
            g.chosenSuitMemo = suit;
            g.chosenSuit = suit;
            g.suitChoiceFlags[1] = 1;
            g.curSuit = saved;
            return true;
        }
    }
    // 7.6 No suit.
    g.curSuit = saved;
    return false;
}

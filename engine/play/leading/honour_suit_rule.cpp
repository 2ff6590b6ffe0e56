#include "engine/play/leading/honour_suit_rule.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/north_play/losing_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"

void playHonourSuitRule(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit x = g.curSuit;
    const Seat seat = g.curSeat;
    if (!inSuitRange(x) || !inSeatRange(seat)) return;
    const Seat partner = partnerSeat();
    const auto s = [&](int k) { return heldRank(seat, x, k); };
    const auto p = [&](int k) { return heldRank(partner, x, k); };
    const Suit trumps = g.trumpSuit;
    const Suit flagged = firstFlaggedHeldSuit();
    const bool defender = isDefenderActing();
    const bool accounted = trumpsAccountedFor();
    const Rank o1 = playedRank(x, 1);

    // Rule 1: the ace of the suit still out, partner's honour over the seat's: another suit.
    if (g.levelAdvanced && p(1) != kAce && s(1) != kAce && o1 != kAce && p(1) >= kTen &&
        p(2) >= 1 && p(2) <= kNine && s(2) >= kTen && findSuitToCashOrEstablish(false)) {
        g.curSuit = g.chosenSuit;
        card_action::playInCurrent(decided);
        return;
    }
    // Rule 2: the flagged suit's short touching honours: the top.
    if (flagged == x && !ourSideHasMasterSequence() && s(3) == kNoCard && nextCardIsSafe() &&
        (p(1) == s(1) - 1 || p(1) == s(1) + 1) && o1 < s(1)) {
        card_action::commitSuit(x, decided);
        return;
    }
    // Rule 3: the declaring side's flagged suit headed by a broken honour sequence: the top.
    if (!defender && flagged == x && s(1) >= kQueen && p(1) < s(1) && playedRank(x, 4) == kNoCard &&
        s(1) == s(3) + 2 && p(3) == kNoCard && s(5) != kNoCard) {
        card_action::commitSuit(x, decided);
        return;
    }
    // Rule 4: the flagged suit with the jack third, the ace out: the top.
    if (!defender && flagged == x && s(3) == kJack && !isRankAccountedFor(kAce)) {
        card_action::commitSuit(x, decided);
        return;
    }
    // Rule 5: the flagged suit above the cards played: the chooser's card.
    if (flagged == x && o1 < s(1)) {
        if (!(s(3) == kJack && !isRankAccountedFor(kAce))) card_action::playInCurrent(decided);
        return;
    }
    // Rule 6: touching tops: duck to the longer hand.
    if (!defender && (p(1) == s(1) + 1 || p(1) == s(1) - 1)) {
        const bool dummyActs = g.actingLetter == g.dummyLetter;
        const std::int32_t dummyCount = dummyHeldCount(true);
        const std::int32_t ownCount = heldCountOfCurrentSuit();
        if ((dummyActs && dummyCount > ownCount) ||
            (g.dummyLetter == seatLetter(partner) && dummyCount < ownCount)) {
            if (card_action::playInCurrent(decided)) return;
        }
    }
    // Rule 7: partner void, or a short hand to play: the top unless partner's card runs it.
    if (!defender && s(1) != kNoCard) {
        const std::int32_t toPlay =
            g.actingLetter == g.dummyLetter ? dummyHeldCount(true) : heldCountOfCurrentSuit();
        if ((p(1) == kNoCard || toPlay < 3) && !runPartnerSuitTest(true)) {
            g.curSuit = x;
            card_action::commitSuit(x, decided);
            return;
        }
        g.curSuit = x;
    }
    // Rule 8: partner's single trump: the side singleton partner is void in instead.
    if (g.levelAdvanced && x == trumps && p(1) != kNoCard && p(2) == kNoCard &&
        completedTrickCount() <= 5 && findLosingSingletonPartnerVoid() &&
        !wouldMakeContractWith(0)) {
        const Suit y = g.chosenSuit;
        if (accounted) {
            commitPlayDecision(decided);
            return;
        }
        if (!opponentShowedOutOf(y)) {
            commitPlayDecision(decided);
            if (opponentsWouldSetWith(1, false)) g.playRuleFlagB = 1;
            return;
        }
    }
    g.curSuit = x;
    // Rule 9: the master trump beside the jack or ten, the queen out: hold back.
    if (x == trumps && holdsMasterCard() && !isRankAccountedFor(kQueen) && p(1) != kNoCard &&
        (p(1) == kJack || s(3) == kJack || s(2) == kJack)) {
        return;
    }
    // Rule 10: a slam's trumps with partner's single honour: the chooser's trump.
    if (!defender && g.callLevel >= '6' && x == trumps && !accounted && g.trumpSafetyFlag &&
        p(2) == kNoCard && p(1) >= kJack && s(4) >= 1 && s(4) <= kNine &&
        card_action::playInCurrent(decided)) {
        return;
    }
    // Rule 11: two trumps out with the high cards placed: the top trump.
    if (!defender && x == trumps && p(1) <= kNine && s(2) >= kTen && !opponentShowedOutOf(trumps) &&
        trumpsAllOut(2) && fourHighCardsAccounted(0) && !findSuitWithMaster(true, false)) {
        card_action::commitSuit(x, decided);
        return;
    }
    // Rule 12: without the master: the chooser's card.
    if (!holdsMasterCard()) {
        card_action::playInCurrent(decided);
        return;
    }
    // Rule 13: the master: the top.
    card_action::commitSuit(x, decided);
}

void playTowardsTopCardSuit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    decided = 0;
    const Suit saved = g.curSuit;
    const Suit y = findSuitWithTopCardOpposite();
    g.curSuit = y;
    if (y == kNoSuit) {
        g.curSuit = saved;
        return;
    }
    if (heldRank(g.curSeat, y, 1) == kAce || heldRank(partnerSeat(), y, 1) == kAce) {
        if (chooseSuitForSeat(true) != 0) decided = 1;
        return;
    }
    card_action::commitSuit(y, decided);
}

std::int32_t firstFlaggedHeldSuit() {
    const AGlobal& g = sharedGlobal();
    // The suits the start-of-play estimate found without the ace on top in either hand of the
    // declaring side; the flags are kept in the order spades, hearts, diamonds, clubs.
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (g.defenceSuitFlags[suitIndexSHDC(suit)] != 0 && heldRank(g.curSeat, suit, 1) != kNoCard)
            return suit;
    }
    return kNoSuit;
}

std::int32_t findSuitWithTopCardOpposite() {
    const AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    if (!inSeatRange(seat)) return kNoSuit;
    const Seat partner = partnerSeat();
    Suit found = kNoSuit;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (g.trumpContract && suit == g.trumpSuit) continue;
        const Rank s1 = heldRank(seat, suit, 1);
        const Rank p1 = heldRank(partner, suit, 1);
        const bool seatHolds = s1 != kNoCard;
        const bool aceGone = playedRank(suit, 1) == kAce;
        if ((p1 == kAce && seatHolds) ||
            (p1 == kKing && s1 == kAce && holdingLength(seat, suit) >= 3) ||
            (aceGone && p1 == kKing && heldRank(partner, suit, 2) != kNoCard && seatHolds) ||
            (aceGone && s1 == kKing && p1 == kQueen && heldRank(partner, suit, 2) != kNoCard)) {
            found = suit;
        }
    }
    return found;
}

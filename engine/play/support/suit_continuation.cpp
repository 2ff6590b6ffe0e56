/*
 * Picks the declaring side's next card or suit by testing holdings against fixed patterns.
 * endPlayTrumpTest runs an ordered list of rules on the suit the hand evaluation returns;
 * endPlayWithDealtHonours filters its decision, and plannedSuitAfterEndPlay uses that filtered
 * result as a test. The remaining functions look for a suit to play or cash, with the unblocking
 * search built on cashesWithoutBlock. Answers travel through the shared chosenSuit and
 * chosenCardIndex, so the decided flag or the return value must be checked before those are used.
 */
#include "engine/play/support/suit_continuation.h"

#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/north_play/ruff_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/trump_control.h"

namespace {

// The ranks may touch in either direction, but an empty slot is never a neighbour.
bool touch(Rank a, Rank b) {
    return a != kNoCard && b != kNoCard && (a == b + 1 || b == a + 1);
}

// The rules of the end-play test on curSuit; true once one decides.
bool endPlayRules(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    const Rank s1 = seatRank(1);
    const Rank s2 = seatRank(2);
    const Rank s3 = seatRank(3);
    const Rank p1 = partnerRank(1);
    const Rank p2 = partnerRank(2);
    const Rank p3 = partnerRank(3);
    const bool tops = ourSideHoldsTopCards(false);
    // 1. Declarer's K-10-x opposite dummy's long A-Q-x-8: lead the ten.
    const Suit l = g.countedLongestSuit;
    // Either hand may have the ace, since both tops need only be the king or better: A-10-x
    // opposite K-Q-x-8 passes too. Index 2 is the ten.
    if (isCurrentSeatDeclarer() && canRuffInTrumps() && trumpsAccountedFor() &&
        trumpHeldCount() > dummyTrumpCount() && g.trumpSafetyFlag && l == suit &&
        playedSlotCount(l) == 0 && partnerLength() >= 5 && p1 >= kKing && p2 == kQueen &&
        partnerRank(4) == kEight && s1 >= kKing && s2 == kTen && s3 != kNoCard) {
        g.chosenSuit = l;
        g.chosenCardIndex = 2;
        decided = 1;
        return true;
    }
    // 2-5. The side's top cards run from the leader.
    if (tops && touch(s1, p1) && !partnerLacksCardAtCount() && card_action::resumeTop(decided))
        return true;
    // Partner's two top cards run on into the seat's, as A-K opposite the queen. In each of these
    // rules resumeTop stands last, so it acts only once the holding fits, and when it answers
    // false the next rule gets its turn.
    if (tops && touch(p1, p2) && touch(p2, s1) && !partnerLacksCardAtCount() &&
        card_action::resumeTop(decided)) {
        return true;
    }
    // The seat has at most two cards here and partner at least three.
    if (tops && holdsMasterCard() && s3 == kNoCard && p3 != kNoCard &&
        card_action::resumeTop(decided))
        return true;
    if (tops && ourSideWinnersAfterPlay() && isEquivalentUp(p1, s1) && p3 != kNoCard &&
        s3 == kNoCard && card_action::resumeTop(decided)) {
        return true;
    }
    // 6. Top cards that do not simply cash: the chooser's card.
    if (tops && !(holdsMasterCard() && ourSideHonoursAllWin() && nextCardIsSafe() &&
                  sidePlannedCurrentSuit())) {
        // When all four cashing tests above hold, this step is skipped and the later rules decide.
        // A chooser answer of 0 also falls through to them.
        if (chooseLowestOrTopInSuit() != 0) {
            decided = 1;
            return true;
        }
    }
    // 7. At the six level with the fit nearly set up: cash elsewhere first.
    if (g.callLevel == '6' && playedCountInSuit(false) == 4 && playedAt(1) >= kKing &&
        workHandRank(suit, 4) >= kEight && p2 >= kEight && holdsMasterCard() &&
        lengthWithDummy() == 9 && !isRankAccountedFor(kQueen) && trumpsAccountedFor() &&
        findSuitToCashOrEstablish(false)) {
        // The search has just supplied chosenSuit, and the lowest card is taken from that suit. If
        // there is none, rule 8 still follows.
        if (chooseLowestCardOfChosenSuit()) {
            decided = 1;
            return true;
        }
    }
    // 8. The seat's master: from the leader.
    return holdsMasterCard() && card_action::resumeTop(decided);
}

}  // namespace

// An evaluation of 0 means no suit and leaves everything as it was. The flag is not cleared here,
// so callers that read it afterwards must pass it in as 0.
void endPlayTrumpTest(Flag& decided) {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    const Suit suit = handPlayEvaluation(true);
    if (suit == 0) return;
    g.curSuit = suit;
    endPlayRules(decided);
}

bool endPlayWithDealtHonours(Flag& decided) {
    endPlayTrumpTest(decided);
    if (!decided) return false;
    if (ourSideDealtTopHonours(sharedGlobal().chosenSuit, false)) return true;
    // Only the flag is taken back; chosenSuit and chosenCardIndex keep what the rules wrote.
    decided = 0;
    return false;
}

// The tests on the current suit come first because the end-play rules may overwrite chosenSuit.
// With the queen and ten still unaccounted for, K-9 opposite J-8 meets the rank tests. The rules
// must then settle on a different suit.
bool plannedSuitAfterEndPlay() {
    AGlobal& g = sharedGlobal();
    if (!sidePlannedCurrentSuit() || isRankAccountedFor(kQueen) || isRankAccountedFor(kTen)) {
        return false;
    }
    if (partnerRank(1) > kJack || partnerRank(2) < kEight) return false;
    if (seatRank(1) < kKing || seatRank(2) < kEight) return false;
    if (playedCountInSuit(false) < 4 || !nextCardIsSafe()) return false;
    const Suit current = g.curSuit;
    // The flag is local: callers see the return value and whatever was left in chosenSuit.
    Flag decided = 0;
    if (!endPlayWithDealtHonours(decided) || g.chosenSuit == current) return false;
    return ourSideHoldsTopCards(true);
}

// Two suits are involved. The ace-king-queen suit found must be the counted longest, with the seat
// void and partner holding it, while the jack is looked for in curSuit.
bool longSuitJackTest() {
    AGlobal& g = sharedGlobal();
    if (opponentsWouldSetWith(1, false) || !findSideSuitWithAceKingQueen()) return false;
    const Suit found = g.chosenSuit;
    if (found != g.countedLongestSuit || seatLengthIn(found) != 0 || partnerLengthIn(found) == 0) {
        return false;
    }
    if (partnerRank(1) != kJack && seatRank(2) != kJack && seatRank(3) != kJack) return false;
    // A suit to cash or establish turns the answer to false.
    return !findSuitToCashOrEstablish(false);
}

bool singletonHonourOppositeLength() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (isTrumpSuit(suit)) continue;
        g.curSuit = suit;
        // Exactly one card, the ten or higher.
        if (seatRank(1) < kTen || seatRank(2) != kNoCard) continue;
        if (partnerRank(2) < kTen || partnerRank(3) == kNoCard) continue;
        // Ten of the 13 cards held by the side or already played, say seven and three, leave at
        // most three outside.
        if (sideLengthInCurrentSuit() + playedCountInSuit(false) < 10) continue;
        if (!fourHighCardsAccounted(0)) continue;
        g.chosenSuit = suit;
        return true;
    }
    return false;
}

// The looser companion of the singleton honour test: the seat's one card may be of any rank, but
// partner needs four cards with the third at least a ten, and nine cards held or played are
// enough. In return there must also be a suit to cash or establish, or a trump in the seat below
// partner's best.
bool singletonOppositeFourCards() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (isTrumpSuit(suit)) continue;
        g.curSuit = suit;
        if (seatLength() != 1 || partnerRank(3) < kTen || partnerRank(4) == kNoCard) continue;
        if (sideLengthInCurrentSuit() + playedCountInSuit(false) < 9) continue;
        if (!fourHighCardsAccounted(0)) continue;
        const Suit t = g.trumpSuit;
        // The seat's own lowest trump under partner's top trump: entered with declarer's counts
        // while dummy is on play, the acting hand's trump count can lie past dummy's trumps (an
        // empty slot, lower than any card).
        const std::int32_t trumps = seatLengthIn(t);
        const bool ruffBelow =
            g.trumpContract && trumps > 0 && seatRankIn(t, trumps) < partnerRankIn(t, 1);
        // The search can move chosenSuit even on the way to a rejected suit, so the old value is
        // kept and put back before the next one is tried.
        const Suit chosen = g.chosenSuit;
        if (findSuitToCashOrEstablish(false) || ruffBelow) {
            g.chosenSuit = suit;
            return true;
        }
        g.chosenSuit = chosen;
    }
    return false;
}

bool secondCardUnderDummyTop() {
    AGlobal& g = sharedGlobal();
    const Suit suit = longestSuit();
    if (!inSuitRange(suit) || isTrumpSuit(suit)) return false;
    const Seat dummy = dummySeat();
    const Rank s1 = seatRankIn(suit, 1);
    // Lying under dummy's top, the seat's best card can only be the king or queen.
    if (s1 < kQueen || s1 >= heldRank(dummy, suit, 1)) return false;
    // The second card must beat dummy's second: K-J opposite A-10 passes. A singleton fails, as an
    // empty slot beats nothing.
    if (seatRankIn(suit, 2) <= heldRank(dummy, suit, 2) || playedSlotCount(suit) != 0) return false;
    g.chosenCardIndex = 2;
    g.chosenSuit = suit;
    return true;
}

// Matches the two hands against a list of holdings, s for the seat and p for partner. Ranks fall
// from slot 1, so an empty slot fixes the greatest length and a low slot with a high rank fixes
// the cards above it. Where partner's cards are to be cashed, the seat needs a card to reach them.
bool cashesWithoutBlock(std::int32_t suit) {
    if (!inSuitRange(suit)) return false;
    const Rank s[5] = {0, seatRankIn(suit, 1), seatRankIn(suit, 2), seatRankIn(suit, 3),
                       seatRankIn(suit, 4)};
    const Rank p[5] = {0, partnerRankIn(suit, 1), partnerRankIn(suit, 2), partnerRankIn(suit, 3),
                       partnerRankIn(suit, 4)};
    const Rank pl = playedRank(suit, 1);
    const bool seatHolds = s[1] != kNoCard;
    // A king in second place means the ace is above it, so this is A-K alone.
    if (s[2] == kKing && s[3] == kNoCard) return true;
    if (p[2] == kKing && p[3] == kNoCard && seatHolds) return true;
    // With the ace played, a bare king is high.
    if (p[1] == kKing && p[2] == kNoCard && pl == kAce && seatHolds) return true;
    if (s[1] == kKing && s[2] == kNoCard && pl == kAce) return true;
    // A queen in third place means exactly A-K-Q.
    if (s[3] == kQueen && s[4] == kNoCard) return true;
    if (p[3] == kQueen && p[4] == kNoCard && seatHolds) return true;
    // The seat has the ace, so partner's queen in second place lies under the king: A-x-x opposite
    // K-Q-x, with neither hand longer than three.
    if (s[1] == kAce && s[4] == kNoCard && p[4] == kNoCard && p[2] == kQueen) return true;
    if (p[1] == kAce && p[4] == kNoCard && s[4] == kNoCard && s[2] == kQueen) return true;
    // A-K-x opposite a queen-high holding of at most three cards.
    if (s[3] != kNoCard && s[2] == kKing && s[4] == kNoCard && p[4] == kNoCard && p[1] == kQueen) {
        return true;
    }
    if (p[3] != kNoCard && p[2] == kKing && p[4] == kNoCard && s[4] == kNoCard && s[1] == kQueen) {
        return true;
    }
    // A singleton no higher than the ten does not get in the way of partner's ace, or of the king
    // once the ace is gone.
    if (seatHolds && s[2] == kNoCard && s[1] <= kTen) {
        if (p[1] == kAce || (p[1] == kKing && pl == kAce)) return true;
    }
    if (p[1] >= kKing) {
        // The ace and king are split and one hand is the short one. Here partner has a doubleton,
        // as A-x opposite K-x-x; the line below takes a doubleton in the seat opposite at most
        // three cards. A partner doubleton is settled by this return and never reaches that line.
        if (p[2] != kNoCard && p[3] == kNoCard && s[4] == kNoCard) return s[1] >= kKing;
        return s[2] != kNoCard && s[1] >= kKing && s[3] == kNoCard && p[4] == kNoCard;
    }
    return false;
}

// Both hands must still hold a trump. The lowest suit number that qualifies wins, and the plan
// fields are written only on success.
bool findUnblockedCashSuit() {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (!g.trumpContract || seatLengthIn(t) == 0 || partnerLengthIn(t) == 0) return false;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit == t || !cashesWithoutBlock(suit)) continue;
        g.chosenSuit = suit;
        g.planSuit = suit;
        g.planSeat = g.curSeat;
        return true;
    }
    return false;
}

bool findUnblockedCashSuitSafe() {
    // Either condition is enough; the ruffing test is asked only while trumps are not accounted
    // for.
    if (!trumpsAccountedFor() && !declarerCanRuffSafely()) return false;
    return findUnblockedCashSuit();
}

#include "engine/play/support/trump_holding_tests.h"

#include "engine/core/card_ranks.h"
#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/north_defence/ruffing_chance.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/plan_recording_pickers.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

// The higher of the two opponents' top trumps of a seat's side.
Rank opponentsTopTrump(Seat seat) {
    const Suit trumps = sharedGlobal().trumpSuit;
    const Rank left = heldRank(lhoOf(seat), trumps, 1);
    const Rank right = heldRank(rhoOf(seat), trumps, 1);
    return left > right ? left : right;
}

// One for a suit whose top cards are ours, two when the next card wins as well.
std::int32_t topCardWinners() {
    if (!ourSideHoldsTopCards(false)) return 0;
    return ourSideWinnersAfterPlay() ? 2 : 1;
}

}  // namespace

bool isTrumpOneOf(std::int32_t a, std::int32_t b) {
    const Suit trumps = sharedGlobal().trumpSuit;
    return a == trumps || b == trumps;
}

bool longSuitPairHasTrumps() {
    if (trumpsAccountedFor()) return false;
    std::int32_t first = 0;
    std::int32_t second = 0;
    if (!longSuitsPattern(first, second)) return false;
    return isTrumpOneOf(first, second);
}

bool threeTopTrumpHonours() {
    const AGlobal& g = sharedGlobal();
    if (!g.trumpContract) return false;
    std::int32_t honours = 0;
    for (int slot = 1; slot <= 4; ++slot) {
        if (seatRankIn(g.trumpSuit, slot) >= kJack) ++honours;
        if (partnerRankIn(g.trumpSuit, slot) >= kJack) ++honours;
    }
    return honours >= 3;
}

bool trumpsOutstandingMore() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    g.curSuit = g.trumpSuit;
    const std::int32_t ours = sideLengthInCurrentSuit();
    const std::int32_t played = playedCountInSuit(true);
    // A long, strong trump fit with no short suit to ruff in: more trumps are out to draw,
    // and the leading tree's strong-fit trump rules open.
    if (ours >= 9 && threeTopTrumpHonours() && !earlyRuffingChance()) {
        g.moreTrumpsOutFlag = 1;
        g.strongTrumpFitFlag = 1;
    }
    return ours > 13 - ours - played;
}

bool trumpControlTest() {
    const AGlobal& g = sharedGlobal();
    if (!g.trumpContract || !inSeatRange(g.curSeat)) return true;
    const Rank opponents = opponentsTopTrump(g.curSeat);
    if (seatRankIn(g.trumpSuit, 1) > opponents) return false;
    return partnerRankIn(g.trumpSuit, 1) <= opponents;
}

bool partnerTopTrumpNotHighest() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return true;
    return partnerRankIn(g.trumpSuit, 1) <= opponentsTopTrump(g.curSeat);
}

bool aceQueenOfTrumpsSplit() {
    const Suit trumps = sharedGlobal().trumpSuit;
    if (seatRankIn(trumps, 1) != kAce) return false;
    if (partnerRankIn(trumps, 1) == kQueen && seatRankIn(trumps, 2) != kNoCard) return true;
    return seatRankIn(trumps, 2) == kQueen && partnerRankIn(trumps, 1) != kNoCard;
}

std::int32_t countWinnersForContract() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    // 1. Nothing counted, no suit seen.
    std::int32_t sum = 0;
    bool seen = false;
    // 2. Suit by suit.
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        const bool side = suit != g.trumpSuit;
        // 2.1 A side suit whose top cards are ours counts, and so do the top cards of every
        // other.
        if (side && (seatRankIn(suit, 1) != kNoCard || seen) && ourSideHoldsTopCards(false)) {
            sum += topCardWinners();
            for (Suit other = kSpades; other <= kDiamonds; ++other) {
                if (other == suit) continue;
                g.curSuit = other;
                sum += topCardWinners();
            }
            seen = true;
            g.curSuit = kDiamonds;
        }
        // 2.2 The seat's master card of the suit now under the cursor.
        if (side && holdsMasterCard()) {
            sum += ourSideHonoursAllWin() ? 2 : 1;
            seen = true;
        }
    }
    // 3. The winners counted.
    return sum;
}

bool trumpsAndWinnersMakeContract() {
    AGlobal& g = sharedGlobal();
    // 1. Two trumps or more.
    if (!g.trumpContract || seatLengthIn(g.trumpSuit) < 2) return false;
    // 2. The trumps of the hand that will take them: the seat's, or dummy's.
    CurSuitGuard keep;
    g.curSuit = g.trumpSuit;
    const bool declarer = isCurrentSeatDeclarer();
    const bool ownCount = (declarer && partnerLacksCardAtCount()) ||
                          (!declarer && nextCardIsSafe()) || cardAfterCountIsLast();
    std::int32_t tricks = ownCount ? trumpHeldCount() : dummyTrumpCount();
    // 3. One less without trump control; the side's winners added.
    if (trumpControlTest()) --tricks;
    tricks += countWinnersForContract();
    // 4. Enough for the contract.
    return wouldMakeContractWith(tricks);
}

bool ruffPlanWhenPartnerTrumpHigher() {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    // 1. The seat's lowest trump below partner's top trump.
    const std::int32_t count = isCurrentSeatDeclarer() ? trumpHeldCount() : dummyTrumpCount();
    if (seatRankIn(trumps, count) >= partnerRankIn(trumps, 1)) return false;
    CurSuitGuard keep;
    g.curSuit = g.establishSuit;
    // 2. Room to give up a trick: set up a four-card honour suit as the plan.
    if (!opponentsWouldSetWith(2, false) && planHonourFourCardSuit()) {
        g.planFlag = 1;
        return false;
    }
    // 3. Otherwise ruff in partner's short hand.
    if (!ourSideHasMasterSequence()) return findVoidForRuff();
    // 4. Nothing.
    return false;
}

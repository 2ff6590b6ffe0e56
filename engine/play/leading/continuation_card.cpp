#include "engine/play/leading/continuation_card.h"

#include "engine/core/card_ranks.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/card_inferences.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_pick_loop.h"

namespace {

// The count signal after four rounds: a three-card holding as dealt shows with the top card
// still held, a five-card one with the second or third card; reversed signals the lowest.
void countSignal(Suit x, std::int32_t dealt, Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.chosenSuit = x;
    if (!ourConvention("myRevSignF")) {
        const std::int32_t index = dealt == 3 ? 1 : (g.workHand[x][2].rank <= kJack ? 2 : 3);
        g.chosenCardIndex = index;
        g.curCardIndex = index;
        decided = 1;
        recordSignalCard();
        return;
    }
    g.curCardIndex = holdingLength(g.curSeat, x);
    recordSignalCard();
    g.chosenCardIndex = g.curCardIndex;
    decided = 1;
}

}  // namespace

void playOnInCurrentSuit(Flag& decided) {
    const AGlobal& g = sharedGlobal();
    if (heldRank(g.curSeat, g.curSuit, 1) == kNoCard || partnerSuitMark(g.curSuit)) return;
    chooseContinuationCard(decided);
}

void chooseContinuationCard(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit x = g.curSuit;
    const Seat seat = g.curSeat;
    if (!inSuitRange(x) || !inSeatRange(seat)) return;
    const Seat dummy = dummySeat();
    const std::int32_t dummyCards = holdingLength(dummy, x);
    const bool declarersLho = isDeclarersLho();

    // Step 1: from declarer's left the top card, dummy holding two or more.
    if (declarersLho && resumeFromLeader(true) && dummyCards >= 2) {
        decided = 1;
        return;
    }
    // Taking the top card keeps the suit and moves the cursor to the seat saved as leader, and
    // the later steps read the cursor as it leaves it. The notrump lead play saves the leading
    // seat there as it starts, so that is this seat: the cursor put back is where it already is.
    g.curSeat = seat;
    g.curSuit = x;
    // Step 2: the count after four rounds of a suit the seat followed third to.
    const std::int32_t dealt = dealtLengthIn(x);
    const bool countHolding = (dealt == 3 && g.workHand[x][2].rank <= kJack) || dealt == 5;
    if (g.lastTrick[3].seat == seat && g.lastTrickWinner.suit == x && countHolding &&
        playedRank(x, 4) != kNoCard && playedRank(x, 5) == kNoCard && dummyCards <= 1) {
        countSignal(x, dealt, decided);
        return;
    }
    // Step 3: the king taken by the ace at the second trick: partner's lead, go on from the top.
    const auto& second = g.trickHistory[2];
    if (!declarersLho && x != g.ledCardSuit && g.leaderLetter == seatLetter(partnerOf(seat)) &&
        dummyCards > 0 && playedRank(x, 5) == kNoCard && second[1].seat == seat &&
        second[1].rank == kKing && second[4].rank == kAce && heldRank(seat, x, 1) != kQueen &&
        !highCardPlayedInSuit(kQueen) && card_action::resumeTop(decided))
        return;
    g.curSeat = seat;
    g.curSuit = x;
    // Step 4: the seat's long suit, dummy void in it.
    if (dummyCards == 0 && x == longestSuit() && heldRank(seat, x, 1) != kNoCard &&
        g.workHand[x][6].rank != kNoCard && g.workHand[x][1].rank >= kTen &&
        chooseLowestOrTopInSuit() != 0) {
        g.leadMemo = x;
        if (holdsMasterCard()) g.chosenCardIndex = 1;
        decided = 1;
        return;
    }
    // Step 5: the lowest card.
    g.curSuit = x;
    if (chooseSuitForSeat(true) != 0) decided = 1;
}

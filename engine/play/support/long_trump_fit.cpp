#include "engine/play/support/long_trump_fit.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"

namespace {

// A suit both hands hold twice or more needs the top honours dealt to the side: A-K below the
// six level, A-K-Q at it.
bool strongEnough(Suit suit) {
    if (seatLengthIn(suit) < 2 || partnerLengthIn(suit) < 2) return true;
    return ourSideDealtTopHonours(suit, sharedGlobal().callLevel < '6');
}

}  // namespace

bool chooseSideSuitForPlay(bool useChosen) {
    AGlobal& g = sharedGlobal();
    const Suit base = useChosen ? g.chosenSuit : g.curSuit;
    const Suit trumps = g.trumpSuit;
    auto finish = [&](bool answer) {
        g.curSuit = base;
        return answer;
    };
    if (!inSeatRange(g.curSeat) || !inSuitRange(trumps)) return finish(false);
    // 1. Nine tricks or more wanted, trumps drawn, two trumps in each hand.
    if (g.planTrickTarget < 9 || !trumpsAccountedFor() || seatLengthIn(trumps) < 2 ||
        partnerLengthIn(trumps) < 2) {
        return finish(false);
    }
    // 2. The first and the last easy side suits.
    Suit first = kNoSuit;
    Suit last = kNoSuit;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == trumps || suit == base) continue;
        g.curSuit = suit;
        const bool easy = ourSideHasMasterSequence() || seatLength() <= 1 || partnerLength() <= 1;
        if (!easy) continue;
        if (first == kNoSuit) {
            first = suit;
        } else {
            last = suit;
        }
    }
    if (last == kNoSuit) return finish(false);
    // 3 and 4. Both must be strong enough.
    if (!strongEnough(last) || !strongEnough(first)) return finish(false);
    // 5. A suit just won that we hold singly and partner can ruff: keep it for the plan.
    if (!useChosen) {
        const Suit won = g.lastTrickWinner.suit;
        if (inSuitRange(won) && seatLengthIn(won) == 1 && partnerLengthIn(won) == 0 &&
            partnerLengthIn(trumps) > 0) {
            g.playMemoH = won;
            if (won != first && seatLengthIn(first) > 0) {
                g.chosenSuitMemo = first;
            } else if (won != last && seatLengthIn(last) > 0) {
                g.chosenSuitMemo = last;
            }
            g.suitChoiceFlags[1] = 1;
            g.playMemoL = base;
        }
    }
    return finish(true);
}

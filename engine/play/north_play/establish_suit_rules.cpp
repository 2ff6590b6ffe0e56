#include "engine/play/north_play/establish_suit_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/long_trump_fit.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/trump_holding_tests.h"

namespace {

using declarer_card::noteChosenSuit;

using declarer_card::chooserInCurrent;
using declarer_card::lowestOfChosen;

Rank s(Suit suit, int slot) { return seatRankIn(suit, slot); }
Rank p(Suit suit, int slot) { return partnerRankIn(suit, slot); }
Rank out(Suit suit, int slot) { return playedRank(suit, slot); }
Rank eval(Suit suit, int slot) { return dealtRankIn(suit, slot); }

// A-Q-x-x-x style holdings run from the top without a guard beside them: the dealt top card
// two above the third, six or more cards, the queen or better on top.
bool dealtTopOverGap(Suit suit) {
    return eval(suit, 1) == eval(suit, 3) + 2 && eval(suit, 6) != kNoCard && eval(suit, 1) >= kQueen;
}

}  // namespace

void northEstablishSuitRules(Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (decided || !inSeatRange(g.curSeat)) return;
    const Suit e = g.establishSuit;
    const Suit t = g.trumpSuit;
    const Seat seat = g.curSeat;
    const Seat partner = partnerOf(seat);
    const bool trumpsDrawn = trumpsAccountedFor();
    const int tricks = completedTrickCount();
    g.chosenSuit = e;
    g.curSuit = e;

    // E1. Trumps drawn and partner's top trump over the seat's lowest: cross in trumps to cash
    // another suit first.
    if (trumpsDrawn && s(t, 1) != kNoCard && !ourSideHasMasterSequence() &&
        findSuitToCashOrEstablish(false) && g.chosenSuit != t &&
        p(t, 1) > s(t, trumpHeldCount())) {
        g.curSuit = t;
        if (chooserInCurrent(decided)) return;
    } else {
        g.chosenSuit = e;
    }
    // E2. Late in the play, K-x facing the seat's nine-high doubleton: the top card, noting
    // the suit and partner for the defence reads.
    const Suit c = g.curSuit;
    if (tricks >= 9 && out(c, 4) == kNoCard && !ourSideHasMasterSequence() &&
        !opponentsWouldSetWith(1, false) && s(e, 1) >= kNine && p(e, 1) == kKing &&
        p(e, 2) != kNoCard && p(e, 2) <= kEight && s(e, 2) != kNoCard && s(e, 2) <= kEight) {
        commitPlayDecision(decided);
        g.ewPlayPair[1] = c;
        g.ewPlayPair[2] = partner;
        return;
    }
    // E3. The seat's queen second opposite partner's doubleton: unblock.
    if (g.trumpContract && tricks >= 7 && !ourSideHasMasterSequence() &&
        !opponentsWouldSetWith(1, false) && s(e, 2) == kQueen && p(e, 3) == kNoCard &&
        p(t, 1) != kNoCard) {
        commitPlayDecision(decided);
        return;
    }
    // E4. Both hands with the nine or better second, the king and queen out: back to the
    // leader in the suit.
    if (findSuitToCashOrEstablish(false) && p(e, 2) >= kNine && s(e, 2) >= kNine &&
        !isRankAccountedFor(kKing) && !isRankAccountedFor(kQueen) && resumeFromLeader(true)) {
        decided = 1;
        g.playMemoI = g.curSuit;
        return;
    }
    g.chosenSuit = e;
    // E5. The king led into partner's ace: the jack from J-x, else the lowest card.
    const Suit x = g.chosenSuit;
    if (p(x, 1) == kAce && x == g.ledCardSuit && g.ledCardRank == kKing && out(x, 2) <= kJack &&
        (s(x, 1) == kJack || p(x, 2) == kJack) && lowestOfChosen(decided)) {
        if (s(x, 1) == kJack) g.chosenCardIndex = 1;
        g.playMemoI = x;
        return;
    }
    // E6. Partner's top card two above its second, level with the seat's top: the top card.
    const Rank partnerTop = p(e, 1);
    if (ourSideHoldsTopCards(true) && partnerTop == p(e, 2) + 2 &&
        isEquivalentUp(partnerTop - 2, s(e, 1)) && nextCardIsSafeInSuit(g.chosenSuit)) {
        commitPlayDecision(decided);
        return;
    }
    // E7. Dealt five or more with the jack or better third, partner short and nothing played.
    if (eval(e, 3) >= kJack && eval(e, 5) != kNoCard && p(e, 3) == kNoCard &&
        out(e, 1) == kNoCard) {
        commitPlayDecision(decided);
        return;
    }
    // E8. The seat's queen second over partner's ten-high cards without a winner elsewhere.
    if (s(e, 2) == kQueen && out(e, 1) == kNoCard && p(e, 1) != kNoCard && p(e, 1) <= kTen &&
        partnerLacksWinner()) {
        commitPlayDecision(decided);
        noteChosenSuit(g.chosenSuit);
        return;
    }
    // E9. Trumps nearly drawn: lead low in the seat's singleton towards partner's honour and
    // plan the trumps next.
    if (g.playMemoSuitC == 0 && !holdsMasterCard() && trumpsAllOut(1) && trumpControlTest() &&
        pickSideSingleton()) {
        const Suit single = g.chosenSuit;
        if (single != e && p(single, 1) >= kJack && !holdsMasterInSuit(single) &&
            !ourSideHoldsTopCards(true) && !opponentsWouldSetWith(2, false) &&
            findSuitWithMasterForPlay(single) == 0 && lastOpponentBidByRho() &&
            lowestOfChosen(decided)) {
            g.planSuit = t;
            g.planSeat = seat;
            g.planFlag = 1;
            noteChosenSuit(t);
            g.playRuleFlagC = 1;
            return;
        }
    }
    // E10. The last side suit, dealt with a gap under the top, untouched and long enough that
    // the trumps make the contract: the top card, noted for the next round.
    if (trumpsDrawn && onlyOneSideSuitLeft(false) && g.chosenSuit == e) {
        g.curSuit = e;
        if (!holdsMasterCard() && p(e, 1) < s(e, 1) && out(e, 5) == kNoCard && dealtTopOverGap(e) &&
            wouldMakeContractWith(trumpHeldCount() + 4)) {
            commitPlayDecision(decided);
            g.planMemoC[1] = seat;
            g.planMemoC[2] = g.chosenSuit;
            return;
        }
    }
    // E11. The same suit on the next round, as noted.
    if (trumpsDrawn && onlyOneSideSuitLeft(false) && g.chosenSuit == e && g.planMemoC[2] == e &&
        g.planMemoC[1] == seat) {
        g.curSuit = e;
        if (!holdsMasterCard() && p(e, 1) < s(e, 1) && out(e, 1) == kNoCard && dealtTopOverGap(e) &&
            wouldMakeContractWith(trumpHeldCount() + 4)) {
            commitPlayDecision(decided);
            return;
        }
    }
    // E12. Without the master above partner's cards: duck a round.
    g.curSuit = e;
    if (!(holdsMasterCard() && s(e, 1) >= p(e, 1)) && lowestOfChosen(decided)) return;
    // E13. Advanced, trumps drawn: a side suit to duck while another suit or the trumps cash.
    if (g.callLevel <= '6' && g.levelAdvanced && trumpsDrawn && chooseSideSuitForPlay(false) &&
        findSuitForDuck() && (ourSideHoldsTopTrumps() || findSuitToCashOrEstablish(false))) {
        if (findSuitToCashOrEstablish(false) && lowestOfChosen(decided)) return;
        g.curSuit = t;
        chooserInCurrent(decided);
        return;
    }
    // E14. Honours in both hands with partner short: the card by the holding.
    const Suit current = g.curSuit;
    if (s(current, 2) >= kQueen && p(current, 1) >= kQueen && p(current, 3) == kNoCard &&
        out(current, 3) == kNoCard && chooserInCurrent(decided)) {
        return;
    }
    // E15. The top card of the suit to establish. Dummy may reach these rules void in that
    // suit (early, with declarer holding the suit): then it has no card of it to play, and the
    // trick stays undecided for the caller's next rules.
    g.chosenSuit = e;
    if (s(e, 1) != kNoCard) commitPlayDecision(decided);
}

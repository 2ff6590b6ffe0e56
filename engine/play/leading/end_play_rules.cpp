#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_card/suit_finders.h"
#include "engine/play/leading/marked_suit_rules.h"
#include "engine/play/leading/tree_terms.h"
#include "engine/play/north_defence/north_chosen_card.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/long_trump_fit.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace tree_terms;

namespace {

using declarer_card::commitTop;
using declarer_card::slamLevel;

// Rules O2a to O2c: the establishment suit with trumps drawn. Answers true when a rule that
// sends the rules on to rule P1 applied.
bool establishmentSuitEndPlay(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    const Suit e = d.establishmentSuit;
    if (!(g.levelAdvanced && inSuitRange(e) && d.trumpsAccounted)) return false;
    // O2a: a small slam on a long fit after a high trump won: low in the seat's singleton.
    const Suit memo = g.chosenSuitMemo;
    if (g.callLevel == '6' && inSuitRange(memo) && g.suitChoiceFlags[1] && memo == g.planSuit &&
        !g.playRuleFlagB && g.trumpFitLength > 9 && g.lastTrickWinner.suit == t &&
        g.lastTrickWinner.rank >= kTen && !seatHolds(memo) && !partnerHolds(memo) &&
        pickSuitSeatSingleton() && partnerLength(g.chosenSuit) <= 1 &&
        card_action::lowestOfChosen(d.decided)) {
        return false;
    }
    // O2b: the seat's A-Q-10 of four or more over partner's length with the king out: low to
    // partner's master in another side suit (left in chosenSuit), or with none a trump under
    // partner's, so that partner leads the suit; the suit planned for partner.
    if (g.trumpSafetyFlag && playedCountOf(e) == 0 && seatCard(e, 1) == kAce &&
        seatCard(e, 2) == kQueen && seatCard(e, 3) >= kTen && dealtLengthIn(e) >= 4 &&
        partnerCard(e, 1) >= kTen && partnerCard(e, 4) != kNoCard &&
        !isRankAccountedForIn(e, kKing)) {
        const bool noSideEntry = lacksMasterOutsideSuit(e, true);
        if (!noSideEntry || (seatHolds(t) && seatLowest(t) < partnerCard(t, 1))) {
            if (noSideEntry) g.chosenSuit = t;
            card_action::lowestOfChosen(d.decided);
            g.planSuit = e;
            g.chosenSuitMemo = e;
            g.planSeat = d.partner;
            g.planFlag = 0;
            return true;
        }
    }
    // O2c: the end play in the establishment suit.
    if (!seatHolds(e)) {
        g.curSuit = d.lastTrickSuit;
        return false;
    }
    if (playedCountOf(e) == 0 && d.theirBid[kCallLevel] >= '3' && seatCard(e, 2) == kJack &&
        seatLengthIn(e) >= 3 && partnerCard(e, 1) == kAce && partnerCard(e, 2) != kNoCard &&
        !isRankAccountedForIn(e, kQueen)) {
        g.chosenSuit = e;
        g.chosenCardIndex = seatLengthIn(e);
        d.decided = 1;
        g.planSuit = e;
        g.chosenSuitMemo = e;
        g.planSeat = d.partner;
        g.planFlag = 0;
        return true;
    }
    g.chosenSuit = e;
    commitEndPlayTrumpPlan(d.decided);
    const Suit k = g.chosenSuit;
    if (d.decided && inSuitRange(k) && k != t && playedCountOf(k) == 0 &&
        !isRankAccountedForIn(k, kQueen) && seatCard(k, 1) >= kKing && partnerCard(k, 1) >= kKing &&
        seatCard(k, 2) == kJack && partnerCard(k, 3) == kSeven && seatCard(k, 4) == kNine &&
        seatCard(k, 5) != kNoCard) {
        g.chosenCardIndex = 2;
    }
    return false;
}

}  // namespace

void runEndPlayRules(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    if (d.decided) return;

    // O1: trumps drawn, the seat to unblock and both hands' top honours with the ten: the
    // suit noted, the ten second held back, else the top card.
    if (d.trumpsAccounted && g.levelAdvanced && g.playMemoSuitC != 0 &&
        (slamLevel() || opponentsWouldSetWith(1, false)) && findSuitForUnblock() &&
        pickSuitTopHonoursWithTen()) {
        const Suit s = g.chosenSuit;
        g.curSuit = s;
        g.chosenSuitMemo = s;
        if (seatCard(s, 2) == kTen && chooseSuitForSeat(true) != 0) {
            d.decided = 1;
        } else {
            commitTop(s, d.decided);
        }
        return;
    }
    // O2a to O2c: the establishment suit.
    establishmentSuitEndPlay(d);
    if (d.decided) return;

    // P1: a small slam with the side's trump plan and two trumps out: the master trump when
    // the honours of partner's void suit all win.
    if (g.playMemoSuitC != 0 && g.callLevel == '6' && sidePlannedTrumpSuit() &&
        !g.trumpSafetyFlag && firstSideSuitBothHoldNoMaster(false) && findSuitForUnblock() &&
        !d.trumpsAccounted && !chooseSideSuitForPlay(true) && g.trumpFitLength > 8 &&
        holdsMasterInSuit(t) && trumpsAllOut(2) && pickSideSuitSeatIsVoidIn()) {
        const Suit s = g.chosenSuit;
        if (partnerCard(s, 2) >= kQueen && playedRank(s, 1) >= kQueen) {
            g.chosenSuit = t;
            if (honoursAllWinChosen()) {
                commitPlayDecision(d.decided);
                return;
            }
        }
    }
    // P2: a slam with the side's trump plan: the unblock.
    if (g.levelAdvanced && g.playMemoSuitC != 0 && slamLevel() && sidePlannedTrumpSuit() &&
        !g.trumpSafetyFlag && findSuitForUnblock()) {
        const Suit s = g.chosenSuit;
        const int index = g.chosenCardIndex;
        if (!chooseSideSuitForPlay(true) &&
            (d.trumpsAccounted || partnerCard(t, 2) != kKing || g.trumpFitLength != 8 ||
             !opponentShowedOutOf(t) || !trumpsAllOut(2))) {
            g.curSuit = s;
            g.chosenSuit = s;
            g.chosenCardIndex = index;
            d.decided = 1;
        }
    }
}

#include "engine/play/north_defence/ruffing_plan_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/trick.h"
#include "engine/core/valuation.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace defence;

namespace {

using card_action::lowestOfChosen;
using card_action::playInCurrent;

struct RuffView {
    Suit t;       // trumps
    Suit memo;    // the suit kept for ruffing (chosenSuitMemo)
    Suit won;     // the suit of the last trick's winning card
    char level;
    bool manyOut;  // eight or more trumps played
    bool slam;
};

bool bothHoldTrumps(const RuffView& v) {
    return ownLength(v.t) > 0 && partnerLengthIn(v.t) > 0;
}

// Ends undecided with the cursor on the suit of the last winning card.
void backToWinnerSuit(const RuffView& v) {
    sharedGlobal().curSuit = v.won;
}

// Rule 4: with many trumps out, ruff the memo suit or cash beside it.
bool manyTrumpsOut(const RuffView& v, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit m = v.memo;
    // Partner ruffs the memo suit the seat still holds.
    if (partnerLengthIn(v.t) > 0 && inSuitRange(m) && partnerLengthIn(m) == 0 && ownLength(m) > 0) {
        g.curSuit = m;
        playInCurrent(decided);
        return true;
    }
    // At a slam, the seat ruffs the memo suit partner leads to it.
    if (inSuitRange(m) && workHandLength(m) == 0 && bothHoldTrumps(v) && v.slam &&
        ownLength(m) == 0 && partnerLengthIn(m) > 0 && rhoSuitMark() &&
        ourSideHoldsTopCards(false) && lowestOfChosen(decided)) {
        return true;
    }
    // The seat void in the memo suit: cash a side winner first.
    return inSuitRange(m) && bothHoldTrumps(v) && ownLength(m) == 0 && partnerLengthIn(m) > 0 &&
           findSuitToCashOrEstablish(true) && lowestOfChosen(decided);
}

// Rule 5b: both hands hold trumps with fewer than eight out.
void trumpsHeldBothSides(const RuffView& v, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = v.t;
    g.curSuit = t;
    // The seat's long master trumps run down to partner's top trump: cash, or play trumps.
    if (g.playRuleFlagE && workHandLength(t) >= 5 && holdsMasterCard()) {
        const bool runMeets = topSequenceOfSeat() == partnerRankIn(t, 1) + 1;
        if (runMeets && findSuitToCashOrEstablish(true) && playedCount(g.chosenSuit) < 4 &&
            lowestOfChosen(decided)) {
            return;
        }
        g.curSuit = t;
        if (runMeets && playInCurrent(decided)) return;
        if (ourSideHoldsTopCards(true) && own(t, 2) < partnerRankIn(t, 2) &&
            lowestOfChosen(decided)) {
            return;
        }
    }
    // A part score at trick two: ace-fifth of trumps, eight between the hands, back to the
    // leader.
    if (v.level <= '4' && completedTrickCount() == 1 && v.won != t && g.playRuleFlagE &&
        partner() == dummySeat() && own(t, 1) == kAce && !ourSideHoldsTopCards(false) &&
        workHandLength(t) >= 5 && partnershipTrumpCount() == 8 && inSuitRange(v.memo) &&
        v.memo != t && g.suitChoiceFlags[1] && !isRankAccountedForIn(t, kKing) &&
        !isRankAccountedForIn(t, kQueen) && !isRankAccountedForIn(t, kJack) &&
        resumeFromLeader(true)) {
        decided = 1;
        return;
    }
    // A grand slam: only with the ruffing plan, low to partner's void.
    if (v.level == '7') {
        if (!g.playRuleFlagE) return backToWinnerSuit(v);
        if (partnershipTrumpCount() == 8 && countHighTrumpsWithPartner() == 5 && aceCount() == 2 &&
            workHandRank(t, 1) >= kTen && partnerRankIn(t, 3) == kQueen &&
            pickSuitPartnerIsVoidIn() && lowestOfChosen(decided)) {
            g.chosenSuitMemo = g.chosenSuit;
            g.planMemoC[1] = partner();
            g.planMemoC[2] = t;
            return;
        }
    }
    // Without the plan or a side winner partner can follow to: nothing here.
    if (!g.playRuleFlagE || partnerLengthIn(g.curSuit) == 0 || !findSuitToCashOrEstablish(true) ||
        playedCount(g.chosenSuit) >= 4 || !chooseLowestCardOfChosenSuit()) {
        return backToWinnerSuit(v);
    }
    // The cashing card is chosen; a trump lead or the queen from a doubleton may replace it.
    const Suit cash = g.chosenSuit;
    if (playedCount(t) < 2 && partnerRankIn(t, 1) >= kQueen && own(t, 3) == kJack &&
        pickSideSuitSeatIsVoidIn() && partnerLengthIn(g.chosenSuit) >= 3 &&
        !ourSideHoldsTopCards(true)) {
        g.chosenSuit = t;
        g.chosenCardIndex = 1;
        decided = 1;
        return;
    }
    if (findSuitToCashOrEstablish(true)) {
        const Suit c = g.chosenSuit;
        if (ownLength(c) <= 2 && own(c, 1) == kQueen && own(c, 2) != kNoCard &&
            partnerRankIn(c, 1) == kAce && partnerRankIn(c, 2) != kNoCard &&
            partnerRankIn(c, 2) <= kQueen) {
            g.chosenCardIndex = 1;
            decided = 1;
            return;
        }
    }
    g.chosenSuit = cash;
    decided = 1;
}

}  // namespace

void ruffingPlanRules(Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (decided || !g.trumpContract || !inSuitRange(g.trumpSuit)) return;
    const Suit t = g.trumpSuit;
    g.chosenSuit = t;
    const RuffView v{t,
                     g.chosenSuitMemo,
                     g.lastTrickWinner.suit,
                     g.callLevel,
                     playedCount(t) >= 8,
                     g.callLevel == '6' || g.callLevel == '7'};
    const Suit m = v.memo;
    const Suit w = v.won;

    // 1. Trumps safe and short: the suit of the last winner, dealt to us with the queen third
    // and partner's nine third, is set up for ruffs.
    if (v.level <= '5' && playedCount(t) < 2 && g.trumpSafetyFlag && pickSuitPartnerIsVoidIn() &&
        workHandLength(t) <= 3 && g.levelAdvanced && lastOpponentBidByRho() &&
        theirSideBidFlag() && firstSideSuitBothHoldNoMaster(false) && inSuitRange(w) &&
        ourSideDealtTopHonours(w, false) && w != t && workHandRank(w, 3) == kQueen &&
        ownLength(w) <= 2 && partnerLengthIn(w) >= 4 && partnerRankIn(w, 3) == kNine) {
        g.chosenSuit = w;
        g.playRuleFlagB = 1;
        g.playRuleFlagC = 1;
        g.chosenSuitMemo = t;
        return commitPlayDecision(decided);
    }
    if (!v.manyOut) {
        // 2. An opponent out of trumps below a slam ends the ruffing plan; a singleton of the
        // memo suit opposite partner's length is led.
        if (v.level <= '5' && opponentShowedOutOf(t)) {
            g.playRuleFlagE = 0;
            return;
        }
        if (inSuitRange(m) && partnerLengthIn(m) >= 2 && ownLength(m) == 1) {
            g.chosenSuit = m;
            return commitPlayDecision(decided);
        }
        // 3. A slam with nine trumps and a long memo suit partner is void in: the side card.
        if (v.slam && g.trumpSafetyFlag && partnershipTrumpCount() >= 9 && inSuitRange(m) &&
            partnerLengthIn(m) == 0 && own(m, 1) <= kNine && workHandLength(m) >= 5 &&
            untouched(m)) {
            g.playRuleFlagB = 1;
            g.playRuleFlagC = 1;
            g.chosenSuitMemo = t;
            g.playRuleFlagE = 0;
            return chooseDeclarerSideCard(decided);
        }
        // 5a. The memo suit for partner to ruff: low without its master, else the master.
        if (inSuitRange(m) && partnerLengthIn(m) == 0 && ownLength(m) > 0) {
            g.curSuit = m;
            if (!holdsMasterCard() || opponentShowedOutOfCurrentSuit()) {
                playInCurrent(decided);
                return;
            }
            g.chosenSuit = m;
            return commitPlayDecision(decided);
        }
        // 5b. Both hands with trumps.
        if (bothHoldTrumps(v)) return trumpsHeldBothSides(v, decided);
    } else if (manyTrumpsOut(v, decided)) {
        // 4. Many trumps out: the memo suit settled it.
        return;
    }
    // 6. Trumps drawn: the memo suit's master, else the memo is dropped.
    if (trumpsAccountedFor() && inSuitRange(m) && workHandLength(m) > 0) {
        g.curSuit = m;
        if (holdsMasterCard()) {
            g.chosenSuit = m;
            return commitPlayDecision(decided);
        }
        g.chosenSuitMemo = 0;
    }
}

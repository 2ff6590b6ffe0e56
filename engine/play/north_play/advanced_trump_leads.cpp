#include "engine/play/north_play/advanced_trump_leads.h"

#include "engine/core/claims.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/play/north_play/suit_to_cash.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/declarer_plan_pickers.h"
#include "engine/play/support/declarer_trump_tests.h"
#include "engine/play/support/establishing_suits.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_control.h"

namespace {

Rank s(Suit suit, int slot) { return seatRankIn(suit, slot); }
Rank p(Suit suit, int slot) { return partnerRankIn(suit, slot); }
Rank out(Suit suit, int slot) { return playedRank(suit, slot); }

// The seat's top trump.
void leadTrump(Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.curSuit = g.trumpSuit;
    g.chosenSuit = g.trumpSuit;
    commitPlayDecision(decided);
}

}  // namespace

void advancedTrumpLeadRules(Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (decided || !inSeatRange(g.curSeat) || !inSuitRange(g.trumpSuit)) return;
    const Suit t = g.trumpSuit;
    const Suit c = g.curSuit;
    const bool adv = g.levelAdvanced != 0;
    const std::int32_t fit = g.planTrickTarget;
    const bool trumpsDrawn = trumpsAccountedFor();
    const bool declarer = isCurrentSeatDeclarer();

    // 1. Dummy with a suit to cash and at most one trump: lead it.
    if (adv && !declarer && findSuitToCash() && s(t, 2) == kNoCard) {
        leadTrump(decided);
        return;
    }
    // 2. In a part score, cash the long fit whose ace is out while our honours stand, when the
    // seat holds a card of it.
    if (adv && !isGameContract() && pickSuitLongFitAceOut() && s(g.chosenSuit, 1) != kNoCard) {
        commitPlayDecision(decided);
        return;
    }
    // 3. The seat planned for the side, its ace over partner's short low cards: draw trumps.
    if (adv && s(t, 1) != kNoCard && fit >= 8 && g.planMemoB.seat == g.curSeat &&
        inSuitRange(c) && !opponentShowedOutOfCurrentSuit() && sidePlannedTrumpSuit() &&
        s(c, 1) == kAce && p(c, 2) == kNoCard && p(c, 1) >= 1 && p(c, 1) <= kTen &&
        p(t, 1) != kNoCard) {
        leadTrump(decided);
        return;
    }
    // 4. Eleven or twelve cards of the suit counted, partner void in it with trumps: play in it.
    // The chooser's card stands in the chosen slot (at the lead it is the lowest: the top of a
    // sequence is for a later hand); the lead's commit plays the chosen suit and slot, so the
    // cursor needs no card here.
    if (adv && fit >= 8 && inSuitRange(c) && !ourSideHasMasterSequence() &&
        !opponentShowedOutOfCurrentSuit() && out(c, 8) == kNoCard && sidePlannedTrumpSuit() &&
        s(c, 1) != kNoCard && p(c, 1) == kNoCard) {
        const std::int32_t counted = sideLengthInCurrentSuit() + playedCountInSuit(false);
        if ((counted == 11 || counted == 12) && p(t, 1) != kNoCard &&
            chooseLowestOrTopInSuit() != 0) {
            decided = 1;
            return;
        }
    }
    // 5. One trump out without the master, the side's top-honour suit ready: draw it.
    if (adv && c == t && s(t, 2) != kNoCard && trumpsAllOut(1) && !ourSideHasMasterSequence() &&
        sidePlannedTrumpSuit() && currentSideMarkC()) {
        const Suit best = handPlayEvaluation(true);
        if (inSuitRange(best) && ourSideDealtTopHonours(best, false)) {
            leadTrump(decided);
            return;
        }
    }
    // 6. Below the slam level with nine trumps and too many honours out: give up the plan.
    if (adv && g.callLevel <= '5' && c == t && !ourSideHasMasterSequence() && fit >= 9 &&
        countTopHonoursOut() > 2) {
        g.playRuleFlagB = 0;
        g.chosenSuitMemo = 0;
        return;
    }
    const bool trumpJackOut = !isRankAccountedFor(kJack);
    const bool earlyTrumpGate =
        !trumpsDrawn && adv && declarer && c == t && fit <= 8 && trumpJackOut;
    // 7. Declarer's queen under partner's king with a long suit to set up: lead a trump.
    if (earlyTrumpGate && s(t, 1) == kQueen && p(t, 1) == kKing &&
        chooseLongSuitToEstablish() > 0 && sidePlannedTrumpSuit() && longSuitOnlyTopCards()) {
        leadTrump(decided);
        return;
    }
    // 8. Partner's bare king of trumps and the right-hand opponent out of trumps: set up the
    // long suit instead, and remember it.
    if (earlyTrumpGate && p(t, 1) == kKing && p(t, 2) == kNoCard &&
        chooseLongSuitToEstablish() > 0 && sidePlannedTrumpSuit() && sideFlagPairTestB() &&
        !noOtherTopCardsWhenSafe()) {
        const Suit longSuit = chooseLongSuitToEstablish();
        g.curSuit = longSuit;
        g.chosenSuit = longSuit;
        if (s(longSuit, 1) >= kJack) {
            commitPlayDecision(decided);
        } else if (chooseLowestCardOfChosenSuit()) {
            decided = 1;
        }
        g.playRuleFlagB = 0;
        g.chosenSuitMemo = longSuit;
        return;
    }
    // 9. With the trump plan on: in a slam, draw trumps with the master while partner holds the
    // remembered suit and a suit to cash.
    if (trumpsDrawn || !g.playRuleFlagB) return;
    const Suit m = g.chosenSuitMemo;
    if (c == t) {
        if (inSuitRange(m) && m != t && g.callLevel >= '6' && g.playMemoSuitC > 0 &&
            g.suitChoiceFlags[1] && s(m, 1) == kNoCard && p(m, 1) != kNoCard &&
            s(t, 1) != kNoCard && holdsMasterCard() && sidePlannedTrumpSuit() &&
            g.trumpSafetyFlag && findSuitToCashOrEstablish(true)) {
            leadTrump(decided);
        }
        return;
    }
    // 10. The trump plan remembered below the slam level: the king second with the jack third
    // opposite partner's doubleton, eight trumps and none played: lead a trump.
    if (m == t && g.callLevel <= '4' && g.suitChoiceFlags[1] && s(t, 2) == kKing &&
        p(t, 2) != kNoCard && p(t, 3) == kNoCard && s(t, 3) == kJack && out(t, 1) == kNoCard &&
        fit == 8 && !g.trumpSafetyFlag && findSuitToCashOrEstablish(false)) {
        leadTrump(decided);
    }
}

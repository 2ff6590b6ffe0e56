// The final stage of the play of a planned suit. Most rules apply once the trumps are all
// accounted for: cash side-suit winners, lead towards split honours late in the hand, try the
// seat's honours suit by suit, take ruffs and, as the last resort in a game, draw trumps.
#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/leading/opponents_out_suit.h"
#include "engine/play/leading/suit_card.h"
#include "engine/play/leading/tree_predicates.h"
#include "engine/play/north_defence/both_singletons.h"
#include "engine/play/north_defence/planned_play_tests.h"
#include "engine/play/north_play/finesse_suit.h"
#include "engine/play/notrump/suit_pair_choices.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/planned_suit/planned_suit_predicates.h"
#include "engine/play/planned_suit/planned_suit_stages.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/declarer_plan_pickers.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/partnership_lead_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/ruff_entry_pickers.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_continuation.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/suit_winners.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace planned_suit {

namespace {

using card_action::commitSuit;
using card_action::lowestOfChosen;
using card_action::playInCurrent;
using card_action::resumeTop;

// The seat's g-th trump: at dummy's trump count for dummy, at the acting hand's otherwise.
Rank seatTrumpAtCount(const PlanState& st) {
    return own(st.trumps, st.declarer ? trumpHeldCount() : dummyTrumpCount());
}

// The plan names the seat or its partner.
bool planForOurSide(const PlanState& st) {
    const AGlobal& g = sharedGlobal();
    return g.planSeat == g.curSeat || g.planSeat == st.partner;
}

void clearPlan() {
    AGlobal& g = sharedGlobal();
    g.planSeat = 0;
    g.planSuit = 0;
}

// R169: a side suit with the king out whose ace and queen are split between the hands, the
// seat holding a second card to lead.
Suit splitAceQueenSuit(Suit trumps) {
    AGlobal& g = sharedGlobal();
    for (Suit u = 1; u <= 4; ++u) {
        if (u == trumps) continue;
        g.curSuit = u;
        if (isRankAccountedFor(kKing) || own(u, 2) == kNoCard) continue;
        const bool seatAce =
            own(u, 1) == kAce &&
            (partners(u, 1) == kQueen ||
             (own(u, 2) == kQueen && own(u, 3) != kNoCard && partners(u, 1) != kNoCard));
        const bool partnerAce =
            partners(u, 1) == kAce && partners(u, 2) != kNoCard &&
            (own(u, 1) == kQueen ||
             (partners(u, 2) == kQueen && partners(u, 3) != kNoCard && own(u, 1) != kNoCard));
        if (seatAce || partnerAce) return u;
    }
    return kNoSuit;
}

// R166 to R176: partner's ruffing suit, the suit both opponents are out of, split honours
// late, and the slam plans.
void ruffsAndSlamPlans(const PlanState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit w = st.lastWinner;
    // R166. A suit partner has ruffed: the chooser's card there while partner still holds it.
    if (!decided && st.partnerRuffed != kNoSuit) {
        g.curSuit = st.partnerRuffed;
        if (partners(st.partnerRuffed, 1) != kNoCard && playInCurrent(decided)) return;
    }
    // R167. Later, trumps located and partner out of them: low in the suit partner's void
    //       master waits over.
    if (!decided && st.tricks > 4 && st.trumpsLocated && !opponentsWouldSetWith(1, false) &&
        partners(t, 1) == kNoCard && findPartnerKingQueenWithVoidMaster() &&
        lowestOfChosen(decided)) {
        return;
    }
    // R168. A suit both opponents are out of: the card for the trick in it.
    if (!decided && st.bothOpponentsOut != kNoSuit && st.bothOpponentsOut != t) {
        chooseCardInSuitByTrick(decided);
        if (decided) return;
    }
    // R169. Late with trumps located: lead the second card towards the split ace-queen.
    if (!decided && st.trumpsLocated && st.tricks > 8) {
        const Suit u = splitAceQueenSuit(t);
        if (u != kNoSuit) {
            g.chosenSuit = u;
            g.chosenCardIndex = 2;
            decided = 1;
            return;
        }
        g.curSuit = w;
    }
    if (decided || level() < '6') return;
    // R170. A slam with declarer able to ruff: the chooser's card in the planned suit partner
    //       is void in.
    const Suit planned = g.planSuit;
    if (inSuitRange(planned) && planForOurSide(st) && declarerCanRuffSafely() &&
        own(planned, 1) != kNoCard && partners(planned, 1) == kNoCard) {
        g.curSuit = planned;
        if (playInCurrent(decided)) return;
    }
    // R171 and R172. A side suit that cashes without blocking: its top card unless the tops
    //                touch across the hands, else low from the seat's card just above partner's.
    if (findUnblockedCashSuitSafe()) {
        const Suit c = chosen();
        const bool touching = own(c, 1) == partners(c, 1) + 1 ||
                              (partners(c, 1) == kAce && partners(c, 2) == own(c, 1) + 1);
        if (!touching) {
            commitPlayDecision(decided);
            return;
        }
        if (own(c, 1) == partners(c, 1) + 1 && lowestOfChosen(decided)) return;
    }
    // R173. A slam with the plan for our side and declarer able to ruff: low to partner's
    //       winning suit, the chooser's trump, or the master of the noted suit.
    if (planForOurSide(st) && declarerCanRuffSafely()) {
        g.curSuit = t;
        const Suit p = g.planSuit;  // the cash-suit rules above may have planned a new suit
        const Suit q = g.planMemoB.suit;
        if (partners(t, 1) != kNoCard && inSuitRange(p) && partners(p, 1) == kNoCard &&
            own(p, 1) == kNoCard && findSuitPartnerCanWin() && partners(chosen(), 1) == kNoCard &&
            lowestOfChosen(decided)) {
            clearPlan();
            return;
        }
        if (st.tricks < 6 || q < 1 || q == t || !inSuitRange(q) || g.curSeat != g.planMemoB.seat ||
            g.planMemoB.flag == 0 || !holdsMasterInSuit(q) || lhoVoidInTrumps() ||
            findSuitWithMasterForPlay(q) == kNoSuit) {
            if (playInCurrent(decided)) {
                clearPlan();
                return;
            }
            g.curSuit = w;
        } else {
            commitSuit(findSuitWithMasterForPlay(q), decided);
            clearPlan();
            g.playMemoI = 0;
            return;
        }
    }
    // R174. Trumps located in a slam with no plan for our side: low in a suit to ruff or cross.
    if (st.trumpsLocated && own(t, 1) != kNoCard && !planForOurSide(st) &&
        findSuitForRuffOrCrossing() && lowestOfChosen(decided)) {
        return;
    }
    // R175. A small slam with two honours split and no plan: the card choice for trumps.
    if (!st.trumpsLocated && !flagB() && fit() >= 8 && level() == '6' &&
        suitWithTwoHonoursSplit() && g.planSeat == 0 && safe() && findLowCardsSuit() &&
        findKingJackSuit(true) && own(chosen(), 3) == kNoCard && isRankAccountedForInChosen(kAce)) {
        g.playRuleFlagB = 1;
        g.chosenSuitMemo = t;
        chooseDeclarerSideCard(decided);
        if (decided) return;
    }
    // R176. A slam with two honours split: cash the seat's low singleton suit.
    if (!decided && suitWithTwoHonoursSplit() && !planForOurSide(st) && findLowCardsSuit()) {
        commitPlayDecision(decided);
    }
}

// R177 to R189: the memo suit, the honour pairs, the honours loop, exits and ruffs. False when
// the call returns at once.
bool cashingAndRuffs(const PlanState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit w = st.lastWinner;
    const Suit memo = g.chosenSuitMemo;
    const bool quiet = !opponentsWouldSetWith(1, false);
    // R177. The memo suit all placed and counting to the contract: low in a suit to cash, or a
    //       low trump under partner's.
    if (st.trumpsLocated && advanced() && memo > 0 && memo != t && memoSuitAllInHands() &&
        memoSuitTrumpTrickCount()) {
        if (findSuitToCashOrEstablish(false) && lowestOfChosen(decided)) return true;
        if (own(t, 1) != kNoCard && own(t, trumpHeldCount()) < partners(t, 1) &&
            lowestOfChosen(t, decided)) {
            return true;
        }
    }
    // R178. A suit with two honours after trumps are drawn: low.
    if (quiet && honourPairSuitWithTrumpsDrawn() && own(chosen(), 1) >= kJack &&
        lowestOfChosen(decided)) {
        return true;
    }
    // R179. Late, partner's A-J-10 with the seat's low cards there: low, noted.
    if (advanced() && st.tricks > 6 && st.trumpsLocated && quiet &&
        honourPairSuitWithTrumpsDrawn()) {
        const Suit u = chosen();
        if (own(u, 1) <= kTen && partners(u, 1) == kAce && played(u, 1) <= kJack &&
            partners(u, 2) == kJack && partners(u, 3) == kTen && lowestOfChosen(decided)) {
            g.playRuleFlagF = 1;
            return true;
        }
    }
    // R180. The same suit with the seat's low cards: the chooser's trump.
    if (honourPairSuitWithTrumpsDrawn() && own(chosen(), 1) <= kTen) {
        g.curSuit = t;
        if (playInCurrent(decided)) return true;
        g.curSuit = w;
    }
    // R181. A finesse to take later: plan it and pick the card of the suit to cash, leaving the
    //       decision open.
    if (st.trumpsLocated && advanced() && wouldMakeContractWith(1) && findFinesseSuit() &&
        current() != t) {
        const Suit f = current();
        if (findSuitToCashOrEstablish(false)) {
            g.planSuit = f;
            g.planSeat = g.curSeat;
            g.curSuit = chosen();
            chooseLowestOrTopInSuit();
        }
    }
    if (!st.trumpsLocated) {
        // R184 with trumps out tries nothing; the seat goes back to the leader.
        if (inRange(g.savedLeadSeat, kNorth, kWest)) g.curSeat = g.savedLeadSeat;
    } else {
        // R182. A master in partner's void while another suit is small in both hands: cash it.
        if (pickMasterSuitPartnerVoidSmallElsewhere()) {
            commitPlayDecision(decided);
            return true;
        }
        // R183. Ten trumps with the seat under partner: a short honour suit, trumps planned.
        if (own(t, 1) != kNoCard && fit() >= 10 && safe() &&
            seatTrumpAtCount(st) < partners(t, 1) && pickShortSuitSingletonHonour()) {
            commitPlayDecision(decided);
            return true;
        }
        // R184. The seat's honours suit by suit, from the ace down to the jack.
        const Suit skip = handPlayEvaluation(false);
        for (Suit u = 1; u <= 4 && !decided; ++u) {
            if (u == skip || u == t || u == st.sideLastSuit) continue;
            for (Rank r = kAce; r >= kJack && !decided; --r) playCardInSuit(true, u, r, decided);
        }
        if (inRange(g.savedLeadSeat, kNorth, kWest)) g.curSeat = g.savedLeadSeat;
        if (decided) return true;
    }
    // R185. An exit suit: its top card.
    if (pickSuitForExit(false) && (st.trumpsLocated || played(chosen(), 12) == kNoCard)) {
        commitPlayDecision(decided);
        return true;
    }
    if (!st.trumpsLocated) return true;
    // R186. The suit to play by the hand's evaluation with partner void: cash its master.
    //       Otherwise the current suit is the last trick's.
    const Suit q = handPlayEvaluation(false);
    if (q > 0 && inSuitRange(q)) {
        g.curSuit = q;
        if (own(q, 1) != kNoCard && partners(q, 1) == kNoCard && partners(t, 1) != kNoCard &&
            holdsMasterCard()) {
            commitSuit(q, decided);
            return true;
        }
    }
    g.curSuit = w;
    // R187. A void between us and a master after the rule: a low trump under partner's.
    const bool lowTrump = own(t, 1) != kNoCard && actingOrDummyHasVoid() &&
                          chosenSuitMasterAfterRule() && chosen() != t &&
                          seatTrumpAtCount(st) < partners(t, 1);
    if (lowTrump && lowestOfChosen(t, decided)) return true;
    // R188. A suit for partner's ruff: its lowest card.
    if (!lowTrump && findSuitToGiveRuff() && chosen() != t) {
        decided = 1;
        return true;
    }
    // R189. A suit whose cards are all counted: its top card, and nothing more.
    if (countSuitsForDiscard() && chosen() != t) {
        decided = 1;
        return false;
    }
    return true;
}

// R190 to R197: the singleton before drawing trumps, partner's and the seat's voids, the
// two-suiters, the ruff plans and drawing trumps in a game. False when the call returns.
void voidsAndDrawingTrumps(const PlanState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit w = st.lastWinner;
    // R190. Time to draw trumps: cash the seat's singleton first when our top cards stand.
    if (advanced() && isTimeToDrawTrumps()) {
        const Suit s = firstSingletonSuitHeld();
        if (s != kNoSuit && inSuitRange(s) && !g.auctionFlagB) {
            g.chosenSuit = s;
            g.curSuit = s;
            if (s != t && ourSideHoldsTopCards(false)) commitPlayDecision(decided);
        }
    }
    g.curSuit = w;
    if (decided) return;
    if (st.trumpsLocated && !g.levelBasic) {
        // R191. Partner void in a suit where the seat holds the master and both hands are
        //       short: cash it.
        if (pickSuitPartnerIsVoidIn()) {
            const Suit c = chosen();
            g.curSuit = c;
            if (holdsMasterCard() && (pickSuitBothSingletons() ||
                                      (partnerHasSingletonSideSuit() && !chosenSuitPlayable()))) {
                commitSuit(c, decided);
                return;
            }
            g.curSuit = w;
        }
        // R192. The seat void where our top cards stand: low in a suit to cash or establish.
        if (pickSideSuitSeatIsVoidIn()) {
            g.curSuit = chosen();
            if (ourSideHoldsTopCards(false) &&
                (pickSuitBothSingletons() || (pickSideSingleton() && !chosenSuitPlayable())) &&
                findSuitToCashOrEstablish(true) && lowestOfChosen(decided)) {
                return;
            }
            g.curSuit = w;
        }
    }
    // R193. The seat's singleton opposite partner's short holding with our top cards noted: low.
    if (st.trumpsLocated && advanced() && pickSideSingleton() && partners(chosen(), 2) == kNoCard &&
        g.playFlagsE[1] && lowestOfChosen(decided)) {
        return;
    }
    // R194 and R195. A game with partner out of trumps and the seat's two-suiter with trumps:
    //                the other long suit's second honour, or a trump planned for the seat.
    std::int32_t a = kNoSuit;
    std::int32_t b = kNoSuit;
    if (st.trumpsLocated && isGameContract() && partners(t, 1) == kNoCard &&
        longSuitsPattern(a, b) && (a == t || b == t) && !masterOrTopsInSuitOrOther(a, b)) {
        if (level() <= '5' && pickOtherOfTrumpPair()) {
            commitPlayDecision(decided);
            return;
        }
        if (equalTwoSuiterTopSuit() == '0' && twoSuiterBidSuit() == '0') {
            commitSuit(t, decided);
            g.planSeat = g.curSeat;
            g.planSuit = t;
            g.planFlag = 0;
            return;
        }
    }
    // R196. The ruff plan of the suits both opponents are out of.
    runRuffPlanForSide(decided);
    if (decided || level() > '5') return;
    // R197. A game with ten trumps and one out: draw it.
    if (own(t, 1) == kNoCard) return;
    if (isGameContract() && fit() >= 10 && trumpsAllOut(1) && trumpControlTest()) {
        g.curSuit = t;
        if (nextCardIsSafe() && playInCurrent(decided)) return;
        resumeTop(decided);
    }
}

}  // namespace

void finalStage(const PlanState& st, Flag& decided) {
    ruffsAndSlamPlans(st, decided);
    if (decided) return;
    if (!cashingAndRuffs(st, decided) || decided) return;
    voidsAndDrawingTrumps(st, decided);
}

}  // namespace planned_suit

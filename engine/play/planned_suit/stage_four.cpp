// Stage 4 of the play of a planned suit, first half: the suit the last winner opened, the
// trumps split between the hands, partner's void in a small slam, and the first rules of the
// branch for our top cards (slam cashing, the low card from the long suit, partner's singleton
// honours, the recorded plans of earlier tricks).
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/leading/root_suit_pickers.h"
#include "engine/play/north_defence/both_singletons.h"
#include "engine/play/north_defence/planned_play_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/notrump/suit_tests.h"
#include "engine/play/opening_lead/partner_bid_leads.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/planned_suit/planned_suit_predicates.h"
#include "engine/play/planned_suit/planned_suit_stages.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/cashing_play.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/declarer_plan_pickers.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/void_suit_pickers.h"

namespace planned_suit {

namespace {

using card_action::commitSuit;
using card_action::lowestOfChosen;
using card_action::noteChosenSuit;
using card_action::playInCurrent;
using card_action::playTop;
using card_action::resumeTop;

// The seat's own trump plan in this suit waits: it holds the ten or better and the plan note
// names this suit and seat with its flag clear.
bool memoPlanWaits() {
    const AGlobal& g = sharedGlobal();
    return own(current(), 1) >= kTen && current() == g.planMemoB.suit &&
           g.curSeat == g.planMemoB.seat && g.planMemoB.flag == 0;
}

// R46b: low from the long suit; the card becomes the top one when the suit's honours call
// for it. True when it decided.
bool lowFromLongSuit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit c = current();
    const bool queenOutLong = !isRankAccountedFor(kQueen) && lengthWithDummy() > 8;
    const bool tenAndNineHeld =
        own(c, 3) >= kTen && partners(c, 2) >= kTen && partnerLacksCardAtCount();
    if (!(queenOutLong || tenAndNineHeld) || !lowestOfChosen(decided)) return false;
    const Suit s = current();  // play low moved the current suit to the chosen one
    bool checkTop = true;
    if (own(s, 1) >= kKing) {
        if (own(s, 2) != kNoCard && partners(s, 1) > kQueen && partners(s, 2) == kJack &&
            ((lastOpponentBidByLho() && theirSeatMark() == kUnset) || lhoHasDoubled())) {
            // The left-hand opponent's bid marks the missing honour: lead the top card through.
            g.chosenCardIndex = 1;
            g.playMemoI = s;
            checkTop = false;
        }
    } else if (own(s, 1) <= kNine) {
        checkTop = false;
    }
    // The top card when partner's honours are over a top honour already played.
    if (checkTop && partners(s, 2) >= kTen && own(s, 2) != kNoCard && partners(s, 1) >= kKing &&
        played(s, 1) >= kKing) {
        g.chosenCardIndex = 1;
        g.playMemoI = s;
    }
    if (level() >= '6') g.playRuleFlagC = 1;
    return true;
}

// The rules of stage 4's top-cards branch: true when the branch is over (decided or
// handed to stage 5), false when the rules of its second half follow.
bool topCardsFirstRules(const PlanState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit w = st.lastWinner;
    const auto c = [] { return current(); };
    // R46a. A slam with the ace and king of the suit, its queen and jack out and nine trumps:
    //       the cashing play for the suit the flags plan.
    if (level() >= '6' && ourSideDealtTopHonours(c(), true) && !isRankAccountedFor(kJack) &&
        !isRankAccountedFor(kQueen) && fit() >= 9 && dealt(c(), 3) == kNoCard &&
        planSuitFromFlags(1)) {
        chooseCashingPlay(decided);
        return true;
    }
    // R46b. The queen out in a long suit, or the ten and nine between us: low, or the top card.
    if (lowFromLongSuit(decided)) return true;
    // R47. Partner's ace-king with the queen out: cash the seat's honour, or at trick two in
    //      the long suit low towards partner when the left-hand opponent's suit is covered.
    if (level() <= '5' && safe() && findSuitPartnerAceKingOut() && played(chosen(), 1) == kNoCard &&
        own(chosen(), 1) != kNoCard) {
        const bool tenOut = fit() == 8 && !isRankAccountedFor(kJack) && isRankAccountedFor(kTen) &&
                            own(t, 3) == kTen && partners(t, 1) >= kQueen;
        if (!tenOut) {
            const Suit s = chosen();
            const Suit longest = g.countedLongestSuit;
            const std::int32_t bidSuit = theirLastBidStrainIndex();
            // R47a. Dummy at trick two with the queen in the long suit.
            if (st.tricks == 1 && own(s, 1) == kQueen && partners(s, 2) == kTen &&
                partners(s, 3) == kNoCard && s != t && fit() == 9 && isRankAccountedFor(kJack) &&
                !st.declarer && !flagE() && longest == s && own(longest, 6) != kNoCard &&
                lastOpponentBidByLho() && inSuitRange(bidSuit) && own(bidSuit, 1) == kNoCard &&
                partners(bidSuit, 2) != kNoCard && !partnerHoldsMasterIn(bidSuit) &&
                lowestOfChosen(decided)) {
                g.playRuleFlagB = 0;
                noteChosenSuit(s);
                g.planSeat = g.curSeat;
                g.planSuit = s;
                return true;
            }
            const Rank v = own(s, 1);
            if (v == kQueen || (v >= kJack && partners(s, 1) >= kJack)) {
                commitSuit(s, decided);
                return true;
            }
            // Otherwise no card here: the rules go on with R48.
        }
    }
    // R48. Ten trumps and both hands with singletons: low to partner's singleton ace.
    if (safe() && fit() >= 10 && pickSuitBothSingletons() && findSuitPartnerBlankAce(true) &&
        lowestOfChosen(decided)) {
        return true;
    }
    // R49. Declarer with a master and the top trumps, nothing to cash or establish: low.
    if (safe() && flagE() && st.declarer && holdsMasterInAnySuit(true) && ourSideHoldsTopTrumps() &&
        !findSuitToCashOrEstablish(true) && lowestOfChosen(decided)) {
        return true;
    }
    if (level() >= '6') {
        // R50. A slam with nine trumps, the left-hand opponent out of them and a long side suit
        //      with the top honours: the card choice for that suit.
        const Suit x = handPlayEvaluation(true);
        if (safe() && fit() == 9 && played(t, 3) != kNoCard && played(t, 4) == kNoCard &&
            lhoVoidInTrumps() && x > 0 && ourSideDealtTopHonours(x, false) &&
            dealt(x, 5) != kNoCard) {
            g.curSuit = x;
            g.playRuleFlagB = 0;
            g.chosenSuitMemo = x;
            chooseDeclarerSideCard(decided);
            return true;
        }
    } else if (!safe()) {
        // R51. Partner's king second over the seat's low trumps with the plan suit void in
        //      partner's hand: cash the seat's winner there (none when the seat is out of it).
        const Suit p = g.planSuit;
        if (ourSideDealtTopHonours(t, true) && partners(t, 2) == kKing && own(t, 1) != kNoCard &&
            fit() == 8 && inSuitRange(p) && g.curSeat == g.planSeat && g.planFlag == 0 &&
            partners(p, 1) == kNoCard && dealt(t, 3) == kNoCard && dealt(t, 2) != kNoCard &&
            dealt(t, 1) <= kNine && holdsMasterCard() && playTop(p, decided)) {
            return true;
        }
    }
    if (!safe()) {
        // R52. The trump plan for the seat noted, partner's second trump equal to the seat's
        //      top: the top trump from the leader's side.
        if (ourSideDealtTopHonours(t, true) && partners(t, 2) != kNoCard && own(t, 1) <= kTen &&
            g.planMemoB.suit == t && g.planMemoB.seat == g.curSeat && g.planMemoB.flag != 0 &&
            ourSideHoldsTopTrumps() && isEquivalentUp(partners(t, 2), own(t, 1)) &&
            resumeTop(decided)) {
            return true;
        }
        // R53. Partner's ace or king of trumps over the seat's low ones: the chooser's card.
        if (ourSideDealtTopHonours(t, true) && partners(t, 1) >= kKing && own(t, 1) <= kTen &&
            playInCurrent(decided)) {
            return true;
        }
    }
    // R54. A small slam with one trump out and the five top trumps: the singleton ace planned
    //      with the ace-queen suit, cashed when it is the seat's.
    if (advanced() && level() == '6' && played(t, 3) != kNoCard && played(t, 4) == kNoCard &&
        countHighTrumpsWithPartner() == 5 && planSingletonAceAndAceQueenSuit() &&
        own(chosen(), 1) == kAce) {
        commitPlayDecision(decided);
        return true;
    }
    // R55. A small slam, partner's queen second of trumps with the king out: the chooser's card.
    if (level() == '6' && !safe() && partners(t, 2) == kQueen && !isRankAccountedFor(kKing) &&
        !opponentShowedOutOf(t) && playInCurrent(decided)) {
        return true;
    }
    // R56. The seat void in the noted side suit where partner holds low cards: low in a suit to
    //      cash or establish.
    const int highTrumps = countHighTrumpsWithPartner();
    if (level() <= '5' && (highTrumps == 5 || (highTrumps == 4 && played(t, 1) >= kTen)) &&
        pickSideSuitSeatIsVoidIn() && inRange(partners(chosen(), 1), 1, kTen) &&
        own(t, 2) != kNoCard && played(chosen(), 8) == kNoCard && chosen() == g.planSideSuit &&
        findSuitToCashOrEstablish(true) && lowestOfChosen(decided)) {
        return true;
    }
    // R57. Trick two of a small slam, the seat's low cards in the suit led, partner's king
    //      second in a noted suit: plan partner's suit and lead low in the suit led.
    if (advanced() && st.tricks == 1 && w != t && inSuitRange(w) && partners(w, 1) == kNoCard &&
        inRange(own(w, 1), 1, kJack) && level() == '6' && safe() && isRankAccountedFor(kJack) &&
        fit() >= 9 && pickSuitLowToPartner(false) && findNotedSuitHeld() &&
        played(chosen(), 1) == kNoCard && partners(chosen(), 2) == kKing &&
        partners(chosen(), 3) == kNoCard) {
        g.planMemoC[1] = st.partner;
        g.planMemoC[2] = chosen();
        g.callAlertFlags[kAlertUntitled17] = 1;  // the declarer rules' plan mark
        g.chosenSuit = w;
        lowestOfChosen(decided);
        return true;
    }
    // R58. Partner's singleton ace opposite the seat's K-Q-x and nine trumps: the suit noted,
    //      a low trump.
    if (partners(t, 3) >= kTen && fit() >= 9 && highTrumps == 5 && seatHoldsKQx() &&
        partners(chosen(), 1) == kAce && partners(chosen(), 2) == kNoCard && trumpCountPlan()) {
        noteChosenSuit(chosen());
        g.chosenSuit = t;
        lowestOfChosen(decided);
        return true;
    }
    // R59. Early, the contract in danger, partner's K-Q doubleton: plan it and cash the seat's
    //      queen in the suit won by the ace.
    if (advanced() && st.tricks <= 2 && opponentsWouldSetWith(1, false) && fit() >= 9 &&
        highTrumps == 5 && findQueenTenSuit(false) && own(chosen(), 4) == kNoCard &&
        partners(chosen(), 2) == kKing && partners(chosen(), 3) == kNoCard && inSuitRange(w) &&
        own(w, 3) == kNoCard && own(w, 2) == kQueen && partners(w, 1) == kNoCard &&
        played(w, 5) == kNoCard && played(w, 1) == kAce &&
        findSuitWithMasterForPlay(w) == kNoSuit) {
        g.planMemoD[1] = chosen();
        g.planMemoD[2] = st.partner;
        commitSuit(w, decided);
        g.playRuleFlagB = 0;
        noteChosenSuit(w);
        return true;
    }
    // R60. One trump out between partner's split tops: low from the planned singleton master.
    std::int32_t partnerSuit = kNoSuit;
    if (advanced() && own(t, 1) != kNoCard && opponentsWouldSetWith(1, false) &&
        sideFlagPairTestB() && sideLengthInSuit(t) + playedCountInSuit(true) == 11 &&
        partners(t, 1) == partners(t, 2) + 2 && !isRankAccountedFor(partners(t, 1) - 1) &&
        ourSideHoldsTopTrumps() && partnerLongSuitsPattern(partnerSuit)) {
        // Partner's side suit stays the chosen suit for the rules after when this one fails.
        g.chosenSuit = partnerSuit;
        if (partners(partnerSuit, 2) == kNoCard && pickSideSingleton() &&
            holdsMasterInSuit(chosen()) && chosen() == g.planSuit && g.curSeat == g.planSeat &&
            lengthWithDummyOfChosen() <= 5 && !opponentShowedOutOf(chosen()) &&
            lowestOfChosen(decided)) {
            return true;
        }
    }
    // R61. A suit to give partner a ruff that the opponents are short in: low, partner's long
    //      suit planned.
    if (!g.levelBasic && findSuitToGiveRuff() && !holdsMasterInSuit(chosen()) &&
        13 - sideLengthInSuit(chosen()) - playedCountInChosenSuit() <
            heldCountOfChosenSuit()) {
        const Suit ruff = chosen();
        std::int32_t a = kNoSuit;
        if (partnerLongSuitsPattern(a) && a != ruff && lowestOfChosen(ruff, decided)) {
            g.playRuleFlagB = 0;
            g.planSuit = a;
            g.planSeat = st.partner;
            g.planFlag = 1;
            noteChosenSuit(a);
            return true;
        }
        g.chosenSuit = ruff;
    }
    // R62. Partner's singleton against the seat's length with an honour not winning: the
    //      chooser's card.
    if (partners(c(), 2) == kNoCard && own(c(), 2) != kNoCard && !ourSideHonoursAllWin() &&
        ourSideHoldsTopCards(false) && playInCurrent(decided)) {
        return true;
    }
    return false;
}

}  // namespace

void stageFour(const PlanState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit w = st.lastWinner;
    const auto c = [] { return current(); };
    const bool masterRun = !st.trumpsLocated && st.moreTrumps;  // with ourSideHasMasterSequence
    // R37. The last trick won outside trumps in a suit whose master the seat holds: cash it, and
    //      plan it for the seat when our honours all win.
    if (w != t && inSuitRange(w) && st.tricks >= 4 && !safe() && fit() <= 8 &&
        findSuitWithMasterForPlay(w) == kNoSuit && findSuitWithMasterForPlay(t) == w &&
        !opponentShowedOutOf(w)) {
        const bool ruffAndRun = partners(w, 2) == kNoCard && own(w, 2) != kNoCard &&
                                allCardsOfSuitAccounted() && trumpsAllOut(1) &&
                                topTrumpBeatsOpponents(false);
        if (!ruffAndRun) {
            g.chosenSuit = w;
            if (honoursAllWinChosen()) {
                g.playRuleFlagB = 0;
                noteChosenSuit(w);
                g.planSeat = g.curSeat;
                g.planSuit = w;
                g.planFlag = 0;
            }
            commitPlayDecision(decided);
            return;
        }
    }
    // R38. One trump out, partner's trumps over ours: the seat's singleton in the noted side
    //      suit, partner void there with a trump to ruff.
    if (level() <= '5' && own(c(), 1) != kNoCard && own(c(), 1) < partners(c(), 1) && masterRun &&
        ourSideHasMasterSequence() && trumpsAllOut(1) && g.planMemoB.suit == 0 &&
        pickSideSingleton() && chosen() == g.planSideSuit && partners(chosen(), 1) == kNoCard &&
        partners(t, 1) != kNoCard) {
        commitPlayDecision(decided);
        return;
    }
    // R39. Partner's trumps over ours with at most two out: the chooser's card, unless the
    //      seat's own trump plan waits.
    if (own(c(), 1) != kNoCard && own(c(), 1) < partners(c(), 1) && masterRun &&
        ourSideHasMasterSequence() && trumpsSeen() >= 11 && !memoPlanWaits() &&
        playInCurrent(decided)) {
        return;
    }
    // R40. Our master sequence in trumps: low in the suit to play after the top trumps.
    if (own(c(), 1) != kNoCard && masterRun && ourSideHasMasterSequence() &&
        chooseSuitAfterTopTrumps() && lowestOfChosen(decided)) {
        return;
    }
    // R41. The suit well played and a side suit of three top honours: the chooser's card while
    //      the contract is safe and partner's trumps are lower.
    if (own(c(), 1) != kNoCard && played(c(), 8) != kNoCard && partners(c(), 1) != kNoCard &&
        masterRun && ourSideHasMasterSequence() && firstSideSuitBothHoldNoMaster(false) &&
        !opponentsWouldSetWith(1, false) && partnersLowestTrump(t) < own(t, 1) &&
        findSideSuitWithAceKingQueen() && playInCurrent(decided)) {
        return;
    }
    // R42. The seat's master in a suit an opponent is out of: low in partner's void suit.
    if (holdsMasterCard() && opponentShowedOutOfCurrentSuit() && !pairedOpponentVoidInTrumps() &&
        !st.trumpsLocated && ourSideHoldsTopCards(false) && st.moreTrumps &&
        !seatSequenceMeetsPartnerTop() && pickSuitPartnerIsVoidIn() && own(chosen(), 1) <= kTen &&
        lowestOfChosen(decided)) {
        return;
    }
    // R43. Late, two trumps out against our doubletons and the contract in danger: the ace-king
    //      suit planned with its tenace, low from it. When the low card fails, the rules go on
    //      with R44.
    if (st.tricks > 4 && holdsMasterCard() && opponentShowedOutOfCurrentSuit() &&
        !st.trumpsLocated && ourSideHoldsTopCards(false) && st.moreTrumps &&
        !seatSequenceMeetsPartnerTop() && trumpsAllOut(2) && partners(t, 3) == kNoCard &&
        own(t, 3) == kNoCard && partners(t, 2) != kNoCard && own(t, 2) != kNoCard &&
        opponentsWouldSetWith(2, false) && pickSideSuitSeatIsVoidIn() &&
        pickSuitAceKingPlanWithFinesse() && ourSideHoldsTopCards(true) && lowestOfChosen(decided)) {
        return;
    }
    // R44. Late, with eight trumps and our top cards: low in the suit partner is void in.
    if (st.tricks > 4 && level() <= '5' && fit() == 8 && dealt(t, 4) != kNoCard &&
        dealt(t, 5) == kNoCard && !flagE() && safe() && own(c(), 1) != kNoCard &&
        partners(c(), 1) != kNoCard && ourSideHasMasterSequence() && !st.trumpsLocated &&
        ourSideHoldsTopCards(false) && !st.moreTrumps && pickSideSuitSeatIsVoidIn() &&
        partners(chosen(), 1) != kNoCard && pickSuitPartnerIsVoidIn() &&
        !holdsMasterInSuit(chosen()) && !opponentShowedOutOf(chosen()) && lowestOfChosen(decided)) {
        return;
    }
    // R45. A small slam: low in partner's void suit for the ruff.
    const Suit v = partnerFirstVoidSuit();
    if (level() == '6' && st.tricks < 4 && fit() <= 9 && !safe() && !flagB() &&
        partners(c(), 1) != kNoCard && v > 0 && v != t && pickSideSuitSeatIsVoidIn() &&
        chosen() != v && own(v, 1) != kNoCard && !holdsMasterInSuit(v) &&
        handPlayEvaluation(true) > 0) {
        lowestOfChosen(v, decided);
        return;
    }
    // R46. Our top cards in the suit: the branch's rules end the stage whatever they do.
    if (own(c(), 1) != kNoCard && ourSideHasMasterSequence() && !st.trumpsLocated &&
        ourSideHoldsTopCards(false) && st.moreTrumps && !seatSequenceMeetsPartnerTop()) {
        if (topCardsFirstRules(st, decided)) return;
        stageFourTopCards(st, decided);
    }
}

}  // namespace planned_suit

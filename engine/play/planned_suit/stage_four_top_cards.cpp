// Stage 4 of the play of a planned suit, second half: the rest of the branch for our top
// cards. Small-slam and grand-slam plays and first-trick plays read from the exact top trumps
// of the two hands and the dealt hand; the branch ends with a trump lead that always decides.
#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/resets.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_modules/fallback_suit_tests.h"
#include "engine/play/declarer_rules/declarer_holding_finders.h"
#include "engine/play/east_west/suit_controls.h"
#include "engine/play/leading/root_suit_pickers.h"
#include "engine/play/north_play/continuation_suits.h"
#include "engine/play/notrump/suit_pair_choices.h"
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
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/suit_winners.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/void_suit_pickers.h"

namespace planned_suit {

namespace {

using card_action::commitSuit;
using card_action::lowestOfChosen;
using card_action::noteChosenSuit;
using card_action::playInCurrent;

// The seat's lowest card of the suit, at the slot of the seat's own count: while dummy is on
// play the acting hand's counts are declarer's, whose slot can lie past dummy's cards or above
// its lowest one. When the seat holds none of the suit the rule does not apply and the cascade
// goes on, the suit chosen before the rule kept.
bool lowestByCount(Suit suit, Flag& decided) {
    const int n = seatLengthIn(suit);
    if (n < 1) return false;
    AGlobal& g = sharedGlobal();
    g.chosenSuit = suit;
    g.chosenCardIndex = n;
    decided = 1;
    return true;
}

// The top trump, or the second one when it is as good as partner's second trump and a high
// trump is still out.
void leadTopTrump(const PlanState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    if (own(t, 1) == kNoCard) return;
    commitSuit(t, decided);
    if (g.levelBasic || g.playRuleFlagC || safe() || !sidePlannedTrumpSuit()) return;
    if (own(t, 1) >= kJack && own(t, 2) <= kTen && partners(t, 2) >= kJack &&
        partnersLowestTrump(t) < own(t, 2) && isEquivalentUp(partners(t, 2), own(t, 2)) &&
        ourSideHoldsTopCards(true) && opponentsHoldHighTrump()) {
        g.chosenCardIndex = 2;
    }
}

// The rules R63 to R86; true when the branch is over.
bool slamAndFirstTrickRules(const PlanState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit w = st.lastWinner;
    const Suit longest = g.countedLongestSuit;
    const auto c = [] { return current(); };
    const bool onTrumps = current() == t;
    const int highTrumps = countHighTrumpsWithPartner();
    // R63. Each hand void where the other holds cards, the seat's K-x in the suit to continue
    //      with partner two trumps longer: cash the king, planned for the seat.
    if (level() <= '5' && pickSideSuitSeatIsVoidIn() && pickSuitPartnerIsVoidIn() &&
        own(chosen(), 1) != kNoCard && safe() && fit() >= 9 && !holdsMasterInSuit(chosen()) &&
        findFitSuitToContinue() && own(chosen(), 3) == kNoCard && own(chosen(), 2) == kKing &&
        partnerSuitCount(true) == trumpHeldCount() + 2) {
        commitPlayDecision(decided);
        g.planSuit = chosen();
        g.planSeat = g.curSeat;
        return true;
    }
    // R64. Two trumps out below our tops and the winners standing after the play: draw.
    if (onTrumps && ourSideHoldsTopCards(false) && ourSideWinnersAfterPlay() && nextCardIsSafe() &&
        partnersLowestTrump(t) < own(t, 1) && trumpsAllOut(2) && playInCurrent(decided)) {
        return true;
    }
    // R65. The same with one trump out.
    if (onTrumps && trumpsAllOut(1) && ourSideHoldsTopCards(false) && nextCardIsSafe() &&
        partnersLowestTrump(t) < own(t, 1) && playInCurrent(decided)) {
        return true;
    }
    // R66. Early, two trumps out with the left-hand opponent void: cash the seat's singleton
    //      opposite partner's ten fourth, partner to draw trumps.
    if (onTrumps && st.tricks <= 4 && level() <= '6' && played(t, 7) != kNoCard &&
        trumpsAllOut(2) && lhoVoidInTrumps() && pickSuitPartnerIsVoidIn() && pickSideSingleton() &&
        chosenSuitPlayable() && played(chosen(), 2) == kNoCard && partners(chosen(), 4) == kTen) {
        commitPlayDecision(decided);
        g.chosenSuitMemo = t;
        g.playRuleFlagB = 0;
        g.planSuit = t;
        g.planSeat = st.partner;
        g.playFlagE = 1;
        return true;
    }
    if (level() >= '6') {
        // R67. A slam with nine trumps untouched and a short dealt trump holding: low in the
        //      suit of the last trick, partner void there.
        if (safe() && played(t, 1) == kNoCard && fit() >= 9 && dealt(t, 4) == kNoCard &&
            dealt(t, 1) >= kTen && w != t && inSuitRange(w) && partners(w, 1) == kNoCard &&
            partners(t, 1) != kNoCard && !holdsMasterInSuit(w) && lowestByCount(w, decided)) {
            return true;
        }
    }
    // R68. Dummy in a small slam with the ace fifth of the long suit opposite a short holding:
    //      low in the long suit.
    if (level() == '6' && !st.declarer && longest > 0 && longest != t && safe() &&
        own(longest, 1) == kAce && own(longest, 5) != kNoCard &&
        inRange(own(longest, 2), kNine, kTen) && inRange(partners(longest, 1), kNine, kTen) &&
        partners(longest, 3) == kNoCard && played(t, 1) == kNoCard && fit() >= 9 &&
        dealt(t, 4) == kNoCard && dealt(t, 1) >= kTen && lowestByCount(longest, decided)) {
        return true;
    }
    // R69. Nine trumps untouched with a short dealt holding: the chooser's card.
    if (safe() && played(t, 1) == kNoCard && fit() >= 9 && dealt(t, 4) == kNoCard &&
        dealt(t, 1) >= kTen && playInCurrent(decided)) {
        return true;
    }
    // R70. Dummy early with nine trumps and Q-x of the long suit: low in partner's void suit,
    //      trumps planned for partner.
    if (!st.declarer && st.tricks < 4 && onTrumps && level() <= '5' && played(t, 1) == kNoCard &&
        fit() == 9 && findSuitPartnerShortOrLow() && chosen() == longest &&
        dealt(longest, 2) == kQueen && dealt(longest, 5) != kNoCard &&
        partners(longest, 1) != kNoCard && played(longest, 2) == kNoCard && g.planSideSuit > 0 &&
        g.planSideSuit != longest && pickSuitPartnerIsVoidIn() && partners(t, 6) == kNine &&
        lowestOfChosen(decided)) {
        g.chosenSuitMemo = longest;
        g.planSuit = t;
        g.planSeat = st.partner;
        return true;
    }
    // R71. Dummy early with eight trumps, Q-x-x of the long suit and a suit both hands are void
    //      in: the chooser's card.
    if (onTrumps && ourSideHoldsTopCards(false) && ourSideWinnersAfterPlay() && nextCardIsSafe() &&
        !st.declarer && st.tricks < 5 && partnersLowestTrump(t) < own(t, 1) && level() <= '5' &&
        played(t, 2) == kNoCard && fit() == 8 && findSuitPartnerShortOrLow() &&
        chosen() == longest && dealt(longest, 2) == kQueen && dealt(longest, 3) != kNoCard &&
        partners(longest, 1) != kNoCard && played(longest, 5) == kNoCard && g.planSideSuit > 0 &&
        g.planSideSuit != longest && pickSideSuitSeatIsVoidIn() &&
        partners(chosen(), 1) == kNoCard && playInCurrent(decided)) {
        return true;
    }
    // R72. A grand slam early: low from the seat's long side suit, whose top honours fell,
    //      towards partner's void; the crossruff planned.
    const Suit partnerVoid = partnerFirstVoidSuit();
    if (level() == '7' && onTrumps && st.tricks < 4 && fit() >= 9 && highTrumps == 5 &&
        isRankAccountedFor(kNine) && played(t, 1) == kNoCard && pickSideSuitSeatIsVoidIn() &&
        chosen() != partnerVoid && pickSuitPartnerIsVoidIn() && own(chosen(), 1) >= kKing &&
        played(chosen(), 1) >= kKing && played(chosen(), 4) != kNoCard &&
        played(chosen(), 5) == kNoCard && own(chosen(), 5) != kNoCard &&
        !isRankAccountedForInChosen(kQueen) && kingCount() <= 1 && lowestOfChosen(decided)) {
        const Suit s = chosen();
        g.playRuleFlagB = 0;
        noteChosenSuit(s);
        g.planMemoC[1] = st.partner;
        g.planMemoC[2] = t;
        g.callAlertFlags[kAlertUntitled17] = 1;  // the declarer rules' plan mark
        g.planSuit = s;
        g.planSeat = g.curSeat;
        g.planFlag = 1;
        return true;
    }
    // R73. A part score or game with the seat's short trumps and partner's singleton in a suit
    //      the seat is void in: a low trump.
    if (level() <= '5' && safe() && own(t, 2) <= kTen && own(t, 3) == kNoCard && !flagE() &&
        !g.drawTrumpsFlag && partnerHasSingletonSideSuit() && own(chosen(), 1) == kNoCard &&
        played(chosen(), 9) == kNoCard && !opponentShowedOutOf(chosen())) {
        lowestOfChosen(t, decided);
        return true;
    }
    // R74. Our trumps over theirs and a long suit with top honours: a low trump.
    if (onTrumps && topTrumpBeatsOpponents(true) && topTrumpBeatsOpponents(false) && longest > 0 &&
        own(longest, 6) != kNoCard && own(longest, 2) >= kQueen && partners(longest, 1) >= kQueen &&
        partners(longest, 2) != kNoCard && pickSideSuitSeatIsVoidIn() &&
        partners(chosen(), 2) == kKing && pickSuitPartnerIsVoidIn() &&
        !holdsMasterInSuit(chosen())) {
        lowestOfChosen(t, decided);
        return true;
    }
    const bool lateGame = level() <= '5' && st.tricks >= 4 && fit() == 8 &&
                          dealt(t, 4) != kNoCard && dealt(t, 5) == kNoCard && !flagE() && safe() &&
                          own(c(), 1) != kNoCard && partners(c(), 1) != kNoCard;
    // R75. Later with four dealt trumps and no side master: low from the seat's singleton.
    if (lateGame && ourSideHasMasterSequence() && findSuitWithMasterForPlay(t) == kNoSuit &&
        pickSideSingleton() && !opponentShowedOutOf(chosen()) && played(chosen(), 8) == kNoCard &&
        ourSideHoldsTopCards(true) && lowestOfChosen(decided)) {
        return true;
    }
    // R76. The same with each hand void where the other holds cards: low in partner's void.
    if (lateGame && ourSideHasMasterSequence() && pickSideSuitSeatIsVoidIn() &&
        partners(chosen(), 1) != kNoCard && pickSuitPartnerIsVoidIn() &&
        !holdsMasterInSuit(chosen()) && !opponentShowedOutOf(chosen()) && lowestOfChosen(decided)) {
        return true;
    }
    // R77. A small slam with nine trumps and a queen to finesse: cash the seat's top card.
    if (level() == '6' && st.tricks <= 4 && fit() == 9 && highTrumps == 5 &&
        dealt(t, 5) != kNoCard && dealt(t, 6) == kNoCard && !flagE() && own(c(), 1) != kNoCard &&
        partners(c(), 1) != kNoCard && ourSideHoldsTopCards(false) && pickSideSuitSeatIsVoidIn() &&
        partners(chosen(), 2) != kNoCard && !partnerHonoursAllWinChosen() &&
        !opponentShowedOutOf(chosen()) && findSuitQueenFinesse()) {
        commitPlayDecision(decided);
        return true;
    }
    // R78. Below game with partner's singleton trump: the chooser's trump.
    if (!isGameContract() && onTrumps && partners(t, 2) == kNoCard && own(t, 2) != kNoCard &&
        ourSideHoldsTopCards(false) && playInCurrent(decided)) {
        return true;
    }
    // R79. Trumps to establish, the right-hand opponent's low bid and the ace-queen doubletons
    //      split: low in partner's short suit.
    if (level() <= '5' && g.establishSuit == t && bothTopsOverOpponents() && findSuitToGiveRuff() &&
        chosen() != t && played(chosen(), 5) == kNoCard && own(chosen(), 3) != kNoCard &&
        !holdsMasterInSuit(chosen()) && handPlayEvaluation(true) == 0 && lastOpponentBidByRho() &&
        !ourSideFlagF() && theirLastBid(kCallLevel) <= '2' && aceQueenDoubletonsSplit() &&
        findSuitPartnerShortOrLow() && lowestOfChosen(decided)) {
        return true;
    }
    // R80. A small slam, three trumps out with the left-hand opponent void, partner's K-x-x-x:
    //      low in partner's void suit.
    if (level() == '6' && safe() && lhoVoidInTrumps() && trumpsAllOut(3) &&
        !isRankAccountedFor(kJack) && fit() >= 9 && dealt(t, 4) == kNoCard && dealt(t, 1) >= kTen &&
        pickSuitPartnerIsVoidIn() && partners(t, 2) == kKing && partners(t, 4) != kNoCard &&
        own(t, 3) == kNoCard && lowestByCount(chosen(), decided)) {
        return true;
    }
    // R81. Two trumps out with the left-hand opponent void and the seat's bare honour: the card
    //      choice for the long suit missing only its ace.
    if (level() <= '5' && safe() && lhoVoidInTrumps() && trumpsAllOut(2) &&
        bothTopsOverOpponents() && own(t, 1) >= kQueen && own(t, 2) == kNoCard &&
        findSideSuitWithKingQueenJackTen()) {
        g.playRuleFlagB = 0;
        noteChosenSuit(chosen());
        chooseDeclarerSideCard(decided);
        return true;
    }
    // R82. A small slam, three trumps out with the right-hand opponent void, partner's Q-x-x:
    //      the chooser's trump.
    if (level() == '6' && !safe() && rhoVoidInTrumps() && trumpsAllOut(3) &&
        !isRankAccountedFor(kJack) && fit() == 9 && dealt(t, 6) != kNoCard &&
        dealt(t, 1) >= kKing && partners(t, 1) == kQueen && partners(t, 4) == kNoCard &&
        own(t, 2) >= kTen && played(t, 1) >= kKing && playInCurrent(decided)) {
        return true;
    }
    // R83. Trumps untouched with partner's jack fourth: cash the suit both hands hold the
    //      master of, noted.
    if (level() <= '5' && played(t, 1) == kNoCard && partners(t, 4) == kJack && fit() == 8 &&
        pickSuitBothHoldMaster() && played(chosen(), 1) == kNoCard &&
        lengthWithDummyOf(chosen()) > 6 && findSideSuitWithMaster(chosen()) == kNoSuit) {
        commitPlayDecision(decided);
        g.playRuleFlagB = 0;
        noteChosenSuit(chosen());
        return true;
    }
    // R84. A small slam, two trumps out with the right-hand opponent void: cash the seat's
    //      honour of a short suit with two honours, planned for the seat.
    if (level() == '6' && !holdsMasterCard() && ourSideHoldsTopCards(false) &&
        !ourSideWinnersAfterPlay() && rhoVoidInTrumps() && fit() == 8 && trumpsAllOut(2) &&
        pickShortSuitWithTwoHonours(8) && own(chosen(), 1) >= kQueen && own(chosen(), 2) <= kJack &&
        played(chosen(), 1) == kNoCard) {
        commitPlayDecision(decided);
        g.playRuleFlagB = 0;
        noteChosenSuit(chosen());
        g.planSuit = chosen();
        g.planSeat = g.curSeat;
        g.planFlag = 1;
        return true;
    }
    // R85. The five top trumps and partner's Q-x-x in a short suit: note it, a low trump, the
    //      trumps planned for partner.
    if (level() <= '5' && fit() >= 8 && highTrumps == 5 && ourSideHoldsTopCards(false) &&
        own(t, 1) >= kTen && own(t, 2) != kNoCard && pickShortSuitWithTwoHonours(9) &&
        played(chosen(), 1) == kNoCard && partners(chosen(), 4) == kNoCard &&
        partners(chosen(), 3) == kQueen && own(chosen(), 4) == kEight &&
        findSuitWithMasterForPlay(t) == kNoSuit) {
        noteChosenSuit(chosen());
        g.playRuleFlagB = 0;
        lowestOfChosen(t, decided);
        g.planSuit = t;
        g.planSeat = st.partner;
        g.planFlag = 0;
        return true;
    }
    // R86. Nine trumps with the five top ones and the eight of the suit ours: the card choice
    //      for the suit to cash.
    if (level() <= '5' && fit() >= 9 && highTrumps == 5 && ourSideHoldsTopCards(false) &&
        (cardHeldOrPlayed(false, 1, kEight) || cardHeldOrPlayed(true, 1, kEight)) &&
        isRankAccountedForIn(t, kNine) && partners(t, 5) != kNoCard && own(t, 4) != kNoCard &&
        findSuitWithMasterForPlay(t) > 0 && countSuitsWithControl() <= 1 && pickSuitShortLow() &&
        findFitSuitToContinue() && !findCashingSuitFromPattern() && trumpSuitToCash() &&
        findSuitWithTopCardsToCash(kNoSuit)) {
        noteChosenSuit(chosen());
        g.playRuleFlagB = 0;
        chooseDeclarerSideCard(decided);
        return true;
    }
    return false;
}

// The rules R87 to R99 and the default trump lead.
void closingTopCardRules(const PlanState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit w = st.lastWinner;
    const Suit longest = g.countedLongestSuit;
    const bool onTrumps = current() == t;
    const int highTrumps = countHighTrumpsWithPartner();
    // R87. The five top trumps, none played twice, the seat's honour with low trumps: its
    //      lowest trump.
    if (fit() >= 8 && highTrumps == 5 && played(t, 2) == kNoCard && own(t, 1) >= kTen &&
        inRange(own(t, 2), 1, kEight)) {
        lowestByCount(t, decided);
        return;
    }
    // R88. A small slam, trumps untouched: low in the suit of the last trick from the seat's
    //      low cards.
    if (level() == '6' && fit() == 8 && safe() && highTrumps == 4 &&
        (isRankAccountedFor(kJack) || isRankAccountedFor(kNine)) && played(t, 1) == kNoCard &&
        inSuitRange(w) && own(w, 1) <= kNine && own(w, 3) != kNoCard && !holdsMasterInSuit(w) &&
        handPlayEvaluation(true) != 0 && lowestByCount(w, decided)) {
        return;
    }
    const bool quiet = !opponentsWouldSetWith(1, false);
    // R89. A small slam with the seat's singleton trump: cash the master in partner's void.
    if (onTrumps && st.tricks <= 4 && level() == '6' && fit() == 8 && safe() && highTrumps == 4 &&
        isRankAccountedFor(kNine) && played(t, 1) >= kNine && own(t, 2) == kNoCard &&
        own(t, 1) != kNoCard && quiet && pickSideSuitSeatIsVoidIn() && pickSuitPartnerIsVoidIn() &&
        holdsMasterInSuit(chosen())) {
        commitPlayDecision(decided);
        return;
    }
    // R90. The first trick with the seat's singleton trump: low in the long suit partner is
    //      void in.
    if (onTrumps && st.tricks == 1 && level() >= '5' && fit() == 8 && safe() &&
        !isRankAccountedFor(kJack) && played(t, 1) == kNoCard && own(t, 2) == kNoCard &&
        own(t, 1) != kNoCard && quiet && pickSuitPartnerIsVoidIn() && chosen() == longest &&
        !holdsMasterInSuit(chosen()) && lowestOfChosen(decided)) {
        return;
    }
    // R91. Dummy at trick two of a small slam with the king sixth of the long suit: low there.
    if (!st.declarer && st.tricks == 1 && onTrumps && level() == '6' && fit() == 9 && safe() &&
        highTrumps == 5 && played(t, 1) == kNoCard && dealt(t, 3) == kNoCard &&
        dealt(t, 2) != kNoCard && own(t, 1) >= kNine && quiet && !pickSuitPartnerIsVoidIn() &&
        pickSideSuitSeatIsVoidIn() && !ourSideHoldsTopCards(true) && longest > 0 && longest != t &&
        own(longest, 6) != kNoCard && own(longest, 1) == kKing && partners(longest, 1) <= kQueen &&
        partners(longest, 2) == kNoCard && findSuitWithMasterForPlay(longest) > 0 &&
        lowestByCount(longest, decided)) {
        return;
    }
    // R92. Dummy at trick two of a small slam, no long suit: low from the seat's K-Q-x to
    //      partner's singleton ace.
    if (!st.declarer && st.tricks == 1 && onTrumps && level() == '6' && fit() == 8 && safe() &&
        highTrumps == 4 && played(t, 1) == kNoCard && quiet && !pickSuitPartnerIsVoidIn() &&
        longest == 0 && seatHoldsKQx() && partners(chosen(), 1) == kAce &&
        partners(chosen(), 2) == kNoCard && findSuitWithMasterForPlay(t) == kNoSuit &&
        lowestOfChosen(decided)) {
        return;
    }
    // R93. Dummy later in a small slam: cash the planned master in partner's void suit and
    //      clear the plan.
    if (!st.declarer && st.tricks >= 4 && onTrumps && level() == '6' && fit() == 8 && safe() &&
        played(t, 6) != kNoCard && quiet && pickSuitPartnerIsVoidIn() && longest == 0 &&
        holdsMasterInSuit(chosen()) && findSuitWithMasterForPlay(chosen()) == kNoSuit &&
        chosen() != t && chosen() == g.planSuit && g.curSeat == g.planSeat) {
        commitPlayDecision(decided);
        resetPlayTargets(1);
        return;
    }
    // R94. Dummy early with the noted side suit short: low in the suit missing its ace and king
    //      towards partner's honour doubleton.
    const Suit q = g.planSideSuit;
    if (!st.declarer && st.tricks < 4 && onTrumps && level() <= '5' && fit() == 8 && safe() &&
        played(t, 5) == kNoCard && quiet && longest == 0 && dealt(t, 3) == kNoCard &&
        own(t, 1) != kNoCard && inSuitRange(q) && own(q, 2) == kNoCard &&
        partners(q, 2) != kNoCard && findFitSuitToContinue() && chosen() != q &&
        findSuitMissingAceKing() && partners(chosen(), 1) >= kTen &&
        partners(chosen(), 3) == kNoCard && lowestOfChosen(decided)) {
        return;
    }
    // R95. The seat's master in the suit of the last trick, partner void there: cash it.
    if (w != t && inSuitRange(w) && onTrumps && partners(w, 1) == kNoCard && holdsMasterInSuit(w) &&
        played(w, 5) == kNoCard && findSuitWithMasterForPlay(w) == kNoSuit &&
        !opponentShowedOutOf(w)) {
        commitSuit(w, decided);
        return;
    }
    // R96. Dummy early with the right-hand opponent void in trumps: low from the seat's Q-x-x
    //      of the suit to cash, the trumps noted for drawing.
    if (advanced() && !st.declarer && st.tricks < 3 && onTrumps && level() <= '5' && fit() == 8 &&
        safe() && played(t, 4) == kNoCard && rhoVoidInTrumps() && pickSuitPartnerIsVoidIn() &&
        chosen() == g.planSideSuit && chosen() == longest && !holdsMasterInSuit(chosen()) &&
        chosen() != t && findSuitWithMasterForPlay(chosen()) == t && trumpSuitToCash() &&
        findSuitWithTopCardsToCash(kNoSuit) && countSuitsWithControl() == 1 &&
        own(chosen(), 2) == kQueen && own(chosen(), 3) != kNoCard && own(chosen(), 4) == kNoCard &&
        lowestOfChosen(decided)) {
        g.playRuleFlagB = 1;
        g.chosenSuitMemo = t;
        g.plannedSuitB = t;
        g.playRuleFlagC = 1;
        return;
    }
    // R97. Dummy with the suit to establish untouched and the ten-nines between us: the
    //      chooser's trump.
    if (!st.declarer && safe() && onTrumps && level() <= '5' && highTrumps == 4 &&
        played(t, 1) >= kTen && own(t, 1) >= kTen && own(t, 2) <= kEight &&
        partnersLowestTrump(t) < own(t, 1) && longest > 0 && longest == g.establishSuit &&
        longest != t && played(t, 5) == kNoCard && own(longest, 2) >= kTen &&
        countPartnershipNinesOrBetter(longest) > 3 && played(longest, 1) == kNoCard &&
        findSuitWithMasterForPlay(longest) == kNoSuit && playInCurrent(decided)) {
        return;
    }
    // R98. Dummy in a small slam establishing trumps: low in the suit where the left-hand
    //      opponent is marked and one card is out.
    if (advanced() && !st.declarer && level() == '6' && safe() && onTrumps && highTrumps > 3 &&
        played(t, 1) >= kTen && own(t, 1) != kNoCard && longest > 0 && longest != t &&
        g.establishSuit == t && played(t, 5) == kNoCard &&
        countPartnershipNinesOrBetter(longest) == 0 && played(longest, 3) >= kTen &&
        findSuitWithMasterForPlay(longest) == kNoSuit && pickSideSuitSeatIsVoidIn() &&
        partners(chosen(), 2) != kNoCard && !ourSideHoldsTopCards(true) &&
        sideLengthInSuit(chosen()) + playedSlotCount(chosen()) == 12 &&
        lhoSuitMarkInChosen() && trumpSuitToCash() && quiet && lowestOfChosen(decided)) {
        return;
    }
    // R99. Dummy with two trumps out over ours and the last trick won in the planned short
    //      suit: the cashing play.
    if (advanced() && !st.declarer && !safe() && onTrumps && level() <= '5' && highTrumps <= 1 &&
        !topTrumpBeatsOpponents(false) && topTrumpBeatsOpponents(true) &&
        !ourSideWinnersAfterPlay() && played(t, 3) >= kTen && own(t, 1) != kNoCard && longest > 0 &&
        longest != t && g.establishSuit != t && played(t, 7) != kNoCard && trumpSuitToCash() &&
        quiet && opponentShowedOutOf(t) && fit() == 8 && trumpsAllOut(2) && w != t &&
        planSuitFromFlags(1) && w == current() && lengthWithDummy() <= 6 &&
        cardAfterCountIsLast()) {
        chooseCashingPlay(decided);
        return;
    }
    // The default: lead a trump from the top.
    leadTopTrump(st, decided);
}

}  // namespace

void stageFourTopCards(const PlanState& st, Flag& decided) {
    if (slamAndFirstTrickRules(st, decided)) return;
    closingTopCardRules(st, decided);
}

}  // namespace planned_suit

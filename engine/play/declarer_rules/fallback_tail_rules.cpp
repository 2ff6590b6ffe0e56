// The first part of the fallback rules' tail, which both branches lead into: draw trumps while
// they are out, play the suit being established or the counted long suit, hand the lead to
// partner, knock out an ace, and find a suit to cash or establish.
#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/void_card_choice.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_modules/driver_suit_tests.h"
#include "engine/play/declarer_rules/fallback_finders.h"
#include "engine/play/declarer_rules/fallback_rules_state.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/leading/root_suit_pickers.h"
#include "engine/play/leading/trump_plan.h"
#include "engine/play/north_defence/both_singletons.h"
#include "engine/play/north_defence/fallback_suit_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/early_rule_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/cash_or_lead.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/declarer_trump_tests.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/partnership_lead_pickers.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/plan_recording_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_continuation.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/suit_winners.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"
#include "engine/play/void_play/east_west_card_tests.h"

namespace fallback_rules {

namespace {

// The master trump's top card, else the seat's lowest trump.
void drawTrump(FallbackRules& f, bool top) {
    AGlobal& g = sharedGlobal();
    g.curSuit = f.trumps;
    g.chosenSuit = f.trumps;
    if (top) {
        commitTop(f.trumps, f.decided);
    } else if (seatHolds(f.trumps)) {
        playLowest(f.trumps, f.decided);
    }
}
// The side starts ruffing: trumps noted as the chosen and the planned suit.
void noteTrumpRuffPlan(const FallbackRules& f) {
    AGlobal& g = sharedGlobal();
    noteChosenSuit(f.trumps);
    g.playRuleFlagC = 1;
    g.playRuleFlagB = 1;
    g.plannedSuitB = f.trumps;
}

// T1: trump control with two trumps out and neither opponent void: draw them.
void drawTwoTrumpsOut(FallbackRules& f) {
    const AGlobal& g = sharedGlobal();
    if (f.decided || !g.trumpContract || f.trumpsLocated || oppSet(2) || !trumpControlTest() ||
        !trumpsAllOut(2) || sideHasSuitFlag()) {
        return;
    }
    sharedGlobal().curSuit = f.trumps;
    drawTrump(f, holdsMasterCard() || secondTrumpBeatsOpponents());
}

// T2: a part score setting up trumps with an honour out elsewhere: a round of trumps.
void trumpRoundInPartScore(FallbackRules& f) {
    AGlobal& g = sharedGlobal();
    if (f.decided || g.establishSuit != f.trumps || !findSuitOpponentsHoldHonour() ||
        !isSideSuit(f, g.chosenSuit) || g.callLevel > '3' || playedAtLeast(f.trumps, 4) ||
        g.trumpFitLength <= 6) {
        return;
    }
    g.curSuit = f.trumps;
    drawTrump(f, holdsMasterCard());
    g.playRuleFlagB = 1;
}

// The right-hand opponent led the jack of a suit in which the seat holds the queen: the
// position T3 and T4 look for (onlyPartnerSingleton: partner holds one card of it).
bool queenOverLedJack(bool onlyPartnerSingleton) {
    const AGlobal& g = sharedGlobal();
    const Suit j = g.ledCardSuit;
    if (!(inSuitRange(j) && g.leaderLetter == rhoSeatLetter() && g.ledCardRank == kJack &&
          own(j, 1) == kQueen && partners(j, 1) <= kTen && partners(j, 1) != kNoCard &&
          played(j, 2) == kJack)) {
        return false;
    }
    return onlyPartnerSingleton ? partnerLengthIn(j) == 1 : own(j, 2) != kNoCard;
}

// T3: a slam, the jack led through the seat's queen: cash a short two-honour suit first.
void cashShortHonoursBeforeLedSuit(FallbackRules& f) {
    AGlobal& g = sharedGlobal();
    const Suit e = g.establishSuit;
    if (f.decided || !f.trumpsLocated || e == 0 || !smallSlam() || !queenOverLedJack(false) ||
        !pickShortSuitWithTwoHonours(6)) {
        return;
    }
    const Suit s = g.chosenSuit;
    if (s != e && own(s, 1) > kJack && seatLengthIn(s) <= 2) commitTop(s, f.decided);
}

// T4: trumps drawn, the suit being established not solid: cash the trumps, then plan the
// suit for partner.
void cashTrumpsThenPlan(FallbackRules& f) {
    AGlobal& g = sharedGlobal();
    const Suit e = g.establishSuit;
    if (f.decided || !f.trumpsLocated || !isSideSuit(f, e)) return;
    if (!((own(e, 3) == kJack || (played(e, 1) >= kKing && own(e, 2) == kJack)) &&
          !ourSideDealtTopHonours(e, false) && partnerHolds(e) && trumpSuitToCash() &&
          chooseLowestCardOfChosenSuit())) {
        return;
    }
    f.decided = 1;
    const bool slamJackPosition = smallSlam() && queenOverLedJack(true) && g.ledCardSuit != e &&
                                  ourSideDealtTopHonours(e, true);
    if (!slamJackPosition) {
        g.chosenSuitMemo = e;
        g.planSeat = f.partner;
        g.planSuit = e;
    }
}

// T5 to T12 run while no long side suit is part way through.
// T5: trumps current and partner out of them: low from the seat's small singleton of the
// suit to cash.
void lowSingletonToCash(FallbackRules& f) {
    AGlobal& g = sharedGlobal();
    if (f.decided || !f.trumpsLocated || longSideSuitInProgress() || g.curSuit != f.trumps ||
        partnerHolds(f.trumps) || !findSuitToCashOrEstablish(false)) {
        return;
    }
    const Suit c = g.chosenSuit;
    if (seatLengthIn(c) == 1 && own(c, 1) <= kNine && partnerHonoursAllWinChosen() &&
        lacksMasterOutsideSuit(c, false)) {
        playLowest(c, f.decided);
    }
}

// T6: partner's singleton under the seat's equal doubleton: its top card.
void topOverPartnersSingleton(FallbackRules& f) {
    AGlobal& g = sharedGlobal();
    if (f.decided || !f.trumpsLocated || longSideSuitInProgress() ||
        !partnerHasSingletonSideSuit()) {
        return;
    }
    const Suit s = g.chosenSuit;
    if (findSuitWithMasterForPlay(s) > 0 && seatLengthIn(s) == 2 && fourHighCardsAccounted(s) &&
        isEquivalentDown(own(s, 1), own(s, 2), s) &&
        (!oppSet(1) || holdsMasterInSuit(s) || ourSideHoldsTopCards(true))) {
        commitTop(s, f.decided);
    }
}

// T7: a slam after a 2NT overcall on the left: low in the suit to cash, finesse noted.
void slamAfterTwoNotrumpOvercall(FallbackRules& f) {
    AGlobal& g = sharedGlobal();
    if (f.decided || longSideSuitInProgress() || !findSuitWithFinessePosition()) return;
    const Suit fs = g.chosenSuit;
    const Rank o1 = own(fs, 1);
    const Rank o2 = own(fs, 2);
    if (!((fs == kSpades || fs == kHearts) && f.trumpsLocated && (smallSlam() || grandSlam()) &&
          (o1 == o2 + 1 || (o1 == o2 + 3 && o1 == partners(fs, 1) + 1)))) {
        return;
    }
    if (!(partners(fs, 2) <= kTen && partners(fs, 2) != kNoCard && !opponentShowedOutOf(fs) &&
          !isRankAccountedForInChosen(kJack) && ourSideHoldsTopCards(true) &&
          theirLastBid(2) == 't' && theirLastBid(1) == '2' && theirSeatMark() == lhoSeatLetter() &&
          !lhoVoidInTrumps() && rhoVoidInTrumps() && findSuitToCashOrEstablish(true) &&
          lowestOfChosen(f))) {
        return;
    }
    g.playRuleFlagG() = 1;
    g.planMemoC[1] = f.partner;
    g.planMemoC[2] = g.chosenSuit;
}

// T8: below game, the bare ace of partner's long suit, the trump ace gone on four rounds:
// the jack of trumps, trumps planned.
void trumpJackBeforePartnersSuit(FallbackRules& f) {
    AGlobal& g = sharedGlobal();
    const Suit l = g.countedLongestSuit;
    const Suit t = f.trumps;
    if (f.decided || !f.declarer || !inSuitRange(l) || partnerLengthIn(l) < 5 ||
        seatLengthIn(l) != 1 || own(l, 1) != kAce || !nonePlayed(l) ||
        !ourSideDealtTopHonours(l, false) || longSideSuitInProgress()) {
        return;
    }
    if (!(findSuitWithFinessePosition() && !f.trumpsLocated && !isGameContract() &&
          own(t, 1) == kJack && !partnerHolds(t) && own(t, 3) == kNine && playedAtLeast(t, 4) &&
          !playedAtLeast(t, 5) && played(t, 1) == kAce && g.trumpFitLength > 6 &&
          !located(t, kKing) && !located(t, kQueen))) {
        return;
    }
    g.chosenSuit = t;
    noteChosenSuit(t);
    g.playRuleFlagC = 1;
    commitTop(t, f.decided);
}

// T9: the seat's finesse position over partner's short holding: lead towards partner's
// king-jack (the seat's lowest card of that suit).
void towardsPartnersKingJack(FallbackRules& f) {
    AGlobal& g = sharedGlobal();
    if (f.decided || longSideSuitInProgress() || !findSuitWithFinessePosition()) return;
    const Suit fs = g.chosenSuit;
    if (!(f.trumpsLocated && levelAtMostFive() && partnerLengthIn(fs) <= 1 && own(fs, 2) <= kTen &&
          own(fs, 2) != kNoCard && findSuitWithMasterForPlay(fs) > 0)) {
        return;
    }
    const Suit x = g.chosenSuit;
    const Rank top = own(x, 1);
    if (!(top == partners(x, 1) + 2 && !located(x, static_cast<Rank>(top - 1)) &&
          findKingJackSuit(true) && seatHolds(g.chosenSuit))) {
        return;
    }
    g.chosenCardIndex = seatLengthIn(g.chosenSuit);
    f.decided = 1;
}

// T10: a high bid on the right, the seat's king of a short suit being established: play on
// in the current suit while the trumps make the contract.
void playOnAfterHighBidOnTheRight(FallbackRules& f) {
    AGlobal& g = sharedGlobal();
    const Suit w = f.saved;
    const Suit e = g.establishSuit;
    if (f.decided || !f.trumpsLocated || !isSideSuit(f, w) || !levelAtMostFive() ||
        seatLengthIn(w) < 2 || partnerLengthIn(w) < 2 || longSideSuitInProgress() ||
        !lastOpponentBidByRho()) {
        return;
    }
    if (!(theirLastBid(1) >= '3' && !isSetLetter(theirSeatMark()) &&
          findSuitWithFinessePosition() && !ourSideHoldsTopCards(false) &&
          !ourSideHonoursAllWin() && seatHolds(f.trumps) && partnerHolds(f.trumps) &&
          pickSideSuitSeatIsVoidIn())) {
        return;
    }
    if (lacksMasterOutsideSuit(g.chosenSuit, false) && isSideSuit(f, e) &&
        lengthWithDummyOf(e) <= 6 && own(e, 1) == kKing && partnerHolds(e) &&
        !holdsMasterInSuit(e) && !partnerHoldsMasterOf(e) &&
        wouldMakeContractWith(sideLengthInSuit(f.trumps) + 2)) {
        playInCurrent(f);
    }
}

// T11: dummy's long suit being established with an opponent out of it: a low trump.
void lowTrumpWithLongSuitRuffed(FallbackRules& f) {
    const AGlobal& g = sharedGlobal();
    const Suit l = g.countedLongestSuit;
    const Suit e = g.establishSuit;
    if (f.decided || !seatHolds(f.trumps) || longSideSuitInProgress() || !levelAtMostFive() ||
        !trumpsAllOut(1) || g.trumpFitLength != 8 || g.trumpSafetyFlag || !isSideSuit(f, l) ||
        l != e) {
        return;
    }
    if (dummyRankIn(e, 4) != kNoCard && played(e, 1) >= kQueen && playedSlotCount(e) == 3 &&
        played(e, 2) <= kTen && ourSideDealtTopHonours(e, false) && opponentShowedOutOf(e) &&
        !lhoSuitMarkIn(e) && !located(f.trumps, kQueen)) {
        playLowest(f.trumps, f.decided);
    }
}

// T12: the finesse position with the cards to take it: its top card; else back to the
// saved suit.
void topOfFinesseSuit(FallbackRules& f) {
    AGlobal& g = sharedGlobal();
    if (f.decided) return;
    if (!longSideSuitInProgress() && findSuitWithFinessePosition()) {
        const Suit fs = g.chosenSuit;
        const bool shape = f.trumpsLocated || levelAtMostFive() || own(fs, 2) > kTen ||
                           partners(fs, 2) > kTen || seatLengthIn(fs) <= 1 ||
                           partnerLengthIn(fs) <= 1;
        if (shape && (f.trumpsLocated || !opponentShowedOutOf(fs)) &&
            (!ourSideHoldsTopCards(true) || partnerLengthIn(fs) >= 2 ||
             !partnerCanWinElsewhere(true)) &&
            g.callLevel <= '6') {
            commitTop(fs, f.decided);
            return;
        }
    }
    g.curSuit = f.saved;
}

// T14: declarer dealt A-J-10 to seven trumps opposite none: a low trump.
void lowFromLongTrumps(FallbackRules& f) {
    const Suit t = f.trumps;
    if (f.decided || !f.declarer || f.trumpsLocated || dealt(t, 1) != kAce ||
        dealt(t, 2) != kJack || dealt(t, 3) != kTen || dealt(t, 4) > kEight ||
        dealt(t, 4) == kNoCard || dealt(t, 7) == kNoCard || dummyOriginalLengthOf(t) != 0 ||
        !trumpsAllOut(4)) {
        return;
    }
    playLowest(t, f.decided);
}

// T15: the ruffing plan on a seven-card fit with an ace to knock out: the top trump.
void topTrumpBeforeKnockingOutAce(FallbackRules& f) {
    const AGlobal& g = sharedGlobal();
    if (f.decided || !g.playRuleFlagB || !g.suitChoiceFlags[1] || !g.playRuleFlagC ||
        g.plannedSuitB != f.trumps || !findSuitToKnockOutAce() || g.trumpFitLength > 7 ||
        dealt(f.trumps, 5) != kEight) {
        return;
    }
    if (partners(f.trumps, 1) <= kEight && seatHolds(f.trumps) && g.callLevel > '3') {
        commitTop(f.trumps, f.decided);
    }
}

// T16: knock out the ace: low in the suit, or its top card, or a trump plan; withdrawn when
// the defence is near setting. Answers whether the tail goes on at T17.
void knockOutAce(FallbackRules& f) {
    AGlobal& g = sharedGlobal();
    if (f.decided || !findSuitToKnockOutAce() || !chooseLowestCardOfChosenSuit()) return;
    const Suit c = g.chosenSuit;
    const Suit e = g.establishSuit;
    f.decided = 1;
    // a. Partner's king with a high spot elsewhere: its top card.
    if (f.trumpsLocated && findPartnerKingSuitWithHighSpot()) {
        commitTop(g.chosenSuit, f.decided);
        return;
    }
    g.curSuit = c;
    // b, c. Two honours safe to play, or both hands high in it: the top card.
    if (seatTwoHonoursSafeToPlay() ||
        (own(c, 1) >= kJack && partners(c, 1) >= kJack && nextCardIsSafeInSuit(c))) {
        commitTop(c, f.decided);
        return;
    }
    g.curSuit = c;
    g.chosenSuit = c;
    // d. Trumps out of control with the suit half gone: plan the trumps.
    if (seatHolds(f.trumps) && (own(c, 1) >= kQueen || partners(c, 1) >= kQueen) &&
        !trumpControlTest() && trumpsAllOut(1) && playedAtLeast(c, 4) &&
        lengthWithDummyOfChosen() >= 7) {
        noteChosenSuit(f.trumps);
        g.playRuleFlagC = 1;
        planTrumpPlay(f.decided);
        return;
    }
    // e. The defence near setting: withdraw the card.
    if (oppSet(1)) {
        g.curSuit = f.saved;
        f.decided = 0;
        return;
    }
    // Partner's master of the suit being established: its lowest card, the ace suit planned
    // for partner. The seat must hold the card it leads.
    if (f.trumpsLocated && isSideSuit(f, e) && e != c && seatHolds(e) &&
        (partnerHoldsMasterIn(e) ||
         (holdsMasterInSuit(e) && isEquivalentDown(own(e, 1), partners(e, 1), e))) &&
        own(c, 1) >= kQueen && partners(c, 1) >= kQueen && seatLengthIn(c) >= 3 &&
        partnerLengthIn(c) >= 3 && lengthWithDummyOf(c) == 6 && lastOpponentBidByRho() &&
        isSetLetter(ourSeatMark()) && pickSideSuitSeatIsVoidIn() && !partnerHolds(g.chosenSuit)) {
        g.chosenSuit = e;
        g.chosenCardIndex = seatLengthIn(e);
        notePlan(c, f.partner, 1);
        return;
    }
    g.chosenSuit = c;
}

// T17 to T19: the end-play test and the last trumps while partner is out of them.
void endPlayAndLastTrumps(FallbackRules& f) {
    AGlobal& g = sharedGlobal();
    // T17.
    if (!f.decided && g.drawTrumpsFlag && currentSeatPlayMark() && f.tricks >= 6) {
        endPlayTrumpTest(f.decided);
    }
    // T18.
    if (!f.decided && trumpsAllOut(1) && topTrumpBeatsOpponents(false) && !partnerHolds(f.trumps) &&
        partnerTwoSuitsEntryTest()) {
        commitTop(f.trumps, f.decided);
    }
    // T19.
    if (f.decided || !topTrumpBeatsOpponents(false) || partnerHolds(f.trumps)) return;
    const bool threeOut = trumpsAllOut(3) && seatLengthIn(f.trumps) >= 4;
    const bool twoOut = trumpsAllOut(2) && seatLengthIn(f.trumps) >= 3;
    if (!threeOut && !twoOut) return;
    g.curSuit = f.trumps;
    if ((trumpsAllOut(3) && ourSideHonoursAllWin() && compareCardWithDummy()) ||
        (trumpsAllOut(2) && ourSideHonoursAllWin())) {
        commitTop(f.trumps, f.decided);
        g.playRuleFlagB = 1;
        g.playRuleFlagC = 1;
    } else {
        g.curSuit = f.saved;
    }
}

// T20 to T22: unblocking and honour suits with trumps drawn.
void honourSuitRules(FallbackRules& f) {
    AGlobal& g = sharedGlobal();
    if (f.decided || !f.trumpsLocated) return;
    // T20: the ace-king doubleton opposite the jack: its top card.
    if (findAceKingDoubletonOppositeJack()) {
        commitTop(g.chosenSuit, f.decided);
        return;
    }
    // T21: the remembered suit is a singleton in both hands: its top card.
    const Suit h = g.playMemoH;
    if (g.suitChoiceFlags[1] && pickSideSuitSeatIsVoidIn() && !partnerHolds(g.chosenSuit) &&
        !oppSet(1) && g.planSuit == h && pickSuitForHonourPlay() && g.chosenSuit != h &&
        pickSuitBothSingletons() && g.chosenSuit == h && inSuitRange(h)) {
        commitTop(h, f.decided);
        return;
    }
    // T22: partner's king-jack over the seat's small doubleton, the ace gone: the top card
    // (the seat must hold a card of partner's king-jack suit to lead it).
    if (findLowCardsSuit() && findKingJackSuit(true) && seatHolds(g.chosenSuit) &&
        seatLengthIn(g.chosenSuit) <= 2 && isRankAccountedForInChosen(kAce)) {
        const Suit s = g.chosenSuit;
        commitTop(s, f.decided);
        g.chosenSuitMemo = s;
    }
}

// T23a to d. Answers whether the rule ends (decided or skipping to T24).
bool cashSuitOpening(FallbackRules& f, Suit c2) {
    AGlobal& g = sharedGlobal();
    const Suit t = f.trumps;
    // a. Trumps the suit with a master elsewhere: leave it to the later rules.
    if (f.trumpsLocated && c2 == t && holdsMasterInAnySuit(true)) return true;
    // b. Trumps the suit: low for partner's singleton ruff.
    if (f.trumpsLocated && c2 == t && !oppSet(1) && findSuitForPartnerSingletonRuff() &&
        lowestOfChosen(f)) {
        return true;
    }
    g.curSuit = c2;
    // c. Partner's long suit with trumps in control: low in partner's void suit.
    std::int32_t q = 0;
    if (!f.trumpsLocated && c2 != t && !oppSet(1) && partnerLongSuitsPattern(q) && q == c2 &&
        trumpControlTest() && pickSuitPartnerIsVoidIn() && lowestOfChosen(f)) {
        return true;
    }
    g.curSuit = c2;
    // d. The master doubleton: its top card.
    if ((!f.trumpsLocated || c2 != t) && seatLengthIn(c2) == 2 && nextCardIsSafe() &&
        holdsMasterCard()) {
        commitTop(c2, f.decided);
        return true;
    }
    // The end-play shape with two trumps against none in partner's hand: the top trump.
    if (trumpsAllOut(1) && firstSideSuitBothHoldNoMaster(false) && !oppSet(1) &&
        findSideSuitWithAceKingQueen() && !seatHolds(g.chosenSuit) && seatLengthIn(t) >= 2 &&
        !partnerHolds(t) && pickSuitBesideVoidWinners()) {
        commitTop(t, f.decided);
        return true;
    }
    g.curSuit = c2;
    // The master with partner's broken honours, the card between them out: the top card of
    // that suit (the suit the end-play test looked at may be one the seat is void in).
    const Rank p1 = partners(c2, 1);
    if (f.trumpsLocated && holdsMasterCard() && seatLengthIn(c2) >= 2 &&
        p1 == partners(c2, 2) + 2 && !located(static_cast<Rank>(p1 - 1))) {
        commitTop(c2, f.decided);
        return true;
    }
    return false;
}

// T23e to h. Answers whether the rule ends.
bool cashSuitMiddle(FallbackRules& f, Suit c2) {
    AGlobal& g = sharedGlobal();
    const Suit t = f.trumps;
    const Suit e = g.establishSuit;
    // e. Partner's card just above the seat's doubleton: the top card when the winners hold.
    if (!longSideSuitInProgress() && partners(c2, 2) == own(c2, 1) + 1 && f.trumpsLocated &&
        ourSideHoldsTopCards(false) && ourSideWinnersAfterPlay() && seatLengthIn(c2) == 2 &&
        topOfCurrent(f)) {
        return true;
    }
    g.curSuit = c2;
    if (f.trumpsLocated) {
        // f. Low to partner's higher card of a singleton suit, or start ruffing.
        if (seatLengthIn(c2) >= 3 && partnerLengthIn(c2) >= 3 && seatLengthIn(t) >= 2 &&
            !ourSideHonoursAllWin() && !ourSideWinnersAfterPlay() &&
            findSingletonUnderPartnerSuit() && oppSet(2) && lowestOfChosen(f)) {
            return true;
        }
        g.curSuit = c2;
        const Suit ch = g.chosenSuit;
        if (seatHolds(t) && partnerLacksWinner() && lacksMasterOutsideSuit(c2, false) &&
            isEquivalentDown(partners(ch, 1), own(ch, 1), ch) && findSuitPartnerShortOrLow() &&
            seatLengthIn(c2) - 1 < seatLengthIn(t)) {
            commitTop(t, f.decided);
            noteTrumpRuffPlan(f);
            notePlan(t, g.curSeat, 0);
            return true;
        }
    }
    // g. Partner's high card in the untouched suit being established: play it.
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (f.tricks < 9 && f.trumpsLocated && inSuitRange(e) && !seatHolds(t) &&
        partners(e, 1) >= kJack && nonePlayed(e) && own(e, 1) >= kTen && partnerLacksWinner() &&
        !lacksMasterOutsideSuit(e, false) && holdsMasterInSuit(e) &&
        !located(e, static_cast<Rank>(own(e, 1) - 1)) && longSuitsPattern(a, b) &&
        partnerHolds(a) && partnerHolds(b) && !oppSet(1)) {
        g.curSuit = e;
        playInCurrent(f);
        return true;
    }
    g.curSuit = c2;
    // h. The seat's king-small of trumps with no master: the trump king, trumps planned; or
    //    with trumps drawn the top of the suit whose winners hold.
    if (!f.trumpsLocated) {
        if (c2 != t && seatLengthIn(t) == 2 && own(t, 2) == kKing &&
            findSuitWithMasterForPlay(t) <= 0) {
            commitTop(t, f.decided);
            noteTrumpRuffPlan(f);
            return true;
        }
    } else if (c2 != t && seatLengthIn(c2) >= 2 &&
               (holdsMasterCard() || ourSideHoldsTopCards(false)) && !ourSideHonoursAllWin() &&
               ourSideWinnersAfterPlay() && topOfCurrent(f)) {
        return true;
    }
    return false;
}

// T23i to k. Answers whether the rule ends.
bool cashSuitEarlyTricks(FallbackRules& f, Suit c2) {
    AGlobal& g = sharedGlobal();
    const Suit t = f.trumps;
    const Suit x = g.ledCardSuit;
    g.curSuit = c2;
    // i. The opening tricks with six trumps to the king and the right-hand opponent out of
    //    trumps: play the suit, trumps to be drawn.
    if (f.tricks <= 2 && c2 != t && x != t && !g.trumpSafetyFlag &&
        countHighTrumpsWithPartner() <= 3 && dealt(t, 2) == kKing && longestSuit() == t &&
        longestSuitLength() == 6 && (g.trumpFitLength == 8 || g.trumpFitLength == 9) &&
        opponentsHoldHighTrump() && rhoVoidInTrumps() && playInCurrent(f)) {
        g.drawTrumpsFlag = 1;
        return true;
    }
    g.curSuit = c2;
    // j. Early on an eight-card fit, the suit led: low for partner's ruff, or towards
    //    partner's ace.
    if (!f.trumpsLocated && f.tricks < 5 && isSideSuit(f, x) && !g.trumpSafetyFlag &&
        countHighTrumpsWithPartner() <= 3 && longestSuit() != t && longestSuitLength() <= 5 &&
        g.trumpFitLength == 8 && opponentsHoldHighTrump() && !playedAtLeast(x, 8)) {
        if (!partnerHolds(x) && partnerHolds(t) && !opponentShowedOutOf(x) &&
            findSideSuitWithMaster(x) <= 0 && levelAtMostFive() && lengthWithDummyOf(x) <= 5 &&
            playLowest(x, f.decided)) {
            return true;
        }
        const Suit mx = findSideSuitWithMaster(x);
        if (partners(x, 1) == kAce && partnerHolds(t) && !opponentShowedOutOf(x) &&
            inSuitRange(mx) && ourSideDealtTopHonours(mx, false) && levelAtMostFive() &&
            lengthWithDummyOf(x) <= 6 && pickSuitPartnerIsVoidIn() &&
            !holdsMasterInSuit(g.chosenSuit) && lowestOfChosen(f)) {
            g.playMemoL = mx;
            return true;
        }
    }
    g.curSuit = c2;
    if (!f.trumpsLocated || c2 == t) return false;
    // k. Partner out of trumps with a master: the singleton under partner's long honours, or
    //    the top of partner's long suit.
    if (!partnerHolds(t) && !lacksMasterOutsideSuit(t, false)) {
        const auto partnersSolidLength = [](Suit s) {
            return inSuitRange(s) && own(s, 1) >= kQueen && partnerLengthIn(s) >= 4 &&
                   !playedAtLeast(s, 2) && ourSideDealtTopHonours(s, false);
        };
        if (pickSideSingleton() && partnersSolidLength(g.chosenSuit) && lowestOfChosen(f)) {
            return true;
        }
        const Suit ps = choosePlaySuit(false);
        if (partnersSolidLength(ps)) {
            g.chosenSuit = ps;
            g.chosenCardIndex = 1;
            f.decided = 1;
            return true;
        }
    }
    g.curSuit = c2;
    // The seat's ace-queen doubleton under partner's jack third, trumps long: its top card,
    // planned for the seat.
    if (!partnerHolds(t) && seatLengthIn(t) >= 3 && !lacksMasterOutsideSuit(0, true) &&
        lacksMasterOutsideSuit(g.chosenSuit, false) && findAceQueenDoubletonSuit(false)) {
        const Suit aq = g.chosenSuit;
        if (played(aq, 1) <= kQueen && partners(aq, 1) >= kJack && partnerLengthIn(aq) >= 3) {
            commitTop(aq, f.decided);
            noteChosenSuit(aq);
            notePlan(aq, g.curSeat, 0);
            return true;
        }
    }
    return false;
}

// T23l and m.
void cashSuitLast(FallbackRules& f, Suit c2) {
    AGlobal& g = sharedGlobal();
    const Suit t = f.trumps;
    const Suit e = g.establishSuit;
    g.curSuit = c2;
    // l. Play the suit unless it is the trump-plan suit.
    if (g.playMemoL != c2 && c2 != t && playInCurrent(f)) return;
    // m. A low trump under partner's top trump.
    if (f.trumpsLocated && c2 != t && seatHolds(t) && ownLowestTrump(f) < partners(t, 1)) {
        playLowest(t, f.decided);
        return;
    }
    if (!f.trumpsLocated || c2 != t) return;
    const bool noTrumpRun = findSuitWithMasterForPlay(t) <= 0;
    // Late, partner's long suit the last side suit and the tricks there: cash or lead.
    std::int32_t u = 0;
    if (f.tricks >= 9 && noTrumpRun && !lacksMasterOutsideSuit(t, false) &&
        partnerLongSuitsPattern(u) && onlyOneSideSuitLeft(false) && g.chosenSuit == u &&
        wouldMakeContractWith(13 - f.tricks) && planSuitFromFlags(0)) {
        playCashOrLeadRule(f.decided);
        return;
    }
    g.curSuit = c2;
    const bool partnerMaster = !lacksMasterOutsideSuit(t, true);
    if (!noTrumpRun || !partnerMaster) return;
    const Suit ch = g.chosenSuit;
    if (ch == t && seatHolds(t) && partners(t, 1) < ownLowestTrump(f) && !oppSet(1) &&
        chooseCardWhenVoidOrSignal()) {
        takeChosenCard(f.decided);
        return;
    }
    if (ch != t && ch == f.saved && isSideSuit(f, e) && e != f.saved &&
        ourSideHoldsTopCards(true) && !partnerHoldsMasterOf(e) && lowestOfChosen(f)) {
        return;
    }
    const Suit memo = g.chosenSuitMemo;
    if (memo > 0 && memo == g.chosenSuit && seatHolds(t) && partnerHolds(t) &&
        ownLowestTrump(f) < partners(t, 1) && !seatHolds(memo) &&
        wouldMakeContractWith(seatLengthIn(memo) + seatLengthIn(t))) {
        g.curSuit = c2;
        playInCurrent(f);
    }
}

// T23: a suit to cash or establish.
void cashOrEstablish(FallbackRules& f) {
    AGlobal& g = sharedGlobal();
    if (f.decided || !findSuitToCashOrEstablish(false)) return;
    const Suit c2 = g.chosenSuit;
    g.curSuit = c2;
    if (cashSuitOpening(f, c2)) return;
    if (cashSuitMiddle(f, c2)) return;
    if (cashSuitEarlyTricks(f, c2)) return;
    cashSuitLast(f, c2);
}

// T24 to T26: the Advanced level's trump drawing with dummy to play, a low card for partner's
// ruff with trumps planned, and the lowest high trump when several suits can be ducked.
void trumpPlanRules(FallbackRules& f) {
    AGlobal& g = sharedGlobal();
    if (f.decided) return;
    const bool dummyActs = g.dummyLetter == g.actingLetter;
    bool fromT24 = false;
    if (g.levelAdvanced) {
        if (g.drawTrumpsFlag && dummyActs) drawTrumpOrCashRule(f.decided);
        if (f.decided) return;
        if (g.establishSuit == f.trumps && g.drawTrumpsFlag && f.tricks >= 9 && dummyActs) {
            if (levelAtMostFive()) {
                fromT24 = true;
            } else if (findSuitHeadedByKingOrAce()) {
                commitTop(g.chosenSuit, f.decided);
                return;
            }
        }
    }
    // T25.
    if ((levelAtMostFive() || fromT24) && pickSideSuitSeatIsVoidIn() &&
        partnerLengthIn(g.chosenSuit) <= 1 && !playedAtLeast(f.trumps, 2) && !g.trumpSafetyFlag &&
        plannedSuitIsTrump() && findSuitToCashOrEstablish(false) && lowestOfChosen(f)) {
        return;
    }
    // T26.
    if (g.levelAdvanced && !f.trumpsLocated && levelAtMostFive() && plannedSuitIsTrump() &&
        severalSuitsToDuck() && chooseLowHonourTrump()) {
        f.decided = 1;
    }
}

}  // namespace

void runTail(FallbackRules& f) {
    AGlobal& g = sharedGlobal();
    drawTwoTrumpsOut(f);
    trumpRoundInPartScore(f);
    cashShortHonoursBeforeLedSuit(f);
    cashTrumpsThenPlan(f);
    lowSingletonToCash(f);
    topOverPartnersSingleton(f);
    slamAfterTwoNotrumpOvercall(f);
    trumpJackBeforePartnersSuit(f);
    towardsPartnersKingJack(f);
    playOnAfterHighBidOnTheRight(f);
    lowTrumpWithLongSuitRuffed(f);
    topOfFinesseSuit(f);
    // T13: partner's king fourth with a signal: its top card.
    if (!f.decided && f.trumpsLocated && findPartnerKingSuitWithSignal()) {
        commitTop(g.chosenSuit, f.decided);
    }
    lowFromLongTrumps(f);
    topTrumpBeforeKnockingOutAce(f);
    knockOutAce(f);
    endPlayAndLastTrumps(f);
    honourSuitRules(f);
    cashOrEstablish(f);
    trumpPlanRules(f);
    runLateTail(f);
    runClosingRules(f);
}

}  // namespace fallback_rules

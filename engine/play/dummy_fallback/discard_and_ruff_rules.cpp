// Dummy's fallback rules when following to the suit led decided nothing: discards, ruffs and
// overruffs, cashing plays, late plans and the closing rules.
#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/general_chooser.h"
#include "engine/play/card_choice/high_card_counts.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/card_choice/void_card_choice.h"
#include "engine/play/dummy_fallback/fallback_terms.h"
#include "engine/play/east_west/dummy_predicates.h"
#include "engine/play/east_west/lead_suit_pickers.h"
#include "engine/play/east_west/seat_marks.h"
#include "engine/play/east_west/switch_suit_pickers.h"
#include "engine/play/east_west/third_hand_terms.h"
#include "engine/play/east_west/trick_end_predicates.h"
#include "engine/play/east_west/trump_and_auction_tests.h"
#include "engine/play/following/ruff_when_void.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/continuation_suits.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/following.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/partnership_lead_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace dummy_fallback {

namespace {

void top(Fallback& f) {
    playTopCard(f.decided);
}
void takeChosen(Fallback& f) {
    takeChosenCard(f.decided);
}
void ruff(Fallback& f) {
    ruffWhenVoid(f.decided);
}
void cardInSuit(Fallback& f) {
    chooseCardToPlayInSuit(f.decided);
}
// curSuit := chosenSuit and its lowest card; decided only when the seat holds one.
void discardFromChosen(Fallback& f) {
    AGlobal& g = sharedGlobal();
    g.curSuit = g.chosenSuit;
    if (selectLowestInSuit() != 0) f.decided = 1;
}
// curSuit := trumps and dummy's top trump.
void topTrump(Fallback& f) {
    sharedGlobal().curSuit = f.trumps;
    playTopCard(f.decided);
}

bool dummyVoid(const Fallback& f) {
    return f.d(1) == kNoCard;
}
bool flagBClear() {
    return sharedGlobal().ewCardChosenFlagB == 0;
}
Rank dt(const Fallback& f, int k) {
    return heldRank(f.dummy, f.trumps, k);
}
int declarerTrumps(const Fallback& f) {
    return holdingLength(f.declarer, f.trumps);
}

// Rules 59 to 65: discards and ruffs when dummy is void, and the declarer's plan.
bool voidAndPlanRules(Fallback& f) {
    AGlobal& g = sharedGlobal();
    atLed(f);
    // 59. Dummy void with declarer winning on plan: discard from the remembered suit.
    if (!g.levelBasic && dummyVoid(f) &&
        (!f.trumpContract || (!f.ledIsTrumps() && (f.accounted || !suitCountedMarkOpponents()))) &&
        f.declarerWinning() && (atLed(f), followSuitPlan()) && chooseRememberedDiscardSuit()) {
        discardFromChosen(f);
        return true;
    }
    atLed(f);
    // 60. Dummy void with trumps and declarer not in control of the trick: ruff.
    if (f.trumpContract && f.canBeat() && dummyVoid(f) && dt(f, 1) != kNoCard &&
        (!f.declarerWinning() || !followSuitPlan()) && g.trickWinningCard.suit != f.trumps) {
        atLed(f);
        ruff(f);
        return true;
    }
    atLed(f);
    if (f.trumpContract && !f.accounted) return false;  // rules 65 or 66 follow
    // 61. Trumps drawn, a trump led to declarer's winner: dummy's top trump to keep the lead
    // where the side's suits can be run.
    if (f.accounted && f.canBeat() && f.ledIsTrumps() && declarerTrumps(f) > 0 &&
        f.declarerWinning() && !pickSuitByHonourCombination(false) && (atLed(f), followSuitPlan())) {
        atLed(f);
        const bool runs = findMasterSuitPartnerVoid() ||
                          (!(atLed(f), noSideSuitWithWinningHonours(false)) &&
                           (atLed(f), pickSuitSeatShortPartnerVoid()));
        if (runs) {
            g.curSuit = f.trumps;
            f.decided = 1;
            g.curCardIndex = 1;
            recordCardToPlay();
            return true;
        }
    }
    atLed(f);
    // 62. Declarer winning with a side suit to void: the card in the suit led.
    if (f.trumpsSafe && f.declarerWinning() && !partnerCanWinElsewhere(false) &&
        (atLed(f), followSuitPlan()) && pickVoidableSideSuit()) {
        atLed(f);
        cardInSuitLed(f);
        return true;
    }
    atLed(f);
    // 63. Notrump: dummy's long ace-ten suit set up after declarer's king: plan it.
    const Suit m = g.chosenSuitMemo;
    if (!f.trumpContract && inSuitRange(m) && m != f.led &&
        !(atLed(f), noSideSuitWithWinningHonours(false)) && holdingLength(f.declarer, m) == 0 &&
        holdingLength(f.dummy, m) >= 4 && workHandLength(m) >= 6 && workHandRank(m, 1) == kAce &&
        workHandRank(m, 2) == kTen && playedRank(m, 1) == kKing &&
        g.suitCardsOut[m][1].seat == f.declarer && opponentShowedOutOf(m)) {
        atLed(f);
        cardInSuitLed(f);
        g.planSuit = m;
        g.planSeat = f.dummy;
        g.suitChoiceFlags[1] = 1;
        return true;
    }
    atLed(f);
    // 64. Dummy's top card wins and a suit of dummy's masters can be cashed: the top.
    if (f.w() < f.d(1) && (atLed(f), noSideSuitWithWinningHonours(false))) {
        atLed(f);
        const Suit k = findSuitWithMasterForPlay(f.led);
        atLed(f);
        if (k != kNoSuit && holdingLength(f.declarer, k) == 0 && findSuitToCashOrEstablish(false)) {
            atLed(f);
            top(f);
            return true;
        }
    }
    return false;
}

// Rule 65: declarer's plan.
bool declarerPlanRule(Fallback& f) {
    atLed(f);
    if (f.declarerWinning() && followSuitPlan() && !(atLed(f), noSideSuitWithWinningHonours(false))) {
        atLed(f);
        const bool other = findSuitWithMasterForPlay(f.led) != kNoSuit;
        atLed(f);
        if (other || !master(f) || f.p(1) != kNoCard) {
            winningOrLow(f);
            return true;
        }
    }
    return false;
}

// Rules 66 to 73: trumps in declarer's hand, dummy's ace and the noted plans.
bool trumpAndAceRules(Fallback& f) {
    AGlobal& g = sharedGlobal();
    atLed(f);
    const Suit partnerVoid = partnerFirstVoidSuit();
    atLed(f);
    // 66. Declarer can ruff elsewhere and wins with an honour in the noted suit.
    if (f.trumpContract && f.accounted && !f.ledIsTrumps() && f.declarerWinning() &&
        f.w() >= kJack && partnerVoid != kNoSuit && declarerTrumps(f) > 0 && f.canBeat() &&
        g.playMemoI == f.led) {
        winningOrLow(f);
        return true;
    }
    // 67. Dummy's touching honours two above the winner, declarer able to ruff elsewhere.
    if (f.trumpContract && (f.accounted || !f.ledIsTrumps()) && partnerVoid != kNoSuit &&
        declarerTrumps(f) > 0 && f.canBeat() &&
        (f.playedCount() < 3 || (f.accounted && f.playedCount() < 4)) && f.d(1) == f.w() + 2 &&
        f.d(1) == f.d(2) + 1 && f.p(1) != kNoCard) {
        winningOrLow(f);
        return true;
    }
    atLed(f);
    // 68. Dummy's dealt ace in declarer's planned suit with the king out: duck or the second.
    const bool fewPlayed =
        f.playedCount() < 4 || (f.playedCount() < 5 && f.played(2) <= kNine);
    if (f.trumpsSafe && workHandRank(f.led, 1) == kAce &&
        (workHandRank(f.led, 2) >= kJack || (f.w() >= kJack && f.declarerWinning())) && fewPlayed &&
        g.planSuit == f.led && g.planSeat == f.declarer && !isRankAccountedFor(kKing) &&
        sidePlannedCurrentSuit() && g.planSuit == g.playMemoI) {
        if (f.w() >= kJack && f.declarerWinning()) {
            playLowest(f);
        } else {
            play(f, 2);
        }
        return true;
    }
    atLed(f);
    // 69. Declarer's jack wins in the planned suit after an honour fell: follow cheaply.
    if (f.trumpsSafe && workHandRank(f.led, 1) == kAce && workHandRank(f.led, 2) != kNoCard &&
        f.declarerWinning() && f.w() == kJack && f.playedCount() < 8 && g.planSuit == f.led &&
        g.planSeat == f.declarer && (isRankAccountedFor(kKing) || !isRankAccountedFor(kQueen)) &&
        f.played(1) >= kQueen && sidePlannedCurrentSuit() && !wouldMakeContractWith(1)) {
        winningOrLow(f);
        return true;
    }
    atLed(f);
    // 70. Late, declarer's jack under dummy's king with the queen out: follow cheaply.
    if (f.tricks > 8 && f.trumpContract && f.accounted && !f.ledIsTrumps() && f.d(1) == kKing &&
        f.declarerWinning() && f.w() == kJack && f.canBeat() && !master(f) &&
        lastOpponentBidByLho() && !(atLed(f), isRankAccountedFor(kQueen))) {
        winningOrLow(f);
        return true;
    }
    atLed(f);
    // 71. Trumps drawn, a low trump led: dummy's second trump and a ruffing plan.
    if (f.trumpContract && f.accounted && f.ledIsTrumps() && f.declarerWinning() &&
        f.w() <= kNine && f.w() < dt(f, 2)) {
        const int pt = declarerTrumps(f);
        const bool reason = partnerCanWinElsewhere(false) ||
                            (pt >= 2 && dt(f, pt - 1) < dt(f, 1));
        atLed(f);
        if (reason && pickSuitPartnerIsVoidIn()) {
            const Suit c = g.chosenSuit;
            atLed(f);
            if (!holdsMasterInSuit(c) && holdingLength(f.dummy, c) + playedCountOf(c) > 11 &&
                pt > 0 && f.canBeat()) {
                play(f, 2);
                g.planSuit = c;
                g.planSeat = f.dummy;
                return true;
            }
        }
    }
    atLed(f);
    // 72. The opponents' bid suit with dummy's king second: follow cheaply to keep the plan.
    if (f.d(1) != kNoCard && f.canBeat() && f.declarerWinning() && !f.accounted &&
        f.w() >= kKing && g.callLevel <= '3' && g.playMemoSuitC >= 2 && g.trumpSafetyFlag &&
        g.planTrickTarget == 8 && pickSuitPartnerIsVoidIn() && g.chosenSuit == f.led &&
        (atLed(f), findFitSuitToContinue()) && f.playedCount() < 8 &&
        !isRankAccountedForIn(f.led, kQueen) && f.played(1) >= kKing &&
        workHandRank(f.led, 2) == kKing && lastOpponentBidByRho() &&
        (theirLastBid(2) == strainChar(f.led) ||
         (theirSavedCallA(2) == strainChar(f.led) && theirSavedCallA(3) == rhoSeatLetter())) &&
        !(atLed(f), opponentShowedOutOfCurrentSuit())) {
        winningOrLow(f);
        return true;
    }
    atLed(f);
    // 73. Declarer can ruff elsewhere and the winner does not touch dummy's top: the card in the
    // suit led.
    if (!g.levelBasic && f.trumpContract &&
        (f.accounted || !f.ledIsTrumps() || (f.declarerWinning() && f.w() <= kNine)) &&
        partnerVoid != kNoSuit && declarerTrumps(f) > 0 && f.canBeat() && f.w() != f.d(1) - 1 &&
        f.w() != f.d(1) + 1 && (!master(f) || !isEquivalentUp(f.d(1), f.w()))) {
        atLed(f);
        cardInSuitLed(f);
        return true;
    }
    return false;
}

// Rules 74 to 80: dummy void in the suit led with trumps out.
bool voidDummyRules(Fallback& f) {
    AGlobal& g = sharedGlobal();
    atLed(f);
    const bool trumpsOut = f.trumpContract && !f.accounted;
    // 74. The right-hand opponent's repeated suit nearly run out: discard from a low suit.
    if (g.levelAdvanced && trumpsOut && dummyVoid(f) && !f.declarerWinning() &&
        f.playedCount() >= 10 && dt(f, 1) != kNoCard && partnerAndPlayedHighTrumpsNotFive() &&
        rhoRepeatedSuitBid() && theirSavedCallD(2) == ' ' && pickLowSuitBothHands()) {
        discardFromChosen(f);
        return true;
    }
    atLed(f);
    // 75. A game with trumps out, the opponents' ruff under dummy's top trump and a high trump
    // still against us: signal or discard rather than over-ruff, unless the target is eight
    // tricks and the over-ruff is dummy's only way.
    if (g.levelAdvanced && trumpsOut && dummyVoid(f) && !f.ledIsTrumps() &&
        g.trickWinningCard.suit == f.trumps && !f.declarerWinning() && f.w() < dt(f, 1) &&
        !sidePlannedTrumpSuit() && g.planTrickTarget <= 8 && isGameContract() &&
        opponentsHoldHighTrump()) {
        const Rank lowestTrump = dt(f, holdingLength(f.dummy, f.trumps));
        const bool notOnlyWay = g.planTrickTarget != 8 || dt(f, 3) == kNoCard ||
                                f.w() >= lowestTrump || !onlySideSuitWithTrumps() ||
                                (lhoMarkInWinnerSuit() && !lhoVoidInTrumps());
        atLed(f);
        if (notOnlyWay && chooseCardWhenVoidOrSignal()) {
            takeChosen(f);
            return true;
        }
    }
    atLed(f);
    // 76. Declarer void with nothing better to discard: dummy's second card, unless the suit
    // is about to be run from dummy.
    if (f.canBeat() && f.p(1) == kNoCard && !f.ledIsTrumps() &&
        !(trumpsOut && lhoMarkInWinnerSuit()) && (atLed(f), discardFallback())) {
        atLed(f);
        const bool runFromDummy = f.accounted && f.d(2) != kNoCard && followSuitPlan() &&
                                  master(f) && sideCount(f) == 12;
        if (!runFromDummy) {
            play(f, 2);
            return true;
        }
    }
    atLed(f);
    // 77. A singleton to discard while the trump plan runs.
    if (g.levelAdvanced && f.trumpContract && !f.ledIsTrumps() && flagBClear() &&
        !opponentsWouldSetWith(1, false) && !f.accounted && !lhoMarkInWinnerSuit() &&
        dummyVoid(f) && f.declarerWinning() && sidePlannedTrumpSuit() && f.w() >= kTen &&
        f.playedCount() >= 8) {
        std::int32_t c = kNoSuit;
        const bool pattern = partnerLongSuitsPattern(c);
        atLed(f);
        if (!pattern && seatHasSingletonToPlay() && singletonInChosenSuit()) {
            discardFromChosen(f);
            return true;
        }
    }
    atLed(f);
    // 78. The opponents' suit chosen for a ruff: discard a singleton from another suit.
    const Suit m = g.chosenSuitMemo;
    if (g.suitChoiceFlags[1] && f.trumpContract && g.callLevel <= '5' && f.playedCount() >= 8 &&
        f.playedCount() < 11 && !opponentsWouldSetWith(1, false) && inSuitRange(m) &&
        m != f.trumps && !f.accounted && !f.ledIsTrumps() && holdingLength(f.dummy, m) == 0 &&
        pickSingletonWithoutMasterSequence() && opponentsSuitChosenForRuff()) {
        g.curSuit = g.chosenSuit;
        if (!followSuitChoice(true) && selectLowestInSuit() != 0) {
            f.decided = 1;
            g.playRuleFlagB = 1;
        } else {
            g.curSuit = f.led;
        }
        return true;
    }
    atLed(f);
    // 79. Declarer void in the chosen suit on a trump lead: dummy's top trump.
    if (f.declarerWinning() && inSuitRange(m) && f.ledIsTrumps() && g.playRuleFlagE &&
        holdingLength(f.dummy, m) > 0 && holdingLength(f.declarer, m) == 0 &&
        declarerTrumps(f) > 0 && f.w() < dt(f, 1)) {
        top(f);
        return true;
    }
    atLed(f);
    // 80. The left-hand opponent is out of trumps: ruff or signal by the void rules.
    if (flagBClear() && dummyVoid(f) && f.declarerWinning() && followSuitPlan() && trumpsOut &&
        !f.ledIsTrumps() && lhoVoidInTrumps() && opponentShowedOutOf(f.trumps) &&
        chooseCardWhenVoidOrSignal()) {
        takeChosen(f);
        return true;
    }
    return false;
}

// Rules 81 to 91: cashing and the trump plans late in the hand. True when the cascade ends.
bool cashingRules(Fallback& f) {
    AGlobal& g = sharedGlobal();
    atLed(f);
    // 81. The master with one card out: cash it.
    if (f.canBeat() && master(f) && (!lhoMarkInWinnerSuit() || (f.trumpContract && f.accounted)) &&
        sideCount(f) == 12) {
        atLed(f);
        top(f);
        return true;
    }
    atLed(f);
    // 82. Declarer void, dummy's long high cards and nothing else to cash: the top.
    if (f.trumpsSafe && f.canBeat() && f.p(1) == kNoCard && f.d(3) >= kNine &&
        countHighCards(true, false) && !(atLed(f), findSuitToCashOrEstablish(true))) {
        atLed(f);
        top(f);
        return true;
    }
    atLed(f);
    // 83. Declarer void and every card of the suit known: the top.
    if (f.trumpsSafe && f.canBeat() && f.p(1) == kNoCard && allCardsOfSuitAccounted()) {
        atLed(f);
        top(f);
        return true;
    }
    atLed(f);
    const bool trumpsOut = f.trumpContract && !f.accounted;
    // 84. The crossruff slam plan after a ruff: dummy's lowest trump, the plan closed.
    if (f.tricks > 6 && flagBClear() && g.lastTrickWinner.suit == f.trumps && g.playRuleFlagA &&
        g.trickWinningCard.suit != f.trumps && g.callLevel == '6' && dummyVoid(f) &&
        !f.ledIsTrumps() && !lhoMarkInWinnerSuit() && trumpsOut && topTrumpBeatsOpponents(false) &&
        g.planTrickTarget == 8 && g.trumpSafetyFlag && declarerTrumps(f) >= 2 &&
        holdingLength(f.dummy, f.trumps) >= 2) {
        std::int32_t c = kNoSuit;
        const bool pattern = partnerLongSuitsPattern(c);
        if (pattern && c == g.planSuit && g.planSeat == f.declarer && g.planFlag &&
            g.suitChoiceFlags[1]) {
            g.curSuit = f.trumps;
            if (selectLowestInSuit() != 0) {
                f.decided = 1;
                g.playRuleFlagA = 0;
                g.planSuit = 0;
                g.planSeat = 0;
                g.suitChoiceFlags[1] = 0;
            }
            return true;
        }
    }
    atLed(f);
    // 85. Dummy's singleton in the suit noted for it: discard it.
    const Suit s = g.planMemoD[1];
    if (trumpsOut && !g.trumpSafetyFlag && g.callLevel <= '5' && f.tricks < 6 &&
        !f.declarerWinning() && dummyVoid(f) && !f.canBeat() && !f.ledIsTrumps() &&
        !lhoMarkInWinnerSuit() && g.planMemoD[2] == f.dummy && inSuitRange(s) && s != f.trumps &&
        holdingLength(f.dummy, s) == 1 && !opponentsWouldSetWith(1, false)) {
        g.curSuit = s;
        g.curCardIndex = 1;
        f.decided = 1;
        return true;
    }
    atLed(f);
    // 86. A slam with dummy's short top trumps: ruff high and plan the chosen suit.
    if (f.trumpContract && g.planTrickTarget == 8 && f.tricks < 4 && flagBClear() && dummyVoid(f) &&
        !f.ledIsTrumps() && !lhoMarkInWinnerSuit() && g.callLevel == '6' &&
        workHandLength(f.trumps) <= 2 && workHandRank(f.trumps, 1) >= kKing &&
        workHandRank(f.trumps, 2) >= kSeven && declarerTrumps(f) >= 5 &&
        heldRank(f.declarer, f.trumps, 5) >= kSeven && g.chosenSuitMemo == f.led &&
        g.suitChoiceFlags[1] && ourSideDealtTopHonours(f.trumps, true) && !g.trumpSafetyFlag &&
        playedCountOf(f.trumps) == 0 && !g.playRuleFlagB && (atLed(f), findSuitToCashOrEstablish(false))) {
        topTrump(f);
        g.planSeat = f.dummy;
        g.planSuit = g.chosenSuit;
        g.planFlag = 1;
        return true;
    }
    atLed(f);
    // 87. The left-hand opponent's honour won the last trick in its bid suit: ruff high.
    const TheDeckRec& lastFourth = g.lastTrick[4];
    const char theirLevel = theirLastBid(1);
    if (flagBClear() && dummyVoid(f) && !lhoMarkInWinnerSuit() && trumpsOut && g.trumpSafetyFlag &&
        g.planTrickTarget == 8 && g.lastTrickWinner.suit == f.led &&
        g.trickWinningCard.suit == f.led && playedCountOf(f.trumps) == 0 && !lhoVoidInTrumps() &&
        lastFourth.rank >= kQueen && seatLetter(lastFourth.seat) == lhoSeatLetter() &&
        workHandRank(f.trumps, 1) >= kQueen && lastOpponentBidByLho() &&
        strainIndex(theirLastBid(2)) != f.led &&
        ((theirLevel > '2' && theirLevel <= '7') || ourSideFlagF())) {
        topTrump(f);
        return true;
    }
    atLed(f);
    // 88. Declarer wins with trumps drawn: ruff or signal by the void rules.
    if (f.trumpContract && f.declarerWinning() && !f.canBeat() && flagBClear() &&
        fourHighCardsAccounted(f.led) && dummyVoid(f) && f.accounted && f.p(1) >= kTen &&
        !opponentsWouldSetWith(1, false) && findSuitWithMaster(true, false) &&
        chooseCardWhenVoidOrSignal()) {
        takeChosen(f);
        return true;
    }
    atLed(f);
    // 89. Dummy holds only this suit and its top card stands: the top.
    if (f.trumpsSafe && holdsOnlyOneSuit() && f.canBeat() && compareCardWithDummy()) {
        atLed(f);
        top(f);
        return true;
    }
    atLed(f);
    if (!flagBClear()) return false;
    // 90. Ruffs with the side's top trumps.
    if (f.trumpContract && !f.ledIsTrumps() && dummyVoid(f) &&
        (!f.declarerWinning() || !followSuitPlan()) && declarerTrumps(f) > 0 &&
        topTrumpBeatsOpponents(false) && topTrumpBeatsOpponents(true) && trumpsAllOut(1) &&
        !lhoMarkInWinnerSuit() && !lhoTrumpMark() &&
        (g.trickWinningCard.suit != f.trumps || f.declarerWinning() || dt(f, 1) >= f.w())) {
        topTrump(f);
        return true;
    }
    atLed(f);
    // Dummy's top trump when one hand is down to trumps and one side suit; only when dummy
    // has a trump to play (its partner's trumps answer the question as well).
    if (f.trumpContract && f.accounted && dummyVoid(f) && dt(f, 1) != kNoCard) {
        std::int32_t x = kNoSuit;
        const bool pattern = partnerLongSuitsPattern(x);
        atLed(f);
        if (pattern && inSuitRange(x) &&
            trumpHeldCount() >= holdingLength(f.dummy, x) - handHeldCount(x) &&
            onlySideSuitWithTrumps()) {
            topTrump(f);
            return true;
        }
    }
    atLed(f);
    if (f.trumpContract && f.accounted && pickSideSuitSeatIsVoidIn() && g.chosenSuit == f.led &&
        dt(f, 1) != kNoCard && holdsOnlyTrumps(true)) {
        atLed(f);
        ruff(f);
        return true;
    }
    atLed(f);
    if (f.trumpContract && f.accounted && g.callLevel == '6' && pickSideSuitSeatIsVoidIn() &&
        g.chosenSuit == f.led && dt(f, 1) != kNoCard && f.p(1) == kNoCard && g.trumpSafetyFlag &&
        g.planTrickTarget > 9 && (atLed(f), !followSuitPlan())) {
        std::int32_t c = kNoSuit;
        const bool pattern = partnerLongSuitsPattern(c);
        bool open = !pattern;
        if (pattern && inSuitRange(c)) {
            open = !holdsMasterInSuit(c) &&
                   (!ourSideHoldsTopCards(true) || !lacksMasterOutsideSuit(c, false));
        }
        atLed(f);
        if (open && pickPartnerKingThirdSuit()) {
            const Suit k = g.chosenSuit;
            if (playedCountOf(k) < 5 && !isRankAccountedForIn(k, kQueen)) {
                atLed(f);
                cardInSuit(f);
                return true;
            }
        }
    }
    atLed(f);
    // 91. A crossruff with declarer's long suit set up: ruff or signal by the void rules.
    if (g.levelAdvanced && f.trumpContract && dummyVoid(f)) {
        std::int32_t c = kNoSuit;
        const bool pattern = partnerLongSuitsPattern(c);
        atLed(f);
        if (pattern && inSuitRange(c) && holdingLength(f.dummy, f.trumps) >= 2 &&
            playedCountOf(f.trumps) >= 2 && playedCountOf(c) >= 5 &&
            holdingLength(f.declarer, c) >= 5 && lengthWithDummyOf(c) > 6 &&
            !ourSideHoldsTopCards(true) && findSuitWithMasterForPlay(f.trumps) == kNoSuit &&
            workHandLength(c) == 0 && !opponentShowedOutOf(c) && g.planTrickTarget > 8 &&
            g.trumpSafetyFlag && topTrumpBeatsOpponents(true) && chooseCardWhenVoidOrSignal()) {
            takeChosen(f);
            return true;
        }
    }
    return false;
}

// Rules 92 to 99: the closing rules. True when the cascade ends.
bool closingRules(Fallback& f) {
    AGlobal& g = sharedGlobal();
    atLed(f);
    const bool markOk = !lhoMarkInWinnerSuit() || (f.trumpContract && f.accounted);
    const bool slamOrLength = g.callLevel == '6' || g.callLevel == '7' ||
                              holdingLength(f.declarer, f.led) >= 2;
    // 92. A slam, or declarer with two or more cards of the suit: win cheaply or low.
    if (slamOrLength && flagBClear() && markOk) {
        winningOrLow(f);
        return true;
    }
    atLed(f);
    // 93. Trumps out with one side suit left: lead towards the suit being established.
    if (flagBClear() && !lhoMarkInWinnerSuit() && f.trumpContract && !f.accounted &&
        !f.ledIsTrumps() && playedCountOf(f.trumps) == 4 && g.planTrickTarget == 8 &&
        onlySideSuitWithTrumps() && g.chosenSuit == g.establishSuit) {
        const Suit c = g.chosenSuit;
        atLed(f);
        if (inSuitRange(c) && holdingLength(f.declarer, c) == 0 && !holdsMasterInSuit(c) &&
            !opponentsWouldSetWith(2, false) && !trumpControlTest() &&
            lacksMasterOutsideSuit(f.led, false) && !opponentShowedOutOf(f.led) &&
            trumpHeldCount() + holdingLength(f.dummy, f.trumps) + playedCountOf(f.trumps) == 13 &&
            countHighCards(true, true)) {
            g.curSuit = c;
            if (selectLowestInSuit() != 0) f.decided = 1;
            g.chosenSuitMemo = c;
            g.suitChoiceFlags[1] = 1;
            g.playRuleFlagB = 0;
            return true;
        }
    }
    atLed(f);
    // 94. Otherwise: win cheaply or low.
    if (!slamOrLength && flagBClear() && markOk) {
        winningOrLow(f);
        return true;
    }
    atLed(f);
    // 95. A trump led with the play flag: the second or third trump.
    if (g.levelAdvanced && g.playFlagA && f.ledIsTrumps() && playSecondOrThirdTrump()) {
        f.decided = 1;
        return true;
    }
    atLed(f);
    // 96. Trick twelve, dummy void: discard from partner's first suit without a master.
    if (!g.levelBasic && !f.canBeat() && flagBClear() && f.tricks == 11 && f.trumpsSafe &&
        dummyVoid(f) && firstPartnerSuitWithoutMaster()) {
        discardFromChosen(f);
        return true;
    }
    atLed(f);
    // 97. The chosen suit fully counted: discard a singleton side suit.
    if (!g.levelBasic && !f.canBeat() && flagBClear() && f.trumpContract && dummyVoid(f) &&
        g.chosenSuitMemo == f.led && !opponentsWouldSetWith(1, false) && sidePlannedTrumpSuit() &&
        g.trumpSafetyFlag && dt(f, 1) != kNoCard && sideCount(f) == 13 &&
        pickSingletonSideSuitBothShort()) {
        discardFromChosen(f);
        return true;
    }
    atLed(f);
    // 98. Late, the suit counted and one trump out: ruff or signal, else the card in the suit.
    const TheDeckRec& second = g.currentTrick[2];
    if (f.tricks > 8 && f.trumpContract && !f.ledIsTrumps() && f.declarerWinning() &&
        sideCount(f) == 13 && second.suit != f.led && dt(f, 1) != kNoCard && dummyVoid(f) &&
        trumpsAllOut(1) && !opponentsWouldSetWith(1, false) && !topTrumpBeatsOpponents(false)) {
        if (chooseCardWhenVoidOrSignal()) {
            takeChosen(f);
        } else {
            atLed(f);
            cardInSuit(f);
        }
        return true;
    }
    atLed(f);
    // 99. Both hands void with the left-hand opponent out of trumps: dummy's lowest trump.
    if (f.trumpContract && !f.accounted && !f.ledIsTrumps() && dummyVoid(f) &&
        f.p(1) == kNoCard && second.suit == f.led && holdingLength(f.dummy, f.trumps) >= 2 &&
        topTrumpBeatsOpponents(false) && lhoSuitMark() && lhoVoidInTrumps()) {
        g.curSuit = f.trumps;
        if (selectLowestInSuit() != 0) f.decided = 1;
        updateTrickWinner();
        return true;
    }
    return false;
}

}  // namespace

bool discardAndRuffRules(Fallback& f) {
    if (voidAndPlanRules(f)) return true;
    // With trumps out, rules 61 to 64 are passed over: rule 65 while fewer than eight cards of
    // the suit led are played, else rule 66 on.
    const bool trumpsOut = f.trumpContract && !f.accounted;
    if ((!trumpsOut || f.playedCount() < 8) && declarerPlanRule(f)) return true;
    return trumpAndAceRules(f) || voidDummyRules(f) || cashingRules(f) || closingRules(f);
}

}  // namespace dummy_fallback

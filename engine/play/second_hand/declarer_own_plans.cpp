// Declarer playing second to a defender's lead, first half: a remembered plan to play low, the
// opening follow-suit rules of trick one, the ruffs, over-ruffs and discards when void, the
// end-of-hand rules that cash the last side suit or the trumps, and the master-card block.
#include "engine/core/auction_position.h"
#include "engine/core/game_test.h"
#include "engine/core/honours.h"
#include "engine/play/second_hand/declarer_own_second_hand.h"

#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/play_rule_finders.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/void_card_choice.h"
#include "engine/play/card_in_suit/card_in_suit_led.h"
#include "engine/play/defender_third_hand/third_hand_holdings.h"
#include "engine/play/east_west/dummy_predicates.h"
#include "engine/play/east_west/fourth_hand_questions.h"
#include "engine/play/east_west/lead_suit_pickers.h"
#include "engine/play/east_west/partner_trick_questions.h"
#include "engine/play/east_west/second_hand_predicates.h"
#include "engine/play/east_west_defence/dummy_long_suit.h"
#include "engine/play/following/ruff_when_void.h"
#include "engine/play/north_defence/fallback_module_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/second_hand/declarer_own_terms.h"
#include "engine/play/second_hand/second_hand_play.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/following.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_summary.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace declarer_own {
namespace {

// "Chosen card": the answer of the void-or-signal chooser becomes the card. When it answers no
// card the cursor stays where the chooser left it: the current suit is the suit led unless a
// rule moved it.
bool chosenCard(Terms& t) {
    if (!chooseCardWhenVoidOrSignal()) return false;
    takeChosenCard(t.ctx.decided);
    return true;
}

// The seat's k-th trump, recorded; the top trump when it holds fewer than k.
void playTrump(Terms& t, int k) {
    if (k < 1 || t.s(t.trumps, k) == kNoCard) k = 1;
    playRecordedOf(t, t.trumps, k);
}
void playLowestTrump(Terms& t) {
    playTrump(t, seatLengthIn(t.trumps));
}

// D1 to D3. True when the rules jump to checkpoint N.
bool entryRules(Terms& t) {
    AGlobal& g = sharedGlobal();
    // D2. Trick one, ace-king-ten bare under partner's four: the follow-suit chooser.
    if (t.advanced() && g.playMemoSuitC > 0 && !t.tc && t.tricks == 0 && t.w() <= kTen &&
        t.s(2) > kTen && t.s(3) == kNoCard && t.s(1) == kAce && t.p(4) != kNoCard &&
        t.p(5) == kNoCard) {
        chooseCardInSuitLed(t.ctx.decided);
        return true;
    }
    // D3. Trick one in notrump, a bare honour with low cards, partner low: the chooser.
    const bool bareHonour = (t.s(3) == kNoCard && t.s(1) == kKing) ||
                            (t.s(3) != kNoCard && t.s(4) == kNoCard && t.s(1) == kQueen);
    if (!t.tc && t.tricks == 0 && t.s(2) <= kNine && bareHonour && t.p(1) <= kNine &&
        t.p(2) != kNoCard) {
        chooseCardInSuitLed(t.ctx.decided);
        return true;
    }
    return false;
}

// P13. Choose the trump with which to ruff, the left-hand opponent marked in the suit led.
void chooseTheTrump(Terms& t) {
    AGlobal& g = sharedGlobal();
    const Suit tr = t.trumps;
    const bool lhoMarkedInLed = atLed(t, lhoSuitMark());
    const bool safety = g.trumpSafetyFlag && t.tricks < 5 && t.s(tr, 1) > kJack &&
                        lhoMarkedInLed && !lhoVoidInTrumps();
    g.curSuit = tr;
    if (safety) return playTrump(t, 1);
    if (t.advanced() && t.tricks < 5 && t.p(tr, 1) == kNoCard && sidePlannedTrumpSuit() &&
        !opponentsWouldSetWith(1, false) && t.s(tr, 4) != kNoCard && t.s(tr, 3) <= kTen &&
        t.tgt() < 9) {
        return playLowestTrump(t);
    }
    g.curSuit = tr;
    if (t.tgt() > 8 && t.o(tr, 2) == kNoCard && t.s(tr, 1) > kJack && sidePlannedTrumpSuit()) {
        return playTrump(t, 1);
    }
    g.curSuit = tr;
    if (t.s(tr, 2) == kNoCard) return playTrump(t, 1);
    // The safety ruff: with the master trump, partner following and one more loser setting the
    // contract, ruff with the master unless the left-hand opponent is marked in trumps.
    if (g.trumpSafetyFlag && t.p(1) != kNoCard && holdsMasterCard() &&
        opponentsWouldSetWith(1, false) && !lhoSuitMark()) {
        return playTrump(t, 1);
    }
    g.curSuit = tr;
    if (t.s(tr, 1) < kTen || t.d(tr, 1) < kTen || rhoTrumpMark() ||
        !opponentsWouldSetWith(1, false)) {
        return playLowestTrump(t);
    }
    playTrump(t, 1);
}

// P1 to P13, the seat void in the suit led. True when the rules jump to checkpoint N with a
// rule applied (decided or not).
void voidRules(Terms& t) {
    AGlobal& g = sharedGlobal();
    const Suit tr = t.trumps;
    const bool voidLed = t.s(1) == kNoCard;
    // P1. Partner's higher card and a plan to follow: the ruff or discard of the void chooser.
    if (t.tc && voidLed && t.p(1) != kNoCard && t.ledRank() < t.p(1) && atLed(t, followSuitPlan()) &&
        chosenCard(t)) {
        return;
    }
    // P2. Trumps drawn, both hands void, partner's long suit not doubleton: ruff.
    std::int32_t x = kNoSuit;
    if (t.tc && t.acc && voidLed && t.s(tr, 1) != kNoCard && t.p(1) == kNoCard &&
        t.p(tr, 1) != kNoCard && atLed(t, partnerLongSuitsPattern(x)) && inSuitRange(x) &&
        t.p(x, 2) == kNoCard && !atLed(t, ourSideHoldsTopCards(true))) {
        g.curSuit = t.led;
        ruffWhenVoid(t.ctx.decided);
        return;
    }
    // P3. Both void, partner with trumps and a long suit: the void chooser's card.
    x = kNoSuit;
    if (t.tc && (t.acc || atLed(t, ourSideHoldsTopTrumps())) && voidLed && t.p(1) == kNoCard &&
        t.p(tr, 1) != kNoCard && atLed(t, partnerLongSuitsPattern(x)) && chosenCard(t)) {
        return;
    }
    g.curSuit = t.led;
    const bool lhoOverRuffs = t.tc && voidLed && !t.acc && lhoMarkInWinnerSuit();
    g.curSuit = t.led;
    if (!lhoOverRuffs) {
        // P4 and P5. A part score early on with a planned suit: the low card of a side suit.
        const bool early = t.advanced() && t.tc && !isGameContract() && voidLed && t.tricks < 5 &&
                           !opponentsWouldSetWith(1, false) && t.tgt() < 9 && t.plannedA() != 0;
        g.curSuit = t.led;
        if (early && pickSuitAndLowestCard()) {
            const Suit y = g.chosenSuit;
            g.curSuit = t.led;
            // P4. Partner's long honour suit the opponents bid over: the void chooser.
            if (t.d(y, 1) > kJack && t.d(y, 2) == kNoCard && t.o(y, 1) == kNoCard &&
                t.p(y, 1) > kTen && y == t.cls() && theirLastBid(1) > '1' &&
                lastOpponentBidByRho() && chosenCard(t)) {
                return;
            }
            // P5. Otherwise the low card the picker found.
            g.curSuit = t.led;
            if (pickSuitAndLowestCard()) takeChosenCard(t.ctx.decided);
            return;
        }
        g.curSuit = t.led;
        return;
    }
    // P6. A remembered switch suit partner is void in: its low card.
    if (t.advanced() && g.suitChoiceFlags[2] && t.p(tr, 1) != kNoCard &&
        atLed(t, chooseRememberedDiscardSuit())) {
        const Suit y = g.chosenSuit;
        g.curSuit = t.led;
        if (inSuitRange(y) && t.p(y, 1) == kNoCard) {
            lowestOf(t, y);
            return;
        }
    }
    g.curSuit = t.led;
    // P7. The right-hand opponent marked in trumps, partner's trumps shorter: the void chooser.
    if (t.advanced() &&
        ((atLed(t, ourSideHoldsTopCards(false)) && t.ledRank() < t.p(1)) ||
         (t.p(1) == kNoCard && t.p(tr, 1) != kNoCard)) &&
        atLed(t, rhoTrumpMark()) && t.p(tr, 1) != kNoCard && dummyTrumpCount() < trumpHeldCount() &&
        chosenCard(t)) {
        return;
    }
    // P8. Partner wins with the top cards, the right-hand opponent marked in trumps.
    if (t.led != tr && atLed(t, ourSideHoldsTopCards(false)) && t.ledRank() < t.p(1) &&
        atLed(t, rhoTrumpMark()) && chosenCard(t)) {
        return;
    }
    // P9. Trumps out but one, one side suit left: the low card of our side singleton.
    if (t.led != tr && t.p(1) == kNoCard && t.p(tr, 1) != kNoCard && atLed(t, trumpsAllOut(1)) &&
        atLed(t, onlyOneSideSuitLeft(false)) && pickSideSingleton()) {
        const Suit y = g.chosenSuit;
        g.curSuit = t.led;
        if (y != tr && !opponentsWouldSetWith(1, false)) {
            lowestOf(t, y);
            return;
        }
    }
    g.curSuit = t.led;
    // P10. Partner's card wins with the top cards: the void chooser, unless an over-ruff threatens.
    if (t.led != tr && atLed(t, ourSideHoldsTopCards(false)) && t.ledRank() < t.p(1) &&
        ((!atLed(t, rhoSuitMark()) && t.o(6) == kNoCard) ||
         (atLed(t, lhoSuitMark()) && t.o(tr, 1) == kNoCard)) &&
        chosenCard(t)) {
        return;
    }
    // P11. Few trumps, a low contract: lead out our singleton opposite partner's winners.
    if (t.tgt() <= 7 && t.level <= '3' && t.s(tr, 1) != kNoCard && !rhoVoidInTrumps() &&
        !lhoVoidInTrumps() && atLed(t, pickSideSingleton())) {
        const Suit y = g.chosenSuit;
        if (ourSideHoldsTopCards(true) && t.p(y, 2) != kNoCard && !partnerHonoursAllWinChosen()) {
            playCardOf(t, y, 1);
            return;
        }
    }
    g.curSuit = t.led;
    // P12. No trump to ruff with: nothing decided here.
    if (t.s(tr, 1) == kNoCard) return;
    // P13. Ruff, choosing the trump.
    chooseTheTrump(t);
}

// N2 steps 1 to 5: in the last side suit X, play it or switch to trumps. curSuit ends on the
// suit whose top card is played.
void lastSideSuitOrTrumps(Terms& t, Suit x) {
    AGlobal& g = sharedGlobal();
    const Suit tr = t.trumps;
    g.curSuit = x;
    const bool master = holdsMasterCard();
    g.curSuit = x;
    const bool partnerWins = partnerTopIsWinner();
    g.curSuit = x;
    const bool allWin = ourSideHonoursAllWin();
    g.curSuit = x;
    const bool winnersAfter = ourSideWinnersAfterPlay();
    g.curSuit = x;
    const int sidePlusPlayed = sideLengthInCurrentSuit() + playedCountInSuit(false);
    const bool hold = (master && allWin) || (partnerWins && winnersAfter) ||
                      (partnerWins && master && t.s(x, 2) != kNoCard && t.p(x, 2) != kNoCard);
    Suit play = x;
    if (t.tricks == 10 && hold) play = tr;
    if (t.tricks == 11 && (master || partnerWins)) play = tr;
    if (t.tricks == 9 && !t.acc && hold) {
        g.curSuit = x;
        if (!trumpControlTest() && trumpsAllOut(1) && t.s(tr, 2) != kNoCard) play = tr;
    }
    if (t.acc) {
        g.curSuit = x;
        const Suit y = findSuitWithMasterForPlay(tr);
        if (y > 0 && inSuitRange(y) && t.s(y, 2) == kNoCard) play = tr;
        g.curSuit = x;
        std::int32_t a = kNoSuit;
        std::int32_t b = kNoSuit;
        if (master && sidePlusPlayed > 11 && longSuitsPattern(a, b) && isTrumpOneOf(a, b)) {
            play = tr;
        }
        g.curSuit = x;
        if (!master && wouldMakeContractWith(trumpHeldCount() + 1) && partnerWins) play = tr;
    }
    playCardOf(t, play, 1);
}

// N1 and N2. True when a card was put at the cursor.
bool endOfHandRules(Terms& t) {
    AGlobal& g = sharedGlobal();
    const Suit tr = t.trumps;
    // N1. Trumps drawn, the seat's last short side suit won by partner: its low card. The low
    // card of that side suit is a discard, so the rule does not fire while the seat can follow
    // to the suit led (a trump led to the declarer who still holds trumps): it would revoke.
    if (!t.basic() && t.tc && t.acc &&
        (atLed(t, followSuitChoice(false)) || !atLed(t, opponentsWouldSetWith(1, false))) &&
        (atLed(t, partnerTopIsWinner()) || (t.p(tr, 1) != kNoCard && t.p(1) == kNoCard)) &&
        atLed(t, lastSideSuitWonByPartner()) &&
        (t.s(1) == kNoCard || g.chosenSuit == t.led)) {
        const Suit x = g.chosenSuit;
        if (inSuitRange(x)) lowestOf(t, x);
        return true;
    }
    // N2. Late in the hand, void in the suit led with one side suit left: cash it or a trump.
    if (t.tc && t.s(tr, 1) != kNoCard && t.s(1) == kNoCard && t.o(8) != kNoCard &&
        t.p(1) == kNoCard && atLed(t, partnerLastSideSuitCheck()) &&
        atLed(t, onlyOneSideSuitLeft(false))) {
        const Suit x = g.chosenSuit;
        if (inSuitRange(x)) {
            lastSideSuitOrTrumps(t, x);
            return true;
        }
    }
    g.curSuit = t.led;
    return false;
}

// T1. Void in the current suit with the contract at risk: ruff, choosing the trump. `t` reads
// the current suit; `suitLed` is the suit of the card led.
bool ruffAtRisk(Terms& t, Suit suitLed) {
    AGlobal& g = sharedGlobal();
    const Suit tr = t.trumps;
    if (!t.tc || t.s(1) != kNoCard || t.s(tr, 1) == kNoCard || t.dummyCanBeat() ||
        t.o(8) == kNoCard || !atLed(t, opponentsWouldSetWith(1, false))) {
        return false;
    }
    if (!(t.p(1) != kNoCard ||
          (!t.acc && !lhoVoidInTrumps() && atLed(t, lhoMarkInWinnerSuit())))) {
        return false;
    }
    g.chosenSuit = t.led;
    const int chosenLength = lengthWithDummyOfChosen();
    const bool suitOpen = !opponentShowedOutOf(t.led) && !sideRecordedSuitIs(t.led);
    g.curSuit = tr;
    const bool trumpHonoursAllWin = ourSideHonoursAllWin();
    g.curSuit = tr;
    if (t.tricks >= 7 && !t.acc && slamTrumpOnlyAfterLead()) {
        playLowestTrump(t);
        return true;
    }
    g.curSuit = tr;
    if (t.level <= '5' && chosenLength < 6 && t.o(9) != kNoCard && suitOpen && t.tgt() > 8 &&
        trumpHonoursAllWin && countHighTrumpsWithPartner() == 5) {
        playTrump(t, 2);
        return true;
    }
    if (chosenLength < 6 && t.o(10) == kNoCard && suitOpen) {
        playLowestTrump(t);
        return true;
    }
    if (t.tricks == 2 && t.o(tr, 1) == kNoCard && suitLed == g.lastTrickWinner.suit &&
        suitLed == g.ledCardSuit && seatLengthIn(suitLed) == 1) {
        playLowestTrump(t);
        return true;
    }
    playTrump(t, t.s(tr, 2) != kNoCard ? 2 : 1);
    return true;
}

// The marked seat and suit: the acting seat marked the current suit.
bool seatMarkedLedSuit(const Terms& t) {
    return sharedGlobal().actingLetter == t.markedSeat && t.markedSuit == t.led;
}

// W1 to W13: the void rules after the end-of-hand rules. True when a rule applied.
bool voidLateRules(Terms& t) {
    AGlobal& g = sharedGlobal();
    const Suit tr = t.trumps;
    const bool voidLed = t.s(1) == kNoCard;
    const bool highLed = t.ledRank() > kNine;
    // W1. Partner without trumps early on: lead away our side singleton.
    if (t.advanced() && t.tc && t.tricks <= 3 && t.p(tr, 1) == kNoCard && t.s(tr, 1) > kFive &&
        !atLed(t, opponentsWouldSetWith(1, false)) && voidLed && !t.dummyCanBeat() &&
        atLed(t, pickSideSingleton())) {
        const Suit x = g.chosenSuit;
        if (t.s(x, 1) <= kTen) {
            playCardOf(t, x, 1);
            return true;
        }
    }
    g.curSuit = t.led;
    // W2. An honour led, dummy void with trumps: the void chooser.
    if (t.tc && highLed && voidLed && dummyRankIn(tr, 1) != kNoCard &&
        dummyRankIn(t.led, 1) == kNoCard && chosenCard(t)) {
        return true;
    }
    // W3. Both hands void with trumps: the void chooser.
    const bool bothRuff = t.tc && t.s(tr, 1) != kNoCard && t.p(tr, 1) != kNoCard && voidLed &&
                          t.p(1) == kNoCard;
    if (bothRuff && chosenCard(t)) return true;
    // W4. Both hands void with trumps, the low card of the suit with a long king holding, is
    // not built: no test says which holding the suit picker should answer.
    // W5. Early, one side suit left headed by our ace: ruff.
    if (t.tricks <= 3 && t.tc && voidLed && atLed(t, onlyOneSideSuitLeft(false))) {
        const Suit x = g.chosenSuit;
        g.curSuit = t.led;
        const char voidSuit = suitWithLength(0);
        const bool otherVoid = voidSuit != kNoStrain && strainIndex(voidSuit) != t.led;
        if (inSuitRange(x) && t.o(x, 1) == kNoCard && t.d(x, 3) != kNoCard &&
            t.p(x, 2) == kNoCard && t.s(x, 1) == kAce && t.p(tr, 1) > kJack &&
            t.p(tr, 3) > kSeven && t.d(tr, 5) != kNoCard && t.tgt() > 7 &&
            countHighTrumpsWithPartner() == 5 && !ourSideDealtTopHonours(x, true) && otherVoid &&
            atLed(t, dummyMasterSuitOtherThan(x)) == tr &&
            !atLed(t, opponentsWouldSetWith(1, false))) {
            g.curSuit = t.led;
            ruffWhenVoid(t.ctx.decided);
            return true;
        }
    }
    g.curSuit = t.led;
    // W6. A nine-card trump fit, trumps out: the low card of a suit long in both hands.
    if (t.level <= '5' && t.tc && t.tricks <= 3 && !t.acc && t.s(tr, 1) != kNoCard && highLed &&
        voidLed && !t.dummyCanBeat() && t.o(9) != kNoCard &&
        !atLed(t, opponentsWouldSetWith(1, false)) && t.tgt() == 9 && g.trumpSafetyFlag &&
        !atLed(t, ourSideHoldsTopCards(false)) && atLed(t, pickSuitHonourBothLong())) {
        lowestOf(t, g.chosenSuit);
        return true;
    }
    g.curSuit = t.led;
    // W7. Ten trumps, few top ones, one side suit left: the lowest trump.
    if (t.tricks <= 3 && t.tc && countHighTrumpsWithPartner() <= 3 && t.level <= '5' &&
        t.tgt() > 9 && t.s(tr, 1) != kNoCard && highLed && voidLed && !t.dummyCanBeat() &&
        atLed(t, onlyOneSideSuitLeft(false)) && lengthWithDummy() <= 5 && t.o(10) == kNoCard &&
        !opponentsWouldSetWith(1, false) && !opponentShowedOutOfCurrentSuit()) {
        lowestOf(t, tr);
        return true;
    }
    g.curSuit = t.led;
    // W8. Nine trumps, five in hand, the ten out: the low card of partner's king-third suit.
    if (t.tricks <= 3 && t.tc && t.level <= '5' && t.tgt() == 9 && g.trumpSafetyFlag &&
        t.o(tr, 1) == kNoCard && t.led != tr && highLed && voidLed && !t.dummyCanBeat() &&
        trumpHeldCount() == 5 && lastOpponentBidByRho() && isRankAccountedForIn(tr, kJack) &&
        atLed(t, findSuitPartnerKingSecond())) {
        lowestOf(t, g.chosenSuit);
        return true;
    }
    g.curSuit = t.led;
    // W9. Partner's pre-empt unopposed, our fifth trump the ten: ruff high.
    if (!t.acc && t.tc && t.s(tr, 5) == kTen && t.o(5) != kNoCard && theirHighBidUnmarked() &&
        voidLed && !t.dummyCanBeat()) {
        topCardOf(t, tr);
        return true;
    }
    // W10. Trick two, a doubleton in our longest suit under partner's ace: its low card.
    if (t.tc && t.tricks == 1 && t.advanced()) {
        const char doubleton = doubletonSuitChar();
        const Suit k = doubleton == '0' ? kNoSuit : strainIndex(doubleton);
        const Suit ls = t.longest;
        if (inSuitRange(k) && doubleton != g.callStrain && k == strictlyLongestSuitByCount() &&
            t.p(k, 1) == kAce && t.s(k, 2) <= kJack && t.level <= '5' &&
            countHighTrumpsWithPartner() == 5 && t.tgt() == 7 && longestSuitLength() > 5 &&
            inSuitRange(ls) && ls != tr && atLed(t, pickSideSuitSeatIsVoidIn()) &&
            t.s(ls, 2) == kKing && t.s(ls, 3) <= kNine && t.p(ls, 3) == kNoCard &&
            !atLed(t, opponentsWouldSetWith(2, false))) {
            lowestOf(t, k);
            return true;
        }
    }
    g.curSuit = t.led;
    // W11. An honour led, our trumps ready: ruff.
    if (t.tc && t.s(tr, 1) != kNoCard && highLed && voidLed && !t.dummyCanBeat()) {
        ruffWhenVoid(t.ctx.decided);
        return true;
    }
    // W12. Dummy can beat, no trump played, our master trump: ruff.
    if (!t.acc && t.tc && t.led != tr && t.o(9) != kNoCard && highLed && voidLed &&
        t.dummyCanBeat() && t.o(tr, 1) == kNoCard && holdsMasterInSuit(tr)) {
        g.curSuit = t.led;
        ruffWhenVoid(t.ctx.decided);
        return true;
    }
    g.curSuit = t.led;
    // W13. Dummy can beat with the top cards, the left-hand opponent unmarked: the void chooser.
    if (t.tc && highLed && !atLed(t, opponentsWouldSetWith(1, false)) && voidLed &&
        t.dummyCanBeat() && atLed(t, ourSideHoldsTopCards(false)) && !atLed(t, lhoSuitMark()) &&
        chosenCard(t)) {
        return true;
    }
    g.curSuit = t.led;
    return false;
}

// W14 to W19: the marked suit and the seat's cheapest winner. True when a rule applied.
bool markedSuitRules(Terms& t) {
    AGlobal& g = sharedGlobal();
    const bool markedHere = t.canBeat() && !t.dummyCanBeat() && seatMarkedLedSuit(t) &&
                            !atLed(t, ourSideHonoursAllWin());
    // W14. The ace in the suit we marked, an honour covered: top card.
    if (!t.tc && markedHere && t.s(1) == kAce && t.p(1) == kJack && t.w() > kJack &&
        t.o(2) > kJack) {
        topCard(t);
        return true;
    }
    // W15. Early at a low level, the first card of the suit we marked: top card.
    if (t.tricks <= 2 && !t.tc && t.level <= '2' && markedHere && t.o(1) == kNoCard &&
        t.p(1) == kNoCard) {
        topCard(t);
        return true;
    }
    // W16. The suit we marked, nothing to fear: win cheaply.
    if (t.advanced() && !t.tc && !atLed(t, opponentsWouldSetWith(1, false)) && markedHere &&
        (t.s(1) != kKing || t.s(2) != kQueen || isRankAccountedFor(kAce)) &&
        (t.w() != kKing || t.s(1) != kAce)) {
        winOrLow(t);
        return true;
    }
    g.curSuit = t.led;
    if (!t.dummyCanBeat()) {
        // W17a. Drawing trumps late: the flagged card.
        if (g.drawTrumpsFlag && t.tricks > 10 && t.ledIsTrumps() && t.canBeat()) {
            flaggedCard(t);
            return true;
        }
        // W17b. The left-hand opponent marked in the winning suit: our lowest card that beats.
        if (t.canBeat() && atLed(t, lhoMarkInWinnerSuit()) && (t.na() || t.ledIsTrumps()) &&
            atLed(t, lowestBeatingCardOfActingSeat())) {
            g.curSuit = t.led;
            g.curCardIndex = g.chosenCardIndex;
            recordCardToPlay();
            t.ctx.decided = 1;
            return true;
        }
    }
    g.curSuit = t.led;
    // W18. Ace-queen of five or more in a short combined suit, the king out: the queen.
    if (!t.tc && t.s(5) != kNoCard && t.s(1) == kAce && t.s(2) == kQueen && t.o(4) == kNoCard &&
        lengthWithDummy() <= 5 && !isRankAccountedFor(kKing) &&
        !atLed(t, ourSideHoldsTopCards(false)) && !atLed(t, opponentsWouldSetWith(1, false))) {
        playRecorded(t, 2);
        return true;
    }
    // W19. The opening lead of a low card continued through us early on, with the master but
    // not every winner in the side: win cheaply.
    if (t.tricks <= 2 && t.led == g.ledCardSuit && g.ledCardRank <= kSeven &&
        t.openingLeadFromLho() && !t.tc && t.s(2) != kNoCard && t.o(6) == kNoCard &&
        lengthWithDummy() <= 5 && atLed(t, holdsMasterCard()) &&
        !atLed(t, ourSideHonoursAllWin()) && !atLed(t, ourSideHoldsTopCards(false)) &&
        !atLed(t, opponentsWouldSetWith(1, false)) &&
        !(t.w() == kKing && t.p(1) == kQueen && t.p(2) != kNoCard && t.s(1) == kAce)) {
        winOrLow(t);
        return true;
    }
    return false;
}

// W20. The master card over the card led. True when a rule applied.
bool masterOverLedRules(Terms& t) {
    AGlobal& g = sharedGlobal();
    if (!(t.na() || t.tricks == 1) || !atLed(t, holdsMasterCard()) || !(t.w() < t.s(1))) {
        return false;
    }
    const Rank s1 = t.s(1);
    // a. A gap of three below our top, and the card led and played high: top card.
    if ((s1 == t.s(2) + 3 ||
         (s1 == t.p(1) + 3 && t.s(2) != kNoCard && t.p(2) != kNoCard)) &&
        t.ledRank() >= s1 - 2 && t.o(2) >= s1 - 2) {
        topCard(t);
        return true;
    }
    // b. The right-hand opponent's suit, the left-hand opponent's high-low: win cheaply.
    const Rank lho1 = t.lhoCard(t.led, 1);
    const Rank lho2 = t.lhoCard(t.led, 2);
    if (t.p(2) == kNoCard && t.s(2) != kNoCard && t.s(3) == kNoCard && t.o(9) != kNoCard &&
        t.o(10) == kNoCard && !atLed(t, ourSideHonoursAllWin()) && lastOpponentBidByRho() &&
        theirLastBidStrainIndex() == t.led && lho2 != kNoCard && lho2 < lho1 &&
        dummyOriginalLengthOf(t.led) == 2) {
        winOrLow(t);
        return true;
    }
    g.curSuit = t.led;
    // c. Partner bare with no discard to make, or our top cards with a doubleton: top card.
    if ((t.p(2) == kNoCard && !atLed(t, chooseRememberedDiscardSuit())) ||
        (atLed(t, ourSideHoldsTopCards(false)) && t.s(3) == kNoCard && t.s(2) != kNoCard &&
         t.p(3) != kNoCard)) {
        topCard(t);
        return true;
    }
    g.curSuit = t.led;
    // d. The left-hand opponent's suit with its length shown: top card.
    const int side = sideLengthInCurrentSuit();
    const bool acol = ourConvention("myACOLF");
    const bool major = t.led == kSpades || t.led == kHearts;
    if (t.tc && t.o(5) != kNoCard && t.o(6) == kNoCard &&
        ((side == 4 && major && !acol) || (side == 5 && (t.led == kDiamonds || acol))) &&
        lastOpponentBidByLho() && theirLastBidStrainIndex() == t.led &&
        !opponentShowedOutOf(t.led)) {
        topCard(t);
        return true;
    }
    // e. Trick two, a low opening lead in a part score: top card.
    if (t.tricks == 1 && t.tc && !t.acc && t.led == g.ledCardSuit && g.ledCardRank >= kFour &&
        g.ledCardRank <= kSix && t.s(2) != kNoCard && t.s(2) <= kTen && t.p(2) != kNoCard &&
        t.p(2) <= kTen && !isGameContract() && atLed(t, lengthWithDummy()) > 5) {
        topCard(t);
        return true;
    }
    g.curSuit = t.led;
    return false;
}

// T and W, reading the current suit through `t`. True when a rule applied.
bool ruffAndMasterRules(Terms& t, Suit suitLed) {
    if (ruffAtRisk(t, suitLed)) return true;
    return voidLateRules(t) || markedSuitRules(t) || masterOverLedRules(t);
}

// Y1 to Y3, the checkpoint j after them.
void closingRules(Terms& t) {
    AGlobal& g = sharedGlobal();
    g.curSuit = t.led;
    // Y1. Trick two in notrump, our master just above the card led: win cheaply.
    if (t.advanced() && !t.tc && t.tricks == 1 && g.playMemoSuitC > 0 && !t.dummyCanBeat() &&
        t.canBeat() && holdsMasterCard() && t.s(1) == t.w() + 1 && t.s(1) != t.s(2) + 2 &&
        t.s(1) != t.s(2) + 1 && t.p(1) <= kTen) {
        winOrLow(t);
        return;
    }
    g.curSuit = t.led;
    // Y2. King-jack second and third, the queen not the top card played, partner low: our jack,
    // unless a suit to unblock.
    if (t.advanced() && (t.ledIsTrumps() || g.playMemoSuitC > 0) && t.s(2) == kKing &&
        t.s(3) == kJack && t.p(1) <= kTen && t.o(1) != kQueen && t.w() > kSix) {
        if (!atLed(t, pickSuitKingSecondPartnerVoid())) playRecorded(t, 3);
        g.curSuit = t.led;
        return;
    }
    g.curSuit = t.led;
    // Y3. A tenace with the master over the card led, partner short with trumps.
    if (!t.dummyCanBeat() && t.tc && t.led != t.trumps && t.canBeat() && t.w() < t.s(2) &&
        t.s(1) == t.s(2) + 2 && t.p(t.trumps, 1) != kNoCard && t.p(1) <= kTen &&
        !atLed(t, opponentsWouldSetWith(1, false)) && atLed(t, holdsMasterCard()) &&
        t.p(2) != kNoCard) {
        const int len = lengthWithDummy();
        const bool trumpsSafe = g.trumpSafetyFlag && t.o(3) == kNoCard && !isGameContract() &&
                                len == 7 && t.tgt() >= 9 && t.s(3) == kNoCard;
        bool voidOpposite = false;
        if (!trumpsSafe && isGameContract() && countHighTrumpsWithPartner() == 5 && len == 6 &&
            atLed(t, pickSideSuitSeatIsVoidIn())) {
            const Suit x = g.chosenSuit;
            const Suit cls = t.cls();
            voidOpposite = t.p(x, 1) == kNoCard && t.tgt() > 8 && t.s(3) != kNoCard &&
                           t.o(3) == kNoCard && cls >= 1 && inSuitRange(cls) && cls != t.trumps &&
                           t.d(cls, 2) == kNoCard;
        }
        g.curSuit = t.led;
        if (trumpsSafe || voidOpposite) return playRecorded(t, 1);
        if (t.level <= '5' && g.playMemoSuitC == 0 && t.s(t.trumps, 2) == kKing &&
            t.s(t.trumps, 5) != kNoCard && len >= 8 && atLed(t, pickSideSingleton())) {
            const Suit x = g.chosenSuit;
            g.curSuit = t.led;
            if (!holdsMasterInSuit(x) && t.p(x, 2) >= kJack && lastOpponentBidByRho()) {
                g.playRuleFlagB = 1;
                return playRecorded(t, 1);
            }
        }
        g.curSuit = t.led;
        playRecorded(t, 2);
    }
    g.curSuit = t.led;
}

}  // namespace

void declarerPlansRuffsAndDiscards(Terms& t) {
    AGlobal& g = sharedGlobal();
    g.curSuit = t.led;
    // D1. A remembered plan to play low in this suit: the lowest card.
    if (!t.basic() && g.ewPlayPair[1] == t.led && g.ewPlayPair[2] == g.curSeat &&
        selectLowestInSuit() != 0) {
        g.curSuit = t.led;
        updateTrickWinner();
        t.ctx.decided = 1;
        return;
    }
    g.curSuit = t.led;
    if (!entryRules(t)) voidRules(t);
    // Checkpoint N.
    if (t.flag()) return;
    g.curSuit = t.led;
    // The end-of-hand card stands unless a rule of sections T and W replaces it.
    const bool pending = endOfHandRules(t);
    const Suit pendingSuit = g.curSuit;
    const int pendingIndex = g.curCardIndex;
    // Sections T and W read the current suit as N1 or N2 leave it: the side suit they play
    // from, or trumps when N2 switches to them (the suit led when neither applies). Their
    // void rules then find the seat holding a card of that suit and leave the end-of-hand
    // card standing; the rules that need no void there (W17, W20) test that suit too. Only
    // T1's check of the previous trick reads the suit led itself.
    Terms current = t;
    current.led = pending ? pendingSuit : t.led;
    g.curSuit = current.led;
    if (!ruffAndMasterRules(current, t.led) && pending) {
        g.curSuit = pendingSuit;
        g.curCardIndex = pendingIndex;
    }
    // Checkpoint Y.
    if (t.flag()) return;
    closingRules(t);
}

}  // namespace declarer_own

void eastWestDeclarerOwnSecondHand(PlayContext& ctx) {
    AGlobal& g = sharedGlobal();
    declarer_own::Terms t{ctx};
    t.partner = partnerOf(g.curSeat);
    t.led = g.currentTrick[1].rank != kNoCard ? g.currentTrick[1].suit : kNoSuit;
    if (!inSuitRange(t.led)) return;
    t.trumps = g.trumpSuit;
    t.tc = g.trumpContract && inSuitRange(t.trumps);
    t.tricks = completedTrickCount();
    t.level = g.callLevel;
    g.curSuit = t.led;
    t.acc = trumpsAccountedFor();
    t.longest = longestSuit();
    CallChars marked{};
    describePlayHand(marked);
    t.markedSuit = strainIndex(marked[2]);
    t.markedSeat = marked[3];
    g.curSuit = t.led;
    if (t.tricks == 0) computeCombinedSuitLengths();
    g.curSuit = t.led;
    declarer_own::declarerPlansRuffsAndDiscards(t);
    if (ctx.decided) return;
    g.curSuit = t.led;
    declarer_own::declarerFollowingSuit(t);
}

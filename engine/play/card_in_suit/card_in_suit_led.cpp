#include "engine/play/card_in_suit/card_in_suit_led.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/game_test.h"
#include "engine/core/honours.h"
#include "engine/play/support/defence_patterns.h"
#include "engine/core/global.h"
#include "engine/play/support/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/play/support/suit_plans.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/card_in_suit/suit_led_steps.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/partner_trick_questions.h"
#include "engine/play/east_west/switch_suit_pickers.h"
#include "engine/play/north_defence/planning_marks.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/declarer_plan_pickers.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/suit_winners.h"
#include "engine/play/support/sure_winners.h"
#include "engine/play/support/void_suit_pickers.h"

namespace suit_led {

Rank s(int slot) {
    return seatRankIn(sharedGlobal().curSuit, slot);
}
Rank p(int slot) {
    return partnerRankIn(sharedGlobal().curSuit, slot);
}
Rank d(int slot) {
    return dummyRankIn(sharedGlobal().curSuit, slot);
}
Rank played(int slot) {
    return playedRank(sharedGlobal().curSuit, slot);
}
int playedCount() {
    return playedCountOf(sharedGlobal().curSuit);
}
Rank w() {
    return sharedGlobal().trickWinningCard.rank;
}
Seat ws() {
    return sharedGlobal().trickWinningCard.seat;
}
Suit wsu() {
    return sharedGlobal().trickWinningCard.suit;
}
int pos() {
    return sharedGlobal().trickPosition;
}
bool partnerWins(const Terms& t) {
    return ws() == t.partner;
}
bool trumpContract() {
    return sharedGlobal().trumpContract != 0;
}
bool ledIsTrumps(const Terms& t) {
    return trumpContract() && t.led == sharedGlobal().trumpSuit;
}
bool acc(Rank rank) {
    return isRankAccountedFor(rank);
}
bool made(int n) {
    return wouldMakeContractWith(n);
}
int sideCount() {
    return sideLengthInCurrentSuit() + playedCountInSuit(false);
}

void play(Terms& t, int slot) {
    AGlobal& g = sharedGlobal();
    g.curSuit = t.led;
    g.curCardIndex = slot;
    updateTrickWinner();
    t.decided = 1;
}

// The seat's own lowest card: when dummy plays, the acting hand's counts are declarer's, so
// the slot comes from the seat's holding itself.
void playLow(Terms& t) {
    AGlobal& g = sharedGlobal();
    g.curSuit = t.led;
    play(t, seatLength());
}

void preset(int slot) {
    sharedGlobal().curCardIndex = slot;
}

void winOrLow(Terms& t) {
    playWinningOrLow(t.decided);
    updateTrickWinner();
    t.decided = 1;
}

void followLowest(Terms& t) {
    playLowestInSuitLed(t.decided);
    updateTrickWinner();
    t.decided = 1;
}

void cashOrDuck(Terms& t, int slot) {
    sharedGlobal().curSuit = t.led;
    if (cashMasterOrFollowLow(t.decided)) return;
    play(t, slot);
}

}  // namespace suit_led

using namespace suit_led;

namespace {

bool isTrumpSuitLed(const Terms& t) {
    return ledIsTrumps(t);
}

// Puts curSuit back at the suit led after a question that scans other suits.
bool atLed(const Terms& t, bool answer) {
    sharedGlobal().curSuit = t.led;
    return answer;
}

// Third and fourth hand presets: partner winning a trump trick over the seat's ace, or the
// ace of a side suit to unblock while drawing trumps. True when a card was preset.
bool presetRules(Terms& t) {
    const AGlobal& g = sharedGlobal();
    if (pos() < 3) return false;
    // Partner wins the trump trick and the seat's ace is equivalent: keep the ace back.
    if (partnerWins(t) && !t.accounted && isTrumpSuitLed(t) && g.playMemoSuitC <= 1 &&
        s(1) == kAce && !acc(kKing) && isEquivalentUp(kQueen, w())) {
        if (g.callLevel > '5' || g.planTrickTarget < 9 || !lastOpponentBidByRho()) {
            // Preset low: the seat's own lowest card, counted as playLow counts it.
            preset(seatLength());
            return true;
        }
    }
    // Drawing trumps with the side's top honours: unblock with the second or third card.
    if (g.drawTrumpsFlag && !t.accounted && !isTrumpSuitLed(t) && g.playMemoSuitC <= 1 &&
        s(1) == kAce && ourSideDealtTopHonours(t.led, false) && isEquivalentUp(kAce, kTen) &&
        (w() <= kEight || partnerWins(t))) {
        preset(s(3) >= kTen ? 3 : 2);
        return true;
    }
    return false;
}

// Step 4: the declaring side's play in a suit marked at the start of play as one without the
// ace in either hand (the second row of defencePlanMarks). Always plays a card.
void markedSuitRules(Terms& t) {
    const AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    // 4.1. Contract not yet safe, the ace with the seat or partner: the second card, when the
    // seat's high mark matches whether it is declarer.
    if (!t.made0 && (seatTopAboveMarked() == seat) == (seat == g.contractDeclarer) &&
        (s(1) == kAce || p(1) == kAce)) {
        play(t, 2);
        return;
    }
    // 4.2. The suit noted for the opponents' winning honour.
    if (g.playMemoI == t.led) {
        if (partnerWins(t) && (w() == s(2) + 1 || w() + 1 == s(2))) {
            winOrLow(t);
            return;
        }
        if (g.playRuleFlagF && atLed(t, onlyOneSideSuitLeft(false))) {
            winOrLow(t);
            return;
        }
        if (s(2) > w()) {
            play(t, 2);
            return;
        }
    }
    const bool ruffedOut = trumpContract() && opponentShowedOutOf(t.led);
    // 4.3. K-J-x-9 in a long suit with the queen out: the jack.
    if (!ruffedOut && s(1) == kKing && s(2) == kJack && !acc(kQueen) && s(4) == kNine &&
        atLed(t, lengthWithDummy() >= 6)) {
        play(t, 2);
        return;
    }
    // 4.4. K-10 over partner's J-x in a long suit, queen and nine out: the ten.
    if (g.playMemoSuitC > 0 && !ruffedOut && s(1) == kKing && s(2) == kTen && !acc(kQueen) &&
        !acc(kNine) && p(1) == kJack && p(2) != kNoCard && atLed(t, lengthWithDummy() >= 6)) {
        play(t, 2);
        return;
    }
    // 4.5. Otherwise the top card.
    play(t, 1);
}

// Ace, honour and ten over small cards in a trump contract at third hand.
bool aceHonourThirdRules(Terms& t) {
    AGlobal& g = sharedGlobal();
    if (!(sideLengthInCurrentSuit() <= 7 && !t.made0 && !opponentsWouldSetWith(1, false) &&
          (t.accounted || !opponentShowedOutOfCurrentSuit()) && trumpContract() && pos() == 3 &&
          w() <= kNine && s(1) == kAce && (s(2) == kJack || s(2) == kQueen) && s(3) == kTen &&
          p(1) <= kNine && played(1) <= kNine && g.playMemoSuitC >= 1)) {
        return false;
    }
    // The contract is at risk and the side has no master sequence elsewhere: take the ace.
    if (opponentsWouldSetWith(2, false) && atLed(t, otherSuitWithoutMasterSequence())) {
        play(t, 1);
        return true;
    }
    // A slam where dummy runs the side's planned suit: the ace.
    if (g.callLevel >= '6' && planSuitFromFlags(0) && g.actingLetter == g.dummyLetter) {
        play(t, 1);
        return true;
    }
    g.curSuit = t.led;
    // Trumps drawn and partner can ruff the suit: cash the master.
    if (t.accounted && !isTrumpSuitLed(t) && partnerLength() == 0 &&
        partnerLengthIn(g.trumpSuit) >= 2 && holdsMasterCard()) {
        play(t, 1);
        return true;
    }
    if (cashMasterOrFollowLow(t.decided)) return true;
    // A short fit: the ace.
    if (lengthWithDummy() <= 5) {
        play(t, 1);
        return true;
    }
    // The right-hand opponent is out of trumps and the side's trumps are weak: the ace.
    if (!t.accounted && !isTrumpSuitLed(t) && holdsMasterCard() && !g.trumpSafetyFlag &&
        rhoVoidInTrumps() && playedCountOf(g.trumpSuit) < 5 &&
        seatRankIn(g.trumpSuit, 1) != kNoCard && seatRankIn(g.trumpSuit, 1) <= kTen &&
        ourSideDealtTopHonours(g.trumpSuit, true)) {
        play(t, 1);
        return true;
    }
    // Otherwise finesse the ten.
    play(t, 3);
    return true;
}

// The declaring side's opening rules. True when the cascade is over.
bool declaringSideRules(Terms& t) {
    AGlobal& g = sharedGlobal();
    const PlanMemo& memo = g.planMemoB;
    // The contract is at risk: win now, with the second card when the ruffing plan needs the top.
    if ((trumpContract() || g.playMemoI != t.led || g.callLevel < '6' ||
         atLed(t, allFourHonoursSeenBeatable())) &&
        t.tricks <= 9 && opponentsWouldSetWith(1, true) && !g.playRuleFlagF) {
        g.curSuit = t.led;
        const bool keepTop = trumpContract() && !isTrumpSuitLed(t) && memo.suit == g.trumpSuit &&
                             memo.seat == t.partner && !memo.flag && !t.accounted &&
                             ourSideHonoursAllWin() && partnerLength() > 0 &&
                             s(1) > p(partnerSuitCount(false));
        play(t, keepTop ? 2 : 1);
        return true;
    }
    g.curSuit = t.led;
    // Notrump, ace and ten over partner's play: finesse the ten (or the nine).
    if (!trumpContract() && !t.made0 && g.callLevel <= '5' && partnerSuitPlayMemoSet() &&
        s(1) == kAce && s(3) == kTen) {
        if (w() != kKing || partnerWins(t) || !acc(kQueen) ||
            (!acc(kJack) && partnerLength() <= 1 && findSuitWithMasterForPlay(t.led) != kNoSuit)) {
            play(t, s(4) == kNine ? 4 : 3);
            return true;
        }
    }
    g.curSuit = t.led;
    // Notrump, ace and honour over partner's play early on.
    if (!trumpContract() && partnerSuitPlayMemoSet() && s(1) == kAce &&
        !opponentWinsWithKingOrQueenUnderKing() && t.tricks <= 7 && s(2) >= kJack &&
        !atLed(t, planSuitVoidBothWouldSet())) {
        if (w() == kTen && partnerWins(t) && s(3) == kJack) {
            winOrLow(t);
        } else if (partnerWins(t) && (w() == s(2) + 1 || w() == s(2) - 1)) {
            winOrLow(t);
        } else {
            play(t, s(3) == kJack ? 3 : 2);
        }
        return true;
    }
    g.curSuit = t.led;
    return aceHonourThirdRules(t);
}

// With the ace and queen (or their equivalent) at third hand in a trump contract.
bool aceQueenHeld(const Terms& t) {
    return trumpContract() && pos() == 3 && w() != kKing && s(1) == kAce &&
           (s(2) == kQueen || (s(2) == kJack && p(1) == kQueen) ||
            (played(1) >= kQueen && played(1) == s(2) + 1)) &&
           (t.accounted || !opponentShowedOutOfCurrentSuit());
}

// The ace-queen rules (X holds).
void aceQueenRules(Terms& t) {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    // The contract is at risk and an opponent wins with an honour: cash the ace.
    if (opponentsWouldSetWith(1, false) && ws() != g.curSeat && !partnerWins(t) &&
        (t.trumpsSafe || holdsOnlyOneSuit()) && w() >= kJack) {
        g.curSuit = t.led;
        if ((ourSideHonoursAllWin() && holdsMasterCard()) || topTricksInSuit(false) ||
            (holdsMasterCard() && ourSideHoldsTopCards(false))) {
            play(t, 1);
            return;
        }
    }
    g.curSuit = t.led;
    // The contract is at risk and partner can ruff the suit later: the ace.
    if (opponentsWouldSetWith(1, false) && !atLed(t, partnerLastSideSuitIsCurrent()) &&
        s(1) == kAce && partnerLength() <= 1 && partnerLengthIn(trumps) >= 1 &&
        g.planTrickTarget > 8) {
        play(t, 1);
        return;
    }
    // Trumps drawn and the ten a master elsewhere: the ace.
    if (t.accounted && atLed(t, pickSuitTenAfterTopFour())) {
        play(t, 1);
        return;
    }
    // Partner void with trumps to ruff: the ace.
    if (partnerLength() == 0 && partnerLengthIn(trumps) >= 2) {
        play(t, 1);
        return;
    }
    // One side suit left to run: the queen.
    if (g.playRuleFlagF && g.playMemoSuitC <= 1 && atLed(t, onlyOneSideSuitLeft(false))) {
        play(t, 2);
        return;
    }
    // Cash the master, or finesse the nine or ten against a small card.
    const bool acted = cashMasterOrFollowLow(t.decided);
    g.curSuit = t.led;
    if (!acted && (s(3) == kNine || s(3) == kTen) && !partnerWins(t) && w() <= kEight &&
        !ourSideDealtTopHonours(t.led, false)) {
        play(t, 3);
        return;
    }
    g.curSuit = t.led;
    if (!partnerWins(t)) {
        // The ace beats the winner and the queen does not: take it.
        if (pos() >= 3 && (t.accounted || isTrumpSuitLed(t) || playedCount() < 8) && s(1) > w() &&
            s(2) < w()) {
            play(t, 1);
            return;
        }
        // A doubleton ace with partner's cards either side of the seat's second card.
        if (s(1) > w() && seatLength() == 2 && p(1) == s(2) + 1 && p(2) == s(2) - 1 &&
            nextCardIsSafe()) {
            play(t, 1);
            return;
        }
    }
    // Early trump finesse towards dummy when the side's long suit will make the contract.
    if (t.tricks < 5 && isTrumpSuitLed(t) && partnerLengthIn(trumps) > 0 &&
        t.partner == dummySeat() && playedCountOf(trumps) < 7 && !partnerWins(t) &&
        s(3) > w() && ourSideHonoursAllWin() && s(2) == s(3) + 2 && !acc(s(3) + 1) &&
        atLed(t, pickSuitPartnerIsVoidIn()) && g.chosenSuit != trumps &&
        atLed(t, findSuitWithMasterForPlay(trumps) != kNoSuit) &&
        atLed(t, handPlayEvaluation(true) == g.countedLongestSuit) &&
        inSuitRange(g.countedLongestSuit) &&
        made(g.dummyHeldCounts[g.countedLongestSuit] + trumpHeldCount())) {
        play(t, 3);
        return;
    }
    g.curSuit = t.led;
    // Partner will ruff another suit: cash the ace now.
    if (!isTrumpSuitLed(t) && partnerLength() <= 1 && atLed(t, pickSuitPartnerIsVoidIn()) &&
        g.chosenSuit != t.led && (t.accounted || !opponentShowedOutOf(g.chosenSuit)) &&
        holdsMasterInSuit(g.chosenSuit) && atLed(t, honoursAllWinChosen()) &&
        !atLed(t, partnerCanWinElsewhere(false))) {
        play(t, 1);
        return;
    }
    // Last: cash the master, the trump finesse over partner's long trumps, or the queen.
    const bool cashed = cashMasterOrFollowLow(t.decided);
    g.curSuit = t.led;
    if (!cashed && isTrumpSuitLed(t) && countHighTrumpsWithPartner() == 5 &&
        partnerLengthIn(trumps) > seatLengthIn(trumps) && s(3) >= kNine &&
        s(3) > partnerRankIn(trumps, partnerLengthIn(trumps))) {
        play(t, 3);
        return;
    }
    g.curSuit = t.led;
    if (cashMasterOrFollowLow(t.decided)) {
        updateTrickWinner();
        t.decided = 1;
        return;
    }
    play(t, 2);
}

// Notrump: the ace over a played honour. True when it decided.
bool aceOverPlayedHonour(Terms& t) {
    const AGlobal& g = sharedGlobal();
    if (made(1) || trumpContract() || wsu() != t.led || w() == kKing || s(1) != kAce ||
        !(s(2) == kQueen || (played(1) >= kQueen && played(1) == s(2) + 1)) ||
        s(2) == s(3) + 1 || g.playMemoSuitC < 1) {
        return false;
    }
    if (cashMasterOrFollowLow(t.decided)) {
        play(t, 1);
        return true;
    }
    play(t, s(2) <= w() ? 1 : 2);
    return true;
}

// The declaring side's notrump rules in the suit it means to run.
void notrumpLeadSuitRules(Terms& t) {
    AGlobal& g = sharedGlobal();
    const int aceKing = countAceKingInTopTwo();
    const Rank ledRank = g.currentTrick[1].rank;
    // Enough winners outside to make the contract: the top card.
    const int winners = countSeatSureSideWinners();
    g.curSuit = t.led;
    if ((t.tricks <= 6 && made(winners)) || (t.tricks >= 7 && made(winners + 1))) {
        play(t, 1);
        return;
    }
    // One card of the suit out: the top card.
    if (sideCount() == 12) {
        play(t, 1);
        return;
    }
    // King doubleton with the ace out: the king.
    if (s(1) == kKing && !acc(kAce) && !t.made0 && seatLength() <= 2) {
        play(t, 1);
        return;
    }
    // One top honour and the master with the ten behind, no other suit to cash: win and note
    // the suit.
    if (aceKing == 1 && pos() >= 3 && !partnerWins(t) && holdsMasterCard() &&
        (s(3) >= kTen || (s(2) >= kTen && (p(1) >= kTen || ledRank >= kTen))) &&
        !atLed(t, findSuitToCashOrEstablish(false)) &&
        atLed(t, findSuitWithMasterForPlay(t.led) == kNoSuit)) {
        play(t, 1);
        g.chosenSuitMemo = t.led;
        g.suitChoiceFlags[1] = 1;
        return;
    }
    // The king over a queen at trick two in the seat's long suit.
    if (aceKing == 1 && t.tricks == 1 && w() == kQueen && s(1) == kKing && !partnerWins(t) &&
        pos() >= 3 && g.countedLongestSuit == t.led && workHandLength(t.led) >= 6) {
        play(t, 1);
        return;
    }
    // The top card beats the winner with the queen, jack and ten all seen.
    if (aceKing == 1 && s(2) < w() && w() < s(1) && !partnerWins(t) && pos() >= 3 &&
        lengthWithDummy() >= 8 && acc(kQueen) && acc(kJack) && acc(kTen)) {
        play(t, 1);
        return;
    }
    // The top card over the opponents' winner with nothing under it: win cheaply or low,
    // unless the right-hand opponent's one-level overcall or the side's running honours say
    // otherwise.
    if (aceKing == 1 && s(2) < w() && !partnerWins(t) && pos() >= 3 && sideCount() != 13) {
        const bool overcallOnRight =
            lastOpponentBidByRho() && theirLastBid(kCallLevel) == '1' &&
            (partnershipHcp() > 25 || !isGameContract()) && ourSeatMark() != kUnset;
        g.curSuit = t.led;
        const bool honoursRun = sideCount() >= 11 && atLed(t, ourSideHonoursAllWin()) &&
                                !atLed(t, lhoSuitMark());
        if (!overcallOnRight && !honoursRun &&
            (p(1) < kJack || partnerLength() <= 2 || s(1) < kKing || g.playMemoSuitC != 0)) {
            winOrLow(t);
            return;
        }
    }
    g.curSuit = t.led;
    // A small slam holding A-J-x-x-x opposite 9-8-x with the five led.
    if (g.callLevel == '6' && aceKing == 1 && playedCount() < 3 && s(1) == kAce && s(2) == kJack &&
        s(5) != kNoCard && p(1) == kNine && p(2) == kEight && p(3) >= 5 && ledRank == 4 &&
        w() != kTen && wsu() == t.led &&
        (!lastOpponentBidByRho() || theirLastBidStrainIndex() != 0)) {
        play(t, 1);
        return;
    }
    // Nearly all cards accounted with the side's top cards: the top card.
    if (sideCount() >= 11 && s(1) >= kQueen && atLed(t, ourSideHoldsTopCards(false))) {
        play(t, 1);
        return;
    }
    // Otherwise the top card, or the second card to keep the top over partner's honours.
    if (aceKing != 1 || played(1) == kAce || s(1) == p(1) + 1 || s(1) == p(1) - 1 || t.made0 ||
        (s(1) == kAce && atLed(t, opponentWinsWithKingOrQueenUnderKing())) ||
        (s(1) == kKing && s(2) == kJack && s(4) != kNoCard && playedCount() < 3 && !acc(kAce))) {
        play(t, 1);
        return;
    }
    if (p(1) < kJack || partnerLength() <= 2 || s(1) < kKing || g.playMemoSuitC != 0) {
        play(t, 2);
        return;
    }
    play(t, 1);
}

// The declaring side's honours all win. True when it decided (or gave the card to the caller).
bool honoursAllWinRules(Terms& t) {
    AGlobal& g = sharedGlobal();
    if (!(ourSideHonoursAllWin() && !t.made0 && (partnerWins(t) || s(2) > w()))) return false;
    PlanMemo& memo = g.planMemoB;
    g.curSuit = t.led;
    // Partner wins in the suit planned for partner: follow cheaply and close the plan.
    if ((t.trumpsSafe || (playedCount() < 8 && !lhoMarkInWinnerSuit())) && partnerWins(t) &&
        memo.seat == t.partner && memo.suit == t.led && !memo.flag && w() >= kTen &&
        holdsMasterCard() &&
        (s(3) != kNoCard || atLed(t, findSuitWithMasterForPlay(t.led) != kNoSuit))) {
        playWinningOrLow(t.decided);
        memo = PlanMemo{};
        return true;
    }
    g.curSuit = t.led;
    // Partner is void: the top card.
    if (p(1) == kNoCard) {
        play(t, 1);
        return true;
    }
    // Touching top cards: the top.
    if (s(1) == s(2) + 1) {
        play(t, 1);
        return true;
    }
    // A doubleton under partner's honours with a gap: the top.
    if (p(1) == p(3) + 2 && s(2) != kNoCard && s(3) == kNoCard) {
        play(t, 1);
        return true;
    }
    // The king with the ace out in a long fit, the next card safe: the king.
    if (s(1) == kKing && !acc(kAce) && lengthWithDummy() >= 8 &&
        (nextCardIsSafe() || cardAfterCountIsLast())) {
        play(t, 1);
        return true;
    }
    // Unless an entry elsewhere depends on the top card: cash the master or play the second.
    const Suit entry = findSuitWithMasterForPlay(t.led);
    g.curSuit = t.led;
    if (entry == kNoSuit || partnerLengthIn(entry) > 0 ||
        atLed(t, findSuitWithMasterForPlay(entry) != kNoSuit)) {
        cashOrDuck(t, 2);
        return true;
    }
    play(t, 1);
    return true;
}

}  // namespace

void chooseCardInSuitLed(Flag& decided) {
    AGlobal& g = sharedGlobal();
    // Step 1: the terms of the trick.
    Terms t{decided};
    t.made0 = made(0);
    t.partner = partnerSeat();
    t.defender = isDefenderActing();
    t.led = g.currentTrick[1].rank != kNoCard ? g.currentTrick[1].suit : kNoSuit;
    g.curSuit = t.led;
    decided = 0;
    t.accounted = trumpsAccountedFor();
    t.trumpsSafe = !trumpContract() || t.accounted;
    t.tricks = completedTrickCount();
    if (!inSuitRange(t.led)) return;

    // Step 2: void, or a singleton.
    if (seatLength() == 0) return;
    if (seatLength() == 1) {
        play(t, 1);
        return;
    }
    // Steps 3 and 4: the declaring side in a suit marked without the ace in either hand.
    if (!t.defender && suitMarkedWithoutAce() == t.led) {
        markedSuitRules(t);
        return;
    }
    g.curSuit = t.led;
    // Step 5: third and fourth hand presets.
    if (presetRules(t)) return;
    g.curSuit = t.led;

    // Steps 6 to 9: the declaring side's own rules.
    if (!t.defender) {
        if (declaringSideRules(t)) return;
        g.curSuit = t.led;
        if (!t.made0) {
            if (aceQueenHeld(t)) {
                aceQueenRules(t);
                return;
            }
            if (aceOverPlayedHonour(t)) return;
        }
    }
    g.curSuit = t.led;

    // Step 10.1: third hand beats the winner when the left-hand opponent is marked in its suit.
    const bool thirdHand = g.currentTrick[2].rank != kNoCard && g.currentTrick[3].rank == kNoCard;
    if (thirdHand && lhoMarkInWinnerSuit() && pickLowestCardBeatingWinner() && t.trumpsSafe) {
        g.curSuit = t.led;
        g.curCardIndex = g.chosenCardIndex;
        updateTrickWinner();
        decided = 1;
        return;
    }
    g.curSuit = t.led;
    if (!t.defender) {
        // Step 10.2: notrump, in the suit the declaring side means to run.
        if (g.levelAdvanced && !trumpContract() && !queenJackInLeadSuit() &&
            t.led == g.notrumpLeadSuit) {
            g.curSuit = t.led;
            notrumpLeadSuitRules(t);
            return;
        }
        g.curSuit = t.led;
        // Step 10.3: the side's honours all win.
        if (honoursAllWinRules(t)) return;
    }
    g.curSuit = t.led;
    // Steps 11 and 12.
    bothSidesRules(t);
    if (decided) return;
    g.curSuit = t.led;
    closingRules(t);
}

Rank playedTopAboveWinner() {
    AGlobal& g = sharedGlobal();
    const Rank top = playedRank(g.curSuit, 1);
    if (top != kNoCard && top == g.trickWinningCard.rank + 1) {
        g.curCardIndex = 2;
        return top;
    }
    g.curCardIndex = 1;
    return kNoCard;
}

bool opponentWinsWithKingOrQueenUnderKing() {
    const AGlobal& g = sharedGlobal();
    const TheDeckRec& winner = g.trickWinningCard;
    if (winner.seat == partnerSeat()) return false;
    if (winner.rank == kKing) return true;
    return playedTopAboveWinner() == winner.rank + 1 && playedRank(g.curSuit, 1) == kKing;
}

std::int32_t countAceKingInTopTwo() {
    std::int32_t count = 0;
    for (int slot = 1; slot <= 2; ++slot) {
        if (seatRank(slot) > kQueen) ++count;
        if (partnerRank(slot) > kQueen) ++count;
    }
    return count;
}

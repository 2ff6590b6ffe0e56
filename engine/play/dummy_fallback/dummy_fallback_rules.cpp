#include "engine/play/dummy_fallback/dummy_fallback_rules.h"

#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/honours.h"
#include "engine/play/dummy_fallback/fallback_terms.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_winner_count.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/card_in_suit/card_in_suit_led.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/lead_suit_pickers.h"
#include "engine/play/east_west/third_hand_terms.h"
#include "engine/play/east_west/trick_end_predicates.h"
#include "engine/play/east_west/trick_progress_tests.h"
#include "engine/play/east_west/trump_and_auction_tests.h"
#include "engine/play/north_defence/shared_play_tests.h"
#include "engine/play/notrump/suit_pair_choices.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/following.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_holding_tests.h"

using namespace dummy_fallback;

namespace {

// Rules 1 to 9: the master with one card out, top honours over declarer's, and trump tenaces.
bool masterAndHonourRules(Fallback& f) {
    AGlobal& g = sharedGlobal();
    // 1. One card out and dummy's master in the suit noted for dummy: win cheaply or low.
    if (!g.levelBasic && f.canBeat() && f.trumpsSafe && (atLed(f), oneCardOutstanding()) &&
        master(f) && f.played(8) != kNoCard && f.declarerWinning() &&
        (memoNamesDummy(g.planMemoB, f) || memoNamesDummy(g.planMemoA, f))) {
        winningOrLow(f);
        return true;
    }
    // 2. A slam at risk: the second card of dummy's tenace over the half-played gap.
    if (g.callLevel == '6' && f.canBeat() && f.trumpsSafe && (atLed(f), oneCardOutstanding()) &&
        f.d(2) != kNoCard && f.p(1) != kNoCard && master(f) && !lhoMarkInWinnerSuit() &&
        !(atLed(f), ourSideHonoursAllWin()) && !(atLed(f), ourSideHoldsTopCards(false)) &&
        opponentsWouldSetWith(1, false) && masterTenaceWithGapPlayed()) {
        play(f, 2);
        return true;
    }
    // 3. One card out with dummy's master, no plan in the suit: the card in the suit led.
    if (!g.levelBasic && f.canBeat() && f.trumpsSafe && (atLed(f), oneCardOutstanding()) &&
        master(f) && !followSuitPlan()) {
        cardInSuitLed(f);
        return true;
    }
    atLed(f);
    // 4. Dummy's K-J under declarer's winning queen: follow the plan cheaply.
    if (f.d(2) == kKing && f.d(3) == kJack && f.p(1) == kQueen && f.declarerWinning() &&
        followSuitPlan()) {
        winningOrLow(f);
        return true;
    }
    atLed(f);
    // 5. Declarer's trump tenace over dummy's top trump with the right-hand opponent out.
    if (g.levelAdvanced && f.trumpContract && !f.accounted && !lhoMarkInWinnerSuit()) {
        const Rank t = heldRank(f.dummy, f.trumps, 1);
        const Rank u = heldRank(f.declarer, f.trumps, 1);
        if (t != kNoCard && u > t && u != t + 1 && u == heldRank(f.declarer, f.trumps, 2) + 2 &&
            !trumpControlTest() && rhoVoidInTrumps()) {
            atLed(f);
            cardInSuitLed(f);
            return true;
        }
    }
    atLed(f);
    // 6. Late, declarer winning in the noted suit: dummy's lowest card under the winner.
    if (f.tricks >= 9 && g.callLevel <= '5' && (!f.trumpContract || (f.accounted && !f.ledIsTrumps())) &&
        !lhoMarkInWinnerSuit() && master(f) && ourSideHonoursAllWin() && g.playMemoI == f.led &&
        f.declarerWinning() && f.dLowest() < f.w()) {
        playLowest(f);
        return true;
    }
    // 7. The side's honours all win with at most two cards out: the card in the suit led.
    if (f.trumpsSafe && master(f) && (atLed(f), ourSideHonoursAllWin()) && sideCount(f) >= 11) {
        atLed(f);
        cardInSuitLed(f);
        return true;
    }
    atLed(f);
    // 8. Dummy's K-J after the ace has gone, declarer winning with the nine.
    if (g.levelAdvanced && (!f.trumpContract || !lhoMarkInWinnerSuit() || f.accounted) &&
        f.d(1) == kKing && f.d(2) >= kJack && f.w() == kNine && f.declarerWinning() &&
        f.played(1) == kAce && f.played(2) != kQueen && (atLed(f), dummyHonoursWinAfterPartner()) &&
        (!(atLed(f), oneCardOutstanding()) || !master(f))) {
        winningOrLow(f);
        return true;
    }
    atLed(f);
    // 9. King-jack with declarer void and a low card winning: finesse the jack.
    if (g.levelAdvanced && !opponentsWouldSetWith(1, false) && f.w() <= kTen &&
        f.declarerWinning() && f.canBeat() && kingJackWithPartnerVoid() &&
        (!f.trumpContract ||
         holdingLength(f.dummy, f.trumps) < holdingLength(f.declarer, f.trumps))) {
        play(f, 3);
        return true;
    }
    return false;
}

// Rules 10 to 18: following the side's plans.
bool planRules(Fallback& f) {
    AGlobal& g = sharedGlobal();
    atLed(f);
    // 10. Declarer void, dummy's master with nothing to cash elsewhere: the card in the suit led.
    if (followSuitPlan() && f.d(1) != kNoCard && (atLed(f), partnerLacksCardAtCount()) &&
        f.trumpsSafe && f.p(1) == kNoCard && master(f) &&
        findSuitWithMasterForPlay(f.led) == kNoSuit && (atLed(f), ourSideHonoursAllWin())) {
        atLed(f);
        cardInSuitLed(f);
        return true;
    }
    atLed(f);
    // 11. The chosen suit, declarer short: win cheaply or low.
    if (followSuitPlan() && f.led == g.chosenSuitMemo && f.d(1) != kNoCard &&
        (atLed(f), partnerLacksCardAtCount())) {
        winningOrLow(f);
        return true;
    }
    atLed(f);
    // 12. Declarer's ace over dummy's jack or queen with the king out: overtake to unblock.
    if (suitLedSafeFromRuff() && f.w() <= kTen && f.d(1) != kNoCard && f.declarerWinning() &&
        f.canBeat() && f.p(1) == kAce && !(atLed(f), isRankAccountedFor(kKing)) &&
        (f.p(2) == kJack || f.p(2) == kQueen) && (f.d(1) == kJack || f.d(1) == kQueen)) {
        play(f, 1);
        return true;
    }
    atLed(f);
    // 13. A ruffing plan with dummy's trumps: the card in the suit led, and the plan noted.
    const TheDeckRec& second = g.currentTrick[2];
    if (f.trumpContract && playedCountOf(f.trumps) < 4 && second.suit != f.led &&
        second.suit != f.trumps && sidePlannedTrumpSuit() && f.canBeat() && master(f) &&
        holdingLength(f.dummy, f.trumps) >= 3 && heldRank(f.dummy, f.trumps, 2) >= kNine &&
        g.planTrickTarget > 8 && (atLed(f), ourSideHoldsTopCards(false))) {
        atLed(f);
        cardInSuitLed(f);
        planNote(f.led, f.dummy, 0);
        g.chosenSuitMemo = f.led;
        return true;
    }
    atLed(f);
    // 14. An opponent out of the suit with dummy's tenace: the third card.
    if (f.declarerWinning() && opponentShowedOutOfCurrentSuit() && !lhoMarkInWinnerSuit() &&
        !followSuitPlan() && f.d(1) != kNoCard && f.canBeat() &&
        !(f.trumpContract && !f.accounted)) {
        const bool tenace = tenaceOverTrickWinner() || holdsKingJackBelowTop();
        atLed(f);
        const int declarerTrumps = holdingLength(f.declarer, f.trumps);
        if (tenace && f.d(3) != kNoCard &&
            (!f.trumpContract || !master(f) ||
             (12 - f.tricks != declarerTrumps && (!tenaceOverTrickWinner() || !rhoSuitMark())))) {
            play(f, 3);
            return true;
        }
    }
    atLed(f);
    // 15. Early in a suit contract after the opponents' high bid, declarer void: dummy's A-Q
    // finesses the queen in the noted suit, and the note is closed.
    if (f.trumpContract && playedCountOf(f.trumps) < 4 && f.playedCount() < 3 &&
        g.planTrickTarget > 8 && theirHighBidUnmarked() && ourSeatMark() != kUnset &&
        f.tricks <= 4 && f.p(1) == kNoCard && f.d(1) == kAce && f.d(2) == kQueen && f.canBeat() &&
        g.playMemoI == f.led) {
        play(f, 2);
        g.playMemoI = 0;
        return true;
    }
    atLed(f);
    // 16. Declarer winning with the ten or jack on a run: dummy's ace-high cheaply.
    if ((f.w() == kTen || f.w() == kJack) && g.playRuleFlagF && f.d(1) == kAce &&
        f.d(2) != kNoCard && f.declarerWinning() && f.canBeat() && f.d(3) != kQueen) {
        winningOrLow(f);
        return true;
    }
    atLed(f);
    // 17. Dummy's A-Q of trumps with the king out: finesse the queen (or the ten early).
    if (f.trumpContract && g.playMemoSuitC > 0 && !opponentsWouldSetWith(1, false) &&
        f.d(1) == kAce && f.d(2) == kQueen && f.ledIsTrumps() && !(atLed(f), isRankAccountedFor(kKing)) &&
        g.planTrickTarget <= 8) {
        atLed(f);
        const bool tenFinesse = f.tricks <= 3 && f.d(3) == kTen && !isRankAccountedFor(kJack);
        play(f, tenFinesse ? 3 : 2);
        return true;
    }
    atLed(f);
    // 18. Dummy led a ten last trick and declarer wins now: keep dummy's tenace.
    const TheDeckRec& lastLead = g.lastTrick[1];
    if (f.declarerWinning() && f.trumpsSafe && sidePlannedCurrentSuit() && f.playedCount() < 8 &&
        f.w() >= kSeven && master(f) && lastLead.seat == f.dummy && g.lastTrick[2].rank == kTen &&
        f.d(1) == f.d(2) + 2 && !isRankAccountedFor(f.d(1) - 1) && !isRankAccountedFor(kQueen) &&
        (atLed(f), partnerLacksCardAtCount())) {
        winningOrLow(f);
        return true;
    }
    return false;
}

// Declarer holds the master of a long suit with its top cards equivalent down to the fifth: an
// entry to keep dummy's tenace for.
bool declarerRunsLongSuit(Suit suit, const Fallback& f) {
    return inSuitRange(suit) && partnerHoldsMasterIn(suit) &&
           isEquivalentDown(heldRank(f.declarer, suit, 1), heldRank(f.declarer, suit, 5), suit);
}

// Rules 19 and 20: dummy's master over a one-card gap, and the king-queen combinations.
bool masterOverGapRules(Fallback& f) {
    AGlobal& g = sharedGlobal();
    atLed(f);
    // 19. Dummy's master one card above a gap: the top card, win or low, or the second card.
    // Dummy must hold a second card: a bare master two above an empty slot is no gap, and
    // the second card the rule may answer would not be there.
    const bool notrump = !f.trumpContract;
    const bool dummyTrumpless =
        f.accounted && holdingLength(f.dummy, f.trumps) == 0 && f.p(2) != kNoCard;
    if ((notrump || dummyTrumpless) && master(f) && f.d(2) != kNoCard && f.d(1) == f.d(2) + 2 &&
        !(atLed(f), isRankAccountedFor(f.d(1) - 1)) && sideCount(f) <= 11) {
        atLed(f);
        int index = 2;
        bool winOrLow = false;
        if (kingQueenCombination() ||
            (notrump && ourSeatMark() != kUnset && lastOpponentBidByLho())) {
            index = 1;
        } else if (f.declarerWinning() && f.w() + 1 == f.d(2)) {
            winOrLow = true;
        } else if (opponentsWouldSetWith(1, false)) {
            std::int32_t a = kNoSuit;
            std::int32_t b = kNoSuit;
            if (longSuitsPattern(a, b) &&
                (declarerRunsLongSuit(a, f) || declarerRunsLongSuit(b, f))) {
                index = 1;
            }
        }
        atLed(f);
        if (winOrLow) {
            playWinningOrLow(f.decided);
        } else {
            g.curCardIndex = index;
        }
        f.decided = 1;
        updateTrickWinner();
        return true;
    }
    atLed(f);
    // 20. A king-queen combination with dummy's king second and the queen out: the card in the
    // suit led, noting the suit for dummy. In a trump contract only once the trumps are drawn,
    // with dummy void in them and declarer holding two cards of the suit.
    if ((notrump || dummyTrumpless) && kingQueenCombination() && f.d(2) == kKing &&
        !(atLed(f), isRankAccountedFor(kQueen)) && sideCount(f) < 12) {
        atLed(f);
        cardInSuitLed(f);
        planNote(f.led, f.dummy, 0);
        return true;
    }
    atLed(f);
    return false;
}

// Rules 21 to 28: finesses from dummy and the side's plan notes.
bool finesseRules(Fallback& f) {
    AGlobal& g = sharedGlobal();
    atLed(f);
    // 21. Dummy's long Q-10 with the ace and jack out: finesse the ten and plan the suit.
    const bool rule21Open = !(f.trumpContract && !f.accounted) || !lhoMarkInWinnerSuit();
    if (rule21Open && lengthWithDummy() <= 8 && f.d(2) == kQueen && f.canBeat() &&
        f.d(3) == kTen && holdingLength(f.dummy, f.led) >= 6 && !opponentsWouldSetWith(1, false) &&
        !(atLed(f), isRankAccountedFor(kJack)) && !isRankAccountedFor(kAce)) {
        play(f, 3);
        g.planSuit = f.led;
        g.planSeat = f.dummy;
        g.chosenSuitMemo = f.led;
        return true;
    }
    atLed(f);
    // 22. Trumps drawn, a trump led in the noted plan: dummy's second trump.
    if (g.suitChoiceFlags[1] && g.chosenSuitMemo != f.trumps && f.ledIsTrumps() &&
        holdingLength(f.dummy, f.trumps) > 0 && f.canBeat() && f.accounted &&
        heldRank(f.dummy, f.trumps, 2) > f.w() &&
        heldRank(f.dummy, f.trumps, 1) > heldRank(f.declarer, f.trumps, trumpHeldCount()) &&
        trumpHeldCount() > dummyTrumpCount() && g.planTrickTarget >= 9) {
        play(f, 2);
        return true;
    }
    atLed(f);
    const PlanMemo& memo = g.planMemoB;
    // 23. The suit planned for dummy with the king and the ten or jack: finesse.
    if (memo.seat == f.dummy && memo.suit == f.led && !isRankAccountedFor(kAce) &&
        !isRankAccountedFor(kQueen) && f.d(1) == kKing &&
        (f.d(3) == kTen || heldRank(f.dummy, g.trickWinningCard.suit, 2) == kJack)) {
        play(f, f.d(3) == kTen ? 3 : 2);
        return true;
    }
    atLed(f);
    // 24, 25. The suit planned for declarer, declarer winning: follow cheaply or low.
    const bool plannedForDeclarer = (f.trumpsSafe || memo.suit == f.trumps) &&
                                    memo.seat == f.declarer && memo.suit == f.led &&
                                    f.declarerWinning() && f.d(2) != kNoCard;
    if (plannedForDeclarer && sidePlannedCurrentSuit() && master(f) && f.p(1) != kNoCard &&
        (atLed(f), partnerLacksCardAtCount()) && f.w() >= kTen) {
        winningOrLow(f);
        return true;
    }
    atLed(f);
    if (plannedForDeclarer && !isRankAccountedFor(kQueen) && f.d(1) >= kKing && f.p(1) >= kKing &&
        f.w() >= kTen) {
        winningOrLow(f);
        return true;
    }
    atLed(f);
    // 26. Dummy's king second with the queen out, declarer short behind: the third card.
    if (f.d(2) == kKing && f.d(3) != kNoCard && g.trickWinningCard.suit == f.led &&
        lengthWithDummy() <= 8 && f.canBeat() && !isRankAccountedFor(kQueen) &&
        !countWinnersWithPartner(1) && (atLed(f), partnerShortBehindDummy())) {
        play(f, 3);
        return true;
    }
    atLed(f);
    // 27. The rule flag asks dummy to follow cheaply unless everything already stands.
    if (g.playRuleFlagA && f.d(1) != kNoCard && f.declarerWinning() && f.canBeat()) {
        const bool allStands = f.trumpsSafe && !followSuitPlan() && master(f) &&
                               (atLed(f), ourSideHonoursAllWin()) && f.p(2) == kNoCard;
        if (!allStands) {
            g.playRuleFlagA = 0;
            winningOrLow(f);
            return true;
        }
    }
    atLed(f);
    // 28. King-jack with the ace and queen out under a low winner.
    if (f.w() <= kTen && playKingJackHolding()) {
        g.curSuit = f.led;
        updateTrickWinner();
        f.decided = 1;
        return true;
    }
    return false;
}

// Rules 29 to 38: dealt holdings, notrump plans and trump equivalents.
bool holdingRules(Fallback& f) {
    AGlobal& g = sharedGlobal();
    atLed(f);
    // 29. Dummy dealt A-J-9 after the ace and an opponent's queen: the jack.
    const TheDeckRec& secondPlayed = g.suitCardsOut[f.led][2];
    if (g.levelAdvanced && workHandRank(f.led, 1) == kAce && workHandRank(f.led, 2) == kJack &&
        workHandRank(f.led, 3) == kNine && f.w() < f.d(2) && f.played(1) == kAce &&
        f.played(2) == kQueen && secondPlayed.seat != f.dummy && secondPlayed.seat != f.declarer &&
        !isRankAccountedFor(kKing) && !isRankAccountedFor(kTen)) {
        play(f, 2);
        return true;
    }
    // 30. Dummy dealt Q-10-x over declarer's small cards: the second card.
    if (f.w() <= kTen && f.d(1) != kNoCard && f.canBeat() && workHandRank(f.led, 1) == kQueen &&
        workHandRank(f.led, 2) >= kTen && workHandRank(f.led, 3) != kNoCard &&
        f.p(2) != kNoCard && f.p(1) <= kNine && f.playedCount() < 3) {
        play(f, 2);
        return true;
    }
    // 31. The second card covers the honours still out.
    if (f.trumpsSafe && g.playMemoSuitC > 0 && f.playedCount() < 4 && master(f) &&
        !followSuitPlan() && (atLed(f), secondCardCoversHonours())) {
        play(f, 2);
        return true;
    }
    atLed(f);
    // 32. Dummy's ace over the noted suit, the queen equivalent to the winner: follow cheaply.
    if (f.w() >= kTen && f.d(1) == kAce && f.declarerWinning() && f.canBeat() &&
        !followSuitPlan() && g.playMemoI == f.led && !(atLed(f), isRankAccountedFor(kKing)) &&
        isEquivalentUp(kQueen, f.w())) {
        winningOrLow(f);
        return true;
    }
    atLed(f);
    // 33. Notrump, dummy's long suit headed by the jack and eight with enough top tricks for
    // the contract: finesse dummy's eight.
    if (!f.trumpContract && g.playMemoSuitC == 0 && f.w() <= kTen && f.playedCount() < 3 &&
        holdingLength(f.dummy, f.led) >= 5 && f.d(3) == kJack && f.d(4) == kEight &&
        f.declarerWinning() && f.canBeat() && !followSuitPlan() &&
        !(atLed(f), isRankAccountedFor(kAce)) && anySuitWithMaster(false) &&
        f.tricks - g.nsTricksWon + countTopHonourTricks() > 5) {
        play(f, 4);
        return true;
    }
    atLed(f);
    const NorthPlanRecord& record = g.northPlanRecord;
    const bool lowLeadPlan = !f.trumpContract && record.suit == f.led &&
                             record.seat == f.declarer && record.firstMark == 'L';
    const Suit lastSuit = g.lastTrickWinner.suit;
    // 34. Notrump, the low-lead plan early: dummy's nine, and the suit planned for dummy.
    if (lowLeadPlan && f.tricks >= 1 && f.tricks <= 3 && f.w() <= kEight && f.d(1) != kNoCard &&
        f.playedCount() < 3 && f.canBeat() && !followSuitPlan() &&
        ourSideDealtTopHonours(f.led, false) && (atLed(f), isRankAccountedFor(kJack)) &&
        isRankAccountedFor(kTen) && workHandRank(f.led, 3) == kNine &&
        findSuitWithMasterForPlay(f.led) == kNoSuit && inSuitRange(lastSuit) &&
        workHandLength(lastSuit) <= 2 && holdingLength(f.declarer, lastSuit) <= 1 &&
        lastSuit != f.led && planSuitFromFlags(0)) {
        planNote(f.led, f.dummy, 1);
        f.decided = 1;
        g.curSuit = f.led;
        g.curCardIndex = 3;
        recordCardToPlay();
        return true;
    }
    atLed(f);
    // 35. 3NT, the low-lead plan with declarer's plan elsewhere: the second card.
    if (lowLeadPlan && g.callLevel == '3' && f.tricks >= 1 && f.tricks <= 4 && f.w() <= kTen &&
        f.d(1) != kNoCard && f.playedCount() < 7 && f.canBeat() && !followSuitPlan() &&
        ourSideDealtTopHonours(f.led, false) && (atLed(f), isRankAccountedFor(kJack)) &&
        isRankAccountedFor(kTen) && workHandRank(f.led, 3) == kNine &&
        findSuitWithMasterForPlay(f.led) == kNoSuit && f.led != lastSuit &&
        g.planMemoB.seat == f.declarer && g.planMemoB.suit != f.led && !g.planMemoB.flag &&
        (atLed(f), ourSideHonoursAllWin())) {
        play(f, 2);
        return true;
    }
    atLed(f);
    // 36. Dummy dealt A-J-10 of trumps over declarer's small ones: finesse the ten. Only
    // while dummy still holds all three: once it has ruffed or cashed one, its third card is
    // gone and the finesse is no longer this holding's.
    const int trumpsPlayed = playedCountOf(f.trumps);
    if (f.trumpContract &&
        (trumpsPlayed < 4 || (trumpsPlayed < 5 && highestPlayed(f.trumps) <= kNine)) &&
        f.ledIsTrumps() && workHandLength(f.trumps) == 3 && workHandRank(f.trumps, 1) == kAce &&
        workHandRank(f.trumps, 2) == kJack && workHandRank(f.trumps, 3) == kTen &&
        heldRank(f.dummy, f.trumps, 3) != kNoCard &&
        heldRank(f.declarer, f.trumps, 1) <= kNine && f.w() <= kTen && !sidePlannedTrumpSuit()) {
        f.decided = 1;
        g.curSuit = f.led;
        g.curCardIndex = 3;
        recordCardToPlay();
        return true;
    }
    atLed(f);
    // 37. Notrump: dummy dealt K-9 with declarer void and the nine played third.
    if (!f.trumpContract) {
        if (g.playMemoSuitC > 0 && g.callLevel <= '5' && f.w() >= kNine && f.d(3) != kNoCard &&
            f.declarerWinning() && f.canBeat() && !followSuitPlan() && f.playedCount() < 7 &&
            f.played(3) == kNine && f.played(1) <= kKing && workHandRank(f.led, 1) == kKing &&
            workHandRank(f.led, 2) >= kNine && f.p(1) == kNoCard &&
            !opponentsWouldSetWith(1, false)) {
            winningOrLow(f);
            g.chosenSuitMemo = f.led;
            return true;
        }
        return false;
    }
    atLed(f);
    // 38. The opponents ruff a suit whose cards are all equal in both hands and declarer holds
    // the master of no side suit: dummy's top card.
    const Rank ledRank = g.currentTrick[1].rank;
    if (f.d(2) != kNoCard && !holdsKingInPartnersLastSuit() &&
        isEquivalentUp(f.d(1), ledRank) && isEquivalentUp(f.p(1), f.d(1)) &&
        isEquivalentUp(f.d(1), f.d(2)) && g.trickWinningCard.suit == f.trumps && !f.ledIsTrumps() &&
        sideCount(f) >= 12 && f.dLowest() < f.p(3) && (atLed(f), nextCardIsSafe()) &&
        lacksMasterOutsideSuit(f.led, false)) {
        f.decided = 1;
        g.curSuit = f.led;
        g.curCardIndex = 1;
        return true;
    }
    return false;
}

}  // namespace

std::int32_t eastWestDummyFallbackRules(Flag& decided) {
    AGlobal& g = sharedGlobal();
    Fallback f{decided};
    f.dummy = g.curSeat;
    f.declarer = partnerSeat();
    f.trumps = g.trumpSuit;
    f.trumpContract = g.trumpContract != 0;
    f.led = g.currentTrick[1].rank != kNoCard ? g.currentTrick[1].suit : kNoSuit;
    f.accounted = f.trumpContract && trumpsAccountedFor();
    f.trumpsSafe = !f.trumpContract || f.accounted;
    f.tricks = completedTrickCount();
    g.curSuit = f.led;
    if (!inSuitRange(f.led) || !inSeatRange(f.dummy)) return decided;

    if (masterAndHonourRules(f) || planRules(f) || masterOverGapRules(f) || finesseRules(f) ||
        holdingRules(f) || slamAndEquivalenceRules(f) || discardAndRuffRules(f)) {
        return decided;
    }
    g.curSuit = f.led;
    return decided;
}

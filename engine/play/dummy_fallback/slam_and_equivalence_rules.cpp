// Dummy's fallback rules in slams, with cards equivalent to the card led, and by the notes of
// earlier decisions.
#include "engine/core/auction_records.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/dummy_fallback/fallback_terms.h"
#include "engine/play/east_west/play_predicates.h"
#include "engine/play/east_west/trick_end_predicates.h"
#include "engine/play/planned_suit/planned_suit_predicates.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/following.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace dummy_fallback {

namespace {

Rank ledRank() {
    return sharedGlobal().currentTrick[1].rank;
}

bool kingInPartnersLastSuit(const Fallback& f) {
    atLed(f);
    const bool answer = holdsKingInPartnersLastSuit();
    atLed(f);
    return answer;
}

// Dummy's top card is equivalent to the card led, or declarer wins and the card led is
// equivalent to dummy's top card with the plan to follow.
bool equivalentToLead(const Fallback& f) {
    atLed(f);
    return isEquivalentUp(f.d(1), ledRank()) ||
           (f.declarerWinning() && isEquivalentUp(ledRank(), f.d(1)) && followSuitPlan());
}

// Declarer holds the master of a suit.
bool declarerHoldsMasterOf(Suit suit) {
    return partnerHoldsMasterIn(suit);
}

// Rules 39 to 44.
bool slamAndTopRules(Fallback& f) {
    AGlobal& g = sharedGlobal();
    atLed(f);
    // 39. A slam: draw trumps when dummy's long suit is set up for declarer's ruffs.
    const Suit longest = g.countedLongestSuit;
    if ((g.callLevel == '6' || g.callLevel == '7') && f.ledIsTrumps() && g.planTrickTarget > 9 &&
        f.accounted && holdingLength(f.dummy, f.trumps) >= 2 && !kingInPartnersLastSuit(f) &&
        topTrumpBeatsOpponents(false) && inSuitRange(longest) && longest != f.trumps &&
        dummyOriginalLengthOf(longest) > 4 && holdingLength(f.declarer, longest) == 0 &&
        holdingLength(f.declarer, f.trumps) >= holdingLength(f.dummy, longest)) {
        const bool voidSuit = pickSideSuitSeatIsVoidIn();
        const Suit c = g.chosenSuit;
        atLed(f);
        if (voidSuit && holdingLength(f.declarer, c) > 0 && !ourSideHoldsTopCards(true) &&
            holdingLength(f.dummy, c) < trumpHeldCount()) {
            atLed(f);
            cardInSuitLed(f);
            g.chosenSuitMemo = longest;
            g.suitChoiceFlags[1] = 1;
            return true;
        }
    }
    atLed(f);
    // 40. Trumps drawn, declarer's master elsewhere and the suit planned for dummy nearly run,
    // dummy's honour doubleton not the master: the card in the suit led.
    if (f.trumpContract && f.d(2) != kNoCard && !kingInPartnersLastSuit(f) &&
        topTrumpBeatsOpponents(false) && findSuitWithMasterForPlay(f.led) != 0 &&
        g.trickWinningCard.suit == f.led && (atLed(f), !lhoSuitMark()) && f.accounted &&
        pickSuitPartnerIsVoidIn()) {
        const Suit c = g.chosenSuit;
        const bool planned = g.chosenSuitMemo == c && c == g.planSuit && g.suitChoiceFlags[1] &&
                             g.planSeat == f.dummy && g.planFlag;
        if (planned && heldRank(f.dummy, c, 1) >= kJack && !holdsMasterInSuit(c) &&
            heldCountOfChosenSuit() == 2 && playedCountInChosenSuit() == 10 &&
            oneOpponentHonourPlayedInChosen()) {
            atLed(f);
            cardInSuitLed(f);
            return true;
        }
    }
    atLed(f);
    // 41. Dummy's master doubleton under declarer's run: the card in the suit led.
    if (f.trumpsSafe && f.d(2) != kNoCard && !kingInPartnersLastSuit(f) && f.declarerWinning() &&
        isEquivalentUp(f.d(1), ledRank()) && followSuitPlan() && master(f) &&
        holdingLength(f.dummy, f.led) == 2 && f.d(2) < f.p(2)) {
        atLed(f);
        const bool partnerMaster = findSuitWithMaster(true, true);
        const Suit c = g.chosenSuit;
        atLed(f);
        if (partnerMaster && holdingLength(f.dummy, c) == 0) {
            cardInSuitLed(f);
            return true;
        }
    }
    atLed(f);
    // 42. Dummy's master doubleton equivalent to declarer's third card.
    if (f.trumpsSafe && master(f) && holdingLength(f.dummy, f.led) == 2 &&
        isEquivalentUp(f.d(1), f.p(3))) {
        atLed(f);
        cardInSuitLed(f);
        return true;
    }
    atLed(f);
    // 43. Trumps out, declarer's trumps on top with a master elsewhere and a ruff to come: the
    // card in the suit led.
    if (f.trumpContract && !f.accounted && f.d(2) != kNoCard && g.callLevel < '6' &&
        !f.ledIsTrumps() && ourSideHoldsTopCards(false) && topTrumpBeatsOpponents(true) &&
        !topTrumpBeatsOpponents(false) && (master(f) || isEquivalentUp(f.p(1), f.d(1))) &&
        g.planTrickTarget == 9) {
        const bool voidSuit = pickSideSuitSeatIsVoidIn();
        const Suit c = g.chosenSuit;
        atLed(f);
        const PlanMemo& memo = g.planMemoB;
        if (voidSuit && holdingLength(f.declarer, c) == 0 && memo.seat == f.declarer &&
            memo.suit == f.trumps && !memo.flag && findSuitWithMasterForPlay(f.led) == kNoSuit &&
            !(atLed(f), lacksMasterOutsideSuit(f.led, false)) && (atLed(f), opponentsHoldHighTrump())) {
            atLed(f);
            cardInSuitLed(f);
            return true;
        }
    }
    atLed(f);
    // 44. The chosen suit runs with dummy's master and the last card after the count: the top.
    const int nines = countPartnershipNinesOrBetter(f.led);
    atLed(f);
    if (g.chosenSuitMemo == f.led && (!f.trumpContract || (!f.ledIsTrumps() && f.accounted)) &&
        f.d(2) != kNoCard && !kingInPartnersLastSuit(f) && isEquivalentUp(f.d(1), ledRank()) &&
        f.canBeat() && master(f) && (nines == 5 || (nines == 4 && f.played(1) >= kTen)) &&
        f.w() < f.d(1) && (atLed(f), cardAfterCountIsLast())) {
        atLed(f);
        playTopCard(f.decided);
        return true;
    }
    return false;
}

// Rules 45 to 48.
bool planAndEquivalenceRules(Fallback& f) {
    AGlobal& g = sharedGlobal();
    atLed(f);
    // 45. The chosen long suit, trumps out but the opponents' high trumps gone: plan it.
    if (g.chosenSuitMemo == f.led && f.trumpContract && !f.accounted && g.suitChoiceFlags[1] &&
        !f.ledIsTrumps() && f.d(2) != kNoCard && !kingInPartnersLastSuit(f) && g.trumpSafetyFlag &&
        g.planTrickTarget <= 8 && g.callLevel <= '5' && master(f) &&
        (atLed(f), ourSideHonoursAllWin()) && findSuitWithMasterForPlay(f.led) == kNoSuit &&
        f.p(2) == kNoCard && g.trickWinningCard.suit == f.led && f.canBeat() &&
        f.led == g.countedLongestSuit && !opponentsHoldHighTrump() &&
        opponentShowedOutOf(f.trumps)) {
        atLed(f);
        cardInSuitLed(f);
        planNote(f.led, f.dummy, 0);
        return true;
    }
    atLed(f);
    // 46. Declarer's planned suit stands and the opponents' suit is led through: follow.
    const PlanMemo& memo = g.planMemoB;
    if (f.d(2) != kNoCard && memo.seat == f.declarer && inSuitRange(memo.suit) && !memo.flag &&
        !kingInPartnersLastSuit(f) && declarerHoldsMasterOf(memo.suit) &&
        lengthWithDummyOf(memo.suit) > 7 && equivalentToLead(f) &&
        declarerHoldsMasterOf(f.led) && isEquivalentUp(f.p(1), f.d(1)) && followSuitPlan()) {
        const bool voidSuit = pickSideSuitSeatIsVoidIn();
        const Suit c = g.chosenSuit;
        atLed(f);
        if (voidSuit && holdingLength(f.declarer, c) == 0 && lhoSuitMarkInChosen() &&
            g.ledCardSuit == c && g.leaderLetter == rhoSeatLetter() &&
            opponentsWouldSetWith(13 - playedCountOf(c), false)) {
            atLed(f);
            cardInSuitLed(f);
            return true;
        }
    }
    atLed(f);
    // 47. A trump slam with the chosen suit ruffed out: dummy's top trump.
    const Suit m = g.chosenSuitMemo;
    if (f.trumpContract && !f.accounted && g.playRuleFlagE && f.ledIsTrumps() && f.canBeat() &&
        trumpsAllOut(2) && f.tricks > 4 && heldRank(f.dummy, f.trumps, 1) >= kKing &&
        holdingLength(f.declarer, f.trumps) == 0 && g.callLevel == '6' &&
        g.planTrickTarget == 8 && inSuitRange(m) && m != f.led &&
        g.trickWinningCard.suit == f.trumps && holdingLength(f.declarer, m) == 0 &&
        sidePlannedTrumpSuit() && g.trumpSafetyFlag && playedCountOf(m) >= 12 &&
        m == g.planSuit && g.planSeat == f.dummy && playedCountOf(f.trumps) >= 8 &&
        g.planSuitCount != 0) {
        atLed(f);
        playTopCard(f.decided);
        return true;
    }
    atLed(f);
    // 48. Dummy's top card equivalent to the lead: win cheaply or low, unless the suit should
    // be cashed or declarer's entries kept.
    if (f.d(2) != kNoCard && !kingInPartnersLastSuit(f) && equivalentToLead(f)) {
        atLed(f);
        const bool declarerVoid = f.p(1) == kNoCard;
        const bool noOtherMaster = findSuitWithMasterForPlay(f.led) == kNoSuit;
        atLed(f);
        const bool cashAll = master(f) && declarerVoid && noOtherMaster &&
                             (atLed(f), allCardsOfSuitAccounted());
        atLed(f);
        const bool honoursRun = master(f) && (atLed(f), ourSideHonoursAllWin()) && declarerVoid &&
                                noOtherMaster && g.trickWinningCard.suit == f.led &&
                                !(atLed(f), lhoSuitMark());
        atLed(f);
        const bool lastOut = f.accounted && f.canBeat() && declarerVoid && followSuitPlan() &&
                             master(f) && sideCount(f) == 12;
        const Suit k = g.countedLongestSuit;
        atLed(f);
        bool longSuitEntry = false;
        if (inSuitRange(k) && k != f.led && isEquivalentUp(f.p(1), f.d(1)) &&
            declarerHoldsMasterOf(f.led) && holdingLength(f.declarer, k) >= 2) {
            longSuitEntry = findSuitWithMasterForPlay(k) == kNoSuit &&
                            findSuitWithMasterForPlay(kNoSuit) == k;
        }
        atLed(f);
        if (!cashAll && !honoursRun && !lastOut && !longSuitEntry) {
            winningOrLow(f);
            return true;
        }
    }
    return false;
}

// Rules 49 to 58.
bool notedSuitRules(Fallback& f) {
    AGlobal& g = sharedGlobal();
    atLed(f);
    const TheDeckRec& second = g.currentTrick[2];
    const Suit longest = g.countedLongestSuit;
    // 49. 3NT over the left-hand opponent's high bid: dummy's second card.
    const char theirLevel = theirLastBid(1);
    if (!f.trumpContract && g.callLevel == '3' && theirLevel > '2' && theirLevel <= '7' &&
        f.w() <= kTen && f.d(1) != kNoCard && f.declarerWinning() && f.canBeat() &&
        !followSuitPlan() && !kingInPartnersLastSuit(f) && inSuitRange(longest) &&
        findSuitWithMasterForPlay(f.led) == longest && holdingLength(f.declarer, longest) == 0 &&
        lastOpponentBidByLho() && strainIndex(theirLastBid(2)) == f.led && second.suit != f.led &&
        workHandRank(f.led, 1) == kKing && workHandRank(f.led, 2) == kEight &&
        workHandRank(f.led, 3) != kNoCard && holdingLength(f.declarer, f.led) == 2 &&
        f.p(1) == kQueen && f.p(2) >= kTen && (atLed(f), lengthWithDummy()) == 6 &&
        f.played(1) <= kSeven) {
        play(f, 2);
        return true;
    }
    atLed(f);
    // 50. The noted suit with a low card winning.
    if (g.playMemoSuitC > 0 && f.w() <= kTen) {
        if (!f.trumpContract) {
            if (f.playedCount() == 6 && f.played(1) >= kQueen && ourSideDealtTopHonours(f.led, false) &&
                f.declarerWinning() && f.canBeat() && (atLed(f), lengthWithDummy()) == 7 &&
                !isRankAccountedFor(kJack) && !isRankAccountedFor(kTen) && !followSuitPlan() &&
                f.p(1) == kNoCard && f.d(2) >= kQueen && f.d(4) == kEight && second.rank <= kNine) {
                winningOrLow(f);
                return true;
            }
        } else if (f.accounted) {
            atLed(f);
            if (f.playedCount() < 3 && f.declarerWinning() && f.canBeat() && lengthWithDummy() == 5 &&
                !isRankAccountedFor(kKing) && !isRankAccountedFor(kAce) && !followSuitPlan() &&
                f.p(1) != kNoCard && f.d(1) == kQueen && f.d(2) == kTen && f.d(3) != kNoCard &&
                second.rank <= kNine) {
                play(f, 2);
                g.planSuit = g.chosenSuit;
                g.planSeat = f.declarer;
                return true;
            }
        }
    }
    atLed(f);
    // 51. The trump plan after the queen fell, the right-hand opponent's alert noted.
    if (f.trumpContract && !f.accounted && !g.trumpSafetyFlag && g.planTrickTarget == 9 &&
        playedRank(f.trumps, 2) == kQueen && g.weakJumpOvercallLetter() == rhoSeatLetter() &&
        g.playMemoI == f.trumps && master(f) && f.w() <= kTen && f.ledIsTrumps() &&
        f.d(1) != kNoCard && f.declarerWinning() && f.canBeat() && !followSuitPlan() &&
        !kingInPartnersLastSuit(f)) {
        winningOrLow(f);
        return true;
    }
    atLed(f);
    // 52. The noted side suit with declarer's long suit to ruff in dummy: the second card.
    if (g.playMemoSuitC > 0 && f.trumpContract && !f.accounted && g.trumpSafetyFlag &&
        g.planTrickTarget <= 7 && g.playMemoI == f.led && !f.ledIsTrumps() && master(f) &&
        g.trickWinningCard.suit != f.trumps && f.canBeat() && !followSuitPlan() &&
        !kingInPartnersLastSuit(f)) {
        std::int32_t c = kNoSuit;
        const bool pattern = partnerLongSuitsPattern(c);
        atLed(f);
        if (pattern && inSuitRange(c) && holdingLength(f.dummy, c) == 0 &&
            holdingLength(f.declarer, c) >= 3 && ourSideHoldsTopCards(true) && rhoVoidInTrumps() &&
            !trumpControlTest()) {
            play(f, 2);
            return true;
        }
    }
    atLed(f);
    // 53. Notrump: dummy's long K-J suit over the left-hand opponent's bid: the jack.
    if (!f.trumpContract && g.playMemoI == f.led && f.led == longest && f.led == g.chosenSuitMemo &&
        workHandLength(f.led) >= 6 && !g.suitChoiceFlags[1] && f.d(2) == kKing &&
        f.d(3) == kJack && lastOpponentBidByLho() && !isRankAccountedFor(kQueen) &&
        findSuitWithMasterForPlay(f.led) == kNoSuit) {
        atLed(f);
        playTopCard(f.decided);
        g.curCardIndex = 3;
        g.playMemoI = 0;
        return true;
    }
    atLed(f);
    // 54. The contract at risk with declarer's bare top honour: the plan is consulted only.
    if (f.trumpContract && !f.accounted && f.canBeat() && f.playedCount() < 3 &&
        ourSideDealtTopHonours(f.led, false) && f.d(3) == kJack && f.p(1) >= kQueen &&
        f.p(2) == kNoCard && !followSuitPlan() && !kingInPartnersLastSuit(f) &&
        opponentsWouldSetWith(1, false)) {
        probeSuitPlan();
    }
    atLed(f);
    // 55. A trump slam early: finesse dummy's queen in the chosen suit.
    if (f.w() <= kTen && f.tricks < 3 && f.canBeat() && f.trumpContract && g.planTrickTarget > 9 &&
        g.callLevel == '6' && g.chosenSuitMemo == f.led && g.suitChoiceFlags[1] &&
        !g.playRuleFlagB && f.p(1) == kNoCard && !lastOpponentBidByLho() &&
        countHighTrumpsWithPartner() == 5 && f.d(1) != kNoCard && f.declarerWinning() &&
        (atLed(f), !followSuitPlan()) && !kingInPartnersLastSuit(f) && g.playMemoI == f.led &&
        master(f) && f.d(2) == kQueen && !isRankAccountedFor(kKing)) {
        play(f, 2);
        g.planSeat = f.dummy;
        g.planFlag = 0;
        return true;
    }
    atLed(f);
    // 56. A notrump slam with our long suit run, its master in dummy over declarer's high card,
    //     the slam one trick from going down and the side's sure winners enough for it: win
    //     cheaply or low.
    if (f.tricks > 5 && !f.trumpContract && longest == f.led && f.led == g.chosenSuitMemo &&
        g.suitChoiceFlags[1] && (g.callLevel == '6' || g.callLevel == '7') &&
        f.playedCount() >= 6 && f.w() >= kTen && f.d(1) != kNoCard && f.declarerWinning() &&
        f.canBeat() && f.p(1) != kNoCard && !followSuitPlan() &&
        (atLed(f), sidePlannedCurrentSuit()) && !kingInPartnersLastSuit(f) &&
        (atLed(f), opponentsWouldSetWith(1, false)) && countWinnersToCash() && master(f)) {
        winningOrLow(f);
        return true;
    }
    atLed(f);
    // 57. Trumps drawn, the left-hand opponent shown with the honours: win cheaply or low.
    if (g.levelAdvanced && f.trumpContract && f.accounted && f.w() <= kTen && master(f) &&
        f.declarerWinning() && f.canBeat() && !followSuitPlan() && !kingInPartnersLastSuit(f) &&
        !opponentsWouldSetWith(1, false)) {
        const char lho = lhoSeatLetter();
        const Suit planned = g.planSuitCount;
        const bool honoursShown =
            honourPointsPlayedBy(lho) > 10 ||
            (g.ledCardRank == kQueen && g.leaderLetter == rhoSeatLetter() &&
             !lastOpponentBidByLho() && planned == g.ledCardSuit && inSuitRange(planned) &&
             !isRankAccountedForIn(planned, kAce) && !isRankAccountedForIn(g.ledCardSuit, kKing) &&
             honourPointsPlayedBy(lho) > 3);
        atLed(f);
        if (honoursShown) {
            winningOrLow(f);
            return true;
        }
    }
    atLed(f);
    // 58. Declarer winning with a low card: the card in the suit led.
    if (f.w() <= kTen && f.d(1) != kNoCard && f.declarerWinning() && f.canBeat() &&
        !followSuitPlan() && !kingInPartnersLastSuit(f)) {
        atLed(f);
        cardInSuitLed(f);
        return true;
    }
    return false;
}

}  // namespace

bool slamAndEquivalenceRules(Fallback& f) {
    return slamAndTopRules(f) || planAndEquivalenceRules(f) || notedSuitRules(f);
}

}  // namespace dummy_fallback

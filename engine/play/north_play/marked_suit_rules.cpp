#include "engine/play/north_play/marked_suit_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/valuation.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/early_rule_finders.h"
#include "engine/play/north_play/early_rule_planners.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/play_summary.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

using declarer_card::lowestOfChosen;

Rank s(Suit suit, int slot) { return seatRankIn(suit, slot); }
Rank p(Suit suit, int slot) { return partnerRankIn(suit, slot); }
Rank out(Suit suit, int slot) { return playedRank(suit, slot); }
Rank eval(Suit suit, int slot) { return dealtRankIn(suit, slot); }

// Partner's top card counts as an honour to unblock only from a singleton or a touching
// doubleton.
bool partnerTopTouchesSeat(Suit c) {
    const Rank top = p(c, 1);
    const bool shortTop = p(c, 2) == kNoCard || (p(c, 2) + 1 == top && p(c, 3) == kNoCard);
    const Rank seatTop = s(c, 1);
    return shortTop && top != kNoCard && seatTop != kNoCard &&
           (seatTop == top + 1 || top == seatTop + 1);
}

// Part 1: the acting seat holds the marked suit. True when the rule set is to end.
bool seatsMarkedSuit(Flag& decided, Suit marked) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    // The current suit as each rule reads it when tested: the marked suit on entry, or the
    // suit a failed low lead left current.
    const auto c = [&g] { return g.curSuit; };
    const Suit l = g.lastTrickWinner.suit;
    const Seat partner = partnerOf(g.curSeat);
    const bool trumpsDrawn = trumpsAccountedFor();
    const char level = g.callLevel;
    // M1. Unblock against partner's short touching honour.
    if (partnerTopTouchesSeat(c()) && chooseSuitForSeat(true) != 0) {
        decided = 1;
        return true;
    }
    // M2. Low cards in both hands and no trumps in the seat's hand: nothing to do here.
    if (!g.levelBasic && s(c(), 2) != kNoCard && s(c(), 2) <= kNine && p(c(), 1) <= kNine &&
        s(t, 1) == kNoCard) {
        g.curSuit = l;
        return true;
    }
    // M3. Trumps drawn: a low lead in a short fit suit.
    if (trumpsDrawn && pickFitSuitForLowLead() && lowestOfChosen(decided)) return true;
    // M4. The ace of trumps over partner's queen (or the seat's): low in a suit to cash.
    if (c() == t && s(t, 1) == kAce && !isRankAccountedFor(kKing) &&
        (p(t, 1) == kQueen || s(t, 2) == kQueen) && p(t, 2) != kNoCard &&
        findSuitToCashOrEstablish(false) && lowestOfChosen(decided)) {
        return true;
    }
    if (!trumpsDrawn) {
        // M5. Trumps out: towards partner's ruff in a short side suit beside an A-K suit.
        if (c() == t && p(t, 1) != kNoCard && s(t, 1) != kNoCard && findAceKingSuitWithLength() &&
            pickSuitPartnerIsVoidIn() && lengthWithDummyOfChosen() <= 6 &&
            s(g.chosenSuit, 5) == kNoCard && !opponentShowedOutOf(g.chosenSuit) &&
            chooseLowestCardOfChosenSuit()) {
            if (findAceKingSuitWithLength()) {
                g.planMemoD[1] = g.chosenSuit;
                g.planMemoD[2] = partner;
            }
            if (pickSuitPartnerIsVoidIn()) decided = 1;
            return true;
        }
    } else {
        // M6. K-J doubleton with the ace and queen out: low in a suit to cash, plan the marked
        // suit for partner.
        if (c() != t && s(c(), 1) == kKing && s(c(), 2) == kJack && s(c(), 3) == kNoCard &&
            !isRankAccountedFor(kAce) && !isRankAccountedFor(kQueen) && p(t, 1) != kNoCard &&
            !rhoSuitMark() && findSuitToCashOrEstablish(false) && lowestOfChosen(decided)) {
            g.planSuit = marked;
            g.planSeat = partner;
            g.planFlag = 1;
            return true;
        }
        // M7. The last side suit, the ace with the king and queen out, six cards: low in it.
        std::int32_t pair = kNoSuit;
        if (c() != t && onlyOneSideSuitLeft(false)) {
            const Suit x = g.chosenSuit;
            if (partnerLongSuitsPattern(pair) && x == pair && s(x, 1) == kAce &&
                !isRankAccountedForInChosen(kKing) && !isRankAccountedForInChosen(kQueen) &&
                lengthWithDummyOfChosen() == 6 && out(x, 2) == kNoCard && !opponentShowedOutOf(x) &&
                !opponentsWouldSetWith(1, false) && lowestOfChosen(decided)) {
                return true;
            }
        }
    }
    // M8. A-x-nine opposite the nine or better, seven cards, the king and queen out.
    if (level <= '5' && out(c(), 1) == kNoCard && s(c(), 1) == kAce && s(c(), 3) >= kNine &&
        p(c(), 1) >= kNine && lengthWithDummy() >= 7 && !isRankAccountedFor(kKing) &&
        !isRankAccountedFor(kQueen) && !opponentsWouldSetWith(1, false) &&
        chooseLowestOrTopInSuit() != 0) {
        decided = 1;
        return true;
    }
    // M9. Below the slam level with nine trumps: cash the master of the only side suit left
    // beside the trumps, and plan it when the seat holds a third card and the suit runs.
    if (level <= '5' && g.planTrickTarget >= 9 && p(t, 1) != kNoCard && sidePlannedTrumpSuit() &&
        ourSideHasMasterSequence() && onlySideSuitWithTrumps()) {
        const Suit x = g.chosenSuit;
        if (p(x, 3) == kNoCard && out(x, 2) == kNoCard && holdsMasterInSuit(x) &&
            lacksMasterOutsideSuit(x, false) && !ourSideHoldsTopCards(true)) {
            g.chosenSuit = x;
            commitPlayDecision(decided);
            if (!honoursAllWinChosen() && s(x, 3) != kNoCard && !opponentsWouldSetWith(1, false)) {
                g.playRuleFlagB = 0;
                g.chosenSuitMemo = x;
                g.suitChoiceFlags[1] = 1;
                g.planSuit = x;
                g.planSeat = g.curSeat;
                g.planFlag = 1;
            }
            return true;
        }
    }
    // M10. Eight trumps with both top honours, partner's long suit headed by the queen:
    // low in the chosen suit.
    const Suit longest = g.countedLongestSuit;
    if (level <= '5' && c() == t && g.planTrickTarget == 8 && p(t, 1) >= kKing &&
        s(t, 1) >= kKing && !sidePlannedTrumpSuit() && !isRankAccountedFor(kQueen) &&
        out(t, 1) == kNoCard && isCurrentSeatDeclarer() && inSuitRange(longest) &&
        p(longest, 5) != kNoCard && p(longest, 1) >= kQueen && s(longest, 2) >= kQueen &&
        s(longest, 3) != kNoCard && lowestOfChosen(decided)) {
        return true;
    }
    // M11. Advanced: the lowest trump towards partner's honours after the right-hand
    // opponent bid.
    if (g.levelAdvanced && s(t, 1) != kNoCard && level <= '5' && c() != t &&
        g.planTrickTarget >= 10 && !sidePlannedTrumpSuit() && s(t, trumpHeldCount()) < p(t, 1) &&
        findSuitWithMasterForPlay(c()) == 0 && trumpsDrawn && theirSideBidFlag() &&
        lastOpponentBidByRho() && !isCurrentSeatDeclarer() && t == longest &&
        eval(t, 5) != kNoCard && pickSideSuitSeatIsVoidIn() && g.chosenSuitMemo == g.chosenSuit &&
        ourSideHoldsTopCards(true) && findSuitPartnerShortOrLow()) {
        g.chosenSuit = t;
        g.chosenCardIndex = trumpHeldCount();
        decided = 1;
        return true;
    }
    // M12. Back to the leader in the current suit; else wait.
    if (resumeFromLeader(true)) {
        decided = 1;
        return true;
    }
    g.curSuit = l;
    return true;
}

}  // namespace

void northMarkedSuitRules(Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (decided || !inSeatRange(g.curSeat)) return;
    CallChars record{};
    describePlayHand(record);
    const Suit marked = strainIndex(record[2]);
    const char markedSeat = record[3];
    const Suit t = g.trumpSuit;
    const Suit l = g.lastTrickWinner.suit;
    if (inSuitRange(marked)) {
        g.curSuit = marked;
        // Part 1: the marked seat is the acting seat while trumps are still out.
        if (g.actingLetter == markedSeat && g.playMemoSuitC > 0 && trumpsOutstandingMore() &&
            seatsMarkedSuit(decided, marked)) {
            return;
        }
        // M13. Partner's marked suit: the seat's lowest card under partner's honours, before
        // cashing the suit partner masters.
        const Suit c = g.curSuit;
        if (!decided && g.planTrickTarget >= 10 && g.callLevel <= '5' && c != t &&
            markedSeat == seatLetter(partnerOf(g.curSeat)) && g.playMemoSuitC > 0 &&
            trumpsAccountedFor() && pickSideSuitSeatIsVoidIn() && p(g.chosenSuit, 1) == kNoCard &&
            findSuitWithMasterForPlay(t) == 0 && s(c, 1) != kNoCard) {
            g.curSuit = c;
            if (ourSideHoldsTopCards(false) && p(c, 2) >= kTen && out(c, 1) == kNoCard &&
                findSuitWithMaster(true, true) && !partnerHonoursAllWinChosen() &&
                countPartnershipNinesOrBetter(c) < countPartnershipNinesOrBetter(g.chosenSuit) &&
                p(c, 2) <= kJack) {
                g.curSuit = c;
                g.chosenSuit = c;
                g.chosenCardIndex = heldCountOfCurrentSuit();
                decided = 1;
                g.playMemoI = c;
                g.playRuleFlagF = 1;
                return;
            }
        }
    }
    // M14. Nothing to do in the marked suit.
    g.curSuit = l;
}

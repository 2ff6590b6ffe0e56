#include "engine/play/north_play/long_suit_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/leading/tree_predicates.h"
#include "engine/play/north_play/early_rule_planners.h"
#include "engine/play/north_play/early_rule_tests.h"
#include "engine/play/notrump/partner_suit_pattern.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/cash_or_lead.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/declarer_plan_pickers.h"
#include "engine/play/support/declarer_trump_tests.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/establishing_suits.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/ruff_entry_pickers.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_winners.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

using declarer_card::lowestOfChosen;

Rank s(Suit suit, int slot) { return seatRankIn(suit, slot); }
Rank p(Suit suit, int slot) { return partnerRankIn(suit, slot); }
Rank out(Suit suit, int slot) { return playedRank(suit, slot); }
Rank eval(Suit suit, int slot) { return dealtRankIn(suit, slot); }

// The top card of a suit: the suit is the decision's suit and goes under the cursor too.
void commitSuit(Suit suit, Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.chosenSuit = suit;
    g.curSuit = suit;
    commitPlayDecision(decided);
}

// Run the counted longest suit from the top and plan it for the seat.
void longSuitCommit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.countedLongestSuit;
    commitSuit(suit, decided);
    g.planSuit = suit;
    g.planSeat = g.curSeat;
    g.planFlag = 1;
    g.chosenSuitMemo = suit;
    g.suitChoiceFlags[1] = 1;
}

// Hand over to the cashing rules. A card they settle in the current suit they note there
// (playMemoI); any other card they decide is of the suit they chose (a singleton, a suit to
// cross or ruff in, a master partner is void in, the long suit), and that suit goes under the
// cursor so that the decision keeps it. The note is cleared for the hand-over, as the cashing
// rules write it and never read it, so that a note from an earlier trick is not taken for
// theirs; it comes back when they write none.
void cashOrLeadInChosenSuit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit earlierNote = g.playMemoI;
    g.playMemoI = kNoSuit;
    playCashOrLeadRule(decided);
    const bool settledInCurrent = inSuitRange(g.curSuit) && g.playMemoI == g.curSuit;
    if (g.playMemoI == kNoSuit) g.playMemoI = earlierNote;
    if (decided && !settledInCurrent) g.curSuit = g.chosenSuit;
}

// The rows when no long suit is to be established. True when one applied.
bool otherLines(std::int32_t d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    const Suit l = g.lastTrickWinner.suit;
    const Suit c = g.curSuit;
    const Seat partner = partnerOf(g.curSeat);
    const bool trumpsDrawn = trumpsAccountedFor();
    const char level = g.callLevel;
    // G1. The planned suit won the last trick and the seat's singleton in it cashes safely.
    if (g.planSuit == l && s(l, 1) != kNoCard && s(l, 2) == kNoCard && cashSafeInLastSuit()) {
        commitSuit(l, decided);
        return true;
    }
    // G2. A five-card suit with the ten or better in both hands, the ace and king out.
    if (level <= '5' && planFiveCardSuitBothTenHigh()) {
        commitSuit(g.chosenSuit, decided);
        return true;
    }
    // G3. Time to ruff in partner's void with the top trumps ours: low in that suit, unless
    // trumps are drawn and partner's plan for a suit both hands still hold stands.
    if (shouldPlayTrumpNow() && ourSideHoldsTopTrumps()) {
        const Suit x = g.chosenSuit;
        const PlanMemo& memo = g.planMemoB;
        const bool partnersPlanStands =
            d == 0 && trumpsDrawn && inSuitRange(memo.suit) && memo.suit != x &&
            s(memo.suit, 1) != kNoCard && p(memo.suit, 2) != kNoCard && memo.seat == partner &&
            !memo.flag && !opponentsWouldSetWith(1, false);
        g.chosenSuit = x;
        if (!partnersPlanStands && lowestOfChosen(decided)) return true;
    }
    // G4. A slam with trumps drawn and no loser to fear, a suit with the high cards placed and
    // a plan: the cashing rules.
    if (level >= '6' && !opponentsWouldSetWith(1, false) && trumpsDrawn &&
        pickSuitHighCardsAccounted() && planSuitFromFlags(0)) {
        cashOrLeadInChosenSuit(decided);
        return true;
    }
    // G5. Trumps drawn but one more loser sets us, trumps in both hands: when partner's long
    // suit runs beside the suit partner is void in, the card chooser's card in the current suit.
    g.curSuit = c;
    const Suit u = g.countedLongestSuit;
    if (trumpsDrawn && opponentsWouldSetWith(1, false) && s(t, 1) != kNoCard &&
        p(t, 1) != kNoCard && inSuitRange(u) && u != t && partnerVoidLongSuitWinners()) {
        g.curSuit = c;
        if (chooseLowestOrTopInSuit() != 0) {
            decided = 1;
            return true;
        }
    }
    g.curSuit = c;
    // G6. Partner's ace over the seat's doubleton, five between the hands: cross to partner's
    // void for a ruff and note the suit.
    if (trumpsDrawn && pickSuitPartnerIsVoidIn() && out(c, 1) == kNoCard &&
        eval(c, 3) == kNoCard && p(c, 1) == kAce && eval(c, 2) != kNoCard &&
        !honoursAllWinChosen() && lengthWithDummy() == 5 && p(t, 1) != kNoCard) {
        g.planMemoD[1] = c;
        g.planMemoD[2] = partner;
        commitSuit(g.chosenSuit, decided);
        return true;
    }
    // G7. Partner's singleton in a suit where the seat holds the master, with a master
    // elsewhere to come back to.
    if (trumpsDrawn && partnerHasSingletonSideSuit() && holdsMasterInSuit(g.chosenSuit) &&
        eval(g.chosenSuit, 3) == kNoCard && p(t, 1) != kNoCard &&
        findSuitWithMasterForPlay(g.chosenSuit) > 0) {
        commitSuit(g.chosenSuit, decided);
        return true;
    }
    // G8. Partner's A-x facing the seat's J-x-x-x in a suit to cash: lead low towards the ace.
    if (trumpsDrawn && pickSideSuitSeatIsVoidIn() && p(g.chosenSuit, 1) == kNoCard &&
        trumpSuitToCash()) {
        const Suit x = g.chosenSuit;
        if (p(x, 1) == kAce && eval(x, 2) == kJack && eval(x, 4) != kNoCard && p(x, 2) != kNoCard &&
            p(x, 2) <= kNine && lowestOfChosen(decided)) {
            g.planSuit = x;
            g.planSeat = partner;
            g.planFlag = 1;
            return true;
        }
    }
    // G9. The plan's second suit with honours in both hands, after the left-hand opponent bid,
    // when the trumps can take care of the losers.
    if (trumpsDrawn && level <= '5' && findVoidSuitPartnerSingleton() &&
        s(g.chosenSuit, 1) != kNoCard && g.chosenSuit == t) {
        const Suit second = g.planSuitCount;
        // Partner's trumps are counted before the seat's count of the suit is read: that count
        // recounts the acting hand, so the seat's count is the one of its own hand.
        const auto partnerTrumpsCoverSuit = [second] {
            const std::int32_t partnerTrumps = partnerTrumpCount();
            return partnerTrumps + 1 >= handHeldCount(second);
        };
        if (inSuitRange(second) && out(second, 1) == kNoCard &&
            !isRankAccountedForIn(second, kAce) && p(second, 1) >= kQueen &&
            p(second, 2) != kNoCard && s(second, 2) != kNoCard && s(second, 1) >= kQueen &&
            lastOpponentBidByLho() &&
            trumpHeldCount() + 1 >= sideLengthInSuit(second) - handHeldCount(second) &&
            partnerTrumpsCoverSuit()) {
            g.chosenSuit = second;
            lowestOfChosen(decided);
            return true;
        }
    }
    // G10. A slam with dummy out of trumps: run the long suit headed by both top honours.
    const Suit longest = g.countedLongestSuit;
    if (level >= '6' && !opponentsWouldSetWith(1, false) && trumpsDrawn && p(t, 1) == kNoCard &&
        partner == dummySeat() && inSuitRange(longest) && longest != t &&
        s(longest, 2) != kNoCard && s(longest, 3) == kNoCard && s(longest, 1) >= kKing &&
        p(longest, 1) >= kKing && p(longest, 4) == kNine && out(longest, 1) == kNoCard &&
        lengthWithDummyOf(longest) >= 7 && !isRankAccountedForIn(longest, kQueen)) {
        std::int32_t a = kNoSuit;
        std::int32_t b = kNoSuit;
        if (partnerHeldSuitsPattern(a, b) && pickSuitSeatSingleton()) {
            longSuitCommit(decided);
            return true;
        }
    }
    // G11. The suit that won the last trick, dealt A-K-Q to the side and half played: run it.
    if (trumpsDrawn && level <= '5' && s(l, 2) >= kJack && s(l, 3) == kNoCard &&
        p(l, 1) >= kJack &&
        lengthWithDummyOf(l) - originalLengthDummyOrOwn(l) < originalLengthDummyOrOwn(l) &&
        ourSideDealtTopHonours(l, false) && isRankAccountedForIn(l, kJack) &&
        out(l, 1) >= kJack && out(l, 2) <= kTen) {
        longSuitCommit(decided);
        return true;
    }
    // G12. Hand over to the cashing rules unless the left-hand opponent's low-level bid
    // warns against it.
    if (!lastOpponentBidByLho() || theirLastBid(1) > '2' || ourSideFlagF()) {
        cashOrLeadInChosenSuit(decided);
        return true;
    }
    return false;
}

}  // namespace

void northLongSuitRules(Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (decided || !inSeatRange(g.curSeat)) return;
    const std::int32_t longSuit = chooseLongSuitToEstablish();
    if (longSuit > 0) {
        // Establish the long suit: cash its top when that is safe, else duck a round.
        g.curSuit = longSuit;
        g.chosenSuit = longSuit;
        const bool cash = (topTricksInSuit(false) && nextCardIsSafe()) ||
                          (!ourSideHoldsTopCards(false) && holdsMasterCard());
        if (cash) {
            commitPlayDecision(decided);
        } else {
            lowestOfChosen(decided);
        }
        g.planSuit = g.curSuit;
    } else {
        otherLines(longSuit, decided);
    }
    // A decision reports the suit under the cursor unless it is the noted suit.
    if (decided && g.playMemoI != g.chosenSuit) g.chosenSuit = g.curSuit;
    // A decision names a card the seat holds. The cashing rules handed over to may settle on
    // a suit the seat holds no card of (the leader void in the current suit): then nothing is
    // decided here and the later rules choose the card.
    if (decided && heldRank(g.curSeat, g.chosenSuit, g.chosenCardIndex) == kNoCard) decided = 0;
}

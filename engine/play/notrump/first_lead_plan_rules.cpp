#include "engine/play/notrump/first_lead_plan_rules.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/core/resets.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/suit_plans.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_winner_count.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/early_rule_finders.h"
#include "engine/play/notrump/first_lead_suit_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_lead_pickers.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/top_honour_pickers.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

bool holds(Seat seat, Suit suit) {
    return inSuitRange(suit) && heldRank(seat, suit, 1) != kNoCard;
}
bool untouched(Suit suit) {
    return playedRank(suit, 1) == kNoCard;
}
void noteSuit(Suit suit) {
    AGlobal& g = sharedGlobal();
    g.chosenSuitMemo = suit;
    g.suitChoiceFlags[1] = 1;
}
// The acting hand's lowest card of the chosen suit, deciding.
void decideLowestOfChosen(Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.chosenCardIndex = heldCountOfChosenSuit();
    decided = 1;
}

}  // namespace

bool firstLeadPlanRules(Suit lastTrickSuit, std::int32_t tricks, bool declarer, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat s = g.curSeat;
    const Seat p = partnerOf(s);
    const Suit w = lastTrickSuit;
    const bool belowSlam = g.callLevel <= '5';
    if (decided || !inSeatRange(s) || !inSuitRange(w)) return false;

    // 13. A long suit that makes the contract, early.
    if (tricks <= 4 && findLongSuitThatMakesContract()) {
        const Suit c = g.chosenSuit;
        const Suit plan = g.planSuit;
        if (tricks == 2 && inSuitRange(plan) && plan != c && g.planSeat == s && g.planFlag != 0 &&
            heldRank(p, plan, 2) == kQueen) {
            // 13a. At trick two the leader's own plan, partner's queen second: play the plan suit.
            if (card_action::playInCurrent(plan, decided)) return false;
        } else {
            const Suit other = findSuitWithMasterForPlay(c);
            if (holdsMasterInSuit(c) || !nextCardIsSafeInSuit(c) || other < 1 || holds(p, other)) {
                // 13b. Note the suit and let the side's card choice lead it.
                g.chosenSuitMemo = c;
                chooseDeclarerSideCard(decided);
                g.suitChoiceFlags[1] = 1;
            } else {
                // 13c. Cash the master of the other suit first.
                card_action::commitSuit(other, decided);
            }
            if (decided) return false;
        }
    }
    // 14 (the fifth card towards partner's honours) waits for its finder.
    // 15. After the left-hand opponent's king lead, back to the second trick's suit: the second
    // card.
    const Suit led = g.ledCardSuit;
    if (g.trumpPlanFlags[3] == 0 && g.ewPlayMemo == 3 && g.leaderLetter == lhoSeatLetter() &&
        g.ledCardRank == kKing && inSuitRange(led) && workHandRank(led, 4) != kNoCard &&
        !holds(p, led) && playedRank(led, 8) != kNoCard && heldRank(s, led, 2) != kNoCard &&
        led == g.trickHistory[2][1].suit) {
        g.chosenSuit = led;
        g.chosenCardIndex = 2;
        decided = 1;
        return false;
    }
    // Without the sure tricks counted with partner the planned-suit rules do not apply.
    if (g.trumpPlanFlags[3] != 0 || !countWinnersWithPartner(0)) return true;
    // 16 (a single outstanding card of W) and 17 (partner's ace in a long suit) wait for their
    // finders.
    // 18. A planned ace-queen doubleton opposite the king: its top card.
    if (planAceQueenDoubletonOppositeKing()) {
        commitPlayDecision(decided);
        return true;
    }
    // 19. The planned suit continued early: from partner's side when partner is higher.
    const Suit plan = g.planSuit;
    if (inSuitRange(plan) && plan == g.curSuit && tricks <= 4 && g.suitChoiceFlags[1] != 0 &&
        plan == g.chosenSuitMemo && holds(s, plan)) {
        if (heldRank(p, plan, 1) >= heldRank(s, plan, 1)) {
            card_action::playInCurrent(decided);
            return true;
        }
        card_action::commitSuit(w, decided);
        return false;
    }
    // 20 (a planned suit with four top cards, late) waits for its finder.
    // 21. An untouched king-jack suit, safe for one more trick.
    if (findKingJackSuit(false)) {
        const Suit c = g.chosenSuit;
        const Suit memo = g.chosenSuitMemo;
        const bool bareAceOverSmall = heldRank(p, c, 1) == kAce && heldRank(p, c, 2) == kNoCard &&
                                      heldRank(s, c, 4) != kNoCard && heldRank(s, c, 4) < kTen;
        if (untouched(c) && !opponentsWouldSetWith(1, false) && !bareAceOverSmall) {
            // 21a. The ace out while the leader's own long plan suit runs: leave it to the exit.
            const bool planRuns = !isRankAccountedForInChosen(kAce) && inSuitRange(memo) &&
                                  memo != c && !holds(p, c) && heldRank(p, memo, 5) != kNoCard &&
                                  holds(s, memo) && g.planSuit == memo && g.planSeat == s &&
                                  findSuitWithMasterForPlay(c) == 0;
            // 21b. Partner's ace doubleton: leave it to the exit.
            const bool aceDoubleton = heldRank(p, c, 1) == kAce && holdingLength(p, c) == 2;
            if (!planRuns && !aceDoubleton) {
                // 21c. Low towards partner's ace when it has company or an entry; else the top.
                const Suit cur = g.curSuit;
                const bool towardsAce =
                    inSuitRange(cur) && heldRank(p, cur, 1) == kAce &&
                    (heldRank(p, cur, 2) != kNoCard || findSuitWithMasterForPlay(c) > 0);
                if (!towardsAce || !card_action::lowestOfChosen(c, decided))
                    card_action::commitSuit(c, decided);
                noteSuit(c);
                return true;
            }
        }
    }
    // 22. An exit suit: its top card.
    if (pickSuitForExit(false)) {
        commitPlayDecision(decided);
        return true;
    }
    // 23. Dummy's long suit missing only its master: play it.
    if (!declarer && inSuitRange(g.countedLongestSuit) && longSuitMissingOnlyMaster()) {
        card_action::playInCurrent(g.countedLongestSuit, decided);
        return true;
    }
    // 24-29 (the slam suits missing the jack, partner's singleton ace, partner's tenace) wait for
    // their finders.
    // 30. At trick one two solid suits: note the A-K-Q suit and let the card choice lead.
    if (g.callLevel < '6' && tricks == 1 && pickSuitHeadedByAceKingQueen() &&
        isRankAccountedForInChosen(kJack) && seatSuitLength(g.chosenSuit) >= 6 &&
        findOtherSolidPlannedSuit() && seatSuitLength(g.chosenSuit) >= 9) {
        if (pickSuitHeadedByAceKingQueen()) g.chosenSuitMemo = g.chosenSuit;
        g.suitChoiceFlags[1] = 1;
        chooseDeclarerSideCard(decided);
        return true;
    }
    // 31. A singleton honour to cash before partner's long suit: low, and plan partner's suit.
    if (belowSlam && findSingletonHonourToCash() && untouched(g.chosenSuit) &&
        heldRank(p, g.chosenSuit, 6) != kNoCard && card_action::lowestOfChosen(decided)) {
        const Suit c = g.chosenSuit;
        noteSuit(c);
        if (heldRank(s, c, 2) != kNoCard ||
            (!holdsMasterInSuit(c) && !isEquivalentUp(heldRank(p, c, 1), heldRank(s, c, 1))))
            g.declarerPlayNoteFlag = 1;
        g.planSuit = c;
        g.planSeat = p;
        g.planFlag = 0;
        return false;
    }
    if (belowSlam) {
        // 32a. A solid suit beside the long suit and an honour doubleton: cash the doubleton.
        if (findSolidSuitBesideLongSuit() && findHonourDoubletonSuit()) {
            commitPlayDecision(decided);
            g.planSuit = g.chosenSuit;
            g.planSeat = s;
            g.planFlag = 0;
            return true;
        }
        // 32b (partner's honour doubleton in the long suit) waits for its finder.
        // 32c. Low level, partner's ace doubleton beside the leader's planned singleton honour:
        // the top of the trick's suit from its leader.
        if (g.callLevel <= '2' && findSolidSuitBesideLongSuit()) {
            const Suit c = g.chosenSuit;
            const Suit ps = g.planSuit;
            if (heldRank(p, c, 1) == kAce && holdingLength(p, c) <= 2 &&
                heldRank(s, c, 2) >= kQueen && heldRank(s, c, 3) != kNoCard &&
                playedRank(c, 1) <= kJack && ps == w && g.planSeat == s && g.planFlag == 0 &&
                c != ps && heldRank(s, ps, 1) >= kQueen && holdingLength(s, ps) == 1 &&
                heldRank(p, ps, 1) >= kQueen && heldRank(p, ps, 3) != kNoCard &&
                playedRank(ps, 1) >= kQueen && card_action::resumeTop(decided))
                return false;
        }
        // 32d (after our three-level bid, by the strength of the long suit) is left out: it
        // reads the bidding's hand valuation.
    }
    // 33. Dummy's planned suit to establish beside a solid suit: switch the plan to it, low.
    const Suit est = g.establishSuit;
    if (g.callLevel < '6' && !declarer && inSuitRange(g.chosenSuitMemo) && inSuitRange(plan) &&
        g.planSeat == s && g.planFlag != 0 && heldRank(p, plan, 2) >= kQueen && untouched(plan) &&
        plan == est && findSolidSuitBesideLongSuit() && est != g.chosenSuit) {
        g.chosenSuit = est;
        g.chosenSuitMemo = est;
        g.playRuleFlagA = 1;
        decideLowestOfChosen(decided);
        return false;
    }
    if (belowSlam) {
        // 34a. A solid suit beside the long suit: the card choice leads.
        if (findSolidSuitBesideLongSuit()) {
            chooseDeclarerSideCard(decided);
            return true;
        }
        // 34b and 34c (planned honour suits) wait for their finders.
        // 34d. The noted planned suit with a master in the side: its master, else low.
        const Suit memo = g.chosenSuitMemo;
        if (inSuitRange(memo) && g.suitChoiceFlags[1] != 0 && memo == g.planSuit &&
            holds(s, memo) && (holdsMasterInSuit(memo) || partnerHoldsMasterOf(memo))) {
            g.chosenSuit = memo;
            if (holdsMasterInSuit(memo)) {
                g.chosenCardIndex = 1;
                decided = 1;
            } else {
                decideLowestOfChosen(decided);
            }
            return false;
        }
    }
    // 35. The noted suit is all ours: the card choice leads.
    if (inSuitRange(g.curSuit) && g.curSuit == g.chosenSuitMemo && allCardsOfSuitAccounted() &&
        holds(s, g.curSuit)) {
        chooseDeclarerSideCard(decided);
        return true;
    }
    // 36. A suit that makes the contract by itself: note it and let the card choice lead.
    const Suit best = handPlayEvaluation(true);
    Suit making = kNoSuit;
    if (inSuitRange(best) && (holdsMasterInSuit(best) || partnerHoldsMasterOf(best)) &&
        wouldMakeContractWith(handHeldCount(best))) {
        making = best;
    } else if (findOtherSuitWithThreeHonours() &&
               (holdsMasterInSuit(g.chosenSuit) || ourSideHoldsTopCards(true)) &&
               wouldMakeContractWith(handHeldCount(g.chosenSuit))) {
        making = g.chosenSuit;
    }
    if (making != kNoSuit) {
        noteSuit(making);
        g.playFlagE = 1;
        chooseDeclarerSideCard(decided);
        return true;
    }
    // 37 (against a two-level overcall on the right) is not built yet.
    const Suit memo = g.chosenSuitMemo;
    const bool ownPlanNoted = belowSlam && inSuitRange(memo) && g.suitChoiceFlags[1] != 0 &&
                              memo == g.planSuit && g.planSeat == s;
    // 38. Early, partner's masters in our void suit and in the plan suit make the contract: the
    // card choice leads.
    if (ownPlanNoted && tricks <= 4 && pickSideSuitSeatIsVoidIn()) {
        const Suit c = g.chosenSuit;
        if (partnerHoldsMasterOf(c) && partnerHonoursAllWinChosen() &&
            findSuitWithMasterForPlay(c) == memo && findSuitWithMasterForPlay(memo) == 0 &&
            playedRank(c, 2) >= kQueen && partnerHoldsMasterOf(memo) &&
            wouldMakeContractWith(seatSuitLength(c) + 2)) {
            chooseDeclarerSideCard(decided);
            return true;
        }
    }
    // 39. Late, our singleton under partner's master and ten, partner's master in the plan suit,
    // two tricks to make it: the singleton.
    if (ownPlanNoted && tricks > 5 && pickSideSingleton()) {
        const Suit c = g.chosenSuit;
        if (partnerHoldsMasterOf(c) && heldRank(p, c, 2) >= kTen &&
            findSuitWithMasterForPlay(c) == 0 && playedRank(c, 2) >= kQueen &&
            partnerHoldsMasterOf(memo) && wouldMakeContractWith(2) &&
            card_action::lowestOfChosen(decided))
            return false;
    }
    // 40. The best suit's master with partner short, the queen out: low, and note the suit.
    const Suit e = handPlayEvaluation(true);
    if (inSuitRange(e) && holdsMasterInSuit(e) && untouched(e) && heldRank(p, e, 1) >= kNine &&
        holdingLength(p, e) <= 2 && !isRankAccountedForIn(e, kQueen)) {
        card_action::lowestOfChosen(e, decided);
        noteSuit(g.chosenSuit);
        return true;
    }
    // 41. The noted suit well played out makes the contract: the card choice leads it.
    if (belowSlam && tricks > 4 && inSuitRange(memo) && g.suitChoiceFlags[1] != 0 &&
        playedRank(memo, 4) != kNoCard && holdingLength(p, memo) <= 1 &&
        (wouldMakeContractWith(handHeldCount(memo)) ||
         (findSuitWithMasterForPlay(memo) > 0 && wouldMakeContractWith(handHeldCount(memo) + 1)))) {
        g.chosenSuit = memo;
        chooseDeclarerSideCard(decided);
        return true;
    }
    // 42-44 (the plan's long suit missing the ace, partner's singleton in the plan suit, a long
    // honour suit with an entry) wait for their finders.
    // 45. A long untouched A-K-Q suit: its top card, noted.
    if (belowSlam && pickSuitHeadedByAceKingQueen() && heldCountOfChosenSuit() >= 6 &&
        heldRank(s, g.chosenSuit, 4) != kJack && heldRank(p, g.chosenSuit, 1) != kJack &&
        untouched(g.chosenSuit)) {
        commitPlayDecision(decided);
        noteSuit(g.chosenSuit);
        return true;
    }
    // 46 (the Advanced-level split ace-king suit) waits for its finder.
    // 47. Trick two, the planned suit still running and untouched: the card choice leads.
    if (inSuitRange(plan) && plan == g.chosenSuitMemo && g.planFlag != 0 &&
        plan == g.playMemoSuitB && tricks == 2 && g.suitChoiceFlags[1] != 0 && plan != g.curSuit &&
        holds(p, plan) && holds(s, plan) && untouched(plan)) {
        resetPlayTargets(1);
        chooseDeclarerSideCard(decided);
        return true;
    }
    return false;
}

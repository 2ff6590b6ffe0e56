#include "engine/play/notrump/first_lead_plan_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/resets.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_winner_count.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/declarer_suit_finders.h"
#include "engine/play/north_play/early_rule_finders.h"
#include "engine/play/notrump/chosen_suit_by_plan.h"
#include "engine/play/notrump/declarer_lead_terms.h"
#include "engine/play/notrump/first_lead_suit_tests.h"
#include "engine/play/notrump/suit_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/establishing_suits.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_lead_pickers.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/plan_recording_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/top_honour_pickers.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

bool holds(Seat seat, Suit suit) {
    return inSuitRange(suit) && heldRank(seat, suit, 1) != kNoCard;
}
void noteSuit(Suit suit) {
    AGlobal& g = sharedGlobal();
    g.chosenSuitMemo = suit;
    g.suitChoiceFlags[1] = 1;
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
    // 14. After an opponents' suit bid: the fifth card of the nine-card suit towards partner's
    // honours.
    if (isStrainChar(theirLastBid(2)) && planFifthCardInNineCardSuit()) {
        decided = 1;
        return false;
    }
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
    const Suit memoBefore = g.chosenSuitMemo;
    // 16. One card of W out, the leader holding its master and a long fit: the card choice leads.
    if (tricks <= 5 && !chosenSuitMasterAfterEightPlayed() && !partnerOtherLongSuitReady() &&
        opponentsHoldExactlyInSuit(1, w) && holdsMasterInSuit(w) &&
        heldRank(s, w, 2) != kNoCard && lengthWithDummy() >= 8) {
        g.chosenSuitMemo = w;
        chooseDeclarerSideCard(decided);
        return true;
    }
    // 17. Partner's ace in a long suit missing king and queen: its top card, unless partner's
    // eight fourth moves the plan back.
    if (planPartnerAceSuit() && !replanSuitWhenPartnerHoldsEight(memoBefore)) {
        commitPlayDecision(decided);
        return true;
    }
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
    // 20. Late, both void in the noted suit: a planned suit with four top cards that makes the
    // contract.
    const Suit cur = g.curSuit;
    if (inSuitRange(plan) && tricks >= 5 && g.suitChoiceFlags[1] != 0 && inSuitRange(cur) &&
        g.chosenSuitMemo == cur && !holds(s, cur) && !holds(p, cur) &&
        findPlannedSuitWithTopFour()) {
        const Suit c = g.chosenSuit;
        if (inSuitRange(c) && playedRank(c, 4) == kNoCard && holds(s, c) &&
            (wouldMakeContractWith(heldCountOfChosenSuit()) ||
             wouldMakeContractWith(partnerSuitCount(true)))) {
            g.chosenSuitMemo = c;
            resetPlayTargets(1);
            chooseDeclarerSideCard(decided);
            return true;
        }
    }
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
    const Suit led2 = g.ledCardSuit;
    if (tricks >= 8) {
        // 24. Late in a slam, a long suit beside a solid one and the noted suit short with
        // partner: the second card.
        if (g.callLevel >= '6' && findLongSuitBesideSolidSuit() &&
            g.leaderLetter == rhoSeatLetter() && rhoSuitMark() && led2 != g.curSuit) {
            const Suit m = g.chosenSuitMemo;
            // The card led is the second of the long suit: the rule needs the leader to hold it.
            if (inSuitRange(m) && heldRank(p, m, 2) == kNoCard && heldRank(s, m, 2) != kNoCard &&
                holdsMasterCard() && ourSideHoldsTopCards(false) &&
                heldRank(s, g.chosenSuit, 2) != kNoCard) {
                g.chosenCardIndex = 2;
                decided = 1;
                return false;
            }
        }
    } else {
        // 25. Earlier in a slam, the leader's own plan in the long suit: its third card.
        if (g.callLevel > '5' && findLongSuitBesideSolidSuit() &&
            g.leaderLetter == rhoSeatLetter() && !lhoSuitMark() && led2 != g.curSuit &&
            inSuitRange(g.chosenSuitMemo) && g.planSeat == s && g.planSuit == g.chosenSuit &&
            g.planFlag != 0 && planThirdCardInChosenSuit()) {
            decided = 1;
            return false;
        }
        if (tricks <= 6 && g.callLevel > '5') {
            // 26a. The left-hand opponent marked in the cursor suit, our top cards there and
            // both hands long in honours of the long suit: play the cursor suit.
            if (findLongSuitBesideSolidSuit() && g.leaderLetter == rhoSeatLetter() &&
                lhoSuitMark() && led2 != g.curSuit && ourSideHoldsTopCards(false) &&
                chosenSuitLongHonours() && card_action::playInCurrent(decided))
                return false;
            // 26b. The right-hand opponent marked there, both void in the noted suit: the
            // second card towards partner's honours.
            if (findLongSuitBesideSolidSuit() && g.leaderLetter == lhoSeatLetter() &&
                rhoSuitMark() && led2 != g.curSuit && inSuitRange(g.chosenSuitMemo) &&
                !holds(s, g.chosenSuitMemo) && !holds(p, g.chosenSuitMemo) &&
                planSecondCardFromPartner()) {
                decided = 1;
                return false;
            }
        }
    }
    if (tricks <= 4 && belowSlam) {
        // 27. Partner's blank ace beside a long suit to develop: low in it, and plan it.
        if (partnerHasBlankAceOppositeLength() && findUnplayedSuitWithPartnerHonours() &&
            card_action::lowestOfChosen(decided)) {
            noteSuit(g.chosenSuit);
            card_action::notePlan(g.chosenSuit, s, 1);
            return false;
        }
        // 28. The leader's own plan with partner's blank ace elsewhere: play the plan suit.
        const Suit ps = g.planSuit;
        if (g.suitChoiceFlags[1] != 0 && partnerHasBlankAceOppositeLength() && g.planSeat == s &&
            holds(s, ps) && g.planFlag != 0 && ps == g.chosenSuitMemo &&
            heldRank(p, ps, 3) != kNoCard) {
            card_action::playInCurrent(ps, decided);
            return true;
        }
    }
    // 29. Partner's tenace over the right-hand opponent in the plan suit: play it.
    if (inSuitRange(g.planSuit) && notePartnerTenaceSuit(g.planSuit)) {
        card_action::playInCurrent(g.planSuit, decided);
        return true;
    }
    // 30. At trick one two solid suits: note the A-K-Q suit and let the card choice lead.
    if (g.callLevel < '6' && tricks == 1 && pickSuitHeadedByAceKingQueen() &&
        isRankAccountedForInChosen(kJack) && sideLengthInSuit(g.chosenSuit) >= 6 &&
        findOtherSolidPlannedSuit() && sideLengthInSuit(g.chosenSuit) >= 9) {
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
        // 32b. Low level, the leader's short ace of the solid suit and partner's honour
        // doubleton in the long suit: low in it, planned for partner.
        if (g.callLevel <= '2' && findSolidSuitBesideLongSuit()) {
            const Suit c = g.chosenSuit;
            if (heldRank(s, c, 1) == kAce && holdingLength(s, c) <= 2 &&
                heldRank(p, c, 3) != kNoCard && playedRank(c, 1) <= kJack &&
                findPartnerQueenDoubletonSuit() && card_action::lowestOfChosen(decided)) {
                card_action::notePlan(g.chosenSuit, p, 0);
                g.declarerPlayNoteFlag = 1;
                return false;
            }
        }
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
        // 32d. Early after our side's three-level bid (or a two-level bid over their two-level
        // opening), W long and strong with partner short and no master of ours elsewhere: the
        // lowest card of W.
        const char ourLevel = ourLastBidCopy()[kCallLevel];
        const bool levelFits =
            ourLevel == '3' || (ourLevel == '2' && theirSideFlagFBit() && !isOurStrongTwoBid());
        if (levelFits && ourSeatMark() == ' ' && tricks <= 2 &&
            workHandRank(w, 5) != kNoCard && workHandRank(w, 3) >= kNine &&
            heldRank(p, w, 2) == kNoCard &&
            (heldRank(p, w, 1) >= kNine || playedRank(w, 2) >= kNine) &&
            playedRank(w, 4) != kNoCard && ourSideDealtTopHonours(w, false) &&
            longSuitStrength(true) == 8 && !lacksMasterOutsideSuit(w, true) &&
            holds(s, g.chosenSuit) && !holdsMasterInSuit(g.chosenSuit)) {
            // The leader's own lowest card of W (dummy's, not declarer's count, when dummy leads).
            if (card_action::lowestOfChosen(w, decided)) return false;
        }
    }
    // 33. Dummy's planned suit to establish beside a solid suit: switch the plan to it, low.
    const Suit est = g.establishSuit;
    if (g.callLevel < '6' && !declarer && inSuitRange(g.chosenSuitMemo) && inSuitRange(plan) &&
        g.planSeat == s && g.planFlag != 0 && heldRank(p, plan, 2) >= kQueen && untouched(plan) &&
        plan == est && findSolidSuitBesideLongSuit() && est != g.chosenSuit &&
        nt_lead::lowestByCount(est, decided)) {
        // Dummy leads its own lowest card, whatever declarer's count of the suit.
        g.chosenSuitMemo = est;
        g.playRuleFlagA = 1;
        return false;
    }
    if (belowSlam) {
        // 34a. A solid suit beside the long suit: the card choice leads.
        if (findSolidSuitBesideLongSuit()) {
            chooseDeclarerSideCard(decided);
            return true;
        }
        // 34b. A planned honour suit with partner short: the card choice leads.
        if (findPlannedSuitPartnerHonour()) {
            chooseDeclarerSideCard(decided);
            return true;
        }
        // 34c. Early, a planned K-x-x-10 suit with the queen out and masters elsewhere: note it
        // and let the card choice lead.
        if (findLongSuitMissingAce() && playedRank(g.chosenSuit, 5) == kNoCard &&
            g.chosenSuit == g.curSuit && tricks <= 4 && findPlannedSuitQueenOut()) {
            const Suit c = g.chosenSuit;
            if (heldRank(s, c, 2) == kKing && heldRank(s, c, 4) == kTen &&
                findSuitWithMaster(true, false) && findSuitWithMasterForPlay(c) > 0) {
                g.chosenSuit = c;
                noteSuit(c);
                chooseDeclarerSideCard(decided);
                return true;
            }
        }
        // 34d. The noted planned suit with a master in the side: its master, else low.
        const Suit memo = g.chosenSuitMemo;
        if (inSuitRange(memo) && g.suitChoiceFlags[1] != 0 && memo == g.planSuit &&
            holds(s, memo) && (holdsMasterInSuit(memo) || partnerHoldsMasterOf(memo))) {
            g.chosenSuit = memo;
            if (holdsMasterInSuit(memo)) {
                g.chosenCardIndex = 1;
                decided = 1;
            } else {
                // The leader's own lowest card: with dummy on lead the acting hand's count is
                // declarer's, so dummy leads its own lowest, whatever declarer holds.
                nt_lead::lowestByCount(memo, decided);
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
    // 37. Early against the right-hand opponent's overcall above the one level in the noted
    // suit that neither of us controls: low in a seven-card suit missing the queen, then note the
    // suit found again.
    const char theirLevel = theirLastBid(kCallLevel);
    const Suit overcall = strainIndex(theirLastBid(kCallStrain));
    if (belowSlam && tricks <= 2 && theirSeatMark() == rhoSeatLetter() && theirLevel > '1' &&
        theirLevel <= '7' && inSuitRange(overcall) && overcall == g.playMemoSuitB &&
        !holdsMasterInSuit(overcall) && !partnerHoldsMasterOf(overcall) &&
        findStatSuitMissingRank(kQueen)) {
        const Suit c = g.chosenSuit;
        if (untouched(c) && lengthWithDummyOfChosen() == 7 && heldRank(s, c, 3) >= kTen &&
            holdingLength(p, c) == 2 && heldRank(p, c, 1) >= kTen &&
            findSuitToCashOrEstablish(true) && card_action::lowestOfChosen(decided)) {
            const Suit ledSuit = g.chosenSuit;
            if (findStatSuitMissingRank(kQueen)) {
                g.chosenSuitMemo = g.chosenSuit;
                g.chosenSuit = ledSuit;
            }
            g.suitChoiceFlags[1] = 1;
            return true;
        }
    }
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
            wouldMakeContractWith(sideLengthInSuit(c) + 2)) {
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
    // 42. A long suit missing the ace that no other solid suit or running memo suit overrides:
    // the chosen suit by the plan.
    if (belowSlam && findLongSuitMissingAce() &&
        (heldRank(p, g.chosenSuit, 2) != kQueen || tricks < 5 || !findOtherSolidPlannedSuit() ||
         !findSuitWithMaster(true, false) || findSuitWithMasterForPlay(g.chosenSuit) != 0 ||
         (g.playMemoL != g.chosenSuit && !memoSuitTopFourNotLast()))) {
        playChosenSuitByPlan(decided);
        return true;
    }
    // 43. A planned suit where partner is a singleton under the leader's honour.
    if (partnerSingletonUnderSeatHonour()) {
        const Suit c = g.chosenSuit;
        // 43a. The jack fourth, or the jack third over partner's card with the jack played: top.
        if (workHandRank(c, 4) == kJack ||
            (workHandRank(c, 3) >= kJack && heldRank(p, c, 1) < heldRank(s, c, 3) &&
             playedRank(c, 1) >= kJack)) {
            card_action::commitSuit(c, decided);
            return true;
        }
        // 43b. The master, the suit nearly all counted and no other top cards: top.
        if (holdsMasterInSuit(c) && chosenSuitNearlyAllCounted() && !ourSideHoldsTopCards(true)) {
            card_action::commitSuit(c, decided);
            return true;
        }
        // 43c. Late at notrump, partner's plan elsewhere: low in a suit to cash where partner is
        // short.
        const std::int32_t lowest = heldCountOfChosenSuit();
        if (tricks > 5 && g.trumpSuit == 0 && lowest > 0 &&
            heldRank(p, c, 1) < heldRank(s, c, lowest) && g.planSeat == p && c != g.planSuit &&
            findSuitToCashOrEstablish(true)) {
            const Suit cash = g.chosenSuit;
            if (holdingLength(p, cash) <= 1 && holdingLength(s, cash) >= 2) {
                card_action::lowestOfChosen(cash, decided);
                return true;
            }
            g.chosenSuit = c;
        }
        // 43d. Late, the leader's own open plan in the suit: top.
        if (tricks >= 5 && g.chosenSuitMemo == c && c == g.planSuit && g.planSeat == s &&
            g.planFlag == 0) {
            card_action::commitSuit(c, decided);
            return true;
        }
        // 43e. The master with no other master and partner short: top; else low.
        if (holdsMasterInSuit(c) && findSuitWithMasterForPlay(c) == 0 &&
            holdingLength(p, c) <= 1)
            card_action::commitSuit(c, decided);
        else
            card_action::lowestOfChosen(c, decided);
        return true;
    }
    // 44. A solid suit with an entry: its top card.
    if (findSolidSuitWithEntry()) {
        commitPlayDecision(decided);
        return true;
    }
    // 45. A long untouched A-K-Q suit: its top card, noted.
    if (belowSlam && pickSuitHeadedByAceKingQueen() && heldCountOfChosenSuit() >= 6 &&
        heldRank(s, g.chosenSuit, 4) != kJack && heldRank(p, g.chosenSuit, 1) != kJack &&
        untouched(g.chosenSuit)) {
        commitPlayDecision(decided);
        noteSuit(g.chosenSuit);
        return true;
    }
    // 46. Advanced level, partner's ace-king out and a split ace-king suit: low in the planned
    // suit with top cards.
    if (g.levelAdvanced != 0 && belowSlam && !chosenSuitMasterAfterEightPlayed() &&
        findSuitPartnerAceKingOut() && !partnerOtherLongSuitReady() &&
        existsSplitAceKingSuitWithoutQueen() && findPlannedSuitWithTopCards(true) &&
        card_action::lowestOfChosen(decided))
        return false;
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

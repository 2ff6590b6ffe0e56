#include "engine/play/support/declaring_side_rules.h"

#include "engine/core/card_ranks.h"
#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/side_winner_count.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/card_choice/void_card_choice.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/east_west/trump_lead_choice.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/honour_structure_choice.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_lead_pickers.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/ruff_entry_pickers.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"

namespace {

Rank S(Suit suit, int k) {
    return seatRankIn(suit, k);
}
Rank P(Suit suit, int k) {
    return partnerRankIn(suit, k);
}

// curSeat's lowest trump: at its own trump count when declarer, at dummy's otherwise.
Rank seatLowestTrump() {
    const std::int32_t count = isCurrentSeatDeclarer() ? trumpHeldCount() : dummyTrumpCount();
    return S(sharedGlobal().trumpSuit, count);
}

// Aces and kings of the hand under evaluation: suits headed by the ace, and suits with the
// king first or second.
int acesAndKingsOfHand() {
    int count = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (dealtRankIn(suit, 1) == kAce) ++count;
        if (dealtRankIn(suit, 1) == kKing || dealtRankIn(suit, 2) == kKing) ++count;
    }
    return count;
}

// The steps of the entry and ruff rules, in order, while nothing is decided.
void entryAndRuffSteps(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    const Suit longest = longestSuit();

    // Step 1. The suit to establish, from the top.
    if (takeEstablishSuitTopCard() && t != g.notrumpLeadSuit) {
        g.chosenSuit = g.curSuit;
        commitPlayDecision(decided);
        return;
    }
    // Step 2. Our long suit over partner's low cards: its top card.
    if (inSuitRange(longest) && longest != t && P(longest, 1) <= kTen &&
        P(longest, 1) < S(longest, 1)) {
        g.chosenSuit = longest;
        commitPlayDecision(decided);
        return;
    }
    // Step 3. Declarer crosses to partner's master or ace.
    if (isCurrentSeatDeclarer() && partnerEntrySuitOutsideBidSuit()) {
        g.curSuit = g.chosenSuit;
        if (chooseLowestOrTopInSuit() != 0) {
            decided = 1;
            return;
        }
    }
    // Step 4. Our master in the suit with the highest top card, when tricks are short.
    if (highestTopCardSuit()) {
        g.curSuit = g.chosenSuit;
        if ((opponentsWouldSetWith(1, false) || g.callLevel > '5') && holdsMasterCard()) {
            decided = 1;
            return;
        }
    }
    // Step 5. Lead towards partner's queen second while a trick can be spared.
    if (!opponentsWouldSetWith(1, false)) {
        for (Suit s = kSpades; s <= kDiamonds; ++s) {
            if (P(s, 2) != kQueen || playedRank(s, 1) == kAce) continue;
            if (S(s, 1) == kNoCard || S(s, 1) == kAce) continue;
            g.curSuit = s;
            if (chooseLowestOrTopInSuit() != 0) {
                decided = 1;
                return;
            }
        }
    }
    // Step 6. Trumps drawn: a low trump to partner's higher one.
    if (trumpsAccountedFor() && findSuitToLeadThrough() && seatLowestTrump() < P(t, 1)) {
        g.chosenSuit = t;
        if (chooseLowestCardOfChosenSuit()) {
            decided = 1;
            return;
        }
    }
    // Step 7. Our ace beside partner's singleton.
    const Suit aceSuit = suitWithAceAndPartnerSingleton();
    if (inSuitRange(aceSuit) && aceSuit != t) {
        g.curSuit = aceSuit;
        g.chosenSuit = aceSuit;
        if (holdsMasterCard() && P(t, 1) != kNoCard && g.trumpContract) {
            commitPlayDecision(decided);
            return;
        }
        if (chooseLowestCardOfChosenSuit() &&
            (!opponentsWouldSetWith(1, false) || ourSideHasMasterSequence())) {
            decided = 1;
            return;
        }
    }
    // Step 8. Partner's entry planned: cross with a low trump under partner's (when our
    // lowest trump is not below partner's, step 9 looks for another entry).
    if (partnerMasterSuitPlan() && trumpsAccountedFor() && S(t, 1) != kNoCard &&
        seatLowestTrump() < P(t, 1)) {
        g.chosenSuit = t;
        if (chooseLowestCardOfChosenSuit()) decided = 1;
    } else if (findEntryToPartnerInPlannedSuit()) {
        // Step 9. An entry to partner in a planned suit, or our losing side singleton.
        if (chosenSuitTopHonourOut()) {
            commitPlayDecision(decided);
        } else if (chooseLowestCardOfChosenSuit()) {
            decided = 1;
        }
    } else if (pickSideSingleton() && !holdsMasterCard()) {
        commitPlayDecision(decided);
    }
    if (decided) return;
    // Step 10. A discard or signal card when void.
    if (chooseCardWhenVoidOrSignal()) {
        updateTrickWinner();
        decided = 1;
    }
}

}  // namespace

void declarerEntryAndRuffRules(Flag& decided) {
    if (decided) return;
    CurSuitGuard keep;
    entryAndRuffSteps(decided);
}

bool playChosenSuitHonourRule(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit c = g.chosenSuit;
    if (!inSuitRange(c)) return false;
    const Rank partnerTop = P(c, 1);
    // Step 1. Duck in the suit when another suit is there to cash or set up.
    if (partnerTop >= kNine && findSuitForDuck() && g.curSuit == c &&
        findSuitToCashOrEstablish(false)) {
        if (chooseLowestCardOfChosenSuit()) decided = 1;
        return decided != 0;
    }
    bool lowest = false;
    if (partnerTop >= kJack) {
        // Step 2. Partner's bare honour below our long suit: lead the top with controls.
        if (dealtRankIn(c, 1) <= kTen || P(c, 2) != kNoCard || partnerTop == kAce) {
            lowest = true;
        } else if (dealtRankIn(c, 2) == kTen && seatLengthIn(c) >= 6 && S(c, 5) == kSeven &&
                   playedRank(c, 1) == kNoCard && dealtRankIn(c, 1) != kAce &&
                   acesAndKingsOfHand() > 2) {
            g.chosenSuitMemo = c;
            g.planSuit = c;
            g.planSeat = g.curSeat;
            commitPlayDecision(decided);
            return true;
        }
    }
    // Step 3. Partner's top card eight or lower: the top card.
    if (!lowest && partnerTop > kEight) lowest = true;
    // Step 4. The lowest card.
    if (lowest) {
        if (chooseLowestCardOfChosenSuit()) decided = 1;
        return decided != 0;
    }
    // Step 5. The top card.
    if (S(c, 1) == kNoCard) return false;
    commitPlayDecision(decided);
    return true;
}

bool followPlanSuitRule(Flag& decided) {
    AGlobal& g = sharedGlobal();
    // Step 1. The planned suit runs to the contract: note it.
    if (sidePlannedCurrentSuit() && contractMadeByRunningSuit()) {
        g.chosenSuitMemo = g.curSuit;
        return true;
    }
    // Step 2. An honour of a planned suit is out below slam: leave it to later rules.
    if (!decided && findSuitOpponentsHoldHonour() && g.callLevel < '6') return false;
    // Step 3. A suit to exit in.
    if (pickSuitForExit(false)) {
        if (g.playMemoSuitC > 1 && g.dummyLetter == partnerLetter() &&
            findSuitPartnerVoidOneOut() && chooseLowestCardOfChosenSuit()) {
            decided = 1;
        } else {
            commitPlayDecision(decided);
        }
        return false;
    }
    // Step 4. The plan's suit, from this seat, with partner holding two or more.
    const Suit plan = g.planSuit;
    if (!decided && inSuitRange(plan) && partnerLengthIn(plan) >= 2 && seatLengthIn(plan) > 0 &&
        g.planSeat == g.curSeat && !planMemoBOpenForPlanSuit()) {
        if (longestSuitRunsFree()) {
            commitPlayDecision(decided);
            return false;
        }
        g.chosenSuit = plan;
        const PlanMemo& memo = g.planMemoB;
        if (memo.suit == plan && memo.seat == g.curSeat && memo.flag &&
            playedRank(plan, 5) == kNoCard && S(plan, 2) <= kJack && P(plan, 2) <= kJack) {
            g.planSeat = 0;
            g.planSuit = 0;
            return false;
        }
        if (!g.planFlag || !chooseLowestCardOfChosenSuit()) {
            commitPlayDecision(decided);
            return false;
        }
        decided = 1;
        // Honours in both hands of a noted notrump suit: remember the suit for later tricks.
        if (g.chosenSuitMemo == g.chosenSuit && !g.trumpContract && g.suitChoiceFlags[1] &&
            playedRank(plan, 4) == kNoCard && P(plan, 4) >= kSeven && P(plan, 1) >= kQueen &&
            S(plan, 2) >= kSeven && S(plan, 1) >= kQueen && !isRankAccountedForIn(plan, kAce)) {
            g.playRuleFlagA = 1;
            g.playMemoI = plan;
        }
        return false;
    }
    // Step 5. Note a long suit with the three top honours.
    if (g.playMemoSuitC == 0 && pickLongSuitWithTopThree() && g.leadPlanSuit > 0 &&
        g.chosenSuit != g.leadPlanSuit) {
        g.chosenSuitMemo = g.chosenSuit;
        return true;
    }
    return false;
}

bool trumpWinnersMakeContract() {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    g.curSuit = t;
    const bool topThree = chooseTrumpLead();
    bool ready = false;
    switch (g.planTrickTarget) {
        case 8:
            ready = topThree && isRankAccountedFor(kJack) && !highCardPlayedInSuit(kJack) &&
                    isRankAccountedFor(kTen) && !highCardPlayedInSuit(kTen);
            break;
        case 9:
            ready = topThree && isRankAccountedFor(kJack) && !highCardPlayedInSuit(kJack);
            break;
        case 10:
            ready = topThree;
            break;
        case 11:
            ready = ourSideDealtTopHonours(t, true);
            break;
        case 12:
            ready = isRankAccountedFor(kAce) && highestPlayed(t) != kAce;
            break;
        case 13:
            ready = true;
            break;
        default:
            return false;
    }
    return ready && countWinnersWithPartner(0);
}

#include "engine/play/declarer_card/late_plan_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/resets.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_card/named_suit_rules.h"
#include "engine/play/declarer_card/suit_finders.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/east_west_defence/dummy_long_suit.h"
#include "engine/play/north_defence/early_honour_suits.h"
#include "engine/play/north_defence/fallback_module_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/notrump/suit_pair_choices.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace declarer_card;
using declarer_reads::dealt;
using declarer_reads::located;
using declarer_reads::nonePlayed;
using declarer_reads::own;
using declarer_reads::partners;

namespace {

// Where the late plan rules go on.
enum class Next { GoOn, Rule6, Rule7, Rule8, Rule9, Rule13, Rule14, Rule16, Rule17, Stage7,
                  LeaveAtOnce, SkipLastRules };

bool trumpsOut(const DeclarerCardChoice& c) {
    return sharedGlobal().trumpContract && !c.trumpsAccounted;
}
bool ownPlanFor(Suit s) {
    const AGlobal& g = sharedGlobal();
    return g.planSuit == s && g.planSeat == g.curSeat;
}

// Rules 1 to 7.
Next planSuitRules(DeclarerCardChoice& c, Suit n) {
    AGlobal& g = sharedGlobal();
    const Suit t = c.trumps;
    // 1. The right-hand opponent led a two: the seat's master of the named suit, planned.
    if (trumpsOut(c) && n != t && !g.trumpSafetyFlag && g.ledCardRank == 1 &&
        g.leaderLetter == rhoSeatLetter() && playedAtLeast(n, 8) && findSuitWithMasterForSeat() &&
        !opponentShowedOutOf(g.chosenSuit) && g.chosenSuit == n && g.callLevel <= '5' &&
        lengthWithDummy() <= 5 && g.suitChoiceFlags[1] && !g.playRuleFlagB && holdsMasterCard() &&
        planSuitFromFlags(1)) {
        playTopCard(c, n);
        return Next::Stage7;
    }
    // 2. The named suit run down to the seat's master: given up.
    if (trumpsOut(c) && n != t && playedAtLeast(n, 8) && findSuitWithMasterForSeat() &&
        g.chosenSuit == n) {
        g.chosenSuitMemo = 0;
        return Next::LeaveAtOnce;
    }
    // 3. A slam plan suit partner is void in: by the holding, handed on when two are left.
    const Suit cur = g.curSuit;
    if (ownPlanFor(n) && g.planFlag && g.suitChoiceFlags[1] && g.callLevel >= '6' &&
        partnerHoldsTrump() && partnerLengthIn(cur) == 0 && seatLengthIn(cur) >= 2 &&
        !ourSideHonoursAllWin() && chooserInCurrent(c.decided)) {
        if (seatLengthIn(cur) == 2) {
            g.chosenSuitMemo = t;
            resetPlayTargets(1);
            g.suitChoiceFlags[1] = 0;
            g.playRuleFlagB = 1;
        }
        return Next::Stage7;
    }
    // 4. Early at a slam, the planned suit missing only the ace: its master or low.
    if (c.tricks < 5 && trumpsOut(c)) {
        if (g.callLevel >= '6') {
            if (!g.playRuleFlagB && isSide(c, n) && n == g.planSuit &&
                (holdsMasterInSuit(n) || (lacksMasterOutsideSuit(n, false) && seatLengthIn(n) > 0)) &&
                planSuitMissingOnlyAce() && g.chosenSuit == t) {
                g.planSuit = n;
                g.planSeat = 0;
                g.chosenSuit = n;
                if (holdsMasterInSuit(n)) {
                    playTopCard(c, n);
                } else {
                    playLowestCard(c, n);
                }
                return Next::Stage7;
            }
        } else {
            return Next::Rule6;
        }
    }
    // 5. At a slam the ruff plan of rule 6 is passed over.
    if (g.callLevel >= '6') return Next::Rule7;
    return Next::Rule6;
}

// Rule 6: the Advanced level's king-doubleton ruff plan.
Next kingDoubletonRuffPlan(DeclarerCardChoice& c, Suit n) {
    AGlobal& g = sharedGlobal();
    const Suit t = c.trumps;
    if (g.levelAdvanced && !c.defender && n > 0 && playedAtLeast(n, 8) && g.trumpContract &&
        nonePlayed(t) && !c.trumpsAccounted && g.trumpFitLength == 8 && dealt(n, 2) == kKing &&
        workHandLength(n) <= 3 && seatLengthIn(n) > 0 && partnerLengthIn(n) >= 3 && ownPlanFor(n) &&
        pickSideSuitSeatIsVoidIn() && !lacksMasterOutsideSuit(n, true)) {
        g.chosenSuit = n;
        g.chosenCardIndex = 1;
        c.decided = 1;
        g.chosenSuitMemo = 0;
        g.suitChoiceFlags[1] = 0;
        resetPlayTargets(1);
        return Next::Stage7;
    }
    return Next::Rule7;
}

// Rule 7: a suit missing only the ace.
Next suitMissingOnlyAce(DeclarerCardChoice& c, Suit n) {
    AGlobal& g = sharedGlobal();
    const Suit t = c.trumps;
    if (g.playFlagE) return Next::Rule8;
    if (g.callLevel == '6' && !g.playRuleFlagB && n != t && c.tricks <= 2 &&
        isSide(c, g.planSuit) && g.planSeat == g.curSeat && g.planFlag) {
        return Next::Rule8;
    }
    if (!planSuitMissingOnlyAce()) return Next::Rule8;
    // The suit found: the rule plays in it even when the partner test below finds a master
    // suit of its own and leaves that one chosen.
    const Suit found = g.chosenSuit;
    if (!(g.playRuleFlagB || found != t || !chosenSuitPartnerThirdCard(false))) return Next::Rule8;
    if (nonePlayed(found) && partnerLengthIn(found) <= 1 && partners(found, 1) >= kJack) {
        playLowestCard(c, found);
    } else if (own(found, 1) >= partners(found, 1) || ourSideHoldsTopCards(true) ||
               heldCountOfChosenSuit() != partnerSuitCount(true) ||
               !fourHighCardsAccounted(found)) {
        playTopCard(c, found);
    } else if (!playLowestCard(c, found)) {
        playTopCard(c, found);
    }
    return Next::Stage7;
}

// Rules 8 to 13.
Next runDownRules(DeclarerCardChoice& c, Suit n) {
    AGlobal& g = sharedGlobal();
    const Suit t = c.trumps;
    const Suit cur = g.curSuit;
    // 8. A small slam, the seat's master of the named suit with partner void: low in the only
    //    side suit beside the trumps.
    if (!c.defender && n > 0 && playedAtLeast(n, 8) && trumpsOut(c)) {
        if (seatHoldsTrump() && g.trumpFitLength > 7 && holdsMasterInSuit(n) &&
            g.callLevel == '6' && n != t && holdsMasterCard() && canDrawOutstandingTrumps() &&
            partnerLengthIn(n) == 0 && partnerHoldsTrump() && ownPlanFor(n) && !g.planFlag &&
            partnerLengthIn(cur) <= 1 && onlySideSuitWithTrumps() && g.chosenSuit == cur &&
            !opponentShowedOutOf(cur) && !findSuitToCashOrEstablish(false) &&
            playLowestCard(c, cur)) {
            return Next::Stage7;
        }
    }
    // 9. Trumps named and the seat's last side suit its master, partner out of trumps: cash it.
    if (trumpsOut(c) && !c.defender && n == t && holdsOnlyOneSuit() && partnerLengthIn(t) == 0 &&
        holdsMasterInSuit(g.chosenSuit)) {
        playTopCard(c, g.chosenSuit);
        return Next::Stage7;
    }
    // 10. The seat's master of a run-down named suit with trumps: the last rules only.
    if (!c.defender && trumpsOut(c) && n > 0 && playedAtLeast(n, 8) && seatHoldsTrump() &&
        g.trumpFitLength > 7 && holdsMasterInSuit(n)) {
        return Next::Stage7;
    }
    // 11. A trump won the last trick, the seat's long strong suit partner is void in: a trump.
    if (c.defender || !g.trumpContract) return Next::Rule13;
    const Suit ch = g.chosenSuit;
    if (g.callLevel <= '5' && !c.trumpsAccounted && n != t && g.lastTrickWinner.suit == t &&
        !playedAtLeast(t, 5) && seatHoldsTrump() && partnerLengthIn(ch) == 0 &&
        own(ch, 1) >= kQueen && seatLengthIn(ch) >= 5 && g.trumpFitLength > 7 &&
        ourSideDealtTopHonours(ch, false)) {
        g.playRuleFlagB = 1;
        g.playRuleFlagC = 1;
        playByCardChooser(c, t);
        return Next::Stage7;
    }
    // 12. A small slam, the seat short in the named suit: partner's long suit by the holding.
    std::int32_t b = 0;
    if (g.callLevel == '6' && !c.trumpsAccounted && isSide(c, n) && seatLengthIn(n) <= 1 &&
        ourSideWinnersAfterPlay() && canDrawOutstandingTrumps() &&
        !pickSuitByHonourCombination(false) && ownPlanFor(n) && seatHoldsTrump() &&
        seatLengthIn(cur) <= 1 && findSuitWithMasterForPlay(cur) == kNoSuit &&
        partnerLongSuitsPattern(b) && b == cur && !opponentShowedOutOf(cur) &&
        chooserInCurrent(c.decided)) {
        g.planSeat = c.partner;
        g.planFlag = 0;
        return Next::Stage7;
    }
    if (g.callLevel >= '6') return Next::Rule14;
    return Next::Rule13;
}

// Rule 13: the seat's singleton opposite partner's ace on eight trumps.
Next singletonUnderPartnersAce(DeclarerCardChoice& c, Suit n) {
    AGlobal& g = sharedGlobal();
    const Suit t = c.trumps;
    if (g.trumpFitLength == 8 && countHighTrumpsWithPartner() == 3 && !c.defender &&
        !c.trumpsAccounted && n != t && n == g.planSuit && n > 0 && !playedAtLeast(n, 5) &&
        !g.playRuleFlagB && g.suitChoiceFlags[1] && partners(n, 1) == kAce &&
        seatLengthIn(n) == 1 && handPlayEvaluation(true) == n && !opponentsWouldSetWith(1, false) &&
        ourSideWinnersAfterPlay() && findSuitWithMasterForPlay(t) == kNoSuit &&
        chooserInCurrent(c.decided)) {
        g.planSeat = c.partner;
        g.planFlag = 1;
        return Next::Stage7;
    }
    return Next::Rule14;
}

// Rules 14 to 16.
Next trumpSwitchRules(DeclarerCardChoice& c, Suit n) {
    AGlobal& g = sharedGlobal();
    const Suit t = c.trumps;
    const Seat seat = g.curSeat;
    if (c.defender) return Next::Rule17;
    if (n != t) {
        // 14a. The seat short under partner's honour with the trumps to draw: a trump.
        if (n > 0 && trumpsOut(c) && own(n, 1) < partners(n, 1) && ourSideWinnersAfterPlay() &&
            canDrawOutstandingTrumps() && seatLengthIn(n) <= 1 &&
            !pickSuitByHonourCombination(false) &&
            (g.playRuleFlagB || !lhoVoidInTrumps() || g.planSeat != seat ||
             g.planSuit != c.entrySuit)) {
            g.playRuleFlagB = 1;
            g.playRuleFlagC = 1;
            g.curSuit = t;
            if (g.callLevel >= '6' && c.declarer && own(t, 1) >= kQueen && partners(t, 1) >= kQueen &&
                playedRank(t, 1) >= kQueen && g.planSuit == t && g.planSeat == seat &&
                !g.planFlag && n == g.countedLongestSuit && resumeFromLeader(true)) {
                g.playRuleFlagB = 0;
                g.playRuleFlagC = 0;
                c.decided = 1;
                g.planSuit = n;
            } else {
                playByCardChooser(c, t);
            }
            return Next::Stage7;
        }
        // 14b. Late, the seat's last trump: low in the suit led to it for partner.
        if (c.tricks > 6 && g.callLevel <= '5') {
            if (c.trumpsAccounted || !g.trumpContract) return Next::Rule16;
            if (seatLengthIn(t) == 1 && partnerLengthIn(t) == 0 && !holdsMasterInSuit(n) &&
                pickSuitPartnerIsVoidIn() && pickSideSuitSeatIsVoidIn() &&
                partnerLengthIn(g.chosenSuit) > 0 && g.chosenSuit == g.ledCardSuit &&
                g.ledCardRank <= 4 && !lhoSuitMarkInChosen() && rhoVoidInTrumps() &&
                !canDrawOutstandingTrumps() && !holdsMasterInSuit(t) &&
                findSuitToCashOrEstablish(false) && lowestOfChosen(c.decided)) {
                g.chosenSuitMemo = 0;
                g.suitChoiceFlags[1] = 0;
                return Next::Stage7;
            }
        }
    }
    // 15. Neither item decided: the trump plays follow.
    return Next::Rule16;
}

// Rule 16: trump plays while trumps are out.
Next trumpPlays(DeclarerCardChoice& c, Suit n) {
    AGlobal& g = sharedGlobal();
    const Suit t = c.trumps;
    if (!trumpsOut(c) || n != t) return Next::Rule17;
    // Ace-king in both hands with the jack second, the left-hand opponent bid notrump: low.
    if (g.callLevel <= '5' && own(t, 1) >= kKing && partners(t, 1) >= kKing && own(t, 2) == kJack &&
        partnerLengthIn(t) >= 2 && seatLengthIn(t) >= 3 && !located(t, kQueen) && nonePlayed(t) &&
        lastOpponentBidByLho() && theirSavedCallA(kCallStrain) == 't' && playLowestCard(c, t)) {
        return Next::Rule17;
    }
    // The master trump and the ten or better, the left-hand opponent out: low in a short suit.
    if (g.callLevel <= '3' && holdsMasterInSuit(t) && own(t, 2) >= kTen && partnerHoldsTrump() &&
        playedRank(t, 2) >= kJack && !g.trumpSafetyFlag && lhoVoidInTrumps() &&
        pickSuitShortLow() && playLowestCard(c, g.chosenSuit)) {
        return Next::Rule17;
    }
    // A suit of low second cards partner is void in: its top card (at a slam, the suit after
    // the ace fell named next, when partner's lowest trump is below the seat's top trump; a
    // partner out of trumps has no trump below it).
    if (pickSuitSecondCardLow()) {
        const Suit s = g.chosenSuit;
        if (findSuitWithMasterForPlay(s) == kNoSuit && partnerLengthIn(s) == 0 &&
            !playedAtLeast(s, 4) && !opponentShowedOutOf(s)) {
            if (g.callLevel == '6' && partnerLengthIn(t) > 0 &&
                partners(t, partnerLengthIn(t)) < own(t, 1) && !opponentsWouldSetWith(1, false) &&
                pickQueenJackDoubletonAfterAce()) {
                g.chosenSuitMemo = g.chosenSuit;
                g.suitChoiceFlags[1] = 1;
            }
            playTopCard(c, s);
            return Next::Stage7;
        }
    }
    return Next::Rule17;
}

// Rules 17 to 24.
Next closingPlanRules(DeclarerCardChoice& c, Suit n) {
    AGlobal& g = sharedGlobal();
    const Suit t = c.trumps;
    const Seat seat = g.curSeat;
    // 17. Ace-jack of trumps after a low bid on our left: low.
    if (!c.defender && g.trumpContract && n == t && own(t, 1) == kAce && own(t, 2) == kJack &&
        partners(t, 1) >= kQueen && nonePlayed(t) && g.trumpFitLength == 8 &&
        lastOpponentBidByLho() && theirLastBid(kCallLevel) <= '2' &&
        theirLastBid(kCallLetter) != ' ' && !ourSideFlagF() && findSuitToCashOrEstablish(false) &&
        lowestOfChosen(c.decided)) {
        return Next::Stage7;
    }
    if (c.defender) return Next::GoOn;
    // 18. A notrump slam: switch to the noted suit run eight rounds.
    const Suit noted = g.planMemoB.suit;
    if (c.tricks > 5 && g.callLevel >= '6' && !g.trumpContract && c.entrySuit != noted &&
        inSuitRange(noted) && g.planMemoB.seat == seat && handPlayEvaluation(false) == noted &&
        seatLengthIn(noted) > 0 && playedAtLeast(noted, 8) &&
        (holdsMasterInSuit(noted) || partnerHoldsMasterIn(noted)) && !holdsMasterInSuit(n) &&
        !partnerHoldsMasterIn(n)) {
        g.chosenSuitMemo = noted;
        chooseDeclarerSideCard(c.decided);
        return Next::Stage7;
    }
    // 19. Partner's single trump: low in the seat's last side suit partner is void in.
    if (trumpsOut(c) && n == t && partnerLengthIn(t) == 1 && !trumpControlTest() &&
        onlyOneSideSuitLeft(false)) {
        const Suit s = g.chosenSuit;
        if (partnerLengthIn(s) == 0 && !playedAtLeast(s, 9) && !holdsMasterInSuit(s) &&
            !opponentShowedOutOf(s) && !partnerHoldsMasterIn(t) &&
            wouldMakeContractWith(trumpHeldCount()) && playLowestCard(c, s)) {
            return Next::Stage7;
        }
    }
    // 20. Game on eight trumps, the seat's single card of its plan suit: by the holding. The
    //     current suit is read as the rules before leave it (a low card that found the seat
    //     void has moved it).
    const Suit cur = g.curSuit;
    if (trumpsOut(c) && n > 0 && playedAtLeast(n, 8) && g.trumpFitLength == 8 &&
        trumpControlTest() && partners(t, 1) >= kQueen && partnerLengthIn(t) >= 3 &&
        isGameContract() && !g.trumpSafetyFlag && !opponentsWouldSetWith(2, false) &&
        g.suitChoiceFlags[1] && seatLengthIn(cur) <= 1 && ownPlanFor(cur) && !g.planFlag &&
        ourSideHoldsTopCards(false) && ourSideWinnersAfterPlay() &&
        lacksMasterOutsideSuit(cur, false) && chooserInCurrent(c.decided)) {
        return Next::Stage7;
    }
    // 21. Game with the trumps under control: re-enter with the trumps named (once: with the
    //     trumps already named the rule would call itself again).
    if (g.trumpContract && n > 0 && n != t && playedAtLeast(n, 7) && g.trumpFitLength > 7 &&
        trumpControlTest() && isGameContract() && !ourSideDealtTopHonours(t, true) &&
        !opponentsWouldSetWith(2, false)) {
        g.chosenSuitMemo = t;
        chooseDeclarerSideCard(c.decided);
        return Next::Stage7;
    }
    // 22. A short master side suit partner ruffs, planned: low.
    const Suit ch = g.chosenSuit;
    if (g.trumpContract && isSide(c, n) && partnerHoldsTrump() && !trumpControlTest() &&
        partnerLengthIn(ch) == 0 && holdsMasterInSuit(ch) && seatLengthIn(ch) >= 2 &&
        !honoursAllWinChosen() && lengthWithDummyOf(ch) <= 4 && g.trumpFitLength > 9 &&
        g.trumpSafetyFlag && !opponentShowedOutOf(ch) && ownPlanFor(ch) && g.planFlag &&
        playLowestCard(c, ch)) {
        return Next::Stage7;
    }
    // 23. A notrump slam: re-enter with the noted suit.
    const Suit first = firstNotedSuit();
    if (!g.trumpContract && g.callLevel == '6' && n > 0 && partnerLengthIn(n) == 0 &&
        seatLengthIn(n) <= 1 && !holdsMasterInSuit(n) && inSuitRange(first) && first != n &&
        g.playMemoL != 0 && g.playMemoL != n) {
        g.chosenSuitMemo = first;
        chooseDeclarerSideCard(c.decided);
        return Next::Stage7;
    }
    // 24. Five of a suit on seven trumps, partner's long suit beside: duck in the other suit.
    if (c.tricks < 5 && trumpsOut(c) && g.callLevel == '5' && n == t && !g.suitChoiceFlags[1] &&
        !g.playRuleFlagB && !g.playRuleFlagC && holdsMasterInSuit(t) && !trumpControlTest() &&
        ourSideHoldsTopCards(false) && !playedAtLeast(t, 3) && g.trumpFitLength == 7 &&
        countHighTrumpsWithPartner() == 5 && !opponentShowedOutOf(t) && longestSuitLength() <= 5 &&
        c.declarer) {
        const Suit ls = strictlyLongestSuitByCount();
        if (inSuitRange(ls) && partnerLengthIn(ls) >= 6 && own(ls, 1) <= kJack &&
            seatLengthIn(ls) <= 2 && nonePlayed(ls) && findOtherSuitWithThreeHonours() &&
            workHandLength(g.chosenSuit) >= 5 && own(g.chosenSuit, 3) == kQueen &&
            partnerLengthIn(g.chosenSuit) <= 1) {
            if (chooserInCurrent(c.decided)) {
                g.suitChoiceFlags[1] = 1;
                g.playRuleFlagB = 1;
                g.playRuleFlagC = 1;
                return Next::Stage7;
            }
        }
    }
    return Next::GoOn;
}

// Rule 25: the default.
Next defaultCard(DeclarerCardChoice& c) {
    AGlobal& g = sharedGlobal();
    if (!c.defender) {
        if (g.chosenSuitMemo != 0) playTopCard(c, g.chosenSuitMemo);
        return Next::Stage7;
    }
    const Suit lead = g.leadMemo;
    if (lead == 0) return Next::SkipLastRules;
    if (seatLengthIn(lead) > 0) playTopCard(c, lead);
    return Next::Stage7;
}

}  // namespace

bool latePlanRules(DeclarerCardChoice& c) {
    AGlobal& g = sharedGlobal();
    if (c.decided) return true;
    const Suit n = g.chosenSuitMemo;
    Next next = planSuitRules(c, n);
    if (next == Next::Rule6) next = kingDoubletonRuffPlan(c, n);
    if (next == Next::Rule7) next = suitMissingOnlyAce(c, n);
    if (next == Next::Rule8) next = runDownRules(c, n);
    if (next == Next::Rule13) next = singletonUnderPartnersAce(c, n);
    if (next == Next::Rule14) next = trumpSwitchRules(c, n);
    if (next == Next::Rule16) next = trumpPlays(c, n);
    if (next == Next::Rule17 && !c.decided) next = closingPlanRules(c, n);
    if (next == Next::LeaveAtOnce) {
        c.leaveAtOnce = true;
        return true;
    }
    if (next == Next::GoOn && !c.decided) next = defaultCard(c);
    return next != Next::SkipLastRules;
}

void lastTrumpRules(DeclarerCardChoice& c) {
    AGlobal& g = sharedGlobal();
    const Suit t = c.trumps;
    const Suit memo = g.chosenSuitMemo;
    const Seat seat = g.curSeat;
    if (!c.decided && !c.defender) {
        // 27. Trumps named with the establishment suit evaluated: a trump towards it.
        const Suit e = g.establishSuit;
        if (trumpsOut(c) && memo == t && e > 0 && canDrawOutstandingTrumps() &&
            handPlayEvaluation(false) == e && seatLengthIn(e) > 0 && pickSideSuitSeatIsVoidIn()) {
            g.playRuleFlagB = 1;
            if (!(own(t, 1) < partners(t, 1) && chooserInCurrent(c.decided))) playTopCard(c, t);
        }
    }
    // 28. Eight trumps at game, partner's jack doubleton under the fallen ace: low in the
    //     planned suit partner is void in.
    if (!c.decided && !c.defender && trumpsOut(c) && !g.playRuleFlagB && memo != t &&
        canDrawOutstandingTrumps() && pickSuitPartnerIsVoidIn() && g.chosenSuit == memo &&
        g.trumpFitLength == 8 && workHandLength(t) < 5 && isGameContract() &&
        g.callLevel <= '5' && ownPlanFor(memo) && g.planFlag && partnerLengthIn(memo) == 0 &&
        lacksMasterOutsideSuit(memo, false) && findSuitWithMasterForPlay(t) == kNoSuit &&
        countHighTrumpsWithPartner() == 4 && partnerLengthIn(t) == 2 && partners(t, 2) == kJack &&
        !playedAtLeast(t, 6) && playedRank(t, 1) == kAce && seatLengthIn(memo) > 0) {
        g.chosenSuit = memo;
        g.chosenCardIndex = seatLengthIn(memo);
        c.decided = 1;
    }
    if (c.defender || !g.trumpContract) return;
    const Suit cur = g.curSuit;
    // 29. A slam plan suit counted out: by the holding; partner void with long trumps while
    //     one more trick sets us: the seat's lowest card of the named suit, whatever was chosen.
    if (ownPlanFor(memo) && g.planFlag && partnerHoldsTrump() && partnerLengthIn(cur) == 0 &&
        seatLengthIn(cur) >= 2 && g.callLevel == '6' && !c.decided && g.suitChoiceFlags[1] &&
        trumpsAllOut(1) && cur == memo && cur != t &&
        sideLengthInCurrentSuit() + playedSlotCount(cur) == 12 && lhoSuitMark() &&
        topTrumpBeatsOpponents(true)) {
        chooserInCurrent(c.decided);
    }
    if (memo > 0 && seatLengthIn(memo) > 0 && partnerLengthIn(memo) == 0 &&
        partners(t, 3) >= kNine && countHighTrumpsWithPartner() == 5 &&
        opponentsWouldSetWith(1, false)) {
        g.chosenSuit = memo;
        g.chosenCardIndex = seatLengthIn(memo);
        c.decided = 1;
    }
    // 30. The seat's single trump with its run-down plan suit: the top card from the leader.
    const Suit plan = g.planSuit;
    if (!g.playRuleFlagB && plan == memo && plan == cur && g.planSeat == seat && !g.planFlag &&
        !c.trumpsAccounted && g.suitChoiceFlags[1] && g.callLevel <= '5' && g.trumpSafetyFlag &&
        g.trumpFitLength == 8 && seatLengthIn(t) == 1 && partnerLengthIn(plan) <= 1 &&
        playedAtLeast(plan, 8) && plan == g.countedLongestSuit && !opponentsHoldHighTrump() &&
        opponentShowedOutOf(t) && !opponentShowedOutOfCurrentSuit() &&
        findSuitWithMasterForPlay(cur) == kNoSuit && ourSideHonoursAllWin() &&
        !opponentsWouldSetWith(1, false) && resumeFromLeader(true)) {
        c.decided = 1;
    }
}

#include "engine/play/declarer_card/late_card_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/valuation.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_card/draw_trumps_rules.h"
#include "engine/play/declarer_card/suit_finders.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/north_defence/both_singletons.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace declarer_card;
using declarer_reads::dealt;
using declarer_reads::located;
using declarer_reads::nonePlayed;
using declarer_reads::own;
using declarer_reads::partners;
using declarer_reads::rankPlayed;

namespace {

using Next = LateCardNext;

// Clear and stop: the named suit is given up and the last trump rules follow.
Next clearAndStop() {
    sharedGlobal().chosenSuitMemo = 0;
    return Next::LastTrumpRules;
}
// Our cards of the current suit cover those still out.
bool weCoverTheRest(Suit cur) {
    const int ours = sideLengthInCurrentSuit();
    return ours >= 13 - ours - playedSlotCount(cur);
}
// The plan suit is the named suit, run eight rounds, the seat holding it and partner void.
bool planSuitRunEightRounds(Suit n) {
    const AGlobal& g = sharedGlobal();
    return g.planSuit > 0 && g.planSuit == n && playedRank(n, 8) != kNoCard && !g.playRuleFlagB &&
           g.suitChoiceFlags[1] && partnerLengthIn(n) == 0 && seatLengthIn(n) > 0;
}

// Rules 1 to 10. Answers LastTrumpRules when a rule goes to the last rules, LatePlanRules to
// go on (rule 11).
Next firstRules(DeclarerCardChoice& c, Suit n) {
    AGlobal& g = sharedGlobal();
    const Suit t = c.trumps;
    const Suit cur = g.curSuit;
    const bool master = ourSideHasMasterSequence();
    // 2. Partner can ruff the named side suit: only the last rules.
    if (g.trumpContract && !master && g.suitChoiceFlags[1] && isSide(c, n) &&
        partnerLengthIn(n) == 0 && partnerHoldsTrump()) {
        return Next::LastTrumpRules;
    }
    // 3. One more trick sets us without a master sequence: the named suit given up; with it,
    //    the master from the leader when partner is short in its long suit.
    if (!c.defender) {
        if (!master && opponentsWouldSetWith(1, false)) return clearAndStop();
        std::int32_t b = 0;
        if (master && partnerLongSuitsPattern(b) && partnerLengthIn(b) <= 1 && trumpsAllOut(1) &&
            trumpControlTest() && !opponentsWouldSetWith(1, false) && resumeFromLeader(true)) {
            c.decided = 1;
            return Next::LastTrumpRules;
        }
    }
    // 4. A small slam, one trump out: the singleton for partner's ruff.
    if (g.trumpContract && g.callLevel == '6' && !c.trumpsAccounted && cur != t && master &&
        partnerHoldsTrump() && trumpsAllOut(1) && trumpControlTest()) {
        const Suit single = firstSingletonSuitHeld();
        const Suit play = choosePlaySuit(false);
        Suit s = kNoSuit;
        if (inSuitRange(single) && single != cur && partnerLengthIn(single) == 0) {
            s = single;
        } else if (inSuitRange(play) && play != cur && partnerLengthIn(play) == 0) {
            s = play;
        }
        if (s != kNoSuit && !opponentsWouldSetWith(1, false)) {
            g.chosenSuit = s;
            g.chosenCardIndex = 1;
            c.decided = 1;
            return Next::LastTrumpRules;
        }
    }
    // 5. Partner void in the current suit with trumps: the seat's card by its holding.
    if (g.trumpContract && !master && partnerLengthIn(cur) == 0 && partnerHoldsTrump() &&
        chooserInCurrent(c.decided)) {
        return Next::LastTrumpRules;
    }
    // 6. Notrump, a nine-card suit with the jack and ten out: the top card from the leader.
    if (!c.defender && !g.trumpContract && n > 0 && lengthWithDummyOf(n) == 9 &&
        ourSideDealtTopHonours(n, false) && !located(n, kJack) && !located(n, kTen) &&
        dealt(g.chosenSuit, 2) <= kTen && dealt(g.chosenSuit, 1) >= kQueen && nonePlayed(n) &&
        resumeFromLeader(true)) {
        c.decided = 1;
        return Next::LastTrumpRules;
    }
    // 7. Trumps drawn or notrump, both hands strong: by the holding.
    if ((c.trumpsAccounted || !g.trumpContract) && n > 0 && own(n, 1) >= kKing &&
        partners(n, 1) >= kKing && partnerLacksCardAtCount() && chooserInCurrent(c.decided)) {
        return Next::LastTrumpRules;
    }
    // 8. Major-suit trumps after the opponents' bid and ours in the other major: the jack or
    //    ten second, else the top card.
    const bool majorTrumps = t == kSpades || t == kHearts;
    if (!c.defender && majorTrumps && (c.trumpsAccounted || n == t) &&
        ourSideHoldsTopCards(false) && sidePlannedTrumpSuit() && !located(cur, kQueen) &&
        seatHoldsTopJackOrTenInNamedSuit() && theirSideBidFlag() && lastOpponentBidByLho() &&
        strainIndex(c.ourBid[kCallStrain]) == (t == kSpades ? kHearts : kSpades)) {
        g.chosenSuit = cur;
        const bool second = own(n, 2) == kJack || (rankPlayed(cur, kJack) && own(n, 2) == kTen);
        g.chosenCardIndex = second ? 2 : 1;
        c.decided = 1;
        return Next::LastTrumpRules;
    }
    // 9. A small slam on the planned long suit with the king or better in both hands.
    if (g.callLevel == '6' && g.planSeat == g.curSeat && !g.planFlag && isSide(c, n) &&
        g.suitChoiceFlags[1] && !g.playRuleFlagB && own(n, 1) >= kKing && n == g.planSuit &&
        !opponentsWouldSetWith(1, false) && partners(n, 1) >= kKing && nonePlayed(n) &&
        rhoVoidInTrumps() && trumpsAllOut(1) && !trumpControlTest() &&
        pickSeatVoidSuitPartnerHoldsChosen()) {
        c.decided = 1;
        g.chosenSuit = n;
        g.chosenCardIndex = 1;
        return Next::LastTrumpRules;
    }
    // 10. Both hands strong with a void beside: by the holding.
    if (n > 0 && own(n, 1) >= kKing && partners(n, 1) >= kKing && partnerLacksCardAtCount() &&
        pickSeatVoidSuitPartnerHoldsChosen() && chooserInCurrent(c.decided)) {
        return Next::LastTrumpRules;
    }
    return Next::LatePlanRules;
}

// Rules 11 to 17.
Next trumpTimingRules(DeclarerCardChoice& c, Suit n) {
    AGlobal& g = sharedGlobal();
    const Suit t = c.trumps;
    const Suit cur = g.curSuit;
    // 11. The named trumps with one trump out under control: given up.
    if (g.trumpContract && !c.trumpsAccounted && n == t && trumpsAllOut(1) && trumpControlTest()) {
        return clearAndStop();
    }
    if (!c.defender) {
        // 12. Notrump, partner's long suit with the queen third: given up.
        if (!g.trumpContract && !ourSideHasMasterSequence() && partnerLongSuitQueenThird()) {
            return clearAndStop();
        }
        const bool runSideSuit = g.suitChoiceFlags[1] && n != t && lengthWithDummy() > 6 &&
                                 playedRank(cur, 8) != kNoCard && partnerLengthIn(cur) == 0;
        if (runSideSuit && sidePlannedTrumpSuit() && !c.trumpsAccounted && seatHoldsTrump() &&
            seatLengthIn(cur) <= 1 && ourSideHasMasterSequence() &&
            opponentsWouldSetWith(1, false)) {
            g.playRuleFlagB = 1;
            g.chosenSuitMemo = t;
            playTopCard(c, t);
            return Next::LastTrumpRules;
        }
        if (g.trumpContract && runSideSuit && seatLengthIn(cur) >= 2) {
            if (holdsMasterCard() && ourSideHoldsTopTrumps() && rhoVoidInTrumps() &&
                trumpsAllOut(2) && g.planMemoC[1] == g.curSeat && g.planMemoC[2] == cur &&
                resumeFromLeader(true)) {
                c.decided = 1;
                return Next::LastTrumpRules;
            }
            if (opponentsWouldSetWith(1, false) && ourSideHoldsTopTrumps() &&
                chooserInCurrent(c.decided)) {
                return Next::LastTrumpRules;
            }
        }
    }
    // 13. Early, the seat's long queen-high suit beside dummy's trumps: a trump from the top.
    if (g.trumpContract && !c.trumpsAccounted && g.suitChoiceFlags[1] && seatHoldsTrump() &&
        partnerHoldsTrump() && !opponentShowedOutOfCurrentSuit() && c.partner == dummySeat() &&
        dealt(cur, 2) == kQueen && !sidePlannedCurrentSuit() && workHandLength(cur) >= 5 &&
        partnerLengthIn(t) >= 2 && own(cur, 1) >= kQueen && own(cur, 2) <= kNine &&
        partnerLengthIn(cur) <= 2 && !sidePlannedTrumpSuit()) {
        if (n == 0 || holdsMasterCard()) {
            playTopCard(c, t);
        } else {
            playTopCard(c, n);
        }
        return Next::LastTrumpRules;
    }
    if (!c.defender && g.trumpContract && !c.trumpsAccounted) {
        // 14. The named suit nearly gone with partner void: low in partner's singleton suit;
        //     or the draw-trumps timing rules.
        if (g.trumpSafetyFlag && playedRank(n, 11) != kNoCard && playedRank(n, 12) == kNoCard &&
            partnerLengthIn(n) == 0 && seatHoldsTrump() && partnerHoldsTrump() &&
            seatLengthIn(n) > 0 && findSuitPartnerSingletonTop() && g.chosenSuit != n &&
            lowestOfChosen(c.decided)) {
            return Next::LastTrumpRules;
        }
        if (isTimeToDrawTrumps()) {
            drawTrumpsTimeRules(c.decided);
            return Next::LastTrumpRules;
        }
    }
    // 15. The plan suit run eight rounds, partner void with trumps: low for the ruff.
    if (g.trumpContract && !c.trumpsAccounted && planSuitRunEightRounds(n) &&
        partnerLengthIn(t) >= 2 && !opponentsWouldSetWith(1, false) && holdsMasterCard() &&
        !ourSideHonoursAllWin() && lhoVoidInTrumps() && trumpsAllOut(2) &&
        topTrumpBeatsOpponents(false) && topTrumpBeatsOpponents(true) &&
        lowestOfChosen(c.decided)) {
        return Next::LatePlanRules;
    }
    // 16. The same without the ruff: cash the plan suit, low when it is planned so.
    if (!c.trumpsAccounted && planSuitRunEightRounds(n) && !opponentsWouldSetWith(1, false)) {
        g.chosenSuit = g.planSuit;
        if (!(g.planFlag && lowestOfChosen(c.decided))) playTopCard(c, g.planSuit);
        return Next::LastTrumpRules;
    }
    // 17. A long side suit with the trump majority while trumps are out: with the left-hand
    //     opponent out of the suit and of trumps, its top card when the seat holds the master,
    //     else its lowest card, both in the suit whose master and length were read.
    if (!c.defender && g.trumpContract && c.trumpMajority && isSide(c, n) && seatLengthIn(n) > 0 &&
        !c.trumpsAccounted && ourSideHasMasterSequence() && weCoverTheRest(g.curSuit)) {
        if (lhoSuitMark() && lhoVoidInTrumps()) {
            if (holdsMasterCard()) {
                playTopCard(c, g.curSuit);
            } else {
                playLowestCard(c, g.curSuit);
            }
            return Next::LastTrumpRules;
        }
        if (partnerLengthIn(n) == 0 && partnerHoldsTrump() && g.trumpSafetyFlag &&
            sidePlannedTrumpSuit() && workHandLength(n) >= 5 && lengthWithDummy() > 7 &&
            sidePlannedCurrentSuit() && ourSideDealtTopHonours(n, false)) {
            playTopCard(c, g.chosenSuit);
            return Next::LastTrumpRules;
        }
    }
    return Next::LatePlanRules;
}

// Rules 18 to 24, for the declaring side. Each rule reads the current suit as the rules before
// it leave it: a low card of the chosen suit moves it there even when the seat is void.
Next slamAndEstablishRules(DeclarerCardChoice& c, Suit n) {
    AGlobal& g = sharedGlobal();
    const Suit t = c.trumps;
    const Suit cur = g.curSuit;
    const Seat seat = g.curSeat;
    const bool trumpsOut = g.trumpContract && !c.trumpsAccounted;
    const bool ownPlan = g.suitChoiceFlags[1] && g.planSeat == seat && g.planSuit == n;
    // 18. A grand slam: low in the plan suit after its king stood.
    if (trumpsOut && g.callLevel == '7' && isSide(c, n) && n == cur && n == g.planSuit &&
        g.suitChoiceFlags[1] && own(n, 1) >= kKing && playedRank(n, 1) >= kKing &&
        !located(n, kQueen) && g.planSeat == seat && g.planFlag &&
        g.planMemoC[1] == c.partner && g.planMemoC[2] == t && topTrumpBeatsOpponents(true) &&
        opponentShowedOutOfCurrentSuit() && lowestOfChosen(c.decided)) {
        return Next::LatePlanRules;
    }
    // 19. A small slam on eight trumps, partner's ruff plan in the named suit: low.
    const Suit sideSuit = g.planSideSuit;
    if (g.callLevel == '6' && g.trumpFitLength == 8 && g.trumpSafetyFlag && trumpsOut &&
        isSide(c, n) && opponentShowedOutOf(n) && g.planSeat == c.partner && lhoVoidInTrumps() &&
        topTrumpBeatsOpponents(false) && g.planFlag && g.planSuit == n &&
        !opponentsWouldSetWith(1, false) && trumpsAllOut(2) && inSuitRange(sideSuit) &&
        seatLengthIn(sideSuit) == 0 && partnerLengthIn(sideSuit) == 0 &&
        findSuitToCashOrEstablish(false) && lowestOfChosen(c.decided)) {
        return Next::LatePlanRules;
    }
    // 20. Small-slam plays.
    if (g.callLevel == '6') {
        const Suit found = pickPlannedSuitFourTopsPartnerShort();
        const int seen = sideLengthInCurrentSuit() + playedSlotCount(g.curSuit);
        if (g.trumpContract && g.trumpFitLength == 9 && n != t && inSuitRange(found) &&
            trumpsOut && c.entrySuit == n && opponentShowedOutOfCurrentSuit() && ownPlan &&
            rhoVoidInTrumps() && g.planFlag && opponentsWouldSetWith(1, false) &&
            holdsMasterCard() && seen <= 12 && rhoSuitMark() && resumeFromLeader(true)) {
            g.planMemoD[1] = found;
            g.planMemoD[2] = c.partner;
            c.decided = 1;
            g.chosenSuitMemo = found;
            g.planSuit = found;
            g.planFlag = 0;
            return Next::LastTrumpRules;
        }
        std::int32_t b = 0;
        if (g.trumpContract && trumpsOut && isSide(c, n) && opponentShowedOutOf(n) && ownPlan &&
            rhoVoidInTrumps() && holdsMasterInAnySuit(true) && !g.planFlag &&
            opponentsWouldSetWith(1, false) && partnerLongSuitsPattern(b) &&
            seatLengthIn(b) == 0 && onlySideSuitWithTrumps() && g.chosenSuit == n &&
            lhoSuitMarkInChosen()) {
            playTopCard(c, n);
            g.planMemoC[1] = seat;
            g.planMemoC[2] = n;
            return Next::LastTrumpRules;
        }
    }
    // 21. The trump-contract filter: the named suit given up unless a plan carries it.
    if (g.trumpContract) {
        const bool carried =
            c.trumpsAccounted || n == t || !opponentShowedOutOf(n) ||
            (ownPlan && seatLengthIn(n) > 0 && rhoVoidInTrumps() && topTrumpBeatsOpponents(true) &&
             g.planFlag && !opponentsWouldSetWith(1, false) && trumpsAllOut(2)) ||
            (g.callLevel <= '5' && ownPlan && seatLengthIn(n) > 0 && lhoSuitMark() &&
             topTrumpBeatsOpponents(true) && !g.planFlag && trumpsAllOut(1));
        if (!carried) return clearAndStop();
    }
    // 22. Partner void with its second trump high: low towards its queen third.
    std::int32_t b = 0;
    if (trumpsOut && isSide(c, n) && g.trumpSafetyFlag && sidePlannedTrumpSuit() &&
        partnerLengthIn(n) == 0 && partnerHoldsTrump() && seatLengthIn(t) >= 2 && trumpsAllOut(2) &&
        lhoVoidInTrumps() && holdsMasterInSuit(t) && partnerSecondTrumpBeatsOpponents() &&
        seatLengthIn(g.curSuit) + playedSlotCount(g.curSuit) == 13 && partnerLongSuitsPattern(b) &&
        seatLengthIn(b) >= 2 && partners(b, 3) == kQueen) {
        playLowestCard(c, b);
        return Next::LastTrumpRules;
    }
    // 23. A long side suit with a plan while trumps are out.
    if (trumpsOut && isSide(c, n) && g.trumpSafetyFlag && sidePlannedTrumpSuit() &&
        partnerLengthIn(n) == 0 && partnerHoldsTrump() && workHandLength(n) >= 5 &&
        lengthWithDummy() > 6 && !opponentShowedOutOfCurrentSuit() && !sidePlannedCurrentSuit() &&
        ourSideDealtTopHonours(n, true)) {
        if (c.tricks < 4 && !g.playRuleFlagB && inSuitRange(n) && g.planSuit == n &&
            n == g.curSuit &&
            g.planSeat == seat && !g.planFlag && g.suitChoiceFlags[1] && g.callLevel == '6' &&
            g.trumpFitLength == 8 && playedRank(g.curSuit, 1) >= kKing &&
            !playedAtLeast(g.curSuit, 5) && !ourSideDealtTopHonours(n, false) &&
            resumeFromLeader(true)) {
            c.decided = 1;
            return Next::LastTrumpRules;
        }
        if (playedRank(n, 1) == kAce && !playedAtLeast(n, 8) && own(n, 1) == kKing &&
            !pickSuitBothSingletons() && playLowestCard(c, n)) {
            return Next::LastTrumpRules;
        }
        // Dummy's planned long suit with one trump out: the suit planner's mark as well.
        if (!c.declarer && !g.playRuleFlagB && inSuitRange(n) && g.planSuit == n &&
            n == g.curSuit &&
            n == g.countedLongestSuit && g.planSeat == seat && g.planFlag && trumpsAllOut(1)) {
            g.playRuleFlagB = 1;
        }
        playTopCard(c, n);
        return Next::LastTrumpRules;
    }
    // 24. Trumps drawn: play towards the establishment suit.
    const Suit e = g.establishSuit;
    if ((c.trumpsAccounted || !g.trumpContract) && inSuitRange(n) && n == g.curSuit &&
        !holdsMasterCard() && e > 0 &&
        seatLengthIn(e) > 0) {
        g.curSuit = e;
        bool lastItem = false;
        if (!g.trumpContract && c.declarer && n == g.countedLongestSuit && seatLengthIn(n) == 1 &&
            own(n, 1) < partners(n, 1) && lacksMasterOutsideSuit(n, false)) {
            if (g.northTreeFlag) {
                lastItem = true;
            } else if (handPlayEvaluation(false) == e && e != n && holdsMasterCard() &&
                       partnerLengthIn(e) > 0 && partnerLacksWinner()) {
                playTopCard(c, n);
                return Next::LastTrumpRules;
            }
        }
        if (!lastItem && !g.northTreeFlag && handPlayEvaluation(false) == e &&
            (holdsMasterCard() || ourSideHoldsTopCards(false))) {
            g.chosenSuitMemo = e;
            g.northTreeFlag = 1;
            chooseDeclarerSideCard(c.decided);
            return Next::LastTrumpRules;
        }
        if (g.chosenSuitMemo == 0) return Next::LastTrumpRules;
        playTopCard(c, g.chosenSuitMemo);
        g.northTreeFlag = 0;
        return Next::LastTrumpRules;
    }
    return Next::LatePlanRules;
}

}  // namespace

LateCardNext lateRulesByPlanAndLevel(DeclarerCardChoice& c) {
    AGlobal& g = sharedGlobal();
    // 1. A card already chosen: the last trump rules.
    if (c.decided) return Next::LastTrumpRules;
    const Suit n = g.chosenSuitMemo;
    Next next = firstRules(c, n);
    if (next == Next::LastTrumpRules || c.decided) return Next::LastTrumpRules;
    next = trumpTimingRules(c, n);
    if (next == Next::LastTrumpRules || c.decided) return Next::LastTrumpRules;
    if (c.defender) return Next::LatePlanRules;
    next = slamAndEstablishRules(c, n);
    if (c.decided) return Next::LastTrumpRules;
    return next;
}

#include "engine/play/notrump/notrump_suit_play.h"

#include <cstdlib>

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/resets.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/leading/root_suit_pickers.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/declarer_suit_finders.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/cash_or_lead.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/lead_plan.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/plan_recording_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/play_summary.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/top_honour_pickers.h"

namespace {

// What the rules read of the noted plan, taken when the follow-up starts.
struct NotedPlan {
    Seat s = kNoSeat;  // the seat on lead
    Seat p = kNoSeat;  // its partner
    Suit b = kNoSuit;  // planMemoB: suit, seat, flag
    Seat bSeat = kNoSeat;
    bool bFlag = false;
    std::int32_t tricks = 0;
    Suit w = kNoSuit;  // suit of the card that won the last trick
};

enum class Next { Rule7, Rule8, PlanSuitRules, Stop };

Rank sCard(const NotedPlan& n, Suit suit, int slot) {
    return heldRank(n.s, suit, slot);
}
Rank pCard(const NotedPlan& n, Suit suit, int slot) {
    return heldRank(n.p, suit, slot);
}
// The answer fields name a suit the leader holds, so that its top card can be led.
bool leaderHoldsChosen(const NotedPlan& n) {
    return sCard(n, sharedGlobal().chosenSuit, 1) != kNoCard;
}
int sideTotal() {
    return sideLengthInCurrentSuit() + playedCountInSuit(false);
}
bool lowest(Flag& decided) {
    if (!chooseLowestCardOfChosenSuit()) return false;
    decided = 1;
    return true;
}
void noteAndFlag(Suit suit) {
    AGlobal& g = sharedGlobal();
    g.chosenSuitMemo = suit;
    g.suitChoiceFlags[1] = 1;
}
// The king second or the king with the ten third, the ace and queen out: the finesse
// position of rules 6.4 and 6.5.
bool kingWithTenUnderAceQueen(const NotedPlan& n, Suit x) {
    return !isRankAccountedFor(kAce) && !isRankAccountedFor(kQueen) && sCard(n, x, 1) == kKing &&
           (sCard(n, x, 3) == kTen || sCard(n, x, 2) == kJack);
}

// Rule 6.13: the plan from the side's notes, and what follows from it.
Next notesPlanRule(const NotedPlan& n, Flag& decided, Flag& planMade, Flag& stopLead) {
    AGlobal& g = sharedGlobal();
    planLeadSuitFromNotes(decided, planMade, stopLead);
    const Suit y = g.leadPlanSuit;
    // x is the current suit as each step finds it: a lowest card that fails on a void, or the
    // plan of step 3, leaves it moved for the steps after.
    Suit x = g.curSuit;
    const Suit L = g.ledCardSuit;
    // 1. Seven cards with both kings: low, noted for partner.
    if (decided && pickSuitSevenCardHonours() && lowest(decided)) {
        g.planMemoD[1] = g.chosenSuit;
        g.planMemoD[2] = n.p;
        return Next::Rule7;
    }
    // 2. The plan suit where partner is void and the leader's master stands alone: its top.
    if (decided && y != -1 && y != g.chosenSuit && inSuitRange(y) && pCard(n, y, 1) == kNoCard &&
        holdsMasterInSuit(y) && findSuitWithMasterForPlay(y) == 0) {
        g.chosenSuit = y;
        g.chosenCardIndex = 1;
        return Next::Rule7;
    }
    // 3. Three notrump, eight cards of the chosen suit gone, partner's flagged A-note: plan it
    // for partner.
    const PlanMemo& a = g.planMemoA;
    const Suit c = g.chosenSuit;
    x = g.curSuit;
    if (g.callLevel == '3' && decided && n.tricks <= 4 && L != c && sideLengthInSuit(L) <= 3 &&
        playedRank(c, 8) != kNoCard && playedRank(c, 9) == kNoCard && workHandRank(c, 4) >= kTen &&
        !isRankAccountedForInChosen(kAce) && planSuitFromFlags(0) && a.suit != x && a.seat == n.p &&
        a.flag != 0 && sCard(n, a.suit, 1) != kNoCard) {
        g.curSuit = a.suit;
        g.planSuit = a.suit;
        g.planSeat = n.p;
        g.planFlag = 1;
        noteAndFlag(a.suit);
        if (chooseSuitForSeat(true) != 0) decided = 1;
        return Next::Rule7;
    }
    // 4. Three notrump early, partner's untouched A-x-10 plan suit, the right-hand opponent
    // bidding: its top.
    const Suit ps = g.planSuit;
    if (n.tricks <= 4 && g.callLevel == '3' && decided && ps > 0 && ps != g.chosenSuitMemo &&
        g.planFlag != 0 && playedRank(ps, 1) == kNoCard && pCard(n, ps, 1) == kAce &&
        pCard(n, ps, 3) >= kTen && workHandRank(ps, 1) >= kTen && pCard(n, ps, 5) != kNoCard &&
        !isRankAccountedForIn(ps, kKing) && lastOpponentBidByRho()) {
        g.chosenSuit = ps;
        g.playRuleFlagA = 1;
        commitPlayDecision(decided);
        return Next::Rule7;
    }
    // 5. Early, the plan suit's master with seven cards: its top, noted.
    x = g.curSuit;
    if (decided && n.tricks <= 3 && y != -1 && y != g.chosenSuit && inSuitRange(y) &&
        pCard(n, y, 5) != kNoCard && holdsMasterInSuit(y) && sideLengthInSuit(y) >= 7) {
        g.chosenSuit = y;
        g.chosenCardIndex = 1;
        noteAndFlag(y);
        return Next::Rule7;
    }
    // The noted suit dealt A-K with only the queen out: its card through the side's rules.
    const Suit b = n.b;
    if (decided && sCard(n, b, 1) != kNoCard && playedRank(b, 5) == kNoCard &&
        lengthWithDummyOf(b) >= 7 && ourSideDealtTopHonours(b, true) &&
        isRankAccountedForIn(b, kJack) && isRankAccountedForIn(b, kTen) &&
        !isRankAccountedForIn(b, kQueen)) {
        noteAndFlag(b);
        decided = 0;
        chooseDeclarerSideCard(decided);
        return Next::Rule7;
    }
    // Dummy's K-x-x counted suit opposite partner's length: through the side's rules.
    const Suit q = g.countedLongestSuit;
    if (decided && g.dummyLetter == partnerLetter() && q > 0 && pCard(n, q, 6) != kNoCard &&
        sCard(n, q, 2) == kKing && sCard(n, q, 3) != kNoCard && lacksMasterOutsideSuit(q, false)) {
        noteAndFlag(q);
        decided = 0;
        chooseDeclarerSideCard(decided);
        return Next::Rule7;
    }
    // At trick one, a six-card remembered suit with the ace out: withdraw the lead.
    if (decided && n.tricks == 1 && g.callLevel <= '5' && g.playMemoL == x &&
        lengthWithDummy() == 6 && !isRankAccountedFor(kAce) && pCard(n, x, 1) >= kQueen &&
        workHandRank(x, 2) <= kNine && playedRank(x, 3) == kTen) {
        decided = 0;
        return Next::Rule7;
    }
    // Three notrump, the suit led short on our side: the cash-or-lead rule.
    const Suit ms = g.chosenSuitMemo;
    if (g.playMemoSuitC == 0 && g.callLevel == '3' && L == c && sideLengthInSuit(L) <= 4 &&
        decided && n.tricks <= 3 && playedRank(c, 4) != kNoCard && playedRank(c, 5) == kNoCard &&
        workHandRank(c, 4) == kNoCard && !isRankAccountedForInChosen(kAce) && !g.trumpContract &&
        ms > 0 && ms != c && ms == y && planSuitFromFlags(0)) {
        resetPlayTargets(1);
        playCashOrLeadRule(decided);
        return Next::Rule7;
    }
    if (stopLead != 0 || decided != 0 || planMade != 0) return Next::Stop;
    g.curSuit = n.b;
    return Next::Rule7;
}

// Rule 6: the noted suit settled by its masters, sequences and finesse positions, else by the
// plan from the side's notes.
Next notedSuitRules(const NotedPlan& n, Flag& decided, Flag& planMade, Flag& stopLead) {
    AGlobal& g = sharedGlobal();
    // x is the current suit as each rule finds it: a lowest card that fails on a void, or the
    // plan of rule 7, leaves it moved for the rules after.
    Suit x = g.curSuit;
    const Suit w = n.w;
    // 1. Their suit run against us with the master held: remember it for the pair.
    if (holdsMasterCard() && n.bFlag && playedRank(x, 8) == kNoCard && !ourSideHonoursAllWin() &&
        theirLastBidStrainIndex() == x && opponentShowedOutOfCurrentSuit()) {
        g.ewPlayPair[1] = x;
        return Next::Rule7;
    }
    // 2. The master and our top cards, partner's single card: low.
    if (holdsMasterCard() && n.bFlag && g.ewPlayPair[1] != x && ourSideHoldsTopCards(false) &&
        pCard(n, x, 2) == kNoCard && lowest(decided))
        return Next::Rule7;
    // 3. Partner's noted suit, the master of the suit won alone: its top.
    if (!decided && partnerTopBelowPlayedRun() && n.bSeat == n.p && !n.bFlag &&
        sCard(n, w, 2) == kNoCard && holdsMasterInSuit(w) && playedRank(w, 5) == kNoCard &&
        ourSideDealtTopHonours(w, false)) {
        g.chosenSuit = w;
        g.chosenCardIndex = 1;
        decided = 1;
        return Next::Rule7;
    }
    // 4. Trick one, the leader's king finesse position, dummy's long counted suit: low, and
    // plan the long suit for partner.
    const Suit q = g.countedLongestSuit;
    if (n.tricks == 1 && g.callLevel <= '5' && n.p == dummySeat() && n.bSeat == n.s &&
        kingWithTenUnderAceQueen(n, x) && q > 0 && pCard(n, q, 5) >= 6 && sCard(n, q, 2) >= kTen &&
        ourSideDealtTopHonours(q, true) && findSecondSuitToCash() && lowest(decided)) {
        g.playRuleFlagG() = 1;
        g.planSuit = q;
        g.planSeat = n.p;
        g.planFlag = 1;
        noteAndFlag(q);
        return Next::Rule7;
    }
    // 5. The leader's king finesse position with partner's cards: low.
    x = g.curSuit;
    if (pCard(n, x, 1) != kNoCard && n.bSeat == n.s && kingWithTenUnderAceQueen(n, x) &&
        findSuitToCashOrEstablish(false) && lowest(decided))
        return Next::Rule7;
    // 6. Planned with our master sequence, partner's K-J suit noted: low.
    x = g.curSuit;
    if (sidePlannedCurrentSuit() && ourSideHasMasterSequence() && playedRank(x, 5) == kNoCard &&
        notePartnerKingJackSuit() && lowest(decided))
        return Next::Rule7;
    // 7. One card out with the master sequence: the card by holding.
    x = g.curSuit;
    if (ourSideHasMasterSequence() && sideTotal() == 12 &&
        (holdsMasterCard() || sCard(n, x, 1) != kNoCard) && planSuitFromFlags(0) &&
        chooseLowestOrTopInSuit() != 0) {
        decided = 1;
        return Next::Rule7;
    }
    // 8. The leader's unflagged note, one card out, the left-hand opponent marked: low.
    x = g.curSuit;
    if (ourSideHasMasterSequence() && n.bSeat == n.s && n.b == x && !n.bFlag && sideTotal() == 12 &&
        holdsMasterCard() && pCard(n, x, 1) != kNoCard && lhoSuitMark() &&
        findSuitToCashOrEstablish(false) && lowest(decided))
        return Next::Rule7;
    // 9. One card out with the master sequence: the top, the note done.
    x = g.curSuit;
    if (ourSideHasMasterSequence() && sideTotal() == 12 &&
        (holdsMasterCard() || sCard(n, x, 1) != kNoCard) && leaderHoldsChosen(n)) {
        decided = 1;
        g.chosenCardIndex = 1;
        clearPlanMemoB();
        return Next::Rule7;
    }
    // 10. No master elsewhere, the ace gone and partner's king left in a suit missing the
    // queen: the top.
    x = g.curSuit;
    if (findSuitWithMasterForPlay(0) == 0 && findStatSuitMissingRank(kQueen)) {
        const Suit c = g.chosenSuit;
        if (sCard(n, c, 1) != kNoCard && playedRank(c, 1) == kAce && playedRank(c, 4) != kNoCard &&
            pCard(n, c, 1) == kKing && (sCard(n, c, 1) >= kTen || pCard(n, c, 2) >= kTen) &&
            sCard(n, c, 2) == kNoCard && !opponentShowedOutOf(c) && n.b == x) {
            commitPlayDecision(decided);
            g.playMemoI = c;
            return Next::Rule7;
        }
    }
    // 11. The right-hand opponent bid, the leader's flagged king-led suit: the card by holding.
    x = g.curSuit;
    if (lastOpponentBidByRho() && n.bSeat == n.s && sCard(n, x, 1) == kKing &&
        sCard(n, x, 2) != kNoCard && pCard(n, x, 1) != kNoCard && n.bFlag &&
        findSuitToCashOrEstablish(false) && chooseLowestOrTopInSuit() != 0) {
        decided = 1;
        return Next::Rule7;
    }
    // 12. From the tenth trick on: the late master rules.
    if (n.tricks >= 9) return Next::Rule8;
    // 13. The plan from the side's notes.
    return notesPlanRule(n, decided, planMade, stopLead);
}

// Rules 7 to 12: the pair's remembered suit early, the late master, and partner's noted suit.
Next lateNoteRules(const NotedPlan& n, Flag& decided, bool fromRule8) {
    AGlobal& g = sharedGlobal();
    Suit x = g.curSuit;
    const auto adjacent = [&](Suit u) { return std::abs(sCard(n, u, 1) - pCard(n, u, 1)) == 1; };
    // 7. Early, the suit led held with its master and remembered for the pair: low, the top
    // when partner's honours sit just above.
    if (!fromRule8 && n.tricks <= 3 && !decided && holdsMasterCard() && x == g.ledCardSuit &&
        !sidePlannedCurrentSuit() && g.ewPlayPair[2] == n.s && g.ewPlayPair[1] == x) {
        g.chosenSuit = x;
        // The suit to cash or establish besides x is the one tested and led.
        const auto cashSuitUnblocked = [&] {
            const Suit c = g.chosenSuit;
            return pCard(n, c, 1) != sCard(n, c, heldCountOfChosenSuit()) + 1 ||
                   sCard(n, c, 2) == kNoCard;
        };
        if (pCard(n, x, 1) != kNoCard && findSuitToCashOrEstablish(true) && cashSuitUnblocked() &&
            lowest(decided)) {
            const Rank s1 = sCard(n, x, 1);
            const Rank p1 = pCard(n, x, 1);
            if ((s1 + 2 == p1 || (s1 + 3 == p1 && pCard(n, x, 2) == s1 + 1)) &&
                !isRankAccountedForIn(x, p1 - 1) && sCard(n, x, 2) != kNoCard) {
                g.chosenCardIndex = 1;
            } else {
                g.playRuleFlagG() = 1;
            }
        }
    }
    // 8. Late, the master with twelve cards gone: the top unless the hands would block.
    x = g.curSuit;
    if (!decided && holdsMasterCard() && playedRank(x, 12) != kNoCard &&
        (pCard(n, x, 2) != kNoCard || !adjacent(x)) && leaderHoldsChosen(n)) {
        decided = 1;
        g.chosenCardIndex = 1;
        clearPlanMemoB();
    }
    if (decided) return Next::Stop;
    // 9. One card out and the master: the top.
    if (sideTotal() == 12 && holdsMasterCard() && leaderHoldsChosen(n)) {
        decided = 1;
        g.chosenCardIndex = 1;
        return Next::Stop;
    }
    // 10. The master, our top cards, partner with three: low.
    if (holdsMasterCard() && ourSideHoldsTopCards(false) && sCard(n, x, 2) == kNoCard &&
        pCard(n, x, 3) != kNoCard && !n.bFlag && lowest(decided))
        return Next::Stop;
    // 11. A marked suit elsewhere for a short unblocked holding: on to the plan-suit rules.
    if (g.callLevel <= '5' && !adjacent(x) && pCard(n, x, 2) == kNoCard && !n.bFlag &&
        n.tricks <= 4) {
        const Suit v = bestMarkedSuit();
        if (v >= 1 && v != x && chosenSuitMarkedForSide() != v) return Next::PlanSuitRules;
    }
    // 12. Partner's unflagged note with our top cards.
    const bool partnersNote = ourSideHoldsTopCards(false) && n.bSeat == n.p && !n.bFlag;
    if (partnersNote && g.suitCardsOut[x][1].seat == n.p &&
        sCard(n, x, 1) == playedRank(x, 1) + 1 && leaderHoldsChosen(n)) {
        decided = 1;
        g.chosenCardIndex = 1;
        return Next::PlanSuitRules;
    }
    const Suit r = g.establishSuit;
    if (partnersNote && playedRank(x, 5) == kNoCard && lengthWithDummy() <= 6 && r > 0 &&
        playedRank(r, 5) == kNoCard && lengthWithDummyOf(r) >= 9) {
        g.curSuit = r;
        noteAndFlag(r);
        chooseDeclarerSideCard(decided);
        return Next::PlanSuitRules;
    }
    const bool lhoWaits = lhoSuitMark() && playedRank(x, 8) == kNoCard;
    if (partnersNote && isEquivalentUp(pCard(n, x, 1) - 1, sCard(n, x, 1)) && !lhoWaits &&
        resumeFromLeader(true)) {
        decided = 1;
        return Next::Stop;
    }
    if (partnersNote && !lhoWaits && chooseLowestOrTopInSuit() != 0) {
        decided = 1;
        return Next::Stop;
    }
    g.curSuit = n.b;
    g.chosenSuit = n.b;
    if (g.levelAdvanced != 0 && n.bSeat == n.p && !n.bFlag && sideTotal() <= 11 && lhoSuitMark() &&
        findSuitToCashOrEstablish(false) && lowest(decided))
        return Next::Stop;
    const PlanMemo& a = g.planMemoA;
    if (a.suit > 0 && sCard(n, a.suit, 1) != kNoCard && ourSideHoldsTopCards(false) &&
        a.seat == n.p && a.flag == 0 && lowest(decided))
        return Next::Stop;
    x = g.curSuit;
    if (lastOpponentBidByLho() && g.callLevel == '3' && theirSeatMark() == ' ' &&
        g.playMemoI == x && ourSideHoldsTopCards(false) && !n.bFlag && sCard(n, x, 1) >= kJack &&
        pCard(n, x, 2) != kNoCard && pCard(n, x, 2) < sCard(n, x, 1) && resumeFromLeader(true)) {
        decided = 1;
        return Next::Stop;
    }
    if (g.callLevel > '5' && g.playMemoI == x && g.playMemoSuitC > 1 &&
        sCard(n, a.suit, 1) != kNoCard && ourSideHoldsTopCards(false) && !n.bFlag &&
        currentSeatSuitMemoSet() && fewStoppedSuits() && chooseLowestOrTopInSuit() != 0) {
        decided = 1;
        return Next::Stop;
    }
    g.curSuit = n.w;
    return Next::PlanSuitRules;
}

}  // namespace

void chooseNotrumpSuitPlay(Flag& decided, Flag& planMade, Flag& stopLead) {
    AGlobal& g = sharedGlobal();
    NotedPlan n;
    n.s = g.curSeat;
    n.p = partnerSeat();
    n.b = g.planMemoB.suit;
    n.bSeat = g.planMemoB.seat;
    n.bFlag = g.planMemoB.flag != 0;
    n.tricks = completedTrickCount();
    n.w = g.lastTrickWinner.suit;
    if (!inSeatRange(n.s)) return;

    // The noted plan is followed up only when the leader still holds its suit.
    if (g.playFlagsE[1] != 0 || !inSuitRange(n.b) || sCard(n, n.b, 1) == kNoCard) {
        notrumpPlanSuitRules(decided);
        return;
    }
    // 1. The noted memo suit: its master.
    const Suit ms = g.chosenSuitMemo;
    if (inSuitRange(ms)) {
        g.curSuit = ms;
        g.chosenSuit = ms;
        if (sCard(n, ms, 2) == kNoCard && holdsMasterCard() &&
            (sidePlannedCurrentSuit() || isSuitNoted()) && pCard(n, ms, 1) == kQueen &&
            nextCardIsSafe()) {
            commitPlayDecision(decided);
        } else if (pCard(n, ms, 2) == kNoCard && holdsMasterCard() &&
                   findSuitWithMasterForPlay(ms) == 0) {
            commitPlayDecision(decided);
        }
    }
    // 2. Early, the counted suit long in dummy and the noted suit without a master: the side's
    // card rules on the counted suit, the note done.
    const Suit q = g.countedLongestSuit;
    const Seat dummy = dummySeat();
    if (!decided && n.tricks <= 2 && q > 0 && q != n.b &&
        ((n.p == dummy && pCard(n, q, 6) != kNoCard && sCard(n, q, 1) != kNoCard) ||
         (n.s == dummy && sCard(n, q, 6) != kNoCard && pCard(n, q, 1) != kNoCard)) &&
        !holdsMasterInSuit(n.b) && !partnerHoldsMasterOf(n.b)) {
        g.chosenSuitMemo = q;
        chooseDeclarerSideCard(decided);
        g.suitChoiceFlags[1] = 1;
        clearPlanMemoB();
    }
    // 3. The noted suit itself.
    if (decided) return;
    g.curSuit = n.b;
    g.chosenSuit = n.b;
    Next next = Next::Rule7;
    // 4. Short and unsupported with an opponent out: remember it and go on.
    if (playedRank(n.b, 5) == kNoCard && !ourSideHasMasterSequence() && lengthWithDummy() <= 6 &&
        opponentShowedOutOfCurrentSuit()) {
        g.playMemoL = g.curSuit;
    } else if (n.b == g.northPlanRecord.suit) {
        // 5. North's plan on the same suit: its top, planned for the leader.
        decided = 1;
        g.chosenCardIndex = 1;
        g.planSeat = n.s;
        g.planSuit = n.b;
        if (sCard(n, n.b, 2) == kNoCard) resetNorthPlanRecord();
        clearPlanMemoB();
    } else {
        // 6. The noted suit by its masters and the plan from the notes.
        next = notedSuitRules(n, decided, planMade, stopLead);
    }
    if (next == Next::Stop) return;
    next = lateNoteRules(n, decided, next == Next::Rule8);
    if (next == Next::Stop || decided) return;
    notrumpPlanSuitRules(decided);
}

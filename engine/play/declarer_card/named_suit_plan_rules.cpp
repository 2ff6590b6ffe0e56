#include "engine/play/declarer_card/named_suit_plan_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/north_defence/declarer_suit_choice_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_defence/trump_planning_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/play_summary.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace declarer_card;
using declarer_reads::located;
using declarer_reads::nonePlayed;
using declarer_reads::own;
using declarer_reads::partners;

namespace {

using declarer_reads::levelAtMostFive;

enum class Next { GoOn, ToExitRules, LeaveAtOnce };

bool partnerHoldsTrumps() {
    return partnerHoldsTrump();
}
// No better marked suit and no exit suit: the condition the rules of the trumps-drawn block
// share.
bool noMarkedSuitNorExit(Suit named) {
    return sharedGlobal().playMemoH == 0 && bestMarkedSuit() != named && !pickSuitForExit(false);
}

// Rules 1 to 4: low towards partner's singleton king, the jack under partner's king, low from
// the jack towards partner's ace.
void towardsPartnersHonours(DeclarerCardChoice& c, Suit n) {
    AGlobal& g = sharedGlobal();
    const Suit t = c.trumps;
    // 1. The first trick on an eight-card fit, partner's singleton king beside the trumps: low
    //    in that suit.
    if (g.trumpContract && levelAtMostFive() && n == t && c.tricks == 1 && !c.trumpsAccounted &&
        g.trumpFitLength == 8 && partnerHasSingletonSideSuit()) {
        const Suit s = g.chosenSuit;
        if (s != t && partners(s, 1) == kKing && g.playMemoSuitC > 1 && !lastOpponentBidByRho() &&
            playLowestCard(c, s)) {
            return;
        }
        // Not played: the named suit stays the chosen and current suit.
        g.chosenSuit = n;
        g.curSuit = n;
    }
    // 2. The jack under partner's king third, the queen out and the ten placed: the jack.
    if (own(n, 1) == kJack && partners(n, 2) == kKing && partners(n, 3) != kNoCard &&
        !located(n, kQueen) && located(n, kTen)) {
        playTopCard(c, n);
        return;
    }
    // 3. Ten trumps, the jack under partner's king third and none played: the jack.
    if (n == t && g.trumpFitLength == 10 && own(t, 1) == kJack && partners(t, 2) == kKing &&
        !g.trumpSafetyFlag && partnerLengthIn(t) >= 3 && seatLengthIn(t) >= 2 && nonePlayed(t)) {
        playTopCard(c, n);
        return;
    }
    // 4. The jack opposite partner's ace, the queen not yet beaten: low towards the ace.
    const Rank x1 = playedRank(n, 1);
    const Rank x2 = playedRank(n, 2);
    const bool queenStands = x1 < kQueen || x2 >= kJack || seatLengthIn(n) == 1 ||
                             partnerLengthIn(n) == 1;
    const bool notOwnPlan = g.planSuit != g.curSuit || g.planSeat != g.curSeat || g.planFlag;
    if (own(n, 1) == kJack && partners(n, 1) == kAce && queenStands && notOwnPlan) {
        playLowestCard(c, g.chosenSuit);
    }
}

// Rules 5 to 8. Answers true when rule 5's conditions sent the rules on to rule 10.
bool cashRules(DeclarerCardChoice& c, Suit n) {
    AGlobal& g = sharedGlobal();
    const Suit t = c.trumps;
    // 5. Declarer's long suit on nine trumps at trick 3, the ten opposite partner's honour and
    //    the jack played: the top card from the leader, planned.
    if (g.trumpContract && levelAtMostFive() && g.trumpFitLength == 9 && g.playMemoSuitC == 0 &&
        !g.trumpSafetyFlag && c.declarer && n != t && !c.trumpsAccounted && c.tricks == 3 &&
        g.levelAdvanced) {
        const Suit cur = g.curSuit;
        if (n == g.countedLongestSuit && own(cur, 1) == kTen && partners(cur, 1) >= kQueen &&
            playedRank(n, 2) == kJack && cur == g.planSuit && g.planSeat == g.curSeat &&
            !g.planFlag && resumeFromLeader(true)) {
            c.decided = 1;
            g.playRuleFlagA = 1;
        }
        return true;
    }
    // 6. The ten opposite partner's queen or better, the jack played: low towards partner.
    if (own(n, 1) == kTen && partners(n, 1) >= kQueen && playedRank(n, 2) == kJack &&
        playLowestCard(c, g.chosenSuit)) {
        return false;
    }
    // 7. Trumps drawn, the seat's last trumps and the named suit counted out: its top card.
    if (g.levelAdvanced && g.trumpContract && !opponentsWouldSetWith(1, false) &&
        c.trumpsAccounted &&
        seatLengthIn(n) + partnerLengthIn(n) + playedSlotCount(n) == 12 &&
        partnerLengthIn(n) == 0 && !partnerHoldsTrump() && seatHoldsTrump() &&
        partnerQueenSecondOrVoidEverywhere()) {
        playTopCard(c, n);
        return false;
    }
    // 8. One more trick makes the contract: the master of the named suit, or low with our top
    //    cards.
    if ((c.trumpsAccounted || !g.trumpContract) && wouldMakeContractWith(1)) {
        if (holdsMasterInSuit(n) && seatLengthIn(n) > 0) {
            playTopCard(c, n);
            return false;
        }
        if (ourSideHoldsTopCards(false)) playLowestCard(c, g.chosenSuit);
    }
    return false;
}

// Rules 9 to 11: the side's plan for the named suit.
void planRules(DeclarerCardChoice& c, Suit n, bool fromRuleFive) {
    AGlobal& g = sharedGlobal();
    const Suit t = c.trumps;
    const Seat seat = g.curSeat;
    const Suit cur = g.curSuit;
    // 9. Partner's trump plan: the seat's card by its holding towards partner's top card.
    if (!fromRuleFive && ourSideHoldsTopCards(false) && g.planSuit == t && c.trumpsAccounted &&
        g.planSeat == c.partner && g.planFlag && cur != t && g.suitChoiceFlags[1] &&
        seatLengthIn(cur) > 0 && playedRank(cur, 8) == kNoCard &&
        seatLowestRank(c, n) < partners(n, 1) && chooserInCurrent(c.decided)) {
        g.planSuit = 0;
        g.planFlag = 0;
        g.planSeat = 0;
        g.playMemoI = cur;
        return;
    }
    if (c.decided) return;
    // 10. The planned suit with one card out: low in it, the suit found planned.
    const bool ownPlan = g.planSeat == seat && c.trumpsAccounted && g.suitChoiceFlags[1] &&
                         seatLengthIn(n) > 0 && n == g.planSuit;
    if (ownPlan && !opponentsWouldSetWith(1, false) && partnerLengthIn(n) >= 2 &&
        planSuitWithOneOutstanding(false)) {
        playLowestCard(c, n);
        return;
    }
    // 11. The planned suit marked by the right-hand opponent only: low in it.
    if (ownPlan && n == g.curSuit && rhoSuitMark() && !lhoSuitMark()) {
        const bool keep = g.playMemoI == g.curSuit && partnerLengthIn(g.curSuit) >= 2 &&
                          ourSideHoldsTopCards(false);
        if (!keep) playLowestCard(c, g.chosenSuit);
    }
}

// Rules 12 to 20: a trump contract with trumps drawn (rule 14 also with trumps out).
Next drawnTrumpRules(DeclarerCardChoice& c, Suit n) {
    AGlobal& g = sharedGlobal();
    const Suit t = c.trumps;
    const Seat seat = g.curSeat;
    if (!g.trumpContract) return Next::GoOn;
    const bool drawn = c.trumpsAccounted;
    // 12. The seat's two suits, one of them trumps, partner void or our master: the top card
    //     with the master, else low.
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (drawn && n != t && g.suitChoiceFlags[1] &&
        (partnerLengthIn(g.curSuit) == 0 || holdsMasterCard()) && partnerHoldsTrumps() &&
        g.playMemoH == 0 && longSuitsPattern(a, b) && isTrumpOneOf(a, b)) {
        if (holdsMasterCard()) {
            playTopCard(c, g.chosenSuit);
        } else {
            playLowestCard(c, g.chosenSuit);
        }
        return Next::ToExitRules;
    }
    // 13. The seat's own plan in the named suit with our master, partner void and our honours
    //     all winning: its top card, remembered for the side. Partner's side suit beside its
    //     trumps becomes the chosen suit as soon as it is found, whatever follows.
    std::int32_t partnersOther = 0;
    if (drawn && g.planSeat == seat && g.playMemoH == 0 && n != t && g.suitChoiceFlags[1] &&
        holdsMasterCard() && partnerLongSuitsPattern(partnersOther)) {
        g.chosenSuit = partnersOther;
        if (g.planSuit == n && partnerLengthIn(n) == 0 && ourSideHonoursAllWin()) {
            playTopCard(c, n);
            rememberSuitForSide();
            return Next::ToExitRules;
        }
    }
    // 14. A small slam, the seat's planned master suit with partner short and trumps in
    //     dummy: low in the chosen suit, which is partner's side suit when rule 13 found one.
    //     The low card moves the current suit to the chosen suit even when the seat is void
    //     there, and the rules below read the current suit as this rule leaves it.
    const Suit cur = g.curSuit;
    if (cur != t && g.planSeat == seat && g.planFlag && g.suitChoiceFlags[1] &&
        g.callLevel == '6' && holdsMasterCard() && g.planSuit == n && n == cur &&
        !g.playRuleFlagB && partnerLengthIn(cur) <= 1 && partnerHoldsTrumps() &&
        !ourSideHonoursAllWin() && lengthWithDummy() > 7 && playLowestCard(c, g.chosenSuit)) {
        return Next::GoOn;
    }
    if (!drawn) return Next::GoOn;
    // 15. Partner's doubleton below the seat's top card: the seat's card by its holding.
    const Suit current = g.curSuit;
    if (g.playMemoH == 0 && bestMarkedSuit() != n && !pickSuitForExit(false) &&
        partnerLengthIn(current) == 2 && partners(current, 1) < own(current, 1) &&
        partnerLacksCardAtCount() && ourSideHoldsTopCards(false) && chooserInCurrent(c.decided)) {
        return Next::GoOn;
    }
    // 16. The seat's high card over partner's low one in a long suit: by its holding.
    if (g.playMemoH == 0 && bestMarkedSuit() != n && seatLengthIn(n) >= 2 &&
        partnerLengthIn(n) >= 2 && lengthWithDummy() > 6 && own(current, 1) >= kQueen &&
        partners(current, 1) <= kTen && !ourSideHasMasterSequence() &&
        chooserInCurrent(c.decided)) {
        return Next::GoOn;
    }
    // 17 and 18. The seat's ace with the ten second over partner's ten, the queen played: by
    //     its holding, for partner's plan or the seat's own; the named suit given up.
    const bool aceTenOverTen = levelAtMostFive() && noMarkedSuitNorExit(n) && n != g.planSuit &&
                               g.planFlag && partners(n, 1) >= kTen && own(n, 1) == kAce &&
                               own(n, 2) >= kTen && playedRank(n, 2) >= kQueen;
    if (aceTenOverTen && g.planSeat == c.partner && pickSuitHighOppositeLow() &&
        lacksMasterOutsideSuit(n, false)) {
        playByCardChooser(c, n);
        g.chosenSuitMemo = 0;
        return Next::ToExitRules;
    }
    if (aceTenOverTen && g.planSeat == seat && pickSuitHighOppositeLow() &&
        findSuitWithMasterForPlay(n) == kNoSuit) {
        playByCardChooser(c, n);
        g.chosenSuitMemo = 0;
        return Next::ToExitRules;
    }
    // 19. A slam, the seat's short planned suit with our top cards: by its holding.
    if (g.callLevel >= '6' && noMarkedSuitNorExit(n) && current != t && g.planSeat == seat &&
        g.planFlag && g.suitChoiceFlags[1] && seatLengthIn(current) <= 1 &&
        ourSideHoldsTopCards(false) && chooserInCurrent(c.decided)) {
        return Next::GoOn;
    }
    // 20. Ten trumps with the seat's long trumps under partner's, the planned suit short in
    //     both hands: ruff it by its holding; the named suit given up.
    const Suit plan = g.planSuit;
    if (levelAtMostFive() && g.playMemoH == 0 && g.trumpFitLength > 9 && g.trumpSafetyFlag &&
        partnerHoldsTrumps() && seatLengthIn(t) >= 2 && declarer_reads::dealt(t, 1) >= kKing &&
        workHandLength(t) >= 7 && declarer_reads::ownLowestTrump(t) < partners(t, 1) &&
        lacksMasterOutsideSuit(t, false)) {
        const Suit master = findSuitWithMasterForPlay(t);
        if (inSuitRange(master) && nonePlayed(master) && pickSideSuitSeatIsVoidIn() &&
            partnerLengthIn(g.chosenSuit) == 0 && g.planSeat == seat && plan == n &&
            g.planFlag && seatLengthIn(plan) <= 1 && partnerLengthIn(plan) <= 1) {
            playByCardChooser(c, plan);
            g.chosenSuitMemo = 0;
            return Next::ToExitRules;
        }
    }
    // 21. No marked suit and no exit: the named suit is given up.
    if (noMarkedSuitNorExit(n)) return Next::LeaveAtOnce;
    return Next::GoOn;
}

}  // namespace

void namedSuitPlanRules(DeclarerCardChoice& c) {
    AGlobal& g = sharedGlobal();
    const Suit n = g.chosenSuitMemo;
    if (c.decided || !inSuitRange(n)) return;
    g.chosenSuit = n;
    g.curSuit = n;

    towardsPartnersHonours(c, n);
    if (c.decided) return;
    const bool fromRuleFive = cashRules(c, n);
    if (c.decided) return;
    planRules(c, n, fromRuleFive);
    if (c.decided) return;
    const Next next = drawnTrumpRules(c, n);
    if (next == Next::ToExitRules || c.decided) return;
    // 22. Notrump, both hands void in the named suit: given up.
    const bool deadInNotrump =
        !g.trumpContract && seatLengthIn(n) == 0 && partnerLengthIn(n) == 0;
    if (next == Next::LeaveAtOnce || deadInNotrump) {
        g.chosenSuitMemo = 0;
        g.curSuit = n;
        c.leaveAtOnce = true;
    }
}

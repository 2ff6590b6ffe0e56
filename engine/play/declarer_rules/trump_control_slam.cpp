#include "engine/play/declarer_rules/trump_control_slam.h"

#include "engine/core/auction_records.h"
#include "engine/core/play_state.h"
#include "engine/core/side_flags.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_rules/declarer_holding_finders.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/north_play/continuation_suits.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/long_trump_fit.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

using declarer_reads::own;
using declarer_reads::partners;
using declarer_reads::located;

using declarer_card::commitTop;
using declarer_card::noteChosenSuit;

bool majorSuit(Suit suit) {
    return suit == kSpades || suit == kHearts;
}
// The seat's lowest trump, at the slot of its own trump count (dummy's own while dummy is on
// play), decided.
void lowestTrump(Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.chosenSuit = g.trumpSuit;
    g.chosenCardIndex = seatLengthIn(g.trumpSuit);
    decided = 1;
}
// The side's slam plan in a major picked by the honour flags, with a master to come back to.
bool slamPlanSuitInMajor() {
    AGlobal& g = sharedGlobal();
    return !chooseSideSuitForPlay(false) && planSuitFromFlags(1) && majorSuit(g.curSuit) &&
           findSuitWithMasterForPlay(g.curSuit) != kNoSuit;
}
bool planMemoBNames(Suit suit) {
    const AGlobal& g = sharedGlobal();
    return g.planMemoB.suit == suit && g.planMemoB.seat == g.curSeat && !g.planMemoB.flag;
}

// Block G: the first tricks of a small slam with nine trumps.
bool firstSlamTricks(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    const int tricks = completedTrickCount();
    const bool located13 = trumpsAccountedFor();
    // 53. A-10-x-x-x of trumps opposite ten-high four: the lowest trump towards partner.
    if (g.callLevel == '6' && tricks == 1 && !located13 && g.planSeat == 0 &&
        sidePlannedTrumpSuit() && !g.levelBasic && g.trumpFitLength == 9 && slamPlanSuitInMajor() &&
        own(t, 1) == kAce && own(t, 2) >= kTen && own(t, 5) != kNoCard && partners(t, 1) >= kTen &&
        partners(t, 4) != kNoCard && !located(t, kKing)) {
        lowestTrump(decided);
        g.playRuleFlagG() = 1;
        return true;
    }
    // 54. Two tricks played in a small slam on nine trumps, the last won by a trump and the
    //     left-hand opponent out of them: the short side suit with two of the top three
    //     honours goes to the side-card rules when neither hand holds its ten.
    if (!g.levelBasic && g.callLevel == '6' && tricks == 2 && !located13 &&
        workHandRank(t, 1) >= kJack && workHandRank(t, 3) != kNoCard &&
        g.lastTrickWinner.suit == t && g.trumpFitLength == 9 && partners(t, 1) == kAce &&
        partners(t, 2) >= kJack && partners(t, 4) != kNoCard && !located(t, kKing) &&
        lhoVoidInTrumps() && pickShortSuitWithTwoHonours(8)) {
        const Suit x = g.chosenSuit;
        if (workHandRank(x, 5) == kNoCard && workHandRank(x, 4) < kTen && partners(x, 1) < kTen) {
            g.playRuleFlagB = 0;
            noteChosenSuit(x);
            chooseDeclarerSideCard(decided);
            if (decided) return true;
        }
    }
    // 55. The plan suit's card, with two refinements for the trumps.
    if (decided || g.callLevel != '6' || tricks != 1 || located13 || g.planSeat == g.curSeat ||
        !sidePlannedTrumpSuit() || g.levelBasic || g.trumpFitLength < 9 || !slamPlanSuitInMajor() ||
        chooseLowestOrTopInSuit() == 0) {
        return false;
    }
    const Suit c = g.curSuit;
    // A singleton in the plan suit and partner's K-x-x fit suit: lowest trump, the fit suit
    // planned for the seat.
    if (g.trumpSafetyFlag && c != t && seatLengthIn(c) == 1 && partners(c, 2) < kJack &&
        lengthWithDummy() >= 5 && findFitSuitToContinue()) {
        const Suit x = g.chosenSuit;
        if (partners(x, 2) == kKing && partners(x, 3) < kJack && partners(x, 4) == kNoCard &&
            own(x, 1) < kTen && partners(t, 2) >= kNine && partners(t, 3) != kNoCard &&
            partners(t, 1) >= kQueen) {
            noteChosenSuit(x);
            g.planSuit = x;
            g.planSeat = g.curSeat;
            g.planFlag = 1;
            lowestTrump(decided);
            g.playRuleFlagF = 1;
            g.playMemoI = t;
            return true;
        }
    }
    // Ten trumps with the king and ten out and the jack located: the top trump.
    if (c != t && g.trumpFitLength >= 10 && playedRank(t, 1) == kNoCard &&
        workHandRank(t, 5) != kNoCard && partners(t, 5) != kNoCard &&
        workHandRank(t, 1) >= kQueen && partners(t, 1) >= kQueen && !located(t, kKing) &&
        !located(t, kTen) && located(t, kJack)) {
        commitTop(t, decided);
        return true;
    }
    if (!g.trumpSafetyFlag) decided = 1;
    return decided != 0;
}

// Block H, rules 56 to 65, with curSuit as the gate's calls left it.
bool slamTrumpManagement(Flag& decided, Suit lastWinner) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    const int tricks = completedTrickCount();
    const bool located13 = trumpsAccountedFor();
    const Suit c = g.curSuit;
    // 56. The seat's top card two below partner's: the top card, or low under partner's ace.
    if (inSuitRange(c) && own(c, 1) != kNoCard && own(c, 1) + 2 == partners(c, 1)) {
        commitTop(c, decided);
        if (playedRank(c, 1) == kNoCard && partners(c, 1) == kAce &&
            workHandRank(t, 4) == kNoCard && !holdsMasterInSuit(t) && partners(c, 3) == kNoCard &&
            findSuitWithMasterForPlay(c) != kNoSuit) {
            g.chosenCardIndex = seatLengthIn(c);
        } else if (own(c, 2) != kNoCard && own(c, 2) + 1 == own(c, 1)) {
            g.chosenCardIndex = 2;
        }
        g.chosenSuit = c;
        return true;
    }
    // 57. Partner's singleton beside the seat's short ace: cash the ace.
    if (tricks <= 3 && g.callLevel == '6' && g.trumpFitLength == 9 &&
        workHandRank(t, 5) == kNoCard && workHandRank(t, 1) >= kJack &&
        workHandRank(t, 2) <= kNine && c == t && seatLengthIn(c) > 0 && g.planSeat == 0 &&
        lhoSuitMark() && planMemoBNames(c) && partnerHasSingletonSideSuit()) {
        const Suit x = g.chosenSuit;
        if (x != t && own(x, 1) == kAce && seatLengthIn(x) <= 2 && handPlayEvaluation(true) == 0) {
            commitTop(x, decided);
            noteChosenSuit(x);
            return true;
        }
    }
    // 58. The right-hand opponent is out of the suit, or the plan names it: its top card.
    if (inSuitRange(c) && seatLengthIn(c) > 0 && (rhoSuitMark() || planMemoBNames(c)) &&
        (c == t || located13)) {
        commitTop(c, decided);
        if (c == t) g.playRuleFlagB = 1;
        return true;
    }
    // 59. Ten or more with partner's ace and the king out: the chooser's card.
    if (inSuitRange(c) && own(c, 3) != kNoCard && partners(c, 3) != kNoCard &&
        partners(c, 1) == kAce && sideLengthInCurrentSuit() >= 10 && !located(c, kKing) &&
        chooseLowestOrTopInSuit() != 0) {
        decided = 1;
        g.playRuleFlagG() = 1;
        return true;
    }
    // 60. Advanced, against a passed opponent's overcall: the second card.
    if (g.levelAdvanced && own(t, 1) >= kJack && tricks <= 3 && cardAfterCountIsLast() &&
        g.trumpFitLength == 9 && !g.trumpSafetyFlag && countHighTrumpsWithPartner() == 4 &&
        inSuitRange(c) && !located(c, kKing) && playedRank(c, 2) == kNoCard && !sideHasSuitFlag() &&
        theirLastBid(kCallLevel) >= '2' && lastOpponentBidByRho() &&
        (theirSeatMark() != kUnset || (ourSideFlagF() && !isTheirStrongTwoBid())) &&
        theirHighestSuitBid() == kNoStrain && lastWinner != t &&
        workHandRank(lastWinner, 2) == kQueen) {
        g.chosenCardIndex = 2;
        decided = 1;
        return true;
    }
    // 61. Touching honours split between long holdings: the top card.
    if (inSuitRange(c) && own(c, 3) != kNoCard && partners(c, 3) != kNoCard &&
        (own(c, 1) == partners(c, 2) + 1 || own(c, 1) + 1 == partners(c, 2)) &&
        (partners(c, 1) != kAce || sideLengthInCurrentSuit() <= 9) && resumeFromLeader(true)) {
        decided = 1;
        return true;
    }
    // 62. Partner's seven trumps and the seat short: a master elsewhere, or the long A-K suit.
    if (tricks <= 3 && partners(t, 7) != kNoCard && seatLengthIn(t) <= 1) {
        if (pickSideSuitSeatIsVoidIn()) {
            const Suit m = findSuitWithMasterForPlay(t);
            if (inSuitRange(m) && lacksMasterOutsideSuit(m, false) && playedRank(m, 1) == kNoCard &&
                !countOrPickVoidSideSuits(false, false)) {
                commitTop(m, decided);
                return true;
            }
        }
        if (pickSideSuitSeatIsVoidIn() && workHandRank(lastWinner, 2) == kKing &&
            own(lastWinner, 1) == kKing && findLongAceKingSuit(7) &&
            !countOrPickVoidSideSuits(false, false)) {
            commitTop(g.chosenSuit, decided);
            return true;
        }
    }
    // 63. Trick two of a small slam: low in the noted side suit.
    if (g.callLevel == '6' && tricks == 1 && planSuitFromFlags(1) && g.planSideSuit == g.curSuit &&
        findSuitWithMasterForPlay(g.curSuit) != kNoSuit && chooseSuitForSeat(true) != 0) {
        decided = 1;
        return true;
    }
    // 64. The seat's K second of trumps without a plan: the top trump.
    if (g.callLevel == '6' && g.planSeat == 0 && g.trumpFitLength >= 9 && !g.trumpSafetyFlag &&
        workHandRank(t, 2) == kKing && tricks <= 3 && planSuitFromFlags(1) && g.curSuit != t &&
        inSuitRange(g.planSideSuit) && findSuitWithMasterForPlay(g.curSuit) != kNoSuit) {
        g.chosenSuit = t;
        g.chosenCardIndex = 1;
        decided = 1;
        return true;
    }
    // 65. A low trump.
    g.curSuit = t;
    if (chooseSuitForSeat(true) != 0) {
        decided = 1;
        return true;
    }
    g.curSuit = lastWinner;
    return false;
}

}  // namespace

void slamTrumpControlRules(Flag& decided, Suit lastWinner) {
    AGlobal& g = sharedGlobal();
    if (decided || firstSlamTricks(decided)) return;
    // Block H gate: a small slam or grand slam, early, trumps planned by the side.
    if (g.callLevel < '6' || completedTrickCount() > 4 || trumpsAccountedFor() ||
        g.planSeat == g.curSeat || !sidePlannedTrumpSuit() || g.levelBasic ||
        g.trumpFitLength < 9) {
        g.curSuit = lastWinner;
        return;
    }
    g.curSuit = g.trumpSuit;
    if (!findSuitPartnerAceKingOut() || !planSuitFromFlags(0) || chooseSideSuitForPlay(false)) {
        g.curSuit = lastWinner;
        return;
    }
    slamTrumpManagement(decided, lastWinner);
}

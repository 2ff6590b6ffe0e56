#include "engine/play/declarer_modules/second_module_void_suit.h"

#include "engine/core/auction_records.h"
#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_modules/module_terms.h"
#include "engine/play/declarer_modules/second_module_tests.h"
#include "engine/play/east_west/play_predicates.h"
#include "engine/play/leading/trump_plan.h"
#include "engine/play/north_defence/first_module_tests.h"
#include "engine/play/suit_decider/decider_holding_tests.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/void_suit_pickers.h"

namespace declarer_modules {
namespace {

// The master of the cursor suit when the seat holds it, else its lowest card; with two or
// more cards there the suit becomes the seat's plan either way.
void masterOrLowest(Suit c, Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.curSuit = c;
    if (holdsMasterInSuit(c)) {
        playTop(c, decided);
    } else {
        playLowest(c, decided);
    }
    if (seatLengthIn(c) >= 2) {
        g.planSuit = g.curSuit;
        g.planSeat = g.curSeat;
    }
}

// The top card of the suit when partner's top card there is lower; else the seat's lowest.
void topOrLowest(Suit x, Flag& decided) {
    sharedGlobal().chosenSuit = x;
    if (partnerRankIn(x, 1) < seatRankIn(x, 1)) {
        playTop(x, decided);
    } else {
        playLowest(x, decided);
    }
}

// The seat's untouched long side suit (five or more, the nine or better fourth) with a
// master beside it to come back by.
bool longSuitWithEntry(Suit x) {
    return isSideSuit(x) && untouched(x) && seatLengthIn(x) >= 5 && seatRankIn(x, 4) >= kNine &&
           findSuitWithMasterForPlay(x) != 0;
}

// 3.9.1 A suit of the play evaluation: at a slam, the top trump over partner's king-jack, or
// the last side suit of a grand-slam plan.
void evaluationSuitPlays(Suit t, bool accounted, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit e = handPlayEvaluation(true);
    if (!inSuitRange(e)) return;
    g.curSuit = e;
    if (accounted) return;
    // 1. The side's dealt A-K-Q of the suit but not of trumps: the ace of trumps over
    //    partner's king-jack.
    if (!belowSlam() && ourSideDealtTopHonours(e, false) && !ourSideDealtTopHonours(t, false) &&
        seatRankIn(t, 1) == kAce && partnerRankIn(t, 1) == kKing && partnerRankIn(t, 2) == kJack &&
        playTop(t, decided)) {
        return;
    }
    // 2. A grand slam with the seat's live plan in the suit: the top of the last side suit.
    if (partnerRankIn(t, 1) >= kJack && g.callLevel == '7' && g.chosenSuitMemo == e &&
        g.suitChoiceFlags[1] && !g.playRuleFlagB && g.chosenSuitMemo == g.planSuit &&
        g.planSeat == g.curSeat && !g.planFlag && onlyOneSideSuitLeft(false)) {
        playTop(g.chosenSuit, decided);
    }
}

// The partner plan for a ruff: partner leads the seat's void suit, the seat plays low in the
// suit partner is void in.
void partnerRuffPlan(Suit vd, Suit c, Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.planSuit = vd;
    g.planSeat = partnerOf(g.curSeat);
    g.planFlag = 1;
    g.chosenSuit = c;
    g.chosenCardIndex = seatLengthIn(c);
    decided = 1;
}

// 3.9.2.3.5.1-2 A small slam over their high bid with partner's long strong trumps: the
// partner plan for a ruff. planSeat may be written though no card is chosen.
bool smallSlamRuffPlan(Suit t, Suit vd, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const char theirLevel = theirLastBid(1);
    if (g.callLevel != '6' || theirLevel < '3' || theirLevel > '7' || !g.trumpSafetyFlag ||
        g.trumpFitLength < 11 || countHighTrumpsWithPartner() < 4 ||
        partnerRankIn(t, 2) < kJack || partnerLengthIn(vd) == 0) {
        return false;
    }
    g.curSuit = vd;
    if (ourSideHoldsTopCards(false) || !pickSideSuitSeatIsVoidIn() ||
        partnerLengthIn(g.chosenSuit) == 0 || !pickSuitPartnerIsVoidIn()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    // 3.9.2.3.5.1 Partner's five trumps and no master in the seat's suit.
    if (partnerLengthIn(t) >= 5 && !holdsMasterInSuit(c) && firstSuitForPartnerRuff() != 0) {
        partnerRuffPlan(vd, c, decided);
        return true;
    }
    // 3.9.2.3.5.2 From the second trick on in the planned suit: the plan moves to the seat, and an
    //    active plan without the master becomes partner's.
    if (completedTrickCount() >= 2 && c == g.planSuit) {
        g.planSeat = g.curSeat;
        if (g.planFlag && !holdsMasterInSuit(c) && firstSuitForPartnerRuff() != 0) {
            partnerRuffPlan(vd, c, decided);
            return true;
        }
    }
    return false;
}

// 3.9.2.3.5.3-6 The trumps: the top trump from two top honours, a small-slam top trump over
// partner's king second or with all four aces, else the chooser's trump.
void trumpPlays(Suit t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.curSuit = t;
    const bool safe = g.trumpSafetyFlag;
    // 3.9.2.3.5.3 Without the safety note: the top trump from the ace-king between the hands.
    if (!safe && seatRankIn(t, 1) >= kKing && partnerRankIn(t, 1) >= kKing &&
        seatLengthIn(t) >= 2 && g.trumpFitLength <= 11 && declarer_card::topOfCurrent(decided)) {
        return;
    }
    // 3.9.2.3.5.4 A small slam with partner's king second over the jack: the top trump.
    if (safe && g.levelAdvanced && g.callLevel == '6' && partnerDoubletonKingThird()) {
        const Suit c = g.chosenSuit;
        if (partnerRankIn(c, 1) == kJack && c != t && trumpSuitFlagPattern() &&
            actingOrDummyHasVoid() && seatHoldsTrump() && playTop(t, decided)) {
            return;
        }
    }
    // 3.9.2.3.5.5 First trick of a small slam with all four aces: the top trump.
    if (completedTrickCount() == 1 && safe && g.levelAdvanced && g.callLevel == '6' &&
        partnerRankIn(t, 1) >= kJack && seatRankIn(t, 3) >= kJack && aceCount() == 4 &&
        lacksMasterOutsideSuit(t, false) && pickSuitBothHoldMaster() && kingCount() == 1 &&
        trumpSuitFlagPattern() && findAceDoubletonOppositeQueen() && playTop(t, decided)) {
        return;
    }
    // 3.9.2.3.5.6 Otherwise the chooser's trump.
    playByChooser(t, decided);
}

// 3.9.2 The seat's void suit under the cursor: the first of its plays that applies.
void voidSuitPlays(Suit t, bool accounted, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (!pickSideSuitSeatIsVoidIn()) return;
    const Suit vd = g.chosenSuit;
    g.curSuit = vd;
    // 1. Second trick of a small slam, partner's king second in the void suit: the top trump,
    //    a suit missing only the ace planned for the seat.
    if (completedTrickCount() == 2 && g.callLevel == '6' && g.trumpFitLength >= 10 &&
        partnerRankIn(vd, 2) == kKing && partnerLengthIn(vd) <= 2 &&
        countHighTrumpsWithPartner() == 4 && seatRankIn(t, 1) >= kTen &&
        playedRank(t, 4) != kNoCard && playedRank(t, 1) >= kTen &&
        partnerLowestIn(t) < seatRankIn(t, 1) && findSuitMissingOnlyAce(true) &&
        workHandLength(g.chosenSuit) >= 3) {
        g.planSuit = g.chosenSuit;
        g.planSeat = g.curSeat;
        g.planFlag = 1;
        playTop(t, decided);
        return;
    }
    // 2. The side's top cards of the void suit: a suit partner is void in, or the trump plan.
    if (ourSideHoldsTopCards(false)) {
        if (!pickSuitPartnerIsVoidIn()) {
            planTrumpPlay(decided);
            return;
        }
        const Suit c = g.chosenSuit;
        g.curSuit = c;
        if (!accounted && (opponentShowedOutOfCurrentSuit() || lastLeadEncouraging())) {
            if (!belowSlam() && workHandLength(c) >= 3 && !ourSideHonoursAllWin() &&
                c == g.ledCardSuit && playedRank(c, 5) == kNoCard &&
                !opponentShowedOutOfCurrentSuit() && holdsMasterInSuit(c) && playTop(c, decided)) {
                return;
            }
            planTrumpPlay(decided);
            return;
        }
        masterOrLowest(c, decided);
        return;
    }
    // 3.9.2.3.1 A suit partner is void in beside the live chosen suit: its master or lowest.
    const Suit memo = g.chosenSuitMemo;
    if (inSuitRange(memo) && g.suitChoiceFlags[1] && pickSuitPartnerIsVoidIn() &&
        g.chosenSuit != memo && partnerHoldsTrump()) {
        masterOrLowest(g.chosenSuit, decided);
        return;
    }
    // 3.9.2.3.2 Below slam, a small master suit beside partner's ace singleton.
    if (belowSlam() && pickSmallMasterSuitBesideAceSingleton()) {
        masterOrLowest(g.chosenSuit, decided);
        return;
    }
    // 3.9.2.3.3 The seat's long suit opposite partner's singleton.
    if (partnerHasSingletonSideSuit()) {
        const Suit c = g.chosenSuit;
        if (longSuitWithEntry(c)) {
            topOrLowest(c, decided);
            return;
        }
    }
    // 3.9.2.3.4 The seat's long suit beside the ruffing suit.
    const Suit long2 = choosePlaySuit(true);
    if (longSuitWithEntry(long2)) {
        topOrLowest(long2, decided);
        return;
    }
    // 3.9.2.3.5 The partner plan for a ruff, else the trumps.
    if (smallSlamRuffPlan(t, vd, decided)) return;
    trumpPlays(t, decided);
}

}  // namespace
}  // namespace declarer_modules

bool secondModuleVoidSuitRules(Flag& decided) {
    using namespace declarer_modules;
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (decided || !inSuitRange(t) || !pickSideSuitSeatIsVoidIn()) return false;
    const Suit c = g.chosenSuit;
    const bool accounted = trumpsAccountedFor();
    if (partnerLengthIn(c) == 0 || (!accounted && playedRank(c, 8) != kNoCard) ||
        !ourSideHoldsTopTrumps() || seatLengthIn(t) < 2) {
        return false;
    }
    // 1. A suit of the play evaluation.
    evaluationSuitPlays(t, accounted, decided);
    // 2. The void suit.
    if (!decided) voidSuitPlays(t, accounted, decided);
    return true;
}

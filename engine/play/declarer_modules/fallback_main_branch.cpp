#include "engine/play/declarer_modules/fallback_main_branch.h"

#include <cstdlib>

#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/lead_bidding_reads.h"
#include "engine/core/play_queries.h"
#include "engine/core/resets.h"
#include "engine/core/trick.h"
#include "engine/core/seat_order.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_modules/fallback_suit_tests.h"
#include "engine/play/declarer_modules/module_terms.h"
#include "engine/play/north_defence/fallback_module_tests.h"
#include "engine/play/north_play/suit_to_cash.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/declarer_plan_pickers.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/suit_decider/declarer_suit_play.h"

using namespace declarer_modules;

bool findLongMasterSuitPartnerShort() {
    AGlobal& g = sharedGlobal();
    if (!partnerHoldsTrump()) return false;
    for (Suit s = 1; s <= 4; ++s) {
        if (seatLengthIn(s) >= 5 && partnerLengthIn(s) <= 3 && holdsMasterInSuit(s)) {
            g.chosenSuit = s;
            return true;
        }
    }
    return false;
}

namespace {

bool slam() {
    return sharedGlobal().callLevel >= '6';
}

// M1: late in the hand, a side suit where the seat's top card and partner's touch: a low card,
// so the two honours can win separately.
bool lowUnderTouchingHonours(bool w, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (completedTrickCount() < 10 || !w || !findSuitToCashOrEstablish(false) ||
        !seatHoldsTrump()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (seatLengthIn(c) < 2 || partnerLengthIn(c) == 0) return false;
    if (std::abs(seatRankIn(c, 1) - partnerRankIn(c, 1)) != 1) return false;
    return playLowest(c, decided);
}

// M2a: dummy in a slam early on, partner down to one side suit: a low card from the seat's
// ace-jack holding in its long suit that partner is void in, keeping the ace for the end-play.
bool lowFromAceForEndplay(Suit longest, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (g.levelBasic || !slam() || completedTrickCount() > 2 || isCurrentSeatDeclarer() ||
        g.playRuleFlagC || !onlyOneSideSuitLeft(true) || !findSuitToCash() ||
        !findSuitForEndplay()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (partnerLengthIn(c) != 0 || seatRankIn(c, 1) != kAce || seatRankIn(c, 3) < kJack ||
        ourSideDealtTopHonours(c, false) || c != longest) {
        return false;
    }
    return playLowest(c, decided);
}

// M2b: dummy in a slam with partner still holding trumps: the end-play suit from the top.
bool topOfEndplaySuit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (g.levelBasic || isCurrentSeatDeclarer() || !slam() || completedTrickCount() > 4 ||
        g.playRuleFlagC || !partnerHoldsTrump() || !findSuitToCash() || !findSuitForEndplay()) {
        return false;
    }
    return playTop(g.chosenSuit, decided);
}

// The unblock tail, run when the seat's short honours block partner's suit (left in C): the
// seat takes its blocking honours first, or draws trumps with the top ones. Always ends the
// module.
void unblockTail(bool w, Suit longest, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit c = g.chosenSuit;
    const Suit t = g.trumpSuit;
    // M-U1: partner's two trumps and the top trumps between us: draw trumps from the top first,
    // the blocked suit noted for the seat.
    if (!w && partnerLengthIn(t) == 2 && seatLengthIn(t) >= 2 && ourSideHoldsTopTrumps()) {
        g.planSeat = g.curSeat;
        g.planSuit = c;
        playTop(t, decided);
        return;
    }
    // M-U2: the seat's bare honour in partner's other suit: cash it at once.
    std::int32_t partnerSuit = 0;
    if (!w && untouched(c) && seatRankIn(c, 1) >= kQueen && seatLengthIn(c) == 1 &&
        partnerLengthIn(c) >= 2 && partnerLongSuitsPattern(partnerSuit) && partnerSuit == c) {
        playTop(c, decided);
        return;
    }
    // M-U3: dummy below game with a strong six-card suit partner is void in: run it from the
    // top and keep it as the plan.
    if (!w && partnerHoldsTrump() && seatIsDummy() && !leadContractIsGame() && isSideSuit(longest) &&
        workHandLength(longest) >= 6 && workHandRank(longest, 3) >= kJack &&
        partnerLengthIn(longest) == 0) {
        playTop(longest, decided);
        g.planSeat = g.curSeat;
        g.planSuit = longest;
        g.playRuleFlagA = 1;
        return;
    }
    // M-U4: trumps in both hands: the suit decider plays, trumps remembered.
    if (!w && partnerLengthIn(t) >= 2 && seatLengthIn(t) >= 2) {
        g.chosenSuitMemo = t;
        g.suitChoiceFlags[1] = 1;
        g.playRuleFlagC = 1;
        chooseDeclarerSuitPlay(decided);
        return;
    }
    // M-U5: the last trump out and the left-hand opponent void in trumps: no card from here.
    if (trumpsAllOut(1) && lhoVoidInTrumps()) return;
    // Otherwise the blocking honour from the top.
    playTop(c, decided);
}

// M3: a grand slam with partner's ace-king-queen of trumps over the seat's small ones and the
// jack accounted for: a low trump towards partner, partner's remembered suit planned for it.
bool lowTrumpTowardsPartner(bool w, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (!g.levelAdvanced || !sidePlannedTrumpSuit() || !g.trumpSafetyFlag ||
        !isRankAccountedForIn(t, kJack) || w || g.callLevel != '7' || playedSlotCount(t) >= 4 ||
        workHandLength(t) < 2 || partnerRankIn(t, 2) < kQueen || seatRankIn(t, 2) > kNine ||
        !pickTrumpAheadOfPartnerAceKing() || g.chosenSuit != t || !playLowest(t, decided)) {
        return false;
    }
    g.planSuit = g.chosenSuitMemo;
    g.planSeat = partnerOf(g.curSeat);
    g.planFlag = 0;
    return true;
}

// M4: a small slam, the seat void in trumps and the high trumps ours: the master of a side
// suit partner is void in, from the top.
bool masterOppositePartnersVoid(bool w, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (w || !sidePlannedTrumpSuit() || !g.trumpSafetyFlag || g.trumpFitLength < 8 ||
        findSuitForDuck() || longTrumpsWithFifthTen() || g.callLevel != '6' ||
        seatLengthIn(t) != 0 || countHighTrumpsWithPartner() < 4 || t == g.plannedSuitB) {
        return false;
    }
    const Suit s = findSuitWithMasterForPlay(t);
    if (!inSuitRange(s) || partnerLengthIn(s) != 0) return false;
    return playTop(s, decided);
}

// M5: later in the hand, the seat down to trumps and one side suit that the planner picks for
// its king: the side card chooser plays, trumps remembered and the targets cleared.
bool sideCardWithTrumpsAndKingSuit(bool w, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (w || completedTrickCount() < 6 || !sidePlannedTrumpSuit() || !g.trumpSafetyFlag ||
        g.trumpFitLength < 8 || trumpControlTest() || findSuitForDuck() ||
        longTrumpsWithFifthTen() || !pickSuitHonourShortPartnerLongFit()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (!longSuitsPattern(a, b) || (a != t && b != t) || (c != a && c != b)) return false;
    g.chosenSuitMemo = t;
    resetPlayTargets(1);
    chooseDeclarerSideCard(decided);
    return true;
}

}  // namespace

bool fallbackMainBranch(bool trumpsAccounted, Suit longest, Flag& decided) {
    AGlobal& g = sharedGlobal();
    // M1: touching top cards late in the hand: duck once.
    if (lowUnderTouchingHonours(trumpsAccounted, decided)) return true;
    // M2: trumps drawn and a long suit headed by the master opposite partner's short one:
    // run it from the top.
    if (trumpsAccounted && findLongMasterSuitPartnerShort()) {
        playTop(g.chosenSuit, decided);
        return true;
    }
    // M2a: the end-play suit's ace held back for the slam.
    if (lowFromAceForEndplay(longest, decided)) return true;
    // M2b: the end-play suit from the top.
    if (topOfEndplaySuit(decided)) return true;
    // The seat's short honours block partner's suit (unless four cards of it are gone after
    // five tricks): the unblock tail decides.
    if (findShortHonoursUnblockSuit() &&
        !(completedTrickCount() >= 5 && playedRank(g.chosenSuit, 4) != kNoCard)) {
        unblockTail(trumpsAccounted, longest, decided);
        return true;
    }
    // M3: a low trump towards partner's top trumps at a grand slam.
    if (lowTrumpTowardsPartner(trumpsAccounted, decided)) return true;
    // M4: the master of a suit partner is void in, the seat out of trumps.
    if (masterOppositePartnersVoid(trumpsAccounted, decided)) return true;
    // M5: the side card chooser with trumps and the king's suit left.
    if (sideCardWithTrumpsAndKingSuit(trumpsAccounted, decided)) return true;
    return false;
}

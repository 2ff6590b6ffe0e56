#include "engine/play/declarer_modules/fallback_singleton_ace.h"

#include "engine/core/auction_position.h"
#include "engine/core/card_ranks.h"
#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/trick.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_modules/fallback_suit_tests.h"
#include "engine/play/declarer_modules/module_terms.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/suit_decider/declarer_suit_play.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace declarer_modules;

namespace {

using declarer_card::noteChosenSuit;

// The values the rules read.
struct AceEntry {
    Suit t = 0;
    int tricks = 0;
    int fit = 0;
    bool safety = false;
    int highTrumps = 0;
    Suit won = 0;
    Suit longest = 0;
    bool actingDummy = false;
};

// The ruff-out shape of S9 to S12: a small slam on a long fit with two high trumps between the
// hands, the last trick won by a trump.
bool ruffOutShape(const AceEntry& e, int fit) {
    const AGlobal& g = sharedGlobal();
    return g.callLevel == '6' && e.fit >= fit && workHandLength(e.t) <= 5 && e.highTrumps == 2;
}

// S1: early in a slam with strong trumps: cash the seat's ace opposite partner's singleton,
// the void suit remembered.
bool cashAceBeforeRuffs(const AceEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.t;
    if (e.tricks > 2 || g.callLevel <= '5' || !e.safety || workHandRank(t, 3) < kNine ||
        partnerRankIn(t, 3) < kNine || !pickSideSuitSeatIsVoidIn() ||
        partnerLengthIn(g.chosenSuit) < 3 || ourSideHoldsTopCards(true) ||
        !findSuitPartnerSingletonAce() || !untouched(g.chosenSuit) || e.fit < 9) {
        return false;
    }
    pickSideSuitSeatIsVoidIn();
    g.chosenSuitMemo = g.chosenSuit;
    if (findSuitPartnerSingletonAce()) g.playRuleFlagB = 0;
    const Suit c = g.chosenSuit;
    g.planSuit = c;
    g.planSeat = g.curSeat;
    g.planFlag = 1;
    return playCardAt(c, 1, decided);
}

// S3 to S5: the first tricks of a slam: the top of a long suit under partner's singleton.
bool slamLongSuitTop(const AceEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.t;
    if (e.tricks <= 2) {
        // S3. A-K sixth or longer, queen, jack and ten out.
        if (g.callLevel > '5' && e.safety && findSuitPartnerSingletonAce()) {
            const Suit c = g.chosenSuit;
            if (seatLengthIn(c) >= 6 && seatRankIn(c, 2) == kKing &&
                !isRankAccountedForIn(c, kQueen) && !isRankAccountedForIn(c, kJack) &&
                !isRankAccountedForIn(c, kTen) && untouched(c) && e.fit >= 8) {
                g.playRuleFlagB = 0;
                if (playCardAt(c, 1, decided)) {
                    noteChosenSuit(c);
                    return true;
                }
            }
        }
        // S4. A small slam on top trumps, the trump jack out, a planned hand.
        if (pickSideSuitSeatIsVoidIn() && g.callLevel == '6' && !e.safety &&
            seatRankIn(t, 1) >= kKing && partnerRankIn(t, 1) >= kKing &&
            !isRankAccountedForIn(t, kJack) && findSuitPartnerSingletonAce()) {
            const Suit c = g.chosenSuit;
            if (seatLengthIn(c) >= 4 && seatRankIn(c, 2) <= kQueen && untouched(c) && e.fit <= 9 &&
                handPlayEvaluation(true) > 0) {
                g.playRuleFlagB = 0;
                if (playCardAt(c, 1, decided)) {
                    noteChosenSuit(c);
                    return true;
                }
            }
        }
    }
    // S5. Partner's low singleton under the seat's long suit on an eight-card fit.
    if (e.tricks <= 4 && g.callLevel == '6' && e.safety && seatHoldsTrump() &&
        partnerHasSingletonSideSuit()) {
        const Suit c = g.chosenSuit;
        if (seatLengthIn(c) >= 5 && seatRankIn(c, 2) <= kJack && partnerRankIn(c, 1) <= kJack &&
            untouched(c) && e.fit == 8) {
            g.playRuleFlagB = 0;
            if (playCardAt(c, 1, decided)) {
                const bool keepMemo =
                    partnerLengthIn(c) == 1 && e.highTrumps >= 4 && hasSevenCardSuitMissingAce();
                if (!keepMemo) noteChosenSuit(c);
                return true;
            }
        }
    }
    return false;
}

// S6: a grand slam: partner's void suit, the remembered suit handed to partner's plan.
bool grandSlamPartnersVoid(const AceEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.t;
    const Suit m = g.chosenSuitMemo;
    if (g.callLevel != '7' || !e.safety || !findSuitPartnerSingletonAce() ||
        sidePlannedChosenSuit() || partnerRankIn(t, 1) < kJack || !inSuitRange(m) || m == t ||
        seatLengthIn(m) != 0 || seatRankIn(t, 1) < kJack || !pickSuitPartnerIsVoidIn()) {
        return false;
    }
    const Rank partnerTop = partnerRankIn(m, 1);
    if (partnerTop == kNoCard || partnerTop > kTen || !playCardAt(g.chosenSuit, 1, decided)) {
        return false;
    }
    g.playRuleFlagB = 0;
    g.planSuit = g.curSuit;
    g.planSeat = partnerOf(g.curSeat);
    g.planFlag = 1;
    g.chosenSuitMemo = 0;
    g.suitChoiceFlags[1] = 0;
    return true;
}

// S7: dummy with few trumps at a small slam: low in its long suit under the king.
bool dummyLowUnderKing(const AceEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.t;
    if (!g.levelAdvanced || e.tricks > 3 || g.callLevel != '6' || workHandLength(t) > 2 ||
        workHandRank(t, 1) < kQueen || isCurrentSeatDeclarer() || !e.safety ||
        !isRankAccountedForIn(t, kJack) || e.fit != 7 || !findSuitPartnerSingletonAce() ||
        sidePlannedChosenSuit()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (partnerRankIn(c, 1) > kNine || seatRankIn(c, 2) != kKing || c != e.longest ||
        (inSuitRange(g.ledCardSuit) && seatLengthIn(g.ledCardSuit) != 0) ||
        findSuitWithMasterForPlay(c) == kNoSuit) {
        return false;
    }
    return playLowest(c, decided);
}

// S8: below a slam on a long fit, after the opponents' high unmarked bid, with the seat's
// long strong trumps: low in a side singleton whose master is partner's, the side holding the
// top cards.
bool lowInSingletonSuit(const AceEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.t;
    if (e.fit < 9 || !theirHighBidUnmarked() || ourSeatMark() == kUnset || e.tricks > 4 ||
        g.callLevel > '5' || workHandLength(t) < 7 || e.highTrumps != 5 ||
        !findSuitPartnerSingletonAce()) {
        return false;
    }
    const Suit a = g.chosenSuit;
    if (partnerRankIn(a, 1) > kTen || seatRankIn(a, 2) > kTen || partnerRankIn(t, 1) < kJack ||
        g.chosenSuitMemo != 0 || seatRankIn(t, 1) < kJack || !pickSideSuitSeatIsVoidIn() ||
        !pickSideSingleton()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (holdsMasterInSuit(c) || !ourSideHoldsTopCards(true) || !playLowest(c, decided)) {
        return false;
    }
    g.playMemoI = c;
    return true;
}

// S9: a ruff-out suit nearly played, the last trick ruffed: partner's singleton-ace suit.
bool ruffOutCashAce(const AceEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.t;
    if (e.tricks < 3 || e.tricks > 5 || !ruffOutShape(e, 9) || !pickSideSuitSeatIsVoidIn()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (t != e.won || partnerLengthIn(c) < 4 || playedRank(c, 3) != kQueen ||
        playedRank(c, 8) == kNoCard || partnerRankIn(t, 1) < kJack || c != g.chosenSuitMemo ||
        seatRankIn(t, 1) < kJack || !findSuitPartnerSingletonAce()) {
        return false;
    }
    return playTop(g.chosenSuit, decided);
}

// S10: dummy early in the ruff-out: its fourth card of the long suit, the void suit planned
// for partner.
bool dummyFourthCardEarly(const AceEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.t;
    const Suit l = e.longest;
    if (e.tricks < 2 || e.tricks > 3 || !e.actingDummy || !ruffOutShape(e, 9) || e.fit != 9 ||
        e.safety || !playedExactly(t, 3) || !pickSideSuitSeatIsVoidIn()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (t != e.won || partnerLengthIn(c) < 2 || ourSideHoldsTopCards(true) ||
        playedRank(c, 4) == kNoCard || partnerRankIn(t, 1) < kJack || g.chosenSuitMemo != 0 ||
        seatLengthIn(t) < 2 || seatRankIn(t, 1) > kNine || !findSuitPartnerSingletonAce() ||
        !inSuitRange(l) || seatLengthIn(l) < 5 || seatRankIn(l, 3) != kQueen ||
        partnerRankIn(l, 1) != kJack || partnerRankIn(l, 2) <= seatRankIn(l, 5)) {
        return false;
    }
    if (pickSideSuitSeatIsVoidIn()) g.planSuit = g.chosenSuit;
    g.planSeat = partnerOf(g.curSeat);
    g.planFlag = 1;
    if (!playCardAt(l, 4, decided)) return false;
    g.declarerPlayNoteFlag = 1;
    return true;
}

// S11: dummy a trick later in partner's planned ruff-out: its fourth card again.
bool dummyFourthCardLater(const AceEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.t;
    const Suit l = e.longest;
    if (e.tricks < 3 || e.tricks > 4 || !e.actingDummy || !ruffOutShape(e, 9) || e.fit != 9 ||
        e.safety || g.planSeat != partnerOf(g.curSeat) || !playedExactly(t, 4) || !inSuitRange(l) ||
        !pickSideSuitSeatIsVoidIn()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    const bool lowTrump =
        seatLengthIn(t) == 0 || (seatLengthIn(t) == 1 && seatRankIn(t, 1) <= kNine);
    if (c != g.planSuit || t != e.won || partnerLengthIn(c) == 0 || ourSideHoldsTopCards(true) ||
        playedRank(c, 8) == kNoCard || partnerRankIn(t, 1) < kJack || g.chosenSuitMemo != 0 ||
        !lowTrump || !findSuitPartnerSingletonAce() || seatLengthIn(l) < 4 ||
        seatRankIn(l, 3) != kQueen || seatRankIn(l, 4) >= partnerRankIn(l, 1)) {
        return false;
    }
    g.chosenSuitMemo = g.planSuit;
    return playCardAt(l, 4, decided);
}

// One suit of the seat's two-suiter for S12: the king second, few played, nobody out.
bool kingSecondStillRunning(Suit suit) {
    return inSuitRange(suit) && seatRankIn(suit, 2) == kKing && playedRank(suit, 4) == kNoCard &&
           !opponentShowedOutOf(suit);
}

// S12: dummy out of trumps late in the ruff-out: the top of its two-suiter's running suit.
bool dummyTwoSuiterTop(const AceEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = e.t;
    const Suit l = e.longest;
    if (e.tricks < 5 || e.tricks > 7 || !e.actingDummy || !ruffOutShape(e, 9) || e.fit != 9 ||
        e.safety || g.planSeat != partnerOf(g.curSeat) || !playedExactly(t, 5) || !inSuitRange(l) ||
        !pickSideSuitSeatIsVoidIn()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (c != g.planSuit || t != e.won || partnerLengthIn(c) != 0 || playedRank(c, 11) == kNoCard ||
        partnerRankIn(t, 1) < kJack || c != g.chosenSuitMemo || seatLengthIn(t) != 0 ||
        !findSuitPartnerSingletonAce() || seatLengthIn(l) > 3 || seatRankIn(l, 3) != kQueen ||
        partnerLengthIn(l) > 1) {
        return false;
    }
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (!longSuitsPattern(a, b) || a == t || b == t) return false;
    const Suit suit = kingSecondStillRunning(a) ? a : (kingSecondStillRunning(b) ? b : kNoSuit);
    if (suit == kNoSuit || !playTop(suit, decided)) return false;
    g.chosenSuitMemo = suit;
    return true;
}

}  // namespace

void fallbackSingletonAceBranch(Flag& decided) {
    AGlobal& g = sharedGlobal();
    AceEntry e;
    e.t = g.trumpSuit;
    e.tricks = completedTrickCount();
    e.fit = g.trumpFitLength;
    e.safety = g.trumpSafetyFlag != 0;
    e.highTrumps = countHighTrumpsWithPartner();
    e.won = g.lastTrickWinner.suit;
    e.longest = g.countedLongestSuit;
    e.actingDummy = g.actingLetter == g.dummyLetter;
    if (decided || !inSuitRange(e.t)) return;

    // S1: cash the ace before the ruffs.
    if (cashAceBeforeRuffs(e, decided)) return;
    // S2: a small slam with the trump plan noted: the seat's ace from the leader's hand.
    if (g.callLevel == '6' && seatRankIn(g.curSuit, 1) == kAce && e.t == g.playMemoL &&
        !g.playRuleFlagB && resumeFromLeader(true)) {
        decided = 1;
        noteChosenSuit(g.curSuit);
        return;
    }
    // S3 to S5: the top of a long suit early in a slam.
    if (slamLongSuitTop(e, decided)) return;
    // S6 and S7 need the first five tricks.
    if (e.tricks <= 5 && grandSlamPartnersVoid(e, decided)) return;
    if (e.tricks <= 5 && dummyLowUnderKing(e, decided)) return;
    // S8: below a slam, low in partner's singleton suit.
    if (lowInSingletonSuit(e, decided)) return;
    // S9 to S12: the ruff-out plans, with no trump plan handed on.
    if (!g.playRuleFlagB) {
        if (ruffOutCashAce(e, decided)) return;
        if (dummyFourthCardEarly(e, decided)) return;
        if (dummyFourthCardLater(e, decided)) return;
        if (dummyTwoSuiterTop(e, decided)) return;
    }
    // Otherwise the suit decider chooses the card.
    chooseDeclarerSuitPlay(decided);
}

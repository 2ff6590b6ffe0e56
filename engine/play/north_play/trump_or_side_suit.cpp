#include "engine/play/north_play/trump_or_side_suit.h"

#include "engine/core/card_ranks.h"
#include "engine/core/claims.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/trick.h"
#include "engine/play/north_defence/shared_play_tests.h"
#include "engine/play/north_play/declarer_holding_tests.h"
#include "engine/play/north_play/plan_records.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/establishing_suits.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/suit_winners.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

// What the rule set reads once at entry.
struct Line {
    Flag& decided;
    Seat seat = kNoSeat;
    Seat partner = kNoSeat;
    Suit trumps = kNoSuit;
    Suit lastSuit = kNoSuit;  // the suit that won the last trick
    int tricks = 0;
    bool trumpsDrawn = false;
    bool declarer = false;
    bool suitContract = false;
    char level = '0';
};

Rank s(Suit suit, int slot) { return seatRankIn(suit, slot); }
Rank p(Suit suit, int slot) { return partnerRankIn(suit, slot); }
Rank out(Suit suit, int slot) { return playedRank(suit, slot); }
Rank eval(Suit suit, int slot) { return dealtRankIn(suit, slot); }
bool missing(Rank rank) { return !isRankAccountedFor(rank); }

bool planHolds() { return sharedGlobal().northPlanRecord.suit != 0; }

// A row with this test is skipped while a plan is on and the seat still holds its suit.
bool planStillRunning() {
    return planHolds() && s(sharedGlobal().northPlanRecord.suit, 1) != kNoCard;
}

void recordPlan(Suit suit, Seat seat) {
    NorthPlanRecord& plan = sharedGlobal().northPlanRecord;
    plan.suit = suit;
    plan.seat = seat;
}

void setMarks(char first, int count, char second) {
    NorthPlanRecord& plan = sharedGlobal().northPlanRecord;
    plan.firstMark = first;
    plan.count = count;
    plan.secondMark = second;
}

// chosenCardIndex := the seat's lowest card of curSuit (dummy's when dummy acts).
void lowestCard() {
    AGlobal& g = sharedGlobal();
    g.chosenCardIndex =
        g.actingLetter == g.dummyLetter ? dummyHeldCount(true) : heldCountOfCurrentSuit();
}

// The top card of curSuit, down to the bottom of the seat's touching run.
void topOfSequence(Flag& decided) {
    commitPlayDecision(decided);
    chooseBottomOfTopSequence();
}

int length(Seat seat, Suit suit) { return holdingLength(seat, suit); }

// Block 1. In a slam (or five of a major) with the trumps split between strong hands, lead
// trumps while partner can still ruff the side suit the seat is void in.
void slamTrumpLead(const Line& line) {
    AGlobal& g = sharedGlobal();
    const bool slamLevel = line.level == '6' || line.level == '7' ||
                           (line.level == '5' && (g.callStrain == 'h' || g.callStrain == 's'));
    if (!line.suitContract || !slamLevel) return;
    const Suit t = line.trumps;
    bool led = false;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (u == t) continue;
        g.curSuit = u;
        if (s(t, 1) >= kJack && p(t, 1) >= kJack && p(t, 2) != kNoCard && !line.trumpsDrawn &&
            sidePlannedTrumpSuit() && sidePlannedCurrentSuit() && fiveTopCardsAccounted() &&
            s(u, 1) == kNoCard && out(u, 4) == kNoCard && p(u, 1) != kNoCard) {
            g.chosenSuit = t;
            commitPlayDecision(line.decided);
            g.chosenSuitMemo = t;
            led = true;
        } else {
            g.curSuit = line.lastSuit;
        }
    }
    // The card is the top trump: the decision's suit is trumps.
    if (led) g.curSuit = t;
}

// K-J-x opposite A-9-x-x style holdings (2a, 2b): honours in both hands with the jack and nine
// missing, where a low lead towards the honours wins the most tricks.
bool tenaceHonours(Suit u, Rank partnerSecond) {
    return p(u, 1) >= kKing && p(u, 2) == partnerSecond && s(u, 1) >= kKing;
}

// The exceptions of 2b: a long suit better run from the top or played for the drop.
bool runFromTheTop(const Line& line, Suit u) {
    AGlobal& g = sharedGlobal();
    const Suit t = line.trumps;
    g.curSuit = u;
    const bool e1 = line.trumpsDrawn && out(u, 1) == kNoCard && eval(u, 4) != kNoCard &&
                    length(line.partner, u) >= 5 && p(t, 1) == kNoCard &&
                    sideLengthInSuit(u) >= 9 && !lacksMasterOutsideSuit(u, true) &&
                    s(g.chosenSuit, 1) == kNoCard;
    g.curSuit = u;
    if (e1) return true;
    if (u != t || out(t, 1) != kNoCard || eval(t, 4) == kNoCard) return false;
    if (length(line.partner, t) < 5 || p(t, 2) < kJack || s(t, 1) < kKing) return false;
    if (s(t, 2) == kNoCard || !missing(kQueen) || line.level > '5') return false;
    const bool e2 = lacksMasterOutsideSuit(t, false);
    g.curSuit = u;
    return e2;
}

// Block 2: finesse positions. True when the rest of the rows are to be skipped.
bool finessePlans(const Line& line) {
    AGlobal& g = sharedGlobal();
    const Suit t = line.trumps;
    // 2a. K-J-x-x (or longer) facing A-9-x-x, eight or nine between the hands: lead low.
    if (line.suitContract) {
        const bool skip = planStillRunning();
        for (Suit u = kSpades; u <= kDiamonds && !skip; ++u) {
            const int pl = length(line.partner, u);
            const int sl = length(line.seat, u);
            const bool lengths = (pl == 5 && sl == 4) || (pl == 6 && sl == 3) || (pl == 4 && sl == 4);
            if (tenaceHonours(u, kJack) && s(u, 2) == kNine && lengths) planLowLeadInSuit(u, line.decided);
        }
        if (line.decided) return true;
    }
    // 2b. K-J-9 facing the ace or king: a low lead towards the tenace, unless the suit runs
    // from the top; 2b' the same holding 4-4.
    {
        const bool skip = planStillRunning();
        for (Suit u = kSpades; u <= kDiamonds && !skip; ++u) {
            if (!tenaceHonours(u, kJack) || p(u, 3) != kNine) continue;
            const int pl = length(line.partner, u);
            const int sl = length(line.seat, u);
            const Suit cursor = g.curSuit;
            g.curSuit = u;
            const bool sixThree = pl == 6 && sl == 3 &&
                                  (line.suitContract || !lacksMasterOutsideSuit(u, false));
            const bool lengths = (pl == 5 && sl == 4) || sixThree;
            if (lengths && !runFromTheTop(line, u)) {
                planLowLeadInSuit(u, line.decided);
            } else if (pl == 4 && sl == 4) {
                planLowLeadInSuit(u, line.decided);
            } else {
                // No plan in u: the cursor stays on the suit a plan was made in.
                g.curSuit = cursor;
            }
        }
        if (line.decided) return true;
    }
    // 2c. Jack from J-x facing A-10-9-x: the jack runs through the king.
    if (!line.suitContract || line.trumpsDrawn || !isGameContract()) {
        const bool skip = planStillRunning();
        for (Suit u = kSpades; u <= kDiamonds && !skip; ++u) {
            if (p(u, 1) != kAce || p(u, 2) != kTen || p(u, 3) != kNine || length(line.partner, u) != 4) {
                continue;
            }
            if (s(u, 1) != kJack || s(u, 2) == kNoCard || out(u, 1) > kNine) continue;
            line.decided = 1;
            g.chosenCardIndex = 1;
            g.playMemoI = u;
            g.curSuit = u;
            return true;
        }
    }
    // 2d. The king over a nine or ten third against the ten or nine opposite: lead the king,
    // unless a two-suited ending wants the other suit first.
    if (line.suitContract && (line.trumpsDrawn || !isGameContract())) {
        const bool skip = planStillRunning();
        const Suit l = line.lastSuit;
        for (Suit u = kSpades; u <= kDiamonds && !skip; ++u) {
            if (out(u, 1) > kNine) continue;
            const auto nineOrTen = [](Rank r) { return r == kNine || r == kTen; };
            const bool seatKing = s(u, 1) == kKing && nineOrTen(p(u, 1)) && nineOrTen(s(u, 3));
            const bool partnerKing = p(u, 1) == kKing && nineOrTen(s(u, 1)) && nineOrTen(p(u, 3));
            if (!seatKing && !partnerKing) continue;
            std::int32_t a = kNoSuit;
            std::int32_t b = kNoSuit;
            if (line.trumpsDrawn && longSuitsPattern(a, b)) {
                g.curSuit = b;
                const bool bRuns = !holdsMasterInSuit(a) && holdsMasterInSuit(b) &&
                                   isEquivalentUp(s(b, 1), s(b, 3));
                g.curSuit = a;
                const bool aRuns = !holdsMasterInSuit(b) && holdsMasterInSuit(a) &&
                                   isEquivalentUp(s(a, 1), s(a, 3));
                if (bRuns || aRuns) continue;
            }
            const bool entryOk = l == u || l == t || p(l, 1) != kNoCard || p(t, 1) == kNoCard ||
                                 out(l, 5) != kNoCard || opponentShowedOutOf(l);
            if (!entryOk) continue;
            const bool started = planHolds() || l == u || out(u, 1) != kNoCard ||
                                 holdsMasterInSuit(u) || partnerHoldsMasterOf(u);
            if (!started) continue;
            line.decided = 1;
            g.chosenCardIndex = 1;
            g.playMemoI = u;
            g.curSuit = u;
            return true;
        }
    }
    // 2e. K-x facing A-x-x-x-8 (eight cards, the queen out): duck with the low card while
    // another suit can be cashed.
    if ((!line.suitContract || line.trumpsDrawn) && !planHolds()) {
        for (Suit u = kSpades; u <= kDiamonds; ++u) {
            g.curSuit = u;
            if (out(u, 1) != kNoCard || s(u, 1) != kKing || s(u, 2) == kNoCard || s(u, 3) != kNoCard) {
                continue;
            }
            if (p(u, 1) != kAce || p(u, 5) != kEight || lengthWithDummyOf(u) != 8 || !missing(kQueen)) {
                continue;
            }
            g.chosenCardIndex = 2;
            g.chosenSuit = u;
            // The cash finder sets the cursor back on u, the suit the decision plays.
            if (!findSuitToCashOrEstablish(true)) continue;
            line.decided = 1;
            g.playMemoI = u;
            return true;
        }
        // No suit to duck: like every loop of the rows that finds nothing, 2e leaves the cursor
        // on the suit of the last trick's winner.
        g.curSuit = line.lastSuit;
    }
    // 2f. Nine trumps with the jack out and the ten ours: the low lead towards the trump tenace.
    if (g.curSuit == t && sidePlannedTrumpSuit() && !planHolds() && g.planTrickTarget == 9 &&
        missing(kJack) && !missing(kTen) && trumpNineThirdOrSecond()) {
        g.curSuit = t;
        recordPlan(t, line.seat);
        if (ourSideHoldsTopCards(false)) {
            line.decided = 1;
            lowestCard();
            setMarks('L', 2, 'L');
            return true;
        }
        g.curSuit = line.lastSuit;
    }
    return false;
}

// 3e. A-x opposite x-J: cash the ace, or lead low towards the jack.
bool aceOppositeJack(const Line& line) {
    AGlobal& g = sharedGlobal();
    const Suit t = line.trumps;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        g.curSuit = u;
        const int len = lengthWithDummyOf(u);
        const bool holding = missing(kKing) && out(u, 1) <= kNine && len >= 8 && len <= 11 &&
                             p(u, 1) == kAce && p(u, 2) != kNoCard && s(u, 2) == kJack;
        // 3e-1, 3e-2. Trumps to come: first cash the side singleton king, or the jack of the
        // suit whose ace has gone while partner can ruff; the finder leaves that suit in curSuit
        // when it finds one, and u current when it does not.
        if (line.suitContract && u == t && holding) {
            const bool cashFirst = singletonKingUnplayed() || jackAfterAcePlayedPartnerVoid();
            if (cashFirst) {
                topOfSequence(line.decided);
                return true;
            }
        }
        // 3e-3. After an honour lead: eight cards, the king out, play from the seat.
        if (g.ledCardRank >= kJack && missing(kKing) && out(u, 1) == kNoCard && len == 8 &&
            p(u, 1) == kAce && s(u, 2) == kJack &&
            (!line.suitContract || (u != t && line.trumpsDrawn)) && eval(u, 5) == kNoCard &&
            eval(u, 4) != kNoCard && chooseLowestOrTopInSuit() != 0) {
            line.decided = 1;
            g.planSuit = u;
            g.planSeat = line.partner;
            return true;
        }
        // 3e-4. Eight trumps, A-x facing x-J-x: the card by the holding.
        if (line.suitContract && u == t && missing(kKing) && out(t, 1) <= kSeven &&
            out(t, 2) == kNoCard && len == 8 && p(t, 1) == kAce && p(t, 2) != kNoCard &&
            p(t, 2) <= kSeven && p(t, 3) == kNoCard && s(t, 2) == kJack && s(t, 3) <= kSeven &&
            chooseLowestOrTopInSuit() != 0) {
            line.decided = 1;
            return true;
        }
        // 3e-5. The rest of the holding: top of the seat's sequence.
        if (line.suitContract && holding) {
            // The singleton king was not found under 3e-1, so u stays current.
            const bool applies = u == t ? !singletonKingUnplayed() : u != t && line.trumpsDrawn;
            if (applies) {
                g.chosenSuit = u;
                topOfSequence(line.decided);
                if ((!line.suitContract || line.trumpsDrawn) && s(u, 1) == kQueen &&
                    p(u, 1) == kAce && g.curCardIndex >= 2) {
                    g.playMemoI = u;
                    g.chosenSuitMemo = u;
                }
                return true;
            }
        }
        g.curSuit = line.lastSuit;
    }
    return false;
}

// Block 3 up to 3e. True when a row decided or ended the rule set.
bool honourLines(const Line& line) {
    AGlobal& g = sharedGlobal();
    const Suit t = line.trumps;
    // 3a. Advanced notrump: after planning the doubleton honour, cash another suit first.
    if (g.levelAdvanced && !line.suitContract && line.level <= '5' && planTopAndNineDoubleton() &&
        findSuitToCashOrEstablish(false)) {
        const Suit x = g.chosenSuit;
        const bool worth = line.tricks > 4 || sideLengthInSuit(x) > 7 || out(x, 2) != kNoCard ||
                           out(x, 1) > kJack || p(x, 2) != kNoCard || s(x, 1) >= kQueen;
        if (worth && x != g.northPlanRecord.suit) {
            g.curSuit = x;
            if (chooseSuitForSeat(true) != 0) {
                line.decided = 1;
                return true;
            }
        }
    }
    // 3b. Q-x (or better) facing x-Q-9 in eight cards: lead the honour from the short hand.
    if ((!line.suitContract || line.trumpsDrawn) &&
        (!planHolds() || s(g.northPlanRecord.suit, 1) == kNoCard)) {
        for (Suit u = kSpades; u <= kDiamonds; ++u) {
            const bool holding = out(u, 1) <= kNine && s(u, 1) >= kQueen && s(u, 2) <= kNine &&
                                 !line.declarer && p(u, 2) >= kQueen &&
                                 (p(u, 3) == kNine || p(u, 3) == kTen) && lengthWithDummyOf(u) == 8;
            if (!holding) continue;
            g.curSuit = u;
            line.decided = 1;
            g.chosenCardIndex = 1;
            g.chosenSuitMemo = u;
            return true;
        }
        g.curSuit = line.lastSuit;
    }
    // 3c. Nine trumps headed by the ace without the king or ten: back to the leader.
    if (line.suitContract && line.tricks <= 2 && g.planTrickTarget == 9 && eval(t, 1) == kAce &&
        eval(t, 4) == kNoCard && eval(t, 2) <= kNine && !isRankAccountedForIn(t, kKing) &&
        !isRankAccountedForIn(t, kTen) && out(t, 1) == kNoCard && findSuitPartnerShortOrLow()) {
        g.curSuit = t;
        if (resumeFromLeader(true)) {
            line.decided = 1;
            return true;
        }
    }
    // 3d. A-x-x facing x-J in a long fit, the king out: cash another suit and plan the line.
    for (Suit u = kSpades; u <= kDiamonds && !line.decided; ++u) {
        if (line.suitContract && u != t && !line.trumpsDrawn) continue;
        g.curSuit = u;
        const int len = lengthWithDummyOf(u);
        if (!missing(kKing) || out(u, 1) > kNine || len < 9 || len > 11) continue;
        if (s(u, 1) != kAce || s(u, 2) == kNoCard || p(u, 2) != kJack) continue;
        if (line.suitContract && line.level >= '6') continue;
        if (!findSuitToCashOrEstablish(false) || g.chosenSuit == g.playMemoL) continue;
        g.curSuit = g.chosenSuit;
        if (chooseLowestOrTopInSuit() != 0) line.decided = 1;
        recordPlan(u, line.seat);
        g.northPlanRecord.firstMark = 'H';
        g.northPlanRecord.count = 2;
        break;
    }
    if (line.decided) return true;
    return aceOppositeJack(line);
}

// Block 3f onwards, each while undecided. True when a rule ends the rule set at once.
bool lateLines(const Line& line) {
    AGlobal& g = sharedGlobal();
    const Suit t = line.trumps;
    // 3f. Q-10-9-x-x-x, the ace and jack out: lead the top.
    if (!line.decided && !g.levelBasic && !planHolds() &&
        (line.trumpsDrawn || !line.suitContract || line.level <= '5')) {
        for (Suit u = kSpades; u <= kDiamonds; ++u) {
            g.curSuit = u;
            if (!missing(kAce) || !missing(kJack)) continue;
            if (s(u, 2) != kQueen || s(u, 3) != kTen || s(u, 4) != kNine || s(u, 6) == kNoCard ||
                lengthWithDummyOf(u) < 8) {
                continue;
            }
            line.decided = 1;
            g.chosenCardIndex = 1;
            g.chosenSuitMemo = u;
            return false;
        }
        g.curSuit = line.lastSuit;
    }
    // 3g. Q-x facing A-10 in ten or more: set up the low lead after a ruff or a cash.
    for (Suit u = kSpades; u <= kDiamonds && !line.decided; ++u) {
        if (line.suitContract && u != t && !line.trumpsDrawn) continue;
        g.curSuit = u;
        if (!missing(kKing) || out(u, 1) > kNine || lengthWithDummyOf(u) < 10) continue;
        if (p(u, 1) != kAce || p(u, 2) < kTen || s(u, 1) != kQueen) continue;
        Suit v = kNoSuit;
        if (line.suitContract && pickSuitPartnerIsVoidIn() && eval(g.chosenSuit, 1) == kAce) {
            const int slot = line.declarer ? heldCountOfChosenSuit() : dummyHeldCountOfChosenSuit();
            if (s(g.chosenSuit, slot) < kJack) v = g.chosenSuit;
        }
        if (v == kNoSuit && findSuitToCashOrEstablish(false)) v = g.chosenSuit;
        if (v == kNoSuit) continue;
        g.curSuit = v;
        if (chooseSuitForSeat(true) != 0) line.decided = 1;
        recordPlan(u, line.seat);
        setMarks('L', 2, 'L');
        break;
    }
    // 3h. Partner's x-x-Q-10-x, the seat's doubleton: lead from the seat, planned high.
    for (Suit u = kSpades; u <= kDiamonds && !line.decided; ++u) {
        if (line.suitContract && !(line.trumpsDrawn && u != t)) continue;
        g.curSuit = u;
        g.chosenSuit = u;
        if (!missing(kJack) || out(u, 1) > kNine || !sidePlannedCurrentSuit()) continue;
        if (p(u, 3) != kQueen || p(u, 4) != kTen || p(u, 5) == kNoCard) continue;
        if (s(u, 2) == kNoCard || s(u, 3) != kNoCard) continue;
        // The cash finder sets the cursor back on u.
        if (findSuitToCashOrEstablish(true)) continue;
        if (chooseSuitForSeat(true) == 0) continue;
        line.decided = 1;
        recordPlan(u, line.seat);
        setMarks('H', 4, 'H');
        break;
    }
    // 3i. A-Q-x-x opposite four small, eight cards, the king, jack and ten out.
    for (Suit u = kSpades; u <= kDiamonds && !line.decided; ++u) {
        if (line.suitContract && (u == t || !(line.trumpsDrawn || trumpsAllOut(1)))) continue;
        g.curSuit = u;
        g.chosenSuit = u;
        if (!missing(kJack) || !missing(kKing) || !missing(kTen) || out(u, 1) != kNoCard) continue;
        const bool aceQueen =
            (p(u, 1) == kAce && p(u, 2) == kQueen) || (s(u, 1) == kAce && s(u, 2) == kQueen);
        if (!aceQueen || lengthWithDummyOf(u) != 8 || p(u, 4) == kNoCard || s(u, 4) == kNoCard) {
            continue;
        }
        line.decided = 1;
        if (p(u, 1) == kAce) {
            commitPlayDecision(line.decided);
            g.northPlanRecord.seat = line.seat;
        } else if (chooseSuitForSeat(true) != 0) {
            g.northPlanRecord.seat = line.partner;
        }
        g.northPlanRecord.suit = u;
        setMarks('L', 1, 'L');
        break;
    }
    // 3j. Advanced: A-10-8-7 or K-10-8-7 of trumps facing the other top honour doubleton.
    if (!line.decided && g.levelAdvanced && line.suitContract && g.planTrickTarget >= 8 &&
        g.planTrickTarget <= 10 && eval(t, 1) >= kKing && eval(t, 2) == kTen &&
        eval(t, 3) == kEight && eval(t, 4) == kSeven && p(t, 1) >= kKing &&
        p(t, 2) != kNoCard && p(t, 2) <= 4 && out(t, 1) == kNoCard) {
        g.curSuit = t;
        recordPlan(t, line.seat);
        line.decided = 1;
        g.chosenCardIndex = 2;
        setMarks('L', 1, 'L');
    }
    // 3k. A slam try in trumps with the trumps drawn and no line planned: the side ace
    // opposite partner's six cards missing the king and queen is planned, beside the seat's
    // queen-third suit that partner is void in; that suit is chosen and the rule set ends at
    // once.
    if (!line.decided && line.suitContract && line.trumpsDrawn && line.level >= '5' &&
        line.level <= '6' && g.planTrickTarget >= 10 && g.trumpSafetyFlag &&
        s(t, 1) != kNoCard && p(t, 1) != kNoCard && !planHolds() &&
        g.northPlanRecord.seat == kNoSeat && pickSideSuitSeatIsVoidIn() &&
        pickAceOverPartnerSixMissingKingQueen() && planQueenThirdSuitPartnerVoid()) {
        recordPlan(g.chosenSuit, line.seat);
        g.chosenCardIndex = 1;
        line.decided = 1;
        g.chosenSuit = g.chosenSuitMemo;
        return true;
    }
    // 3l. A-9 facing four cards, the king ours, the queen and ten out: duck the first round.
    for (Suit u = kSpades; u <= kDiamonds && !line.decided; ++u) {
        if (line.suitContract && !(line.trumpsDrawn && u != t)) continue;
        g.curSuit = u;
        g.chosenSuit = u;
        if (!missing(kQueen) || missing(kKing) || !missing(kTen) || missing(kNine)) continue;
        if (out(u, 1) != kNoCard || p(u, 1) != kAce || p(u, 2) != kNine ||
            lengthWithDummyOf(u) != 8 || p(u, 4) == kNoCard || s(u, 4) == kNoCard) {
            continue;
        }
        commitPlayDecision(line.decided);
        recordPlan(u, line.seat);
        setMarks('L', 2, 'L');
        break;
    }
    // 3m. Advanced: eight trumps, the king and queen gone, the seat's king second over the
    // eight: the lowest trump.
    if (!line.decided && g.levelAdvanced && line.suitContract && g.planTrickTarget == 8 &&
        eval(t, 2) == kKing && eval(t, 3) == kEight && eval(t, 5) != kNoCard && p(t, 1) == kTen &&
        out(t, 1) >= kKing && out(t, 4) != kNoCard && out(t, 5) == kNoCard && out(t, 2) == kQueen) {
        g.curSuit = t;
        recordPlan(t, line.seat);
        line.decided = 1;
        g.chosenCardIndex = trumpHeldCount();
    }
    // 3n. Advanced: the trump coup position with the left-hand opponent out of trumps.
    if (!line.decided && !line.trumpsDrawn && g.levelAdvanced && line.suitContract &&
        g.planTrickTarget == 8 && eval(t, 2) == kKing && eval(t, 3) == kEight &&
        s(t, 1) >= kKing && s(t, 2) == kEight && eval(t, 5) != kNoCard && p(t, 1) != kNoCard &&
        out(t, 4) == kTen && out(t, 8) == kNoCard && out(t, 7) != kNoCard && lhoVoidInTrumps() &&
        findSuitToCashOrEstablish(false) && chooseLowestCardOfChosenSuit()) {
        line.decided = 1;
    }
    // 3o. The trump line started by 3j goes on with the lowest trump.
    const NorthPlanRecord& plan = g.northPlanRecord;
    if (!line.decided && line.suitContract && s(t, 1) != kNoCard && plan.suit == t &&
        plan.seat == line.seat && plan.firstMark == 'L' && plan.secondMark == 'L' &&
        eval(t, 1) >= kKing && eval(t, 2) == kTen && eval(t, 3) == kEight && eval(t, 4) == kSeven &&
        p(t, 1) >= kKing && p(t, 2) == kNoCard) {
        line.decided = 1;
        g.chosenCardIndex = trumpHeldCount();
        g.curSuit = t;
        g.chosenSuitMemo = t;
    }
    return false;
}

}  // namespace

void chooseTrumpOrSideSuitAfterPlan(Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return;
    Line line{decided};
    line.seat = g.curSeat;
    line.partner = partnerOf(g.curSeat);
    line.trumps = g.trumpSuit;
    line.lastSuit = g.lastTrickWinner.suit;
    line.tricks = completedTrickCount();
    line.trumpsDrawn = trumpsAccountedFor();
    line.declarer = isCurrentSeatDeclarer();
    line.suitContract = g.trumpContract != 0 && inSuitRange(g.trumpSuit);
    line.level = g.callLevel;

    slamTrumpLead(line);
    if (!decided && !finessePlans(line) && !decided && !honourLines(line) && lateLines(line)) {
        return;  // 3k leaves its own chosen suit
    }
    // The decision's suit is the one the rows left under the cursor.
    if (decided) g.chosenSuit = g.curSuit;
}

#include "engine/play/notrump/first_lead_remembered_suit_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/resets.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/valuation.h"
#include "engine/play/card_choice/high_card_counts.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_winner_count.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_rules/suit_plan.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/continuation_suits.h"
#include "engine/play/notrump/declarer_lead_terms.h"
#include "engine/play/notrump/first_lead_suit_tests.h"
#include "engine/play/notrump/lead_terms.h"
#include "engine/play/notrump/suit_tests.h"
#include "engine/play/opening_lead/lead_pattern_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

using nt_lead::holds;
using nt_lead::lengthOf;
using nt_lead::levelAtMost;
using nt_lead::levelIs;
using nt_lead::played;
using nt_lead::playedCount;

// What the rules read once on entry.
struct RememberedTerms {
    Suit w = kNoSuit;
    std::int32_t tricks = 0;
    bool declarer = false;
    Seat s = kNoSeat;
    Seat p = kNoSeat;
    Suit cl = 0;  // the counted longest suit
    Suit l = 0;   // the suit of the last recorded lead
    bool setWithOne = false;
};

// "Decide top": the top card of chosenSuit, or of the suit named, when the leader holds one.
using card_action::playTop;
using nt_lead::commit;
bool accounted(Suit suit, Rank rank) {
    return isRankAccountedForIn(suit, rank);
}
// Exactly n cards of the suit are played.
bool playedExactly(Suit suit, int n) {
    return played(suit, n) != kNoCard && played(suit, n + 1) == kNoCard;
}
// Rules 149 to 159: the remembered suit against the plan, the memo plans and the counts.
// True when the search goes on at the last rules (decided or not).
bool planAndMemoRules(const RememberedTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat s = t.s;
    const Seat p = t.p;
    const Suit m = g.chosenSuitMemo;
    const Suit ps = g.planSuit;
    const PlanMemo& mb = g.planMemoB;
    // 149. A singleton of the remembered suit without its master beside the leader's plan suit:
    // give both up and plan the declarer's suit play.
    if (sideLengthInSuit(m) == 1 && inSuitRange(ps) && holds(s, ps) && !holdsMasterInSuit(m) &&
        findSuitOpponentsHoldHonour()) {
        g.chosenSuitMemo = 0;
        g.planSuit = 0;
        planDeclarerSuitPlay(decided);
        return true;
    }
    // 150. The leader's own plan suit.
    if (g.planSeat == s && inSuitRange(ps)) {
        // 150a. A singleton of it: cash it.
        if (lengthOf(s, ps) == 1) {
            playTop(ps, decided);
            return true;
        }
        // 150b. Low level, modest values, partner's bare top honour over the leader's top
        // honour and small card: low to it.
        if (levelAtMost('3') && partnershipHcp() <= 25 && g.notrumpLeadSuit == m && m != ps &&
            heldRank(p, ps, 1) >= kKing && heldRank(s, ps, 1) >= kKing && lengthOf(p, ps) == 1 &&
            heldRank(s, ps, 2) != kNoCard && heldRank(s, ps, 2) <= kNine && playedCount(ps) < 5) {
            leadLowIn(ps, decided);
            return true;
        }
    }
    // 151. Trick four at three notrump, a defender's counted long suit marked by the left-hand
    // opponent: low in the suit led towards partner's king-jack.
    const Suit u = g.curSuit;
    const Suit l = t.l;
    if (t.tricks == 3 && inSuitRange(u) && u == t.cl && ps == 0 && !t.declarer &&
        playedExactly(u, 7) && levelIs('3') && lhoSuitMark() && g.playLoopSeat == s &&
        inSuitRange(l) && !accounted(l, kAce) && heldRank(p, l, 1) == kKing &&
        heldRank(p, l, 2) >= kJack && workHandRank(l, 3) != kNoCard &&
        workHandRank(l, 4) == kNoCard && lengthWithDummyOf(l) == 6 &&
        !findSuitToCashOrEstablish(true)) {
        leadLowIn(l, decided);
        return true;
    }
    // 152. Six notrump early, the cursor suit solid but for the jack: a suit with three honours
    // becomes the remembered suit, handed over.
    g.chosenSuit = m;
    if (levelIs('6') && m != l && ourSideHasMasterSequence() && playedExactly(u, 7) &&
        !accounted(u, kJack) && lengthWithDummy() == 8 && t.tricks <= 4 && ps == 0 &&
        mb.suit == 0 && findOtherSuitWithThreeHonours()) {
        g.chosenSuitMemo = g.chosenSuit;
        chooseDeclarerSideCard(decided);
        return true;
    }
    // 153. The leader's flagged memo plan in the remembered suit, its master held over partner's
    // small cards: low in a suit to cash or establish.
    if (ps == 0 && heldRank(p, m, 1) <= kJack && holdsMasterInSuit(g.chosenSuit) &&
        mb.suit == g.chosenSuit && mb.seat == s && mb.flag != 0) {
        // 153a. Their left-hand opponent bid last, above the two level.
        if (g.callLevel > '2' && lastOpponentBidByLho() && findSuitToCashOrEstablish(true) &&
            leadLowIn(g.chosenSuit, decided))
            return true;
        // 153b. The jack or better second.
        if (heldRank(s, m, 2) >= kJack && findSuitToCashOrEstablish(true) &&
            leadLowIn(g.chosenSuit, decided))
            return true;
    }
    // 154. Early at three notrump, partner's plan in a suit dealt A-J where the leader's eight
    // or nine fell under their honour: low in a suit to cash or establish.
    Suit c = g.chosenSuit;
    if (t.tricks <= 4 && levelIs('3') && g.planSeat == p && ps == c && inSuitRange(c) &&
        workHandRank(c, 1) == kAce && workHandRank(c, 2) == kJack && heldRank(s, c, 2) == kJack &&
        heldRank(p, c, 1) < workHandRank(c, 3) && played(c, 1) >= kQueen && playedCount(c) < 5 &&
        (played(c, 2) == kEight || played(c, 2) == kNine) &&
        cardPlayedBySeat(played(c, 2), c, s) && findSuitToCashOrEstablish(false) &&
        leadLowIn(g.chosenSuit, decided))
        return true;
    c = g.chosenSuit;
    // 155. Partner void in the remembered suit, the leader's flagged plan in a suit dealt the
    // ace with eight gone and nobody shown out: low in it.
    if (!holds(p, m) && t.tricks <= 5 && levelIs('3') && g.planSeat == s && ps == c &&
        inSuitRange(c) && workHandRank(c, 1) == kAce && playedExactly(c, 8) && c == mb.suit &&
        mb.seat == s && mb.flag != 0 && !opponentShowedOutOf(c) && leadLowIn(c, decided))
        return true;
    // 156. The leader's unflagged memo plan, its queen or better over partner's small cards:
    // low in a suit to cash or establish.
    if (heldRank(p, m, 1) <= kJack && heldRank(s, m, 1) >= kQueen && mb.suit == c &&
        mb.seat == s && mb.flag == 0 && playedCount(u) < 5 && findSuitToCashOrEstablish(false) &&
        leadLowIn(g.chosenSuit, decided))
        return true;
    c = g.chosenSuit;
    // 157. A defender's untouched flagged plan suit headed by the ace, partner's short honour,
    // the king out in the noted long suit: low in it, and the plan's targets cleared.
    if (untouched(m) && m == ps && heldRank(p, m, 1) >= kJack && lengthOf(p, m) <= 2 &&
        g.planFlag != 0 && g.planSeat == s && t.cl == c && !t.declarer &&
        heldRank(s, m, 1) == kAce && inSuitRange(c) && !accounted(c, kKing) && g.playMemoI == c &&
        leadLowIn(c, decided)) {
        g.playMemoI = 0;
        resetPlayTargets(1);
        return true;
    }
    // 158. Three notrump late and in danger, A-x-10 of the remembered suit after four went:
    // remember it, switch to the untouched evaluated suit and hand over.
    if (levelIs('3') && c == m && t.setWithOne && t.tricks > 5 && heldRank(p, m, 1) <= kJack &&
        heldRank(s, m, 1) == kAce && playedExactly(m, 4) && heldRank(s, m, 3) >= kTen &&
        g.planSeat == p && g.planFlag == 0 && mb.suit == 0 && countHighCards(true, true)) {
        const Suit e = handPlayEvaluation(true);
        if (e > 0 && untouched(e)) {
            g.playMemoI = m;
            g.chosenSuitMemo = e;
            chooseDeclarerSideCard(decided);
            return true;
        }
    }
    // 159. Declarer's flat hand at three notrump with the master of the remembered suit, partner's
    // one master beside it (noted in chosenSuit, no other outside that suit): its lowest card.
    if (ps == 0 && levelIs('3') && c == m && heldRank(p, m, 1) >= kNine && holdsMasterInSuit(m) &&
        t.declarer && t.cl == 0 && playedExactly(m, 4) && heldRank(p, m, 3) != kNoCard &&
        heldRank(s, m, 2) != kNoCard && heldRank(s, m, 2) <= kEight && notFour333() == 0 &&
        !lacksMasterOutsideSuit(c, true) && lacksMasterOutsideSuit(g.chosenSuit, false) &&
        nt_lead::lowestByCount(m, decided))
        return true;
    return false;
}

// Rules 160 to 167: unblock to partner, switch to another master, or give the suit up.
bool unblockAndSwitchRules(const RememberedTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat s = t.s;
    const Seat p = t.p;
    const Suit m = g.chosenSuitMemo;
    const Rank s1 = heldRank(s, m, 1);
    const Rank p1 = heldRank(p, m, 1);
    // 160. Early, the leader's honour over partner's bare small card equal to it: the lowest
    // card, and partner's master suit becomes the plan.
    if (p1 <= kJack && t.tricks <= 4 && s1 >= kQueen && isEquivalentUpIn(s1, p1, m) &&
        lengthOf(p, m) == 1) {
        const Suit other = findSuitWithMasterForPlay(m);
        if (other > 0 && nt_lead::lowestByCount(m, decided)) {
            g.chosenSuitMemo = other;
            g.planSuit = other;
            g.planSeat = p;
            return true;
        }
    }
    // 161. The leader's honour over partner's small cards: the top.
    if (p1 <= kJack && s1 >= kQueen && commit(decided)) return true;
    // 162. Late and in danger, the leader's plan without its master: the top of another
    // master suit.
    if (t.tricks > 6 && g.planSeat == s && !ourSideHoldsTopCards(true) &&
        !holdsMasterInSuit(g.chosenSuit) && t.setWithOne) {
        const Suit other = findSuitWithMasterForPlay(m);
        if (other > 0 && playTop(other, decided)) {
            resetPlayTargets(1);
            return true;
        }
    }
    // 163. No plan flag and partner void in the remembered suit.
    if (g.planFlag == 0 && !holds(p, m)) {
        // 163a. In danger without a master anywhere: low in a suit to cash or establish.
        if (t.setWithOne && !holdsMasterInSuit(g.curSuit) && findSuitWithMasterForPlay(m) == 0 &&
            findSuitToCashOrEstablish(false) && leadLowIn(g.chosenSuit, decided))
            return true;
        // 163b. In danger with a bare loser of it: give the suit up.
        if (lengthOf(s, m) == 1 && !holdsMasterInSuit(m) && t.setWithOne) {
            card_action::clearChosenSuitNote();
            return true;
        }
    }
    if (t.tricks > 4) {
        // 164a. The unflagged plan suit partner is void in: low in a long fit suit with
        // partner's king second, noted.
        if (g.planFlag == 0 && m == g.planSuit && !holds(p, m) && !holdsMasterInSuit(g.curSuit) &&
            findSuitWithMasterForPlay(m) == 0 && findFitSuitToContinue()) {
            const Suit c = g.chosenSuit;
            if (heldRank(p, c, 2) == kKing && heldRank(p, c, 4) != kNoCard && holds(s, c) &&
                !ourSideDealtTopHonours(c, false) && sideLengthInSuit(c) >= 7 &&
                leadLowIn(c, decided)) {
                g.playRuleFlagA = 1;
                g.chosenSuitMemo = c;
                g.playMemoI = c;
                return true;
            }
        }
        // 164b. Eight of the remembered suit gone without its master: the top of another master
        // suit, remembered when the side's top cards or its honours stand there.
        if (g.planSuit == 0 && played(m, 8) != kNoCard && !holdsMasterInSuit(m)) {
            const Suit other = findSuitWithMasterForPlay(m);
            if (other >= 1) {
                g.chosenSuit = other;
                if ((ourSideHoldsTopCards(true) && heldRank(s, other, 2) != kNoCard &&
                     heldRank(p, other, 2) != kNoCard) ||
                    honoursAllWinChosen())
                    g.chosenSuitMemo = other;
                if (playTop(other, decided)) return true;
            }
        }
    }
    // 165. Tricks nine and ten, the suit run out by partner with no winner of partner's: low in
    // the leader's side suit opposite partner's singleton.
    if ((t.tricks == 8 || t.tricks == 9) && g.planSuit == m && g.planSeat == 0 && !holds(p, m) &&
        played(m, 11) != kNoCard && !holdsMasterInSuit(m) && partnerLacksWinner() &&
        partnerHasSingletonSideSuit()) {
        const Suit c = g.chosenSuit;
        if (holds(s, c) && !holdsMasterInSuit(c) && planSuitFromFlags(1) && leadLowIn(c, decided))
            return true;
    }
    // 166. Late at three notrump, the same without any master: the seat's card of the cursor
    // suit.
    if (t.tricks > 7 && levelIs('3') && g.planFlag == 0 && g.planSuit == m && !holds(p, m) &&
        !holdsMasterInSuit(m) && findSuitWithMasterForPlay(m) == 0 && played(m, 11) != kNoCard &&
        partnerLacksWinner() && partnerHasSingletonSideSuit() &&
        !holdsMasterInSuit(g.chosenSuit) && !ourSideHoldsTopCards(true) && planSuitFromFlags(1) &&
        card_action::playInCurrent(decided)) {
        g.playRuleFlagA = 1;
        return true;
    }
    // 167. Partner void in the remembered suit: without its master give it up; with it and no
    // plan flag, the top.
    if (!holds(p, m)) {
        if (!holdsMasterInSuit(m)) {
            card_action::clearChosenSuitNote();
            return true;
        }
        if (g.planFlag == 0) {
            commit(decided);
            return true;
        }
    }
    return false;
}

// Rules 168 to 173: safe tops, exits and the special holdings.
bool topAndExitRules(const RememberedTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat s = t.s;
    const Seat p = t.p;
    const Suit m = g.chosenSuitMemo;
    const Suit u = g.curSuit;
    // 168. Queen second with a third card, or a top card over their played honour, partner's
    // ace, safe: the top.
    const bool queenSecond = heldRank(s, u, 2) == kQueen && heldRank(s, u, 3) != kNoCard;
    const bool overPlayed =
        heldRank(s, u, 1) >= kQueen && played(u, 1) >= kQueen && heldRank(s, u, 2) != kNoCard;
    if ((queenSecond || overPlayed) && heldRank(p, u, 1) == kAce && nextCardIsSafe() &&
        commit(decided))
        return true;
    // 169. The leader's plan suit headed by the jack or queen under the side's top cards, or an
    // exit suit: the top.
    const Suit c0 = g.chosenSuit;
    const bool jackPlan = u == m && heldRank(s, u, 1) == kJack && g.planFlag == 0 &&
                          u == g.planSuit && g.planSeat == s && u == g.playMemoI &&
                          !accounted(u, kQueen) && ourSideHoldsTopCards(true);
    const bool queenPlan = t.tricks <= 2 && heldRank(s, c0, 1) == kQueen && g.planFlag == 0 &&
                           c0 == g.planSuit && g.planSeat == s && inSuitRange(c0) &&
                           !accounted(c0, kKing) && ourSideHoldsTopCards(true);
    if (jackPlan || queenPlan) {
        if (commit(decided)) return true;
    } else if (pickSuitForExit(false) &&
               !(levelAtMost('5') && g.playMemoL == g.chosenSuit &&
                 lengthWithDummyOfChosen() < 5) &&
               commit(decided)) {
        return true;
    }
    // 170. Trick six at three notrump, declarer's flat four-ace hand after the second trick's
    // suit: low in it while the long suit runs to partner.
    const Suit l = t.l;
    if (g.playMemoSuitC > 0 && t.tricks == 5 && inSuitRange(l) && l == g.trickHistory[2][4].suit &&
        holds(s, l) && flatFourAceHand() && t.declarer && levelIs('3')) {
        const Suit e = handPlayEvaluation(true);
        if (e > 0 && e == t.cl && heldRank(s, e, 1) != kNoCard &&
            heldRank(s, e, 1) < heldRank(p, e, 1) && played(e, 11) != kNoCard &&
            lacksMasterOutsideSuit(e, false)) {
            leadLowIn(l, decided);
            return true;
        }
    }
    // 171. Early, the leader's bare-ish ace of dummy's long suit without the side's top cards:
    // the top.
    const Suit c = g.chosenSuit;
    if (t.tricks <= 2 && inSuitRange(c) && heldRank(s, c, 1) == kAce &&
        workHandRank(c, 3) == kNoCard && c == m && c == g.planSuit && g.planFlag == 0 &&
        g.planSeat == s && !accounted(c, kKing) && c == t.cl &&
        heldRank(dummySeat(), c, 6) != kNoCard && !ourSideHoldsTopCards(true) &&
        commit(decided))
        return true;
    // 172. Partner's ace over the dealt queen, the king out, eight or more: the top.
    if (g.playMemoSuitC > 0 && untouched(m) && heldRank(p, m, 1) == kAce &&
        workHandRank(m, 1) == kQueen && !accounted(m, kKing) && sideLengthInSuit(m) >= 8 &&
        playTop(m, decided))
        return true;
    // 173. Partner's A-10 of a short remembered suit, a void of both hands beside it: the
    // master suit with the jack accounted for, its top or low.
    if (g.playMemoSuitC == 0 && levelAtMost('3') && playedCount(m) < 5 &&
        heldRank(p, m, 1) == kAce && heldRank(p, m, 3) >= kTen && pickSideSuitSeatIsVoidIn() &&
        !holds(p, g.chosenSuit) && sideLengthInSuit(m) <= 7) {
        const Suit other = findSuitWithMasterForPlay(m);
        if (other > 0 && ourSideDealtTopHonours(other, false) &&
            sideLengthInSuit(other) + playedCount(other) > 7 && accounted(other, kJack)) {
            g.chosenSuit = other;
            if (heldRank(s, other, 1) >= kQueen) {
                if (commit(decided)) return true;
            } else {
                leadLowIn(other, decided);
                return true;
            }
        }
    }
    return false;
}

// What rule 174's later branches read of chosenSuit, taken afresh when a test has moved it.
struct ChosenView {
    Suit c = kNoSuit;
    bool master = false;
    bool topCards = false;
    int sLen = 0;
    Rank s1 = kNoCard;
    Rank p1 = kNoCard;
};
ChosenView viewChosen(const RememberedTerms& t) {
    ChosenView v;
    v.c = sharedGlobal().chosenSuit;
    v.master = holdsMasterInSuit(v.c);
    v.topCards = ourSideHoldsTopCards(true);
    v.sLen = lengthOf(t.s, v.c);
    v.s1 = heldRank(t.s, v.c, 1);
    v.p1 = heldRank(t.p, v.c, 1);
    return v;
}

// Rule 174e to 174l on chosenSuit as it stands (the remembered suit unless a test above moved
// it).
void rememberedSuitLastBranches(const RememberedTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat s = t.s;
    const Seat p = t.p;
    const PlanMemo& mb = g.planMemoB;
    const bool flagged = g.suitChoiceFlags[1] != 0;
    ChosenView v = viewChosen(t);
    // 174e. Partner short, the leader's master the only one and the honours all win: the top.
    const bool e = lengthOf(p, v.c) <= 1 && v.master && findSuitWithMasterForPlay(v.c) == 0 &&
                   ourSideHonoursAllWin();
    // 174f. The leader's unflagged memo plan, its jack or better under partner's top card: the
    // top.
    const bool f = mb.seat == s && mb.suit == v.c && mb.flag == 0 && v.s1 < v.p1 && v.topCards &&
                   v.s1 >= kJack;
    // 174g. The master of a short suit whose honours all win, partner with three: the top.
    const bool gg = v.master && v.sLen <= 2 && honoursAllWinChosen() &&
                    heldRank(p, v.c, 3) != kNoCard && v.topCards;
    // 174h. Early in the leader's own plan, the jack over partner's nine second: the top.
    const bool h = t.tricks <= 2 && g.planSuit == v.c && flagged && playedCount(v.c) < 5 &&
                   played(v.c, 2) >= kQueen && v.topCards && g.planSeat == s && g.planFlag == 0 &&
                   heldRank(p, v.c, 2) == kNine && v.s1 == kJack &&
                   lacksMasterOutsideSuit(g.curSuit, false);
    if (e || f || gg || h) {
        commit(decided);
        return;
    }
    // 174i. Declarer early, four of the suit gone under partner's honour, dummy's long suit with
    // the leader's singleton, partner's master in a planned suit beside it: the top of that
    // suit, planned for the leader and noted.
    const Suit cl = t.cl;
    if (t.tricks <= 4 && g.planSuit == 0 && flagged && playedExactly(v.c, 4) && !v.master &&
        lengthOf(p, v.c) <= 2 && v.p1 >= kJack && t.declarer && v.sLen <= 2 && inSuitRange(cl) &&
        heldRank(p, cl, 6) != kNoCard && lengthOf(s, cl) == 1 && untouched(cl) &&
        fourHighCardsAccounted(v.c) && ourSideDealtTopHonours(cl, true) &&
        !lacksMasterOutsideSuit(v.c, true) && sidePlannedChosenSuit() && holds(s, g.chosenSuit)) {
        const Suit x = g.chosenSuit;
        card_action::notePlan(x, s, 1);
        commit(decided);
        card_action::noteChosenSuit(x);
        g.declarerPlayNoteFlag = 1;
        return;
    }
    v = viewChosen(t);
    // 174j. First trick, the leader's own ace doubleton opposite partner's nine fourth, partner
    // holding W's master short: the top.
    const Suit w = t.w;
    if (t.tricks == 1 && g.planSuit == v.c && g.planFlag == 0 && flagged && untouched(v.c) &&
        !v.topCards && g.planSeat == s && heldRank(p, v.c, 4) == kNine && v.sLen == 2 &&
        v.s1 == kAce && partnerHoldsMasterIn(w) && lengthOf(p, w) <= 1 &&
        lacksMasterOutsideSuit(w, false)) {
        commit(decided);
        return;
    }
    // 174k. The untouched long remembered suit we bid, the queen out, partner's double of their
    // contract: the top, noted for the play.
    if (untouched(v.c) && v.c == g.chosenSuitMemo && flagged && sideLengthInSuit(v.c) >= 9 &&
        v.s1 >= kKing && v.p1 >= kKing && heldRank(p, v.c, 2) == kJack && !accounted(v.c, kQueen) &&
        ourLastBidStrainIndex() == v.c && theirSideBidFlag() &&
        g.doubledContract[kCallLetter] == partnerLetter() && commit(decided)) {
        g.playMemoI = v.c;
        return;
    }
    // 174l. Length, a missing top honour or an unsafe next card: low; from a void, back to W.
    if (v.sLen >= 3 || v.s1 < kQueen || v.p1 < kQueen || !nextCardIsSafe()) {
        if (!leadLowIn(v.c, decided)) g.curSuit = w;
        return;
    }
    commit(decided);
}

// Rule 174: the remembered suit itself, from the top or low.
void rememberedSuitCard(const RememberedTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat s = t.s;
    const Seat p = t.p;
    const Suit c = g.chosenSuitMemo;
    g.chosenSuit = c;
    const bool master = holdsMasterInSuit(c);
    const bool topCards = ourSideHoldsTopCards(true);
    const int sLen = lengthOf(s, c);
    const Rank p1 = heldRank(p, c, 1);
    const std::int32_t count = heldCountOfChosenSuit();
    const bool countTest = count < sideLengthInSuit(c) - count;
    // The master of a short suit whose honours all win with partner's: the top.
    if (master && sLen <= 2 && topCards && partnerHonoursAllWinChosen()) {
        commit(decided);
        return;
    }
    // 174a. The master without the side's top cards, nearly all the suit ours, the leader's low
    // card below partner's top: the top.
    const bool a = master && !topCards && lengthOf(p, c) <= 1 &&
                   sideLengthInSuit(c) + playedCount(c) > 11 && heldRank(s, c, count) < p1;
    // 174b. The master of a short suit with the top cards, the honours not all winning: the top.
    const bool b = master && !honoursAllWinChosen() && topCards && sLen <= 2 && countTest;
    // 174c. The same with nearly all the suit ours.
    const bool cc = master && sideLengthInSuit(c) + playedCountInChosenSuit() > 11 && topCards &&
                    sLen <= 2 && countTest;
    if (a || b || cc) {
        commit(decided);
        return;
    }
    // 174d. Early, the leader's own untouched short plan suit with its master, a queen-ten suit
    // and the winners with partner: the top.
    if (t.tricks <= 2 && g.planSuit == c && g.planSeat == s && g.planFlag == 0 && master &&
        sLen <= 2 && heldRank(s, c, 2) <= kNine && untouched(c) && findQueenTenSuit(true) &&
        countWinnersWithPartner(2) && lacksMasterOutsideSuit(g.curSuit, false)) {
        commit(decided);
        return;
    }
    // A queen-ten suit found for partner above stays the chosen suit for the branches below.
    rememberedSuitLastBranches(t, decided);
}

}  // namespace

void firstLeadRememberedSuitRules(Suit lastTrickSuit, std::int32_t tricks, bool declarer,
                                  Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (decided || !inSeatRange(g.curSeat) || !inSuitRange(lastTrickSuit)) return;
    // Only at the Advanced level, with a noted remembered suit the leader holds.
    const Suit m = g.chosenSuitMemo;
    if (g.levelAdvanced == 0 || g.suitChoiceFlags[1] == 0 || !inSuitRange(m) ||
        !holds(g.curSeat, m))
        return;
    RememberedTerms t;
    t.w = lastTrickSuit;
    t.tricks = tricks;
    t.declarer = declarer;
    t.s = g.curSeat;
    t.p = partnerOf(t.s);
    t.cl = g.countedLongestSuit;
    t.l = g.ledCardSuit;
    t.setWithOne = nt_lead::opponentsSetWithOne();
    if (planAndMemoRules(t, decided) || decided) return;
    if (unblockAndSwitchRules(t, decided) || decided) return;
    if (!inSuitRange(g.chosenSuitMemo)) return;
    if (topAndExitRules(t, decided) || decided) return;
    rememberedSuitCard(t, decided);
}

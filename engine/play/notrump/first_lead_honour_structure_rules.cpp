#include "engine/play/notrump/first_lead_honour_structure_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_defence/suit_letter_marks.h"
#include "engine/play/north_play/continuation_suits.h"
#include "engine/play/north_play/declarer_suit_finders.h"
#include "engine/play/notrump/first_lead_suit_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_structure_choice.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_lead_pickers.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/plan_recording_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"

namespace {

bool holds(Seat seat, Suit suit) {
    return inSuitRange(suit) && heldRank(seat, suit, 1) != kNoCard;
}
bool accounted(Suit suit, Rank rank) {
    return isRankAccountedForIn(suit, rank);
}
// The top card of chosenSuit, when the leader holds one.
bool decideTop(Flag& decided) {
    return card_action::playTop(sharedGlobal().chosenSuit, decided);
}
bool decideTop(Suit suit, Flag& decided) {
    sharedGlobal().chosenSuit = suit;
    return decideTop(decided);
}

// The first side suit in which partner holds exactly one card, the ace; 0 when none.
Suit findSuitWithPartnerBareAce(Seat partner) {
    const AGlobal& g = sharedGlobal();
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (g.trumpContract && suit == g.trumpSuit) continue;
        if (heldRank(partner, suit, 1) == kAce && heldRank(partner, suit, 2) == kNoCard) {
            return suit;
        }
    }
    return kNoSuit;
}

// The rules on the honour-structure suit c0 (the cursor suit on entry). `ended` is set when
// the whole choice stops undecided.
bool honourStructureSuitRules(Suit w, std::int32_t tricks, bool declarer, Flag& decided,
                              bool& ended) {
    AGlobal& g = sharedGlobal();
    const Seat s = g.curSeat;
    const Seat p = partnerOf(s);
    const Suit c0 = g.chosenSuit;
    const Suit cl = g.countedLongestSuit;
    const Suit ls = longestSuit();
    const bool belowSlam = g.callLevel <= '5';
    g.curSuit = c0;
    bool toRule86 = false;
    // 85a. Dummy's long untouched suit beside the honour-structure suit.
    if (inSuitRange(cl) && cl != c0 && heldRank(dummySeat(), cl, 5) != kNoCard && holds(s, cl) &&
        untouched(cl) && ourSideDealtTopHonours(cl, false)) {
        const bool theirSuitLong = inSuitRange(ls) && ls == theirLastBidStrainIndex() &&
                                   workHandRank(ls, 6) != kNoCard &&
                                   workHandRank(ls, 2) <= kQueen;
        const bool queenThirdOpposite =
            declarer && workHandRank(cl, 2) == kNoCard && heldRank(p, cl, 6) != kNoCard &&
            heldRank(p, cl, 3) == kQueen && !accounted(cl, kJack) &&
            lacksMasterOutsideSuit(cl, false) && theirSuitLong;
        // Early, declarer's three cards of the noted suit W: its top first.
        if (belowSlam && g.suitChoiceFlags[1] != 0 && g.chosenSuitMemo != cl &&
            g.chosenSuitMemo == w && tricks < 5 && queenThirdOpposite &&
            workHandRank(w, 3) != kNoCard && workHandRank(w, 4) == kNoCard && holds(s, w)) {
            decideTop(w, decided);
            return false;
        }
        card_action::noteChosenSuit(cl);
        if (workHandRank(cl, 3) != kNoCard || workHandRank(cl, 1) < kQueen || accounted(cl, kJack)) {
            // A fit suit to continue with an entry: its top, noted; else the card choice leads.
            if (belowSlam && tricks < 4 && queenThirdOpposite && findFitSuitToContinue() &&
                heldRank(p, g.chosenSuit, 4) != kNoCard &&
                heldRank(s, g.chosenSuit, 3) != kNoCard && sideLengthInSuit(g.chosenSuit) >= 7 &&
                findSuitWithMasterForPlay(g.chosenSuit) > 0) {
                const Suit fit = g.chosenSuit;
                decideTop(fit, decided);
                g.chosenSuitMemo = fit;
            } else {
                chooseDeclarerSideCard(decided);
            }
            toRule86 = true;
        } else {
            // The dealt honour doubleton of the long suit: the second card where it unblocks.
            g.chosenSuit = cl;
            const Rank h1 = workHandRank(cl, 1);
            const Rank h2 = workHandRank(cl, 2);
            if (declarer && h2 != kNoCard && h2 <= kJack && !accounted(cl, kJack) &&
                !accounted(cl, kTen) && heldRank(p, cl, 6) != kNoCard &&
                findSuitWithMasterForPlay(cl) > 0) {
                g.chosenSuit = cl;
                g.chosenCardIndex = 2;
                g.playRuleFlagA = 1;
            } else {
                g.chosenSuit = cl;
                g.chosenCardIndex = heldRank(s, cl, 2) != kNoCard &&
                                            (h1 < kKing || heldRank(p, cl, 1) < kKing || h2 >= kTen)
                                        ? 2
                                        : 1;
            }
            // The second card only when the leader still holds it.
            if (heldRank(s, cl, g.chosenCardIndex) == kNoCard) g.chosenCardIndex = 1;
            decided = 1;
            return false;
        }
    }
    if (!toRule86) {
        // 85b. Partner's bare master in the leader's plan suit over a touching pair: play it.
        const Suit u = g.curSuit;
        const Suit ps = g.planSuit;
        if (holds(p, u) && inSuitRange(ps) && u != ps && g.planSeat == s &&
            holdingLength(p, ps) <= 1 && partnerHoldsMasterIn(ps) &&
            isEquivalentDown(heldRank(p, ps, 1), heldRank(s, ps, 1), ps) &&
            heldRank(s, ps, 1) == heldRank(s, ps, 2) + 1) {
            g.curSuit = ps;
            card_action::playInCurrent(decided);
            card_action::noteChosenSuit(ps);
            g.planFlag = 0;
        } else {
            g.chosenSuit = u;
            // An honour doubleton to unblock beside the master.
            if (partnerLacksCardAtCount() && holdsMasterInSuit(u) && !ourSideHoldsTopCards(true) &&
                findHonourDoubletonToUnblock() && holds(s, g.chosenSuit))
                decideTop(decided);
            // A doubleton already played out is no unblock: the suit stays the cursor suit.
            if (!decided) g.chosenSuit = u;
        }
        if (decided) return false;
    }
    if (decided) return false;
    // 86. Our top cards all win and partner has nothing else: the top.
    if (ourSideHoldsTopCards(true) && holdingLength(p, g.chosenSuit) <= 1 &&
        holdsMasterInSuit(g.curSuit) && ourSideHonoursAllWin() && !partnerCanWinElsewhere(true)) {
        decideTop(decided);
        return false;
    }
    const Suit u = g.curSuit;
    // 87. Partner short under the master: low.
    if (ourSideHoldsTopCards(true) && partnerLacksCardAtCount() && holdsMasterInSuit(u) &&
        (heldRank(p, u, 2) != kNoCard ||
         (!ourSideHonoursAllWin() && !isEquivalentUp(heldRank(p, u, 1), heldRank(s, u, 2)))) &&
        card_action::lowestOfChosen(decided))
        return false;
    // 88. Our top cards with partner's bare ace elsewhere: low, and plan partner's ace.
    if (ourSideHoldsTopCards(true) && (nextCardIsSafe() || cardAfterCountIsLast()) &&
        holdsMasterInSuit(u)) {
        const Suit bareAce = findSuitWithPartnerBareAce(p);
        if (bareAce != kNoSuit && card_action::lowestOfChosen(decided)) {
            g.planSuit = bareAce;
            g.planSeat = p;
            return true;
        }
    }
    const Suit m = g.chosenSuitMemo;
    const bool noted = inSuitRange(m) && g.suitChoiceFlags[1] != 0;
    // 89. The leader's long noted suit with the master, the left-hand opponent marked there:
    // low in a suit to cash or establish, planned for partner.
    if (noted && m == u && holdingLength(s, m) >= 6 && heldRank(s, m, 2) >= kQueen &&
        holds(p, m) && holdsMasterInSuit(m) && lhoSuitMarkIn(m) &&
        findSuitToCashOrEstablish(false) && card_action::lowestOfChosen(decided)) {
        g.planSuit = m;
        g.planSeat = p;
        return true;
    }
    // 90. Seven notrump with no master of the noted suit and partner void: clear the note and
    // stop.
    if (noted && tricks <= 4 && holds(s, m) && g.callLevel == '7' && !holdsMasterInSuit(m) &&
        !holds(p, m)) {
        g.chosenSuitMemo = 0;
        g.suitChoiceFlags[1] = 0;
        ended = true;
        return true;
    }
    // 91. Low level, a suit to continue with the king second and the queen out: the top.
    if (g.callLevel <= '3' && noted && chooseSuitToContinue()) {
        const Suit c = g.chosenSuit;
        if (m != c && heldRank(s, c, 2) == kKing && !accounted(c, kQueen) && accounted(c, kJack) &&
            accounted(c, kTen) && sideLengthInSuit(c) >= 7) {
            decideTop(decided);
            return false;
        }
    }
    // 92. The noted suit is the solid long suit headed by the queen: the best suit by the hand's
    // evaluation, handed over.
    if (noted && heldRank(s, m, 1) == kQueen && workHandRank(m, 3) == kQueen &&
        !opponentShowedOutOf(m) && lengthWithDummyOf(m) <= 8 && findLongSuitWithTenAccounted() &&
        g.chosenSuit == m) {
        g.chosenSuitMemo = handPlayEvaluation(true);
        chooseDeclarerSideCard(decided);
        if (!decided) decideTop(decided);
        return true;
    }
    // 93. First trick at a low level after the right-hand opponent's low lead through our top
    // honours: the note moves to the suit remembered for the play; the top.
    if (tricks == 1 && g.callLevel <= '3' && inSuitRange(m)) {
        if (g.suitChoiceFlags[1] != 0 && m != g.chosenSuit && g.ledCardSuit == u &&
            heldRank(s, u, 1) >= kKing && heldRank(p, u, 1) >= kKing &&
            heldRank(p, u, 2) == kTen && !accounted(u, kQueen) && !accounted(u, kJack) &&
            g.leaderLetter == rhoSeatLetter() && g.lastTrickWinner.rank <= kTen) {
            g.chosenSuitMemo = 0;
            g.suitChoiceFlags[1] = 0;
            const Suit b = g.playMemoSuitB;
            if (inSuitRange(b) && b != g.chosenSuit && b == cl) {
                card_action::notePlan(b, s, 1);
                card_action::noteChosenSuit(b);
            }
        }
        decideTop(decided);
        return false;
    }
    // 94. The noted long suit with touching masters, the left-hand opponent marked there: low in
    // the fit suit to continue.
    if (noted && lhoSuitMarkIn(m) && holds(p, m) && holdsMasterInSuit(m) &&
        isEquivalentDown(heldRank(s, m, 1), heldRank(s, m, 2), m) && lengthWithDummyOf(m) > 8 &&
        playedRank(m, 4) == kNoCard && playedRank(m, 1) >= kQueen &&
        findSuitWithMasterForPlay(m) == 0 && findFitSuitToContinue() &&
        card_action::lowestOfChosen(decided))
        return false;
    // 95. The noted suit held: the card choice leads it, else its top.
    if (noted && holds(s, m)) {
        g.curSuit = m;
        chooseDeclarerSideCard(decided);
        if (!decided) decideTop(decided);
        return true;
    }
    // 96. A long suit with the queen third dealt, planned: its top.
    if (noteQueenThirdLongSuit() && g.chosenSuitMemo != g.curSuit) {
        decideTop(g.chosenSuitMemo, decided);
        return false;
    }
    // 97. Six notrump at trick one, K-x-x-x opposite partner's jack doubleton: duck in the
    // honour-structure suit.
    if (g.playMemoSuitC > 0 && tricks == 1 && g.callLevel == '6' && heldRank(s, u, 2) == kKing &&
        heldRank(s, u, 4) != kNoCard && heldRank(p, u, 1) == kJack && holdingLength(p, u) <= 2 &&
        lengthWithDummy() <= 6 && !accounted(u, kQueen) &&
        (heldRank(s, u, 1) != kAce || heldRank(s, u, 3) != kNoCard) &&
        chooseEntryCardBesideDoubleton() && findSuitForDuck()) {
        g.chosenSuit = c0;
        return !card_action::lowestOfChosen(decided);
    }
    // 98. The master of a planned suit with the king out, one trick short: duck elsewhere.
    if (holdsMasterInSuit(u) && !wouldMakeContractWith(1) && !accounted(u, kKing) &&
        sidePlannedCurrentSuit() && findSuitForDuck() && findSuitToCashOrEstablish(false) &&
        card_action::lowestOfChosen(decided))
        return false;
    // 99. Hold up the master in a short suit early at a low level. The cursor suit is where
    // the rules before left it: a duck of 98 that finds the leader void there leaves it on the
    // duck suit, and 99 and 100 test that suit.
    const Suit cursor = g.curSuit;
    if (tricks <= 4 && g.callLevel <= '3' && holdsMasterInSuit(cursor) && !ourSideHonoursAllWin() &&
        !ourSideHoldsTopCards(false) && !wouldMakeContractWith(1) && lengthWithDummy() <= 5) {
        g.curSuit = w;
        markSuitSideLetters();
        return true;
    }
    // 100. A long suit with an entry in partner's hand beside our master: low, unless W is the
    // long suit to run.
    if (holdsMasterInSuit(cursor) && !ourSideHonoursAllWin() && heldRank(s, cursor, 2) != kNoCard &&
        holds(p, cursor) && !ourSideHoldsTopCards(false) && longSuitWithPartnerEntry()) {
        std::int32_t first = 0;
        std::int32_t second = 0;
        const bool runW = w != cursor && holdsMasterInSuit(w) && ourSideDealtTopHonours(w, false) &&
                          lengthWithDummyOf(w) >= 7 && playedRank(w, 5) == kNoCard &&
                          !opponentShowedOutOf(w) && longSuitsPattern(first, second);
        if (!runW && card_action::lowestOfChosen(decided)) return false;
    }
    // 101. Low level, the leader's flagged memo plan under partner's master: low in it.
    const PlanMemo& mb = g.planMemoB;
    const Suit v = mb.suit;
    if (g.callLevel <= '2' && inSuitRange(v) && v != c0 && holds(s, v) &&
        !ourSideHoldsTopCards(false) && mb.seat == s && mb.flag != 0 && partnerHoldsMasterIn(v))
        return !card_action::lowestOfChosen(v, decided);
    // 102. After their two-level bid in the suit, A-x-10 held: on to the running suits.
    const Suit c = g.chosenSuit;
    if (theirLastBid(kCallLevel) == '2' && inSuitRange(c) && theirLastBidStrainIndex() == c &&
        ourSideFlagF() != 0 && holdingLength(s, c) == 3 && heldRank(s, c, 1) == kAce &&
        heldRank(s, c, 3) == kTen)
        return true;
    // 103. Partner's plan in the leader's memo suit, the master and jack with the leader: low in
    // a suit to cash or establish.
    if (playedRank(u, 5) == kNoCard && u == mb.suit && mb.seat == s && u == g.planSuit &&
        g.planSeat == p && holdsMasterInSuit(u) && heldRank(s, u, 2) >= kJack && holds(p, u) &&
        heldRank(p, u, 1) <= kTen && findSuitToCashOrEstablish(false) &&
        card_action::lowestOfChosen(decided))
        return false;
    // 104. Early, a long untouched suit with partner's short honours: note it and hand over.
    const Suit e = handPlayEvaluation(false);
    if (belowSlam && tricks <= 4 && !ourSideDealtTopHonours(c0, false) && inSuitRange(e) &&
        holdingLength(p, e) <= 3 && heldRank(p, e, 2) >= kQueen &&
        workHandRank(e, 5) != kNoCard && untouched(e)) {
        g.chosenSuitMemo = e;
        chooseDeclarerSideCard(decided);
        return true;
    }
    // 105. Early, the untouched suit not ours at the top: on to the running suits.
    if (tricks <= 4 && g.playMemoSuitC >= 1 && untouched(u) && !ourSideHonoursAllWin() &&
        !ourSideHoldsTopCards(false))
        return true;
    // 106. Our honours all win with the jack third: the third card.
    if (untouched(u) && ourSideHonoursAllWin() && heldRank(p, u, 2) >= kNine &&
        heldRank(s, u, 3) == kJack && heldRank(p, u, 3) != kNoCard && !accounted(u, kQueen) &&
        !opponentsWouldSetWith(1, false) && pickSuitBothHoldMaster() &&
        !lacksMasterOutsideSuit(u, true) && !holds(s, g.chosenSuit) &&
        partnerHonoursAllWinChosen()) {
        g.chosenSuit = u;
        g.chosenCardIndex = 3;
        decided = 1;
        return false;
    }
    // 107. The longest suit with the dealt A-K-Q, longer than the honour-structure suit: note it
    // and hand over.
    if (inSuitRange(ls) && ourSideDealtTopHonours(ls, false) && ls != c0 && untouched(ls) &&
        lengthWithDummyOf(c0) < lengthWithDummyOf(ls)) {
        card_action::noteChosenSuit(ls);
        chooseDeclarerSideCard(decided);
        return true;
    }
    // 108. A defender's long W without the top honours, three of the suit gone: low in a suit
    // to cash or establish.
    if (belowSlam && tricks <= 4 && longestSuitLength() > 6 && ls == w &&
        !ourSideDealtTopHonours(ls, false) && !declarer && g.playMemoSuitC > 1 &&
        playedRank(u, 3) != kNoCard && playedRank(u, 4) == kNoCard && ourSideHonoursAllWin() &&
        !ourSideHoldsTopCards(false) && holds(p, u) && lhoSuitMark() && holdsMasterInSuit(u) &&
        findSuitToCashOrEstablish(false) && card_action::lowestOfChosen(decided))
        return false;
    // 109. The honour-structure suit started, topped or short.
    if (!untouched(c0) || ourSideDealtTopHonours(c0, true) || accounted(c0, kQueen) ||
        lengthWithDummyOf(c0) <= 5) {
        // 109a. Late, W long with the queen third and one more trick sets us: note W, hand over.
        if (belowSlam && tricks > 3 && inSuitRange(ls) && workHandRank(ls, 3) == kQueen &&
            ls == w && workHandRank(ls, 5) != kNoCard && c0 != w &&
            heldRank(s, ls, 2) != kNoCard && !accounted(w, kJack) &&
            playedRank(w, 7) != kNoCard && holdsMasterInSuit(c0) && holdsMasterInSuit(w) &&
            holds(p, c0) && opponentsWouldSetWith(1, false) && lengthWithDummyOf(w) > 8) {
            card_action::noteChosenSuit(w);
            chooseDeclarerSideCard(decided);
        } else {
            // 109b. The top of the honour-structure suit; noted when it is the long suit.
            decideTop(c0, decided);
            if (ls == c0 && heldRank(s, ls, 3) == kQueen && holdingLength(p, ls) <= 1 &&
                findSuitWithMasterForPlay(ls) == 0)
                card_action::noteChosenSuit(c0);
        }
    }
    return true;
}

// The fallbacks when no honour-structure suit is found.
bool fallbackRules(Suit w, std::int32_t tricks, bool declarer, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat s = g.curSeat;
    const Seat p = partnerOf(s);
    const Suit ls = longestSuit();
    const Suit u = g.curSuit;
    // 110. A long suit of the leader's beside three master sequences: the card for the seat.
    if (longestSuitLength() > 4 && inSuitRange(ls) && !holds(p, ls) && holds(s, ls) &&
        inSuitRange(u) && sideLengthInSuit(u) + playedCountOf(u) == 12 &&
        !opponentsWouldSetWith(1, false) && countMasterSequenceSuits(true) == 3 &&
        chooseSuitForSeat(true) != 0) {
        decided = 1;
        return false;
    }
    // 111. W's honours split with the right-hand opponent void: the top of W.
    if (g.callLevel <= '5' && tricks <= 4 && pickSuitLowToPartner(false) && w != g.chosenSuit &&
        playedRank(w, 7) != kNoCard && playedRank(w, 8) == kNoCard &&
        workHandRank(w, 1) >= kQueen && workHandRank(w, 2) != kNoCard &&
        workHandRank(w, 2) <= kJack && heldRank(s, w, 1) != kNoCard &&
        heldRank(s, w, 1) <= kJack && heldRank(p, w, 1) >= kQueen && heldRank(p, w, 2) >= kNine &&
        ourSideDealtTopHonours(w, false) && findSuitWithMasterForPlay(w) == 0 &&
        heldRank(rhoOf(s), w, 1) == kNoCard) {
        decideTop(w, decided);
        return false;
    }
    // 112. An honour doubleton: its top.
    if (findHonourDoubletonSuit()) {
        decideTop(decided);
        return false;
    }
    if (tricks <= 2) {
        // 113a. A long suit to establish with the dealt top honours: note it and hand over.
        const Suit est = g.establishSuit;
        if (inSuitRange(est) && ourSideDealtTopHonours(est, false) && lengthWithDummyOf(est) > 8) {
            g.chosenSuitMemo = est;
            chooseDeclarerSideCard(decided);
            return true;
        }
        // 113b. An untouched suit missing the jack, partner's nine fifth: low, noted.
        if (findStatSuitMissingRank(kJack) && untouched(g.chosenSuit) &&
            holdingLength(s, g.chosenSuit) <= 2 && heldRank(p, g.chosenSuit, 5) == kNine &&
            card_action::lowestOfChosen(decided)) {
            g.chosenSuitMemo = g.chosenSuit;
            g.playMemoI = g.chosenSuit;
            return true;
        }
    }
    // 114. Advanced level, late, partner's two long suits held by the leader too: the top of
    // dummy's running suit.
    if (g.levelAdvanced != 0 && tricks > 8 && g.playMemoSuitC > 0 && g.callLevel <= '5' &&
        g.planMemoA.suit == 0 && g.planMemoB.suit == 0 && !holds(s, w) &&
        findSuitWithMasterForPlay(w) == 0) {
        std::int32_t first = 0;
        std::int32_t second = 0;
        g.curSeat = p;
        const bool pattern = longSuitsPattern(first, second);
        g.curSeat = s;
        if (pattern && holds(s, first) && holds(s, second) &&
            wouldMakeContractWith(13 - tricks) && dummyLongestSuitRunsWithPartner()) {
            g.chosenCardIndex = 1;
            decided = 1;
            g.playMemoI = g.chosenSuit;
            return true;
        }
    }
    // 115. No suit to cash or establish, or early and short: on to the running suits.
    if (!findSuitToCashOrEstablish(false)) return true;
    const Suit c1 = g.chosenSuit;
    if (tricks <= 2) {
        if (lengthWithDummyOfChosen() <= 5 && g.callLevel < '3') return true;
        if (lengthWithDummy() > 6 && holdingLength(s, w) == 1 && !declarer &&
            findSuitWithMasterForPlay(w) == 0 && ourSideDealtTopHonours(g.curSuit, false) &&
            g.callLevel == '3' && g.defenceMemoB <= 8 && partnerKingJackInLedSuit())
            return true;
    }
    // 116. The leader's honour under partner's in W, the dealt top honours: the top of W.
    g.chosenSuit = c1;
    g.curSuit = c1;
    if (heldRank(s, w, 1) >= kQueen && heldRank(s, w, 1) < heldRank(p, w, 1) &&
        heldRank(p, w, 2) <= kNine && ourSideDealtTopHonours(w, false) &&
        !lacksMasterOutsideSuit(w, false) && workHandRank(w, 4) == kNoCard &&
        heldRank(p, w, 4) != kNoCard) {
        const bool jackSecond = heldRank(s, w, 2) >= kJack;
        decideTop(w, decided);
        if (jackSecond) {
            g.planSuit = w;
            g.planSeat = s;
        }
        return true;
    }
    g.chosenSuit = c1;
    g.curSuit = c1;
    // 117. The notrump lead suit, safe and planned, our card above partner's: the top.
    if (c1 == g.notrumpLeadSuit && ourSideHoldsTopCards(false) && nextCardIsSafe() &&
        heldRank(p, c1, 2) < heldRank(s, c1, 2) && sidePlannedCurrentSuit()) {
        decideTop(c1, decided);
        return false;
    }
    // 118. A short top honour over partner's queen third: the top.
    if (heldRank(s, c1, 1) >= kKing && holdingLength(s, c1) <= 2 && heldRank(p, c1, 2) == kQueen &&
        heldRank(p, c1, 3) != kNoCard) {
        decideTop(c1, decided);
        return false;
    }
    const Rank s1 = heldRank(s, c1, 1);
    const Rank p1 = heldRank(p, c1, 1);
    const bool oneAbove = s1 != kNoCard && p1 == s1 + 1;
    const bool twoAbove = s1 != kNoCard && p1 == s1 + 2 && accounted(c1, s1 + 1);
    if (!notePartnerQueenThirdOverSeat() &&
        (heldRank(s, c1, 3) != kNoCard || !(oneAbove || twoAbove) || !nextCardIsSafe())) {
        // 118a. Short under partner's touching card, a running suit that makes it: the top.
        if (holdingLength(s, c1) <= 2 && oneAbove && cardAfterCountIsLast() &&
            findRunningSuitThatMakesContract()) {
            decideTop(c1, decided);
            return false;
        }
        g.curSuit = c1;
        // 118b. Partner's only suit, nearly all ours, makes the contract: the top. The tricks
        // counted are partner's cards of the suit: dummy's count when declarer leads, the acting
        // hand's (declarer's) count when dummy leads.
        const std::int32_t count = declarer ? dummyHeldCount(true) : heldCountOfCurrentSuit();
        if (partnersOnlySuit() == c1 && holds(s, c1) &&
            sideLengthInSuit(c1) + playedCountOf(c1) > 11 && wouldMakeContractWith(count)) {
            decideTop(c1, decided);
            return false;
        }
        // 118c. The notrump lead suit short, safe and planned: the top.
        if (c1 == g.notrumpLeadSuit && ourSideHoldsTopCards(false) && nextCardIsSafe() &&
            holdingLength(s, c1) <= 2 && s1 >= kTen && sidePlannedCurrentSuit()) {
            decideTop(c1, decided);
            return false;
        }
        // 118d. Early, a defender without the master of the long suit: low in a side singleton
        // under partner's jack fourth.
        if (tricks < 3 && !declarer && c1 == g.countedLongestSuit && holdingLength(p, c1) <= 1 &&
            ourSideHoldsTopCards(false) && !holdsMasterInSuit(c1) && pickSideSingleton() &&
            heldRank(p, g.chosenSuit, 4) == kJack && heldRank(p, g.chosenSuit, 6) != kNoCard &&
            card_action::lowestOfChosen(decided))
            return false;
        // 118e. The honour doubleton over partner's jack third, safe: the top.
        const std::int32_t pLen = holdingLength(p, c1);
        if (g.chosenSuit == c1 && c1 == g.curSuit && s1 >= kJack &&
            heldRank(p, c1, 3) >= kJack && nextCardIsSafe() && holdingLength(s, c1) == 2 &&
            heldRank(s, c1, 2) <= kTen && pLen > 0 && heldRank(p, c1, pLen) < kJack) {
            decideTop(c1, decided);
            return false;
        }
        // 118f. The card for the seat in the suit; else on to the running suits from W.
        g.chosenSuit = c1;
        g.curSuit = c1;
        if (chooseSuitForSeat(true) != 0) {
            decided = 1;
            return false;
        }
        g.curSuit = w;
        return true;
    }
    decideTop(c1, decided);
    return false;
}

}  // namespace

HonourStructureExit firstLeadHonourStructureRules(Suit lastTrickSuit, std::int32_t tricks,
                                                  bool declarer, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    if (decided || !inSeatRange(g.curSeat) || !inSuitRange(lastTrickSuit))
        return HonourStructureExit::TopCard;
    // 85. The honour-structure suit; without one, the fallbacks.
    bool ended = false;
    const bool passedOn =
        chooseSuitByHonourStructure()
            ? honourStructureSuitRules(lastTrickSuit, tricks, declarer, decided, ended)
            : fallbackRules(lastTrickSuit, tricks, declarer, decided);
    if (ended) return HonourStructureExit::End;
    return passedOn ? HonourStructureExit::RunningSuits : HonourStructureExit::TopCard;
}

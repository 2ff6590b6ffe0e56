// Dummy playing second to a trick when East or West declares: the entry, the first-trick
// rules of the declaring side, the slam and tenace rules of phase one, then phase two.
#include "engine/core/game_test.h"
#include "engine/core/honours.h"
#include "engine/play/second_hand/dummy_second_hand.h"

#include "engine/core/auction_records.h"
#include "engine/core/seats.h"
#include "engine/core/play_state.h"
#include "engine/core/trick.h"
#include "engine/play/east_west/second_hand_predicates.h"
#include "engine/play/east_west/trump_lead_choice.h"
#include "engine/play/following/declarer_first_trick.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/side_suit_notes.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_summary.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"
#include "engine/play/second_hand/dummy_second_terms.h"

namespace dummy_second {
namespace {

// Rule 1. A small slam at trick one, partner void in the opponents' last suit and the seat
// holding its ace: note the cash plan and play the top card.
bool slamCashPlan(Terms& t) {
    AGlobal& g = sharedGlobal();
    if (t.level != '6' || t.basic() || !t.tc() || t.tricks != 0 || t.w() > 5) return false;
    if (t.s(1) < kKing || t.s(2) == kNoCard || t.p(3) != kNoCard || t.p(1) < kKing ||
        t.p(2) > kTen || t.memoC() < 1 || !atLed(t, lastOpponentBidByRho())) {
        return false;
    }
    if (!atLed(t, pickSuitPartnerIsVoidIn())) return false;
    const Suit c = g.chosenSuit;
    if (!inSuitRange(c) || c != theirLastBidStrainIndex() || t.s(c, 1) != kAce ||
        t.s(c, 2) == kNoCard || t.s(c, 2) > kQueen) {
        return false;
    }
    g.planSuit = c;
    g.planSeat = g.curSeat;
    g.cashPlan[1] = t.partner;
    g.cashPlan[2] = t.led;
    g.playRuleFlagA = 1;
    topCard(t);
    return true;
}

// Rule 2. Ace-queen-jack over partner's low cards with partner's long trumps: the top card,
// the suit planned.
bool aceQueenJackOverLow(Terms& t) {
    AGlobal& g = sharedGlobal();
    if (!t.tc()) return false;
    if (t.s(1) != kAce || t.s(2) != kQueen || t.s(3) != kJack || t.p(1) > kTen ||
        t.o(2) != kNoCard || atLed(t, lengthWithDummy()) > 5 || t.sideTrumps() < 10 ||
        t.p(t.trumps, 7) == kNoCard) {
        return false;
    }
    topCard(t);
    g.planSuit = t.led;
    g.planSeat = g.curSeat;
    return true;
}

// Rule 3. A small slam with long trumps held safe and a long side suit: ace-queen over
// partner's low cards, the king out: win cheaply.
bool slamAceQueenWin(Terms& t) {
    const Suit cl = t.cl();
    if (!t.advanced() || !t.tc() || t.tricks != 0 || t.level != '6' || t.memoC() != 0 ||
        t.sideTrumps() <= 8 || !t.safety() || atLed(t, countHighTrumpsWithPartner()) <= 3 ||
        t.p(t.trumps, 7) == kNoCard || !inSuitRange(cl)) {
        return false;
    }
    if (t.s(cl, 2) < kQueen || t.p(cl, 2) != kNoCard || t.s(1) != kAce || t.s(2) != kQueen ||
        t.p(2) == kNoCard || t.p(1) > kTen || !t.canBeat() || t.acc(kKing)) {
        return false;
    }
    winOrLow(t);
    return true;
}

// Group T. The seat's tenace over the card led: the top card or the lower card of the tenace.
void tenace(Terms& t) {
    AGlobal& g = sharedGlobal();
    const Suit tr = t.trumps;
    const int hiTr = atLed(t, countHighTrumpsWithPartner());
    // 1. King-jack with the ace out, led from the opponents' unbid suit: the king.
    if (t.s(1) == kKing && t.tc()) {
        const char highest = atLed(t, theirHighestSuitBid());
        const Suit ls = g.ledCardSuit;
        if (!t.acc(kAce) && highest != 'b' && g.leaderLetter == seatLetter(g.currentTrick[1].seat) &&
            highest != strainChar(ls) && inSuitRange(ls) && playedRank(ls, 2) == kNoCard) {
            card(t, 1);
            return;
        }
    }
    // 2. The ace over partner's low doubleton with seven trumps opposite: the ace when the
    // side suits leave a top-three suit to cash, or when holding off could set the contract.
    if (t.tc() && t.led != tr && t.p(3) == kNoCard && t.p(2) != kNoCard && t.p(1) <= kTen &&
        t.p(tr, 7) != kNoCard && t.s(1) == kAce) {
        const bool noMaster = atLed(t, firstSideSuitBothHoldNoMaster(false));
        const bool cash = !t.safety() && noMaster && atLed(t, pickTopThreeSuitPartnerHolds());
        if (cash || (t.safety() && !noMaster && atLed(t, opponentsWouldSetWith(1, false)))) {
            card(t, 1);
            return;
        }
    }
    // 3. Trick one in notrump, king and a high card over partner's three: the king.
    if (!t.tc() && t.tricks == 0 && t.p(3) != kNoCard && t.p(4) == kNoCard && t.p(1) > kNine &&
        t.s(1) == kKing && t.s(2) > kNine && t.s(3) == kNoCard && !t.acc(kAce) &&
        !t.acc(kQueen)) {
        card(t, 1);
        return;
    }
    // 4. Long solid trumps and the plan suit led at trick one, a long side suit to run: the ace.
    const Suit cl = t.cl();
    if (t.tc() && t.sideTrumps() > 9 && hiTr == 5 && t.s(1) == kAce && t.tricks == 0 &&
        t.planned() == t.led && t.p(1) < kKing && t.s(2) != kNoCard && t.s(2) < kKing &&
        t.p(2) != kNoCard && inSuitRange(cl) && cl != tr && t.p(cl, 2) == kNoCard &&
        t.s(cl, 1) == kAce && t.s(cl, 5) == kNine && !atLed(t, ourSideDealtTopHonours(cl, true))) {
        card(t, 1);
        return;
    }
    // 5. Trick one, the plan suit led, dummy short in it and the trick target in reach: the top.
    const int target = g.declarerPlanPair[2];
    if (t.tricks == 0 && t.memoC() == 1 && t.planned() == t.led &&
        workHandRank(t.led, 3) == kNoCard &&
        ((target >= 9 && t.level == '3') || (target >= 10 && t.level == '4') ||
         (target >= 11 && t.level == '5'))) {
        card(t, 1);
        return;
    }
    // 6. Few trumps in a part score, the master card over partner's low cards: the top.
    if (t.tc() && t.led != tr && t.sideTrumps() <= 8 && hiTr <= 1 && atLed(t, holdsMasterCard()) &&
        t.p(1) <= kQueen && t.s(2) != kNoCard && t.s(2) <= kJack && t.p(2) != kNoCard &&
        t.o(6) == kNoCard && !atLed(t, isGameContract()) && !atLed(t, lhoMarkInWinnerSuit())) {
        card(t, 1);
        return;
    }
    // 7. After trick one: the lower card of the tenace.
    if (t.tricks != 0) {
        card(t, 2);
        return;
    }
    // 8. A small slam with nine solid trumps and the master elsewhere: the top.
    if (t.tc() && t.level == '6' && t.memoC() >= 1 && t.led != tr && t.sideTrumps() == 9 &&
        hiTr == 4 && t.accIn(tr, kNine) && t.p(tr, 7) != kNoCard && t.p(tr, 1) >= kKing &&
        t.s(tr, 1) >= kKing && !t.accIn(tr, kQueen) && atLed(t, holdsMasterCard()) &&
        t.p(1) <= kQueen && t.s(2) != kNoCard && t.s(2) <= kQueen && t.p(2) != kNoCard &&
        t.o(2) == kNoCard && atLed(t, lacksMasterOutsideSuit(tr, false))) {
        card(t, 1);
        return;
    }
    // 9. A small slam, partner's king second in trumps and a side master with the seat: the top.
    if (t.tc() && t.level == '6' && t.memoC() >= 1 && t.led != tr && t.sideTrumps() >= 8 &&
        hiTr >= 3 && t.p(tr, 2) == kKing && t.s(tr, 1) <= kTen && !t.accIn(tr, kQueen) &&
        atLed(t, holdsMasterCard()) && t.p(3) == kNoCard && t.s(2) != kNoCard &&
        t.s(2) <= kQueen && t.p(2) != kNoCard && t.o(2) == kNoCard) {
        const Suit m = atLed(t, findSuitWithMasterForPlay(t.led));
        if (inSuitRange(m) && t.s(m, 2) == kKing && t.p(m, 2) == kNoCard) {
            card(t, 1);
            return;
        }
    }
    // 10. Trumps led in a part score or game, eight trumps with the king: the top.
    if (t.tc() && t.level <= '5' && t.memoC() == 0 && t.led == tr && t.sideTrumps() == 8 &&
        hiTr == 3 && t.p(tr, 2) == kEight && t.s(tr, 1) == kKing && !t.accIn(tr, kQueen) &&
        t.s(3) == kTen && t.o(2) == kNoCard && atLed(t, findSuitWithMasterForPlay(t.led)) >= 1) {
        card(t, 1);
        return;
    }
    // 11. The lower card of the tenace.
    card(t, 2);
}

// Rule 4. A-Q, K-J or Q-10 on top with the card between outstanding and partner low.
bool tenaceTest(const Terms& t) {
    const Rank s1 = t.s(1);
    return s1 >= kQueen && t.p(2) != kNoCard && t.p(1) <= kTen && t.canBeat() && t.s(2) > t.w() &&
           t.s(2) == s1 - 2 && t.tricks <= 5 && !t.acc(s1 - 1);
}

void phaseOne(Terms& t) {
    if (slamCashPlan(t)) return;
    if (aceQueenJackOverLow(t)) return;
    if (slamAceQueenWin(t)) return;
    if (tenaceTest(t)) {
        tenace(t);
        return;
    }
    mainGroup(t);
}

}  // namespace
}  // namespace dummy_second

bool partnerHoldsMasterOfSuit() {
    const AGlobal& g = sharedGlobal();
    const Suit x = g.curSuit;
    if (!inSuitRange(x) || !inSeatRange(g.curSeat)) return false;
    const Rank p1 = partnerRankIn(x, 1);
    if (p1 == kAce) return true;
    if (p1 != kKing) return false;
    if (seatRankIn(x, 1) == kAce) return true;
    return playedRank(x, 1) == kAce && g.trickWinningCard.seat != partnerSeat();
}

// Dummy's rules name the suit led for every holding they test, and the cursor ends on the suit
// led on every path that plays a card of it, so it is put back to the suit led between rules.
void eastWestDeclarerSecondHand(PlayContext& ctx) {
    using namespace dummy_second;
    AGlobal& g = sharedGlobal();
    Terms t{ctx};
    if (g.currentTrick[1].rank == kNoCard || !inSuitRange(g.currentTrick[1].suit)) return;
    t.partner = partnerSeat();
    CallChars ours{};
    ourLastBid(ours);
    t.ourStrain = ours[2];
    ctx.decided = 0;
    t.led = g.currentTrick[1].suit;
    t.trumps = g.trumpSuit;
    t.level = g.callLevel;
    g.curSuit = t.led;
    t.theirLevel = theirLastBid(1);
    t.theirStrain = theirLastBid(2);
    if (t.tc()) {
        t.more = trumpsOutstandingMore();
        g.curSuit = t.led;
        (void)chooseTrumpLead();
    }
    g.curSuit = t.led;
    CallChars summary{};
    describePlayHand(summary);
    const int x = strainIndex(summary[2]);
    t.summary = x > 0 ? x : 0;
    g.curSuit = t.led;
    t.ta = trumpsAccountedFor();
    t.tricks = completedTrickCount();
    if (t.tc() && t.led == t.trumps) g.suitChoiceFlags[2] = 1;
    if (t.tricks == 0) {
        if (!t.tc()) {
            if ((t.theirLevel > '2' || (t.theirLevel > '1' && t.ourStrain != 't')) &&
                g.ledCardSuit == t.led && (!t.acc(kAce) || !t.acc(kKing))) {
                recordLastSuitBySide();
            }
            g.curSuit = t.led;
            countCombinedHonours();
        }
        g.curSuit = t.led;
        eastWestDeclarerSecondHandFirstTrick(ctx);
        if (ctx.decided) return;
    }
    g.curSuit = t.led;
    phaseOne(t);
    if (ctx.decided) return;
    g.curSuit = t.led;
    dummySecondHandPhaseTwo(t);
}

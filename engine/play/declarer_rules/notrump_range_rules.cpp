#include "engine/play/declarer_rules/notrump_range_rules.h"

#include "engine/core/card_ranks.h"
#include "engine/core/conventions.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/partnership_trumps.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/east_west/declarer_predicates.h"
#include "engine/play/leading/root_suit_pickers.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/cash_or_lead.h"
#include "engine/play/support/cashing_play.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"

namespace {

using declarer_reads::chosen;
using declarer_reads::located;
using declarer_reads::own;
using declarer_reads::partners;

using declarer_card::chooserInCurrent;
using declarer_card::commitTop;
using declarer_card::lowestForSeat;
using declarer_card::lowestOfChosen;
using declarer_card::playLowest;
using declarer_card::topOfCurrent;

// J1. A small slam with every trump located and one side suit left to partner: low from the
//     seat's singleton honour with one higher honour out.
bool slamSingletonHonourRule(const MainState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit x = g.establishSuit;
    if (g.levelBasic || g.callLevel != '6' || !st.trumpsLocated || !inSuitRange(x) || x == t ||
        pickSuitForExit(false) || !onlyOneSideSuitLeft(true) || !planSuitFromFlags(0)) {
        return false;
    }
    // The planned suit, which the plan's finder has just made current.
    const Suit cur = g.curSuit;
    if (cur == t || ourSideDealtTopHonours(cur, false) || seatLengthIn(cur) < 3 ||
        partnerLengthIn(cur) < 3 || !pickSideSingleton() || partnerLengthIn(chosen()) != 0) {
        return false;
    }
    const Suit s = chosen();
    const Rank r = own(s, 1);
    if (r <= kTen) return false;
    {
        CurSuitGuard keep;
        g.curSuit = s;
        if (higherHonoursOutstanding(r) != 1) return false;
    }
    return playLowest(s, decided);
}

// J2d and J2e share their first conditions: a small slam late in the play at risk, the planned
// suit current, the seat's singleton in the last trick's suit.
bool slamSingletonRiskTest(const MainState& st) {
    const AGlobal& g = sharedGlobal();
    const Suit s0 = st.savedSuit;
    return g.callLevel == '6' && st.tricks > 6 && planSuitFromFlags(0) &&
           g.curSuit == g.chosenSuit && g.curSuit != s0 && opponentsWouldSetWith(2, false) &&
           seatLengthIn(s0) == 1;
}

// J2g. The 1NT bidder's points against their range: the top card over partner's honour when
// the bidder cannot hold the queen, else low.
void notrumpRangeFinesse(const MainState& st, Flag& decided) {
    if (notrumpBidderOverRange(honourPointsPlayedBy(st.theirBidder)) && topOfCurrent(decided)) {
        return;
    }
    lowestForSeat(decided);
}

// J2. Every trump located and one side suit left: the long suit, or the suit the sub-rules
//     name. True when J2 ran its sub-rules.
bool longSuitRules(const MainState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const Suit x = g.establishSuit;
    const Suit s0 = st.savedSuit;
    if (g.levelBasic || !st.trumpsLocated || !inSuitRange(x) || pickSuitForExit(false) ||
        !onlyOneSideSuitLeft(true)) {
        return false;
    }
    const Suit d = x;
    // Without a planned suit, only partner's K-J over the seat's low cards with the queen out.
    if ((!planSuitFromFlags(0) || g.curSuit == t) &&
        !(partners(x, 2) == kKing && partners(x, 3) == kJack && highestPlayed(x) != kQueen &&
          own(x, 1) <= kJack)) {
        return false;
    }
    if (d == t) return false;
    g.curSuit = d;
    g.playRuleFlagF = 1;
    // a. The seat's honour between partner's: its top card unblocks.
    if ((sidePlannedCurrentSuit() ||
         (!located(d, kKing) && located(d, kNine) && located(d, kTen))) &&
        own(d, 1) == partners(d, 2) - 1 && own(d, 1) == own(d, 2) + 1 &&
        partners(d, 3) != kNoCard && partnerLacksCardAtCount()) {
        commitTop(d, decided);
        return true;
    }
    // b. A singleton master whose ruffs make the contract: low in it.
    if (seatLengthIn(x) > 0 && ruffingPlanMakesContract(d) && lowestOfChosen(decided)) {
        g.playRuleFlagF = 0;
        return true;
    }
    // c. The suit of a noted plan: cash or lead by the plan.
    const Suit c = chosen();
    if (inSuitRange(c) && (c == g.planMemoB.suit || c == g.planMemoA.suit)) {
        playCashOrLeadRule(decided);
        return true;
    }
    // d. A slam at risk after our Stayman, the left-hand opponent marked in the last trick's
    //    suit: the seat's singleton there.
    if (slamSingletonRiskTest(st) && partnerLengthIn(s0) == 0 && lhoSuitMarkIn(s0) &&
        ourSideBidStayman()) {
        commitTop(s0, decided);
        g.playRuleFlagF = 0;
        return true;
    }
    // e. The same with an opponent out of that suit and partner's trump to ruff it: the
    //    planned suit noted for partner, the singleton cashed.
    if (slamSingletonRiskTest(st) && partnerLengthIn(t) > 0 && partnerLengthIn(s0) == 0 &&
        !lhoSuitMarkIn(s0) && opponentShowedOutOf(s0) && ourSideBidStayman()) {
        g.planSuit = chosen();
        g.chosenSuitMemo = chosen();
        g.planSeat = st.partner;
        g.planFlag = 0;
        g.suitChoiceFlags[1] = 1;
        commitTop(s0, decided);
        g.playRuleFlagF = 0;
        return true;
    }
    // f. Partner's second suit beside trumps, and a master of the seat's elsewhere: cash it.
    std::int32_t y = kNoSuit;
    if (partnerLongSuitsPattern(y) && findSuitWithMaster(false, true) && chosen() != g.curSuit &&
        chosen() != y) {
        commitTop(chosen(), decided);
        return true;
    }
    // g. The seat's jack under partner's king or ace with the queen out, after the opponents'
    //    1NT: the bidder's shown points decide the finesse.
    const Suit cur = g.curSuit;
    if (g.playMemoI == cur && partners(cur, 1) >= kKing && own(cur, 1) == kJack &&
        !located(cur, kQueen) && pickLongSuitNotYetPlayed() && chosen() == cur &&
        st.theirLevel == '1' && st.theirStrain == kNotrumpLetter) {
        notrumpRangeFinesse(st, decided);
        return true;
    }
    // h. Otherwise the lowest card of the long suit.
    lowestForSeat(decided);
    return true;
}

// J3. A two-suited acting hand: the other long suit noted and handed to the side-card chooser,
//     or cashed when partner's honours win it.
void twoSuiterRules(const MainState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    if (decided || g.levelBasic || g.chosenSuitMemo != kNoSuit || g.trumpFitLength > 8) return;
    char letter = equalTwoSuiterTopSuit();
    if (letter == '0') letter = twoSuiterBidSuit();
    if (letter == '0') return;
    // The other long suit; a hand without one leaves nothing to note.
    const Suit w = strainIndex(firstOtherSuitWithTen());
    if (!inSuitRange(w)) return;
    g.chosenSuitMemo = w;
    const bool aceQueenOverPartner = own(w, 1) == kAce && own(w, 2) == kQueen &&
                                     own(w, 3) != kNoCard && partnerLengthIn(w) > 0 &&
                                     partners(w, 1) != kKing && !defence::rankPlayed(w, kKing);
    if (w == t || g.callLevel >= '6' || aceQueenOverPartner) {
        g.chosenSuitMemo = kNoSuit;
        return;
    }
    if (st.trumpsLocated) {
        if (partnersOnlySuit() == kNoSuit) {
            chooseDeclarerSideCard(decided);
            return;
        }
        // Partner's winners in a long suit to cash: its lowest card as the answer, undecided.
        if (findSuitToCashOrEstablish(false)) {
            const Suit c = chosen();
            if (findSuitWithMasterForPlay(c) == kNoSuit && seatLengthIn(c) > 0 &&
                own(c, 1) < partners(c, 1) && partnerHonoursAllWinChosen() &&
                sideLengthInSuit(c) + playedCountInChosenSuit() > 10) {
                g.chosenSuit = c;
                g.chosenCardIndex = seatLengthIn(c);
                return;
            }
        }
    } else if (topTrumpBeatsOpponents(false) &&
               trumpsWithPartnerCount() + playedSlotCount(t) <= 11 &&
               !findSuitToCashOrEstablish(false) && seatLengthIn(chosen()) == 0 &&
               partnerHonoursAllWinChosen() &&
               sideLengthInSuit(chosen()) + playedCountInChosenSuit() > 11 &&
               onlySideSuitWithTrumps() && partnerLengthIn(chosen()) == 0 &&
               own(t, seatLengthIn(t)) < partners(t, 1)) {
        // Trumps out, partner's winning suit beyond the seat's reach: the top trump first.
        g.chosenSuitMemo = t;
        commitTop(t, decided);
        return;
    }
    if (st.trumpsLocated || g.chosenSuitMemo != g.ledCardSuit) {
        chooseDeclarerSideCard(decided);
        return;
    }
    // Nothing was asked of the noted suit: it is forgotten.
    g.chosenSuitMemo = kNoSuit;
}

}  // namespace

bool notrumpBidderOverRange(std::int32_t honourPointsPlayed) {
    const std::int32_t shown = honourPointsPlayed + 2;
    if (theirConvention("myT15_17")) return shown > 17;
    if (theirConvention("myT16_18")) return shown > 18;
    if (theirConvention("myT12_14")) return shown > 14;
    return false;
}

void notrumpRangeRules(const MainState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (decided) return;
    if (slamSingletonHonourRule(st, decided)) return;
    if (longSuitRules(st, decided) && decided) return;
    twoSuiterRules(st, decided);
    if (decided || !st.trumpsLocated || !g.levelAdvanced) return;
    // J4. Partner's A-J-10 long suit: the cashing play in it.
    if (findPartnerAceJackTenLongSuit()) {
        g.curSuit = chosen();
        chooseCashingPlay(decided);
        if (decided) return;
    }
    // J5. Partner's second suit beside trumps without a master of the seat's elsewhere: low to
    //     partner's K-J, or late the card by the holding when our tops stand.
    std::int32_t y = kNoSuit;
    if (!holdsMasterInAnySuit(true) && partnerLongSuitsPattern(y) &&
        !opponentsWouldSetWith(1, false)) {
        g.chosenSuit = y;
        g.curSuit = y;
        if (!ourSideHasMasterSequence() && partners(y, 1) == kKing && partners(y, 2) > kTen &&
            lowestForSeat(decided)) {
            g.playMemoI = y;
            return;
        }
        if (st.tricks >= 9 && lhoSuitMark() && !holdsMasterInAnySuit(false) &&
            ourSideHoldsTopCards(false) && chooserInCurrent(decided)) {
            return;
        }
        g.curSuit = st.savedSuit;
    }
}

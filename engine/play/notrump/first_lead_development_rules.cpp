#include "engine/play/notrump/first_lead_development_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/resets.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/continuation_suits.h"
#include "engine/play/north_play/declarer_suit_finders.h"
#include "engine/play/notrump/first_lead_suit_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/plan_recording_pickers.h"
#include "engine/play/support/plan_suit_checks.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/ruff_entry_pickers.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

constexpr Rank kSix = 5;

bool holds(Seat seat, Suit suit) {
    return inSuitRange(suit) && heldRank(seat, suit, 1) != kNoCard;
}
void noteSuit(Suit suit) {
    AGlobal& g = sharedGlobal();
    g.chosenSuitMemo = suit;
    g.suitChoiceFlags[1] = 1;
}
// The counted long suit e of the declarer's flat hand at three notrump: long with partner,
// partner's queen or better on top, and partner no master outside it.
bool flatHandLongSuit(Suit e, Seat s, Seat p) {
    return inSuitRange(e) && e == sharedGlobal().countedLongestSuit &&
           heldRank(s, e, 4) != kNoCard && heldRank(p, e, 4) != kNoCard &&
           heldRank(p, e, 1) >= kQueen && lacksMasterOutsideSuit(e, false);
}
// Our long suit after the opponents' queen lead in six notrump: seven between the hands with
// dummy's five, the leader's king or ace on top, an opponent shown out, partner void, the
// dealt A-K-Q with the jack still out, and the top and three low cards gone.
bool longSuitAfterQueenLead(Suit cl, Seat s, Seat p) {
    return inSuitRange(cl) && opponentShowedOutOf(cl) && lengthWithDummyOf(cl) == 7 &&
           heldRank(s, cl, 1) >= kKing && dummyOriginalLengthOf(cl) == 5 &&
           playedRank(cl, 3) <= kNine && playedRank(cl, 7) != kNoCard &&
           playedRank(cl, 1) >= kKing && ourSideDealtTopHonours(cl, false) &&
           !isRankAccountedForIn(cl, kJack) && heldRank(p, cl, 1) == kNoCard;
}

}  // namespace

bool firstLeadDevelopmentRules(Suit lastTrickSuit, std::int32_t tricks, bool declarer,
                               Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat s = g.curSeat;
    const Seat p = partnerOf(s);
    const Suit w = lastTrickSuit;
    if (decided || !inSeatRange(s) || !inSuitRange(w)) return false;

    const Suit led = g.ledCardSuit;
    const Rank ledRank = g.ledCardRank;
    // 48. The opponents led a low card into a short suit of ours beside our solid long suit.
    if (g.callLevel <= '5' && inSuitRange(led) && !chosenSuitMasterAfterEightPlayed() &&
        ledRank >= kSix && ledRank <= kNine && playedRank(led, 2) <= kNine &&
        playedRank(led, 4) != kNoCard && sideLengthInSuit(led) <= 5 &&
        findLongSuitWithTenAccounted() && !partnerOtherLongSuitReady()) {
        const Suit c = g.chosenSuit;
        // 48a. First trick, the leader's king over partner's small cards: the card choice
        // leads the long suit.
        if (tricks == 1 && untouched(c) && workHandRank(led, 1) == kKing &&
            workHandRank(led, 2) >= kJack && heldRank(p, led, 1) <= kNine &&
            workHandRank(c, 5) != kNoCard) {
            chooseDeclarerSideCard(decided);
            return true;
        }
        // 48b. Trick two, the long suit started and partner's king over the leader's small
        // cards: nothing more here.
        if (tricks == 2 && playedRank(c, 4) != kNoCard && heldRank(p, led, 1) == kKing &&
            heldRank(p, led, 2) <= kNine && heldRank(s, led, 1) <= kNine &&
            workHandRank(c, 3) == kNoCard)
            return true;
    }
    // 49. Partner's ace with the king out.
    const PlanMemo& mb = g.planMemoB;
    if (!chosenSuitMasterAfterEightPlayed() && findSuitPartnerAceKingOut() &&
        (g.callLevel != '3' || !lastOpponentBidByRho() || theirSeatMark() != ' ') &&
        !partnerOtherLongSuitReady()) {
        const Suit c = g.chosenSuit;
        g.chosenSuitMemo = c;
        g.curSuit = c;
        // 49a. The leader's jack or better alone or over small cards, safe to run: the top.
        if (heldRank(s, c, 1) >= kJack &&
            (heldRank(s, c, 2) <= kTen || holdingLength(s, c) == 1) && nextCardIsSafe()) {
            card_action::commitSuit(c, decided);
            return false;
        }
        // 49b. The leader's own open memo plan in the suit with the ten or better: the top.
        if (c == mb.suit && mb.seat == s && mb.flag != 0 && heldRank(s, c, 1) >= kTen) {
            card_action::commitSuit(c, decided);
            return false;
        }
        // 49c. Small cards under our top cards that do not all win: the master of the suit
        // partner is void in.
        if (heldRank(p, c, 2) != kNoCard && heldRank(s, c, 1) <= kNine &&
            ourSideHoldsTopCards(false) && !ourSideWinnersAfterPlay() &&
            findVoidSuitMasterBesideChosen()) {
            card_action::commitSuit(g.chosenSuit, decided);
            return false;
        }
        // 49d. Low towards partner's ace.
        return !card_action::lowestOfChosen(c, decided);
    }
    // 50. Partner's singleton with an entry in the leader's hand: low.
    if (g.callLevel <= '5' && findPartnerSingletonWithSeatEntry() &&
        card_action::lowestOfChosen(decided))
        return false;
    // 51. The leader's own plan, jack and more under partner's ace or king, the queen not
    // seen: the top of the plan suit.
    const Suit plan = g.planSuit;
    if (inSuitRange(plan) && g.planSeat == s && g.planFlag == 0 && heldRank(p, plan, 1) >= kKing &&
        heldRank(p, plan, 2) != kNoCard && heldRank(p, plan, 2) != kQueen &&
        heldRank(s, plan, 1) == kJack && heldRank(s, plan, 2) != kNoCard &&
        playedRank(plan, 1) != kQueen && playedRank(plan, 2) != kQueen) {
        card_action::commitSuit(plan, decided);
        return false;
    }
    // 52. Early at a low level, a queen-jack-ten-nine block: the queen from the top, else low.
    if (tricks <= 2 && g.callLevel <= '3' && findQueenJackTenNineBlock()) {
        if (workHandRank(g.chosenSuit, 1) == kQueen) {
            commitPlayDecision(decided);
            return false;
        }
        if (!card_action::lowestOfChosen(decided)) return true;
        return false;
    }
    // 53. The leader's noted suit won the trick, ours at the top and tens to spare: continue it.
    if (tricks <= 4 && inSuitRange(w) && w == mb.suit && mb.seat == s && mb.flag != 0 &&
        ourSideHoldsTopCards(false) && heldRank(p, w, 2) >= kTen && playedRank(w, 2) >= kTen &&
        card_action::playInCurrent(decided))
        return false;
    // 54. A six-card honour suit: low, noted for partner.
    if (findSixCardHonourSuit() && card_action::lowestOfChosen(decided)) {
        g.planMemoC[1] = p;
        g.planMemoC[2] = g.chosenSuit;
        g.playRuleFlagA = 1;
        g.chosenSuitMemo = g.chosenSuit;
        return false;
    }
    // 55. Declarer void in dummy's long suit: the second card of a three-card suit.
    if (declarer && planSecondCardBesideDummysSuit()) {
        decided = 1;
        return false;
    }
    // 56. Three aces at trick two, a long untouched suit beside the leader's memo plan in W:
    // switch the plan to a suit to cash and let the card choice lead.
    if (tricks == 2 && aceCount() == 3 && pickSuitBothThreePlus()) {
        const Suit c = g.chosenSuit;
        if (c != g.curSuit && untouched(c) && c != led && sideLengthInSuit(c) >= 8 &&
            !ourSideDealtTopHonours(c, true) && w == mb.suit && mb.seat == s && mb.flag != 0 &&
            sideLengthInSuit(w) <= 4 && findSuitToCashOrEstablish(true) &&
            ourSideDealtTopHonours(g.chosenSuit, false)) {
            g.chosenSuitMemo = g.chosenSuit;
            chooseDeclarerSideCard(decided);
            return true;
        }
    }
    // 57. Early, three aces and the opponents' suit short with us, the leader's memo plan open:
    // low in a suit to cash or establish.
    if (tricks <= 2 && inSuitRange(led) && lengthWithDummyOf(led) <= 4 && aceCount() == 3 &&
        inSuitRange(mb.suit) && mb.seat == s && mb.flag == 0 && pickSuitBothThreePlus() &&
        g.chosenSuit != g.curSuit && workHandRank(g.chosenSuit, 3) != kNoCard &&
        findSuitToCashOrEstablish(false) && card_action::lowestOfChosen(decided))
        return false;
    // 58. Early with three aces: low in a suit both hands hold three of, and plan it.
    if (tricks <= 2 && g.callLevel <= '5' && aceCount() == 3 && pickSuitBothThreePlus() &&
        g.chosenSuit != g.curSuit && workHandRank(g.chosenSuit, 3) != kNoCard &&
        card_action::lowestOfChosen(decided)) {
        noteSuit(g.chosenSuit);
        card_action::notePlan(g.chosenSuit, s, 1);
        return false;
    }
    // 59. Two memo plans for different seats: low in the reminded suit that still runs.
    const PlanMemo& ma = g.planMemoA;
    if (inSuitRange(ma.suit) && inSuitRange(mb.suit) && ma.suit != mb.suit &&
        ma.seat != mb.seat && chooseSuitFromPlanMemo() && card_action::lowestOfChosen(decided))
        return false;
    // 60. Low level and safe, a side singleton beside our top cards: partner's A-K fifth
    // opposite the ten doubleton from the top. Else a half-played suit to establish: its top.
    if (g.callLevel <= '3' && !opponentsWouldSetWith(1, false) &&
        findSingletonSideSuit(true) != 0 &&
        (ourSideHoldsTopCards(true) ||
         (partnerHasSingletonSideSuit() && ourSideHoldsTopCards(true))) &&
        planTenDoubletonOppositeAceKing()) {
        commitPlayDecision(decided);
        return false;
    }
    if (findTenDoubletonAfterHonours()) {
        commitPlayDecision(decided);
        return false;
    }
    // 61. A six-card suit missing the jack, partner short with the nine, an entry elsewhere: low.
    if (findStatSuitMissingRank(kJack)) {
        const Suit c = g.chosenSuit;
        if (holdingLength(p, c) <= 2 && heldRank(p, c, 2) >= kNine &&
            workHandRank(c, 6) != kNoCard && workHandRank(c, 7) == kNoCard &&
            findSuitWithMasterForPlay(c) > 0 && card_action::lowestOfChosen(decided)) {
            g.playMemoI = c;
            g.playRuleFlagA = 1;
            noteSuit(c);
            return true;
        }
    }
    // 62. Partner's six-card suit missing the jack under the leader's short honours: plan it.
    if (findStatSuitMissingRank(kJack) && holdingLength(s, g.chosenSuit) <= 2 &&
        heldRank(s, g.chosenSuit, 2) >= kQueen && heldRank(p, g.chosenSuit, 6) != kNoCard &&
        findSuitToCashOrEstablish(true)) {
        if (findStatSuitMissingRank(kJack)) commitPlayDecision(decided);
        g.planSeat = s;
        g.planSuit = g.chosenSuit;
        noteSuit(g.chosenSuit);
        return true;
    }
    if (g.playMemoSuitC > 0) {
        // 63a. Partner's long suit missing the jack with the nine fourth, the leader short and
        // low: low in a suit to cash, and plan partner's long suit for a low lead.
        if (findStatSuitMissingRank(kJack)) {
            const Suit c = g.chosenSuit;
            if (holdingLength(s, c) <= 3 && heldRank(s, c, 2) <= kEight &&
                heldRank(p, c, 5) != kNoCard && heldRank(p, c, 4) == kNine &&
                findSuitToCashOrEstablish(true)) {
                if (findStatSuitMissingRank(kJack)) card_action::lowestOfChosen(decided);
                const Suit planned = g.chosenSuit;
                NorthPlanRecord& nr = g.northPlanRecord;
                nr.suit = planned;
                nr.seat = p;
                nr.firstMark = 'H';
                nr.count = 1;
                nr.secondMark = 'L';
                noteSuit(planned);
                g.playMemoI = planned;
                return true;
            }
        }
        // 63b. That plan running in W, partner short and low, four of it played: the second
        // card.
        const NorthPlanRecord& nr = g.northPlanRecord;
        if (w == nr.suit && nr.seat == s && nr.count == 1 && nr.secondMark == 'L' &&
            nr.firstMark == 'H' && findStatSuitMissingRank(kJack) &&
            g.suitChoiceFlags[1] != 0) {
            const Suit c = g.chosenSuit;
            if (g.playMemoI == c && c == g.chosenSuitMemo && c == w && holdingLength(p, w) <= 2 &&
                heldRank(p, w, 2) <= kEight && workHandRank(w, 5) != kNoCard &&
                workHandRank(w, 4) == kNine && ourSideHoldsTopCards(true) &&
                playedRank(c, 2) <= kEight && playedRank(c, 4) != kNoCard &&
                playedRank(c, 5) == kNoCard && heldRank(s, c, 2) != kNoCard) {
                g.chosenCardIndex = 2;
                decided = 1;
                return false;
            }
        }
    }
    // 64. A suit missing the queen, a top honour gone, partner's ace or king guarded: low.
    if (findStatSuitMissingRank(kQueen)) {
        const Suit c = g.chosenSuit;
        if (playedRank(c, 1) >= kKing && lengthWithDummyOfChosen() <= 8 &&
            heldRank(s, c, 1) >= kJack && heldRank(p, c, 1) >= kKing &&
            heldRank(p, c, 2) != kNoCard && findSuitWithMasterForPlay(c) > 0 &&
            card_action::lowestOfChosen(decided)) {
            g.playMemoI = c;
            g.playRuleFlagA = 1;
            noteSuit(c);
            return true;
        }
    }
    // 65. The ace gone, partner's king-jack over the queen: low towards them.
    if (findStatSuitMissingRank(kQueen)) {
        const Suit c = g.chosenSuit;
        if (playedRank(c, 1) == kAce && lengthWithDummyOfChosen() <= 8 &&
            heldRank(s, c, 1) >= kEight && heldRank(p, c, 1) == kKing &&
            heldRank(p, c, 2) == kJack && findSuitWithMasterForPlay(c) > 0 &&
            card_action::lowestOfChosen(decided)) {
            g.playMemoI = c;
            return true;
        }
    }
    if (tricks <= 4) {
        // 66a. The right-hand opponent's low lead, the leader short in it: low in the split
        // ace-king long suit.
        if (inSuitRange(led) && ledRank <= kSix && g.leaderLetter == rhoSeatLetter() &&
            playedRank(led, 4) != kNoCard && playedRank(led, 5) == kNoCard &&
            holdingLength(s, led) <= 1 && heldRank(s, led, 1) <= kTen &&
            heldRank(p, led, 2) != kNoCard && !holdsMasterInSuit(led) &&
            currentSideLastSuit() == led && findSplitAceKingLongSuitWithoutQueen() &&
            card_action::lowestOfChosen(decided)) {
            g.playMemoI = g.chosenSuit;
            g.playRuleFlagF = 1;
            return true;
        }
        // 66b-c. At three notrump, the counted long suit headed by our master beside the
        // leader's open memo plan in W: note it and let the card choice lead.
        if (g.playMemoSuitC == 1 && g.callLevel == '3') {
            const Suit e = handPlayEvaluation(true);
            const Suit longest = g.countedLongestSuit;
            const bool memoOpenInW = mb.seat == s && mb.flag == 0 && mb.suit == w;
            const bool defenderSuit =
                !declarer && inSuitRange(e) && holdsMasterInSuit(e) && e == longest &&
                playedRank(e, 1) >= kKing && playedRank(e, 5) == kNoCard &&
                holdingLength(p, e) <= 1 && workHandRank(e, 6) != kNoCard &&
                findSuitWithMasterForPlay(e) == w && memoOpenInW;
            const bool declarerSuit =
                declarer && inSuitRange(e) && e != w && holdsMasterInSuit(e) && e == longest &&
                untouched(e) && heldRank(p, e, 5) != kNoCard && workHandRank(e, 3) == kNoCard &&
                memoOpenInW && dummyHeldCountOfSuit(w) < handHeldCount(w);
            if (defenderSuit || declarerSuit) {
                noteSuit(e);
                g.playFlagE = 1;
                chooseDeclarerSideCard(decided);
                return true;
            }
        }
    }
    // 67. The leader's open memo plan in W that partner follows: low in a suit to cash or
    // establish, unless its honours call for rule 68 first.
    if (mb.seat == s && mb.flag == 0 && mb.suit == w && holds(p, w) &&
        findSuitToCashOrEstablish(false)) {
        const Suit c = g.chosenSuit;
        const Suit longest = g.countedLongestSuit;
        const bool honourDoubleton = holdingLength(s, c) == 2 && heldRank(s, c, 1) >= kQueen &&
                                     heldRank(p, c, 5) != kNoCard && untouched(c) &&
                                     ourSideDealtTopHonours(c, false);
        const bool declarerQueenThird = inSuitRange(longest) && declarer &&
                                        workHandRank(longest, 3) == kQueen &&
                                        isRankAccountedForIn(longest, kJack) &&
                                        heldRank(p, longest, 5) != kNoCard;
        if (!honourDoubleton && !declarerQueenThird) {
            const bool honoursBothSides = heldRank(s, c, 3) != kNoCard &&
                                          heldRank(s, c, 2) >= kQueen &&
                                          heldRank(p, c, 1) >= kQueen && nextCardIsSafeInSuit(c);
            if (!honoursBothSides && heldRank(s, w, 2) != kNoCard &&
                card_action::lowestOfChosen(c, decided))
                return false;
        }
    }
    // 68. Trick two, our long suit beside the leader's noted plan: the top of a short suit with
    // partner's queen third in a long holding, the jack out; noted.
    if (tricks == 2 && mb.seat == s && mb.flag != 0 && w != mb.suit && longestSuit() == w &&
        workHandRank(w, 4) == kNine && workHandRank(w, 2) == kJack &&
        pickShortSuitWithTwoHonours(10)) {
        const Suit c = g.chosenSuit;
        if (heldRank(p, c, 3) == kQueen && heldRank(p, c, 6) != kNoCard &&
            heldRank(p, c, 4) >= kNine && heldRank(s, c, 1) >= kNine &&
            !isRankAccountedForInChosen(kJack)) {
            noteSuit(c);
            g.playRuleFlagA = 1;
            g.playMemoI = c;
            commitPlayDecision(decided);
            return false;
        }
    }
    // 69. An honour doubleton safe to cash: its top card, noted.
    if (findHonourDoubletonSuitSafeToCash()) {
        noteSuit(g.chosenSuit);
        commitPlayDecision(decided);
    }
    if (decided) return false;
    // 70a. Dummy's six-card long suit beside the leader's own long plan suit at slam: the plan
    // suit's top card.
    const Suit longest = g.countedLongestSuit;
    if (g.playMemoSuitC > 0 && !declarer && g.callLevel > '5' && inSuitRange(longest) &&
        inSuitRange(plan) && longest != plan && holdingLength(s, longest) == 6 &&
        heldRank(p, plan, 7) != kNoCard && g.planSeat == s) {
        card_action::commitSuit(plan, decided);
        return false;
    }
    // 70b. First trick at three notrump, declarer's flat four-ace hand holding W's master and
    // a long suit with partner: the top of W.
    if (g.playMemoSuitC > 0 && tricks == 1 && holdsMasterInSuit(w) && declarer &&
        g.callLevel == '3' && flatFourAceHand() && flatHandLongSuit(handPlayEvaluation(true), s, p)) {
        card_action::commitSuit(w, decided);
        return false;
    }
    // 71. Trick two at three notrump, the same hand after the opponents' suit came back: note
    // the long suit and let the card choice lead.
    if (g.playMemoSuitC > 0 && tricks == 2 && inSuitRange(led) && led == g.trickHistory[2][4].suit &&
        led == w && declarer && g.callLevel == '3' && flatFourAceHand() &&
        flatHandLongSuit(handPlayEvaluation(true), s, p)) {
        noteSuit(longest);
        chooseDeclarerSideCard(decided);
        return true;
    }
    // 72. Six notrump, a suit we hold ace and king of but not the queen, nobody short: low to
    // partner.
    if (g.playMemoSuitC > 0 && g.callLevel == '6' && !opponentsWouldSetWith(1, false) &&
        pickSuitLowToPartner(false)) {
        const Suit c = g.chosenSuit;
        if (c != g.curSuit && !ourSideDealtTopHonours(c, false) &&
            ourSideDealtTopHonours(c, true) && workHandRank(c, 4) != kNoCard &&
            heldRank(p, c, 3) != kNoCard && !opponentShowedOutOf(c) &&
            card_action::lowestOfChosen(decided)) {
            g.playRuleFlagA = 1;
            return true;
        }
    }
    // 73. One more trick sets us and no master elsewhere: the top of the trick's suit.
    if (g.playMemoSuitC >= 1 && opponentsWouldSetWith(1, false) && planSuitFromFlags(0) &&
        findSuitWithMasterForPlay(g.curSuit) == 0 && card_action::resumeTop(decided))
        return true;
    // 74. First trick at three notrump, a suit to continue and an ace-queen opposite three
    // small: the ace, planned for the leader.
    if (g.playMemoSuitC > 0 && tricks == 1 && g.callLevel == '3' && chooseSuitToContinue() &&
        findAceQueenOppositeThreeSmall()) {
        commitPlayDecision(decided);
        g.planSuit = g.chosenSuit;
        g.planSeat = s;
        g.planFlag = 1;
        return true;
    }
    // 75. Trick two at three notrump, the leader's plan suit after the ace went: the queen's
    // suit again.
    const Suit u = g.curSuit;
    if (g.playMemoSuitC > 0 && g.callLevel == '3' && tricks == 2 && inSuitRange(u) &&
        g.planSuit == u && g.planSeat == s && g.planFlag != 0 && chooseSuitToContinue() &&
        playedRank(u, 4) != kNoCard && playedRank(u, 1) == kAce && playedRank(u, 2) <= kJack &&
        workHandRank(u, 2) == kQueen && heldRank(s, u, 1) == kQueen && heldRank(p, u, 1) <= kTen &&
        card_action::playInCurrent(u, decided)) {
        resetPlayTargets(1);
        return true;
    }
    // 76. First trick below three notrump, a middle-honour suit: low.
    if (g.playMemoSuitC > 0 && tricks == 1 && g.callLevel < '3' && findMiddleHonourSuit(true) &&
        card_action::lowestOfChosen(decided))
        return false;
    // 77. Trick two, dummy void in the noted suit, partner's jack third there, dummy's queen
    // third in the long suit without a master elsewhere: low in the chosen suit.
    const Suit cur = g.curSuit;
    if (tricks == 2 && inSuitRange(cur) && g.chosenSuitMemo == cur &&
        heldRank(s, cur, 1) == kNoCard && !declarer && inSuitRange(longest) &&
        heldRank(p, longest, 1) != kNoCard && heldRank(s, longest, 3) == kQueen &&
        heldRank(p, cur, 3) >= kJack && findSuitWithMasterForPlay(longest) == 0 &&
        !lacksMasterOutsideSuit(cur, true) && inSuitRange(g.chosenSuit) &&
        heldRank(s, g.chosenSuit, 1) != kNoCard && card_action::lowestOfChosen(decided))
        return false;
    // 78. Partner's ace-queen-ten in a long untouched suit, an entry elsewhere: low towards it.
    if (g.playMemoSuitC > 0 && g.callLevel <= '5' && findPartnerAceQueenTenSuit()) {
        const Suit c = g.chosenSuit;
        if (untouched(c) && lengthWithDummyOfChosen() > 6 && heldRank(p, c, 3) >= kNine &&
            heldRank(p, c, 2) == kQueen && heldRank(s, c, 1) >= kNine &&
            findSuitWithMasterForPlay(c) > 0 &&
            (workHandRank(c, 3) != kNoCard || workHandRank(c, 1) < kQueen ||
             !ourSideDealtTopHonours(c, false)) &&
            g.playPhaseChar != rhoSeatLetter() && card_action::lowestOfChosen(decided)) {
            g.playMemoI = c;
            return true;
        }
    }
    // 79. King-queen-small over partner's ten with the jack gone, and a singleton master whose
    // suit partner holds the nine in: cash the singleton.
    if (seatHoldsKQx()) {
        const Suit c = g.chosenSuit;
        if (heldRank(p, c, 3) != kNoCard && heldRank(s, c, 3) != kNoCard &&
            heldRank(p, c, 1) == kTen && playedRank(c, 2) == kJack && pickSideSingleton()) {
            const Suit single = g.chosenSuit;
            if (holdsMasterInSuit(single) && heldRank(p, single, 4) == kNine &&
                playedRank(single, 1) >= kNine && !pickSuitByHonourCombination(false)) {
                commitPlayDecision(decided);
                return false;
            }
        }
    }
    // 80. Declarer's low singleton under partner's guarded honours, the ace out, a strong long
    // suit: the singleton.
    if (tricks < 5 && declarer && g.callLevel <= '5' && holdingLength(s, w) == 1 &&
        heldRank(s, w, 1) <= kNine && heldRank(p, w, 2) >= kJack && heldRank(p, w, 3) != kNoCard &&
        playedRank(w, 1) >= kJack && !isRankAccountedForIn(w, kAce) && inSuitRange(longest) &&
        ourSideDealtTopHonours(longest, false) && heldRank(s, longest, 1) >= kQueen) {
        card_action::commitSuit(w, decided);
        return false;
    }
    // 81. Early, the suit to establish held three or more in both hands: low.
    if (tricks <= 4 && g.callLevel <= '5' && pickSuitBothThreePlus() && g.chosenSuit != g.curSuit &&
        g.chosenSuit == g.establishSuit && g.chosenSuitMemo == 0 &&
        card_action::lowestOfChosen(decided))
        return false;
    // 82. Late in three notrump, the planned suit of the trick with our void suit played out and
    // a six-card suit missing the king for an entry: keep the trick's suit noted and hand over.
    if (declarer && tricks > 5 && g.callLevel == '3' && sidePlannedCurrentSuit() &&
        heldRank(s, w, 1) != kNoCard && heldRank(p, w, 1) != kNoCard &&
        playedRank(w, 5) == kNoCard && g.playMemoSuitC > 0 && g.countedLongestSuit == 0 &&
        ourSideDealtTopHonours(g.curSuit, false) && pickSideSuitSeatIsVoidIn()) {
        const Suit c = g.chosenSuit;
        const Suit m = findSuitWithMasterForPlay(c);
        if (heldRank(p, c, 1) != kNoCard && playedRank(c, 11) != kNoCard &&
            !ourSideHoldsTopCards(true) && inSuitRange(m) && heldRank(s, m, 2) == kQueen &&
            heldRank(p, m, 2) != kNoCard && workHandRank(m, 4) != kNoCard &&
            lengthWithDummyOf(m) == 6 && playedRank(m, 2) == kNoCard &&
            !isRankAccountedForIn(m, kKing)) {
            noteSuit(w);
            chooseDeclarerSideCard(decided);
            return true;
        }
    }
    const Suit cl = g.countedLongestSuit;
    // 83. Six notrump, a defender after the queen lead of the fit suit, our long suit set up
    // below: low in the ace-third beside partner's queen third, planned.
    if (g.playMemoSuitC == 0 && !declarer && g.callLevel == '6' && g.chosenSuitMemo == 0 &&
        findFitSuitToContinue() && led == g.chosenSuit && ledRank == kQueen &&
        longSuitAfterQueenLead(cl, s, p) && g.establishSuit == 0 &&
        pickShortSuitWithTwoHonours(7) && workHandRank(g.chosenSuit, 1) == kAce &&
        workHandRank(g.chosenSuit, 3) != kNoCard && workHandRank(g.chosenSuit, 4) == kNoCard &&
        findOtherSuitWithThreeHonours() && workHandRank(g.chosenSuit, 1) == kAce &&
        heldRank(p, g.chosenSuit, 1) >= kQueen && holdingLength(p, g.chosenSuit) == 3 &&
        card_action::lowestOfChosen(decided)) {
        setLeadCardAndPlanForChosenSuit();
        decided = 1;
        return false;
    }
    // 84. The same with the noted suit played out by both of us and the fit suit the one to
    // establish: low in it, the note cleared.
    const Suit m = g.chosenSuitMemo;
    if (g.playMemoSuitC == 0 && !declarer && g.callLevel == '6' && inSuitRange(m) &&
        !holds(s, m) && !holds(p, m) && findFitSuitToContinue() && ourSideHoldsTopCards(true) &&
        led == g.chosenSuit && ledRank == kQueen && longSuitAfterQueenLead(cl, s, p) &&
        g.establishSuit == g.chosenSuit && card_action::lowestOfChosen(decided)) {
        g.chosenSuitMemo = 0;
        return true;
    }
    return false;
}

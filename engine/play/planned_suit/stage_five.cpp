// Stage 5 of the play of a planned suit and its closing stage. Stage 5 ends the trump plan:
// play from split top trumps, give partner a ruff or cross to partner's trumps. The closing
// stage runs in every call: trumps all located with declarer the longer trump hand, the
// Advanced trump plays with eight or more trumps, and the first trick against a king lead.
#include "engine/core/auction_records.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/leading/trump_plan.h"
#include "engine/play/north_defence/north_trump_suit_rules.h"
#include "engine/play/north_defence/planned_play_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/declarer_suit_finders.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/planned_suit/planned_suit_predicates.h"
#include "engine/play/planned_suit/planned_suit_stages.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_lead_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_winners.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace planned_suit {

namespace {

using card_action::commitSuit;
using card_action::lowestOfChosen;
using card_action::noteChosenSuit;
using card_action::playInCurrent;
using card_action::playTop;
using card_action::resumeTop;

// Branch 1 of stage 5: trumps not located, the side's trump plan and enough trumps to draw.
void splitTopTrumps(const PlanState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit c = current();
    const Suit longest = g.countedLongestSuit;
    const Rank s1 = own(c, 1);
    const Rank p1 = partners(c, 1);
    // R101. The seat's top card just above partner's, or two above with the card between
    //       played or the seat's: the chooser's card.
    if ((s1 == p1 + 1 || (s1 == p1 + 2 && p1 == partners(c, 2) + 1 &&
                          (highCardPlayedInSuit(p1 + 1) || own(c, 2) == p1 + 1))) &&
        playInCurrent(decided)) {
        return;
    }
    // R102. Declarer early in a game with the seat's long suit of two honours to unblock,
    //       partner holding two there: cash the long suit and note it.
    if (level() <= '5' && st.tricks <= 4 && safe() && st.declarer && pickSideSuitSeatIsVoidIn() &&
        partners(chosen(), 2) == kNoCard && longest >= 1 && played(longest, 1) == kNoCard &&
        partners(longest, 2) >= kTen && own(longest, 3) == kNoCard && own(longest, 2) >= kTen &&
        !ourSideDealtTopHonours(longest, false) && current() != longest && p1 >= kTen &&
        own(c, trumpHeldCount()) < p1 && lacksMasterOutsideSuit(longest, false)) {
        commitSuit(longest, decided);
        noteChosenSuit(longest);
        g.playRuleFlagB = 0;
        return;
    }
    // R103. Otherwise the top card from the leader's side.
    resumeTop(decided);
}

// Branch 2 of stage 5: partner's trumps to ruff with or to cross to.
void ruffOrCross(const PlanState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const auto c = [] { return current(); };
    const bool quiet = !opponentsWouldSetWith(1, false);
    const bool ready =
        st.moreTrumps && own(c(), 1) != kNoCard && flagB() && partners(t, 2) != kNoCard && quiet;
    // R104. Partner void in a short suit of ours where the opponents' tens are gone: cash the
    //       seat's honour, planned for the seat.
    if (ready && pickSuitPartnerIsVoidIn() && lengthWithDummyOfChosen() <= 5 &&
        played(chosen(), 2) >= kTen && own(chosen(), 3) >= kJack &&
        firstSideSuitBothHoldNoMaster(false)) {
        commitPlayDecision(decided);
        g.chosenSuitMemo = chosen();
        g.playRuleFlagB = 0;
        g.planSuit = chosen();
        g.planSeat = g.curSeat;
        return;
    }
    // R105. Partner's two-suiter with our top honours in the side suit: the trump plan.
    std::int32_t partnerSuit = kNoSuit;
    if (ready && c() == t && partnerLongSuitsPattern(partnerSuit)) {
        g.chosenSuit = partnerSuit;
        if (ourSideDealtTopHonours(partnerSuit, false)) {
            g.playRuleFlagC = 1;
            g.chosenSuitMemo = t;
            planTrumpPlay(decided);
            return;
        }
    }
    // R106. A small slam early: ruff the seat's singleton in partner's void later, a low trump
    //       now.
    if (ready && level() == '6' && st.tricks < 4 && countHighTrumpsWithPartner() == 5 &&
        partners(t, 1) >= kTen && pickSideSuitSeatIsVoidIn() && ourSideHoldsTopCards(true) &&
        pickSuitPartnerIsVoidIn() && own(chosen(), 1) != kNoCard && own(chosen(), 2) == kNoCard &&
        played(chosen(), 5) == kNoCard && lowestOfChosen(decided)) {
        g.playRuleFlagB = 0;
        g.planSuit = chosen();
        g.planSeat = g.curSeat;
        if (trumpHeldCount() > 0) {
            g.chosenSuit = t;
            g.chosenCardIndex = trumpHeldCount();
        }
        return;
    }
    // R107. A short suit partner is void in: low for the ruff, or the seat's master when no
    //       other suit has one; otherwise the trumps planned for partner.
    if (ready && pickSuitPartnerIsVoidIn() && lengthWithDummyOfChosen() <= 5 &&
        played(chosen(), 9) == kNoCard && lowestOfChosen(decided)) {
        if (holdsMasterInSuit(chosen()) && findSuitWithMasterForPlay(chosen()) == kNoSuit) {
            g.chosenCardIndex = 1;
        } else {
            g.playRuleFlagC = 1;
            g.chosenSuitMemo = t;
            g.planSuit = t;
            g.planSeat = st.partner;
        }
        return;
    }
    // R108. Two trumps out, the seat void where partner has a singleton honour: low in that
    //       suit, planned for the seat.
    if (own(c(), 1) != kNoCard && c() == t && played(t, 3) != kNoCard && st.moreTrumps &&
        played(t, 4) == kNoCard && fit() <= 8 && flagB() && !safe() && cardAfterCountIsLast() &&
        pickSideSuitSeatIsVoidIn() && partners(chosen(), partnerTrumpCount()) != kNoCard &&
        findPartnerBlankHonourSuit() && lowestOfChosen(decided)) {
        g.playRuleFlagB = 0;
        g.planSuit = chosen();
        g.planSeat = g.curSeat;
        noteChosenSuit(chosen());
        return;
    }
    // R109. Otherwise the top card from the leader's side.
    if (st.moreTrumps && own(c(), 1) != kNoCard && flagB() && !seatSequenceMeetsPartnerTop()) {
        resumeTop(decided);
    }
}

// Our side's last bid was 2NT by the acting seat.
bool ourTwoNotrump(const PlanState& st) {
    return st.ourBid[1] == '2' && st.ourBid[2] == 't' &&
           st.ourBid[3] == sharedGlobal().actingLetter;
}

// The trump-suit rules with the trump plan flag set.
void handToTrumpSuitRules(Flag& decided) {
    sharedGlobal().playRuleFlagB = 1;
    northTrumpSuitRules(decided);
}

}  // namespace

void stageFive(const PlanState& st, Flag& decided) {
    if (decided || notSideSuitStatC() || declarerCanRuffSafely()) return;
    if (!st.trumpsLocated && sidePlannedTrumpSuit() && trumpsDrawableBySide()) {
        splitTopTrumps(st, decided);
    } else {
        ruffOrCross(st, decided);
    }
}

// The closing stage, run in every call: trumps all located with the long trumps in declarer's
// hand, the Advanced trump plays with eight or more trumps, and the first trick against a king
// lead.
void closingStage(const PlanState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    const auto c = [] { return current(); };
    const Suit memo = g.chosenSuitMemo;
    // R110. Trumps all located, declarer the longer trump hand with both top trumps over theirs:
    //       the chooser's card in the current suit while a memo side suit waits.
    if (!decided && st.trumpsLocated && st.declarer && bothTopsOverOpponents() &&
        g.trumpFitLength >= 10 && dummyTrumpCount() < trumpHeldCount() && g.suitChoiceFlags[1] &&
        memo > 0 && memo != t && playInCurrent(decided)) {
        return;
    }
    if (decided) return;
    // R111. A-Q of trumps without partner's king, eight or more in the current suit, no honour
    //       above the jack played: play on the planned side suit, or low in a suit to establish.
    if (advanced() && g.trumpFitLength >= 8 && sideLengthInCurrentSuit() >= 8 &&
        own(t, 1) == kAce && own(t, 2) == kQueen && partners(t, 1) != kKing &&
        played(t, 1) <= kJack) {
        if (planSuitFromFlags(false) && t != c() && playInCurrent(decided)) {
            g.playMemoI = c();
            g.playRuleFlagF = 1;
            return;
        }
        // R111b. After our 2NT with the ten third of trumps opposite low ones: the trump-suit
        //        rules.
        if (ourTwoNotrump(st) && g.trumpFitLength == 8 && own(t, 3) == kTen &&
            own(t, 4) == kNoCard && partners(t, 1) <= kNine && partners(t, 3) >= kSeven &&
            played(t, 1) == kNoCard) {
            handToTrumpSuitRules(decided);
            return;
        }
        // R111c. Low in a suit to cash or establish; R111d. else the trump-suit rules.
        if (findSuitToCashOrEstablish(true) && lowestOfChosen(decided)) return;
        handToTrumpSuitRules(decided);
        return;
    }
    // R113. Nine trumps with the ace and king of the current suit out, the seat planned for
    //       another suit: cash the suit that won the last trick and plan the memo suit. A seat
    //       out of that suit has no card to cash there.
    if (advanced() && g.trumpFitLength == 9 && !isRankAccountedFor(kAce) &&
        !isRankAccountedFor(kKing) && memo > 0 && memo != t && g.curSeat == g.planSeat &&
        g.planSuit != memo && g.planSuit != t && playTop(g.lastTrickWinner.suit, decided)) {
        g.planSuit = memo;
        g.planFlag = 1;
        return;
    }
    // R114. A slam with the jack of trumps third and a noted side suit: the card choice for it.
    if (level() >= '6' && advanced() && trumpControlTest() &&
        (own(t, 3) == kJack || partners(t, 3) == kJack) && played(t, 1) <= kJack &&
        firstSideSuitBothHoldNoMaster(false) && findNotedSuit()) {
        noteChosenSuit(chosen());
        g.playRuleFlagB = 0;
        chooseDeclarerSideCard(decided);
        if (decided) return;
    }
    // R115. Trumps untouched, both hands headed by the queen or better, the ace, jack and ten of
    //       the current suit out after an opposing bid: lead towards the hand over the bidder.
    if (!decided && played(t, 1) == kNoCard && advanced() && g.trumpFitLength >= 8 &&
        !isRankAccountedFor(kAce) && !isRankAccountedFor(kJack) && !isRankAccountedFor(kTen) &&
        partners(t, 1) >= kQueen && own(t, 1) >= kQueen && theirLastBid(kCallLetter) != kUnset) {
        if (lastOpponentBidByRho() && partners(t, 1) != kNoCard &&
            partners(t, partnerTrumpCount()) <= kNine && findSuitToCashOrEstablish(false) &&
            lowestOfChosen(decided)) {
            g.planSuit = t;
            g.planSeat = st.partner;
            g.planFlag = 1;
        } else if (lastOpponentBidByLho() && own(t, 1) != kNoCard &&
                   dealt(t, trumpHeldCount()) <= kNine && playInCurrent(decided)) {
            g.planSuit = t;
            g.planSeat = g.curSeat;
            g.planFlag = 1;
        } else {
            handToTrumpSuitRules(decided);
        }
        return;
    }
    // R116. The first trick against the left-hand opponent's king lead without opposing bids:
    //       cash the seat's singleton honour while partner's king guards the suit led.
    if (!decided && level() <= '5' && st.tricks == 1 && advanced() && g.ledCardRank == kKing &&
        g.leaderLetter == lhoSeatLetter() && g.trumpFitLength >= 8 &&
        sideLengthInCurrentSuit() >= 8 && !threeTrumpHonoursBetweenHands() &&
        played(t, 1) == kNoCard && countHighTrumpsWithPartner() == 2 && partners(c(), 1) == kKing &&
        !isRankAccountedFor(kAce) && pickSideSingleton() && dealt(chosen(), 1) == kKing &&
        !isRankAccountedForInChosen(kAce) && theirLastBid(kCallLetter) == kUnset) {
        commitPlayDecision(decided);
    }
}

}  // namespace planned_suit

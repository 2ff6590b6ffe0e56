#include "engine/play/declarer_card/holding_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/high_card_counts.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_card/suit_finders.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/east_west/play_predicates.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/establishing_suits.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/partnership_lead_pickers.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace declarer_card;
using declarer_reads::dealt;
using declarer_reads::located;
using declarer_reads::nonePlayed;
using declarer_reads::own;
using declarer_reads::partners;

namespace {

// Rule 19: the first trick of a low contract, declarer with the trumps current.
void firstTrickTrumpRules(DeclarerCardChoice& c, Suit n) {
    AGlobal& g = sharedGlobal();
    const Suit t = c.trumps;
    const Suit cl = g.countedLongestSuit;
    if (!(c.tricks == 1 && !c.trumpsAccounted && g.callLevel <= '3' && g.trumpContract &&
          g.curSuit == t && !g.playRuleFlagE && c.declarer && g.trumpFitLength <= 8 &&
          partnerLengthIn(t) >= 2 && holdsMasterInSuit(n) && g.planMemoB.suit == 0)) {
        return;
    }
    const Suit cur = g.curSuit;
    // A safe fit without a long suit, the opponents' one-level bid: low in partner's void.
    if (g.trumpSafetyFlag && cl == 0 && theirLastBid(kCallLevel) == '1' &&
        ourSeatMark() != ' ' && findSideSuitWithMaster(cur) == kNoSuit &&
        topTrumpBeatsOpponents(false) && topTrumpBeatsOpponents(true) &&
        pickSuitPartnerIsVoidIn() && own(g.chosenSuit, 1) <= kTen &&
        own(g.chosenSuit, 2) != kNoCard && !g.playRuleFlagB && lowestOfChosen(c.decided)) {
        return;
    }
    // An unsafe fit with a long suit, the opponents bidding: low from the seat's singleton in
    // the long suit opposite partner's length.
    if (!g.trumpSafetyFlag && cl > 0 && theirLastBid(kCallLetter) != ' ' &&
        ourSeatMark() == ' ' && findSideSuitWithMaster(cur) == kNoSuit &&
        !topTrumpBeatsOpponents(true) && !g.playRuleFlagB && !findSuitToCashOrEstablish(false) &&
        pickSideSingleton() && g.chosenSuit == cl && own(cl, 1) != kAce &&
        partners(cl, 3) >= kNine && nonePlayed(cl) && !findSuitToCashOrEstablish(true)) {
        g.chosenSuit = cl;
        if (lacksMasterOutsideSuit(cl, false)) playLowest(cl, c.decided);
    }
}

// Rule 12: honour leads from three-card holdings. Answers true when the rules go on at rule 13.
bool honourLeadsFromThree(DeclarerCardChoice& c, Suit n) {
    const Suit cur = sharedGlobal().curSuit;
    if (!(cur != c.trumps && nonePlayed(n) && ourSideDealtTopHonours(cur, false) &&
          own(cur, 2) >= kQueen && seatLengthIn(cur) >= 3 && partners(cur, 1) >= kQueen)) {
        return true;
    }
    if (partnerLengthIn(cur) == 1 && findSuitWithMasterForPlay(cur) == kNoSuit) return true;
    if (dealt(cur, 3) >= kTen && dealt(cur, 4) == kNoCard && partners(cur, 2) >= kTen &&
        ourSideHoldsTopCards(false) && nextCardIsSafe()) {
        return true;
    }
    if (drawnOrNotrump(c) && own(cur, 2) == kKing && partners(cur, 1) == kQueen &&
        partnerLengthIn(cur) >= 6 && lacksMasterOutsideSuit(cur, false)) {
        return true;
    }
    const bool partnerRuns = drawnOrNotrump(c) && seatLengthIn(cur) == 3 &&
                             (own(cur, 2) == kKing ||
                              (partners(cur, 1) == kAce && own(cur, 2) == kQueen)) &&
                             partnerLengthIn(cur) >= 5;
    if (!partnerRuns) chooserInCurrent(c.decided);
    return true;
}

}  // namespace

void establishmentRules(DeclarerCardChoice& c) {
    AGlobal& g = sharedGlobal();
    if (c.decided) return;
    const Suit t = c.trumps;
    const Suit n = g.chosenSuitMemo;
    // 1. The opponents can ruff the named trumps: the fourth suit, or the end-play plan.
    if (g.levelAdvanced && g.trumpContract && !c.trumpsAccounted && n == t &&
        opponentShowedOutOfCurrentSuit() && !c.trumpMajority && chooseLongSuitToEstablish() != 0 &&
        suitLhoShownOutToLead()) {
        const Suit fourth = remainingFourthSuit();
        g.curSuit = fourth;
        if (!ourSideHasMasterSequence() && own(fourth, 1) >= kJack &&
            partners(fourth, 1) >= kJack && chooserInCurrent(c.decided)) {
            g.chosenSuit = fourth;
        } else {
            // The fourth suit is named at the slot the end-play plan chose; when the seat holds
            // no card there, the plan's card stands in its own suit.
            commitEndPlayTrumpPlan(c.decided);
            if (!c.decided || own(g.curSuit, g.chosenCardIndex) != kNoCard) {
                g.chosenSuit = g.curSuit;
            }
        }
        return;
    }
    const bool noBothVoidPlay = c.defender || !g.levelAdvanced || g.trumpContract ||
                                ourSideHasMasterSequence() || !suitBothHandsVoid();
    if (!noBothVoidPlay) return;
    // 2. A slam the opponents set with one more trick: ruff the named suit in partner's hand.
    if (g.trumpContract && !c.defender && !ourSideHasMasterSequence() && g.playMemoSuitC > 0 &&
        g.callLevel >= '6' && g.suitChoiceFlags[1] && n != t && partnerLengthIn(n) == 0 &&
        partnerHoldsTrump() && opponentsWouldSetWith(1, false) && chooserInCurrent(c.decided)) {
        return;
    }
    // 3. The named suit counted out, partner void with high trumps: low for the ruff.
    const Suit cur = g.curSuit;
    if (g.trumpContract && !ourSideHasMasterSequence() && g.suitChoiceFlags[1] && n != t &&
        partnerLengthIn(n) == 0 && seatLengthIn(n) >= 2 &&
        sideLengthInCurrentSuit() + playedSlotCount(cur) == 12 && partners(t, 1) >= kQueen &&
        own(t, 1) >= kQueen && g.trumpFitLength > 8 && g.trumpSafetyFlag &&
        partnerLengthIn(t) >= 2 &&
        (partners(t, trumpCountDummyOrOwn()) < own(t, 1) || holdsMasterInAnySuit(true))) {
        playLowest(g.chosenSuit, c.decided);
    }
}

void partnerRuffRules(DeclarerCardChoice& c) {
    AGlobal& g = sharedGlobal();
    if (c.decided) return;
    const Suit t = c.trumps;
    const Suit n = g.chosenSuitMemo;
    const Suit cur = g.curSuit;
    const Seat seat = g.curSeat;
    // 4. A trump finesse to take first: a trump, the lowest below the jack.
    if (cur != t && partnerLengthIn(cur) == 0 && seatHoldsTrump() && !holdsMasterCard() &&
        (trumpFinesseAgainstKing() || (g.planMemoB.seat == seat && g.planMemoB.suit == t)) &&
        findSuitWithMasterForPlay(cur) == kNoSuit) {
        g.chosenSuit = t;
        if (own(t, 1) < kJack) {
            chooseLowestCardOfChosenSuit();
        } else {
            g.chosenCardIndex = 1;
        }
        c.decided = 1;
        g.playMemoI = t;
        return;
    }
    // 5. Partner void in the seat's long side suit after the left-hand opponent bid: the top
    //    card from the leader, for the ruff.
    if (g.callLevel <= '5' && cur != t && !c.trumpsAccounted && !g.playRuleFlagB &&
        partnerLengthIn(cur) == 0 && partnerHoldsTrump() && dealt(cur, 4) >= kTen &&
        (playedRank(cur, 5) == kNoCard ||
         (countHighCards(true, false) && !opponentShowedOutOfCurrentSuit() &&
          findSuitPartnerSingleton() && !ourSideHoldsTopCards(true)))) {
        if (lastOpponentBidByLho() && resumeFromLeader(true)) {
            c.decided = 1;
            g.playMemoI = cur;
            if (playedRank(cur, 5) != kNoCard) {
                g.planMemoD[1] = suitWithAceAndPartnerSingleton();
                g.planMemoD[2] = c.partner;
            }
        }
        return;
    }
    // 6. Trumps out: partner's long suit the opponents hold an honour in, re-entered as the
    //    named suit; at a slam give the named suit up; low in a short honour suit.
    if (!c.trumpsAccounted) {
        std::int32_t b = 0;
        if (g.trumpSafetyFlag && countHighTrumpsWithPartner() > 3 && partnerLongSuitsPattern(b) &&
            findSuitWithMasterForPlay(t) == kNoSuit && findSuitOpponentsHoldHonour() &&
            g.chosenSuit == b) {
            g.chosenSuitMemo = b;
            g.suitChoiceFlags[1] = 1;
            chooseDeclarerSideCard(c.decided);
            return;
        }
        if (g.callLevel >= '6' && g.trumpSafetyFlag && partnerLongSuitsPattern(b) &&
            b == findSuitWithMasterForPlay(t) && b != g.chosenSuit && b != n) {
            g.chosenSuitMemo = 0;
            g.suitChoiceFlags[1] = 0;
            c.leaveAtOnce = true;
            return;
        }
        if (g.callLevel <= '4' && !g.trumpSafetyFlag && trumpsAllOut(1) && trumpControlTest() &&
            pickShortSuitHonoursAceOut() && ourSeatMark() != ' ' && lastOpponentBidByLho() &&
            strainIndex(theirLastBid(kCallStrain)) == n && seatLengthIn(g.chosenSuit) > 0) {
            g.chosenCardIndex = seatLengthIn(g.chosenSuit);
            c.decided = 1;
            return;
        }
    }
    // 7. Otherwise the seat's lowest card of the named suit.
    g.curSuit = n;
    if (chooseSuitForSeat(true) != 0) c.decided = 1;
}

bool holdingRules(DeclarerCardChoice& c) {
    AGlobal& g = sharedGlobal();
    if (c.decided) return false;
    const Suit t = c.trumps;
    const Suit n = g.chosenSuitMemo;
    const Suit cur = g.curSuit;
    const Seat seat = g.curSeat;
    // 8. Short opposite our top cards, or void: the named side suit's list decides.
    if ((partnerLengthIn(cur) <= 1 && seatLengthIn(cur) >= 2 && ourSideHoldsTopCards(false)) ||
        seatLengthIn(cur) == 0) {
        return true;
    }
    g.chosenSuit = cur;
    // The ace fell and the seat's top card now stands next to it: low.
    const Rank a1 = own(cur, 1);
    if (a1 >= kTen && playedRank(cur, 1) == kAce && !ourSideHasMasterSequence() &&
        isEquivalentUp(playedRank(cur, 1), a1 + 1) && playLowest(cur, c.decided)) {
        return false;
    }
    // 9. Trumps through the bidder on our right when it showed the points: by the holding.
    if (cur == t && dealt(t, 1) >= kQueen && partners(t, 1) >= kQueen && !located(t, kAce) &&
        ourSideFlagF() && !isTheirStrongTwoBid() && theirHighestSuitBid() != 'b') {
        const int rhoPoints = honourPointsPlayedByOpponents() - honourPointsPlayedByLho();
        const bool shown = rhoPoints > 7 ||
                           (rhoPoints == 7 && g.ledCardRank >= 5 && g.ledCardRank <= 8);
        if (shown && lastOpponentBidByRho() && chooserInCurrent(c.decided)) return false;
    }
    // 10. The establishment suit with honours in both hands on a short fit: the top card from
    //     the leader, planned for the seat.
    if (cur != t && !g.trumpSafetyFlag && g.trumpFitLength <= 8 && nonePlayed(n) &&
        partnerLengthIn(t) >= 3 && partners(t, 1) >= kQueen && ourSideDealtTopHonours(cur, false) &&
        own(cur, 2) >= kJack && seatLengthIn(cur) == 3 && partners(cur, 2) >= kJack &&
        cur == g.establishSuit && nextCardIsSafe() && lacksMasterOutsideSuit(cur, false) &&
        resumeFromLeader(true)) {
        c.decided = 1;
        g.playRuleFlagB = 0;
        card_action::notePlan(cur, seat, 0);
        return false;
    }
    // 11. The longest suit with a tenace behind partner's honour: its top card.
    const Rank p2 = partners(cur, 2);
    if (cur != t && drawnOrNotrump(c) && nonePlayed(n) && ourSideDealtTopHonours(cur, false) &&
        own(cur, 2) >= kQueen && p2 != kNoCard && p2 < own(cur, 3) && own(cur, 4) != kNoCard &&
        own(cur, 4) < p2 && partners(cur, 1) >= kQueen && nextCardIsSafe() &&
        strictlyLongestSuit() == cur) {
        playTopCard(c, cur);
        return false;
    }
    // 12. Honour leads from three-card holdings.
    honourLeadsFromThree(c, n);
    if (c.decided) return false;
    g.chosenSuit = cur;
    // 13. Partner's doubleton under the seat's master: low.
    if (drawnOrNotrump(c) && partnerLengthIn(cur) == 2 && partnerLacksCardAtCount() &&
        holdsMasterCard() && ourSideHoldsTopCards(false) && playLowest(cur, c.decided)) {
        return false;
    }
    // 14. Notrump, the king-ten third over partner's ten, the queen out: the third card.
    if (notrump() && g.callLevel <= '5' && own(cur, 2) == kKing && own(cur, 3) >= kTen &&
        partners(cur, 1) >= kTen && !located(cur, kQueen)) {
        g.chosenSuit = cur;
        g.chosenCardIndex = 3;
        c.decided = 1;
        return false;
    }
    // 15. Notrump game, the named suit dead: switch to the longest suit.
    const Suit cl = g.countedLongestSuit;
    if (notrump() && g.callLevel <= '5' && inSuitRange(n) && lengthWithDummyOf(n) <= 8 &&
        !lhoSuitMarkIn(n) && opponentShowedOutOf(n) && playedRank(n, 4) == kNoCard &&
        partners(n, 2) <= kNine && own(n, 2) <= kNine && playedRank(n, 2) <= kNine &&
        isGameContract() && !c.declarer && ourSideDealtTopHonours(n, false) &&
        inSuitRange(cl) && partnerLengthIn(cl) <= 2 && !ourSideDealtTopHonours(cl, true) &&
        own(cl, 2) >= kTen && findSuitWithMasterForPlay(cl) != kNoSuit) {
        g.curSuit = cl;
        chooserInCurrent(c.decided);
        g.chosenSuitMemo = cl;
        return false;
    }
    // 16. A small slam with trumps drawn: low in a side suit partner is void in.
    if (c.trumpsAccounted && g.callLevel == '6' && partnerHasSingletonSideSuit() &&
        !holdsMasterInSuit(g.chosenSuit) && !ourSideHoldsTopCards(true) && pickVoidableSideSuit() &&
        partnerLengthIn(g.chosenSuit) == 0 && lowestOfChosen(c.decided)) {
        return false;
    }
    // The suit the voidable-suit search answered stays the chosen suit, so the small-slam duck
    // below tests it; the rules below read the current suit as they find it.
    // 17. Dummy against a four-level bid: its lowest card of the longest suit.
    if (c.tricks >= 5 && !c.trumpsAccounted && g.trumpContract && g.trumpSafetyFlag &&
        g.trumpFitLength > 8 && g.playRuleFlagE && !c.declarer && inSuitRange(cl) &&
        cl != g.curSuit && seatLengthIn(cl) > 0 && partnerHoldsTrump() && holdsMasterInSuit(n) &&
        partnerLengthIn(n) > 0 && inSuitRange(g.curSuit) && g.planMemoB.suit == g.curSuit &&
        g.planMemoB.seat == seat &&
        !g.planMemoB.flag && theirLastBid(kCallLevel) == '4' && ourSideBidFlag() &&
        findSideSuitWithMaster(g.curSuit) == kNoSuit && trumpsAllOut(2) &&
        topTrumpBeatsOpponents(false) && topTrumpBeatsOpponents(true)) {
        g.chosenSuit = cl;
        g.chosenCardIndex = seatLengthIn(cl);
        c.decided = 1;
        return false;
    }
    // 18. A small slam early, dummy's planned long suit without its master: low.
    if (g.callLevel == '6' && c.tricks < 3 && g.trumpContract &&
        countHighTrumpsWithPartner() == 5 && g.chosenSuit == cl && inSuitRange(cl) &&
        !holdsMasterInSuit(cl) && !ourSideHoldsTopCards(true) && g.planFlag &&
        g.planSeat == seat && !c.declarer && g.planSuit == cl && !g.playRuleFlagB &&
        lowestOfChosen(c.decided)) {
        return false;
    }
    // 19. The first trick of a low contract.
    firstTrickTrumpRules(c, n);
    if (c.decided) return false;
    // 20. Otherwise the top card of the current suit.
    playTopCard(c, g.curSuit);
    return false;
}

void exitSuitRules(DeclarerCardChoice& c) {
    AGlobal& g = sharedGlobal();
    if (c.decided) return;
    const Suit t = c.trumps;
    const Suit e = g.chosenSuit;
    // 21. Trumps drawn and the exit is a trump: nothing more.
    if (c.trumpsAccounted && e == t) {
        g.playRuleFlagB = 0;
        c.leaveAtOnce = true;
        return;
    }
    // 22. Low from a guarded honour over partner's short low cards.
    const Rank s1 = own(e, 1);
    const Rank s2 = own(e, 2);
    if (partnerLengthIn(e) <= 1 && partners(e, 1) < s1 && s2 < partners(e, 1) &&
        fourHighCardsAccounted(e) && isEquivalentDown(s1, s2, e) &&
        findSuitWithMasterForPlay(e) != kNoSuit && playLowest(e, c.decided)) {
        return;
    }
    // 23. Under partner's ace-queen with the king and jack out: low, the finesse noted.
    g.chosenSuit = e;
    if ((s2 == kEight || s2 == kSeven) && own(e, 3) != kNoCard &&
        partners(e, 1) == kAce && partners(e, 2) == kQueen && partners(e, 3) >= kSeven &&
        !isRankAccountedForInChosen(kKing) && !isRankAccountedForInChosen(kJack) &&
        playLowest(e, c.decided)) {
        g.playRuleFlagA = 1;
        return;
    }
    // 24. The exit suit's top card, unless a short jack should wait.
    const Suit cur = g.curSuit;
    if (c.tricks < 8 || g.callLevel >= '6' || !c.trumpsAccounted || seatLengthIn(t) <= 1 ||
        partnerHoldsTrump() || findSuitWithMasterForPlay(t) != kNoSuit ||
        holdsMasterInSuit(e) || findSuitToCashOrEstablish(false)) {
        const bool shortJackWaits =
            g.planSuit == 0 && g.chosenSuitMemo == 0 && seatLengthIn(cur) == 2 &&
            own(cur, 1) >= kJack && partnerLengthIn(cur) == 0 && own(cur, 1) < playedRank(cur, 1) &&
            playedRank(cur, 4) != kNoCard && !ourSideHasMasterSequence();
        if (!shortJackWaits) playTopCard(c, e);
        return;
    }
    // 25. Otherwise draw trumps, the plan moved to trumps when its suit is lost.
    g.curSuit = t;
    g.chosenSuitMemo = t;
    g.suitChoiceFlags[1] = 1;
    const Suit plan = g.planSuit;
    if (plan != 0 && seatLengthIn(plan) > 0 && !holdsMasterInSuit(plan) &&
        !partnerHoldsMasterIn(plan)) {
        g.planSuit = t;
        g.planSeat = g.curSeat;
    }
    if (chooseSuitForSeat(true) != 0) c.decided = 1;
}

// The first declarer module with trumps drawn and the seat's sure tricks enough for the
// contract: cash the first master suit, give partner a ruff, ruff in the short hand, finesse
// towards partner, or lead towards partner's master. K is the first suit in which the seat
// holds a master, as the count of sure tricks answers it.
#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_modules/first_module_rules.h"
#include "engine/play/declarer_modules/first_module_tests.h"
#include "engine/play/declarer_rules/fallback_finders.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/notrump/first_lead_suit_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/void_suit_pickers.h"

namespace declarer_modules {
namespace {

// The values the stretch reads once: K, the suit of the first master, and the trump suit.
struct SureTricks {
    Suit k = kNoSuit;
    Suit trumps = kNoSuit;
    Seat partner = kNoSeat;
};

// The seat holds cards in the suit alone.
bool seatHoldsOnly(Suit suit) {
    for (Suit other = kSpades; other <= kDiamonds; ++other) {
        if (other != suit && seatLengthIn(other) > 0) return false;
    }
    return seatLengthIn(suit) > 0;
}

// The two-suit exception: the seat's two side suits are the suit to establish, its master
// with the seat opposite partner's void and the side dealt its three top honours, and the
// other suit, whose master the seat lacks.
bool twoSuitException() {
    const AGlobal& g = sharedGlobal();
    Suit a;
    Suit b;
    if (!seatHoldsTwoSuits(a, b) || a == g.trumpSuit || b == g.trumpSuit) return false;
    const Suit e = g.establishSuit;
    if (e != a && e != b) return false;
    const Suit other = e == a ? b : a;
    return partnerLengthIn(e) == 0 && holdsMasterInSuit(e) && !holdsMasterInSuit(other) &&
           ourSideDealtTopHonours(e, false);
}

// The seat's master of K two above partner's top card, the card between them out, the side
// without K's top cards and its honours not all winning: a finesse position in K.
bool finessePositionInK(Suit k) {
    const Rank top = seatRankIn(k, 1);
    const Rank partnerTop = partnerRankIn(k, 1);
    return partnerLengthIn(k) >= 2 && holdsMasterInSuit(k) && !honoursAllWinIn(k) &&
           !ourSideHoldsTopCardsOf(k) && partnerTop != kNoCard && top == partnerTop + 2 &&
           !isRankAccountedForIn(k, partnerTop + 1);
}

// The seat's master of K, the side's top cards of it, the seat with two or more.
bool solidInK(Suit k) {
    return seatLengthIn(k) >= 2 && holdsMasterInSuit(k) && ourSideHoldsTopCardsOf(k);
}

// Rules 1 to 6: a ruff for partner, cashing towards partner's void, the ruff plan.
bool ruffsAndCashes(const SureTricks& s, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit k = s.k;
    // 1. A ruff in partner after a cash.
    if (partnerHoldsTrump() && findSuitForPartnerRuffAfterCash() &&
        playLowest(g.chosenSuit, decided)) {
        return true;
    }
    // 2. The master of K opposite partner's void while partner's singleton waits for a ruff.
    if (holdsMasterInSuit(k) && partnerLengthIn(k) == 0 && partnerHasSingletonSideSuit() &&
        !ourSideHoldsTopCards(true)) {
        const Suit second = choosePlaySuit(true);
        if (inSuitRange(second) && !partnerHoldsMasterIn(second) && playTop(k, decided)) {
            return true;
        }
    }
    // 3. The master of K opposite partner's void, no other suit to run, one trick short.
    if (holdsMasterInSuit(k) && partnerLengthIn(k) == 0 && findSuitWithMasterForPlay(k) == 0 &&
        wouldMakeContractWith(1) && playTop(k, decided)) {
        return true;
    }
    // 4. The ruff plan: low in the suit partner's singleton will ruff.
    if (findSuitForPartnerSingletonRuff() && !opponentsWouldSetWith(1, false)) {
        const Suit c = g.chosenSuit;
        if (playLowest(c, decided)) {
            g.planSuit = c;
            g.chosenSuitMemo = c;
            g.planSeat = g.curSeat;
            return true;
        }
    }
    // 5. The seat's plan suit, noted: the declaring side's card choice.
    const Suit plan = g.planSuit;
    if (g.planSeat == g.curSeat && inSuitRange(plan) && seatLengthIn(plan) > 0 &&
        plan == g.chosenSuitMemo) {
        chooseDeclarerSideCard(decided);
        if (decided) return true;
    }
    // 6. Partner down to trumps and one side suit: the seat's master suit it ruffs, counted.
    if (onlyOneSideSuitLeft(true) && findMasterSuit(true)) {
        const Suit c = g.chosenSuit;
        if (partnerLengthIn(c) == 0 && chosenSuitNearlyAllCounted() &&
            wouldMakeContractWith(partnerLengthIn(s.trumps) + seatLengthIn(c)) &&
            playTop(c, decided)) {
            g.chosenSuitMemo = c;
            g.suitChoiceFlags[1] = 1;
            return true;
        }
    }
    return false;
}

// Rule 7: singletons and short suits towards partner's void.
bool shortSuitsToPartnersVoid(Flag& decided) {
    AGlobal& g = sharedGlobal();
    // 7.1 The seat's singleton opposite partner's void, partner with trumps.
    if (partnerHoldsTrump() && findSuitPartnerVoid() && !twoSuitException() &&
        playLowest(g.chosenSuit, decided)) {
        return true;
    }
    // 7.2 Partner down to trumps and one side suit, the seat to trumps and one: its short suit.
    if (onlyOneSideSuitLeft(true) && seatHoldsTrumpsAndOneSuit() &&
        pickSuitSeatShortPartnerVoid() && playLowest(g.chosenSuit, decided)) {
        return true;
    }
    // 7.3 Partner down to trumps and one side suit: the seat's short suit it is void in.
    return onlyOneSideSuitLeft(true) && pickSuitSeatShortPartnerVoid() && !twoSuitException() &&
           playLowest(g.chosenSuit, decided);
}

// Rule 8: K is trumps, or a ruff in the short hand. Answers true when the stretch ends here
// (decided, or nothing to decide before the next stretch).
bool trumpsAsK(const SureTricks& s, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit k = s.k;
    const Suit t = s.trumps;
    // 8. K is trumps with nothing else to cash: a trump towards the ruff.
    if (k == t && !holdsMasterInAnySuit(true) && findSuitToCashOrEstablish(false) &&
        !findSuitToCashOrEstablish(true) && seatLowTrumpUnderPartnerTop() && findVoidForRuff() &&
        playByChooser(t, decided)) {
        return true;
    }
    // 8.1 A suit to lead through, the seat's last side suit not ours: the same trump play.
    if (seatHoldsTrump() && seatLowTrumpUnderPartnerTop() && findSuitToLeadThrough() &&
        onlyOneSideSuitLeft(false)) {
        const Suit c = g.chosenSuit;
        if (!holdsMasterInSuit(c) && !ourSideHoldsTopCards(true) && playByChooser(t, decided)) {
            return true;
        }
    }
    // 8.2 K is trumps: the plans of the next stretch unless the set is a trick away and no
    //     side suit waits.
    if (k != t) return false;
    if (!opponentsWouldSetWith(1, false) || holdsMasterInAnySuit(true) ||
        findSuitToCashOrEstablish(true)) {
        return true;
    }
    if (onlyOneSideSuitLeft(false)) {
        const Suit c = g.chosenSuit;
        if (!holdsMasterInSuit(c) && ourSideHoldsTopCards(true)) return true;
    }
    return false;
}

// Rule 9.4: after the left-hand opponent's minor-suit bid read as a two-suited cue bid, the
// queen of K is placed with the right-hand opponent: a trump first, K planned for partner.
bool cueBidInference(const SureTricks& s, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit k = s.k;
    const Suit t = s.trumps;
    const Suit theirs = theirLastBidStrainIndex();
    if (seatRankIn(k, 2) != kKing || g.chosenSuit == g.playMemoL ||
        (k != kClubs && k != kDiamonds) || k != g.chosenSuit || !lastOpponentBidByLho() ||
        (theirs != kClubs && theirs != kDiamonds) || !onlyOneSideSuitLeft(false) ||
        !theirConvention("myMichaelsCueBF") || ourSeatMark() != kUnset ||
        theirs != ourLastBidStrainIndex()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (isRankAccountedForIn(c, kQueen) || partnerRankIn(c, 1) != kJack ||
        playedSlotCount(c) >= 4 || !topTrumpBeatsOpponents(true) || !playByChooser(t, decided)) {
        return false;
    }
    g.declarerPlayNoteFlag = 1;
    g.chosenSuitMemo = k;
    g.planSuit = k;
    g.planSeat = s.partner;
    return true;
}

// Rule 9: K is a side suit: the blank ace, the finesse positions, the cue-bid inference,
// partner's other master, and the ace-queen opposite three small.
bool sideSuitAsK(const SureTricks& s, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit k = s.k;
    // 9.1 The seat's blank ace elsewhere, partner with two there, before the finesse in K.
    if (k == g.chosenSuit && seatLengthIn(k) >= 2 && finessePositionInK(k) &&
        findSuitWithBlankAce(true)) {
        const Suit c = g.chosenSuit;
        if (partnerLengthIn(c) >= 2 && ourSideHoldsTopCards(true) && topTrumpBeatsOpponents(true) &&
            playTop(c, decided)) {
            return true;
        }
    }
    // 9.2 At a slam, four or fewer between the hands: the master of K, planned for the seat.
    if (g.callLevel > '5' && lengthWithDummyOf(k) <= 4 && seatLengthIn(k) >= 2 &&
        finessePositionInK(k) && playTop(k, decided)) {
        g.planSuit = k;
        g.planSeat = g.curSeat;
        g.planFlag = 0;
        return true;
    }
    // 9.3 Towards partner in another suit; K planned for partner to lead through.
    if (seatLengthIn(k) >= 2 && k == g.chosenSuit && finessePositionInK(k)) {
        if (findSuitToCashOrEstablish(true)) playLowest(g.chosenSuit, decided);
        g.chosenSuitMemo = k;
        g.planSuit = k;
        g.planSeat = s.partner;
        g.suitChoiceFlags[1] = 1;
        g.planFlag = 0;
        if (decided) return true;
    }
    // 9.4 The cue-bid inference.
    if (cueBidInference(s, decided)) return true;
    // 9.5 Below a slam with the set a trick away: low to partner's master in another suit.
    if (belowSlam() && opponentsWouldSetWith(1, false) && holdsMasterInAnySuit(true)) {
        const bool lastSuitOpen = !onlyOneSideSuitLeft(false) || holdsMasterInSuit(g.chosenSuit) ||
                                  !ourSideHoldsTopCards(true);
        const PlanMemo& memo = g.planMemoA;
        if (lastSuitOpen && seatLengthIn(k) > 0 && g.chosenSuit != g.playMemoL &&
            !(k == g.chosenSuit && solidInK(k)) && memo.seat == s.partner && memo.suit == k &&
            !memo.flag && partnerRankIn(k, 1) >= kTen && playedSlotCount(k) < 5 &&
            !lacksMasterOutsideSuit(k, true) && playLowest(g.chosenSuit, decided)) {
            return true;
        }
    }
    // 9.6 Below a slam on a ten-card fit, a void each: the ace-queen opposite three small.
    if (belowSlam() && !opponentsWouldSetWith(1, false) && pickSideSuitSeatIsVoidIn() &&
        partnerLengthIn(g.chosenSuit) == 0 && g.trumpFitLength == 10 && g.playMemoSuitC > 0 &&
        findAceQueenOppositeThreeSmall()) {
        const Suit c = g.chosenSuit;
        const Suit m = findSideSuitWithMaster(c);
        if (lacksMasterOutsideSuit(c, false) && inSuitRange(m) && seatLengthIn(m) >= 2 &&
            partnerLengthIn(m) >= 2 && !isRankAccountedForIn(m, seatRankIn(m, 1) - 1) &&
            playTop(c, decided)) {
            g.planSuit = c;
            g.chosenSuitMemo = c;
            g.planSeat = g.curSeat;
            g.planFlag = 1;
            return true;
        }
    }
    return false;
}

// Rule 11.2: the seat's second card of C, equivalent to the left-hand opponent's top card,
// after an opponent has shown out.
bool secondCardPlay(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit c = g.chosenSuit;
    if (c == g.trumpSuit || !inSuitRange(c) || !seatHoldsTrump() || !seatHoldsExactlyTwoSuits()) {
        return false;
    }
    CurSuitGuard keep;
    g.curSuit = c;
    if (lhoSuitMark() || !opponentShowedOutOf(c) || partnerLengthIn(c) > 1 ||
        honoursAllWinChosen() || ourSideHoldsTopCards(true) || opponentsWouldSetWith(1, false) ||
        seatLengthIn(c) < 3 || !isEquivalentUp(seatRankIn(c, 2), seatRankIn(c, 3))) {
        return false;
    }
    const Rank second = seatRankIn(c, 2);
    const Rank lhoTop = heldRank(lhoOf(g.curSeat), c, 1);
    if (lhoTop == kNoCard) return false;
    const bool equivalent =
        lhoTop > second ? isEquivalentUp(lhoTop, second) : isEquivalentUp(second, lhoTop);
    if (!equivalent) return false;
    g.chosenCardIndex = 2;
    decided = 1;
    return true;
}

// Rules 10 to 13: the master suit K itself.
bool playMasterSuit(const SureTricks& s, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit k = s.k;
    const Suit t = s.trumps;
    // 10. K not held, the noted suit, or K solid with partner: nothing here.
    const bool kIsC = k == g.chosenSuit;
    if (seatLengthIn(k) == 0 || g.chosenSuit == g.playMemoL || (kIsC && solidInK(k))) {
        return false;
    }
    // 11. C becomes K.
    g.chosenSuit = k;
    // 11.1 A small slam: low in K when partner's tricks start there.
    if (g.callLevel == '6' && !opponentsWouldSetWith(1, false) && countSureTricks(true, 0) &&
        g.chosenSuit == k && k != t && !(seatHoldsOnly(k) && holdsMasterInSuit(k)) &&
        playLowest(k, decided)) {
        return true;
    }
    // 11.2 The second card, equivalent to the left-hand opponent's top card.
    if (secondCardPlay(decided)) return true;
    if (k == t) return playTop(k, decided);
    // 12.1 Dealt the king of trumps second, the queen fallen third, a plan suit waiting: the
    //      master suit waits for the plans.
    if (topTrumpBeatsOpponents(false) && k == g.planSideSuit && !opponentsWouldSetWith(1, false) &&
        holdsMasterInAnySuit(true) && !g.trumpSafetyFlag && workHandRank(t, 2) == kKing &&
        playedRank(t, 3) == kQueen && planSuitFromFlags(1) && g.curSuit != t) {
        return false;
    }
    // 12.2 The seat's long master suit marked by the left-hand opponent: a ruff first when the
    //      set is two tricks away, else K from the top.
    if (k == g.curSuit && holdsMasterInSuit(k) && seatLengthIn(k) >= 4 &&
        seatRankIn(k, 3) >= kNine && lhoSuitMark() && partnerLengthIn(k) >= 2 &&
        !ourSideHonoursAllWin() && !ourSideWinnersAfterPlay()) {
        if (opponentsWouldSetWith(2, false) && pickSideSuitSeatIsVoidIn() && pickSideSingleton() &&
            ourSideHoldsTopCards(true) && partnerHonoursAllWinChosen() &&
            playLowest(g.chosenSuit, decided)) {
            return true;
        }
        return playTop(k, decided);
    }
    // 13. Otherwise the top card of K.
    return playTop(k, decided);
}

}  // namespace

bool sureTricksRules(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (!e.trumpsAccounted || !countSureTricks(false, 0)) return false;
    const SureTricks s{g.chosenSuit, e.trumps, e.partner};
    if (!inSuitRange(s.k)) return false;
    // 1-6. Ruffs for partner, cashes towards partner's void, the ruff plan.
    if (ruffsAndCashes(s, decided)) return true;
    // 7. Short suits towards partner's void.
    if (shortSuitsToPartnersVoid(decided)) return true;
    // 8. K is trumps: a trump towards the ruff, or on to the next stretch.
    if (trumpsAsK(s, decided)) return decided != 0;
    // 9. K is a side suit: finesse positions and plans.
    if (s.k != s.trumps && sideSuitAsK(s, decided)) return true;
    // 10-13. The master suit itself.
    return playMasterSuit(s, decided);
}

}  // namespace declarer_modules

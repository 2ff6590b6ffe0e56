#include "engine/play/following/fourth_hand_void.h"

#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/shown_out_marks.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/void_card_choice.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/east_west/suit_pickers.h"
#include "engine/play/following/fourth_hand_tests.h"
#include "engine/play/north_play/continuation_suits.h"
#include "engine/play/north_play/early_rule_finders.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/top_honour_pickers.h"
#include "engine/play/support/void_suit_pickers.h"
#include "engine/play/void_play/east_west_card_tests.h"

namespace {

constexpr Rank kSix = 5;

Rank dummyRank(const FourthHand& f, Suit suit, int slot) {
    return heldRank(f.dummy, suit, slot);
}

// The seat and partner together in a suit: nine or more of dummy's long suit in B4 counts both
// hands, as the rule says in words.
int bothHandsLength(Suit suit) {
    return seatLengthIn(suit) + partnerLengthIn(suit);
}

bool advanced() {
    return sharedGlobal().levelAdvanced != 0;
}

// The suit led, seen as the current suit of the rules.
Suit current() {
    return sharedGlobal().curSuit;
}

int ourLengthInCurrent() {
    return lengthWithDummy();
}

// The head of the rules on the opponents' opening lead of a top honour at the second trick.
bool openingLeadHonourHead(const FourthHand& f) {
    return f.trumpContract() && f.level <= '5' && f.tricks == 1 && !f.defender &&
           current() != f.trumps && current() == openingLeadSuit() && openingLeadRank() > kQueen;
}

// The card the picker of the ace-and-low suit chose. B2's choice of the lowest card leaves
// its slot only in chosenCardIndex; the table plays the card at the cursor, so the slot is
// copied there: the rule means the lowest card of that suit.
bool playPartnerHonourSuit(PlayContext& ctx) {
    const AGlobal& g = sharedGlobal();
    return fourthHandIndexOf(ctx, g.chosenSuit, g.chosenCardIndex);
}

bool takeVoidChoice(PlayContext& ctx) {
    if (!chooseCardWhenVoidOrSignal()) return false;
    takeChosenCard(ctx.decided);
    return true;
}

// No trump of either side has been played yet.
bool trumpsUntouched(const FourthHand& f) {
    return playedRank(f.trumps, 1) == kNoCard;
}

// B1. A trick to spare and a finesse through partner to plan: ruff with the second-lowest
// trump, keeping the king of trumps guarded over partner's length.
bool ruffBelowKingForFinesse(PlayContext& ctx, const FourthHand& f) {
    if (f.defender || !f.trumpContract() || current() == f.trumps) return false;
    if (planTrickMargin() <= 0 || !planFinesseAceKingJack() ||
        findSuitToCashOrEstablish(false)) {
        return false;
    }
    const Suit t = f.trumps;
    // The acting hand's count of trumps, as the rule reads it. For dummy it is mostly dummy's
    // own, since counting the trumps in sight counts the acting hand afresh; where declarer's
    // counts still stand (seen late in the play) they have been no longer than dummy's, so the
    // slot names a trump dummy holds.
    const std::int32_t held = trumpHeldCount();
    if (seatLengthIn(t) < 2 || held < 2 || seatRankIn(t, held) >= partnerRankIn(t, 1) ||
        partnerLengthIn(t) < 3 || seatRankIn(t, 2) != kKing || seatRankIn(t, 4) == kNoCard) {
        return false;
    }
    return fourthHandRecord(ctx, t, held - 1);
}

// B2. Their top-honour lead at trick two with the queen out and seven solid trumps: discard
// low from an untouched seven-card suit headed by partner's honour.
bool discardFromUntouchedSevenCardSuit(PlayContext& ctx, const FourthHand& f) {
    const AGlobal& g = sharedGlobal();
    if (!openingLeadHonourHead(f) || g.trickWinningCard.rank <= kQueen ||
        isRankAccountedFor(kQueen) || ourLengthInCurrent() > 5 || !lastOpponentBidByLho() ||
        countHighTrumpsWithPartner() != 5 || partnershipTrumpCount() > 7) {
        return false;
    }
    if (!pickSuitLowThirdPartnerHonour() || !chooseLowestCardOfChosenSuit()) return false;
    return playPartnerHonourSuit(ctx);
}

// B3. Their top-honour lead at trick two, long trumps with every high trump: throw a low card
// of a suit where one hand holds the ace.
bool discardUnderPartnerHonourLongTrumps(PlayContext& ctx, const FourthHand& f) {
    const AGlobal& g = sharedGlobal();
    if (!openingLeadHonourHead(f) || g.trickWinningCard.rank <= kQueen) return false;
    if (ourLengthInCurrent() > 5 || countHighTrumpsWithPartner() != 5) return false;
    if (partnershipTrumpCount() <= 9 || !pickSuitWithPartnerHonour()) return false;
    return playPartnerHonourSuit(ctx);
}

// B4. Early, trumps untouched, dummy's long suit with the king second: the same discard.
bool discardBesideDummyLongSuit(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    const Suit cls = g.countedLongestSuit;
    if (!f.trumpContract() || f.tricks > 4 || playedRank(f.trumps, 1) != kNoCard) return false;
    if (cls <= 0 || cls == f.trumps || dummyRank(f, cls, 6) == kNoCard ||
        dummyRank(f, cls, 2) != kKing || bothHandsLength(cls) <= 8) {
        return false;
    }
    if (f.level > '5' || f.defender || current() == f.trumps || current() != openingLeadSuit() ||
        openingLeadRank() <= kQueen || g.trickWinningCard.rank <= kJack) {
        return false;
    }
    if (ourLengthInCurrent() > 5 || countHighTrumpsWithPartner() != 5 ||
        partnershipTrumpCount() <= 7) {
        return false;
    }
    if (partnerLengthIn(f.trumps) != 2 || partnerRankIn(f.trumps, 2) <= kNine) return false;
    if (!pickSideSuitSeatIsVoidIn() || !pickSuitWithPartnerHonour()) return false;
    return playPartnerHonourSuit(ctx);
}

// B5. Eight trumps with every high one: discard low from a fit suit to continue.
bool discardFromFitSuit(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    if (!openingLeadHonourHead(f) || g.trickWinningCard.rank <= kQueen) return false;
    if (ourLengthInCurrent() > 5 || countHighTrumpsWithPartner() != 5 ||
        partnershipTrumpCount() != 8) {
        return false;
    }
    if (!pickSideSuitSeatIsVoidIn() || partnerRankIn(g.chosenSuit, 1) != kNoCard) return false;
    if (!findFitSuitToContinue()) return false;
    const Suit fit = g.chosenSuit;
    // The seat's own lowest card of the suit, for dummy too (dummy may still carry declarer's
    // counts, whose slot would name another card of dummy's).
    if (seatLengthIn(fit) == 0 || seatRankIn(fit, seatLengthIn(fit)) > kEight) return false;
    if (findSuitToCashOrEstablish(true)) return false;
    return fourthHandLowestOf(ctx, fit);
}

// B6. Notrump, dummy's long suit that partner cannot reach: plan to run it (plan only).
bool planDummyLongSuit(const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    if (f.trumpContract() || f.level > '5' || f.defender || g.chosenSuitMemo <= 0) return false;
    if (g.curSeat != f.dummy || !g.suitChoiceFlags[1] || longestSuitLength() <= 5) return false;
    const Suit longest = f.longest;
    if (!inSuitRange(longest) || partnerRankIn(longest, 1) != kNoCard) return false;
    if (playedRank(longest, 8) == kNoCard || bothHandsLength(longest) <= 3) return false;
    if (ourSideDealtTopHonours(longest, true)) return false;
    g.planSuit = longest;
    g.planSeat = g.curSeat;
    g.planFlag = 0;
    return true;
}

// B7. Declarer with a long trump suit early: discard low from an untouched ace-king fit when
// the seat's king-jack third lies over partner's short or low holding.
bool discardFromAceKingFit(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    if (f.tricks > 3 || !f.trumpContract() || f.defender || f.level > '5' ||
        g.chosenSuitMemo != 0 || !f.declarer || longestSuitLength() <= 5 ||
        !trumpsUntouched(f) || f.trumps != f.longest) {
        return false;
    }
    if (!g.trumpSafetyFlag || !findSuitPartnerShortOrLow()) return false;
    const Suit c = g.chosenSuit;
    if (playedRank(c, 1) != kNoCard || workHandRank(c, 1) != kKing ||
        workHandRank(c, 2) != kJack || workHandRank(c, 3) == kNoCard ||
        workHandRank(c, 4) != kNoCard || !findAceKingSuitWithLength()) {
        return false;
    }
    return fourthHandLowestOf(ctx, g.chosenSuit);
}

// B8. A thin slam at the first trick: ruff high with the top trump to keep partner's trumps.
bool slamRuffHigh(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    if (!advanced() || !f.trumpContract() || f.level < '6' || g.bidderHcp > 27 ||
        g.playSeatHcp != 0 || f.tricks != 0 || f.defender || current() == f.trumps ||
        countHighTrumpsWithPartner() != 5) {
        return false;
    }
    if (partnershipTrumpCount() <= 9 || pickSuitWithPartnerHonour()) return false;
    if (!f.lowTrumpBelowPartner() || partnerLengthIn(f.trumps) < 3 ||
        partnerRankIn(f.trumps, 1) > kNine || !pickAceKingQueenTripleton()) {
        return false;
    }
    g.curSuit = f.trumps;
    playTopCard(ctx.decided);
    return true;
}

// B9. Weak hands at the first trick with ten trumps: discard from a short fit suit.
bool weakHandsDiscardShortFit(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    if (!advanced() || f.tricks != 0 || f.defender || !f.trumpContract() || f.level > '5' ||
        g.bidderHcp > 14 || g.playSeatHcp > 8 || current() == f.trumps ||
        countHighTrumpsWithPartner() != 5) {
        return false;
    }
    if (partnershipTrumpCount() < 10 || pickSuitWithPartnerHonour()) return false;
    if (!f.lowTrumpBelowPartner() || partnerLengthIn(f.trumps) < 3 ||
        workHandRank(f.trumps, 6) == kNoCard || !findFitSuitToContinue()) {
        return false;
    }
    const Suit fit = g.chosenSuit;
    if (workHandRank(fit, 4) != kNoCard || workHandRank(fit, 1) == kNoCard) return false;
    // The acting hand's held count of the suit, read against the seat's cards as dealt, as the
    // rule reads it; for dummy that count is mostly dummy's own (see B1).
    if (workHandRank(fit, heldCountOfChosenSuit()) > kSix) return false;
    return fourthHandLowestOf(ctx, fit);
}

// B10. Against a high bid, a long suit with partner's master: discard low from it.
bool discardFromLongMasterSuit(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    if (f.tricks != 0 || f.defender || !advanced() || !f.trumpContract() || g.bidderHcp > 14 ||
        current() == f.trumps || countHighTrumpsWithPartner() != 4 || partnershipTrumpCount() > 8 ||
        !f.lowTrumpBelowPartner() || partnerLengthIn(f.trumps) < 3) {
        return false;
    }
    if (workHandRank(f.trumps, 5) == kNoCard || !g.trumpSafetyFlag) return false;
    if (pickSuitWithPartnerHonour() || isRankAccountedForIn(f.trumps, kJack) ||
        theirSeatMark() == kUnset || theirLastBid(1) < '3') {
        return false;
    }
    if (!pickSuitBothHoldMaster()) return false;
    const Suit c = g.chosenSuit;
    if (seatRankIn(c, 5) == kNoCard || partnerRankIn(c, 3) != kNoCard) return false;
    // Partner's lowest trump, at the count of partner's trumps; counting them makes the seat
    // the acting hand again with its own held counts, which the tail reads when nothing is
    // decided.
    if (partnerRankIn(f.trumps, partnerTrumpCount()) > kNine) return false;
    return fourthHandLowestOf(ctx, c);
}

// B11. Declarer facing a bid suit with one side suit left: let the void choice decide.
bool lastSideSuitAgainstBid(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    if (f.defender || !advanced() || f.level > '5' || !f.declarer || !f.trumpContract() ||
        current() == f.trumps || !lastOpponentBidByRho() || theirSeatMark() == kUnset ||
        theirLastBid(2) == kNotrumpLetter || seatLengthIn(current()) != 0) {
        return false;
    }
    if (!onlyOneSideSuitLeft(false)) return false;
    const Suit c = g.chosenSuit;
    if (playedRank(c, 1) != kNoCard || workHandRank(c, 3) == kNoCard ||
        ourSideDealtTopHonours(c, true)) {
        return false;
    }
    const char dealtVoid = suitWithLength(0);
    if (dealtVoid == kNoStrain || dealtVoid == strainChar(current())) return false;
    if (dummyMasterSuitOtherThan(c) <= 0 || opponentsWouldSetWith(1, false)) return false;
    return takeVoidChoice(ctx);
}

// B12. Their bid suit led, eight trumps with every high one: discard and plan to draw trumps.
bool discardAndPlanTrumps(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    const Suit cur = current();
    if (!advanced() || f.tricks == 0 || f.defender || partnerLengthIn(cur) < 2 ||
        playedCountOf(cur) >= 8 || ourSideHoldsTopCards(false) || f.level > '5' || !f.declarer ||
        !f.trumpContract() || cur == f.trumps || countHighTrumpsWithPartner() != 5 ||
        partnershipTrumpCount() != 8 || theirSeatMark() == kUnset) {
        return false;
    }
    const Suit bid = theirLastBidStrainIndex();
    if (bid != cur || seatLengthIn(bid) != 0 || playedRank(f.trumps, 1) != kNoCard) return false;
    if (dummyMasterSuitOtherThan(g.chosenSuit) < 1 || !findFitSuitToContinue()) return false;
    const Suit fit = g.chosenSuit;
    if (seatLengthIn(fit) == 0 || workHandRank(fit, 4) != kNoCard ||
        workHandRank(fit, heldCountOfChosenSuit()) > kSix) {
        return false;
    }
    if (!takeVoidChoice(ctx)) return false;
    g.chosenSuitMemo = f.trumps;
    g.playRuleFlagC = 1;
    g.playRuleFlagB = 1;
    g.plannedSuitB = f.trumps;
    return true;
}

// B13. Both hands void early with a huge trump fit: throw the second card of a doubleton
// under partner's ace, the seat short in two suits, while three more losers would set us.
bool discardUnderPartnersAceEarly(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    const Suit cur = current();
    if (!advanced() || f.tricks > 2 || partnerLengthIn(cur) != 0 || seatLengthIn(cur) != 0 ||
        f.defender || f.level > '5' || !f.declarer || !f.trumpContract() ||
        !g.trumpSafetyFlag || partnershipTrumpCount() <= 10 || cur == f.trumps ||
        !trumpsUntouched(f) || workHandRank(f.trumps, 8) == kNoCard) {
        return false;
    }
    const char kingDoubleton = kingDoubletonSuit();
    if (kingDoubleton == '0') return false;
    const std::int32_t k = strainIndex(kingDoubleton);
    if (!inSuitRange(k) || playedRank(k, 1) != kNoCard) return false;
    if (!findSuitPartnerAceSecondLow() || !hasTwoDoubletons() ||
        !opponentsWouldSetWith(3, false)) {
        return false;
    }
    return fourthHandIndexOf(ctx, g.chosenSuit, 2);
}

// B14. Notrump at the start: keep the long suit's entries by unblocking its third card.
bool unblockLongSuit(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    const Suit e = g.establishSuit;
    if (f.tricks >= 4 || f.defender || !advanced() || !f.declarer || f.trumpContract() ||
        f.level > '3' || e <= 0 || e != g.countedLongestSuit) {
        return false;
    }
    if (partnerRankIn(e, 1) <= kQueen || partnerRankIn(e, 2) != kEight ||
        seatRankIn(e, 1) <= kQueen || seatRankIn(e, 2) != kTen || seatRankIn(e, 3) == kNoCard ||
        partnerLengthIn(e) < 7) {
        return false;
    }
    if (openingLeadRank() < 2 || openingLeadRank() > 4 || openingLeadSuit() != current() ||
        ourLengthInCurrent() <= 4 || seatLengthIn(current()) != 0 ||
        playedRank(current(), 12) == kNoCard || !lacksMasterOutsideSuit(e, false)) {
        return false;
    }
    return fourthHandIndexOf(ctx, e, 3);
}

// B15. Seven trumps with every high one: discard low from the planned king-second suit.
bool discardFromPlannedKingSuit(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    if (f.defender || f.tricks >= 5 || !advanced() || !f.declarer || !f.trumpContract() ||
        f.level > '5' || countHighTrumpsWithPartner() != 5 || partnershipTrumpCount() != 7) {
        return false;
    }
    if (!onlyOneSideSuitLeft(false)) return false;
    const Suit c = g.chosenSuit;
    if (seatRankIn(c, 2) != kKing || seatLengthIn(c) < 5 || seatRankIn(c, 3) > kNine ||
        partnerLengthIn(c) > 2 || c != g.planSuit || g.curSeat != g.planSeat ||
        opponentsWouldSetWith(2, false) || trumpSuitToCash()) {
        return false;
    }
    return fourthHandLowestOf(ctx, c);
}

// B16. Seven solid trumps and no trick to spare: unblock a doubleton under partner's ace when
// the hand's best suit is ours from the top.
bool unblockUnderPartnersAce(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    if (f.tricks >= 4 || f.defender || !advanced() || !f.declarer || !f.trumpContract() ||
        f.level > '5' || planTrickMargin() != 0 || countHighTrumpsWithPartner() != 5 ||
        partnershipTrumpCount() != 7) {
        return false;
    }
    if (!pickSideSuitSeatIsVoidIn() || g.planSuit != 0 || !opponentsWouldSetWith(2, false)) {
        return false;
    }
    const std::int32_t s = handPlayEvaluation(true);
    if (!inSuitRange(s) || !ourSideDealtTopHonours(s, false)) return false;
    const bool jackFourth = seatRankIn(s, 4) == kJack;
    const bool bothJackOrBetter = seatRankIn(s, 3) > kTen && partnerRankIn(s, 1) > kTen;
    if (!jackFourth && !bothJackOrBetter) return false;
    if (!findSuitPartnerAceSecondLow()) return false;
    return fourthHandIndexOf(ctx, g.chosenSuit, 1);
}

// A defender's discard from a suit with top honours tells partner where to lead; in a trump
// contract, throwing rather than ruffing the opponents' winner shows no trump left.
void noteDiscardInTrumpContract(const FourthHand& f, Suit discarded) {
    const AGlobal& g = sharedGlobal();
    if (f.trumpContract() && !f.partnerWinning() && g.trickWinningCard.suit != f.trumps &&
        discarded != f.trumps) {
        markSeatShownOutOfTrumps();
    }
}

// B17. Defender: signal the suit headed by ace-king, discarding from ace-king-queen.
bool discardFromTopHonours(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    bool found = false;
    if (pickSuitHeadedByAceKingQueen() && seatRankIn(g.chosenSuit, 4) > kSix) {
        found = true;
    } else if (pickSuitHeadedByAceKing() && seatRankIn(g.chosenSuit, 3) >= kSeven &&
               seatRankIn(g.chosenSuit, 3) <= kJack) {
        found = true;
    }
    const Suit c = g.chosenSuit;
    if (!found || c == f.led || c == f.trumps) return false;
    g.signalSuit = c;
    recordSeatSuit();
    int index = 3;
    if (pickSuitHeadedByAceKingQueen() && seatRankIn(g.chosenSuit, 4) >= kSeven) index = 4;
    const Suit discard = g.chosenSuit;
    fourthHandIndexOf(ctx, discard, index);
    noteDiscardInTrumpContract(f, discard);
    return true;
}

// B18. Defender: signal the suit headed by the ace with a middle card second.
bool discardFromAceSuit(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    if (!pickSuitHeadedByAce()) return false;
    const Suit c = g.chosenSuit;
    if (seatRankIn(c, 2) < kSix || seatRankIn(c, 2) > kJack || c == f.led || c == f.trumps) {
        return false;
    }
    if (f.trumpContract() && seatLengthIn(f.trumps) > 0 && !holdsMasterInSuit(f.trumps)) {
        return false;
    }
    g.signalSuit = c;
    recordSeatSuit();
    const bool thirdIsHigh = seatRankIn(c, 3) >= kSeven && dummyRank(f, c, 1) < seatRankIn(c, 2);
    fourthHandIndexOf(ctx, c, thirdIsHigh ? 3 : 2);
    noteDiscardInTrumpContract(f, c);
    return true;
}

// B19. Notrump: the opening leader discards the second card under the ace of its lead suit.
bool unblockUnderLeadSuitAce(PlayContext& ctx, const FourthHand& f) {
    const AGlobal& g = sharedGlobal();
    const Suit d = g.defencePlanSuit;
    if (f.trumpContract() || f.level > '5' || !inSuitRange(d) || playedCountOf(d) >= 6 ||
        workHandRank(d, 4) != kNoCard) {
        return false;
    }
    if (seatRankIn(d, 1) != kAce || seatRankIn(d, 2) == kNoCard || d != openingLeadSuit() ||
        g.actingLetter != openingLeaderLetter() || f.partner != g.defencePlanSeat) {
        return false;
    }
    return fourthHandIndexOf(ctx, d, 2);
}

}  // namespace

bool fourthHandVoidRules(PlayContext& ctx, const FourthHand& f) {
    AGlobal& g = sharedGlobal();
    if (seatLengthIn(f.led) != 0 || f.partnerWinning()) return false;
    const Seat savedSeat = f.defender ? g.defencePlanSeat : g.planSeat;
    const Suit savedSuit = f.defender ? g.defencePlanSuit : g.planSuit;
    // The suit led stays the current suit of every rule: each starts from it, whatever a
    // failed test of the rule before left there.
    g.curSuit = f.led;

    // B1. A trick to spare and a finesse to plan: ruff with the second-lowest trump.
    if (ruffBelowKingForFinesse(ctx, f)) return true;
    g.curSuit = f.led;
    // B2. Their honour lead at trick two: low from an untouched seven-card suit.
    if (discardFromUntouchedSevenCardSuit(ctx, f)) return true;
    g.curSuit = f.led;
    // B3. Their honour lead at trick two: discard beside the ace.
    if (discardUnderPartnerHonourLongTrumps(ctx, f)) return true;
    g.curSuit = f.led;
    // B4. Early, beside dummy's long suit.
    if (discardBesideDummyLongSuit(ctx, f)) return true;
    g.curSuit = f.led;
    // B5. Low from a fit suit to continue.
    if (discardFromFitSuit(ctx, f)) return true;
    g.curSuit = f.led;
    // B6. Plan to run dummy's long suit (plan only).
    if (planDummyLongSuit(f)) return true;
    g.curSuit = f.led;
    // B7. Long trumps early: low from an untouched ace-king fit.
    if (discardFromAceKingFit(ctx, f)) return true;
    g.curSuit = f.led;
    // B8. A thin slam: ruff with the top trump.
    if (slamRuffHigh(ctx, f)) return true;
    g.curSuit = f.led;
    // B9. Weak hands: low from a short fit suit.
    if (weakHandsDiscardShortFit(ctx, f)) return true;
    g.curSuit = f.led;
    // B10. Against a high bid: low from the long suit with partner's master.
    if (discardFromLongMasterSuit(ctx, f)) return true;
    g.curSuit = f.led;
    // B11. One side suit left against their bid: the void choice.
    if (lastSideSuitAgainstBid(ctx, f)) return true;
    g.curSuit = f.led;
    // B12. Their suit led: discard and plan to draw trumps.
    if (discardAndPlanTrumps(ctx, f)) return true;
    g.curSuit = f.led;
    // B13. Both void early, a huge fit: the second card of a doubleton under partner's ace.
    if (discardUnderPartnersAceEarly(ctx, f)) return true;
    g.curSuit = f.led;
    // B14. Notrump: unblock the long suit's third card.
    if (unblockLongSuit(ctx, f)) return true;
    g.curSuit = f.led;
    // B15. Low from the planned king-second suit.
    if (discardFromPlannedKingSuit(ctx, f)) return true;
    g.curSuit = f.led;
    // B16. Seven solid trumps: unblock a doubleton under partner's ace.
    if (unblockUnderPartnersAce(ctx, f)) return true;
    g.curSuit = f.led;
    // B17-B19. Defenders on the first six tricks: discards that signal.
    if (f.defender && f.tricks <= 5) {
        if (discardFromTopHonours(ctx, f)) return true;
        g.curSuit = f.led;
        if (discardFromAceSuit(ctx, f)) return true;
        g.curSuit = f.led;
        if (unblockUnderLeadSuitAce(ctx, f)) return true;
    }
    // No rule chose: the side's plan memo as it was, and the driver completes the card.
    if (f.defender) {
        g.defencePlanSeat = savedSeat;
        g.defencePlanSuit = savedSuit;
    } else {
        g.planSeat = savedSeat;
        g.planSuit = savedSuit;
    }
    g.curSuit = f.led;
    return true;
}

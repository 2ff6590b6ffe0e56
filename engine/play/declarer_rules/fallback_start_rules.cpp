// The fallback rules' start stage (a marked suit, a contract already safe, dummy's long suit)
// and establishment-suit stage (the suit being set up: lead it low, unblock, cash, draw a
// round of trumps first, or plan the other long suit).
#include <initializer_list>

#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/high_card_counts.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_card/named_suit_rules.h"
#include "engine/play/declarer_rules/fallback_finders.h"
#include "engine/play/declarer_rules/fallback_rules_state.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/north_defence/fallback_suit_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/early_rule_tests.h"
#include "engine/play/notrump/lookahead.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/declaring_side_rules.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/void_suit_pickers.h"

namespace fallback_rules {

namespace {

// The seat's trump at the slot of its trump count less `up` (its lowest, its second-lowest).
Rank ownTrumpFromBottom(const FallbackRules& f, int up) {
    return own(f.trumps, seatTrumpCount(f) - up);
}
// A suit's cards with the seat and played (the seat's count: handHeldCount).
int heldAndPlayed(Suit suit) {
    return handHeldCount(suit) + playedSlotCount(suit);
}

// S1: a suit marked for the plan, trumps located: hand it to the declaring-side card choice,
// which may leave the card open.
void playMarkedSuit(FallbackRules& f) {
    AGlobal& g = sharedGlobal();
    if (!anySuitPlanFlagSet()) return;
    const Suit s = bestMarkedSuit();
    g.curSuit = s;
    if (s > 0 && g.levelAdvanced && f.trumpsLocated && seatHolds(s)) {
        g.chosenSuitMemo = s;
        chooseDeclarerSideCard(f.decided);
        return;
    }
    g.curSuit = f.saved;
}

// S2: trumps located and the contract safe: cash the winners.
bool cashWhenSafe(FallbackRules& f) {
    if (!(seatHolds(f.trumps) && f.trumpsLocated &&
          (wouldMakeContractWith(1) || trumpsMakeContract()))) {
        return false;
    }
    declarerEntryAndRuffRules(f.decided);
    return true;
}

// S3: the master trump with one more out: the top of dummy's long suit just won, when partner
// holds a master elsewhere to come back to.
bool leadCountedLongSuit(FallbackRules& f) {
    const AGlobal& g = sharedGlobal();
    const Suit e = g.establishSuit;
    const Suit l = g.countedLongestSuit;
    if (!(f.trumpMajority && f.declarer && e != 0 && f.saved != e && levelAtMostFive() &&
          g.playMemoSuitC > 0 && masterTrumpWithFewOut() && !ourSideHasMasterSequence())) {
        return false;
    }
    if (!(inSuitRange(l) && f.saved == l && !opponentsHoldHighTrump() && !playedAtLeast(l, 5) &&
          workHandLength(l) <= 2 && seatHolds(l) && partners(l, 2) > kTen &&
          !lacksMasterOutsideSuit(l, false))) {
        return false;
    }
    commitTop(l, f.decided);
    return true;
}

// ---- The establishment-suit stage; curSuit is the suit (E). Each rule answers whether it
// ends the stage.

// E1: the ace-king-queen untouched with a void to ruff in both hands: low towards partner's
// queen-jack third.
bool lowTowardsQueenJackThird(FallbackRules& f, Suit e) {
    AGlobal& g = sharedGlobal();
    if (!(levelAtMostFive() && e != f.trumps && g.trumpFitLength == 8 && !f.trumpsLocated &&
          f.trumpMajority && cardAfterCountIsLast())) {
        return false;
    }
    if (!(nonePlayed(e) && ourSideDealtTopHonours(e, false) && seatHolds(e) &&
          pickSideSuitSeatIsVoidIn() && !partnerHolds(g.chosenSuit) && opponentsHoldHighTrump() &&
          findPartnerQueenJackThirdSuit() && chooseLowestCardOfChosenSuit())) {
        return false;
    }
    f.decided = 1;
    return true;
}

// E2: the ace-king-queen untouched, partner's honours higher: the declaring-side card choice
// plays the suit.
bool handOverTopHonourSuit(FallbackRules& f, Suit e) {
    if (!(levelAtMostFive() && e != f.trumps && !f.trumpsLocated && seatHolds(f.trumps) &&
          f.trumpMajority && !masterTrumpWithFewOut() && ourSideDealtTopHonours(e, false) &&
          nonePlayed(e) && own(e, 1) < partners(e, 1))) {
        return false;
    }
    if (!(seatHolds(e) &&
          (partners(e, 3) != kQueen || partnerLengthIn(e) <= 4 || seatLengthIn(e) == 1))) {
        return false;
    }
    noteChosenSuit(e);
    chooseDeclarerSideCard(f.decided);
    return true;
}

// E3: partner's long suit with our master, trumps still out: draw a round first.
bool drawARoundFirst(FallbackRules& f, Suit e) {
    AGlobal& g = sharedGlobal();
    if (!(e != f.trumps && !f.trumpsLocated && seatHolds(f.trumps) &&
          (f.trumpMajority || masterTrumpWithFewOut()) && ourSideHasMasterSequence() &&
          seatHolds(e) && own(e, 1) < partners(e, 1) &&
          (!f.trumpMajority || partners(e, 3) != kQueen || seatLengthIn(e) == 1) &&
          partnerLengthIn(e) >= 5)) {
        return false;
    }
    const auto partnersOtherSuitAllows = [&] {
        if (!f.trumpMajority) return true;
        std::int32_t q = 0;
        if (!partnerLongSuitsPattern(q)) return true;
        g.chosenSuit = q;
        return q != e || !ourSideHoldsTopCards(true) || partners(q, 1) != partners(q, 2) + 2 ||
               opponentShowedOutOf(q);
    };
    if (!partnersOtherSuitAllows()) return false;
    commitTop(f.trumps, f.decided);
    return true;
}

// E4: trumps gone from both hands: unblock the short honour of E by leading low in the other
// long suit, whose winners are with the seat.
bool unblockIntoLongSuit(FallbackRules& f, Suit e) {
    AGlobal& g = sharedGlobal();
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (!(f.tricks < 9 && f.trumpsLocated && longSuitsPattern(a, b) && !seatHolds(f.trumps) &&
          !partnerHolds(f.trumps) && ourSideHasMasterSequence() && ourSideHoldsTopCards(false) &&
          !ourSideHonoursAllWin() && !ourSideWinnersAfterPlay() && own(e, 1) > kJack &&
          own(e, 1) < partners(e, 1) && seatLengthIn(e) <= 2)) {
        return false;
    }
    const auto qualifies = [&](Suit x) {
        return x != e && played(x, 2) >= kJack && own(x, 1) >= kJack && heldAndPlayed(x) >= 11 &&
               !partnerHolds(x);
    };
    if (!qualifies(a) && !qualifies(b)) return false;
    g.chosenSuit = a == e ? b : a;
    card_action::lowestOfChosen(f.decided);
    return true;
}

// E5: a small slam with the counted long suit in partner's hand: its top card, planned for
// the seat.
bool slamPlanCountedSuit(FallbackRules& f, Suit e) {
    AGlobal& g = sharedGlobal();
    const Suit l = g.countedLongestSuit;
    if (!(e != f.trumps && ourSideHasMasterSequence() && seatLengthIn(e) <= 2 && smallSlam() &&
          g.playMemoSuitC > 1 && g.trumpFitLength == 8 && f.trumpsLocated &&
          lowestCardOverDummyTop(true) && f.trumpMajority && l > 0)) {
        return false;
    }
    if (!(partnerLengthIn(l) >= 5 && own(l, 1) > kQueen && partners(l, 1) > kQueen &&
          workHandLength(l) <= 2 && !g.trumpSafetyFlag && located(f.trumps, kQueen) &&
          !playedAtLeast(l, 2))) {
        return false;
    }
    commitTop(l, f.decided);
    g.playRuleFlagB = 0;
    noteChosenSuit(l);
    notePlan(l, g.curSeat, 0);
    return true;
}

// E6: the seat's short honour just below partner's: unblock it.
bool unblockShortHonour(FallbackRules& f, Suit e) {
    const Rank o = own(e, 1);
    const Rank p = partners(e, 1);
    const Rank p2 = partners(e, 2);
    // The seat must hold the card it unblocks.
    if (!(e != f.trumps && ourSideHasMasterSequence() && o != kNoCard && seatLengthIn(e) <= 2 &&
          o < p && (p == o + 1 || (p == p2 + 1 && p2 == o + 1 && partners(e, 3) != kNoCard)))) {
        return false;
    }
    commitTop(e, f.decided);
    return true;
}

// E7: trumps located: the seat's second card from a solid top of a planned suit, or the top
// of the other long suit once four of it are gone.
bool secondCardOrOtherLongSuit(FallbackRules& f, Suit e) {
    AGlobal& g = sharedGlobal();
    if (!f.trumpsLocated) return false;
    if (nonePlayed(e) && own(e, 2) > kSeven && seatLengthIn(e) >= 3 && partners(e, 3) >= kEight &&
        own(e, 1) > kJack && partners(e, 2) > kJack && sidePlannedCurrentSuit() &&
        ourSideDealtTopHonours(e, false) && !located(kJack) && !located(kTen) && nextCardIsSafe()) {
        g.chosenSuit = e;
        g.chosenCardIndex = 2;
        f.decided = 1;
        return true;
    }
    if (ourSideHasMasterSequence() && planOtherLongSuitAfterFourPlayed()) {
        commitTop(g.chosenSuit, f.decided);
        return true;
    }
    return false;
}

// E8: partner's king second to four, queen and jack out, the right-hand opponent bid: the top
// card, the finesse noted.
bool topBeforePartnersKing(FallbackRules& f, Suit e) {
    AGlobal& g = sharedGlobal();
    if (!(e != f.trumps && (f.trumpsLocated || !g.trumpContract) && partners(e, 2) == kKing &&
          partners(e, 3) > kEight && partnerLengthIn(e) >= 4 && own(e, 1) > kEight &&
          nonePlayed(e) && lengthWithDummy() >= 7)) {
        return false;
    }
    if (!(!located(kQueen) && !located(kJack) && lastOpponentBidByRho() && topOfCurrent(f))) {
        return false;
    }
    g.playRuleFlagA = 1;
    return true;
}

// E9: a slam, the left-hand opponent's jack led through the seat's small singleton to
// partner's queen: cash that suit's top card.
bool slamJackLedThrough(FallbackRules& f, Suit e) {
    const AGlobal& g = sharedGlobal();
    if (!(f.tricks >= 6 && smallSlam() && seatHolds(f.trumps) && partnerHolds(f.trumps) &&
          pickSideSuitSeatIsVoidIn() && !partnerHolds(g.chosenSuit) && e != f.trumps &&
          f.trumpsLocated)) {
        return false;
    }
    const Suit j = g.ledCardSuit;
    if (!(inSuitRange(j) && g.leaderLetter == lhoSeatLetter() && g.ledCardRank == kJack &&
          partners(j, 1) == kQueen && seatLengthIn(j) == 1 && own(j, 1) <= kTen &&
          played(j, 2) == kJack && j != e)) {
        return false;
    }
    if (!(ourSideDealtTopHonours(e, true) && lengthWithDummy() >= 6 &&
          countPartnershipNinesOrBetter(0) > 2 && nonePlayed(e) && !oppSet(1))) {
        return false;
    }
    commitTop(j, f.decided);
    return true;
}

// E10: partner's king second to four or more opposite the dealt three small: the top of the
// suit where the dealt king-ten sits over partner's three.
bool kingSuitOppositeThree(FallbackRules& f, Suit e) {
    const AGlobal& g = sharedGlobal();
    if (!(levelAtMostFive() && f.trumpsLocated && e != f.trumps && ourSideHasMasterSequence() &&
          partners(e, 2) == kKing && partnerLengthIn(e) >= 4 && partners(e, 3) <= kNine &&
          workHandLength(e) <= 3)) {
        return false;
    }
    if (!(workHandLength(e) == 3 && dealt(e, 1) <= kNine && nonePlayed(e) &&
          findEvaluatedKingSuitOppositeThree())) {
        return false;
    }
    commitTop(g.chosenSuit, f.decided);
    return true;
}

// E11: ace-king without the queen, the right-hand opponent bid at the three level: the jack
// through it.
bool jackThroughTheBidder(FallbackRules& f, Suit e) {
    AGlobal& g = sharedGlobal();
    if (!(e != f.trumps && ourSideHoldsTopCards(false) && nonePlayed(e) &&
          ourSideDealtTopHonours(e, true) && !ourSideDealtTopHonours(e, false) &&
          (own(e, 2) == kJack || own(e, 1) == kJack) && lastOpponentBidByRho() &&
          ourSeatMark() == g.actingLetter && theirLastBid(1) > '2')) {
        return false;
    }
    g.chosenSuit = e;
    g.chosenCardIndex = own(e, 1) == kJack ? 1 : 2;
    f.decided = 1;
    g.playMemoI = e;
    return true;
}

// E12: trick eleven, queen second over partner's ace after a low bid by the left-hand
// opponent: the singleton trump.
bool singletonTrumpLate(FallbackRules& f, Suit e) {
    if (!(e != f.trumps && f.tricks == 10 && f.trumpsLocated && played(e, 1) <= kJack &&
          partners(e, 1) == kAce && own(e, 1) == kQueen && own(e, 2) != kNoCard &&
          !opponentShowedOutOfCurrentSuit() && lastOpponentBidByLho())) {
        return false;
    }
    const char level = theirLastBid(1);
    if (!(!ourSideFlagF() && (level == '1' || level == '2') &&
          sideLengthInCurrentSuit() + playedCountInSuit(false) == 8 &&
          seatLengthIn(f.trumps) == 1 && partnerLacksWinner())) {
        return false;
    }
    commitTop(f.trumps, f.decided);
    return true;
}

// E13: partner's honour over the seat's, the card below it out, the defence near setting:
// the top card of E.
bool topWhenDefenceNearSet(FallbackRules& f, Suit e) {
    AGlobal& g = sharedGlobal();
    const Rank p = partners(e, 1);
    if (!(e != f.trumps && !playedAtLeast(e, 2) && !lhoSuitMark() && ourSideHasMasterSequence() &&
          ourSideHoldsTopCards(false) && own(e, 1) < p && partners(e, 2) <= kNine &&
          f.trumpsLocated && own(e, 2) < kTen)) {
        return false;
    }
    if (!(!located(static_cast<Rank>(p - 1)) && oppSet(1) && lengthWithDummy() >= 7 &&
          topOfCurrent(f))) {
        return false;
    }
    g.playMemoI = e;
    return true;
}

// E14a: king-jack under partner's ace, the right-hand opponent ruffed with the trump ace: the
// jack.
bool jackFromKingJack(FallbackRules& f, Suit e) {
    AGlobal& g = sharedGlobal();
    if (!(e != f.trumps && ourSideHasMasterSequence() && own(e, 1) < partners(e, 1) &&
          own(e, 1) > kQueen && own(e, 2) == kJack && partners(e, 1) > kQueen &&
          !located(kQueen))) {
        return false;
    }
    const TheDeckRec& topTrump = g.suitCardsOut[f.trumps][1];
    if (!(lastOpponentBidByLho() && g.actingLetter == g.auctionCharC && theirLastBid(1) == '1' &&
          topTrump.rank == kAce && topTrump.seat == seatNumber(rhoSeatLetter()))) {
        return false;
    }
    g.chosenSuit = e;
    g.chosenCardIndex = 2;
    f.decided = 1;
    g.playMemoI = e;
    return true;
}

// E14b: the seat's king doubleton in a suit short in both hands: the king, planned for the
// seat.
bool kingDoubleton(FallbackRules& f) {
    AGlobal& g = sharedGlobal();
    const char letter = doubletonSuitChar();
    if (!levelAtMostFive() || letter == '0') return false;
    const Suit d = strainIndex(letter);
    if (!(inSuitRange(d) && own(d, 2) == kKing && workHandLength(d) <= 2 &&
          partnerLengthIn(d) <= 2)) {
        return false;
    }
    g.chosenSuit = d;
    g.chosenCardIndex = 1;
    f.decided = 1;
    g.planSuit = d;
    g.planSeat = g.curSeat;
    return true;
}

// E14c: a slam, ace-king over partner's jack second, the opponents bid the suit we are void
// in: the top card, planned for the seat.
bool slamTopUnderPartnersJack(FallbackRules& f, Suit e) {
    AGlobal& g = sharedGlobal();
    if (!(smallSlam() && e != f.trumps && own(e, 1) < partners(e, 1) && own(e, 1) > kQueen &&
          partners(e, 1) > kQueen && partners(e, 2) == kJack && workHandLength(e) >= 3 &&
          !located(kQueen))) {
        return false;
    }
    if (!(nextCardIsSafe() && !oppSet(1) && lastOpponentBidByLho() && pickSideSuitSeatIsVoidIn() &&
          !partnerHolds(g.chosenSuit) && theirLastBid(1) > '1' &&
          theirLastBidStrainIndex() == g.chosenSuit)) {
        return false;
    }
    g.curSuit = e;
    if (!topOfCurrent(f)) return false;
    g.planSuit = e;
    g.planSeat = g.curSeat;
    return true;
}

// E15: ace-king in both hands, the defence near setting after a high bid on the right: the
// top card of E.
bool topAfterHighBidOnTheRight(FallbackRules& f, Suit e) {
    AGlobal& g = sharedGlobal();
    if (!(e != f.trumps && ourSideHasMasterSequence() && own(e, 1) > kQueen &&
          partners(e, 1) > kQueen && seatLengthIn(e) >= 3 && partnerLengthIn(e) >= 3 &&
          partners(e, 2) > kNine && !located(kQueen))) {
        return false;
    }
    if (!(oppSet(1) && !playedAtLeast(e, 2) && countPartnershipNinesOrBetter(e) == 5 &&
          lastOpponentBidByRho() && theirHighBidUnmarked() && onlySideSuitWithTrumps())) {
        return false;
    }
    g.curSuit = e;
    return topOfCurrent(f);
}

// E16: partner's honour over the seat's: play the suit by the seat's holding unless the
// queen would be thrown under partner's ace with the king out.
bool playUnderPartnersHonour(FallbackRules& f, Suit e) {
    const Rank o = own(e, 1);
    const Rank p = partners(e, 1);
    if (!(e != f.trumps && ourSideHasMasterSequence() && o < p &&
          (!f.trumpsLocated || o <= kTen || p < kQueen || located(static_cast<Rank>(p - 1)) ||
           oppSet(1)))) {
        return false;
    }
    return (o != kQueen || p != kAce || located(kKing) || oppSet(1)) && playInCurrent(f);
}

// E17: one trump out between queen and jack, the defence near setting: the top trump.
bool topTrumpNearSet(FallbackRules& f, Suit e) {
    if (!(!f.trumpsLocated && e == f.trumps && ourSideHasMasterSequence() && seatHolds(f.trumps) &&
          sideLengthInCurrentSuit() + playedCountInSuit(true) == 11 && !ourSideHonoursAllWin() &&
          !ourSideHoldsTopCards(false) && !opponentShowedOutOfCurrentSuit() && !located(kQueen) &&
          !located(kJack) && oppSet(1))) {
        return false;
    }
    commitTop(f.trumps, f.decided);
    return true;
}

// E18: late in the hand without the master, the seat's length not enough for the defence:
// play the suit.
bool lateWithoutTheMaster(FallbackRules& f, Suit e) {
    return !f.trumpsLocated && f.tricks >= 8 && e != f.trumps && !ourSideHasMasterSequence() &&
           seatHolds(f.trumps) && !opponentsWouldSetWith(heldCountOfCurrentSuit(), false) &&
           playInCurrent(f);
}

// One of the two long suits is trumps.
bool trumpTwoSuiter(const FallbackRules& f) {
    std::int32_t a = 0;
    std::int32_t b = 0;
    return fallback_rules::trumpTwoSuiter(f, a, b);
}

// E19: a two-suiter with trumps, partner led the suit nearly run out: play trumps.
bool trumpsAfterPartnersLead(FallbackRules& f, Suit e) {
    const AGlobal& g = sharedGlobal();
    const bool secondTrump =
        f.declarer ? own(f.trumps, 2) != kNoCard : partners(f.trumps, 2) != kNoCard;
    if (!(e == f.trumps && trumpTwoSuiter(f) && partners(f.trumps, 2) > ownTrumpFromBottom(f, 1) &&
          secondTrump)) {
        return false;
    }
    const Suit u = g.lastTrick[1].suit;
    return g.lastTrick[1].seat == f.partner && inSuitRange(u) && u != f.trumps &&
           partnerLengthIn(u) >= 2 && lastLedSuitNearlyRunOut() && playInCurrent(f);
}

// E20: a two-suiter with trumps, partner's top trump over the seat's lowest: play trumps
// while partner's singleton suit is ours to cash.
bool trumpsUnderPartnersTop(FallbackRules& f, Suit e) {
    if (!(e == f.trumps && trumpTwoSuiter(f))) return false;
    if (!f.declarer && !partnerHolds(f.trumps)) return false;
    return ownTrumpFromBottom(f, 0) < partners(f.trumps, 1) &&
           firstSideSuitBothHoldNoMaster(false) && chosenSuitVoidAndOursTop() && playInCurrent(f);
}

// E21 to E24: trumps located, the high cards of E counted: cash or play it.
bool playCountedSuit(FallbackRules& f, Suit e) {
    if (seatLengthIn(e) >= 2) {
        // E21: partner's singleton equal to the seat's top.
        if (countHighCards(true, false) && lookaheadAfterCashing(false) && !oppSet(1) &&
            isEquivalentUp(own(e, 1), partners(e, 1)) && partnerLengthIn(e) == 1 &&
            findSuitWithMasterForPlay(e) > 0 && playInCurrent(f)) {
            return true;
        }
        // E22: the top card when the cashing holds.
        if (countHighCards(true, false) && lookaheadAfterCashing(false) && !oppSet(1) &&
            topOfCurrent(f)) {
            return true;
        }
        // E23: king-jack third with four gone.
        return own(e, 1) == kKing && own(e, 2) == kJack && own(e, 3) != kNoCard &&
               partners(e, 3) != kNoCard && partners(e, 1) <= kEight && playedSlotCount(e) == 4 &&
               countHighCards(true, false) && !oppSet(1) && playInCurrent(f);
    }
    // E24: the seat's short honour opposite partner's four or more, the suit untouched.
    return own(e, 1) >= kJack && partners(e, 1) >= kJack && partnerLengthIn(e) >= 4 &&
           nonePlayed(e) && !oppSet(1) && playInCurrent(f);
}

// E25: the one side suit left with a broken sequence on top: its top card.
bool topOfLastSideSuit(FallbackRules& f) {
    AGlobal& g = sharedGlobal();
    if (!onlyOneSideSuitLeft(false)) return false;
    const Suit o = g.chosenSuit;
    if (!(chosenSuitBrokenSequenceTest(o) && !oppSet(1))) return false;
    commitTop(o, f.decided);
    return true;
}

// E26: put back the saved suit, except with trumps located, the trumps being set up and the
// seat's last side suit short and partner out of it and of trumps: lead it, trumps planned.
void restoreOrLastSideSuit(FallbackRules& f, Suit e) {
    AGlobal& g = sharedGlobal();
    if (!f.trumpsLocated || e != f.trumps || !onlyOneSideSuitLeft(false)) {
        g.curSuit = f.saved;
        return;
    }
    const Suit o = g.chosenSuit;
    if (partnerHolds(f.trumps) || partnerHolds(o) || seatLengthIn(o) >= 3 || oppSet(1)) {
        g.curSuit = f.saved;
        return;
    }
    // The seat's lowest card of the suit.
    g.chosenSuit = o;
    g.chosenCardIndex = seatLengthIn(o);
    f.decided = 1;
    g.plannedSuitB = f.trumps;
}

// The establishment-suit stage, in the rules' order. Every rule reads the current suit as E,
// whatever a picker or a failed card choice of an earlier rule left in curSuit.
void runEstablishStage(FallbackRules& f) {
    AGlobal& g = sharedGlobal();
    const Suit e = g.establishSuit;
    f.saved = g.curSuit;
    using Rule = bool (*)(FallbackRules&, Suit);
    const auto runs = [&](std::initializer_list<Rule> rules) {
        for (const Rule rule : rules) {
            g.curSuit = e;
            if (rule(f, e)) return true;
        }
        return false;
    };
    if (runs({lowTowardsQueenJackThird, handOverTopHonourSuit, drawARoundFirst, unblockIntoLongSuit,
              slamPlanCountedSuit, unblockShortHonour, secondCardOrOtherLongSuit,
              topBeforePartnersKing, slamJackLedThrough, kingSuitOppositeThree,
              jackThroughTheBidder, singletonTrumpLate, topWhenDefenceNearSet})) {
        return;
    }
    const Rule kingDoubletonRule = [](FallbackRules& rf, Suit) { return kingDoubleton(rf); };
    if (f.trumpsLocated && runs({jackFromKingJack, kingDoubletonRule, slamTopUnderPartnersJack})) {
        return;
    }
    if (runs({topAfterHighBidOnTheRight, playUnderPartnersHonour, topTrumpNearSet,
              lateWithoutTheMaster})) {
        return;
    }
    if (f.trumpsLocated &&
        runs({trumpsAfterPartnersLead, trumpsUnderPartnersTop, playCountedSuit})) {
        return;
    }
    g.curSuit = e;
    if (topOfLastSideSuit(f)) return;
    restoreOrLastSideSuit(f, e);
}

}  // namespace

void runStartAndEstablishStages(FallbackRules& f) {
    const AGlobal& g = sharedGlobal();
    // Stage S. When the marked suit found no card, the safe cash and the counted long suit are
    // still tried; either of them ends the stage and goes on at the trump and memo stage.
    playMarkedSuit(f);
    if (!f.decided && (cashWhenSafe(f) || leadCountedLongSuit(f))) return;
    // Stage E.
    if (!f.decided && f.declarer && g.establishSuit != 0) runEstablishStage(f);
}

}  // namespace fallback_rules

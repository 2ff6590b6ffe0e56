/*
 * Answers yes-or-no questions about the seat's and partner's cards for the declarer's rules, and
 * in a few cases picks the card or moves the cursor. Simple tests compare ranks and lengths
 * directly; compound ones chain suit finders that pass their result through chosenSuit, so the
 * order of calls decides which suit is examined and which is left behind. A false answer can
 * therefore still change chosenSuit. Tests that take no suit work on curSuit or a noted suit,
 * which the caller must have set.
 */
#include "engine/play/declarer_rules/declarer_predicates.h"

#include "engine/core/auction_passes.h"
#include "engine/core/claims.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_rules/declarer_holding_finders.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/establishing_suits.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

using declarer_card::partnerHoldsTrump;

}  // namespace

bool trumpIsPartnersAceJackTenSuit() {
    const AGlobal& g = sharedGlobal();
    // The finder must run first, as it supplies the chosenSuit compared here. When the suit it
    // finds is not trumps, chosenSuit stays on it although the answer is false.
    return findPartnerAceJackTenLongSuit() && g.chosenSuit == g.trumpSuit;
}

bool partnerLongerWithAceKingTrumps(std::int32_t suit) {
    const AGlobal& g = sharedGlobal();
    if (!inSuitRange(suit) || !inSuitRange(g.trumpSuit)) return false;
    // The count comes from declarer's or dummy's table according to which hand is acting. If that
    // hand has two cards, partner needs at least four.
    const int acting = isCurrentSeatDeclarer() ? g.actingHeldCounts[suit] : g.dummyHeldCounts[suit];
    return partnerLengthIn(suit) >= acting + 2 && seatRankIn(g.trumpSuit, 1) == kAce &&
           partnerRankIn(g.trumpSuit, 1) == kKing;
}

bool ledSuitMasterOrRuffReady() {
    const Suit led = sharedGlobal().ledCardSuit;
    if (!inSuitRange(led)) return false;
    if (holdsMasterInSuit(led) && partnerLengthIn(led) <= 1) return true;
    // A seat with the master opposite a void has already passed above, so this adds the case
    // without the master: partner can ruff, and the seat has a card to lead.
    return partnerLengthIn(led) == 0 && seatLengthIn(led) > 0 && partnerHoldsTrump();
}

bool partnerVoidInSeatsMasterSuit() {
    const AGlobal& g = sharedGlobal();
    const Suit noted = g.planSideSuit;
    if (!inSuitRange(noted) || !partnerHoldsTrump() || partnerLengthIn(noted) == 0) return false;
    if (seatRankIn(noted, 1) > kNine || partnerRankIn(noted, 1) > kNine) return false;
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (s == noted || !isSideSuit(s)) continue;
        // Partner, void here, need not follow to the master and can throw a card of the noted
        // suit, which the first test ensured partner has.
        if (holdsMasterInSuit(s) && partnerLengthIn(s) == 0) return true;
    }
    return false;
}

bool rhoWonFirstThreeTricksPassed() {
    const AGlobal& g = sharedGlobal();
    // callLevel is a character digit, so contracts up to the five level pass and six or seven do
    // not.
    if (!g.levelAdvanced || completedTrickCount() != 4 || g.callLevel > '5') return false;
    if (!isCurrentSeatDeclarer() || !inSuitRange(g.trumpSuit)) return false;
    if (playedRank(g.trumpSuit, 1) != kNoCard) return false;
    // The combined points must reach 27; 26 already fails.
    if (g.bidderHcp + g.playSeatHcp <= 26 || !opponentsWouldSetWith(1, false)) return false;
    const Seat rho = rhoOf(g.curSeat);
    if (g.lastTrick[1].seat != rho) return false;
    // Winners are indexed by trick number from one.
    for (int trick = 1; trick <= 3; ++trick) {
        if (g.trickWinners[trick] != rho) return false;
    }
    if (playedRank(g.ledCardSuit, 4) != kJack) return false;
    return rhoIsPassedHand();
}

bool queenJackOutsideTest() {
    if (isRankAccountedFor(kQueen) || isRankAccountedFor(kJack)) return false;
    if (!isRankAccountedFor(kTen) || !isRankAccountedFor(kKing)) return false;
    return findSolidLongSideSuit();
}

bool longSuitToEstablishIsSafe() {
    const std::int32_t suit = chooseLongSuitToEstablish();
    // Zero or less means no suit was found, and the safety test is then not asked.
    return suit > 0 && nextCardIsSafeInSuit(suit);
}

bool partnerQueenThirdCashTest() {
    AGlobal& g = sharedGlobal();
    g.chosenSuit = g.curSuit;
    // A queen in third place has the ace and king above it, so partner is headed A-K-Q.
    if (partnerRank(3) != kQueen || trumpControlTest()) return false;
    if (!trumpBelowPartnersTopIsOut() || partnerHoldsTrump() || !trumpsAllOut(2)) return false;
    if (!findSuitToCashOrEstablish(true)) return false;
    g.chosenSuitMemo = g.curSuit;
    return true;
}

bool trumpBelowPartnersTopIsOut() {
    const Suit trumps = sharedGlobal().trumpSuit;
    if (!inSuitRange(trumps)) return false;
    // Ranks are consecutive numbers: if partner's top trump is the queen, the jack is looked up.
    return !isRankAccountedForIn(trumps, partnerRankIn(trumps, 1) - 1);
}

bool otherSideSuitsSafe(std::int32_t excludedSuit) {
    int safe = 0;
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (s == excludedSuit || !isSideSuit(s)) continue;
        const Rank own = seatRankIn(s, 1);
        const Rank theirs = partnerRankIn(s, 1);
        const bool low = own <= kJack && theirs <= kJack;
        const bool aceOppositeVoid =
            (own == kAce && theirs == kNoCard) || (theirs == kAce && own == kNoCard);
        if (low || aceOppositeVoid) ++safe;
    }
    // The count must be exactly two, which fits an excluded suit that is itself a side suit and
    // leaves two others to examine.
    return safe == 2;
}

bool establishSuitSolidTest() {
    const Suit suit = sharedGlobal().establishSuit;
    if (!inSuitRange(suit) || !ourSideDealtTopHonours(suit, false)) return false;
    return isRankAccountedForIn(suit, kJack) && isRankAccountedForIn(suit, kTen) &&
           lengthWithDummyOf(suit) >= 8 && partnerLengthIn(suit) >= 5;
}

bool partnerCanRuffShortSuit() {
    const AGlobal& g = sharedGlobal();
    // Both finders use chosenSuit, so the short suit must be the second call; of the void suit
    // only its existence matters. Each result is read before the next finder replaces it.
    if (!pickSuitPartnerIsVoidIn() || !findSuitPartnerShortOrLow()) return false;
    const Suit shortSuit = g.chosenSuit;
    if (seatLengthIn(shortSuit) > 1 || partnerLengthIn(shortSuit) > 1) return false;
    if (!findSuitWithMasterForSeat()) return false;
    const Suit master = g.chosenSuit;
    // Fewer than nine cards played leaves at least five of the suit unplayed.
    if (opponentShowedOutOf(master) || playedSlotCount(master) >= 9) return false;
    return partnerHoldsTrump();
}

bool establishThroughPartnerTest() {
    const AGlobal& g = sharedGlobal();
    if (g.trumpFitLength < 9 || !inSuitRange(g.trumpSuit)) return false;
    const std::int32_t highTrumps = countHighTrumpsWithPartner();
    // Five high trumps are enough at once; four count only when at least four trumps have been
    // played.
    if (!(highTrumps >= 5 || (highTrumps == 4 && playedSlotCount(g.trumpSuit) >= 4))) return false;
    if (playedAt(4) != kNoCard || lengthWithDummy() < 7) return false;
    if (partnerRank(1) < kNine || partnerRank(1) > kQueen || partnerRank(2) > kEight) return false;
    // The dealt hand had at most two cards here, and a king in second place is refused because it
    // would be an A-K holding.
    if (workHandRank(g.curSuit, 3) != kNoCard || seatRank(2) == kKing) return false;
    if (!findSuitPartnerCanWin()) return false;
    const Suit winner = g.chosenSuit;
    if (seatLengthIn(winner) < 2 || partnerLengthIn(winner) < 2) return false;
    // Called last so that the suit to establish, not the winner's suit, is the final search
    // result.
    return findSuitToEstablish();
}

bool plannedRuffSuitTest(std::int32_t suit) {
    AGlobal& g = sharedGlobal();
    if (!inSuitRange(suit)) return false;
    const Suit saved = g.chosenSuit;
    // The picker reports a single suit, so if partner is void in two, only the one it picks can
    // match. chosenSuit is restored before the remaining tests, so no exit leaves it changed.
    const bool partnerVoid = pickSuitPartnerIsVoidIn() && g.chosenSuit == suit;
    g.chosenSuit = saved;
    return partnerVoid && partnerHoldsTrump() && suit == g.planSideSuit && !holdsMasterInSuit(suit);
}

void unblockSingletonInPartnersSuit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    Suit suit = kNoSuit;
    // longSuitsPattern works from the cursor, so the cursor visits partner to have partner's long
    // suits read.
    g.curSeat = partnerOf(seat);
    std::int32_t first = 0;
    std::int32_t second = 0;
    if (longSuitsPattern(first, second)) suit = first == g.trumpSuit ? second : first;
    // The cursor goes to the saved lead seat, not back to the seat it had on entry; the length and
    // partner tests below then apply to that seat.
    g.curSeat = g.savedLeadSeat;
    if (inSuitRange(suit)) {
        g.curSuit = suit;
        // Touching means adjacent ranks, such as K-Q. With a third card in partner's hand, the
        // suit must also be planned or noted.
        const bool touching = partnerRank(2) != kNoCard && partnerRank(1) == partnerRank(2) + 1;
        if (seatLength() == 1 && ourSideHoldsTopCards(false) && touching &&
            (partnerRank(3) == kNoCard || sidePlannedCurrentSuit() || isSuitNoted())) {
            g.chosenSuit = suit;
            commitPlayDecision(decided);
            return;
        }
    }
    g.curSuit = g.lastTrickWinner.suit;
}

bool playLowTowardsPartnerOrTop() {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    // The partner tests read curSuit while the low card comes from chosenSuit, so the caller must
    // have set both. If no low card can be chosen, control falls through to the top-card test.
    if ((partnerRank(1) >= kTen || (partnerLength() == 0 && partnerHoldsTrump())) &&
        chooseLowestCardOfChosenSuit()) {
        return true;
    }
    // A ten or better in second place means the top card is at least the jack, as in J-10.
    if (seatRankIn(suit, 2) >= kTen) {
        g.chosenCardIndex = 1;
        return true;
    }
    return false;
}

int trumpFitMargin() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    g.curSuit = g.trumpSuit;
    // A nine-card fit with five dealt to the hand gives four.
    return g.trumpFitLength - currentSuitLengthAtDeal();
}

bool partnerVoidSuitOtherThanCurrent() {
    // Copied before the picker runs, so the comparison is with the suit current on entry.
    const Suit cur = sharedGlobal().curSuit;
    return pickSuitPartnerIsVoidIn() && sharedGlobal().chosenSuit != cur;
}

#include "engine/play/following/declarer_second_chosen_card.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/void_card_choice.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/play_predicates.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/following/declarer_third_groups.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/trump_holding_tests.h"

namespace {

using namespace second_hand_terms;
using third_hand_steps::recordIndex;
using third_hand_steps::winOrLow;

using Rule = bool (*)(PlayContext&, const SecondHand&);

bool flag() {
    return sharedGlobal().ewCardChosenFlag != 0;
}

int played(const SecondHand& h) {
    return playedCountOf(h.suit);
}

// 25. Partner's lone card just below the seat's top card: win or low.
bool partnerSingletonTouching(PlayContext& ctx, const SecondHand&) {
    if (flag() && partnerRank(1) != kNoCard && partnerRank(1) == seatTop() - 1 &&
        partnerRank(2) == kNoCard) {
        return winOrLow(ctx);
    }
    return false;
}

// 26. Late in the play, the second card keeps the top card over partner's singleton; with
// trumps still out and partner's trumps over the left-hand opponent's, the suit is planned.
bool secondCardUnderPartnersSingleton(PlayContext& ctx, const SecondHand& h) {
    AGlobal& g = sharedGlobal();
    if (!flag() || h.tricks <= 4) return false;
    if (partnerRank(1) == kNoCard || partnerRank(1) >= seatTop() || seatRank(2) <= kSeven ||
        seatRank(2) <= toBeat() || seatTop() < kJack || partnerRank(2) != kNoCard ||
        played(h) >= 8 || played(h) < 4 || playedRank(h.suit, 2) < kJack ||
        opponentShowedOutOfCurrentSuit() || holdsMasterCard() || lengthWithDummy() != 7 ||
        isRankAccountedFor(seatTop() - 1)) {
        return false;
    }
    recordIndex(ctx, 2);
    if (trumpContract() && !h.trumpsPlaced && partnerLengthIn(h.trumps) >= 2 &&
        trumpControlTest() && rhoVoidInTrumps() && trumpsAllOut(2) &&
        partnerRankIn(h.trumps, 1) > heldRank(seatNumber(lhoSeatLetter()), h.trumps, 2)) {
        g.chosenSuitMemo = h.suit;
        g.planSuit = h.suit;
        g.planSeat = g.curSeat;
        g.planFlag = 1;
        g.suitChoiceFlags[1] = 1;
    }
    g.curSuit = h.suit;
    g.curCardIndex = 2;
    return true;
}

// 27. Notrump, the king led in this suit: cash the master while partner guards it, unless
// one more trick makes the contract anyway.
bool masterAfterKingLead(PlayContext& ctx, const SecondHand& h) {
    if (!trumpContract() && flag() && h.tricks > 4 && holdsMasterCard() && partnerRank(1) >= kTen &&
        !isRankAccountedFor(kQueen) && openingLeadRank() == kKing && openingLeadSuit() == h.suit &&
        partnerLengthIn(openingLeadSuit()) <= 1 && !wouldMakeContractWith(1)) {
        return winOrLow(ctx);
    }
    return false;
}

// 28. Late in the play, partner's lone lower card: the top card unblocks, except the queen
// with length when the left-hand opponent bid.
bool topOverPartnersSingleton(PlayContext& ctx, const SecondHand& h) {
    if (!flag() || h.tricks <= 4 || partnerRank(1) == kNoCard || partnerRank(1) >= seatTop() ||
        partnerRank(2) != kNoCard) {
        return false;
    }
    const bool keepQueen = seatTop() == kQueen && h.trumpsPlaced && seatRank(3) != kNoCard &&
                           played(h) < 3 && lengthWithDummy() >= 7 && lastOpponentBidByLho() &&
                           !holdsMasterCard();
    if (keepQueen) return false;
    return top(ctx);
}

// 29. Trick one, an honour led: touching honours split between short hands, or king-ace
// doubleton in notrump against the queen with the long suit ready.
bool firstTrickHonourLed(PlayContext& ctx, const SecondHand& h) {
    const AGlobal& g = sharedGlobal();
    if (!flag() || h.tricks != 0) return false;
    if (toBeat() >= kJack && partnerRank(2) == kNoCard && seatRank(3) == kNoCard &&
        adjacent(partnerRank(1), seatTop())) {
        return winOrLow(ctx);
    }
    if (toBeat() == kQueen && seatLength() == 2 && !trumpContract() && seatTop() >= kKing &&
        partnerRank(1) >= kKing && partnerRank(3) != kNoCard && g.countedLongestSuit == 0 &&
        lengthWithDummy() <= 6) {
        const Suit s = g.notrumpLeadSuit;
        if (s > 0 && seatRankIn(s, 4) >= kNine && !isRankAccountedForIn(s, kAce)) {
            return winOrLow(ctx);
        }
    }
    return false;
}

// 30. Trick one, an honour led: the chosen card from a short holding touching partner's,
// unless notrump's long suit needs the entries.
bool firstTrickTouchingShort(PlayContext& ctx, const SecondHand& h) {
    const AGlobal& g = sharedGlobal();
    if (!flag() || h.tricks != 0 || toBeat() < kJack || seatRank(3) != kNoCard ||
        !adjacent(seatTop(), partnerRank(1))) {
        return false;
    }
    const Suit c = g.countedLongestSuit;
    const bool keepForLongSuit = !trumpContract() && seatTop() >= kQueen &&
                                 partnerRank(1) >= kQueen && inSuitRange(c) && c != h.suit &&
                                 seatRankIn(c, 6) >= kEight && partnerLengthIn(c) == 1 &&
                                 partnerRankIn(c, 1) >= kEight && !isRankAccountedFor(kAce);
    if (keepForLongSuit) return false;
    return playFlagged(ctx);
}

// 31. Trick two after the queen won the first trick for the opponents: the chosen card over
// the jack, partner holding the ten.
bool chosenOverJackAfterQueenWon(PlayContext& ctx, const SecondHand& h) {
    const AGlobal& g = sharedGlobal();
    if (!g.levelBasic && flag() && h.tricks == 1 && toBeat() == kJack &&
        h.partner != g.trickWinningCard.seat && h.partner != g.lastTrickWinner.seat &&
        g.lastTrickWinner.rank == kQueen && !isRankAccountedFor(kAce) && partnerRank(1) == kTen &&
        partnerRank(2) != kNoCard && workHandRank(h.suit, 2) != kNoCard && lengthWithDummy() < 7) {
        return playFlagged(ctx);
    }
    return false;
}

// 32. Trick two after the opponents won the first trick high: win or low without the ace.
bool afterOpponentsWonHigh(PlayContext& ctx, const SecondHand& h) {
    const AGlobal& g = sharedGlobal();
    if (!g.levelBasic && flag() && h.tricks == 1 && toBeat() >= kTen &&
        h.partner != g.trickWinningCard.seat && h.partner != g.lastTrickWinner.seat &&
        g.lastTrickWinner.rank >= kTen && seatTop() != kAce) {
        return winOrLow(ctx);
    }
    return false;
}

// 33. An honour led above partner's cards: the chosen card.
bool chosenOverHonourLed(PlayContext& ctx, const SecondHand& h) {
    if (flag() && (h.tricks > 0 || seatRank(2) == kKing) && seatTop() != kNoCard &&
        toBeat() >= kJack && toBeat() > partnerRank(1)) {
        return playFlagged(ctx);
    }
    return false;
}

// 34. Notrump at trick one: honour doubleton beside partner's honour and length, no ace.
bool firstTrickHonourDoubleton(PlayContext& ctx, const SecondHand& h) {
    if (!trumpContract() && h.tricks == 0 && flag() && seatTop() != kAce &&
        partnerRank(1) != kAce && seatRank(2) >= kEight && seatTop() >= kQueen &&
        partnerRank(1) >= kQueen && partnerRank(3) >= kEight && seatLength() == 2 &&
        highestPlayed(h.suit) != kAce) {
        return winOrLow(ctx);
    }
    return false;
}

// 35. King-jack doubleton with the queen out, the right-hand opponent silent and the left-hand
// opponent's partner showing the high cards.
bool kingJackDoubleton(PlayContext& ctx, const SecondHand&) {
    if (flag() && partnerRank(1) != kAce && seatLength() == 2 && seatTop() == kKing &&
        seatRank(2) == kJack && !isRankAccountedFor(kQueen) && !lastOpponentBidByRho() &&
        honourPointsPlayedByOpponents() - honourPointsPlayedByLho() > 8) {
        return winOrLow(ctx);
    }
    return false;
}

// 36. Notrump, a low card led at trick one: king doubleton beside partner's honour.
bool firstTrickKingDoubletonLowLead(PlayContext& ctx, const SecondHand& h) {
    if (!trumpContract() && h.tricks == 0 && sharedGlobal().currentTrick[1].rank <= kFive &&
        flag() && partnerRank(1) != kAce && seatLength() == 2 && seatTop() == kKing &&
        lengthWithDummy() == 6 && partnerRank(1) >= kJack) {
        return winOrLow(ctx);
    }
    return false;
}

// Notrump at trick one: the seat's king and a low card opposite partner's jack, five cards
// between the hands.
bool kingLowOppositeJack(const SecondHand& h) {
    return !trumpContract() && h.tricks == 0 && flag() && partnerRank(1) == kJack &&
           seatLength() == 2 && seatTop() == kKing && seatRank(2) <= kTen && lengthWithDummy() == 5;
}

// 37. King-low opposite the jack with no other master and a planned suit: hand over.
bool kingLowWithPlannedSuit(PlayContext& ctx, const SecondHand& h) {
    if (sharedGlobal().callLevel <= '3' && kingLowOppositeJack(h) &&
        findSuitWithMasterForPlay(h.suit) == 0 && planSuitFromFlags(1)) {
        return handOver(ctx, h);
    }
    return false;
}

// 38. King-low opposite the jack otherwise: win or low.
bool kingLowOppositeJackRule(PlayContext& ctx, const SecondHand& h) {
    if (kingLowOppositeJack(h)) return winOrLow(ctx);
    return false;
}

// 39. Notrump early: unblock the top card from a short holding equal to partner's when
// partner's long suit is ready to run.
bool unblockForPartnersLongSuit(PlayContext& ctx, const SecondHand& h) {
    if (trumpContract() || !flag() || h.tricks > 2) return false;
    const Suit longSuit = strictlyLongestSuit();
    if (longSuit == 0 || partnerLengthIn(longSuit) < 5 || partnerRankIn(longSuit, 2) < kJack ||
        !holdsMasterInSuit(longSuit) || !lacksMasterOutsideSuit(h.suit, false)) {
        return false;
    }
    sharedGlobal().curSuit = h.suit;
    if (seatRank(3) == kNoCard && !holdsMasterCard() &&
        (isEquivalentUp(seatTop(), partnerRank(1)) || isEquivalentUp(partnerRank(1), seatTop()))) {
        return top(ctx);
    }
    return false;
}

// 40. Notrump or trumps placed: unblock the short honour and plan the counted long suit,
// where the seat holds the only master outside.
bool unblockAndPlanLongSuit(PlayContext& ctx, const SecondHand& h) {
    AGlobal& g = sharedGlobal();
    if ((trumpContract() && !h.trumpsPlaced) || !flag() || seatRank(3) != kNoCard ||
        seatTop() < kJack || !ourSideHoldsTopCards(false) ||
        !isEquivalentUp(partnerRank(1), seatTop())) {
        return false;
    }
    const Suit c = g.countedLongestSuit;
    if (!inSuitRange(c) || c == h.suit || !holdsMasterInSuit(c) || partnerLengthIn(c) != 0 ||
        findSuitWithMasterForPlay(h.suit) != c || findSuitWithMasterExcludingTwo(c, h.suit) != 0) {
        return false;
    }
    g.curSuit = h.suit;
    top(ctx);
    g.planSuit = c;
    g.planSeat = g.curSeat;
    g.planFlag = 0;
    return true;
}

// 41. A short honour equal to partner's top card, no master: hand over, except notrump at
// trick one with the seat's long suit headed and partner's ace here.
bool shortHonourEqualToPartners(PlayContext& ctx, const SecondHand& h) {
    const AGlobal& g = sharedGlobal();
    if (!flag() || seatRank(3) != kNoCard || seatTop() < kJack || played(h) >= 2 ||
        holdsMasterCard() ||
        !(isEquivalentUp(seatTop(), partnerRank(1)) || isEquivalentUp(partnerRank(1), seatTop()))) {
        return false;
    }
    const Suit c = g.countedLongestSuit;
    const bool longSuitReady = h.tricks == 0 && !trumpContract() && inSuitRange(c) && c != h.suit &&
                               partnerLengthIn(c) == 2 && partnerRankIn(c, 2) >= kQueen &&
                               seatRankIn(c, 1) >= kQueen && seatLengthIn(c) >= 6 &&
                               partnerRank(1) == kAce;
    if (longSuitReady) return false;
    return handOver(ctx, h);
}

// 42. Trumps out, a nearly played side suit partner is void in: win with the short honour
// when another suit can be established and run.
bool shortHonourInPlayedOutSuit(PlayContext& ctx, const SecondHand& h) {
    if (trumpContract() && !h.trumpsPlaced && h.suit != h.trumps && flag() &&
        seatRank(3) == kNoCard && played(h) >= 9 && partnerRank(1) == kNoCard &&
        seatTop() >= kJack && partnerRankIn(h.trumps, 1) != kNoCard && canEstablishSuit() &&
        findSuitWithMasterForPlay(h.suit) > 0) {
        sharedGlobal().curSuit = h.suit;
        return winOrLow(ctx);
    }
    return false;
}

// 43. King doubleton, partner without the ace: hand over.
bool kingDoubleton(PlayContext& ctx, const SecondHand& h) {
    if (flag() && partnerRank(1) != kAce && seatLength() == 2 && seatTop() == kKing) {
        return handOver(ctx, h);
    }
    return false;
}

// 44. Notrump at trick one, king-jack-ten over a low card: the ten, or win or low when
// partner's singleton is level with the ten.
bool kingJackTen(PlayContext& ctx, const SecondHand& h) {
    if (planTrickMargin() < 1 || !flag() || h.tricks != 0 || trumpContract() ||
        seatRank(1) != kKing || seatRank(2) != kJack || seatRank(3) != kTen || toBeat() >= kTen) {
        return false;
    }
    ctx.decided = 1;
    if (partnerRank(2) != kNoCard || partnerRank(1) == kNoCard ||
        !isEquivalentUp(partnerRank(1), kTen)) {
        return recordIndex(ctx, 3);
    }
    return winOrLow(ctx);
}

// 45. Ace doubleton opposite partner's low cards in a five-card fit, early: win or low (in
// a trump contract at trick one only with trumps to spare).
bool aceDoubletonFiveCardFit(PlayContext& ctx, const SecondHand& h) {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel > '5' || h.tricks > 2 || seatLength() != 2 || seatTop() != kAce ||
        partnerRank(1) == kNoCard || partnerRank(1) > kNine || lengthWithDummy() != 5) {
        return false;
    }
    if (!trumpContract() || h.tricks > 0) return winOrLow(ctx);
    const int trumps = seatLengthIn(h.trumps);
    if (trumps >= 2 && (g.countedLongestSuit != h.trumps || !g.trumpSafetyFlag || trumps < 6 ||
                        partnerRank(1) >= kQueen)) {
        return winOrLow(ctx);
    }
    return false;
}

// 46. Ace doubleton, partner's cards below the card led: the ace.
bool aceDoubletonOverLowPartner(PlayContext& ctx, const SecondHand&) {
    if (seatLength() == 2 && seatTop() == kAce && partnerRank(1) != kNoCard &&
        partnerRank(1) < sharedGlobal().currentTrick[1].rank && partnerRank(2) != kNoCard) {
        return top(ctx);
    }
    return false;
}

// 47. Notrump slam, one more loser sets it, and dummy has not chosen: the top card.
bool topInNotrumpSlam(PlayContext& ctx, const SecondHand&) {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel > '5' && opponentsWouldSetWith(1, false) && flag() && !g.ewCardChosenFlagB &&
        !trumpContract()) {
        return top(ctx);
    }
    return false;
}

// 48. A trump contract early with no trick to spare: the ace beside partner's short holding
// goes to the general choice.
bool aceBesideShortPartner(PlayContext& ctx, const SecondHand& h) {
    if (trumpContract() && h.tricks <= 2 && planTrickMargin() == 0 && seatTop() == kAce &&
        partnerRank(2) == kNoCard) {
        return handOver(ctx, h);
    }
    return false;
}

// 49. Notrump at trick one, honour doubleton opposite partner's honour third after the
// left-hand opponent bid: hand over.
bool honourDoubletonOppositeHonourThird(PlayContext& ctx, const SecondHand& h) {
    if (!trumpContract() && h.tricks == 0 && seatLength() == 2 &&
        (seatTop() == kQueen || seatTop() == kKing) && partnerLength() == 3 &&
        partnerRank(1) >= kQueen && lastOpponentBidByLho()) {
        return handOver(ctx, h);
    }
    return false;
}

// 50. Both hands void in a side suit and partner without trumps: ruff with the lowest trump.
bool lowRuffPartnerTrumpless(PlayContext& ctx, const SecondHand& h) {
    AGlobal& g = sharedGlobal();
    if (!trumpContract() || h.suit == h.trumps || seatTop() != kNoCard ||
        partnerRank(1) != kNoCard || partnerRankIn(h.trumps, 1) != kNoCard ||
        seatRankIn(h.trumps, 1) == kNoCard) {
        return false;
    }
    g.curSuit = h.trumps;
    if (selectLowestInSuit() != 0) ctx.decided = 1;
    recordCardToPlay();
    return true;
}

// 51. King-queen with partner void and a long trump fit early: win or low.
bool kingQueenPartnerVoid(PlayContext& ctx, const SecondHand& h) {
    const AGlobal& g = sharedGlobal();
    if (trumpContract() && h.tricks <= 4 && partnerRankIn(h.trumps, 1) != kNoCard &&
        seatRank(1) == kKing && seatRank(2) == kQueen && partnerRank(1) == kNoCard &&
        highestPlayed(h.suit) != kAce && toBeat() <= kQueen && partnershipTrumpCount() > 8 &&
        g.trumpSafetyFlag && lastOpponentBidByLho()) {
        sharedGlobal().curSuit = h.suit;
        return winOrLow(ctx);
    }
    return false;
}

// 52. The seat void while partner's top card beats the card led: a discard or signal.
bool voidBelowPartnersWinner(PlayContext& ctx, const SecondHand& h) {
    if (!sharedGlobal().levelAdvanced || !trumpContract() || seatTop() != kNoCard) return false;
    const bool fewPlayed = played(h) < 8 || (played(h) < 10 && lengthWithDummy() <= 5);
    if (fewPlayed && ourSideHoldsTopCards(false) && toBeat() < partnerRank(1) &&
        chooseCardWhenVoidOrSignal()) {
        takeChosenCard(ctx.decided);
        return true;
    }
    return false;
}

constexpr Rule kChosenCardRules[] = {
    partnerSingletonTouching,            // 25
    secondCardUnderPartnersSingleton,    // 26
    masterAfterKingLead,                 // 27
    topOverPartnersSingleton,            // 28
    firstTrickHonourLed,                 // 29
    firstTrickTouchingShort,             // 30
    chosenOverJackAfterQueenWon,         // 31
    afterOpponentsWonHigh,               // 32
    chosenOverHonourLed,                 // 33
    firstTrickHonourDoubleton,           // 34
    kingJackDoubleton,                   // 35
    firstTrickKingDoubletonLowLead,      // 36
    kingLowWithPlannedSuit,              // 37
    kingLowOppositeJackRule,             // 38
    unblockForPartnersLongSuit,          // 39
    unblockAndPlanLongSuit,              // 40
    shortHonourEqualToPartners,          // 41
    shortHonourInPlayedOutSuit,          // 42
    kingDoubleton,                       // 43
    kingJackTen,                         // 44
    aceDoubletonFiveCardFit,             // 45
    aceDoubletonOverLowPartner,          // 46
    topInNotrumpSlam,                    // 47
    aceBesideShortPartner,               // 48
    honourDoubletonOppositeHonourThird,  // 49
    lowRuffPartnerTrumpless,             // 50
    kingQueenPartnerVoid,                // 51
    voidBelowPartnersWinner,             // 52
};

}  // namespace

bool declarerSecondChosenCardRules(PlayContext& ctx, const SecondHand& h) {
    for (Rule rule : kChosenCardRules) {
        sharedGlobal().curSuit = h.suit;
        if (rule(ctx, h)) return true;
    }
    sharedGlobal().curSuit = h.suit;
    return false;
}

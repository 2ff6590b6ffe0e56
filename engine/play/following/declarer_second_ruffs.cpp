#include "engine/play/following/declarer_second_ruffs.h"

#include <cstdint>

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/partnership_trumps.h"
#include "engine/core/play_state.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/card_choice/void_card_choice.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/lead_suit_pickers.h"
#include "engine/play/east_west/partner_trick_questions.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/following/declarer_second_ruff_tests.h"
#include "engine/play/following/declarer_third_groups.h"
#include "engine/play/following/ruff_when_void.h"
#include "engine/play/leading/tree_predicates.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

using namespace second_hand_terms;
using third_hand_steps::recordIndex;
using third_hand_steps::winOrLow;

using Rule = bool (*)(PlayContext&, const SecondHand&);

int played(const SecondHand& h) {
    return playedCountOf(h.suit);
}

bool seatVoid() {
    return seatTop() == kNoCard;
}

bool seatHoldsTrump(const SecondHand& h) {
    return seatRankIn(h.trumps, 1) != kNoCard;
}

bool partnerHoldsTrump(const SecondHand& h) {
    return partnerRankIn(h.trumps, 1) != kNoCard;
}

// Ruff the suit led; the rule set ends.
bool ruff(PlayContext& ctx, const SecondHand& h) {
    sharedGlobal().curSuit = h.suit;
    ruffWhenVoid(ctx.decided);
    return true;
}

// Dummy holds fewer trumps than partner (partner's count recounts the acting hand as the
// seat's).
bool dummyShorterInTrumpsThanPartner() {
    const std::int32_t dummy = dummyTrumpCount();
    return dummy < partnerTrumpCount();
}

// 53. Trumps placed, one more loser sets us and partner cannot beat the card: ruff.
bool ruffWhenPartnerLoses(PlayContext& ctx, const SecondHand& h) {
    if (trumpContract() && h.trumpsPlaced && opponentsWouldSetWith(1, false) && seatVoid() &&
        seatHoldsTrump(h) && partnerRank(1) != kNoCard && partnerRank(1) < toBeat()) {
        return ruff(ctx, h);
    }
    return false;
}

// 54. With a trick to spare, the seat void: discard a singleton rather than ruff.
bool discardSingleton(PlayContext& ctx, const SecondHand& h) {
    AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced || opponentsWouldSetWith(1, false) || !trumpContract() || !seatVoid() ||
        !seatHoldsTrump(h) || !(findLowSingletonToLead() || findHighSingletonSuit())) {
        return false;
    }
    if (!findLowSingletonToLead()) g.curSuit = g.chosenSuit;
    g.curCardIndex = 1;
    ctx.decided = 1;
    return true;
}

// 55. The ace over the king led, partner holding the queen: take it unless a ruff threatens.
bool aceOverKingLed(PlayContext& ctx, const SecondHand& h) {
    if (seatTop() != kAce || partnerRank(1) != kQueen || toBeat() != kKing) return false;
    if (!trumpContract() || h.trumpsPlaced) return top(ctx);
    if (played(h) < 8 && firstSuitOpponentRuffed() != h.suit) {
        sharedGlobal().curSuit = h.suit;
        return top(ctx);
    }
    return false;
}

// Gate C: the seat's and short partner's top cards touch above the card to beat.
bool touchingWithShortPartner(PlayContext& ctx, const SecondHand&) {
    if (partnerRank(2) == kNoCard && seatRank(2) != kNoCard &&
        adjacent(seatTop(), partnerRank(1)) && toBeat() < seatTop()) {
        return winOrLow(ctx);
    }
    return false;
}

// 56. Queen doubleton opposite partner's short ace, the king out, a low bid on the left.
bool queenDoubletonOppositeAce(PlayContext& ctx, const SecondHand&) {
    if (seatLength() == 2 && seatTop() == kQueen && partnerRank(3) == kNoCard &&
        partnerRank(1) == kAce && !isRankAccountedFor(kKing) && lastOpponentBidByLho() &&
        theirLastBid(1) <= '2' && !ourSideFlagF()) {
        return winOrLow(ctx);
    }
    return false;
}

// 57. A short card between the card to beat and partner's top card, the left-hand opponent
// having bid: the top card.
bool shortCardBelowPartner(PlayContext& ctx, const SecondHand&) {
    if (seatRank(3) == kNoCard && seatTop() < partnerRank(1) && seatTop() > toBeat() &&
        lastOpponentBidByLho()) {
        return top(ctx);
    }
    return false;
}

// 58. A low card led, the seat's short ten or better over partner's low cards: the top card.
bool shortHonourOverLowLead(PlayContext& ctx, const SecondHand&) {
    if (!sharedGlobal().levelBasic && toBeat() <= kSeven && seatRank(3) == kNoCard &&
        seatTop() >= kTen && partnerRank(1) <= kNine && !holdsMasterCard()) {
        return top(ctx);
    }
    return false;
}

// 59. An honour led, the seat's three cards nine or better over partner's low cards: the top.
bool coverHonourWithLength(PlayContext& ctx, const SecondHand&) {
    if (toBeat() >= kJack && partnerRank(1) <= kTen && partnerRank(2) != kNoCard &&
        seatRank(3) >= kNine && seatTop() > toBeat()) {
        return top(ctx);
    }
    return false;
}

// 60. Both void, trumps placed, partner down to one side suit it is short in: ruff.
bool ruffBothVoidTrumpsPlaced(PlayContext& ctx, const SecondHand& h) {
    if (trumpContract() && seatHoldsTrump(h) && partnerRank(1) == kNoCard && seatVoid() &&
        h.trumpsPlaced && holdsOneSideSuitWithTrumps(true) &&
        partnerLengthIn(sharedGlobal().chosenSuit) <= 1) {
        return ruff(ctx, h);
    }
    return false;
}

// 61. Late, both void with trumps out and no control: discard the lowest of partner's one
// side suit.
bool discardFromPartnersSideSuit(PlayContext& ctx, const SecondHand& h) {
    AGlobal& g = sharedGlobal();
    if (h.tricks <= 9 || !trumpContract() || h.trumpsPlaced || partnerRank(1) != kNoCard ||
        partnerLengthIn(h.trumps) < 2 || !seatHoldsTrump(h) || !seatVoid() || h.suit == h.trumps ||
        !holdsOneSideSuitWithTrumps(true) || g.chosenSuit == h.suit ||
        holdsMasterInSuit(g.chosenSuit) || partnerLengthIn(g.chosenSuit) > 1 ||
        trumpControlTest() || !opponentsWouldSetWith(1, false) || !chooseLowestCardOfChosenSuit()) {
        return false;
    }
    g.curCardIndex = g.chosenCardIndex;
    ctx.decided = 1;
    return true;
}

// 62. Both void, the trumps counted out: ruff when partner is down to one short side suit and
// the seat's top trump beats the opponents'.
bool ruffBothVoidTrumpsCounted(PlayContext& ctx, const SecondHand& h) {
    if (!trumpContract() || partnerRank(1) != kNoCard || !seatVoid()) return false;
    if (!h.trumpsPlaced) {
        if (trumpsWithPartnerCount() + playedCountInSuit(true) != 12 || !seatHoldsTrump(h)) {
            return false;
        }
    }
    if (holdsOneSideSuitWithTrumps(true) && partnerLengthIn(sharedGlobal().chosenSuit) <= 1 &&
        topTrumpBeatsOpponents(false)) {
        return ruff(ctx, h);
    }
    return false;
}

// 63. Early, a long strong trump fit and a king to finesse for: ruff.
bool ruffBeforeKingFinesse(PlayContext& ctx, const SecondHand& h) {
    if (h.tricks <= 4 && trumpContract() && seatVoid() && seatHoldsTrump(h) &&
        partnershipTrumpCount() > 8 && countHighTrumpsWithPartner() > 4 &&
        findSuitForFinesseOfKing()) {
        return ruff(ctx, h);
    }
    return false;
}

// 64. Both void, dummy the shorter trump hand with a low trump to spare, and partner's low
// singleton to ruff later: ruff.
bool ruffTowardsPartnersSingleton(PlayContext& ctx, const SecondHand& h) {
    if (!trumpContract() || partnerRank(1) != kNoCard || !seatHoldsTrump(h) || !seatVoid()) {
        return false;
    }
    const std::int32_t dummy = dummyTrumpCount();
    if (dummy < partnerTrumpCount() && seatRankIn(h.trumps, dummy) <= kNine &&
        pickPartnerLowSingletonSuit(h.trumpsPlaced)) {
        return ruff(ctx, h);
    }
    return false;
}

// 65. Trumps placed, both void, partner down to trumps and one suit: ruff unless the
// tricks lost in that suit would set us.
bool ruffWithPartnerTwoSuited(PlayContext& ctx, const SecondHand& h) {
    AGlobal& g = sharedGlobal();
    if (!h.trumpsPlaced || !trumpContract() || partnerRank(1) != kNoCard || !seatVoid() ||
        !seatHoldsTrump(h) || !partnerLongSuitsPattern(g.chosenSuit)) {
        return false;
    }
    const int length = sideLengthInSuit(g.chosenSuit);
    if (!opponentsWouldSetWith(length - heldCountOfChosenSuit() - 1, false)) return ruff(ctx, h);
    return false;
}

// 66. Early with weak cards and three low trumps beside partner's trump king, against a high
// bid on the right: ruff.
bool ruffWithLowTrumpsEarly(PlayContext& ctx, const SecondHand& h) {
    const AGlobal& g = sharedGlobal();
    if (trumpContract() && h.tricks <= 4 && partnerRank(1) == kNoCard && played(h) < 2 &&
        seatVoid() && g.bidderHcp <= 1 && !g.trumpSafetyFlag &&
        partnerRankIn(h.trumps, 2) == kKing && seatLengthIn(h.trumps) == 3 &&
        seatRankIn(h.trumps, 1) <= kNine && lastOpponentBidByRho() && theirLastBid(1) > '3') {
        return ruff(ctx, h);
    }
    return false;
}

// 67. A small slam with trumps placed, both void, dummy the shorter trump hand: ruff when a
// discard or signal is on offer.
bool ruffInSlamBothVoid(PlayContext& ctx, const SecondHand& h) {
    if (trumpContract() && sharedGlobal().callLevel == '6' && h.trumpsPlaced &&
        partnerRank(1) == kNoCard && seatVoid() && seatHoldsTrump(h) &&
        dummyShorterInTrumpsThanPartner() && chooseCardWhenVoidOrSignal()) {
        return ruff(ctx, h);
    }
    return false;
}

// 68. Both void, dummy the shorter trump hand: the discard or signal.
bool discardBothVoid(PlayContext& ctx, const SecondHand&) {
    if (trumpContract() && partnerRank(1) == kNoCard && seatVoid() &&
        dummyShorterInTrumpsThanPartner() && chooseCardWhenVoidOrSignal()) {
        takeChosenCard(ctx.decided);
        return true;
    }
    return false;
}

// 69. The master when the trumps and the run of a side master make the contract.
bool masterWhenRunMakesContract(PlayContext& ctx, const SecondHand& h) {
    if (sharedGlobal().levelAdvanced && trumpContract() &&
        (h.trumpsPlaced || !opponentShowedOutOfCurrentSuit()) && !ourSideHoldsTopCards(false) &&
        holdsMasterCard() && toBeat() < seatTop() && masterRunMakesContract()) {
        return top(ctx);
    }
    return false;
}

// 70. Trick one, the queen led through king third: cover, partner holding ten-eight.
bool coverQueenFromKingThird(PlayContext& ctx, const SecondHand& h) {
    if (sharedGlobal().levelAdvanced && trumpContract() && h.tricks == 0 && toBeat() == kQueen &&
        h.suit != h.trumps && seatLength() == 3 && seatTop() == kKing &&
        partnerRank(4) == kNoCard && partnerRank(1) == kTen && partnerRank(2) == kEight) {
        return top(ctx);
    }
    return false;
}

// 71. Trick one of a slam, an honour led through ace third: the ace.
bool aceAgainstHonourInSlam(PlayContext& ctx, const SecondHand& h) {
    const AGlobal& g = sharedGlobal();
    if (g.levelAdvanced && trumpContract() && h.tricks == 0 && seatTop() == kAce &&
        g.playRuleFlagE && g.callLevel > '5' && toBeat() >= kQueen && h.suit != h.trumps &&
        partnerRank(1) < toBeat() && seatRank(2) < toBeat() && seatLength() == 3 &&
        partnerLength() == 3) {
        return top(ctx);
    }
    return false;
}

// 72. The ace of a short fit when partner's long trumps can ruff elsewhere and a suit is
// ready to cash.
bool aceWithPartnerRuffing(PlayContext& ctx, const SecondHand& h) {
    AGlobal& g = sharedGlobal();
    if (!trumpContract() || played(h) >= 4 || seatTop() != kAce || h.suit == h.trumps ||
        partnerRank(1) > kJack || seatRank(2) > kJack || lengthWithDummy() > 5 ||
        partnerRank(3) != kNoCard || !sidePlannedTrumpSuit() || partnershipTrumpCount() <= 8) {
        return false;
    }
    const bool ruffingSuit =
        pickSuitPartnerIsVoidIn() || (partnerHasSingletonSideSuit() && h.trumps != g.chosenSuit);
    if (ruffingSuit && findSuitToCashOrEstablish(false) && partnerLengthIn(h.trumps) >= 4) {
        g.curSuit = h.suit;
        return top(ctx);
    }
    return false;
}

// 73. A part score with the ace out: the top card from queen second over partner's length,
// when the seat is two-suited with trumps; the suit is planned.
bool topBeforeQueenWithTwoSuiter(PlayContext& ctx, const SecondHand& h) {
    AGlobal& g = sharedGlobal();
    if (!trumpContract() || played(h) >= 4 || g.callLevel > '3' || isRankAccountedFor(kAce) ||
        h.suit == h.trumps || partnerRank(2) < kNine || partnerRank(3) == kNoCard ||
        seatRank(2) != kQueen || lengthWithDummy() <= 7 || !sidePlannedTrumpSuit()) {
        return false;
    }
    std::int32_t first = 0;
    std::int32_t second = 0;
    if (!longSuitsPattern(first, second) || (first != h.trumps && second != h.trumps)) {
        return false;
    }
    g.curSuit = h.suit;
    top(ctx);
    g.planSuit = h.suit;
    g.planSeat = g.curSeat;
    g.planFlag = 0;
    return true;
}

// 74. The master doubleton early, a plan against the opponents' king in another suit.
bool masterDoubletonWithKingPlan(PlayContext& ctx, const SecondHand& h) {
    if (trumpContract() && h.tricks <= 4 && sidePlannedTrumpSuit() && holdsMasterCard() &&
        seatLength() == 2 && !ourSideHonoursAllWin() && partnerLength() >= 2 &&
        partnerRank(1) <= kJack && planSingletonAgainstKingPlayed()) {
        sharedGlobal().curSuit = h.suit;
        return top(ctx);
    }
    return false;
}

// 75. Short queen second with the ace out, partner long and low: the queen.
bool queenSecondOverPartnersLength(PlayContext& ctx, const SecondHand& h) {
    if (seatRank(2) == kQueen && !isRankAccountedFor(kAce) && seatRank(4) == kNoCard &&
        partnerLength() >= 3 && partnerRank(1) <= kJack && played(h) < 4) {
        return recordIndex(ctx, 2);
    }
    return false;
}

// 76. A short winner over the card led, the ace out and partner long with an honour: the top.
bool shortTopOverPartnersHonours(PlayContext& ctx, const SecondHand& h) {
    if (seatTop() >= kTen && seatTop() > toBeat() && !isRankAccountedFor(kAce) &&
        seatRank(3) == kNoCard && partnerLength() >= 3 && partnerRank(1) >= kQueen &&
        played(h) < 4) {
        return top(ctx);
    }
    return false;
}

// 77. Trick one in the side's weak short suit, the seat void with low trumps and partner's
// king or ace third: the discard or signal.
bool discardInWeakShortSuit(PlayContext& ctx, const SecondHand& h) {
    const AGlobal& g = sharedGlobal();
    if (h.tricks == 0 && trumpContract() && seatRankIn(h.trumps, 1) <= kTen &&
        partnerRankIn(h.trumps, 1) <= kTen && partnerRank(3) != kNoCard &&
        partnerRank(3) <= kNine && h.suit == g.weakShortSuit && seatVoid() &&
        partnerRank(1) >= kKing && chooseCardWhenVoidOrSignal()) {
        takeChosenCard(ctx.decided);
        return true;
    }
    return false;
}

// 78. Notrump at trick one, a low card led: win or low with jack or queen short opposite
// partner's jack or queen in a five-card fit.
bool lowLeadMiddleHonours(PlayContext& ctx, const SecondHand& h) {
    if (!trumpContract() && toBeat() <= kFive && h.tricks == 0 && seatRank(3) == kNoCard &&
        (seatTop() == kJack || seatTop() == kQueen) && partnerLength() >= 2 &&
        (partnerRank(1) == kJack || partnerRank(1) == kQueen) && lengthWithDummy() == 5) {
        return winOrLow(ctx);
    }
    return false;
}

// 79. A short honour touching partner's top card (no ace there), early in the suit: unblock
// with the top card.
bool unblockShortHonour(PlayContext& ctx, const SecondHand& h) {
    AGlobal& g = sharedGlobal();
    if (played(h) < 2 && seatRank(3) == kNoCard && seatTop() >= kJack && partnerLength() >= 2 &&
        partnerRank(1) != kAce && adjacent(seatTop(), partnerRank(1))) {
        ctx.decided = 1;
        g.curCardIndex = 1;
        updateTrickWinner();
        return true;
    }
    return false;
}

// 80. The seat void against a notrump bidder on the right with one trump out, the seat's
// master trump and the right-hand opponent void in trumps: the discard or signal, or no card.
bool discardAgainstLastTrump(PlayContext& ctx, const SecondHand& h) {
    if (!trumpContract() || h.suit == h.trumps || !seatVoid() || !lastOpponentBidByRho() ||
        theirLastBid(2) != 't' || !trumpsAllOut(1)) {
        return false;
    }
    sharedGlobal().curSuit = h.suit;
    const bool sideWins = (partnerHoldsTrump(h) && partnerRank(1) == kNoCard) ||
                          (allCardsOfSuitAccounted() && toBeat() < partnerRank(1)) ||
                          ourSideHoldsTopCards(false);
    if (!sideWins || !holdsMasterInTrumps() || !rhoVoidInTrumps()) return false;
    sharedGlobal().curSuit = h.suit;
    if ((partnerRank(1) != kNoCard || seatHoldsTrump(h)) && chooseCardWhenVoidOrSignal()) {
        takeChosenCard(ctx.decided);
    }
    return true;
}

// 81. A small slam with a trick to spare: the master over partner's honour two below, when
// partner's ace-headed suit noted for it waits.
bool masterBeforePartnersNotedSuit(PlayContext& ctx, const SecondHand& h) {
    const AGlobal& g = sharedGlobal();
    if (!trumpContract() || g.callLevel != '6' || planTrickMargin() <= 0 || toBeat() >= seatTop() ||
        played(h) >= 2 || partnerLength() < 2 || opponentShowedOutOfCurrentSuit() ||
        !holdsMasterCard() || ourSideHoldsTopCards(false) || seatTop() != partnerRank(1) + 2) {
        return false;
    }
    const Suit b = g.planMemoD[1];
    if (inSuitRange(b) && b != h.suit && partnerRankIn(b, 1) == kAce &&
        partnerRankIn(b, 2) != kNoCard && seatRankIn(b, 1) != kNoCard && playedCountOf(b) < 3 &&
        h.partner == g.planMemoD[2] && opponentsWouldSetWith(1, false)) {
        sharedGlobal().curSuit = h.suit;
        return winOrLow(ctx);
    }
    return false;
}

// 82. The master when one more loser sets us and the suit is still safe from a ruff.
bool masterWhileSafe(PlayContext& ctx, const SecondHand& h) {
    if (!trumpContract() || toBeat() >= seatTop() || seatVoid()) return false;
    const bool safe =
        h.trumpsPlaced || (played(h) < 8 && (partnerRank(1) != kNoCard || !partnerHoldsTrump(h)) &&
                           !opponentShowedOutOfCurrentSuit());
    if (safe && holdsMasterCard() && !ourSideHoldsTopCards(false) &&
        opponentsWouldSetWith(1, false)) {
        return top(ctx);
    }
    return false;
}

// 83. Trick one of a slam: the ace of a six-card fit when partner's last card falls under it,
// except with a trick to spare and honours to finesse against the king.
bool aceInSlamSixCardFit(PlayContext& ctx, const SecondHand& h) {
    AGlobal& g = sharedGlobal();
    if (g.callLevel <= '5' || h.tricks != 0 || seatTop() != kAce || partnerRank(1) == kNoCard ||
        ourSideHoldsTopCards(false) || sideLengthInCurrentSuit() != 6 || !cardAfterCountIsLast()) {
        return false;
    }
    const bool finesseKing = planTrickMargin() > 0 && seatRank(2) >= kJack &&
                             partnerRank(1) >= kJack && !isRankAccountedFor(kKing) &&
                             toBeat() <= kSix;
    if (finesseKing) return false;
    g.playMemoSuitA = 0;
    g.curSuit = h.suit;
    return top(ctx);
}

constexpr Rule kRuffRulesBeforeGate[] = {
    ruffWhenPartnerLoses,  // 53
    discardSingleton,      // 54
    aceOverKingLed,        // 55
};

constexpr Rule kRulesAfterGate[] = {
    queenDoubletonOppositeAce,      // 56
    shortCardBelowPartner,          // 57
    shortHonourOverLowLead,         // 58
    coverHonourWithLength,          // 59
    ruffBothVoidTrumpsPlaced,       // 60
    discardFromPartnersSideSuit,    // 61
    ruffBothVoidTrumpsCounted,      // 62
    ruffBeforeKingFinesse,          // 63
    ruffTowardsPartnersSingleton,   // 64
    ruffWithPartnerTwoSuited,       // 65
    ruffWithLowTrumpsEarly,         // 66
    ruffInSlamBothVoid,             // 67
    discardBothVoid,                // 68
    masterWhenRunMakesContract,     // 69
    coverQueenFromKingThird,        // 70
    aceAgainstHonourInSlam,         // 71
    aceWithPartnerRuffing,          // 72
    topBeforeQueenWithTwoSuiter,    // 73
    masterDoubletonWithKingPlan,    // 74
    queenSecondOverPartnersLength,  // 75
    shortTopOverPartnersHonours,    // 76
    discardInWeakShortSuit,         // 77
    lowLeadMiddleHonours,           // 78
    unblockShortHonour,             // 79
    discardAgainstLastTrump,        // 80
    masterBeforePartnersNotedSuit,  // 81
    masterWhileSafe,                // 82
    aceInSlamSixCardFit,            // 83
};

template <std::size_t N>
bool runRules(const Rule (&rules)[N], PlayContext& ctx, const SecondHand& h) {
    for (Rule rule : rules) {
        sharedGlobal().curSuit = h.suit;
        if (rule(ctx, h)) return true;
    }
    sharedGlobal().curSuit = h.suit;
    return false;
}

}  // namespace

bool declarerSecondRuffRules(PlayContext& ctx, const SecondHand& h) {
    // Ruffing or discarding, and the ace over the king led.
    if (runRules(kRuffRulesBeforeGate, ctx, h)) return true;
    // Gate C: touching top cards with partner short end the rule set.
    sharedGlobal().curSuit = h.suit;
    if (touchingWithShortPartner(ctx, h)) return true;
    // The honour and trump rules.
    return runRules(kRulesAfterGate, ctx, h);
}

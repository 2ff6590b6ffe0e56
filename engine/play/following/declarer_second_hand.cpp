#include "engine/play/following/declarer_second_hand.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/shown_out_marks.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/general_chooser.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/east_west/suit_pickers.h"
#include "engine/play/following/declarer_second_chosen_card.h"
#include "engine/play/following/declarer_second_hand_closing.h"
#include "engine/play/following/declarer_second_ruffs.h"
#include "engine/play/following/declarer_second_terms.h"
#include "engine/play/following/declarer_third_groups.h"
#include "engine/play/following/hand_over.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/play_summary.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

using namespace third_hand_steps;
using second_hand_terms::seatTop;
using second_hand_terms::toBeat;
using second_hand_terms::top;
using second_hand_terms::trumpContract;

bool ownSuitCase(const SecondHand& h) {
    return sharedGlobal().actingLetter == h.bidderLetter && h.suit == h.bidSuit;
}

// Notrump, trumps placed, or the opponents have not both shown out of the suit.
bool notBothShownOut(const SecondHand& h) {
    return !trumpContract() || h.trumpsPlaced || !opponentsBothShownOut();
}

bool atMostOne(Rank second) {
    return second == kNoCard;
}

bool handOver(PlayContext& ctx) {
    return handOverInSuitLed(ctx);
}

bool lastBidOneLevel(const SecondHand& h) {
    return h.lastBid[1] == '1';
}

// Gate A: an ace with partner short in a trump contract goes to the card chooser.
bool gateA(const SecondHand& h) {
    return seatTop() == kAce && h.tricks <= 4 && !ourSideHoldsTopCards(false) &&
           !sidePlannedCurrentSuit() && atMostOne(partnerRank(2)) && trumpContract() &&
           (h.trumpsPlaced || !opponentsBothShownOut());
}

// Rule 1: the defenders discouraged their honour lead at the first trick.
bool discouragedHonourLead(PlayContext& ctx, const SecondHand& h) {
    const AGlobal& g = sharedGlobal();
    const bool bidLow = h.lastBid[1] == '1' || (h.lastBid[1] == '2' && h.lastBid[2] == kClubLetter);
    if (!g.levelAdvanced || !bidLow || !trumpContract() || seatTop() != kAce || h.tricks != 1 ||
        ourSideHoldsTopCards(false) || sidePlannedCurrentSuit() || h.trumpsPlaced ||
        opponentsBothShownOut() || g.lastTrickWinner.suit == h.suit) {
        return false;
    }
    const Rank signal = g.lastTrick[3].rank;
    const bool discouraging = theirConvention("myRevSignF") ? signal > 4 : signal <= 4;
    if (g.lastTrick[1].rank > kTen && discouraging) return handOver(ctx);
    return false;
}

// Rule 2: an ace in a long suit at the first trick, or a lone high trump to keep.
bool aceKeptBack(PlayContext& ctx, const SecondHand& h) {
    if (seatTop() == kAce) {
        if (h.tricks == 0 && sideLengthInCurrentSuit() > 10) return handOver(ctx);
        if (h.tricks <= 4 && !ourSideHoldsTopCards(false) && !sidePlannedCurrentSuit() &&
            trumpControlTest() && sidePlannedTrumpSuit() && seatLengthIn(h.trumps) == 1 &&
            seatRankIn(h.trumps, 1) >= kJack && !h.trumpsPlaced && h.suit != h.trumps &&
            !ownSuitCase(h)) {
            return handOver(ctx);
        }
        return false;
    }
    if (partnerRank(1) == kAce && h.tricks == 0 && sideLengthInCurrentSuit() > 10) {
        return handOver(ctx);
    }
    return false;
}

}  // namespace

std::int32_t eastWestDeclarerSecondHandRules(PlayContext& ctx) {
    AGlobal& g = sharedGlobal();
    SecondHand h;
    // Entry: the terms, our bids, and partner's counts as the acting hand's.
    h.tricks = completedTrickCount();
    h.partner = partnerSeat();
    h.trumpsPlaced = trumpsAccountedFor();
    h.trumps = g.trumpSuit;
    h.suit = g.curSuit;
    CallChars summary{};
    describePlayHand(summary);
    const std::int32_t bid = strainIndex(firstBidSuitWithHonour());
    h.bidSuit = bid > 0 ? bid : 0;
    h.bidderLetter = summary[3];
    ourLastBid(h.lastBid);
    g.curSuit = h.suit;
    setActingSeatToPartner();
    g.bidderSeat = g.savedLeadSeat;

    // Gate A: the ace with partner short in a trump contract.
    if (gateA(h)) return handOver(ctx);
    // 1. The defenders discouraged their honour lead.
    if (discouragedHonourLead(ctx, h)) return 1;
    // 2. The ace held back in a long suit or beside a lone high trump.
    if (aceKeptBack(ctx, h)) return 1;
    // 3. Notrump at trick one: the ace from a six-card fit with the king out.
    if (!trumpContract() && seatTop() == kAce && h.tricks == 0 && partnerRank(1) >= kJack &&
        seatRank(2) >= kJack && lengthWithDummy() == 6 && !isRankAccountedFor(kKing)) {
        return top(ctx);
    }
    // 4. After our 1NT, the king out: A-Q-x (or A-J-x) over partner's jack (or queen), single
    //    or doubleton, wins with the second card now and keeps the ace as an entry.
    if (h.lastBid[1] == '1' && h.lastBid[2] == kNotrumpLetter && !trumpContract() &&
        seatTop() == kAce && h.tricks == 0 && seatRank(2) >= kJack && partnerRank(1) >= kJack &&
        seatRank(3) != kNoCard && partnerRank(3) == kNoCard && !isRankAccountedFor(kKing)) {
        g.ewPlayPair[1] = h.suit;
        g.ewPlayPair[2] = g.curSeat;
        return recordIndex(ctx, 2);
    }
    // 5. Notrump, the seven led: take the ace when the six-card fit will not block.
    if (!g.levelBasic && seatTop() == kAce && toBeat() < kNine && !trumpContract() &&
        h.tricks == 0 && g.currentTrick[1].rank == kSeven && !ourSideHoldsTopCards(false)) {
        const Rank w = workHandRank(h.suit, 2);
        const bool blocked =
            (w > toBeat() && partnerRank(1) < toBeat() && !compareCardWithDummy()) ||
            (partnerRank(1) > toBeat() && w < toBeat());
        if (lengthWithDummy() == 6 && blocked) return top(ctx);
    }
    // 6. Notrump, the counted long suit: the ace recorded, the cursor on the second card.
    if (seatTop() == kAce && !trumpContract() && h.tricks == 0 && opponentsWouldSetWith(1, false) &&
        !ourSideHoldsTopCards(false) && !sidePlannedCurrentSuit() && !ownSuitCase(h) &&
        g.countedLongestSuit == h.suit && atMostOne(partnerRank(2)) && seatRank(2) >= kTen &&
        seatRank(2) <= kQueen) {
        top(ctx);
        g.curCardIndex = 2;
        return 1;
    }
    // 7. Gate B: notrump, the ace when one more trick would set us.
    if (seatTop() == kAce && !trumpContract() && h.tricks <= 4 && opponentsWouldSetWith(1, false) &&
        !ourSideHoldsTopCards(false) && !sidePlannedCurrentSuit() && !ownSuitCase(h)) {
        return winOrLow(ctx);
    }
    const bool master = holdsMasterCard();
    // 8. The master touching partner's lone card.
    if (master && atMostOne(partnerRank(2)) && partnerRank(1) != kNoCard &&
        (partnerRank(1) == seatTop() - 1 || partnerRank(1) == seatTop() + 1) && !ownSuitCase(h) &&
        notBothShownOut(h) && toBeat() < seatTop()) {
        return winOrLow(ctx);
    }
    // 9. The master against a high bid on the right, trumps still out.
    if (trumpContract() && partnerRank(1) <= kNine && seatRank(2) <= kNine && master &&
        playedCountOf(h.suit) >= 4 && !h.trumpsPlaced && lastOpponentBidByRho() &&
        lastBidOneLevel(h) && theirLastBid(1) > '2' && !ownSuitCase(h)) {
        return winOrLow(ctx);
    }
    // 10. The ace over partner's queen in a planned suit.
    if (seatTop() == kAce && g.callLevel <= '5' && playedCountOf(h.suit) < 4 &&
        (!trumpContract() || h.trumpsPlaced || h.suit == h.trumps) && sidePlannedCurrentSuit() &&
        !isRankAccountedFor(kKing) && partnerRank(1) == kQueen && toBeat() < seatTop() &&
        findSuitToCashOrEstablish(false) && lengthWithDummy() < 10) {
        g.curSuit = h.suit;
        return winOrLow(ctx);
    }
    g.curSuit = h.suit;
    // 11. The master in dummy's long suit, partner short, when no side suit's honours win.
    if (g.countedLongestSuit == h.suit && master && atMostOne(partnerRank(2)) &&
        notBothShownOut(h) && toBeat() < seatTop() && ourSideHoldsTopCards(false) &&
        pickSuitWithWinningHonours(true) == 0) {
        g.curSuit = h.suit;
        return winOrLow(ctx);
    }
    g.curSuit = h.suit;
    // 12. The master from length with partner short and the top cards ours.
    if (master && seatLength() >= 2 && atMostOne(partnerRank(2)) && ourSideHoldsTopCards(false) &&
        notBothShownOut(h) && toBeat() < seatTop()) {
        return winOrLow(ctx);
    }
    // 13. Trumps led: win when our top trumps rule and partner is short elsewhere.
    if (h.suit == h.trumps && topTrumpBeatsOpponents(false) && ourSideHoldsTopCards(false) &&
        seatLength() >= 2 && partnerLength() >= 2 && inSuitRange(g.chosenSuitMemo) &&
        seatLengthIn(g.chosenSuitMemo) > 0 && partnerLengthIn(g.chosenSuitMemo) == 0) {
        return winOrLow(ctx);
    }
    // 14. Trick one: the ace with partner's honour when the king is out.
    if (h.tricks == 0 && h.suit != h.trumps && seatTop() == kAce && partnerRank(1) >= kJack) {
        const bool lowLead = toBeat() < kSeven;
        const bool leadAllowed =
            !lowLead || (lastOpponentBidByLho() && theirLastBidStrainIndex() == h.suit);
        if (leadAllowed && toBeat() <= kNine && seatRank(2) >= kJack &&
            !isRankAccountedFor(kKing) && lengthWithDummy() < 7) {
            g.curSuit = h.suit;
            return winOrLow(ctx);
        }
    }
    g.curSuit = h.suit;
    // 15. The master over partner's queen against a bid on the right.
    if (highestPlayed(h.suit) <= kTen && playedCountOf(h.suit) < 4 &&
        (partnerRank(1) == kQueen || (partnerRank(1) == kJack && seatRank(2) == kQueen)) &&
        master && g.actingLetter != h.bidderLetter && notBothShownOut(h) && toBeat() < seatTop() &&
        lastOpponentBidByRho()) {
        return winOrLow(ctx);
    }
    // 16. Trick one in our own long suit with ten trumps: win and note the suit.
    if (h.tricks == 0 && h.lastBid[3] == g.actingLetter && h.suit != h.trumps &&
        g.countedLongestSuit == h.suit && seatTop() == kAce && h.bidderLetter == h.lastBid[3] &&
        h.bidSuit != h.suit && !opponentsBothShownOut() && seatRank(2) <= kNine &&
        partnerRank(1) <= kNine && lengthWithDummy() == 8 && ourLastBidStrainIndex() == h.suit &&
        partnershipTrumpCount() == 10 && g.trumpSafetyFlag) {
        playWinningOrLow(ctx.decided);
        g.ewPlayPair[1] = h.suit;
        g.ewPlayPair[2] = g.curSeat;
        return 1;
    }
    g.curSuit = h.suit;
    // 17. Trick one: the master over a middle card with partner's length.
    if (h.tricks == 0 && master && !ownSuitCase(h) && notBothShownOut(h) && toBeat() >= kSeven &&
        toBeat() <= kJack && partnerRank(3) >= kTen && !ourSideDealtTopHonours(h.suit, false)) {
        g.curSuit = h.suit;
        return winOrLow(ctx);
    }
    g.curSuit = h.suit;
    // 18. The master beside partner's doubleton of equal cards.
    if (master && !ownSuitCase(h) && notBothShownOut(h) && toBeat() < seatTop() &&
        partnerLength() == 2 && isEquivalentUp(seatTop(), partnerRank(2)) &&
        partnerLacksCardAtCount()) {
        g.curSuit = h.suit;
        return winOrLow(ctx);
    }
    g.curSuit = h.suit;
    // 19. The master before the left-hand opponent can ruff, partner void.
    if (h.tricks > 0 && master && !ownSuitCase(h) && trumpContract() && h.suit != h.trumps &&
        !h.trumpsPlaced && partnerLength() == 0 && topTrumpBeatsOpponents(true) && lhoSuitMark() &&
        !lhoVoidInTrumps() && partnerCanWinElsewhere(false)) {
        g.curSuit = h.suit;
        return winOrLow(ctx);
    }
    g.curSuit = h.suit;
    // 20. The master trump when dummy's long suit is blocked by partner's honour.
    if (h.tricks > 0 && master && h.suit == h.trumps) {
        const Suit c = g.countedLongestSuit;
        if (c > 0 && c != h.trumps && partnerLengthIn(c) <= 1 && partnerRankIn(c, 1) >= kKing &&
            ourSideDealtTopHonours(c, false) && !partnerCanWinElsewhere(false) &&
            isEquivalentDown(seatRankIn(c, 1), partnerRankIn(c, 1), c)) {
            g.curSuit = h.suit;
            return winOrLow(ctx);
        }
    }
    g.curSuit = h.suit;
    // 21. The master when the left-hand opponent is marked and no other master is left.
    if (h.tricks > 0 && master && !ownSuitCase(h) && notBothShownOut(h) &&
        toBeat() < partnerRank(1) && lhoSuitMark() && findSuitWithMasterForPlay(h.suit) == 0) {
        g.curSuit = h.suit;
        return winOrLow(ctx);
    }
    g.curSuit = h.suit;
    // 22. Trumps led early with seven trumps: win and plan partner's side suit.
    if (h.tricks >= 1 && h.tricks <= 4 && master && h.bidderLetter == '0' && trumpContract() &&
        !h.trumpsPlaced && !opponentsBothShownOut() && h.suit == h.trumps && toBeat() < seatTop() &&
        g.trumpSafetyFlag && partnerRank(1) >= kKing && g.callLevel <= '5' &&
        partnershipTrumpCount() == 7) {
        const Suit e = handPlayEvaluation(true);
        g.curSuit = h.suit;
        if (e > 0 && partnerRankIn(e, 1) >= kJack && partnerRankIn(e, 2) <= kNine &&
            playedRank(e, 1) == kNoCard && pickSideSuitSeatIsVoidIn() &&
            partnerLengthIn(g.chosenSuit) >= 2 && !ourSideHoldsTopCards(true)) {
            g.planSuit = g.chosenSuit;
            g.planSeat = h.partner;
            g.planFlag = 1;
            g.curSuit = h.suit;
            return winOrLow(ctx);
        }
    }
    g.curSuit = h.suit;
    // 23. Trumps led after the opponents' king fell: the ace over partner's eight third.
    if (h.tricks > 0 && g.actingLetter != h.bidderLetter && h.suit == h.trumps && h.bidSuit > 0 &&
        h.bidSuit != h.suit && !h.trumpsPlaced && seatTop() == kAce && playedCountOf(h.suit) < 4 &&
        partnerRank(3) == kEight && partnerRank(1) > toBeat() && planTrickMargin() == 0 &&
        partnershipTrumpCount() == 8 && g.callLevel <= '3' && highestPlayed(h.suit) == kKing &&
        g.suitCardsOut[h.suit][1].seat != g.curSeat &&
        g.suitCardsOut[h.suit][1].seat != h.partner && !isRankAccountedFor(kJack) &&
        countHighTrumpsWithPartner() == 3) {
        g.curSuit = h.suit;
        return winOrLow(ctx);
    }
    g.curSuit = h.suit;
    // 24. A master later in the play goes to the card chooser, unless it unblocks.
    if (h.tricks > 0 && master && !ownSuitCase(h) && notBothShownOut(h) && toBeat() < seatTop()) {
        const bool partnerSingletonBelow = partnerLength() == 1 && partnerRank(1) > toBeat() &&
                                           partnerRank(1) == seatTop() - 2 &&
                                           cardHeldOrPlayed(false, 2, seatTop() - 1);
        const bool splitTenace = planTrickMargin() >= 1 && lengthWithDummy() <= 4 &&
                                 playedCountOf(h.suit) < 2 && g.callLevel <= '5' &&
                                 seatRank(2) == seatTop() - 2 && !isRankAccountedFor(seatTop() - 1);
        if (!partnerSingletonBelow && !splitTenace) return handOver(ctx);
    }
    g.curSuit = h.suit;
    // 25-52. A card already chosen, notrump's first trick, king or queen beside partner's.
    if (declarerSecondChosenCardRules(ctx, h)) return 1;
    // 53-83. Ruffs and discards, gate C, and the honour and trump rules.
    if (declarerSecondRuffRules(ctx, h)) return 1;
    g.curSuit = h.suit;
    // 84-132. The closing rules: win or low when none of them decides.
    eastWestDeclarerSecondHandClosingRules(ctx, h.tricks, h.trumpsPlaced);
    return 0;
}

void markSeatSuitF() {
    AGlobal& g = sharedGlobal();
    const int block = seatIndexNSEW(g.curSeat);
    if (block == 0 || !inSuitRange(g.curSuit)) return;
    g.seatSuitMarksF[block][g.curSuit] = 1;
}

/*
 * Answers yes-or-no questions that compare dummy's cards with those of the defender to act, suit
 * by suit or in the current suit. Almost nothing is passed in: seats, suit and winning card come
 * from the shared global state, which must be set before a call. Two of the suit searches also
 * write their find there, and on false those fields keep their earlier values. Questions about
 * another seat are asked by moving curSeat for a moment and putting it back.
 */
#include "engine/play/defender_third_hand/defence_support_tests.h"

#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/opening_lead/lead_auction_tests.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_pick_loop.h"

namespace {

bool isOurLastBidStrain(Suit suit) {
    return ourLastBidStrainIndex() == suit;
}

}  // namespace

bool findQuietSideSuit() {
    for (Suit suit : {kDiamonds, kClubs, kHearts, kSpades}) {
        if (!isSideSuit(suit) || playedRank(suit, 1) != kNoCard) continue;
        // A third card present means three or more. Dummy's ten-six-three facing our nine-five-two
        // passes, while a jack in dummy rejects the suit.
        if (dummyRankIn(suit, 3) == kNoCard || dummyRankIn(suit, 1) > kTen) continue;
        if (seatRankIn(suit, 3) == kNoCard || seatRankIn(suit, 1) > kNine) continue;
        if (isAuctionSuit(suit) || isOurLastBidStrain(suit)) continue;
        sharedGlobal().chosenSuit = suit;
        return true;
    }
    return false;
}

bool dummyMasterJustAboveUs() {
    const Rank w = sharedGlobal().trickWinningCard.rank;
    const Rank dummyTop = dummyRankIn(sharedGlobal().curSuit, 1);
    if (!dummyHoldsMaster() || dummyTop <= w) return false;
    const Rank top = seatRank(1);
    // With the nine winning, dummy's queen and our jack-ten pass: the jack is one below the queen
    // and the ten one above the nine.
    if (top == dummyTop - 1 && (seatRank(2) == w + 1 || top == w + 1)) return true;
    // With the nine winning and our top card the queen, either the jack or the ten having been
    // played is enough.
    return top == w + 3 && (highCardPlayedInSuit(top - 1) || highCardPlayedInSuit(top - 2));
}

bool dummyKingGuardedAfterTenLead() {
    if (sharedGlobal().ledCardRank != kTen) return false;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit) || isOurLastBidStrain(suit)) continue;
        if (dummyRankIn(suit, 1) != kKing) continue;
        // The king must be guarded, as the test's name says: dummy holds a second card, the
        // jack or lower. A bare king falls under the ace however the suit is led, so there is
        // nothing to gain by ruffing partner's winner to take the lead towards it; only a
        // guarded king is worth the trump.
        const Rank second = dummyRankIn(suit, 2);
        if (second == kNoCard || second > kJack) continue;
        const Rank top = seatRankIn(suit, 1);
        // A void does not count, so the rank is tested for no card before it is compared.
        if (top != kNoCard && top <= kJack) return true;
    }
    return false;
}

bool longSuitTenaceOverDummy() {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    const Seat bidder = g.bidderSeat;
    const bool leadRule = partnerBiddingAsksForLead();
    // Both seats are put back after the lead question, because the tests below read the hand of
    // curSeat.
    g.bidderSeat = bidder;
    g.curSeat = seat;
    if (leadRule || theirSavedCallA(2) == kUnset || g.bidderHcp < 16) return false;
    if (longestSuitLength() < 6 || longestSuit() != g.curSuit) return false;
    const Rank top = seatRank(1);
    // King-jack-nine passes over dummy's eight but not over dummy's ten, which is above our third
    // card.
    return seatRank(2) == top - 2 && seatRank(2) != kNoCard &&
           dummyRankIn(g.curSuit, 1) < seatRank(3);
}

bool planQueenTenOverDummy() {
    AGlobal& g = sharedGlobal();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit) || isAuctionSuit(suit)) continue;
        // Queen then ten as our top two means the jack is not ours, and the limit on dummy's top
        // card below means it is not in dummy either.
        if (seatRankIn(suit, 1) != kQueen || seatRankIn(suit, 2) != kTen) continue;
        if (seatRankIn(suit, 3) == kNoCard) continue;
        if (dummyRankIn(suit, 3) == kNoCard || dummyRankIn(suit, 1) > kNine) continue;
        g.defencePlanSuit = suit;
        g.defencePlanSeat = g.curSeat;
        return true;
    }
    return false;
}

bool declarerIsPassedHand() {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    const Seat bidder = g.bidderSeat;
    const Seat dummy = dummySeat();
    // isPassedHand takes no seat, so dummy and declarer are lent to it through the shared state
    // until the answer is in.
    g.curSeat = dummy;
    g.bidderSeat = partnerOf(dummy);
    const bool passed = isPassedHand();
    g.curSeat = seat;
    g.bidderSeat = bidder;
    return passed;
}

bool dummyMasterJustAboveOurTop() {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    g.curSeat = dummySeat();
    const bool dummyMaster = holdsMasterCard();
    // The seat must be back before seatRank reads our own top card.
    g.curSeat = seat;
    if (!dummyMaster) return false;
    const Rank dummyTop = dummyRankIn(g.curSuit, 1);
    const Rank top = seatRank(1);
    if (top == kNoCard) return false;
    if (top == dummyTop - 1) return true;
    // With dummy's ace and our queen, this holds only once the king has been played.
    return top == dummyTop - 2 && highCardPlayedInSuit(dummyTop - 1);
}

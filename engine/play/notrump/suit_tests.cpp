/*
 * Picks and checks suits by the top cards of curSeat's, partner's and dummy's hands together with
 * what has been played. Several finders pass a test to firstSuitWhere, which tries its list in
 * order and writes the first match to chosenSuit, leaving the field alone when nothing fits.
 * Checks on a suit already chosen go through inChosenSuit, which puts curSuit on it for the length
 * of the test. firstSuitWhere does not move curSuit, so a test using helpers that read the cursor
 * must set it itself.
 */
#include "engine/core/honours.h"
#include "engine/play/notrump/suit_tests.h"

#include <initializer_list>

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/weak_two_bids.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/card_choice/suit_marks.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"

bool plannedSuitWithDealtTopHonours(std::int32_t suit) {
    AGlobal& g = sharedGlobal();
    if (!inSuitRange(suit)) return false;
    CurSuitGuard keep;
    g.curSuit = suit;
    return sidePlannedCurrentSuit() && ourSideDealtTopHonours(suit, false);
}

bool seatQueenSecondPartnerNineSecond() {
    // With the queen second and the ace still out, curSeat's top card is the king. The jack is out
    // too, so partner's nine can only stand under the ten: K-Q-x opposite 10-9-x-x-x.
    return seatRank(2) == kQueen && seatLength() >= 3 && partnerRank(2) == kNine &&
           partnerLength() >= 5 && !isRankAccountedFor(kAce) && !isRankAccountedFor(kJack);
}

bool preferLongerMarkedSuit() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit suit : {kSpades, kHearts, kDiamonds, kClubs}) {
        if (suit == g.chosenSuit || !g.bestSuitMarks[suitIndexSHDC(suit)]) continue;
        const Rank top = seatRankIn(suit, 1);
        // Suits in which curSeat is void, or in which either hand has the ace, are passed over
        // without ending the search.
        if (top == kNoCard || top == kAce || partnerRankIn(suit, 1) == kAce) continue;
        // Only the first qualifying suit is judged.
        const std::int32_t longer = sideLengthInSuit(suit);
        const std::int32_t current = sideLengthInSuit(g.chosenSuit);
        // A tie keeps the present choice: eight cards against eight answers false.
        if (longer <= current) return false;
        g.chosenSuit = suit;
        return true;
    }
    return false;
}

namespace {

// The first suit of the list that passes the test goes to chosenSuit.
template <class Test>
bool firstSuitWhere(std::initializer_list<Suit> suits, Test test) {
    for (Suit suit : suits) {
        if (test(suit)) {
            sharedGlobal().chosenSuit = suit;
            return true;
        }
    }
    return false;
}

constexpr std::initializer_list<Suit> kAllSuits = {kSpades, kHearts, kClubs, kDiamonds};

bool isSideSuitOfContract(Suit suit) {
    return !isTrumpSuit(suit);
}

// With curSuit on chosenSuit for the test.
template <class Test>
bool inChosenSuit(Test test) {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    g.curSuit = g.chosenSuit;
    // Stops an unset chosenSuit before the test runs, so the tests passed in need no range check.
    if (!inSuitRange(g.curSuit)) return false;
    return test();
}

}  // namespace

bool opponentsHoldExactlyInSuit(std::int32_t count, std::int32_t suit) {
    CurSuitGuard keep;
    sharedGlobal().curSuit = suit;
    // Seven cards with the side and three played make 10, which is 13 - 3, so the opponents hold
    // exactly three.
    return sideLengthInCurrentSuit() + playedCountInSuit(false) == 13 - count;
}

bool findQueenTenSuit(bool usePartner) {
    AGlobal& g = sharedGlobal();
    const Seat savedSeat = g.curSeat;
    // seatRankIn reads the hand at curSeat, so moving the seat is all it takes to search partner's
    // cards. It is put back before the answer is returned.
    if (usePartner) g.curSeat = partnerOf(savedSeat);
    const bool found = firstSuitWhere(kAllSuits, [](Suit suit) {
        // The queen in slot 1 and the ten in slot 3 leave only the jack for slot 2, so this is
        // Q-J-10. Nothing above the nine may have been played.
        return seatRankIn(suit, 1) == kQueen && seatRankIn(suit, 3) == kTen &&
               playedRank(suit, 1) <= kNine;
    });
    g.curSeat = savedSeat;
    return found;
}

bool findSideSuitMissingAceKing() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    return firstSuitWhere(kAllSuits, [&g](Suit suit) {
        g.curSuit = suit;
        // With the ace and king out, two top cards of the jack or better must be the queen in one
        // hand and the jack in the other.
        return isSideSuitOfContract(suit) && seatRank(1) >= kJack && partnerRank(1) >= kJack &&
               seatLength() >= 3 && partnerLength() >= 3 && lengthWithDummy() >= 7 &&
               !isRankAccountedFor(kAce) && !isRankAccountedFor(kKing);
    });
}

bool findSuitOurTopThreeHonours() {
    return firstSuitWhere(kAllSuits, [](Suit suit) {
        int honours = 0;
        // Only three cards of a suit rank queen or better, so the top three slots of each hand are
        // enough, and a count of 3 means A-K-Q are all with the side.
        for (int slot = 1; slot <= 3; ++slot) {
            if (seatRankIn(suit, slot) >= kQueen) ++honours;
            if (partnerRankIn(suit, slot) >= kQueen) ++honours;
        }
        return honours == 3;
    });
}

bool chosenSuitKingJackQueenOut() {
    return inChosenSuit([] {
        // The holdings that fit are A-J opposite the king and K-J opposite the ace.
        return lengthWithDummy() == 10 && !isRankAccountedFor(kQueen) && seatRank(2) == kJack &&
               seatRank(1) >= kKing && partnerRank(1) >= kKing && nextCardIsSafe();
    });
}

bool chosenSuitLongQueenOutEstablish() {
    return inChosenSuit([] {
        const Suit suit = sharedGlobal().curSuit;
        // Slots run downwards, so an eight or better in partner's slot 4 makes its top four cards
        // all at least eights.
        return lengthWithDummy() == 10 && !isRankAccountedFor(kQueen) && seatRank(2) >= kEight &&
               seatRank(1) >= kKing && workHandLength(suit) >= 6 && partnerRank(4) >= kEight &&
               findSuitToEstablish();
    });
}

bool findMajorWithQueenOrJackDoubleton() {
    AGlobal& g = sharedGlobal();
    const Suit current = g.curSuit;
    const bool found = firstSuitWhere({kSpades, kHearts}, [&g, current](Suit suit) {
        // A suit bid in the auction is still allowed when it is one major and defenceTarget is the
        // other.
        const bool eligible = !isAuctionSuit(suit) ||
                              (g.defenceTarget == kSpades && suit == kHearts) ||
                              (g.defenceTarget == kHearts && suit == kSpades);
        const Rank top = seatRankIn(suit, 1);
        return suit != current && eligible && (top == kJack || top == kQueen) &&
               workHandRank(suit, 1) >= kJack && workHandRank(suit, 2) != kJack &&
               workHandLength(suit) <= 2;
    });
    if (found) g.leadMemo = g.chosenSuit;
    return found;
}

bool kingJackAfterAcePlayed() {
    if (seatRank(1) != kKing || seatRank(2) != kJack) return false;
    // The ace has gone, so the king is high, while the jack still has the queen above it and the
    // ten below it out.
    if (isRankAccountedFor(kQueen) || isRankAccountedFor(kTen)) return false;
    return playedAt(1) == kAce;
}

bool findAceJackOppositeQueenTen() {
    return firstSuitWhere(kAllSuits, [](Suit suit) {
        // Dummy's A-J and curSeat's Q-10 leave the king as the one card above the nine held
        // elsewhere.
        return isSideSuitOfContract(suit) && dummyRankIn(suit, 1) == kAce &&
               dummyRankIn(suit, 2) == kJack && seatRankIn(suit, 1) == kQueen &&
               seatRankIn(suit, 2) == kTen && seatLengthIn(suit) >= 3;
    });
}

bool findAceTenSuitOppositeTenNine() {
    return firstSuitWhere(kAllSuits, [](Suit suit) {
        const Rank second = seatRankIn(suit, 2);
        const Rank partnerTop = partnerRankIn(suit, 1);
        // curSeat has one of the jack and ten, so partner's top card is the other and its second
        // card must be the nine: A-J-x opposite 10-9-x, or A-10-x opposite J-9-x.
        return seatRankIn(suit, 1) == kAce && (second == kTen || second == kJack) &&
               seatLengthIn(suit) >= 3 && playedCountOf(suit) == 0 && partnerLengthIn(suit) == 3 &&
               (partnerTop == kTen || partnerTop == kJack) && partnerRankIn(suit, 2) >= kNine;
    });
}

bool strongAuctionSuitTrumpLead() {
    AGlobal& g = sharedGlobal();
    for (int slot = 1; slot <= 4; ++slot) {
        const Suit suit = g.auctionSuits[slot];
        if (!inSuitRange(suit) || suit == g.trumpSuit) continue;
        if (workHandLength(suit) >= 4 && workHandRank(suit, 1) >= kKing &&
            workHandRank(suit, 3) >= kTen && !bidWasWeakTwoInSuit(suit)) {
            // The bid suit is only the reason; the suit chosen is trumps. K-Q-10-x in the bid suit
            // qualifies unless the bid was a weak two.
            g.chosenSuit = g.trumpSuit;
            return true;
        }
    }
    return false;
}

bool findRuffSuitDummyShortTrumps() {
    AGlobal& g = sharedGlobal();
    const Suit longSuit = g.countedLongestSuit;
    // A queen as dummy's third card means its long suit is headed by A-K-Q.
    if (!inSuitRange(longSuit) || dummyRankIn(longSuit, 3) != kQueen) return false;
    if (!g.trumpContract || holdingLength(dummySeat(), g.trumpSuit) > 1) return false;
    if (seatLengthIn(g.trumpSuit) == 0) return false;
    // The search answers through curSuit, so no guard is used: success leaves curSuit on the suit
    // found and copies it to chosenSuit, failure puts the old value back.
    const Suit savedSuit = g.curSuit;
    if (firstSuitDummyVoidSeatHolds() && !suitCountsAddUp(false)) {
        g.chosenSuit = g.curSuit;
        return true;
    }
    g.curSuit = savedSuit;
    return false;
}

bool findUnbidSuitDummyAceSmall() {
    return firstSuitWhere(kAllSuits, [](Suit suit) {
        const Rank top = seatRankIn(suit, 1);
        // Dummy's A-9-x opposite J-x-x fits: the king and queen are then both with the other two
        // hands.
        return isSideSuitOfContract(suit) && !isAuctionSuit(suit) && dummyRankIn(suit, 1) == kAce &&
               dummyRankIn(suit, 2) <= kNine && holdingLength(dummySeat(), suit) >= 3 &&
               (top == kTen || top == kJack) && seatLengthIn(suit) <= 3 &&
               playedCountOf(suit) == 0;
    });
}

bool pickOtherPatternSuitPartnerHigh() {
    AGlobal& g = sharedGlobal();
    std::int32_t a = kNoSuit;
    std::int32_t b = kNoSuit;
    if (!longSuitsPattern(a, b)) return false;
    const Suit other = a == g.chosenSuit ? b : a;
    CurSuitGuard keep;
    g.curSuit = other;
    if (!sidePlannedCurrentSuit()) return false;
    const Rank partnerSecond = partnerRank(2);
    if (partnerSecond > kTen) return false;
    // A partner with fewer than two cards skips this comparison. With two or more its top card
    // must beat curSeat's: K-9 opposite the queen passes, while K-J was already refused for its
    // second card.
    if (partnerSecond != kNoCard && partnerRank(1) <= seatRank(1)) return false;
    g.chosenSuit = other;
    return true;
}

bool chosenSuitSafeAndPlanned() {
    return inChosenSuit([] { return nextCardIsSafe() && sidePlannedCurrentSuit(); });
}

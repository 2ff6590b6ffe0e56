/*
 * Scans the suits for holding patterns between the cursor seat and its partner, then answers yes
 * or no or notes the suit in shared play memos. Most scans go through firstSuit, which points
 * curSuit at each suit in turn because many of the holding readers take no suit and work on
 * curSuit. The memo and plan writers set their fields only after their tests have passed. Whatever
 * is needed about the caller's suit must be read before the scan moves curSuit.
 */
#include "engine/play/east_west/suit_memos.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/north_defence/first_module_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

// At notrump no suit counts as trumps, whatever trumpSuit holds, so sideOnly scans then cover all
// four suits.
bool isTrumps(Suit suit) {
    const AGlobal& g = sharedGlobal();
    return g.trumpContract && suit == g.trumpSuit;
}

// The first suit (side suits only when asked) for which the test holds with curSuit set to it;
// curSuit put back. Answers the suit, 0 when none.
template <typename Test>
Suit firstSuit(bool sideOnly, Test test) {
    AGlobal& g = sharedGlobal();
    // The guard restores curSuit on both exits, even when the test itself has moved it, as
    // answerSuitIfOtherSuitLowBoth does.
    const CurSuitGuard keep;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (sideOnly && isTrumps(suit)) continue;
        g.curSuit = suit;
        if (test(suit)) return suit;
    }
    return kNoSuit;
}

// Either card is enough: A-Q-2 passes on its queen, K-J-10 on its ten, and K-J-9 fails both ways.
bool strongHonours(Suit suit) {
    return seatRankIn(suit, 2) >= kQueen || seatRankIn(suit, 3) >= kTen;
}

}  // namespace

bool planPartnerSuitUnderDummyMaster() {
    AGlobal& g = sharedGlobal();
    const Suit suit = partnerRecordedSuit();
    if (!inSuitRange(suit)) return false;
    const CurSuitGuard keep;
    g.curSuit = suit;
    if (!dummyHoldsMaster() || seatLength() == 0) return false;
    g.defencePlanSeat = g.curSeat;
    g.defencePlanSuit = suit;
    g.defencePlanFlag = 1;
    return true;
}

bool memoAceKingSuitShortSeat() {
    AGlobal& g = sharedGlobal();
    const Suit suit = firstSuit(true, [](Suit s) {
        return lengthWithDummy() >= 7 && ourSideDealtTopHonours(s, true) &&
               !ourSideDealtTopHonours(s, false) && seatLength() <= 2 &&
               isRankAccountedFor(kJack);
    });
    if (suit == kNoSuit) return false;
    g.chosenSuitMemo = suit;
    g.suitChoiceFlags[1] = 1;
    return true;
}

bool memoSuitWithPartnerBelowMaster() {
    AGlobal& g = sharedGlobal();
    const Suit current = g.curSuit;
    const bool declarer = isCurrentSeatDeclarer();
    const Suit suit = firstSuit(false, [current, declarer](Suit s) {
        if (s == current || !sidePlannedCurrentSuit() || !nextCardIsSafe() || !holdsMasterCard()) {
            return false;
        }
        // n picks the seat's card to compare, counted from the top. With n = 2, A-K opposite
        // partner's queen passes, the king being one above it; with n = 3 there is no third card
        // and the suit fails.
        const int n = declarer ? heldCountOfCurrentSuit() : dummyHeldCount(true);
        return seatRank(n) != kNoCard && seatRank(n) == partnerRank(1) + 1;
    });
    if (suit == kNoSuit) return false;
    g.chosenSuitMemo = suit;
    g.playMemoK = current;
    return true;
}

bool memoSuitPartnerKingQueen() {
    AGlobal& g = sharedGlobal();
    const Suit suit = firstSuit(true, [](Suit) {
        const int seat = seatLength();
        return partnerRank(1) == kKing && partnerRank(2) == kQueen && partnerLength() >= 5 &&
               seat >= 1 && seat <= 2 && seatRank(1) != kAce && lengthWithDummy() >= 7;
    });
    if (suit == kNoSuit) return false;
    g.suitChoiceFlags[1] = 1;
    g.chosenSuitMemo = suit;
    return true;
}

bool memoSingletonInDummyLongSuit() {
    AGlobal& g = sharedGlobal();
    const Suit longest = g.countedLongestSuit;
    // partnerLength() answers for the caller's suit here, so it must run before curSuit moves to
    // the longest suit.
    if (partnerLength() < 2 || !inSuitRange(longest)) return false;
    const CurSuitGuard keep;
    g.curSuit = longest;
    if (!sidePlannedCurrentSuit() || seatLength() != 1) return false;
    g.chosenSuitMemo = longest;
    return true;
}

bool memoAceQueenOverLhoBid() {
    AGlobal& g = sharedGlobal();
    if (!inSuitRange(g.curSuit)) return false;
    if (lengthWithDummy() < 8 || seatRank(1) != kAce || seatRank(2) != kQueen ||
        isRankAccountedFor(kKing) || isRankAccountedFor(kJack) || !lastOpponentBidByLho() ||
        theirSeatMark() != ' ' || sidePlannedCurrentSuit()) {
        return false;
    }
    g.playMemoJ = g.curSuit;
    return true;
}

bool planPartnerTrumpTenace() {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    if (!inSuitRange(trumps)) return false;
    bool honoursOut = false;
    {
        // The guard's scope ends before the main test, because holdsMasterCard() there must judge
        // the caller's suit and not trumps.
        const CurSuitGuard keep;
        g.curSuit = trumps;
        honoursOut = !isRankAccountedFor(kQueen) && !isRankAccountedFor(kJack);
    }
    // K-10-9 with partner passes, while K-10-8 fails on the third card. At most seven trumps may
    // have been played, leaving six or more.
    if (!honoursOut || highestPlayed(trumps) < kKing || playedCountOf(trumps) >= 8 ||
        seatLengthIn(trumps) == 0 || partnerRankIn(trumps, 1) < kKing ||
        partnerRankIn(trumps, 2) != kTen || partnerRankIn(trumps, 3) != kNine ||
        !holdsMasterCard()) {
        return false;
    }
    g.planSuit = trumps;
    g.planSeat = g.curSeat;
    return true;
}

bool partnerShortLowInSuit() {
    if (!partnerLacksCardAtCount() || !runningSuitReachesTarget()) return false;
    return partnerRank(1) <= kNine;
}

bool pickDefenceSuitPartnerShort() {
    AGlobal& g = sharedGlobal();
    const Suit led = g.currentTrick[1].suit;
    const Suit suit =
        firstSuit(false, [led](Suit s) { return s != led && partnerShortLowInSuit(); });
    if (suit == kNoSuit) return false;
    g.defencePlanSuit = suit;
    g.defencePlanSeat = g.curSeat;
    return true;
}

bool planPartnerJackThirdSuit() {
    AGlobal& g = sharedGlobal();
    const Suit suit = firstSuit(true, [](Suit s) {
        // Partner's jack is third from the top, so with the ace unaccounted for the two cards
        // above it can only be king and queen. answerSuitIfOtherSuitLowBoth must come last: it
        // moves curSuit, which the other readers depend on.
        return seatLength() > 0 && lengthWithDummy() < 6 && !isRankAccountedFor(kAce) &&
               partnerRank(3) == kJack && seatLength() <= 2 && answerSuitIfOtherSuitLowBoth(s);
    });
    if (suit == kNoSuit) return false;
    g.planSeat = g.curSeat;
    g.planSuit = g.chosenSuit;
    g.planFlag = 1;
    return true;
}

bool answerSuitIfOtherSuitLowBoth(Suit a) {
    AGlobal& g = sharedGlobal();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == a || isTrumps(suit)) continue;
        g.curSuit = suit;
        // Each hand must have a third card, so both hold three or more. Only that card is capped
        // at the ten: Q-J-4 passes on its 4.
        const Rank s3 = seatRank(3), p3 = partnerRank(3);
        if (seatLength() > 0 && lengthWithDummy() < 7 && isRankAccountedFor(kAce) &&
            isRankAccountedFor(kKing) && s3 != kNoCard && p3 != kNoCard && s3 <= kTen &&
            p3 <= kTen) {
            g.chosenSuit = a;
            return true;
        }
    }
    return false;
}

bool partnerVoidSuitWithFewTrumps() {
    return firstSuit(true, [](Suit) {
               // Finding no trump at place count + 1 caps partner's trumps at the count: with 3,
               // partner may hold three trumps but not a fourth.
               const Suit trumps = sharedGlobal().trumpSuit;
               return seatLength() >= 2 && partnerLength() == 0 &&
                      partnerRankIn(trumps, heldCountOfCurrentSuit() + 1) == kNoCard &&
                      !lhoSuitMark() && !ourSideHasMasterSequence();
           }) != kNoSuit;
}

// Only the ace and king rank above a queen, so a queen in third place proves all three. Both hands
// cannot hold them in one suit, so the second scan, though it starts again at spades, ends in a
// different suit.
bool partnerAndSeatHoldSolidTops() {
    const Suit partnerSolid = firstSuit(false, [](Suit) {
        return partnerRank(3) == kQueen && partnerLength() >= 5 && !isRankAccountedFor(kJack);
    });
    if (partnerSolid == kNoSuit) return false;
    return firstSuit(false, [](Suit) {
               if (seatRank(3) != kQueen) return false;
               return !isRankAccountedFor(kJack) ||
                      (partnerRank(1) == kJack && seatLength() <= 3 && partnerLength() <= 3);
           }) != kNoSuit;
}

bool sideSuitWinnersAfterVoid() {
    // Read before the picker runs, so the scan leaves out the caller's suit whatever the picker
    // does to curSuit.
    const Suit current = sharedGlobal().curSuit;
    if (!pickSideSuitSeatIsVoidIn()) return false;
    return firstSuit(true, [current](Suit s) {
               return s != current && ourSideHoldsTopCards(true) && ourSideWinnersAfterPlay();
           }) != kNoSuit;
}

bool holdsTwoStrongSideSuits() {
    // Both loops cover the full range, so suit order does not matter: with four spades and five
    // hearts, spades fail as i, then hearts pair with spades as j.
    for (Suit i = kSpades; i <= kDiamonds; ++i) {
        if (isTrumps(i) || workHandLength(i) < 5 || !strongHonours(i)) continue;
        for (Suit j = kSpades; j <= kDiamonds; ++j) {
            if (j != i && !isTrumps(j) && workHandLength(j) >= 4 && strongHonours(j)) return true;
        }
    }
    return false;
}

bool anotherAceSuitKingOut() {
    AGlobal& g = sharedGlobal();
    // planSuitCount is used as a suit here, in spite of its name.
    const Suit planned = g.planSuitCount;
    if (!inSuitRange(planned)) return false;
    {
        const CurSuitGuard keep;
        g.curSuit = planned;
        if (isRankAccountedFor(kKing)) return false;
    }
    return firstSuit(true, [planned](Suit s) {
               return s != planned && seatRank(1) == kAce && lengthWithDummy() < 5 &&
                      !isRankAccountedFor(kKing);
           }) != kNoSuit;
}

bool masterSuitPartnerHolds() {
    return firstSuit(false, [](Suit) { return holdsMasterCard() && partnerLength() > 0; }) !=
           kNoSuit;
}

bool sideSuitMasterPartnerLow() {
    return firstSuit(true, [](Suit s) {
               // callLevel is a character digit, hence '3' and not 3. Fewer than nine cards played
               // leaves at least five of the thirteen.
               return ourSideHasMasterSequence() && partnerRank(2) <= kNine &&
                      sharedGlobal().callLevel <= '3' && playedCountOf(s) < 9;
           }) != kNoSuit;
}

bool partnerHasNoOtherMasters() {
    AGlobal& g = sharedGlobal();
    const Suit lead = g.notrumpLeadSuit;
    if (!inSuitRange(lead)) return false;
    const int dummyCount = g.dummyHeldCounts[lead];
    if (dummyCount >= g.actingHeldCounts[lead] || dummyCount > 3 ||
        partnerRankIn(lead, 1) == kAce || seatRankIn(lead, 1) == kAce) {
        return false;
    }
    const Seat seat = g.curSeat;
    const CurSuitGuard keep;
    // holdsMasterCard() is to answer for partner, so partner takes curSeat. CurSuitGuard covers
    // the suit only: curSeat is put back by hand, and a return inside the loop would leave it on
    // partner.
    g.curSeat = partnerSeat();
    int without = 0;
    for (Suit suit = kDiamonds; suit >= kSpades; --suit) {
        g.curSuit = suit;
        if (suit != keep.saved() && !holdsMasterCard()) ++without;
    }
    g.curSeat = seat;
    // The caller's curSuit is left out. When it is one of the four suits three remain, so one
    // master with partner gives 2 and fails.
    return without == 3;
}

bool holdsKingWithoutAce() {
    bool king = false;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        // An ace ends the test even after a king was found in an earlier suit, so the king can
        // only be noted until the last suit is seen.
        if (seatRankIn(suit, 1) == kAce) return false;
        if (seatRankIn(suit, 1) == kKing) king = true;
    }
    return king;
}

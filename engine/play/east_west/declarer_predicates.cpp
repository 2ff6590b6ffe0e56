/*
 * Answers questions about the acting hand, dummy and the cards the opponents may still hold, so
 * that a rule can settle on a play. The input is shared state: curSeat and curSuit name the
 * holding examined and trickWinningCard the card to beat, and the caller sets them first. Loops
 * over the suits move curSuit and a CurSuitGuard puts it back on return. The suit pickers stop at
 * the first suit that fits and leave it in chosenSuit or chosenSuitMemo, where a later pick can
 * overwrite it.
 */
#include "engine/play/east_west/declarer_predicates.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/following/ruff_when_void.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

Rank winnerRank() {
    return sharedGlobal().trickWinningCard.rank;
}

Rank dummyRank(Suit suit, int slot) {
    return heldRank(dummySeat(), suit, slot);
}

int dummyLength(Suit suit) {
    return holdingLength(dummySeat(), suit);
}

bool isSideSuit(Suit suit) {
    return !isTrumpSuit(suit);
}

}  // namespace

bool fourthHandLossWouldSet() {
    const AGlobal& g = sharedGlobal();
    if (!trumpsAccountedFor() || g.trickPosition != 4) return false;
    // The suits are compared only in a trump contract, so at notrump this line never rules the
    // answer out.
    if (g.trumpContract && g.trickWinningCard.suit == g.trumpSuit) return false;
    return opponentsWouldSetWith(1, false);
}

std::int32_t onlySuitRhoStillHolds() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard restore;
    PerSuit<bool> noted{};
    int count = 0;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        g.curSuit = u;
        // Trumps count as noted whatever the right-hand opponent holds there, so the result speaks
        // only of side suits.
        noted[u] = isTrumpSuit(u) || rhoSuitMark();
        if (noted[u]) ++count;
    }
    // Exactly three noted suits leave one answer: trumps 2 with marks in 1 and 4 give 3. Two or
    // four noted suits give 0.
    if (count != 3) return 0;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (!noted[u]) return u;
    }
    return 0;
}

bool slamSideSuitAceQueenTest() {
    AGlobal& g = sharedGlobal();
    // The level is a character, hence the comparison with '6'. onlySideSuitWithTrumps stands last
    // because chosenSuit is read as its result straight afterwards.
    if (g.callLevel != '6' || completedTrickCount() < 7 || !opponentsWouldSetWith(2, false) ||
        !trumpsAccountedFor() || !onlySideSuitWithTrumps()) {
        return false;
    }
    const Suit side = g.chosenSuit;
    const Suit led = suitLed();
    if (side == led) return false;
    // The seat has ace-queen with the king still out, and the suit led must be one an opponent has
    // shown out of without a mark against the left-hand opponent.
    if (seatRankIn(side, 1) == kAce && seatRankIn(side, 2) == kQueen &&
        !isRankAccountedForIn(side, kKing) && opponentShowedOutOf(led) && !lhoSuitMarkIn(led)) {
        return ourSideBidStayman() != 0;
    }
    return false;
}

bool pickSuitWithHonoursBothHands() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard restore;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        g.curSuit = u;
        if (isRankAccountedFor(kAce) || isRankAccountedFor(kJack)) continue;
        if (seatLength() < 3 || partnerLength() < 3) continue;
        if (seatRank(1) < kQueen || partnerRank(1) < kQueen) continue;
        // Three cards are required in each hand and seven together are refused, so only a 3-3 fit
        // passes, such as king-nine-four opposite queen-ten-three.
        if (seatRank(2) < kNine || partnerRank(2) < kNine || lengthWithDummy() >= 7) continue;
        g.chosenSuit = u;
        return true;
    }
    return false;
}

bool pickPartnerVoidSuitBeforeDeadSuit() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard restore;
    for (Suit dead = kSpades; dead <= kDiamonds; ++dead) {
        if (!isSideSuit(dead) || seatLengthIn(dead) != 0) continue;
        g.curSuit = dead;
        if (dummyHeldCount(true) <= 3 || !allCardsOfSuitAccounted()) continue;
        // Only side suits numbered below the dead one are tried: with dead at 3 these are 1 and 2,
        // and a void of dummy's in 4 is not considered.
        for (Suit before = kSpades; before < dead; ++before) {
            if (!isSideSuit(before) || dummyLength(before) != 0) continue;
            g.curSuit = before;
            if (ourSideHasMasterSequence()) continue;
            g.chosenSuit = before;
            return true;
        }
    }
    return false;
}

bool twoOtherSuitsSafe(std::int32_t suit) {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard restore;
    int safe = 0;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (!isSideSuit(u) || u == suit) continue;
        g.curSuit = u;
        if (seatLength() == 0 || holdsMasterCard() || ourSideHoldsTopCards(false)) ++safe;
    }
    // In a trump contract, a side suit passed in leaves two others, and both must pass by a void,
    // a master card or our side's top cards.
    return safe == 2;
}

bool pickUnplannedKingSecondSuit() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard restore;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (!isSideSuit(u)) continue;
        g.curSuit = u;
        // A king in second place means the ace is on top. With four cards here, six played and
        // dummy void, the opponents hold at most three.
        if (sidePlannedCurrentSuit() || seatLength() < 4 || seatRank(2) != kKing ||
            seatRank(3) < kTen || dummyLength(u) != 0 || playedCountOf(u) < 6 ||
            opponentShowedOutOf(u) || !twoOtherSuitsSafe(u)) {
            continue;
        }
        // The result goes into chosenSuitMemo; chosenSuit is not written here.
        g.chosenSuitMemo = u;
        return true;
    }
    return false;
}

bool trumpStrainNotOursTest() {
    const AGlobal& g = sharedGlobal();
    if (ourLastBidStrainIndex() != g.trumpSuit) return true;
    const char bidder = g.auctionCharsA[3];
    const bool ours = bidder == seatLetter(partnerSeat()) || bidder == g.actingLetter;
    // Even when the strain we last bid is trumps, the test passes if the recorded bidder is this
    // seat or its partner and the recorded strain differs from callStrain.
    return ours && g.auctionCharsA[2] != g.callStrain;
}

bool canAffordToDuck() {
    const AGlobal& g = sharedGlobal();
    // While trumps are out a later round may be ruffed, so eight played cards of the suit, or a
    // mark against the left-hand opponent in the winning suit, forbid the duck.
    if (g.trumpContract && !trumpsAccountedFor() &&
        (playedAt(8) != kNoCard || lhoMarkInWinnerSuit())) {
        return false;
    }
    return !opponentsWouldSetWith(1, false);
}

bool holdsAceJackOverMissingHonour() {
    if (seatRank(1) != kAce || seatRank(2) != kJack || winnerRank() >= kJack) return false;
    // Played cards are read from the highest down, so a queen in slot 1 means the king has not
    // been played. The next line is the mirror case, with the king gone and the queen still out.
    const bool queenFell = playedAt(1) == kQueen && !isRankAccountedFor(kKing);
    const bool kingFell = playedAt(1) == kKing && !isRankAccountedFor(kQueen);
    if (!queenFell && !kingFell) return false;
    return !otherSuitUnderControl() && !opponentsWouldSetWith(1, false);
}

bool secondCardBeatsWinnerInSequence() {
    const Rank w = winnerRank();
    const Rank s2 = seatRank(2), s3 = seatRank(3), s4 = seatRank(4);
    // The cards from the second down must run without a gap to just above the winner. Over a nine
    // that is ten, jack-ten or queen-jack-ten; queen-ten fails.
    return (s2 != kNoCard && s2 == w + 1) || (s2 == w + 2 && s3 == w + 1) ||
           (s2 == w + 3 && s3 == w + 2 && s4 == w + 1);
}

bool missingHonourByCombinedLength() {
    const int combined = lengthWithDummy();
    // With ten cards together three are out, and the king must be among them. With eleven, two are
    // out, and the queen must be one of them while the king is placed.
    if (combined == 10) return !isRankAccountedFor(kKing);
    if (combined == 11) {
        return seatRank(2) == kJack && !isRankAccountedFor(kQueen) && isRankAccountedFor(kKing);
    }
    // Seven to nine cards between the hands never call for the ace over dummy here: the tests
    // one could make there (the jack out with the top honours placed, or king-jack second and
    // third) would leave the answer as it is, so the shorter fits answer no at once.
    return false;
}

bool cardAboveWinnerAccounted() {
    const AGlobal& g = sharedGlobal();
    const Rank w = winnerRank();
    const Seat dummy = dummySeat();
    bool placed = false;
    for (int slot = 1; slot <= 12 && !placed; ++slot) {
        placed = playedAt(slot) == w + 1 || seatRank(slot) == w + 1 ||
                 heldRank(dummy, g.curSuit, slot) == w + 1;
    }
    // If the next higher rank is found among the played cards, in this hand or in dummy, the
    // comparison moves up one step; otherwise it stays at the winner.
    const Rank d = placed ? w + 1 : w;
    if (d == kKing) return true;
    if (playedAt(1) != kAce) return false;
    int slot = 1;
    // Follows the unbroken run of played cards down from the ace. With a nine winning, the ten in
    // dummy and ace to jack played, the run ends at the jack, one above the ten, and the answer is
    // yes. The bound keeps the look ahead within slot 12.
    while (slot < 12 && playedAt(slot + 1) != kNoCard && playedAt(slot + 1) == playedAt(slot) - 1) {
        ++slot;
    }
    return slot > 1 && playedAt(slot) == d + 1;
}

bool dummyCanRuffOrSuitAccounted() {
    AGlobal& g = sharedGlobal();
    const Suit led = suitLed();
    const Suit trumps = g.trumpSuit;
    // A queen as third trump means ace-king-queen on top. This case looks at the suit led, while
    // the later ones look at curSuit.
    if (g.trumpContract && sidePlannedTrumpSuit() && seatRankIn(trumps, 3) == kQueen &&
        dummyLength(trumps) > 0 && dummyLength(led) == 0 && seatRankIn(led, 3) == kTen) {
        return true;
    }
    if (allCardsOfSuitAccounted()) return true;
    // Filled by the pattern test but not used; only its yes or no matters.
    std::int32_t suit = 0;
    return g.trumpContract && partnerLongSuitsPattern(suit) && trumpsAccountedFor() &&
           dummyLength(g.curSuit) == 0 && dummyLength(trumps) > 0;
}

bool partnerLongSuitsIncludeTrump() {
    AGlobal& g = sharedGlobal();
    const Seat saved = g.curSeat;
    // longSuitsPattern works on curSeat, so dummy is put there for the call. The seat must be
    // restored before any return.
    g.curSeat = dummySeat();
    std::int32_t a = 0;
    std::int32_t b = 0;
    const bool pattern = longSuitsPattern(a, b);
    g.curSeat = saved;
    return pattern && g.trumpSuit != kNoSuit && (a == g.trumpSuit || b == g.trumpSuit);
}

bool ourSideHoldsFiveHighCards() {
    const AGlobal& g = sharedGlobal();
    const Seat dummy = dummySeat();
    int count = 0;
    for (int slot = 1; slot <= 5; ++slot) {
        for (Rank rank : {seatRank(slot), heldRank(dummy, g.curSuit, slot)}) {
            // Leaving out the king, only ace, queen, jack, ten and nine can count, so five means
            // our side has them all. Four are enough only with a nine or higher led, or when on
            // lead with such a card already played.
            if (rank >= kNine && rank != kKing) ++count;
        }
    }
    if (count == 5) return true;
    if (count != 4) return false;
    const bool highLead = g.currentTrick[1].rank != kNoCard && g.currentTrick[1].rank >= kNine;
    const bool onLead = g.trickPosition == 1 && playedAt(1) >= kNine;
    return highLead || onLead;
}

bool canRuffUnruffedTrick() {
    const AGlobal& g = sharedGlobal();
    const Suit led = suitLed();
    if (!g.trumpContract || led == kNoSuit || led == g.trumpSuit) return false;
    // A trump already winning ends the test, even if this seat could overruff.
    if (g.trickWinningCard.suit == g.trumpSuit) return false;
    return seatLengthIn(led) == 0 && seatLengthIn(g.trumpSuit) > 0;
}

bool doubletonHonoursBothHands() {
    return false;
}

bool kingJackOppositeLongSuit() {
    const AGlobal& g = sharedGlobal();
    // ewCardChosenFlag has to be set for the current trick before this is asked, as
    // refreshEastWestCardChoice does.
    return !g.trumpContract && g.ewCardChosenFlag && seatLength() == 2 && seatRank(1) == kKing &&
           seatRank(2) == kJack && dummyLength(g.curSuit) >= 4 &&
           dummyRank(g.curSuit, 3) >= kEight && g.curSuit == g.countedLongestSuit &&
           playedCountOf(g.curSuit) < 3 && !isRankAccountedFor(kQueen);
}

bool masterWithSideSuitEntry() {
    const AGlobal& g = sharedGlobal();
    if (!holdsMasterCard() || g.trickWinningCard.seat == dummySeat()) return false;
    // The picker leaves its suit in chosenSuit, which stays changed even if a later test fails.
    if (!pickSuitPartnerIsVoidIn()) return false;
    const Suit entry = g.chosenSuit;
    if (!holdsMasterInSuit(entry) || !honoursAllWinChosen()) return false;
    // Three tricks may be enough by themselves. A fourth is counted only when the second and third
    // cards of the entry suit are equivalent.
    if (wouldMakeContractWith(3)) return true;
    return isEquivalentDown(seatRankIn(entry, 2), seatRankIn(entry, 3), entry) &&
           wouldMakeContractWith(4);
}

bool shortTopCardsWin() {
    const AGlobal& g = sharedGlobal();
    if (!ourSideHoldsTopCards(false) || seatLength() > 2 || dummyLength(g.curSuit) > 2)
        return false;
    return holdsMasterCard() || isEquivalentUp(dummyRank(g.curSuit, 1), seatRank(1));
}

std::int32_t higherHonoursOutstanding(std::int32_t rank) {
    // A ten or lower gives 0 however many honours are out, and so does the ace. For a jack with
    // only the ace accounted for, the king and queen make 2.
    if (rank < kJack || rank > kKing) return 0;
    std::int32_t out = 0;
    for (Rank higher = kAce; higher > rank; --higher) {
        if (!isRankAccountedFor(higher)) ++out;
    }
    return out;
}

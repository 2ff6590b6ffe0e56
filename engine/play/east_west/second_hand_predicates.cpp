/*
 * Answers yes-or-no questions about the seat to play, its partner, dummy and the cards played, and
 * notes a suit or a plan in the shared global when some of them succeed. Readers such as seatRank
 * and partnerLength take no suit and work on curSuit, so a walk over the suits that uses them
 * moves curSuit first and lets a CurSuitGuard put it back. Tests without a walk, such as
 * queenThirdCoverTest, rely on the caller having set curSuit. Holdings are read by slot, the top
 * card in slot 1.
 */
#include "engine/play/east_west/second_hand_predicates.h"

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/east_west/partner_trick_questions.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/following.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/suit_plans.h"

namespace {

constexpr Rank kSix = 5;

Rank toBeat() {
    return sharedGlobal().trickWinningCard.rank;
}

bool topHonour(Rank rank) {
    return rank >= kKing;
}

}  // namespace

bool partnerAceKingDoubletonOppositeJack() {
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (isTrumpSuit(u)) continue;
        // Slots fall in rank, so a king in slot 2 can only lie under the ace; with a length of two
        // the holding is exactly ace-king.
        if (partnerLengthIn(u) == 2 && partnerRankIn(u, 2) == kKing && seatRankIn(u, 2) == kJack &&
            seatRankIn(u, 3) != kNoCard && playedRank(u, 1) == kNoCard) {
            return true;
        }
    }
    return false;
}

bool planLongSuitMissingAce() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard restore;
    if (!findLongSuitMissingAce()) return false;
    const Suit suit = g.chosenSuit;
    if (partnerLengthIn(suit) < 5 || workHandLength(suit) < 2) return false;
    g.curSuit = suit;
    if (pickSuitByHonourCombination(false)) return false;
    // These fields are written only past the last refusal, so a false answer notes no plan here.
    g.planSuit = suit;
    g.planSeat = g.curSeat;
    g.chosenSuitMemo = suit;
    g.suitChoiceFlags[1] = 1;
    return true;
}

bool secondHandStubTest() {
    return false;
}

// A queen in slot 2 puts the king or ace in slot 1, so the upper bound on the card to beat is at
// least the king: a led nine passes it, a led ace cannot.
bool queenThirdCoverTest() {
    return seatLength() == 3 && seatRank(2) == kQueen && seatRank(3) <= kTen &&
           !isRankAccountedFor(kAce) && !sidePlannedCurrentSuit() &&
           !opponentsWouldSetWith(1, false) && partnerLength() >= 2 && partnerRank(1) != kJack &&
           toBeat() >= kSix && toBeat() < seatRank(1);
}

bool slamTrumpOnlyAfterLead() {
    AGlobal& g = sharedGlobal();
    g.curSuit = suitLed();
    const bool shape = g.callLevel >= '6' && lengthWithDummy() <= 5 && !followSuitChoice(false) &&
                       !opponentShowedOutOfCurrentSuit() && holdsOnlyTrumps(false);
    // Set on either outcome, so a caller that still needs the suit led must take it from the trick
    // again.
    g.curSuit = g.trumpSuit;
    return shape;
}

void countCombinedHonours() {
    AGlobal& g = sharedGlobal();
    // Example for one suit: the seat's ace, queen and three low cards opposite king and one low
    // score 1 for the ace, 2 for a top honour heading both hands, and 1 for the queen second in a
    // suit of five opposite the king, 4 in all. The king scores nothing by itself, because it
    // counts only in slot 2.
    std::int32_t count = 0;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        auto s = [u](int k) { return seatRankIn(u, k); };
        auto p = [u](int k) { return partnerRankIn(u, k); };
        if (s(1) == kAce || p(1) == kAce) ++count;
        if (s(2) == kKing || p(2) == kKing) ++count;
        if (s(3) == kQueen || p(3) == kQueen) ++count;
        if (s(4) == kJack || p(4) == kJack) ++count;
        if (topHonour(s(1)) && topHonour(p(1))) count += 2;
        if (seatLengthIn(u) > 4) {
            if ((s(1) == kQueen && topHonour(p(2))) || (p(1) == kQueen && topHonour(s(2)))) ++count;
            if ((s(2) == kQueen && topHonour(p(1))) || (p(2) == kQueen && topHonour(s(1)))) ++count;
        }
    }
    g.defenceMemoB = count;
}

bool planSevenCardSuitAceKing() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard restore;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        // The saved value is compared because curSuit itself moves with the loop.
        if (u == restore.saved()) continue;
        g.curSuit = u;
        // Partner's ace-king-nine opposite a four-card holding headed by the ten passes while the
        // queen and jack are out.
        if (lengthWithDummy() != 7 || partnerLength() != 3 || partnerRank(2) != kKing ||
            partnerRank(3) < kNine || seatRank(1) < kNine || isRankAccountedFor(kQueen) ||
            isRankAccountedFor(kJack)) {
            continue;
        }
        g.planSuit = u;
        g.planSeat = g.curSeat;
        g.planFlag = 1;
        g.playRuleFlagA = 1;
        g.playMemoI = u;
        return true;
    }
    return false;
}

bool noteSingletonOppositeQueenThird() {
    AGlobal& g = sharedGlobal();
    bool noted = false;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (seatLengthIn(u) != 1 || partnerLengthIn(u) < 5 || partnerRankIn(u, 3) != kQueen ||
            partnerRankIn(u, 4) < kEight) {
            continue;
        }
        // The loop runs on after a match, so with two such suits the later one overwrites the
        // earlier in both suit fields.
        g.chosenSuitMemo = u;
        g.planSuit = u;
        g.suitChoiceFlags[1] = 1;
        g.planSeat = partnerSeat();
        noted = true;
    }
    return noted;
}

bool pickShortSuitOppositeQueenThird() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard restore;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        g.curSuit = u;
        const int length = seatLength();
        // The seat's length has a lower bound too: a void opposite a long suit is passed over.
        if (length < 1 || length > 2 || partnerRank(3) != kQueen || partnerLength() < 6 ||
            lengthWithDummy() <= 8) {
            continue;
        }
        g.chosenSuit = u;
        return true;
    }
    return false;
}

bool partnerTopAboveHighLead() {
    return completedTrickCount() == 0 && toBeat() >= kTen && toBeat() < partnerRank(1);
}

// Example: with ace, king, queen and nine played, a king to beat answers true, because the queen
// just below it is also gone. A queen to beat answers false, since the next played card is the
// nine. The walk stops at the first gap.
bool cardToBeatTopsPlayedRun() {
    if (playedAt(1) != kAce) return false;
    for (int slot = 1; slot < 13; ++slot) {
        const Rank here = playedAt(slot);
        const Rank next = playedAt(slot + 1);
        if (here == toBeat()) return next != kNoCard && next == here - 1;
        if (next == kNoCard || next != here - 1) return false;
    }
    return false;
}

bool cardToBeatIsSureWinner() {
    const AGlobal& g = sharedGlobal();
    const TheDeckRec& w = g.trickWinningCard;
    // The trump comparison counts only in a trump contract; other cards are left to the played
    // run.
    if (w.rank == kAce && (w.suit == suitLed() || (g.trumpContract && w.suit == g.trumpSuit))) {
        return true;
    }
    return cardToBeatTopsPlayedRun();
}

bool jackTenOrQueenTenHigh() {
    if (seatRank(1) == kJack && seatRank(2) == kTen && !isRankAccountedFor(kKing) &&
        !isRankAccountedFor(kQueen)) {
        return true;
    }
    // Below a queen, a second card of ten or better is the jack or the ten. Only the king must be
    // out here, while jack-ten needs the queen out as well.
    return seatRank(1) == kQueen && seatRank(2) >= kTen && !isRankAccountedFor(kKing);
}

std::int32_t remainingLengthMargin() {
    const AGlobal& g = sharedGlobal();
    const std::int32_t n = 9 - dummyOriginalLength() - heldCountOfCurrentSuit();
    // Example: dummy's original four and four held give n = 1, returned as it is with trumps, but
    // in notrump the base of 11 is used and the answer is 3. Twelve cards between them give -1, so
    // callers can meet a negative margin.
    if (g.trumpContract ? n > 0 : n > 1) return n;
    return 11 - dummyOriginalLength() - heldCountOfCurrentSuit();
}

bool pickSuitHighOverDummyFour() {
    AGlobal& g = sharedGlobal();
    const Seat dummy = dummySeat();
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (seatLengthIn(u) < 4 || seatRankIn(u, 1) < kKing || seatRankIn(u, 2) < kJack) continue;
        // Dummy's second card must be no higher than the ten and also below the seat's third card,
        // so king-jack-nine passes over a second card of eight but not over the ten.
        if (holdingLength(dummy, u) < 4 || heldRank(dummy, u, 2) > kTen ||
            heldRank(dummy, u, 2) >= seatRankIn(u, 3) || playedRank(u, 1) != kNoCard) {
            continue;
        }
        g.chosenSuit = u;
        return true;
    }
    return false;
}

bool partnerKingJackTrumpsQueenOut() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard restore;
    g.curSuit = g.trumpSuit;
    // The king in slot 2 means partner also holds the ace, so the queen is the one gap in
    // ace-king-jack.
    return partnerRank(2) == kKing && partnerRank(3) == kJack && partnerRank(4) != kNoCard &&
           !isRankAccountedFor(kQueen);
}

bool partnerQueenSecondLowSuit() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard restore;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        g.curSuit = u;
        const int combined = lengthWithDummy();
        // An empty slot is ruled out separately, so that a missing card does not pass as a low
        // one.
        if (partnerRank(2) == kQueen && partnerRank(3) != kNoCard && partnerRank(3) <= kNine &&
            seatRank(1) != kNoCard && seatRank(1) <= kNine && !isRankAccountedFor(kKing) &&
            combined >= 7 && combined <= 10) {
            return true;
        }
    }
    return false;
}

bool partnerHoldsTwoOrMore() {
    return partnerLength() >= 2;
}

bool heldCountMatchesDummy() {
    const AGlobal& g = sharedGlobal();
    // Without this check a curSuit that names no suit would index the count arrays.
    if (!inSuitRange(g.curSuit)) return false;
    const std::int32_t held = g.actingHeldCounts[g.curSuit];
    return held > 2 && held == g.dummyHeldCounts[g.curSuit];
}

bool pickTopThreeSuitPartnerHolds() {
    AGlobal& g = sharedGlobal();
    if (!pickSuitTopThreeOnly()) return false;
    const Suit suit = g.chosenSuit;
    // The finder has already run by now, so chosenSuit is meaningful to the caller only on a true
    // answer.
    if (!inSuitRange(suit) || seatLengthIn(suit) > 3 || partnerLengthIn(suit) == 0) return false;
    g.suitChoiceFlags[1] = 1;
    return true;
}

bool repeatLeadSuitRunTest() {
    // The test is asked again with the same arguments, so repeating it matters only through what
    // each call changes; the first yes ends the loop.
    for (int ask = 1; ask <= 4; ++ask) {
        if (seatTopNextBelowPlayedRun()) return true;
    }
    return false;
}

/*
 * Judges one suit at a time by comparing the top slots of curSeat's hand, its partner's hand and
 * the cards already played. Many tests read the suit in curSuit, so it must be set before the
 * call; those that move it hold a CurSuitGuard. The honour counts share countAtLeast, while
 * topTricksInSuit weighs the played run against both hands. singleOtherSuitOfSeat supplies the
 * suit that two later tests examine. Answers are returned, but honourPairSuitWithTrumpsDrawn also
 * writes chosenSuit, and oneCardOfSuitOut changes the acting seat for a moment.
 */
#include "engine/play/support/suit_winners.h"

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_control.h"

#include <initializer_list>

namespace {

bool touching(int slot) {
    const Rank a = playedAt(slot);
    const Rank b = playedAt(slot + 1);
    return a != kNoCard && b != kNoCard && a == b + 1;
}

bool high(Rank rank) {
    return rank >= kJack;
}

// There is no test for kNoCard here, so callers that need a real card must check the slot
// themselves.
bool low(Rank rank) {
    return rank <= kTen;
}

// Cards at or above a rank in the first slots of the seat, its partner and (with played) the
// played cards of curSuit.
int countAtLeast(Rank rank, int slots, bool seat, bool partner, bool played) {
    int count = 0;
    // Slots run from the highest card down, so it is enough to look at as many slots as there are
    // ranks from this one to the ace: four for the jack, five for the ten.
    for (int slot = 1; slot <= slots; ++slot) {
        if (seat && seatRank(slot) >= rank) ++count;
        if (partner && partnerRank(slot) >= rank) ++count;
        if (played && playedAt(slot) >= rank) ++count;
    }
    return count;
}

}  // namespace

bool topTricksInSuit(bool useChosen) {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    if (useChosen) g.curSuit = g.chosenSuit;
    const Rank actualS1 = seatRank(1);
    const Rank p1 = partnerRank(1);
    const Rank pl1 = playedAt(1);
    // 1. The run of played cards (and the side's cards) below the ace.
    int m = 0;
    bool w = false;
    // The walk goes down from the ace, each step needing a touching played pair or a held card
    // just below r. Played ace and king with the queen in neither hand: r reaches the king, the
    // next step fails and m becomes -1, which bars the w answer below.
    if (pl1 == kAce && p1 < actualS1) {
        w = true;
        Rank r = kAce;
        for (int k = 1;; ++k) {
            if (r <= 1) {
                m = 1;
                break;
            }
            if (k <= 12 && touching(k)) {
                --r;
            } else if (rankIsOneAboveAnyHeld(r)) {
                --r;
            } else {
                if (k <= 12) m = -1;
                break;
            }
        }
    } else if (pl1 == kNoCard) {
        m = 0;
    } else {
        // Further down the run, m stops one card above its lowest: king, queen, jack played leaves
        // m at the queen if partner's top allows two steps.
        m = pl1;
        if (p1 > kTwo) {
            for (int k = 1; k <= p1 - 1 && k <= 12 && touching(k); ++k) m = playedAt(k);
        }
    }
    // 2. The seat's ace with partner's card already on the trick.
    const bool t = actualS1 == kAce && partnerPlayedToTrick();
    // 3. The effective tops: an ace-king counts as the king.
    const Rank e = p1 == kAce && partnerRank(2) == kKing ? kKing : p1;
    // Seat ace-king opposite the queen: s1 becomes the king, so s1 - 1 == e holds below. Unfolded,
    // the ace would look two ranks away from the queen.
    const Rank s1 = actualS1 == kAce && seatRank(2) == kKing ? kKing : actualS1;
    // 4. The seat's top card just under partner's, the run allowing.
    bool base = t;
    // With the ace played, partner's king and the seat's queen pass: m is the ace and m - 1 is the
    // king.
    if (s1 + 1 == e && (m == 0 || m - 1 == e)) base = true;
    // 5. The seat void answers the base; its top card may make the tricks otherwise.
    if (actualS1 == kNoCard) return base;
    // Seat ace, king played, partner's queen: m is the king and m - 1 matches. If king and queen
    // are both played, m is still the king, so partner's jack matches m - 2.
    if (pl1 + 1 == s1 && m != 0 && (m - 2 == e || m - 1 == e)) return true;
    if (w && m != -1) return true;
    if ((s1 == kKing && e == kAce) || (s1 == kAce && e == kKing)) return true;
    if (s1 - 1 == e && actualS1 == kAce) return true;
    // Unlike the base test, this ignores m: ace-king with partner opposite the seat's queen passes
    // whatever has been played.
    if (p1 == kAce && s1 + 1 == e) return true;
    // Partner's ace, the king played and the seat's queen.
    if (m + 1 == e && s1 + 1 == m && p1 == kAce) return true;
    return base;
}

bool rankIsOneAboveAnyHeld(std::int32_t rank) {
    for (int slot = 1; slot <= 13; ++slot) {
        const Rank s = seatRank(slot);
        const Rank p = partnerRank(slot);
        if ((s != kNoCard && s + 1 == rank) || (p != kNoCard && p + 1 == rank)) return true;
        // One hand may be longer than the other, so the scan ends only when both slots are empty.
        if (s == kNoCard && p == kNoCard) break;
    }
    return false;
}

// Each of the two tops must beat both opponents: ace opposite queen fails if an opponent has the
// king. A curSeat out of range answers true.
bool bothTopsOverOpponents() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return true;
    const Rank a = heldRank(lhoOf(g.curSeat), g.curSuit, 1);
    const Rank b = heldRank(rhoOf(g.curSeat), g.curSuit, 1);
    const Rank s1 = seatRank(1);
    const Rank p1 = partnerRank(1);
    return s1 >= a && s1 >= b && p1 >= a && p1 >= b;
}

bool fourTopHonoursAccounted() {
    return countAtLeast(kJack, 4, true, true, true) == 4;
}

bool fiveTopCardsAccounted() {
    return countAtLeast(kTen, 5, true, true, true) == 5;
}

// Counts king, queen, jack and ten in the two hands only; a played one is not counted.
bool fourHonoursBelowAce() {
    int count = 0;
    for (int slot = 1; slot <= 4; ++slot) {
        const Rank s = seatRank(slot);
        const Rank p = partnerRank(slot);
        count += s >= kTen && s <= kKing ? 1 : 0;
        count += p >= kTen && p <= kKing ? 1 : 0;
    }
    return count == 4;
}

// Exactly two honours between the hands; a third makes it false.
bool twoHonoursNonePlayed() {
    return countAtLeast(kJack, 4, true, true, false) == 2 && playedAt(1) <= kTen;
}

bool seatTwoHonoursSafeToPlay() {
    const int i = countAtLeast(kJack, 4, true, false, false);
    if (i < 2 || playedAt(1) > kTen) return false;
    if (partnerLength() <= 1 && opponentsWouldSetWith(2, false)) return false;
    // With just two honours this fails when partner has exactly two cards, the lower a ten or
    // better, and the seat has a third: king-queen-four opposite ace-ten.
    return i >= 3 || partnerRank(2) <= kNine || partnerRank(3) != kNoCard || seatRank(3) == kNoCard;
}

bool honourPairSuitWithTrumpsDrawn() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    const bool drawn = trumpsAccountedFor();
    for (Suit suit = 1; suit <= 4; ++suit) {
        g.curSuit = suit;
        if (!twoHonoursNonePlayed()) continue;
        // Written before the remaining tests, so chosenSuit can be changed even when the answer is
        // false.
        g.chosenSuit = suit;
        if (drawn && trumpAndChosenBothHeld() && !seatTwoHonoursSafeToPlay()) return true;
    }
    return false;
}

// One played honour is tolerated, two are not. The pair may lie wholly with partner, one in each
// hand, or wholly with the seat.
bool twoHonoursSplitTest() {
    if (playedAt(2) > kTen) return false;
    const Rank s1 = seatRank(1);
    const Rank s2 = seatRank(2);
    const Rank p1 = partnerRank(1);
    const Rank p2 = partnerRank(2);
    return (high(p1) && high(p2) && low(s1)) || (high(p1) && low(p2) && high(s1) && low(s2)) ||
           (high(s2) && low(p1));
}

// Trumps are included, and a pair lying wholly with partner does not count. Suits are passed as
// arguments, so curSuit stays put.
bool suitWithTwoHonoursSplit() {
    for (Suit suit = 1; suit <= 4; ++suit) {
        const Rank s1 = seatRankIn(suit, 1);
        const Rank s2 = seatRankIn(suit, 2);
        const Rank p1 = partnerRankIn(suit, 1);
        const Rank p2 = partnerRankIn(suit, 2);
        const bool split = (high(s2) && low(p1)) || (high(s1) && low(s2) && high(p1) && low(p2));
        if (split && playedRank(suit, 2) <= kTen) return true;
    }
    return false;
}

bool honoursSplitUnplanned() {
    const AGlobal& g = sharedGlobal();
    const TheDeckRec& win = g.trickWinningCard;
    // The seat's ace-queen sits over a king that someone other than partner is winning with, so
    // the split is not reported.
    if (win.rank == kKing && win.seat != partnerOf(g.curSeat) && seatRank(1) == kAce &&
        seatRank(2) == kQueen) {
        return false;
    }
    if (!sidePlannedCurrentSuit()) {
        if (high(seatRank(2)) && low(partnerRank(1)) && playedAt(2) <= kTen) return true;
        return high(seatRank(1)) && low(seatRank(2)) && low(partnerRank(2)) &&
               high(partnerRank(1)) && playedAt(2) <= kTen;
    }
    return false;
}

// With the ace in partner's hand, the king could only be partner's second card, the seat's top or
// the top played card. Ruling out all three puts it with an opponent, and leaves the seat
// queen-jack at the top.
bool aceOppositeJackSecond() {
    return partnerRank(1) == kAce && partnerRank(2) != kKing && seatRank(1) != kKing &&
           seatRank(2) == kJack && playedAt(1) != kKing;
}

bool touchingTopsBothGuarded() {
    const Rank s1 = seatRank(1);
    const Rank p1 = partnerRank(1);
    const bool touch = s1 != kNoCard && p1 != kNoCard && (s1 == p1 + 1 || p1 == s1 + 1);
    return touch && seatRank(2) != kNoCard && partnerRank(2) != kNoCard;
}

// The seat argument names the king's holder; the ace and a second card are looked for in curSeat's
// hand.
bool kingDoubletonUnderAce(std::int32_t seat, std::int32_t suit) {
    return holdingLength(seat, suit) == 2 && heldRank(seat, suit, 1) == kKing &&
           seatRankIn(suit, 1) == kAce && seatRankIn(suit, 2) != kNoCard;
}

bool sideHoldsTopThreeTrumps() {
    const Suit t = sharedGlobal().trumpSuit;
    if (!inSuitRange(t)) return false;
    auto within = [&](Rank rank, int slots) {
        for (int slot = 1; slot <= slots; ++slot) {
            if (seatRankIn(t, slot) == rank || partnerRankIn(t, slot) == rank) return true;
        }
        return false;
    };
    // The slot limits lose nothing: only the ace can lie above the king, and only ace and king
    // above the queen.
    return within(kAce, 1) && within(kKing, 2) && within(kQueen, 3);
}

bool queenJackInLeadSuit() {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.notrumpLeadSuit;
    if (!inSuitRange(suit)) return false;
    CurSuitGuard guard;
    g.curSuit = suit;
    bool queen = false;
    bool jack = false;
    for (int slot = 1; slot <= 4; ++slot) {
        for (Rank r : {seatRank(slot), partnerRank(slot)}) {
            queen = queen || r == kQueen;
            jack = jack || r == kJack;
        }
    }
    // Queen and jack may lie in different hands. A suit the side has planned passes without them,
    // and that test needs curSuit still set to the lead suit.
    return (queen && jack) || sidePlannedCurrentSuit();
}

bool lateAndNoMasterSequence() {
    // Nine completed tricks leave at most four cards in each hand.
    return completedTrickCount() >= 9 && !ourSideHasMasterSequence();
}

bool oneCardOfSuitOut() {
    AGlobal& g = sharedGlobal();
    if (!inSuitRange(g.curSuit)) return false;
    const Seat seat = g.curSeat;
    const bool dummyActs = g.actingLetter == g.dummyLetter;
    // Copied by value: a reference would follow the field through the change of seat and leave
    // nothing to restore.
    const PerSuit<std::int32_t> actingCounts = g.actingHeldCounts;
    if (dummyActs) setActingSeatToPartner();
    const bool answer =
        heldCountOfCurrentSuit() + dummyHeldCount(true) + playedCountInSuit(false) == 12;
    if (dummyActs) {
        // Back to the dummy as the acting seat, with the counts it came with: the question
        // leaves them as it found them.
        g.bidderSeat = seat;
        g.curSeat = seat;
        g.actingHeldCounts = actingCounts;
    }
    return answer;
}

// Holding curSuit and one club gives clubs; two clubs, or a club and a diamond, give 0.
std::int32_t singleOtherSuitOfSeat() {
    const AGlobal& g = sharedGlobal();
    if (!inSuitRange(g.curSuit) || seatLength() == 0) return 0;
    Suit other = 0;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit == g.curSuit) continue;
        const int n = seatLengthIn(suit);
        if (n == 0) continue;
        if (n != 1 || other != 0) return 0;
        other = suit;
    }
    return other;
}

bool touchingTopsInOtherSuit() {
    AGlobal& g = sharedGlobal();
    // Must be asked before curSuit moves, since the answer is relative to the current suit.
    const Suit other = singleOtherSuitOfSeat();
    CurSuitGuard guard;
    g.curSuit = other;
    if (isDefenderActing() || !inSuitRange(other)) return false;
    const Rank s1 = seatRank(1);
    const Rank p1 = partnerRank(1);
    if (s1 == kNoCard || p1 == kNoCard || !(s1 == p1 + 1 || p1 == s1 + 1)) return false;
    if (partnerLength() >= 2 && holdsMasterCard()) return false;
    if (seatLength() >= 2) return !ourSideHoldsTopCards(false);
    return true;
}

bool establishSuitCardWithSingleOther() {
    const AGlobal& g = sharedGlobal();
    if (g.curCardIndex <= 1 || g.curSuit != g.establishSuit) return false;
    const Suit other = singleOtherSuitOfSeat();
    if (other == 0) return false;
    Suit first = 0;
    Suit second = 0;
    // Only index 2 meets this extra refusal; later indexes pass once the single other suit is
    // found. The two suits handed to longSuitsPattern are not read afterwards.
    if (g.curCardIndex == 2 && ourSideHonoursAllWin() && !holdsMasterInSuit(other) &&
        longSuitsPattern(first, second)) {
        return false;
    }
    return true;
}

// One trump from curSeat or its partner settles it as false, and so does a suit with no trump
// played yet.
bool onlyOpponentsPlayedTrumps() {
    const AGlobal& g = sharedGlobal();
    if (!inSuitRange(g.trumpSuit) || !inSeatRange(g.curSeat)) return false;
    const Seat partner = partnerOf(g.curSeat);
    const auto& row = g.suitCardsOut[g.trumpSuit];
    bool opponentFound = false;
    for (int slot = 1; slot <= 13 && row[slot].rank != kNoCard; ++slot) {
        const Seat by = row[slot].seat;
        if (by == g.curSeat || by == partner) return false;
        if (by != g.bidderSeat) opponentFound = true;
    }
    return opponentFound;
}

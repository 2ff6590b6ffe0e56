/*
 * Plays one fixed deal to a chosen point and then checks that running a piece of engine code there
 * leaves the shared play record unchanged. setUpMidPlay goes through the same card-by-card commits
 * as other play tests, then settles the cursor and counts on the seat to play. leavesPlayAsFound
 * copies the watched fields, runs the question and compares the copy with the live record. The
 * comparison collects the differences into one message instead of stopping at the first.
 */
#include "tests/support/play_invariance.h"

#include <sstream>
#include <string>

#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/play_cursor.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"

namespace {

// Cards stand in play order, so each row starts with the winner of the row before: South wins with
// CA and leads S3, then North wins with SA and leads SK. Changing a winner changes who must hold
// each later card. No trick is ruffed, so the same rows serve notrump and spades.
constexpr std::array<std::string_view, 4> kTrickOne = {"CT", "C6", "C4", "CA"};
constexpr std::array<std::string_view, 4> kTrickTwo = {"S3", "S5", "SA", "S9"};
constexpr std::array<std::string_view, 4> kTrickThree = {"SK", "ST", "S4", "S6"};
constexpr std::array<std::string_view, 4> kTrickFour = {"SQ", "H9", "SJ", "S7"};

bool sameCard(const TheDeckRec& a, const TheDeckRec& b) {
    // Two empty slots match whatever suit is left in them. The seat is ignored; callers that care
    // about it compare it themselves.
    return a.rank == b.rank && (a.rank == kNoCard || a.suit == b.suit);
}

std::string describe(const TheDeckRec& card) {
    std::ostringstream out;
    out << "(rank " << card.rank << ", suit " << card.suit << ", seat " << card.seat << ")";
    return out.str();
}

// The acting seat, its counts, the cursor and ourSuitLengths on the seat to play.
void settleOnSeatToPlay() {
    AGlobal& g = sharedGlobal();
    playAsSeat(seatToPlay());
    recountActingHand();
    refreshDummySuitCounts();
    // Counted from the dealt hand, not the cards left, so played cards are included: after four
    // tricks North has one spade left but its length here is 4. The lengths are filled before
    // computeCombinedSuitLengths is called.
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        int length = 0;
        for (int slot = 1; slot <= 13; ++slot) {
            if (g.dealtHands[g.curSeat][slot].suit == suit) ++length;
        }
        g.workSuitLengths[suit] = length;
    }
    computeCombinedSuitLengths();
    // A fixed starting point, not a promise of a card: in the mid-trick position South has already
    // played J, 4 and 3 of spades, so this slot is empty.
    g.curSuit = kSpades;
    g.curCardIndex = 1;
}

}  // namespace

const char* midPlayName(MidPlay position) {
    switch (position) {
        case MidPlay::kDummyDown:
            return "dummy down";
        case MidPlay::kAfterTwoTricks:
            return "after two tricks";
        case MidPlay::kVoidShown:
            return "void shown";
        case MidPlay::kTrumpVoidShown:
            return "trump void shown";
        case MidPlay::kMidTrick:
            return "mid-trick";
    }
    return "?";
}

::testing::AssertionResult setUpMidPlay(MidPlay position) {
    if (!dealFromPbn(kMidPlayDeal)) return ::testing::AssertionFailure() << "bad deal";
    // The two spade positions are played in 4S and the rest in 3NT; the cards of the first four
    // tricks are the same in both.
    const bool trumps = position == MidPlay::kTrumpVoidShown || position == MidPlay::kMidTrick;
    startPlayForTest(kSouth, trumps ? kSpades : kNoSuit, trumps ? '4' : '3');
    ::testing::AssertionResult ok = ::testing::AssertionSuccess();
    if (position == MidPlay::kDummyDown) {
        // A single card and no playTrick, so the club ten stays on the table and the position
        // moves to 2, North's turn.
        ok = playCard(kTrickOne[0]);
    } else {
        const int tricks = position == MidPlay::kAfterTwoTricks ? 2 : 4;
        const std::array<std::array<std::string_view, 4>, 4> play = {kTrickOne, kTrickTwo,
                                                                     kTrickThree, kTrickFour};
        // The loop stops at the first trick that fails, so ok still carries that trick's message
        // when the setup reports it.
        for (int t = 0; t < tricks && ok; ++t) ok = playTrick(play[static_cast<std::size_t>(t)]);
        if (ok && position == MidPlay::kMidTrick) {
            // Two cards leave trickPosition at 3 with North as leader, which makes South the seat
            // to play.
            ok = playCard("H3");
            if (ok) ok = playCard("HQ");
        }
    }
    if (!ok) return ok << " while setting up " << midPlayName(position);
    // Done last, because each committed card moves the acting seat and the cursor.
    settleOnSeatToPlay();
    return ::testing::AssertionSuccess();
}

PlayStateSnapshot takePlayStateSnapshot() {
    const AGlobal& g = sharedGlobal();
    PlayStateSnapshot s;
    s.curSeat = g.curSeat;
    s.curSuit = g.curSuit;
    s.curCardIndex = g.curCardIndex;
    s.bidderSeat = g.bidderSeat;
    s.actingLetter = g.actingLetter;
    s.actingHeldCounts = g.actingHeldCounts;
    s.handCards = g.handCards;
    s.suitCardsOut = g.suitCardsOut;
    s.currentTrick = g.currentTrick;
    // Only the size of the stack is kept, so the comparison sees entries left behind or taken
    // away.
    s.tentativeCards = g.tentativeCards.size();
    return s;
}

::testing::AssertionResult playStateMatches(const PlayStateSnapshot& before) {
    const AGlobal& g = sharedGlobal();
    std::ostringstream diff;
    // Appends a line only on a difference, so an empty stream at the end means that nothing
    // changed.
    auto scalar = [&diff](const char* name, auto was, auto now) {
        if (was != now) diff << "\n  " << name << " was " << was << ", now " << now;
    };
    scalar("curSeat", before.curSeat, g.curSeat);
    scalar("curSuit", before.curSuit, g.curSuit);
    scalar("curCardIndex", before.curCardIndex, g.curCardIndex);
    scalar("bidderSeat", before.bidderSeat, g.bidderSeat);
    scalar("actingLetter", before.actingLetter, g.actingLetter);
    scalar("tentativeCards size", before.tentativeCards, g.tentativeCards.size());
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        scalar("actingHeldCounts entry", before.actingHeldCounts[suit], g.actingHeldCounts[suit]);
        for (int slot = 1; slot <= 13; ++slot) {
            for (Seat seat = kNorth; seat <= kWest; ++seat) {
                const TheDeckRec& was = before.handCards[seat][suit][slot];
                const TheDeckRec& now = g.handCards[seat][suit][slot];
                if (!sameCard(was, now)) {
                    diff << "\n  handCards[" << seat << "][" << suit << "][" << slot << "] was "
                         << describe(was) << ", now " << describe(now);
                }
            }
            const TheDeckRec& was = before.suitCardsOut[suit][slot];
            const TheDeckRec& now = g.suitCardsOut[suit][slot];
            // The seat of a played card counts only where the slot was occupied before. A slot
            // that was empty and is now filled already fails sameCard.
            if (!sameCard(was, now) || (was.rank != kNoCard && was.seat != now.seat)) {
                diff << "\n  suitCardsOut[" << suit << "][" << slot << "] was " << describe(was)
                     << ", now " << describe(now);
            }
        }
    }
    // All five entries of the table are compared, one more than a trick has cards, and by the
    // record's own equality instead of sameCard.
    for (int position = 1; position <= 5; ++position) {
        if (!(before.currentTrick[position] == g.currentTrick[position])) {
            diff << "\n  currentTrick[" << position << "] was "
                 << describe(before.currentTrick[position]) << ", now "
                 << describe(g.currentTrick[position]);
        }
    }
    const std::string changes = diff.str();
    if (changes.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "changed:" << changes;
}

::testing::AssertionResult leavesPlayAsFound(std::string_view name,
                                             const std::function<void()>& question) {
    // The copy must be taken before the question runs. question must hold a callable, since
    // calling an empty std::function throws.
    const PlayStateSnapshot before = takePlayStateSnapshot();
    question();
    ::testing::AssertionResult result = playStateMatches(before);
    // The message is rebuilt so that the name comes first, as in "holdsMasterCard changed:"
    // followed by lines such as "curSuit was 1, now 2".
    if (!result) return ::testing::AssertionFailure() << name << " " << result.message();
    return result;
}

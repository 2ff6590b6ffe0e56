/*
 * Checks the small conversions between seat and strain numbers and letters, and the functions that
 * answer or change who is acting, who is partner and who is dummy. The conversion and character
 * tests pass plain arguments and need no fixture. The others work through the shared record g:
 * each table row writes the fields a function reads, calls it, then compares the result or the
 * fields it changed. Since g carries over from row to row, a row sets its inputs again before the
 * call.
 */
#include <climits>
#include <string>

#include "engine/core/seats.h"
#include "tests/support/record_fixture.h"

namespace {

// The index order is t, s, h, c, d, so clubs come before diamonds. Out-of-range indexes give 'b',
// which itself converts to -1, so only 0 to 4 survive the round trip.
TEST(StrainConversion, LettersAndIndexes) {
    struct Case {
        char letter;
        std::int32_t index;
    };
    const Case cases[] = {
        {'t', 0},  {'s', 1},  {'h', 2},  {'c', 3},  {'d', 4},  // the five strains
        {'b', -1}, {' ', -1}, {'p', -1}, {'1', -1}, {'S', -1}, {'\0', -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(strainIndex(c.letter), c.index) << "letter '" << c.letter << "'";
    }
    for (std::int32_t i = 0; i <= 4; ++i) EXPECT_EQ(strainIndex(strainChar(i)), i);
    for (std::int32_t outside : {-1, 5, 6, 100, INT_MIN, INT_MAX}) {
        EXPECT_EQ(strainChar(outside), 'b') << outside;
    }
}

// Seats count from 1, hence letters[seat - 1]: seat 3 is letters[2], 'S'. Failure is the character
// '0' in one direction and the number 0 in the other, and lower-case letters are refused.
TEST(SeatConversion, LettersAndNumbers) {
    const std::string letters = "NESW";
    for (std::int32_t seat = 1; seat <= 4; ++seat) {
        EXPECT_EQ(seatLetter(seat), letters[seat - 1]);
        EXPECT_EQ(seatNumber(letters[seat - 1]), seat);
    }
    for (std::int32_t outside : {0, 5, -1, INT_MIN}) EXPECT_EQ(seatLetter(outside), '0');
    for (char outside : {'0', 'n', 'e', ' ', 'D', 'Z', '\0'}) {
        EXPECT_EQ(seatNumber(outside), 0) << "letter '" << outside << "'";
    }
}

TEST(CharacterTests, LevelAndStrainCharacters) {
    const std::string strains = "cdhpst";
    const std::string levels = "123456789";
    // The counter is an int because a char could never pass CHAR_MAX and the loop would not end.
    // The sweep also shows that 'p' counts as a strain character although strainIndex gives -1 for
    // it.
    for (int code = CHAR_MIN; code <= CHAR_MAX; ++code) {
        const char ch = static_cast<char>(code);
        EXPECT_EQ(isStrainChar(ch), strains.find(ch) != std::string::npos) << code;
        EXPECT_EQ(isLevelChar(ch), levels.find(ch) != std::string::npos) << code;
    }
}

using SeatRelations = RecordTest;

TEST_F(SeatRelations, PartnerOfTheActingSeatAsALetter) {
    const struct {
        std::int32_t bidderSeat;
        char partner;
    } cases[] = {{1, 'S'}, {2, 'W'}, {3, 'N'}, {4, 'E'}, {0, '\0'}, {5, '\0'}, {-1, '\0'}};
    for (const auto& c : cases) {
        g.bidderSeat = c.bidderSeat;
        EXPECT_EQ(partnerLetter(), c.partner) << "bidderSeat " << c.bidderSeat;
    }
}

// Outside 1 to 4 the expected answer is one less than the input: 5 gives 4, which looks like a
// real seat, so callers must check curSeat themselves.
TEST_F(SeatRelations, PartnerOfTheCursorSeatAsANumber) {
    const struct {
        std::int32_t curSeat;
        std::int32_t partner;
    } cases[] = {{1, 3}, {2, 4}, {3, 1}, {4, 2}, {0, -1}, {5, 4}, {-3, -4}};
    for (const auto& c : cases) {
        g.curSeat = c.curSeat;
        EXPECT_EQ(partnerSeat(), c.partner) << "curSeat " << c.curSeat;
    }
}

TEST_F(SeatRelations, TheTwoPartnerFunctionsAnswerForDifferentSeats) {
    g.bidderSeat = 2;
    g.curSeat = 1;
    EXPECT_EQ(partnerLetter(), 'W');
    EXPECT_EQ(partnerSeat(), 3);
}

// A result of 1 does not prove that a dummy has been named: a blank, a null character and 'b' give
// it too.
TEST_F(SeatRelations, DummySeatReadsNorthUnlessAnotherSeatIsNamed) {
    const struct {
        char dummyLetter;
        std::int32_t seat;
    } cases[] = {{'N', 1}, {'E', 2}, {'S', 3}, {'W', 4}, {' ', 1}, {'\0', 1}, {'b', 1}};
    for (const auto& c : cases) {
        g.dummyLetter = c.dummyLetter;
        EXPECT_EQ(dummySeat(), c.seat) << "dummy '" << c.dummyLetter << "'";
    }
}

TEST_F(SeatRelations, OnlyTheTwoDefendersAreDefending) {
    g.dummyLetter = 'N';  // South declares
    const struct {
        std::int32_t seat;
        char letter;
        bool defender;
    } cases[] = {{1, 'N', false}, {2, 'E', true}, {3, 'S', false}, {4, 'W', true}};
    for (const auto& c : cases) {
        // The number and the letter are set together so that they always describe the same seat.
        g.bidderSeat = c.seat;
        g.actingLetter = c.letter;
        EXPECT_EQ(isDefenderActing(), c.defender) << "seat " << c.seat;
    }
}

using ActingSeat = RecordTest;

TEST_F(ActingSeat, SettersNameTheSeatInAllItsForms) {
    const struct {
        void (*setter)();
        std::int32_t seat;
        char letter;
        Flag eastIsActing;
    } cases[] = {{actAsNorth, 1, 'N', 0}, {actAsEast, 2, 'E', 1}, {actAsWest, 4, 'W', 0}};
    for (const auto& c : cases) {
        // Starting from both values catches a setter that leaves the mark untouched. The 7 is just
        // a nonzero value whose clearing can be seen, and it must go even with visual bidding on.
        for (Flag eastBefore : {0, 1}) {
            g.eastIsActing = eastBefore;
            g.bidPromptPending = 7;
            g.optVisualBidding = 1;
            c.setter();
            EXPECT_EQ(g.bidderSeat, c.seat);
            EXPECT_EQ(g.actingLetter, c.letter);
            EXPECT_EQ(g.workHandSeat, c.seat);
            EXPECT_EQ(g.eastIsActing, c.eastIsActing) << "seat " << c.seat;
            EXPECT_EQ(g.bidPromptPending, 0) << "seat " << c.seat;
        }
    }
}

// Unlike the other three setters, actAsSouth leaves eastIsActing alone, so a mark set for East
// stays 1 afterwards. The pending prompt survives only while visual bidding is on.
TEST_F(ActingSeat, SouthKeepsTheEastMarkAndTheVisualBiddingPrompt) {
    for (Flag eastBefore : {0, 1}) {
        for (Flag visual : {0, 1}) {
            g.eastIsActing = eastBefore;
            g.optVisualBidding = visual;
            g.bidPromptPending = 7;
            actAsSouth();
            EXPECT_EQ(g.bidderSeat, 3);
            EXPECT_EQ(g.actingLetter, 'S');
            EXPECT_EQ(g.workHandSeat, 3);
            EXPECT_EQ(g.eastIsActing, eastBefore);
            EXPECT_EQ(g.bidPromptPending, visual ? 7 : 0);
        }
    }
}

using DummyPlacement = RecordTest;

// With the flag true the bidder's partner becomes dummy and out is not written; with it false the
// bidder is dummy and out receives the partner. A letter that is no seat changes neither.
TEST_F(DummyPlacement, ByTheFinalCallsBidder) {
    const struct {
        bool bidderIsDeclarer;
        char callBidder;
        char dummy;
        char out;
    } cases[] = {
        {true, 'N', 'S', '?'},  {true, 'E', 'W', '?'},  {true, 'W', 'E', '?'},
        {false, 'E', 'E', 'W'}, {false, 'S', 'S', 'N'}, {false, 'N', 'N', 'S'},
        {true, 'D', ' ', '?'},  {false, 'Z', ' ', '?'}, {false, ' ', ' ', '?'},
    };
    for (const auto& c : cases) {
        // The blank and the '?' below are markers: if they are still there after the call, nothing
        // was written.
        g.dummyLetter = ' ';
        g.callBidder = c.callBidder;
        char out = '?';
        placeDummyByCallBidder(c.bidderIsDeclarer, out);
        EXPECT_EQ(g.dummyLetter, c.dummy) << c.bidderIsDeclarer << " '" << c.callBidder << "'";
        EXPECT_EQ(out, c.out) << c.bidderIsDeclarer << " '" << c.callBidder << "'";
    }
}

TEST_F(DummyPlacement, ByTheBidderOfTheDoubledContract) {
    const struct {
        bool bidderIsDeclarer;
        char doubledBidder;
        char callBidder;
        char dummy;
        char out;
    } cases[] = {
        {true, 'W', 'D', 'E', 'W'},  // declarer named in out, partner is dummy
        {true, 'S', 'Z', 'N', 'S'},
        {false, 'S', 'D', 'S', 'N'},  // the bidder is dummy, out its partner
        {false, 'E', 'Z', 'E', 'W'},
        {false, ' ', 'Z', ' ', 'h'},  // redoubled, no bidder noted: out gets the strain
        {false, ' ', 'D', ' ', '?'},
        {true, ' ', 'Z', ' ', '?'},
    };
    for (const auto& c : cases) {
        g.dummyLetter = ' ';
        // The contract's strain is 's' while callStrain is 'h', so the 'h' expected in one row
        // shows that out is filled from callStrain.
        g.doubledContract = {0, '4', 's', c.doubledBidder};
        g.callBidder = c.callBidder;
        g.callStrain = 'h';
        char out = '?';
        placeDummyByDoubledBidder(c.bidderIsDeclarer, out);
        EXPECT_EQ(g.dummyLetter, c.dummy) << c.bidderIsDeclarer << " '" << c.doubledBidder << "'";
        EXPECT_EQ(out, c.out) << c.bidderIsDeclarer << " '" << c.doubledBidder << "'";
    }
}

}  // namespace

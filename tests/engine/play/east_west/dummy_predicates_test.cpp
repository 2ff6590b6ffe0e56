// The stopper test of the dummy-play predicates: whether the seat's top card of a suit still
// stops it after the honours that have been played, and the discard suit remembered from trick
// to trick.
#include <string_view>

#include "engine/core/global.h"
#include "engine/play/east_west/dummy_predicates.h"
#include "tests/support/holdings.h"
#include "tests/support/record_fixture.h"

namespace {

class DummyPredicatesTest : public RecordTest {};

TEST_F(DummyPredicatesTest, StopperAfterTheHonoursPlayed) {
    const struct {
        const char* name;
        std::string_view held;
        std::string_view played;
        bool stops;
    } cases[] = {
        {"the ace always", "A2", "", true},
        {"king-small with nothing played", "K2", "", false},
        {"king-small after the ace fell", "K2", "A3", true},
        {"queen-small after the ace and the king", "Q2", "AK", false},
        {"queen-small after the ace and a low card", "Q2", "A4", true},
        {"jack third after the king and the ten", "J32", "KT", true},
        {"jack third after the king and the queen", "J32", "KQ", false},
        {"ten fourth after the king, queen and nine", "T432", "KQ9", true},
        {"king second after the queen", "K2", "Q5", true},
        {"queen third after the jack", "Q32", "J5", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        g.curSeat = kEast;
        setHolding(kEast, kHearts, c.held);
        setPlayed(kHearts, c.played);
        EXPECT_EQ(seatHasStopperInSuit(kHearts), c.stops);
    }
}

TEST_F(DummyPredicatesTest, RememberedDiscardSuitStaysUntilOneCardIsLeft) {
    // East holds the master spades and small clubs and diamonds, with no stopper: clubs, the
    // first suit it can spare, are chosen and remembered.
    g.curSeat = kEast;
    setHolding(kEast, kSpades, "AKQ");
    setHolding(kEast, kClubs, "432");
    setHolding(kEast, kDiamonds, "65");
    setHolding(kWest, kSpades, "2");
    g.currentTrick[1] = {12, kHearts, 0, kNorth};  // a heart led
    ASSERT_TRUE(chooseRememberedDiscardSuit());
    EXPECT_EQ(g.chosenSuit, kClubs);
    // A later trick: the remembered clubs again, whatever chosenSuit held before.
    setHolding(kEast, kClubs, "32");
    g.chosenSuit = kDiamonds;
    ASSERT_TRUE(chooseRememberedDiscardSuit());
    EXPECT_EQ(g.chosenSuit, kClubs);
    // Down to one club: clubs once more, and the memory is cleared for the next choice.
    setHolding(kEast, kClubs, "2");
    ASSERT_TRUE(chooseRememberedDiscardSuit());
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.ewSuitPairs[1][1], 0);
}

TEST_F(DummyPredicatesTest, LongLedSuitWithAnHonourGapKeepsTheCursorsSuit) {
    // Diamonds led; the seat holds K-Q-9-x of them and the ace has gone, nine cards between
    // the hands. The answer is about the suit led whatever suit the cursor is on.
    struct Case {
        const char* name;
        const char* seatDiamonds;
        bool expected;
    };
    const Case cases[] = {
        {"queen second over the nine", "KQ92", true},
        {"the third card touches the second", "KQJ2", false},
        {"the third card below the nine", "KQ82", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        setPlayContract(kNorth, kNoSuit);
        g.curSeat = kNorth;
        setHolding(kNorth, kDiamonds, c.seatDiamonds);
        setPlayed(kDiamonds, "A");
        g.currentTrick[1].rank = kAce;
        g.currentTrick[1].suit = kDiamonds;
        g.ourSuitLengths[kDiamonds] = 9;
        g.curSuit = kSpades;
        EXPECT_EQ(ledSuitHonourGapLong(), c.expected);
        EXPECT_EQ(g.curSuit, kSpades);
    }
}

}  // namespace

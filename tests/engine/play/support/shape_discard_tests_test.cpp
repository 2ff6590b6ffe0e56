// Whether the opponents named a suit naturally in the auction. South declares spades with
// North as dummy; West is the acting seat, so North and South are the opponents.
#include "engine/play/support/shape_discard_tests.h"

#include "engine/core/global.h"
#include "engine/core/strain_letters.h"
#include "tests/support/auction_state.h"
#include "tests/support/holdings.h"
#include "tests/support/record_fixture.h"

namespace {

// West acts throughout, so the ns call records set by the test are the opponents' calls.
class ShapeDiscardTestsTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        setPlayContract(kSouth, kSpades);
        g.callStrain = kSpadeLetter;
        // The acting side is held as a seat and as a letter; both must name West.
        g.bidderSeat = kWest;
        g.actingLetter = 'W';
    }
};

TEST_F(ShapeDiscardTestsTest, OpponentsBidSuitNaturally) {
    // Calls read level, strain letter, bidder: 1hN and 1hS differ only in the seat, yet hearts
    // count for declarer South and not for dummy North.
    struct Case {
        const char* why;
        Suit suit;
        const char* lastBid;
        const char* savedA;
        const char* savedD;
        const char* savedE;
        // The paired rows keep the same calls and change only this flag: with 2cS last, 1 gives
        // false and 0 gives true, for clubs and for diamonds.
        Flag weakTwos;
        bool expected;
    } const cases[] = {
        {"their 2C under weak twos is artificial", kClubs, "2cS", "", "", "", 1, false},
        {"their 2C without weak twos shows clubs", kClubs, "2cS", "", "", "", 0, true},
        {"diamonds over their 2C under weak twos", kDiamonds, "2cS", "2dS", "", "", 1, false},
        {"diamonds over their 2C without weak twos", kDiamonds, "2cS", "2dS", "", "", 0, true},
        {"a suit named by the dummy", kHearts, "4sS", "", "1hN", "", 0, false},
        {"a suit named by declarer", kHearts, "4sS", "", "1hS", "", 0, true},
        {"the contract's strain", kSpades, "4sS", "1sS", "", "", 0, false},
        {"saved call E", kDiamonds, "4sS", "", "", "3dS", 0, true},
        {"a suit never named", kClubs, "4sS", "1hS", "", "", 0, false},
    };
    // Each pass rewrites all four records and the flag, so no call carries over from the previous
    // row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        setCall(g.nsLastBid, c.lastBid);
        setCall(g.nsSavedCallA, c.savedA);
        setCall(g.nsSavedCallD, c.savedD);
        setCall(g.nsSavedCallE, c.savedE);
        g.nsTwoWeakBid = c.weakTwos;
        EXPECT_EQ(opponentsBidSuitNaturally(c.suit), c.expected);
    }
    // Suits run from 1 to 4, so 0 and 5 test the values just outside the range.
    EXPECT_FALSE(opponentsBidSuitNaturally(0));
    EXPECT_FALSE(opponentsBidSuitNaturally(5));
}

}  // namespace

// The reading of the user's call at North-South's fifth call: a pass or double changes nothing;
// 4NT asks for aces with a suit agreed, and with none agreed over partner's suit bid it still
// marks South as the Blackwood asker (partner's suit then agreed), except in the natural 4NT
// after partner's 2NT in a game-forcing two-over-one auction; every bid closes as saved call F.
#include <string>
#include <vector>

#include "engine/bidding/user_calls/user_call_entry.h"
#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/user_calls/user_call_fixture.h"

namespace {

class UserFifthCallTest : public UserCallTest {
protected:
    void SetUp() override {
        UserCallTest::SetUp();
        g.levelAdvanced = 1;
        g.nsBlackwood = 1;
        g.alertBlackW = 1;
        g.auctionLetterPair[1] = 'b';
        g.auctionLetterPair[2] = 'b';
        g.alertAskerLetters = {kUnset, kUnset, kUnset};
    }
};

TEST_F(UserFifthCallTest, PassOrDoubleChangesNothing) {
    for (const char* call : {"p", "X"}) {
        SCOPED_TRACE(call);
        SetUp();
        g.lastCallerLetter = 'E';
        southCalls({.user = call,
                    .previous = "4hE",
                    .lastBid = "3sN",
                    .savedA = "1sN",
                    .savedE = "3sN",
                    .savedF = "2hS",
                    .theirs = "4hE",
                    .stage = 5,
                    .agreed = 's'});
        interpretUserCall();
        EXPECT_EQ(callText(g.nsSavedCallF), "2hS");
        EXPECT_EQ(g.auctionLetterPair[2], 'b');
        EXPECT_EQ(g.lastCallerLetter, 'E');
    }
}

// 4NT over partner's 4s: Blackwood. Rows: spades agreed; no suit agreed (partner's spades
// become the agreed suit); no suit agreed after our two-over-one and partner's 2NT with the
// opponents silent and the game force on, where 4NT is natural.
TEST_F(UserFifthCallTest, FourNotrumpAsksForAces) {
    struct Case {
        const char* name;
        char agreed;
        const char* lastBid;
        const char* savedD;
        bool twoOverOne;
        char blackwoodAsker;
        char agreedAfter;
        Flag alert;
    };
    const std::vector<Case> cases = {
        {"spades agreed", 's', "4sN", "2cS", false, 'S', 's', 1},
        {"no suit agreed", 'b', "4sN", "2cS", false, 'S', 's', 1},
        {"natural after 2NT", 'b', "3hS", "2tN", true, 'b', 'b', 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        southCalls({.user = "4t",
                    .previous = "4sN",
                    .lastBid = c.lastBid,
                    .savedA = "1sN",
                    .savedD = c.savedD,
                    .savedE = "4sN",
                    .stage = 5,
                    .agreed = c.agreed});
        g.sideFlagH[kNorthSouth] = c.twoOverOne ? 1 : 0;
        setOurSideGameForcing(c.twoOverOne ? 1 : 0);
        interpretUserCall();
        EXPECT_EQ(g.auctionLetterPair[2], c.blackwoodAsker);
        EXPECT_EQ(ourHighestSuitBid(), c.agreedAfter);
        EXPECT_EQ(g.callAlertFlags[kAlertBlackwood], c.alert);
        EXPECT_EQ(callText(g.nsSavedCallF), "4tS");
        EXPECT_EQ(g.lastCallerLetter, 'S');
    }
}

}  // namespace

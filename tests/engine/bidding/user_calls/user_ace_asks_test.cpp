// The user's 4NT and 4C asks: who is marked as the asker, the game force, the suit the ask
// agrees, and the suspension of the slam switches.
#include "engine/bidding/user_calls/user_ace_asks.h"

#include <string>
#include <vector>

#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/user_calls/user_call_fixture.h"

namespace {

class UserAceAsksTest : public UserCallTest {
protected:
    bool gameForcing() {
        char out = 0;
        return ourSideGameForcing(out) != 0;
    }
};

// 4C is Gerber only over partner's notrump, and only when Gerber is played.
TEST_F(UserAceAsksTest, FourClubsIsGerberOverPartnersNotrump) {
    struct Case {
        const char* previous;
        bool gerber;
        bool asks;
    };
    const std::vector<Case> cases = {
        {"1tN", true, true},  {"3tN", true, true},  {"1tN", false, false},
        {"2tE", true, false}, {"3hN", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.previous);
        g.nsGerber = c.gerber;
        southCalls({.user = "4c", .previous = c.previous, .lastBid = c.previous});
        EXPECT_EQ(userFourClubsIsGerber(), c.asks);
    }
}

// The asker marks: 4NT under Blackwood marks South as the Blackwood asker and 4C under Gerber
// as the Gerber asker; without the convention no asker is marked, though 4NT still forces to
// game. Every ask becomes the contract with South the last caller.
TEST_F(UserAceAsksTest, AskerMarks) {
    struct Case {
        const char* user;
        bool blackwood;
        bool gerber;
        char gerberAsker;
        char blackwoodAsker;
        bool forcing;
    };
    const std::vector<Case> cases = {
        {"4t", true, false, 'b', 'S', true},
        {"4t", false, false, 'b', 'b', true},
        {"4c", false, true, 'S', 'b', false},
        {"4c", true, false, 'b', 'b', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user) + (c.blackwood ? " blackwood" : "") +
                     (c.gerber ? " gerber" : ""));
        g.nsBlackwood = c.blackwood;
        g.nsGerber = c.gerber;
        g.auctionLetterPair[1] = 'b';
        g.auctionLetterPair[2] = 'b';
        setOurSideGameForcing(0);
        southCalls({.user = c.user,
                    .previous = "3hN",
                    .lastBid = "3hN",
                    .savedA = "1hN",
                    .stage = 3,
                    .agreed = 'h'});
        g.nsNotrumpAuction = 1;
        recordUserAceAsk();
        EXPECT_EQ(g.auctionLetterPair[1], c.gerberAsker);
        EXPECT_EQ(g.auctionLetterPair[2], c.blackwoodAsker);
        EXPECT_EQ(gameForcing(), c.forcing);
        EXPECT_EQ(g.nsNotrumpAuction, 0);
        EXPECT_EQ(g.userCallMark, 'S');
        EXPECT_EQ(callText(g.contractCall), std::string(c.user) + "S");
        EXPECT_EQ(g.lastCallerLetter, 'S');
    }
}

// South's Blackwood over partner's raise at our third call agrees the raised suit: South is the
// asker now. At our second call the ask agrees nothing.
TEST_F(UserAceAsksTest, BlackwoodOverPartnersRaiseAgreesTheSuit) {
    g.nsBlackwood = 1;
    g.nsGerber = 0;
    for (const std::int32_t stage : {3, 2}) {
        SCOPED_TRACE(stage);
        g.auctionLetterPair[2] = 'b';
        southCalls({.user = "4t",
                    .previous = "3sN",
                    .lastBid = "3sN",
                    .savedA = "1sN",
                    .savedD = "2hS",
                    .stage = stage});
        recordUserAceAsk();
        EXPECT_EQ(ourHighestSuitBid(), stage == 3 ? 's' : 'b');
    }
}

// With the switches suspended the side plays Gerber: South's 4NT marks no Blackwood asker,
// South stands as the Gerber asker, and the auction is game forcing.
TEST_F(UserAceAsksTest, AskSuspendingTheSwitches) {
    g.nsBlackwood = 1;
    g.nsGerber = 0;
    g.alertGerb = 1;
    southCalls({.user = "4t", .previous = "2tN", .lastBid = "2tN", .savedA = "2tN"});
    recordUserAceAskSuspendingSwitches();
    EXPECT_EQ(g.auctionLetterPair[1], 'S');
    EXPECT_EQ(g.auctionLetterPair[2], 'b');
    EXPECT_TRUE(gameForcing());
    EXPECT_EQ(g.callAlertFlags[kAlertGerber], 1);
    EXPECT_TRUE(ourConvention("myGerberF"));
    EXPECT_FALSE(ourConvention("myBlackWoodF"));
}

}  // namespace

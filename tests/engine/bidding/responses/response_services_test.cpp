// The response services on South's hand (PBN, spades.hearts.diamonds.clubs), partner North:
// the guarded jack in their suit, notrump or our suit, the cue bid, raise or double over their
// four-level bid, and the limit raise made whole.
#include "engine/bidding/responses/response_services.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

class ResponseServicesTest : public AuctionTest {
protected:
    // South holds `hand`; the calls before South's turn are made from North, the dealer; South
    // is then the acting seat with its hand and points loaded.
    void southAfter(std::string_view hand, std::initializer_list<std::string_view> before) {
        newBoard(kNorth, "S:" + std::string(hand) + " - - -");
        calls(kNorth, before);
        actAs(kSouth);
    }
    std::string lastCall() const { return g.auctionHistory.back(); }
};

TEST_F(ResponseServicesTest, AceOrKingJackThirdInTheirSuit) {
    struct Case {
        const char* name;
        const char* hand;
        bool guarded;
    };
    const std::vector<Case> cases = {
        {"A-J-x", "AJ2.5432.5432.32", true},
        {"K-J-x", "KJ2.5432.5432.32", true},
        {"A-J-x-x: four cards", "AJ32.432.5432.32", false},
        {"A-Q-x: no jack second", "AQ2.5432.5432.32", false},
        {"Q-J-x: no ace or king", "QJ2.5432.5432.32", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        southAfter(c.hand, {"1h", "1s"});
        EXPECT_EQ(theirSuitAJxOrKJx(), c.guarded);
    }
    // The opponents have bid no suit.
    southAfter("AJ2.5432.5432.32", {"1h", "P"});
    EXPECT_FALSE(theirSuitAJxOrKJx());
}

TEST_F(ResponseServicesTest, NotrumpOrOurSuit) {
    struct Case {
        const char* name;
        const char* hand;
        const char* call;
    };
    const std::vector<Case> cases = {
        // Five cards in our side's suit, spades: spades.
        {"five spades", "KQ432.K2.A32.432", "3s"},
        // A seven-card longest suit that is not our side's suit still bids our side's suit.
        {"seven clubs", "K43.2.32.AKQ5432", "3s"},
        {"flat: notrump", "K43.KQ2.A432.432", "3t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        southAfter(c.hand, {"1s", "2h", "P", "P"});
        raiseOurHighestSuitBid('s');
        g.newBidLevel = '3';
        bidNotrumpOrOurSuit();
        EXPECT_EQ(lastCall(), c.call) << history();
    }
    // Our side has named no suit: notrump even with a seven-card suit.
    southAfter("K43.2.32.AKQ5432", {"1t", "2h", "P", "P"});
    g.newBidLevel = '3';
    bidNotrumpOrOurSuit();
    EXPECT_EQ(lastCall(), "3t") << history();
    EXPECT_EQ(g.logicErrorFlag, 0);
}

// Partner's 1H (or 1S) and their 4-level bid: the cue bid with a strong fit, a raise with the
// values for its rank, else the double; the call stands as our side's bid.
TEST_F(ResponseServicesTest, CueRaiseOrDoubleOverTheirFourLevelBid) {
    struct Case {
        const char* name;
        const char* hand;
        const char* partner;
        const char* theirs;
        int support;
        int combined;
        const char* call;
    };
    const std::vector<Case> cases = {
        // Four trumps headed by the jack, 16 and a singleton in their spades: 5S, the cue bid.
        {"cue bid", "2.KJ32.AK432.A32", "1h", "4s", 4, 16, "5s"},
        // Four trumps in spades over their hearts: 12 is enough.
        {"raise in spades", "KJ32.2.A5432.K32", "1s", "4h", 4, 12, "4s"},
        // Hearts below their spades need 15: with 14 the double, with 15 the raise.
        {"hearts below theirs, 14: double", "32.KJ32.AK32.432", "1h", "4s", 4, 14, "Db"},
        {"hearts below theirs, 15: raise", "32.KJ32.AK32.432", "1h", "4s", 4, 15, "5h"},
        // Three trumps never raise or cue-bid: the double.
        {"three trumps: double", "2.KJ3.AK5432.A32", "1h", "4s", 3, 19, "Db"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        southAfter(c.hand, {c.partner, c.theirs});
        g.combinedPoints = c.combined;
        g.alertConsultM = 1;
        cueRaiseOrDouble(c.support);
        EXPECT_EQ(lastCall(), c.call) << history();
        EXPECT_EQ(g.callAlertFlags[kAlertConsultManual], std::string(c.name) == "cue bid" ? 1 : 0);
        EXPECT_EQ(g.auctionHistory.size(), 3U);
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

TEST_F(ResponseServicesTest, LimitRaiseOrTwoNotrump) {
    struct Case {
        const char* name;
        const char* theirs;  // the call over partner's 1H
        bool theirConventionalCall;
        const char* call;
        bool alert;
        bool jump;
    };
    const std::vector<Case> cases = {
        {"uncontested: three", "P", false, "3h", true, true},
        {"over their 2D: three", "2d", false, "3h", true, true},
        // Over their 2S, above partner's hearts: four at once, without the jump mark or alert.
        {"over their 2S: four", "2s", false, "4h", false, false},
        // Their conventional call: 2NT.
        {"their conventional 1S: 2NT", "1s", true, "2t", true, false},
        {"their conventional 2C: 2NT", "2c", true, "2t", true, false},
        // At the three level nothing is left for the limit raise: pass.
        {"their conventional 3C: pass", "3c", true, "P", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        southAfter("K32.K432.A432.32", {"1h", c.theirs});
        g.ewBidRuleMark = c.theirConventionalCall ? 1 : 0;
        g.alertLimitR = 1;
        limitRaiseOrTwoNotrump();
        EXPECT_EQ(lastCall(), c.call) << history();
        EXPECT_EQ(g.callAlertFlags[kAlertLimitRaise], c.alert ? 1 : 0);
        EXPECT_EQ(ourSideMadeJumpBid(), c.jump ? 1 : 0);
        EXPECT_EQ(g.auctionHistory.size(), 3U);
    }
    // 2NT over their one-level call is a jump shift.
    southAfter("K32.K432.A432.32", {"1h", "1s"});
    g.ewBidRuleMark = 1;
    limitRaiseOrTwoNotrump();
    EXPECT_EQ(madeJumpShift(), 1);
}

}  // namespace

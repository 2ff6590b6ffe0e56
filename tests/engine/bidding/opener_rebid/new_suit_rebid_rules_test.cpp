#include "engine/bidding/opener_rebid/new_suit_rebid_rules.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/side_flags.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

class NewSuitRebidRulesTest : public AuctionTest {
protected:
    Flag found = 0;
    Flag decided = 0;
    char strain = 'x';

    // South opens with `hand`; the calls run from South; South is to call with `points`.
    void southRebids(const std::string& hand, std::initializer_list<std::string_view> auction,
                     std::int32_t points) {
        newBoard(kSouth, "S:" + hand + " - - -");
        calls(kSouth, auction);
        actAs(kSouth);
        loadBidderHighCardPoints();
        g.bidderPoints = points;
        g.newBidLevel = '9';
        found = 0;
        decided = 0;
        strain = 'x';
    }

    char gameForcing() const {
        char out = 0;
        return ourSideGameForcing(out);
    }
};

// Four spades beside longer clubs: picked, bid over partner's one-level diamonds at the
// cheapest level with sixteen points and kept with fifteen; over their three-level pre-empt
// fifteen points give it up, sixteen keep it for the caller.
TEST_F(NewSuitRebidRulesTest, SpadesBesideLongerClubs) {
    struct Row {
        const char* why;
        std::vector<std::string_view> auction;
        std::int32_t points;
        Flag found;
        Flag decided;
        char strain;
        char level;
    };
    const std::vector<Row> rows = {
        {"over partner's diamonds, sixteen", {"1c", "P", "1d", "P"}, 16, 1, 1, 's', '1'},
        {"over partner's diamonds, fifteen", {"1c", "P", "1d", "P"}, 15, 1, 1, 's', '9'},
        {"over their pre-empt, fifteen", {"1c", "3h", "P", "P"}, 15, 0, 0, 'b', '9'},
        {"over their pre-empt, sixteen", {"1c", "3h", "P", "P"}, 16, 1, 0, 's', '1'},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        newBoard(kSouth, "S:AK32.2.32.AQ5432 - - -");
        Seat seat = kSouth;
        for (std::string_view text : r.auction) {
            call(seat, text);
            seat = seat % 4 + 1;
        }
        actAs(kSouth);
        loadBidderHighCardPoints();
        g.bidderPoints = r.points;
        g.newBidLevel = '9';
        spadeSuitPreferenceRule(found, decided, strain);
        EXPECT_EQ(found, r.found);
        EXPECT_EQ(decided, r.decided);
        EXPECT_EQ(strain, r.strain);
        EXPECT_EQ(g.newBidLevel, r.level);
    }
}

// The hearts are not shown when the opponents bid hearts, however long the clubs.
TEST_F(NewSuitRebidRulesTest, TheirHeartsAreNoCandidate) {
    southRebids("32.AK32.2.AQ5432", {"1c", "1h", "P", "P"}, 16);
    spadeSuitPreferenceRule(found, decided, strain);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(strain, 'b');
}

// Hearts over partner's two clubs: the reverse at the two level, with its mark, the strong-bid
// mark and the alert when the opponents are silent; after their diamonds above our clubs the
// bid is still the two-level one but no reverse is marked.
TEST_F(NewSuitRebidRulesTest, ReverseOverATwoLevelContract) {
    struct Row {
        const char* why;
        std::vector<std::string_view> auction;
        Flag marked;
    };
    const std::vector<Row> rows = {
        {"the opponents silent", {"1c", "P", "2c", "P"}, 1},
        {"their diamonds", {"1c", "1d", "2c", "P"}, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        newBoard(kSouth, "S:2.AKQ2.32.AQ5432 - - -");
        Seat seat = kSouth;
        for (std::string_view text : r.auction) {
            call(seat, text);
            seat = seat % 4 + 1;
        }
        actAs(kSouth);
        loadBidderHighCardPoints();
        g.alertReverse = 1;
        g.newBidLevel = '9';
        EXPECT_EQ(reverseOrJumpShiftRule(1, decided, 'h'), 1);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.newBidLevel, '2');
        EXPECT_EQ(g.userCallMeaningA, r.marked);
        EXPECT_EQ(g.callAlertFlags[kAlertReverseBid], r.marked);
        EXPECT_EQ(ourSideFlagB(), r.marked);
    }
}

// Over their one-level overcall nineteen points make the found suit a game-forcing jump shift
// at the two level; spades with the cheapest level already asked for stay a simple bid.
TEST_F(NewSuitRebidRulesTest, NineteenPointsJumpShiftOverTheirOvercall) {
    southRebids("2.AKQ2.K3.AQ5432", {"1c", "1d", "P", "P"}, 19);
    EXPECT_EQ(reverseOrJumpShiftRule(1, decided, 'h'), 0);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.newBidLevel, '2');
    EXPECT_EQ(madeJumpShift(), 1);
    EXPECT_EQ(gameForcing(), 1);

    southRebids("AKQ2.2.K3.AQ5432", {"1c", "1d", "P", "P"}, 19);
    g.newBidLevel = '1';
    EXPECT_EQ(reverseOrJumpShiftRule(1, decided, 's'), 0);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.newBidLevel, '1');
    EXPECT_EQ(madeJumpShift(), 0);
}

// The game-forcing jump shift: one level up over a lower strain, two over a higher one.
TEST_F(NewSuitRebidRulesTest, JumpShiftBidLevels) {
    for (const auto& [bid, level] : std::vector<std::pair<char, char>>{{'h', '2'}, {'c', '3'}}) {
        SCOPED_TRACE(bid);
        southRebids("2.AKQ2.K3.AQ5432", {"1c", "P", "1d", "P"}, 19);
        Flag second = 0;
        makeJumpShiftBid(decided, second, bid);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(second, 1);
        EXPECT_EQ(g.newBidLevel, level);
        EXPECT_EQ(gameForcing(), 1);
    }
}

// The help-suit try: a small three-card side suit first, our agreed suit and long suits left
// out; without a three- or four-card side suit nothing is picked and nothing alerted.
TEST_F(NewSuitRebidRulesTest, SmallSideSuitForTheHelpSuitTry) {
    southRebids("AKJ3.974.K32.QJ5", {"1s", "P", "2s", "P"}, 16);
    g.alertWkHelpB = 1;
    raiseOurHighestSuitBid('s');
    EXPECT_EQ(chooseSmallSideSuit(strain), 1);
    EXPECT_EQ(strain, 'h');
    EXPECT_EQ(g.callAlertFlags[kAlertWeakHelpSuit], 1);

    southRebids("AKQJ32.AKQJ2.32.", {"1s", "P", "2s", "P"}, 20);
    g.alertWkHelpB = 1;
    raiseOurHighestSuitBid('s');
    EXPECT_EQ(chooseSmallSideSuit(strain), 0);
    EXPECT_EQ(strain, 'x');
    EXPECT_EQ(g.callAlertFlags[kAlertWeakHelpSuit], 0);
}

}  // namespace

#include "engine/bidding/opener_rebid/choose_level_for_chosen_suit.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/call_recording.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

using ChooseLevelForChosenSuitTest = AuctionTest;

// Notrump handed in is a strain like a suit: with sixteen points and fourteen combined it goes
// on to the cheapest bid, where a strain that names nothing falls to the closing step, which
// passes a hand without a five-card suit or a 5-3-3-2 shape.
TEST_F(ChooseLevelForChosenSuitTest, NotrumpHandedInIsBidAtTheCheapestLevel) {
    struct Row {
        const char* why;
        char handedIn;
        const char* expected;  // level and strain, or "pass"
    };
    const Row rows[] = {
        {"notrump: the cheapest bid", 't', "1t"},
        {"no strain: the closing step passes", 'b', "pass"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        newBoard(kSouth, "S:AK32.KQ32.Q32.32 - - -");
        calls(kSouth, {"1c", "1s", "P", "P"});
        actAs(kSouth);
        loadBidderHighCardPoints();
        g.bidderPoints = 16;
        g.combinedPoints = 14;
        g.newBidLevel = '9';
        Flag decided = 0;
        Flag pass = 0;
        Flag doubled = 0;
        char strain = r.handedIn;
        chooseLevelForChosenSuit(decided, pass, doubled, strain);
        const std::string outcome = pass ? "pass" : std::string{g.newBidLevel, strain};
        EXPECT_EQ(outcome, r.expected);
        EXPECT_EQ(decided, pass ? 0 : 1);
    }
}

// The level by the points: unopposed, twenty points and spades go to game; with their recorded
// bid standing at the five level nothing is decided and the seat passes.
TEST_F(ChooseLevelForChosenSuitTest, GameUnopposedAndPassAtTheFiveLevel) {
    struct Row {
        const char* why;
        std::initializer_list<std::string_view> auction;
        bool theirRecord;
        std::int32_t points;
        const char* expected;
    };
    const Row rows[] = {
        {"unopposed, twenty points: four spades", {"1c", "P", "1s", "P"}, false, 20, "4s"},
        {"their hearts at the five level: pass", {"1c", "1h", "P", "5h"}, true, 12, "pass"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        newBoard(kSouth, "S:AK32.32.Q32.AJ32 - - -");
        g.bidDecidedFlag = 1;
        calls(kSouth, r.auction);
        g.bidDecidedFlag = 0;
        if (r.theirRecord) g.ewSavedCallA = {' ', '1', 'h', 'W'};
        actAs(kSouth);
        loadBidderHighCardPoints();
        g.bidderPoints = r.points;
        g.combinedPoints = r.points;
        g.newBidLevel = '9';
        Flag decided = 0;
        Flag pass = 0;
        Flag doubled = 0;
        char strain = 's';
        chooseLevelForChosenSuit(decided, pass, doubled, strain);
        const std::string outcome = pass ? "pass" : std::string{g.newBidLevel, strain};
        EXPECT_EQ(outcome, r.expected) << history();
    }
}

}  // namespace

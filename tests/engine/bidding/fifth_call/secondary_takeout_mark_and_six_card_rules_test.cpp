#include <cstddef>
#include <string>
#include <vector>

#include "engine/bidding/fifth_call/fifth_call_secondary_context.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/fifth_call/fifth_call_secondary_fixture.h"

namespace {

using SecondaryTakeoutMarkAndSixCardRulesTest = FifthCallSecondaryTest;

struct Row {
    std::string why;
    FifthCallMainTest::Position position;
    std::string call;  // "" none
    bool decided = false;
    bool passWanted = false;
};

void check(const FifthCallSecondaryTest::Result& result, const Row& row) {
    EXPECT_EQ(result.call, row.call);
    EXPECT_EQ(result.decided, row.decided);
    EXPECT_EQ(result.passWanted, row.passWanted);
}

// After our strong opening (the takeout mark): the two-suiter's suit again, six of it with the
// aces and a void in their suit at Advanced level; the ace ask with slam values beside
// partner's own suit; six of our suit without them. Without the mark the group stays out.
TEST_F(SecondaryTakeoutMarkAndSixCardRulesTest, AfterOurStrongOpening) {
    const auto marked = [](AGlobal& g) {
        g.nsStrongOpeningMark = 1;
        g.nsBlackwood = 1;
        g.nsGerber = 0;
    };
    const auto markedAdvanced = [](AGlobal& g) {
        g.nsStrongOpeningMark = 1;
        g.levelAdvanced = 1;
    };
    const auto markedBelowAdvanced = [](AGlobal& g) { g.nsStrongOpeningMark = 1; };
    const Position strongClub = {.hand = "AKQJ32.A2.KQ2.A2",
                                 .combined = 24,
                                 .calls = {"P", "P", "2c", "P", "2h", "P", "2s", "P", "3s", "P"},
                                 .lastBid = "3sN",
                                 .savedA = "2hN",
                                 .lastCall = "3sN",
                                 .highSuit = 's',
                                 .extra = marked};
    Position smallSlam = strongClub;
    smallSlam.combined = 22;
    Position unmarked = strongClub;
    unmarked.extra = {};
    // A void in the unbid diamonds (no ace ask), two aces, three kings, the king doubleton in
    // partner's hearts and the spade queen: seven spades with 26 together.
    Position grandSlam = strongClub;
    grandSlam.hand = "AKQ432.K2..AK432";
    grandSlam.combined = 26;
    Position grandSlamShort = grandSlam;
    grandSlamShort.combined = 25;
    const Position twoSuiter = {.hand = "AKQ432.AKJ32.A2.",
                                .combined = 24,
                                .calls = {"P", "P", "2c", "3c", "P", "P"},
                                .lastBid = "2sS",
                                .lastCall = "2sS",
                                .theirBid = "3cW",
                                .highSuit = 's',
                                .extra = markedAdvanced};
    Position twoSuiterBelowAdvanced = twoSuiter;
    twoSuiterBelowAdvanced.extra = markedBelowAdvanced;
    const std::vector<Row> rows = {
        {"rule 25: no recorded bid, a six-five with three aces, void in their clubs: six spades",
         twoSuiter, "6s", true},
        {"rule 25: the same below Advanced: the cheapest spades", twoSuiterBelowAdvanced, "3s",
         true},
        {"rule 27: 24 together beside partner's hearts: the ace ask", strongClub, "4t", true},
        {"rule 28: 22 together: six of our spades", smallSlam, "6s", true},
        {"rule 28: the grand-slam hand with 26 together: seven spades", grandSlam, "7s", true},
        {"rule 28: the same with 25 together: six spades", grandSlamShort, "6s", true},
        {"no takeout mark: no call", unmarked, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        place(row.position);
        const Result result = runGroup(secondaryTakeoutMarkRules);
        check(result, row);
        EXPECT_EQ(result.ended, row.decided);
    }
}

// The second suit of a six-five: prepared, then the closing tests. The second suit is bid when
// nothing stops it; the opponents' four-level bid in our top minor is doubled, and redoubled
// it is passed (a double is no call over a redouble); partner's own bid there, doubled by them,
// is redoubled; after the ace ask is prepared, partner's
// game over his 1NT stands and the caller passes with the decided flag set.
TEST_F(SecondaryTakeoutMarkAndSixCardRulesTest, SecondSuitOfASixFive) {
    const auto jumped = [](AGlobal&) { setOurJumpBid(); };
    const auto jumpedBlackwood = [](AGlobal& g) {
        setOurJumpBid();
        g.nsBlackwood = 1;
        g.nsGerber = 0;
    };
    const Position secondSuit = {.hand = "AKJ432.2.KQJ32.2",
                                 .combined = 20,
                                 .calls = {"1h", "P", "1s", "P", "2h", "P"},
                                 .lastBid = "1sS",
                                 .savedA = "1hN",
                                 .lastCall = "2hN",
                                 .highSuit = 's'};
    const Position theirFourDiamonds = {.hand = "2.2.KQJ32.AKJ432",
                                        .combined = 20,
                                        .calls = {"1d", "P", "2c", "P", "2d", "4d"},
                                        .lastBid = "2dN",
                                        .savedA = "2cS",
                                        .lastCall = "2dN",
                                        .theirBid = "4dE",
                                        .highSuit = 'd',
                                        .extra = jumped};
    Position redoubled = theirFourDiamonds;
    redoubled.calls = {"1d", "P", "2c", "4d", "Db", "RD"};
    redoubled.theirBid = "4dW";
    // Partner's own 4d in our top minor, doubled by them: the double becomes a redouble.
    Position ourFourDiamondsDoubled = theirFourDiamonds;
    ourFourDiamondsDoubled.calls = {"1d", "P", "2c", "P", "4d", "Db"};
    ourFourDiamondsDoubled.lastBid = "4dN";
    ourFourDiamondsDoubled.lastCall = "4dN";
    ourFourDiamondsDoubled.theirBid = {};
    ourFourDiamondsDoubled.extra = [](AGlobal& g) {
        setOurJumpBid();
        g.callBidder = kDoubledMark;  // East's double as it stands on the contract
        g.doubleFactor = 2;
        g.doubleMark = 1;
        g.doubleCallMark = 1;
        g.doublerLetter = 'E';
    };
    // Partner's diamonds, his 4h cue bid of their hearts after our jump; six solid spades and
    // five clubs, void in hearts, two aces and 20 together: six spades, and no pass besides.
    const Position partnersCueAtGame = {.hand = "AKQJT2..32.A5432",
                                        .combined = 20,
                                        .calls = {"1d", "1h", "1s", "3h", "4h", "P"},
                                        .lastBid = "1dN",
                                        .savedA = "1sS",
                                        .lastCall = "4hN",
                                        .theirBid = "3hW",
                                        .highSuit = 'd',
                                        .extra = jumped};
    // Partner, a passed hand, gave preference to our spades at the two level: a six-five with
    // 18 together bids the spades again rather than show the diamonds.
    const Position passedPartnersPreference = {
        .hand = "AKJ432.2.KQJ32.2",
        .combined = 18,
        .calls = {"P", "P", "1s", "P", "2c", "P", "2d", "P", "2s", "P"},
        .lastBid = "2sN",
        .savedA = "2cN",
        .lastCall = "2sN",
        .highSuit = 's',
        .extra = [](AGlobal& g) { g.seatFlagA[seatIndexNSWE(kNorth)] = 1; }};
    Position unpassedPartnersPreference = passedPartnersPreference;
    unpassedPartnersPreference.extra = {};
    const Position gameOverOneNotrump = {
        .hand = "AKQJ32.A.AKJ32.2",
        .combined = 22,
        .calls = {"P", "P", "1s", "P", "1t", "P", "3d", "P", "4h", "P"},
        .lastBid = "4hN",
        .savedA = "1tN",
        .lastCall = "4hN",
        .highSuit = 's',
        .extra = jumpedBlackwood};
    // Partner's raise of our spades, slam values with a club void (the ace ask unsafe), and
    // the clubs the only control left to show: asking for the cue bid shows them, and the cue
    // bid then finds nothing left to show.
    const Position lastControlShown = {.hand = "AQJ432.32.KQJ32.",
                                       .combined = 26,
                                       .calls = {"P", "P", "1s", "P", "3s", "P"},
                                       .lastBid = "3sN",
                                       .savedA = "2dS",
                                       .lastCall = "3sN",
                                       .highSuit = 's',
                                       .extra = [](AGlobal& g) {
                                           setOurJumpBid();
                                           for (std::size_t suit = 1; suit <= 4; ++suit) {
                                               g.firstRoundControls[suit] = suit == 4 ? 1 : 0;
                                               g.secondRoundControls[suit] = 0;
                                           }
                                       }};
    const std::vector<Row> rows = {
        {"rules 29 and 41: the diamonds, cheapest", secondSuit, "3d", true},
        {"rule 40: a passed partner's preference to our spades: the spades again",
         passedPartnersPreference, "3s", true},
        {"rules 29 and 41: the same with partner unpassed: the diamonds",
         unpassedPartnersPreference, "3d", true},
        {"rules 31 and 41: no cue bid left to make: a pass, not a call with no strain",
         lastControlShown, "", false, true},
        {"rule 34: their 4d in our top minor: double", theirFourDiamonds, "Db", true},
        {"rule 34: their 4d redoubled: no double, a pass", redoubled, "", false, true},
        {"rules 30 and 32: game reached, but six of the long suit: the bid, no pass besides",
         partnersCueAtGame, "6s", true},
        {"rule 34: partner's 4d doubled by them: a redouble, not a turn with no call",
         ourFourDiamondsDoubled, "RD", true},
        {"rules 31 and 36: the ask prepared, partner's game over 1NT: pass", gameOverOneNotrump, "",
         true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        place(row.position);
        const Result result = runGroup(secondarySixCardSecondSuitRules);
        check(result, row);
        EXPECT_TRUE(result.ended);
    }
}

// The group stays out below Advanced-or-Intermediate (Basic level), for a hand that is not a
// six-card two-suiter, and when the contract is game in our top suit.
TEST_F(SecondaryTakeoutMarkAndSixCardRulesTest, GroupStaysOut) {
    const Position secondSuit = {.hand = "AKJ432.2.KQJ32.2",
                                 .combined = 20,
                                 .calls = {"1h", "P", "1s", "P", "2h", "P"},
                                 .lastBid = "1sS",
                                 .savedA = "1hN",
                                 .lastCall = "2hN",
                                 .highSuit = 's'};
    Position basic = secondSuit;
    basic.extra = [](AGlobal& g) { g.levelBasic = 1; };
    Position sixFour = secondSuit;
    sixFour.hand = "AKJ432.32.KQJ2.2";
    Position gameInOurSpades = secondSuit;
    gameInOurSpades.calls = {"1h", "P", "1s", "P", "4s", "P"};
    gameInOurSpades.lastCall = "4sN";
    for (const Position& position : {basic, sixFour, gameInOurSpades}) {
        place(position);
        const Result result = runGroup(secondarySixCardSecondSuitRules);
        EXPECT_EQ(result.call, "");
        EXPECT_FALSE(result.ended);
        EXPECT_FALSE(result.passWanted);
    }
}

}  // namespace

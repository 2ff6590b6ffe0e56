#include <string>
#include <string_view>

#include "engine/core/seat_order.h"
#include "tests/engine/bidding/fifth_call/fifth_call_own_groups_fixture.h"
#include "tests/engine/bidding/fifth_call/partners_four_clubs_asker_rows.h"

namespace {

struct Case {
    std::string why;
    FifthCallSituation situation;
    bool advanced;  // the Advanced level
    std::string call;
};

using TwoOverOneRebidRulesTest = FifthCallOwnGroupsTest;

TEST_F(TwoOverOneRebidRulesTest, AdvancedRaiseAndMinorRebid) {
    const Case cases[] = {
        // A five-five two-suiter, our spades rebid, partner back in his first suit.
        {"Advanced: partner's hearts raised to game", {"AKJ32.2.KQ432.32", "2sS", "3hN", "1hN",
         "2sS", "3hN", 'b', 19, true}, true, "4h"},
        {"Advanced: partner's diamonds raised to five", {"AKJ32.KQ432.2.32", "2sS", "3dN",
         "1dN", "2sS", "3dN", 'b', 19, true}, true, "5d"},
        {"below Advanced: no raise from these rules", {"AKJ32.2.KQ432.32", "2sS", "3hN", "1hN",
         "2sS", "3hN", 'b', 19, true}, false, "none"},
        // Our hearts rebid after their double of our first hearts, partner's 4C, 11 HCP: the
        // minor-suit rebid rules find no strain, and the seat passes.
        {"no strain from the minor-suit rebid rules: a pass", {"Q2.AQ4.J5432.Q32", "1hS", "4cN",
         "1hD", "1hS", "4cN", 'b', 14, true}, false, "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::string call = run(twoOverOneAndJumpShiftRebidRules, c.situation,
                                     [&] { g.levelAdvanced = c.advanced ? 1 : 0; });
        EXPECT_EQ(call, c.call);
    }
}

// After our strong opening and 2NT: seven with no losers, six with one, in our last bid's
// strain, or in our highest suit with an equal two-suiter.
TEST_F(TwoOverOneRebidRulesTest, StrongOpeningByLosers) {
    struct Row {
        std::string why;
        FifthCallSituation situation;
        std::string call;
    };
    const Row rows[] = {
        {"no loser: seven", {"AKQJT98765432...", "3sS", "4sN", "2tS", "", "4sN", 's', 30, false},
         "7s"},
        {"one loser: six", {"AKQJT9876543.2..", "3sS", "4sN", "2tS", "", "4sN", 's', 30, false},
         "6s"},
        {"equal two-suiter: our highest suit", {"AKQJT9.AKQJT9.A.", "3sS", "4sN", "2tS", "",
         "4sN", 'h', 30, false}, "7h"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        EXPECT_EQ(run(twoOverOneAndJumpShiftRebidRules, r.situation,
                      [&] {
                          g.nsStrongOpeningMark = 1;
                          g.newBidLevel = '4';
                      }),
                  r.call);
    }
}

}  // namespace

namespace {

// Our jump shift with a void, every suit our last bid, saved call D's or short: the shortness
// rule has no suit to show and makes no call (none without a strain, no turn ended without a
// call); the later rules go on.
TEST_F(TwoOverOneRebidRulesTest, ShortnessWithNoSuitToShowMakesNoCall) {
    const std::string call = run(
        twoOverOneAndJumpShiftRebidRules,
        {"AKQ5432.AK432.2.", "3sS", "4cN", "1cN", "2hS", "4cN", 'b', 16, true}, [&] {
            g.seatFlagG[seatIndexNEWS(kSouth)] = 1;
            g.newBidLevel = '4';
            g.logicErrorFlag = 0;
        });
    EXPECT_FALSE(g.logicErrorFlag);
    EXPECT_EQ(call, "none");
    EXPECT_FALSE(ctx.ended());
    EXPECT_FALSE(ctx.decided);
}

}  // namespace

namespace {

// Our jump shift with 22 HCP, four cards in partner's first spades and in his hearts, no long
// suit of our own: none of the six-level choices applies and no strain has been chosen, so the
// seat does not bid six with no strain. Partner's new suit at game is passed; below game, in
// the auction our jump shift forces to game, it is not: his spades at the cheapest level.
TEST_F(TwoOverOneRebidRulesTest, SixLevelChoiceWithNoStrainPassesOnlyAtGame) {
    struct Row {
        std::string why;
        std::string_view current;  // partner's new suit, the current bid
        char level;                // the current bid's level
        std::string call;
    };
    const Row rows[] = {
        {"partner's 3h below game: his spades, not a pass", "3hN", '3', "3s"},
        {"partner's 4h at game: a pass", "4hN", '4', "P"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        const std::string call = run(
            twoOverOneAndJumpShiftRebidRules,
            {"AKQ2.KQJ2.AK32.2", "2dS", r.current, "1sN", "2dS", r.current, 'b', 24, false},
            [&] {
                g.seatFlagG[seatIndexNEWS(kSouth)] = 1;
                g.newBidLevel = r.level;
                g.logicErrorFlag = 0;
            });
        EXPECT_FALSE(g.logicErrorFlag);
        EXPECT_EQ(call, r.call);
    }
}

// 1d 1h 2s 3s: partner raises our jump-shift spades below game, and the six-level choice finds
// no strain. With three cards of his first hearts as well, the spade fit he has shown is bid,
// game in it, not his first major (the board: N:9632.6.874.98753 AKJ8.AQ9.KT62.KJ
// T.K8543.QJ95.A42 Q754.JT72.A3.QT6, East's 4h over West's 3s).
TEST_F(TwoOverOneRebidRulesTest, SixLevelChoiceWithNoStrainBidsGameInPartnersRaise) {
    const std::string call = run(
        twoOverOneAndJumpShiftRebidRules,
        {"AKJ8.AQ9.KT62.KJ", "1dS", "3sN", "1hN", "2sS", "3sN", 's', 27, false}, [&] {
            g.seatFlagG[seatIndexNEWS(kSouth)] = 1;
            g.newBidLevel = '3';
            g.logicErrorFlag = 0;
        });
    EXPECT_FALSE(g.logicErrorFlag);
    EXPECT_EQ(call, "4s");
}

}  // namespace

namespace {

// Partner's jump shift to six of his minor with three aces and support opposite: a pass with
// saved call D in their strain, but not when the opponents never bid and no call D was saved,
// as the two blank records name no suit of theirs.
TEST_F(TwoOverOneRebidRulesTest, PassOfPartnersSixOfAMinorNeedsTheirSuit) {
    struct Row {
        std::string why;
        std::string_view savedD;
        char theirStrain;  // their last bid's strain, ' ' when they have not bid
        std::string call;
    };
    const Row rows[] = {
        {"our cue bid of their hearts: pass partner's 6D", "3hS", 'h', "P"},
        {"no bid of theirs and no saved call D: no pass from this rule", "", ' ', "none"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        const std::string call = run(
            twoOverOneAndJumpShiftRebidRules,
            {"A32.A2.KJ32.A432", "2cS", "6dN", "1cS", r.savedD, "6dN", 'b', 24, false}, [&] {
                g.seatFlagG[seatIndexNEWS(kNorth)] = 1;  // North made a jump shift
                g.ewLastBidStrain = r.theirStrain;
                g.newBidLevel = '6';
            });
        EXPECT_EQ(call, r.call);
    }
}

}  // namespace

namespace {

// Our jump shift to 3c after our 1s, and partner's 4c: the Gerber answer (4h, one ace) when
// partner is on record as the ace asker, as his Gerber ask, or as the user's 4c over a suit of
// ours is noted under Blackwood; his 4c on record as no ask, a raise of our clubs, gets none.
TEST_F(TwoOverOneRebidRulesTest, PartnersFourClubsIsAnsweredOnlyAsHisRecordedAsk) {
    for (const PartnersFourClubsAskerRow& r : kPartnersFourClubsAskerRows) {
        SCOPED_TRACE(r.why);
        const std::string call = run(
            twoOverOneAndJumpShiftRebidRules,
            {"AKQT8.KQJ.Q4.K93", "3cS", "4cN", "1sS", "3cS", "4cN", 'b', 25, false}, [&] {
                g.seatFlagG[seatIndexNEWS(kSouth)] = 1;  // South made a jump shift
                g.nsBlackwood = 1;
                g.nsGerber = 1;
                g.auctionLetterPair[1] = r.gerberAsker;
                g.auctionLetterPair[2] = r.blackwoodAsker;
                g.newBidLevel = '4';
            });
        if (r.answered) {
            EXPECT_EQ(call, "4h");
        } else {
            EXPECT_NE(call, "4h");
        }
    }
}

}  // namespace

namespace {

// Rule 31: our jump shift to 3c after our 1s, and partner's 4NT: the Blackwood answer (5d, one
// ace) only while partner himself is on record as the 4NT asker. With our own 4c noted there
// (the user's Gerber ask under Blackwood) his 4NT is his three-ace answer to it, and with no
// asker on record it asks nothing: neither gets a step answer, and the rule makes no call.
TEST_F(TwoOverOneRebidRulesTest, PartnersFourNotrumpIsAnsweredOnlyAsHisRecordedAsk) {
    struct Row {
        const char* why;
        char blackwoodAsker;  // the seat on record as the 4NT asker, 'b' none
        const char* call;     // "none": the group leaves the call to the later rules
    };
    const Row rows[] = {
        {"North on record as the 4NT asker", 'N', "5d"},
        {"our own 4c noted as the asker's: North's 4NT answered it", 'S', "none"},
        {"no asker on record", 'b', "none"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        const std::string call = run(
            twoOverOneAndJumpShiftRebidRules,
            {"AQJT8.KQ2.Q4.K93", "3cS", "4tN", "1sS", "3cS", "4tN", 'b', 25, false}, [&] {
                g.seatFlagG[seatIndexNEWS(kSouth)] = 1;  // South made a jump shift
                g.nsBlackwood = 1;
                g.nsGerber = 1;
                g.nsRkc = 0;
                g.auctionLetterPair[2] = r.blackwoodAsker;
                g.newBidLevel = '5';
            });
        EXPECT_EQ(call, r.call);
    }
}

}  // namespace

#include <string>

#include "engine/core/seat_order.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/fifth_call/fifth_call_own_groups_fixture.h"

namespace {

struct Case {
    std::string why;
    FifthCallSituation situation;
    Seat jumpShifter;  // the seat that made a jump shift (0 none)
    std::string call;
};

using JumpShiftChainTest = FifthCallOwnGroupsTest;

TEST_F(JumpShiftChainTest, ChainRebidsAndHandOver) {
    const Case cases[] = {
        // Partner's jump shift to 3H over our 1S and 2NT: three hearts, four spades, balanced.
        {"the chain: our spades longer, notrump after our 2NT, at four with 16",
         {"KQ32.K32.AQ2.J32", "2tS", "3hN", "1sS", "2tS", "3hN", 'b', 16, false}, kNorth, "4t"},
        {"... and at the cheapest level with 15",
         {"KQ32.K32.AQ2.J32", "2tS", "3hN", "1sS", "2tS", "3hN", 'b', 15, false}, kNorth, "3t"},
        {"no jump shift by partner: main, then fallback rules, whose last resort raises spades",
         {"KQ32.K32.AQ2.J32", "2tS", "3hN", "1sS", "2tS", "3hN", 'b', 16, false}, 0, "4s"},
        // Our own jump shift, four cards in partner's hearts.
        {"our jump shift, four hearts: raised at the standing level",
         {"AKQ32.KJ32.A2.K2", "1sS", "2hN", "1dN", "1sS", "2hN", 'b', 18, false}, kSouth, "3h"},
        {"... with 26 and two aces: the ace ask (Gerber without Blackwood)",
         {"AKQ32.KJ32.A2.K2", "1sS", "2hN", "1dN", "1sS", "2hN", 'b', 26, false}, kSouth, "4c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::string call = run(jumpShiftChainAndHandOver, c.situation, [&] {
            if (c.jumpShifter != 0) g.seatFlagG[seatIndexNEWS(c.jumpShifter)] = 1;
            g.newBidLevel = c.situation.current[0];
        });
        EXPECT_EQ(call, c.call);
        if (c.call == "none") {
            EXPECT_FALSE(ctx.ended());
        }
    }
}

// A weak seven-card spade suit opposite partner's jump to 3NT: rule 18 passes partner's notrump
// game with a minimum, whether the slam conversation is over or not.
TEST_F(JumpShiftChainTest, UndecidedChainEndsAtTheSlamGroupEnd) {
    const FifthCallSituation weakLongSuit{"KJ98765.Q2.K2.32", "2sS", "3tN", "1cN", "2sS", "3tN",
                                          'b', 12, false};
    for (const bool conversationOver : {false, true}) {
        SCOPED_TRACE(conversationOver ? "slam conversation over" : "still open");
        const std::string call = run(jumpShiftChainAndHandOver, weakLongSuit, [&] {
            g.seatFlagG[seatIndexNEWS(kNorth)] = 1;
            g.auctionLetterPair[1] = 'b';
            g.auctionLetterPair[2] = 'b';
            g.slamSequenceDone = conversationOver ? 1 : 0;
            g.newBidLevel = '3';
        });
        EXPECT_EQ(call, "P");
        EXPECT_TRUE(ctx.ended());
    }
}

}  // namespace

namespace {

// Rule 15: partner's Blackwood 4NT overcalled with 5C, at the Advanced level: with no ace the
// answer is a double of their bid. The double is the seat's one call: recorded once, counted
// once in our side's calls, and the slam-group end adds nothing to it. A 4NT of his not on
// record as his ace ask gets no answer at all.
TEST_F(JumpShiftChainTest, BlackwoodOverTheirBidIsAnsweredOnce) {
    const FifthCallSituation noAce{"KQJ9876.Q2.K2.32", "2sS", "4tN", "1cN", "2sS", "5cE", 'b',
                                   14, false};
    std::int32_t stageBefore = 0;
    const std::string call = run(jumpShiftChainAndHandOver, noAce, [&] {
        g.seatFlagG[seatIndexNEWS(kNorth)] = 1;
        g.levelAdvanced = 1;
        g.nsBlackwood = 1;
        g.auctionLetterPair[2] = 'N';
        g.nsCallStage = 4;
        stageBefore = g.nsCallStage;
        g.newBidLevel = '5';
    });
    EXPECT_EQ(call, "Db");
    EXPECT_EQ(g.nsCallStage, stageBefore + 1);
    EXPECT_TRUE(ctx.ended());

    const std::string unasked = run(jumpShiftChainAndHandOver, noAce, [&] {
        g.seatFlagG[seatIndexNEWS(kNorth)] = 1;
        g.levelAdvanced = 1;
        g.nsBlackwood = 1;
        g.auctionLetterPair[2] = kNoStrain;
        g.newBidLevel = '5';
    });
    EXPECT_EQ(unasked, "P");
}

}  // namespace

namespace {

// Limit raises after our 2NT and partner's jump shift to hearts, an ace ask unsafe for the
// small doubleton in the unbid diamonds: the only ace is in hearts, so there is no cue bid to
// make, and the raise that follows is the call (no call without a strain).
TEST_F(JumpShiftChainTest, LimitRaiseWithNoCueBidRaises) {
    const std::string call = run(
        jumpShiftChainAndHandOver,
        {"KQ32.AJ5432.32.2", "2tS", "3hN", "2tS", "", "3hN", 'h', 16, false}, [&] {
            g.seatFlagG[seatIndexNEWS(kNorth)] = 1;
            g.nsLmtR = 1;
            g.newBidLevel = '3';
            g.logicErrorFlag = 0;
        });
    EXPECT_FALSE(g.logicErrorFlag);
    EXPECT_EQ(call, "4h");
}

}  // namespace

namespace {

// Partner jump-shifted and has now passed their 3D; our seven spades take the chain. Partner's
// last call names no suit to raise, so the raise of partner's suit makes no call (none without
// a strain) and the undecided chain passes at the slam-group end.
TEST_F(JumpShiftChainTest, NoRaiseOfPartnersPass) {
    const std::string call = run(
        jumpShiftChainAndHandOver,
        {"QJT9876.A2.K2.32", "2sS", "0b ", "1hN", "2sS", "3dE", 's', 12, false}, [&] {
            g.seatFlagG[seatIndexNEWS(kNorth)] = 1;
            g.newBidLevel = '3';
            g.logicErrorFlag = 0;
        });
    EXPECT_FALSE(g.logicErrorFlag);
    EXPECT_EQ(call, "P");
}

}  // namespace

namespace {

// Rules 4, 18 and 19 of the chain after partner's jump shift: the slam conversation's step
// when partner has asked; our five-card major after our strong 1NT; balanced, the unbid suits
// stopped: notrump; our spades after our 2NT, at the four level or passed with a minimum.
TEST_F(JumpShiftChainTest, ConversationLongMajorNotrumpAndGameRules) {
    struct Row {
        const char* why;
        FifthCallSituation situation;
        char askState;
        bool strongMark;
        std::string call;
        char blackwoodAsker = kNoStrain;  // the 4NT asker on record
    };
    const Row rows[] = {
        {"rule 4: no suit named, partner's 4NT pending: the step answers (two aces, 5H)",
         {"A2.KQ32.A32.J432", "3tS", "4tN", "1cN", "2dS", "4tN", 'b', 20, false}, '1', false,
         "5h", 'N'},
        {"rule 18: five spades after our strong 1NT, partner's clubs: spades",
         {"KQ432.K32.A2.Q32", "3cN", "3cN", "1dN", "1tS", "3cN", 'd', 18, false}, ' ', true,
         "3s"},
        {"rule 18: balanced, spades stopped, partner's clubs: notrump",
         {"KQ32.K32.A2.Q432", "3cN", "3cN", "1dN", "1tS", "3cN", 'd', 18, false}, ' ', false,
         "3t"},
        {"rule 19: our spades after our 2NT, 13 combined: four spades",
         {"KQ432.K432.2.432", "3hN", "3hN", "2tS", "1sS", "3hN", 's', 13, false}, ' ', false,
         "4s"},
        {"rule 19: ... with 11 combined: pass",
         {"KQ432.K432.2.432", "3hN", "3hN", "2tS", "1sS", "3hN", 's', 11, false}, ' ', false,
         "P"},
        {"rule 19: the cue bid wanted but our only ace is in spades: four spades, not a call "
         "with no strain",
         {"AQ5432.K432.2.43", "3hN", "3hN", "2tS", "1sS", "3hN", 's', 16, false}, ' ', false,
         "4s"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        const std::string call = run(jumpShiftChainAndHandOver, r.situation, [&] {
            g.seatFlagG[seatIndexNEWS(kNorth)] = 1;
            g.nsSlamAskState = r.askState;
            g.nsBlackwood = 1;
            g.auctionLetterPair[2] = r.blackwoodAsker;
            if (r.strongMark) setOurSideFlagB();
            g.newBidLevel = '1';
        });
        EXPECT_EQ(call, r.call);
    }
}

}  // namespace

namespace {

// Rule 12 of the chain (every suit bid, no suit agreed) after partner's jump shift: the side is
// forced to game, so a contract below game is not passed. The minimum with three hearts to the
// king bids 3NT over partner's 3H; three or more clubs to the ace (six as well as three) raise
// partner's 4C to game.
TEST_F(JumpShiftChainTest, EverySuitBidKeepsTheJumpShiftsGameForce) {
    const Case cases[] = {
        {"1d 2s 3c 3h: a minimum with K-J-10 of hearts bids 3NT rather than pass",
         {".KJT.AJ876.QT942", "3hN", "3hN", "1dS", "2sN", "3hN", 'b', 14, false}, kNorth, "3t"},
        {"1s 2d 2h 4c: three clubs to the ace raise partner's 4C to game rather than pass",
         {"QJ876.KQ76.5.AKJ", "4cN", "4cN", "1sS", "2dN", "4cN", 'b', 20, false}, kNorth, "5c"},
        {"1c 2s 3h 4d: seven clubs, a diamond void and two spades bid 5C rather than pass",
         {"93.AQ76..AKT9654", "4dN", "4dN", "2sN", "3hS", "4dN", 'b', 20, false}, kNorth, "5c"},
        {"... and partner's 3D is met by the notrump case, 3NT",
         {"93.AQ76..AKT9654", "3dN", "3dN", "2sN", "2hS", "3dN", 'b', 20, false}, kNorth, "3t"},
        {"1s 2d 2h 4c: six clubs to the ace raise partner's 4C to game as three do",
         {"QJ87.K7.5.AJ9876", "4cN", "4cN", "1sS", "2dN", "4cN", 'b', 14, false}, kNorth, "5c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::string call = run(jumpShiftChainAndHandOver, c.situation, [&] {
            g.seatFlagG[seatIndexNEWS(c.jumpShifter)] = 1;
            for (std::size_t suit = 1; suit <= 4; ++suit) g.suitBidInAuction[suit] = 1;
            g.newBidLevel = '1';
        });
        EXPECT_EQ(call, c.call);
    }
}

}  // namespace

namespace {

// Rule 20 of the chain after partner's jump shift to 3D: six spades to the jack fourth, three
// diamonds and our first call in spades, no suit of ours named: our last bid's strain again.
// With no bid of our side on record (the case of a double and partner's answers, whose bids no
// rule keeps) there is no strain to bid: the rule leaves the call to the later rules rather
// than decide a blank strain, which makes no call.
TEST_F(JumpShiftChainTest, SixCardSuitRebidNeedsOurLastBidOnRecord) {
    const Case cases[] = {
        {"our 1S on record: three spades",
         {"AKQJ32.32.K32.32", "1sS", "3dN", "1sS", "", "3dN", 'b', 15, false}, kNorth, "3s"},
        {"no bid of ours on record: the later rules raise partner's diamonds, not a call of a "
         "blank strain",
         {"AKQJ32.32.K32.32", "", "3dN", "1sS", "", "3dN", 'b', 15, false}, kNorth, "4d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::string call = run(jumpShiftChainAndHandOver, c.situation, [&] {
            g.seatFlagG[seatIndexNEWS(c.jumpShifter)] = 1;
            g.newBidLevel = '1';
            g.logicErrorFlag = 0;
        });
        EXPECT_FALSE(g.logicErrorFlag);
        EXPECT_EQ(call, c.call);
    }
}

}  // namespace

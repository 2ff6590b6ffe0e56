#include <string>
#include <string_view>
#include <vector>

#include "engine/bidding/fifth_call/fifth_call_context.h"
#include "engine/core/game_test.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/fifth_call/fifth_call_fixture.h"
#include "tests/support/record_fixture.h"
#include "tests/support/selfplay_options.h"

namespace {

using SeatMarkAndSlamTryRulesTest = FifthCallTest;

// Rule 1: once the side has settled its slam every later fifth call passes.
TEST_F(SeatMarkAndSlamTryRulesTest, SettledSlamPasses) {
    ASSERT_TRUE(reach("AKQ32.AK2.AK2.32", {"6sN", "6sN", "1sS", "3sS", "6sN"}));
    g.auctionFlagF = 1;
    EXPECT_EQ(groupCall(seatMarkAndSlamTryRules), "P");
}

// Rules 3 to 5: after our double of their 1NT, with our rebid in notrump and the seat mark
// here, our first suit is bid with four cards or three headed by the jack; short in partner's
// suit the seat passes; otherwise partner's suit.
TEST_F(SeatMarkAndSlamTryRulesTest, AfterOurDoubleOfTheirNotrump) {
    struct Case {
        const char* what;
        const char* hand;
        const char* made;
    };
    const Case cases[] = {
        {"J-x-x in our first suit", "J32.K432.KQ2.Q32", "2s"},
        {"short in both: pass", "T32.K432.KQ32.Q3", "P"},
        {"partner's clubs held", "T32.A43.KQ2.Q432", "3c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(reach(c.hand, {"2cN", "2cN", "1sS", "1tS", "2hE"}));
        setCall(g.ewLastBid, "1tE");
        g.sideSeatLetterMark[1] = 'S';
        g.seatFlagJ[kSouth] = 1;
        EXPECT_EQ(groupCall(seatMarkAndSlamTryRules), c.made);
    }
}

// Rule 8: partner's notrump over their overcall of our first suit, four spades here: 4S while
// 4S is a bid; over his 4NT the rule does not lift it to 5S.
TEST_F(SeatMarkAndSlamTryRulesTest, FourSpadesOverPartnersNotrumpWhileSufficient) {
    struct Case {
        const char* partners;
        bool fourSpades;
    };
    const Case cases[] = {{"3tN", true}, {"4tN", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.partners);
        ASSERT_TRUE(reach("AQJT.AKQ2.K3.A86", {c.partners, "2cS", "2dN", "", c.partners}));
        setCall(g.ewLastBid, "3dE");
        const std::string made = groupCall(seatMarkAndSlamTryRules);
        if (c.fourSpades) {
            EXPECT_EQ(made, "4s");
        } else {
            EXPECT_NE(made, "5s");
        }
    }
}

// Rule 11: partner's 6NT goes on to 7NT with 22 points only when both partners jump-shifted.
TEST_F(SeatMarkAndSlamTryRulesTest, GrandSlamAfterTwoJumpShifts) {
    struct Case {
        bool ours;
        bool partners;
        bool grand;
    };
    const Case cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ours) + std::to_string(c.partners));
        ASSERT_TRUE(reach("AKQ3.AK2.AQ2.K32", {"6tN", "6tN", "1cS", "2sS", "6tN"}));
        g.nsCueBidMade = 1;
        g.sideHighestSuitNamed[1] = kNoStrain;
        if (c.partners) {
            actAs(kNorth);
            setJumpShift('h');
            actAs(kSouth);
        }
        if (c.ours) setJumpShift('s');
        const std::string made = groupCall(seatMarkAndSlamTryRules);
        if (c.grand) {
            EXPECT_EQ(made, "7t");
        } else {
            EXPECT_NE(made, "7t");
        }
    }
}

// The seat holding the mark whose partner passed, with no first suit of ours on record and
// nothing else to say: a pass, not a call left unmade.
TEST_F(SeatMarkAndSlamTryRulesTest, NothingToRaiseAfterPartnersPass) {
    ASSERT_TRUE(reach("K32.Q432.Q32.J32", {"0b ", "1cS", "", "", "1cS"}));
    g.sideHighestSuitNamed[1] = kNoStrain;
    g.sideSeatLetterMark[1] = 'S';
    EXPECT_EQ(groupCall(seatMarkAndSlamTryRules), "P");
}

// Rule 13: the seat holding the mark answers partner's Blackwood 4NT by steps; partner's 4NT
// not on record as his ace ask (a natural raise of our notrump) gets no step answer.
TEST_F(SeatMarkAndSlamTryRulesTest, BlackwoodReplyAtTheMarkedSeat) {
    struct Case {
        const char* hand;
        char asker;
        const char* reply;
        bool answered;
    };
    const Case cases[] = {
        {"A32.K32.A32.Q432", 'N', "5h", true},
        {"A32.K32.K32.Q432", 'N', "5d", true},
        {"A32.K32.A32.Q432", kNoStrain, "5h", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " asker " + c.asker);
        ASSERT_TRUE(reach(c.hand, {"4tN", "4tN", "1sS", "3sS", "4tN"}));
        g.sideSeatLetterMark[1] = 'S';
        g.nsBlackwood = 1;
        g.auctionLetterPair[2] = c.asker;
        const std::string made = groupCall(seatMarkAndSlamTryRules);
        if (c.answered) {
            EXPECT_EQ(made, c.reply);
        } else {
            EXPECT_NE(made, c.reply);
        }
    }
}

// Rules 37 and 38: in the slam conversation, partner's five-level sign-off with all four aces
// known asks for kings with 5NT; with three aces known the side bids six of its suit and makes
// no further slam move.
TEST_F(SeatMarkAndSlamTryRulesTest, AcesKnownInTheSlamConversation) {
    struct Case {
        const char* hand;
        int acesShown;
        const char* made;
        bool settled;
    };
    const Case cases[] = {
        {"AKQ32.K32.A32.32", 2, "5t", false},
        {"AKQ32.K32.K32.32", 2, "6s", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        ASSERT_TRUE(reach(c.hand, {"5sN", "5sN", "1sS", "3sS", "5sN"}));
        g.nsCueBidMade = 1;
        g.sideHighestSuitNamed[1] = 's';
        g.auctionLetters[3] = 'S';
        g.nsSlamAskState = '1';
        g.doublerLetter = '0';
        g.acesShownA = c.acesShown;
        EXPECT_EQ(groupCall(seatMarkAndSlamTryRules), c.made);
        EXPECT_EQ(g.auctionFlagF != 0, c.settled);
    }
}

// Rule 17 cue-bids a first-round control over partner's game; with the only ace in our agreed
// spades there is none to show, and the seat goes on to the later rules (here a pass) instead
// of leaving its turn without a call.
TEST_F(SeatMarkAndSlamTryRulesTest, NoControlToCueBidOverGame) {
    ASSERT_TRUE(reach("AKQ32.K432.Q32.3", {"4sN", "4sN", "3hS", "3sS", "4sN"}));
    g.sideSeatLetterMark[1] = 'S';
    g.sideHighestSuitNamed[1] = 's';
    g.auctionLetters[3] = 'S';
    ASSERT_TRUE(isGameContract());
    EXPECT_EQ(groupCall(seatMarkAndSlamTryRules), "P");
}

// The seat holding the mark, with the slam conversation under way but no step for it (the
// key-card queen ask with Roman Key Card off) and no slam try to make (the recorded letter is
// not ours): the group makes no call and hands the turn on undecided, so the later groups
// still try their rules.
TEST_F(SeatMarkAndSlamTryRulesTest, NoSlamTryHandsOnUndecided) {
    struct Case {
        const char* what;
        char recorded;
    };
    const Case cases[] = {{"no recorded letter", ' '}, {"the opponents' letter", 'E'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(reach("K32.Q432.Q32.J32", {"4sN", "4sN", "1sS", "3sS", "4sN"}));
        g.sideSeatLetterMark[1] = 'S';
        g.sideHighestSuitNamed[1] = 's';
        g.auctionLetters[3] = c.recorded;
        g.nsSlamAskState = '3';
        g.doublerLetter = '0';
        EXPECT_EQ(groupCall(seatMarkAndSlamTryRules), "none");
        EXPECT_EQ(ctx.exit, FifthCallExit::None);
        EXPECT_EQ(ctx.decided, 0);
    }
}

// Rule 14: the seat holding the mark hands its turn to the slam conversation, whose step makes
// the call and closes the turn: in ask state '1' partner's four spades asks nothing, so the
// answer is a pass; in state '0' the asker's decision over our six spades standing with an ace
// missing is a pass that ends the conversation.
TEST_F(SeatMarkAndSlamTryRulesTest, SlamConversationStepMakesTheCall) {
    struct Case {
        const char* what;
        const char* current;
        char state;
        int done;  // slamSequenceDone
    };
    const Case cases[] = {
        {"state '1': the answer", "4sN", '1', 0},
        {"state '0': the decision", "6sN", '0', 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(reach("K32.Q432.Q32.J32", {c.current, c.current, "1sS", "3sS", c.current}));
        g.sideSeatLetterMark[1] = 'S';
        g.sideHighestSuitNamed[1] = 's';
        g.nsSlamAskState = c.state;
        g.doublerLetter = '0';
        EXPECT_EQ(groupCall(seatMarkAndSlamTryRules), "P");
        EXPECT_EQ(ctx.exit, FifthCallExit::Close);
        EXPECT_EQ(ctx.decided, 1);
        EXPECT_EQ(g.slamSequenceDone, c.done);
    }
}

// Rule 44: at the Advanced level, partner's double in the slam conversation hands the turn to
// the slam decision (here six of our suit over their cue bid, held by the ace, every ace
// between us); a decision that makes no call leaves the seat its pass. At the basic levels
// rule 45 passes partner's double.
TEST_F(SeatMarkAndSlamTryRulesTest, PartnersDoubleInTheSlamConversation) {
    struct Case {
        const char* what;
        Flag advanced;
        int acesShown;
        const char* made;
    };
    const Case cases[] = {
        {"the slam decision bids six", 1, 2, "6h"},
        // An ace missing: the slam decision's five-level bid (rule 111.3) in our hearts (R10.7).
        {"the slam decision bids five", 1, 1, "5h"},
        {"basic level: rule 45 passes", 0, 2, "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(reach("A2.KQJ432.A32.K2", {"4hN", "4hN", "1hS", "", "5dE"}));
        g.levelAdvanced = c.advanced;
        g.sideHighestSuitNamed[1] = 'h';
        g.nsBlackwood = 1;
        g.nsSlamAskState = '0';
        g.acesShownA = c.acesShown;
        g.opponentsCueBidSuit = 1;
        g.auctionFlagG = 1;
        g.doublerLetter = 'N';
        g.doubleCallMark = 1;
        EXPECT_EQ(groupCall(seatMarkAndSlamTryRules), c.made);
    }
}

}  // namespace

namespace {

using SeatMarkCompetitiveRulesTest = FifthCallTest;

// Rule 24: partner's raise of our minor with their bid in the suit of saved call D and 21
// combined points or fewer: pass. With no bid of theirs and no saved call D the blank records
// name no suit of theirs, and the later rules raise partner's clubs.
TEST_F(SeatMarkCompetitiveRulesTest, PassOverTheirBidInOurRebidSuitNeedsTheirBid) {
    struct Case {
        const char* what;
        Auction auction;
        std::string_view theirBid;
        std::string made;
    };
    const Case cases[] = {
        {"their 3D in the strain of saved call D: pass",
         {"3cN", "1cS", "1cS", "2dN", "3dE"}, "3dE", "P"},
        {"no bid of theirs, no saved call D: no pass from this rule",
         {"3cN", "1cS", "1cS", "", "3cN"}, "", "4c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(reach("K32.A2.432.AQ432", c.auction));
        setCall(g.ewLastBid, c.theirBid);
        g.sideSeatLetterMark[1] = 'S';
        g.sideHighestSuitNamed[1] = 'c';
        setOurJumpBid();
        EXPECT_EQ(groupCall(seatMarkAndSlamTryRules), c.made);
    }
}

// Whole deals bid by the engine at every seat, as the self-play driver replays them: partner's
// natural 4NT (his raise of our notrump, no ace ask on record) is not answered as Blackwood.
using SeatMarkWholeDealTest = RecordTest;

TEST_F(SeatMarkWholeDealTest, PartnersNaturalFourNotrumpIsNoAsk) {
    const std::vector<ReplayedAuctionRow> rows = {
        {"South's strong 2C, 3NT over their 3D, North's 4NT raise: no 5S (rule 8's 4S lifted), "
         "South passes",
         {"--deal", "N:43.J543.6.KQJT75 98.76.AQ98742.42 AQJT.AKQ2.K3.A86 K7652.T98.JT5.93",
          "--dealer", "S", "--vul", "NS", "--below-the-line", "120,0,0:0,0,0", "--engine-south"},
         "2c P 2d 3d 3t P 4t P P P"},
        {"North's 2NT over their weak 2S, 3NT, South's 4NT raise with 8 HCP: North at the mark "
         "passes, no 5D step (rule 13)",
         {"--deal", "N:Q43.AKQJ76.KQ6.T AK2.T.8732.Q9876 6.8532.AJT5.K532 JT9875.94.94.AJ4",
          "--dealer", "S", "--vul", "none", "--engine-south"},
         "P 2s 2t P 3s P 3t P 4t P P P"},
    };
    expectReplayedAuctions(rows);
}

}  // namespace

#include "engine/bidding/rebid_support/third_call_support_rules.h"

#include <string>
#include <vector>

#include "engine/bidding/competitive_support/third_call_competitive_rules.h"
#include "engine/bidding/opener_rebid/third_call_after_suit_bid.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/core/auction_fixture.h"
#include "tests/support/record_fixture.h"
#include "tests/support/selfplay_options.h"

namespace {

// What the support rules hand back to the competitive third call.
struct Outcome {
    Flag cueRefused = 0;
    Flag cueMade = 0;
    Flag decided = 0;
    Flag callMade = 0;
    Flag passWanted = 0;
    char strain = kUnset;
};

// Partner's response is set as our side's last bid where the tests write it, as the
// responding rules record it.
class ThirdCallSupportRulesTest : public AuctionTest {
protected:
    // North acts on its side's third call with the strength given; the stopper values are the
    // driver's (kind 3: the number of the four suits stopped).
    Outcome northSupports(std::int32_t points, std::int32_t combined, std::int32_t count) {
        actAs(kNorth);
        g.bidderHcp = points;
        g.bidderPoints = points;
        g.combinedPoints = combined;
        g.keepContractMark = 0;
        g.doubleMark = 0;
        g.newBidLevel = '1';
        Outcome out;
        thirdCallSupportRules(3, count, out.cueRefused, out.cueMade, out.decided, out.callMade,
                              out.passWanted, out.strain);
        return out;
    }

    // The bid chosen: level and strain, "" when none is decided; a call the rules made at once
    // (the ace ask) as the auction holds it, marked " at once".
    std::string chosenBid(const Outcome& out) const {
        if (out.callMade) {
            return (g.auctionHistory.empty() ? "" : g.auctionHistory.back()) + " at once";
        }
        if (!out.decided || out.passWanted) return "";
        return {g.newBidLevel, out.strain};
    }
};

// North opens 1D and South answers 2NT. A balanced hand without a fit: 3NT with a minimum,
// 4NT (inviting slam) with 18, 6NT with 19 and every suit stopped, 4NT again with 19 when two
// suits are open; with modern takeout answers a minimum rebids its diamonds instead.
TEST_F(ThirdCallSupportRulesTest, BalancedHandAfterPartnersTwoNotrump) {
    struct Case {
        std::string why;
        std::int32_t points;
        std::int32_t stopped;
        bool modernAnswers;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"a minimum", 13, 4, false, "3t"},
        {"18 points", 18, 4, false, "4t"},
        {"19 points, every suit stopped", 19, 4, false, "6t"},
        {"19 points, two suits unstopped", 19, 2, false, "4t"},
        {"a minimum with modern takeout answers", 13, 4, true, "1d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        newBoard(kNorth, "N:AQ32.K32.KJ32.32 - - -");
        g.levelAdvanced = 1;
        g.nsModernTkOutResponse = c.modernAnswers ? 1 : 0;
        calls(kNorth, {"1d", "P", "2t", "P"});
        setCall(g.nsLastBid, "2tS");
        actAs(kNorth);
        raiseOurHighestSuitBid(kDiamondLetter);
        const Outcome out = northSupports(c.points, c.points, c.stopped);
        EXPECT_EQ(chosenBid(out), c.expected);
        EXPECT_EQ(out.passWanted, 0);
        EXPECT_EQ(out.callMade, 0);
    }
}

// North opens 1S and South answers 2NT, the opponents silent; North holds six spades and no
// other four-card suit, so the hand is not balanced. B10: while a decision for this call is
// pending, six spades without the jack or better second are too weak to repeat and North
// passes 2NT; with the jack second the long-suit rules go on and rebid the spades at the
// cheapest level, 3S.
TEST_F(ThirdCallSupportRulesTest, PendingDecisionPassesTwoNotrumpWithAWeakLongSuit) {
    struct Case {
        std::string why;
        std::string north;
        bool pass;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"the eight second: pass", "A86532.K2.AQ3.32", true, ""},
        {"the jack second: spades", "AJ8653.K2.AQ3.32", false, "1s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        newBoard(kNorth, "N:" + c.north + " - - -");
        g.levelAdvanced = 1;
        calls(kNorth, {"1s", "P", "2t", "P"});
        setCall(g.nsLastBid, "2tS");
        actAs(kNorth);
        raiseOurHighestSuitBid(kSpadeLetter);
        g.bidDecidedFlag = 1;
        const Outcome out = northSupports(13, 26, 4);
        EXPECT_EQ(out.passWanted, c.pass ? 1 : 0);
        EXPECT_EQ(chosenBid(out), c.expected);
    }
}

// After our side's jump and an opponent's negative double, a hand short of the values for
// more passes: up to 21 combined points when partner's last call was a minor, up to 18 when
// it was a major; one point more bids on.
TEST_F(ThirdCallSupportRulesTest, PassAfterTheirNegativeDoubleOfOurJump) {
    struct Case {
        std::string why;
        std::string north;
        std::string opening;  // North's suit, raised by South's jump
        std::int32_t combined;
        Flag pass;
    };
    const std::vector<Case> cases = {
        {"minor, 21", "AQ3.K32.KJ432.32", "d", 21, 1},
        {"minor, 22", "AQ3.K32.KJ432.32", "d", 22, 0},
        {"major, 18", "A32.KQ432.K32.32", "h", 18, 1},
        {"major, 19", "A32.KQ432.K32.32", "h", 19, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        newBoard(kNorth, "N:" + c.north + " - - -");
        calls(kNorth, {"1" + c.opening, "1s", "3" + c.opening, "X"});
        setCall(g.nsLastBid, "3" + c.opening + "S");
        actAs(kNorth);
        setOurJumpBid();
        g.auctionCharB = 'W';
        const Outcome out = northSupports(13, c.combined, 2);
        EXPECT_EQ(out.passWanted, c.pass);
    }
}

// Partner's 4NT over their three-level pre-empt after our notrump: 6NT with 18 and all four
// suits stopped, otherwise pass.
TEST_F(ThirdCallSupportRulesTest, PartnersFourNotrumpOverTheirPreempt) {
    struct Case {
        std::string why;
        std::int32_t points;
        std::int32_t stopped;
        std::string expected;  // "P" for a pass
    };
    const std::vector<Case> cases = {
        {"18 points, all stopped", 18, 4, "6t"},
        {"18 points, three suits stopped", 18, 3, "P"},
        {"17 points, all stopped", 17, 4, "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        newBoard(kNorth, "N:AQ3.KJ32.KJ3.Q32 - - -");
        calls(kNorth, {"1t", "3s", "4t", "P"});
        setCall(g.nsLastBid, "4tS");
        const Outcome out = northSupports(c.points, c.points, c.stopped);
        if (c.expected == "P") {
            EXPECT_EQ(out.passWanted, 1);
        } else {
            EXPECT_EQ(chosenBid(out), c.expected);
        }
    }
}

// Partner's 3NT over our club opening with a balanced strong hand and every suit stopped:
// 6NT with 16 to 19 points, 7NT with 20.
TEST_F(ThirdCallSupportRulesTest, SlamInNotrumpOverPartnersGame) {
    struct Case {
        std::int32_t points;
        std::string expected;
    };
    for (const Case& c : std::vector<Case>{{16, "6t"}, {19, "6t"}, {20, "7t"}}) {
        SCOPED_TRACE(c.points);
        newBoard(kNorth, "N:AK3.KJ32.Q32.AJ3 - - -");
        calls(kNorth, {"1c", "P", "3t", "P"});
        setCall(g.nsLastBid, "3tS");
        const Outcome out = northSupports(c.points, c.points, 4);
        EXPECT_EQ(chosenBid(out), c.expected);
    }
}

// Partner's jump shift over our 1D: three spades headed by the ten or better, or four, raise
// partner's suit at the cheapest level and make spades our side's suit.
TEST_F(ThirdCallSupportRulesTest, RaiseOfPartnersJumpShift) {
    for (const std::string north : {"KT3.A32.AKJ43.32", "K532.A2.AKJ43.32"}) {
        SCOPED_TRACE(north);
        newBoard(kNorth, "N:" + north + " - - -");
        calls(kNorth, {"1d", "P", "2s", "P"});
        setCall(g.nsLastBid, "2sS");
        actAs(kSouth);
        setJumpShift(kSpadeLetter);
        const Outcome out = northSupports(14, 14, 2);
        EXPECT_EQ(chosenBid(out), "1s");
        EXPECT_EQ(ourHighestSuitBid(), kSpadeLetter);
    }
}

// 1C (P) 2S (4H): partner's jump shift, and their game over it; North holds 20 combined
// points. The jump-shift replies look for a suit of our own as over a take-out double, find
// none and leave the call open; the game-level rules then judge North's spades by the spades
// themselves, not by the diamonds the take-out answer looked at last: Q-8-7 raise to 4S, while
// 9-8-7 beside the diamond ace-queen do not, and North doubles their game with the heart
// ace-king.
TEST_F(ThirdCallSupportRulesTest, PartnersJumpShiftSuitIsJudgedByItsOwnCards) {
    struct Case {
        std::string why;
        std::string deal;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"Q-8-7 of spades: raise",
         "N:Q87.AK32.AQ2.K32 32.4.98765.87654 JT9654.5.T4.AJT9 AK.QJT9876.KJ3.Q", "1s"},
        {"9-8-7 of spades: double",
         "N:987.AK32.AQ2.K32 32.4.98765.87654 QJT654.5.T4.AJT9 AK.QJT9876.KJ3.Q", "Db at once"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        newBoard(kNorth, c.deal);
        g.nsNegDbl = 1;
        calls(kNorth, {"1c", "P", "2s", "4h"});
        ASSERT_EQ(history(), "1c P 2s 4h");
        setCall(g.nsLastBid, "2sS");
        actAs(kSouth);
        setJumpShift(kSpadeLetter);
        const Outcome out = northSupports(16, 20, 4);
        EXPECT_EQ(chosenBid(out), c.expected);
    }
}

// North opens 1S over which East overcalls 2C; with 20 points and a fit North raises partner's
// last strain (2H to game). When partner passed there is no strain to
// raise: nothing is chosen here and spades stay our side's suit.
TEST_F(ThirdCallSupportRulesTest, GoodHandRaisesPartnersLastStrain) {
    struct Case {
        std::string why;
        std::string partnersCall;
        std::string expected;  // "" when nothing is decided
    };
    const std::vector<Case> cases = {
        {"partner's hearts", "2h", "4h"},
        {"partner passed", "P", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        newBoard(kNorth, "N:AKQJ432.AK2.K2.2 - - -");
        calls(kNorth, {"1s", "2c", c.partnersCall, "P"});
        if (c.partnersCall != "P") setCall(g.nsLastBid, c.partnersCall + "S");
        actAs(kNorth);
        raiseOurHighestSuitBid(kSpadeLetter);
        const Outcome out = northSupports(20, 20, 2);
        EXPECT_EQ(chosenBid(out), c.expected);
        EXPECT_EQ(out.passWanted, 0);
        EXPECT_EQ(ourHighestSuitBid(), kSpadeLetter);
    }
}

// North opens 1S and South raises to game. With three aces, the kings of hearts and diamonds
// and 25 combined points (the queen of trumps held) North bids 5NT, the grand slam force, notes
// itself as its bidder and alerts it; one point less, or the controls short, no 5NT.
TEST_F(ThirdCallSupportRulesTest, GrandSlamForceOverPartnersGame) {
    struct Case {
        std::string why;
        std::string north;
        std::int32_t combined;
        bool force;
    };
    const std::vector<Case> cases = {
        {"the controls and 25", "AKQJ4.AK2.AK2.32", 25, true},
        {"the controls and 24", "AKQJ4.AK2.AK2.32", 24, false},
        {"a king short", "AKQJ4.AQ2.AK2.32", 25, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        newBoard(kNorth, "N:" + c.north + " - - -");
        g.alert5NTGrandSlamF = 1;
        calls(kNorth, {"1s", "P", "4s", "P"});
        setCall(g.nsLastBid, "4sS");
        actAs(kNorth);
        raiseOurHighestSuitBid(kSpadeLetter);
        const Outcome out = northSupports(24, c.combined, 4);
        EXPECT_EQ(chosenBid(out) == "5t", c.force) << chosenBid(out);
        EXPECT_EQ(g.grandSlamForceLetter() == 'N', c.force);
        EXPECT_EQ(g.callAlertFlags[kAlertGrandSlamForce] == 1, c.force);
    }
}

// The competitive third call asks the support rules first: a pass they want is recorded once
// and ends the call.
TEST_F(ThirdCallSupportRulesTest, CompetitiveThirdCallRecordsTheSupportRulesPass) {
    newBoard(kNorth, "N:AQ3.K32.KJ432.32 - - -");
    calls(kNorth, {"1d", "1s", "3d", "X"});
    actAs(kNorth);
    setOurJumpBid();
    g.auctionCharB = 'W';
    g.bidderHcp = 13;
    g.bidderPoints = 13;
    g.combinedPoints = 16;
    const std::size_t before = g.auctionHistory.size();
    Flag decided = 0;
    Flag handled = 0;
    char strain = kNoStrain;
    thirdCallCompetitiveRules(3, 2, decided, handled, strain);
    ASSERT_EQ(g.auctionHistory.size(), before + 1) << history();
    EXPECT_EQ(g.auctionHistory.back(), "P");
    EXPECT_EQ(handled, 1);
}

// 1D (1S) 3D (P): partner's jump raise of our diamonds over their overcall, inverted minors
// off, and North holds four diamonds and 13 to 15 points (22 combined). Rule 12 step 2 shows
// the stoppers: with spades, hearts and clubs all held, 3NT; with the clubs open, the first
// stopped suit of hearts, spades and clubs, 3H, asking partner for a club stopper. Under Acol
// 13 high-card points are a minimum and pass.
TEST_F(ThirdCallSupportRulesTest, CompetitiveMinimumShowsStoppersAfterPartnersMinorRaise) {
    struct Case {
        std::string why;
        std::string north;
        std::int32_t hcp;
        bool acol;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"every other suit stopped: 3NT", "AQ3.KJ3.K432.Q32", 15, false, "3t"},
        {"the clubs open: 3H", "AQ3.KJ3.KJ32.432", 14, false, "3h"},
        {"Acol, 13 high-card points: pass", "AQ3.KJ3.J432.Q32", 13, true, "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        newBoard(kNorth, "N:" + c.north + " - - -");
        g.levelAdvanced = 1;
        g.nsAcol = c.acol ? 1 : 0;
        g.nsAmStd = c.acol ? 0 : 1;
        calls(kNorth, {"1d", "1s", "3d", "P"});
        actAs(kNorth);
        setOurJumpBid();
        raiseOurHighestSuitBid(kDiamondLetter);
        g.bidderHcp = c.hcp;
        g.bidderPoints = c.hcp;
        g.combinedPoints = 22;
        const std::size_t before = g.auctionHistory.size();
        Flag decided = 0;
        Flag handled = 0;
        char strain = kNoStrain;
        thirdCallCompetitiveRules(3, 3, decided, handled, strain);
        ASSERT_EQ(g.auctionHistory.size(), before + 1) << history();
        EXPECT_EQ(g.auctionHistory.back(), c.expected) << history();
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

// Whole auctions through the third-call driver after a suit start: 1D - 2NT with a balanced
// minimum goes to 3NT; 1D - 2S (a jump shift) with three good spades raises to 3S. Partner's
// response stands as our side's saved call A, as the responder's own call records it.
TEST_F(ThirdCallSupportRulesTest, ThirdCallsThroughTheDriver) {
    struct Case {
        std::string why;
        std::string north;
        std::string response;
        bool jumpShift;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"1D - 2NT, a balanced minimum", "AQ32.K32.KJ32.32", "2t", false, "3t"},
        {"1D - 2S jump shift, three spades", "KT3.A32.AKJ43.32", "2s", true, "3s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        newBoard(kNorth, "N:" + c.north + " - - -");
        calls(kNorth, {"1d", "P", c.response, "P"});
        if (c.jumpShift) {
            actAs(kSouth);
            setJumpShift(c.response[1]);
        }
        ASSERT_EQ(g.nsCallStage, 2);
        const std::size_t before = g.auctionHistory.size();
        actAs(kNorth);
        recordContractAsSideBid();
        raiseOurHighestSuitBid(kDiamondLetter);
        if (c.jumpShift) raiseOurHighestSuitBid(c.response[1]);
        bidThirdCallAfterSuitBid();
        ASSERT_EQ(g.auctionHistory.size(), before + 1) << history();
        EXPECT_EQ(g.auctionHistory.back(), c.expected) << history();
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

// A strong balanced hand with every suit stopped after partner's jump to 3D over our 1C
// (nothing agreed, 26 combined points, short of the slam entries): with three aces, or two
// and 19 high-card points, North cue-bids the cheapest ace above 3D, the ace of hearts (K5);
// two aces and 18 leave the cue bid alone.
TEST_F(ThirdCallSupportRulesTest, CueBidAfterPartnersJumpWithAces) {
    struct Case {
        std::string why;
        std::string north;
        std::int32_t hcp;
        bool cue;
    };
    const std::vector<Case> cases = {
        {"three aces", "AQ32.AK2.Q32.A32", 19, true},
        {"two aces and 19", "AQ32.AK2.KQJ.432", 19, true},
        {"two aces and 18", "AQ32.AK2.KQ2.432", 18, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        newBoard(kNorth, "N:" + c.north + " - - -");
        calls(kNorth, {"1c", "P", "3d", "P"});
        setCall(g.nsLastBid, "3dS");
        actAs(kNorth);
        setOurJumpBid();
        const Outcome out = northSupports(c.hcp, 26, 4);
        if (c.cue) {
            EXPECT_EQ(chosenBid(out), "1h");
            EXPECT_EQ(out.cueMade, 1);
        } else {
            EXPECT_NE(chosenBid(out), "1h");
            EXPECT_EQ(out.cueMade, 0);
        }
    }
}

// Partner's single raise of our 1S, uncontested (Advanced): a balanced 20 with three aces and
// two small clubs. With help-suit game tries North tries in clubs; without them
// it cue-bids its cheapest ace above 2S, the ace of diamonds (K7).
TEST_F(ThirdCallSupportRulesTest, HelpSuitTryOrCueBidAfterPartnersRaise) {
    struct Case {
        std::string why;
        bool helpSuitTries;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"help-suit tries played", true, "1c"},
        {"no help-suit tries", false, "1d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        newBoard(kNorth, "N:AKQ2.AK2.A432.32 - - -");
        g.levelAdvanced = 1;
        g.nsHelpSuitG = c.helpSuitTries ? 1 : 0;
        calls(kNorth, {"1s", "P", "2s", "P"});
        setCall(g.nsLastBid, "2sS");
        actAs(kNorth);
        raiseOurHighestSuitBid(kSpadeLetter);
        const Outcome out = northSupports(20, 24, 4);
        EXPECT_EQ(chosenBid(out), c.expected);
    }
}

}  // namespace

// North opens 1S and South makes a limit raise to 3S, uncontested: Blackwood with all four
// aces, a small slam with three aces and a singleton, a cue bid of the club ace with two aces
// and slam interest, the ace ask made at once from 22 together when the one ace is the trump
// ace beside its king, and nothing chosen here with a minimum.
TEST_F(ThirdCallSupportRulesTest, SlamTriesAfterPartnersLimitRaise) {
    struct Case {
        std::string why;
        std::string north;
        std::int32_t points;
        std::int32_t combined;
        std::string expected;  // "" when nothing is decided
    };
    const std::vector<Case> cases = {
        {"four aces", "AKJ43.A32.A32.A2", 16, 23, "4t"},
        {"three aces and a singleton", "AKJ43.A43.A432.2", 16, 24, "6s"},
        {"two aces, slam interest", "AKJ43.K32.KQ2.A2", 16, 22, "1c"},
        {"a minimum", "AKJ43.K32.K32.32", 16, 16, ""},
        // 18 HCP with two aces: below 22 together neither the cue bid nor the ace ask; from 22
        // the cue bid of the diamond ace comes first.
        {"two aces, 18 HCP, 21 together", "Q9862.AKQ5.A32.K", 18, 21, ""},
        {"two aces, 18 HCP, 22 together", "Q9862.AKQ5.A32.K", 18, 22, "1d"},
        // The spade ace and king alone: no cue bid (the one ace is in partner's suit), so from
        // 22 together the ace ask is made at once; with 21 nothing.
        {"the ace and king of trumps, 18 HCP, 21 together", "AK862.KQ5.KJ2.Q2", 18, 21, ""},
        {"the ace and king of trumps, 18 HCP, 22 together", "AK862.KQ5.KJ2.Q2", 18, 22,
         "4t at once"},
        // The ask wants 17 HCP of ours: 17 asks, 16 does not.
        {"the ace and king of trumps, 17 HCP, 22 together", "AK862.KQ5.K32.Q2", 17, 22,
         "4t at once"},
        {"the ace and king of trumps, 16 HCP, 22 together", "AK862.KQ5.Q32.Q2", 16, 22, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        newBoard(kNorth, "N:" + c.north + " - - -");
        g.nsLmtR = 1;
        g.nsBlackwood = 1;
        calls(kNorth, {"1s", "P", "3s", "P"});
        setCall(g.nsLastBid, "3sS");
        actAs(kNorth);
        raiseOurHighestSuitBid(kSpadeLetter);
        setOurJumpBid();
        const Outcome out = northSupports(c.points, c.combined, 2);
        EXPECT_EQ(chosenBid(out), c.expected);
        EXPECT_EQ(out.passWanted, 0);
    }
}

// North opens 1D, East jumps to 3C (a weak jump overcall), South doubles and West raises to
// 4C. With seven diamonds North rebids them: game when the suit carries eleven tricks with its
// length, the cheapest level when it is short of playing strength.
TEST_F(ThirdCallSupportRulesTest, LongSuitAfterTheirWeakJumpOvercall) {
    struct Case {
        std::string why;
        std::string north;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"a solid suit", "32.K2.AKJT987.32", "5d"},
        {"a broken suit", "32.K2.KJ76543.A2", "1d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        newBoard(kNorth, "N:" + c.north + " - - -");
        calls(kNorth, {"1d", "3c", "X", "4c"});
        actAs(kEast);
        recordOurSeatMark();
        g.weakJumpOvercallLetter() = 'E';
        actAs(kNorth);
        raiseOurHighestSuitBid(kDiamondLetter);
        const Outcome out = northSupports(14, 16, 2);
        EXPECT_EQ(chosenBid(out), c.expected);
    }
}

// North opens a strong 2S, East overcalls 3H and South raises to 4S. The strong hand's
// penalty double of their game has no contract of theirs to double here: North passes
// partner's game instead of leaving the seat without a call.
TEST_F(ThirdCallSupportRulesTest, NoPenaltyDoubleOfPartnersGame) {
    newBoard(kNorth, "N:AKQJ43.A2.KQ3.32 8.KQJT987.A2.KJ4 - -");
    g.nsTwoStrongBid = 1;
    calls(kNorth, {"2s", "3h", "4s", "P"});
    ASSERT_EQ(history(), "2s 3h 4s P");
    actAs(kEast);
    raiseOurHighestSuitBid(kHeartLetter);
    actAs(kNorth);
    raiseOurHighestSuitBid(kSpadeLetter);
    const std::size_t before = g.auctionHistory.size();
    g.bidderHcp = 19;
    const Outcome out = northSupports(19, 20, 2);
    EXPECT_EQ(out.passWanted, 1);
    EXPECT_EQ(out.callMade, 0);
    EXPECT_EQ(g.auctionHistory.size(), before) << history();
    EXPECT_EQ(g.logicErrorFlag, 0);
}

// West opens 3C, North overcalls 3S and South raises to game. With three aces, a club void and
// 19 points North makes a slam try in spades; with less it passes partner's game.
TEST_F(ThirdCallSupportRulesTest, OvercallersSlamTryOverPartnersGame) {
    struct Case {
        std::int32_t points;
        std::string expected;  // "P" for a pass
    };
    for (const Case& c : std::vector<Case>{{19, "1s"}, {18, "P"}}) {
        SCOPED_TRACE(c.points);
        newBoard(kWest, "N:AKJ8732.A32.A32. - - 5.KQ4.Q4.KQJT987");
        calls(kWest, {"3c", "3s", "P", "4s", "P"});
        ASSERT_EQ(history(), "3c 3s P 4s P");
        actAs(kNorth);
        recordOurSeatMark();
        raiseOurHighestSuitBid(kSpadeLetter);
        setCall(g.nsLastBid, "4sS");
        const Outcome out = northSupports(c.points, c.points + 4, 2);
        if (c.expected == "P") {
            EXPECT_EQ(out.passWanted, 1);
        } else {
            EXPECT_EQ(chosenBid(out), c.expected);
        }
    }
}

// Whole deals bid by the engine at every seat, as the self-play driver replays them.
using ThirdCallSupportWholeDealTest = RecordTest;

// M10: partner's four-level bid over their weak jump overcall stands, but not inside the game
// force of our strong 2C. South, 22 HCP with A-K of clubs, opened 2C; over West's 3H North bid
// a natural 4C. South does not pass below game: he bids the game in partner's clubs.
TEST_F(ThirdCallSupportWholeDealTest, StrongTwoClubsOpenerBidsGameOverPartnersFourLevelBid) {
    EXPECT_EQ(replayedAuction({"--deal",
                               "N:AT63..9752.QJ543 J7542.Q4.T64.T86 KQ8.J763.AKQ3.AK "
                               "9.AKT9852.J8.972",
                               "--dealer", "E", "--vul", "none", "--below-the-line", "0,0,0:40,0,0",
                               "--engine-south", "--plain"}),
              "P 2c 3h 4c P 5c P P P");
}

#include <string>
#include <vector>

#include "engine/bidding/fifth_call/fifth_call_context.h"
#include "engine/core/game_test.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/fifth_call/fifth_call_fixture.h"

namespace {

using DoubledFirstBidRulesTest = FifthCallTest;

// The double's marks of our side: the auction's D flag and our side's copy of it, the B letter
// given.
void doubleMarks(AGlobal& g, char letterB) {
    g.auctionFlagD = 1;
    g.nsBidRuleMark = 1;
    g.auctionCharB = letterB;
}

// Partner's last bid over our doubled 1H (our saved call D ours, partner's earlier 1C and
// his 2D now): rules 3 to 11 by the hand, and nothing without the group's marks.
TEST_F(DoubledFirstBidRulesTest, PartnersNewSuitOverOurDoubledBid) {
    struct Case {
        const char* what;
        const char* hand;
        bool marks;
        const char* made;
    };
    const Case cases[] = {
        {"six spades, short in diamonds: rule 3", "AQJ932.K32.2.Q32", true, "2s"},
        {"no marks: the group stands aside", "AQJ932.K32.2.Q32", false, "none"},
        {"doubleton diamond, clubs as long: rule 5", "Q932.K32.32.KQ32", true, "3c"},
        {"no ace, diamonds held: rule 7", "KQ32.KJ2.Q32.Q32", true, "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(reach(c.hand, {"2dN", "2dN", "1hD", "1sS", "2dN"}));
        setCall(g.nsLastBid, "1cN");
        if (c.marks) doubleMarks(g, kUnset);
        EXPECT_EQ(groupCall(doubledFirstBidRules), c.made);
    }
}

// Rule 8: Acol without Benjamin twos, not vulnerable, our heart suit and partner's two-level
// bid: game in hearts; with Benjamin twos the group raises partner's clubs instead (rule 11).
TEST_F(DoubledFirstBidRulesTest, AcolGameInOurMajor) {
    struct Case {
        bool benjamin;
        char strain;
    };
    const Case cases[] = {{false, 'h'}, {true, 'c'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.benjamin ? "Benjamin twos" : "Acol");
        ASSERT_TRUE(reach("A32.KQJ32.3.KQ32", {"2cN", "2cN", "1hD", "1hS", "2cN"}));
        doubleMarks(g, kUnset);
        g.sideHighestSuitNamed[1] = 'h';
        g.nsAcol = 1;
        g.nsBenj = c.benjamin;
        const std::string made = groupCall(doubledFirstBidRules);
        EXPECT_EQ(ctx.strain, c.strain);
        EXPECT_EQ(ctx.exit, FifthCallExit::Ended);
        if (!c.benjamin) {
            EXPECT_EQ(made, "4h");
        }
    }
}

// Rules 12 and 13: our B letter, our first bid doubled and no rebid of ours: a weak hand
// passes partner's own suit; 13 HCP with three stoppers and no void bid notrump; otherwise
// rule 16 hands our own bid's hand to the continuation with splinters.
TEST_F(DoubledFirstBidRulesTest, NoRebidOfOurs) {
    struct Case {
        const char* what;
        const char* hand;
        const char* ourBid;
        const char* made;
    };
    const Case cases[] = {
        {"partner's suit, 11 points: rule 12", "Q32.KJ32.Q32.K32", "2cN", "P"},
        {"13 HCP, stoppers: rule 13", "AQ2.KJ32.K32.Q32", "1hS", "2t"},
        {"a void: no notrump; rule 16, our hearts and no saved call D: the continuation with "
         "splinters bids the five hearts over partner's 2C",
         "AQ32.KJ932.KQ32.", "1hS", "2h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(reach(c.hand, {"2cN", c.ourBid, "1hD", "", "2cN"}));
        doubleMarks(g, 'S');
        EXPECT_EQ(groupCall(doubledFirstBidRules), c.made);
    }
}

// Rule 2: partner's game with the recorded letter ours is passed whatever the hand. With the
// letter elsewhere partner's raise of his own suit, without our strong-bid mark, is passed at
// rule 19 (the exit is the pass exit either way, with the refusal mark left set).
TEST_F(DoubledFirstBidRulesTest, GameWithOurRecordedLetterPasses) {
    struct Case {
        char recorded;
        const char* made;
    };
    const Case cases[] = {{'S', "P"}, {'N', "P"}, {' ', "P"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.recorded));
        ASSERT_TRUE(reach("AKQJ32.AK32.A2.2", {"4hN", "4hN", "1sD", "2sS", "4hN"}));
        doubleMarks(g, kUnset);
        g.auctionLetters[3] = c.recorded;
        ASSERT_TRUE(isGameContract());
        EXPECT_EQ(groupCall(doubledFirstBidRules), c.made);
        EXPECT_EQ(ctx.exit, FifthCallExit::Passed);
        EXPECT_TRUE(g.keepContractMark);
    }
}

// Rule 14: with the double mark, five clubs of partner's headed by the king and our hearts
// named, 13 combined points jump to game in hearts with the jump mark set before the bid; a
// part score that makes 2H enough turns the bid into 2H, and then no jump is alerted.
TEST_F(DoubledFirstBidRulesTest, GameInOurMajorOverPartnersLongSuit) {
    struct Case {
        const char* what;
        int partScore;
        const char* made;
        bool jumpAlerted;
    };
    const Case cases[] = {
        {"no part score: game", 0, "4h", true},
        {"80 below the line: 2H is game", 80, "2h", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(reach("A2.KQJ32.2.KQ432", {"2cN", "2cN", "1hD", "", "2cN"}));
        doubleMarks(g, 'S');
        g.sideHighestSuitNamed[1] = 'h';
        setCall(g.contractCall, "2cN");
        g.nsCallStage = 4;
        g.alertJumpB = 1;
        g.scoreRows[1][6] = c.partScore;
        EXPECT_EQ(groupCall(doubledFirstBidRules), c.made);
        EXPECT_EQ(ctx.exit, FifthCallExit::Ended);
        EXPECT_TRUE(ourSideMadeJumpBid());
        EXPECT_EQ(g.callAlertFlags[kAlertJumpBid] != 0, c.jumpAlerted);
    }
}

// Rule 19: partner's 3C over our 2NT, no strong-bid mark, is passed; but after partner's strong
// two, whose game force stands (the opening's mark with the side's game-forcing note), the
// pass would leave the auction below game: the game the force asks for, 3NT, is bid instead.
TEST_F(DoubledFirstBidRulesTest, PartnersBidBelowGameInTheStrongTwosForce) {
    struct Case {
        const char* what;
        bool strongTwo;
        bool gameForcing;
        const char* made;
    };
    const Case cases[] = {
        {"no strong opening: pass", false, false, "P"},
        {"the strong two's mark without the game-forcing note: pass", true, false, "P"},
        {"the strong two's game force: 3NT", true, true, "3t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(reach("K2.T74.A9765.963", {"3cN", "3cN", "2cN", "2tS", "3cN"}));
        doubleMarks(g, kUnset);
        g.nsStrongOpeningMark = c.strongTwo;
        g.nsGameForcing = c.gameForcing;
        EXPECT_EQ(groupCall(doubledFirstBidRules), c.made);
        EXPECT_EQ(ctx.exit,
                  c.strongTwo && c.gameForcing ? FifthCallExit::Ended : FifthCallExit::Passed);
    }
}

// Rules 9 and 10: partner's rebid over our answer to his doubled first bid is passed by a weak
// hand. After partner's artificial 2C (weak twos), doubled, and our 2D, his 2S or 3C is below
// the game the 2C forces: the game the force asks for is bid instead (4S with three spades;
// 3NT short in his clubs). His 2NT rebid is the limited one and is still passed, and so is the
// same rebid after a natural 1C.
TEST_F(DoubledFirstBidRulesTest, WeakHandInsidePartnersTwoClubForce) {
    struct Case {
        const char* what;
        const char* hand;
        const char* opening;
        const char* rebid;
        char topSuit;
        const char* made;
    };
    const Case cases[] = {
        {"rule 9, 1C: pass", "Q32.J432.5432.32", "1c", "2s", 's', "P"},
        {"rule 9, 2C: game in his spades", "Q32.J432.5432.32", "2c", "2s", 's', "4s"},
        {"rule 10, 1C: pass", "QJ32.J432.5432.2", "1c", "3c", 'b', "P"},
        {"rule 10, 2C: 3NT", "QJ32.J432.5432.2", "2c", "3c", 'b', "3t"},
        {"rule 10, 2C and his limited 2NT: pass", "QJ32.J432.5432.2", "2c", "2t", 'b', "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string rebid = std::string(c.rebid) + "N";
        ASSERT_TRUE(reach(c.hand, {rebid, rebid, std::string(c.opening) + "D", "2dS", rebid}));
        doubleMarks(g, kUnset);
        g.sideHighestSuitNamed[1] = c.topSuit;
        g.nsTwoWeakBid = 1;
        g.auctionHistory = {c.opening, "Db", "2d", "P", c.rebid, "P"};
        noteCallsSoFar();
        EXPECT_EQ(groupCall(doubledFirstBidRules), c.made);
    }
}

// Rules 12 and 20 pass partner's rebid below game. After partner's artificial 2C (weak twos),
// doubled, the 2C's force stands: rule 12 (we passed the double, partner's 2S, three spades)
// bids 4S, and rule 20 (our 2D, their 3C, partner's 3S, a singleton spade and our strong-bid
// mark) bids 3NT. Partner's limited 2NT and the same auctions after a natural 1C are passed.
TEST_F(DoubledFirstBidRulesTest, PassesBelowGameInsidePartnersTwoClubForce) {
    struct Case {
        const char* what;
        const char* hand;
        const char* opening;
        std::vector<std::string> rest;  // the calls after the opening and their double
        const char* savedD;
        char letterB;
        const char* theirBid;
        const char* made;
    };
    const Case cases[] = {
        {"rule 12, 1C: pass", "Q32.J432.5432.32", "1c", {"P", "P", "2s", "P"}, "", 'S', "", "P"},
        {"rule 12, 2C: game in his spades", "Q32.J432.5432.32", "2c", {"P", "P", "2s", "P"}, "",
         'S', "", "4s"},
        {"rule 12, 2C and his limited 2NT: pass", "Q32.J432.5432.32", "2c",
         {"P", "P", "2t", "P"}, "", 'S', "", "P"},
        {"rule 20, 1C: pass", "2.KJ32.Q5432.K32", "1c", {"2d", "3c", "3s", "P"}, "2dS", kUnset,
         "3cW", "P"},
        {"rule 20, 2C: 3NT", "2.KJ32.Q5432.K32", "2c", {"2d", "3c", "3s", "P"}, "2dS", kUnset,
         "3cW", "3t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string rebid = c.rest[2] + "N";
        ASSERT_TRUE(
            reach(c.hand, {rebid, rebid, std::string(c.opening) + "D", c.savedD, rebid}));
        doubleMarks(g, c.letterB);
        setCall(g.ewLastBid, c.theirBid);
        g.sideHighestSuitNamed[1] = c.rest[2][1] == 't' ? 'b' : c.rest[2][1];
        g.nsStrongBidMark = 1;
        g.nsTwoWeakBid = 1;
        g.auctionHistory = {c.opening, "Db"};
        g.auctionHistory.insert(g.auctionHistory.end(), c.rest.begin(), c.rest.end());
        noteCallsSoFar();
        EXPECT_EQ(groupCall(doubledFirstBidRules), c.made);
    }
}

}  // namespace

#include "engine/bidding/responder_rebid/shared_rules_branches.h"

#include "engine/bidding/responder_rebid/fourth_call_shared_rules.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/responder_rebid/rebid_block_fixture.h"

namespace {

// One situation of the shared rules: South's hand and combined points, our side's records, an
// optional bid of East, the decided flag and strain the suggestion step left, and the
// switches; then the call the branch chooses.
struct BranchRow {
    const char* name;
    const char* hand;
    std::int32_t combined;
    const char* lastBid;
    const char* lastCall;
    const char* callA;
    const char* theirBid;  // "" when the opponents are silent
    Flag decidedIn;
    char suggestion;
    Flag switches;  // Acol, new minor forcing, forcing 1NT and two-over-one all on
    Flag decided;
    char strain;
    char level;
    Flag noBid;  // keepContractMark
};

class SharedRulesBranchTest : public RebidBlockTest {
protected:
    std::string_view contract;  // the contract so far, when a row sets it
    Flag advanced = 0;          // Advanced level
    Flag basic = 0;             // Basic level
    Flag jumped = 0;            // our side has made a jump bid

    BlockOutcome runBranch(SharedRulesEnd (*branch)(SharedRulesContext&), const BranchRow& row) {
        southHolds(row.hand, row.combined);
        ourCalls(row.lastBid, row.lastCall, row.callA, row.lastCall);
        if (*row.theirBid != '\0') {
            eastBids(row.theirBid);
            theirSuit(g.ewLastBidStrain);
            g.sideSeatLetterMark[kEastWest] = 'E';
            setCurrentCall(row.lastCall);
        }
        g.nsAcol = row.switches;
        g.nsNwMinor = row.switches;
        g.nsForcing1NT = row.switches;
        g.sideFlagH[kNorthSouth] = row.switches;
        g.keepContractMark = 0;
        if (!contract.empty()) setCall(g.contractCall, contract);
        g.levelAdvanced = advanced;
        g.levelBasic = basic;
        if (jumped) setOurJumpBid();
        Flag decided = row.decidedIn;
        char strain = row.suggestion;
        SharedRulesContext ctx(decided, strain);
        loadSharedRulesValues(ctx);
        branch(ctx);
        return outcome(decided, 0, 0, strain);
    }

    void expectRow(SharedRulesEnd (*branch)(SharedRulesContext&), const BranchRow& row) {
        SCOPED_TRACE(row.name);
        const BlockOutcome out = runBranch(branch, row);
        EXPECT_EQ(out.decided, row.decided);
        EXPECT_EQ(g.keepContractMark, row.noBid);
        if (!row.decided || row.noBid) return;
        EXPECT_EQ(out.strain, row.strain);
        EXPECT_EQ(out.level, row.level);
    }
};

// Branch A: over partner's notrump the quantitative 4NT or 3NT; a weak hand with three of
// partner's minor jumps in call A's major; four of partner's one-level major with 13 to 18
// combined raise to game; four of our major over partner's lower two-level suit jump; partner's
// own game gets no bid.
TEST_F(SharedRulesBranchTest, OrdinaryRules) {
    const BranchRow rows[] = {
        {"A1 quantitative 4NT over 1NT", "AQ5.KQ7.AQ32.Q52", 31, "1dS", "1tN", "1dS", "", 0, 'b', 0,
         1, 't', '4', 0},
        {"A2 3NT over 2NT", "AQ5.KQ7.AQ32.Q52", 31, "1dS", "2tN", "1dS", "", 0, 'b', 0, 1, 't', '3',
         0},
        {"W1b jump in call A's major", "AQJ852.4.K32.Q52", 12, "1sS", "2cN", "1sS", "", 0, 'b', 0,
         1, 's', '3', 0},
        {"F7 game raise of partner's major", "K852.AQ73.K32.52", 15, "1dS", "1hN", "1dS", "", 0,
         'b', 0, 1, 'h', '4', 0},
        {"F8 jump rebid of our major", "KQ52.A73.Q832.52", 14, "1sS", "2dN", "1sS", "", 0, 'b', 0,
         1, 's', '3', 0},
        {"F23 partner's game: no bid", "K852.AQ73.K32.52", 15, "1dS", "4hN", "1dS", "", 0, 'b', 0,
         1, 'b', '1', 1},
    };
    for (const BranchRow& row : rows) expectRow(sharedRulesOrdinaryBranch, row);
}

// Branch A gives up without a fit or a preference: the current bid is the contract again
// and nothing is decided, even when the suggestion had decided it.
TEST_F(SharedRulesBranchTest, OrdinaryRulesGiveUpWithoutFit) {
    for (const Flag decidedIn : {Flag{0}, Flag{1}}) {
        const BranchRow row{"no fit",  "AQJ852.4.K32.Q52",    12, "1sS", "2hN", "1sS", "",
                            decidedIn, decidedIn ? 'c' : 'b', 0,  0,     'b',   '1',   0};
        SCOPED_TRACE(static_cast<int>(decidedIn));
        contract = "1sS";
        const BlockOutcome out = runBranch(sharedRulesOrdinaryBranch, row);
        EXPECT_EQ(out.decided, 0);
        EXPECT_EQ(g.callLevel, '1');
        EXPECT_EQ(g.callStrain, 's');
        EXPECT_EQ(g.callBidder, 'S');
    }
}

// Branch B: the suggestion in partner's major with four of it is raised, to game with 13
// combined and to the three level with 10 to 12; a seven-card suit with 11 or 12 jumps; with
// our five-card major suggested over partner's clubs the preference jumps with 10.
TEST_F(SharedRulesBranchTest, QuietSuggestion) {
    const BranchRow rows[] = {
        {"B1 game raise", "K852.AQ73.K32.52", 14, "1sS", "1hN", "1sS", "", 1, 'h', 0, 1, 'h', '4',
         0},
        {"B1 jump raise", "K852.AQ73.K32.52", 11, "1sS", "1hN", "1sS", "", 1, 'h', 0, 1, 'h', '3',
         0},
        {"B2 seven-card suit", "AQJ8532.4.KQ2.52", 14, "1sS", "1hN", "1sS", "", 1, 'c', 0, 1, 's',
         '3', 0},
        {"B22 jump preference to our major", "KJ852.A73.Q32.52", 12, "1sS", "2cN", "1sS", "", 1,
         's', 0, 1, 's', '3', 0},
        {"B22 preference below 10", "KJ852.K73.Q32.52", 12, "1sS", "2cN", "1sS", "", 1, 's', 0, 1,
         's', '1', 0},
    };
    for (const BranchRow& row : rows) expectRow(sharedRulesQuietSuggestion, row);
}

// Branch B's fourth suit forcing after our two-over-one with four of our minor suggested
// below partner's suit (B20) holds at the Basic level too: diamonds, not the clubs preference.
TEST_F(SharedRulesBranchTest, QuietSuggestionFourthSuitAtBasic) {
    basic = 1;
    expectRow(sharedRulesQuietSuggestion,
              {"B20 fourth suit at Basic", "K52.A73.KQ2.AT52", 16, "2cS", "2sN", "1hN", "", 1, 'c', 1,
               1, 'd', '1', 0});
}

// Branch B's fourth suit forcing at the Advanced level, when there is no fourth suit to name
// (after our jump): with short support for our suit (B21) the suggestion stands as a strong
// bid, with shortness and no fit (B18) it stands as it is; never a bid in no strain.
TEST_F(SharedRulesBranchTest, FourthSuitForcingWithoutFourthSuit) {
    advanced = 1;
    jumped = 1;
    struct Row {
        BranchRow row;
        bool strong;
    };
    const Row rows[] = {
        {{"B21 short support", "K852.Q73.K32.Q52", 12, "1cS", "1hN", "1cS", "", 1, 's', 0, 1, 's',
          '1', 0},
         true},
        {{"B18 shortness, no fit", "AK852.Q.K732.Q52", 12, "1cS", "1hN", "1cS", "", 1, 'd', 0, 1,
          'd', '1', 0},
         false},
    };
    for (const Row& r : rows) {
        expectRow(sharedRulesQuietSuggestion, r.row);
        EXPECT_EQ(ourSideFlagB() != 0, r.strong) << r.row.name;
    }
}

// Branch C: our minor again over partner's 1NT, a jump with 10 to 12; a new suit with 19
// high-card points is a jump shift over partner's two-level suit; no bid over partner's
// major game after two-over-one with forcing 1NT; over their bid, diamonds suggested with
// support for partner's clubs: clubs with 16 combined, else no bid (still decided).
TEST_F(SharedRulesBranchTest, NewStrainSuggestion) {
    const BranchRow rows[] = {
        {"C6 jump in our minor", "K52.Q73.AQ832.52", 22, "1dS", "1tN", "1dS", "", 1, 'd', 0, 1, 'd',
         '3', 0},
        {"C6 our minor at the cheapest level", "K52.J73.AJ832.52", 20, "1dS", "1tN", "1dS", "", 1,
         'd', 0, 1, 'd', '1', 0},
        {"C11 jump shift with 19", "AKQ52.AQJ3.K3.52", 26, "1sS", "2cN", "1sS", "", 1, 'h', 0, 1,
         'h', '3', 0},
        {"C16 partner's major game", "AQ852.4.KQ32.J52", 14, "1sS", "4hN", "1sS", "", 1, 'd', 1, 0,
         'b', '1', 1},
        {"C26 clubs with 16 combined", "AQ852.4.KQ32.J52", 16, "1sS", "2cN", "1sS", "2hE", 1, 'd',
         0, 1, 'c', '1', 0},
        {"C26 no bid below 16", "AQ852.4.KQ32.J52", 12, "1sS", "2cN", "1sS", "2hE", 1, 'd', 0, 1,
         'd', '1', 1},
    };
    for (const BranchRow& row : rows) expectRow(sharedRulesNewStrainSuggestion, row);
}

// C7 (Advanced): our diamonds again over partner's two-level hearts with 16 combined. After our
// cue bid of their clubs the suit jumps to game; in a quiet auction, where call A was never
// saved, the blank call A and their blank last bid make no cue-bid auction, and the suit is
// bid at the cheapest level.
TEST_F(SharedRulesBranchTest, GameJumpInOurSuitWantsTheirSuitCueBid) {
    advanced = 1;
    const BranchRow rows[] = {
        {"cue bid of their clubs", "K52.A73.KQJ82.52", 16, "1dS", "2hN", "2cS", "1cE", 1, 'd', 1, 1,
         'd', '4', 0},
        {"quiet auction", "K52.A73.KQJ82.52", 16, "1dS", "2hN", "", "", 1, 'd', 1, 1, 'd', '1', 0},
    };
    for (const BranchRow& row : rows) expectRow(sharedRulesNewStrainSuggestion, row);
}

}  // namespace

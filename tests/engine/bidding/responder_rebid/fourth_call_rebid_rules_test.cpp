#include "engine/bidding/responder_rebid/fourth_call_rebid_rules.h"

#include <string>
#include <string_view>

#include "engine/bidding/responder_rebid/rebid_rules_context.h"
#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/responder_rebid/rebid_block_fixture.h"

namespace {

class FourthCallRebidRulesTest : public RebidBlockTest {
protected:
    BlockOutcome run() {
        Flag decided = 0;
        Flag passWanted = 0;
        Flag callMade = 0;
        char strain = kNoStrain;
        fourthCallRebidRules(decided, passWanted, callMade, strain);
        return outcome(decided, passWanted, callMade, strain);
    }
};

// R3: after partner's limit raise in our hearts and their 3C, four trumps and 13 points go
// to game, a jump shift over their three-level bid and a firm bid; without limit raises the
// block leaves the call open.
TEST_F(FourthCallRebidRulesTest, GameAfterLimitRaise) {
    for (const bool limitRaises : {true, false}) {
        SCOPED_TRACE(limitRaises);
        southHolds("A5.KQ73.K832.J52", 13);
        ourCalls("2hN", "2hN", "1hS", "1hS");
        ourSuit('h');
        eastBids("3cE");
        g.nsLmtR = limitRaises;
        const BlockOutcome out = run();
        EXPECT_EQ(out.decided, limitRaises ? 1 : 0);
        if (!limitRaises) continue;
        EXPECT_EQ(out.strain, 'h');
        EXPECT_EQ(out.level, '4');
        EXPECT_TRUE(madeJumpShift());
        EXPECT_EQ(g.bidDecidedFlag, 1);
    }
}

// R11: after our jump shift and partner's 3NT, 6NT with 20 to 22 points, 7NT from 23; the bid
// is not marked firm.
TEST_F(FourthCallRebidRulesTest, NotrumpSlamAfterJumpShift) {
    struct Row {
        std::int32_t points;
        Flag decided;
        char level;
    };
    for (const Row row : {Row{19, 0, '1'}, Row{22, 1, '6'}, Row{23, 1, '7'}}) {
        SCOPED_TRACE(row.points);
        southHolds("AKQ5.AK3.KQ2.J52", 20);
        ourCalls("2sS", "3tN", "2tS", "2sS");
        setJumpShift('s');
        g.bidderPoints = row.points;
        const BlockOutcome out = run();
        EXPECT_EQ(out.decided, row.decided);
        EXPECT_EQ(out.level, row.level);
        if (row.decided) {
            EXPECT_EQ(out.strain, 't');
        }
        EXPECT_EQ(g.bidDecidedFlag, 0);
    }
}

// R7 and its exception: over their vulnerable-or-not game a six-card suit is bid at the
// cheapest level (Advanced) without the firm mark, unless no suit of ours is named, the suit
// ranks below theirs and partner repeated his suit after they named one.
TEST_F(FourthCallRebidRulesTest, LongSuitOverTheirGame) {
    for (const bool partnerRepeated : {false, true}) {
        SCOPED_TRACE(partnerRepeated);
        southHolds("5.KQJ873.K83.J52", 13);
        ourCalls(partnerRepeated ? "2dN" : "1cN", "2dN", "1hS", "1hS");
        g.levelAdvanced = 1;
        theirSuit('s');
        eastBids("4sE");
        const BlockOutcome out = run();
        EXPECT_EQ(out.decided, partnerRepeated ? 0 : 1);
        if (partnerRepeated) continue;
        EXPECT_EQ(out.strain, 'h');
        EXPECT_EQ(out.level, '1');
        EXPECT_EQ(g.bidDecidedFlag, 0);
    }
}

// R9: over their 1NT, our 2H passed round with hearts and diamonds five-five: the diamonds are
// bid, firm, at the level newBidLevel already holds (the rule writes none); a five-four hand is
// no two-suiter and the rule leaves the call open (the first rules alone).
TEST_F(FourthCallRebidRulesTest, OtherSuitOfATwoSuiterOverTheirNotrump) {
    struct Row {
        const char* hand;
        Flag decided;
    };
    for (const Row row : {Row{"A2.KQ852.AJ843.2", 1}, Row{"A72.KQ852.AJ84.2", 0}}) {
        SCOPED_TRACE(row.hand);
        southHolds(row.hand, 12);
        ourCalls("2hS", "0bN", "2hS", "2hS");
        eastBids("1tE");
        setCurrentCall("2hS");
        g.newBidLevel = '3';
        const BlockOutcome out = runRebidGroups(rebidRulesFirstGroup);
        EXPECT_EQ(out.decided, row.decided);
        EXPECT_EQ(out.level, '3');
        if (!row.decided) continue;
        EXPECT_EQ(out.strain, 'd');
        EXPECT_EQ(g.bidDecidedFlag, 1);
    }
}

// R12: partner's 3D over their 1NT opening, their 3NT on top, our diamond support and 20
// combined: five diamonds, firm, our highest suit becoming diamonds; six only with a void in the
// suit they have named. A hand without a void never reaches six, also when they have named no
// suit at all (the void and their suit are both "none" then, which is no void in their suit).
TEST_F(FourthCallRebidRulesTest, MinorGameOrSlamInCompetition) {
    struct Row {
        const char* name;
        const char* hand;
        char theirHighest;
        char level;
    };
    const Row rows[] = {
        {"no void, no suit of theirs", "AK2.A32.KQ82.A52", kNoStrain, '5'},
        {"void in their spades", ".AK32.KQ82.AJ852", 's', '6'},
        {"void, no suit of theirs", ".AK32.KQ82.AJ852", kNoStrain, '5'},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        southHolds(row.hand, 20);
        ourCalls("3dN", "3dN", "1hS", "1hS");
        g.sideSeatLetterMark[2] = 'E';
        theirSuit(row.theirHighest);
        eastBids("3tE");
        const BlockOutcome out = run();
        EXPECT_EQ(out.decided, 1);
        EXPECT_EQ(out.strain, 'd');
        EXPECT_EQ(out.level, row.level);
        EXPECT_EQ(ourHighestSuitBid(), 'd');
        EXPECT_EQ(g.bidDecidedFlag, 1);
    }
}

// R17: one seat's diamonds as calls A and D and our last bid are bid again, our highest suit
// becoming diamonds; a bare small card of partner's hearts stops the rule.
TEST_F(FourthCallRebidRulesTest, RepeatOfTheAgreedStrain) {
    struct Row {
        const char* hand;
        Flag decided;
    };
    for (const Row row : {Row{"A5.K3.KQJ832.J52", 1}, Row{"A53.5.KQJ832.J52", 0}}) {
        SCOPED_TRACE(row.hand);
        southHolds(row.hand, 12);
        ourCalls("3dS", "3hN", "1dS", "2dS");
        const BlockOutcome out = runRebidGroups(rebidRulesFirstGroup);
        EXPECT_EQ(out.decided, row.decided);
        if (!row.decided) continue;
        EXPECT_EQ(out.strain, 'd');
        EXPECT_EQ(out.level, '1');
        EXPECT_EQ(ourHighestSuitBid(), 'd');
        EXPECT_EQ(g.bidDecidedFlag, 1);
    }
}

// R19: partner's 3NT in competition over our minor: pass with 15 or fewer points. (With more,
// the game-reached rules later in the block pass as well; the first rules alone show R19.)
TEST_F(FourthCallRebidRulesTest, PassOfPartnersThreeNotrump) {
    for (const std::int32_t points : {15, 16}) {
        SCOPED_TRACE(points);
        southHolds("A5.K3.KQ832.J652", 15);
        g.bidderPoints = points;
        ourCalls("3tN", "3tN", "1cS", "2dS");
        setCall(g.ewLastBid, "2hE");
        g.ewLastBidStrain = 'h';
        ourSuit('d');
        const BlockOutcome out = runRebidGroups(rebidRulesFirstGroup);
        EXPECT_EQ(out.passWanted, points <= 15 ? 1 : 0);
        EXPECT_EQ(out.decided, 0);
    }
}

// R6: partner's new suit at the three level over their bid, 13 combined: the natural rebid
// choice decides when our side is not vulnerable; vulnerable, no rule of the block applies.
TEST_F(FourthCallRebidRulesTest, NaturalRebidInCompetition) {
    for (const bool vulnerable : {false, true}) {
        SCOPED_TRACE(vulnerable);
        southHolds("AQJ52.K3.Q832.52", 13);
        g.nsVulnerable = vulnerable;
        ourCalls("1sS", "3dN", "1sS", "1tN");
        eastBids("3hE");
        const BlockOutcome out = run();
        EXPECT_EQ(out.decided, vulnerable ? 0 : 1);
        EXPECT_EQ(out.passWanted, 0);
    }
}

// R13, R14 and R16 are for an auction the opponents have left alone: over partner's 4S, with
// hearts our highest suit, South asks for aces with 13 HCP and an ace (R13, Blackwood on),
// cue-bids with 11 (R14) and bids our suit with no ace (R16). After East's 1NT overcall, a bid
// that records no suit of theirs, none of them fires; East's take-out double is no bid, and
// each still fires after it.
TEST_F(FourthCallRebidRulesTest, GameLevelSlamMovesOnlyWhenTheOpponentsHaveNotBid) {
    struct Row {
        const char* name;
        const char* hand;
        char strain;  // the call of the quiet auction, at newBidLevel
        char level;
    };
    const Row rows[] = {
        {"R13 ace ask", "KQJ52.Q53.J52.A3", 't', '4'},
        {"R14 cue bid", "KJ652.Q53.Q52.A3", 'c', '1'},
        {"R16 our suit without an ace", "KQJ52.KQ3.QJ2.32", 'h', '1'},
    };
    for (const Row& row : rows) {
        for (const EastEarlier east :
             {EastEarlier::Silent, EastEarlier::Notrump, EastEarlier::Doubled}) {
            SCOPED_TRACE(std::string(row.name) + eastEarlierText(east));
            const bool theirNotrump = east == EastEarlier::Notrump;
            southHolds(row.hand, 26);
            eastEarlier(east);
            ourCalls("4sN", "4sN", "1sS", "1sS");
            ourSuit('h');
            g.nsBlackwood = 1;
            const BlockOutcome out = runRebidGroups(rebidRulesFirstGroup);
            if (theirNotrump) {
                EXPECT_EQ(out.decided, 0);
                continue;
            }
            EXPECT_EQ(out.decided, 1);
            EXPECT_EQ(out.strain, row.strain);
            EXPECT_EQ(out.level, row.level);
        }
    }
}

// R3 and R19 are for an auction the opponents have bid in, and their notrump overcall is such a
// bid though it records no suit of theirs: after East's 1NT over our 1H and partner's limit
// raise, three hearts and a singleton go to 4H (R3); partner's 3NT over our diamonds after
// East's 1NT is passed with 15 points (R19). Without the overcall neither rule fires, nor after
// East's take-out double alone (a double is no bid).
TEST_F(FourthCallRebidRulesTest, RulesForAContestedAuctionSeeTheirNotrumpBid) {
    struct Row {
        const char* name;
        const char* hand;
        std::int32_t combined;
        std::string_view calls;  // last bid, last call, call A and call D
        char ourHigh;
    };
    const Row rows[] = {
        {"R3 game raise", "5.KQ7.AK832.J652", 13, "3hN 3hN 1hS 1hS", 'h'},
        {"R19 pass of 3NT", "A5.K3.KQ832.J652", 15, "3tN 3tN 1cS 2dS", 'd'},
    };
    for (const Row& row : rows) {
        for (const EastEarlier east :
             {EastEarlier::Silent, EastEarlier::Notrump, EastEarlier::Doubled}) {
            SCOPED_TRACE(std::string(row.name) + eastEarlierText(east));
            const bool theirNotrump = east == EastEarlier::Notrump;
            southHolds(row.hand, row.combined);
            g.nsLmtR = 1;
            eastEarlier(east);
            ourCalls(row.calls);
            ourSuit(row.ourHigh);
            const BlockOutcome out = runRebidGroups(rebidRulesFirstGroup);
            if (row.ourHigh == 'h') {
                EXPECT_EQ(out.decided && out.strain == 'h' && out.level == '4', theirNotrump);
            } else {
                EXPECT_EQ(out.passWanted != 0, theirNotrump);
            }
        }
    }
}

}  // namespace

// The small rule sets of the later rounds: South's hand in PBN (spades.hearts.diamonds.clubs),
// the side's records and South's points set by each case.
#include "engine/bidding/framework/later_call_continuations.h"

#include <string>
#include <vector>

#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

// Drives laterCallRulesA and fifthCallContinuationRules with an auction written straight into the
// global g instead of being bid call by call. Each case loads South's hand with actWithHand,
// writes the side's records, adds the opponents' bid where the rule needs one and the points, then
// runs the rule. The answer comes back by two routes: the strain and the flags in the caller's
// variables, the level in g.newBidLevel. records() puts that level at '1', so a '1' afterwards
// means that no other level was chosen.
class LaterCallTest : public BiddingTest {
protected:
    void records(std::string_view savedA, std::string_view partners, std::string_view current) {
        setCall(g.nsSavedCallA, savedA);
        setCall(g.nsLastCall, partners);
        setCall(g.nsLastBid, partners);
        setCurrentCall(current);
        g.newBidLevel = '1';
    }
    void theirBid(std::string_view call) {
        setCall(g.ewLastBid, call);
        // The strain is the second character of the text, so "3cE" gives 'c'. The text needs at
        // least two characters, as operator[] makes no check.
        g.ewLastBidStrain = call[1];
    }
    // GoogleTest builds a new fixture for each TEST_F, so these defaults hold only for the first
    // run of a rule in a test; the loops below set back by hand what they check.
    Flag decided = 0;
    Flag pass = 0;
    char strain = 'b';
};

TEST_F(LaterCallTest, AfterOurTwoNotrumpPartnersThreeClubsAsksForAMajor) {
    struct Case {
        const char* name;
        const char* hand;
        char strain;
    };
    const std::vector<Case> cases = {
        {"three spades: spades", "K32.AQ.AQ32.K432", 's'},
        {"two spades and four hearts: hearts", "K2.AQ32.AQ3.K432", 'h'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand(c.hand));
        records("2tS", "3cN", "3cN");
        g.combinedPoints = 20;
        decided = 0;
        strain = 'b';
        laterCallRulesA(decided, pass, strain);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(strain, c.strain);
        EXPECT_EQ(g.newBidLevel, '1');
        // Slot 1 belongs to our own side: the rule has to note the major there as well as return
        // it in strain.
        EXPECT_EQ(g.sideHighestSuitNamed[1], c.strain);
    }
}

TEST_F(LaterCallTest, PartnersFourLevelMinorAfterOurTwoNotrumpRaisesBySlamValues) {
    ASSERT_TRUE(actWithHand("K2.A2.AQ432.K432"));
    records("2tS", "4dN", "4dN");
    g.combinedPoints = 13;
    laterCallRulesA(decided, pass, strain);
    EXPECT_EQ(strain, 'd');
    EXPECT_EQ(g.newBidLevel, '6');
}

TEST_F(LaterCallTest, ThreeNotrumpAfterOurTwoNotrumpNeedsTheOtherMajorStoppedOrAThirdStopper) {
    struct Case {
        const char* name;
        const char* hand;
        bool notrump;
    };
    const std::vector<Case> cases = {
        {"three stoppers, spades open: 3NT", "432.AK32.K32.Q32", true},
        {"two stoppers with spades open: 3NT", "432.A32.K32.5432", true},
        {"two stoppers with spades stopped: pass", "A32.432.K32.5432", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand(c.hand));
        // Level 0 with strain 'b' stands for no bid by North, which is why the combined points
        // below equal South's own 17.
        records("2tS", "0bN", "3cE");
        theirBid("3cE");
        g.bidderPoints = 17;
        g.combinedPoints = 17;
        decided = 0;
        pass = 0;
        strain = 'b';
        laterCallRulesA(decided, pass, strain);
        EXPECT_EQ(decided != 0, c.notrump);
        // Exactly one of the two flags goes up: 3NT sets decided alone, and the pass sets pass
        // while decided stays 0.
        EXPECT_EQ(pass != 0, !c.notrump);
        if (c.notrump) {
            EXPECT_EQ(strain, 't');
            EXPECT_EQ(g.newBidLevel, '3');
        }
    }
}

TEST_F(LaterCallTest, FifthCallBackToOurLongerMinorAtFourOrFive) {
    struct Case {
        const char* name;
        std::int32_t combined;
        char level;
    };
    const std::vector<Case> cases = {
        {"26 points: four", 26, '4'},
        {"28 points: five", 28, '5'},
        {"24 points: the level left as it is", 24, '1'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand("32.32.AKQ432.432"));
        records("1dS", "3hN", "3hN");
        setCall(g.nsSavedCallD, "2cS");
        theirBid("2cE");
        g.combinedPoints = c.combined;
        decided = 0;
        strain = 'b';
        fifthCallContinuationRules(decided, pass, strain);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(strain, 'd');
        // With 24 points the expected '1' is the one records() wrote: the suit is still decided,
        // and just the level is left alone.
        EXPECT_EQ(g.newBidLevel, c.level);
        EXPECT_EQ(g.sideHighestSuitNamed[1], 'd');
    }
}

}  // namespace

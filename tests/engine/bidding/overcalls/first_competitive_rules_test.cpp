// The first competitive rules of South's first call (PBN, spades.hearts.diamonds.clubs).
#include <string>
#include <vector>

#include "engine/bidding/framework/stage_dispatch.h"
#include "engine/bidding/opening/first_call_state.h"
#include "engine/bidding/overcalls/competitive_entries.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

using FirstCompetitiveRulesTest = AuctionTest;

// Over East's artificial two clubs, with partner passed, six clubs headed by the king and jack
// double for the lead, and the club suit is noted for partner's opening lead.
TEST_F(FirstCompetitiveRulesTest, LeadDirectingDoubleOfTheirArtificialTwoClubs) {
    newBoard(kNorth, "S:32.432.32.KJ9876 - - -");
    call(kNorth, "P");
    markPassedHand();
    call(kEast, "2c");
    // East-West opened at the two level.
    g.nsSideMarkF = 1;
    g.alertLeadDirBid = 1;
    actAs(kSouth);
    chooseCallNorthSouth();
    EXPECT_EQ(history(), "P 2c Db");
    EXPECT_EQ(g.partnerContractStrain, kClubs);
    EXPECT_EQ(g.auctionFlagG, 1);
    EXPECT_EQ(g.callAlertFlags[kAlertLeadDirectingDouble], 1);
    EXPECT_EQ(g.logicErrorFlag, 0);

    // With the king third the suit does not ask for the lead.
    resetSharedGlobalForTests();
    newBoard(kNorth, "S:32.432.32.QJ9876 - - -");
    call(kNorth, "P");
    markPassedHand();
    call(kEast, "2c");
    g.nsSideMarkF = 1;
    actAs(kSouth);
    chooseCallNorthSouth();
    EXPECT_NE(history(), "P 2c Db");
    EXPECT_EQ(g.auctionFlagG, 0);
}

// A pre-emptive overcall is not the last word: the later rules over their three-level bid still
// run. Partner has passed and East opened three hearts, their side's earlier contract being four
// hearts; seven good spades with 9 HCP choose the pre-emptive jump to four spades, and the
// strong-hand rules of the five-four major group replace it with three spades, the cheapest bid
// of a seven-card suit with ten tricks over their opening. Without their four-heart contract on
// record nothing replaces the jump.
TEST_F(FirstCompetitiveRulesTest, TheLaterRulesMayReplaceAPreemptiveOvercall) {
    struct Case {
        std::string why;
        bool theirFourHearts;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"their four hearts on record: the strong-hand rules bid three spades", true, "P 3h 3s"},
        {"no earlier contract of theirs: the pre-emptive jump stands", false, "P 3h 4s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        resetSharedGlobalForTests();
        g.nsTwoWeakBid = 1;
        g.ewWeakTwoBids = 1;
        newBoard(kNorth, "S:KQJT987.32.K32.2 - - -");
        call(kNorth, "P");
        markPassedHand();
        call(kEast, "3h");
        if (c.theirFourHearts) {
            g.ewSavedCallA[kCallLevel] = '4';
            g.ewSavedCallA[kCallStrain] = kHeartLetter;
            g.ewSavedCallA[kCallLetter] = 'E';
        }
        actAs(kSouth);
        chooseCallNorthSouth();
        EXPECT_EQ(history(), c.expected);
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

// South's own bid reaches the current call before their side's last-bid record. West's first
// call still meets the competitive rules over it, not the openings, which would bid as if the
// auction were West's to open.
TEST_F(FirstCompetitiveRulesTest, TheUsersBidNotYetOnRecordIsStillCompetedOver) {
    newBoard(kSouth, "S:- K32.32.AQ32.K432 - -");
    call(kSouth, "1h");
    g.nsLastBid = {kUnset, kUnset, kUnset};
    actAs(kWest);
    chooseCallEastWest();
    // Twelve points with both minors and short hearts: the take-out double, not a one-diamond
    // opening pushed up to two diamonds.
    EXPECT_EQ(history(), "1h Db");
    EXPECT_EQ(g.logicErrorFlag, 0);
}


// Rule 11 of the competitive entries: after their clubs and notrump, with partner passed, five
// clubs headed by the ace and king ask for the lead while the majors are short (here three
// cards in each: no five-card major, and not four cards in both); five clubs to the ace and
// nine do not.
TEST_F(FirstCompetitiveRulesTest, LeadDirectingDoubleAfterTheirClubsAndNotrump) {
    struct Row {
        const char* hand;
        bool doubles;
    };
    const Row rows[] = {{"432.432.43.AK876", true}, {"432.432.43.A9876", false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.hand);
        resetSharedGlobalForTests();
        newBoard(kNorth, std::string{"S:"} + r.hand + " - - -");
        call(kNorth, "P");
        markPassedHand();
        call(kEast, "1c");
        call(kSouth, "P");
        call(kWest, "2t");
        call(kNorth, "P");
        call(kEast, "P");
        actAs(kSouth);
        std::int32_t stopped = 0;
        FirstCallState s{stopped};
        s.longSuit = kClubs;
        s.longLength = 5;
        s.theirSavedLevel = '1';
        s.theirSavedStrain = kClubLetter;
        s.theirSavedBidder = 'E';
        s.theirBidLevel = '2';
        s.theirBidStrain = kNotrumpLetter;
        s.theirStrain = kNotrumpLetter;
        competitiveEntries(s);
        EXPECT_EQ(s.decided != 0, r.doubles);
        EXPECT_EQ(history() == "P 1c P 2t P P Db", r.doubles) << history();
        EXPECT_EQ(g.auctionFlagG, r.doubles ? 1 : 0);
    }
}

}  // namespace

#include <cstdint>

#include "engine/core/side_flags.h"
#include "tests/engine/bidding/responder_rebid/final_rules_fixture.h"
#include "tests/support/selfplay_options.h"

namespace {

using FinalRulesClosingTest = FinalRulesGroupsTest;

// Partner's 1NT rebid after 1c 1s, a balanced hand: 3NT as a jump bid with 10 under a 12-14
// notrump, with 12 otherwise; else notrump at the level already held.
TEST_F(FinalRulesClosingTest, NotrumpRaiseOfPartnersOneNotrump) {
    struct Row {
        const char* hand;
        Flag weakNotrump;
        const char* call;
        Flag jumpBid;
    };
    const Row rows[] = {
        {"KQ32.Q32.K32.J32", 1, "3t", 1},  // 11
        {"KQ32.Q32.K32.J32", 0, "2t", 0},  // 11
        {"KQ32.Q32.K32.Q32", 0, "3t", 1},  // 12
    };
    for (const Row& row : rows) {
        southHolds(row.hand, 11, 11);
        g.nsT12To14 = row.weakNotrump;
        auctionSoFar({"1c", "P", "1s", "P", "1t", "P"});
        ourRecords("1tN", "1cN", "1tN");
        g.newBidLevel = '2';
        run();
        EXPECT_EQ(madeCall(), row.call) << row.hand << ' ' << int{row.weakNotrump};
        EXPECT_EQ(ourSideMadeJumpBid(), row.jumpBid) << row.hand << ' ' << int{row.weakNotrump};
    }
}

// Partner's 1NT rebid with a seven-card suit: the suit at the cheapest level.
TEST_F(FinalRulesClosingTest, SevenCardSuitOverPartnersOneNotrump) {
    southHolds("KQ86432.32.32.32", 8, 8);
    auctionSoFar({"1c", "P", "1s", "P", "1t", "P"});
    ourRecords("1sS", "1cN", "1tN");
    g.newBidLevel = '1';
    run();
    EXPECT_EQ(madeCall(), "2s");
}

// Partner's jump to 3H after 1H 2C, hearts agreed: in the slam zone, with nothing for a slam
// move, our major at the cheapest level (game with 13 combined, and with 10 when splinters
// are played); below 9 combined points the zone is not entered and the default call is
// notrump at the cheapest level.
TEST_F(FinalRulesClosingTest, SlamZoneBidsOurMajor) {
    struct Row {
        std::int32_t combined;
        Flag splinters;
        const char* call;
    };
    for (const Row& row : {Row{13, 0, "4h"}, Row{10, 1, "4h"}, Row{8, 0, "3t"}}) {
        southHolds("Q32.Q32.K32.KJ32", 10, row.combined);
        g.nsSplinter = row.splinters;
        uncontested("1h", "2c", "3h");
        setOurJumpBid();
        g.newBidLevel = '1';
        run(kHeartLetter);
        EXPECT_EQ(madeCall(), row.call) << row.combined << ' ' << int{row.splinters};
    }
}

// Partner's raise to four of our minor after our two-over-one, game forcing, our side having
// jumped: the ace ask with three aces in either minor, with two only in diamonds; else five of
// the minor.
TEST_F(FinalRulesClosingTest, AceAskInOurMinorWithAGameForce) {
    struct Row {
        const char* hand;
        const char* response;
        const char* raise;
        char minor;
        const char* call;
    };
    const Row rows[] = {
        {"A32.K32.A3.AKQ32", "2c", "4c", kClubLetter, "4t"},
        {"K32.K32.A3.AKQ32", "2c", "4c", kClubLetter, "5c"},
        {"K32.K32.AKQ32.A3", "2d", "4d", kDiamondLetter, "4t"},
    };
    for (const Row& row : rows) {
        southHolds(row.hand, 19, 22);
        g.nsBlackwood = 1;
        g.nsAcol = 0;
        uncontested("1s", row.response, row.raise);
        setOurTwoOverOne();
        setOurJumpBid();
        g.newBidLevel = '1';
        run(row.minor, kUnset, kUnset, 1);
        EXPECT_EQ(madeCall(), row.call) << row.hand;
    }
}

// Partner's strong 2C with strong twos played (the 2C noted as our two-bid in the other side's
// record, no strong-opening mark), our positive 2H and his rebid below game, no pass kept: the
// stop test for their two-level opening reads the same note, but leaves no call for the driver
// to turn into a pass; the game the 2C forces is bid (four of his spades with three of them,
// else four of our five hearts).
TEST_F(FinalRulesClosingTest, StrongTwosTwoClubsRebidBelowGameIsNotLeftToAPass) {
    struct Row {
        const char* rebid;
        char highSuit;
        const char* call;
    };
    const Row rows[] = {
        {"3c", kHeartLetter, "4h"},
        {"2s", kSpadeLetter, "4s"},
        {"2t", kHeartLetter, "4h"},  // no limited 2NT after a positive answer
    };
    for (const Row& row : rows) {
        southHolds("KQ9.QT943.JT63.J", 9, 30);
        g.nsTwoWeakBid = 0;
        g.ewSideMarkF = 1;
        uncontested("2c", "2h", row.rebid);
        g.newBidLevel = '1';
        run(row.highSuit);
        EXPECT_EQ(madeCall(), row.call) << row.rebid;
    }
}

// Whole deals bid by the engine at every seat, as the self-play driver replays them: partner's
// rebid below game after his strong 2C and our positive answer is not passed by the closing
// rules' weak hand at the three level; the game the strong opening forces is bid instead.
TEST(FinalRulesClosingWholeDealTest, PartnersRebidBelowGameAfterHisStrongTwoClubsIsNotPassed) {
    expectReplayedAuctions({
        {"East's 2C, West's 2H with nine HCP and five hearts, East's 3C: 4H, not a pass",
         {"--deal", "N:A875.J5.875.8632 .AK6.AQ2.AKQT954 JT6432.872.K94.7 KQ9.QT943.JT63.J",
          "--dealer", "N", "--vul", "NS", "--below-the-line", "0,0,120:0,0,0", "--chicago-deal",
          "3", "--conventions",
          "american,16-18,ripstra,strong-twos,lebensohl:american,15-17,becker,strong-twos,gerber",
          "--engine-south", "--plain"},
         "P 2c P 2h P 3c P 4h P P P"},
    });
}

}  // namespace

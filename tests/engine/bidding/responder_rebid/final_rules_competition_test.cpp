#include <cstdint>
#include <string>

#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/responder_rebid/final_rules_fixture.h"

namespace {

using FinalRulesCompetitionTest = FinalRulesGroupsTest;

// East's 3H over partner's 2C rebid, our clubs agreed: with strong hearts and honour tricks
// the block doubles for penalty, and the double is the seat's only call.
TEST_F(FinalRulesCompetitionTest, PenaltyDoubleIsTheOnlyCall) {
    southHolds("AK32.AQJ9.AKQ3.2", 23, 26);
    g.levelAdvanced = 0;
    g.levelBasic = 1;
    auctionSoFar({"1c", "P", "1s", "P", "2c", "3h"});
    ourRecords("1sS", "1cN", "2cN");
    setCall(g.nsSavedCallD, "2cN");
    theyBid("3hE");
    g.newBidLevel = '1';
    run(kClubLetter, kUnset, kHeartLetter);
    const std::vector<std::string> expected = {"1c", "P", "1s", "P", "2c", "3h", "Db"};
    EXPECT_EQ(g.auctionHistory, expected);
}

// Partner's 2D answer to our Stayman 2C over his 1NT, four diamonds and 9 high-card points:
// a raise with 9 to 11 combined points, settled as the call.
TEST_F(FinalRulesCompetitionTest, SupportAfterPartnersOneNotrump) {
    struct Row {
        std::int32_t combined;
        const char* call;
        Flag settled;
    };
    for (const Row& row : {Row{9, "3d", 1}, Row{11, "3d", 1}}) {
        southHolds("K32.KJ32.Q432.32", 9, row.combined);
        uncontested("1t", "2c", "2d");
        g.newBidLevel = '1';
        run();
        EXPECT_EQ(madeCall(), row.call) << row.combined;
        EXPECT_EQ(g.bidDecidedFlag, row.settled) << row.combined;
    }
}

// Partner's 2NT after his 1S and our two-over-one 2H, a good six-card diamond suit with 11:
// notrump at the cheapest level with no shortness, the diamonds with a singleton.
TEST_F(FinalRulesCompetitionTest, LongMinorOverPartnersTwoNotrump) {
    struct Row {
        const char* hand;
        const char* call;
    };
    for (const Row& row : {Row{"32.KQ3.AQJ432.32", "3t"}, Row{"2.KQ3.AQJ432.432", "3d"}}) {
        southHolds(row.hand, 11, 14);
        g.nsAcol = 1;
        uncontested("1s", "2h", "2t");
        setOurTwoOverOne();
        g.newBidLevel = '1';
        run();
        EXPECT_EQ(madeCall(), row.call) << row.hand;
    }
}

// East's 1H over partner's 1C, our 1NT, partner's 2D, 12 high-card points with hearts
// stopped: notrump over their interference with short support is the rule of a suit bidder,
// so after our own 1NT it does not stop in 2NT; the natural choice bids the game.
TEST_F(FinalRulesCompetitionTest, NotrumpOverInterferenceNeedsOurSuitBid) {
    southHolds("K32.AQ3.Q32.J432", 11, 12);
    auctionSoFar({"1c", "1h", "1t", "P", "2d", "P"});
    ourRecords("1tS", "1cN", "2dN");
    setCall(g.nsSavedCallD, "2dN");
    theyBid("1hE");
    g.newBidLevel = '1';
    run(kNoStrain, kUnset, kHeartLetter);
    EXPECT_EQ(madeCall(), "3t");
}

}  // namespace

namespace {

// D19: after 1D - 2D played as an inverted raise, West a passed hand and nobody's seat marked,
// partner's new suit is raised with three cards in a major, else we go back to diamonds; where
// partner's rebid is diamonds itself, diamonds are still the call. Without inverted raises the
// rule stands aside.
TEST_F(FinalRulesCompetitionTest, InvertedMinorRaiseContinued) {
    struct Row {
        const char* why;
        const char* hand;
        const char* rebid;
        Flag inverted;
        const char* call;
    };
    for (const Row& row : {
             Row{"three hearts: raise partner's 2H", "K32.Q32.AQ5432.2", "2h", 1, "3h"},
             Row{"a singleton spade: back to diamonds", "2.KQ32.AQ5432.32", "2s", 1, "3d"},
             Row{"partner's 3D, three diamonds: diamonds still", "KQ432.KQ32.Q32.2", "3d", 1,
                 "4d"},
             Row{"no inverted raises: not this rule", "2.KQ32.AQ5432.32", "2s", 0, ""},
         }) {
        SCOPED_TRACE(row.why);
        southHolds(row.hand, 10, 13);
        g.nsZelInvMinorR = row.inverted;
        uncontested("1d", "2d", row.rebid);
        setCall(g.nsSavedCallA, "2dS");
        g.sideHighestSuitNamed[1] = kDiamondLetter;
        actAsTestSeat(kWest);
        markPassedHand();
        actAsTestSeat(kSouth);
        g.newBidLevel = '1';
        run(kDiamondLetter);
        if (*row.call != '\0') {
            EXPECT_EQ(madeCall(), row.call);
        } else {
            EXPECT_NE(madeCall(), "3d");
        }
    }
}

// Natural choice rule 3: partner's 4H after our 3S rebid, six spades and a singleton heart.
// When East has bid partner's first suit (2C over his 1C) the rule takes us back to 4S; in the
// quiet 1C 1S 2H 3S 4H, where call A was never saved, the blank call A and their missing bid
// make no such auction, and the rule does not bid the spades (partner's game stands).
TEST_F(FinalRulesCompetitionTest, BackToOurSuitAtGameWantsTheirBidOfOurFirstSuit) {
    struct Row {
        bool theyBidOurSuit;
    };
    for (const Row row : {Row{true}, Row{false}}) {
        SCOPED_TRACE(row.theyBidOurSuit);
        southHolds("KQJ832.2.K32.Q32", 11, 13);
        if (row.theyBidOurSuit) {
            auctionSoFar({"1c", "2c", "2s", "P", "3h", "P", "3s", "P", "4h", "P"});
            ourRecords("3sS", "1cN", "4hN");
            theyBid("2cE");
        } else {
            auctionSoFar({"1c", "P", "1s", "P", "2h", "P", "3s", "P", "4h", "P"});
            ourRecords("3sS", "", "4hN");
        }
        g.southPassCount = 1;
        g.newBidLevel = '1';
        run(kSpadeLetter, kUnset, row.theyBidOurSuit ? kClubLetter : kUnset);
        EXPECT_EQ(madeCall() == "4s" && g.bidDecidedFlag == 1, row.theyBidOurSuit) << madeCall();
    }
}

}  // namespace

namespace {

// Rules after the natural choice, rule 2: partner's 2D rebid after 1D 1S, six diamonds of our
// own and 16 between us, East's 2H over it. A contract of theirs that stands redoubled is still
// their bid, so the diamonds are bid over it just the same (not the closing rules' notrump).
TEST_F(FinalRulesCompetitionTest, LongAgreedSuitOverTheirRedoubledBid) {
    struct Row {
        const char* why;
        char currentCaller;
    };
    for (const Row& row : {Row{"East's 2H", 'E'}, Row{"their 2H redoubled", kRedoubledMark}}) {
        SCOPED_TRACE(row.why);
        southHolds("32.K32.AQJ832.32", 10, 16);
        auctionSoFar({"1d", "P", "1s", "P", "2d", "2h"});
        ourRecords("2dN", "1dN", "2dN");
        setCall(g.nsSavedCallD, "2dN");
        theyBid("2hE");
        g.callBidder = row.currentCaller;
        g.newBidLevel = '1';
        run(kDiamondLetter, kUnset, kHeartLetter);
        EXPECT_EQ(madeCall(), "3d");
    }
}

}  // namespace

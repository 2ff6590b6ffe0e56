#include <string>
#include <vector>

#include "engine/bidding/fifth_call/fifth_call_main_context.h"
#include "engine/core/seat_order.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/fifth_call/fifth_call_main_later_fixture.h"
#include "tests/engine/bidding/fifth_call/partners_four_clubs_asker_rows.h"

namespace {

using SlamReplyAndTwoNotrumpTest = FifthCallMainLaterTest;

// After our two-over-one partner's 4NT is Blackwood when he is on record as its asker: one ace
// answers 5D and the fifth call is decided. His 4NT not on record as an ask (a natural raise)
// gets no step answer here.
TEST_F(SlamReplyAndTwoNotrumpTest, AceReplyAfterTwoOverOne) {
    for (const char asker : {'N', kNoStrain}) {
        SCOPED_TRACE(asker);
        newRow("A32.KQ32.K32.432", 20);
        auctionSoFar({"1s", "P", "2h", "P", "3h", "P", "4t", "P"});
        ourRecords("4tN", "1sN", "4tN");
        setOurTwoOverOne();
        g.auctionLetterPair[2] = asker;
        const std::string call = run(mainSlamReplyAndTwoNotrumpRules);
        if (asker == 'N') {
            EXPECT_EQ(call, "5d");
            EXPECT_EQ(decided(), 1);
        } else {
            EXPECT_NE(call, "5d");
        }
    }
}

// Our 1s, partner's 1NT, our jump shift to 3c and his 4c: the Gerber answer (4h, one ace) when
// partner is on record as the ace asker, as his Gerber ask, or as the user's 4c over a suit of
// ours is noted under Blackwood; his 4c on record as no ask, a raise of our clubs, gets none.
TEST_F(SlamReplyAndTwoNotrumpTest, PartnersFourClubsIsAnsweredOnlyAsHisRecordedAsk) {
    for (const PartnersFourClubsAskerRow& row : kPartnersFourClubsAskerRows) {
        SCOPED_TRACE(row.why);
        newRow("AKQT8.KQJ.Q4.K93", 25);
        g.nsGerber = 1;
        auctionSoFar({"1s", "P", "1t", "P", "3c", "P", "4c", "P"});
        ourRecords("3cS", "1sS", "4cN");
        setCall(g.nsSavedCallD, "3cS");
        g.seatFlagG[seatIndexNEWS(kSouth)] = 1;  // South made a jump shift
        g.auctionLetterPair[1] = row.gerberAsker;
        g.auctionLetterPair[2] = row.blackwoodAsker;
        const std::string call = run(mainSlamReplyAndTwoNotrumpRules);
        if (row.answered) {
            EXPECT_EQ(call, "4h");
        } else {
            EXPECT_NE(call, "4h");
        }
    }
}

// Partner's 1H, our clubs raised to four by us, his 4H: with two aces and four hearts to the
// queen-jack, the ace ask; with a void in the unbid diamonds, where the ask is unsafe, six
// hearts; with no ace and no void, pass.
TEST_F(SlamReplyAndTwoNotrumpTest, SlamTryInPartnersMajor) {
    struct Row {
        const char* hand;
        const char* call;
    };
    const Row rows[] = {
        {"A32.QJ32.A32.432", "4t"},
        {"A432.QJ32..A5432", "6h"},
        {"K32.QJ32.K32.Q32", "P"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        newRow(row.hand, 20);
        auctionSoFar({"1h", "P", "2c", "P", "3c", "P", "4c", "P", "4h", "P"});
        ourRecords("4cS", "1hN", "4hN");
        setCall(g.nsSavedCallD, "4cS");
        EXPECT_EQ(run(mainSlamReplyAndTwoNotrumpRules), row.call);
        EXPECT_EQ(ended(), 1);
    }
}

// Partner's 2NT: as a passed hand after our diamonds, 14 HCP bid 3NT; over our 2D rebid
// (not partner passed) a balanced hand bids 3NT; in the Acol weak-notrump sequence with
// transfers a hand without a five-card suit passes.
TEST_F(SlamReplyAndTwoNotrumpTest, PartnersTwoNotrump) {
    struct Row {
        const char* hand;
        Flag partnerPassed;
        const char* lastBid;
        const char* savedA;
        const char* savedD;
        Flag acolWeakNotrump;
        const char* call;
    };
    const Row rows[] = {
        {"A32.KQ2.KQ32.432", 1, "1dS", "1dS", "", 0, "3t"},
        {"A32.KQ2.KQ32.432", 0, "2tN", "1sS", "2dS", 0, "3t"},
        {"A32.KQ2.KQ32.432", 0, "2tN", "1sS", "2dS", 1, "P"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.lastBid) + " " + row.call);
        newRow(row.hand, 20);
        g.seatFlagA[1] = row.partnerPassed;  // North, partner (seat order N, S, W, E)
        auctionSoFar({"P", "P", "1d", "P", "2t", "P"});
        ourRecords(row.lastBid, row.savedA, "2tN");
        setCall(g.nsSavedCallD, row.savedD);
        if (row.acolWeakNotrump) {
            g.userCallMeaningB = 1;
            g.nsT12To14 = 1;
            g.nsAcol = 1;
            g.nsJtb = 1;
        }
        g.newBidLevel = '1';
        EXPECT_EQ(run(mainSlamReplyAndTwoNotrumpRules), row.call);
    }
}

}  // namespace

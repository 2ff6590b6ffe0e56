#include "engine/bidding/responder_rebid/natural_rebid.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

// South's fourth call: North opened (our last bid), South answered (our saved call A), North
// rebid (our last call, saved call D and, unless East bid over it, the current call).
struct Rebid {
    const char* what;
    std::string_view hand;
    std::string_view opening;
    std::string_view answer;
    std::string_view rebid;
    std::string_view theirBid;  // East's bid over the rebid, the current call; "" none
    std::int32_t combined;      // the partnership's points as South counts them
    char strain;                // the strain chosen
    char level;                 // newBidLevel
    bool pass;                  // a pass decided (keepContractMark)
};

class NaturalRebidTest : public BiddingTest {
protected:
    void southRebids(const Rebid& c) {
        ASSERT_TRUE(actWithHand(c.hand));
        setCall(g.nsLastBid, c.opening);
        setCall(g.nsSavedCallA, c.answer);
        setCall(g.nsSavedCallD, c.rebid);
        setCall(g.nsLastCall, c.rebid);
        setCurrentCall(c.rebid);
        if (!c.theirBid.empty()) {
            setCall(g.ewLastBid, c.theirBid);
            g.ewLastBidStrain = c.theirBid[1];
            g.sideSeatLetterMark[2] = 'E';
            setCurrentCall(c.theirBid);
        }
        g.combinedPoints = c.combined;
    }

    void expectChoice(const Rebid& c) {
        Flag decided = 0;
        char strain = ' ';
        chooseNaturalRebid(decided, strain);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.keepContractMark, c.pass ? 1 : 0);
        if (!c.pass) {
            EXPECT_EQ(strain, c.strain);
            EXPECT_EQ(g.newBidLevel, c.level);
        }
    }
};

// The strain and level chosen in quiet and contested auctions, weak and strong hands.
TEST_F(NaturalRebidTest, ChoosesTheNaturalRebid) {
    const Rebid cases[] = {
        {"four of partner's one-level suit with 7: raised cheaply", "A432.K432.432.32", "1cN",
         "1dS", "1hN", "", 8, 'h', '1', false},
        {"5 HCP at the one level, quiet: pass", "432.K5432.Q2.432", "1cN", "1hS", "1sN", "", 5,
         'b', '1', true},
        {"8 points under their three-level bid above our preference: pass", "A32.Q5432.32.432",
         "1cN", "1hS", "2cN", "3dE", 8, 'b', '1', true},
        {"19 HCP and six spades at the one level: jump to three", "AKQJ32.A2.KQ2.32", "1cN",
         "1dS", "1hN", "", 30, 's', '3', false},
        {"16 HCP, short in partner's spades over their bid: cue bid", "K2.AQ432.K32.A32", "1cN",
         "1hS", "1sN", "2dE", 26, 'd', '1', false},
        {"17 together, two aces and seven spades facing 4H: six hearts", "KQJ5432.AK32.A2.",
         "1hN", "1sS", "4hN", "", 17, 'h', '6', false},
    };
    for (const Rebid& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        southRebids(c);
        expectChoice(c);
    }
}

}  // namespace

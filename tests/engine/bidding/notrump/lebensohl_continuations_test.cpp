// Lebensohl at the fourth call: after partner's 1NT, their two-level overcall, our 2NT relay
// and partner's 3C, South shows the hand; and South's direct 3NT with a void and a long suit.
#include <string>
#include <vector>

#include "engine/bidding/notrump/fourth_call_after_notrump_bid.h"
#include "engine/bidding/notrump/fourth_call_groups.h"
#include "tests/engine/bidding/notrump/fourth_call_fixture.h"

namespace {

class LebensohlTest : public FourthCallTest {
protected:
    // 1NT by North, their overcall by East (seat mark recorded), our 2NT relay and partner's
    // 3C, or partner's answer given.
    void relayAnswered(const char* overcall, const char* answer = "3cN") {
        g.nsLebensohl = 1;
        partnerAnswered("1tN", "2tS", answer);
        theyBid(overcall);
        g.sideSeatLetterMark[2] = 'E';
    }
};

TEST_F(LebensohlTest, RelayAnsweredShowsTheHand) {
    struct Case {
        const char* name;
        const char* hand;
        const char* overcall;
        Flag t12, t15;
        const char* call;
    };
    const std::vector<Case> cases = {
        // 1. Game values, no four-card major, their hearts stopped: 3NT.
        {"stopper, no major: 3NT", "A32.KJ4.AK32.Q32", "2hE", 0, 1, "3t"},
        // 2. A four-card major does not stop the stopper's notrump over their major: 19 HCP
        // with the weak notrump is 4NT, 18 is 3NT.
        {"19 HCP and a stopper: 4NT", "AQ32.KJ4.AK3.Q32", "2hE", 1, 0, "4t"},
        {"18 HCP and a stopper: 3NT", "AQ32.KJ4.AK3.J32", "2hE", 1, 0, "3t"},
        // 4. Four spades, game values, their hearts unstopped: cue their suit for Stayman.
        {"unstopped with four spades: the cue", "AQ32.432.AK3.Q32", "2hE", 0, 1, "3h"},
        // 6. A weak hand with six diamonds signs off in 3D with the 15-17 notrump at 10 HCP.
        {"ten points and six diamonds: 3D", "32.432.KQ7432.KQ", "2hE", 0, 1, "3d"},
        // 8. Eleven reach the later rules: six diamonds headed by the ace make the game.
        {"eleven points and six diamonds: 5D", "32.432.AQ7432.KQ", "2hE", 0, 1, "5d"},
        // No rule fits a weak hand with long clubs: partner's 3C is passed.
        {"weak with long clubs: pass", "32.432.432.Q5432", "2hE", 0, 1, "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        southHolds(c.hand);
        relayAnswered(c.overcall);
        g.nsT12To14 = c.t12;
        g.nsT15To17 = c.t15;
        bidFourthCallAfterNotrumpBid();
        EXPECT_EQ(madeCall(), c.call);
    }
}

TEST_F(LebensohlTest, OverTheirTransferTheSuitShownIsTheOneToStop) {
    // Against transfers over 1NT their 2D shows hearts and their 2H shows spades: the stopper
    // that counts for notrump, and the unstopped suit that lets a four-card major cue, is in
    // the suit shown, not the suit bid.
    struct Case {
        const char* name;
        const char* hand;
        const char* overcall;
        Flag t12, t15;
        const char* call;
    };
    const std::vector<Case> cases = {
        // 1. Hearts held, no major, six diamonds and a singleton: 3NT, not the minor game.
        {"1: the shown suit stopped, no major: 3NT", "A32.KJ4.AQ5432.2", "2dE", 0, 1, "3t"},
        // 2. Four hearts and the spades their 2H shows held, 16 HCP with 15-17: 4NT.
        {"2: over their 2H with spades held: 4NT", "KJ4.AQ32.A32.Q32", "2hE", 0, 1, "4t"},
        // 4. Four spades, hearts unstopped behind their 2D: the cue of 3D is Stayman.
        {"4: the shown suit unstopped with four spades: the cue", "AQ32.432.KQ32.K2", "2dE", 0,
         1, "3d"},
        // 7. Hearts held, 12 HCP with 12-14 (short of game values): 3NT.
        {"7: the shown suit stopped with 12 HCP: 3NT", "A32.KJ4.Q432.Q32", "2dE", 1, 0, "3t"},
        // 11. Diamonds held but the hearts they show unguarded, game values: 3NT without a
        // stopper.
        {"11: the shown suit unguarded: 3NT", "A32.432.AQ32.KQ2", "2dE", 0, 1, "3t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        southHolds(c.hand);
        relayAnswered(c.overcall);
        g.ewTransferOvercalls = 1;
        g.nsT12To14 = c.t12;
        g.nsT15To17 = c.t15;
        bidFourthCallAfterNotrumpBid();
        EXPECT_EQ(madeCall(), c.call);
    }
}

TEST_F(LebensohlTest, StaymanCueMarksStayman) {
    southHolds("AQ32.432.AK3.Q32");
    relayAnswered("2hE");
    g.nsT15To17 = 1;
    bidFourthCallAfterNotrumpBid();
    EXPECT_EQ(madeCall(), "3h");
    EXPECT_EQ(g.nsAskedStayman, 1);
    EXPECT_EQ(g.bidDecidedFlag, 1);
}

TEST_F(LebensohlTest, DirectThreeNotrumpWithAVoidBidsTheLongSuit) {
    struct Case {
        const char* hand;
        const char* call;
    };
    // A six-card major is bid at the four level, whatever the points.
    const std::vector<Case> cases = {
        {"KQJ432..5432.432", "4s"},
        {"AKQ432..A432.K32", "4s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        southHolds(c.hand);
        relayAnswered("2hE", "3tN");
        bidFourthCallAfterNotrumpBid();
        EXPECT_EQ(madeCall(), c.call);
    }
}

TEST_F(LebensohlTest, BothMajorsOverTheirMajorDefenceCueTheOneUnstopped) {
    // 3. Four cards in each major after their two-suited defence and the relay: the cue of
    // the major South cannot stop asks partner to stop it for notrump or to pick the other
    // major. Over Landy 2C (both majors) with the hearts open: 3H; over a Cappelletti 2S with
    // the spades open: 3S. Neither hand has the game values or the stopper of rules 1 and 2.
    struct Case {
        const char* name;
        const char* hand;
        const char* overcall;
        Flag landy, cappelletti;
        const char* call;
    };
    const std::vector<Case> cases = {
        {"Landy, hearts open: 3H", "AQ32.5432.K32.32", "2cE", 1, 0, "3h"},
        {"Cappelletti spades, spades open: 3S", "5432.AQ32.K32.32", "2sE", 0, 1, "3s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        southHolds(c.hand);
        relayAnswered(c.overcall);
        g.nsT15To17 = 1;
        g.ewLandy = c.landy;
        g.ewCappelletti = c.cappelletti;
        bidFourthCallAfterNotrumpBid();
        EXPECT_EQ(madeCall(), c.call);
    }
}

TEST_F(LebensohlTest, UnstoppedMajorToCueByTheirDefence) {
    struct Case {
        const char* name;
        const char* hand;
        const char* theirBid;
        Flag landy, cappelletti;
        char major;
    };
    const std::vector<Case> cases = {
        {"Landy: hearts unstopped", "AQ32.432.AK3.Q32", "2cE", 1, 0, 'h'},
        {"Landy: hearts stopped", "AQ32.K32.AK3.Q32", "2cE", 1, 0, 'b'},
        {"Cappelletti spades: spades unstopped", "5432.K32.AK3.Q32", "2sE", 0, 1, 's'},
        {"no defence", "AQ32.432.AK3.Q32", "2cE", 0, 0, 'b'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        southHolds(c.hand);
        theyBid(c.theirBid);
        g.ewLandy = c.landy;
        g.ewCappelletti = c.cappelletti;
        EXPECT_EQ(unstoppedMajorToCue(), c.major);
    }
}

}  // namespace

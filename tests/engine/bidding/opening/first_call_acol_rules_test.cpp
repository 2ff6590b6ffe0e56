#include "engine/bidding/opening/first_call_acol_rules.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/auction_records.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

class FirstCallAcolRulesTest : public AuctionTest {
protected:
    // Plays the calls from North and asks North's restart call: the chosen strain, "double" for
    // a double made here, "keep" for a pass, "none" when nothing is decided. The combined
    // points, when given, stand for the values the caller has loaded.
    std::string northRestart(const std::string& north,
                             std::initializer_list<std::string_view> auction,
                             std::int32_t combined = -1) {
        newBoard(kNorth, "N:" + north + " - - -");
        // North's opening stands as our side's last bid.
        Seat seat = kNorth;
        for (std::string_view text : auction) {
            call(seat, text);
            if (seat == kNorth && text != "P") recordOurLastBid();
            seat = seat % 4 + 1;
        }
        return northsAnswer(combined);
    }

    // North's restart call on the auction as it stands, answered as northRestart answers.
    std::string northsAnswer(std::int32_t combined = -1) {
        actAs(kNorth);
        loadBidderHighCardPoints();
        if (combined >= 0) g.combinedPoints = combined;
        Flag decided = 0;
        Flag done = 0;
        char strain = kNoStrain;
        firstCallAcolRules(decided, done, strain);
        EXPECT_EQ(g.logicErrorFlag, 0);
        if (done) return g.auctionHistory.back() == "Db" ? "double" : "done";
        if (decided) return std::string{strain};
        return g.keepContractMark ? "keep" : "none";
    }
};

// Six hearts rebid them at once; four rebid our opening after partner's pass; with three
// their four-level contract is doubled.
TEST_F(FirstCallAcolRulesTest, LongSuitAndTheirGame) {
    EXPECT_EQ(northRestart("32.AKJ432.K32.32", {"1h", "2c", "P", "P"}), "h") << history();
    EXPECT_EQ(northRestart("32.AKJ4.K32.5432", {"1h", "4s", "P", "P"}), "h") << history();
    EXPECT_EQ(northRestart("A32.KQ3.K32.5432", {"1h", "4s", "P", "P"}), "double") << history();
}

// Equal lengths in our bid suit and partner's call suit: the suit with more high-card points.
TEST_F(FirstCallAcolRulesTest, EqualLengthsChooseByHonours) {
    struct Case {
        std::string north;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"AK32.32.432.5432", "s"},
        {"5432.32.Q32.AK32", "c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.north);
        EXPECT_EQ(northRestart(c.north, {"1c", "P", "1s", "2d"}), c.expected) << history();
    }
}

// 6. Partner's redouble of their double of our opening leaves our side's last call blank, and
// saved call D blank with it: a blank counts as a minor, so a hand of no extra values leaves
// the redouble in rather than bidding its suit again. A stronger hand has no saved suit to
// bid and goes on to the later rules (rule 9 rebids the hearts).
TEST_F(FirstCallAcolRulesTest, PartnersRedoubleLeftInWithoutExtras) {
    struct Case {
        std::string north;
        std::int32_t combined;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"32.AKJ43.K32.432", 15, "keep"},
        {"32.AKJ43.K32.432", 17, "keep"},
        {"A2.AKJ43.KQ2.K32", 18, "h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.north);
        EXPECT_EQ(northRestart(c.north, {"1h", "X", "XX", "P"}, c.combined), c.expected)
            << history();
        EXPECT_EQ(g.redoublerLetter, 'S');
        EXPECT_EQ(ourLastCall(kCallStrain), kUnset);
        EXPECT_EQ(ourSavedCallD(kCallStrain), kUnset);
    }
}

// 18. Partner's opening doubled, our redouble, their escape to 2C and partner's double of it:
// partner's double is left in, or with a heart suit good enough to play at the two level we
// bid notrump. Partner's notrump opening counts among the majors here as his hearts do: the
// clubs we hold are theirs, never a suit of ours to bid over his double.
TEST_F(FirstCallAcolRulesTest, PartnersDoubleOfTheirEscapeAfterOurRedouble) {
    struct Case {
        std::string north;
        std::string partnersBid;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"K32.K32.Q432.A32", "1t", "keep"},
        {"32.AKQJ9.432.K32", "1t", "t"},
        {"32.K32.KQ32.A432", "1s", "keep"},
        {"32.AKQJ9.432.K32", "1s", "t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.north + " over " + c.partnersBid);
        newBoard(kSouth, "N:" + c.north + " - - -");
        calls(kSouth, {c.partnersBid, "X", "XX", "2c", "X", "P"});
        ASSERT_EQ(g.redoublerLetter, 'N') << history();
        ASSERT_EQ(g.callBidder, kDoubledMark) << history();
        EXPECT_EQ(northsAnswer(), c.expected) << history();
    }
}

// The other major than partner's fits the current level when it is long and strong enough to
// play there; the current call is left as it was.
TEST_F(FirstCallAcolRulesTest, OtherMajorFitsLevel) {
    struct Case {
        std::string north;
        std::string partnersBid;
        bool fits;
    };
    const std::vector<Case> cases = {
        {"AKQJ9.32.432.432", "1h", true},
        {"5432.K32.K32.K32", "1h", false},
        {"32.AKQJ9.432.432", "1s", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.north + " over " + c.partnersBid);
        newBoard(kSouth, "N:" + c.north + " - - -");
        call(kSouth, c.partnersBid);
        recordOurLastBid();
        call(kWest, "2c");
        actAs(kNorth);
        EXPECT_EQ(otherMajorFitsLevel(), c.fits);
        EXPECT_EQ(g.callStrain, kClubLetter);
    }
}

}  // namespace

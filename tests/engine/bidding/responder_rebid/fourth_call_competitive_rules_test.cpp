#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "tests/engine/bidding/responder_rebid/competitive_rules_fixture.h"

namespace {

struct CompetitiveCase {
    const char* name;
    FourthCallSituation situation;
    std::function<void(AGlobal&)> setup;  // flags, points and switches beyond the records
    std::string expected;                 // the decision text
};

void PrintTo(const CompetitiveCase& c, std::ostream* os) {
    *os << c.name;
}

class CompetitiveCases : public CompetitiveRulesTest,
                         public ::testing::WithParamInterface<CompetitiveCase> {};

TEST_P(CompetitiveCases, DecidesTheCall) {
    const CompetitiveCase& c = GetParam();
    southIn(c.situation);
    if (c.setup) c.setup(g);
    EXPECT_EQ(competitiveCall(), c.expected) << c.name;
}

// Hands used below (spades.hearts.diamonds.clubs).
constexpr const char* kSixSix = "AKQ432.KQJ432..2";
constexpr const char* kSevenClubs = "A2.32.32.AKT5432";
constexpr const char* kFourHearts = "Q2.KJ32.432.A432";
constexpr const char* kThreeHeartsKJ = "Q32.KJ2.432.A432";
constexpr const char* kFourSpadesStrong = "AKQ2.432.AK2.KQ2";
constexpr const char* kFourHeartsStrong = "432.AKQ2.AK2.KQ2";
constexpr const char* kBalancedSeventeen = "AQ32.K32.KQ2.K32";
constexpr const char* kBalancedNineteen = "AQ32.K32.KQ2.KQ2";

const CompetitiveCase kCases[] = {
    // T1. The six-six hand repeats the first suit at the cheapest level.
    {"six-six two-suiter rebid", {kSixSix, "2hS", "1sS", "3cN", "", "", "3cN"}, nullptr, "1s"},
    // G2. Game forcing, four of partner's major and 25 points: the major again.
    {"forcing raise of partner's major",
     {kFourHearts, "1cS", "1cS", "2hN", "", "", "2hN"},
     [](AGlobal& g) {
         g.nsGameForcing = 1;
         g.nsBidRuleMark = 1;
         g.combinedPoints = 25;
     },
     "1h"},
    // G2 without the points: a pass (which also sets the ready flag).
    {"forcing, partner's major without the points",
     {kFourHearts, "1cS", "1cS", "2hN", "", "", "2hN"},
     [](AGlobal& g) {
         g.nsGameForcing = 1;
         g.nsBidRuleMark = 1;
         g.combinedPoints = 20;
     },
     "P"},
    // G8. Their spades stopped and a solid seven-card minor: five of it.
    {"forcing, seven clubs to game",
     {kSevenClubs, "1cS", "1cS", "2dN", "2sW", "", "2sW"},
     [](AGlobal& g) { g.nsGameForcing = 1; },
     "5c"},
    // N2. At the Advanced level after our jump, 22 points: partner's suit of saved call A.
    {"advanced jump, partner's saved suit",
     {kFourHearts, "1cS", "1hN", "3cN", "3sW", "", "3sW"},
     [](AGlobal& g) {
         g.levelAdvanced = 1;
         g.sideFlagE[1] = 1;
         g.combinedPoints = 22;
     },
     "1h"},
    // D6. After our double, four of partner's major and 22 points: game.
    {"after our double, game in partner's major",
     {kFourHearts, "  S", "1dD", "2hN", "1dE", "", "2hN"},
     [](AGlobal& g) { g.combinedPoints = 22; },
     "4h"},
    // D6. Three to the king-jack, their diamonds not stopped, at the two level: one level.
    {"after our double, a single raise with three",
     {kThreeHeartsKJ, "  S", "1dD", "2hN", "2dE", "", "2hN"},
     [](AGlobal& g) { g.combinedPoints = 22; },
     "1h"},
    // D15. A jump in the four-card major one level above the cheapest.
    {"after our double, jump in spades over their hearts",
     {kFourSpadesStrong, "1cS", "1cD", "1dN", "2hW", "", "2hW"},
     [](AGlobal& g) {
         g.seatFlagA[1] = 1;
         g.combinedPoints = 22;
     },
     "3s"},
    // D15. Hearts rank below their spades: two levels above the current call.
    {"after our double, jump in hearts over their spades",
     {kFourHeartsStrong, "1cS", "1cD", "1dN", "2sW", "", "2sW"},
     [](AGlobal& g) {
         g.seatFlagA[1] = 1;
         g.combinedPoints = 22;
     },
     "4h"},
    // D11. Opposite a passed partner, 21 points pass their major unless a double is called
    // for: their game after partner's suit is doubled.
    {"after our double, pass unless competing doubles their game",
     {"Q32.432.KQ32.A32", "  S", "1dD", "3cN", "4sW", "", "4sW"},
     [](AGlobal& g) {
         g.seatFlagA[1] = 1;
         g.combinedPoints = 20;
         g.auctionHistory = {"1d", "Db", "P", "1s", "3c", "4s"};
     },
     "made:Db"},
    // C5. Partner's raise of our minor with 15 points: game in it, unless Michaels is played.
    {"partner's raise of our minor, to game",
     {"Q2.32.AQ432.A432", "1dS", "1cN", "3dN", "1sW", "", "3dN", 'd'},
     [](AGlobal& g) { g.combinedPoints = 15; },
     "5d"},
    // C11. Notrump by range over partner's three-level minor: 17 with Acol.
    {"notrump by range, Acol 17",
     {kBalancedSeventeen, "1sS", "1sS", "3cN", "1hW", "", "3cN", 's'},
     [](AGlobal& g) { g.nsAcol = 1; },
     "1t"},
    // C11. Without Acol the range is 18-19.
    {"notrump by range, 19 without Acol",
     {kBalancedNineteen, "1sS", "1sS", "3cN", "1hW", "", "3cN", 's'},
     nullptr,
     "1t"},
    // C30. Their five-level bid after our splinter: doubled.
    {"double of their five-level bid after our splinter",
     {"AKQ32.2.KQ32.432", "1sS", "1sS", "4sN", "5dW", "", "5dW", 's'},
     [](AGlobal& g) {
         g.auctionLetters[3] = 'S';
         g.combinedPoints = 12;
         g.auctionHistory = {"1s", "P", "4s", "5d"};
     },
     "made:Db"},
    // C30. Their double of partner's five-level bid after our splinter: redoubled.
    {"redouble of their double of partner's five-level bid after our splinter",
     {"AKQ32.2.KQ32.432", "5sN", "1sN", "5sN", "", "", "5sD", 's'},
     [](AGlobal& g) {
         g.auctionLetters[3] = 'S';
         g.combinedPoints = 12;
         g.doubleFactor = 2;  // East's double as it stands on the contract
         g.doubleMark = 1;
         g.doubleCallMark = 1;
         g.doublerLetter = 'E';
         g.auctionHistory = {"1s", "P", "4d", "P", "5s", "Db"};
     },
     "made:RD"},
    // C46 (b). Our strong two, their two-level overcall and partner's pass: a long suit of
    // playing tricks jumps to four.
    {"long suit after our strong two, a jump over their two-level bid",
     {"AKQJ32.AKQ2.A2.2", "2cS", "2cS", " bN", "2hW", "", "2hW"},
     [](AGlobal& g) { g.combinedPoints = 23; },
     "4s"},
    // C46 (b) over their three-level bid: no jump, the level already chosen stands.
    {"long suit after our strong two over their three-level bid",
     {"AKQJ32.AKQ2.A2.2", "2cS", "2cS", " bN", "3hW", "", "3hW"},
     [](AGlobal& g) { g.combinedPoints = 23; },
     "1s"},
    // C58 (a). Partner's 1NT over their hearts, spades and clubs stopped besides: 3NT, a jump.
    {"notrump with the other major and minor stopped",
     {"AK2.KQ2.KJ32.A32", "1dS", "1dS", "1tN", "1hW", "", "1tN"},
     [](AGlobal& g) { g.nsBidRuleMark = 1; },
     "3t"},
    // C58 (a) without a spade stopper: no notrump, and the seat passes partner's 1NT.
    {"no notrump without the major stopped",
     {"432.AKQ.KQJ2.AK2", "1dS", "1dS", "1tN", "1hW", "", "1tN"},
     [](AGlobal& g) { g.nsBidRuleMark = 1; },
     "P"},
    // D27 (d). Their five-level bid by the seat that bid first, 17 HCP or fewer: a plain pass,
    // although a penalty double of their game would be called for.
    {"after our double, their five-level bid passed outright",
     {"AQ3.KJ3.AQ432.32", "  S", "1dD", "3cN", "5sW", "1sW", "5sW"},
     [](AGlobal& g) {
         g.auctionHistory = {"1s", "Db", "P", "3c", "5s"};
     },
     "P"},
    // C50. Their three-level bid over our agreed hearts, the ace of hearts without the king or
    // queen second and the ace of their diamonds: a cue bid in diamonds.
    {"cue bid of their suit with both aces",
     {"K32.A32.A2.Q5432", "1hS", "1hS", "2hN", "3dW", "", "3dW", 'h'},
     [](AGlobal& g) { g.combinedPoints = 13; },
     "1d"},
    // C50. The king second in hearts: our suit again below game.
    {"our suit again without the cue-bid holding",
     {"K32.AK2.32.Q5432", "1hS", "1hS", "2hN", "3dW", "", "3dW", 'h'},
     [](AGlobal& g) { g.combinedPoints = 13; },
     "1h"},
    // C50. At their game the seat passes.
    {"pass over their game without the cue-bid holding",
     {"K32.AK2.32.Q5432", "1hS", "1hS", "2hN", "5dW", "", "5dW", 'h'},
     [](AGlobal& g) { g.combinedPoints = 13; },
     "P"},
    // G3. Game forcing, partner cue-bid their diamonds: our six-card spades.
    {"forcing, long suit over partner's cue bid",
     {"KQJ432.32.32.A32", "1cS", "1cS", "2dN", "1dW", "", "2dN"},
     [](AGlobal& g) {
         g.nsGameForcing = 1;
         g.ewBidRuleMark = 1;
     },
     "1s"},
    // D1. Our double then a six-card major over partner's minor.
    {"after our double, our long major",
     {"32.KQJ432.32.A32", "  S", "1dD", "2cN", "1dE", "", "2cN"},
     nullptr,
     "1h"},
    // C33. Partner's weak two raised with 19 points, at the cheapest level.
    {"weak two raised",
     {"K32.Q32.A432.432", "2hN", "2hN", "2hN", "", "", "2hN", 'h'},
     [](AGlobal& g) {
         g.nsTwoWeakBid = 1;
         g.seatFlagA[1] = 1;
         g.combinedPoints = 19;
     },
     "1h"},
    // C33. With 22 points over partner's two-level bid: game, a jump.
    {"weak two raised to game",
     {"K32.Q32.A432.432", "2hN", "2hN", "2hN", "", "", "2hN", 'h'},
     [](AGlobal& g) {
         g.nsTwoWeakBid = 1;
         g.seatFlagA[1] = 1;
         g.combinedPoints = 22;
     },
     "4h"},
    // N1. Partner's take-out double of their 1H redoubled, a double all our side has said:
    // the continuations with doubles make the call. Seven points run from the redouble to the
    // five-card diamonds at the cheapest level.
    {"partner's double redoubled, the continuations with doubles call",
     {"Q32.432.KJ432.32", "", "", "1hD", "1hW", "1hW", "1hZ"},
     [](AGlobal& g) {
         g.auctionCharB = 'N';
         g.doubleCallMark = 1;
         g.sideHighestSuitNamed[2] = 'h';
         g.auctionHistory = {"1h", "Db", "RD"};
     },
     "made:2d"},
    // C29. After our side's double of their 1H, partner doubled their 2S: the continuations
    // with doubles make the call. Ten points with a double guard in spades and a long minor
    // bid notrump at the cheapest level.
    {"partner's two-level double after ours, the continuations with doubles call",
     {"KQ3.432.KJ432.32", "", "1hD", "2sD", "2sW", "1hW", "2sD"},
     [](AGlobal& g) {
         g.auctionCharB = 'N';
         g.nsBidRuleMark = 1;
         g.sideHighestSuitNamed[2] = 's';
         g.auctionHistory = {"1h", "Db", "1s", "P", "2s", "Db"};
     },
     "made:2t"},
};

INSTANTIATE_TEST_SUITE_P(FourthCallCompetitive, CompetitiveCases, ::testing::ValuesIn(kCases));

// The game-forcing group's pass sets the ready flag as well; the driver reads the pass first.
TEST_F(CompetitiveRulesTest, ForcingPassAlsoSetsReady) {
    southIn({kFourHearts, "1cS", "1cS", "2hN", "", "", "2hN"});
    g.nsGameForcing = 1;
    g.nsBidRuleMark = 1;
    g.combinedPoints = 20;
    competitiveCall();
    EXPECT_EQ(pass, 1);
    EXPECT_EQ(ready, 1);
}

// The raise of G2 records partner's major as our side's highest suit.
TEST_F(CompetitiveRulesTest, ForcingRaiseRecordsTheMajor) {
    southIn({kFourHearts, "1cS", "1cS", "2hN", "", "", "2hN"});
    g.nsGameForcing = 1;
    g.nsBidRuleMark = 1;
    g.combinedPoints = 25;
    EXPECT_EQ(competitiveCall(), "1h");
    EXPECT_EQ(ourHighestSuitBid(), kHeartLetter);
}

// T1 does not repeat when partner's current call is 3NT over our 3NT; nothing else applies and
// the seat passes partner's game.
TEST_F(CompetitiveRulesTest, TwoSuiterRebidSkippedOverPartnersThreeNotrump) {
    southIn({kSixSix, "2hS", "1sS", "3tN", "", "", "3tN"});
    EXPECT_EQ(competitiveCall(), "P");
}

// D15's jump shift is noted for the acting seat.
TEST_F(CompetitiveRulesTest, JumpInFourCardMajorIsAJumpShift) {
    southIn({kFourSpadesStrong, "1cS", "1cD", "1dN", "2hW", "", "2hW"});
    g.seatFlagA[1] = 1;
    g.combinedPoints = 22;
    EXPECT_EQ(competitiveCall(), "3s");
    EXPECT_EQ(madeJumpShift(), 1);
}

// C5 belongs to sides that do not play Michaels cue bids; with them no later rule applies to
// the five-card minor and 15 points, and the seat passes.
TEST_F(CompetitiveRulesTest, MinorGameLeftToLaterRulesWithMichaels) {
    southIn({"Q2.32.AQ432.A432", "1dS", "1cN", "3dN", "1sW", "", "3dN", 'd'});
    g.combinedPoints = 15;
    g.nsMichaelsCueB = 1;
    EXPECT_EQ(competitiveCall(), "P");
}

// C11 without Acol: 17 is below the range, and the seat passes partner's three-level minor.
TEST_F(CompetitiveRulesTest, NotrumpRangeWithoutAcolStartsAtEighteen) {
    southIn({kBalancedSeventeen, "1sS", "1sS", "3cN", "1hW", "", "3cN", 's'});
    EXPECT_EQ(competitiveCall(), "P");
}

// C30 after partner's own five-level bid: partner's bid is never doubled, and the block must
// not report a call made when none was recorded; the seat passes partner's game instead.
TEST_F(CompetitiveRulesTest, NoDoubleOfPartnersFiveLevelBid) {
    southIn({"AKQ32.2.KQ32.432", "1sS", "1sS", "5sN", "4dW", "", "5sN", 's'});
    g.auctionLetters[3] = 'S';
    g.combinedPoints = 12;
    history({"1s", "P", "4s", "4d", "5s", "P"});
    EXPECT_EQ(competitiveCall(), "P");
    EXPECT_EQ(g.logicErrorFlag, 0);
}

// C16 hands the call to the rule for a side that has named no suit; with a suit of ours named
// that rule chooses nothing, and our highest suit named must survive the hand-over.
TEST_F(CompetitiveRulesTest, HandOverKeepsOurSuitWhenNothingIsChosen) {
    southIn({kFourHearts, "1hS", "1dN", "3cN", "1sW", "", "3cN", 'h'});
    g.levelAdvanced = 1;
    EXPECT_EQ(competitiveCall(), "P");
    EXPECT_EQ(ourHighestSuitBid(), kHeartLetter);
}

// C50's cue bid raises the "Consult Manual" alert when that alert is switched on.
TEST_F(CompetitiveRulesTest, CueBidOfTheirSuitRaisesTheConsultAlert) {
    southIn({"K32.A32.A2.Q5432", "1hS", "1hS", "2hN", "3dW", "", "3dW", 'h'});
    g.combinedPoints = 13;
    g.alertConsultM = 1;
    EXPECT_EQ(competitiveCall(), "1d");
    EXPECT_EQ(g.callAlertFlags[kAlertConsultManual], 1);
}

}  // namespace

#include "engine/bidding/continuations/competitive_response_rules.h"

#include "tests/engine/bidding/continuations/competitive_response_fixture.h"

namespace {

const std::vector<std::string_view> kOneClubOpening{"1c", "P"};
const std::vector<std::string_view> kOneDiamondOpening{"1d", "P"};

// West opens in one of our equal long suits, partner overcalls and East speaks.
const std::vector<std::string_view> kOverOurOvercall{"1d", "1s", "P"};
const std::vector<std::string_view> kOverOurDoubledOvercall{"1d", "1s", "X"};
const std::vector<std::string_view> kOverOurRedoubledOvercall{"1d", "1s", "X", "P", "P", "XX", "P"};

void points(AGlobal& g, int bidderPoints, int combinedPoints) {
    g.bidderPoints = bidderPoints;
    g.combinedPoints = combinedPoints;
}

// The raise group for 11 or 12 combined: the long-suit jump over partner's minor.
TEST_F(CompetitiveResponseTest, InvitationalLongSuitJump) {
    check({
        {"C3: seven spades to the king, four diamonds opposite 1D: three spades",
         "KQJ5432.2.5432.2", kNorth, kOneDiamondOpening, 4, "3s",
         [](AGlobal& g) { points(g, 7, 11); }},
    });
}

// The raise group over their overcall: four of partner's minor with six trumps and shortness,
// and the raise over their three-level bid marked as settled.
TEST_F(CompetitiveResponseTest, InvitationalRaisesOverTheirBid) {
    check({
        {"C12: six diamonds and a singleton over their 1H: four diamonds",
         "2.432.KJ5432.432",
         kNorth,
         {"1d", "1h"},
         6,
         "4d",
         [](AGlobal& g) { points(g, 7, 11); }},
    });
    const ResponseRow overThree{"C8",
                                "32.KJ32.Q432.432",
                                kNorth,
                                {"1h", "3c"},
                                4,
                                "1h",
                                [](AGlobal& g) { points(g, 7, 11); }};
    EXPECT_EQ(run(overThree), "1h");
    EXPECT_EQ(g.responseMeaningA, 1);
    const ResponseRow overTwo{"C8",
                              "32.KJ32.Q432.432",
                              kNorth,
                              {"1h", "2c"},
                              4,
                              "1h",
                              [](AGlobal& g) { points(g, 7, 11); }};
    EXPECT_EQ(run(overTwo), "1h");
    EXPECT_EQ(g.responseMeaningA, 0);
}

// Inverted minors: the raise of partner's one diamond with five trumps and 10 points is alerted.
TEST_F(CompetitiveResponseTest, InvertedMinorRaiseAlert) {
    const auto alertOn = [](AGlobal& g) {
        points(g, 10, 12);
        g.alertInvertMinorR = 1;
        g.nsZelInvMinorR = 1;
    };
    EXPECT_EQ(run({"C7", "432.32.KJ432.Q32", kNorth, kOneDiamondOpening, 5, "", alertOn}), "3d");
    EXPECT_EQ(g.callAlertFlags[kAlertInvertedMinorRaise], 1);
    const auto withoutInvertedMinors = [](AGlobal& g) {
        points(g, 10, 12);
        g.alertInvertMinorR = 1;
    };
    run({"C7", "432.32.KJ432.Q32", kNorth, kOneDiamondOpening, 5, "", withoutInvertedMinors});
    EXPECT_EQ(g.callAlertFlags[kAlertInvertedMinorRaise], 0);
}

// After their weak jump overcall, the raise that shows a singleton in their suit is the call
// settled; without the jump overcall the lower suit is dropped for the plain raise.
TEST_F(CompetitiveResponseTest, ShortnessRaiseOverTheirJumpOvercall) {
    const auto jumpOvercall = [](AGlobal& g) {
        points(g, 10, 12);
        g.weakJumpOvercallLetter() = 'E';
    };
    EXPECT_EQ(run({"C5", "KJ32.K5432.Q32.2", kNorth, {"1s", "3c"}, 4, "", jumpOvercall}), "1s");
    EXPECT_EQ(g.bidDecidedFlag, 1);
    EXPECT_EQ(run({"C5",
                   "KJ32.K5432.Q32.2",
                   kNorth,
                   {"1s", "3c"},
                   4,
                   "",
                   [](AGlobal& g) { points(g, 10, 12); }}),
              "1s");
    EXPECT_EQ(g.bidDecidedFlag, 0);
}

// The weak and two-suited hands, unopposed.
TEST_F(CompetitiveResponseTest, TwoSuitersAndAdvancedSuitBids) {
    check({
        {"D6: five-five in the minors opposite 1D: the jump raise", "2.32.KJ876.AJ876", kNorth,
         kOneDiamondOpening, 5, "3d", [](AGlobal& g) { points(g, 11, 23); }},
        {"D6 with inverted minors: the single raise", "2.32.KJ876.AJ876", kNorth,
         kOneDiamondOpening, 5, "1d",
         [](AGlobal& g) {
             points(g, 11, 23);
             g.nsZelInvMinorR = 1;
         }},
        {"D8: Advanced, five clubs and four hearts opposite 1D: one heart", "32.KJ32.32.Q5432",
         kNorth, kOneDiamondOpening, 2, "1h",
         [](AGlobal& g) {
             points(g, 7, 19);
             g.levelAdvanced = 1;
         }},
        {"D8 not below the Advanced level; group E bids the hearts", "32.KJ32.32.Q5432", kNorth,
         kOneDiamondOpening, 2, "1h B", [](AGlobal& g) { points(g, 7, 19); }},
        {"D10: five-five in the majors opposite 1C, weak: one spade", "KJ432.Q8765.32.2", kNorth,
         kOneClubOpening, 1, "1s", [](AGlobal& g) { points(g, 8, 20); }},
    });
}

// The penalty double of their bid in our equal two-suiter doubles their undoubled bid only:
// once partner's overcall is the contract, doubled or not, no double or redouble is made.
TEST_F(CompetitiveResponseTest, PenaltyDoubleOnlyOfTheirBid) {
    check({
        {"partner's overcall undoubled: no double of partner's bid", "2.32.KQJ76.AQ876", kWest,
         kOverOurOvercall, 1, "none"},
        {"partner's overcall doubled: no redouble, the caller passes", "2.32.KQJ76.AQ876", kWest,
         kOverOurDoubledOvercall, 1, "P"},
        {"partner's overcall redoubled: the caller passes", "2.32.KQJ76.AQ876", kWest,
         kOverOurRedoubledOvercall, 1, "P"},
    });
}

}  // namespace

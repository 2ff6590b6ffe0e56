#include <vector>

#include "tests/engine/bidding/continuations/doubles_continuation_fixture.h"

namespace {

void southPassed(AGlobal& g) {
    g.seatFlagA[2] = 1;
}

class DoublesBelowGameTest : public DoublesContinuationTest {};

// Below 6 of value: after East's redouble a passed hand with its long suit in their last bid's
// strain, the jack second, sits, any other weak hand is answered by value (step 106: no suit to
// name, a pass); Lebensohl
// 2NT with six clubs over their two diamonds; otherwise a pass.
TEST_F(DoublesBelowGameTest, WeakHands) {
    const DoublesScene twoHearts{"2hE", "2hE", "1hE", 'h', "", "", ""};
    const DoublesScene twoDiamonds{"2dE", "2dE", "2dE", 'd', "", "", ""};
    const auto redoubled = [](AGlobal& g) {
        g.redoublerLetter = 'E';
        southPassed(g);
    };
    const auto lebensohl = [](AGlobal& g) {
        g.nsLebensohl = 1;
        g.nsSideMarkF = 1;
    };
    check({
        {"their redouble, passed, Q-J-x-x-x of their hearts: pass", "32.QJ432.432.432", twoHearts,
         3, 3, "P", redoubled},
        {"their redouble, not passed: answered by value, no suit to name, pass",
         "32.QJ432.432.432", twoHearts, 3, 3, "P", [](AGlobal& g) { g.redoublerLetter = 'E'; }},
        {"partner's redouble: a pass", "32.QJ432.432.432", twoHearts, 3, 3, "P",
         [](AGlobal& g) { g.redoublerLetter = 'N'; }},
        {"Lebensohl, six clubs over their two diamonds: 2NT", "32.432.32.QJ5432", twoDiamonds, 3, 3,
         "2t", lebensohl},
        {"Lebensohl off: pass", "32.432.32.QJ5432", twoDiamonds, 3, 3, "P",
         [](AGlobal& g) { g.nsSideMarkF = 1; }},
    });
}

// Four spades over their hearts: the cheapest raise from 7 of value, a jump with 10 to 12 after
// their one-level call A, game from 13; with 6 of value and 3 high-card points no bid in a new
// strain at the two level; at the three level a strain below theirs needs 10 of value. Over
// their notrump there is no major to raise: the rule gives way (no bid without a strain).
TEST_F(DoublesBelowGameTest, SupportForPartnersMajor) {
    const DoublesScene twoHearts{"2hE", "2hE", "1hE", 'h', "", "", ""};
    const DoublesScene threeSpades{"3sE", "3sE", "1sE", 's', "", "", ""};
    check({
        {"8: 2S", "KQ32.32.K432.432", twoHearts, 8, 8, "2s"},
        {"11 after their one-level call A: the jump, 3S", "KQ32.32.KQ32.K32", twoHearts, 11, 11,
         "3s"},
        {"13: 4S", "KQ32.32.AQ32.K32", twoHearts, 13, 13, "4s"},
        {"6 with 3 high-card points: pass", "Q432.32.Q432.432", twoHearts, 3, 5, "P"},
        {"6 with 4 high-card points: 2S", "K432.32.J432.432", twoHearts, 4, 5, "2s"},
        {"four hearts over their three spades, 9: pass", "32.KQ32.K432.432", threeSpades, 8, 8,
         "P"},
        {"the same with 11, hearts below their spades: the jump two above, 5H", "32.KQ32.K432.A32",
         threeSpades, 12, 10, "5h"},
        {"four hearts after their spades, now their 2NT: no major to raise, the responsive double",
         "2.K432.KJ32.Q432",
         {"2tE", "2tE", "1sE", 't', "", "1sD", ""},
         8,
         8,
         "Db",
         [](AGlobal& g) {
             g.levelAdvanced = 1;
             g.nsTwoWeakBid = 1;
             g.sideHighestSuitNamed[2] = 's';
             g.auctionHistory = {"P", "1s", "Db", "2t"};
         }},
    });
}

// Over their two-level opening with 16 combined, four spades over their hearts and two aces
// with a singleton heart: the ace ask (Gerber here), bid by the fallback; with one ace and no king
// high in spades the raise instead.
TEST_F(DoublesBelowGameTest, AceAskWithSupport) {
    const DoublesScene twoHearts{"2hE", "2hE", "2hE", 'h', "", "", ""};
    const auto strong = [](AGlobal& g) {
        g.nsSideMarkF = 1;
        g.combinedPoints = 16;
    };
    check({
        {"two aces, a singleton heart, Blackwood off: the ask is Gerber, 4C", "AQ32.2.A432.Q432",
         twoHearts, 12, 14, "4c", strong},
        {"one ace, Q-J high in spades: game, 4S", "QJ32.2.A432.K432", twoHearts, 10, 13, "4s",
         strong},
    });
}

// After partner's take-out double of their minor: a four-card major, hearts with both, at the
// two level from 10 of value; over their hearts after their spades, hearts with both majors; a
// good five-card minor when no major is to be shown; a good four when our long suit is theirs.
TEST_F(DoublesBelowGameTest, NewSuitsAfterPartnersTakeout) {
    const DoublesScene oneDiamond{"1dE", "1dE", "1dE", 'd', "", "", ""};
    const DoublesScene oneHeart{"1hE", "1hE", "1hE", 'h', "", "", ""};
    const auto takeout = [](AGlobal& g) { g.auctionFlagA = 1; };
    check({
        {"four spades, 7: 1S", "K432.432.432.Q32", oneDiamond, 7, 7, "1s", takeout},
        {"four spades, 11: 2S", "K432.432.Q32.AQ2", oneDiamond, 11, 11, "2s", takeout},
        {"four of each major: 1H", "K432.Q432.32.K32", oneDiamond, 8, 8, "1h", takeout},
        {"their hearts after their spades, four of each major: 3H",
         "K432.Q432.K32.32",
         {"2hE", "2hE", "1sE", 'h', "", "", ""},
         8,
         8,
         "3h",
         takeout},
        {"K-J-x-x-x of diamonds, no major: 2D", "432.32.KJ432.K32", oneHeart, 7, 7, "2d", takeout},
        {"long diamonds, theirs, K-J-x-x of spades: 1S", "KJ32.32.Q5432.32", oneDiamond, 7, 7, "1s",
         takeout},
    });
}

// At the Advanced level with weak twos, 4-4 in the minors and two of their hearts: the
// responsive double with its alert and without the penalty double's record; at the Novice
// level the hand is answered by value.
TEST_F(DoublesBelowGameTest, ResponsiveDouble) {
    const DoublesScene twoHearts{"2hE", "2hE", "1hE", 'h', "", "1hD", ""};
    const auto setup = [](AGlobal& g) {
        g.nsTwoWeakBid = 1;
        g.sideHighestSuitNamed[2] = 'h';
        g.auctionHistory = {"P", "1h", "Db", "2h"};
    };
    const DoublesRow advanced{
        "advanced: X", "432.32.KJ32.Q432", twoHearts, 7, 7, "Db", [](AGlobal& g) {
            g.levelAdvanced = 1;
            g.nsTwoWeakBid = 1;
            g.sideHighestSuitNamed[2] = 'h';
            g.auctionHistory = {"P", "1h", "Db", "2h"};
        }};
    EXPECT_EQ(run(advanced), "Db");
    EXPECT_EQ(g.callAlertFlags[kAlertResponsiveDouble], 1);
    check({{"novice: answered by value, fewer than 10 with the right-hand opponent bidding (step "
            "110.3), pass",
            "432.32.KJ32.Q432", twoHearts, 7, 7, "P", setup},
           {"advanced, their two hearts doubled by partner: no double of a doubled contract, pass",
            "432.32.KJ32.Q432",
            {"2hD", "2hE", "1hE", 'h', "", "1hD", ""},
            7,
            7,
            "P",
            [](AGlobal& g) {
                g.levelAdvanced = 1;
                g.nsTwoWeakBid = 1;
                g.sideHighestSuitNamed[2] = 'h';
                g.auctionHistory = {"P", "1h", "Db", "2h", "Db", "P"};
            }}});
}

// At the three level: a five-card suit above theirs with 8 or 9 of value; a pass below 10 of
// value otherwise; 10 to 12 with a good minor bids four of it; trumps for their contract
// double; 13 or more go to the strong answers.
TEST_F(DoublesBelowGameTest, ThreeLevelByValue) {
    const DoublesScene threeClubs{"3cE", "3cE", "1cE", 'c', "", "", ""};
    const DoublesScene threeHearts{"3hE", "3hE", "1hE", 'h', "", "", ""};
    check({
        {"five diamonds, a singleton club, 8: 3D", "5432.432.KQ432.2", threeClubs, 7, 8, "3d"},
        {"nothing to bid, 8: pass", "432.K32.Q432.K32", threeHearts, 8, 8, "P"},
        {"A-Q-J-x-x-x of clubs, 10: 4C", "K2.32.432.AQJ432", threeHearts, 10, 10, "4c"},
        {"K-Q-J-x-x of their clubs, 11: double", "A32.K32.32.KQJ32", threeClubs, 11, 11, "Db",
         [](AGlobal& g) {
             g.auctionHistory = {"P", "3c"};
         }},
        {"14: the strong answers' long suit at the cheapest level (step 152.9), 4C",
         "A32.K32.KQ2.Q432", threeHearts, 14, 14, "4c"},
    });
}

// Over their two-level opening raised to three spades, three hearts headed by the queen or
// better: with 13 balanced, no single long suit, a minor (clubs with four of them); with 9 to 12
// high-card points the responsive double below their spades; with no suit of theirs noted the
// hearts at the cheapest level.
TEST_F(DoublesBelowGameTest, OtherMajorOverTheirThreeSpades) {
    const DoublesScene threeSpades{"3sE", "3sE", "1sE", 's', "", "", ""};
    const auto opening = [](AGlobal& g) { g.nsSideMarkF = 1; };
    const auto spadesNoted = [](AGlobal& g) {
        g.nsSideMarkF = 1;
        g.sideHighestSuitNamed[2] = 's';
        g.auctionHistory = {"P", "1s", "P", "3s"};
    };
    check({
        {"15 balanced, Q-J-x hearts, four clubs: 4C", "32.QJ2.AKQ2.K432", threeSpades, 15, 15,
         "4c", opening},
        {"11 high-card points, K-J-x hearts: the responsive double", "Q32.KJ2.K432.Q32",
         threeSpades, 11, 11, "Db", spadesNoted},
        {"the same, no suit of theirs noted: 4H", "Q32.KJ2.K432.Q32", threeSpades, 11, 11, "4h",
         opening},
    });
}

}  // namespace

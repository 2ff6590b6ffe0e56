#include "engine/bidding/continuations/competitive_response_rules.h"

#include "engine/core/auction_passes.h"
#include "tests/engine/bidding/continuations/competitive_response_fixture.h"

namespace {

const std::vector<std::string_view> kOneClub{"1c", "P"};
const std::vector<std::string_view> kOneDiamond{"1d", "P"};
const std::vector<std::string_view> kOneHeart{"1h", "P"};
const std::vector<std::string_view> kOneSpade{"1s", "P"};

void points(AGlobal& g, int value) {
    g.bidderPoints = value;
    g.combinedPoints = value + 12;
}
void invertedMinors(AGlobal& g) {
    g.nsZelInvMinorR = 1;
}
void advanced(AGlobal& g) {
    g.levelAdvanced = 1;
}
// South and West passed before their sides bid.
void southAndWestPassedHands(AGlobal& g) {
    markPassedHand();
    const Seat south = g.bidderSeat;
    g.bidderSeat = kWest;
    markPassedHand();
    g.bidderSeat = south;
}
// Advanced level, negative doubles and forcing 1NT, with `value` points.
void negativeDoubles(AGlobal& g, int value) {
    points(g, value);
    forcingNotrump(g);
    advanced(g);
    g.nsNegDbl = 1;
}

// Group E opposite a minor: the take-out answer's suit, its corrections to notrump, the raise
// of partner's minor, the drop of a weak choice, the long minor's game.
TEST_F(CompetitiveResponseTest, ResponseOppositeAMinor) {
    check({
        {"E-d: four hearts and 6 points opposite 1D: one heart, forcing", "432.KJ32.Q32.432",
         kNorth, kOneDiamond, 3, "1h B", [](AGlobal& g) { points(g, 6); }},
        {"E-d5: five clubs and four diamonds: the diamond raise", "2.432.Q432.KJ432", kNorth,
         kOneDiamond, 4, "1d"},
        {"E-d5: inverted minors with 9 combined: the weak jump raise", "2.432.Q432.KJ432", kNorth,
         kOneDiamond, 4, "3d",
         [](AGlobal& g) {
             invertedMinors(g);
             g.combinedPoints = 9;
         }},
        {"E-d5: six weak clubs and three diamonds: notrump", "2.432.Q32.KJ5432", kNorth,
         kOneDiamond, 3, "1t"},
        {"E-d6: nine clubs with their tricks: five clubs", "2.2.32.KQJT65432", kNorth, kOneDiamond,
         2, "5c"},
        {"E-c3: 5-5 in the minors, 5 HCP, inverted minors: three clubs", "2.32.K5432.Q5432", kNorth,
         kOneClub, 5, "3c", invertedMinors},
        {"E-c4: the same without inverted minors: one diamond is kept", "2.32.K5432.Q5432", kNorth,
         kOneClub, 5, "1d B"},
        {"E-c4: four diamonds headed by the ten, no major: notrump", "Q32.432.T432.KQ2", kNorth,
         kOneClub, 3, "1t"},
        {"E-c4: four diamonds headed by the jack are kept", "Q32.432.J432.KQ2", kNorth, kOneClub, 3,
         "1d B"},
        {"E-c5: Advanced, flat with four spades to the nine: notrump", "9432.Q32.K32.Q32", kNorth,
         kOneClub, 3, "1t", advanced},
        {"E-c5 not below the Advanced level: one spade", "9432.Q32.K32.Q32", kNorth, kOneClub, 3,
         "1s B"},
        {"E-c6: diamonds beside four clubs are dropped with 11 points", "32.Q2.KJ432.K432", kNorth,
         kOneClub, 4, "none", [](AGlobal& g) { points(g, 11); }},
    });
}

// Group E opposite hearts: the Drury stop, the weak minor dropped or turned to notrump, the
// tail's two-over-one note and forcing 1NT.
TEST_F(CompetitiveResponseTest, ResponseOppositeHearts) {
    const std::vector<std::string_view> druryAuction{"P", "P", "1h", "2c"};
    check({
        {"E-h1: Drury, a passed hand's diamonds over their clubs: no call here", "K32.32.AQ432.Q32",
         kSouth, druryAuction, 2, "none",
         [](AGlobal& g) {
             g.nsDrury = 1;
             markPassedHand();
         }},
        {"E-h2: without Drury the diamonds are bid", "K32.32.AQ432.Q32", kSouth, druryAuction, 2,
         "1d", [](AGlobal&) { markPassedHand(); }},
        {"E-h3: five diamonds and 9 points: dropped", "32.32.KJ432.Q432", kNorth, kOneHeart, 2,
         "none", [](AGlobal& g) { points(g, 9); }},
        {"E-h5: the same with 10 points: notrump", "32.32.KJ432.Q432", kNorth, kOneHeart, 2, "1t",
         [](AGlobal& g) { points(g, 10); }},
        {"T5: with forcing 1NT the notrump forces", "32.32.KJ432.Q432", kNorth, kOneHeart, 2,
         "1t B",
         [](AGlobal& g) {
             points(g, 10);
             forcingNotrump(g);
         }},
        {"T3: a void, 11 points: two diamonds, the two-over-one", "K32..KJ5432.Q432", kNorth,
         kOneHeart, 0, "1d 2/1", [](AGlobal& g) { points(g, 11); }},
        {"T3: 10 points and 8 HCP: the lower suit is dropped", "K32..QJ5432.Q432", kNorth,
         kOneHeart, 0, "none", [](AGlobal& g) { points(g, 10); }},
        {"T3: seven weak diamonds, a singleton heart, forcing 1NT: 1NT", "K2.2.Q765432.Q32", kNorth,
         kOneHeart, 1, "1t B",
         [](AGlobal& g) {
             points(g, 11);
             forcingNotrump(g);
         }},
        {"T3: the same without forcing 1NT: two diamonds", "K2.2.Q765432.Q32", kNorth, kOneHeart, 1,
         "1d 2/1", [](AGlobal& g) { points(g, 11); }},
    });
}

// Group E opposite spades: the raise, 1NT (forcing unopposed) and the negative double, which
// is made only over an opponent's bid.
TEST_F(CompetitiveResponseTest, ResponseOppositeSpades) {
    check({
        {"E-s2: three spades and 7 HCP: the raise", "K32.Q32.Q432.432", kNorth, kOneSpade, 3, "1s"},
        {"E-s5: balanced 10 points, two spades: 1NT", "K2.QJ32.Q432.J32", kNorth, kOneSpade, 2,
         "1t", [](AGlobal& g) { points(g, 10); }},
        {"E-s5: with forcing 1NT: 1NT forcing", "K2.QJ32.Q432.J32", kNorth, kOneSpade, 2, "1t B",
         [](AGlobal& g) {
             points(g, 10);
             forcingNotrump(g);
         }},
        {"E-s5: four hearts and 13 points over their 2D: the negative double",
         "K2.QJ32.Q32.J432",
         kNorth,
         {"1s", "2d"},
         2,
         "Db",
         [](AGlobal& g) { negativeDoubles(g, 13); }},
        {"E-s5: unopposed the 1NT stands: their pass is no bid to double", "K2.QJ32.Q432.J32",
         kNorth, kOneSpade, 2, "1t B", [](AGlobal& g) { negativeDoubles(g, 10); }},
        {"E-s5: no negative double of their double (it would redouble): 1NT forcing",
         "K2.QJ32.Q432.J32",
         kNorth,
         {"1s", "X"},
         2,
         "1t B",
         [](AGlobal& g) { negativeDoubles(g, 10); }},
    });
}

// After the negative double no bid is left chosen and the double is noted for the caller.
TEST_F(CompetitiveResponseTest, NegativeDoubleLeavesNoBid) {
    run({"", "K2.QJ32.Q32.J432", kNorth, {"1s", "2d"}, 2, "", [](AGlobal& g) {
             negativeDoubles(g, 13);
             g.alertNegDbl = 1;
             g.alert1NTForcing = 1;
         }});
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(strain, 'b');
    EXPECT_EQ(g.auctionCharB, 'S');
    EXPECT_EQ(g.callAlertFlags[kAlertNegativeDouble], 1);
    EXPECT_EQ(g.callAlertFlags[kAlertForcing1NT], 0);
    // Unopposed the seat keeps its 1NT and no double is noted.
    run({"", "K2.QJ32.Q432.J32", kNorth, kOneSpade, 2, "",
         [](AGlobal& g) { negativeDoubles(g, 10); }});
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(strain, 't');
    EXPECT_NE(g.auctionCharB, 'S');
}

// T5 over their three-level preempt of partner's 1h: a strong suit is settled for the commit,
// whether it goes in at the three level (spades over their diamonds) or at the four level
// (clubs, below their diamonds); unsettled, the four-level bid would be withdrawn for a pass
// with opening values. A weak suit is not settled.
TEST_F(CompetitiveResponseTest, StrongSuitOverTheirPreemptIsSettled) {
    struct Row {
        const char* why;
        const char* hand;
        const char* expected;
        Flag settled;
    };
    const std::vector<Row> rows{
        {"six good clubs and 14 HCP: four clubs, settled", "K98.7.A97.AKT853", "1c", 1},
        {"six good spades and 14 HCP: three spades, settled", "AKT853.7.A97.K98", "1s", 1},
        {"six thin clubs and 10 HCP: four clubs, not settled", "KQ8.7.AJ7.T98532", "1c", 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        EXPECT_EQ(run({r.why, r.hand, kNorth, {"1h", "3d"}, 1, r.expected, [](AGlobal&) {}}),
                  r.expected);
        EXPECT_EQ(g.bidDecidedFlag, r.settled);
    }
}

// Group F: the raise of partner's major with 6 to 10 combined, where group E does not run.
TEST_F(CompetitiveResponseTest, WeakMajorRaise) {
    check({
        {"F1: four hearts over their 1S, 9 combined: the raise",
         "432.K432.Q432.32",
         kNorth,
         {"1h", "1s"},
         4,
         "1h",
         [](AGlobal& g) { g.combinedPoints = 9; }},
        {"F1: Advanced, six hearts: game, forcing",
         "32.K65432.Q432.2",
         kNorth,
         {"1h", "1s"},
         6,
         "4h F",
         [](AGlobal& g) {
             g.combinedPoints = 9;
             advanced(g);
         }},
        {"F1: the passed dealer behind a passed LHO with 8 combined: pass",
         "432.K432.Q432.32",
         kSouth,
         {"P", "P", "1h", "P"},
         4,
         "P",
         [](AGlobal& g) {
             southAndWestPassedHands(g);
             g.combinedPoints = 8;
         }},
        {"F1: the same not as dealer: the raise", "432.K432.Q432.32", kNorth, kOneHeart, 4, "1h",
         [](AGlobal& g) { g.combinedPoints = 8; }},
    });
}

// Group G: partner's one club with 9 to 12 points.
TEST_F(CompetitiveResponseTest, ResponseToOneClub) {
    check({
        {"E-c1 refused, G2: balanced nine with four clubs: 1NT", "Q32.K32.K32.J432", kNorth,
         kOneClub, 4, "1t", [](AGlobal& g) { points(g, 9); }},
        {"G2: flat ten: 2NT", "Q32.K32.K32.J432", kNorth, kOneClub, 4, "2t J",
         [](AGlobal& g) { points(g, 10); }},
        {"G2: ten without a 4-3-3-3 shape: 1NT", "Q2.K32.K432.J432", kNorth, kOneClub, 4, "1t",
         [](AGlobal& g) { points(g, 10); }},
        {"G2: eleven: 2NT", "Q2.K32.K432.J432", kNorth, kOneClub, 4, "2t J",
         [](AGlobal& g) { points(g, 11); }},
        {"G1: seven clubs over their 1H: three clubs",
         "2.32.Q32.KQJ8765",
         kNorth,
         {"1c", "1h"},
         7,
         "3c",
         [](AGlobal& g) { points(g, 10); }},
        {"G1: nine points over their 1D: four hearts",
         "Q32.KJ32.Q32.J32",
         kNorth,
         {"1c", "1d"},
         3,
         "1h",
         [](AGlobal& g) { points(g, 9); }},
        {"G2: four diamonds over their 1D, held: 1NT",
         "Q32.K32.QJ32.J32",
         kNorth,
         {"1c", "1d"},
         3,
         "1t",
         [](AGlobal& g) { points(g, 9); }},
        {"G1 not over their pass: a four-card heart suit is left to the rules before",
         "Q32.KJ32.Q32.J32", kNorth, kOneClub, 3, "1h B", [](AGlobal& g) { points(g, 9); }},
    });
}

}  // namespace

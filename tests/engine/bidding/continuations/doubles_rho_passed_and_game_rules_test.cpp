#include <vector>

#include "tests/engine/bidding/continuations/doubles_continuation_fixture.h"

namespace {

// The right-hand opponent has passed since our side's bid.
void rhoPassed(AGlobal& g) {
    g.southPassCount = 1;
}

class DoublesRhoPassedAndGameTest : public DoublesContinuationTest {};

// Five hearts to the ten over their two hearts: spades with 14 combined, five spades and their
// hearts guarded twice; a pass below 6 high-card points. Otherwise the equal two-suiter bids its
// higher suit, with a jump over their two-level opening.
TEST_F(DoublesRhoPassedAndGameTest, LengthInTheirMajorOrAnEqualTwoSuiter) {
    const DoublesScene twoHearts{"2hE", "2hE", "1hE", 'h', "", "", ""};
    check({
        {"A-K-T-x-x of hearts, five spades, 14 combined: 2S", "KQ432.AKT32.32.2", twoHearts, 12,
         12, "2s",
         [](AGlobal& g) {
             rhoPassed(g);
             g.combinedPoints = 14;
         }},
        {"13 combined: the two-suiter, 2S", "KQ432.AKT32.32.2", twoHearts, 12, 12, "2s",
         rhoPassed},
        {"13 combined over their two-level opening: 3S", "KQ432.AKT32.32.2", twoHearts, 12, 12,
         "3s",
         [](AGlobal& g) {
             rhoPassed(g);
             g.nsSideMarkF = 1;
         }},
        {"5 high-card points: pass", "98765.KQT32.32.2", twoHearts, 5, 5, "P", rhoPassed},
        {"6 high-card points: the two-suiter, 2S", "98765.KQT32.32.2", twoHearts, 6, 6, "2s",
         rhoPassed},
    });
}

// Partner doubled their three-level clubs: 3NT with 9 points, their clubs stopped and no major
// or shortness; the cue bid with 17 of value and both majors to the queen; with a poorer heart
// suit no cue bid; the cue bid names their noted strain. A hand no rule here answers is left to
// the answers by value.
TEST_F(DoublesRhoPassedAndGameTest, OverTheirThreeLevelBidAfterPartnersDouble) {
    const DoublesScene threeClubsDoubled{"3cD", "3cE", "1cE", 'c', "", "3cD", ""};
    const auto thirteenCombined = [](AGlobal& g) {
        rhoPassed(g);
        g.combinedPoints = 13;
    };
    check({
        {"K-x-x of clubs, 4-3-3-3: 3NT", "K32.Q32.A432.K32", threeClubsDoubled, 12, 10, "3t",
         rhoPassed},
        {"their two-level clubs: answered by value, the answer suit with a jump (step 111.2), 3D",
         "K32.Q32.A432.K32", {"2cD", "2cE", "1cE", 'c', "", "2cD", ""}, 12, 10, "3d", rhoPassed},
        {"A-Q-x-x of spades, K-Q-x of hearts, 17: cue bid 4C", "AQ32.KQ3.A32.432",
         threeClubsDoubled, 15, 17, "4c", thirteenCombined},
        {"J-x-x of hearts: no cue bid; the strong answers' long suit at the cheapest level "
         "(step 152.9), 3S",
         "AQ32.J32.A32.K32", threeClubsDoubled, 14, 17, "3s", thirteenCombined},
        {"their strain noted as notrump: the bid of their strain, 3NT", "AQ32.KQ3.A32.432",
         {"3cD", "3cE", "1cE", 't', "", "3cD", ""}, 15, 17, "3t", thirteenCombined},
        {"no strain of theirs noted: their last bid's clubs, 4C", "AQ32.KQ3.A32.432",
         {"3cD", "3cE", "1cE", ' ', "", "3cD", ""}, 15, 17, "4c", thirteenCombined},
    });
}

// Their major game: a balanced hand with 9 of value doubles when both sides are vulnerable;
// their spades are doubled with 9 to 12 high-card points when we are not vulnerable; otherwise,
// after their two-level opening, a double with 10 of value and a pass below.
TEST_F(DoublesRhoPassedAndGameTest, PenaltyDoublesOfTheirGame) {
    const DoublesScene fourHearts{"4hE", "4hE", "1hE", 'h', "", "", ""};
    const DoublesScene fourSpades{"4sE", "4sE", "1sE", 's', "", "", ""};
    // East's game in the history, so that South may double it.
    const auto eastBid = [](AGlobal& g) {
        g.auctionHistory = {"P", g.callStrain == 's' ? "4s" : "4h"};
    };
    const auto bothVulnerable = [](AGlobal& g) {
        g.auctionHistory = {"P", "4h"};
        g.nsVulnerable = 1;
        g.ewVulnerable = 1;
    };
    const auto twoLevelOpening = [](AGlobal& g) {
        g.auctionHistory = {"P", "4h"};
        g.nsSideMarkF = 1;
    };
    check({
        {"both vulnerable, balanced: double 4H", "K32.QJ2.A432.K32", fourHearts, 13, 13, "Db",
         bothVulnerable},
        {"not vulnerable over hearts: pass", "K32.QJ2.A432.K32", fourHearts, 13, 13, "P",
         eastBid},
        {"not vulnerable, 10 points over spades: double 4S", "QJ2.K32.A432.432", fourSpades, 10,
         10, "Db", eastBid},
        {"13 points over spades: pass", "QJ2.K32.A432.K32", fourSpades, 13, 13, "P", eastBid},
        {"their two-level opening, 10 of value: double 4H", "K32.QJ2.A432.432", fourHearts, 10,
         10, "Db", twoLevelOpening},
        {"their two-level opening, 9 of value: pass", "K32.QJ2.A432.432", fourHearts, 9, 9, "P",
         twoLevelOpening},
        {"their game already doubled: pass, not a second double", "K32.QJ2.A432.432",
         {"4hD", "4hE", "1hE", 'h', "", "", ""}, 10, 10, "P",
         [](AGlobal& g) {
             g.auctionHistory = {"P", "4h", "P", "P", "Db", "P"};  // partner doubled
             g.nsSideMarkF = 1;
         }},
        {"below game: no rule here, the raise of partner's spades, 4S", "K32.QJ2.A432.432",
         {"3hE", "3hE", "1hE", 'h', "", "", ""}, 10, 10, "4s", twoLevelOpening},
    });
}

// At the Advanced level: six of a seven-card suit headed by the ace-king with a void in their
// suit, two aces and 20 of value. Their notrump game has no suit to be void in.
TEST_F(DoublesRhoPassedAndGameTest, SlamJumpWithASevenCardSuit) {
    const DoublesScene fourHearts{"4hE", "4hE", "1hE", 'h', "", "", ""};
    const DoublesScene threeNotrump{"3tE", "3tE", "1cE", 't', "", "", ""};
    const auto advanced = [](AGlobal& g) {
        g.levelAdvanced = 1;
    };
    check({
        {"A-K-Q seventh, void heart, two aces, 20: 6S", "AKQ5432..AK2.432", fourHearts, 16, 17,
         "6s", advanced},
        {"not Advanced: pass", "AKQ5432..AK2.432", fourHearts, 16, 17, "P"},
        {"their 3NT, no void anywhere: no slam jump, pass", "AKQ5432.2.AK2.32", threeNotrump, 16,
         20, "P", advanced},
    });
}

}  // namespace

#include "engine/bidding/continuations/doubles_continuation.h"

#include <string_view>
#include <vector>

#include "engine/bidding/continuations/doubles_context.h"
#include "engine/core/auction_passes.h"
#include "tests/engine/bidding/continuations/doubles_continuation_fixture.h"

namespace {

void lebensohl(AGlobal& g) {
    g.nsLebensohl = 1;
    g.nsSideMarkF = 1;  // they opened at the two level
}
void negativeDoubles(AGlobal& g) {
    g.nsNegDbl = 1;
}

// Their weak two opened, partner doubled it: with Lebensohl a weak hand relays with 2NT, not
// with four spades over their hearts, nor above the two level, nor with 7 points.
TEST_F(DoublesContinuationTest, LebensohlTwoNotrumpWithAWeakHand) {
    const DoublesScene overTwoHearts{"2hD", "2hE", "2hE", 'h', "", "2hD", ""};
    const DoublesScene overTwoSpades{"2sD", "2sE", "2sE", 's', "", "2sD", ""};
    const DoublesScene overThreeHearts{"3hD", "3hE", "3hE", 'h', "", "3hD", ""};
    check({
        {"three spades over 2H: 2NT", "Q32.432.QJ432.32", overTwoHearts, 5, 5, "2t", lebensohl},
        {"four spades over 2H: pass", "Q432.32.QJ432.32", overTwoHearts, 4, 4, "P", lebensohl},
        {"four spades over 2H, 5 points and a doubleton heart: no 2NT, the raise, 2S",
         "Q432.32.QJ432.32", overTwoHearts, 5, 5, "2s", lebensohl},
        {"four hearts over 2S: 2NT", "32.Q432.QJ432.32", overTwoSpades, 5, 5, "2t", lebensohl},
        {"6 points: 2NT", "Q32.432.KJ432.32", overTwoHearts, 6, 6, "2t", lebensohl},
        {"7 points: no 2NT, answered by value, no stopper, the right-hand opponent bidding (step "
         "110.3), pass",
         "Q32.432.AJ432.32", overTwoHearts, 7, 7, "P", lebensohl},
        {"their three-level bid: pass", "Q32.432.QJ432.32", overThreeHearts, 5, 5, "P",
         lebensohl},
        {"Lebensohl off: pass", "Q32.432.QJ432.32", overTwoHearts, 5, 5, "P",
         [](AGlobal& g) { g.nsSideMarkF = 1; }},
        {"they did not open a two: pass", "Q32.432.QJ432.32", overTwoHearts, 5, 5, "P",
         [](AGlobal& g) { g.nsLebensohl = 1; }},
    });
}

TEST_F(DoublesContinuationTest, LebensohlRaisesItsAlert) {
    reach({"2NT", "Q32.432.QJ432.32", {"2hD", "2hE", "2hE", 'h', "", "2hD", ""}, 5, 5, "2t",
           lebensohl});
    continuationRulesWithDoubles();
    EXPECT_EQ(g.callAlertFlags[kAlertLebensohl], 1);
}

// Partner opened 1H and doubled their 2C after a low double of its own: 3NT with 13 points, a
// double guard in clubs, no four-card major and a doubleton heart; with three hearts, at the
// three level or with a guard that is no double guard, no 3NT here: the hand is answered by its
// value (the strong answers: 3NT with clubs doubly guarded on a balanced hand, else a
// four-card suit).
TEST_F(DoublesContinuationTest, ThreeNotrumpAfterPartnersDouble) {
    const DoublesScene twoClubsDoubled{"2cD", "2cE", "2cE", 'c', "1hN", "2cD", "1hN", 'N'};
    const DoublesScene threeClubsDoubled{"3cD", "3cE", "3cE", 'c', "1hN", "3cD", "1hN", 'N'};
    check({
        {"A-Q-x-x of clubs, doubleton heart: 3NT", "K32.32.KQ32.AQ32", twoClubsDoubled, 14, 14,
         "3t", negativeDoubles},
        {"12 points: no 3NT", "K32.32.QJ32.AQ32", twoClubsDoubled, 12, 12, "P",
         negativeDoubles},
        {"three hearts: no 3NT here; the strong answers' 3NT with a double guard (step 151.5)",
         "K3.432.KQ32.AQ32", twoClubsDoubled, 14, 14, "3t", negativeDoubles},
        {"four spades: no 3NT, the penalty pass", "K432.32.KQ3.AQ32", twoClubsDoubled, 14, 14,
         "P",
         negativeDoubles},
        {"K-x-x-x of clubs: no 3NT; no single long suit, the strong answers' four-card suit "
         "(step 152.10), 2D",
         "K32.32.AQ32.K432", twoClubsDoubled, 14, 14, "2d", negativeDoubles},
        {"their three-level bid: no 3NT here; by value, 4-4-3-2 with a stopper after partner's "
         "double (step 161), 3NT",
         "K32.32.KQ32.AQ32", threeClubsDoubled, 14, 14, "3t", negativeDoubles},
        {"negative doubles off: no 3NT here; the strong answers' 3NT (step 151.5)",
         "K32.32.KQ32.AQ32", twoClubsDoubled, 14, 14, "3t"},
        {"the low double was not partner's: no 3NT here; the strong answers' 3NT (step 151.5)",
         "K32.32.KQ32.AQ32", {"2cD", "2cE", "2cE", 'c', "1hN", "2cD", "1hN", '0'}, 14, 14, "3t",
         negativeDoubles},
    });
}

// The pass of partner's double for penalties: short in partner's hearts after partner's low
// double, with clubs good enough to defend. Otherwise, once the right-hand opponent has passed
// since our bid, no rule of the main path answers the hand: it belongs to the answers by
// value (partner's auction, the long suit), or makes no call while those values are answered
// elsewhere. The fallback, reached from those answers, bids the unbid fourth suit
// (spades) with three cards and passes with fewer.
TEST_F(DoublesContinuationTest, PenaltyPassOfPartnersDoubleOrTheFourthSuit) {
    const DoublesScene twoClubsDoubled{"2cD", "", "2cE", ' ', "1hN", "2cD", "1dN", 'N'};
    const auto rhoPassed = [](AGlobal& g) { g.southPassCount = 1; };
    const auto negativeAndRhoPassed = [](AGlobal& g) {
        g.nsNegDbl = 1;
        g.southPassCount = 1;
    };
    check({
        {"short in hearts, A-Q-J-x-x of clubs: pass", "K32.2.KQ32.AQJ32", twoClubsDoubled, 12,
         12, "P", negativeAndRhoPassed},
        {"negative doubles off: answered by value, the long clubs (step 115.4), 3C",
         "K32.2.KQ32.AQJ32", twoClubsDoubled, 12, 12, "3c", rhoPassed},
        {"three hearts: answered by value, our long diamonds (step 115.4), 2D",
         "K32.432.KQ32.AQJ", twoClubsDoubled, 12, 12, "2d", negativeAndRhoPassed},
        {"the right-hand opponent has not passed: answered by value, the answer suit with the "
         "jump of step 111.2, 3S",
         "K32.2.KQ32.AQJ32", twoClubsDoubled, 12, 12, "3s"},
    });
    checkFallback({
        {"negative doubles off: the fourth suit", "K32.2.KQ32.AQJ32", twoClubsDoubled, 12, 12,
         "2s", rhoPassed},
        {"three hearts: the fourth suit", "K32.432.KQ32.AQJ", twoClubsDoubled, 12, 12, "2s",
         negativeAndRhoPassed},
        {"the low double not partner's: the fourth suit", "K32.2.KQ32.AQJ32",
         {"2cD", "", "2cE", ' ', "1hN", "2cD", "1dN", '0'}, 12, 12, "2s", negativeAndRhoPassed},
        {"two spades: the fallback passes", "K2.32.KQ32.AQJ32", twoClubsDoubled, 12, 12, "P",
         rhoPassed},
    });
}

// The fallback with a strain chosen but undecided, the seat having passed through this routine
// before: a seat that has not called in this run passes (its caller hands the whole call over);
// once it has called here, no second call.
TEST_F(DoublesContinuationTest, FallbackWithAStrainChosenAlwaysEndsWithOneCall) {
    const DoublesScene twoClubsDoubled{"2cD", "", "2cE", ' ', "1hN", "2cD", "1dN", 'N'};
    const DoublesRow row{"90.3", "K2.32.KQ32.AQJ32", twoClubsDoubled, 12, 12, "P"};
    reach(row);
    g.continuationChar = 'S';
    DoublesContext ctx = readDoublesContext();
    ctx.strain = kClubLetter;
    doublesFallback(ctx);
    EXPECT_EQ(madeCall(), "P");
    doublesFallback(ctx);
    EXPECT_EQ(madeCall(), "P") << "a second run of the fallback adds no call";
}

// Their four-level game in the suit they bid twice over partner's bid, our side without a suit,
// not vulnerable, and a six-card suit with the ten second: the hand belongs to the answers by
// value and no later rule of the main path speaks for it. Vulnerable, or with the nine second, the
// game-level rules pass.
TEST_F(DoublesContinuationTest, FourLevelHandAnsweredByValue) {
    const DoublesScene theirHeartGame{"4hE", "4hE", "1hE", 'h', "  N", "", ""};
    check({
        {"A-T sixth of spades: answered by value, fewer than 10 with the right-hand opponent "
         "bidding (step 110.3), pass",
         "AT5432.32.K32.32", theirHeartGame, 7, 7, "P"},
        {"vulnerable: pass", "AT5432.32.K32.32", theirHeartGame, 7, 7, "P",
         [](AGlobal& g) { g.nsVulnerable = 1; }},
        {"A-9 sixth: pass", "A95432.32.K32.32", theirHeartGame, 7, 7, "P"},
    });
}

// The bid's bookkeeping: after partner's double of their bid over our suit the bid is kept as
// our saved call D; as our side's first bid it becomes our saved call A.
TEST_F(DoublesContinuationTest, TheBidIsSavedAsTheSideRecordsWant) {
    const DoublesRow row{"3NT", "K32.32.KQ32.AQ32", {"2cD", "2cE", "2cE", 'c', "1hN", "2cD", "1hN", 'N'},
                  14, 14, "3t", negativeDoubles};
    EXPECT_EQ(run(row), "3t");
    EXPECT_EQ(callText(g.nsSavedCallD), "3tS");
    EXPECT_EQ(callText(g.nsSavedCallA), "1hN");

    DoublesRow first = row;
    first.scene.ourCallA = "";
    EXPECT_EQ(run(first), "3t");
    EXPECT_EQ(callText(g.nsSavedCallA), "3tS");
}

// The long suit read at the start: a weak long minor gives way to four spades before our side
// has bid; a five-card minor with the ten second stays; once our side has bid it stays.
TEST_F(DoublesContinuationTest, WeakLongMinorGivesWayToAFourCardMajor) {
    struct Case {
        const char* why;
        const char* hand;
        std::string_view ourBid;
        char theirStrain;
        char longLetter;
    };
    const std::vector<Case> cases = {
        {"five clubs A-9 high, four spades: spades", "KJ32.2.Q32.A9432", "", 'd', 's'},
        {"five clubs A-T high: clubs", "KJ32.2.Q32.AT432", "", 'd', 'c'},
        {"five clubs A-9 high after our bid: clubs", "KJ32.2.Q32.A9432", "1dN", 'd', 'c'},
        {"four spades are their suit, four hearts: hearts", "KJ32.KJ32..A9432", "", 's', 'h'},
        {"five diamonds A-9 high, no major: diamonds", "K32.Q2.A9432.Q32", "", 'c', 'd'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        reach({c.why, c.hand, {"1dE", "1dE", "1dE", c.theirStrain, c.ourBid, "", ""}, 10, 10,
               ""});
        EXPECT_EQ(readDoublesContext().longLetter, c.longLetter);
    }
}

// The pass marks the seat: the continuation mark, the has-passed flag, and the passed-hand
// flag unless the left-hand opponent has passed since.
TEST_F(DoublesContinuationTest, PassMarksTheSeat) {
    reach({"pass", "Q432.32.QJ432.32", {"2hE", "2hE", "2hE", 'h', "", "", ""}, 4, 4, "P"});
    continuationRulesWithDoubles();
    EXPECT_EQ(madeCall(), "P");
    EXPECT_EQ(g.continuationChar, 'S');
    EXPECT_TRUE(hasPassed());
    EXPECT_TRUE(isPassedHand());

    reach({"pass", "Q432.32.QJ432.32", {"2hE", "2hE", "2hE", 'h', "", "", ""}, 4, 4, "P",
           [](AGlobal& g) { g.westPassCount = 1; }});
    continuationRulesWithDoubles();
    EXPECT_EQ(madeCall(), "P");
    EXPECT_FALSE(isPassedHand());
}

}  // namespace

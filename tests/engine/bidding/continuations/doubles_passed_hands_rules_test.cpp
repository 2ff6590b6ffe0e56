#include <vector>

#include "tests/engine/bidding/continuations/doubles_continuation_fixture.h"

namespace {

// Passed hands: South (the acting seat) and North. The flags keep the order N, S, W, E.
void southPassed(AGlobal& g) {
    g.seatFlagA[2] = 1;
}
void bothPassed(AGlobal& g) {
    g.seatFlagA[1] = 1;
    g.seatFlagA[2] = 1;
}
void southPassedRhoPassed(AGlobal& g) {
    southPassed(g);
    g.southPassCount = 1;
}
void bothPassedRhoPassed(AGlobal& g) {
    bothPassed(g);
    g.southPassCount = 1;
}

class DoublesPassedHandsTest : public DoublesContinuationTest {};

// South passed, North did not, they bid hearts then clubs: game in a good major with shortness
// and 12 of value, a jump with 11, the cheapest bid below; a bare king is no shortness.
TEST_F(DoublesPassedHandsTest, GoodSuitAtItsLevel) {
    const DoublesScene heartsThenClubs{"2cW", "2cW", "1hE", 'c', "", "", ""};
    check({
        {"K-Q-J-x-x of spades, a small singleton, 12: 4S", "KQJ32.432.2.K432", heartsThenClubs,
         12, 12, "4s", southPassed},
        {"the same with 11: 3S", "KQJ32.432.2.K432", heartsThenClubs, 11, 11, "3s", southPassed},
        {"the same with 9: 2S", "KQJ32.432.2.K432", heartsThenClubs, 9, 9, "2s", southPassed},
        {"a singleton king, 12: 3S", "KQJ32.432.K.Q432", heartsThenClubs, 12, 12, "3s",
         southPassed},
        {"South not passed: none of these rules', the five spades by value, 3S",
         "KQJ32.432.2.K432", heartsThenClubs, 12, 12, "3s"},
    });
}

// After their two minors a good minor of four gives way to five spades; after partner's low
// double with 11 of value a three-card spade suit to the king is bid at the one level.
TEST_F(DoublesPassedHandsTest, GoodSuitChoice) {
    check({
        {"both passed, their clubs: five spades before K-J-x-x of diamonds", "98765.Q32.KJ32.2",
         {"1cE", "1cE", "1cE", 'c', "", "", ""}, 7, 7, "1s", bothPassed},
        {"no heart stopper, 11: three spades to the king", "K32.432.A32.KJ32",
         {"1hW", "1hW", "1dE", 'h', "", "", "", 'N'}, 11, 11, "1s", southPassed},
    });
}

// After partner's low double at the one level, a minor as the good suit, no long suit and their
// hearts stopped: 1NT, 2NT from 12, 3NT from 15 high-card points; with 8 the clubs are bid.
TEST_F(DoublesPassedHandsTest, NotrumpWithTheirSuitStopped) {
    const DoublesScene diamondsThenHearts{"1hW", "1hW", "1dE", 'h', "", "", "", 'N'};
    check({
        {"11: 1NT", "432.K32.A32.KJ32", diamondsThenHearts, 11, 11, "1t", southPassed},
        {"13: 2NT", "432.K32.A32.KJ32", diamondsThenHearts, 13, 13, "2t", southPassed},
        {"15: 3NT", "432.K32.A32.KJ32", diamondsThenHearts, 15, 15, "3t", southPassed},
        {"8: clubs", "432.K32.A32.KJ32", diamondsThenHearts, 8, 8, "2c", southPassed},
        {"no partner's double: clubs", "432.K32.A32.KJ32",
         {"1hW", "1hW", "1dE", 'h', "", "", ""}, 11, 11, "2c", southPassed},
    });
}

// Their notrump after their hearts doubled opposite a passed partner: three hearts go back to
// hearts (game with 16 combined); with two, or without the note, the longer minor.
TEST_F(DoublesPassedHandsTest, TheirFirstMajorOrTheLongerMinor) {
    const DoublesScene notrumpAfterHearts{"2hD", "1tW", "1hE", 't', "", "", ""};
    const auto noted = [](AGlobal& g) {
        bothPassed(g);
        g.auctionFlagB = 1;
    };
    check({
        {"three hearts: 3H", "K32.Q32.Q432.K32", notrumpAfterHearts, 10, 10, "3h", noted},
        {"three hearts, 16 combined: 4H", "K32.Q32.Q432.K32", notrumpAfterHearts, 10, 10, "4h",
         [](AGlobal& g) {
             bothPassed(g);
             g.auctionFlagB = 1;
             g.combinedPoints = 16;
         }},
        {"two hearts, four diamonds: 3D", "K432.32.Q432.K32", notrumpAfterHearts, 10, 10, "3d",
         noted},
        {"three hearts without the note: 3D", "K32.Q32.Q432.K32", notrumpAfterHearts, 10, 10,
         "3d", bothPassed},
    });
}

// Their two minors: a cue bid with both majors headed by the jack; at the three level opposite a
// passed partner after the right-hand opponent passed, the longer major, or a game-forcing cue
// bid with a four-card major and 13 when their first call has no caller.
TEST_F(DoublesPassedHandsTest, OverTheirTwoMinors) {
    check({
        {"K-J-x-x and Q-T-x-x in the majors: cue bid 2D", "KJ32.QT32.32.K32",
         {"1dW", "1dW", "1cE", 'd', "", "", ""}, 8, 8, "2d", southPassed},
        {"hearts to the nine: spades", "KJ32.9832.32.K32", {"1dW", "1dW", "1cE", 'd', "", "", ""},
         8, 8, "1s", southPassed},
        {"their three diamonds, four spades: 3S", "KQ32.K32.A32.Q32",
         {"3dW", "3dW", "1cE", 'd', "", "", ""}, 15, 15, "3s", bothPassedRhoPassed},
        {"their first call without a caller: cue bid 4D", "KQ32.K32.A32.Q32",
         {"3dW", "3dW", "1c", 'd', "", "", ""}, 15, 15, "4d", bothPassedRhoPassed},
    });
}

// South passed, their notrump then hearts at the three level after the right-hand opponent
// passed: spades with equal minors and three spades, else the longer minor (diamonds on a tie).
TEST_F(DoublesPassedHandsTest, OverTheirMajorAfterTheirNotrump) {
    const DoublesScene notrumpThenHearts{"3hW", "3hW", "1tE", 'h', "", "", ""};
    check({
        {"three spades, 4-4 minors: 3S", "K32.32.Q432.K432", notrumpThenHearts, 9, 9, "3s",
         southPassedRhoPassed},
        {"two spades: 4D", "32.K32.AQ32.K432", notrumpThenHearts, 12, 12, "4d",
         southPassedRhoPassed},
    });
}

// Both passed, their diamonds: four hearts at the one level with 6 combined, at the two level
// above their strain; at the three level a pass; below 6 combined a pass.
TEST_F(DoublesPassedHandsTest, BothPassedFourCardMajor) {
    const auto combined = [](AGlobal& g) {
        bothPassed(g);
        g.combinedPoints = 6;
    };
    check({
        {"one level: 1H", "432.9832.K32.Q32", {"1dW", "1dW", "1dW", 'd', "", "", "", 'E'}, 8, 8,
         "1h", combined},
        {"two level: 2H", "432.9832.K32.Q32", {"2dW", "2dW", "2dW", 'd', "", "", "", 'E'}, 8, 8,
         "2h", combined},
        {"three level: pass", "432.9832.K32.Q32", {"3dW", "3dW", "3dW", 'd', "", "", "", 'E'}, 8,
         8, "P", combined},
        {"5 combined: pass", "432.9832.K32.Q32", {"1dW", "1dW", "1dW", 'd', "", "", "", 'E'}, 8,
         8, "P", bothPassed},
    });
}

// South passed, their hearts then clubs: six spades short in hearts with 10 of value; four
// spades with 13 at the two level; 11 is not enough there.
TEST_F(DoublesPassedHandsTest, TheOtherMajor) {
    check({
        {"six spades over 3C: 3S", "KJ5432.32.A32.32", {"3cW", "3cW", "1hE", 'c', "", "", ""}, 10,
         10, "3s", southPassed},
        {"four spades, 13, over 2C: 2S", "K432.32.9832.AKQ", {"2cW", "2cW", "1hE", 'c', "", "", ""},
         13, 13, "2s", southPassed},
        {"four spades, 11, over 2C: pass", "K432.32.9832.AKQ",
         {"2cW", "2cW", "1hE", 'c', "", "", ""}, 11, 11, "P", southPassed},
    });
}

// Their clubs doubled after their hearts, South passed, partner not, our side without a bid:
// notrump with clubs stopped when South comes back to the continuation; else a pass.
TEST_F(DoublesPassedHandsTest, NotrumpAfterTheirDouble) {
    const DoublesScene clubsDoubled{"2cD", "2cW", "1hE", 'c', "", "", ""};
    check({
        {"K-x-x of clubs, back in the continuation: 2NT", "Q32.Q32.9832.K32", clubsDoubled, 8, 8,
         "2t",
         [](AGlobal& g) {
             southPassed(g);
             g.continuationChar = 'S';
         }},
        {"first time here: pass", "Q32.Q32.9832.K32", clubsDoubled, 8, 8, "P", southPassed},
    });
}

// South passed, partner not, their clubs after their hearts, the right-hand opponent passed
// since: spades held at least as long as diamonds; without spades a cue bid of their clubs;
// with the right-hand opponent not passed, a pass.
TEST_F(DoublesPassedHandsTest, OverTheirMinorAfterTheirMajor) {
    const DoublesScene heartsThenClubs{"2cW", "2cW", "1hE", 'c', "", "", ""};
    check({
        {"three spades, two diamonds: 2S", "Q32.Q32.32.K5432", heartsThenClubs, 8, 8, "2s",
         southPassedRhoPassed},
        {"a singleton spade: cue bid 3C", "2.Q432.K32.Q5432", heartsThenClubs, 8, 8, "3c",
         southPassedRhoPassed},
        {"the right-hand opponent has not passed: pass", "Q32.Q32.32.K5432", heartsThenClubs, 8,
         8, "P", southPassed},
    });
}

// Support doubles, both passed, their diamonds after their hearts redoubled at the one level:
// three spades at the one level, a jump with 10 of value, a pass with two.
TEST_F(DoublesPassedHandsTest, AfterTheirRedouble) {
    const DoublesScene redoubled{"1dZ", "1dW", "1hE", 'd', "", "", ""};
    const auto supportDoubles = [](AGlobal& g) {
        bothPassed(g);
        g.nsSupportDb = 1;
    };
    check({
        {"three spades, 8: 1S", "K32.Q32.Q432.K32", redoubled, 8, 8, "1s", supportDoubles},
        {"three spades, 10: 3S", "K32.Q32.Q432.K32", redoubled, 10, 10, "3s", supportDoubles},
        {"two spades: pass", "K2.Q432.Q432.K32", redoubled, 8, 8, "P", supportDoubles},
    });
}

// South passed, partner not, their diamonds after their hearts redoubled over our double, our
// side without a suit: the hand belongs to the answers by value, not to the rules after this
// one. Without our double the last rules pass.
TEST_F(DoublesPassedHandsTest, TheirRedoubleOfOurDoubleAnsweredByValue) {
    check({
        {"our double redoubled: answered by value, the answer suit (step 109.4), 1S",
         "Q32.Q32.9832.K32", {"1dZ", "1dW", "1hE", 'd', "", "1dD", ""}, 8, 8, "1s", southPassed},
        {"no double of ours: pass", "Q32.Q32.9832.K32", {"1dZ", "1dW", "1hE", 'd', "", "", ""},
         8, 8, "P", southPassed},
    });
}

// Their two minors at the one level: four hearts with 6 high-card points; with 5 a pass.
TEST_F(DoublesPassedHandsTest, OneLevelMajor) {
    const DoublesScene clubsThenDiamonds{"1dW", "1dW", "1cE", 'd', "", "", ""};
    check({
        {"K-x-x-x of hearts, 6: 1H", "432.K432.K32.Q32", clubsThenDiamonds, 6, 6, "1h",
         southPassed},
        {"5 high-card points: pass", "432.K432.K32.J32", clubsThenDiamonds, 5, 6, "P",
         southPassed},
    });
}

// Both passed, their clubs after their spades: game in five hearts, else in five diamonds,
// else a pass.
TEST_F(DoublesPassedHandsTest, GameInALongSuit) {
    const DoublesScene spadesThenClubs{"2cW", "2cW", "1sE", 'c', "", "", ""};
    check({
        {"five small hearts: 4H", "432.98765.A32.K2", spadesThenClubs, 8, 8, "4h", bothPassed},
        {"five small diamonds: 4D", "432.432.98765.K2", spadesThenClubs, 8, 8, "4d", bothPassed},
        {"no five-card suit: pass", "432.432.9876.K32", spadesThenClubs, 8, 8, "P", bothPassed},
    });
}

// South passed, partner not, their clubs after their hearts below the three level: five spades
// with 7 of value; 5 of value passes.
TEST_F(DoublesPassedHandsTest, FiveCardOtherMajor) {
    check({
        {"five small spades, 7: 2S", "98765.32.Q32.K32", {"2cW", "2cW", "1hE", 'c', "", "", ""},
         7, 7, "2s", southPassed},
        {"the same, 5: pass", "98765.32.Q32.J32", {"2cW", "2cW", "1hE", 'c', "", "", ""}, 5, 4,
         "P", southPassed},
        {"five small hearts after their spades, 10: 2H", "32.98765.Q32.K32",
         {"2cW", "2cW", "1sE", 'c', "", "", ""}, 10, 10, "2h", southPassed},
    });
}

// Both passed, partner's double of their clubs after their hearts, a 4-3-3-3 hand whose four
// clubs are theirs: the first unbid suit held, but with spades and diamonds named by our side
// there is none, and the later rules decide (no five-card suit: a pass).
TEST_F(DoublesPassedHandsTest, FlatHandWithoutAnUnbidSuit) {
    check({
        {"spades and diamonds ours, hearts and clubs theirs: pass", "K32.Q32.A32.K432",
         {"2cD", "2cW", "1hE", 'c', "1dN", "2cD", "1sN"}, 12, 12, "P",
         [](AGlobal& g) {
             bothPassed(g);
             g.southPassCount = 1;
             g.nsBidRuleMark = 1;
         }},
    });
}

}  // namespace

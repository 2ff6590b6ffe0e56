// Whole deals of suit contracts played by the engine at every seat: South declares, the
// opening lead and the defence are the computer's, and South's and dummy's cards are the
// engine's hint, as in self-play with the engine at South. Each deal has one clear line for
// declarer (draw trumps, ruff a loser in dummy, set up a long suit, take a finesse, cash the
// side winners before a crossruff); the test checks the cards the declaring side leads at the
// tricks that show the line, and the tricks it makes.
#include <algorithm>
#include <vector>

#include "engine/core/seat_order.h"
#include "tests/support/whole_deal.h"

namespace {

using DeclarerDealsTest = WholeDealTest;

// The trick after which the defenders hold no trump (they hold defenderTrumps at the start);
// -1 while they still hold one at the end.
int defendersOutOfTrumpsAt(const PlayedDeal& d, char trumps, int defenderTrumps) {
    int played = 0;
    for (std::size_t t = 0; t < d.tricks.size(); ++t) {
        for (Seat seat : {kEast, kWest}) {
            if (d.tricks[t].cardOf(seat)[0] == trumps) ++played;
        }
        if (played == defenderTrumps) return static_cast<int>(t);
    }
    return -1;
}

// The tricks in which a defender trumped a card of another suit.
std::vector<int> defendersRuffs(const PlayedDeal& d, char trumps) {
    std::vector<int> ruffs;
    for (std::size_t t = 0; t < d.tricks.size(); ++t) {
        const PlayedTrick& trick = d.tricks[t];
        if (trick.lead()[0] == trumps) continue;
        if (trick.cardOf(kEast)[0] == trumps || trick.cardOf(kWest)[0] == trumps) {
            ruffs.push_back(static_cast<int>(t) + 1);
        }
    }
    return ruffs;
}

// 4S by South with every side suit solid: twelve tricks once the trumps are drawn. West's club
// is a singleton, so a second club before the trumps are out is ruffed.
//   N: S 543    H 543  D 543  C AKQJ
//   S: S AKQJT  H AK2  D AK2  C 32
constexpr const char* kDrawThenCash =
    "N:543.543.543.AKQJ 762.76.76.987654 AKQJT.AK2.AK2.32 98.QJT98.QJT98.T";

TEST_F(DeclarerDealsTest, DrawsTrumpsBeforeCashingTheSideWinners) {
    const PlayedDeal d = playOut(kDrawThenCash, kSpades, '4');
    ASSERT_EQ(d.failure, "");
    ASSERT_EQ(d.tricks.size(), 13u);
    SCOPED_TRACE(d.text());
    EXPECT_EQ(defendersRuffs(d, 'S'), std::vector<int>{});
    // Once declarer's side starts on the trumps it leads them until the defenders have none.
    const int firstTrump = firstLeadOf(d, 'S');
    const int drawn = defendersOutOfTrumpsAt(d, 'S', 5);
    ASSERT_GE(firstTrump, 0);
    ASSERT_GE(drawn, firstTrump);
    for (int t = firstTrump; t <= drawn; ++t) {
        const PlayedTrick& trick = d.tricks[static_cast<std::size_t>(t)];
        EXPECT_TRUE(isNorthSouth(trick.leader)) << "trick " << t + 1;
        EXPECT_EQ(trick.lead()[0], 'S') << "trick " << t + 1;
    }
    // No second club while West may still ruff it.
    EXPECT_LE(leadsOfBefore(d, 'C', drawn + 1), 1);
    EXPECT_GE(d.declarerTricks, 12);
}

// 6S by South: eleven top tricks, the twelfth from the heart finesse through East's king,
// with the trumps and dummy's clubs for entries; South's diamond loser goes on the third
// club.
//   N: S A432   H 543  D 543  C AKQ
//   S: S KQJT9  H AQ2  D AK2  C 32
constexpr const char* kHeartFinesse =
    "N:A432.543.543.AKQ 65.KT9.876.87654 KQJT9.AQ2.AK2.32 87.J876.QJT9.JT9";

TEST_F(DeclarerDealsTest, FinessesTheHeartQueenFromDummy) {
    const PlayedDeal d = playOut(kHeartFinesse, kSpades, '6');
    ASSERT_EQ(d.failure, "");
    ASSERT_EQ(d.tricks.size(), 13u);
    SCOPED_TRACE(d.text());
    // Dummy leads a heart, East plays low and South's queen wins.
    bool finessed = false;
    for (const PlayedTrick& trick : d.tricks) {
        if (trick.leader == kNorth && trick.lead()[0] == 'H' && trick.cardOf(kSouth) == "HQ" &&
            trick.cardOf(kEast) != "HK" && trick.winner == kSouth) {
            finessed = true;
        }
    }
    EXPECT_TRUE(finessed);
    // South's small diamond goes on a club of dummy's, unless the defenders' discards make it
    // a winner.
    bool discarded = false;
    for (const PlayedTrick& trick : d.tricks) {
        if (trick.leader == kNorth && trick.lead()[0] == 'C' && trick.cardOf(kSouth)[0] == 'D') {
            discarded = true;
        }
    }
    EXPECT_TRUE(discarded || d.declarerTricks == 13);
    EXPECT_GE(d.declarerTricks, 12);
}

// 4S by South: after the ace of trumps South must go on with the top trumps; dummy's clubs
// then run.
//   N: S 543    H 543  D 543  C AKQ4
//   S: S AKQJ2  H AK2  D AK2  C 32
constexpr const char* kTrumpsFromTheTop =
    "N:543.543.543.AKQ4 T76.76.76.T98765 AKQJ2.AK2.AK2.32 98.QJT98.QJT98.J";

TEST_F(DeclarerDealsTest, DrawsTrumpsFromTheTop) {
    const PlayedDeal d = playOut(kTrumpsFromTheTop, kSpades, '4');
    ASSERT_EQ(d.failure, "");
    ASSERT_EQ(d.tricks.size(), 13u);
    SCOPED_TRACE(d.text());
    // Every trump lead of declarer's side wins until the defenders have none.
    const int drawn = defendersOutOfTrumpsAt(d, 'S', 5);
    ASSERT_GE(drawn, 0);
    for (int t = firstLeadOf(d, 'S'); t >= 0 && t <= drawn; ++t) {
        const PlayedTrick& trick = d.tricks[static_cast<std::size_t>(t)];
        if (isNorthSouth(trick.leader) && trick.lead()[0] == 'S') {
            EXPECT_TRUE(isNorthSouth(trick.winner)) << "trick " << t + 1;
        }
    }
    EXPECT_GE(d.declarerTricks, 12);
}

// 6S by South: dummy's solid clubs give three discards once the trumps are drawn; East's
// three clubs mean the fourth club is ruffed while East keeps a trump.
//   N: S 543    H 54   D 654  C AKQJT
//   S: S AKQJT  H A32  D A32  C 32
constexpr const char* kClubsAfterTrumps =
    "N:543.54.654.AKQJT 876.876.T987.654 AKQJT.A32.A32.32 92.KQJT9.KQJ.987";

TEST_F(DeclarerDealsTest, DrawsTrumpsBeforeRunningDummysClubs) {
    const PlayedDeal d = playOut(kClubsAfterTrumps, kSpades, '6');
    ASSERT_EQ(d.failure, "");
    ASSERT_EQ(d.tricks.size(), 13u);
    SCOPED_TRACE(d.text());
    // The clubs wait until the trumps are drawn, and no defender ruffs.
    EXPECT_GT(firstLeadOf(d, 'C'), defendersOutOfTrumpsAt(d, 'S', 5));
    EXPECT_EQ(defendersRuffs(d, 'S'), std::vector<int>{});
    EXPECT_GE(d.declarerTricks, 12);
}

// Deals where the engine's line falls short; disabled until the lead decides (see each
// comment).

// 4S by South. Dummy holds a singleton heart and three trumps; South's A-4-3-2 of hearts has
// three losers. Drawing trumps first leaves nine tricks; two or three heart ruffs in dummy
// before the trumps are drawn make the contract. Disabled: the rules give up the ruffs after
// the first. South's heart at trick 2 comes from the trumps-first plan of the first lead
// module, which notes trumps as the plan suit; at trick 3 dummy, void in hearts, has no
// rule that crosses back to hand (the ace of diamonds) for a second ruff, and the same plan
// (rule 6.4 of the first module, the trumps carrying the play) hands the lead to the suit
// decider, whose planned-suit play ends in its default, the top trump: dummy leads the seven
// of spades and declarer makes nine tricks.
//   N: S 765    H 5     D 87642 C AK54
//   S: S AKQJ9  H A432  D A3    C 32
constexpr const char* kRuffInDummy =
    "N:765.5.87642.AK54 T83.KQJ7.KQJ.QT9 AKQJ9.A432.A3.32 42.T986.T95.J876";

TEST_F(DeclarerDealsTest, DISABLED_RuffsHeartLosersInDummyBeforeDrawingTrumps) {
    const PlayedDeal d = playOut(kRuffInDummy, kSpades, '4');
    ASSERT_EQ(d.failure, "");
    ASSERT_EQ(d.tricks.size(), 13u);
    SCOPED_TRACE(d.text());
    // South wins the heart lead and at once leads a heart for dummy to ruff.
    EXPECT_EQ(d.tricks[1].leader, kSouth);
    EXPECT_EQ(d.tricks[1].lead()[0], 'H');
    EXPECT_EQ(d.tricks[1].cardOf(kNorth)[0], 'S');
    // Dummy ruffs two hearts, or all three, before declarer leads a trump.
    const int firstTrump = firstLeadOf(d, 'S');
    ASSERT_GE(firstTrump, 0);
    int ruffs = 0;
    for (int t = 0; t < firstTrump; ++t) {
        const PlayedTrick& trick = d.tricks[static_cast<std::size_t>(t)];
        if (trick.lead()[0] == 'H' && trick.cardOf(kNorth)[0] == 'S') ++ruffs;
    }
    // Fails: at trick 3 dummy leads the seven of spades (expected a diamond to the ace and a
    // second heart ruff).
    EXPECT_GE(ruffs, 2);
    // Then the side draws the trumps (dummy may lead the first), South's top ones winning.
    const int lastDraw = std::min(firstTrump + 3, static_cast<int>(d.tricks.size()));
    for (int t = firstTrump; t < lastDraw; ++t) {
        const PlayedTrick& trick = d.tricks[static_cast<std::size_t>(t)];
        EXPECT_TRUE(isNorthSouth(trick.leader));
        EXPECT_EQ(trick.lead()[0], 'S');
        EXPECT_EQ(trick.winner, kSouth);
    }
    EXPECT_GE(d.declarerTricks, 10);
}

// 6S by South, a crossruff: the ace of hearts and of diamonds, the two top clubs, then four
// diamonds ruffed in hand and four hearts in dummy. The clubs are cashed first, or a defender
// out of clubs by then ruffs them.
//   N: S T987  H -      D A5432  C 7654
//   S: S AKQJ  H A5432  D -      C AK32
constexpr const char* kCrossruff =
    "N:T987..A5432.7654 432.876.T9876.98 AKQJ.A5432..AK32 65.KQJT9.KQJ.QJT";

TEST_F(DeclarerDealsTest, DISABLED_CashesTheClubsBeforeTheCrossruff) {
    const PlayedDeal d = playOut(kCrossruff, kSpades, '6');
    ASSERT_EQ(d.failure, "");
    ASSERT_EQ(d.tricks.size(), 13u);
    SCOPED_TRACE(d.text());
    // The ace and king of clubs each win a trick. Fails: dummy ruffs the heart lead, cashes the
    // diamond ace (dummy's end-play suit from the top, in the fallback module's slam rules) and
    // leads a diamond for South to ruff (the early rules' Advanced block: partner void in the
    // suit with trumps to ruff). At tricks 4 to 6 South leads the ace, king and queen of trumps:
    // the early rules and their trump leads find nothing and hand over to the fallback module,
    // whose rules find nothing either until its last one hands the lead to the suit decider;
    // there the trump-choice step (the seat's low card reaching a winner: the top card from the
    // hand that led) leads the top trump, as the ruff left trumps the current suit. Dummy's
    // trumps go on declarer's, no rule looks for the seat's own side winners to cash before
    // the crossruff, and South makes 10 tricks.
    int topClubsWon = 0;
    for (const PlayedTrick& trick : d.tricks) {
        const std::string& south = trick.cardOf(kSouth);
        if ((south == "CA" || south == "CK") && trick.winner == kSouth) ++topClubsWon;
    }
    EXPECT_EQ(topClubsWon, 2);
    EXPECT_EQ(defendersRuffs(d, 'S'), std::vector<int>{});
    EXPECT_GE(d.declarerTricks, 12);
}

}  // namespace

// Fourth-hand play: the defender's discard when it cannot follow and partner is not winning
// tells partner its strong suit, and the over-ruff uses the lowest trump that wins.
#include <string_view>

#include "engine/core/global.h"
#include "engine/play/east_west/play_context.h"
#include "engine/play/following/east_west_card.h"
#include "engine/play/following/fourth_hand.h"
#include "engine/play/following/fourth_hand_tests.h"
#include "tests/engine/play/following/following_position.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class FourthHandTest : public RecordTest {};

// 3NT by North. East leads a spade to North's ace; North cashes the diamond king and West,
// void in diamonds, discards at the fourth seat. Only the hearts differ between the deals.
TEST_F(FourthHandTest, DefenderDiscardsFromItsStrongSuit) {
    const struct {
        const char* name;
        std::string_view deal;
        const char* expected;
    } cases[] = {
        {"A-K-Q-8: the eight shows the suit",
         "N:AKJ.432.KQJT.AKQ QT92.JT9.982.JT8 873.765.A76543.4 654.AKQ8..976532", "H8"},
        {"A-K-10-8 without an A-K-Q suit: the ten",
         "N:AKJ.432.KQJT.AKQ QT92.QJ9.982.JT8 873.765.A76543.4 654.AKT8..976532", "HT"},
        {"A-9-4-2: the nine under the ace",
         "N:AKJ.KQ3.KQJT.AKQ QT92.JT8.982.JT8 873.765.A76543.4 654.A942..976532", "H9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kNorth, kNoSuit, '3');
        ASSERT_TRUE(playTrick({"S2", "S3", "S4", "SA"}));
        ASSERT_TRUE(playCard("DK"));
        ASSERT_TRUE(playCard("D2"));
        ASSERT_TRUE(playCard("D3"));
        loadSeatToPlay();
        ASSERT_EQ(g.curSeat, kWest);
        playEastWestCard();
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.expected);
        // West's heart is its signal suit for partner.
        EXPECT_EQ(g.signalSuit, kHearts);
    }
}

// The ruffing deal of the driver's tests: East holds A-J-4 of hearts and no diamond.
constexpr std::string_view kRuffingDeal =
    "N:432.6532..QJT987 AKQJT.AJ4..AK654 .KQT987.AKQJT98. 98765..765432.32";

TEST_F(FourthHandTest, OverruffTakesTheLowestTrumpThatWins) {
    const struct {
        const char* name;
        const char* ruff;
        const char* expected;
    } cases[] = {
        {"over the five: the jack", "H5", "HJ"},
        {"over the six: the jack", "H6", "HJ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(kRuffingDeal));
        startPlayForTest(kSouth, kHearts, '4');
        ASSERT_TRUE(playTrick({"S5", "S2", "ST", "H7"}));
        ASSERT_TRUE(playCard("DA"));
        ASSERT_TRUE(playCard("D2"));
        ASSERT_TRUE(playCard(c.ruff));
        loadSeatToPlay();
        PlayContext ctx;
        eastWestFourthHandPlay(ctx);
        EXPECT_EQ(ctx.decided, 1);
        EXPECT_EQ(cursorCardName(), c.expected);
        // The over-ruff is recorded as the card winning the trick.
        EXPECT_EQ(g.trickWinningCard.seat, kEast);
        EXPECT_EQ(g.trickWinningCard.suit, kHearts);
    }
}

TEST_F(FourthHandTest, TheAceOverruffsOnlyWithTrumpsAccountedFor) {
    // East's hearts are A-4: over North's five only the ace wins, and the ace is saved while
    // trumps are still out.
    ASSERT_TRUE(
        dealFromPbn("N:432.6532..QJT987 AKQJT.A4..AK6543 .KQJT987.AKQJT9. "
                    "98765..8765432.2"));
    startPlayForTest(kSouth, kHearts, '4');
    ASSERT_TRUE(playTrick({"S5", "S2", "ST", "H7"}));
    ASSERT_TRUE(playCard("DA"));
    ASSERT_TRUE(playCard("D2"));
    ASSERT_TRUE(playCard("H5"));
    loadSeatToPlay();
    g.trickWinningCard = g.currentTrick[3];
    EXPECT_FALSE(lowestOverruffingTrump());
}

// Four hearts by East with eight trumps; clubs are the side's weak short suit, East holds
// 8-4-3 and West none. Partner's trumps must be no higher than the eight for the ruff test.
TEST_F(FourthHandTest, WeakShortSuitVoidNeedsPartnersLowTrumps) {
    const struct {
        const char* name;
        std::string_view deal;
        Suit weakShortSuit;
        bool expected;
    } cases[] = {
        {"West's 8-7-6 of trumps",
         "N:T987.T95.T63.AKQ AK2.AKQJ2.54.843 654.43.2.JT97652 QJ3.876.AKQJ987.", kClubs, true},
        {"West's 9-7-6 of trumps",
         "N:T987.T85.T63.AKQ AK2.AKQJ2.54.843 654.43.2.JT97652 QJ3.976.AKQJ987.", kClubs, false},
        {"no weak short suit",
         "N:T987.T95.T63.AKQ AK2.AKQJ2.54.843 654.43.2.JT97652 QJ3.876.AKQJ987.", kNoSuit, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kEast, kHearts, '4');
        playAsSeat(kEast);
        g.weakShortSuit = c.weakShortSuit;
        g.curSuit = kSpades;
        EXPECT_EQ(weakShortSuitVoidTest(), c.expected);
        // Once the suit is there, the test leaves the trump suit as the current suit.
        if (c.weakShortSuit != kNoSuit) {
            EXPECT_EQ(g.curSuit, kHearts);
        }
    }
}

TEST_F(FourthHandTest, SafeGameFirstTrickDiscardsFromAPlannedSuit) {
    // Four hearts by East with nine trumps; South leads the ten of clubs and North wins with
    // the ace. East, void in clubs, has planned spades: its 9-8-7 under dummy's A-J-3 are no
    // use for tricks, so East throws the seven instead of ruffing a trick it need not win.
    ASSERT_TRUE(dealFromPbn(
        "N:KQT6.54.T98.AKQJ 987.AKQJT.AKQJ2. 542.32.765.T9876 AJ3.9876.43.5432"));
    startPlayForTest(kEast, kHearts, '4');
    ASSERT_TRUE(playCard("CT"));
    ASSERT_TRUE(playCard("C2"));
    ASSERT_TRUE(playCard("CA"));
    loadSeatToPlay();
    ASSERT_EQ(g.curSeat, kEast);
    g.levelAdvanced = 1;
    g.levelBasic = 0;
    g.solidSuitRunEwBySuit[kSpades].flag = 1;
    PlayContext ctx;
    eastWestFourthHandPlay(ctx);
    EXPECT_EQ(ctx.decided, 1);
    EXPECT_EQ(cursorCardName(), "S7");
}

TEST_F(FourthHandTest, LongTrumpsDiscardFromTheKingDoubletonUnderPartnersAce) {
    // Four hearts by East with nine trumps opposite dummy's K-4, both hands void in clubs.
    // South cashes the club ace, both hands throwing a diamond, and goes on with the king:
    // one more trick and two more would beat the contract. East keeps its trumps and throws
    // the two of spades from K-2 under dummy's A-Q: the king is then a singleton that dummy's
    // ace-queen cover.
    ASSERT_TRUE(dealFromPbn(
        "N:JT9.3.AKQ.765432 K2.AQJT98765.32. 876.2.T9.AKQJT98 AQ543.K4.J87654."));
    startPlayForTest(kEast, kHearts, '4');
    ASSERT_TRUE(playTrick({"CA", "D4", "C2", "D3"}));
    ASSERT_TRUE(playCard("CK"));
    ASSERT_TRUE(playCard("D5"));
    ASSERT_TRUE(playCard("C3"));
    loadSeatToPlay();
    ASSERT_EQ(g.curSeat, kEast);
    g.levelAdvanced = 1;
    g.levelBasic = 0;
    g.trumpSafetyFlag = 1;
    PlayContext ctx;
    eastWestFourthHandPlay(ctx);
    EXPECT_EQ(ctx.decided, 1);
    EXPECT_EQ(cursorCardName(), "S2");
}

TEST_F(FourthHandTest, RuffLowButOneToKeepTheEntryForTheFinesse) {
    // Four spades by East with A-K-3-2 opposite dummy's Q-J-10, and A-K-J-4 of hearts to
    // finesse through dummy. East, void in clubs, ruffs North's ace with the three: the two
    // stays as the low trump that crosses to dummy's queen for the heart finesse.
    ASSERT_TRUE(dealFromPbn(
        "N:987.QT9.AKQ.AKQJ AK32.AKJ4.98765. 654.8765.JT.T987 QJT.32.432.65432"));
    startPlayForTest(kEast, kSpades, '4');
    ASSERT_TRUE(playCard("C7"));
    ASSERT_TRUE(playCard("C2"));
    ASSERT_TRUE(playCard("CA"));
    loadSeatToPlay();
    ASSERT_EQ(g.curSeat, kEast);
    g.planTrickMargin = 1;
    PlayContext ctx;
    eastWestFourthHandPlay(ctx);
    EXPECT_EQ(ctx.decided, 1);
    EXPECT_EQ(cursorCardName(), "S3");
    // The heart finesse is planned through dummy.
    EXPECT_EQ(g.planSuit, kHearts);
    EXPECT_EQ(g.planSeat, kWest);
}

}  // namespace

// Fourth-hand play: the defender's discard when it cannot follow and partner is not winning
// tells partner its strong suit, and the over-ruff uses the lowest trump that wins.
#include <string_view>

#include "engine/core/global.h"
#include "engine/play/east_west/play_context.h"
#include "engine/play/following/east_west_card.h"
#include "engine/play/following/fourth_hand.h"
#include "engine/play/following/fourth_hand_tests.h"
#include "engine/play/support/combined_lengths.h"
#include "tests/engine/play/following/following_position.h"
#include "tests/support/auction_state.h"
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

// 4H by South. East holds A-J-4-3 of hearts, no diamond and a singleton club in the suit the
// opening-lead rules noted; North ruffs declarer's diamond ace. Early in the play East keeps
// its trumps and throws the club, making a second void; without the noted suit it over-ruffs.
TEST_F(FourthHandTest, EarlyADefenderThrowsItsSingletonInTheNotedSuitRatherThanOverruff) {
    const struct {
        const char* name;
        bool clubsNoted;
        const char* expected;
    } cases[] = {
        {"clubs noted: the singleton club", true, "C4"},
        {"nothing noted: the over-ruff", false, "HJ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(
            "N:432.652..AKQJT98 AKQJT765.AJ43..4 .KQT987.AKQJT98. 98..765432.76532"));
        startPlayForTest(kSouth, kHearts, '4');
        ASSERT_TRUE(playTrick({"S9", "S2", "SA", "H7"}));
        ASSERT_TRUE(playCard("DA"));
        ASSERT_TRUE(playCard("D2"));
        ASSERT_TRUE(playCard("H5"));
        loadSeatToPlay();
        ASSERT_EQ(g.curSeat, kEast);
        for (Suit suit = kSpades; suit <= kDiamonds; ++suit) g.suitFlagsF[suit] = 0;
        if (c.clubsNoted) g.suitFlagsF[kClubs] = 1;
        PlayContext ctx;
        eastWestFourthHandPlay(ctx);
        EXPECT_EQ(ctx.decided, 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.expected);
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

// Four spades by East: South leads a heart, dummy West plays low and North wins with the
// ace; East, void, holds A-K-5-4-3 of trumps over West's Q-J-10 and A-K-J of diamonds
// opposite West's low diamonds. With a trick to spare, East ruffs with the four, keeping a low
// trump to reach dummy for the diamond finesse through the queen.
TEST_F(FourthHandTest, DeclarerRuffsWithTheSecondLowestTrumpForAFinesse) {
    const struct {
        const char* name;
        int margin;  // planTrickMargin
        bool ruffsWithTheFour;
    } cases[] = {
        {"a trick to spare: the four", 1, true},
        {"no trick to spare: not the four", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(
            "N:987.AKQJ.QT9.AKQ AK543..AKJ.87632 62.T9876.8762.JT QJT.5432.543.954"));
        startPlayForTest(kEast, kSpades, '4');
        ASSERT_TRUE(playCard("HT"));
        ASSERT_TRUE(playCard("H2"));
        ASSERT_TRUE(playCard("HA"));
        loadSeatToPlay();
        ASSERT_EQ(g.curSeat, kEast);
        g.planTrickMargin = c.margin;
        PlayContext ctx;
        eastWestFourthHandPlay(ctx);
        if (c.ruffsWithTheFour) {
            EXPECT_EQ(ctx.decided, 1);
            EXPECT_EQ(cursorCardName(), "S4");
            EXPECT_EQ(g.trickWinningCard.seat, kEast);
        } else {
            EXPECT_NE(cursorCardName(), "S4");
        }
    }
}

// Five spades by East with eleven trumps between the hands: South leads a heart, dummy West
// (void too) throws a diamond and North wins with the ace. East, void, holds K-2 of clubs
// beside West's A-5-4-3 and a second doubleton: it throws the two of clubs, so that the king
// falls under partner's ace and the clubs run.
TEST_F(FourthHandTest, DeclarerThrowsTheLowCardOfKingDoubletonUnderPartnersAce) {
    const struct {
        const char* name;
        bool safety;  // trumpSafetyFlag
        bool throwsTheTwo;
    } cases[] = {
        {"trumps safe: the two of clubs", true, true},
        {"trumps not safe: no such discard", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn("N:3.AKQJT98.76.QJT AKQJT9876..32.K2 2.765432.54.9876 "
                                "54..AKQJT98.A543"));
        startPlayForTest(kEast, kSpades, '5');
        ASSERT_TRUE(playCard("H2"));
        ASSERT_TRUE(playCard("D8"));
        ASSERT_TRUE(playCard("HA"));
        loadSeatToPlay();
        ASSERT_EQ(g.curSeat, kEast);
        g.levelAdvanced = 1;
        g.levelIntermediate = 0;
        g.trumpSafetyFlag = c.safety ? 1 : 0;
        PlayContext ctx;
        eastWestFourthHandPlay(ctx);
        if (c.throwsTheTwo) {
            EXPECT_EQ(ctx.decided, 1);
            EXPECT_EQ(cursorCardName(), "C2");
        } else {
            EXPECT_NE(cursorCardName(), "C2");
        }
    }
}

// Four spades by East with seven trumps, A-K-Q-J opposite 10-9-8: South, who bid hearts,
// leads the king and then the ace of hearts, and East, void at the second trick, throws the
// three from A-Q-3 of clubs opposite West's K-5-4-2, an untouched seven-card suit.
TEST_F(FourthHandTest, DeclarerThrowsLowFromAnUntouchedSevenCardSuit) {
    const struct {
        const char* name;
        char bidder;  // the opponent who made their last bid
        bool throwsTheThree;
    } cases[] = {
        {"the bid on declarer's left: the three of clubs", 'S', true},
        {"the bid on declarer's right: no such discard", 'N', false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn("N:765.QJ32.AKQ.JT9 AKQJ.5.87654.AQ3 432.AKT98.JT.876 "
                                "T98.764.932.K542"));
        startPlayForTest(kEast, kSpades, '4');
        g.nsLastBid[kCallLevel] = '2';
        g.nsLastBid[kCallStrain] = kHeartLetter;
        g.nsLastBid[kCallLetter] = c.bidder;
        ASSERT_TRUE(playTrick({"HK", "H4", "H2", "H5"}));
        ASSERT_TRUE(playCard("HA"));
        ASSERT_TRUE(playCard("H6"));
        ASSERT_TRUE(playCard("H3"));
        loadSeatToPlay();
        ASSERT_EQ(g.curSeat, kEast);
        // The side's combined lengths as dealt, as the play driver keeps them.
        computeCombinedSuitLengths();
        PlayContext ctx;
        eastWestFourthHandPlay(ctx);
        if (c.throwsTheThree) {
            EXPECT_EQ(ctx.decided, 1);
            EXPECT_EQ(cursorCardName(), "C3");
        } else {
            EXPECT_NE(cursorCardName(), "C3");
        }
    }
}

// Four spades by East with seven trumps: South leads the king of diamonds, North overtakes
// with the ace and East, void, holds K-J-2 of hearts over West's low doubleton and A-4-3 of
// clubs opposite West's K-7-6-5. With the trumps safe East throws the three of clubs from the
// untouched ace-king fit, keeping its heart guard.
TEST_F(FourthHandTest, DeclarerThrowsLowFromAnAceKingFitWithLongTrumps) {
    const struct {
        const char* name;
        bool safety;  // trumpSafetyFlag
        bool throwsTheThree;
    } cases[] = {
        {"trumps safe: the three of clubs", true, true},
        {"trumps not safe: no such discard", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn("N:JT.AQT9.A987.QJT AKQ6543.KJ2..A43 92.6543.KQJT.982 "
                                "87.87.65432.K765"));
        startPlayForTest(kEast, kSpades, '4');
        ASSERT_TRUE(playCard("DK"));
        ASSERT_TRUE(playCard("D2"));
        ASSERT_TRUE(playCard("DA"));
        loadSeatToPlay();
        ASSERT_EQ(g.curSeat, kEast);
        computeCombinedSuitLengths();
        g.trumpSafetyFlag = c.safety ? 1 : 0;
        PlayContext ctx;
        eastWestFourthHandPlay(ctx);
        if (c.throwsTheThree) {
            EXPECT_EQ(ctx.decided, 1);
            EXPECT_EQ(cursorCardName(), "C3");
        } else {
            EXPECT_NE(cursorCardName(), "C3");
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

// Four spades by East after South's club bid at the three level, the jack of trumps out:
// South leads the club king and North overtakes with the ace. East, void, holds A-J-9-8-7 of
// hearts, the master, opposite dummy's doubleton. With dummy's lowest trump the five, East
// throws the seven of hearts and keeps its five trumps; with dummy's K-Q-10 no discard is
// chosen here, and East stays the acting hand with its own cards counted for the plain ruff
// or discard that follows.
TEST_F(FourthHandTest, DeclarerAgainstAHighBidDiscardsFromItsLongMasterSuit) {
    const struct {
        const char* name;
        std::string_view deal;
        bool discards;
    } cases[] = {
        {"dummy's lowest trump the five: the seven of hearts",
         "N:J98.KQT.AT9.A987 AK432.AJ987.432. 76.432.876.KQJT2 QT5.65.KQJ5.6543", true},
        {"dummy's K-Q-10 of trumps: no discard chosen",
         "N:J98.KQT.AT9.A987 A5432.AJ987.432. 76.432.876.KQJT2 KQT.65.KQJ5.6543", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kEast, kSpades, '4');
        setCall(g.nsLastBid, "3cS");
        g.sideSeatLetterMark[1] = 'S';
        ASSERT_TRUE(playCard("CK"));
        ASSERT_TRUE(playCard("C3"));
        ASSERT_TRUE(playCard("CA"));
        loadSeatToPlay();
        ASSERT_EQ(g.curSeat, kEast);
        g.levelAdvanced = 1;
        g.levelBasic = 0;
        g.bidderHcp = 12;
        g.trumpSafetyFlag = 1;
        PlayContext ctx;
        eastWestFourthHandPlay(ctx);
        if (c.discards) {
            EXPECT_EQ(ctx.decided, 1);
            EXPECT_EQ(cursorCardName(), "H7");
        } else {
            EXPECT_EQ(ctx.decided, 0);
            EXPECT_EQ(g.bidderSeat, kEast);
            EXPECT_EQ(g.actingHeldCounts[kSpades], 5);
            EXPECT_EQ(g.actingHeldCounts[kHearts], 5);
            EXPECT_EQ(g.actingHeldCounts[kDiamonds], 3);
            EXPECT_EQ(g.actingHeldCounts[kClubs], 0);
        }
    }
}

}  // namespace

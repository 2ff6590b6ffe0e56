// The candidate scan's guard keeping: a suit held for partner's entry is set aside for the
// sweeps that follow. The seat's card comes from the general chooser, as in play.
#include "engine/play/card_choice/scan_sweeps.h"

#include <array>
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/play/card_choice/general_chooser.h"
#include "engine/play/support/suit_plans.h"
#include "tests/engine/play/following/following_position.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/holdings.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"
#include "tests/support/whole_deal.h"

namespace {

class ScanSweepsTest : public RecordTest {};

// 3NT by South. West leads the club jack to dummy's ace and South, void in clubs, discards
// with the heart king doubleton opposite dummy's A-4. While fewer than four hearts have gone
// (East showed out on West's heart queen) the hearts are kept for the entry to dummy; with four
// gone they are not.
TEST_F(ScanSweepsTest, KeepsTheKingDoubletonOppositeDummysAceForTheEntry) {
    const struct {
        const char* name;
        const char* pbn;
        std::array<std::string_view, 4> heartTrick;
        bool kept;
    } cases[] = {
        {"three hearts played: kept",
         "N:762.A43.54.AKQ65 T9853..32.987432 KQ4.K52.AKQJ876. AJ.QJT9876.T9.JT",
         {"HQ", "H3", "S3", "H2"}, true},
        {"four hearts played: not kept",
         "N:762.A43.54.AKQ65 T985.6.32.987432 KQ4.K52.AKQJ876. AJ3.QJT987.T9.JT",
         {"HQ", "H3", "H6", "H2"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.pbn));
        startPlayForTest(kSouth, kNoSuit, '3');
        ASSERT_TRUE(playTrick(c.heartTrick));
        ASSERT_TRUE(playCard("CJ"));
        ASSERT_TRUE(playCard("CA"));
        ASSERT_TRUE(playCard("C2"));
        playAsSeat(kSouth);
        g.curSuit = kClubs;
        Flag decided = 0;
        chooseCardToPlayInSuit(decided);
        EXPECT_EQ(decided, 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(g.cardChoiceMemo == kHearts, c.kept) << "memo " << g.cardChoiceMemo;
    }
}

// 2NT by North. At the seventh trick West leads the diamond three to dummy's ace and East,
// void in diamonds, holds K-6-4 of spades (the spade ace gone), 9-6 of hearts and Q-6 of clubs
// (the club king gone), keeping the queen's guard. Before any sweep finds East out of a suit,
// the sweeps leave the loop on the planned low card of the clubs the defenders planned, the
// six: a clean exit, so late in the hand the spade king is another master to cash and its low
// card, the four, goes instead of the club six.
TEST_F(ScanSweepsTest, LeavingTheSweepsOnTheKeptSuitIsACleanExit) {
    resetSharedGlobalForTests();
    ASSERT_TRUE(dealFromPbn(
        "N:A98.K73.AK.AT982 K642.964.9.QJ654 QT5.QJT5.QJT84.K J73.A82.76532.73"));
    startPlayForTest(kNorth, kNoSuit, '2');
    // The defenders planned East's clubs when East led them.
    playAsSeat(kEast);
    planSuitForSide(kClubs);
    for (const auto& trick : std::array<std::array<std::string_view, 4>, 6>{{
             {"C5", "CK", "C7", "C9"},
             {"DT", "D2", "DK", "D9"},
             {"C8", "CJ", "H5", "C3"},
             {"C4", "ST", "H8", "CT"},
             {"SA", "S2", "S5", "S3"},
             {"HK", "H4", "HT", "HA"},
         }}) {
        ASSERT_TRUE(playTrick(trick));
    }
    ASSERT_TRUE(playCard("D3"));
    ASSERT_TRUE(playCard("DA"));
    loadSeatToPlay();
    g.curSuit = kDiamonds;
    Flag decided = 0;
    chooseCardToPlayInSuit(decided);
    EXPECT_EQ(decided, 1);
    ASSERT_TRUE(cursorCardIsLegal());
    EXPECT_EQ(cursorCardName(), "S4");
}

// South declares 3NT and discards on West's club lead late in the hand, every suit kept out of
// the scan by its suit flag, so the sweeps run to the last ones. The chooser is entered at the
// sweeps, as the general chooser does once its earlier rules have passed.
class LastSweepsTest : public RecordTest {
protected:
    void discardOnClubLead(int tricksDone) {
        setPlayContract(kSouth, kNoSuit);
        g.callLevel = '3';
        g.tricksPlayed = tricksDone;
        g.currentTrick[1] = {kQueen, kClubs, 0, kWest};
        g.trickWinningCard = g.currentTrick[1];
        g.lastTrickWinner = {kQueen, kClubs, 0, kWest};
        g.trickPosition = 2;
        playAsSeat(kSouth);
        recountActingHand();
        for (Suit suit = 1; suit <= 4; ++suit) {
            int n = 0;
            while (n < 13 && g.handCards[kNorth][suit][n + 1].rank != 0) ++n;
            g.dummyHeldCounts[suit] = n;
        }
        g.cardChoiceSuitFlags = {0, 1, 1, 1, 1};
        g.curSuit = kClubs;
        g.curCardIndex = 0;
        Chooser chooser(decided);
        chooser.entrySuit = kClubs;
        chooser.partner = kNorth;
        chooser.dummy = kNorth;
        chooser.suitLed = kClubs;
        chooser.trumpsSettled = true;
        chooser.tricks = tricksDone;
        chooser.notToLead = {0, 1, 1, 1, 1};
        scanSweepsAndHandOver(chooser);
    }

    Flag decided = 0;
};

// Trick eleven: South holds the spade ace, the master of dummy's only suit, beside the
// diamond ace it can run. South throws the top card of its first other suit, diamonds. When
// dummy holds a heart too, spades are not dummy's only suit: South throws low from the first
// suit other than a bare master, the heart five.
TEST_F(LastSweepsTest, AtTrickElevenTheMasterOfDummysOnlySuitSendsTheTopCardElsewhere) {
    const struct {
        const char* name;
        std::string_view northSpades, northHearts;
        Suit suit;
        int slot;
    } cases[] = {
        {"dummy down to spades: the diamond ace", "KQ4", "", kDiamonds, 1},
        {"dummy with a heart: the heart five", "KQ", "4", kHearts, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        decided = 0;
        setHolding(kSouth, kSpades, "A");
        setHolding(kSouth, kHearts, "5");
        setHolding(kSouth, kDiamonds, "A");
        setHolding(kNorth, kSpades, c.northSpades);
        setHolding(kNorth, kHearts, c.northHearts);
        setHolding(kWest, kHearts, "K");
        setHolding(kWest, kDiamonds, "K");
        setHolding(kEast, kClubs, "J");
        setHolding(kEast, kHearts, "Q");
        setHolding(kEast, kDiamonds, "Q");
        setPlayed(kSpades, c.northHearts.empty() ? "JT9876532" : "JT987653");
        setPlayed(kHearts, c.northHearts.empty() ? "AJT986432" : "AJT98632");
        setPlayed(kClubs, "AKQT98765432");
        setPlayed(kDiamonds, "JT98765432");
        discardOnClubLead(10);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.curSuit, c.suit);
        EXPECT_EQ(g.curCardIndex, c.slot);
    }
}

// Trick ten: South's heart and diamond queens are singletons under dummy's A-K of each, and
// dummy is down to those two suits. South keeps them and throws low from its spades, the
// first suit it holds two of. Opposite dummy's A-T of each, the kings still out, the queens
// do not run down from dummy's aces: South throws from its first suit, the diamond.
TEST_F(LastSweepsTest, AtTrickTenSingletonsUnderDummysMastersAreKept) {
    const struct {
        const char* name;
        std::string_view northHearts, northDiamonds;
        Suit suit;
        int slot;
    } cases[] = {
        {"dummy's A-K of both: the spade three", "AK", "AK", kSpades, 2},
        {"dummy's A-T of both: the diamond queen", "AT", "AT", kDiamonds, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        decided = 0;
        setHolding(kSouth, kSpades, "Q3");
        setHolding(kSouth, kHearts, "Q");
        setHolding(kSouth, kDiamonds, "Q");
        setHolding(kNorth, kHearts, c.northHearts);
        setHolding(kNorth, kDiamonds, c.northDiamonds);
        setHolding(kWest, kSpades, "KJ");
        setHolding(kWest, kClubs, "J");
        setHolding(kEast, kSpades, "A");
        setHolding(kEast, kHearts, "J");
        setHolding(kEast, kClubs, "T9");
        setPlayed(kClubs, "AKQ8765432");
        discardOnClubLead(9);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.curSuit, c.suit);
        EXPECT_EQ(g.curCardIndex, c.slot);
    }
}

// West declares 3NT with East as dummy; East leads the club queen and South, a defender void in
// clubs, discards at trick four with the hearts and diamonds kept out of the scan. South's bare
// spade ace is master under dummy's K-Q. With no suit kept from an earlier trick the ace is not
// set aside: it becomes the suit kept for the tricks to come, and the heart five goes. With
// the diamonds kept from before, the diamonds stay the kept suit; the heart five goes again.
TEST_F(LastSweepsTest, ADefendersBareMasterUnderDummysHonoursIsKeptWhenNoSuitWasKept) {
    const struct {
        const char* name;
        Suit kept;
        Suit keptAfter;
    } cases[] = {
        {"no suit kept: the spade ace kept", kNoSuit, kSpades},
        {"diamonds kept: they stay kept", kDiamonds, kDiamonds},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        decided = 0;
        setHolding(kSouth, kSpades, "A");
        setHolding(kSouth, kHearts, "54");
        setHolding(kEast, kSpades, "KQ");
        setHolding(kEast, kHearts, "AK");
        setHolding(kEast, kClubs, "A2");
        setHolding(kEast, kDiamonds, "AK");
        setHolding(kNorth, kSpades, "J2");
        setHolding(kNorth, kHearts, "QJ");
        setHolding(kNorth, kClubs, "KJ");
        setHolding(kNorth, kDiamonds, "QJ");
        setPlayed(kClubs, "T9876543");
        setPlayContract(kWest, kNoSuit);
        g.callLevel = '3';
        g.tricksPlayed = 3;
        g.currentTrick[1] = {kQueen, kClubs, 0, kEast};
        g.trickWinningCard = g.currentTrick[1];
        g.lastTrickWinner = {kAce, kClubs, 0, kEast};
        g.trickPosition = 2;
        playAsSeat(kSouth);
        recountActingHand();
        for (Suit suit = 1; suit <= 4; ++suit) {
            int n = 0;
            while (n < 13 && g.handCards[kEast][suit][n + 1].rank != 0) ++n;
            g.dummyHeldCounts[suit] = n;
        }
        g.cardChoiceSuitFlags = {0, 0, 1, 1, 1};
        g.cardChoiceMemo = c.kept;
        g.curSuit = kClubs;
        g.curCardIndex = 0;
        Chooser chooser(decided);
        chooser.entrySuit = kClubs;
        chooser.partner = kNorth;
        chooser.dummy = kEast;
        chooser.suitLed = kClubs;
        chooser.trumpsSettled = true;
        chooser.defender = true;
        chooser.tricks = 3;
        chooser.notToLead = {0, 0, 1, 1, 1};
        scanSweepsAndHandOver(chooser);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.curSuit, kHearts);
        EXPECT_EQ(g.curCardIndex, 2);
        EXPECT_EQ(g.cardChoiceMemo, c.keptAfter);
    }
}

// Whole deals in notrump where the sweeps end with a suit kept and the second tier chooses the
// discard. The suit kept reaches it: a declarer keeping its heart length throws low from the
// suit it leads toward partner's honour, and a seat left with no card at the cursor throws the
// low card of the suit kept. In the late sweeps the second tier does not switch to the suit set
// aside: the card at the cursor stays.
using HandOverDealsTest = WholeDealTest;

TEST_F(HandOverDealsTest, TheSuitKeptAndTheLateSweepsReachTheSecondTier) {
    const struct {
        const char* name;
        const char* deal;
        char level;
        Seat declarer;
        int trick;
        Seat seat;
        const char* card;
    } cases[] = {
        // 3NT by South. On dummy's fourth club South, void, keeps Q-J-T-3 of hearts and throws
        // the spade seven: the spades are led from the ace toward dummy's K-8-4.
        {"declarer keeps the hearts, throws a spade",
         "N:K84.876.A.AKJ743 Q9653.A2.K92.T95 AJ7.QJT3.JT87.Q6 T2.K954.Q6543.82", '3', kSouth,
         4, kSouth, "S7"},
        // 1NT by South. Dummy, void in diamonds on East's lead at trick four, holds A-K-9-6-5 of
        // spades, K-T-2 of hearts and T-3 of clubs, and keeps the spades: with no other suit to
        // fall back on it throws the low card of the hearts it was keeping, the two.
        {"dummy falls back on the suit kept",
         "N:AK965.KT2.QJ8.T3 QJ873.A.AKT42.64 T.Q8763.65.AQ975 42.J954.973.KJ82", '1', kSouth,
         4, kNorth, "H2"},
        // 1NT by West. On North's fifth heart West, void, holds K-J of spades, A-Q-T of diamonds
        // and A-Q-9-4 of clubs; in the late sweeps the switch to the diamonds set aside is not
        // made, and the club four at the cursor goes.
        {"late sweeps: no switch",
         "N:943.AK982.J.JT85 762.T53.K53.K762 AQT.QJ6.987642.3 KJ85.74.AQT.AQ94", '1', kWest,
         5, kWest, "C4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        const PlayedDeal d = playOut(c.deal, kNoSuit, c.level, c.declarer);
        ASSERT_TRUE(d.failure.empty()) << d.failure;
        ASSERT_GE(d.tricks.size(), static_cast<std::size_t>(c.trick));
        EXPECT_EQ(d.tricks[c.trick - 1].cardOf(c.seat), c.card) << d.text();
        EXPECT_EQ(d.answersReplaced, 0) << d.text();
    }
}

// 2NT by North. At the seventh trick East cashes the club ace and North, void, holds K-Q-7 of
// spades, K-8-7 of hearts and the diamond seven. The hearts are the suit its side planned by
// its pattern and are held back; in the sweep numbered 2 the first candidate is not yet taken
// (that waits for sweeps above 2), so another sweep starts without the hearts and North throws
// the diamond seven, keeping K-8-7 opposite dummy's Q-T-9-3.
TEST_F(HandOverDealsTest, ThePlannedSuitHeldBackWaitsForTheSweepsAboveTwo) {
    resetSharedGlobalForTests();
    const PlayedDeal d = playOut(
        "N:KQ74.K87.AK73.T4 932.AJ5.Q2.AK965 A85.QT93.T984.Q8 JT6.642.J65.J732", kNoSuit, '2',
        kNorth);
    ASSERT_TRUE(d.failure.empty()) << d.failure;
    ASSERT_GE(d.tricks.size(), 7u);
    EXPECT_EQ(d.tricks[6].lead(), "CA") << d.text();
    EXPECT_EQ(d.tricks[6].cardOf(kNorth), "D7") << d.text();
    EXPECT_EQ(d.answersReplaced, 0) << d.text();
}

}  // namespace

// Play tests the East-West rule sets share: the strictly longest suit of dummy, the side's
// honour count, and whether the card to beat is a sure winner.
#include <string_view>

#include "engine/core/global.h"
#include "engine/game/play_sequencer.h"
#include "engine/play/east_west/play_predicates.h"
#include "engine/play/east_west/second_hand_predicates.h"
#include "engine/play/east_west_defence/dummy_long_suit.h"
#include "tests/engine/play/following/following_position.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/holdings.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class PlayPredicatesTest : public RecordTest {};

TEST_F(PlayPredicatesTest, DummysStrictlyLongestSuit) {
    const struct {
        const char* name;
        std::string_view deal;
        Suit expected;
    } cases[] = {
        {"four spades against three of each", kFourSolidSuits, kSpades},
        {"four spades and four hearts: none",
         "N:KQJT.KQJ2.KQJ.KQ 982.T98.T98.T987 7654.7654.765.65 A3.A3.A432.AJ432", kNoSuit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kSouth, kNoSuit, '3');  // dummy North
        EXPECT_EQ(strictlyLongestSuitByCount(), c.expected);
    }
}

TEST_F(PlayPredicatesTest, CombinedHonoursOfSolidSuits) {
    // North's A-K-Q-J of spades and South's of diamonds: the ace, the king second, the queen
    // third and the jack fourth count one each, in two suits.
    ASSERT_TRUE(dealFromPbn(kFourSolidSuits));
    startPlayForTest(kSouth, kNoSuit, '3');
    loadNorthQuietly();
    countCombinedHonours();
    EXPECT_EQ(g.defenceMemoB, 8);
}

TEST_F(PlayPredicatesTest, CardToBeatIsASureWinner) {
    const struct {
        const char* name;
        int cards;  // cards of trick 2 played before the question
        bool expected;
    } cases[] = {
        {"the ace of the suit led", 1, true},
        {"a low ruff", 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(
            dealFromPbn("N:432.6532..QJT987 AKQJT.AJ4..AK654 .KQT987.AKQJT98. "
                        "98765..765432.32"));
        startPlayForTest(kSouth, kHearts, '4');
        ASSERT_TRUE(playTrick({"S5", "S2", "ST", "H7"}));
        const char* trick[] = {"DA", "D2", "H5"};
        for (int k = 0; k < c.cards; ++k) ASSERT_TRUE(playCard(trick[k]));
        playAsSeat(seatToPlay());
        g.curSuit = kDiamonds;
        EXPECT_EQ(cardToBeatIsSureWinner(), c.expected);
    }
}

TEST_F(PlayPredicatesTest, PartnersKingJackOfTrumpsWithTheQueenOut) {
    // West to play with spades trumps; East is West's partner. The answer reads the trump suit
    // whatever suit the cursor is on, and leaves the cursor's suit as it was.
    const struct {
        const char* name;
        const char* east;
        const char* playedSpades;
        bool expected;
    } cases[] = {
        {"ace-king-jack-two, queen out", "AKJ2", "", true},
        {"ace-king-jack with no fourth card", "AKJ", "", false},
        {"the queen already played", "AKJ2", "Q", false},
        {"king-queen-jack: the king is not second", "KQJ2", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        setPlayContract(kEast, kSpades);
        setHolding(kEast, kSpades, c.east);
        setHolding(kWest, kSpades, "43");
        setPlayed(kSpades, c.playedSpades);
        g.curSeat = kWest;
        g.curSuit = kHearts;
        EXPECT_EQ(partnerKingJackTrumpsQueenOut(), c.expected);
        EXPECT_EQ(g.curSuit, kHearts);
    }
}

TEST_F(PlayPredicatesTest, WinnersToCashAgainstTheSlam) {
    // Ten tricks played; West, dummy, holds the aces of spades, hearts and diamonds and East
    // three low clubs: three winners over the side suits, held against the twelve tricks of a
    // small slam. In spades the ace of trumps is not a side-suit winner. The cursor, the
    // chosen suit and the held counts are left as they were.
    const struct {
        const char* name;
        Suit trumps;
        int theirTricks;
        bool expected;
    } cases[] = {
        {"6NT, nine tricks won and three aces: twelve", kNoSuit, 1, true},
        {"6NT, eight tricks won and three aces: eleven", kNoSuit, 2, false},
        {"6S, nine tricks won: the trump ace does not count", kSpades, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        setPlayContract(kEast, c.trumps);
        g.callLevel = '6';
        g.tricksPlayed = 10;
        g.nsTricksWon = c.theirTricks;
        setHolding(kWest, kSpades, "A");
        setHolding(kWest, kHearts, "A");
        setHolding(kWest, kDiamonds, "A");
        setHolding(kEast, kClubs, "432");
        g.curSeat = kWest;
        g.curSuit = kClubs;
        g.chosenSuit = kHearts;
        g.curCardIndex = 2;
        g.actingHeldCounts[kClubs] = 3;
        const auto counts = g.actingHeldCounts;
        EXPECT_EQ(countWinnersToCash(), c.expected);
        EXPECT_EQ(g.curSuit, kClubs);
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.curCardIndex, 2);
        EXPECT_EQ(g.actingHeldCounts, counts);
        EXPECT_EQ(g.curSeat, kWest);
    }
}

TEST_F(PlayPredicatesTest, TrumpMasterTestKeepsTheCursorsSuit) {
    // Four spades by North; North asks about the trumps while the cursor is on hearts.
    setPlayContract(kNorth, kSpades);
    setHolding(kSouth, kSpades, "54");
    setHolding(kWest, kSpades, "QJT9");
    g.curSeat = kNorth;

    // Without the ace of trumps North does not hold the master.
    setHolding(kNorth, kSpades, "K32");
    setHolding(kEast, kSpades, "A876");
    g.curSuit = kHearts;
    EXPECT_FALSE(trumpMasterCannotSet());
    EXPECT_EQ(g.curSuit, kHearts);

    // With it the answer turns on the contract; the cursor's suit stays either way.
    setHolding(kNorth, kSpades, "A32");
    setHolding(kEast, kSpades, "K876");
    g.curSuit = kHearts;
    trumpMasterCannotSet();
    EXPECT_EQ(g.curSuit, kHearts);
}

}  // namespace

namespace {

class HigherCardsOutstandingTest : public RecordTest {
protected:
    // North leads the five of hearts; East, second hand, is to play.
    void eastSecondToHeartFive(Seat declarer, std::string_view east, std::string_view west,
                               std::string_view south) {
        setPlayContract(declarer, kNoSuit);
        g.callLevel = '3';
        g.curSeat = kEast;
        g.bidderSeat = kEast;
        g.actingLetter = 'E';
        setHolding(kEast, kHearts, east);
        setHolding(kWest, kHearts, west);
        setHolding(kSouth, kHearts, south);
        g.currentTrick[1] = {4, kHearts, 0, kNorth};
        g.trickWinningCard = g.currentTrick[1];
        g.suitCardsOut[kHearts][1] = g.currentTrick[1];
        g.trickPosition = 2;
        g.tricksPlayed = 3;
    }
};

TEST_F(HigherCardsOutstandingTest, SecondHandByTheHigherCardsOut) {
    // Declarer East with K-J-3 opposite dummy's Q-10-8-7: of the cards above the five only the
    // ace, the nine and the six are out, so East plays its second card, the jack.
    eastSecondToHeartFive(kEast, "KJ3", "QT87", "A96");
    ASSERT_TRUE(playByHigherCardsOutstanding());
    EXPECT_EQ(g.curSuit, kHearts);
    EXPECT_EQ(g.curCardIndex, 2);
    EXPECT_EQ(g.trickWinningCard.rank, 10);  // the jack is recorded as the card to play
}

TEST_F(HigherCardsOutstandingTest, DefenderKeepsTheKingWithFourHigherCardsOut) {
    // East defends with K-3-2 behind dummy's Q-J-10-9 (South declares). Of the cards above the
    // five, the ace, eight, seven and six are out of sight: East keeps the king back.
    eastSecondToHeartFive(kSouth, "K32", "876", "A4");
    setHolding(kNorth, kHearts, "QJT9");
    const int indexBefore = g.curCardIndex;
    EXPECT_TRUE(playByHigherCardsOutstanding());
    EXPECT_EQ(g.curCardIndex, indexBefore);  // no card chosen: the seat keeps its choice
}

}  // namespace

namespace {

class HigherCardsUnblockTest : public RecordTest {};

// East declares notrump and plays second to North's lead of a heart; of the higher hearts only
// three are out of sight. Partner's high cards or a waiting long suit ask East to unblock its
// top card where it would otherwise follow low.
TEST_F(HigherCardsUnblockTest, ShortTopCardUnblocks) {
    const struct {
        const char* name;
        char level;
        Rank led;
        const char* east;
        const char* west;
        int margin;                // planTrickMargin
        const char* westDiamonds;  // also West's loaded hand (workHand)
        const char* card;
    } cases[] = {
        // Ten third under partner's A-K-Q-J-6, a trick to spare and spades (A-4 opposite Q-5)
        // to plan: the ten, so that the hearts run from partner's hand.
        {"ten third under partner's solid hearts, a trick to spare", '3', 4, "T32", "AKQJ62", 1,
         "", "HT"},
        {"ten third under partner's solid hearts, no trick to spare", '3', 4, "T32", "AKQJ62", 0,
         "", "H2"},
        // 3NT at trick one, the eight led to A-2 opposite T-9-3 with K-Q-J of diamonds waiting
        // opposite partner's three: the ace, not to block the hearts.
        {"ace doubleton beside a six-card suit missing the ace", '3', 7, "A2", "T93", 0, "543",
         "HA"},
        {"ace doubleton beside a five-card suit: low", '3', 7, "A2", "T93", 0, "54", "H2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        setPlayContract(kEast, kNoSuit);
        g.callLevel = c.level;
        g.curSeat = kEast;
        g.bidderSeat = kEast;
        g.actingLetter = 'E';
        setHolding(kEast, kHearts, c.east);
        setHolding(kWest, kHearts, c.west);
        setHolding(kEast, kSpades, "Q5");
        setHolding(kWest, kSpades, "A4");
        setHolding(kEast, kClubs, c.westDiamonds[0] != '\0' ? "A" : "");
        setHolding(kEast, kDiamonds, c.westDiamonds[0] != '\0' ? "KQJ" : "");
        setHolding(kWest, kDiamonds, c.westDiamonds);
        setWorkHolding(kDiamonds, c.westDiamonds);
        g.ourSuitLengths[kDiamonds] = 3 + static_cast<int>(std::string_view(c.westDiamonds).size());
        g.actingHeldCounts[kHearts] = static_cast<int>(std::string_view(c.east).size());
        g.planTrickMargin = c.margin;
        g.currentTrick[1] = {c.led, kHearts, 0, kNorth};
        g.trickWinningCard = g.currentTrick[1];
        g.suitCardsOut[kHearts][1] = g.currentTrick[1];
        g.trickPosition = 2;
        ASSERT_TRUE(playByHigherCardsOutstanding());
        EXPECT_EQ(g.curSuit, kHearts);
        EXPECT_EQ(cursorCardName(), c.card);
    }
}

}  // namespace

namespace {

class SureWinnerPlanTest : public RecordTest {};

// East declares notrump; West, dummy, follows to North's low heart after the ace and king of
// hearts have gone. West's queen is now the master, and partner's J-9-8 runs beneath it.
TEST_F(SureWinnerPlanTest, MasterAboveAPlayedRun) {
    const struct {
        const char* name;
        const char* east;
        bool planned;
    } cases[] = {
        {"queen over partner's jack-nine-eight: the suit is sure", "J98", true},
        {"queen over partner's jack-nine-seven: no run beneath", "J97", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        setPlayContract(kEast, kNoSuit);
        g.callLevel = '3';
        g.curSeat = kWest;
        g.actingLetter = 'W';
        setHolding(kWest, kHearts, "Q3");
        setHolding(kEast, kHearts, c.east);
        setPlayed(kHearts, "AK4");
        g.currentTrick[1] = {3, kHearts, 0, kNorth};
        g.trickWinningCard = g.currentTrick[1];
        g.trickPosition = 2;
        g.curSuit = kHearts;
        EXPECT_EQ(planSuitWithSureWinner(), c.planned);
        if (c.planned) {
            EXPECT_EQ(g.planSuit, kHearts);
            EXPECT_EQ(g.planSeat, kWest);
        }
        EXPECT_EQ(g.curSuit, kHearts);
    }
}

}  // namespace

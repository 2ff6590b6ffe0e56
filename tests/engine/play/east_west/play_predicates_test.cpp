// Play tests the East-West rule sets share: the strictly longest suit of dummy, the side's
// honour count, and whether the card to beat is a sure winner.
#include <string_view>

#include "engine/core/global.h"
#include "engine/game/play_sequencer.h"
#include "engine/play/east_west/play_predicates.h"
#include "engine/play/east_west/second_hand_predicates.h"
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
        EXPECT_EQ(dummyStrictlyLongestSuit(), c.expected);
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

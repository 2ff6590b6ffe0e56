// The play queries on one suit: played counts, the side's length, high cards gone, the top
// played run, equivalent cards, and the card chosen when resuming from the leader.
#include <initializer_list>
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/play_queries.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class PlayQueriesTest : public RecordTest {
protected:
    // The played cards of a suit, highest first, as the played-cards table keeps them.
    void setPlayed(Suit suit, std::initializer_list<Rank> ranks) {
        g.suitCardsOut[suit] = {};
        int slot = 0;
        for (Rank rank : ranks) g.suitCardsOut[suit][++slot] = {rank, suit, 0, kWest};
    }
    // A seat's holding of a suit, highest first.
    void setHolding(Seat seat, Suit suit, std::initializer_list<Rank> ranks) {
        g.handCards[seat][suit] = {};
        int slot = 0;
        for (Rank rank : ranks) g.handCards[seat][suit][++slot] = {rank, suit, 0, 0};
    }
};

constexpr Rank A = kAce, K = kKing, Q = kQueen, J = kJack, T = kTen;

TEST_F(PlayQueriesTest, TopPlayedSequenceAndHighCardsGone) {
    struct Case {
        std::initializer_list<Rank> played;
        std::int32_t topRun;
        std::int32_t count;
    };
    for (const Case& c : {Case{{}, 0, 0}, Case{{A, K}, K, 2}, Case{{K, Q}, Q, 2}, Case{{A}, A, 1},
                          Case{{A, K, Q, 8}, Q, 4}, Case{{Q, J, T, 2}, T, 4}, Case{{K, 5}, 0, 2},
                          Case{{1}, 0, 1}}) {
        setPlayed(kHearts, c.played);
        g.curSuit = kHearts;
        EXPECT_EQ(topPlayedSequence(), c.topRun);
        EXPECT_EQ(playedCountInSuit(false), c.count);
        EXPECT_EQ(playedSlotCount(kHearts), c.count);
        for (Rank rank = T; rank <= A; ++rank) {
            bool wasPlayed = false;
            for (Rank r : c.played) wasPlayed = wasPlayed || r == rank;
            EXPECT_EQ(highCardPlayedInSuit(rank), wasPlayed) << "rank " << rank;
        }
    }
    setPlayed(kHearts, {A, K, 8});
    EXPECT_FALSE(highCardPlayedInSuit(8));  // only the ten and higher are asked about
    g.curSuit = 0;
    EXPECT_EQ(playedCountInSuit(false), 0);
}

TEST_F(PlayQueriesTest, WinningCardIsMasterOnceEveryHigherCardHasGone) {
    struct Case {
        const char* name;
        Rank winner;
        std::initializer_list<Rank> played;
        bool master;
    };
    for (const Case& c :
         {Case{"queen after ace and king", Q, {A, K, Q}, true},
          Case{"queen after the ace only", Q, {A, Q}, false},
          Case{"jack after ace, king, queen", J, {A, K, Q, J}, true},
          Case{"king after the ace", K, {A, K}, false}, Case{"ace", A, {A}, false}}) {
        SCOPED_TRACE(c.name);
        setPlayed(kSpades, c.played);
        g.trickWinningCard = {c.winner, kSpades, 0, kNorth};
        g.curSuit = kClubs;
        EXPECT_EQ(winnerMasterByPlayedCards(), c.master);
        EXPECT_EQ(g.curSuit, kClubs);
    }
    g.trickWinningCard = {};
    EXPECT_FALSE(winnerMasterByPlayedCards());
}

TEST_F(PlayQueriesTest, CardJustAboveTheWinnerPlayed) {
    setPlayed(kDiamonds, {A, K, T, 4});  // ace, king, ten and five played
    g.curSuit = kDiamonds;
    g.trickWinningCard = {8, kDiamonds, 0, kEast};  // the nine is winning: the ten has gone
    EXPECT_EQ(cardAboveWinnerPlayed(), T);
    EXPECT_EQ(g.curCardIndex, 3);
    g.trickWinningCard = {Q, kDiamonds, 0, kEast};
    EXPECT_EQ(cardAboveWinnerPlayed(), K);
    EXPECT_EQ(g.curCardIndex, 2);
    g.trickWinningCard = {J, kDiamonds, 0, kEast};
    EXPECT_EQ(cardAboveWinnerPlayed(), 0);
    EXPECT_EQ(g.curCardIndex, 13);
    g.trickWinningCard = {Q, kSpades, 0, kEast};  // another suit wins
    EXPECT_EQ(cardAboveWinnerPlayed(), 0);
}

TEST_F(PlayQueriesTest, SideLengthAndTrumpsOut) {
    // North 5 trumps, South 3, five trumps played: the opponents hold none.
    setHolding(kNorth, kSpades, {A, K, 7, 5, 2});
    setHolding(kSouth, kSpades, {Q, 9, 3});
    setPlayed(kSpades, {J, T, 8, 6, 4});
    g.trumpSuit = kSpades;
    g.trumpContract = 1;
    for (Seat seat : {kNorth, kSouth}) {
        g.curSeat = seat;
        g.curSuit = kHearts;
        EXPECT_EQ(sideLengthInSuit(kSpades), 8);
        EXPECT_EQ(g.curSuit, kHearts);
        EXPECT_TRUE(trumpsAllOut(0));
        EXPECT_FALSE(trumpsAllOut(1));
        EXPECT_EQ(playedCountInSuit(true), 5);
        EXPECT_EQ(g.curSuit, kHearts);
    }
    setPlayed(kSpades, {J, T, 8, 6});  // one trump still out
    EXPECT_TRUE(trumpsAllOut(1));
    // In notrump both counts are 0: only n = 13 answers true.
    g.trumpSuit = kNoSuit;
    g.trumpContract = 0;
    EXPECT_TRUE(trumpsAllOut(13));
    EXPECT_FALSE(trumpsAllOut(0));
    EXPECT_EQ(playedCountInSuit(true), 0);
}

TEST_F(PlayQueriesTest, SeatLengthCountsTheSeatsOwnCardsAndSideLengthBothHands) {
    // North A-K-7-5-2 and South Q-9-3 of spades, East a singleton and West void: a seat's own
    // length is its hand alone, whatever partner holds; the side's length adds partner's.
    setHolding(kNorth, kSpades, {A, K, 7, 5, 2});
    setHolding(kSouth, kSpades, {Q, 9, 3});
    setHolding(kEast, kSpades, {J});
    setHolding(kWest, kSpades, {});
    struct Case {
        Seat seat;
        int own;
        int side;
    };
    const Case cases[] = {
        {kNorth, 5, 8},
        {kSouth, 3, 8},
        {kEast, 1, 1},
        {kWest, 0, 1},
    };
    for (const Case& c : cases) {
        g.curSeat = c.seat;
        g.curSuit = kHearts;
        EXPECT_EQ(seatSuitLength(kSpades), c.own) << seatLetter(c.seat);
        EXPECT_EQ(sideLengthInSuit(kSpades), c.side) << seatLetter(c.seat);
        EXPECT_EQ(g.curSuit, kHearts) << seatLetter(c.seat);
    }
}

TEST_F(PlayQueriesTest, SuitControlFlagsAreStoredSpadesHeartsDiamondsClubs) {
    g.cardChoiceSuitFlags = {0, 0, 0, 0, 1};  // the clubs byte
    struct Case {
        std::int32_t suit;
        bool controlled;
    };
    for (const Case& c : {Case{kSpades, false}, Case{kHearts, false}, Case{kClubs, true},
                          Case{kDiamonds, false}, Case{0, false}}) {
        g.curSuit = c.suit;
        g.chosenSuit = c.suit;
        EXPECT_EQ(declarerControlsCurrentSuit(), c.controlled) << "suit " << c.suit;
        EXPECT_EQ(chosenSuitControlled(), c.controlled) << "suit " << c.suit;
    }
    g.cardChoiceSuitFlags = {0, 0, 0, 1, 0};  // the diamonds byte: read for suit 0 too
    g.curSuit = 0;
    EXPECT_TRUE(declarerControlsCurrentSuit());
    g.curSuit = kDiamonds;
    EXPECT_TRUE(declarerControlsCurrentSuit());
}

TEST_F(PlayQueriesTest, OpponentsShownOutOfTrumps) {
    g.trumpSuit = kHearts;
    g.trickShownOut[seatIndexNSEW(kEast)][kHearts] = 1;  // East has shown out of trumps
    struct Case {
        Seat seat;
        bool lho;
        bool rho;
    };
    for (const Case& c :
         {Case{kNorth, true, false}, Case{kSouth, false, true}, Case{kEast, false, false},
          Case{kWest, false, false}, Case{0, false, false}}) {
        g.curSeat = c.seat;
        EXPECT_EQ(lhoVoidInTrumps(), c.lho) << "seat " << c.seat;
        EXPECT_EQ(rhoVoidInTrumps(), c.rho) << "seat " << c.seat;
    }
}

TEST_F(PlayQueriesTest, CardsHeldOrPlayedAndTheEmptySlot) {
    setHolding(kWest, kClubs, {K, 5});
    setHolding(kEast, kClubs, {A});
    setPlayed(kClubs, {Q, J});
    g.curSeat = kWest;
    g.curSuit = kClubs;
    EXPECT_TRUE(cardHeldOrPlayed(false, 1, K));
    EXPECT_FALSE(cardHeldOrPlayed(false, 1, A));
    EXPECT_TRUE(cardHeldOrPlayed(true, 1, A));
    EXPECT_TRUE(cardHeldOrPlayed(false, 2, Q));
    EXPECT_FALSE(cardHeldOrPlayed(false, 2, K));
    EXPECT_FALSE(cardHeldOrPlayed(false, 3, K));
    // A hand short of thirteen cards "holds" rank 0; fewer than thirteen played "played" it.
    EXPECT_TRUE(cardHeldOrPlayed(false, 1, 0));
    EXPECT_TRUE(cardHeldOrPlayed(false, 2, 0));
    EXPECT_FALSE(cardHeldOrPlayed(false, 1, -1));
    EXPECT_EQ(g.curSeat, kWest);
    g.chosenSuit = kClubs;
    g.curSuit = kSpades;
    EXPECT_TRUE(cardHeldOrPlayedInChosenSuit(false, 1, 5));
    EXPECT_EQ(g.curSuit, kSpades);
}

TEST_F(PlayQueriesTest, TopSequenceOfTheSeat) {
    struct Case {
        std::initializer_list<Rank> holding;
        std::int32_t sequenceBottom;
        std::int32_t top;
        std::int32_t runBottom;
    };
    for (const Case& c : {Case{{K, Q, J, 5}, J, K, J}, Case{{K, J, 4}, K, K, 0}, Case{{}, 0, 0, 0},
                          Case{{4, 3, 2, 1}, 1, 4, 1}}) {
        setHolding(kSouth, kHearts, c.holding);
        g.curSeat = kSouth;
        g.curSuit = kHearts;
        EXPECT_EQ(ownTopSequenceBottom(), c.sequenceBottom);
        std::int32_t bottom = -1;
        EXPECT_EQ(ownTopCardAndRunBottom(bottom), c.top);
        EXPECT_EQ(bottom, c.runBottom);
    }
}

TEST_F(PlayQueriesTest, EquivalentCards) {
    // North holds K-J-6 of spades, South 9-5; dummy is East.
    g.dummyLetter = 'E';
    setHolding(kNorth, kSpades, {K, J, 5});
    setHolding(kSouth, kSpades, {8, 4});
    g.curSeat = kNorth;
    g.curSuit = kSpades;
    g.trickPosition = 2;

    // The queen with the opponents: the king and the jack are not equivalent.
    EXPECT_FALSE(isEquivalentUp(K, J));
    EXPECT_FALSE(isEquivalentDown(K, J, kSpades));
    // The queen played: they are.
    setPlayed(kSpades, {Q});
    EXPECT_TRUE(isEquivalentUp(K, J));
    EXPECT_TRUE(isEquivalentDown(K, J, kSpades));
    EXPECT_FALSE(isEquivalentUp(K, 5));  // the ten to the seven are out
    // Partner's queen links them as well.
    setPlayed(kSpades, {});
    setHolding(kSouth, kSpades, {Q, 4});
    EXPECT_TRUE(isEquivalentUp(K, J));
    // The queen in dummy makes them equivalent cards for the card test.
    setHolding(kSouth, kSpades, {8, 4});
    setHolding(kEast, kSpades, {Q, 7});
    EXPECT_TRUE(isEquivalentCard(K, J));
    EXPECT_FALSE(isEquivalentCard(K, 5));

    // Every rank below the ace held by the seat or dummy, the seat short of thirteen cards:
    // the walk passes rank 0 and ends below it.
    setHolding(kNorth, kSpades, {13, 11, 9, 7, 5, 3, 1});  // A Q T 8 6 4 2
    setHolding(kEast, kSpades, {12, 10, 8, 6, 4, 2});      // K J 9 7 5 3
    EXPECT_FALSE(isEquivalentCard(A, 1));
    EXPECT_EQ(g.curSuit, kSpades);
}

TEST_F(PlayQueriesTest, ChooseSuitForSeatAndResumeFromTheLeader) {
    ASSERT_TRUE(dealFromPbn(kFourSolidSuits));
    startPlayForTest(kSouth, kNoSuit);  // West and East defend
    g.lastTrickWinner = {kAce, kHearts, 0, kWest};

    // Declarer's side keeps the suit in hand, or returns the suit of the last trick.
    actAsNorth();
    g.curSeat = kNorth;
    g.curSuit = kDiamonds;
    EXPECT_EQ(chooseSuitForSeat(true), 3);  // North's 7-6-5: the five in slot 3
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    EXPECT_EQ(g.chosenCardIndex, 3);
    EXPECT_EQ(g.curCardIndex, 3);
    EXPECT_EQ(g.savedLeadSeat, kNorth);
    g.curSuit = kDiamonds;
    EXPECT_EQ(chooseSuitForSeat(false), 3);
    EXPECT_EQ(g.chosenSuit, kHearts);

    // A defender holding an ace plays in that suit.
    actAsEast();
    g.curSeat = kEast;
    g.curSuit = kSpades;
    EXPECT_EQ(chooseSuitForSeat(true), 4);  // East's A-K-Q-J of clubs: the jack
    EXPECT_EQ(g.chosenSuit, kClubs);

    // A seat void in the suit: 0, with the lead seat and the suit noted.
    actAsNorth();
    g.curSeat = kNorth;
    g.handCards[kNorth][kHearts] = {};
    g.chosenSuit = kSpades;
    g.chosenCardIndex = 7;
    EXPECT_EQ(chooseSuitForSeat(false), 0);
    EXPECT_EQ(g.curSuit, kHearts);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.chosenCardIndex, 7);

    // Resuming from the saved leader: its top card of the last trick's suit.
    g.savedLeadSeat = kWest;
    g.curSeat = kSouth;
    EXPECT_TRUE(resumeFromLeader(false));
    EXPECT_EQ(g.curSeat, kWest);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 1);
    g.savedLeadSeat = kNorth;  // now void in hearts
    EXPECT_FALSE(resumeFromLeader(false));
    g.curSuit = kSpades;
    EXPECT_TRUE(resumeFromLeader(true));
    EXPECT_EQ(g.chosenSuit, kSpades);
}

TEST_F(PlayQueriesTest, SidePlannedTrumpSuit) {
    g.trumpSuit = kHearts;
    g.solidSuitRunEwBySuit[kHearts].flag = 1;
    g.curSeat = kEast;
    EXPECT_TRUE(sidePlannedTrumpSuit());
    g.curSeat = kNorth;
    EXPECT_FALSE(sidePlannedTrumpSuit());
    g.curSeat = 0;
    EXPECT_FALSE(sidePlannedTrumpSuit());
    g.curSeat = kWest;
    g.trumpSuit = 0;
    EXPECT_FALSE(sidePlannedTrumpSuit());
}

}  // namespace

// Sure tricks by tentative cashing: cards moved into the played cards, the master tests asked,
// and every card put back. South is the seat under the cursor, North its partner and dummy.
#include "engine/play/support/tentative_plays.h"

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/play/support/play_cursor.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/holdings.h"
#include "tests/support/play_fixture.h"
#include "tests/support/play_invariance.h"
#include "tests/support/record_fixture.h"

namespace {

class TentativePlaysTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        setPlayContract(kSouth, kNoSuit);
        g.callLevel = '1';
        g.curSeat = kSouth;
        g.bidderSeat = kSouth;
        g.actingLetter = 'S';
        g.curSuit = kSpades;
        g.trickPosition = 1;
    }
    // Tricks completed, North-South's share.
    void setTricks(int completed, int northSouth) {
        g.tricksPlayed = completed;
        g.nsTricksWon = northSouth;
    }
};

// South's sure tricks, read through the contract: at 1NT with four tricks in, three more make
// seven.
TEST_F(TentativePlaysTest, SureTricksFromTheTop) {
    struct Case {
        const char* spades;
        const char* hearts;
        const char* played;  // spades played
        int northSouth;      // tricks won of four
        bool makes;
    } const cases[] = {
        {"AKQ", "", "", 4, true},    // A, then K and Q each master in turn
        {"AKJ", "", "", 4, false},   // the jack stops: two
        {"AKJ", "", "", 5, true},    // two are enough with five in
        {"KQJ", "", "A", 4, true},   // the ace gone: K, Q, J
        {"KQT", "", "AJ", 4, true},  // the ace and jack gone: K, Q and the ten
        {"AK", "A", "", 4, true},    // two in spades and the ace of hearts
        {"Q32", "", "", 4, false},   // no master at all
    };
    for (const Case& c : cases) {
        setHolding(kSouth, kSpades, c.spades);
        setHolding(kSouth, kHearts, c.hearts);
        setPlayed(kSpades, c.played);
        setTricks(4, c.northSouth);
        recountActingHand();
        const PlayStateSnapshot before = takePlayStateSnapshot();
        EXPECT_EQ(countSureTricks(false, 0), c.makes) << c.spades << "/" << c.hearts;
        EXPECT_TRUE(playStateMatches(before)) << c.spades;
    }
}

TEST_F(TentativePlaysTest, SureTricksAnswerTheFirstSuitCounted) {
    setHolding(kSouth, kHearts, "AK");
    setHolding(kSouth, kClubs, "A");
    setTricks(4, 4);
    g.chosenSuit = 0;
    EXPECT_TRUE(countSureTricks(false, 0));
    EXPECT_EQ(g.chosenSuit, kHearts);
    // Negative extra skips every suit.
    g.chosenSuit = 0;
    EXPECT_FALSE(countSureTricks(false, -1));
    EXPECT_EQ(g.chosenSuit, 0);
}

TEST_F(TentativePlaysTest, CountStopsAtTheTricksLeft) {
    // Ten tricks played: three left. Spades A-K-Q-J count three; the ace of hearts still counts
    // one more, so four tricks with the contract at 6NT needing twelve of eight won.
    g.callLevel = '6';
    setHolding(kSouth, kSpades, "AKQJ");
    setHolding(kSouth, kHearts, "A");
    setTricks(10, 8);
    EXPECT_TRUE(countSureTricks(false, 0));
    setHolding(kSouth, kHearts, "");
    EXPECT_FALSE(countSureTricks(false, 0));  // three from spades: eleven
}

TEST_F(TentativePlaysTest, PlayStepCountsPartnersBareKingCashStepDoesNot) {
    setHolding(kSouth, kSpades, "AQ");
    setHolding(kNorth, kSpades, "K");
    const PlayStateSnapshot before = takePlayStateSnapshot();
    EXPECT_TRUE(tentativePlayStep());
    EXPECT_EQ(g.tentativeCards.size(), 1u);
    EXPECT_EQ(g.suitCardsOut[kSpades][1].rank, kAce);
    EXPECT_EQ(g.handCards[kSouth][kSpades][1].rank, kQueen);
    undoTentativePlays();
    EXPECT_TRUE(playStateMatches(before));
    EXPECT_FALSE(tentativeCashStep());
    undoTentativePlays();
    EXPECT_TRUE(playStateMatches(before));
}

// With the ace still out and in partner's hand, our next card is a winner when it sits just
// below a run of two or more cards played from the top.
TEST_F(TentativePlaysTest, PlayStepUnderPartnersAce) {
    struct Case {
        const char* name;
        const char* south;
        const char* north;
        const char* played;
        bool wins;
    } const cases[] = {
        {"jack below the king and queen played", "KJ", "A5", "Q", true},
        {"ten below the king alone", "KT", "A5", "", false},
        {"our last card, the two", "2", "A5", "", false},
    };
    for (const Case& c : cases) {
        setHolding(kSouth, kSpades, c.south);
        setHolding(kNorth, kSpades, c.north);
        setPlayed(kSpades, c.played);
        const PlayStateSnapshot before = takePlayStateSnapshot();
        EXPECT_EQ(tentativePlayStep(), c.wins) << c.name;
        undoTentativePlays();
        EXPECT_TRUE(playStateMatches(before)) << c.name;
    }
}

TEST_F(TentativePlaysTest, LogCardPairWithDummy) {
    // South's A-K with dummy's queen counted as played: South's jack is then master.
    setHolding(kSouth, kSpades, "AKJ");
    setHolding(kNorth, kSpades, "Q4");
    const PlayStateSnapshot before = takePlayStateSnapshot();
    EXPECT_TRUE(logCardPairWithDummy());
    EXPECT_TRUE(playStateMatches(before));
    setHolding(kSouth, kSpades, "AKT");
    EXPECT_FALSE(logCardPairWithDummy());  // the jack is still out
    // A singleton: false without touching the stack.
    setHolding(kSouth, kSpades, "A");
    g.tentativeCards.push_back({kTwo, kClubs, 0, kWest});
    EXPECT_FALSE(logCardPairWithDummy());
    EXPECT_EQ(g.tentativeCards.size(), 1u);
}

TEST_F(TentativePlaysTest, PartnersNextCardAfterItsTop) {
    struct Case {
        const char* south;
        const char* north;
        const char* played;
        Rank winning;
        bool expected;
    } const cases[] = {
        // Partner holds one card: only our ace over a winning king.
        {"A4", "5", "", kKing, true},
        {"A4", "5", "", kQueen, false},
        // The ace gone: partner's K-Q, the queen wins after the king.
        {"54", "KQ3", "A", 0, true},
        // Partner's K-J with the queen out: the jack does not win.
        {"54", "KJ3", "A", 0, false},
    };
    for (const Case& c : cases) {
        setHolding(kSouth, kSpades, c.south);
        setHolding(kNorth, kSpades, c.north);
        setPlayed(kSpades, c.played);
        g.trickWinningCard = {c.winning, kSpades, 0, kEast};
        const PlayStateSnapshot before = takePlayStateSnapshot();
        EXPECT_EQ(ourSideWinnersAfterPlay(), c.expected) << c.south << "/" << c.north;
        EXPECT_TRUE(playStateMatches(before));
    }
}

TEST_F(TentativePlaysTest, TrumpsThenSideWinners) {
    // 4S by South: South's A-K of trumps opposite North's Q-7-6-5-4, and the ace of hearts.
    // Partner's five trumps, the heart and one more trump make seven: ten with three won.
    setPlayContract(kSouth, kSpades);
    g.callLevel = '4';
    setTricks(3, 3);
    setHolding(kSouth, kSpades, "AK");
    setHolding(kSouth, kHearts, "A");
    setHolding(kNorth, kSpades, "Q7654");
    recountActingHand();
    EXPECT_TRUE(trumpsThenWinnersMakeContract());
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.bidderSeat, kSouth);
    setTricks(3, 2);
    g.chosenSuit = 0;
    EXPECT_FALSE(trumpsThenWinnersMakeContract());
    EXPECT_EQ(g.chosenSuit, 0);
}

// Four spades by North, South dummy on play with declarer's counts, as the play loads them for
// dummy. Both questions take partner's trumps (declarer's five) by the count that recounts the
// cursor seat's own hand, so dummy goes on with its own counts afterwards, as after every other
// count of partner's trumps.
TEST_F(TentativePlaysTest, PartnersTrumpsLeaveDummyWithItsOwnCounts) {
    struct Case {
        const char* why;
        std::int32_t (*ask)();
        std::int32_t answer;
    } const cases[] = {
        {"dummy holds no side-suit master: no plan of trumps then winners",
         [] { return static_cast<std::int32_t>(trumpsThenWinnersMakeContract()); }, 0},
        {"dummy's K-2 of trumps under declarer's A-Q-5-4-3: declarer's five",
         [] { return trumpLengthForSureTricks(); }, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        resetSharedGlobalForTests();
        ASSERT_TRUE(
            dealFromPbn("N:AQ543.AK2.AK2.32 JT9.QJT9.QJT.JT9 K2.8765.8765.876 876.43.943.AKQ54"));
        startPlayForTest(kNorth, kSpades, '4');
        playAsSeat(kSouth);
        recountActingHand();
        refreshDummySuitCounts();
        const PerSuit<std::int32_t> dummys = g.actingHeldCounts;
        ASSERT_EQ(dummys[kSpades], 2);
        setActingSeatToPartner();  // declarer's counts, as the play loads them for dummy
        g.bidderSeat = kSouth;
        g.curSuit = kHearts;
        ASSERT_EQ(g.actingHeldCounts[kSpades], 5);
        EXPECT_EQ(c.ask(), c.answer);
        EXPECT_EQ(g.curSeat, kSouth);
        EXPECT_EQ(g.bidderSeat, kSouth);
        EXPECT_EQ(g.curSuit, kHearts);
        EXPECT_EQ(g.actingHeldCounts, dummys);
    }
}

}  // namespace

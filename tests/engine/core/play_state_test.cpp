// The play-state questions: the cards the acting hand and dummy still hold, the shown-out and
// ruff marks seen from the seat under the cursor, and whether every trump is accounted for.
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/partnership_trumps.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/support/play_cursor.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/holdings.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

//   North AKQ72.T98.765.43    East T98.765.432.AKJ5
//   South J654.AKQJ..T9876    West 3.432.AKQJT98.Q2
// North declares in spades; South is dummy.
constexpr std::string_view kBoard =
    "N:AKQ72.T98.765.43 T98.765.432.AKJ5 J654.AKQJ..T9876 3.432.AKQJT98.Q2";

class PlayStateTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        ASSERT_TRUE(dealFromPbn(kBoard));
        loadHandsForPlay();
        setPlayContract(kNorth, kSpades);
        refreshDummySuitCounts();
        act(kNorth);
    }

    // The seat becomes the acting seat, under the cursor, with its cards counted.
    void act(Seat seat) {
        playAsSeat(seat);
        recountActingHand();
    }

    void markShownOut(Seat seat, Suit suit) { g.trickShownOut[seatIndexNSEW(seat)][suit] = 1; }
    void markRuffed(Seat seat, Suit suit) { g.seatSuitMarksA[seatIndexNSEW(seat)][suit] = 1; }
};

// ---- Held counts --------------------------------------------------------------------------

TEST_F(PlayStateTest, HeldCountsOfTheActingHandAndDummy) {
    // North holds 5-3-2-3 (spades, hearts, clubs, diamonds); dummy South 4-4-5-0.
    const std::int32_t north[] = {0, 5, 3, 2, 3, 0};
    const std::int32_t south[] = {0, 4, 4, 5, 0, 0};
    for (Suit suit = 0; suit <= 5; ++suit) {
        SCOPED_TRACE(suit);
        g.curSuit = suit;
        g.chosenSuit = suit;
        EXPECT_EQ(heldCountOfCurrentSuit(), north[suit]);
        EXPECT_EQ(heldCountOfChosenSuit(), north[suit]);
        EXPECT_EQ(dummyHeldCountOfChosenSuit(), south[suit]);
        EXPECT_EQ(dummyHeldCount(true), south[suit]);
        EXPECT_EQ(handHeldCount(suit), north[suit]);
        EXPECT_EQ(dummyHeldCountOfSuit(suit), south[suit]);
        EXPECT_EQ(g.curSeat, kNorth);  // put back after asking as dummy
    }
    EXPECT_EQ(trumpHeldCount(), 5);
    EXPECT_EQ(dummyTrumpCount(), 4);
    // Under the cursor as dummy, the hand's count is dummy's.
    g.curSeat = kSouth;
    EXPECT_EQ(handHeldCount(kHearts), 4);
    EXPECT_EQ(handHeldCount(5), 0);
    // The suit of the last trick's winning card.
    g.lastTrickWinner = TheDeckRec{kAce, kClubs, 0, kEast};
    EXPECT_EQ(dummyHeldCount(false), 5);
}

TEST_F(PlayStateTest, TrumpCountsAreNoneAtNotrump) {
    g.trumpSuit = kNoSuit;
    g.trumpContract = 0;
    EXPECT_EQ(trumpHeldCount(), 0);
    EXPECT_EQ(dummyTrumpCount(), 0);
}

TEST_F(PlayStateTest, RecountFollowsTheCardsLeftInHand) {
    // North has played two spades: the count drops, and a card counts by its own suit.
    g.handCards[kNorth][kSpades][4] = {};
    g.handCards[kNorth][kSpades][5] = {};
    g.curSeat = kEast;
    g.bidderSeat = kNorth;
    recountActingHand();
    EXPECT_EQ(g.actingHeldCounts[kSpades], 3);
    EXPECT_EQ(g.actingHeldCounts[kDiamonds], 3);
    EXPECT_EQ(g.curSeat, kEast);
    // No acting seat: nothing held.
    g.bidderSeat = 0;
    recountActingHand();
    EXPECT_EQ(g.actingHeldCounts[kHearts], 0);
}

TEST_F(PlayStateTest, PartnerTrumpCountLeavesThePartnersSeatActing) {
    g.curSeat = kNorth;
    g.bidderSeat = kEast;
    EXPECT_EQ(partnerTrumpCount(), 4);  // South's J654
    EXPECT_EQ(g.bidderSeat, kNorth);
    EXPECT_EQ(g.curSeat, kNorth);
    EXPECT_EQ(g.actingHeldCounts[kSpades], 5);  // North's own counts are back
    // Without a seat under the cursor nothing changes.
    g.curSeat = 0;
    g.bidderSeat = kEast;
    EXPECT_EQ(partnerTrumpCount(), 0);
    EXPECT_EQ(g.bidderSeat, kEast);
}

// Both hands' trumps: the acting hand's count is read before partner's recount. Declarer
// North (five trumps) with its own counts adds dummy South's four; dummy South on play while
// declarer's counts are still loaded reads those five, then declarer's five again, and is left
// with its own counts.
TEST_F(PlayStateTest, TrumpsWithPartnerReadTheActingHandFirst) {
    const struct {
        const char* name;
        Seat seat;
        Seat countsOf;
        std::int32_t total;
    } cases[] = {
        {"declarer with its own counts", kNorth, kNorth, 9},
        {"dummy with declarer's counts", kSouth, kNorth, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g.curSeat = c.seat;
        g.bidderSeat = c.countsOf;
        recountActingHand();
        EXPECT_EQ(trumpsWithPartnerCount(), c.total);
        EXPECT_EQ(g.bidderSeat, c.seat);
        EXPECT_EQ(trumpHeldCount(), c.seat == kNorth ? 5 : 4);
    }
}

TEST_F(PlayStateTest, RecountDeclarerThenActingEndsWithTheActingSeat) {
    act(kWest);
    g.curSuit = kHearts;
    recountDeclarerThenActing();
    EXPECT_EQ(g.bidderSeat, kWest);
    EXPECT_EQ(g.curSeat, kWest);
    EXPECT_EQ(g.curSuit, kHearts);
    EXPECT_EQ(g.actingHeldCounts[kDiamonds], 7);
}

TEST_F(PlayStateTest, SingletonsAndVoidsOfTheHandThatPlays) {
    struct Case {
        Seat acting;
        char dummy;
        std::int32_t singleton;
        bool someVoid;
    };
    const Case cases[] = {
        {kWest, 'E', kSpades, false},  // West's singleton spade; neither hand void
        {kEast, 'E', kNoSuit, false},  // dummy East acting: its own counts
        {kNorth, 'S', kNoSuit, true},  // dummy South is void in diamonds
        {kSouth, 'N', kNoSuit, true},  // South is void, dummy North is not
        {kNorth, 'N', kNoSuit, false}, // dummy North acting: only its own hand counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.acting);
        g.dummyLetter = c.dummy;
        refreshDummySuitCounts();
        act(c.acting);
        EXPECT_EQ(firstSingletonSuitHeld(), c.singleton);
        EXPECT_EQ(actingOrDummyHasVoid(), c.someVoid);
    }
}

// ---- Shown-out and ruff marks -------------------------------------------------------------

TEST_F(PlayStateTest, OpponentsShownOutAsSeenFromTheCursorSeat) {
    // East has shown out of hearts and clubs, West of clubs and of trumps (spades).
    markShownOut(kEast, kHearts);
    markShownOut(kEast, kClubs);
    markShownOut(kWest, kClubs);
    markShownOut(kWest, kSpades);
    g.curSeat = kNorth;
    EXPECT_TRUE(opponentShowedOutOf(kHearts));
    EXPECT_FALSE(opponentShowedOutOf(kDiamonds));
    EXPECT_FALSE(opponentShowedOutOf(0));
    EXPECT_EQ(firstSuitOpponentShowedOut(), kHearts);  // spades are trumps: skipped
    EXPECT_EQ(firstSuitBothOpponentsShowedOut(), kClubs);
    g.curSuit = kHearts;
    EXPECT_TRUE(opponentShowedOutOfCurrentSuit());
    // South holds no diamonds, so nothing it could lead is shown out there.
    markShownOut(kEast, kDiamonds);
    g.curSeat = kSouth;
    g.curSuit = kDiamonds;
    EXPECT_FALSE(opponentShowedOutOfCurrentSuit());
    // Seen from East the opponents are North and South.
    g.curSeat = kEast;
    EXPECT_FALSE(opponentShowedOutOf(kHearts));
    EXPECT_EQ(firstSuitOpponentShowedOut(), kNoSuit);
    // No seat under the cursor.
    g.curSeat = 0;
    EXPECT_FALSE(opponentShowedOutOf(kHearts));
    EXPECT_EQ(firstSuitBothOpponentsShowedOut(), kNoSuit);
}

TEST_F(PlayStateTest, BothOpponentsShownOutOfTrumpsCounts) {
    markShownOut(kEast, kSpades);
    markShownOut(kWest, kSpades);
    g.curSeat = kNorth;
    EXPECT_EQ(firstSuitOpponentShowedOut(), kNoSuit);
    EXPECT_EQ(firstSuitBothOpponentsShowedOut(), kSpades);
}

TEST_F(PlayStateTest, PartnerShownOutOfTheCurrentSuit) {
    markShownOut(kSouth, kClubs);
    g.curSeat = kNorth;
    g.curSuit = kClubs;
    EXPECT_TRUE(partnerShowedOutOfCurrentSuit());
    g.curSuit = kHearts;
    EXPECT_FALSE(partnerShowedOutOfCurrentSuit());
}

TEST_F(PlayStateTest, PairedOpponentsVoidInTrumps) {
    struct Case {
        Seat cursor;
        Seat marked;
    };
    // North reads East, East reads North, South reads West, West reads South.
    const Case cases[] = {
        {kNorth, kEast}, {kEast, kNorth}, {kSouth, kWest}, {kWest, kSouth}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cursor);
        g.trickShownOut = {};
        markShownOut(c.marked, kSpades);
        for (Seat seat = kNorth; seat <= kWest; ++seat) {
            g.curSeat = seat;
            EXPECT_EQ(pairedOpponentVoidInTrumps(), seat == c.cursor) << "cursor " << seat;
        }
    }
}

TEST_F(PlayStateTest, RuffedSuitsOfOpponentsAndPartner) {
    markRuffed(kWest, kHearts);
    markRuffed(kSouth, kDiamonds);
    markRuffed(kNorth, kClubs);
    g.curSeat = kNorth;
    EXPECT_EQ(firstSuitOpponentRuffed(), kHearts);
    EXPECT_EQ(firstSuitPartnerRuffed(), kDiamonds);
    g.curSeat = kEast;
    EXPECT_EQ(firstSuitOpponentRuffed(), kClubs);
    EXPECT_EQ(firstSuitPartnerRuffed(), kHearts);
    // Seen from West: North's club ruff, then South's diamond ruff once West has no club.
    g.curSeat = kWest;
    EXPECT_EQ(firstSuitOpponentRuffed(), kClubs);
    g.handCards[kWest][kClubs] = {};
    EXPECT_EQ(firstSuitOpponentRuffed(), kDiamonds);
}

// ---- The trick, signals and memos ---------------------------------------------------------

TEST_F(PlayStateTest, DummyInTheCurrentTrick) {
    g.currentTrick[1] = TheDeckRec{kAce, kHearts, 0, kWest};
    g.currentTrick[2] = TheDeckRec{kTen, kHearts, 0, kNorth};
    EXPECT_FALSE(isDummyInCurrentTrick());
    g.currentTrick[3] = TheDeckRec{kTwo + 2, kHearts, 0, kEast};
    EXPECT_FALSE(isDummyInCurrentTrick());
    g.currentTrick[4] = TheDeckRec{kKing, kHearts, 0, kSouth};
    EXPECT_TRUE(isDummyInCurrentTrick());
}

TEST_F(PlayStateTest, PartnersEchoInTheCurrentSuit) {
    // Rows North, South, West, East; cells spades, hearts, diamonds, clubs.
    struct Case {
        std::int32_t first;
        std::int32_t second;
        bool echo;
    };
    const Case cases[] = {{7, 3, true}, {3, 7, false}, {7, 0, false}, {7, 7, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first * 100 + c.second);
        g.seatSuitSignalTable = {};
        g.seatSuitSignalTable[3][4].first = c.first;  // West's clubs
        g.seatSuitSignalTable[3][4].second = c.second;
        g.curSeat = kEast;
        g.curSuit = kClubs;
        EXPECT_EQ(currentSeatSuitCounterBelow(), c.echo);
        g.curSuit = kDiamonds;
        EXPECT_FALSE(currentSeatSuitCounterBelow());
        g.curSeat = kWest;
        g.curSuit = kClubs;
        EXPECT_FALSE(currentSeatSuitCounterBelow());
    }
}

TEST_F(PlayStateTest, PlayMemoOfAHeldSuit) {
    g.seatSuitPlayMemo[seatIndexNSEW(kSouth)][kHearts] = kHearts;
    g.seatSuitPlayMemo[seatIndexNSEW(kSouth)][kDiamonds] = kDiamonds;
    g.curSeat = kSouth;
    g.curSuit = kHearts;
    EXPECT_TRUE(currentSeatSuitMemoSet());
    g.curSuit = kDiamonds;  // South holds none
    EXPECT_FALSE(currentSeatSuitMemoSet());
    g.curSuit = kClubs;
    EXPECT_FALSE(currentSeatSuitMemoSet());
}

// ---- Trumps accounted for -----------------------------------------------------------------

TEST_F(PlayStateTest, TrumpsAccountedForBySideAndRole) {
    struct Case {
        const char* what;
        Seat acting;
        std::int32_t played;
        bool accounted;
    };
    // North and South hold nine spades between them, East three and West one.
    const Case cases[] = {
        {"declarer with dummy, four out and played", kNorth, 4, true},
        {"declarer with one trump still out", kNorth, 3, false},
        {"dummy counts declarer's trumps", kSouth, 4, true},
        {"dummy with one trump still out", kSouth, 3, false},
        {"defender holding all the rest", kEast, 10, true},
        {"defender with partner still holding one", kEast, 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        act(c.acting);
        g.nsTrumpsPlayed = c.played / 2;
        g.ewTrumpsPlayed = c.played - c.played / 2;
        g.curSuit = kHearts;
        g.chosenCardIndex = 5;
        g.solidSuitRunNsBySuit[kSpades].flag = 1;
        g.solidSuitRunEwBySuit[kSpades].flag = 1;
        EXPECT_EQ(trumpsAccountedFor(), c.accounted);
        EXPECT_EQ(g.curSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, 5);
        // Once all trumps are accounted for the side stops planning to run them.
        const bool ns = c.acting == kNorth || c.acting == kSouth;
        const Flag plan = (ns ? g.solidSuitRunNsBySuit : g.solidSuitRunEwBySuit)[kSpades].flag;
        EXPECT_EQ(plan, c.accounted ? 0 : 1);
    }
}

TEST_F(PlayStateTest, NoTrumpsToAccountForAtNotrump) {
    g.trumpContract = 0;
    g.trumpSuit = kNoSuit;
    g.nsTrumpsPlayed = 13;
    EXPECT_FALSE(trumpsAccountedFor());
}

}  // namespace

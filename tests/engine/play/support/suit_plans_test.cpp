// Suit plans and the play-suit choices: the plan records of a side, the suits dummy controls,
// the longest planned suit, and the short suits to play for a ruff.
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/suit_plans.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/holdings.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

//   North AKQ72.T98.765.43    East T98.765.432.AKJ5
//   South J654.AKQJ..T9876    West 3.432.AKQJT98.Q2
constexpr std::string_view kBoard =
    "N:AKQ72.T98.765.43 T98.765.432.AKJ5 J654.AKQJ..T9876 3.432.AKQJT98.Q2";

class SuitPlansTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        ASSERT_TRUE(dealFromPbn(kBoard));
        loadHandsForPlay();
        playWith(kNorth, kHearts);
        act(kNorth);
    }

    // Declarer and trumps (kNoSuit for notrump); dummy is declarer's partner.
    void playWith(Seat declarer, Suit trumps) {
        setPlayContract(declarer, trumps);
        refreshDummySuitCounts();
    }

    void act(Seat seat) {
        playAsSeat(seat);
        recountActingHand();
    }

    // A hand of the given lengths (spades, hearts, clubs, diamonds), the cards themselves
    // of no account.
    void giveLengths(Seat seat, int spades, int hearts, int clubs, int diamonds) {
        const int lengths[] = {0, spades, hearts, clubs, diamonds};
        g.handCards[seat] = {};
        for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
            for (int slot = 1; slot <= lengths[suit]; ++slot) {
                g.handCards[seat][suit][slot] = TheDeckRec{14 - slot, suit, 0, 0};
            }
        }
    }

    static PerSuit<std::int32_t> counts(int spades, int hearts, int clubs, int diamonds) {
        return {0, spades, hearts, clubs, diamonds};
    }
};

// ---- Plan records -------------------------------------------------------------------------

TEST_F(SuitPlansTest, PlanningASuitMarksTheSeatTheSideAndTheLongerHand) {
    playWith(kEast, kNoSuit);
    act(kEast);
    planSuitForSide(kDiamonds);  // East's 432 opposite West's seven diamonds
    EXPECT_EQ(g.solidSuitRunBySeat[seatIndexESWN(kEast)], 1);
    EXPECT_EQ(g.solidSuitRunEw, 1);
    EXPECT_EQ(g.solidSuitRunNs, 0);
    EXPECT_EQ(g.solidSuitRunEwBySuit[kDiamonds].flag, 1);
    EXPECT_EQ(g.solidSuitRunEwBySuit[kDiamonds].seat, kWest);
    EXPECT_TRUE(suitRunMarked(kDiamonds));
    EXPECT_FALSE(suitRunMarked(kHearts));
    EXPECT_FALSE(suitRunMarked(7));

    // West reads the plan of its side, but West itself has started nothing.
    g.curSeat = kWest;
    g.curSuit = kDiamonds;
    g.chosenSuit = kClubs;
    EXPECT_TRUE(sidePlannedCurrentSuit());
    EXPECT_FALSE(sidePlannedChosenSuit());
    EXPECT_EQ(currentSeatSuitStatA(), kWest);
    EXPECT_FALSE(currentSeatPlayMark());
    EXPECT_TRUE(currentSideMarkC());
    // North-South have planned nothing.
    g.curSeat = kNorth;
    EXPECT_FALSE(sidePlannedCurrentSuit());
    EXPECT_FALSE(currentSideMarkC());

    clearSidePlanForCurrentSuit();  // North's side: nothing to clear
    g.curSeat = kEast;
    clearSidePlanForCurrentSuit();
    EXPECT_FALSE(sidePlannedCurrentSuit());
    EXPECT_TRUE(suitRunMarked(kDiamonds));  // the suit was still run by the side
}

TEST_F(SuitPlansTest, PlanningNoSuitChangesNothing) {
    for (std::int32_t suit : {0, 5, -1}) {
        planSuitForSide(suit);
        EXPECT_EQ(g.solidSuitRunNs, 0);
        EXPECT_EQ(g.solidSuitRunBySeat[seatIndexESWN(kNorth)], 0);
    }
    g.curSeat = 0;
    planSuitForSide(kSpades);
    EXPECT_EQ(g.solidSuitRunBySuit[kSpades], 0);
}

TEST_F(SuitPlansTest, LongerHandOfASuit) {
    struct Case {
        Seat declarer;
        Seat acting;
        Suit suit;
        Seat longer;
    };
    const Case cases[] = {
        {kNorth, kNorth, kSpades, kNorth},    // AKQ72 against J654
        {kNorth, kNorth, kHearts, kSouth},    // T98 against AKQJ
        {kWest, kWest, kDiamonds, kWest},     // seven against three
        {kWest, kWest, kHearts, kNoSeat},     // three each
        {kWest, kWest, kSpades, kEast},       // one against three
        {kWest, kWest, 0, kNoSeat},
        // Dummy acting: its own length against declarer's.
        {kWest, kEast, kSpades, kEast},
        {kWest, kEast, kDiamonds, kWest},
        {kWest, kEast, kHearts, kNoSeat},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "acting " << c.acting << " suit " << c.suit);
        playWith(c.declarer, kNoSuit);
        act(c.acting);
        g.curSuit = kClubs;
        EXPECT_EQ(longerHandOfSuit(c.suit), c.longer);
        EXPECT_EQ(g.curSuit, kClubs);
    }
}

TEST_F(SuitPlansTest, MemoSuitAndSideSuitNotes) {
    g.curSeat = kNorth;
    g.playMemoE = kHearts;
    EXPECT_FALSE(currentSeatHoldsMemoSuit());  // not planned
    g.solidSuitRunNsBySuit[kHearts].flag = 1;
    EXPECT_TRUE(currentSeatHoldsMemoSuit());
    g.curSeat = kEast;
    EXPECT_FALSE(currentSeatHoldsMemoSuit());  // East's side has no such plan
    g.curSeat = kSouth;
    g.playMemoE = kDiamonds;  // South holds no diamonds
    g.solidSuitRunNsBySuit[kDiamonds].flag = 1;
    EXPECT_FALSE(currentSeatHoldsMemoSuit());
    g.playMemoE = 0;
    EXPECT_FALSE(currentSeatHoldsMemoSuit());

    // sideValue keeps East-West first, North-South second.
    g.curSeat = kSouth;
    g.curSuit = kClubs;
    noteSideSuit();
    g.curSeat = kWest;
    g.curSuit = kHearts;
    noteSideSuit();
    EXPECT_EQ(g.sideValue[2], kClubs);
    EXPECT_EQ(g.sideValue[1], kHearts);
}

TEST_F(SuitPlansTest, OpeningLeadFlagOfTheChosenSuit) {
    struct Case {
        Suit chosen;
        Flag flags;
        bool set;
    };
    const Case cases[] = {{kClubs, 1, true}, {kClubs, 2, false}, {kClubs, 3, true},
                          {kClubs, 0, false}, {0, 1, false}, {5, 1, false}};
    for (const Case& c : cases) {
        g.suitFlagsF = {};
        g.suitFlagsF[kClubs] = c.flags;
        g.chosenSuit = c.chosen;
        EXPECT_EQ(chosenSuitFlagF(), c.set) << c.chosen << " " << int{c.flags};
    }
}

// ---- Dummy controls -----------------------------------------------------------------------

TEST_F(SuitPlansTest, DummyTopCardControlsOnceTheHigherCardsAreGone) {
    struct Case {
        Rank top;
        int played;  // the cards from the ace down already played
        bool controls;
    };
    const Case cases[] = {
        {kAce, 0, true},   {kKing, 0, false}, {kKing, 1, true},  {kQueen, 1, false},
        {kQueen, 2, true}, {kJack, 2, false}, {kJack, 3, true},  {kTen, 4, false},
    };
    // South is dummy in notrump, so no suit is controlled by a ruff.
    playWith(kNorth, kNoSuit);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "top " << c.top << " played " << c.played);
        g.cardChoiceSuitFlags = {};
        g.suitCardsOut = {};
        g.handCards[kSouth][kSpades] = {};
        g.handCards[kSouth][kSpades][1] = TheDeckRec{c.top, kSpades, 0, 0};
        g.handCards[kSouth][kSpades][2] = TheDeckRec{kTwo, kSpades, 0, 0};
        for (int k = 1; k <= c.played; ++k) {
            g.suitCardsOut[kSpades][k] = TheDeckRec{kAce + 1 - k, kSpades, 0, kEast};
        }
        markDummyControlledSuits();
        EXPECT_EQ(g.cardChoiceSuitFlags[1], c.controls ? 1 : 0);
    }
}

TEST_F(SuitPlansTest, DummyControlsItsVoidSuitsWhileItHoldsTrumps) {
    // Hearts trumps: dummy South is void in diamonds and holds the ace of hearts.
    markDummyControlledSuits();
    EXPECT_EQ(g.cardChoiceSuitFlags[suitIndexSHDC(kDiamonds)], 1);
    EXPECT_EQ(g.cardChoiceSuitFlags[suitIndexSHDC(kHearts)], 1);
    EXPECT_EQ(g.cardChoiceSuitFlags[suitIndexSHDC(kSpades)], 0);
    EXPECT_EQ(g.cardChoiceSuitFlags[suitIndexSHDC(kClubs)], 0);
    EXPECT_FALSE(allCardChoiceSuitsFlagged());

    // Without trumps in dummy there is no ruff.
    g.cardChoiceSuitFlags = {};
    g.handCards[kSouth][kHearts] = {};
    markDummyRuffingControls();
    EXPECT_EQ(g.cardChoiceSuitFlags[suitIndexSHDC(kDiamonds)], 0);
    // At notrump neither.
    g.handCards[kSouth][kHearts][1] = TheDeckRec{kTwo, kHearts, 0, 0};
    playWith(kNorth, kNoSuit);
    markDummyRuffingControls();
    EXPECT_EQ(g.cardChoiceSuitFlags[suitIndexSHDC(kDiamonds)], 0);

    g.cardChoiceSuitFlags = {0, 1, 1, 1, 1};
    EXPECT_TRUE(allCardChoiceSuitsFlagged());
}

// ---- The longest planned suit -------------------------------------------------------------

TEST_F(SuitPlansTest, LongestPlannedSuitWithTiesToTheHigherSuit) {
    struct Case {
        const char* what;
        PerSuit<Flag> planned;
        PerSuit<std::int32_t> acting;
        PerSuit<std::int32_t> dummy;
        bool excludeTrumps;
        Suit best;
    };
    const Case cases[] = {
        {"clubs and diamonds tie: diamonds", {0, 0, 0, 1, 1}, counts(4, 3, 3, 3),
         counts(2, 4, 4, 4), false, kDiamonds},
        {"hearts and clubs tie: hearts", {0, 0, 1, 1, 0}, counts(4, 3, 3, 3),
         counts(2, 4, 4, 4), false, kHearts},
        {"spades beat a tie", {0, 1, 0, 0, 1}, counts(5, 3, 2, 3), counts(2, 4, 4, 4), false,
         kSpades},
        {"the longest wins", {0, 1, 1, 1, 1}, counts(2, 3, 5, 3), counts(2, 4, 4, 4), false,
         kClubs},
        {"planned trumps counted", {0, 0, 1, 1, 0}, counts(2, 6, 2, 3), counts(2, 4, 4, 4),
         false, kHearts},
        {"planned trumps left out", {0, 0, 1, 1, 0}, counts(2, 6, 2, 3), counts(2, 4, 4, 4),
         true, kClubs},
        {"nothing planned", {0, 0, 0, 0, 0}, counts(4, 3, 3, 3), counts(2, 4, 4, 4), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
            g.solidSuitRunNsBySuit[suit].flag = c.planned[suit];
        }
        g.actingHeldCounts = c.acting;
        g.dummyHeldCounts = c.dummy;
        EXPECT_EQ(handPlayEvaluation(c.excludeTrumps), c.best);
    }
}

TEST_F(SuitPlansTest, DefenderCountsOnlyItsOwnCardsOfAPlannedSuit) {
    act(kEast);
    g.solidSuitRunEwBySuit[kSpades].flag = 1;
    g.solidSuitRunEwBySuit[kClubs].flag = 1;
    g.actingHeldCounts = counts(3, 3, 4, 3);
    g.dummyHeldCounts = counts(6, 4, 1, 0);  // dummy's spades do not help the defence
    EXPECT_EQ(handPlayEvaluation(false), kClubs);
    g.curSeat = 0;
    EXPECT_EQ(handPlayEvaluation(false), 0);
}

// ---- Short suits for a ruff ---------------------------------------------------------------

TEST_F(SuitPlansTest, SecondSingletonOfTheHandThatPlays) {
    struct Case {
        Suit trumps;
        PerSuit<std::int32_t> acting;
        Suit answer;
    };
    const Case cases[] = {
        {kHearts, counts(1, 5, 1, 6), kClubs},    // singletons in spades and clubs
        {kClubs, counts(1, 5, 1, 6), kNoSuit},    // the other singleton is a trump
        {kHearts, counts(2, 5, 1, 5), kNoSuit},   // one singleton only
        {kHearts, counts(4, 3, 3, 3), kNoSuit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trumps);
        g.trumpSuit = c.trumps;
        g.actingHeldCounts = c.acting;
        g.chosenSuit = kDiamonds;
        EXPECT_EQ(choosePlaySuit(false), c.answer);
        EXPECT_EQ(g.chosenSuit, kDiamonds);
    }
}

TEST_F(SuitPlansTest, DummyPlaysTowardDeclarersSingletons) {
    struct Case {
        const char* what;
        int lengths[4];  // declarer's spades, hearts, clubs, diamonds
        Suit answer;
    };
    const Case cases[] = {
        {"a singleton heart alone", {5, 1, 4, 3}, kNoSuit},
        {"a singleton club alone", {5, 3, 1, 4}, kClubs},
        {"singletons in clubs and diamonds: diamonds first", {6, 5, 1, 1}, kDiamonds},
        {"singletons in hearts and clubs", {6, 1, 1, 5}, kHearts},
        {"a singleton trump is no side suit", {1, 6, 3, 3}, kNoSuit},
        {"no singleton", {4, 3, 3, 3}, kNoSuit},
    };
    playWith(kNorth, kSpades);  // dummy South plays toward North
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        giveLengths(kNorth, c.lengths[0], c.lengths[1], c.lengths[2], c.lengths[3]);
        act(kSouth);
        g.chosenSuit = kHearts;
        EXPECT_EQ(choosePlaySuit(true), c.answer);
        EXPECT_EQ(g.chosenSuit, kHearts);
    }
}

TEST_F(SuitPlansTest, DeclarerPlaysTowardDummysSingletons) {
    // Dummy South holds singletons in spades and clubs; trumps hearts.
    giveLengths(kSouth, 1, 6, 1, 5);
    refreshDummySuitCounts();
    act(kNorth);
    EXPECT_EQ(choosePlaySuit(true), kSpades);
    // Only one singleton in dummy: nothing to pair it with.
    giveLengths(kSouth, 2, 5, 1, 5);
    refreshDummySuitCounts();
    EXPECT_EQ(choosePlaySuit(true), kNoSuit);
}

TEST_F(SuitPlansTest, ShortSuitsBesideTheChosenSuit) {
    struct Case {
        const char* what;
        Suit trumps;
        Suit chosen;
        PerSuit<std::int32_t> acting;
        PerSuit<std::int32_t> dummy;
        bool shortness;
    };
    const Case cases[] = {
        {"singleton spade, void diamonds, dummy short", kHearts, kClubs, counts(1, 5, 7, 0),
         counts(1, 4, 4, 4), true},
        {"dummy holds two of the singleton's suit", kHearts, kClubs, counts(1, 5, 7, 0),
         counts(2, 4, 4, 3), false},
        {"the other order", kHearts, kClubs, counts(0, 5, 7, 1), counts(4, 4, 4, 1), true},
        {"no void beside the singleton", kHearts, kClubs, counts(1, 5, 6, 1),
         counts(1, 4, 4, 4), false},
        {"trumps spades, diamonds chosen: dummy needs exactly one", kSpades, kDiamonds,
         counts(5, 1, 0, 7), counts(4, 0, 4, 5), false},
        {"trumps spades, diamonds chosen, dummy singleton", kSpades, kDiamonds,
         counts(5, 1, 0, 7), counts(4, 1, 4, 4), true},
        {"trumps hearts, spades chosen: dummy needs exactly one", kHearts, kSpades,
         counts(6, 5, 1, 0), counts(4, 4, 0, 5), false},
        {"chosen suit is trumps", kHearts, kHearts, counts(1, 5, 7, 0), counts(1, 4, 4, 4),
         false},
        {"notrump", kNoSuit, kClubs, counts(1, 5, 7, 0), counts(1, 4, 4, 4), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setTrumps(c.trumps);
        g.chosenSuit = c.chosen;
        g.actingHeldCounts = c.acting;
        g.dummyHeldCounts = c.dummy;
        EXPECT_EQ(shortSideSuitsBesideChosen(), c.shortness);
    }
}

TEST_F(SuitPlansTest, DummyShortSuitsBesideTheChosenSuit) {
    // Dummy South acts: a singleton beside a void, declarer North short in the singleton too.
    playWith(kNorth, kHearts);
    act(kSouth);
    g.chosenSuit = kClubs;
    g.dummyHeldCounts = counts(1, 6, 6, 0);
    giveLengths(kNorth, 1, 5, 3, 4);
    EXPECT_TRUE(shortSideSuitsBesideChosen());
    giveLengths(kNorth, 2, 5, 3, 3);  // declarer holds two of dummy's singleton suit
    EXPECT_FALSE(shortSideSuitsBesideChosen());
}

TEST_F(SuitPlansTest, ShortnessTestNeedsTrumpsAndTheChosenSuitInHand) {
    g.chosenSuit = kClubs;
    g.actingHeldCounts = counts(1, 5, 7, 0);
    g.dummyHeldCounts = counts(1, 4, 4, 4);
    giveLengths(kNorth, 1, 5, 7, 0);
    EXPECT_TRUE(chosenSuitShortnessTest());
    giveLengths(kNorth, 1, 0, 7, 5);  // no trump left
    EXPECT_FALSE(chosenSuitShortnessTest());
    g.chosenSuit = 0;
    EXPECT_FALSE(chosenSuitShortnessTest());
}

}  // namespace

// Naming the card in the chosen suit: the lowest card, or the top of a sequence played second or
// later, a defender's ace over dummy's singleton; and the lowest card over dummy's top card.
#include "engine/play/support/card_in_suit.h"

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/play/support/play_cursor.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/holdings.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class CardInSuitTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        setPlayContract(kSouth, kHearts);  // dummy North; East and West defend
        g.curSuit = kSpades;
    }
    void actAs(Seat seat, char letter) {
        g.curSeat = seat;
        g.bidderSeat = seat;
        g.actingLetter = letter;
    }
};

TEST_F(CardInSuitTest, LowestOrTopCard) {
    struct Case {
        const char* name;
        Seat seat;
        char letter;
        const char* holding;
        const char* dummy;
        int position;
        std::int32_t answer;
        int chosenIndex;
    } const cases[] = {
        {"defender's ace over dummy's singleton", kEast, 'E', "A73", "5", 2, 1, 1},
        {"defender's ace over dummy's doubleton", kEast, 'E', "A73", "54", 2, 3, 3},
        // The ace over dummy's singleton heads a sequence: played second it counts as the top
        // of the sequence; on lead it is simply the top card.
        {"A-K-Q-3 second over dummy's singleton: the ace, as the top", kEast, 'E', "AKQ3", "5", 2,
         -1, 1},
        {"A-K-Q-3 on lead over dummy's singleton: the ace", kEast, 'E', "AKQ3", "5", 1, 1, 1},
        {"K-Q-J-4 second in hand: the king", kEast, 'E', "KQJ4", "54", 2, -1, 1},
        {"K-Q-J-10 continues the sequence: the ten", kEast, 'E', "KQJT", "54", 2, 4, 4},
        {"K-Q-J-4 on lead: the lowest", kEast, 'E', "KQJ4", "54", 1, 4, 4},
        {"declarer's king under dummy's ace: the lowest", kSouth, 'S', "KQJ4", "A5", 2, 4, 4},
    };
    for (const Case& c : cases) {
        actAs(c.seat, c.letter);
        setHolding(c.seat, kSpades, c.holding);
        setHolding(kNorth, kSpades, c.dummy);
        g.trickPosition = c.position;
        g.chosenCardIndex = 0;
        EXPECT_EQ(chooseLowestOrTopInSuit(), c.answer) << c.name;
        EXPECT_EQ(g.chosenCardIndex, c.chosenIndex) << c.name;
        EXPECT_EQ(g.chosenSuit, kSpades) << c.name;
        EXPECT_EQ(g.bidderSeat, c.seat) << c.name;
    }
}

TEST_F(CardInSuitTest, VoidSeatChoosesNothing) {
    actAs(kEast, 'E');
    g.chosenSuit = kClubs;
    g.curCardIndex = 5;
    EXPECT_EQ(chooseLowestOrTopInSuit(), 0);
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.curCardIndex, 1);
}

TEST_F(CardInSuitTest, LowestCardOverDummysTop) {
    actAs(kEast, 'E');
    g.establishSuit = kSpades;
    g.notrumpLeadSuit = kDiamonds;  // East holds none: the suit being established is used
    setHolding(kEast, kSpades, "KT72");
    setHolding(kNorth, kSpades, "95");
    EXPECT_TRUE(lowestCardOverDummyTop(false));
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.chosenCardIndex, 2);  // the ten
    setHolding(kNorth, kSpades, "");  // a void dummy: the lowest card
    EXPECT_TRUE(lowestCardOverDummyTop(false));
    EXPECT_EQ(g.chosenCardIndex, 4);
    setHolding(kNorth, kSpades, "A");
    EXPECT_FALSE(lowestCardOverDummyTop(false));
    g.establishSuit = 0;
    g.chosenSuit = kClubs;
    EXPECT_FALSE(lowestCardOverDummyTop(false));
    EXPECT_EQ(g.chosenSuit, 0);
}

TEST_F(CardInSuitTest, HighestTopCardSuitPrefersTheLowerSuitOnATie) {
    setPlayContract(kSouth, kNoSuit);
    g.savedLeadSeat = kNorth;
    g.actingLetter = 'N';  // dummy acts: every suit is looked at
    setHolding(kNorth, kSpades, "K4");
    setHolding(kNorth, kHearts, "K9");
    setHolding(kNorth, kClubs, "Q2");
    EXPECT_TRUE(highestTopCardSuit());
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.chosenCardIndex, 1);
    EXPECT_EQ(g.curSeat, kNorth);
}

// At the Advanced level declarer, with trumps in both hands and some still out, leads a trump:
// the lowest from A-K-x-x.
TEST_F(CardInSuitTest, AdvancedTrumpLead) {
    struct Case {
        const char* why;
        Flag advanced;
        const char* dummyTrumps;
        std::int32_t dummyCount;
        std::int32_t trumpsPlayed;
        bool expected;
    } const cases[] = {
        {"trumps out: the two of hearts", 1, "Q54", 3, 0, true},
        {"below the Advanced level", 0, "Q54", 3, 0, false},
        {"dummy without trumps", 1, "", 0, 0, false},
        {"every trump accounted for", 1, "Q54", 3, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        actAs(kSouth, 'S');
        g.levelAdvanced = c.advanced;
        g.playRuleFlagE = 1;
        setHolding(kSouth, kHearts, "AK32");
        setHolding(kNorth, kHearts, c.dummyTrumps);
        g.actingHeldCounts[kHearts] = 4;
        g.dummyHeldCounts[kHearts] = c.dummyCount;
        g.ewTrumpsPlayed = c.trumpsPlayed;
        g.trickPosition = 1;
        g.chosenCardIndex = 0;
        EXPECT_EQ(advancedTrumpLeadRule(), c.expected);
        if (c.expected) {
            EXPECT_EQ(g.curSuit, kHearts);
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenCardIndex, 4);
        }
    }
}

// The first suit flagged at the start of play (spades here) in 3NT by North: the lowest card of
// it when the side's top cards sit with the hand that holds no more of the suit than the other.
// Dummy plays with declarer's counts, as the play loads them for it; the rule leaves them so
// for the lead rules that read them after it, whether or not it names a card.
TEST_F(CardInSuitTest, LowestCardInFlaggedSuitKeepsTheCountsItPlaysWith) {
    struct Case {
        const char* why;
        const char* deal;
        Seat actor;
        int chosenIndex;  // 0: no card named
    } const cases[] = {
        {"dummy's 7-6-5 opposite declarer's A-K-Q: dummy's five",
         "N:AKQ.AKQ2.AKQ2.32 JT98.JT9.JT9.JT9 765.876.876.8765 432.543.543.AKQ4", kSouth, 3},
        {"dummy's 7-6-5 opposite declarer's A-K-Q-J: no card from dummy",
         "N:AKQJ.AKQ.AKQ2.32 T98.JT92.JT9.JT9 765.876.876.8765 432.543.543.AKQ4", kSouth, 0},
        {"declarer's 7-6-5-4-3 under dummy's A-K-Q: declarer's three",
         "N:76543.AKQ.AKQ.32 JT9.JT9.JT92.JT9 AKQ.876.876.8765 82.5432.543.AKQ4", kNorth, 5},
        {"declarer's A-K-Q level with dummy's 7-6-5: no card from declarer",
         "N:AKQ.AKQ2.AKQ2.32 JT98.JT9.JT9.JT9 765.876.876.8765 432.543.543.AKQ4", kNorth, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kNorth, kNoSuit);
        playAsSeat(c.actor);
        recountActingHand();
        refreshDummySuitCounts();
        if (c.actor == kSouth) {
            setActingSeatToPartner();  // declarer's counts, as the play loads them for dummy
            g.bidderSeat = kSouth;
        }
        g.seatFlagK[suitIndexSHDC(kSpades)] = 1;
        const PerSuit<std::int32_t> counts = g.actingHeldCounts;
        lowestCardInFlaggedSuit();
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.chosenCardIndex, c.chosenIndex);
        EXPECT_EQ(g.curSeat, c.actor);
        EXPECT_EQ(g.bidderSeat, c.actor);
        EXPECT_EQ(g.actingHeldCounts, counts);
    }
}

}  // namespace

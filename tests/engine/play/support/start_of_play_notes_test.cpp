// The notes the start of play takes of dummy's lengths and of a seat's honour holdings and
// finesse holdings, and the partnership's lengths and high cards.
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/support/dummy_hand_count.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/start_of_play_notes.h"
#include "tests/support/holdings.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class StartNotesTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        setPlayContract(kNorth, kNoSuit);
        g.callLevel = '3';
        playAsSeat(kNorth);
    }

    // A hand as four holdings: spades, hearts, clubs, diamonds.
    void holdHand(Seat seat, std::string_view s, std::string_view h, std::string_view c,
                  std::string_view d) {
        setHolding(seat, kSpades, s);
        setHolding(seat, kHearts, h);
        setHolding(seat, kClubs, c);
        setHolding(seat, kDiamonds, d);
    }

    // Declarer North's counts and dummy South's, as the start of play takes them.
    void countBoth() {
        g.curSeat = kSouth;
        countDummyHand(true);
        g.curSeat = kNorth;
        g.bidderSeat = kNorth;
        recountActingHand();
    }
};

TEST_F(StartNotesTest, DummyCountsAndTheLongestSuitAtTheStart) {
    struct Case {
        const char* what;
        const char* hand[4];
        Suit longest;
    };
    const Case cases[] = {
        {"5-4-2-2", {"AKQJT", "5432", "32", "AK"}, kSpades},
        {"4-4-3-2", {"AKQJ", "5432", "432", "AK"}, kNoSuit},
        {"7 clubs", {"2", "32", "AKQJT98", "432"}, kClubs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        holdHand(kSouth, c.hand[0], c.hand[1], c.hand[2], c.hand[3]);
        g.curSeat = kSouth;
        g.curSuit = kHearts;
        g.curCardIndex = 3;
        countDummyHand(true);
        EXPECT_EQ(g.countedLongestSuit, c.longest);
        for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
            const auto length = static_cast<std::int32_t>(std::string_view(c.hand[suit - 1]).size());
            EXPECT_EQ(g.dummyHeldCounts[suit], length);
            EXPECT_EQ(g.dummyOriginalLengths[suit], length);
        }
        EXPECT_EQ(g.curSuit, kHearts);
        EXPECT_EQ(g.curCardIndex, 3);
    }
    // During the play only the counts move; the lengths at the start stay.
    setHolding(kSouth, kClubs, "AK");
    countDummyHand(false);
    EXPECT_EQ(g.dummyHeldCounts[kClubs], 2);
    EXPECT_EQ(g.dummyOriginalLengths[kClubs], 7);
}

TEST_F(StartNotesTest, PartnershipLengthsAndHighCards) {
    holdHand(kNorth, "AKT32", "Q5", "J9876", "2");
    holdHand(kSouth, "QJ4", "AK432", "5", "T987");
    countBoth();
    // Spades 5+3, hearts 2+5, clubs 5+1, diamonds 1+4: spades longest.
    EXPECT_EQ(longestSuitWithDummy(), kSpades);
    EXPECT_EQ(countPartnershipTensOrBetter(kSpades), 5);  // A K T and Q J
    g.curSuit = kClubs;
    EXPECT_EQ(countPartnershipTensOrBetter(0), 1);        // only the jack
    EXPECT_EQ(countPartnershipTensOrBetter(kDiamonds), 1);
    EXPECT_EQ(g.curSuit, kClubs);
    // A shared longest total gives no suit.
    setHolding(kSouth, kHearts, "AK6543");
    countBoth();
    EXPECT_EQ(longestSuitWithDummy(), kNoSuit);
}

TEST_F(StartNotesTest, PartnersSideSuitSingletons) {
    holdHand(kSouth, "5", "AK432", "7", "T98765");
    g.curSeat = kNorth;
    g.trumpSuit = kClubs;
    g.chosenSuit = kHearts;
    EXPECT_TRUE(partnerHasSingletonSideSuit());
    EXPECT_EQ(g.chosenSuit, kSpades);  // the club singleton is a trump
    g.trumpSuit = kSpades;
    EXPECT_TRUE(partnerHasSingletonSideSuit());
    EXPECT_EQ(g.chosenSuit, kClubs);   // the last side singleton
    holdHand(kSouth, "54", "AK432", "72", "T9876");
    g.chosenSuit = kHearts;
    EXPECT_FALSE(partnerHasSingletonSideSuit());
    EXPECT_EQ(g.chosenSuit, kHearts);
}

TEST_F(StartNotesTest, HonourCountsAgainstDummysLength) {
    // Dummy South started with five cards in every suit shown here.
    holdHand(kSouth, "65432", "65432", "65432", "65432");
    struct Case {
        const char* holding;
        bool noted;
        std::int32_t count;  // dummy's five less the honour's rank from the top
    };
    const Case cases[] = {
        {"A2", true, 4},     {"K32", true, 3},  {"Q432", true, 2},  {"K2", false, 0},
        {"Q32", false, 0},   {"A", false, 0},   {"J5432", false, 0}, {"T9876", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holding);
        holdHand(kNorth, c.holding, "", "", "");
        countBoth();
        g.seatSuitCounts = {};
        g.trumpContract = 1;
        noteLongHonourSuits();
        EXPECT_EQ(g.seatSuitCounts[seatIndexNSEW(kNorth)][kSpades], c.noted ? c.count : 0);
    }
    // The count itself for every honour, whatever the length: the jack covers four.
    holdHand(kNorth, "J5432", "", "", "");
    g.seatSuitCounts = {};
    noteSeatHonourCount(kSpades);
    EXPECT_EQ(g.seatSuitCounts[seatIndexNSEW(kNorth)][kSpades], 1);
}

TEST_F(StartNotesTest, DummysLongKingJackSuitAtNotrump) {
    holdHand(kNorth, "A2", "32", "5", "5");
    holdHand(kSouth, "KQJ43", "KQJ432", "KQJ5432", "AKJ432");
    countBoth();
    g.trumpContract = 0;
    g.cardChoiceSuitFlags = {};
    noteLongHonourSuits();
    // Only K-Q-J suits of six cards or more: not five spades, not diamonds headed by the ace.
    EXPECT_EQ(g.cardChoiceSuitFlags[suitIndexSHDC(kSpades)], 0);
    EXPECT_EQ(g.cardChoiceSuitFlags[suitIndexSHDC(kHearts)], 1);
    EXPECT_EQ(g.cardChoiceSuitFlags[suitIndexSHDC(kClubs)], 1);
    EXPECT_EQ(g.cardChoiceSuitFlags[suitIndexSHDC(kDiamonds)], 0);
    EXPECT_EQ(g.curSuit, kClubs);  // the last such suit stays current
}

TEST_F(StartNotesTest, LeadTowardTheAceQueen) {
    struct Case {
        const char* what;
        const char* north;
        const char* south;
        Flag northLeads;
        Flag southLeads;
    };
    const Case cases[] = {
        {"dummy's A-Q: declarer leads toward it", "JT9", "AQ2", 1, 0},
        {"declarer's A-Q: dummy leads toward it", "AQ5", "432", 0, 1},
        {"the king already accounted for", "AQ5", "K32", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        holdHand(kNorth, c.north, "", "", "");
        holdHand(kSouth, c.south, "", "", "");
        countBoth();
        g.seatSuitPlayMemo = {};
        g.curSuit = kHearts;
        noteFinesseHoldingsAtStart();
        EXPECT_EQ(g.seatSuitPlayMemo[seatIndexNSEW(kNorth)][kSpades], c.northLeads ? kSpades : 0);
        EXPECT_EQ(g.seatSuitPlayMemo[seatIndexNSEW(kSouth)][kSpades], c.southLeads ? kSpades : 0);
        EXPECT_EQ(g.curSeat, kNorth);
        EXPECT_EQ(g.curSuit, kHearts);
    }
}

TEST_F(StartNotesTest, SuitsLedBySeat) {
    g.curSeat = kWest;
    g.chosenSuit = kDiamonds;
    markSuitLedBySeat();
    // Blocks North, South, West, East.
    EXPECT_EQ(g.seatLedSuit[3][kDiamonds], 1);
    g.chosenSuit = 0;
    markSuitLedBySeat();  // no suit: nothing
    EXPECT_EQ(g.seatLedSuit[3][kSpades], 0);
}

}  // namespace

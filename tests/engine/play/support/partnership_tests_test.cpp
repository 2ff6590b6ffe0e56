// The partnership's holding tests and counts, on positions worked out by hand: high cards
// between the two hands, bare kings, promoted cards, remembered plans and the dealt honours.
#include "engine/play/support/partnership_tests.h"
#include "engine/core/global.h"
#include "engine/play/support/partnership_holdings.h"
#include "tests/support/holdings.h"
#include "tests/support/partnership_position.h"
#include "tests/support/record_fixture.h"

namespace {

class PartnershipTestsTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        setPlayContract(kSouth, kNoSuit);  // South declares, North is dummy
        g.callLevel = '3';
        g.curSeat = kSouth;
        g.bidderSeat = kSouth;
        g.curSuit = kSpades;
    }
};

TEST_F(PartnershipTestsTest, HighCardCountsOfThePair) {
    struct Case {
        const char* seat;
        const char* partner;
        int ninesOrBetter;  // first four of each hand, nine or higher
        int tensOrBetter;   // first five of each hand, ten or higher
    };
    const Case cases[] = {
        {"AK92", "QT", 5, 4},   // the two is not counted; partner's ten is
        {"AKQJT", "98", 5, 5},  // only four of ours count for nines; the eight never
        {"T987", "J9", 4, 2},   // ten and nine, jack and nine
        {"", "", 0, 0},        {"AKQJT9", "", 4, 5},  // the sixth card is beyond the count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.seat) + " opposite " + c.partner);
        setHolding(kSouth, kSpades, c.seat);
        setHolding(kNorth, kSpades, c.partner);
        EXPECT_EQ(countPartnershipNinesOrBetter(kSpades), c.ninesOrBetter);
        EXPECT_EQ(countPartnershipNinesOrBetter(0), c.ninesOrBetter);  // curSuit
        EXPECT_EQ(countPartnershipTensOrBetter(kSpades), c.tensOrBetter);
        EXPECT_EQ(countPartnershipTensOrBetter(-1), c.tensOrBetter);  // below 1: curSuit too
        EXPECT_EQ(partnershipHasNinesOrBetter(kSpades, true), c.ninesOrBetter == 3);
        EXPECT_EQ(partnershipHasNinesOrBetter(kSpades, false), c.ninesOrBetter == 4);
    }
    // A named suit is counted without moving the cursor.
    setHolding(kSouth, kHearts, "AKQ");
    EXPECT_EQ(countPartnershipTensOrBetter(kHearts), 3);
    EXPECT_EQ(g.curSuit, kSpades);
}

TEST_F(PartnershipTestsTest, KingDoubletonOppositeLow) {
    struct Case {
        const char* seat;
        const char* partner;
        bool bare;
    };
    const Case cases[] = {
        {"KJ", "98", true},   // K-J opposite nine-high
        {"KQ", "96", false},  // the second card is the queen
        {"K5", "T4", false},  // partner's ten is too high
        {"K5", "", true},     // opposite a void
        {"852", "K3", true},  // partner's K-x opposite our nine-high
        {"K", "5", false},    // a singleton king
        {"K54", "9", false},  // three cards
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.seat) + " opposite " + c.partner);
        setHolding(kSouth, kSpades, c.seat);
        setHolding(kNorth, kSpades, c.partner);
        EXPECT_EQ(kingDoubletonOppositeLow(), c.bare);
    }
}

TEST_F(PartnershipTestsTest, BottomOfThePlayedRun) {
    struct Case {
        const char* seat;
        const char* played;
        int bottom;
    };
    const Case cases[] = {
        {"52", "AKQ", kQueen},  // ace, king, queen gone: the queen ends the run
        {"A5", "K", kKing},     // our ace with the king played, queen not: the king
        {"A5", "KQ", kQueen},  {"52", "AQ", kAce},  // the king is missing from the run
        {"52", "KQ", 1},                            // neither the ace played nor ours
        {"52", "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("played ") + c.played);
        setHolding(kSouth, kSpades, c.seat);
        setPlayed(kSpades, c.played);
        EXPECT_EQ(bottomOfPlayedRun(), c.bottom);
    }
}

TEST_F(PartnershipTestsTest, OneTopHonourOutWithTheJackAccounted) {
    struct Case {
        const char* seat;
        const char* partner;
        const char* played;
        bool oneOut;
    };
    const Case cases[] = {
        {"KQJ", "", "", true},    // only the ace is out
        {"AQ", "J", "", true},    // only the king
        {"AK", "J2", "", true},   // only the queen
        {"AKQJ", "", "", false},  // nothing is out
        {"AK", "", "", false},    // queen and jack out
        {"KQ", "", "", false},    // ace and jack out
        {"Q", "J", "AK", false},  // nothing is out (the ace and king were played)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.seat) + " / " + c.partner + " / " + c.played);
        setHolding(kSouth, kSpades, c.seat);
        setHolding(kNorth, kSpades, c.partner);
        setPlayed(kSpades, c.played);
        EXPECT_EQ(oneTopHonourOutJackAccounted(), c.oneOut);
    }
}

TEST_F(PartnershipTestsTest, BothHandsLow) {
    // Eight cards between us with no honour below the top in either hand.
    holdHand(kSouth, "Q76.-.-.-");
    holdHand(kNorth, "J8542.-.-.-");
    askFor(kSouth);
    g.curSuit = kSpades;
    EXPECT_TRUE(bothHandsLowInSuit());
    setPlayed(kSpades, "AK32");  // a fourth card gone
    EXPECT_FALSE(bothHandsLowInSuit());
    setPlayed(kSpades, "");
    holdHand(kNorth, "JT542.-.-.-");  // partner's third card the five, but the ten second
    EXPECT_TRUE(bothHandsLowInSuit());
    holdHand(kNorth, "JT942.-.-.-");  // partner's nine third is too high
    EXPECT_FALSE(bothHandsLowInSuit());
    holdHand(kNorth, "J8542.-.-.-");
    holdHand(kSouth, "Q7.-.-.-");  // our hand has no third card
    askFor(kSouth);
    g.curSuit = kSpades;
    EXPECT_FALSE(bothHandsLowInSuit());
}

TEST_F(PartnershipTestsTest, SuitsOverTheHands) {
    // Partner down to hearts alone; the seat without an ace on top.
    holdHand(kSouth, "KQ2.J32.KJ.Q2");
    holdHand(kNorth, "-.AQ9.-.-");
    EXPECT_TRUE(holdsNoAce());
    EXPECT_EQ(partnersOnlySuit(), kHearts);
    holdHand(kNorth, "-.-.-.-");
    EXPECT_EQ(partnersOnlySuit(), kNoSuit);  // void everywhere
    holdHand(kNorth, "2.A.-.-");
    EXPECT_EQ(partnersOnlySuit(), kNoSuit);  // two suits
    holdHand(kSouth, "KQ2.J32.AJ.Q2");
    EXPECT_FALSE(holdsNoAce());

    // The auction's suits: suitBidInAuction runs spades, hearts, diamonds, clubs.
    g.suitBidInAuction[4] = 1;  // clubs
    EXPECT_FALSE(isSuitUnbid(kClubs));
    EXPECT_TRUE(isSuitUnbid(kDiamonds));
    EXPECT_FALSE(isSuitUnbid(0));
    EXPECT_FALSE(isSuitUnbid(5));
}

TEST_F(PartnershipTestsTest, LedCardTouchingThePlayedCards) {
    g.ledCardSuit = kHearts;
    struct Case {
        int led;
        const char* played;  // the led card among them
        bool touches;
    };
    const Case cases[] = {
        {kQueen, "AKQ", true},  // the queen just below the king played
        {kJack, "AKJ", false},  // the queen is missing between
        {kAce, "A", false},     // nothing played above the card led
        {kNine, "KT9", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.played);
        g.ledCardRank = c.led;
        setPlayed(kHearts, c.played);
        EXPECT_EQ(ledCardTouchesPlayedCard(), c.touches);
    }
}

TEST_F(PartnershipTestsTest, ChosenSuitHonoursAndPlanMemos) {
    g.chosenSuit = kClubs;
    setHolding(kSouth, kClubs, "K5");
    setHolding(kNorth, kClubs, "Q4");
    setPlayed(kClubs, "");
    EXPECT_TRUE(chosenSuitTopHonourOut());  // the ace is out
    setPlayed(kClubs, "A2");
    EXPECT_FALSE(chosenSuitTopHonourOut());

    g.planSuit = kDiamonds;
    g.planMemoB = PlanMemo{kSouth, kDiamonds, 0};
    g.curSuit = kDiamonds;
    EXPECT_TRUE(planMemoBOpenForCurrent());
    EXPECT_TRUE(planMemoBOpenForPlanSuit());
    g.planMemoB.flag = 1;
    EXPECT_FALSE(planMemoBOpenForCurrent());
    g.planMemoB = PlanMemo{kNorth, kDiamonds, 0};
    EXPECT_FALSE(planMemoBOpenForPlanSuit());
}

TEST_F(PartnershipTestsTest, DummysLowSideSuits) {
    setTrumps(kHearts);
    holdHand(kNorth, "962.AKQ.987.A2");  // dummy: spades and diamonds nine-high or lower
    EXPECT_TRUE(dummyHasTwoLowSideSuits(kNoSuit));
    EXPECT_FALSE(dummyHasTwoLowSideSuits(kSpades));  // only diamonds is left
    holdHand(kNorth, "962.AKQ.-.A2");                // a void counts as low
    EXPECT_TRUE(dummyHasTwoLowSideSuits(kNoSuit));
}

TEST_F(PartnershipTestsTest, DummyHoldsTheTrumpsStillOut) {
    setPlayContract(kEast, kSpades);  // East declares; West is dummy, South defends
    holdHand(kSouth, "-.KQ2.J32.Q32");
    holdHand(kWest, "J52.-.-.-");
    setPlayed(kSpades, "AKQT987643");  // ten played, the other three with dummy
    askFor(kSouth);
    EXPECT_TRUE(dummyHoldsRemainingTrumps());
    setPlayed(kSpades, "AKQT98764");
    EXPECT_FALSE(dummyHoldsRemainingTrumps());
    holdHand(kSouth, "3.KQ2.J32.Q32");
    EXPECT_FALSE(dummyHoldsRemainingTrumps());  // the seat is not void
}

TEST_F(PartnershipTestsTest, TheLongestSuitRunsFree) {
    // South declares in notrump with six clubs headed by A-K; three clubs are out.
    holdHand(kSouth, "A2.K2.2.AKQJ32");
    holdHand(kNorth, "K3.A3.3.-");
    setPlayed(kClubs, "T987");
    askFor(kSouth);
    g.curSuit = kClubs;
    g.chosenSuit = kNoSuit;
    // Clubs: 6 held + 4 played = 10: only the master test of 12 or 11 cards could pass.
    EXPECT_FALSE(longestSuitRunsFree());
    setPlayed(kClubs, "T98765");  // 6 + 6 = 12 with our ace on top
    EXPECT_TRUE(longestSuitRunsFree());
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.curSuit, kClubs);
    // The counts are those of the suit current on entry: from spades (2 held, 0 played) the
    // clubs cannot run.
    g.curSuit = kSpades;
    g.chosenSuit = kNoSuit;
    EXPECT_FALSE(longestSuitRunsFree());
    EXPECT_EQ(g.curSuit, kSpades);
}

TEST_F(PartnershipTestsTest, DealtHonoursOfThePair) {
    // The dealt hands: South (acting) A-Q of spades, North the king.
    const auto deal = [&](Seat seat, std::initializer_list<TheDeckRec> cards) {
        int slot = 1;
        g.dealtHands[seat] = {};
        for (const TheDeckRec& card : cards) g.dealtHands[seat][slot++] = card;
    };
    deal(kSouth,
         {{kAce, kSpades, 0, kSouth}, {kQueen, kSpades, 0, kSouth}, {kKing, kHearts, 0, kSouth}});
    deal(kNorth, {{kKing, kSpades, 0, kNorth}, {kTwo, kSpades, 0, kNorth}});
    g.curSeat = kSouth;
    g.bidderSeat = kSouth;
    EXPECT_TRUE(partnershipDealtHonoursAre(kSpades, false));
    EXPECT_FALSE(partnershipDealtHonoursAre(kSpades, true));
    EXPECT_FALSE(partnershipDealtHonoursAre(kHearts, false));
    EXPECT_FALSE(partnershipDealtHonoursAre(kHearts, true));  // one honour only
    EXPECT_FALSE(partnershipDealtHonoursAre(0, false));
}

}  // namespace

// Ruff, entry and crossing pickers, on positions worked out by hand: South declares in hearts
// with North as dummy unless a case says otherwise.
#include "engine/play/support/ruff_entry_pickers.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "tests/support/holdings.h"
#include "tests/support/partnership_position.h"
#include "tests/support/record_fixture.h"

namespace {

class RuffEntryTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        setPlayContract(kSouth, kHearts);
        g.callLevel = '4';
    }

    void position(const char* south, const char* north) {
        holdHand(kSouth, south);
        holdHand(kNorth, north);
        askFor(kSouth);
        g.curSuit = kHearts;
        g.chosenSuit = kNoSuit;
    }
};

TEST_F(RuffEntryTest, TopHonoursBesideAVoidLookAtOneSuitOnly) {
    // Void in spades: only diamonds is looked at, not clubs with its four top honours.
    position("-.AK2.5432.AKQJ", "5432.QJ3.K6.T98");
    EXPECT_FALSE(findTopHonourSuitBesideVoid());
    EXPECT_EQ(g.chosenSuit, kSpades);  // the void the search found
    // With the four top diamonds between us instead, diamonds is answered.
    position("-.AK2.AKQJ.5432", "5432.QJ3.6.T98");
    g.playMemoH = kClubs;
    EXPECT_TRUE(findTopHonourSuitBesideVoid());
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    EXPECT_EQ(g.playMemoH, 0);
    EXPECT_EQ(g.curSuit, kHearts);
}

TEST_F(RuffEntryTest, SeatHonourOverDummysLongSuit) {
    // Dummy's longest suit clubs with the queen second and two trumps; dummy's spades and
    // diamonds are nine-high: our K second wins.
    position("A2.AKQJ5.AQ3.AK4", "93.42.852.QJ7654");
    g.countedLongestSuit = kClubs;
    EXPECT_FALSE(seatHonourOverDummysLongSuit());  // dummy's jack second wants our queen second
    holdHand(kNorth, "93.42.852.AQ7654");
    askFor(kSouth);
    EXPECT_TRUE(seatHonourOverDummysLongSuit());
    g.countedLongestSuit = kNoSuit;  // a tie for dummy's longest
    EXPECT_FALSE(seatHonourOverDummysLongSuit());
}

TEST_F(RuffEntryTest, PartnersSignalledSuit) {
    position("A2.AKQJ5.AQ3.AK4", "93.42.852.AQ7654");
    const int partnerRow = seatIndexNSWE(kNorth);
    // Partner's recorded suit (seatSignalSuit runs N, E, W, S) is none: nothing to answer.
    EXPECT_FALSE(choosePartnersSignalledSuit());
    g.seatSignalSuit[seatIndexNEWS(kNorth)] = kDiamonds;
    g.seatSuitSignalTable[partnerRow][suitIndexSHDC(kDiamonds)] = SignalCell{kEight, 0, 0};
    EXPECT_TRUE(choosePartnersSignalledSuit());
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    // A second remembered rank: the signal was not a single card.
    g.seatSuitSignalTable[partnerRow][suitIndexSHDC(kDiamonds)].second = kTwo;
    g.chosenSuit = kNoSuit;
    EXPECT_FALSE(choosePartnersSignalledSuit());
}

TEST_F(RuffEntryTest, CrossRuffReadinessLeavesTheCursorOnTrumps) {
    position("A2.AKQJ5.AQ3.AK4", "93.9842.852.Q765");
    g.planTrickTarget = 10;
    g.curSuit = kClubs;
    g.playMemoH = kSpades;
    crossRuffSuitsReady();
    EXPECT_EQ(g.curSuit, kHearts);
    EXPECT_EQ(g.playMemoH, kHearts);
    g.planTrickTarget = 8;  // too low a target: false, and still on trumps
    g.curSuit = kClubs;
    EXPECT_FALSE(crossRuffSuitsReady());
    EXPECT_EQ(g.curSuit, kHearts);
}

TEST_F(RuffEntryTest, WinningSingletonWithoutAnotherCash) {
    // Our singleton ace of spades opposite partner's length, no other suit to cash: spades.
    position("A.T98.J432.J5432", "8765.32.Q65.Q76");
    EXPECT_TRUE(findWinningSingletonWithoutCash());
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.curSuit, kHearts);
    // A singleton that is not a winner (the king with the ace out): no suit.
    position("K.T98.J432.J5432", "8765.32.Q65.Q76");
    EXPECT_FALSE(findWinningSingletonWithoutCash());
}

TEST_F(RuffEntryTest, EntryToPartnerInAPlannedSuit) {
    // Spades planned with the seat void and partner holding them; diamonds planned with our
    // low card under partner's ace.
    position("-.AKQ.32.AK432", "K5432.J2.A4.QJ");
    g.solidSuitRunNsBySuit[kSpades].flag = 1;
    g.solidSuitRunNsBySuit[kDiamonds].flag = 1;
    EXPECT_TRUE(findEntryToPartnerInPlannedSuit());
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    // A second planned suit with the seat void: the crossing is not looked for.
    g.solidSuitRunNsBySuit[kClubs].flag = 1;
    holdHand(kSouth, "-.AKQ.32.-");
    askFor(kSouth);
    g.chosenSuit = kNoSuit;
    EXPECT_FALSE(findEntryToPartnerInPlannedSuit());
}

TEST_F(RuffEntryTest, DummysEntryToDeclarerReadsDummysOwnLowestCard) {
    // Dummy (North) to lead with declarer's counts loaded, as in play: spades planned with
    // dummy void and declarer holding them, diamonds planned with cards in both hands. Dummy
    // crosses in diamonds only when its own lowest diamond is under declarer's top one.
    struct Case {
        const char* south;
        const char* north;
        bool entry;
    };
    const Case cases[] = {
        // Dummy's K-Q over declarer's J-x-x-x: no card of dummy's gets under the jack.
        {"AK65.QJ5.J432.65", "-.432.KQ.AKQJT987", false},
        // Dummy's K-Q-x-x beside declarer's J-x: the two goes under the jack.
        {"AK765.QJ5.J4.876", "-.432.KQ32.AKQJT9", true},
        // Dummy's K-x under declarer's Q-J-x-x: the two goes under the queen.
        {"AK65.QJ5.QJ43.65", "-.432.K2.AKQJT987", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.north);
        position(c.south, c.north);  // declarer's counts in the acting hand
        g.bidderSeat = kNorth;
        g.curSeat = kNorth;
        g.solidSuitRunNsBySuit[kSpades].flag = 1;
        g.solidSuitRunNsBySuit[kDiamonds].flag = 1;
        EXPECT_EQ(findEntryToPartnerInPlannedSuit(), c.entry);
        if (c.entry) {
            EXPECT_EQ(g.chosenSuit, kDiamonds);
        }
    }
}

}  // namespace

namespace {

TEST_F(RuffEntryTest, PartnersSuitToEstablishUnderOurHonours) {
    // Three notrump by North, South (dummy) to play. South holds spades and hearts only,
    // North spades and the last four diamonds, which North cashes. With North on lead, its
    // J-T of spades runs under South's K-Q (the ace is out): spades are the suit to set up.
    setPlayContract(kNorth, kNoSuit);
    g.callLevel = '3';
    holdHand(kEast, "A98.AKQJ.-.AKQ");
    holdHand(kWest, "765.T98.-.JT9");
    setPlayed(kDiamonds, "T98765432");
    position("KQ32.5432.-.-", "JT4.-.AKQJ.-");
    EXPECT_TRUE(findPartnerSuitToEstablish());
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.curSeat, kSouth);
    EXPECT_EQ(g.curSuit, kHearts);
    // Partner's honours above ours: no suit to set up from partner's side.
    position("JT32.5432.-.-", "KQ4.-.AKQJ.-");
    EXPECT_FALSE(findPartnerSuitToEstablish());
}

}  // namespace

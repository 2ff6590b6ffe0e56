// The last defence lead rules: with two suits left the defender leads low in the suit dummy
// cannot hold, but not from a singleton that would block partner's suit.
#include "engine/play/notrump/defence_final_rules.h"

#include "engine/core/card_ranks.h"
#include "engine/core/seat_order.h"
#include "tests/engine/play/support/support_position.h"
#include "tests/support/auction_state.h"

namespace {

// East declares three notrump; South defends with West (dummy) on its left, late in the play.
class DefenceFinalRulesTest : public SupportPositionTest {
protected:
    void SetUp() override {
        SupportPositionTest::SetUp();
        contract(kEast, kNoSuit, '3');
        g.tricksPlayed = 9;
        g.lastTrickWinner = TheDeckRec{kAce, kClubs, 0, kSouth};
        // Dummy's top cards are all the ten or higher and no suit is strictly its shortest.
        setHolding(kWest, kSpades, "KT");
        setHolding(kWest, kHearts, "AT");
        setHolding(kWest, kClubs, "QJ9");
        setHolding(kWest, kDiamonds, "KQ");
        setHolding(kSouth, kHearts, "J72");
    }
};

TEST_F(DefenceFinalRulesTest, TwoSuitEndingLeadsLowInTheSuitDummyCannotHold) {
    // Hearts hold (South's three over dummy's two); in spades dummy's king covers South's queen:
    // South leads its low spade.
    setHolding(kSouth, kSpades, "Q8");
    countHands();
    Flag decided = 0;
    notrumpDefenceFinalRules(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.chosenCardIndex, 2);
}

TEST_F(DefenceFinalRulesTest, NoLeadFromASingletonThatWouldBlock) {
    // South's singleton spade without the master opposite dummy's two, every other spade
    // played: the low heart instead.
    setHolding(kSouth, kSpades, "8");
    setPlayed(kSpades, "AQJ9765432");
    countHands();
    Flag decided = 0;
    notrumpDefenceFinalRules(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 3);
}

TEST_F(DefenceFinalRulesTest, NothingFiresAndTheLastTricksSuitIsCurrent) {
    // Three suits left and no rule applies: undecided, curSuit back on the last trick's suit.
    setHolding(kSouth, kSpades, "Q8");
    setHolding(kSouth, kDiamonds, "J");
    countHands();
    g.curSuit = kHearts;
    Flag decided = 0;
    notrumpDefenceFinalRules(decided);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.curSuit, kClubs);
}

TEST_F(DefenceFinalRulesTest, WeakTwoFinderAsksAboutTheAceOfItsOwnSuit) {
    // Dummy opened a weak two in spades: South's K-J-x sits over dummy's Q-10-x. The suit
    // qualifies only while the spade ace is still out, whatever suit the cursor is on.
    g.ewWeakTwoBids = 1;
    setCall(g.ewSavedCallA, "2sW");
    setHolding(kWest, kSpades, "QT5");
    setHolding(kSouth, kSpades, "KJ4");
    countHands();
    const struct {
        const char* spadesPlayed;
        const char* clubsPlayed;
        bool found;
    } cases[] = {
        {"", "A", true},    // the club ace is gone, the spade ace still out
        {"A", "", false},   // the spade ace is gone
    };
    for (const auto& c : cases) {
        setPlayed(kSpades, c.spadesPlayed);
        setPlayed(kClubs, c.clubsPlayed);
        g.curSuit = kClubs;
        g.chosenSuit = kNoSuit;
        EXPECT_EQ(findWeakTwoMajorKingJackOverQueenTen(), c.found) << c.spadesPlayed;
        EXPECT_EQ(g.chosenSuit, c.found ? kSpades : kNoSuit) << c.spadesPlayed;
        EXPECT_EQ(g.curSuit, kClubs) << c.spadesPlayed;
    }
}

TEST_F(DefenceFinalRulesTest, KingUnderDummysAceOnlyInASuitNobodyBid) {
    // South's K-7-4 of hearts under dummy's A-8-5-2. The suits bid are read from the calls
    // recorded for both sides, not from marks left over from the auction: a heart bid by
    // anybody keeps South off the suit.
    const struct {
        const char* what;
        const char* theirSavedCallA;  // West's first bid
        const char* ourLastBid;       // North's last bid ("" none)
        bool found;
    } cases[] = {
        {"nobody bid hearts", "1cW", "", true},
        {"dummy opened 1h", "1hW", "", false},
        {"partner overcalled 2h", "1cW", "2hN", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g.suitBidInAuction = {};  // no mark left over from the auction
        setCall(g.ewLastBid, "3tE");
        setCall(g.ewSavedCallA, c.theirSavedCallA);
        g.nsLastBid = {};
        if (c.ourLastBid[0] != '\0') setCall(g.nsLastBid, c.ourLastBid);
        setHolding(kSouth, kHearts, "K74");
        setHolding(kWest, kHearts, "A852");
        countHands();
        g.chosenSuit = kNoSuit;
        EXPECT_EQ(findUnbidSuitUnderDummyAce(), c.found);
        EXPECT_EQ(g.chosenSuit, c.found ? kHearts : kNoSuit);
    }
}

TEST_F(DefenceFinalRulesTest, PlaysOnInDummysShortestSuitUnlessPartnerShowedOut) {
    // Dummy's singleton spade king is its shortest suit: South, declarer's left-hand opponent,
    // plays on in spades with its lowest card; with dummy keeping two spades South cashes the
    // top one; with partner shown out of spades nothing is chosen there.
    const struct {
        const char* dummySpades;
        bool partnerOut;
        Flag decided;
        int index;
    } cases[] = {
        {"K", false, 1, 3},
        {"KT", false, 1, 1},
        {"K", true, 0, 0},
    };
    for (const auto& c : cases) {
        setHolding(kWest, kSpades, c.dummySpades);
        setHolding(kWest, kHearts, "AT5");
        setHolding(kWest, kDiamonds, "KQ5");
        setHolding(kSouth, kSpades, "Q84");
        setHolding(kSouth, kDiamonds, "J");
        countHands();
        g.trickShownOut[seatIndexNSEW(kNorth)][kSpades] = c.partnerOut ? 1 : 0;
        g.chosenSuit = kNoSuit;
        g.chosenCardIndex = 0;
        Flag decided = 0;
        notrumpDefenceFinalRules(decided);
        EXPECT_EQ(decided, c.decided) << c.dummySpades;
        if (c.decided) {
            EXPECT_EQ(g.chosenSuit, kSpades) << c.dummySpades;
            EXPECT_EQ(g.chosenCardIndex, c.index) << c.dummySpades;
        }
    }
}

TEST_F(DefenceFinalRulesTest, TwoSuitEndingReplacesTheLowLeadThroughDummysWeakSuit) {
    // Dummy's 9-3 of spades is its weak suit: South's T-5 (an honour through it) or 7-6 would
    // lead low there, but with two suits left the ending decides: dummy's four hearts cannot
    // hold over South's three while dummy's ace sits over the jack, so the low heart.
    for (const char* spades : {"T5", "76"}) {
        SCOPED_TRACE(spades);
        setHolding(kWest, kSpades, "93");
        setHolding(kWest, kHearts, "AT43");
        setHolding(kSouth, kSpades, spades);
        countHands();
        Flag decided = 0;
        notrumpDefenceFinalRules(decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, 3);
    }
}

}  // namespace

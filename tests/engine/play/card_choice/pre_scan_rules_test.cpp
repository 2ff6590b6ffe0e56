// The defender's planned defence before the scan: with the master of its planned suit nearly
// run, the defender switches to the low card of the suit beside it whose master it holds, when
// that suit's second card is the ten or lower and the tricks to come set the contract; and the
// late discard that keeps a guarded queen.
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/play/card_choice/pre_scan_rules.h"
#include "tests/support/auction_state.h"
#include "tests/support/holdings.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class PlannedDefenceTest : public RecordTest {
protected:
    // A fresh record: South declares 3NT, North is dummy.
    void southPlaysThreeNotrump() {
        resetSharedGlobalForTests();
        setPlayContract(kSouth, kNoSuit);
        g.callLevel = '3';
    }

    // East's counts and dummy's as before East's card, no suit picked yet, and East's chooser
    // as a defender with West its partner, North dummy and the tricks played so far.
    Chooser eastChooses(Flag& decided, int tricks, bool trumpsSettled = true) {
        recountActingHand();
        for (Suit suit = 1; suit <= 4; ++suit) {
            int n = 0;
            while (n < 13 && g.handCards[kNorth][suit][n + 1].rank != 0) ++n;
            g.dummyHeldCounts[suit] = n;
        }
        g.curSuit = kNoSuit;
        Chooser ch(decided);
        ch.partner = kWest;
        ch.dummy = kNorth;
        ch.defender = true;
        ch.trumpsSettled = trumpsSettled;
        ch.tricks = tricks;
        return ch;
    }
};

TEST_F(PlannedDefenceTest, MasterNearlyRunSwitchesBesideIt) {
    const struct {
        const char* name;
        std::string_view eastHearts;
        Suit expectedSuit;
        int expectedSlot;
    } cases[] = {
        {"second card the ten: the heart three", "AT3", kHearts, 3},
        {"second card the jack: the club two stays", "AJ3", kClubs, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // South plays 3NT; the defence has two tricks and East leads at trick nine. East's
        // club queen is the master (nine clubs are gone) beside the ace of hearts; dummy holds
        // the heart king-queen-jack and one club.
        southPlaysThreeNotrump();
        g.tricksPlayed = 8;
        g.nsTricksWon = 6;
        setHolding(kEast, kHearts, c.eastHearts);
        setHolding(kEast, kClubs, "Q2");
        setHolding(kNorth, kHearts, "KQJ");
        setHolding(kNorth, kClubs, "4");
        setHolding(kNorth, kSpades, "2");
        setPlayed(kClubs, "AKJT98765");
        g.trickPosition = 1;
        playAsSeat(kEast);
        Flag decided = 0;
        Chooser ch = eastChooses(decided, 8);
        ASSERT_TRUE(preScanSuitRules(ch));
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.curSuit, c.expectedSuit);
        EXPECT_EQ(g.curCardIndex, c.expectedSlot);
    }
}

TEST_F(PlannedDefenceTest, TwoTricksToGoTheVoidsPlanLeadsItsSuit) {
    const struct {
        const char* name;
        std::string_view northBid;  // the opponents' last bid, made by North on East's right
        std::string_view westBid;   // our side's last bid
        std::string_view dealtSpades;
        Suit expectedSuit;
    } cases[] = {
        {"no bidding to read: the spade of the plan", "", "", "J73", kSpades},
        {"A-J-x-x of spades kept after their four hearts over partner's diamonds: the heart", "4hN",
         "3dW", "AJ73", kHearts},
        {"partner bid the spades: the spade of the plan", "4hN", "3sW", "AJ73", kSpades},
        {"their bid at the two level: the spade of the plan", "2hN", "1dW", "AJ73", kSpades},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // South plays 3NT and East leads with two tricks to go, holding a spade and a heart;
        // dummy holds the heart king and a club. The voids plan spades, the suit dummy is out of
        // while it keeps hearts and clubs; against dummy's holding the heart would be led.
        southPlaysThreeNotrump();
        g.tricksPlayed = 11;
        setHolding(kEast, kSpades, "3");
        setHolding(kEast, kHearts, "5");
        setHolding(kNorth, kHearts, "K");
        setHolding(kNorth, kClubs, "4");
        g.trickPosition = 1;
        playAsSeat(kEast);
        setWorkHolding(kSpades, c.dealtSpades);
        setCall(g.nsLastBid, c.northBid);
        setCall(g.ewLastBid, c.westBid);
        g.defenceTarget = kSpades;
        Flag decided = 0;
        Chooser ch = eastChooses(decided, 11);
        ASSERT_TRUE(preScanSuitRules(ch));
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.curSuit, c.expectedSuit);
        EXPECT_EQ(g.curCardIndex, 1);
    }
}

// Rule 6.6.2. South plays four spades, North (dummy) holding only hearts leads one at trick
// ten. East, out of hearts and trumps, is down to Q-4 of clubs and T-3 of diamonds: the ace and
// jack of clubs are gone with the king still out, and the ten of diamonds is the master. East
// keeps the queen guarded and lets the diamond three go. With the club king gone too, or with
// dummy still holding a trump, the low club of the picked suit goes as before.
TEST_F(PlannedDefenceTest, DiscardKeepsTheGuardedQueenBesideAMaster) {
    const struct {
        const char* name;
        std::string_view clubsPlayed;
        std::string_view dummySpades;
        Suit expectedSuit;
        int expectedSlot;
    } cases[] = {
        {"queen between the ace and the jack played: the diamond three", "AJ52", "", kDiamonds, 2},
        {"the club king gone as well: the club four", "AK52", "", kClubs, 2},
        {"dummy holds a trump: the club four", "AJ52", "2", kClubs, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        setPlayContract(kSouth, kSpades);
        g.callLevel = '4';
        g.tricksPlayed = 9;
        g.nsTricksWon = 6;
        setHolding(kEast, kClubs, "Q4");
        setHolding(kEast, kDiamonds, "T3");
        setHolding(kNorth, kHearts, c.dummySpades.empty() ? "765" : "76");
        setHolding(kNorth, kSpades, c.dummySpades);
        setPlayed(kClubs, c.clubsPlayed);
        setPlayed(kDiamonds, "AKQJ98");
        setPlayed(kHearts, "AKQJ8");
        g.currentTrick[1] = {7, kHearts, 0, kNorth};
        g.trickWinningCard = g.currentTrick[1];
        g.trickPosition = 2;
        playAsSeat(kEast);
        Flag decided = 0;
        Chooser ch = eastChooses(decided, 9, false);
        ch.suitLed = kHearts;
        ch.pairA = kClubs;
        ch.pairB = kDiamonds;
        ASSERT_TRUE(preScanSuitRules(ch));
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.curSuit, c.expectedSuit);
        EXPECT_EQ(g.curCardIndex, c.expectedSlot);
    }
}

// East, down to spades and hearts, is on lead at trick nine against 3NT; dummy holds two
// spades and no heart. Over dummy's lower second spade East's doubleton spade is not the suit
// to open: East leads its low heart, the suit dummy cannot hold, unless East has led hearts
// already, when the low spade goes. With dummy's Q-J over East's ten the rule has no say.
TEST_F(PlannedDefenceTest, DoubletonAgainstDummysLengthPicksBetweenItsTwoSuits) {
    const struct {
        const char* name;
        std::string_view eastSpades;
        std::string_view northSpades;
        bool heartsLed;
        bool decides;
        Suit expectedSuit;
        int expectedSlot;
    } cases[] = {
        {"K-4 over dummy's Q-3: the heart five", "K4", "Q3", false, true, kHearts, 3},
        {"hearts led before: the spade four", "K4", "Q3", true, true, kSpades, 2},
        {"T-4 under dummy's Q-J: no card yet", "T4", "QJ", false, false, kNoSuit, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        southPlaysThreeNotrump();
        g.tricksPlayed = 8;
        g.nsTricksWon = 5;
        setHolding(kEast, kSpades, c.eastSpades);
        setHolding(kEast, kHearts, "J65");
        setHolding(kNorth, kSpades, c.northSpades);
        setHolding(kNorth, kClubs, "98");
        setHolding(kNorth, kDiamonds, "7");
        g.trickPosition = 1;
        playAsSeat(kEast);
        Flag decided = 0;
        Chooser ch = eastChooses(decided, 8);
        ch.pairA = kSpades;
        ch.pairB = kHearts;
        if (c.heartsLed) ch.ledMarks[kHearts] = kHearts;
        EXPECT_EQ(preScanSuitRules(ch), c.decides);
        EXPECT_EQ(decided != 0, c.decides);
        if (c.decides) {
            EXPECT_EQ(g.curSuit, c.expectedSuit);
            EXPECT_EQ(g.curCardIndex, c.expectedSlot);
        }
    }
}

// Rule 6.3. East leads at trick twelve against 3NT holding the bare king of spades and the
// bare queen of hearts, both masters; dummy holds a club and a diamond. Both opponents have
// shown out of both suits. Two or three spades are still out with West, so the spade king does not
// open the singleton-master rule, and the heart queen, whose suit has one card left out, does
// not open it either while the spade is a bare master too: East leads the heart picked
// against dummy's void.
TEST_F(PlannedDefenceTest, BareMastersOfBothSuitsOpenTheRuleOnlyThroughTheFirst) {
    const struct {
        const char* name;
        std::string_view eastHand;  // PBN: spades.hearts.diamonds.clubs
        std::string_view spadesPlayed;
        Suit expectedSuit;
    } cases[] = {
        {"three spades out: the heart queen", "K.Q..", "AQJT98765", kHearts},
        {"two spades out: the heart queen", "K.Q..", "AQJT987654", kHearts},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        southPlaysThreeNotrump();
        g.tricksPlayed = 11;
        g.nsTricksWon = 7;
        setHandPbn(kEast, c.eastHand);
        setHandPbn(kNorth, "..2.2");
        setPlayed(kSpades, c.spadesPlayed);
        setPlayed(kHearts, "AKJT9876543");
        for (Seat opponent : {kNorth, kSouth}) {
            g.trickShownOut[seatIndexNSEW(opponent)][kSpades] = 1;
            g.trickShownOut[seatIndexNSEW(opponent)][kHearts] = 1;
        }
        g.trickPosition = 1;
        playAsSeat(kEast);
        Flag decided = 0;
        Chooser ch = eastChooses(decided, 11);
        ch.pairA = kSpades;
        ch.pairB = kHearts;
        ASSERT_TRUE(preScanSuitRules(ch));
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.curSuit, c.expectedSuit);
        EXPECT_EQ(g.curCardIndex, 1);
    }
}

}  // namespace

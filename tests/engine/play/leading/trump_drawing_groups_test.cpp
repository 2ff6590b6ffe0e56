// The declaring side's trump-drawing group: South declares in hearts with North as dummy,
// holding the five top trumps between the hands.
#include "engine/play/leading/trump_drawing_groups.h"

#include <string_view>

#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class TrumpDrawingGroupsTest : public DeclarerPositionTest {
protected:
    // South: A-K-J-2 of hearts, seven clubs, two spades; North: Q-T-9-8-7 of hearts. The
    // opponents hold no trump above the six.
    void position(char level, std::string_view southClubs) {
        SetUp();
        contract(kSouth, kHearts, level);
        g.levelAdvanced = 1;
        setHolding(kSouth, kHearts, "AKJ2");
        setHolding(kNorth, kHearts, "QT987");
        setHolding(kWest, kHearts, "65");
        setHolding(kEast, kHearts, "43");
        setHolding(kSouth, kClubs, southClubs);
        setHolding(kNorth, kClubs, "32");
        setHolding(kSouth, kSpades, "32");
        setHolding(kNorth, kSpades, "AKQ4");
        setHolding(kNorth, kDiamonds, "AK");
        setWorkHolding(kHearts, "AKJ2");
        setWorkHolding(kClubs, southClubs);
        setWorkHolding(kSpades, "32");
        g.workSuitLengths[kHearts] = 4;
        g.workSuitLengths[kClubs] = static_cast<int>(southClubs.size());
        g.workSuitLengths[kSpades] = 2;
        g.workSuitLengths[kDiamonds] = 0;
        dealHoldings();
        g.trumpFitLength = 9;
        d = NorthDecision{};
        d.seat = kSouth;
        d.partner = kNorth;
        d.trumps = kHearts;
        d.declarer = true;
        d.tricks = 1;
        d.lastTrickSuit = kHearts;
        g.playRuleFlagB = 0;
    }

    NorthDecision d;
};

TEST_F(TrumpDrawingGroupsTest, TheGateDecidesWhetherTheGroupOrTheTrumpControlRulesPlay) {
    // Below the Advanced level, or at a slam with a trump plan noted, the trump-control rules
    // play (the hand-over mark untouched); a game with strong trumps and no rule for it goes to
    // the fallback rules with the mark set.
    struct Row {
        const char* what;
        char level;
        Flag advanced;
        Suit trumpPlan;  // playMemoL
        SequenceStep next;
        Flag handedOver;
    };
    const Row rows[] = {
        {"below the Advanced level", '4', 0, kNoSuit, SequenceStep::AfterTrumpRules, 0},
        {"a slam with the trump plan noted", '6', 1, kHearts, SequenceStep::AfterTrumpRules, 0},
        {"a game with no rule for it", '4', 1, kNoSuit, SequenceStep::FallbackPair, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position(row.level, "AQJ9876");
        g.levelAdvanced = row.advanced;
        g.playMemoL = row.trumpPlan;
        EXPECT_EQ(runTrumpDrawingGroup(d), row.next);
        EXPECT_EQ(d.decided, 0);
        EXPECT_EQ(g.playRuleFlagB, row.handedOver);
    }
}

TEST_F(TrumpDrawingGroupsTest, ASlamStartsTheLongSideSuitLowWithoutItsMaster) {
    // 6H with seven clubs in South's hand and the trumps solid: South leads its lowest club to
    // set the suit up and plans it for itself; holding the ace it leaves the suit to others.
    // When the held counts read are another hand's (dummy to play reads declarer's), the card
    // is still the seat's own lowest club.
    struct Row {
        const char* what;
        std::string_view clubs;
        int countsRead;  // the acting hand's club count read by the rule; 0: the seat's own
        bool lowClub;
    };
    const Row rows[] = {
        {"seven clubs to the king", "KQJ9876", 0, true},
        {"the ace of clubs is a master", "AQJ9876", 0, false},
        {"six clubs are not long enough", "KQJ987", 0, false},
        {"counts read of nine clubs", "KQJ9876", 9, true},
        {"counts read of five clubs", "KQJ9876", 5, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position('6', row.clubs);
        if (row.countsRead != 0) g.actingHeldCounts[kClubs] = row.countsRead;
        const SequenceStep next = runTrumpDrawingGroup(d);
        const bool lowClub = d.decided && g.chosenSuit == kClubs &&
                             g.chosenCardIndex == static_cast<int>(row.clubs.size());
        EXPECT_EQ(lowClub, row.lowClub);
        if (row.lowClub) {
            EXPECT_EQ(next, SequenceStep::AfterTrumpRules);
            EXPECT_EQ(g.planSuit, kClubs);
            EXPECT_EQ(g.planSeat, kSouth);
            EXPECT_EQ(g.chosenSuitMemo, kClubs);
            EXPECT_EQ(g.playRuleFlagB, 0);
        }
    }
}

TEST_F(TrumpDrawingGroupsTest, ContinuingTheSuitLedNamesThatSuit) {
    // 6H with A-K-Q-x-x-x of trumps over dummy's four and the jack out: with a singleton club
    // to establish from, South continues spades, the suit led, from the top, and names spades
    // as the side's suit (not the club it would establish).
    SetUp();
    contract(kSouth, kHearts, '6');
    g.levelAdvanced = 1;
    setHolding(kSouth, kHearts, "AKQ432");
    setHolding(kNorth, kHearts, "9876");
    setHolding(kWest, kHearts, "JT");
    setHolding(kEast, kHearts, "5");
    setHolding(kSouth, kSpades, "K32");
    setHolding(kNorth, kSpades, "54");
    setHolding(kSouth, kClubs, "A");
    setHolding(kNorth, kClubs, "K432");
    setHolding(kSouth, kDiamonds, "432");
    setHolding(kNorth, kDiamonds, "765");
    dealHoldings();
    combinedLengths(5, 10, 5, 6);
    g.dummyOriginalLengths[kSpades] = 2;
    g.dummyOriginalLengths[kHearts] = 4;
    g.dummyOriginalLengths[kClubs] = 4;
    g.dummyOriginalLengths[kDiamonds] = 3;
    g.trumpFitLength = 10;
    g.trumpSafetyFlag = 0;
    g.planTrickTarget = 9;
    g.savedLeadSeat = kSouth;
    g.curSuit = kSpades;
    d = NorthDecision{};
    d.seat = kSouth;
    d.partner = kNorth;
    d.trumps = kHearts;
    d.declarer = true;
    d.tricks = 1;
    d.lastTrickSuit = kSpades;
    EXPECT_EQ(runTrumpDrawingGroup(d), SequenceStep::AfterTrumpRules);
    EXPECT_EQ(d.decided, 1);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.chosenCardIndex, 1);
    EXPECT_EQ(g.chosenSuitMemo, kSpades);
}

TEST_F(TrumpDrawingGroupsTest, DummyAtTheFirstTrickOfASlamLeadsItsLowestTrump) {
    // 6H by North; South, dummy, holds Q-4-3-2 of trumps against declarer's A-K-J-5, the ace of
    // diamonds (the suit that won the trick, noted for the plan), A-K-x-x-x of clubs and a
    // singleton spade under declarer's A-K-Q-J-x-x: dummy leads its own lowest trump. Without
    // the singleton spade there is no such lead.
    struct Row {
        const char* what;
        std::string_view southSpades, southDiamonds;
        bool lowTrump;
    };
    const Row rows[] = {
        {"a singleton spade", "7", "A32", true},
        {"two spades", "75", "A3", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kNorth, kHearts, '6');
        g.levelAdvanced = 1;
        setHolding(kSouth, kHearts, "Q432");
        setHolding(kNorth, kHearts, "AKJ5");
        setHolding(kWest, kHearts, "T98");
        setHolding(kEast, kHearts, "76");
        setHolding(kSouth, kClubs, "AK765");
        setHolding(kNorth, kClubs, "32");
        setHolding(kSouth, kSpades, row.southSpades);
        setHolding(kNorth, kSpades, "AKQJ32");
        setHolding(kSouth, kDiamonds, row.southDiamonds);
        setHolding(kNorth, kDiamonds, "5");
        setWorkHolding(kHearts, "Q432");
        setWorkHolding(kClubs, "AK765");
        setWorkHolding(kSpades, row.southSpades);
        setWorkHolding(kDiamonds, row.southDiamonds);
        g.workSuitLengths[kHearts] = 4;
        g.workSuitLengths[kClubs] = 5;
        g.workSuitLengths[kSpades] = static_cast<int>(row.southSpades.size());
        g.workSuitLengths[kDiamonds] = static_cast<int>(row.southDiamonds.size());
        dealHoldings();
        g.trumpFitLength = 8;
        g.trumpSafetyFlag = 1;
        g.countedLongestSuit = kClubs;
        g.planSideSuit = kDiamonds;
        g.savedLeadSeat = kSouth;
        g.curSuit = kDiamonds;
        d = NorthDecision{};
        d.seat = kSouth;
        d.partner = kNorth;
        d.trumps = kHearts;
        d.declarer = false;
        d.tricks = 1;
        d.lastTrickSuit = kDiamonds;
        runTrumpDrawingGroup(d);
        const bool lowTrump = d.decided && g.chosenSuit == kHearts && g.chosenCardIndex == 4;
        EXPECT_EQ(lowTrump, row.lowTrump);
    }
}

TEST_F(TrumpDrawingGroupsTest, SixTrumpsToTheEightCashASideAceBesideTheAceQueen) {
    // 4H by South at the first trick: Q-J-10-9-8-2 of trumps under dummy's A-K, the A-Q-5 of
    // clubs over dummy's two low clubs with the king and jack out, and the ace of spades:
    // South cashes the spade ace. Without the club queen, or with the club jack in dummy,
    // not this rule.
    struct Row {
        const char* what;
        std::string_view southClubs, northClubs;
        bool spadeAce;
    };
    const Row rows[] = {
        {"the ace-queen over low clubs: the spade ace", "AQ5", "43", true},
        {"no club queen: not", "A65", "43", false},
        {"dummy's club jack: not", "AQ5", "J4", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kSouth, kHearts, '4');
        g.levelAdvanced = 1;
        setHolding(kSouth, kHearts, "QJT982");
        setHolding(kNorth, kHearts, "AK");
        setHolding(kWest, kHearts, "765");
        setHolding(kEast, kHearts, "43");
        setHolding(kSouth, kClubs, row.southClubs);
        setHolding(kNorth, kClubs, row.northClubs);
        setHolding(kSouth, kSpades, "A2");
        setHolding(kNorth, kSpades, "6543");
        setHolding(kSouth, kDiamonds, "32");
        setHolding(kNorth, kDiamonds, "8765");
        setWorkHolding(kHearts, "QJT982");
        setWorkHolding(kClubs, row.southClubs);
        setWorkHolding(kSpades, "A2");
        setWorkHolding(kDiamonds, "32");
        g.workSuitLengths[kHearts] = 6;
        g.workSuitLengths[kClubs] = 3;
        g.workSuitLengths[kSpades] = 2;
        g.workSuitLengths[kDiamonds] = 2;
        dealHoldings();
        g.trumpFitLength = 8;
        g.savedLeadSeat = kSouth;
        g.curSuit = kDiamonds;
        d = NorthDecision{};
        d.seat = kSouth;
        d.partner = kNorth;
        d.trumps = kHearts;
        d.declarer = true;
        d.tricks = 1;
        d.lastTrickSuit = kDiamonds;
        runTrumpDrawingGroup(d);
        const bool spadeAce = d.decided && g.chosenSuit == kSpades && g.chosenCardIndex == 1;
        EXPECT_EQ(spadeAce, row.spadeAce);
        if (row.spadeAce) {
            EXPECT_EQ(g.chosenSuitMemo, kSpades);
        }
    }
}

}  // namespace

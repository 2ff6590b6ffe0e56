// The fallback rules' suit finders in a suit contract: one holding per case in hearts, a side
// suit, with South the seat and declarer in four spades, North its partner and dummy. The
// answers are read from the holding in bridge terms: which honours each hand holds, which are
// out, and how many cards are left to lose.
#include "engine/play/declarer_rules/fallback_finders.h"

#include <string>

#include "tests/engine/play/north_play/declarer_position.h"

namespace {

struct HeartsCase {
    const char* name;
    bool (*finder)();
    const char* south;
    const char* north;
    const char* played;
    const char* dealtSouth;  // South's hearts as dealt (workHand); "" reads as the hand held
    int combined;
    bool found;
};

class FallbackFindersTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        contract(kSouth, kSpades, '4');
    }

    void runCase(const HeartsCase& c) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Trumps A-Q-x-x opposite K-x-x; the other side suits empty.
        setHolding(kSouth, kSpades, "AQ54");
        setHolding(kNorth, kSpades, "K32");
        setHolding(kSouth, kHearts, c.south);
        setHolding(kNorth, kHearts, c.north);
        setPlayed(kHearts, c.played);
        setWorkHolding(kSpades, "AQ54");
        setWorkHolding(kHearts, *c.dealtSouth != '\0' ? c.dealtSouth : c.south);
        dealHoldings();
        combinedLengths(7, c.combined, 0, 0);
        g.curSuit = kClubs;
        g.chosenSuit = kDiamonds;
        EXPECT_EQ(c.finder(), c.found);
        EXPECT_EQ(g.chosenSuit, c.found ? kHearts : kDiamonds);
        EXPECT_EQ(g.curSuit, kClubs);
    }
};

bool kingSecondOverLowPartnerSeven() {
    return findKingSecondSuitOverLowPartner(7);
}

}  // namespace

TEST_F(FallbackFindersTest, HoldingPatternsInOneSideSuit) {
    const HeartsCase cases[] = {
        {"A-K-x over partner's J-x-x, seven cards", kingSecondOverLowPartnerSeven, "AK5", "J43", "",
         "", 7, true},
        {"partner's queen is too high", kingSecondOverLowPartnerSeven, "AK5", "Q43", "", "", 7,
         false},
        {"only six between the hands", kingSecondOverLowPartnerSeven, "AK5", "J4", "", "", 6,
         false},
        {"K-J-x opposite Q-x-x, no ace or king dealt together", findSuitWithoutAceKingFewPlayed,
         "KJ5", "Q43", "", "", 6, true},
        {"ace and king both ours", findSuitWithoutAceKingFewPlayed, "AK5", "J43", "", "", 6, false},
        {"the jack already played above the ten", findSuitWithoutAceKingFewPlayed, "K95", "Q43",
         "J2", "", 6, false},
        {"partner's second card only the eight", findSixCardSuitBothKingHigh, "K95", "A86", "", "",
         6, false},
        {"K-10-x opposite A-9-x, queen and jack out", findSixCardSuitBothKingHigh, "KT5", "A93", "",
         "", 6, true},
        {"partner holds the jack", findSixCardSuitBothKingHigh, "KT5", "AJ3", "", "", 6, false},
        {"Q-x opposite K-x-x, the ace out", findSuitHighDoubletonOppositeHighThree, "Q5", "K43", "",
         "", 5, true},
        {"the ace has gone", findSuitHighDoubletonOppositeHighThree, "Q5", "K43", "A", "", 5,
         false},
        {"x-x opposite Q-10-x", findPartnerQueenTenThirdSuit, "95", "QT4", "", "", 5, true},
        {"the seat's jack is too high", findPartnerQueenTenThirdSuit, "J5", "QT4", "", "", 5,
         false},
        {"10-x opposite Q-J-x", findPartnerQueenJackThirdSuit, "T5", "QJ4", "", "", 5, true},
        {"a card already played", findPartnerQueenJackThirdSuit, "T5", "QJ4", "2", "", 5, false},
        {"dealt K-10-x opposite J-x-x", findEvaluatedKingSuitOppositeThree, "KT5", "J43", "", "", 6,
         true},
        {"partner's ace is with us", findEvaluatedKingSuitOppositeThree, "KT5", "A43", "", "", 6,
         false},
        {"singleton under partner's A-K-Q-J-x", findSingletonUnderPartnerSuit, "5", "AKQJ3", "", "",
         6, true},
        {"the seat's ten makes five high cards", findSingletonUnderPartnerSuit, "T", "AKQJ3", "",
         "", 6, false},
        {"dealt K-x-x opposite J-x", findEvaluatedKingThirdOppositeJackSuit, "K54", "J3", "", "", 5,
         true},
        {"partner J-x-x", findEvaluatedKingThirdOppositeJackSuit, "K54", "J32", "", "", 6, false},
        {"Q-10-x-x opposite J-8", findQueenFourthOppositeDoubletonSuit, "QT54", "J8", "", "", 6,
         true},
        {"partner's second card only the seven", findQueenFourthOppositeDoubletonSuit, "QT54", "J7",
         "", "", 6, false},
        {"A-K-x opposite a singleton", findKingSecondOppositeSingletonSuit, "AK5", "4", "", "", 4,
         true},
        {"the singleton is the queen", findKingSecondOppositeSingletonSuit, "AK5", "Q", "", "", 4,
         false},
        {"x-x-x-x opposite partner's singleton, three trumps to ruff",
         findSuitForPartnerSingletonRuff, "Q543", "2", "", "", 5, true},
        {"the ace is ours: nothing to ruff out", findSuitForPartnerSingletonRuff, "A543", "2", "",
         "", 5, false},
        {"five cards need four trumps", findSuitForPartnerSingletonRuff, "Q6543", "2", "", "", 6,
         false},
    };
    for (const HeartsCase& c : cases) runCase(c);
}

TEST_F(FallbackFindersTest, AceQueenDoubletonOfEitherHand) {
    setHolding(kSouth, kHearts, "AQ");
    setHolding(kNorth, kClubs, "AQ");
    g.chosenSuit = 0;
    ASSERT_TRUE(findAceQueenDoubletonSuit(false));
    EXPECT_EQ(g.chosenSuit, kHearts);
    ASSERT_TRUE(findAceQueenDoubletonSuit(true));
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.curSeat, kSouth);
    // A-Q-x is not a doubleton.
    setHolding(kSouth, kHearts, "AQ5");
    g.chosenSuit = 0;
    EXPECT_FALSE(findAceQueenDoubletonSuit(false));
    EXPECT_EQ(g.chosenSuit, 0);
}

TEST_F(FallbackFindersTest, SuitWithAllCardsCountedIsPlannedForTheSeat) {
    // Leading: South x-x and North x-x in hearts with eight hearts gone, twelve seen and the
    // seat without the master: the suit is planned for South.
    setHolding(kSouth, kSpades, "AQ54");
    setHolding(kNorth, kSpades, "K32");
    setHolding(kSouth, kHearts, "54");
    setHolding(kNorth, kHearts, "32");
    setPlayed(kHearts, "AKQJT987");
    combinedLengths(7, 4, 0, 0);
    g.trickPosition = 1;
    g.playRuleFlagB = 1;
    ASSERT_TRUE(findSuitWithAllCardsCounted());
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.planSuit, kHearts);
    EXPECT_EQ(g.planSeat, kSouth);
    EXPECT_EQ(g.planFlag, 1);
    EXPECT_EQ(g.chosenSuitMemo, kHearts);
    EXPECT_EQ(g.suitChoiceFlags[1], 1);
    EXPECT_EQ(g.playRuleFlagB, 0);
    // Not leading, the same suit needs thirteen seen.
    g.planSuit = 0;
    g.trickPosition = 2;
    EXPECT_FALSE(findSuitWithAllCardsCounted());
    EXPECT_EQ(g.planSuit, 0);
}

TEST_F(FallbackFindersTest, SuitWithAllCardsCountedCountsTheCardsStillHeld) {
    // Hearts dealt five to South and three to North (eight between the hands): x-x opposite
    // x-x is left. The cards not yet seen are the opponents': with eight gone one heart is
    // out, with nine gone none.
    struct Case {
        const char* name;
        const char* played;
        int trickPosition;
        bool found;
    };
    const Case cases[] = {
        {"leading, one heart out and not the seat's", "AKQJT987", 1, true},
        {"leading, two hearts out", "AKQJT98", 1, false},
        {"second in hand, every heart seen", "AKQJT9876", 2, true},
        {"second in hand, one heart out", "AKQJT987", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setHolding(kSouth, kSpades, "AQ54");
        setHolding(kNorth, kSpades, "K32");
        setHolding(kSouth, kHearts, "54");
        setHolding(kNorth, kHearts, "32");
        setPlayed(kHearts, c.played);
        combinedLengths(7, 8, 0, 0);
        g.curSuit = kSpades;
        g.trickPosition = c.trickPosition;
        g.chosenSuit = kClubs;
        EXPECT_EQ(findSuitWithAllCardsCounted(), c.found);
        EXPECT_EQ(g.chosenSuit, c.found ? kHearts : kClubs);
    }
}

TEST_F(FallbackFindersTest, LastLedSuitIsNamedEvenWhenNotNearlyRun) {
    setHolding(kSouth, kHearts, "54");
    setHolding(kNorth, kHearts, "32");
    g.lastTrick[1].suit = kHearts;
    g.lastTrick[1].rank = kAce;
    setPlayed(kHearts, "AKQJ");
    g.chosenSuit = kClubs;
    EXPECT_FALSE(lastLedSuitNearlyRunOut());  // four held and four played
    EXPECT_EQ(g.chosenSuit, kHearts);
    setPlayed(kHearts, "AKQJT9876");
    EXPECT_TRUE(lastLedSuitNearlyRunOut());  // four held and nine played
}

TEST_F(FallbackFindersTest, BothHighWithPartnersJackLeavesTheSuitCurrent) {
    // K-x-x opposite A-J-x with the queen out: the suit stays in curSuit for the caller.
    setHolding(kSouth, kHearts, "K75");
    setHolding(kNorth, kHearts, "AJ4");
    g.curSuit = kClubs;
    g.chosenSuit = kDiamonds;
    ASSERT_TRUE(findSuitBothHighPartnerJackSecond());
    EXPECT_EQ(g.curSuit, kHearts);
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    // With the queen in partner's hand there is nothing to finesse.
    setHolding(kNorth, kHearts, "AQ4");
    g.curSuit = kClubs;
    EXPECT_FALSE(findSuitBothHighPartnerJackSecond());
    EXPECT_EQ(g.curSuit, kClubs);
}

TEST_F(FallbackFindersTest, SideSuitAceKingWithoutQueenNeedsPartnersLength) {
    // Dealt A-x-x opposite K-x-x-x-x, the queen out: true, and nothing is answered.
    setHolding(kSouth, kHearts, "A54");
    setHolding(kNorth, kHearts, "K8762");
    dealHoldings();
    g.chosenSuit = kClubs;
    EXPECT_TRUE(sideSuitAceKingWithoutQueenLong());
    EXPECT_EQ(g.chosenSuit, kClubs);
    // With partner's queen too the suit runs: false.
    setHolding(kNorth, kHearts, "KQ762");
    dealHoldings();
    EXPECT_FALSE(sideSuitAceKingWithoutQueenLong());
}

TEST_F(FallbackFindersTest, LongSideSuitNeedsTrumpControlByItsTopHonour) {
    // The seat holds trumps and hearts only. King-high hearts want three trumps to keep
    // control while the ace is knocked out; queen-high hearts (third card held) want four.
    struct Case {
        const char* trumps;
        const char* hearts;
        const char* played;
        bool needs;
    } const cases[] = {
        {"876", "K5432", "", true},
        {"876", "K5432", "A", false},  // the ace is gone: nothing to knock out
        {"87", "K5432", "", false},    // two trumps are too few
        {"8765", "QJ543", "", true},
        {"876", "QJ543", "", false},     // queen-high needs four trumps
        {"8765", "QJ543", "AK", false},  // the king has fallen already
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.trumps) + " " + c.hearts + " played " + c.played);
        setHolding(kSouth, kSpades, c.trumps);
        setHolding(kSouth, kHearts, c.hearts);
        setPlayed(kHearts, c.played);
        EXPECT_EQ(longSideSuitNeedsTrumpControl(), c.needs);
    }
}

TEST_F(FallbackFindersTest, LongSideSuitInProgressCountsTheCardsStillHeld) {
    // South holds low trumps and hearts only, every trump but one seen; hearts are under way
    // with the king gone and the ace out. The hearts the two hands still hold plus those played
    // must pass eight after one round: a six-card fit leaves five out and is not yet under way,
    // an eight-card fit leaves three.
    struct Case {
        const char* name;
        const char* south;
        const char* north;
        int combined;
        bool inProgress;
    } const cases[] = {
        {"eight hearts between the hands", "QJ95", "T3", 8, true},
        {"six hearts between the hands", "QJ5", "T", 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setHolding(kSouth, kSpades, "876");
        setHolding(kNorth, kSpades, "5432");
        setPlayed(kSpades, "AKQJT");
        setHolding(kSouth, kHearts, c.south);
        setHolding(kNorth, kHearts, c.north);
        setPlayed(kHearts, "K742");
        combinedLengths(7, c.combined, 0, 0);
        g.curSuit = kClubs;
        EXPECT_EQ(longSideSuitInProgress(), c.inProgress);
        EXPECT_EQ(g.curSuit, kClubs);
    }
}

TEST_F(FallbackFindersTest, PartnersKingWithHighSpotsNeedsTheSeatsLowCardsHighToo) {
    // Declarer's J-9-8 opposite partner's K-7-6-5-4, ace and queen out: the suit is answered
    // and noted; with a two in the seat's hand the spots are too low.
    setHolding(kSouth, kHearts, "J98");
    setHolding(kNorth, kHearts, "K7654");
    combinedLengths(0, 8, 0, 0);
    countHands();
    g.chosenSuit = kClubs;
    ASSERT_TRUE(findPartnerKingSuitWithHighSpot());
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.playMemoI, kHearts);
    EXPECT_EQ(g.chosenSuitMemo, kHearts);
    setHolding(kSouth, kHearts, "J92");
    countHands();
    g.chosenSuit = kClubs;
    EXPECT_FALSE(findPartnerKingSuitWithHighSpot());
    EXPECT_EQ(g.chosenSuit, kClubs);
}

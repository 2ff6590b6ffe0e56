// The declaring side's look-ahead finders in a suit contract: the trump honours out against a
// nine-card fit, the ace in partner's void suit, the suit that runs opposite a void, the suit
// to lead towards partner's king, and the plans noted for later tricks. South is the seat and
// declarer, North its partner and dummy.
#include "engine/play/declarer_rules/declarer_plan_finders.h"

#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class DeclarerPlanFindersTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        contract(kSouth, kSpades, '4');
    }
};

}  // namespace

TEST_F(DeclarerPlanFindersTest, TrumpHonoursOutNeedNineTrumpsAndTheJackAndTen) {
    struct Case {
        const char* name;
        const char* south;
        const char* north;
        bool out;
    };
    const Case cases[] = {
        {"nine trumps to the jack-ten, A-K-Q out", "JT9876", "543", true},
        {"eight trumps whatever the honours", "JT987", "543", false},
        {"the queen is ours", "QJT987", "543", false},
        {"the ten is out", "J98765", "432", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setHolding(kSouth, kSpades, c.south);
        setHolding(kNorth, kSpades, c.north);
        g.curSuit = kHearts;
        EXPECT_EQ(trumpHonoursOutWithNineFit(), c.out);
        EXPECT_EQ(g.curSuit, kHearts);
    }
}

TEST_F(DeclarerPlanFindersTest, AceInPartnersVoidSuitClearsTheRuleFlagWhenItFails) {
    // Partner is short in diamonds (one low card) and void in hearts, where the seat holds the
    // ace: true with hearts answered.
    setHolding(kSouth, kSpades, "AQ54");
    setHolding(kNorth, kSpades, "K32");
    setHolding(kSouth, kHearts, "A54");
    setHolding(kSouth, kDiamonds, "K43");
    setHolding(kNorth, kDiamonds, "2");
    setHolding(kNorth, kClubs, "AKQJ32");
    setHolding(kSouth, kClubs, "54");
    g.playRuleFlagA = 1;
    ASSERT_TRUE(aceInSuitPartnerIsVoidIn());
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.playRuleFlagA, 1);
    // Without the ace in the void suit the flag is cleared.
    setHolding(kSouth, kHearts, "K54");
    g.playRuleFlagA = 1;
    EXPECT_FALSE(aceInSuitPartnerIsVoidIn());
    EXPECT_EQ(g.playRuleFlagA, 0);
}

TEST_F(DeclarerPlanFindersTest, FiveCardSuitOppositeAVoidRunsToTheContract) {
    // Four spades: hearts A-K-Q-J-T opposite a void with eight hearts played is a running
    // suit of five; the side-suit masters add the rest.
    setHolding(kSouth, kHearts, "AKQJT");
    setPlayed(kHearts, "98765432");
    setHolding(kSouth, kSpades, "AKQ2");
    setHolding(kNorth, kSpades, "543");
    setHolding(kSouth, kClubs, "A2");
    setHolding(kNorth, kClubs, "K43");
    setHolding(kNorth, kDiamonds, "AKQJ7");
    setHolding(kSouth, kDiamonds, "2");
    g.chosenSuit = 0;
    ASSERT_TRUE(findFiveCardSuitOppositeVoid());
    EXPECT_EQ(g.chosenSuit, kHearts);
    // Thirteen hearts seen but partner holds three: not opposite a void.
    SetUp();
    setHolding(kSouth, kHearts, "AKQJT");
    setHolding(kNorth, kHearts, "432");
    setPlayed(kHearts, "98765");
    EXPECT_FALSE(findFiveCardSuitOppositeVoid());
}

TEST_F(DeclarerPlanFindersTest, LeadTowardsPartnersKingStopsAtTheFirstKingSuit) {
    // Two unguarded side suits (hearts and diamonds); partner's K-x-x of hearts; the seat's
    // diamonds are the suit to lead while the left-hand opponent has no mark there.
    setHolding(kSouth, kSpades, "AKQ5");
    setHolding(kNorth, kSpades, "J32");
    setHolding(kSouth, kHearts, "543");
    setHolding(kNorth, kHearts, "K76");
    setHolding(kSouth, kDiamonds, "543");
    setHolding(kNorth, kDiamonds, "876");
    setHolding(kSouth, kClubs, "AKQ");
    setHolding(kNorth, kClubs, "J2");
    g.curSuit = kClubs;
    ASSERT_TRUE(findSuitToLeadTowardsPartnerKing());
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.curSuit, kClubs);
    // With the clubs gone the seat still leads diamonds.
    setHolding(kSouth, kClubs, "");
    setHolding(kNorth, kClubs, "");
    ASSERT_TRUE(findSuitToLeadTowardsPartnerKing());
    EXPECT_EQ(g.chosenSuit, kDiamonds);
}

TEST_F(DeclarerPlanFindersTest, AceDoubletonOppositeThreePlansTheSuitForTheSeat) {
    setHolding(kSouth, kHearts, "AJ");
    setHolding(kNorth, kHearts, "Q54");
    ASSERT_TRUE(planAceDoubletonOppositeThree());
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.planSuit, kHearts);
    EXPECT_EQ(g.planSeat, kSouth);
    EXPECT_EQ(g.chosenSuitMemo, kHearts);
    EXPECT_EQ(g.suitChoiceFlags[1], 1);
    // With the king ours there is nothing to plan.
    SetUp();
    setHolding(kSouth, kHearts, "AJ");
    setHolding(kNorth, kHearts, "K54");
    EXPECT_FALSE(planAceDoubletonOppositeThree());
    // The jack or better is needed beside the ace and on top of partner's three: A-10 opposite
    // J-x-x, or A-J opposite 10-x-x, is not planned.
    const struct {
        const char* seat;
        const char* partner;
    } tenHigh[] = {{"AT", "J54"}, {"AJ", "T54"}};
    for (const auto& c : tenHigh) {
        SCOPED_TRACE(std::string(c.seat) + " opposite " + c.partner);
        SetUp();
        setHolding(kSouth, kHearts, c.seat);
        setHolding(kNorth, kHearts, c.partner);
        EXPECT_FALSE(planAceDoubletonOppositeThree());
    }
}

TEST_F(DeclarerPlanFindersTest, DummysNineDoubletonOfTrumps) {
    setHolding(kSouth, kSpades, "AKQ76");
    setHolding(kNorth, kSpades, "T9");
    EXPECT_TRUE(dummyNineDoubletonTrump());
    setHolding(kNorth, kSpades, "J9");  // the jack is ours
    EXPECT_FALSE(dummyNineDoubletonTrump());
    setHolding(kNorth, kSpades, "T8");  // the eight second
    EXPECT_FALSE(dummyNineDoubletonTrump());
}

TEST_F(DeclarerPlanFindersTest, UnplayedAceKingQueenSuitIsNotedNotChosen) {
    setHolding(kSouth, kHearts, "AK2");
    setHolding(kNorth, kHearts, "Q43");
    dealHoldings();
    g.chosenSuit = kClubs;
    ASSERT_TRUE(findUnplayedAceKingQueenSuit());
    EXPECT_EQ(g.chosenSuitMemo, kHearts);
    EXPECT_EQ(g.chosenSuit, kClubs);
}

TEST_F(DeclarerPlanFindersTest, SideSuitLowInBothHands) {
    g.planSideSuit = kClubs;
    // Diamonds: nothing played, both hands three or more with jack-high second cards.
    setHolding(kSouth, kDiamonds, "K54");
    setHolding(kNorth, kDiamonds, "A32");
    combinedLengths(7, 0, 0, 6);
    EXPECT_TRUE(sideSuitWithoutHonoursBothHold());
    // Seven diamonds between the hands is too long.
    combinedLengths(7, 0, 0, 7);
    EXPECT_FALSE(sideSuitWithoutHonoursBothHold());
}

TEST_F(DeclarerPlanFindersTest, KingSecondLongSuitPlansTheAceKingDoubletonOppositeQueenThird) {
    // The seat's A-K-10-9-8-7 of hearts opposite J-x-x with the queen out, and a hand with
    // every ace and king: the fifth heart is the card, and the clubs A-K doubleton opposite
    // partner's queen third is planned from the seat. With the queen fourth opposite (six
    // clubs between the hands) the doubleton is no plan and the rule does not apply.
    struct Case {
        const char* name;
        const char* partnerClubs;
        int clubs;
        bool applies;
    };
    const Case cases[] = {
        {"queen third", "Q54", 5, true},
        {"queen fourth", "Q543", 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setHolding(kSouth, kSpades, "432");
        setHolding(kSouth, kHearts, "AKT987");
        setHolding(kSouth, kClubs, "AK");
        setHolding(kSouth, kDiamonds, "32");
        setHolding(kNorth, kSpades, "765");
        setHolding(kNorth, kHearts, "J43");
        setHolding(kNorth, kClubs, c.partnerClubs);
        setHolding(kNorth, kDiamonds, "654");
        setWorkHolding(kSpades, "AK2");
        setWorkHolding(kHearts, "AKT987");
        setWorkHolding(kClubs, "AK");
        setWorkHolding(kDiamonds, "AK");
        combinedLengths(6, 9, c.clubs, 5);
        dealHoldings();
        g.curSuit = kHearts;
        EXPECT_EQ(kingSecondLongSuitRule(), c.applies);
        if (c.applies) {
            EXPECT_EQ(g.chosenCardIndex, 5);
            EXPECT_EQ(g.playRuleFlagA, 1);
            EXPECT_EQ(g.planSuit, kClubs);
            EXPECT_EQ(g.planSeat, kSouth);
            EXPECT_EQ(g.chosenSuitMemo, kClubs);
        }
    }
}

TEST_F(DeclarerPlanFindersTest, PartnersLowSingletonBesideTheNotedSuit) {
    struct Case {
        const char* name;
        const char* northClubs;
        bool found;
    };
    const Case cases[] = {
        {"partner's singleton seven under the seat's K-Q-J", "7", true},
        {"partner's singleton ace", "A", false},
        {"partner's doubleton", "74", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        contract(kSouth, kSpades, '4');
        // Hearts are noted, A-x-x opposite x-x; partner holds three trumps.
        g.planSideSuit = kHearts;
        setHolding(kSouth, kHearts, "A32");
        setHolding(kNorth, kHearts, "54");
        setHolding(kNorth, kSpades, "543");
        setHolding(kSouth, kClubs, "KQJ");
        setWorkHolding(kClubs, "KQJ");
        setHolding(kNorth, kClubs, c.northClubs);
        g.chosenSuit = 0;
        EXPECT_EQ(findPartnerLowSingletonSuit(), c.found);
        if (c.found) {
            EXPECT_EQ(g.chosenSuit, kClubs);
        }
    }
}

TEST_F(DeclarerPlanFindersTest, LongSuitOppositeAVoidRunsToTheContract) {
    // Hearts A-K-Q-J-10 opposite a void with the other eight played: five tricks, and the
    // masters in spades and clubs with partner following add two more.
    const struct {
        char level;
        bool makes;
    } cases[] = {{'1', true}, {'7', false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        resetSharedGlobalForTests();
        contract(kSouth, kDiamonds, c.level);
        setHolding(kSouth, kHearts, "AKQJT");
        setPlayed(kHearts, "98765432");
        setHolding(kSouth, kSpades, "AKQ2");
        setHolding(kNorth, kSpades, "543");
        setHolding(kSouth, kClubs, "A2");
        setHolding(kNorth, kClubs, "K43");
        setHolding(kSouth, kDiamonds, "2");
        setHolding(kNorth, kDiamonds, "AKQJ7");
        EXPECT_EQ(longSuitRunsToContract(), c.makes);
        EXPECT_EQ(g.curSeat, kSouth);
    }
}

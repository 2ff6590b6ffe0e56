// The end of the declaring side's card choice: the late rules by plan and level, the default
// and the last trump rules. South declares four spades and is to lead; North is dummy.
#include <string_view>

#include "engine/play/declarer_card/late_card_rules.h"
#include "engine/play/declarer_card/late_plan_rules.h"
#include "tests/engine/play/north_play/declarer_position.h"
#include "tests/support/partnership_position.h"

namespace {

class LateCardChoiceTest : public DeclarerPositionTest {
protected:
    // Trumps A-K opposite Q-J-T-9; hearts as written (dummy void); the defenders' top clubs.
    // The defenders have won the tricks given out of three played.
    void position(std::string_view southHearts, int theirTricks) {
        SetUp();
        contract(kSouth, kSpades, '4');
        setHolding(kSouth, kSpades, "AK");
        setHolding(kNorth, kSpades, "QJT9");
        setHolding(kSouth, kHearts, southHearts);
        setHolding(kNorth, kHearts, "");
        setHolding(kSouth, kClubs, "32");
        setHolding(kNorth, kClubs, "54");
        setHolding(kWest, kClubs, "AKQJ");
        setHolding(kSouth, kDiamonds, "9");
        setHolding(kNorth, kDiamonds, "8");
        dealHoldings();
        g.trumpFitLength = 8;
        g.tricksPlayed = 3;
        g.nsTricksWon = 3 - theirTricks;
        g.savedLeadSeat = kSouth;
        g.curSuit = kClubs;
    }

    DeclarerCardChoice choice(Suit named, bool defender) {
        g.chosenSuitMemo = named;
        decided_ = 0;
        DeclarerCardChoice c(decided_);
        c.declarer = !defender;
        c.defender = defender;
        c.partner = kNorth;
        c.entrySuit = kClubs;
        c.trumps = kSpades;
        c.tricks = 3;
        return c;
    }

    Flag decided_ = 0;
};

}  // namespace

TEST_F(LateCardChoiceTest, PartnersVoidWithLongTrumpsReplacesTheCardWhenOneMoreTrickSets) {
    // Hearts named, dummy void in them with three trumps to the ten, our five top trumps: when
    // one more trick sets the contract South's lowest heart replaces the club already chosen.
    struct Row {
        const char* what;
        int theirTricks;
        Suit suit;
        int index;
    };
    const Row rows[] = {
        {"one more trick sets us: the low heart", 3, kHearts, 3},
        {"safe: the club stands", 0, kClubs, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("754", row.theirTricks);
        DeclarerCardChoice c = choice(kHearts, false);
        g.chosenSuit = kClubs;
        g.chosenCardIndex = 1;
        c.decided = 1;
        lastTrumpRules(c);
        EXPECT_EQ(c.decided, 1);
        EXPECT_EQ(g.chosenSuit, row.suit);
        EXPECT_EQ(g.chosenCardIndex, row.index);
    }
}

TEST_F(LateCardChoiceTest, TheDefaultIsTheNamedSuitsTopCardAndADefenderWithoutAMemoLeaves) {
    // Nothing else applies: declarer plays the top card of the named suit (diamonds). A
    // defender without a lead memo leaves undecided, without the last trump rules.
    position("754", 0);
    DeclarerCardChoice c = choice(kDiamonds, false);
    EXPECT_TRUE(latePlanRules(c));
    EXPECT_EQ(c.decided, 1);
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    EXPECT_EQ(g.chosenCardIndex, 1);

    position("754", 0);
    DeclarerCardChoice d = choice(0, true);
    g.leadMemo = 0;
    EXPECT_FALSE(latePlanRules(d));
    EXPECT_EQ(d.decided, 0);
}

TEST_F(LateCardChoiceTest, WithoutAMasterSequenceASettingTrickGivesTheNamedSuitUp) {
    // Clubs named, the defenders holding the top clubs: when one more trick sets the contract
    // the named suit is given up and only the last trump rules follow.
    struct Row {
        const char* what;
        int theirTricks;
        bool givenUp;
    };
    const Row rows[] = {
        {"one more trick sets us: given up", 3, true},
        {"safe: still named", 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("754", row.theirTricks);
        DeclarerCardChoice c = choice(kClubs, false);
        g.suitChoiceFlags[1] = 0;
        const LateCardNext next = lateRulesByPlanAndLevel(c);
        EXPECT_EQ(g.chosenSuitMemo == 0, row.givenUp);
        if (row.givenUp) {
            EXPECT_EQ(next, LateCardNext::LastTrumpRules);
            EXPECT_EQ(c.decided, 0);
        }
    }
}

TEST_F(LateCardChoiceTest, EarlyAtASlamThePlannedSuitIsCashedWhenOnlyTheTrumpAceIsOut) {
    // Six spades, trumps K-Q-5-4 opposite J-T-3-2 (only the ace out), hearts named and
    // planned with South's A-K-Q: before the fifth trick South cashes the ace of hearts and
    // the plan keeps hearts with no seat; from the fifth trick on the trump plan stands.
    struct Row {
        const char* what;
        int tricks;
        bool cashed;
    };
    const Row rows[] = {
        {"fourth trick: the ace of hearts", 4, true},
        {"fifth trick: not this rule", 5, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kSouth, kSpades, '6');
        setHolding(kSouth, kSpades, "KQ54");
        setHolding(kNorth, kSpades, "JT32");
        setHolding(kSouth, kHearts, "AKQ");
        setHolding(kNorth, kHearts, "543");
        setHolding(kSouth, kClubs, "32");
        setHolding(kNorth, kClubs, "54");
        dealHoldings();
        setWorkHolding(kSpades, "KQ54");
        setWorkHolding(kHearts, "AKQ");
        combinedLengths(8, 6, 4, 0);
        g.trumpFitLength = 8;
        g.planSuit = kHearts;
        g.planSeat = kSouth;
        g.planFlag = 0;
        g.playRuleFlagB = 0;
        g.playFlagE = 0;
        g.curSuit = kHearts;
        DeclarerCardChoice c = choice(kHearts, false);
        c.tricks = row.tricks;
        latePlanRules(c);
        const bool cashed = c.decided && g.chosenSuit == kHearts && g.chosenCardIndex == 1 &&
                            g.planSuit == kHearts && g.planSeat == 0;
        EXPECT_EQ(cashed, row.cashed);
    }
}

TEST_F(LateCardChoiceTest, PartnersRuffOfTheNamedSuitLeavesOnlyTheLastTrumpRules) {
    // Hearts named and noted for the side, dummy void in them with trumps, no master sequence
    // in the current suit (clubs): nothing is chosen and only the last trump rules follow.
    // Without the side's note the late rules go on.
    struct Row {
        const char* what;
        Flag noted;
        bool onlyLastRules;
    };
    const Row rows[] = {
        {"noted: only the last rules", 1, true},
        {"not noted: the late rules go on", 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("754", 0);
        DeclarerCardChoice c = choice(kHearts, false);
        g.suitChoiceFlags[1] = row.noted;
        const LateCardNext next = lateRulesByPlanAndLevel(c);
        EXPECT_EQ(next == LateCardNext::LastTrumpRules && c.decided == 0, row.onlyLastRules);
        EXPECT_EQ(g.chosenSuitMemo, kHearts);
    }
}

TEST_F(LateCardChoiceTest, ARunDownNamedSuitWithTheSeatsSingleMasterIsGivenUpAtOnce) {
    // Hearts named, South's bare ace of hearts with dummy void and trumps out: once eight
    // hearts have gone the named suit is given up and the choice left at once, without the
    // last rules and with curSuit not put back; with seven gone the default cashes the ace.
    struct Row {
        const char* what;
        std::string_view played;
        bool leave;
    };
    const Row rows[] = {
        {"eight gone: given up", "KQJT9876", true},
        {"seven gone: the ace", "KQJT987", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("A", 0);
        setPlayed(kHearts, row.played);
        DeclarerCardChoice c = choice(kHearts, false);
        g.curSuit = kHearts;
        EXPECT_TRUE(latePlanRules(c));
        EXPECT_EQ(c.leaveAtOnce, row.leave);
        EXPECT_EQ(g.chosenSuitMemo, row.leave ? kNoSuit : kHearts);
        EXPECT_EQ(c.decided != 0, !row.leave);
        if (!row.leave) {
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenCardIndex, 1);
        }
    }
}

TEST_F(LateCardChoiceTest, TrumpsNamedWithTheSuitToEstablishAreDrawnOnlyWhenOurTopsDrawThem) {
    // Rule 27. Four spades, trumps named, hearts the suit to establish (planned, South's
    // longest), South void in diamonds: when the side's top trumps draw the three still out
    // South leads its top trump; A-K-x opposite J-x-x may lose to the queen, so no trump.
    struct Row {
        const char* what;
        std::string_view south;
        std::string_view north;
        std::string_view east;
        std::string_view played;
        bool trumpLed;
    };
    const Row rows[] = {
        {"A-Q-x opposite K-J-x, three out: the ace", "AQ5", "KJ2", "T98", "7643", true},
        {"A-K-x opposite J-x-x, the queen out: no trump", "AK5", "J32", "QT9", "8764", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kSouth, kSpades, '4');
        setHolding(kSouth, kSpades, row.south);
        setHolding(kNorth, kSpades, row.north);
        setHolding(kEast, kSpades, row.east);
        setPlayed(kSpades, row.played);
        setHolding(kSouth, kHearts, "KQJ76");
        setHolding(kNorth, kHearts, "54");
        setHolding(kSouth, kClubs, "432");
        setHolding(kNorth, kClubs, "A65");
        setHolding(kNorth, kDiamonds, "K32");
        dealHoldings();
        g.levelAdvanced = 1;
        g.tricksPlayed = 4;
        g.savedLeadSeat = kSouth;
        g.curSuit = kClubs;
        markStarted(kHearts);
        g.establishSuit = kHearts;
        DeclarerCardChoice c = choice(kSpades, false);
        c.trumpsAccounted = false;
        lastTrumpRules(c);
        EXPECT_EQ(c.decided != 0, row.trumpLed);
        EXPECT_EQ(g.playRuleFlagB, row.trumpLed ? 1 : 0);
        if (row.trumpLed) {
            EXPECT_EQ(g.chosenSuit, kSpades);
            EXPECT_EQ(g.chosenCardIndex, 1);
        }
    }
}

// A small slam in hearts with trumps named and East's ace-jack of trumps out: South holds
// the spade ace-jack-five dummy is void in and the queen-jack of diamonds after dummy's ace
// fell. South cashes the spade ace; with dummy's low trump under South's king the diamonds
// are noted to follow. With dummy out of trumps there is no trump of dummy's below South's,
// and nothing is noted.
TEST_F(LateCardChoiceTest, AtASlamTheQueenJackSuitIsNotedOnlyOverPartnersLowTrump) {
    struct Row {
        const char* what;
        std::string_view northHearts;
        bool noted;
    };
    const Row rows[] = {
        {"dummy's three of trumps", "3", true},
        {"dummy out of trumps", "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kSouth, kHearts, '6');
        setHolding(kSouth, kHearts, "KQT");
        setHolding(kNorth, kHearts, row.northHearts);
        setHolding(kEast, kHearts, "AJ");
        setHolding(kSouth, kSpades, "AJ5");
        setHolding(kNorth, kSpades, "");
        setHolding(kSouth, kDiamonds, "QJ");
        setHolding(kNorth, kDiamonds, "5");
        setHolding(kSouth, kClubs, "");
        setHolding(kNorth, kClubs, "8765");
        dealtAndPlayed(kNorth, kDiamonds, "A");
        setPlayed(kDiamonds, "A4");
        dealHoldings();
        countHands();
        g.trumpFitLength = 8;
        g.tricksPlayed = 1;
        g.nsTricksWon = 1;
        g.savedLeadSeat = kSouth;
        g.curSuit = kClubs;
        g.suitChoiceFlags[1] = 0;
        DeclarerCardChoice c = choice(kHearts, false);
        c.trumps = kHearts;
        c.tricks = 1;
        latePlanRules(c);
        EXPECT_EQ(decided_, 1);
        EXPECT_EQ(g.chosenSuit, kSpades);
        const bool noted = g.chosenSuitMemo == kDiamonds && g.suitChoiceFlags[1] == 1;
        EXPECT_EQ(noted, row.noted) << "memo " << g.chosenSuitMemo;
    }
}

TEST_F(LateCardChoiceTest, WithTheTrumpMajorityTheLowCardOfTheLongSuitIsInThatSuit) {
    // Four spades, hearts named and current: South's K-3-2 opposite dummy's A-Q-5-4 with five
    // hearts gone and one out, West out of hearts and of trumps, the side holding more trumps.
    // South does not hold the master, so it leads its low heart, whatever suit an earlier rule
    // left chosen.
    struct Row {
        const char* what;
        Suit chosenBefore;
    };
    const Row rows[] = {
        {"clubs left chosen: still the low heart", kClubs},
        {"hearts chosen: the low heart", kHearts},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kSouth, kSpades, '4');
        holdHand(kSouth, "AK.K32.-.32");
        holdHand(kNorth, "QJT9.AQ54.-.54");
        setPlayed(kHearts, "T9876");
        dealHoldings();
        g.trumpFitLength = 6;
        g.tricksPlayed = 3;
        g.savedLeadSeat = kSouth;
        g.trickShownOut[seatIndexNSEW(kWest)][kHearts] = 1;
        g.trickShownOut[seatIndexNSEW(kWest)][kSpades] = 1;
        g.curSuit = kHearts;
        DeclarerCardChoice c = choice(kHearts, false);
        c.entrySuit = kHearts;
        c.trumpMajority = true;
        g.chosenSuit = row.chosenBefore;
        g.chosenCardIndex = 1;
        EXPECT_EQ(lateRulesByPlanAndLevel(c), LateCardNext::LastTrumpRules);
        EXPECT_EQ(c.decided, 1);
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, 3);
    }
}

// The declaring side's trump-control rules with one trump left out: the last trump drawn with
// the seat's top trump, a low card for partner to ruff, the seat's small trump under partner's
// honours, dummy's long suit planned under partner's bare ace, the grand-slam plan left to the
// slam rules, and nothing at all while two trumps are out. South is the seat and declarer in
// spades, North partner and dummy.
#include "engine/play/declarer_rules/trump_control_last_trump.h"

#include <string>

#include "engine/play/declarer_rules/trump_control_rules.h"
#include "engine/play/support/play_queries.h"

#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class TrumpControlLastTrumpTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        contract(kSouth, kSpades, '4');
        g.savedLeadSeat = kSouth;
        g.lastTrickWinner.suit = kHearts;
        g.trumpFitLength = 8;
        g.chosenSuit = 0;
    }

    // Both hands' holdings, spades, hearts, clubs, diamonds; the trumps played.
    void hands(const std::string (&south)[4], const std::string (&north)[4],
               const char* trumpsPlayed) {
        for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
            setHolding(kSouth, suit, south[suit - 1]);
            setHolding(kNorth, suit, north[suit - 1]);
        }
        setPlayed(kSpades, trumpsPlayed);
        dealHoldings();
    }
};

struct Row {
    const char* name;
    std::string south[4];
    std::string north[4];
    const char* trumpsPlayed;
    char level;
    Flag flagE;
    Flag decided;
    Suit suit;
    int index;
};

}  // namespace

TEST_F(TrumpControlLastTrumpTest, OneTrumpOutRulesAsATable) {
    const Row rows[] = {
        // Partner holds trumps and every side suit: the ace draws the last trump (the six).
        {"the top trump draws the last one",
         {"AK5", "Q32", "432", "432"}, {"432", "654", "765", "765"}, "QJT987", '4', 0, 1,
         kSpades, 1},
        // Partner is void in hearts and the seat holds the trump master: a low heart to ruff.
        {"a low heart for partner's ruff",
         {"AK5", "Q32", "432", "432"}, {"432", "", "7654", "7654"}, "QJT987", '4', 0, 1,
         kHearts, 3},
        // The seat's small trumps under partner's ace-king: the seat's lowest trump.
        {"the seat's low trump under partner's honours",
         {"32", "Q32", "432", "432"}, {"AK4", "654", "765", "765"}, "QJT9876", '4', 0, 1,
         kSpades, 2},
        // The seat's singleton ace of a suit our side was dealt the top of: cash it before the
        // small trump goes under partner's honours.
        {"the seat's singleton honour cashed",
         {"32", "A", "5432", "5432"}, {"AK4", "KQ2", "765", "765"}, "QJT9876", '4', 0, 1,
         kHearts, 1},
        // Two trumps out: the rules stay silent.
        {"two trumps out",
         {"AK5", "Q32", "432", "432"}, {"432", "654", "765", "765"}, "QJT98", '4', 0, 0, 0, 0},
        // The rules are switched off for the rest of the hand.
        {"switched off",
         {"AK5", "Q32", "432", "432"}, {"432", "654", "765", "765"}, "QJT987", '4', 1, 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        SetUp();
        g.callLevel = r.level;
        g.playRuleFlagE = r.flagE;
        hands(r.south, r.north, r.trumpsPlayed);
        Flag decided = 0;
        lastTrumpOutRules(decided, kHearts);
        EXPECT_EQ(decided, r.decided);
        if (r.decided) {
            EXPECT_EQ(g.chosenSuit, r.suit);
            EXPECT_EQ(g.chosenCardIndex, r.index);
        }
        EXPECT_EQ(g.curSuit, kHearts);
    }
}

TEST_F(TrumpControlLastTrumpTest, GrandSlamPlanInASideSuitIsLeftToTheSlamRules) {
    // The same position as the drawing of the last trump, in seven spades with a heart plan
    // laid for the seat and partner without an outside master: nothing is played here.
    g.callLevel = '7';
    g.planSeat = kSouth;
    g.planSuit = kHearts;
    hands({"AK5", "Q32", "432", "432"}, {"432", "654", "765", "765"}, "QJT987");
    Flag decided = 0;
    lastTrumpOutRules(decided, kHearts);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.chosenSuit, 0);
}

TEST_F(TrumpControlLastTrumpTest, SlamPlansDummysLongSuitUnderPartnersBareAceWithoutDeciding) {
    // Six spades with eight trumps, the two still out: the seat's Q-J-x-x-x-x of clubs under
    // partner's bare ace, the king out. The lowest club is chosen and the plan goes to
    // partner; the decision is left to the slam rules.
    g.callLevel = '6';
    g.trumpSafetyFlag = 1;
    g.countedLongestSuit = kClubs;
    hands({"KQ", "", "QJ5432", "AK"}, {"A", "J432", "A", "Q32"}, "JT9876543");
    ASSERT_TRUE(trumpsAllOut(1));
    Flag decided = 0;
    lastTrumpOutRules(decided, kHearts);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.chosenCardIndex, 6);
    EXPECT_EQ(g.chosenSuitMemo, kClubs);
    EXPECT_EQ(g.planSuit, kClubs);
    EXPECT_EQ(g.planSeat, kNorth);
    EXPECT_EQ(g.planFlag, 0);
}

TEST_F(TrumpControlLastTrumpTest, SmallSingletonGoesTowardsPartnersVoidWhenTheTopTrumpsDraw) {
    // The seat's ace and partner's king draw the last trump; West has shown out of hearts, so
    // the low heart is not simply given to partner's ruff: the seat's single heart goes to
    // partner's void as the trumps stand.
    hands({"A5", "3", "5432", "5432"}, {"K43", "", "7654", "7654"}, "QJT9876");
    g.trickShownOut[seatIndexNSEW(kWest)][kHearts] = 1;
    Flag decided = 0;
    lastTrumpOutRules(decided, kHearts);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 1);
}

TEST_F(TrumpControlLastTrumpTest, SlamCashesTheAceOfAnUnplayedFitSuitWhenOutOfTrumps) {
    // Six spades with nine trumps, the seat out of them after the queen fell: the ace of the
    // seat's A-J-x-x of hearts opposite partner's K-x-x, a suit nobody has played.
    g.callLevel = '6';
    g.trumpFitLength = 9;
    g.trumpSafetyFlag = 1;
    combinedLengths(9, 7, 6, 6);
    hands({"", "AJ32", "432", "432"}, {"A5432", "K54", "765", "765"}, "KQJT987");
    ASSERT_TRUE(trumpsAllOut(1));
    Flag decided = 0;
    lastTrumpOutRules(decided, kHearts);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 1);
}

TEST_F(TrumpControlLastTrumpTest, AdvancedSlamPlaysTheSuitPartnerCanWinBeforeDrawingTheTrump) {
    // Advanced: with the last trump out, in a slam the seat plays low in the clubs partner
    // may win (both hands nine-high) and keeps the ace of trumps; at the five level it draws
    // the last trump.
    struct Case {
        char level;
        Suit suit;
        int index;
    };
    for (const Case& c : {Case{'6', kClubs, 3}, Case{'5', kSpades, 1}}) {
        SCOPED_TRACE(c.level);
        SetUp();
        g.levelAdvanced = 1;
        g.callLevel = c.level;
        hands({"AK5", "Q32", "432", "AK2"}, {"432", "654", "765", "QJ5"}, "QJT987");
        Flag decided = 0;
        lastTrumpOutRules(decided, kHearts);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
    }
}

TEST_F(TrumpControlLastTrumpTest, RememberedSuitRunOutGivesTheTrumpAboveTheSeatsLowest) {
    // Hearts are remembered and the seat is void in them. Only once all thirteen hearts have
    // been played does the seat's K-3-2 of trumps under partner's A-5-4 give the three;
    // otherwise its lowest trump goes under partner's honours.
    struct Case {
        const char* heartsPlayed;
        int index;
    };
    for (const Case& c : {Case{"AKQJT98765432", 2}, Case{"AKQJT9876543", 3}}) {
        SCOPED_TRACE(c.heartsPlayed);
        SetUp();
        hands({"K32", "", "5432", "5432"}, {"A54", "", "876", "876"}, "QJT987");
        setPlayed(kHearts, c.heartsPlayed);
        g.chosenSuitMemo = kHearts;
        Flag decided = 0;
        lastTrumpOutRules(decided, kHearts);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.chosenCardIndex, c.index);
    }
}

TEST_F(TrumpControlLastTrumpTest, LongHonourSuitThatCannotRunYetLeavesATrumpChosen) {
    // The hand's six hearts to the A-K-Q-J-10 opposite partner's doubleton, no other suit to
    // run: a trump is chosen but not decided, for the slam rules and the later steps.
    hands({"32", "AKQJT2", "432", "432"}, {"A54", "43", "765", "765"}, "KQJT987");
    setWorkHolding(kHearts, "AKQJT2");
    g.workSuitLengths[kHearts] = 6;
    g.workSuitLengths[kSpades] = 2;
    g.workSuitLengths[kClubs] = 3;
    g.workSuitLengths[kDiamonds] = 2;
    Flag decided = 0;
    lastTrumpOutRules(decided, kHearts);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.chosenCardIndex, 2);
}

TEST_F(TrumpControlLastTrumpTest, PlannedSuitOppositePartnersVoidGoesOnLowTowardsTheFinesse) {
    // Nine trumps, the six still out; hearts are planned from the seat's A-J-x-x opposite
    // partner's void, the queen out, and the spade finesse stands: a low heart, not the
    // trump ace. Without the plan the ace draws the last trump.
    for (const Flag planned : {Flag{1}, Flag{0}}) {
        SCOPED_TRACE(planned ? "planned" : "not planned");
        SetUp();
        g.trumpFitLength = 9;
        g.playMemoSuitC = 1;
        hands({"AQ5", "AJ32", "432", "432"}, {"T432", "", "8765", "8765"}, "KJ987");
        if (planned) {
            g.chosenSuitMemo = kHearts;
            g.suitChoiceFlags[1] = 1;
            g.planSuit = kHearts;
            g.planSeat = kSouth;
            g.planFlag = 1;
        }
        Flag decided = 0;
        lastTrumpOutRules(decided, kHearts);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, planned ? kHearts : kSpades);
        EXPECT_EQ(g.chosenCardIndex, planned ? 4 : 1);
    }
}

TEST_F(TrumpControlLastTrumpTest, TheTrumpControlStepDrawsTheLastTrump) {
    // Through the whole step at the Basic level (the first blocks stay silent): the ace of
    // trumps draws the last one.
    g.levelBasic = 1;
    hands({"AK5", "Q32", "432", "432"}, {"432", "654", "765", "765"}, "QJT987");
    Flag decided = 0;
    northDeclarerTrumpRules(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.chosenCardIndex, 1);
    EXPECT_EQ(g.curSuit, kHearts);
}

TEST_F(TrumpControlLastTrumpTest, SlamCashesTheLongSuitAceOnlyWhenTheSuitLastChosenIsOurs) {
    // Six spades, partner's bare trump ace, the seat's A-Q of hearts opposite J-T-x-x-x with the
    // king gone and hearts planned from the seat: the ace is cashed only when our side holds
    // the top cards of the suit last chosen (hearts here); with no suit chosen the seat's
    // lowest trump goes under partner's ace.
    struct Case {
        Suit chosenBefore;
        Suit suit;
        int index;
        Suit memo;
    };
    for (const Case& c : {Case{kHearts, kHearts, 1, kHearts}, Case{0, kSpades, 3, 0}}) {
        SCOPED_TRACE(c.chosenBefore);
        SetUp();
        g.callLevel = '6';
        g.playMemoG = kNorth;
        g.countedLongestSuit = kHearts;
        g.playMemoSuitA = kHearts;
        g.planSeat = kSouth;
        g.planFlag = 1;
        hands({"Q32", "AQ", "5432", "5432"}, {"A", "JT765", "765", "765"}, "KJT98765");
        setPlayed(kHearts, "K");
        g.chosenSuit = c.chosenBefore;
        Flag decided = 0;
        lastTrumpOutRules(decided, kHearts);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
        EXPECT_EQ(g.chosenSuitMemo, c.memo);
    }
}

TEST_F(TrumpControlLastTrumpTest, RuffToComeWithPartnersSecondTrumpGivesTheChoosersTrump) {
    // The seat's A-K of trumps over partner's Q-x-x, the seat void in hearts with one heart
    // out: while partner holds a second trump the heart ruff is remembered and the seat's
    // trump is the chooser's (the king); from dummy the same. With partner's queen alone the
    // ace simply draws the last trump.
    struct Case {
        const char* name;
        Seat declarer;
        const char* partnerTrumps;
        const char* trumpsPlayed;
        int index;
        Suit memo;
    };
    const Case cases[] = {
        {"declarer", kSouth, "Q32", "JT98765", 2, kHearts},
        {"dummy", kNorth, "Q32", "JT98765", 2, kHearts},
        {"partner's queen alone", kSouth, "Q", "JT9876532", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(c.declarer, kSpades, '4');
        hands({"AK", "", "5432", "5432"}, {c.partnerTrumps, "5432", "765", "765"}, c.trumpsPlayed);
        setPlayed(kHearts, "AKQJT987");
        Flag decided = 0;
        lastTrumpOutRules(decided, kHearts);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.chosenCardIndex, c.index);
        EXPECT_EQ(g.chosenSuitMemo, c.memo);
    }
}

namespace {

// A position with a plan or memo laid earlier; hearts are the suit the memo and plan name.
struct PlanRow {
    const char* name;
    Seat declarer;
    Flag advanced;
    Flag safety;
    int fit;
    int memoC;  // playMemoSuitC
    std::string south[4];
    std::string north[4];
    const char* trumpsPlayed;
    const char* heartsPlayed;
    Suit memo;     // chosenSuitMemo, with suitChoiceFlags[1] set when noted
    Flag noted;    // suitChoiceFlags[1]
    Suit longest;  // countedLongestSuit
    Suit planSuit;
    Seat planSeat;
    bool westOutOfHearts;
    Suit suit;  // the card decided
    int index;
    Suit memoAfter;
    Seat planSeatAfter;
};

}  // namespace

TEST_F(TrumpControlLastTrumpTest, PlansAndMemosLaidEarlierAsATable) {
    const PlanRow rows[] = {
        // Nine trumps with A-Q-x opposite K-x-x: the seat's singleton heart goes towards
        // partner's A-K-x-x, and the heart plan passes to partner.
        {"singleton towards partner's king", kSouth, 0, 0, 9, 1,
         {"AQ5", "5", "Q432", "5432"}, {"K32", "AK32", "A76", "765"}, "JT9876", "",
         0, 0, 0, 0, 0, false, kHearts, 1, kHearts, kNorth},
        // The seat's trump king just under partner's ace, partner's ace of hearts beside the
        // seat's void: the king draws the last trump.
        {"the top trump just under partner's", kSouth, 0, 0, 8, 0,
         {"K5", "", "5432", "5432"}, {"A43", "A32", "765", "765"}, "QJT9876", "",
         0, 0, 0, 0, 0, false, kSpades, 1, 0, 0},
        // The seat's singleton ace of dummy's long hearts, planned for the seat: cashed.
        {"the planned singleton honour", kSouth, 0, 0, 8, 0,
         {"32", "A", "5432", "5432"}, {"AK4", "QJ5", "765", "765"}, "QJT9876", "K",
         kHearts, 1, kHearts, kHearts, kSouth, false, kHearts, 1, kHearts, kSouth},
        // The seat's trump ace touching partner's king, hearts remembered in dummy: the
        // chooser's trump, the jack.
        {"the master trump touching partner's", kSouth, 0, 0, 8, 0,
         {"AJ", "32", "5432", "5432"}, {"K32", "654", "765", "765"}, "QT98765", "",
         kHearts, 1, 0, 0, 0, false, kSpades, 2, kHearts, 0},
        // The seat void in dummy's remembered long hearts, its low trump under partner's
        // king: the chooser's trump, the two.
        {"void in dummy's remembered long suit", kSouth, 0, 0, 8, 0,
         {"A2", "", "5432", "5432"}, {"K43", "654", "765", "765"}, "QJT9876", "",
         kHearts, 0, kHearts, 0, 0, false, kSpades, 2, kHearts, 0},
        // Dummy's small singleton in the planned hearts partner ruffs, West out of hearts:
        // the heart.
        {"the small singleton partner ruffs", kNorth, 1, 1, 8, 0,
         {"A2", "5", "5432", "5432"}, {"K43", "", "765", "765"}, "QJT9876", "",
         kHearts, 1, 0, kHearts, 0, true, kHearts, 1, kHearts, 0},
        // Dummy starts its unplayed long hearts low towards declarer's A-K, and the plan
        // passes to declarer.
        {"dummy's long suit low towards partner", kNorth, 0, 1, 8, 0,
         {"A2", "Q5432", "432", "432"}, {"K43", "AK", "765", "765"}, "QJT9876", "",
         0, 0, kHearts, 0, 0, false, kHearts, 5, kHearts, kNorth},
        // Partner out of trumps: dummy's ace draws the last one before its long hearts start.
        {"partner out of trumps", kNorth, 0, 1, 8, 0,
         {"AK2", "Q5432", "432", "432"}, {"", "AK", "765", "765"}, "QJT987654", "",
         0, 0, kHearts, 0, 0, false, kSpades, 1, 0, 0},
    };
    for (const PlanRow& r : rows) {
        SCOPED_TRACE(r.name);
        SetUp();
        contract(r.declarer, kSpades, '4');
        g.levelAdvanced = r.advanced;
        g.trumpSafetyFlag = r.safety;
        g.trumpFitLength = r.fit;
        g.playMemoSuitC = r.memoC;
        hands(r.south, r.north, r.trumpsPlayed);
        setPlayed(kHearts, r.heartsPlayed);
        g.chosenSuitMemo = r.memo;
        g.suitChoiceFlags[1] = r.noted;
        g.countedLongestSuit = r.longest;
        g.planSuit = r.planSuit;
        g.planSeat = r.planSeat;
        if (r.westOutOfHearts) g.trickShownOut[seatIndexNSEW(kWest)][kHearts] = 1;
        Flag decided = 0;
        lastTrumpOutRules(decided, kHearts);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, r.suit);
        EXPECT_EQ(g.chosenCardIndex, r.index);
        EXPECT_EQ(g.chosenSuitMemo, r.memoAfter);
        EXPECT_EQ(g.planSeat, r.planSeatAfter);
    }
}

TEST_F(TrumpControlLastTrumpTest, AdvancedCrossruffStartChoosesWithoutDeciding) {
    // Advanced, four spades: the seat void in hearts with a single club, partner void in clubs
    // with the trump ace-king. The crossruff starts with the seat's club, chosen but left for
    // the slam rules and the later steps.
    g.levelAdvanced = 1;
    hands({"32", "", "5", "5432"}, {"AK4", "5432", "", "765"}, "QJT9876");
    Flag decided = 0;
    lastTrumpOutRules(decided, kHearts);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.chosenCardIndex, 1);
}

TEST_F(TrumpControlLastTrumpTest, GrandSlamGoesOnLowInThePlannedSuitAtTheFifthTrick) {
    // Seven spades with nine trumps after five tricks: hearts, dummy's long suit, are planned
    // from the seat's Q-x-x opposite partner's void, and West has shown out of them: the low
    // heart goes on.
    g.callLevel = '7';
    g.trumpFitLength = 9;
    g.trumpSafetyFlag = 1;
    g.tricksPlayed = 5;
    hands({"AK5", "Q32", "432", "432"}, {"QJ4", "", "AK5", "AK5"}, "T98763");
    g.planSuit = kHearts;
    g.planSeat = kSouth;
    g.planFlag = 1;
    g.chosenSuitMemo = kHearts;
    g.suitChoiceFlags[1] = 1;
    g.countedLongestSuit = kHearts;
    g.trickShownOut[seatIndexNSEW(kWest)][kHearts] = 1;
    Flag decided = 0;
    lastTrumpOutRules(decided, kHearts);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 3);
}

TEST_F(TrumpControlLastTrumpTest, SlamLeadsLowFromKingQueenTowardsPartnersVoid) {
    // Six spades, dummy's long hearts remembered with both hands' top hearts, the club ace
    // gone: the seat's low club from K-Q-x goes to partner's void.
    g.callLevel = '6';
    g.trumpSafetyFlag = 1;
    hands({"A2", "A5", "KQ3", "432"}, {"K43", "K32", "", "765"}, "QJT9876");
    setPlayed(kClubs, "A");
    g.chosenSuitMemo = kHearts;
    g.countedLongestSuit = kHearts;
    Flag decided = 0;
    lastTrumpOutRules(decided, kHearts);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.chosenCardIndex, 3);
}

TEST_F(TrumpControlLastTrumpTest, EarlyTrumpDrawnBeforeTheSeatsSingletonHonourInAStartedSuit) {
    // Early, nothing remembered: the seat's singleton queen of hearts opposite partner's six,
    // a suit the side has started. The ace draws the last trump first. Without the suit
    // started, the club ruff to come is remembered and the seat's trump is the chooser's.
    struct Case {
        bool started;
        int index;
        Suit memo;
    };
    for (const Case& c : {Case{true, 1, 0}, Case{false, 3, kClubs}}) {
        SCOPED_TRACE(c.started);
        SetUp();
        hands({"A32", "Q", "", "5432"}, {"K54", "J98765", "5432", "876"}, "QJT987");
        setPlayed(kClubs, "AKQJT987");
        if (c.started) markStarted(kHearts);
        Flag decided = 0;
        lastTrumpOutRules(decided, kHearts);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.chosenCardIndex, c.index);
        EXPECT_EQ(g.chosenSuitMemo, c.memo);
    }
}

TEST_F(TrumpControlLastTrumpTest, AdvancedSeatOutOfTrumpsLeadsItsSingletonToPartnersRuff) {
    // Advanced: the seat out of trumps, partner with the bare trump ace and the club ace. The
    // seat's single heart goes to partner's void.
    g.levelAdvanced = 1;
    hands({"", "5", "Q32", "5432"}, {"A", "", "A65", "876"}, "KQJT9876543");
    Flag decided = 0;
    lastTrumpOutRules(decided, kHearts);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 1);
}

// The fallback module's middle rules: dummy's long suit led for the finesse of the king, and
// the opponents' suit led for partner to ruff.
#include "engine/play/declarer_modules/fallback_main_middle.h"

#include "tests/engine/play/declarer_modules/fallback_rules_fixture.h"
#include "tests/support/holdings.h"

namespace {

class FallbackMainMiddleTest : public FallbackRulesTest {};

}  // namespace

TEST_F(FallbackMainMiddleTest, DummyCashesTheTopOfItsLongSuitOppositePartnersShortOne) {
    // North declares four spades with the five top trumps between the hands; South, dummy,
    // holds A-K-7-6-5 of hearts opposite North's two small ones.
    struct Case {
        const char* name;
        Seat declarer;
        int fit;
        bool ace;  // South's ace of hearts is chosen
    };
    const Case cases[] = {
        {"dummy with nine trumps: the ace of hearts", kNorth, 9, true},
        {"eight trumps: not this way", kNorth, 8, false},
        {"South declares: not this way", kSouth, 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(c.declarer, kSpades, '4');
        hands("N:AKQ2.32.QJ5.5432 - JT98.AK765.32.32 -");
        g.trumpFitLength = c.fit;
        tricks(1, 1);
        // The middle rules alone: past them the final rules may well cash the ace too.
        Flag decided = 0;
        const bool ended = rulesEnd(fallbackMainMiddle, decided);
        EXPECT_EQ(ended && decided && g.chosenSuit == kHearts && g.chosenCardIndex == 1, c.ace);
    }
}

TEST_F(FallbackMainMiddleTest, AgainstTheirSuitTheSeatLeadsItForPartnerToRuff) {
    // South declares four spades after East-West bid hearts; North is void in hearts with
    // trumps, South holds 8-6-4 of hearts and the ace-king of diamonds.
    struct Case {
        const char* name;
        char theirSuit;
        int played;
        bool low;  // South's low heart is chosen
    };
    const Case cases[] = {
        {"their hearts: a low heart for the ruff", 'h', 2, true},
        {"no suit bid by them: not this way", 'b', 2, false},
        {"five tricks gone: too late", 'h', 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        hands("N:Q765..Q732.J432 - KJT9.864.AK.765 -");
        playedTrumps("A");
        markStarted(kSpades);
        g.trumpSafetyFlag = 1;
        g.sideHighestSuitNamed[2] = c.theirSuit;
        tricks(c.played, c.played);
        const Flag decided = runModule();
        EXPECT_EQ(decided && g.chosenSuit == kHearts && g.chosenCardIndex == 3, c.low);
    }
}

TEST_F(FallbackMainMiddleTest, EarlyInASlamTheSeatLeadsLowTowardsPartnersRuffWithDummyShort) {
    // South declares six spades at trick one, unopposed, with six spades and five hearts dealt;
    // South holds A-3-2 of hearts, North none and three trumps.
    struct Case {
        const char* name;
        int dummyHearts;  // dummy's hearts at the start of play
        bool low;         // the low heart, planned and remembered
    };
    const Case cases[] = {
        {"dummy dealt a void: a low heart for the ruff", 0, true},
        {"dummy dealt no void: not this way", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '6');
        hands("N:432..KQJ32.QJ32 - AKQ5.A32.54.5432 -");
        markStarted(kSpades);
        g.trumpSafetyFlag = 1;
        g.trumpFitLength = 9;
        workLengths(6, 5, 1, 1);
        for (Suit s = 1; s <= 4; ++s) g.dummyOriginalLengths[s] = 3;
        g.dummyOriginalLengths[kHearts] = c.dummyHearts;
        g.planSuit = 0;
        g.chosenSuitMemo = 0;
        tricks(1, 1);
        const Flag decided = runModule();
        const bool low = decided && g.chosenSuit == kHearts && g.chosenCardIndex == 3 &&
                         g.planSuit == kHearts && g.planFlag == 1 && g.chosenSuitMemo == kHearts;
        EXPECT_EQ(low, c.low);
    }
}

TEST_F(FallbackMainMiddleTest, EarlyTheSingletonHonourGoesTowardsPartnersFourCards) {
    // South declares four spades, trumps not yet safe, with the singleton king of hearts
    // opposite North's four hearts headed by the queen-jack, the ace out.
    struct Case {
        const char* name;
        const char* northHearts;
        bool king;  // South's king of hearts, hearts remembered
    };
    const Case cases[] = {
        {"Q-J-10-8 opposite: the king", "QJT8", true},
        {"Q-J-9-8 opposite: not this way", "QJ98", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        hands(std::string("N:Q54.") + c.northHearts + ".K32.876 - AKJ32.K.5432.543 -");
        combinedLengths(8, 5, 7, 7);
        markStarted(kSpades);
        g.trumpSafetyFlag = 0;
        g.chosenSuitMemo = 0;
        tricks(1, 1);
        const Flag decided = runModule();
        const bool king = decided && g.chosenSuit == kHearts && g.chosenCardIndex == 1 &&
                          g.chosenSuitMemo == kHearts;
        EXPECT_EQ(king, c.king);
    }
}

TEST_F(FallbackMainMiddleTest, AtAGrandSlamTheSeatRuffsPartnersPlannedSuitOrKeepsItsSideCard) {
    // South declares seven spades at trick one, unopposed, void in clubs, with six spades and
    // five hearts dealt; the side card goes first in hearts (low to North's A-Q). Partner's
    // planned suit is remembered: when it is the suit South is void in, South's lowest trump
    // replaces the heart; otherwise the heart stands.
    struct Case {
        const char* name;
        Suit planned;  // partner's planned suit, the one remembered
        bool ruff;     // South's lowest trump, else the heart chosen first
    };
    const Case cases[] = {
        {"partner's clubs planned, South void in them: the lowest trump", kClubs, true},
        {"partner's diamonds planned, South holds them: the heart stands", kDiamonds, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '7');
        hands("N:QJ6.AQ4.K5.AKQ87 - AK5432.K32.A432. -");
        markStarted(kSpades);
        g.trumpSafetyFlag = 1;
        g.trumpFitLength = 9;
        workLengths(6, 5, 0, 2);
        g.planSuit = c.planned;
        g.planSeat = kNorth;
        g.planFlag = 1;
        g.chosenSuitMemo = c.planned;
        g.suitChoiceFlags[1] = 1;
        g.playRuleFlagB = 0;
        tricks(1, 1);
        Flag decided = 0;
        const bool ended = rulesEnd(fallbackMainMiddle, decided);
        EXPECT_TRUE(ended);
        EXPECT_EQ(decided, 1);
        if (c.ruff) {
            EXPECT_EQ(g.chosenSuit, kSpades);
            EXPECT_EQ(g.chosenCardIndex, 6);
        } else {
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_GE(g.chosenCardIndex, 1);
            EXPECT_LE(g.chosenCardIndex, 3);
        }
    }
}

TEST_F(FallbackMainMiddleTest, InASlamTheTopTrumpGoesFirstWhenPartnerRunsTheLongSuit) {
    // South declares six spades at trick one, unopposed, with A-Q of trumps and one side suit
    // (diamonds) North is void in; North holds the king of trumps and the top clubs, the long
    // suit.
    struct Case {
        const char* name;
        const char* northClubs;
        const char* trumpsPlayed;
        bool topTrump;  // South's ace of trumps, trumps planned and remembered
    };
    const Case cases[] = {
        {"partner's A-K of clubs: the top trump", "AKT32", "", true},
        {"partner's A-Q of clubs, the king out: not this way", "AQT32", "", false},
        {"two trumps gone: not this way", "AKT32", "JT", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '6');
        hands(std::string("N:K96.5432..") + c.northClubs + " - AQ543..8765432. -");
        playedTrumps(c.trumpsPlayed);
        combinedLengths(8, 4, 5, 7);
        markStarted(kSpades);
        g.trumpSafetyFlag = 1;
        g.trumpFitLength = 9;
        workLengths(6, 5, 1, 1);
        g.planSuit = 0;
        g.chosenSuitMemo = 0;
        tricks(1, 1);
        const Flag decided = runRules(fallbackMainMiddle, kClubs);
        const bool top = decided && g.chosenSuit == kSpades && g.chosenCardIndex == 1 &&
                         g.planSuit == kSpades && g.planSeat == kSouth && g.planFlag == 0 &&
                         g.chosenSuitMemo == kSpades;
        EXPECT_EQ(top, c.topTrump);
    }
}

TEST_F(FallbackMainMiddleTest, InASmallSlamTheSingletonGoesTowardsPartnersKingSecondSuit) {
    // South declares six spades two tricks in, four trumps gone, unopposed; North, dummy, holds
    // A-K-9-8-7-6 of clubs opposite South's singleton, the queen out, and a singleton diamond,
    // the side suit noted for the plan, which South is void in.
    struct Case {
        const char* name;
        const char* northSpades;
        const char* clubsPlayed;
        bool single;  // South's club, clubs planned for North
    };
    const Case cases[] = {
        {"partner's queen of trumps second: the singleton club", "AQT", "", true},
        {"partner's jack of trumps second: not this way", "AJT", "", false},
        {"the queen of clubs gone: not this way", "AQT", "Q", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '6');
        setPlayed(kClubs, c.clubsPlayed);
        hands(std::string("N:") + c.northSpades + ".876.2.AK9876 - 9876.5432..5 -");
        playedTrumps("K543");
        combinedLengths(7, 7, 7, 1);
        markStarted(kSpades);
        g.trumpSafetyFlag = 1;
        g.trumpFitLength = 9;
        workLengths(2, 5, 0, 6);
        for (Suit s = 1; s <= 4; ++s) g.dummyOriginalLengths[s] = 3;
        g.dummyLetter = 'N';
        g.dummyHeldCounts[kSpades] = 3;
        g.dummyHeldCounts[kHearts] = 3;
        g.dummyHeldCounts[kClubs] = 6;
        g.dummyHeldCounts[kDiamonds] = 1;
        g.planSideSuit = kDiamonds;
        g.planSuit = 0;
        g.playRuleFlagA = 0;
        tricks(2, 2);
        g.curSuit = kHearts;
        const Flag decided = runRules(fallbackMainMiddle);
        const bool single = decided && g.chosenSuit == kClubs && g.chosenCardIndex == 1 &&
                            g.playRuleFlagA == 1 && g.planMemoD[1] == kClubs &&
                            g.planMemoD[2] == kNorth && g.planSuit == kClubs &&
                            g.planSeat == kNorth && g.planFlag == 1;
        EXPECT_EQ(single, c.single);
    }
}

TEST_F(FallbackMainMiddleTest, InASmallSlamTheTopTrumpGoesBeforeTheKingSuit) {
    // South declares six spades two tricks in, unopposed, dealt A-K-Q-10-5-4 of trumps and
    // K-9-8-7-6 of hearts with a void; North holds J-3-2 of trumps and A-J-5 of hearts.
    struct Case {
        const char* name;
        const char* north;
        const char* southSpades;
        bool top;  // South's top trump
    };
    const Case cases[] = {
        {"partner's A-J of hearts, the five high trumps: the top trump", "J32.AJ5.8765.654",
         "AKQT54", true},
        {"partner's A-Q of hearts: not this way", "J32.AQ5.8765.654", "AKQT54", false},
        {"the ten of trumps out: not this way", "J32.AJ5.8765.654", "AKQ954", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '6');
        hands(std::string("N:") + c.north + " - " + c.southSpades + ".K9876..32 -");
        combinedLengths(9, 7, 5, 4);
        markStarted(kSpades);
        g.trumpSafetyFlag = 1;
        g.trumpFitLength = 9;
        workLengths(6, 5, 2, 0);
        for (int k = 1; k <= 6; ++k) {
            g.workHand[kSpades][k] =
                TheDeckRec{g.handCards[kSouth][kSpades][k].rank, kSpades, 0, kSouth};
        }
        for (int k = 1; k <= 5; ++k) {
            g.workHand[kHearts][k] =
                TheDeckRec{g.handCards[kSouth][kHearts][k].rank, kHearts, 0, kSouth};
        }
        for (Suit s = 1; s <= 4; ++s) g.dummyOriginalLengths[s] = 3;
        tricks(2, 2);
        g.curSuit = kHearts;
        const Flag decided = runRules(fallbackMainMiddle);
        const bool top = decided && g.chosenSuit == kSpades && g.chosenCardIndex == 1;
        EXPECT_EQ(top, c.top);
    }
}

TEST_F(FallbackMainMiddleTest, AfterCashingTheAceOfTrumpsTheTopTrumpGoesOnWithTheKingSuitPlanned) {
    // South declares six spades two tricks in, unopposed, dealt A-K-Q-10-5-4 of trumps and
    // K-9-8-7-6 of hearts with a void, and has cashed the ace of trumps; North holds J-3 of
    // trumps and A-J-5 of hearts.
    struct Case {
        const char* name;
        const char* northSpades;
        Seat acePlayedBy;
        bool top;  // South's top trump, hearts planned and remembered
    };
    const Case cases[] = {
        {"South cashed the ace: the top trump, hearts planned", "J3", kSouth, true},
        {"the ace ruffed away by West: not this way", "J3", kWest, false},
        {"partner's three trumps: not this way", "J32", kSouth, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '6');
        hands(std::string("N:") + c.northSpades + ".AJ5.87654.654 - KQT54.K9876..32 -");
        playedTrumps("A");
        g.suitCardsOut[kSpades][1].seat = c.acePlayedBy;
        combinedLengths(9, 7, 5, 4);
        markStarted(kSpades);
        g.trumpSafetyFlag = 1;
        g.trumpFitLength = 9;
        workLengths(6, 5, 2, 0);
        setWorkHolding(kSpades, "AKQT54");
        setWorkHolding(kHearts, "K9876");
        for (Suit s = 1; s <= 4; ++s) g.dummyOriginalLengths[s] = 3;
        g.playRuleFlagB = 1;
        g.chosenSuitMemo = 0;
        g.suitChoiceFlags[1] = 0;
        g.planSuit = 0;
        tricks(2, 2);
        g.curSuit = kHearts;
        const Flag decided = runRules(fallbackMainMiddle);
        const bool top = decided && g.chosenSuit == kSpades && g.chosenCardIndex == 1 &&
                         g.playRuleFlagB == 0 && g.chosenSuitMemo == kHearts &&
                         g.suitChoiceFlags[1] == 1 && g.planSuit == kHearts &&
                         g.planSeat == kSouth && g.planFlag == 0;
        EXPECT_EQ(top, c.top);
    }
}

TEST_F(FallbackMainMiddleTest, InASmallSlamShortOfAcesALowCardGoesTowardsPartnersLongSuit) {
    // South declares six spades two tricks in, unopposed, on an eight-card fit with Q-J-5-4-3
    // of trumps dealt and no ace; North holds A-K-6 of trumps and K-Q-J-8-7-6 of clubs, the
    // planned suit, with the ace out.
    struct Case {
        const char* name;
        const char* northClubs;
        int fit;
        bool low;  // South's low club, playRuleFlagB set and trumps remembered
    };
    const Case cases[] = {
        {"partner's K-Q-J sixth: a low club", "KQJ876", 8, true},
        {"partner's K-Q-9 sixth: not this way", "KQ9876", 8, false},
        {"nine trumps counted: not this way", "KQJ876", 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '6');
        hands(std::string("N:AK6.65.54.") + c.northClubs + " - QJ543.32.32.5432 -");
        combinedLengths(8, 4, 10, 4);
        markStarted(kSpades);
        markStarted(kClubs);
        g.trumpSafetyFlag = 1;
        g.trumpFitLength = c.fit;
        workLengths(6, 5, 1, 1);
        setWorkHolding(kSpades, "QJ543");
        for (Suit s = 1; s <= 4; ++s) g.dummyOriginalLengths[s] = 3;
        g.playRuleFlagB = 0;
        g.chosenSuitMemo = 0;
        g.suitChoiceFlags[1] = 0;
        tricks(2, 2);
        const Flag decided = runRules(fallbackMainMiddle);
        const bool low = decided && g.chosenSuit == kClubs && g.chosenCardIndex == 4 &&
                         g.playRuleFlagB == 1 && g.chosenSuitMemo == kSpades &&
                         g.suitChoiceFlags[1] == 1;
        EXPECT_EQ(low, c.low);
    }
}

TEST_F(FallbackMainMiddleTest, DummyAtTheFirstTrickOfAGrandSlamChoosesItsCardAnew) {
    // North declares seven spades with A-K-Q-J-10-9-8; South, dummy, at trick one with the
    // singleton two of trumps, A-Q-7-6-5-4 of clubs opposite North's K-3-2, and J-3-2 of
    // diamonds, a suit North is void in. The side card first chosen is dummy's ace of clubs;
    // at a grand slam the card is chosen anew in diamonds.
    struct Case {
        const char* name;
        char level;
        const char* north;
        bool diamond;  // the card is chosen anew in diamonds
    };
    const Case cases[] = {
        {"grand slam, declarer void in diamonds: a diamond", '7', "AKQJT98.876..K32", true},
        {"small slam: the ace of clubs stands", '6', "AKQJT98.876..K32", false},
        {"declarer holds a diamond: the ace of clubs stands", '7', "AKQJT98.87.6.K32", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kNorth, kSpades, c.level);
        hands(std::string("N:") + c.north + " - 2.543.J32.AQ7654 -");
        combinedLengths(8, 6, 9, 3);
        markStarted(kSpades);
        g.trumpSafetyFlag = 1;
        g.trumpFitLength = 8;
        workLengths(1, 5, 6, 1);
        // Dummy was dealt two singletons.
        setWorkHolding(kSpades, "2");
        setWorkHolding(kHearts, "KQ543");
        setWorkHolding(kDiamonds, "J");
        setWorkHolding(kClubs, "AQ7654");
        for (Suit s = 1; s <= 4; ++s) g.dummyOriginalLengths[s] = 3;
        tricks(1, 1);
        g.curSuit = kDiamonds;
        const Flag decided = runRules(fallbackMainMiddle, kClubs);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, c.diamond ? kDiamonds : kClubs);
    }
}

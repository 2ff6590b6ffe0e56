// The fallback module's late rules: in a small slam the suit partner ruffs is led, low unless
// the seat holds its master; and declarer's top trump goes over partner's short honour.
#include "engine/play/declarer_modules/fallback_main_late.h"

#include "engine/core/play_state.h"
#include "tests/engine/play/declarer_modules/fallback_rules_fixture.h"

namespace {

class FallbackMainLateTest : public FallbackRulesTest {};

}  // namespace

TEST_F(FallbackMainLateTest, LateInASmallSlamTheSeatLeadsTheSuitPartnerRuffs) {
    // South declares six spades on a nine-card fit; North is void in hearts with trumps left.
    struct Case {
        const char* name;
        const char* heartsPlayed;
        int played;
        int card;  // South's heart, 0 for this rule not firing
    };
    const Case cases[] = {
        {"the ace of hearts out: a low heart", "KQJT", 6, 2},
        {"the seat's seven the master: the seven", "AKQJT98", 6, 1},
        {"four tricks gone: not yet", "KQJT", 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '6');
        hands("N:A32..KQ.J2 - KQJ.75.A2. -");
        setPlayed(kHearts, c.heartsPlayed);
        playedTrumps("T9");
        markStarted(kSpades);
        g.trumpSafetyFlag = 1;
        g.trumpFitLength = 9;
        tricks(c.played, c.played);
        const Flag decided = runModule();
        if (c.card == 0) {
            EXPECT_FALSE(decided && g.chosenSuit == kHearts);
            continue;
        }
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, c.card);
    }
}

TEST_F(FallbackMainLateTest, TheSeatsTrumpPlanCashesTheTopTrumpOverPartnersShortHonour) {
    // South declares four spades with A-J-3-2 of trumps and plans trumps for itself; North
    // holds the queen of trumps with one small one or two.
    struct Case {
        const char* name;
        const char* northSpades;
        Flag planFlag;
        bool ace;  // South's ace of trumps is chosen
    };
    const Case cases[] = {
        {"partner's queen doubleton: the ace", "Q5", 0, true},
        {"partner's queen third: not this way", "Q54", 0, false},
        {"the plan flagged: not this way", "Q5", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        hands(std::string("N:") + c.northSpades + ".K432.K432.432 - AJ32.A5.A5.8765 -");
        markStarted(kSpades);
        g.trumpSafetyFlag = 1;
        g.planSuit = kSpades;
        g.planSeat = kSouth;
        g.planFlag = c.planFlag;
        tricks(1, 1);
        const Flag decided = runModule();
        EXPECT_EQ(decided && g.chosenSuit == kSpades && g.chosenCardIndex == 1, c.ace);
    }
}

TEST_F(FallbackMainLateTest, TheSingletonHonourIsRememberedWhileAMasterElsewhereGoesFirst) {
    // South declares four spades with two trumps out; South's singleton queen of hearts faces
    // North's A-K-5-3-2, and South holds the master trump.
    struct Case {
        const char* name;
        bool westOut;
        bool fires;  // the top trump, hearts remembered
    };
    const Case cases[] = {
        {"West out of trumps: the ace of trumps, hearts remembered", true, true},
        {"nobody out of trumps: not this way", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        hands("N:876.AK532.432.76 - AK9.Q.K75.5432 -");
        playedTrumps("QJT54");
        markStarted(kSpades);
        g.trumpSafetyFlag = 1;
        g.chosenSuitMemo = 0;
        if (c.westOut) showOut(kWest, kSpades);
        tricks(3, 3);
        const Flag decided = runModule();
        const bool fires = decided && g.chosenSuit == kSpades && g.chosenCardIndex == 1 &&
                           g.chosenSuitMemo == kHearts && g.suitChoiceFlags[1] == 1;
        EXPECT_EQ(fires, c.fires);
    }
}

TEST_F(FallbackMainLateTest, EarlyTheSeatLeadsLowToPartnersWinningHonoursKeepingItsVoidForRuffs) {
    // South declares four spades with A-K-Q-J-2 opposite 10-9-8, void in hearts where North
    // holds two small ones; North's A-K-Q-7 of clubs over South's three small win the suit.
    struct Case {
        const char* name;
        const char* northHearts;
        bool low;  // South's low club, the void remembered
    };
    const Case cases[] = {
        {"partner's small doubleton in the void suit: a low club", "52", true},
        {"partner's three hearts: not this way", "752", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        hands(std::string("N:T98.") + c.northHearts + ".AKQ.AKQ7 - AKQJ2..5432.432 -");
        g.trumpSafetyFlag = 1;
        g.trumpFitLength = 8;
        g.chosenSuitMemo = 0;
        const Rank trumps[] = {kAce, kKing, kQueen, kJack, kTwo};
        for (int k = 0; k < 5; ++k) g.workHand[kSpades][k + 1].rank = trumps[k];
        tricks(1, 1);
        const Flag decided = runModule();
        const bool low = decided && g.chosenSuit == kClubs && g.chosenCardIndex == 3 &&
                         g.chosenSuitMemo == kHearts;
        EXPECT_EQ(low, c.low);
    }
}

TEST_F(FallbackMainLateTest, WithTheMasterTrumpTheSeatLeadsItsSingletonForPartnersRuff) {
    // South declares four spades with A-K-3-2 of trumps opposite Q-J-4; South's singleton
    // heart faces North's void.
    struct Case {
        const char* name;
        const char* hands;
        bool low;  // South's heart is chosen
    };
    const Case cases[] = {
        {"partner void in hearts: the singleton heart", "N:QJ4..J9876.J9876 - AK32.5.8765.543 -",
         true},
        {"partner holds a heart: not this way", "N:QJ4.2.J987.J9876 - AK32.5.8765.543 -", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        hands(c.hands);
        g.trumpSafetyFlag = 1;
        g.trumpFitLength = 7;
        tricks(1, 1);
        const Flag decided = runModule();
        EXPECT_EQ(decided && g.chosenSuit == kHearts && g.chosenCardIndex == 1, c.low);
    }
}

TEST_F(FallbackMainLateTest, InASlamWithTheMasterTrumpTheLeaderResumesThePlannedSuit) {
    // South declares six spades five tricks in, with A-Q-2 of trumps, the king and one more
    // out and North void; North's A-5-4 of hearts over South's Q-3 is the suit to plan.
    struct Case {
        const char* name;
        bool eastOut;
        bool queen;  // South's queen of hearts is chosen
    };
    const Case cases[] = {
        {"East out of trumps: the queen of hearts", true, true},
        {"East not shown out: not this way", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '6');
        hands("N:.A54.AK32.AK2 - AQ2.Q3.432.432 -");
        playedTrumps("JT987654");
        g.trumpSafetyFlag = 1;
        g.trumpFitLength = 8;
        g.savedLeadSeat = kSouth;
        if (c.eastOut) showOut(kEast, kSpades);
        tricks(5, 5);
        const Flag decided = runModule();
        EXPECT_EQ(decided && g.chosenSuit == kHearts && g.chosenCardIndex == 1, c.queen);
    }
}

TEST_F(FallbackMainLateTest, DeclarerLeadsTowardsAWeakDummysLongSuitHeadedByTheAce) {
    // South declares four spades with A-K-Q-J-2 opposite 10-9-8; dummy's only values are the
    // A-9-8-7-6-5 of hearts, where South holds 10-3.
    struct Case {
        const char* name;
        int dummyPoints;
        bool ten;  // South's ten of hearts, hearts planned for South
    };
    const Case cases[] = {
        {"dummy with seven points: the ten of hearts", 7, true},
        {"dummy with eight points: not this way", 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        hands("N:T98.A98765.K2.54 - AKQJ2.T3.5432.32 -");
        markStarted(kSpades);
        g.trumpSafetyFlag = 1;
        g.trumpFitLength = 8;
        g.countedLongestSuit = kHearts;
        g.planSideSuit = kDiamonds;
        g.ledCardSuit = kDiamonds;
        g.playSeatHcp = c.dummyPoints;
        g.playRuleFlagA = 0;
        tricks(1, 1);
        const Flag decided = runModule();
        const bool ten = decided && g.chosenSuit == kHearts && g.chosenCardIndex == 1 &&
                         g.planSuit == kHearts && g.planSeat == kSouth && g.planFlag == 1 &&
                         g.playRuleFlagA == 1;
        EXPECT_EQ(ten, c.ten);
    }
}

TEST_F(FallbackMainLateTest, WithTheContractAtRiskTheSeatCashesTheMasterOfTheSuitThatWon) {
    // South declares four spades, three tricks lost; South's ace of hearts, the suit of the
    // last trick, faces North's void, and North holds a singleton diamond.
    struct Case {
        const char* name;
        const char* northDiamond;
        bool ace;  // South's ace of hearts is chosen
    };
    const Case cases[] = {
        {"partner's low singleton: the ace of hearts", "7", true},
        {"partner's singleton jack: not this way", "J", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        hands(std::string("N:KQJ32..") + c.northDiamond + ".AKQJ32 - A54.A2.Q32.5432 -");
        g.trumpFitLength = 8;
        g.lastTrickWinner.suit = kHearts;
        tricks(3, 0);
        const Flag decided = runModule();
        EXPECT_EQ(decided && g.chosenSuit == kHearts && g.chosenCardIndex == 1, c.ace);
    }
}

TEST_F(FallbackMainLateTest, ALowCardGoesTowardsPartnersKingQueenWithTheAceOut) {
    // South declares four spades, trumps untouched, both hands void in diamonds; North holds
    // K-Q-3 of hearts, the ace out, over South's dealt doubleton.
    struct Case {
        const char* name;
        Rank dealtTop;  // South's top heart as dealt
        bool low;       // South's low heart is chosen
    };
    const Case cases[] = {
        {"South dealt 5-4: a low heart", kTwo + 3, true},
        {"South dealt 10-4: not this way", kTen, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        hands("N:J54.KQ3..AKQJT98 - AKQ32.54..65432 -");
        g.trumpFitLength = 8;
        g.workHand[kHearts][1].rank = c.dealtTop;
        g.workHand[kHearts][2].rank = kTwo + 2;
        tricks(1, 1);
        const Flag decided = runModule();
        EXPECT_EQ(decided && g.chosenSuit == kHearts && g.chosenCardIndex == 2, c.low);
    }
}

TEST_F(FallbackMainLateTest, OnANineCardFitTheLowSingletonGoesTowardsPartnersAce) {
    // South declares four spades with A-K-Q-3-2 opposite J-6-5-4 and a singleton heart; North
    // holds three hearts.
    struct Case {
        const char* name;
        const char* northHearts;
        bool fires;  // South's heart, hearts planned for North
    };
    const Case cases[] = {
        {"partner's ace third: the singleton", "A32", true},
        {"partner's king third: not this way", "K32", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        hands(std::string("N:J654.") + c.northHearts + ".876.765 - AKQ32.5.5432.432 -");
        g.trumpSafetyFlag = 1;
        g.trumpFitLength = 9;
        g.planSuit = 0;
        tricks(1, 1);
        const Flag decided = runModule();
        const bool fires = decided && g.chosenSuit == kHearts && g.chosenCardIndex == 1 &&
                           g.planSuit == kHearts && g.planSeat == kNorth && g.planFlag == 1;
        EXPECT_EQ(fires, c.fires);
    }
}

TEST_F(FallbackMainLateTest, InASlamTheResumedSuitGoesLowTowardsPartnersMasterInTheSeatsVoid) {
    // South declares six spades five tricks in, with A-Q-2 of trumps, the king and one more out
    // and North void; hearts are the suit to plan. When partner's first master suit is one South
    // is void in and partner's honours there all win, a low heart crosses to it. The low heart
    // is South's last one even when the held counts on record were last taken for another hand
    // (declarer's, when dummy leads): partner's three hearts must not name a third heart South
    // does not hold.
    struct Case {
        const char* name;
        const char* hands;
        Suit earlier;  // the suit an earlier rule left chosen
        int card;      // South's heart: 1 the queen, 2 the low one
        Seat counted = kSouth;  // the hand whose held counts are on record
    };
    const Case cases[] = {
        {"South void in partner's A-K-Q of clubs: the low heart", "N:.A54.432.AKQ - AQ2.Q3.8765. -",
         0, 2},
        {"partner's A-Q-2 of clubs, the king out: the queen", "N:.A54.432.AQ2 - AQ2.Q3.8765. -", 0,
         1},
        {"South holds a club: the queen", "N:.A54.432.AKQ - AQ2.Q3.876.5 -", kClubs, 1},
        {"partner's master clubs held by South, its void diamonds left chosen: the queen",
         "N:.A54.AKQ.A32 - AQ2.Q3..8765 -", kDiamonds, 1},
        {"the counts on record are North's three hearts: still South's low heart",
         "N:.A54.432.AKQ - AQ2.Q3.8765. -", 0, 2, kNorth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '6');
        hands(c.hands);
        playedTrumps("JT987654");
        g.trumpSafetyFlag = 1;
        g.trumpFitLength = 8;
        g.savedLeadSeat = kSouth;
        showOut(kEast, kSpades);
        tricks(5, 5);
        g.bidderSeat = c.counted;
        recountActingHand();
        g.chosenSuit = c.earlier;
        g.chosenCardIndex = 0;
        Flag decided = 0;
        const bool ended = fallbackMainLate(false, 0, decided);
        EXPECT_TRUE(ended);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, c.card);
    }
}

TEST_F(FallbackMainLateTest, BelowSlamALowCardOfThePlannersSuitGoesForPartnersRuff) {
    // South declares four spades with A-K-Q-J-10 opposite three small; North is void in hearts,
    // the suit the planner noted. With two hearts South plans them for itself.
    struct Case {
        const char* name;
        const char* hands;
        Suit held;
        int card;   // South's heart, 0 for this rule not firing
        bool plan;  // hearts planned for South and remembered
    };
    const Case cases[] = {
        {"the noted suit, two hearts: the low one, planned",
         "N:432..KQJ54.AKQJT - AKQJT.32.A32.432 -", kHearts, 2, true},
        {"a single heart: the heart, no plan", "N:432..KQJ54.AKQJT - AKQJT.3.A432.432 -", kHearts,
         1, false},
        {"another suit noted: not this way", "N:432..KQJ54.AKQJT - AKQJT.32.A32.432 -", kDiamonds,
         0, false},
        {"partner's ten of trumps: not this way", "N:T32..KQJ54.AKQJT - AKQJ4.32.A32.432 -",
         kHearts, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        hands(c.hands);
        g.trumpSafetyFlag = 0;
        g.trumpFitLength = 8;
        g.planSideSuit = c.held;
        g.planSuit = 0;
        g.planSeat = 0;
        g.playRuleFlagB = 1;
        g.chosenSuitMemo = 0;
        tricks(1, 1);
        const Flag decided = runRules(fallbackMainLate);
        if (c.card == 0) {
            EXPECT_FALSE(decided && g.chosenSuit == kHearts);
            continue;
        }
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, c.card);
        const bool plan = g.planSuit == kHearts && g.planSeat == kSouth &&
                          g.chosenSuitMemo == kHearts && g.playRuleFlagB == 0;
        EXPECT_EQ(plan, c.plan);
    }
}

TEST_F(FallbackMainLateTest, AtTrickOneOfASmallSlamTheSeatLeadsLowInThePlannersUntouchedSuit) {
    // South declares six spades with A-K-Q-2 (four dealt) opposite J-10-3-2; the planner noted
    // hearts, South's 3-2 against North's Q-5-4; South's A-J-3 of diamonds holds the master.
    struct Case {
        const char* name;
        const char* northHearts;
        const char* dealtTrumps;
        Flag flagE;
        const char* heartsPlayed;
        bool low;  // South's low heart, hearts planned for South
    };
    const Case cases[] = {
        {"the planner's suit untouched: the low heart, planned", "Q54", "AKQ2", 0, "", true},
        {"partner's king of hearts: not this way", "K54", "AKQ2", 0, "", false},
        {"five trumps dealt: not this way", "Q54", "AKQ32", 0, "", false},
        {"the earlier plan flagged: not this way", "Q54", "AKQ2", 1, "", false},
        {"hearts already led: not this way", "Q54", "AKQ2", 0, "A", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '6');
        hands(std::string("N:JT32.") + c.northHearts + ".54.KQJT - AKQ2.32.AJ3.5432 -");
        setPlayed(kHearts, c.heartsPlayed);
        setWorkHolding(kSpades, c.dealtTrumps);
        setWorkHolding(kHearts, "32");
        g.trumpSafetyFlag = 0;
        g.trumpFitLength = 8;
        g.planSideSuit = kHearts;
        g.playRuleFlagE = c.flagE;
        g.planSuit = 0;
        g.planSeat = 0;
        g.playRuleFlagB = 1;
        g.curSuit = kSpades;
        tricks(1, 1);
        const Flag decided = runRules(fallbackMainLate);
        const bool low = decided && g.chosenSuit == kHearts && g.chosenCardIndex == 2 &&
                         g.planSuit == kHearts && g.planSeat == kSouth &&
                         g.chosenSuitMemo == kHearts && g.playRuleFlagB == 0;
        EXPECT_EQ(low, c.low);
    }
}

TEST_F(FallbackMainLateTest,
       AfterTrickOneOfASmallSlamWithAllFourAcesTheSingletonAceGoesTrumpsPlanned) {
    // South declares six spades with A-K-Q-J-5 opposite 9-8; East-West's ace of hearts won
    // trick one under South's K-3, North's 10-5-4. South's singleton ace of clubs faces
    // North's K-Q-2; the hand was dealt all four aces.
    struct Case {
        const char* name;
        char level;
        const char* northSpades;
        const char* northClubs;
        const char* trumpsPlayed;
        bool fourAces;
        bool ace;  // South's ace of clubs, trumps planned for South
    };
    const Case cases[] = {
        {"partner's 9-8 of trumps, K-Q-2 of clubs: the ace of clubs", '6', "98", "KQ2", "", true,
         true},
        {"partner's second club the jack: not this way", '6', "98", "KJ2", "", true, false},
        {"partner's second trump the seven: not this way", '6', "97", "KQ2", "", true, false},
        {"three aces dealt: not this way", '6', "98", "KQ2", "", false, false},
        {"a trump already played: not this way", '6', "98", "KQ2", "2", true, false},
        {"a grand slam: not this way", '7', "98", "KQ2", "", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, c.level);
        hands(std::string("N:") + c.northSpades + ".T54.8765." + c.northClubs +
              " - AKQJ5.K3.A432.A -");
        setPlayed(kHearts, "A");
        setPlayed(kSpades, c.trumpsPlayed);
        setWorkHolding(kSpades, "AKQJ5");
        setWorkHolding(kHearts, c.fourAces ? "AK3" : "K3");
        setWorkHolding(kDiamonds, "A432");
        setWorkHolding(kClubs, "A");
        g.ourSuitLengths[kHearts] = 5;
        g.trumpSafetyFlag = 0;
        g.trumpFitLength = 7;
        g.curSuit = kHearts;
        g.planSuit = 0;
        g.planSeat = 0;
        g.planFlag = 0;
        g.playRuleFlagC = 0;
        g.chosenSuitMemo = 0;
        tricks(1, 0);
        const Flag decided = runRules(fallbackMainLate);
        const bool ace = decided && g.chosenSuit == kClubs && g.chosenCardIndex == 1 &&
                         g.planSuit == kSpades && g.planSeat == kSouth && g.planFlag == 1 &&
                         g.chosenSuitMemo == kSpades && g.playRuleFlagC == 1;
        EXPECT_EQ(ace, c.ace);
    }
}

TEST_F(FallbackMainLateTest, EarlyInASmallSlamTheSeatsLongSuitGoesLowForPartnersRuff) {
    // South declares six spades, the ace and ten of trumps gone and the trump just won; South
    // holds Q-J-8-7 of trumps opposite K-6-5-4, is void in diamonds, and leads its long hearts
    // (dealt six, the A-K-Q gone) that North is void in and that the plan remembered.
    struct Case {
        const char* name;
        const char* heartsPlayed;
        Suit memo;
        Suit won;
        const char* dealtHearts;
        bool low;  // South's low heart
    };
    const Case cases[] = {
        {"the remembered long suit, its queen gone third: a low heart", "AKQ", kHearts, kSpades,
         "T98765", true},
        {"another suit remembered: not this way", "AKQ", kClubs, kSpades, "T98765", false},
        {"the jack gone third: not this way", "AKJ", kHearts, kSpades, "T98765", false},
        {"the last trick won in hearts: not this way", "AKQ", kHearts, kHearts, "T98765", false},
        {"five hearts dealt: not this way", "AKQ", kHearts, kSpades, "T9876", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '6');
        hands("N:K654..AKQ32.43 - QJ87.5432..AK2 -");
        setPlayed(kSpades, "AT");
        setPlayed(kHearts, c.heartsPlayed);
        setWorkHolding(kSpades, "QJ87");
        setWorkHolding(kHearts, c.dealtHearts);
        g.trumpSafetyFlag = 0;
        g.trumpFitLength = 9;
        g.chosenSuitMemo = c.memo;
        g.lastTrickWinner.suit = c.won;
        g.playRuleFlagB = 1;
        tricks(3, 3);
        const Flag decided = runRules(fallbackMainLate);
        const bool low =
            decided && g.chosenSuit == kHearts && g.chosenCardIndex == 4 && g.playRuleFlagB == 0;
        EXPECT_EQ(low, c.low);
    }
}

TEST_F(FallbackMainLateTest, UnderPartnersAceOfTrumpsTheSeatLeadsLowInItsShortSuitPartnerIsVoidIn) {
    // South declares four spades with K-J-2 opposite A-Q-10; hearts, which South is void in,
    // are remembered and held by North; South's A-K-J-10 of clubs are the suit to go on with
    // and its 3-2 of diamonds face North's void. The cursor suit's jack and ten are ours, and
    // partner's ace and the seat's jack are asked as equals in the cursor suit.
    struct Case {
        const char* name;
        Suit cursor;
        const char* clubsPlayed;
        bool low;  // South's low diamond
    };
    const Case cases[] = {
        {"the cursor on trumps: the low diamond", kSpades, "", true},
        {"the cursor on clubs, their queen gone: the low diamond", kClubs, "Q", true},
        {"the cursor on clubs, their queen out: not this way", kClubs, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        hands("N:AQT.K2..5432 - KJ2..32.AKJT -");
        setPlayed(kClubs, c.clubsPlayed);
        g.ourSuitLengths[kSpades] = 6;
        g.ourSuitLengths[kHearts] = 2;
        g.ourSuitLengths[kClubs] = 8;
        g.ourSuitLengths[kDiamonds] = 2;
        g.trumpSafetyFlag = 1;
        g.trumpFitLength = 9;
        g.chosenSuitMemo = kHearts;
        g.playRuleFlagB = 1;
        tricks(4, 4);
        g.curSuit = c.cursor;
        const Flag decided = runRules(fallbackMainLate);
        const bool low =
            decided && g.chosenSuit == kDiamonds && g.chosenCardIndex == 2 && g.playRuleFlagB == 0;
        EXPECT_EQ(low, c.low);
    }
}

TEST_F(FallbackMainLateTest, AtTrickOneOfASmallSlamDeclarerLeadsLowToDummysSingletonAce) {
    // South declares six spades with A-K-Q-2 opposite J-10-4-3, trumps the suit to establish;
    // dummy's ace of hearts won trick one over South's nine-high, dummy holds the singleton ace
    // of diamonds over South's Q-4-3-2 and Q-J-5-4 of clubs, its long suit, where South is void.
    struct Case {
        const char* name;
        Suit establish;
        const char* northClubs;
        const char* southDiamonds;
        const char* clubsPlayed;
        bool low;  // South's low diamond, clubs planned for North
    };
    const Case cases[] = {
        {"dummy's queen of clubs: the low diamond, clubs planned", kSpades, "QJ54", "Q432", "",
         true},
        {"hearts the suit to establish: not this way", kHearts, "QJ54", "Q432", "", false},
        {"dummy's king of clubs: not this way", kSpades, "KJ54", "Q432", "", false},
        {"South's king of diamonds: not this way", kSpades, "QJ54", "K432", "", false},
        {"a club already played: not this way", kSpades, "QJ54", "Q432", "A", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '6');
        hands(std::string("N:JT43.A54.A.") + c.northClubs + " - AKQ2.9876." + c.southDiamonds +
              ". -");
        setPlayed(kClubs, c.clubsPlayed);
        g.trumpSafetyFlag = 0;
        g.trumpFitLength = 9;
        g.establishSuit = c.establish;
        g.playRuleFlagB = 1;
        g.lastTrickWinner.suit = kHearts;
        g.curSuit = kHearts;
        g.planSuit = 0;
        g.planSeat = 0;
        g.planFlag = 0;
        g.chosenSuitMemo = 0;
        tricks(1, 1);
        const Flag decided = runRules(fallbackMainLate, kClubs);
        const bool low = decided && g.chosenSuit == kDiamonds && g.chosenCardIndex == 4 &&
                         g.planSuit == kClubs && g.planSeat == kNorth && g.planFlag == 1 &&
                         g.chosenSuitMemo == kClubs && g.playRuleFlagB == 0;
        EXPECT_EQ(low, c.low);
    }
}

TEST_F(FallbackMainLateTest, EarlyInASmallSlamTheLowSingletonGoesTowardsPartnersQueenSecond) {
    // South declares six spades, the ace of trumps gone, with K-10-9-8 opposite Q-J-5; the last
    // trick was won in hearts, where North is void and South holds four small. South's
    // singleton seven of clubs faces North's K-Q-10-9.
    struct Case {
        const char* name;
        char level;
        Suit establish;
        const char* southHearts;
        const char* northClubs;
        bool low;  // South's club
    };
    const Case cases[] = {
        {"partner's K-Q-10-9: the singleton club", '6', kSpades, "5432", "KQT9", true},
        {"partner's fourth club the eight: not this way", '6', kSpades, "5432", "KQT8", false},
        {"hearts the suit to establish: not this way", '6', kHearts, "5432", "KQT9", false},
        {"South's ace of hearts: not this way", '6', kSpades, "A432", "KQT9", false},
        {"a grand slam: not this way", '7', kSpades, "5432", "KQT9", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, c.level);
        hands(std::string("N:QJ5..8765.") + c.northClubs + " - KT98." + c.southHearts + ".AK2.7 -");
        playedTrumps("A");
        g.trumpSafetyFlag = 1;
        g.trumpFitLength = 9;
        g.establishSuit = c.establish;
        g.playRuleFlagB = 0;
        g.lastTrickWinner.suit = kHearts;
        tricks(2, 1);
        const Flag decided = runRules(fallbackMainLate);
        EXPECT_EQ(decided && g.chosenSuit == kClubs && g.chosenCardIndex == 1, c.low);
    }
}

TEST_F(FallbackMainLateTest, EarlyInASmallSlamTheSingletonMasterOfTheWonSuitGoesPlannedForPartner) {
    // South declares six spades with A-K-Q-J-2 opposite 10-9-8-7-6, trumps untouched; the last
    // trick was won in hearts, where South's singleton ace faces North's singleton five, the
    // side dealt five hearts without the A-K-Q.
    struct Case {
        const char* name;
        const char* northHeart;
        const char* trumpsPlayed;
        int heartsDealt;
        Suit won;
        bool ace;  // South's ace of hearts, hearts planned for North
    };
    const Case cases[] = {
        {"partner's low singleton: the ace, planned for partner", "5", "", 5, kHearts, true},
        {"partner's singleton queen: not this way", "Q", "", 5, kHearts, false},
        {"a trump already played: not this way", "5", "3", 5, kHearts, false},
        {"seven hearts between the hands: not this way", "5", "", 7, kHearts, false},
        {"the last trick won in clubs: not this way", "5", "", 5, kClubs, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '6');
        hands(std::string("N:T9876.") + c.northHeart + ".AKQ.J76 - AKQJ2.A.432.5432 -");
        setPlayed(kHearts, "K");
        setPlayed(kSpades, c.trumpsPlayed);
        g.ourSuitLengths[kHearts] = c.heartsDealt;
        g.trumpSafetyFlag = 1;
        g.trumpFitLength = 10;
        g.lastTrickWinner.suit = c.won;
        g.planSuit = 0;
        g.planSeat = 0;
        g.planFlag = 0;
        g.playRuleFlagA = 0;
        g.playRuleFlagB = 1;
        g.chosenSuitMemo = 0;
        tricks(2, 1);
        const Flag decided = runRules(fallbackMainLate);
        const bool ace = decided && g.chosenSuit == kHearts && g.chosenCardIndex == 1 &&
                         g.planSuit == kHearts && g.planSeat == kNorth && g.planFlag == 1 &&
                         g.chosenSuitMemo == kHearts && g.playRuleFlagA == 1 &&
                         g.playRuleFlagB == 0;
        EXPECT_EQ(ace, c.ace);
    }
}

TEST_F(FallbackMainLateTest, WithTenCardsOfTheVoidSuitGoneTheSeatLeadsLowToPartnersCashingSuit) {
    // South declares four spades with A-K-Q-J-10 (five dealt) opposite 4-3-2, void in the
    // remembered hearts where North keeps one small one; North's A-3-2 of clubs over South's
    // 5-4 cash. The heart suit is noted for partner.
    struct Case {
        const char* name;
        const char* heartsPlayed;
        Suit memo;
        const char* dealtTrumps;
        bool low;  // South's low club, hearts noted for North
    };
    const Case cases[] = {
        {"ten hearts gone: the low club, noted", "AKQJT98765", kHearts, "AKQJT", true},
        {"nine hearts gone: not this way", "AKQJT9876", kHearts, "AKQJT", false},
        {"diamonds remembered: not this way", "AKQJT98765", kDiamonds, "AKQJT", false},
        {"four trumps dealt: not this way", "AKQJT98765", kHearts, "AKQJ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        hands("N:432.2.5432.A32 - AKQJT..9876.54 -");
        setPlayed(kHearts, c.heartsPlayed);
        setWorkHolding(kSpades, c.dealtTrumps);
        g.trumpSafetyFlag = 0;
        g.trumpFitLength = 8;
        g.chosenSuitMemo = c.memo;
        g.planMemoC[1] = 0;
        g.planMemoC[2] = 0;
        g.declarerPlayNoteFlag = 0;
        g.playRuleFlagB = 1;
        tricks(4, 3);
        const Flag decided = runRules(fallbackMainLate);
        const bool low = decided && g.chosenSuit == kClubs && g.chosenCardIndex == 2 &&
                         g.planMemoC[1] == kNorth && g.planMemoC[2] == kClubs &&
                         g.declarerPlayNoteFlag == 1 && g.playRuleFlagB == 0;
        EXPECT_EQ(low, c.low);
    }
}

TEST_F(FallbackMainLateTest, InASmallSlamTheSeatLeadsLowInTheSuitPartnerRuffs) {
    // South declares six spades with A-K-Q-2 opposite J-10-4-3, trumps untouched; South's
    // singleton heart faces North's A-K-3-2, and North is void in clubs, where South holds
    // J-3-2.
    struct Case {
        const char* name;
        char level;
        const char* southClubs;
        const char* northHearts;
        const char* trumpsPlayed;
        bool low;  // South's low club
    };
    const Case cases[] = {
        {"South's J-3-2 of clubs: the low club", '6', "J32", "AK32", "", true},
        {"South's Q-3-2 of clubs: not this way", '6', "Q32", "AK32", "", false},
        {"partner's hearts without the top: not this way", '6', "J32", "Q432", "", false},
        {"a trump already played: not this way", '6', "J32", "AK32", "5", false},
        {"a grand slam: not this way", '7', "J32", "AK32", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, c.level);
        hands(std::string("N:JT43.") + c.northHearts + ".QT94. - AKQ2.5.8765." + c.southClubs +
              " -");
        setPlayed(kSpades, c.trumpsPlayed);
        g.trumpSafetyFlag = 0;
        g.trumpFitLength = 9;
        tricks(2, 2);
        const Flag decided = runRules(fallbackMainLate);
        EXPECT_EQ(decided && g.chosenSuit == kClubs && g.chosenCardIndex == 3, c.low);
    }
}

TEST_F(FallbackMainLateTest, BelowSlamWithOneTrumpOutTheSeatLeadsLowTowardsPartnersKingSecond) {
    // South declares four spades with A-K-Q-2 opposite 6-5-4-3, one trump out; North's K-10-8-7
    // of hearts face South's A-9-2, seven hearts between the hands and none played.
    struct Case {
        const char* name;
        const char* northHearts;
        const char* southHearts;
        const char* trumpsPlayed;
        Flag safety;
        bool low;  // South's low heart, hearts planned for South
    };
    const Case cases[] = {
        {"partner's K-10-8-7: the low heart, planned", "KT87", "A92", "JT98", 1, true},
        {"partner's K-J-8-7: not this way", "KJ87", "A92", "JT98", 1, false},
        {"South's A-6-2: not this way", "KT87", "A62", "JT98", 1, false},
        {"two trumps out: not this way", "KT87", "A92", "JT9", 1, false},
        {"trumps not safe: not this way", "KT87", "A92", "JT98", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        hands(std::string("N:6543.") + c.northHearts + ".A6.K54 - AKQ2." + c.southHearts +
              ".5432.32 -");
        playedTrumps(c.trumpsPlayed);
        g.ourSuitLengths[kHearts] = 7;
        g.trumpSafetyFlag = c.safety;
        g.trumpFitLength = 8;
        g.planSuit = 0;
        g.planSeat = 0;
        g.planFlag = 0;
        tricks(4, 4);
        const Flag decided = runRules(fallbackMainLate);
        const bool low = decided && g.chosenSuit == kHearts && g.chosenCardIndex == 3 &&
                         g.planSuit == kHearts && g.planSeat == kSouth && g.planFlag == 1;
        EXPECT_EQ(low, c.low);
    }
}

TEST_F(FallbackMainLateTest, BelowSlamTheSeatLeadsTheTopOfItsDoubletonTowardsPartnersAceKingQueen) {
    // South declares four spades with A-K-Q-2 opposite 9-8-7-6, the jack and ten gone; North's
    // A-K-Q-5 of hearts face South's 10-9, the jack out; both hold three diamonds.
    struct Case {
        const char* name;
        const char* northHearts;
        const char* southHearts;
        const char* heartsPlayed;
        int fit;
        bool ten;  // South's ten of hearts
    };
    const Case cases[] = {
        {"partner's A-K-Q-5 over the 10-9: the ten", "AKQ5", "T9", "", 8, true},
        {"partner's A-K-J-5: not this way", "AKJ5", "T9", "", 8, false},
        {"South's 10-8: not this way", "AKQ5", "T8", "", 8, false},
        {"the jack of hearts gone: not this way", "AKQ5", "T9", "J", 8, false},
        {"a nine-card trump fit: not this way", "AKQ5", "T9", "", 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        hands(std::string("N:9876.") + c.northHearts + ".765.AK - AKQ2." + c.southHearts +
              ".432.5432 -");
        playedTrumps("JT");
        setPlayed(kHearts, c.heartsPlayed);
        g.ourSuitLengths[kHearts] = 6;
        g.trumpSafetyFlag = 1;
        g.trumpFitLength = c.fit;
        g.curSuit = kSpades;
        tricks(2, 2);
        const Flag decided = runRules(fallbackMainLate);
        EXPECT_EQ(decided && g.chosenSuit == kHearts && g.chosenCardIndex == 1, c.ten);
    }
}

TEST_F(FallbackMainLateTest,
       BelowSlamTheSeatsTopTrumpsDrawingTheLastTheSixCardSuitMissingTheAceGoes) {
    // South declares four spades with A-K-Q opposite the singleton jack, three trumps out and West
    // out of trumps; both hands are void in clubs, which the opponents could run. South's
    // K-Q-3 of hearts (dealt three) face North's J-10-9, only the ace out.
    struct Case {
        const char* name;
        const char* north;
        bool westOut;
        const char* heartsPlayed;
        bool king;  // South's king of hearts, hearts remembered
    };
    const Case cases[] = {
        {"the ace of hearts out: the king", "N:J.JT9.Q432.", true, "", true},
        {"nobody out of trumps: not this way", "N:J.JT9.Q432.", false, "", false},
        {"the ace of hearts gone: not this way", "N:J.JT9.Q432.", true, "A", false},
        {"partner holding a club: not this way", "N:J.JT9.Q43.2", true, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        hands(std::string(c.north) + " - AKQ.KQ3.AK765. -");
        playedTrumps("T98765");
        setPlayed(kHearts, c.heartsPlayed);
        setWorkHolding(kHearts, "KQ3");
        g.ourSuitLengths[kHearts] = 6;
        g.trumpSafetyFlag = 1;
        g.trumpFitLength = 8;
        if (c.westOut) showOut(kWest, kSpades);
        g.chosenSuitMemo = 0;
        tricks(3, 0);
        const Flag decided = runRules(fallbackMainLate);
        const bool king = decided && g.chosenSuit == kHearts && g.chosenCardIndex == 1 &&
                          g.chosenSuitMemo == kHearts;
        EXPECT_EQ(king, c.king);
    }
}

TEST_F(FallbackMainLateTest,
       BelowSlamWithTheTricksThereTheSeatLeadsTheTopOfAnUntouchedEightCardSuit) {
    // South declares four spades with A-K-Q-2 opposite J-5-4-3, one trump out and trumps
    // planned; South, void in diamonds, runs its planned hearts, and leads the top of its
    // 10-9-8 of clubs opposite North's five low ones, eight clubs between the hands.
    struct Case {
        const char* name;
        const char* southHearts;
        const char* southClubs;
        const char* clubsPlayed;
        int clubsDealt;
        bool ten;  // South's top club
    };
    const Case cases[] = {
        {"the 10-9-8 over partner's low clubs: the ten", "KJ32", "T98", "", 8, true},
        {"the hearts from the king to the ten: not this way", "KQJT", "T98", "", 8, false},
        {"the 10-9-7 with the eight out: not this way", "KJ32", "T97", "", 8, false},
        {"a club already played: not this way", "KJ32", "T98", "K", 8, false},
        {"seven clubs between the hands: not this way", "KJ32", "T98", "", 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        hands(std::string("N:J543..AQ2.76543 - AKQ2.") + c.southHearts + ".." + c.southClubs +
              " -");
        playedTrumps("T987");
        setPlayed(kClubs, c.clubsPlayed);
        markStarted(kSpades);
        markStarted(kHearts);
        g.ourSuitLengths[kClubs] = c.clubsDealt;
        g.planTrickTarget = 10;
        g.trumpSafetyFlag = 1;
        g.trumpFitLength = 8;
        g.planSuit = 0;
        tricks(4, 4);
        const Flag decided = runRules(fallbackMainLate);
        EXPECT_EQ(decided && g.chosenSuit == kClubs && g.chosenCardIndex == 1, c.ten);
    }
}

TEST_F(FallbackMainLateTest, InASlamWithOneTrumpOutTheSeatLeadsLowToTheSuitPartnerWins) {
    // South declares six spades with A-K-Q-2 opposite J-5-4-3, trumps planned and one out;
    // South is void in hearts, where North holds the master run, and leads low from 4-3-2 of
    // clubs opposite North's 7-6-5.
    struct Case {
        const char* name;
        const char* northHearts;
        const char* trumpsPlayed;
        bool eastOutOfClubs;
        bool low;  // South's low club
    };
    const Case cases[] = {
        {"partner's A-K-Q-J of hearts: the low club", "AKQJ", "T987", false, true},
        {"partner's K-Q-J-2 of hearts, the ace out: not this way", "KQJ2", "T987", false, false},
        {"two trumps out: not this way", "AKQJ", "T98", false, false},
        {"East out of clubs: not this way", "AKQJ", "T987", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '6');
        hands(std::string("N:J543.") + c.northHearts + ".98.765 - AKQ2..AKQJT.432 -");
        playedTrumps(c.trumpsPlayed);
        markStarted(kSpades);
        if (c.eastOutOfClubs) showOut(kEast, kClubs);
        g.trumpSafetyFlag = 1;
        g.trumpFitLength = 8;
        g.planSuit = 0;
        tricks(4, 4);
        const Flag decided = runRules(fallbackMainLate);
        EXPECT_EQ(decided && g.chosenSuit == kClubs && g.chosenCardIndex == 3, c.low);
    }
}

TEST_F(FallbackMainLateTest, BelowSlamTheSeatCrossesToPartnersTrumpsForTheLongSuit) {
    // South declares four spades with A-9-2 opposite K-Q-J-10-3, trumps untouched; South's
    // A-K-4-3-2 of hearts face North's Q-5, seven hearts between the hands with the jack out.
    // A low trump crosses to North, trumps planned for North.
    struct Case {
        const char* name;
        const char* northHearts;
        const char* trumpsPlayed;
        Flag safety;
        int fit;
        bool low;  // South's low trump
    };
    const Case cases[] = {
        {"partner's queen doubleton: the low trump", "Q5", "", 1, 8, true},
        {"partner's Q-6-5: not this way", "Q65", "", 1, 8, false},
        {"a trump already played: not this way", "Q5", "8", 1, 8, false},
        {"trumps not safe: not this way", "Q5", "", 0, 8, false},
        {"a nine-card trump fit: not this way", "Q5", "", 1, 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        hands(std::string("N:KQJT3.") + c.northHearts + ".765.654 - A92.AK432.432.32 -");
        setPlayed(kSpades, c.trumpsPlayed);
        g.ourSuitLengths[kHearts] = 7;
        g.trumpSafetyFlag = c.safety;
        g.trumpFitLength = c.fit;
        g.planSuit = 0;
        g.planSeat = 0;
        tricks(1, 1);
        const Flag decided = runRules(fallbackMainLate);
        const bool low = decided && g.chosenSuit == kSpades && g.chosenCardIndex == 3 &&
                         g.planSuit == kSpades && g.planSeat == kNorth;
        EXPECT_EQ(low, c.low);
    }
}

TEST_F(FallbackMainLateTest, EarlyBelowSlamTheSeatLeadsLowInTheEightCardSuitOfPartnersTops) {
    // South declares four spades with A-K-Q-2 opposite J-10-3-2, the five high trumps; South,
    // void in diamonds, holds 7-6-5 of hearts opposite North's A-10-9-8-4, eight hearts
    // between the hands and none played.
    struct Case {
        const char* name;
        const char* south;
        const char* northHearts;
        int tricksPlayed;
        int fit;
        bool low;  // South's low heart, hearts remembered
    };
    const Case cases[] = {
        {"void in diamonds, partner's A-10-9-8-4: the low heart", "AKQ2.765..65432", "AT984", 1, 8,
         true},
        {"partner's A-J-9-8-4: not this way", "AKQ2.765..65432", "AJ984", 1, 8, false},
        {"no void nor singleton: not this way", "AKQ2.765.32.5432", "AT984", 1, 8, false},
        {"three tricks played: not this way", "AKQ2.765..65432", "AT984", 3, 8, false},
        {"a ten-card trump fit: not this way", "AKQ2.765..65432", "AT984", 1, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        hands(std::string("N:JT32.") + c.northHearts + ".K2.A7 - " + c.south + " -");
        g.ourSuitLengths[kHearts] = 8;
        g.trumpSafetyFlag = 0;
        g.trumpFitLength = c.fit;
        g.chosenSuitMemo = 0;
        g.playRuleFlagB = 1;
        tricks(c.tricksPlayed, c.tricksPlayed);
        const Flag decided = runRules(fallbackMainLate);
        const bool low = decided && g.chosenSuit == kHearts && g.chosenCardIndex == 3 &&
                         g.chosenSuitMemo == kHearts && g.playRuleFlagB == 0;
        EXPECT_EQ(low, c.low);
    }
}

TEST_F(FallbackMainLateTest, BelowSlamTheLeaderResumesTrumpsWithTheMasterOverPartnersEqualOnes) {
    // South declares four spades with A-K-3-2 opposite Q-J-5-4, the cursor on trumps and two
    // tricks lost; South's A-K-3 of hearts run, its singleton club faces North's void, and
    // North's A-K-Q-J-10 of diamonds are all the diamonds left. The leader resumes trumps.
    struct Case {
        const char* name;
        const char* south;
        const char* diamondsPlayed;
        int lost;
        Suit cursor;
        bool ace;  // South's ace of trumps, trumps planned for South
    };
    const Case cases[] = {
        {"every diamond ours or gone: the ace of trumps", "AK32.AK3..5", "98765432", 2, kSpades,
         true},
        {"a diamond still out: not this way", "AK32.AK3..5", "9876543", 2, kSpades, false},
        {"one trick lost: not this way", "AK32.AK3..5", "98765432", 1, kSpades, false},
        {"South's singleton ace of clubs: not this way", "AK32.AK3..A", "98765432", 2, kSpades,
         false},
        {"the cursor on hearts: not this way", "AK32.AK3..5", "98765432", 2, kHearts, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        hands(std::string("N:QJ54.2.AKQJT. - ") + c.south + " -");
        setPlayed(kDiamonds, c.diamondsPlayed);
        g.trumpSafetyFlag = 1;
        g.trumpFitLength = 8;
        g.savedLeadSeat = kSouth;
        g.planSuit = 0;
        g.planSeat = 0;
        g.planFlag = 1;
        g.playRuleFlagB = 0;
        g.playRuleFlagC = 0;
        g.chosenSuitMemo = 0;
        tricks(4, 4 - c.lost);
        g.curSuit = c.cursor;
        const Flag decided = runRules(fallbackMainLate);
        const bool ace = decided && g.chosenSuit == kSpades && g.chosenCardIndex == 1 &&
                         g.playRuleFlagB == 1 && g.playRuleFlagC == 1 &&
                         g.chosenSuitMemo == kSpades && g.planSuit == kSpades &&
                         g.planSeat == kSouth && g.planFlag == 0;
        EXPECT_EQ(ace, c.ace);
    }
}

TEST_F(FallbackMainLateTest, AtTrickOneOfASmallSlamTheSeatCashesThePlannersDoubletonFromTheTop) {
    // South declares six spades with A-K-Q-J-2 opposite 10-9-8-7-6; the planner noted hearts,
    // South's A-3 opposite North's K-2, untouched; the side's A-K-Q of clubs are planned and
    // South's A-5 of diamonds faces North's J-4.
    struct Case {
        const char* name;
        Suit held;
        const char* heartsPlayed;
        int fit;
        bool clubsPlanned;
        bool ace;  // South's ace of hearts, hearts planned for South
    };
    const Case cases[] = {
        {"the planner's doubletons: the ace of hearts", kHearts, "", 10, true, true},
        {"no suit noted: not this way", 0, "", 10, true, false},
        {"hearts already led: not this way", kHearts, "4", 10, true, false},
        {"a nine-card trump fit: not this way", kHearts, "", 9, true, false},
        {"the clubs not planned: not this way", kHearts, "", 10, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '6');
        hands("N:T9876.K2.J4.543 - AKQJ2.A3.A5.AKQ2 -");
        setPlayed(kHearts, c.heartsPlayed);
        if (c.clubsPlanned) markStarted(kClubs);
        g.ourSuitLengths[kSpades] = 10;
        g.ourSuitLengths[kHearts] = 4;
        g.ourSuitLengths[kClubs] = 7;
        g.ourSuitLengths[kDiamonds] = 4;
        g.trumpSafetyFlag = 0;
        g.trumpFitLength = c.fit;
        g.planSideSuit = c.held;
        g.planSuit = 0;
        g.planSeat = 0;
        g.playRuleFlagB = 1;
        g.chosenSuitMemo = 0;
        tricks(1, 1);
        g.curSuit = kSpades;
        const Flag decided = runRules(fallbackMainLate);
        const bool ace = decided && g.chosenSuit == kHearts && g.chosenCardIndex == 1 &&
                         g.planSuit == kHearts && g.planSeat == kSouth &&
                         g.chosenSuitMemo == kHearts && g.playRuleFlagB == 0;
        EXPECT_EQ(ace, c.ace);
    }
}

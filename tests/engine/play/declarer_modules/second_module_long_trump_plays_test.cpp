// The second declarer module's later long-fit rules: low towards partner's bare trump honour
// and short honour suit, low in a safe planned suit with the left-hand opponent out of trumps,
// the follow-ups of a low card in a short suit, a slam's low card in the last trick's suit, the
// trumps by the chooser with one trump out and a suit to cash.
#include "engine/play/declarer_modules/second_module_long_trumps.h"

#include "tests/engine/play/declarer_modules/module_position.h"
#include "tests/support/auction_state.h"

namespace {

class SecondModuleLongTrumpPlaysTest : public ModulePositionTest {
protected:
    void SetUp() override {
        ModulePositionTest::SetUp();
        contract(kSouth, kSpades, '4');  // South declares four spades, North is dummy
        g.levelAdvanced = 1;
        g.trumpFitLength = 10;
        markStarted(kSpades);
    }

    // The position: hands from North, the trumps played, the tricks, the last trick won by
    // South's club ace.
    void position(const char* pbn, const char* trumpsPlayed, int played) {
        SetUp();
        hands(pbn);
        playedTrumps(trumpsPlayed);
        tricks(played, played);
        g.lastTrickWinner = TheDeckRec{kAce, kClubs, 0, kSouth};
        g.curSuit = kSpades;
        combinedLengths(8, 7, 7, 7);
    }

    // South's trumps as dealt: the first count of the ace, king, jack and four.
    void dealtTrumps(int count) {
        const Rank ranks[] = {kAce, kKing, kJack, 4};
        for (int k = 1; k <= 13; ++k) {
            g.workHand[kSpades][k] =
                k <= count && k <= 4 ? TheDeckRec{ranks[k - 1], kSpades, 0, kSouth} : TheDeckRec{};
        }
    }

    LongTrumpEnd run(Flag& decided) {
        g.chosenSuit = 0;
        g.chosenCardIndex = 0;
        decided = 0;
        return secondModuleLongTrumpRules(decided);
    }
};

}  // namespace

TEST_F(SecondModuleLongTrumpPlaysTest, PartnersBareTrumpHonourTakesALowCardToItsShortSuit) {
    // South's own trump plan, one trump out, dummy's bare queen of trumps; hearts A-x-x
    // opposite South's K-Q-x.
    struct Case {
        const char* name;
        const char* hands;
        const char* trumpsPlayed;  // with the side's trumps, twelve while one is out
        Suit suit;
        int index;
    };
    const Case cases[] = {
        {"low heart to dummy's ace", "N:Q.A32.5432.5432 - AKJ543.KQ4.A2.A2 -", "T9876", kHearts,
         3},
        {"dummy's ace-king: the trump plan", "N:Q.AK2.5432.5432 - AKJ543.Q54.A2.A2 -", "T9876",
         kSpades, 1},
        {"dummy's two trumps: the trump plan", "N:Q2.A32.543.5432 - AKJ543.KQ4.A2.A2 -", "T987",
         kSpades, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        position(c.hands, c.trumpsPlayed, 3);
        combinedLengths(8, 6, 6, 6);
        g.planSuit = kSpades;
        g.planSeat = kSouth;
        g.planFlag = 0;
        g.playFlagsE[1] = 1;
        Flag decided = 0;
        // A card of the seat's trump plan goes on to the late plan rules, which may change it.
        EXPECT_EQ(run(decided), LongTrumpEnd::latePlanRules);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
        if (c.suit == kHearts) {
            EXPECT_EQ(g.chosenSuitMemo, kHearts);
            EXPECT_EQ(g.playFlagsE[1], 0);
        }
    }
}

TEST_F(SecondModuleLongTrumpPlaysTest, OneTrumpOutWithASuitToCashTheChooserDrawsIt) {
    struct Case {
        const char* name;
        const char* trumpsPlayed;
        Flag decided;
        bool planRules;  // the plan rules may still run
    };
    const Case cases[] = {
        {"one trump out: a trump", "T987", 1, false},
        {"two trumps out: on to the plan rules", "T98", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        position("N:Q32.AK2.K32.5432 - AKJ54..AQ43.A62 -", c.trumpsPlayed, 2);
        setPlayed(kHearts, "QJT98765");  // South void in hearts, most of them gone
        g.trumpSafetyFlag = 1;
        Flag decided = 0;
        EXPECT_EQ(run(decided) == LongTrumpEnd::planRules, c.planRules);
        EXPECT_EQ(decided, c.decided);
        if (c.decided) {
            EXPECT_EQ(g.chosenSuit, kSpades);
        }
    }
}

TEST_F(SecondModuleLongTrumpPlaysTest, ALowCardInAShortSuitOrTheLastTricksSuitEndsTheGroup) {
    struct Case {
        const char* name;
        const char* hands;
        char level;
        Suit lastSuit;       // the suit of the last trick, noted as the chosen suit
        int dealtTrumps;     // South's trumps as dealt: the first of the ace, king, jack, four
        const char* ourBid;  // the side's last bid ("" none)
        Flag decided;
        Suit suit;
        int index;
        bool planRules;
        Seat planSeat;  // the seat the plan names after the card (0: not checked)
    };
    const Case cases[] = {
        // Dummy void in hearts with trumps: South's lowest heart for the ruff.
        {"low for partner's ruff", "N:Q765..KQJ32.T987 - AKJ4.432.A54.AK2 -", '4', kClubs, 4, "",
         1, kHearts, 3, false, 0},
        // South dealt the singleton ace of trumps: the ace instead.
        {"a bare high trump: the trump", "N:Q765..KQJ32.T987 - AKJ4.432.A54.AK2 -", '4', kClubs,
         1, "", 1, kSpades, 1, false, 0},
        // A small slam, dummy's ace-queen fourth of hearts over South's singleton: the heart.
        {"slam: the singleton under partner's length", "N:Q765.AQ32.K32.54 - AKJ4.5.A54.AK32 -",
         '6', kHearts, 4, "", 1, kHearts, 1, false, 0},
        // The same at game: the heart to establish, dummy to carry on with it.
        {"game: partner's suit to establish", "N:Q765.AQ32.K32.54 - AKJ4.5.A54.AK32 -", '4',
         kHearts, 4, "", 1, kHearts, 1, false, kNorth},
        // South's own four-spade bid, dummy's ace and South's queen of trumps: the queen.
        {"our game bid: the queen of trumps", "N:A765.AQ32.K32.54 - QJ94.5.A54.AK32 -", '4',
         kHearts, 4, "4sS", 1, kSpades, 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        position(c.hands, "", 2);
        g.callLevel = c.level;
        combinedLengths(8, 3, 8, 7);
        dealtTrumps(c.dealtTrumps);
        if (c.ourBid[0] != '\0') setCall(g.nsLastBid, c.ourBid);
        g.lastTrickWinner = TheDeckRec{kAce, c.lastSuit, 0, kSouth};
        g.chosenSuitMemo = c.lastSuit;
        g.suitChoiceFlags[1] = 1;
        Flag decided = 0;
        EXPECT_EQ(run(decided) == LongTrumpEnd::planRules, c.planRules);
        EXPECT_EQ(decided, c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
        if (c.planSeat != 0) {
            EXPECT_EQ(g.planSeat, c.planSeat);
            EXPECT_EQ(g.planSuit, c.suit);
            EXPECT_EQ(g.planFlag, 1);
        }
    }
}

TEST_F(SecondModuleLongTrumpPlaysTest, TrumpsStillOutTakeALowCardOrTheTrumpAboveTheLowest) {
    struct Case {
        const char* name;
        const char* hands;  // from North
        const char* trumpsPlayed;
        bool westOut;  // West has shown out of trumps
        Flag decided;
        Suit suit;
        int index;
    };
    const Case cases[] = {
        // West out of trumps, South's ace over dummy's king, the side's hearts started: a low
        // heart.
        {"West out: low in the planned hearts", "N:K765.KQ32.K32.54 QJT.5.QJT98.QJT9 "
                                                "A432.654.A54.AK2 -",
         "", true, 1, kHearts, 3},
        // Nobody out yet: nothing.
        {"nobody out: nothing", "N:K765.KQ32.K32.54 QJT.5.QJT98.QJT9 A432.654.A54.AK2 -", "",
         false, 0, 0, 0},
        // South's ace fourth over dummy's queen third, the king out and no side master: the
        // trump above the lowest.
        {"the trump above the lowest", "N:Q76.K54.K54.K54 - A543.Q32.Q32.Q32 -", "", false, 1,
         kSpades, 3},
        // The king of trumps gone: nothing.
        {"the king gone: nothing", "N:Q76.K54.K54.K54 - A543.Q32.Q32.Q32 -", "K", false, 0, 0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        position(c.hands, c.trumpsPlayed, 2);
        markStarted(kHearts);
        g.lastTrickWinner = TheDeckRec{kAce, kSpades, 0, kSouth};
        if (c.westOut) g.trickShownOut[seatIndexNSEW(kWest)][kSpades] = 1;
        Flag decided = 0;
        run(decided);
        EXPECT_EQ(decided, c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
    }
}

TEST_F(SecondModuleLongTrumpPlaysTest, FiveTopTrumpsAndAnAceKingSuitToComeBackToDrawTrumps) {
    // Dummy void in hearts; South's low heart is ready for the ruff, but with the five top
    // trumps and the club ace-king to go on with, the trumps come first.
    struct Case {
        const char* name;
        const char* hands;
        Suit suit;
        Suit plannedSuit;  // the side's noted trump plan after the card
    };
    const Case cases[] = {
        {"five top trumps: trumps", "N:Q765..KQJ32.T987 - AKJT.432.A54.AK2 -", kSpades, kSpades},
        {"four top trumps: the heart", "N:Q765..KQJ32.T987 - AKJ4.432.A54.AK2 -", kHearts, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        position(c.hands, "", 2);
        combinedLengths(8, 3, 8, 7);
        dealtTrumps(4);
        g.plannedSuitB = 0;
        g.playRuleFlagC = 0;
        Flag decided = 0;
        EXPECT_NE(run(decided), LongTrumpEnd::planRules);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.plannedSuitB, c.plannedSuit);
        EXPECT_EQ(g.playRuleFlagC, c.plannedSuit != 0 ? 1 : 0);
    }
}

TEST_F(SecondModuleLongTrumpPlaysTest, ASmallSlamGoesLowTowardsPartnersHonourWhenTrumpsBreakBadly) {
    // Six spades, East out of trumps, the side's diamonds started with South's queen over
    // dummy's jack and the king out; the planner's clubs, dummy void there.
    struct Case {
        const char* name;
        char level;
        Suit plannerSuit;
        Flag decided;
    };
    const Case cases[] = {
        {"small slam: low diamond", '6', kClubs, 1},
        {"game: nothing", '4', kClubs, 0},
        {"no planner's suit: nothing", '6', 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        position("N:Q765.K54.J54. - AKJ4.Q32.Q32.K32 -", "", 2);
        g.callLevel = c.level;
        dealtTrumps(4);
        markStarted(kDiamonds);
        g.planSideSuit = c.plannerSuit;
        g.trickShownOut[seatIndexNSEW(kEast)][kSpades] = 1;
        Flag decided = 0;
        run(decided);
        EXPECT_EQ(decided, c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, kDiamonds);
        EXPECT_EQ(g.chosenCardIndex, 3);
    }
}

TEST_F(SecondModuleLongTrumpPlaysTest, TheOvercallOverOurOneBidTakesALowTrumpBeforeTheRuff) {
    // Dummy void in hearts with the ace of trumps, the king out; East overcalled our one-bid
    // and the side holds 21 points.
    struct Case {
        const char* name;
        int southPoints;  // North holds ten
        Suit suit;
        int index;
        Flag noted;  // the defenders are told of the ruff
    };
    const Case cases[] = {
        {"21 points: a low trump", 11, kSpades, 4, 1},
        {"22 points: the heart for the ruff", 12, kHearts, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        position("N:A765..KQJ32.T987 - QJT4.432.A54.A32 -", "", 2);
        combinedLengths(8, 3, 8, 7);
        dealtTrumps(4);
        g.seatHcp[kNorth] = 10;
        g.seatHcp[kSouth] = c.southPoints;
        g.secondCallChars[1] = '1';
        setCall(g.ewLastBid, "2hE");
        g.sideSeatLetterMark[1] = 'S';
        g.sideSeatLetterMark[2] = 'S';
        g.declarerPlayNoteFlag = 0;
        Flag decided = 0;
        run(decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
        EXPECT_EQ(g.declarerPlayNoteFlag, c.noted);
    }
}

TEST_F(SecondModuleLongTrumpPlaysTest, AtTheFirstTrickTheLowCardGivesWayToATrumpOrAShortHonour) {
    struct Case {
        const char* name;
        const char* hands;  // from North
        int lengths[4];     // the side's cards of spades, hearts, clubs, diamonds
        const char* dealtHearts;
        const char* dealtDiamonds;
        Suit suit;
        int index;
    };
    const Case cases[] = {
        // South's king-queen of hearts dealt (the king gone) opposite dummy's ace third, the
        // diamond ace-queen-jack beside them: the lowest trump instead of the queen.
        {"queen doubleton opposite three: the lowest trump", "N:Q765.A32.54.KQJ2 - AKJ4.Q.AQJ3.32 -",
         {8, 5, 6, 6}, "KQ", "AQJ3", kSpades, 4},
        // Without the jack third in diamonds: the heart queen, dummy to go on with hearts.
        {"no jack third: the heart", "N:Q765.A32.54.KQJ2 - AKJ4.Q.AQJ3.32 -", {8, 5, 6, 6}, "KQ",
         "AQ32", kHearts, 1},
        // Dummy void in hearts, the diamond king-queen short between the hands with the ace out,
        // the ace-king of trumps dealt: the diamond queen instead of the low heart.
        {"short suit missing the ace: its top card", "N:Q765..K3.T98765 - AKJ4.432.Q4.AK2 -",
         {8, 3, 9, 4}, "432", "Q4", kDiamonds, 1},
        // The king of trumps out: the low heart stands (the diamonds found on the way do not
        // take its place).
        {"the trump king out: the low heart", "N:T765..K3.T98765 - AQJ4.432.Q4.AK2 -",
         {8, 3, 9, 4}, "432", "Q4", kHearts, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        position(c.hands, "", 1);
        combinedLengths(c.lengths[0], c.lengths[1], c.lengths[2], c.lengths[3]);
        dealtTrumps(4);
        setWorkHolding(kSpades, c.hands[2] == 'T' ? "AQJ4" : "AKJ4");
        setWorkHolding(kHearts, c.dealtHearts);
        setWorkHolding(kDiamonds, c.dealtDiamonds);
        if (c.dealtHearts[0] == 'K') setPlayed(kHearts, "K");
        g.plannedSuitB = 0;
        g.playRuleFlagC = 0;
        Flag decided = 0;
        EXPECT_EQ(run(decided), LongTrumpEnd::groupEnds);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
    }
}

TEST_F(SecondModuleLongTrumpPlaysTest, AtFiveOverTheirSuitDummysAceSuitHandsThePlanToPartnersLongSuit) {
    // Five spades played by North against East-West's hearts; South, dummy, won the first
    // trick with the club ace as the plan said. North holds only trumps and long diamonds, and
    // is void in hearts and clubs.
    struct Case {
        const char* name;
        Suit planSuit;  // the plan noted at the first trick
        Suit suit;
        int index;
        Suit newPlanSuit;
        Seat planSeat;
    };
    const Case cases[] = {
        {"the club plan: low club, North's diamonds planned", kClubs, kClubs, 2, kDiamonds,
         kNorth},
        {"no club plan: the low heart for the ruff", 0, kHearts, 2, 0, kSouth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kNorth, kSpades, '5');
        hands("N:KQJ76..QJT98. - AT4.32.54.32 -");
        setPlayed(kClubs, "A");
        tricks(2, 2);
        combinedLengths(8, 2, 4, 7);
        dealtTrumps(3);
        g.lastTrickWinner = TheDeckRec{kAce, kClubs, 0, kSouth};
        g.curSuit = kSpades;
        g.ledCardSuit = kClubs;
        g.countedLongestSuit = kClubs;
        g.sideHighestSuitNamed[2] = 'h';
        g.planSuit = c.planSuit;
        g.planSeat = kSouth;
        g.planFlag = 0;
        g.chosenSuitMemo = c.planSuit;
        g.plannedSuitB = 0;
        g.playRuleFlagC = 0;
        Flag decided = 0;
        EXPECT_EQ(run(decided), LongTrumpEnd::groupEnds);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
        if (c.newPlanSuit != 0) {
            EXPECT_EQ(g.planSuit, c.newPlanSuit);
            EXPECT_EQ(g.chosenSuitMemo, c.newPlanSuit);
            EXPECT_EQ(g.planFlag, 1);
        }
        EXPECT_EQ(g.planSeat, c.planSeat);
    }
}

TEST_F(SecondModuleLongTrumpPlaysTest, AtFiveOverTheirSuitDummyCashesItsAceBesideTheRuffFirst) {
    // Five spades played by North against East-West's suit at the first trick; South, dummy,
    // holds the ace third of clubs, North is void in hearts and clubs.
    struct Case {
        const char* name;
        char theirSuit;  // the highest suit East-West bid
        Suit suit;
        int index;
        Suit planSuit;
    };
    const Case cases[] = {
        {"they bid hearts: the club ace, planned", 'h', kClubs, 1, kClubs},
        {"they bid diamonds: the low heart for the ruff", 'd', kHearts, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kNorth, kSpades, '5');
        hands("N:KQJ76..QJT98. - AT4.32.54.A32 -");
        tricks(1, 1);
        combinedLengths(8, 2, 3, 7);
        dealtTrumps(3);
        g.lastTrickWinner = TheDeckRec{kAce, kDiamonds, 0, kNorth};
        g.curSuit = kSpades;
        g.ledCardSuit = kDiamonds;
        g.countedLongestSuit = kClubs;
        g.sideHighestSuitNamed[2] = c.theirSuit;
        g.planSuit = 0;
        g.chosenSuitMemo = 0;
        g.suitChoiceFlags[1] = 0;
        g.playRuleFlagB = 1;
        g.plannedSuitB = 0;
        g.playRuleFlagC = 0;
        Flag decided = 0;
        EXPECT_EQ(run(decided), LongTrumpEnd::groupEnds);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
        EXPECT_EQ(g.planSuit, c.planSuit);
        EXPECT_EQ(g.chosenSuitMemo, c.planSuit);
        EXPECT_EQ(g.playRuleFlagB, c.planSuit != 0 ? 0 : 1);
    }
}

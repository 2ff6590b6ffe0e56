// The second declarer module's plan rules on a long trump fit: declarer's plan in the suit
// just led goes on from the seat (partner's singleton ace, or partner void with a high trump
// to ruff), declarer leads low from a singleton towards partner's long weak suit, and dummy,
// with the side's top trumps, leads low from a long ace-headed suit opposite shortness or the
// ace of a five-card suit to finesse for the king.
#include "engine/play/declarer_modules/second_module_plan_rules.h"

#include "tests/engine/play/declarer_modules/module_position.h"

namespace {

class SecondModulePlanRulesTest : public ModulePositionTest {
protected:
    Flag run() {
        g.chosenSuit = 0;
        g.chosenCardIndex = 0;
        Flag decided = 0;
        secondModulePlanRules(decided);
        return decided;
    }

    // Declarer's plan in hearts, the suit led, runs from South with trumps under the cursor;
    // West has shown out of trumps.
    void heartPlanFromSouth() {
        g.planSuit = kHearts;
        g.ledCardSuit = kHearts;
        g.planFlag = 1;
        g.chosenSuitMemo = kHearts;
        g.suitChoiceFlags[1] = 1;
        g.planSeat = kSouth;
        g.playRuleFlagB = 0;
        g.curSuit = kSpades;
        g.trickShownOut[seatIndexNSEW(kWest)][kSpades] = 1;
    }

    // The hand as dealt that the long-suit test reads: South's cards.
    void southDealtHand() {
        for (Suit suit = 1; suit <= 4; ++suit) {
            for (int k = 1; k <= 13; ++k) g.workHand[suit][k] = g.handCards[kSouth][suit][k];
        }
    }
};

}  // namespace

TEST_F(SecondModulePlanRulesTest, DeclarersPlanInTheLedSuitGoesOn) {
    struct Case {
        const char* name;
        const char* hands;  // from North
        int tricksPlayed;
        bool plan;
        Flag decided;
        Suit suit;
        int index;
    };
    const Case cases[] = {
        // Second trick, dummy's singleton ace of hearts: the plan goes on in hearts.
        {"partner's singleton ace", "N:AJ632.A.Q432.432 - KT987.Q54.AK5.A -", 2, true, 1,
         kHearts, 3},
        // Third trick: the singleton-ace rule is past.
        {"third trick", "N:AJ632.A.Q432.432 - KT987.Q54.AK5.A -", 3, true, 0, 0, 0},
        // No plan running.
        {"no plan", "N:AJ632.A.Q432.432 - KT987.Q54.AK5.A -", 2, false, 0, 0, 0},
        // Dummy void in hearts with the queen of trumps, South's singleton king: its top heart.
        {"partner void: the king", "N:QJ632.-.Q5432.432 - KT987.K.AK5.A5 -", 3, true, 1,
         kHearts, 1},
        // The same with South void in hearts: no card to lead there, nothing decided.
        {"partner void, seat void too", "N:QJ632.-.Q5432.432 - KT987.-.AK54.A5 -", 3, true, 0,
         0, 0},
        // Dummy's top trump the jack: no ruff planned, nothing decided.
        {"partner's jack of trumps", "N:J6432.-.Q5432.432 - KT987.K.AK5.A5 -", 3, true, 0, 0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        g.levelAdvanced = 1;
        g.trumpFitLength = 10;
        hands(c.hands);
        tricks(c.tricksPlayed, 1);
        g.trumpSafetyFlag = 1;
        if (c.plan) heartPlanFromSouth();
        EXPECT_EQ(run(), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
    }
}

TEST_F(SecondModulePlanRulesTest, LowTowardsPartnersLengthOrTheAceToFinesse) {
    struct Case {
        const char* name;
        const char* hands;  // from North
        Seat declarer;
        bool dealt;  // the long-suit test reads South's hand as dealt
        Flag decided;
        Suit suit;
        int index;
    };
    const Case cases[] = {
        // Declarer's singleton heart opposite dummy's jack-high five: low towards them.
        {"singleton to partner's five", "N:AJ63.J8765.Q4.32 - KT987.4.AK53.A5 -", kSouth, false,
         1, kHearts, 1},
        // Dummy's queen on top: not a weak suit, nothing.
        {"partner's queen-high five", "N:AJ63.Q8765.Q4.32 - KT987.4.AK53.A5 -", kSouth, false,
         0, 0, 0},
        // Dummy with the side's five top trumps: low from its ace-sixth opposite the void.
        {"dummy's ace sixth opposite a void", "N:JT54.-.KQ5432.32 - AKQ2.A65432.6.A -", kNorth,
         true, 1, kHearts, 6},
        // Four top trumps only: nothing.
        {"four top trumps", "N:J954.-.KQ5432.32 - AKQ2.A65432.6.A -", kNorth, true, 0, 0, 0},
        // Dummy's ace-king fifth of diamonds opposite the doubleton: the ace, to finesse for
        // the king.
        {"dummy's ace fifth to finesse", "N:JT54.Q32.65.K432 - AKQ2.54.AK432.A -", kNorth, false,
         1, kDiamonds, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(c.declarer, kSpades, '4');
        g.levelAdvanced = 1;
        g.trumpFitLength = 10;
        hands(c.hands);
        tricks(1, 1);
        if (c.dealt) southDealtHand();
        EXPECT_EQ(run(), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
    }
}

TEST_F(SecondModulePlanRulesTest, LaterPlanRulesLeadFromTheSuitTheyName) {
    enum Setup { kNone, kHighLastTrick, kLowThirdCard, kSidePlan, kSidePlanChosen, kClubsLong };
    struct Case {
        const char* name;
        const char* hands;  // from North
        Suit cursor;
        Suit chosenBefore;  // the suit earlier tests left in chosenSuit
        Setup setup;
        Flag decided;
        Suit suit;
        int index;
    };
    const Case cases[] = {
        // Dummy's ace of hearts over the missing king, South's ten-nine, both late cards of the
        // last trick high: the top of the suit the tests left chosen, diamonds.
        {"ace over the missing king", "N:A432.A32.Q43.432 - KQJ98.T94.AK5.5 -", kHearts,
         kDiamonds, kHighLastTrick, 1, kDiamonds, 1},
        // The third card of the last trick the nine: nothing.
        {"low third card", "N:A432.A32.Q43.432 - KQJ98.T94.AK5.5 -", kHearts, kDiamonds,
         kLowThirdCard, 0, 0, 0},
        // South plans hearts with trumps under the cursor, no suit chosen: hearts by the
        // chooser.
        {"the seat's side plan", "N:A432.32.Q43.Q432 - KQJ98.Q94.AK5.5 -", kSpades, 0, kSidePlan,
         1, kHearts, 3},
        // A suit already chosen: nothing.
        {"side plan, suit chosen", "N:A432.32.Q43.Q432 - KQJ98.Q94.AK5.5 -", kSpades, 0,
         kSidePlanChosen, 0, 0, 0},
        // South down to trumps and hearts, more trumps than dummy, dummy void in hearts with
        // low trumps: a low heart for the ruff.
        {"two-suiter: low for partner's ruff", "N:432.-.QJ43.Q9432 - AKQJ9.5432.-.- -", kSpades,
         0, kNone, 1, kHearts, 4},
        // Dummy with more trumps: the trumps are safe, nothing.
        {"two-suiter, partner longer", "N:765432.-.QJ43.Q9 - AKQJ9.5432.-.- -", kSpades, 0,
         kNone, 0, 0, 0},
        // South's singleton five of clubs, dummy void with one trump to ruff: the five.
        {"low singleton to partner's ruff", "N:2.A32.QJ7643.- - AKQJ98.Q94.AK5.5 -", kClubs, 0,
         kNone, 1, kClubs, 1},
        // The side holds seven clubs as dealt and trumps are out: nothing.
        {"low singleton, long suit", "N:2.A32.QJ7643.- - AKQJ98.Q94.AK5.5 -", kClubs, 0,
         kClubsLong, 0, 0, 0},
        // South's master heart, dummy void, both opponents following, a cross-ruff in the
        // minors open: the ace of hearts.
        {"master before the cross-ruff", "N:5432.-.654.65 - KQJ98.A94.32.432 -", kHearts, 0,
         kNone, 1, kHearts, 1},
        // Dummy holds a heart: nothing.
        {"master, partner holds the suit", "N:5432.2.654.65 - KQJ98.A94.32.432 -", kHearts, 0,
         kNone, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        g.levelAdvanced = 1;
        g.trumpFitLength = 10;
        hands(c.hands);
        tricks(1, 1);
        southDealtHand();
        g.curSuit = c.cursor;
        switch (c.setup) {
            case kHighLastTrick:
            case kLowThirdCard:
                g.lastTrick[3] = TheDeckRec{c.setup == kHighLastTrick ? kJack : kNine, kClubs, 0,
                                            kNorth};
                g.lastTrick[4] = TheDeckRec{kQueen, kClubs, 0, kSouth};
                break;
            case kSidePlan:
            case kSidePlanChosen:
                g.planSuit = kHearts;
                g.planSeat = kSouth;
                g.suitChoiceFlags[1] = 1;
                g.chosenSuitMemo = c.setup == kSidePlan ? 0 : kHearts;
                break;
            case kClubsLong:
                g.ourSuitLengths[kClubs] = 7;
                break;
            case kNone:
                break;
        }
        g.chosenSuit = c.chosenBefore;
        g.chosenCardIndex = 0;
        Flag decided = 0;
        secondModulePlanRules(decided);
        EXPECT_EQ(decided, c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
    }
}

TEST_F(SecondModulePlanRulesTest, SignalsMastersAndSlamPlans) {
    enum Setup {
        kSignal,
        kNoSignal,
        kRevSignal,
        kRevNoCard,
        kMemoOpen,
        kMemoDone,
        kSmallSlam,
        kSmallSlamOneTrump
    };
    struct Case {
        const char* name;
        const char* hands;  // from North
        Setup setup;
        Flag decided;
        Suit suit;
        int index;
    };
    const Case cases[] = {
        // West out of trumps encouraged hearts with the nine, no suit cashes: low in hearts
        // towards dummy's queen second.
        {"their encouragement: low to partner's queen", "N:T98.KQ543.432.32 - 765.762.J65.J54 -",
         kSignal, 1, kHearts, 3},
        // West's first heart the four: no signal to follow, nothing.
        {"no encouragement", "N:T98.KQ543.432.32 - 765.762.J65.J54 -", kNoSignal, 0, 0, 0},
        // Reversed signals: West's four of hearts encourages.
        {"reversed: the four encourages", "N:T98.KQ543.432.32 - 765.762.J65.J54 -", kRevSignal,
         1, kHearts, 3},
        // Reversed signals and no heart from West yet: no signal, nothing.
        {"reversed: no card is no signal", "N:T98.KQ543.432.32 - 765.762.J65.J54 -", kRevNoCard,
         0, 0, 0},
        // No master in South's hand, the honour plan in hearts with the plan memo open on it:
        // the side-card choice, trumps noted.
        {"no master, memo open: hand over", "N:K765.A32.K43.432 - QJ98.Q54.Q65.J5 -", kMemoOpen,
         1, 0, 0},
        // The plan memo closed: nothing.
        {"no master, memo closed", "N:K765.A32.K43.432 - QJ98.Q54.Q65.J5 -", kMemoDone, 0, 0, 0},
        // Six spades with the five top trumps, South's singleton heart opposite dummy's
        // ace-jack fifth: the heart, dummy to plan.
        {"small slam: low to partner's ace-jack", "N:AJT54.AJ432.32.2 - KQ32.5.Q54.87654 -",
         kSmallSlam, 1, kHearts, 1},
        // South with a single trump has no second-lowest trump to compare: nothing.
        {"small slam, one trump", "N:AKQJT.AJ432.32.2 - 4.5.Q7654.KQJ876 -", kSmallSlamOneTrump,
         0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const bool slam = c.setup == kSmallSlam || c.setup == kSmallSlamOneTrump;
        contract(kSouth, kSpades, slam ? '6' : '4');
        g.levelAdvanced = 1;
        g.trumpFitLength = 10;
        hands(c.hands);
        tricks(1, 1);
        southDealtHand();
        g.curSuit = slam ? kDiamonds : kSpades;
        switch (c.setup) {
            case kSignal:
            case kNoSignal:
            case kRevSignal:
            case kRevNoCard: {
                const bool reversed = c.setup == kRevSignal || c.setup == kRevNoCard;
                const Rank west = c.setup == kSignal ? kNine : 3;
                g.ewReverseSignals = reversed ? 1 : 0;
                g.trickShownOut[seatIndexNSEW(kWest)][kSpades] = 1;
                g.lastTrick[1] = TheDeckRec{kJack, kHearts, 0, kEast};
                g.lastTrick[2] = TheDeckRec{west, kHearts, 0, kSouth};
                if (c.setup != kRevNoCard) {
                    g.playNoteTable[kWest][kHearts][1] = TheDeckRec{west, kHearts, 0, kWest};
                }
                g.countedLongestSuit = kHearts;
                break;
            }
            case kMemoOpen:
            case kMemoDone:
                g.planMemoB = PlanMemo{kSouth, kHearts, c.setup == kMemoOpen ? Flag{0} : Flag{1}};
                break;
            case kSmallSlam:
            case kSmallSlamOneTrump:
                break;
        }
        Flag decided = run();
        if (c.setup == kMemoOpen || c.setup == kMemoDone) {
            const bool handed = c.setup == kMemoOpen;
            EXPECT_EQ(g.playRuleFlagC, handed ? 1 : 0);
            EXPECT_EQ(g.chosenSuitMemo, handed ? kSpades : 0);
            continue;
        }
        EXPECT_EQ(decided, c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
        if (c.setup == kSmallSlam) {
            EXPECT_EQ(g.planSeat, kNorth);
            EXPECT_EQ(g.planSuit, kHearts);
        }
    }
}

TEST_F(SecondModulePlanRulesTest, FirstTrickSingletonAceHandsThePlanToPartner) {
    struct Case {
        const char* name;
        const char* hands;  // from North
        Flag decided;
    };
    const Case cases[] = {
        // South's singleton ace of hearts, dummy's two, South's queen-high trumps three: the plan
        // in hearts goes to dummy and South plays trumps.
        {"singleton ace, dummy's doubleton", "N:765432.32.Q43.32 - Q98.A.K9876.5432 -", 1},
        // Dummy's singleton heart: nothing.
        {"singleton ace, dummy's singleton", "N:765432.3.Q432.32 - Q98.A.K9876.5432 -", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        g.levelAdvanced = 1;
        g.trumpFitLength = 10;
        hands(c.hands);
        tricks(1, 1);
        southDealtHand();
        g.curSuit = kHearts;
        g.trumpSafetyFlag = 1;
        EXPECT_EQ(run(), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.planSeat, kNorth);
        EXPECT_EQ(g.planSuit, kHearts);
    }
}

TEST_F(SecondModulePlanRulesTest, LowFromJackTenTowardsPartnersSingletonHonour) {
    struct Case {
        const char* name;
        const char* hands;  // from North
        char level;
        Flag decided;
    };
    const Case cases[] = {
        // South's jack-ten third of diamonds opposite dummy's singleton king: the five.
        {"jack-ten to the king", "N:765432.32.K.AKQ2 - Q98.Q54.JT5.J76 -", '4', 1},
        // At a slam: nothing here.
        {"jack-ten at a slam", "N:765432.32.K.AKQ2 - Q98.Q54.JT5.J76 -", '6', 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, c.level);
        g.levelAdvanced = 1;
        g.trumpFitLength = 10;
        hands(c.hands);
        tricks(1, 1);
        southDealtHand();
        g.curSuit = kSpades;
        EXPECT_EQ(run(), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, kDiamonds);
        EXPECT_EQ(g.chosenCardIndex, 3);
    }
}

TEST_F(SecondModulePlanRulesTest, SmallSlamPlanSuitQueenAfterAHighTrumpWins) {
    struct Case {
        const char* name;
        Rank winner;  // the trump that won the last trick
        Flag decided;
    };
    const Case cases[] = {
        // South's plan in hearts, dummy void, the jack of trumps won: South's queen of hearts.
        {"jack of trumps won", kJack, 1},
        // A low trump won: nothing.
        {"nine of trumps won", kNine, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '6');
        g.levelAdvanced = 1;
        g.trumpFitLength = 10;
        hands("N:QJ54.-.K5432.5432 - AK32.Q54.A6.A76 -");
        tricks(1, 1);
        southDealtHand();
        g.curSuit = kSpades;
        g.chosenSuitMemo = kHearts;
        g.planSuit = kHearts;
        g.suitChoiceFlags[1] = 1;
        g.planSeat = kSouth;
        g.lastTrickWinner = TheDeckRec{c.winner, kSpades, 0, kSouth};
        EXPECT_EQ(run(), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, 1);
    }
}

TEST_F(SecondModulePlanRulesTest, SmallSlamLowFromQueenTenToPartnersSingletonAce) {
    struct Case {
        const char* name;
        const char* hands;  // from North
        Flag decided;
    };
    const Case cases[] = {
        // Five top trumps four-four, South's queen-jack-ten fourth of hearts opposite dummy's
        // singleton ace: the four, South to plan hearts.
        {"queen-ten fourth", "N:QJ54.A.K5432.3 - AKT2.QJT4.A6.5 -", 1},
        // The nine third instead of the ten: nothing.
        {"queen-nine fourth", "N:QJ54.A.K5432.3 - AKT2.QJ94.A6.5 -", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '6');
        g.levelAdvanced = 1;
        g.trumpFitLength = 10;
        hands(c.hands);
        tricks(1, 1);
        southDealtHand();
        g.curSuit = kSpades;
        EXPECT_EQ(run(), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, 4);
        EXPECT_EQ(g.planSeat, kSouth);
        EXPECT_EQ(g.planSuit, kHearts);
    }
}

TEST_F(SecondModulePlanRulesTest, EarlySingletonHonourWithTheOtherHonourInPartnersHand) {
    // Rule 3.43: South's singleton king of hearts with dummy's queen, the ace out and no heart
    // played: the king goes early. With dummy's jack instead, the queen is out and it stays.
    struct Case {
        const char* name;
        const char* hands;  // from North
        Flag decided;
    };
    const Case cases[] = {
        {"dummy's queen: the singleton king", "N:AJ6.Q32.Q432.K32 - KT987.K.AK5.A543 -", 1},
        {"dummy's jack: the queen is out", "N:AJ6.J32.Q432.K32 - KT987.K.AK5.A543 -", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        g.levelAdvanced = 1;
        g.trumpFitLength = 8;
        hands(c.hands);
        tricks(1, 1);
        g.curSuit = kClubs;
        EXPECT_EQ(run(), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, 1);
    }
}

TEST_F(SecondModulePlanRulesTest, AtRiskDeclarerPlansTheAceOppositeTheJackForPartner) {
    // Rule 3.38: four spades with the opponents one trick from setting it, dummy's four top
    // trumps over South's low ones and both hands four diamonds (dummy's long suit): South's
    // A-x of hearts opposite dummy's J-x, king and queen out, is noted as the plan for dummy and
    // South draws a trump. With dummy's ten instead of the jack there is neither that plan nor
    // a finesse, and the rule stays out.
    struct Case {
        const char* name;
        const char* hands;  // from North
        Flag decided;
    };
    const Case cases[] = {
        {"A-x opposite J-x: the plan, a trump", "N:AKQJ.J3.9432.543 - 5432.A4.8765.876 -", 1},
        {"dummy's ten: no plan", "N:AKQJ.T3.9432.543 - 5432.A4.8765.876 -", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        g.levelAdvanced = 1;
        g.trumpFitLength = 8;
        hands(c.hands);
        tricks(3, 0);
        g.trumpSafetyFlag = 1;
        g.countedLongestSuit = kDiamonds;
        g.curSuit = kClubs;
        EXPECT_EQ(run(), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.planSuit, kHearts);
        EXPECT_EQ(g.chosenSuitMemo, kHearts);
        EXPECT_EQ(g.planSeat, kNorth);
        EXPECT_EQ(g.planFlag, 0);
    }
}

TEST_F(SecondModulePlanRulesTest, LongFitPlansStartedOnTheFirstTricks) {
    // Rules 3.34 to 3.42, each row a position where its rule decides and none before it does:
    // the card, and the suit named and planned (0 where the rule notes none).
    struct Case {
        const char* name;
        const char* hands;  // from North
        char level;
        int tricksPlayed;
        int trumpFit;
        void (*setup)(AGlobal&);
        Suit suit;
        int index;
        Suit memo;
        Suit planSuit;
        Seat planSeat;
    };
    const Case cases[] = {
        // 3.34: five spades with the five top trumps, South's only side suit ten-high sixth
        // under dummy's ace third, the king, queen and jack out, the trump plan South's: a trump
        // by the chooser, low to dummy's ace-king.
        {"3.34: a trump from the seat's long low suit", "N:AK5.A43.765.A32 - QJT92...T98765 -",
         '5', 1, 8,
         [](AGlobal& g) {
             g.planSuit = kSpades;
             g.planSeat = kSouth;
             g.planFlag = 1;
             g.chosenSuitMemo = kHearts;
             g.suitChoiceFlags[1] = 1;
         },
         kSpades, 5, 0, 0, kNoSeat},
        // 3.35: six spades, dummy's A-K-Q-J-10 over South's lower trumps, South's singleton club
        // opposite dummy's void: the club.
        {"3.35: the singleton toward partner's void", "N:AKQJT.A432.KQ32. - 9876.765.AJ54.5 -",
         '6', 1, 9, nullptr, kClubs, 1, 0, 0, kNoSeat},
        // 3.36: the third trick, dummy's A-Q of trumps over South's J-10 with the king out, West
        // having led the king on both tricks before, South's A-Q-5 of hearts: a trump by the
        // chooser, low toward the tenace.
        {"3.36: a trump after West's two top-card leads", "N:AQ543.43.K32.432 - JT987.AQ5.A4.765 -",
         '4', 3, 10,
         [](AGlobal& g) {
             g.leaderLetter = 'W';
             g.ledCardRank = kKing;
             g.trickHistory[2][1] = TheDeckRec{kKing, kClubs, 0, kWest};
         },
         kSpades, 5, 0, 0, kNoSeat},
        // 3.37: six spades, South's K-10 and dummy's A-J of trumps with the queen out, dummy's
        // A-Q-J of hearts, South's diamonds shown in the auction: the trump king.
        {"3.37: the top trump before the two-way guess", "N:AJ54.AQJ4.32.432 - KT32.T65.AKQ.654 -",
         '6', 1, 8,
         [](AGlobal& g) { g.seatShownSuit[seatIndexNSEW(kSouth)][kDiamonds] = 1; }, kSpades, 1,
         0, 0, kNoSeat},
        // 3.39: six spades on twelve trumps with the five top honours, first trick, South's
        // singleton heart queen opposite dummy's A-10-9-5: the queen, to run it.
        {"3.39: the singleton queen toward A-10-9", "N:AK5432.AT95.72.8 - QJT987.Q.AK654.3 -",
         '6', 1, 12,
         [](AGlobal& g) {
             g.trumpSafetyFlag = 1;
             g.countedLongestSuit = kSpades;
         },
         kHearts, 1, 0, 0, kNoSeat},
        // 3.40: South down to its trumps and K-8-7-6-5 of clubs, dummy's clubs jack-high and no
        // master in dummy: low in the clubs, noted.
        {"3.40: low in the last side suit", "N:432.KQ5.QJ4.J32 - AKQ5...K8765 -", '4', 1, 8,
         nullptr, kClubs, 5, kClubs, 0, kNoSeat},
        // 3.41: one trump out (East's queen) under dummy's A-K, South void in hearts where
        // dummy's Q-J-5 have no master: the last trump drawn by the chooser, low to the ace-king.
        {"3.41: draw the last trump", "N:AK.QJ5.Q32.J54 Q.A.J.T 32..AK54.KQ32 -", '4', 1, 8,
         [](AGlobal&) { setPlayed(kSpades, "JT987654"); }, kSpades, 2, 0, 0, kNoSeat},
        // 3.42: six spades with the five top trumps, South's singleton five of hearts opposite
        // dummy's A-8-6-4, its singleton club opposite dummy's K-Q: the five of hearts, dummy to
        // plan the hearts.
        {"3.42: the singleton toward partner's ace fourth", "N:AKQ.A864.65.KQ32 - JT987.5.AKQ432.7 -",
         '6', 1, 8, nullptr, kHearts, 1, kHearts, kHearts, kNorth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, c.level);
        g.levelAdvanced = 1;
        g.trumpFitLength = c.trumpFit;
        hands(c.hands);
        tricks(c.tricksPlayed, 1);
        southDealtHand();
        g.curSuit = kSpades;
        if (c.setup != nullptr) c.setup(g);
        EXPECT_EQ(run(), 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
        if (c.memo != 0) {
            EXPECT_EQ(g.chosenSuitMemo, c.memo);
            EXPECT_EQ(g.suitChoiceFlags[1], 1);
        }
        if (c.planSuit != 0) {
            EXPECT_EQ(g.planSuit, c.planSuit);
            EXPECT_EQ(g.planSeat, c.planSeat);
            EXPECT_EQ(g.planFlag, 1);
        }
    }
}

// The later rules of the first declarer module: with one trump out, the lead towards partner's
// ace-queen, the top trump that draws the last one, and the gates that keep these rules out
// when more trumps are out or the top trump is theirs; with trumps drawn and the sure tricks
// counted, the ruff in dummy and the lead left to the plans.
#include "engine/play/declarer_modules/first_module.h"

#include "tests/engine/play/declarer_modules/module_position.h"

namespace {

class FirstModuleLaterRulesTest : public ModulePositionTest {
protected:
    void SetUp() override {
        ModulePositionTest::SetUp();
        contract(kSouth, kSpades, '4');  // South declares four spades, North is dummy
    }

    Flag run() {
        g.chosenSuit = 0;
        g.chosenCardIndex = 0;
        Flag decided = 0;
        return declarerFirstModule(decided);
    }
};

struct LaterRuleCase {
    const char* name;
    const char* hands;   // the hands in play, from North
    const char* spades;  // trumps already played
    Flag decided;
    Suit suit;  // the suit led
    int index;  // the card's slot in South's suit
};

}  // namespace

TEST_F(FirstModuleLaterRulesTest, TheLastTrumpOutLeadsTowardsPartnersAceQueenOrDrawsIt) {
    // Five tricks played, four to North-South; the last trick was won with a trump. South holds
    // the top trumps and the diamond tops; the side needs six of the last eight tricks.
    const LaterRuleCase cases[] = {
        // Partner's ace-queen doubleton, the king out: the low heart goes towards it.
        {"low towards the ace-queen", "N:J2.AQ.32.5432 3.K98.QJ.KQJ7 AKQ.T54.AK. -", "T987654", 1,
         kHearts, 3},
        // Partner's ace without the queen: the top trump draws the last one.
        {"ace doubleton: draw the trump", "N:J2.A2.32.5432 3.KQ8.QJ.KQJ7 AKQ.T54.AK. -", "T987654",
         1, kSpades, 1},
        // Two trumps out: none of these rules applies and the module leaves the lead open.
        {"two trumps out", "N:J2.AQ.32.5432 3.K98.QJ.KQJ7 AKQ.T54.AK. 4...", "T98765", 0, 0, 0},
        // The one trump out is the ace: without the top trumps the hearts wait.
        {"their ace of trumps", "N:J2.AQ.32.5432 A.K98.QJ.KQJ7 KQ3.T54.AK. -", "T987654", 0, 0, 0},
    };
    for (const LaterRuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hands(c.hands);
        playedTrumps(c.spades);
        tricks(5, 4);
        g.lastTrickWinner = TheDeckRec{kAce, kDiamonds, 0, kSouth};
        EXPECT_EQ(run(), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
    }
}

TEST_F(FirstModuleLaterRulesTest, WithTrumpsDrawnTheSureTricksRuffInDummyOrWaitForThePlans) {
    // Seven tricks played; the trumps are all drawn, South holds the top two and dummy the
    // queen; the side holds the top hearts.
    const LaterRuleCase cases[] = {
        // Dummy void in diamonds with a trump left: South's singleton diamond goes to the ruff.
        {"singleton to dummy's ruff", "N:Q.32..8765 - AK.AK.5.2 -", "JT98765432", 1, kDiamonds, 1},
        // Nothing to ruff and the contract safe: the winners counted with dummy's, the master
        // trump is cashed.
        {"no ruff, contract safe", "N:Q.32.4.876 - AK.AK.5.2 -", "JT98765432", 1, kSpades, 1},
    };
    for (const LaterRuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hands(c.hands);
        playedTrumps(c.spades);
        tricks(7, 6);
        g.lastTrickWinner = TheDeckRec{kAce, kSpades, 0, kSouth};
        EXPECT_EQ(run(), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
    }
}

TEST_F(FirstModuleLaterRulesTest, BothHandsDownToTrumpsAndHeartsPlayTheHeartsTowardsTheFinesse) {
    // Nine tricks played, seven to North-South; one trump left in each hand, dummy's the higher,
    // and hearts the only side suit of both hands; the king and queen of hearts are out.
    const LaterRuleCase cases[] = {
        // Ace-ten opposite the jack: a low heart towards the jack.
        {"ace-ten opposite the jack", "N:3.J54.. - 2.AT3.. -", "AKQJT987654", 1, kHearts, 3},
        // Ace-queen opposite small: a trump to dummy first, to lead towards the ace-queen.
        {"ace-queen: cross with a trump", "N:3.954.. - 2.AQ3.. -", "AKQJT987654", 1, kSpades, 1},
    };
    for (const LaterRuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hands(c.hands);
        playedTrumps(c.spades);
        tricks(9, 7);
        g.lastTrickWinner = TheDeckRec{kAce, kSpades, 0, kSouth};
        g.lastTrick[1] = TheDeckRec{kAce, kSpades, 0, kSouth};
        EXPECT_EQ(run(), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
    }
}

TEST_F(FirstModuleLaterRulesTest, LateWithOneTrumpOutTheSingletonGoesToDummysRuff) {
    // Eight tricks played, six to North-South; East holds the last trump. Dummy is down to
    // trumps and clubs, South's singleton heart is the loser dummy can ruff.
    SetUp();
    hands("N:54..QJ2. 3.KQ.A5. A.2.K43. -");
    playedTrumps("KQJT98762");
    tricks(8, 6);
    g.lastTrickWinner = TheDeckRec{kAce, kSpades, 0, kSouth};
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 1);
}

TEST_F(FirstModuleLaterRulesTest, DownToTrumpsAndOneSuitTheSecondCardGoesTowardsTheKing) {
    // Five clubs: nine tricks played, eight to North-South, the trumps all drawn. South holds the
    // last trump and the ace-jack-ten of hearts; dummy's singleton queen makes West's king
    // equal to the jack, and East has shown out. South leads the jack, its second card.
    SetUp();
    contract(kSouth, kClubs, '5');
    hands("N:.Q.Q32. K8..KJ. .AJT..2 J.K8.4.");
    playedTrumps("AKQJT9876543");
    setPlayed(kHearts, "9765432");
    g.trickShownOut[seatIndexNSEW(kEast)][kHearts] = 1;
    tricks(9, 8);
    g.lastTrickWinner = TheDeckRec{kAce, kDiamonds, 0, kSouth};
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 2);
}

TEST_F(FirstModuleLaterRulesTest, AfterTheKingOfTrumpsSecondTheMasterSuitWaitsForThePlan) {
    // Four diamonds: nine tricks played, eight to North-South, the trumps drawn with South's
    // ace and king and the queen. South holds the ace of spades and the queen of hearts
    // opposite dummy's ace-two, a plan suit.
    struct Case {
        const char* name;
        Suit plannerSuit;  // the side suit the planners noted
        Suit suit;
        int index;
    };
    const Case cases[] = {
        // The planners noted spades: the ace waits and the hearts go first, the queen.
        {"spades noted: the plan first", kSpades, kHearts, 1},
        // Nothing noted: the spade ace is cashed.
        {"nothing noted: cash the ace", 0, kSpades, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kDiamonds, '4');
        hands("N:54.A2.. KQ.KJ.. A3.Q.7. JT.T9..");
        playedTrumps("AKQJT9865432");
        setPlayed(kSpades, "98762");
        setPlayed(kHearts, "876543");
        g.workHand[kDiamonds][1] = TheDeckRec{kAce, kDiamonds, 0, kSouth};
        g.workHand[kDiamonds][2] = TheDeckRec{kKing, kDiamonds, 0, kSouth};
        g.workHand[kDiamonds][3] = TheDeckRec{kSeven, kDiamonds, 0, kSouth};
        g.planSideSuit = c.plannerSuit;
        tricks(9, 8);
        g.lastTrickWinner = TheDeckRec{kAce, kClubs, 0, kSouth};
        EXPECT_EQ(run(), 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
    }
}

TEST_F(FirstModuleLaterRulesTest,
       WithTheSetATrickAwayTheMasterDoubletonGoesTowardsPartnersSingleton) {
    // Nine tricks played, six to North-South: one more trick to the defence sets four spades.
    // South holds the ace of trumps, dummy the queen-jack, East the last trump; South's ace-king
    // of hearts sits opposite dummy's singleton heart.
    const LaterRuleCase cases[] = {
        {"ace-king doubleton from the top", "N:QJ.2.3. 5.QJT.. A.AK..2 .9876..", "KT9876432", 1,
         kHearts, 1},
        // Dummy with two hearts: no singleton opposite, the top trump draws the last one.
        {"dummy's doubleton: the top trump", "N:QJ.32.. 5.QJT.. A.AK..2 .9876..", "KT9876432", 1,
         kSpades, 1},
        // The master trump in dummy: South's king draws the last trump first.
        {"dummy's ace of trumps", "N:AQ.2.3. 5.QJT.. K.AK..2 .9876..", "JT9876432", 1, kSpades,
         1},
    };
    for (const LaterRuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hands(c.hands);
        playedTrumps(c.spades);
        tricks(9, 6);
        g.lastTrickWinner = TheDeckRec{kAce, kClubs, 0, kSouth};
        EXPECT_EQ(run(), c.decided);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
        if (c.suit == kHearts) {
            EXPECT_EQ(g.planSuit, kHearts);
            EXPECT_EQ(g.chosenSuitMemo, kHearts);
            EXPECT_EQ(g.planSeat, kSouth);
        }
    }
    // With seven tricks won the contract is safe for one more defensive trick: the top trump.
    SetUp();
    hands("N:QJ.2.3. 5.QJT.. A.AK..2 .9876..");
    playedTrumps("KT9876432");
    tricks(9, 7);
    g.lastTrickWinner = TheDeckRec{kAce, kClubs, 0, kSouth};
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(g.chosenSuit, kSpades);
}

TEST_F(FirstModuleLaterRulesTest, LateWithTrumpsDrawnThePlanSuitGoesLowTowardsPartnersAceQueenTen) {
    // Nine tricks played, six to North-South, trumps drawn. Hearts are South's live plan suit.
    struct Case {
        const char* name;
        const char* hands;
        Flag planFlag;
        bool lowHeart;  // South leads its lowest heart
        int played = 9;  // tricks played, all but three to North-South
        Seat planSeat = kSouth;
        Suit planSuit = kHearts;
    };
    const Case cases[] = {
        {"ace-queen-ten opposite", "N:.AQT.2. .KJ.3.3 2.43..2 .98.4.5", 1, true},
        {"ace-queen-nine opposite", "N:.AQ9.2. .KJ.3.3 2.43..2 .T8.4.5", 1, true},
        {"the plan not live", "N:.AQT.2. .KJ.3.3 2.43..2 .98.4.5", 0, false},
        {"ace-queen-eight opposite", "N:.AQ8.2. .KJ.3.3 2.43..2 .T9.4.5", 1, false},
        // Only eight tricks played: too early for the finesse.
        {"eight tricks played", "N:.AQT.2.4 .KJ.3.63 2.43..52 .98.4.87", 1, false, 8},
        // The plan is dummy's, or in another suit: the hearts wait.
        {"dummy's plan", "N:.AQT.2. .KJ.3.3 2.43..2 .98.4.5", 1, false, 9, kNorth},
        {"the plan in clubs", "N:.AQT.2. .KJ.3.3 2.43..2 .98.4.5", 1, false, 9, kSouth, kClubs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hands(c.hands);
        playedTrumps("AKQJT9876543");
        tricks(c.played, c.played - 3);
        g.lastTrickWinner = TheDeckRec{kAce, kClubs, 0, kSouth};
        g.planSeat = c.planSeat;
        g.planSuit = c.planSuit;
        g.planFlag = c.planFlag;
        run();
        EXPECT_EQ(g.chosenSuit == kHearts && g.chosenCardIndex == 2, c.lowHeart);
    }
}

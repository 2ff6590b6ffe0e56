// The fallback module's final rules: the second trump beside partner's singleton ace, the
// remembered suit led for partner to ruff, the singleton under our top cards, the trump plan
// with one solid side suit left.
#include "engine/play/declarer_modules/fallback_main_final.h"

#include "engine/core/play_state.h"
#include "tests/engine/play/declarer_modules/fallback_rules_fixture.h"

namespace {

class FallbackMainFinalTest : public FallbackRulesTest {
protected:
    void SetUp() override {
        FallbackRulesTest::SetUp();
        contract(kSouth, kSpades, '6');  // South declares six spades, North is dummy
        clearChoice();
        g.chosenSuitMemo = 0;
        g.suitChoiceFlags[1] = 0;
        g.playRuleFlagB = 0;
        g.playRuleFlagC = 0;
        g.trumpSafetyFlag = 0;
        g.playMemoSuitC = 0;
        g.planSuit = 0;
        g.planSeat = 0;
        g.planFlag = 0;
        g.trumpFitLength = 8;
        g.playMemoL = kSpades;  // the trump plan noted: the suit decider is not asked at the end
    }

    Flag run(bool trumpsAccounted = false, Suit longest = kNoSuit) {
        Flag decided = 0;
        fallbackMainFinalRules(trumpsAccounted, longest, decided);
        return decided;
    }
};

}  // namespace

TEST_F(FallbackMainFinalTest, BelowASlamTheSecondTrumpGoesBesidePartnersSingletonAce) {
    // Four spades, trick two: South's dealt queen-five of trumps, the king-queen of hearts
    // opposite North's bare ace.
    struct Case {
        const char* name;
        char level;
        const char* dealtTrumps;
        Flag decided;
    };
    const Case cases[] = {
        {"queen and a low one: the second trump", '4', "Q5", 1},
        {"queen and the ten: not this way", '4', "QT", 0},
        {"a small slam: not this way", '6', "Q5", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, c.level);
        hands("N:AK43.A.543.5432 - Q5.KQ3.876.876 -");
        setWorkHolding(kSpades, c.dealtTrumps);
        combinedLengths(6, 4, 7, 6);
        g.establishSuit = kSpades;
        g.trumpSafetyFlag = 1;
        g.playRuleFlagB = 1;
        tricks(1, 1);
        EXPECT_EQ(run(), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.chosenCardIndex, 2);
        EXPECT_EQ(g.planSuit, kHearts);
        EXPECT_EQ(g.planSeat, kNorth);
        EXPECT_EQ(g.chosenSuitMemo, kHearts);
        EXPECT_EQ(g.playRuleFlagB, 0);
    }
}

TEST_F(FallbackMainFinalTest, TheRememberedSuitIsLedLowForPartnerToRuff) {
    // Six spades: South's ace and two low diamonds remembered, North void there with four
    // trumps and its own plan in hearts, where South is void.
    struct Case {
        const char* name;
        const char* south;
        bool westOut;
        bool trumpsAccounted;
        Flag planFlag;
        Flag decided;
    };
    const Case cases[] = {
        {"an opponent out of diamonds: the low diamond", "AK2..A54.", true, false, 1, 1},
        {"nobody out, diamonds the last side suit: the low diamond", "AK2..A54.", false, false,
         1, 1},
        {"nobody out, a club left too: not this way", "AK2..A54.2", false, false, 1, 0},
        {"partner's plan not flagged: not this way", "AK2..A54.", true, false, 0, 0},
        {"trumps drawn, an opponent out: the low diamond", "AK2..A54.", true, true, 1, 1},
        {"trumps drawn, nobody out: not this way", "AK2..A54.", false, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hands(std::string("N:QJ43.AK2..K43 - ") + c.south + " -");
        if (c.westOut) showOut(kWest, kDiamonds);
        g.chosenSuitMemo = kDiamonds;
        g.suitChoiceFlags[1] = 1;
        g.planSuit = kHearts;
        g.planSeat = kNorth;
        g.planFlag = c.planFlag;
        g.playMemoSuitC = 2;
        tricks(5, 5);
        EXPECT_EQ(run(c.trumpsAccounted), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, kDiamonds);
        EXPECT_EQ(g.chosenCardIndex, 3);
    }
}

TEST_F(FallbackMainFinalTest, AfterTheTopTrumpTheSeatLeadsItsSingletonUnderOurTopCards) {
    // Six spades, the ace of trumps gone: South's dealt A-K-10-9 of trumps, a bare heart under
    // North's ace-king-queen. The last rule is not asked (the trump plan is noted).
    struct Case {
        const char* name;
        const char* north;
        Suit longest;
        Flag decided;
    };
    const Case cases[] = {
        {"partner's low trumps: the singleton heart", "N:87.AKQ4.432.432 -", kNoSuit, 1},
        {"partner's nine of trumps: not this way", "N:97.AKQ4.432.432 -", kNoSuit, 0},
        {"a long suit counted: not this way", "N:87.AKQ4.432.432 -", kClubs, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hands(std::string(c.north) + " KT9.5.765.765 -");
        setWorkHolding(kSpades, "AKT9");
        setPlayed(kSpades, "A2");
        g.curSuit = kSpades;
        tricks(2, 2);
        EXPECT_EQ(run(false, c.longest), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, 1);
    }
}

TEST_F(FallbackMainFinalTest, SixTrumpsAndOneSolidSideSuitHandTheLeadToTheTrumpPlan) {
    // Six spades on a seven-card fit: South's six trumps and the ace-king-queen-jack of clubs.
    struct Case {
        const char* name;
        const char* north;
        int fit;
        Flag handedOver;
    };
    const Case cases[] = {
        {"partner's low clubs: the trump plan", "N:3.AK54.AK54.54 -", 7, 1},
        {"partner's ten of clubs: not this way", "N:3.AK54.AK54.T4 -", 7, 0},
        {"an eight-card fit: not this way", "N:3.AK54.AK54.54 -", 8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hands(std::string(c.north) + " AKQJ98...AKQJ2 -");
        setWorkHolding(kSpades, "AKQJ98");
        g.trumpFitLength = c.fit;
        g.playRuleFlagB = 1;
        tricks(2, 2);
        run();
        EXPECT_EQ(g.playRuleFlagC, c.handedOver);
        EXPECT_EQ(g.chosenSuitMemo, c.handedOver ? kSpades : 0);
        EXPECT_EQ(g.playRuleFlagB, c.handedOver ? 0 : 1);
    }
}

TEST_F(FallbackMainFinalTest, AtTrickTwoDummysLongSuitIsPlannedWithoutACard) {
    // Six spades, trick two: North's seven clubs headed by the ace-king, clubs led; South's
    // jack-high diamonds where North is void, the ace dealt to the hand under evaluation.
    struct Case {
        const char* name;
        const char* northClubs;
        bool planned;
    };
    const Case cases[] = {
        {"partner's king second: clubs planned for the seat", "AK87654", true},
        {"partner's queen second: no plan", "AQ87654", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hands(std::string("N:JT.543..") + c.northClubs + " - AKQ43.876.J54. -");
        setWorkHolding(kDiamonds, "A32");
        setWorkHolding(kClubs, "");
        g.ledCardSuit = kClubs;
        g.curSuit = kHearts;
        tricks(1, 1);
        EXPECT_EQ(run(false, kClubs), 0);
        EXPECT_EQ(g.planSuit, c.planned ? kClubs : 0);
        EXPECT_EQ(g.planSeat, c.planned ? kSouth : 0);
        EXPECT_EQ(g.planFlag, c.planned ? 1 : 0);
        EXPECT_EQ(g.chosenSuitMemo, c.planned ? kClubs : 0);
    }
}

TEST_F(FallbackMainFinalTest, AtAGrandSlamTheLowestTrumpGoesTowardsPartnersRuffingSuit) {
    // Seven spades at the fifth trick: hearts remembered and planned for North, who holds the
    // master there; South void in hearts, East out of them.
    struct Case {
        const char* name;
        const char* northHearts;
        Flag decided;
    };
    const Case cases[] = {
        {"partner's ace of hearts: South's lowest trump", "A543", 1},
        {"the ace of hearts out: not this way", "KQ43", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '7');
        hands(std::string("N:AKQ5.") + c.northHearts + ".AK.AK - 76..QJ5.QJ5 -");
        showOut(kEast, kHearts);
        g.trumpFitLength = 9;
        g.chosenSuitMemo = kHearts;
        g.suitChoiceFlags[1] = 1;
        g.planSuit = kHearts;
        g.planSeat = kNorth;
        g.planFlag = 1;
        tricks(4, 4);
        EXPECT_EQ(run(false, kHearts), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.chosenCardIndex, 2);
    }
}

TEST_F(FallbackMainFinalTest, DummyLeadsItsTopTrumpBeforeItsLongSuit) {
    // North declares six spades; South, dummy, holds four trumps as dealt and the ace-king-queen
    // fifth of clubs opposite declarer's jack third.
    struct Case {
        const char* name;
        Flag safety;
        Flag decided;
    };
    const Case cases[] = {
        {"trump safety clear: dummy's top trump, declarer noted", 0, 1},
        {"trump safety set: not this way", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kNorth, kSpades, '6');
        hands("N:AKT3.54.AKQ2.J53 - J987.32.43.AKQ42 -");
        setWorkHolding(kSpades, "J987");
        setWorkHolding(kClubs, "AKQ42");
        combinedLengths(8, 4, 8, 6);
        g.trumpSafetyFlag = c.safety;
        g.curSuit = kHearts;
        g.playMemoG = 0;
        tricks(1, 1);
        EXPECT_EQ(run(false, kClubs), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.chosenCardIndex, 1);
        EXPECT_EQ(g.playMemoG, kNorth);
    }
}

TEST_F(FallbackMainFinalTest, AtTheAdvancedLevelTheLowSingletonGoesUnderPartnersKingSecond) {
    // Six spades, trick two: South's bare heart under North's ace-king fourth, diamonds the
    // held suit where North is short.
    struct Case {
        const char* name;
        Flag advanced;
        Flag decided;
    };
    const Case cases[] = {
        {"Advanced: the singleton heart, planned for partner", 1, 1},
        {"not Advanced: not this way", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hands("N:KT98.AK32.2.5432 - AQJ.5.876.AKQJ -");
        g.levelAdvanced = c.advanced;
        g.planSideSuit = kDiamonds;
        g.curSuit = kClubs;
        g.playRuleFlagE = 0;
        tricks(1, 1);
        EXPECT_EQ(run(), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, 1);
        EXPECT_EQ(g.chosenSuitMemo, kHearts);
        EXPECT_EQ(g.planSuit, kHearts);
        EXPECT_EQ(g.planSeat, kNorth);
        EXPECT_EQ(g.planFlag, 1);
        EXPECT_EQ(g.playRuleFlagE, 1);
    }
}

TEST_F(FallbackMainFinalTest, TheSeatDucksFromItsMasterInPartnersVoidSuit) {
    // Six spades at trick three: hearts remembered with South void there, North void in
    // diamonds where South holds the ace fourth.
    struct Case {
        const char* name;
        const char* southDiamonds;
        Flag decided;
    };
    const Case cases[] = {
        {"the ace and low ones: the low diamond, planned", "A543", 1},
        {"the ace-jack: not this way", "AJ43", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hands(std::string("N:AKQ.5432..5432 - JT9..") + c.southDiamonds + ".A76 -");
        combinedLengths(6, 4, 7, 6);
        g.chosenSuitMemo = kHearts;
        g.suitChoiceFlags[1] = 1;
        g.playMemoSuitC = 2;
        tricks(2, 2);
        EXPECT_EQ(run(), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, kDiamonds);
        EXPECT_EQ(g.chosenCardIndex, 4);
        EXPECT_EQ(g.planSuit, kDiamonds);
        EXPECT_EQ(g.planSeat, kSouth);
        EXPECT_EQ(g.planFlag, 1);
    }
}

TEST_F(FallbackMainFinalTest, AtTrickTwoTheSeatDucksInItsLongSuitOppositePartnersSingleton) {
    // Six spades on five high trumps, trick two, hearts won last trick: South void in hearts,
    // North's singleton club opposite South's A-J fifth.
    struct Case {
        const char* name;
        const char* northHearts;
        const char* northClubs;
        int countedSuit;
        Flag decided;
    };
    const Case cases[] = {
        {"partner's low singleton, the hearts not partner's: low club", "K43", "5", 0, 1},
        {"partner's singleton ace, partner's master heart: low club", "A43", "A", 2, 1},
        {"partner's low singleton but partner's master heart: not this way", "A43", "5", 0, 0},
        {"partner's singleton ace without a counted suit: not this way", "A43", "A", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hands(std::string("N:JT3.") + c.northHearts + ".5432." + c.northClubs +
              " - AKQ2..AKQ.AJ432 -");
        combinedLengths(8, 5, 7, 7);
        g.establishSuit = kSpades;
        g.playRuleFlagB = 1;
        g.playMemoSuitC = c.countedSuit;
        g.lastTrickWinner.suit = kHearts;
        tricks(1, 1);
        EXPECT_EQ(run(), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, kClubs);
        EXPECT_EQ(g.chosenCardIndex, 5);
        EXPECT_EQ(g.chosenSuitMemo, kHearts);
        EXPECT_EQ(g.planSuit, kClubs);
        EXPECT_EQ(g.planSeat, kSouth);
        EXPECT_EQ(g.planFlag, 1);
        EXPECT_EQ(g.playRuleFlagB, 0);
    }
}

TEST_F(FallbackMainFinalTest, AfterTheRightHandBidTheSeatDucksInASuitToCash) {
    // Six spades on an eight-card fit, the ace of trumps gone: South's dealt A-K-10-9 of
    // trumps, partner's two low ones; North's ace-king fourth of clubs to cash over South's three
    // low. East bid hearts last, where South holds the ace-king-queen.
    struct Case {
        const char* name;
        char bidder;
        char level;
        const char* dealtHearts;
        Flag decided;
    };
    const Case cases[] = {
        {"a low bid by the right-hand opponent: a low club", 'E', '2', "AKQ", 1},
        {"a high bid, South long in their suit: not this way", 'E', '4', "AKQ", 0},
        {"a high bid, South short in their suit: a low club", 'E', '4', "", 1},
        {"the left-hand opponent's bid: not this way", 'W', '2', "AKQ", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setPlayed(kSpades, "A2");
        hands("N:87.543.AK32.AK32 - KT9.AKQ.654.654 -");
        setWorkHolding(kSpades, "AKT9");
        setWorkHolding(kHearts, c.dealtHearts);
        g.ewLastBid[kCallLevel] = c.level;
        g.ewLastBid[kCallStrain] = 'h';
        g.ewLastBid[kCallLetter] = c.bidder;
        g.sideSeatLetterMark[1] = kUnset;
        g.sideSeatLetterMark[2] = c.bidder;
        g.curSuit = kClubs;
        tricks(2, 2);
        EXPECT_EQ(run(), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, kClubs);
        EXPECT_EQ(g.chosenCardIndex, 3);
    }
}

TEST_F(FallbackMainFinalTest, AtASlamTheTopOfTheLongSuitGoesOppositePartnersSingleton) {
    // Six spades with trumps led and West out of them: the evaluated hand's ace-king-queen-jack
    // fifth of diamonds opposite North's singleton, North's ace-king of clubs (the long suit)
    // and neither hand with the master of hearts, the suit led.
    struct Case {
        const char* name;
        const char* northClubs;
        Flag decided;
    };
    const Case cases[] = {
        {"partner's king second in the long suit: the top diamond", "AK54", 1},
        {"partner's queen second: not this way", "AQ54", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hands(std::string("N:KQ3.32.2.") + c.northClubs + " - 765.54.AKQJ5. -");
        setWorkHolding(kSpades, "AQJ4");
        setWorkHolding(kDiamonds, "AKQJ5");
        setWorkHolding(kClubs, "");
        workLengths(4, 2, 2, 5);
        showOut(kWest, kSpades);
        g.ledCardSuit = kHearts;
        g.curSuit = kSpades;
        tricks(2, 2);
        EXPECT_EQ(run(false, kClubs), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, kDiamonds);
        EXPECT_EQ(g.chosenCardIndex, 1);
    }
}

TEST_F(FallbackMainFinalTest, TheSeatDucksFromItsMasterInTheSuitItPlannedForItself) {
    // Six spades at trick three on five high trumps, trumps the suit to establish: North void
    // in diamonds where South holds the ace fourth, diamonds noted for South to lead.
    struct Case {
        const char* name;
        Suit notedSuit;
        Seat notedSeat;
        Flag decided;
    };
    const Case cases[] = {
        {"diamonds noted for South: the low diamond", kDiamonds, kSouth, 1},
        {"diamonds noted for North: not this way", kDiamonds, kNorth, 0},
        {"hearts noted for South: not this way", kHearts, kSouth, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hands("N:AKQ.5432..5432 - JT9.Q.A543.A76 -");
        combinedLengths(6, 5, 7, 6);
        g.establishSuit = kSpades;
        g.trumpSafetyFlag = 1;
        g.playRuleFlagB = 1;
        g.playMemoSuitC = 2;
        g.planMemoD[1] = c.notedSuit;
        g.planMemoD[2] = c.notedSeat;
        tricks(2, 2);
        EXPECT_EQ(run(), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, kDiamonds);
        EXPECT_EQ(g.chosenCardIndex, 4);
    }
}

TEST_F(FallbackMainFinalTest, OnABalancedEightCardFitTheAceKingSuitsAreCashedFromTheTop) {
    // Six spades, the ace of trumps out and none played: K-J-9 of trumps opposite Q-10 fourth,
    // South's evaluated hand 4-3-3-3. Hearts, dealt to us with the ace and
    // king but not the queen, six between the hands with three in South's hand.
    struct Case {
        const char* name;
        int tricksPlayed;
        const char* northHearts;
        Flag decided;
    };
    const Case cases[] = {
        {"trick two after a heart: the ace of diamonds from the doubleton, planned", 1, "A54",
         1},
        {"trick two, the heart queen ours too: not this way", 1, "AQ4", 0},
        {"the fifth trick, clubs gone from both hands, hearts led: the top heart", 4, "A54", 1},
        {"the fifth trick, the heart queen ours too: not this way", 4, "AQ4", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const bool fifth = c.tricksPlayed == 4;
        // At the fifth trick the trumps are the other way round: partner's K-J-9.
        hands(fifth ? std::string("N:KJ9.") + c.northHearts + ".KQ5. - QT54.K32.A4. -"
                    : std::string("N:QT54.") + c.northHearts + ".KQ5.J54 - KJ9.K32.A4.Q32 -");
        setWorkHolding(kHearts, "K32");
        setWorkHolding(kClubs, "Q32");
        workLengths(3, 3, 4, 3);
        combinedLengths(7, 6, 6, 5);
        g.playMemoSuitC = 1;
        g.lastTrick[1].suit = kHearts;
        g.ledCardSuit = kHearts;
        g.curSuit = kHearts;
        if (fifth) {
            g.chosenSuitMemo = kClubs;
            g.suitChoiceFlags[1] = 1;
            g.planSuit = kClubs;
            g.planSeat = kNorth;
            g.planFlag = 1;
        }
        g.playRuleFlagB = 1;
        tricks(c.tricksPlayed, c.tricksPlayed);
        EXPECT_EQ(run(), c.decided);
        if (!c.decided) continue;
        const Suit played = fifth ? kHearts : kDiamonds;
        EXPECT_EQ(g.chosenSuit, played);
        EXPECT_EQ(g.chosenCardIndex, 1);
        EXPECT_EQ(g.chosenSuitMemo, played);
        EXPECT_EQ(g.suitChoiceFlags[1], fifth ? 0 : 1);
        EXPECT_EQ(g.playRuleFlagB, 0);
        EXPECT_EQ(g.planSuit, played);
        EXPECT_EQ(g.planSeat, kSouth);
        EXPECT_EQ(g.planFlag, 1);
    }
}

TEST_F(FallbackMainFinalTest, OnASevenCardFitTheSeatDucksWithItsLongSuitPlannedForPartner) {
    // Six spades on a seven-card fit, the ace and jack of trumps gone: South's dealt K-J-10-9,
    // North out of trumps; North's low hearts (the long suit) where South is void, North's
    // ace-king fourth of clubs to cash over South's three low. The seat's trump plan noted.
    struct Case {
        const char* name;
        const char* northTrumps;
        Flag noteFlag;
        Flag decided;
    };
    const Case cases[] = {
        {"partner out of trumps: a low club, hearts planned for partner", "", 0, 1},
        {"partner still with a trump: not this way", "2", 0, 0},
        {"the trump plan flagged: not this way", "", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setPlayed(kSpades, "AJ");
        hands(std::string("N:") + c.northTrumps + ".543.AK32.AK32 - KT9..654.654 -");
        setWorkHolding(kSpades, "KJT9");
        g.trumpFitLength = 7;
        g.sideSeatLetterMark[1] = kUnset;
        g.sideSeatLetterMark[2] = kUnset;
        g.planMemoB = PlanMemo{kSouth, kSpades, c.noteFlag};
        g.curSuit = kClubs;
        tricks(2, 2);
        EXPECT_EQ(run(false, kHearts), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, kClubs);
        EXPECT_EQ(g.chosenCardIndex, 3);
        EXPECT_EQ(g.planSuit, kHearts);
        EXPECT_EQ(g.planSeat, kNorth);
        EXPECT_EQ(g.planFlag, 1);
    }
}

TEST_F(FallbackMainFinalTest, AtAGrandSlamTheSeatDucksWithTheSuitLedPlannedForPartner) {
    // Seven spades at trick three: South's dealt seven trumps down to the eight, void in hearts
    // (the suit led) where North holds the jack third; clubs, the long suit, headed by North's
    // ace sixth and South's king third, the suit to establish: South's low club.
    struct Case {
        const char* name;
        const char* northHearts;
        bool eastOut;
        Flag decided;
    };
    const Case cases[] = {
        {"partner's jack-high hearts: a low card, hearts planned for partner", "J32", false, 1},
        {"partner's queen of hearts: not this way", "Q32", false, 0},
        {"an opponent out of hearts: not this way", "J32", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '7');
        hands(std::string("N:5.") + c.northHearts + ".AK3.AQ5432 - AKQ..654.K54 -");
        setWorkHolding(kSpades, "AKQJT98");
        if (c.eastOut) showOut(kEast, kHearts);
        g.ledCardSuit = kHearts;
        g.curSuit = kClubs;
        g.playRuleFlagB = 1;
        tricks(2, 2);
        EXPECT_EQ(run(false, kClubs), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, kClubs);
        EXPECT_EQ(g.chosenCardIndex, 3);
        EXPECT_EQ(g.chosenSuitMemo, kHearts);
        EXPECT_EQ(g.suitChoiceFlags[1], 1);
        EXPECT_EQ(g.playRuleFlagB, 0);
        EXPECT_EQ(g.planSuit, kHearts);
        EXPECT_EQ(g.planSeat, kNorth);
        EXPECT_EQ(g.planFlag, 1);
    }
}

TEST_F(FallbackMainFinalTest, DummyLeadsItsOwnLowestCardOfTheRememberedSuitForPartnerToRuff) {
    // North declares six spades and plays dummy's cards (the acting hand is declarer's):
    // South, dummy, holds the ace and two low diamonds, remembered, where North is void with
    // four trumps and its own plan in hearts. West is out of diamonds.
    SetUp();
    contract(kNorth, kSpades, '6');
    hands("N:QJ43.AK2..K43 - AK2..A54. -");
    g.bidderSeat = kNorth;
    g.actingLetter = 'N';
    recountActingHand();
    showOut(kWest, kDiamonds);
    g.chosenSuitMemo = kDiamonds;
    g.suitChoiceFlags[1] = 1;
    g.planSuit = kHearts;
    g.planSeat = kNorth;
    g.planFlag = 1;
    g.playMemoSuitC = 2;
    tricks(5, 5);
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    EXPECT_EQ(g.chosenCardIndex, 3);  // dummy's five of diamonds, not declarer's count
}

TEST_F(FallbackMainFinalTest, TheSecondTrumpIsNotLedWhenTheSeatHasOnlyOneLeft) {
    // Four spades, trick two: South was dealt the queen-five of trumps but holds only the queen
    // now; North's bare ace of hearts beside South's king-queen. No trump to lead second, so no
    // plan is left either.
    SetUp();
    contract(kSouth, kSpades, '4');
    hands("N:AK43.A.543.5432 - Q.KQ3.876.876 -");
    setWorkHolding(kSpades, "Q5");
    combinedLengths(6, 4, 7, 6);
    g.establishSuit = kSpades;
    g.trumpSafetyFlag = 1;
    g.playRuleFlagB = 1;
    tricks(1, 1);
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(g.planSuit, 0);
    EXPECT_EQ(g.chosenSuitMemo, 0);
    EXPECT_EQ(g.playRuleFlagB, 1);
}

TEST_F(FallbackMainFinalTest, DummysSolidSuitPartnerIsVoidInIsPlannedWithoutACard) {
    // North declares six spades, trick three; South, dummy, acts with the ace-king-queen fourth
    // of hearts where North is void and East has shown out of clubs, the cursor suit. Dummy's
    // king-jack of trumps; no card comes from this rule, only the plan.
    struct Case {
        const char* name;
        const char* southTrumps;
        const char* heartsPlayed;
        bool planned;
    };
    const Case cases[] = {
        {"dummy's jack second in trumps: hearts planned for dummy", "KJ2", "", true},
        {"dummy's ten second in trumps: no plan", "KT2", "", false},
        {"five hearts played: no plan", "KJ2", "JT987", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kNorth, kSpades, '6');
        setPlayed(kHearts, c.heartsPlayed);
        hands(std::string("N:9876..K432.Q432 - ") + c.southTrumps + ".AKQ5.765.765 -");
        showOut(kEast, kClubs);
        g.sideSeatLetterMark[1] = kUnset;
        g.sideSeatLetterMark[2] = kUnset;
        g.curSuit = kClubs;
        g.trumpSafetyFlag = 1;
        g.playRuleFlagB = 1;
        tricks(2, 2);
        EXPECT_EQ(run(false, kHearts), 0);
        EXPECT_EQ(g.planSuit, c.planned ? kHearts : 0);
        EXPECT_EQ(g.planSeat, c.planned ? kSouth : 0);
        EXPECT_EQ(g.planFlag, 0);
        EXPECT_EQ(g.chosenSuitMemo, c.planned ? kHearts : 0);
        EXPECT_EQ(g.suitChoiceFlags[1], c.planned ? 1 : 0);
        EXPECT_EQ(g.playRuleFlagB, c.planned ? 0 : 1);
    }
}

TEST_F(FallbackMainFinalTest, DummyLeadsLowTowardsPartnersKingSecondInTheFitSuit) {
    // North declares six spades, trick three, the ace and king of trumps gone: South, dummy,
    // acts with the A-K-Q-J-10 of diamonds (North's bare five) and East out of clubs, the
    // cursor suit; hearts dealt to us with the ace and king, six between the hands, North's
    // three headed by the ace-king.
    struct Case {
        const char* name;
        const char* northHearts;
        const char* southHearts;
        bool eastOut;
        Flag decided;
    };
    const Case cases[] = {
        {"partner's king second: dummy's low heart, planned for partner", "AK5", "432", true,
         1},
        {"partner's jack second, the king dummy's: not this way", "AJ5", "K32", true, 0},
        {"nobody out of clubs: not this way", "AK5", "432", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kNorth, kSpades, '6');
        setPlayed(kSpades, "AK");
        hands(std::string("N:J987.") + c.northHearts + ".5.5432 - QT2." + c.southHearts +
              ".AKQJT.765 -");
        combinedLengths(7, 6, 7, 6);
        if (c.eastOut) showOut(kEast, kClubs);
        g.curSuit = kClubs;
        tricks(2, 2);
        EXPECT_EQ(run(false, kDiamonds), c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, 3);
        EXPECT_EQ(g.chosenSuitMemo, kHearts);
        EXPECT_EQ(g.planSuit, kHearts);
        EXPECT_EQ(g.planSeat, kNorth);
        EXPECT_EQ(g.planFlag, 0);
    }
}

TEST_F(FallbackMainFinalTest, WhenNoRuleAppliesTheSuitDeciderLeadsUnlessTheTrumpPlanWasNoted) {
    // Four spades at trick three, nothing for the final rules: South's top trumps and side
    // winners, North's long hearts.
    struct Case {
        const char* name;
        bool trumpsAccounted;
        Suit trumpPlanNoted;
        bool handedOver;
    };
    const Case cases[] = {
        {"trumps still out, no trump plan noted: the suit decider's card", false, kNoSuit, true},
        {"the trump plan noted: no card", false, kSpades, false},
        {"every trump placed: no card", true, kNoSuit, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        hands("N:543.KQJ32.43.432 - AKQJ.A4.AK2.AK5 -");
        combinedLengths(7, 7, 5, 6);
        g.playMemoL = c.trumpPlanNoted;
        tricks(2, 2);
        EXPECT_EQ(run(c.trumpsAccounted) != 0, c.handedOver);
    }
}

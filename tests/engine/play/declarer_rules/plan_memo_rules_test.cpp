// The declaring side's rules after the Advanced plan: partner's noted plan in a suit where
// partner's honours stand over the seat's, and the low trump under partner's with two trumps
// out. South declares four spades with North as dummy.
#include "engine/play/declarer_rules/plan_memo_rules.h"

#include "engine/core/valuation.h"
#include "engine/play/north_defence/declarer_rule_tests.h"
#include "tests/engine/play/north_play/declarer_position.h"
#include "tests/support/partnership_position.h"

namespace {

class PlanMemoRulesTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        contract(kSouth, kSpades, '4');
        g.levelAdvanced = 1;
        g.tricksPlayed = 2;
        g.lastTrickWinner = TheDeckRec{kKing, kClubs, 0, kSouth};
        g.curSuit = kClubs;
    }

    MainState state(Suit longSuit) const {
        MainState st;
        st.moreTrumps = true;
        st.partner = kNorth;
        st.savedSuit = kClubs;
        st.trumps = kSpades;
        st.tricks = 2;
        st.declarer = true;
        st.longSuit = longSuit;
        return st;
    }
};

}  // namespace

TEST_F(PlanMemoRulesTest, PartnersNotedSuitIsLedWhenPartnersHonoursStandOverTheSeats) {
    struct Case {
        const char* name;
        const char* northHearts;
        Flag decided;
        Suit current;  // curSuit afterwards
    };
    const Case cases[] = {
        {"partner's A-Q over the seat's small cards: a heart", "AQ4", 1, kHearts},
        {"partner's A-10: no heart, back to the last trick's suit", "AT4", 0, kClubs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setHolding(kSouth, kSpades, "AK54");
        setHolding(kNorth, kSpades, "Q32");
        setHolding(kSouth, kHearts, "32");
        setHolding(kNorth, kHearts, c.northHearts);
        setHolding(kSouth, kClubs, "AQ62");
        setHolding(kNorth, kClubs, "KJ4");
        dealHoldings();
        g.trumpFitLength = 7;
        g.planMemoB = PlanMemo{kNorth, kHearts, 0};
        Flag decided = 0;
        planMemoRules(state(kNoSuit), decided);
        EXPECT_EQ(decided, c.decided);
        EXPECT_EQ(g.curSuit, c.current);
        if (c.decided) {
            EXPECT_EQ(g.chosenSuit, kHearts);
        }
    }
}

TEST_F(PlanMemoRulesTest, PartnersAceQueenTenSuitIsFoundOverTheSeatsLowCards) {
    struct Case {
        const char* name;
        const char* south;
        const char* north;
        bool found;
    };
    const Case cases[] = {
        {"A-Q-10 over the seat's eight", "82", "AQT5", true},
        {"A-Q-9 over the seat's seven", "7", "AQ94", true},
        {"A-Q-J: not the holding", "82", "AQJ5", false},
        {"the seat's nine is too high", "92", "AQT5", false},
        {"the seat void", "", "AQT5", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setHolding(kSouth, kDiamonds, c.south);
        setHolding(kNorth, kDiamonds, c.north);
        g.chosenSuit = kClubs;
        EXPECT_EQ(pickFinesseTowardAceQueen(), c.found);
        EXPECT_EQ(g.chosenSuit, c.found ? kDiamonds : kClubs);
    }
}

TEST_F(PlanMemoRulesTest, TwoTrumpsOutTheSeatVoidInPartnersLongSuitLeadsALowTrump) {
    struct Case {
        const char* name;
        const char* southHearts;
        const char* southClubs;
        Flag decided;
    };
    const Case cases[] = {
        // Void in partner's hearts: a low trump towards partner's A-K draws the last two.
        {"void in the long suit: a low trump", "", "Q6532", 1},
        // A heart left to lead to partner: no trump here.
        {"a heart to lead: nothing here", "5", "Q6432", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setHolding(kSouth, kSpades, "J4");
        setHolding(kNorth, kSpades, "AK3");
        setPlayed(kSpades, "Q98765");
        setHolding(kSouth, kHearts, c.southHearts);
        setHolding(kNorth, kHearts, "KQJ32");
        setHolding(kSouth, kClubs, c.southClubs);
        setHolding(kNorth, kClubs, "K4");
        setHolding(kSouth, kDiamonds, "J7632");
        setHolding(kNorth, kDiamonds, "K84");
        dealHoldings();
        g.trumpFitLength = 8;
        g.chosenSuitMemo = kHearts;
        g.suitChoiceFlags[1] = 1;
        Flag decided = 0;
        twoTrumpsOutRule(state(kHearts), decided);
        EXPECT_EQ(decided, c.decided);
        if (c.decided) {
            EXPECT_EQ(g.chosenSuit, kSpades);
            EXPECT_EQ(g.chosenCardIndex, 2);
        }
    }
}

TEST_F(PlanMemoRulesTest, DummyVoidInPartnersLongSuitWeighsItsOwnLowestTrump) {
    // Dummy (North) on play with two trumps out, void in declarer's long hearts, the acting
    // hand's counts declarer's: the low trump goes towards declarer's top trump only when dummy's
    // lowest trump, the trump at dummy's own count, is below it.
    struct Row {
        const char* what;
        const char* declarer;
        const char* dummy;
        const char* played;
        Flag decided;
        int card;  // the trump led
    };
    const Row rows[] = {
        {"dummy's A-K-2 opposite declarer's Q-5: the two", "Q5.KQJ32.K84.K4", "AK2.-.J7632.Q6532",
         "JT9876", 1, 3},
        {"dummy's bare king opposite declarer's Q-3: no trump here", "Q3.KQJ32.K84.K4",
         "K.-.J7632.Q6532", "JT987654", 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        setPlayed(kSpades, row.played);
        dealDummyToPlay(row.declarer, row.dummy);
        g.trumpFitLength = 8;
        g.chosenSuitMemo = kHearts;
        g.suitChoiceFlags[1] = 1;
        MainState st = state(kHearts);
        st.partner = kSouth;
        st.declarer = false;
        Flag decided = 0;
        twoTrumpsOutRule(st, decided);
        EXPECT_EQ(decided, row.decided);
        if (row.decided) {
            EXPECT_EQ(g.chosenSuit, kSpades);
            EXPECT_EQ(g.chosenCardIndex, row.card);
        }
    }
}

TEST_F(PlanMemoRulesTest, DummyWithTrumpsDrawnCashesItsQueenSuit) {
    // Dummy (North) on play with every trump located: its queen-second suit is cashed. When the
    // seat on play is declarer, or dummy holds no queen suit and not the master, nothing here.
    struct Case {
        const char* name;
        char declarerLetter;
        const char* northHearts;
        Flag decided;
    };
    const Case cases[] = {
        {"dummy's Q-4 of hearts: the queen", 'S', "Q4", 1},
        {"the seat on play declares", 'N', "Q4", 0},
        {"dummy's 8-4 of hearts", 'S', "84", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g.curSeat = kNorth;
        g.bidderSeat = kNorth;
        g.actingLetter = 'N';
        g.strainCharA = c.declarerLetter;
        setHolding(kNorth, kSpades, "Q3");
        setHolding(kSouth, kSpades, "A5");
        setHolding(kNorth, kHearts, c.northHearts);
        setHolding(kSouth, kHearts, "K32");
        setHolding(kNorth, kClubs, "J4");
        setHolding(kSouth, kClubs, "T62");
        setHolding(kEast, kClubs, "Q9");
        dealHoldings();
        MainState st = state(kNoSuit);
        st.partner = kSouth;
        st.trumpsLocated = true;
        Flag decided = 0;
        twoTrumpsOutRule(st, decided);
        EXPECT_EQ(decided, c.decided);
        if (c.decided) {
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenCardIndex, 1);
        }
    }
}

TEST_F(PlanMemoRulesTest, EarlyWithTheOpponentsLongerInTrumpsASolidPlannedSuitGoesToTheCardChoice) {
    // Early, the opponents holding more trumps than the side and the long suit (hearts) solid
    // and planned: the trump choice is handed to the side's card rules with their flags set.
    // Without the queen of hearts nothing here, and the last trick's suit is current again.
    struct Case {
        const char* name;
        const char* southHearts;
        bool handedOver;
    };
    const Case cases[] = {
        {"A-K-Q of hearts", "AKQ4", true},
        {"A-K-J of hearts", "AKJ4", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setHolding(kSouth, kSpades, "A5");
        setHolding(kNorth, kSpades, "K43");
        setHolding(kEast, kSpades, "QJT9");
        setHolding(kWest, kSpades, "8762");
        setHolding(kSouth, kHearts, c.southHearts);
        setHolding(kNorth, kHearts, "65");
        setHolding(kSouth, kClubs, "A62");
        setHolding(kNorth, kClubs, "K74");
        setHolding(kSouth, kDiamonds, "A32");
        setHolding(kNorth, kDiamonds, "K54");
        dealHoldings();
        g.trumpFitLength = 7;
        markStarted(kHearts);
        Flag decided = 0;
        planMemoRules(state(kHearts), decided);
        EXPECT_EQ(g.playRuleFlagC == 1, c.handedOver);
        if (!c.handedOver) {
            EXPECT_EQ(decided, 0);
            EXPECT_EQ(g.curSuit, kClubs);
        }
    }
}

TEST_F(PlanMemoRulesTest, EarlyWithTheOpponentsLongerInTrumpsTheSeatsSingletonGoesToPartnersAce) {
    // The second trick, eight trumps dealt but the opponents now longer, the ace and king of
    // trumps in the two hands and hearts untouched: the singleton diamond towards dummy's A-8-4,
    // trumps planned from declarer. With the trump safety flag, or dummy's ace doubleton,
    // nothing here.
    struct Case {
        const char* name;
        Flag safety;
        const char* northDiamonds;
        bool leadsSingleton;
    };
    const Case cases[] = {
        {"dummy's A-8-4: the singleton", 0, "A84", true},
        {"trumps safe", 1, "A84", false},
        {"dummy's A-8", 0, "A8", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setHolding(kSouth, kSpades, "A5");
        setHolding(kNorth, kSpades, "K43");
        setHolding(kEast, kSpades, "QJT9");
        setHolding(kWest, kSpades, "8762");
        setHolding(kSouth, kHearts, "AKQ4");
        setHolding(kNorth, kHearts, "65");
        setHolding(kSouth, kClubs, "A62");
        setHolding(kNorth, kClubs, "K74");
        setHolding(kSouth, kDiamonds, "7");
        setHolding(kNorth, kDiamonds, c.northDiamonds);
        dealHoldings();
        g.trumpFitLength = 8;
        g.trumpSafetyFlag = c.safety;
        Flag decided = 0;
        planMemoRules(state(kHearts), decided);
        EXPECT_EQ(decided == 1 && g.chosenSuit == kDiamonds && g.chosenCardIndex == 1,
                  c.leadsSingleton);
        if (c.leadsSingleton) {
            EXPECT_EQ(g.playRuleFlagB, 1);
            EXPECT_EQ(g.chosenSuitMemo, kSpades);
            EXPECT_EQ(g.planSuit, kSpades);
            EXPECT_EQ(g.planSeat, kSouth);
        }
    }
}

TEST_F(PlanMemoRulesTest, EarlyWithTheLastTricksSuitNearlyRunTheSeatsKingSecondIsLed) {
    // Eight clubs played, trumps not safe and the opponents longer in them: declarer's A-K-3
    // of diamonds opposite dummy's singleton, the king second, is cashed from the top and the
    // clubs noted for partner. With declarer's A-Q-3 (no king second) nothing here.
    struct Case {
        const char* name;
        const char* southDiamonds;
        bool cashes;
    };
    const Case cases[] = {
        {"A-K-3 opposite the singleton", "AK3", true},
        {"A-Q-3 opposite the singleton", "AQ3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setHolding(kSouth, kSpades, "A5");
        setHolding(kNorth, kSpades, "K43");
        setHolding(kEast, kSpades, "QJT9");
        setHolding(kWest, kSpades, "8762");
        setHolding(kSouth, kHearts, "J984");
        setHolding(kNorth, kHearts, "65");
        setHolding(kSouth, kClubs, "A2");
        setHolding(kNorth, kClubs, "K4");
        setPlayed(kClubs, "QJT98765");
        setHolding(kSouth, kDiamonds, c.southDiamonds);
        setHolding(kNorth, kDiamonds, "4");
        dealHoldings();
        g.trumpFitLength = 8;
        Flag decided = 0;
        planMemoRules(state(kHearts), decided);
        EXPECT_EQ(decided == 1 && g.chosenSuit == kDiamonds && g.chosenCardIndex == 1, c.cashes);
        if (c.cashes) {
            EXPECT_EQ(g.planMemoD[1], kClubs);
            EXPECT_EQ(g.planMemoD[2], kNorth);
        }
    }
}

TEST_F(PlanMemoRulesTest, EarlyBothHandsVoidInASuitDeclarerPlansTheQueenFinesse) {
    // Both hands void in diamonds, eight trumps dealt without the king beside declarer's ace
    // doubleton, the opponents now longer in trumps: declarer cashes the ace of its A-K-4 of
    // hearts (dummy short) and plans the hearts from its own hand. With dummy's king of trumps
    // (ace and king dealt to the side) nothing here.
    struct Case {
        const char* name;
        const char* northSpades;
        const char* eastSpades;
        bool plansHearts;
    };
    const Case cases[] = {
        {"the trump king out", "943", "KQJT", true},
        {"the trump king in dummy", "K43", "QJT9", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setHolding(kSouth, kSpades, "A5");
        setHolding(kNorth, kSpades, c.northSpades);
        setHolding(kEast, kSpades, c.eastSpades);
        setHolding(kWest, kSpades, "8762");
        setHolding(kSouth, kHearts, "AK4");
        setHolding(kNorth, kHearts, "65");
        setHolding(kSouth, kClubs, "A62");
        setHolding(kNorth, kClubs, "K74");
        dealHoldings();
        g.trumpFitLength = 8;
        Flag decided = 0;
        planMemoRules(state(kClubs), decided);
        EXPECT_EQ(decided == 1 && g.chosenSuit == kHearts && g.chosenCardIndex == 1, c.plansHearts);
        if (c.plansHearts) {
            EXPECT_EQ(g.planSuit, kHearts);
            EXPECT_EQ(g.planSeat, kSouth);
            EXPECT_EQ(g.planFlag, 0);
        }
    }
}

TEST_F(PlanMemoRulesTest, EarlyThePlannedSuitLowInBothHandsTheSingletonGoesToPartnersQueenThird) {
    // The second trick, the ace and king of trumps out, the side's planned clubs headed by the
    // jack and the ten: declarer's singleton heart is led towards dummy's A-K-Q. Opposite
    // dummy's A-K-2 nothing here.
    struct Case {
        const char* name;
        const char* northHearts;
        bool leadsHeart;
    };
    const Case cases[] = {
        {"dummy's A-K-Q-2: the singleton", "AKQ2", true},
        {"dummy's A-K-2", "AK2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setHolding(kSouth, kSpades, "J95");
        setHolding(kNorth, kSpades, "T8743");
        setHolding(kEast, kSpades, "AK6");
        setHolding(kWest, kSpades, "Q2");
        setHolding(kSouth, kHearts, "5");
        setHolding(kNorth, kHearts, c.northHearts);
        setHolding(kSouth, kClubs, "J62");
        setHolding(kNorth, kClubs, "T74");
        setHolding(kSouth, kDiamonds, "A32");
        setHolding(kNorth, kDiamonds, "K54");
        dealHoldings();
        g.trumpFitLength = 8;
        g.planSideSuit = kClubs;
        Flag decided = 0;
        planMemoRules(state(kDiamonds), decided);
        EXPECT_EQ(decided == 1 && g.chosenSuit == kHearts, c.leadsHeart);
    }
}

TEST_F(PlanMemoRulesTest, EarlyAThinGameWithTheQueenSecondOfTrumpsLeadsTheLowestTrump) {
    // Four spades after West's bid and a passed East, the side's points thin in declarer's
    // hand: declarer's K-Q-3 of trumps beside dummy's 9-5 leads the lowest trump, the three.
    // When the last bid against us was East's, nothing here.
    struct Case {
        const char* name;
        char bidder;
        bool leadsLowTrump;
    };
    const Case cases[] = {
        {"West bid last: the three", 'W', true},
        {"East bid last", 'E', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setHolding(kSouth, kSpades, "KQ3");
        setHolding(kNorth, kSpades, "95");
        setHolding(kEast, kSpades, "AJT8");
        setHolding(kWest, kSpades, "7642");
        setHolding(kSouth, kHearts, "A42");
        setHolding(kNorth, kHearts, "K65");
        setHolding(kSouth, kClubs, "A62");
        setHolding(kNorth, kClubs, "K74");
        setHolding(kSouth, kDiamonds, "832");
        setHolding(kNorth, kDiamonds, "AK54");
        dealHoldings();
        g.trumpFitLength = 8;
        g.ewLastBid[kCallLevel] = '2';
        g.ewLastBid[kCallStrain] = 'h';
        g.ewLastBid[kCallLetter] = c.bidder;
        g.seatFlagA[seatIndexNSWE(kEast)] = 1;  // East a passed hand
        g.seatHcp[kNorth] = 16;
        g.seatHcp[kSouth] = 11;
        g.bidderHcp = 5;
        g.auctionCharC = 'S';
        Flag decided = 0;
        planMemoRules(state(kDiamonds), decided);
        EXPECT_EQ(decided == 1 && g.chosenSuit == kSpades && g.chosenCardIndex == 3,
                  c.leadsLowTrump);
    }
}

TEST_F(PlanMemoRulesTest, EarlyTheLeftHandOpponentsHonoursShownTheSolidPlannedSuitIsPlayed) {
    // After the opponents' two-level opening by West, who has shown more than a king in
    // honours, with the trump ace out and high trumps in both hands: declarer plays its solid,
    // planned hearts at once. With only seven points shown by West the hearts wait, and the
    // side's card rules take the choice over.
    struct Case {
        const char* name;
        std::int32_t westHonourPoints;
        bool playsHearts;
    };
    const Case cases[] = {
        {"eight points shown: a heart", 8, true},
        {"seven points shown: the side's card rules", 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setHolding(kSouth, kSpades, "Q5");
        setHolding(kNorth, kSpades, "K43");
        setHolding(kEast, kSpades, "AJT9");
        setHolding(kWest, kSpades, "8762");
        setHolding(kSouth, kHearts, "AKQ4");
        setHolding(kNorth, kHearts, "J5");
        setHolding(kSouth, kClubs, "A62");
        setHolding(kNorth, kClubs, "K74");
        setHolding(kSouth, kDiamonds, "A32");
        setHolding(kNorth, kDiamonds, "K54");
        dealHoldings();
        g.workHandSeat = kSouth;
        loadHandForEvaluation();
        g.trumpFitLength = 7;
        markStarted(kHearts);
        g.ewLastBid[kCallLevel] = '2';
        g.ewLastBid[kCallStrain] = 'd';
        g.ewLastBid[kCallLetter] = 'W';
        g.nsSideMarkF = 1;
        g.honourPointsPlayed[seatIndexNSEW(kWest)] = c.westHonourPoints;
        Flag decided = 0;
        planMemoRules(state(kHearts), decided);
        EXPECT_EQ(decided == 1 && g.chosenSuit == kHearts && g.playRuleFlagC == 0, c.playsHearts);
        if (!c.playsHearts) {
            EXPECT_EQ(g.playRuleFlagC, 1);
        }
    }
}

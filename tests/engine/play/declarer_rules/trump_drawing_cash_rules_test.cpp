// The declaring side's trump-drawing rules: with two trumps out and no side rule to play first,
// the master trump draws them in a game; a slam goes straight to the closing rules, and an
// opponent out of trumps sends the play to the ruff rules. South declares in spades with North
// as dummy.
#include "engine/play/declarer_rules/trump_drawing_cash_rules.h"

#include "engine/core/seat_order.h"
#include "engine/play/declarer_rules/main_rules.h"
#include "tests/engine/play/north_play/declarer_position.h"
#include "tests/support/partnership_position.h"

namespace {

class TrumpDrawingCashRulesTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        g.tricksPlayed = 2;
        g.savedLeadSeat = kSouth;
        g.lastTrickWinner = TheDeckRec{kKing, kClubs, 0, kSouth};
        g.curSuit = kClubs;
    }

    MainState state() const {
        MainState st;
        st.moreTrumps = true;
        st.partner = kNorth;
        st.savedSuit = kClubs;
        st.trumps = kSpades;
        st.tricks = 2;
        st.declarer = true;
        return st;
    }
};

}  // namespace

TEST_F(TrumpDrawingCashRulesTest, TheMasterTrumpDrawsTheLastTwoInAGame) {
    struct Case {
        const char* name;
        char level;
        bool eastOut;
        TrumpDrawingEnd end;
        Flag decided;
    };
    const Case cases[] = {
        {"four spades: the ace of trumps", '4', false, TrumpDrawingEnd::ClosingRules, 1},
        {"six spades: straight to the closing rules", '6', false, TrumpDrawingEnd::ClosingRules, 0},
        {"East out of trumps: the ruff rules", '4', true, TrumpDrawingEnd::RuffRules, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, c.level);
        setHolding(kSouth, kSpades, "AKJ4");
        setHolding(kNorth, kSpades, "32");
        setHolding(kWest, kSpades, "Q5");
        setPlayed(kSpades, "T9876");
        setHolding(kSouth, kHearts, "Q32");
        setHolding(kNorth, kHearts, "K54");
        setHolding(kSouth, kClubs, "J54");
        setHolding(kNorth, kClubs, "Q32");
        setHolding(kSouth, kDiamonds, "T9");
        setHolding(kNorth, kDiamonds, "J87");
        dealHoldings();
        if (c.eastOut) g.trickShownOut[seatIndexNSEW(kEast)][kSpades] = 1;
        g.trumpFitLength = 6;
        Flag decided = 0;
        EXPECT_EQ(trumpDrawingCashRules(state(), decided), c.end);
        EXPECT_EQ(decided, c.decided);
        if (c.decided) {
            EXPECT_EQ(g.chosenSuit, kSpades);
            EXPECT_EQ(g.chosenCardIndex, 1);
        }
    }
}

TEST_F(TrumpDrawingCashRulesTest, TheSeatsSingletonInTheNotedSuitGoesBeforeTheMasterTrump) {
    struct Case {
        const char* name;
        Flag handedOver;  // playRuleFlagB: the noted suit was handed over already
        Suit suit;
    };
    const Case cases[] = {
        {"partner void in the noted diamonds: the singleton nine", 0, kDiamonds},
        {"the noted suit handed over: the ace of trumps", 1, kSpades},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        setHolding(kSouth, kSpades, "AKJ4");
        setHolding(kNorth, kSpades, "Q3");
        setHolding(kWest, kSpades, "52");
        setPlayed(kSpades, "T9876");
        setHolding(kSouth, kHearts, "Q32");
        setHolding(kNorth, kHearts, "K54");
        setHolding(kSouth, kClubs, "J54");
        setHolding(kNorth, kClubs, "Q32");
        setHolding(kSouth, kDiamonds, "9");
        dealHoldings();
        g.trumpFitLength = 6;
        g.chosenSuitMemo = kDiamonds;
        g.suitChoiceFlags[1] = 1;
        g.playRuleFlagB = c.handedOver;
        Flag decided = 0;
        EXPECT_EQ(trumpDrawingCashRules(state(), decided), TrumpDrawingEnd::ClosingRules);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, 1);
    }
}

TEST_F(TrumpDrawingCashRulesTest, WithTrumpsLocatedTheSeatOutOfTrumpsCashesItsMaster) {
    struct Case {
        const char* name;
        const char* northClubs;
        Flag decided;
    };
    const Case cases[] = {
        {"partner out of clubs: the ace of clubs", "", 1},
        {"partner follows in clubs: on to the ruff rules", "2", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        setHolding(kNorth, kSpades, "AQ3");
        setHolding(kNorth, kHearts, "AKJ54");
        setHolding(kNorth, kClubs, c.northClubs);
        setHolding(kSouth, kClubs, "A54");
        setHolding(kSouth, kHearts, "T32");
        setHolding(kSouth, kDiamonds, "876");
        dealHoldings();
        g.trumpFitLength = 7;
        MainState st = state();
        st.trumpsLocated = true;
        Flag decided = 0;
        const TrumpDrawingEnd end = trumpDrawingCashRules(st, decided);
        EXPECT_EQ(decided, c.decided);
        if (c.decided) {
            EXPECT_EQ(g.chosenSuit, kClubs);
            EXPECT_EQ(g.chosenCardIndex, 1);
        } else {
            EXPECT_EQ(end, TrumpDrawingEnd::RuffRules);
        }
    }
}

TEST_F(TrumpDrawingCashRulesTest, TheSeatsLongLastSideSuitIsRunWhilePartnerCanRuff) {
    struct Case {
        const char* name;
        bool trumpsStarted;
        const char* northHearts;
        Flag decided;
    };
    const Case cases[] = {
        {"six hearts to the K-Q-J-10, partner void: the king", true, "", 1},
        {"trumps not yet started by the side: not this rule", false, "", 0},
        {"partner follows in hearts: not this rule", true, "2", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        setHolding(kSouth, kSpades, "K54");
        setHolding(kNorth, kSpades, "Q32");
        setHolding(kWest, kSpades, "87");
        setHolding(kEast, kSpades, "6");
        setPlayed(kSpades, "AJT9");
        setHolding(kSouth, kHearts, "KQJT93");
        setWorkHolding(kHearts, "KQJT93");
        setHolding(kNorth, kHearts, c.northHearts);
        setHolding(kNorth, kClubs, "Q75");
        setHolding(kNorth, kDiamonds, "J32");
        dealHoldings();
        g.workSuitLengths[kSpades] = 3;
        g.workSuitLengths[kHearts] = 6;
        g.workSuitLengths[kClubs] = 2;
        g.workSuitLengths[kDiamonds] = 2;
        if (c.trumpsStarted) markStarted(kSpades);
        g.trumpFitLength = 6;
        g.playRuleFlagB = 1;
        Flag decided = 0;
        trumpDrawingCashRules(state(), decided);
        EXPECT_EQ(decided, c.decided);
        if (c.decided) {
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenCardIndex, 1);
            EXPECT_EQ(g.chosenSuitMemo, kHearts);
            EXPECT_EQ(g.playRuleFlagB, 0);
        }
    }
}

// The main rules reach the trump-drawing rules once the earlier groups pass.
TEST_F(TrumpDrawingCashRulesTest, TheMainRulesDrawTheLastTwoTrumpsWithTheMaster) {
    SetUp();
    contract(kSouth, kSpades, '4');
    setHolding(kSouth, kSpades, "AKJ4");
    setHolding(kNorth, kSpades, "32");
    setHolding(kWest, kSpades, "Q5");
    setPlayed(kSpades, "T9876");
    setHolding(kSouth, kHearts, "Q32");
    setHolding(kNorth, kHearts, "K54");
    setHolding(kSouth, kClubs, "J54");
    setHolding(kNorth, kClubs, "Q32");
    setHolding(kSouth, kDiamonds, "T9");
    setHolding(kNorth, kDiamonds, "J87");
    dealHoldings();
    g.trumpFitLength = 6;
    Flag decided = 0;
    Flag stop = 0;
    northDeclarerMainRules(decided, stop);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(stop, 0);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.chosenCardIndex, 1);
}

TEST_F(TrumpDrawingCashRulesTest, APartScoreThatLeadsItsTopTrumpsGoesToTheClosingRules) {
    struct Case {
        const char* name;
        char level;
        bool trumpsStarted;
        TrumpDrawingEnd end;
        Flag decided;
    };
    const Case cases[] = {
        {"two spades with trumps under way: the closing rules", '2', true,
         TrumpDrawingEnd::ClosingRules, 0},
        {"two spades not yet started: the ace of trumps", '2', false, TrumpDrawingEnd::ClosingRules,
         1},
        {"four spades under way: the ace of trumps", '4', true, TrumpDrawingEnd::ClosingRules, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, c.level);
        setHolding(kSouth, kSpades, "AK54");
        setHolding(kNorth, kSpades, "Q32");
        setHolding(kWest, kSpades, "J6");
        setPlayed(kSpades, "T987");
        dealtAndPlayed(kSouth, kSpades, "T9");
        dealtAndPlayed(kNorth, kSpades, "87");
        setHolding(kSouth, kHearts, "Q32");
        setHolding(kNorth, kHearts, "K54");
        setHolding(kSouth, kClubs, "J54");
        setHolding(kNorth, kClubs, "Q32");
        setHolding(kSouth, kDiamonds, "T9");
        setHolding(kNorth, kDiamonds, "J87");
        dealHoldings();
        if (c.trumpsStarted) markStarted(kSpades);
        g.trumpFitLength = 9;
        Flag decided = 0;
        EXPECT_EQ(trumpDrawingCashRules(state(), decided), c.end);
        EXPECT_EQ(decided, c.decided);
        if (c.decided) {
            EXPECT_EQ(g.chosenSuit, kSpades);
            EXPECT_EQ(g.chosenCardIndex, 1);
        }
    }
}

TEST_F(TrumpDrawingCashRulesTest, PartnersJackFourthOfTrumpsHandsTrumpsToTheSuitDecider) {
    struct Case {
        const char* name;
        const char* northSpades;
        Flag handedOver;
    };
    const Case cases[] = {
        {"partner's A-K-Q-J: trumps noted for the suit decider", "AKQJ", 1},
        {"partner's A-K-Q-10: not this rule", "AKQT", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        setHolding(kSouth, kSpades, "2");
        setHolding(kNorth, kSpades, c.northSpades);
        setHolding(kWest, kSpades, "9876");
        setHolding(kSouth, kHearts, "Q32");
        setHolding(kNorth, kHearts, "K54");
        setHolding(kSouth, kClubs, "J54");
        setHolding(kNorth, kClubs, "Q32");
        setHolding(kSouth, kDiamonds, "T9");
        setHolding(kNorth, kDiamonds, "J87");
        dealHoldings();
        markStarted(kSpades);
        g.trumpFitLength = 5;
        g.playRuleFlagC = 0;
        g.chosenSuitMemo = 0;
        Flag decided = 0;
        trumpDrawingCashRules(state(), decided);
        EXPECT_EQ(g.playRuleFlagC, c.handedOver);
        if (c.handedOver) {
            EXPECT_EQ(g.chosenSuitMemo, kSpades);
            EXPECT_EQ(g.suitChoiceFlags[1], 1);
        }
    }
}

TEST_F(TrumpDrawingCashRulesTest, TheQueenFromTheRightAfterAWeakJumpOvercallOnTheLeftDropsTheJack) {
    // Four spades in nine trumps: South played the king, East the queen; partner holds the
    // ace over the jack and five still out. With West's weak jump overcall noted South leads
    // its top trump, trumps remembered.
    struct Case {
        const char* name;
        char weakJumpOvercall;  // the seat letter noted for the weak jump overcall
        char gambling3Nt;       // the seat letter noted for a gambling 3NT
        Seat queenBy;           // the seat that played the queen of trumps
        bool topTrump;
    };
    const Case cases[] = {
        {"West's weak jump overcall: the top trump", 'W', '0', kEast, true},
        {"West's gambling 3NT: not this rule", ' ', 'W', kEast, false},
        {"the queen from the left: not this rule", 'W', '0', kWest, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        g.curSuit = kSpades;
        setHolding(kSouth, kSpades, "T84");
        setHolding(kNorth, kSpades, "A976");
        setHolding(kWest, kSpades, "J");
        setHolding(kEast, kSpades, "5");
        setPlayed(kSpades, "KQ32");
        g.suitCardsOut[kSpades][1].seat = kSouth;
        g.suitCardsOut[kSpades][2].seat = c.queenBy;
        setWorkHolding(kSpades, "KT842");
        setHolding(kSouth, kHearts, "Q32");
        setHolding(kNorth, kHearts, "K54");
        setHolding(kSouth, kClubs, "J54");
        setHolding(kNorth, kClubs, "Q32");
        setHolding(kSouth, kDiamonds, "T9");
        setHolding(kNorth, kDiamonds, "J87");
        dealHoldings();
        g.trumpFitLength = 9;
        g.trumpSafetyFlag = 0;
        g.weakJumpOvercallLetter() = c.weakJumpOvercall;
        g.gambling3NtLetter() = c.gambling3Nt;
        g.playMemoI = 0;
        Flag decided = 0;
        EXPECT_EQ(trumpDrawingCashRules(state(), decided), TrumpDrawingEnd::ClosingRules);
        EXPECT_EQ(g.playMemoI, c.topTrump ? kSpades : 0);
        if (c.topTrump) {
            EXPECT_EQ(decided, 1);
            EXPECT_EQ(g.chosenSuit, kSpades);
            EXPECT_EQ(g.chosenCardIndex, 1);
        }
    }
}

TEST_F(TrumpDrawingCashRulesTest, WithoutTheMasterTrumpTheAceKingOfPartnersVoidIsCashedUntouched) {
    // Four spades with two trumps out, partner's king the master: South cannot draw them, so
    // it cashes the top of the hearts partner is void in while none has been played.
    struct Case {
        const char* name;
        const char* heartsPlayed;
        Suit suit;  // the suit of the card played
    };
    const Case cases[] = {
        {"untouched A-K-5 of hearts: the ace, hearts noted", "", kHearts},
        {"a heart already played: a trump instead", "2", kSpades},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        setHolding(kSouth, kSpades, "QJ4");
        setHolding(kNorth, kSpades, "K");
        setHolding(kWest, kSpades, "T");
        setHolding(kEast, kSpades, "3");
        setPlayed(kSpades, "A987652");
        setHolding(kSouth, kHearts, "AK5");
        setPlayed(kHearts, c.heartsPlayed);
        setHolding(kSouth, kClubs, "J54");
        setHolding(kNorth, kClubs, "Q32");
        setHolding(kSouth, kDiamonds, "T9");
        setHolding(kNorth, kDiamonds, "J87");
        dealHoldings();
        g.trumpFitLength = 8;
        g.chosenSuitMemo = 0;
        g.suitChoiceFlags[1] = 0;
        g.playRuleFlagB = 1;
        Flag decided = 0;
        EXPECT_EQ(trumpDrawingCashRules(state(), decided), TrumpDrawingEnd::ClosingRules);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        const bool noted = c.suit == kHearts;
        EXPECT_EQ(g.chosenSuitMemo, noted ? kHearts : 0);
        EXPECT_EQ(g.suitChoiceFlags[1], noted ? 1 : 0);
        EXPECT_EQ(g.playRuleFlagB, noted ? 0 : 1);
        if (noted) {
            EXPECT_EQ(g.chosenCardIndex, 1);
        }
    }
}

TEST_F(TrumpDrawingCashRulesTest, TheSeatsSingletonWinnerInPartnersLongSuitGoesBeforeTrumps) {
    // Four spades in nine trumps with two out: partner holds only trumps and seven hearts.
    // South's singleton winner in hearts (or the king under partner's ace) unblocks the suit
    // before the master trump is led.
    struct Case {
        const char* name;
        const char* southHearts;
        const char* northHearts;
        Suit suit;  // the suit of the card played
    };
    const Case cases[] = {
        {"the singleton ace of hearts: it goes first", "A", "KQJ5432", kHearts},
        {"the king under partner's ace: it goes first", "K", "AQJ5432", kHearts},
        {"a singleton ten of hearts: a trump", "T", "KQJ5432", kSpades},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        setHolding(kSouth, kSpades, "AK4");
        setHolding(kNorth, kSpades, "QJ9");
        setHolding(kWest, kSpades, "T");
        setHolding(kEast, kSpades, "8");
        setPlayed(kSpades, "76532");
        setHolding(kSouth, kHearts, c.southHearts);
        setHolding(kNorth, kHearts, c.northHearts);
        setHolding(kSouth, kClubs, "KQ2");
        setHolding(kSouth, kDiamonds, "T98");
        g.chosenSuit = kClubs;
        dealHoldings();
        g.trumpFitLength = 9;
        Flag decided = 0;
        EXPECT_EQ(trumpDrawingCashRules(state(), decided), TrumpDrawingEnd::ClosingRules);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
    }
}

TEST_F(TrumpDrawingCashRulesTest, WithPartnersTopClubsToLeadThroughALowTrumpDrawsTheLastTwo) {
    // Four spades in nine trumps with two out, South the master and void in clubs: with
    // partner's A-K-Q of clubs to lead through later South draws with a low trump; without
    // them, with the ace.
    struct Case {
        const char* name;
        const char* northClubs;
        const char* westClubs;
        int index;  // the trump led
    };
    const Case cases[] = {
        {"partner's A-K-Q of clubs: a low trump", "AKQ2", "J", 3},
        {"the ace of clubs out: the ace of trumps", "KQJ2", "A", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        setHolding(kSouth, kSpades, "AK4");
        setHolding(kNorth, kSpades, "QJ9");
        setHolding(kWest, kSpades, "T");
        setHolding(kEast, kSpades, "8");
        setPlayed(kSpades, "76532");
        setHolding(kSouth, kHearts, "KQ2");
        setHolding(kNorth, kHearts, "543");
        setHolding(kNorth, kClubs, c.northClubs);
        setHolding(kWest, kClubs, c.westClubs);
        setHolding(kSouth, kDiamonds, "T98");
        setHolding(kNorth, kDiamonds, "J76");
        dealHoldings();
        g.trumpFitLength = 9;
        Flag decided = 0;
        EXPECT_EQ(trumpDrawingCashRules(state(), decided), TrumpDrawingEnd::ClosingRules);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.chosenCardIndex, c.index);
    }
}

TEST_F(TrumpDrawingCashRulesTest, TheSeatsTrumpPlanCashesPartnersClubsBeforeTheLastTwoTrumps) {
    // Four spades in nine trumps with two out: under the seat's noted plan in trumps South
    // leads low to partner's A-K-Q of clubs and remembers trumps; without it, the ace of
    // trumps.
    struct Case {
        const char* name;
        Flag planFlag;  // the flag of the seat's noted trump plan
        Suit suit;      // the suit of the card played
        int index;
    };
    const Case cases[] = {
        {"the trump plan flagged: low to partner's clubs", 1, kClubs, 2},
        {"the trump plan not flagged: the ace of trumps", 0, kSpades, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        setHolding(kSouth, kSpades, "AK4");
        setHolding(kNorth, kSpades, "QJ9");
        setHolding(kWest, kSpades, "T");
        setHolding(kEast, kSpades, "8");
        setPlayed(kSpades, "76532");
        setHolding(kSouth, kHearts, "KQ2");
        setHolding(kNorth, kHearts, "543");
        setHolding(kSouth, kClubs, "83");
        setHolding(kNorth, kClubs, "AKQ2");
        setHolding(kSouth, kDiamonds, "T98");
        setHolding(kNorth, kDiamonds, "J76");
        dealHoldings();
        g.trumpFitLength = 9;
        g.chosenSuit = kHearts;
        g.planMemoB = PlanMemo{kSouth, kSpades, c.planFlag};
        g.playMemoI = 0;
        Flag decided = 0;
        EXPECT_EQ(trumpDrawingCashRules(state(), decided), TrumpDrawingEnd::ClosingRules);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
        EXPECT_EQ(g.playMemoI, c.suit == kClubs ? kSpades : 0);
    }
}

TEST_F(TrumpDrawingCashRulesTest, WithPartnersTrumpsBelowTheirsTheSeatsPlanCashesClubsFirst) {
    // Four spades in nine trumps with the king and a low one out, South's A-J over partner's
    // low trumps: under the seat's unflagged trump plan South leads low to partner's A-K-Q of
    // clubs; with no plan noted, the ace of trumps.
    struct Case {
        const char* name;
        Seat planSeat;  // the seat of the noted trump plan
        Suit suit;      // the suit of the card played
        int index;
    };
    const Case cases[] = {
        {"the seat's plan in trumps: low to partner's clubs", kSouth, kClubs, 2},
        {"no plan noted: the ace of trumps", kNoSeat, kSpades, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        setHolding(kSouth, kSpades, "AJ4");
        setHolding(kNorth, kSpades, "532");
        setHolding(kWest, kSpades, "K");
        setHolding(kEast, kSpades, "8");
        setPlayed(kSpades, "QT976");
        setHolding(kSouth, kHearts, "KQ2");
        setHolding(kNorth, kHearts, "543");
        setHolding(kSouth, kClubs, "83");
        setHolding(kNorth, kClubs, "AKQ2");
        setHolding(kSouth, kDiamonds, "T98");
        setHolding(kNorth, kDiamonds, "J76");
        dealHoldings();
        g.trumpFitLength = 9;
        g.planMemoB = PlanMemo{c.planSeat, kSpades, 0};
        Flag decided = 0;
        EXPECT_EQ(trumpDrawingCashRules(state(), decided), TrumpDrawingEnd::ClosingRules);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
    }
}

TEST_F(TrumpDrawingCashRulesTest, UnderTheSeatsPlanItsKingOfTrumpsGoesUnderPartnersAce) {
    // Four spades in nine trumps with the jack and nine out, partner the A-Q: under the seat's
    // unflagged trump plan South leads its king first, keeping partner's tenace over the
    // jack; flagged, the plan leaves the trump to the holding.
    struct Case {
        const char* name;
        Flag planFlag;
        int index;  // the trump led
    };
    const Case cases[] = {
        {"the plan unflagged: the king", 0, 1},
        {"the plan flagged: the trump by the holding", 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        g.curSuit = kSpades;
        setHolding(kSouth, kSpades, "KT43");
        setHolding(kNorth, kSpades, "AQ2");
        setHolding(kWest, kSpades, "J");
        setHolding(kEast, kSpades, "9");
        setPlayed(kSpades, "8765");
        setHolding(kSouth, kHearts, "KQ2");
        setHolding(kNorth, kHearts, "543");
        setHolding(kSouth, kClubs, "J54");
        setHolding(kNorth, kClubs, "Q32");
        setHolding(kSouth, kDiamonds, "T98");
        setHolding(kNorth, kDiamonds, "J76");
        dealHoldings();
        g.trumpFitLength = 9;
        g.planMemoB = PlanMemo{kSouth, kSpades, c.planFlag};
        Flag decided = 0;
        EXPECT_EQ(trumpDrawingCashRules(state(), decided), TrumpDrawingEnd::ClosingRules);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.chosenCardIndex, c.index);
    }
}

TEST_F(TrumpDrawingCashRulesTest, SafeTrumpsCashPartnersClubsAndPlanTheRuffOfTheSeatsVoid) {
    // Four spades in nine safe trumps with two out, South void in the noted hearts where
    // partner holds one card: South leads low to partner's A-K-Q of clubs and plans hearts
    // for partner; without the safety note, the ace of trumps.
    struct Case {
        const char* name;
        Flag safe;
        Suit suit;  // the suit of the card played
        int index;
    };
    const Case cases[] = {
        {"safe trumps: low to partner's clubs, hearts planned", 1, kClubs, 2},
        {"trumps not known to be safe: the ace of trumps", 0, kSpades, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        setHolding(kSouth, kSpades, "AKJ4");
        setHolding(kNorth, kSpades, "Q32");
        setHolding(kWest, kSpades, "T");
        setHolding(kEast, kSpades, "9");
        setPlayed(kSpades, "8765");
        setHolding(kNorth, kHearts, "7");
        setHolding(kSouth, kClubs, "83");
        setHolding(kNorth, kClubs, "AKQ2");
        setHolding(kSouth, kDiamonds, "T98");
        setHolding(kNorth, kDiamonds, "J76");
        dealHoldings();
        g.trumpFitLength = 9;
        g.trumpSafetyFlag = c.safe;
        g.planSideSuit = kHearts;
        g.planSeat = 0;
        g.planSuit = 0;
        g.playRuleFlagB = 1;
        Flag decided = 0;
        EXPECT_EQ(trumpDrawingCashRules(state(), decided), TrumpDrawingEnd::ClosingRules);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
        const bool planned = c.suit == kClubs;
        EXPECT_EQ(g.planSeat, planned ? kNorth : 0);
        EXPECT_EQ(g.planSuit, planned ? kHearts : 0);
        EXPECT_EQ(g.playRuleFlagB, planned ? 0 : 1);
        if (planned) {
            EXPECT_EQ(g.chosenSuitMemo, kHearts);
            EXPECT_EQ(g.suitChoiceFlags[1], 1);
        }
    }
}

TEST_F(TrumpDrawingCashRulesTest, TheSeatsTrumpsBelowPartnersGiveARuffThroughTheSideCardChooser) {
    // Four spades: South is down to two trumps and ten-high hearts, partner void in hearts with
    // the top clubs. With South's trumps below partner's top trump the ruff goes to the
    // side-card chooser with trumps noted (South's lower trump is the one weighed).
    struct Case {
        const char* name;
        const char* southSpades;
        const char* northSpades;
        bool handedOver;
    };
    const Case cases[] = {
        {"South's Q-2 under partner's king: handed over", "Q2", "K43", true},
        {"South's lower trump under partner's king: handed over", "A2", "K43", true},
        {"South's A-Q over partner's jack: not this rule", "AQ", "J43", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        setHolding(kSouth, kSpades, c.southSpades);
        setHolding(kNorth, kSpades, c.northSpades);
        setHolding(kSouth, kHearts, "T5");
        setHolding(kNorth, kClubs, "AKQ2");
        setHolding(kNorth, kDiamonds, "J76");
        dealHoldings();
        g.trumpFitLength = 7;
        g.chosenSuitMemo = 0;
        Flag decided = 0;
        trumpDrawingCashRules(state(), decided);
        EXPECT_EQ(g.chosenSuitMemo, c.handedOver ? kSpades : 0);
    }
}

TEST_F(TrumpDrawingCashRulesTest, PartnersLongSuitNearlyGoneNotesTrumpsForTheSideCardChooser) {
    // Four spades in nine trumps with two out, partner down to trumps and hearts, South's
    // singleton ace of hearts: with eight hearts gone the play goes to the side-card chooser
    // with trumps noted; earlier, the ace of hearts itself.
    struct Case {
        const char* name;
        const char* northHearts;
        const char* heartsPlayed;
        bool handedOver;
    };
    const Case cases[] = {
        {"eight hearts gone: trumps noted for the side-card chooser", "KQ", "JT987654", true},
        {"seven hearts gone: the ace of hearts", "KQ4", "JT98765", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        setHolding(kSouth, kSpades, "AK4");
        setHolding(kNorth, kSpades, "QJ9");
        setHolding(kWest, kSpades, "T");
        setHolding(kEast, kSpades, "8");
        setPlayed(kSpades, "76532");
        setHolding(kSouth, kHearts, "A");
        setHolding(kNorth, kHearts, c.northHearts);
        setPlayed(kHearts, c.heartsPlayed);
        setHolding(kSouth, kClubs, "KQ2");
        setHolding(kSouth, kDiamonds, "T98");
        dealHoldings();
        g.trumpFitLength = 9;
        g.chosenSuitMemo = 0;
        g.suitChoiceFlags[1] = 0;
        Flag decided = 0;
        EXPECT_EQ(trumpDrawingCashRules(state(), decided), TrumpDrawingEnd::ClosingRules);
        EXPECT_EQ(g.chosenSuitMemo, c.handedOver ? kSpades : 0);
        EXPECT_EQ(g.suitChoiceFlags[1], c.handedOver ? 1 : 0);
        if (!c.handedOver) {
            EXPECT_EQ(decided, 1);
            EXPECT_EQ(g.chosenSuit, kHearts);
        }
    }
}

TEST_F(TrumpDrawingCashRulesTest, TheNotedClubsNearlyGoneAreLedFromTheTopWhilePartnerCanRuff) {
    // Four spades in nine trumps with two out; clubs are noted, partner is void in them with
    // only trumps and low hearts left, South holds J-x-x of clubs: with eight clubs gone South
    // leads its top club; with seven, the ace of trumps.
    struct Case {
        const char* name;
        const char* clubsPlayed;
        Suit suit;  // the suit of the card played
    };
    const Case cases[] = {
        {"eight clubs gone: the jack of clubs", "AKT98762", kClubs},
        {"seven clubs gone: the ace of trumps", "AKT9876", kSpades},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        setHolding(kSouth, kSpades, "AK4");
        setHolding(kNorth, kSpades, "QJ9");
        setHolding(kWest, kSpades, "T");
        setHolding(kEast, kSpades, "8");
        setPlayed(kSpades, "76532");
        setHolding(kSouth, kClubs, "J54");
        setHolding(kWest, kClubs, "Q");
        setPlayed(kClubs, c.clubsPlayed);
        setHolding(kSouth, kHearts, "T2");
        setHolding(kNorth, kHearts, "9876");
        setHolding(kSouth, kDiamonds, "T98");
        dealHoldings();
        g.trumpFitLength = 9;
        g.chosenSuitMemo = kClubs;
        Flag decided = 0;
        EXPECT_EQ(trumpDrawingCashRules(state(), decided), TrumpDrawingEnd::ClosingRules);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, 1);
    }
}

TEST_F(TrumpDrawingCashRulesTest, PartnersQueenThirdOfTrumpsWithAVoidEachTakesTheSeatsTopTrump) {
    // Four spades with two trumps out, partner's A-K-Q-x over South's J-x-x, South void in
    // hearts and partner in diamonds: South leads its jack of trumps; with partner's A-K-x-x
    // (the queen gone), the trump by the holding.
    struct Case {
        const char* name;
        const char* northSpades;
        const char* spadesPlayed;
        int index;  // the trump led
    };
    const Case cases[] = {
        {"partner's queen third: the jack", "AKQ2", "T763", 1},
        {"the queen gone: the trump by the holding", "AK32", "QT76", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        setHolding(kSouth, kSpades, "J54");
        setHolding(kNorth, kSpades, c.northSpades);
        setHolding(kWest, kSpades, "9");
        setHolding(kEast, kSpades, "8");
        setPlayed(kSpades, c.spadesPlayed);
        setHolding(kNorth, kHearts, "543");
        setHolding(kSouth, kClubs, "KQ2");
        setHolding(kNorth, kClubs, "J76");
        setHolding(kSouth, kDiamonds, "T98");
        dealHoldings();
        g.trumpFitLength = 10;
        Flag decided = 0;
        EXPECT_EQ(trumpDrawingCashRules(state(), decided), TrumpDrawingEnd::ClosingRules);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.chosenCardIndex, c.index);
    }
}

TEST_F(TrumpDrawingCashRulesTest, DummyAtTheFiveLevelWeighsItsOwnLowestTrumpAgainstPartnersTop) {
    // Five spades by South with two trumps out, dummy (North) on play with partner's K-Q-J-9-5
    // of hearts waiting: the trump plays towards partner's hearts only when dummy's lowest
    // trump is below declarer's top trump, dummy's lowest being the trump at dummy's own count
    // (the acting hand's counts stay declarer's while dummy is on play).
    struct Row {
        const char* what;
        const char* declarer;
        const char* dummy;
        const char* west;
        const char* played;
        bool planned;  // partner's hearts planned and a trump played
    };
    const Row rows[] = {
        {"dummy's K-5-4 opposite declarer's bare queen: the four is below it", "Q.KQJ95.-.-",
         "K54.-.AKQ.AK5", "32", "AJT9876", true},
        {"dummy's K-J opposite declarer's 10-3-2: both above the ten", "T32.KQJ95.-.-",
         "KJ.-.AKQ.AK5", "54", "AQ9876", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kSouth, kSpades, '5');
        setHolding(kWest, kSpades, row.west);
        setPlayed(kSpades, row.played);
        dealDummyToPlay(row.declarer, row.dummy);
        MainState st = state();
        st.partner = kSouth;
        st.declarer = false;
        g.trumpFitLength = 9;
        g.trumpSafetyFlag = 1;
        g.chosenSuitMemo = 0;
        g.planSuit = 0;
        Flag decided = 0;
        EXPECT_EQ(trumpDrawingCashRules(st, decided), TrumpDrawingEnd::ClosingRules);
        EXPECT_EQ(g.planSuit == kHearts, row.planned);
        if (row.planned) {
            EXPECT_EQ(decided, 1);
            EXPECT_EQ(g.chosenSuit, kSpades);
            EXPECT_EQ(g.planSeat, kSouth);
        }
    }
}

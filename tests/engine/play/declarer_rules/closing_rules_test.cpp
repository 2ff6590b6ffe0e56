// The declaring side's last main rules: a ruff given to partner before trumps are touched (and
// planned when both can repeat it), and the closing cash of an A-K-J suit in a game with one
// trump out. South declares in spades with North as dummy.
#include "engine/play/declarer_rules/closing_rules.h"

#include "engine/core/seat_order.h"
#include "tests/engine/play/north_play/declarer_position.h"
#include "tests/support/auction_state.h"
#include "tests/support/partnership_position.h"
#include "tests/support/whole_deal.h"

namespace {

class MainClosingRulesTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        contract(kSouth, kSpades, '4');
        g.tricksPlayed = 2;
        g.savedLeadSeat = kSouth;
        g.lastTrickWinner = TheDeckRec{kKing, kDiamonds, 0, kSouth};
        g.curSuit = kDiamonds;
    }

    MainState state() const {
        MainState st;
        st.moreTrumps = true;
        st.partner = kNorth;
        st.savedSuit = kDiamonds;
        st.trumps = kSpades;
        st.tricks = 2;
        st.declarer = true;
        return st;
    }

    // South declares with North (dummy) to play: the hands in deal order; the acting hand's
    // counts stay declarer's, as they are while dummy is on play.
    MainState dummyOnPlay(const char* declarer, const char* dummy) {
        dealDummyToPlay(declarer, dummy);
        MainState st = state();
        st.partner = kSouth;
        st.declarer = false;
        return st;
    }
};

// R8c commits dummy's top trump only while dummy holds one: East, dummy in West's three
// diamonds, has no trump left at the ninth trick when the rule's other tests hold.
using ClosingRuleDealsTest = WholeDealTest;

TEST_F(ClosingRuleDealsTest, DummyWithoutTrumpsLeadsNoTopTrump) {
    expectEveryAnswerPlayable("N:542.KQ8.T864.953 KQ9.643.J52.KT72 AT7.AJ972.K.QJ64 J863.T5.AQ973.A8",
                              kDiamonds, '3', kWest);
}

}  // namespace

TEST_F(MainClosingRulesTest, PartnerIsGivenARuffBeforeTrumpsAreTouched) {
    struct Case {
        const char* name;
        const char* southHearts;
        const char* northSpades;
        int index;     // the heart led
        bool planned;  // the ruff noted as the seat's plan
    };
    const Case cases[] = {
        {"three hearts, partner's three trumps: low, and planned", "Q52", "J32", 3, true},
        {"a singleton heart: led, nothing to plan", "5", "J32", 1, false},
        {"partner's single trump: led, nothing to plan", "Q52", "J", 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setHolding(kSouth, kSpades, "KQ54");
        setHolding(kNorth, kSpades, c.northSpades);
        setHolding(kSouth, kHearts, c.southHearts);
        setHolding(kNorth, kClubs, "AKJ5432");
        setHolding(kSouth, kClubs, "7");
        setHolding(kSouth, kDiamonds, "QJT");
        setHolding(kNorth, kDiamonds, "K76");
        dealHoldings();
        g.trumpFitLength = 7;
        g.planSuit = 0;
        Flag decided = 0;
        ruffAndEstablishRules(state(), decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, c.index);
        EXPECT_EQ(g.planSuit, c.planned ? kHearts : 0);
    }
}

TEST_F(MainClosingRulesTest, AGameWithOneTrumpOutCashesTheAceOfAnAceKingJackSuit) {
    struct Case {
        const char* name;
        char level;
        Flag suitNoted;
        Flag decided;
    };
    const Case cases[] = {
        {"four spades: the ace of clubs", '4', 0, 1},
        {"two spades, a part score: nothing", '2', 0, 0},
        {"a side suit already noted: nothing", '4', 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, c.level);
        setHolding(kSouth, kSpades, "J4");
        setHolding(kNorth, kSpades, "Q32");
        setHolding(kWest, kSpades, "A");
        setPlayed(kSpades, "KT98765");
        setHolding(kSouth, kClubs, "AKJ5");
        setHolding(kNorth, kClubs, "32");
        setHolding(kSouth, kHearts, "Q32");
        setHolding(kNorth, kHearts, "K54");
        dealHoldings();
        g.trumpFitLength = 8;
        g.playMemoSuitC = 0;
        g.suitChoiceFlags[1] = c.suitNoted;
        Flag decided = 0;
        closingRules(state(), decided);
        EXPECT_EQ(decided, c.decided);
        if (c.decided) {
            EXPECT_EQ(g.chosenSuit, kClubs);
            EXPECT_EQ(g.chosenCardIndex, 1);
        }
    }
}

TEST_F(MainClosingRulesTest, TheSeatsSingleHighTrumpIsCashedWhileTrumpsAreSafe) {
    struct Case {
        const char* name;
        Flag safe;
        Flag decided;
    };
    const Case cases[] = {
        {"safe trumps: the bare ace first", 1, 1},
        {"trumps not known to be safe: not this rule", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setHolding(kSouth, kSpades, "A");
        setHolding(kNorth, kSpades, "KQ7532");
        setWorkHolding(kSpades, "A");
        setHolding(kSouth, kHearts, "Q32");
        setHolding(kNorth, kHearts, "K54");
        setHolding(kSouth, kClubs, "J54");
        setHolding(kNorth, kClubs, "Q3");
        setHolding(kSouth, kDiamonds, "T9");
        setHolding(kNorth, kDiamonds, "J87");
        dealHoldings();
        g.trumpFitLength = 9;
        g.trumpSafetyFlag = c.safe;
        g.playRuleFlagC = 0;
        Flag decided = 0;
        ruffAndEstablishRules(state(), decided);
        EXPECT_EQ(g.playRuleFlagC, c.decided);
        if (c.decided) {
            EXPECT_EQ(decided, 1);
            EXPECT_EQ(g.chosenSuit, kSpades);
            EXPECT_EQ(g.chosenCardIndex, 1);
            EXPECT_EQ(g.playRuleFlagB, 1);
        }
    }
}

TEST_F(MainClosingRulesTest, ASmallSlamPlansPartnersKingNineSuitAndPlaysATrump) {
    struct Case {
        const char* name;
        char level;
        Flag safe;
        Flag decided;
    };
    const Case cases[] = {
        {"six spades, safe trumps: partner's hearts planned, a trump", '6', 1, 1},
        {"five spades: not this rule", '5', 1, 0},
        {"trumps not known to be safe: not this rule", '6', 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, c.level);
        setHolding(kSouth, kSpades, "J54");
        setHolding(kNorth, kSpades, "Q32");
        setHolding(kWest, kSpades, "876");
        setPlayed(kSpades, "AKT9");
        setHolding(kNorth, kHearts, "KQJ95");
        setHolding(kSouth, kClubs, "AK5");
        setHolding(kSouth, kDiamonds, "AKQ");
        dealHoldings();
        g.curSuit = kSpades;
        g.trumpFitLength = 9;
        g.trumpSafetyFlag = c.safe;
        g.playMemoSuitC = 0;
        g.planSuit = 0;
        Flag decided = 0;
        closingRules(state(), decided);
        EXPECT_EQ(decided, c.decided);
        if (c.decided) {
            EXPECT_EQ(g.chosenSuit, kSpades);
            EXPECT_EQ(g.planSuit, kHearts);
            EXPECT_EQ(g.planSeat, kNorth);
        }
    }
}

TEST_F(MainClosingRulesTest, AGameInEightTrumpsFinessesTheJackWhenTheQueenMaySit) {
    struct Case {
        const char* name;
        const char* theirBid;
        bool eastOut;
        int index;  // the trump played: the lowest to finesse, or the top
    };
    const Case cases[] = {
        {"nothing known of the queen: low towards partner's K-J", "", false, 3},
        {"the left-hand opponent bid: the top trump", "1dW", false, 1},
        {"East out of trumps: the top trump", "", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g.tricksPlayed = 3;
        setHolding(kSouth, kSpades, "T54");
        setHolding(kNorth, kSpades, "KJ3");
        setHolding(kWest, kSpades, "Q2");
        setPlayed(kSpades, "A9876");
        setHolding(kSouth, kHearts, "Q32");
        setHolding(kNorth, kHearts, "K54");
        setHolding(kSouth, kClubs, "J54");
        setHolding(kNorth, kClubs, "Q32");
        setHolding(kSouth, kDiamonds, "432");
        setHolding(kNorth, kDiamonds, "J87");
        dealHoldings();
        setCall(g.ewLastBid, c.theirBid);
        if (c.eastOut) g.trickShownOut[seatIndexNSEW(kEast)][kSpades] = 1;
        g.trumpFitLength = 8;
        MainState st = state();
        st.tricks = 3;
        Flag decided = 0;
        ruffAndEstablishRules(st, decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.chosenCardIndex, c.index);
    }
}

TEST_F(MainClosingRulesTest, TheAceOppositePartnersSingletonIsCashedAndTheRuffPlanned) {
    struct Case {
        const char* name;
        const char* northHearts;
        int index;
        bool planned;
    };
    const Case cases[] = {
        {"partner's low singleton: the ace, the ruff planned", "7", 1, true},
        {"partner's singleton king: low to it", "K", 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setHolding(kSouth, kSpades, "KQ54");
        setHolding(kNorth, kSpades, "J32");
        setHolding(kWest, kSpades, "A6");
        setHolding(kSouth, kHearts, "A93");
        setHolding(kNorth, kHearts, c.northHearts);
        setHolding(kSouth, kClubs, "J54");
        setHolding(kNorth, kClubs, "Q32");
        setHolding(kSouth, kDiamonds, "T92");
        setHolding(kNorth, kDiamonds, "J876");
        dealHoldings();
        g.trumpFitLength = 7;
        g.drawTrumpsFlag = 1;
        g.planSuit = 0;
        Flag decided = 0;
        ruffAndEstablishRules(state(), decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, c.index);
        EXPECT_EQ(g.planSuit, c.planned ? kHearts : 0);
        if (c.planned) {
            EXPECT_EQ(g.planSeat, kSouth);
            EXPECT_EQ(g.playMemoL, kSpades);
        }
    }
}

TEST_F(MainClosingRulesTest, LateThePlanSideSuitsMasterIsCashedWhilePartnerCanRuff) {
    SetUp();
    g.tricksPlayed = 6;
    setHolding(kSouth, kSpades, "K54");
    setHolding(kNorth, kSpades, "Q3");
    setHolding(kWest, kSpades, "8762");
    setPlayed(kSpades, "AJT9");
    setHolding(kSouth, kHearts, "A32");
    setHolding(kNorth, kClubs, "Q32");
    setHolding(kNorth, kDiamonds, "J87");
    dealHoldings();
    g.trumpFitLength = 7;
    g.planSideSuit = kHearts;
    g.playMemoL = kSpades;
    MainState st = state();
    st.tricks = 6;
    Flag decided = 0;
    ruffAndEstablishRules(st, decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 1);
}

TEST_F(MainClosingRulesTest, BelowGameTheSeatsLowSingletonWaitsForALowTrumpEqualToPartners) {
    // The last trick was won in hearts, where South holds a low singleton under partner's
    // A-Q-J; partner's single trump is equal to South's top trump only when it is the jack.
    // The equality is read in trumps whatever the current suit (clubs, where North holds the
    // ten and nine).
    struct Case {
        const char* name;
        const char* northSpades;
        bool lowTrump;
    };
    const Case cases[] = {
        {"partner's jack under the K-Q: a low trump", "J", true},
        {"partner's ten, the jack out: not this rule", "T", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '2');
        g.lastTrickWinner = TheDeckRec{kAce, kHearts, 0, kNorth};
        g.curSuit = kClubs;
        setHolding(kSouth, kSpades, "KQ54");
        setHolding(kNorth, kSpades, c.northSpades);
        setHolding(kSouth, kHearts, "5");
        setHolding(kNorth, kHearts, "AQJ32");
        setHolding(kSouth, kClubs, "32");
        setHolding(kNorth, kClubs, "T98");
        setHolding(kSouth, kDiamonds, "76");
        setHolding(kNorth, kDiamonds, "J54");
        dealHoldings();
        g.trumpFitLength = 5;
        g.playMemoF = 0;
        MainState st = state();
        st.savedSuit = kHearts;
        Flag decided = 0;
        ruffAndEstablishRules(st, decided);
        const bool lowTrump = decided && g.chosenSuit == kSpades && g.chosenCardIndex == 4;
        EXPECT_EQ(lowTrump, c.lowTrump);
    }
}

TEST_F(MainClosingRulesTest, TheEstablishmentRulesCashIsWithdrawnForTheSidesRememberedSuit) {
    // Trumps drawn, South alone holds the last three clubs: the establishment rule cashes the
    // ace, and the review withdraws the card when the side remembers another suit.
    struct Case {
        const char* name;
        Suit remembered;
        Flag decided;
    };
    const Case cases[] = {
        {"nothing remembered: the ace of clubs", kNoSuit, 1},
        {"clubs remembered: the ace of clubs", kClubs, 1},
        {"hearts remembered: withdrawn, back to diamonds", kHearts, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g.levelAdvanced = 1;
        setHolding(kSouth, kSpades, "54");
        setHolding(kNorth, kSpades, "32");
        setPlayed(kSpades, "AKQJT9876");
        g.nsTrumpsPlayed = 4;
        g.ewTrumpsPlayed = 5;
        setHolding(kSouth, kClubs, "AKQ");
        setPlayed(kClubs, "JT98765432");
        setHolding(kSouth, kHearts, "3");
        setHolding(kNorth, kHearts, "K54");
        setHolding(kSouth, kDiamonds, "2");
        setHolding(kNorth, kDiamonds, "J87");
        dealHoldings();
        g.trumpFitLength = 9;
        g.rememberedSuitNs = c.remembered;
        MainState st = state();
        st.trumpsLocated = true;
        Flag decided = 0;
        ruffAndEstablishRules(st, decided);
        EXPECT_EQ(decided, c.decided);
        if (c.decided) {
            EXPECT_EQ(g.chosenSuit, kClubs);
            EXPECT_EQ(g.chosenCardIndex, 1);
        } else {
            EXPECT_EQ(g.curSuit, kDiamonds);
        }
    }
}

TEST_F(MainClosingRulesTest, WithPartnerOutOfTrumpsAndOfTheLastSideSuitTheTopTrumpGoesFirst) {
    // Trumps drawn, South holds two trumps and the last three clubs, partner none of either:
    // the establishment rule cashes the clubs; with the top two clubs the review leads the top
    // trump first and notes trumps.
    struct Case {
        const char* name;
        const char* southClubs;
        const char* clubsPlayed;
        Suit suit;  // the suit of the card played
    };
    const Case cases[] = {
        {"the A-K-Q of clubs: the top trump first", "AKQ", "JT98765432", kSpades},
        {"the J-10-9 of clubs: the jack", "JT9", "AKQ8765432", kClubs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g.levelAdvanced = 1;
        setHolding(kSouth, kSpades, "54");
        setPlayed(kSpades, "AKQJT987632");
        g.nsTrumpsPlayed = 5;
        g.ewTrumpsPlayed = 6;
        setHolding(kSouth, kClubs, c.southClubs);
        setPlayed(kClubs, c.clubsPlayed);
        setHolding(kNorth, kHearts, "K54");
        setHolding(kNorth, kDiamonds, "J87");
        dealHoldings();
        g.trumpFitLength = 8;
        g.plannedSuitB = 0;
        MainState st = state();
        st.trumpsLocated = true;
        Flag decided = 0;
        ruffAndEstablishRules(st, decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, 1);
        EXPECT_EQ(g.plannedSuitB, c.suit == kSpades ? kSpades : 0);
    }
}

TEST_F(MainClosingRulesTest, AGameMarkedForItsHighTrumpsCarriesOnWithTrumps) {
    // Four spades with three trumps out: the mark of three high trumps between the hands (the
    // third play-flag byte; the second is the claim's) carries on with trumps unless a side
    // suit is noted.
    struct Case {
        const char* name;
        Flag highTrumps;  // the third play-flag byte
        Flag claim;       // the second play-flag byte
        Suit noted;       // the suit noted as chosen
        Flag decided;
    };
    const Case cases[] = {
        {"three high trumps marked: a trump", 1, 0, kNoSuit, 1},
        {"only the claim byte set: nothing", 0, 1, kNoSuit, 0},
        {"a side suit noted: nothing", 1, 0, kHearts, 0},
        {"trumps noted: a trump", 1, 0, kSpades, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setHolding(kSouth, kSpades, "K54");
        setHolding(kNorth, kSpades, "Q32");
        setHolding(kWest, kSpades, "A76");
        setPlayed(kSpades, "JT98");
        setHolding(kSouth, kHearts, "Q32");
        setHolding(kNorth, kHearts, "K54");
        setHolding(kSouth, kClubs, "J54");
        setHolding(kNorth, kClubs, "Q3");
        dealHoldings();
        g.trumpFitLength = 7;
        g.playMemoSuitC = 0;
        g.playFlagsE[3] = c.highTrumps;
        g.playFlagsE[2] = c.claim;
        g.chosenSuitMemo = c.noted;
        g.suitChoiceFlags[1] = c.noted == kNoSuit ? 0 : 1;
        Flag decided = 0;
        closingRules(state(), decided);
        EXPECT_EQ(decided, c.decided);
        if (c.decided) {
            EXPECT_EQ(g.chosenSuit, kSpades);
        }
    }
}

TEST_F(MainClosingRulesTest, OutOfTrumpsTheSeatsKingQueenJackOfTheLastTricksSuitReplacesTheCash) {
    // Trumps drawn, South out of them and alone in clubs: the establishment rule cashes the
    // clubs, and while the ace of diamonds is still out the review leads the king of the
    // diamonds the last trick was won in, to knock the ace out first.
    struct Case {
        const char* name;
        const char* westDiamonds;
        const char* diamondsPlayed;
        Suit suit;  // the suit of the card played
    };
    const Case cases[] = {
        {"the ace of diamonds out: the king of diamonds", "A", "", kDiamonds},
        {"the ace of diamonds gone: the ace of clubs", "", "A", kClubs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g.levelAdvanced = 1;
        setHolding(kNorth, kSpades, "32");
        setPlayed(kSpades, "AKQJT987654");
        g.nsTrumpsPlayed = 6;
        g.ewTrumpsPlayed = 5;
        setHolding(kSouth, kClubs, "AKQ");
        setPlayed(kClubs, "JT98765432");
        setHolding(kSouth, kDiamonds, "KQJ");
        setHolding(kNorth, kDiamonds, "765");
        setHolding(kWest, kDiamonds, c.westDiamonds);
        setPlayed(kDiamonds, c.diamondsPlayed);
        setWorkHolding(kDiamonds, "KQJ");
        setHolding(kNorth, kHearts, "K54");
        dealHoldings();
        g.trumpFitLength = 8;
        MainState st = state();
        st.trumpsLocated = true;
        Flag decided = 0;
        ruffAndEstablishRules(st, decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, 1);
    }
}

TEST_F(MainClosingRulesTest, EarlyTheClubOneLongerThanDummyIsLedLowBesideAHighSingleton) {
    // Four spades, trumps out, South with fewer trumps than dummy, a singleton queen of hearts
    // and K-J-x-x of clubs opposite dummy's nine-high three: under the noted count South
    // leads a low club.
    struct Case {
        const char* name;
        std::int32_t countSuit;  // playMemoSuitC
        Flag decided;
    };
    const Case cases[] = {
        {"the count noted: a low club", 1, 1},
        {"no count noted: nothing", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g.curSuit = kSpades;
        setHolding(kSouth, kSpades, "K2");
        setHolding(kNorth, kSpades, "QJ43");
        setHolding(kWest, kSpades, "A9");
        setHolding(kEast, kSpades, "T8");
        setPlayed(kSpades, "765");
        setHolding(kSouth, kHearts, "Q");
        setHolding(kNorth, kHearts, "432");
        setHolding(kSouth, kClubs, "KJ32");
        setHolding(kNorth, kClubs, "954");
        setHolding(kSouth, kDiamonds, "T9");
        setHolding(kNorth, kDiamonds, "J87");
        dealHoldings();
        g.trumpFitLength = 6;
        g.playMemoSuitC = c.countSuit;
        Flag decided = 0;
        closingRules(state(), decided);
        EXPECT_EQ(decided, c.decided);
        if (c.decided) {
            EXPECT_EQ(g.curSuit, kClubs);
        }
    }
}

TEST_F(MainClosingRulesTest, DummyPlansTheLongSuitAndCashesTheTopTrumpWhenItsThirdRoundHasGone) {
    // North declares four spades with one trump out; South, dummy, holds the ten of clubs
    // after the A-K-Q went and a loser in declarer's second suit, hearts: dummy plans the
    // clubs and leads its top trump.
    struct Case {
        const char* name;
        const char* clubsPlayed;
        bool planned;
    };
    const Case cases[] = {
        {"the A-K-Q of clubs gone: clubs planned, the top trump", "AKQ", true},
        {"the A-K-9 of clubs gone: not this rule", "AK9", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kNorth, kSpades, '4');
        setHolding(kSouth, kSpades, "Q2");
        setHolding(kNorth, kSpades, "AK43");
        setHolding(kWest, kSpades, "J");
        setPlayed(kSpades, "T98765");
        setHolding(kSouth, kHearts, "T5");
        setHolding(kNorth, kHearts, "K9876");
        setHolding(kSouth, kClubs, "T4");
        setPlayed(kClubs, c.clubsPlayed);
        setHolding(kSouth, kDiamonds, "32");
        dealHoldings();
        g.trumpFitLength = 6;
        g.countedLongestSuit = kClubs;
        g.planSuit = 0;
        MainState st = state();
        st.declarer = false;
        Flag decided = 0;
        ruffAndEstablishRules(st, decided);
        EXPECT_EQ(g.planSuit == kClubs, c.planned);
        if (c.planned) {
            EXPECT_EQ(decided, 1);
            EXPECT_EQ(g.chosenSuit, kSpades);
            EXPECT_EQ(g.chosenCardIndex, 1);
            EXPECT_EQ(g.planSeat, kSouth);
            EXPECT_EQ(g.planFlag, 1);
            EXPECT_EQ(g.chosenSuitMemo, kClubs);
        }
    }
}

TEST_F(MainClosingRulesTest, ASmallSlamSwitchesToTheSeatsPlannedSuit) {
    // Six spades, both tricks won, trumps drawn with one left in each hand, South alone in
    // clubs and out of the diamonds the last trick was won in: the establishment rule cashes
    // the clubs, and with the seat's own plan in hearts (clubs remembered) the review switches
    // to the heart.
    struct Case {
        const char* name;
        Suit remembered;  // playMemoL
        Suit suit;        // the suit of the card played
    };
    const Case cases[] = {
        {"clubs remembered: the planned heart", kClubs, kHearts},
        {"nothing remembered: the ace of clubs", kNoSuit, kClubs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '6');
        g.levelAdvanced = 1;
        setHolding(kSouth, kSpades, "5");
        setHolding(kNorth, kSpades, "2");
        setPlayed(kSpades, "AKQJT987643");
        g.nsTrumpsPlayed = 7;
        g.ewTrumpsPlayed = 4;
        setHolding(kSouth, kClubs, "AKQ");
        setPlayed(kClubs, "JT98765432");
        setHolding(kSouth, kHearts, "3");
        setHolding(kNorth, kHearts, "K54");
        setHolding(kNorth, kDiamonds, "J87");
        dealHoldings();
        g.trumpFitLength = 9;
        g.nsTricksWon = 2;
        g.planSeat = kSouth;
        g.planSuit = kHearts;
        g.planFlag = 0;
        g.playMemoL = c.remembered;
        MainState st = state();
        st.trumpsLocated = true;
        Flag decided = 0;
        ruffAndEstablishRules(st, decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, 1);
        EXPECT_EQ(g.planFlag, c.suit == kHearts ? 1 : 0);
    }
}

TEST_F(MainClosingRulesTest, DummyInASmallSlamWeighsItsOwnLowestTrumpAgainstPartnersTop) {
    // Six spades by South, dummy (North) on play in trumps with partner's K-Q-J-9-5 of hearts
    // waiting: the trump plays towards partner's hearts only when dummy's lowest trump is below
    // declarer's top trump, dummy's lowest being the trump at dummy's own count.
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
         "K54.-.AKQ.AK5", "8762", "AJT93", true},
        {"dummy's K-J opposite declarer's 10-3-2: both above the ten", "T32.KQJ95.-.-",
         "KJ.-.AKQ.AK5", "7654", "AQ98", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kSouth, kSpades, '6');
        setHolding(kWest, kSpades, row.west);
        setPlayed(kSpades, row.played);
        const MainState st = dummyOnPlay(row.declarer, row.dummy);
        g.curSuit = kSpades;
        g.trumpFitLength = 9;
        g.trumpSafetyFlag = 1;
        g.playMemoSuitC = 0;
        g.planSuit = 0;
        Flag decided = 0;
        closingRules(st, decided);
        EXPECT_EQ(g.planSuit == kHearts, row.planned);
        if (row.planned) {
            EXPECT_EQ(decided, 1);
            EXPECT_EQ(g.chosenSuit, kSpades);
            EXPECT_EQ(g.planSeat, kSouth);
        }
    }
}

TEST_F(MainClosingRulesTest, DummyOutOfSideSuitsButOneLeadsItsTopTrumpWhenDeclarerHasNone) {
    // Trumps drawn, dummy (North) on play with two trumps and the last three clubs, declarer
    // with neither: dummy's trumps are above declarer's none, so with the A-K-Q of clubs the
    // top trump goes first and trumps are noted.
    struct Row {
        const char* what;
        const char* declarer;
        const char* dummy;
        Suit suit;  // the suit of the card played
    };
    const Row rows[] = {
        {"dummy's 5-4 of trumps and A-K-Q of clubs: the top trump first", "-.K54.J87.-",
         "54.-.-.AKQ", kSpades},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.levelAdvanced = 1;
        setPlayed(kSpades, "AKQJT987632");
        g.nsTrumpsPlayed = 5;
        g.ewTrumpsPlayed = 6;
        setPlayed(kClubs, "JT98765432");
        MainState st = dummyOnPlay(row.declarer, row.dummy);
        st.trumpsLocated = true;
        g.trumpFitLength = 8;
        g.plannedSuitB = 0;
        Flag decided = 0;
        ruffAndEstablishRules(st, decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, row.suit);
        EXPECT_EQ(g.chosenCardIndex, 1);
        EXPECT_EQ(g.plannedSuitB, row.suit == kSpades ? kSpades : 0);
    }
}

TEST_F(MainClosingRulesTest, AfterTheRightHandOpponentsBidPartnersAceOverTheJackTakesThePlansSuit) {
    // Trumps drawn, dummy's last trump and no club: the establishment rule leads a low club for
    // the ruff. After East's bid the review plans the hearts, dummy's A-4 over South's Q-J-3,
    // and leads the queen of hearts: partner's ace and the jack are read in the planned suit,
    // not in the clubs the cursor was on before the plan.
    struct Case {
        const char* name;
        const char* theirBid;
        Suit suit;
        int index;
    };
    const Case cases[] = {
        {"East bid: the queen of hearts", "2hE", kHearts, 1},
        {"no bid of theirs: the low club stands", "", kClubs, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setHolding(kNorth, kSpades, "2");
        setPlayed(kSpades, "AKQJT9876543");
        g.nsTrumpsPlayed = 6;
        g.ewTrumpsPlayed = 6;
        setHolding(kSouth, kHearts, "QJ3");
        setHolding(kNorth, kHearts, "A4");
        setHolding(kSouth, kClubs, "865");
        setHolding(kSouth, kDiamonds, "7");
        setHolding(kNorth, kDiamonds, "65");
        dealHoldings();
        g.trumpFitLength = 8;
        g.establishSuit = kNoSuit;
        g.ourSuitLengths[kHearts] = 5;
        setCall(g.ewLastBid, c.theirBid);
        MainState st = state();
        st.trumpsLocated = true;
        Flag decided = 0;
        ruffAndEstablishRules(st, decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
    }
}

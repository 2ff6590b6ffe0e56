// The declaring side's middle rules: the low trump once the right-hand opponent is out of
// trumps, the early trump finesse towards partner's ace after the left-hand opponent's bid,
// and the suit an opponent is out of once every trump is located. South declares four spades
// with North as dummy.
#include "engine/play/declarer_rules/middle_rules.h"

#include "engine/core/card_ranks.h"
#include "engine/core/seat_order.h"
#include "tests/engine/play/north_play/declarer_position.h"
#include "tests/support/auction_state.h"
#include "tests/support/whole_deal.h"

namespace {

class MiddleRulesTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        contract(kSouth, kSpades, '4');
        g.tricksPlayed = 2;
        g.savedLeadSeat = kSouth;
        g.lastTrickWinner = TheDeckRec{kKing, kClubs, 0, kSouth};
        g.curSuit = kClubs;
    }

    MainState state(bool located) const {
        MainState st;
        st.moreTrumps = true;
        st.trumpsLocated = located;
        st.partner = kNorth;
        st.savedSuit = kClubs;
        st.trumps = kSpades;
        st.tricks = 2;
        st.declarer = true;
        return st;
    }

    // Side suits without a master in either hand: the opponents hold every ace.
    void sideSuitsWithoutMasters() {
        setHolding(kSouth, kHearts, "Q32");
        setHolding(kNorth, kHearts, "K54");
        setHolding(kSouth, kClubs, "J54");
        setHolding(kNorth, kClubs, "Q32");
        setHolding(kSouth, kDiamonds, "T9");
        setHolding(kNorth, kDiamonds, "J87");
        setHolding(kEast, kHearts, "AJT9");
        setHolding(kWest, kClubs, "AKT9");
        setHolding(kEast, kDiamonds, "AKQ");
    }
    void showedOut(Seat seat, Suit suit) { g.trickShownOut[seatIndexNSEW(seat)][suit] = 1; }
};

// H2 leads the lowest card of the suit an opponent is out of; when the exit search that follows
// finds no suit, that lowest card stands, not the same slot of the suit the search last looked
// at (North, dummy in South's four spades, at the seventh trick).
using MiddleRuleDealsTest = WholeDealTest;

TEST_F(MiddleRuleDealsTest, TheLowestCardOfTheSuitTheyAreOutOfStands) {
    expectEveryAnswerPlayable("N:K83.J754.AJ872.A T4.AQ962.Q9.QT73 AQ976.KT8.T5.962 J52.3.K643.KJ854",
                              kSpades, '4', kSouth);
}

}  // namespace

TEST_F(MiddleRulesTest, TheSeatsLowestTrumpOnceTheRightHandOpponentIsOutOfTrumps) {
    struct Case {
        const char* name;
        char level;
        bool eastOut;
        Flag decided;
    };
    const Case cases[] = {
        {"East out of trumps, partner's K-Q over West's jack: the lowest trump", '4', true, 1},
        {"East may still hold a trump: nothing", '4', false, 0},
        {"a small slam: not this rule", '6', true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, c.level);
        setHolding(kSouth, kSpades, "754");
        setHolding(kNorth, kSpades, "KQ83");
        setHolding(kWest, kSpades, "JT9");
        setPlayed(kSpades, "A");
        sideSuitsWithoutMasters();
        dealHoldings();
        if (c.eastOut) showedOut(kEast, kSpades);
        g.trumpFitLength = 7;
        Flag decided = 0;
        middleRules(state(false), decided);
        EXPECT_EQ(decided, c.decided);
        if (c.decided) {
            EXPECT_EQ(g.chosenSuit, kSpades);
            EXPECT_EQ(g.chosenCardIndex, 3);
        }
    }
}

// M9 leads the seat's lowest trump, at the slot of its own trump count. While dummy is on play
// the acting hand's count is declarer's: with North declaring four spades, South (dummy, 7-5-4)
// leads its four whether declarer holds four trumps, three or two.
TEST_F(MiddleRulesTest, DummysLowestTrumpIsAtASlotDummyFills) {
    struct Case {
        const char* name;
        const char* north;  // declarer's trumps
        int actingTrumps;   // the acting hand's count of trumps (declarer's)
        int slot;           // the trump slot M9 leads, 0 when it does not apply
    };
    const Case cases[] = {
        {"declarer's four trumps: dummy's own third trump", "KQ83", 4, 3},
        {"a count of three: dummy's third trump", "KQ83", 3, 3},
        {"declarer's king-queen: dummy's third trump, not its second", "KQ", 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kNorth, kSpades, '4');
        setHolding(kSouth, kSpades, "754");
        setHolding(kNorth, kSpades, c.north);
        setHolding(kWest, kSpades, "JT9");
        setPlayed(kSpades, "A");
        sideSuitsWithoutMasters();
        dealHoldings();
        showedOut(kEast, kSpades);
        g.trumpFitLength = 7;
        g.curSeat = kSouth;
        g.actingHeldCounts[kSpades] = c.actingTrumps;
        MainState st = state(false);
        st.declarer = false;
        Flag decided = 0;
        middleRules(st, decided);
        if (c.slot != 0) {
            EXPECT_EQ(decided, 1);
            EXPECT_EQ(g.chosenSuit, kSpades);
            EXPECT_EQ(g.chosenCardIndex, c.slot);
        }
        if (decided) {
            EXPECT_NE(heldRank(kSouth, g.chosenSuit, g.chosenCardIndex), kNoCard);
        }
    }
}

TEST_F(MiddleRulesTest, EarlyTrumpFinesseTowardsPartnersAceAfterTheLeftHandOpponentsBid) {
    struct Case {
        const char* name;
        const char* south;
        const char* west;
        const char* theirBid;
        Flag decided;
        int index;  // the trump chosen
    };
    const Case cases[] = {
        {"the king out, the seat's queen-jack: the queen", "QJ5", "K76", "1dW", 1, 1},
        {"the king out, the seat's low trumps: the lowest", "T65", "K7", "1dW", 1, 3},
        {"the seat holds the king: no finesse", "KJ5", "T76", "1dW", 0, 0},
        {"the right-hand opponent bid: no finesse", "QJ5", "K76", "1dE", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g.levelAdvanced = 1;
        markStarted(kSpades);
        setHolding(kSouth, kSpades, c.south);
        setHolding(kNorth, kSpades, "A932");
        setHolding(kWest, kSpades, c.west);
        sideSuitsWithoutMasters();
        dealHoldings();
        setCall(g.ewLastBid, c.theirBid);
        g.trumpFitLength = 7;
        g.playRuleFlagF = 0;
        Flag decided = 0;
        middleRules(state(false), decided);
        EXPECT_EQ(decided, c.decided);
        EXPECT_EQ(g.playRuleFlagF, c.decided);
        if (c.decided) {
            EXPECT_EQ(g.chosenSuit, kSpades);
            EXPECT_EQ(g.chosenCardIndex, c.index);
        } else {
            EXPECT_EQ(g.curSuit, kClubs);
        }
    }
}

TEST_F(MiddleRulesTest, WithEveryTrumpLocatedTheSuitAnOpponentIsOutOfIsLedLow) {
    struct Case {
        const char* name;
        bool located;
        bool eastOut;
        Flag decided;
    };
    const Case cases[] = {
        {"East out of hearts, our ace-king-queen: a low heart", true, true, 1},
        {"nobody out of hearts: nothing", true, false, 0},
        {"trumps not located: nothing", false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g.levelAdvanced = 1;
        setHolding(kSouth, kSpades, "A5");
        setHolding(kNorth, kSpades, "K83");
        setHolding(kSouth, kHearts, "AK5");
        setHolding(kNorth, kHearts, "Q43");
        setHolding(kSouth, kClubs, "J54");
        setHolding(kNorth, kClubs, "Q32");
        setHolding(kSouth, kDiamonds, "T9");
        setHolding(kNorth, kDiamonds, "J87");
        setHolding(kWest, kHearts, "JT9876");
        setHolding(kWest, kClubs, "AKT9");
        setHolding(kEast, kDiamonds, "AKQ");
        dealHoldings();
        if (c.eastOut) showedOut(kEast, kHearts);
        g.trumpFitLength = 8;
        Flag decided = 0;
        middleRules(state(c.located), decided);
        EXPECT_EQ(decided, c.decided);
        if (c.decided) {
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenCardIndex, 3);
        }
    }
}

TEST_F(MiddleRulesTest, ASuitSolidDownToTheTenDrivesOutTheAce) {
    struct Case {
        const char* name;
        const char* northHearts;
        Flag decided;
    };
    const Case cases[] = {
        {"K-Q-J-10 with the ace out: the king", "32", 1},
        {"partner holds the ace: not this rule", "A2", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g.levelAdvanced = 1;
        setHolding(kSouth, kSpades, "754");
        setHolding(kNorth, kSpades, "KQ83");
        setHolding(kSouth, kHearts, "KQJT");
        setHolding(kNorth, kHearts, c.northHearts);
        setHolding(kSouth, kClubs, "J54");
        setHolding(kNorth, kClubs, "Q32");
        dealHoldings();
        g.trumpFitLength = 7;
        Flag decided = 0;
        middleRules(state(false), decided);
        EXPECT_EQ(decided, c.decided);
        if (c.decided) {
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenCardIndex, 1);
            EXPECT_EQ(g.chosenSuitMemo, kHearts);
        }
    }
}

TEST_F(MiddleRulesTest, TheSeatsLastSideSuitIsCashedWhenPartnerCanRuffIt) {
    struct Case {
        const char* name;
        const char* northHearts;
        Suit suit;
        int index;
    };
    const Case cases[] = {
        {"partner void in hearts with four trumps: the queen of hearts", "", kHearts, 1},
        {"partner holds hearts: the lowest trump instead", "K5", kSpades, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setHolding(kSouth, kSpades, "754");
        setHolding(kNorth, kSpades, "KQ83");
        setHolding(kWest, kSpades, "JT9");
        setPlayed(kSpades, "A");
        setHolding(kSouth, kHearts, "Q32");
        setHolding(kNorth, kHearts, c.northHearts);
        setHolding(kNorth, kClubs, "Q32");
        setHolding(kNorth, kDiamonds, "J87");
        dealHoldings();
        showedOut(kEast, kSpades);
        g.trumpFitLength = 7;
        Flag decided = 0;
        middleRules(state(false), decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
    }
}

TEST_F(MiddleRulesTest, AfterTheLeftHandOpponentsBidTheSeatLeadsLowTowardsPartnersAce) {
    struct Case {
        const char* name;
        const char* theirBid;
        Flag decided;
    };
    const Case cases[] = {
        {"West bid, partner's ace with the king out: a low heart", "1dW", 1},
        {"East bid: not this rule", "1dE", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g.levelAdvanced = 1;
        setHolding(kSouth, kSpades, "K54");
        setHolding(kNorth, kSpades, "AQ3");
        setHolding(kSouth, kHearts, "Q32");
        setHolding(kNorth, kHearts, "A54");
        setHolding(kWest, kHearts, "KJT9");
        setHolding(kSouth, kClubs, "J54");
        setHolding(kNorth, kClubs, "Q32");
        setHolding(kSouth, kDiamonds, "T9");
        setHolding(kNorth, kDiamonds, "J87");
        dealHoldings();
        markStarted(kHearts);
        setCall(g.ewLastBid, c.theirBid);
        g.trumpFitLength = 6;
        g.playRuleFlagF = 0;
        Flag decided = 0;
        middleRules(state(true), decided);
        EXPECT_EQ(decided, c.decided);
        EXPECT_EQ(g.playRuleFlagF, c.decided);
        if (c.decided) {
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenCardIndex, 3);
        }
    }
}

TEST_F(MiddleRulesTest, APartScoreLeadsLowInPartnersVoidForARuff) {
    struct Case {
        const char* name;
        char level;
        Suit suit;  // the suit of the low card: hearts for the ruff, else the lowest trump
    };
    const Case cases[] = {
        {"three spades: a low heart for partner to ruff", '3', kHearts},
        {"four spades: the lowest trump instead", '4', kSpades},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, c.level);
        setHolding(kSouth, kSpades, "754");
        setHolding(kNorth, kSpades, "KQ83");
        setHolding(kWest, kSpades, "JT9");
        setPlayed(kSpades, "A62");
        setHolding(kSouth, kHearts, "Q32");
        setHolding(kSouth, kClubs, "J54");
        setHolding(kNorth, kClubs, "Q32");
        setHolding(kNorth, kDiamonds, "J87");
        dealHoldings();
        showedOut(kEast, kSpades);
        g.trumpFitLength = 7;
        Flag decided = 0;
        middleRules(state(false), decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, 3);
    }
}

TEST_F(MiddleRulesTest, InASlamPartnersKingJackSuitIsMarkedBestAndTheRuffingRulesWait) {
    // Partner's A-K-J-x-x of diamonds opposite the seat's doubleton, the seat's long hearts
    // partner is void in: in a slam diamonds are marked best and nothing is played yet, so the
    // seat's clubs solid to the ten do not drive out the ace. Below a slam, or with partner
    // holding hearts, the king of clubs is led.
    struct Case {
        const char* name;
        char level;
        const char* northHearts;
        bool marked;  // diamonds marked best, nothing decided; else the king of clubs
    };
    const Case cases[] = {
        {"six spades: diamonds marked best, no card yet", '6', "", true},
        {"four spades: the king of clubs", '4', "", false},
        {"partner holds hearts: the king of clubs", '6', "4", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, c.level);
        g.levelAdvanced = 1;
        setHolding(kSouth, kSpades, "Q5");
        setHolding(kNorth, kSpades, "AK43");
        setHolding(kSouth, kHearts, "T9876");
        setHolding(kNorth, kHearts, c.northHearts);
        setHolding(kSouth, kClubs, "KQJT");
        setHolding(kNorth, kClubs, "32");
        setHolding(kSouth, kDiamonds, "32");
        setHolding(kNorth, kDiamonds, "AKJ54");
        setHolding(kWest, kClubs, "A54");
        dealHoldings();
        g.trumpFitLength = 6;
        g.ourSuitLengths[kDiamonds] = 7;  // the side's diamonds as play started
        g.bestSuitMarks = {};
        Flag decided = 0;
        middleRules(state(false), decided);
        EXPECT_EQ(decided, c.marked ? 0 : 1);
        EXPECT_EQ(g.bestSuitMarks[suitIndexSHDC(kDiamonds)], c.marked ? 1 : 0);
        if (!c.marked) {
            EXPECT_EQ(g.chosenSuit, kClubs);
            EXPECT_EQ(g.chosenCardIndex, 1);
        }
    }
}

TEST_F(MiddleRulesTest, ASlamCashesTheAceAboveTheSeatsTenInTheLastTricksSuit) {
    // Six spades with every trump located and partner out of trumps: the seat is void in
    // diamonds, where partner holds the top cards, and partner has the ace of hearts besides.
    // With the ten second in clubs, the suit of the last trick, and the king and queen of clubs
    // both out, the ace of clubs is cashed.
    struct Case {
        const char* name;
        const char* southClubs;
        const char* northClubs;
        Flag decided;
    };
    const Case cases[] = {
        {"A-10-x with king and queen out: the ace", "AT5", "432", 1},
        {"A-9-x: the ten is not second, nothing", "A95", "432", 0},
        {"partner holds the king: nothing", "AT5", "K32", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '6');
        g.levelAdvanced = 1;
        setHolding(kSouth, kSpades, "AK5");
        setHolding(kSouth, kHearts, "5432");
        setHolding(kNorth, kHearts, "A76");
        setHolding(kSouth, kClubs, c.southClubs);
        setHolding(kNorth, kClubs, c.northClubs);
        setHolding(kNorth, kDiamonds, "AKQJ");
        setHolding(kEast, kClubs, "KQJ");
        dealHoldings();
        g.trumpFitLength = 8;
        g.playMemoSuitC = 2;
        g.nsTricksWon = 2;  // the first two tricks are ours
        Flag decided = 0;
        middleRules(state(true), decided);
        EXPECT_EQ(decided, c.decided);
        if (c.decided) {
            EXPECT_EQ(g.chosenSuit, kClubs);
            EXPECT_EQ(g.chosenCardIndex, 1);
        }
    }
}

TEST_F(MiddleRulesTest, AfterTheThirdTrickTheSeatLeadsLowTowardsPartnersKingJackThird) {
    // Four spades: the seat's five hearts partner is void in outnumber partner's trumps, and
    // partner holds A-K-J-x-x of diamonds opposite the seat's doubleton. After the third trick
    // the seat leads a low diamond and notes diamonds; earlier the clubs solid to the ten drive
    // out the ace instead.
    struct Case {
        const char* name;
        int tricks;
        Flag lowDiamond;  // else the king of clubs
    };
    const Case cases[] = {
        {"the fifth trick: a low diamond", 4, 1},
        {"the third trick: the king of clubs", 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g.levelAdvanced = 1;
        g.tricksPlayed = c.tricks;
        g.nsTricksWon = c.tricks;
        setHolding(kSouth, kSpades, "Q5");
        setHolding(kNorth, kSpades, "AK43");
        setHolding(kSouth, kHearts, "T9876");
        setHolding(kSouth, kClubs, "KQJT");
        setHolding(kNorth, kClubs, "32");
        setHolding(kSouth, kDiamonds, "32");
        setHolding(kNorth, kDiamonds, "AKJ54");
        setHolding(kWest, kClubs, "A54");
        dealHoldings();
        g.trumpFitLength = 6;
        g.ourSuitLengths[kDiamonds] = 7;
        g.chosenSuitMemo = kNoSuit;
        MainState st = state(false);
        st.tricks = c.tricks;
        Flag decided = 0;
        middleRules(st, decided);
        EXPECT_EQ(decided, 1);
        if (c.lowDiamond) {
            EXPECT_EQ(g.chosenSuit, kDiamonds);
            EXPECT_EQ(g.chosenCardIndex, 2);
            EXPECT_EQ(g.chosenSuitMemo, kDiamonds);
        } else {
            EXPECT_EQ(g.chosenSuit, kClubs);
            EXPECT_EQ(g.chosenCardIndex, 1);
        }
    }
}

TEST_F(MiddleRulesTest, PartnerLeftWithOneSideSuitTheSeatCannotLeadGetsALowCardToRuff) {
    // Four spades, East out of trumps and partner's K-Q over West's jack: partner's only side
    // suit is clubs, which the seat does not hold, so the seat leads a low heart for partner to
    // ruff. When the seat holds a club, its lowest trump instead.
    struct Case {
        const char* name;
        const char* southClubs;
        Suit suit;
    };
    const Case cases[] = {
        {"the seat void in partner's clubs: a low heart", "", kHearts},
        {"the seat holds a club: the lowest trump", "5", kSpades},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setHolding(kSouth, kSpades, "754");
        setHolding(kNorth, kSpades, "KQ83");
        setHolding(kWest, kSpades, "JT9");
        setPlayed(kSpades, "A");
        setHolding(kSouth, kHearts, "Q32");
        setHolding(kSouth, kClubs, c.southClubs);
        setHolding(kNorth, kClubs, "Q32");
        setHolding(kSouth, kDiamonds, "T9");
        setHolding(kEast, kHearts, "AKJ");
        setHolding(kWest, kClubs, "AKJ");
        setHolding(kEast, kDiamonds, "AKQ");
        dealHoldings();
        showedOut(kEast, kSpades);
        g.trumpFitLength = 7;
        Flag decided = 0;
        middleRules(state(false), decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, 3);
    }
}

TEST_F(MiddleRulesTest, LateWithSafeTrumpsTheLastSideSuitHeldHighInBothHandsIsLedFromTheTop) {
    // The tenth trick of four spades, East out of trumps and West's jack the last trump out:
    // partner's king is the master trump and the seat's only side suit is hearts, ten-high
    // opposite partner's jack. With the trumps
    // safe the ten of hearts is led; otherwise the seat's lowest trump.
    struct Case {
        const char* name;
        Flag safe;
        Suit suit;
        int index;
    };
    const Case cases[] = {
        {"trumps safe: the ten of hearts", 1, kHearts, 1},
        {"trumps not marked safe: the lowest trump", 0, kSpades, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g.tricksPlayed = 9;
        g.nsTricksWon = 9;
        setHolding(kSouth, kSpades, "54");
        setHolding(kNorth, kSpades, "K8");
        setHolding(kWest, kSpades, "J");
        setPlayed(kSpades, "AQT97632");
        setHolding(kSouth, kHearts, "T3");
        setHolding(kNorth, kHearts, "J2");
        setHolding(kNorth, kClubs, "4");
        setHolding(kEast, kHearts, "AKQ");
        setHolding(kWest, kClubs, "AK");
        dealHoldings();
        showedOut(kEast, kSpades);
        g.trumpFitLength = 7;
        g.trumpSafetyFlag = c.safe;
        MainState st = state(false);
        st.tricks = 9;
        Flag decided = 0;
        middleRules(st, decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
    }
}

TEST_F(MiddleRulesTest, AGameThatCannotDrawTrumpsPlaysItsLongSuitByTheHolding) {
    // Four spades on a four-four fit with seven trumps still out, hearts the long suit chosen
    // for establishment with the ace out: the card by the seat's heart holding. Not in a part
    // score, nor on a fit of nine.
    struct Case {
        const char* name;
        char level;
        int fit;
        Flag decided;
    };
    const Case cases[] = {
        {"four spades, eight trumps: a heart", '4', 8, 1},
        {"three spades: not this rule", '3', 8, 0},
        {"a nine-card fit: not this rule", '4', 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, c.level);
        g.levelAdvanced = 1;
        setHolding(kSouth, kSpades, "54");
        setHolding(kNorth, kSpades, "32");
        setHolding(kWest, kSpades, "AKQJ");
        setHolding(kEast, kSpades, "T98");
        setHolding(kSouth, kHearts, "KQ3");
        setHolding(kNorth, kHearts, "J654");
        setHolding(kEast, kHearts, "A");
        setHolding(kSouth, kClubs, "J54");
        setHolding(kNorth, kClubs, "Q32");
        setHolding(kWest, kClubs, "AK");
        dealHoldings();
        g.trumpFitLength = c.fit;
        MainState st = state(false);
        st.longSuit = kHearts;
        Flag decided = 0;
        middleRules(st, decided);
        EXPECT_EQ(decided, c.decided);
        EXPECT_EQ(g.chosenSuit == kHearts, c.decided == 1);
    }
}

TEST_F(MiddleRulesTest, ASmallSlamHandsItsLongPlannedSuitToTheCashingPlay) {
    // Six spades: hearts, partner's ace over the seat's queen, are the planned suit and the
    // side holds eight of them. The cashing play leads one. Not below a slam, nor before the
    // hand evaluation has counted more than one long suit.
    struct Case {
        const char* name;
        char level;
        int suitCount;  // playMemoSuitC
        bool heart;
    };
    const Case cases[] = {
        {"six spades: a heart", '6', 2, true},
        {"four spades: not this rule", '4', 2, false},
        {"one suit counted: not this rule", '6', 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, c.level);
        g.levelAdvanced = 1;
        g.nsTricksWon = 2;
        setHolding(kSouth, kSpades, "K54");
        setHolding(kNorth, kSpades, "AQJ9");
        setHolding(kSouth, kHearts, "Q32");
        setHolding(kNorth, kHearts, "A5432");
        setHolding(kWest, kHearts, "KJT");
        setHolding(kSouth, kClubs, "765");
        setHolding(kNorth, kClubs, "432");
        setHolding(kEast, kClubs, "AKQ");
        dealHoldings();
        g.trumpFitLength = 7;
        g.ourSuitLengths[kHearts] = 8;
        g.playMemoSuitC = c.suitCount;
        Flag decided = 0;
        middleRules(state(true), decided);
        EXPECT_EQ(decided == 1 && g.chosenSuit == kHearts, c.heart);
    }
}

TEST_F(MiddleRulesTest, SevenTrumpsGoneTheSeatLeadsLowForARuffAndPlansPartnersLongSuit) {
    // Four spades on an eight-card fit, seven trumps gone and East out of them, partner's Q-x
    // over West's two low trumps. Partner holds only trumps and the hearts to establish; the
    // seat leads a low club for partner to ruff and, holding one heart, plans hearts for
    // partner. With a second heart the club is led without the plan.
    struct Case {
        const char* name;
        const char* southHearts;
        Suit planSuit;
    };
    const Case cases[] = {
        {"the seat's singleton heart: a low club, hearts planned for partner", "2", kHearts},
        {"the seat's two hearts: a low club, no plan", "32", kNoSuit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g.tricksPlayed = 4;
        g.nsTricksWon = 4;
        setHolding(kSouth, kSpades, "54");
        setHolding(kNorth, kSpades, "Q3");
        setHolding(kWest, kSpades, "62");
        setPlayed(kSpades, "AKJT987");
        setHolding(kSouth, kHearts, c.southHearts);
        setHolding(kNorth, kHearts, "KQJ98");
        setHolding(kEast, kHearts, "AT");
        setHolding(kSouth, kClubs, "J54");
        setHolding(kWest, kClubs, "AKQ");
        setHolding(kSouth, kDiamonds, "T9");
        setHolding(kEast, kDiamonds, "AKQ");
        dealHoldings();
        showedOut(kEast, kSpades);
        g.trumpFitLength = 8;
        g.establishSuit = kHearts;
        g.curSuit = kDiamonds;
        g.chosenSuitMemo = kDiamonds;
        g.planSuit = kNoSuit;
        MainState st = state(false);
        st.tricks = 4;
        Flag decided = 0;
        middleRules(st, decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kClubs);
        EXPECT_EQ(g.chosenCardIndex, 3);
        EXPECT_EQ(g.planSuit, c.planSuit);
        if (c.planSuit != kNoSuit) {
            EXPECT_EQ(g.planSeat, kNorth);
        }
    }
}

TEST_F(MiddleRulesTest, ASevenTrumpSlamPlansTheEvaluatedSuitWithTheAceOfPartnersSingleton) {
    // Six spades on seven trumps, the seat out of them, the ace of trumps gone and the jack
    // still out. Hearts, partner's ace over the seat's queen, are the planned seven-card suit;
    // partner's singleton diamond is the noted side suit and the seat holds its ace. Hearts are
    // noted in playMemoL and planned for the seat, and the top heart is led. With the king of
    // diamonds instead of the ace, no such plan.
    struct Case {
        const char* name;
        const char* southDiamonds;
        bool plan;
    };
    const Case cases[] = {
        {"the seat's ace of diamonds: hearts planned, the top heart", "A65", true},
        {"the seat's king of diamonds: no plan", "K65", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '6');
        g.levelAdvanced = 1;
        g.nsTricksWon = 2;
        setHolding(kNorth, kSpades, "K9876");
        setHolding(kWest, kSpades, "QJT");
        setHolding(kEast, kSpades, "543");
        setPlayed(kSpades, "A2");
        setHolding(kSouth, kHearts, "Q432");
        setHolding(kNorth, kHearts, "A54");
        setHolding(kSouth, kClubs, "J5");
        setHolding(kNorth, kClubs, "432");
        setHolding(kSouth, kDiamonds, c.southDiamonds);
        setHolding(kNorth, kDiamonds, "7");
        dealHoldings();
        markStarted(kHearts);
        g.trumpFitLength = 7;
        g.trumpSafetyFlag = 1;
        g.playMemoSuitC = 2;
        g.ourSuitLengths[kHearts] = 7;
        g.planSideSuit = kDiamonds;
        g.playMemoL = kNoSuit;
        g.planFlag = 0;
        Flag decided = 0;
        middleRules(state(false), decided);
        EXPECT_EQ(g.playMemoL, c.plan ? kHearts : kNoSuit);
        EXPECT_EQ(g.planFlag, c.plan ? 1 : 0);
        if (c.plan) {
            EXPECT_EQ(decided, 1);
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenCardIndex, 1);
            EXPECT_EQ(g.planSuit, kHearts);
            EXPECT_EQ(g.planSeat, kSouth);
        }
    }
}

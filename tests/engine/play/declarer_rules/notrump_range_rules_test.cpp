// The declaring side's rules after the middle rules: the 1NT bidder's shown points read against
// the notrump range the opponents play, and partner's second suit beside trumps led low towards
// partner's K-J once every trump is located. South declares four spades with North as dummy.
#include "engine/play/declarer_rules/notrump_range_rules.h"

#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class NotrumpRangeRulesTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        contract(kSouth, kSpades, '4');
        g.tricksPlayed = 2;
        g.savedLeadSeat = kSouth;
        g.lastTrickWinner = TheDeckRec{kKing, kClubs, 0, kSouth};
        g.curSuit = kClubs;
    }

    MainState state() const {
        MainState st;
        st.moreTrumps = true;
        st.trumpsLocated = true;
        st.partner = kNorth;
        st.savedSuit = kClubs;
        st.trumps = kSpades;
        st.tricks = 2;
        st.declarer = true;
        return st;
    }
};

}  // namespace

TEST_F(NotrumpRangeRulesTest, TheBiddersPlayedPointsPlusTwoAreReadAgainstTheirRange) {
    struct Case {
        const char* name;
        Flag range15to17;
        Flag range16to18;
        Flag range12to14;
        int played;  // honour points the 1NT bidder has played
        bool over;
    };
    const Case cases[] = {
        {"15-17: fifteen played shows seventeen, within", 1, 0, 0, 15, false},
        {"15-17: sixteen played shows eighteen, over", 1, 0, 0, 16, true},
        {"16-18: sixteen played shows eighteen, within", 0, 1, 0, 16, false},
        {"16-18: seventeen played shows nineteen, over", 0, 1, 0, 17, true},
        {"12-14: twelve played shows fourteen, within", 0, 0, 1, 12, false},
        {"12-14: thirteen played shows fifteen, over", 0, 0, 1, 13, true},
        // Their strong range is read first: fifteen is within 15-17 though over 12-14.
        {"15-17 and 12-14 both on: the strong range counts", 1, 0, 1, 13, false},
        {"no range known: never over", 0, 0, 0, 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g.ewNtRange15to17 = c.range15to17;
        g.ewNtRange16to18 = c.range16to18;
        g.ewNtRange12to14 = c.range12to14;
        EXPECT_EQ(notrumpBidderOverRange(c.played), c.over);
    }
}

TEST_F(NotrumpRangeRulesTest, PartnersSecondSuitIsLedLowTowardsPartnersKingJack) {
    struct Case {
        const char* name;
        const char* northHearts;
        const char* southClubs;
        Flag decided;
    };
    const Case cases[] = {
        {"partner's K-J: a low heart", "KJ854", "765", 1},
        {"partner's K-10: the jack is missing, nothing", "KT854", "765", 0},
        {"the seat's master club: nothing", "KJ854", "A65", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g.levelAdvanced = 1;
        setHolding(kSouth, kSpades, "K54");
        setHolding(kNorth, kSpades, "AJ9");
        setHolding(kSouth, kHearts, "Q32");
        setHolding(kNorth, kHearts, c.northHearts);
        setHolding(kSouth, kClubs, c.southClubs);
        setHolding(kSouth, kDiamonds, "8");
        dealHoldings();
        g.trumpFitLength = 6;
        g.playMemoI = 0;
        Flag decided = 0;
        notrumpRangeRules(state(), decided);
        EXPECT_EQ(decided, c.decided);
        if (c.decided) {
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenCardIndex, 3);
            EXPECT_EQ(g.playMemoI, kHearts);
        } else {
            EXPECT_EQ(g.curSuit, kClubs);
        }
    }
}

TEST_F(NotrumpRangeRulesTest, PartnersLongSuitToEstablishIsLedLowFromTheSeat) {
    struct Case {
        const char* name;
        Suit establish;
        Flag decided;
    };
    const Case cases[] = {
        {"hearts to establish, partner's A-K-J: a low heart", kHearts, 1},
        {"no suit to establish: nothing", kNoSuit, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g.levelAdvanced = 1;
        setHolding(kSouth, kSpades, "K54");
        setHolding(kNorth, kSpades, "AQ3");
        setHolding(kSouth, kHearts, "T32");
        setHolding(kNorth, kHearts, "AKJ54");
        setHolding(kSouth, kClubs, "765");
        setHolding(kSouth, kDiamonds, "876");
        dealHoldings();
        g.trumpFitLength = 6;
        g.establishSuit = c.establish;
        g.playRuleFlagF = 0;
        Flag decided = 0;
        notrumpRangeRules(state(), decided);
        EXPECT_EQ(decided, c.decided);
        EXPECT_EQ(g.playRuleFlagF, c.decided);
        if (c.decided) {
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenCardIndex, 3);
        }
    }
}

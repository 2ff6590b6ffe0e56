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

TEST_F(NotrumpRangeRulesTest, ASlamPlaysTheSingletonHonourOnceThePlannedSuitIsHeldThreeAndThree) {
    // Six spades, every trump located, hearts to establish with partner's ace over the seat's
    // queen: hearts are the planned suit, three cards in each hand. The seat's singleton honour
    // of diamonds with exactly one higher honour out is played. The last trick's clubs, which
    // partner does not hold, are not the planned suit.
    struct Case {
        const char* name;
        char level;
        const char* southDiamonds;
        const char* eastDiamonds;
        Flag decided;
    };
    const Case cases[] = {
        {"a small slam, the singleton king with the ace out: the king", '6', "K", "AQJ", 1},
        {"the singleton queen with ace and king out: not this rule", '6', "Q", "AKJ", 0},
        {"a game: not this rule", '4', "K", "AQJ", 0},
        {"the seat's king-doubleton: no singleton", '6', "K2", "AQJ", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, c.level);
        g.levelAdvanced = 1;
        setHolding(kSouth, kSpades, "K54");
        setHolding(kNorth, kSpades, "AQJ9");
        setHolding(kSouth, kHearts, "Q32");
        setHolding(kNorth, kHearts, "A54");
        setHolding(kSouth, kClubs, "765");
        setHolding(kSouth, kDiamonds, c.southDiamonds);
        setHolding(kEast, kDiamonds, c.eastDiamonds);
        dealHoldings();
        g.trumpFitLength = 7;
        g.establishSuit = kHearts;
        g.playRuleFlagF = 0;
        g.chosenSuitMemo = kHearts;
        Flag decided = 0;
        notrumpRangeRules(state(), decided);
        EXPECT_EQ(decided == 1 && g.chosenSuit == kDiamonds && g.chosenCardIndex == 1,
                  c.decided == 1);
    }
}

TEST_F(NotrumpRangeRulesTest, ATwoSuitedHandNotesItsOtherSuitOnlyWhenTheSuitIsAskedAbout) {
    // Trumps not located, the hand as dealt 5-5 in hearts and clubs. Clubs, the other long
    // suit, are noted for the side-card chooser, which plays the low club; when clubs are the
    // suit led nothing is asked and the note is dropped.
    struct Case {
        const char* name;
        Suit led;
        Flag decided;
        Suit memo;  // chosenSuitMemo afterwards
    };
    const Case cases[] = {
        {"clubs the suit led: nothing asked, the note dropped", kClubs, 0, kNoSuit},
        {"diamonds led: clubs noted, the chooser plays one", kDiamonds, 1, kClubs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g.levelAdvanced = 1;
        setHolding(kSouth, kSpades, "K54");
        setHolding(kNorth, kSpades, "Q32");
        setHolding(kSouth, kHearts, "T9876");
        setHolding(kNorth, kHearts, "54");
        setHolding(kSouth, kClubs, "T9876");
        setHolding(kNorth, kClubs, "43");
        setHolding(kNorth, kDiamonds, "5432");
        setHolding(kEast, kSpades, "AJT9");
        setHolding(kEast, kHearts, "AKQJ");
        setHolding(kWest, kClubs, "AKQJ");
        setHolding(kWest, kDiamonds, "AKQJ");
        dealHoldings();
        g.workSuitLengths = {};
        g.workSuitLengths[kSpades] = 3;
        g.workSuitLengths[kHearts] = 5;
        g.workSuitLengths[kClubs] = 5;
        g.trumpFitLength = 6;
        g.establishSuit = kNoSuit;
        g.chosenSuitMemo = kNoSuit;
        g.ledCardSuit = c.led;
        MainState st = state();
        st.trumpsLocated = false;
        Flag decided = 0;
        notrumpRangeRules(st, decided);
        EXPECT_EQ(decided, c.decided);
        EXPECT_EQ(g.chosenSuitMemo, c.memo);
    }
}

TEST_F(NotrumpRangeRulesTest, PartnersAceJackTenWithKingAndQueenOutGoesToTheCashingPlay) {
    // Every trump located, partner's A-J-10-x of hearts opposite the seat's doubleton with the
    // king and queen out: hearts are noted and go to the cashing play, which leads one towards
    // partner.
    // Without the ten the suit is not this rule's.
    struct Case {
        const char* name;
        const char* northHearts;
        bool heart;
    };
    const Case cases[] = {
        {"partner's A-J-10-x: a heart", "AJT4", true},
        {"partner's A-J-9-x: not this rule", "AJ94", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g.levelAdvanced = 1;
        setHolding(kSouth, kSpades, "K54");
        setHolding(kNorth, kSpades, "AQ3");
        setHolding(kSouth, kHearts, "32");
        setHolding(kNorth, kHearts, c.northHearts);
        setHolding(kWest, kHearts, "KQ5");
        setHolding(kSouth, kClubs, "765");
        setHolding(kNorth, kClubs, "432");
        setHolding(kEast, kClubs, "AKQ");
        setHolding(kSouth, kDiamonds, "765");
        setHolding(kNorth, kDiamonds, "432");
        setHolding(kEast, kDiamonds, "AKQ");
        dealHoldings();
        g.trumpFitLength = 6;
        g.ourSuitLengths[kHearts] = 6;
        g.establishSuit = kNoSuit;
        Flag decided = 0;
        notrumpRangeRules(state(), decided);
        EXPECT_EQ(decided == 1 && g.chosenSuit == kHearts, c.heart);
        EXPECT_EQ(g.playMemoI == kHearts, c.heart);
    }
}

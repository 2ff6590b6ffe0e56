// The declaring side's entry rules and closing rules: the fourth-highest trump with a
// seven-card fit after their two-level bid on our left, the kept king of the long suit handed
// to the side-card chooser, the saved suit put back when a card already stands, the low card
// towards partner's master, the slam entries and the low card to partner's singleton. South
// declares spades at the Advanced level with North as dummy; hearts is the long suit.
#include "engine/play/declarer_rules/entry_plan_rules.h"

#include "engine/core/card_ranks.h"
#include "engine/play/support/holding_reads.h"
#include "tests/engine/play/north_play/declarer_position.h"
#include "tests/support/auction_state.h"
#include "tests/support/partnership_position.h"

namespace {

class EntryPlanRulesTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        contract(kSouth, kSpades, '4');
        g.levelAdvanced = 1;
        g.tricksPlayed = 2;
        g.lastTrickWinner = TheDeckRec{kAce, kClubs, 0, kSouth};
        g.curSuit = kClubs;
        g.countedLongestSuit = kHearts;
        g.trumpFitLength = 7;
        // No seat mark for either side, as at the start of a deal.
        g.sideSeatLetterMark[1] = ' ';
        g.sideSeatLetterMark[2] = ' ';
    }

    MainState state(char theirLevel) const {
        MainState st;
        st.moreTrumps = true;
        st.partner = kNorth;
        st.savedSuit = kClubs;
        st.trumps = kSpades;
        st.tricks = 2;
        st.declarer = true;
        st.theirLevel = theirLevel;
        st.theirStrain = 'c';
        st.theirBidder = 'W';
        st.longSuit = kHearts;
        return st;
    }
};

}  // namespace

TEST_F(EntryPlanRulesTest, FourTopTrumpsToTheNineLeadTheFourthAfterTheirTwoLevelBidOnTheLeft) {
    // A-K-10-9 opposite two small trumps, both hands void in diamonds, A-K of hearts opposite
    // partner's Q-J seventh: after West's two-level bid the nine of trumps goes, keeping the
    // top trumps to draw; after a one-level bid the rule does not apply.
    struct Case {
        const char* name;
        const char* theirBid;
        bool fourthTrump;
    };
    const Case cases[] = {
        {"their two-level bid on our left: the fourth trump", "2cW", true},
        {"their one-level bid: not this rule", "1cW", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setHolding(kSouth, kSpades, "AKT9");
        setHolding(kNorth, kSpades, "32");
        setHolding(kSouth, kHearts, "AK");
        setHolding(kNorth, kHearts, "QJ98765");
        setHolding(kSouth, kClubs, "8765432");
        setHolding(kNorth, kClubs, "KQJT");
        combinedLengths(6, 9, 11, 0);
        dealHoldings();
        markStarted(kHearts);
        setCall(g.ewLastBid, c.theirBid);
        Flag decided = 0;
        entryAndClosingRules(state(c.theirBid[0]), decided);
        const bool fourth =
            decided && g.chosenSuit == kSpades && g.chosenCardIndex == 4 && g.playRuleFlagA;
        EXPECT_EQ(fourth, c.fourthTrump);
    }
}

TEST_F(EntryPlanRulesTest, TheKeptKingOfTheLongSuitGoesToTheSideCardChooser) {
    // Seven trumps, unsafe, the long suit untouched with the seat's king second and partner
    // short there: hearts is noted and the side-card chooser plays with the plan flag off.
    // With partner holding two hearts, or the queen second, the rule does not apply.
    struct Case {
        const char* name;
        const char* southHearts;
        const char* northHearts;
        bool keptKing;
    };
    const Case cases[] = {
        {"A-K opposite a singleton: the chooser in hearts", "AK32", "5", true},
        {"partner holds two hearts", "AK32", "54", false},
        {"the queen second, not the king", "AQ32", "5", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setHolding(kSouth, kSpades, "AK54");
        setHolding(kNorth, kSpades, "932");
        setHolding(kSouth, kHearts, c.southHearts);
        setHolding(kNorth, kHearts, c.northHearts);
        setHolding(kSouth, kClubs, "A65");
        setHolding(kNorth, kClubs, "K4");
        setHolding(kSouth, kDiamonds, "32");
        setHolding(kNorth, kDiamonds, "KQJT9");
        combinedLengths(7, 5, 5, 7);
        dealHoldings();
        markStarted(kHearts);
        g.playRuleFlagB = 1;
        Flag decided = 0;
        entryAndClosingRules(state('1'), decided);
        const bool keptKing = g.chosenSuitMemo == kHearts && g.playRuleFlagB == 0;
        EXPECT_EQ(keptKing, c.keptKing);
    }
}

TEST_F(EntryPlanRulesTest, ACardThatStandsKeepsItAndTheSavedSuitComesBack) {
    // Early or late, a card chosen before the closing rules stands (the long suit's cash is
    // only for an untouched long suit late in the deal) and the saved suit is current again.
    for (int tricks : {3, 8}) {
        SCOPED_TRACE(tricks);
        SetUp();
        setHolding(kSouth, kSpades, "AK54");
        setHolding(kNorth, kSpades, "932");
        setHolding(kSouth, kHearts, "AK32");
        setHolding(kNorth, kHearts, "54");
        setPlayed(kHearts, "Q");
        dealHoldings();
        g.curSuit = kSpades;
        g.chosenSuit = kSpades;
        g.chosenCardIndex = 2;
        MainState st = state('1');
        st.tricks = tricks;
        Flag decided = 1;
        EXPECT_EQ(entryAndClosingRules(st, decided), GroupAEnd::GroupT);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.chosenCardIndex, 2);
        EXPECT_EQ(g.curSuit, kClubs);
    }
}

TEST_F(EntryPlanRulesTest, LowInTheLongSuitTowardsPartnersMasterUpToTheFourLevel) {
    // The seat's A-x-x-x-x of trumps opposite three small, the king, queen and jack out, the
    // side-card chooser having noted clubs: up to four spades a low heart goes towards
    // partner's A-K-Q, planning the suit from the seat's hand; at the five level the rule
    // does not apply.
    struct Case {
        const char* name;
        char level;
        bool lowHeart;
    };
    const Case cases[] = {
        {"four spades: low towards partner's master", '4', true},
        {"five spades: not this rule", '5', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, c.level);
        g.trumpFitLength = 8;
        setHolding(kSouth, kSpades, "A8765");
        setHolding(kNorth, kSpades, "432");
        setHolding(kSouth, kHearts, "32");
        setHolding(kNorth, kHearts, "AKQ54");
        setHolding(kSouth, kClubs, "AK42");
        setHolding(kNorth, kClubs, "53");
        setHolding(kSouth, kDiamonds, "65");
        setHolding(kNorth, kDiamonds, "KQJ");
        combinedLengths(8, 7, 6, 5);
        dealHoldings();
        setWorkHolding(kSpades, "A8765");
        markStarted(kHearts);
        g.playRuleFlagE = 1;
        g.chosenSuitMemo = kClubs;
        g.suitChoiceFlags[1] = 1;
        Flag decided = 0;
        entryAndClosingRules(state('1'), decided);
        const bool lowHeart = decided && g.chosenSuit == kHearts && g.chosenCardIndex == 2 &&
                              g.planSuit == kHearts && g.planSeat == kSouth && g.planFlag;
        EXPECT_EQ(lowHeart, c.lowHeart);
    }
}

TEST_F(EntryPlanRulesTest, SmallSlamLowInASuitToCashWithTheTrumpJackOut) {
    // Six spades in eight trumps, the seat dealt A-K-10-9-2 with the ace gone in a round of
    // four trumps, the jack out: a low card of a suit to cash, trumps planned in partner's
    // hand. With the jack already played the rule does not apply.
    struct Case {
        const char* name;
        const char* played;
        bool planned;
    };
    const Case cases[] = {
        {"the jack out: low to cash, trumps planned with partner", "A765", true},
        {"the jack played: not this rule", "AJ76", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '6');
        g.trumpFitLength = 8;
        setHolding(kSouth, kSpades, "KT92");
        setHolding(kNorth, kSpades, "843");
        setHolding(kSouth, kHearts, "AK32");
        setHolding(kNorth, kHearts, "QJ54");
        setHolding(kSouth, kClubs, "AK2");
        setHolding(kNorth, kClubs, "765");
        setHolding(kSouth, kDiamonds, "2");
        setHolding(kNorth, kDiamonds, "A4");
        combinedLengths(8, 8, 6, 3);
        dealHoldings();
        setWorkHolding(kSpades, "AKT92");
        setPlayed(kSpades, c.played);
        markStarted(kHearts);
        Flag decided = 0;
        entryAndClosingRules(state('1'), decided);
        const bool planned = decided && g.planSuit == kSpades && g.playMemoI == kSpades &&
                             g.planSeat == kNorth && g.planFlag;
        EXPECT_EQ(planned, c.planned);
    }
}

TEST_F(EntryPlanRulesTest, SmallSlamOnTheLeadLowInASideSuitSplitAceQueenAgainstTheKing) {
    // Six spades in nine trumps on a club lead, the seat's A-K-9-8-7 opposite 8-5-4-3, hearts
    // A-K-Q-J-10 between the hands: a low diamond from the seat's king towards partner's A-Q.
    // With partner's A-J instead the suit is not split that way and the rule does not apply.
    struct Case {
        const char* name;
        const char* northDiamonds;
        bool lowDiamond;
    };
    const Case cases[] = {
        {"partner's A-Q over the seat's king: a low diamond", "AQ4", true},
        {"partner's A-J: not this rule", "AJ4", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '6');
        g.trumpFitLength = 9;
        setHolding(kSouth, kSpades, "AK987");
        setHolding(kNorth, kSpades, "8543");
        setHolding(kSouth, kHearts, "A2");
        setHolding(kNorth, kHearts, "KQJT9");
        setHolding(kSouth, kClubs, "432");
        setHolding(kNorth, kClubs, "5");
        setHolding(kSouth, kDiamonds, "K32");
        setHolding(kNorth, kDiamonds, c.northDiamonds);
        combinedLengths(9, 7, 4, 6);
        dealHoldings();
        setWorkHolding(kSpades, "AK987");
        markStarted(kHearts);
        g.suitFlagsF[kDiamonds] = 1;
        MainState st = state('1');
        st.tricks = 1;
        Flag decided = 0;
        entryAndClosingRules(st, decided);
        const bool lowDiamond = decided && g.chosenSuit == kDiamonds && g.chosenCardIndex == 3;
        EXPECT_EQ(lowDiamond, c.lowDiamond);
    }
}

TEST_F(EntryPlanRulesTest, SafeSevenTrumpsLowInPartnersSingletonWhenAPlannedSuitIsSolid) {
    // Four spades in seven safe trumps, the seat's A-K-Q-10; clubs planned with the ace, king,
    // queen and jack all ours; the seat's K-x of hearts opposite A-Q-J-x-x: a low diamond
    // towards partner's singleton. With the club jack out the rule does not apply.
    struct Case {
        const char* name;
        const char* southClubs;
        bool lowDiamond;
    };
    const Case cases[] = {
        {"every club honour ours: low towards partner's singleton", "AKQJ2", true},
        {"the club jack out: not this rule", "AKQ92", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g.trumpSafetyFlag = 1;
        setHolding(kSouth, kSpades, "AKQT");
        setHolding(kNorth, kSpades, "532");
        setHolding(kSouth, kHearts, "K3");
        setHolding(kNorth, kHearts, "AQJ54");
        setHolding(kSouth, kClubs, c.southClubs);
        setHolding(kNorth, kClubs, "543");
        setHolding(kSouth, kDiamonds, "82");
        setHolding(kNorth, kDiamonds, "7");
        combinedLengths(7, 7, 8, 3);
        dealHoldings();
        setWorkHolding(kSpades, "AKQT");
        setWorkHolding(kHearts, "K3");
        setWorkHolding(kDiamonds, "82");
        markStarted(kClubs);
        Flag decided = 0;
        entryAndClosingRules(state('1'), decided);
        const bool lowDiamond = decided && g.chosenSuit == kDiamonds && g.chosenCardIndex == 2;
        EXPECT_EQ(lowDiamond, c.lowDiamond);
    }
}

TEST_F(EntryPlanRulesTest, EarlyWithLowTrumpsTheTopOfPartnersVoidSuitWithOneEntryLeft) {
    // Early, the seat's trumps no higher than the nine on a fit of eight planned for trumps,
    // partner void in hearts where the seat holds A-K-Q-J, and clubs partner's one entry: the
    // ace of hearts. With the king of trumps the seat's trumps are not low: not this rule.
    struct Case {
        const char* name;
        const char* southSpades;
        bool heartAce;
    };
    const Case cases[] = {
        {"the nine-seven of trumps", "97", true},
        {"the king-seven of trumps", "K7", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setHolding(kSouth, kSpades, c.southSpades);
        setHolding(kNorth, kSpades, "8654");
        setHolding(kSouth, kHearts, "AKQJ");
        setHolding(kSouth, kClubs, "A2");
        setHolding(kNorth, kClubs, "K3");
        setHolding(kSouth, kDiamonds, "32");
        setHolding(kNorth, kDiamonds, "Q54");
        dealHoldings();
        for (Suit suit = 1; suit <= 4; ++suit) {
            for (int k = 1; k <= 13; ++k) g.workHand[suit][k] = g.handCards[kSouth][suit][k];
        }
        g.trumpFitLength = 8;
        markStarted(kSpades);
        g.curSuit = kSpades;
        Flag decided = 0;
        entryAndClosingRules(state('1'), decided);
        EXPECT_EQ(decided == 1 && g.chosenSuit == kHearts && g.chosenCardIndex == 1, c.heartAce);
    }
}

TEST_F(EntryPlanRulesTest, DummyOutOfTrumpsLeadsItsOwnLowestCardOfTheSolidLongSuit) {
    // Four spades by North on a seven-card fit, nine trumps gone and declarer left with the
    // king-queen; dummy (South, on play with the acting hand's counts declarer's) holds only
    // its untouched A-K-Q-x-x of hearts and three clubs. After East's two-level bid dummy
    // leads its own lowest heart, the card at dummy's count, whatever declarer holds there.
    struct Row {
        const char* what;
        const char* declarer;  // spades.hearts.diamonds.clubs
        int hearts;            // the side's dealt hearts
    };
    const Row rows[] = {
        {"declarer's two hearts: the two, not the king", "KQ.54.A2.AK", 7},
        {"declarer void in hearts: the two, not no card", "KQ.-.A432.AK", 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kNorth, kSpades, '4');
        g.levelAdvanced = 1;
        holdHand(kNorth, row.declarer);
        holdHand(kSouth, "-.AKQ32.-.543");
        setPlayed(kSpades, "AJT987654");
        g.nsTrumpsPlayed = 5;
        g.ewTrumpsPlayed = 4;
        combinedLengths(7, row.hearts, 5, 6);
        dealHoldings();
        for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
            g.actingHeldCounts[suit] = holdingLength(kNorth, suit);  // declarer's counts
        }
        markStarted(kHearts);
        g.tricksPlayed = 5;
        g.lastTrickWinner = TheDeckRec{kAce, kClubs, 0, kSouth};
        setCall(g.ewLastBid, "2cE");
        MainState st = state('2');
        st.declarer = false;
        st.theirBidder = 'E';
        st.tricks = 5;
        Flag decided = 0;
        entryAndClosingRules(st, decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, 5);
        EXPECT_EQ(heldRank(kSouth, kHearts, g.chosenCardIndex), kTwo);
    }
}

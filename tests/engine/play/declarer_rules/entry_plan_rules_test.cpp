// The declaring side's entry rules and closing rules: the fourth-highest trump with a
// seven-card fit after their two-level bid on our left, the kept king of the long suit handed
// to the side-card chooser, and the saved suit put back when a card already stands. South
// declares four spades at the Advanced level with North as dummy; hearts is the long suit.
#include "engine/play/declarer_rules/entry_plan_rules.h"

#include "tests/engine/play/north_play/declarer_position.h"
#include "tests/support/auction_state.h"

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

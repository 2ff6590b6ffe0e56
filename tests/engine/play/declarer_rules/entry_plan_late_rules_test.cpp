// The declaring side's game rule that cashes the seat's master of the current suit while the
// long suit waits: it also applies before the first trick is won, when no suit has won a trick
// yet. South declares four spades at the Advanced level; hearts is the long suit.
#include "engine/play/declarer_rules/entry_plan_rules.h"

#include "tests/engine/play/north_play/declarer_position.h"
#include "tests/support/auction_state.h"

namespace {

class EntryPlanLateRulesTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        contract(kSouth, kSpades, '4');
        g.levelAdvanced = 1;
        g.tricksPlayed = 0;
        g.lastTrickWinner = TheDeckRec{};
        g.savedLeadSeat = kSouth;
        g.curSuit = kClubs;
        g.countedLongestSuit = kHearts;
        g.trumpFitLength = 7;
        g.sideSeatLetterMark[1] = ' ';
        g.sideSeatLetterMark[2] = ' ';
    }

    MainState state() const {
        MainState st;
        st.moreTrumps = true;
        st.partner = kNorth;
        st.savedSuit = kNoSuit;
        st.trumps = kSpades;
        st.tricks = 0;
        st.declarer = true;
        st.theirLevel = '1';
        st.theirStrain = 'c';
        st.theirBidder = 'W';
        st.longSuit = kHearts;
        return st;
    }
};

}  // namespace

TEST_F(EntryPlanLateRulesTest, GameMasterOfTheCurrentSuitBeforeTheFirstTrickIsWon) {
    // Seven trumps to the ace, hearts A-x opposite K-Q-J-10-9: with the ace of clubs the seat
    // cashes it and notes clubs, even though no trick has been won yet. With the king of clubs
    // (the ace out) the seat holds no master and the rule does not apply.
    struct Case {
        const char* name;
        const char* southClubs;
        bool cashed;
    };
    const Case cases[] = {
        {"the club ace: cashed and noted", "A32", true},
        {"the club king, ace out: not this rule", "K32", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setHolding(kSouth, kSpades, "A9876");
        setHolding(kNorth, kSpades, "54");
        setHolding(kSouth, kHearts, "A2");
        setHolding(kNorth, kHearts, "KQJT9");
        setHolding(kSouth, kClubs, c.southClubs);
        setHolding(kNorth, kClubs, "765");
        setHolding(kSouth, kDiamonds, "K32");
        setHolding(kNorth, kDiamonds, "AQ4");
        combinedLengths(7, 7, 6, 6);
        dealHoldings();
        setWorkHolding(kSpades, "A9876");
        markStarted(kHearts);
        Flag decided = 0;
        entryAndClosingRules(state(), decided);
        const bool cashed = decided && g.chosenSuit == kClubs && g.chosenCardIndex == 1 &&
                            g.chosenSuitMemo == kClubs && g.suitChoiceFlags[1] == 1;
        EXPECT_EQ(cashed, c.cashed);
    }
}

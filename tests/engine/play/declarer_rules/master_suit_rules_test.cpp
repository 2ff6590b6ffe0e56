// The declaring side's master-suit rules: late in the hand the seat leads towards partner's
// void (low without the master, the master itself otherwise); before the sixth trick, or with
// the card already decided, the rules leave the play alone.
#include "engine/play/declarer_rules/master_suit_rules.h"

#include <string_view>

#include "engine/core/card_ranks.h"
#include "tests/engine/play/north_play/declarer_position.h"
#include "tests/support/partnership_position.h"

namespace {

class MasterSuitRulesTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        contract(kSouth, kSpades, '4');  // South declares in spades, North is dummy
        // South: A-K of trumps, clubs and diamonds; North: Q-J-x of trumps, void in hearts.
        setHolding(kSouth, kSpades, "AK");
        setHolding(kNorth, kSpades, "QJ3");
        setHolding(kSouth, kClubs, "KQJ");
        setHolding(kNorth, kClubs, "A2");
        setHolding(kSouth, kDiamonds, "432");
        setHolding(kNorth, kDiamonds, "765");
    }
};

struct TowardsVoidCase {
    const char* name;
    int tricks;
    const char* hearts;
    const char* played;
    Flag decided;
    int index;
};

}  // namespace

TEST_F(MasterSuitRulesTest, LateInTheHandTheSeatLeadsTowardsPartnersVoid) {
    const TowardsVoidCase cases[] = {
        {"low heart for partner to ruff", 6, "54", "", 1, 2},
        {"the master heart is cashed", 7, "Q", "AK", 1, 1},
        {"too early in the hand", 5, "54", "", 0, 0},
    };
    for (const TowardsVoidCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setHolding(kSouth, kHearts, c.hearts);
        setPlayed(kHearts, c.played);
        dealHoldings();
        g.tricksPlayed = c.tricks;
        g.chosenSuit = 0;
        g.chosenCardIndex = 0;
        Flag decided = 0;
        northDeclarerMasterSuitRules(decided);
        EXPECT_EQ(decided, c.decided);
        if (c.decided) {
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenCardIndex, c.index);
        }
    }
}

TEST_F(MasterSuitRulesTest, NothingChangesWhenTheCardIsAlreadyDecided) {
    setHolding(kSouth, kHearts, "54");
    dealHoldings();
    g.tricksPlayed = 8;
    g.chosenSuit = kClubs;
    g.chosenCardIndex = 3;
    Flag decided = 1;
    northDeclarerMasterSuitRules(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.chosenCardIndex, 3);
}

TEST_F(MasterSuitRulesTest, TwoSuiterNotesTheSuitTheHandIsPlayedFor) {
    // Trick seven: the seat is down to clubs and diamonds, partner to trumps and clubs. No
    // suit of the pair is run, so the clubs the side started are noted for the side-card rules
    // before the low diamond towards partner's void.
    setHolding(kSouth, kSpades, "");
    setHolding(kSouth, kHearts, "");
    setHolding(kNorth, kDiamonds, "");
    dealHoldings();
    markStarted(kClubs);
    g.tricksPlayed = 7;
    Flag decided = 0;
    northDeclarerMasterSuitRules(decided);
    EXPECT_EQ(g.chosenSuitMemo, kClubs);
}

TEST_F(MasterSuitRulesTest, TrumpsDrawnEarlyTheSeatPlaysTowardsPartnersAce) {
    // Trick six to come, every trump located and partner void in hearts: too early for the
    // lead towards the void, so the seat leads low to partner's ace of clubs. With a trump
    // still out the rules leave the play alone.
    for (const char* trumpsPlayed : {"T9876542", "T987654"}) {
        SCOPED_TRACE(trumpsPlayed);
        SetUp();
        setHolding(kSouth, kHearts, "54");
        setPlayed(kSpades, trumpsPlayed);
        dealHoldings();
        g.ewTrumpsPlayed = static_cast<std::int32_t>(std::string_view(trumpsPlayed).size());
        g.tricksPlayed = 5;
        g.chosenSuit = 0;
        g.chosenCardIndex = 0;
        Flag decided = 0;
        northDeclarerMasterSuitRules(decided);
        const bool drawn = std::string_view(trumpsPlayed).size() == 8;
        EXPECT_EQ(decided, drawn ? 1 : 0);
        if (drawn) {
            EXPECT_EQ(g.chosenSuit, kClubs);
            EXPECT_EQ(g.chosenCardIndex, 3);  // the jack, under partner's ace
        }
    }
}

TEST_F(MasterSuitRulesTest, DummyLeadsItsOwnLowestCardOfTheRememberedMasterSuit) {
    // Trick eight, North declaring four spades with only trumps left, South (dummy) on play
    // with the acting hand's counts declarer's. Dummy won the last trick in clubs, the master
    // suit it started to cash while declarer ruffs hearts: its lowest club comes next, the
    // card at dummy's own count, though declarer holds no club.
    struct Row {
        const char* what;
        const char* dummy;  // South's hand, spades.hearts.diamonds.clubs
        const char* clubsPlayed;
        int index;  // the club led
    };
    const Row rows[] = {
        {"dummy's A-J-5-4: the four", "-.32.-.AJ54", "KQT98", 4},
        {"dummy's A-J-5 and a diamond: the five", "-.32.2.AJ5", "KQT987", 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kNorth, kSpades, '4');
        holdHand(kNorth, "KJT987.-.-.-");
        holdHand(kSouth, row.dummy);
        setPlayed(kHearts, "AKQJT98765");
        setPlayed(kClubs, row.clubsPlayed);
        g.bidderSeat = kNorth;  // the acting hand's counts are declarer's
        dealHoldings();
        g.curSeat = kSouth;
        g.trumpSafetyFlag = 1;
        g.tricksPlayed = 7;
        g.nsTricksWon = 4;
        g.lastTrickWinner = TheDeckRec{kAce, kClubs, 0, kSouth};
        g.chosenSuitMemo = kClubs;
        g.suitChoiceFlags[1] = 1;
        g.chosenSuit = 0;
        g.chosenCardIndex = 0;
        Flag decided = 0;
        northDeclarerMasterSuitRules(decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kClubs);
        EXPECT_EQ(g.chosenCardIndex, row.index);
        EXPECT_NE(heldRank(kSouth, g.chosenSuit, g.chosenCardIndex), kNoCard);
    }
}

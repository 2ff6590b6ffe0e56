// The declaring side's fallback rules: with trumps drawn, declarer unblocks the short honour of
// the suit being established under partner's touching honour, and otherwise plays the suit low
// under partner's honours; dummy leaves those rules alone, and when nothing is found the suit
// of the last trick is put back.
#include "engine/play/declarer_rules/fallback_rules.h"
#include "engine/play/declarer_rules/fallback_rules_state.h"

#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class FallbackRulesTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        contract(kSouth, kSpades, '4');  // South declares in spades, North is dummy
        // Trumps drawn: the side's four and the nine played make thirteen.
        setHolding(kSouth, kSpades, "AK");
        setHolding(kNorth, kSpades, "Q2");
        setPlayed(kSpades, "JT9876543");
        g.ewTrumpsPlayed = 5;
        g.nsTrumpsPlayed = 4;
        setHolding(kSouth, kDiamonds, "2");
        setHolding(kNorth, kDiamonds, "3");
        g.levelAdvanced = 1;
        g.trumpFitLength = 8;
        g.establishSuit = kHearts;
        g.lastTrickWinner.suit = kClubs;
        g.tricksPlayed = 4;
        g.savedLeadSeat = kSouth;
    }

    void play(Seat declarer = kSouth) {
        if (declarer != kSouth) contract(declarer, kSpades, '4');
        dealHoldings();
        g.chosenSuit = 0;
        g.chosenCardIndex = 0;
        decided = 0;
        northDeclarerFallbackRules(decided);
    }

    Flag decided = 0;
};

struct EstablishCase {
    const char* name;
    const char* southHearts;
    const char* northHearts;
    Flag decided;
    int index;  // the heart chosen (1 the top card)
};

}  // namespace

TEST_F(FallbackRulesTest, TheSuitBeingEstablishedIsUnblockedOrPlayedLow) {
    const EstablishCase cases[] = {
        {"king doubleton under partner's ace: unblock the king", "K3", "AQJ4", 1, 1},
        {"queen doubleton under king-ace with the jack: unblock", "Q3", "AKJ4", 1, 1},
        {"jack doubleton under ace-king: low", "J3", "AK", 1, 2},
    };
    for (const EstablishCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setHolding(kSouth, kHearts, c.southHearts);
        setHolding(kNorth, kHearts, c.northHearts);
        play();
        EXPECT_EQ(decided, c.decided);
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, c.index);
    }
}

TEST_F(FallbackRulesTest, AMarkedSuitThatFindsNoCardStillLetsTheSafeContractCash) {
    // Trumps drawn and nine tricks won in four spades: trumps are the suit marked for the plan,
    // and the card choice it is handed to leaves the card open. The contract is safe, so the
    // cash rule still plays: South's singleton diamond.
    g.establishSuit = kNoSuit;
    g.tricksPlayed = 9;
    g.nsTricksWon = 9;
    setHolding(kSouth, kHearts, "A3");
    setHolding(kNorth, kHearts, "54");
    setHolding(kSouth, kClubs, "");
    setHolding(kNorth, kClubs, "");
    g.bestSuitMarks[suitIndexSHDC(kSpades)] = 1;
    play();
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    EXPECT_EQ(g.chosenCardIndex, 1);
}

TEST_F(FallbackRulesTest, DummyLeavesTheEstablishmentSuitRulesToDeclarer) {
    setHolding(kSouth, kHearts, "K3");
    setHolding(kNorth, kHearts, "AQJ4");
    play(kNorth);  // South is dummy
    EXPECT_EQ(decided, 0);
}

TEST_F(FallbackRulesTest, NothingFoundPutsBackTheSuitOfTheLastTrick) {
    setHolding(kSouth, kHearts, "3");
    setHolding(kNorth, kHearts, "2");
    play();
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.curSuit, kClubs);
}

namespace {

struct VoidSuitCase {
    const char* name;
    int tricks;
    Suit plannedB;  // the trump plan's suit (plannedSuitB)
    const char* southHearts;
    Suit suit;  // the card chosen: its suit and index
    int index;
};

}  // namespace

TEST_F(FallbackRulesTest, TheSuitPartnerIsVoidInIsCashedOrLedForTheRuff) {
    const VoidSuitCase cases[] = {
        {"a trump plan and both hands with trumps: the top heart", 4, kClubs, "Q4", kHearts, 1},
        {"early without a plan or the master: the heart waits", 4, kNoSuit, "Q4", kClubs, 2},
        {"later: the low heart for dummy to ruff", 6, kNoSuit, "54", kHearts, 2},
    };
    for (const VoidSuitCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g.establishSuit = kNoSuit;
        g.tricksPlayed = c.tricks;
        g.plannedSuitB = c.plannedB;
        setHolding(kSouth, kHearts, c.southHearts);
        setHolding(kNorth, kHearts, "");
        setHolding(kSouth, kClubs, "K2");
        setHolding(kNorth, kClubs, "A3");
        play();
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
    }
}

TEST_F(FallbackRulesTest, TheLastTrumpOutIsDrawnWithTheMaster) {
    // One trump out (the queen), the seat's A-K-J over it.
    setHolding(kSouth, kSpades, "AKJ");
    setHolding(kNorth, kSpades, "54");
    setPlayed(kSpades, "T987632");
    g.ewTrumpsPlayed = 3;
    g.nsTrumpsPlayed = 4;
    setHolding(kSouth, kHearts, "32");
    setHolding(kNorth, kHearts, "54");
    g.establishSuit = kNoSuit;
    g.lastTrickWinner.suit = kSpades;
    play();
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.chosenCardIndex, 1);
}

namespace {

struct OtherSuitCase {
    const char* name;
    const char* southClubs;
    const char* northClubs;
    Flag decided;
    int index;  // the club chosen
};

}  // namespace

TEST_F(FallbackRulesTest, WithPartnerHoldingEverySuitTheSeatPlaysOnInTheSuitOfTheLastTrick) {
    const OtherSuitCase cases[] = {
        {"ace-king-ten fourth opposite a doubleton: the ace", "AKT5", "43", 1, 1},
        {"small cards without the master: low", "32", "54", 1, 2},
    };
    for (const OtherSuitCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g.establishSuit = kNoSuit;
        setHolding(kSouth, kClubs, c.southClubs);
        setHolding(kNorth, kClubs, c.northClubs);
        play();
        EXPECT_EQ(decided, c.decided);
        EXPECT_EQ(g.chosenSuit, kClubs);
        EXPECT_EQ(g.chosenCardIndex, c.index);
    }
}

TEST_F(FallbackRulesTest, DummyLeadsATrumpWhileTheOpponentsHoldTheTopTwo) {
    // East holds the ace and jack of trumps, the last two out; the rest are with us or played.
    setHolding(kSouth, kSpades, "K52");
    setHolding(kNorth, kSpades, "Q43");
    setHolding(kEast, kSpades, "AJ");
    setPlayed(kSpades, "T9876");
    g.ewTrumpsPlayed = 3;
    g.nsTrumpsPlayed = 2;
    g.nsTricksWon = 4;
    setHolding(kSouth, kClubs, "K2");
    setHolding(kNorth, kClubs, "A3");
    g.establishSuit = kNoSuit;
    play(kNorth);  // South is dummy
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.chosenCardIndex, 3);
}

TEST_F(FallbackRulesTest, TheSingletonGoesTowardsPartnersQueenJackWithTheTopHonoursOut) {
    // Trumps drawn; South's singleton heart, North's Q-J fifth, the ace and king out.
    setHolding(kSouth, kHearts, "4");
    setHolding(kNorth, kHearts, "QJ765");
    g.establishSuit = kNoSuit;
    g.nsTricksWon = 4;
    combinedLengths(4, 6, 0, 2);
    play();
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 1);
}

TEST_F(FallbackRulesTest, TheLastSideSuitIsLedLowWhenTheTrumpsAreBeingSetUpAndPartnerIsOut) {
    // Trick eleven: South's last trump (the ace, all others played) beside a small doubleton
    // heart; dummy holds neither suit. Eight tricks won, so nothing yet makes or sets the
    // contract.
    setHolding(kSouth, kSpades, "A");
    setHolding(kNorth, kSpades, "");
    setPlayed(kSpades, "KQJT98765432");
    g.ewTrumpsPlayed = 5;
    g.nsTrumpsPlayed = 7;
    setHolding(kSouth, kHearts, "32");
    setHolding(kNorth, kHearts, "");
    setHolding(kSouth, kDiamonds, "");
    setHolding(kNorth, kDiamonds, "Q");
    setHolding(kNorth, kClubs, "AK");
    g.establishSuit = kSpades;
    g.tricksPlayed = 10;
    g.nsTricksWon = 8;
    play();
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 2);  // the lowest heart
    EXPECT_EQ(g.plannedSuitB, kSpades);
}

namespace {

struct SlamCashCase {
    const char* name;
    char level;
    Flag decided;
    Suit suit;
    int index;
};

}  // namespace

TEST_F(FallbackRulesTest, InASmallSlamWithTheTrumpAceOutTheSolidSideSuitIsPlayed) {
    // Trumps current, the ace the one trump out; South holds only trumps and solid hearts,
    // dummy the clubs noted for the plan.
    const SlamCashCase cases[] = {
        {"a small slam: the solid hearts are played", '6', 1, kHearts, 3},
        {"a grand slam is not a small slam", '7', 0, kNoSuit, 0},
    };
    for (const SlamCashCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, c.level);
        setHolding(kSouth, kSpades, "KQ2");
        setHolding(kNorth, kSpades, "J43");
        setHolding(kEast, kSpades, "A");
        setPlayed(kSpades, "T98765");
        g.ewTrumpsPlayed = 3;
        g.nsTrumpsPlayed = 3;
        setHolding(kSouth, kHearts, "AKQ");
        setHolding(kNorth, kHearts, "54");
        setHolding(kSouth, kDiamonds, "");
        setHolding(kNorth, kDiamonds, "");
        setHolding(kNorth, kClubs, "Q5");
        g.establishSuit = kNoSuit;
        g.lastTrickWinner.suit = kSpades;
        g.chosenSuitMemo = kClubs;
        g.nsTricksWon = 4;
        play();
        EXPECT_EQ(decided, c.decided);
        if (c.decided) {
            EXPECT_EQ(g.chosenSuit, c.suit);
            EXPECT_EQ(g.chosenCardIndex, c.index);
        }
    }
}

TEST_F(FallbackRulesTest, NoLeadInTheSuitToCashLeavesTheSuitBeingEstablishedCurrent) {
    // Six spades by North, South (dummy) on play with no trump and no club; one trump out
    // under declarer's ace-king. The suit to cash is declarer's clubs, where dummy has no card
    // to lead (T42 does not apply), so hearts, the suit being established, stay current and
    // dummy plays low in them (T48) rather than in a suit it is void in.
    contract(kNorth, kSpades, '6');
    holdHand(kSouth, "-.Q763.9872.-");
    holdHand(kNorth, "AK.-.-.AKQJT9");
    setHolding(kEast, kSpades, "2");
    setPlayed(kSpades, "QJT9876543");
    setPlayed(kClubs, "8765432");
    g.ewTrumpsPlayed = 6;
    g.nsTrumpsPlayed = 4;
    g.tricksPlayed = 5;
    g.nsTricksWon = 5;
    g.drawTrumpsFlag = 1;
    g.lastTrickWinner.suit = kDiamonds;
    dealHoldings();
    g.chosenSuit = 0;
    g.chosenCardIndex = 0;
    FallbackRules f(decided);
    f.tricks = 5;
    f.partner = kNorth;
    f.declarer = false;
    f.trumps = kSpades;
    f.saved = kDiamonds;
    fallback_rules::runLateTail(f);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 4);
}

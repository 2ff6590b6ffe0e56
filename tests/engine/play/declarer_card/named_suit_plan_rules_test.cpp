// The card choice's plan and cash rules for the named suit: South is to lead, North is dummy.
#include "engine/play/declarer_card/named_suit_plan_rules.h"

#include <string_view>

#include "tests/engine/play/north_play/declarer_position.h"
#include "tests/support/partnership_position.h"

namespace {

class NamedSuitPlanRulesTest : public DeclarerPositionTest {
protected:
    // South declares four of the trumps given; hearts as written, the trumps all ours.
    void position(Suit trumps, std::string_view southHearts, std::string_view northHearts) {
        SetUp();
        contract(kSouth, trumps, '4');
        setHolding(kSouth, kSpades, "AKQ");
        setHolding(kNorth, kSpades, "JT9");
        setHolding(kSouth, kHearts, southHearts);
        setHolding(kNorth, kHearts, northHearts);
        setHolding(kSouth, kClubs, "32");
        setHolding(kNorth, kClubs, "54");
        setHolding(kWest, kClubs, "AKQJ");
        setPlayed(kSpades, "8765432");
        dealHoldings();
        g.trumpFitLength = 8;
        g.tricksPlayed = 3;
        g.playMemoH = 0;
        g.savedLeadSeat = kSouth;
    }

    // Runs the rules for the named suit; answers the choice's state.
    DeclarerCardChoice run(Suit named) {
        g.chosenSuitMemo = named;
        g.curSuit = kDiamonds;
        decided_ = 0;
        DeclarerCardChoice c(decided_);
        c.declarer = true;
        c.partner = kNorth;
        c.entrySuit = kDiamonds;
        c.trumps = g.trumpSuit;
        c.tricks = 3;
        c.trumpsAccounted = g.trumpContract != 0;
        namedSuitPlanRules(c);
        return c;
    }

    Flag decided_ = 0;
};

}  // namespace

TEST_F(NamedSuitPlanRulesTest, TheJackGoesUnderPartnersKingOnlyWithTheTenPlaced) {
    // Hearts named, dummy's A-K third: with J-T-x South plays the jack under the king; with
    // J-x-x (the ten out) it leads low towards the ace instead.
    struct Row {
        const char* what;
        std::string_view southHearts;
        int index;
    };
    const Row rows[] = {
        {"J-T-5: the jack", "JT5", 1},
        {"J-5-4: low towards the ace", "J54", 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position(kSpades, row.southHearts, "AK7");
        const DeclarerCardChoice c = run(kHearts);
        EXPECT_EQ(c.decided, 1);
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, row.index);
    }
}

TEST_F(NamedSuitPlanRulesTest, ANamedSuitWithNothingToGiveUpEndsTheChoiceAtOnce) {
    // Trumps drawn, clubs named with the defenders' top clubs and no exit suit: the named suit
    // is given up and the choice ends, undecided, with the cursor on clubs. In notrump a named
    // suit both hands are void in is given up the same way.
    struct Row {
        const char* what;
        Suit trumps;
        Suit named;
    };
    const Row rows[] = {
        {"spades, trumps drawn, clubs named", kSpades, kClubs},
        {"notrump, diamonds named, both void", kNoSuit, kDiamonds},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position(row.trumps, "54", "76");
        const DeclarerCardChoice c = run(row.named);
        EXPECT_EQ(c.decided, 0);
        EXPECT_TRUE(c.leaveAtOnce);
        EXPECT_EQ(g.chosenSuitMemo, 0);
        EXPECT_EQ(g.curSuit, row.named);
    }
}

TEST_F(NamedSuitPlanRulesTest, AFailedLowCardTowardsPartnersSingletonKingLeavesTheTrumpsCurrent) {
    // Four spades at trick 1, trumps named: South's J-5-4-2 opposite dummy's A-8-7-6 and
    // dummy's singleton king of hearts, South void in hearts. The low heart cannot be played,
    // so the trumps stay the current suit: South's own trump plan keeps it from leading low
    // towards the ace; with partner's plan it does.
    struct Row {
        const char* what;
        Seat planSeat;
        bool lowTrump;
    };
    const Row rows[] = {
        {"South's own plan: no low trump", kSouth, false},
        {"partner's plan: low towards the ace", kNorth, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kSouth, kSpades, '4');
        setHolding(kSouth, kSpades, "J542");
        setHolding(kNorth, kSpades, "A876");
        setHolding(kNorth, kHearts, "K");
        setHolding(kSouth, kClubs, "AKQ3");
        setHolding(kNorth, kClubs, "5432");
        setHolding(kSouth, kDiamonds, "A543");
        setHolding(kNorth, kDiamonds, "KQ2");
        dealHoldings();
        g.trumpFitLength = 8;
        g.playMemoSuitC = 2;
        g.playMemoH = 0;
        g.levelAdvanced = 0;
        g.planSuit = kSpades;
        g.planSeat = row.planSeat;
        g.planFlag = 0;
        g.chosenSuitMemo = kSpades;
        decided_ = 0;
        DeclarerCardChoice c(decided_);
        c.declarer = true;
        c.partner = kNorth;
        c.entrySuit = kSpades;
        c.trumps = kSpades;
        c.tricks = 1;
        namedSuitPlanRules(c);
        const bool lowTrump = c.decided && g.chosenSuit == kSpades && g.chosenCardIndex == 4;
        EXPECT_EQ(lowTrump, row.lowTrump);
    }
}

TEST_F(NamedSuitPlanRulesTest, WhenOneMoreTrickMakesTheContractTheMasterIsCashed) {
    // Three notrump, hearts named: with eight tricks in, South cashes its ace of hearts; with
    // six the rule waits and nothing here decides.
    struct Row {
        const char* what;
        int ourTricks;
        bool ace;
    };
    const Row rows[] = {
        {"eight tricks: the ace", 8, true},
        {"six tricks: nothing yet", 6, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position(kNoSuit, "A54", "76");
        g.callLevel = '3';
        g.tricksPlayed = 9;
        g.nsTricksWon = row.ourTricks;
        const DeclarerCardChoice c = run(kHearts);
        EXPECT_EQ(c.decided != 0, row.ace);
        if (row.ace) {
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenCardIndex, 1);
        }
    }
}

TEST_F(NamedSuitPlanRulesTest, DummyRuffsThePlanSuitOnlyWithItsOwnLowestTrumpUnderDeclarersTop) {
    // Four spades by North on a ten-card fit, dummy (South) dealt K-Q-9-8-7-6-5 and on play
    // with the acting hand's counts declarer's; hearts, the suit planned for dummy, is short in
    // both hands, both are void in diamonds, dummy holds the ace of clubs and every trump is
    // located. Dummy plays the plan suit from the long trump hand when its own lowest trump is
    // below declarer's top trump: with K-Q-6-5 beside declarer's jack it does, with the bare
    // K-Q over declarer's J-4-3 it does not, whatever trump of dummy's sits at declarer's count.
    struct Row {
        const char* what;
        const char* declarer;  // spades.hearts.diamonds.clubs
        const char* dummy;
        const char* trumpsPlayed;
        bool plansHearts;
    };
    const Row rows[] = {
        {"K-Q-6-5 beside the jack: the hearts", "J.7.-.KQJT98", "KQ65.4.-.A32", "AT987432", true},
        {"K-Q over J-4-3: not this rule", "J43.7.-.KQJT", "KQ.4.-.A5432", "AT987652", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kNorth, kSpades, '4');
        holdHand(kNorth, row.declarer);
        holdHand(kSouth, row.dummy);
        setPlayed(kSpades, row.trumpsPlayed);
        g.bidderSeat = kNorth;  // the acting hand's counts are declarer's
        dealHoldings();
        g.curSeat = kSouth;
        setWorkHolding(kSpades, "KQ98765");
        g.trumpFitLength = 10;
        g.trumpSafetyFlag = 1;
        g.tricksPlayed = 5;
        g.playMemoH = 0;
        g.planSuit = kHearts;
        g.planSeat = kSouth;
        g.planFlag = 1;
        g.chosenSuitMemo = kHearts;
        g.curSuit = kClubs;
        decided_ = 0;
        DeclarerCardChoice c(decided_);
        c.declarer = false;
        c.partner = kNorth;
        c.entrySuit = kClubs;
        c.trumps = kSpades;
        c.tricks = 5;
        c.trumpsAccounted = true;
        namedSuitPlanRules(c);
        EXPECT_EQ(c.decided != 0 && g.chosenSuit == kHearts && g.chosenSuitMemo == 0,
                  row.plansHearts);
    }
}

TEST_F(NamedSuitPlanRulesTest, AtASmallSlamPartnersSideSuitBesideItsTrumpsIsTheSuitLedLow) {
    // Six spades by South, trumps drawn, hearts named and planned for South, which holds their
    // ace; dummy holds only trumps and clubs. The honours do not all win in hearts, so South
    // does not cash; the small-slam rule then leads low in the chosen suit, which is dummy's
    // side suit once the two-suit pattern has found it. With dummy holding a third suit no side
    // suit is found and the low card stays in hearts.
    struct Row {
        const char* what;
        const char* dummy;  // spades.hearts.diamonds.clubs
        Suit suit;
        int index;
    };
    const Row rows[] = {
        {"dummy holds trumps and clubs: low club", "5432.-.-.AKQJT98", kClubs, 2},
        {"dummy holds diamonds too: low heart", "5432.-.2.AKQJT9", kHearts, 7},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kSouth, kSpades, '6');
        holdHand(kSouth, "AK.A876543.2.32");
        holdHand(kNorth, row.dummy);
        dealHoldings();
        g.ourSuitLengths[kHearts] = 8;
        g.trumpFitLength = 6;
        g.tricksPlayed = 0;
        g.playMemoH = 0;
        g.levelAdvanced = 0;
        g.planSuit = kHearts;
        g.planSeat = kSouth;
        g.planFlag = 1;
        g.suitChoiceFlags[1] = 1;
        g.playRuleFlagB = 0;
        g.chosenSuitMemo = kHearts;
        g.curSuit = kHearts;
        decided_ = 0;
        DeclarerCardChoice c(decided_);
        c.declarer = true;
        c.partner = kNorth;
        c.entrySuit = kHearts;
        c.trumps = kSpades;
        c.tricks = 0;
        c.trumpsAccounted = true;
        namedSuitPlanRules(c);
        EXPECT_EQ(c.decided, 1);
        EXPECT_EQ(g.chosenSuit, row.suit);
        EXPECT_EQ(g.chosenCardIndex, row.index);
    }
}

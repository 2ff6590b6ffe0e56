// The declaring side's late trick rules: South declares four spades with North as dummy, the
// trump-play chooser having named hearts.
#include "engine/play/leading/late_trick_rules.h"

#include <cstdint>
#include <string_view>

#include "engine/core/seat_order.h"
#include "engine/play/support/declarer_trump_tests.h"
#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class LateTrickRulesTest : public DeclarerPositionTest {
protected:
    // South: Q-J-8-7 of trumps, the hearts written, A-K-4-3 of clubs, 4-3-2 of diamonds;
    // dummy: T-6-5 of trumps, the hearts written, Q-J-2 of clubs, 7-6-5 of diamonds. Two
    // tricks played, the opponents holding the trump ace and king.
    void position(std::string_view southHearts, std::string_view northHearts) {
        SetUp();
        contract(kSouth, kSpades, '4');
        setHolding(kSouth, kSpades, "QJ87");
        setHolding(kNorth, kSpades, "T65");
        setHolding(kWest, kSpades, "AK4");
        setHolding(kSouth, kHearts, southHearts);
        setHolding(kNorth, kHearts, northHearts);
        setHolding(kSouth, kClubs, "AK43");
        setHolding(kNorth, kClubs, "QJ2");
        setHolding(kSouth, kDiamonds, "432");
        setHolding(kNorth, kDiamonds, "765");
        setWorkHolding(kSpades, "QJ87");
        dealHoldings();
        g.trumpFitLength = 7;
        g.tricksPlayed = 2;
        g.savedLeadSeat = kSouth;
        g.chosenSuit = kHearts;
        g.curSuit = kDiamonds;
        d = NorthDecision{};
        d.seat = kSouth;
        d.partner = kNorth;
        d.trumps = kSpades;
        d.declarer = true;
    }

    NorthDecision d;
};

TEST_F(LateTrickRulesTest, TheSeatsCardInTheChosenSuitByTheBidLevelAndTheHoldings) {
    // Below the three level South plays its lowest heart, or the top of its doubleton honour
    // beside dummy's two honours. From a bid of three or more South, declarer, plays the card
    // above its lowest (not longer than dummy), unless the flag asks for the lowest or only
    // one card is held.
    struct Row {
        const char* what;
        std::string_view southHearts, northHearts;
        char bidLevel;
        Flag flagC;
        int index;  // the heart chosen (slot in South's hearts)
    };
    const Row rows[] = {
        {"low bid: the lowest heart", "954", "K32", '2', 0, 3},
        {"low bid, queen doubleton beside dummy's A-K: the queen", "Q5", "AK4", '2', 0, 1},
        {"low bid, queen doubleton beside dummy's ace alone: the five", "Q5", "A84", '2', 0, 2},
        {"high bid: the card above the lowest", "954", "K32", '3', 0, 2},
        {"high bid, the flag: the lowest", "954", "K32", '3', 1, 3},
        {"high bid, a singleton: the singleton", "9", "K32", '3', 0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position(row.southHearts, row.northHearts);
        g.nsLastBid[kCallLevel] = row.bidLevel;
        g.nsLastBid[kCallStrain] = 's';
        g.nsLastBid[kCallLetter] = 'S';
        g.playFlagC = row.flagC;
        northLateTrickRules(kDiamonds, d);
        EXPECT_EQ(d.decided, 1);
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, row.index);
    }
}

TEST_F(LateTrickRulesTest, UnderTheSidesFlagDeclarerChoosesATrumpWithoutDeciding) {
    // At the Advanced level with the side's flag E, trumps out and both hands holding trumps,
    // South's trump is left in the answer fields and the decision goes on; without the flag,
    // or at another level, the lowest heart.
    struct Row {
        const char* what;
        Flag advanced, flagE;
        bool trump;
    };
    const Row rows[] = {
        {"Advanced with the flag: a trump, not decided", 1, 1, true},
        {"no flag: the lowest heart", 1, 0, false},
        {"not Advanced: the lowest heart", 0, 1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("954", "K32");
        g.levelAdvanced = row.advanced;
        g.playRuleFlagE = row.flagE;
        northLateTrickRules(kDiamonds, d);
        EXPECT_EQ(d.decided != 0, !row.trump);
        EXPECT_EQ(g.chosenSuit, row.trump ? kSpades : kHearts);
        if (row.trump) {
            EXPECT_EQ(g.curSuit, kDiamonds);
        }
    }
}

TEST_F(LateTrickRulesTest, TheDealtTrumpBelowPartnersDoubletonHoldsTheLowTrumpBack) {
    // After a high bid, with eight tricks planned and trumps not: South's dealt queen below
    // dummy's king doubleton, no trump played and the ace out: nothing is decided, whichever
    // suit the chooser named, for the test reads the trumps itself. Dummy with three trumps,
    // the ace in dummy, a trump plan of the side, or nine tricks planned: the card above
    // South's lowest.
    struct Row {
        const char* what;
        std::string_view northSpades;
        bool planned;
        Suit chosen;
        std::int32_t target;
        bool decided;
    };
    const Row rows[] = {
        {"dummy's king doubleton: held back", "K6", false, kSpades, 8, false},
        {"hearts named, dummy's king doubleton: held back", "K6", false, kHearts, 8, false},
        {"dummy's king third: the trump", "K65", false, kSpades, 8, true},
        {"dummy's ace doubleton: the trump", "A6", false, kSpades, 8, true},
        {"the side planned trumps: the trump", "K6", true, kSpades, 8, true},
        {"nine tricks planned: the trump", "K6", false, kSpades, 9, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("954", "K32");
        setHolding(kNorth, kSpades, row.northSpades);
        setHolding(kWest, kSpades, row.northSpades[0] == 'A' ? "K4" : "A4");
        dealHoldings();
        g.trumpFitLength = 8;
        g.planTrickTarget = row.target;
        g.chosenSuit = row.chosen;
        g.nsLastBid[kCallLevel] = '4';
        g.nsLastBid[kCallLetter] = 'S';
        if (row.planned) markStarted(kSpades);
        northLateTrickRules(kDiamonds, d);
        EXPECT_EQ(d.decided != 0, row.decided);
        EXPECT_EQ(g.chosenSuit, row.chosen);
    }
}

TEST_F(LateTrickRulesTest, AtTheFourthTrickTheTopTrumpWhenOnlyDummyFollowsToTheLastSuit) {
    // Nine trumps with the king dealt second to South, one trump played: at the fourth trick,
    // with eleven diamonds out and dummy holding the last but one, South's top trump. With
    // the side's top three trumps, at a slam, or with a diamond left in South's hand: the
    // lowest heart.
    struct Row {
        const char* what;
        Flag topTrumps;
        char level;
        std::string_view southDiamonds;
        bool topTrump;
    };
    const Row rows[] = {
        {"the top trump", 0, '4', "", true},
        {"the top three trumps: the heart", 1, '4', "", false},
        {"a slam: the heart", 0, '6', "", false},
        {"South with a diamond: the heart", 0, '4', "2", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("954", "K32");
        g.callLevel = row.level;
        setHolding(kSouth, kSpades, "AK876");
        setHolding(kNorth, kSpades, "5432");
        setHolding(kWest, kSpades, "QJT");
        setWorkHolding(kSpades, "AK876");
        setHolding(kSouth, kDiamonds, row.southDiamonds);
        setHolding(kNorth, kDiamonds, "3");
        setPlayed(kDiamonds, "AKQJT987654");
        setPlayed(kSpades, "9");
        dealHoldings();
        g.trumpFitLength = 9;
        g.trumpSafetyFlag = row.topTrumps;
        g.playRuleFlagB = 1;
        g.tricksPlayed = 3;
        g.lastTrick[1].suit = kDiamonds;
        northLateTrickRules(kDiamonds, d);
        EXPECT_EQ(d.decided, 1);
        EXPECT_EQ(g.chosenSuit, row.topTrump ? kSpades : kHearts);
        EXPECT_EQ(g.chosenCardIndex, row.topTrump ? 1 : 3);
    }
}

TEST_F(LateTrickRulesTest, AnOpponentShownOutHandsTheTrumpsToTheCardChooser) {
    // East has shown out of hearts with trumps still out. On a nine-card fit the side planned,
    // the trumps go to the card chooser (the trump noted, flag C set); on an unplanned fit
    // nothing is chosen and curSuit goes back to the suit given.
    struct Row {
        const char* what;
        bool planned;
        bool handedOver;
    };
    const Row rows[] = {
        {"planned: the card chooser draws trumps", true, true},
        {"not planned: nothing", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("954", "K32");
        g.trumpFitLength = 9;
        g.trickShownOut[seatIndexNSEW(kEast)][kHearts] = 1;
        if (row.planned) markStarted(kSpades);
        northLateTrickRules(kDiamonds, d);
        EXPECT_EQ(g.playRuleFlagC != 0, row.handedOver);
        EXPECT_EQ(g.chosenSuitMemo, row.handedOver ? kSpades : 0);
        if (!row.handedOver) {
            EXPECT_EQ(d.decided, 0);
            EXPECT_EQ(g.curSuit, kDiamonds);
        }
    }
}

TEST_F(LateTrickRulesTest, TheAceKingSuitMissingTheQueen) {
    // Hearts: the side dealt the ace and king, seven between the hands, the jack and ten
    // accounted for, the queen out. The queen with the side, a heart played, six between the
    // hands, or the ten out: no such suit. The test answers yes or no and names no suit: the
    // chosen suit stays as it was.
    struct Row {
        const char* what;
        std::string_view southHearts, northHearts, played;
        int combined;
        bool found;
    };
    const Row rows[] = {
        {"A-K without the queen: hearts", "AJT6", "K32", "", 7, true},
        {"the queen with the side: none", "AJT6", "KQ2", "", 7, false},
        {"a heart played: none", "AJT6", "K32", "4", 7, false},
        {"six between the hands: none", "AJT6", "K32", "", 6, false},
        {"the ten out: none", "AJ96", "K32", "", 7, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position(row.southHearts, row.northHearts);
        setPlayed(kHearts, row.played);
        combinedLengths(7, row.combined, 7, 6);
        g.chosenSuit = kClubs;
        g.curSuit = kDiamonds;
        EXPECT_EQ(aceKingLongFitJackTenAccounted(), row.found);
        EXPECT_EQ(g.chosenSuit, kClubs);
        EXPECT_EQ(g.curSuit, kDiamonds);
    }
}

TEST_F(LateTrickRulesTest, LateWithTrumpsDrawnTheSingletonUnderPartnersKingQueen) {
    // Eight tricks played, trumps drawn, eight tricks ours. South's singleton club under
    // dummy's K-Q-5 with the club ace out: the club. With two clubs: the lowest heart.
    struct Row {
        const char* what;
        std::string_view southClubs, southHearts;
        bool club;
    };
    const Row rows[] = {
        {"singleton club: the club", "7", "954", true},
        {"two clubs: the lowest heart", "76", "95", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position(row.southHearts, "8");
        setHolding(kSouth, kSpades, "Q");
        setHolding(kNorth, kSpades, "J");
        setHolding(kWest, kSpades, "");
        setPlayed(kSpades, "AKT98765432");
        setHolding(kSouth, kClubs, row.southClubs);
        setHolding(kNorth, kClubs, "KQ5");
        setHolding(kWest, kClubs, "A");
        setHolding(kSouth, kDiamonds, "");
        setHolding(kNorth, kDiamonds, "");
        dealHoldings();
        g.trumpFitLength = 8;
        g.tricksPlayed = 8;
        g.nsTricksWon = 8;
        g.nsTrumpsPlayed = 5;
        g.ewTrumpsPlayed = 6;
        northLateTrickRules(kDiamonds, d);
        EXPECT_EQ(d.decided, 1);
        EXPECT_EQ(g.chosenSuit, row.club ? kClubs : kHearts);
        EXPECT_EQ(g.chosenCardIndex, row.club ? 1 : 2);
    }
}

TEST_F(LateTrickRulesTest, EarlyOnTenTrumpsTheSuitPartnerIsVoidInNeedsTheJackSecond) {
    // Advanced, ten trumps with trumps out and the side's plan flag A: South leads its lowest
    // diamond, the suit dummy is void in, when its second trump is the jack or better. With
    // the ten second it plays the lowest heart.
    struct Row {
        const char* what;
        std::string_view southSpades;
        bool diamond;
    };
    const Row rows[] = {
        {"Q-J second: the lowest diamond", "QJ87", true},
        {"Q-T second: the lowest heart", "QT87", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("954", "K32");
        setHolding(kSouth, kSpades, row.southSpades);
        setHolding(kNorth, kSpades, "965432");
        setHolding(kWest, kSpades, "AK");
        setHolding(kNorth, kDiamonds, "");
        setWorkHolding(kSpades, row.southSpades);
        dealHoldings();
        g.levelAdvanced = 1;
        g.trumpFitLength = 10;
        g.playFlagA = 1;
        g.playRuleFlagB = 1;
        g.nsLastBid[kCallLevel] = '2';
        g.nsLastBid[kCallLetter] = 'S';
        northLateTrickRules(kDiamonds, d);
        EXPECT_EQ(d.decided, 1);
        EXPECT_EQ(g.chosenSuit, row.diamond ? kDiamonds : kHearts);
        EXPECT_EQ(g.chosenCardIndex, 3);
    }
}

TEST_F(LateTrickRulesTest, SplitTopTrumpsWithDummysLongSuitToEstablishGoToTheSuitDecider) {
    // Advanced, eight trumps, South's king with a low second trump opposite dummy's ace, and
    // dummy's five clubs headed by the queen alone, the suit to establish with the side's
    // ace, king and queen: the suit decider plans (plan flag B). A ten second still counts
    // as low; the jack second does not.
    struct Row {
        const char* what;
        std::string_view southSpades;
        bool planned;
    };
    const Row rows[] = {
        {"K-T second: the suit decider", "KT87", true},
        {"K-9 second: the suit decider", "K987", true},
        {"K-J second: not", "KJ87", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("954", "K32");
        setHolding(kSouth, kSpades, row.southSpades);
        setHolding(kNorth, kSpades, "A65");
        setHolding(kWest, kSpades, "Q4");
        setHolding(kSouth, kClubs, "AK4");
        setHolding(kNorth, kClubs, "Q8765");
        setWorkHolding(kSpades, row.southSpades);
        dealHoldings();
        g.levelAdvanced = 1;
        g.trumpFitLength = 8;
        g.countedLongestSuit = kClubs;
        g.establishSuit = kClubs;
        g.nsLastBid[kCallLevel] = '2';
        g.nsLastBid[kCallLetter] = 'S';
        northLateTrickRules(kDiamonds, d);
        EXPECT_EQ(g.playRuleFlagB != 0, row.planned);
    }
}

TEST_F(LateTrickRulesTest, LateWithTrumpsDrawnTheTopFromTheTenOverPartnersAceTen) {
    // Seven tricks played and won, trumps drawn, South with one trump and three hearts
    // after a bid at the four level; dummy's ace and a second heart of the ten or better over
    // South's ten or better, the king and queen out: South's top heart. With the nine at the
    // top of South's hearts, or dummy's nine second, the card above South's lowest heart.
    struct Row {
        const char* what;
        std::string_view southHearts, northHearts;
        int index;
    };
    const Row rows[] = {
        {"T-x-x under A-J-x-x: the ten", "T54", "AJ32", 1},
        {"T-x-x under A-T-x-x: the ten", "T54", "AT32", 1},
        {"9-x-x under A-J-x-x: the card above the lowest", "954", "AJ32", 2},
        {"T-x-x under A-9-x-x: the card above the lowest", "T54", "A932", 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position(row.southHearts, row.northHearts);
        setHolding(kSouth, kSpades, "8");
        setHolding(kNorth, kSpades, "2");
        setHolding(kWest, kSpades, "");
        setPlayed(kSpades, "AKQJT976543");
        setHolding(kWest, kHearts, "KQ7");
        setHolding(kSouth, kClubs, "");
        setHolding(kSouth, kDiamonds, "");
        dealHoldings();
        g.trumpFitLength = 8;
        g.tricksPlayed = 7;
        g.nsTricksWon = 7;
        g.nsTrumpsPlayed = 5;
        g.ewTrumpsPlayed = 6;
        g.nsLastBid[kCallLevel] = '4';
        g.nsLastBid[kCallLetter] = 'S';
        northLateTrickRules(kDiamonds, d);
        EXPECT_EQ(d.decided, 1);
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, row.index);
        EXPECT_EQ(g.playMemoI, row.index == 1 ? kHearts : 0);
    }
}

TEST_F(LateTrickRulesTest, EarlyWithTrumpsDrawnTheirHighBidInPartnersSingletonMarksThePlan) {
    // Trumps named after our bid at the four level, trumps drawn by the third trick, South's
    // lowest trump below dummy's ten, our seat mark set and West's unmarked three-level bid in
    // hearts, dummy's singleton heart: South's trump, the plan mark set. With West's bid in
    // diamonds the card above South's lowest trump, in trumps still.
    struct Row {
        const char* what;
        char theirStrain;
        bool marked;
    };
    const Row rows[] = {
        {"their bid in partner's singleton: the plan mark", 'h', true},
        {"their bid elsewhere: the card above the lowest trump", 'd', false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("954", "5");
        setHolding(kWest, kSpades, "");
        setPlayed(kSpades, "AK9432");
        dealHoldings();
        g.chosenSuit = kSpades;
        g.tricksPlayed = 3;
        g.ewTrumpsPlayed = 6;
        g.nsLastBid[kCallLevel] = '4';
        g.nsLastBid[kCallStrain] = 's';
        g.nsLastBid[kCallLetter] = 'S';
        g.ewLastBid[kCallLevel] = '3';
        g.ewLastBid[kCallStrain] = row.theirStrain;
        g.ewLastBid[kCallLetter] = 'W';
        g.sideSeatLetterMark[1] = 'S';
        g.sideSeatLetterMark[2] = ' ';
        northLateTrickRules(kDiamonds, d);
        EXPECT_EQ(d.decided, 1);
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.callAlertFlags[kAlertUntitled17] != 0, row.marked);
        if (!row.marked) {
            EXPECT_EQ(g.chosenCardIndex, 3);
        }
    }
}

TEST_F(LateTrickRulesTest, ALongFitWithTrumpsOutAndTheSeatsTwoSuitsGoesToTheSuitDecider) {
    // Nine trumps, trumps out and fewer than four played, our bid at the two level: South
    // holding trumps and hearts only hands the choice to the suit decider (plan flag B).
    // South with clubs and diamonds too, or with the plan flag already set: the lowest heart.
    struct Row {
        const char* what;
        std::string_view southClubs;
        Flag flagB;
        bool decider;
    };
    const Row rows[] = {
        {"trumps and hearts only: the suit decider", "", 0, true},
        {"clubs too: the lowest heart", "AK43", 0, false},
        {"the plan flag set: the lowest heart", "", 1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("954", "K32");
        setHolding(kSouth, kClubs, row.southClubs);
        setHolding(kSouth, kDiamonds, row.southClubs.empty() ? "" : "432");
        dealHoldings();
        g.trumpFitLength = 9;
        g.playRuleFlagB = row.flagB;
        g.nsLastBid[kCallLevel] = '2';
        g.nsLastBid[kCallLetter] = 'S';
        northLateTrickRules(kDiamonds, d);
        if (row.decider) {
            EXPECT_EQ(g.playRuleFlagB, 1);
        } else {
            EXPECT_EQ(d.decided, 1);
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenCardIndex, 3);
        }
    }
}

}  // namespace

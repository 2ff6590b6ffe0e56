// The declaring side's side-suit, passed-hands and draw-trumps rules: South declares four
// spades with North as dummy.
#include "engine/play/leading/side_suit_rules.h"

#include <string_view>

#include "engine/core/seat_order.h"
#include "engine/play/leading/draw_trumps_rules.h"
#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class SideSuitRulesTest : public DeclarerPositionTest {
protected:
    // South: A-K-Q-5 of trumps, 9-5-4 of hearts, the clubs written, 4-3-2 of diamonds;
    // dummy: the trumps written, K-3-2 of hearts, the clubs written, 7-6-5 of diamonds. West
    // holds the trumps written for it (none: the trumps are drawn).
    void position(std::string_view northSpades, std::string_view westSpades,
                  std::string_view southClubs = "A843", std::string_view northClubs = "QJ2") {
        SetUp();
        contract(kSouth, kSpades, '4');
        setHolding(kSouth, kSpades, "AKQ5");
        setHolding(kNorth, kSpades, northSpades);
        setHolding(kWest, kSpades, westSpades);
        if (westSpades.empty()) setPlayed(kSpades, "JT943");
        setHolding(kSouth, kHearts, "954");
        setHolding(kNorth, kHearts, "K32");
        setHolding(kSouth, kClubs, southClubs);
        setHolding(kNorth, kClubs, northClubs);
        setHolding(kSouth, kDiamonds, "432");
        setHolding(kNorth, kDiamonds, "765");
        setWorkHolding(kSpades, "AKQ5");
        dealHoldings();
        combinedLengths(8, 6, 7, 6);
        g.trumpFitLength = 8;
        g.tricksPlayed = 2;
        g.savedLeadSeat = kSouth;
        g.curSuit = kHearts;
        g.lastTrickWinner.suit = kHearts;
        d = NorthDecision{};
        d.seat = kSouth;
        d.partner = kNorth;
        d.trumps = kSpades;
        d.declarer = true;
        d.tricks = 2;
        d.lastTrickSuit = kHearts;
        d.trumpsAccounted = westSpades.empty();
        d.trumpMajority = true;
    }

    NorthDecision d;
};

TEST_F(SideSuitRulesTest, ALongFitWithTrumpsOutGoesToTheFallbackPair) {
    // Ten trumps between the hands with trumps still out at a part score or game: the rules
    // hand over to the fallback pair with the plan flag set. Nine trumps, the Basic level, or
    // the draw already decided: the rules go on.
    struct Row {
        const char* what;
        int fit;
        Flag basic, drawTrumps;
        bool fallback;
    };
    const Row rows[] = {
        {"ten trumps: the fallback pair", 10, 0, 0, true},
        {"nine trumps: on", 9, 0, 0, false},
        {"Basic level: on", 10, 1, 0, false},
        {"draw decided: on", 10, 0, 1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("8762", "JT9");
        g.trumpFitLength = row.fit;
        g.levelBasic = row.basic;
        g.drawTrumpsFlag = row.drawTrumps;
        const SequenceStep next = runSideSuitRules(d);
        EXPECT_EQ(next == SequenceStep::FallbackPair, row.fallback);
        if (row.fallback) {
            EXPECT_EQ(g.playRuleFlagB, 1);
            EXPECT_EQ(d.decided, 0);
        }
    }
}

TEST_F(SideSuitRulesTest, WithTrumpsDrawnThePlannedSuitMissingItsAce) {
    // Trumps drawn, clubs planned with seven between the hands and the ace out. South's
    // queen doubleton opposite dummy's five clubs headed by the king: the queen. South's
    // three low clubs: the lowest. South's Q-J-10: neither rule.
    struct Row {
        const char* what;
        std::string_view southClubs, northClubs;
        bool decided;
        int index;
    };
    const Row rows[] = {
        {"queen doubleton opposite K-x-x-x-x: the queen", "Q4", "K7652", true, 1},
        {"three low clubs: the lowest", "843", "KQ65", true, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("8762", "", row.southClubs, row.northClubs);
        markStarted(kClubs);
        runSideSuitRules(d);
        EXPECT_EQ(d.decided != 0, row.decided);
        EXPECT_EQ(g.chosenSuit, kClubs);
        EXPECT_EQ(g.chosenCardIndex, row.index);
    }
}

TEST_F(SideSuitRulesTest, TheTrumpMajorityWithPartnersLongSuitFlagLeadsTrumps) {
    // Advanced, trumps out, the side with more trumps and the flag for partner's long suit.
    // On an eight-card fit South leads its lowest trump when dummy holds the jack or better;
    // otherwise the trump lead ends without a card and declarer's later rules play a heart,
    // the last trick's suit. On a ten-card fit (the draw decided) the top trump.
    struct Row {
        const char* what;
        std::string_view northSpades;
        int fit;
        Suit suit;
        int index;
    };
    const Row rows[] = {
        {"eight trumps, dummy's jack: the lowest trump", "J762", 8, kSpades, 4},
        {"eight trumps, dummy's eight: the later rules' heart", "8762", 8, kHearts, 3},
        {"ten trumps: the ace", "J87632", 10, kSpades, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position(row.northSpades, "T9");
        g.levelAdvanced = 1;
        g.playFlagA = 1;
        g.trumpFitLength = row.fit;
        g.drawTrumpsFlag = row.fit >= 10 ? 1 : 0;
        runSideSuitRules(d);
        EXPECT_EQ(d.decided, 1);
        EXPECT_EQ(g.chosenSuit, row.suit);
        EXPECT_EQ(g.chosenCardIndex, row.index);
    }
}

TEST_F(SideSuitRulesTest, PassedOpponentsHonourPointsPlaceTheMissingTrumps) {
    // Three spades by South with A-K-Q-J of trumps between the hands, both opponents passed
    // hands, 18 honour points already played by them. With 11 of them from the left-hand
    // opponent South leads its lowest trump; with 7 its top trump.
    struct Row {
        const char* what;
        int lhoPoints;
        int index;
    };
    const Row rows[] = {
        {"11 from the left: the lowest trump", 11, 4},
        {"7 from the left: the top trump", 7, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("AJ54", "T98");
        contract(kSouth, kSpades, '3');
        setHolding(kSouth, kSpades, "KQ76");
        setWorkHolding(kSpades, "KQ76");
        dealHoldings();
        g.levelAdvanced = 1;
        d.tricks = 3;
        g.tricksPlayed = 3;
        g.seatFlagA[seatIndexNSEW(kWest)] = 1;
        g.seatFlagA[seatIndexNSEW(kEast)] = 1;
        g.honourPointsPlayed[seatIndexNSEW(kWest)] = row.lhoPoints;
        g.honourPointsPlayed[seatIndexNSEW(kEast)] = 18 - row.lhoPoints;
        runSideSuitRules(d);
        EXPECT_EQ(d.decided, 1);
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.chosenCardIndex, row.index);
    }
}

TEST_F(SideSuitRulesTest, TrumpsDrawnOnTenTheKingQueenJackTenSuitIsForced) {
    // Ten trumps drawn; clubs six between the hands with the king, queen, jack and ten ours
    // and the ace out. South's king over a low second card: the king; South's low doubleton
    // under dummy's honours: the lowest club.
    struct Row {
        const char* what;
        std::string_view southClubs, northClubs;
        int index;
    };
    const Row rows[] = {
        {"K-x-x opposite Q-J-10: the king", "K43", "QJT", 1},
        {"x-x opposite K-Q-J-10: the lowest", "43", "KQJT", 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("QJT943", "", row.southClubs, row.northClubs);
        setHolding(kSouth, kSpades, "AK52");
        setPlayed(kSpades, "876");
        dealHoldings();
        combinedLengths(10, 6, 6, 6);
        g.trumpFitLength = 10;
        runSideSuitRules(d);
        EXPECT_EQ(d.decided, 1);
        EXPECT_EQ(g.chosenSuit, kClubs);
        EXPECT_EQ(g.chosenCardIndex, row.index);
    }
}

TEST_F(SideSuitRulesTest, AtASmallSlamTheLowestTrumpUnderPartnersAceQueen) {
    // Six spades, the first trick after the lead, eight trumps: South's four low trumps under
    // partner's A-Q-x with the king out, partner void in the last trick's hearts and a side
    // suit noted: South's lowest trump. As dummy, playing with declarer's counts (three
    // trumps), South still plays its own lowest.
    struct Row {
        const char* what;
        bool southIsDummy;
    };
    const Row rows[] = {
        {"declarer: the lowest trump", false},
        {"dummy with declarer's counts: its own lowest trump", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("AQ7", "KJT");
        setHolding(kSouth, kSpades, "9852");
        setHolding(kNorth, kHearts, "");
        setHolding(kNorth, kDiamonds, "765432");
        setWorkHolding(kSpades, "9852");
        dealHoldings();
        contract(row.southIsDummy ? kNorth : kSouth, kSpades, '6');
        if (row.southIsDummy) {
            g.bidderSeat = kNorth;
            recountActingHand();
            g.bidderSeat = kSouth;
        }
        d.declarer = !row.southIsDummy;
        g.levelAdvanced = 1;
        g.trumpFitLength = 8;
        g.tricksPlayed = 1;
        d.tricks = 1;
        g.planSideSuit = kClubs;
        runDrawTrumpsRules(d);
        EXPECT_EQ(d.decided, 1);
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.chosenCardIndex, 4);
    }
}

TEST_F(SideSuitRulesTest, PassedOpponentsHonourPointsPlaceTheKingQueenJackSuit) {
    // Three spades, both opponents passed hands with 14 honour points played, 7 of them by
    // the left-hand opponent. South's K-Q-J of clubs: its king. Dummy's K-Q-J of diamonds:
    // South's lowest diamond, and nothing from that rule when South holds no diamond.
    struct Row {
        const char* what;
        std::string_view southClubs, southDiamonds, northDiamonds;
        Suit suit;  // the suit decided by the rule; 0 none in diamonds
        int index;
    };
    const Row rows[] = {
        {"South's K-Q-J: the king", "KQJ4", "432", "765", kClubs, 1},
        {"dummy's K-Q-J: South's lowest diamond", "8543", "432", "KQJ", kDiamonds, 3},
        {"dummy's K-Q-J, South void: no diamond", "KQJ4", "", "KQJ", 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("AJ54", "T98", row.southClubs, "Q62");
        contract(kSouth, kSpades, '3');
        setHolding(kSouth, kSpades, "KQ76");
        setHolding(kSouth, kDiamonds, row.southDiamonds);
        setHolding(kNorth, kDiamonds, row.northDiamonds);
        setWorkHolding(kSpades, "KQ76");
        dealHoldings();
        g.levelAdvanced = 1;
        d.tricks = 3;
        g.tricksPlayed = 3;
        g.seatFlagA[seatIndexNSEW(kWest)] = 1;
        g.seatFlagA[seatIndexNSEW(kEast)] = 1;
        g.honourPointsPlayed[seatIndexNSEW(kWest)] = 7;
        g.honourPointsPlayed[seatIndexNSEW(kEast)] = 7;
        runSideSuitRules(d);
        if (row.suit != 0) {
            EXPECT_EQ(d.decided, 1);
            EXPECT_EQ(g.chosenSuit, row.suit);
            EXPECT_EQ(g.chosenCardIndex, row.index);
        } else {
            EXPECT_FALSE(d.decided && g.chosenSuit == kDiamonds);
        }
    }
}

TEST_F(SideSuitRulesTest, AtAPartScoreTheLongAceSuitDummyIsVoidIn) {
    // Three spades on an eight-card fit with trumps out, the second trick done: South's four
    // clubs to the ace, dummy void in clubs and holding trumps: the ace. Three clubs, no
    // ace, or clubs the last trick's suit: not this rule.
    struct Row {
        const char* what;
        std::string_view southClubs;
        Suit lastSuit;
        bool ace;
    };
    const Row rows[] = {
        {"A-x-x-x: the ace", "A843", kHearts, true},
        {"A-x-x: not", "A84", kHearts, false},
        {"K-x-x-x: not", "K843", kHearts, false},
        {"clubs the last trick's suit: not", "A843", kClubs, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("8762", "JT9", row.southClubs, "");
        contract(kSouth, kSpades, '3');
        setHolding(kNorth, kDiamonds, "765432");
        setWorkHolding(kClubs, row.southClubs);
        dealHoldings();
        d.lastTrickSuit = row.lastSuit;
        runSideSuitRules(d);
        const bool ace = d.decided && g.chosenSuit == kClubs && g.chosenCardIndex == 1;
        EXPECT_EQ(ace, row.ace);
    }
}

TEST_F(SideSuitRulesTest, WithTrumpsDrawnTheKingAfterTheAceFromTheDealtAceKingJackNine) {
    // Trumps drawn, hearts current: South dealt A-K-J-9, its ace and three more hearts
    // played, dummy with two hearts, the queen and ten out: the king. With the ten in dummy,
    // or South dealt A-K-J-8: not this rule.
    struct Row {
        const char* what;
        std::string_view dealt, held, northHearts;
        bool king;
    };
    const Row rows[] = {
        {"A-K-J-9 dealt, queen and ten out: the king", "AKJ9", "KJ9", "32", true},
        {"the ten in dummy: not", "AKJ9", "KJ9", "T3", false},
        {"A-K-J-8 dealt: not", "AKJ8", "KJ8", "32", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("8762", "");
        setHolding(kSouth, kHearts, row.held);
        setHolding(kNorth, kHearts, row.northHearts);
        setWorkHolding(kHearts, row.dealt);
        setPlayed(kHearts, "A754");
        dealHoldings();
        g.nsTrumpsPlayed = 2;
        g.ewTrumpsPlayed = 3;
        runSideSuitRules(d);
        const bool king = d.decided && g.chosenSuit == kHearts && g.chosenCardIndex == 1;
        EXPECT_EQ(king, row.king);
    }
}

TEST_F(SideSuitRulesTest, AtAPartScoreLowTowardsPartnersSingletonHonour) {
    // Three spades on an eight-card fit with trumps out, the second trick done, the heart
    // ace with South: South dealt Q-x-x-x of clubs opposite dummy's singleton king, the club
    // ace out: South's lowest club. Dummy's singleton nine, or the heart ace out: not this
    // rule.
    struct Row {
        const char* what;
        std::string_view southHearts, northClubs;
        bool lowClub;
    };
    const Row rows[] = {
        {"singleton king: the lowest club", "A54", "K", true},
        {"singleton nine: not", "A54", "9", false},
        {"the heart ace out: not", "Q54", "K", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("8762", "JT9", "Q843", row.northClubs);
        contract(kSouth, kSpades, '3');
        setHolding(kSouth, kHearts, row.southHearts);
        setHolding(kNorth, kDiamonds, "765432");
        setWorkHolding(kClubs, "Q843");
        dealHoldings();
        runSideSuitRules(d);
        const bool lowClub = d.decided && g.chosenSuit == kClubs && g.chosenCardIndex == 4;
        EXPECT_EQ(lowClub, row.lowClub);
    }
}

TEST_F(SideSuitRulesTest, TheQueenFinesseSuitReplacesOnlyAPlanThatNamesASuit) {
    // Four spades on an eight-card fit, the opponents holding the top trumps, the side's trump
    // plan under way and the last trick won with a trump; South void in diamonds with the
    // ace-king of hearts opposite dummy's doubleton, the queen out. With the side's planned
    // suit named (clubs) South cashes the heart ace and plans hearts instead. With no suit
    // planned and none chosen there is no plan to replace: the rule does not take hearts up.
    struct Row {
        const char* what;
        Suit planned;
        bool heartsPlanned;
    };
    const Row rows[] = {
        {"clubs planned: the heart ace, hearts planned", kClubs, true},
        {"no suit planned: hearts not taken up", kNoSuit, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("JT54", "AKQ");
        setHolding(kSouth, kSpades, "9876");
        setHolding(kSouth, kHearts, "AK54");
        setHolding(kNorth, kHearts, "32");
        setHolding(kWest, kHearts, "QJT");
        setHolding(kSouth, kClubs, "A8432");
        setHolding(kNorth, kClubs, "QJ7");
        setHolding(kSouth, kDiamonds, "");
        setHolding(kNorth, kDiamonds, "7654");
        setWorkHolding(kSpades, "9876");
        dealHoldings();
        combinedLengths(8, 6, 8, 4);
        d.tricks = 3;
        g.tricksPlayed = 3;
        d.trumpsAccounted = false;
        d.trumpMajority = true;
        g.lastTrickWinner.suit = kSpades;
        g.playMemoL = kSpades;
        g.playRuleFlagB = 0;
        g.solidSuitRunNs = 1;
        markStarted(kSpades);
        g.chosenSuitMemo = row.planned;
        g.planSuit = row.planned;
        runDrawTrumpsRules(d);
        const bool heartsPlanned = d.decided && g.chosenSuit == kHearts &&
                                   g.chosenCardIndex == 1 && g.planSuit == kHearts &&
                                   g.chosenSuitMemo == kHearts;
        EXPECT_EQ(heartsPlanned, row.heartsPlanned);
    }
}

}  // namespace

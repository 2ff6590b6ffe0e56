// The declaring side's rules after the main rules: South declares a part score in spades with
// North as dummy and a strong trump fit.
#include "engine/play/leading/after_main_groups.h"

#include <string_view>

#include "engine/core/seat_order.h"
#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class AfterMainGroupsTest : public DeclarerPositionTest {
protected:
    void position(std::string_view southDiamonds, std::string_view northDiamonds) {
        SetUp();
        contract(kSouth, kSpades, '3');
        g.levelAdvanced = 0;
        setHolding(kSouth, kSpades, "KJ32");
        setHolding(kNorth, kSpades, "T987");
        setHolding(kWest, kSpades, "AQ");
        setHolding(kSouth, kHearts, "Q43");
        setHolding(kNorth, kHearts, "J65");
        setHolding(kSouth, kClubs, "Q43");
        setHolding(kNorth, kClubs, "J65");
        setHolding(kSouth, kDiamonds, southDiamonds);
        setHolding(kNorth, kDiamonds, northDiamonds);
        dealHoldings();
        combinedLengths(8, 6, 6, 3);
        g.trumpFitLength = 8;
        g.strongTrumpFitFlag = 1;
        g.trumpSafetyFlag = 0;
        g.planSideSuit = kDiamonds;
        d = NorthDecision{};
        d.seat = kSouth;
        d.partner = kNorth;
        d.trumps = kSpades;
        d.declarer = true;
        d.tricks = 1;
        d.lastTrickSuit = kHearts;
    }

    NorthDecision d;
};

TEST_F(AfterMainGroupsTest, APartScoreCashesOrLeadsTowardsTheMasterOfItsThreeCardSuit) {
    // Diamonds, noted for the plan, are three cards between the hands: South cashes the ace
    // held with a second card, leads low towards dummy's ace, and leaves the suit alone when
    // the ace is out.
    struct Row {
        const char* what;
        std::string_view south, north;
        bool decided;
        int cardIndex;
    };
    const Row rows[] = {
        {"South's ace and a small one: the ace", "A2", "5", true, 1},
        {"dummy's ace: South's low diamond", "32", "A", true, 2},
        {"the ace out: no diamond", "K2", "5", false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position(row.south, row.north);
        EXPECT_EQ(runAfterMainGroups(d), SequenceStep::AfterMainRules);
        EXPECT_EQ(d.decided != 0, row.decided);
        if (row.decided) {
            EXPECT_EQ(g.chosenSuit, kDiamonds);
            EXPECT_EQ(g.chosenCardIndex, row.cardIndex);
        }
    }
}

TEST_F(AfterMainGroupsTest, PartnersLongSuitLookedAtForThePartScoreStaysInThePatternPair) {
    // The planned diamonds are gone from both hands in a part score: the rule looks at
    // dummy's long suit. With dummy holding only spades and clubs, clubs are dummy's long
    // suit, and the decision's pattern pair keeps them for the later rules; with hearts too,
    // dummy has no two-suited pattern and the pair stays empty.
    struct Row {
        const char* what;
        std::string_view northHearts;
        Suit patternSuit;
    };
    const Row rows[] = {
        {"dummy holds spades and clubs: clubs", "", kClubs},
        {"dummy holds three suits: none", "J65", kNoSuit},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("", "");
        setHolding(kNorth, kHearts, row.northHearts);
        dealHoldings();
        runAfterMainGroups(d);
        EXPECT_EQ(d.patternSuitB, row.patternSuit);
    }
}

TEST_F(AfterMainGroupsTest, ASlamWithTheTrumpAceGoneAndTheQueenWithUsGoesToTheFallbackRules) {
    // 6S on a nine-card fit: the ace of trumps has fallen and the queen is ours; nothing for
    // the grand-slam rule, so the fallback rules choose, with the hand-over marked.
    position("A2", "5");
    contract(kSouth, kSpades, '6');
    setHolding(kSouth, kSpades, "KQ32");
    setHolding(kNorth, kSpades, "T9876");
    setHolding(kWest, kSpades, "J");
    setPlayed(kSpades, "A4");
    dealHoldings();
    g.trumpFitLength = 9;
    g.playRuleFlagB = 0;
    EXPECT_EQ(runAfterMainGroups(d), SequenceStep::FallbackPair);
    EXPECT_EQ(d.decided, 0);
    EXPECT_EQ(g.playRuleFlagB, 1);
}

TEST_F(AfterMainGroupsTest, ASlamWithTheKingSecondOfSixTrumpsPlaysTheFifthTrump) {
    // 6S: South holds A-K-J-T-8-2 of trumps over dummy's 9-x-x with the queen out, every ace and
    // king, and A-K of hearts doubleton under dummy's Q-x-x: early in the play it leads its
    // fifth trump, the eight. With the queen of trumps already played the plan does not apply
    // and South leads its top trump.
    struct Row {
        const char* what;
        std::string_view westSpades, spadesPlayed;
        int cardIndex;
    };
    const Row rows[] = {
        {"the trump queen out", "Q765", "", 5},
        {"the trump queen played", "765", "Q", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("AK", "5432");
        contract(kSouth, kSpades, '6');
        g.levelAdvanced = 1;
        setHolding(kSouth, kSpades, "AKJT82");
        setHolding(kNorth, kSpades, "943");
        setHolding(kWest, kSpades, row.westSpades);
        setPlayed(kSpades, row.spadesPlayed);
        setHolding(kSouth, kHearts, "AK");
        setHolding(kNorth, kHearts, "Q65");
        setHolding(kSouth, kClubs, "AK3");
        setHolding(kNorth, kClubs, "J65");
        setWorkHolding(kSpades, "AKJT82");
        setWorkHolding(kHearts, "AK");
        setWorkHolding(kClubs, "AK3");
        setWorkHolding(kDiamonds, "AK");
        dealHoldings();
        combinedLengths(9, 5, 6, 6);
        g.trumpFitLength = 9;
        g.savedLeadSeat = kSouth;
        d.lastTrickSuit = kClubs;
        g.curSuit = kClubs;
        runAfterMainGroups(d);
        EXPECT_EQ(d.decided, 1);
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.chosenCardIndex, row.cardIndex);
    }
}

TEST_F(AfterMainGroupsTest, EarlyWithoutAMasterTheSeatLeadsLowTowardsPartnersKingDoubleton) {
    // Rule I1. Three spades at trick 2, South with no master anywhere: dummy's untouched K-x of
    // diamonds draws South's lowest diamond towards it. Once a diamond has gone, or with the
    // king doubleton in South's own hand, the rule leaves the lead alone.
    struct Row {
        const char* what;
        std::string_view south, north, played;
        bool decided;
    };
    const Row rows[] = {
        {"dummy's K-x: low towards it", "T98", "K5", "", true},
        {"a diamond already played", "T98", "K5", "2", false},
        {"South's own K-x: nothing", "K5", "T98", "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position(row.south, row.north);
        setPlayed(kDiamonds, row.played);
        dealHoldings();
        combinedLengths(8, 6, 6, 5);
        g.planSideSuit = kNoSuit;
        d.tricks = 2;
        runAfterMainGroups(d);
        EXPECT_EQ(d.decided != 0, row.decided);
        if (row.decided) {
            EXPECT_EQ(g.chosenSuit, kDiamonds);
            EXPECT_EQ(g.chosenCardIndex, 3);
        }
    }
}

TEST_F(AfterMainGroupsTest, AtTheSecondTrickTheShortSuitMissingOnlyItsAceIsLedFromTheTop) {
    // Rule M4. The left-hand opponent is marked in trumps with two trump honours out, so the
    // trump rules proper start at once with clubs, the suit of the first trick, under the
    // cursor. South's K-Q-x of diamonds opposite dummy's jack misses only the ace, and the
    // club ace third is a suit beside it with a low second card: South leads the diamond king.
    // Without the club ace there is no such suit and the rule leaves the lead alone.
    struct Row {
        const char* what;
        std::string_view southClubs;
        bool diamondKing;
    };
    const Row rows[] = {
        {"the club ace: the diamond king", "A54", true},
        {"no club master: no diamond", "543", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        position("KQ2", "J5");
        g.levelAdvanced = 1;
        setHolding(kSouth, kClubs, row.southClubs);
        setHolding(kNorth, kClubs, "762");
        setHolding(kNorth, kHearts, "J652");
        dealHoldings();
        combinedLengths(8, 7, 6, 5);
        g.planSideSuit = kNoSuit;
        g.trickShownOut[seatIndexNSEW(kWest)][kSpades] = 1;
        d.lastTrickSuit = kClubs;
        runAfterMainGroups(d);
        const bool diamondKing =
            d.decided != 0 && g.chosenSuit == kDiamonds && g.chosenCardIndex == 1;
        EXPECT_EQ(diamondKing, row.diamondKing);
        if (row.diamondKing) {
            EXPECT_EQ(g.playMemoSuitA, kClubs);
        }
    }
}

}  // namespace

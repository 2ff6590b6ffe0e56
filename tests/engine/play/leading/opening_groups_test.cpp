// The declaring side's opening rule groups: South declares in hearts with North as dummy.
#include "engine/play/leading/opening_groups.h"

#include <string_view>

#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class OpeningGroupsTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        contract(kSouth, kHearts, '4');
        g.levelAdvanced = 1;
        d = NorthDecision{};
        d.seat = kSouth;
        d.partner = kNorth;
        d.trumps = kHearts;
        d.declarer = true;
    }

    NorthDecision d;
};

TEST_F(OpeningGroupsTest, ALowContractOnASevenCardFitHandsOverEarlyWithASideSuitNoted) {
    // At the Advanced level a part score on a seven-card fit with a side suit noted and the
    // trumps started goes to the fallback rules from the third to the sixth trick.
    struct Row {
        const char* what;
        int tricks;
        char level;
        int fit;
        Suit sideSuit;
        bool exits;
    };
    const Row rows[] = {
        {"the third trick", 2, '3', 7, kClubs, true},
        {"the sixth trick", 5, '2', 7, kClubs, true},
        {"the second trick is too early", 1, '3', 7, kClubs, false},
        {"the seventh trick is too late", 6, '3', 7, kClubs, false},
        {"a game is played out", 3, '4', 7, kClubs, false},
        {"an eight-card fit draws trumps", 3, '3', 8, kClubs, false},
        {"no side suit noted", 3, '3', 7, kNoSuit, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kSouth, kHearts, row.level);
        markStarted(kHearts);
        d.tricks = row.tricks;
        g.trumpFitLength = row.fit;
        g.planSideSuit = row.sideSuit;
        g.playRuleFlagB = 0;
        EXPECT_EQ(openingEarlyExit(d), row.exits);
        EXPECT_EQ(g.playRuleFlagB, row.exits ? 1 : 0);
    }
}

TEST_F(OpeningGroupsTest, AtTheFiveLevelTheTopOfThePlannedSuitIsCashedWhilePartnerIsVoid) {
    // 5H: South planned clubs (K-J-3), dummy is void there and no club above the ten has
    // gone; South holds no master anywhere, so it cashes the king of clubs.
    struct Row {
        const char* what;
        std::string_view southClubs, played;
        bool cashes;
    };
    const Row rows[] = {
        {"king-jack, the ten played", "KJ3", "T2", true},
        {"king-ten: the second card is too low", "KT3", "92", false},
        {"the queen played", "KJ3", "Q2", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kSouth, kHearts, '5');
        setHolding(kSouth, kHearts, "QJ98");
        setHolding(kNorth, kHearts, "T765");
        setHolding(kSouth, kClubs, row.southClubs);
        setHolding(kNorth, kDiamonds, "KQ5");
        setHolding(kSouth, kSpades, "KQ");
        setHolding(kNorth, kSpades, "J43");
        setPlayed(kClubs, row.played);
        dealHoldings();
        g.chosenSuitMemo = kClubs;
        g.suitChoiceFlags[1] = 1;
        g.planSuit = kClubs;
        g.planSeat = kSouth;
        g.playRuleFlagA = 0;
        const SequenceStep next = runOpeningGroups(d);
        const bool cashed = d.decided && g.chosenSuit == kClubs && g.chosenCardIndex == 1 &&
                            g.playRuleFlagA == 1;
        EXPECT_EQ(cashed, row.cashes);
        if (row.cashes) {
            EXPECT_EQ(next, SequenceStep::OpeningTrick);
        }
    }
}

TEST_F(OpeningGroupsTest, DeclarerLeadsATopTrumpBeforeTheSuitUnderDummysKing) {
    // 4H on a nine-card fit, the top trumps safe: dummy's clubs are A-K-x-x-x against South's
    // doubleton, and South's second-lowest trump is below dummy's second trump: South starts
    // trumps from the top; with no trump in its own hand it has no top trump to lead.
    struct Row {
        const char* what;
        std::string_view southHearts, northHearts;
        int fit;
        Flag safe;
        std::string_view clubsPlayed;
        bool topTrump;
    };
    const Row rows[] = {
        {"a safe nine-card fit", "AKJ32", "QT43", 9, 1, "", true},
        {"an eight-card fit", "AKJ32", "QT43", 8, 1, "", false},
        {"the top trumps not safe", "AKJ32", "QT43", 9, 0, "", false},
        {"clubs already started", "AKJ32", "QT43", 9, 1, "Q2", false},
        {"South out of trumps", "", "AKQJT43", 9, 1, "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        setHolding(kSouth, kHearts, row.southHearts);
        setHolding(kNorth, kHearts, row.northHearts);
        setHolding(kSouth, kClubs, "65");
        setHolding(kNorth, kClubs, "AK432");
        setHolding(kSouth, kSpades, "Q32");
        setHolding(kNorth, kSpades, "54");
        setHolding(kSouth, kDiamonds, "543");
        setHolding(kNorth, kDiamonds, "QJ");
        setPlayed(kClubs, row.clubsPlayed);
        dealHoldings();
        g.trumpFitLength = row.fit;
        g.trumpSafetyFlag = row.safe;
        g.chosenSuitMemo = kClubs;
        runOpeningGroups(d);
        const bool topTrump = d.decided && g.chosenSuit == kHearts && g.chosenCardIndex == 1;
        EXPECT_EQ(topTrump, row.topTrump);
    }
}

}  // namespace

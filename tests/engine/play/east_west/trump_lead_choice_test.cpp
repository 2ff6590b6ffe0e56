// Leading trumps from a long fit headed by the ace, king and queen: the fit is the declaring
// side's trumps as dealt, so a round of trumps already played does not shorten it.
#include <array>
#include <string_view>

#include "engine/core/global.h"
#include "engine/play/east_west/trump_lead_choice.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

using TrumpLeadChoiceTest = RecordTest;

TEST_F(TrumpLeadChoiceTest, SevenTrumpsAsDealtWithTheTopThree) {
    // Four spades by East: East A-K-Q-2 and dummy West 5-4-3, seven trumps between them.
    struct Case {
        const char* name;
        bool trumpRoundPlayed;  // South's eight, dummy's three, North's nine, East's two
    };
    const Case cases[] = {
        {"before any trump is played", false},
        {"after a round of trumps: five left, seven dealt", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(
            "N:JT9.AKQJ.AKQ.AKQ AKQ2.5432.5432.2 876.T98.JT98.JT9 543.76.76.876543"));
        startPlayForTest(kEast, kSpades, '4');
        if (c.trumpRoundPlayed) {
            ASSERT_TRUE(playTrick(std::array<std::string_view, 4>{"S8", "S3", "S9", "S2"}));
        }
        playAsSeat(kEast);
        g.chosenSuit = kHearts;
        g.trumpSafetyFlag = 0;
        EXPECT_TRUE(chooseTrumpLead());
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.trumpSafetyFlag, 1);
    }
}

TEST_F(TrumpLeadChoiceTest, NoLeadWithoutTheTopThreeOrInNotrump) {
    ASSERT_TRUE(
        dealFromPbn("N:JT9.AKQJ.AKQ.AKQ AKQ2.5432.5432.2 876.T98.JT98.JT9 543.76.76.876543"));
    startPlayForTest(kNorth, kSpades, '4');  // North-South hold only the jack downwards
    playAsSeat(kNorth);
    EXPECT_FALSE(chooseTrumpLead());
    EXPECT_EQ(g.chosenSuit, kSpades);

    resetSharedGlobalForTests();
    ASSERT_TRUE(
        dealFromPbn("N:JT9.AKQJ.AKQ.AKQ AKQ2.5432.5432.2 876.T98.JT98.JT9 543.76.76.876543"));
    startPlayForTest(kEast, kNoSuit, '3');
    playAsSeat(kEast);
    EXPECT_FALSE(chooseTrumpLead());
    EXPECT_EQ(g.trumpSafetyFlag, 0);
}

}  // namespace

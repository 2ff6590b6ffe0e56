// The defence's note of a suit partner is short and low in, where the seat's running cards
// defeat the contract.
#include <string_view>

#include "engine/core/global.h"
#include "engine/play/east_west/suit_memos.h"
#include "tests/engine/play/following/following_position.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class DefenceSuitPartnerShortTest : public RecordTest {};

// 3NT by South. East holds twelve spades opposite West's singleton two: every spade is
// accounted for and East's run defeats the contract.
constexpr std::string_view kDeal =
    "N:.AKQJT.AKQJ.AKQJ AKQJT9876543...2 .98432.T98432.43 2.765.765.T98765";
// The same contract with East's A-K-Q-J-2 of spades over South's 7-6-5-4: the two loses to
// South's fourth spade, so the suit does not run.
constexpr std::string_view kSpadesStopped =
    "N:T98.AKQJ.AKQ.AKQ AKQJ2.432.432.32 7654.T98.JT98.JT 3.765.765.987654";

void eastThirdTo(std::string_view deal, std::string_view lead, std::string_view north) {
    ASSERT_TRUE(dealFromPbn(deal));
    startPlayForTest(kSouth, kNoSuit, '3');
    ASSERT_TRUE(playCard(lead));
    ASSERT_TRUE(playCard(north));
    loadSeatToPlay();
}

TEST_F(DefenceSuitPartnerShortTest, PartnerShortAndLowWhereTheSeatsRunDefeatsTheContract) {
    const struct {
        const char* name;
        std::string_view deal;
        Suit suit;
        bool expected;
    } cases[] = {
        {"spades: twelve running winners over partner's singleton two", kDeal, kSpades, true},
        {"spades: South's fourth spade stops the run", kSpadesStopped, kSpades, false},
        {"hearts: three cards do not defeat the contract", kSpadesStopped, kHearts, false},
        {"clubs: partner holds more than the seat", kSpadesStopped, kClubs, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        eastThirdTo(c.deal, "C9", "CA");
        g.curSuit = c.suit;
        EXPECT_EQ(partnerShortLowInSuit(), c.expected);
    }
}

TEST_F(DefenceSuitPartnerShortTest, TheDefencePlanNotesASuitOtherThanTheSuitLed) {
    const struct {
        const char* name;
        std::string_view lead;
        std::string_view north;
        bool expected;
    } cases[] = {
        {"a club led: spades noted", "C9", "CA", true},
        {"the spade led: no other suit", "S2", "HT", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        eastThirdTo(kDeal, c.lead, c.north);
        g.defencePlanSuit = 0;
        g.defencePlanSeat = 0;
        const Suit before = g.curSuit;
        EXPECT_EQ(pickDefenceSuitPartnerShort(), c.expected);
        EXPECT_EQ(g.curSuit, before);
        EXPECT_EQ(g.defencePlanSuit, c.expected ? kSpades : 0);
        EXPECT_EQ(g.defencePlanSeat, c.expected ? kEast : 0);
    }
}

}  // namespace

// The defence's note of a suit partner is short and low in, where the seat's cards defeat the
// contract.
#include <string_view>

#include "engine/core/global.h"
#include "engine/play/east_west/suit_memos.h"
#include "tests/engine/play/following/following_position.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class DefenceSuitPartnerShortTest : public RecordTest {};

// 3NT by South. East holds the ace-king-queen-jack-two of spades opposite West's singleton
// three: five spade tricks defeat the contract.
constexpr std::string_view kDeal =
    "N:T98.AKQJ.AKQ.AKQ AKQJ2.432.432.32 7654.T98.JT98.JT 3.765.765.987654";

void eastThirdTo(std::string_view lead, std::string_view north) {
    ASSERT_TRUE(dealFromPbn(kDeal));
    startPlayForTest(kSouth, kNoSuit, '3');
    ASSERT_TRUE(playCard(lead));
    ASSERT_TRUE(playCard(north));
    loadSeatToPlay();
}

TEST_F(DefenceSuitPartnerShortTest, PartnerShortAndLowWhereTheSeatsCardsDefeatTheContract) {
    const struct {
        const char* name;
        Suit suit;
        bool expected;
    } cases[] = {
        {"spades: five winners over partner's singleton three", kSpades, true},
        {"hearts: three cards do not defeat the contract", kHearts, false},
        {"clubs: partner holds more than the seat", kClubs, false},
    };
    eastThirdTo("C9", "CA");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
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
        {"the spade led: no other suit", "S3", "S8", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        eastThirdTo(c.lead, c.north);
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

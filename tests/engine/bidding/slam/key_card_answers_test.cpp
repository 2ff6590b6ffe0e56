// The asker's reading of partner's key-card answer, from North-South's last call.
#include "engine/bidding/slam/key_card_answers.h"

#include <cstdint>
#include <vector>

#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

class KeyCardAnswersTest : public BiddingTest {};

TEST_F(KeyCardAnswersTest, ReadingPartnersAnswer) {
    struct Case {
        const char* answer;
        std::int32_t recorded, read;
    };
    const std::vector<Case> cases = {
        {"5cN", 0, 0},  // 0 or 3 key cards
        {"5dN", 1, 1},  // 1 or 4
        {"5hN", 2, 2},  // 2 without the queen
        {"5sN", 2, 2},  // 2 with it
        {"5tN", 2, 5},  // 5NT: read as five
        {"6cN", 5, 5},  // a six-level answer
        {"6dN", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        setCall(g.nsLastCall, c.answer);
        g.slamAskState.keyCardAnswer = -1;
        EXPECT_EQ(readKeyCardAnswer(), c.read);
        EXPECT_EQ(g.slamAskState.keyCardAnswer, c.recorded);
    }
}

}  // namespace

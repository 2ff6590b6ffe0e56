// Dummy's last rules under declarer's winning card, East declaring 3NT with West's dummy third
// to the trick.
#include <string_view>
#include <vector>

#include "engine/core/global.h"
#include "tests/engine/play/dummy_play/dummy_play_fixture.h"
#include "tests/engine/play/following/following_position.h"

namespace {

using Trick = DummyPlayFixture::Trick;

class DummyLastRulesTest : public DummyPlayFixture {};

TEST_F(DummyLastRulesTest, JackOrTheCardBelowItWhenTheSecondHandDiscards) {
    // East wins the club lead and leads a low spade; South, void, discards a heart. The queen
    // is out with North.
    const struct {
        const char* name;
        std::string_view deal;
        Trick first;
        const char* expected;
    } cases[] = {
        {"dummy's A-K-J: the jack",
         "N:QT9876.JT9.JT9.J 532.AKQ.AKQ2.AKQ .8765.876.T98762 AKJ4.432.543.543",
         {"C6", "C3", "CJ", "CA"}, "SJ"},
        {"dummy's A-J-10 opposite the king: the ten",
         "N:Q987654.JT9.JT9. K32.AKQ.AKQ2.AKQ .8765.876.JT9876 AJT.432.543.5432",
         {"CJ", "C2", "H9", "CA"}, "ST"},
        {"dummy's A-J-4 opposite the king: the jack",
         "N:QT98765.JT9.JT9. K32.AKQ.AKQ2.AKQ .8765.876.JT9876 AJ4.432.543.5432",
         {"CJ", "C2", "H9", "CA"}, "SJ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(dummyToPlay(c.deal, kNoSuit, '3', {c.first}, {"S2", "H5"}));
        runDummyPlay();
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(cursorCardName(), c.expected);
    }
}

}  // namespace

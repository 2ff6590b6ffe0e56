// The declaring side's second hand, its first rules (aces, masters, partner's short holdings),
// through the whole rule set.
#include <string>
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/seats.h"
#include "engine/play/east_west/play_context.h"
#include "engine/play/following/declarer_second_hand.h"
#include "tests/engine/play/following/declarer_second_position.h"

namespace {

class DeclarerSecondHandTest : public DeclarerSecondTest {};

// 1NT by East after East's own 1NT; South leads a low heart and dummy West, with A-Q-4 of
// hearts and the king out, plays second. Partner East holds the jack with one or two small.
TEST_F(DeclarerSecondHandTest, AfterOurOneNotrumpTheSecondCardUnblocksBesidePartnersShortJack) {
    const struct {
        const char* name;
        std::string_view deal;
    } cases[] = {
        // East J-5: partner holds no third card.
        {"partner's jack doubleton",
         "N:872.T762.876.876 AKQ.J5.AKQ2.AKQ2 JT9.K983.JT9.JT9 6543.AQ4.543.543"},
        // East singleton jack.
        {"partner's singleton jack",
         "N:872.T7652.876.87 AKQ.J.AKQ2.AKQ62 JT9.K983.JT9.JT9 6543.AQ4.543.543"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lead(c.deal, kEast, kNoSuit, '1', {}, "H3");
        g.ewLastBid[kCallLevel] = '1';
        g.ewLastBid[kCallStrain] = kNotrumpLetter;
        g.ewLastBid[kCallLetter] = seatLetter(kEast);
        PlayContext ctx;
        eastWestDeclarerSecondHandRules(ctx);
        EXPECT_EQ(ctx.decided, 1);
        EXPECT_EQ(cursorCardName(), "HQ");
        EXPECT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(g.ewPlayPair[1], kHearts);
        EXPECT_EQ(g.ewPlayPair[2], kWest);
    }
}

}  // namespace

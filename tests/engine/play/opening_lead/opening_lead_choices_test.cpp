// The top of three honour-headed cards in a suit nobody named, as an opening lead.
#include <array>
#include <string_view>

#include "engine/core/global.h"
#include "engine/play/opening_lead/opening_lead_choices.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class OpeningLeadChoicesTest : public RecordTest {
protected:
    // West on lead against South's contract; West's hand is the first of the deal text.
    void westHolds(std::string_view hand) {
        ASSERT_TRUE(dealHandTo(kWest, hand));
        startPlayForTest(kSouth, kNoSuit);
        g.curSeat = kWest;
        g.curSuit = 0;
        g.curCardIndex = 0;
        g.trickPosition = 3;
    }
};

TEST_F(OpeningLeadChoicesTest, TopOfThreeWithTwoHonoursInAnUnbidSuit) {
    struct Case {
        const char* name;
        std::string_view hand;  // spades.hearts.diamonds.clubs
        std::array<Suit, 5> auctionSuits;
        Suit ledSuit;  // 0: nothing led
    };
    const Case cases[] = {
        {"K-J-x leads the king", "KJ4.8765.9876.32", {0, 0, 0, 0, 0}, kSpades},
        {"K-T-x is not led", "KT4.8765.9876.32", {0, 0, 0, 0, 0}, kNoSuit},
        {"K-J-x-x is not led", "KJ43.876.9876.32", {0, 0, 0, 0, 0}, kNoSuit},
        {"a bid suit is passed over", "KJ4.QJ5.98765.32", {0, kSpades, 0, 0, 0}, kHearts},
        {"every suit bid", "KJ4.QJ5.A987.Q32", {0, kSpades, kHearts, kDiamonds, kClubs}, kNoSuit},
        {"clubs before diamonds", "8765.965.AJ2.KQ3", {0, 0, 0, 0, 0}, kClubs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        westHolds(c.hand);
        g.auctionSuits = {c.auctionSuits[0], c.auctionSuits[1], c.auctionSuits[2],
                          c.auctionSuits[3], c.auctionSuits[4]};
        g.trickWinningCard = {};
        leadTopOfThreeInUnbidSuit();
        if (c.ledSuit == kNoSuit) {
            EXPECT_EQ(g.curSuit, 0);
            EXPECT_EQ(g.trickPosition, 3);
            EXPECT_EQ(g.trickWinningCard.rank, 0);
        } else {
            EXPECT_EQ(g.curSuit, c.ledSuit);
            EXPECT_EQ(g.curCardIndex, 1);
            EXPECT_EQ(g.trickPosition, 1);
            EXPECT_EQ(g.trickWinningCard.suit, c.ledSuit);
            EXPECT_EQ(g.trickWinningCard.rank, g.handCards[kWest][c.ledSuit][1].rank);
            EXPECT_EQ(g.trickWinningCard.seat, kWest);
        }
    }
}

}  // namespace

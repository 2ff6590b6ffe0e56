// The opening lead of a whole deal as the table makes it: the card the lead rules choose is
// the card led, and the lead record the defence reads later names that card.
#include <set>
#include <string>

#include "engine/core/global.h"
#include "tests/support/whole_deal.h"
#include "ui/logic/computer_card.h"

namespace {

using OpeningLeadDealsTest = WholeDealTest;

std::string cardName(std::int32_t suit, std::int32_t rank) {
    if (suit < 1 || suit > 4 || rank < 1 || rank > 13) return "none";
    return {"?SHCD"[suit], "?23456789TJQKA"[rank]};
}

TEST_F(OpeningLeadDealsTest, CardLedIsTheRecordedLeadWhereverTheCursorWasLeft) {
    // South plays 4C; West (A-Q-6 of spades, T-7-5-3, T-3, K-Q-4-2) leads. The cursor is left
    // over from the play before; when it stood on the very card the rules chose, the rules'
    // lead was once taken for no lead at all and another card led, while the record kept the
    // rules' card.
    constexpr std::string_view kDeal =
        "N:754.Q94.AJ54.J98 KJT93.2.Q92.T753 82.AKJ86.K876.A6 AQ6.T753.T3.KQ42";
    std::set<std::string> leads;
    for (Suit suit = 1; suit <= 4; ++suit) {
        for (int slot = 1; slot <= 4; ++slot) {
            ASSERT_EQ(startDeal(kDeal, kClubs, '4'), "");
            if (g.handCards[kWest][suit][slot].rank == 0) continue;
            SCOPED_TRACE("cursor left on " + cardName(suit, g.handCards[kWest][suit][slot].rank));
            g.curSuit = suit;
            g.curCardIndex = slot;
            const ui_logic::ComputerMove move = ui_logic::chooseComputerCard();
            ASSERT_EQ(move.choice, ui_logic::ComputerChoice::CardAtCursor);
            EXPECT_TRUE(move.leadByRules);
            const TheDeckRec led = ui_logic::commitComputerCard();
            EXPECT_EQ(led.seat, kWest);
            EXPECT_EQ(cardName(led.suit, led.rank), cardName(g.ledCardSuit, g.ledCardRank));
            EXPECT_EQ(g.leaderLetter, 'W');
            leads.insert(cardName(led.suit, led.rank));
        }
    }
    EXPECT_EQ(leads.size(), 1U);
}

}  // namespace

// The suit South's card shows when the reading asks which suit South would have North lead:
// the suit South's own lead rules pick (its A-K-Q elsewhere), never the suit of the trick
// being played, which is only where the switch signal would be played. Whole deals played
// up to South's card, which is then read; and one played on, where North reads South's card
// for its switch.
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/user_card_reading.h"
#include "engine/play/support/play_memory.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/whole_deal.h"
#include "ui/logic/computer_card.h"
#include "ui/logic/user_card.h"

namespace {

// Five clubs by West (East dummy with K-T-4 of hearts). North holds A-J-9-6-3 of hearts,
// South three small hearts beside the A-K-Q of diamonds.
constexpr std::string_view kDummyKingDeal =
    "N:J874.AJ963.85.73 32.KT4.T963.J654 T965.752.AKQ4.82 AKQ.Q8.J72.AKQT9";
// The same with North's A-K of hearts, dummy's Q-T-4.
constexpr std::string_view kPartnersAceKingDeal =
    "N:J874.AK963.85.73 32.QT4.T963.J654 T965.752.AKQ4.82 AKQ.J8.J72.AKQT9";

struct ShownSuitRow {
    const char* name;
    std::string_view deal;
    std::vector<std::array<std::string_view, 4>> tricks;
    std::vector<std::string_view> before;  // the cards of the trick ahead of South's
    Suit target;                           // the defence's target as South's card comes
    std::string_view card;
    Suit shown;          // signalSuit after the reading
    Suit northRecorded;  // North's recorded suit after the reading
};

class UserCardShownSuitTest : public WholeDealTest {
protected:
    void readRow(const ShownSuitRow& row) {
        ASSERT_TRUE(dealFromPbn(row.deal));
        startPlayForTest(kWest, kClubs, '5');
        g.levelBasic = 0;
        g.levelAdvanced = 1;
        for (const auto& trick : row.tricks) ASSERT_TRUE(playTrick(trick));
        for (std::string_view card : row.before) ASSERT_TRUE(playCard(card));
        const TheDeckRec& opening = row.tricks.empty() ? g.currentTrick[1] : g.trickHistory[1][1];
        g.leaderLetter = seatLetter(opening.seat);
        g.ledCardSuit = opening.suit;
        g.ledCardRank = opening.rank;
        g.defenceTarget = row.target;
        ASSERT_EQ(seatToPlay(), kSouth);
        const TestCard card = testCard(row.card);
        playAsSeat(kSouth);
        g.curSuit = card.suit;
        g.curCardIndex = 0;
        for (int slot = 1; slot <= 13; ++slot) {
            if (g.handCards[kSouth][card.suit][slot].rank == card.rank) g.curCardIndex = slot;
        }
        ASSERT_NE(g.curCardIndex, 0) << "South does not hold " << row.card;
        const std::int32_t slot = g.curCardIndex;
        g.signalSuit = 0;
        readUserCardPlay();
        EXPECT_EQ(g.curSuit, card.suit);  // the cursor is kept
        EXPECT_EQ(g.curCardIndex, slot);
    }
};

TEST_F(UserCardShownSuitTest, SouthShowsTheSuitItWouldHaveNorthLead) {
    // clang-format off
    const ShownSuitRow rows[] = {
        // North's ace of hearts wins the first trick, dummy keeping K-T: South's low heart
        // under it shows the diamonds South would have North switch to.
        {"under North's ace with dummy's king behind", kDummyKingDeal, {}, {"HA", "H4"},
         kNoSuit, "H2", kDiamonds, kNoSuit},
        // North's ace, then North's king wins the second trick: South's low heart from three
        // shows the diamonds, not the hearts North is cashing.
        {"under North's king after the ace held", kPartnersAceKingDeal,
         {{"HA", "H4", "H2", "H8"}}, {"HK", "HT"}, kNoSuit, "H5", kDiamonds, kNoSuit},
        // North leads hearts again, the defence's target, into dummy's king: the diamonds
        // South would lead are kept for North too.
        {"third hand in the target suit at the second trick", kDummyKingDeal,
         {{"HA", "H4", "H2", "H8"}}, {"HJ", "HK"}, kHearts, "H5", kDiamonds, kDiamonds},
    };
    // clang-format on
    for (const ShownSuitRow& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        readRow(row);
        EXPECT_EQ(g.signalSuit, row.shown);
        playAsSeat(kNorth);
        EXPECT_EQ(seatRecordedSuit(), row.northRecorded);
    }
}

// The first row played on: North's ace of hearts led, South's low heart committed as the
// user's card, the rest the engine's. North, on lead again, switches to South's diamonds
// rather than leading hearts into dummy's king.
TEST_F(UserCardShownSuitTest, NorthSwitchesToTheSuitSouthShowed) {
    ASSERT_EQ(startDeal(kDummyKingDeal, kClubs, '5', kWest), "");
    g.forcedLeadCard = "AH";
    std::vector<TheDeckRec> cards;
    // The first trick and North's next lead.
    for (int card = 0; card < 5; ++card) {
        const int seat = ui_logic::seatToPlayByLaws();
        const int position = ui_logic::cardsInCurrentTrick();
        if (seat == kSouth) {
            const TestCard two = testCard("H2");
            int slot = 0;
            for (int k = 1; k <= 13; ++k) {
                if (g.handCards[kSouth][two.suit][k].rank == two.rank) slot = k;
            }
            ASSERT_NE(slot, 0);
            cards.push_back(ui_logic::commitUserCard(kSouth, two.suit, slot));
        } else {
            ASSERT_EQ(ui_logic::chooseComputerCard().choice,
                      ui_logic::ComputerChoice::CardAtCursor);
            cards.push_back(ui_logic::commitComputerCard());
        }
        g.nextSeatUi = seat;
        if (position == 3) g.trickPosition = 1;
    }
    EXPECT_EQ(cards[0].seat, kNorth);
    EXPECT_EQ(cards[0].suit, kHearts);
    EXPECT_EQ(cards[0].rank, kAce);
    EXPECT_EQ(g.lastTrickWinner.seat, kNorth);
    EXPECT_EQ(cards[4].seat, kNorth);
    EXPECT_EQ(cards[4].suit, kDiamonds) << "North's second lead";
}

}  // namespace

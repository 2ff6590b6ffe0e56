// Whole deals of notrump contracts played by the engine at every seat: South declares 3NT,
// the opening lead and the defence are the computer's, South's and dummy's cards the engine's
// hint. Each deal has one clear line for declarer or the defenders; the test checks the cards
// led or played at the tricks that show it, and the tricks declarer makes.
#include <string>

#include "engine/core/seat_order.h"
#include "tests/support/whole_deal.h"

namespace {

using NotrumpDealsTest = WholeDealTest;

// The first trick the seat wins; -1 when it wins none.
int firstTrickWonBy(const PlayedDeal& d, Seat seat) {
    for (std::size_t t = 0; t < d.tricks.size(); ++t) {
        if (d.tricks[t].winner == seat) return static_cast<int>(t);
    }
    return -1;
}

// The trick at which the card was played; -1 when it was not.
int trickOfCard(const PlayedDeal& d, const std::string& card) {
    for (std::size_t t = 0; t < d.tricks.size(); ++t) {
        for (const std::string& played : d.tricks[t].cards) {
            if (played == card) return static_cast<int>(t);
        }
    }
    return -1;
}

// West leads hearts from K-Q-J; East holds two hearts and the club ace. Declarer ducks the
// first heart and wins the second, so East has no heart left when the clubs are set up.
//   N: S 32    H 432  D AK2   C KQJT9
//   S: S AK4   H A65  D Q543  C 432
constexpr const char* kHoldUp =
    "N:32.432.AK2.KQJT9 8765.T9.JT98.A85 AK4.A65.Q543.432 QJT9.KQJ87.76.76";

TEST_F(NotrumpDealsTest, HoldsUpTheHeartAceThenSetsUpTheClubs) {
    const PlayedDeal d = playOut(kHoldUp, kNoSuit, '3');
    ASSERT_EQ(d.failure, "");
    ASSERT_EQ(d.tricks.size(), 13u);
    SCOPED_TRACE(d.text());
    ASSERT_EQ(d.tricks[0].lead()[0], 'H');
    // The heart ace is not played to the first trick.
    EXPECT_NE(d.tricks[0].cardOf(kSouth), "HA");
    // The clubs are started while South still holds the heart ace or just after it wins.
    const int firstClub = firstLeadOf(d, 'C');
    ASSERT_GE(firstClub, 0);
    EXPECT_LE(firstClub, trickOfCard(d, "HA") + 1);
    EXPECT_GE(d.declarerTricks, 9);
}

// Nine top tricks and West's long spades against them: declarer takes the tricks before
// giving up the lead, since every further try lets West run the spades.
//   N: S 32   H AKQ4  D 432   C 5432
//   S: S A4   H 532   D AKQ5  C AK76
constexpr const char* kCashOut =
    "N:32.AKQ4.432.5432 765.9876.9876.98 A4.532.AKQ5.AK76 KQJT98.JT.JT.QJT";

TEST_F(NotrumpDealsTest, CashesTheNineTopTricks) {
    const PlayedDeal d = playOut(kCashOut, kNoSuit, '3');
    ASSERT_EQ(d.failure, "");
    ASSERT_EQ(d.tricks.size(), 13u);
    SCOPED_TRACE(d.text());
    EXPECT_GE(d.declarerTricks, 9);
}

// West leads spades from K-Q-T-8-7; East wins the ace of spades or the club ace and goes back
// to partner's suit.
//   N: S 92    H AK4   D KQJ2  C QJT9
//   S: S J43   H Q532  D A43   C K87
constexpr const char* kReturnPartnersSuit =
    "N:92.AK4.KQJ2.QJT9 A65.JT98.T98.A65 J43.Q532.A43.K87 KQT87.76.765.432";

TEST_F(NotrumpDealsTest, EastReturnsPartnersSpades) {
    const PlayedDeal d = playOut(kReturnPartnersSuit, kNoSuit, '3');
    ASSERT_EQ(d.failure, "");
    ASSERT_EQ(d.tricks.size(), 13u);
    SCOPED_TRACE(d.text());
    ASSERT_EQ(d.tricks[0].lead()[0], 'S');
    // The first time East is on lead it leads a spade.
    const int eastWins = firstTrickWonBy(d, kEast);
    ASSERT_GE(eastWins, 0);
    ASSERT_LT(eastWins + 1, 13);
    EXPECT_EQ(d.tricks[static_cast<std::size_t>(eastWins) + 1].lead()[0], 'S');
}

}  // namespace

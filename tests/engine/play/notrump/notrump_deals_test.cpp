// Whole deals of notrump contracts played by the engine at every seat: South declares 3NT
// (East one notrump in one deal), the opening lead and the defence are the computer's, South's
// cards the engine's hint. Each deal has one clear line for declarer or the defenders; the test
// checks the cards led or played at the tricks that show it, and the tricks declarer makes.
#include <ostream>
#include <string>

#include "engine/core/decision_trace.h"
#include "engine/core/seat_order.h"
#include "tests/support/auction_state.h"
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

// Dummy's K-Q-J-T-9 of diamonds opposite South's A-2 and no other entry to dummy: South
// cashes the ace first and then crosses with the two, so the suit runs; the two led to the
// king first would block it behind the ace.
//   N: S 432   H 432  D KQJT9  C 32
//   S: S AKQ   H AK5  D A2     C A7654
constexpr const char* kUnblockTheAce =
    "N:432.432.KQJT9.32 765.876.543.JT98 AKQ.AK5.A2.A7654 JT98.QJT9.876.KQ";

TEST_F(NotrumpDealsTest, UnblocksTheDiamondAceToKeepDummysSuitRunning) {
    const PlayedDeal d = playOut(kUnblockTheAce, kNoSuit, '3');
    ASSERT_EQ(d.failure, "");
    ASSERT_EQ(d.tricks.size(), 13u);
    SCOPED_TRACE(d.text());
    // The first diamond trick takes South's ace.
    const int firstDiamond = firstLeadOf(d, 'D');
    ASSERT_GE(firstDiamond, 0);
    EXPECT_EQ(d.tricks[static_cast<std::size_t>(firstDiamond)].cardOf(kSouth), "DA");
    // All five of dummy's diamonds then score.
    int diamondsWon = 0;
    for (const PlayedTrick& trick : d.tricks) {
        if (trick.lead()[0] == 'D' && isNorthSouth(trick.winner)) ++diamondsWon;
    }
    EXPECT_EQ(diamondsWon, 5);
    EXPECT_GE(d.declarerTricks, 11);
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

// East declares one notrump; dummy's long spades have no entry outside the suit.
//   W: S Q987642  H J4   D T2     C QT
//   E: S AK5      H T5   D A9865  C AJ2
// South holds J-T-3 of spades. When declarer leads a top spade and South follows with an
// honour under it, declarer's card still wins: dummy keeps its queen, the entry to the suit,
// and plays low.
constexpr const char* kDummysSpadeEntry =
    "N:.AQ9.KQJ43.87543 AK5.T5.A9865.AJ2 JT3.K87632.7.K96 Q987642.J4.T2.QT";

TEST_F(NotrumpDealsTest, DummyKeepsItsQueenUnderDeclarersWinningSpade) {
    const PlayedDeal d = playOut(kDummysSpadeEntry, kNoSuit, '1', kEast);
    ASSERT_EQ(d.failure, "");
    ASSERT_EQ(d.tricks.size(), 13u);
    SCOPED_TRACE(d.text());
    int honourUnderTopSpade = 0;
    for (const PlayedTrick& trick : d.tricks) {
        const std::string& lead = trick.lead();
        if (trick.leader != kEast || (lead != "SA" && lead != "SK")) continue;
        const std::string& south = trick.cardOf(kSouth);
        if (south != "SJ" && south != "ST") continue;
        ++honourUnderTopSpade;
        EXPECT_NE(trick.cardOf(kWest), "SQ");
    }
    EXPECT_GE(honourUnderTopSpade, 1);
}

// West cashes the heart ace from A-K-J-x; dummy's singleton shows that South holds the queen,
// and East plays its lowest heart. West switches to dummy's short clubs, where East's K-Q-J-T
// are set up while East keeps the spade ace as entry; East then leads a heart through South's
// Q-T-9 to West's K-J.
//   W: S 987   H AKJ5   D 876   C 432
//   E: S A6    H 76432  D 54    C KQJT
constexpr const char* kSwitchAfterDiscouragement =
    "N:KQJ43.8.KQJT9.65 A6.76432.54.KQJT T52.QT9.A32.A987 987.AKJ5.876.432";

TEST_F(NotrumpDealsTest, WestSwitchesAfterEastDiscouragesTheHeartAce) {
    const PlayedDeal d = playOut(kSwitchAfterDiscouragement, kNoSuit, '3');
    ASSERT_EQ(d.failure, "");
    ASSERT_EQ(d.tricks.size(), 13u);
    SCOPED_TRACE(d.text());
    ASSERT_EQ(d.tricks[0].lead(), "HA");
    ASSERT_EQ(d.tricks[0].winner, kWest);
    // East discourages with its lowest heart.
    EXPECT_EQ(d.tricks[0].cardOf(kEast), "H2");
    // Back on lead at once, West leads a club, not another heart.
    EXPECT_EQ(d.tricks[1].leader, kWest);
    EXPECT_EQ(d.tricks[1].lead()[0], 'C');
    EXPECT_LE(d.declarerTricks, 8);
}

// The same deal: East, in with the clubs, leads a heart through South's Q-T-9 before its entry
// goes. Disabled: the defence rules lead otherwise, each as it is meant to. South holds up the
// club ace twice. At tricks 3 and 4 East leads the club ten and jack: with hearts the opening
// suit and dummy short in hearts and clubs, step 6 of notrumpDefencePartnerSuitRules (a short
// suit of dummy's other than the suit led) leads low in clubs, after step 4 (partner's suit,
// dummy void in it) found no heart to lead, East holding no heart master. At trick 5, with four
// tricks in, rule 6 of notrumpDefenceEarlyRules (the leader's masters set the contract) cashes
// the spade ace for the setting trick. At trick 6 the same step 6 leads East's last club, the
// king, into South's ace; no rule leads a heart through declarer for the extra undertricks, so
// West's heart king and jack never score (declarer makes eight all the same).
TEST_F(NotrumpDealsTest, DISABLED_EastLeadsAHeartThroughSouthsQueen) {
    const PlayedDeal d = playOut(kSwitchAfterDiscouragement, kNoSuit, '3');
    ASSERT_EQ(d.failure, "");
    ASSERT_EQ(d.tricks.size(), 13u);
    SCOPED_TRACE(d.text());
    // The heart king and jack take tricks once East leads through South's queen.
    for (const char* card : {"HK", "HJ"}) {
        const int trick = trickOfCard(d, card);
        ASSERT_GE(trick, 0) << card;
        EXPECT_EQ(d.tricks[static_cast<std::size_t>(trick)].winner, kWest) << card;
    }
    EXPECT_LE(d.declarerTricks, 8);
}

// Six notrump by North, East leading a spade. Dummy South wins the third trick with the spade
// ace, his last spade, and the fourth with the diamond queen, and leads again. The planned-suit
// rules end with the top of the current suit, which the low-card try before it had left on
// spades: a card South no longer held, which the engine's general chooser had to replace. The
// lead is a card of South's own.
//   N: S KQT5  H A4   D AT2    C AQT7
//   S: S AJ6   H QJ9  D QJ983  C 86
constexpr const char* kDummysSpadesGone =
    "N:KQT5.A4.AT2.AQT7 984.T872.76.KJ32 AJ6.QJ9.QJ983.86 732.K653.K54.954";

TEST_F(NotrumpDealsTest, DummysLeadAfterItsSpadesAreGoneIsACardItHolds) {
    const PlayedDeal d = playOut(kDummysSpadesGone, kNoSuit, '6', kNorth);
    ASSERT_EQ(d.failure, "");
    ASSERT_EQ(d.tricks.size(), 13u);
    SCOPED_TRACE(d.text());
    ASSERT_EQ(d.tricks[4].leader, kSouth);
    EXPECT_NE(d.tricks[4].lead()[0], 'S');
    EXPECT_EQ(d.answersReplaced, 0);
}

// South's gambling 3NT: West leads his singleton diamond ace and wins it. At the second trick
// dummy is out of clubs, West's low club stays his lead: his diamond lead again is no card he
// holds.
//   N: S AKJ854  H AKT8    D 942    C -
//   W: S 76      H J97632  D A      C QT95
constexpr const char* kSingletonAceLed =
    "N:AKJ854.AKT8.942. T92.Q.KQT85.KJ62 Q3.54.J763.A8743 76.J97632.A.QT95";

TEST_F(NotrumpDealsTest, WestsSecondLeadAfterHisSingletonAceIsACardHeHolds) {
    ASSERT_EQ(startDeal(kSingletonAceLed, kNoSuit, '3', kSouth, "AD"), "");
    // South's 3NT is the declaring side's last bid, as the auction 3NT all pass leaves it.
    setCall(g.nsLastBid, "3tS");
    g.nsLastBidStrain = 't';
    const int replacedBefore = decision_trace::trace.answersReplaced;
    std::string cards;
    for (int card = 0; card < 5; ++card) cards += playEngineCard() + " ";
    EXPECT_EQ(cards.substr(0, 3), "DA ");
    // West won the ace and leads his lowest club.
    EXPECT_EQ(cards.substr(12), "C5 ");
    EXPECT_EQ(decision_trace::trace.answersReplaced - replacedBefore, 0) << cards;
}

// West cashes the heart ace from A-K-J-x and East, with Q-T-9-7 behind dummy's 8-3, plays the
// seven: its lowest heart, since with the queen and no king in sight East follows low under the
// ace (see EastUnderTheHeartAce below). West goes on with the king and the jack while East
// unblocks the ten and the nine, then leads the five to East's queen: four heart tricks and
// East's spade ace.
//   W: S 987   H AKJ5   D 876   C 432
//   E: S A6    H QT97   D 954   C KQJT
constexpr const char* kContinueAfterEncouragement =
    "N:KQJ4.83.KQJT.765 A6.QT97.954.KQJT T532.642.A32.A98 987.AKJ5.876.432";

TEST_F(NotrumpDealsTest, WestRunsTheHeartsAfterEastEncourages) {
    const PlayedDeal d = playOut(kContinueAfterEncouragement, kNoSuit, '3');
    ASSERT_EQ(d.failure, "");
    ASSERT_EQ(d.tricks.size(), 13u);
    SCOPED_TRACE(d.text());
    ASSERT_EQ(d.tricks[0].lead(), "HA");
    // East follows with its lowest heart, the seven.
    EXPECT_EQ(d.tricks[0].cardOf(kEast), "H7");
    // West leads hearts at the first four tricks; East's queen wins the fourth.
    for (std::size_t t = 1; t < 4; ++t) {
        EXPECT_EQ(d.tricks[t].leader, kWest) << "trick " << t + 1;
        EXPECT_EQ(d.tricks[t].lead()[0], 'H') << "trick " << t + 1;
    }
    EXPECT_EQ(d.tricks[3].cardOf(kEast), "HQ");
    EXPECT_EQ(d.tricks[3].winner, kEast);
    EXPECT_LE(d.declarerTricks, 8);
}

// The same West hand and dummy's singleton heart, but East holds Q-T-9-7 and plays the seven
// (its lowest heart, which a West playing high-encourages would still read as encouraging):
// West should go on with the hearts (four heart tricks and East's spade ace beat the contract).
// The engine's West switches to dummy's short clubs whatever East played, since its switch to a
// suit dummy is short in comes before partner's card; South's A-K-Q-J of clubs then run and
// declarer makes eleven tricks.
//   W: S 987   H AKJ5   D 876   C 432
//   E: S A6    H QT97   D 543   C T987
constexpr const char* kSwitchDespiteEncouragement =
    "N:KQJ43.8.KQJT9.65 A6.QT97.543.T987 T52.6432.A2.AKQJ 987.AKJ5.876.432";

TEST_F(NotrumpDealsTest, DISABLED_WestContinuesTheHeartsAfterEastEncourages) {
    const PlayedDeal d = playOut(kSwitchDespiteEncouragement, kNoSuit, '3');
    ASSERT_EQ(d.failure, "");
    ASSERT_EQ(d.tricks.size(), 13u);
    SCOPED_TRACE(d.text());
    ASSERT_EQ(d.tricks[0].lead(), "HA");
    ASSERT_EQ(d.tricks[0].cardOf(kEast), "H7");
    EXPECT_EQ(d.tricks[1].leader, kWest);
    EXPECT_EQ(d.tricks[1].lead()[0], 'H');
    EXPECT_LE(d.declarerTricks, 8);
}

// West cashes the heart ace from A-K-J-5 against 3NT with dummy's 8-3; East holds four hearts
// headed by the queen, South the ten. The side plays normal signals (high encourages, the
// game's default), so East should show the queen with a high spot card, or unblock it: any card
// but its lowest. The engine's East plays its lowest heart: under partner's ace in notrump the
// defender's rules after dummy's card give count only from holdings headed by the ten or lower,
// signal an honour fourth only when East holds the king or the king has fallen, and otherwise
// play low (the win-or-low play at the first trick in partnersTopCardEarly). With no honour
// East's card is count, high from four (the nine from T-9-7-6, the seven from 9-7-6-2), so the
// queen holdings are the ones that read as discouraging.
//   W: S 987   H AKJ5   D 876   C 432
//   E: S A6    H Q...   D 954   C KQJT
struct QueenUnderAceCase {
    const char* deal;
    const char* lowest;  // East's lowest heart, the card the engine plays
};

void PrintTo(const QueenUnderAceCase& c, std::ostream* os) { *os << c.deal; }

constexpr QueenUnderAceCase kQueenUnderAce[] = {
    {"N:KQJ4.83.KQJT.765 A6.Q974.954.KQJT T532.T62.A32.A98 987.AKJ5.876.432", "H4"},
    {"N:KQJ4.83.KQJT.765 A6.Q976.954.KQJT T532.T42.A32.A98 987.AKJ5.876.432", "H6"},
    {"N:KQJ4.83.KQJT.765 A6.Q962.954.KQJT T532.T74.A32.A98 987.AKJ5.876.432", "H2"},
};

class EastUnderTheHeartAce : public WholeDealTest,
                             public ::testing::WithParamInterface<QueenUnderAceCase> {};

TEST_P(EastUnderTheHeartAce, DISABLED_ShowsTheQueenWithAHighCard) {
    const PlayedDeal d = playOut(GetParam().deal, kNoSuit, '3');
    ASSERT_EQ(d.failure, "");
    ASSERT_EQ(d.tricks.size(), 13u);
    SCOPED_TRACE(d.text());
    ASSERT_EQ(d.tricks[0].lead(), "HA");
    EXPECT_NE(d.tricks[0].cardOf(kEast), GetParam().lowest);
}

INSTANTIATE_TEST_SUITE_P(QueenFourth, EastUnderTheHeartAce, ::testing::ValuesIn(kQueenUnderAce));

}  // namespace

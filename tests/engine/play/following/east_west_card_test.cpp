// The following-play driver: whole deals in which it chooses every card played second, third
// and fourth, for every seat, always a legal card; and single tricks where the bridge answer
// is clear (second hand low, winning cheaply at fourth hand, ruffing and over-ruffing).
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/decision_trace.h"
#include "engine/core/global.h"
#include "engine/play/following/east_west_card.h"
#include "tests/engine/play/following/following_position.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/play_invariance.h"
#include "tests/support/record_fixture.h"

namespace {

class EastWestCardTest : public RecordTest {};

// The leader's card for the sweep: the lowest card of its longest suit.
void leadLowFromLongest() {
    AGlobal& g = sharedGlobal();
    loadSeatToPlay();
    const Seat seat = seatToPlay();
    Suit best = kNoSuit;
    int bestLength = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        int n = 0;
        while (n < 13 && heldRank(seat, suit, n + 1) != kNoCard) ++n;
        if (n > bestLength) {
            best = suit;
            bestLength = n;
        }
    }
    g.curSeat = seat;
    g.curSuit = best;
    g.curCardIndex = bestLength;
}

TEST_F(EastWestCardTest, EveryFollowingCardOfWholeDealsIsLegal) {
    const struct {
        const char* name;
        std::string_view deal;
        Seat declarer;
        Suit trumps;
        char level;
    } cases[] = {
        {"four solid suits, 3NT by South", kFourSolidSuits, kSouth, kNoSuit, '3'},
        {"four solid suits, 4H by West", kFourSolidSuits, kWest, kHearts, '4'},
        {"mid-play deal, 4S by South", kMidPlayDeal, kSouth, kSpades, '4'},
        {"mid-play deal, 3NT by East", kMidPlayDeal, kEast, kNoSuit, '3'},
        {"ruffing deal, 4H by South",
         "N:432.6532..QJT987 AKQJT.AJ4..AK654 .KQT987.AKQJT98. "
         "98765..765432.32",
         kSouth, kHearts, '4'},
        {"ruffing deal, 6C by East",
         "N:432.6532..QJT987 AKQJT.AJ4..AK654 .KQT987.AKQJT98. "
         "98765..765432.32",
         kEast, kClubs, '6'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(c.declarer, c.trumps, c.level);
        for (int trick = 1; trick <= 13; ++trick) {
            SCOPED_TRACE(trick);
            leadLowFromLongest();
            ASSERT_TRUE(playCardAtCursor());
            for (int position = 2; position <= 4; ++position) {
                loadSeatToPlay();
                playEastWestCard();
                ASSERT_TRUE(cursorCardIsLegal()) << "position " << position;
                ASSERT_TRUE(playCardAtCursor());
            }
            clearTrickFromTable();
        }
        EXPECT_TRUE(playInvariantsHold());
        EXPECT_EQ(g.tricksPlayed, 13);
    }
}

// The ruffing deal: South has the long diamonds and hearts, North is void in diamonds, East
// holds A-J-4 of hearts and no diamond, West the low diamonds and no heart.
constexpr std::string_view kRuffingDeal =
    "N:432.6532..QJT987 AKQJT.AJ4..AK654 .KQT987.AKQJT98. 98765..765432.32";

TEST_F(EastWestCardTest, TrickChoicesInSuitContracts) {
    const struct {
        const char* name;
        std::array<std::string_view, 3> played;  // the cards of trick 2 before the seat's
        int count;
        const char* expected;
    } cases[] = {
        // West follows to the diamond ace with its lowest diamond.
        {"second hand plays low", {"DA"}, 1, "D2"},
        // North ruffs the diamond with the five; East over-ruffs with the jack, not the ace.
        {"fourth hand over-ruffs with the lowest trump that wins", {"DA", "D2", "H5"}, 3, "HJ"},
        // North throws a club. One more trick would not set 4H, so East does not ruff: it
        // discards from its solid spades, the jack fourth showing the suit.
        {"fourth hand signals rather than ruff a trick that does not matter",
         {"DA", "D2", "C7"},
         3,
         "SJ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(kRuffingDeal));
        startPlayForTest(kSouth, kHearts, '4');
        // West leads a spade and South ruffs, to be on lead at trick 2.
        ASSERT_TRUE(playTrick({"S5", "S2", "ST", "H7"}));
        for (int k = 0; k < c.count; ++k) ASSERT_TRUE(playCard(c.played[k]));
        loadSeatToPlay();
        playEastWestCard();
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.expected);
    }
}

TEST_F(EastWestCardTest, FourthHandWinsAsCheaplyAsItCan) {
    // 3NT by West: North leads the club queen, dummy and South play low, and West, holding
    // A-K-3, takes the trick with the king.
    ASSERT_TRUE(
        dealFromPbn("N:432.6532.A2.QJT9 AKQJT.AJ4.Q3.872 .KQT987.KJT98.54 "
                    "98765..7654.AK63"));
    startPlayForTest(kWest, kNoSuit, '3');
    ASSERT_TRUE(playCard("CQ"));
    ASSERT_TRUE(playCard("C2"));
    ASSERT_TRUE(playCard("C4"));
    loadSeatToPlay();
    playEastWestCard();
    ASSERT_TRUE(cursorCardIsLegal());
    EXPECT_EQ(cursorCardName(), "CK");
}

TEST_F(EastWestCardTest, NorthsDummyWinsOverTheSecondHandsJack) {
    // 4S by South, dummy North with A-K-Q-4 of clubs: South wins the heart lead and leads a
    // club, West plays the jack, and dummy takes the trick rather than play the four.
    ASSERT_TRUE(
        dealFromPbn("N:543.543.543.AKQ4 T76.76.76.T98765 AKQJ2.AK2.AK2.32 "
                    "98.QJT98.QJT98.J"));
    startPlayForTest(kSouth, kSpades, '4');
    ASSERT_TRUE(playTrick({"HQ", "H3", "H7", "HK"}));
    ASSERT_TRUE(playCard("C3"));
    ASSERT_TRUE(playCard("CJ"));
    loadSeatToPlay();
    ASSERT_EQ(g.curSeat, kNorth);
    playEastWestCard();
    ASSERT_TRUE(cursorCardIsLegal());
    const std::string card = cursorCardName();
    EXPECT_TRUE(card == "CQ" || card == "CK" || card == "CA") << card;
}

}  // namespace

namespace {

class EastWestExitTest : public RecordTest {};

TEST_F(EastWestExitTest, ADecidedCardTheSeatCannotPlayIsReplaced) {
    // West follows to the diamond ace. A rule that left the cursor on an empty slot, or on a
    // spade while West holds diamonds, is overruled: West plays a diamond, and the answer is
    // counted with the answers the exit guard overrules, as the self-play driver reports them.
    const struct {
        const char* name;
        Suit suit;
        int index;
        bool kept;
    } cases[] = {
        {"an empty slot", kDiamonds, 9, false},
        {"a revoke", kSpades, 1, false},
        {"a legal card stands", kDiamonds, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(kRuffingDeal));
        startPlayForTest(kSouth, kHearts, '4');
        ASSERT_TRUE(playTrick({"S5", "S2", "ST", "H7"}));
        ASSERT_TRUE(playCard("DA"));
        loadSeatToPlay();
        g.curSuit = c.suit;
        g.curCardIndex = c.index;
        Flag decided = 1;
        const int replacedBefore = decision_trace::trace.answersOverruled;
        finishEastWestCardChoice(decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(decision_trace::trace.answersOverruled - replacedBefore, c.kept ? 0 : 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(g.curSuit, kDiamonds);
        if (c.kept) {
            EXPECT_EQ(g.curCardIndex, c.index);
        }
    }
}

}  // namespace

namespace {

class EastWestTrumpHolderTest : public RecordTest {};

// Deals for the seat holding a trump when no earlier rule has chosen its card. Spades are
// trumps in each.
//   4S by West, dummy East; South leads the club eight at trick 5 and West, second hand, holds
//   the 7-6-5 of clubs.
constexpr std::string_view kWestFollowsInClubs =
    "N:T952.T52.T752.92 AJ73.A876.63.KJ4 KQ8.Q9.AKJ9.AQT8 64.KJ43.Q84.7653";
//   4S by East, dummy West; South leads the heart four at trick 3 and East, fourth hand, has
//   no heart left.
constexpr std::string_view kEastVoidInHearts =
    "N:Q7.K86.T863.8743 KJ84.A.KQ952.A62 65.QJT9743.AJ.K5 AT932.52.74.QJT9";
//   2S by East, dummy West; North leads the diamond eight at trick 9 and East, second hand,
//   holds the 5-4 of diamonds; one more trick for the defence would not set the contract.
constexpr std::string_view kEastLateInDiamonds =
    "N:865.KQJ9.T983.A2 Q73.64.A54.Q8643 AT942.AT53.KJ7.5 KJ.872.Q62.KJT97";

TEST_F(EastWestTrumpHolderTest, GoesToTheVoidRulesWhetherOrNotItCanFollow) {
    using Trick = std::array<std::string_view, 4>;
    const std::vector<Trick> westTricks = {{"S2", "SA", "S8", "S4"},
                                           {"H6", "H9", "HK", "H2"},
                                           {"C3", "C9", "CJ", "CQ"},
                                           {"D9", "D4", "D2", "D3"}};
    const std::vector<Trick> eastTricks = {{"H3", "H2", "HK", "HA"}, {"D2", "DJ", "D4", "D3"}};
    const std::vector<Trick> lateTricks = {{"S2", "SJ", "S6", "S3"}, {"C7", "C2", "CQ", "C5"},
                                           {"C3", "DJ", "CK", "CA"}, {"H9", "H4", "H3", "H2"},
                                           {"D3", "DA", "D7", "D2"}, {"C4", "S4", "C9", "HK"},
                                           {"S9", "SK", "S5", "S7"}, {"H7", "HJ", "H6", "H5"}};
    const struct {
        const char* name;
        std::string_view deal;
        Seat declarer;
        char level;
        const std::vector<Trick>* tricks;      // played before the trick in question
        std::vector<std::string_view> played;  // that trick's cards before the seat's
        bool lateNote;  // the play-rule note that keeps a late follow out of the void rules
        const char* expected;
    } cases[] = {
        // Declarer can follow: its lowest club, not the top of its 7-6-5.
        {"a seat that can follow plays its lowest card",
         kWestFollowsInClubs,
         kWest,
         '4',
         &westTricks,
         {"C8"},
         false,
         "C5"},
        {"late in the hand, still the lowest card",
         kEastLateInDiamonds,
         kEast,
         '2',
         &lateTricks,
         {"D8"},
         false,
         "D4"},
        // The note keeps the void rules out: the plain follow plays the top of the 5-4.
        {"with the late note the plain follow decides",
         kEastLateInDiamonds,
         kEast,
         '2',
         &lateTricks,
         {"D8"},
         true,
         "D5"},
        // Void with trumps: the void rules ruff with the lowest trump rather than discard.
        {"a seat void in the suit led ruffs",
         kEastVoidInHearts,
         kEast,
         '4',
         &eastTricks,
         {"H4", "H5", "H8"},
         false,
         "S4"},
        // Early in the hand the note does not apply: still the lowest club.
        {"before the eighth trick the note changes nothing",
         kWestFollowsInClubs,
         kWest,
         '4',
         &westTricks,
         {"C8"},
         true,
         "C5"},
        // In 3S one more defensive trick sets the contract: the void rules play the lowest.
        {"with the note, a trick that would set the contract keeps the void rules",
         kEastLateInDiamonds,
         kEast,
         '3',
         &lateTricks,
         {"D8"},
         true,
         "D4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(c.declarer, kSpades, c.level);
        for (const Trick& trick : *c.tricks) ASSERT_TRUE(playTrick(trick));
        for (std::string_view card : c.played) ASSERT_TRUE(playCard(card));
        loadSeatToPlay();
        if (c.lateNote) g.playRuleFlagC = 1;
        playEastWestCard();
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.expected);
    }
}

}  // namespace

namespace {

class EastWestClosingStepsTest : public RecordTest {};

// Who reaches the void rules at the end of the cascade: a seat holding a trump in a trump
// contract; never a void seat without a trump, nor any seat in notrump, whose discard comes
// from the closing choice instead.
TEST_F(EastWestClosingStepsTest, OnlyASeatWithATrumpReachesTheVoidRules) {
    using Trick = std::array<std::string_view, 4>;
    const struct {
        const char* name;
        std::string_view deal;
        Seat declarer;
        Suit trumps;
        std::vector<Trick> tricks;             // played before the trick in question
        std::vector<std::string_view> played;  // that trick's cards before the seat's
        bool lateNote;  // the play-rule note that keeps a late follow out of the void rules
        const char* expected;
    } cases[] = {
        // 2H by West. At trick 11 North leads the diamond seven; dummy East has no diamond and
        // two trumps left. The late note does not stop it ruffing a trick nobody has ruffed.
        {"late note, an unruffed trick to ruff: the void rules ruff",
         kWestFollowsInClubs,
         kWest,
         kHearts,
         {{"S2", "SA", "S8", "S4"},
          {"H6", "H9", "HK", "H2"},
          {"C3", "C9", "CJ", "CQ"},
          {"D9", "D4", "D2", "D3"},
          {"C8", "C5", "C2", "CK"},
          {"S3", "SK", "S6", "S5"},
          {"DJ", "DQ", "D5", "D6"},
          {"H3", "H5", "HA", "HQ"},
          {"S7", "SQ", "H4", "S9"},
          {"C6", "HT", "C4", "CT"}},
         {"D7"},
         true,
         "H7"},
        // 2D by South. West leads a trump; East, third hand, has none: a low club from the
        // closing choice rather than the void rules' spade.
        {"void in trumps with no trump: the closing choice discards",
         kRuffingDeal,
         kSouth,
         kDiamonds,
         {},
         {"D2", "C7"},
         false,
         "C4"},
        // 2NT by East. East leads a club at trick 3 and South, with no club left, discards
        // by the closing choice: the spade ten, not the void rules' diamond seven.
        {"void in notrump: the closing choice discards",
         kEastLateInDiamonds,
         kEast,
         kNoSuit,
         {{"S2", "SJ", "S6", "S3"}, {"C7", "C2", "CQ", "C5"}},
         {"C3"},
         false,
         "ST"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(c.declarer, c.trumps, '2');
        for (const Trick& trick : c.tricks) ASSERT_TRUE(playTrick(trick));
        for (std::string_view card : c.played) ASSERT_TRUE(playCard(card));
        loadSeatToPlay();
        if (c.lateNote) g.playRuleFlagC = 1;
        playEastWestCard();
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.expected);
    }
}

}  // namespace

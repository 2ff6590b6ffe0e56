// What each card committed to a trick tells the computer: voids and ruffs, honours denied,
// the defenders' remembered cards, suit-preference signals and signal cards. The deals are
// played card by card through the table's commit path.
#include <array>
#include <ostream>
#include <string_view>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/play/support/card_inferences.h"
#include "engine/play/support/play_cursor.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/holdings.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

// Spades are trumps with South declaring: West is void in diamonds, East holds one club.
constexpr std::string_view kWestVoidInDiamonds =
    "N:K842.A73.KQJ.962 95.KQ9.T986543.Q AQJT6.65.A72.AK5 73.JT842..JT8743";
// Dummy (North) holds a single club; East a single diamond.
constexpr std::string_view kDummySingleClub =
    "N:K842.A73.KQJ96.2 95.KQ984.8.Q9863 AQJT6.65.A72.AK5 73.JT2.T543.JT74";
// East holds the jack of trumps and no diamond.
constexpr std::string_view kEastRuffsWithJack =
    "N:K842.A73.KQJ96.2 J5.KQ984..Q98643 AQT96.65.A72.AK5 73.JT2.T8543.JT7";

using Cards = std::vector<std::string_view>;

class CardInferencesTest : public RecordTest {
protected:
    // Deals, starts the play with South declaring and plays the cards in order, clearing each
    // complete trick from the table.
    void play(std::string_view deal, Suit trumps, const Cards& cards, char level = '4') {
        ASSERT_TRUE(dealFromPbn(deal));
        startPlayForTest(kSouth, trumps, level);
        playMore(cards);
    }

    void playMore(const Cards& cards) {
        for (std::string_view card : cards) {
            ASSERT_TRUE(playCard(card));
            if (g.currentTrick[4].rank != 0) clearTrickFromTable();
        }
        ASSERT_TRUE(playInvariantsHold());
    }

    Flag shownOut(Seat seat, Suit suit) const { return g.trickShownOut[seatIndexNSEW(seat)][suit]; }
    Flag ruffed(Seat seat, Suit suit) const { return g.seatSuitMarksA[seatIndexNSEW(seat)][suit]; }
    const SignalCell& remembered(Seat seat, Suit suit) const {
        return g.seatSuitSignalTable[seatIndexNSWE(seat)][suitIndexSHDC(suit)];
    }
    std::int32_t signalledSuit(Seat seat) const { return g.seatSignalSuit[seatIndexNEWS(seat)]; }
};

// ---- An impossible card --------------------------------------------------------------------

struct BadCardCase {
    const char* name;
    TheDeckRec card;
};

void PrintTo(const BadCardCase& c, std::ostream* os) {
    *os << c.name;
}

class ImpossibleCardTest : public CardInferencesTest,
                           public ::testing::WithParamInterface<BadCardCase> {};

TEST_P(ImpossibleCardTest, SetsTheLogicErrorAndLeavesTheTablesAlone) {
    play(kDummySingleClub, kSpades, {});
    g.curSeat = kWest;
    g.curSuit = kClubs;
    g.curCardIndex = 1;
    g.trickPosition = 1;
    g.currentTrick[1] = GetParam().card;
    const auto points = g.honourPointsPlayed;
    const auto shown = g.trickShownOut;
    const auto signals = g.signalCardTable;

    recordCardInferences();

    EXPECT_EQ(g.logicErrorFlag, 1);
    EXPECT_EQ(g.honourPointsPlayed, points);
    EXPECT_EQ(g.trickShownOut, shown);
    EXPECT_EQ(g.signalCardTable, signals);
    EXPECT_EQ(g.trickEndValueA, 0);
    EXPECT_EQ(g.ewTrumpsPlayed + g.nsTrumpsPlayed, 0);
    EXPECT_EQ(remembered(kWest, kClubs).first, 0);
}

INSTANTIATE_TEST_SUITE_P(BadCards, ImpossibleCardTest,
                         ::testing::Values(BadCardCase{"NoSuit", {kJack, 0, 0, kWest}},
                                           BadCardCase{"NoRank", {0, kClubs, 0, kWest}},
                                           BadCardCase{"RankAboveAce", {14, kClubs, 0, kWest}},
                                           BadCardCase{"NoSeat", {kJack, kClubs, 0, 0}},
                                           BadCardCase{"SuitFive", {kJack, 5, 0, kWest}}),
                         [](const auto& info) { return info.param.name; });

// ---- Voids, ruffs and the last card of a suit -----------------------------------------------

struct MarkCase {
    const char* name;
    std::string_view deal;
    Cards cards;
    Seat seat;
    Suit suit;
    Flag shownOut;
    Flag ruffed;
};

void PrintTo(const MarkCase& c, std::ostream* os) {
    *os << c.name;
}

class SeatMarkTest : public CardInferencesTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(SeatMarkTest, MarksTheSeatInTheSuitLed) {
    const MarkCase& c = GetParam();
    play(c.deal, kSpades, c.cards);
    EXPECT_EQ(shownOut(c.seat, c.suit), c.shownOut);
    EXPECT_EQ(ruffed(c.seat, c.suit), c.ruffed);
}

INSTANTIATE_TEST_SUITE_P(
    Plays, SeatMarkTest,
    ::testing::Values(
        // West discards a club on South's diamond: void at once.
        MarkCase{"DefenderDiscardIsVoid",
                 kWestVoidInDiamonds,
                 {"CJ", "C2", "CQ", "CA", "D2", "C3"},
                 kWest,
                 kDiamonds,
                 1,
                 0},
        // East follows with its singleton club: nothing is marked yet.
        MarkCase{"DefenderLastCardFollowingIsNotMarked",
                 kWestVoidInDiamonds,
                 {"CJ", "C2", "CQ"},
                 kEast,
                 kClubs,
                 0,
                 0},
        // Dummy's singleton club is on view once played.
        MarkCase{"DummyLastCardIsMarked", kDummySingleClub, {"CJ", "C2"}, kNorth, kClubs, 1, 0},
        // Dummy following with cards left in the suit.
        MarkCase{"DummyFollowingWithCardsLeft",
                 kWestVoidInDiamonds,
                 {"CJ", "C2", "CQ", "CA", "D2", "C3", "DK"},
                 kNorth,
                 kDiamonds,
                 0,
                 0},
        // East ruffs dummy's club lead: void and ruffed.
        MarkCase{"RuffMarksVoidAndRuff",
                 kWestVoidInDiamonds,
                 {"CJ", "C2", "CQ", "CA", "D2", "C3", "DK", "D3", "C6", "S5"},
                 kEast,
                 kClubs,
                 1,
                 1}),
    [](const auto& info) { return info.param.name; });

// ---- Signal cards ---------------------------------------------------------------------------

struct SignalCardCase {
    const char* name;
    Cards cards;
    Seat seat;
    Suit suit;
    Rank firstSignal;  // 0: none recorded
};

void PrintTo(const SignalCardCase& c, std::ostream* os) {
    *os << c.name;
}

class SignalCardTest : public CardInferencesTest,
                       public ::testing::WithParamInterface<SignalCardCase> {};

TEST_P(SignalCardTest, RecordsTheDefendersFirstLowCard) {
    const SignalCardCase& c = GetParam();
    play(kDummySingleClub, kSpades, c.cards);
    const auto& slots = g.signalCardTable[c.seat][c.suit];
    EXPECT_EQ(slots[1].rank, c.firstSignal);
    EXPECT_EQ(slots[1].suit, c.firstSignal == 0 ? 0 : c.suit);
    EXPECT_EQ(slots[2].rank, 0);
    if (c.firstSignal != 0) {
        EXPECT_EQ(g.signalCardTableBackup[c.seat][c.suit][1], slots[1]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Plays, SignalCardTest,
    ::testing::Values(
        // Second hand plays low under declarer's seven.
        SignalCardCase{"SecondHandLowUnderDeclarer",
                       {"CJ", "C2", "C3", "CA", "D7", "D3"},
                       kWest,
                       kDiamonds,
                       2},
        // Fourth hand low under dummy's winning king says nothing.
        SignalCardCase{"FourthHandUnderDummysWinner",
                       {"CJ", "C2", "C3", "CA", "D7", "D3", "DK", "D8"},
                       kEast,
                       kDiamonds,
                       0},
        // Third hand's eight under partner's jack at trick one.
        SignalCardCase{"ThirdHandMiddleCardAtTrickOne", {"CJ", "C2", "C8"}, kEast, kClubs, 7},
        // Third hand's three is not a middle card.
        SignalCardCase{"ThirdHandLowCardAtTrickOne", {"CJ", "C2", "C3"}, kEast, kClubs, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(CardInferencesTest, EachSeatKeepsItsOwnTwoSignalSlots) {
    play(kDummySingleClub, kSpades, {});
    // South signals once in clubs, West twice.
    g.curSeat = kSouth;
    g.curSuit = kClubs;
    g.curCardIndex = 3;  // the five
    recordSignalCard();
    g.curSeat = kWest;
    g.curCardIndex = 2;  // the ten
    recordSignalCard();
    g.curCardIndex = 4;  // the four
    recordSignalCard();
    g.curCardIndex = 3;  // a third card finds both slots full
    recordSignalCard();

    EXPECT_EQ(g.signalCardTable[kSouth][kClubs][1].rank, 4);
    EXPECT_EQ(g.signalCardTable[kSouth][kClubs][2].rank, 0);
    EXPECT_EQ(g.signalCardTable[kWest][kClubs][1].rank, kTen);
    EXPECT_EQ(g.signalCardTable[kWest][kClubs][2].rank, 3);
    EXPECT_EQ(g.signalCardTable[kWest][kClubs][3].rank, 0);
}

// ---- Remembered cards and suit-preference signals --------------------------------------------

struct HighLowCase {
    const char* name;
    std::string_view firstClub;   // East's card under partner's jack at trick one
    std::string_view secondClub;  // East's lead at trick four
    Rank first;
    Rank second;
    Suit signalled;
};

void PrintTo(const HighLowCase& c, std::ostream* os) {
    *os << c.name;
}

class HighLowTest : public CardInferencesTest, public ::testing::WithParamInterface<HighLowCase> {};

TEST_P(HighLowTest, ReadsADefendersHighLowAsItsSuit) {
    const HighLowCase& c = GetParam();
    play(kDummySingleClub, kSpades,
         {"CJ", "C2", c.firstClub, "CA",  // West leads, South wins
          "D7", "D3", "DK", "D8",         // dummy wins
          "H3", "HK", "H5", "H2",         // East wins
          c.secondClub});
    EXPECT_EQ(remembered(kWest, kClubs).first, kJack);
    EXPECT_EQ(remembered(kEast, kClubs).first, c.first);
    EXPECT_EQ(remembered(kEast, kClubs).second, c.second);
    EXPECT_EQ(signalledSuit(kEast), c.signalled);
    if (c.signalled != 0) {
        EXPECT_EQ(g.seatSignalSuitBackup[seatIndexNEWS(kEast)], c.signalled);
    }
}

INSTANTIATE_TEST_SUITE_P(Plays, HighLowTest,
                         ::testing::Values(
                             // Eight then three: a high-low in clubs.
                             HighLowCase{"EightThenThree", "C8", "C3", 7, 2, kClubs},
                             // Nine then eight touch: no signal.
                             HighLowCase{"TouchingCards", "C9", "C8", 8, 7, 0},
                             // Three then eight: low-high, the second card is not remembered.
                             HighLowCase{"LowHigh", "C3", "C8", 2, 0, 0}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CardInferencesTest, NothingIsRememberedAfterTheSixthTrick) {
    play(kDummySingleClub, kSpades, {"CJ", "C2", "C3", "CA",    // South
                                     "S6", "S3", "SK", "S5",    // North
                                     "S2", "S9", "ST", "S7",    // South
                                     "SJ", "H2", "S4", "H4",    // South
                                     "CK", "C4", "D6", "C6",    // South
                                     "C5", "CT", "D9", "C8"});  // West
    ASSERT_EQ(g.tricksPlayed, 6);
    EXPECT_EQ(remembered(kWest, kClubs).first, kJack);
    EXPECT_EQ(signalledSuit(kWest), kClubs);  // jack then four, at the fifth trick

    playMore({"DT"});
    EXPECT_EQ(remembered(kWest, kDiamonds).first, 0);
    EXPECT_EQ(remembered(kWest, kDiamonds).second, 0);
}

// ---- Honours under the winning card ---------------------------------------------------------

struct UnderWinnerCase {
    const char* name;
    Suit trumps;
    std::string_view eastCard;
    std::int32_t sideSuit;  // East-West's sideValue
    Flag eastMarked;
};

void PrintTo(const UnderWinnerCase& c, std::ostream* os) {
    *os << c.name;
}

class UnderWinnerTest : public CardInferencesTest,
                        public ::testing::WithParamInterface<UnderWinnerCase> {};

TEST_P(UnderWinnerTest, KingUnderTheAceNotesTheSuit) {
    const UnderWinnerCase& c = GetParam();
    play(kDummySingleClub, c.trumps, {"CJ", "C2", "C3", "CA", "H5", "H2", "HA", c.eastCard});
    EXPECT_EQ(g.sideValue[sideValueIndex(kEast)], c.sideSuit);
    EXPECT_EQ(g.sideValue[sideValueIndex(kNorth)], 0);
    EXPECT_EQ(shownOut(kEast, kHearts), c.eastMarked);
    if (c.sideSuit != 0) {
        EXPECT_EQ(g.sideValueBackup[sideValueIndex(kEast)], c.sideSuit);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Plays, UnderWinnerTest,
    ::testing::Values(UnderWinnerCase{"KingUnderAce", kSpades, "HK", kHearts, 1},
                      UnderWinnerCase{"QueenIsNotTheNextCard", kSpades, "HQ", 0, 0},
                      UnderWinnerCase{"NotInNotrump", kNoSuit, "HK", 0, 0}),
    [](const auto& info) { return info.param.name; });

// ---- The best-suit marks in notrump ---------------------------------------------------------

TEST_F(CardInferencesTest, AceOfAMarkedSuitClearsItsMarkInNotrump) {
    struct Case {
        std::int32_t leadPlanSuit;
        Flag diamondsAfter;
    };
    for (const Case c : {Case{-1, 0}, Case{0, 1}}) {
        SCOPED_TRACE(c.leadPlanSuit);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(kDummySingleClub));
        startPlayForTest(kSouth, kNoSuit, '3');
        g.leadPlanSuit = c.leadPlanSuit;
        // Marks in the order spades, hearts, diamonds, clubs: diamonds and clubs.
        g.bestSuitMarks[3] = 1;
        g.bestSuitMarks[4] = 1;
        playMore({"D3", "D6", "D8", "DA"});
        EXPECT_EQ(g.bestSuitMarks[3], c.diamondsAfter);
        EXPECT_EQ(g.bestSuitMarks[4], 1);
        EXPECT_EQ(g.bestSuitMarksBackup[3], c.diamondsAfter ? 0 : 1);
        EXPECT_EQ(g.bestSuitMarksBackup[4], 0);
    }
}

// ---- A high ruff below declarer's top trump -------------------------------------------------

TEST_F(CardInferencesTest, HighRuffBelowDeclarersAceIsMarkedInTrumps) {
    struct Case {
        std::string_view southCard;
        Flag eastMarkedInTrumps;
    };
    for (const Case c : {Case{"D2", 1}, Case{"SA", 0}}) {
        SCOPED_TRACE(c.southCard);
        resetSharedGlobalForTests();
        play(kEastRuffsWithJack, kSpades,
             {"CJ", "C2", "CQ", "CA",  // South
              "H5", "H2", "HA", "H4",  // North
              "DK", "SJ", c.southCard});
        EXPECT_EQ(shownOut(kEast, kSpades), c.eastMarkedInTrumps);
        EXPECT_EQ(shownOut(kEast, kDiamonds), 1);
        EXPECT_EQ(ruffed(kEast, kDiamonds), 1);
        EXPECT_EQ(g.ewTrumpsPlayed, 1);
        EXPECT_EQ(g.nsTrumpsPlayed, c.southCard == "SA" ? 1 : 0);
    }
}

// ---- A card chosen by the computer's rules --------------------------------------------------

// The rules leave their card as the card to play, which records it as the winning card before
// the table commits it; the card is still read against the card that was winning before it.
struct ChosenCardCase {
    const char* name;
    std::string_view deal;
    Cards before;             // committed as the user's cards
    std::string_view chosen;  // the card the rules chose
    Seat seat;                // the seat and suit read afterwards
    Suit suit;
    Rank signalCard;          // the seat's first signal card in the suit; 0 none
    Flag shownOut;            // the seat's mark in the suit
    std::int32_t sideSuit;    // the suit noted for the seat's side
};

void PrintTo(const ChosenCardCase& c, std::ostream* os) {
    *os << c.name;
}

class ChosenCardTest : public CardInferencesTest,
                       public ::testing::WithParamInterface<ChosenCardCase> {
protected:
    // The seat to play chooses the card as the rules do, then the table commits it.
    void playChosenCard(std::string_view text) {
        const TestCard card = testCard(text);
        const Seat seat = seatToPlay();
        playAsSeat(seat);
        g.curSuit = card.suit;
        g.curCardIndex = 0;
        for (int slot = 1; slot <= 13; ++slot) {
            if (g.handCards[seat][card.suit][slot].rank == card.rank) g.curCardIndex = slot;
        }
        ASSERT_NE(g.curCardIndex, 0) << text;
        recordCardToPlay();
        ASSERT_TRUE(playCardAtCursor());
    }
};

TEST_P(ChosenCardTest, ReadsTheCardAgainstTheCardWinningBeforeIt) {
    const ChosenCardCase& c = GetParam();
    play(c.deal, kSpades, c.before);
    playChosenCard(c.chosen);
    EXPECT_EQ(g.signalCardTable[c.seat][c.suit][1].rank, c.signalCard);
    EXPECT_EQ(shownOut(c.seat, c.suit), c.shownOut);
    EXPECT_EQ(g.sideValue[sideValueIndex(c.seat)], c.sideSuit);
}

INSTANTIATE_TEST_SUITE_P(
    Plays, ChosenCardTest,
    ::testing::Values(
        // West's three under declarer's seven is its signal card.
        ChosenCardCase{"SecondHandLowUnderDeclarer",
                       kDummySingleClub,
                       {"CJ", "C2", "C3", "CA", "D7"},
                       "D3",
                       kWest,
                       kDiamonds,
                       2,
                       0,
                       0},
        // East's king under dummy's ace denies the queen and notes hearts for East-West.
        ChosenCardCase{"KingUnderDummysAce",
                       kDummySingleClub,
                       {"CJ", "C2", "C3", "CA", "H5", "H2", "HA"},
                       "HK",
                       kEast,
                       kHearts,
                       0,
                       1,
                       kHearts},
        // South follows with the two of diamonds over East's ruff with the jack, South holding
        // the ace of trumps: East holds no higher trump.
        ChosenCardCase{"FollowingOverAHighRuff",
                       kEastRuffsWithJack,
                       {"CJ", "C2", "CQ", "CA", "H5", "H2", "HA", "H4", "DK", "SJ"},
                       "D2",
                       kEast,
                       kSpades,
                       0,
                       1,
                       0}),
    [](const auto& info) { return info.param.name; });

// ---- A king dropped under the ace in a slam ------------------------------------------------

// Six by South: West holds the singleton king of hearts under South's A-Q.
constexpr std::string_view kSingletonKingUnderAceQueen =
    "N:K842.J32.KQJ6.92 95.T98764.8743.Q AQJT6.AQ5.A2.AK5 73.K.T95.JT87643";
// The same with East holding the queen of hearts instead of the ten.
constexpr std::string_view kSingletonKingQueenOut =
    "N:K842.J32.KQJ6.92 95.Q98764.8743.Q AQJT6.AT5.A2.AK5 73.K.T95.JT87643";

struct SlamKingCase {
    const char* name;
    std::string_view deal;
    Suit trumps;
    Flag westMarked;
    Flag trumpRuleAfter;
};

void PrintTo(const SlamKingCase& c, std::ostream* os) {
    *os << c.name;
}

class SlamKingTest : public CardInferencesTest,
                     public ::testing::WithParamInterface<SlamKingCase> {};

TEST_P(SlamKingTest, KingUnderTheAceWithTheQueenPlacedIsMarked) {
    const SlamKingCase& c = GetParam();
    ASSERT_TRUE(dealFromPbn(c.deal));
    startPlayForTest(kSouth, c.trumps, '6');
    g.ewReverseSignals = 1;  // West's own honour under the ace tells nothing by itself
    g.playRuleFlagC = 1;
    playMore({"CJ", "C2", "CQ", "CA", "HA", "HK", "H2"});
    EXPECT_EQ(shownOut(kWest, kHearts), c.westMarked);
    EXPECT_EQ(g.playRuleFlagC, c.trumpRuleAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Slams, SlamKingTest,
    ::testing::Values(SlamKingCase{"QueenWithDeclarer", kSingletonKingUnderAceQueen, kNoSuit, 1, 1},
                      SlamKingCase{"QueenOutstanding", kSingletonKingQueenOut, kNoSuit, 0, 1},
                      // In trumps the slam's trump rule is dropped as well.
                      SlamKingCase{"KingOfTrumps", kSingletonKingUnderAceQueen, kHearts, 1, 0},
                      SlamKingCase{"KingOfTrumpsQueenOutstanding", kSingletonKingQueenOut, kHearts,
                                   0, 1}),
    [](const auto& info) { return info.param.name; });

// ---- The card led is noted ------------------------------------------------------------------

TEST_F(CardInferencesTest, TheCardLedIsNotedForTheEndOfTheTrick) {
    play(kDummySingleClub, kSpades, {"CJ"});
    EXPECT_EQ(g.trickEndValueA, kJack);
    EXPECT_EQ(g.trickEndValueB, kClubs);
    EXPECT_EQ(g.trickEndValueD, kWest);
    EXPECT_EQ(g.trickEndValuesBackup, (TheDeckRec{kJack, kClubs, 0, kWest}));
    EXPECT_EQ(g.honourPointsPlayed[seatIndexNSEW(kWest)], 1);
}

// ---- Cards that touch a known sequence ------------------------------------------------------

struct SequenceCase {
    const char* name;
    std::string_view dummy;   // dummy's spades, highest first
    std::string_view played;  // the spades played, highest first
    std::string_view east;    // East's spades; the card at the cursor is the first
    bool touches;
};

void PrintTo(const SequenceCase& c, std::ostream* os) {
    *os << c.name;
}

class SequenceTest : public RecordTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(SequenceTest, ForcedCardsBesideKnownSequences) {
    const SequenceCase& c = GetParam();
    g.dummyLetter = 'N';
    setHolding(kNorth, kSpades, c.dummy);
    setPlayed(kSpades, c.played);
    setHolding(kEast, kSpades, c.east);
    g.curSeat = kEast;
    g.curSuit = kSpades;
    g.curCardIndex = 1;
    EXPECT_EQ(cardTouchesKnownSequence(), c.touches);
}

INSTANTIATE_TEST_SUITE_P(
    Holdings, SequenceTest,
    ::testing::Values(
        // Dummy's A-K-Q over East's jack: the jack is next below dummy's sequence.
        SequenceCase{"JackBelowDummysTopSequence", "AKQ5", "", "J73", true},
        SequenceCase{"TenIsNotNextBelow", "AKQ5", "", "T73", false},
        // The ace has gone and East drops the king.
        SequenceCase{"KingUnderThePlayedAce", "Q85", "A", "K4", true},
        SequenceCase{"QueenUnderThePlayedAce", "J85", "A", "Q4", false},
        // Without the ace in dummy or among the played cards nothing is known.
        SequenceCase{"NoAceAnywhere", "KQ5", "J", "T94", false}),
    [](const auto& info) { return info.param.name; });

}  // namespace

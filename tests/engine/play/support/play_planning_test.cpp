// The planning notes taken at the start of the play, with North as declarer (the seat under
// the cursor) and South as dummy: suit plans, the hand that leads a suit's honours, honour
// suits, finesse suits, guarded honours, dummy's voids and the short-suit and ruffing notes.
#include <string>
#include <string_view>

#include "engine/core/final_contract.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_planning.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/holdings.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

// Every test starts with North declaring four hearts and South as dummy; tests that need another
// trump suit or level overwrite them afterwards.
class PlayPlanningTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        setPlayContract(kNorth, kHearts);
        // The level is held as a digit character, so '4' and not the number 4.
        g.callLevel = '4';
        g.seatSuitMarksD = {};
        playAsSeat(kNorth);
    }

    // North's and dummy South's holdings in one suit, with the counts brought up to date.
    void holdBoth(Suit suit, std::string_view north, std::string_view south) {
        // Only this suit is replaced; the other suits keep what earlier calls gave them. That lets
        // a test build both hands suit by suit, or reuse one suit for row after row.
        setHolding(kNorth, suit, north);
        setHolding(kSouth, suit, south);
        recount();
    }

    // The acting seat must be North before the recount, since the acting hand is the one counted.
    // The cursor is set last, so it stands on North whatever the two recounts do with it.
    void recount() {
        g.bidderSeat = kNorth;
        recountActingHand();
        refreshDummySuitCounts();
        g.curSeat = kNorth;
    }
};

// ---- Tests of the side's holding ----------------------------------------------------------

TEST_F(PlayPlanningTest, TenNineAndHonourWithTenInTheTopFive) {
    // The ten and a higher honour must lie in the same hand for honourWithTen: K-5-4-3-2 opposite
    // T-6 fails although the side holds both cards, while J-T-9 in South alone passes.
    struct Case {
        const char* north;
        const char* south;
        bool ten;
        bool nine;
        bool honourWithTen;
    };
    const Case cases[] = {
        {"AKT32", "54", true, false, true},
        {"K5432", "T6", true, false, false},   // South's ten, but South's top is the ten
        {"J5432", "T9", true, true, false},
        {"Q8765", "JT9", true, true, true},    // South's J-T
        {"876543", "92", false, true, false},
        {"AKQ876", "", false, false, false},
        {"765432", "T", true, false, false},
        {"AKQJ2", "", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.north) + " opposite " + c.south);
        holdBoth(kClubs, c.north, c.south);
        // The three questions take no suit argument and read curSuit, so it is set once the
        // holdings are in place.
        g.curSuit = kClubs;
        EXPECT_EQ(sideHoldsTenInTopFive(), c.ten);
        EXPECT_EQ(sideHoldsNineInTopFive(), c.nine);
        EXPECT_EQ(sideHoldsHonourWithTen(), c.honourWithTen);
    }
}

// ---- Suit plans ---------------------------------------------------------------------------

TEST_F(PlayPlanningTest, SuitsWorthRunningArePlanned) {
    struct Case {
        const char* what;
        const char* north;
        const char* south;
        Suit trumps;
        char level;
        bool planned;
    };
    // Neighbouring rows differ by little to pin the limits. Q-J-4-3-2 opposite K-6-5 is planned,
    // but with the ten in place of the jack it is not. K-Q-J-4-3-2 opposite a void is planned as
    // the trump suit and not at notrump.
    const Case cases[] = {
        {"K-Q-J-10-9 opposite three", "KQJT9", "432", kHearts, '4', true},
        {"A-K-Q-J-2 opposite three", "AKQJ2", "543", kHearts, '4', true},
        {"A-Q opposite J-x-x-x-x", "AQ2", "J6543", kHearts, '4', true},
        {"eleven cards from the ace", "AQT9876", "5432", kHearts, '4', true},
        {"A-K-10-2 opposite J-5-4-3", "AKT2", "J543", kHearts, '4', true},
        {"ace-king doubleton in seven cards", "AK3", "9876", kHearts, '4', false},
        {"ace and king apart, two high cards", "A5432", "K6", kHearts, '4', false},
        {"A-10 opposite K-x-x-x", "AT32", "K654", kHearts, '4', false},
        {"Q-10 opposite K-x-x", "QT432", "K65", kHearts, '4', false},
        {"Q-J opposite K-x-x", "QJ432", "K65", kHearts, '4', true},
        {"six trumps headed K-Q-J, dummy void", "KQJ432", "", kSpades, '4', true},
        {"the same six cards at notrump", "KQJ432", "", kNoSuit, '3', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both the note per suit and the one for the side are cleared for each row; otherwise the
        // plan from A-K-T-2 opposite J-5-4-3 could still stand when the next row expects none.
        g.solidSuitRunNsBySuit = {};
        g.solidSuitRunNs = 0;
        setTrumps(c.trumps);
        g.callLevel = c.level;
        // Both hands are emptied first, so spades are the only suit that can be planned and the
        // side's note can come from nothing else.
        for (Suit suit = kSpades; suit <= kDiamonds; ++suit) setHolding(kNorth, suit, "");
        for (Suit suit = kSpades; suit <= kDiamonds; ++suit) setHolding(kSouth, suit, "");
        holdBoth(kSpades, c.north, c.south);
        // The cursor is parked on a suit other than the one tested; the last check of the loop
        // then shows that markSuitPlans puts it back.
        g.curSuit = kDiamonds;
        markSuitPlans();
        EXPECT_EQ(g.solidSuitRunNsBySuit[kSpades].flag, c.planned ? 1 : 0);
        EXPECT_EQ(g.solidSuitRunNs, c.planned ? 1 : 0);
        EXPECT_EQ(g.curSuit, kDiamonds);
    }
}

// ---- The hand that leads a suit's honours -------------------------------------------------

TEST_F(PlayPlanningTest, HandThatLeadsTheHonours) {
    // A mark is the letter of the hand that should lead the honours, stored in that hand's own
    // block: 'N' in North's, 'S' in South's, and 0 for none.
    struct Case {
        const char* what;
        const char* north;
        const char* south;
        Suit trumps;
        char level;
        char northMark;  // seatSuitMarksD of North's block, '\0' none
        char southMark;
        Flag shown;  // seatShownSuit of North
        Flag flagK;
    };
    // With split king and queen the two-card honour hand gets the mark: North for K-5 opposite
    // Q-4-3, South for K-5-4 opposite Q-3. A-5 opposite K-4-3 is marked at the three level in
    // notrump; at the six level the mark gives way to flagK, and adding the queen to the ace drops
    // that too.
    const Case cases[] = {
        {"A-K-Q opposite a doubleton", "AKQ", "52", kHearts, '4', 0, 0, 1, 0},
        {"ace with small cards on both sides", "A43", "52", kHearts, '4', 'N', 0, 0, 0},
        {"dummy's ace with small cards", "52", "A43", kHearts, '4', 0, 'S', 0, 0},
        {"ace singleton opposite x-x-x", "A", "543", kHearts, '4', 'N', 0, 0, 0},
        {"short king opposite Q-x-x", "K5", "Q43", kHearts, '4', 'N', 0, 0, 0},
        {"K-x-x-x opposite a doubleton", "K543", "52", kHearts, '4', 0, 0, 0, 0},
        {"K-J-x-x opposite small", "KJ54", "32", kHearts, '4', 'N', 0, 0, 0},
        {"K-x-x opposite short queen", "K54", "Q3", kHearts, '4', 0, 'S', 0, 0},
        {"notrump game, A-x opposite K-x-x", "A5", "K43", kNoSuit, '3', 'N', 0, 0, 0},
        {"notrump slam, A-x opposite K-x-x", "A5", "K43", kNoSuit, '6', 0, 0, 0, 1},
        {"notrump slam, A-Q opposite K-x-x", "AQ", "K32", kNoSuit, '6', 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All three tables are cleared because a row checks for absent notes as well as present
        // ones.
        g.seatSuitMarksD = {};
        g.seatShownSuit = {};
        g.seatFlagK = {};
        setTrumps(c.trumps);
        g.callLevel = c.level;
        holdBoth(kSpades, c.north, c.south);
        markSuitHonourLeaders();
        EXPECT_EQ(g.seatSuitMarksD[seatIndexNSEW(kNorth)][kSpades], c.northMark);
        EXPECT_EQ(g.seatSuitMarksD[seatIndexNSEW(kSouth)][kSpades], c.southMark);
        EXPECT_EQ(g.seatShownSuit[seatIndexNSEW(kNorth)][kSpades], c.shown);
        // This table is indexed by suit in the order spades, hearts, diamonds, clubs, whereas the
        // suit constants put clubs before diamonds, hence the conversion.
        EXPECT_EQ(g.seatFlagK[suitIndexSHDC(kSpades)], c.flagK);
    }
}

// ---- Honour suits, finesses, guarded honours ----------------------------------------------

TEST_F(PlayPlanningTest, AllFourHonoursInAFiveOrSixCardSuit) {
    // The flag needs all four top honours between the hands and a combined length of five or six:
    // A-K-2 opposite Q-J-4 counts six and passes, one more small card makes seven and fails.
    struct Case {
        const char* north;
        const char* south;
        bool flagged;
    };
    const Case cases[] = {
        {"AK2", "QJ4", true},    // six cards, A-K-Q-J split
        {"AKQ", "J2", true},     // five cards
        {"AJ", "KQ32", true},
        {"AK32", "QJ4", false},  // seven cards
        {"AK3", "J42", false},   // no queen
        {"AKQJ", "", false},     // four cards
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.north) + " opposite " + c.south);
        g.suitFlagsF = {};
        holdBoth(kDiamonds, c.north, c.south);
        markPartnershipHonourSuits();
        EXPECT_EQ(g.suitFlagsF[kDiamonds], c.flagged ? 1 : 0);
    }
}

TEST_F(PlayPlanningTest, FinesseHoldingsInEitherHand) {
    struct Case {
        const char* north;
        const char* south;
        bool marked;
    };
    // A-J-3-2 opposite two small cards is marked, A-J-2 opposite three is not, and A-Q-J is marked
    // with only three cards. K-Q-J opposite the ace gets nothing.
    const Case cases[] = {
        {"AQJ", "432", true},   {"AJ32", "54", true},  {"AJ2", "543", false},
        {"AQ2", "543", false},  {"543", "AQJ5", true}, {"54", "AJ54", true},
        {"KQJ", "A32", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.north) + " opposite " + c.south);
        g.seatSuitMarksC = {};
        holdBoth(kHearts, c.north, c.south);
        markFinesseSuits();
        // The note is North's (blocks North, South, West, East) whichever hand holds the tenace.
        EXPECT_EQ(g.seatSuitMarksC[seatIndexNSWE(kNorth)][kHearts], c.marked ? 1 : 0);
        // South's entry stays 0 even in the rows where South holds the A-J or A-Q-J.
        EXPECT_EQ(g.seatSuitMarksC[seatIndexNSWE(kSouth)][kHearts], 0);
    }
}

TEST_F(PlayPlanningTest, GuardedHonoursToLeadToward) {
    struct Case {
        const char* north;
        bool noted;
    };
    // The length must be exact: the king with one small card, the queen with two. One card more or
    // fewer, or another top card, leaves no note.
    const Case cases[] = {{"K5", true},   {"K54", false}, {"Q54", true}, {"Q543", false},
                          {"Q5", false},  {"K", false},   {"A5", false}, {"J54", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.north);
        g.seatLedSuit = {};
        g.chosenSuit = 0;
        // Dummy holds two small cards in every row, so the result depends on North's holding
        // alone.
        holdBoth(kClubs, c.north, "32");
        markGuardedHonourSuits();
        // The note is kept in seatLedSuit, whose blocks run North, South, West, East;
        // trickShownOut and seatSuitMarksB swap the last two.
        EXPECT_EQ(g.seatLedSuit[seatIndexNSWE(kNorth)][kClubs], c.noted ? 1 : 0);
    }
}

// ---- Dummy's voids and short suits --------------------------------------------------------

TEST_F(PlayPlanningTest, DummysVoidsAreNotedForTheSeatUnderTheCursor) {
    holdBoth(kSpades, "AK", "Q5432");
    holdBoth(kHearts, "AK", "");
    holdBoth(kClubs, "AK", "QJ2");
    holdBoth(kDiamonds, "AK", "");
    // The cursor moves to South only now, because each holdBoth call puts it back on North and the
    // voids are written to the block of the cursor's seat.
    g.curSeat = kSouth;
    markDummyVoids();
    const int south = seatIndexNSEW(kSouth);
    EXPECT_EQ(g.trickShownOut[south][kSpades], 0);
    EXPECT_EQ(g.trickShownOut[south][kHearts], 1);
    EXPECT_EQ(g.trickShownOut[south][kClubs], 0);
    EXPECT_EQ(g.trickShownOut[south][kDiamonds], 1);
    EXPECT_EQ(g.trickShownOut[seatIndexNSEW(kNorth)][kHearts], 0);
}

TEST_F(PlayPlanningTest, ShortSuitNotesUseEachSuitsOwnCounts) {
    // North: A-2 spades, K-3 hearts, A-K-Q-9-8-7 clubs, 5-4-3 diamonds.
    // South: 4 spades, 5-2 hearts, J-T clubs, seven diamonds.
    holdBoth(kSpades, "A2", "4");
    holdBoth(kHearts, "K3", "52");
    holdBoth(kClubs, "AKQ987", "JT");
    holdBoth(kDiamonds, "543", "AKQJT98");
    // At notrump there is nothing to ruff with, so plannedSuitB must still be 0 at the end.
    setTrumps(kNoSuit);
    markShortSuitNotes();
    struct Case {
        Suit suit;
        Flag north;
        Flag south;
    };
    // Clubs: dummy's doubleton, but North's second card is the king.
    const Case cases[] = {
        {kSpades, 1, 1}, {kHearts, 1, 1}, {kClubs, 0, 0}, {kDiamonds, 0, 0}};
    // Each note goes into both hands' blocks. Hearts and clubs are both doubletons in dummy yet
    // differ, which a count or card carried over from another suit would upset.
    for (const Case& c : cases) {
        EXPECT_EQ(g.seatSuitMarksB[seatIndexNSEW(kNorth)][c.suit], c.north) << "suit " << c.suit;
        EXPECT_EQ(g.seatSuitMarksB[seatIndexNSEW(kSouth)][c.suit], c.south) << "suit " << c.suit;
    }
    EXPECT_EQ(g.plannedSuitB, 0);
}

TEST_F(PlayPlanningTest, DeclarerVoidInDummysLongSuitPlansToRuffIt) {
    // North: six spades, void in clubs; dummy South: seven clubs.
    ASSERT_TRUE(dealFromPbn(
        "N:AKQJ32.K32.AK32. T98.AQJT9.QJT.A6 54.54.54.KQJT987 76.876.9876.5432"));
    g.contractDeclarer = kNorth;
    g.dummyLetter = 'S';
    struct Case {
        Suit trumps;
        std::int32_t planned;
    };
    // The value planned is the trump suit that does the ruffing, not the clubs to be ruffed. With
    // hearts as trumps, where North has only three, nothing is planned.
    const Case cases[] = {{kSpades, kSpades}, {kNoSuit, 0}, {kHearts, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trumps);
        // The first row leaves spades here, and the later rows expect 0.
        g.plannedSuitB = 0;
        g.solidSuitRunNsBySuit = {};
        setTrumps(c.trumps);
        // Dummy is loaded first and declarer last, so that North's is the hand in play when the
        // notes are taken.
        loadHandForPlayOfSeat(kSouth);
        loadHandForPlayOfSeat(kNorth);
        refreshDummySuitCounts();
        markShortSuitNotes();
        EXPECT_EQ(g.plannedSuitB, c.planned);
    }
}

}  // namespace

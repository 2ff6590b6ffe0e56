// The general card chooser's final section once the sweeps are over: a defender late in a
// notrump hand with the sweeps ending on the kept club suit, and declarer in a suit contract.
#include "engine/play/card_choice/final_adjustments.h"

#include <string_view>

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/play/north_play/side_suit_notes.h"
#include "tests/support/holdings.h"
#include "tests/support/record_fixture.h"
#include "tests/engine/play/north_play/declarer_position.h"

namespace {

// South declares in notrump; East defends with the kept clubs at the cursor.
class FinalAdjustmentsTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        setPlayContract(kSouth, kNoSuit);
        g.callLevel = '3';
        g.callStrain = 't';
        g.curSeat = kEast;
        g.bidderSeat = kEast;
        g.actingLetter = 'E';
        g.trickPosition = 1;
        setHolding(kEast, kClubs, "Q32");
        setHolding(kNorth, kSpades, "QJ");
        setHolding(kNorth, kHearts, "Q98");
        setHolding(kNorth, kDiamonds, "Q98");
        setHolding(kSouth, kSpades, "T9");
        setHolding(kSouth, kHearts, "J76");
        setHolding(kSouth, kClubs, "KJ");
        setHolding(kWest, kSpades, "8");
        setHolding(kWest, kHearts, "T5");
        setHolding(kWest, kClubs, "T9");
        sweeps.keep1 = kClubs;
        sweeps.cleanExit = true;
        sweeps.r = 5;
        chooser.trumpsSettled = true;
        chooser.defender = true;
        chooser.tricks = 7;
        chooser.partner = kWest;
        chooser.dummy = kNorth;
        g.curSuit = kClubs;
        g.curCardIndex = 1;
    }

    // South, declarer, acts instead with North its partner; the sweeps ended neither clean nor
    // on a kept suit.
    void southDeclarerActs() {
        g.curSeat = kSouth;
        g.bidderSeat = kSouth;
        g.actingLetter = 'S';
        chooser.defender = false;
        chooser.partner = kNorth;
        sweeps.cleanExit = false;
        sweeps.keep1 = kNoSuit;
    }

    Flag decided = 0;
    Chooser chooser{decided};
    Sweeps sweeps;
};

TEST_F(FinalAdjustmentsTest, LateOnKeptSuitADefenderCashesAnotherMasterOnlyWithASmallCard) {
    // The sweeps left the loop on the kept club suit. East holds the spade master with two
    // small ones: the spade four is led instead of the club queen; a defender keeps a seven
    // or higher for later, so with A-K-7 the club queen stays at the cursor.
    struct Row {
        const char* what;
        std::string_view eastSpades;
        Suit suit;
        int slot;
    };
    const Row rows[] = {
        {"spade four: led", "AK4", kSpades, 3},
        {"spade seven: kept", "AK7", kClubs, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        setHolding(kEast, kSpades, row.eastSpades);
        finalSection(chooser, sweeps);
        EXPECT_EQ(g.curSuit, row.suit);
        EXPECT_EQ(g.curCardIndex, row.slot);
    }
}

TEST_F(FinalAdjustmentsTest, ADiscardFromTheKeptSuitGoesToASuitTheDefenderHoldsAllTheRestOf) {
    // Fifth trick, East discards on a heart lead with the kept club queen at the cursor. When
    // every spade still out is East's, the low spade is thrown instead; with a spade still in
    // dummy the club stays.
    struct Row {
        const char* what;
        std::string_view northSpades;
        std::string_view played;
        Suit suit;
        int slot;
    };
    const Row rows[] = {
        {"East holds the rest of the spades", "", "AKQT987432", kSpades, 3},
        {"dummy holds a spade", "4", "AKQT98732", kClubs, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        chooser.tricks = 5;
        chooser.suitLed = kHearts;
        g.trickPosition = 2;
        g.ledCardSuit = kHearts;
        setHolding(kEast, kSpades, "J65");
        setHolding(kNorth, kSpades, row.northSpades);
        setHolding(kNorth, kClubs, "A");
        setHolding(kSouth, kSpades, "");
        setHolding(kWest, kSpades, "");
        setPlayed(kSpades, row.played);
        finalSection(chooser, sweeps);
        EXPECT_EQ(g.curSuit, row.suit);
        EXPECT_EQ(g.curCardIndex, row.slot);
    }
}

// South declares in hearts with trumps still out; the sweeps are over from the fourth on.
class DeclarerFinalAdjustmentsTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        contract(kSouth, kHearts, '4');
        chooser.partner = kNorth;
        chooser.dummy = kNorth;
        chooser.tricks = 3;
        sweeps.r = 4;
    }

    Flag decided = 0;
    Chooser chooser{decided};
    Sweeps sweeps;
};

TEST_F(DeclarerFinalAdjustmentsTest, APlannedSuitGivesWayToTheMemoSuitWithoutAceAndKing) {
    // Diamonds, headed by our ace and king and planned, are at the cursor; spades are the
    // first candidate and clubs the memo suit. With the spade ace-king dealt to the side but
    // not the club ace-king, declarer turns to clubs; with both it stays in diamonds.
    struct Row {
        const char* what;
        std::string_view northClubs;
        Suit suit;
    };
    const Row rows[] = {
        {"clubs without the ace-king", "J84", kClubs},
        {"clubs with the ace-king too", "AK4", kDiamonds},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        setHolding(kSouth, kHearts, "K5");
        setHolding(kSouth, kClubs, "Q32");
        setHolding(kSouth, kDiamonds, "AK4");
        setHolding(kNorth, kSpades, "AK3");
        setHolding(kNorth, kHearts, "Q43");
        setHolding(kNorth, kClubs, row.northClubs);
        setHolding(kNorth, kDiamonds, "75");
        dealHoldings();
        markStarted(kDiamonds);
        sweeps.firstCandidate = kSpades;
        g.cardChoiceMemo = kClubs;
        g.curSuit = kDiamonds;
        g.curCardIndex = 1;
        EXPECT_EQ(finalSection(chooser, sweeps), Final::HandOver);
        EXPECT_EQ(g.curSuit, row.suit);
    }
}

TEST_F(FinalAdjustmentsTest, DeclarerSetsAsideADoubletonWhoseTopsWinOppositeLength) {
    // Declarer's ace doubleton of hearts at the cursor opposite dummy's K-Q-5: the suit runs
    // with the ace touching dummy's king, so it is set aside and the sweeps start again.
    // Opposite dummy's K-5 it is not.
    struct Row {
        const char* what;
        std::string_view northHearts;
        Final result;
    };
    const Row rows[] = {
        {"dummy's K-Q-5", "KQ5", Final::SweepAgain},
        {"dummy's K-5", "K5", Final::HandOver},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        southDeclarerActs();
        sweeps.r = 3;
        setHolding(kSouth, kHearts, "A2");
        setHolding(kNorth, kHearts, row.northHearts);
        g.curSuit = kHearts;
        g.curCardIndex = 1;
        const Final result = finalSection(chooser, sweeps);
        EXPECT_EQ(result, row.result);
        if (row.result == Final::SweepAgain) {
            EXPECT_EQ(sweeps.setAside, kHearts);
            EXPECT_EQ(g.curCardIndex, 0);
        }
    }
}

// Declarer in notrump at the cursor on the spade ten, spades already led by the seat: hearts,
// marked solid, are where partner holds none and South holds J-7-6. The solid marks no longer
// hold the hearts apart: they are cleared and the sweeps start again. With partner's Q-9-8 of
// hearts the marks stand.
TEST_F(FinalAdjustmentsTest, DeclarerClearsTheSolidMarksWhenPartnerIsVoidInASolidSuit) {
    struct Row {
        const char* what;
        std::string_view northHearts;
        Final result;
    };
    const Row rows[] = {
        {"dummy void in hearts", "", Final::SweepAgain},
        {"dummy's Q-9-8 of hearts", "Q98", Final::HandOver},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        sweeps = Sweeps{};
        chooser.ledMarks = {};
        chooser.solidMarks = {};
        SetUp();
        southDeclarerActs();
        setHolding(kNorth, kHearts, row.northHearts);
        chooser.ledMarks[kSpades] = kSpades;
        chooser.solidMarks[kHearts] = kHearts;
        g.curSuit = kSpades;
        g.curCardIndex = 1;
        EXPECT_EQ(finalSection(chooser, sweeps), row.result);
        const bool cleared = row.result == Final::SweepAgain;
        EXPECT_EQ(chooser.solidMarks[kHearts] == 0, cleared);
        if (cleared) {
            EXPECT_EQ(g.curCardIndex, 0);
        }
    }
}

// Fourth trick, declarer in notrump discards on a club lead with A-Q-4 of hearts at the cursor.
// Opposite dummy's K-2 the hearts run down through both hands: they are set aside and the
// sweeps start again. Opposite J-2, or once the ten has gone, they are not.
TEST_F(FinalAdjustmentsTest, EarlyDeclarerDiscardingKeepsASuitRunningThroughBothHands) {
    struct Row {
        const char* what;
        std::string_view northHearts;
        std::string_view played;
        Final result;
    };
    const Row rows[] = {
        {"dummy's K-2", "K2", "", Final::SweepAgain},
        {"dummy's J-2", "J2", "", Final::HandOver},
        {"dummy's K-2, the jack played", "K2", "J", Final::HandOver},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        sweeps = Sweeps{};
        chooser.ledMarks = {};
        chooser.solidMarks = {};
        SetUp();
        southDeclarerActs();
        chooser.tricks = 3;
        chooser.suitLed = kClubs;
        g.trickPosition = 2;
        g.ledCardSuit = kClubs;
        sweeps.r = 2;
        setHolding(kSouth, kClubs, "");
        setHolding(kSouth, kHearts, "AQ4");
        setHolding(kNorth, kHearts, row.northHearts);
        setPlayed(kHearts, row.played);
        g.curSuit = kHearts;
        g.curCardIndex = 3;
        EXPECT_EQ(finalSection(chooser, sweeps), row.result);
        if (row.result == Final::SweepAgain) {
            EXPECT_EQ(sweeps.setAside, kHearts);
            EXPECT_EQ(g.curCardIndex, 0);
        }
    }
}

TEST_F(FinalAdjustmentsTest, ADefenderOverDummysLowerTopCardTurnsToItsHonourSequence) {
    // East discards on a heart with the club queen at the cursor and A-Q-2 of spades over
    // dummy's Q-J. With dummy's club jack below the queen East turns to the spades and throws
    // the two. With dummy void in clubs dummy holds no lower top card: the club queen stays
    // for the hand-over.
    struct Row {
        const char* what;
        std::string_view northClubs;
        Final result;
        Suit suit;
        int slot;
    };
    const Row rows[] = {
        {"dummy's club jack: the spade two", "J", Final::Played, kSpades, 3},
        {"dummy void in clubs: the club queen stays", "", Final::HandOver, kClubs, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        sweeps.cleanExit = false;
        sweeps.keep1 = kNoSuit;
        chooser.suitLed = kHearts;
        g.trickPosition = 2;
        g.ledCardSuit = kHearts;
        g.defenceTarget = 0;
        setHolding(kEast, kSpades, "AQ2");
        setHolding(kNorth, kClubs, row.northClubs);
        recountActingHand();
        EXPECT_EQ(finalSection(chooser, sweeps), row.result);
        EXPECT_EQ(g.curSuit, row.suit);
        EXPECT_EQ(g.curCardIndex, row.slot);
    }
}

// East on lead at the fourth trick with the club queen at the cursor: clubs are the suit the
// defence aims at and the suit its side played last, so they are set aside and the sweeps look
// for another lead. When the side played hearts last, clubs stay.
TEST_F(FinalAdjustmentsTest, EarlyADefenderOnLeadSetsAsideTheTargetSuitItsSidePlayedLast) {
    struct Row {
        const char* what;
        Suit sideLast;
        Final result;
    };
    const Row rows[] = {
        {"side played clubs last", kClubs, Final::SweepAgain},
        {"side played hearts last", kHearts, Final::HandOver},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        sweeps = Sweeps{};
        chooser.ledMarks = {};
        chooser.solidMarks = {};
        SetUp();
        sweeps.cleanExit = false;
        sweeps.keep1 = kNoSuit;
        sweeps.r = 2;
        chooser.tricks = 3;
        g.defenceTarget = kClubs;
        g.curSuit = row.sideLast;
        recordLastSuitBySide();
        g.curSuit = kClubs;
        g.curCardIndex = 1;
        EXPECT_EQ(finalSection(chooser, sweeps), row.result);
        EXPECT_EQ(sweeps.setAside == kClubs, row.result == Final::SweepAgain);
    }
}

}  // namespace

TEST_F(FinalAdjustmentsTest, DeclarerDiscardingKeepsAceTenNineOverTheOutstandingHonour) {
    // Notrump, South discards on a heart with a spade at the cursor. The lead-low search finds
    // diamonds, where South holds A-10-9 with a higher honour and a low card gone: the ace-ten
    // stays over the honour still out, and the low spade is thrown, the next spade below the
    // cursor card being a six or lower.
    struct Row {
        const char* what;
        const char* south;  // PBN: spades.hearts.diamonds.clubs
        const char* diamondsPlayed;
        int cursor;
        int slot;
    };
    const Row rows[] = {
        {"the king gone, the ten at the cursor", "QT3..AT9.76", "K5", 2, 3},
        {"the queen gone, the ten at the cursor", "KT2..AT9.76", "Q4", 2, 3},
        {"the king gone, the queen at the cursor", "Q2..AT9.765", "K5", 1, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        southDeclarerActs();
        g.trickPosition = 2;
        g.ledCardSuit = kHearts;
        chooser.suitLed = kHearts;
        chooser.tricks = 6;
        sweeps.r = 4;
        setHandPbn(kSouth, row.south);
        setHandPbn(kNorth, "AJ.A4.64.AK");
        setHandPbn(kEast, "87.KQ9.J8.54");
        setHandPbn(kWest, "9654.J8.732.QJ");
        setPlayed(kDiamonds, row.diamondsPlayed);
        // The hands as dealt: the four aces between declarer and dummy.
        for (Seat seat : {kNorth, kSouth}) {
            int k = 1;
            for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
                for (int slot = 1; slot <= 13 && g.handCards[seat][suit][slot].rank != kNoCard;
                     ++slot) {
                    g.dealtHands[seat][k++] = TheDeckRec{g.handCards[seat][suit][slot].rank, suit,
                                                         0, 0};
                }
            }
        }
        recountActingHand();
        g.curSuit = kSpades;
        g.curCardIndex = row.cursor;
        EXPECT_EQ(finalSection(chooser, sweeps), Final::HandOver);
        EXPECT_EQ(g.curSuit, kSpades);
        EXPECT_EQ(g.curCardIndex, row.slot);
    }
}

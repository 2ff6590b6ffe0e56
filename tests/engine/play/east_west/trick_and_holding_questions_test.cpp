// The East-West questions about the trick in progress, the trumps, partner's and dummy's
// holdings, and the suit pickers for a lead or a switch, on positions written straight into
// the record. South is the seat under the cursor and the acting seat, North its partner; the
// contract says who is dummy.
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/play/east_west/card_searches.h"
#include "engine/play/east_west/dummy_holding_patterns.h"
#include "engine/play/east_west/lead_suit_pickers.h"
#include "engine/play/east_west/partner_trick_questions.h"
#include "engine/play/east_west/seat_marks.h"
#include "engine/play/east_west/suit_counts.h"
#include "engine/play/east_west/suit_memos.h"
#include "engine/play/east_west/switch_suit_pickers.h"
#include "engine/play/east_west/trick_end_predicates.h"
#include "engine/play/east_west/trick_progress_tests.h"
#include "engine/play/east_west/trump_and_auction_tests.h"
#include "engine/play/east_west_defence/plan_memo_seats.h"
#include "tests/engine/play/support/support_position.h"
#include "tests/support/auction_state.h"

namespace {

constexpr Rank kFive = 4;  // the ranks run from the two (1) to the ace (13)
constexpr Rank kSix = 5;

class TrickAndHoldingQuestionsTest : public SupportPositionTest {
protected:
    // The card winning the trick, which is also the card led.
    void winning(Seat seat, Suit suit, Rank rank) {
        g.trickWinningCard.seat = seat;
        g.trickWinningCard.suit = suit;
        g.trickWinningCard.rank = rank;
        g.currentTrick[1] = g.trickWinningCard;
    }
};

// West declares in notrump, East is dummy: South defends with North.
TEST_F(TrickAndHoldingQuestionsTest, OpponentWinningHighInThePlannedSuit) {
    struct Case {
        const char* what;
        Seat winner;
        Rank rank;
        bool planned;
        bool expected;
    };
    const Case cases[] = {
        {"West's queen in the suit the side planned", kWest, kQueen, true, true},
        {"partner's queen", kNorth, kQueen, true, false},
        {"West's jack", kWest, kJack, true, false},
        {"a suit the side did not plan", kWest, kKing, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        contract(kWest, kNoSuit, '3');
        g.curSuit = kClubs;
        g.solidSuitRunNsBySuit[kClubs].flag = c.planned ? 1 : 0;
        winning(c.winner, kClubs, c.rank);
        EXPECT_EQ(opponentWinningHighInPlannedSuit(), c.expected);
    }
}

TEST_F(TrickAndHoldingQuestionsTest, PartnerCanBeatTheWinningCard) {
    struct Case {
        const char* what;
        Suit trumps;
        const char* northHearts;
        const char* northSpades;
        bool expected;
    };
    const Case cases[] = {
        {"partner's queen over West's jack", kNoSuit, "Q2", "", true},
        {"partner's ten under it", kNoSuit, "T2", "", false},
        {"partner void with a trump", kSpades, "", "3", true},
        {"partner void without a trump", kSpades, "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        contract(kWest, c.trumps, '3');
        setHolding(kNorth, kHearts, c.northHearts);
        setHolding(kNorth, kSpades, c.northSpades);
        g.curSuit = kHearts;
        winning(kWest, kHearts, kJack);
        EXPECT_EQ(partnerCanBeatWinner(), c.expected);
    }
}

TEST_F(TrickAndHoldingQuestionsTest, PartnersTopCardControlsAndTheQueenUnderThePlayedKing) {
    struct Case {
        const char* what;
        const char* north;
        const char* south;
        const char* played;
        Rank winner;
        bool controls;
    };
    const Case cases[] = {
        {"partner's ace", "A5", "32", "", kFive, true},
        {"partner's king under the seat's ace", "K5", "A3", "", kFive, true},
        {"partner's king, the ace played and not winning", "K5", "Q3", "A", kSix, true},
        {"partner's king, the ace winning", "K5", "Q3", "A", kAce, false},
        {"partner's king with the ace out", "K5", "Q3", "", kSix, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        contract(kWest, kNoSuit, '3');
        setHolding(kNorth, kHearts, c.north);
        setHolding(kSouth, kHearts, c.south);
        setPlayed(kHearts, c.played);
        g.curSuit = kHearts;
        winning(kWest, kHearts, c.winner);
        EXPECT_EQ(partnerTopCardControls(), c.controls);
    }
    // The king played and the queen winning.
    setPlayed(kHearts, "KQ");
    winning(kWest, kHearts, kQueen);
    EXPECT_TRUE(queenWinsUnderPlayedKing());
    setPlayed(kHearts, "AQ");
    EXPECT_FALSE(queenWinsUnderPlayedKing());
}

// The seat's master three above its second card of the suit led, one of the two cards between
// played and the other out; only a ten or higher counts as played. Nothing at risk, so the safe
// form answers the same.
TEST_F(TrickAndHoldingQuestionsTest, MasterOverAGapWithOneCardPlayed) {
    struct Case {
        const char* what;
        const char* south;
        const char* played;
        bool expected;
    };
    const Case cases[] = {
        {"ace-jack, the king played and the queen out", "AJ3", "K", true},
        {"ace-jack, king and queen both out", "AJ3", "", false},
        {"the master jack over the eight, the ten played, the nine out", "J82", "AKQT", true},
        {"the master jack over the eight, the nine played, the ten out", "J82", "AKQ9", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        contract(kWest, kNoSuit, '3');
        setHolding(kSouth, kHearts, c.south);
        setPlayed(kHearts, c.played);
        winning(kWest, kHearts, kFive);
        g.curSuit = kClubs;
        EXPECT_EQ(masterTenaceWithGapPlayed(), c.expected);
        EXPECT_EQ(g.curSuit, kHearts);
        EXPECT_EQ(masterTenaceWithGapPlayedSafe(), c.expected);
    }
}

TEST_F(TrickAndHoldingQuestionsTest, WinnerTwoBelowTheSeatsTopCard) {
    contract(kWest, kNoSuit, '3');
    setHolding(kSouth, kHearts, "A32");
    // The king is gone and West's queen leads: the ace is now over the queen's head.
    setPlayed(kHearts, "KQ");
    winning(kWest, kHearts, kQueen);
    EXPECT_TRUE(winnerTwoBelowSeatTop());
    EXPECT_TRUE(rankPlayedInSuitLed(kKing));
    EXPECT_FALSE(rankPlayedInSuitLed(kJack));
    // West's jack: three below the ace.
    winning(kWest, kHearts, kJack);
    EXPECT_FALSE(winnerTwoBelowSeatTop());
    // The king still out.
    setPlayed(kHearts, "Q");
    winning(kWest, kHearts, kQueen);
    EXPECT_FALSE(winnerTwoBelowSeatTop());
}

TEST_F(TrickAndHoldingQuestionsTest, SeatsAroundTheTableAndTheirMarks) {
    contract(kWest, kSpades, '3');
    // South's left-hand opponent is West: its ruff of clubs is marked.
    g.curSuit = kClubs;
    g.seatSuitMarksA[seatIndexNSEW(kEast)][kClubs] = 1;
    EXPECT_FALSE(lhoHasRuffedSuit());
    g.seatSuitMarksA[seatIndexNSEW(kWest)][kClubs] = 1;
    EXPECT_TRUE(lhoHasRuffedSuit());

    g.planMemoA.seat = kEast;
    EXPECT_EQ(partnerOfPlanMemoASeat(), kWest);
    g.planMemoA.seat = kNoSeat;
    EXPECT_EQ(partnerOfPlanMemoASeat(), 0);

    // Dummy East's partner West is declarer: it has shown out of the diamonds led.
    winning(kNorth, kDiamonds, kFive);
    EXPECT_FALSE(declarerShownOutOfSuitLed());
    g.seatShownOut[seatIndexESWN(kWest)][kDiamonds] = 1;
    EXPECT_TRUE(declarerShownOutOfSuitLed());
}

// Partner's one-card plan note is cleared unless it names the trump suit. A note that names no
// suit is not "the trump suit" of a notrump contract, though both are kept as 0.
TEST_F(TrickAndHoldingQuestionsTest, PartnersPlanNoteClearedUnlessInTrumps) {
    const struct {
        const char* what;
        Suit trumps;
        Seat planSeat;
        Suit planSuit;
        int count;
        bool cleared;
    } cases[] = {
        {"partner's note in a side suit", kHearts, kNorth, kSpades, 1, true},
        {"partner's note in trumps", kHearts, kNorth, kHearts, 1, false},
        {"an opponent's note", kHearts, kEast, kSpades, 1, false},
        {"partner's note of a second card", kHearts, kNorth, kSpades, 2, false},
        {"partner's note in notrump", kNoSuit, kNorth, kClubs, 1, true},
        {"partner's note naming no suit in notrump", kNoSuit, kNorth, kNoSuit, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        contract(kWest, c.trumps, '3');
        g.northPlanRecord = {c.planSuit, c.planSeat, 'b', c.count, 'b'};
        EXPECT_EQ(clearNorthPlanForPartner(), c.cleared);
        EXPECT_EQ(g.northPlanRecord.seat, c.cleared ? kNoSeat : c.planSeat);
    }
}

TEST_F(TrickAndHoldingQuestionsTest, TopTrumpsAndTheContractMade) {
    struct Case {
        const char* what;
        const char* south;
        const char* played;
        const char* west;
        bool half;
        bool allTop;
    };
    const Case cases[] = {
        {"A-K-Q-J against the last trump, the ten", "AKQJ", "98765432", "T", true, true},
        {"A-K-Q-2: the two is beaten by the ten", "AKQ2", "J9876543", "T", true, false},
        {"A-K-Q with six trumps still out", "AKQ", "5432", "T", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetSharedGlobalForTests();
        contract(kSouth, kSpades, '4');
        setHolding(kSouth, kSpades, c.south);
        setHolding(kWest, kSpades, c.west);
        setPlayed(kSpades, c.played);
        countHands();
        EXPECT_EQ(holdsHalfOfOutstandingTrumps(), c.half);
        EXPECT_EQ(holdsAllTopTrumps(), c.allTop);
    }
    // Four spades need ten tricks.
    g.nsTricksWon = 9;
    EXPECT_FALSE(contractMadeBySide());
    g.nsTricksWon = 10;
    EXPECT_TRUE(contractMadeBySide());
}

TEST_F(TrickAndHoldingQuestionsTest, TenaceOverPartnersPlayedCard) {
    struct Case {
        const char* what;
        const char* south;
        Seat jackPlayedBy;
        bool expected;
    };
    const Case cases[] = {
        {"A-Q with partner's jack played: the king is the one card between", "AQ", kNorth, true},
        {"the jack played by an opponent", "AQ", kEast, false},
        {"no master", "KJ", kNorth, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        contract(kWest, kNoSuit, '3');
        setHolding(kSouth, kHearts, c.south);
        g.suitCardsOut[kHearts] = suitSlots(kHearts, "J", c.jackPlayedBy);
        g.curSuit = kHearts;
        EXPECT_EQ(tenaceOverPartnersPlayedCard(), c.expected);
    }
}

TEST_F(TrickAndHoldingQuestionsTest, CoversAndPlayedRuns) {
    struct Case {
        const char* what;
        const char* south;
        const char* played;
        Rank winner;
        bool covers;
    };
    const Case cases[] = {
        {"the king over a fresh queen", "K52", "Q", kQueen, true},
        {"ace-king over the queen: two cards over it", "AK5", "Q", kQueen, false},
        {"the queen second over a fresh jack", "KQ5", "J", kJack, true},
        {"the queen played after the king", "A52", "KQ", kQueen, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        contract(kWest, kNoSuit, '3');
        setHolding(kSouth, kHearts, c.south);
        setPlayed(kHearts, c.played);
        g.curSuit = kHearts;
        winning(kWest, kHearts, c.winner);
        EXPECT_EQ(holdsCoverOverFreshHonour(), c.covers);
    }

    const struct {
        const char* played;
        Rank winner;
        bool tops;
    } runs[] = {
        {"A", kAce, true},       {"AKQ", kQueen, true}, {"AK", kKing, false},
        {"KQ", kQueen, true},    {"Q", kQueen, false},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.played);
        setPlayed(kClubs, r.played);
        winning(kWest, kClubs, r.winner);
        EXPECT_EQ(winnerTopsPlayedRun(), r.tops);
    }

    // Dummy East's second heart below the seat's.
    setHolding(kSouth, kHearts, "K9");
    setHolding(kEast, kHearts, "A8");
    g.curSuit = kHearts;
    EXPECT_TRUE(secondCardAboveDummysSecond());
    setHolding(kEast, kHearts, "AT");
    EXPECT_FALSE(secondCardAboveDummysSecond());
}

TEST_F(TrickAndHoldingQuestionsTest, ShortHonourInDummysLongestSuit) {
    contract(kWest, kNoSuit, '3');
    setHolding(kSouth, kHearts, "K5");
    g.playDecisionFlagA = 0;
    // Dummy 2-5-3-3: hearts strictly longest, the seat's king doubleton there.
    g.dummyHeldCounts[kSpades] = 2;
    g.dummyHeldCounts[kHearts] = 5;
    g.dummyHeldCounts[kClubs] = 3;
    g.dummyHeldCounts[kDiamonds] = 3;
    markShortHonourInLongest();
    EXPECT_EQ(g.playDecisionFlagA, kHearts);
    // A tie for the longest: nothing noted.
    g.playDecisionFlagA = 0;
    g.dummyHeldCounts[kSpades] = 5;
    markShortHonourInLongest();
    EXPECT_EQ(g.playDecisionFlagA, 0);
}

TEST_F(TrickAndHoldingQuestionsTest, PartnersTrumpsOutrankForTheRest) {
    const struct {
        int tricksPlayed;
        bool expected;
    } cases[] = {{11, true}, {10, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tricksPlayed);
        contract(kWest, kSpades, '4');
        setHolding(kSouth, kSpades, "32");
        setHolding(kNorth, kSpades, "KQ");
        countHands();
        g.tricksPlayed = c.tricksPlayed;
        EXPECT_EQ(partnerTrumpsOutrankForRest(), c.expected);
    }
}

TEST_F(TrickAndHoldingQuestionsTest, CardAboveDummyAndTheWinner) {
    // South declares, North is dummy with the king of hearts; West's ten wins so far.
    contract(kSouth, kNoSuit, '3');
    setHolding(kSouth, kHearts, "AQ95");
    setHolding(kNorth, kHearts, "K");
    g.curSuit = kHearts;
    winning(kWest, kHearts, kTen);
    ASSERT_TRUE(findCardAboveDummyTopAndWinner());
    EXPECT_EQ(g.chosenCardIndex, 1);
    setHolding(kNorth, kHearts, "8");
    ASSERT_TRUE(findCardAboveDummyTopAndWinner());
    EXPECT_EQ(g.chosenCardIndex, 2);
    g.curSuit = kClubs;
    EXPECT_FALSE(findCardAboveDummyTopAndWinner());
}

TEST_F(TrickAndHoldingQuestionsTest, RuffingTrumpRaisedAgainstPartnersOverruff) {
    struct Case {
        const char* what;
        int chosenSlot;
        int expectedSlot;
    };
    const Case cases[] = {
        {"the three would waste the ruff: the king", 3, 2},
        {"already the second trump", 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        contract(kSouth, kHearts, '4');
        setHolding(kSouth, kHearts, "AK32");
        setHolding(kNorth, kHearts, "QJ");
        setHolding(kSouth, kClubs, "7654");
        setHolding(kNorth, kClubs, "98");
        countHands();
        g.chosenSuit = kClubs;
        g.curCardIndex = c.chosenSlot;
        EXPECT_EQ(adjustRuffingTrump(), kHearts);
        EXPECT_EQ(g.curSuit, kHearts);
        EXPECT_EQ(g.curCardIndex, c.expectedSlot);
    }
    // Honours: the ace with the nine second plays from the top.
    setHolding(kSouth, kHearts, "A9");
    EXPECT_EQ(trumpIndexForHonours(), 1);
}

TEST_F(TrickAndHoldingQuestionsTest, LeadSuitPickers) {
    // Hearts are trumps; clubs are short and low in both hands.
    contract(kSouth, kHearts, '4');
    setHolding(kSouth, kHearts, "52");
    setHolding(kNorth, kHearts, "43");
    setHolding(kSouth, kClubs, "T4");
    setHolding(kNorth, kClubs, "83");
    ASSERT_TRUE(pickShortLowSuitBothHands());
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.chosenCardIndex, 2);

    // The seat's singleton ace of diamonds under partner's K-Q-J, the current fit short.
    resetSharedGlobalForTests();
    contract(kSouth, kHearts, '4');
    setHolding(kSouth, kDiamonds, "A");
    setHolding(kNorth, kDiamonds, "KQJ");
    g.curSuit = kClubs;
    combinedLengths(0, 0, 4, 4);
    ASSERT_TRUE(pickSingletonAceOppositeJack());
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    combinedLengths(0, 0, 6, 4);
    EXPECT_FALSE(pickSingletonAceOppositeJack());

    // K-10-3 opposite Q-9-2, ace and jack out, six cards: queen-high in both hands.
    resetSharedGlobalForTests();
    contract(kSouth, kNoSuit, '3');
    setHolding(kSouth, kSpades, "KT3");
    setHolding(kNorth, kSpades, "Q92");
    combinedLengths(6, 0, 0, 0);
    ASSERT_TRUE(pickSuitBothQueenHighMissingAce());
    EXPECT_EQ(g.chosenSuit, kSpades);
    combinedLengths(7, 0, 0, 0);
    EXPECT_FALSE(pickSuitBothQueenHighMissingAce());

    // A-8-3-2 opposite K-5-4: the top honours split over small cards.
    resetSharedGlobalForTests();
    contract(kSouth, kNoSuit, '3');
    setHolding(kSouth, kHearts, "A832");
    setHolding(kNorth, kHearts, "K54");
    ASSERT_TRUE(pickSuitWithSplitTopHonours());
    EXPECT_EQ(g.chosenSuit, kHearts);
    setHolding(kNorth, kHearts, "K5");
    EXPECT_FALSE(pickSuitWithSplitTopHonours());

    // The side controls clubs with the seat's ace; a suit outside 1..4 answers false.
    setHolding(kSouth, kClubs, "A2");
    g.curSuit = kHearts;
    EXPECT_FALSE(suitControlledBySideFor(5));
    EXPECT_EQ(g.curSuit, kHearts);
    EXPECT_TRUE(suitControlledBySideFor(kClubs));
    EXPECT_EQ(g.curSuit, kClubs);
}

TEST_F(TrickAndHoldingQuestionsTest, AnsweringASuitWithItsLowestCard) {
    // South declares (North dummy): the lowest card is the seat's last.
    contract(kSouth, kNoSuit, '3');
    setHolding(kSouth, kClubs, "K32");
    setHolding(kNorth, kClubs, "54");
    countHands();
    g.curSuit = kClubs;
    Suit suit = kClubs;
    bool found = false;
    answerSuitWithLowestCard(suit, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(suit, kDiamonds);
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.chosenCardIndex, 3);
    // A defender reads dummy's count.
    contract(kWest, kNoSuit, '3');
    setHolding(kEast, kClubs, "54");
    countHands();
    suit = kClubs;
    answerSuitWithLowestCard(suit, found);
    EXPECT_EQ(g.chosenCardIndex, 2);
}

TEST_F(TrickAndHoldingQuestionsTest, DummyControlsTheSuit) {
    struct Case {
        const char* what;
        Suit trumps;
        const char* dummyHearts;
        const char* dummySpades;
        const char* seatHearts;  // dealt and still held
        bool expected;
    };
    const Case cases[] = {
        {"dummy's guarded king", kNoSuit, "K5", "", "", true},
        {"dummy's bare king in notrump", kNoSuit, "K", "", "", false},
        {"dummy's singleton with five trumps", kSpades, "5", "AKQ32", "", true},
        {"dummy's singleton with two trumps", kSpades, "5", "32", "", false},
        {"five trumps, the seat dealt K-4: its king is not ruffed out", kSpades, "5", "AKQ32",
         "K4", false},
        {"five trumps, the seat dealt A-K-6: not K-x, dummy still ruffs", kSpades, "5", "AKQ32",
         "AK6", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        contract(kWest, c.trumps, '3');
        setHolding(kEast, kHearts, c.dummyHearts);
        setHolding(kEast, kSpades, c.dummySpades);
        setHolding(kSouth, kHearts, c.seatHearts);
        setWorkHolding(kHearts, c.seatHearts);
        g.curSuit = kHearts;
        EXPECT_EQ(dummyControlsSuit(), c.expected);
    }
    // Notrump: the seat's ace-king suit runs whatever dummy holds.
    contract(kWest, kNoSuit, '3');
    setHolding(kSouth, kHearts, "");
    setHolding(kSouth, kClubs, "AK3");
    ASSERT_TRUE(aceKingSuitOutsideDummyRuff());
    EXPECT_EQ(g.chosenSuit, kClubs);
}

TEST_F(TrickAndHoldingQuestionsTest, SuitToSwitchToFromDummysHoldings) {
    // South declares, North is dummy with spades and hearts; South holds hearts too.
    contract(kSouth, kNoSuit, '3');
    setHolding(kNorth, kSpades, "K2");
    setHolding(kNorth, kHearts, "Q3");
    setHolding(kSouth, kHearts, "54");
    g.curSeat = kSouth;
    winning(kWest, kClubs, kAce);
    setPlayed(kClubs, "A");
    ASSERT_TRUE(pickDummySuitForSwitch());
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.curSeat, kSouth);
    // A low card winning with nothing above it played: no switch.
    g.chosenSuit = 0;
    setPlayed(kClubs, "5");
    winning(kWest, kClubs, kFive);
    EXPECT_FALSE(pickDummySuitForSwitch());

    // Both the cursor seat and partner hold hearts without the master; hearts left out.
    g.curSeat = kNorth;
    EXPECT_TRUE(pickSuitWithoutMasterBoth(kSpades, kNoSuit, kSouth));
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_FALSE(pickSuitWithoutMasterBoth(kHearts, kNoSuit, kSouth));
}

TEST_F(TrickAndHoldingQuestionsTest, AceQueenOverTheLeftHandOpponentsBid) {
    struct Case {
        const char* what;
        const char* south;
        const char* lastBid;
        bool noted;
    };
    const Case cases[] = {
        {"A-Q over West's hearts, king and jack out", "AQ3", "1hW", true},
        {"A-Q under East's bid", "AQ3", "1hE", false},
        {"A-J: no tenace", "AJ3", "1hW", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetSharedGlobalForTests();
        contract(kWest, kNoSuit, '3');
        g.sideSeatLetterMark[1] = ' ';
        g.sideSeatLetterMark[2] = ' ';
        setCall(g.ewLastBid, c.lastBid);
        setHolding(kSouth, kHearts, c.south);
        setHolding(kNorth, kHearts, "5432");
        combinedLengths(0, 8, 0, 0);
        g.curSuit = kHearts;
        g.playMemoJ = 0;
        EXPECT_EQ(memoAceQueenOverLhoBid(), c.noted);
        EXPECT_EQ(g.playMemoJ, c.noted ? kHearts : 0);
    }
}

TEST_F(TrickAndHoldingQuestionsTest, NoPartnerRuffEntryWithoutASuitToRuff) {
    // Nothing for partner to ruff: no plan, and the cursor suit is put back.
    contract(kWest, kSpades, '4');
    setHolding(kSouth, kHearts, "AKQ2");
    setHolding(kNorth, kSpades, "32");
    countHands();
    g.curSuit = kClubs;
    EXPECT_FALSE(pickSuitForPartnerRuffEntry());
    EXPECT_EQ(g.curSuit, kClubs);
}

}  // namespace

// Partner's bare nine of hearts after the ace, king, queen, jack and ten have gone is the
// winner when the trumps are no threat or when no signal says partner can be ruffed: in
// notrump, and in spades with the trumps still out but no signal in the suit.
TEST_F(TrickAndHoldingQuestionsTest, PartnersNineWinsAfterTheHonoursHaveGone) {
    const struct {
        const char* what;
        Suit trumps;
    } cases[] = {
        {"notrump", kNoSuit},
        {"spades, trumps still out, no signal", kSpades},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        contract(kWest, c.trumps, '3');
        setHolding(kNorth, kHearts, "9");
        setHolding(kSouth, kHearts, "");
        setPlayed(kHearts, "AKQJT");
        g.curSuit = kHearts;
        EXPECT_TRUE(partnerTopIsWinner());
    }
}

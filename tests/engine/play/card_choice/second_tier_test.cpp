// The second tier of the card chooser: the key suit kept under partner's winner, trumps as the memo
// suit fourth in hand, the master kept once trumps are drawn, and a defender's minor over dummy.
#include "engine/play/card_choice/second_tier.h"

#include <string_view>

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/suit_plans.h"
#include "tests/support/holdings.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class SecondTierTest : public RecordTest {};

TEST_F(SecondTierTest, ShortKeySuitWithATopHonourIsKeptWhenPartnerCanWinAgain) {
    // Notrump, North's diamond ace wins the trick and South, void, discards third. South's
    // king doubleton of spades, the key suit, with North void there: while North can win
    // again in hearts (South's ace opposite North's K-Q), the spades are marked as the suit
    // to keep. With South's hearts low, North has no other winner and nothing marks them.
    struct Row {
        const char* what;
        std::string_view southHearts;
        Flag marked;
    };
    const Row rows[] = {
        {"North wins again in hearts", "A3", 1},
        {"no other winner for North", "32", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        resetSharedGlobalForTests();
        setPlayContract(kSouth, kNoSuit);
        g.callLevel = '3';
        g.tricksPlayed = 6;
        setHolding(kSouth, kSpades, "K4");
        setHolding(kSouth, kHearts, row.southHearts);
        setHolding(kSouth, kClubs, "T9");
        setHolding(kNorth, kHearts, "KQ");
        setHolding(kNorth, kDiamonds, "KQ");
        setHolding(kEast, kSpades, "AQ");
        setHolding(kEast, kHearts, "J");
        setHolding(kEast, kClubs, "A32");
        setHolding(kWest, kSpades, "J9");
        setHolding(kWest, kClubs, "KQ");
        setPlayed(kDiamonds, "AJT98765432");
        g.currentTrick[1] = {13, kDiamonds, 0, kNorth};
        g.currentTrick[2] = {1, kDiamonds, 0, kEast};
        g.trickWinningCard = g.currentTrick[1];
        g.ledCardSuit = kDiamonds;
        g.ledCardRank = 13;
        g.trickPosition = 3;
        playAsSeat(kSouth);
        recountActingHand();
        g.curSuit = kSpades;
        g.curCardIndex = 2;
        Flag decided = 0;
        Flag markOut = 0;
        Flag suitMarked = 0;
        chooseCardInSuitSecondTier(kSpades, kNoSuit, kNoSuit, kNoSuit, kNoSuit, 5, 1, 0, 0, 0, 0,
                                   decided, markOut, suitMarked);
        EXPECT_EQ(suitMarked, row.marked);
    }
}

TEST_F(SecondTierTest, TrumpsAsTheMemoSuitFourthInHandUnderPartnersWinner) {
    // Four spades by South. West leads a diamond, dummy's ace wins, East follows and South,
    // void, plays fourth with trumps as the suit the chooser has in mind. South discards the
    // low club from its five, the long suit of its hand, rather than the heart at the cursor;
    // with the clubs ace to the nine nothing there is low enough, and the heart stands.
    struct Row {
        const char* what;
        std::string_view southClubs;
        Suit suit;
        std::int32_t index;
    };
    const Row rows[] = {
        {"low clubs: the two", "KJ432", kClubs, 5},
        {"clubs down to the nine: the heart at the cursor", "AKQJ9", kHearts, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        resetSharedGlobalForTests();
        setPlayContract(kSouth, kSpades);
        g.callLevel = '4';
        g.tricksPlayed = 3;
        setHolding(kSouth, kSpades, "Q54");
        setHolding(kSouth, kHearts, "K7");
        setHolding(kSouth, kClubs, row.southClubs);
        setHolding(kNorth, kSpades, "AK32");
        setHolding(kNorth, kHearts, "A32");
        setHolding(kNorth, kClubs, "");
        setHolding(kNorth, kDiamonds, "K32");
        setHolding(kEast, kSpades, "JT9");
        setHolding(kEast, kHearts, "QJT9");
        setHolding(kEast, kClubs, "T8");
        setHolding(kEast, kDiamonds, "Q9");
        setHolding(kWest, kSpades, "876");
        setHolding(kWest, kHearts, "8654");
        setHolding(kWest, kClubs, "7");
        setHolding(kWest, kDiamonds, "T87");
        setPlayed(kDiamonds, "AJ654");
        g.currentTrick[1] = {4, kDiamonds, 0, kWest};
        g.currentTrick[2] = {13, kDiamonds, 0, kNorth};
        g.currentTrick[3] = {10, kDiamonds, 0, kEast};
        g.trickWinningCard = g.currentTrick[2];
        g.trickPosition = 4;
        playAsSeat(kSouth);
        recountActingHand();
        refreshDummySuitCounts();
        g.workSuitLengths[kSpades] = 3;
        g.workSuitLengths[kHearts] = 2;
        g.workSuitLengths[kClubs] = 5;
        g.workSuitLengths[kDiamonds] = 3;
        g.cardChoiceMemo = kSpades;
        g.curSuit = kHearts;
        g.curCardIndex = 2;
        Flag decided = 0;
        Flag markOut = 0;
        Flag suitMarked = 0;
        chooseCardInSuitSecondTier(0, 0, 0, 0, 0, 2, 1, 0, 0, 0, 0, decided, markOut,
                                   suitMarked);
        EXPECT_EQ(g.curSeat, kSouth);
        EXPECT_EQ(g.curSuit, row.suit);
        EXPECT_EQ(g.curCardIndex, row.index);
    }
}

TEST_F(SecondTierTest, DefenderKeepsAMinorAboveDummyWhileDummyIsShortInAMajor) {
    // 3NT by South, six tricks gone, East on lead with J-9-8 of clubs over dummy's 7-6 and the
    // clubs ten the only high club played. East was dealt five spades: while dummy is down to
    // two, East keeps the clubs for later and leads the low one, the eight; with four spades
    // left in dummy the jack at the cursor stands.
    struct Row {
        const char* what;
        std::string_view northSpades;
        std::string_view northDiamonds;
        Flag marked;
        std::int32_t index;
    };
    const Row rows[] = {
        {"dummy short in spades: the low club, kept", "K2", "AK", 1, 3},
        {"dummy holds four spades: the jack", "K432", "", 0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        resetSharedGlobalForTests();
        setPlayContract(kSouth, kNoSuit);
        g.callLevel = '3';
        g.tricksPlayed = 6;
        setHolding(kEast, kSpades, "Q9");
        setHolding(kEast, kHearts, "32");
        setHolding(kEast, kClubs, "J98");
        setHolding(kNorth, kSpades, row.northSpades);
        setHolding(kNorth, kHearts, "A");
        setHolding(kNorth, kClubs, "76");
        setHolding(kNorth, kDiamonds, row.northDiamonds);
        setHolding(kSouth, kSpades, "AJ");
        setHolding(kSouth, kHearts, "KQ");
        setHolding(kSouth, kClubs, "AK");
        setHolding(kSouth, kDiamonds, "J");
        setHolding(kWest, kSpades, "T8");
        setHolding(kWest, kHearts, "JT9");
        setHolding(kWest, kClubs, "5");
        setHolding(kWest, kDiamonds, "T");
        setPlayed(kClubs, "T432");
        g.trickPosition = 1;
        playAsSeat(kEast);
        recountActingHand();
        refreshDummySuitCounts();
        g.workSuitLengths[kSpades] = 5;
        g.workSuitLengths[kHearts] = 2;
        g.workSuitLengths[kClubs] = 4;
        g.workSuitLengths[kDiamonds] = 2;
        g.curSuit = kClubs;
        g.curCardIndex = 1;
        Flag decided = 0;
        Flag markOut = 0;
        Flag suitMarked = 0;
        chooseCardInSuitSecondTier(0, 0, 0, 0, 0, 4, 1, 0, 0, 0, 0, decided, markOut,
                                   suitMarked);
        EXPECT_EQ(suitMarked, row.marked);
        EXPECT_EQ(g.curSeat, kEast);
        EXPECT_EQ(g.curSuit, kClubs);
        EXPECT_EQ(g.curCardIndex, row.index);
    }
}

TEST_F(SecondTierTest, DrawnTrumpsKeepTheMasterOverPartnersLowDoubleton) {
    // Four spades by South with trumps drawn, two left in each hand. East leads a diamond, a
    // suit both South and dummy are void in, and South discards second. South's A-J-3-2 of
    // hearts over dummy's 8-5 is kept; South throws the low club of K-2 instead, towards
    // dummy's 9-7-6-3. With dummy holding a diamond to follow there is no ruff in sight and
    // the heart at the cursor stands.
    struct Row {
        const char* what;
        std::string_view northDiamonds;
        std::string_view northClubs;
        Suit suit;
        std::int32_t index;
    };
    const Row rows[] = {
        {"both void in diamonds: the low club", "", "9763", kClubs, 2},
        {"dummy holds a diamond: the heart", "4", "976", kHearts, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        resetSharedGlobalForTests();
        setPlayContract(kSouth, kSpades);
        g.callLevel = '4';
        g.tricksPlayed = 5;
        setHolding(kSouth, kSpades, "Q5");
        setHolding(kSouth, kHearts, "AJ32");
        setHolding(kSouth, kClubs, "K2");
        setHolding(kNorth, kSpades, "K4");
        setHolding(kNorth, kHearts, "85");
        setHolding(kNorth, kClubs, row.northClubs);
        setHolding(kNorth, kDiamonds, row.northDiamonds);
        setHolding(kEast, kHearts, "KQ");
        setHolding(kEast, kClubs, "AQJ");
        setHolding(kEast, kDiamonds, "QJ2");
        setHolding(kWest, kHearts, "T976");
        setHolding(kWest, kClubs, "T854");
        setPlayed(kSpades, "AJT987632");
        g.nsTrumpsPlayed = 5;
        g.ewTrumpsPlayed = 4;
        setPlayed(kDiamonds, "AK");
        g.currentTrick[1] = {13, kDiamonds, 0, kEast};
        g.trickWinningCard = g.currentTrick[1];
        g.trickPosition = 2;
        playAsSeat(kSouth);
        recountActingHand();
        refreshDummySuitCounts();
        g.curSuit = kHearts;
        g.curCardIndex = 4;
        Flag decided = 0;
        Flag markOut = 0;
        Flag suitMarked = 0;
        chooseCardInSuitSecondTier(kClubs, 0, 0, 0, 0, 2, 1, 0, 0, 0, 0, decided, markOut,
                                   suitMarked);
        EXPECT_EQ(g.curSeat, kSouth);
        EXPECT_EQ(g.curSuit, row.suit);
        EXPECT_EQ(g.curCardIndex, row.index);
    }
}

// Runs the second tier for the acting seat with the cursor on the card given (the caller's
// key and switch suits, the switch rule skipped, no fallback suit); answers whether a suit
// was marked.
Flag runSecondTier(Suit suit, std::int32_t index, std::int32_t stage, std::int32_t keySuit = 0,
                   std::int32_t switchSuit = 0) {
    AGlobal& g = sharedGlobal();
    g.curSuit = suit;
    g.curCardIndex = index;
    Flag decided = 0;
    Flag markOut = 0;
    Flag suitMarked = 0;
    chooseCardInSuitSecondTier(keySuit, switchSuit, 0, 0, 0, stage, 1, 0, 0, 0, 0, decided,
                               markOut, suitMarked);
    return suitMarked;
}

// South, declarer, has led a diamond and the defender to its left (West) discards second.
void southLedADiamondWestDiscards(Rank rank) {
    AGlobal& g = sharedGlobal();
    g.currentTrick[1] = {rank, kDiamonds, 0, kSouth};
    g.trickWinningCard = g.currentTrick[1];
    g.ledCardSuit = kDiamonds;
    g.ledCardRank = rank;
    g.trickPosition = 2;
    playAsSeat(kWest);
    recountActingHand();
    refreshDummySuitCounts();
}

TEST_F(SecondTierTest, NotrumpDefenderKeepsFourHighCardsOverDummysLength) {
    // Rule 27a. 3NT by South; West, void in diamonds, discards on South's diamond with
    // A-K-Q-J-2 of spades over dummy's three. With no winner elsewhere West keeps its four
    // winners and throws the two; with dummy down to two spades, or with the heart ace to
    // cash as well, nothing marks the spades and the ace at the cursor stands.
    struct Row {
        const char* what;
        std::string_view northSpades;
        std::string_view westHearts;
        Flag marked;
        std::int32_t index;
    };
    const Row rows[] = {
        {"dummy's three spades: the two", "876", "543", 1, 5},
        {"dummy's two spades: the ace", "87", "543", 0, 1},
        {"the heart ace to cash too: the ace", "876", "A43", 0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        resetSharedGlobalForTests();
        setPlayContract(kSouth, kNoSuit);
        g.callLevel = '3';
        g.tricksPlayed = 2;
        g.nsTricksWon = 1;
        setHolding(kWest, kSpades, "AKQJ2");
        setHolding(kWest, kHearts, row.westHearts);
        setHolding(kWest, kClubs, "6543");
        setHolding(kNorth, kSpades, row.northSpades);
        setHolding(kNorth, kHearts, "KQ2");
        setHolding(kNorth, kDiamonds, "Q32");
        setHolding(kNorth, kClubs, "KQ2");
        setHolding(kEast, kSpades, "T95");
        setHolding(kEast, kHearts, "JT9");
        setHolding(kEast, kDiamonds, "T98");
        setHolding(kSouth, kSpades, "43");
        setHolding(kSouth, kHearts, "876");
        setHolding(kSouth, kDiamonds, "AKJ76");
        setPlayed(kClubs, "AJT987");
        southLedADiamondWestDiscards(kAce);
        EXPECT_EQ(runSecondTier(kSpades, 1, 3), row.marked);
        EXPECT_EQ(g.curSeat, kWest);
        EXPECT_EQ(g.curSuit, kSpades);
        EXPECT_EQ(g.cardChoiceMemo, row.marked != 0 ? kSpades : kNoSuit);
        EXPECT_EQ(g.curCardIndex, row.index);
    }
}

TEST_F(SecondTierTest, NotrumpDefenderKeepsPartnersSuitWhileItsTricksSetTheContract) {
    // Rule 27b. 3NT by South. East led spades, the suit the defence plans for East; the ace,
    // king and West's queen have gone, West was dealt Q-J-T-7-2 and keeps J-T-7-2 over dummy's
    // 9-8. South leads a diamond and West discards: with a trick in and the spades worth four
    // more, the spades are kept and the two goes; with no trick in yet they do not set the
    // contract, and the jack at the cursor stands.
    struct Row {
        const char* what;
        std::int32_t nsTricks;
        Flag marked;
        std::int32_t index;
    };
    const Row rows[] = {
        {"one trick in: the spades are kept, the two", 2, 1, 4},
        {"no trick in: the jack", 3, 0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        resetSharedGlobalForTests();
        setPlayContract(kSouth, kNoSuit);
        g.callLevel = '3';
        g.tricksPlayed = 3;
        g.nsTricksWon = row.nsTricks;
        setHolding(kWest, kSpades, "JT72");
        setHolding(kWest, kHearts, "654");
        setHolding(kWest, kClubs, "J93");
        setWorkHolding(kSpades, "QJT72");
        setHolding(kNorth, kSpades, "98");
        setHolding(kNorth, kHearts, "KQ2");
        setHolding(kNorth, kDiamonds, "Q32");
        setHolding(kNorth, kClubs, "KQ2");
        setHolding(kEast, kSpades, "543");
        setHolding(kEast, kHearts, "JT9");
        setHolding(kEast, kDiamonds, "T98");
        setHolding(kSouth, kSpades, "6");
        setHolding(kSouth, kHearts, "A87");
        setHolding(kSouth, kDiamonds, "AKJ76");
        setPlayed(kSpades, "AKQ");
        g.defenceTarget = kSpades;
        g.leadMemo = kSpades;
        g.defencePlanSuit = kSpades;
        g.defencePlanSeat = kEast;
        g.defencePlanFlag = 0;
        southLedADiamondWestDiscards(kAce);
        EXPECT_EQ(runSecondTier(kSpades, 1, 3), row.marked);
        EXPECT_EQ(g.curSuit, kSpades);
        EXPECT_EQ(g.cardChoiceMemo, row.marked != 0 ? kSpades : kNoSuit);
        EXPECT_EQ(g.curCardIndex, row.index);
    }
}

TEST_F(SecondTierTest, DummyInNotrumpDiscardsFromTheCountedLongSuitBesideItsDoubleton) {
    // Rule 28. 3NT by South, six tricks gone. Dummy holds two suits: Q-2 of hearts opposite
    // South's A-4 (the jack of hearts has gone) and A-5-4-3 of spades, the counted long suit.
    // West leads a club and dummy discards: while South holds at most one spade dummy keeps
    // the hearts and throws the low spade; with South holding two spades the queen of hearts
    // at the cursor stands.
    struct Row {
        const char* what;
        std::string_view southSpades;
        Suit suit;
        std::int32_t index;
    };
    const Row rows[] = {
        {"South short in spades: the low spade", "", kSpades, 4},
        {"South holds two spades: the queen of hearts", "K6", kHearts, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        resetSharedGlobalForTests();
        setPlayContract(kSouth, kNoSuit);
        g.callLevel = '3';
        g.tricksPlayed = 6;
        g.nsTricksWon = 4;
        setHolding(kNorth, kSpades, "A543");
        setHolding(kNorth, kHearts, "Q2");
        setHolding(kSouth, kSpades, row.southSpades);
        setHolding(kSouth, kHearts, "A4");
        setHolding(kSouth, kDiamonds, "KQ");
        setHolding(kSouth, kClubs, "A");
        setHolding(kWest, kSpades, "J2");
        setHolding(kWest, kHearts, "K3");
        setHolding(kWest, kClubs, "KQ");
        setHolding(kEast, kSpades, "QT");
        setHolding(kEast, kHearts, "T9");
        setHolding(kEast, kDiamonds, "J9");
        setPlayed(kHearts, "J8765");
        setPlayed(kClubs, "J9876543");
        g.countedLongestSuit = kSpades;
        g.currentTrick[1] = {kKing, kClubs, 0, kWest};
        g.trickWinningCard = g.currentTrick[1];
        g.ledCardSuit = kClubs;
        g.ledCardRank = kKing;
        g.trickPosition = 2;
        playAsSeat(kNorth);
        recountActingHand();
        refreshDummySuitCounts();
        runSecondTier(kHearts, 1, 2);
        EXPECT_EQ(g.curSeat, kNorth);
        EXPECT_EQ(g.curSuit, row.suit);
        EXPECT_EQ(g.curCardIndex, row.index);
    }
}

TEST_F(SecondTierTest, NotrumpDefenderLengthRules) {
    // Rules 29 and 30. 3NT by South; West, void in diamonds, discards on South's diamond with
    // the cursor on its spades.
    // 29: West was dealt six hearts and keeps J-8-5-4 over dummy's singleton; with its spades
    // no longer than dummy's it throws the low heart. With three hearts in dummy the spade
    // stands.
    // 30: West's K-7-3 of spades sits over dummy's Q-8-2: the spades become the suit to set up
    // and West throws the three; over dummy's T-8-2 the king stands.
    struct Row {
        const char* what;
        std::string_view westSpades;
        std::string_view westHearts;
        std::string_view westDealtHearts;
        std::string_view northSpades;
        std::string_view northHearts;
        Suit suit;
        std::int32_t index;
        std::int32_t target;
        Flag marked;
    };
    const Row rows[] = {
        {"29: dealt long hearts over dummy's one: the low heart", "93", "J854", "AJ8654",
         "K76", "2", kHearts, 4, kNoSuit, 0},
        {"29: dummy holds three hearts: the spade", "93", "J854", "AJ8654", "K76", "Q32",
         kSpades, 1, kNoSuit, 0},
        {"30: the king over dummy's queen: the three, spades to set up", "K73", "J85", "J85",
         "Q82", "Q32", kSpades, 3, kSpades, 1},
        {"30: the king over dummy's ten: the king", "K73", "J85", "J85", "T82", "Q32", kSpades,
         1, kNoSuit, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        resetSharedGlobalForTests();
        setPlayContract(kSouth, kNoSuit);
        g.callLevel = '3';
        g.tricksPlayed = 2;
        g.nsTricksWon = 1;
        setHolding(kWest, kSpades, row.westSpades);
        setHolding(kWest, kHearts, row.westHearts);
        setHolding(kWest, kClubs, "T9");
        setWorkHolding(kHearts, row.westDealtHearts);
        g.workSuitLengths[kHearts] = static_cast<std::int32_t>(row.westDealtHearts.size());
        g.workSuitLengths[kSpades] = 3;
        g.workSuitLengths[kClubs] = 2;
        g.workSuitLengths[kDiamonds] = 2;
        setHolding(kNorth, kSpades, row.northSpades);
        setHolding(kNorth, kHearts, row.northHearts);
        setHolding(kNorth, kDiamonds, "Q32");
        setHolding(kNorth, kClubs, "KQ2");
        setHolding(kEast, kSpades, "JT9");
        setHolding(kEast, kHearts, "T9");
        setHolding(kEast, kDiamonds, "T98");
        setHolding(kSouth, kSpades, "A4");
        setHolding(kSouth, kHearts, "K76");
        setHolding(kSouth, kDiamonds, "AKJ76");
        setPlayed(kHearts, "A");
        setPlayed(kClubs, "AJ8765");
        southLedADiamondWestDiscards(kAce);
        EXPECT_EQ(runSecondTier(kSpades, 1, 2), row.marked);
        EXPECT_EQ(g.curSuit, row.suit);
        EXPECT_EQ(g.cardChoiceMemo, row.marked != 0 ? kSpades : kNoSuit);
        EXPECT_EQ(g.curCardIndex, row.index);
        EXPECT_EQ(g.defenceTarget, row.target);
    }
}

TEST_F(SecondTierTest, NotrumpDeclarerRunsTheLongSuitPartnerHoldsInsteadOfAFreshFit) {
    // Rule 33. 3NT by South, who was dealt K-Q-8-7-3-2 of clubs; one round of clubs has gone
    // (the ace, South's king and two low ones), leaving South's queen the master. East leads
    // a heart and South, void, discards second holding A-5-4-3 of diamonds opposite dummy's
    // five, a fresh nine-card fit. South keeps the diamonds and throws the low club; once a
    // second round of clubs has been started (five gone) the diamond at the cursor stands.
    struct Row {
        const char* what;
        std::string_view played;
        std::string_view southClubs;
        Suit suit;
        std::int32_t index;
        std::int32_t memoB;
    };
    const Row rows[] = {
        {"four clubs gone: the low club", "AK54", "Q8732", kClubs, 5, kDiamonds},
        {"five clubs gone: the diamond", "AK654", "Q873", kDiamonds, 4, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        resetSharedGlobalForTests();
        setPlayContract(kSouth, kNoSuit);
        g.callLevel = '3';
        g.tricksPlayed = 2;
        g.nsTricksWon = 1;
        setHolding(kSouth, kSpades, "K76");
        setHolding(kSouth, kClubs, row.southClubs);
        setHolding(kSouth, kDiamonds, "A543");
        setWorkHolding(kClubs, "KQ8732");
        g.workSuitLengths[kSpades] = 3;
        g.workSuitLengths[kClubs] = 6;
        g.workSuitLengths[kDiamonds] = 4;
        g.ourSuitLengths[kDiamonds] = 9;
        setHolding(kNorth, kSpades, "A52");
        setHolding(kNorth, kHearts, "862");
        setHolding(kNorth, kClubs, "9");
        setHolding(kNorth, kDiamonds, "J9876");
        setHolding(kEast, kHearts, "AQJ95");
        setHolding(kWest, kHearts, "K7");
        setPlayed(kClubs, row.played);
        g.currentTrick[1] = {kQueen, kHearts, 0, kEast};
        g.trickWinningCard = g.currentTrick[1];
        g.ledCardSuit = kHearts;
        g.ledCardRank = kQueen;
        g.trickPosition = 2;
        playAsSeat(kSouth);
        recountActingHand();
        refreshDummySuitCounts();
        runSecondTier(kDiamonds, 4, 3);
        EXPECT_EQ(g.curSeat, kSouth);
        EXPECT_EQ(g.curSuit, row.suit);
        EXPECT_EQ(g.curCardIndex, row.index);
        EXPECT_EQ(g.cardChoiceMemoB, row.memoB);
    }
}

TEST_F(SecondTierTest, NotrumpDefenderKeepsTheAceJackTenaceAndThrowsFromItsLongSuit) {
    // Rule 34. 3NT by South, one trick gone: West led the six of hearts and South won the
    // ace over East's king. West, dealt J-6-4-3-2 of hearts, keeps J-4-3-2 of them, the suit
    // dummy is shortest in, and A-Q-J of
    // spades over dummy's 8-7. South leads a diamond and West discards: while dummy holds a
    // master elsewhere (the club ace) West keeps the spade tenace and throws the low heart,
    // which becomes the suit to set up; with no master in dummy the spade ace at the cursor
    // stands.
    struct Row {
        const char* what;
        std::string_view northClubs;
        Suit suit;
        std::int32_t index;
        std::int32_t target;
    };
    const Row rows[] = {
        {"dummy's club ace: the low heart, hearts to set up", "A3", kHearts, 4, kHearts},
        {"no master in dummy: the spade ace", "K3", kSpades, 1, kNoSuit},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        resetSharedGlobalForTests();
        setPlayContract(kSouth, kNoSuit);
        g.callLevel = '3';
        g.tricksPlayed = 1;
        g.nsTricksWon = 1;
        setHolding(kWest, kSpades, "AQJ");
        setHolding(kWest, kHearts, "J432");
        setHolding(kWest, kClubs, "98");
        setWorkHolding(kHearts, "J6432");
        g.workSuitLengths[kSpades] = 3;
        g.workSuitLengths[kHearts] = 5;
        g.workSuitLengths[kClubs] = 2;
        g.workSuitLengths[kDiamonds] = 2;
        setHolding(kNorth, kSpades, "87");
        setHolding(kNorth, kHearts, "5");
        setHolding(kNorth, kClubs, row.northClubs);
        setHolding(kNorth, kDiamonds, "KQJT9");
        setHolding(kEast, kSpades, "T9");
        setHolding(kEast, kHearts, "QT7");
        setHolding(kEast, kDiamonds, "87");
        setHolding(kSouth, kSpades, "K65");
        setHolding(kSouth, kHearts, "8");
        setHolding(kSouth, kDiamonds, "A43");
        setPlayed(kHearts, "AK96");
        g.countedLongestSuit = kDiamonds;
        southLedADiamondWestDiscards(kTen);
        runSecondTier(kSpades, 1, 2);
        EXPECT_EQ(g.curSeat, kWest);
        EXPECT_EQ(g.curSuit, row.suit);
        EXPECT_EQ(g.curCardIndex, row.index);
        EXPECT_EQ(g.defenceTarget, row.target);
    }
}

// East leads a diamond and South, declarer in notrump, discards second.
void eastLedADiamondSouthDiscards() {
    AGlobal& g = sharedGlobal();
    g.currentTrick[1] = {kQueen, kDiamonds, 0, kEast};
    g.trickWinningCard = g.currentTrick[1];
    g.ledCardSuit = kDiamonds;
    g.ledCardRank = kQueen;
    g.trickPosition = 2;
    playAsSeat(kSouth);
    recountActingHand();
    refreshDummySuitCounts();
}

TEST_F(SecondTierTest, DeclarerDiscardsASingletonAndKeepsLengthOrMasters) {
    // 3NT by South, two tricks gone; East leads a diamond and South, void, discards second.
    // 40: with a suit noted, South keeps A-K-4-3 of hearts over dummy's doubleton and throws
    //     the singleton club, dummy holding Q-8-4 there; with no suit noted the three of hearts
    //     at the cursor stands.
    // 42c: South keeps A-K-Q-J of spades, dummy void there, and throws the low heart of 8-6-4
    //     while the club ace is another winner; with the club king instead, the jack of
    //     spades at the cursor stands.
    struct Row {
        const char* what;
        std::int32_t memoC;
        std::string_view southSpades;
        std::string_view southHearts;
        std::string_view southClubs;
        std::string_view northSpades;
        std::string_view northHearts;
        Suit cursorSuit;
        std::int32_t cursorIndex;
        Suit suit;
        std::int32_t index;
    };
    const Row rows[] = {
        {"40: a suit noted: the singleton club", kHearts, "976", "AK43", "5", "KQ8", "72",
         kHearts, 4, kClubs, 1},
        {"40: no suit noted: the low heart", 0, "976", "AK43", "5", "KQ8", "72", kHearts, 4,
         kHearts, 4},
        {"42c: the club ace beside the spades: the low heart", 0, "AKQJ", "864", "A3", "",
         "KQ72", kSpades, 4, kHearts, 3},
        {"42c: the club king beside the spades: the jack of spades", 0, "AKQJ", "864", "K3", "",
         "KQ72", kSpades, 4, kSpades, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        resetSharedGlobalForTests();
        setPlayContract(kSouth, kNoSuit);
        g.callLevel = '3';
        g.tricksPlayed = 2;
        g.nsTricksWon = 1;
        g.playMemoSuitC = row.memoC;
        setHolding(kSouth, kSpades, row.southSpades);
        setHolding(kSouth, kHearts, row.southHearts);
        setHolding(kSouth, kClubs, row.southClubs);
        setHolding(kNorth, kSpades, row.northSpades);
        setHolding(kNorth, kHearts, row.northHearts);
        setHolding(kNorth, kClubs, "Q84");
        setHolding(kNorth, kDiamonds, "J32");
        setHolding(kEast, kSpades, "T8");
        setHolding(kEast, kHearts, "JT9");
        setHolding(kEast, kDiamonds, "AKQ98");
        setHolding(kWest, kSpades, "5432");
        setHolding(kWest, kHearts, "5");
        setHolding(kWest, kClubs, "JT9");
        setHolding(kWest, kDiamonds, "T7");
        eastLedADiamondSouthDiscards();
        runSecondTier(row.cursorSuit, row.cursorIndex, 3);
        EXPECT_EQ(g.curSeat, kSouth);
        EXPECT_EQ(g.curSuit, row.suit);
        EXPECT_EQ(g.curCardIndex, row.index);
    }
}

TEST_F(SecondTierTest, DummyWithFiveWinnersAfterTrumpsPlansItsTwoSuits) {
    // Rule 43a. Four hearts by South with the trumps drawn (South keeps two). Dummy holds two
    // suits, A-K-Q-6-5 of spades opposite South's 4-2 and 9-4-3 of clubs. West leads a
    // diamond and dummy discards: it keeps the spades and throws the low club, planning the
    // spades; with the club ace instead of the nine the ace of spades at the cursor stands.
    struct Row {
        const char* what;
        std::string_view northClubs;
        Suit suit;
        std::int32_t index;
        std::int32_t planSuit;
        Flag planFlag;
    };
    const Row rows[] = {
        {"low clubs: the three, spades planned", "943", kClubs, 3, kSpades, 1},
        {"the club ace: the spade ace", "A43", kSpades, 1, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        resetSharedGlobalForTests();
        setPlayContract(kSouth, kHearts);
        g.callLevel = '4';
        g.tricksPlayed = 4;
        g.nsTricksWon = 4;
        g.nsTrumpsPlayed = 6;
        g.ewTrumpsPlayed = 5;
        setHolding(kNorth, kSpades, "AKQ65");
        setHolding(kNorth, kClubs, row.northClubs);
        setHolding(kSouth, kSpades, "42");
        setHolding(kSouth, kHearts, "AK");
        setHolding(kSouth, kClubs, "KQ5");
        setHolding(kSouth, kDiamonds, "T2");
        setHolding(kWest, kSpades, "JT9");
        setHolding(kWest, kClubs, "JT8");
        setHolding(kWest, kDiamonds, "AK3");
        setHolding(kEast, kSpades, "87");
        setHolding(kEast, kClubs, "76");
        setHolding(kEast, kDiamonds, "QJ984");
        setPlayed(kHearts, "QJT98765432");
        g.workSuitLengths[kSpades] = 6;
        g.workSuitLengths[kHearts] = 3;
        g.workSuitLengths[kClubs] = 4;
        g.currentTrick[1] = {kAce, kDiamonds, 0, kWest};
        g.trickWinningCard = g.currentTrick[1];
        g.ledCardSuit = kDiamonds;
        g.ledCardRank = kAce;
        g.trickPosition = 2;
        playAsSeat(kNorth);
        recountActingHand();
        refreshDummySuitCounts();
        runSecondTier(kSpades, 1, 3);
        EXPECT_EQ(g.curSeat, kNorth);
        EXPECT_EQ(g.curSuit, row.suit);
        EXPECT_EQ(g.curCardIndex, row.index);
        EXPECT_EQ(g.planSuit, row.planSuit);
        EXPECT_EQ(g.planFlag, row.planFlag);
    }
}

TEST_F(SecondTierTest, NotrumpDeclarerKeepsFourOppositeKingSecondWhileAPlannedSuitWaits) {
    // Rule 42b. 3NT by South; East leads a diamond and South, void, discards second. South
    // holds 7-6-5-4 of spades opposite dummy's A-K-3 and A-K-Q-3 of hearts, the planned suit,
    // opposite dummy's singleton. South keeps the spades and throws the low club from K-5
    // opposite dummy's A-8-4; with a second heart in dummy the four of spades at the cursor
    // stands.
    struct Row {
        const char* what;
        std::string_view northHearts;
        Suit suit;
        std::int32_t index;
    };
    const Row rows[] = {
        {"dummy's singleton heart: the low club", "2", kClubs, 2},
        {"dummy's two hearts: the spade", "J2", kSpades, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        resetSharedGlobalForTests();
        setPlayContract(kSouth, kNoSuit);
        g.callLevel = '3';
        g.tricksPlayed = 2;
        g.nsTricksWon = 1;
        setHolding(kSouth, kSpades, "7654");
        setHolding(kSouth, kHearts, "AKQ3");
        setHolding(kSouth, kClubs, "K5");
        setHolding(kNorth, kSpades, "AK3");
        setHolding(kNorth, kHearts, row.northHearts);
        setHolding(kNorth, kClubs, "A84");
        setHolding(kNorth, kDiamonds, "J32");
        setHolding(kEast, kSpades, "QJ8");
        setHolding(kEast, kHearts, "T9");
        setHolding(kEast, kDiamonds, "AKQ98");
        setHolding(kWest, kSpades, "T92");
        setHolding(kWest, kHearts, "8765");
        setHolding(kWest, kClubs, "QJT");
        setHolding(kWest, kDiamonds, "T7");
        eastLedADiamondSouthDiscards();
        planSuitForSide(kHearts);
        runSecondTier(kSpades, 4, 3);
        EXPECT_EQ(g.curSeat, kSouth);
        EXPECT_EQ(g.curSuit, row.suit);
        EXPECT_EQ(g.curCardIndex, row.index);
    }
}

// A card of the deal as dealt: slot of the seat's dealt hand.
void setDealtCard(Seat seat, std::int32_t slot, Rank rank, Suit suit) {
    sharedGlobal().dealtHands[seat][slot] = {rank, suit, 0, seat};
}

TEST_F(SecondTierTest, SlamPlansAtTheAdvancedLevel) {
    // 44: 6NT by South at the first trick. West leads a heart, won by East's ace, and South,
    //     void, discards fourth. Clubs are the planned long suit (six between the hands) and
    //     spades, the switch suit, are longer: while dummy holds two clubs South throws the
    //     low club from K-J-4; with dummy's three clubs the diamond ace at the cursor stands.
    // 45: Six spades by South, two tricks gone and trumps still out; South leads, void in
    //     diamonds, dummy holding A-6-5 there. Hearts are planned with the ace, king and queen
    //     dealt to the side: South leads the low club from A-Q-J-4 toward dummy's two, the
    //     king being out; with the club king in South's hand the seven of hearts at the
    //     cursor stands.
    struct Row {
        const char* what;
        Suit trumps;
        std::string_view southSpades;
        std::string_view southHearts;
        std::string_view southClubs;
        std::string_view southDiamonds;
        std::string_view northClubs;
        std::int32_t tricks;
        std::int32_t switchSuit;
        Suit cursorSuit;
        std::int32_t stage;
        Suit suit;
        std::int32_t index;
    };
    const Row rows[] = {
        {"44: dummy's two clubs: the low club", kNoSuit, "A5", "", "KJ4", "AQ2", "Q3", 0, kSpades,
         kDiamonds, 4, kClubs, 3},
        {"44: dummy's three clubs: the diamond", kNoSuit, "A5", "", "KJ4", "AQ2", "Q32", 0,
         kSpades, kDiamonds, 4, kDiamonds, 1},
        {"45: the club king out: the low club", kSpades, "KQJ9", "73", "AQJ4", "", "65", 2, 0,
         kHearts, 4, kClubs, 4},
        {"45: the club king in hand: the heart", kSpades, "KQJ9", "73", "AKJ4", "", "65", 2, 0,
         kHearts, 4, kHearts, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        resetSharedGlobalForTests();
        setPlayContract(kSouth, row.trumps);
        g.callLevel = '6';
        g.levelAdvanced = 1;
        g.tricksPlayed = row.tricks;
        g.nsTricksWon = row.tricks;
        setHolding(kSouth, kSpades, row.southSpades);
        setHolding(kSouth, kHearts, row.southHearts);
        setHolding(kSouth, kClubs, row.southClubs);
        setHolding(kSouth, kDiamonds, row.southDiamonds);
        setHolding(kNorth, kSpades, "8432");
        setHolding(kNorth, kHearts, "AKQ2");
        setHolding(kNorth, kClubs, row.northClubs);
        setHolding(kNorth, kDiamonds, "A65");
        setHolding(kEast, kSpades, "T8");
        setHolding(kEast, kHearts, "JT9");
        setHolding(kEast, kClubs, "T98");
        setHolding(kWest, kSpades, "76");
        setHolding(kWest, kHearts, "8654");
        setHolding(kWest, kClubs, "765");
        g.ourSuitLengths[kSpades] = 7;
        g.ourSuitLengths[kHearts] = 6;
        g.ourSuitLengths[kClubs] = 6;
        g.countedLongestSuit = kClubs;
        setDealtCard(kNorth, 5, kAce, kHearts);
        setDealtCard(kNorth, 6, kKing, kHearts);
        setDealtCard(kNorth, 7, kQueen, kHearts);
        if (row.trumps == kNoSuit) {
            g.currentTrick[1] = {6, kHearts, 0, kWest};
            g.currentTrick[2] = {1, kHearts, 0, kNorth};
            g.currentTrick[3] = {kAce, kHearts, 0, kEast};
            g.trickWinningCard = g.currentTrick[3];
            g.trickPosition = 4;
        } else {
            g.trickPosition = 1;
        }
        playAsSeat(kSouth);
        recountActingHand();
        refreshDummySuitCounts();
        planSuitForSide(row.trumps == kNoSuit ? kClubs : kHearts);
        g.chosenSuit = kClubs;
        runSecondTier(row.cursorSuit, 1, row.stage, 0, row.switchSuit);
        EXPECT_EQ(g.curSeat, kSouth);
        EXPECT_EQ(g.curSuit, row.suit);
        EXPECT_EQ(g.curCardIndex, row.index);
    }
}

TEST_F(SecondTierTest, DummyDiscardsOnPartnersTrumpWinnerCountingBothHandsTrumps) {
    // Rule 21. Four spades by South. East leads the seven of trumps, South wins with the ace
    // and West follows with the six; dummy, void in trumps, discards fourth. Dummy's hearts,
    // K-Q-J with the ten gone, are where South is low; its clubs are low in both hands. With
    // one trump left out (South's three and the nine played make twelve) dummy keeps the
    // hearts and throws the low club, the suit at the cursor; with two trumps out it throws
    // the low heart.
    struct Row {
        const char* what;
        std::string_view southSpades;
        std::string_view westSpades;
        Suit suit;
        std::int32_t index;
    };
    const Row rows[] = {
        {"one trump out: the low club", "543", "", kClubs, 3},
        {"two trumps out: the low heart", "54", "3", kHearts, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        resetSharedGlobalForTests();
        setPlayContract(kSouth, kSpades);
        g.callLevel = '4';
        g.tricksPlayed = 3;
        g.nsTricksWon = 2;
        setHolding(kNorth, kHearts, "KQJ");
        setHolding(kNorth, kClubs, "765");
        setHolding(kNorth, kDiamonds, "AK2");
        setHolding(kSouth, kSpades, row.southSpades);
        setHolding(kSouth, kHearts, "86");
        setHolding(kSouth, kClubs, "94");
        setHolding(kSouth, kDiamonds, "Q43");
        setHolding(kEast, kSpades, "2");
        setHolding(kEast, kHearts, "A7");
        setHolding(kWest, kSpades, row.westSpades);
        setHolding(kWest, kHearts, "95");
        setPlayed(kSpades, "AKQJT9876");
        g.nsTrumpsPlayed = 5;
        g.ewTrumpsPlayed = 4;
        setPlayed(kHearts, "T");
        g.currentTrick[1] = {kSeven, kSpades, 0, kEast};
        g.currentTrick[2] = {kAce, kSpades, 0, kSouth};
        g.currentTrick[3] = {kSeven - 1, kSpades, 0, kWest};
        g.trickWinningCard = g.currentTrick[2];
        g.ledCardSuit = kSpades;
        g.ledCardRank = kSeven;
        g.trickPosition = 4;
        playAsSeat(kNorth);
        recountActingHand();
        refreshDummySuitCounts();
        runSecondTier(kClubs, 1, 3);
        EXPECT_EQ(g.curSeat, kNorth);
        EXPECT_EQ(g.curSuit, row.suit);
        EXPECT_EQ(g.curCardIndex, row.index);
    }
}

}  // namespace

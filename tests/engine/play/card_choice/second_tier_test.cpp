// The second tier of the card chooser: the key suit kept under partner's winner, trumps as the memo
// suit fourth in hand, the master kept once trumps are drawn, and a defender's minor over dummy.
#include "engine/play/card_choice/second_tier.h"

#include <string_view>

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/play/support/play_cursor.h"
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

}  // namespace

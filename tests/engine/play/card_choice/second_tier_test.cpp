// The second tier of the card chooser, declaring and discarding on partner's winner.
#include "engine/play/card_choice/second_tier.h"

#include <string_view>

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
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

}  // namespace

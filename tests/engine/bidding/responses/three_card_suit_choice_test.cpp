// The three-card suit choice on South's hand (PBN, spades.hearts.diamonds.clubs), partner North.
#include "engine/bidding/responses/three_card_suit_choice.h"

#include <vector>

#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

using ThreeCardSuitTest = BiddingTest;

TEST_F(ThreeCardSuitTest, SuitByTheOpponentsStrain) {
    struct Case {
        const char* name;
        const char* hand;
        // Level, strain and seat in one string: "1dE" is one diamond by East, and a strain of 't'
        // is notrump.
        const char* theirBid;
        const char* theirEarlier;
        // A blank means no suit is chosen, and the decided flag must then end at 0.
        char suit;
    };
    // KJ32.Q32.J32.432 comes three times with only their calls changed, so the move from hearts
    // over 1d to clubs over 1s is due to their strain alone.
    const std::vector<Case> cases = {
        {"over diamonds, long in them: spades by the long rule", "K32.Q32.QJ32.432", "1dE", "", 's'},
        {"over diamonds, four spades: the three hearts", "KJ32.Q32.J32.432", "1dE", "", 'h'},
        {"over spades, 4-3-3-3 with four spades: clubs", "KJ32.Q32.J32.432", "1sE", "", 'c'},
        {"over spades after their hearts: the three clubs", "KJ32.Q32.J32.432", "1sE", "1hE", 'c'},
        {"over hearts, three clubs and six diamonds: diamonds first", ".KJ32.QJ5432.432", "1hE", "", 'd'},
        {"over diamonds after their clubs: never clubs", "KJ32.Q432.J2.432", "1dE", "1cE", ' '},
        {"over notrump, not partner's rescue: nothing", "K32.Q32.QJ32.432", "1tE", "", ' '},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand(c.hand));
        setCall(g.ewLastBid, c.theirBid);
        setCall(g.ewSavedCallA, c.theirEarlier);
        // Starts set, so the blank rows prove that the function clears it; the other rows show
        // only that it is still set afterwards.
        Flag decided = 1;
        EXPECT_EQ(threeCardSuitChoice(decided), c.suit);
        EXPECT_EQ(decided, c.suit == ' ' ? 0 : 1);
    }
}

}  // namespace

// The new-suit choices of a response in competition: South answers North's opening after
// East's overcall. Hands in PBN (spades.hearts.diamonds.clubs).
#include "engine/bidding/responses/new_suit_choice.h"

#include <vector>

#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

class NewSuitChoiceTest : public BiddingTest {
protected:
    // South holds `hand`; North opened `opening` and East overcalled `overcall` (or passed
    // with "").
    void after(const char* hand, const char* opening, const char* overcall) {
        ASSERT_TRUE(actWithHand(hand));
        setCall(g.nsLastCall, opening);
        setCall(g.nsLastBid, opening);
        setCall(g.ewLastBid, overcall);
        setCurrentCall(*overcall ? overcall : opening);
    }
};

TEST_F(NewSuitChoiceTest, ChooseNewSuitShowsTheCheapestFourCardSuit) {
    struct Case {
        const char* name;
        const char* hand;
        const char* opening;
        const char* overcall;
        char strain;
    };
    const std::vector<Case> cases = {
        // Four hearts and four clubs over 1D - 1S: clubs are preferred to four hearts.
        {"four hearts, four clubs", "32.KJ32.432.AQ43", "1dN", "1sE", 'c'},
        // Five hearts over 1C - 1S: hearts.
        {"five hearts", "32.KJ432.Q32.A32", "1cN", "1sE", 'h'},
        // Four hearts and four diamonds over 1C - 1S: diamonds.
        {"four hearts, four diamonds", "32.KJ32.AQ32.432", "1cN", "1sE", 'd'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        after(c.hand, c.opening, c.overcall);
        g.bidderHcp = 10;
        Flag chosen = 0;
        Flag decided = 0;
        char strain = 'b';
        chooseNewSuitResponse(3, chosen, decided, strain);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(strain, c.strain);
        EXPECT_EQ(g.newBidLevel, '1');
    }
}

TEST_F(NewSuitChoiceTest, PickResponseSuitByCurrentSuit) {
    struct Case {
        const char* name;
        const char* hand;
        Suit current;
        const char* overcall;
        bool chosen;
        char strain;
    };
    const std::vector<Case> cases = {
        // Diamonds, or clubs with four of each minor.
        {"diamonds", "32.32.KJ432.A432", kDiamonds, "1sE", true, 'd'},
        {"four-four minors: clubs", "432.32.KJ43.A432", kDiamonds, "1sE", true, 'c'},
        // Not their suit.
        {"not their diamonds", "32.32.KJ432.A432", kDiamonds, "1dE", false, 'b'},
        // Four hearts give way to four clubs.
        {"four hearts, four clubs", "32.KJ43.432.A432", kHearts, "1sE", true, 'c'},
        {"five hearts", "2.KJ432.432.A432", kHearts, "1sE", true, 'h'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        after(c.hand, "1cN", c.overcall);
        g.curSuit = c.current;
        Flag chosen = 0;
        Flag decided = 0;
        char strain = 'b';
        pickResponseSuit(decided, chosen, strain);
        EXPECT_EQ(chosen != 0, c.chosen);
        EXPECT_EQ(strain, c.strain);
    }
}

TEST_F(NewSuitChoiceTest, FourCardMajorOfAFiveFourHand) {
    // Five diamonds and four spades opposite 1H: spades.
    after("KJ32.3.AQ432.432", "1hN", "");
    EXPECT_EQ(fourCardMajorToShow(), 's');
    // Five diamonds and four hearts opposite 1S: hearts.
    after("3.KJ32.AQ432.432", "1sN", "");
    EXPECT_EQ(fourCardMajorToShow(), 'h');
    // Five diamonds and four spades opposite 1S: no other major to show.
    after("KJ32.3.AQ432.432", "1sN", "");
    EXPECT_EQ(fourCardMajorToShow(), '0');
    // A flat hand is no five-four.
    after("KJ32.Q32.A32.432", "1hN", "");
    EXPECT_EQ(fourCardMajorToShow(), '0');
}

}  // namespace

// The answer to partner's take-out double: South's hand (PBN, spades.hearts.diamonds.clubs)
// after East's opening, North's double and West's pass.
#include "engine/bidding/framework/takeout_double_answers.h"

#include <string>
#include <vector>

#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

class TakeoutAnswerTest : public BiddingTest {
protected:
    // East's opening is the side's only bid, so it fills the last bid, the first saved call and
    // the current call alike. The auction history is not written here.
    void doubledOpening(std::string_view opening) {
        g.ewLastBidStrain = opening[1];
        setCall(g.ewLastBid, opening);
        setCall(g.ewSavedCallA, opening);
        setCurrentCall(opening);
        g.nsCallStage = 1;  // partner's double
    }
};

TEST_F(TakeoutAnswerTest, BestUnbidSuit) {
    struct Case {
        const char* name;
        const char* hand;
        const char* opening;
        char exclude;
        char answer;  // ' ' when no suit qualifies
    };
    // An exclude value of '0' bars no suit. The two rows with clubs against four spades mark a
    // limit: five clubs give way to the major, six good ones do not. With hearts excluded, four
    // spades are chosen over five hearts.
    const std::vector<Case> cases = {
        {"four-four majors: hearts", "KJ32.Q432.432.32", "1cE", '0', 'h'},
        {"five-five majors: spades", "KJ432.Q5432.32.2", "1cE", '0', 's'},
        {"five clubs and four spades: spades", "KJ32.32.32.AQ432", "1dE", '0', 's'},
        {"six clubs, the jack third: clubs", "KJ32.3.32.AQJ432", "1dE", '0', 'c'},
        {"only their suit is long", "432.AKQJ.432.432", "1hE", '0', ' '},
        {"hearts excluded", "KJ32.Q5432.32.32", "1cE", 'h', 's'},
        {"equal minors, four each: clubs", "432.32.KJ32.Q432", "1hE", '0', 'c'},
        {"three four-card suits no rule settles: the highest", "2.KJ32.Q432.A432", "1sE", '0',
         'h'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(actWithHand(c.hand));
        doubledOpening(c.opening);
        // Level '7' is a marker no answer produces here: a chosen suit must reset it to '1', and a
        // refusal must leave both it and the strain 'b' untouched.
        g.newBidLevel = '7';
        char strain = 'b';
        const std::int32_t chosen = takeoutDoubleResponse(c.exclude, strain);
        if (c.answer == ' ') {
            EXPECT_EQ(chosen, 0);
            EXPECT_EQ(g.newBidLevel, '7');
            EXPECT_EQ(strain, 'b');
        } else {
            EXPECT_EQ(chosen, 1);
            EXPECT_EQ(g.newBidLevel, '1');
            EXPECT_EQ(strain, c.answer);
        }
    }
}

TEST_F(TakeoutAnswerTest, CountsTheCardsOfTheSuitUnderTheCursor) {
    ASSERT_TRUE(actWithHand("KJ432.Q5432.32.2"));
    g.curSuit = kHearts;
    EXPECT_EQ(countCurrentSuitCards(), 5);
    // The count leaves the shared card index at 13, the size of the hand, so a caller using that
    // index for its own scan cannot expect it to survive the call.
    EXPECT_EQ(g.curCardIndex, 13);
    // The suit is taken from curSuit, not from an argument, so it has to be set before each count.
    g.curSuit = kClubs;
    EXPECT_EQ(countCurrentSuitCards(), 1);
}

}  // namespace

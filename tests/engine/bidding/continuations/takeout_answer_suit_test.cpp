#include "engine/bidding/continuations/takeout_answer_suit.h"

#include <string>
#include <string_view>
#include <vector>

#include "tests/engine/core/auction_fixture.h"

namespace {

// A row: South's hand, East-West's last bid and first call ("" blank), their last-bid strain,
// the Advanced level and their weak notrump -> the suit South answers in (' ' none).
struct Row {
    const char* why;
    const char* hand;
    std::string_view theirLastBid;
    std::string_view theirCallA;
    char theirStrain;
    bool advanced;
    bool theirWeakNotrump;
    char expected;
};

class TakeoutAnswerSuitTest : public AuctionTest {
protected:
    void check(const std::vector<Row>& rows) {
        for (const Row& r : rows) {
            SCOPED_TRACE(r.why);
            resetSharedGlobalForTests();
            newBoard(kNorth, "N:- - " + std::string(r.hand) + " -");
            actAs(kSouth);
            setCall(g.ewLastBid, r.theirLastBid);
            setCall(g.ewSavedCallA, r.theirCallA);
            g.ewLastBidStrain = r.theirStrain;
            g.levelAdvanced = r.advanced ? 1 : 0;
            g.ewNtRange12to14 = r.theirWeakNotrump ? 1 : 0;
            Flag found = 7;
            const char suit = chooseTakeoutAnswerSuit(found);
            EXPECT_EQ(suit, r.expected);
            EXPECT_EQ(found, r.expected == ' ' ? 0 : 1);
        }
    }
};

// Over their minor the majors come first: 4-4 in the majors answers hearts, spades at the
// Advanced level with poor spades and good hearts, spades when they named hearts first; the
// other minor only without a four-card major.
TEST_F(TakeoutAnswerSuitTest, OverTheirMinor) {
    check({
        {"1D, 4-4 majors, Advanced, T-high spades and Q-high hearts: S", "T432.Q432.K32.A2",
         "1dE", "1dE", 'd', true, false, 's'},
        {"1D, the same not Advanced: H", "T432.Q432.K32.A2", "1dE", "1dE", 'd', false, false,
         'h'},
        {"1D, Advanced, J-high spades: H", "J432.Q432.K32.A2", "1dE", "1dE", 'd', true, false,
         'h'},
        {"2D after their 1H, 4-4 majors: S", "T432.Q432.K32.A2", "2dW", "1hE", 'd', false, false,
         's'},
        {"1D, five spades, four hearts: S", "KJ432.Q432.32.A2", "1dE", "1dE", 'd', false, false,
         's'},
        {"1D, five hearts, four spades: H", "Q432.KJ432.32.A2", "1dE", "1dE", 'd', false, false,
         'h'},
        {"1D, no major, four clubs: C", "K32.Q32.A32.J432", "1dE", "1dE", 'd', false, false, 'c'},
        {"2D after their 1C, no major, four clubs: none", "K32.Q32.A32.J432", "2dW", "1cE", 'd',
         false, false, ' '},
        {"1C, 4-4 majors: H", "K432.Q432.32.A32", "1cE", "1cE", 'c', false, false, 'h'},
        {"1C, Advanced, T-high spades and A-high hearts: S", "T432.A432.32.A32", "1cE", "1cE", 'c',
         true, false, 's'},
        {"1C, no major, four diamonds: D", "K32.Q32.A432.J32", "1cE", "1cE", 'c', false, false,
         'd'},
        {"1C, three cards everywhere but clubs: none", "K32.Q32.A32.J432", "1cE", "1cE", 'c',
         false, false, ' '},
    });
}

// Over their major: the other major with four cards whatever the minors; else the longer
// minor, diamonds on equal length.
TEST_F(TakeoutAnswerSuitTest, OverTheirMajor) {
    check({
        {"1H, four spades and five diamonds: S", "K432.2.AQ432.J32", "1hE", "1hE", 'h', false,
         false, 's'},
        {"1H, 4-4 minors: D", "K32.32.Q432.A432", "1hE", "1hE", 'h', false, false, 'd'},
        {"1H, five clubs and four diamonds: C", "K3.32.Q432.AJ432", "1hE", "1hE", 'h', false,
         false, 'c'},
        {"2H after their 1D, 4-4 minors: C", "K32.32.Q432.A432", "2hW", "1dE", 'h', false, false,
         'c'},
        {"1S, four hearts: H", "2.K432.AQ432.J32", "1sE", "1sE", 's', false, false, 'h'},
        {"1S, five clubs and four diamonds: C", "32.K3.Q432.AJ432", "1sE", "1sE", 's', false,
         false, 'c'},
        {"2S after their 1H, four hearts, four diamonds: D", "2.K432.AQ43.J432", "2sW", "1hE",
         's', false, false, 'd'},
        {"1S, three cards in every other suit: none", "K432.K32.Q32.J32", "1sE", "1sE", 's',
         false, false, ' '},
    });
}

// Over their 1NT nothing answers unless they play the weak notrump; then their last-bid
// strain decides. A blank last bid reads their last-bid strain too.
TEST_F(TakeoutAnswerSuitTest, OverTheirNotrumpOrNoBid) {
    check({
        {"strong 1NT: none", "KJ432.Q432.32.A2", "1tE", "1tE", 'd', false, false, ' '},
        {"weak 1NT read as diamonds: S", "KJ432.Q432.32.A2", "1tE", "1tE", 'd', false, true, 's'},
        {"weak 1NT, their strain notrump: none", "KJ432.Q432.32.A2", "1tE", "1tE", 't', false,
         true, ' '},
        {"2NT: none", "KJ432.Q432.32.A2", "2tE", "2tE", 'd', false, true, ' '},
        {"no bid, their strain hearts: S", "KJ432.Q432.32.A2", "", "", 'h', false, false, 's'},
    });
}

}  // namespace

#include <string>
#include <string_view>

#include "engine/bidding/responder_rebid/minor_start_rebid_choice.h"
#include "tests/engine/bidding/late_auction/late_call_fixture.h"

namespace {

using MinorStartRebidChoiceTest = LateCallTest;

std::string southHolds(std::string_view hand) {
    return "N:- - " + std::string(hand) + " -";
}

struct Row {
    std::string_view note;
    std::string_view hand;
    LateAuction auction;
    int points;
    bool cueBidMade;
    char strainBefore;  // the strain the caller leaves in place
    Flag decided;
    Flag passRequest;
    char strain;
    char newBidLevel;
};

// Our minor with support: the ace ask with three aces and shortness (not with two), the raise (a
// jump to five at the three level with five cards and 16 combined, none at the four level), the
// pass when partner bid both; the notrump probe naming the unstopped major, or the pass with
// neither stopped and no strain left by the caller; six of our agreed minor after our cue bid with
// the other minor's ace; the pass over partner's 3NT without a long suit or a void.
TEST_F(MinorStartRebidChoiceTest, RaisesProbesAndSlams) {
    const LateAuction clubsAtThree = {
        .current = "3cN", .lastCall = "3cN", .lastBid = "3cN", .savedA = "1dS", .stage = 3};
    LateAuction clubsAtFour = clubsAtThree;
    clubsAtFour.current = clubsAtFour.lastCall = clubsAtFour.lastBid = "4cN";
    LateAuction partnersClubsTwice = clubsAtThree;
    partnersClubsTwice.savedA = "1cN";
    LateAuction agreedClubs = clubsAtThree;
    agreedClubs.highSuit = 'c';
    const LateAuction agreedDiamondsAtFour = {.current = "4dN",
                                              .lastCall = "4dN",
                                              .lastBid = "4dN",
                                              .savedA = "1dS",
                                              .highSuit = 'd',
                                              .stage = 5};
    const LateAuction threeNotrump = {
        .current = "3tN", .lastCall = "3tN", .lastBid = "3tN", .savedA = "1dS", .stage = 3};
    const Row rows[] = {
        {"1.1: five clubs, three aces and a singleton ace, 15 combined: the ask (Gerber here)",
         "A.A432.K32.A5432", clubsAtThree, 15, false, 'b', 1, 0, 'c', '4'},
        {"1.1: two aces: no ask, the raise", "A.K432.K32.A5432", clubsAtThree, 15, false, 'b', 1, 0,
         'c', '3'},
        {"3.1: partner's 3NT, no long suit or void: pass", "K2.Q32.K32.AJ432", threeNotrump, 26,
         false, 'b', 0, 1, 'b', '3'},
        {"1.3: five clubs, 16 combined, at three: five", "K2.Q32.K32.AJ432", clubsAtThree, 16,
         false, 'b', 1, 0, 'c', '5'},
        {"1.3: the same at four: the level left alone", "K2.Q32.K32.AJ432", clubsAtFour, 16, false,
         'b', 1, 0, 'c', '4'},
        {"1.4: partner opened and bid clubs again: pass", "K2.Q32.K32.AJ432", partnersClubsTwice,
         16, false, 'b', 0, 1, 'b', '3'},
        {"2: spades stopped, hearts not: hearts", "AK2.432.KQ32.Q32", agreedClubs, 24, false, 'b',
         1, 0, 'h', '3'},
        {"2: neither major stopped: pass", "432.432.AKQ2.AQ2", agreedClubs, 24, false, 'b', 0, 1,
         'b', '3'},
        {"4: diamonds agreed after our cue bid, the club ace: six", "K32.K32.KQ32.A32",
         agreedDiamondsAtFour, 30, true, 'b', 1, 0, 'd', '6'},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.note));
        reach(southHolds(r.hand), r.auction, r.points);
        g.nsCueBidMade = r.cueBidMade ? 1 : 0;
        preamble();
        Flag decided = 0;
        Flag passRequest = 0;
        char strain = r.strainBefore;
        minorStartRebidChoice(decided, passRequest, strain);
        EXPECT_EQ(decided, r.decided);
        EXPECT_EQ(passRequest, r.passRequest);
        EXPECT_EQ(strain, r.strain);
        EXPECT_EQ(g.newBidLevel, r.newBidLevel);
    }
}

}  // namespace

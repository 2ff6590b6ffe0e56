#include "engine/bidding/continuations/fourth_call_slam_double.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/call_recording.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

// The switches and marks a row sets for North-South before North's call.
struct Marks {
    Flag blackwood = 0;
    Flag gerber = 0;
    char aceAsker = 'b';       // the Blackwood (4NT) or Gerber (4C) asker's mark; 'b' none
    char savedA[3] = {' ', ' ', ' '};  // our saved call A: level, strain, caller
    Flag sideMarkF = 0;
    char charC = ' ';          // the seat whose call the competitive rules noted
    std::int32_t combined = 0;
};

// A row: the deal (PBN, from North), the auction from North, the setup -> North's call ("" when
// the rules leave North without one) and our saved call E after it ("" when it is left as it was).
struct Row {
    const char* why;
    const char* deal;
    std::vector<std::string_view> auction;
    Marks marks;
    std::string expected;
    std::string savedE;
};

class FourthCallSlamDoubleTest : public AuctionTest {
protected:
    void check(const std::vector<Row>& rows) {
        for (const Row& r : rows) {
            SCOPED_TRACE(r.why);
            resetSharedGlobalForTests();
            newBoard(kNorth, "N:" + std::string(r.deal));
            Seat seat = kNorth;
            for (std::string_view text : r.auction) {
                call(seat, text);
                seat = seat % 4 + 1;
            }
            ASSERT_EQ(seat, kNorth);
            actAs(kNorth);
            loadBidderHighCardPoints();
            const Marks& s = r.marks;
            g.nsBlackwood = s.blackwood;
            g.nsGerber = s.gerber;
            g.auctionLetterPair[1] = s.gerber ? s.aceAsker : kNoStrain;
            g.auctionLetterPair[2] = s.blackwood ? s.aceAsker : kNoStrain;
            g.nsSavedCallA[kCallLevel] = s.savedA[0];
            g.nsSavedCallA[kCallStrain] = s.savedA[1];
            g.nsSavedCallA[kCallLetter] = s.savedA[2];
            g.nsSideMarkF = s.sideMarkF;
            g.auctionCharC = s.charC;
            g.combinedPoints = s.combined;
            g.newBidLevel = '1';
            const std::size_t before = g.auctionHistory.size();
            const std::string savedBefore = callText(g.nsSavedCallE);
            fourthCallSlamAndDoubleRules();
            if (r.expected.empty()) {
                EXPECT_EQ(g.auctionHistory.size(), before) << history();
            } else {
                ASSERT_EQ(g.auctionHistory.size(), before + 1) << history();
                EXPECT_EQ(g.auctionHistory.back(), r.expected) << history();
            }
            // A pass or no call leaves our saved call E as it was.
            EXPECT_EQ(callText(g.nsSavedCallE), r.savedE.empty() ? savedBefore : r.savedE);
        }
    }
};

constexpr const char* kTwoAces = "AKJ32.A32.32.432 T987.T98.Q7.QJ87 Q4.KQJ4.KJ84.K65 65.765.AT965.AT9";

// Partner's ace ask is answered while its asker is noted; with no asker noted the ask is not
// answered here and partner's game stands.
TEST_F(FourthCallSlamDoubleTest, AceAskReplies) {
    Marks blackwood;
    blackwood.blackwood = 1;
    blackwood.aceAsker = 'S';
    Marks noAsker = blackwood;
    noAsker.aceAsker = kNoStrain;
    Marks gerber;
    gerber.gerber = 1;
    gerber.aceAsker = 'S';
    check({
        {"Step 2: partner's 4NT, two aces: 5H", kTwoAces,
         {"1s", "P", "2h", "P", "3s", "P", "4t", "P"}, blackwood, "5h", "5hN"},
        {"Step 2: no asker noted: no reply; step 13 passes partner's game", kTwoAces,
         {"1s", "P", "2h", "P", "3s", "P", "4t", "P"}, noAsker, "P", ""},
        {"Step 3: partner's 4C Gerber, two aces: 4S", kTwoAces,
         {"1s", "P", "2h", "P", "2s", "P", "4c", "P"}, gerber, "4s", "4sN"},
    });
}

// Partner's 4NT after our 3NT over their two-level bid: 6NT with a balanced 13 and an ace;
// partner's four-level major with six trumps, two aces and 20 combined: six.
TEST_F(FourthCallSlamDoubleTest, DirectSlams) {
    Marks sixNotrump;
    sixNotrump.savedA[0] = '3';
    sixNotrump.savedA[1] = 't';
    sixNotrump.savedA[2] = 'N';
    sixNotrump.sideMarkF = 1;
    Marks slam;
    slam.sideMarkF = 1;
    slam.combined = 22;
    Marks noSlam = slam;
    noSlam.combined = 19;
    const char* balanced = "AQ32.K32.KJ2.Q32 K54.AQJ985.54.K5 T98.T4.QT98.JT98 J76.76.A763.A764";
    const char* weaker = "AJ32.K32.Q32.Q32 K54.AQJ985.54.K5 QT98.T4.KT98.JT9 76.76.AJ76.A8764";
    const char* sixTrumps = "AKJ432.2.A32.K32 Q.AKQJ43.KQ4.Q54 T9.T9875.JT9.AJT 8765.6.8765.9876";
    check({
        {"Step 7: 15 HCP, an ace: 6NT", balanced,
         {"P", "2h", "X", "P", "3t", "P", "4t", "P"}, sixNotrump, "6t", "6tN"},
        {"Step 7: 12 HCP: no slam; step 13 passes partner's 4NT", weaker,
         {"P", "2h", "X", "P", "3t", "P", "4t", "P"}, sixNotrump, "P", ""},
        {"Step 12: six spades, two aces, a singleton heart, 22 combined: 6S", sixTrumps,
         {"1s", "2h", "4s", "P"}, slam, "6s", "6sN"},
        {"Step 12: 19 combined: step 13 passes partner's game", sixTrumps,
         {"1s", "2h", "4s", "P"}, noSlam, "P", ""},
    });
}

// Partner's bid of their suit: notrump below the four level with their suit stopped; without
// a stopper our suit, as in answer to a take-out double, answered again without it when it is
// our own first bid. Partner's new suit goes to the answers to partner's new suit, not made
// here.
TEST_F(FourthCallSlamDoubleTest, PartnersCallInTheirSuit) {
    Marks cue;
    cue.charC = 'S';
    const char* stopper = "KQ3.A2.AQJ32.432 A2.KQ54.K54.AK65 JT9854.J3.T9.QJ7 76.T9876.876.T98";
    const char* noStopper = "43.A2.AQJ32.KQ32 AK.KQ54.K54.A765 QJT9852.J3.T9.J4 76.T9876.876.T98";
    Marks ownDiamonds = cue;
    ownDiamonds.savedA[0] = '1';
    ownDiamonds.savedA[1] = 'd';
    ownDiamonds.savedA[2] = 'N';
    check({
        {"Step 15: partner's 2S cue bid, KQx of spades: 2NT", stopper,
         {"1d", "1s", "2s", "P"}, cue, "2t", "2tN"},
        {"Step 16: no spade stopper: our five diamonds", noStopper, {"1d", "1s", "2s", "P"}, cue,
         "3d", "3dN"},
        {"Step 16: diamonds our own first bid: answered again without them, clubs", noStopper,
         {"1d", "1s", "2s", "P"}, ownDiamonds, "3c", "3cN"},
        {"Step 14: partner's new suit: no call", stopper, {"1d", "1s", "2h", "P"}, cue, "", ""},
    });
}

}  // namespace

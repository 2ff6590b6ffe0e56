// The asker over partner's answer to his own 4NT in a suit our side never named, at whichever
// of his calls the answer comes: South asked with 4NT, North answered, East passed, and South
// calls through the stage dispatch. Hands in PBN (spades.hearts.diamonds.clubs).
#include "engine/bidding/slam/answer_in_unnamed_suit.h"

#include <string>
#include <string_view>
#include <vector>

#include "tests/engine/bidding/responses/response_fixture.h"
#include "tests/support/selfplay_options.h"

namespace {

struct Row {
    const char* name;
    const char* hand;
    Seat dealer;
    std::vector<std::string_view> before;
    bool askRecorded;  // South's 4NT recorded as his ace ask
    const char* call;  // South's call
};

class AnswerInUnnamedSuitTest : public ResponseTest {
protected:
    static std::string joined(const std::vector<std::string_view>& calls) {
        std::string text;
        for (std::string_view c : calls) {
            if (!text.empty()) text += ' ';
            text += c == "X" ? "Db" : std::string(c);
        }
        return text;
    }

    // South's call after the calls before it, Blackwood played; South's 4NT recorded as his
    // ask or not. Partner's answer is read from the calls alone (no answer is recorded in our
    // slam-ask state), as after a call of the user's that the rules did not read as one.
    std::string southCalls(const Row& row) {
        // Only South's hand is dealt: the calls before his turn are recorded as decided calls,
        // so that none is refused as a weak hand's bid below the current strain.
        prepareTurn(row.hand, row.dealer, row.before, {}, true);
        EXPECT_EQ(history(), joined(row.before));
        g.nsBlackwood = 1;
        if (row.askRecorded) {
            g.auctionLetterPair[2] = 'S';
        }
        chooseCallNorthSouth();
        return g.auctionHistory.back();
    }
};

// The answer comes at South's fifth, sixth or seventh call; each pass the rules reach there
// would leave the side in a suit it never named (their hearts, their clubs, a minor nobody bid
// on our side). South bids the first suit our side named in which he holds three cards, at the
// five level above the answer; partner's cue bid of their hearts names none of ours.
TEST_F(AnswerInUnnamedSuitTest, TheAskerBidsOurSuitAtWhicheverCallTheAnswerComes) {
    const std::vector<Row> rows = {
        {"sixth call: our spades over 5D after partner's cue bid of their hearts",
         "Q985.4.AJ73.A652", kEast,
         {"P", "P", "1h", "X", "P", "2s", "3h", "4h", "P", "4t", "P", "5d", "P"}, true, "5s"},
        {"seventh call: our diamonds over 5C in their clubs", "AKJ84.5.AKQ72.K3", kEast,
         {"P", "1d", "2c", "X", "3c", "3s", "4c", "X", "P", "4t", "P", "5c", "P"}, true, "5d"},
        {"fifth call: our hearts over 5C after partner's double of their 3NT",
         "K2.AT832.AQ3.K72", kSouth, {"1h", "P", "P", "2t", "P", "3t", "X", "P", "4t", "P", "5c", "P"},
         true, "5h"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(southCalls(row), row.call);
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

// A 4NT that is not recorded as South's ask (one that shows two suits, or asks partner to
// choose a strain after his double) is not taken out: partner's five-level bid is his choice.
TEST_F(AnswerInUnnamedSuitTest, AFourNotrumpThatAskedNothingIsLeftAlone) {
    const Row row{"partner's 5C over our 4NT after his double of their 3NT, no ask recorded",
                  "K2.AT832.AQ3.K72", kSouth,
                  {"1h", "P", "P", "2t", "P", "3t", "X", "P", "4t", "P", "5c", "P"}, false, "P"};
    EXPECT_EQ(southCalls(row), row.call);
}

// The fourth and fifth calls' own steps take out the answer by the same record as the stage
// dispatch: our suit over partner's answer to our 4NT on record as our ask, none over the same
// calls when the 4NT is not (partner's five-level bid is then his own choice).
TEST_F(AnswerInUnnamedSuitTest, TheSuitIsChosenOnlyOverARecordedAsk) {
    struct Case {
        const char* name;
        const char* hand;
        Seat dealer;
        std::vector<std::string_view> before;
        char recorded;  // the suit over a recorded ask
    };
    const std::vector<Case> cases = {
        {"fifth call: our hearts over 5C after partner's double of their 3NT",
         "K2.AT832.AQ3.K72", kSouth, {"1h", "P", "P", "2t", "P", "3t", "X", "P", "4t", "P", "5c", "P"},
         'h'},
        {"seventh call: our diamonds over 5C in their clubs", "AKJ84.5.AKQ72.K3", kEast,
         {"P", "1d", "2c", "X", "3c", "3s", "4c", "X", "P", "4t", "P", "5c", "P"}, 'd'},
    };
    for (const Case& c : cases) {
        for (const bool askRecorded : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (askRecorded ? ", ask recorded" : ", no ask"));
            prepareTurn(c.hand, c.dealer, c.before, {}, true);
            g.nsBlackwood = 1;
            if (askRecorded) g.auctionLetterPair[2] = 'S';
            EXPECT_EQ(suitOverAnswerInUnnamedSuit(0), askRecorded ? c.recorded : 'b');
        }
    }
}

// On a whole deal bid by the engine at every seat, as the self-play driver replays it: East's
// 1h, South's 2h Michaels (spades and a minor), West's 3h, and North's 4NT, on record as no ace
// ask, for South's minor. South's 5c is his choice and North, five clubs with his six
// diamonds, leaves it, where the fourth call took it out into 5d.
TEST(AnswerInUnnamedSuitWholeDealTest, PartnersMinorOverOurFourNotrumpForHisMinorStands) {
    const std::string auction = replayedAuction(
        {"--deal", "N:98..KJ9876.QJ765 AJ.AKQJT4.AT2.32 KT632.8.Q5.AKT84 Q754.976532.43.9",
         "--dealer", "W", "--vul", "NS", "--below-the-line", "100,0,0:0,0,0", "--conventions",
         "american,12-14,no-defence,weak-twos,lebensohl:acol,12-14,landy,strong-twos,lebensohl,"
         "gerber,herbert",
         "--engine-south", "--plain"});
    EXPECT_EQ(auction, "P P 1h 2h 3h 4t P 5c P P P");
}

// A stage routine that met a call it could not make and left no call: the pass is taken back
// for our suit, and the routine's logic error stays reported rather than being wiped with the
// record put back.
TEST_F(AnswerInUnnamedSuitTest, TheRoutinesLogicErrorStaysWhenOurSuitIsBid) {
    const Row row{"sixth call: our spades over 5D after partner's cue bid of their hearts",
                  "Q985.4.AJ73.A652", kEast,
                  {"P", "P", "1h", "X", "P", "2s", "3h", "4h", "P", "4t", "P", "5d", "P"}, true,
                  "5s"};
    prepareTurn(row.hand, row.dealer, row.before, {}, true);
    g.nsBlackwood = 1;
    g.auctionLetterPair[2] = 'S';
    ASSERT_TRUE(answerToOurFourNotrumpAsk());
    const AGlobal beforeRoutine = g;
    g.logicErrorFlag = 1;  // the routine's refused call: no call recorded
    EXPECT_TRUE(bidOurSuitInsteadOfPass(beforeRoutine));
    EXPECT_EQ(g.auctionHistory.back(), row.call);
    EXPECT_EQ(g.logicErrorFlag, 1);
}

}  // namespace

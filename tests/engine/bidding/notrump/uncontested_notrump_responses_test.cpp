// South's answer to North's 1NT through the groups after the answer's first half: transfers and
// Stayman, the major-suit games, long suits, the calls over the opponents' suit, the responses
// when partner's notrump did not open our bidding, strong hands, the game-going five-card suits,
// the invitations and the doubled contract. Hands in PBN (spades.hearts.diamonds.clubs); only
// South's hand is given.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bidding/notrump/notrump_response_groups.h"
#include "tests/engine/bidding/notrump/notrump_answer_fixture.h"

namespace {

class UncontestedNotrumpResponsesTest : public NotrumpAnswerTest {
protected:
    struct Row {
        const char* name;
        const char* hand;
        NotrumpSwitches on;
        const char* call;
    };

    // South answers after `calls` from the dealer; the row's call is South's.
    void expectAnswers(const std::vector<Row>& rows, Seat dealer,
                       std::initializer_list<std::string_view> calls,
                       AnswerEntry entry = AnswerEntry::Groups) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            auctionTo("S:" + std::string(row.hand) + " - - -", dealer, calls, row.on);
            EXPECT_EQ(southAnswers(entry), row.call)
                << "points " << g.bidderPoints << ", HCP " << g.bidderHcp << ", combined "
                << g.combinedPoints;
        }
    }
};

constexpr NotrumpSwitches kTransfers{.transfers = true};
constexpr NotrumpSwitches kNatural{};

// Sent to the transfers first: the minor and major transfers, Stayman, and 3NT with a long
// minor, which the transfer chooser replaces when it finds a call.
TEST_F(UncontestedNotrumpResponsesTest, TheTransferBlock) {
    const std::vector<Row> rows = {
        {"six good clubs, short majors: the club transfer", "32.432.32.AQJ432", kTransfers, "2s"},
        {"five hearts: the heart transfer", "K87.QT953.T3.T82", kTransfers, "2d"},
        {"six spades and four hearts, weak: the spade transfer", "QJ5432.J432.2.32", kTransfers,
         "2h"},
        {"4-4 majors and 10 points: Stayman", "KJ43.QJ42.K32.32", kTransfers, "2c"},
        {"the same with the weak notrump: too weak for Stayman",
         "KJ43.QJ42.K32.32",
         {.range = 12, .transfers = true},
         "P"},
        {"five clubs, 11 HCP and three stoppers: 3NT", "K432.A32.3.KJ643", kTransfers, "3t"},
        {"six good clubs: the transfer chooser replaces 3NT", "K432.A2.3.KJ6432", kTransfers, "3s"},
    };
    expectAnswers(rows, kNorth, {"1t", "P"}, AnswerEntry::TransfersFirst);
}

TEST_F(UncontestedNotrumpResponsesTest, TransferAndStaymanAlerts) {
    auctionTo("S:K87.QT953.T3.T82 - - -", kNorth, {"1t", "P"}, kTransfers);
    ASSERT_EQ(southAnswers(AnswerEntry::TransfersFirst), "2d");
    EXPECT_EQ(g.auctionFlagC, 1);
    EXPECT_EQ(g.callAlertFlags[kAlertTransferBid], 1);

    auctionTo("S:KJ43.QJ42.K32.32 - - -", kNorth, {"1t", "P"}, kTransfers);
    ASSERT_EQ(southAnswers(AnswerEntry::TransfersFirst), "2c");
    EXPECT_EQ(g.callAlertFlags[kAlertStayman], 1);
    EXPECT_EQ(g.nsAskedStayman, 1);
    EXPECT_EQ(g.auctionFlagC, 0);
}

// The major-suit chain: transfers into a five-card major when the shape allows it, majors-only
// with a longer minor, and the game in a six-card major without transfers.
TEST_F(UncontestedNotrumpResponsesTest, TheMajorSuitChain) {
    const std::vector<Row> rows = {
        {"five hearts, majors-only: the transfer",
         "K87.QT953.T3.T82",
         {.transfers = true, .majorsOnly = true},
         "2d"},
        {"five hearts alone without majors-only: not here", "K87.QT953.T3.T82", kTransfers, "P"},
        {"majors-only, six clubs beside five hearts: 2D",
         "2.QJ954.2.AJ5432",
         {.transfers = true, .majorsOnly = true},
         "2d"},
        {"majors-only, six clubs beside five spades: 2H",
         "QJ954.2.2.AJ5432",
         {.transfers = true, .majorsOnly = true},
         "2h"},
        {"six spades and 7 points, 16-18: game", "KQ9432.32.432.32", {.range = 16}, "4s"},
        {"six spades and 7 points, 15-17: no game, the sign-off in two", "KQ9432.32.432.32",
         kNatural, "2s"},
        {"six spades beside seven clubs, 16-18: game in spades",
         "KQ9432...AQJ5432",
         {.range = 16},
         "4s"},
        {"a good five-card spade suit and 11 points: three spades", "AQJ54.32.K32.432", kNatural,
         "3s"},
    };
    expectAnswers(rows, kNorth, {"1t", "P"});
}

// Six-card suits without transfers: the jumps, the games, 3NT with clubs, the pass with seven
// weak clubs.
TEST_F(UncontestedNotrumpResponsesTest, SixCardSuitsWithoutTransfers) {
    const std::vector<Row> rows = {
        {"six spades and 12 HCP: the jump", "AKQ432.K2.32.432", kNatural, "3s"},
        {"six spades and 10 HCP: the forcing three", "KQJ432.A2.432.32", kNatural, "3s"},
        {"six spades and 8 HCP: game", "KQJ432.32.Q32.32", kNatural, "4s"},
        {"six clubs, 10 HCP and a singleton: 3NT", "2.432.K32.AQJ432", kNatural, "3t"},
        {"seven clubs, 7 HCP, weak notrump: pass", "2.432.32.AQJ5432", {.range = 12}, "P"},
    };
    expectAnswers(rows, kNorth, {"1t", "P"});
}

TEST_F(UncontestedNotrumpResponsesTest, TheStrongJumpInASixCardMajorForcesToGame) {
    auctionTo("S:KQJ432.A2.432.32 - - -", kNorth, {"1t", "P"}, kNatural);
    ASSERT_EQ(southAnswers(), "3s");
    EXPECT_EQ(g.nsGameForcing, 1);
}

// Partner's 1NT over their one-level suit (East opened, South passed).
TEST_F(UncontestedNotrumpResponsesTest, OverTheirSuit) {
    const std::vector<Row> overClubs = {
        {"four spades: Stayman", "KJ43.Q32.K32.432", kNatural, "2c"},
        {"five spades with transfers: Stayman", "KJ432.Q32.K2.432", kTransfers, "2c"},
    };
    expectAnswers(overClubs, kEast, {"1c", "P", "P", "1t", "P"});
    const std::vector<Row> overHearts = {
        {"Advanced: 3NT over their major", "KJ43.32.KQ2.Q432", {.advanced = true}, "3t"},
        {"Intermediate: a pass over their major", "KJ43.32.KQ2.Q432", kNatural, "P"},
    };
    expectAnswers(overHearts, kEast, {"1h", "P", "P", "1t", "P"});
}

// Their two-club overcall of partner's 1NT: a double with a four-card major and no long suit,
// made at once.
TEST_F(UncontestedNotrumpResponsesTest, DoubleOfTheirOvercall) {
    auctionTo("N:- AQ2.AK5.A54.QJT9 KJ43.Q432.K32.32 -", kNorth, {"1t", "2c"}, kNatural);
    EXPECT_EQ(southAnswers(), "Db");
    EXPECT_EQ(ctx.returnAtOnce, 1);
    EXPECT_EQ(g.callBidder, 'D');
}

// Partner's opening 1NT without transfers: Stayman, or not with a weak four-card major; the
// quantitative 4NT unless both majors are good; the jump in a five-card major.
TEST_F(UncontestedNotrumpResponsesTest, StaymanAndTheQuantitativeRaise) {
    const std::vector<Row> rows = {
        {"4-4 majors, 9 HCP: Stayman", "KJ43.Q432.K2.432", kNatural, "2c"},
        {"12 HCP, four spades to the ten: no Stayman, 3NT", "T432.KQ32.AQ2.J2", kNatural, "3t"},
        {"12 HCP, four spades to the queen: Stayman", "Q432.KJ32.AQ2.32", kNatural, "2c"},
        {"17 HCP, K-J-x-x spades and x-x-x hearts: 4NT", "KJ32.432.AQ32.AK", kNatural, "4t"},
        {"16 HCP, K-J-x-x spades and Q-x-x hearts: Stayman", "KJ32.Q32.AQ32.A2", kNatural, "2c"},
        {"a poor five-card spade suit and 12 HCP: three spades", "K8654.A2.K32.Q32", kNatural,
         "3s"},
    };
    expectAnswers(rows, kNorth, {"1t", "P"});
}

// The strong-hand ladder.
TEST_F(UncontestedNotrumpResponsesTest, StrongHands) {
    const std::vector<Row> rows = {
        {"23 points, 15-17: 7NT", "AKQ2.KQ2.AQ2.K32", kNatural, "7t"},
        {"19 points 4-3-3-3, 15-17: 6NT", "AKQ2.KQ2.A32.J32", kNatural, "6t"},
        {"20 points with five clubs, 15-17: three clubs", "Q32.KQ2.A2.AKJ32", kNatural, "3c"},
        {"18 HCP 4-3-3-3, 12-14: 3NT, not 4NT", "AKQ2.K32.A32.Q32", {.range = 12}, "3t"},
        {"18 HCP 4-4-3-2 in the minors, 12-14: 4NT", "AK.K32.AQ32.Q432", {.range = 12}, "4t"},
        {"14 HCP 4-3-3-3 with four spades: 3NT", "KQ32.K32.Q32.A32", kNatural, "3t"},
    };
    expectAnswers(rows, kNorth, {"1t", "P"});
}

// Game values with a five-card suit over the weak notrump.
TEST_F(UncontestedNotrumpResponsesTest, GameGoingFiveCardSuits) {
    const NotrumpSwitches weak{.range = 12};
    const std::vector<Row> rows = {
        {"five-five in the minors: three diamonds", "2.32.AKJ32.KQJ32", weak, "3d"},
        {"five clubs and a singleton, no major stopper: three clubs", "432.2.AKQ2.AJ432", weak,
         "3c"},
        {"five clubs without shortness: 3NT", "432.32.AKQ.AJ432", weak, "3t"},
    };
    expectAnswers(rows, kNorth, {"1t", "P"});
}

// The invitations: 2NT with a 4-3-3-3 hand whose four-card suit is a minor, not when transfers
// are played without majors-only; 3NT with the values.
TEST_F(UncontestedNotrumpResponsesTest, NotrumpInvitations) {
    const std::vector<Row> rows = {
        {"9 HCP 4-3-3-3 with four diamonds: 2NT", "KJ2.Q32.K432.432", kNatural, "2t"},
        {"the same with transfers: no 2NT, Stayman to invite", "KJ2.Q32.K432.432", kTransfers,
         "2c"},
        {"the same with transfers and majors-only: 2NT",
         "KJ2.Q32.K432.432",
         {.transfers = true, .majorsOnly = true},
         "2t"},
        {"13 HCP and no long suit: 3NT", "KJ2.Q32.K432.A32", kNatural, "3t"},
    };
    expectAnswers(rows, kNorth, {"1t", "P"});
}

// Partner's weak 1NT doubled by an opponent playing Cappelletti: redouble with both minors,
// else run to the long suit. Two five-card suits are a tie for longest, placed as the other
// ties are: the minors redouble, equal good majors bid hearts.
TEST_F(UncontestedNotrumpResponsesTest, PartnersDoubledNotrumpAgainstCappelletti) {
    struct Case {
        const char* hand;
        const char* call;
    };
    for (const Case& c : {Case{"32.432.KJ32.Q432", "RD"}, Case{"32.432.K32.QJ432", "2c"},
                          Case{"32.2.KJ432.Q5432", "RD"}, Case{"Q5432.KJ432.32.2", "2h"}}) {
        SCOPED_TRACE(c.hand);
        auctionTo("S:" + std::string(c.hand) + " - - -", kNorth, {"1t", "x"}, {.range = 12});
        g.ewCappelletti = 1;
        EXPECT_EQ(southAnswers(), c.call);
    }
}

// With transfers, a five-card minor over the conventional double goes to the transfers first;
// when they find no call the hand runs to its suit (the rest of the answer would only lead
// back to the same group).
TEST_F(UncontestedNotrumpResponsesTest, FiveCardMinorRunsWhenTheTransfersFindNothing) {
    auctionTo("S:32.432.K32.QJ432 - - -", kNorth, {"1t", "x"}, {.range = 12, .transfers = true});
    g.ewCappelletti = 1;
    g.ewBidRuleMark = 1;
    EXPECT_EQ(southAnswers(), "2c");
}

// The double tail doubles their bid on top. Over partner's bid on top (his 2s after East's 2c
// and our 2h) no double is made: the seat passes, and partner stays the side's last bidder, so
// that the three passes after his bid end the auction.
TEST_F(UncontestedNotrumpResponsesTest, TheDoubleTailDoublesOnlyTheirBid) {
    struct Case {
        const char* name;
        std::vector<std::string_view> before;
        const char* call;
        Seat lastBidder;
        char callBidder;
    };
    const std::vector<Case> cases = {
        {"East's 2c on top: the double", {"1t", "2c"}, "Db", kSouth, 'D'},
        {"North's 2s on top: a pass", {"1t", "2c", "2h", "P", "2s", "P"}, "P", kNorth, 'N'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auctionTo("S:JT92.AQJ4.63.K94 - - -", kNorth, {}, kNatural);
        Seat seat = kNorth;
        for (std::string_view text : c.before) {
            noteCall(seat, text);
            seat = seat % 4 + 1;
        }
        actAs(kSouth);
        ctx = enterAnswer();
        const std::size_t callsBefore = g.auctionHistory.size();
        doubleTail(ctx);
        EXPECT_EQ(g.auctionHistory.size(), callsBefore + 1) << history();
        EXPECT_EQ(g.auctionHistory.back(), c.call);
        EXPECT_EQ(g.lastBidderSeat, c.lastBidder);
        EXPECT_EQ(g.callBidder, c.callBidder);
        EXPECT_EQ(ctx.returnAtOnce, 1);
    }
}

}  // namespace

// The answers to partner's ace ask, on hands in PBN notation (spades.hearts.diamonds.clubs)
// held by South; North (partner) has asked with 4NT or 4C.
#include "engine/bidding/slam/ace_replies.h"

#include <string>
#include <vector>

#include "engine/bidding/slam/key_card_answers.h"
#include "engine/bidding/slam/slam_hand_tests.h"
#include "engine/core/seat_order.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

// The answer as "level strain": "5d"; "1t" is 5NT at the cheapest level; "b" no strain.
std::string answerText(char level, char strain) {
    if (strain == 'b') return "b";
    return std::string{level, strain};
}

class AceRepliesTest : public BiddingTest {
protected:
    void SetUp() override {
        BiddingTest::SetUp();
        g.nsBlackwood = 1;
        g.nsGerber = 0;
        g.nsRkc = 0;
        g.levelBasic = 1;
        g.levelAdvanced = 0;
    }
    // South holds `hand`; North asked with `ask` ("4tN"), which is North-South's last bid and
    // last call; `current` is the call standing now (the ask, or an opponent's call over it);
    // North-South have named `agreed` as their highest suit and made `stage` calls.
    bool southAsked(const char* hand, const char* ask, const char* current, char agreed,
                    std::int32_t stage) {
        if (!actWithHand(hand)) return false;
        setCall(g.nsLastCall, ask);
        setCall(g.nsLastBid, ask);
        setCurrentCall(current);
        g.sideHighestSuitNamed[1] = agreed;
        g.nsCallStage = stage;
        g.auctionHistory = {std::string(ask, 2)};
        return true;
    }
    void level(bool advanced) {
        g.levelAdvanced = advanced;
        g.levelBasic = !advanced;
    }
    std::string blackwood() {
        char strain = 'b';
        g.newBidLevel = '0';
        blackwoodReply(strain);
        return answerText(g.newBidLevel, strain);
    }
    std::string gerber() {
        char strain = 'b';
        g.newBidLevel = '0';
        gerberReply(strain);
        return answerText(g.newBidLevel, strain);
    }
};

// The plain steps: by aces 0..4, Blackwood 5C 5D 5H 5S 5C and Gerber 4D 4H 4S 4NT 4D; four
// aces answer as none. The count is stored as the side's aces shown.
TEST_F(AceRepliesTest, PlainStepsByAceCount) {
    struct Case {
        const char* hand;
        std::int32_t aces;
        const char* blackwood;
        const char* gerber;
    };
    const std::vector<Case> cases = {
        {"KQ32.KQ2.KQ2.KJ2", 0, "5c", "4d"}, {"AQ32.KQ2.KQ2.KJ2", 1, "5d", "4h"},
        {"AQ32.AQ2.KQ2.KJ2", 2, "5h", "4s"}, {"AQ32.AQ2.AQ2.KJ2", 3, "5s", "4t"},
        {"AQ32.AQ2.AQ2.AJ2", 4, "5c", "4d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        ASSERT_TRUE(southAsked(c.hand, "4tN", "4tN", 'b', 1));
        g.acesShownA = -1;
        g.nsSlamAskState = '2';
        EXPECT_EQ(blackwood(), c.blackwood);
        EXPECT_EQ(g.acesShownA, c.aces);
        EXPECT_EQ(g.nsSlamAskState, '0');
        ASSERT_TRUE(southAsked(c.hand, "4cN", "4cN", 'b', 1));
        g.acesShownA = -1;
        EXPECT_EQ(gerber(), c.gerber);
        EXPECT_EQ(g.acesShownA, c.aces);
    }
}

// answerAceAsk answers only the ask the side plays: partner's 4C is no Gerber ask with Gerber
// off (the seat passes rather than make no call), and is answered by steps with it on.
TEST_F(AceRepliesTest, AnswerAceAskFollowsTheSwitches) {
    struct Case {
        bool blackwood, gerber;
        const char* ask;
        const char* call;
    };
    const std::vector<Case> cases = {
        {true, false, "4tN", "5d"},
        {true, false, "4cN", "P"},
        {true, true, "4cN", "4h"},
        {false, true, "4tN", "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ask) + (c.blackwood ? " Blackwood" : "") +
                     (c.gerber ? " Gerber" : ""));
        SetUp();
        ASSERT_TRUE(southAsked("AQ32.KQ2.KQ2.KJ2", c.ask, c.ask, 'b', 1));
        g.nsBlackwood = c.blackwood;
        g.nsGerber = c.gerber;
        answerAceAsk();
        EXPECT_EQ(g.auctionHistory.back(), c.call);
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

// Roman Key Card: the steps count the trump king, but only once a suit is agreed (or the
// last bid was a suit of ours); with no suit named and partner's 4NT the last bid, the plain
// ace step is made.
TEST_F(AceRepliesTest, KeyCardStepsNeedASuit) {
    struct Case {
        const char* name;
        char agreed;
        const char* lastBid;
        std::int32_t stage;
        const char* answer;
    };
    // One ace and the king of hearts.
    const std::vector<Case> cases = {
        {"no suit, partner's 4NT the last bid", 'b', "4tN", 3, "5d"},
        {"hearts agreed: two key cards, no queen", 'h', "4tN", 3, "5h"},
        {"too early in the auction", 'h', "4tN", 1, "5d"},
        {"no suit named, our last bid hearts", 'b', "3hS", 3, "5h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g.nsRkc = 1;
        ASSERT_TRUE(southAsked("A432.K432.432.32", "4tN", "4tN", c.agreed, c.stage));
        setCall(g.nsLastBid, c.lastBid);
        setCall(g.contractCall, c.lastBid);
        EXPECT_EQ(blackwood(), c.answer);
    }
}

// An opponent's bid over the ask: at the Basic level ignored; at the Advanced level no ace
// doubles, one passes, two and three bid one and two suits above theirs.
TEST_F(AceRepliesTest, AnswerOverTheirBid) {
    struct Case {
        const char* hand;
        bool advanced;
        const char* answer;
        bool doubled, passed;
    };
    const std::vector<Case> cases = {
        {"Q432.K432.432.K2", true, "b", true, false},
        {"A432.K432.432.32", true, "b", false, true},
        {"A432.A432.432.32", true, "1d", false, false},
        {"A432.A432.A32.32", true, "1h", false, false},
        {"A432.K432.432.32", false, "5d", false, false},
        {"Q432.K432.432.K2", false, "5c", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + (c.advanced ? " Advanced" : " Basic"));
        SetUp();
        level(c.advanced);
        ASSERT_TRUE(southAsked(c.hand, "4tN", "5cE", 'b', 3));
        g.auctionHistory = {"4t", "5c"};
        g.alertAskerLetters[1] = ' ';
        g.keepContractMark = 0;
        EXPECT_EQ(blackwood(), c.answer);
        EXPECT_EQ(g.keepContractMark == 1, c.passed);
        EXPECT_EQ(g.auctionHistory.back() == "Db", c.doubled);
        EXPECT_EQ(g.alertAskerLetters[1], c.advanced ? 'S' : ' ');
    }
}

// The void: with one ace, a spade void and hearts agreed, six hearts; with two aces 5NT.
// voidShowingReply itself: a club void under spades agreed, six clubs with one ace, 5NT with
// two.
TEST_F(AceRepliesTest, VoidShowingAnswers) {
    struct Case {
        const char* hand;
        const char* answer;
    };
    const std::vector<Case> cases = {
        {".KQ5432.K432.A32", "6h"},
        {".AQ5432.K432.A32", "1t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        SetUp();
        ASSERT_TRUE(southAsked(c.hand, "4tN", "4tN", 'h', 2));
        setCall(g.nsSavedCallA, "1hS");
        g.alertConsultM = 1;
        EXPECT_EQ(blackwood(), c.answer);
        EXPECT_EQ(g.callAlertFlags[kAlertConsultManual], 1);
    }

    struct Direct {
        std::int32_t aces;
        const char* answer;
    };
    for (const Direct& d : {Direct{1, "6c"}, Direct{2, "1t"}}) {
        SCOPED_TRACE(d.aces);
        char strain = 'b';
        voidShowingReply('s', d.aces, 'c', strain);
        EXPECT_EQ(answerText(g.newBidLevel, strain), d.answer);
    }
}

// Four spades and four diamonds, neither named by the side: diamonds, the last found; a suit
// the side has named does not count; curSuit is left as it was.
TEST_F(AceRepliesTest, UnbidFourCardSuitIsTheLastFound) {
    ASSERT_TRUE(actWithHand("AQ32.K2.KJ32.432"));
    g.curSuit = 2;
    EXPECT_EQ(unbidFourCardSuit(), 'd');
    EXPECT_EQ(g.curSuit, 2);
    setCall(g.nsSavedCallA, "1dN");
    EXPECT_EQ(unbidFourCardSuit(), 's');
    setCall(g.nsSavedCallE, "2sS");
    EXPECT_EQ(unbidFourCardSuit(), ' ');
}

// ---- Key-card answers ----------------------------------------------------------------------

// 4NT overcalled: at the Advanced level a pass with one key card, a double with none; at the
// Basic level, and over 4NT doubled, the usual 5-level step.
TEST_F(AceRepliesTest, KeyCardAnswerOverInterference) {
    struct Case {
        const char* hand;
        bool advanced;
        const char* current;
        const char* answer;
        bool passed;
    };
    const std::vector<Case> cases = {
        {"A432.Q432.432.32", true, "5cE", "b", true},
        {"A432.Q432.432.32", false, "5cE", "5d", false},
        {"A432.Q432.432.32", true, "4tD", "5d", false},
        {"K432.Q432.432.32", true, "5cE", "b", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " over " + c.current);
        SetUp();
        g.nsRkc = 1;
        level(c.advanced);
        ASSERT_TRUE(southAsked(c.hand, "4tN", c.current, 's', 3));
        g.auctionHistory = {"4t", std::string(c.current, 2)};
        if (c.current[2] == 'D') g.auctionHistory.back() = "Db";
        g.keepContractMark = 0;
        char strain = 'b';
        answerRomanKeyCardAsk(strain);
        EXPECT_EQ(answerText(g.newBidLevel, strain), c.answer);
        EXPECT_EQ(g.keepContractMark == 1, c.passed);
    }
}

// Two key cards without the queen: 5H, but 5S (and the queen noted) with five trumps where
// partner opened the suit; with the queen and the king of agreed spades, six spades at once.
TEST_F(AceRepliesTest, KeyCardQueenStepAndExtraLength) {
    struct Case {
        const char* hand;
        const char* answer;
        Flag queenNoted;
    };
    const std::vector<Case> cases = {
        {"K876.A32.432.432", "5h", 0},
        {"K8765.A32.432.32", "5s", 1},
        {"KQ87.A32.432.432", "6s", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        SetUp();
        g.nsRkc = 1;
        ASSERT_TRUE(southAsked(c.hand, "4tN", "4tN", 's', 3));
        setCall(g.nsLastBid, "1sN");
        setCall(g.nsSavedCallA, "1sN");
        g.slamAskFlag = 0;
        char strain = 'b';
        answerRomanKeyCardAsk(strain);
        EXPECT_EQ(answerText(g.newBidLevel, strain), c.answer);
        EXPECT_EQ(g.slamAskFlag, c.queenNoted);
        EXPECT_EQ(g.slamAskState.keyCardAnswer, 2);
    }
}

// Key-card Gerber: the trump queen turns 4S into 4NT. Gerber with no suit agreed: two aces,
// 19 points and a five-card suit headed by A-Q answer 4NT; with 17 points 4S.
TEST_F(AceRepliesTest, GerberKeyCardAnswers) {
    ASSERT_TRUE(actWithHand("KQ87.A32.432.432"));
    g.sideHighestSuitNamed[1] = 's';
    char strain = 'b';
    answerKeyCardGerber(strain);
    EXPECT_EQ(strain, 't');
    EXPECT_EQ(g.slamAskFlag, 1);

    struct Case {
        std::int32_t points;
        char answer;
    };
    for (const Case& c : {Case{19, 't'}, Case{17, 's'}}) {
        SCOPED_TRACE(c.points);
        ASSERT_TRUE(actWithHand("AQ876.K32.A32.32"));
        g.bidderPoints = c.points;
        strain = 'b';
        answerGerber(strain);
        EXPECT_EQ(strain, c.answer);
    }
}

// Extra trump length counts only while the side's last bid is at the one level.
TEST_F(AceRepliesTest, ExtraTrumpLengthNeedsAOneLevelLastBid) {
    ASSERT_TRUE(actWithHand("K8765.A32.432.32"));
    g.sideHighestSuitNamed[1] = 's';
    setCall(g.nsSavedCallA, "1sN");
    setCall(g.nsLastBid, "1sN");
    EXPECT_TRUE(holdsExtraAgreedSuitLength(10));
    setCall(g.nsLastBid, "2sN");
    EXPECT_FALSE(holdsExtraAgreedSuitLength(10));
    EXPECT_FALSE(holdsExtraAgreedSuitLength(9));
}

}  // namespace

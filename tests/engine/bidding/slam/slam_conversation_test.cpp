// The slam conversation: the dispatch on North-South's ask state, the answers of state '1' and
// the conversation step's fall-back rules, with South acting and North the partner who asked.
#include "engine/bidding/slam/slam_conversation.h"

#include <string>
#include <vector>

#include "engine/bidding/slam/slam_ask_answers.h"
#include "tests/engine/bidding/slam/slam_conversation_fixture.h"
#include "tests/support/selfplay_options.h"

namespace {

// What South's turn left: the call, the decided flag, the ask state and the conversation marks.
struct Outcome {
    std::string call;
    int decided;
    char state;
    int done;  // slamSequenceDone
    int keep;  // keepContractMark
    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    return out << o.call << " decided " << o.decided << " state '" << o.state << "' done " << o.done
               << " keep " << o.keep;
}

struct Row {
    const char* name;
    const char* hand;
    SlamAuction auction;
    SlamSwitches switches;
    Outcome expected;
};

class SlamDispatchTest : public SlamConversationTest {
protected:
    Outcome outcome(Flag decided) const {
        return {madeCall(), decided, g.nsSlamAskState, g.slamSequenceDone, g.keepContractMark};
    }
    Outcome dispatch(const Row& row) {
        EXPECT_TRUE(southHolds(row.hand, row.auction, row.switches)) << row.name;
        Flag decided = 7;
        dispatchSlamAskState(decided);
        return outcome(decided);
    }
    Outcome step(const Row& row, int continuation = 0) {
        EXPECT_TRUE(southHolds(row.hand, row.auction, row.switches)) << row.name;
        Flag decided = 7;
        slamConversationStep(continuation, decided);
        return outcome(decided);
    }
};

// Two kings (spades, hearts), the heart queen, a singleton club.
constexpr const char* kTwoKings = "KQ5.KQJ6.A8643.5";
// No king; a singleton diamond.
constexpr const char* kNoKing = "AQ5.AQJ64.5.Q863";
// Four kings.
constexpr const char* kFourKings = "K5.KQ642.K43.K63";
// Three kings, the heart queen, few losers.
constexpr const char* kThreeKings = "AK5.KQJ642.AK4.5";

// With no conversation open the plain dispatch makes no call; the conversation step hands the
// turn to the later calls' continuation, whose side rules advise a pass: the step records it,
// the one call of the turn, and the contract stands.
TEST_F(SlamDispatchTest, StatesOtherThanTheAnswerMakeNoCall) {
    struct Case {
        Row row;
        Outcome stepExpected;
    };
    const Case cases[] = {
        {{"no conversation",
          kTwoKings,
          {"5tN", "5tN", "", "", "", "", 'h', ' '},
          {},
          {"none", 0, ' ', 0, 0}},
         {"P", 1, ' ', 0, 1}},
        {{"a state it does not know",
          kTwoKings,
          {"5tN", "5tN", "", "", "", "", 'h', '9'},
          {},
          {"none", 0, '9', 0, 0}},
         {"P", 1, '9', 0, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dispatch(c.row), c.row.expected) << c.row.name;
        EXPECT_EQ(step(c.row), c.stepExpected) << c.row.name;
    }
}

TEST_F(SlamDispatchTest, OnlyOurSidesStateIsRead) {
    const Row row{"East-West asked",
                  kTwoKings,
                  {"5tN", "5tN", "", "", "", "", 'h', ' '},
                  {},
                  {"none", 0, ' ', 0, 0}};
    ASSERT_TRUE(southHolds(row.hand, row.auction, row.switches));
    g.ewSlamAskState = '1';
    Flag decided = 7;
    dispatchSlamAskState(decided);
    EXPECT_EQ(outcome(decided), row.expected);
    EXPECT_EQ(g.ewSlamAskState, '1');
}

TEST_F(SlamDispatchTest, WithoutAnActingSeatNothingIsDecided) {
    ASSERT_TRUE(southHolds(kTwoKings, {"5tN", "5tN", "", "", "", "", 'h', '1'}));
    g.bidderSeat = 0;
    g.actingLetter = '0';
    Flag decided = 7;
    dispatchSlamAskState(decided);
    EXPECT_EQ(decided, 0);
    slamConversationStep(0, decided);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(madeCall(), "none");
}

// Ask state '0': the asker decides after partner's answer; ask state '2': the asker's call
// after the reply to the follow-up ask. Both entry points make the same one call (the
// conversation step for North-South).
TEST_F(SlamDispatchTest, TheAskerDecidesAfterTheReply) {
    const Row rows[] = {
        {"state '0', our six hearts stands, an ace missing: pass",
         kTwoKings,
         {"6hN", "6hN", "", "", "", "", 'h', '0'},
         {},
         {"P", 1, ' ', 1, 0}},
        {"state '2', a king short: six of our suit",
         "A2.AJ9876.A2.K32",
         {"5dN", "5dN", "5dN", "", "", "", 'h', '2'},
         {},
         {"6h", 1, '3', 1, 0}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(dispatch(row), row.expected) << row.name;
        EXPECT_EQ(step(row), row.expected) << row.name;
    }
}

// Partner asked with 4NT, we answered, and he has signed off in five of our spades: the state
// '0' is left from his turn, and the decision was his. Neither entry makes a call on it (with
// a diamond void and the king-queen of hearts the slam decisions would go on past his 5S); the
// step that takes the turn passes.
TEST_F(SlamDispatchTest, PartnersSignOffAfterHisAskIsHisDecision) {
    const Row row{"partner's 5S after his 4NT and our answer",
                  "KJ832.KQJT..QT72",
                  {"5sN", "5sN", "5sN", "", "", "", 's', '0', 'N'},
                  {},
                  {"none", 0, '0', 0, 0}};
    EXPECT_EQ(dispatch(row), row.expected);
    EXPECT_EQ(step(row), row.expected);
    ASSERT_TRUE(southHolds(row.hand, row.auction, row.switches));
    Flag decided = 0;
    slamConversationTakesTheTurn(0, decided);
    EXPECT_EQ(madeCall(), "P");
}

// With no conversation open the step hands the turn to the fifth call's or the later calls'
// continuation, which records its own call (a pass leaving no strain, or a bid): the turn has
// exactly that one call and is decided, also when a mark to stand the contract
// (keepContractMark) is left from before the turn: a pass then, or a bid, whose fitting to the
// auction decides that mark afresh.
TEST_F(SlamDispatchTest, StepContinuationRecordsOneCall) {
    const SlamAuction overFiveNotrump{"5tN", "5tN", "", "", "", "", 'h', ' '};
    // Partner's two hearts below game, hearts agreed, our saved call E in spades: with 15 HCP
    // the later calls' continuation bids game in the agreed major (group E's rule 20b).
    const SlamAuction belowGame{"2hN", "2hN", "", "", "", "1sS", 'h', ' '};
    struct Case {
        const char* name;
        SlamAuction auction;
        int continuation;
        bool keep;
        Outcome expected;
    };
    const Case cases[] = {
        {"the fifth call", overFiveNotrump, 1, false, {"P", 1, ' ', 0, 0}},
        {"the later calls: the side rules' pass", overFiveNotrump, 0, false, {"P", 1, ' ', 0, 1}},
        {"the later calls, the contract to stand", overFiveNotrump, 0, true, {"P", 1, ' ', 0, 1}},
        {"the later calls' game in our major", belowGame, 0, false, {"4h", 1, ' ', 0, 0}},
        {"the later calls' game, a mark to stand left from before", belowGame, 0, true,
         {"4h", 1, ' ', 0, 0}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(southHolds(kTwoKings, c.auction));
        g.keepContractMark = c.keep;
        Flag decided = 7;
        slamConversationStep(c.continuation, decided);
        EXPECT_EQ(outcome(decided), c.expected) << c.name;
    }
}

// Ask state '1' of the plain dispatch: the king count over partner's 5NT, the king ask over
// Gerber, and the pass at the six and seven levels.
TEST_F(SlamDispatchTest, AnswersPartnersAsk) {
    const SlamSwitches gerberOnly{.blackwood = false, .gerber = true};
    const SlamSwitches splinters{.splinter = true};
    const Row rows[] = {
        {"5NT, two kings: six hearts",
         kTwoKings,
         {"5tN", "5tN", "", "", "", "", 'h', '1'},
         {},
         {"6h", 1, '2', 0, 0}},
        {"5NT, no king: six clubs",
         kNoKing,
         {"5tN", "5tN", "", "", "", "", 'h', '1'},
         {},
         {"6c", 1, '2', 0, 0}},
        {"5NT, four kings without a splinter: six clubs",
         kFourKings,
         {"5tN", "5tN", "4hN", "", "", "", 'h', '1'},
         {},
         {"6c", 1, '2', 0, 0}},
        {"5NT, three kings without a splinter: six spades",
         kThreeKings,
         {"5tN", "5tN", "4hN", "", "", "", 'h', '1'},
         {},
         {"6s", 1, '2', 0, 0}},
        {"5NT, three kings after our splinter: seven hearts",
         kThreeKings,
         {"5tN", "5tN", "4hN", "", "", "", 'h', '1', ' ', ' ', 'S'},
         splinters,
         {"7h", 1, '2', 0, 0}},
        {"Gerber's king ask: the king count by steps",
         kTwoKings,
         {"5cN", "5cN", "", "", "", "", 'h', '1'},
         gerberOnly,
         {"5s", 1, '2', 0, 0}},
        {"seven level: pass and end",
         kTwoKings,
         {"7hN", "7hN", "", "", "", "", 'h', '1'},
         {},
         {"P", 1, ' ', 1, 0}},
        {"six level: pass and end",
         kTwoKings,
         {"6hN", "6hN", "", "", "", "", 'h', '1'},
         {},
         {"P", 1, ' ', 1, 0}},
    };
    for (const Row& row : rows) EXPECT_EQ(dispatch(row), row.expected) << row.name;
}

// Partner's six-level grand-slam try: seven of our suit with the queen or king second in it,
// else the cheapest bid in it. Without a suit of ours the seat passes and the conversation ends.
TEST_F(SlamDispatchTest, AnswersTheGrandSlamTry) {
    const Row rows[] = {
        {"queen second in spades: seven",
         "AQ65.K2.K843.Q53",
         {"6hN", "6hN", "", "", "", "", 's', '1'},
         {},
         {"7s", 1, '2', 1, 0}},
        {"jack second in spades: six",
         "AJ65.K2.K843.Q53",
         {"6hN", "6hN", "", "", "", "", 's', '1'},
         {},
         {"6s", 1, '2', 1, 0}},
        {"clubs over six diamonds, ten second: seven clubs",
         "A2.K5.K843.AT653",
         {"6dN", "6dN", "", "", "", "", 'c', '1'},
         {},
         {"7c", 1, '2', 1, 0}},
        {"no suit of ours: pass",
         "AJ65.K2.K843.Q53",
         {"6hN", "6hN", "", "", "", "", 'b', '1'},
         {},
         {"P", 1, ' ', 1, 0}},
    };
    for (const Row& row : rows) {
        Flag decided = 7;
        ASSERT_TRUE(southHolds(row.hand, row.auction, row.switches));
        g.alertAskerLetters[2] = 'N';
        dispatchSlamAskState(decided);
        EXPECT_EQ(outcome(decided), row.expected) << row.name;
        EXPECT_EQ(g.alertAskerLetters[2], row.auction.agreed == 'b' ? 'N' : ' ') << row.name;

        ASSERT_TRUE(southHolds(row.hand, row.auction, row.switches));
        g.alertAskerLetters[2] = 'N';
        decided = 7;
        slamConversationStep(0, decided);
        // The step's answer passes without ending the conversation.
        const Outcome stepExpected =
            row.auction.agreed == 'b' ? Outcome{"P", 1, '1', 0, 0} : row.expected;
        EXPECT_EQ(outcome(decided), stepExpected) << row.name;
    }
}

// The reply over partner's five-level call in a new suit, the sign-off over partner's bid of
// our suit, and the clubs-agreed notrump replies.
TEST_F(SlamDispatchTest, RepliesOverPartnersFiveLevelCall) {
    const Row rows[] = {
        {"void, partner's five spades over our hearts: six hearts",
         ".KQ8642.AK43.K65",
         {"5sN", "5sN", "", "", "", "", 'h', '1'},
         {},
         {"6h", 1, '2', 0, 0}},
        {"singleton ten: six hearts",
         "T.KQ8642.AK43.K6",
         {"5sN", "5sN", "", "", "", "", 'h', '1'},
         {},
         {"6h", 1, '2', 0, 0}},
        {"singleton king: the king count",
         "K.QJ8642.A743.76",
         {"5sN", "5sN", "", "", "", "", 'h', '1'},
         {},
         {"6d", 1, '2', 0, 0}},
        {"partner signed off in our suit: pass",
         kTwoKings,
         {"5hN", "5hN", "", "", "", "", 'h', '1'},
         {},
         {"P", 1, '2', 1, 1}},
        {"clubs, partner's five hearts above our strains: notrump",
         "A5.K5.K43.AK8643",
         {"5hN", "5hN", "1cS", "", "", "", 'c', '1'},
         {},
         {"5t", 1, '2', 1, 0}},
        {"clubs, partner's five diamonds after our hearts: notrump",
         "A5.KQ52.K4.AK864",
         {"5dN", "5dN", "2hS", "", "", "", 'c', '1'},
         {},
         {"5t", 1, '2', 0, 0}},
    };
    for (const Row& row : rows) EXPECT_EQ(dispatch(row), row.expected) << row.name;
}

// Two singletons that are honours: six of our suit after partner's own 4NT with 19 points
// together, else the king count.
TEST_F(SlamDispatchTest, TwoShortSuitsAfterPartnersFourNotrump) {
    const Row row{"two honour singletons",
                  "K.QJ8642.A7432.Q",
                  {"5sN", "5sN", "", "", "", "", 'h', '1', 'N'},
                  {},
                  {}};
    ASSERT_TRUE(southHolds(row.hand, row.auction, row.switches));
    g.combinedPoints = 19;
    Flag decided = 0;
    dispatchSlamAskState(decided);
    EXPECT_EQ(outcome(decided), (Outcome{"6h", 1, '2', 0, 0}));

    ASSERT_TRUE(southHolds(row.hand, row.auction, row.switches));
    g.combinedPoints = 18;
    dispatchSlamAskState(decided);
    EXPECT_EQ(outcome(decided), (Outcome{"6d", 1, '2', 0, 0})) << "one king: six diamonds";
}

// Under Roman Key Card: with 24 points and all four aces over partner's five of our suit after
// his 4NT, our suit and the end of the search; with four key cards (three aces and the trump
// king) over his sign-off, the trump queen shown by the next step (5S over 5H) and the king
// ask to come; partner's five-club king ask answered by the king steps (two kings: 5S).
TEST_F(SlamDispatchTest, KeyCardReplies) {
    const SlamSwitches keyCards{.keyCards = true};
    ASSERT_TRUE(
        southHolds("AK5.AQ86.A43.A65", {"5hN", "5hN", "", "", "", "", 'h', '1', 'N'}, keyCards));
    g.bidderHcp = 24;
    Flag decided = 0;
    dispatchSlamAskState(decided);
    EXPECT_EQ(outcome(decided), (Outcome{"6h", 1, '2', 1, 0}));

    ASSERT_TRUE(
        southHolds("AK5.KQ86.A43.A65", {"5hN", "5hN", "", "", "", "", 'h', '1', 'N'}, keyCards));
    dispatchSlamAskState(decided);
    EXPECT_EQ(outcome(decided), (Outcome{"5s", 1, '4', 0, 0})) << "four key cards";

    const SlamSwitches keyCardGerber{.blackwood = false, .keyCards = true, .gerber = true};
    ASSERT_TRUE(southHolds(kTwoKings, {"5cN", "5cN", "", "", "", "", 'h', '1'}, keyCardGerber));
    dispatchSlamAskState(decided);
    EXPECT_EQ(outcome(decided), (Outcome{"5s", 1, '2', 0, 0})) << "king ask under key cards";
}

// The inverted-minor key-card reply over partner's bid of our minor: our minor with shortness
// and 19 points together, else the sign-off.
TEST_F(SlamDispatchTest, InvertedMinorKeyCardReply) {
    const SlamSwitches inverted{.keyCards = true, .invertedMinors = true};
    const SlamAuction auction{"5cN", "5cN", "2cS", "2cS", "", "", 'c', '1'};
    for (const int points : {19, 18}) {
        ASSERT_TRUE(southHolds("A5.K5.4.AKQ86432", auction, inverted));
        g.sideFlagE[1] = 1;
        g.combinedPoints = points;
        Flag decided = 0;
        dispatchSlamAskState(decided);
        const Outcome expected =
            points == 19 ? Outcome{"6c", 1, '2', 0, 0} : Outcome{"P", 1, '2', 1, 1};
        EXPECT_EQ(outcome(decided), expected) << points;
    }
}

// Over partner's step in diamonds, the other minor, the reply shows a side king: the heart
// king hearts, else the spade king spades, else our clubs.
TEST_F(SlamDispatchTest, InvertedMinorKingShowingStep) {
    const SlamSwitches inverted{.keyCards = true, .invertedMinors = true};
    const SlamAuction auction{"5dN", "5dN", "2cS", "2cS", "", "", 'c', '1'};
    struct Case {
        const char* hand;
        const char* call;
    };
    const Case cases[] = {{"A5.K5.4.AKQ86432", "5h"}, {"K5.Q5.4.AKQ86432", "5s"},
                          {"Q5.Q5.4.AKQ86432", "6c"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        ASSERT_TRUE(southHolds(c.hand, auction, inverted));
        g.sideFlagE[1] = 1;
        Flag decided = 0;
        dispatchSlamAskState(decided);
        EXPECT_EQ(outcome(decided), (Outcome{c.call, 1, '2', 0, 0}));
    }
}

// The conversation step's own answers of state '1'.
TEST_F(SlamDispatchTest, StepAnswersPartnersAsk) {
    const SlamSwitches keyCards{.keyCards = true};
    const Row rows[] = {
        {"5NT: the king count",
         kTwoKings,
         {"5tN", "5tN", "", "", "", "", 'h', '1'},
         {},
         {"6h", 1, '2', 0, 0}},
        {"five-club king ask: the king count",
         kTwoKings,
         {"5cN", "5cN", "", "", "", "", 'h', '1'},
         {},
         {"5s", 1, '2', 0, 0}},
        {"five-club king ask under key cards: not answered here",
         kTwoKings,
         {"5cN", "5cN", "", "", "", "", 'h', '1'},
         keyCards,
         {"none", 0, '1', 0, 0}},
        {"clubs, partner's five hearts above our strains: notrump",
         "A5.K5.K43.AK8643",
         {"5hN", "5hN", "1cS", "", "", "", 'c', '1'},
         {.blackwood = false},
         {"5t", 1, '2', 1, 0}},
        {"no ask: pass",
         kTwoKings,
         {"4hN", "4hN", "", "", "", "", 'h', '1'},
         {},
         {"P", 1, '1', 0, 0}},
    };
    for (const Row& row : rows) EXPECT_EQ(step(row), row.expected) << row.name;
}

// The step's fall-back rules: running from a doubled minor slam to notrump at the Advanced
// level, standing a doubled slam, and answering partner's Gerber ask; none of them runs once
// the ask state's step has made a call.
TEST_F(SlamDispatchTest, StepFallBackRules) {
    const SlamSwitches gerber{.gerber = true};
    struct Case {
        const char* name;
        SlamAuction auction;
        bool advanced;
        char doubler;
        Outcome expected;
    };
    const Case cases[] = {
        {"doubled six diamonds, Advanced: six notrump",
         {"6dD", "6dN", "", "", "", "", 'd', ' '},
         true,
         'E',
         {"6t", 1, ' ', 1, 0}},
        {"doubled six diamonds, not Advanced: stand",
         {"6dD", "6dN", "", "", "", "", 'd', ' '},
         false,
         'E',
         {"none", 0, ' ', 0, 1}},
        {"doubled six hearts, Advanced: stand",
         {"6hD", "6hN", "", "", "", "", 'h', ' '},
         true,
         'E',
         {"none", 0, ' ', 0, 1}},
        {"doubled six notrump, Advanced: stand",
         {"6tD", "6tN", "", "", "", "", 'd', ' '},
         true,
         'W',
         {"none", 0, ' ', 0, 1}},
        {"partner's Gerber: the aces",
         {"4cN", "4cN", "", "", "", "", 'h', ' ', ' ', 'N'},
         false,
         '0',
         {"4h", 1, '0', 0, 0}},
        {"partner's four clubs with clubs agreed: no answer, the later call",
         {"4cN", "4cN", "", "", "", "", 'c', ' ', ' ', 'N'},
         false,
         '0',
         {"P", 1, ' ', 0, 1}},
        {"partner's Gerber while a state '1' answer passes",
         {"4cN", "4cN", "", "", "", "", 'h', '1', ' ', 'N'},
         false,
         '0',
         {"P", 1, '1', 0, 0}},
    };
    for (const Case& c : cases) {
        const Row row{c.name, kTwoKings, c.auction, gerber, {}};
        ASSERT_TRUE(southHolds(row.hand, row.auction, row.switches));
        g.levelAdvanced = c.advanced;
        g.doublerLetter = c.doubler;
        g.doubleStateMark = c.doubler != '0';
        Flag decided = 7;
        slamConversationStep(0, decided);
        EXPECT_EQ(outcome(decided), c.expected) << c.name;
    }
}

// An uncontested inverted-minor auction under Roman Key Card: partner's four clubs is not
// answered as Gerber. The stage rules that come first answer its key cards; here the reply's
// king-showing step finds no red-suit step to answer (partner's call is clubs) and bids our
// diamonds.
TEST_F(SlamDispatchTest, StepAnswersPartnersClubsInOurInvertedMinor) {
    const SlamSwitches inverted{.keyCards = true, .gerber = true, .invertedMinors = true};
    ASSERT_TRUE(southHolds(kTwoKings, {"4cN", "4cN", "2dS", "2dS", "4dN", "", 'd', '1', ' ', 'N'},
                           inverted));
    g.sideFlagE[1] = 1;
    Flag decided = 7;
    slamConversationStep(0, decided);
    EXPECT_EQ(outcome(decided), (Outcome{"4d", 1, '2', 0, 0}));
}

// auctionFlagF: the contract stands, whatever the ask state; after the fifth call's
// conversation has ended with no state left, the contract stands too.
TEST_F(SlamDispatchTest, StepLeavesTheContractStanding) {
    const Row asked{"asked", kTwoKings, {"5tN", "5tN", "", "", "", "", 'h', '1'}, {}, {}};
    ASSERT_TRUE(southHolds(asked.hand, asked.auction, asked.switches));
    g.auctionFlagF = 1;
    Flag decided = 7;
    slamConversationStep(0, decided);
    EXPECT_EQ(outcome(decided), (Outcome{"none", 0, '1', 0, 1}));
    g.auctionFlagF = 0;

    for (const int continuation : {1, 0}) {
        ASSERT_TRUE(southHolds(kTwoKings, {"4hN", "4hN", "", "", "", "", 'h', ' '}));
        g.slamSequenceDone = 1;
        slamConversationStep(continuation, decided);
        EXPECT_EQ(outcome(decided), (Outcome{"none", 0, ' ', 1, continuation})) << continuation;
    }
}

// Our last call's suit outranks our last bid and saved calls A, D and E; a saved notrump bid
// below the five level names no strain there.
TEST_F(SlamDispatchTest, LastCallOutranksOurStrains) {
    struct Case {
        const char* name;
        SlamAuction auction;
        bool expected;
    };
    const Case cases[] = {
        {"hearts over clubs and diamonds", {"", "5hN", "1cS", "1dN", "3cS", "", 'c'}, true},
        {"hearts under our spades", {"", "5hN", "1cS", "1sN", "", "", 'c'}, false},
        {"hearts under saved call E", {"", "5hN", "1cS", "", "", "4sS", 'c'}, false},
        {"a low notrump bid counts as no strain", {"", "5hN", "1cS", "2tN", "3tS", "", 'c'}, true},
        {"a five-level notrump counts", {"", "5hN", "1cS", "", "5tS", "", 'c'}, false},
        {"our last call in notrump", {"", "5tN", "1cS", "", "", "", 'c'}, false},
        {"our last call equals our bid", {"", "5cN", "5cN", "", "", "", 'c'}, false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(southHolds(kTwoKings, c.auction));
        EXPECT_EQ(lastCallOutranksOurStrains(), c.expected) << c.name;
    }
}

}  // namespace

namespace {

// East-West's step at ask state '0', clubs agreed, West to call after partner's bid: below
// the five level no control bid, key-card notrump or long suit applies, and West signs off in
// clubs at the cheapest level; over partner's seven-level call no sign-off is legal and West
// passes. Either way the conversation is over.
TEST_F(SlamConversationTest, EastWestSignOffInOurSuit) {
    struct Case {
        const char* current;
        const char* call;
    };
    const Case cases[] = {{"4tE", "5c"}, {"7dE", "P"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        ASSERT_TRUE(actWithHand("K32.Q32.Q32.AK32", kWest, kWest));
        setCurrentCall(c.current);
        setCall(g.ewLastCall, c.current);
        setCall(g.ewLastBid, c.current);
        g.sideHighestSuitNamed[2] = 'c';
        g.ewSlamAskState = '0';
        g.nsSlamAskState = ' ';
        g.slamSequenceDone = 0;
        g.auctionHistory = {"1c", "P", std::string(c.current, 2), "P"};
        const std::size_t before = g.auctionHistory.size();
        Flag decided = 0;
        slamConversationStep(0, decided);
        EXPECT_EQ(decided, 1);
        ASSERT_EQ(g.auctionHistory.size(), before + 1);
        EXPECT_EQ(g.auctionHistory.back(), c.call);
        EXPECT_EQ(g.slamSequenceDone, 1);
        EXPECT_EQ(g.ewSlamAskState, ' ');
    }
}

// Whole deals bid by the engine at every seat, as the self-play driver replays them: the later
// calls' continuation asks to keep partner's rebid below game after our side's strong 2C (its
// side rules find no game of their own), and the conversation step no longer turns that into
// a pass: the auction the strong opening forces reaches game.
TEST(SlamConversationWholeDealTest, PartnersRebidBelowGameInTheStrongTwoClubsForceIsNotKept) {
    expectReplayedAuctions({
        {"South's 2C, North's 2S and 3H over his 3C, South's 4C: game in clubs, not a pass",
         {"--deal", "N:QJ862.K852.KQ65. 7.AQ9743.9832.J4 AK4.T.T.AKQT7652 T953.J6.AJ74.983",
          "--dealer", "S", "--vul", "both", "--below-the-line", "0,130,0:100,0,0",
          "--conventions",
          "american,12-14,brozel,strong-twos,lebensohl,gerber,herbert:american,16-18,natural,"
          "weak-twos,lebensohl,gerber",
          "--engine-south", "--plain"},
         "2c P 2s P 3c P 3h P 4c P 5c P P P"},
        {"Acol: South's 2C, North's negative 2D and 3H over his 3C, South's 4C: not a pass",
         {"--deal", "N:J2.QJ542.T742.QJ A863.9873.85.T32 K.AK.KQJ93.AK864 QT9754.T6.A6.975",
          "--dealer", "S", "--vul", "none", "--chicago-deal", "1", "--conventions",
          "acol,16-18,cappelletti,strong-twos,lebensohl,herbert:american,12-14,dont,weak-twos,"
          "herbert",
          "--engine-south", "--plain"},
         "2c P 2d P 3c P 3h P 4c P 4h P 4t P 5c P 5h P P P"},
        {"West's 2C, East's negative 2D and 3S over his 3C, West's 4C: 4S, not a pass",
         {"--deal", "N:983.AT8752.876.6 KQ742.Q96.T53.T2 AJ65.43.92.98753 T.KJ.AKQJ4.AKQJ4",
          "--dealer", "E", "--vul", "both", "--below-the-line", "0,0,0:0,0,160",
          "--chicago-deal", "4", "--conventions",
          "american,15-17,natural,weak-twos:american,16-18,dont,strong-twos,lebensohl,gerber,"
          "herbert",
          "--engine-south", "--plain"},
         "P P 2c P 2d P 3c P 3s P 4c P 4s P P P"},
    });
}

}  // namespace

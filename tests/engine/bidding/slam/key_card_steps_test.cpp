// The key-card queen and king steps, their inverted-minor forms, and the inverted-minor
// continuation: South asks, North answers; the conversation's states '3' and '4' reach the
// steps through the dispatch and the conversation step.
#include "engine/bidding/slam/key_card_steps.h"

#include <string>

#include "engine/bidding/slam/slam_conversation.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/slam/slam_conversation_fixture.h"

namespace {

// What South's turn left: the call, the decided flag, the ask state, slamSequenceDone, and the
// queen-step record (code, strain, seat).
struct StepOutcome {
    std::string call;
    int decided;
    char state;
    int done;
    int stepCode;
    char stepStrain;
    int stepSeat;
    bool operator==(const StepOutcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const StepOutcome& o) {
    return out << o.call << " decided " << o.decided << " state '" << o.state << "' done "
               << o.done << " step " << o.stepCode << " '" << o.stepStrain << "' seat "
               << o.stepSeat;
}

// The queen-step record and the conversation marks a row starts from.
struct StepRecord {
    int code = 9;
    char strain = '0';
    int seat = 0;
    char slamLetter = 'b';
};

struct StepRow {
    const char* name;
    const char* hand;  // South: spades.hearts.diamonds.clubs
    SlamAuction auction;
    StepRecord record;
    StepOutcome expected;
};

const SlamSwitches kKeyCards{.keyCards = true};
const SlamSwitches kInvertedMinors{.keyCards = true, .invertedMinors = true};

class KeyCardStepsTest : public SlamConversationTest {
protected:
    bool start(const StepRow& row, const SlamSwitches& switches = kKeyCards) {
        if (!southHolds(row.hand, row.auction, switches)) return false;
        g.slamAskState.stepCode = row.record.code;
        g.slamAskState.stepStrain = row.record.strain;
        g.slamAskState.stepSeat = row.record.seat;
        g.slamLetter = row.record.slamLetter;
        g.newBidLevel = '1';
        return true;
    }
    StepOutcome outcome(Flag decided) const {
        return {madeCall(),
                decided,
                g.nsSlamAskState,
                g.slamSequenceDone,
                g.slamAskState.stepCode,
                g.slamAskState.stepStrain,
                g.slamAskState.stepSeat};
    }
    // Our inverted raise of the minor: saved call A two of it and a jump in the auction.
    void invertedRaise() { setOurJumpBid(); }
};

// Spades agreed; partner signed off in five spades. Three key cards: the two red aces and
// the spade king.
constexpr const char* kThreeKeyCards = "K8532.A42.A53.72";

// The queen step: after partner's sign-off below six the asker with three or four key cards
// asks for the queen by the next step (two steps with the queen); partner's sign-off at six
// leaves a long side suit or six notrump; otherwise the sign-off stands.
TEST_F(KeyCardStepsTest, QueenStepAsksOverTheSignOffOrPasses) {
    const StepRow rows[] = {
        {"three key cards, no queen, five spades: six clubs, step 0 for three key cards",
         kThreeKeyCards,
         {.current = "5sN", .lastCall = "5sN", .agreed = 's', .state = '3'},
         {},
         {"6c", 1, '4', 0, 0, 'c', 3}},
        {"three key cards and the queen: five notrump, two steps up",
         "KQ532.A42.A53.72",
         {.current = "5sN", .lastCall = "5sN", .agreed = 's', .state = '3'},
         {},
         {"5t", 1, '4', 0, 1, 'c', 3}},
        {"four key cards, hearts agreed, no queen: five spades, step for four key cards",
         "A72.K8532.A53.A2",
         {.current = "5hN", .lastCall = "5hN", .agreed = 'h', .state = '3'},
         {},
         {"5s", 1, '4', 0, 0, 'd', 3}},
        {"two key cards: the sign-off stands",
         "K8532.A42.853.72",
         {.current = "5sN", .lastCall = "5sN", .agreed = 's', .state = '3'},
         {},
         {"P", 0, '3', 0, 9, '0', 0}},
        {"partner's six hearts, our running seven clubs and two low singletons: seven notrump",
         "5.J842.7.AKQ8643",
         {.current = "6hN",
          .lastCall = "6hN",
          .lastBid = "5cS",
          .agreed = 'h',
          .state = '3',
          .fourNotrumpAsker = 'N'},
         {},
         {"7t", 1, '4', 0, 9, '0', 0}},
        {"the same with a singleton ace: the sign-off stands",
         "5.J842.A.AKQ8643",
         {.current = "6hN",
          .lastCall = "6hN",
          .lastBid = "5cS",
          .agreed = 'h',
          .state = '3',
          .fourNotrumpAsker = 'N'},
         {},
         {"P", 0, '3', 0, 9, '0', 0}},
    };
    for (const StepRow& row : rows) {
        ASSERT_TRUE(start(row)) << row.name;
        Flag decided = 7;
        keyCardQueenStep(decided);
        EXPECT_EQ(outcome(decided), row.expected) << row.name;
    }
}

// Queen-step rule 3: partner's six spades after our own step showed the queen, a six-card
// suit with the queen second, a weak doubleton and a two-over-one auction: six notrump, and
// the conversation ends; without the two-over-one the sign-off stands.
TEST_F(KeyCardStepsTest, QueenStepTurnsPartnersSixIntoNotrumpWithAWeakDoubleton) {
    const StepRow row{"our queen step, partner's six spades",
                      "AQ8532.J5.AK4.A7",
                      {.current = "6sN",
                       .lastCall = "6sN",
                       .lastBid = "5sS",
                       .agreed = 's',
                       .state = '3',
                       .fourNotrumpAsker = 'N'},
                      {.code = 2, .strain = 'h', .seat = 3},
                      {"6t", 1, ' ', 1, 2, 'h', 3}};
    ASSERT_TRUE(start(row));
    setOurTwoOverOne();
    Flag decided = 7;
    keyCardQueenStep(decided);
    EXPECT_EQ(outcome(decided), row.expected);

    ASSERT_TRUE(start(row));
    clearOurTwoOverOne();
    decided = 7;
    keyCardQueenStep(decided);
    EXPECT_EQ(madeCall(), "P");
    EXPECT_EQ(decided, 0);
}

// The king step: six with all five key cards between us below six, a pass when partner stands
// in our suit, seven with the kings, else the cheapest bid; the conversation ends every time.
TEST_F(KeyCardStepsTest, KingStepPlacesTheContract) {
    const StepRow rows[] = {
        {"partner's club step showed three key cards, two here, five hearts: six spades",
         "K8532.A42.853.72",
         {.current = "5hN", .lastCall = "5hN", .agreed = 's', .state = '4'},
         {.code = 0, .strain = 'c', .seat = 1},
         {"6s", 1, ' ', 1, 0, 'c', 1}},
        {"partner already in six spades: pass",
         "K8532.A42.853.72",
         {.current = "6sN", .lastCall = "6sN", .agreed = 's', .state = '4'},
         {.code = 0, .strain = 'c', .seat = 1},
         {"P", 1, ' ', 1, 0, 'c', 1}},
        {"four kings over six diamonds: seven spades",
         "K8532.K42.K53.K2",
         {.current = "6dN", .lastCall = "6dN", .agreed = 's', .state = '4'},
         {.code = 0, .strain = 'c', .seat = 3},
         {"7s", 1, ' ', 1, 0, 'c', 3}},
        {"our own step, two key cards, one king: the cheapest spade bid",
         "K8532.A42.853.72",
         {.current = "5hN", .lastCall = "5hN", .agreed = 's', .state = '4'},
         {.code = 0, .strain = 'c', .seat = 3},
         {"5s", 1, ' ', 1, 0, 'c', 3}},
        {"three side kings, partner showed the queen, our four notrump: seven spades",
         "A8532.AK4.K53.K2",
         {.current = "5dN",
          .lastCall = "5dN",
          .agreed = 's',
          .state = '4',
          .fourNotrumpAsker = 'S'},
         {.code = 0, .strain = 'c', .seat = 3, .slamLetter = 'N'},
         {"7s", 1, ' ', 1, 0, 'c', 3}},
    };
    for (const StepRow& row : rows) {
        ASSERT_TRUE(start(row)) << row.name;
        Flag decided = 7;
        keyCardKingStep(decided);
        EXPECT_EQ(outcome(decided), row.expected) << row.name;
    }
}

// Clubs agreed through our inverted raise (two clubs, a jump later); partner answers.
SlamAuction invertedClubs(const char* answer, char state) {
    return {.current = answer,
            .lastCall = answer,
            .lastBid = "4cS",
            .savedA = "2cS",
            .agreed = 'c',
            .state = state};
}

// The inverted-minor steps: a pass over partner's sign-off in the minor; the queen step bids
// on (one step up with the queen over five notrump); the king step bids seven over the step
// that shows the queen.
TEST_F(KeyCardStepsTest, InvertedMinorStepsBidOnInTheMinor) {
    struct Case {
        StepRow row;
        bool queenStep;
    };
    const Case cases[] = {
        {{"queen step, partner signed off in five clubs: pass",
          "A53.K42.853.KQ72",
          invertedClubs("5cN", '3'),
          {},
          {"P", 1, '3', 0, 9, '0', 0}},
         true},
        {{"queen step, the club queen over five notrump: six diamonds",
          "A53.K42.853.KQ72",
          invertedClubs("5tN", '3'),
          {},
          {"6d", 1, '4', 0, 9, '0', 0}},
         true},
        {{"queen step, no club queen over five notrump: six clubs",
          "A53.K42.853.KJ72",
          invertedClubs("5tN", '3'),
          {},
          {"6c", 1, '4', 0, 9, '0', 0}},
         true},
        {{"king step, partner's five diamonds showed the queen: seven clubs",
          "A53.K42.853.KJ72",
          invertedClubs("5dN", '4'),
          {},
          {"7c", 1, ' ', 1, 9, '0', 0}},
         false},
        {{"king step, partner's five spades: six clubs",
          "A53.K42.853.KJ72",
          invertedClubs("5sN", '4'),
          {},
          {"6c", 1, ' ', 1, 9, '0', 0}},
         false},
        {{"king step, partner signed off in six clubs: pass",
          "A53.K42.853.KJ72",
          invertedClubs("6cN", '4'),
          {},
          {"P", 1, ' ', 1, 9, '0', 0}},
         false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(start(c.row, kInvertedMinors)) << c.row.name;
        invertedRaise();
        Flag decided = 7;
        if (c.queenStep) {
            keyCardQueenStepInvertedMinor(decided);
        } else {
            keyCardKingStepInvertedMinor(decided);
        }
        EXPECT_EQ(outcome(decided), c.row.expected) << c.row.name;
    }
}

// The inverted-minor continuation: pass partner's sign-off; seven of the minor when partner's
// step names a suit whose king we lack and the minor's queen is ours or shown; otherwise
// nothing is decided.
TEST_F(KeyCardStepsTest, InvertedMinorContinuationBidsTheGrandOrLeavesTheCall) {
    struct Case {
        const char* name;
        const char* hand;
        char agreed;
        const char* answer;
        bool queenShown;  // slamAskFlag
        int decided;
        int pass;
        char strain;
        char level;
        int done;
    };
    const Case cases[] = {
        {"partner signed off in six clubs: pass", "A53.K42.853.KQ72", 'c', "6cN", false, 0, 1,
         'b', '1', 0},
        {"heart step, no heart king, the club queen: seven clubs", "A53.Q42.853.KQ72", 'c',
         "5hN", false, 1, 0, 'c', '7', 1},
        {"heart step, the heart king here: nothing", "A53.K42.853.KQ72", 'c', "5hN", false, 0, 0,
         'b', '1', 0},
        {"diamonds agreed, notrump step tests hearts, the queen shown: seven diamonds",
         "A53.Q42.K8532.72", 'd', "5tN", true, 1, 0, 'd', '7', 1},
        {"diamonds agreed, notrump step, no queen anywhere: nothing", "A53.Q42.K8532.72", 'd',
         "5tN", false, 0, 0, 'b', '1', 0},
        {"hearts agreed: not an inverted-minor pair, nothing", "A53.Q8532.K42.72", 'h', "5sN",
         true, 0, 0, 'b', '1', 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(southHolds(c.hand,
                               {.current = c.answer,
                                .lastCall = c.answer,
                                .agreed = c.agreed,
                                .state = '2'},
                               kInvertedMinors));
        g.slamAskFlag = c.queenShown ? 1 : 0;
        g.newBidLevel = '1';
        Flag decided = 0;
        Flag pass = 9;
        char strain = 'x';
        continueInvertedMinorSlam(decided, pass, strain);
        EXPECT_EQ(decided, c.decided);
        EXPECT_EQ(pass, c.pass);
        EXPECT_EQ(strain, c.strain);
        EXPECT_EQ(g.newBidLevel, c.level);
        EXPECT_EQ(g.slamSequenceDone, c.done);
        EXPECT_EQ(g.nsSlamAskState, c.decided ? ' ' : '2');
        EXPECT_EQ(madeCall(), "none");
    }
}

// States '3' and '4' through the dispatch and the conversation step: the steps run only under
// Roman Key Card while the conversation is open; the dispatch takes the inverted-minor form in
// an inverted-minor auction, the conversation step always the plain one.
TEST_F(KeyCardStepsTest, TheConversationReachesTheStepsInStatesThreeAndFour) {
    struct Case {
        const char* name;
        StepRow row;
        SlamSwitches switches;
        bool done;         // slamSequenceDone at the start
        bool conversation; // through slamConversationStep, else dispatchSlamAskState
        std::string call;
    };
    const SlamAuction queenAsk{.current = "5sN", .lastCall = "5sN", .agreed = 's', .state = '3'};
    const Case cases[] = {
        {"state '3', the queen ask", {"", kThreeKeyCards, queenAsk, {}, {}}, kKeyCards, false,
         false, "6c"},
        {"state '3' in the conversation step", {"", kThreeKeyCards, queenAsk, {}, {}}, kKeyCards,
         false, true, "6c"},
        {"state '3' without Roman Key Card: no step", {"", kThreeKeyCards, queenAsk, {}, {}}, {},
         false, false, "none"},
        {"state '3' with the conversation done: no step", {"", kThreeKeyCards, queenAsk, {}, {}},
         kKeyCards, true, false, "none"},
        {"state '4', the king ask",
         {"",
          "K8532.K42.K53.K2",
          {.current = "6dN", .lastCall = "6dN", .agreed = 's', .state = '4'},
          {},
          {}},
         kKeyCards, false, false, "7s"},
        {"state '4' in the conversation step",
         {"",
          "K8532.K42.K53.K2",
          {.current = "6dN", .lastCall = "6dN", .agreed = 's', .state = '4'},
          {},
          {}},
         kKeyCards, false, true, "7s"},
        {"state '3' of an inverted-minor auction: the inverted-minor queen step",
         {"", "A53.K42.853.KQ72", invertedClubs("5tN", '3'), {}, {}}, kInvertedMinors, false,
         false, "6d"},
        {"the same in the conversation step: the plain queen step passes",
         {"", "A53.K42.853.KQ72", invertedClubs("5tN", '3'), {}, {}}, kInvertedMinors, false,
         true, "P"},
        {"state '4' of an inverted-minor auction: the inverted-minor king step",
         {"", "A53.K42.853.KJ72", invertedClubs("5dN", '4'), {}, {}}, kInvertedMinors, false,
         false, "7c"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(start(c.row, c.switches)) << c.name;
        invertedRaise();
        g.slamSequenceDone = c.done ? 1 : 0;
        Flag decided = 7;
        if (c.conversation) {
            slamConversationStep(0, decided);
        } else {
            dispatchSlamAskState(decided);
        }
        EXPECT_EQ(madeCall(), c.call) << c.name;
        if (c.call != "none") {
            EXPECT_EQ(decided, 1) << c.name;
        }
    }
}

}  // namespace

// The key-card continuation after partner's later answer: South asked, North answered the
// queen ask, a king step or a control ask. The rows give South's hand, North-South's records
// and the conversation's notes, and read the call chosen (or the pass), the level and the
// conversation's marks; the last test reaches the continuation through the slam dispatch.
#include "engine/bidding/slam/key_card_continuation.h"

#include <string>

#include "engine/bidding/slam/slam_conversation.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/slam/slam_conversation_fixture.h"

namespace {

// The conversation's notes a row starts from, beside the auction.
struct Notes {
    int stored = 0;        // the recorded key-card answer code
    int stepSeat = 0;      // the queen-step record: seat and code
    int stepCode = 0;
    int cueSeat = 0;       // the control-ask record: seat and strain
    char cueStrain = '0';
    int combined = 26;     // combinedPoints
    bool queenShown = false;  // slamAskFlag
    bool done = false;        // slamSequenceDone at the start
    bool jacoby = false;
};

// What the continuation left: decided, pass, the strain and level of the call, the ask state
// and slamSequenceDone.
struct Choice {
    int decided;
    int pass;
    char strain;
    char level;
    char state;
    int done;
    bool operator==(const Choice&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Choice& c) {
    return out << "decided " << c.decided << " pass " << c.pass << " strain '" << c.strain
               << "' level '" << c.level << "' state '" << c.state << "' done " << c.done;
}

struct Row {
    const char* name;
    const char* hand;  // South: spades.hearts.diamonds.clubs
    SlamAuction auction;
    Notes notes;
    Choice expected;
};

const SlamSwitches kKeyCards{.keyCards = true};
const SlamSwitches kGerber{.blackwood = false, .keyCards = true, .gerber = true};

class KeyCardContinuationTest : public SlamConversationTest {
protected:
    bool start(const Row& row, const SlamSwitches& switches) {
        if (!southHolds(row.hand, row.auction, switches)) return false;
        const Notes& n = row.notes;
        g.slamAskState.keyCardAnswer = n.stored;
        g.slamAskState.stepSeat = n.stepSeat;
        g.slamAskState.stepCode = n.stepCode;
        g.slamAskState.cueSeat = n.cueSeat;
        g.slamAskState.cueStrain = n.cueStrain;
        g.combinedPoints = n.combined;
        g.slamAskFlag = n.queenShown ? 1 : 0;
        g.slamSequenceDone = n.done ? 1 : 0;
        g.nsJacoby2NT = n.jacoby ? 1 : 0;
        g.newBidLevel = '1';
        return true;
    }
    Choice choose(const Row& row, const SlamSwitches& switches = kKeyCards) {
        EXPECT_TRUE(start(row, switches)) << row.name;
        Flag decided = 0;
        Flag pass = 9;
        char strain = 'b';
        continueKeyCardSlam(decided, pass, strain);
        EXPECT_EQ(madeCall(), "none") << row.name;
        return {decided, pass, strain, g.newBidLevel, g.nsSlamAskState, g.slamSequenceDone};
    }
};

// Partner's later answer with the conversation at '2'.
SlamAuction answered(const char* answer, char agreed) {
    return {.current = answer, .lastCall = answer, .agreed = agreed, .state = '2'};
}

// Partner has answered our queen step (the step record holds a seat of ours): seven with the
// queen shown and the kings, six notrump with all the key cards but no queen shown, the
// cheapest bid of our suit to keep the conversation open, else six.
TEST_F(KeyCardContinuationTest, StepRulesAfterTheQueenStep) {
    const Row rows[] = {
        {"S2: queen shown, four key cards, three kings: seven spades",
         "K8532.K42.K53.A2",
         answered("6dN", 's'),
         {.stored = 2, .stepSeat = 1, .stepCode = 2},
         {1, 0, 's', '7', ' ', 1}},
        {"S3: our queen step, all five key cards, three kings and a singleton: seven",
         "AK8532.K42.AK3.2",
         answered("6dN", 's'),
         {.stored = 2, .stepSeat = 3, .stepCode = 1},
         {1, 0, 's', '7', ' ', 1}},
        {"S4: no queen shown, all five key cards, three kings with the trump king: six notrump",
         "AK853.K42.KQ5.A2",
         answered("6dN", 's'),
         {.stored = 2, .stepSeat = 1, .stepCode = 0},
         {1, 0, 't', '6', ' ', 1}},
        {"S5: no rule fires with step code 0: the cheapest spade bid, the conversation open",
         "K8532.A42.A53.72",
         answered("6dN", 's'),
         {.stored = 1, .stepSeat = 1, .stepCode = 0},
         {1, 0, 's', '1', '2', 0}},
        {"S6: our queen step with only four key cards: six spades",
         "K8532.A42.A53.72",
         answered("6dN", 's'),
         {.stored = 1, .stepSeat = 3, .stepCode = 1},
         {1, 0, 's', '6', ' ', 1}},
    };
    for (const Row& row : rows) EXPECT_EQ(choose(row), row.expected) << row.name;
}

// Partner has answered our control ask (the cue record holds the acting seat): seven with the
// trump queen when our asking step lay below the suit asked about, in notrump with a six-card
// suit whose fourth card is the ten; otherwise six.
TEST_F(KeyCardContinuationTest, CueRulesAfterTheControlAsk) {
    const Notes cue{.cueSeat = 3, .cueStrain = 's'};
    const Row rows[] = {
        {"C1: the heart queen, partner's club answer: seven hearts", "A5.KQ8432.A53.72",
         answered("5cN", 'h'), cue, {1, 0, 'h', '7', ' ', 1}},
        {"C1: the heart queen and KQJT of six hearts: seven notrump", "A5.KQJT32.A53.72",
         answered("5cN", 'h'), cue, {1, 0, 't', '7', ' ', 1}},
        {"C2: no heart queen: six hearts", "A5.KJ8432.A53.72", answered("5cN", 'h'), cue,
         {1, 0, 'h', '6', ' ', 1}},
        {"C2: partner signed off in hearts: six hearts", "A5.KQ8432.A53.72",
         answered("5hN", 'h'), cue, {1, 0, 'h', '6', ' ', 1}},
    };
    for (const Row& row : rows) EXPECT_EQ(choose(row), row.expected) << row.name;
}

// The other answers: the six-level king steps and the sign-offs at six.
TEST_F(KeyCardContinuationTest, OtherAnswersPlaceTheSlam) {
    const Row rows[] = {
        {"R2: two key cards missing, partner's six spades: pass", "Q8532.K42.A53.72",
         answered("6sN", 's'), {.stored = 0}, {0, 1, 'b', '1', '2', 0}},
        {"R5: partner's six clubs, too few kings, 13 points: pass", "A53.A42.K853.Q72",
         answered("6cN", 'c'), {.stored = 0}, {0, 1, 'b', '1', '2', 0}},
        {"R5: the same with a balanced 21-count: the cheapest notrump", "AK3.AQ4.KQ53.K72",
         answered("6cN", 'c'), {.stored = 0}, {1, 0, 't', '1', ' ', 1}},
        {"R6: partner's six hearts shows two kings, every king and the trump queen: seven",
         "AQ853.K42.K53.A2", answered("6hN", 's'), {.stored = 2}, {1, 0, 's', '7', ' ', 1}},
        {"R24: partner's six hearts below our spades after our four notrump: spades at the "
         "held level",
         "K8532.Q42.A53.72",
         {.current = "6hN", .lastCall = "6hN", .agreed = 's', .state = '2',
          .fourNotrumpAsker = 'S'},
         {.stored = 1}, {1, 0, 's', '1', '2', 0}},
        {"R26: nothing else applies to partner's six spades: pass", "K8532.Q42.A53.72",
         answered("6sN", 's'), {.stored = 1}, {0, 1, 'b', '1', '2', 0}},
    };
    for (const Row& row : rows) EXPECT_EQ(choose(row), row.expected) << row.name;
}

// Partner's six-level king step in another suit, when no rule places the slam: six of our
// suit when the step lies below it, else six notrump; not a pass that leaves the side in a
// suit it never agreed.
TEST_F(KeyCardContinuationTest, KingStepInAnotherSuitIsNotLeftIn) {
    const Row rows[] = {
        {"hearts agreed, partner's six spades shows three kings: six notrump",
         "A5.KJ842.A53.Q72",
         {.current = "6sN", .lastCall = "6sN", .agreed = 'h', .state = '2',
          .fourNotrumpAsker = 'S'},
         {.stored = 0}, {1, 0, 't', '6', ' ', 1}},
        {"spades agreed, partner's six clubs shows no king: six spades", "K8532.Q42.A53.72",
         answered("6cN", 's'), {.stored = 1}, {1, 0, 's', '6', ' ', 1}},
    };
    for (const Row& row : rows) EXPECT_EQ(choose(row), row.expected) << row.name;
}

// All four aces here: seven notrump with every king between us and a queen; six of a major
// short of a king; with a minor six notrump with three kings, else six of the long suit.
TEST_F(KeyCardContinuationTest, FourAceRules) {
    const Row rows[] = {
        {"four kings between us and a queen: seven notrump", "A5.AK842.AQ3.A62",
         answered("6sN", 'h'), {.stored = 0}, {1, 0, 't', '7', ' ', 1}},
        {"hearts agreed, two kings between us: six hearts", "A5.AK842.A43.A62",
         answered("6dN", 'h'), {.stored = 0}, {1, 0, 'h', '6', ' ', 1}},
        {"clubs agreed, three kings between us: six notrump", "A53.A42.AK3.AK72",
         answered("6hN", 'c'), {.stored = 0}, {1, 0, 't', '6', ' ', 1}},
        {"clubs agreed after our five clubs, two kings between us, six clubs here: six clubs",
         "A5.A4.A53.AK9873",
         {.current = "6dN", .lastCall = "6dN", .lastBid = "5cS", .agreed = 'c', .state = '2'},
         {.stored = 0}, {1, 0, 'c', '6', ' ', 1}},
    };
    for (const Row& row : rows) EXPECT_EQ(choose(row), row.expected) << row.name;
}

// Gerber: with no suit agreed the notrump rules; with a suit agreed seven when the trump queen
// and every king are between us, else six; after our Jacoby 2NT, partner's 3NT and our own
// four clubs, six notrump with a balanced hand.
TEST_F(KeyCardContinuationTest, GerberRules) {
    const Row rows[] = {
        {"T1: three kings and partner's two over hearts: six notrump", "K53.K42.KQ53.A72",
         answered("5hN", 'b'), {}, {1, 0, 't', '6', ' ', 1}},
        {"T1: two kings and partner's two over notrump: seven notrump", "K53.A42.KQ53.A72",
         answered("5tN", 'b'), {}, {1, 0, 't', '7', ' ', 1}},
        {"T2: partner's 3NT and our good six spades with 20 points: six spades",
         "AKQ853.A4.K53.A2",
         {.current = "5dN", .lastCall = "5dN", .lastBid = "3tN", .agreed = 'b', .state = '2'},
         {}, {1, 0, 's', '6', ' ', 1}},
        {"T4: no king to go on with: the cheapest notrump", "A53.A42.Q853.Q72",
         answered("5dN", 'b'), {}, {1, 0, 't', '1', ' ', 1}},
        {"G4: the spade queen, two kings and partner's two: seven spades", "KQ853.K42.A53.72",
         answered("5sN", 's'), {}, {1, 0, 's', '7', ' ', 1}},
        {"G5: no queen: six spades", "KJ853.K42.A53.72", answered("5sN", 's'), {},
         {1, 0, 's', '6', ' ', 1}},
        {"P0: Jacoby 2NT, partner's 3NT, our four clubs, a balanced hand: six notrump",
         "KQ853.K42.A53.72",
         {.current = "5sN", .lastCall = "5sN", .lastBid = "4hN", .savedA = "2tS",
          .savedD = "3tN", .agreed = 'h', .state = '2', .gerberAsker = 'S'},
         {.jacoby = true}, {1, 0, 't', '6', ' ', 1}},
    };
    for (const Row& row : rows) EXPECT_EQ(choose(row, kGerber), row.expected) << row.name;
}

// Ask state '2' under Roman Key Card: the slam continuation hands the asker's call to the
// key-card continuation (its inverted-minor form after our inverted raise) and makes it; a
// pass is the seat's pass; with nothing chosen no call is made.
TEST_F(KeyCardContinuationTest, TheSlamContinuationMakesTheKeyCardCall) {
    struct Case {
        Row row;
        SlamSwitches switches;
        bool invertedRaise;
        std::string call;
        int decided;
    };
    const SlamAuction invertedClubs{.current = "5hN", .lastCall = "5hN", .lastBid = "4cS",
                                    .savedA = "2cS", .agreed = 'c', .state = '2'};
    const SlamSwitches inverted{.keyCards = true, .invertedMinors = true};
    const Case cases[] = {
        {{"four aces, four kings between us and a queen: seven notrump", "A5.AK842.AQ3.A62",
          answered("6sN", 'h'), {}, {}},
         kKeyCards, false, "7t", 1},
        {{"two key cards missing after partner's six spades: pass", "Q8532.K42.A53.72",
          answered("6sN", 's'), {}, {}},
         kKeyCards, false, "P", 1},
        {{"hearts agreed, partner's six spades shows three kings: six notrump, not a pass",
          "A5.KJ842.A53.Q72",
          {.current = "6sN", .lastCall = "6sN", .agreed = 'h', .state = '2',
           .fourNotrumpAsker = 'S'},
          {}, {}},
         kKeyCards, false, "6t", 1},
        {{"the queen step open: the cheapest spade bid", "K8532.A42.A53.72",
          answered("6dN", 's'), {.stored = 1, .stepSeat = 1}, {}},
         kKeyCards, false, "6s", 1},
        {{"inverted clubs, partner's heart step, no heart king, the club queen: seven clubs",
          "A53.Q42.853.KQ72", invertedClubs, {}, {}},
         inverted, true, "7c", 1},
        {{"inverted clubs, the heart king here: no call", "A53.K42.853.KQ72", invertedClubs, {},
          {}},
         inverted, true, "none", 0},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(start(c.row, c.switches)) << c.row.name;
        if (c.invertedRaise) setOurJumpBid();
        Flag decided = 7;
        dispatchSlamAskState(decided);
        EXPECT_EQ(madeCall(), c.call) << c.row.name;
        EXPECT_EQ(decided, c.decided) << c.row.name;
    }
}

}  // namespace

// The asker's key-card decision after partner's answer in clubs or diamonds: South asked with
// 4NT, North answered, and South's hand, our side's records and the key cards between us
// choose the next call.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "engine/bidding/slam/key_card_slam_context.h"
#include "engine/bidding/slam/key_card_slam_groups.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

// South's position: the hand (spades.hearts.diamonds.clubs), the agreed suit and North-South's
// records as call texts "5cN" (level, strain, caller).
struct Position {
    const char* hand;
    char agreed;
    const char* answer;   // partner's answer: our side's last call, and the current call
    const char* lastBid;  // our side's last bid
    const char* savedA;
    std::int32_t combined;
    const char* current = nullptr;  // the current call when not the answer
};

struct Row {
    const char* name;
    Position position;
    const char* outcome;  // "ask 7t", "final 6h", "settle 5h", "bid 6h", "pass", "none"
};

class KeyCardMinorAnswersTest : public BiddingTest {
protected:
    // Sets up South's turn after North's answer to South's 4NT.
    bool setUp(const Position& p) {
        if (!actWithHand(p.hand)) return false;
        g.sideHighestSuitNamed[1] = p.agreed;
        setCall(g.nsLastCall, p.answer);
        setCall(g.nsLastBid, p.lastBid);
        setCall(g.nsSavedCallA, p.savedA);
        setCurrentCall(p.current != nullptr ? p.current : p.answer);
        g.auctionLetterPair[2] = 'S';  // South asked with 4NT
        g.combinedPoints = p.combined;
        g.nsRkc = 1;
        g.nsSlamAskState = '0';
        g.newBidLevel = '5';
        g.slamSequenceDone = 0;
        return true;
    }

    // Runs the rules for partner's answer and names the outcome by the marks it leaves.
    std::string decide(bool clubsAnswer) {
        Flag decided = 0;
        Flag pass = 0;
        char strain = 'b';
        KeyCardSlamContext c(decided, pass, strain);
        readKeyCardSlamValues(c);
        keyCardMinorAnswerRules(c, clubsAnswer);
        if (pass) return "pass";
        if (!decided) return "none";
        std::string kind = "bid";
        if (g.slamSequenceDone) {
            kind = g.nsSlamAskState == '1' ? "settle" : "final";
        } else if (g.nsSlamAskState == '1') {
            kind = "ask";
        }
        return kind + " " + g.newBidLevel + strain;
    }

    void runRows(const Row* rows, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            const Row& row = rows[i];
            SCOPED_TRACE(row.name);
            ASSERT_TRUE(setUp(row.position));
            const bool clubs = row.position.answer[1] == 'c';
            EXPECT_EQ(decide(clubs), row.outcome);
        }
    }
};

// Partner's six clubs: the grand slam with three kings; else the step over a notrump answer.
TEST_F(KeyCardMinorAnswersTest, SixClubAnswer) {
    ASSERT_TRUE(setUp({"K2.AKQJ32.K32.A2", 'h', "6cN", "3hN", "1hS", 30}));
    EXPECT_EQ(decide(true), "final 7h");

    // Two kings: the conversation goes on from step 1 as after a notrump answer.
    ASSERT_TRUE(setUp({"K2.AKQJ32.Q32.A2", 'h', "6cN", "3hN", "1hS", 30}));
    Flag decided = 0;
    Flag pass = 0;
    char strain = 'b';
    KeyCardSlamContext c(decided, pass, strain);
    readKeyCardSlamValues(c);
    keyCardMinorAnswerRules(c, true);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.nsSlamAskState, '1');
}

// Our own long suit (N1): with five key cards (or four and a singleton) facing partner's answer
// to our 4NT over our own opening, the slam is played in it and it becomes our suit.
TEST_F(KeyCardMinorAnswersTest, SlamInOurOwnLongSuit) {
    const Row rows[] = {
        {"five key cards: seven spades", {"AKQ8765.K32.A2.A", 'h', "5dN", "3hN", "1sS", 30},
         "final 7s"},
        {"four key cards and a singleton: six spades",
         {"AKQ8765.K32.A2.A", 'h', "5cN", "3hN", "1sS", 30},
         "final 6s"},
        // Partner opened: N1 is out, and N5 bids six of the long suit after our own spades.
        {"partner opened: six spades ends the asking",
         {"AKQ8765.K32.A2.A", 'h', "5dN", "4sS", "1sN", 30},
         "settle 6s"},
    };
    runRows(rows, std::size(rows));
    ASSERT_TRUE(setUp(rows[0].position));
    decide(false);
    EXPECT_EQ(g.sideHighestSuitNamed[1], 's');
}

// Five key cards between us (N3 to N7f).
TEST_F(KeyCardMinorAnswersTest, FiveKeyCards) {
    const Row rows[] = {
        {"four kings and the trump queen: 7NT",
         {"K2.AKQ2.AK3.AK32", 'h', "5dN", "3hN", "1hN", 30},
         "ask 7t"},
        {"four aces, the spade king and queen, one king: 5NT",
         {"AKQ2.A32.A32.A32", 's', "5cN", "3sN", "1sN", 22},
         "ask 5t"},
        {"the same after our own last bid: six spades",
         {"AKQ2.A32.A32.A32", 's', "5cN", "3sS", "1sN", 22},
         "ask 6s"},
        {"no trump queen, one king, 24 together: six spades",
         {"AK32.A32.A32.A32", 's', "5cN", "3sN", "1sN", 24},
         "ask 6s"},
        {"no trump queen, one king, 30 together: 5NT",
         {"AK32.A32.A32.A32", 's', "5cN", "3sN", "1sN", 30},
         "ask 5t"},
    };
    runRows(rows, std::size(rows));
}

// Four kings without the trump queen: the queen ask in the next step that is not the agreed
// suit, recorded with the acting seat and its steps over partner's answer.
TEST_F(KeyCardMinorAnswersTest, QueenAsk) {
    ASSERT_TRUE(setUp({"K2.AKJ2.AK3.AK32", 'h', "5dN", "3hN", "1hN", 30}));
    EXPECT_EQ(decide(false), "ask 1s");
    EXPECT_EQ(g.slamAskState.stepStrain, 's');
    EXPECT_EQ(g.slamAskState.stepSeat, 3);
    EXPECT_EQ(g.slamAskState.stepCode, 1);

    // Four key cards, the trump jack, three kings and a king doubleton (N13): the same ask, with
    // the agreed suit recorded.
    ASSERT_TRUE(setUp({"K2.KJ32.A32.AK32", 'h', "5dN", "3hN", "1hS", 26}));
    EXPECT_EQ(decide(false), "ask 1s");
    EXPECT_EQ(g.slamAskState.stepStrain, 'h');
}

// The control ask in our long suit (N2) is recorded, and the five-key-card rules choose the call:
// with clubs agreed and one king, the cheapest clubs.
TEST_F(KeyCardMinorAnswersTest, ControlAskRecordStaysUnderTheChosenCall) {
    ASSERT_TRUE(setUp({"AQJT54.A2.A2.K32", 'c', "5dN", "3cN", "1cN", 26}));
    EXPECT_EQ(decide(false), "ask 1c");
    EXPECT_EQ(g.slamAskState.cueStrain, 's');
    EXPECT_EQ(g.slamAskState.cueSeat, 3);
}

// Four key cards between us (N9 to N15i).
TEST_F(KeyCardMinorAnswersTest, FourKeyCards) {
    const Row rows[] = {
        {"the trump queen and every long side suit controlled: six",
         {"A2.KQJ32.A32.A32", 'h', "5cN", "3hN", "1hS", 26},
         "final 6h"},
        {"a singleton ace and partner's last bid: six",
         {"A.KQJ32.A432.Q32", 'h', "5dN", "3hN", "1hS", 26},
         "final 6h"},
        {"the same with 28 together: 5NT for kings",
         {"A.KQJ32.A432.Q32", 'h', "5dN", "3hN", "1hS", 28},
         "ask 5t"},
        {"a queen-high side suit and no shortness: five hearts",
         {"A2.KQJ32.A32.Q32", 'h', "5dN", "3hN", "1hS", 26},
         "settle 5h"},
    };
    runRows(rows, std::size(rows));
}

// Four key cards, three aces and our first singleton, a small one, in the suit the opponents
// bid: six asks on, whatever the other singleton is (N14t).
TEST_F(KeyCardMinorAnswersTest, FourKeyCardsWithASmallSingletonInTheirSuit) {
    const Row rows[] = {
        {"a small spade singleton in their spades and a bare diamond ace: six hearts",
         {"5.AK432.A.A87654", 'h', "5cN", "3hS", "1hS", 23},
         "ask 6h"},
        {"a small spade singleton in their spades, no other: six hearts",
         {"5.AK432.AT.A8765", 'h', "5cN", "3hS", "1hS", 23},
         "ask 6h"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(setUp(row.position));
        g.ewLastBidStrain = 's';
        g.nsSideMarkF = 1;
        EXPECT_EQ(decide(true), row.outcome);
    }
}

// Four key cards after our strong two in hearts, three aces, 24 together and a small first
// singleton: six, whatever the other singleton is (N14m).
TEST_F(KeyCardMinorAnswersTest, FourKeyCardsAfterOurStrongTwoWithASmallSingleton) {
    const Row rows[] = {
        {"a small spade singleton and a bare diamond ace: six hearts",
         {"5.AK432.A.A87654", 'h', "5cN", "2hS", "2hS", 24},
         "final 6h"},
        {"a small spade singleton, no other: six hearts",
         {"5.AK432.AT.A8765", 'h', "5cN", "2hS", "2hS", 24},
         "final 6h"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(setUp(row.position));
        g.nsTwoStrongBid = 1;
        EXPECT_EQ(decide(true), row.outcome);
    }
}

// Four key cards after our strong 2c, our own six trumps, three aces, 25 together and a small
// first singleton: six, whatever the other singleton is (N14v).
TEST_F(KeyCardMinorAnswersTest, FourKeyCardsAfterOurStrongTwoClubsWithOurOwnTrumps) {
    const Row rows[] = {
        {"a small spade singleton and a bare diamond ace: six hearts",
         {"5.AK5432.A.A8765", 'h', "5cN", "2cS", "2cS", 25},
         "final 6h"},
        {"a small spade singleton, no other: six hearts",
         {"5.AK5432.AT.A876", 'h', "5cN", "2cS", "2cS", 25},
         "final 6h"},
    };
    runRows(rows, std::size(rows));
}

// Other totals (M1 to M41), where partner's two-way answer is read from our own key cards.
TEST_F(KeyCardMinorAnswersTest, OtherTotals) {
    const Row rows[] = {
        {"two key cards facing three, partner's notrump: six hearts",
         {"A2.K432.K432.K32", 'h', "5cN", "3tN", "1hS", 20},
         "settle 6h"},
        {"one key card: partner holds three, not five: five hearts",
         {"K2.K432.K432.K32", 'h', "5cN", "3tN", "1hS", 20},
         "settle 5h"},
    };
    runRows(rows, std::size(rows));
}

}  // namespace

// The asker's decision after partner's answer under Roman Key Card, asked for South (partner
// North): the Gerber rules, the notrump answer without Gerber, and the slam decision in ask
// state '0' that hands the turn to it.
#include "engine/bidding/slam/key_card_slam_decision.h"

#include <string>
#include <string_view>

#include "engine/bidding/slam/decide_slam_bidding.h"
#include "tests/engine/bidding/slam/key_card_decision_fixture.h"

namespace {

class KeyCardSlamDecisionTest : public KeyCardDecisionTest {
protected:
    std::string keyCardDecision() { return run(decideKeyCardSlam); }
};

// Gerber played: every answer ends in an ask, a final contract or a pass. Partner's answer is
// our side's last call and the current call unless a row says otherwise.
TEST_F(KeyCardSlamDecisionTest, GerberRules) {
    struct Case {
        std::string_view why;
        std::string_view hand;
        std::string_view answer;  // partner's answer, our last call
        std::string_view lastBid;
        std::string_view savedA;
        char highSuit;
        int combined;
        int points;  // the hand's points; -1 as valued
        std::string expected;
        Ends ends;
    };
    const Case cases[] = {
        // G1: no suit named, four kings, every ace between us.
        {"G1 four kings, three aces and partner's one: 6NT", "AK32.AK2.AK32.K2", "4hN", "4hN",
         "1dS", 'b', 30, -1, "6t", Ends::Ask},
        {"G1 the same with a queen: 7NT", "AKQ2.AK2.AK32.K2", "4hN", "4hN", "1dS", 'b', 30, -1,
         "7t", Ends::Ask},
        // G2: four aces but only two kings.
        {"G2 four aces: five clubs asks for kings", "AK32.AK2.A32.AQ2", "4dN", "4dN", "1dS", 'b',
         30, -1, "5c", Ends::Ask},
        // G3: every ace between us with a suit agreed.
        {"G3 three aces and partner's one", "AK32.AK2.A32.Q32", "4hN", "4hN", "1sS", 's', 30, -1,
         "5c", Ends::Ask},
        // G4: no suit named, three aces and a good six-card suit: bid it.
        {"G4 three aces, A-Q-J sixth of spades", "AQJ432.A2.A32.32", "4dN", "4dN", "1tS", 'b',
         30, -1, "1s", Ends::Final},
        // G6: partner's notrump, two aces each (his spades): 6NT, or five clubs on 21 points.
        {"G6 partner's notrump and two aces: 6NT", "KQ32.AQ2.A32.Q32", "4sN", "1tN", "1dS", 'b',
         30, 18, "6t", Ends::Final},
        {"G6 the same with 21 points: five clubs", "KQ32.AQ2.A32.Q32", "4sN", "1tN", "1dS", 'b',
         33, 21, "5c", Ends::Ask},
        // G7: a 5-3-3-2 hand with the points for 6NT opposite the 15-17 notrump.
        {"G7 5-3-3-2, one ace, 18 points: 6NT", "KQJ32.KQ2.A32.Q2", "4sN", "1tN", "1dS", 'b', 33,
         18, "6t", Ends::Final},
        // G10: no suit named, partner's notrump answer and a five-card suit: bid it at the
        // level held (the four level here, raised by the call to the cheapest legal one).
        {"G10 a five-card suit over partner's notrump answer", "AK432.A32.A32.32", "4tN", "3tS",
         "1tS", 'b', 30, -1, "4s", Ends::Final},
        // G12c: no suit named, nothing else: the cheapest notrump.
        {"G12c one ace, no suit: the cheapest notrump", "KQJ32.KQ2.A32.Q2", "4dN", "4dN", "1dS",
         'b', 27, 16, "1t", Ends::Final},
        // G8: our 3NT forcing raise without Jacoby, shortness, two aces each.
        {"G8 forcing raise, singleton, two aces each: six", "A.KJ432.A32.Q432", "4sN", "4sN",
         "3tS", 'h', 30, 15, "6h", Ends::Final},
        {"G8 with a void, three kings and the queen: seven", ".KQ432.AK32.AK32", "4sN", "4sN",
         "3tS", 'h', 30, 17, "7h", Ends::Final},
        // G12h: a suit agreed, partner's answer elsewhere, nothing more: the cheapest call in
        // the suit.
        {"G12h one ace: back to hearts", "A32.KQ32.432.432", "4dN", "4dN", "1hS", 'h', 24, -1,
         "1h", Ends::Final},
        // G13 to G16: partner's answer in the agreed suit.
        {"G13 game with all five key cards: five clubs", "A32.KQ32.A32.432", "4hN", "4hN", "1hS",
         'h', 26, -1, "5c", Ends::Ask},
        {"G14 forcing raise, four key cards, three kings and K-Q of trumps: six",
         "A32.KQ32.K32.K32", "4hN", "4hN", "3tS", 'h', 26, -1, "6h", Ends::Final},
        {"G15 game with four key cards: pass", "A32.Q432.A32.K32", "4hN", "4hN", "1hS", 'h', 26,
         -1, "pass", Ends::Pass},
        {"G16 below game in spades: four spades", "Q32.AK32.432.432", "3sN", "3sN", "1sS", 's',
         24, -1, "4s", Ends::Final},
        {"G16 below game in clubs: five clubs", "Q32.AK32.432.432", "4cN", "4cN", "1cS", 'c', 24,
         -1, "5c", Ends::Final},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        handPoints = c.points;
        start(c.hand, {.current = c.answer, .lastCall = c.answer, .lastBid = c.lastBid,
                       .savedA = c.savedA, .highSuit = c.highSuit, .stage = 5},
              c.combined, 0);
        g.nsRkc = 1;
        g.nsGerber = 1;
        g.nsT15To17 = 1;
        EXPECT_EQ(keyCardDecision(), c.expected);
        expectEnding(c.ends);
    }
}

// The 5-3-3-2 hand of rule G7 needs the notrump range that its points fit: 18 points without
// the 15-17 range is no 6NT, and the notrump close bids the cheapest notrump.
TEST_F(KeyCardSlamDecisionTest, GerberSixNotrumpNeedsTheRange) {
    handPoints = 18;
    start("KQJ32.KQ2.A32.Q2", {.current = "4sN", .lastCall = "4sN", .lastBid = "1tN",
                               .savedA = "1dS", .highSuit = 'b', .stage = 5},
          33, 0);
    g.nsRkc = 1;
    g.nsGerber = 1;
    EXPECT_EQ(keyCardDecision(), "1t");
    expectEnding(Ends::Final);
}

// The notrump close after Jacoby 2NT (no splinters) and our 3NT: shortness and two aces bid
// the small slam in the major.
TEST_F(KeyCardSlamDecisionTest, GerberNotrumpCloseAfterJacoby) {
    start("A.KQ432.A32.Q432", {.current = "4dN", .lastCall = "4dN", .lastBid = "4dN",
                               .savedA = "2tN", .savedD = "3tS", .highSuit = 'h', .stage = 5},
          26, 0);
    g.nsRkc = 1;
    g.nsGerber = 1;
    g.nsJacoby2NT = 1;
    EXPECT_EQ(keyCardDecision(), "6h");
    expectEnding(Ends::Final);
    // With splinters played the close is the cheapest heart bid.
    start("A.KQ432.A32.Q432", {.current = "4dN", .lastCall = "4dN", .lastBid = "4dN",
                               .savedA = "2tN", .savedD = "3tS", .highSuit = 'h', .stage = 5},
          26, 0);
    g.nsRkc = 1;
    g.nsGerber = 1;
    g.nsJacoby2NT = 1;
    g.nsSplinter = 1;
    EXPECT_EQ(keyCardDecision(), "1h");
}

// Without Gerber, partner's notrump answer goes on from the cheapest level: over a control
// ask in notrump back to the agreed suit at the cheapest level; otherwise the king answer at
// the six level by the kings outside trumps. Either way the ask state is '1'.
TEST_F(KeyCardSlamDecisionTest, NotrumpAnswerWithoutGerber) {
    struct Case {
        std::string_view why;
        bool controlAsk;
        std::string expected;
    };
    const Case cases[] = {
        {"control ask answered in notrump: cheapest hearts", true, "1h"},
        {"two kings outside hearts: six hearts", false, "6h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        start("A2.KQ432.K32.K32", {.current = "5tN", .lastCall = "5tN", .lastBid = "5tN",
                                   .savedA = "1hS", .highSuit = 'h', .stage = 6},
              30, 0);
        g.nsRkc = 1;
        g.nsGerber = 0;
        g.slamAskState.cueSeat = c.controlAsk ? kNorth : 0;
        g.slamAskState.cueStrain = c.controlAsk ? 't' : '0';
        EXPECT_EQ(keyCardDecision(), c.expected);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.nsSlamAskState, '1');
    }
}

// The slam decision in ask state '0' hands the turn to the key-card decision under Roman Key
// Card with Gerber past stage 3: its ask or final call is made, its pass is recorded and ends
// the conversation.
TEST_F(KeyCardSlamDecisionTest, SlamDecisionMakesTheKeyCardCall) {
    struct Case {
        std::string_view why;
        std::string_view hand;
        std::string_view answer;
        char highSuit;
        std::string expected;
        char askState;
    };
    const Case cases[] = {
        {"four aces, two kings: five clubs", "AK32.AK2.A32.AQ2", "4dN", 'b', "5c", '1'},
        {"game in hearts with four key cards: pass", "A32.Q432.A32.K32", "4hN", 'h', "P", ' '},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        start(c.hand, {.current = c.answer, .lastCall = c.answer, .lastBid = c.answer,
                       .savedA = "1dS", .highSuit = c.highSuit, .stage = 5},
              26, 0);
        g.nsRkc = 1;
        g.nsGerber = 1;
        EXPECT_EQ(decide(), c.expected);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.nsSlamAskState, c.askState);
    }
}

}  // namespace

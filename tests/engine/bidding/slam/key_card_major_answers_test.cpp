// The asker's call after partner's key-card answer in hearts or spades: the grand slams, the
// 5NT king ask, the slams on shortness and strength, and the closing chain's sign-offs, pass and
// no decision. South asks (pair2 'S' unless a row says otherwise); North answered.
#include <string>
#include <string_view>

#include "engine/bidding/slam/key_card_slam_context.h"
#include "engine/bidding/slam/key_card_slam_groups.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

// One turn of the asker: South's hand and North-South's records, each a call text "5hN"
// (level, strain, caller; "" blank), and the call expected ("final 7s", "ask 5t", "pass",
// "none" when the rules leave the turn to the caller).
struct Row {
    const char* name;
    const char* hand;  // South: spades.hearts.diamonds.clubs
    // Clubs and diamonds occur here too (B23, B20), because the hearts or spades these rules are
    // about are the strain of partner's answer, not of the agreed suit. 'b' stands for no suit
    // agreed, as in C5.
    char agreed;       // our side's highest suit named
    std::string_view answer;
    // Kept apart from the answer so that a row can let the two records differ. In B3x partner's 5h
    // is the last call while his 2NT is still the last bid, and in C16a the last bid is our own
    // three hearts.
    std::string_view lastBid;
    std::string_view savedA;
    // Written straight into combinedPoints, not added up from the hand, so one hand can be tried
    // at several totals: the C26 rows use 19, 19 and 21 with the same cards.
    int combined;
    // Level '1' stands for the cheapest level, not a bid of one: "final 1s" over partner's five
    // hearts is a spade sign-off as low as the auction allows.
    const char* expected;
    // From here on the fields have defaults, so a row names only what sets it apart. Designated
    // initializers must follow the order of declaration, so moving a field breaks every row that
    // names it out of the new order.
    std::string_view savedE = "";
    std::string_view theirBid = "";  // East-West's last bid, "" when they are silent
    int points = -1;                 // South's points when not negative
    bool twoOverOne = false;
    bool jumpBid = false;      // our side has made a jump bid
    bool range15to17 = false;  // our notrump is 15-17
    char letters3 = ' ';       // the seat letter the bidding rules noted third
    char pair2 = 'S';          // the last 4NT asker
    int storedAnswer = 0;      // the key-card answer code kept from the conversation
};

// Turns one row into one text: decide writes the records and runs the rules, and outcome folds the
// decision, the pass flag, the call and the conversation marks into a string. A single comparison
// therefore checks the call and how it ends the turn.
class KeyCardMajorAnswersTest : public BiddingTest {
protected:
    std::string decide(const Row& r) {
        // "bad hand" equals no expected text, so a mistyped hand fails its own row under a
        // readable value instead of running the rules on cards the row did not mean.
        if (!actWithHand(r.hand)) return "bad hand";
        setCall(g.nsLastCall, r.answer);
        setCall(g.nsLastBid, r.lastBid);
        setCall(g.nsSavedCallA, r.savedA);
        setCall(g.nsSavedCallE, r.savedE);
        setCall(g.ewLastBid, r.theirBid);
        // The strain is recorded separately from the bid and has to agree with it: "3cE" gives
        // 'c'. The empty case is tested first because index 1 of an empty string_view is out of
        // range; a blank then stands for silent opponents.
        g.ewLastBidStrain = r.theirBid.empty() ? ' ' : r.theirBid[1];
        g.sideHighestSuitNamed[1] = r.agreed;
        g.combinedPoints = r.combined;
        // A negative value keeps the points already in the record, while zero would count as a
        // real override. B1 needs the override: its hand has 19 high-card points (9 in spades, 6
        // in hearts, 4 in diamonds), and the row asks for 26.
        if (r.points >= 0) g.bidderPoints = r.points;
        // These two marks are only switched on here; a false field writes nothing. The notrump
        // range below is different, as it is assigned for every row and so is also cleared.
        if (r.twoOverOne) setOurTwoOverOne();
        if (r.jumpBid) setOurJumpBid();
        g.nsT15To17 = r.range15to17;
        g.auctionLetters[3] = r.letters3;
        g.auctionLetterPair[2] = r.pair2;
        g.slamAskState.keyCardAnswer = r.storedAnswer;
        // The starting marks match neither ending that outcome knows: "final" wants ' ' with the
        // sequence done, "ask" wants '1' with it not done. A rule that chooses a call but forgets
        // its marks therefore shows up as "marks?".
        g.nsSlamAskState = '0';
        g.slamSequenceDone = 0;
        // Starting at '5' tells an untouched level from a chosen one: a '1' in the outcome can
        // only have been written by the rules.
        g.newBidLevel = '5';  // the level reached before the decision

        Flag decided = 0;
        Flag pass = 0;
        char strain = 'b';
        // The context is built on the three locals that outcome reads afterwards, so the rules'
        // decision comes back through it. The order is fixed: the records above first, then the
        // values read from them, then the rules that use those values.
        KeyCardSlamContext c(decided, pass, strain);
        readKeyCardSlamValues(c);
        keyCardMajorAnswerRules(c);
        return outcome(decided, pass, strain);
    }

    // The outcome by the marks it leaves: a final call ends the conversation, an ask keeps it
    // at step 1.
    std::string outcome(Flag decided, Flag pass, char strain) const {
        // Pass is looked at first, since a passed turn has no call to spell. Pass together with
        // decided is a contradiction, and its text matches no row.
        if (pass) return decided ? "pass and call" : "pass";
        if (!decided) return "none";
        // The braces build a two-character text, '7' and 's' giving "7s". Parentheses would pick
        // the count-and-character constructor instead and give 55 copies of 's', 55 being the code
        // of '7'.
        const std::string call{g.newBidLevel, strain};
        if (g.slamSequenceDone && g.nsSlamAskState == ' ') return "final " + call;
        if (!g.slamSequenceDone && g.nsSlamAskState == '1') return "ask " + call;
        // A call whose marks fit neither ending keeps its text in the result, so the failure shows
        // that the marks are wrong even when the call is right.
        return "marks? " + call;
    }
};

// Each hand here has three key cards, counting the aces and the agreed suit's king: in B12 two
// aces and the heart king, in B25 three aces. Partner's five hearts or five spades shows two, so
// all five are held between the hands, and the rows turn on kings, the trump queen, shortness and
// points.
TEST_F(KeyCardMajorAnswersTest, GrandSlamsAndTheKingAskWithThreeKeyCards) {
    const Row rows[] = {
        {.name = "B1: the trump queen, a low singleton and 26 points: 7NT",
         .hand = "AKQ7.KQJ4.A842.5",
         .agreed = 's',
         .answer = "5hN",
         .lastBid = "5hN",
         .savedA = "1sS",
         .combined = 30,
         .expected = "final 7t",
         .points = 26},
        {.name = "B3a: four kings with the trump king and queen: the grand slam",
         .hand = "KQ872.AK4.AK5.K3",
         .agreed = 's',
         .answer = "5sN",
         .lastBid = "5sN",
         .savedA = "1sS",
         .combined = 32,
         .expected = "final 7s"},
        {.name = "B3g: two kings and a singleton ace with the queen: 5NT asks for kings",
         .hand = "A.KQJ82.A8642.K3",
         .agreed = 'h',
         .answer = "5hN",
         .lastBid = "5hN",
         .savedA = "1hS",
         .combined = 30,
         .expected = "ask 5t"},
        {.name = "B3x: one king, the queen and a singleton after partner's 2NT: the grand slam",
         .hand = "A.KQJ82.A8642.Q3",
         .agreed = 'h',
         .answer = "5hN",
         .lastBid = "2tN",
         .savedA = "1hS",
         .combined = 20,
         .expected = "final 7h"},
        {.name = "B3x fails without the 2NT: the useful singleton bids six (B11)",
         .hand = "A.KQJ82.A8642.Q3",
         .agreed = 'h',
         .answer = "5hN",
         .lastBid = "5hN",
         .savedA = "1hS",
         .combined = 28,
         .expected = "final 6h"},
        {.name = "B12: three key cards, no shortness, under 16 together: six",
         .hand = "A873.KJ642.A5.73",
         .agreed = 'h',
         .answer = "5hN",
         .lastBid = "5hN",
         .savedA = "1hS",
         .combined = 15,
         .expected = "final 6h"},
        {.name = "B13b: three key cards and the queen without shortness: 5NT",
         .hand = "A873.KQ642.A5.73",
         .agreed = 'h',
         .answer = "5hN",
         .lastBid = "5hN",
         .savedA = "1hS",
         .combined = 28,
         .expected = "ask 5t"},
        {.name = "B25: three aces and nothing earlier: 5NT",
         .hand = "A873.J8642.A5.A3",
         .agreed = 'h',
         .answer = "5hN",
         .lastBid = "5hN",
         .savedA = "1hS",
         .combined = 28,
         .expected = "ask 5t"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // EXPECT lets the remaining rows run after a failure, and the trace, which lasts for one
        // pass of the loop, names the row that failed.
        EXPECT_EQ(decide(r), r.expected);
    }
}

// Two pairs show what tips a rule. The B11 hand with a void bids seven spades, but signs off once
// East-West's three clubs is on record (its total is also 28 instead of 30). In B20 the heart
// singleton becomes a fifth diamond, and 6NT turns into six diamonds.
TEST_F(KeyCardMajorAnswersTest, SmallSlamsByShapeAndAuction) {
    const Row rows[] = {
        {.name = "B9: trump king and queen after our two-over-one and jump: the level reached",
         .hand = "Q73.AKQ42.Q5.Q32",
         .agreed = 'h',
         .answer = "5hN",
         .lastBid = "5hN",
         .savedA = "1hS",
         .combined = 30,
         .expected = "final 5h",
         .savedE = "3hS",
         .twoOverOne = true,
         .jumpBid = true,
         .storedAnswer = 2},
        {.name = "B10: two key cards and the spade suit uncontrolled: partner's answer stands",
         .hand = "Q73.AK842.Q5.Q32",
         .agreed = 'h',
         .answer = "5hN",
         .lastBid = "5hN",
         .savedA = "1hS",
         .combined = 30,
         .expected = "pass"},
        {.name = "B11: a void with three kings and three queens: the grand slam",
         .hand = "AKQ73.KQ64.KQ52.",
         .agreed = 's',
         .answer = "5hN",
         .lastBid = "5hN",
         .savedA = "1sS",
         .combined = 30,
         .expected = "final 7s"},
        {.name = "B11 is skipped when the opponents have bid: the sign-off of C19",
         .hand = "AKQ73.KQ64.KQ52.",
         .agreed = 's',
         .answer = "5hN",
         .lastBid = "5hN",
         .savedA = "1sS",
         .combined = 28,
         .expected = "final 1s",
         .theirBid = "3cE"},
        {.name = "B20: a singleton opposite partner's two diamonds: 6NT, not six of the minor",
         .hand = "AQJ73.5.K842.K73",
         .agreed = 'd',
         .answer = "5hN",
         .lastBid = "5hN",
         .savedA = "2dN",
         .combined = 22,
         .expected = "final 6t"},
        {.name = "B20: the same with a void: six diamonds",
         .hand = "AQJ73..K8642.K73",
         .agreed = 'd',
         .answer = "5hN",
         .lastBid = "5hN",
         .savedA = "2dN",
         .combined = 22,
         .expected = "final 6d"},
        {.name = "B23: three aces with clubs agreed and one king: six clubs",
         .hand = "A73.A642.53.AK73",
         .agreed = 'c',
         .answer = "5hN",
         .lastBid = "5hN",
         .savedA = "1cS",
         .combined = 28,
         .expected = "final 6c"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(decide(r), r.expected);
    }
}

// Several rows differ in one input only, so keep them in step when editing. C7a changes just the
// last asker: 'N' gives six spades, 'S' the cheapest spade bid. C14 and C16a change just savedA,
// "3hS" against "2hS". C26 passes on 19 and bids six on 21, which leaves the exact bound unpinned
// at 20. C19 and C32 both face five hearts: with spades agreed the seat must bid on, with hearts
// agreed it can pass.
TEST_F(KeyCardMajorAnswersTest, ClosingChain) {
    const Row rows[] = {
        {.name = "C1: three key cards with the trump king, no queen: six",
         .hand = "K8732.A642.A5.73",
         .agreed = 's',
         .answer = "5hN",
         .lastBid = "5hN",
         .savedA = "1sS",
         .combined = 28,
         .expected = "final 6s"},
        {.name = "C4: two key cards after a spade answer: 5NT",
         .hand = "A73.KJ642.Q5.K73",
         .agreed = 'h',
         .answer = "5sN",
         .lastBid = "5sN",
         .savedA = "1hS",
         .combined = 28,
         .expected = "ask 5t"},
        {.name = "C4: the same after our two-over-one and jump to four diamonds: the grand slam",
         .hand = "A73.KJ642.Q5.K73",
         .agreed = 'h',
         .answer = "5sN",
         .lastBid = "5sN",
         .savedA = "1hS",
         .combined = 28,
         .expected = "final 7h",
         .savedE = "4dS",
         .twoOverOne = true,
         .pair2 = 'N'},
        {.name = "C7a: 26 together in our first suit, partner's bid last: six",
         .hand = "KJ642.A73.Q5.K73",
         .agreed = 's',
         .answer = "5hN",
         .lastBid = "5hN",
         .savedA = "1sS",
         .combined = 26,
         .expected = "final 6s",
         .pair2 = 'N'},
        {.name = "C7a needs partner to have asked: otherwise our suit at the cheapest level",
         .hand = "KJ642.A73.Q5.K73",
         .agreed = 's',
         .answer = "5hN",
         .lastBid = "5hN",
         .savedA = "1sS",
         .combined = 26,
         .expected = "final 1s"},
        {.name = "C14's gate holds: the long spades read as hearts, so C16a gives way to C19",
         .hand = "AQJT987.K2.A5.73",
         .agreed = 'h',
         .answer = "5sN",
         .lastBid = "3hS",
         .savedA = "3hS",
         .combined = 24,
         .expected = "final 1h",
         .storedAnswer = 2},
        {.name = "C16a: without the three-level raise the long spades ask with six",
         .hand = "AQJT987.K2.A5.73",
         .agreed = 'h',
         .answer = "5sN",
         .lastBid = "3hS",
         .savedA = "2hS",
         .combined = 24,
         .expected = "ask 6s",
         .storedAnswer = 2},
        {.name = "C26: partner's notrump, 19 together with the 15-17 notrump: six",
         .hand = "A873.J8642.A5.K3",
         .agreed = 'h',
         .answer = "5hN",
         .lastBid = "3tN",
         .savedA = "1hS",
         .combined = 19,
         .expected = "final 6h",
         .range15to17 = true},
        {.name = "C26: 19 together without a notrump range: pass",
         .hand = "A873.J8642.A5.K3",
         .agreed = 'h',
         .answer = "5hN",
         .lastBid = "3tN",
         .savedA = "1hS",
         .combined = 19,
         .expected = "pass"},
        {.name = "C26: 21 together: six",
         .hand = "A873.J8642.A5.K3",
         .agreed = 'h',
         .answer = "5hN",
         .lastBid = "3tN",
         .savedA = "1hS",
         .combined = 21,
         .expected = "final 6h"},
        {.name = "C5: no suit agreed: nothing decided",
         .hand = "Q873.KJ64.A5.Q73",
         .agreed = 'b',
         .answer = "5hN",
         .lastBid = "5hN",
         .savedA = "1tN",
         .combined = 28,
         .expected = "none"},
        {.name = "C19: partner's answer in another suit: our suit at the cheapest level",
         .hand = "A873.QJ64.Q5.J73",
         .agreed = 's',
         .answer = "5hN",
         .lastBid = "5hN",
         .savedA = "1sS",
         .combined = 26,
         .expected = "final 1s"},
        {.name = "C32: neither late pattern: pass",
         .hand = "Q873.AJ64.Q5.J73",
         .agreed = 'h',
         .answer = "5hN",
         .lastBid = "5hN",
         .savedA = "1hS",
         .combined = 26,
         .expected = "pass"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(decide(r), r.expected);
    }
}

}  // namespace

// The steps after a key-card answer, on South's hand in PBN notation
// (spades.hearts.diamonds.clubs); North is partner and spades are agreed unless a row says
// otherwise.
#include "engine/bidding/slam/key_card_continuations.h"

#include <cstdint>
#include <string>
#include <vector>

#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

// The call as "level strain" ("6h"), "pass", or "b" when no strain was chosen.
std::string callText(char level, char strain, Flag passed) {
    if (passed) return "pass";
    if (strain == 'b') return "b";
    return std::string{level, strain};
}

class KeyCardContinuationsTest : public BiddingTest {
protected:
    // South holds `hand`; North-South agreed `agreed`, and North's `last` ("5sN") is their
    // last bid and call and the current call; `asker` asked with 4NT.
    bool southFaces(const char* hand, const char* last, char agreed = 's', char asker = 'N') {
        if (!actWithHand(hand)) return false;
        g.sideHighestSuitNamed[1] = agreed;
        setCall(g.nsLastCall, last);
        setCall(g.nsLastBid, last);
        setCurrentCall(last);
        g.auctionLetterPair[2] = asker;
        g.nsSlamAskState = '1';
        g.slamSequenceDone = 0;
        g.keepContractMark = 0;
        g.newBidLevel = '1';
        return true;
    }
};

// The ambiguous answers resolved by our own key cards: 1 or 4 facing our four is one, facing
// our three is four; 0 or 3 facing our three is none, facing one is three.
TEST_F(KeyCardContinuationsTest, PartnerKeyCardsFromAnswer) {
    struct Case {
        const char* hand;
        std::int32_t code, partners;
    };
    const std::vector<Case> cases = {
        {"AK32.A654.A54.32", 1, 1},                              // four key cards
        {"AQ32.A654.A54.32", 1, 4},                              // three
        {"AQ32.A654.A54.32", 0, 0}, {"Q432.A654.Q54.32", 0, 3},  // one
        {"Q432.A654.Q54.32", 1, 4}, {"Q432.A654.Q54.32", 2, 2},
        {"Q432.A654.Q54.32", 5, 5}, {"Q432.A654.Q54.32", 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " code " + std::to_string(c.code));
        ASSERT_TRUE(southFaces(c.hand, "5dN", 's', 'S'));
        g.slamAskState.keyCardAnswer = c.code;
        EXPECT_EQ(partnerKeyCardsFromAnswer(), c.partners);
    }
}

// Partner's queen ask over our answer: two steps up with the queen, the next suit without.
TEST_F(KeyCardContinuationsTest, AnswerQueenAsk) {
    struct Case {
        const char* hand;
        const char* ask;
        char strain;
        std::int32_t code;
    };
    const std::vector<Case> cases = {
        {"AQ32.K654.A54.32", "5dN", 's', 2},  // the queen over 5D: spades
        {"A432.K654.A54.32", "5dN", 'h', 0},  // no queen: hearts
        {"AQ32.K654.A54.32", "5sN", 'c', 2},  // two steps above spades go round to clubs
        {"A432.K654.A54.32", "5tN", 'b', 0},  // no step above notrump without the queen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " over " + c.ask);
        ASSERT_TRUE(southFaces(c.hand, c.ask));
        g.slamAskState.stepStrain = '0';
        g.slamAskState.stepSeat = 0;
        char strain = '?';
        EXPECT_EQ(answerQueenAsk(strain), c.strain);
        EXPECT_EQ(strain, c.strain);
        EXPECT_EQ(g.slamAskState.stepCode, c.code);
        EXPECT_EQ(g.slamAskState.stepStrain, c.strain == 'b' ? '0' : c.strain);
        EXPECT_EQ(g.slamAskState.stepSeat, c.strain == 'b' ? 0 : 3);
    }
}

// The asker with the trump queen bids six and ends the conversation; without it asks with the
// next step over partner's answer that is not the agreed suit.
TEST_F(KeyCardContinuationsTest, AskForQueenOrBidSix) {
    struct Case {
        const char* hand;
        const char* answer;
        const char* call;
        char state;
        Flag done;
    };
    const std::vector<Case> cases = {
        {"AQ32.K654.A54.32", "5dN", "6s", ' ', 1},
        {"A432.K654.A54.32", "5dN", "1h", '1', 0},
        {"A432.K654.A54.32", "5hN", "b", '1', 0},  // over 5H the next step would be spades
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " over " + c.answer);
        ASSERT_TRUE(southFaces(c.hand, c.answer, 's', 'S'));
        Flag decided = 0;
        char strain = '?';
        askForQueenOrBidSix(decided, strain);
        EXPECT_EQ(callText(g.newBidLevel, strain, 0), c.call);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.nsSlamAskState, c.state);
        EXPECT_EQ(g.slamSequenceDone, c.done);
    }
}

// Partner (the 4NT asker) has asked for the queen, signed off, or asked 5NT for kings; the
// caller's level is the cheapest ('1').
TEST_F(KeyCardContinuationsTest, ContinueAfterKeyCardAnswer) {
    struct Case {
        const char* name;
        const char* hand;
        const char* partners;
        char asker;
        std::int32_t combined;
        const char* call;
        char state;
    };
    const std::vector<Case> cases = {
        // Rule 2: the queen ask over our answer, answered with the queen two steps up.
        {"queen ask", "AQ32.K654.A54.32", "5hN", 'N', 20, "1t", '1'},
        // Rule 3: four key cards over partner's sign-off: the queen step, then the king step.
        {"four key cards, queen", "AKQ2.A654.A54.32", "5sN", 'N', 20, "1t", '4'},
        {"four key cards, no queen", "AK32.A654.A54.32", "5sN", 'N', 20, "1c", '4'},
        // Rule 6: 5NT asks for kings outside trumps, at the six level.
        {"trump king and one more", "KQ32.K654.Q54.32", "5tN", 'N', 20, "6d", '1'},
        {"trump king and two more", "KQ32.K654.K54.32", "5tN", 'N', 20, "6h", '1'},
        // Rule 9: three key cards bid on over the sign-off; two pass; so do three when we
        // asked ourselves.
        {"three key cards", "AK32.Q654.A54.32", "5sN", 'N', 15, "1s", '2'},
        {"two key cards", "AK32.Q654.Q54.32", "5sN", 'N', 15, "pass", '2'},
        {"we asked", "AK32.Q654.A54.32", "5sN", 'S', 15, "pass", '2'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(southFaces(c.hand, c.partners, 's', c.asker));
        g.combinedPoints = c.combined;
        Flag passed = 1;
        char strain = 'b';
        continueAfterKeyCardAnswer(passed, strain);
        EXPECT_EQ(callText(g.newBidLevel, strain, passed), c.call);
        EXPECT_EQ(g.nsSlamAskState, c.state);
        EXPECT_EQ(g.keepContractMark, passed);
    }
}

}  // namespace

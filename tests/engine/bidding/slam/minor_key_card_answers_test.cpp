// Answers with a minor agreed: the key-card steps over partner's four-level ask in our minor,
// and the side king shown over partner's step, on hands (spades.hearts.diamonds.clubs) held
// by South.
#include "engine/bidding/slam/minor_key_card_answers.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/bidding/slam/key_card_answers.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"

namespace {

class MinorKeyCardTest : public BiddingTest {
protected:
    // South holds `hand`; our side has agreed `agreed` and is in the middle of an ask.
    void prepare(std::string_view hand, char agreed) {
        ASSERT_TRUE(actWithHand(hand));
        g.sideHighestSuitNamed[1] = agreed;
        g.nsSlamAskState = '1';
        g.alertConsultM = 1;
    }
};

TEST_F(MinorKeyCardTest, KeyCardsAreAnsweredByStepsInTheMinor) {
    struct Case {
        std::string name;
        std::string_view hand;
        char agreed;
        char strain;
        int code;
        bool queenShown;
    };
    const std::vector<Case> cases = {
        {"diamonds, none", "K32.K54.Q8765.32", 'd', 'h', 0, false},
        {"diamonds, one ace", "A32.K54.Q8765.32", 'd', 's', 1, false},
        {"diamonds, ace and king of trumps with the queen", "A32.K54.KQ765.32", 'd', 'c', 2, true},
        {"diamonds, two aces without the queen", "A32.A54.J8765.32", 'd', 't', 2, false},
        {"diamonds, two aces and the king", "A32.A54.K8765.32", 'd', 'c', 0, false},
        {"clubs, none", "K32.K54.32.Q8765", 'c', 'd', 0, false},
        {"clubs, one ace", "A32.K54.32.Q8765", 'c', 'h', 1, false},
        {"clubs, ace and king of trumps with the queen", "A32.K54.32.KQ765", 'c', 't', 2, true},
        {"clubs, ace and king of trumps", "A32.K54.32.K8765", 'c', 's', 2, false},
        {"clubs, three key cards", "A32.A54.32.K8765", 'c', 's', 0, false},
        // Four key cards answer as one, five as two: the asker reads the steps as 1 or 4 and
        // 2 or 5.
        {"clubs, four key cards", "A32.A54.A2.K8765", 'c', 'h', 1, false},
        {"diamonds, five key cards with the queen", "A32.A54.AKQ65.A2", 'd', 'c', 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        prepare(c.hand, c.agreed);
        g.slamAskState.keyCardAnswer = -1;
        char strain = 'x';
        answerMinorKeyCardAsk(strain);
        EXPECT_EQ(strain, c.strain);
        EXPECT_EQ(g.newBidLevel, '1');
        EXPECT_EQ(g.slamAskState.keyCardAnswer, c.code);
        EXPECT_EQ(g.slamAskFlag != 0, c.queenShown);
        EXPECT_EQ(g.nsSlamAskState, '0') << "the ask is answered";
        EXPECT_EQ(g.callAlertFlags[kAlertConsultManual], 1);
    }
}

// With a major agreed the answer over interference is given, and the ask stays open.
TEST_F(MinorKeyCardTest, MajorAgreedIsAnsweredAsOverInterference) {
    prepare("A32.AK54.32.8765", 's');
    const AGlobal before = g;
    char expected = 'x';
    answerAceAskOverInterference(expected);
    g = before;

    char strain = 'x';
    answerMinorKeyCardAsk(strain);
    EXPECT_EQ(strain, expected);
    EXPECT_EQ(g.nsSlamAskState, '1');
}

TEST_F(MinorKeyCardTest, SideKingIsShownOverPartnersStep) {
    struct Case {
        std::string name;
        std::string_view hand;
        char agreed;
        std::string_view partnersCall;
        char strain;
    };
    const std::vector<Case> cases = {
        {"diamonds, hearts: the club king first", "K32.K54.Q8765.K2", 'd', "5hN", 'c'},
        {"diamonds, hearts: the spade king", "K32.Q54.Q8765.Q2", 'd', "5hN", 's'},
        {"diamonds, hearts: the heart king, second", "Q32.AK4.Q8765.Q2", 'd', "5hN", 't'},
        {"diamonds, hearts: no king, our suit", "Q32.Q54.Q8765.Q2", 'd', "5hN", 'd'},
        {"clubs, diamonds: the heart king first", "K32.K54.K2.Q8765", 'c', "5dN", 'h'},
        {"clubs, diamonds: the spade king", "K32.Q54.Q2.Q8765", 'c', "5dN", 's'},
        {"clubs, diamonds: the diamond king", "Q32.Q54.K2.Q8765", 'c', "5dN", 't'},
        {"diamonds, partner's clubs: our suit whatever the kings", "K32.K54.Q8765.K2", 'd', "5cN",
         'd'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        prepare(c.hand, c.agreed);
        setCall(g.nsLastCall, c.partnersCall);
        char strain = 'x';
        kingShowingStrain(strain);
        EXPECT_EQ(strain, c.strain);
        EXPECT_EQ(g.nsSlamAskState, '2');
    }
}

}  // namespace

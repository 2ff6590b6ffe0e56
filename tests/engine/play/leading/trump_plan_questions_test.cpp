// The side suit the trump plan leads through: the seat's ace with the jack or better second over
// partner's honour, the king still out.
#include "engine/play/leading/trump_plan_questions.h"

#include <string>

#include "tests/engine/play/support/support_position.h"

namespace {

class TrumpPlanQuestionsTest : public SupportPositionTest {
protected:
    void SetUp() override {
        SupportPositionTest::SetUp();
        contract(kSouth, kHearts, '4');
        setHolding(kSouth, kHearts, "KQ2");
        setHolding(kNorth, kHearts, "J943");
    }
};

TEST_F(TrumpPlanQuestionsTest, AceWithAJackSecondOverPartnersHonour) {
    struct Case {
        const char* seat;
        const char* partner;
        const char* played;
        bool found;
    };
    const Case cases[] = {
        {"AJ4", "Q53", "", true},
        {"AQ4", "J53", "", true},
        {"AT4", "Q53", "", false},  // the ten second is not enough
        {"AJ4", "T53", "", false},  // nor partner's ten on top
        {"AJ4", "Q53", "K", false},  // the king has gone
        {"AJ", "Q53", "", false},    // no low third card
        {"AJ4", "QT3", "", false},   // partner's second card is not low
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.seat) + " opposite " + c.partner);
        setHolding(kSouth, kSpades, c.seat);
        setHolding(kNorth, kSpades, c.partner);
        setPlayed(kSpades, c.played);
        g.chosenSuit = 0;
        g.curSuit = kClubs;
        EXPECT_EQ(findAceTenSuitOverPartnerHonour(), c.found);
        EXPECT_EQ(g.chosenSuit, c.found ? kSpades : 0);
        EXPECT_EQ(g.curSuit, kClubs);
    }
}

}  // namespace

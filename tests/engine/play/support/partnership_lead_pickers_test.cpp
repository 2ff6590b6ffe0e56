// Lead-suit pickers by partnership holding, on positions worked out by hand: South is on lead
// as declarer in notrump with North as dummy, unless a row says otherwise.
#include <functional>
#include <string>

#include "engine/core/global.h"
#include "engine/play/support/partnership_lead_pickers.h"
#include "tests/support/holdings.h"
#include "tests/support/partnership_position.h"
#include "tests/support/record_fixture.h"

namespace {

class LeadPickersTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        setPlayContract(kSouth, kNoSuit);
        g.callLevel = '3';
    }

    // South's and North's cards (deal order), the played cards of one suit, then the question.
    void position(const char* south, const char* north, Suit playedSuit = kNoSuit,
                  const char* played = "") {
        holdHand(kSouth, south);
        holdHand(kNorth, north);
        g.suitCardsOut = {};
        if (playedSuit != kNoSuit) setPlayed(playedSuit, played);
        askFor(kSouth);
        g.curSuit = kSpades;
        g.chosenSuit = kNoSuit;
    }
};

TEST_F(LeadPickersTest, PicksTheFirstSuitThatFits) {
    struct Case {
        const char* what;
        const char* south;
        const char* north;
        Suit playedSuit;
        const char* played;
        std::function<bool()> picker;
        Suit answer;  // kNoSuit: nothing fits
    };
    const Case cases[] = {
        {"partner's bare ace opposite K-10-x-x", "KT53.-.-.-", "A.-.-.-", kNoSuit, "",
         findPartnerBlankHonourSuit, kSpades},
        {"our second card the jack is too high", "KJ53.-.-.-", "A.-.-.-", kNoSuit, "",
         findPartnerBlankHonourSuit, kNoSuit},
        {"K-x-x opposite J-x-x-x, queen out", "-.K42.-.-", "-.J653.-.-", kNoSuit, "",
         findKingOppositeJackSuit, kHearts},
        {"the queen with partner is no finesse", "-.K42.-.-", "-.JQ53.-.-", kNoSuit, "",
         findKingOppositeJackSuit, kNoSuit},
        {"both majors fit: spades first", "K42.K42.-.-", "J653.J653.-.-", kNoSuit, "",
         findKingOppositeJackSuit, kSpades},
        {"one diamond still out", "-.-.AK2.-", "-.-.Q3.-", kDiamonds, "JT98765", findSuitOneCardOut,
         kDiamonds},
        {"two diamonds out", "-.-.AK2.-", "-.-.Q3.-", kDiamonds, "JT9876", findSuitOneCardOut,
         kNoSuit},
        {"partner's K-x with our void", "-.-.-.-", "-.-.-.K5", kNoSuit, "", findKingDoubletonSuit,
         kClubs},
        {"our K-x", "-.K8.-.-", "-.-.-.-", kNoSuit, "", findKingDoubletonSuit, kHearts},
        {"our K-J is not a bare king", "-.KJ.-.-", "-.-.-.-", kNoSuit, "", findKingDoubletonSuit,
         kNoSuit},
        {"K-Q after the ace fell", "-.-.KQ3.-", "-.-.-.-", kDiamonds, "A", findKingQueenAfterAce,
         kDiamonds},
        {"K-Q with the ace still out", "-.-.KQ3.-", "-.-.-.-", kNoSuit, "", findKingQueenAfterAce,
         kNoSuit},
        {"partner's K-Q", "-.-.-.-", "-.-.-.KQ5", kNoSuit, "", findPartnerKingQueenSuit, kClubs},
        {"a master singleton other than the ace", "K.-.-.-", "-.-.-.-", kSpades, "A",
         pickVoidableSideSuit, kSpades},
        {"a bare ace is not voidable", "A.-.-.-", "-.-.-.-", kNoSuit, "", pickVoidableSideSuit,
         kNoSuit},
        {"A-K doubleton opposite J-x-x", "-.AK.-.-", "-.QJ3.-.-", kNoSuit, "",
         findAceKingDoubletonOppositeJack, kHearts},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        position(c.south, c.north, c.playedSuit, c.played);
        EXPECT_EQ(c.picker(), c.answer != kNoSuit);
        EXPECT_EQ(g.chosenSuit, c.answer);
        EXPECT_EQ(g.curSuit, kSpades);  // the cursor is put back
    }
}

TEST_F(LeadPickersTest, ExtrasOfThePickers) {
    // The A-K doubleton is also noted in the memo.
    position("-.AK.-.-", "-.QJ3.-.-");
    ASSERT_TRUE(findAceKingDoubletonOppositeJack());
    EXPECT_EQ(g.chosenSuitMemo, kHearts);

    // findPartnerAceSuit leaves 0 when partner has no ace.
    position("A.-.-.-", "K.-.-.-");
    g.chosenSuit = kHearts;
    EXPECT_FALSE(findPartnerAceSuit());
    EXPECT_EQ(g.chosenSuit, kNoSuit);
    position("-.-.-.-", "-.-.A.-");
    EXPECT_TRUE(findPartnerAceSuit());
    EXPECT_EQ(g.chosenSuit, kDiamonds);
}

TEST_F(LeadPickersTest, PartnerVoidWithOneCardOutNeedsItsGate) {
    // Spades: our Q-3-2 with partner void and only the king out.
    position("Q32.J432.-.-", "-.65.-.-", kSpades, "AJT987654");
    // Six hearts between us would pass the gate; seven do not, whatever spades hold.
    holdHand(kNorth, "-.765.-.-");
    askFor(kSouth);
    g.curSuit = kHearts;
    EXPECT_FALSE(findSuitPartnerVoidOneOut());
    EXPECT_EQ(g.curSuit, kHearts);
    // From spades on entry (three cards between us) the gate passes and spades is answered.
    g.curSuit = kSpades;
    EXPECT_TRUE(findSuitPartnerVoidOneOut());
    EXPECT_EQ(g.chosenSuit, kSpades);
    // With the king played instead, our queen is master: no suit.
    setPlayed(kSpades, "AKJT98765");
    g.chosenSuit = kNoSuit;
    EXPECT_FALSE(findSuitPartnerVoidOneOut());
    EXPECT_EQ(g.chosenSuit, kNoSuit);
}

TEST_F(LeadPickersTest, UnbidKingOfPartnersWithoutAnAuction) {
    // No opponents' bid: every suit is tried; partner's K-x-x under our low cards in clubs.
    position("-.-.-.854", "-.-.-.K73");
    EXPECT_TRUE(findPartnerKingSuitUnbidByLho());
    EXPECT_EQ(g.chosenSuit, kClubs);
}

}  // namespace

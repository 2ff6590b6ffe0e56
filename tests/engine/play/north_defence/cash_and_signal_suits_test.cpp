// A defender's switch finders: the ace to cash, and the suit partner's single remembered card
// asks for (with normal and reversed signals).
#include <string_view>

#include "engine/core/global.h"
#include "engine/play/north_defence/defence_pickers.h"
#include "engine/play/north_defence/main_block_rules.h"
#include "engine/play/opening_lead/lead_memory.h"
#include "tests/support/holdings.h"
#include "tests/support/record_fixture.h"

namespace {

class CashAndSignalSuitsTest : public RecordTest {
protected:
    // West declares spades, East is dummy; North defends with A-x of hearts, A-x-x of clubs.
    void SetUp() override {
        RecordTest::SetUp();
        setPlayContract(kWest, kSpades);
        setHolding(kNorth, kSpades, "94");
        setHolding(kNorth, kHearts, "A5");
        setHolding(kNorth, kClubs, "A83");
        setHolding(kNorth, kDiamonds, "K4");
        setHolding(kEast, kSpades, "T6");
        setHolding(kEast, kHearts, "Q7");
        setHolding(kEast, kDiamonds, "J9");
        g.curSeat = kNorth;
        g.curSuit = kDiamonds;
    }
};

TEST_F(CashAndSignalSuitsTest, AceToCashNeedsACardInDummy) {
    struct Case {
        const char* name;
        std::string_view dummyClubs;
        Suit excluded;
        Suit target;
        Suit found;  // kNoSuit: none
    };
    const Case cases[] = {
        {"the heart ace, dummy holding hearts", "", kNoSuit, kNoSuit, kHearts},
        {"hearts excluded, dummy void in clubs: none", "", kHearts, kNoSuit, kNoSuit},
        {"hearts excluded, dummy with a club: the club ace", "2", kHearts, kNoSuit, kClubs},
        {"hearts the defence's target: the club ace", "2", kNoSuit, kHearts, kClubs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setHolding(kEast, kClubs, c.dummyClubs);
        g.defenceTarget = c.target;
        g.chosenSuit = kNoSuit;
        EXPECT_EQ(findAceSuitToCash(c.excluded), c.found != kNoSuit);
        EXPECT_EQ(g.chosenSuit, c.found);
        EXPECT_EQ(g.curSuit, kDiamonds);  // the working suit is kept
    }
}

TEST_F(CashAndSignalSuitsTest, PartnersSingleCardShowsInterest) {
    // South (partner) played one heart, remembered; the six or lower asks with normal
    // signals, the seven to the jack with reversed ones.
    struct Case {
        const char* name;
        std::string_view southHeart;
        bool reversed;
        bool found;
    };
    const Case cases[] = {
        {"a four, normal signals", "4", false, true},
        {"a four, reversed signals", "4", true, false},
        {"an eight, normal signals", "8", false, false},
        {"an eight, reversed signals", "8", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        SetUp();
        setHolding(kSouth, kHearts, c.southHeart);
        g.curSeat = kSouth;
        g.curSuit = kHearts;
        g.curCardIndex = 1;
        rememberLeadRankBySeatAndSuit();
        g.curSeat = kNorth;
        g.curSuit = kDiamonds;
        g.nsRevSign = c.reversed ? 1 : 0;
        g.chosenSuit = kNoSuit;
        EXPECT_EQ(pickSuitOfPartnerSignal(), c.found);
        EXPECT_EQ(g.chosenSuit, c.found ? kHearts : kNoSuit);
        EXPECT_EQ(g.curSeat, kNorth);
        EXPECT_EQ(g.curSuit, kDiamonds);
    }
}

}  // namespace

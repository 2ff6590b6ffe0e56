// Suits to cash and suits to establish. South declares with North as dummy unless a case says
// otherwise; South is the seat under the cursor and the acting seat.
#include "engine/play/support/cash_or_establish.h"

#include <string_view>

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "tests/support/holdings.h"
#include "tests/support/record_fixture.h"

namespace {

class CashOrEstablishTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        setPlayContract(kSouth, kNoSuit);
        g.callLevel = '3';
        g.curSeat = kSouth;
        g.bidderSeat = kSouth;
        g.actingLetter = 'S';
        g.curSuit = kSpades;
        g.trickPosition = 1;
    }
    // Holdings of South and North in one suit, and the counts the play keeps of them.
    void hold(Suit suit, const char* south, const char* north) {
        setHolding(kSouth, suit, south);
        setHolding(kNorth, suit, north);
        recountActingHand();
        g.dummyHeldCounts[suit] = static_cast<std::int32_t>(std::string_view(north).size());
    }
};

TEST_F(CashOrEstablishTest, SuitsToCashByPartnersHonours) {
    struct Case {
        const char* name;
        const char* south;
        const char* north;
        const char* played;
        bool cash;
    } const cases[] = {
        {"partner's ace over our small cards", "43", "A5", "", true},
        {"partner void, however strong we are", "AKQJ", "", "", false},
        {"partner's king with the ace gone", "43", "K5", "A", true},
        {"partner's king under our ace", "A3", "K5", "", true},
        {"partner's king with the ace out", "43", "K5", "", false},
        {"partner's queen, A and K gone", "43", "Q5", "AK", true},
        {"partner's queen, the king out", "43", "Q5", "A", false},
        {"partner's jack, all above gone", "43", "J5", "AKQ", true},
        {"partner's ten, the jack out", "43", "T5", "AKQ", false},
        {"our A-K-x opposite the queen", "AK3", "Q5", "", true},
        // The rest of the suit lies with us and the played cards: cashed at once.
        {"every outstanding card ours", "5432", "876", "AKQJT9", true},
    };
    for (const Case& c : cases) {
        hold(kSpades, c.south, c.north);
        setPlayed(kSpades, c.played);
        g.chosenSuit = 0;
        EXPECT_EQ(findSuitToCashOrEstablish(false), c.cash) << c.name;
        EXPECT_EQ(g.chosenSuit, c.cash ? kSpades : 0) << c.name;
        EXPECT_EQ(g.curSuit, kSpades) << c.name;
    }
}

TEST_F(CashOrEstablishTest, TrumpsOnlyOnceDrawn) {
    setPlayContract(kSouth, kHearts);
    hold(kHearts, "43", "A5");
    g.nsTrumpsPlayed = 0;
    g.ewTrumpsPlayed = 0;
    EXPECT_FALSE(findSuitToCashOrEstablish(false));
    // All thirteen hearts accounted for: four with us, nine played.
    setPlayed(kHearts, "KQJT98765");
    g.ewTrumpsPlayed = 5;
    g.nsTrumpsPlayed = 4;
    EXPECT_TRUE(findSuitToCashOrEstablish(false));
    EXPECT_EQ(g.chosenSuit, kHearts);
}

TEST_F(CashOrEstablishTest, ExcludedSuitsAndTheTrumpWrapper) {
    hold(kSpades, "43", "A5");
    hold(kClubs, "72", "A6");
    g.chosenSuit = kSpades;
    EXPECT_TRUE(findSuitToCashOrEstablish(true));
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_TRUE(findSecondSuitToCash());
    EXPECT_EQ(g.chosenSuit, kClubs);

    // Nothing to cash: trumpSuitToCash leaves chosenSuit alone.
    hold(kSpades, "43", "75");
    hold(kClubs, "72", "86");
    setPlayContract(kSouth, kDiamonds);
    g.chosenSuit = kHearts;
    EXPECT_FALSE(trumpSuitToCash());
    EXPECT_EQ(g.chosenSuit, kHearts);
}

TEST_F(CashOrEstablishTest, SuitsToEstablish) {
    struct Case {
        const char* name;
        const char* south;
        const char* north;
        const char* played;
        bool establish;
    } const cases[] = {
        {"the master is already ours", "A43", "52", "", false},
        // Four high cards between the played cards and our hands, the seat's ten or better
        // with a second card.
        {"K-Q-J opposite the ten", "KQJ2", "T5", "", true},
        {"Q-J-10 after the ace, the king out", "QJT", "52", "A", true},
        {"three high cards only", "KQ3", "52", "J", false},
        {"five high cards", "KQJ2", "T9", "A", false},
    };
    for (const Case& c : cases) {
        hold(kSpades, c.south, c.north);
        setPlayed(kSpades, c.played);
        EXPECT_EQ(canEstablishSuit(), c.establish) << c.name;
    }
}

TEST_F(CashOrEstablishTest, DefendersKingAgainstTheAce) {
    // West defends against South's 3NT (dummy North): West's king with the ace unseen.
    g.curSeat = kWest;
    g.bidderSeat = kWest;
    g.actingLetter = 'W';
    setHolding(kWest, kSpades, "K73");
    setHolding(kNorth, kSpades, "QJ");
    EXPECT_TRUE(canEstablishSuit());
    setHolding(kNorth, kSpades, "AJ");  // dummy's ace
    EXPECT_FALSE(canEstablishSuit());
}

}  // namespace

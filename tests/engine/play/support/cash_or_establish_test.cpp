// Suits to cash and suits to establish. South declares with North as dummy unless a case says
// otherwise; South is the seat under the cursor and the acting seat.
#include "engine/play/support/cash_or_establish.h"

#include <string_view>

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "tests/engine/play/support/support_position.h"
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

TEST_F(CashOrEstablishTest, SideSuitsWithTheTopCardsToCash) {
    // The seat's A-K of spades and of clubs under partner's Q-x-x (partner longer, so the next
    // card is safe to lead), partner's A-K-Q of hearts with the seat void, and the seat's A-K
    // of diamonds over partner's singleton queen (the third round is not safe).
    hold(kSpades, "AK", "Q43");
    hold(kHearts, "", "AKQ");
    hold(kClubs, "AK", "Q43");
    hold(kDiamonds, "AK", "Q");
    struct Case {
        const char* name;
        Suit trumps;
        Suit excluded;
        Suit found;
    } const cases[] = {
        {"the first such suit", kNoSuit, kNoSuit, kSpades},
        {"trumps passed over", kSpades, kNoSuit, kClubs},
        {"the excluded suit passed over, and the suit the seat is void in", kNoSuit, kSpades,
         kClubs},
        {"the diamonds not safe: no suit", kClubs, kSpades, kNoSuit},
    };
    for (const Case& c : cases) {
        setTrumps(c.trumps);
        g.chosenSuit = kHearts;
        g.curSuit = kHearts;
        EXPECT_EQ(findSuitWithTopCardsToCash(c.excluded), c.found != kNoSuit) << c.name;
        EXPECT_EQ(g.chosenSuit, c.found != kNoSuit ? c.found : kHearts) << c.name;
        EXPECT_EQ(g.curSuit, kHearts) << c.name;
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

using CashingSuitFromPatternTest = SupportPositionTest;

// 3NT by South, down to spades and hearts, partner North with the two of spades. The search
// wants two cards or more of the master's suit, counts the other suit by the cards both hands
// hold now and the cards played, and asks for the master (else a master sequence) in that other
// suit: with its master the seat's cards of it must make the contract, without a sequence one
// trick more will do.
TEST_F(CashingSuitFromPatternTest, TheMasterSuitToCashBesideASuitOneCardShortOfRun) {
    const struct {
        const char* name;
        std::string_view southSpades;
        std::string_view southHearts;
        std::string_view northHearts;
        std::string_view playedHearts;
        int heartsDealtBetweenUs;
        int tricksWon;
        Suit found;
    } cases[] = {
        {"A-x of spades, K-Q of hearts over the jack, the ten out", "A5", "KQ", "J",
         "A98765432", 5, 7, kSpades},
        {"the bare ace of spades", "A", "KQ", "J", "A98765432", 5, 7, kNoSuit},
        {"the hearts short of run as held now, though twelve as dealt", "A5", "KQ", "J", "A9876",
         7, 7, kNoSuit},
        {"the heart master, one trick short", "A5", "KQ", "J", "A98765432", 5, 6, kNoSuit},
        {"no heart master nor sequence, the king out: one trick more makes it", "A5", "QJ", "T",
         "A98765432", 5, 6, kSpades},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setHolding(kSouth, kSpades, c.southSpades);
        setHolding(kNorth, kSpades, "2");
        setHolding(kSouth, kHearts, c.southHearts);
        setHolding(kNorth, kHearts, c.northHearts);
        setPlayed(kHearts, c.playedHearts);
        combinedLengths(3, c.heartsDealtBetweenUs, 0, 0);
        countHands();
        g.nsTricksWon = c.tricksWon;
        g.curSuit = kClubs;
        g.chosenSuit = kDiamonds;
        EXPECT_EQ(findCashingSuitFromPattern(), c.found != kNoSuit);
        EXPECT_EQ(g.chosenSuit, c.found != kNoSuit ? c.found : kDiamonds);
        EXPECT_EQ(g.curSuit, kClubs);
    }
}

// 3NT by South, dummy North on play with declarer's counts (as the play driver leaves them for
// dummy's first rules). Dummy holds the master of hearts and its spades; the spades are all
// ours but one. Partner's trumps are counted only when the spade master is dummy's: with
// South's ace over dummy's Q-J-10-9 nothing is counted, and declarer's counts stay for the
// rules after; with dummy's own ace they are counted, which recounts dummy's hand.
TEST_F(CashingSuitFromPatternTest, PartnersTrumpsAreCountedOnlyWhenTheSpadeTestComesToThem) {
    const struct {
        const char* name;
        std::string_view northSpades;
        std::string_view southSpades;
        Seat countsOf;
        int spadesCounted;
    } cases[] = {
        {"declarer's spade ace: nothing counted", "QJT9", "A8765432", kSouth, 8},
        {"dummy's spade ace: dummy's hand recounted", "AJT9", "KQ876543", kNorth, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        setHolding(kNorth, kHearts, "A32");
        setHolding(kNorth, kSpades, c.northSpades);
        setHolding(kSouth, kHearts, "54");
        setHolding(kSouth, kSpades, c.southSpades);
        countHands();  // declarer's counts
        g.curSeat = kNorth;
        g.actingLetter = 'N';
        g.curSuit = kHearts;
        EXPECT_FALSE(findCashingSuitFromPattern());
        EXPECT_EQ(g.bidderSeat, c.countsOf);
        EXPECT_EQ(g.actingHeldCounts[kSpades], c.spadesCounted);
        EXPECT_EQ(g.curSuit, kHearts);
    }
}

}  // namespace

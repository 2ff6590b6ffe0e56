// The declaring side's combined lengths: the hand under evaluation plus its partner's dealt
// hand. South declares with North as dummy.
#include "engine/play/support/combined_lengths.h"

#include "tests/engine/play/north_play/declarer_position.h"

namespace {

class CombinedLengthsTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        contract(kSouth, kSpades, '4');
        setHolding(kSouth, kSpades, "AKQ64");
        setHolding(kNorth, kSpades, "J73");
        setHolding(kSouth, kHearts, "A2");
        setHolding(kNorth, kHearts, "Q8654");
        setHolding(kEast, kSpades, "T98");
        setHolding(kEast, kHearts, "KJ");
        dealHoldings();
        // Dummy's lengths as dealt, noted when dummy goes down.
        for (Suit suit = 1; suit <= 4; ++suit) g.dummyOriginalLengths[suit] = 0;
        g.dummyOriginalLengths[kSpades] = 3;
        g.dummyOriginalLengths[kHearts] = 5;
    }

    // The hand of the seat under evaluation, with its lengths.
    void evaluate(Seat seat) {
        g.workHandSeat = seat;
        for (Suit suit = 1; suit <= 4; ++suit) {
            int length = 0;
            while (length < 13 && g.handCards[seat][suit][length + 1].rank != kNoCard) ++length;
            g.workSuitLengths[static_cast<std::size_t>(suit)] = length;
        }
    }
};

}  // namespace

TEST_F(CombinedLengthsTest, DeclarersAndDummysHandsAddUpWhicheverOfThemIsEvaluated) {
    // Five spades and two hearts in declarer's hand, three and five in dummy's: eight spades
    // and seven hearts between the hands, whether declarer's or dummy's hand is evaluated.
    for (Seat seat : {kSouth, kNorth}) {
        SCOPED_TRACE(seat == kSouth ? "declarer evaluated" : "dummy evaluated");
        evaluate(seat);
        computeCombinedSuitLengths();
        EXPECT_EQ(lengthWithDummyOf(kSpades), 8);
        EXPECT_EQ(lengthWithDummyOf(kHearts), 7);
    }
}

TEST_F(CombinedLengthsTest, DefendersOwnLengthsJoinDummysNotDeclarers) {
    // East defends with three spades and two hearts: its lengths with dummy's are six spades
    // and seven hearts, what it sees beside dummy, not the declaring side's count.
    evaluate(kEast);
    computeCombinedSuitLengths();
    EXPECT_EQ(lengthWithDummyOf(kSpades), 6);
    EXPECT_EQ(lengthWithDummyOf(kHearts), 7);
}

TEST_F(CombinedLengthsTest, BeforeDummyIsKnownTheHandJoinsTheNotedDummyLengths) {
    // No dummy named yet: North's three spades and five hearts join the lengths noted for
    // dummy, not South's hand as though North were already dummy.
    g.dummyLetter = ' ';
    evaluate(kNorth);
    computeCombinedSuitLengths();
    EXPECT_EQ(lengthWithDummyOf(kSpades), 6);
    EXPECT_EQ(lengthWithDummyOf(kHearts), 10);
}

TEST_F(CombinedLengthsTest, ChosenSuitReadsItsOwnEntryAndAnyOtherValueTheDiamonds) {
    // Seven spades, six hearts, eight clubs and five diamonds between the hands. A chosen suit
    // reads its own entry; no suit chosen (0), or a value past the four suits, reads the last
    // entry, the diamonds', as the current suit's combined length does.
    g.workHandSeat = kSouth;
    g.workSuitLengths = {0, 4, 2, 5, 2};
    g.dummyOriginalLengths = {0, 3, 4, 3, 3};
    computeCombinedSuitLengths();
    struct Case {
        std::int32_t chosen;
        std::int32_t length;
    };
    const Case cases[] = {{kSpades, 7}, {kHearts, 6}, {kClubs, 8}, {kDiamonds, 5}, {0, 5}, {5, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        g.chosenSuit = c.chosen;
        EXPECT_EQ(lengthWithDummyOfChosen(), c.length);
    }
}

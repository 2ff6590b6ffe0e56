// Cashing without blocking and the continuation in the suit the hand evaluation proposes.
#include "engine/play/support/suit_continuation.h"

#include "tests/engine/play/support/support_position.h"

namespace {

using SuitContinuationTest = SupportPositionTest;

struct BlockCase {
    const char* name;
    std::string_view south;
    std::string_view north;
    std::string_view played;
    bool cashes;
};

void PrintTo(const BlockCase& c, std::ostream* os) {
    *os << c.name;
}

class CashesWithoutBlockTest : public SupportPositionTest,
                               public ::testing::WithParamInterface<BlockCase> {};

TEST_P(CashesWithoutBlockTest, Holdings) {
    const BlockCase& c = GetParam();
    setHolding(kSouth, kHearts, c.south);
    setHolding(kNorth, kHearts, c.north);
    setPlayed(kHearts, c.played);
    EXPECT_EQ(cashesWithoutBlock(kHearts), c.cashes);
}

INSTANTIATE_TEST_SUITE_P(
    Holdings, CashesWithoutBlockTest,
    ::testing::Values(BlockCase{"AceKingAlone", "AK", "5432", "", true},
                      BlockCase{"PartnersAceKingAlone", "5", "AK", "", true},
                      BlockCase{"SingletonOppositeTheAce", "9", "A54", "", true},
                      BlockCase{"PartnersBareKingAfterTheAce", "5", "K", "A", true},
                      // The seat's singleton ace: only partner's patterns can make it cash.
                      BlockCase{"SingletonAceOppositeSmall", "A", "543", "", false},
                      BlockCase{"QueenFourthBlocks", "AKQ5", "J432", "", false},
                      BlockCase{"PartnerBelowTheKing", "A5", "Q43", "", false}),
    [](const auto& info) { return info.param.name; });

TEST_F(SuitContinuationTest, UnblockedCashSuitNeedsTrumpsInBothHands) {
    contract(kSouth, kSpades, '4');
    setHolding(kSouth, kHearts, "AK");
    setHolding(kNorth, kHearts, "543");
    setHolding(kSouth, kSpades, "Q4");
    EXPECT_FALSE(findUnblockedCashSuit());
    setHolding(kNorth, kSpades, "J3");
    ASSERT_TRUE(findUnblockedCashSuit());
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.planSuit, kHearts);
    EXPECT_EQ(g.planSeat, kSouth);
}

TEST_F(SuitContinuationTest, NothingProposedDecidesNothing) {
    g.curSuit = kClubs;
    g.chosenSuit = kDiamonds;
    Flag decided = 0;
    endPlayTrumpTest(decided);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.curSuit, kClubs);
    EXPECT_EQ(g.chosenSuit, kDiamonds);
}

TEST_F(SuitContinuationTest, SecondCardUnderDummysTop) {
    // South's longest suit is hearts, K-J-x-x-x under dummy's A-10.
    contract(kSouth, kNoSuit, '3');
    setHolding(kSouth, kHearts, "KJ543");
    setHolding(kNorth, kHearts, "AT");
    for (Suit suit = 1; suit <= 4; ++suit) g.workSuitLengths[suit] = suit == kHearts ? 5 : 3;
    ASSERT_TRUE(secondCardUnderDummyTop());
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 2);
}

TEST_F(SuitContinuationTest, DummysSingletonOppositeLengthReadsDummysOwnLowestTrump) {
    // Spades trumps, South declares with Q-J-x-x-x of trumps and K-Q-10-9-8 of clubs, the clubs
    // J-4-3 gone; dummy (North) to play its singleton club with declarer's counts loaded, and
    // nothing to cash: the suit is answered only when dummy's own lowest trump is under
    // declarer's queen.
    struct Case {
        const char* spades;
        bool answered;
    };
    const Case cases[] = {
        {"AK", false},  // A-K: no trump of dummy's under the queen
        {"A2", true},   // the two is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spades);
        contract(kSouth, kSpades, '4');
        setHolding(kSouth, kSpades, "QJ765");
        setHolding(kSouth, kClubs, "KQT98");
        setHolding(kNorth, kSpades, c.spades);
        setHolding(kNorth, kHearts, "9876");
        setHolding(kNorth, kDiamonds, "5432");
        setHolding(kNorth, kClubs, "2");
        setPlayed(kClubs, "J43");
        countHands();  // declarer's counts in the acting hand
        g.curSeat = kNorth;
        g.bidderSeat = kNorth;
        g.actingLetter = 'N';
        g.chosenSuit = kNoSuit;
        EXPECT_EQ(singletonOppositeFourCards(), c.answered);
        EXPECT_EQ(g.chosenSuit, c.answered ? kClubs : kNoSuit);
    }
}

}  // namespace

// The declaring side's discard vetting: early in the play, a card level with the seat's master
// is a winner and is not thrown, while a small card under the master is an ordinary discard.
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/play/card_choice/discard_search.h"
#include "tests/engine/play/support/support_position.h"

namespace {

struct WinnerCase {
    const char* name;
    std::string_view southHearts;
    bool expectedFound;
    int expectedSlot;  // of hearts, when a discard is found
};

void PrintTo(const WinnerCase& c, std::ostream* os) {
    *os << c.name;
}

class DeclarerDiscardTest : public SupportPositionTest,
                            public ::testing::WithParamInterface<WinnerCase> {};

TEST_P(DeclarerDiscardTest, MasterSuitCandidate) {
    const WinnerCase& c = GetParam();
    // South declares four spades and holds only trumps and hearts; West leads a diamond at
    // trick two. The heart ace went at trick one, so South's heart king is the master.
    contract(kSouth, kSpades, '4');
    setHolding(kSouth, kSpades, "AQ4");
    setHolding(kSouth, kHearts, c.southHearts);
    setHolding(kNorth, kSpades, "J32");
    setHolding(kNorth, kHearts, "982");
    setHolding(kNorth, kClubs, "AKQ");
    setHolding(kNorth, kDiamonds, "8643");
    setPlayed(kHearts, "A654");
    g.tricksPlayed = 1;
    g.currentTrick[1] = TheDeckRec{4, kDiamonds, 0, kWest};  // the five
    g.trickWinningCard = g.currentTrick[1];
    g.trickPosition = 2;
    countHands();

    DiscardSearchStart start;
    start.entrySuit = kDiamonds;
    EXPECT_EQ(searchAndVetDiscard(start), c.expectedFound);
    if (c.expectedFound) {
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, c.expectedSlot);
    }
}

INSTANTIATE_TEST_SUITE_P(Holdings, DeclarerDiscardTest,
                         ::testing::Values(
                             // K-7-3: the three is no winner; it is thrown.
                             WinnerCase{"SmallCardUnderMasterKing", "K73", true, 3},
                             // K-Q-J: every heart wins; the search gives no discard.
                             WinnerCase{"MasterSequence", "KQJ", false, 0}),
                         [](const auto& info) { return info.param.name; });

class DeclarerLeadDiscardTest : public SupportPositionTest {};

// On lead, the declaring side keeps a bare master too: South's singleton heart king (the ace
// gone) is a winner, so the search offers no heart to give up.
TEST_F(DeclarerLeadDiscardTest, BareMasterIsKeptOnLead) {
    contract(kSouth, kSpades, '4');
    setHolding(kSouth, kSpades, "AQ4");
    setHolding(kSouth, kHearts, "K");
    setHolding(kNorth, kSpades, "J32");
    setHolding(kNorth, kHearts, "982");
    setHolding(kNorth, kClubs, "AKQ");
    setHolding(kNorth, kDiamonds, "8643");
    setPlayed(kHearts, "A654");
    g.tricksPlayed = 1;
    g.trickPosition = 1;
    countHands();

    DiscardSearchStart start;
    start.entrySuit = kHearts;
    EXPECT_FALSE(searchAndVetDiscard(start) && g.chosenSuit == kHearts);
}

class DeclarerPlannedSuitDiscardTest : public SupportPositionTest {};

// South declares four spades and discards on West's diamond lead. Clubs are the side's planned
// suit and South's trumps (A-Q over dummy's J-x-x) keep partner from running spades, so the
// discard comes from the suit partner is void in: the low heart under South's king, whose
// ace is still out. With partner holding hearts there is no such suit and the heart stays,
// unless partner holds the king second there over South's low three: then the low heart.
TEST_F(DeclarerPlannedSuitDiscardTest, TheLowCardOfTheSuitPartnerIsVoidIn) {
    const struct {
        const char* name;
        std::string_view southHearts, northHearts;
        bool lowHeart;
    } cases[] = {
        {"partner void in hearts", "K73", "", true},
        {"partner holds hearts", "K73", "982", false},
        {"partner's king second", "973", "AK2", true},
        {"partner's ace-queen", "973", "AQ2", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        setHolding(kSouth, kSpades, "AQ4");
        setHolding(kSouth, kHearts, c.southHearts);
        setHolding(kSouth, kClubs, "J52");
        setHolding(kNorth, kSpades, "J32");
        setHolding(kNorth, kHearts, c.northHearts);
        setHolding(kNorth, kClubs, "AKQ");
        setHolding(kNorth, kDiamonds, "8643");
        g.solidSuitRunNsBySuit[kClubs].flag = 1;
        g.tricksPlayed = 1;
        g.currentTrick[1] = TheDeckRec{4, kDiamonds, 0, kWest};  // the five
        g.trickWinningCard = g.currentTrick[1];
        g.trickPosition = 2;
        countHands();

        DiscardSearchStart start;
        start.entrySuit = kDiamonds;
        const bool found = searchAndVetDiscard(start);
        EXPECT_EQ(found && g.chosenSuit == kHearts && g.chosenCardIndex == 3, c.lowHeart);
    }
}

}  // namespace

namespace {

// As above, trumps all drawn, partner holding every suit and South's hearts low: when an
// opponent has shown out of hearts, the planned club is given up for a second search, which
// may now look at hearts, and the lower heart is thrown. Without the show-out the club stays.
TEST_F(DeclarerPlannedSuitDiscardTest, AnOpponentsVoidSuitIsSearchedAfterAll) {
    const struct {
        const char* name;
        bool westOutOfHearts;
        Suit suit;
    } cases[] = {
        {"west out of hearts", true, kHearts},
        {"no one out of hearts", false, kClubs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kSouth, kSpades, '4');
        setHolding(kSouth, kSpades, "AQ4");
        setHolding(kSouth, kHearts, "972");
        setHolding(kSouth, kClubs, "J53");
        setHolding(kNorth, kSpades, "J32");
        setHolding(kNorth, kHearts, "AQ8");
        setHolding(kNorth, kClubs, "AKQ");
        setHolding(kNorth, kDiamonds, "8643");
        setPlayed(kSpades, "KT98765");
        g.ewTrumpsPlayed = 7;  // the opponents' trumps all drawn
        g.solidSuitRunNsBySuit[kClubs].flag = 1;
        if (c.westOutOfHearts) g.trickShownOut[seatIndexNSEW(kWest)][kHearts] = 1;
        g.tricksPlayed = 1;
        g.currentTrick[1] = TheDeckRec{4, kDiamonds, 0, kWest};  // the five
        g.trickWinningCard = g.currentTrick[1];
        g.trickPosition = 2;
        countHands();

        DiscardSearchStart start;
        start.entrySuit = kDiamonds;
        const bool found = searchAndVetDiscard(start);
        EXPECT_TRUE(found);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, 3);
    }
}

}  // namespace

namespace {

class DiscardSearchStartTest : public SupportPositionTest {};

// Early in the play a defender does not throw from the side's planned suit, unless the
// defence has marked a best suit: South, a defender against West's four spades, holds only
// trumps and the planned hearts when East leads a diamond.
TEST_F(DiscardSearchStartTest, AMarkedSuitOpensThePlannedSuitEarly) {
    const struct {
        const char* name;
        bool heartsMarked;
        bool found;
    } cases[] = {
        {"hearts marked as the best suit: the low heart", true, true},
        {"nothing marked: no discard", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        contract(kWest, kSpades, '4');
        setHolding(kSouth, kSpades, "32");
        setHolding(kSouth, kHearts, "8642");
        setHolding(kEast, kSpades, "J54");
        setHolding(kEast, kHearts, "AQ");
        setHolding(kEast, kClubs, "KQ4");
        setHolding(kEast, kDiamonds, "9873");
        g.planSuitCount = kHearts;
        g.bestSuitMarks[suitIndexSHDC(kHearts)] = c.heartsMarked ? 1 : 0;
        g.tricksPlayed = 1;
        g.currentTrick[1] = TheDeckRec{7, kDiamonds, 0, kEast};  // the eight
        g.trickWinningCard = g.currentTrick[1];
        g.trickPosition = 2;
        countHands();

        DiscardSearchStart start;
        start.entrySuit = kDiamonds;
        const bool found = searchAndVetDiscard(start);
        EXPECT_EQ(found, c.found);
        if (c.found) {
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenCardIndex, 4);
        }
    }
}

// An opponent ruffs the diamond South cannot follow and South can overruff: the search starts
// again in its second phase, and the suits dummy was marked to control are no longer kept out
// of it.
TEST_F(DiscardSearchStartTest, TheRestartAfterARuffDropsTheControlledSuits) {
    contract(kSouth, kSpades, '4');
    setHolding(kSouth, kSpades, "AQ4");
    setHolding(kSouth, kHearts, "973");
    setHolding(kSouth, kClubs, "852");
    setHolding(kNorth, kSpades, "J32");
    setHolding(kNorth, kHearts, "KQ8");
    setHolding(kNorth, kClubs, "AK7");
    setHolding(kNorth, kDiamonds, "86");
    g.cardChoiceSuitFlags[4] = 1;  // clubs: dummy controls them
    g.tricksPlayed = 1;
    g.currentTrick[1] = TheDeckRec{4, kDiamonds, 0, kWest};   // the five
    g.currentTrick[2] = TheDeckRec{5, kDiamonds, 0, kNorth};  // the six
    g.currentTrick[3] = TheDeckRec{1, kSpades, 0, kEast};     // ruffed with the two
    g.trickWinningCard = g.currentTrick[3];
    g.trickPosition = 4;
    countHands();

    DiscardSearchStart start;
    start.entrySuit = kDiamonds;
    searchAndVetDiscard(start);
    for (int byte = 1; byte <= 4; ++byte) EXPECT_EQ(g.cardChoiceSuitFlags[byte], 0) << byte;
}

}  // namespace

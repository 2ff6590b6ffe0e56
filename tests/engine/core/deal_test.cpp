// The deck, the shuffle, the three ways of dealing it, the sorts and the board copies; and the
// deal text that the other tests state their hands in.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/deal.h"
#include "engine/core/random_source.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

// Tests for the deck, its shuffle, the deals, the sorts and the board copies. The helpers work on
// the shared record g, so order matters: a test sets the seed, builds the ordered deck, shuffles,
// and only then deals. Entries, slots, suits and ranks all count from 1.
class DeckTest : public RecordTest {
protected:
    // Every card of the deck, counted by suit and rank.
    Table1<Table1<int, 13>, 4> deckCounts() const {
        Table1<Table1<int, 13>, 4> counts{};
        for (std::size_t i = 1; i <= 52; ++i) {
            const TheDeckRec& card = g.deck[i];
            // An entry with a bad suit or rank is left out rather than written outside the table.
            // It still shows up, because the card it displaced then has a count of 0.
            if (card.suit >= 1 && card.suit <= 4 && card.rank >= 1 && card.rank <= 13) {
                ++counts[card.suit][card.rank];
            }
        }
        return counts;
    }

    // The deck entries as (suit, rank) pairs, to compare two orders.
    std::vector<std::pair<int, int>> deckOrder() const {
        std::vector<std::pair<int, int>> order;
        for (std::size_t i = 1; i <= 52; ++i) order.emplace_back(g.deck[i].suit, g.deck[i].rank);
        return order;
    }

    // The passes start from whatever order the deck is in and from the current state of the
    // shuffle source. A repeatable result therefore needs both setShuffleSeed and buildOrderedDeck
    // beforehand.
    void shuffleSeven() {
        for (int pass = 0; pass < 7; ++pass) shuffleDeck();
    }

    // The cards of a seat's dealt hand as a sorted list, to compare hands whatever their order.
    std::vector<std::pair<int, int>> handOf(const DealTable& deal, Seat seat) const {
        std::vector<std::pair<int, int>> cards;
        for (std::size_t slot = 1; slot <= 13; ++slot) {
            cards.emplace_back(deal[seat][slot].suit, deal[seat][slot].rank);
        }
        std::sort(cards.begin(), cards.end());
        return cards;
    }
};

// ---- The ordered deck -------------------------------------------------------------------

TEST_F(DeckTest, OrderedDeckRunsSpadesHeartsClubsDiamondsFromTheTwo) {
    struct Case {
        std::size_t entry;
        Rank rank;
        Suit suit;
    };
    // The expected entry is 13 * (suit - 1) + rank, with the two as rank 1 and the ace as rank 13.
    // The ten of hearts has suit 2 and rank 9, which gives 13 + 9 = 22.
    const Case cases[] = {
        {1, kTwo, kSpades},    {13, kAce, kSpades},   {14, kTwo, kHearts}, {22, kTen, kHearts},
        {26, kAce, kHearts},   {27, kTwo, kClubs},    {38, kKing, kClubs}, {39, kAce, kClubs},
        {40, kTwo, kDiamonds}, {52, kAce, kDiamonds},
    };
    // These marks are set before the build, so a builder that cleared or overwrote whole entries
    // would lose them and fail the last two checks.
    g.deck[5].third = 77;
    g.deck[5].seat = 3;
    buildOrderedDeck();
    for (const Case& c : cases) {
        EXPECT_EQ(g.deck[c.entry].rank, c.rank) << "entry " << c.entry;
        EXPECT_EQ(g.deck[c.entry].suit, c.suit) << "entry " << c.entry;
    }
    // The third and seat fields are not the deck builder's.
    EXPECT_EQ(g.deck[5].third, 77);
    EXPECT_EQ(g.deck[5].seat, 3);
}

// ---- The shuffle ------------------------------------------------------------------------

TEST_F(DeckTest, SevenShufflesKeepEveryCardExactlyOnce) {
    // The last seed does not fit in 32 bits, so the wide end of the seed type is tried too.
    for (const std::uint64_t seed : {1ull, 2ull, 0xDEADBEEFull, 123456789012345ull}) {
        setShuffleSeed(seed);
        buildOrderedDeck();
        shuffleSeven();
        const auto counts = deckCounts();
        for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
            for (Rank rank = kTwo; rank <= kAce; ++rank) {
                // With 52 entries and 52 possible cards, a count of 1 for each card rules out lost
                // cards, doubled cards and malformed entries at once.
                EXPECT_EQ(counts[suit][rank], 1)
                    << "seed " << seed << " suit " << suit << " rank " << rank;
            }
        }
    }
}

TEST_F(DeckTest, ASeedReplaysTheSameShuffleAndAnotherSeedDoesNot) {
    setShuffleSeed(42);
    buildOrderedDeck();
    shuffleSeven();
    const auto first = deckOrder();

    // Both the seed and the starting order are put back. With either one left as the first run
    // ended, the second run would not be the same experiment.
    setShuffleSeed(42);
    buildOrderedDeck();
    shuffleSeven();
    EXPECT_EQ(deckOrder(), first);

    setShuffleSeed(43);
    buildOrderedDeck();
    shuffleSeven();
    EXPECT_NE(deckOrder(), first);

    buildOrderedDeck();
    const auto ordered = deckOrder();
    // A single pass is tried here, since seven passes could hide one that does nothing to an
    // ordered deck.
    setShuffleSeed(42);
    shuffleDeck();
    EXPECT_NE(deckOrder(), ordered) << "a shuffle pass left the deck in order";
}

// One pass from the ordered deck must put every card in every place equally often. A pass
// that exchanges each entry with any entry of the deck favours some places by a quarter and
// more; the bound below allows about four standard deviations of chance.
TEST_F(DeckTest, OneShufflePassPlacesEveryCardEvenly) {
    constexpr int kPasses = 20000;
    std::vector<std::array<int, 53>> placeCounts(53);
    // The source is seeded once, outside the loop: seeding inside it would repeat one shuffle
    // 20000 times. The fixed seed also gives the same verdict on each run.
    setShuffleSeed(2024);
    for (int pass = 0; pass < kPasses; ++pass) {
        // Each pass starts from the ordered deck, so the counts show the bias of one pass and not
        // the mixing of many.
        buildOrderedDeck();
        shuffleDeck();
        for (std::size_t i = 1; i <= 52; ++i) {
            // Numbers the card 1 to 52 by its place in the ordered deck. Both dimensions of
            // placeCounts have 53 elements so that index 0 can stay unused.
            const int card = 13 * (g.deck[i].suit - 1) + g.deck[i].rank;
            ++placeCounts[card][i];
        }
    }
    const double expected = kPasses / 52.0;
    double worst = 0;
    for (std::size_t card = 1; card <= 52; ++card) {
        for (std::size_t place = 1; place <= 52; ++place) {
            // Keeps the largest relative deviation of any card and place. About 384.6 hits are
            // expected, so the bound of 0.25 accepts counts from 289 to 480; a count of 280
            // deviates by 0.27 and fails.
            worst = std::max(worst, std::abs(placeCounts[card][place] - expected) / expected);
        }
    }
    EXPECT_LT(worst, 0.25) << "some card lands in some place far too often or too rarely";
}

TEST(ShuffleSourceTest, DrawsBelowABoundStayBelowItAndCoverIt) {
    setShuffleSeed(7);
    // Bound 1 leaves 0 as the one possible answer, 3 and 52 are not powers of two, and 0x80000001
    // is too large for a signed 32-bit integer.
    for (const std::uint32_t bound : {1u, 2u, 3u, 52u, 0x80000001u}) {
        for (int i = 0; i < 2000; ++i) EXPECT_LT(drawShuffleValueBelow(bound), bound);
    }
    std::array<int, 52> seen{};
    // 10400 draws give each value about 200 hits, so asking for more than 100 leaves wide room for
    // chance while still catching a value that is rarely or never drawn. The draw is used directly
    // as an index, so it must stay below 52.
    for (int i = 0; i < 52 * 200; ++i) ++seen[drawShuffleValueBelow(52)];
    for (std::size_t v = 0; v < 52; ++v) EXPECT_GT(seen[v], 100) << "value " << v;
    // No value lies below 0, so this bound is a special case with the fixed answer 0.
    EXPECT_EQ(drawShuffleValueBelow(0), 0u);
}

// ---- Dealing ----------------------------------------------------------------------------

TEST_F(DeckTest, NormalDealGivesSouthTheFirstCardOfEveryRound) {
    buildOrderedDeck();
    setShuffleSeed(5);
    shuffleSeven();
    // Planted before the deal to show that dealing writes a card's rank, suit and seat but leaves
    // its third field alone.
    g.dealtHands[kSouth][4].third = 9;
    dealDeckIntoHands();
    // Rounds of four: South, West, North, East.
    const std::array<Seat, 4> receivers = {kSouth, kWest, kNorth, kEast};
    for (std::size_t round = 1; round <= 13; ++round) {
        for (std::size_t place = 1; place <= 4; ++place) {
            const TheDeckRec& dealt = g.dealtHands[receivers[place - 1]][round];
            // The round is also the slot in the receiver's hand. In round 4 the first place is
            // entry 4 * 3 + 1 = 13, which goes to slot 4 of South.
            const TheDeckRec& entry = g.deck[4 * (round - 1) + place];
            EXPECT_EQ(dealt.rank, entry.rank);
            EXPECT_EQ(dealt.suit, entry.suit);
            EXPECT_EQ(dealt.seat, kNoSeat);
        }
    }
    EXPECT_EQ(g.dealtHands[kSouth][4].third, 9) << "the third field is not the dealer's";
    EXPECT_TRUE(dealIsWhole());
}

// "Flip Positions" exchanges the partnerships' hands, "Reverse Hands" gives every seat its
// left-hand opponent's hand, and both give every seat its right-hand opponent's hand.
TEST_F(DeckTest, ReversedAndFlippedDealsMoveTheNormalHands) {
    struct Case {
        int reverse;
        int flip;
        // The seat whose normal hand North, East, South and West receive.
        std::array<Seat, 4> from;
    };
    // Counting clockwise, reversing takes the hand one seat on, flipping two seats on, and both
    // together three. North thus receives the hand of East, South or West.
    const Case cases[] = {
        {0, 0, {kNorth, kEast, kSouth, kWest}},
        {0, 1, {kSouth, kWest, kNorth, kEast}},
        {1, 0, {kEast, kSouth, kWest, kNorth}},
        {1, 1, {kWest, kNorth, kEast, kSouth}},
    };
    buildOrderedDeck();
    setShuffleSeed(99);
    shuffleSeven();
    dealDeckIntoHands();
    // A copy is needed because the deals below overwrite g.dealtHands. The deck itself is not
    // shuffled again, so a difference between the cases can come only from the two switches.
    const DealTable normal = g.dealtHands;
    for (const Case& c : cases) {
        g.reverseHandsOn = c.reverse;
        g.flipPositionsOn = static_cast<Flag>(c.flip);
        dealDeckIntoHands();
        for (Seat seat = kNorth; seat <= kWest; ++seat) {
            // Seats run from 1 to 4 while the array starts at 0, hence seat - 1.
            EXPECT_EQ(handOf(g.dealtHands, seat), handOf(normal, c.from[seat - 1]))
                << "reverse " << c.reverse << " flip " << c.flip << " seat " << seat;
        }
    }
}

TEST_F(DeckTest, RebuildingTheDeckFromTheHandsDealsThemAgain) {
    buildOrderedDeck();
    setShuffleSeed(11);
    shuffleSeven();
    dealDeckIntoHands();
    // Sorting changes the slots after the deal, so the deck no longer matches the hands slot for
    // slot. The rebuilt deck must reproduce the sorted order, not the order first dealt.
    sortAllHands();
    const DealTable dealt = g.dealtHands;

    // Another deck order, then the saved hands back.
    shuffleSeven();
    // Works from the hands still held in g.dealtHands and arranges the deck so that the next deal
    // gives each card back to its seat and slot. It must run before that deal overwrites the
    // hands.
    dealSavedHand();
    dealDeckIntoHands();
    for (Seat seat = kNorth; seat <= kWest; ++seat) {
        for (std::size_t slot = 1; slot <= 13; ++slot) {
            EXPECT_EQ(g.dealtHands[seat][slot], dealt[seat][slot]) << seat << "/" << slot;
        }
    }
}

// ---- Sorting ----------------------------------------------------------------------------

TEST_F(DeckTest, SortedHandsRunSpadesHeartsClubsDiamondsEachFromTheTop) {
    // South's cards as dealt: hearts ace, spade two, club king, spade ace, ...
    const std::array<TheDeckRec, 13> asDealt = {{
        {kAce, kHearts},
        {kTwo, kSpades},
        {kKing, kClubs},
        {kAce, kSpades},
        {5, kDiamonds},
        {kTen, kHearts},
        {kTwo, kClubs},
        {kQueen, kDiamonds},
        {7, kSpades},
        {kJack, kClubs},
        {3, kHearts},
        {kAce, kDiamonds},
        {kKing, kSpades},
    }};
    const std::array<TheDeckRec, 13> sorted = {{
        {kAce, kSpades},
        {kKing, kSpades},
        {7, kSpades},
        {kTwo, kSpades},
        {kAce, kHearts},
        {kTen, kHearts},
        {3, kHearts},
        {kKing, kClubs},
        {kJack, kClubs},
        {kTwo, kClubs},
        {kAce, kDiamonds},
        {kQueen, kDiamonds},
        {5, kDiamonds},
    }};
    // Only South is filled; the other three hands go through the sort as the fixture left them.
    for (std::size_t i = 0; i < 13; ++i) g.dealtHands[kSouth][i + 1] = asDealt[i];
    sortAllHands();
    for (std::size_t i = 0; i < 13; ++i) {
        EXPECT_EQ(g.dealtHands[kSouth][i + 1].rank, sorted[i].rank) << "slot " << i + 1;
        EXPECT_EQ(g.dealtHands[kSouth][i + 1].suit, sorted[i].suit) << "slot " << i + 1;
    }
    // sortAllHands moves the work seat along and leaves it on the last seat, so code that relies
    // on workHandSeat must set it again afterwards.
    EXPECT_EQ(g.workHandSeat, kWest);
}

TEST_F(DeckTest, EveryShuffledDealSortsIntoSuitsFromTheTop) {
    // The deck is built once, and each seed shuffles the order left by the one before. That is
    // enough here, since the checks depend on the set of cards and not on a repeatable order.
    buildOrderedDeck();
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        setShuffleSeed(seed);
        shuffleSeven();
        dealDeckIntoHands();
        sortAllHands();
        // Stops the test at a faulty deal, where the order of the slots would mean nothing.
        ASSERT_TRUE(dealIsWhole());
        for (Seat seat = kNorth; seat <= kWest; ++seat) {
            for (std::size_t slot = 1; slot < 13; ++slot) {
                const TheDeckRec& card = g.dealtHands[seat][slot];
                const TheDeckRec& next = g.dealtHands[seat][slot + 1];
                // The comparison is strict, so two equal cards side by side fail as well as two in
                // the wrong order.
                EXPECT_TRUE(card.suit < next.suit ||
                            (card.suit == next.suit && card.rank > next.rank))
                    << "seed " << seed << " seat " << seat << " slot " << slot;
            }
        }
    }
}

// Mode 1 sorts by rank alone, mode 2 by suit alone, and mode 3 moves nothing. The seat comes from
// g.workHandSeat, not from an argument.
TEST_F(DeckTest, SortHandSortsTheWorkSeatByModeOnly) {
    const std::array<TheDeckRec, 13> cards = {{
        {4, kClubs},
        {kAce, kDiamonds},
        {9, kSpades},
        {kKing, kClubs},
        {2, kHearts},
        {kQueen, kSpades},
        {6, kDiamonds},
        {kJack, kHearts},
        {8, kClubs},
        {3, kSpades},
        {kTen, kDiamonds},
        {5, kHearts},
        {7, kClubs},
    }};
    auto load = [&] {
        for (std::size_t i = 0; i < 13; ++i) g.dealtHands[kEast][i + 1] = cards[i];
    };
    g.workHandSeat = kEast;

    load();
    // Mode 3 leaves the hand as loaded, which is why the mode 1 check below can start without
    // loading again.
    sortHand(3);
    for (std::size_t i = 0; i < 13; ++i) EXPECT_EQ(g.dealtHands[kEast][i + 1], cards[i]);

    sortHand(1);
    for (std::size_t i = 1; i < 13; ++i) {
        // Equal neighbours are allowed because rank 9 occurs twice: the spade written as 9 and the
        // diamond written as kTen are of the same rank.
        EXPECT_GE(g.dealtHands[kEast][i].rank, g.dealtHands[kEast][i + 1].rank) << i;
    }

    // By suit alone the cards keep their order within a suit.
    load();
    sortHand(2);
    const Rank clubsInOrder[] = {4, kKing, 8, 7};
    for (std::size_t i = 0; i < 4; ++i) {
        // Three spades and three hearts come first, so the four clubs fill slots 7 to 10.
        EXPECT_EQ(g.dealtHands[kEast][7 + i].suit, kClubs);
        EXPECT_EQ(g.dealtHands[kEast][7 + i].rank, clubsInOrder[i]);
    }

    // No seat under evaluation: nothing moves.
    load();
    g.workHandSeat = 0;
    sortHand(1);
    for (std::size_t i = 0; i < 13; ++i) EXPECT_EQ(g.dealtHands[kEast][i + 1], cards[i]);
}

TEST_F(DeckTest, APlayedCardsEmptySlotSinksBehindTheRestOfTheSuit) {
    // West holds K-J-8-5-2 of hearts and plays the jack.
    const Rank hearts[] = {kKing, kJack, 7, 4, kTwo};
    for (std::size_t i = 0; i < 5; ++i) g.handCards[kWest][kHearts][i + 1] = {hearts[i], kHearts};
    g.curSeat = kWest;
    g.curSuit = kHearts;
    g.curCardIndex = 2;
    // A played card leaves rank 0 and suit 0 in its slot. Rank 0 is below the two, so a sort from
    // the top carries the gap behind the remaining cards.
    g.handCards[kWest][kHearts][2].rank = 0;
    g.handCards[kWest][kHearts][2].suit = 0;
    sortHandSuit();
    const Rank left[] = {kKing, 7, 4, kTwo, 0};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(g.handCards[kWest][kHearts][i + 1].rank, left[i]) << "slot " << i + 1;
    }
    for (std::size_t i = 1; i <= 4; ++i) EXPECT_EQ(g.handCards[kWest][kHearts][i].suit, kHearts);
}

TEST_F(DeckTest, ACardPutBackInTheLastSlotSortsIntoPlace) {
    const Rank spades[] = {kAce, kTen, 5};
    for (std::size_t i = 0; i < 3; ++i) g.handCards[kNorth][kSpades][i + 1] = {spades[i], kSpades};
    // Slots 4 to 12 are empty, so the queen has to pass nine gaps as well as the five and the ten
    // to reach slot 2.
    g.handCards[kNorth][kSpades][13] = {kQueen, kSpades};
    g.curSeat = kNorth;
    g.curSuit = kSpades;
    g.curCardIndex = 1;
    sortHandSuit();
    const Rank sorted[] = {kAce, kQueen, kTen, 5, 0};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(g.handCards[kNorth][kSpades][i + 1].rank, sorted[i]);
    EXPECT_EQ(g.handCards[kNorth][kSpades][13].rank, 0);
}

TEST_F(DeckTest, SwapHandSuitEntriesExchangesNeighboursInsideTheSuitOnly) {
    g.curSeat = kSouth;
    g.curSuit = kClubs;
    // The cursor differs from the slot passed below, which shows that the argument chooses the
    // pair to exchange: slot 3 and the one after it.
    g.curCardIndex = 5;
    g.handCards[kSouth][kClubs][3] = {6, kClubs, 1, 3};
    g.handCards[kSouth][kClubs][4] = {kKing, kClubs, 2, 3};
    swapHandSuitEntries(3);
    EXPECT_EQ(g.handCards[kSouth][kClubs][3], (TheDeckRec{kKing, kClubs, 2, 3}));
    EXPECT_EQ(g.handCards[kSouth][kClubs][4], (TheDeckRec{6, kClubs, 1, 3}));

    // Slots outside 1..12 and a cursor off the table change nothing.
    const auto before = g.handCards;
    // Slot 0 does not exist, and slot 13 has no neighbour after it, so either exchange would reach
    // outside the suit.
    swapHandSuitEntries(0);
    swapHandSuitEntries(13);
    g.curSuit = 5;
    swapHandSuitEntries(3);
    EXPECT_EQ(g.handCards, before);
}

TEST_F(DeckTest, PlayedCardsOfASuitSortFromTheTop) {
    g.curSuit = kDiamonds;
    g.suitCardsOut[kDiamonds][1] = {7, kDiamonds, 0, kEast};
    g.suitCardsOut[kDiamonds][2] = {kQueen, kDiamonds, 0, kSouth};
    // The ace lies beyond a run of empty slots, so the sort must close gaps as well as order the
    // cards. The seat has to travel with its card, or the record of who played it would be wrong.
    g.suitCardsOut[kDiamonds][13] = {kAce, kDiamonds, 0, kWest};
    sortPlayedCardsOfSuit();
    EXPECT_EQ(g.suitCardsOut[kDiamonds][1], (TheDeckRec{kAce, kDiamonds, 0, kWest}));
    EXPECT_EQ(g.suitCardsOut[kDiamonds][2], (TheDeckRec{kQueen, kDiamonds, 0, kSouth}));
    EXPECT_EQ(g.suitCardsOut[kDiamonds][3], (TheDeckRec{7, kDiamonds, 0, kEast}));
    EXPECT_EQ(g.suitCardsOut[kDiamonds][4].rank, 0);
}

// ---- Board copies -----------------------------------------------------------------------

TEST_F(DeckTest, BoardCopiesTakeRankAndSuitAndSkipEmptySlots) {
    // Pointers to members name the source and target tables, so one test body serves all five copy
    // routines.
    struct Case {
        const char* name;
        void (*copy)();
        DealTable AGlobal::*from;
        DealTable AGlobal::*to;
    };
    const Case cases[] = {
        {"savePreviousBoard", savePreviousBoard, &AGlobal::dealtHands, &AGlobal::replayBoardDeal},
        {"restorePreviousBoard", restorePreviousBoard, &AGlobal::replayBoardDeal,
         &AGlobal::dealtHands},
        {"saveReviewBoard", saveReviewBoard, &AGlobal::dealtHands, &AGlobal::reviewBoardDeal},
        {"restoreReviewBoard", restoreReviewBoard, &AGlobal::reviewBoardDeal, &AGlobal::dealtHands},
        {"saveDealCopy", saveDealCopy, &AGlobal::dealtHands, &AGlobal::printBoardDeal},
    };
    for (const Case& c : cases) {
        resetSharedGlobalForTests();
        buildOrderedDeck();
        setShuffleSeed(3);
        shuffleSeven();
        dealDeckIntoHands();
        // The source must be filled before the target is cleared: for the two restore routines the
        // target is g.dealtHands itself, and the other order would lose the deal.
        g.*c.from = g.dealtHands;
        g.*c.to = DealTable{};
        // East holds only twelve cards in the source; the target's thirteenth slot is kept.
        (g.*c.from)[kEast][13] = TheDeckRec{0, 0, 0, 0};
        (g.*c.to)[kEast][13] = TheDeckRec{kAce, kClubs, 5, 6};
        (g.*c.from)[kNorth][1].third = 8;
        (g.*c.from)[kNorth][1].seat = 2;
        // Taken after the edits above, so the expected values do not depend on what the copy does
        // to its source.
        const DealTable source = g.*c.from;
        c.copy();
        const DealTable& target = g.*c.to;
        for (Seat seat = kNorth; seat <= kWest; ++seat) {
            for (std::size_t slot = 1; slot <= 13; ++slot) {
                if (seat == kEast && slot == 13) continue;
                EXPECT_EQ(target[seat][slot].rank, source[seat][slot].rank) << c.name;
                EXPECT_EQ(target[seat][slot].suit, source[seat][slot].suit) << c.name;
            }
        }
        // An empty source slot does not clear the target. A copy over an older board can therefore
        // keep an old card where the new hand is short.
        EXPECT_EQ(target[kEast][13], (TheDeckRec{kAce, kClubs, 5, 6})) << c.name;
        // The source holds 8 and 2 in these fields, so the zeros show that the copy takes neither
        // of them.
        EXPECT_EQ(target[kNorth][1].third, 0) << c.name;
        EXPECT_EQ(target[kNorth][1].seat, 0) << c.name;
    }
}

// ---- Deal text --------------------------------------------------------------------------

class DealTextTest : public RecordTest {};

TEST_F(DealTextTest, EverySeatReceivesTheHandWrittenForIt) {
    ASSERT_TRUE(dealFromPbn(kFourSolidSuits, kEast));
    EXPECT_TRUE(dealIsWhole());
    EXPECT_EQ(g.dealerSeat, kEast);
    // The text lists diamonds before clubs while the slots hold clubs first, so a matching round
    // trip needs both directions to convert the order.
    EXPECT_EQ(dealAsPbn(), kFourSolidSuits);
    // North: AKQJ of spades first; the clubs (4-3-2) before the diamonds (7-6-5).
    EXPECT_EQ(g.dealtHands[kNorth][1], (TheDeckRec{kAce, kSpades, 0, 0}));
    // Four spades and three hearts fill slots 1 to 7, so slot 8 holds the highest club, the four,
    // stored as rank 3.
    EXPECT_EQ(g.dealtHands[kNorth][8], (TheDeckRec{3, kClubs, 0, 0}));
    EXPECT_EQ(g.dealtHands[kNorth][11], (TheDeckRec{6, kDiamonds, 0, 0}));
    // The deal is valued: East holds AKQJ of clubs and nothing else above the ten.
    EXPECT_EQ(g.seatHcp[kEast], 10);
    EXPECT_EQ(g.seatHcp[kNorth], 10);
}

TEST_F(DealTextTest, TheFirstLetterNamesTheFirstHandAndTheRestFollowClockwise) {
    ASSERT_TRUE(
        dealFromPbn("W:432.AKQJ.T98.765 AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98"));
    // The hands were given from West onwards, yet the text comes back in its usual form, so the
    // writer does not depend on the seat the reader started from.
    EXPECT_EQ(dealAsPbn(), kFourSolidSuits);
}

TEST_F(DealTextTest, UnknownHandsReceiveTheRemainingCards) {
    // A dash stands for an unknown hand. South takes all thirteen spades, leaving 39 cards for the
    // other three seats.
    ASSERT_TRUE(dealFromPbn("S:AKQJT98765432... - - -"));
    EXPECT_TRUE(dealIsWhole());
    EXPECT_EQ(g.seatHcp[kSouth], 10);
    for (Seat seat : {kNorth, kEast, kWest}) {
        for (std::size_t slot = 1; slot <= 13; ++slot) {
            EXPECT_NE(g.dealtHands[seat][slot].suit, kSpades);
        }
    }
    // Each unknown hand gets a share of every suit.
    EXPECT_EQ(g.dealtHands[kNorth][1], (TheDeckRec{kAce, kHearts, 0, 0}));
}

TEST_F(DealTextTest, AReversedDealOfTheSameTextGivesSouthWestsHand) {
    ASSERT_TRUE(dealFromPbn(kFourSolidSuits));
    const DealTable normal = g.dealtHands;
    g.reverseHandsOn = 1;
    // Dealing reads the deck, so this works only because dealFromPbn leaves the deck in step with
    // the hands it set.
    dealDeckIntoHands();
    // The fresh deal has to be sorted before it can be compared slot by slot with the sorted hands
    // in normal.
    sortAllHands();
    for (std::size_t slot = 1; slot <= 13; ++slot) {
        EXPECT_EQ(g.dealtHands[kSouth][slot], normal[kWest][slot]);
    }
}

TEST_F(DealTextTest, BadTextIsRefusedWithAMessageThatSaysWhy) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Each message is a fragment to look for. Some texts break two rules and so fix which is
    // reported: in the sixth, West has fourteen cards and repeats North's four of clubs, and the
    // repeat is the one named.
    const Case cases[] = {
        {"X:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765", "first seat"},
        {"AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765", "first seat"},
        {"N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98", "four hands"},
        {"N:AKQJ.T98.765 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765", "four suits"},
        {"N:AKQJ.T98.765.43 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.7652", "holds 12 cards"},
        {"N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.7654", "named twice"},
        {"N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.76X", "'X'"},
        {"N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.761", "'1'"},
    };
    for (const Case& c : cases) {
        DealTable hands{};
        // A card is placed in the table beforehand, so the comparison below can tell an untouched
        // table from one that was cleared or partly filled before the refusal.
        hands[kNorth][1] = {kAce, kSpades, 0, 0};
        const DealTable before = hands;
        const std::string error = parsePbnDeal(c.text, hands);
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " -> " << error;
        EXPECT_EQ(hands, before) << c.text;
    }
    // The ten may also be written "10".
    DealTable hands{};
    // A 1 counts only when a 0 follows it, as in 1098 for ten, nine, eight; the lone 1 in the last
    // case above is refused.
    EXPECT_EQ(parsePbnDeal("N:AKQJ.1098.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765",
                           hands),
              "");
}

TEST_F(DealTextTest, AWholeDealCheckCatchesAMissingOrDoubledCard) {
    ASSERT_TRUE(dealFromPbn(kFourSolidSuits));
    EXPECT_TRUE(dealIsWhole());
    // West's fifth card gives way to a second spade ace, so one card is doubled and another is
    // missing while each hand still has thirteen.
    g.dealtHands[kWest][5] = g.dealtHands[kNorth][1];
    EXPECT_FALSE(dealIsWhole());
    // Now no card is doubled and one slot is empty, so the missing card must be caught by itself.
    g.dealtHands[kWest][5] = TheDeckRec{};
    EXPECT_FALSE(dealIsWhole());
}

TEST_F(DealTextTest, HandsLoadedForPlayAgreeWithTheDealUntilACardGoesAstray) {
    ASSERT_TRUE(dealFromPbn(kFourSolidSuits));
    loadHandsForPlay();
    EXPECT_TRUE(handsInPlayAgreeWithDeal());
    // North's spade ace leaves the hand and is counted as played (North is first in the
    // played-card counts).
    g.handCards[kNorth][kSpades][1] = g.handCards[kNorth][kSpades][2];
    g.handCards[kNorth][kSpades][2] = g.handCards[kNorth][kSpades][3];
    g.handCards[kNorth][kSpades][3] = g.handCards[kNorth][kSpades][4];
    g.handCards[kNorth][kSpades][4] = TheDeckRec{};
    g.seatCardsPlayed[1] = 1;
    EXPECT_TRUE(handsInPlayAgreeWithDeal());
    // Counted for the wrong seat, or left with a gap, or given to another hand: caught.
    g.seatCardsPlayed[1] = 0;
    g.seatCardsPlayed[2] = 1;
    EXPECT_FALSE(handsInPlayAgreeWithDeal());
    // Index 0 is unused; the count goes back to the first seat so that the next check fails
    // because of the cards and not the counts.
    g.seatCardsPlayed = {0, 1, 0, 0, 0};
    g.handCards[kNorth][kSpades][2] = TheDeckRec{};
    g.handCards[kNorth][kSpades][4] = {kJack, kSpades, 0, 0};
    EXPECT_FALSE(handsInPlayAgreeWithDeal());
    // Restores king, queen, jack and an empty fourth slot, leaving East's hand as the one
    // remaining disagreement.
    g.handCards[kNorth][kSpades][2] = {kQueen, kSpades, 0, 0};
    g.handCards[kNorth][kSpades][4] = TheDeckRec{};
    // The ace replaces East's ten, so East still has the right number of spades; only comparing
    // the cards with the deal can catch it.
    g.handCards[kEast][kSpades][1] = {kAce, kSpades, 0, 0};
    EXPECT_FALSE(handsInPlayAgreeWithDeal());
}

}  // namespace

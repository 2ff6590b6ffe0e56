/*
 * Pins what other code may take for granted about the shared game record: its layout at compile
 * time, its storage and contents at run time. The static assertions fix the size of a card and the
 * extent of the tables, so a changed dimension stops the build. The fixture tests then write
 * through one path and read through another (sharedGlobal(), a named alert accessor or a plain
 * index) to show that both reach the same storage. Because the record outlives a single test, the
 * zero checks depend on a cleared record at the start.
 */
#include <cstddef>
#include <type_traits>

#include "tests/support/record_fixture.h"

namespace {

// The card record is four 32-bit integers in the order rank, suit, third value, seat.
static_assert(sizeof(TheDeckRec) == 16);
static_assert(offsetof(TheDeckRec, rank) == 0);
static_assert(offsetof(TheDeckRec, suit) == 4);
static_assert(offsetof(TheDeckRec, third) == 8);
static_assert(offsetof(TheDeckRec, seat) == 12);

// Every table is indexed from 1: its index 0 exists and is never used.
template <class Table>
constexpr std::size_t extent = std::tuple_size_v<std::remove_cvref_t<Table>>;
// The pointer is named only inside decltype, which never evaluates its operand, so the null is not
// dereferenced and no record has to exist at compile time.
constexpr AGlobal* kShape = nullptr;
// 52 cards plus the unused index 0 make 53; the same extra element turns 4 seats or suits into 5
// and 13 cards or tricks into 14.
static_assert(extent<decltype(kShape->deck)> == 53);
static_assert(extent<decltype(kShape->dealtHands)> == 5);
// Indexing yields a reference type, for which tuple_size is not defined; extent strips the
// reference first.
static_assert(extent<decltype(kShape->dealtHands[1])> == 14);
static_assert(extent<decltype(kShape->handCards)> == 5);
static_assert(extent<decltype(kShape->handCards[1])> == 5);
static_assert(extent<decltype(kShape->handCards[1][1])> == 14);
static_assert(extent<decltype(kShape->suitCardsOut[1])> == 14);
static_assert(extent<decltype(kShape->currentTrick)> == 6);
static_assert(extent<decltype(kShape->lastTrick)> == 5);
static_assert(extent<decltype(kShape->trickHistory)> == 14);
static_assert(extent<decltype(kShape->trickHistory[1])> == 5);
static_assert(extent<decltype(kShape->trickWinners)> == 14);
static_assert(extent<decltype(kShape->scoreRows)> == 7);
static_assert(extent<decltype(kShape->scoreRows[1])> == 7);
static_assert(extent<decltype(kShape->callAlertFlags)> == 56);
static_assert(extent<decltype(kShape->seatCardsPlayed)> == 5);
static_assert(extent<decltype(kShape->nsLastBid)> == 4);
static_assert(extent<decltype(kShape->signalCardTable[1][1])> == 4);

using Record = RecordTest;

TEST_F(Record, OneRecordKeepsItsValuesBetweenCalls) {
    g.dealerSeat = 3;
    g.auctionHistory.push_back("1s");
    g.handCards[4][2][13] = {13, 2, 0, 4};
    AGlobal& again = sharedGlobal();
    // Equal addresses prove that sharedGlobal() hands out the same object and not a copy, so
    // references held elsewhere see each write.
    EXPECT_EQ(&again, &g);
    EXPECT_EQ(again.dealerSeat, 3);
    EXPECT_EQ(again.auctionHistory, std::vector<std::string>{"1s"});
    EXPECT_EQ(again.handCards[4][2][13], (TheDeckRec{13, 2, 0, 4}));
}

// A member that nothing has written reads as zero, or empty.
TEST_F(Record, UnwrittenMembersReadZeroOrEmpty) {
    EXPECT_EQ(g.bidderSeat, 0);
    EXPECT_EQ(g.callLevel, '\0');
    EXPECT_EQ(g.optFastPlay, 0);
    EXPECT_EQ(g.penaltyCardState, 0);
    EXPECT_EQ(g.nsLastBid, CallChars{});
    EXPECT_EQ(g.dealtHands[1][1], TheDeckRec{});
    EXPECT_EQ(g.handCards[4][4][13], TheDeckRec{});
    EXPECT_EQ(g.scoreRows[6][6], 0);
    EXPECT_EQ(g.seatSuitSignalTable[4][4].first, 0);
    EXPECT_EQ(g.slamAskState.replySeat, 0);
    EXPECT_EQ(g.undoSnapshotA.planMemoA.seat, 0);
    EXPECT_TRUE(g.nsStrongNtRange.empty());
    EXPECT_TRUE(g.forcedLeadCard.empty());
    EXPECT_TRUE(g.auctionHistory.empty());
    EXPECT_TRUE(g.scoreEntriesNs.empty());
    EXPECT_TRUE(g.tentativeCards.empty());
    EXPECT_TRUE(g.menuEnabled.empty());
    // The loop starts at 1 and includes kCallAlertCount, the last valid index; the death test
    // below uses the next one as out of range.
    for (std::size_t element = 1; element <= kCallAlertCount; ++element) {
        EXPECT_EQ(g.callAlertFlags[element], 0) << element;
    }
}

TEST_F(Record, ResetForTestsPutsBackTheZeroRecord) {
    g.trumpSuit = 2;
    g.nsRkc = 1;
    g.menuEnabled["Undo"] = true;
    g.stashedAuction = {"P", "P"};
    g.trickHistory[13][4] = {1, 4, 0, 2};
    resetSharedGlobalForTests();
    // The reset works in place: the address stays the same, so references taken before it remain
    // valid and read the zeroed values.
    EXPECT_EQ(&sharedGlobal(), &g);
    EXPECT_EQ(g.trumpSuit, 0);
    EXPECT_EQ(g.nsRkc, 0);
    EXPECT_TRUE(g.menuEnabled.empty());
    EXPECT_TRUE(g.stashedAuction.empty());
    EXPECT_EQ(g.trickHistory[13][4], TheDeckRec{});
}

// An empty slot (rank 0) ends a suit; a void has rank 0 in slot 1.
TEST_F(Record, AnEmptySlotEndsTheSuit) {
    g.handCards[1][1][1] = {13, 1, 0, 1};
    g.handCards[1][1][2] = {9, 1, 0, 1};
    int spades = 0;
    // The bound is tested before the rank, so a full suit of 13 cards stops at slot 14 without
    // reading it. Here slots 1 and 2 hold cards and slot 3 has rank 0, which gives a count of 2.
    for (std::size_t slot = 1; slot <= 13 && g.handCards[1][1][slot].rank != 0; ++slot) ++spades;
    EXPECT_EQ(spades, 2);
    EXPECT_EQ(g.handCards[1][2][1].rank, 0);
}

// The four alert elements with names of their own are the elements 42 to 45, and the
// untitled element 38 is the play rules' flag.
TEST_F(Record, NamedAlertLettersAreElementsOfTheAlertFlags) {
    using Named = char& (*)(AGlobal&);
    // The lambdas capture nothing, so they convert to plain function pointers. Their non-const
    // argument selects the accessor that returns a writable reference.
    const struct {
        Named named;
        std::size_t element;
    } cases[] = {
        {[](AGlobal& r) -> char& { return r.gambling3NtLetter(); }, 42},
        {[](AGlobal& r) -> char& { return r.weakJumpOvercallLetter(); }, 43},
        {[](AGlobal& r) -> char& { return r.michaelsBidderLetter(); }, 44},
        {[](AGlobal& r) -> char& { return r.grandSlamForceLetter(); }, 45},
        {[](AGlobal& r) -> char& { return r.playRuleFlagG(); }, 38},
    };
    // Each pair is tried in both directions: 'E' written by name is read by index, then 'W'
    // written by index is read by name. A copy on either side would fail one of the two.
    for (const auto& c : cases) {
        c.named(g) = 'E';
        EXPECT_EQ(g.callAlertFlags[c.element], 'E') << c.element;
        g.callAlertFlags[c.element] = 'W';
        EXPECT_EQ(c.named(g), 'W') << c.element;
    }
    const AGlobal& constRecord = g;
    // The const accessors read the 'W' that the loop wrote last.
    EXPECT_EQ(constRecord.gambling3NtLetter(), 'W');
    EXPECT_EQ(constRecord.grandSlamForceLetter(), 'W');
}

#ifdef _GLIBCXX_ASSERTIONS
// The test build checks every index of the record's tables.
TEST(RecordDeathTest, AnIndexOutsideATableStops) {
    AGlobal& g = sharedGlobal();
    std::size_t pastTheEnd = kCallAlertCount + 1;
    // The assignment runs in a child process that is expected to die, so the record of this
    // process is not changed.
    EXPECT_DEATH(g.callAlertFlags[pastTheEnd] = 1, "");
    std::size_t slot = 14;
    EXPECT_DEATH(g.handCards[1][1][slot].rank = 1, "");
}
#endif

}  // namespace

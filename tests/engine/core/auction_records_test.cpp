/*
 * Checks the auction's call records and the functions that read and write them for the acting side
 * or its opponents. Each record holds a level, a strain and a letter, and there is one for
 * North-South and one for East-West; the acting seat in g decides which one "our" and "their"
 * mean. Some readers also change state, blanking a record of ours that holds an opponent's call,
 * so the order of reads can matter. The later tests build on these records with strong openings,
 * the game they force, the undoing of the last call and the trick value of a contract.
 */
#include "engine/core/auction_records.h"

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/strong_opening.h"
#include "tests/support/auction_state.h"
#include "tests/support/record_fixture.h"

namespace {

class AuctionRecordsTest : public RecordTest {
protected:
    // A blank auction, as the per-deal reset leaves it.
    void SetUp() override {
        // The base reset runs first and the records are blanked over it. Reversing the two could
        // let the base reset overwrite the blank auction.
        RecordTest::SetUp();
        for (CallChars* rec :
             {&g.nsLastBid, &g.ewLastBid, &g.nsLastCall, &g.ewLastCall, &g.nsSavedCallA,
              &g.ewSavedCallA, &g.nsSavedCallD, &g.ewSavedCallD, &g.nsSavedCallE, &g.ewSavedCallE,
              &g.nsSavedCallF, &g.ewSavedCallF, &g.nsFirstBid, &g.ewFirstBid, &g.contractCall}) {
            setCall(*rec, "   ");
        }
        // The empty value differs by field: 'b' when no suit has been named, a space when there is
        // no last bid strain.
        g.sideHighestSuitNamed[1] = 'b';
        g.sideHighestSuitNamed[2] = 'b';
        g.nsLastBidStrain = ' ';
        g.ewLastBidStrain = ' ';
    }
};

// ---- Readers of one part: our side or theirs, by the acting seat -----------------------------

using PartReader = char (*)(std::int32_t);

// One row for each reader. Pointers to members name the North-South and East-West records behind
// it, so a single test body can fill both for any reader.
struct SideReaderCase {
    const char* name;
    PartReader read;
    bool ours;  // reads the acting seat's side; else the other side
    CallChars AGlobal::*ns;
    CallChars AGlobal::*ew;
};

const std::vector<SideReaderCase> kSideReaders = {
    {"ourSavedCallA", ourSavedCallA, true, &AGlobal::nsSavedCallA, &AGlobal::ewSavedCallA},
    {"theirSavedCallA", theirSavedCallA, false, &AGlobal::nsSavedCallA, &AGlobal::ewSavedCallA},
    {"theirLastBid", theirLastBid, false, &AGlobal::nsLastBid, &AGlobal::ewLastBid},
    {"ourLastCall", ourLastCall, true, &AGlobal::nsLastCall, &AGlobal::ewLastCall},
    {"theirLastCall", theirLastCall, false, &AGlobal::nsLastCall, &AGlobal::ewLastCall},
    {"ourSavedCallD", ourSavedCallD, true, &AGlobal::nsSavedCallD, &AGlobal::ewSavedCallD},
    {"theirSavedCallD", theirSavedCallD, false, &AGlobal::nsSavedCallD, &AGlobal::ewSavedCallD},
    {"ourSavedCallE", ourSavedCallE, true, &AGlobal::nsSavedCallE, &AGlobal::ewSavedCallE},
    {"theirSavedCallE", theirSavedCallE, false, &AGlobal::nsSavedCallE, &AGlobal::ewSavedCallE},
    {"ourSavedCallF", ourSavedCallF, true, &AGlobal::nsSavedCallF, &AGlobal::ewSavedCallF},
    {"oppBidRecF", oppBidRecF, false, &AGlobal::nsSavedCallF, &AGlobal::ewSavedCallF},
    {"ourFirstBid", ourFirstBid, true, &AGlobal::nsFirstBid, &AGlobal::ewFirstBid},
};

TEST_F(AuctionRecordsTest, EachReaderReadsTheRecordOfItsSideFromEverySeat) {
    for (const SideReaderCase& c : kSideReaders) {
        for (Seat seat : {kNorth, kEast, kSouth, kWest}) {
            SetUp();
            // Each record holds a letter of its own side. With an opponent's letter in it, the
            // readers that blank such a record would return spaces instead.
            setCall(g.*c.ns, "1hS");  // North-South's call
            setCall(g.*c.ew, "2dW");  // East-West's call
            actAsTestSeat(seat);
            const bool northSouthActs = isNorthSouth(seat);
            // The two flags match when our side is wanted and North-South acts, or when their side
            // is wanted and East-West acts; both mean the North-South record. A "their" reader
            // with East acting therefore expects "1hS".
            const std::string expected = (c.ours == northSouthActs) ? "1hS" : "2dW";
            SCOPED_TRACE(std::string(c.name) + " acting " + seatLetter(seat));
            EXPECT_EQ(c.read(1), expected[0]);
            EXPECT_EQ(c.read(2), expected[1]);
            EXPECT_EQ(c.read(3), expected[2]);
        }
    }
}

TEST_F(AuctionRecordsTest, PartNumbersOutsideOneToThree) {
    setCall(g.nsSavedCallA, "1hS");
    setCall(g.ewSavedCallA, "1sE");
    setCall(g.ewLastBid, "2cW");
    setCall(g.nsLastCall, "3dN");
    actAsNorth();
    // An out-of-range part is not handled alike by all readers. Some return a space, while
    // ourSavedCallA(4) and theirLastBid(0) return the seat letter, so a caller must not take a
    // space for granted.
    EXPECT_EQ(theirSavedCallA(4), ' ');
    EXPECT_EQ(ourSavedCallA(4), 'S');
    EXPECT_EQ(theirLastBid(0), 'W');
    EXPECT_EQ(ourLastCall(4), ' ');
    EXPECT_EQ(ourLastCall(-1), ' ');
}

TEST_F(AuctionRecordsTest, ReadersWithoutAnActingSeat) {
    // The records are filled for both sides, so a reader that fell back to either side for an
    // unknown seat would return something other than its empty value.
    setCall(g.nsSavedCallA, "1hN");
    setCall(g.ewSavedCallA, "1sE");
    setCall(g.nsLastCall, "1hN");
    setCall(g.ewLastBid, "1sE");
    g.ewLastBidStrain = 's';
    g.nsCallStage = 2;
    g.ewCallStage = 1;
    g.sideHighestSuitNamed[1] = 'h';
    // Below, above and far from the range 1 to 4. The empty value depends on the kind of answer: a
    // space for a part of a record, 'b' for a strain or suit letter, -1 for an index and 0 for a
    // stage.
    for (Seat seat : {0, 5, -1}) {
        g.bidderSeat = seat;
        SCOPED_TRACE(seat);
        EXPECT_EQ(theirSavedCallA(2), ' ');
        EXPECT_EQ(ourLastCall(1), ' ');
        EXPECT_EQ(oppBidRecF(3), ' ');
        EXPECT_EQ(theirLastBidStrain(), ' ');
        EXPECT_EQ(theirLastBidStrainIndex(), -1);
        EXPECT_EQ(partnerLastCallStrain(), 'b');
        EXPECT_EQ(partnerLastCallStrainIndex(), -1);
        EXPECT_EQ(ourLastCallStrainIndex(), -1);
        EXPECT_FALSE(partnerMadeOurLastBid());
        EXPECT_FALSE(theirBidAndSavedCallANamed());
        EXPECT_EQ(ourHighestSuitBid(), 'b');
        EXPECT_EQ(theirHighestSuitBid(), 'b');
        EXPECT_EQ(theirStage(), 0);
        EXPECT_EQ(theirTransferTargetSuit(), 'b');
    }
    // Nothing was written to any record.
    EXPECT_EQ(callText(g.nsSavedCallA), "1hN");
    EXPECT_EQ(callText(g.ewSavedCallA), "1sE");
}

// ---- The blanking of our records that hold the other side's call ------------------------

TEST_F(AuctionRecordsTest, OurSavedCallHoldingTheOpponentsCallIsBlanked) {
    struct Case {
        Seat acting;
        CallChars AGlobal::*record;
        // The reader under test is the one that does the blanking, so it has to belong to the
        // record named beside it.
        PartReader read;
        const char* held;
        bool blanked;
    };
    const std::vector<Case> cases = {
        {kNorth, &AGlobal::nsSavedCallA, ourSavedCallA, "1hE", true},
        {kSouth, &AGlobal::nsSavedCallA, ourSavedCallA, "2cW", true},
        {kEast, &AGlobal::ewSavedCallA, ourSavedCallA, "1sN", true},
        {kWest, &AGlobal::ewSavedCallD, ourSavedCallD, "3dS", true},
        {kNorth, &AGlobal::nsSavedCallD, ourSavedCallD, "1tW", true},
        // Our own side's calls, and a record without a seat letter, stay.
        {kNorth, &AGlobal::nsSavedCallA, ourSavedCallA, "1hS", false},
        {kEast, &AGlobal::ewSavedCallD, ourSavedCallD, "2sW", false},
        {kNorth, &AGlobal::nsSavedCallA, ourSavedCallA, "4hD", false},
    };
    for (const Case& c : cases) {
        SetUp();
        setCall(g.*c.record, c.held);
        actAsTestSeat(c.acting);
        SCOPED_TRACE(std::string(c.held) + " acting " + seatLetter(c.acting));
        const std::string expected = c.blanked ? "   " : c.held;
        // The first read already returns a blank, so the record is cleared before the part is
        // taken from it. ourLastBid works the other way round, as a later test shows.
        EXPECT_EQ(c.read(2), expected[1]);
        EXPECT_EQ(c.read(1), expected[0]);
        EXPECT_EQ(c.read(3), expected[2]);
        // The stored record has changed too, not just the value returned, so later readers of it
        // see no call.
        EXPECT_EQ(callText(g.*c.record), expected);
    }
}

TEST_F(AuctionRecordsTest, TheirRecordsAreNeverBlanked) {
    // An opponent's record holding one of our letters is returned as it stands. Blanking applies
    // to the acting side's own records.
    setCall(g.ewSavedCallA, "1hN");
    setCall(g.ewSavedCallD, "1hS");
    actAsNorth();
    EXPECT_EQ(theirSavedCallA(3), 'N');
    EXPECT_EQ(theirSavedCallD(2), 'h');
    EXPECT_EQ(callText(g.ewSavedCallA), "1hN");
    EXPECT_EQ(callText(g.ewSavedCallD), "1hS");
}

TEST_F(AuctionRecordsTest, OurLastBidCopiesBeforeBlanking) {
    setCall(g.nsLastBid, "2cW");
    actAsNorth();
    CallChars buf{};
    // Slot 0 is not part of a call; the level, strain and letter sit in slots 1 to 3. The marker
    // shows that the copy leaves slot 0 alone.
    buf[0] = 'x';
    ourLastBid(buf);
    EXPECT_EQ(buf[0], 'x');
    EXPECT_EQ(callText(buf), "2cW");
    // The caller receives the opponents' bid this once, and the next call would find the record
    // blank.
    EXPECT_EQ(callText(g.nsLastBid), "   ");

    setCall(g.ewLastBid, "1sW");
    actAsEast();
    ourLastBid(buf);
    // West is East's partner, so the letter belongs to the acting side and the record survives the
    // read.
    EXPECT_EQ(callText(buf), "1sW");
    EXPECT_EQ(callText(g.ewLastBid), "1sW");
}

// ---- Strains of our last bid and call ------------------------------------------------------

TEST_F(AuctionRecordsTest, StrainIndexesOfTheLastBids) {
    setCall(g.nsLastBid, "1hN");
    setCall(g.ewLastBid, "1tE");
    g.ewLastBidStrain = 't';
    g.nsLastBidStrain = 'h';
    actAsSouth();
    EXPECT_EQ(ourLastBidStrainIndex(), kHearts);
    // Notrump has index 0 and a missing strain has -1, so a test for a real suit has to ask for
    // more than 0.
    EXPECT_EQ(theirLastBidStrainIndex(), 0);
    actAsWest();
    EXPECT_EQ(ourLastBidStrainIndex(), 0);
    EXPECT_EQ(theirLastBidStrainIndex(), kHearts);
    EXPECT_EQ(theirLastBidStrain(), 'h');

    // The index of their last bid comes from the record, not the strain character.
    g.nsLastBidStrain = ' ';
    EXPECT_EQ(theirLastBidStrainIndex(), kHearts);
    EXPECT_EQ(theirLastBidStrain(), ' ');

    // Our last bid holding the opponents' bid is read once more as it stood, then blanked.
    setCall(g.ewLastBid, "2dN");
    EXPECT_EQ(ourLastBidStrainIndex(), kDiamonds);
    EXPECT_EQ(callText(g.ewLastBid), "   ");
    // The read above blanked the record, so the same question now gives a different answer with no
    // call made in between.
    EXPECT_EQ(ourLastBidStrainIndex(), -1);
}

TEST_F(AuctionRecordsTest, LengthInOurLastBidSuit) {
    // Slots follow the suit index, with spades 1, hearts 2, clubs 3 and diamonds 4, so "3cN" finds
    // 3 cards and "1dS" finds 1. Notrump has index 0 and lands on the empty slot 0, and a blank
    // bid must also give 0.
    g.workSuitLengths = {0, 5, 4, 3, 1};
    struct Case {
        const char* bid;
        std::int32_t length;
    };
    for (const Case& c : std::vector<Case>{
             {"1sN", 5}, {"2hS", 4}, {"3cN", 3}, {"1dS", 1}, {"1tN", 0}, {"   ", 0}}) {
        setCall(g.nsLastBid, c.bid);
        actAsNorth();
        EXPECT_EQ(lengthInOurLastBidSuit(), c.length) << c.bid;
    }
}

TEST_F(AuctionRecordsTest, PartnerMadeOurLastBidFromEachSeat) {
    struct Case {
        Seat acting;
        const char* bid;
        bool partners;
    };
    const std::vector<Case> cases = {
        {kNorth, "1hS", true}, {kSouth, "1hS", false}, {kSouth, "1hN", true},  {kEast, "1hW", true},
        {kWest, "1hW", false}, {kWest, "1hE", true},   {kNorth, "1h ", false},
    };
    for (const Case& c : cases) {
        SetUp();
        setCall(g.nsLastBid, c.bid);
        // Both sides hold the same text, so one row serves any acting seat. The answer depends on
        // the letter being that of the acting seat's partner.
        setCall(g.ewLastBid, c.bid);
        actAsTestSeat(c.acting);
        EXPECT_EQ(partnerMadeOurLastBid(), c.partners) << c.bid << " acting " << c.acting;
    }
}

TEST_F(AuctionRecordsTest, PartnerSavedCallAStrainIndex) {
    struct Case {
        const char* savedA;
        // Here 0 stands for every case without a suit: notrump, our own call, a missing strain and
        // a blanked record. Other strain readers return -1 when there is no strain.
        std::int32_t index;
    };
    const std::vector<Case> cases = {
        {"1cS", kClubs}, {"2hS", kHearts}, {"1tS", 0},  // partner's calls
        {"1cN", 0},                                     // our own
        {"1 S", 0},                                     // no strain
        {"1cE", 0},                                     // the opponents' (blanked)
    };
    for (const Case& c : cases) {
        SetUp();
        setCall(g.nsSavedCallA, c.savedA);
        actAsNorth();
        EXPECT_EQ(partnerSavedCallAStrainIndex(), c.index) << c.savedA;
    }
}

TEST_F(AuctionRecordsTest, OurLastBidStrainIfNotMine) {
    struct Case {
        const char* lastBid;
        const char* savedA;
        // Partner's last bid decides whenever there is one, even if it names no suit: "0bS" gives
        // 0 although saved call A holds diamonds. Saved call A is consulted when the last bid is
        // our own, blank or an opponent's, and then only if partner made it.
        std::int32_t index;
    };
    // North acts; South is partner.
    const std::vector<Case> cases = {
        {"1hS", "1dS", kHearts},    // partner's bid names the suit
        {"2tS", "   ", 0},          // partner's notrump
        {"0bS", "1dS", 0},          // a pass: no suit
        {"1sN", "1dS", kDiamonds},  // our own bid: partner's saved call A
        {"1sN", "1dN", 0},          // our own saved call A does not count
        {"   ", "1cS", kClubs},     // no bid yet: partner's saved call A
        {"1hE", "2hS", kHearts},    // the opponents' bid in our record is not ours
    };
    for (const Case& c : cases) {
        SetUp();
        setCall(g.nsLastBid, c.lastBid);
        setCall(g.nsSavedCallA, c.savedA);
        actAsNorth();
        EXPECT_EQ(ourLastBidStrainIfNotMine(), c.index) << c.lastBid << " / " << c.savedA;
    }
}

TEST_F(AuctionRecordsTest, PartnerLastCallStrain) {
    struct Case {
        Seat acting;
        const char* lastCall;
        char strain;
        // Notrump gives 0 and no strain gives -1, in step with the strain character: 't' goes with
        // 0 and 'b' with -1.
        std::int32_t index;
    };
    const std::vector<Case> cases = {
        {kNorth, "2hS", 'h', kHearts}, {kSouth, "2hS", 'b', -1}, {kEast, "1tW", 't', 0},
        {kWest, "3cE", 'c', kClubs},   {kWest, "0bW", 'b', -1},  {kNorth, "0bS", 'b', -1},
    };
    for (const Case& c : cases) {
        SetUp();
        setCall(g.nsLastCall, c.lastCall);
        // The same call goes into both sides' records, so the row's acting seat alone decides
        // whether its letter is partner's: "2hS" is partner's for North but South's own for South.
        setCall(g.ewLastCall, c.lastCall);
        actAsTestSeat(c.acting);
        SCOPED_TRACE(std::string(c.lastCall) + " acting " + seatLetter(c.acting));
        EXPECT_EQ(partnerLastCallStrain(), c.strain);
        EXPECT_EQ(partnerLastCallStrainIndex(), c.index);
    }
}

TEST_F(AuctionRecordsTest, OurLastCallStrainIndex) {
    setCall(g.nsLastCall, "2dN");
    setCall(g.ewLastCall, "0bE");
    actAsSouth();
    EXPECT_EQ(ourLastCallStrainIndex(), kDiamonds);
    actAsWest();
    // This reader goes by the side and not by the seat: West gets the answer from East's pass,
    // which names no strain.
    EXPECT_EQ(ourLastCallStrainIndex(), -1);
}

TEST_F(AuctionRecordsTest, SelectOurLastCallSuitMovesTheCursor) {
    // Five hearts, two clubs in the hand under evaluation.
    for (std::int32_t slot = 1; slot <= 5; ++slot) g.workHand[kHearts][slot].rank = 14 - slot;
    g.workHand[kClubs][1].rank = 5;
    g.workHand[kClubs][2].rank = 2;
    struct Case {
        const char* lastCall;
        std::int32_t result;
        std::int32_t curSuit;
    };
    const std::vector<Case> cases = {
        {"2hN", 5, kHearts}, {"1cN", 2, kClubs}, {"1sN", 0, kSpades},
        {"3tN", 0, 0},       {"0pN", 0, -1},  // notrump and a pass hold no cards
        {"0bN", -1, 7},      {"   ", -1, 7},  // no strain: the cursor stays
    };
    for (const Case& c : cases) {
        // 7 is no suit index, so finding it afterwards proves that the cursor was not moved.
        g.curSuit = 7;
        setCall(g.nsLastCall, c.lastCall);
        actAsNorth();
        // 99 is never a valid answer, so the check below shows that the out parameter is written
        // in each row, including those that return -1.
        std::int32_t out = 99;
        EXPECT_EQ(selectOurLastCallSuit(out), c.result) << c.lastCall;
        EXPECT_EQ(out, c.result) << c.lastCall;
        EXPECT_EQ(g.curSuit, c.curSuit) << c.lastCall;
    }
}

// ---- Their bids -------------------------------------------------------------------------

TEST_F(AuctionRecordsTest, TheirTransferTargetSuit) {
    struct Case {
        char theirStrain;
        // Diamonds point to hearts and hearts to spades, one suit up. Spades point to clubs and
        // notrump to diamonds, while a club bid or no bid has no target and gives 'b'.
        char target;
    };
    actAsNorth();
    for (const Case& c : std::vector<Case>{
             {'d', 'h'}, {'h', 's'}, {'s', 'c'}, {'t', 'd'}, {'c', 'b'}, {' ', 'b'}, {'b', 'b'}}) {
        // The separate strain character is what is read here; the record of their last bid stays
        // blank throughout.
        g.ewLastBidStrain = c.theirStrain;
        EXPECT_EQ(theirTransferTargetSuit(), c.target) << c.theirStrain;
    }
}

TEST_F(AuctionRecordsTest, TheirMatching3NTBidder) {
    struct Case {
        bool basic;
        const char* theirBid;
        // The level and strain of the current call must agree with their last bid. The letter
        // returned comes from their record, which is why a 'D' in the current call still gives
        // 'W'.
        const char* current;
        char letter;
    };
    const std::vector<Case> cases = {
        {false, "3tE", "3tE", 'E'}, {false, "3tW", "3tD", 'W'},  // doubled, still their 3NT
        {true, "3tE", "3tE", 'b'},                               // never at the Basic level
        {false, "3tE", "4hS", 'b'},                              // the auction has gone past it
        {false, "2tE", "2tE", 'b'}, {false, "3sE", "3sE", 'b'},
    };
    for (const Case& c : cases) {
        SetUp();
        g.levelBasic = c.basic;
        setCall(g.ewLastBid, c.theirBid);
        setCurrentCall(c.current);
        actAsSouth();
        EXPECT_EQ(theirMatching3NTBidder(), c.letter) << c.theirBid << " / " << c.current;
    }
}

TEST_F(AuctionRecordsTest, TheirBidAndSavedCallANamed) {
    struct Case {
        const char* lastBid;
        const char* savedA;
        // Both records must name a strain. Notrump counts as one, a blank or the 'b' of a pass
        // does not, and the two calls need not be the same.
        bool named;
    };
    const std::vector<Case> cases = {
        {"1hE", "1hE", true},  {"1tE", "2cW", true},  {"1hE", "   ", false},
        {"   ", "1hE", false}, {"0bE", "1hE", false},
    };
    for (const Case& c : cases) {
        SetUp();
        setCall(g.ewLastBid, c.lastBid);
        setCall(g.ewSavedCallA, c.savedA);
        actAsNorth();
        EXPECT_EQ(theirBidAndSavedCallANamed(), c.named) << c.lastBid << " / " << c.savedA;
    }
}

// ---- Highest suit named and the stages ---------------------------------------------------

// ---- Strong two-level bids: South acts, "ours" are North-South's records -------------------

struct StrongTwoCase {
    const char* lastBid;
    bool benjamin;
    // The letter of a seat marked for the side, or a space for none. Any mark recorded for the
    // side rules out the strong reading, even for two clubs.
    char seatMark;
    bool expected;
};

constexpr StrongTwoCase kStrongTwoCases[] = {
    {"2cN", false, ' ', true},                               // 2C is always the strong opening
    {"2dN", false, ' ', false},                              // 2D is weak without Benjamin twos
    {"2dN", true, ' ', true},                                // ... and strong with them
    {"2hN", true, ' ', false},                               // 2H and 2S never are
    {"2sS", false, ' ', false}, {"3cN", false, ' ', false},  // not a two-level bid, however strong
    {"2cN", false, 'N', false},  // a seat mark was recorded for the side first
};

TEST_F(AuctionRecordsTest, OurStrongTwoBidDependsOnOurBenjaminSwitch) {
    actAsTestSeat(kSouth);
    for (const StrongTwoCase& c : kStrongTwoCases) {
        setCall(g.nsLastBid, c.lastBid);
        g.nsBenj = c.benjamin;
        // Always the opposite of our own switch, so a function that looked at the wrong side's
        // switch would fail both two-diamond rows.
        g.ewBenjaminTwos = !c.benjamin;  // the opponents' switch plays no part
        g.sideSeatLetterMark[1] = c.seatMark;
        // Index 2 is East-West. The loop has no SetUp(), so each row writes both marks again
        // instead of relying on the row before.
        g.sideSeatLetterMark[2] = ' ';
        EXPECT_EQ(isOurStrongTwoBid(), c.expected) << c.lastBid << " benj " << c.benjamin;
    }
}

TEST_F(AuctionRecordsTest, TheirStrongTwoBidDependsOnTheirBenjaminSwitch) {
    actAsTestSeat(kSouth);
    for (const StrongTwoCase& c : kStrongTwoCases) {
        setCall(g.ewLastBid, c.lastBid);
        g.ewBenjaminTwos = c.benjamin;
        g.nsBenj = !c.benjamin;
        // The mirror of the test above: South is still acting, but the mark and the switch that
        // count are now those of East-West.
        g.sideSeatLetterMark[1] = ' ';
        g.sideSeatLetterMark[2] = c.seatMark;
        EXPECT_EQ(isTheirStrongTwoBid(), c.expected) << c.lastBid << " benj " << c.benjamin;
    }
}

TEST_F(AuctionRecordsTest, BenjaminTwoDiamondContext) {
    actAsTestSeat(kSouth);
    // Three things have to hold together: our Benjamin switch, a last bid in clubs, and a saved
    // call A that is either blank or two diamonds. Each step below breaks or restores one of them.
    g.nsBenj = 1;
    setCall(g.nsSavedCallA, "2dN");
    setCall(g.nsLastBid, "3cS");
    EXPECT_TRUE(isBenjaminTwoDiamondContext());
    setCall(g.nsSavedCallA, "   ");  // no saved call A yet
    EXPECT_TRUE(isBenjaminTwoDiamondContext());
    setCall(g.nsSavedCallA, "2hN");  // a saved call A other than 2D
    EXPECT_FALSE(isBenjaminTwoDiamondContext());
    setCall(g.nsSavedCallA, "2dN");
    setCall(g.nsLastBid, "3dS");  // the last bid is not in clubs
    EXPECT_FALSE(isBenjaminTwoDiamondContext());
    // Puts the last bid back, so that the final false answer comes from the switch alone.
    setCall(g.nsLastBid, "3cS");
    g.nsBenj = 0;
    EXPECT_FALSE(isBenjaminTwoDiamondContext());
}

// Whether our strong opening forces to game, read by South: the auction (dealer North), the
// side's conventions, its strong-opening mark and its game-forcing note.
TEST_F(AuctionRecordsTest, OurStrongOpeningForcesToGame) {
    struct Case {
        const char* name;
        const char* auction;  // the calls from North, apart by spaces
        bool weakTwos;
        bool benjamin;
        bool strongMark;
        // Matters together with the strong-opening mark. A natural strong two forces to game while
        // both are set; the mark without the note, or the note without the mark, does not.
        bool gameForcing;
        bool expected;
        bool twoBidNoted = false;  // our two-bid opening noted in the other side's record
    };
    const std::vector<Case> cases = {
        {"North's 2C with weak twos", "2c P 2d P 2h P 2s P", true, false, false, false, true},
        {"North's strong two-level 2C with strong twos, the two-bid noted", "2c P 2d P 3h P 4d P",
         false, false, false, false, true, true},
        {"North's natural strong 2C with strong twos, its game force taken back", "2c P 2d P",
         false, false, true, false, false, true},
        {"North's 2C with Benjamin twos: forcing for one round", "2c P 2d P", true, true, false,
         false, false},
        {"North's 2D with Benjamin twos", "2d P 2h P", true, true, false, false, true},
        {"North's weak 2D", "2d P 2h P", true, false, false, false, false},
        {"North's 2C without weak twos, no note", "2c P 2d P", false, false, false, false, false},
        {"South's natural strong 2C, its game force standing", "P P 2c P 3c", false, false, true,
         true, true},
        {"North's strong 2H without its game force", "2h P 3h P", false, false, true, false, false},
        {"a game force without our strong opening", "1h P 2c P", true, false, false, true, false},
        {"East's 2C over North's pass", "P 2c P 2d", true, false, false, false, false},
        {"our 2C over East's opening", "P 1d 2c P", true, false, false, false, false},
        {"West's 2C after three passes", "P P P 2c", true, false, false, false, false},
    };
    actAsTestSeat(kSouth);
    // The history holds calls without seats, so the dealer is what ties each one to a player. In
    // "P 2c P 2d" the second entry is East's, which makes the two clubs an opponent's opening.
    g.dealerSeat = kNorth;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g.auctionHistory.clear();
        std::istringstream calls(c.auction);
        // Reading from the stream splits the text at spaces, and the loop ends when no call is
        // left.
        for (std::string call; calls >> call;) g.auctionHistory.push_back(call);
        g.nsTwoWeakBid = c.weakTwos;
        g.nsBenj = c.benjamin;
        g.nsStrongOpeningMark = c.strongMark;
        g.nsGameForcing = c.gameForcing;
        // Stored on the East-West side although it concerns the North-South opening. Each row
        // writes all five settings, since the loop does not reset the board between rows.
        g.ewSideMarkF = c.twoBidNoted;
        EXPECT_EQ(ourStrongOpeningForcesToGame(), c.expected);
    }
    g.bidderSeat = kNoSeat;
    // An opening that would otherwise be a candidate, read with no seat acting: there is no side
    // to call "ours", so the answer is false.
    g.auctionHistory = {"2c", "P"};
    EXPECT_FALSE(ourStrongOpeningForcesToGame());
}

// North opens a strong two-level 2C and rebids 2NT over South's 2D: whether South may pass the
// 2NT, the limited rebid after a waiting answer, or must bid the game the opening forces.
TEST_F(AuctionRecordsTest, PartnersTwoNotrumpRebidOverOurTwoDiamonds) {
    struct Case {
        const char* name;
        bool weakTwos;
        bool strongMark;  // a natural strong two, its game force noted
        bool herbert;
        bool gameForced;  // South must bid game (3NT)
    };
    const std::vector<Case> cases = {
        {"the artificial 2C with weak twos: 2D waits, 2NT is limited", true, false, false, false},
        {"a natural strong 2C with Herbert negatives: 2D is the negative, 2NT is limited", false,
         true, true, false},
        {"a natural strong 2C without Herbert negatives: 2D is a positive, the force stands",
         false, true, false, true},
    };
    actAsTestSeat(kSouth);
    g.dealerSeat = kNorth;
    // Six calls from North: North 2c, East P, South 2d, West P, North 2t, East P. That leaves
    // South to call over partner's two notrump.
    g.auctionHistory = {"2c", "P", "2d", "P", "2t", "P"};
    // The current call is kept apart from the history, so it has to be set by hand to agree with
    // North's last bid in it.
    g.callBidder = 'N';
    g.callLevel = '2';
    g.callStrain = 't';
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g.nsTwoWeakBid = c.weakTwos;
        g.nsStrongOpeningMark = c.strongMark;
        // The strong mark and the game-forcing note go together in this table, so the Herbert
        // switch is what separates the second row from the third.
        g.nsGameForcing = c.strongMark;
        g.nsHerbNeg = c.herbert;
        const auto forced = gameTheStrongOpeningForces();
        // Stops the test on a mismatch. Below, the call is looked at only when there is one.
        ASSERT_EQ(forced.has_value(), c.gameForced);
        if (forced) {
            EXPECT_EQ(forced->level, '3');
            EXPECT_EQ(forced->strain, 't');
        }
    }
}

// North opens the artificial 2C (weak twos) and South, with three hearts and three clubs, is
// to call over North's bid below game: the game the opening forces, or nothing once the force
// has ended.
TEST_F(AuctionRecordsTest, GameOverPartnersBidBelowGameAfterOurTwoClubs) {
    struct Case {
        const char* name;
        const char* auction;  // the calls from North, apart by spaces
        char level;           // partner's current bid
        char strain;
        // With hearts agreed, a four-club bid leads to four hearts, which is still higher than
        // four clubs. With 'b', no suit is agreed and partner's clubs themselves are raised to
        // game at the five level.
        char agreed;  // our side's highest suit named
        bool forced;
        // Stay blank in rows where no game is forced, since they are not compared there.
        char gameLevel = ' ';
        char gameStrain = ' ';
    };
    const std::vector<Case> cases = {
        {"hearts agreed, partner's 4C cue bid: four hearts, not five of his clubs",
         "2c P 2d P 2h P 3h P 4c P", '4', 'c', 'h', true, '4', 'h'},
        {"no suit agreed, partner's 4C: five clubs with three of them", "2c P 2d P 2h P 3h P 4c P",
         '4', 'c', 'b', true, '5', 'c'},
        {"the limited 2NT passed and reopened, partner's 3H: the force ended",
         "2c P 2d P 2t P P 3c 3h P", '3', 'h', 'b', false},
        {"our pass over their overcall ends nothing: four of partner's hearts", "2c 2s P P 3h P",
         '3', 'h', 'b', true, '4', 'h'},
    };
    actAsTestSeat(kSouth);
    g.dealerSeat = kNorth;
    g.nsTwoWeakBid = 1;
    // Three cards in each of the two suits partner bids, which is enough support here for four
    // hearts or five clubs. With three spades and four diamonds the hand adds up to 13.
    g.workSuitLengths[kSpades] = 3;
    g.workSuitLengths[kHearts] = 3;
    g.workSuitLengths[kClubs] = 3;
    g.workSuitLengths[kDiamonds] = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g.auctionHistory.clear();
        std::istringstream calls(c.auction);
        for (std::string call; calls >> call;) g.auctionHistory.push_back(call);
        g.callBidder = 'N';
        g.callLevel = c.level;
        g.callStrain = c.strain;
        // Index 1 is North-South. It is set afresh for each row because the first two rows share
        // an auction and differ in this alone.
        g.sideHighestSuitNamed[1] = c.agreed;
        const auto forced = gameTheStrongOpeningForces();
        ASSERT_EQ(forced.has_value(), c.forced);
        if (forced) {
            EXPECT_EQ(forced->level, c.gameLevel);
            EXPECT_EQ(forced->strain, c.gameStrain);
        }
    }
}

TEST_F(AuctionRecordsTest, RaiseOurHighestSuitBid) {
    struct Case {
        char before;
        char named;
        char after;
    };
    // A higher suit replaces a lower one and a lower one is ignored, in the order clubs, diamonds,
    // hearts, spades. Notrump changes nothing, but 'b' is taken as given and wipes the suit: 's'
    // followed by 'b' leaves 'b'.
    const std::vector<Case> cases = {
        {'s', 'h', 's'}, {'d', 'h', 'h'}, {'s', 'b', 'b'}, {'b', 'c', 'c'},
        {'c', 'd', 'd'}, {'h', 's', 's'}, {'h', 't', 'h'}, {'b', 't', 'b'},
    };
    for (const Case& c : cases) {
        g.sideHighestSuitNamed[1] = 'd';       // North-South
        g.sideHighestSuitNamed[2] = c.before;  // East-West
        actAsWest();
        raiseOurHighestSuitBid(c.named);
        EXPECT_EQ(g.sideHighestSuitNamed[2], c.after) << c.before << " + " << c.named;
        EXPECT_EQ(g.sideHighestSuitNamed[1], 'd');
        EXPECT_EQ(ourHighestSuitBid(), c.after);
        EXPECT_EQ(ourHighestSuitBidIndex(), strainIndex(c.after));
        // The same field read from the other side: what West has raised is North's "their highest
        // suit".
        actAsNorth();
        EXPECT_EQ(theirHighestSuitBid(), c.after);
    }
    g.bidderSeat = 0;
    // Spades would outrank the diamonds held for North-South, so the unchanged 'd' shows that
    // nothing is written without an acting seat.
    raiseOurHighestSuitBid('s');
    EXPECT_EQ(g.sideHighestSuitNamed[1], 'd');
}

TEST_F(AuctionRecordsTest, StagesOfBothSides) {
    g.nsCallStage = 3;
    g.ewCallStage = 1;
    // South and East read the same two counters with the roles exchanged; the stage belongs to the
    // side and not to the seat.
    actAsSouth();
    EXPECT_EQ(ourStage(), 3);
    EXPECT_EQ(theirStage(), 1);
    actAsEast();
    EXPECT_EQ(ourStage(), 1);
    EXPECT_EQ(theirStage(), 3);
}

// ---- Writers ------------------------------------------------------------------------------

TEST_F(AuctionRecordsTest, SavedCallsTakeTheCurrentCallForOurSide) {
    struct Case {
        // The writers take no argument. What they store is the current call, and where they store
        // it follows from the acting seat.
        void (*save)();
        CallChars AGlobal::*ns;
        CallChars AGlobal::*ew;
    };
    const std::vector<Case> cases = {
        {saveCallD, &AGlobal::nsSavedCallD, &AGlobal::ewSavedCallD},
        {saveCallE, &AGlobal::nsSavedCallE, &AGlobal::ewSavedCallE},
        {saveCallF, &AGlobal::nsSavedCallF, &AGlobal::ewSavedCallF},
        {saveFirstBid, &AGlobal::nsFirstBid, &AGlobal::ewFirstBid},
    };
    for (const Case& c : cases) {
        // The blank start matters for saveFirstBid in particular, which writes only while its
        // record is still empty.
        SetUp();
        setCurrentCall("2hE");
        // West is acting while the current call is East's. The call is filed under the acting side
        // with its letter unchanged.
        actAsWest();
        c.save();
        EXPECT_EQ(callText(g.*c.ew), "2hE");
        EXPECT_EQ(callText(g.*c.ns), "   ");
        setCurrentCall("3dS");
        actAsNorth();
        c.save();
        EXPECT_EQ(callText(g.*c.ns), "3dS");
        // Without an acting seat nothing is written.
        setCurrentCall("7tN");
        g.bidderSeat = 0;
        c.save();
        EXPECT_EQ(callText(g.*c.ns), "3dS");
        EXPECT_EQ(callText(g.*c.ew), "2hE");
    }
}

TEST_F(AuctionRecordsTest, SaveFirstBidKeepsTheFirstCall) {
    actAsNorth();
    setCurrentCall("1dN");
    saveFirstBid();
    setCurrentCall("2sS");
    // The second save finds a first bid already there and must leave it, even though partner has
    // since made a higher call.
    saveFirstBid();
    EXPECT_EQ(callText(g.nsFirstBid), "1dN");
    EXPECT_EQ(ourFirstBid(2), 'd');
}

TEST_F(AuctionRecordsTest, SaveContractSkipsDoublesAndRedoubles) {
    struct Case {
        const char* current;
        const char* contract;
    };
    const std::vector<Case> cases = {
        {"4sE", "4sE"}, {"4sD", "1hN"}, {"4sZ", "1hN"}, {"1tS", "1tS"}};
    for (const Case& c : cases) {
        // Restored for each row, so that "1hN" afterwards means the save was skipped. 'D' and 'Z'
        // in the letter place mark a double and a redouble, which must not replace the last real
        // bid.
        setCall(g.contractCall, "1hN");
        setCurrentCall(c.current);
        g.bidderSeat = 0;  // the contract copy does not depend on the acting seat
        saveContract();
        EXPECT_EQ(callText(g.contractCall), c.contract) << c.current;
    }
}

TEST_F(AuctionRecordsTest, ClearOurLastBidStrainClearsOnlyOurs) {
    g.nsLastBidStrain = 'h';
    g.ewLastBidStrain = 's';
    // With East acting the East-West strain is cleared and the hearts of North-South must survive.
    // With no acting seat, further down, neither side is touched.
    actAsEast();
    clearOurLastBidStrain();
    EXPECT_EQ(g.ewLastBidStrain, ' ');
    EXPECT_EQ(g.nsLastBidStrain, 'h');
    g.bidderSeat = 0;
    clearOurLastBidStrain();
    EXPECT_EQ(g.nsLastBidStrain, 'h');
}

TEST_F(AuctionRecordsTest, SetLastBidderFromContract) {
    struct Case {
        char letter;
        std::int32_t seat;
    };
    const std::vector<Case> cases = {{'N', 1}, {'E', 2}, {'S', 3}, {'W', 4}, {'D', 9}, {' ', 9}};
    for (const Case& c : cases) {
        // The last entry, "4h", is removed whatever the contract's letter is, so the history is
        // rebuilt for each row.
        g.auctionHistory = {"1h", "P", "4h"};
        // 9 is no seat. It stays in place for 'D' and a space, which name no bidder, while the
        // four seat letters give 1 to 4 clockwise from North.
        g.lastBidderSeat = 9;
        g.contractCall[kCallLetter] = c.letter;
        setLastBidderFromContract();
        EXPECT_EQ(g.auctionHistory, (std::vector<std::string>{"1h", "P"})) << c.letter;
        EXPECT_EQ(g.lastBidderSeat, c.seat) << c.letter;
    }
}

TEST_F(AuctionRecordsTest, SetLastBidderFromContractWithAnEmptyAuction) {
    g.auctionHistory.clear();
    g.contractCall[kCallLetter] = 'E';
    // With no entry to remove the history is left empty, and the last bidder is still taken from
    // the contract's letter.
    setLastBidderFromContract();
    EXPECT_TRUE(g.auctionHistory.empty());
    EXPECT_EQ(g.lastBidderSeat, kEast);
}

// ---- Trick value of the current call -------------------------------------------------------

TEST_F(AuctionRecordsTest, TrickPointsAndTheirValueDoubledOrRedoubled) {
    struct Case {
        const char* call;
        // Clubs and diamonds count 20 for each trick bid, hearts and spades 30, and notrump 40 for
        // the first and 30 for each further one. Three notrump is 40 + 30 + 30 = 100; seven
        // notrump is 40 + 6 x 30 = 220.
        std::int32_t points;
        std::int32_t doubled;
        std::int32_t redoubled;
    };
    const std::vector<Case> cases = {
        {"3tS", 100, 200, 400}, {"4sS", 120, 240, 480}, {"5dE", 100, 200, 400},
        {"1cN", 20, 40, 80},    {"2hW", 60, 120, 240},  {"7tN", 220, 440, 880},
        {"1tN", 40, 80, 160},   {"6cE", 120, 240, 480},
    };
    for (const Case& c : cases) {
        setCurrentCall(c.call);
        EXPECT_EQ(callTrickPoints(), c.points) << c.call;
        // callTrickPoints leaves the factor out; the update multiplies it in and stores the
        // result. Redoubled, seven notrump gives 220 x 4 = 880.
        g.doubleFactor = 1;
        updateCallTrickValue();
        EXPECT_EQ(g.callTrickValue, c.points) << c.call;
        g.doubleFactor = 2;
        updateCallTrickValue();
        EXPECT_EQ(g.callTrickValue, c.doubled) << c.call;
        g.doubleFactor = 4;
        updateCallTrickValue();
        EXPECT_EQ(g.callTrickValue, c.redoubled) << c.call;
    }
}

TEST_F(AuctionRecordsTest, NoTrickPointsWithoutABid) {
    // "0tN" names a strain but has level 0. The notrump sum must not be applied to it, since 40 +
    // 30 x (0 - 1) would give 10 instead of 0.
    for (const char* call : {"0bN", "   ", "0tN"}) {
        setCurrentCall(call);
        EXPECT_EQ(callTrickPoints(), 0) << call;
    }
}

TEST_F(AuctionRecordsTest, ReplayedCardsScoreNoTrickValue) {
    setCurrentCall("4hS");
    g.doubleFactor = 2;
    g.noScoreMode = 1;
    // A leftover value that must be replaced. Four hearts doubled would be worth 120 x 2 = 240,
    // but in this mode the update writes 0 instead of returning early and leaving the 77.
    g.callTrickValue = 77;
    updateCallTrickValue();
    EXPECT_EQ(g.callTrickValue, 0);
}

}  // namespace

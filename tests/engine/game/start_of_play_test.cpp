// The end of the auction and the start of the play: the final contract, declarer as the first
// of the side to name the strain, dummy, the opening leader, the hands put into play, dummy's
// lengths and points, and the set-up for each card of the first trick.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/final_contract.h"
#include "engine/core/global.h"
#include "engine/core/resets.h"
#include "engine/core/seats.h"
#include "engine/game/start_of_play.h"
#include "ui/logic/game_commands.h"
#include "tests/engine/core/auction_fixture.h"
#include "tests/support/auction_state.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

// Dealt so that every hand has its own points and shape; South is void in diamonds.
//   North AKQ72.T98.765.43   9 points   East T98.765.432.AKJ5   8 points
//   South J654.AKQJ..T9876  11 points   West 3.432.AKQJT98.Q2  12 points
constexpr std::string_view kBoard =
    "N:AKQ72.T98.765.43 T98.765.432.AKJ5 J654.AKQJ..T9876 3.432.AKQJT98.Q2";

class StartOfPlayTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        ASSERT_TRUE(dealFromPbn(kBoard));
        g.optStopConvAlerts = 1;
    }

    // The auction ended with this bid by this seat as the current call; the side's last bid
    // was the same call unless the test says otherwise.
    void endAuctionWith(char level, char strain, char bidder) {
        g.callLevel = level;
        g.callStrain = strain;
        g.callBidder = bidder;
        g.doubleFactor = 1;
        g.redoublerLetter = kUnset;
        const bool ns = bidder == 'N' || bidder == 'S';
        setCall(ns ? g.nsLastBid : g.ewLastBid, std::string{level, strain, bidder});
        recordFinalContract();
    }

    // The opening lead is about to be made.
    void startAtTheLead() {
        g.trickPosition = 1;
        startPlayPhase();
    }
};

// ---- The final contract -------------------------------------------------------------------

TEST_F(StartOfPlayTest, FinalContractFixesTheTrumpSuitFromTheStrain) {
    struct Case {
        char strain;
        Suit trumps;
    };
    const Case cases[] = {
        {'t', kNoSuit}, {'s', kSpades}, {'h', kHearts}, {'c', kClubs}, {'d', kDiamonds},
        {'b', kNoSuit},  // no strain at all: no trump suit, never an index outside the tables
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strain);
        g.callLevel = '4';
        g.callStrain = c.strain;
        g.callBidder = 'E';
        recordFinalContract();
        EXPECT_EQ(g.trumpSuit, c.trumps);
        EXPECT_EQ(g.finalContract[kCallLevel], '4');
        EXPECT_EQ(g.finalContract[kCallStrain], c.strain);
        EXPECT_EQ(g.finalContract[kCallLetter], 'E');
    }
}

TEST_F(StartOfPlayTest, RedoubledContractMarkedDoubledGetsTheRedoublerBack) {
    struct Case {
        std::int32_t doubleFactor;
        char redoubler;
        char bidderAfter;
    };
    const Case cases[] = {
        {4, 'W', 'W'},      // redoubled: the redoubler's letter comes back
        {2, 'W', 'D'},      // only doubled: stays doubled
        {4, kUnset, 'D'},   // no redoubler noted: stays doubled
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doubleFactor);
        g.callLevel = '2';
        g.callStrain = 'h';
        g.callBidder = kDoubledMark;
        g.doubleFactor = c.doubleFactor;
        g.redoublerLetter = c.redoubler;
        recordFinalContract();
        EXPECT_EQ(g.callBidder, c.bidderAfter);
        EXPECT_EQ(g.finalContract[kCallLetter], kDoubledMark);
    }
}

// ---- Declarer: the first of the side to name the strain -----------------------------------

TEST_F(StartOfPlayTest, DeclarerIsTheFirstOfTheSideToNameTheStrain) {
    struct Case {
        const char* what;
        const char* contract;  // level, strain, bidder ('D'/'Z' doubled/redoubled)
        const char* doubledAs;  // the contract as it stood when doubled
        const char* lastBid;   // the side's last bid record
        const char* savedA;    // the side's saved call A
        const char* charsA;    // strain and letter noted with the first calls
        Seat declarer;
        char dummy;
    };
    const Case cases[] = {
        {"North opens 1h, South raises to 4h", "4hS", "", "1hN", "", "", kNorth, 'S'},
        {"South's 2h before North's 4h", "4hN", "", "2hS", "", "", kSouth, 'N'},
        {"North bid notrump first", "3tS", "", "2sS", "1tN", "", kNorth, 'S'},
        {"West names diamonds alone", "2dW", "", "", "", "", kWest, 'E'},
        {"East's spades, West raises", "2sW", "", "1sE", "", "", kEast, 'W'},
        {"the first calls noted hearts for East", "4hW", "", "", "", "hE", kEast, 'W'},
        {"doubled: North named spades first", "2sD", "2sS", "1sN", "", "", kNorth, 'S'},
        {"doubled: South named spades first", "2sD", "2sS", "2sS", "", "", kSouth, 'N'},
        {"redoubled notrump by East", "1tZ", "1tE", "1tE", "", "", kEast, 'W'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetSharedGlobalForTests();
        g.auctionCharsA.fill('0');
        g.callLevel = c.contract[0];
        g.callStrain = c.contract[1];
        g.callBidder = c.contract[2];
        setCall(g.doubledContract, c.doubledAs);
        const char bidder =
            (g.callBidder == 'D' || g.callBidder == 'Z') ? c.doubledAs[2] : g.callBidder;
        const bool ns = bidder == 'N' || bidder == 'S';
        setCall(ns ? g.nsLastBid : g.ewLastBid, c.lastBid);
        setCall(ns ? g.nsSavedCallA : g.ewSavedCallA, c.savedA);
        if (c.charsA[0] != '\0') {
            g.auctionCharsA[2] = c.charsA[0];
            g.auctionCharsA[3] = c.charsA[1];
        }
        determineDeclarer();
        EXPECT_EQ(g.contractDeclarer, c.declarer);
        EXPECT_EQ(g.dummyLetter, c.dummy);
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

// West opens 1NT, East transfers with 2d, South overcalls 2h and West passes; East bids 4h
// himself and South doubles. West never bid hearts, so East declares although the transfer
// pointed at West; the notrump bidder declares the transfer suit only once he has bid it.
TEST_F(StartOfPlayTest, TransferSuitBidByTheResponderAfterInterferenceIsHis) {
    struct Case {
        const char* what;
        std::vector<CallString> history;  // from West, the dealer
        Seat declarer;
        char dummy;
    };
    const Case cases[] = {
        {"West passed over 2h: East declares",
         {"1t", "P", "2d", "2h", "P", "3h", "4h", "Db", "P", "P", "P"}, kEast, 'W'},
        {"West bid hearts at his turn: West declares",
         {"1t", "P", "2d", "2h", "3h", "P", "4h", "Db", "P", "P", "P"}, kWest, 'E'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetSharedGlobalForTests();
        g.auctionCharsA.fill('0');
        g.dealerSeat = kWest;
        g.auctionHistory = c.history;
        g.actingLetter = 'S';
        g.auctionFlagB = 1;
        g.callLevel = '4';
        g.callStrain = 'h';
        g.callBidder = 'D';
        setCall(g.doubledContract, "4hE");
        setCall(g.ewLastBid, "1tW");
        setCall(g.ewSavedCallA, "2dE");
        setCall(g.ewSavedCallE, "4hE");
        determineDeclarer();
        EXPECT_EQ(g.contractDeclarer, c.declarer);
        EXPECT_EQ(g.dummyLetter, c.dummy);
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

// North opens 1NT and the user, South, bids 3h, a call the engine keeps no record of; North
// raises to 4h. The side's records show only North's hearts, but South bid them first in the
// auction and declares; an opponent's earlier bid of the suit does not count for the side.
TEST_F(StartOfPlayTest, TheFirstOfThePairToBidTheStrainInTheAuctionDeclares) {
    struct Case {
        const char* what;
        std::vector<CallString> history;  // from North, the dealer
        Seat declarer;
        char dummy;
    };
    const Case cases[] = {
        {"South's unrecorded 3h", {"1t", "P", "3h", "P", "4h", "P", "P", "P"}, kSouth, 'N'},
        {"East's 2h before South's 3h",
         {"1t", "2h", "3h", "P", "4h", "P", "P", "P"}, kSouth, 'N'},
        {"North bid hearts before South", {"1h", "P", "3h", "P", "4h", "P", "P", "P"}, kNorth,
         'S'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetSharedGlobalForTests();
        g.auctionCharsA.fill('0');
        g.dealerSeat = kNorth;
        g.auctionHistory = c.history;
        g.actingLetter = 'N';
        g.callLevel = '4';
        g.callStrain = 'h';
        g.callBidder = 'N';
        setCall(g.nsLastBid, "4hN");
        determineDeclarer();
        EXPECT_EQ(g.contractDeclarer, c.declarer);
        EXPECT_EQ(g.dummyLetter, c.dummy);
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

TEST_F(StartOfPlayTest, FirstToNameTestReportsWhetherTheBidderDeclares) {
    struct Case {
        const char* lastBid;
        char result;
        Flag bidderDeclares;
    };
    const Case cases[] = {{"1hE", 'E', 1}, {"1hW", 'W', 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastBid);
        g.callLevel = '4';
        g.callStrain = 'h';
        g.callBidder = 'E';
        g.bidderSeat = kEast;
        setCall(g.ewLastBid, c.lastBid);
        char out = kUnset;
        Flag bidderDeclares = 9;
        EXPECT_EQ(findDeclarerLetter(out, bidderDeclares), c.result);
        EXPECT_EQ(bidderDeclares, c.bidderDeclares);
        EXPECT_EQ(g.dummyLetter, c.result == 'E' ? 'W' : 'E');
    }
}

TEST_F(StartOfPlayTest, ContractWithoutABidderIsALogicErrorAndKeepsTheOldDeclarer) {
    struct Case {
        const char* what;
        char bidder;
        const char* doubledAs;
    };
    const Case cases[] = {
        {"redoubled with no bidder noted", kRedoubledMark, "1t "},
        {"doubled with no bidder noted", kDoubledMark, "1t "},
        {"no bidder at all", kUnset, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g.logicErrorFlag = 0;
        g.callLevel = '1';
        g.callStrain = 't';
        g.callBidder = c.bidder;
        setCall(g.doubledContract, c.doubledAs);
        setCall(g.ewLastBid, "1tE");
        g.contractDeclarer = kEast;
        g.dummyLetter = 'W';
        determineDeclarer();
        EXPECT_EQ(g.logicErrorFlag, 1);
        EXPECT_EQ(g.contractDeclarer, kEast);
        EXPECT_EQ(g.dummyLetter, 'W');
    }
}

// ---- Declarer after a bid auction --------------------------------------------------------

using AuctionEndTest = AuctionTest;

TEST_F(AuctionEndTest, ContractDeclarerDummyAndLeaderAfterTheCalls) {
    struct Case {
        const char* what;
        Seat dealer;
        std::initializer_list<std::string_view> calls;
        Seat declarer;
        char dummy;
        Suit trumps;
        Seat leader;
    };
    const Case cases[] = {
        {"1h by North raised to 4h by South", kNorth, {"1h", "P", "4h", "P", "P", "P"}, kNorth,
         'S', kHearts, kEast},
        {"1s by East raised by West", kEast, {"1s", "P", "2s", "P", "P", "P"}, kEast, 'W',
         kSpades, kSouth},
        {"1NT by East raised to 3NT", kNorth, {"P", "1t", "P", "3t", "P", "P", "P"}, kEast, 'W',
         kNoSuit, kSouth},
        {"South's diamonds raised by North", kSouth, {"1d", "P", "3d", "P", "P", "P"}, kSouth,
         'N', kDiamonds, kWest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        newBoard(c.dealer);
        g.optStopConvAlerts = 1;
        calls(c.dealer, c.calls);
        recordFinalContract();
        g.trickPosition = 1;
        startPlayPhase();
        EXPECT_EQ(g.contractDeclarer, c.declarer);
        EXPECT_EQ(g.dummyLetter, c.dummy);
        EXPECT_EQ(g.trumpSuit, c.trumps);
        EXPECT_EQ(g.trumpContract, c.trumps != kNoSuit ? 1 : 0);
        EXPECT_EQ(g.curSeat, c.leader);
        EXPECT_EQ(g.bidderSeat, c.leader);
        EXPECT_TRUE(handsInPlayAgreeWithDeal());
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

// ---- The start of the play ----------------------------------------------------------------

TEST_F(StartOfPlayTest, OpeningLeadPositionLoadsHandsAndNotesDummy) {
    struct Case {
        char bidder;
        char strain;
        Seat declarer;
        char dummy;
        Seat leader;
        std::int32_t dummyPoints;
        PerSuit<std::int32_t> dummyLengths;  // spades, hearts, clubs, diamonds
        Suit longestWithDummy;
        Flag trumpContract;
    };
    const Case cases[] = {
        {'N', 's', kNorth, 'S', kEast, 11, {0, 4, 4, 5, 0}, kSpades, 1},
        {'E', 'd', kEast, 'W', kSouth, 12, {0, 1, 3, 2, 7}, kDiamonds, 1},
        {'S', 't', kSouth, 'N', kWest, 9, {0, 5, 3, 2, 3}, kSpades, 0},
        {'W', 't', kWest, 'E', kNorth, 8, {0, 3, 3, 4, 3}, kDiamonds, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bidder);
        ASSERT_TRUE(dealFromPbn(kBoard));
        endAuctionWith('3', c.strain, c.bidder);
        startAtTheLead();

        EXPECT_EQ(g.contractDeclarer, c.declarer);
        EXPECT_EQ(g.dummyLetter, c.dummy);
        EXPECT_EQ(g.trumpContract, c.trumpContract);
        // The opening leader is the acting seat and under the cursor.
        EXPECT_EQ(g.bidderSeat, c.leader);
        EXPECT_EQ(g.curSeat, c.leader);
        EXPECT_EQ(g.trickPosition, 1);
        // Every hand is in play as dealt.
        EXPECT_TRUE(handsInPlayAgreeWithDeal());
        for (Seat seat = kNorth; seat <= kWest; ++seat) {
            int cards = 0;
            for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
                for (int slot = 1; slot <= 13; ++slot) {
                    if (g.handCards[seat][suit][slot].rank != 0) ++cards;
                }
            }
            EXPECT_EQ(cards, 13) << "seat " << seat;
        }
        // Dummy's points and lengths as play begins.
        EXPECT_EQ(g.playSeatHcp, c.dummyPoints);
        for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
            EXPECT_EQ(g.dummyOriginalLengths[suit], c.dummyLengths[suit]) << "suit " << suit;
            EXPECT_EQ(g.dummyHeldCounts[suit], c.dummyLengths[suit]) << "suit " << suit;
        }
        EXPECT_EQ(g.notrumpLeadSuit, c.longestWithDummy);
        EXPECT_EQ(g.penaltyCardState, 0);
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

TEST_F(StartOfPlayTest, EachCardOfTheFirstTrickMakesTheSeatToPlayTheActingSeat) {
    // Declarer's left-hand opponent leads; the others follow clockwise.
    const char bidders[] = {'N', 'E', 'S', 'W'};
    for (char bidder : bidders) {
        const Seat declarer = seatNumber(bidder);
        ASSERT_TRUE(dealFromPbn(kBoard));
        endAuctionWith('4', 'h', bidder);
        startAtTheLead();
        for (TrickPosition position = 2; position <= 4; ++position) {
            SCOPED_TRACE(std::string{bidder} + " position " + std::to_string(position));
            g.trickPosition = position;
            startPlayPhase();
            const Seat toPlay = (declarer + position - 1) % 4 + 1;
            EXPECT_EQ(g.bidderSeat, toPlay);
            EXPECT_EQ(g.curSeat, toPlay);
            EXPECT_EQ(g.trickPosition, position);
            EXPECT_EQ(g.contractDeclarer, declarer);
        }
    }
}

TEST_F(StartOfPlayTest, MenuEntriesOfTheStartOfPlay) {
    struct Case {
        char bidder;
        bool hint;  // after the opening-lead set-up
        bool replayCards;
    };
    // North declares: the user plays both hands, and the hint comes back after the planning.
    // East declares: "Replay Cards" waits for the first card.
    const Case cases[] = {
        {'N', true, false}, {'E', false, false}, {'S', false, true}, {'W', false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bidder);
        ASSERT_TRUE(dealFromPbn(kBoard));
        g.menuEnabled.clear();
        endAuctionWith('2', 's', c.bidder);
        startAtTheLead();
        EXPECT_EQ(g.menuEnabled["Hint"], c.hint);
        EXPECT_EQ(g.menuEnabled["Replay Cards"], c.replayCards);
    }
}

TEST_F(StartOfPlayTest, NorthDeclarerOnHoldStopsBeforeThePlanning) {
    endAuctionWith('4', 's', 'N');
    g.menuEnabled["Hint"] = true;
    g.tableHoldFlags[1] = 1;
    startAtTheLead();
    EXPECT_EQ(g.contractDeclarer, kNorth);
    EXPECT_EQ(g.dummyLetter, 'S');
    EXPECT_FALSE(g.menuEnabled["Hint"]);
    EXPECT_EQ(g.solidSuitRunNs, 0);  // no planning yet
}

TEST_F(StartOfPlayTest, PassedOutDealHasNoPlay) {
    struct Case {
        const char* what;
        char level;
        char bidder;
        std::vector<std::string> history;
        bool plays;
    };
    const Case cases[] = {
        {"four passes", '0', kUnset, {"P", "P", "P", "P"}, false},
        {"counters alone, a one-level doubled contract", '1', 'D', {}, false},
        {"a three-level doubled contract", '3', 'D', {}, true},
        // Every pass counter can stand at 1 after a low bid was doubled and passed out; the
        // bid in the auction says the deal is played.
        {"1s doubled and passed out", '1', 'D', {"P", "1d", "P", "1s", "Db", "P", "P", "P"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(dealFromPbn(kBoard));
        g.auctionHistory = c.history;
        g.northPassCount = g.eastPassCount = g.southPassCount = g.westPassCount = 1;
        g.callLevel = c.level;
        g.callStrain = c.level == '0' ? 'b' : 's';
        g.callBidder = c.bidder;
        setCall(g.doubledContract, std::string{c.level, 's', 'S'});
        setCall(g.nsLastBid, std::string{c.level, 's', 'S'});
        g.dummyLetter = kUnset;
        startAtTheLead();
        EXPECT_EQ(g.contractDeclarer != kNoSeat, c.plays);
        EXPECT_EQ(g.dummyLetter != kUnset, c.plays);
        EXPECT_TRUE(g.menuEnabled["Replay Cards"]);
    }
}

TEST_F(StartOfPlayTest, ReplayKeepsTheDeclarerAlreadyFound) {
    endAuctionWith('4', 'h', 'N');
    startAtTheLead();
    ASSERT_EQ(g.contractDeclarer, kNorth);
    // Records that would now name South do not move declarer during a replay.
    setCall(g.nsLastBid, "2hS");
    g.replayMode = 1;
    startAtTheLead();
    EXPECT_EQ(g.contractDeclarer, kNorth);
    EXPECT_EQ(g.bidderSeat, kEast);
}

// North opens 1NT, the user (South) bids 3h and North raises to 4h: South declares. "Replay
// Cards" after the score sheet closed (the auction is cleared) keeps South as declarer, although
// the side's records show only North's hearts.
TEST_F(StartOfPlayTest, ReplayOfCardsAfterTheAuctionIsClearedKeepsDeclarer) {
    g.dealerSeat = kNorth;
    g.auctionHistory = {"1t", "P", "3h", "P", "4h", "P", "P", "P"};
    endAuctionWith('4', 'h', 'N');
    startAtTheLead();
    ASSERT_EQ(g.contractDeclarer, kSouth);
    g.auctionHistory.clear();
    EXPECT_FALSE(ui_logic::startReplayOfCards());
    EXPECT_EQ(g.contractDeclarer, kSouth);
    EXPECT_EQ(g.dummyLetter, 'N');
    EXPECT_EQ(g.curSeat, kWest);
}

// The same auction: once West has led, the start of play for the rest of the first trick keeps
// South as declarer though the auction has been cleared meanwhile (the records name North).
TEST_F(StartOfPlayTest, TheRestOfTheFirstTrickKeepsDeclarer) {
    g.dealerSeat = kNorth;
    g.auctionHistory = {"1t", "P", "3h", "P", "4h", "P", "P", "P"};
    endAuctionWith('4', 'h', 'N');
    startAtTheLead();
    ASSERT_EQ(g.contractDeclarer, kSouth);
    g.auctionHistory.clear();
    g.currentTrick[1] = g.handCards[kWest][kDiamonds][1];
    g.currentTrick[1].seat = kWest;
    g.trickPosition = 2;
    startPlayPhase();
    EXPECT_EQ(g.contractDeclarer, kSouth);
    EXPECT_EQ(g.dummyLetter, 'N');
}

// A claim made while the first trick was on the table leaves its cards there; the next deal
// starts with the trick in progress empty, so its declarer is found at its own opening lead
// rather than kept from the deal before.
TEST_F(StartOfPlayTest, TheNextDealFindsItsOwnDeclarerAfterAClaimInTheFirstTrick) {
    g.dealerSeat = kNorth;
    g.auctionHistory = {"1t", "P", "3h", "P", "4h", "P", "P", "P"};
    endAuctionWith('4', 'h', 'N');
    startAtTheLead();
    ASSERT_EQ(g.contractDeclarer, kSouth);
    g.currentTrick[1] = g.handCards[kWest][kDiamonds][1];
    g.currentTrick[1].seat = kWest;

    resetForNewDeal();
    g.dealerSeat = kEast;
    g.auctionHistory = {"1s", "P", "2t", "P", "4s", "P", "P", "P"};
    endAuctionWith('4', 's', 'E');
    startAtTheLead();
    EXPECT_EQ(g.contractDeclarer, kEast);
    EXPECT_EQ(g.dummyLetter, 'W');
}

TEST_F(StartOfPlayTest, DeclarerSidePlansItsLongSuitsAtTheStart) {
    // North declares spades: AKQ72 opposite J654 and T98 opposite AKQJ are both worth running;
    // the long hand of spades is North, of hearts South (dummy).
    endAuctionWith('4', 's', 'N');
    startAtTheLead();
    EXPECT_EQ(g.solidSuitRunNsBySuit[kSpades].flag, 1);
    EXPECT_EQ(g.solidSuitRunNsBySuit[kSpades].seat, kNorth);
    EXPECT_EQ(g.solidSuitRunNsBySuit[kHearts].flag, 1);
    EXPECT_EQ(g.solidSuitRunNsBySuit[kHearts].seat, kSouth);
    EXPECT_EQ(g.solidSuitRunNsBySuit[kClubs].flag, 0);
    EXPECT_EQ(g.solidSuitRunNsBySuit[kDiamonds].flag, 0);
    EXPECT_EQ(g.solidSuitRunEw, 0);
}

TEST_F(StartOfPlayTest, TheDeclaringSidesTrumpLengthAsDealtIsTheTrumpPlansCount) {
    // North and South hold nine spades and seven hearts between them; notrump has no trumps.
    struct Row {
        char strain;
        char bidder;
        int trumps;
    };
    const Row rows[] = {{'s', 'N', 9}, {'h', 'S', 7}, {'t', 'N', 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.strain);
        SetUp();
        g.planTrickTarget = 5;
        endAuctionWith('4', row.strain, row.bidder);
        startAtTheLead();
        EXPECT_EQ(g.trumpFitLength, row.trumps);
        EXPECT_EQ(g.planTrickTarget, row.trumps);
    }
}

TEST_F(StartOfPlayTest, DummyVoidIsNotedWhenDummyComesDown) {
    // North declares; dummy South is void in diamonds, noted once South is to play.
    endAuctionWith('4', 's', 'N');
    startAtTheLead();
    g.trickPosition = 2;
    startPlayPhase();
    EXPECT_EQ(g.trickShownOut[2][kDiamonds], 1);  // blocks N, S, E, W
    EXPECT_EQ(g.trickShownOut[2][kClubs], 0);
}

// ---- Loading hands, the first card, tricks won --------------------------------------------

TEST_F(StartOfPlayTest, LoadingKeepsTheHandOfASeatWithACardInThePenaltyPile) {
    loadHandForPlayOfSeat(kSouth);
    // South has put the jack of spades in the penalty pile: it has left the hand.
    g.penaltyCard = TheDeckRec{kJack, kSpades, 0, kSouth};
    g.handCards[kSouth][kSpades] = {};
    loadSouthHandForPlay();
    EXPECT_EQ(g.handCards[kSouth][kSpades][1].rank, 0);
    EXPECT_EQ(g.bidderSeat, kSouth);
    EXPECT_EQ(g.actingHeldCounts[kSpades], 0);
    EXPECT_EQ(g.actingHeldCounts[kHearts], 4);
    // West has no card in the pile: its hand is loaded whole.
    g.handCards[kWest] = {};
    loadHandForPlayOfSeat(kWest);
    EXPECT_EQ(g.handCards[kWest][kDiamonds][1].rank, kAce);
    EXPECT_EQ(g.actingHeldCounts[kDiamonds], 7);
}

TEST_F(StartOfPlayTest, FirstCardOfSeatPlaysTheTopOfItsFirstSuit) {
    struct Case {
        const char* what;
        TheDeckRec penalty;
        Suit suit;
        Rank rank;
    };
    const Case cases[] = {
        {"spades first", {}, kSpades, kJack},
        {"the suit of its penalty card", {kTwo, kClubs, 0, kSouth}, kClubs, kTen},
        {"another seat's penalty card", {kTwo, kClubs, 0, kNorth}, kSpades, kJack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadHandForPlayOfSeat(kSouth);
        g.penaltyCard = c.penalty;
        g.currentTrick = {};
        g.trickWinningCard = {};
        playFirstCardOfSeat();
        EXPECT_EQ(g.curSuit, c.suit);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.curCardIndex, 1);
        // Led to the trick: it is the card to play.
        EXPECT_EQ(g.trickWinningCard.rank, c.rank);
        EXPECT_EQ(g.trickWinningCard.suit, c.suit);
        EXPECT_EQ(g.trickWinningCard.seat, kSouth);
    }
    // A seat with no card left plays nothing.
    g.handCards[kSouth] = {};
    g.penaltyCard = {};
    playFirstCardOfSeat();
    EXPECT_EQ(g.curSuit, kDiamonds);
}

TEST_F(StartOfPlayTest, TricksWonCountForNorthSouthOnly) {
    struct Case {
        Seat winner;
        Flag claiming;
        std::int32_t won;
    };
    const Case cases[] = {
        {kNorth, 0, 1}, {kSouth, 0, 1}, {kEast, 0, 0}, {kWest, 0, 0}, {kNorth, 1, 0}};
    for (const Case& c : cases) {
        g.nsTricksWon = 0;
        g.playFlagsE[2] = c.claiming;
        g.trickWinningCard = TheDeckRec{kAce, kSpades, 0, c.winner};
        countNsTrickWon();
        EXPECT_EQ(g.nsTricksWon, c.won) << "winner " << c.winner;
    }
}

}  // namespace

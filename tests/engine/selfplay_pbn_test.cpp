// The self-play driver's PBN file read back and every deal replayed through the engine's
// recorders: the hands dealt, the calls made seat by seat, the cards played trick by trick.
// Each deal must reach the contract, declarer and tricks the file gives; damaged files are
// read as errors.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "bench/selfplay.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/core/auction_passes.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/valuation.h"
#include "engine/game/auction_loop.h"
#include "tests/support/auction_state.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/pbn_reader.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"
#include "tests/support/selfplay_options.h"

namespace {

struct RunCase {
    const char* name;
    std::uint64_t seed;
    int deals;
    bool chicago;
    bool engineSouth;
    bool plain;
};

// With every table action (claims, undos, replays and rebids among them), and with the engine
// at South.
const RunCase kRuns[] = {
    {"RubberAtTheTable", 21, 24, false, false, false},
    {"ChicagoEngineAtSouth", 22, 16, true, true, false},
    {"RubberEngineAlone", 23, 16, false, true, true},
};

std::string writtenGames(const RunCase& c, selfplay::Summary& summary) {
    std::ostringstream pbn;
    selfplay::Options options = selfPlayOptions(c.seed, c.deals, c.chicago, c.engineSouth, c.plain);
    options.pbn = &pbn;
    summary = selfplay::run(options, nullptr);
    return pbn.str();
}

// One call made for the seat as the bidding rules record theirs.
void recordCallFor(Seat seat, const std::string& call) {
    AGlobal& g = sharedGlobal();
    evaluateHandOf(seat);
    loadBidderHandPoints();
    if (call == "P") {
        recordPass();
        countPassForLho();
    } else if (call == "Db" || call == "RD") {
        recordDouble();
        recordDoubleOrRedouble();
        finishCallBookkeeping();
    } else {
        // The call was made: no rule of the recorder refuses it as too weak.
        g.bidDecidedFlag = 1;
        g.newBidLevel = call[0];
        makeCall(call[1]);
        g.bidDecidedFlag = 0;
    }
}

// The first of the side that made the last bid to name its strain.
Seat declarerByTheLaws(const PbnGameRecord& game) {
    Seat bidder = kNoSeat;
    char strain = ' ';
    for (std::size_t k = 0; k < game.auction.size(); ++k) {
        if (game.auction[k].size() == 2 && game.auction[k][0] >= '1' && game.auction[k][0] <= '7') {
            bidder = static_cast<Seat>((game.dealer - 1 + static_cast<int>(k)) % 4 + 1);
            strain = game.auction[k][1];
        }
    }
    for (std::size_t k = 0; k < game.auction.size(); ++k) {
        const Seat seat = static_cast<Seat>((game.dealer - 1 + static_cast<int>(k)) % 4 + 1);
        if ((seat == bidder || seat == partnerOf(bidder)) && game.auction[k].size() == 2 &&
            game.auction[k][1] == strain && game.auction[k][0] >= '1' &&
            game.auction[k][0] <= '7') {
            return seat;
        }
    }
    return kNoSeat;
}

::testing::AssertionResult replays(const PbnGameRecord& game) {
    AGlobal& g = sharedGlobal();
    resetSharedGlobalForTests();
    if (!dealFromPbn(game.deal, game.dealer)) return ::testing::AssertionFailure() << "no deal";
    g.nsVulnerable = game.nsVulnerable ? 1 : 0;
    g.ewVulnerable = game.ewVulnerable ? 1 : 0;

    for (std::size_t k = 0; k < game.auction.size(); ++k) {
        if (g.auctionOverFlag || g.auctionEndedMark) {
            return ::testing::AssertionFailure() << "the auction ended before call " << k + 1;
        }
        const Seat seat = static_cast<Seat>((game.dealer - 1 + static_cast<int>(k)) % 4 + 1);
        recordCallFor(seat, game.auction[k]);
        settleAuctionEnd(game.dealer, g.auctionHistory.size() <= 4 ? 1 : 2);
        if (g.auctionHistory.size() != k + 1 || g.auctionHistory[k] != game.auction[k]) {
            return ::testing::AssertionFailure()
                   << "call " << k + 1 << " (" << game.auction[k] << ") was recorded as "
                   << (g.auctionHistory.size() > k ? g.auctionHistory[k] : "nothing");
        }
        if (g.logicErrorFlag) {
            return ::testing::AssertionFailure() << "a logic error at call " << k + 1;
        }
    }
    if (game.level == 0) {
        if (!g.auctionEndedMark || g.auctionOverFlag) {
            return ::testing::AssertionFailure() << "the auction was not passed out";
        }
        return ::testing::AssertionSuccess();
    }
    if (!g.auctionOverFlag) {
        std::string calls;
        for (const std::string& call : game.auction) calls += " " + call;
        return ::testing::AssertionFailure() << "the auction" << calls << " did not end";
    }
    if (g.callLevel - '0' != game.level || g.callStrain != game.strain ||
        g.doubleFactor != game.factor) {
        return ::testing::AssertionFailure()
               << "the contract is " << g.callLevel << g.callStrain << " x" << g.doubleFactor
               << ", the file says " << game.level << game.strain << " x" << game.factor;
    }
    // Declarer by the laws: the first of the contracting side to name the strain. (The engine
    // reads it from records the bidding rules keep, which the recorders alone do not.)
    if (const Seat declarer = declarerByTheLaws(game); declarer != game.declarer) {
        return ::testing::AssertionFailure() << "the auction makes seat " << declarer
                                             << " declarer, the file says " << game.declarer;
    }
    if (game.openingLeader != lhoOf(game.declarer)) {
        return ::testing::AssertionFailure() << "the play starts at seat " << game.openingLeader;
    }

    startPlayForTest(game.declarer, g.trumpSuit, g.callLevel);
    for (std::size_t t = 0; t < game.tricks.size(); ++t) {
        for (int k = 0; k < 4; ++k) {
            const Seat seat = seatToPlay();
            const std::string& card =
                game.tricks[t][static_cast<std::size_t>(pbnPlayColumn(game.openingLeader, seat))];
            ::testing::AssertionResult played = playCard(card);
            if (!played) return played << " (trick " << t + 1 << ")";
        }
        clearTrickFromTable();
    }
    if (::testing::AssertionResult whole = playInvariantsHold(); !whole) return whole;
    const int played = g.tricksPlayed;
    const int taken = isNorthSouth(game.declarer) ? g.nsTricksWon : played - g.nsTricksWon;
    // A deal played out takes the tricks written; a claim stops the cards early, and its
    // result lies between the tricks taken and those plus the tricks not played.
    const bool inRange = played == 13 ? taken == game.result
                                      : game.result >= taken && game.result <= taken + 13 - played;
    if (!inRange) {
        return ::testing::AssertionFailure() << "declarer took " << taken << " of " << played
                                             << " tricks, the result is " << game.result;
    }
    return ::testing::AssertionSuccess();
}

class SelfPlayPbn : public RecordTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(SelfPlayPbn, EveryWrittenDealReplaysToItsContractAndResult) {
    const RunCase& c = GetParam();
    selfplay::Summary summary;
    const std::string text = writtenGames(c, summary);
    EXPECT_TRUE(summary.violations.empty());
    const PbnReading reading = readPbnGames(text);
    ASSERT_EQ(reading.error, "");
    ASSERT_EQ(static_cast<int>(reading.games.size()), c.deals);
    int playedOut = 0;
    for (const PbnGameRecord& game : reading.games) {
        const std::string board = game.tags.at("Board");
        EXPECT_EQ(board, std::to_string(&game - reading.games.data() + 1));
        EXPECT_EQ(game.tags.at("Scoring"), c.chicago ? "Chicago" : "Rubber");
        EXPECT_TRUE(replays(game)) << "board " << board << "\n" << game.deal;
        if (game.tricks.size() == 13) ++playedOut;
    }
    EXPECT_GT(playedOut, 0);
}

INSTANTIATE_TEST_SUITE_P(Runs, SelfPlayPbn, ::testing::ValuesIn(kRuns),
                         [](const auto& info) { return std::string(info.param.name); });

// A game written by hand: 4S by South, West leads, North-South take ten tricks.
constexpr const char* kHandWrittenGame =
    "[Event \"?\"]\n[Site \"-\"]\n[Date \"2026.01.01\"]\n[Board \"1\"]\n"
    "[Dealer \"N\"]\n[Vulnerable \"EW\"]\n"
    "[Deal \"N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765\"]\n"
    "[Declarer \"S\"]\n[Contract \"3NTX\"]\n[Result \"8\"]\n"
    "[Auction \"N\"]\n1S Pass 3NT X\nAP\n"
    "[Play \"W\"]\nHA SA H8 H5\n*\n";

// Damaged text is an error that says what is wrong, never a crash.
TEST(PbnReader, DamagedTextIsAnError) {
    const PbnReading whole = readPbnGames(kHandWrittenGame);
    ASSERT_EQ(whole.error, "");
    ASSERT_EQ(whole.games.size(), 1u);
    const PbnGameRecord& game = whole.games[0];
    EXPECT_EQ(game.auction, (std::vector<std::string>{"1s", "P", "3t", "Db", "P", "P", "P"}));
    EXPECT_EQ(game.level, 3);
    EXPECT_EQ(game.strain, 't');
    EXPECT_EQ(game.factor, 2);
    EXPECT_EQ(game.declarer, kSouth);
    EXPECT_EQ(game.result, 8);
    EXPECT_TRUE(game.ewVulnerable && !game.nsVulnerable);
    ASSERT_EQ(game.tricks.size(), 1u);
    EXPECT_EQ(game.tricks[0][static_cast<std::size_t>(pbnPlayColumn(kWest, kNorth))], "SA");

    struct Damage {
        const char* what;
        const char* from;
        const char* to;
        const char* error;  // a part of the message
    };
    const Damage damages[] = {
        {"a deal tag cut short", "432.AKQJ.T98.765\"]", "432.AK", "cut short"},
        {"a deal of two hands", " 765.432.AKQJ.T98 432.AKQJ.T98.765", "", "four hands"},
        {"a card named twice", "N:AKQJ", "N:AKQT", "named twice"},
        {"an unknown card", "HA SA", "HA SX", "no card"},
        {"an unknown suit", "H8 H5", "H8 Z5", "no card"},
        {"a trick of three columns", "HA SA H8 H5", "HA SA H8", "columns"},
        {"an unknown call", "3NT X", "3NT Y", "no call"},
        {"a contract that is none", "3NTX", "8NT", "no contract"},
        {"a result past thirteen", "\"8\"", "\"14\"", "count of tricks"},
        {"no dealer", "[Dealer \"N\"]\n", "", "Dealer is missing"},
        {"a dealer that is no seat", "[Dealer \"N\"]", "[Dealer \"Q\"]", "no seat"},
        {"a tag without its value", "[Board \"1\"]", "[Board", "cut short"},
    };
    for (const Damage& d : damages) {
        std::string text = kHandWrittenGame;
        const std::size_t at = text.find(d.from);
        ASSERT_NE(at, std::string::npos) << d.what;
        text.replace(at, std::string(d.from).size(), d.to);
        const PbnReading reading = readPbnGames(text);
        EXPECT_NE(reading.error.find(d.error), std::string::npos)
            << d.what << ": \"" << reading.error << "\"";
    }
    // Every prefix of the text reads without a crash.
    const std::string text = kHandWrittenGame;
    for (std::size_t n = 0; n <= text.size(); ++n) (void)readPbnGames(text.substr(0, n));
}

}  // namespace

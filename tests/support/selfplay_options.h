// The self-play driver's options for a test run: seed, deals, scoring, the engine at South, and
// the plain habits (calls and cards only) when asked; and one board played alone from the
// driver's own arguments.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "bench/selfplay.h"

inline selfplay::Options selfPlayOptions(std::uint64_t seed, int deals, bool chicago,
                                         bool engineSouth, bool plain) {
    selfplay::Options options;
    options.seed = seed;
    options.deals = deals;
    options.chicago = chicago;
    options.engineSouth = engineSouth;
    if (plain) options.habits = selfplay::plainHabits();
    return options;
}

// Plays one board alone from the driver's arguments (a run's replay line: "--deal", "--dealer",
// "--vul", "--below-the-line", "--conventions", …) and expects it to end clean: no law or record
// broken, the board played, and no card of the rules replaced by the leading tree's guard or
// overruled at the exit.
inline void expectBoardPlaysClean(const std::vector<std::string>& arguments) {
    selfplay::Options options;
    std::string pbnPath;
    ASSERT_EQ(selfplay::readArguments(arguments, options, pbnPath), "");
    std::ostringstream report;
    const selfplay::Summary summary = selfplay::run(options, &report);
    EXPECT_TRUE(summary.violations.empty()) << report.str();
    EXPECT_EQ(summary.played, 1) << report.str();
    EXPECT_EQ(summary.answersReplaced, 0) << report.str();
    EXPECT_EQ(summary.answersOverruled, 0) << report.str();
}

// A board of a table of replayed boards: its name in a failure, and the driver's arguments.
struct ReplayedBoard {
    const char* name;
    std::vector<std::string> arguments;
};

// Every board of the table played alone and clean, each named in a failure.
inline void expectBoardsPlayClean(const std::vector<ReplayedBoard>& boards) {
    for (const ReplayedBoard& board : boards) {
        SCOPED_TRACE(board.name);
        expectBoardPlaysClean(board.arguments);
    }
}

// The auction of the board the driver's arguments give, as its report prints it (the calls
// apart by spaces: "1d P 1s P 2c"), the board played with no law or record broken.
inline std::string replayedAuction(const std::vector<std::string>& arguments) {
    selfplay::Options options;
    std::string pbnPath;
    EXPECT_EQ(selfplay::readArguments(arguments, options, pbnPath), "");
    std::ostringstream report;
    const selfplay::Summary summary = selfplay::run(options, &report);
    EXPECT_TRUE(summary.violations.empty()) << report.str();
    std::istringstream lines(report.str());
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("  auction ", 0) == 0) return line.substr(10);
    }
    return "no auction: " + report.str();
}

// A board of a table of replayed auctions: its name in a failure, the driver's arguments and
// the auction the engine bids on it.
struct ReplayedAuctionRow {
    const char* name;
    std::vector<std::string> deal;  // the driver's arguments
    std::string auction;
};

// Every board of the table bid as its row says, each named in a failure.
inline void expectReplayedAuctions(const std::vector<ReplayedAuctionRow>& rows) {
    for (const ReplayedAuctionRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(replayedAuction(row.deal), row.auction);
    }
}

// The self-play driver's replay of a given deal (the hands, dealer, vulnerability and perhaps
// the auction, the engine at every seat) and its trace of who decided each computer call and
// card.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "bench/selfplay.h"
#include "tests/support/record_fixture.h"

namespace {

// North deals, both vulnerable; the engine's own auction is P 1C 1H 1S P 2C P P P: East rebids
// his six clubs over partner's 1S, and South's five-card heart overcall is not rebid.
constexpr const char* kDeal =
    "N:53.J8.KQ984.J542 J96.43.A7.AKT983 K87.AQT62.J65.76 AQT42.K975.T32.Q";

selfplay::Options givenDealOptions(const char* auction, bool trace) {
    selfplay::Options options;
    selfplay::GivenDeal given;
    given.deal = kDeal;
    given.dealer = 1;
    given.nsVulnerable = true;
    given.ewVulnerable = true;
    EXPECT_TRUE(selfplay::readAuctionText(auction, given.auction));
    options.given = given;
    options.deals = 1;
    options.engineSouth = true;
    options.habits = selfplay::plainHabits();
    options.verbose = true;
    options.trace = trace;
    return options;
}

// A given deal played alone under the given conventions, the engine at South, calls and cards
// only, as an engine-south plain run replays a board.
selfplay::Options givenDealAlone(selfplay::GivenDeal given, const char* conventionWords) {
    selfplay::Options options;
    selfplay::Conventions conventions;
    EXPECT_TRUE(selfplay::readConventions(conventionWords, conventions)) << conventionWords;
    given.conventions = conventions;
    options.given = given;
    options.deals = 1;
    options.engineSouth = true;
    options.habits = selfplay::plainHabits();
    return options;
}

int linesStartingWith(const std::string& report, const std::string& start) {
    std::istringstream lines(report);
    int count = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(start, 0) == 0) ++count;
    }
    return count;
}

using SelfPlayReplay = RecordTest;

TEST_F(SelfPlayReplay, PlaysTheGivenHandsWithTheirDealerAndVulnerability) {
    std::ostringstream out;
    const selfplay::Summary s = selfplay::run(givenDealOptions("", false), &out);
    const std::string report = out.str();
    EXPECT_TRUE(s.violations.empty()) << report;
    EXPECT_EQ(s.played, 1);
    EXPECT_EQ(s.southChoices, 0);
    EXPECT_NE(report.find("dealer N, vulnerable both"), std::string::npos) << report;
    EXPECT_NE(report.find(std::string("hands N:53.J8.KQ984.J542 E:J96.43.A7.AKT983 "
                                      "S:K87.AQT62.J65.76 W:AQT42.K975.T32.Q")),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("auction P 1c 1h 1s P 2c P P P"), std::string::npos) << report;
}

TEST_F(SelfPlayReplay, RecordsTheGivenAuctionWhereTheEngineBidsOtherwise) {
    std::ostringstream out;
    const selfplay::Summary s =
        selfplay::run(givenDealOptions("P 1C 1H 1S P P 3NT P P P", false), &out);
    const std::string report = out.str();
    EXPECT_TRUE(s.violations.empty()) << report;
    EXPECT_EQ(s.played, 1);
    EXPECT_NE(report.find("the engine bid P 1c 1h 1s P 2c P P P;"), std::string::npos) << report;
    EXPECT_NE(report.find("auction P 1c 1h 1s P P 3t P P P"), std::string::npos) << report;
    EXPECT_NE(report.find("deal 1: dealer N, 3t by S"), std::string::npos) << report;
}

// A given auction that stops short of its end leaves the deal without a contract: the driver
// gives it up, reports it as abandoned (not as passed out) and counts it apart.
TEST_F(SelfPlayReplay, ReportsADealGivenUpAsAbandoned) {
    std::ostringstream out;
    const selfplay::Summary s = selfplay::run(givenDealOptions("P 1C 1H", false), &out);
    const std::string report = out.str();
    EXPECT_FALSE(s.violations.empty());
    EXPECT_EQ(s.abandoned, 1);
    EXPECT_EQ(s.passedOut, 0);
    EXPECT_EQ(s.played, 0);
    EXPECT_NE(report.find("deal 1: dealer N, abandoned,"), std::string::npos) << report;
    EXPECT_EQ(report.find("passed out,"), std::string::npos) << report;
    EXPECT_NE(report.find("(played 0, passed out 0, abandoned 1)"), std::string::npos) << report;
}

// The rubber's points below the line given with the deal stand on the score sheet as it is
// dealt (the bidding rules read them as part-scores), and the report prints them as given.
TEST_F(SelfPlayReplay, DealsTheGivenDealWithThePointsBelowTheLine) {
    selfplay::Options options = givenDealOptions("", false);
    ASSERT_TRUE(selfplay::readBelowTheLine("0,70,0:100,0,0", options.given->belowTheLine));
    std::ostringstream out;
    const selfplay::Summary s = selfplay::run(options, &out);
    const std::string report = out.str();
    EXPECT_TRUE(s.violations.empty()) << report;
    EXPECT_NE(report.find("dealer N, vulnerable both, below the line 0,70,0:100,0,0"),
              std::string::npos)
        << report;
}

// 1NT by East; South leads the spade four to dummy West's J-10-7, declarer holding K-8-6-5
// and the bare ace-king of clubs under dummy's Q-10-7-2. Dummy ducks with its own lowest
// spade: the card at declarer's count of four, which dummy does not hold, was overruled.
TEST_F(SelfPlayReplay, DummysDuckAtTrickOneIsACardDummyHolds) {
    selfplay::GivenDeal given;
    given.deal = "N:932.A62.A85.J854 K865.QT73.JT9.AK AQ4.J85.Q642.963 JT7.K94.K73.QT72";
    given.dealer = 2;
    ASSERT_TRUE(selfplay::readBelowTheLine("40,0,0:0,0,0", given.belowTheLine));
    const selfplay::Options options = givenDealAlone(
        given, "acol,15-17,no-defence,weak-twos,herbert:acol,12-14,ripstra,weak-twos,gerber,herbert");
    std::ostringstream out;
    const selfplay::Summary s = selfplay::run(options, &out);
    EXPECT_TRUE(s.violations.empty()) << out.str();
    EXPECT_EQ(s.played, 1);
    EXPECT_EQ(s.answersOverruled, 0) << out.str();
}

// A Chicago deal given with its auction as the driver's report prints it (Db, RD): every call
// is recorded as given, East's 3d on a bare seven-card suit over the opponents' bids included
// (the recording's refusal of a weak hand's bid is for calls no rule decided), and the deal is
// played in West's 3NT.
TEST_F(SelfPlayReplay, RecordsEveryGivenCallOfAChicagoDealAndPlaysIt) {
    selfplay::GivenDeal given;
    given.deal = "N:7542.AQ842.AT.32 9.53.9865432.865 63.JT76.KJ7.K974 AKQJT8.K9.Q.AQJT";
    given.dealer = 1;
    given.chicagoDeal = 1;
    ASSERT_TRUE(selfplay::readAuctionText("P P 1d Db RD P P 2d 2h P P 2s P 3d P 3t P P P",
                                          given.auction));
    selfplay::Options options = givenDealAlone(
        given,
        "american,12-14,ripstra,strong-twos:acol,16-18,no-defence,strong-twos,lebensohl,benjamin");
    options.chicago = true;
    options.verbose = true;
    std::ostringstream out;
    const selfplay::Summary s = selfplay::run(options, &out);
    const std::string report = out.str();
    EXPECT_TRUE(s.violations.empty()) << report;
    EXPECT_EQ(s.played, 1) << report;
    EXPECT_NE(report.find("auction P P 1d Db RD P P 2d 2h P P 2s P 3d P 3t P P P"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("3t by W"), std::string::npos) << report;
}

TEST(SelfPlayBelowTheLine, ReadsNorthSouthsGamesThenEastWests) {
    struct Case {
        const char* text;
        bool read;
        selfplay::BelowTheLine rows;
    };
    const Case cases[] = {
        {"70,0,0:0,40,0", true, {0, 70, 0, 0, 0, 40, 0}},
        {"70:40", true, {0, 70, 0, 0, 40, 0, 0}},
        {"0,0,120:0,0,0", true, {0, 0, 0, 120, 0, 0, 0}},
        {"70,0,0", false, {}},          // no East-West part
        {"70,0,0,0:0", false, {}},      // four games
        {"70,x,0:0,0,0", false, {}},    // no number
        {"70,,0:0,0,0", false, {}},     // a game left empty
    };
    for (const Case& c : cases) {
        selfplay::BelowTheLine rows{};
        EXPECT_EQ(selfplay::readBelowTheLine(c.text, rows), c.read) << c.text;
        if (c.read) {
            EXPECT_EQ(rows, c.rows) << c.text;
            EXPECT_EQ(selfplay::readBelowTheLine(selfplay::belowTheLineText(rows), rows), true);
        }
    }
    EXPECT_EQ(selfplay::belowTheLineText({0, 70, 0, 0, 0, 40, 0}), "70,0,0:0,40,0");
}

TEST_F(SelfPlayReplay, TracesEveryCallAndCardWithoutChangingTheSignature) {
    std::ostringstream plain;
    const selfplay::Summary quiet = selfplay::run(givenDealOptions("", false), &plain);
    std::ostringstream traced;
    const selfplay::Summary loud = selfplay::run(givenDealOptions("", true), &traced);
    const std::string report = traced.str();
    EXPECT_EQ(loud.signature, quiet.signature);
    // Nine calls and fifty-two cards, each with what decided it.
    EXPECT_EQ(linesStartingWith(report, "    call "), 9) << report;
    EXPECT_EQ(linesStartingWith(report, "    trick "), 52) << report;
    EXPECT_EQ(report.find("(nothing noted)"), std::string::npos) << report;
    EXPECT_NE(report.find("call E 1c: stage 0: bidFirstCall"), std::string::npos) << report;
    // The second and third calls name the rule set below the stage routine.
    EXPECT_NE(report.find("call S P: stage 1: selectSecondCallNorthSouth > "
                          "bidSecondCallAfterSuitBid"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("call E 2c: stage 2: bidThirdCallEastWest"), std::string::npos)
        << report;
    EXPECT_NE(
        report.find("trick 1, S D5 (leads, the opening lead): leadByDefaultRules"),
        std::string::npos)
        << report;
    EXPECT_EQ(plain.str().find("    trick "), std::string::npos);
}

// ---- A board of a run replayed alone ---------------------------------------------------------

// A board as a verbose report prints it: the arguments that replay it alone, and the auction
// and cards it was bid and played with.
struct PrintedBoard {
    std::string replay;
    std::string auction;
    std::string cards;
};

std::vector<PrintedBoard> printedBoards(const std::string& report) {
    std::vector<PrintedBoard> boards;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("  replay ", 0) == 0) {
            boards.push_back({line.substr(9), "", ""});
        } else if (!boards.empty() && line.rfind("  auction ", 0) == 0) {
            boards.back().auction = line.substr(10);
        } else if (!boards.empty() && line.rfind("  cards ", 0) == 0) {
            boards.back().cards = line.substr(8);
        }
    }
    return boards;
}

// The words of a command line: apart by spaces, a word in double quotes kept whole.
std::vector<std::string> commandWords(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    bool inWord = false;
    for (const char ch : text) {
        if (ch == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (ch == ' ' && !quoted) {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += ch;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

struct ReplayRun {
    const char* name;
    std::uint64_t seed;
    int deals;
    bool chicago;
    bool variedConventions;
    int firstReplayed = 1;  // boards before it are played in the run but not replayed alone
};

const ReplayRun kReplayRuns[] = {
    {"Rubber", 3, 24, false, false},
    {"RubberVariedConventions", 8, 24, false, true},
    {"Chicago", 5, 16, true, false},
    {"ChicagoVariedConventions", 9, 16, true, true},
    // Late boards of a long run, where a defender's rules ask who led to the first trick: the
    // run's first deal must not stand in for each deal's own opening leader (deals 133, 139).
    {"ChicagoVariedConventionsLate", 9, 140, true, true, 130},
    // A board bid after a played deal: the last deal's hands in play must not stand in the next
    // auction, where a splinter rule reads the acting seat's singleton in them (deal 27: South
    // bid 2s over North's 1h and East's 2h, and 4d when the board was dealt alone).
    {"RubberAfterPlayedDeals", 9, 27, false, false, 27},
    // A slam auction after a key-card step in an earlier deal: that step's seat must not stand
    // in the next deal's key-card continuation (deal 162: after 1d P 1h P 2c P 4NT P 5d P 5s P
    // 5NT P, East bid 6c in the run and passed 5NT when the board was dealt alone).
    {"RubberAfterAKeyCardStep", 91100001, 162, false, false, 161},
};

class SelfPlayReplayAlone : public RecordTest, public ::testing::WithParamInterface<ReplayRun> {};

// Every board of a seeded run with the engine at all four seats, given back to the driver as
// the report printed it (the hands, the dealer, the vulnerability, the points below the line,
// the deal of a Chicago set, the conventions drawn), is bid and played alone as it was in the
// run.
TEST_P(SelfPlayReplayAlone, EveryBoardReplaysToTheRunsAuctionAndPlay) {
    const ReplayRun& run = GetParam();
    selfplay::Options options;
    options.seed = run.seed;
    options.deals = run.deals;
    options.chicago = run.chicago;
    options.variedConventions = run.variedConventions;
    options.engineSouth = true;
    options.habits = selfplay::plainHabits();
    options.verbose = true;
    std::ostringstream out;
    const selfplay::Summary summary = selfplay::run(options, &out);
    ASSERT_TRUE(summary.violations.empty()) << out.str();
    const std::vector<PrintedBoard> boards = printedBoards(out.str());
    ASSERT_EQ(static_cast<int>(boards.size()), run.deals) << out.str();
    int withPartScores = 0;
    for (std::size_t k = static_cast<std::size_t>(run.firstReplayed - 1); k < boards.size(); ++k) {
        const PrintedBoard& board = boards[k];
        SCOPED_TRACE("deal " + std::to_string(k + 1) + ": " + board.replay);
        if (board.replay.find("--below-the-line") != std::string::npos) ++withPartScores;
        EXPECT_EQ(board.replay.find("--conventions") != std::string::npos, run.variedConventions);
        selfplay::Options alone;
        std::string pbnPath;
        ASSERT_EQ(selfplay::readArguments(commandWords(board.replay), alone, pbnPath), "");
        std::ostringstream replayed;
        const selfplay::Summary s = selfplay::run(alone, &replayed);
        EXPECT_TRUE(s.violations.empty()) << replayed.str();
        const std::vector<PrintedBoard> again = printedBoards(replayed.str());
        ASSERT_EQ(again.size(), 1U) << replayed.str();
        EXPECT_EQ(again[0].replay, board.replay);
        EXPECT_EQ(again[0].auction, board.auction);
        EXPECT_EQ(again[0].cards, board.cards);
    }
    // The run reached deals dealt with points below the line.
    EXPECT_GT(withPartScores, 0);
}

INSTANTIATE_TEST_SUITE_P(Runs, SelfPlayReplayAlone, ::testing::ValuesIn(kReplayRuns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SelfPlayConventionsText, ReadsBackWhatItWrites) {
    selfplay::Conventions drawn;
    drawn.northSouth.acol = true;
    drawn.northSouth.notrumpRange = 0;
    drawn.northSouth.defence = selfplay::SideConventions::Landy;
    drawn.northSouth.strongTwos = true;
    drawn.northSouth.gerber = true;
    drawn.northSouth.benjaminTwos = true;
    drawn.eastWest.notrumpRange = 2;
    drawn.eastWest.defence = selfplay::SideConventions::NoDefence;
    drawn.eastWest.lebensohl = true;
    drawn.eastWest.herbertNegatives = true;
    const std::string text = selfplay::conventionsText(drawn);
    EXPECT_EQ(text,
              "acol,12-14,landy,strong-twos,gerber,benjamin:"
              "american,16-18,no-defence,weak-twos,lebensohl,herbert");
    selfplay::Conventions read;
    ASSERT_TRUE(selfplay::readConventions(text, read));
    EXPECT_EQ(selfplay::conventionsText(read), text);
    // A side's word left out keeps a new player's choice; a word naming nothing is refused.
    ASSERT_TRUE(selfplay::readConventions("acol:gerber", read));
    EXPECT_EQ(selfplay::conventionsText(read),
              "acol,15-17,natural,weak-twos:american,15-17,natural,weak-twos,gerber");
    EXPECT_FALSE(selfplay::readConventions("acol,stayman:american", read));
    EXPECT_FALSE(selfplay::readConventions("acol", read));
}

TEST(SelfPlayAuctionText, ReadsCallsAsTheRecordKeepsThem) {
    struct Case {
        const char* text;
        bool read;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"P 1C 1H X XX 1NT Pass", true, {"P", "1c", "1h", "Db", "RD", "1t", "P"}},
        {"pass 2s dbl rdbl 7nt", true, {"P", "2s", "Db", "RD", "7t"}},
        // The words the driver's own report prints.
        {"P P 1d Db RD 3t P", true, {"P", "P", "1d", "Db", "RD", "3t", "P"}},
        {"", true, {}},
        {"1C 8D", false, {}},
        {"1C 2X", false, {}},
        {"1C bid", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> calls;
        EXPECT_EQ(selfplay::readAuctionText(c.text, calls), c.read);
        if (c.read) {
            EXPECT_EQ(calls, c.calls);
        }
    }
}

}  // namespace

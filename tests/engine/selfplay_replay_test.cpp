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

TEST(SelfPlayAuctionText, ReadsCallsAsTheRecordKeepsThem) {
    struct Case {
        const char* text;
        bool read;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"P 1C 1H X XX 1NT Pass", true, {"P", "1c", "1h", "Db", "RD", "1t", "P"}},
        {"pass 2s dbl rdbl 7nt", true, {"P", "2s", "Db", "RD", "7t"}},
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

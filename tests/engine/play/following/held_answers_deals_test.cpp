// Whole deals, bid and played by the self-play driver as the soak dealt them, in which a rule
// of the following tree once decided a card the seat did not hold (which the exit guard then
// overruled): each row's seat now plays a card its rules chose from its own hand.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bench/selfplay.h"
#include "tests/support/record_fixture.h"

namespace {

using HeldAnswersDeals = RecordTest;

TEST_F(HeldAnswersDeals, EveryCardDecidedIsOneTheSeatHolds) {
    struct Row {
        const char* name;
        std::vector<std::string> deal;  // the driver's arguments
    };
    const std::vector<Row> rows = {
        // 4H by South, trick 3: dummy leads the heart king, East has no trump left and no
        // heart. The no-trumps-left rule's card stays on the suit led (it names no card there),
        // and was kept when the later rules chose nothing; now the following tree's own steps
        // choose the discard.
        {"East without trumps, void in the hearts dummy leads: rule 3 keeps no card",
         {"--deal", "N:Q854.AKT76.97.Q9 KJ3.2.A653.65432 A6.543.KQJ8.AKT7 T972.QJ98.T42.J8",
          "--dealer", "W", "--vul", "NS", "--below-the-line", "120,0,0:40,90,0"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        selfplay::Options options;
        std::string pbnPath;
        ASSERT_EQ(selfplay::readArguments(row.deal, options, pbnPath), "");
        std::ostringstream report;
        const selfplay::Summary summary = selfplay::run(options, &report);
        EXPECT_TRUE(summary.violations.empty()) << report.str();
        EXPECT_EQ(summary.played, 1) << report.str();
        EXPECT_EQ(summary.answersReplaced, 0) << report.str();
        EXPECT_EQ(summary.answersOverruled, 0) << report.str();
    }
}

}  // namespace

// Whole deals played headless through the engine's entry points, in the order the table calls
// them, by the self-play driver; after every call and every card the deal's invariants are
// checked: no logic error, a legal auction that ends (four passes, or three after the last bid
// or double) with the contract, declarer (the first of the side to name the strain), dummy and
// trumps it gives, fifty-two distinct cards with every seat's hand plus its played cards making
// its dealt hand, tricks played in turn, following suit, won by the right card and counted for
// the right side, and a score sheet that adds up and agrees, deal after deal, with the laws of
// rubber bridge and of Chicago. The sanitizers and the library's assertions watch every table
// of the record while this runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bench/selfplay.h"
#include "bench/selfplay_checks.h"
#include "engine/core/global.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/record_fixture.h"
#include "tests/support/selfplay_options.h"

namespace {

std::string listed(const std::vector<std::string>& violations) {
    std::string text;
    for (const std::string& violation : violations) text += "\n  " + violation;
    return text;
}

struct SoakCase {
    const char* name;
    std::uint64_t seed;
    int deals;
    bool chicago;
    bool plain;  // calls and cards only: no hints, undos, claims, forced leads, replays, rebids
    bool engineSouth = false;  // South calls and plays by the engine's hint
};

const SoakCase kSoaks[] = {
    {"RubberAtTheTable", 1, 150, false, false},
    {"RubberAtTheTableAgain", 2, 150, false, false},
    {"RubberCallsAndCardsOnly", 3, 100, false, true},
    {"ChicagoAtTheTable", 4, 150, true, false},
    {"ChicagoAtTheTableAgain", 5, 150, true, false},
    {"ChicagoCallsAndCardsOnly", 6, 100, true, true},
    {"RubberEngineAtEverySeat", 7, 60, false, false, true},
};

class SelfPlaySoak : public RecordTest, public ::testing::WithParamInterface<SoakCase> {};

TEST_P(SelfPlaySoak, EveryInvariantHoldsAfterEveryCallAndCard) {
    const SoakCase& c = GetParam();
    const selfplay::Summary summary =
        selfplay::run(selfPlayOptions(c.seed, c.deals, c.chicago, c.engineSouth, c.plain), nullptr);
    EXPECT_TRUE(summary.violations.empty()) << listed(summary.violations);
    // Every card the rules answered is one the seat may play: none had to be replaced.
    EXPECT_EQ(summary.answersReplaced, 0) << listed(summary.replacedAnswers);
    if (c.engineSouth) {
        EXPECT_EQ(summary.southChoices, 0);
    }
    EXPECT_EQ(summary.deals, c.deals);
    EXPECT_EQ(summary.abandoned, 0);
    EXPECT_EQ(summary.played + summary.passedOut, summary.deals);
    // South bids at four first turns in five, so most deals reach the play.
    EXPECT_GT(summary.played, c.deals / 2);
    EXPECT_GT(summary.cards, 40 * summary.played);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SelfPlaySoak, ::testing::ValuesIn(kSoaks),
                         [](const auto& info) { return std::string(info.param.name); });

// The soak reaches every table action it means to test, and contracts of both sides, doubled
// or not: a run that silently stopped hinting, undoing, claiming, forcing leads, replaying,
// rebidding or letting East-West declare would test less than it says.
TEST_F(RecordTest, SelfPlayUsesEveryTableAction) {
    selfplay::Summary total;
    for (const SoakCase& c : kSoaks) {
        if (c.plain) continue;
        const selfplay::Summary s = selfplay::run(
            selfPlayOptions(c.seed, c.deals, c.chicago, c.engineSouth, false), nullptr);
        total.undos += s.undos;
        total.hints += s.hints;
        total.claims += s.claims;
        total.forcedLeads += s.forcedLeads;
        total.replays += s.replays;
        total.rebids += s.rebids;
        total.rubbersNs += s.rubbersNs;
        total.rubbersEw += s.rubbersEw;
        total.eastWestDeclared += s.eastWestDeclared;
        total.doubled += s.doubled;
    }
    EXPECT_GT(total.undos, 0);
    EXPECT_GT(total.hints, 0);
    EXPECT_GT(total.claims, 0);
    EXPECT_GT(total.forcedLeads, 0);
    EXPECT_GT(total.replays, 0);
    EXPECT_GT(total.rebids, 0);
    EXPECT_GT(total.rubbersNs + total.rubbersEw, 0);
    EXPECT_GT(total.eastWestDeclared, 0);
    EXPECT_GT(total.doubled, 0);
}

// The same seed plays the same game: calls, cards and scores, and so the signature.
TEST_F(RecordTest, SelfPlayIsReproducibleFromItsSeed) {
    selfplay::Options options;
    options.seed = 77;
    options.deals = 12;
    const std::uint64_t first = selfplay::run(options, nullptr).signature;
    EXPECT_EQ(selfplay::run(options, nullptr).signature, first);
    options.seed = 78;
    EXPECT_NE(selfplay::run(options, nullptr).signature, first);
    options.seed = 77;
    options.chicago = true;
    EXPECT_NE(selfplay::run(options, nullptr).signature, first);
}

// The checker reads every call of the history against the laws, and against the call recorder's
// own reading of them: a call the recorder would refuse is a violation wherever it stands.
TEST_F(RecordTest, CheckerReportsAnIllegalCallInTheHistory) {
    struct Case {
        std::vector<std::string> auction;  // dealer North
        bool legal;
    };
    const std::vector<Case> cases = {
        {{"1h", "P", "2h"}, true},
        {{"1h", "Db", "RD"}, true},
        {{"1h", "P", "Db"}, false},         // South doubles partner's bid
        {{"1h", "Db", "P", "RD"}, false},   // West redoubles partner's double
        {{"1h", "1d"}, false},              // insufficient
        {{"1h", "Db", "RD", "Db"}, false},  // a redoubled bid doubled again
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(dealFromPbn(kFourSolidSuits, kNorth));
        selfplay::Checker checker(false, true);
        g.auctionHistory = c.auction;
        checker.afterCalls(false);
        EXPECT_EQ(checker.clean(), c.legal)
            << c.auction.size() << " calls" << listed(checker.violations());
    }
}

// A deal found faulty during its auction (here a logic error the engine reported) is still
// scored by the engine, so the checker still reads the contract the auction reached: without
// it the checker's sheet would score nothing and fall out of step with the engine's.
TEST_F(RecordTest, CheckerFollowsTheContractOfAFaultyAuction) {
    struct Case {
        std::vector<std::string> auction;  // dealer North; the fault comes after the first call
        int level;
        char strain;
        int factor;
        int declarer;
    };
    const std::vector<Case> cases = {
        {{"1h", "P", "P", "P"}, 1, 'h', 1, kNorth},
        {{"1h", "1s", "2h", "Db", "P", "P", "P"}, 2, 'h', 2, kNorth},
        {{"P", "1d", "P", "3d", "RD"}, 0, 'b', 1, 0},  // an illegal redouble: no contract read
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(dealFromPbn(kFourSolidSuits, kNorth));
        selfplay::Checker checker(false, true);
        g.auctionHistory = {c.auction.front()};
        g.logicErrorFlag = 1;
        checker.afterCalls(false);
        ASSERT_FALSE(checker.clean());
        g.logicErrorFlag = 0;
        g.auctionHistory = c.auction;
        checker.afterCalls(false);
        const selfplay::Contract& read = checker.contract();
        EXPECT_EQ(read.level, c.level) << listed(checker.violations());
        EXPECT_EQ(read.strain, c.strain);
        EXPECT_EQ(read.factor, c.factor);
        EXPECT_EQ(read.declarer, c.declarer);
    }
}

}  // namespace

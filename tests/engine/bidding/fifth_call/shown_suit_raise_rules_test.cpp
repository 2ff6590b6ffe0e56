// The strain that shows our stoppers after our side's minor, and the rebids over a suit partner
// has shown: tables of South's hand, the calls before South's turn and the marks the earlier
// rules leave, with what the rules prepare for the caller.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/bidding/fifth_call/shown_suit_raise_rules.h"
#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/rebid_first_rules/first_rules_fixture.h"

namespace {

struct Row {
    const char* name;
    const char* hand;
    std::initializer_list<std::string_view> before;  // dealer South
    std::function<void(AGlobal&)> marks;
    int combined;  // the partnership estimate, -1 as valued
    const char* expected;
};

// Partner (or the seat given) has shown `strain`.
std::function<void(AGlobal&)> shown(char strain, char seat = 'N',
                                    std::function<void(AGlobal&)> more = {}) {
    return [=](AGlobal& g) {
        g.auctionCharsA[2] = strain;
        g.auctionCharsA[3] = seat;
        if (more) more(g);
    };
}

class ShownSuitRaiseRulesTest : public FirstRulesGroupTest {
protected:
    // South's values as the third call loads them, then the row's estimate.
    void enter(const Row& row) {
        enterFirstRules({row.name, row.hand, kSouth, row.before, row.marks, ""});
        if (row.combined >= 0) g.combinedPoints = row.combined;
    }

    // "pass"; "open" when nothing is chosen; else the level ('-' left standing) and strain.
    std::string outcome(Flag decided, Flag passWanted, char strain) const {
        if (passWanted) return decided ? "pass and decided" : "pass";
        if (!decided) return std::string("open ") + strain;
        return {g.newBidLevel, strain};
    }
};

// Our last call 2C (or 2D) by partner after our 1H: notrump with the other three suits
// stopped, else the first stopped suit in the order the minor gives; with nothing stopped the
// strain given stands, and only a real one is chosen.
TEST_F(ShownSuitRaiseRulesTest, StopperStrainChoice) {
    struct StopperRow {
        Row row;
        char given;
    };
    const StopperRow rows[] = {
        {{"clubs: every other suit stopped, notrump", "Axx.Kxx.Axx.xxxx", {"1h", "P", "2c", "P"},
          nullptr, -1, "-t"}, 'b'},
        {{"clubs: diamonds open, the hearts", "Axx.Kxx.xxx.xxxx", {"1h", "P", "2c", "P"}, nullptr,
          -1, "-h"}, 'b'},
        {{"clubs: only spades, the spades", "Axx.xxx.xxx.xxxx", {"1h", "P", "2c", "P"}, nullptr,
          -1, "-s"}, 'b'},
        {{"nothing stopped, no strain given: nothing", "Jxxx.Jxx.xxx.xxx", {"1h", "P", "2c", "P"},
          nullptr, -1, "open b"}, 'b'},
        {{"nothing stopped: the strain given stands", "Jxxx.Jxx.xxx.xxx", {"1h", "P", "2c", "P"},
          nullptr, -1, "-c"}, 'c'},
        {{"diamonds: every other suit stopped, notrump", "Axx.Kxx.xxxx.Axx",
          {"1h", "P", "2d", "P"}, nullptr, -1, "-t"}, 'b'},
        {{"diamonds: clubs open, the hearts", "Axx.Kxx.xxxx.xxx", {"1h", "P", "2d", "P"}, nullptr,
          -1, "-h"}, 'b'},
        {{"diamonds: only clubs, the clubs", "xxx.xxx.xxxx.Axx", {"1h", "P", "2d", "P"}, nullptr,
          -1, "-c"}, 'b'},
    };
    for (const StopperRow& r : rows) {
        SCOPED_TRACE(r.row.name);
        enter(r.row);
        Flag decided = 0;
        char strain = r.given;
        stopperStrainChoice(decided, strain);
        EXPECT_EQ(outcome(decided, 0, strain), r.row.expected) << history();
    }
}

TEST_F(ShownSuitRaiseRulesTest, RebidsOverPartnersShownSuit) {
    const auto topHearts = [](AGlobal&) { raiseOurHighestSuitBid(kHeartLetter); };
    const auto topClubs = [](AGlobal&) { raiseOurHighestSuitBid(kClubLetter); };
    const Row rows[] = {
        // 1. Partner's hearts, three of them, no suit of ours named: game with 10 combined.
        {"partner's major, three cards, 10 combined: game", "Kxx.Axx.Kxx.Axxx",
         {"1c", "P", "1h", "P"}, shown('h'), 10, "4h"},
        {"partner's major, three cards, 9 combined: the cheapest raise", "Kxx.Axx.Kxx.Axxx",
         {"1c", "P", "1h", "P"}, shown('h'), 9, "1h"},
        {"an opponent's shown suit: nothing", "Kxx.Axx.Kxx.Axxx", {"1c", "P", "1h", "P"},
         shown('h', 'W'), 12, "open b"},
        // 2. Partner's diamonds shown, partner's 1S: balanced with three suits stopped, 1NT.
        {"partner's minor, balanced with three stoppers: notrump", "Kxx.AQxxx.Kx.Qxx",
         {"1h", "P", "1s", "P"}, shown('d'), -1, "1t"},
        // 3. The same with a singleton: three spades raise partner's spades.
        {"partner's minor, a singleton: partner's major", "Kxx.AQxxx.x.Qxxx",
         {"1h", "P", "1s", "P"}, shown('d'), -1, "1s"},
        // 4. Our hearts named, five of partner's clubs: pass under 13, else a jump in hearts.
        {"our major, partner's five clubs, 12 combined: pass", "xx.AKxxx.x.AQxxx",
         {"1h", "P", "2c", "P"}, shown('c', 'N', topHearts), 12, "pass"},
        {"our major, partner's five clubs, 13 combined: jump in our major", "xx.AKxxx.x.AQxxx",
         {"1h", "P", "2c", "P"}, shown('c', 'N', topHearts), 13, "4h"},
        {"our minor, partner's five diamonds, 14 combined: pass", "xx.Ax.AKxxx.Kxxx",
         {"1c", "P", "1d", "P"}, shown('d', 'N', topClubs), 14, "pass"},
        {"our minor, partner's five diamonds, 15 combined: jump in our minor", "xx.Ax.AKxxx.Kxxx",
         {"1c", "P", "1d", "P"}, shown('d', 'N', topClubs), 15, "3c"},
        // 5. Partner's spades over our hearts with partner's minor shown: pass.
        {"partner's spades over our hearts: pass", "Kxx.AQxxx.Kx.Qxx", {"1h", "P", "1s", "P"},
         shown('d', 'N', [](AGlobal& g) {
             raiseOurHighestSuitBid(kHeartLetter);
             setCall(g.nsLastBid, "1hS");
         }),
         -1, "pass"},
        // 6. Partner's 1NT, partner's clubs shown, 16 HCP with a singleton: the cheapest notrump.
        {"partner's notrump, 16 HCP: notrump", "AKx.AQxxx.x.Kxxx", {"1h", "P", "1t", "P"},
         shown('c'), -1, "1t"},
        {"partner's notrump, 12 HCP: nothing", "AKx.Qxxxx.x.Kxxx", {"1h", "P", "1t", "P"},
         shown('c'), -1, "open b"},
        // 7. Partner's clubs again after our redouble, six strong hearts: the jump to 3H.
        {"our redouble and six strong hearts: the jump", "Ax.AKQJxx.xx.xxx",
         {"1h", "P", "2c", "P"}, shown('c', 'N', [](AGlobal& g) { g.redoublerLetter = 'S'; }),
         -1, "3h"},
        // 8. Without the redouble the clubs are raised only when their suit is open: with no
        // suit of theirs to stop, nothing.
        {"no redouble, nothing of theirs to stop: nothing", "Ax.AKQJxx.xx.xxx",
         {"1h", "P", "2c", "P"}, shown('c'), -1, "open b"},
        {"their spades not stopped: partner's clubs at the level held", "xxx.AKxxx.Ax.Kxx",
         {"1h", "1s", "2c", "P"}, shown('c'), -1, "-c"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        enter(row);
        g.bidDecidedFlag = 0;
        Flag decided = 0;
        Flag passWanted = 0;
        char strain = kNoStrain;
        shownSuitRaiseRules(decided, passWanted, strain);
        EXPECT_EQ(outcome(decided, passWanted, strain), row.expected) << history();
    }
}

// The raises make the suit ours and settle the call; the jump in our suit marks the jump; the
// suit partner showed is noted first for the defence.
TEST_F(ShownSuitRaiseRulesTest, RaisesRecordTheSuitAndTheMarks) {
    enter({"", "Kxx.Axx.Kxx.Axxx", {"1c", "P", "1h", "P"}, shown('h'), 12, ""});
    g.bidDecidedFlag = 0;
    Flag decided = 0;
    Flag passWanted = 0;
    char strain = kNoStrain;
    shownSuitRaiseRules(decided, passWanted, strain);
    EXPECT_EQ(ourHighestSuitBid(), kHeartLetter);
    EXPECT_EQ(g.bidDecidedFlag, 1);
    EXPECT_EQ(g.auctionSuits[1], kHearts);

    enter({"", "xx.AKxxx.x.AQxxx", {"1h", "P", "2c", "P"},
           shown('c', 'N', [](AGlobal&) { raiseOurHighestSuitBid(kHeartLetter); }), 13, ""});
    decided = 0;
    strain = kNoStrain;
    shownSuitRaiseRules(decided, passWanted, strain);
    EXPECT_EQ(ourSideMadeJumpBid(), 1);
    EXPECT_EQ(g.auctionSuits[1], kClubs);
}

// Once the caller has decided, no rule runs and nothing is cleared.
TEST_F(ShownSuitRaiseRulesTest, NothingRunsOnceDecided) {
    enter({"", "Kxx.Axx.Kxx.Axxx", {"1c", "P", "1h", "P"}, shown('h'), 12, ""});
    Flag decided = 1;
    Flag passWanted = 0;
    char strain = kSpadeLetter;
    shownSuitRaiseRules(decided, passWanted, strain);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(passWanted, 0);
    EXPECT_EQ(strain, kSpadeLetter);
    EXPECT_EQ(g.newBidLevel, '-');
}

}  // namespace

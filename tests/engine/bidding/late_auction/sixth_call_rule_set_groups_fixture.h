// Tables for the groups of the sixth call's rule set: the rule set's fixture with South's hand
// alone, the notes a row may write cleared before each row, and one group run row by row.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "tests/engine/bidding/late_auction/sixth_call_rule_set_fixture.h"

// One row of a rule table: the hand, the records and side flags the rule set starts from, the
// record fields a row writes besides them, and the outcome of the group.
struct SixthCallRow {
    std::string_view rule = "";  // the rule the row reaches, for the trace
    std::string_view hand = "";
    LateAuction auction = {};
    int points = 0;
    SixthCallFlags flags = {};
    void (*extra)(AGlobal&) = nullptr;
    std::string_view expected = "";
};

class SixthCallGroupTest : public SixthCallRuleSetTest {
protected:
    void SetUp() override {
        SixthCallRuleSetTest::SetUp();
        g.nsBlackwood = 1;  // the ace ask is 4NT unless a rule suspends the switches
        g.nsRkc = 0;
    }

    // South's hand, the other hands empty; the records, the side flags and the opponents' last
    // bid; the notes a row may write start clear, so that no row leans on the one before.
    void reachSixth(std::string_view hand, const LateAuction& a, int points,
                    const SixthCallFlags& f = {}) {
        reach("N:- - " + std::string(hand) + " -", a, points);
        flags(f);
        g.levelAdvanced = 0;
        g.userCallMeaningA = 0;
        g.auctionFlagB = 0;
        g.auctionCharD = kUnset;
        g.ewBidRuleMark = 0;
        g.nsCueBidMade = 0;
        g.nsZelInvMinorR = 0;
        g.auctionLetterPair[1] = kNoStrain;  // nobody has asked for aces
        g.auctionLetterPair[2] = kNoStrain;
    }

    std::string sixthGroupCall(SixthGroup group) { return sixthCall({group}); }

    // Every row of the table through the group.
    void checkRows(SixthGroup group, std::initializer_list<SixthCallRow> rows) {
        for (const SixthCallRow& row : rows) {
            SCOPED_TRACE(testing::Message() << row.rule << " " << row.hand);
            reachSixth(row.hand, row.auction, row.points, row.flags);
            if (row.extra != nullptr) row.extra(g);
            EXPECT_EQ(sixthGroupCall(group), row.expected);
        }
    }
};

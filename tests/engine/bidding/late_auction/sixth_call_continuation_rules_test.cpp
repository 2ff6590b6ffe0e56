#include "engine/bidding/late_auction/sixth_call_continuation_rules.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/auction_records.h"
#include "tests/engine/bidding/late_auction/late_call_fixture.h"

namespace {

std::string southHolds(std::string_view hand) {
    return "N:- - " + std::string(hand) + " -";
}

// A row: South's hand, our side's records and the partnership's points; the outcome as the
// strain chosen with the level written ("h@1"; '0' for a level left alone), "pass", or
// "pass+decided".
struct Row {
    const char* why;
    const char* hand;
    LateAuction auction;
    int points;
    const char* expected;
    int bidderPoints = -1;              // when not negative, the bidder's own points
    void (*setup)(AGlobal&) = nullptr;  // switches and notes written after the deal
};

class SixthCallContinuationRulesTest : public LateCallTest {
protected:
    std::string run(const Row& r) {
        reach(southHolds(r.hand), r.auction, r.points);
        if (r.setup != nullptr) r.setup(g);
        handPoints = r.bidderPoints;
        preamble();
        g.newBidLevel = '0';
        Flag decided = 0;
        Flag passWanted = 0;
        char strain = kNoStrain;
        sixthCallContinuationRules(decided, passWanted, strain);
        if (passWanted) return decided ? "pass+decided" : "pass";
        if (!decided) return "none";
        return std::string{strain, '@', g.newBidLevel};
    }
    void check(const std::vector<Row>& rows) {
        for (const Row& r : rows) {
            SCOPED_TRACE(r.why);
            EXPECT_EQ(run(r), r.expected);
        }
    }
};

// After our hearts and partner's spades: the cheapest notrump over his 2NT and our hearts
// over his 3H with fair values (ten points count only with 4-3-3-3).
TEST_F(SixthCallContinuationRulesTest, FairValuesOverPartnersNotrumpOrHearts) {
    check({
        {"eleven over 2NT",
         "K32.AQ432.Q32.32",
         {"2tN", "2tN", "1sN", "1cS", "2hS", "", "", 'b', 5},
         20,
         "t@1"},
        {"ten, 4-3-3-3, over 3H",
         "K32.AQ43.Q32.432",
         {"3hN", "3hN", "1sN", "1cS", "2hS", "", "", 'b', 5},
         20,
         "h@1",
         10},
        {"ten, 5-3-3-2, over 3H: nothing fits, pass",
         "K32.AQ432.Q32.32",
         {"3hN", "3hN", "1sN", "1cS", "2hS", "", "", 'b', 5},
         20,
         "pass",
         10},
    });
}

// Partner's suit repeated: our five-card suit when short in his, else raise it at the
// cheapest level (our suit from now on).
TEST_F(SixthCallContinuationRulesTest, PartnersSuitRepeated) {
    check({
        {"short in his diamonds: our spades",
         "AQ432.K32.2.Q432",
         {"3dN", "3dN", "2dN", "1sS", "1sS", "", "", 's', 5},
         14,
         "s@1"},
        {"two diamonds: raise",
         "AQ43.K32.32.Q432",
         {"3dN", "3dN", "2dN", "1sS", "1sS", "", "", 's', 5},
         14,
         "d@1"},
    });
    EXPECT_EQ(ourHighestSuitBid(), 's');  // a diamond raise names no higher suit than spades
}

// Partner's spades repeated at three over our hearts: a pass short in both, hearts with four,
// spades with a doubleton (before hearts).
TEST_F(SixthCallContinuationRulesTest, PartnersSpadesRepeatedAtThree) {
    check({
        {"doubleton spade and four hearts: spades",
         "32.AQ43.KQ32.432",
         {"3sN", "3sN", "3sN", "1cS", "2hS", "", "", 'b', 5},
         10,
         "s@0"},
        {"singleton spade and four hearts: hearts",
         "2.AQ43.KQ32.5432",
         {"3sN", "3sN", "3sN", "1cS", "2hS", "", "", 'b', 5},
         10,
         "h@0"},
        {"singleton spade and three hearts: pass",
         "2.AQ4.KQ532.5432",
         {"3sN", "3sN", "3sN", "1cS", "2hS", "", "", 'b', 5},
         10,
         "pass+decided"},
    });
}

// Partner's 4NT ask is answered; with no rule applying the routine always asks for a pass.
TEST_F(SixthCallContinuationRulesTest, AceReplyAndThePassWhenNothingApplies) {
    const auto partnerAsked = [](AGlobal& global) {
        global.nsBlackwood = 1;
        global.nsRkc = 0;
        global.nsSlamAskState = ' ';
        global.auctionLetterPair[2] = 'N';
    };
    check({
        {"two aces",
         "A432.A5432.32.32",
         {"4tN", "4tN", "2hN", "1sS", "2hN", "", "", 'h', 5},
         20,
         "h@5",
         -1,
         partnerAsked},
        {"one ace over their 5C at the advanced level: the answer is no bid, still decided",
         "A432.K5432.32.32",
         {"5cE", "4tN", "2hN", "1sS", "2hN", "", "", 'h', 5},
         20,
         "b@0",
         -1,
         [](AGlobal& global) {
             global.nsBlackwood = 1;
             global.nsRkc = 0;
             global.nsSlamAskState = ' ';
             global.auctionLetterPair[2] = 'N';
             global.levelAdvanced = 1;
         }},
        {"nothing applies",
         "5432.5432.32.432",
         {"3dN", "3dN", "1cN", "1sS", "2hS", "", "", 'b', 5},
         5,
         "pass"},
    });
}

}  // namespace

// A fixture for the fourth call's rebid, shared and closing rules: South holds the hand (PBN,
// spades.hearts.diamonds.clubs) with North as partner and three calls made by the side; the
// side's records are written from short texts such as "2hN" (level, strain, caller). A block is
// run on what the records hold and its out-flags, strain and level are read back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/bidding/responder_rebid/rebid_rules_context.h"
#include "engine/core/global.h"
#include "engine/core/types.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"
#include "tests/support/auction_state.h"

// What a block left: its out-flags, the strain and the level in newBidLevel.
struct BlockOutcome {
    Flag decided = 0;
    Flag passWanted = 0;
    Flag callMade = 0;
    char strain = kNoStrain;
    char level = ' ';
};

class RebidBlockTest : public BiddingTest {
protected:
    // South's hand, with its combined points; the side has made three calls, no suit agreed,
    // every switch off, Intermediate level.
    void southHolds(std::string_view hand, std::int32_t combined) {
        ASSERT_TRUE(actWithHand(hand));
        g.nsCallStage = 3;
        g.combinedPoints = combined;
        g.sideHighestSuitNamed[kNorthSouth] = kNoStrain;
        g.sideHighestSuitNamed[kEastWest] = kNoStrain;
        g.levelBasic = 0;
        g.levelAdvanced = 0;
        g.newBidLevel = '1';
        g.auctionHistory = {"P"};
    }

    // Our side's records: the last bid, the last call (partner's), saved calls A and D; the
    // last call is the current bid unless a later call is written.
    void ourCalls(std::string_view lastBid, std::string_view lastCall, std::string_view callA,
                  std::string_view callD) {
        setCall(g.nsLastBid, lastBid);
        g.nsLastBidStrain = callChar(lastBid, 1);
        setCall(g.nsLastCall, lastCall);
        setCall(g.nsSavedCallA, callA);
        setCall(g.nsSavedCallD, callD);
        setCurrentCall(lastCall);
    }
    // The same four records from one text of three-character calls, "lastBid lastCall callA
    // callD" ("1hN 2tN 1sS    ": blanks for a call not made).
    void ourCalls(std::string_view fourCalls) {
        ourCalls(fourCalls.substr(0, 3), fourCalls.substr(4, 3), fourCalls.substr(8, 3),
                 fourCalls.substr(12, 3));
    }

    // East's bid: the opponents' last bid and the current bid.
    void eastBids(std::string_view bid) {
        setCall(g.ewLastBid, bid);
        g.ewLastBidStrain = callChar(bid, 1);
        setCurrentCall(bid);
        g.auctionHistory.push_back(std::string(bid.substr(0, 2)));
    }

    // East's earlier notrump bid as the call recorder keeps it: their last bid, but no last-bid
    // strain (that record holds suit bids only). The current bid is left as it is.
    void eastBidNotrumpEarlier(std::string_view bid) {
        setCall(g.ewLastBid, bid);
        g.ewLastBidStrain = kUnset;
    }

    // East's earlier take-out double as the call recorder keeps it: a double as the side's
    // first call puts East's letter in their last-bid record, with no level and no strain. A
    // double is no bid.
    void eastDoubledEarlier() {
        setCall(g.ewLastBid, "  E");
        g.ewLastBidStrain = kUnset;
    }

    // What East did earlier in an auction where the current bid is our side's.
    enum class EastEarlier { Silent, Notrump, Doubled };
    void eastEarlier(EastEarlier what) {
        if (what == EastEarlier::Notrump) eastBidNotrumpEarlier("1tE");
        if (what == EastEarlier::Doubled) eastDoubledEarlier();
    }
    static const char* eastEarlierText(EastEarlier what) {
        switch (what) {
            case EastEarlier::Notrump:
                return ", East's 1NT";
            case EastEarlier::Doubled:
                return ", East's double";
            default:
                return ", quiet";
        }
    }

    void ourSuit(char strain) { g.sideHighestSuitNamed[kNorthSouth] = strain; }
    void theirSuit(char strain) { g.sideHighestSuitNamed[kEastWest] = strain; }

    BlockOutcome outcome(Flag decided, Flag passWanted, Flag callMade, char strain) const {
        return BlockOutcome{decided, passWanted, callMade, strain, g.newBidLevel};
    }

    // Some of the rebid rules' groups, in the order given, on the values the block reads at
    // its entry: for a group shown alone, without the groups after it.
    template <class... Groups>
    BlockOutcome runRebidGroups(Groups... groups) {
        Flag decided = 0;
        Flag passWanted = 0;
        Flag callMade = 0;
        char strain = kNoStrain;
        RebidRulesContext ctx(decided, passWanted, callMade, strain);
        loadRebidRulesValues(ctx);
        (groups(ctx), ...);
        return outcome(decided, passWanted, callMade, strain);
    }

    // The last call of the auction history ("Db" after a double); "" when empty.
    std::string lastHistoryCall() const {
        return g.auctionHistory.empty() ? std::string() : g.auctionHistory.back();
    }
};

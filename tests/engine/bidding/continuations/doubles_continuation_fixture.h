// A fixture for the contested continuation with doubles: a board dealt with South's hand,
// South acting with North its partner, both sides' call records and the current call written
// straight into the record, and the one call South then makes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bidding/continuations/doubles_context.h"
#include "engine/bidding/continuations/doubles_continuation.h"
#include "tests/engine/core/auction_fixture.h"

// The auction as the records hold it, South acting and North its partner: the current call
// ("2cD" once doubled), East-West's last bid, their first call and their last-bid strain,
// North-South's last bid, last call and first bid ("" blank), and the seat that made a low
// double with partner and right-hand opponent passed (auctionCharC).
struct DoublesScene {
    std::string_view current;
    std::string_view theirBid;
    std::string_view theirCallA;
    char theirStrain;
    std::string_view ourBid;
    std::string_view ourCall;
    std::string_view ourCallA;
    char lowDoubler = '0';  // '0' none
};

// A row: South's hand, the scene, South's high-card points and points, the switches and notes a
// row writes after the deal -> South's call ("P" a pass, "none" for no call).
struct DoublesRow {
    const char* why;
    const char* hand;
    DoublesScene scene;
    int hcp;
    int points;
    const char* expected;
    void (*setup)(AGlobal&) = nullptr;
};

class DoublesContinuationTest : public AuctionTest {
protected:
    void reach(const DoublesRow& r) {
        resetSharedGlobalForTests();
        newBoard(kNorth, "N:- - " + std::string(r.hand) + " -");
        actAs(kSouth);
        const DoublesScene& s = r.scene;
        setCurrentCall(s.current);
        g.newBidLevel = '1';
        setCall(g.ewLastBid, s.theirBid);
        setCall(g.ewSavedCallA, s.theirCallA);
        g.ewLastBidStrain = s.theirStrain;
        setCall(g.nsLastBid, s.ourBid);
        setCall(g.nsLastCall, s.ourCall);
        setCall(g.nsSavedCallA, s.ourCallA);
        g.auctionCharC = s.lowDoubler;
        g.bidderHcp = r.hcp;
        g.bidderPoints = r.points;
        if (r.setup != nullptr) r.setup(g);
        before_ = g.auctionHistory.size();
    }
    std::string run(const DoublesRow& r) {
        reach(r);
        continuationRulesWithDoubles();
        return madeCall();
    }
    void check(const std::vector<DoublesRow>& rows) {
        for (const DoublesRow& r : rows) {
            SCOPED_TRACE(r.why);
            EXPECT_EQ(run(r), r.expected);
        }
    }
    // The fallback alone, on the values the routine reads at its start.
    void checkFallback(const std::vector<DoublesRow>& rows) {
        for (const DoublesRow& r : rows) {
            SCOPED_TRACE(r.why);
            reach(r);
            DoublesContext ctx = readDoublesContext();
            doublesFallback(ctx);
            EXPECT_EQ(madeCall(), r.expected);
        }
    }
    std::string madeCall() const {
        const std::size_t after = g.auctionHistory.size();
        if (after == before_) return "none";
        if (after > before_ + 1) return "many";
        return g.auctionHistory.back();
    }

private:
    std::size_t before_ = 0;
};


// A fixture for the continuation with splinters: South acting with a hand given in PBN
// (North, the partner, and the opponents hold nothing of interest), our side's records, the
// partnership's and South's own points, the opponents' last bid and saved call A, and the notes
// a row writes after the deal; the call South makes through the continuation.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/bidding/continuations/splinters_continuation.h"
#include "engine/core/auction_records.h"
#include "tests/engine/bidding/late_auction/late_call_fixture.h"

namespace splinters_fixture {

inline std::string southHolds(std::string_view hand) {
    return "N:- - " + std::string(hand) + " -";
}

// A row: South's hand, our side's records (South acting, partner North), the partnership's
// points, South's own points (negative: as valued), the opponents' last bid and saved call A,
// the notes written after the deal -> the call South makes ("P" a pass).
struct Row {
    const char* why;
    const char* hand;
    LateAuction auction;
    int points;
    int ownPoints;
    const char* theirBid;
    const char* theirCallA;
    void (*setup)(AGlobal&);
    const char* expected;
};

class SplintersContinuationTest : public LateCallTest {
protected:
    std::string run(const Row& r) {
        resetSharedGlobalForTests();
        reach(southHolds(r.hand), r.auction, r.points);
        theirCalls(r.theirBid, r.theirCallA);
        r.setup(g);
        noteCallsSoFar();
        handPoints = r.ownPoints;
        preamble();
        continuationRulesWithSplinters();
        return madeCall();
    }
    void check(const std::vector<Row>& rows) {
        for (const Row& r : rows) {
            SCOPED_TRACE(r.why);
            EXPECT_EQ(run(r), r.expected);
        }
    }
};

}  // namespace splinters_fixture

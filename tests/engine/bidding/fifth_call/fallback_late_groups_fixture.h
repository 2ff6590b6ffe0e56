// A fixture for the later groups of the fifth call's fallback rules: South holds the hand with
// North as partner; the auction so far is called from North and our side's records (last bid,
// saved calls A and D, last call) are written from short texts such as "1hN". A group is run as
// the fallback rules run it, on the working values read at their entry, with the caller's
// decided flag clear; the call South makes is read from the auction history.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bidding/fifth_call/fifth_call_fallback_context.h"
#include "engine/bidding/fifth_call/fifth_call_fallback_groups.h"
#include "engine/core/global.h"
#include "engine/core/types.h"
#include "tests/engine/bidding/responder_rebid/main_rules_fixture.h"

class FallbackLateGroupsTest : public MainRulesTest {
protected:
    // South holds `hand` with `points` for the bidder and `combined` for the partnership; the
    // level held is '1' (the cheapest bid), as after a fresh turn.
    void southHolds(std::string_view hand, std::int32_t points, std::int32_t combined) {
        MainRulesTest::southHolds(hand, combined);
        g.bidderPoints = points;
        g.keepContractMark = 0;
        g.newBidLevel = '1';
    }

    // Our records: our last bid, saved call A, saved call D and our last call.
    void records(std::string_view lastBid, std::string_view savedA, std::string_view savedD,
                 std::string_view lastCall) {
        ourRecords(lastBid, savedA, lastCall);
        setCall(g.nsSavedCallD, savedD);
    }

    // The suits named in the auction, for the unbid-suit tests ("sd": spades and diamonds).
    void suitsNamed(std::string_view letters) {
        for (std::size_t i = 1; i <= 4; ++i) g.suitBidInAuction[i] = 0;
        for (const char letter : letters) {
            // suitBidInAuction holds spades, hearts, diamonds, clubs.
            const std::size_t slot = letter == 's' ? 1 : letter == 'h' ? 2 : letter == 'd' ? 3 : 4;
            g.suitBidInAuction[slot] = 1;
        }
    }

    // Runs `group` on the working values read at the fallback rules' entry; answers whether a
    // call was made (the group ended the routine).
    template <typename Group>
    bool run(Group group) {
        decided_ = 0;
        FifthCallFallbackContext ctx(decided_);
        readFallbackWorkingValues(ctx);
        group(ctx);
        return ctx.ended;
    }

    Flag decided() const { return decided_; }

private:
    Flag decided_ = 0;
};

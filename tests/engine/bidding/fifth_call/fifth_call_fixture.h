// A fixture for the fifth call: the acting seat's hand dealt, the side's records and the
// current call written as the earlier calls left them, and the seat's call made through
// bidFifthCall or through one of its rule groups run on the values bidFifthCall reads at its
// start (with the group's exit taken as bidFifthCall takes it). Each case starts from a fresh
// record.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/bidding/fifth_call/bid_fifth_call.h"
#include "engine/bidding/fifth_call/stage_routine_frame.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"

class FifthCallTest : public BiddingTest {
protected:
    using Group = void (*)(FifthCallContext&);

    // South's hand (spades.hearts.diamonds.clubs), North-South's last call, last bid, saved
    // calls A and D, and the current call, as texts such as "1hN" ("" leaves a record blank).
    struct Auction {
        std::string_view ourCall;
        std::string_view ourBid;
        std::string_view savedA;
        std::string_view savedD;
        std::string_view current;
    };

    // Every row starts from a fresh record, as a new deal does.
    bool reach(std::string_view hand, const Auction& auction) {
        BiddingTest::SetUp();
        if (!actWithHand(hand)) return false;
        setCall(g.nsLastCall, auction.ourCall);
        setCall(g.nsLastBid, auction.ourBid);
        setCall(g.nsSavedCallA, auction.savedA);
        setCall(g.nsSavedCallD, auction.savedD);
        setCurrentCall(auction.current);
        g.newBidLevel = auction.current.empty() ? '1' : auction.current[0];
        before_ = g.auctionHistory.size();
        return true;
    }

    // The acting seat's call through bidFifthCall.
    std::string entryCall() {
        bidFifthCall();
        return madeCall();
    }

    // One rule group on the values bidFifthCall reads at its start; a group that asks for the
    // closing steps gets them.
    std::string groupCall(Group group) {
        ctx = FifthCallContext{};
        stageRoutinePreamble(PreambleMarks::ClearKeepContract);
        ctx.callsAtStart = g.auctionHistory.size();
        loadFifthCallWorkingValues(ctx);
        group(ctx);
        if (ctx.exit == FifthCallExit::Close) fifthCallClosingSteps(ctx);
        return madeCall();
    }

    // The calls a row wrote into the auction after reach stand as made before the turn.
    void noteCallsSoFar() { before_ = g.auctionHistory.size(); }

    // The call recorded since reach: "none" when none, "many" when more than one.
    std::string madeCall() const {
        const std::size_t after = g.auctionHistory.size();
        if (after == before_) return "none";
        if (after > before_ + 1) return "many";
        return g.auctionHistory.back();
    }

    FifthCallContext ctx;

private:
    std::size_t before_ = 0;
};

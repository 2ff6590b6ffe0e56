// A fixture for the late stages (the seventh and later calls): a board dealt, South acting with
// its hand valued by the stage preamble, our side's call records, the current call and the
// slam-conversation notes written straight into the record, and the call the acting seat then
// records through a stage routine or one of its rule groups.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/bidding/fifth_call/stage_routine_frame.h"
#include "engine/bidding/late_auction/late_call_context.h"
#include "tests/engine/core/auction_fixture.h"

// Our side's records, each a call text "6hN" (level, strain, caller); "" blank.
struct LateAuction {
    std::string_view current = "";// the current call
    std::string_view lastCall = "";  // our side's last call
    std::string_view lastBid = "";
    std::string_view savedA = "";
    std::string_view savedD = "";
    std::string_view savedE = "";
    std::string_view savedF = "";
    char highSuit = 'b';        // our side's highest suit named
    int stage = 7;              // our side's calls other than passes so far
};

class LateCallTest : public AuctionTest {
protected:
    using Group = void (*)(LateCallContext&);

    // Deals the board, writes North-South's records and makes South the acting seat with its
    // hand valued; `points` (when not negative) then stands for the partnership estimate.
    void reach(std::string_view board, const LateAuction& a, int points = -1) {
        newBoard(kNorth, board);
        actAs(kSouth);
        setCurrentCall(a.current);
        // The level of the last bid made stays in newBidLevel.
        g.newBidLevel = a.current.empty() ? '1' : a.current[0];
        setCall(g.nsLastCall, a.lastCall);
        setCall(g.nsLastBid, a.lastBid);
        setCall(g.nsSavedCallA, a.savedA);
        setCall(g.nsSavedCallD, a.savedD);
        setCall(g.nsSavedCallE, a.savedE);
        setCall(g.nsSavedCallF, a.savedF);
        g.sideHighestSuitNamed[1] = a.highSuit;
        g.nsCallStage = a.stage;
        g.keepContractMark = 0;  // no refusal pending from an earlier row
        points_ = points;
        before_ = g.auctionHistory.size();
    }

    // East-West's last bid (its strain noted as their last-bid strain, ' ' for none) and their
    // saved call A, as texts such as "2hE" ("" leaves a record blank).
    void theirCalls(std::string_view lastBid, std::string_view savedA) {
        setCall(g.ewLastBid, lastBid);
        g.ewLastBidStrain = lastBid.empty() ? ' ' : lastBid[1];
        setCall(g.ewSavedCallA, savedA);
    }

    // The hand preamble of the stage routines, with the partnership estimate fixed after it.
    void preamble() {
        stageRoutinePreamble(PreambleMarks::KeepAsFound);
        if (points_ >= 0) g.combinedPoints = points_;
        if (handPoints >= 0) g.bidderPoints = handPoints;
    }

    // One rule group run on the values its routine reads at its start.
    std::string groupCall(Group group) {
        preamble();
        ctx = LateCallContext{};
        startLateCall(ctx);
        readShownAcesAndKings(ctx);
        group(ctx);
        return madeCall();
    }

    // The acting seat's call through a stage routine; the estimate is fixed by the routine's
    // own preamble, so a test that needs it runs the groups instead.
    std::string routineCall(void (*routine)()) {
        routine();
        return madeCall();
    }

    // The calls a row wrote into the auction after reach() stand as made before the turn.
    void noteCallsSoFar() { before_ = g.auctionHistory.size(); }

    // "none" when no call was recorded in the turn, "many" for more than one.
    std::string madeCall() const {
        const std::size_t after = g.auctionHistory.size();
        if (after == before_) return "none";
        if (after > before_ + 1) return "many";
        return g.auctionHistory.back();
    }

    LateCallContext ctx;
    int handPoints = -1;  // when not negative, stands for the bidder's own points

private:
    int points_ = -1;
    std::size_t before_ = 0;
};

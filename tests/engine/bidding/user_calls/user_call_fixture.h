// A fixture for the reading of the user's calls: South (the user) has just made a call, and
// North-South's records stand as the bidding box leaves them when the reading starts. Calls
// are written as short texts, level, strain and caller: "1hN"; "" is a blank record.
//
//   UserAuction a{.user = "3h", .previous = "1hN", .lastBid = "1hN", .savedA = "1hN"};
//   southCalls(a);   // South's 3H over partner's 1H, at North-South's second call
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tests/engine/bidding/framework/bidding_fixture.h"

// North-South's position as South's call is read.
struct UserAuction {
    std::string_view user = "";      // South's call: "3h", "p" a pass, "X" a double
    std::string_view previous = "";  // the bid before it (contractCall): "1hN"
    std::string_view lastBid = "";   // North-South's last bid before the call
    std::string_view lastCall = "";  // North-South's last-call record; "" South's own call
    std::string_view savedA = "";
    std::string_view savedD = "";
    std::string_view savedE = "";
    std::string_view savedF = "";
    std::string_view theirs = "";  // East-West's last bid: "2dW"
    std::int32_t stage = 2;        // North-South's calls, South's call counted
    char agreed = 'b';             // North-South's highest suit named
    char askState = ' ';           // North-South's slam-ask state
};

class UserCallTest : public BiddingTest {
protected:
    // South acts with the auction as written: the user's call, the records, the counters.
    void southCalls(const UserAuction& a) {
        actAs(kSouth);
        setCall(g.contractCall, a.previous);
        setCall(g.nsLastBid, a.lastBid);
        setCall(g.nsSavedCallA, a.savedA);
        setCall(g.nsSavedCallD, a.savedD);
        setCall(g.nsSavedCallE, a.savedE);
        setCall(g.nsSavedCallF, a.savedF);
        setCall(g.ewLastBid, a.theirs);
        g.ewLastBidStrain = callChar(a.theirs, 1);
        g.nsCallStage = a.stage;
        g.sideHighestSuitNamed[1] = a.agreed;
        g.nsSlamAskState = a.askState;
        userCall(a.user);
        if (!a.lastCall.empty()) setCall(g.nsLastCall, a.lastCall);
    }

    // The user's call as the bidding box records it: a bid becomes the current call and the
    // side's last call; a pass leaves the current call; a double marks it.
    void userCall(std::string_view call) {
        g.userCallMark = kUnset;
        if (call == "p") {
            g.userCallLevel = kUnset;
            g.userCallStrain = kPassMark;
            setCall(g.nsLastCall, "0bS");
            setCurrentCall(callText(g.contractCall));
            return;
        }
        if (call == "X") {
            g.userCallLevel = kUnset;
            g.userCallStrain = kUnset;
            g.userCallMark = kDoubledMark;
            std::string doubled = callText(g.contractCall);
            doubled[2] = kDoubledMark;
            setCurrentCall(doubled);
            setCall(g.nsLastCall, doubled);
            return;
        }
        g.userCallLevel = callChar(call, 0);
        g.userCallStrain = callChar(call, 1);
        const std::string bid{g.userCallLevel, g.userCallStrain, 'S'};
        setCurrentCall(bid);
        setCall(g.nsLastCall, bid);
    }
};

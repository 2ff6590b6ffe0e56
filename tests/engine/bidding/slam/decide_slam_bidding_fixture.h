// The fixture of the slam decision in ask state '0', asked for South (partner North) with
// North-South's call records written into the record.
#pragma once

#include <string>
#include <string_view>

#include "engine/bidding/slam/decide_slam_bidding.h"
#include "engine/bidding/slam/slam_decision_context.h"
#include "engine/core/auction_records.h"
#include "tests/engine/bidding/late_auction/late_call_fixture.h"

inline std::string southHolds(std::string_view hand) {
    return "N:- - " + std::string(hand) + " -";
}

class DecideSlamBiddingTest : public LateCallTest {
protected:
    // A fresh record for each row, with the per-deal blanks of the seat marks and the letters
    // the bidding rules note, then South's records; `partnerAces` are the aces partner showed.
    void start(std::string_view hand, const LateAuction& a, int points, int partnerAces) {
        resetSharedGlobalForTests();
        g.sideSeatLetterMark = {' ', ' ', ' '};
        g.auctionLetters.fill(' ');
        g.alertAskerLetters.fill(' ');
        g.auctionLetterPair.fill(' ');
        reach(southHolds(hand), a, points);
        preamble();
        g.nsSlamAskState = '0';
        g.acesShownA = partnerAces;
    }

    // The decision, with the decided flag it leaves; "none" when no call was made.
    std::string decide() {
        decided = 0xff;
        decideSlamBidding(decided);
        EXPECT_EQ(g.logicErrorFlag, 0);
        return madeCall();
    }

    Flag decided = 0;
};

// A fixture for the shared bidding tests: deals a hand in PBN notation to a seat, makes that
// seat the acting seat with its hand under evaluation and its points loaded, and writes the
// side call records from short texts such as "1hN" (level, strain, caller).
#pragma once

#include <string>
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/seats.h"
#include "engine/core/valuation.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/record_fixture.h"

class BiddingTest : public RecordTest {
protected:
    // A fresh deal with the auction not yet begun (every record as the per-deal reset leaves
    // it), South acting.
    void SetUp() override {
        RecordTest::SetUp();
        ASSERT_TRUE(dealFromPbn("N:- - - -"));
        actAs(kSouth);
    }

    // Deals `hand` (spades.hearts.diamonds.clubs) to `seat` and the other cards to the other
    // seats, then makes `seat` the acting seat with that hand under evaluation.
    bool actWithHand(std::string_view hand, Seat seat = kSouth, Seat dealer = kNorth) {
        const std::string text = std::string(1, seatLetter(seat)) + ":" + std::string(hand) +
                                 " - - -";
        if (!dealFromPbn(text, dealer)) return false;
        actAs(seat);
        return true;
    }

    // Makes `seat` the acting seat and loads its hand, lengths and points.
    void actAs(Seat seat) {
        switch (seat) {
            case kNorth: actAsNorth(); break;
            case kEast: actAsEast(); break;
            case kSouth: actAsSouth(); break;
            default: actAsWest(); break;
        }
        loadHandForEvaluation();
        countDealtSuitLengths();
        loadBidderHandPoints();
        g.bidderHcp = g.seatHcp[seat];
    }

    // Writes a call such as "1hN" ("   " for a blank record) into a call record.
    static void setCall(CallChars& record, std::string_view call) {
        record[kCallLevel] = call[0];
        record[kCallStrain] = call[1];
        record[kCallLetter] = call[2];
    }

    void setCurrentCall(std::string_view call) {
        g.callLevel = call[0];
        g.callStrain = call[1];
        g.callBidder = call[2];
    }

    static std::string callText(const CallChars& record) {
        return {record[kCallLevel], record[kCallStrain], record[kCallLetter]};
    }
};

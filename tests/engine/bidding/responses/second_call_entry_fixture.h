// A fixture for the situation groups of South's second call: South holds a hand, the dealer
// and the calls before South's turn are made as the bidding rules record them, and the working
// values of the call are filled the way the second call's entry set-up fills them (the hand
// valued, the auction facts read, the support length taken). A test then runs one group, or the
// search from one entry point, and reads the choice it left. Hands in PBN
// (spades.hearts.diamonds.clubs).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/bidding/responses/second_call_context.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/seats.h"
#include "engine/core/stoppers.h"
#include "engine/core/valuation.h"
#include "tests/engine/core/auction_fixture.h"

class SecondCallGroupTest : public AuctionTest {
protected:
    // South holds `hand`; the calls before South's turn are made from `dealer` on. A seat that
    // passes before its side has bid is a passed hand, as the first call notes it. Each call
    // stands as written (a weak seat's bid is not refused). The Advanced level is on; every
    // convention is off until the test turns it on.
    void auction(std::string_view hand, Seat dealer, std::initializer_list<std::string_view> before) {
        newBoard(dealer, "S:" + std::string(hand) + " - - -");
        g.levelAdvanced = 1;
        g.levelBasic = 0;
        Seat seat = dealer;
        for (std::string_view text : before) {
            const bool sideHasBid =
                (seat == kNorth || seat == kSouth) ? g.nsCallStage > 0 : g.ewCallStage > 0;
            g.bidDecidedFlag = 1;
            call(seat, text);
            g.bidDecidedFlag = 0;
            if (text == "P" && !sideHasBid) markPassedHand();
            seat = seat % 4 + 1;
        }
        callsBeforeSouth = g.auctionHistory.size();
    }

    // The entry set-up of the second call for South: the working values cleared, the hand
    // valued, the facts of the auction read, the support length taken; stoppedSuits as the
    // middle block leaves it.
    SecondCallContext enter() {
        actAs(kSouth);
        SecondCallContext c;
        g.responseMeaningA = 0;
        g.doubleMark = 0;
        g.keepContractMark = 0;
        loadHandForEvaluation();
        countDealtSuitLengths();
        loadBidderHighCardPoints();
        loadBidderHandPoints();
        bidderHonourTricks(g.bidderExtraPoints);
        c.theirCallLevel = theirLastCall(kCallLevel);
        c.theirCallStrain = theirLastCall(kCallStrain);
        c.theirCaller = theirLastCall(kCallLetter);
        c.theirStrain = theirLastBidStrain();
        c.theirStrainIndex = strainIndex(c.theirStrain);
        c.theirSavedLevel = theirSavedCallA(kCallLevel);
        c.theirSavedStrain = theirSavedCallA(kCallStrain);
        c.theirSavedCaller = theirSavedCallA(kCallLetter);
        c.theirBidLevel = theirLastBid(kCallLevel);
        c.theirBidStrain = theirLastBid(kCallStrain);
        c.theirBidder = theirLastBid(kCallLetter);
        CallChars ours{};
        ourLastBid(ours);
        c.ourBidLevel = ours[kCallLevel];
        c.ourBidStrain = ours[kCallStrain];
        c.ourBidder = ours[kCallLetter];
        c.ourCallLevel = ourLastCall(kCallLevel);
        c.ourCallStrain = ourLastCall(kCallStrain);
        c.ourCaller = ourLastCall(kCallLetter);
        c.longestSuit = longestSuit();
        c.longestSuitLength = longestSuitLength();
        c.longestStrain = strainChar(c.longestSuit);
        storeSuitQualityForSeat();
        loadBidderSupportValue();
        std::int32_t length = -1;
        c.supportLength = selectOurLastCallSuit(length);
        g.responseMeaningA = 0;
        c.stoppedSuits = stoppedSuitCount(false);
        return c;
    }

    // The choice a group left: "3h" for a bid at the level in newBidLevel ('1' the cheapest),
    // "X" for a double recorded, "P" for no bid, "-" while nothing is decided.
    std::string choice(const SecondCallContext& c) const {
        if (!c.decided) return "-";
        if (g.doubleMark) return "X";
        if (g.keepContractMark || c.strain == kNoStrain) return "P";
        return std::string{g.newBidLevel, c.strain};
    }

    // The calls South has made itself ("" when none).
    std::string southsCalls() const {
        std::string text;
        for (std::size_t i = callsBeforeSouth; i < g.auctionHistory.size(); ++i) {
            if (!text.empty()) text += ' ';
            text += g.auctionHistory[i];
        }
        return text;
    }

    std::size_t callsBeforeSouth = 0;
};

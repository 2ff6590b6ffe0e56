// A fixture for the close of South's second call after a suit bid: South holds a hand, the
// calls before South's turn are made, and the choice handed over (decided or not, the strain
// with the level in newBidLevel, and the marks) goes to finishSecondCall, which runs the closing
// rules when nothing is decided and then commits the call. Hands in PBN
// (spades.hearts.diamonds.clubs).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/bidding/responses/finish_second_call.h"
#include "engine/core/auction_records.h"
#include "engine/core/hand_strength.h"
#include "engine/core/valuation.h"
#include "tests/engine/core/auction_fixture.h"

// The marks handed to the commit.
struct Marks {
    Flag constructive = 0;
    Flag pass = 0;
    Flag protectedCall = 0;
    Flag raise = 0;
};

class FinishFixture : public AuctionTest {
protected:
    // South holds `hand`; the calls before South's turn are made from the dealer on; South is
    // then the acting seat with its hand valued and the marks of the call in progress cleared,
    // as the second call's entry leaves them.
    void southAfter(std::string_view hand, Seat dealer,
                    std::initializer_list<std::string_view> before) {
        newBoard(dealer, "S:" + std::string(hand) + " - - -");
        calls(dealer, before);
        actAs(kSouth);
        loadBidderHighCardPoints();
        storeSuitQualityForSeat();
        loadBidderSupportValue();
        bidderHonourTricks(g.bidderExtraPoints);
        g.doubleMark = 0;
        g.keepContractMark = 0;
        g.responseMeaningA = 0;
    }
    // The close with `strain` decided at `level`; with the level ' ' nothing is decided and the
    // closing rules choose.
    std::string commit(char level, char strain, const Marks& marks = {}) {
        const Flag decided = level != kUnset ? 1 : 0;
        if (decided) g.newBidLevel = level;
        std::int32_t support = 0;
        selectOurLastCallSuit(support);
        finishSecondCall(2, support, decided, 0, marks.constructive, marks.pass,
                         marks.protectedCall, marks.raise, strain);
        return history();
    }
};

// A fixture for the second call of South's side: South holds a hand, the dealer and the calls
// before South's turn are given, and South calls through the stage dispatch with the chosen
// convention switches on. Hands in PBN (spades.hearts.diamonds.clubs).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/bidding/framework/stage_dispatch.h"
#include "engine/core/auction_passes.h"
#include "engine/core/side_flags.h"
#include "tests/engine/core/auction_fixture.h"

// The switches a row turns on; every other convention is off.
struct Switches {
    bool limitRaises = false;
    bool forcingNotrump = false;
    bool jacoby = false;
    bool drury = false;
    bool inverted = false;
    bool splinters = false;
    bool negativeDoubles = false;
    bool acol = false;
    bool transfers = false;  // Jacoby transfers over 1NT
    int level = 2;           // 0 Basic, 1 Intermediate, 2 Advanced
};

class ResponseTest : public AuctionTest {
protected:
    // South holds `hand`; the dealer and the calls before South's turn are given; South then
    // responds through the stage dispatch. Answers the auction as history() writes it.
    std::string respond(std::string_view hand, Seat dealer,
                        const std::vector<std::string_view>& before, const Switches& on) {
        prepareTurn(hand, dealer, before, on);
        chooseCallNorthSouth();
        return history();
    }

    // South holds `hand`, the switches are set and the calls before South's turn are made;
    // South is the acting seat. `asDecided` records those calls as the rules' decided calls, so
    // that none is refused as a weak hand's bid when only South's hand is dealt.
    void prepareTurn(std::string_view hand, Seat dealer,
                     const std::vector<std::string_view>& before, const Switches& on,
                     bool asDecided = false) {
        newBoard(dealer, "S:" + std::string(hand) + " - - -");
        g.levelBasic = on.level == 0;
        g.levelIntermediate = on.level == 1;
        g.levelAdvanced = on.level == 2;
        g.nsLmtR = on.limitRaises;
        g.nsForcing1NT = on.forcingNotrump;
        g.nsJacoby2NT = on.jacoby;
        g.nsDrury = on.drury;
        g.nsZelInvMinorR = on.inverted;
        g.nsSplinter = on.splinters;
        g.nsNegDbl = on.negativeDoubles;
        g.nsAcol = on.acol;
        g.nsJtb = on.transfers;
        g.alertLimitR = 1;
        g.alert1NTForcing = 1;
        g.alertRevDrury = 1;
        g.alertInvertMinorR = 1;
        g.alertSplintB = 1;
        g.alert5NTGrandSlamF = 1;
        // A seat that passes before its side has bid is a passed hand, as the first call
        // notes it.
        Seat seat = dealer;
        for (std::string_view text : before) {
            const bool sideHasBid = (seat == kNorth || seat == kSouth) ? g.nsCallStage > 0 : g.ewCallStage > 0;
            if (asDecided) g.bidDecidedFlag = 1;
            call(seat, text);
            if (text == "P" && !sideHasBid) markPassedHand();
            seat = seat % 4 + 1;
        }
        if (asDecided) g.bidDecidedFlag = 0;
        actAs(kSouth);
    }
};

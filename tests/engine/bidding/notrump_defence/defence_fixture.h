// A fixture for the defences to the opponents' 1NT: East deals and opens 1NT (or the calls
// given), South holds the hand (PBN, spades.hearts.diamonds.clubs) and plays the defence named
// by its switch; the opponents' notrump range is weak (12-14) or strong (15-17).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/valuation.h"
#include "tests/engine/core/auction_fixture.h"

// The nine defence switches of a side, by key.
struct DefenceSwitch {
    std::string_view key;
    Flag AGlobal::*northSouth;
    Flag AGlobal::*eastWest;
};

inline constexpr DefenceSwitch kDefenceSwitches[] = {
    {"myNaturalF", &AGlobal::nsNatural, &AGlobal::ewNatural},
    {"myLandyF", &AGlobal::nsLandy, &AGlobal::ewLandy},
    {"myRpstraF", &AGlobal::nsRpstra, &AGlobal::ewRpstra},
    {"myBeckerF", &AGlobal::nsBecker, &AGlobal::ewBecker},
    {"myAstroF", &AGlobal::nsAstro, &AGlobal::ewAstro},
    {"myBrozelF", &AGlobal::nsBrozel, &AGlobal::ewBrozel},
    {"myD_O_N_TF", &AGlobal::nsDont, &AGlobal::ewDont},
    {"myCappellettiF", &AGlobal::nsCappelletti, &AGlobal::ewCappelletti},
    {"myTransf_overF", &AGlobal::nsTransfOver, &AGlobal::ewTransferOvercalls},
};

class DefenceTest : public AuctionTest {
protected:
    // One defence on for each side ("" none at all).
    void playDefences(std::string_view northSouth, std::string_view eastWest) {
        for (const DefenceSwitch& d : kDefenceSwitches) {
            g.*d.northSouth = d.key == northSouth ? 1 : 0;
            g.*d.eastWest = d.key == eastWest ? 1 : 0;
        }
    }

    // East-West's notrump range.
    void theirRange(bool weak) {
        g.ewNtRange12to14 = weak ? 1 : 0;
        g.ewNtRange15to17 = weak ? 0 : 1;
        g.ewNtRange16to18 = 0;
    }

    // South's hand dealt, the calls made from `dealer`, and South to act with its values
    // loaded as the first-call stage loads them.
    void southToAct(const std::string& hand, Seat dealer,
                    std::initializer_list<std::string_view> before) {
        newBoard(dealer, "S:" + hand + " - - -");
        calls(dealer, before);
        actAs(kSouth);
        loadBidderHighCardPoints();
        storeSuitQualityForSeat();
        loadBidderSupportValue();
    }

    // The strength figure the defence choice passes: the long suit's length plus its tricks.
    static std::int32_t lengthAndTricks() { return longestSuitLength() + playingTricksLongSuit(); }
};

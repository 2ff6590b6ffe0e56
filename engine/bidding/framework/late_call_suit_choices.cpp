#include "engine/bidding/framework/late_call_suit_choices.h"

#include <array>

#include "engine/bidding/framework/doubles.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/seat_order.h"
#include "engine/core/stoppers.h"
#include "engine/core/types.h"
#include "engine/core/work_hand_cards.h"

char unbidSuitLetter() {
    const char lastBid = ourLastBidCopy()[kCallStrain];
    const char savedD = ourSavedCallD(kCallStrain);
    const char recorded = ourSavedCallA(kCallStrain);
    const auto named = [&](char suit) { return suit == lastBid || suit == savedD || suit == recorded; };
    for (const char suit : std::array<char, 3>{kSpadeLetter, kHeartLetter, kDiamondLetter}) {
        if (!named(suit)) return suit;
    }
    return named(kClubLetter) ? kNoStrain : kClubLetter;
}

void doubleAndCountCall() {
    AGlobal& g = sharedGlobal();
    if (!callIsLegal(g.auctionHistory, "Db")) return;
    recordDouble();
    recordDoubleOrRedouble();
    finishCallBookkeeping();
}

bool partnersSuitStopped() {
    AGlobal& g = sharedGlobal();
    const std::int32_t suit = partnerLastCallStrainIndex();
    if (!inSuitRange(suit)) return false;
    if (workRank(suit, 1) == kAce && aceCount() >= 2) return false;
    const std::int32_t saved = g.curSuit;
    g.curSuit = suit;
    const bool stopped = currentSuitStopped();
    g.curSuit = saved;
    return stopped;
}

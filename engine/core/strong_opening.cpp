#include "engine/core/strong_opening.h"

#include <utility>
#include <vector>

#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seat_members.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/types.h"

namespace {

// A call of the auction's record that is a bid (a level and a strain), not a pass, a double
// or a redouble.
bool isBidCall(const CallString& call) {
    return call.size() == 2 && call[0] >= '1' && call[0] <= '7';
}

}  // namespace

bool ourStrongOpeningForcesToGame() {
    const AGlobal& g = sharedGlobal();
    if (ourSide() == 0) return false;
    char forcing = 0;
    if (ourStrongOpeningMark() && ourSideGameForcing(forcing)) return true;
    if (!inSeatRange(g.dealerSeat)) return false;
    // The opening: the first bid of the auction and the seat that made it.
    Seat seat = g.dealerSeat;
    for (const CallString& call : g.auctionHistory) {
        if (isBidCall(call)) {
            if (sideOfSeat(seat) != ourSide() || call[0] != '2') return false;
            if (ourConvention("myBenjF")) return call[1] == kDiamondLetter;
            // The artificial 2C: every 2C opening with weak twos; with strong twos the strong
            // two-level opening's 2C, which notes our two-bid in the other side's record (a
            // natural strong two carries our strong-opening mark instead).
            const bool artificial = ourConvention("myTwoWeakBidF") ||
                                    (theirSideFlagFBit() && !ourStrongOpeningMark());
            return call[1] == kClubLetter && artificial;
        }
        seat = seatAfter(seat, 1);
    }
    return false;
}

namespace {

// Partner's current 2NT is his first rebid after his strong opening, over our waiting answer
// (2D over the 2C, the Herbert negative too when the 2C is a natural strong two; 2H over
// Benjamin's 2D) or over their overcall that we passed: the limited balanced rebid, which we
// may pass. A 2NT after the answer to a strong two in another suit keeps the force.
bool partnersLimitedTwoNotrumpRebid() {
    const AGlobal& g = sharedGlobal();
    if (!(g.callLevel == '2' && g.callStrain == kNotrumpLetter) || !inSeatRange(g.dealerSeat)) {
        return false;
    }
    // Our side's bids, in order, with the seat that made each.
    std::vector<std::pair<Seat, CallString>> ours;
    Seat seat = g.dealerSeat;
    for (const CallString& call : g.auctionHistory) {
        if (isBidCall(call) && sideOfSeat(seat) == ourSide()) {
            ours.emplace_back(seat, call);
        }
        seat = seatAfter(seat, 1);
    }
    if (ours.size() < 2 || ours.size() > 3) return false;
    const Seat opener = ours.front().first;
    if (seatLetter(opener) != partnerLetter() || ours.back().first != opener) return false;
    if (ours.size() == 2) return true;
    // Over a natural strong two (our strong-opening mark) the step answer waits only as the
    // Herbert negative; otherwise it names a suit, a positive answer after which the opener's
    // 2NT is no limited rebid.
    if (ourStrongOpeningMark() && !ourConvention("myHerbF")) return false;
    const CallString waiting = ours.front().second[1] == kDiamondLetter ? "2h" : "2d";
    return ours[1].first != opener && ours[1].second == waiting;
}

// Our side has already passed a bid of its own that stood as the current call: the auction
// was let stop in our contract (the limited 2NT, or a part score that made game) and the
// opponents reopened it. The force ended there.
bool ourSidePassedItsOwnBid() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.dealerSeat)) return false;
    bool oursStands = false;  // the current call so far is an undoubled bid of our side
    Seat seat = g.dealerSeat;
    for (const CallString& call : g.auctionHistory) {
        const bool bid = isBidCall(call);
        if (bid) {
            oursStands = sideOfSeat(seat) == ourSide();
        } else if (call == "P") {
            if (oursStands && sideOfSeat(seat) == ourSide()) return true;
        } else {
            oursStands = false;
        }
        seat = seatAfter(seat, 1);
    }
    return false;
}

bool partnersBidBelowGameInTheStrongOpeningsForce() {
    const AGlobal& g = sharedGlobal();
    return inSeatRange(g.bidderSeat) && g.callBidder == partnerLetter() &&
           namesStrain(g.callStrain) && !isGameContract() && ourStrongOpeningForcesToGame() &&
           !partnersLimitedTwoNotrumpRebid() && !ourSidePassedItsOwnBid();
}

ForcedGame gameInTheStrongOpeningsForce() {
    const AGlobal& g = sharedGlobal();
    const char partners = g.callStrain;
    // Our own last call: four calls back, before partner's bid and the opponents' passes.
    const char ours = ownPreviousSuitBid();
    const bool ourFive = isSuitLetter(ours) && lengthOf(ours) >= 5;
    char game = partners;
    if (isMajorLetter(partners) && lengthOf(partners) >= 3) {
        game = partners;
    } else if (ourFive && isMajorLetter(ours)) {
        game = ours;
    } else if (g.callLevel <= '3') {
        game = kNotrumpLetter;
    } else if (isMajorLetter(ourHighestSuitBid())) {
        // A major agreed: partner's four-level minor is a cue bid, not a suit to play in.
        game = ourHighestSuitBid();
    } else if (isMinorLetter(partners) && lengthOf(partners) >= 3) {
        game = partners;
    } else if (ourFive) {
        game = ours;
    } else {
        for (const char suit : {kSpadeLetter, kHeartLetter, kDiamondLetter, kClubLetter}) {
            if (lengthOf(suit) >= 6) {
                game = suit;
                break;
            }
        }
    }
    const char level = game == kNotrumpLetter ? '3' : isMajorLetter(game) ? '4' : '5';
    // A suit game is our side's highest named suit from here on.
    if (isSuitLetter(game)) raiseOurHighestSuitBid(game);
    return {level, game};
}

}  // namespace

std::optional<ForcedGame> gameTheStrongOpeningForces() {
    if (!partnersBidBelowGameInTheStrongOpeningsForce()) return std::nullopt;
    return gameInTheStrongOpeningsForce();
}

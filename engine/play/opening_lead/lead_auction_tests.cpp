#include "engine/play/opening_lead/lead_auction_tests.h"

#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/play/opening_lead/lead_reads.h"

namespace {

// The opponents' last bid is two clubs.
bool theirLastBidTwoClubs() {
    return theirLastBid(kCallLevel) == '2' && theirLastBid(kCallStrain) == kClubLetter;
}

// A seat named strain s, not the contract strain, in one of the opponents' records: their
// last bid (not a weak-two system's two clubs), saved call A (not diamonds over a weak-two
// system's two clubs), D, E. For dummy the records are read in that order and the first that
// dummy made in s answers: its weak-two system's two clubs shows no clubs, and its call A
// counts only while auctionFlagB is clear.
bool opponentNamedSideSuit(char seat, char s, bool forDummy) {
    const AGlobal& g = sharedGlobal();
    if (s == g.callStrain) return false;
    const bool weakTwos = theirConvention("myTwoWeakBidF");
    // Their last bid.
    if (theirLastBid(kCallLetter) == seat && theirLastBid(kCallStrain) == s) {
        const bool artificial = weakTwos && s == kClubLetter && theirLastBid(kCallLevel) == '2';
        if (!artificial || forDummy) return !artificial;
    }
    // Their saved call A.
    if (theirSavedCallA(kCallLetter) == seat && theirSavedCallA(kCallStrain) == s) {
        const bool overTwoClubs = weakTwos && theirLastBidTwoClubs() && s == kDiamondLetter;
        if (!overTwoClubs || forDummy) return !overTwoClubs && !(forDummy && g.auctionFlagB);
    }
    // Their saved call D.
    if (theirSavedCallD(kCallLetter) == seat && theirSavedCallD(kCallStrain) == s) return true;
    // Their saved call E.
    return theirSavedCallE(kCallLetter) == seat && theirSavedCallE(kCallStrain) == s;
}

// The partner of a seat letter.
char partnerOfLetter(char letter) {
    return seatLetter(partnerOf(seatNumber(letter)));
}

// Puts the suit into the first empty auctionSuits slot, else into the second.
void listSuit(Suit suit) {
    auto& suits = sharedGlobal().auctionSuits;
    (suits[1] == 0 ? suits[1] : suits[2]) = suit;
}

}  // namespace

bool dummyNamedSuitInAuction(std::int32_t suit) {
    if (!inSuitRange(suit)) return false;
    return opponentNamedSideSuit(sharedGlobal().dummyLetter, strainChar(suit), true);
}

bool declarerBidSideSuit(std::int32_t suit) {
    if (!inSuitRange(suit)) return false;
    return opponentNamedSideSuit(partnerOfLetter(sharedGlobal().dummyLetter), strainChar(suit),
                                 false);
}

std::int32_t auctionLetterSuit() {
    AGlobal& g = sharedGlobal();
    const std::int32_t suit = strainIndex(g.auctionLetters[4]);
    if (!inSuitRange(suit)) return suit < 0 ? 0 : suit;
    if (g.workHand[suit][2].rank >= kQueen) {
        for (int k = 1; k <= 4; ++k) {
            if (g.auctionSuits[k] == suit) {
                g.auctionSuits[k] = 0;
                break;
            }
        }
    }
    return suit;
}

bool ourTwoClubsWasBrozelOvercall() {
    const char eBy = ourSavedCallE(kCallLetter);
    return ourSavedCallA(kCallLevel) == '2' && ourSavedCallA(kCallStrain) == kClubLetter &&
           ourConvention("myBrozelF") && eBy != sharedGlobal().actingLetter &&
           eBy != partnerLetter();
}

bool partnerBiddingAsksForLead() {
    AGlobal& g = sharedGlobal();
    g.bidderSeat = g.curSeat;
    const char partner = partnerLetter();
    // Partner named a strain in the cue of the second call.
    if (g.auctionCharsA[3] == partner) return true;

    const CallChars ours = ourLastBidCopy();
    const char by = ours[kCallLetter];
    const char aStrain = ourSavedCallA(kCallStrain);
    const char aBy = ourSavedCallA(kCallLetter);
    // A conventional call of partner's left our last bid blank.
    if (ours[kCallStrain] == kUnset && ourSideBidFlag() && (aBy == partner || by == partner)) {
        return true;
    }
    // After a double: partner's suit when either of us bid last.
    if (g.doublerLetter != '0') {
        return (by == partner || by == g.actingLetter) && ourLastBidStrainIfNotMine() != 0;
    }
    // Partner's last bid named a suit.
    if (ourLastBidStrainIfNotMine() != 0 && by == partner) return true;
    // Partner's first bid named another strain, unless it was a Brozel overcall.
    if (aStrain != ours[kCallStrain] && isSetLetter(aStrain) && aBy == partner) {
        return !ourTwoClubsWasBrozelOvercall();
    }
    return false;
}

bool opponentsBidThreeSuits() {
    const char last = theirLastBid(kCallStrain);
    const char d = theirSavedCallD(kCallStrain);
    const char a = theirSavedCallA(kCallStrain);
    return last != d && last != a && d != a && last != kNotrumpLetter && d != kNotrumpLetter &&
           a != kNotrumpLetter;
}

bool slamAskPastAcesOrNoControlFlags() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    const char state = isNorthSouth(g.curSeat) ? g.ewSlamAskState : g.nsSlamAskState;
    bool controlUnshown = false;
    for (Suit k = 1; k <= 4; ++k) controlUnshown = controlUnshown || g.firstRoundControls[k];
    return !(state < '2' && controlUnshown);
}

bool opponentsHoldAllAces() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    int aces = 0;
    for (Seat seat : {lhoOf(g.curSeat), rhoOf(g.curSeat)}) {
        for (int slot = 1; slot <= 13; ++slot) {
            if (g.dealtHands[seat][slot].rank == kAce) ++aces;
        }
    }
    return aces == 4;
}

bool rhoBidCountsForLead() {
    const char lv = theirLastBid(kCallLevel);
    const char st = theirLastBid(kCallStrain);
    // A strong-two system, or their two clubs: the right-hand opponent's bid.
    if (theirConvention("myTwoStrongBidF") || (lv == '2' && st == kClubLetter)) {
        return lastOpponentBidByRho();
    }
    // Their first call at the slam level.
    if (theirSavedCallA(kCallLevel) >= '6' && isLevelChar(theirSavedCallA(kCallLevel)) &&
        !(lv != '2' && st == kClubLetter)) {
        return false;
    }
    // Not a two-level bid, or our side's flag clear: the right-hand opponent's bid.
    if (lv != '2' || !ourSideFlagF()) return lastOpponentBidByRho();
    // Their two-level opening in diamonds or above.
    if (st == kDiamondLetter) return theirConvention("myACOLF") && lastOpponentBidByRho();
    if (!theirConvention("myACOLF")) return false;
    const AGlobal& g = sharedGlobal();
    const bool theyAreVulnerable = isNorthSouth(g.bidderSeat) ? g.ewVulnerable : g.nsVulnerable;
    if (theirConvention("myBenjF") && !theyAreVulnerable) return false;
    return lastOpponentBidByRho();
}

bool pickUnbidSuitForLead() {
    AGlobal& g = sharedGlobal();
    const char cs = g.callStrain;
    const char lv = theirLastBid(kCallLevel);
    const char st = theirLastBid(kCallStrain);
    const auto take = [&](Suit suit) {
        if (seatLengthIn(suit) == 0 || isListedSuit(suit)) return false;
        g.chosenSuit = suit;
        return true;
    };
    // The majors against a contract in another suit.
    if ((cs == kClubLetter || cs == kDiamondLetter || cs == kHeartLetter) && take(kSpades)) {
        return true;
    }
    if ((cs == kClubLetter || cs == kDiamondLetter || cs == kSpadeLetter) && take(kHearts)) {
        return true;
    }
    // Clubs, unless their club bid was natural.
    const bool theirClubsNatural =
        st == kClubLetter && (lv != '2' || !theirConvention("myTwoWeakBidF"));
    if (cs != kClubLetter && !theirClubsNatural && take(kClubs)) return true;
    // Diamonds after their clubs, or against a major or notrump when they did not bid them.
    if ((st == kClubLetter || ((cs == kHeartLetter || cs == kSpadeLetter || cs == kNotrumpLetter) &&
                               st != kDiamondLetter)) &&
        take(kDiamonds)) {
        return true;
    }
    return false;
}

void unlistClubs() {
    auto& suits = sharedGlobal().auctionSuits;
    for (int k = 1; k <= 4; ++k) {
        if (suits[k] == kClubs) suits[k] = 0;
    }
}

void listOtherMajor() {
    const char d = theirSavedCallD(kCallStrain);
    if (d == kHeartLetter) listSuit(kSpades);
    if (d == kSpadeLetter) listSuit(kHearts);
}

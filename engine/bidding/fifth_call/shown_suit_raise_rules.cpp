#include "engine/bidding/fifth_call/shown_suit_raise_rules.h"

#include <cstdint>

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/suit_finders.h"

namespace {

// The first stopped suit of three, in the order given; 'b' when none is stopped.
char firstStoppedOf(const Suit (&order)[3]) {
    for (const Suit suit : order) {
        if (suitStopper(suit)) return strainChar(suit);
    }
    return kNoStrain;
}

// Steps 2 and 3: the first stopped suit of the order names the strain; with none stopped the
// strain given stands (decided), unless it names nothing.
void firstStoppedSuitChoice(const Suit (&order)[3], Flag& decided, char& strain) {
    const char stopped = firstStoppedOf(order);
    if (stopped != kNoStrain) {
        strain = stopped;
    } else if (strain == kNoStrain) {
        return;
    }
    decided = 1;
}

// The values the rules over partner's shown suit read once at entry.
struct ShownSuitValues {
    char shown = kNoStrain;        // X: the strain partner showed
    bool partnerShowedIt = false;  // Y is partner's letter
    char topSuit = kNoStrain;      // our side's highest suit, 'b' none
    char lastCallLevel = kUnset;
    char lastCallStrain = kUnset;
    char lastCallCaller = kUnset;
    std::int32_t longLength = 0;       // 0 when the longest length is shared
    std::int32_t lastCallLength = -1;  // in our last call's strain; 0 notrump, -1 none
};

ShownSuitValues loadShownSuitValues() {
    const AGlobal& g = sharedGlobal();
    ShownSuitValues v;
    v.shown = g.auctionCharsA[2];
    v.partnerShowedIt = g.auctionCharsA[3] == partnerLetter();
    v.topSuit = ourHighestSuitBid();
    v.lastCallLevel = ourLastCall(kCallLevel);
    v.lastCallStrain = ourLastCall(kCallStrain);
    v.lastCallCaller = ourLastCall(kCallLetter);
    v.longLength = longestSuitLength();
    selectOurLastCallSuit(v.lastCallLength);
    return v;
}

// A bid in our own suit or partner's that also becomes our top suit and settles the call.
void raiseAndSettle(char bidStrain, Flag& decided, char& strain) {
    strain = bidStrain;
    raiseOurHighestSuitBid(bidStrain);
    decided = 1;
    sharedGlobal().bidDecidedFlag = 1;
}

// Rule 4: our own five-card suit named, partner's suit shown on the side.
void ownLongSuitOverShownSuit(const ShownSuitValues& v, Flag& decided, Flag& passWanted,
                              char& strain) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = '1';
    // Under 13 combined: let partner's call stand.
    if (g.combinedPoints < 13) {
        passWanted = 1;
        return;
    }
    // A new suit of five, or a good four, above our major.
    const char newSuit = unbidSuitFiveOrGoodFourExcept();
    if (isMajorLetter(v.topSuit) && isSuitLetter(newSuit) && newSuit > v.topSuit) {
        strain = newSuit;
        decided = 1;
        return;
    }
    // A minimum with a minor: pass.
    if (g.combinedPoints <= 14 && isMinorLetter(v.topSuit)) {
        passWanted = 1;
        return;
    }
    // Otherwise our suit again, jumping below the three level.
    if (g.callLevel <= '2') {
        g.newBidLevel = static_cast<char>(g.callLevel + 2);
        setOurJumpBid();
    }
    strain = v.topSuit;
    decided = 1;
}

}  // namespace

void stopperStrainChoice(Flag& decided, char& strain) {
    const char lastCall = ourLastCall(kCallStrain);
    // 1. Both majors stopped after our minor: notrump with the other minor stopped too.
    if (suitStopper(kSpades) && suitStopper(kHearts)) {
        if (lastCall == kDiamondLetter && suitStopper(kClubs)) {
            strain = kNotrumpLetter;
            decided = 1;
            return;
        }
        if (lastCall == kClubLetter && suitStopper(kDiamonds)) {
            strain = kNotrumpLetter;
            decided = 1;
            return;
        }
    }
    // 2. After clubs: the first stopped of diamonds, hearts, spades.
    if (lastCall == kClubLetter) {
        firstStoppedSuitChoice({kDiamonds, kHearts, kSpades}, decided, strain);
        return;
    }
    // 3. Otherwise: the first stopped of hearts, spades, clubs.
    firstStoppedSuitChoice({kHearts, kSpades, kClubs}, decided, strain);
}

void shownSuitRaiseRules(Flag& decided, Flag& passWanted, char& strain) {
    AGlobal& g = sharedGlobal();
    const ShownSuitValues v = loadShownSuitValues();
    // The defence notes partner's suit first.
    const std::int32_t shownIndex = strainIndex(v.shown);
    if (shownIndex >= 0) g.auctionSuits[1] = shownIndex;

    const bool shownMinor = isMinorLetter(v.shown);
    const bool lastCallAboveMinors = majorOrNotrump(v.lastCallStrain);
    const bool lastCallBelowGame = v.lastCallLevel < '4';
    const bool noSuitNamed = v.topSuit == kNoStrain;

    // 1. Partner's major and three cards of it, no suit of ours named: game, or the cheapest
    //    raise below 10 combined.
    if (!decided && isMajorLetter(v.shown) && v.partnerShowedIt && noSuitNamed &&
        lastCallBelowGame && lengthOf(v.shown) >= 3) {
        g.newBidLevel = g.combinedPoints < 10 ? '1' : '4';
        raiseAndSettle(v.shown, decided, strain);
        return;
    }
    // 2. Partner's minor after our major or notrump, short in both, balanced with three
    //    suits stopped: the cheapest notrump.
    if (!decided && g.callLevel <= '2' && shownMinor && lastCallAboveMinors &&
        v.lastCallLength <= 3 && v.longLength <= 5 && noSuitNamed && v.partnerShowedIt &&
        v.lastCallCaller != kUnset && lengthOf(v.shown) <= 4 && stoppedSuitCount(false) >= 3 &&
        !hasVoid() && !hasSingleton()) {
        g.newBidLevel = '1';
        strain = kNotrumpLetter;
        decided = 1;
        return;
    }
    // 3. Partner's minor, three cards of our last call's major: the cheapest bid in it.
    if (!decided && shownMinor && lastCallAboveMinors && v.lastCallLength >= 3 &&
        v.longLength <= 5 && v.partnerShowedIt && noSuitNamed && lastCallBelowGame &&
        lengthOf(v.shown) <= 4) {
        g.newBidLevel = '1';
        raiseAndSettle(v.lastCallStrain, decided, strain);
        return;
    }
    // 4. Our suit named and five cards of our last call's suit: pass, a new suit, or our suit.
    if (!decided && !noSuitNamed && v.lastCallLength >= 5 && v.partnerShowedIt &&
        lastCallBelowGame) {
        ownLongSuitOverShownSuit(v, decided, passWanted, strain);
        return;
    }
    // 5. Partner's minor, three or four spades after our hearts: pass.
    if (!decided && shownMinor && v.lastCallStrain == kSpadeLetter &&
        (v.lastCallLength == 3 || v.lastCallLength == 4) && v.partnerShowedIt &&
        lastCallBelowGame && ourLastBidStrainIndex() == kHearts) {
        passWanted = 1;
        return;
    }
    // 6. Partner's minor after our notrump, 13 HCP and no void, the opponents' suit as they
    //    first named it: the cheapest notrump.
    if (!decided && g.callLevel <= '2' && shownMinor && v.lastCallStrain == kNotrumpLetter &&
        v.partnerShowedIt && noSuitNamed && g.bidderHcp >= 13 && !hasVoid() &&
        theirSavedCallA(kCallStrain) == theirLastBidStrain()) {
        g.newBidLevel = '1';
        strain = kNotrumpLetter;
        decided = 1;
        return;
    }
    // 7. Partner's minor again after our redouble, and a long major of our own with the
    //    tricks: the jump in the major.
    const std::int32_t longest = longestSuit();
    if (!decided && shownMinor && v.lastCallStrain == v.shown && v.lastCallLength <= 4 &&
        v.partnerShowedIt && v.longLength >= 6 && v.longLength + playingTricksLongSuit() > 8 &&
        g.redoublerLetter == g.actingLetter && (longest == kSpades || longest == kHearts)) {
        g.newBidLevel = '3';
        strain = strainChar(longest);
        setOurJumpBid();
        decided = 1;
        return;
    }
    // 8. Partner's minor again, three or four cards of it and their suit not stopped: raise it
    //    at the level held.
    if (!decided && shownMinor && v.lastCallStrain == v.shown &&
        (v.lastCallLength == 3 || v.lastCallLength == 4) && v.partnerShowedIt &&
        lastCallBelowGame && !checkTheirTransferOrBrozel(false)) {
        strain = v.lastCallStrain;
        raiseOurHighestSuitBid(v.lastCallStrain);
        decided = 1;
    }
}

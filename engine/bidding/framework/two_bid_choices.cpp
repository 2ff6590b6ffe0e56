/*
 * Picks strong and weak two-level openings, bids the 5NT force and searches for suits, all on one
 * shared global state. The bidding functions write newBidLevel there and hand strain and decided
 * back through their reference arguments. The finders return a letter, or a bool with the suit
 * left in chosenSuit. The hand tests take no seat argument, so they rely on the shared state
 * already describing the hand that is to bid.
 */
#include "engine/bidding/framework/two_bid_choices.h"

#include <array>

#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"

namespace {

// Suit scan of the suit finders: diamonds, clubs, hearts, spades.
constexpr std::array<Suit, 4> kDiamondsUp = {kDiamonds, kClubs, kHearts, kSpades};

// The suit is marked as named in the auction (suitBidInAuction keeps spades, hearts, diamonds,
// clubs).
bool suitMarked(Suit suit) {
    return sharedGlobal().suitBidInAuction[static_cast<std::size_t>(suitIndexSHDC(suit))] != 0;
}

// Benjamin twos: 2C for the strongest hands or very long suits, 2D for the game force below.
bool openTwoClubs(std::int32_t longest) {
    AGlobal& g = sharedGlobal();
    // Without Benjamin the answer is always yes, so chooseStrongTwoOpening then never reaches its
    // 2D branch.
    if (!ourConvention("myBenjF")) return true;
    const bool shortSuit = hasVoid() || hasSingleton();
    if (longest == 5) return (g.bidderHcp == 21 || g.bidderHcp == 22) && shortSuit && !isBalanced();
    if (longest < 6) return false;
    if ((g.bidderHcp == 19 || g.bidderHcp == 20) && !isBalanced()) return true;
    // Length makes up for points: an unbalanced hand with 18 points opens 2C on seven cards, but
    // with six it fails both tests and gets 2D.
    return longest >= 7 && (g.bidderHcp == 17 || g.bidderHcp == 18) && !isBalanced();
}

}  // namespace

void chooseStrongTwoOpening(Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    decided = 1;
    g.newBidLevel = '2';
    const std::int32_t longest = longestSuitLength();
    // Benjamin: a balanced-ish 21-22 without a long suit opens 2NT.
    if (ourConvention("myBenjF") && longest < 7 && (g.bidderHcp == 21 || g.bidderHcp == 22) &&
        !hasVoid() && !hasSingleton() && !isBalanced()) {
        // This exit skips the alert and setSideMarkAtFirstCall, which the two suit openings get;
        // 2NT sets our side flag C instead.
        strain = kNotrumpLetter;
        setOurSideFlagC();
        return;
    }
    if (openTwoClubs(longest)) {
        strain = kClubLetter;
        raiseAlert(g.alert2OpGameF, kAlertTwoClubGameForce);
    } else {
        strain = kDiamondLetter;
        raiseAlert(g.alert2OpGameF, kAlertTwoDiamondGameForce);
    }
    setSideMarkAtFirstCall();
}

void weakTwoOpeningRule(Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    strain = kNoStrain;
    decided = 0;
    const std::int32_t keptSuit = g.curSuit;
    const std::int32_t longest = longestSuit();
    // curSuit is only borrowed here and is put back at the end on both paths, so an early return
    // in between would leave it changed.
    g.curSuit = longest;
    const char suit = longestSuitLetter(longest);
    // Never a weak 2C; never a diamond with a four-card major, nor a major with four of the other.
    const bool blocked =
        longest == kClubs ||
        (suit == kDiamondLetter && (lengthOfSuit(kSpades) >= 4 || lengthOfSuit(kHearts) >= 4)) ||
        ((isMajorLetter(suit) || suit == kNotrumpLetter) && lengthOf(otherMajorOf(suit)) >= 4);
    // A blocked hand, such as six hearts with four spades, keeps newBidLevel as it was. Points are
    // not tested here.
    if (!blocked) {
        g.newBidLevel = '2';
        strain = suit;
        raiseAlert(g.alertWk2Open, kAlertWeakTwoOpening);
        setSideMarkAtFirstCall();
        decided = 1;
    }
    g.curSuit = keptSuit;
}

void bidGrandSlamForce(Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = '5';
    strain = kNotrumpLetter;
    g.grandSlamForceLetter() = g.actingLetter;
    raiseAlert(g.alert5NTGrandSlamF, kAlertGrandSlamForce);
    raiseOurHighestSuitBid(ourLastCall(static_cast<std::int32_t>(kCallStrain)));
    decided = 1;
}

char nextUnbidSuitAbove() {
    // Must run first, as suitMarked reads the marks in the tests below.
    markSuitsBidBySide();
    const char last = ourLastCall(static_cast<std::int32_t>(kCallStrain));
    if (last == kClubLetter && !suitMarked(kDiamonds)) return kDiamondLetter;
    if (isMinorLetter(last) && !suitMarked(kHearts)) return kHeartLetter;
    // After diamonds with hearts already marked, this yields spades; after spades or notrump no
    // test holds and the result is '0'.
    if (last < kSpadeLetter && !suitMarked(kSpades)) return kSpadeLetter;
    return '0';
}

bool findKingQueenSideSuit() {
    AGlobal& g = sharedGlobal();
    for (const Suit suit : kDiamondsUp) {
        if (suit == g.curSuit) continue;
        // The king must be the top card, so a suit with the ace fails. When no suit fits,
        // chosenSuit keeps its old value.
        if (workRank(suit, 1) == kKing && workRank(suit, 2) == kQueen &&
            workRank(suit, 3) != kNoCard) {
            g.chosenSuit = suit;
            return true;
        }
    }
    return false;
}

char strongFourCardSuitOutsideTheirs() {
    const char theirStrain = theirLastBidStrain();
    const std::int32_t theirIndex = theirLastBidStrainIndex();
    for (const Suit suit : kDiamondsUp) {
        if (strainChar(suit) == theirStrain || suit == theirIndex) continue;
        // The first fit in scan order wins, not the strongest: four diamonds to the king come
        // before five spades to the ace.
        if (workRank(suit, 4) != kNoCard && workRank(suit, 1) >= kKing) return strainChar(suit);
    }
    return kNoStrain;
}

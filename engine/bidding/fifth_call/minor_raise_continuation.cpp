#include "engine/bidding/fifth_call/minor_raise_continuation.h"

#include <cstdint>

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/work_hand_cards.h"

namespace {

// Our agreed minor: the top suit, or the suit in curSuit should no suit be recorded as ours.
char agreedMinor() {
    const char top = ourHighestSuitBid();
    return top != kNoStrain ? top : strainChar(sharedGlobal().curSuit);
}

// The k-th card of the agreed suit (curSuit).
Rank agreedCard(std::int32_t k) {
    return workRank(sharedGlobal().curSuit, k);
}

bool bothMajorsStopped() {
    return suitStopper(kSpades) && suitStopper(kHearts);
}

bool balancedEighteenOrNineteen() {
    const AGlobal& g = sharedGlobal();
    return (g.bidderHcp == 18 || g.bidderHcp == 19) && isBalanced();
}

// The first singleton is below the queen. The first one (spades, hearts, clubs, diamonds) is
// the suit the splinter names, so a low singleton behind a singleton honour does not let the
// hand splinter in the honour.
bool lowSingleton() {
    const char single = suitWithLength(1);
    return single != kNoStrain && cardOf(single, 1) < kQueen;
}

// The minor is long enough to splinter or to ask for key cards in: six clubs (five under
// ACOL), or five diamonds.
bool minorLongEnough(char top) {
    const std::int32_t clubs = lengthOf(kClubLetter);
    if (top == kClubLetter) return clubs >= 6 || (clubs >= 5 && ourConvention("myACOLF"));
    return top == kDiamondLetter && lengthOf(kDiamondLetter) >= 5;
}

// Two aces, or one with the king of our suit.
bool acesForKeyCards() {
    const std::int32_t aces = aceCount();
    return aces >= 2 || (aces == 1 && holdsKingInOurHighestSuit());
}

// 3NT, with the jump-shift mark from the two level.
void threeNotrump(Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = '3';
    strain = kNotrumpLetter;
    if (g.callLevel == '2') setJumpShift(kNotrumpLetter);
    decided = 1;
}

// Four of our minor asks for key cards; the asking seat is noted as the Blackwood asker.
void keyCardAsk(Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = '4';
    strain = agreedMinor();
    setOurJumpBid();
    raiseAlert(g.alertBlackW, kAlertBlackwood);
    decided = 1;
    g.auctionLetterPair[2] = g.actingLetter;
}

// The splinter in our first short suit: a singleton, else a void; a jump to three, or the
// cheapest club bid; forcing to game.
void splinter(Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    const char single = suitWithLength(1);
    strain = single != kNoStrain ? single : suitWithLength(0);
    if (strain == kClubLetter) {
        g.newBidLevel = '1';
    } else {
        g.newBidLevel = '3';
        setJumpShift(strain);
    }
    g.auctionLetters[3] = g.actingLetter;
    g.auctionLetters[4] = strain;
    raiseAlert(g.alertSplintB, kAlertSplinterBid);
    setOurSideGameForcing(1);
    decided = 1;
}

// Rule 12: a cue bid with a good minor and two aces, else the cheapest bid in our minor.
void cueBidOrMinor(Flag& decided, char& strain) {
    const AGlobal& g = sharedGlobal();
    if (agreedCard(1) >= kQueen && lengthOfSuit(g.curSuit) >= 4 && g.combinedPoints >= 16 &&
        aceCount() >= 2 && isSuitLetter(chooseCueBid())) {
        const char cue = chooseCueBid();
        // A second ask may find no further control to show: then our minor, as without one.
        if (isSuitLetter(cue)) {
            setSideCueBidMade();
            strain = cue;
            decided = 1;
            return;
        }
    }
    sharedGlobal().newBidLevel = '1';
    strain = agreedMinor();
    decided = 1;
}

}  // namespace

void minorRaiseContinuation(Flag& decided, char& strain) {
    const AGlobal& g = sharedGlobal();
    const char top = ourHighestSuitBid();
    // 1. A balanced 18-19 without a major stopper: 3NT with inverted minors.
    if (balancedEighteenOrNineteen() && !suitStopper(kSpades) && !suitStopper(kHearts) &&
        ourConvention("myZelInvMinorR")) {
        threeNotrump(decided, strain);
        return;
    }
    // 2. 20 combined, our minor the longest suit headed by the king second, aces and kings:
    //    ask for aces.
    const std::int32_t aces = aceCount();
    if (g.combinedPoints >= 20 && longestSuit() == g.curSuit && top != kNoStrain &&
        (aces > 2 || (aces > 1 && holdsKingInOurHighestSuit())) && kingCount() > 1 && !hasVoid() &&
        agreedCard(2) == kKing) {
        askForAcesFourNotrump(decided, strain);
        return;
    }
    // 3. A balanced 18-19 with both majors stopped: 3NT.
    if (balancedEighteenOrNineteen() && bothMajorsStopped()) {
        threeNotrump(decided, strain);
        return;
    }
    // 4. A balanced 18-19 with a weak doubleton in an unbid suit: stoppers and shortness.
    if (balancedEighteenOrNineteen() && hasUnsafeDoubletonInUnbidSuit()) {
        stopperOrSingletonChoice(decided, strain);
        return;
    }
    // 5. 22 combined with three aces and no void: ask for aces.
    if (g.combinedPoints >= 22 && aces > 2 && !hasVoid()) {
        askForAcesFourNotrump(decided, strain);
        return;
    }
    // 6. Slam values with the key cards: four of the minor asks for key cards.
    const bool slamValues = g.bidderHcp > 18 || g.combinedPoints >= 23;
    if (ourConvention("myRKCF") && slamValues && acesForKeyCards() && !hasVoid()) {
        keyCardAsk(decided, strain);
        return;
    }
    // 7. Slam values, two aces, the king and queen of our suit and three kings: ask for aces.
    if (slamValues && aces >= 2 && holdsKingInOurHighestSuit() && holdsAgreedSuitQueen() &&
        !hasVoid() && kingCount() >= 3) {
        askForAcesFourNotrump(decided, strain);
        return;
    }
    // 8. 18 combined, a long minor and a low singleton or a void: the splinter.
    if (g.combinedPoints >= 18 && ourConvention("mySplinterF") && !ourConvention("myGerberF") &&
        minorLongEnough(top) && (lowSingleton() || hasVoid())) {
        splinter(decided, strain);
        return;
    }
    // 9. A balanced minimum with both majors stopped: the cheapest notrump.
    if (g.bidderHcp < 15 && isBalanced() && bothMajorsStopped()) {
        sharedGlobal().newBidLevel = '1';
        strain = kNotrumpLetter;
        decided = 1;
        return;
    }
    // 10. 18 combined with three aces, or two in diamonds: four of the minor for key cards.
    if (g.combinedPoints >= 18 && (aces > 2 || (aces > 1 && top == kDiamondLetter)) &&
        ourConvention("myRKCF")) {
        keyCardAsk(decided, strain);
        return;
    }
    // 11. A long minor with the ten second, no major ace, 16 HCP, 19 combined and the key
    //     cards: four of the minor for key cards.
    if (ourConvention("myRKCF") && agreedCard(2) >= kTen && cardOf(kSpadeLetter, 1) != kAce &&
        cardOf(kHeartLetter, 1) != kAce && minorLongEnough(top) && g.bidderHcp >= 16 &&
        g.combinedPoints >= 19 && acesForKeyCards()) {
        keyCardAsk(decided, strain);
        return;
    }
    // 12. An unbalanced minimum: a cue bid, or our minor.
    if (g.bidderPoints <= 13 && !isBalanced()) {
        cueBidOrMinor(decided, strain);
        return;
    }
    // 13. Otherwise: stoppers and shortness.
    stopperOrSingletonChoice(decided, strain);
}

void stopperOrSingletonChoice(Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = '1';
    decided = 1;
    // 1. Six cards of our minor with a low singleton or a void: the minor.
    if (lengthOfSuit(g.curSuit) >= 6 && (lowSingleton() || hasVoid())) {
        strain = agreedMinor();
        return;
    }
    // 2. A singleton ace, then a stopper in spades or hearts, then diamonds beside clubs.
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (lengthOfSuit(suit) == 1 && workRank(suit, 1) == kAce) {
            strain = strainChar(suit);
            return;
        }
    }
    if (suitStopper(kSpades)) {
        strain = kSpadeLetter;
    } else if (suitStopper(kHearts)) {
        strain = kHeartLetter;
    } else if (g.curSuit == kClubs && suitStopper(kDiamonds)) {
        strain = kDiamondLetter;
    } else {
        strain = agreedMinor();
    }
}

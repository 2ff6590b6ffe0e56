#include "engine/bidding/continuations/stage_five_continuation.h"

#include <cstdint>

#include "engine/bidding/fifth_call/stage_routine_frame.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/types.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

// The values read at the start, in this order. Choosing our last call's suit leaves curSuit on
// it; the highest suit named may give way to our last call's strain in step 2.
struct Continuation {
    std::int32_t savedCurSuit = 0;
    Flag gameForcing = 0;  // our side's game-forcing note, a copy the ace ask may overwrite
    char savedDStrain = kUnset;            // D: the strain of our saved call D
    std::int32_t lastCallLength = -1;      // N: cards in our last call's strain (-1 none)
    char lastCallLevel = kUnset;           // CL
    char lastCallStrain = kUnset;          // C
    char highSuit = kNoStrain;             // H: the highest suit our side has named
    char lastBidStrain = kUnset;           // PS: the strain of our side's last bid
    char lastBidLetter = kUnset;           // PBL: who made it
};

Continuation readValues() {
    AGlobal& g = sharedGlobal();
    Continuation c;
    c.savedCurSuit = g.curSuit;
    char gameForcingByte = 0;
    c.gameForcing = ourSideGameForcing(gameForcingByte);
    loadBidderHandPoints();
    c.savedDStrain = ourSavedCallD(kCallStrain);
    selectOurLastCallSuit(c.lastCallLength);
    c.lastCallLevel = ourLastCall(kCallLevel);
    c.lastCallStrain = ourLastCall(kCallStrain);
    c.highSuit = ourHighestSuitBid();
    const CallChars lastBid = ourLastBidCopy();
    c.lastBidStrain = lastBid[kCallStrain];
    c.lastBidLetter = lastBid[kCallLetter];
    return c;
}

// ---- Terms.

std::int32_t combined() {
    return sharedGlobal().combinedPoints;
}
// The first and second card of a suit of the hand (1 the two .. 13 the ace; 0 none).
Rank top(Suit suit) {
    return workRank(suit, 1);
}
Rank second(Suit suit) {
    return workRank(suit, 2);
}
// The acting seat made the negative double of this auction.
bool weMadeTheNegativeDouble() {
    const AGlobal& g = sharedGlobal();
    return g.actingLetter == g.auctionCharB;
}

// ---- Exits.

// The seat's call in `strain` at the level newBidLevel holds. A strain that names no
// denomination (our last call a pass, no saved call D) has no bid to make: the seat passes
// rather than leave its turn without a call.
void bid(char strain) {
    if (!isSuitLetter(strain) && strain != kNotrumpLetter) {
        stageRoutinePass();
        return;
    }
    makeCall(strain);
}
void bidAt(char level, char strain) {
    sharedGlobal().newBidLevel = level;
    bid(strain);
}

// ---- Steps, each returning true when it made the call.

// Step 1. Ace ask with a long suit: saved call D in notrump, game reached, seven cards in our
// last call's suit which is our highest suit named, the longest suit headed by the ace with the
// ten or better second, a singleton (a singleton king, queen or jack only with 16 combined),
// and asking is safe.
bool aceAskWithLongSuit(Continuation& c) {
    const Suit longest = longestSuit();
    if (c.savedDStrain != kNotrumpLetter || combined() < 13 || c.lastCallLength < 7 ||
        c.lastCallStrain != c.highSuit || !isGameContract() || second(longest) < kTen ||
        top(longest) != kAce || !hasSingleton() ||
        (singletonHonourNotAce() && combined() < 16) || slamAskUnsafe()) {
        return false;
    }
    char strain = kNoStrain;
    askForAcesFourNotrump(c.gameForcing, strain);
    bid(strain);
    return true;
}

// Step 2. At the Advanced level, when the opponents have bid in the strain of our saved call D:
// (1) with their bid below our saved call's level, our side's bid note, 14 combined and four
// cards in our last call's suit, that strain counts as our highest suit from now on; (2) at the
// five level, with their ace-queen or better and the ten or better second in our suit and two
// aces, bid our last call's strain again.
bool overTheirBidInOurStrain(Continuation& c) {
    const AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced || theirLastBid(kCallStrain) != c.savedDStrain) return false;
    if (theirLastBid(kCallLevel) < ourSavedCallD(kCallLevel) && ourSideBidFlag() &&
        combined() >= 14 && c.lastCallLength >= 4) {
        c.highSuit = c.lastCallStrain;
    }
    const Suit theirSuit = theirLastBidStrainIndex();
    if (g.callLevel != '5' || top(theirSuit) != kAce || second(theirSuit) < kQueen ||
        second(g.curSuit) < kTen || aceCount() < 2) {
        return false;
    }
    bid(c.lastCallStrain);
    return true;
}

// Step 3. Game is reached: pass.
bool passAtGame() {
    if (!isGameContract()) return false;
    stageRoutinePass();
    return true;
}

// Step 4a. Opening values, our last call in the strain of saved call D.
void sameStrainAsSavedCallD(const Continuation& c) {
    AGlobal& g = sharedGlobal();
    const char strain = c.savedDStrain;
    // 1. The grand slam force: five cards in our suit, 20 combined, two aces and a void in
    // the suit of our last bid (not our own suit) after our negative double, while no suit is
    // agreed yet.
    if (c.lastCallLength >= 5 && combined() >= 20 && ourLastBidStrainIndex() != g.curSuit &&
        weMadeTheNegativeDouble() && aceCount() >= 2 && hasVoid() &&
        suitWithLength(0) == c.lastBidStrain && ourHighestSuitBid() == kNoStrain) {
        raiseOurHighestSuitBid(strain);
        g.grandSlamForceLetter() = g.actingLetter;
        if (g.alert5NTGrandSlamF) g.callAlertFlags[kAlertGrandSlamForce] = 1;
        bidAt('5', kNotrumpLetter);
        return;
    }
    // 2. A doubleton or better: game in a major, five of a minor.
    if (c.lastCallLength >= 2) {
        bidAt(isMinorLetter(strain) ? '5' : '4', strain);
        return;
    }
    // 3. A singleton or void: our suit again at the three level when we made the negative
    // double and our last bid is in our suit; otherwise 3NT at or below the three level, and a
    // pass above it.
    if (g.callLevel == '3' && weMadeTheNegativeDouble() && ourLastBidStrainIndex() == g.curSuit) {
        raiseOurHighestSuitBid(strain);
        bid(strain);
        return;
    }
    if (g.callLevel > '3') {
        stageRoutinePass();
        return;
    }
    bidAt('3', kNotrumpLetter);
}

// Step 4b. Opening values, our last call in another strain than saved call D: the strain we
// hold more of (our last call's when longer than D's), game in a major or notrump when forced,
// a pass in a minor at the four level with a doubleton and no more than 21 combined, else five
// when forced and the cheapest bid when not.
void otherStrainThanSavedCallD(const Continuation& c) {
    AGlobal& g = sharedGlobal();
    g.curSuit = strainIndex(c.savedDStrain);
    const char strain =
        currentSuitLengthAtDeal() < c.lastCallLength ? c.lastCallStrain : c.savedDStrain;
    char level = '1';
    if (strain >= kHeartLetter && c.gameForcing) {
        level = '4';
    } else if (c.lastCallLevel >= '4' && c.lastCallStrain <= kDiamondLetter &&
               c.lastCallLength <= 2 && combined() <= 21) {
        // The pass leaves the current suit on saved call D's: only the bid restores it, and
        // nothing after this last call of the turn reads it.
        stageRoutinePass();
        return;
    } else if (c.gameForcing) {
        level = '5';
    }
    g.curSuit = c.savedCurSuit;
    bidAt(level, strain);
}

// Step 4. Opening values and our last call in a suit.
bool openingValues(const Continuation& c) {
    if (sharedGlobal().bidderPoints < 13 || c.lastCallStrain == kNotrumpLetter) return false;
    if (c.lastCallStrain == c.savedDStrain) {
        sameStrainAsSavedCallD(c);
    } else {
        otherStrainThanSavedCallD(c);
    }
    return true;
}

// Step 5. Less than opening values (or our last call in notrump): five of our minor with a
// doubleton or better when our last call repeats saved call D.
bool fiveOfOurMinor(const Continuation& c) {
    if (c.lastCallLength < 2 || c.lastCallStrain != c.savedDStrain ||
        c.lastCallStrain > kDiamondLetter) {
        return false;
    }
    bidAt('5', c.savedDStrain);
    return true;
}

// Step 7. Game reached or not forced: (1) at the Advanced level, four of our major when it is
// the higher of two equal long suits; (2) our major again, at the cheapest level, with four
// cards of it and 12 combined after our negative double, when the opponents have named a major
// and the auction is at the three level or lower; (3) otherwise pass.
void notForcedToGame(const Continuation& c) {
    const AGlobal& g = sharedGlobal();
    const char strain = c.lastCallStrain;
    if (g.levelAdvanced && equalTwoSuiterTopSuit() == strain && strain >= kHeartLetter) {
        bidAt('4', strain);
        return;
    }
    if (weMadeTheNegativeDouble() && g.callLevel <= '3' && strain >= kHeartLetter &&
        c.lastCallLength >= 4 && combined() >= 12 && theirHighestSuitBid() >= kHeartLetter) {
        raiseOurHighestSuitBid(strain);
        bid(strain);
        return;
    }
    stageRoutinePass();
}

// Step 8.3. The suit to bid below game when forced: our last call's strain unless one of
// these applies, the first that matches.
char suitBelowGame(const Continuation& c) {
    AGlobal& g = sharedGlobal();
    const Suit longest = longestSuit();
    const std::int32_t longestLength = lengthOfSuit(longest);
    const char highestNamed = ourHighestSuitBid();
    // A long, good major of our own while nothing is agreed and our last call was a minor we
    // hold three cards of or fewer: the major.
    if (highestNamed == kNoStrain && c.lastCallStrain < kHeartLetter &&
        (longest == kSpades || longest == kHearts) && longestLength >= 7 &&
        second(longest) >= kTen && top(longest) >= kQueen && c.lastCallLength <= 3) {
        return strainChar(longest);
    }
    // With our minor agreed and next to nothing: five of it as a sacrifice, a jump over
    // partner's three-level bid.
    if (highestNamed != kNoStrain && combined() <= 5 && g.callLevel <= '3' &&
        highestNamed <= kDiamondLetter) {
        g.newBidLevel = '5';
        if (g.callLevel == '3' && g.callBidder == partnerLetter()) setOurJumpBid();
        return c.lastCallStrain;
    }
    // Our spades named in saved call D and our last call hearts, with at least as many spades
    // as hearts and spades not the opponents' suit: spades, jumping to four with 13 combined
    // over a three-level bid below spades.
    if (c.savedDStrain == kSpadeLetter && c.lastCallStrain == kHeartLetter &&
        lengthOfSuit(kSpades) >= lengthOfSuit(kHearts) &&
        theirLastBid(kCallStrain) != kSpadeLetter) {
        raiseOurHighestSuitBid(kSpadeLetter);
        if (combined() >= 13 && g.callLevel == '3' && g.callStrain < kSpadeLetter) {
            setOurJumpBid();
            g.newBidLevel = '4';
        }
        return kSpadeLetter;
    }
    // Our minor repeated (saved call E and our last call in it) after partner's bid in another
    // strain, with support for partner (three cards, or the king or ace doubleton): partner's
    // strain.
    const bool supportForPartner =
        lengthInOurLastBidSuit() >= 3 ||
        (lengthInOurLastBidSuit() == 2 && top(ourLastBidStrainIndex()) >= kKing);
    if (c.highSuit != kNoStrain && c.highSuit < kHeartLetter && c.lastBidStrain != c.highSuit &&
        c.lastBidLetter == partnerLetter() && ourSavedCallE(kCallStrain) == c.highSuit &&
        c.highSuit == c.lastCallStrain && g.callLevel <= '4' && c.lastCallLength <= 4 &&
        supportForPartner) {
        raiseOurHighestSuitBid(c.lastBidStrain);
        return c.lastBidStrain;
    }
    // Otherwise our last call's strain, named as our highest suit when it ranks above it (a
    // last call that names no strain leaves the highest suit alone: 'b' would clear it).
    if (isSuitLetter(c.lastCallStrain)) raiseOurHighestSuitBid(c.lastCallStrain);
    return c.lastCallStrain;
}

// Step 8. Below game and forced to it, bidding at the cheapest level unless a case says more.
void forcedBelowGame(const Continuation& c) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = '1';
    // 1. Notrump with the opponents' suit held twice: a balanced hand (or a 5-4-2-2 that is no
    // two-suiter) without a long suit headed by the queen or better, at the three level or lower.
    const Suit longest = longestSuit();
    if (g.callLevel <= '3' && (isBalanced() || notFive422() == 0) &&
        (longest == 0 || top(longest) <= kJack) && checkTheirJacobyTransfer(false)) {
        bid(kNotrumpLetter);
        return;
    }
    // 2. Notrump with a flat hand of many losers and no void, at the three level or lower.
    if (losingTrickCount() >= 23 && !hasVoid() && g.callLevel <= '3') {
        bid(kNotrumpLetter);
        return;
    }
    // 3. A suit.
    bid(suitBelowGame(c));
}

}  // namespace

void stageFiveContinuation() {
    Continuation c = readValues();
    if (aceAskWithLongSuit(c)) return;       // step 1
    if (overTheirBidInOurStrain(c)) return;  // step 2
    if (passAtGame()) return;                // step 3
    if (openingValues(c)) return;            // step 4
    if (fiveOfOurMinor(c)) return;           // step 5
    // Step 6. Below game and forced to it: step 8; otherwise step 7.
    if (c.gameForcing && !isGameContract()) {
        forcedBelowGame(c);
    } else {
        notForcedToGame(c);
    }
}

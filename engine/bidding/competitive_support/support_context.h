// The working values of one competitive support call (a side's third call after its first bid
// was a suit), shared by the rule groups of the cascade: the caller's out-arguments, and the
// facts about the auction and the hand read once on entry.
#pragma once

#include <cstdint>

#include "engine/bidding/framework/doubles.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/types.h"

struct SupportContext {
    // The caller's arguments.
    std::int32_t stopperScope;
    std::int32_t stoppedCount;
    Flag& extraFlag;
    Flag& decided;
    char& chosenStrain;

    // Entry values.
    char ourCallLevel = kUnset;
    char ourCallStrain = kUnset;
    char ourCaller = kUnset;
    char ourBidLevel = kUnset;
    char ourBidStrain = kUnset;
    char ourBidder = kUnset;
    char ourTopSuit = kNoStrain;
    std::int32_t longSuit = 0;
    std::int32_t longLength = 0;
    char longSuitLetter = kNotrumpLetter;
    char theirStrain = kUnset;
    std::int32_t callSuitLength = -1;
    std::int32_t bidSuitLength = 0;
    char theirBidLevel = kUnset;
    char theirBidStrain = kUnset;
    char theirBidder = kUnset;
    bool gameForcing = false;
    bool callIsMinorOrPass = false;
    bool callIsPass = false;
    // Left by the take-out response: its answer is left open (a pass recommended), or it has
    // recorded a penalty double itself.
    Flag takeoutOpenMark = 0;
    Flag takeoutDoubledMark = 0;

    // The routine has recorded the call (a double, or a hand-over that makes the call): no
    // later rule and no final step runs.
    bool ended = false;

    // A rule may still choose.
    bool open() const { return !decided && !ended; }

    bool ourSuitNamed() const { return ourTopSuit != kNoStrain; }
    bool theirStrainBlank() const { return theirStrain == kUnset; }
    bool theirStrainRepeated() const { return theirStrain == theirBidStrain; }

    // A bid at the level newBidLevel already holds.
    void bid(char strain) {
        chosenStrain = strain;
        decided = 1;
    }
    // A bid at the level given ('1' the cheapest legal level).
    void bid(char level, char strain) {
        sharedGlobal().newBidLevel = level;
        bid(strain);
    }
    // A bid of our side's suit, which becomes our highest suit named.
    void raise(char strain) {
        bid(strain);
        raiseOurHighestSuitBid(strain);
    }
    void raise(char level, char strain) {
        bid(level, strain);
        raiseOurHighestSuitBid(strain);
    }
    // The seat passes; the final step records it.
    void pass() {
        sharedGlobal().keepContractMark = 1;
        decided = 1;
    }
    // A penalty double of the current call, recorded here; the routine ends.
    void doubleHere() {
        recordDouble();
        recordDoubleOrRedouble();
        finishCallBookkeeping();
        saveContract();
        recordContractAsSideBid();
        decided = 1;
        ended = true;
    }
};

// Seat and hand terms of the rules.
inline bool isPartner(char letter) { return letter == partnerLetter(); }
inline bool isBidder(char letter) { return letter == sharedGlobal().actingLetter; }
// The hand holds at most n cards of the suit (its card n + 1 is missing).
inline bool atMost(std::int32_t n, char strain) { return cardOf(strain, n + 1) == kNoCard; }
// The opponents' suit is stopped (mode 1), stopped in mode 0, or doubly stopped.
inline bool stopsTheirSuit() { return checkTheirTransferOrBrozel(true); }
inline bool stopsTheirSuitMode0() { return checkTheirTransferOrBrozel(false); }
inline bool doubleStopperInTheirSuit() { return checkTheirJacobyTransfer(true); }
// The level one or two above the current call.
inline char levelAbove(std::int32_t steps) {
    return static_cast<char>(sharedGlobal().callLevel + steps);
}

// The entry values of the cascade, read from the auction records and the hand.
void readSupportEntryValues(SupportContext& c);

// The rule groups of the cascade, in the cascade's order.
void jumpOvercallGroupAndFirstRules(SupportContext& c);
void partnerSuitAndNotrumpRules(SupportContext& c);
void topSuitAndDoubleRules(SupportContext& c);
void continuationRules(SupportContext& c);
void takeoutAnswerRules(SupportContext& c);
void firstHalfClosingRules(SupportContext& c);
void jumpRaisesAndGameSteps(SupportContext& c);
void theirBidInPartnerStrainRules(SupportContext& c);
void notrumpRangesAndStrongHands(SupportContext& c);
void gameBidsAndLongSuits(SupportContext& c);
void helpSuitCueBidRules(SupportContext& c);
void majorRaiseRules(SupportContext& c);
void responderSuitAgainRules(SupportContext& c);
void afterOneLevelBidRules(SupportContext& c);
void threeLevelContinuationRules(SupportContext& c);
void passedHandRaiseRules(SupportContext& c);
void lastSupportRules(SupportContext& c);
// Records the decided call, a pass, or nothing while a double is pending.
void supportFinalStep(SupportContext& c);

// Card k of the suit at the cursor curSuit.
inline Rank currentSuitCard(std::int32_t k) { return workRank(sharedGlobal().curSuit, k); }

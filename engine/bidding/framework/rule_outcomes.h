// The outcomes a bidding rule set hands back or acts on, over its decided flag and strain
// out-arguments: choose a call for the caller to make, make it here, raise our agreed suit
// first, ask for aces, double, or stop (no call: the caller's makeCall records a pass).
#pragma once

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/types.h"

class RuleOutcome {
public:
    RuleOutcome(Flag& decided, char& strain) : decided_(decided), strain_(strain) {}

    // The strain for the caller, at the level already in newBidLevel.
    void choose(char strain) {
        strain_ = strain;
        decided_ = 1;
    }
    void choose(char level, char strain) {
        sharedGlobal().newBidLevel = level;
        choose(strain);
    }
    // The same, and the call is made here.
    void bid(char strain) {
        choose(strain);
        makeCall(strain);
    }
    void bid(char level, char strain) {
        sharedGlobal().newBidLevel = level;
        bid(strain);
    }
    void raiseAndBid(char strain) {
        raiseOurHighestSuitBid(strain);
        bid(strain);
    }
    void raiseAndBid(char level, char strain) {
        raiseOurHighestSuitBid(strain);
        bid(level, strain);
    }
    // The 4NT (or Gerber) ask, chosen only, or made here.
    void chooseAsk() { askForAcesFourNotrump(decided_, strain_); }
    void ask() {
        chooseAsk();
        makeCall(strain_);
    }
    // A penalty double of the current call.
    void penaltyDouble() {
        recordDouble();
        recordDoubleOrRedouble();
        decided_ = 1;
    }
    // No call from this seat: the caller's makeCall records a pass.
    void stop() {
        sharedGlobal().keepContractMark = 1;
        decided_ = 1;
    }

    Flag& decided() { return decided_; }
    char& strain() { return strain_; }

private:
    Flag& decided_;
    char& strain_;
};

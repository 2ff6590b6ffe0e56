// The outcomes a bidding rule set hands back or acts on, over its decided flag and strain
// out-arguments: choose a call for the caller to make, make it here, raise our agreed suit
// first, ask for aces, double, or stop (no call: the caller's makeCall records a pass).
#pragma once

#include "engine/bidding/framework/auction_pattern_tests.h"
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
    // A penalty double of the current call. A double the auction does not allow (partner's
    // own bid, or a contract we doubled already) is no call: the rule decides nothing.
    void penaltyDouble() {
        if (!doubleIsLegalNow()) return;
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

// The outcome of a rule set that only chooses its call for the caller to make, with a pass
// asked for apart (the Michaels answers and the later continuations): the strain chosen at
// the level set, marked as decided by the bidding rules or not.
class ChosenCall {
public:
    ChosenCall(Flag& decided, Flag& pass, char& strain)
        : decided_(decided), pass_(pass), strain_(strain) {}
    void bid(char strain) {
        strain_ = strain;
        decided_ = 1;
    }
    void bid(char level, char strain) {
        sharedGlobal().newBidLevel = level;
        bid(strain);
    }
    // The same, and the bid marked as decided; level '0' keeps the level already set.
    void bidMarked(char strain) {
        bid(strain);
        sharedGlobal().bidDecidedFlag = 1;
    }
    void bidMarked(char level, char strain) {
        if (level != '0') sharedGlobal().newBidLevel = level;
        bidMarked(strain);
    }
    // The bid chosen, and our agreed suit raised to it.
    void raiseAndBid(char level, char strain) {
        bid(level, strain);
        raiseOurHighestSuitBid(strain);
    }
    void pass() { pass_ = 1; }
    // A penalty double of the current call; as for any rule set, a double the auction does
    // not allow (partner's own bid, a contract doubled already) decides nothing.
    void penaltyDouble() {
        if (!doubleIsLegalNow()) return;
        decided_ = 1;
        recordDouble();
        recordDoubleOrRedouble();
    }
    void ask() { askForAcesFourNotrump(decided_, strain_); }
    void splinter() { chooseSplinterBid(decided_, strain_); }
    Flag& decided() { return decided_; }
    char& strain() { return strain_; }

private:
    Flag& decided_;
    Flag& pass_;
    char& strain_;
};

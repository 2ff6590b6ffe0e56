// The rules of the responder's rebid after a two-level or notrump start, shared by its two
// source files: the terms read at entry, the cascade's state and its outcomes.
#pragma once

#include <cstdint>

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/rule_outcomes.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/rule_terms.h"

namespace fourth_call_two_level {

// The terms read at entry.
struct Terms {
    std::int32_t longest = 0;  // L
    std::int32_t length = 0;   // #L
    char longLetter = 't';     // Ls
    char savedALevel = ' ';    // A
    char savedAStrain = ' ';
    char savedABy = ' ';
    char lastLevel = ' ';  // LC
    char lastStrain = 'b';
    char lastBy = ' ';
    std::int32_t held = 0;  // N
    char theirLevel = ' ';  // TB
    char theirStrain = ' ';
    char theirBy = ' ';
    char partner = '0';
    char highest = 'b';          // H
    bool stayman = false;        // STAY
    bool strongContext = false;  // P
    bool jumpShift = false;      // JS
    std::int32_t tricks = 0;     // PT + #L
    char fourBeside = 'b';       // F
    bool benjamin = false;
    bool acol = false;
    bool splinter = false;
    bool jacobyTransfers = false;  // JTB
    bool strongTwos = false;
    bool weakTwos = false;
    bool range12 = false;
    bool range15 = false;
    bool range16 = false;
};

// The outcome of the cascade: whether a bid was made, and whether the closing game force is
// skipped.
struct Flow {
    bool bid = false;
    bool skipClosing = false;
};

class Rules {
public:
    Rules(Flag& decided, char& strain) : out_(decided, strain), g_(sharedGlobal()) {}

    void run();

private:
    // The outcomes.
    void bid(char level, char strain) {
        g_.newBidLevel = level;
        bid(strain);
    }
    void bid(char strain) {
        out_.bid(strain);
        flow_.bid = true;
    }
    void raiseAndBid(char level, char strain) {
        raiseOurHighestSuitBid(strain);
        bid(level, strain);
    }
    void raiseAndBid(char strain) {
        raiseOurHighestSuitBid(strain);
        bid(strain);
    }
    void bidAndReturn(char level, char strain) {
        bid(level, strain);
        flow_.skipClosing = true;
    }
    void bidAndReturn(char strain) {
        bid(strain);
        flow_.skipClosing = true;
    }
    void cue(char suit) {
        bid(suit);
        setSideCueBidMade();
    }
    void ask() {
        out_.ask();
        flow_.bid = true;
    }
    void pass() {
        recordPass();
        countPassForLho();
        out_.decided() = 1;
    }
    void penaltyDouble() {
        recordDouble();
        recordDoubleOrRedouble();
        finishCallBookkeeping();
        out_.decided() = 1;
    }
    static void refuse() { sharedGlobal().keepContractMark = 1; }
    void doubleNegative() { raiseAlert(g_.alert2OpGameF, kAlertDoubleNegative); }

    bool lastCallIs(char level, char strain) const {
        return t_.lastLevel == level && t_.lastStrain == strain;
    }
    bool savedAIs(char level, char strain) const {
        return t_.savedALevel == level && t_.savedAStrain == strain;
    }
    Rank longCard(std::int32_t k) const { return workRank(t_.longest, k); }
    bool partnersCall() const { return g_.callBidder == t_.partner; }

    void supportRaise();
    void opening();
    void partnersNotrump();
    void generalRules();
    void partnersSuitRules();
    void shortInPartnersSuit();
    void fourCardSuitTest();
    void laterRules();
    void notrumpOrJumpRules();
    void interference();

    RuleOutcome out_;
    AGlobal& g_;
    Terms t_;
    Flow flow_;
};

}  // namespace fourth_call_two_level

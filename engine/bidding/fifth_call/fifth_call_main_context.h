// The working values of the fifth call's main rules and the ways a rule of theirs ends: the
// facts about the auction and the hand read once at the entry (a change of the records later
// in the turn is not seen), the fifth call's decided flag, the strain chosen, and the exits
// (a bid, a pass, the 4NT ask, a hand-over). Every rule group of the main rules reads them under
// these names; the first rule that fires ends the rule set.
#pragma once

#include <cstdint>

#include "engine/bidding/fifth_call/fifth_call_shared_tests.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/types.h"

struct FifthCallMainContext {
    explicit FifthCallMainContext(Flag& decidedFlag) : decided(decidedFlag) {}

    // The decision in progress.
    Flag& decided;            // the fifth call's own decided flag
    char strain = kNoStrain;  // the strain chosen for the call, 'b' none
    Flag ended = 0;           // a rule has fired (called, passed or handed over): no more rules

    // The situation, read once at entry in this order.
    std::int32_t longSuit = 0;             // the strictly longest suit (1 s ... 4 d), 0 on a tie
    char longSuitLetter = kNotrumpLetter;  // its letter, 't' on a tie
    std::int32_t longLength = 0;           // its length, 0 on a tie
    char highSuit = kNoStrain;             // the highest suit our side has named, 'b' none
    char lastBidLevel = kUnset, lastBidStrain = kUnset, lastBidSeat = kUnset;  // our last bid
    Flag stayman = 0;  // our side has asked with Stayman
    char lastCallLevel = kUnset, lastCallStrain = kUnset, lastCallSeat = kUnset;  // our last call
    std::int32_t lastCallLength = -1;  // cards held in our last call's strain; -1 no strain
    char savedDLevel = kUnset, savedDStrain = kUnset, savedDSeat = kUnset;  // saved call D
    char savedALevel = kUnset, savedAStrain = kUnset, savedASeat = kUnset;  // saved call A
    std::int32_t savedALength = 0;  // cards held in saved call A's strain
    char gameForcing = 0;           // our side's game-forcing byte
    std::int32_t stoppers = 0;      // suits stopped, our last call's suit not counted
    char theirBidLevel = kUnset, theirBidStrain = kUnset, theirBidSeat = kUnset;  // their last bid
    Flag jumpShift = 0;   // the bidder has made a jump shift
    Flag twoOverOne = 0;  // our side made a two-over-one response
    Flag cueBidMade = 0;  // our side has cue-bid

    // Exits. Each ends the rule set; `decides` sets the fifth call's decided flag.

    // A bid at the level given ('1' the cheapest legal one).
    void bid(char level, char strainToBid, bool decides) {
        sharedGlobal().newBidLevel = level;
        bidAtHeldLevel(strainToBid, decides);
    }
    // A bid at the level newBidLevel holds from earlier call-making in the auction.
    void bidAtHeldLevel(char strainToBid, bool decides) {
        strain = strainToBid;
        makeCall(strain);
        if (decides) decided = 1;
        ended = 1;
    }
    // The same, the suit recorded first as the highest our side has named.
    void raiseAndBid(char level, char strainToBid, bool decides) {
        raiseOurHighestSuitBid(strainToBid);
        bid(level, strainToBid, decides);
    }
    void raiseAndBidAtHeldLevel(char strainToBid, bool decides) {
        raiseOurHighestSuitBid(strainToBid);
        bidAtHeldLevel(strainToBid, decides);
    }
    // A pass that keeps the contract as it stands; the decided flag is left alone. Over
    // partner's bid below game in the auction our strong opening forces to game, the game the
    // force names instead, a decided bid.
    void pass();
    // The 4NT ask (Blackwood or Gerber as the side plays); an ask that does not decide the
    // fifth call reports to a flag of its own.
    void askForAces(bool decides) {
        Flag localFlag = 0;
        askForAcesFourNotrump(decides ? decided : localFlag, strain);
        makeCall(strain);
        ended = 1;
    }
    // The rule hands the call over to another routine; the rule set ends there.
    void handedOver() { ended = 1; }
};

// Reads the working values (and leaves curSuit on our last call's strain).
void readFifthCallMainValues(FifthCallMainContext& ctx);

// The rule groups of the main rules, in the order the entry tries them. Each runs only while
// no earlier rule has fired, and ends the rule set (ctx.ended) when one of its rules fires.
void mainJumpShiftRules(FifthCallMainContext& ctx);                  // rules 1 to 18
void mainStrongHandAndOwnSuitRules(FifthCallMainContext& ctx);       // rules 19 to 39
void mainUnbidSuitAndStrongMinorRules(FifthCallMainContext& ctx);    // rules 40 to 52
void mainTwoLevelOpeningAndTakeoutRules(FifthCallMainContext& ctx);  // rules 53 to 74
void mainTwoOverOneAndAgreedMinorRules(FifthCallMainContext& ctx);   // rules 75 to 88
void mainAgreedSuitGameAndSlamRules(FifthCallMainContext& ctx);
void mainNotrumpAuctionRules(FifthCallMainContext& ctx);
void mainAfterCueBidRules(FifthCallMainContext& ctx);
void mainSlamReplyAndTwoNotrumpRules(FifthCallMainContext& ctx);
void mainClosingRulesAndHandOver(FifthCallMainContext& ctx);

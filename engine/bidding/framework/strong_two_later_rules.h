// The rules of the last strong-two stretch, shared by its two source files: the cascade's
// state and the outcomes its rules act on.
#pragma once

#include <cstdint>

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/framework/strong_two_terms.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/rule_terms.h"

namespace strong_two_later {

class Later {
public:
    explicit Later(const StrongTwoTerms& t) : t_(t), g_(sharedGlobal()) {}
    void run(bool afterDouble);

private:
    // The outcomes.
    void bid(char strain) { makeCall(strain); }
    void bid(char level, char strain) {
        g_.newBidLevel = level;
        makeCall(strain);
    }
    void raiseAndBid(char strain) {
        raiseOurHighestSuitBid(strain);
        bid(strain);
    }
    void raiseAndBid(char level, char strain) {
        raiseOurHighestSuitBid(strain);
        bid(level, strain);
    }
    void ask() {
        Flag decided = 0;
        char strain = kNoStrain;
        askForAcesFourNotrump(decided, strain);
        makeCall(strain);
    }
    void raiseAndAsk(char strain) {
        raiseOurHighestSuitBid(strain);
        ask();
    }
    void suspendAndAsk() {
        suspendConventionSwitches();
        ask();
    }
    // The cue bid at the cheapest level, or `fallback` there when no suit can be cue-bid.
    void cueBid(char cue, char fallback) {
        g_.newBidLevel = '1';
        if (cue == '0') {
            bid(fallback);
            return;
        }
        setSideCueBidMade();
        bid(cue);
    }
    void noCall() { g_.keepContractMark = 1; }
    void refuse() {
        g_.keepContractMark = 1;
        makeCall(kNoStrain);
    }

    // Terms read as the rules are tried.
    bool partnersCall() const { return g_.callBidder == partnerLetter(); }
    bool notDoubled() const { return g_.callBidder != kDoubledMark; }
    bool majorOrShared() const { return isMajorLetter(t_.longLetter) || t_.longest == 0; }
    bool minorLong() const { return t_.longest == kClubs || t_.longest == kDiamonds; }
    bool lettersBlank() const {
        return g_.auctionLetterPair[1] == kNoStrain && g_.auctionLetterPair[2] == kNoStrain;
    }
    bool theirBidUnrecorded() const {
        return theirLastBid(static_cast<std::int32_t>(kCallLetter)) == kUnset;
    }
    // The strain of the opponents' last bid ('t' after their notrump).
    char theirBidStrain() const { return theirLastBid(static_cast<std::int32_t>(kCallStrain)); }
    bool theirSavedALevelBlank() const {
        return theirSavedCallA(static_cast<std::int32_t>(kCallLevel)) == kUnset;
    }
    bool eIsTwoNotrump() const { return t_.eLevel == '2' && t_.eStrain == kNotrumpLetter; }
    bool callIs(char level, char strain) const { return currentCallIs(level, strain); }
    bool singletonNotBare() const { return t_.hasSingleton && !t_.bare; }
    Rank longCard(std::int32_t k) const { return workRank(t_.longest, k); }
    Rank lastCard(std::int32_t k) const { return cardOf(t_.lastStrain, k); }
    std::int32_t tricks() const { return t_.length + t_.playingTricks; }
    char highest() const { return ourHighestSuitBid(); }
    bool suitNamed() const { return !t_.noSuit; }
    bool acesWithKing(std::int32_t suit) const {
        return t_.aces >= 2 || (t_.aces == 1 && kingFirstOrSecond(suit));
    }
    // The suit partner's lead-directing double named is headed by the ace, or a bare small card.
    bool partnerSuitControlled() const {
        const std::int32_t suit = g_.partnerContractStrain;
        return workRank(suit, 1) == kAce || (lengthOfSuit(suit) == 1 && !t_.bare);
    }

    bool vRules(bool afterDouble);
    bool aceAsk();
    bool wRules();
    bool wTwelve(bool& toG);
    bool gRules();
    bool gSeven();
    bool hRules();
    void closingSteps();
    void gameInAForcedAuction();
    bool stepSix(char newSuit);

    StrongTwoTerms t_;
    AGlobal& g_;
};

}  // namespace strong_two_later

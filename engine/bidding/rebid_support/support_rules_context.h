// The working values of the third-call support rules (the first rules the competitive third
// call asks when our side found a fit or holds a strong hand), read once at their entry and
// shared by every rule block, with the outcomes the caller reads back and the actions the rules
// name. The rules after partner's jump shift read their own copy of the same values.
#pragma once

#include <cstdint>

#include "engine/core/global.h"
#include "engine/core/rule_terms.h"
#include "engine/core/types.h"
#include "engine/core/work_hand_cards.h"

// The facts about the auction and the hand that the rules read, in the order they are read.
struct SupportValues {
    // Our side's last call, normally partner's: a pass is level '0' and strain 'b'; the caller
    // part is 'D' or 'Z' after a double or redouble.
    char lastLevel = kUnset, lastStrain = kUnset, lastCaller = kUnset;
    // Our side's last bid, by either member.
    char bidLevel = kUnset, bidStrain = kUnset, bidder = kUnset;
    // The agreed suit: our side's highest suit named ('b' none). A working copy that the
    // two-bid rules may replace by our longest suit.
    char agreed = kNoStrain;
    std::int32_t longSuit = 0;         // the strictly longest suit 1..4; 0 on a tie
    std::int32_t longLength = 0;       // its length; 0 on a tie
    char longStrain = kNotrumpLetter;  // its letter; 't' on a tie
    // Cards in the suit of our last call (0 notrump, -1 when that call names no strain); the
    // rules read that suit's cards by its index (lastIndex), which no service they ask moves.
    std::int32_t lastSuitLength = -1;
    // The opponents' last bid and their saved call A (' ' when none).
    char theirLevel = kUnset, theirStrain = kUnset, theirBidder = kUnset;
    char savedLevel = kUnset, savedStrain = kUnset, savedCaller = kUnset;
    char theirSuit = kUnset;         // their last-bid strain as recorded when they bid
    std::int32_t bidSuitLength = 0;  // cards in the strain of our side's last bid
    bool gameForcing = false;        // our side's game-forcing mark is set
    char twinSuit = '0';             // the higher of two equal suits of five or more; '0' none
    std::int32_t lastIndex = -1;     // strain index of our last call; -1 none
    char partner = kUnset, self = kUnset;  // partner's and the acting seat's letters
    char ourMark = kUnset;                 // our side's seat mark: the seat that opened for us

    // Reads every value from the record and the hand under evaluation.
    void read();

    // Card k of our last call's suit (0 when that call names no suit), read by the suit noted
    // on entry: the services the rules ask in between (the take-out answer above all) leave
    // the record's current suit elsewhere.
    Rank lastCallCard(std::int32_t k) const { return workRank(lastIndex, k); }
    // The king is the top or second card of our last call's suit.
    bool kingInLastCallTopTwo() const {
        return lastCallCard(1) == kKing || lastCallCard(2) == kKing;
    }
    // Rank of card k of the strictly longest suit; 0 on a tie.
    Rank longCard(std::int32_t k) const { return workRank(longSuit, k); }
    // The seat that made the weak jump overcall is an opponent.
    bool weakJumpByOpponent() const;
    // An opponent made the last negative double.
    bool negativeDoubleByOpponent() const;
};

// Two aces, or one ace with the king of our side's highest suit.
bool twoAcesOrOneWithKing();
// A void or a singleton.
bool hasVoidOrSingleton();
// The hand is void in (singleton in) the suit of the letter.
bool voidInSuit(char strain);
bool singletonInSuit(char strain);
// A singleton or a void in the suit of the letter.
inline bool voidOrSingletonIn(char strain) {
    return voidInSuit(strain) || singletonInSuit(strain);
}
// The hand holds at most n cards of the suit of the letter.
inline bool atMostCards(std::int32_t n, char strain) {
    return cardOf(strain, n + 1) == kNoCard;
}
// The hand has a singleton of the ten or lower (not an honour).
bool singletonTenOrLower();
// The ace or the king heads the suit of the letter, or the suit is void.
bool headedByAceOrKingOrVoid(char strain);

// Where the cascade goes after a block.
enum class SupportRoute {
    Next,         // on to the next block in order
    SlamEntries,  // on to the slam entries and finishing rules
    Return,       // the call is made: the routine returns
};

// The whole working state of one call of the support rules.
struct SupportRulesContext : SupportValues {
    SupportRulesContext(std::int32_t stopperKind, std::int32_t stopperCount, Flag& cueRefusedFlag,
                        Flag& cueMadeFlag, Flag& decidedFlag, Flag& callMadeFlag, Flag& passFlag,
                        char& strainChar)
        : kind(stopperKind),
          count(stopperCount),
          cueRefused(cueRefusedFlag),
          cueMade(cueMadeFlag),
          decided(decidedFlag),
          callMade(callMadeFlag),
          passWanted(passFlag),
          strain(strainChar) {}

    // Given by the caller: kind 2 when our last call and last bid name two suits, with count
    // of the two other suits stopped; kind 3 otherwise, with count of the four suits stopped.
    std::int32_t kind;
    std::int32_t count;
    // Outcomes, read by the caller in the order pass, call made, decided.
    Flag& cueRefused;
    Flag& cueMade;
    Flag& decided;
    Flag& callMade;
    Flag& passWanted;
    char& strain;

    // No bid chosen and no pass wanted: the next rule may run.
    bool open() const { return !decided && !passWanted && !callMade; }

    // Bid X at c ('1' the cheapest legal level).
    void bid(char level, char bidStrain) {
        sharedGlobal().newBidLevel = level;
        choose(bidStrain);
    }
    // Choose X: the strain at the level newBidLevel already holds.
    void choose(char bidStrain) {
        strain = bidStrain;
        decided = 1;
    }
    // Bid X at c and make X our side's highest suit when it ranks higher.
    void bidAndRaise(char level, char bidStrain);
    void chooseAndRaise(char bidStrain);
    void pass() { passWanted = 1; }
    // Blackwood: 4NT is chosen.
    void askForAces();
    // Blackwood made at once: the call is recorded here.
    void askForAcesNow();
    // The chosen bid made at once; the routine returns.
    SupportRoute bidNow();
    // A penalty double made at once (a pass when no double is legal); the routine returns.
    SupportRoute doubleNow();
    // A cue bid: the cheapest first-round control, or the agreed suit when there is none.
    void cueBid();
};

// The blocks of the cascade, in its order.
void headRules(SupportRulesContext& c);
bool jumpRaiseRule(SupportRulesContext& c);
bool limitRaiseContinuation(SupportRulesContext& c);
SupportRoute strongHandAndTwoBidRules(SupportRulesContext& c);
SupportRoute weakJumpOvercallRules(SupportRulesContext& c);
SupportRoute mainSupportRules(SupportRulesContext& c);
SupportRoute gameLevelRules(SupportRulesContext& c, char agreedAtMain);
SupportRoute cueBidAndOvercallGameRules(SupportRulesContext& c, char agreedAtMain);
void slamEntriesAndBalancedHands(SupportRulesContext& c);
void afterOurTwoNotrump(SupportRulesContext& c);

// Side suits controlled for a cue bid in our highest suit named: with hearts agreed the cue
// in one minor needs the other controlled; with diamonds agreed a club cue needs both majors
// controlled and a heart cue needs spades controlled.
bool sideSuitsControlledForCue();

// The strictly longest suit has its second card the jack or higher.
bool longestSuitSecondCardHigh();

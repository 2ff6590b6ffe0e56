// The working values of the fourth call's rebid rules: the driver's out-flags and strain by
// reference, and the facts about the auction and the hand the block reads once at its entry
// (they are not read again, even where a rule has changed the record meanwhile). Every group
// of the block works on them.
#pragma once

#include <cstdint>

#include "engine/bidding/responder_rebid/fourth_call_choice.h"
#include "engine/bidding/responder_rebid/fourth_call_context.h"
#include "engine/core/global.h"
#include "engine/core/seats.h"
#include "engine/core/types.h"

struct RebidRulesContext : FourthCallChoice {
    // The driver's other out-flags.
    Flag& passWanted;  // the driver's call becomes a pass
    Flag& callMade;    // the block made the call itself (a double): the driver returns

    // The situation, read once at entry in this order.
    FourthCallRecord lastBid;          // our side's last bid (level, strain, seat)
    char sevenSuit = '0';              // the first suit of seven or more cards, '0' none
    char theirStrain = kUnset;         // strain of the opponents' last bid, ' ' none
    FourthCallRecord lastCall;         // our side's last call (level '0' a pass; mark 'D'/'Z')
    std::int32_t lastBidLength = 0;    // cards held in lastBid's strain, 0 notrump
    std::int32_t longLength = 0;       // length of the strictly longest suit, 0 on a tie
    FourthCallRecord theirBid;         // the opponents' last bid, ' ' parts when none
    char ourHigh = kNoStrain;          // our side's highest suit named, 'b' none
    std::int32_t longSuit = 0;         // the strictly longest suit (1 s, 2 h, 3 c, 4 d), 0 tie
    FourthCallRecord callD;            // our saved call D
    std::int32_t lastCallLength = -1;  // cards held in lastCall's strain, -1 no strain; the
                                       // reading leaves curSuit on that suit
    FourthCallRecord callA;            // our saved call A
    std::int32_t lastCallIndex = -1;   // strain index of lastCall (1 to 4 a suit, 0 notrump)
    std::int32_t losers = 0;           // losing tricks in half losers
    Flag twoOverOne = 0;               // our side made a two-over-one response
    Flag jumpShift = 0;                // the bidder made a jump shift
    char longLetter = kNotrumpLetter;  // letter of the strictly longest suit, 't' on a tie

    RebidRulesContext(Flag& chosen, Flag& pass, Flag& made, char& callStrain)
        : FourthCallChoice(chosen, callStrain), passWanted(pass), callMade(made) {}

    // A rule may still fire: nothing is decided, no pass is wanted, no call is made.
    bool open() const { return !decided && !passWanted && !callMade; }

    // The opponents have bid a suit (their last-bid strain is set: it records suit bids only).
    bool theyHaveBid() const { return theirStrain != kUnset; }
    // The opponents have not bid (their notrump bid counts; their take-out double does not).
    bool quietAuction() const { return opponentsQuiet(theirStrain, theirBid); }
    // The opponents have no last bid: they have not entered the auction (their notrump bid and
    // their take-out double both count).
    bool noLastBidOfTheirs() const { return !opponentsHaveALastBid(theirBid); }

    // The driver is asked to pass.
    void askForPass() { passWanted = 1; }
};

// A call record read through its accessor (part 1 level, 2 strain, 3 seat letter).
inline FourthCallRecord readCallRecord(char (*reader)(std::int32_t)) {
    return FourthCallRecord{reader(static_cast<std::int32_t>(kCallLevel)),
                            reader(static_cast<std::int32_t>(kCallStrain)),
                            reader(static_cast<std::int32_t>(kCallLetter))};
}
// Our side's last bid, read through ourLastBid.
FourthCallRecord readOurLastBid();

// The current bid was made by partner, or by an opponent (neither partner nor the acting
// seat: a bid marked doubled or redoubled counts as theirs).
inline bool currentBidByPartner() {
    return sharedGlobal().callBidder == partnerLetter();
}
inline bool currentBidByOpponent() {
    const AGlobal& g = sharedGlobal();
    return g.callBidder != partnerLetter() && g.callBidder != g.actingLetter;
}

// Reads the situation values of the rebid rules in their order.
void loadRebidRulesValues(RebidRulesContext& ctx);

// Group 1, first rules: slam tries, raises and competitive decisions.
void rebidRulesFirstGroup(RebidRulesContext& ctx);
// Group 1, continued: our suit in competition, the rules over their game and, once game is
// reached, the stops, the doubles of their high contracts and the pass.
void rebidRulesCompetitiveGroup(RebidRulesContext& ctx);
// Group 2: passed hands, ace asks after a jump or a two-over-one, the fourth suit and the
// strong-hand rules.
void rebidRulesSecondGroup(RebidRulesContext& ctx);

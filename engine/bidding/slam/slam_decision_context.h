// The slam decision of a side whose conversation stands at '0' (partner has answered our ace
// or key-card ask, or the side is otherwise ready to decide): the values its rules read once at
// the start of the turn, and the endings its rules share (the small and grand slam, the ask
// bid, the plain bid and the pass that ends the conversation).
#pragma once

#include <cstdint>

#include "engine/core/types.h"

struct SlamDecisionContext {
    explicit SlamDecisionContext(Flag& decidedFlag) : decided(decidedFlag) {}

    // Call state of the turn.
    Flag& decided;            // the caller's flag: a call is chosen (or made)
    char strain = kNoStrain;  // the strain handed to makeCall

    // Our side's last bid: level, strain and bidder's letter (B).
    char bidLevel = kUnset;
    char bidStrain = kUnset;
    char bidder = kUnset;
    std::int32_t partnerAces = 0;    // the aces partner showed in the reply (pA)
    char topSuit = kNoStrain;        // our highest suit named, the agreed suit; 'b' none (H)
    std::int32_t topSuitIndex = -1;  // its index
    char savedDLevel = kUnset;       // saved call D (D1, D2)
    char savedDStrain = kUnset;
    char lastLevel = kUnset;  // our side's last call (L, S)
    char lastStrain = kUnset;
    char savedFLevel = kUnset;  // saved call F (F1, F2)
    char savedFStrain = kUnset;
    std::int32_t longIdx = 0;     // the strictly longest suit; 0 on a tie (Li)
    char longStrain = 't';        // its letter; 't' on a tie (Ls)
    std::int32_t longLen = 0;     // its length; 0 on a tie (Ln)
    std::int32_t stage = 0;       // our side's stage counter
    std::int32_t theirIdx = -1;   // strain index of the opponents' last bid (T); -1 none
    char savedALevel = kUnset;    // saved call A (A1, A2)
    char savedAStrain = kUnset;
    char theirStrain = kUnset;    // the opponents' last bid: strain and bidder's letter (O2, O3)
    char theirBidder = kUnset;

    // The aces of the hand (the ace on top), the kings (first or second card).
    std::int32_t myAces() const;
    std::int32_t myKings() const;
    // The aces of the hand and those partner showed.
    std::int32_t aces() const { return myAces() + partnerAces; }
    bool allAces() const { return aces() == 4; }
    // Rank of the k-th card of our agreed suit; 0 when it holds fewer cards or there is none.
    Rank topCard(std::int32_t k) const;
    bool bidByPartner() const;
};

// The seat letter of a call record is the acting seat's, or partner's.
bool byActingSeat(char letter);
bool byPartner(char letter);
// Our side plays Blackwood (4NT) or Gerber (4C) as its ace ask.
bool blackwood();
bool gerber();
// The acting seat asked the last four-notrump (Blackwood) or four-club (Gerber) question.
bool lastBlackwoodAsker();
bool lastGerberAsker();
// The long suit's length and the tricks it plays for.
std::int32_t longSuitTricks(const SlamDecisionContext& ctx);

// Clears the decided flag and reads the values of the turn for the acting seat's side.
void readSlamDecisionValues(SlamDecisionContext& ctx);

// The pass that ends the slam conversation: the sequence is done, the pass is recorded and
// counted for the left-hand opponent, decided := 1 and the ask state is cleared.
void passAndEndSlam(Flag& decided);
// Six of the agreed suit, ending the conversation; after our strong two with a bare agreed
// suit and a fit in `x` (saved call A's strain) the slam is in `x` instead. Writes newBidLevel
// and the strain; makes no call.
void bidSmallSlam(char x, Flag& decided, char& strain);
// With 13 points or more 6NT; else, when our last call is already in saved call A's strain, the
// pass that ends the conversation; else five of that strain. Makes no bid itself. True when it
// has passed.
bool slamOrFiveLevelFallback(Flag& decided, char& strain);
// Notrump is shown for our side: a bidder letter of the opponents' side is noted, or their seat
// mark stands with their last bid 2NT, or without their seat mark our saved call D is 1NT.
bool notrumpShownTest();

// The endings of a rule. Each makes the call.
void slamDecisionSmallSlam(SlamDecisionContext& ctx);  // bidSmallSlam with A2, then the call
void slamDecisionGrandSlam(SlamDecisionContext& ctx);  // the same at the seven level
// The level and strain set by the rule: the ask (ask state '1') and the plain bid.
void slamDecisionAskBid(SlamDecisionContext& ctx);
void slamDecisionPlainBid(SlamDecisionContext& ctx);

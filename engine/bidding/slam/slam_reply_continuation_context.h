// The working values of the continuation after partner's answer to the follow-up ask, read once
// when the turn starts, the call under construction, and the endings its rules share.
#pragma once

#include <cstdint>

#include "engine/bidding/late_auction/late_call_context.h"
#include "engine/core/global.h"
#include "engine/core/seats.h"
#include "engine/core/types.h"

struct SlamReplyContinuation {
    Flag& decided;       // the caller's flag: a call has been chosen (and made by the ending)
    char X = kNoStrain;  // the strain of the call being built
    Flag ended = 0;      // the routine has made its call, passed or withdrawn

    // The working values, in the order they are read.
    std::int32_t partnerKings = 0;  // the kings partner showed
    LateCallRecord lastBid;         // our side's last bid: level, strain, bidder
    LateCallRecord savedD;          // saved calls D, A (with its maker), E and F
    LateCallRecord savedA;
    LateCallRecord savedE;
    LateCallRecord savedF;
    char agreed = kNoStrain;         // our side's highest suit named, 'b' none
    std::int32_t ltc = 0;            // losing tricks in half losers
    std::int32_t longIdx = 0;        // the strictly longest suit 1..4; 0 on a tie
    std::int32_t longLen = 0;        // its length; 0 on a tie
    char longSuit = kNotrumpLetter;  // its letter; 't' on a tie
    std::int32_t kings = 0;          // my kings plus the kings partner showed
    char gerberAsker = kNoStrain;    // who asked with four clubs, and with four notrump
    char fourNtAsker = kNoStrain;
    std::int32_t stage = 0;   // our side's stage counter
    std::int32_t tricks = 0;  // playing tricks of the long suit

    explicit SlamReplyContinuation(Flag& made) : decided(made) {}

    bool agreedSuit() const { return agreed != kNoStrain; }
    bool byPartner(char letter) const { return letter == partnerLetter(); }
    bool byMe(char letter) const { return letter == sharedGlobal().actingLetter; }
    bool iAskedGerber() const { return byMe(gerberAsker); }
    bool iAskedFourNt() const { return byMe(fourNtAsker); }
    std::int32_t longTricks() const { return tricks + longLen; }
    bool longMinor() const { return longIdx == kClubs || longIdx == kDiamonds; }
    bool longMajorOrNone() const { return longIdx >= 0 && longIdx <= kHearts; }
};

// The endings of the rules.
// F: the closing step, which can still change the level or the strain and makes the call;
// with `decided` clear it returns without a call.
void slamReplyClose(SlamReplyContinuation& c);
// V: the conversation is over (slamSequenceDone, no ask state); then F.
void slamReplyEndConversation(SlamReplyContinuation& c);
// S: a pass-V when the contract already is six in X; otherwise V.
void slamReplySettle(SlamReplyContinuation& c);
// A pass for the acting seat; `decided` is set and the routine ends.
void slamReplyPass(SlamReplyContinuation& c);
// The pass, and the conversation is over.
void slamReplyPassAndEnd(SlamReplyContinuation& c);
// The call in X at newBidLevel, with our ask state at the queen step.
void slamReplyCallNow(SlamReplyContinuation& c);

// The notrump rules with no suit agreed and no jump shift of ours: they choose X at the six
// level (or seven) and end the turn.
void slamReplyNotrumpRules(SlamReplyContinuation& c);

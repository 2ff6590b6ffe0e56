// The small terms the rules of the answer to partner's 1NT read again and again: the good five-
// and six-card suits, who made the current bid, the majors held, the range thresholds that name
// their switches, and the opponents' defence to our notrump.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/bidding/framework/auction_patterns.h"
#include "engine/bidding/notrump/notrump_response_groups.h"
#include "engine/bidding/notrump/one_notrump_response_context.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/types.h"

// A threshold with no value for the 12-14 notrump ("HCP -/16/15").
constexpr int kNoRangeValue = 1000;

// The opponents play the defence (or the notrump range) named by its key.
inline bool theyPlay(std::string_view key) {
    return theirConvention(key);
}

// A threshold that names its switches: met only by the range switch that is on ("the first
// only with myT12_14"); a side with no range switch fails it.
inline bool switchedRangeAtLeast(int value, int a, int b, int c) {
    return (ourConvention("myT12_14") && value >= a) || (ourConvention("myT15_17") && value >= b) ||
           (ourConvention("myT16_18") && value >= c);
}

// The longest suit has exactly five cards with the ten or better fourth, and the hand holds
// two aces, or one with the king on top of or second in the suit.
inline bool goodFiveCardSuit(const OneNotrumpResponseContext& ctx) {
    const std::int32_t aces = aceCount();
    return ctx.longestSuitLength == 5 && cardOf(ctx.longestStrain, 4) >= kTen &&
           (aces >= 2 || (aces == 1 && (cardOf(ctx.longestStrain, 1) == kKing ||
                                        cardOf(ctx.longestStrain, 2) == kKing)));
}

// Six or more cards headed by the king or ace with the jack or better second, and an ace.
inline bool goodSixCardSuit(const OneNotrumpResponseContext& ctx) {
    return ctx.longestSuitLength >= 6 && aceCount() >= 1 && cardOf(ctx.longestStrain, 1) >= kKing &&
           cardOf(ctx.longestStrain, 2) >= kJack;
}

// Two aces, or one with the king on top of or second in the longest suit.
inline bool acesForLongSuitSlam(const OneNotrumpResponseContext& ctx) {
    const std::int32_t aces = aceCount();
    return aces >= 2 || (aces == 1 && (cardOf(ctx.longestStrain, 1) == kKing ||
                                       cardOf(ctx.longestStrain, 2) == kKing));
}

inline bool currentBidIsOurs() {
    const AGlobal& g = sharedGlobal();
    return g.callBidder == partnerLetter() || g.callBidder == g.actingLetter;
}
inline bool currentBidDoubled() {
    return isDoubledMark(sharedGlobal().callBidder);
}
// Partner's own 1NT is still the current bid.
inline bool partnersOneNotrumpStands() {
    return currentCallIs('1', kNotrumpLetter) && partnersCurrentCall();
}
// Our side's last bid is partner's.
inline bool partnerMadeOurBid(const OneNotrumpResponseContext& ctx) {
    return ctx.ourBidder == partnerLetter();
}
inline bool ourSeatMarkIsPartner() {
    return ourSeatMark() == partnerLetter();
}
inline bool ourSeatMarkUnset() {
    return ourSeatMark() == kUnset;
}

// Majors held.
inline bool fourCardMajor() {
    return lengthOf(kSpadeLetter) >= 4 || lengthOf(kHeartLetter) >= 4;
}
inline bool fourCardMajorOutside(char suit) {
    return (lengthOf(kSpadeLetter) >= 4 && suit != kSpadeLetter) ||
           (lengthOf(kHeartLetter) >= 4 && suit != kHeartLetter);
}
inline bool bothMajorsFour() {
    return lengthOf(kSpadeLetter) >= 4 && lengthOf(kHeartLetter) >= 4;
}
inline bool noMajorOfSeven() {
    return lengthOf(kSpadeLetter) < 7 && lengthOf(kHeartLetter) < 7;
}

inline bool voidOrSingleton() {
    return hasVoid() || hasSingleton();
}

// Their last call was a double (of partner's notrump, as a rule).
inline bool theyDoubledLast() {
    return theirLastCall(kCallLetter) == kDoubledMark;
}

// Stayman: 2C, with the side's Stayman mark.
inline void chooseStayman(OneNotrumpResponseContext& ctx) {
    markSideUsedStayman();
    ctx.choose('2', kClubLetter);
}

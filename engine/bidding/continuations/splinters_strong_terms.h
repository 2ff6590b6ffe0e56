// The small terms the strong-hand sections of the continuation with splinters read again and
// again: the current call's owner and level, partner's suit and its top cards, the opponents'
// suit and our holding in it, and the stopper tests in their suit.
#pragma once

#include <cstdint>

#include "engine/bidding/continuations/splinters_context.h"
#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/strain_letters.h"
#include "engine/core/work_hand_cards.h"

namespace splinter_terms {

inline std::int32_t hcp() {
    return sharedGlobal().bidderHcp;
}
inline std::int32_t points() {
    return sharedGlobal().bidderPoints;
}
inline std::int32_t combined() {
    return sharedGlobal().combinedPoints;
}
inline char level() {
    return sharedGlobal().callLevel;
}
inline char strain() {
    return sharedGlobal().callStrain;
}
// Partner made the current call (not doubled).
inline bool currentByPartner() {
    return sharedGlobal().callBidder == partnerLetter();
}
inline bool hasCall(const SplinterContext& ctx) {
    return ctx.partnerStrain != kNoStrain;
}
inline bool partnerMajor(const SplinterContext& ctx) {
    return isMajorLetter(ctx.partnerStrain);
}
inline bool partnerMinor(const SplinterContext& ctx) {
    return isMinorLetter(ctx.partnerStrain);
}
// The k-th card of partner's suit in the hand.
inline Rank partnerCard(const SplinterContext& ctx, std::int32_t k) {
    return workRank(ctx.partnerSuit, k);
}
// Their last bid names no strain: none recorded, or the no-strain mark.
inline bool theirStrainNone(const SplinterContext& ctx) {
    return ctx.theirBidStrain == kNoStrain || !isSetLetter(ctx.theirBidStrain);
}
// Cards the hand holds in the opponents' last-bid suit.
inline std::int32_t cardsInTheirSuit() {
    return lengthOfSuit(theirLastBidStrainIndex());
}
// A stopper in their suit (with the transfer suit read as theirs when `transfer`).
inline bool stopper(bool transfer) {
    return checkTheirTransferOrBrozel(transfer);
}
// A double stopper in their suit.
inline bool doubleStopper(bool transfer) {
    return checkTheirJacobyTransfer(transfer);
}
inline bool longSuitMinor(const SplinterContext& ctx) {
    return isMinorLetter(ctx.longSuitStrain);
}
// A major long suit, or equal longest suits.
inline bool longSuitMajorOrTied(const SplinterContext& ctx) {
    return ctx.longSuit == kNoSuit || isMajorLetter(ctx.longSuitStrain);
}
// Tricks of the long suit plus its length.
inline std::int32_t longSuitTricks(const SplinterContext& ctx) {
    return playingTricksLongSuit() + ctx.longSuitLength;
}
// The strictly longest suit is headed by the ace, king, queen and jack.
inline bool longSuitSolid(const SplinterContext& ctx) {
    return ctx.longSuit != kNoSuit && workRank(ctx.longSuit, 4) == kJack;
}
// A suit headed by the ace, king, queen and jack.
inline bool solidSuit(char letter) {
    return lengthOf(letter) >= 4 && cardOf(letter, 4) == kJack;
}
// Nobody has asked for aces with 4NT on this deal.
inline bool noFourNotrumpAsk() {
    return sharedGlobal().auctionLetterPair[2] == kNoStrain;
}

}  // namespace splinter_terms

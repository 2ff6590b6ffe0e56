#include "engine/bidding/responder_rebid/fourth_call_after_suit_bid.h"

#include "engine/bidding/opener_rebid/shared_hand_tests.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/valuation.h"

namespace {

FourthCallRecord readRecord(char (*reader)(std::int32_t)) {
    FourthCallRecord record;
    record.level = reader(static_cast<std::int32_t>(kCallLevel));
    record.strain = reader(static_cast<std::int32_t>(kCallStrain));
    record.bidder = reader(static_cast<std::int32_t>(kCallLetter));
    return record;
}

}  // namespace

void loadFourthCallWorkingValues(FourthCallContext& ctx) {
    // The hand: cards, suit lengths, high-card points, hand points and support value.
    loadHandForEvaluation();
    countDealtSuitLengths();
    loadBidderHighCardPoints();
    loadBidderHandPoints();
    storeSuitQualityForSeat();
    loadBidderSupportValue();

    ourSideGameForcing(ctx.gameForcing);
    ctx.sevenSuit = sevenCardSuitLetter();
    markSuitsBidBySide();
    ctx.longSuit = longestSuit();
    ctx.longLength = longestSuitLength();
    storedAceCountOfSide(ctx.sideAces);
    ctx.cueBidMade = sideCueBidMade();
    ctx.theirStrain = theirLastBidStrain();

    CallChars bid{};
    bid[kCallLevel] = kUnset;
    bid[kCallStrain] = kUnset;
    bid[kCallLetter] = kUnset;
    ourLastBid(bid);
    ctx.ourBid = FourthCallRecord{bid[kCallLevel], bid[kCallStrain], bid[kCallLetter]};

    // Saved call D gives only its level and strain.
    ctx.ourCallD.level = ourSavedCallD(static_cast<std::int32_t>(kCallLevel));
    ctx.ourCallD.strain = ourSavedCallD(static_cast<std::int32_t>(kCallStrain));
    ctx.ourCallA = readRecord(ourSavedCallA);
    ctx.theirCallA = readRecord(theirSavedCallA);
    ctx.theirBid = readRecord(theirLastBid);
    ctx.ourTopSuit = ourHighestSuitBid();
    ctx.losers = losingTrickCount();
    ctx.longLetter = strainChar(ctx.longSuit);
    ctx.ourCall = readRecord(ourLastCall);
    selectOurLastCallSuit(ctx.ourCallLength);
    ctx.ourBidLength = lengthInOurLastBidSuit();
    ctx.twoOverOne = ourSideMadeTwoOverOne();
}

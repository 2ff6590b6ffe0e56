// Groups 4 and 5 of the sixth call: the support-double auctions (our saved call D redoubled),
// the Lebensohl continuation, and partner's calls over their 1NT.
#include "engine/bidding/framework/late_call_suit_choices.h"
#include "engine/bidding/late_auction/bid_sixth_call_rules.h"
#include "engine/bidding/late_auction/bid_sixth_call_terms.h"
#include "engine/bidding/late_auction/late_call_terms.h"
#include "engine/bidding/notrump_defence/defence_later_calls.h"
#include "engine/bidding/slam/ace_replies.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

constexpr char kRedoubledMark = 'Z';

// The support-double auction: saved call D redoubled and our major named.
bool redoubledMajorAuction(const SixthCallContext& c) {
    return c.callD.caller == kRedoubledMark && isMajorLetter(c.highSuit);
}

// Rule 4: partner's new suit below our major after the redouble.
void raiseAfterPartnersBid(SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    const char suit = c.lastCall.strain;
    const std::int32_t n = c.lastCallSuitLength;
    // 4.1 Partner's minor again, two or more cards, below 13: pass.
    if (c.lastBid.strain == suit && isMinorLetter(suit) && n >= 2 && g.combinedPoints < 13) {
        return sixthCallPass(c);
    }
    // 4.2 Three cards and 10 or more: four of partner's suit.
    if (n == 3 && g.combinedPoints >= 10 && c.lastBid.strain == suit && g.callLevel <= '3') {
        raiseOurHighestSuitBid(kNoStrain);
        raiseOurHighestSuitBid(suit);
        return sixthCallBid(c, '4', suit);
    }
    // 4.3 Three or more cards and more than 11: five of partner's suit, a jump.
    if (n >= 3 && g.combinedPoints > 11) {
        raiseOurHighestSuitBid(kNoStrain);
        raiseOurHighestSuitBid(suit);
        setOurJumpBid();
        return sixthCallBid(c, '5', suit);
    }
    // 4.4 Back to our major, four of it (a jump) below the four level.
    if (g.callLevel < '4') {
        setOurJumpBid();
        return sixthCallBid(c, '4', c.highSuit);
    }
    sixthCallBidAtHeldLevel(c, c.highSuit);
}

// Rules 1 to 5 of the support-double auctions, with "mySupportDbF" on.
void supportDoubleRules(SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool quietLeft = lhoIsPassedHand() && ourSeatMark() == kUnset;
    // 1. Our pass after the redouble, their contract at the three level or higher: double
    // with 15 or more. Only a bid of theirs is doubled (not partner's, nor a doubled one).
    const bool opponentsBid =
        g.callBidder != 'D' && g.callBidder != g.actingLetter && g.callBidder != partnerLetter();
    if (c.lastCall.strain == kNoStrain && c.callE.strain == kNotrumpLetter &&
        redoubledMajorAuction(c) && g.bidderHcp >= 15 && g.callLevel >= '3' &&
        isLevelChar(g.callLevel) && opponentsBid && quietLeft) {
        return doubleAndCountCall();
    }
    // 2. Their contract doubled after our pass: pass.
    if (c.lastCall.strain == kNoStrain && g.callBidder == 'D' && redoubledMajorAuction(c) &&
        quietLeft) {
        return sixthCallPass(c);
    }
    // 3. Partner back in our major below game after our redouble: bid it with 19.
    if (madeByUs(c.lastBid) && c.lastCall.strain == c.highSuit && redoubledMajorAuction(c) &&
        !isGameContract() && g.combinedPoints >= 19 && g.redoublerLetter == g.actingLetter &&
        quietLeft) {
        return sixthCallBidAtHeldLevel(c, c.highSuit);
    }
    // 4. Partner's new suit below our major.
    // (Strain letters sort in rank order: clubs, diamonds, hearts, spades.)
    if (isSuitLetter(c.lastCall.strain) && c.lastCall.strain < c.highSuit &&
        madeByPartner(c.lastBid) && redoubledMajorAuction(c) && !isGameContract()) {
        return raiseAfterPartnersBid(c);
    }
    // 5. Preference after their redouble: our last bid's suit unless it is shorter.
    if (c.callD.strain == c.lastCall.strain && c.lastBid.strain != c.lastCall.strain &&
        g.auctionFlagA && g.redoublerLetter == g.actingLetter && theirSideBidFlag()) {
        if (!currentBidByPartner() || c.lastBidSuitLength < c.lastCallSuitLength) {
            return sixthCallPass(c);
        }
        raiseOurHighestSuitBid(c.lastBid.strain);
        sixthCallBidAtHeldLevel(c, c.lastBid.strain);
    }
}

// The Lebensohl continuation: our 1NT, Stayman, partner's major or notrump below game over
// their minor.
void lebensohlContinuation(SixthCallContext& c) {
    AGlobal& g = sharedGlobal();
    const bool theirStrainBelowHearts = c.theirStrain == kUnset || isMinorLetter(c.theirStrain);
    // 1. The conditions of the continuation.
    if (!(ourConvention("myLebensohlF") && c.staymanUsed && c.lastBid.is('1', kNotrumpLetter) &&
          g.callLevel < '4' && majorOrNotrump(c.lastCall.strain) && theirStrainBelowHearts &&
          c.callD.strain == kClubLetter && currentBidByPartner() && theirSeatMark() != kUnset &&
          c.callE.strain == c.theirStrain && !isGameContract() &&
          c.callAStrain == kNotrumpLetter)) {
        return;
    }
    // 2. Notrump with fewer than four of partner's suit, else four of it.
    g.bidDecidedFlag = 1;
    if (c.lastCallSuitLength < 4) return sixthCallBidAtHeldLevel(c, kNotrumpLetter);
    raiseOurHighestSuitBid(c.lastCall.strain);
    sixthCallBid(c, '4', c.lastCall.strain);
}

// One of the defences to 1NT, tried in this order, is played by our side.
bool defenceToNotrumpPlayed() {
    for (const char* key : {"myAstroF", "myBrozelF", "myRpstraF", "myBeckerF", "myCappellettiF",
                            "myLandyF", "myD_O_N_TF", "myTransf_overF"}) {
        if (ourConvention(key)) return true;
    }
    return false;
}

}  // namespace

void sixthCallSupportDoubleAndLebensohlRules(SixthCallContext& c) {
    if (c.callMade()) return;
    if (ourConvention("mySupportDbF")) supportDoubleRules(c);
    if (!c.callMade()) lebensohlContinuation(c);
}

void sixthCallDefenceToTheirNotrumpRules(SixthCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.callMade()) return;
    const bool theirOneNotrump =
        theirLastBid(static_cast<std::int32_t>(kCallLevel)) == '1' &&
        theirLastBid(static_cast<std::int32_t>(kCallStrain)) == kNotrumpLetter;
    // 1. The D.O.N.T. raise of our major.
    if (isMajorLetter(c.highSuit) && c.callD.strain != c.highSuit && g.callLevel <= '3' &&
        g.combinedPoints >= 16 && theirOneNotrump && c.lastBid.caller == 'D' &&
        theirSeatMark() == kUnset && c.lastCall.caller == partnerLetter() &&
        ourConvention("myD_O_N_TF")) {
        return sixthCallBidAtHeldLevel(c, c.highSuit);
    }
    // 2. Partner's call over their 1NT under one of the defences.
    if (!(theirOneNotrump && !theirLastBidDoubled() && madeByPartner(c.lastBid) &&
          madeByPartner(c.lastCall) && theirSeatMark() == kUnset && defenceToNotrumpPlayed())) {
        return;
    }
    // 2.1 Partner's 4NT ace ask: the ace reply.
    if (c.lastCall.is('4', kNotrumpLetter) && blackwoodAsker() == partnerLetter()) {
        blackwoodReply(c.strain);
        g.bidDecidedFlag = 1;
        return sixthCallAceReply(c);
    }
    // 2.2 The defences' pass test; 2.3 the seat passes.
    defenceSixthCallPass(c.subPass);
    sixthCallPass(c);
}

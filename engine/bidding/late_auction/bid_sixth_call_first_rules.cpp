// The first rule groups of the sixth call: the 4NT ace ask after partner's notrump, the
// key-card follow-up after an inverted minor raise, and the stage-5 continuations.
#include "engine/bidding/late_auction/bid_sixth_call_rules.h"

#include "engine/bidding/late_auction/bid_sixth_call_terms.h"
#include "engine/bidding/late_auction/late_call_terms.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/slam/key_card_late_decision.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"

namespace {

// The partnership is strong enough to look for a slam opposite a notrump opening: more than
// 20 points, or the top of the chosen 1NT range (18 with 15-17, 17 with 16-18).
bool notrumpSlamValues() {
    const std::int32_t points = sharedGlobal().combinedPoints;
    if (points > 20) return true;
    return (ourConvention("myT15_17") && points >= 18) ||
           (ourConvention("myT16_18") && points >= 17);
}

// The inverted-minor raise stands: saved call A in the minor we raised to, no jump since, and
// partner's last call in our highest suit at the three level.
bool invertedMinorThreeLevelAuction(const SixthCallContext& c) {
    return ourConvention("myZelInvMinorR") && c.lastCall.level == '3' &&
           c.callAStrain == c.lastBid.strain && isMinorLetter(c.lastBid.strain) && !c.jumpBid &&
           c.lastCall.strain == c.highSuit;
}

// Rule 3.6, no notrump probe: game tries and passes in the inverted-minor auction.
void withoutNotrumpProbe(SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    // 3.6.1. After our Stayman and our own notrump over their bid, game is reached: pass.
    if (c.askState == kUnset && c.staymanUsed && c.theirStrain != kUnset &&
        c.lastBid.strain == kNotrumpLetter && madeByUs(c.lastBid) && isGameContract()) {
        return sixthCallPass(c);
    }
    // 3.6.2. Inverted-minor game try with a five-card minor: five of the minor with more than
    // 15 points (a jump), else the cheapest bid in it.
    if (g.callLevel < '4' && invertedMinorThreeLevelAuction(c) && g.combinedPoints >= 13 &&
        c.lastCallSuitLength >= 5) {
        if (g.combinedPoints > 15) {
            setOurJumpBid();
            return sixthCallBid(c, '5', c.highSuit);
        }
        return sixthCallBidAtHeldLevel(c, c.highSuit);
    }
    // 3.6.3. The same auction without the values for game: pass.
    if (invertedMinorThreeLevelAuction(c) && g.combinedPoints < 16) return sixthCallPass(c);
    // 3.6.4. Otherwise the later groups decide.
}

// Rule 3.7, the notrump probe (partner's 2NT, our three of a minor): notrump with a balanced
// opening hand and the first unbid suit stopped; else a pass or the suit we fit.
void withNotrumpProbe(SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    // 3.7.1. Notrump.
    const bool balancedValues =
        (isBalanced() && g.bidderHcp > 11) || (notFour333() == 0 && g.bidderHcp > 10);
    if (c.theirStrain == kUnset && g.callLevel < '4' && balancedValues && firstUnbidSuitStopped() &&
        c.lastCall.strain == c.lastBid.strain && isMinorLetter(c.lastCall.strain) &&
        c.callD.strain != c.lastCall.strain) {
        return sixthCallBidAtHeldLevel(c, kNotrumpLetter);
    }
    // 3.7.2. Partner's diamonds, or our clubs with three of them: pass.
    if (c.lastCall.strain == kDiamondLetter ||
        (c.lastBid.strain == kClubLetter && lengthOf(kClubLetter) >= 3)) {
        return sixthCallPass(c);
    }
    // 3.7.3. Four cards in saved call D's major: bid it.
    if (isMajorLetter(c.callD.strain) && lengthOf(c.callD.strain) >= 4) {
        return sixthCallBidAtHeldLevel(c, c.callD.strain);
    }
    // 3.7.4. A six-card suit of our own; else our last bid's suit with three cards in it,
    // else saved call D's strain.
    if (c.longSuitLength > 5) return sixthCallBidAtHeldLevel(c, c.longSuitStrain);
    const char choice = lengthOf(c.lastBid.strain) >= 3 ? c.lastBid.strain : c.callD.strain;
    if (isSuitLetter(choice)) raiseOurHighestSuitBid(choice);
    sixthCallBidAtHeldLevel(c, choice);
}

}  // namespace

void sixthCallNotrumpAceAskRule(SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    // 1.1. Partner's notrump over their bid after our notrump start, the contract in our
    // highest suit at the four level or lower.
    const bool auctionFits = ourConvention("myLebensohlF") && c.callAStrain == kNotrumpLetter &&
                             c.theirStrain != kUnset && c.stage == 5 && g.callLevel <= '4' &&
                             c.lastBid.strain == kNotrumpLetter && madeByPartner(c.lastBid) &&
                             c.highSuit != kNoStrain && g.callStrain == c.highSuit;
    if (!auctionFits) return;
    // 1.2. The values for slam; 1.3. three aces, or two with the king of our suit.
    const bool aces = aceCount() >= 3 || (aceCount() == 2 && holdsKingInOurHighestSuit());
    // 1.4. Ask for aces.
    if (notrumpSlamValues() && aces) sixthCallAceAsk(c);
}

void sixthCallKeyCardFollowUpRule(SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.callMade()) return;
    // 2.1. Our inverted minor raise, our jump since, and partner's answer to our key-card ask
    // at stage 5, the opponents silent and no strong or weak two of theirs.
    const bool answered =
        c.stage == 5 && c.askState == '0' && ourConvention("myRKCF") &&
        ourConvention("myZelInvMinorR") && c.theirStrain == kUnset &&
        ourSavedCallA(static_cast<std::int32_t>(kCallLevel)) == '2' &&
        isMinorLetter(c.highSuit) && isMinorLetter(c.lastBid.strain) && c.jumpBid &&
        g.callBidder == partnerLetter() && c.callAStrain == c.highSuit &&
        c.lastBid.strain == c.highSuit && !theirSideFlagFBit();
    if (!answered) return;
    // 2.2. The key-card decision: its pass, or the call it chose.
    decideLateKeyCardSlam(c.decided, c.subPass, c.strain);
    if (c.subPass) return sixthCallPass(c);
    sixthCallBidAtHeldLevel(c, c.strain);
}

void pickFiveLevelStrain(SixthCallContext& c) {
    const char savedD = c.callD.strain;
    const std::int32_t n = lengthInOurLastBidSuit();
    char choice = savedD;
    if (n < 3 && c.callAStrain != kNotrumpLetter && lengthOf(savedD) < 3) {
        choice = c.callE.strain;
    } else if (n >= 3 && lengthOf(savedD) < n) {
        choice = c.lastBid.strain;
    }
    if (isSuitLetter(choice)) raiseOurHighestSuitBid(choice);
    sixthCallBidAtHeldLevel(c, choice);
}

void sixthCallStageFiveRules(SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.stage != 5 || c.callMade()) return;
    const bool noCueBid = !sideCueBidMade();
    // 3.1. An all-notrump auction at the five level, no suit of ours named, no ace asked: sign
    // off in the suit we fit.
    if (noCueBid && g.callLevel == '5' && c.askState == kUnset &&
        c.lastCall.strain == kNotrumpLetter && opponentsHaveNoLastBid() &&
        c.highSuit == kNoStrain && noAceAsker()) {
        return pickFiveLevelStrain(c);
    }
    // 3.2. Our 1NT, partner's 3NT after Stayman and hearts, their double under Brozel or
    // D.O.N.T.: run to spades with four of them.
    const bool ourOneNotrump = c.lastBid.is('1', kNotrumpLetter) && madeByUs(c.lastBid);
    if (ourOneNotrump && c.callE.strain == kHeartLetter && lengthOf(kSpadeLetter) >= 4 &&
        partnerIsPassedHand() && c.staymanUsed && theirLastBidDoubled() && noAceAsker() &&
        noCueBid && c.gameForcing != 0 && currentBidByPartner() &&
        currentBidIs('3', kNotrumpLetter) &&
        (theirConvention("myBrozelF") || theirConvention("myD_O_N_TF"))) {
        return sixthCallBidAtHeldLevel(c, kSpadeLetter);
    }
    // 3.3. Partner's four hearts doubled under their D.O.N.T., spades longer: bid spades.
    if (c.lastCall.is('4', kHeartLetter) && lengthOf(kHeartLetter) < lengthOf(kSpadeLetter) &&
        madeByUs(c.lastBid) && theirLastBidDoubled() && noAceAsker() && noCueBid &&
        theirConvention("myD_O_N_TF")) {
        return sixthCallBidAtHeldLevel(c, kSpadeLetter);
    }
    // 3.4. Partner is a passed hand and the opponents doubled: pass.
    if (madeByUs(c.lastBid) && partnerIsPassedHand() && theirLastBidDoubled() && noAceAsker() &&
        noCueBid) {
        return sixthCallPass(c);
    }
    // 3.5. The notrump probe: partner's 2NT as saved call E, our three of a minor.
    const bool notrumpProbe = g.userCallMeaningA != 0 && c.callE.is('2', kNotrumpLetter) &&
                              isMinorLetter(c.lastCall.strain) && c.lastCall.level == '3';
    // 3.6, 3.7.
    if (notrumpProbe) return withNotrumpProbe(c);
    withoutNotrumpProbe(c);
}

// The sixth call's rules 123 to 147: the raise of partner's suit after our own four-level call,
// the jump in our recorded suit over an opponent's bid, raises of partner's major after his
// three-level rebid, notrump and long-suit jumps over partner's notrump, notrump games with
// balanced hands, the slam tries of the seventh call, and the ace ask in an agreed minor that
// keeps clear of Gerber.
#include "engine/bidding/late_auction/late_call_terms.h"
#include "engine/bidding/late_auction/sixth_call_rule_set_context.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace {

char savedALevel() {
    return ourSavedCallA(kCallLevel);
}

// Saved call A was our 1NT.
bool savedAIsOneNotrump(const SixthCallRuleSetContext& c) {
    return savedALevel() == '1' && c.savedA.strain == kNotrumpLetter;
}

// A singleton that is not a bare king, queen or jack.
bool soundSingleton() {
    return hasSingleton() && !singletonHonourNotAce();
}

// Rules 123 to 129: stage 5, raises and jumps over partner's bids.
void raisesAndJumpsOverPartner(SixthCallRuleSetContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.stage != 5) return;
    const std::int32_t P = g.combinedPoints;
    const std::int32_t HCP = g.bidderHcp;
    const char hs = c.highSuit;
    const char theirSuit = c.theirBid.strain;
    const bool theyBid = c.theirBid.caller != kUnset;

    // Rule 123. After our own four-level call, partner's lower suit at least as long as ours:
    // raise it, at six when both of us have jump-shifted with the values, at five in a minor
    // game try after a two-over-one.
    const bool partnerInOurMajor = isMajorLetter(hs) && g.callStrain == hs && currentBidByPartner();
    const bool acolOverTheirSuit = c.lastBid.strain == kClubLetter &&
                                   c.savedD.strain == kSpadeLetter &&
                                   c.savedA.strain == theirSuit &&
                                   savedALevel() > c.theirBid.level && ourConvention("myACOLF");
    // A strong two-club (or Benjamin two-diamond) opening names no suit: there is no minor of
    // partner's to go back to, and leaving his major game for the artificial suit is no raise.
    if (c.lastCall.level == '4' && !partnerInOurMajor && c.lastCallLen <= c.lastBidLen &&
        c.lastCall.strain != c.lastBid.strain && c.lastBid.strain < kHeartLetter &&
        c.savedD.strain == c.lastCall.strain && !acolOverTheirSuit && !isOurStrongTwoBid()) {
        raiseOurHighestSuitBid(c.lastBid.strain);
        if (c.partnerJumpShift && madeJumpShift() && P >= 19) {
            g.newBidLevel = '6';
        } else if (isMinorLetter(hs) && sixthNotGame() && c.twoOverOne && P >= 16) {
            g.newBidLevel = '5';
        }
        return sixthBid(c, c.lastBid.strain);
    }
    // Rule 124. Partner's 2NT, a two-suiter with a void (in their suit when they have bid):
    // bid our recorded suit again.
    if (c.lastCall.is('2', kNotrumpLetter) && g.callLevel <= '3' &&
        c.savedD.strain == c.lastBid.strain && c.savedD.strain < kHeartLetter &&
        c.savedE.strain != c.savedA.strain && HCP >= 10 && hs == kNoStrain &&
        twoSuiterBidSuit() != '0' && hasVoid() && (!theyBid || suitWithLength(0) == theirSuit)) {
        return sixthBid(c, c.savedE.strain);
    }
    // Rule 125. Over their bid, a long suit with the tricks: bid our recorded suit, a jump to
    // the four level with the values.
    if (g.callLevel <= '3' && c.savedD.strain != c.lastBid.strain &&
        c.savedD.strain != kNotrumpLetter && HCP >= 10 && hs == kNoStrain &&
        c.savedE.strain == c.savedA.strain && theyBid && c.longLen >= 6 &&
        sixthLongSuitTricks(c) >= 10 && !checkTheirTransferOrBrozel(true)) {
        c.strain = c.savedE.strain;
        if (P >= 13) {
            g.newBidLevel = '4';
            if (g.callLevel == '3' && c.savedE.strain > c.lastCall.strain) {
                setJumpShift(c.savedE.strain);
            }
        }
        return sixthBid(c, c.savedE.strain);
    }
    // Rule 126. Over their bid after our jump, support for partner's three-level suit: raise
    // it.
    if (g.callLevel <= '4' && hs == kNoStrain && c.savedD.level == '3' &&
        c.savedD.strain == c.lastBid.strain && c.savedD.strain != kNotrumpLetter && P >= 9 &&
        c.savedE.strain == c.savedA.strain && theyBid && c.longLen <= 6 && c.lastBidLen >= 2 &&
        c.lastCallLen <= 3 && c.lastCall.strain != c.savedE.strain && c.jumpBid) {
        return sixthRaiseAndBid(c, c.lastBid.strain);
    }
    // Rules 127 and 128: partner rebids his suit at the three level over our 1NT.
    const bool partnersThreeLevelRebid = g.callLevel == '3' && currentBidByPartner() &&
                                         g.callStrain == hs && c.savedD.is('1', kNotrumpLetter) &&
                                         c.savedA.strain == hs &&
                                         c.savedE.strain == kNotrumpLetter && !theyBid;
    // Rule 127. A balanced hand with values: 3NT, or his major with five-card support.
    if (partnersThreeLevelRebid && HCP >= 10 && !hasVoid() && !hasSingleton()) {
        const bool notrump = isMinorLetter(hs) || c.lastCallLen < 5;
        return sixthBid(c, notrump ? kNotrumpLetter : hs);
    }
    // Rule 128. Four cards in his major and game values: raise it.
    if (partnersThreeLevelRebid && c.lastCallLen >= 4 && c.lastBid.strain != hs &&
        isMajorLetter(hs) && P >= 13) {
        return sixthBid(c, hs);
    }
    // Rule 129. Our redouble, partner's 3NT after his major: back to his major with three
    // cards.
    if (c.lastBid.strain >= kHeartLetter && c.lastBid.caller == partnerLetter() && g.auctionFlagA &&
        g.redoublerLetter == g.actingLetter && theirSideBidFlag() &&
        currentBidIs('3', kNotrumpLetter) && currentBidByPartner() && c.lastBidLen >= 3 &&
        hs == kNoStrain && !ourConvention("myACOLF")) {
        return sixthRaiseAndBid(c, c.lastBid.strain);
    }
}

// Rules 130 to 137: the seventh call's minimum pass, partner's meanings at stage 5, the
// eighth call's long major, and the jumps over partner's notrump.
void minimumsMeaningsAndNotrumpJumps(SixthCallRuleSetContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t P = g.combinedPoints;
    const std::int32_t HCP = g.bidderHcp;
    const char hs = c.highSuit;

    // Rule 130. Seventh call: a minimum after partner's raise of our minor below game: pass.
    if (c.stage == 6 && HCP <= 14 && isMinorLetter(hs) && currentBidByPartner() &&
        c.savedE.strain == kNotrumpLetter && c.lastBid.strain == hs && c.lastCall.strain == hs &&
        sixthNotGame()) {
        return sixthPass(c);
    }
    // Rules 131 and 132: stage 5, partner's three-level bid carries a recorded meaning; our
    // major agreed, partner's other suit last.
    if (c.stage == 5 && g.userCallMeaningA) {
        const bool hisOtherSuitLast = isMajorLetter(hs) && g.callLevel == '3' &&
                                      c.lastCall.strain == hs && c.savedA.strain == hs &&
                                      c.lastBid.strain != hs;
        // Rule 131. Five cards in our major: bid it.
        if (hisOtherSuitLast && P >= 8 && c.lastCallLen >= 5 && c.savedE.strain != hs &&
            c.savedE.strain != kNotrumpLetter) {
            return sixthBid(c, hs);
        }
        // Rule 132. Four cards: pass; fewer: his recorded suit becomes ours and we bid it.
        if (hisOtherSuitLast && c.lastCallLen <= 4 && c.savedE.strain == c.lastBid.strain &&
            c.savedE.strain != hs && c.savedE.strain != kNotrumpLetter) {
            if (c.lastCallLen == 4) return sixthPass(c);
            raiseOurHighestSuitBid(kNoStrain);
            return sixthRaiseAndBid(c, c.savedE.strain);
        }
    }
    // Rule 133. Eighth call after our 1NT: a long major with the tricks and no fit for
    // partner: bid it.
    if (c.stage == 7 && savedAIsOneNotrump(c) &&
        (g.callLevel <= '3' || (g.callLevel == '4' && g.callStrain < c.longSuit)) &&
        hs == kNoStrain && c.lastBidLen <= 1 && c.lastCallLen <= 2 &&
        c.lastCall.strain == c.savedD.strain && P >= 10 && sixthNoJumps(c) &&
        c.lastBid.strain != c.lastCall.strain && c.longLen >= 7 && sixthLongMajor(c) &&
        noAceAsker() && sixthLongSuitTricks(c) >= 10 && !sideCueBidMade() &&
        !ourConvention("myForcing1NTF")) {
        return sixthBid(c, c.longSuit);
    }
    if (c.stage != 5) return;
    // Rule 134. Partner's 1NT, a strong balanced hand: jump to 4NT.
    if (currentBidIs('1', kNotrumpLetter) && hs == kNoStrain && HCP >= 19 && !hasVoid() &&
        !hasSingleton()) {
        return sixthBidAt(c, '4', kNotrumpLetter);
    }
    // Rule 135. Partner's 2NT, a strong hand with a six-card suit: clubs at the cheapest
    // level, another suit with a jump to the four level.
    if (currentBidIs('2', kNotrumpLetter) && c.savedD.strain == c.lastBid.strain &&
        hs == kNoStrain && HCP >= 16 && c.lastBidLen == 0 && c.longLen >= 6) {
        if (c.longSuit == kClubLetter) return sixthCheapestBid(c, kClubLetter);
        g.newBidLevel = '4';
        setJumpShift(c.longSuit);
        return sixthBid(c, c.longSuit);
    }
    // Rule 136. Three suits named around us, a balanced hand with the fourth suit stopped:
    // 3NT.
    if (g.callLevel < '4' && !currentBidIs('3', kNotrumpLetter) && HCP >= 10 &&
        c.lastCall.strain != c.lastBid.strain && c.lastCall.strain != kNotrumpLetter &&
        c.savedA.strain != kNotrumpLetter && c.savedD.strain != kNotrumpLetter &&
        c.savedD.strain != c.lastCall.strain && c.savedD.strain != c.lastBid.strain &&
        c.savedE.strain != kNotrumpLetter && isBalanced() && firstUnbidSuitStopped()) {
        return sixthBidAt(c, '3', kNotrumpLetter);
    }
    // Rule 137. Partner's 3NT after a two-over-one, a long suit with the tricks and aces: ask
    // for aces with the slam switches suspended.
    const bool longSuitKing = c.longSuit != kClubLetter && kingFirstOrSecond(c.longIdx);
    if (g.callLevel < '4' && HCP >= 17 && c.longLen >= 6 && c.twoOverOne &&
        c.savedD.strain != kNotrumpLetter && c.savedD.strain != c.lastCall.strain &&
        c.savedD.strain != c.lastBid.strain && c.lastCall.is('3', kNotrumpLetter) &&
        c.savedA.strain != kNotrumpLetter && c.lastCall.strain != c.lastBid.strain &&
        c.savedE.strain != kNotrumpLetter && sixthLongSuitTricks(c) >= 11 &&
        (aceCount() >= 2 || (aceCount() == 1 && longSuitKing))) {
        suspendConventionSwitches();
        return sixthAceAsk(c);
    }
}

// Rules 138 to 140: the fit rules of stages 5 and 6.
void fitRulesOfStagesFiveAndSix(SixthCallRuleSetContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t P = g.combinedPoints;
    const char hs = c.highSuit;

    // Rule 138. Seventh call: partner's four of our minor after notrump, values after a
    // two-over-one: five of the minor.
    if (c.stage == 6 && c.savedE.strain == kNotrumpLetter && blackwoodAsker() == kNoStrain &&
        g.callLevel == '4' && c.lastCall.level == '4' && isMinorLetter(hs) &&
        c.lastCall.strain == hs && P >= 16 && c.twoOverOne) {
        return sixthBidAt(c, '5', hs);
    }
    // Rule 139. Partner's suit repeated at the four level after our jump, two aces: raise it,
    // six with a void, else the ace ask.
    const bool thinMajorFit = P <= 18 && c.lastCallLen == 1 && c.longLen <= 8 &&
                              (g.curSuit == kSpades || g.curSuit == kHearts);
    if (c.stage == 5 && c.theirBid.caller == kUnset && c.lastBid.strain == c.savedD.strain &&
        c.savedD.strain == c.lastCall.strain && c.savedD.level == '3' && savedALevel() == '1' &&
        ourSideMadeJumpBid() && c.lastCallLen > 0 && noAceAsker() && g.callLevel == '4' &&
        c.lastCall.level == '4' && hs == kNoStrain && P >= 16 && aceCount() >= 2 && !thinMajorFit) {
        raiseOurHighestSuitBid(c.lastCall.strain);
        if (hasVoid()) return sixthBidAt(c, '6', c.lastCall.strain);
        return sixthAceAsk(c);
    }
    // Rule 140. Seventh call after a two-over-one and forcing 1NT, partner's raise of our suit
    // below game, the unbid suit stopped: 3NT.
    if (c.stage == 6 && c.twoOverOne && isSuitLetter(hs) && g.callLevel <= '3' &&
        c.lastCall.strain == hs && c.lastBid.strain == hs && c.savedA.strain != hs &&
        c.savedE.strain != hs && lengthOfSuit(g.curSuit) <= 5 && firstUnbidSuitStopped() &&
        !hasVoid() && ourConvention("myForcing1NTF")) {
        return sixthBid(c, kNotrumpLetter);
    }
}

// Rules 141 to 147: each names its stage.
void lastRaisesAndMinorSlams(SixthCallRuleSetContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t P = g.combinedPoints;
    const std::int32_t HCP = g.bidderHcp;
    const char hs = c.highSuit;
    const bool theyBid = c.theirBid.caller != kUnset;

    // Rule 141. Partner's cue bid of their suit after his repeated suit: back to his suit.
    if (g.callLevel <= '5' && hs == kNoStrain && noAceAsker() &&
        c.lastCall.strain == c.theirBid.strain && currentBidByPartner() &&
        c.lastBid.strain == c.savedD.strain && c.lastBidLen >= 2) {
        return sixthRaiseAndBid(c, c.savedD.strain);
    }
    // Rule 142. After our 1NT, a weak hand with a void and no fit for partner's suits: pass.
    if (sixthNoSuitBranch(c) && !theyBid && c.lastBid.strain != c.savedD.strain &&
        c.savedD.strain == c.lastCall.strain && savedAIsOneNotrump(c) && c.lastBidLen <= 1 &&
        HCP <= 8 && c.lastCallLen <= 2 && g.callLevel <= '3' && hasVoid()) {
        return sixthPass(c);
    }
    // Rule 143. Seventh call: partner's raise of our recorded suit, a sound singleton and the
    // aces: ask for aces.
    const char savedFStrain = ourSavedCallF(kCallStrain);
    const bool savedFThreeNotrump =
        ourSavedCallF(kCallLevel) == '3' && savedFStrain == kNotrumpLetter;
    if (c.stage == 6 && isSuitLetter(hs) && blackwoodAsker() == kNoStrain &&
        c.lastCall.strain == c.savedE.strain && c.lastCall.strain == hs &&
        gerberAsker() == kNoStrain && !theyBid && c.savedA.strain != c.lastCall.strain &&
        soundSingleton() && P >= 19 &&
        (aceCount() >= 2 || (aceCount() == 1 && hs > kClubLetter && holdsKingInOurHighestSuit())) &&
        !sideCueBidMade() && !savedFThreeNotrump && !slamAskUnsafe()) {
        return sixthAceAsk(c);
    }
    if (c.stage != 5) return;
    // Rule 144. Partner's 2NT after our 1NT response, a weak hand short somewhere with four
    // of his second suit: raise it.
    if (c.savedE.strain == kNotrumpLetter && P >= 10 && hs == kNoStrain && !theyBid &&
        c.savedD.strain != kNotrumpLetter && c.savedD.strain != c.lastCall.strain &&
        c.savedD.level == '1' && c.savedA.strain != kNotrumpLetter && savedALevel() == '1' &&
        c.lastBid.strain > kClubLetter && c.lastBidLen >= 4 && HCP <= 8 &&
        c.lastCall.is('2', kNotrumpLetter) && shortSomewhere()) {
        return sixthRaiseAndBid(c, c.lastBid.strain);
    }
    // Rule 145. Partner's four of our minor: the ace ask with slam values, shortness and
    // controls (never in clubs when 4C would be Gerber), else bid the minor.
    if (isMinorLetter(hs) && P >= 13 && c.savedD.strain != kNotrumpLetter &&
        c.savedD.strain != hs && c.savedA.strain != kNotrumpLetter && c.savedA.strain != hs &&
        c.lastBidLen >= 4 && c.lastBid.strain == hs && c.lastCall.strain == hs &&
        c.lastCall.level == '4' && savedALevel() == '1') {
        const char doubleton = doubletonSuitChar();
        const bool doubletonHonour =
            doubleton != '0' && (cardOf(doubleton, 1) == kKing || cardOf(doubleton, 1) == kAce);
        const bool aces = aceCount() >= 3 || (aceCount() == 2 && doubletonHonour);
        const bool singleton = hasSingleton() && (!singletonHonourNotAce() || P >= 23);
        const bool gerberInClubs = hs == kClubLetter && ourConvention("myGerberF");
        if (c.lastBidLen >= 5 && P >= 20 && aces && singleton && !slamAskUnsafe() &&
            !gerberInClubs) {
            return sixthAceAsk(c);
        }
        return sixthBid(c, hs);
    }
    // Rule 146. Partner's 3NT after his jump in his major over our 1NT, our long suit: bid
    // it.
    const bool longSuitGood = (c.longLen >= 6 && workRank(c.longIdx, 2) >= kJack) ||
                              (c.longLen >= 7 && workRank(c.longIdx, 2) >= kTen);
    if (!theyBid && P >= 13 && hs == kNoStrain && c.savedD.is('1', kNotrumpLetter) &&
        c.lastBid.strain < kHeartLetter && c.lastBidLen <= 1 &&
        c.lastCall.is('3', kNotrumpLetter) && c.savedA.strain >= kHeartLetter &&
        c.savedA.strain == c.savedE.strain && c.savedE.level == '3' && savedALevel() == '1' &&
        c.jumpBid && longSuitGood) {
        return sixthBid(c, c.longSuit);
    }
    // Rule 147. Partner's three-level notrump after his one-level major, four-card support:
    // raise his major.
    if (c.lastBidLen >= 4 && !theyBid && P >= 13 && hs == kNoStrain &&
        c.lastCall.strain == kNotrumpLetter && c.savedD.strain != c.lastBid.strain &&
        isMajorLetter(c.lastBid.strain) && c.lastBid.level == '1' &&
        c.savedA.strain != kNotrumpLetter && c.savedE.strain != c.savedA.strain &&
        c.savedE.strain != kNotrumpLetter && c.lastCall.level == '3') {
        return sixthRaiseAndBid(c, c.lastBid.strain);
    }
}

}  // namespace

void sixthCallRaiseAndMinorSlamRules(SixthCallRuleSetContext& c) {
    if (c.open()) raisesAndJumpsOverPartner(c);
    if (c.open()) minimumsMeaningsAndNotrumpJumps(c);
    if (c.open()) fitRulesOfStagesFiveAndSix(c);
    if (c.open()) lastRaisesAndMinorSlams(c);
}

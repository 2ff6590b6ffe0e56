// The sixth call's last rules, 173 to 199: slams opposite partner's splinter, ace asks with two
// singletons or after partner's jump shift, ace asks and a grand slam over the opponents'
// interference, the weak pass and the strong ace asks after partner's four-level bid in our
// suit, cue bids of a void, six notrump and the 5NT jump after partner's 3NT, the bid of an
// unbid five-card suit, and the last rule of the auction with no suit named. A hand that fits
// none of them leaves the turn to the caller with no call made.
#include "engine/bidding/late_auction/late_call_terms.h"
#include "engine/bidding/late_auction/sixth_call_rule_set_context.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/strong_opening.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

char savedALevel() {
    return ourSavedCallA(kCallLevel);
}

// A singleton that counts for slam: not a bare king, queen or jack, unless the partnership
// holds `enough` points.
bool singletonCounts(std::int32_t enough) {
    return hasSingleton() && (!singletonHonourNotAce() || sharedGlobal().combinedPoints >= enough);
}

// Two cards at most in a suit, or three headed by the queen or better: no quick losers there.
bool fewLosersIn(char strain) {
    const std::int32_t length = lengthOf(strain);
    return length <= 2 || (length == 3 && cardOf(strain, 1) >= kQueen);
}

// A cue bid of our void: its suit becomes the chosen strain and the side's cue bid is marked.
void cueBidOfTheVoid(SixthCallRuleSetContext& c) {
    const char voidSuit = suitWithLength(0);
    c.strain = voidSuit;
    setSideCueBidMade();
    sixthBid(c, voidSuit);
}

// Rules 173 to 175: partner's splinter and the ace asks after his jump shift.
void splinterAndJumpShiftSlams(SixthCallRuleSetContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t P = g.combinedPoints;
    const char hs = c.highSuit;

    // Rule 173. Partner's splinter in the current suit after his jump shift, our major fit
    // and slam values with shortness: six of our suit, seven with a void and no ace of trumps
    // to find.
    const bool partnersSplinterHere = g.auctionLetters[3] == partnerLetter() &&
                                      g.auctionLetters[4] == g.callStrain &&
                                      isSuitLetter(g.callStrain);
    if (c.gameForcing && c.stage == 5 && partnersSplinterHere && g.callLevel == '4' &&
        c.theirBid.caller == kUnset && c.partnerJumpShift && noAceAsker() && isSuitLetter(hs) &&
        c.savedD.strain == c.lastBid.strain && isMajorLetter(c.lastBid.strain) &&
        c.savedD.level == '2' && c.lastCall.strain != hs && c.savedE.strain == hs &&
        c.savedE.strain != c.savedA.strain && c.savedA.strain != kNotrumpLetter && P >= 21 &&
        aceCount() >= 2 && c.lastCallLen >= 4 && (hasVoid() || singletonCounts(24))) {
        const bool grand = cardOf(hs, 1) != kAce && P >= 24 && hasVoid();
        return sixthBidAt(c, grand ? '7' : '6', hs);
    }
    // Rule 174. Seventh call: our suit agreed after a two-over-one, two singletons and aces:
    // ask for aces.
    if (c.stage == 6 && c.gameForcing && isSuitLetter(hs) && c.twoOverOne &&
        (P > 21 || (P >= 19 && !singletonHonourNotAce() && g.bidderHcp >= 14)) &&
        twoOrMoreSingletons() && aceCount() >= 2 && !slamAskUnsafe()) {
        return sixthAceAsk(c);
    }
    // Rule 175. Partner's jump shift after our 2NT, our suit agreed with aces: ask for aces.
    if (c.stage == 5 && c.gameForcing && c.savedD.is('2', kNotrumpLetter) && isSuitLetter(hs) &&
        P >= 11 &&
        (aceCount() >= 2 ||
         (hs >= kDiamondLetter && aceCount() == 1 && holdsKingInOurHighestSuit())) &&
        savedALevel() == '1' && c.partnerJumpShift && !slamAskUnsafe()) {
        return sixthAceAsk(c);
    }
}

// Rules 176 to 180: after the opponents' overcall, and the seventh call's ace ask.
void afterTheirOvercall(SixthCallRuleSetContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t P = g.combinedPoints;
    const char hs = c.highSuit;
    const char theirSuit = c.theirBid.strain;
    const bool theyBid = c.theirBid.caller != kUnset;

    if (c.stage == 5) {
        // Rule 176. Their overcall of partner's first suit, our fit for his other suit with
        // the values, aces and no shortness: ask for aces, his suit our highest named.
        if (c.savedD.strain != kNotrumpLetter && g.callLevel <= '4' && theyBid &&
            theirSuit != kNotrumpLetter && !theirSideBidFlag() && !anOpponentHasDoubled() &&
            cardOf(theirSuit, 1) != kAce && c.gameForcing && fewLosersIn(theirSuit) &&
            hs == kNoStrain && g.auctionCharB == g.actingLetter && P >= 20 &&
            lengthOf(c.savedD.strain) >= 4 && !hasSingleton() && !hasVoid() && aceCount() >= 2 &&
            c.savedA.strain == theirSuit && ourConvention("myBlackWoodF")) {
            sixthAceAsk(c);
            raiseOurHighestSuitBid(c.savedD.strain);
            return;
        }
        // Rule 177. Our cue bid of their suit answered in our major at the four level, the
        // singleton in partner's suit: ask for aces.
        if (c.gameForcing && isMajorLetter(hs) && c.lastCall.strain == hs &&
            g.auctionCharB == kUnset && P >= 14 && c.savedD.strain == theirSuit &&
            c.savedD.level > c.theirBid.level && g.callLevel == '4' && theyBid &&
            !theirSideBidFlag() && checkTheirTransferOrBrozel(true) &&
            fewLosersIn(c.savedD.strain) && hasSingleton() &&
            suitWithLength(1) == c.lastBid.strain && !hasVoid() &&
            (aceCount() >= 1 || holdsKingInOurHighestSuit()) && ourConvention("myBlackWoodF")) {
            return sixthAceAsk(c);
        }
        // Rule 178. Our support double redoubled, partner's six of our suit, a void outside
        // their suit with the trump honours and the kings and queens: bid the grand slam.
        const char voidSuit = suitWithLength(0);
        if (g.callLevel == '6' && isSuitLetter(hs) && g.callStrain == hs &&
            g.auctionCharB == kUnset && c.savedD.caller == kRedoubledMark && lengthOf(hs) >= 5 &&
            P >= 16 && hasVoid() && theirSideBidFlag() && voidSuit != theirLastBidStrain() &&
            ourConvention("mySplinterF") && ourConvention("mySupportDbF") &&
            holdsKingInOurHighestSuit() && holdsAgreedSuitQueen() && kingCount() >= 2 &&
            queenCount() >= 2 && cardOf(c.lastBid.strain, 1) < kAce) {
            return sixthBid(c, hs);
        }
        // Rule 179. Partner's four-level bid with our suit agreed, slam values, a singleton and
        // three aces: ask for aces.
        if (c.lastBid.caller == partnerLetter() && isSuitLetter(hs) && c.lastCall.strain == hs &&
            g.auctionCharB == kUnset && P >= 20 && !theyBid && g.callLevel == '4' &&
            singletonCounts(22) && !hasVoid() && aceCount() >= 3 && ourConvention("myBlackWoodF")) {
            return sixthAceAsk(c);
        }
    }
    // Rule 180. Seventh call: partner's four-level return to our first suit after a
    // two-over-one, slam values and a singleton: our suit agreed, ask for aces.
    if (c.stage == 6 && hs == kNoStrain && c.lastBid.caller != partnerLetter() &&
        c.lastCall.strain == c.savedA.strain && c.lastCall.strain == c.savedE.strain &&
        c.twoOverOne && P >= 20 && !theyBid && g.callLevel == '4' && singletonCounts(22) &&
        c.lastCallLen >= 2 && !hasVoid() &&
        (aceCount() >= 3 || (aceCount() >= 2 && c.lastCall.strain >= kDiamondLetter)) &&
        ourConvention("myBlackWoodF")) {
        raiseOurHighestSuitBid(c.lastCall.strain);
        return sixthAceAsk(c);
    }
}

// Rules 181 to 187: stage 5 after partner's four-level bid.
void afterPartnersFourLevelBid(SixthCallRuleSetContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.stage != 5) return;
    const std::int32_t P = g.combinedPoints;
    const std::int32_t HCP = g.bidderHcp;
    const char hs = c.highSuit;
    const bool theyBid = c.theirBid.caller != kUnset;
    const bool partnersLastBid = c.lastBid.caller == partnerLetter();

    // Rule 181. Partner's four of our minor: five of it, unless both of us passed at first
    // with a minimum.
    if (partnersLastBid && isMinorLetter(hs) && c.lastCall.strain == hs &&
        g.auctionCharB == kUnset && P >= 12 && !theyBid && g.callLevel == '4' &&
        (P >= 18 || !isPassedHand() || !lhoIsPassedHand())) {
        return sixthBid(c, hs);
    }
    // Rule 182. Partner's four of his minor, a weak hand short in it: pass. But in the auction
    // our strong opening forces to game (partner's strong 2C, then his minor) partner's bid
    // below game is not passed: game is bid instead.
    if (partnersLastBid && hs == kNoStrain && c.lastCall.strain < kHeartLetter &&
        c.lastCall.strain == c.lastBid.strain && g.auctionCharB == kUnset && P <= 15 &&
        g.callLevel == '4' && HCP <= 8 && c.lastCallLen <= 1) {
        if (const auto forced = gameTheStrongOpeningForces()) {
            return sixthBidAt(c, forced->level, forced->strain);
        }
        g.newBidLevel = '1';
        return sixthPass(c);
    }
    // Rule 183. Partner's four of our suit, four trumps, a sound singleton and aces (ACOL):
    // ask for aces.
    if (partnersLastBid && isSuitLetter(hs) && g.auctionCharB == kUnset && P >= 18 &&
        g.callLevel == '4' && c.lastCall.strain == c.lastBid.strain && HCP >= 13 &&
        c.lastCallLen >= 4 && aceCount() >= 2 && hasSingleton() && !singletonHonourNotAce() &&
        ourConvention("myACOLF") && !slamAskUnsafe()) {
        return sixthAceAsk(c);
    }
    // Rule 184. Partner's clubs after our two suits and his diamonds, our long spades with a
    // void in clubs: six spades.
    if (g.levelAdvanced && !theyBid && partnersLastBid && isSuitLetter(hs) && P >= 17 &&
        g.callLevel == '3' && c.lastBid.strain == kClubLetter &&
        c.savedA.strain == kDiamondLetter && HCP >= 10 && c.savedD.strain == kHeartLetter &&
        c.savedE.is('1', kSpadeLetter) && c.lastCallLen >= 7 && sixthLongSuitTricks(c) >= 11 &&
        c.lastCall.strain == hs && ourSideMadeJumpBid() && sixthCurrentSuitCard(2) == kKing &&
        hasVoid() && suitWithLength(0) == c.lastBid.strain && lengthOf(kHeartLetter) <= 2) {
        return sixthBidAt(c, '6', hs);
    }
    // Rule 185. Partner's four of his minor after our cue bid of their suit: raise it, the ace
    // ask when short in their suit with an ace and values.
    if (g.levelAdvanced && partnersLastBid && hs == kNoStrain && P >= 13 && g.callLevel == '4' &&
        c.lastBid.strain < kHeartLetter && c.savedA.strain < kHeartLetter && HCP >= 10 &&
        c.savedE.strain != c.savedA.strain && c.savedE.strain != kNotrumpLetter &&
        theirSeatMark() != kUnset && c.savedD.strain == c.theirBid.strain &&
        c.lastCall.level == '4' && c.lastCall.strain == c.lastBid.strain &&
        c.lastCall.strain < kHeartLetter && c.lastCallLen >= 2 && c.savedE.level == '3') {
        raiseOurHighestSuitBid(c.lastCall.strain);
        const bool shortInTheirSuit = (hasVoid() && suitWithLength(0) == c.savedD.strain) ||
                                      (hasSingleton() && suitWithLength(1) == c.savedD.strain);
        if (shortInTheirSuit && aceCount() >= 1 && P >= 16) return sixthAceAsk(c);
        return sixthBid(c, c.lastCall.strain);
    }
    // Rule 186. Partner's jump shift, our suit above clubs agreed with an ace and three kings:
    // ask for aces.
    if (partnersLastBid && !theyBid && isSuitLetter(hs) && c.lastCall.strain == hs &&
        c.partnerJumpShift && P >= 14 && c.savedD.strain != hs &&
        c.savedD.strain != kNotrumpLetter && aceCount() >= 1 && hs >= kDiamondLetter &&
        kingCount() >= 3 && !slamAskUnsafe()) {
        return sixthAceAsk(c);
    }
    // Rule 187. Partner's bid doubled, five cards in his first suit: that suit becomes ours
    // and we bid it.
    if (isSuitLetter(hs) && c.lastCall.strain == hs && partnersLastBid && c.savedD.strain != hs &&
        c.savedD.strain == c.savedA.strain && P >= 14 && g.callBidder == kDoubledMark &&
        anOpponentHasDoubled() && lengthInOurRecordedStrain() >= 5) {
        c.strain = c.savedD.strain;
        raiseOurHighestSuitBid(kNoStrain);
        return sixthRaiseAndBid(c, c.savedD.strain);
    }
}

// Rules 188 to 191: stage 5, five-level minors and cue bids of a void.
void minorsAndVoidCueBids(SixthCallRuleSetContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.stage != 5) return;
    const std::int32_t P = g.combinedPoints;
    const char hs = c.highSuit;
    const bool theyBid = c.theirBid.caller != kUnset;
    const bool partnersLastBid = c.lastBid.caller == partnerLetter();

    // Rule 188. Partner's five of a minor with no fit for his last suit, our long suit and a
    // strong hand with shortness and aces: raise his minor.
    const bool triedHere =
        c.lastBidLen <= 1 && c.longLen >= 6 && !(g.levelAdvanced && ourConvention("myForcing1NTF"));
    if (triedHere && hs == kNoStrain && !theyBid && isMinorLetter(g.callStrain) &&
        g.callLevel == '5' && g.bidderHcp >= 19 && P >= 22 && c.savedD.strain != kNotrumpLetter &&
        (c.lastCallLen >= 3 || (c.lastCallLen == 2 && sixthCurrentSuitCard(1) >= kQueen)) &&
        shortSomewhere() && aceCount() >= 2) {
        return sixthRaiseAndBid(c, c.lastCall.strain);
    }
    // Rule 189. Partner's jump shift over our 2NT, our major two-suiter with a void: cue-bid
    // the void.
    if (isMajorLetter(hs) && partnersLastBid && !theyBid && c.savedE.strain != c.savedA.strain &&
        c.lastBid.strain < hs && P >= 15 && c.savedD.is('2', kNotrumpLetter) &&
        partnerMadeJumpShift() && twoSuiterBidSuit() == hs && hasVoid()) {
        return cueBidOfTheVoid(c);
    }
    // Rule 190. Partner's new suit with our suit agreed, values, aces and a void: cue-bid the
    // void.
    if (g.callLevel < '6' && isSuitLetter(hs) && partnersLastBid && c.lastCall.strain == hs &&
        !theyBid && c.savedA.strain == hs && c.savedA.strain == c.savedE.strain &&
        c.lastBid.strain != hs && P >= 18 && c.savedD.strain != kNotrumpLetter &&
        (aceCount() >= 2 || (aceCount() == 1 && holdsKingInOurHighestSuit())) && hasVoid()) {
        return cueBidOfTheVoid(c);
    }
    // Rule 191. Partner's four of our long minor with a good top and shortness: raise it.
    if (c.lastCallLen >= 6 && c.longLen >= 6 && isMinorLetter(hs) && partnersLastBid &&
        isMinorLetter(g.callStrain) && g.callLevel == '4' && P >= 16 &&
        c.savedD.strain != kNotrumpLetter && sixthCurrentSuitCard(1) >= kQueen &&
        shortSomewhere()) {
        return sixthRaiseAndBid(c, c.lastCall.strain);
    }
}

// Rules 192 to 199: notrump slams and the closing rules.
void notrumpSlamsAndClosingRules(SixthCallRuleSetContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t P = g.combinedPoints;
    const char hs = c.highSuit;
    const bool theyBid = c.theirBid.caller != kUnset;

    // Rule 192. Partner's 3NT over our 2NT after a two-over-one, our long minor and two aces:
    // 6NT.
    if (c.stage == 5 && c.twoOverOne && !theyBid && c.lastCall.is('3', kNotrumpLetter) &&
        sixthLongMinor(c) && !hasVoid() && g.bidderPoints >= 19 && hs == kNoStrain &&
        c.savedD.is('2', kNotrumpLetter) && c.savedE.strain != c.savedA.strain && c.longLen <= 6 &&
        aceCount() >= 2) {
        return sixthBidAt(c, '6', kNotrumpLetter);
    }
    // Rule 193. Seventh call: partner's raise of our two-suiter below game, a void and an ace:
    // a cue bid (our suit again when there is no ace to cue).
    if (c.stage == 6 && c.gameForcing && sixthNotGame() && P >= 17 &&
        equalTwoSuiterTopSuit() != '0' && isSuitLetter(hs) && hasVoid() &&
        c.lastCall.strain == hs && aceCount() >= 1 && g.auctionCharB == partnerLetter()) {
        return sixthCueBid(c);
    }
    // Rule 194. Seventh call: partner's four of our second suit over their transfer, back to
    // our major when it is at least as long and the long suit is thin.
    if (c.stage == 6 && hs == kNoStrain && sixthNotGame() && P >= 19 && c.lastCall.level == '4' &&
        c.lastCall.strain == c.savedE.strain && c.lastCall.strain < c.savedA.strain &&
        savedALevel() == '1' && theirSeatMark() != kUnset && checkTheirTransferOrBrozel(true) &&
        isMajorLetter(c.savedA.strain) && lengthInOurRecordedStrain() >= c.lastCallLen &&
        c.lastCallLen >= 1 && c.longLen >= 5 && sixthLongSuitTricks(c) <= 9) {
        return sixthRaiseAndBid(c, c.savedA.strain);
    }
    // Rule 195. Partner's three-level notrump, three aces and shortness: jump to 5NT, the
    // jump marked and the consult alert raised.
    const bool shortForSlam = singletonCounts(20) || hasVoid();
    if (g.levelAdvanced && c.stage == 5 && c.gameForcing && !theyBid && hs == kNoStrain &&
        c.lastCall.strain == kNotrumpLetter && g.callLevel == '3' && P >= 18 &&
        c.savedE.strain == c.savedA.strain && savedALevel() == '1' && aceCount() >= 3 &&
        c.savedE.level >= '3' && c.lastBid.strain != c.savedD.strain && shortForSlam) {
        setOurJumpBid();
        g.callAlertFlags[kAlertConsultManual] = 1;
        return sixthBidAt(c, '5', kNotrumpLetter);
    }
    // Rule 196. Partner's recorded meaning and 2NT: bid our unbid five-card (or good four-card)
    // suit, then mark our side.
    if (g.userCallMeaningA && c.stage == 5 && hs == kNoStrain &&
        c.savedE.strain == c.savedA.strain && c.lastCall.is('2', kNotrumpLetter) && P >= 12) {
        const char unbid = unbidSuitFiveOrGoodFour();
        if (unbid != kNoStrain) {
            sixthBid(c, unbid);
            setOurSideFlagB();
            return;
        }
    }
    // Rule 197. Any stage: partner's raise of our recorded suit, a sound singleton and two
    // aces: ask for aces.
    if (isSuitLetter(hs) && c.lastCall.strain == hs && c.lastCall.strain == c.savedE.strain &&
        !theyBid && P >= 19 && hasSingleton() && !singletonHonourNotAce() &&
        c.lastBid.strain != hs && aceCount() >= 2 && !slamAskUnsafe()) {
        return sixthAceAsk(c);
    }
    // Rule 198. Seventh call: partner's three of our minor, values without a two-over-one:
    // bid the minor on.
    if (c.stage == 6 && isMinorLetter(hs) && !theyBid && !g.doubleCallMark && g.callLevel == '3' &&
        g.callStrain == hs && currentBidByPartner() && g.auctionCharD == partnerLetter() &&
        P >= 18 && !c.twoOverOne) {
        return sixthBid(c, hs);
    }
    // Rule 199. No suit named: partner's suit repeated below game, a good fit, three aces:
    // agree it and ask for aces.
    if (sixthNoSuitBranch(c) && g.callLevel <= '3' && !theyBid && P >= 19 &&
        c.savedE.strain != c.savedA.strain && c.lastCallLen >= 2 &&
        sixthCurrentSuitCard(1) >= kKing && c.lastCall.strain == c.lastBid.strain &&
        aceCount() >= 3 && !c.twoOverOne && !slamAskUnsafe()) {
        raiseOurHighestSuitBid(c.lastCall.strain);
        return sixthAceAsk(c);
    }
}

}  // namespace

void sixthCallSplinterAndLastSlamRules(SixthCallRuleSetContext& c) {
    if (c.open()) splinterAndJumpShiftSlams(c);
    if (c.open()) afterTheirOvercall(c);
    if (c.open()) afterPartnersFourLevelBid(c);
    if (c.open()) minorsAndVoidCueBids(c);
    if (c.open()) notrumpSlamsAndClosingRules(c);
}

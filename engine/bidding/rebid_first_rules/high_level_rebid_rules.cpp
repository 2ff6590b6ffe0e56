// The second group of the first rules: our 3NT and partner's passed-hand clubs, our three-level
// cue bid of their suit, their three-level minor in our suit, partner's new strain after our
// bid at the three level or higher (with partner's 5NT grand slam force and the redouble
// case), a flat minimum; then the note of our strong bid is dropped when the auction has moved
// on.
#include <cstddef>

#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opener_rebid/shared_hand_tests.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/rebid_first_rules/first_rules_groups_a.h"
#include "engine/bidding/rebid_first_rules/first_rules_terms.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

using namespace first_rules;

namespace {

// How the rules before the bookkeeping step left the routine.
enum class Step { GoOn, Ends, CallMade };

Step passHere(FirstRulesContext& c) {
    c.pass();
    return Step::Ends;
}

// Rules 1 and 2: our 3NT, partner a passed hand bidding clubs (or passing).
bool afterOurThreeNotrump(const FirstRulesContext& c) {
    const AGlobal& g = sharedGlobal();
    return g.levelAdvanced && c.lastCallStrain != c.theirLastStrain &&
           ourBidIs(c, '3', kNotrumpLetter) && isPartner(g.callBidder) && isActing(ourSeatMark()) &&
           partnerIsPassedHand();
}

// Rule 3: our three-level cue bid of their one-level major or notrump.
Step afterOurCueBid(FirstRulesContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.lastCallStrain == kNotrumpLetter && isPartner(g.callBidder)) return passHere(c);
    if ((g.callLevel <= '4' && g.combinedPoints >= 22) ||
        (c.longestLength >= 6 && g.callLevel <= '4' && g.combinedPoints >= 19 &&
         c.lastCallLength <= 2 && !checkTheirTransferOrBrozel(true) &&
         playingTricksLongSuit() + c.longestLength >= 11)) {
        c.bid('1', c.longestStrain);
        return Step::GoOn;
    }
    return passHere(c);
}

// Rule 4 (4a to 4c): their three-level minor in our strain.
Step theirMinorInOurStrain(FirstRulesContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool newStrain = c.lastCallStrain != c.ourBidStrain;
    // 4a. A slam in partner's long suit, or the ace ask with its queen.
    if (c.lastCallLength >= 5 && newStrain && g.combinedPoints >= 28 && isPartner(g.callBidder) &&
        aceCount() >= 3 && !slamAskUnsafe()) {
        raiseOurHighestSuitBid(c.lastCallStrain);
        if (!holdsAgreedSuitQueen()) {
            c.bid('6', c.lastCallStrain);
        } else {
            askForAcesFourNotrump(c.decided, c.strain);
        }
        return Step::GoOn;
    }
    // 4b. Support for partner, or no second suit to show: pass.
    const bool longInCallSuit = cardOf(c.lastCallStrain, 6) != kNoCard;
    if ((c.lastCallLength >= 4 && newStrain && isPartner(g.callBidder) && isGameContract()) ||
        c.lastCallLength >= 2 ||
        ((longInCallSuit || c.longestLength == 0) && equalTwoSuiterTopSuit() < kHeartLetter)) {
        return passHere(c);
    }
    // 4c. Our own long suit (the top suit of an equal two-suiter).
    const char own = c.longestLength == 0 ? equalTwoSuiterTopSuit() : c.longestStrain;
    c.bid('1', own);
    if (own == c.lastCallStrain) raiseOurHighestSuitBid(own);
    return Step::GoOn;
}

// Rule 6i: partner's new strain after our redouble.
Step afterOurRedouble(FirstRulesContext& c) {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel > '3') return passHere(c);
    if (c.lastCallLength >= 4 ||
        (c.lastCallLength == 3 && strainIn(c.lastCallStrain, "hst") && !ourConvention("myACOLF"))) {
        c.bid(c.lastCallStrain);
        raiseOurHighestSuitBid(c.lastCallStrain);
        return Step::GoOn;
    }
    if ((g.callLevel < '3' || (c.lastCallLevel == '3' && g.callLevel == '3')) &&
        c.lastCallStrain == kNotrumpLetter && !hasVoid() && firstUnbidSuitStopped()) {
        c.bid(kNotrumpLetter);
        return Step::GoOn;
    }
    // The strain noted with the redouble.
    const char noted = g.auctionCharsA[2];
    if (cardOf(noted, 4) == kNoCard &&
        (noted < kHeartLetter || cardOf(noted, 3) == kNoCard || ourConvention("myACOLF"))) {
        return passHere(c);
    }
    c.bid(noted);
    raiseOurHighestSuitBid(noted);
    return Step::GoOn;
}

// Rule 6j: partner's new strain otherwise: pass at game or after our overcall, else our own
// strain again.
Step backToOurStrain(FirstRulesContext& c) {
    const AGlobal& g = sharedGlobal();
    if (isActing(ourSeatMark()) && lastCallIs(c, '3', kNotrumpLetter) && !hasVoid()) {
        return passHere(c);
    }
    if (c.ourBidLevel == '4' && isActing(g.overcallMark) && c.lastCallLevel == '5' &&
        isMajorLetter(c.lastCallStrain)) {
        return passHere(c);
    }
    if (c.ourBidLevel != '4' && ourBidIs(c, '3', kNotrumpLetter) && g.levelAdvanced &&
        c.lastCallLevel == '5' && c.lastCallStrain == c.longestStrain) {
        return passHere(c);
    }
    if (c.lastCallLevel == '5' && isActing(ourSeatMark()) && c.lastCallLength >= 1 &&
        c.longestLength < 7 && c.theirLevel == '2' && theirConvention("myTwoWeakBidF") &&
        !isTheirStrongTwoBid()) {
        return passHere(c);
    }
    c.bid(c.ourBidStrain);
    return Step::GoOn;
}

// Rule 6 (6a to 6j): partner's new strain or notrump after our bid at the three level or higher.
Step partnersNewStrain(FirstRulesContext& c) {
    AGlobal& g = sharedGlobal();
    // 6a. Partner's 5NT grand slam force: the answer makes the call, unless it declines to.
    if (!g.levelBasic && lastCallIs(c, '5', kNotrumpLetter) &&
        isPartner(g.grandSlamForceLetter()) && c.ourHighestSuit != kNoStrain) {
        const std::size_t callsBefore = g.auctionHistory.size();
        sixLevelSlamBid(c.strain, c.decided);
        if (g.auctionHistory.size() == callsBefore) return Step::GoOn;
        c.callMade = 1;
        return Step::CallMade;
    }
    // 6b. Partner's major or notrump bid in competition, LHO not passed: pass.
    if (isPartner(c.ourBidCaller) && strainIn(c.ourBidStrain, "hst") && theirSideBidFlag() &&
        !lhoIsPassedHand()) {
        return passHere(c);
    }
    // 6c. Partner's six-level bid, our very long suit with a void in theirs: our suit.
    if (c.lastCallLevel == '6' && c.lastCallStrain < c.longestStrain && ourSideFlagF() &&
        c.theirSavedCaller == kUnset && !isTheirStrongTwoBid() && c.longestLength >= 8 &&
        playingTricksLongSuit() + c.longestLength >= 11 && hasVoid() &&
        suitWithLength(0) == c.theirStrain && (hasTwoVoids() || hasSingleton())) {
        c.bid(c.longestStrain);
        return Step::GoOn;
    }
    // 6d. Partner at the six level or higher: pass.
    if (c.lastCallLevel > '5') return passHere(c);
    // 6e. Support for partner's three-level strain: raise it.
    if (c.lastCallLevel <= '3' &&
        (c.lastCallLength >= 3 || (c.lastCallLength == 2 && strainIn(c.lastCallStrain, "hst") &&
                                   c.lastCallStrain > c.ourBidStrain))) {
        c.bid(c.lastCallStrain);
        raiseOurHighestSuitBid(c.lastCallStrain);
        return Step::GoOn;
    }
    // 6f. A five-level call after our cue bid of their suit: our own long suit.
    const char twoSuitTop = equalTwoSuiterTopSuit();
    if (g.callLevel == '5' && g.callStrain < c.longestStrain && c.losers < 9 &&
        c.lastCallLength < 4 && c.ourBidStrain == c.theirStrain && isActing(c.ourBidCaller) &&
        isActing(ourSeatMark()) &&
        ((c.longestLength >= 6 && c.lastCallStrain < c.longestStrain) ||
         c.lastCallStrain < twoSuitTop)) {
        c.bid(c.longestLength < 6 ? twoSuitTop : c.longestStrain);
        return Step::GoOn;
    }
    // 6g. Partner's new suit at the three level: a side suit with an honour, notrump with
    // both other suits stopped, else raise partner.
    if (c.lastCallLevel == '3' && c.longestLength <= 7 && isSuitLetter(c.lastCallStrain) &&
        c.lastCallStrain > c.ourBidStrain && c.lastCallLength >= 1) {
        const char side = firstSideSuitWithHonour();
        if (side != kNoStrain) {
            c.bid(side);
        } else if (c.kind == 2 && c.stoppedCount == 2) {
            c.bid(kNotrumpLetter);
        } else {
            c.bid(c.lastCallStrain);
            raiseOurHighestSuitBid(c.lastCallStrain);
        }
        return Step::GoOn;
    }
    // 6h. Partner's 3NT with our minor, or a fit of partner's strain: pass.
    if (c.longestLength < 8 &&
        ((lastCallIs(c, '3', kNotrumpLetter) && isMinorLetter(c.longestStrain)) ||
         c.lastCallLength >= 2 || (c.lastCallLength >= 1 && strainIn(c.lastCallStrain, "hst")))) {
        return passHere(c);
    }
    // 6i. After our redouble of their take-out double.
    if (isActing(g.redoublerLetter) && isPartner(g.auctionCharsA[3]) && isActing(g.auctionCharC) &&
        theirSideBidFlag()) {
        return afterOurRedouble(c);
    }
    // 6j. Otherwise.
    return backToOurStrain(c);
}

// Rules 1 to 7.
Step highLevelRules(FirstRulesContext& c) {
    const AGlobal& g = sharedGlobal();
    // 1. Partner's passed-hand clubs over our 3NT: diamonds, our long suit.
    if (!c.decided && afterOurThreeNotrump(c) && c.lastCallStrain == kClubLetter &&
        c.longestSuit == kDiamonds) {
        c.bid('1', kDiamondLetter);
    } else {
        // 2. Otherwise partner's pass or minor over our 3NT: pass.
        if (!c.decided && afterOurThreeNotrump(c) && strainIn(c.lastCallStrain, "bcd")) {
            return passHere(c);
        }
        // 3. Our three-level cue bid of their one-level major or notrump.
        if (!c.decided && isActing(ourSeatMark()) && c.ourBidLevel == '3' &&
            c.ourBidStrain == c.theirStrain && c.theirLevel == '1' &&
            strainIn(c.theirStrain, "hst") && !isPassedHand()) {
            const Step step = afterOurCueBid(c);
            if (step != Step::GoOn) return step;
        }
    }
    // 4. Their three-level minor in our strain.
    bool partnersNewStrainOpen = true;
    if (!c.decided && c.theirLevel == '3' && isMinorLetter(c.theirStrain) &&
        c.ourBidStrain == c.theirStrain &&
        (!theirSideFlagFBit() || c.ourBidStrain != kClubLetter) &&
        !(ourConvention("myBenjF") && ourBidIs(c, '2', kDiamondLetter))) {
        const Step step = theirMinorInOurStrain(c);
        if (step != Step::GoOn) return step;
        partnersNewStrainOpen = false;
    }
    // 5. Partner's five-level bid after our 4NT over their 4S: not partner's new strain.
    if (!c.decided && c.theirLevel == '4' && c.theirStrain == kSpadeLetter &&
        ourBidIs(c, '4', kNotrumpLetter) && isPartner(g.callBidder) && c.lastCallLevel > '4') {
        partnersNewStrainOpen = false;
    }
    // 6. Partner's new strain after our bid at the three level or higher.
    if (!c.decided && partnersNewStrainOpen && c.lastCallStrain != c.theirLastStrain &&
        c.ourBidStrain != c.theirLastStrain && g.michaelsBidderLetter() == kUnset &&
        c.ourBidLevel >= '3' && isPartner(g.callBidder) &&
        !(lastCallIs(c, '4', kNotrumpLetter) && ourConvention("myBlackWoodF")) &&
        c.lastCallStrain != c.ourBidStrain) {
        const Step step = partnersNewStrain(c);
        if (step != Step::GoOn) return step;
    }
    // 7. A flat minimum whose solid suit is the one we bid: pass.
    if (!c.decided && (isBalanced() || notFour441() == 0) && c.longestLength == 0 &&
        queenHeadedSuitTest() == c.ourBidStrain && g.bidderPoints <= 12 &&
        g.bidderExtraPoints >= 3 && (!ourSideFlagB() || !rhoPassedSinceMyBid())) {
        return passHere(c);
    }
    return Step::GoOn;
}

}  // namespace

bool highLevelRebidRules(FirstRulesContext& c) {
    const Step step = highLevelRules(c);
    if (step == Step::CallMade) return true;
    const AGlobal& g = sharedGlobal();
    // 8. Partner passed, or RHO has bid since our bid: our strong-bid note is dropped, unless
    // we redoubled their take-out double under modern take-out responses.
    if (c.lastCallStrain == kNoStrain || !rhoPassedSinceMyBid()) {
        if (!(isActing(g.redoublerLetter) && ourConvention("myModernTkOutResponseF") &&
              theirSideBidFlag())) {
            clearOurSideFlagB();
        }
    }
    return step == Step::Ends;
}

// The seventh call's first entry rules: inverted minors and Lebensohl, new-minor forcing,
// partner's reply to our ace ask, the Stayman auctions, partner's quantitative 4NT, and six or
// seven of our suit after a jump shift. A rule that fires makes its call and the routine goes
// on to its later steps, where no second call is made.
#include "engine/bidding/late_auction/bid_seventh_call.h"
#include "engine/bidding/late_auction/late_call_terms.h"
#include "engine/bidding/opener_rebid/new_suit_choice.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/slam/ace_replies.h"
#include "engine/bidding/slam/decide_slam_bidding.h"
#include "engine/core/ace_askers.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"

namespace {

bool majorOrNt(char strain) {
    return isMajorLetter(strain) || strain == kNotrumpLetter;
}

// Hearts or spades for the four-level raise after new-minor forcing: the longer major; with
// one heart more, spades unless the hearts hold more high-card points.
char newMinorGameMajor() {
    AGlobal& g = sharedGlobal();
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);
    if (spades >= hearts) return kSpadeLetter;
    g.curSuit = kSpades;
    const std::int32_t spadePoints = suitHcp();
    g.curSuit = kHearts;
    const std::int32_t heartPoints = suitHcp();
    if (hearts == spades + 1 && heartPoints <= spadePoints) return kSpadeLetter;
    return kHeartLetter;
}

// Bid `strain` at the held level, raising our highest suit to it first.
void raiseAndBid(LateCallContext& c, char level, char strain) {
    raiseOurHighestSuitBid(strain);
    if (level != 0) sharedGlobal().newBidLevel = level;
    lateCallBidAtHeldLevel(c, strain);
}

}  // namespace

bool partnerAskedGerber() {
    const char partner = partnerLetter();
    const char lastLevel = ourLastCall(static_cast<std::int32_t>(kCallLevel));
    const char lastStrain = ourLastCall(static_cast<std::int32_t>(kCallStrain));
    const char savedFLevel = ourSavedCallF(static_cast<std::int32_t>(kCallLevel));
    const char savedFStrain = ourSavedCallF(static_cast<std::int32_t>(kCallStrain));
    const char highest = ourHighestSuitBid();
    // (a) Gerber played, partner's four- or five-level clubs over our four-level suit.
    if (ourConvention("myGerberF") && lastStrain == kClubLetter &&
        (lastLevel == '4' || lastLevel == '5') && highest != kClubLetter &&
        gerberAsker() == partner && savedFStrain == highest && savedFLevel == '4') {
        return true;
    }
    // (b) Partner's 4C straight over our notrump below game.
    return lastLevel == '4' && lastStrain == kClubLetter && gerberAsker() == partner &&
           savedFStrain == kNotrumpLetter && savedFLevel < '4';
}

void seventhCallNotrumpAndStaymanRules(LateCallContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t P = g.combinedPoints;
    const std::int32_t HCP = g.bidderHcp;
    const std::int32_t points = g.bidderPoints;
    const char me = bidderLetter();
    const char partner = partnerLetter();
    const char hs = c.highSuit;
    const bool noSlam = ourSlamAskState() == kUnset;

    // Rule 1. Partner's inverted minor, his Gerber ask answered at five of it: bid it on with
    // the aces.
    if (P >= 19 && hs < kHeartLetter && c.lastBid.strain == hs && c.savedA.strain == hs &&
        c.savedA.level == '2' && c.savedA.caller == partner && ourConvention("myRKCF") &&
        ourConvention("myZelInvMinorR") && gerberAsker() == partner && g.callLevel == '5' &&
        g.callStrain == c.savedA.strain && currentBidByPartner() &&
        (aceCount() >= 3 || (aceCount() == 2 && holdsKingInOurHighestSuit()))) {
        return lateCallBidAtHeldLevel(c, c.savedA.strain);
    }
    // Rule 2. Lebensohl: partner's 3NT after our 1NT and Stayman, four spades: spades.
    const bool lebensohlSpades =
        ourConvention("myLebensohlF") && c.savedF.strain == kHeartLetter && g.callLevel < '4' &&
        isGameContract() && c.staymanUsed && c.lastBid.is('1', kNotrumpLetter) &&
        c.lastBid.caller == me && lengthOf(kSpadeLetter) >= 4 && c.savedD.strain == kClubLetter &&
        currentBidByPartner() && theirSeatMark() != kUnset &&
        c.lastCall.strain == kNotrumpLetter && c.savedA.strain == kNotrumpLetter;
    if (lebensohlSpades) return raiseAndBid(c, '1', kSpadeLetter);

    // New-minor forcing.
    if (ourConvention("myNwMinorF")) {
        const bool savedELow = c.savedE.strain < 'e' && c.savedE.level < '3';
        // Rule 3. Partner's hearts after our 1S, 1NT and his new minor.
        if (c.savedE.strain != c.lastBid.strain && c.lastBid.strain < 'e' &&
            c.savedA.strain == kSpadeLetter && c.savedD.is('1', kNotrumpLetter) && savedELow &&
            c.lastCall.strain == kHeartLetter && g.callLevel < '4') {
            if (hs == kHeartLetter && c.lastCallLen < 5 && P < 19) return lateCallPass(c);
            return raiseAndBid(c, '4', newMinorGameMajor());
        }
        // Rule 4. Partner's minor below game after our major and his notrump: pass.
        if (isMajorLetter(c.savedF.strain) && c.savedF.strain != c.savedA.strain &&
            hs == c.lastBid.strain && c.lastCall.strain < kHeartLetter && c.lastCall.level < '4' &&
            c.lastBid.strain < 'e' && majorOrNt(c.savedA.strain) &&
            c.savedD.is('1', kNotrumpLetter) && c.savedE.strain != hs && savedELow && HCP < 14 &&
            c.savedA.strain != c.lastCall.strain) {
            return lateCallPass(c);
        }
        // Rule 5. Partner repeats our minor: our suit, or notrump when short or weak.
        if (c.lastCall.strain < kHeartLetter && isMinorLetter(hs) && c.lastBid.strain < 'e' &&
            majorOrNt(c.savedA.strain) && c.savedD.is('1', kNotrumpLetter) && savedELow &&
            c.savedE.strain != c.lastBid.strain && c.lastCall.strain == c.lastBid.strain &&
            g.callLevel < '4') {
            return lateCallBidAtHeldLevel(c, c.lastCallLen < 5 || P < 14 ? kNotrumpLetter : hs);
        }
        // Rule 6. Partner's three-level rebid of his major: pass.
        if (c.lastCall.level == '3' && c.lastCall.strain != kNotrumpLetter &&
            isMajorLetter(c.savedF.strain) && c.savedF.strain != c.savedA.strain &&
            hs == kNoStrain && c.lastBid.strain < 'e' && c.savedE.strain != c.lastBid.strain &&
            majorOrNt(c.savedA.strain) && c.savedA.strain == c.lastCall.strain &&
            c.savedD.is('1', kNotrumpLetter) && savedELow) {
            return lateCallPass(c);
        }
        // Rule 7. Partner's three-level suit, no suit agreed: notrump when short, else raise.
        if (hs == kNoStrain && c.lastCall.strain != kNotrumpLetter && c.lastCall.level == '3' &&
            c.savedE.strain != c.lastBid.strain && savedELow && c.savedD.is('1', kNotrumpLetter) &&
            majorOrNt(c.savedA.strain) && c.lastBid.strain < 'e') {
            if (c.lastCallLen < 3) return lateCallBidAtHeldLevel(c, kNotrumpLetter);
            return raiseAndBid(c, 0, c.lastCall.strain);
        }
        // Rule 8. Partner's 3NT after our jump shift: spades with three of them and four
        // hearts, else pass.
        if (hs == kNoStrain && c.lastCall.is('3', kNotrumpLetter) && c.savedE.level == '3' &&
            c.savedE.strain < 'e' && c.savedD.is('2', kNotrumpLetter) &&
            c.savedA.strain == kSpadeLetter && c.lastBid.strain < 'e' && c.jumpShiftMade) {
            if (lengthOf(kHeartLetter) >= 4 && lengthOf(kSpadeLetter) == 3) {
                return raiseAndBid(c, 0, kSpadeLetter);
            }
            return lateCallPass(c);
        }
        // Rule 9. Partner's 2NT over our diamonds, a minimum short in his suit: pass.
        if (hs == kNoStrain && c.lastCall.is('2', kNotrumpLetter) && c.savedE.level == '2' &&
            c.savedE.strain < 'e' && c.savedF.strain == kDiamondLetter &&
            c.savedD.strain == kNotrumpLetter && majorOrNt(c.savedA.strain) &&
            c.lastBid.strain == kDiamondLetter && !c.jumpShiftMade && HCP < 14 &&
            lengthInOurRecordedStrain() < 3) {
            return lateCallPass(c);
        }
    }
    // Rule 10. Partner answered our ace ask over their call, below six: the slam decision has
    // the turn, called or not, and the entry rules end.
    if (g.alertAskerLetters[1] == partner && g.callLevel < '6' &&
        ((c.savedF.is('4', kNotrumpLetter) && ourConvention("myBlackWoodF")) ||
         (c.savedF.is('4', kClubLetter) && ourConvention("myGerberF")))) {
        decideSlamBidding(c.decided);
        c.slamDecisionTaken = 1;
        return;
    }
    // Our side used Stayman.
    if (c.staymanUsed) {
        // Rule 11. Partner's five-level call in a suit we support: raise it.
        const std::int32_t partnersSuit = partnerLastCallStrainIndex();
        if (g.userCallMeaningB == 0 && P >= 16 && c.lastBid.level == '1' &&
            c.lastCall.level == '5' && majorOrNt(c.lastCall.strain) && partnersSuit > 0 &&
            lengthOfSuit(partnersSuit) >= 3) {
            return raiseAndBid(c, '1', c.lastCall.strain);
        }
        // Rule 12. Partner's 4NT with our major agreed: the Blackwood reply, only to a 4NT on
        // record as his ace ask (a natural 4NT answered by steps would show aces nobody asked
        // for and carry the side past the contract he chose).
        if (isMajorLetter(hs) && !partnerAskedGerber() && c.lastCall.is('4', kNotrumpLetter) &&
            blackwoodAsker() == partnerLetter()) {
            blackwoodReply(c.strain);
            return lateCallAceReply(c);
        }
        // Rule 13. Partner's quantitative 4NT, exactly the top of our notrump range: 6NT.
        if (g.callLevel < '6' && c.savedF.strain == kNotrumpLetter && !partnerAskedGerber() &&
            c.lastCall.is('4', kNotrumpLetter) &&
            ((points == 18 && ourConvention("myT16_18")) ||
             (points == 17 && ourConvention("myT15_17")) ||
             (points == 20 && ourConvention("myT12_14")))) {
            return lateCallBid(c, '6', kNotrumpLetter);
        }
    }
    // Rule 14. Partner's quantitative 4NT over our notrump: 6NT with the values.
    if (c.lastCall.is('4', kNotrumpLetter) && c.savedF.strain == kNotrumpLetter &&
        c.savedF.caller == me &&
        (HCP >= 19 || (HCP >= 15 && (ourConvention("myT16_18") ||
                                     (HCP >= 16 && ourConvention("myT15_17")))))) {
        return lateCallBid(c, '6', kNotrumpLetter);
    }
    // Our side cue-bid and used Stayman: partner's 4NT over our 2NT opening.
    if (c.cueBidMade && c.staymanUsed && noSlam && !partnerAskedGerber() &&
        c.lastBid.is('2', kNotrumpLetter) && c.lastBid.caller == me && hs != c.savedD.strain &&
        c.lastCall.is('4', kNotrumpLetter) && aceCount() >= 3) {
        const bool benjamin = ourConvention("myBenjF");
        const bool lowRange = ourConvention("myT12_14") || ourConvention("myT15_17");
        // Rule 15. The 2NT range test: six of our suit.
        const bool rangeTest =
            lowRange ? HCP >= (benjamin ? 22 : 21)
                     : (HCP >= 22 && (ourConvention("myT16_18") || benjamin));
        if ((ourConvention("myTwoStrongBidF") && HCP >= 24) ||
            (ourConvention("myTwoWeakBidF") && rangeTest)) {
            return lateCallBid(c, '6', hs);
        }
        // Rule 16. Our clubs headed by the ace and king: 6C.
        if (hs == kClubLetter && cardOf(kClubLetter, 2) == kKing &&
            ((ourConvention("myTwoStrongBidF") && HCP >= 23) ||
             (ourConvention("myTwoWeakBidF") &&
              ((HCP >= 20 && lowRange && !benjamin) ||
               (HCP >= 21 && (benjamin || ourConvention("myT16_18"))))))) {
            return lateCallBid(c, '6', kClubLetter);
        }
    }
    // Our side used Stayman (continued).
    if (c.staymanUsed) {
        const bool notrumpValues18 = HCP >= 18 || (HCP >= 16 && ourConvention("myT16_18")) ||
                                     (HCP >= 15 && ourConvention("myT15_17"));
        // Rule 17. Partner's 5NT after his jump shift over our 1NT: our major.
        if (ourConvention("myRKCF") && hs == kNoStrain && noSlam && !partnerAskedGerber() &&
            c.lastBid.is('1', kNotrumpLetter) && c.lastBid.caller == me &&
            (HCP >= 19 || (HCP >= 15 && ourConvention("myT16_18")) ||
             (HCP >= 16 && ourConvention("myT15_17"))) &&
            partnerMadeJumpShift() && c.lastCall.is('5', kNotrumpLetter) &&
            ourSideMadeJumpBid() && ourSideFlagB()) {
            const bool hearts = c.savedE.strain == kHeartLetter &&
                                lengthOf(kHeartLetter) >= lengthOf(kSpadeLetter);
            return lateCallBidAtHeldLevel(c, hearts ? kHeartLetter : kSpadeLetter);
        }
        // Rule 18. A maximum with four of partner's minor: raise it.
        if (noSlam && hs == kNoStrain && !partnerAskedGerber() &&
            c.lastBid.is('1', kNotrumpLetter) && c.lastBid.caller == me && notrumpValues18 &&
            c.lastCall.strain < kHeartLetter && c.lastCallLen >= 4) {
            return raiseAndBid(c, 0, c.lastCall.strain);
        }
        // Rule 19. Otherwise after Stayman: pass.
        if (noSlam && !partnerAskedGerber() && c.lastBid.strain != kClubLetter) {
            return lateCallPass(c);
        }
    }
    // Rule 20. Partner's five of our major with a stopper in the unbid suit and a good long
    // suit: bid on.
    if (isMajorLetter(hs) && c.lastCall.is('5', hs) && firstUnbidSuitStopped() &&
        c.savedA.strain != kNotrumpLetter && c.lastBid.strain == c.savedD.strain &&
        c.savedF.strain == c.savedD.strain &&
        ((c.longLen == 6 && workRank(c.longIdx, 3) >= kJack) ||
         (c.longLen == 7 && workRank(c.longIdx, 2) >= kJack))) {
        return lateCallBid(c, '1', c.lastCall.strain);
    }
    const bool partnersMark = g.auctionCharD == partner;
    // Rule 21. Partner's 5NT after his jump shift in a two-over-one: six of our better suit.
    if (partnersMark && c.lastCall.is('5', kNotrumpLetter) && noAceAsker() &&
        isSuitLetter(hs) && c.twoOverOne && partnerMadeJumpShift() &&
        c.lastBid.strain != c.savedD.strain && c.savedD.strain != kNotrumpLetter) {
        const bool better = lengthInOurLastBidSuit() <= suitLengthByLetter(c.savedD.strain);
        return lateCallBid(c, '6', better ? c.savedD.strain : c.lastBid.strain);
    }
    // Rule 22. Our jump shift, game reached, shortness in partner's first suit: six.
    if (partnersMark && isSuitLetter(hs) && isGameContract() && P >= 21 && c.jumpShiftMade &&
        aceCount() >= 3 &&
        (suitWithLength(0) == c.savedA.strain || suitWithLength(1) == c.savedA.strain)) {
        return lateCallBid(c, '6', hs);
    }
    // Rule 23. Six of our suit reached after our jump shift, no more: pass.
    if (partnersMark && isSuitLetter(hs) && currentBidIs('6', hs) && points < 25 &&
        c.jumpShiftMade && ourSideMadeJumpBid() && g.userCallMeaningA != 0 && aceCount() < 4) {
        return lateCallPass(c);
    }
    // Rule 24. Game reached after our jump shift with the values: the cheapest bid in our suit.
    if (partnersMark && isSuitLetter(hs) && isGameContract() && points >= 21 &&
        c.jumpShiftMade && ourSideMadeJumpBid() &&
        (g.userCallMeaningA == 0 || aceCount() == 4 || g.callLevel != '6')) {
        return lateCallBid(c, '1', hs);
    }
    // Rule 25. Partner in our suit at game, shortness: seven with 22 points, else six.
    const bool quietTwoOverOne = !partnersMark && g.levelAdvanced == 0 && c.twoOverOne &&
                                 c.savedA.strain != hs && c.savedE.strain != hs;
    if (c.lastCall.strain == hs && isSuitLetter(hs) && (partnersMark || quietTwoOverOne) &&
        isGameContract() && points >= 20 && (hasSingleton() || hasVoid())) {
        const bool grand = points >= 22 &&
                           !(ourConvention("myTwoStrongBidF") && c.lastBid.level == '2');
        return lateCallBid(c, grand ? '7' : '6', hs);
    }
}

#include "engine/bidding/responder_rebid/fourth_call_support_rules.h"

#include "engine/bidding/competitive_support/competitive_bid_double.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responder_rebid/fourth_call_support_terms.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

void FourthCallSupportRun::make(char bidStrain) {
    // A rule whose strain names no suit and no notrump makes no call: the cascade goes on.
    if (!isSuitLetter(bidStrain) && bidStrain != kNotrumpLetter) return;
    strain = bidStrain;
    makeCall(bidStrain);
    saveCallE();
    ended = true;
}

void FourthCallSupportRun::doubleNow(bool save) {
    // A contract already redoubled is not doubled again (the auction loop may have turned its
    // redouble mark back into a double before this seat's turn): the rule does not apply, and
    // none of the double's bookkeeping is done.
    if (!callIsLegal(sharedGlobal().auctionHistory, "Db")) return;
    decided = 1;
    recordDouble();
    recordDoubleOrRedouble();
    finishCallBookkeeping();
    if (save) {
        saveCallE();
        ended = true;
    }
}

void FourthCallSupportRun::redoubleNow() {
    AGlobal& g = sharedGlobal();
    decided = 1;
    // The call is the redouble of their double, not a second double.
    g.redoubleCallMark = 1;
    g.doubleStateMark = 0;
    recordDoubleOrRedouble();
    finishCallBookkeeping();
    ended = true;
}

void FourthCallSupportRun::topSuit() {
    bidOurTopSuitCheapest();
    ended = true;
}

void bidOurTopSuitCheapest() {
    sharedGlobal().newBidLevel = '1';
    makeCall(ourHighestSuitBid());
    saveCallE();
}

bool competingStrengthCheck() {
    const AGlobal& g = sharedGlobal();
    const std::int32_t longest = longestSuit();
    return theirLastBid(kCallStrain) != kUnset && g.callLevel <= '4' &&
           !(partnerRhoPassedSinceBid() && rhoPassedSinceMyBid()) &&
           isStrainChar(ourSavedCallA(kCallStrain)) && g.combinedPoints >= 17 &&
           (longest < kClubs || g.combinedPoints >= 20);
}

namespace {

bool voidOrSingleton() {
    return hasVoid() || hasSingleton();
}

// The current call is a game contract by the opponents' or our side, not doubled.
bool currentGame() {
    return isGameContract();
}

// W0 to W6: long suits and shapely hands.
void longSuitRules(FourthCallSupportRun& r) {
    const AGlobal& g = sharedGlobal();
    const bool partner = isPartnersLetter(g.callBidder);
    // W0. Partner's weak two raised by a passed partner: from the three level, pass.
    if (ourConvention("myTwoWeakBidF") && isActingSeatLetter(r.ourBid[kCallLetter]) &&
        isPartnersLetter(r.ourCallD[kCallLetter]) && partnerIsPassedHand() &&
        isActingSeatLetter(r.ourCallA[kCallLetter]) && g.callLevel >= '3') {
        r.choosePass();
        return;
    }
    // W1. A seven-card suit and a singleton in theirs over their game: our suit.
    if (g.levelAdvanced && r.ourTopSuit != kNoStrain && currentGame() &&
        g.callBidder != kDoubledMark && theirHighestSuitBid() != kNoStrain &&
        atMostOne(r.theirStrain) && r.longLength >= 7 &&
        (g.callLevel <= '4' || (g.callLevel == '5' && r.ourTopSuit > g.callStrain))) {
        r.topSuit();
        return;
    }
    const bool fourOfTopSuit = holds(r.ourTopSuit, 4);
    const bool theirRedouble = g.redoublerLetter != kUnset &&
                               !isPartnersLetter(g.redoublerLetter) &&
                               !isActingSeatLetter(g.redoublerLetter);
    const bool redoubledShapely =
        theirRedouble && r.ourCallA[kCallStrain] == r.ourTopSuit && !partner && voidOrSingleton();
    // W2. Their redouble with four of our suit and shortness in the middle range: pass.
    if (g.levelAdvanced && g.combinedPoints >= 16 && g.combinedPoints <= 19 &&
        r.ourTopSuit > g.callStrain && redoubledShapely && fourOfTopSuit) {
        r.choosePass();
        return;
    }
    // W3. Four of our suit with 16 points: our suit at the cheapest level.
    if (g.levelAdvanced && g.callLevel <= '3' && g.combinedPoints >= 16 &&
        r.ourTopSuit > g.callStrain && fourOfTopSuit &&
        !(redoubledShapely && g.combinedPoints >= 17 && g.combinedPoints <= 19)) {
        r.topSuit();
        return;
    }
    // W4. A good six-card suit after our two-over-one: bid it.
    if (g.levelAdvanced && r.longLength >= 6 && ourSideMadeTwoOverOne() && g.callLevel <= '3' &&
        r.longSuit != 0 && workRank(r.longSuit, 3) >= kJack) {
        r.make('1', r.longLetter);
        return;
    }
    // W5. Our strong two with a seven-card suit and shortness: bid it, unless a splinter
    // bidder is on record (the third seat letter).
    if (g.auctionLetters[3] == kUnset && r.ourCallLevel == kNoLevel && !isPassedHand() &&
        ourConvention("myTwoWeakBidF") && theirSideFlagFBit() && isOurStrongTwoBid() &&
        r.longLength >= 7 && (g.bidderPoints > 21 || competingStrengthCheck()) &&
        workRank(r.longSuit, 3) == kQueen && voidOrSingleton()) {
        r.make('1', r.longLetter);
        return;
    }
    // W6. Seventeen points, a seven-card suit and shortness over their bid: bid it.
    if (theirSideBidFlag() && g.bidderPoints >= 17 && voidOrSingleton() && r.longLength >= 7 &&
        isStrainChar(r.ourCallA[kCallStrain]) && !partner &&
        (g.callLevel <= '3' || (g.callLevel == '4' && g.callStrain < r.longLetter))) {
        r.make('1', r.longLetter);
        return;
    }
}

// W7 to W19: after their bid or double of partner's call.
void overTheirCompetitionRules(FourthCallSupportRun& r) {
    const AGlobal& g = sharedGlobal();
    const bool theirBidRule = theirSideBidFlag();
    const bool weBidPartnerAnswered =
        isActingSeatLetter(r.ourBid[kCallLetter]) && isPartnersLetter(r.ourCallA[kCallLetter]);
    // W7. Their game doubled with four good trumps and 14 points.
    if (theirBidRule && currentGame() && callByOpponent(true) && weBidPartnerAnswered &&
        g.bidderHcp >= 14 && r.theirStrain != kUnset && holds(r.theirStrain, 4) &&
        cardOf(r.theirStrain, 1) >= kJack) {
        r.doubleNow(true);
        return;
    }
    // Their double of partner's forcing 1NT, at the two level.
    const bool doubledOneNotrump =
        theirBidRule && g.callBidder == kDoubledMark && g.callLevel == '2' &&
        g.auctionCharC != kNoLevel && !isActingSeatLetter(g.auctionCharC) &&
        !isPartnersLetter(g.auctionCharC) && r.ourCallA[kCallLevel] == '1' &&
        r.ourCallA[kCallStrain] == kNotrumpLetter;
    // W8. A minimum without tens or nines: pass.
    if (doubledOneNotrump && ourConvention("myForcing1NTF") && weBidPartnerAnswered &&
        r.longLength <= 6 && g.bidderHcp <= 15 && countNinesAndTens() == 0) {
        r.choosePass();
        return;
    }
    // W9. A six-card suit, 14 points and two stoppers: redouble.
    if (doubledOneNotrump && r.longLength >= 6 && r.playingTricks() >= 8 && weBidPartnerAnswered &&
        g.bidderHcp >= 14 && stoppedSuitCount(false) >= 2) {
        r.redoubleNow();
        return;
    }
    // W10. A six-card suit with 16 points after their double or their bid over partner's 1NT.
    const bool theirCallOverUs =
        (theirBidRule && g.callBidder == kDoubledMark) ||
        (g.auctionCharC != kNoLevel && !isActingSeatLetter(g.auctionCharC) &&
         !isPartnersLetter(g.auctionCharC));
    if (theirCallOverUs && g.callLevel <= '2' && r.longLength >= 6 &&
        r.ourCallA[kCallStrain] == kNotrumpLetter && !isPartnersLetter(g.callBidder) &&
        !isActingSeatLetter(g.callBidder) && weBidPartnerAnswered && g.combinedPoints >= 16) {
        r.make('1', r.longLetter);
        return;
    }
    // W11. A seven-card suit with a void and eleven tricks over their two-level bid.
    if (theirBidRule && g.callLevel == '2' && g.callBidder != kDoubledMark &&
        !isActingSeatLetter(g.callBidder) && g.auctionCharC == kNoLevel && r.longLength >= 7 &&
        r.playingTricks() >= 11 && hasVoid()) {
        r.make(r.longLetter);
        return;
    }
    const bool partnerAnswered =
        r.ourCallStrain == kNoStrain && isPartnersLetter(r.ourCallA[kCallLetter]);
    // W12. Their 1NT over us with a balanced 16: notrump.
    if (theirBidRule && g.callLevel == '1' && g.callStrain == kNotrumpLetter &&
        !isActingSeatLetter(g.callBidder) && g.callBidder != kDoubledMark &&
        g.callBidder != kRedoubledMark && partnerAnswered && g.bidderHcp >= 16 && isBalanced()) {
        r.make(kNotrumpLetter);
        return;
    }
    const char callAStrain = r.ourCallA[kCallStrain];
    // W13. Partner's major with three trumps headed by the queen and a singleton in theirs.
    if (r.ourTopSuit == kNoStrain && isMajorLetter(callAStrain) && callAStrain != r.theirStrain &&
        g.combinedPoints >= 16 && theirBidRule && g.callLevel == '2' && partnerAnswered &&
        callByOpponent(true) && g.auctionCharC == kNoLevel && theirHighestSuitBid() != kNoStrain &&
        atMostOne(theirHighestSuitBid()) && lengthInOurRecordedStrain() >= 3 &&
        workRank(r.callASuit, 2) >= kQueen) {
        r.makeRecorded(callAStrain);
        return;
    }
    // W14. Their four-level contract doubled with 16 points and the trumps to beat it.
    if (theirBidRule && g.bidderHcp >= 16 && g.callLevel >= '4' && partnerAnswered &&
        enoughTricksInContractSuit() && lengthCoversCallLevel() && doubleIsLegalNow()) {
        r.doubleNow(false);
        r.ended = true;
        return;
    }
    // W15. An eight-card suit with 22 points: bid it.
    if (theirBidRule && g.combinedPoints >= 22 && r.longLength >= 8 && r.playingTricks() >= 11 &&
        g.callLevel <= '4' && g.callBidder != kDoubledMark && !isActingSeatLetter(g.callBidder) &&
        !isPartnersLetter(g.auctionCharC) && partnerAnswered) {
        r.make(r.longLetter);
        return;
    }
    // W16. Our suit with 21 points and a six-card suit, not vulnerable.
    if (r.theirStrain != kNotrumpLetter && r.ourTopSuit != kNoStrain &&
        r.ourTopSuit != r.theirStrain && g.combinedPoints >= 21 && r.longLength >= 6 &&
        r.playingTricks() >= 9 && g.callLevel <= '3' && callByOpponent(false) &&
        g.callBidder != kDoubledMark && partnerAnswered && theirBidRule &&
        atMostOne(r.theirStrain) && !ourSideVulnerable()) {
        r.make(r.ourTopSuit);
        return;
    }
    // W17. Partner's major doubled: raise it with four trumps.
    if (ourSideBidFlag() && g.callLevel <= '4' && r.ourCallStrain == kNoStrain &&
        isMajorLetter(callAStrain) && callAStrain != r.theirStrain &&
        g.callBidder == kDoubledMark && isPartnersLetter(r.ourCallA[kCallLetter]) &&
        r.ourCallD[kCallStrain] < callAStrain && lengthInOurRecordedStrain() >= 4 &&
        anOpponentHasDoubled()) {
        r.makeRecorded(callAStrain);
        return;
    }
    // W18. Our own major again after partner's minor, with a good suit, not vulnerable.
    if (theirBidRule && g.callLevel <= '2' && callByOpponent(true) &&
        r.ourCallD[kCallStrain] == r.ourBid[kCallStrain] &&
        r.ourCallD[kCallLetter] == r.ourBid[kCallLetter] && isMinorLetter(r.ourBid[kCallStrain]) &&
        isMajorLetter(callAStrain) && callAStrain != r.theirStrain &&
        isActingSeatLetter(r.ourCallA[kCallLetter]) && r.ourCallStrain == kNoStrain &&
        r.longLetter == callAStrain && r.playingTricks() >= 9 && !ourSideVulnerable()) {
        r.make(callAStrain);
        return;
    }
    // W19. Otherwise, with their bid rule or a double pending: pass.
    if (theirBidRule || g.doubleStateMark) r.choosePass();
}

// W20 to W28: penalty doubles, game raises and support for partner's major.
void raisesAndDoublesRules(FourthCallSupportRun& r) {
    const AGlobal& g = sharedGlobal();
    const char callAStrain = r.ourCallA[kCallStrain];
    // W20. Partner's seat mark without a suit of ours: the competitive penalty double.
    if (isPartnersLetter(ourSeatMark()) && r.ourTopSuit == kNoStrain && g.callLevel <= '5' &&
        !(g.callLevel == '5' && g.callStrain > kDiamondLetter)) {
        doubleTheirCompetitiveBid(r.decided);
        if (r.decided) {
            finishCallBookkeeping();
            r.ended = true;
            return;
        }
    }
    // W21. Both opponents passed hands and no suit of theirs: our suit.
    if (g.levelAdvanced && g.callLevel == '2' && r.ourTopSuit != kNoStrain &&
        theirHighestSuitBid() == kNoStrain && lhoIsPassedHand() && rhoIsPassedHand()) {
        r.topSuit();
        return;
    }
    // W22. Game raise of partner's suit with four trumps and 19 points.
    if (!r.decided && !currentGame() && g.auctionCharB == kUnset && isSuitLetter(callAStrain) &&
        holds(callAStrain, 4) && g.combinedPoints >= 19 && g.callLevel <= '3') {
        const bool blocked = ourSideBidFlag() && g.redoublerLetter != kUnset &&
                             r.gameForcing == 0 && !theirConvention("myACOLF");
        if (!blocked && !ourConvention("myNegDblF") && !ourConvention("mySplinterF")) {
            r.make('4', callAStrain);
            return;
        }
    }
    const bool threeOfPartnersMajor = isMajorLetter(callAStrain) && holds(callAStrain, 3);
    // W23. Three of partner's major with 16 points: raise it.
    if (r.ourCallA[kCallLetter] != kDoubledMark && !r.decided && r.ourTopSuit == kNoStrain &&
        g.callLevel <= '3' && !isActingSeatLetter(g.callBidder) && g.callStrain < callAStrain &&
        threeOfPartnersMajor && !currentGame() && g.combinedPoints >= 16) {
        sharedGlobal().newBidLevel = '1';
        r.makeRecorded(callAStrain);
        return;
    }
    // W24. Three of partner's major after our 1NT: raise it.
    if (r.ourCallA[kCallLetter] != kDoubledMark && r.ourCallStrain == kNoStrain &&
        g.callLevel <= '2' && g.callStrain != kNotrumpLetter && isMajorLetter(callAStrain) &&
        callAStrain > g.callStrain && !isActingSeatLetter(g.callBidder) &&
        r.ourCallD[kCallLevel] == '1' && r.ourCallD[kCallStrain] == kNotrumpLetter &&
        isActingSeatLetter(r.ourCallD[kCallLetter]) && threeOfPartnersMajor) {
        sharedGlobal().newBidLevel = '1';
        r.makeRecorded(callAStrain);
        return;
    }
    // W25. Their game in our own suit: pass.
    if (currentGame() &&
        ((r.theirBidStrain == r.ourBid[kCallStrain] && r.theirBidStrain != kNotrumpLetter) ||
         (r.theirBidStrain == callAStrain && r.theirBidStrain != kNotrumpLetter))) {
        r.choosePass();
        return;
    }
    // W26. Our game in a major contested: double their minor, pass, or bid on.
    const bool ourMajorGame =
        r.ourCallD[kCallLevel] == '4' && isMajorLetter(r.ourCallD[kCallStrain]);
    if (ourMajorGame && isMajorLetter(r.ourTopSuit) && isActingSeatLetter(r.ourBid[kCallLetter]) &&
        isPartnersLetter(r.ourCallA[kCallLetter]) && r.ourCallStrain == kNoStrain &&
        callByOpponent(false)) {
        if (g.callLevel == '5' && isMinorLetter(theirHighestSuitBid()) &&
            g.callBidder != kDoubledMark && g.callBidder != kRedoubledMark && g.bidderHcp >= 16) {
            r.doubleNow(false);
            return;
        }
        const std::int32_t points = g.combinedPoints;
        if (g.callLevel >= '6' || points < 16 || (points <= 18 && !voidOrSingleton()) ||
            (ourSeatMark() != kUnset && r.ourTopSuit <= g.callStrain)) {
            r.choosePass();
            return;
        }
        const bool t = !(isActingSeatLetter(ourSeatMark()) && theirHighestSuitBid() != kNoStrain &&
                         g.callLevel == '5');
        const bool nineteenCase = points >= 22 || (points >= 19 && t);
        bool bids = false;
        if (!ourConvention("myDruryF")) {
            bids = nineteenCase || (points < 19 && g.callLevel <= '3' && t);
        } else if (r.ourCallA[kCallLevel] == '2' && r.ourCallA[kCallStrain] == kClubLetter) {
            bids = nineteenCase;
        }
        if (bids) {
            r.make(r.ourTopSuit);
        } else {
            r.choosePass();
        }
        return;
    }
    // W27. Their sacrifice over our game doubled with 12 points.
    const auto gameBid = [](char level, char strain) {
        return (level == '5' && isMinorLetter(strain)) || (level == '4' && isMajorLetter(strain));
    };
    if ((gameBid(r.ourCallD[kCallLevel], r.ourCallD[kCallStrain]) ||
         gameBid(r.ourCallLevel, r.ourCallStrain)) &&
        !isPartnersLetter(g.callBidder) && !isActingSeatLetter(g.callBidder) &&
        ((g.callLevel == '4' && isMajorLetter(g.callStrain)) ||
         (g.callLevel == '5' && isMinorLetter(g.callStrain))) &&
        g.callBidder != kRedoubledMark && g.bidderHcp >= 12) {
        r.doubleNow(false);
        return;
    }
    // W28. Partner has doubled them too: double again.
    if (!r.decided && !r.pass && r.ourTopSuit != kNoStrain && anOpponentHasDoubled() &&
        hasDoubled() && !isPartnersLetter(g.callBidder) && g.callBidder != kRedoubledMark &&
        !isActingSeatLetter(g.callBidder) && g.callLevel <= '5') {
        r.doubleNow(false);
    }
}

void readSupportSituation(FourthCallSupportRun& r) {
    r.ourTopSuit = ourHighestSuitBid();
    r.longSuit = longestSuit();
    r.longLength = longestSuitLength();
    r.longLetter = strainChar(r.longSuit);
    for (std::size_t part = kCallLevel; part <= kCallLetter; ++part) {
        r.ourCallA[part] = ourSavedCallA(static_cast<std::int32_t>(part));
        r.ourCallD[part] = ourSavedCallD(static_cast<std::int32_t>(part));
    }
    r.callASuit = strainIndex(r.ourCallA[kCallStrain]);
    r.ourCallLevel = ourLastCall(kCallLevel);
    r.ourCallStrain = ourLastCall(kCallStrain);
    ourLastBid(r.ourBid);
    r.theirBidStrain = theirLastBid(kCallStrain);
    r.theirBidder = theirLastBid(kCallLetter);
    r.theirStrain = theirLastBidStrain();
    ourSideGameForcing(r.gameForcing);
}

}  // namespace

void fourthCallSupportRules(Flag& pass) {
    FourthCallSupportRun r{pass};
    readSupportSituation(r);
    longSuitRules(r);
    if (!r.ended) overTheirCompetitionRules(r);
    if (!r.ended) raisesAndDoublesRules(r);
    if (!r.ended && !r.decided) fourthCallSupportLaterRules(r);
    if (r.ended) return;
    // Nothing bid: the double made earlier is saved, else the side passes.
    if (r.decided) {
        saveCallE();
        return;
    }
    r.choosePass();
}

// Group 8 of the sixth call, the seat the earlier stages recorded: its opening pass, and the
// rules with a suit named by our side while the contract is below game (the slams on strength,
// the 4NT asks, notrump with a fit and stoppers, our second suit, and game in our suit).
#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/late_auction/bid_sixth_call_rules.h"
#include "engine/bidding/late_auction/bid_sixth_call_terms.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"

namespace {

// The common bid step: the call in ctx.strain at the level newBidLevel holds, unless a refusal
// keeps the contract; the turn counts as decided either way.
void commonBidStep(SixthCallContext& c) {
    if (!sharedGlobal().keepContractMark) sixthCallBidAtHeldLevel(c, c.strain);
    c.decided = 1;
}

// X at `level` with our jump-bid mark.
void jumpToLevel(SixthCallContext& c, char level, char strain) {
    sharedGlobal().newBidLevel = level;
    setOurJumpBid();
    c.strain = strain;
    commonBidStep(c);
}

// The 4NT ask (or 4C, as the ask chooser decides) through the common bid step.
void askForAces(SixthCallContext& c) {
    askForAcesFourNotrump(c.decided, c.strain);
    commonBidStep(c);
}

// Raise our side's highest suit to X and bid X at the level newBidLevel holds.
void raiseAndBid(SixthCallContext& c, char strain) {
    raiseOurHighestSuitBid(strain);
    c.strain = strain;
    commonBidStep(c);
}

void bidNotrump(SixthCallContext& c) {
    c.strain = kNotrumpLetter;
    commonBidStep(c);
}

bool noShortness() {
    return !hasVoid() && !hasSingleton();
}

// The values for a slam ask: `more` combined points, or `fewer` with a singleton that is no
// bare king, queen or jack.
bool slamValues(std::int32_t more, std::int32_t fewer) {
    const std::int32_t points = sharedGlobal().combinedPoints;
    return points > more || (points > fewer && usefulSingleton());
}

// Aces for an ask in `strain`: three, two in a strain above clubs, or one in a strain above
// clubs with the king of our highest suit.
bool acesForAsk(char strain) {
    const std::int32_t aces = aceCount();
    return aces > 2 || (aces > 1 && strain > kClubLetter) ||
           (aces >= 1 && strain > kClubLetter && holdsKingInOurHighestSuit());
}

// Aces for the asks with a long trump suit: three, or two with a strain above clubs or the king
// of our highest suit.
bool acesForLongSuitAsk(char strain) {
    const std::int32_t aces = aceCount();
    return aces > 2 || (aces > 1 && (strain > kClubLetter || holdsKingInOurHighestSuit()));
}

// The long-trump auction shared by rules 10 and 13 (and, below the four level, rule 16.2):
// partner's last bid in another suit, our long suit the one we named highest, saved call D
// neither in it nor in notrump, no void.
bool longTrumpAuction(const SixthCallContext& c) {
    return madeByPartner(c.lastBid) && c.callD.strain != c.highSuit &&
           c.callD.strain != kNotrumpLetter && c.longSuitLength > 5 &&
           c.longSuitStrain == c.highSuit && c.lastBid.strain != c.highSuit && !hasVoid();
}

// Rule 4: the passes in a major.
bool passInOurMajor(const SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!isMajorLetter(c.highSuit)) return false;
    const bool notSupported = c.callD.strain != c.highSuit && c.lastBid.strain != c.highSuit;
    // 4.1. Acol: a four-card suit, no two-over-one, below 13, no jumps.
    if (ourConvention("myACOLF") && c.lastCallSuitLength == 4 && !c.twoOverOne &&
        g.combinedPoints < 13 && notSupported && !c.partnerJumpShift && !c.jumpBid) {
        return true;
    }
    // 4.2. After a two-over-one: fewer than five cards, below 16.
    return c.lastCallSuitLength < 5 && c.twoOverOne && g.combinedPoints < 16 && notSupported;
}

// Rule 5: partner's jump shift into a major or notrump after our suit was raised.
bool smallSlamInPartnersSuit(const SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    return majorOrNotrump(c.lastBid.strain) && c.lastBid.strain != c.highSuit &&
           c.lastCall.strain == c.highSuit && g.combinedPoints > 14 && c.partnerJumpShift &&
           c.lastCallSuitLength <= 4 && c.callAStrain == c.lastCall.strain &&
           c.callD.strain != c.lastBid.strain && c.callE.strain != c.callAStrain &&
           c.callE.strain != c.lastBid.strain && c.lastCall.strain != kNotrumpLetter &&
           c.lastBidSuitLength >= 3 && !ourConvention("myACOLF");
}

// Rule 8: notrump with a fit in partner's last suit.
bool notrumpWithFit(const SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    const char fit = c.lastCall.strain;
    return g.callLevel < '4' && c.highSuit == fit && fit != c.lastBid.strain &&
           g.bidderHcp > 12 && g.bidderHcp < 18 && c.callD.strain != fit && c.stage == 5 &&
           madeByPartner(c.lastBid) && lengthOf(c.highSuit) < 5 && slamValues(18, 14) &&
           acesForAsk(fit) && !hasVoid() && stoppedSuitCount(true) == 4;
}

// Rule 11: notrump with our minor after a two-over-one.
bool notrumpWithMinorAfterTwoOverOne(const SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    return isMinorLetter(c.highSuit) && madeByPartner(c.lastBid) && c.twoOverOne &&
           c.callD.strain != c.highSuit && c.callD.strain != kNotrumpLetter &&
           g.callLevel <= '3' && c.longSuitLength <= 5 && c.longSuitStrain == c.highSuit &&
           c.lastBid.strain != c.highSuit && g.bidderHcp >= 13 && noShortness();
}

// Rule 12: notrump when saved call D named a major above partner's last suit.
bool notrumpWithPartnersSecondMajor(const SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    return c.stage == 5 && isMajorLetter(c.callD.strain) && c.callD.strain > c.lastCall.strain &&
           c.callAStrain != kNotrumpLetter && c.lastCallSuitLength <= 3 && g.bidderHcp <= 18 &&
           !c.twoOverOne && c.lastBid.strain != c.lastCall.strain &&
           c.lastCall.strain != kNotrumpLetter && g.callLevel <= '3' && noShortness();
}

// Rule 14: saved call D's strain, ranking above our highest suit, held four times.
bool newMajorOfOurOwn(const SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    return madeByPartner(c.lastBid) && !c.twoOverOne && g.callLevel < '4' &&
           c.lastCallSuitLength < 3 && c.stage == 5 && c.callD.strain != c.lastBid.strain &&
           c.callD.strain != c.lastCall.strain && c.callD.strain > c.highSuit &&
           lengthOf(c.callD.strain) >= 4 && c.lastCall.strain != kNotrumpLetter;
}

// Rule 15: our spades, partner's hearts then clubs, our diamonds: notrump with his clubs held.
bool notrumpWithStopperInPartnersSuit(const SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    return c.stage == 5 && c.lastBid.strain == kDiamondLetter && c.callAStrain == kHeartLetter &&
           c.highSuit == kSpadeLetter && c.callD.strain == kClubLetter &&
           c.lastCall.strain == kSpadeLetter && g.bidderHcp > 10 && partnerLastCallSuitStopped() &&
           g.callLevel == '3' && noShortness();
}

// Rule 16.1: game in partner's major after our minor was raised to four.
bool gameInPartnersMajor(const SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    return c.lastBidSuitLength > 2 && majorOrNotrump(c.lastBid.strain) &&
           c.lastBid.strain != c.callD.strain && c.twoOverOne && isMinorLetter(c.callAStrain) &&
           c.callAStrain == c.highSuit && c.callAStrain == c.lastCall.strain &&
           c.lastCallSuitLength <= 4 && c.callD.strain != c.callAStrain &&
           g.combinedPoints >= 16 && partnerLastCallSuitStopped() &&
           isMinorLetter(c.lastCall.strain) && g.callLevel == '4' && noShortness();
}

// Rule 16.3: our second suit, a major held four times, with our minor named highest.
bool ourSecondMajor(const SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    return madeByPartner(c.lastBid) && c.callD.strain != c.callAStrain &&
           isMajorLetter(c.callD.strain) && lengthOf(c.callD.strain) >= 4 && g.callLevel < '4' &&
           isMinorLetter(c.highSuit) && c.lastCallSuitLength < 5 &&
           c.lastBid.strain != c.highSuit && g.combinedPoints > 18;
}

// Rule 16.4: a long side suit ranking above our highest, its fourth card the jack.
bool askOnLongSideSuit(const SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    return madeByPartner(c.lastBid) && c.callD.strain != c.highSuit &&
           c.callD.strain != kNotrumpLetter && g.callLevel < '4' && c.longSuitLength > 5 &&
           c.longSuitStrain > c.highSuit && c.lastBid.strain != c.highSuit && !hasVoid() &&
           g.combinedPoints > 18 && cardOf(c.longSuitStrain, 4) == kJack &&
           lengthOfSuit(g.curSuit) < 2 && aceCount() > 1 && ourConvention("myBlackWoodF") &&
           !slamAskUnsafe();
}

// Rule 17: notrump rather than game in our minor.
bool notrumpInsteadOfMinorGame(const SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    return g.callLevel == '3' && c.highSuit == c.lastCall.strain &&
           isMinorLetter(c.lastCall.strain) && c.lastCall.strain != c.lastBid.strain &&
           c.lastCall.strain != c.callD.strain && g.bidderHcp >= 13 && c.stage == 5 &&
           madeByPartner(c.lastBid) && c.lastCallSuitLength <= 4 && isBalanced();
}

// Rule 18: the game level of a strain.
char gameLevel(char strain) {
    if (isMajorLetter(strain)) return '4';
    return strain == kNotrumpLetter ? '3' : '5';
}

// The game the seat that bid the fourth suit bids over partner's answer: four of our six-card
// major, or of partner's major held three times; 3NT from the three level or below; five of
// our six-card minor; else game in partner's suit.
char gameStrainAfterOurFourthSuit(const SixthCallContext& c) {
    const char answer = c.lastCall.strain;
    if (c.longSuitLength >= 6 && isMajorLetter(c.longSuitStrain)) return c.longSuitStrain;
    if (isMajorLetter(answer) && c.lastCallSuitLength >= 3) return answer;
    if (sharedGlobal().callLevel <= '3') return kNotrumpLetter;
    if (c.longSuitLength >= 6 && isMinorLetter(c.longSuitStrain)) return c.longSuitStrain;
    return isSuitLetter(answer) ? answer : kNoStrain;
}

// Rules 8 to 18: the rules without a slam on strength.
void belowGameRules(SixthCallContext& c) {
    AGlobal& g = sharedGlobal();
    // 8. Notrump with a fit; from the two level a jump to 3NT.
    if (notrumpWithFit(c)) {
        if (g.callLevel == '2') {
            g.newBidLevel = '3';
            setJumpShift(kNotrumpLetter);
        }
        return bidNotrump(c);
    }
    // 9. 4NT with the queen or better second in our suit.
    if (madeByPartner(c.lastBid) && cardOf(c.highSuit, 2) > kJack && slamValues(18, 14) &&
        acesForAsk(c.highSuit) && !slamAskUnsafe()) {
        return askForAces(c);
    }
    const bool askAfterTwoOverOne = c.twoOverOne && g.auctionCharD == g.actingLetter &&
                                    g.callLevel < '5' && longTrumpAuction(c) &&
                                    acesForLongSuitAsk(c.highSuit) &&
                                    ourConvention("myBlackWoodF");
    // 10. 4NT after a two-over-one, a long trump suit with the queen or better second.
    if (askAfterTwoOverOne && cardOf(c.highSuit, 2) > kJack && slamValues(19, 16) &&
        holdsAgreedSuitQueen()) {
        return askForAces(c);
    }
    // 11. Notrump with our minor after a two-over-one.
    if (notrumpWithMinorAfterTwoOverOne(c)) return bidNotrump(c);
    // 12. Notrump with partner's second major.
    if (notrumpWithPartnersSecondMajor(c)) return bidNotrump(c);
    // 13. 4NT with a long trump suit, the jack or better second, and a very strong hand.
    if (askAfterTwoOverOne && cardOf(c.highSuit, 2) > 9 && g.combinedPoints > 22) {
        return askForAces(c);
    }
    // 14. A new major of our own.
    if (g.auctionCharD == g.actingLetter && newMajorOfOurOwn(c)) {
        return raiseAndBid(c, c.callD.strain);
    }
    // 15. Notrump with a stopper in partner's suit.
    if (g.auctionCharD == g.actingLetter && notrumpWithStopperInPartnersSuit(c)) {
        return bidNotrump(c);
    }
    // 16. The stage-5 rules.
    if (c.stage == 5 && g.auctionCharD == g.actingLetter) {
        // 16.1. Game in partner's major.
        if (gameInPartnersMajor(c)) return raiseAndBid(c, c.lastBid.strain);
        // 16.2. 4NT with four aces, a long trump suit and a singleton.
        if (g.callLevel < '4' && longTrumpAuction(c) && cardOf(c.highSuit, 2) > 9 &&
            g.combinedPoints > 21 && hasSingleton() && aceCount() == 4 &&
            ourConvention("myBlackWoodF")) {
            return askForAces(c);
        }
        // 16.3. Our second major.
        if (ourSecondMajor(c)) return raiseAndBid(c, c.callD.strain);
        // 16.4. 4NT on a long side suit; the long suit becomes our highest.
        if (askOnLongSideSuit(c)) {
            askForAcesFourNotrump(c.decided, c.strain);
            raiseOurHighestSuitBid(c.longSuitStrain);
            return commonBidStep(c);
        }
    }
    // 17. Notrump instead of game in our minor.
    if (notrumpInsteadOfMinorGame(c)) return bidNotrump(c);
    // 18. Game in the strain.
    g.newBidLevel = gameLevel(c.strain);
    commonBidStep(c);
}

// The branch with a suit named and the contract below game.
void suitNamedBelowGame(SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    // 1. Pass: below 12 combined, partner's last bid elsewhere, no jumps.
    if (!isGameContract() && g.combinedPoints < 12 && c.lastBid.strain != c.lastCall.strain &&
        !c.partnerJumpShift && !c.jumpBid) {
        return sixthCallRecordedSeatPass(c);
    }
    // 2. Game reached: the game-reached rules take over.
    if (isGameContract()) return sixthCallGameReachedRules(c);
    // 3. Our highest suit is the strain.
    c.strain = c.highSuit;
    // 4.1, 4.2. The passes in a major.
    if (passInOurMajor(c)) return sixthCallRecordedSeatPass(c);
    // 5. Small slam in partner's suit after his jump shift.
    if (smallSlamInPartnersSuit(c)) {
        raiseOurHighestSuitBid(kNoStrain);
        raiseOurHighestSuitBid(c.lastBid.strain);
        sharedGlobal().newBidLevel = '6';
        c.strain = c.lastBid.strain;
        return commonBidStep(c);
    }
    // 6. Small slam on strength after partner's jump shift.
    if (g.bidderPoints >= 13 && c.partnerJumpShift) return jumpToLevel(c, '6', c.highSuit);
    // 7.1. Small slam after our jump bid, below 19 combined.
    if (g.bidderPoints > 15 && c.jumpBid && g.combinedPoints < 19) {
        return jumpToLevel(c, '6', c.highSuit);
    }
    // 7.2. 4NT after our jump bid, from the three level, with the aces.
    const bool aces =
        aceCount() >= 2 ||
        (aceCount() == 1 && holdsKingInOurHighestSuit() && c.highSuit != kClubLetter);
    if (g.bidderPoints > 15 && c.jumpBid && g.combinedPoints >= 19 && g.callLevel <= '3' && aces &&
        !slamAskUnsafe()) {
        return askForAces(c);
    }
    // 7.3. Grand slam after our jump bid.
    if (g.bidderPoints >= 16 && c.jumpBid && g.combinedPoints >= 19) {
        return jumpToLevel(c, '7', c.highSuit);
    }
    // 7.4. Rules 8 to 18.
    belowGameRules(c);
}

}  // namespace

void sixthCallRecordedSeatRules(SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.callMade() || c.ended || sideCueBidMade() || g.auctionCharD != g.actingLetter) return;
    // Opening rule: after our clubs, diamonds, hearts, partner's spades and a weak hand, pass.
    if (c.callE.strain == kSpadeLetter && c.highSuit != kNoStrain && g.combinedPoints < 12 &&
        c.lastBid.strain != c.lastCall.strain && isClubDiamondHeartSequence()) {
        return sixthCallRecordedSeatPass(c);
    }
    // Our side has named a suit.
    if (c.highSuit != kNoStrain) return suitNamedBelowGame(c);
    // No suit named.
    sixthCallNoSuitRules(c);
}

void sixthCallRecordedSeatPass(SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    // The fourth suit is forcing: its bidder does not pass partner's answer below game, he bids
    // the game.
    const bool answerToOurFourthSuit = g.auctionCharD == g.actingLetter &&
                                       g.callBidder == partnerLetter() && !isGameContract() &&
                                       suitBidAt(2) != kNoStrain && namesItsSidesFourthSuit(4);
    const char strain = answerToOurFourthSuit ? gameStrainAfterOurFourthSuit(c) : kNoStrain;
    if (strain == kNoStrain) return sixthCallPass(c);
    if (isSuitLetter(strain)) raiseOurHighestSuitBid(strain);
    sixthCallBid(c, gameLevel(strain), strain);
}

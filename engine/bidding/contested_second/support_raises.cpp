// The contested second call over their suit: whether a hand with support raises our side's
// suit, and how far, or passes. Most rules end in the plain raise of our suit.
#include <cstdint>

#include "engine/bidding/competitive_overcall/contested_call_routines.h"
#include "engine/bidding/contested_second/contested_second_locals.h"
#include "engine/bidding/framework/auction_patterns.h"
#include "engine/bidding/framework/long_suit_overcall.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

Rank currentSuitCard(std::int32_t k) { return workRank(sharedGlobal().curSuit, k); }

bool goodTop(Rank top, Rank second) {
    return currentSuitCard(1) >= top || currentSuitCard(2) >= second;
}

void raise(ContestedSecondLocals& s) { raiseOurCallSuit(false, false, false, s.strain); }
void raiseWithJump(ContestedSecondLocals& s) { raiseOurCallSuit(true, false, false, s.strain); }
void raiseWithGame(ContestedSecondLocals& s) { raiseOurCallSuit(false, true, false, s.strain); }
void raiseWithSlam(ContestedSecondLocals& s) { raiseOurCallSuit(false, false, true, s.strain); }

bool byOpponent() {
    const AGlobal& g = sharedGlobal();
    return g.callBidder != partnerLetter() && g.callBidder != kDoubledMark;
}

bool byOpponentNotMe() { return byOpponent() && sharedGlobal().callBidder != sharedGlobal().actingLetter; }

// S9 The level test of the moderate hands: game or slam at the Advanced level with length, else
// the plain raise.
void levelTest(ContestedSecondLocals& s) {
    const AGlobal& g = sharedGlobal();
    const bool partnerLast = g.callBidder == partnerLetter();
    if (g.levelAdvanced && s.ourCallSuitLength >= 5 && g.callLevel == '3' && !partnerLast &&
        s.theirSavedStrain != kUnset && g.combinedPoints >= 8) {
        if (g.callStrain < s.ourCallStrain) setOurJumpBid();
        raiseWithGame(s);
        return;
    }
    if (g.levelAdvanced && g.callLevel > '1' && partnerLast && s.theirSavedStrain == kUnset &&
        !theirSideVulnerable()) {
        if (s.ourCallSuitLength >= 7 && isMinorLetter(s.ourCallStrain)) {
            raiseWithSlam(s);
        } else if (s.ourCallSuitLength >= 6) {
            if (g.callStrain < s.ourCallStrain) setOurJumpBid();
            raiseWithGame(s);
        } else {
            raise(s);
        }
        return;
    }
    raise(s);
}

// S9 The Advanced test: the jump raise over their lower suit with eight points, else the level
// test.
void advancedTest(ContestedSecondLocals& s) {
    const AGlobal& g = sharedGlobal();
    if (g.levelAdvanced && s.ourCallSuitLength >= 4 && g.callLevel <= '2' &&
        g.callBidder != partnerLetter() && s.theirSavedStrain != kUnset &&
        g.combinedPoints >= 8 && s.theirSavedStrain < s.ourCallStrain) {
        raiseWithJump(s);
        return;
    }
    levelTest(s);
}

// S9.9b After partner's 2NT: the transfer with one five-card major, else Stayman.
bool transferOrStaymanAfterTwoNotrump(ContestedSecondLocals& s) {
    AGlobal& g = sharedGlobal();
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);
    if (!(g.callLevel == '2' && g.auctionCharC == partnerLetter() &&
          s.ourCallStrain == kNotrumpLetter && s.ourCallLevel == '2' && g.combinedPoints >= 6 &&
          (spades >= 4 || hearts >= 4))) {
        return false;
    }
    const bool transfers = ourConvention("myJTBF");
    char strain = kNoStrain;
    if (transfers && hearts >= 5 && spades <= 3) {
        strain = kDiamondLetter;
    } else if (transfers && spades >= 5 && hearts <= 3) {
        strain = kHeartLetter;
    } else if ((spades >= 4 && hearts >= 4) || !transfers) {
        strain = kClubLetter;
    } else {
        return false;
    }
    if (strain == kClubLetter) {
        markSideUsedStayman();
    } else {
        g.auctionFlagC = 1;
        if (g.alertTransfB) g.callAlertFlags[kAlertTransferBid] = 1;
    }
    contestedBid(s, '1', strain, kDecidedBid);
    setOurSideFlagC();
    return true;
}

// S9.9c The last raises of the moderate hands; any other hand passes.
void lastModerateRules(ContestedSecondLocals& s) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t length = s.ourCallSuitLength;
    const bool differs = s.ourCallStrain != s.theirSavedStrain;
    const std::int32_t theirLength = lengthOfSuit(s.theirStrainIndex);
    // Their doubled one-level bid: raise with three cards.
    if (length >= 3 && g.callBidder != partnerLetter() && differs && g.callLevel == '1' &&
        g.callBidder == kDoubledMark) {
        raise(s);
        return;
    }
    // Their raise at the two level: a good five-card suit of our own with shortness in our bid
    // suit. Without a suit bid by our side there is no shortness in it to show, even when the
    // hand has no void or singleton either.
    const char ourBidStrain = strainChar(s.ourBidStrainIndex);
    if (g.callBidder != partnerLetter() && g.callLevel == '2' &&
        s.theirSavedStrain == s.theirBidStrain && s.theirBidder == s.theirSavedMark &&
        s.longLength >= 5 && workRank(s.mainSuit, 2) >= kJack &&
        g.callStrain < s.mainSuitLetter && s.theirSavedStrain != s.mainSuitLetter &&
        isSuitLetter(ourBidStrain) &&
        (ourBidStrain == suitWithLength(0) || ourBidStrain == suitWithLength(1))) {
        contestedBid(s, '1', s.mainSuitLetter, kPlainBid);
        return;
    }
    // Four cards over their two-level bid: raise.
    if (byOpponent() && differs && length >= 4 && g.callLevel == '2' &&
        s.theirSavedStrain != kUnset) {
        raise(s);
        return;
    }
    // Four cards and six points below their suit with the left-hand opponent passed: raise.
    if (length >= 4 && g.combinedPoints >= 6 && differs && s.theirSavedLevel == '1' &&
        byOpponentNotMe() && g.callLevel <= '3' && g.callStrain < s.ourCallStrain &&
        lhoIsPassedHand()) {
        raise(s);
        return;
    }
    // Over their two-level opening with the ace of their suit: raise.
    if (s.ourCallStrain != kNotrumpLetter && s.theyOpenedTwo && s.theirBidStrain != kClubLetter &&
        theirLength <= 3 && workRank(s.theirStrainIndex, 1) == kAce && g.combinedPoints >= 7 &&
        (length >= 4 || (length == 3 && currentSuitCard(1) >= kQueen)) &&
        g.callStrain < s.ourCallStrain) {
        raise(s);
        return;
    }
    // Three cards in our major over their two-level suit with nine points: raise.
    if (byOpponent() && differs && length == 3 && s.theirSavedLevel == '2' &&
        g.callLevel == '2' && isMajorLetter(s.ourCallStrain) && g.combinedPoints >= 9) {
        raise(s);
        return;
    }
    // A passed hand's four-card fit over their one-level bid: the jump (clubs only with Acol).
    if (length >= 4 && (s.ourCallStrain > kClubLetter || ourConvention("myACOLF")) &&
        g.callLevel == '1' && byOpponentNotMe() && isPassedHand()) {
        raiseWithJump(s);
        return;
    }
    if (g.bidderHcp >= 5) {
        // Partner's two-level bid unopposed with four cards: raise.
        if (g.callBidder == partnerLetter() && s.theirSavedMark == kUnset && length >= 4 &&
            g.callLevel == '2' && theirLength <= 3) {
            raise(s);
            return;
        }
        // Their raise at the two level, three cards, a doubleton in their suit, not
        // vulnerable: raise.
        if (g.bidderHcp >= 7 && g.callBidder != partnerLetter() &&
            s.theirSavedStrain == s.theirBidStrain && length == 3 && g.callLevel == '2' &&
            theirLength <= 2 && g.combinedPoints >= 8 &&
            workRank(s.ourBidStrainIndex, 1) >= kJack && !ourSideVulnerable()) {
            raise(s);
            return;
        }
    }
    // At the Advanced level, four cards in the suit they bid too: raise.
    if (g.levelAdvanced && length >= 4 && g.combinedPoints >= 6 && byOpponentNotMe() &&
        s.theirSavedLevel <= '2' && !differs && g.callLevel <= '2' &&
        s.ourCallStrain >= g.callStrain) {
        raise(s);
        return;
    }
    passWithKeepMark();
}

// S9 The moderate hands, five to seven points. Always ends the routine.
void moderateHands(ContestedSecondLocals& s) {
    AGlobal& g = sharedGlobal();
    const std::int32_t length = s.ourCallSuitLength;
    const bool differs = s.ourCallStrain != s.theirSavedStrain;
    const char voidSuit = suitWithLength(0);
    const char singletonSuit = suitWithLength(1);
    // S9.1 Four cards in the minor they bid too, with shortness in their new suit: slam try.
    if (length >= 4 && !differs && isMinorLetter(s.ourCallStrain) && g.callLevel == '3' &&
        s.ourCallLevel == '2' && !ourSideVulnerable() && g.combinedPoints >= 10 &&
        ((s.theirBidStrain != singletonSuit && s.theirBidStrain == voidSuit) ||
         s.theirBidStrain == singletonSuit)) {
        raiseWithSlam(s);
        return;
    }
    // S9.2 Six cards over their bid with eight points: game.
    if (length >= 6 && g.callLevel <= '3' && s.theirSavedStrain != kUnset &&
        g.combinedPoints >= 8) {
        raiseWithGame(s);
        return;
    }
    // S9.3 Five cards at the two level with ten points: the jump.
    if (length >= 5 && g.callLevel <= '2' && s.theirSavedStrain != kUnset &&
        g.combinedPoints >= 10) {
        raiseWithJump(s);
        return;
    }
    // S9.4 A fit in a suit they have not bid, below the four level.
    const bool threeNotrumpByThem = g.callLevel == '3' && g.callStrain == kNotrumpLetter &&
                                    g.callBidder != partnerLetter();
    if (g.callLevel <= '3' && !threeNotrumpByThem) {
        if (length >= 5 && differs) {
            advancedTest(s);
            return;
        }
        if (length <= 4 && differs &&
            !(g.callLevel == '3' && s.ourCallStrain < s.theirSavedStrain)) {
            if (length == 4 && s.ourBidStrainIndex < 3) {
                advancedTest(s);
                return;
            }
            if (length == 3 && hasSingleton() && s.ourBidStrainIndex > 0 &&
                workRank(s.ourBidStrainIndex, 1) >= kQueen) {
                levelTest(s);
                return;
            }
        }
    }
    // S9.5 Our major with three cards and seven points, or a good top.
    const bool ourBidMajor = s.ourBidStrainIndex == kSpades || s.ourBidStrainIndex == kHearts;
    if (ourBidMajor &&
        (g.callLevel < '2' ||
         (g.callLevel == '2' &&
          (s.theirSavedStrain == kUnset || s.theirSavedStrain < s.ourCallStrain))) &&
        lengthOfSuit(s.ourBidStrainIndex) >= 3 &&
        (g.bidderPoints == 7 ||
         (compareAuctionRecords() && workRank(s.ourBidStrainIndex, 1) >= kQueen))) {
        if (length >= 4) {
            advancedTest(s);
            return;
        }
        if (currentSuitCard(1) >= kQueen) {
            levelTest(s);
            return;
        }
    }
    // S9.6 A suit of eight cards or more in the hand: the long-suit overcall chooses how high
    // to bid it (its longest suit, whether or not it is the suit our side named).
    if (s.longLength >= 8) {
        Flag decided = 0;
        Flag preempt = 0;
        char strain = kNoStrain;
        chooseOvercall(0, strain, decided, preempt);
        if (!decided || !isStrainChar(strain)) {
            passWithKeepMark();
            return;
        }
        contestedBid(s, g.newBidLevel, strain, kDecidedBid);
        return;
    }
    // S9.7 Three cards headed by the jack in our major over their lower two-level suit: raise.
    if (g.callBidder != partnerLetter() && length == 3 && currentSuitCard(1) >= kJack &&
        isMajorLetter(s.ourCallStrain) && differs && g.callLevel == '2' &&
        g.callStrain < s.ourCallStrain) {
        raise(s);
        return;
    }
    // S9.8 Five cards in a suit they have not bid: raise up to the four level.
    if (length >= 5 && g.callBidder != partnerLetter() && differs) {
        if (g.callLevel < '4' || (g.callLevel == '4' && length >= 6) ||
            (g.callLevel == '4' && !ourSideVulnerable())) {
            raise(s);
            return;
        }
    }
    // S9.9a The remaining hands: partner's bid in a major with three cards, both passed.
    if (g.callBidder == partnerLetter() && length == 3 && s.theirSavedMark == kUnset &&
        (g.callLevel == '1' || (g.callLevel == '2' && g.callStrain < s.ourCallStrain)) &&
        s.ourCallStrain > kDiamondLetter && g.combinedPoints >= 7 && isPassedHand() &&
        rhoIsPassedHand()) {
        raise(s);
        return;
    }
    // S9.9b Transfers and Stayman after partner's 2NT.
    if (transferOrStaymanAfterTwoNotrump(s)) return;
    // S9.9c The last raises.
    lastModerateRules(s);
}

}  // namespace

bool contestedSupportRaises(ContestedSecondLocals& s) {
    AGlobal& g = sharedGlobal();
    const std::int32_t length = s.ourCallSuitLength;
    const bool partnerLast = g.callBidder == partnerLetter();
    // S1 They bid our strain again below the four level: game with five cards.
    if (g.callStrain == s.ourCallStrain && byOpponent() && g.callLevel <= '3' && length >= 5) {
        raiseWithGame(s);
        return true;
    }
    // S2 Partner's intermediate jump overcall raised over their four-level bid.
    if (length >= 5 && currentSuitCard(2) >= kTen && g.callLevel == '4' && !partnerLast &&
        s.ourCallLevel == '3' && partnerMadeJumpShift() && ourConvention("myint_OvercallF")) {
        contestedBid(s, '1', s.ourCallStrain, kRaiseBid | kDecidedBid);
        return true;
    }
    // S3 A weak hand with a good four-card fit over their two-level bid: raise.
    bool skipLongFit = false;
    if (g.bidderHcp <= 7) {
        if (g.combinedPoints < 5) {
            skipLongFit = true;
        } else if (g.callLevel == '2' && byOpponent() && length >= 4 &&
                   goodTop(kQueen, kTen)) {
            raise(s);
            return true;
        }
    }
    // S4 A six-card fit with a good top: the slam-minded raise.
    if (!skipLongFit && g.combinedPoints >= 5 && g.callLevel <= '4' && byOpponent() &&
        length >= 6 && goodTop(kQueen, kTen)) {
        raiseWithSlam(s);
        return true;
    }
    // S5 Partner's one-level bid over our weak hand with four cards: raise.
    if (g.combinedPoints >= 4 && g.bidderHcp <= 5 && g.callLevel == '1' && partnerLast &&
        length >= 4 && goodTop(kJack, kTen)) {
        raise(s);
        return true;
    }
    // S6 Fewer than five points: pass.
    if (g.bidderPoints < 5) {
        passWithKeepMark();
        return true;
    }
    // S7 Game reached: our five-level call raised with values and length, else passed.
    if (isGameContract()) {
        if (g.combinedPoints >= 11 && length >= 5 && s.ourCallLevel == '5') {
            raise(s);
            return true;
        }
        if ((g.combinedPoints < 11 || length < 5) && s.ourCallLevel > '4') {
            passWithKeepMark();
            return true;
        }
    }
    // S8 Partner's major at the Advanced level with a good four-card fit: the jump raise.
    if (g.levelAdvanced && partnerLast &&
        (g.curSuit == kSpades || g.curSuit == kHearts) && g.bidderPoints >= 3 &&
        g.bidderPoints <= 6 && length >= 4 && goodTop(kKing, kJack)) {
        if (s.ourCallLevel > '2') {
            passWithKeepMark();
        } else {
            raiseWithJump(s);
        }
        return true;
    }
    // S9 The moderate hands.
    if (g.bidderPoints >= 5 && g.bidderPoints <= 7 && g.bidderHcp <= 7) {
        moderateHands(s);
        return true;
    }
    return false;
}

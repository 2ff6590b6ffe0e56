// The take-out and competitive responses when partner's last call names a suit: raises with
// four-card support, the other calls without it, the answer to partner's take-out double with
// its checks, the fallback rules, and the two endings (a pass recommended over a high
// contract, our highest suit noted).

#include "engine/bidding/continuations/takeout_response_context.h"
#include "engine/bidding/framework/takeout_double_answers.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// How a rule group leaves the branch: through the tail check, straight to the end, or with
// the branch already closed.
enum class Close { kTail, kEnd, kNone };

bool stopper(bool strict) {
    return checkTheirTransferOrBrozel(strict);
}
bool doubleStopper(bool strict) {
    return checkTheirJacobyTransfer(strict);
}
// The current call is neither partner's nor the acting seat's.
bool theirCurrentCall() {
    const char bidder = sharedGlobal().callBidder;
    return !takeoutIsPartner(bidder) && !takeoutIsActing(bidder);
}
bool balanced() {
    return isBalanced();
}
bool acol() {
    return ourConvention("myACOLF");
}

// S3a to S3k: four-card support for partner's suit.
Close fourCardSupport(TakeoutResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const char partners = c.callStrain;
    const bool selfMark = takeoutSelfMark();
    const bool ourSuit = c.highSuit != kNoStrain;
    // S3a. Partner's suit after our side's jump, nobody holding our seat mark.
    if (ourSuit && ourSideMadeJumpBid() && ourSeatMark() == kUnset) {
        c.bidNoted(partners);
        return Close::kTail;
    }
    // S3b. After our jump, partner's right-hand opponent still bidding.
    if (!partnerRhoPassedSinceBid() && ourSideMadeJumpBid() && g.callLevel <= '3' &&
        g.combinedPoints >= 13) {
        c.bidNoted(partners);
        return Close::kEnd;
    }
    // S3c. At the three level with 14 combined points and our seat mark.
    if (!rhoPassedSinceMyBid() && ourSuit && g.callLevel == '3' && g.combinedPoints >= 14 &&
        selfMark) {
        c.bidNoted(partners);
        return Close::kEnd;
    }
    // S3d. Their three-level bid with at most 16 combined points.
    if (!partnerRhoPassedSinceBid() && g.callLevel >= '3' && g.combinedPoints <= 16) {
        c.pass();
        return Close::kTail;
    }
    // S3e. Balanced over partner's one-level minor: notrump.
    if (partners <= kDiamondLetter && g.callLevel == '1' && c.callLevel == '1' &&
        g.callStrain != kNotrumpLetter && balanced()) {
        c.bid(kNotrumpLetter);
        return Close::kTail;
    }
    // S3f. Our own seven-card suit with two honours on top.
    if (c.bidSuitLength >= 7 && g.callLevel <= '2' && selfMark && cardOf(c.bidStrain, 2) >= kJack) {
        c.bid(c.bidStrain);
        return Close::kTail;
    }
    // S3g, S3h. A minimum once our suit is named.
    if ((g.combinedPoints <= 15 && c.theirBidLevel == kUnset && ourSuit) ||
        (c.theirBidStrain != kUnset && rhoPassedSinceMyBid() && ourSuit &&
         g.combinedPoints <= 16)) {
        c.pass();
        return Close::kTail;
    }
    // S3i. A good unbid major beside our minor.
    if (!rhoPassedSinceMyBid() && isMinorLetter(c.highSuit) && g.callLevel <= '3') {
        const char unbid = unbidSuitWithHonour();
        if (unbid >= kHeartLetter) {
            c.bid(unbid);
            return Close::kTail;
        }
    }
    // S3j. A minimum over their saved call at the three level, or at the two with our mark.
    if ((g.combinedPoints <= 15 && g.callLevel >= '3' && c.theirALevel != kUnset && ourSuit) ||
        (g.combinedPoints <= 14 && g.callLevel >= '2' && c.theirALevel != kUnset && selfMark &&
         ourSuit)) {
        c.pass();
        return Close::kTail;
    }
    // S3k. Otherwise the raise, a jump to the three level with 16 combined points.
    c.bidNoted(partners);
    if (g.combinedPoints >= 16 &&
        (g.callLevel < '2' || (g.callLevel == '2' && partners > g.callStrain))) {
        g.newBidLevel = '3';
        setOurJumpBid();
    }
    if (g.callLevel <= '3' && !rhoPassedSinceMyBid() && partners > g.callStrain) {
        return Close::kEnd;
    }
    return Close::kTail;
}

// The opponents bid over partner's call (S4b, S4c): the common conditions.
bool overPartnersCallCommon(const TakeoutResponseContext& c) {
    const AGlobal& g = sharedGlobal();
    return !c.gameForcing && takeoutSelfMark() && c.highSuit == kNoStrain &&
           takeoutIsPartner(c.caller) && g.callLevel <= '2' &&
           (c.longLength < 6 || c.longSuit == 0) && takeoutIsPartner(g.callBidder) &&
           lastOpponentBidByRho() && lhoIsPassedHand() && equalTwoSuiterTopSuit() == '0';
}

// S4a to S4h: without four-card support (or with a passed partner).
Close withoutSupportFirst(TakeoutResponseContext& c, bool& answered) {
    AGlobal& g = sharedGlobal();
    const char partners = c.callStrain;
    const bool selfMark = takeoutSelfMark();
    answered = true;
    // S4a. Partner's major over our minor, raised to game with 16 combined points.
    if (!c.gameForcing && selfMark && partners >= kHeartLetter && c.bidStrain <= kDiamondLetter &&
        g.combinedPoints >= 13 && c.callSuitLength >= 3) {
        c.bid(partners);
        if (g.callLevel <= '3' && g.combinedPoints >= 16) g.newBidLevel = '4';
        return Close::kTail;
    }
    // S4b. Notrump with their suit stopped.
    if (g.bidderPoints >= 14 && overPartnersCallCommon(c) && stopper(true)) {
        c.bid(kNotrumpLetter);
        return Close::kTail;
    }
    // S4c. Partner's suit with three cards, or two headed by the queen.
    if (g.combinedPoints >= 14 &&
        (c.callSuitLength >= 3 || (c.callSuitLength == 2 && cardOf(partners, 1) >= kQueen)) &&
        overPartnersCallCommon(c)) {
        g.newBidLevel = '1';
        c.bid(partners);
        return Close::kTail;
    }
    // S4d. Void in partner's suit: our six-card suit.
    if (!c.gameForcing && takeoutIsPartner(g.callBidder) && selfMark && c.highSuit == kNoStrain &&
        c.callSuitLength == 0 && c.longLength >= 6) {
        g.newBidLevel = '1';
        c.bid(c.longStrain);
        return Close::kTail;
    }
    // S4e. Partner's two-level suit raised over their two-level bid.
    if (g.combinedPoints >= 12 && c.callSuitLength >= 3 && !c.gameForcing && selfMark &&
        c.highSuit == kNoStrain && partners != kNotrumpLetter && takeoutIsPartner(c.caller) &&
        c.callLevel == '2' && g.callLevel == '2' && theirCurrentCall() &&
        g.callBidder != kDoubledMark && c.longLength <= 5 && equalTwoSuiterTopSuit() == '0') {
        g.newBidLevel = '1';
        c.bid(partners);
        return Close::kTail;
    }
    // S4f. Our seat mark and no jump shift by partner: pass, unless our own long suit outranks
    // their two-level bid with their suit stopped and eight playing tricks.
    const bool ownLongSuit =
        c.callLevel >= '2' && c.highSuit == kNoStrain && takeoutIsPartner(c.caller) &&
        !takeoutIsActing(g.callBidder) && g.callBidder != kDoubledMark && g.callLevel == '2' &&
        c.longLength >= 6 && c.longStrain > g.callStrain && stopper(false) &&
        playingTricksLongSuit() + c.longLength >= 8 && cardOf(c.theirBidStrain, 3) == kNoCard;
    if (!c.gameForcing && selfMark && !partnerMadeJumpShift() && !ownLongSuit) {
        c.pass();
        return Close::kTail;
    }
    // S4g. Their one-level suit over partner's, held four long with an honour on top.
    const std::int32_t theirIndex = theirLastBidStrainIndex();
    if (g.bidderPoints >= 13 && theirCurrentCall() && c.callLevel == '1' && theirIndex >= 1 &&
        cardOf(strainChar(theirIndex), 4) != kNoCard &&
        cardOf(strainChar(theirIndex), 1) >= kJack && c.longLength <= 6) {
        c.pass();
        return Close::kTail;
    }
    // S4h. Partner's major with three cards.
    if (g.bidderPoints >= 13 && partners >= kHeartLetter && !rhoPassedSinceMyBid() &&
        ((c.callSuitLength >= 3 && c.callLevel > '1' && c.longLength <= 6) ||
         (c.callSuitLength == 3 && c.callLevel <= '1' && cardOf(partners, 1) >= kJack &&
          c.longLength < 7))) {
        c.bid(partners);
        return Close::kTail;
    }
    answered = false;
    return Close::kTail;
}

// S4i to S4l. True when one of them chose.
bool withoutSupportLater(TakeoutResponseContext& c) {
    const AGlobal& g = sharedGlobal();
    // S4i. A take-out answer above their one-level bid.
    if (theirCurrentCall() && g.callLevel == '1' && g.callStrain <= 'r' &&
        takeoutDoubleResponse(c.bidStrain, c.strain) != 0 && c.strain > g.callStrain) {
        c.decided = 1;
        return true;
    }
    // S4j. Notrump with 15 points and their suit stopped.
    if (g.bidderPoints >= 15 && !rhoPassedSinceMyBid() && stopper(false) &&
        c.theirAStrain == kUnset && g.callLevel <= '2' && balanced()) {
        c.bid(kNotrumpLetter);
        return true;
    }
    // S4k. Notrump with 13 high-card points, their suit doubly stopped and the first unbid
    // suit stopped.
    if (g.bidderHcp >= 13 && c.theirStrain != kUnset &&
        (c.theirAStrain == kUnset || c.theirAStrain == c.theirBidStrain) && doubleStopper(true) &&
        g.callLevel <= '2' && balanced() && firstUnbidSuitStopped()) {
        c.bid(kNotrumpLetter);
        return true;
    }
    // S4l. Short in partner's suit with no long suit: pass.
    if (g.bidderPoints <= 15 && c.callSuitLength <= 2 && !rhoPassedSinceMyBid() &&
        c.longSuit == 0 && equalTwoSuiterTopSuit() == '0') {
        c.pass();
        return true;
    }
    return false;
}

// P5: the answer withdrawn; notrump or our minor instead.
void withdrawnAnswer(TakeoutResponseContext& c) {
    AGlobal& g = sharedGlobal();
    c.decided = 0;
    // P5a. Notrump with their suit doubly stopped and two suits stopped.
    if (c.theirAStrain != kUnset &&
        (g.bidderPoints >= 15 ||
         (g.bidderPoints >= 13 && g.bidderPoints <= 14 && g.callLevel == '2')) &&
        c.callSuitLength <= 2 && c.highSuit == kNoStrain && c.bidStrain <= 'g' &&
        c.callStrain <= 'g' && c.callLevel >= '2' && g.callStrain != kNotrumpLetter &&
        doubleStopper(false) && (balanced() || notFive422() == 0) && stoppedSuitCount(false) >= 2) {
        c.bid(kNotrumpLetter);
        if (g.callLevel == '2' && g.bidderPoints >= 15) {
            setJumpShift(kNotrumpLetter);
            g.newBidLevel = '3';
        }
        return;
    }
    // P5b. Notrump at the two level with their suit stopped.
    if (g.bidderHcp >= 13 && g.callLevel == '2' && stopper(true) && balanced()) {
        c.bid(kNotrumpLetter);
        return;
    }
    // P5c. The opponents silent: our minor with a five-card long suit, else notrump.
    if (c.theirBidStrain == kUnset && g.callLevel == '1' && c.bidStrain <= 'g' &&
        g.callStrain != kNotrumpLetter && c.callLevel == '1' && c.callStrain != kNotrumpLetter &&
        c.bidSuitLength <= 5) {
        const char longSuit = c.longStrain;
        c.bid(c.bidStrain <= kDiamondLetter && c.longSuit >= 1 && cardOf(longSuit, 5) != kNoCard
                  ? c.bidStrain
                  : kNotrumpLetter);
    }
    // P5d. Otherwise the fallback from F2 (F1 needs the opponents silent).
}

// P1 to P5: checks on the chosen answer; the answer stands, becomes notrump, or is withdrawn.
void checkAnswer(TakeoutResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const char answer = c.strain;
    // P1. After partner's jump shift over our mark the answer stands.
    if (takeoutSelfMark() && partnerMadeJumpShift()) {
        g.bidDecidedFlag = 1;
        return;
    }
    // P2. Above our suit and their one-level bid.
    if (answer > c.bidStrain && answer > g.callStrain && answer < kNotrumpLetter &&
        g.callLevel == '1') {
        return;
    }
    // P3. A poor suit below both in a hand without shortness: notrump.
    if (c.theirStrain == kUnset && answer < c.bidStrain && answer < g.callStrain &&
        g.callLevel == '1' && !hasVoid() && !hasSingleton() && cardOf(answer, 1) <= kTen &&
        cardOf(answer, 5) == kNoCard) {
        c.strain = kNotrumpLetter;
        return;
    }
    // P4. The answer stands. At the two level it is withdrawn only over the opponents' bid:
    // over partner's own two-level bid it stands, as this check reads, and P5 is not tried.
    const bool twoLevelOverThem = g.callLevel == '2' && !takeoutIsPartner(g.callBidder) &&
                                  answer > g.callStrain && g.callStrain <= 'r';
    if (!(answer > c.bidStrain) || (!(answer > g.callStrain) && g.callStrain < kSpadeLetter) ||
        !(g.callLevel == '1' || twoLevelOverThem)) {
        return;
    }
    // P5. Withdrawn.
    withdrawnAnswer(c);
}

// The take-out answer (S4m): spades from a 4-4-4-1 hand, else the answer to the double, with
// its checks. False when no answer was found.
bool takeoutAnswer(TakeoutResponseContext& c) {
    const AGlobal& g = sharedGlobal();
    // T1. Four spades in a 4-4-4-1 hand at the one level.
    if (c.callStrain != kNotrumpLetter && g.callLevel == '1' && c.highSuit == kNoStrain &&
        g.callStrain != kSpadeLetter && c.callStrain != kSpadeLetter &&
        c.bidStrain != kSpadeLetter && cardOf(kSpadeLetter, 4) != kNoCard && notFour441() == 0) {
        c.bid(kSpadeLetter);
        checkAnswer(c);
        return true;
    }
    // T2. The answer to partner's take-out double.
    if (takeoutDoubleResponse(c.bidStrain, c.strain) != 0) {
        c.decided = 1;
        checkAnswer(c);
        return true;
    }
    return false;
}

// F1 to F15: the fallback rules after the take-out answer.
Close fallback(TakeoutResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const bool silent = c.theirBidStrain == kUnset;  // T0
    const bool partnerOneLevel = c.callLevel == '1' && c.callStrain != kNotrumpLetter;
    bool late = false;
    bool toF3 = false;
    // F1. Our long minor again, a five-four hand, the opponents silent.
    if (!c.decided && silent && isFiveFour() != 0 && g.callLevel == '1' && c.bidStrain <= 'g' &&
        partnerOneLevel && g.callStrain != kNotrumpLetter &&
        ((c.bidStrain == kClubLetter && c.bidSuitLength >= 5) ||
         (c.bidStrain == kDiamondLetter && c.bidSuitLength >= 4))) {
        c.bid(c.bidStrain);
        late = true;
        toF3 = true;
    }
    // F2. Notrump below partner's suit with a flat hand, or our six-card suit again.
    if (!toF3) {
        if (c.decided) {
            late = false;
        } else if (g.levelAdvanced && silent && g.callLevel == '1' && c.bidStrain <= kHeartLetter &&
                   c.strain != kNoStrain && c.strain < c.callStrain &&
                   g.callStrain != kNotrumpLetter && partnerOneLevel && c.bidSuitLength <= 5 &&
                   (c.longSuit == 0 || cardOf(c.longStrain, 2) < kJack || notFour333() == 0 ||
                    notFour432() == 0)) {
            c.bid(kNotrumpLetter);
            late = true;
        } else if (c.bidSuitLength >= 6 && ourSideFlagF() != 0 && c.callStrain != c.bidStrain) {
            c.bid(c.bidStrain);
            return Close::kEnd;
        } else {
            late = false;
        }
    }
    const Close settled = late ? Close::kEnd : Close::kTail;
    // F3. Nothing chosen over their two-level bid: pass.
    if (!c.gameForcing && !c.decided && !partnerRhoPassedSinceBid() && g.callLevel >= '2' &&
        c.strain > g.callStrain) {
        c.pass();
        return settled;
    }
    // F4. Partner's suit with four cards, above their suit.
    if (!c.decided && c.theirStrain != kUnset && c.callSuitLength >= 4 && c.bidStrain <= 'g' &&
        g.callLevel <= '2' && c.callStrain > c.theirStrain) {
        c.bid(c.callStrain);
        return Close::kEnd;
    }
    // F5. Notrump over partner's 1S after our 1H, the opponents silent.
    if (!c.decided && silent && g.callLevel == '1' && c.bidStrain == kHeartLetter &&
        g.callStrain != kNotrumpLetter && c.callLevel == '1' && c.callStrain == kSpadeLetter &&
        c.bidSuitLength <= 5 &&
        (c.longSuit == 0 || cardOf(c.longStrain, 2) < kJack || balanced()) &&
        (!acol() || g.bidderHcp >= 15)) {
        c.bid(kNotrumpLetter);
        return Close::kEnd;
    }
    // F6. Notrump over partner's 1D after our 1C, balanced.
    if (!c.decided && silent && c.callStrain == kDiamondLetter && c.callStrain > c.bidStrain &&
        g.callLevel == '1' && g.callStrain != kNotrumpLetter && c.callLevel == '1' &&
        c.bidStrain <= kClubLetter && balanced()) {
        c.bid(kNotrumpLetter);
        return Close::kEnd;
    }
    // F7. Notrump over partner's higher one-level suit, balanced.
    if (!c.decided && silent && c.callStrain > c.bidStrain && g.callLevel == '1' &&
        g.callStrain != kNotrumpLetter && c.callLevel == '1' && balanced() &&
        (!acol() || g.bidderHcp >= 15)) {
        c.bid(kNotrumpLetter);
        return Close::kEnd;
    }
    // F8. A weak hand short in partner's suit over their one-level bid: pass.
    if (!c.decided && g.bidderHcp <= 12 && g.callLevel <= '1' && !takeoutIsPartner(g.callBidder) &&
        g.callBidder != kDoubledMark && !takeoutSelfMark() && c.theirBidStrain != kUnset &&
        c.callSuitLength <= 2) {
        c.pass();
        return settled;
    }
    // F9. Partner's cue bid of their suit: notrump with it stopped.
    if (!c.decided && !silent && g.callLevel <= '3' && c.callStrain == c.theirStrain &&
        stopper(false) && balanced()) {
        c.bid(kNotrumpLetter);
        return Close::kEnd;
    }
    // F10. Partner's major with three cards headed by the ten, short in their suit.
    if (!c.decided && c.theirStrain != kUnset && c.callStrain >= kHeartLetter &&
        c.callSuitLength >= 3 && cardOf(c.callStrain, 1) >= kJack && g.combinedPoints >= 16 &&
        shortInTheirStrain()) {
        c.bid(c.callStrain);
        return Close::kEnd;
    }
    // F11. Partner's two-level minor over ours: notrump with their suit stopped.
    if (!c.decided && c.bidStrain <= kDiamondLetter && c.callLevel == '2' &&
        isMinorLetter(c.callStrain) && g.callLevel <= '2' && c.theirStrain != kUnset &&
        balanced() && stopper(false)) {
        c.bid(kNotrumpLetter);
        return Close::kEnd;
    }
    // F12. Our suit again with a long suit headed by two honours.
    if (!c.decided && c.longSuit >= 1 && cardOf(c.longStrain, 2) >= kJack) {
        c.bid(c.bidStrain);
        return Close::kEnd;
    }
    // F13. Game forced below game: notrump.
    if (!c.decided && c.gameForcing && c.longLength <= 6 && !isGameContract()) {
        c.bid(kNotrumpLetter);
        return Close::kEnd;
    }
    // F14. Our last-bid suit again at the one or two level, whether or not a bid is chosen.
    if (g.callLevel <= '2') {
        const bool longOverMajor = c.callStrain >= kHeartLetter && c.longLength >= 6;
        if (longOverMajor && silent && c.strain > c.bidStrain) {
            c.bid(c.bidStrain);
            return Close::kEnd;
        }
        if (g.callLevel <= '1' && silent &&
            ((c.strain >= kHeartLetter && longOverMajor) ||
             (c.strain < kHeartLetter && c.longLength >= 6))) {
            c.bid(c.bidStrain);
            return Close::kEnd;
        }
    }
    // F15.
    return settled;
}

// End: our highest suit noted when the bid is partner's suit, or the suit the opponents'
// modern take-out answer showed after their redouble.
void endBookkeeping(TakeoutResponseContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.strain == c.callStrain) {
        raiseOurHighestSuitBid(c.callStrain);
        return;
    }
    if (theirSideBidFlag() && g.redoublerLetter == g.actingLetter &&
        theirConvention("myModernTkOutResponseF") && c.strain == g.auctionCharsA[2]) {
        raiseOurHighestSuitBid(c.strain);
    }
}

// Tail: a pass recommended over a three-level contract, or over partner's two-level bid
// above our answer, while our right-hand opponent is still bidding; else End.
void tailCheck(TakeoutResponseContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!rhoPassedSinceMyBid() &&
        (g.callLevel > '2' ||
         (g.callLevel == '2' && c.strain < g.callStrain && takeoutIsPartner(g.callBidder)))) {
        c.pass();
        if (c.decided && c.strain == c.callStrain) raiseOurHighestSuitBid(kNoStrain);
        return;
    }
    endBookkeeping(c);
}

void close(TakeoutResponseContext& c, Close how) {
    if (how == Close::kTail) tailCheck(c);
    if (how == Close::kEnd) endBookkeeping(c);
}

// The branch's rules up to the fallback.
Close suitBranchRules(TakeoutResponseContext& c) {
    const AGlobal& g = sharedGlobal();
    const char partners = c.callStrain;
    // S1. Partner's suit is ours, and we hold at most three of it.
    if (c.bidSuitLength <= 3 && partners == c.bidStrain) {
        c.pass();
        return Close::kTail;
    }
    // S2. Opposite a passed partner with exactly 12 points and support.
    if (partnerIsPassedHand() && g.bidderPoints == 12 && partners == c.bidStrain &&
        !partnerHasPassed() &&
        (c.callSuitLength > 3 || (c.callSuitLength == 3 && isMajorLetter(partners) && !acol()) ||
         (c.callSuitLength == 3 && isMinorLetter(partners) && cardOf(partners, 1) >= kJack))) {
        c.pass();
        return Close::kTail;
    }
    if (c.callSuitLength >= 4 && !partnerHasPassed()) return fourCardSupport(c);
    bool answered = false;
    const Close first = withoutSupportFirst(c, answered);
    if (answered) return first;
    if (withoutSupportLater(c)) return Close::kTail;
    // S4m. The take-out answer; without one, the fallback from partner's suit.
    if (!takeoutAnswer(c)) sharedGlobal().curSuit = partnerLastCallStrainIndex();
    return fallback(c);
}

}  // namespace

void takeoutSuitBranch(TakeoutResponseContext& c) {
    close(c, suitBranchRules(c));
}

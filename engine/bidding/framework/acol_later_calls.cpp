#include "engine/bidding/framework/acol_later_calls.h"

#include <cstddef>
#include <cstdint>

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/framework/takeout_double_answers.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

constexpr char kFit = 0;  // a bid whose level makeCall fits

struct Auction {
    Suit ourSuit;                                  // OI
    char theirStrain;                              // TS
    char ourBid, ourBidder;                        // OLs, OLb
    char savedD, savedDBidder;                     // D2, D3
    char lastLevel, lastStrain;                    // LC1, LC2
    char theirLevelA, theirStrainA, theirBidderA;  // TA1, TA2, TA3
    char theirLevel, theirBid;                     // TL1, TL2
    std::int32_t lastCallLength;                   // LCL
    std::int32_t ourBidLength;                     // LB
    Suit longSuit;                                 // L
    std::int32_t longLength;                       // N
    std::int32_t points, hcp, combined;            // P, H, C
    bool partnerBidLast;
};

bool major(char strain) {
    return isMajorLetter(strain);
}

bool minorOrBelow(char strain) {
    return strain <= kDiamondLetter;
}

// Bids the strain, at the level given (kFit leaves the level to makeCall); with raise the
// strain becomes the side's highest suit named, with decided the bid is not refused as weak.
void bid(char strain, char level, bool raise = false, bool decided = false) {
    AGlobal& g = sharedGlobal();
    if (level != kFit) g.newBidLevel = level;
    if (decided) g.bidDecidedFlag = 1;
    makeCall(strain);
    if (raise) raiseOurHighestSuitBid(strain);
}

void pass() {
    recordPass();
    countPassForLho();
    sharedGlobal().keepContractMark = 1;
}

// A double the auction does not allow (their bid already doubled by partner, or redoubled) is
// not made: the seat passes instead, which leaves partner's double in.
void penaltyDouble() {
    if (!doubleIsLegalNow()) {
        pass();
        return;
    }
    recordDouble();
    recordDoubleOrRedouble();
    markLastBidder();
}

void takeoutDouble() {
    if (!doubleIsLegalNow()) {
        pass();
        return;
    }
    sharedGlobal().auctionFlagD = 1;
    copyBidFlagToOurSide();
    recordDoubleOrRedouble();
    markLastBidder();
}

// Four cards or a good three in our last bid's suit: enough to rebid it.
bool rebiddable(const Auction& a, std::int32_t length) {
    return a.lastCallLength >= length + 1 ||
           (a.lastCallLength == length && workRank(a.ourSuit, 1) >= kJack);
}

bool noVoid() {
    return !hasVoid();
}

// Branch I: our last call was a cue bid of their suit.
bool overTheirSuit(const Auction& a) {
    AGlobal& g = sharedGlobal();
    // 1. Balanced with their suit held: notrump.
    if (g.callLevel < '3' && isBalanced() && checkTheirTransferOrBrozel(false)) {
        bid(kNotrumpLetter, '1', false, true);
        return true;
    }
    // 2. Weak with our suit: back to it.
    if (a.combined < 10 && a.ourBidLength > 3) {
        bid(a.ourBid, kFit, true);
        return true;
    }
    // 3. Otherwise the best suit, a major by default.
    const char fallback =
        a.lastStrain == kHeartLetter || (a.lastStrain != kSpadeLetter && lengthOfSuit(kSpades) >= 2)
            ? kSpadeLetter
            : kHeartLetter;
    char strain = kNoStrain;
    if (takeoutDoubleResponse(fallback, strain) != 1 || strain == a.lastStrain) {
        strain = fallback;
    }
    bid(strain, '1', false, true);
    return true;
}

// II-c, 13 points or more. Every bid in partner's strain makes it the side's highest suit.
bool strongHand(const Auction& a) {
    AGlobal& g = sharedGlobal();
    const auto bidC = [&](char strain, char level) { bid(strain, level, strain == a.lastStrain); };
    const bool ourMinor = isMinorLetter(a.ourBid);
    // 8. The cue bid of their suit: forcing to game.
    const auto cueBid = [&] {
        // Without a strain of theirs there is nothing to cue-bid: pass.
        if (!isSuitLetter(a.theirStrain) && a.theirStrain != kNotrumpLetter) {
            pass();
            return true;
        }
        bidC(a.theirStrain, '1');
        if (g.alertConsultM) g.callAlertFlags[kAlertConsultManual] = 1;
        setOurSideGameForcing(1);
        setOurSideFlagB();
        return true;
    };
    // 9. Notrump with both minors held short, else the cue bid.
    const auto notrumpOrCue = [&] {
        if (a.hcp >= 12 && a.theirBid != a.ourBid && g.callLevel <= '3' &&
            a.lastStrain == kNotrumpLetter && a.lastLevel == '2' &&
            (a.theirBid == kHeartLetter || a.theirBid == kSpadeLetter ||
             a.theirBid == kNotrumpLetter) &&
            lengthOfSuit(kClubs) <= 5 && lengthOfSuit(kDiamonds) <= 5 && noVoid()) {
            bidC(kNotrumpLetter, '1');
            return true;
        }
        return cueBid();
    };
    // 1. Game is reached.
    if (isGameContract()) {
        pass();
        return true;
    }
    // 2. Partner's hearts over their spades: game.
    if (ourMinor && a.lastStrain == kHeartLetter && a.theirBid == kSpadeLetter) {
        bidC(kHeartLetter, '4');
        return true;
    }
    // 3. A fit with shortness: game in partner's suit.
    if (ourMinor && a.ourBid == a.savedD && g.callLevel < '4' && a.lastCallLength >= 5 &&
        a.combined >= 16 &&
        (hasVoid() || (hasSingleton() && (!singletonHonourNotAce() || a.combined >= 20)))) {
        if (g.callLevel == '2') {
            bid(a.lastStrain, '4', true);
            setOurJumpBid();
        } else {
            bid(a.lastStrain, '1', true);
        }
        return true;
    }
    // 4. Slam values in our suit: ask for aces.
    const Suit theirSuit = theirLastBidStrainIndex();
    if (g.callLevel == '3' && a.lastStrain == a.ourBid && lengthOfSuit(theirSuit) < 3 &&
        workRank(theirSuit, 1) == kAce && a.hcp >= 20 && aceCount() >= 3 && a.lastCallLength >= 2 &&
        !slamAskUnsafe()) {
        raiseOurHighestSuitBid(a.lastStrain);
        Flag decided = 0;
        char strain = kNoStrain;
        askForAcesFourNotrump(decided, strain);
        makeCall(strain);
        return true;
    }
    // 5. A long minor with aces facing partner's 1NT: ask with Gerber.
    const std::int32_t aces = aceCount();
    if (ourMinor && a.longLength >= 5 && strainChar(a.longSuit) == a.ourBid && g.callLevel == '1' &&
        a.lastStrain == kNotrumpLetter && a.hcp >= 15 && hasSingleton() &&
        (aces >= 3 || (aces == 2 && a.theirBid == suitWithLength(1))) &&
        kingFirstOrSecond(a.longSuit)) {
        suspendConventionSwitches();
        Flag decided = 0;
        char strain = kNoStrain;
        askForAcesFourNotrump(decided, strain);
        makeCall(strain);
        return true;
    }
    // 6. Our minor.
    if (ourMinor) {
        if (g.callLevel == '2' && a.lastStrain == kNotrumpLetter && a.hcp >= 15 && noVoid()) {
            bidC(kNotrumpLetter, '4');
            setOurJumpBid();
            return true;
        }
        if (g.callLevel <= '3' && (isMinorLetter(a.lastStrain) || a.lastStrain == kNotrumpLetter) &&
            a.theirBid == kSpadeLetter) {
            bidC(kNotrumpLetter, '3');
            return true;
        }
        if (isMinorLetter(a.lastStrain) && g.callLevel < '4' && isBalanced() &&
            checkTheirTransferOrBrozel(true)) {
            bidC(kNotrumpLetter, '3');
            return true;
        }
        if (a.lastStrain == kSpadeLetter && a.theirBid == kHeartLetter &&
            (a.lastCallLength < 4 || a.combined < 20)) {
            const bool minimum = a.combined - shortHonourCount() < 13 && a.partnerBidLast;
            bidC(kSpadeLetter, minimum ? '1' : '4');
            return true;
        }
        if (major(a.lastStrain) && g.callLevel < '5' && isMinorLetter(a.theirBid) &&
            a.lastCallLength > 3) {
            bidC(a.lastStrain, '4');
            return true;
        }
        if (g.callLevel < '4' && a.lastStrain == kNotrumpLetter && a.theirBid == kHeartLetter) {
            bidC(kNotrumpLetter, '3');
            return true;
        }
        if (a.theirLevel >= '3' && a.ourBid == a.savedD && a.lastCallLength >= 3 &&
            !isGameContract()) {
            bidC(a.lastStrain, '1');
            return true;
        }
        return cueBid();
    }
    // 7. Our major or notrump; without a bid of our own, the cue bid.
    if (!major(a.ourBid) && a.ourBid != kNotrumpLetter) return cueBid();
    if (a.theirBid == kHeartLetter || a.theirBid == kSpadeLetter || a.theirBid == kNotrumpLetter ||
        a.lastCallLength < 4) {
        return notrumpOrCue();
    }
    if (a.lastStrain == kHeartLetter || a.lastStrain == kSpadeLetter) {
        bidC(a.lastStrain, '4');
        return true;
    }
    if (a.lastStrain == kNotrumpLetter && a.lastLevel == '1' && g.callLevel < '4') {
        bidC(kNotrumpLetter, '3');
        return true;
    }
    return cueBid();
}

// II-b, 10 to 12 points.
bool invitationalHand(const Auction& a) {
    AGlobal& g = sharedGlobal();
    const char level = g.callLevel;
    const char lc = a.lastStrain;
    const bool ourLow = a.ourBid < kHeartLetter;
    // 1. A long suit of partner's beside our short one.
    if (a.ourBid != lc && a.ourBid > 'g' && lc > 'g' && lc != kNotrumpLetter &&
        a.lastCallLength > 3 && a.points > 10 && a.ourBidLength + 2 < a.lastCallLength) {
        const Suit partners = partnerLastCallStrainIndex();
        const bool queenSecond = workRank(partners, 2) >= kQueen;
        bid(lc, queenSecond && a.points >= 12 ? '4' : '1', true);
        return true;
    }
    // 2. Support for partner's suit, or our own suit again.
    if (a.ourSuit <= 2) {
        if (a.ourSuit != g.curSuit && a.ourBidLength <= 1 && rebiddable(a, 3)) {
            if (a.lastCallLength >= 5 && level <= '3' && a.ourBidLength == 0 && a.combined >= 15) {
                bid(lc, '4', true);
                setOurJumpBid();
            } else {
                bid(lc, kFit, true);
            }
            return true;
        }
        if (a.ourBid == lc && rebiddable(a, 3)) {
            rebidOurLastStrain(true);
            return true;
        }
    }
    // 3. Spades raised to three.
    if (a.ourBid == kSpadeLetter && lc == kSpadeLetter && a.lastLevel == '3' && rebiddable(a, 2)) {
        rebidOurLastStrain(true);
        return true;
    }
    // 4. Notrump after our jump.
    if (level == '3' && ourSideMadeJumpBid() && minorOrBelow(lc) && isBalanced() &&
        checkTheirTransferOrBrozel(false)) {
        bid(kNotrumpLetter, '1');
        return true;
    }
    // 5. Partner's major over our minor.
    if (level < '4' && a.lastCallLength > 3 && lc > 'g' && ourLow && a.theirBid > 'g') {
        if (notFour333() == 0 && checkTheirTransferOrBrozel(true)) {
            if (a.hcp >= 10) {
                bid(kNotrumpLetter, level == '1' ? '2' : '3');
                setJumpShift(kNotrumpLetter);
            } else {
                bid(kNotrumpLetter, kFit);
            }
        } else if (a.combined >= 13) {
            bid(lc, '4', true);
            if (a.lastLevel == '2') setOurJumpBid();
        } else {
            bid(lc, kFit, true);
        }
        return true;
    }
    // 6. A balanced hand facing 1NT.
    if (level < '3' && (a.hcp >= 10 || (a.hcp == 9 && level == '1')) && a.hcp <= 12 &&
        lc == kNotrumpLetter && a.lastLevel == '1' &&
        (isBalanced() || (isMinorLetter(strainChar(a.longSuit)) && noVoid() && !hasSingleton()))) {
        notrumpBidByHcp();
        return true;
    }
    const bool majorFour = lengthOfSuit(kSpades) >= 4 || lengthOfSuit(kHearts) >= 4;
    // 7. Partner's major game reached, without aces: pass.
    if (ourLow && major(lc) && a.lastLevel == '4' && majorFour && a.points > 10 &&
        a.combined < 13 && aceCount() < 2) {
        pass();
        return true;
    }
    // 8. Partner's major with a four-card major of ours: notrump with their suit held, made as
    //    the first rule over their suit makes it (the cheapest notrump, decided); only its
    //    stopper test is asked here, not its balance or level. That rule is the one first
    //    rule that asks this same stopper test, and it answers it with notrump. The first rule
    //    of this branch (a raise of partner's suit) asks no stopper: read as it, their suit
    //    held would only pick between two raises of partner's major, a stopper deciding a
    //    jump to game, while the raise is already this rule's call. The notrump is natural
    //    (no ace ask is recorded): over partner's game in a major it would be 4NT, which
    //    partner takes for an ace ask he cannot answer, so the game stands instead.
    if (major(lc) && ourLow && majorFour && a.points > 10 &&
        (notFour333() == 0 || a.points >= 12)) {
        if (checkTheirTransferOrBrozel(false)) {
            if (level >= '4') {
                pass();
                return true;
            }
            bid(kNotrumpLetter, '1', false, true);
        } else {
            bid(lc, '1', true);
        }
        return true;
    }
    // 9. Four-card support for partner's major.
    if (ourLow && major(lc) && a.lastCallLength > 3 &&
        (a.lastLevel == '3' || (a.lastLevel == '2' && !rhoPassedSinceMyBid())) &&
        (!isGameContract() ||
         (level < '5' && g.callStrain < lc && !rhoPassedSinceMyBid() && partnerMadeJumpShift()))) {
        if (level < '4' && a.combined >= 13 && a.lastCallLength >= 5) {
            bid(lc, '4', true);
            setOurJumpBid();
        } else {
            bid(lc, '1', true);
        }
        return true;
    }
    // 10. Four-card support for partner's suit above ours.
    if (level < '4' && a.lastCallLength > 3 && lc > 'g' && ourLow) {
        if (a.combined >= 13) {
            bid(lc, '4', true);
            if (a.lastLevel == '2') setOurJumpBid();
        } else {
            bid(lc, '1', true);
        }
        return true;
    }
    // 11. Support with shortness in our own suit.
    if (lc != a.ourBid && level < '4' && a.lastCallLength > 3 && a.ourBidLength <= 1) {
        bid(lc, '1', true);
        return true;
    }
    // 12. Notrump with the majors held, support, our own suit, or notrump facing 1NT.
    if (level < '3' && a.hcp >= 10 && a.hcp <= 12 && isMinorLetter(lc) && lc == a.ourBid &&
        suitStopper(kSpades) && suitStopper(kHearts) && isBalanced()) {
        notrumpBidByHcp();
        return true;
    }
    if (level < '4' && major(lc) && a.ourBid != lc && a.lastCallLength > 3) {
        bid(lc, kFit, true);
        return true;
    }
    if (level < '4' && rebiddable(a, 3)) {
        rebidOurLastStrain(true);
        return true;
    }
    if (level < '3' && a.points > 10 && lc == kNotrumpLetter && a.lastLevel == '1' &&
        isBalanced()) {
        notrumpBidByHcp();
        return true;
    }
    // 13. Our minor again over a four-level call.
    if (a.lastLevel == '4' && level < '5' && !a.partnerBidLast && isMinorLetter(lc) &&
        lc == a.ourBid && a.lastCallLength > 3 && a.combined >= 12) {
        rebidOurLastStrain(false);
        return true;
    }
    // 14. A long suit of our own when partner's minor is short.
    if (lc < a.theirStrainA && a.lastLevel == '3' && lc == a.ourBid && a.lastCallLength < 2 &&
        a.longLength > 5 && a.longSuit != theirLastBidStrainIndex() && lc != kNotrumpLetter) {
        bid(strainChar(a.longSuit), '1');
        return true;
    }
    // 15. Partner's three-level suit beside their opening.
    if (lc != kNotrumpLetter && a.lastLevel == '3' &&
        ((a.theirLevelA == '2' && lc < a.theirStrainA) ||
         (a.theirLevelA == '3' && a.theirStrainA < lc))) {
        bid(lc, '1', true);
        return true;
    }
    // 16. A good long suit of ours facing 2NT.
    if (level < '4' && a.hcp >= 10 && lc == kNotrumpLetter && a.lastLevel == '2' &&
        (a.ourBidLength > 4 || (a.ourBidLength > 3 && a.ourBid != kClubLetter)) &&
        workRank(a.ourSuit, 1) >= kJack) {
        rebidOurLastStrain(false);
        return true;
    }
    // 17. Notrump after partner's jump shift.
    if (level == '2' && lc == kNotrumpLetter && g.callStrain == kNotrumpLetter && a.hcp >= 9 &&
        noVoid() && !hasSingleton() && partnerMadeJumpShift()) {
        bid(kNotrumpLetter, '1');
        return true;
    }
    // 18. Two different minors, balanced.
    if (level == '2' && a.hcp >= 10 && a.hcp <= 12 && isMinorLetter(lc) &&
        isMinorLetter(a.ourBid) && lc != a.ourBid && isBalanced()) {
        if (checkTheirTransferOrBrozel(true)) {
            bid(kNotrumpLetter, '1');
            return true;
        }
        if (a.ourBidLength >= a.lastCallLength && a.partnerBidLast) {
            rebidOurLastStrain(false);
            return true;
        }
    }
    // 19. Our own long suit again.
    if (a.partnerBidLast &&
        ((a.ourBidLength >= 5 && a.ourBid > g.callStrain) ||
         (level == '3' && lc >= kHeartLetter && a.ourBidLength >= 2 && a.ourBid == g.callStrain &&
          a.combined >= 8 && ourSideMadeJumpBid()))) {
        bid(a.ourBid, kFit, true);
        return true;
    }
    // 20. Back to our suit over partner's four-level minor.
    const Suit partners = partnerLastCallStrainIndex();
    if (level == '4' && a.ourBid < lc && isMinorLetter(lc) && lengthOfSuit(partners) < 5 &&
        a.ourBidLength > 3 && a.ourBid != g.callStrain && a.partnerBidLast && a.combined >= 12) {
        bid(a.ourBid, kFit, true);
        return true;
    }
    // 21. A six-card suit facing 1NT, else pass.
    if (a.theirBidderA == kUnset && a.lastLevel == '1' && lc == kNotrumpLetter &&
        a.longLength >= 6 && a.longSuit != theirLastBidStrainIndex()) {
        bid(strainChar(a.longSuit), kFit);
        return true;
    }
    pass();
    return true;
}

// II-a, 6 to 9 points: rule 8's steps, with curSuit at their suit.
bool weakHandAfterSavedCall(const Auction& a) {
    AGlobal& g = sharedGlobal();
    const char level = g.callLevel;
    const char lc = a.lastStrain;
    const bool ourLow = a.ourBid < kHeartLetter;
    const bool acting = g.auctionCharB == g.actingLetter;
    // 8.1. Their contract fails: double.
    if (((level == '3' && a.hcp >= 8) || (level > '3' && a.hcp >= 11)) && !rhoPassedSinceMyBid() &&
        enoughTricksInContractSuit() && lengthCoversCallLevel()) {
        penaltyDouble();
        return true;
    }
    // 8.2. Five spades beside partner's hearts.
    if (minorOrBelow(a.theirBid) && a.lastLevel == '4' && a.savedD == kHeartLetter &&
        lengthOfSuit(kSpades) == 5 && lengthOfSuit(kHearts) == 3) {
        bid(kSpadeLetter, '1');
        return true;
    }
    // 8.3. Partner's major raised.
    if (a.lastLevel == '3' && !isGameContract() &&
        (ourSideMadeJumpBid() || (a.theirLevel == '3' && a.theirBid < lc)) && major(lc) &&
        lc == a.ourBid && a.combined >= 9) {
        bid(lc, '1', true, true);
        return true;
    }
    // 8.4. Notrump after partner's jump shift.
    if (partnerMadeJumpShift() && level <= '3' && lc == kNotrumpLetter && a.lastLevel == '2' &&
        a.hcp >= 8 && noVoid() &&
        (a.longLength <= 4 || (a.longLength == 5 && isMinorLetter(strainChar(a.longSuit))))) {
        bid(kNotrumpLetter, '1', false, true);
        return true;
    }
    // 8.5. Support for partner's new major.
    if ((a.lastLevel == '3' && partnerMadeJumpShift() && major(lc) && a.combined >= 9 &&
         lc != a.ourBid && g.callStrain < lc && a.lastCallLength > 3 && !a.partnerBidLast) ||
        (a.lastLevel == '2' && a.lastCallLength > 5 && level < '4' && major(lc) &&
         a.combined >= 7 && lc != a.ourBid && g.callStrain < lc && !a.partnerBidLast)) {
        bid(lc, '1', true, true);
        return true;
    }
    const bool theirFirstBid = a.theirBidderA != kUnset;
    // 8.6. Partner's game in a major with our equal length: pass.
    if (a.partnerBidLast && level == '4' && ourLow && major(lc) && lc != a.ourBid &&
        theirFirstBid && a.ourBidLength == a.lastCallLength && a.ourBidLength > 3) {
        pass();
        return true;
    }
    // 8.7. Back to our suit (clubs only under ACOL).
    if (a.partnerBidLast && lc != a.ourBid && lc != kNotrumpLetter && theirFirstBid &&
        a.ourBidLength >= a.lastCallLength &&
        !(isMinorLetter(a.ourBid) && major(lc) && a.lastCallLength > 3) &&
        (a.ourBid != kClubLetter || ourConvention("myACOLF"))) {
        bid(a.ourBid, '1', true, true);
        return true;
    }
    // 8.8. A six-card fit for partner's suit.
    if (a.lastLevel <= '3' && a.lastCallLength >= 6 && !isGameContract() && a.combined >= 12 &&
        lc != a.ourBid && lc != kNotrumpLetter) {
        bid(lc, '1', true, true);
        return true;
    }
    // 8.9. Notrump after partner's jump shift.
    if (lc == kNotrumpLetter && level < '4' && a.hcp >= 9 && a.hcp <= 15 && noVoid() &&
        (a.longLength < 7 || isMinorLetter(strainChar(a.longSuit))) && partnerMadeJumpShift()) {
        bid(kNotrumpLetter, '1');
        return true;
    }
    // 8.10. Four-card support for partner's major over our minor.
    if (a.partnerBidLast && isMinorLetter(a.ourBid) && major(lc) && lc != a.ourBid &&
        theirFirstBid && a.lastCallLength > 3 && a.ourBidLength >= a.lastCallLength &&
        g.callStrain <= lc && a.combined >= 10) {
        bid(lc, '1', true, true);
        return true;
    }
    // 8.11. Our major raised after our jump.
    if (a.lastLevel == '3' && a.theirBid < kHeartLetter && !isGameContract() && acting &&
        ourSideMadeJumpBid() && major(lc) && lc == a.ourBid && a.lastCallLength >= 2 &&
        a.partnerBidLast) {
        bid(lc, '1', true, true);
        return true;
    }
    // 8.12. Notrump after our jump.
    if (ourSideMadeJumpBid() && a.hcp >= 8 && level == '3' && ourLow && isBalanced() &&
        checkTheirTransferOrBrozel(true)) {
        bid(kNotrumpLetter, '1', false, true);
        return true;
    }
    // 8.13. Partner's suit at the one level with values.
    if (level == '1' && ourLow &&
        (lc == kHeartLetter || lc == kSpadeLetter || lc == kNotrumpLetter) &&
        a.lastCallLength > 3 && a.hcp >= 10) {
        bid(lc, '1');
        return true;
    }
    // 8.14. Partner's three-level major with four-card support.
    if (a.lastLevel == '3' && level == '3' && major(lc) && a.combined >= 9 && lc != a.ourBid &&
        lc == g.callStrain && a.lastCallLength >= 4 && a.partnerBidLast &&
        (partnerMadeJumpShift() || (a.theirBid > lc && a.theirLevel == '2'))) {
        bid(lc, '1', true, true);
        return true;
    }
    // 8.15. Partner's three-level major with five cards.
    if (a.lastLevel == '3' && a.theirBid < kHeartLetter && a.theirLevelA >= '2' &&
        !isGameContract() && acting && major(lc) && a.lastCallLength >= 5 && a.partnerBidLast &&
        a.combined >= 9) {
        bid(lc, '1', true, true);
        return true;
    }
    // 8.16. Game after partner's jump shift.
    if (partnerMadeJumpShift() && a.theirBid >= kHeartLetter && level <= '3' && acting &&
        a.lastLevel <= '3' && major(lc) && a.hcp >= 8 && a.lastCallLength > 3) {
        bid(lc, '4', true, true);
        if (a.lastLevel < '3') setOurJumpBid();
        return true;
    }
    // 8.17. Support over their competition.
    if (a.theirBid >= kHeartLetter && level <= '3' && acting && a.lastLevel == '2' && major(lc) &&
        a.lastCallLength > 3 && a.combined >= 10 && a.theirStrainA != a.theirBid &&
        g.callBidder != partnerLetter() && g.callBidder != kDoubledMark &&
        g.callBidder != g.actingLetter && a.theirBidderA == theirLastBid(kCallLetter)) {
        bid(lc, kFit, true, true);
        return true;
    }
    // 8.18. Back to our minor with the longer holding.
    if (lc != a.ourBid && !isGameContract() && a.combined >= 9 && a.lastLevel >= '2' &&
        a.partnerBidLast && lc != kNotrumpLetter && isMinorLetter(a.ourBid) &&
        a.theirStrain != lc && a.lastCallLength <= 3 && a.ourBidLength >= a.lastCallLength) {
        bid(a.ourBid, '1', true, true);
        return true;
    }
    // 8.19. A passed hand with a fit and a void in their suit. When the opponents have bid no
    //      suit (only notrump) and the hand has no void, there is no void in their suit to show:
    //      their "no suit" and the hand's "no void" are two absences, not one suit, and do not
    //      match.
    if (a.lastCallLength > 4 && a.combined >= 14 && isPassedHand() &&
        (level < '3' || (level == '3' && g.callStrain < lc)) &&
        isSuitLetter(theirHighestSuitBid()) && theirHighestSuitBid() == suitWithLength(0)) {
        bid(lc, '1', true);
        return true;
    }
    // 8.20. Notrump after partner's jump shift at a low level.
    if (lc == kNotrumpLetter && level <= '2' && g.callBidder != kDoubledMark && a.hcp >= 7 &&
        partnerMadeJumpShift() && noVoid()) {
        bid(kNotrumpLetter, kFit);
        return true;
    }
    // 8.21. Support for partner's new suit over our minor.
    if (lc != a.ourBid && level <= '2' && acting && !theirFirstBid && a.combined >= 10 &&
        isMinorLetter(a.ourBid) && a.partnerBidLast && lc != kNotrumpLetter &&
        a.theirStrain != lc && a.lastCallLength > 3 && a.ourBidLength <= 3) {
        bid(lc, '1', true, true);
        return true;
    }
    // 8.22.
    pass();
    return true;
}

// II-a, 6 to 9 points.
bool weakHand(const Auction& a) {
    AGlobal& g = sharedGlobal();
    const char level = g.callLevel;
    const char lc = a.lastStrain;
    const bool ourLow = a.ourBid < kHeartLetter;
    const bool theirFirstBid = a.theirBidderA != kUnset;
    // 1. Notrump over our minor after a jump.
    if (ourLow) {
        if (level == '3' && a.hcp >= 8 && isBalanced() && a.longLength <= 4 &&
            ourSideMadeJumpBid() && checkTheirTransferOrBrozel(true) &&
            countStoppedUnbidSuits() >= 2) {
            bid(kNotrumpLetter, '1', false, true);
            return true;
        }
        if (level == '3' && a.lastCallLength <= 3 && a.points >= 9 && ourSideMadeJumpBid() &&
            !theirFirstBid && a.partnerBidLast && lc == a.ourBid &&
            checkTheirTransferOrBrozel(true) && isBalanced()) {
            bid(kNotrumpLetter, '1');
            return true;
        }
    }
    // 2. Short in partner's three-level raise, two passed hands: pass.
    if (a.lastCallLength < 3 && !theirFirstBid && a.partnerBidLast && lc == a.ourBid &&
        level == '3' && a.combined < 12 && isPassedHand() && lhoIsPassedHand()) {
        pass();
        return true;
    }
    // 3. Our suit again with the values for it.
    if (a.lastCallLength >= 2 &&
        ((a.points > 7 && ourSideMadeJumpBid()) ||
         (a.hcp == 9 && a.combined > 9 && lc == a.ourBid &&
          (!theirFirstBid || a.theirStrainA < a.ourBid))) &&
        !(a.partnerBidLast && lc == a.ourBid && isGameContract())) {
        g.bidDecidedFlag = 1;
        rebidOurLastStrain(false);
        return true;
    }
    const bool besideTheirOpening = (a.theirLevelA == '2' && lc < a.theirStrainA) ||
                                    (a.theirLevelA == '3' && a.theirStrainA < lc);
    // 4. Partner's major at three beside their opening.
    if (a.combined >= 9 && major(lc) && a.points >= 9 && isMinorLetter(a.ourBid) &&
        a.lastLevel == '3' && besideTheirOpening) {
        bid(lc, '1', true, true);
        return true;
    }
    // 5. Our minor again over partner's minor. At the three and four levels the strain test
    //    goes with either of the other two: partner's minor other than (at four: the same as)
    //    ours, and three cards of it or twelve combined points.
    if (a.ourBidLength >= a.lastCallLength && isMinorLetter(a.ourBid) && isMinorLetter(lc) &&
        a.lastLevel == '3' && besideTheirOpening) {
        const bool enough = a.lastCallLength > 2 || a.combined >= 12;
        bool rebid = true;
        if (level == '3') rebid = lc != a.ourBid && enough;
        if (level == '4') rebid = lc == a.ourBid && enough;
        if (level == '5') rebid = a.ourBid >= g.callStrain;
        if (rebid) {
            rebidOurLastStrain(false);
            return true;
        }
    }
    // 6. A long minor of ours facing 1NT over their two-level opening.
    if (level < '3' && a.ourBidLength > 4 && isMinorLetter(a.ourBid) && lc == kNotrumpLetter &&
        a.theirLevelA == '2' && a.lastLevel == '1') {
        rebidOurLastStrain(false);
        return true;
    }
    // 7. No saved call of ours yet: double, rebid, or a long suit.
    if (seatNumber(a.savedDBidder) == kNoSeat && isStrainChar(a.theirStrainA) &&
        (a.theirStrainA != kNotrumpLetter || a.theirLevelA == '1')) {
        if (level <= '1') {
            penaltyDouble();
        } else if (rebiddable(a, 3)) {
            rebidOurLastStrain(false);
        } else if (a.longLength < 5) {
            takeoutDouble();
        } else {
            const char longLetter = strainChar(a.longSuit);
            if (longLetter == a.theirStrainA || longLetter == a.theirStrain) {
                pass();
            } else {
                bid(longLetter, '1');
            }
        }
        return true;
    }
    // 8. Nothing saved: pass; otherwise the rules with curSuit at their suit.
    if (a.savedD == kUnset) {
        pass();
        return true;
    }
    g.curSuit = strainIndex(a.theirStrain);
    return weakHandAfterSavedCall(a);
}

}  // namespace

void rebidOurLastStrain(bool jump) {
    AGlobal& g = sharedGlobal();
    CallChars ourBid{};
    ourLastBid(ourBid);
    const char strain = ourBid[kCallStrain];
    if (jump) {
        g.newBidLevel = '3';
        if (g.callLevel == '1' || (g.callLevel == '2' && g.callStrain < strain)) setOurJumpBid();
    } else {
        g.newBidLevel = '1';
    }
    makeCall(strain);
    raiseOurHighestSuitBid(strain);
}

void notrumpBidByHcp() {
    AGlobal& g = sharedGlobal();
    const bool invitation = g.bidderHcp < 10;
    g.newBidLevel = invitation ? '2' : '3';
    if (g.callLevel == (invitation ? '1' : '2')) setJumpShift(kNotrumpLetter);
    makeCall(kNotrumpLetter);
}

void laterCallAcolRules() {
    AGlobal& g = sharedGlobal();
    clearOurSideFlagB();
    Auction a{};
    a.ourSuit = ourLastBidStrainIndex();
    a.theirStrain = theirLastBidStrain();
    CallChars ourBid{};
    ourLastBid(ourBid);
    a.ourBid = ourBid[kCallStrain];
    a.ourBidder = ourBid[kCallLetter];
    a.savedD = ourSavedCallD(kCallStrain);
    a.savedDBidder = ourSavedCallD(kCallLetter);
    a.lastLevel = ourLastCall(kCallLevel);
    a.lastStrain = ourLastCall(kCallStrain);
    a.theirLevelA = theirSavedCallA(kCallLevel);
    a.theirStrainA = theirSavedCallA(kCallStrain);
    a.theirBidderA = theirSavedCallA(kCallLetter);
    a.theirLevel = theirLastBid(kCallLevel);
    a.theirBid = theirLastBid(kCallStrain);
    std::int32_t length = 0;
    a.lastCallLength = selectOurLastCallSuit(length);
    a.ourBidLength = lengthInOurLastBidSuit();
    a.longSuit = longestSuit();
    a.longLength = longestSuitLength();
    a.points = g.bidderPoints;
    a.hcp = g.bidderHcp;
    a.combined = g.combinedPoints;
    a.partnerBidLast = g.callBidder == partnerLetter();

    // Opening rule. Two passed hands: four hearts support partner's hearts over our spades.
    if (a.combined >= 12 && isPassedHand() && lhoIsPassedHand() && a.ourBid == kSpadeLetter &&
        minorOrBelow(a.theirBid) && lengthOfSuit(kHearts) == 4 && a.savedD == kHeartLetter &&
        a.partnerBidLast && g.callLevel <= '2') {
        bid(kHeartLetter, kFit, true);
        return;
    }
    // Branch I. Our last call was in their suit.
    if (a.lastStrain == a.theirBid) {
        overTheirSuit(a);
        return;
    }
    // Branch II. By points.
    if (a.points < 6) {
        pass();
        return;
    }
    if (a.points >= 13) {
        strongHand(a);
        return;
    }
    if (a.points >= 10) {
        invitationalHand(a);
        return;
    }
    weakHand(a);
}

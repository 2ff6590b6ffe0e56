// The fifth call's main rules for auctions our side began in notrump: a pass over our own
// six-level notrump, then, while the side's notrump-auction flag is set, the placing of the
// contract after Stayman by the notrump range played, the answers over the opponents'
// artificial defences to 1NT, and the hand-overs to the notrump continuations. Once the
// notrump group applies, one of its rules ends the main rules.

#include "engine/bidding/fifth_call/fifth_call_main_context.h"

#include <cstdint>

#include "engine/bidding/fifth_call/main_later_terms.h"
#include "engine/bidding/framework/notrump_continuations.h"
#include "engine/bidding/notrump/range_switch_thresholds.h"
#include "engine/bidding/notrump/transfer_continuation.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

constexpr char kSuitScan[] = {kSpadeLetter, kHeartLetter, kClubLetter, kDiamondLetter};

// The first suit (spades, hearts, clubs, diamonds) whose second card is the king with the nine
// or lower third; failing that the queen, then the jack on the same terms; then the same three
// searches with the honour on top, the third card still the nine or lower; '0' when no suit
// qualifies.
char honourWithLowThirdCardSuit() {
    for (const std::int32_t slot : {2, 1}) {
        for (const Rank honour : {kKing, kQueen, kJack}) {
            for (const char suit : kSuitScan) {
                if (cardOf(suit, slot) == honour && cardOf(suit, 3) <= kNine) return suit;
            }
        }
    }
    return '0';
}

// A guard in a suit for notrump: the jack or better second, the queen or better on top with
// three cards, or the king or better on top with two.
bool guardedForNotrump(char suit) {
    return cardOf(suit, 2) >= kJack || (cardOf(suit, 1) >= kQueen && lengthOf(suit) >= 3) ||
           (cardOf(suit, 1) >= kKing && lengthOf(suit) >= 2);
}

// The opponents' defence to our 1NT over which we play Lebensohl is an artificial one.
bool theirDefenceIsArtificial(const FifthCallMainContext& ctx) {
    const char theirs = ctx.theirBidStrain;
    return ourConvention("myLebensohlF") && ctx.savedALevel == '2' &&
           ctx.savedAStrain == kNotrumpLetter &&
           (theirConvention("myBrozelF") || theirConvention("myAstroF") ||
            (theirs <= kDiamondLetter && theirConvention("myRpstraF")) ||
            (theirs == kDiamondLetter && theirConvention("myBeckerF")) ||
            (theirs == kClubLetter && theirConvention("myLandyF")) ||
            (theirs >= kHeartLetter && theirConvention("myCappellettiF")));
}

bool strictlyLongestIsMinor(const FifthCallMainContext& ctx) {
    return ctx.longSuit == kClubs || ctx.longSuit == kDiamonds;
}

// Rules 129 to 140: Stayman answered at the two level.
void afterStaymanAnswer(FifthCallMainContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char last = ctx.lastCallStrain;
    const std::int32_t length = ctx.lastCallLength;
    // 129 Partner's major held three times: three of it.
    if (isMajorLetter(last) && length >= 3) {
        ctx.raiseAndBid('3', last, true);
        return;
    }
    // 130 Partner's spades after our hearts, hearts the longer: 4H, a jump.
    if (last == kSpadeLetter && ctx.savedDStrain == kHeartLetter && lengthOf(kSpadeLetter) <= 3 &&
        lengthOf(kHeartLetter) >= 4) {
        ctx.raiseAndBid('4', kHeartLetter, true);
        setOurJumpBid();
        return;
    }
    // 131 Partner's spades, a doubleton at most: pass.
    if (last == kSpadeLetter && ctx.savedDStrain != kHeartLetter && lengthOf(kSpadeLetter) <= 2) {
        ctx.pass();
        return;
    }
    // 132 Partner's hearts after our spades, a doubleton at most: notrump.
    if (last == kHeartLetter && ctx.savedDStrain == kSpadeLetter && lengthOf(kHeartLetter) <= 2) {
        ctx.bidAtHeldLevel(kNotrumpLetter, true);
        return;
    }
    // 133 Partner's hearts otherwise, a doubleton at most: pass.
    if (last == kHeartLetter && ctx.savedDStrain != kSpadeLetter && lengthOf(kHeartLetter) <= 2) {
        ctx.pass();
        return;
    }
    if (last != kNotrumpLetter) return;
    // Partner's 2NT.
    // 134 Four spades after his hearts at the Advanced level: 3S.
    if (g.levelAdvanced && ctx.savedDStrain == kHeartLetter && lengthOf(kSpadeLetter) >= 4) {
        ctx.bid('3', kSpadeLetter, true);
        return;
    }
    // 135 Below the range: pass.
    if (!ourRangeOnlyAtLeast(g.bidderHcp, 13, 16, 17)) {
        ctx.pass();
        return;
    }
    const bool theirStrainNone = ctx.theirBidStrain == kUnset;
    // 136 The other major guarded in a quiet auction: 3NT.
    if (theirStrainNone &&
        ((ctx.savedDStrain == kSpadeLetter && guardedForNotrump(kHeartLetter)) ||
         (ctx.savedDStrain == kHeartLetter && guardedForNotrump(kSpadeLetter)))) {
        ctx.bid('3', kNotrumpLetter, true);
        return;
    }
    // 137 A flat maximum, or a long minor vulnerable: notrump.
    if (theirStrainNone && g.callLevel <= '3' && ourRangeOnlyAtLeast(g.bidderHcp, 14, 17, 18) &&
        (notFour333() == 0 ||
         (strictlyLongestIsMinor(ctx) && ctx.longLength >= 5 && ourSideVulnerable()))) {
        ctx.bid('1', kNotrumpLetter, true);
        return;
    }
    // 138 Their doubled bid, the king second in three clubs at most, a maximum: notrump.
    if (ctx.theirBidSeat == kDoubledMark && g.callLevel <= '2' && lengthOf(kClubLetter) <= 3 &&
        cardOf(kClubLetter, 2) == kKing && ourRangeOnlyAtLeast(g.bidderHcp, 14, 17, 18)) {
        ctx.bid('1', kNotrumpLetter, true);
        return;
    }
    // 139 A good five-card minor: 3NT.
    if (g.callLevel <= '3' && strictlyLongestIsMinor(ctx) && ctx.longLength == 5 &&
        cardOf(ctx.longSuitLetter, 1) >= kQueen && cardOf(ctx.longSuitLetter, 2) >= kTen) {
        ctx.bid('3', kNotrumpLetter, true);
        return;
    }
    // 140 Quiet at the two level: notrump with a flat maximum, or a long minor and the points;
    // else pass.
    const bool quietTwo = g.callLevel == '2' && ctx.theirBidSeat == kUnset;
    if (quietTwo && ctx.longSuit == 0 && !hasVoid() && !hasSingleton() &&
        ourRangeOnlyAtLeast(g.bidderHcp, 14, 17, 17)) {
        ctx.bidAtHeldLevel(kNotrumpLetter, true);
        return;
    }
    if (quietTwo && strictlyLongestIsMinor(ctx) && ctx.longLength >= 5 && !hasVoid() &&
        !hasSingleton() && ourRangeOnlyAtLeast(g.bidderPoints, 14, 17, 18)) {
        ctx.bidAtHeldLevel(kNotrumpLetter, true);
        return;
    }
    ctx.pass();
}

// Rules 141 to 149: Stayman continuations at the three level and the long-suit correction.
void staymanAtThreeAndLongSuit(FifthCallMainContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool stayman = ctx.stayman != 0;
    const char last = ctx.lastCallStrain;
    const std::int32_t length = ctx.lastCallLength;
    const bool lastAtThree = ctx.lastCallLevel == '3';
    // 141 Partner's minor at three after our hearts, four spades: spades.
    if (ctx.highSuit == kNoStrain && stayman && lastAtThree && last < 'e' &&
        ctx.savedDStrain == kHeartLetter && lengthOf(kSpadeLetter) >= 4) {
        ctx.raiseAndBid('1', kSpadeLetter, true);
        return;
    }
    // 142 Partner's 3D, a minimum or short diamonds: notrump.
    if (stayman && ctx.savedDStrain != kDiamondLetter && lastAtThree && last == kDiamondLetter) {
        std::int32_t top = -1;
        if (ourConvention("myT12_14")) {
            top = 13;
        } else if (ourConvention("myT15_17")) {
            top = 16;
        } else if (ourConvention("myT16_18")) {
            top = 17;
        }
        if ((top >= 0 && g.combinedPoints <= top) || lengthOf(kDiamondLetter) <= 3) {
            ctx.bid('1', kNotrumpLetter, true);
            return;
        }
    }
    // 143 Partner's minor at three with support and the points: five of it.
    if (stayman && lastAtThree && last < 'e' && length >= 3 &&
        ourRangeOnlyAtLeast(g.combinedPoints, 16, 13, 12)) {
        ctx.raiseAndBid('5', last, true);
        return;
    }
    const bool majorAtThreeShort = lastAtThree && isMajorLetter(last) && length <= 2;
    // 144 Our 2D denial, partner's three-level major after his jump shift, a doubleton: notrump.
    if (stayman && ctx.savedDLevel == '2' && ctx.savedDStrain == kDiamondLetter &&
        g.callLevel == '3' && majorAtThreeShort && partnerMadeJumpShift()) {
        ctx.bid('1', kNotrumpLetter, true);
        return;
    }
    // 145 Our 3D, partner's three-level major, a doubleton: notrump.
    if (stayman && ctx.lastBidLevel == '2' && ctx.savedDLevel == '3' &&
        ctx.savedDStrain == kDiamondLetter && g.callLevel == '3' && majorAtThreeShort) {
        ctx.bid('1', kNotrumpLetter, true);
        return;
    }
    // 146 Partner's three-level major with the values: game in it (spades when their
    // Cappelletti and our spades are the better fit).
    if (stayman && ourRangeOnlyAtLeast(g.combinedPoints, 13, 16, 17) &&
        !(notFour432() == 0 && notrumpRangeMinimum(g.bidderHcp)) && g.callLevel < '4' &&
        lastAtThree && isMajorLetter(last)) {
        char strain = last;
        if (last == kHeartLetter && lengthOf(kHeartLetter) < lengthOf(kSpadeLetter) &&
            lengthOf(kSpadeLetter) <= 3 && ctx.highSuit == kNoStrain &&
            theirConvention("myCappellettiF")) {
            strain = kSpadeLetter;
        }
        ctx.raiseAndBid('4', strain, true);
        return;
    }
    // 147 Partner's 3C with the values: 3NT.
    if (!g.levelBasic && stayman && lastAtThree && last == kClubLetter &&
        ourRangeOnlyAtLeast(g.bidderHcp, 13, 10, 9)) {
        ctx.bid('3', kNotrumpLetter, true);
        return;
    }
    // 148 Partner's 3NT over our spades in competition, five good hearts: 4H.
    if (g.combinedPoints >= 10 && g.callLevel < '4' && stayman &&
        isStrainChar(ctx.theirBidStrain) && lastAtThree && last == kNotrumpLetter &&
        ctx.savedDSeat == g.actingLetter && ctx.savedDStrain == kSpadeLetter &&
        lengthOf(kHeartLetter) >= 5 && cardOf(kHeartLetter, 1) >= kQueen &&
        cardOf(kHeartLetter, 2) >= kTen) {
        ctx.bid('4', kHeartLetter, true);
        return;
    }
    // 149 After our 3NT, partner's new suit: his suit or ours, by the lengths.
    if (g.auctionFlagB && ctx.theirBidSeat == kUnset && ourSavedCallF(kCallLevel) == '3' &&
        ourSavedCallF(kCallStrain) == kNotrumpLetter && ctx.highSuit != kNoStrain &&
        last != ctx.highSuit && last != kClubLetter) {
        AGlobal& gw = sharedGlobal();
        gw.curSuit = strainIndex(ctx.savedDStrain);
        const std::int32_t savedDLength = currentSuitLength();
        const char savedE = ourSavedCallE(kCallStrain);
        const bool longest = ctx.longSuit != 0;
        char strain = last;
        if (savedE != last || ((!longest || length <= ctx.longLength) &&
                               (partnerLastCallStrainIndex() != ctx.longSuit ||
                                ctx.longLength < 5 || savedE == ctx.highSuit) &&
                               (longest || length <= savedDLength))) {
            strain = ctx.highSuit;
        }
        raiseOurHighestSuitBid(kNoStrain);
        ctx.raiseAndBidAtHeldLevel(strain, true);
        return;
    }
}

// Rules 150 to 160: the continuations over partner's calls and the opponents' defences.
void notrumpContinuations(FifthCallMainContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char last = ctx.lastCallStrain;
    const std::int32_t length = ctx.lastCallLength;
    const char partner = partnerLetter();
    // 150 Partner's call over his own first bid.
    if (ctx.lastBidSeat == ctx.savedASeat && g.callBidder == partner) {
        if (g.bidderPoints >= 10 && ctx.lastCallLevel == '2' && last == kNotrumpLetter &&
            !hasVoid() && !hasSingleton()) {
            ctx.bidAtHeldLevel(kNotrumpLetter, true);
        } else if (g.callLevel > '2' || last == kNotrumpLetter || length < 4) {
            ctx.pass();
        } else {
            ctx.raiseAndBidAtHeldLevel(last, true);
        }
        return;
    }
    const bool theirStrainNamed = isStrainChar(ctx.theirBidStrain);
    // 151 Our Lebensohl 3D over their artificial 2C, both other suits stopped: notrump.
    if (ctx.theirBidLevel == '2' && ctx.theirBidStrain == kClubLetter && g.callLevel == '3' &&
        (theirConvention("myAstroF") || theirConvention("myBrozelF")) &&
        ourConvention("myLebensohlF") && ctx.savedALevel == '2' &&
        ctx.savedAStrain == kNotrumpLetter && ctx.lastCallLevel == '3' && last == kDiamondLetter &&
        g.bidderHcp >= 14 && suitStopper(kHearts) && suitStopper(kClubs)) {
        ctx.bidAtHeldLevel(kNotrumpLetter, true);
        return;
    }
    // 152 Partner's 3D after our 3C over their artificial defence: pass.
    if (theirStrainNamed && !g.auctionFlagB && ctx.savedDLevel == '3' &&
        ctx.savedDStrain == kClubLetter && ctx.lastBidLevel == '1' && ctx.lastCallLevel == '3' &&
        last == kDiamondLetter && theirDefenceIsArtificial(ctx)) {
        ctx.pass();
        return;
    }
    // 153 Their artificial defence below 3NT: notrump, or a major by the range played.
    if (!g.auctionFlagB && g.callLevel < '4' && !currentCallIs('3', kNotrumpLetter) && !hasVoid() &&
        theirStrainNamed && ctx.lastBidLevel == '1' && theirDefenceIsArtificial(ctx)) {
        if (!suitStopper(strainIndex(last)) ||
            (lengthOf(kSpadeLetter) < 4 && lengthOf(kHeartLetter) < 4) || g.bidderHcp < 13) {
            ctx.bidAtHeldLevel(kNotrumpLetter, true);
        } else if (ourConvention("myT12_14") || (ourConvention("myT15_17") && g.bidderHcp >= 16) ||
                   (ourConvention("myT16_18") && g.bidderHcp >= 15)) {
            const char major = lengthOf(kHeartLetter) < 4 ? kSpadeLetter : kHeartLetter;
            if (major == last) {
                ctx.raiseAndBidAtHeldLevel(major, true);
            } else {
                ctx.bidAtHeldLevel(major, true);
            }
        } else {
            ctx.bidAtHeldLevel(kNotrumpLetter, true);
        }
        return;
    }
    // 154 Partner's three-level suit over their doubled notrump defence: raise with four, else
    // notrump.
    if (ctx.lastBidSeat == partner && ctx.gameForcing && g.callBidder == partner &&
        ctx.theirBidStrain == kNotrumpLetter && ctx.theirBidSeat == kDoubledMark &&
        g.callLevel == '3' && g.callStrain != kNotrumpLetter &&
        (theirConvention("myBrozelF") || theirConvention("myD_O_N_TF"))) {
        if (length >= 4) {
            ctx.raiseAndBidAtHeldLevel(last, true);
        } else {
            ctx.bidAtHeldLevel(kNotrumpLetter, true);
        }
        return;
    }
    // 155 The notrump sequence goes on: the notrump continuations make the call.
    if (g.auctionFlagC && !g.auctionFlagB) {
        const bool pressure =
            rhoPassedSinceMyBid() || anOpponentHasDoubled() || g.partnerContractStrain >= 1;
        const bool redoubled = !pressure &&
                               (theirConvention("myD_O_N_TF") || theirConvention("myBrozelF")) &&
                               g.redoublerLetter == partner;
        const bool unansweredAsk = ctx.lastCallLevel == '4' && last == kNotrumpLetter &&
                                   !isSeatLetter(g.auctionLetterPair[2]);
        const bool doubledBrozel = ctx.theirBidSeat == kDoubledMark &&
                                   theirConvention("myBrozelF") && !lhoIsPassedHand() &&
                                   theirSavedCallA(kCallLevel) == '3' &&
                                   theirSavedCallA(kCallStrain) == kClubLetter;
        if ((pressure || redoubled) && !unansweredAsk && !doubledBrozel) {
            continueNotrumpSequence();
            ctx.decided = 1;
            ctx.handedOver();
            return;
        }
    }
    // 156 Partner's 3NT over their doubled D.O.N.T., both majors five-five: hearts.
    if (ctx.theirBidSeat == kDoubledMark && ctx.lastBidSeat != g.actingLetter &&
        currentCallIs('3', kNotrumpLetter) && g.callBidder == partner &&
        lengthOf(kSpadeLetter) >= 5 && lengthOf(kHeartLetter) >= 5 &&
        theirConvention("myD_O_N_TF")) {
        ctx.bidAtHeldLevel(kHeartLetter, true);
        return;
    }
    // 157 The opponents in the auction: the later notrump call makes it.
    if (ctx.theirBidSeat != kUnset) {
        ctx.decided = 1;
        laterNotrumpAuctionCall();
        ctx.handedOver();
        return;
    }
    const bool ourLastBidMine = ctx.lastBidSeat == g.actingLetter;
    // 158 Partner's 5NT over our 3NT: our long suit, or notrump.
    if (ourLastBidMine && currentCallIs('5', kNotrumpLetter) && g.callBidder == partner &&
        ourSavedCallF(kCallLevel) == '3' && ourSavedCallF(kCallStrain) == kNotrumpLetter) {
        if (ctx.longSuit != 0) {
            ctx.bidAtHeldLevel(ctx.longSuitLetter, true);
        } else if (!g.auctionFlagB) {
            ctx.bidAtHeldLevel(kNotrumpLetter, true);
        } else if (((ctx.savedAStrain == kHeartLetter && suitStopper(kHearts)) ||
                    (ctx.savedAStrain == kDiamondLetter && suitStopper(kSpades))) &&
                   firstUnbidSuitStopped() && !hasVoid() && !hasSingleton()) {
            ctx.bidAtHeldLevel(kNotrumpLetter, true);
        } else if (const char suit = honourWithLowThirdCardSuit(); suit != '0') {
            ctx.bidAtHeldLevel(suit, true);
        } else {
            ctx.bidAtHeldLevel(kNotrumpLetter, true);
        }
        return;
    }
    const bool partnersSuitBid =
        ourLastBidMine && g.callStrain != kNotrumpLetter && g.callBidder == partner;
    // 159 Partner's four-level minor, three cards in our major: our major.
    if (partnersSuitBid && g.callLevel == '4' && g.auctionFlagB && ctx.savedDStrain != last &&
        isMajorLetter(ctx.savedDStrain) && lengthOf(ctx.savedDStrain) >= 3 && last < kHeartLetter &&
        length <= 3) {
        ctx.raiseAndBidAtHeldLevel(ctx.savedDStrain, true);
        return;
    }
    // 160 Partner's five-level return to our major with a good holding: the major; otherwise
    // the later notrump call.
    if (partnersSuitBid && g.callLevel == '5' && ctx.savedDStrain == last && isMajorLetter(last) &&
        length >= 3 && ctx.stayman &&
        ((cardOf(last, 3) != kNoCard && cardOf(last, 1) >= kQueen) ||
         (cardOf(last, 4) != kNoCard && cardOf(last, 1) >= kKing))) {
        ctx.raiseAndBidAtHeldLevel(last, true);
        return;
    }
    ctx.decided = 1;
    laterNotrumpAuctionCall();
    ctx.handedOver();
}

}  // namespace

void mainNotrumpAuctionRules(FifthCallMainContext& ctx) {
    if (ctx.ended) return;
    AGlobal& g = sharedGlobal();
    // 122 Our own six-level notrump at the Advanced level: pass.
    if (ctx.lastCallLevel == '6' && g.levelAdvanced && !ctx.cueBidMade &&
        ctx.lastBidStrain == kNotrumpLetter && g.auctionFlagB) {
        ctx.pass();
        return;
    }
    if (!ourNotrumpAuction()) return;
    const bool stayman = ctx.stayman != 0;
    const char last = ctx.lastCallStrain;
    // 123 Partner redoubled their interference after Stayman: the answer over interference.
    // When that answer names no strain there is no bid to make, and the rules go on.
    if (g.redoublerLetter == partnerLetter() && stayman) {
        bidAfterInterferenceOverOurNotrump(ctx.decided, ctx.strain);
        if (namesStrain(ctx.strain)) {
            makeCall(ctx.strain);
            ctx.handedOver();
            return;
        }
    }
    // 124 Partner's 5NT after Stayman, 23 points: 6NT.
    if (stayman && ctx.lastCallLevel == '5' && last == kNotrumpLetter && g.bidderPoints >= 23) {
        ctx.bid('6', kNotrumpLetter, true);
        return;
    }
    // 125 Partner's game in a major after our two-level answer: pass.
    if (stayman && ctx.lastBidLevel == '2' && ctx.lastCallLevel == '4' && isMajorLetter(last)) {
        ctx.pass();
        return;
    }
    // 126 Partner's 6NT without Stayman, 18 HCP: 7NT.
    if (!stayman && ctx.lastCallLevel == '6' && last == kNotrumpLetter && g.bidderHcp >= 18) {
        ctx.bid('7', kNotrumpLetter, true);
        return;
    }
    // 127 Partner's two-level major, two or three cards, a weak notrump minimum: pass.
    if (stayman && ctx.lastCallLevel == '2' && isMajorLetter(last) && ctx.lastCallLength >= 2 &&
        ctx.lastCallLength <= 3 && g.bidderHcp <= 12 && ourConvention("myT12_14")) {
        ctx.pass();
        return;
    }
    // 128 Partner's two-level major over our other major, no longer in his: 3NT (a jump shift)
    // with a maximum, else notrump.
    if (stayman && !ourConvention("myJTBF") && ctx.lastCallLevel == '2' && last >= kHeartLetter &&
        ctx.savedDStrain != kDiamondLetter && ctx.savedDStrain != last &&
        ((ctx.savedDStrain == kSpadeLetter && lengthOf(kHeartLetter) <= lengthOf(kSpadeLetter)) ||
         (ctx.savedDStrain == kHeartLetter && lengthOf(kSpadeLetter) <= lengthOf(kHeartLetter)))) {
        const std::int32_t hcp = g.bidderHcp;
        if (hcp >= 19 || (hcp >= 16 && hcp <= 18 && ourConvention("myT15_17")) ||
            (hcp >= 15 && hcp <= 18 && ourConvention("myT16_18"))) {
            ctx.bid('3', kNotrumpLetter, true);
            setJumpShift(kNotrumpLetter);
        } else {
            ctx.bid('1', kNotrumpLetter, true);
        }
        return;
    }
    if (stayman && ctx.lastCallLevel == '2') {
        afterStaymanAnswer(ctx);
        if (ctx.ended) return;
    }
    staymanAtThreeAndLongSuit(ctx);
    if (ctx.ended) return;
    notrumpContinuations(ctx);
}

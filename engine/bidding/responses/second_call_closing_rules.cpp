#include "engine/bidding/responses/response_raise_rules.h"
#include "engine/bidding/responses/second_call_closing_rules.h"

#include <cstdint>

#include "engine/bidding/continuations/competitive_response_rules.h"
#include "engine/bidding/opening/penalty_double.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/overcalls/overcall_rules.h"
#include "engine/bidding/responses/finish_second_call.h"
#include "engine/bidding/responses/response_helpers.h"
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
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// The current contract was bid by an opponent: neither our seat nor partner's, nor doubled.
bool currentBidByOpponent() {
    const AGlobal& g = sharedGlobal();
    return g.callBidder != g.actingLetter && g.callBidder != partnerLetter() &&
           g.callBidder != kDoubledMark && g.callBidder != kUnset;
}

// 1. Over their three-level bid, after our minor, with four cards in a major they have left.
void overTheirThreeLevelBid(SecondCallFinish& f) {
    AGlobal& g = sharedGlobal();
    if (!(f.ourBidStrain <= kDiamondLetter && g.bidderPoints >= 9 && f.theirBidLevel == '3' &&
          ((lengthOf(kSpadeLetter) >= 4 && f.theirBidStrain <= kHeartLetter) ||
           (lengthOf(kHeartLetter) >= 4 && isMinorLetter(f.theirBidStrain))))) {
        return;
    }
    g.newBidLevel = '1';
    const bool weOpened = f.ourBidder == g.actingLetter;
    const bool longMinor = (f.longIdx == kClubs || f.longIdx == kDiamonds);
    // 1.1 The opener's five-card minor beside a major worth showing: the major.
    const char unbid = unbidSuitFiveOrGoodFourExcept();
    if (f.longLen == 5 && g.combinedPoints >= 16 && longMinor && weOpened &&
        f.longStrain != f.theirBidStrain && isMajorLetter(unbid)) {
        f.bid(unbid);
        return;
    }
    // 1.2 No long minor to show of our own: notrump with their suit stopped, or a major.
    const char fiveCardUnbid = chooseUnbidSuit();
    if (!(longMinor && f.longLen >= 5) || f.longStrain == f.theirBidStrain ||
        fiveCardUnbid != kNoStrain) {
        if (g.callLevel == '3' && ourSeatMark() == kUnset && f.longLen <= 4 &&
            f.longStrain != f.theirStrain && fiveCardUnbid == kNoStrain && g.bidderHcp >= 13 &&
            isBalanced() && checkTheirTransferOrBrozel(true)) {
            f.bid(kNotrumpLetter);
            g.responseMeaningA = 1;
            g.bidDecidedFlag = 1;
        } else if (g.bidderHcp >= 10 &&
                   (g.bidderHcp >= 16 || f.strain == f.ourBidStrain || g.callLevel < '3' ||
                    !weOpened)) {
            bidMajorOverTheirMinor(f.decided, f.strain);
        }
        return;
    }
    // 1.3 Our own long minor: bid it, meaning it with the values for its rank.
    f.bid(f.longStrain);
    const std::int32_t needed = f.longStrain > f.theirBidStrain ? 10 : 13;
    if (g.combinedPoints >= needed) {
        g.responseMeaningA = 1;
        g.bidDecidedFlag = 1;
    }
}

// 7. The penalty double of their contract, without negative doubles.
void penaltyDouble(SecondCallFinish& f) {
    const AGlobal& g = sharedGlobal();
    if (ourConvention("myNegDblF") || g.keepContractMark) return;
    const bool levelAllows =
        g.callLevel < '4' ||
        (checkTheirTransferOrBrozel(false) &&
         ((g.callLevel == '4' && g.bidderPoints >= 19) ||
          (g.callLevel >= '5' && isLevelChar(g.callLevel) && g.bidderPoints >= 16)));
    if (!levelAllows) return;
    if (theirSeatMark() != kUnset && !(f.theirCallLevel > '2' && isLevelChar(f.theirCallLevel))) {
        return;
    }
    if (f.ourBidLevel == '2' && ourSeatMark() == partnerLetter() && g.bidderHcp < 10) return;
    std::int32_t kind = 0;
    considerPenaltyDouble(kind, f.decided);
}

// 8. Their weak three-level bid after our pass, doubled at the Advanced level when we hold
//    nothing in their suit.
bool doubleTheirThreeLevelPreempt(const SecondCallFinish& f) {
    AGlobal& g = sharedGlobal();
    const std::int32_t theirSuit = theirLastBidStrainIndex();
    if (isGameContract() || theirHighestSuitBid() != kNoStrain || g.keepContractMark ||
        !currentBidByOpponent() || f.ourBidder == g.actingLetter || f.ourBidLevel != '1' ||
        f.ourCallStrain != kNoStrain || !g.levelAdvanced ||
        !(f.theirBidLevel == '3' || (f.theirBidLevel == '4' && f.theirStrain == kHeartLetter)) ||
        f.theirStrain == kUnset || !rhoPassedSinceMyBid() || theirSuit <= 0 ||
        workRank(theirSuit, 1) > kJack || workRank(theirSuit, 4) != kNoCard || isPassedHand() ||
        !doubleIsLegalNow()) {
        return false;
    }
    doubleOrSpecialCall();
    if (compareAuctionRecords()) g.auctionCharC = g.actingLetter;
    return true;
}

// 10. A six-card suit at the cheapest level over partner's bid, or the other five-card suit
//     when the long one cannot be bid.
void longSuitAtCheapestLevel(SecondCallFinish& f) {
    const AGlobal& g = sharedGlobal();
    if (g.levelBasic || g.callLevel >= '3' || f.ourBidder != partnerLetter() ||
        g.bidderPoints < 10 || f.longLen < 6) {
        return;
    }
    const char other = firstOtherFiveCardSuit();
    if ((f.longStrain <= g.callStrain || f.longStrain == f.theirBidStrain ||
         f.longStrain == f.theirCallStrain) &&
        !(isSuitLetter(other) && other > g.callStrain)) {
        return;
    }
    f.bid(f.longStrain > g.callStrain ? f.longStrain : other, '1');
}

// 11. Partner's preempt and their four- or five-level bid over it: double with shortness in
//     their suit and values, or with defence and our side's strong-bid mark.
void doubleOverPartnersPreempt(SecondCallFinish& f) {
    const AGlobal& g = sharedGlobal();
    if (!(f.ourBidLevel >= '3' && isLevelChar(f.ourBidLevel) && currentBidByOpponent() &&
          (g.callLevel == '4' || g.callLevel == '5') && f.ourBidder == partnerLetter())) {
        return;
    }
    const bool shortness = f.theirBidStrain != kNotrumpLetter && isLevelChar(f.theirCallLevel) &&
                           cardOf(f.theirBidStrain, 3) == kNoCard && hcpPlusShape() >= 15;
    const bool defence = g.bidderPoints >= 6 && checkTheirTransferOrBrozel(false) &&
                         isStrainChar(f.theirCallStrain) && f.theirBidStrain != kClubLetter &&
                         ourSideFlagF();
    if (shortness || defence) decideDouble(f.decided);
}

// 13. Partner's 1C, uncontested: a five-card major with at most one club. Otherwise, over
//     their bid, an eight-card suit headed by the ace goes to game.
void majorOverPartnersClub(SecondCallFinish& f) {
    const AGlobal& g = sharedGlobal();
    const bool fiveCardMajor = lengthOf(kSpadeLetter) >= 5 || lengthOf(kHeartLetter) >= 5;
    if (g.levelAdvanced && f.theirStrain == kUnset && f.ourBidStrain == kClubLetter &&
        f.ourBidLevel == '1' && cardOf(kClubLetter, 2) == kNoCard && fiveCardMajor &&
        g.bidderPoints >= 4) {
        f.bid(lengthOf(kHeartLetter) >= 5 ? kHeartLetter : kSpadeLetter, '1');
        return;
    }
    if (f.theirStrain != kUnset && f.ourBidLevel == '1' && f.ourBidder == partnerLetter() &&
        f.longLen >= 8 && workRank(f.longIdx, 1) == kAce && g.bidderHcp >= 5) {
        f.bid(f.longStrain, '4');
    }
}

}  // namespace

ClosingEnd secondCallClosingRules(SecondCallFinish& f) {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    // 1. Over their three-level bid after our minor.
    overTheirThreeLevelBid(f);
    if (f.decided) return ClosingEnd::Commit;
    // 2. The competitive response rules, then the raise and new-suit rules of the response. A
    //    pass the competitive rules ask for is made at once.
    if (!g.keepContractMark) {
        Flag stopAndPass = 0;
        competitiveResponseRules(f.stoppedSuits, f.supportLength, f.forcingMark, f.decided,
                                 stopAndPass, f.constructiveMark, f.strain);
        if (stopAndPass) {
            passWithPassedHandMark();
            return ClosingEnd::Return;
        }
        if (f.decided) return ClosingEnd::Commit;
    }
    if (!g.keepContractMark) {
        responseRaiseAndNewSuitRules(f.stoppedSuits, f.supportLength, f.decided, f.forcingMark,
                                     f.constructiveMark, f.raiseMark, f.strain);
        if (f.decided) return ClosingEnd::Commit;
    }
    // 3. Their strong-opening mark and our side's last call a pass: pass.
    if (theirSideFlagFBit() && f.ourCallStrain == kNoStrain) {
        passWithPassedHandMark();
        return ClosingEnd::Return;
    }
    // 4. Partner's suit raised over their four-level bid (five below it) with long support.
    if (f.ourBidder == partner &&
        f.supportLength >= (f.ourCallStrain == kClubLetter ? 7 : 6) &&
        ourSeatMark() == kUnset && !g.keepContractMark &&
        (f.theirCallLevel == '4' ||
         (f.theirCallLevel == '5' && f.theirCallStrain < f.ourCallStrain)) &&
        f.ourBidLevel < '3' && ourStage() == 1) {
        f.bid(f.ourCallStrain, '1');
        raiseOurHighestSuitBid(f.ourCallStrain);
        return ClosingEnd::Commit;
    }
    // 5. Their five-level bid over our one-level bid, doubled with quick tricks.
    if (!g.keepContractMark && g.callLevel == '5' && ourSeatMark() == kUnset &&
        g.bidderExtraPoints > 0 && currentBidByOpponent() && f.ourBidLevel == '1' &&
        f.theirBidLevel == '5' &&
        (g.bidderHcp >= 10 || !isPassedHand() || !lhoIsPassedHand())) {
        decideDouble(f.decided);
        if (f.decided) return ClosingEnd::Commit;
    }
    // 6. Their four- or five-level call after our low bid: pass without 16 points.
    if (!g.keepContractMark && (f.theirCallLevel == '4' || f.theirCallLevel == '5') &&
        g.bidderPoints < 16 && f.ourBidLevel < '3' && ourStage() == 1) {
        passWithPassedHandMark();
        return ClosingEnd::Return;
    }
    // 7. The penalty double.
    penaltyDouble(f);
    if (f.decided) return ClosingEnd::Commit;
    // 8. Their three-level preempt after our pass, doubled; the routine returns.
    if (doubleTheirThreeLevelPreempt(f)) return ClosingEnd::Return;
    // 9. An overcall-style bid with a good six-card suit over partner's bid. Over their 1NT
    // with D.O.N.T. agreed the overcall rules make the whole call themselves (answering
    // true): the turn's one call is made, and the routine returns without a second.
    if (!g.levelBasic && g.callLevel < '3' && f.ourBidder == partner && g.bidderPoints >= 9 &&
        f.longLen >= 6 && workRank(f.longIdx, 1) >= kQueen && workRank(f.longIdx, 2) >= kTen &&
        compareAuctionRecords() && ourSeatMark() != partner && ourSeatMark() != g.actingLetter) {
        if (overcallRules(f.decided, f.strain)) return ClosingEnd::Return;
        if (f.decided) return ClosingEnd::Commit;
    }
    // 10. A long suit at the cheapest level.
    longSuitAtCheapestLevel(f);
    if (f.decided) return ClosingEnd::Commit;
    // 11. The double of their four- or five-level bid over partner's preempt.
    doubleOverPartnersPreempt(f);
    if (f.decided) return ClosingEnd::Commit;
    // 12. Value doubles of their game or five-level bid.
    if ((f.theirBidLevel == '5' && g.bidderExtraPoints >= 6 && g.bidderPoints >= 13) ||
        (f.theirBidLevel == '4' && g.bidderExtraPoints >= 8 && g.bidderPoints >= 16)) {
        decideDouble(f.decided);
        if (f.decided) return ClosingEnd::Commit;
    }
    // 13. A major over partner's 1C, or game in an eight-card suit.
    majorOverPartnersClub(f);
    if (f.decided) return ClosingEnd::Commit;
    // 14 to 49.
    return closingRaiseAndSuitRules(f);
}

void bidMajorOverTheirMinor(Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    strain = lengthOf(kHeartLetter) > lengthOf(kSpadeLetter) && isMinorLetter(theirLastBid(kCallStrain))
                 ? kHeartLetter
                 : kSpadeLetter;
    g.newBidLevel = '1';
    decided = 1;
    g.responseMeaningA = 1;
    g.bidDecidedFlag = 1;
}

// The first of the first rules: a pass after our weak-two defence has reached 3NT, the passed
// hands' escape from a redoubled two-level contract, and the rebids of a side that used a
// defence against the opponents' 1NT (Cappelletti, Brozel, D.O.N.T. and the others), with the
// long-suit bid and the double over their notrump.
#include <string_view>

#include "engine/bidding/framework/four_card_suit_choice.h"
#include "engine/bidding/notrump_defence/defence_later_calls.h"
#include "engine/bidding/rebid_first_rules/first_rules_groups_a.h"
#include "engine/bidding/rebid_first_rules/first_rules_terms.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/bidding/responses/three_card_suit_choice.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"

using namespace first_rules;

namespace {

// A defence to 1NT our side plays: Astro, Brozel, Ripstra, Becker, Cappelletti, Landy,
// D.O.N.T. (not after our spade bid) or transfers; natural overcalls are no defence. Astro
// counts only when astroCounts.
bool playsNotrumpDefence(const FirstRulesContext& c, bool astroCounts) {
    return (astroCounts && ourConvention("myAstroF")) || ourConvention("myBrozelF") ||
           ourConvention("myRpstraF") || ourConvention("myBeckerF") ||
           ourConvention("myCappellettiF") || ourConvention("myLandyF") ||
           (ourConvention("myD_O_N_TF") && c.ourBidStrain != kSpadeLetter) ||
           ourConvention("myTransf_overF");
}

// The defence's own rebid rules choose; true when they asked for a pass.
bool defenceRebidPassed(FirstRulesContext& c) {
    notrumpDefenceRebid(c.decided, c.passWanted, c.strain);
    return c.passWanted != 0;
}

// Rule 2: the passed hands' escape from a redoubled two-level contract.
bool escapeFromRedouble(FirstRulesContext& c) {
    const char honourSuit = unbidSuitWithHonour();
    if (honourSuit != kNoStrain) {
        c.bid(honourSuit);
        return false;
    }
    c.strain = chooseFourCardSuit(true, c.decided);
    if (!c.decided) c.strain = threeCardSuitChoice(c.decided);
    if (c.decided) return false;
    c.pass();
    return true;
}

// Rules 3 and 4: Cappelletti over their 1NT (only while their last bid is at the one level).
// The answer is true when the routine ends.
bool cappellettiRules(FirstRulesContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!ourConvention("myCappellettiF") || !theirOneNotrump(c) || theirSeatMark() != kUnset) {
        return false;
    }
    // 3. Partner's clubs over their 1NT, doubled: pass.
    if (isPartner(c.ourBidCaller) && c.ourBidStrain == kClubLetter && isPartner(c.lastCallCaller) &&
        anOpponentHasDoubled()) {
        c.pass();
        return true;
    }
    // 4. Our own 2C redoubled: the long suit with the values, else pass.
    if (ourBidIs(c, '2', kClubLetter) && isActing(c.ourBidCaller) &&
        c.lastCallCaller == kRedoubledMark) {
        if (c.longestLength == 0 || g.combinedPoints < 12 || g.callLevel != '2' ||
            (g.callStrain != kDiamondLetter && g.callStrain == c.longestStrain)) {
            c.pass();
            return true;
        }
        c.bid(c.longestStrain);
    }
    return false;
}

// Rule 5: a long, strong suit of our own at the three level over their weak notrump, after
// partner's answer.
bool longSuitOverWeakNotrump(const FirstRulesContext& c) {
    const AGlobal& g = sharedGlobal();
    return g.callLevel <= '4' && !isPartner(g.callBidder) && c.longestLength >= 7 &&
           theirOneNotrump(c) && playingTricksLongSuit() + c.longestLength >= 10 &&
           c.ourHighestSuit != kNoStrain && c.longestStrain == c.ourHighestSuit &&
           c.ourBidLevel == '3' && isSuitLetter(c.ourBidStrain) && isActing(c.ourBidCaller) &&
           isActing(ourSeatMark()) && noAceAsker() && isPartner(c.lastCallCaller) &&
           !isPartner(splinterBidder()) && g.auctionFlagB && theirWeakNotrump();
}

// Rule 6: our own defensive bid over their 1NT, answered by partner.
bool ourDefenceAnswered(const FirstRulesContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool astroCounts = g.bidderHcp < 15 || !theirWeakNotrump();
    return theirOneNotrump(c) && !(ourBidIs(c, '2', kNotrumpLetter) && isActing(ourSeatMark())) &&
           noAceAsker() && isActing(c.ourBidCaller) && isPartner(c.lastCallCaller) &&
           theirSeatMark() == kUnset && !isPartner(splinterBidder()) &&
           playsNotrumpDefence(c, astroCounts) && !(ourSideBidFlag() && theirWeakNotrump());
}

}  // namespace

bool firstRulesOverTheirNotrump(FirstRulesContext& c) {
    AGlobal& g = sharedGlobal();
    // 1. Our notrump reached 3NT over their weak two, after our two-level mark: pass.
    if (!c.decided && c.lastCallStrain == kNotrumpLetter && theirConvention("myTwoWeakBidF") &&
        g.callLevel == '3' && c.theirStrain != kClubLetter && c.ourBidStrain == kNotrumpLetter &&
        c.lastCallLevel == '3' && ourSideFlagF()) {
        c.pass();
        return true;
    }
    // 2. Two passed hands, our two-level contract in their suit redoubled: run to a suit.
    if (!c.decided && c.lastCallCaller == kRedoubledMark && g.callLevel == '2' &&
        anOpponentHasDoubled() && isPassedHand() && partnerIsPassedHand() &&
        isActing(ourSeatMark()) && c.ourBidStrain == c.theirStrain) {
        if (escapeFromRedouble(c)) return true;
    }
    // 3, 4. Cappelletti, while their last bid is at the one level.
    if (!c.decided && c.theirLevel == '1' && cappellettiRules(c)) return true;
    // 5. A long, strong suit over their weak notrump: bid it again.
    if (!c.decided && longSuitOverWeakNotrump(c)) c.bid(c.longestStrain);

    bool toRuleNine = false;
    // 6. Our defence answered by partner: the defence's rebid rules.
    if (!c.decided && ourDefenceAnswered(c)) {
        if (defenceRebidPassed(c)) return true;
        toRuleNine = true;
    }
    const bool partnersTwoLevelOverDouble =
        !c.decided && theirOneNotrump(c) && c.ourBidCaller == kDoubledMark &&
        isPartner(c.lastCallCaller) && c.lastCallLevel == '2' && theirSeatMark() == kUnset;
    // 7. Brozel: partner's 2NT or 2C over our double of 1NT.
    if (!toRuleNine && partnersTwoLevelOverDouble && strainIn(c.lastCallStrain, "tc") &&
        ourConvention("myBrozelF")) {
        if (!isPartner(g.callBidder)) {
            c.pass();
            return true;
        }
        if (defenceRebidPassed(c)) return true;
        toRuleNine = true;
    }
    // 8. D.O.N.T.: partner's answer to our double of 1NT; pass unless a fit and the values
    // ask for more.
    if (!toRuleNine && partnersTwoLevelOverDouble && strainIn(c.lastCallStrain, "dhst") &&
        c.longestLength <= 6 && ourConvention("myD_O_N_TF")) {
        const bool more =
            g.combinedPoints >= 22 && c.lastCallLength >= 4 && strainIn(c.lastCallStrain, "hst") &&
            g.auctionFlagB &&
            (c.theirSavedStrain == kClubLetter || c.theirSavedCaller == kRedoubledMark);
        if (!more) {
            c.pass();
            return true;
        }
    }
    // 9. Our double of 1NT taken out by partner: pass, or raise partner's suit.
    if (!c.decided && theirOneNotrump(c) && c.ourBidCaller == kDoubledMark &&
        c.longestLength <= 5 && theirSeatMark() == kUnset &&
        (ourConvention("myBrozelF") ||
         ((ourConvention("myCappellettiF") || ourConvention("myNaturalF")) &&
          partnerHasDoubled())) &&
        theirSideBidStayman() == 0) {
        if (c.lastCallLevel < '2' || c.lastCallCaller == kDoubledMark || g.combinedPoints < 10 ||
            c.lastCallLength < 2) {
            c.pass();
            return true;
        }
        if (isPassedHand() && c.lastCallLength < 3 && g.combinedPoints < 13 &&
            !theirWeakNotrump()) {
            c.pass();
            return true;
        }
        c.bid(c.lastCallStrain);
        raiseOurHighestSuitBid(c.lastCallStrain);
    }
    // 10. Partner's clubs over our double of their 1NT (Brozel or D.O.N.T.): the defence's
    // rebid rules.
    if (!c.decided && g.callLevel >= '2' && c.ourBidCaller == kDoubledMark &&
        isPartner(c.lastCallCaller) && c.lastCallStrain == kClubLetter && theirOneNotrump(c) &&
        theirSeatMark() == kUnset && (ourConvention("myBrozelF") || ourConvention("myD_O_N_TF"))) {
        return defenceRebidPassed(c);
    }
    // 11. D.O.N.T.: our two-level call redoubled: the defence's rebid rules.
    if (!c.decided && g.callLevel == '2' && theirOneNotrump(c) &&
        c.lastCallCaller == kRedoubledMark && c.ourBidCaller != kDoubledMark &&
        theirSeatMark() == kUnset && ourConvention("myD_O_N_TF")) {
        return defenceRebidPassed(c);
    }
    // 12. A solid seven-card suit (A-K-Q) behind RHO's notrump after partner's pass: double.
    if (!c.decided && c.longestLength >= 7 && theirOneNotrump(c) &&
        cardOf(c.longestStrain, 3) == kQueen && c.lastCallStrain == kNoStrain &&
        theirSeatMark() == kUnset && g.callStrain == kNotrumpLetter && g.callLevel >= '2' &&
        lastOpponentBidByRho() && doubleHere(c)) {
        return true;
    }
    // 13. Becker: a strong hand doubles their transfer over their weak notrump; the driver
    // completes the double.
    if (!c.decided && !isOurSeat(g.callBidder) && g.callBidder != kDoubledMark &&
        c.lastCallStrain == kNoStrain && theirOneNotrump(c) && c.theirSavedCaller != kUnset &&
        g.bidderHcp >= 19 && rhoPassedSinceMyBid() && g.callLevel == '2' && theirWeakNotrump() &&
        checkTheirJacobyTransfer(false) && ourConvention("myBeckerF")) {
        decideDouble(c.decided);
        return false;
    }
    // 14. Partner's pass over their 1NT after our defence: pass.
    if (!c.decided && c.lastCallStrain == kNoStrain && theirOneNotrump(c) &&
        theirSeatMark() == kUnset && playsNotrumpDefence(c, true)) {
        c.pass();
        return true;
    }
    // 15. Partner's three-level answer to our 2NT over their 1NT: the longer minor, clubs
    // with equal length.
    if (!c.decided && isPartner(c.lastCallCaller) && c.lastCallLevel == '3' &&
        ourBidIs(c, '2', kNotrumpLetter) && theirOneNotrump(c) && theirSeatMark() == kUnset) {
        c.bid(lengthOf(kDiamondLetter) > lengthOf(kClubLetter) ? kDiamondLetter : kClubLetter);
    }
    return false;
}

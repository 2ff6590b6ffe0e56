// The first groups of the fifth call's early rules: the passes after partner's negative-double
// auction and our doubled defence to their notrump, the rebid after 2C over their notrump,
// completing a transfer over partner's 4D, the notrump-sequence continuations, the answer to
// partner's redouble, and Lebensohl after our 1NT.
#include "engine/bidding/fifth_call/fifth_call_early_context.h"
#include "engine/bidding/fifth_call/fifth_call_early_terms.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/notrump_defence/defence_later_calls.h"
#include "engine/bidding/opening/first_call_acol_rules.h"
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
#include "engine/core/valuation.h"

namespace {

using early_terms::currentBidIsPartners;
using early_terms::isActing;

constexpr char kNoCue = '0';

// Where the first groups go after the rules before Lebensohl.
enum class FirstExit {
    Lebensohl,  // on to rule 13 (it runs while nothing is decided)
    Onward,     // a call is made: on to the next group
    Ended,      // the routine returns to the fifth call
};

bool letterPairBlank() {
    const AGlobal& g = sharedGlobal();
    return g.auctionLetterPair[1] == kNoStrain && g.auctionLetterPair[2] == kNoStrain;
}

// Rule 1. Partner's minor after our negative double, the opponents in a minor at the two level.
bool negativeDoublePass(const FifthCallEarlyContext& c) {
    const AGlobal& g = sharedGlobal();
    return g.callLevel == '2' && isActing(c.savedALetter) && c.lastCallBidder == c.lastBidBidder &&
           c.savedDLetter == kDoubledMark && ourSideBidFlag() && isMinorLetter(c.theirStrain) &&
           c.lastBidBidder == partnerLetter() && isMinorLetter(c.lastBidStrain) &&
           ourConvention("myNegDblF");
}

// Rule 2. Our defence to their notrump reached the three level and they redoubled.
bool redoubledDefencePass(const FifthCallEarlyContext& c) {
    return c.theirBidStrain == kNotrumpLetter &&
           (ourConvention("myBrozelF") || ourConvention("myD_O_N_TF")) && c.lastCallLevel == '3' &&
           currentBidIsPartners() && theirSavedCallA(kCallLetter) == kRedoubledMark;
}

// The 2C group: partner's notrump over the opponents' bid after our 2C.
bool twoClubGroupApplies(const FifthCallEarlyContext& c) {
    return c.lastBidStrain == kNotrumpLetter && c.lastBidBidder != kDoubledMark &&
           !isActing(c.lastBidBidder) && c.lastBidBidder != c.savedDLetter &&
           c.theirBidLetter != kUnset && c.savedALevel == '2' && c.savedAStrain == kClubLetter;
}

// The notrump opening strength a notrump rebid shows: 14 HCP, or 11 with 15-17 notrumps, or
// 10 with 16-18.
bool notrumpStrengthAfterTwoClubs() {
    const std::int32_t hcp = sharedGlobal().bidderHcp;
    return hcp >= 14 || (ourConvention("myT15_17") && hcp >= 11) ||
           (ourConvention("myT16_18") && hcp >= 10);
}

// Rules 3 to 7: the strain to rebid after 2C, bid at the cheapest level, or a pass.
FirstExit twoClubGroup(FifthCallEarlyContext& c) {
    const AGlobal& g = sharedGlobal();
    char strain = kNoStrain;
    if (c.lastCallStrain == kNotrumpLetter && c.longLen >= 6 && g.callLevel <= '3' &&
        g.combinedPoints >= 10) {
        // Rule 3. A six-card suit with values: bid it.
        strain = c.longSuit;
    } else if (c.lastCallStrain == kNotrumpLetter && g.callLevel <= '3' &&
               notrumpStrengthAfterTwoClubs() && !hasVoid() &&
               !(c.savedALetter == kDoubledMark && g.callLevel == '3' && ourSideBidStayman())) {
        // Rule 4. Notrump strength without a void: notrump.
        strain = kNotrumpLetter;
    } else if (c.highSuit != kNoStrain && c.lastCallLen >= 5 && g.callLevel == '3' &&
               g.combinedPoints >= 10) {
        // Rule 5. Five cards in partner's suit: our highest suit.
        strain = c.highSuit;
    } else if (ourConvention("myD_O_N_TF")) {
        // Rule 6. Under D.O.N.T., our defence's own rebid rules choose; a pass they ask for
        // ends the routine.
        defenceFifthCallChoice(c.passWanted, strain);
        if (c.passWanted) return FirstExit::Ended;
    }
    // Rule 7. The cheapest bid in the strain chosen; with none, a pass.
    sharedGlobal().newBidLevel = '1';
    if (strain == kNoStrain) {
        earlyPass(c);
        return FirstExit::Lebensohl;
    }
    earlyBid(c, strain);
    return FirstExit::Onward;
}

// Rule 8. Partner's 4D over our notrump, redoubled: complete the transfer, in hearts with four
// unless they bid hearts, else in spades.
bool transferOverFourDiamonds(FifthCallEarlyContext& c) {
    if (!(c.lastCallLevel == '4' && c.lastCallStrain == kDiamondLetter &&
          c.savedDLetter == kRedoubledMark && currentBidIsPartners() &&
          c.theirBidStrain != kNotrumpLetter)) {
        return false;
    }
    const bool hearts = lengthOf(kHeartLetter) >= 4 && c.theirBidStrain != kHeartLetter;
    earlyBidAt(c, '1', hearts ? kHeartLetter : kSpadeLetter);
    return true;
}

// Rule 9. Partner raised our suit to the four level after our notrump: pass.
bool passOverGameRaise(const FifthCallEarlyContext& c) {
    return sharedGlobal().auctionFlagB && c.highSuit != kNoStrain && isActing(c.lastBidBidder) &&
           currentBidIsPartners() && c.lastCallLevel == '4' && c.lastCallStrain == c.highSuit &&
           letterPairBlank();
}

// Rule 10. Partner's new strain after our notrump with a cue bid made: the next cue bid.
bool cueBidAfterOurNotrump(FifthCallEarlyContext& c) {
    if (!(c.lastBidStrain == kNotrumpLetter && isMinorLetter(c.highSuit) &&
          sharedGlobal().auctionFlagB && isActing(c.lastBidBidder) && currentBidIsPartners() &&
          c.lastCallStrain != c.highSuit && sideCueBidMade())) {
        return false;
    }
    const char cue = chooseBidSuit(1, true);
    // With no suit left to cue-bid, the agreed minor.
    earlyBid(c, cue == kNoCue ? c.highSuit : cue);
    return true;
}

// Rule 11. Partner's new suit at the four level after our notrump, no cue bid made yet.
FirstExit newSuitAtFourAfterOurNotrump(FifthCallEarlyContext& c) {
    const bool applies = c.lastBidStrain == kNotrumpLetter && sharedGlobal().auctionFlagB &&
                         c.highSuit != kNoStrain && isActing(c.lastBidBidder) &&
                         c.lastCallStrain != c.highSuit && currentBidIsPartners() &&
                         c.lastCallLevel == '4' && letterPairBlank() && !sideCueBidMade();
    if (!applies) return FirstExit::Lebensohl;
    const std::int32_t inHighSuit = lengthOf(c.highSuit);
    if (isMinorLetter(c.lastCallStrain) && c.lastCallLen >= 4 && inHighSuit <= 2) {
        // 11a. Four cards in partner's minor and short in ours: partner's minor is agreed.
        raiseOurHighestSuitBid(kNoStrain);
        raiseOurHighestSuitBid(c.lastCallStrain);
        earlyBid(c, c.lastCallStrain);
        return FirstExit::Onward;
    }
    if (isMajorLetter(c.lastCallStrain) && c.lastCallLen >= 2 &&
        c.savedDStrain == c.lastCallStrain && isMinorLetter(c.highSuit) && inHighSuit <= 4) {
        // 11b. Partner's major again, our minor no better than four cards: pass.
        earlyPassAndEnd(c);
        return FirstExit::Ended;
    }
    // 11c. Our highest suit.
    earlyBid(c, c.highSuit);
    return FirstExit::Onward;
}

// 12a. Enough aces and shortness for a slam in our suit after partner's redouble.
bool slamValuesOverRedouble(const FifthCallEarlyContext& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t aces = aceCount();
    const bool controls =
        aces >= 3 || (c.highSuit != kClubLetter && (aces >= 2 || g.combinedPoints >= 22 ||
                                                    (aces == 1 && holdsKingInOurHighestSuit())));
    return c.highSuit != kNoStrain && c.lastCallLen >= 6 && g.combinedPoints >= 19 && controls &&
           (hasVoid() || (hasSingleton() && !singletonHonourNotAce()));
}

// Rule 12. Partner redoubled the opponents' double below game.
FirstExit answerPartnersRedouble(FifthCallEarlyContext& c) {
    AGlobal& g = sharedGlobal();
    if (!(g.auctionFlagA && g.redoublerLetter == partnerLetter() && !isGameContract() &&
          theirSideBidFlag())) {
        return FirstExit::Lebensohl;
    }
    if (slamValuesOverRedouble(c)) {
        // 12a. Ask for aces, or cue-bid a first-round control when the ask is unsafe.
        if (!slamAskUnsafe()) {
            askForAcesFourNotrump(c.decided, c.strain);
        } else {
            const char cue = chooseCueBid();
            c.strain = cue == kNoCue ? c.highSuit : cue;
            c.decided = 1;
            if (cue != kNoCue) setSideCueBidMade();
        }
    } else if (currentBidIsPartners() && g.callStrain == kNotrumpLetter) {
        // 12b. Partner's notrump redoubled: our long suit with the tricks for it, else pass.
        if (c.longLen >= 6 && playingTricksLongSuit() + c.longLen >= 10 &&
            namesStrain(c.lastBidStrain)) {
            c.strain = c.lastBidStrain;
            c.decided = 1;
        } else {
            earlyPassAndEnd(c);
            return FirstExit::Ended;
        }
    } else {
        // 12c. The first-call rules of an Acol auction.
        firstCallAcolRules(c.decided, c.returnAtOnce, c.strain);
    }
    if (c.returnAtOnce) {
        c.ended = true;
        return FirstExit::Ended;
    }
    if (!c.decided) return FirstExit::Lebensohl;
    makeCall(c.strain);
    return FirstExit::Onward;
}

// 13a. Over their D.O.N.T. call: a four-card major, else notrump.
void lebensohlOverDont(FifthCallEarlyContext& c) {
    const bool spades = lengthOf(kSpadeLetter) >= 4;
    const bool hearts = lengthOf(kHeartLetter) >= 4;
    char level = '1';
    char strain = kNotrumpLetter;
    if (isMinorLetter(c.theirBidStrain)) {
        if (hearts) {
            strain = kHeartLetter;
        } else if (spades) {
            strain = kSpadeLetter;
        }
    } else if (c.theirBidStrain == kHeartLetter) {
        level = '3';
    } else if (c.theirBidStrain == kSpadeLetter) {
        if (hearts) {
            strain = kHeartLetter;
        } else {
            level = '3';
        }
    }
    earlyBidAt(c, level, strain);
}

// 13b. Over their Brozel call.
void lebensohlOverBrozel(FifthCallEarlyContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool spades = lengthOf(kSpadeLetter) >= 4;
    const bool hearts = lengthOf(kHeartLetter) >= 4;
    // 13b.1 Stayman then their diamonds, with their suit stopped: notrump.
    if (g.callLevel <= '3' && ourSideBidStayman() && c.lastCallStrain == kDiamondLetter &&
        checkTheirTransferOrBrozel(true)) {
        earlyBid(c, kNotrumpLetter);
        return;
    }
    // 13b.2 Stayman found a major of ours: game in it.
    if (ourSideBidStayman()) {
        if (c.lastCallStrain != kSpadeLetter && spades) {
            earlyBidAt(c, '4', kSpadeLetter);
            return;
        }
        if (hearts && c.lastCallStrain != kHeartLetter) {
            earlyBidAt(c, '4', kHeartLetter);
            return;
        }
    }
    // 13b.3 A four-card major above their suit, or notrump with their suit stopped; else pass.
    if (isMinorLetter(c.lastCallStrain) && spades) {
        earlyBid(c, kSpadeLetter);
    } else if (c.lastCallStrain == kSpadeLetter && hearts) {
        earlyBid(c, kHeartLetter);
    } else if (checkTheirTransferOrBrozel(true)) {
        earlyBid(c, kNotrumpLetter);
    } else {
        earlyPassAndEnd(c);
    }
}

// 13c. Over any other defence: game in a major, or 1NT's cheapest notrump.
void lebensohlOverOtherDefences(FifthCallEarlyContext& c) {
    const bool transfers = theirConvention("myTransf_overF");
    if (c.lastCallStrain == kDiamondLetter) {
        earlyPassAndEnd(c);
        return;
    }
    if (c.lastCallStrain == kSpadeLetter || c.lastCallStrain == kHeartLetter) {
        const char shown = c.lastCallStrain == kSpadeLetter ? kSpadeLetter : kHeartLetter;
        const char strain = transfers ? shown : otherMajorOf(shown);
        raiseOurHighestSuitBid(strain);
        earlyBidAt(c, '4', strain);
        return;
    }
    const bool spades = lengthOf(kSpadeLetter) >= 4;
    const bool hearts = lengthOf(kHeartLetter) >= 4;
    if (hearts) {
        earlyBidAt(c, '4', kHeartLetter);
    } else if (spades) {
        earlyBidAt(c, '4', kSpadeLetter);
    } else {
        earlyBidAt(c, '1', kNotrumpLetter);
    }
}

// Rule 13. Lebensohl: partner's call over their defence to our 1NT.
void lebensohlAfterOurNotrump(FifthCallEarlyContext& c) {
    if (!(ourConvention("myLebensohlF") && c.lastBidLevel == '1' &&
          c.lastBidStrain == kNotrumpLetter && c.savedDStrain == kClubLetter &&
          currentBidIsPartners() && c.theirBidLetter != kDoubledMark && theirSeatMark() != kUnset &&
          c.lastCallStrain == c.theirBidStrain && !isGameContract() &&
          c.savedAStrain == kNotrumpLetter)) {
        return;
    }
    if (theirConvention("myD_O_N_TF")) {
        lebensohlOverDont(c);
    } else if (theirConvention("myBrozelF")) {
        lebensohlOverBrozel(c);
    } else {
        lebensohlOverOtherDefences(c);
    }
}

// Rules 1 to 12, in their order.
FirstExit rulesBeforeLebensohl(FifthCallEarlyContext& c) {
    // Rule 1. Negative-double pass.
    if (negativeDoublePass(c)) {
        earlyPass(c);
        return FirstExit::Lebensohl;
    }
    // Rule 2. Doubled defence to their notrump.
    if (redoubledDefencePass(c)) {
        earlyPass(c);
        return FirstExit::Lebensohl;
    }
    if (c.lastBidStrain == kNotrumpLetter) {
        // Rules 3 to 7. The 2C group always decides the call or the pass.
        if (twoClubGroupApplies(c)) return twoClubGroup(c);
        // Rule 8. Transfer completion over partner's 4D.
        if (transferOverFourDiamonds(c)) return FirstExit::Onward;
        // Rule 9. Pass over partner's game raise.
        if (passOverGameRaise(c)) {
            earlyPass(c);
            return FirstExit::Lebensohl;
        }
        // Rule 10. The next cue bid after our notrump.
        if (cueBidAfterOurNotrump(c)) return FirstExit::Onward;
        // Rule 11. Partner's new suit at the four level.
        const FirstExit eleven = newSuitAtFourAfterOurNotrump(c);
        if (eleven != FirstExit::Lebensohl) return eleven;
    }
    // Rule 12. Partner's redouble.
    return answerPartnersRedouble(c);
}

}  // namespace

void earlyFirstGroups(FifthCallEarlyContext& c) {
    const FirstExit exit = rulesBeforeLebensohl(c);
    if (exit == FirstExit::Ended) {
        c.ended = true;
        return;
    }
    // Rule 13, while nothing is decided. A pass already wanted (rules 1, 2, 7 and 9) stands:
    // the fifth call records that pass, so a Lebensohl bid made here as well would be a second
    // call in the same turn.
    if (exit == FirstExit::Lebensohl && !c.decided && !c.passWanted) lebensohlAfterOurNotrump(c);
}

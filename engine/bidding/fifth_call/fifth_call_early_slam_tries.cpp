// The fourth stretch of the fifth call's early rules: clubs and majors after our 2NT and
// Stayman, notrump slams on our range, spades over their defence, the ace ask after a jump,
// the cue bid after suit agreement, the later Michaels rules, the king-based slam try,
// partner's 5NT and the ace ask in our major.
#include <cstddef>
#include <cstdint>

#include "engine/bidding/fifth_call/fifth_call_early_context.h"
#include "engine/bidding/fifth_call/fifth_call_early_terms.h"
#include "engine/bidding/fifth_call/stage_routine_frame.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/later_call_continuations.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/late_auction/later_call_michaels_rules.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/opener_rebid/slam_try_rules.h"
#include "engine/bidding/slam/decide_slam_bidding.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"

namespace {

using early_terms::currentBidIsPartners;
using early_terms::isActing;

constexpr char kNoCue = '0';

bool thirdLetterIsPartner() {
    return sharedGlobal().auctionLetters[3] == partnerLetter();
}
bool noSlamAsked(const FifthCallEarlyContext& c) {
    return c.slamState == kUnset;
}
bool ourTwoNotrumpBid(const FifthCallEarlyContext& c) {
    return c.lastBidLevel == '2' && c.lastBidStrain == kNotrumpLetter && isActing(c.lastBidBidder);
}

// A call made here that ends the routine: saved as our call F.
void bidSavedAndReturn(FifthCallEarlyContext& c, char strain) {
    earlyBidAt(c, '1', strain);
    saveCallF();
    c.returnAtOnce = 1;
    c.ended = true;
}

// Rule 1. Partner's 4C after our 2NT, Stayman and 3D: clubs, six with four of them and all the
// aces.
bool clubsAfterTwoNotrumpAndStayman(FifthCallEarlyContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!(ourTwoNotrumpBid(c) && g.callLevel == '4' && currentBidIsPartners() &&
          g.callStrain == kClubLetter && c.savedDLevel == '3' && c.savedDStrain == kDiamondLetter &&
          c.highSuit == kNoStrain && g.auctionLetterPair[1] == kNoStrain &&
          g.auctionLetterPair[2] == kNoStrain && c.lastCallLen >= 3 && ourSideBidStayman())) {
        return false;
    }
    raiseOurHighestSuitBid(kClubLetter);
    if (c.lastCallLen >= 4 && aceCount() == 4) {
        earlyBidAt(c, '6', kClubLetter);
    } else {
        earlyBid(c, kClubLetter);
    }
    return true;
}

// Rule 2. Partner's four-level call after our 2NT, Stayman and our major.
bool afterTwoNotrumpStaymanAndMajor(FifthCallEarlyContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!(ourTwoNotrumpBid(c) && g.callLevel == '4' && c.highSuit == kNoStrain && noSlamAsked(c) &&
          isMajorLetter(c.savedDStrain) && ourSideBidStayman())) {
        return false;
    }
    if (c.lastCallLen >= 4) {
        // 2a. Four cards in partner's suit: a cue bid on the way, or partner's suit.
        if (chooseCueBid() != kNoCue &&
            (chooseCueBid() > c.lastCallStrain || g.combinedPoints >= 13)) {
            raiseOurHighestSuitBid(c.lastCallStrain);
            const char cue = chooseCueBid();
            if (cue != kNoCue) {
                setSideCueBidMade();
                earlyBid(c, cue);
            } else {
                // Every control shown already: partner's suit.
                earlyBid(c, c.lastCallStrain);
            }
        } else {
            raiseOurHighestSuitBid(c.lastCallStrain);
            earlyBid(c, c.lastCallStrain);
        }
        return true;
    }
    // 2b. Partner's four-level minor: the other major with four good cards, else pass.
    const char otherMajor = otherMajorThanTheirStrain();
    if (c.lastCallLevel == '4' && isMinorLetter(c.lastCallStrain) && c.theirStrain == kUnset &&
        c.lastBidLevel == '2' && c.savedDStrain != otherMajor && lengthOf(otherMajor) >= 4 &&
        cardOf(otherMajor, 2) >= kJack) {
        earlyBid(c, otherMajor);
    } else {
        earlyPassAndEnd(c);
    }
    return true;
}

// Rule 3. Partner's 4NT after Stayman and our 2D: 6NT on the range.
bool sixNotrumpAfterStaymanTwoDiamonds(FifthCallEarlyContext& c) {
    if (!(isActing(c.lastBidBidder) && ourSideBidStayman() && c.savedDLevel == '2' &&
          c.savedDStrain == kDiamondLetter && c.lastCallLevel == '4' &&
          c.lastCallStrain == kNotrumpLetter && c.lastCallBidder != kDoubledMark &&
          noSlamAsked(c) && notrumpRangeSlamValues())) {
        return false;
    }
    setOurJumpBid();
    earlyBidAt(c, '6', kNotrumpLetter);
    return true;
}

// Rule 4. Partner's 4H over their defence to our notrump, more spades than hearts: spades.
bool spadesOverTheirDefence(FifthCallEarlyContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool theirDefence = theirConvention("myNaturalF") || theirConvention("myBeckerF") ||
                              theirConvention("myCappellettiF") || theirConvention("myRpstraF") ||
                              theirConvention("myTransf_overF");
    const bool theirBidFits =
        c.theirBidLevel == '3' ||
        (c.theirBidLevel == '2' && c.theirBidStrain == kClubLetter &&
         !ourConvention("myLebensohlF") && theirConvention("myCappellettiF")) ||
        (c.theirBidLevel == '2' &&
         (c.theirBidStrain == kSpadeLetter || c.theirBidStrain == kNotrumpLetter) &&
         theirConvention("myTransf_overF"));
    if (!(c.lastBidStrain == kNotrumpLetter && isActing(c.lastBidBidder) && g.callLevel == '4' &&
          g.callStrain == kHeartLetter && c.highSuit == kNoStrain && noSlamAsked(c) &&
          lengthOf(kSpadeLetter) > lengthOf(kHeartLetter) && ourSideBidStayman() && theirDefence &&
          theirBidFits)) {
        return false;
    }
    earlyBid(c, kSpadeLetter);
    return true;
}

// Rule 5. Lebensohl: partner's 4NT after our notrump and his 3C: 6NT on the range.
bool lebensohlSixNotrump(FifthCallEarlyContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!(ourConvention("myLebensohlF") && c.lastBidStrain == kNotrumpLetter &&
          isActing(c.lastBidBidder) && g.callLevel == '4' && g.callStrain == kNotrumpLetter &&
          currentBidIsPartners() && c.highSuit == kNoStrain && noSlamAsked(c) &&
          c.savedDLevel == '3' && c.savedDStrain == kClubLetter && notrumpRangeSlamValues())) {
        return false;
    }
    earlyBidAt(c, '6', kNotrumpLetter);
    return true;
}

// Rule 6. 5NT standing as our side's last call over our named suit, no conversation running,
// above the Basic level: the six-level answer by our trump honours. Where the opponents'
// weak-two marks leave that answer without a call, the seat passes, so the turn holds a call.
bool trumpHonourAnswerToFiveNotrump(FifthCallEarlyContext& c) {
    AGlobal& g = sharedGlobal();
    if (!(c.highSuit != kNoStrain && !g.levelBasic && noSlamAsked(c) &&
          c.lastCallLevel == '5' && c.lastCallStrain == kNotrumpLetter)) {
        return false;
    }
    const std::size_t before = g.auctionHistory.size();
    sixLevelSlamBid(c.strain, c.decided);
    if (g.auctionHistory.size() == before) stageRoutinePass();
    return true;
}

// Rule 7. The ace ask after our jump, partner's four-level return to our first suit. Partner's
// Gerber 4C after Stayman is left to the later rules from rule 9 on: returns true then, and the
// Michaels follow-up is not tried.
bool aceAskAfterJump(FifthCallEarlyContext& c) {
    const bool cueMade = sideCueBidMade() != 0;
    const bool noSeatMark = ourSeatMark() == kUnset;
    if (ourConvention("myGerberF") && !cueMade && noSeatMark && isMajorLetter(c.highSuit) &&
        c.lastCallLevel == '4' && c.lastCallStrain == kClubLetter && ourSideBidStayman()) {
        return true;
    }
    if (sharedGlobal().combinedPoints >= 16 && c.flagB && !cueMade && noSlamAsked(c) &&
        noSeatMark && isMajorLetter(c.highSuit) && ourSideMadeJumpBid() &&
        c.lastCallStrain < c.highSuit && c.lastCallStrain == c.lastBidStrain &&
        c.lastCallLevel == '4' && !slamAskUnsafe()) {
        askForAcesFourNotrump(c.decided, c.strain);
        makeCall(c.strain);
        return true;
    }
    return false;
}

// Rule 8. The Michaels follow-up at the Advanced level, our seat the two-suiter: over
// partner's 4NT the slam decision makes the call (8a); over his other calls the later-call
// continuation rules choose it (8b). A call made is saved and the routine returns at once;
// without one a pass is wanted.
bool michaelsFollowUp(FifthCallEarlyContext& c) {
    AGlobal& g = sharedGlobal();
    if (!(g.levelAdvanced && ourConvention("myMichaelsCueBF") &&
          g.michaelsBidderLetter() == g.actingLetter)) {
        return false;
    }
    const std::size_t callsBefore = g.auctionHistory.size();
    if (c.savedDLevel == '4' && c.savedDStrain == kNotrumpLetter) {
        // 8a.
        decideSlamBidding(c.decided);
    } else {
        // 8b. The later-call continuation rules choose, reading our last call's suit; a pass
        // they ask for is the pass here, and a double they made is the turn's call.
        std::int32_t lastCallLength = 0;
        selectOurLastCallSuit(lastCallLength);
        fifthCallContinuationRules(c.decided, c.passWanted, c.strain);
        if (c.passWanted) {
            c.decided = 0;
            return true;
        }
        if (c.decided && g.auctionHistory.size() == callsBefore) {
            if (namesStrain(c.strain)) {
                makeCall(c.strain);
            } else {
                c.decided = 0;
            }
        } else if (c.decided && g.doubleMark) {
            // The rules' own double or redouble is the turn's call: makeCall closes its bookkeeping.
            makeCall(c.strain);
        }
    }
    if (c.decided) {
        saveCallF();
        c.returnAtOnce = 1;
        c.ended = true;
    } else {
        earlyPass(c);
    }
    return true;
}

// Rule 9. Partner's raise after our suit agreement, they quiet: a cue bid with values and
// controls, else our suit.
bool cueBidOrRaiseAfterAgreement(FifthCallEarlyContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!(!isGameContract() && c.highSuit != kNoStrain && thirdLetterIsPartner() &&
          c.lastBidStrain == c.lastCallStrain && c.lastCallLevel >= '3' &&
          (c.theirBidLevel == kUnset || c.theirBidLevel <= '1'))) {
        return false;
    }
    const bool signOff = g.combinedPoints < 16 || aceCount() < 2 || chooseCueBid() == kNoCue ||
                         (chooseCueBid() <= c.lastCallStrain && g.combinedPoints < 20);
    char strain = c.highSuit;
    if (!signOff) {
        const char cue = chooseCueBid();
        if (cue != kNoCue) {
            strain = cue;
            setSideCueBidMade();
        }
    }
    bidSavedAndReturn(c, strain);
    return true;
}

// Rule 10. The later Michaels rules after partner's four-level return or our 1NT in a
// game-forcing auction.
bool laterMichaelsRules(FifthCallEarlyContext& c) {
    AGlobal& g = sharedGlobal();
    const bool lastBidOneNotrump = c.lastBidLevel == '1' && c.lastBidStrain == kNotrumpLetter;
    if (!(thirdLetterIsPartner() &&
          ((c.lastBidStrain == c.savedDStrain && c.lastCallLevel == '4') ||
           (lastBidOneNotrump && c.gameForcing && ourSideBidStayman() &&
            partnerMadeJumpShift())))) {
        return false;
    }
    const std::size_t callsBefore = g.auctionHistory.size();
    laterCallMichaelsRules(c.decided, c.passWanted, c.strain);
    if (c.passWanted) return true;  // the pass stands, for the fifth call to record
    // A double made by the rules is the turn's call. It is read from the auction: the double
    // that shows partner's noted suit controlled leaves no double mark, and a mark left from
    // an opponent's earlier double is no call of ours.
    if (g.auctionHistory.size() != callsBefore) {
        c.returnAtOnce = 1;
        c.ended = true;
        return true;
    }
    if (c.strain == kNoStrain) {
        // Decided without a strain (partner's own bid stands): a pass, not a bid in no strain.
        c.decided = 0;
        earlyPass(c);
        return true;
    }
    makeCall(c.strain);
    saveCallF();
    c.returnAtOnce = 1;
    c.ended = true;
    return true;
}

// Rule 11. The king-based slam try after partner's jump shift in a game-forcing auction.
bool kingBasedSlamTry(FifthCallEarlyContext& c) {
    AGlobal& g = sharedGlobal();
    if (!(c.theirStrain == kUnset && thirdLetterIsPartner() && c.savedAStrain != c.savedDStrain &&
          c.lastBidStrain != c.savedDStrain && c.savedDLevel == '1' &&
          c.savedDStrain == c.highSuit && c.lastCallLevel >= '3' && c.lastBidLevel == '1' &&
          c.gameForcing && partnerMadeJumpShift())) {
        return false;
    }
    const std::size_t callsBefore = g.auctionHistory.size();
    slamTryAfterKingRule(c.decided, c.passWanted, c.strain);
    if (c.passWanted) return true;
    // A double made by the slam try is the turn's call, read from the auction as in rule 10.
    if (g.auctionHistory.size() != callsBefore) {
        c.returnAtOnce = 1;
        c.ended = true;
        return true;
    }
    if (c.decided && namesStrain(c.strain)) {
        makeCall(c.strain);
        saveCallF();
        c.returnAtOnce = 1;
        c.ended = true;
        return true;
    }
    c.decided = 0;
    earlyPass(c);
    return true;
}

// Rule 12. Partner's 5NT: raise, correct or stand. The answer makes its call itself; when it
// makes none (partner's slam stands, or there is nothing to answer, as after partner's grand
// slam) the seat passes rather than ending the turn without a call.
bool answerPartnersFiveNotrump(FifthCallEarlyContext& c) {
    AGlobal& g = sharedGlobal();
    if (!(!g.levelBasic && g.grandSlamForceLetter() != kUnset && noSlamAsked(c) &&
          !g.auctionFlagB && c.savedDLevel == '5' && c.savedDStrain == kNotrumpLetter)) {
        return false;
    }
    const std::size_t callsBefore = g.auctionHistory.size();
    answerPartnersSlamLevelBid();
    if (g.auctionHistory.size() == callsBefore) {
        earlyPass(c);
        return true;
    }
    c.decided = 1;
    return true;
}

// Rule 13. Partner's game in our major with a help-suit shortness noted: the ace ask.
void aceAskInOurMajor(FifthCallEarlyContext& c) {
    const AGlobal& g = sharedGlobal();
    if (g.levelAdvanced && isMajorLetter(c.highSuit) && c.lastCallLevel == '4' &&
        c.lastCallStrain == c.highSuit && c.lastBidStrain != c.highSuit &&
        c.savedDStrain != c.highSuit && g.playMemoSuitB != 0 &&
        (g.combinedPoints >= 19 || (c.ltc <= 10 && shortSomewhere())) && !slamAskUnsafe()) {
        askForAcesFourNotrump(c.decided, c.strain);
        makeCall(c.strain);
    }
}

}  // namespace

void earlyNotrumpSlamsAndSlamTries(FifthCallEarlyContext& c) {
    if (!earlyOpen(c)) return;
    // Rule 1. Clubs after 2NT and Stayman.
    if (clubsAfterTwoNotrumpAndStayman(c)) return;
    // Rule 2. After 2NT, Stayman and a major.
    if (afterTwoNotrumpStaymanAndMajor(c)) return;
    // Rule 3. 6NT after Stayman and 2D.
    if (sixNotrumpAfterStaymanTwoDiamonds(c)) return;
    // Rule 4. Spades over their defence.
    if (spadesOverTheirDefence(c)) return;
    // Rule 5. Lebensohl 6NT.
    if (lebensohlSixNotrump(c)) return;
    // Rule 6. The trump-honour answer to 5NT.
    if (trumpHonourAnswerToFiveNotrump(c)) return;
    // Rule 7. The ace ask after a jump; after it (or partner's Gerber) rule 8 is not tried.
    const bool skipMichaels = aceAskAfterJump(c);
    if (!earlyOpen(c)) return;
    // Rule 8. The Michaels follow-up.
    if (!skipMichaels && michaelsFollowUp(c)) return;
    // Rule 9. Cue bid or raise after our suit agreement.
    if (cueBidOrRaiseAfterAgreement(c)) return;
    // Rule 10. The later Michaels rules.
    if (laterMichaelsRules(c)) return;
    // Rule 11. King-based slam try.
    if (kingBasedSlamTry(c)) return;
    // Rule 12. Partner's 5NT.
    if (answerPartnersFiveNotrump(c)) return;
    // Rule 13. The ace ask in our major.
    aceAskInOurMajor(c);
}

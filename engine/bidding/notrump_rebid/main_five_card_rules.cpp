// The main rules of the third call after a notrump start for a hand with a five-card suit
// when our last bid was at most at the two level: partner's invitations (3NT, 6NT on exact
// point counts), our own D.O.N.T. redouble, the game raise of partner's four-level suit, the
// two-suited answers against their D.O.N.T. and Brozel, and the last raises before the pass.
#include <cstdint>

#include "engine/bidding/framework/auction_patterns.h"
#include "engine/bidding/notrump_rebid/notrump_rebid_blocks.h"
#include "engine/core/ace_askers.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/work_hand_cards.h"

namespace {

using Route = NtRebidRoute;

bool isDoubleOrRedoubleMark(char mark) {
    return mark == kDoubledMark || mark == kRedoubledMark;
}

// Rules 11 to 14, after rule 10 left the position.
Route lastRaises(NotrumpRebidContext& c) {
    const AGlobal& g = sharedGlobal();
    const char last = c.lastCallStrain;
    // 11. A five-card fit for partner's natural two-level suit over their call: raise.
    if (c.callSuitLength > 4 && c.lastCallLevel == '2' && c.lastCallMark == partnerLetter() &&
        c.theirCallMark != kUnset && !ourConvention("myACOLF")) {
        c.raiseAndDecide(last);
        return Route::MakeCall;
    }
    // 12. Partner's redouble with the weak notrump: our five-card or good four-card suit.
    if (c.lastCallMark == kRedoubledMark && c.range12) {
        const char suit = unbidSuitFiveOrGoodFour();
        if (isSuitLetter(suit)) {
            c.decide(suit);
            return Route::MakeCall;
        }
    }
    // 13. Against Brozel, partner's four clubs after our spades: raise with a club honour and
    //     the values.
    const std::int32_t combined = g.combinedPoints;
    if (c.lastCallLevel == '4' && theirConvention("myBrozelF") && last == kClubLetter &&
        c.callSuitLength >= 2 && workRank(g.curSuit, 1) >= kKing && c.theirBidder == kDoubledMark &&
        c.ourBidCaller == g.actingLetter && g.callLevel == '4' && c.partnersBid() &&
        g.auctionFlagB && c.savedStrain == kSpadeLetter &&
        (combined > 19 || (c.range15 && combined >= 17) || (c.range16 && g.bidderPoints >= 18))) {
        c.raiseAndDecide(kClubLetter);
        return Route::MakeCall;
    }
    // 14. Otherwise end.
    return Route::End;
}

}  // namespace

NtRebidRoute fiveCardSuitRules(NotrumpRebidContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t points = g.bidderPoints;
    const char last = c.lastCallStrain;

    // 1. Partner's 2NT invitation with a good hand: 3NT.
    if (c.lastCallLevel == '2' && last == kNotrumpLetter && points > 16) {
        c.decide('3', kNotrumpLetter);
        return Route::MakeCall;
    }
    // 2. Partner's quantitative 4NT on exact point counts: 6NT.
    if (last == kNotrumpLetter && c.lastCallLevel == '4' &&
        ((c.range12 && points == 22) || (c.range15 && points == 19) ||
         (c.range16 && points == 17) || points == 18)) {
        c.decide('6', kNotrumpLetter);
        return Route::MakeCall;
    }
    // 3. Our D.O.N.T. redoubled, partner passing: the longest strain, jumping over a
    //    two-level bid.
    if (g.callLevel <= '3' && c.savedMark == kRedoubledMark && last == kNoStrain &&
        ourConvention("myD_O_N_TF") &&
        (isMajorLetter(c.longestStrain) || c.longestStrain == kNotrumpLetter) &&
        c.rangeAtLeast(hcp, 13, 10, 9)) {
        if (g.callLevel > '2') {
            c.decide('1', c.longestStrain);
        } else {
            c.decide('3', c.longestStrain);
            setJumpShift(c.longestStrain);
        }
        return Route::MakeCall;
    }
    // 4. Partner's four-level suit over their three-level bid with a five-card fit: raise.
    if (c.theirLevel == '3' && c.callSuitLength == 5 && c.lastCallLevel == '4' &&
        last != kNotrumpLetter && last != kDiamondLetter && !c.partnersBid() && !c.myBid() &&
        !c.doubled() && !c.redoubled() && g.callLevel == '4') {
        c.raiseAndDecide('1', last);
        return Route::MakeCall;
    }
    // 5. Partner's natural two-level suit, the values and three suits stopped: 3NT.
    if (c.ourBidCaller == partnerLetter() && last != kNotrumpLetter && c.lastCallLevel == '2' &&
        !isDoubleOrRedoubleMark(c.lastCallMark) && c.rangeAtLeast(hcp, 13, 10, 9) &&
        c.longestLength <= 6 && stoppedSuitCount(false) == 3 && !hasVoid()) {
        c.decide('3', kNotrumpLetter);
        return Route::MakeCall;
    }
    // 6. Their doubled Brozel passed round: a good five-card major.
    if (c.theirBidder == kDoubledMark && theirConvention("myBrozelF") && last == kNoStrain &&
        c.longestLength > 4 && c.longestIsMajor() && cardOf(c.longestStrain, 2) >= kJack &&
        g.callLevel == '2') {
        c.decide(c.longestStrain);
        return Route::MakeCall;
    }
    // 7. Partner's 4NT invitation without an ace ask and a strong hand: 6NT.
    if (last == kNotrumpLetter && c.lastCallLevel == '4' && g.auctionLetterPair[2] == kNoStrain &&
        (hcp > 18 || (c.range15 && hcp > 15) || (c.range16 && hcp > 16))) {
        g.newBidLevel = '6';
        return Route::NotrumpDefault;
    }
    // 8. Partner's four hearts after our completed transfer and jump, with spades: spades.
    if (c.lastCallLevel == '4' && g.auctionFlagB && last == kHeartLetter &&
        c.savedStrain != kDiamondLetter && noAceAsker() &&
        lengthOf(kSpadeLetter) >= lengthOf(kHeartLetter) && ourSideMadeJumpBid()) {
        c.decide(kSpadeLetter);
        return Route::MakeCall;
    }
    // 9. Their D.O.N.T. with both majors: cue their strain, game forcing.
    const char theirCall = c.theirCallStrain;
    if (last == kNoStrain &&
        ((theirCall < kHeartLetter && theirCall != kNoStrain) ||
         (theirCall == kNoStrain && isMinorLetter(g.callStrain))) &&
        noAceAsker() && lengthOf(kSpadeLetter) >= 5 && lengthOf(kHeartLetter) >= 5 &&
        c.theirBidder == kDoubledMark && c.theirLevel == '1' && theirConvention("myD_O_N_TF") &&
        theirStage() > 1 && (points > 13 || (c.range15 && points > 10) || (c.range16 && points > 9))) {
        c.decide(theirCall == kNoStrain ? g.callStrain : theirCall);
        markSideUsedStayman();
        setOurSideGameForcing(1);
        return Route::MakeCall;
    }
    // 10. Natural minors: partner's 2NT with a good five-card minor and the values: notrump.
    if ((!ourConvention("myJTBF") || ourConvention("myMajOnly")) && c.lastCallLevel == '2' &&
        c.theirBidder == kUnset && last == kNotrumpLetter && c.longestLength == 5 &&
        c.longestIsMinor() && cardOf(c.longestStrain, 2) == kKing && points > 12 &&
        (c.range12 || (c.range15 && points >= 16) || (c.range16 && points >= 17))) {
        return Route::NotrumpDefault;
    }
    return lastRaises(c);
}

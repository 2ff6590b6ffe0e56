// Group 11 of the sixth call, our side having made a cue bid, the suit branch once its first
// rules and the cue-bid continuations made no call: the control and slam rules. Six of our suit
// when the controls or a void make it safe, the 4NT ask on a marker, a major fit or both jump
// shifts, the grand slam force, and the passes in a minor slam and when our suit is doubled.
// Rules 1 to 14 of the list; the cue-bid decision and the fall-backs follow them.
#include "engine/bidding/framework/control_tests.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/late_auction/bid_sixth_call_rules.h"
#include "engine/bidding/late_auction/bid_sixth_call_terms.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/work_hand_cards.h"

namespace {

// Rule 6's controls: partner's third suit with two aces, or partner's last bid our last call
// with the aces outside our suit, or our suit's control still to show with two others shown.
bool aceKingQueenControls(const SixthCallContext& c) {
    const char theirs = c.lastBid.strain;
    if (c.callE.strain == theirs && c.callE.strain != c.lastCall.strain && aceCount() >= 2) {
        return true;
    }
    return c.lastCall.strain == theirs &&
           (controlCheckC() ||
            (suitControlFlagByLetter(c.highSuit) != 0 && countClearedControlFlags() >= 2));
}

// Rule 9's hand for the grand slam force: a long soft trump holding (the queen or better on
// top, the jack or less second), a void, the aces between us (or every control with our top
// trump below the ace), two or three kings and 23 combined.
bool grandSlamForceHand(const SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t aces = aceCount();
    const std::int32_t kings = kingCount();
    const Rank top = cardOf(c.highSuit, 1);
    return madeByPartner(c.lastBid) && g.combinedPoints >= 23 && top >= kQueen &&
           cardOf(c.highSuit, 2) <= kJack && hasVoid() &&
           (aces + c.sideAces > 2 || (top < kAce && controlCheckA())) &&
           (kings == 3 || (kings == 2 && !holdsKingInOurHighestSuit())) && !ourConvention("myRKCF");
}

// Rule 9's call: 5NT, asking partner to bid seven with two of the top three trump honours. It
// ends our cue bidding.
void grandSlamForce(SixthCallContext& c) {
    AGlobal& g = sharedGlobal();
    g.grandSlamForceLetter() = g.actingLetter;
    clearSideCueBidMade();
    raiseAlert(g.alert5NTGrandSlamF, kAlertGrandSlamForce);
    sixthCallBid(c, '5', kNotrumpLetter);
}

// Rule 4 (stage 5 only): six on a jump with two aces, or on a strong hand with a void.
bool stageFiveSlams(SixthCallContext& c) {
    const AGlobal& g = sharedGlobal();
    const char ours = c.highSuit;
    // 4.1. Partner back in his first suit after our jump, two aces but neither on top of our
    // suit nor of the current suit.
    if (g.combinedPoints >= 16 && !g.levelAdvanced && c.jumpBid && aceCount() == 2 &&
        cardOf(ours, 1) != kAce && workRank(g.curSuit, 1) != kAce &&
        c.lastCall.strain == c.callD.strain) {
        sixthCallBid(c, '6', ours);
        return true;
    }
    // 4.2. 18 HCP, 20 combined, two aces and a void, the auction away from our suit.
    if (g.bidderHcp >= 18 && g.combinedPoints >= 20 && isSuitLetter(ours) &&
        c.lastBid.strain != ours && c.lastCall.strain != ours && hasVoid() && aceCount() >= 2) {
        sixthCallBid(c, '6', ours);
        return true;
    }
    return false;
}

}  // namespace

void sixthCallCueBidSlamRules(SixthCallContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.callMade()) return;
    const char ours = c.highSuit;
    const bool ourSuitNamed = isSuitLetter(ours);
    const bool fit = c.fitStage();
    const std::int32_t points = g.combinedPoints;
    // 1. Partner's new suit after our two-over-one, our suit not saved call A's, 18 combined
    // and every control shown or held: six of our suit.
    if (fit && c.twoOverOne && ourSuitNamed && c.lastBid.strain != c.callD.strain &&
        c.callAStrain != ours && points >= 18 && controlCheckA()) {
        return sixthCallBid(c, '6', ours);
    }
    // 2. Our first suit a major (or diamonds with three aces) after a two-over-one, partner's
    // marker standing below the five level and the controls there: the 4NT ask.
    const std::int32_t aces = aceCount();
    if (c.twoOverOne && (isMajorLetter(ours) || (ours == kDiamondLetter && aces == 3)) &&
        c.lastBid.strain != c.callD.strain && c.callAStrain == ours &&
        g.callStrain != kNotrumpLetter && g.callLevel < '5' && fit && partnersMarker() &&
        controlCheckA()) {
        return sixthCallAceAsk(c);
    }
    // 3. Advanced: our first major, partner's new major, then diamonds from our side with at
    // most two of them: the 4NT ask, our cue bidding over.
    if (g.levelAdvanced && isMajorLetter(ours) && isMajorLetter(c.lastBid.strain) &&
        c.lastBid.strain != c.callD.strain && c.callAStrain == ours &&
        g.callStrain != kNotrumpLetter && g.callLevel < '5' && fit &&
        c.lastCall.strain == kDiamondLetter && c.lastCallSuitLength <= 2) {
        clearSideCueBidMade();
        return sixthCallAceAsk(c);
    }
    // 4. The stage-5 slams on a jump or with a void.
    if (c.stage == 5 && stageFiveSlams(c)) return;
    // 5. A void in partner's suit, our own suit agreed by his jump after our two-over-one,
    // every control shown: six of it.
    if (fit && ourSuitNamed && c.twoOverOne && c.jumpBid && c.lastBid.strain == c.callD.strain &&
        c.lastBid.strain == ours && c.callE.strain != kNotrumpLetter && c.callE.strain != ours &&
        cardOf(ours, 1) == kNoCard && allControlFlagsClear()) {
        return sixthCallBid(c, '6', ours);
    }
    // 6. Ace, king and queen of our first suit with a void, partner's suits away from it and
    // the controls: six of our suit.
    if (ourSuitNamed && fit && points >= 16 && c.lastCall.strain != kNotrumpLetter &&
        c.callD.strain == c.callAStrain && !c.jumpBid && c.lastBid.strain != ours &&
        c.callE.strain != kNotrumpLetter && c.callE.strain != ours && aceKingQueenControls(c) &&
        c.callAStrain == ours && cardOf(ours, 3) == kQueen && hasVoid()) {
        return sixthCallBid(c, '6', ours);
    }
    // 7. Six of our minor reached after notrump, with an ace at most and no more than 13 HCP:
    // pass.
    if (g.callLevel >= '6' && isMinorLetter(ours) && aces <= 1 &&
        c.lastCall.strain == kNotrumpLetter && c.stage == 5 && g.bidderHcp <= 13) {
        return sixthCallPass(c);
    }
    // 8. A void in the opponents' suit after partner's marker and our jump, the current suit
    // headed by no ace: six of our suit.
    if (ourSuitNamed && aces >= 1 && fit && points >= 13 && g.curSuit > kNoSuit &&
        workRank(g.curSuit, 1) != kAce && c.callAStrain == c.theirStrain && c.jumpBid &&
        c.callD.strain == c.lastBid.strain && ourSeatMark() == partnerLetter() && hasVoid() &&
        suitWithLength(0) == c.theirStrain) {
        return sixthCallBid(c, '6', ours);
    }
    // 9. Partner's bid, 23 combined, soft trumps, a void and the aces: the grand slam force
    // (not when key cards are asked instead).
    if (grandSlamForceHand(c)) return grandSlamForce(c);
    // 10. Partner's pass with our suit doubled by the opponents: pass, the double stands.
    if (c.lastCall.strain == kNoStrain && g.callStrain == ours && g.callBidder == kDoubledMark &&
        anOpponentHasDoubled()) {
        return sixthCallPass(c);
    }
    // 11. Our major after a two-over-one, three aces and every suit controlled: the key-card
    // 4NT ask.
    if (c.twoOverOne && c.stage == 5 && isMajorLetter(ours) && c.lastBid.strain == c.callD.strain &&
        aces == 3 && c.lastCall.strain < ours && allSuitsControlled() && ourConvention("myRKCF")) {
        return sixthCallAceAsk(c);
    }
    // 12. After our one of a major and partner's Jacoby 2NT, two aces with the ace of trumps
    // and no void, below game: the 4NT ask.
    if (g.callLevel <= '4' && c.stage == 5 && ourConvention("myJacoby2NT") &&
        g.callStrain != ours && !hasVoid() && aces >= 2 && c.theirStrain == kUnset &&
        c.lastBid.strain == ours && isMajorLetter(ours) && c.lastBid.level == '1' &&
        c.callAStrain == kNotrumpLetter &&
        ourSavedCallA(static_cast<std::int32_t>(kCallLevel)) == '2' && cardOf(ours, 1) == kAce) {
        return sixthCallAceAsk(c);
    }
    // 13. Both of us have jump-shifted, 13 HCP and the aces: the 4NT ask.
    if (fit && c.lastCall.strain != kNoStrain && c.callAStrain != ours && g.bidderHcp >= 13 &&
        c.partnerJumpShift && madeJumpShift() &&
        (aces >= 3 || (aces == 2 && ours != kClubLetter)) && !slamAskUnsafe()) {
        return sixthCallAceAsk(c);
    }
    // 14. A major fit after a two-over-one, partner's contract, 18 combined and two aces: the
    // 4NT ask.
    if (isMajorLetter(ours) && c.twoOverOne && fit && points >= 18 &&
        g.callBidder == partnerLetter() && aces >= 2 && !slamAskUnsafe()) {
        return sixthCallAceAsk(c);
    }
}

// The sixth call's rules 148 to 172: the seventh call's answer to partner's 5NT, raises of
// partner's suit over our notrump, minor-suit slams opposite a void in their suit, ace asks
// after notrump rebids and with a long agreed suit, six notrump with a doubleton king, the
// seventh call's choice between partner's suits, new-minor-forcing continuations, and jumps in
// a long suit to five, six or seven.
#include "engine/bidding/late_auction/late_call_terms.h"
#include "engine/bidding/late_auction/sixth_call_rule_set_context.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"

namespace {

// Enough aces for slam: two, or one with the king of our suit in a suit above clubs.
bool acesOrKingForSlam(char highSuit) {
    return aceCount() >= 2 ||
           (aceCount() == 1 && highSuit > kClubLetter && holdsKingInOurHighestSuit());
}

// A singleton that carries weight: not a bare king, queen or jack unless the partnership has
// 20 points.
bool singletonForSlam(std::int32_t points) {
    return hasSingleton() && (points >= 20 || !singletonHonourNotAce());
}

// High-card points of the suit named by `strain`; the current suit is left on it.
std::int32_t pointsInSuit(char strain) {
    sharedGlobal().curSuit = strainIndex(strain);
    return suitHcp();
}

// Rule 148: the seventh call's answer to partner's 5NT.
void answerPartnersFiveNotrump(SixthCallRuleSetContext& c) {
    AGlobal& g = sharedGlobal();
    // Rule 148. Partner asked with 5NT: six or seven by our trump honours.
    if (c.stage == 6 && fiveNtAsker() == partnerLetter() && c.lastCall.is('5', kNotrumpLetter)) {
        const std::size_t before = g.auctionHistory.size();
        sixLevelSlamBid(c.strain, c.decided);
        // When the opponents' weak-two marks hold the answer back, or no suit is agreed to
        // answer in, no call was made: the seat passes rather than stay without a call.
        if (g.auctionHistory.size() == before) {
            c.decided = 0;
            sixthPass(c);
        }
    }
}

// Rules 149 to 152: raises over our notrump, a minor slam, the seventh call's jump shift.
void raisesOverOurNotrump(SixthCallRuleSetContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t P = g.combinedPoints;
    const char hs = c.highSuit;
    const char theirSuit = c.theirBid.strain;
    const bool theyBid = c.theirBid.caller != kUnset;

    // Rule 149. Partner's 3NT after his major in a two-over-one auction, three-card support:
    // raise his major.
    if (c.stage == 5 && c.twoOverOne && c.lastCall.is('3', kNotrumpLetter) && hs == kNoStrain &&
        P >= 13 && c.lastBidLen >= 3 && c.lastBid.strain >= kHeartLetter &&
        !ourConvention("myACOLF")) {
        return sixthRaiseAndBid(c, c.lastBid.strain);
    }
    // Rule 150. Partner's minor repeated below game, two-card support and values: raise it.
    if (c.stage == 5 && !theyBid && c.savedD.strain != kNotrumpLetter &&
        c.savedD.strain != c.lastCall.strain && c.lastCall.strain == c.lastBid.strain &&
        hs == kNoStrain && sixthNotGame() && P >= 13 && c.lastBidLen >= 2 &&
        c.lastBid.strain < kHeartLetter && c.savedE.strain == c.savedA.strain) {
        return sixthRaiseAndBid(c, c.lastBid.strain);
    }
    // Rule 151. Their five-level bid over our minor, three aces and no loser in their suit:
    // bid on in the minor.
    const bool noLoserInTheirSuit =
        lengthOf(theirSuit) == 0 || (cardOf(theirSuit, 1) == kAce && cardOf(theirSuit, 2) == 0);
    if (c.stage == 5 && theyBid && c.theirBid.caller != kDoubledMark &&
        theirSuit != kNotrumpLetter && c.savedD.strain != kNotrumpLetter &&
        c.savedD.strain != c.lastCall.strain && c.lastCall.strain != c.lastBid.strain &&
        g.callLevel == '5' && isMinorLetter(hs) && c.gameForcing && P >= 19 &&
        c.savedA.strain == theirSuit && noLoserInTheirSuit && aceCount() >= 3) {
        return sixthBid(c, hs);
    }
    // Rule 152. Seventh call: partner's return to our first suit after our jump shift: bid
    // it again, six with the values, aces, shortness and a good suit.
    if (c.stage == 6 && g.callLevel < '5' && !theyBid && hs == kNoStrain &&
        c.savedD.strain != kNotrumpLetter && c.savedE.strain == c.lastCall.strain &&
        c.savedE.strain != c.lastBid.strain && c.savedA.strain != kNotrumpLetter &&
        c.lastBid.strain < kHeartLetter && c.lastCallLen <= c.lastBidLen && P >= 19 &&
        c.savedE.strain != c.savedA.strain && c.savedE.strain != kNotrumpLetter &&
        madeJumpShift() && cardOf(c.savedA.strain, 2) != 0) {
        if (P >= 20 && aceCount() >= 3 && shortSomewhere() && c.lastBidLen >= 2 &&
            cardOf(c.savedA.strain, 2) >= kJack) {
            g.newBidLevel = '6';
        }
        return sixthRaiseAndBid(c, c.savedA.strain);
    }
}

// Rules 153 to 159: stage 5 slam moves with a long suit or a fit.
void stageFiveSlamMoves(SixthCallRuleSetContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.stage != 5) return;
    const std::int32_t P = g.combinedPoints;
    const std::int32_t HCP = g.bidderHcp;
    const char hs = c.highSuit;
    const bool theyBid = c.theirBid.caller != kUnset;

    // Rule 153. Partner's three-level notrump after our jump shift, a long major with the
    // tricks, aces and a sound singleton: ask for aces with the slam switches suspended.
    const bool longSuitKing = kingFirstOrSecond(c.longIdx);
    if (g.callLevel == '3' && !theyBid && hs == kNoStrain && c.savedD.strain != kNotrumpLetter &&
        c.savedE.strain == c.savedA.strain && c.lastCall.strain == kNotrumpLetter && P >= 19 &&
        c.lastBidLen >= c.lastCallLen && c.lastBid.strain < kHeartLetter &&
        c.savedE.strain != kNotrumpLetter && c.longLen >= 7 && sixthLongMajor(c) &&
        sixthLongSuitTricks(c) >= 10 && (aceCount() >= 2 || (aceCount() == 1 && longSuitKing)) &&
        madeJumpShift() && hasSingleton() && !singletonHonourNotAce()) {
        suspendConventionSwitches();
        return sixthAceAsk(c);
    }
    // Rule 154. Partner's 3NT after our jump shift, an equal two-suiter with aces and a
    // doubleton king outside his suit: 6NT.
    const char doubleton = doubletonSuitChar();
    const bool doubletonKing = doubleton != '0' && doubleton != c.lastBid.strain &&
                               doubleton != kNotrumpLetter && cardOf(doubleton, 2) == kKing;
    if (currentBidIs('3', kNotrumpLetter) && !theyBid && hs == kNoStrain &&
        c.savedD.strain == kNotrumpLetter && c.savedE.strain != c.savedA.strain &&
        c.lastCall.strain == kNotrumpLetter && HCP >= 19 && c.savedA.strain != kNotrumpLetter &&
        c.lastBid.strain < kHeartLetter && c.savedE.strain != kNotrumpLetter && aceCount() >= 2 &&
        madeJumpShift() && !hasVoid() && equalTwoSuiterTopSuit() != '0' && doubletonKing) {
        return sixthBidAt(c, '6', kNotrumpLetter);
    }
    // Rule 155. Partner's minor repeated at the three level: his other suit with three cards
    // when short in this one, else our last call's strain.
    if (g.callLevel == '3' && g.callStrain == c.lastBid.strain && !theyBid && hs == kNoStrain &&
        c.savedD.strain != c.lastBid.strain && c.savedE.strain == c.savedA.strain &&
        c.savedE.strain < kHeartLetter && P >= 13 && !hasVoid()) {
        const char strain = c.lastCallLen <= 1 && cardOf(c.savedD.strain, 3) != 0
                                ? c.savedD.strain
                                : c.lastCall.strain;
        return sixthRaiseAndBid(c, strain);
    }
    const bool longAgreedSuit = c.longLen >= 6 && c.longSuit == hs && c.lastCall.strain == hs;
    // Rule 156. Partner's recorded meaning, our long agreed suit, aces and a singleton: ask
    // for aces.
    if (longAgreedSuit && g.callStrain != c.lastBid.strain && !theyBid && isSuitLetter(hs) &&
        c.savedD.strain != c.lastBid.strain && g.userCallMeaningA &&
        c.savedE.strain == c.savedA.strain && P >= 18 && acesOrKingForSlam(hs) &&
        singletonForSlam(P) && !slamAskUnsafe()) {
        return sixthAceAsk(c);
    }
    // Rule 157. After our jump with partner's notrump between, our long agreed suit, aces and
    // a singleton (ACOL): ask for aces.
    if (longAgreedSuit && c.savedD.strain == kNotrumpLetter && !theyBid && isSuitLetter(hs) &&
        c.savedE.strain == c.savedA.strain && P >= 18 && acesOrKingForSlam(hs) &&
        singletonForSlam(P) && ourSideMadeJumpBid() && ourConvention("myACOLF") &&
        !slamAskUnsafe()) {
        return sixthAceAsk(c);
    }
    // Rule 158. Partner's jump shift, our major agreed with aces: ask for aces.
    if (isMajorLetter(hs) && c.lastCall.strain == hs && !theyBid &&
        c.savedE.strain == c.savedA.strain && P >= 15 &&
        (aceCount() >= 2 || (aceCount() == 1 && holdsKingInOurHighestSuit())) &&
        c.partnerJumpShift && !slamAskUnsafe()) {
        return sixthAceAsk(c);
    }
    // Rule 159. An eight-card minor with the tricks below game: bid it.
    if (sixthLongMinor(c) && c.longLen >= 8 && hs == kNoStrain && !theyBid &&
        c.savedE.strain == c.savedA.strain && c.savedE.strain < kHeartLetter && P >= 15 &&
        sixthLongSuitTricks(c) >= 11 && sixthNotGame()) {
        return sixthBid(c, c.longSuit);
    }
}

// Rules 160 to 162: the seventh call after partner's two suits.
void seventhCallChoiceOfPartnersSuits(SixthCallRuleSetContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.stage != 6) return;
    const std::int32_t P = g.combinedPoints;
    const char hs = c.highSuit;
    const bool theyBid = c.theirBid.caller != kUnset;

    // Rules 160 and 161 share partner's six-card minor repeated at the four level after our
    // jump shift, with a void and a singleton in our hand.
    const bool hisSixCardMinorAtFour =
        !theyBid && hs == kNoStrain && c.savedE.strain != c.savedA.strain && P >= 22 &&
        c.savedD.strain < kHeartLetter && c.lastBid.strain < kHeartLetter && c.lastBidLen == 6 &&
        g.callLevel == '4' && currentBidByPartner() && hasVoid() && hasSingleton() &&
        madeJumpShift();
    // Rule 160. Our hearts raised by partner on the way: pass.
    if (hisSixCardMinorAtFour && c.savedA.strain == kHeartLetter &&
        c.lastCall.strain == kHeartLetter && c.lastCallLen > 0) {
        return sixthPass(c);
    }
    // Rule 161. Otherwise the stronger of partner's two suits, his last one on equal points.
    if (hisSixCardMinorAtFour && c.savedE.strain != kNotrumpLetter &&
        c.savedA.strain != kNotrumpLetter) {
        const std::int32_t firstSuitPoints = pointsInSuit(c.savedD.strain);
        const std::int32_t lastSuitPoints = pointsInSuit(c.lastBid.strain);
        return sixthBid(c, firstSuitPoints > lastSuitPoints ? c.savedD.strain : c.lastBid.strain);
    }
    // Rule 162. Forcing 1NT auction, partner's major repeated below game with our second suit
    // at least as long as his: back to our first suit.
    if (c.savedA.strain < c.savedE.strain && c.twoOverOne && hs == kNoStrain &&
        c.savedE.strain != c.savedA.strain && c.savedE.strain != kNotrumpLetter &&
        c.savedA.strain != kNotrumpLetter && P >= 19 && c.savedD.strain == c.lastBid.strain &&
        c.savedD.strain >= kHeartLetter && g.callLevel <= '3' && currentBidByPartner() &&
        c.lastCall.strain == c.savedE.strain && !madeJumpShift() && !c.jumpBid &&
        !c.partnerJumpShift && c.lastCallLen <= lengthInOurRecordedStrain() &&
        ourConvention("myForcing1NTF")) {
        return sixthRaiseAndBid(c, c.savedA.strain);
    }
}

// Rules 163 to 165: stage 5, partner bids on after our notrump.
void partnerBidsOnAfterOurNotrump(SixthCallRuleSetContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.stage != 5 || c.theirBid.caller != kUnset) return;
    const std::int32_t P = g.combinedPoints;
    const char hs = c.highSuit;

    // Rule 163. Partner's jump shift over our notrump, at most one ace and longer in our last
    // call's suit than in his: raise our last call's suit.
    if (hs == kNoStrain && c.savedE.strain == c.savedA.strain &&
        c.savedA.strain == kNotrumpLetter && g.bidderHcp >= 6 &&
        c.savedD.strain != c.lastBid.strain && g.callLevel <= '4' && currentBidByPartner() &&
        c.lastCallLen > c.lastBidLen && c.partnerJumpShift && !madeJumpShift() && !c.jumpBid &&
        c.gameForcing && aceCount() <= 1) {
        return sixthRaiseAndBid(c, c.lastCall.strain);
    }
    // Rule 164. Partner's jump shift after our major, at most one ace: bid our major again.
    if (isMajorLetter(hs) && hs == c.savedA.strain && c.savedE.strain != c.savedA.strain &&
        c.savedE.strain != kNotrumpLetter && P >= 9 && c.savedD.strain != c.lastBid.strain &&
        g.callLevel <= '3' && currentBidByPartner() && c.lastBidLen < c.lastCallLen &&
        c.partnerJumpShift && c.gameForcing && aceCount() <= 1) {
        return sixthBid(c, hs);
    }
    // Rule 165. Partner's recorded meaning, five cards in his first suit: raise it.
    if (g.userCallMeaningA && hs == kNoStrain && P >= 9 && c.savedD.strain != c.lastBid.strain &&
        g.callLevel <= '3' && currentBidByPartner() && !c.partnerJumpShift && c.gameForcing &&
        recordedStrainLength() >= 5) {
        return sixthRaiseAndBid(c, c.savedD.strain);
    }
}

// Rules 166 to 172: the seventh call's returns to our first suit and the stage 5 long suits.
void longSuitRules(SixthCallRuleSetContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t P = g.combinedPoints;
    const char hs = c.highSuit;
    const char theirSuit = c.theirBid.strain;
    const bool theyBid = c.theirBid.caller != kUnset;
    const char savedFStrain = ourSavedCallF(kCallStrain);

    // Rule 166. Seventh call: partner's jump to four after our 1NT, without new-minor forcing:
    // back to our first suit.
    if (c.stage == 6 && !theyBid && hs == kNoStrain && c.savedD.is('1', kNotrumpLetter) &&
        P >= 13 && c.savedE.strain != c.savedA.strain && c.savedA.strain != kNotrumpLetter &&
        g.callLevel == '4' && currentBidByPartner() && c.partnerJumpShift &&
        c.lastCall.strain == c.savedE.strain && lengthInOurRecordedStrain() >= c.lastCallLen &&
        c.lastCall.strain < c.savedA.strain && !ourConvention("myNwMinorF") &&
        savedFStrain == kNotrumpLetter) {
        return sixthRaiseAndBid(c, c.savedA.strain);
    }
    // Rule 167. Seventh call: partner's five-level bid after our cue bid of their suit: back
    // to our first suit, six with the values and a void in their suit. Their suit is one they
    // named: with the opponents silent no blank call F of ours matches it.
    if (c.gameForcing && c.stage == 6 && c.savedD.level == '3' &&
        c.savedA.strain != kNotrumpLetter && namesStrain(theirSuit) && savedFStrain == theirSuit &&
        hs == kNoStrain && c.savedE.strain == c.savedA.strain &&
        c.savedD.strain != kNotrumpLetter && g.callLevel == '5' && currentBidByPartner() &&
        !c.partnerJumpShift && c.lastCall.strain != c.savedE.strain &&
        lengthInOurRecordedStrain() > 0 && blackwoodAsker() == kNoStrain) {
        if (P >= 20 && lengthInOurRecordedStrain() >= 3 && aceCount() >= 1 &&
            sixthCurrentSuitCard(1) != kAce && hasVoid() && suitWithLength(0) == theirSuit) {
            g.newBidLevel = '6';
        }
        return sixthRaiseAndBid(c, c.savedA.strain);
    }
    if (c.stage != 5) return;
    // Rule 168. Partner's 3NT after a two-level start, our long major with the tricks, aces
    // and our jump shift: ask for aces with the slam switches suspended.
    if (c.savedD.level == '2' && c.savedE.strain != c.savedA.strain && c.gameForcing && !theyBid &&
        hs == kNoStrain && c.savedA.strain != kNotrumpLetter && c.savedD.strain != kNotrumpLetter &&
        currentBidIs('3', kNotrumpLetter) && !c.partnerJumpShift &&
        c.lastCall.strain != c.savedE.strain && c.longLen >= 6 && sixthLongMajor(c) &&
        sixthLongSuitTricks(c) >= 10 && blackwoodAsker() == kNoStrain && P >= 19 &&
        madeJumpShift() && aceCount() >= 2) {
        suspendConventionSwitches();
        return sixthAceAsk(c);
    }
    // Rule 169. Partner's 3NT after our jump, a long minor with the tricks and a void: jump
    // in it to five, six or seven by the points.
    const bool longSuitKing = kingFirstOrSecond(c.longIdx);
    if (c.savedD.level == '3' && c.gameForcing && hs == kNoStrain &&
        c.savedE.strain != c.savedA.strain && c.savedA.strain != kNotrumpLetter && c.twoOverOne &&
        c.savedD.strain != kNotrumpLetter && currentBidIs('3', kNotrumpLetter) && c.longLen >= 7 &&
        !c.partnerJumpShift && sixthLongMinor(c) && sixthLongSuitTricks(c) >= 11 &&
        blackwoodAsker() == kNoStrain && P >= 13 && ourSideMadeJumpBid() &&
        (aceCount() >= 2 || (aceCount() == 1 && longSuitKing)) && !ourConvention("myForcing1NTF") &&
        hasVoid()) {
        const char level = P < 16 ? '5' : P <= 20 ? '6' : '7';
        return sixthBidAt(c, level, c.longSuit);
    }
    // Rule 170. Partner's jump shift over our 2NT, our long suit raised below game, aces:
    // ask for aces.
    const bool topHonourInSuit = sixthCurrentSuitCard(1) == kKing ||
                                 sixthCurrentSuitCard(1) == kQueen ||
                                 sixthCurrentSuitCard(2) == kKing;
    if (!c.gameForcing && c.partnerJumpShift && c.longLen >= 7 && isSuitLetter(hs) &&
        g.callStrain == hs && c.savedA.strain == hs && c.savedE.strain == c.savedA.strain &&
        c.savedD.is('2', kNotrumpLetter) && c.longSuit == hs && blackwoodAsker() == kNoStrain &&
        P >= 14 && (aceCount() >= 2 || (aceCount() == 1 && hs > kClubLetter && topHonourInSuit)) &&
        !slamAskUnsafe()) {
        return sixthAceAsk(c);
    }
    // Rule 171. Partner's six-level bid over their cue bid, our longer holding in his last
    // suit: six of it. Their suit is one they named: with the opponents silent no blank call E
    // of ours matches it.
    if (c.gameForcing && g.callLevel == '6' && namesStrain(theirSuit) &&
        c.savedE.strain == theirSuit && noAceAsker() && hs == kNoStrain &&
        c.savedE.strain != c.savedA.strain && c.savedD.strain != c.lastBid.strain &&
        c.savedD.strain == c.lastCall.strain && c.lastBid.strain < kHeartLetter &&
        c.savedA.strain != kNotrumpLetter && c.savedD.level == '2' &&
        c.savedD.strain != kNotrumpLetter && g.callStrain != kNotrumpLetter && P >= 16 &&
        aceCount() >= 1 && c.lastCallLen <= c.lastBidLen && c.lastCall.strain < c.lastBid.strain) {
        return sixthRaiseAndBid(c, c.lastBid.strain);
    }
}

// Rule 172: the seventh call after 2NT with our minor agreed.
void seventhCallMinorMinimum(SixthCallRuleSetContext& c) {
    const char hs = c.highSuit;
    // Rule 172. Our minor, partner's two suits and our 2NT, a minimum with at most one ace:
    // pass.
    if (c.stage == 6 && isMinorLetter(hs) && c.savedE.is('2', kNotrumpLetter) && !c.gameForcing &&
        c.savedD.level == '2' && c.savedD.strain != c.lastBid.strain &&
        c.savedD.strain != c.lastCall.strain && c.savedD.strain != kNotrumpLetter &&
        c.lastBid.strain != c.lastCall.strain && sharedGlobal().combinedPoints <= 18 &&
        aceCount() <= 1) {
        return sixthPass(c);
    }
}

}  // namespace

void sixthCallJumpReplyAndLongSuitRules(SixthCallRuleSetContext& c) {
    if (c.open()) answerPartnersFiveNotrump(c);
    if (c.open()) raisesOverOurNotrump(c);
    if (c.open()) stageFiveSlamMoves(c);
    if (c.open()) seventhCallChoiceOfPartnersSuits(c);
    if (c.open()) partnerBidsOnAfterOurNotrump(c);
    if (c.open()) longSuitRules(c);
    if (c.open()) seventhCallMinorMinimum(c);
}

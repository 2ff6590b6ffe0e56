// The slam decision in ask state '0', one rule after another; the first that holds decides.
// Rules 1 to 7 choose the call (or hand the turn to the decision after partner's reply) and
// meet at point A, which makes a chosen call; rules 8 to 13 follow when none has been chosen.
#include "engine/bidding/slam/decide_slam_bidding.h"

#include <cstdint>

#include "engine/bidding/slam/decide_slam_bidding_all_aces.h"
#include "engine/bidding/slam/decide_slam_bidding_missing_aces.h"
#include "engine/bidding/slam/key_card_slam_decision.h"
#include "engine/bidding/slam/slam_ask_state.h"
#include "engine/bidding/slam/slam_decision_context.h"
#include "engine/bidding/slam/slam_decisions_after_answers.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"

namespace {

// How the first rules leave the turn.
enum class FirstRules {
    ToPointA,  // point A makes the call when one is chosen
    CallMade,  // the rule has made its call: the turn is over
};

// Six of the agreed suit, ending the conversation; point A makes the call.
void sixOfAgreedSuit(SlamDecisionContext& ctx) {
    sharedGlobal().newBidLevel = '6';
    ctx.strain = ctx.topSuit;
    endSlamConversation(ctx.decided);
}

// The opponents have cue-bid a suit in which we hold the ace and another card, and between us
// we hold every ace.
bool cueBidSuitControlled(const SlamDecisionContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t cue = g.opponentsCueBidSuit;
    return inSuitRange(cue) && !ourConvention("myRKCF") && !g.opponentsCueBidFlag &&
           g.callLevel <= '5' && ctx.allAces() && ctx.topSuit != kNoStrain && g.auctionFlagG &&
           workRank(cue, 1) == kAce && workRank(cue, 2) != kNoCard;
}

// Our own notrump bid stands, partner's letter is noted third in the auction's letters, spades
// are agreed, and we hold three aces between us.
bool spadeSlamOverOurNotrump(const SlamDecisionContext& ctx) {
    const AGlobal& g = sharedGlobal();
    return g.auctionLetters[3] == partnerLetter() && ctx.savedDStrain == kUnset &&
           g.auctionFlagB && g.callLevel <= '5' && ctx.aces() >= 3 &&
           ctx.topSuit == kSpadeLetter && g.auctionFlagG && ctx.bidStrain == kNotrumpLetter &&
           ctx.bidder == g.actingLetter;
}

FirstRules firstRules(SlamDecisionContext& ctx) {
    // Rule 1. Partner answered our ask over an opponent's call, with a suit agreed: the
    // decision after that answer; its pass request ends the conversation with a pass.
    if (ctx.topSuit != kNoStrain && sharedGlobal().alertAskerLetters[1] == partnerLetter()) {
        Flag stop = 0;
        decideAfterAnswerOverInterference(ctx.decided, stop, ctx.strain);
        if (stop) {
            passAndEndSlam(ctx.decided);
            return FirstRules::CallMade;
        }
        return FirstRules::ToPointA;
    }
    // Rule 2. Partner's five-notrump or six-level reply: the grand slam, the slam's strain, or
    // a pass.
    if ((ctx.lastStrain == kNotrumpLetter && ctx.lastLevel == '5') ||
        (ctx.lastLevel == '6' && ctx.lastStrain != kNotrumpLetter)) {
        Flag stop = 0;
        decideOverFiveNotrumpOrSix(ctx.decided, stop, ctx.strain);
        if (stop) {
            passAndEndSlam(ctx.decided);
            return FirstRules::CallMade;
        }
        return FirstRules::ToPointA;
    }

    // Rule 3. The opponents' cue bid is controlled and we hold every ace: six of our suit.
    if (cueBidSuitControlled(ctx)) {
        sixOfAgreedSuit(ctx);
        return FirstRules::ToPointA;
    }
    // Rule 4. Our notrump bid with spades agreed and three aces between us: six spades.
    if (spadeSlamOverOurNotrump(ctx)) {
        sixOfAgreedSuit(ctx);
        return FirstRules::ToPointA;
    }
    // Rule 5. Partner's last bid in our suit, our six-level call, saved calls D and F in
    // another strain, and every ace between us: the grand slam.
    if (ctx.bidByPartner() && ctx.topSuit != kNoStrain && ctx.lastLevel == '6' &&
        ctx.bidStrain != ctx.savedDStrain && ctx.savedDStrain == ctx.savedFStrain &&
        ctx.bidStrain == ctx.topSuit && ctx.allAces()) {
        slamDecisionGrandSlam(ctx);
        return FirstRules::CallMade;
    }
    // Rule 6. Six of our suit with three aces between us, a void and the top trumps: the grand
    // slam.
    if (ctx.lastLevel == '6' && ctx.topSuit != kNoStrain && ctx.aces() == 3 && hasVoid() &&
        ctx.lastStrain == ctx.topSuit && ctx.topCard(1) >= kKing && holdsAgreedSuitQueen()) {
        slamDecisionGrandSlam(ctx);
        return FirstRules::CallMade;
    }
    // Rule 7. Roman Key Card with a suit agreed, or with none in a Gerber auction past stage 3
    // (or with flag B set), and our saved call A not 4NT: the decision after partner's key-card
    // answer. Its pass ends the conversation; a call it chooses is made at point A.
    const AGlobal& g = sharedGlobal();
    const bool gerberAuction = ourConvention("myGerberF") && (ctx.stage > 3 || g.auctionFlagB);
    if (ourConvention("myRKCF") && (ctx.topSuit != kNoStrain || gerberAuction) &&
        !(ctx.savedALevel == '4' && ctx.savedAStrain == kNotrumpLetter)) {
        Flag pass = 0;
        decideKeyCardSlam(ctx.decided, pass, ctx.strain);
        if (pass) {
            passAndEndSlam(ctx.decided);
            return FirstRules::CallMade;
        }
    }
    return FirstRules::ToPointA;
}

// Rule 10.1's strength for six notrump: 22 points in any notrump range, 19 to 21 with the
// 15-17 notrump, 18 to 21 with the 16-18 notrump.
bool sixNotrumpRange() {
    const std::int32_t hcp = sharedGlobal().bidderHcp;
    if (hcp >= 22) return true;
    if (ourConvention("myT15_17") && hcp >= 19 && hcp <= 21) return true;
    return ourConvention("myT16_18") && hcp >= 18 && hcp <= 21;
}

// Rules 10.1 and 10.2, after our one-notrump opening. True when one of them has made the call.
bool oneNotrumpOpeningRules(SlamDecisionContext& ctx) {
    AGlobal& g = sharedGlobal();
    const bool staymanMajor = ourSideBidStayman() && ctx.stage == 5 && isMajorLetter(ctx.topSuit);
    // Rule 10.1. Partner's major after Stayman, our maximum without both the king and queen of
    // it, at most four of it and no void: six notrump, as an ask.
    if (staymanMajor && sixNotrumpRange() &&
        !(holdsAgreedSuitQueen() && holdsKingInOurHighestSuit()) && ctx.bidByPartner() &&
        g.auctionLetterPair[2] != ctx.bidder && ctx.topCard(5) == kNoCard && !hasVoid()) {
        g.newBidLevel = '6';
        ctx.strain = kNotrumpLetter;
        slamDecisionAskBid(ctx);
        return true;
    }
    // Rule 10.2. Partner's major after Stayman, shortness and three aces between us: six of it.
    if (staymanMajor && shortSomewhere() && ctx.aces() >= 3 && ctx.bidByPartner()) {
        slamDecisionSmallSlam(ctx);
        return true;
    }
    return false;
}

// Rule 12's grand slam: 19 together, every ace, the queen of trumps and the kings that cover
// the side suits; or 22 together over their seat mark, every ace, no second card in their suit,
// king and queen of trumps as our long suit and four playing tricks in it.
bool blackwoodGrandSlam(const SlamDecisionContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char h = ctx.topSuit;
    if (g.combinedPoints >= 19 && ctx.allAces() && holdsAgreedSuitQueen()) {
        const std::int32_t kings = ctx.myKings();
        if ((kings == 4 && h == kClubLetter) || (kings == 3 && h > kClubLetter) ||
            (kings == 2 && h > kDiamondLetter) || h == kSpadeLetter) {
            return true;
        }
    }
    return ctx.bidByPartner() && isSetLetter(theirSeatMark()) && g.combinedPoints >= 22 &&
           ctx.allAces() && workRank(ctx.theirIdx, 2) == kNoCard && holdsKingInOurHighestSuit() &&
           holdsAgreedSuitQueen() && ctx.longIdx == ctx.topSuitIndex &&
           playingTricksLongSuit() >= 4;
}

// Rules 8 to 13. True when one of them has made the call.
bool laterRules(SlamDecisionContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char h = ctx.topSuit;
    const char fit = ctx.savedAStrain;
    // Rule 8. Our six of our suit stands and an ace is missing: pass.
    if (ctx.lastLevel == '6' && ctx.aces() <= 3 && ctx.lastStrain == h) {
        passAndEndSlam(ctx.decided);
        return true;
    }
    // Rule 9. Advanced, at stage 4: three aces in the hand, none shown by partner, and a
    // singleton that is not a bare ace: six of our suit (of saved call A's suit, held four
    // times, when we have named none).
    const bool fitSuit = fit != ctx.bidStrain && fit != kNotrumpLetter && lengthOf(fit) >= 4;
    if (g.levelAdvanced && ctx.stage == 4 && (h != kNoStrain || fitSuit) && hasSingleton() &&
        ctx.myAces() >= 3 && ctx.aces() <= 3 &&
        (aceCount() != 3 || cardOf(suitWithLength(1), 1) != kAce)) {
        if (h == kNoStrain) raiseOurHighestSuitBid(fit);
        slamDecisionSmallSlam(ctx);
        return true;
    }
    // Rule 10. After our one-notrump opening.
    if (ctx.bidStrain == kNotrumpLetter && ctx.bidLevel == '1' && oneNotrumpOpeningRules(ctx)) {
        return true;
    }
    // Rule 11. Partner's long major with its queen, three aces between us, shortness, the other
    // major stopped and notrump shown: six of the major.
    if (fit != ctx.bidStrain && ctx.stage == 5 && isMajorLetter(h) &&
        (hasSingleton() || twoOrMoreSingletons()) && ctx.aces() >= 3 && ctx.topCard(2) >= kQueen &&
        lengthOf(h) >= 8 && fit == h && suitStopper(strainIndex(otherMajorOf(fit))) &&
        notrumpShownTest() && ctx.bidByPartner()) {
        slamDecisionSmallSlam(ctx);
        return true;
    }
    // Rule 12. Blackwood at stage 3 over partner's one-level suit: six of our suit with three
    // aces, shortness and trumps to the jack third; seven with the grand-slam values.
    if (ourConvention("myBlackWoodF") && ctx.stage == 3 && h != kNoStrain && ctx.aces() >= 3 &&
        g.combinedPoints >= 16 && ctx.bidLevel == '1' && ctx.bidByPartner() &&
        ctx.bidStrain != kNotrumpLetter && !theirSideFlagFBit() && shortSomewhere() &&
        ctx.topCard(3) >= kJack) {
        const bool grand = blackwoodGrandSlam(ctx);
        bidSmallSlam(fit, ctx.decided, ctx.strain);
        if (grand) g.newBidLevel = '7';
        makeCall(ctx.strain);
        return true;
    }
    // Rule 13. Partner's bid, our suit opened at the one level, saved call D at the four level,
    // 13 points, three aces between us and the queen or better second in our suit: six.
    if (ctx.bidByPartner() && h != kNoStrain && g.bidderPoints >= 13 && ctx.aces() >= 3 &&
        fit != ctx.bidStrain && ctx.savedDLevel == '4' && fit == h && ctx.savedALevel == '1' &&
        ctx.topCard(2) >= kQueen) {
        slamDecisionSmallSlam(ctx);
        return true;
    }
    return false;
}

}  // namespace

void decideSlamBidding(Flag& decided) {
    SlamDecisionContext ctx(decided);
    readSlamDecisionValues(ctx);
    if (firstRules(ctx) == FirstRules::CallMade) return;
    // Point A: a call chosen by the first rules is made, and the turn is over.
    if (ctx.decided) {
        makeCall(ctx.strain);
        return;
    }
    if (laterRules(ctx)) return;
    // Every ace held between us: the grand-slam, king-ask and Gerber rules.
    if (ctx.allAces()) {
        slamRulesWithAllAces(ctx);
        return;
    }
    // An ace missing between us: the long-suit, king-ask and small-slam rules.
    slamRulesWithoutAllAces(ctx);
}

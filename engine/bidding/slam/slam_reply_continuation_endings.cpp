// The endings of the continuation after partner's answer to the follow-up ask, its closing
// step, and its notrump rules for the hand with no suit agreed.
#include "engine/bidding/fifth_call/stage_routine_frame.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/bidding/responses/small_response_tests.h"
#include "engine/bidding/slam/slam_ask_state.h"
#include "engine/bidding/slam/slam_reply_continuation_context.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"

namespace {

void setLevel(char level) {
    sharedGlobal().newBidLevel = level;
}

bool firstBidIs(char level, char strain) {
    return ourFirstBid(static_cast<std::int32_t>(kCallLevel)) == level &&
           ourFirstBid(static_cast<std::int32_t>(kCallStrain)) == strain;
}

// F4: the late sequences (stage 8 or later) in which the slam in our suit is still bid.
bool lateSuitSlamStands(const SlamReplyContinuation& c) {
    const AGlobal& g = sharedGlobal();
    const LateCallRecord& B = c.lastBid;
    const bool partnersBid = c.byPartner(B.caller);
    const bool sixCardSuit = c.longLen >= 6;
    if (c.stage == 9 && g.conventionsSaved && partnersBid && c.iAskedGerber() && sixCardSuit &&
        g.combinedPoints >= 20) {
        return true;
    }
    if (c.iAskedGerber() && partnersBid && (c.X == B.strain || c.X == c.longSuit)) return true;
    if (ourConvention("myGerberF") && c.byMe(B.caller) && B.strain == c.X &&
        partnerMadeJumpShift() && c.savedA.level == '1' && sixCardSuit &&
        c.savedE.is('3', kNotrumpLetter)) {
        return true;
    }
    if (c.iAskedGerber() && c.byMe(B.caller) && B.strain == c.X && c.savedA.level == '1' &&
        sixCardSuit && c.savedE.is('3', kNotrumpLetter)) {
        return true;
    }
    return c.iAskedGerber() && c.byMe(g.auctionCharD) && partnersBid && B.strain != c.X &&
           partnerMadeJumpShift() && c.savedA.level == '1' && sixCardSuit &&
           c.savedF.is('3', kNotrumpLetter) && c.savedE.level == '2';
}

}  // namespace

void slamReplyPass(SlamReplyContinuation& c) {
    stageRoutinePass();
    c.decided = 1;
    c.ended = 1;
}

void slamReplyPassAndEnd(SlamReplyContinuation& c) {
    slamReplyPass(c);
    sharedGlobal().slamSequenceDone = 1;
    clearSlamAskState();
}

void slamReplyCallNow(SlamReplyContinuation& c) {
    c.ended = 1;
    // A strain that names no denomination (a saved call that was never made) is no bid: the
    // seat passes rather than leave its turn without a call.
    if (!isSuitLetter(c.X) && c.X != kNotrumpLetter) return slamReplyPass(c);
    setSlamAskStep3();
    makeCall(c.X);
}

void slamReplyEndConversation(SlamReplyContinuation& c) {
    sharedGlobal().slamSequenceDone = 1;
    clearSlamAskState();
    slamReplyClose(c);
}

void slamReplySettle(SlamReplyContinuation& c) {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel == '6' && g.callStrain == c.X) return slamReplyPassAndEnd(c);
    slamReplyEndConversation(c);
}

void slamReplyClose(SlamReplyContinuation& c) {
    AGlobal& g = sharedGlobal();
    if (c.decided == 0) return;
    const char H = c.agreed;
    const LateCallRecord& B = c.lastBid;
    const Flag strongOpening = ourStrongOpeningMark();
    // F1. Gerber, no suit agreed, no queen: six of our six-card major or diamonds rather than
    // notrump.
    if (ourConvention("myGerberF") && H == kNoStrain && c.longLen >= 6 && !holdsAnyQueen() &&
        c.X == kNotrumpLetter && !g.auctionFlagB && c.longIdx != kClubs) {
        setLevel('6');
        c.X = c.longSuit;
        return slamReplyCallNow(c);
    }
    // F2. Late in our Gerber auction over partner's three notrump with two long suits: six of
    // saved call A's strain.
    if (c.stage >= 8 && c.iAskedGerber() && c.byMe(g.auctionCharD) && c.byPartner(B.caller) &&
        g.combinedPoints >= 20 && shortSomewhere() && B.strain == c.X && c.savedA.level == '1' &&
        firstBidIs('4', kClubLetter) && equalTwoSuiterTopSuit() != '0' &&
        c.savedF.is('3', kNotrumpLetter)) {
        setLevel('6');
        c.X = c.savedA.strain;
        return slamReplyCallNow(c);
    }
    // F3. Notrump, a suit agreed, or a marked auction: the call, kept to six notrump after
    // our Gerber when the kings are missing.
    if (c.X == kNotrumpLetter || H != kNoStrain || g.auctionFlagB || madeJumpShift() ||
        strongOpening) {
        if (H == kNoStrain && g.callLevel == '5' && g.newBidLevel == '7' && c.iAskedGerber() &&
            c.X == kNotrumpLetter && !g.auctionFlagB && !madeJumpShift() && !strongOpening &&
            kingCount() == 0 && c.partnerKings <= 3) {
            setLevel('6');
        }
        return slamReplyCallNow(c);
    }
    // F4. A suit slam with no suit agreed: bid it up to stage 7; later only in the listed
    // sequences, else the routine withdraws and leaves the call to its caller.
    if (c.stage <= 7 || lateSuitSlamStands(c)) return slamReplyCallNow(c);
    c.decided = 0;
    c.ended = 1;
}

void slamReplyNotrumpRules(SlamReplyContinuation& c) {
    const AGlobal& g = sharedGlobal();
    const LateCallRecord& B = c.lastBid;
    const bool partnersBid = c.byPartner(B.caller);
    const bool sixCardSuit = c.longLen >= 6;
    // N1. Our Gerber, a six-card suit, partner's bid after the rules' mark: six of our suit.
    if (c.iAskedGerber() && sixCardSuit && B.caller != c.gerberAsker && g.auctionFlagB) {
        c.X = c.longSuit;
        return slamReplySettle(c);
    }
    // N2. A six-card major (or none strictly longest) after our Gerber: six of it.
    if (c.longMajorOrNone() && sixCardSuit && c.savedA.is('4', kClubLetter)) {
        c.X = c.longSuit;
        return slamReplySettle(c);
    }
    // N3. Our major bid at the three level or higher with a card in it: six of it.
    if (c.longLen < 7 && !c.byPartner(g.auctionCharE) && B.level >= '3' &&
        isMajorLetter(B.strain) && lengthInOurLastBidSuit() > 0) {
        c.X = B.strain;
        raiseOurHighestSuitBid(B.strain);
        return slamReplySettle(c);
    }
    // N4. A six-card major (or none strictly longest): six of saved call A's strain.
    if (c.longMajorOrNone() && sixCardSuit && !c.byPartner(g.auctionCharE)) {
        c.X = c.savedA.strain;
        return slamReplySettle(c);
    }
    // N5. 21 points and balanced opposite partner's minor: six notrump.
    if (g.bidderPoints >= 21 && partnersBid && isMinorLetter(B.strain) && isBalanced()) {
        c.X = kNotrumpLetter;
        return slamReplySettle(c);
    }
    // N6. Partner raised our long suit after his weak notrump, with shortness: six of it.
    if (partnersBid && c.longIdx != 0 && c.longSuit == B.strain && cardOf(c.longSuit, 2) >= kJack &&
        ourConvention("myT12_14") && c.savedD.is('1', kNotrumpLetter) && shortSomewhere()) {
        c.X = c.longSuit;
        return slamReplySettle(c);
    }
    // N7. A strong two-suiter with a void after our own Gerber: seven of our last suit.
    const char twoSuitTop = equalTwoSuiterTopSuit();
    const bool evenTwoSuiter = twoSuitTop != '0' && lengthOf(twoSuitTop) <= 5;
    if (g.bidderHcp >= 19 && c.iAskedGerber() && c.byMe(c.savedA.caller) && evenTwoSuiter &&
        lengthOf(B.strain) >= 5 && hasVoid() &&
        (cardOf(B.strain, 1) == kQueen || cardOf(B.strain, 2) == kQueen ||
         cardOf(B.strain, 3) == kQueen)) {
        c.X = B.strain;
        raiseOurHighestSuitBid(B.strain);
        setLevel('7');
        return slamReplyCallNow(c);
    }
    // N8. Partner's minor and no seven-card suit: six notrump unless our long suit is a major
    // (then only with two even suits and queens in them).
    if (partnersBid && isMinorLetter(B.strain) && c.longLen < 7) {
        if (c.longIdx == 0 || c.longMinor() || (evenTwoSuiter && queenInLongSuits())) {
            c.X = kNotrumpLetter;
            return slamReplySettle(c);
        }
    }
    // N9. Partner stands in our long minor after their weak two, and we hold the aces: pass.
    if (partnersBid && g.bidderPoints >= 19 && sixCardSuit && c.longMinor() && c.iAskedFourNt() &&
        c.longTricks() >= 11 && g.callBidder == partnerLetter() && g.callStrain == c.longSuit &&
        theirSideFlagFBit() && !isOurStrongTwoBid() &&
        (aceCount() == 4 || (aceCount() == 3 && cardOf(B.strain, 1) < kAce))) {
        return slamReplyPassAndEnd(c);
    }
    // N10. Values opposite partner's bid without a long suit, or our own balanced two-over-one
    // with 18 or more: six notrump.
    if ((partnersBid && g.bidderPoints >= 19 && c.longLen <= 6) ||
        (c.byMe(B.caller) && ourSideMadeTwoOverOne() && g.bidderPoints >= 19 && g.bidderHcp >= 18 &&
         isBalanced())) {
        c.X = kNotrumpLetter;
        return slamReplySettle(c);
    }
    // N11. Partner's minor and a seven-card suit of ours: seven notrump with a minor, a queen
    // and no void; seven of our suit with its queen when it is a major or nine long; else six
    // notrump.
    if (partnersBid && isMinorLetter(B.strain) && c.longLen >= 7) {
        setLevel('7');
        if (c.longLen <= 8 && c.longMinor() && holdsAnyQueen() && !hasVoid()) {
            c.X = kNotrumpLetter;
        } else if (longestSuitHasQueen() && (!c.longMinor() || c.longLen >= 9)) {
            c.X = c.longSuit;
        } else {
            c.X = kNotrumpLetter;
            setLevel('6');
        }
        return slamReplySettle(c);
    }
    // N12. Our Gerber in a two-over-one over partner's weak notrump, a running suit: six of it,
    // or six notrump with a strong seven-card minor topped to the jack and no void.
    if (c.iAskedGerber() && sixCardSuit && partnersBid && ourSideMadeTwoOverOne() &&
        g.combinedPoints >= 19 && c.savedD.strain == kNotrumpLetter && c.longTricks() >= 10 &&
        ourConvention("myT12_14")) {
        const bool notrump = c.longMinor() && c.longLen <= 7 && cardOf(c.longSuit, 4) == kJack &&
                             g.bidderHcp >= 17 && !hasVoid();
        c.X = notrump ? kNotrumpLetter : c.longSuit;
        return slamReplySettle(c);
    }
    // N13. Our Gerber, a running suit and two short suits: six of it, seven with its queen.
    const std::int32_t comb = g.combinedPoints;
    const bool slamValues = comb >= 21 || (ourConvention("myT15_17") && comb >= 18 && comb <= 20) ||
                            (ourConvention("myT16_18") && comb >= 17 && comb <= 20);
    if (c.iAskedGerber() && sixCardSuit && partnersBid && slamValues && c.longTricks() >= 10 &&
        (twoOrMoreSingletons() || (hasVoid() && hasSingleton()) || twoOrMoreVoids())) {
        c.X = c.longSuit;
        if (longestSuitHasQueen()) setLevel('7');
        return slamReplySettle(c);
    }
    // N14. Our Gerber in a two-over-one, a six-card suit with the queen third, shortness, two
    // aces and little in partner's suit: six of our suit.
    if (c.iAskedGerber() && sixCardSuit && cardOf(c.longSuit, 3) == kQueen && partnersBid &&
        comb >= 19 && ourSideMadeTwoOverOne() && c.savedD.strain == kNotrumpLetter &&
        g.bidderHcp <= 21 && shortSomewhere() && aceCount() >= 2 && lengthOf(B.strain) <= 3 &&
        cardOf(B.strain, 3) <= kTen) {
        c.X = c.longSuit;
        return slamReplySettle(c);
    }
    // N15. Six notrump after our Gerber over partner's forcing-notrump two notrump with no
    // void, or after our strong two in a minor with a flat hand; else six of our last suit.
    if (c.iAskedGerber() && partnersBid && ourSideMadeTwoOverOne() &&
        ourConvention("myForcing1NTF") && !ourConvention("myACOLF") &&
        c.savedD.is('2', kNotrumpLetter) && !hasVoid()) {
        c.X = kNotrumpLetter;
    } else if (isMinorLetter(B.strain) && c.iAskedFourNt() && c.byMe(B.caller) &&
               g.bidderHcp >= 25 && theirSideFlagFBit() && isOurStrongTwoBid() &&
               !shortSomewhere()) {
        c.X = kNotrumpLetter;
    } else {
        c.X = B.strain;
    }
    slamReplySettle(c);
}

// The continuation after partner's answer to the follow-up ask: the rules in their order, the
// first that applies deciding; most end in the closing step, which makes the call.
#include "engine/bidding/slam/continue_slam_after_reply.h"

#include "engine/bidding/fifth_call/stage_routine_frame.h"
#include "engine/bidding/late_auction/late_call_context.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/bidding/slam/key_card_continuation.h"
#include "engine/bidding/slam/key_card_steps.h"
#include "engine/bidding/slam/slam_hand_tests.h"
#include "engine/bidding/slam/slam_reply_continuation_context.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

void readValues(SlamReplyContinuation& c) {
    const AGlobal& g = sharedGlobal();
    storedKingCountOfSide(c.partnerKings);
    const CallChars bid = ourLastBidCopy();
    c.lastBid = {bid[kCallLevel], bid[kCallStrain], bid[kCallLetter]};
    c.savedD = readLateCallRecord(ourSavedCallD);
    c.savedA = readLateCallRecord(ourSavedCallA);
    c.savedE = readLateCallRecord(ourSavedCallE);
    c.savedF = readLateCallRecord(ourSavedCallF);
    c.agreed = ourHighestSuitBid();
    c.ltc = losingTrickCount();
    c.longIdx = longestSuit();
    c.longLen = longestSuitLength();
    c.longSuit = strainChar(c.longIdx);
    c.kings = countTopHonoursOfRank(kKing) + c.partnerKings;
    c.gerberAsker = g.auctionLetterPair[1];
    c.fourNtAsker = g.auctionLetterPair[2];
    c.stage = ourStage();
    c.tricks = playingTricksLongSuit();
}

// The n-th card of the suit named by a strain letter (0 when the suit is shorter).
Rank card(char strain, std::int32_t n) {
    return cardOf(strain, n);
}

bool contractIsSix(char strain) {
    const AGlobal& g = sharedGlobal();
    return g.callLevel == '6' && g.callStrain == strain;
}

// The hand's first void, else its first singleton, lies in the suit `suit` names.
bool shortnessIn(char suit) {
    return suitWithLength(0) == suit || suitWithLength(1) == suit;
}

// A singleton whose card is not the king.
bool singletonNotKing() {
    return hasSingleton() && card(suitWithLength(1), 1) != kKing;
}

void setLevel(char level) {
    sharedGlobal().newBidLevel = level;
}

// Seven of the agreed suit.
void sevenOfAgreed(SlamReplyContinuation& c) {
    c.decided = 1;
    setLevel('7');
    c.X = c.agreed;
    slamReplyClose(c);
}

// The strength for seven notrump opposite partner's one notrump: 19 or more always, and with
// the 15-17 or the 16-18 notrump on also the range it names (16 to 18, or 15 to 18).
bool grandNotrumpRange() {
    const std::int32_t hcp = sharedGlobal().bidderHcp;
    if (hcp >= 19) return true;
    if (ourConvention("myT15_17")) return hcp >= 16 && hcp <= 18;
    if (ourConvention("myT16_18")) return hcp >= 15 && hcp <= 18;
    return false;
}

bool balancedOrFiveFourTwoTwo() {
    return isBalanced() || notFive422() == 0;
}

// Rule 7: the strain (and level) of the grand slam try with every king, from step 7.1 or 7.2.
void allKingsFinalChoice(SlamReplyContinuation& c, bool groupG, bool fromSecondStep) {
    const AGlobal& g = sharedGlobal();
    const char me = g.actingLetter;
    const char H = c.agreed;
    bool second = fromSecondStep;
    // 7.1 Our suit without its queen but a long suit of four or more with its queen: notrump.
    if (!second && c.agreedSuit() && !holdsAgreedSuitQueen() && longestSuitHasQueen() &&
        lengthOf(H) >= 4) {
        c.X = kNotrumpLetter;
        if (!groupG) return slamReplyClose(c);
        second = true;
    }
    // 7.2 Notrump; only six without a queen or with 16 points or fewer. The step has no
    // condition of its own, so it is taken only where the rule goes to it: at the start, for
    // the hand with no suit agreed after partner's jump shift (5.6). 7.1 would hand the hand
    // with no suit agreed on to it too, but 7.1 itself needs an agreed suit, so that way in is
    // never taken. Taken as the first step that applies it would end every hand here, and 7.3
    // to 7.12 (our agreed suit in 7.6, the hand with no suit agreed from 7.7) would never be
    // reached.
    if (second) {
        c.X = kNotrumpLetter;
        if (g.bidderHcp <= 16 || !holdsAnyQueen()) setLevel('6');
        return slamReplyClose(c);
    }
    // 7.3 A queen and 4-3-3-3 with at most 22 points: six notrump.
    if (holdsAnyQueen() && notFour333() == 0 && g.bidderHcp <= 22) {
        setLevel('6');
        c.X = kNotrumpLetter;
        return slamReplyClose(c);
    }
    // 7.4 A balanced hand: seven notrump with a minor agreed, or with a queen and 4-3-3-3 and
    // at most three cards in our suit, or with a queen when no suit is agreed.
    if (isBalanced() &&
        ((c.agreedSuit() && isMinorLetter(H)) ||
         (c.agreedSuit() && holdsAnyQueen() && notFour333() == 0 && lengthOf(H) <= 3) ||
         (groupG && holdsAnyQueen()))) {
        c.X = kNotrumpLetter;
        return slamReplyClose(c);
    }
    // 7.5 Partner's jump shift over our one notrump and a strong notrump with the queens:
    // seven notrump.
    if (c.byPartner(c.lastBid.caller) && g.auctionFlagB && partnerMadeJumpShift() &&
        c.lastBid.is('1', kNotrumpLetter) && grandNotrumpRange() && balancedOrFiveFourTwoTwo() &&
        (queenCount() == 4 ||
         (hasDoubleton() && queenCount() >= 2 && card(doubletonSuitChar(), 1) != kQueen))) {
        c.X = kNotrumpLetter;
        setLevel('7');
        return slamReplyClose(c);
    }
    // 7.6 Our suit: six after a two-over-one with few points (a pass when we are there),
    // else seven, or the cheapest bid of it without its queen.
    if (c.agreedSuit()) {
        if (g.combinedPoints <= 21 && c.savedA.caller != me && ourSideMadeTwoOverOne()) {
            setLevel('6');
            c.X = H;
            if (g.callStrain == H) return slamReplyPass(c);
        } else {
            c.X = H;
            if (!holdsAgreedSuitQueen()) setLevel('1');
        }
        return slamReplyClose(c);
    }
    // 7.7 Partner's minor with a queen and a balanced or 5-4-2-2 hand other than 4-3-3-3:
    // seven notrump.
    if (c.byPartner(c.lastBid.caller) && isMinorLetter(c.lastBid.strain) && holdsAnyQueen() &&
        balancedOrFiveFourTwoTwo() && notFour333() != 0) {
        c.X = kNotrumpLetter;
        return slamReplyClose(c);
    }
    // 7.8 No queen and no shortness, three cards in partner's major (not Acol): six of it.
    if (!holdsAnyQueen() && !shortSomewhere() && c.byPartner(c.lastBid.caller) &&
        isMajorLetter(c.lastBid.strain) && lengthOf(c.lastBid.strain) >= 3 &&
        !ourConvention("myACOLF")) {
        setLevel('6');
        c.X = c.lastBid.strain;
        raiseOurHighestSuitBid(c.lastBid.strain);
        return slamReplyClose(c);
    }
    // 7.9 No queen and no shortness: six notrump.
    if (!holdsAnyQueen() && !shortSomewhere()) {
        setLevel('6');
        c.X = kNotrumpLetter;
        return slamReplyClose(c);
    }
    const bool runningLongSuit =
        c.longLen >= 6 && c.longTricks() >= 10 && shortSomewhere() && longestSuitHasQueen();
    // 7.10 Partner's notrump rebid at the three level or lower and a running long suit of ours.
    if (c.byPartner(c.lastBid.caller) && c.savedD.strain == kNotrumpLetter &&
        c.savedD.level < '4' && runningLongSuit) {
        c.X = c.longSuit;
        return slamReplyClose(c);
    }
    // 7.11 Our Gerber after partner's three notrump and a running long suit of ours.
    if (c.iAskedGerber() && c.byPartner(c.lastBid.caller) && c.savedF.is('3', kNotrumpLetter) &&
        runningLongSuit) {
        c.X = c.longSuit;
        return slamReplyClose(c);
    }
    // 7.12 Our last bid's strain; seven notrump at once after our own Gerber, two-over-one and
    // jump with a queen and no void.
    if (c.byMe(c.lastBid.caller) && c.iAskedGerber() && ourSideMadeTwoOverOne() &&
        ourSideMadeJumpBid() && !hasVoid() && holdsAnyQueen()) {
        c.X = kNotrumpLetter;
        return slamReplyCallNow(c);
    }
    // Partner's suit, bid once, where we hold a singleton or a void is no trump suit for a
    // grand slam: notrump instead, only six without a queen or with 16 points or fewer (7.2).
    if (c.byPartner(c.lastBid.caller) && isSuitLetter(c.lastBid.strain) &&
        lengthOf(c.lastBid.strain) <= 1) {
        c.X = kNotrumpLetter;
        if (g.bidderHcp <= 16 || !holdsAnyQueen()) setLevel('6');
        return slamReplyClose(c);
    }
    c.X = c.lastBid.strain;
    slamReplyClose(c);
}

// Rules 5 to 7: the partnership holds every king; a grand slam unless said otherwise.
void allKings(SlamReplyContinuation& c) {
    const char H = c.agreed;
    c.decided = 1;
    setLevel('7');
    if (!c.agreedSuit()) {
        // 5.1 Our jump shift, a six-card suit, at stage 7: saved call A's strain.
        if (madeJumpShift() && c.longLen >= 6 && c.stage == 7) {
            c.X = c.savedA.strain;
            return slamReplyClose(c);
        }
        // 5.2 Our three-level bid and a 5-3-3-2 or 4-4-3-2 hand: notrump.
        if (c.lastBid.level == '3' && (notFive332() == 0 || notFour432() == 0)) {
            c.X = kNotrumpLetter;
            return slamReplyClose(c);
        }
        // 5.3 Two-over-one or partner's notrump rebid, partner's bid, our four notrump.
        if ((ourSideMadeTwoOverOne() || c.savedD.strain == kNotrumpLetter) &&
            c.byPartner(c.lastBid.caller) && c.savedE.is('4', kNotrumpLetter)) {
            c.X = kNotrumpLetter;
            return slamReplyClose(c);
        }
        // 5.4 Notrump throughout with no queen, or partner's jump shift without the long
        // suit's queen: only six, in our long suit after our Gerber with a good suit and
        // shortness, else in notrump.
        if ((c.savedD.strain == kNotrumpLetter && c.savedA.strain == kNotrumpLetter &&
             !holdsAnyQueen()) ||
            (partnerMadeJumpShift() && c.lastBid.caller == c.savedA.caller &&
             !longestSuitHasQueen())) {
            setLevel('6');
            const bool longSuitSlam = c.iAskedGerber() && c.longLen >= 6 &&
                                      card(c.longSuit, 2) >= kQueen && shortSomewhere();
            c.X = longSuitSlam ? c.longSuit : kNotrumpLetter;
            return slamReplyClose(c);
        }
        // 5.5 Partner's jump shift and notrump rebid, a running long suit of ours: seven of it.
        if (partnerMadeJumpShift() && c.byPartner(c.lastBid.caller) &&
            c.savedD.strain == kNotrumpLetter && c.savedD.level <= '3' && longestSuitHasQueen() &&
            c.longLen >= 6 && c.longTricks() >= 10 && shortSomewhere()) {
            c.X = c.longSuit;
            return slamReplyClose(c);
        }
        // 5.6 Otherwise rule 7 for the hand with no suit agreed.
        return allKingsFinalChoice(c, true, partnerMadeJumpShift());
    }
    // 6.1 Seven cards in our suit, or partner's suit with its queen after his jump shift
    // and our four notrump: seven of it.
    if (lengthOf(H) >= 7 || (c.byPartner(c.lastBid.caller) && holdsAgreedSuitQueen() &&
                             partnerMadeJumpShift() && ourSideBidFourNotrump())) {
        c.X = H;
        return slamReplyClose(c);
    }
    // 6.2 Queens in three suits and no six-card suit: seven notrump.
    if (countTopHonoursOfRank(kQueen) >= 3 && c.longLen < 6) {
        c.X = kNotrumpLetter;
        return slamReplyClose(c);
    }
    // 6.3 Otherwise rule 7.
    allKingsFinalChoice(c, false, false);
}

// Rules 8 to 11: a king short, our suit agreed. True when a rule decided.
bool kingShortWithSuit(SlamReplyContinuation& c) {
    const AGlobal& g = sharedGlobal();
    const char H = c.agreed;
    const char askedShortSuit = g.auctionLetters[4];
    if (g.auctionFlagB) {
        // 8.1 We named our shortness, three kings and the trump queen: seven of our suit.
        if (c.byMe(g.auctionLetters[3]) && c.kings == 3 && shortnessIn(askedShortSuit) &&
            holdsAgreedSuitQueen()) {
            sevenOfAgreed(c);
            return true;
        }
        // 8.2 A strictly longest suit: the cheapest bid in our suit.
        if (c.longIdx != 0) {
            c.decided = 1;
            c.X = H;
            setLevel('1');
            slamReplyClose(c);
            return true;
        }
    }
    // 9. Partner named our shortness, three kings and the long suit's queen: seven.
    if (c.byPartner(g.auctionLetters[3]) && shortnessIn(askedShortSuit) && c.kings == 3 &&
        longestSuitHasQueen()) {
        sevenOfAgreed(c);
        return true;
    }
    // 10. Six of our suit stands, three kings, a singleton not the king, the trump queen:
    // the cheapest bid in our suit.
    // 11. Five of our suit after their weak two, our Gerber, shortness not a bare king: the
    // cheapest bid in our suit.
    const bool rule10 =
        contractIsSix(H) && c.kings == 3 && singletonNotKing() && holdsAgreedSuitQueen();
    const bool rule11 = g.callLevel == '5' && g.callStrain == H && theirSideFlagFBit() &&
                        c.iAskedGerber() && ourConvention("myGerberF") &&
                        (hasVoid() || singletonNotKing());
    if (rule10 || rule11) {
        c.decided = 1;
        setLevel('1');
        c.X = H;
        slamReplyClose(c);
        return true;
    }
    return false;
}

// Rule 13.1: six of our suit, or a pass when we stand there; seven in two cases.
void smallSlamInSuit(SlamReplyContinuation& c) {
    const AGlobal& g = sharedGlobal();
    const char H = c.agreed;
    // Our long side suit is where partner stands: leave it there.
    if (c.longLen >= 6 && g.levelAdvanced && H != c.longSuit && card(c.longSuit, 4) >= kTen &&
        g.callStrain == c.longSuit && g.combinedPoints <= 23 && card(H, 1) <= kJack &&
        lengthOf(H) <= 4 && c.kings < 4 && c.stage == 5) {
        return slamReplyPassAndEnd(c);
    }
    c.X = H;
    if (contractIsSix(H)) return slamReplyPassAndEnd(c);
    const bool invertedMinorGrand =
        ourConvention("myZelInvMinorR") && c.lastBid.strain == H &&
        c.savedA.is('2', c.lastBid.strain) && isMinorLetter(H) &&
        ((c.kings == 1 && !holdsKingInOurHighestSuit()) || c.kings >= 2) && shortSomewhere() &&
        holdsAgreedSuitQueen() && partnerMadeJumpShift() && c.savedD.is('3', kNotrumpLetter);
    const bool fewLosersGrand = !ourConvention("mySplinterF") && c.byPartner(c.lastBid.caller) &&
                                17 - c.ltc / 2 >= 13 && holdsAgreedSuitQueen();
    if (invertedMinorGrand || fewLosersGrand) setLevel('7');
    slamReplyEndConversation(c);
}

// Rule 14: our jump shift with at most 20 points: six, or seven with the values.
bool jumpShiftSlam(SlamReplyContinuation& c) {
    const AGlobal& g = sharedGlobal();
    const char H = c.agreed;
    // First: seven of our suit after partner's strong major raise, partner having asked and
    // bid last, with three kings between us, the suit's king and queen, and the ace without
    // the king in the suit of our saved three-level call D.
    if (c.agreedSuit() && c.byPartner(g.alertAskerLetters[1]) && c.byPartner(c.lastBid.caller) &&
        g.callStrain != H && holdsAgreedSuitQueen() && forcingRaiseShown() && c.kings == 3 &&
        holdsKingInOurHighestSuit() && c.savedD.level == '3' && card(c.savedD.strain, 1) == kAce &&
        card(c.savedD.strain, 2) < kKing) {
        setLevel('7');
        c.decided = 1;
        c.X = H;
        slamReplyEndConversation(c);
        return true;
    }
    if (g.bidderPoints > 20) return false;
    const bool suitGrand = c.agreedSuit() && c.byPartner(c.lastBid.caller) &&
                           g.bidderPoints >= 19 && holdsAgreedSuitQueen() && shortSomewhere();
    const bool longSuitGrand =
        !c.agreedSuit() && c.byPartner(c.lastBid.caller) && g.combinedPoints >= 19 &&
        c.longLen >= 7 && (card(c.longSuit, 1) == kKing || card(c.longSuit, 2) == kKing) &&
        (card(c.longSuit, 2) == kQueen || card(c.longSuit, 3) == kQueen) && kingCount() >= 2 &&
        majorOrNotrump(g.callStrain) && shortSomewhere() && c.savedF.is('3', kNotrumpLetter);
    setLevel(suitGrand || longSuitGrand ? '7' : '6');
    chooseSlamStrain(H, c.X, c.decided);
    slamReplySettle(c);
    return true;
}

// Rules 8 to 16: the partnership is missing a king.
void notAllKings(SlamReplyContinuation& c) {
    const AGlobal& g = sharedGlobal();
    const char H = c.agreed;
    if (c.agreedSuit()) {
        if (kingShortWithSuit(c)) return;
    } else if (g.callLevel == '6' && partnerMadeJumpShift() && isBalanced()) {
        // 12. A six-level contract after partner's jump shift, a balanced hand: the cheapest
        // notrump, and the conversation is over.
        c.decided = 1;
        setLevel('1');
        c.X = kNotrumpLetter;
        return slamReplyEndConversation(c);
    }
    // 13. No jump shift of ours: a small slam.
    if (!madeJumpShift()) {
        c.decided = 1;
        setLevel('6');
        if (c.agreedSuit()) return smallSlamInSuit(c);
        // 13.2 Our Gerber over partner's three notrump opening, a six-card suit: six of it.
        if (c.iAskedGerber() && c.byMe(c.lastBid.caller) && c.longLen >= 6 &&
            c.byPartner(g.auctionCharD) &&
            ourFirstBid(static_cast<std::int32_t>(kCallLevel)) == '3' &&
            ourFirstBid(static_cast<std::int32_t>(kCallStrain)) == kNotrumpLetter) {
            c.X = c.longSuit;
            return slamReplyCallNow(c);
        }
        return slamReplyNotrumpRules(c);
    }
    // 14. Our jump shift with at most 20 points.
    if (jumpShiftSlam(c)) return;
    // 15. Our suit agreed, a king short: the cheapest bid in the chosen strain.
    if (c.agreedSuit() && c.kings < 4) {
        setLevel('1');
        chooseSlamStrain(H, c.X, c.decided);
        return slamReplySettle(c);
    }
    // 16. A balanced hand with 21 points opposite partner's bid: the cheapest notrump; our
    // big jump shift: seven; otherwise five of saved call A's strain.
    if (c.byPartner(c.lastBid.caller) && g.bidderPoints >= 21 && !c.agreedSuit() && c.longLen < 5 &&
        isBalanced()) {
        setLevel('1');
        c.X = kNotrumpLetter;
    } else if (madeJumpShift() && g.bidderPoints >= 21 &&
               (!c.iAskedGerber() || hasVoid() || c.kings >= 3)) {
        setLevel('7');
        chooseSlamStrain(H, c.X, c.decided);
        return slamReplyEndConversation(c);
    } else {
        setLevel('5');
        c.X = c.savedA.strain;
    }
    c.decided = 1;
    slamReplyEndConversation(c);
}

// Rule 2's test: Roman Key Card with a suit agreed or Gerber on, and our four notrump (saved
// call A) not the ask being answered, unless our last bid was at the two level in a strong
// two auction or outside clubs.
bool keyCardContinuationApplies(const SlamReplyContinuation& c) {
    if (!ourConvention("myRKCF") || (!c.agreedSuit() && !ourConvention("myGerberF"))) {
        return false;
    }
    if (c.lastBid.level == '2' &&
        (ourConvention("myTwoStrongBidF") || c.lastBid.strain != kClubLetter)) {
        return true;
    }
    return !c.savedA.is('4', kNotrumpLetter);
}

}  // namespace

void chooseSlamStrain(char agreed, char& strain, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    const char savedAStrain = ourSavedCallA(static_cast<std::int32_t>(kCallStrain));
    const char savedDStrain = ourSavedCallD(static_cast<std::int32_t>(kCallStrain));
    const CallChars bid = ourLastBidCopy();
    if (theirSideFlagFBit() && ourConvention("myTwoWeakBidF") && isOurStrongTwoBid()) {
        // 1. Partner's strong two after our weak-two auction: saved call D's strain.
        strain = savedDStrain;
    } else if (isSuitLetter(agreed)) {
        // 2. Our agreed suit.
        strain = agreed;
    } else {
        // 3. No suit agreed: notrump after Gerber, after Stayman into notrump, or with no
        // shortness after a minor; our own long suit after our Gerber; else saved call A's
        // strain.
        const bool gerberAsked = ourSavedCallA(static_cast<std::int32_t>(kCallLevel)) == '4' &&
                                 savedAStrain == kClubLetter;
        const bool staymanNotrump = bid[kCallStrain] == kNotrumpLetter && ourSideBidStayman();
        const bool flatAfterMinor =
            !shortSomewhere() && isSuitLetter(savedAStrain) && savedAStrain < kHeartLetter;
        const bool iAskedGerber = g.auctionLetterPair[1] == g.actingLetter;
        const bool iMadeSavedA =
            ourSavedCallA(static_cast<std::int32_t>(kCallLetter)) == g.actingLetter;
        if (ourConvention("myGerberF") && (gerberAsked || staymanNotrump || flatAfterMinor)) {
            strain = kNotrumpLetter;
        } else if (iAskedGerber && iMadeSavedA && lengthInOurLastBidSuit() >= 5) {
            strain = bid[kCallStrain];
        } else {
            strain = savedAStrain;
        }
    }
    // 4. The strain is chosen.
    decided = 1;
}

void continueSlamAfterReply(Flag& decided) {
    AGlobal& g = sharedGlobal();
    stageRoutinePreamble(PreambleMarks::KeepAsFound);
    decided = 0;
    SlamReplyContinuation c(decided);
    readValues(c);
    const char H = c.agreed;

    // 1. Our small slam doubled by them (with no suit agreed, or none shown by the rules'
    // flag): run to the cheapest notrump.
    if (g.levelAdvanced && g.callLevel == '6' && g.doubleStateMark &&
        g.doublerLetter != partnerLetter() && (H == kNoStrain || !g.auctionFlagG)) {
        setLevel('1');
        c.X = kNotrumpLetter;
        c.decided = 1;
        return slamReplyClose(c);
    }
    // 2. Roman Key Card with our suit (or Gerber): the key-card continuation, in its
    // inverted-minor form after our inverted raise; its pass is the seat's pass, its call goes
    // through the closing step, and with nothing chosen the caller's rules go on.
    if (keyCardContinuationApplies(c)) {
        Flag pass = 0;
        if (keyCardInvertedMinorAuction()) {
            continueInvertedMinorSlam(c.decided, pass, c.X);
        } else {
            continueKeyCardSlam(c.decided, pass, c.X);
        }
        if (pass) return slamReplyPass(c);
        return slamReplyClose(c);
    }
    // 3. Partner answered our four-notrump ask at the five level in clubs: pass.
    if (g.callLevel == '5' && H == kClubLetter && ourConvention("myBlackWoodF") &&
        ourLastCall(static_cast<std::int32_t>(kCallStrain)) == kNotrumpLetter &&
        g.slamAskState.replySeat != g.bidderSeat) {
        return slamReplyPass(c);
    }
    // 4. Three kings, the trump queen, and a short suit noted: seven of our suit.
    if (c.agreedSuit() && c.kings == 3 && g.auctionLetters[4] != kUnset && holdsAgreedSuitQueen()) {
        return sevenOfAgreed(c);
    }
    // 5 to 7. Every king: a grand slam.
    if (c.kings == 4) return allKings(c);
    // 8 to 16. A king short.
    notAllKings(c);
}

// The asker's decision after partner's answer under Roman Key Card. With Gerber played the
// Gerber rules G1 to G16 decide every case; a notrump answer goes on to the continuation after
// the answer; the answers in a suit have rule groups of their own.
#include "engine/bidding/slam/key_card_slam_decision.h"

#include <cstdint>

#include "engine/bidding/slam/key_card_answers.h"
#include "engine/bidding/slam/key_card_continuations.h"
#include "engine/bidding/slam/key_card_slam_context.h"
#include "engine/bidding/slam/key_card_slam_groups.h"
#include "engine/bidding/slam/slam_ask_state.h"
#include "engine/bidding/slam/slam_decision_context.h"
#include "engine/bidding/slam/slam_hand_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"

namespace {

// The working values of the Gerber rules beyond the shared ones.
struct GerberValues {
    std::int32_t kings = 0;   // kings first or second in their suit
    std::int32_t points = 0;  // the hand's points
    char callDLevel = kUnset;
    char callDStrain = kUnset;
};

// Partner's answer is spades or notrump.
bool spadesOrNotrump(char answer) {
    return answer == kSpadeLetter || answer == kNotrumpLetter;
}

bool callAIs(const KeyCardSlamContext& c, char level, char strain) {
    return c.callA[kCallLevel] == level && c.callA[kCallStrain] == strain;
}

bool callDIsThreeNotrump(const GerberValues& v) {
    return v.callDLevel == '3' && v.callDStrain == kNotrumpLetter;
}

// Our side's last bid is partner's notrump.
bool partnersNotrumpLastBid(const KeyCardSlamContext& c) {
    return c.lastBid[kCallStrain] == kNotrumpLetter && byPartner(c.lastBid[kCallLetter]);
}

// We asked with Gerber 4C (the first of the ask letters is ours).
bool weAskedGerber() {
    const AGlobal& g = sharedGlobal();
    return g.auctionLetterPair[1] == g.actingLetter;
}

// Points for 6NT opposite partner's notrump with a 5-3-3-2 hand: 20, or 17 to 19 with the
// 15-17 notrump, or 16 to 19 with the 16-18 notrump.
bool sixNotrumpPoints(std::int32_t points) {
    if (points >= 20) return true;
    if (ourConvention("myT15_17") && points >= 17) return true;
    return ourConvention("myT16_18") && points >= 16;
}

// Six of the agreed suit, or seven when the grand-slam test holds; the conversation ends.
void smallOrGrandSlam(KeyCardSlamContext& c) {
    c.finalCall(keyCardGrandTest() ? '7' : '6', c.agreed);
}

// After partner's spades or notrump with the trump queen held, five clubs asks on; otherwise
// six of the agreed suit.
void askOnOrSmallSlam(KeyCardSlamContext& c) {
    if (spadesOrNotrump(c.answer) && holdsAgreedSuitQueen()) {
        c.ask('5', kClubLetter);
        return;
    }
    c.finalCall('6', c.agreed);
}

// The notrump close: after Jacoby 2NT (no splinters) with a major agreed, shortness, two aces,
// 18 points together, partner's answer above clubs and our 3NT as saved call D, six or seven of
// the major. Otherwise the cheapest call in the agreed suit, or in notrump with none agreed.
void notrumpClose(KeyCardSlamContext& c, const GerberValues& v) {
    if (ourConvention("myJacoby2NT") && !ourConvention("mySplinterF") &&
        isMajorLetter(c.agreed) && callAIs(c, '2', kNotrumpLetter) &&
        sharedGlobal().combinedPoints >= 18 && shortSomewhere() && c.aces >= 2 &&
        c.answer > kClubLetter && callDIsThreeNotrump(v)) {
        smallOrGrandSlam(c);
        return;
    }
    c.finalCall('1', c.suitAgreed() ? c.agreed : kNotrumpLetter);
}

// Rules G1 to G7, tried whatever the answer. True when one of them has decided.
bool gerberFirstRules(KeyCardSlamContext& c, const GerberValues& v) {
    const bool noSuit = !c.suitAgreed();
    // G1. No suit named, four kings and every ace between us: 7NT with a queen, else 6NT.
    if (noSuit && v.kings == 4 &&
        (c.aces == 4 || (c.aces == 3 && c.answer == kHeartLetter) ||
         (c.aces == 2 && c.answer == kNotrumpLetter) ||
         (c.aces == 2 && c.answer == kSpadeLetter && v.points > 17))) {
        c.ask(holdsAnyQueen() ? '7' : '6', kNotrumpLetter);
        return true;
    }
    // G2. No suit named and all four aces in the hand: five clubs asks for kings.
    if (noSuit && c.aces == 4) {
        c.ask('5', kClubLetter);
        return true;
    }
    // G3. Every ace between us (or partner's two with our long suit and 18 points): five clubs.
    if ((c.aces == 3 && c.answer == kHeartLetter) || (c.aces == 2 && c.answer == kNotrumpLetter) ||
        (c.aces == 2 && c.answer == kSpadeLetter && v.points > 17 && hasLongSuitWithHonour())) {
        c.ask('5', kClubLetter);
        return true;
    }
    // G4. No suit named, enough aces and a six-card suit with the queen or better second: bid it.
    if (noSuit && c.longSuit != 0 &&
        (c.aces == 3 || (c.aces == 2 && spadesOrNotrump(c.answer))) && c.longLength >= 6 &&
        workRank(c.longSuit, 2) >= kQueen) {
        c.finalCall('1', c.longStrain);
        return true;
    }
    // G5. After Stayman, all five key cards between us and the kings: the queen ask, or six.
    if (ourSideBidStayman() && sharedGlobal().userCallMeaningB &&
        partnerKeyCardsFromAnswer() + c.keyCards == 5 &&
        (v.kings == 4 || (!holdsKingInOurHighestSuit() && v.kings == 3))) {
        askForQueenOrBidSix(c.decided, c.strain);
        return true;
    }
    // G6. Partner's notrump, no suit named, every ace but one between us: 6NT below 21 points,
    // else five clubs for kings.
    if (noSuit &&
        ((spadesOrNotrump(c.answer) && c.aces == 2) ||
         (c.answer >= kHeartLetter && c.aces == 3)) &&
        partnersNotrumpLastBid(c)) {
        if (v.points < 21) {
            c.finalCall('6', kNotrumpLetter);
        } else {
            c.ask('5', kClubLetter);
        }
        return true;
    }
    // G7. Partner's notrump, no suit named, a 5-3-3-2 hand with an ace and the points: 6NT.
    if (noSuit && notFive332() == 0 && c.aces >= 1 && sixNotrumpPoints(v.points) &&
        spadesOrNotrump(c.answer) && partnersNotrumpLastBid(c)) {
        c.finalCall('6', kNotrumpLetter);
        return true;
    }
    return false;
}

// Rules G12a to G12h, with no suit named or partner's answer outside the agreed suit.
void gerberSubRules(KeyCardSlamContext& c, const GerberValues& v) {
    const AGlobal& g = sharedGlobal();
    // G12a. Partner's jump shift and diamond answer, 14 points together and an ace: five clubs.
    if (c.answer == kDiamondLetter && c.suitAgreed() && byPartner(c.lastBid[kCallLetter]) &&
        partnerMadeJumpShift() && g.combinedPoints > 13 && c.aces >= 1) {
        return c.ask('5', kClubLetter);
    }
    // G12b. The inverted minor raise, partner's jump shift and our 3NT as saved call D, the kings
    // for the minor, shortness and the trump queen (or a notrump call standing): five clubs.
    const bool minorKings =
        isMinorLetter(c.agreed) &&
        (v.kings >= 2 || (v.kings == 1 && !holdsKingInOurHighestSuit()));
    if (ourConvention("myZelInvMinorR") && c.lastBid[kCallStrain] == c.agreed &&
        c.callA[kCallLevel] == '2' && c.callA[kCallStrain] == c.lastBid[kCallStrain] &&
        minorKings && shortSomewhere() &&
        (holdsAgreedSuitQueen() || g.callStrain == kNotrumpLetter) && partnerMadeJumpShift() &&
        callDIsThreeNotrump(v)) {
        return c.ask('5', kClubLetter);
    }
    // G12c. No suit named: the notrump close.
    if (!c.suitAgreed()) return notrumpClose(c, v);
    // G12d. Our Gerber ask after their strong or weak two, shortness that is no bare king and
    // the aces: five clubs with the trump queen after spades or notrump, else six.
    const bool shortNoBareKing =
        hasVoid() || (hasSingleton() && cardOf(suitWithLength(1), 1) != kKing);
    if (g.callLevel < '6' && theirSideFlagFBit() && weAskedGerber() && shortNoBareKing &&
        (c.aces == 4 || (c.aces >= 2 && spadesOrNotrump(c.answer)))) {
        return askOnOrSmallSlam(c);
    }
    // G12e. A huge hand above the five level: the notrump close.
    if (v.points > 24 && g.callLevel > '5') return notrumpClose(c, v);
    // G12f. A huge hand, our Gerber ask after their two, three aces and a useful shortness.
    if (v.points > 24 && theirSideFlagFBit() && weAskedGerber() && c.aces >= 3 &&
        (hasVoid() || usefulSingleton())) {
        return askOnOrSmallSlam(c);
    }
    // G12g. Our Gerber ask answered at the four level: three aces and partner's spades outside
    // our spades, or a long running suit with a void and the controls: six of the agreed suit.
    const bool longRunningSuit =
        c.aces >= 2 && c.answer >= kHeartLetter && g.combinedPoints >= 25 && c.longLength >= 8 &&
        playingTricksLongSuit() + c.longLength >= 12 && hasVoid() &&
        (c.aces >= 3 || v.kings >= 3);
    if (g.callLevel <= '5' && weAskedGerber() && c.answerLevel == '4' &&
        ((c.aces == 3 && c.answer == kSpadeLetter && c.agreed != kSpadeLetter) ||
         longRunningSuit)) {
        return c.finalCall('6', c.agreed);
    }
    // G12h. Otherwise the notrump close.
    notrumpClose(c, v);
}

// Rules G8 to G12, with no suit named or partner's answer outside the agreed suit.
void gerberRulesOutsideAgreedSuit(KeyCardSlamContext& c, const GerberValues& v) {
    const AGlobal& g = sharedGlobal();
    // G8. Our 3NT forcing raise without Jacoby 2NT, shortness and the aces: six or seven.
    if (c.suitAgreed() && !ourConvention("myJacoby2NT") && callAIs(c, '3', kNotrumpLetter) &&
        g.combinedPoints >= 16 && shortSomewhere() &&
        (c.aces == 4 || (spadesOrNotrump(c.answer) && c.aces >= 2))) {
        return smallOrGrandSlam(c);
    }
    // G9. Partner a passed hand, our last bid, saved call A in notrump above the one level, the
    // trump king with seven cards or the queen, two aces, 22 points together and shortness: six
    // or seven.
    if (partnerIsPassedHand() && c.suitAgreed() && byActingSeat(c.lastBid[kCallLetter]) &&
        holdsKingInOurHighestSuit() && (c.longLength > 6 || holdsAgreedSuitQueen()) &&
        c.aces == 2 && c.answer >= kHeartLetter && g.combinedPoints > 21 &&
        c.callA[kCallLevel] > '1' && c.callA[kCallStrain] == kNotrumpLetter && shortSomewhere()) {
        return smallOrGrandSlam(c);
    }
    // G10. No suit named, partner's notrump answer, a five-card suit: bid it at the level held.
    if (!c.suitAgreed() && c.answer == kNotrumpLetter && c.longLength >= 5) {
        return c.finalAtHeldLevel(c.longStrain);
    }
    // G11. Partner's last bid, saved call A in the agreed suit, a seven-card suit with the queen
    // third, two aces and shortness: six of the long suit.
    if (c.suitAgreed() && byPartner(c.lastBid[kCallLetter]) && c.callA[kCallStrain] == c.agreed &&
        c.answer >= kHeartLetter && c.aces >= 2 && c.longLength >= 7 &&
        workRank(c.longSuit, 3) == kQueen && shortSomewhere()) {
        return c.finalCall('6', c.longStrain);
    }
    // G12. Otherwise the sub-rules.
    gerberSubRules(c, v);
}

// Rules G13 to G16, with partner's answer in the agreed suit.
void gerberRulesInAgreedSuit(KeyCardSlamContext& c, const GerberValues& v) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t keyCardsTogether = readKeyCardAnswer() + c.keyCards;
    const bool game = isGameContract();
    // G13. Game reached with all five key cards between us: five clubs asks on.
    if (game && keyCardsTogether == 5) return c.ask('5', kClubLetter);
    // G14. Our 3NT forcing raise without Jacoby 2NT, 20 points together, three key cards, three
    // kings and the trump king and queen: six.
    if (game && !ourConvention("myJacoby2NT") && callAIs(c, '3', kNotrumpLetter) &&
        g.combinedPoints >= 20 && keyCardsTogether >= 3 && v.kings >= 3 &&
        holdsKingInOurHighestSuit() && holdsAgreedSuitQueen()) {
        return c.finalCall('6', c.agreed);
    }
    // G15. Game reached otherwise: pass.
    if (game) return c.passHere();
    // G16. Below game: game in the agreed suit.
    c.finalCall(isMajorLetter(c.agreed) ? '4' : '5', c.agreed);
}

// Group 1: the Gerber rules. Every path ends in an outcome.
void gerberRules(KeyCardSlamContext& c) {
    // The aces are counted afresh for the group.
    c.aces = aceCount();
    GerberValues v;
    v.kings = kingCount();
    v.points = sharedGlobal().bidderPoints;
    v.callDLevel = ourSavedCallD(static_cast<std::int32_t>(kCallLevel));
    v.callDStrain = ourSavedCallD(static_cast<std::int32_t>(kCallStrain));
    if (gerberFirstRules(c, v)) return;
    if (!c.suitAgreed() || c.agreed != c.answer) return gerberRulesOutsideAgreedSuit(c, v);
    gerberRulesInAgreedSuit(c, v);
}

}  // namespace

void decideKeyCardSlam(Flag& decided, Flag& pass, char& strain) {
    pass = 0;
    KeyCardSlamContext c(decided, pass, strain);
    readKeyCardSlamValues(c);
    // Group 1. Gerber played: its rules decide every case.
    if (ourConvention("myGerberF")) return gerberRules(c);
    // Group 2. Partner's notrump answer: the continuation after the answer, from the cheapest
    // level, and the conversation moves to step 1.
    if (c.answer == kNotrumpLetter) return keyCardNotrumpAnswerRule(c);
    // Group 3. Partner's answer in hearts or spades.
    if (c.answer == kHeartLetter || c.answer == kSpadeLetter) return keyCardMajorAnswerRules(c);
    // Groups 4 and 5. Partner's answer in clubs (from its six-club rule on), or in diamonds or
    // none after a pass.
    keyCardMinorAnswerRules(c, c.answer == kClubLetter);
}

void keyCardNotrumpAnswerRule(KeyCardSlamContext& c) {
    if (!c.decided) sharedGlobal().newBidLevel = '1';
    continueAfterKeyCardAnswer(c.pass, c.strain);
    c.decided = 1;
    setSlamAskStep1();
}

// The asker's decision with four key cards between us after partner's answer in clubs, in
// diamonds or none: 5NT for kings with a big hand (rule N9), 6NT over Stayman (N10), the small
// slam with the trump queen (N11), the control ask over partner's five-level suit (N12), the
// queen ask with the trump jack (N13), then the small slams and asks of N14a to N15h, and else
// five of the agreed suit (N15i).
#include <cstdint>

#include "engine/bidding/framework/control_tests.h"
#include "engine/bidding/framework/sequence_context.h"
#include "engine/bidding/framework/two_bid_choices.h"
#include "engine/bidding/slam/control_bid_and_step_tests.h"
#include "engine/bidding/slam/key_card_minor_answer_terms.h"
#include "engine/bidding/slam/slam_hand_tests.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace {

using T = MinorAnswerTerms;

// Rule N10's strength for 6NT: 22 points, or 19 with a 15-17 notrump, 18 with 16-18.
bool notrumpSlamStrength(std::int32_t hcp) {
    return hcp >= 22 || (ourConvention("myT15_17") && hcp >= 19) ||
           (ourConvention("myT16_18") && hcp >= 18);
}

// Rules N14d and N14e's auction: Jacoby 2NT over our raised suit, partner's jump shift, 19
// points together and no bid from the opponents.
bool jacobyJumpShiftAuction(const T& t) {
    return ourConvention("myJacoby2NT") && t.c.agreed != kNoStrain && t.lastBidInAgreedBy(t.me) &&
           t.aIs('2', kNotrumpLetter) && t.combined >= 19 && T::theyHaveNoLastBid() &&
           ourSeatMark() == kUnset && partnerMadeJumpShift();
}

// Rule N14a: without the trump queen, the jack or extra length is enough for six; with all four
// aces, six when the kings are too few for more.
bool sixWithoutTrumpQueen(const T& t) {
    const char agreed = t.c.agreed;
    const bool jack = holdsAgreedSuitJack();
    const bool extra9 = holdsExtraAgreedSuitLength(9);
    const bool jackCase =
        jack && (extra9 || isMajorLetter(agreed) || t.c.longStrain == agreed ||
                 lengthOf(agreed) >= 3 || hasVoid());
    const bool askerCase = t.lastBidByAsker() && extra9 &&
                           (t.lastBidStrain() == agreed || agreed != t.aStrain());
    const bool withoutQueen =
        !t.agreedQueen && (jackCase || holdsExtraAgreedSuitLength(10) || askerCase);
    return withoutQueen || (t.c.aces == 4 && !enoughKingsForAgreedStrain());
}

// Rule N14l: our last bid and 19 points together, with a void after a two-over-one and a jump,
// or with shortness facing the partner the earlier rules noted.
bool shortnessAfterOurLastBid(const T& t) {
    if (!t.lastBidByMe() || t.combined <= 18) return false;
    const bool twoOverOneVoid = t.c.twoOverOne && hasVoid() &&
                                (ourSideMadeJumpBid() || partnerMadeJumpShift());
    const bool notedPartner =
        t.letters3 == t.partner &&
        (hasVoid() || (hasSingleton() && (t.combined > 20 || !singletonHonourNotAce())));
    return twoOverOneVoid || notedPartner;
}

// Rule N14m: three aces, 24 points together and a working singleton after our strong opening.
bool strongOpeningShortness(const T& t) {
    const char a = t.aStrain();
    // The first singleton not the ace (a bare ace elsewhere does not matter), or all four aces.
    const bool shortness = T::singletonBelow(kAce) || t.c.aces == 4;
    const bool opening = (isOurStrongTwoBid() && a == kNotrumpLetter) ||
                         (a != kNotrumpLetter && t.lastBidStrain() >= kDiamondLetter &&
                          t.lastBidLevel() == '2' && ourConvention("myTwoStrongBidF"));
    return t.c.aces >= 3 && t.combined >= 24 && t.lastBidByMe() && shortness &&
           (t.combined >= 27 || !singletonHonourNotAce()) && opening;
}

// Rule N14u: the one suit still lacking a control is a minor in which we hold at most a small
// singleton.
bool shortInTheSuitLackingControl() {
    const std::int32_t suit = singleSuitNeedingControl();
    return (suit == kClubs || suit == kDiamonds) && lengthOfSuit(suit) <= 1 &&
           workRank(suit, 1) < kAce;
}

// Rule N14x: partner's strong-two raise of our minor after our second suit, with the aces.
bool strongTwoMinorNotrump(const T& t) {
    const char agreed = t.c.agreed;
    const char e = t.savedE[kCallStrain];
    const bool aces =
        t.c.aces == 4 || (t.c.aces == 3 && cardOf(agreed, 1) == kKing);
    return !holdsExtraAgreedSuitLength(9) && isMinorLetter(agreed) && t.c.longLength < 7 &&
           e != t.aStrain() && e == agreed && t.c.longStrain != agreed && lengthOf(agreed) <= 2 &&
           !hasVoid() && t.lastBidByAsker() && t.hcp > 21 && theirSideFlagFBit() &&
           isOurStrongTwoBid() && !partnerBidMeaning() && aces &&
           t.savedD[kCallStrain] != agreed;
}

// Rules N14a to N14y, in order. True when one of them decided.
bool rulesN14(T& t) {
    KeyCardSlamContext& c = t.c;
    AGlobal& g = sharedGlobal();
    const char agreed = c.agreed;
    const char lng = c.longStrain;
    const char theirs = theirLastBidStrain();
    const std::int32_t longTricks = playingTricksLongSuit() + c.longLength;

    // N14a: six on the trump jack or extra length without the queen.
    if (sixWithoutTrumpQueen(t)) {
        c.finalCall('6', agreed);
        return true;
    }
    // N14b: all four aces: 5NT for kings.
    if (c.aces == 4) {
        c.ask('5', kNotrumpLetter);
        return true;
    }
    // N14c: partner raised in competition; a low singleton in their suit: six.
    if (agreed != kNoStrain && t.lastBidInAgreedBy(t.partner) && t.aStrain() != agreed &&
        t.points > 18 && theirLastBid(static_cast<std::int32_t>(kCallLevel)) > '2' &&
        ourSeatMark() == kUnset && hasSingleton() && hasLowSingletonInTheirSuit(true)) {
        c.finalCall('6', agreed);
        return true;
    }
    // N14d: Jacoby auction, partner's jump shift, our singleton ace and trump king facing a weak
    // long side suit: ask on in the agreed suit.
    if (jacobyJumpShiftAuction(t) && T::singletonAce() && t.agreedKing &&
        hasWeakLongUnbidSuit()) {
        c.ask(g.newBidLevel, agreed);
        return true;
    }
    // N14e: the same auction without a bare honour: six.
    if (jacobyJumpShiftAuction(t) && !singletonHonourNotAce()) {
        c.finalCall('6', agreed);
        return true;
    }
    // N14f: partner's last bid in a side suit, our singleton ace and trump king facing a weak
    // long side suit: ask on in the agreed suit.
    if (agreed != kNoStrain && !t.lastBidByMe() && t.lastBidStrain() != agreed && t.combined > 18 &&
        T::theyHaveNoLastBid() && ourSeatMark() == kUnset && T::singletonAce() && t.agreedKing &&
        hasWeakLongUnbidSuit()) {
        c.ask(g.newBidLevel, agreed);
        return true;
    }
    // N14g: three aces and a void; or a void or small singleton when we did not ask.
    if (agreed != kNoStrain &&
        ((c.aces == 3 && hasVoid()) ||
         (!t.lastBidByAsker() && (hasVoid() || (hasSingleton() && !singletonHonourNotAce()))))) {
        c.finalCall('6', agreed);
        return true;
    }
    // N14h: three aces and 22 points facing partner's last bid.
    if (c.aces >= 3 && t.hcp > 21 && t.lastBidByPartner()) {
        c.finalCall('6', agreed);
        return true;
    }
    // N14i: after Jacoby 2NT and our jump shift, two aces and the trump king; or the trump king
    // with two king-queen suits.
    const bool jacobyJumpShift =
        ourConvention("myJacoby2NT") && isMajorLetter(agreed) && t.lastBidInAgreedBy(t.partner) &&
        t.aIs('2', kNotrumpLetter) && t.combined >= 14 && T::theyHaveNoLastBid() &&
        ourSeatMark() == kUnset && madeJumpShift() && c.aces == 2 && t.agreedKing &&
        cardOf(agreed, 1) != kAce && cardOf(t.savedD[kCallStrain], 1) != kAce;
    if (jacobyJumpShift || (t.agreedKing && hasTwoKingQueenSuits())) {
        c.finalCall('6', agreed);
        return true;
    }
    // N14j: our strong notrump opening, our own six-card trump suit and a singleton ace.
    if (isOurStrongTwoBid() && c.aces >= 3 && t.hcp > 20 && t.lastBidByMe() &&
        t.aStrain() == kNotrumpLetter && lng == agreed && c.longLength >= 6 && T::singletonAce()) {
        c.finalCall('6', agreed);
        return true;
    }
    // N14k: they jumped, and our singleton is in their suit.
    if (t.lastBidByMe() && t.lastBidStrain() == kUnset && t.aStrain() == agreed &&
        theirSideMadeJumpBid() && suitWithLength(1) == theirs && theirSeatMark() == kUnset) {
        c.finalCall('6', agreed);
        return true;
    }
    // N14l: shortness after our last bid.
    if (shortnessAfterOurLastBid(t)) {
        c.finalCall('6', agreed);
        return true;
    }
    // N14m: a strong opening with aces and shortness.
    if (strongOpeningShortness(t)) {
        c.finalCall('6', agreed);
        return true;
    }
    // N14n: two aces, the trump king second, our singleton in their suit and a king doubleton
    // elsewhere.
    const char doubleton = doubletonSuitChar();
    if (c.aces == 2 && cardOf(agreed, 2) == kKing && c.answer == kDiamondLetter &&
        suitWithLength(1) == theirs && doubleton != '0' && doubleton != theirs &&
        cardOf(doubleton, 1) == kKing) {
        c.finalCall('6', agreed);
        return true;
    }
    // N14o: partner's answer is our own eight-card suit with the queen third: six of it.
    if (lng != agreed && c.longLength >= 8 && longTricks > 10 && c.answer == lng &&
        cardOf(lng, 3) == kQueen && g.callLevel == '5') {
        c.ask('6', c.answer);
        return true;
    }
    // N14p: after our 2NT, a strong hand with a long side suit and little of the agreed suit:
    // six of the long suit.
    if (theirSideFlagFBit() && c.keyCards >= 3 && c.longSuit != 0 && t.points > 25 &&
        lng != agreed && cardOf(agreed, 1) < kTen && lengthOf(agreed) <= 3 &&
        c.longLength >= 5 && cardOf(lng, 5) == kTen && c.aces == 3 &&
        c.answer == kDiamondLetter && t.aIs('2', kNotrumpLetter)) {
        c.ask('6', lng);
        return true;
    }
    // N14q: our own long trump suit, three aces and a singleton: six.
    if (c.keyCards >= 3 && t.aLevel() > '2' && t.aStrain() == agreed &&
        t.lastBidStrain() == agreed && t.combined > 21 && lng == agreed && c.longLength >= 6 &&
        c.aces == 3 && c.answer > kClubLetter && hasSingleton()) {
        c.ask('6', agreed);
        return true;
    }
    // N14r: three aces, the trump queen and a singleton ace, no single longest suit.
    if (t.combined >= 23 && c.aces >= 3 && t.agreedQueen && T::singletonAce() &&
        c.longLength == 0) {
        c.ask('6', agreed);
        return true;
    }
    // N14s: 26 points together, the trump queen, a singleton, three kings and three queens.
    if (t.combined > 25 && c.aces >= 2 && t.agreedQueen && hasSingleton() && c.longLength == 0 &&
        t.kings >= 3 && queenCount() >= 3) {
        c.ask('6', agreed);
        return true;
    }
    // N14t: three aces and a small singleton in their suit above clubs (a bare ace elsewhere
    // does not matter: the singleton in their suit is the one that must not be the ace).
    if (t.combined > 21 && c.aces == 3 && T::singletonInTheirSuit() && T::singletonBelow(kAce) &&
        ourSideFlagF() && theirs > kClubLetter) {
        c.ask('6', agreed);
        return true;
    }
    // N14u: after a two-over-one, our small singleton in the one minor lacking a control.
    if (c.twoOverOne && t.combined > 18 && !partnerMadeJumpShift() && c.aces >= 2 &&
        shortInTheSuitLackingControl() && hasSingleton()) {
        c.ask('6', agreed);
        return true;
    }
    // N14v: our strong two with our own six-card trump suit and a small singleton (the first
    // singleton not the ace; a bare ace elsewhere does not matter).
    if (isOurStrongTwoBid() && c.aces == 3 && t.combined > 24 && t.lastBidByMe() &&
        lng == agreed && c.longLength >= 6 && T::singletonBelow(kAce) &&
        t.savedE[kCallStrain] != kNotrumpLetter) {
        c.finalCall('6', agreed);
        return true;
    }
    // N14w: our strong two, partner's positive answer, our singleton in their suit.
    if (isOurStrongTwoBid() && c.aces >= 3 && t.combined > 24 && t.lastBidByMe() &&
        t.aStrain() != kNotrumpLetter && !partnerBidMeaning() && lng != agreed &&
        suitWithLength(1) == theirs) {
        c.finalCall('6', agreed);
        return true;
    }
    // N14x: six notrump over partner's strong-two raise of our minor.
    if (strongTwoMinorNotrump(t)) {
        c.finalCall('6', kNotrumpLetter);
        return true;
    }
    // N14y: our strong 2NT with an eight-card side suit and a singleton ace: six of it.
    if (isOurStrongTwoBid() && c.aces >= 3 && t.combined > 23 && c.longSuit != 0 &&
        t.lastBidByMe() && lng != agreed && c.longLength >= 8 && T::singletonAce() &&
        t.savedE[kCallStrain] != kNotrumpLetter && t.aIs('2', kNotrumpLetter) && longTricks > 11) {
        c.finalCall('6', lng);
        return true;
    }
    return false;
}

// Rules N15a to N15i, in order; N15i always decides.
void rulesN15(T& t) {
    KeyCardSlamContext& c = t.c;
    AGlobal& g = sharedGlobal();
    const char agreed = c.agreed;
    const char lng = c.longStrain;
    const char theirs = theirLastBidStrain();
    const std::int32_t stored = g.slamAskState.keyCardAnswer;
    const char doubleton = doubletonSuitChar();

    // N15a: partner's side suit, the trump king and a king doubleton in the suit noted.
    if (c.aces >= 2 && t.lastBidStrain() != agreed && t.combined > 15 && t.aStrain() == agreed &&
        !t.lastBidByMe() && t.letters3 == t.partner && doubleton != '0' &&
        t.letters4 == doubleton && cardOf(doubleton, 1) == kKing && cardOf(agreed, 1) == kKing) {
        c.finalCall('6', agreed);
        return;
    }
    // N15b: our major opening, their diamonds, and our small singleton diamond.
    if (c.aces >= 2 && t.lastBidStrain() == kUnset && t.combined > 26 && t.aStrain() != agreed &&
        t.lastBidByMe() && isMajorLetter(t.aStrain()) && theirs == kDiamondLetter &&
        ourSideFlagF() && suitWithLength(1) == theirs && cardOf(theirs, 1) < kQueen) {
        c.finalCall('6', agreed);
        return;
    }
    // N15c: our major, three aces, and a small singleton in their suit.
    if (c.aces >= 3 && stored > 0 && t.combined > 19 && t.aStrain() == agreed && t.lastBidByMe() &&
        isMajorLetter(agreed) && theirLastBid(static_cast<std::int32_t>(kCallLetter)) != kUnset &&
        T::singletonInTheirSuit() && T::singletonBelow(kQueen)) {
        c.finalCall('6', agreed);
        return;
    }
    // N15d: our strong two in diamonds with a club suit of our own: ask in the clubs.
    if (t.pair2 == t.me && stored > 0 && g.callLevel == '5' && g.callStrain == agreed &&
        agreed != kNoStrain && c.aces >= 3 && t.kings < 2 && t.combined > 19 &&
        t.aStrain() == agreed && t.lastBidByMe() && agreed == kDiamondLetter &&
        t.aLevel() == '3' && T::theyHaveNoLastBid() && isOurStrongTwoBid() &&
        lng < kDiamondLetter && c.longLength >= 6 && cardOf(lng, 3) == kQueen &&
        suitWithLength(1) == kDiamondLetter) {
        c.ask('1', lng);
        return;
    }
    // N15e: partner's minor, three aces, and the suit in hand headed by the queen or better.
    if (c.aces >= 3 && stored > 0 && t.combined > 19 && t.aStrain() != agreed &&
        isMinorLetter(t.aStrain()) && !t.lastBidByMe() && T::theyHaveNoLastBid() &&
        workRank(g.curSuit, 1) > kJack) {
        c.finalCall('6', agreed);
        return;
    }
    // N15f: our strong two with a long suit of our own below the agreed suit: play in it.
    const char a = t.aStrain();
    if (c.aces >= 2 && t.pair2 == t.me && stored > 0 && g.callLevel == '5' &&
        g.callStrain > kClubLetter && g.callStrain != agreed && t.lastBidByAsker() &&
        t.combined > 19 && a != kDiamondLetter && a != kNotrumpLetter && T::theyHaveNoLastBid() &&
        isOurStrongTwoBid() && lng < agreed && c.longLength >= 8 && cardOf(lng, 2) > kJack &&
        hasSingleton() && !singletonHonourNotAce()) {
        c.finalCall('1', lng);
        return;
    }
    // N15g: after our 2NT rebid, two aces, the trump king second and a good side suit: six.
    const bool ourTwoNotrump = t.lastBidLevel() == '2' && t.lastBidStrain() == kNotrumpLetter &&
                               t.lastBidByMe();
    if (c.aces >= 2 && isMajorLetter(agreed) && losingTrickCount() < 11 && ourStage() == 4 &&
        g.callLevel == '5' && ourTwoNotrump && g.auctionFlagB && c.answer > kClubLetter &&
        g.callStrain != agreed && stored > 0 && t.combined > 21 && a != kNotrumpLetter &&
        T::theyHaveNoLastBid() && t.pair2 == t.me && lng < agreed && c.longLength >= 5 &&
        cardOf(lng, 2) > kJack && cardOf(agreed, 2) == kKing && lengthOf(agreed) >= 3) {
        c.finalCall('6', agreed);
        return;
    }
    // N15h: our strong two, partner's raise of our second suit, and a singleton ace of it.
    if (isOurStrongTwoBid() && c.aces >= 3 && t.combined > 24 && t.lastBidByMe() &&
        a == t.savedE[kCallStrain] && a == agreed && !partnerBidMeaning() && lng != agreed &&
        lengthOf(agreed) == 1 && cardOf(agreed, 1) == kAce) {
        c.ask('1', kNotrumpLetter);
        return;
    }
    // N15i: otherwise five of the agreed suit.
    c.settle('5', agreed);
}

}  // namespace

void keyCardFourKeyCardRules(MinorAnswerTerms& t) {
    KeyCardSlamContext& c = t.c;
    AGlobal& g = sharedGlobal();
    const char agreed = c.agreed;

    // N9: three key cards of our own, no long suit, 28 points together and a useful singleton:
    // 5NT for kings.
    if (c.keyCards >= 3 && c.longLength < 6 && t.combined > 27 && hasUsefulSingleton() &&
        equalTwoSuiterTopSuit() == '0') {
        c.ask('5', kNotrumpLetter);
        return;
    }
    // N10: after Stayman and partner's notrump, a strong balanced hand without the trump king
    // and queen: 6NT.
    if (t.lastBidStrain() == kNotrumpLetter && ourSideBidStayman() &&
        (!t.agreedQueen || !t.agreedKing) && t.lastBidByPartner() && !t.lastBidByAsker() &&
        lengthOf(agreed) <= 4 && !hasVoid() && notrumpSlamStrength(t.hcp)) {
        c.ask('6', kNotrumpLetter);
        return;
    }
    // N11: the trump queen, no side suit of three without the ace or king, and the opponents
    // silent (or only transferring): six of the agreed suit.
    if (t.agreedQueen && (T::opponentsSilent() || checkTheirTransferOrBrozel(true)) &&
        !hasSideSuitWithoutAceKing()) {
        c.finalCall('6', agreed);
        return;
    }
    // N12: clubs agreed, partner's five-level suit: bid the next unbid suit to show a control.
    const bool partnerFiveLevelSuit =
        g.callLevel == '5' &&
        (g.callStrain == kDiamondLetter || isMajorLetter(g.callStrain)) &&
        g.callBidder == t.partner;
    if (agreed == kClubLetter && partnerFiveLevelSuit && wantsControlBid()) {
        const char control = nextUnbidSuitAbove();
        if (control != '0') {
            c.ask(g.newBidLevel, control);
            T::alertConsultManual();
            return;
        }
    }
    // N13: no trump queen but the jack, three kings and a king doubleton: ask for the queen.
    if (!t.lastBidByAsker() && !t.agreedQueen && holdsAgreedSuitJack() && t.kings == 3 &&
        kingDoubletonSuit() != '0') {
        minorAnswerQueenAsk(c, true);
        return;
    }
    // N14a to N15i.
    if (rulesN14(t)) return;
    rulesN15(t);
}

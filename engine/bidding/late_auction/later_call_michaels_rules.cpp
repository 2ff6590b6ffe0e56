// The later competitive call after our two-suited overcall. Group A: our own last call; group
// B: doubling them when the vulnerability favours it; group C: every other case.
#include "engine/bidding/late_auction/later_call_michaels_rules.h"
#include "engine/bidding/fifth_call/fifth_call_early_terms.h"

#include <cstdint>

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/late_call_suit_choices.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

using early_terms::currentBidIsPartners;
using early_terms::isActing;

constexpr char kNoCue = '0';

// The current bid is the opponents' and the auction allows a double of it.
bool opponentsBidDoubleable() {
    const AGlobal& g = sharedGlobal();
    return g.callBidder != partnerLetter() && g.callBidder != g.actingLetter && doubleIsLegalNow();
}

// The values read at the start.
struct MichaelsValues {
    Flag& decided;
    Flag& passWanted;
    char& strain;
    char lastBidLevel = kUnset, lastBidStrain = kUnset;                    // our side's last bid
    std::int32_t lastBidLen = 0;                                           // lenLB
    char theirLevel = kUnset, theirStrain = kUnset, theirLetter = kUnset;  // their last bid
    char lastCallLevel = kUnset, lastCallStrain = kUnset, lastCallBidder = kUnset;
    char highSuit = kNoStrain;
    std::int32_t ltc = 0;
    bool partnerSuitHelps = false;

    void choose(char chosen) { strain = chosen; }
    void chooseAt(char level, char chosen) {
        sharedGlobal().newBidLevel = level;
        strain = chosen;
    }
    void pass() { passWanted = 1; }
    void ask() { askForAcesFourNotrump(decided, strain); }
    // The bidder doubles; a double the auction does not allow (our own side's bid, a contract
    // redoubled) becomes a pass, so that the decided call is a call.
    void penaltyDouble() {
        if (!opponentsBidDoubleable()) {
            pass();
            return;
        }
        doubleAndCountCall();
    }
    // The cue bid of chooseCueBid, or our highest suit when there is none to make.
    void cueBidOrHighSuit() {
        const char cue = chooseCueBid();
        if (cue == kNoCue) {
            choose(highSuit);
        } else {
            choose(cue);
            setSideCueBidMade();
        }
    }
};

bool thirdLetterIsPartner() {
    return sharedGlobal().auctionLetters[3] == partnerLetter();
}
void clearCueBidAlert() {
    sharedGlobal().callAlertFlags[kAlertCueBidding] = 0;
}
// Two aces, or one with the king of our highest suit.
bool twoAcesOrAceAndTrumpKing() {
    const std::int32_t aces = aceCount();
    return aces >= 2 || (aces == 1 && holdsKingInOurHighestSuit());
}
Rank topOfCurrentSuit() {
    return workRank(sharedGlobal().curSuit, 1);
}
// The holding in partner's last-call suit is headed by the jack, queen or king, or has the
// jack or better second.
bool partnersSuitHelps() {
    const char partners = partnerLastCallStrain();
    if (!isSuitLetter(partners)) return false;
    const Rank top = cardOf(partners, 1);
    return (top >= kJack && top <= kKing) || cardOf(partners, 2) >= kJack;
}

// Group A. Our own last call: a slam move with the king second in our suit, else a double
// with its ace, else a pass.
void ourOwnLastCall(MichaelsValues& v) {
    if (isSuitLetter(v.lastBidStrain) && cardOf(v.lastBidStrain, 2) == kKing) {
        // Rule 1. The ace ask, our suit without an ace, or a cue bid.
        if (!slamAskUnsafe()) {
            v.ask();
        } else if (aceCount() == 0) {
            v.choose(v.highSuit);
        } else {
            v.cueBidOrHighSuit();
        }
    } else if (cardOf(v.lastBidStrain, 1) == kAce) {
        // Rule 2. The ace of our suit: double.
        v.penaltyDouble();
    } else {
        v.pass();
    }
    // Rule 3.
    sharedGlobal().auctionLetters[1] = sharedGlobal().actingLetter;
}

// Group B applies: they have bid (not partner's current bid) or an opponent doubled, and we
// are vulnerable against not.
bool favourableDoubleGroupApplies(const MichaelsValues& v) {
    const AGlobal& g = sharedGlobal();
    const bool theyBid = namesStrain(v.theirStrain) && !currentBidIsPartners();
    const bool opponentDoubled = g.doublerLetter != '0' && g.doublerLetter != partnerLetter();
    return (theyBid || opponentDoubled) && ourSideVulnerable() && !theirSideVulnerable();
}

// Rule 6's slam branch is entered.
bool slamBranchEntered(const MichaelsValues& v) {
    const AGlobal& g = sharedGlobal();
    const bool kingSecond = isSuitLetter(v.lastBidStrain) && cardOf(v.lastBidStrain, 2) == kKing;
    const Rank top = cardOf(v.lastBidStrain, 1);
    const bool opponentsMinor = bidderLetterIsOpponent() && (top == kKing || top == kAce) &&
                                v.lastCallLevel == '4' && isMinorLetter(v.lastBidStrain) &&
                                (holdsAgreedSuitQueen() || shortInOtherMajor());
    return kingSecond ||
           (v.lastBidLen >= 6 && ((g.bidderPoints > 14 && v.ltc < 13) || opponentsMinor));
}

// Rules 10 and 12's ending: partner's current bid decides nothing more here; else a pass.
void partnersBidOrPass(MichaelsValues& v) {
    if (!currentBidIsPartners()) v.pass();
}

// Group B. Rules 4 to 12.
void favourableDoubleGroup(MichaelsValues& v) {
    AGlobal& g = sharedGlobal();
    // Rule 4. Their 4NT, or their bid in our suit: double.
    if ((v.theirLevel == '4' && v.theirStrain == kNotrumpLetter) ||
        (!bidderLetterIsOpponent() && v.theirStrain == v.lastBidStrain)) {
        v.penaltyDouble();
        return;
    }
    // Rule 5. Our last bid names no strain: pass.
    if (!namesStrain(v.lastBidStrain)) {
        v.pass();
        return;
    }
    // Rule 6. The slam branch.
    if (slamBranchEntered(v)) {
        if (!slamAskUnsafe()) {
            v.ask();
        } else if (g.callLevel == '5' && !currentBidIsPartners() && isSuitLetter(v.highSuit) &&
                   chooseCueBid() < g.callStrain) {
            const bool six = g.bidderHcp > 17 && g.auctionLetters[4] == v.theirStrain &&
                             g.combinedPoints > 19 && aceCount() >= 3;
            if (six) {
                v.chooseAt('6', v.highSuit);
            } else {
                v.choose(v.highSuit);
            }
            clearCueBidAlert();
        } else if (aceCount() >= 1) {
            v.cueBidOrHighSuit();
        } else {
            v.choose(v.highSuit);
        }
        g.auctionLetters[1] = g.actingLetter;
        return;
    }
    // Rule 7. The ace of our suit, partner's suit no help: show the control by doubling.
    if (!v.partnerSuitHelps && cardOf(v.lastBidStrain, 1) == kAce) {
        clearSuitControlFlag(v.lastBidStrain);
        setSideCueBidMade();
        clearCueBidAlert();
        v.penaltyDouble();
        return;
    }
    // Rule 8. Partner's marked auction: double with their suit controlled, else a cue bid or
    // a pass.
    if (thirdLetterIsPartner() && g.auctionFlagG) {
        const char noted = g.auctionLetters[4];
        if (isSuitLetter(noted) && (cardOf(noted, 1) == kAce || lengthOf(noted) == 0)) {
            if (!opponentsBidDoubleable()) {
                v.pass();
                return;
            }
            recordDoubleOrRedouble();
            finishCallBookkeeping();
            return;
        }
        const char cue = chooseCueBid();
        if (cue == kNoCue || cue == noted ||
            ((cue <= g.callStrain || v.highSuit <= g.callStrain) && g.callLevel > '3')) {
            v.pass();
        } else {
            v.choose(cue);
            setSideCueBidMade();
        }
        return;
    }
    // Rule 9. Partner's four-level bid doubled below our suit: our suit.
    if (thirdLetterIsPartner() && g.callBidder == kDoubledMark && g.callLevel == '4' &&
        g.callStrain < v.highSuit) {
        v.chooseAt('1', v.highSuit);
        return;
    }
    // Rule 10. They have no last-bid strain.
    if (!namesStrain(v.theirStrain)) {
        partnersBidOrPass(v);
        return;
    }
    const bool theirSuitIsPartners = theirHighestSuitBid() == v.lastCallStrain;
    // Rule 11. Their five-level bid over partner's suit, two aces: our suit.
    if (!currentBidIsPartners() && thirdLetterIsPartner() && g.callLevel == '5' &&
        aceCount() >= 2 && g.combinedPoints > 16 && theirSuitIsPartners) {
        v.chooseAt('1', v.highSuit);
        return;
    }
    // Rule 12. The ace ask; otherwise as rule 10.
    if (v.highSuit >= kDiamondLetter && !currentBidIsPartners() && thirdLetterIsPartner() &&
        aceCount() >= 2 && g.combinedPoints >= 17 && theirSuitIsPartners && !slamAskUnsafe()) {
        v.ask();
        return;
    }
    partnersBidOrPass(v);
}

// Rule 15. Strong hands: the ace ask, six, or a cue bid; else our suit.
bool strongHandRules(MichaelsValues& v) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t aces = aceCount();
    const bool strong =
        (v.lastBidLen == 5 && majorOrNotrump(v.lastBidStrain) && aces >= 3 &&
         (g.combinedPoints > 18 || g.bidderPoints > 15)) ||
        (g.bidderHcp > 12 && v.lastBidLen < 6 && v.ltc < 15 && !v.partnerSuitHelps) ||
        (v.lastBidLen >= 6 && (v.partnerSuitHelps ? v.ltc < 11 : v.ltc < 17));
    if (!strong) return false;
    v.strain = kNoCue;
    const std::int32_t longest = longestSuit();
    if (aces >= 3 && !slamAskUnsafe()) {
        // 15a.
        v.ask();
        return true;
    }
    if (aces == 3 && hasVoid() && currentSuitLength() > 0 && longest != 0 &&
        cardOf(strainChar(longest), 2) >= kJack) {
        // 15b.
        v.chooseAt('6', v.highSuit);
        return true;
    }
    if (aces >= 2 && g.combinedPoints > 20 && cardOf(v.lastBidStrain, 1) < kAce &&
        cardOf(v.lastBidStrain, 2) == kQueen && topOfCurrentSuit() == kAce && !slamAskUnsafe()) {
        // 15c.
        v.ask();
        return true;
    }
    if (g.callLevel < '5' &&
        (!v.partnerSuitHelps || g.combinedPoints > 20 || v.highSuit < g.callStrain ||
         chooseCueBid() > g.callStrain) &&
        (v.ltc < 11 || v.ltc > 16 || v.lastBidLen > 6 || g.combinedPoints > 13)) {
        // 15d. A cue bid, when there is one.
        v.strain = chooseCueBid();
        if (v.strain != kNoCue) setSideCueBidMade();
    }
    if (v.strain == kNoCue) {
        // 15e. Our suit, or a pass at the six level.
        if (g.callLevel < '6') {
            const bool six = g.combinedPoints > 19 && aces == 3 && hasVoid();
            v.chooseAt(six ? '6' : '1', v.highSuit);
            clearCueBidAlert();
        } else {
            v.strain = kNoStrain;
            v.pass();
        }
    }
    return true;
}

// Rule 17e's cue-bid choice: the cue bid, or our suit when there is none or it is partner's
// suit with a single ace.
void cueBidTestOutcome(MichaelsValues& v) {
    const char cue = chooseCueBid();
    if (cue == kNoCue || (cue == v.lastCallStrain && aceCount() == 1)) {
        v.choose(v.highSuit);
    } else {
        v.choose(cue);
    }
}

// Rule 17. Our major or notrump rebid: Stayman, a game or slam jump, the ace ask, cue bids.
bool ourSuitRules(MichaelsValues& v) {
    const AGlobal& g = sharedGlobal();
    const char h = v.highSuit;
    if (!isSuitLetter(h)) return false;
    const std::int32_t aces = aceCount();
    const bool theyHaveStrain = namesStrain(v.theirStrain);
    // 17a. After Stayman, below game: our suit.
    if (ourSideBidStayman() && !isGameContract()) {
        v.chooseAt('1', h);
        return true;
    }
    // 17b. Partner's marked raise of our one-level major: game, or slam with the maximum.
    if (isMajorLetter(h) && thirdLetterIsPartner() && v.lastBidLevel == '1' && g.auctionFlagB &&
        v.theirLetter == kUnset &&
        (lengthOf(h) >= 3 || (cardOf(h, 1) >= kQueen && lengthOf(h) >= 2))) {
        const std::int32_t hcp = g.bidderHcp;
        const bool slam = hcp >= 20 || (hcp == 17 && ourConvention("myT15_17")) ||
                          (hcp == 16 && ourConvention("myT16_18"));
        v.chooseAt(slam ? '6' : '4', h);
        return true;
    }
    // 17c. Our major with values and aces, they silent: the ace ask.
    if (isMajorLetter(h) && g.combinedPoints > 15 && !theyHaveStrain &&
        twoAcesOrAceAndTrumpKing() && !slamAskUnsafe()) {
        v.ask();
        return true;
    }
    // 17d. A cue bid below our suit.
    const bool singleAceHeadsSuit =
        aces == 1 && (cardOf(h, 1) == kAce || topOfCurrentSuit() == kAce);
    if (g.callLevel < '5' && g.combinedPoints > 15 && !theyHaveStrain && aces >= 1 &&
        !singleAceHeadsSuit) {
        const char cue = chooseCueBid();
        if (cue != kNoCue && cue < h) {
            v.choose(cue);
            setSideCueBidMade();
            return true;
        }
    }
    // 17e. The cue-bid test.
    const char their = v.theirStrain;
    const bool theirSuitControlled =
        lengthOf(their) == 0 || (cardOf(their, 1) == kAce && lengthOf(their) <= 2);
    const bool applies =
        h != kClubLetter && g.callLevel <= '4' &&
        ((g.combinedPoints >= 16 && !theyHaveStrain && twoAcesOrAceAndTrumpKing()) ||
         (g.combinedPoints >= 19 && v.theirLetter == kDoubledMark && g.auctionFlagG &&
          isSuitLetter(their) && theirSuitControlled && twoAcesOrAceAndTrumpKing()));
    if (applies) {
        cueBidTestOutcome(v);
        return true;
    }
    return false;
}

// Rule 18. The final rules.
void finalRules(MichaelsValues& v) {
    const AGlobal& g = sharedGlobal();
    const char h = v.highSuit;
    const char their = v.theirStrain;
    const std::int32_t aces = aceCount();
    const std::int32_t points = g.combinedPoints;
    if (g.auctionFlagB && g.callLevel <= '3' && lengthOf(h) <= 2) {
        v.choose(kNotrumpLetter);
        return;
    }
    const char voidSuit = suitWithLength(0);
    const char singletonSuit = suitWithLength(1);
    const bool major = isMajorLetter(h);
    const bool aceOfOurSuit = cardOf(h, 1) == kAce;
    // 18a. A singleton ace, their suit stopped and the ace of our suit, read in the bidder's
    // own hand (the hand under evaluation): the 4NT ask.
    const Rank theirTop = cardOf(their, 1);
    if (points > 19 && major && hasSingleton() && !singletonHonourNotAce() && aces >= 2 &&
        aceOfOurSuit && !slamAskUnsafe() && (theirTop == kKing || theirTop == kAce) &&
        suitStopper(strainIndex(their)) && cardOf(singletonSuit, 1) == kAce) {
        v.ask();
        return;
    }
    // 18b. Shortness outside their suit with two aces: the cue-bid test's choice.
    if (points > 14 && major &&
        (hasVoid() || (hasSingleton() && (points > 16 || !singletonHonourNotAce()))) && aces >= 2 &&
        aceOfOurSuit && voidSuit != their && singletonSuit != their) {
        cueBidTestOutcome(v);
        return;
    }
    // 18c. Shortness in their suit: a cue bid.
    if (points > 15 && major && shortSomewhere() && aces >= 2 && aceOfOurSuit &&
        (voidSuit == their || (singletonSuit == their && cardOf(their, 1) == kAce))) {
        v.cueBidOrHighSuit();
        return;
    }
    // 18d. Over their Michaels in our suit, shortness in the other major: cue-bid it.
    const char otherMajor = otherMajorThanTheirStrain();
    if (points > 16 && major && shortSomewhere() && twoAcesOrAceAndTrumpKing() &&
        theirConvention("myMichaelsCueBF") && their == v.lastBidStrain &&
        (voidSuit == otherMajor ||
         (singletonSuit == otherMajor && cardOf(otherMajor, 1) == kAce))) {
        v.choose(otherMajor);
        clearSuitControlFlag(otherMajor);
        setSideCueBidMade();
        return;
    }
    // 18e. A balanced minimum with a minor: 3NT.
    if (!major && points < 13 && g.callLevel < '4' && v.lastBidLen < 5 && isBalanced()) {
        v.chooseAt('3', kNotrumpLetter);
        return;
    }
    // 18f. Aces and a top card in partner's suit: the ace ask.
    const Rank top = topOfCurrentSuit();
    if (points > 14 && major && twoAcesOrAceAndTrumpKing() && (top == kKing || top == kAce)) {
        v.ask();
        return;
    }
    // 18g. Our suit; with none named, a pass rather than a bid in no strain.
    if (isSuitLetter(h)) {
        v.chooseAt('1', h);
    } else {
        v.pass();
    }
}

// Group C. Rules 13 to 18.
void otherCases(MichaelsValues& v) {
    const AGlobal& g = sharedGlobal();
    // Rule 13. Their two-over-one: our suit below game, else pass.
    if (theirTwoOverOneBit()) {
        if (!isGameContract()) {
            v.chooseAt('1', v.highSuit);
        } else {
            v.pass();
        }
        return;
    }
    // Rule 14. An equal two-suiter with the king second in our suit and few losers: six.
    if (equalTwoSuiterTopSuit() != kNoCue && g.combinedPoints > 19 &&
        cardOf(v.lastBidStrain, 2) == kKing && (v.partnerSuitHelps ? v.ltc < 12 : v.ltc < 15)) {
        v.chooseAt('6', v.highSuit);
        return;
    }
    // Rule 15. Strong hands.
    if (strongHandRules(v)) return;
    // Rule 16. Our minor: game in our suit, a cue bid, or 3NT with partner's suit stopped.
    if (!majorOrNotrump(v.lastBidStrain)) {
        if (bidderLetterIsOpponent() && !bothMajorsStopped() && isSuitLetter(v.highSuit)) {
            // 16a.
            v.chooseAt(isMajorLetter(v.highSuit) ? '4' : '5', v.highSuit);
            return;
        }
        if (partnersSuitStopped()) {
            const char cue = v.lastBidLen >= 4 && v.theirLetter == kUnset && g.combinedPoints > 14
                                 ? chooseCueBid()
                                 : kNoCue;
            if (cue != kNoCue) {
                // 16b.
                v.choose(cue);
                setSideCueBidMade();
            } else {
                // 16c.
                v.chooseAt('3', kNotrumpLetter);
            }
            return;
        }
    }
    // Rule 17.
    if (ourSuitRules(v)) return;
    // Rule 18.
    finalRules(v);
}

}  // namespace

bool shortInOtherMajor() {
    const char recorded = ourSavedCallA(kCallStrain);
    const char voidSuit = suitWithLength(0);
    const char singletonSuit = suitWithLength(1);
    if (recorded == kHeartLetter) {
        return voidSuit == kSpadeLetter || singletonSuit == kSpadeLetter;
    }
    if (recorded == kSpadeLetter) {
        return voidSuit == kHeartLetter || isMajorLetter(singletonSuit);
    }
    return false;
}

void laterCallMichaelsRules(Flag& decided, Flag& passWanted, char& strain) {
    passWanted = 0;
    MichaelsValues v{decided, passWanted, strain};
    const CallChars lastBid = ourLastBidCopy();
    v.lastBidLevel = lastBid[kCallLevel];
    v.lastBidStrain = lastBid[kCallStrain];
    v.lastBidLen = lengthInOurLastBidSuit();
    v.theirLevel = theirLastBid(kCallLevel);
    v.theirStrain = theirLastBid(kCallStrain);
    v.theirLetter = theirLastBid(kCallLetter);
    v.lastCallLevel = ourLastCall(kCallLevel);
    v.lastCallStrain = ourLastCall(kCallStrain);
    v.lastCallBidder = ourLastCall(kCallLetter);
    v.highSuit = ourHighestSuitBid();
    v.ltc = losingTrickCount();
    v.partnerSuitHelps = partnersSuitHelps();

    if (isActing(v.lastCallBidder)) {
        ourOwnLastCall(v);
    } else if (favourableDoubleGroupApplies(v)) {
        favourableDoubleGroup(v);
    } else {
        otherCases(v);
    }
    decided = 1;
}

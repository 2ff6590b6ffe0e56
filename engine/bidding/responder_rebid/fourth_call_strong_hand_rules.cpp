#include "engine/bidding/responder_rebid/fourth_call_strong_hand_rules.h"

#include <cstdint>

#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responder_rebid/fourth_call_rule_steps.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"

namespace {

// The block's out-bytes and the situation it reads once at entry.
struct StrongHand {
    Flag& decided;
    char& strain;

    std::int32_t lastCallSuitLength = -1;  // cards in partner's suit; 0 notrump, -1 none
    char lastCallStrain = kUnset;          // partner's last strain, 'b' after no bid
    std::int32_t lastCallStrainIndex = -1;
    std::int32_t longSuit = 0;             // the strictly longest suit, 0 on a tie
    std::int32_t longLength = 0;
    char theirBidStrain = kUnset, theirBidSeat = kUnset;  // their last bid, ' ' none
    char highSuit = kNoStrain;             // our side's highest suit named, 'b' none
    Flag jumpShifted = 0;                  // the acting seat jump-shifted
    char lastBidLevel = kUnset, lastBidStrain = kUnset;   // our side's last bid

    bool theySilent() const { return theirBidSeat == kUnset; }
    // The suit of our side's last bid is partner's suit (curSuit, as the entry left it).
    bool ourBidSuitIsPartners() const { return ourLastBidStrainIndex() == sharedGlobal().curSuit; }
    Rank partnersTopCard() const { return workRank(sharedGlobal().curSuit, 1); }
    // The only suit nobody has bid, 'b' when none.
    bool fourthSuitOpen() const { return unbidFourthSuit(jumpShifted != 0) != kNoStrain; }
    std::int32_t longSuitTricks() const { return playingTricksLongSuit() + longLength; }
    char savedALevel() const { return ourSavedCallA(kCallLevel); }

    void choose(char level, char bidStrain) {
        sharedGlobal().newBidLevel = level;
        choose(bidStrain);
    }
    void choose(char bidStrain) {
        strain = bidStrain;
        decided = 1;
    }
    // Partner's suit, raised in our records first.
    void raisePartner(char level) {
        raiseOurHighestSuitBid(lastCallStrain);
        choose(level, lastCallStrain);
    }
    void raisePartner() {
        raiseOurHighestSuitBid(lastCallStrain);
        choose(lastCallStrain);
    }
    void fourthSuit() {
        prepareFourthSuitForcing(strain);
        decided = 1;
    }
    void askForAces() { askForAcesFourNotrump(decided, strain); }
};

void readSituation(StrongHand& h) {
    selectOurLastCallSuit(h.lastCallSuitLength);
    h.lastCallStrain = ourLastCall(kCallStrain);
    h.lastCallStrainIndex = ourLastCallStrainIndex();
    h.longSuit = longestSuit();
    h.longLength = longestSuitLength();
    h.theirBidStrain = theirLastBid(kCallStrain);
    h.theirBidSeat = theirLastBid(kCallLetter);
    h.highSuit = ourHighestSuitBid();
    h.jumpShifted = madeJumpShift();
    const CallChars ourBid = ourLastBidCopy();
    h.lastBidLevel = ourBid[kCallLevel];
    h.lastBidStrain = ourBid[kCallStrain];
}

// The level one above the current call, two when `strain` ranks below `over`.
char jumpLevel(char strain, char over) {
    const char level = static_cast<char>(sharedGlobal().callLevel + 1);
    return strain < over ? static_cast<char>(level + 1) : level;
}

// K1 to K11
bool gamesAndNewSuits(StrongHand& h) {
    AGlobal& g = sharedGlobal();
    const bool twoOverOne = ourSideMadeTwoOverOne() != 0;
    const bool theirSuitStopped = checkTheirJacobyTransfer(true);
    // K1 Game in partner's minor with support and 16.
    if (g.combinedPoints >= 16 && g.callLevel == '2' &&
        ((h.lastCallStrain == kClubLetter && h.lastCallSuitLength >= 3) ||
         (h.lastCallStrain == kDiamondLetter && h.lastCallSuitLength >= 4)) &&
        h.ourBidSuitIsPartners() && h.theySilent() && !twoOverOne) {
        h.raisePartner('4');
        setOurJumpBid();
        setOurSideFlagB();
        return true;
    }
    // K2 3NT with a balanced 13 to 15 over partner's two-level minor.
    if (g.callLevel == '2' && g.bidderHcp >= 13 && g.bidderHcp <= 15 &&
        h.lastCallStrain <= kDiamondLetter && !twoOverOne && isBalanced() &&
        (h.theySilent() || theirSuitStopped)) {
        h.choose('3', kNotrumpLetter);
        setJumpShift(kNotrumpLetter);
        return true;
    }
    // K3 Our four-card major over partner's three-level rebid of our minor: game, or at the
    // level held with 17 or more.
    const char ourBidSuit = strainChar(ourLastBidStrainIndex());
    if ((h.highSuit == kClubLetter || h.highSuit == kDiamondLetter) && g.callLevel == '3' &&
        h.lastCallStrain == h.highSuit && isMajorLetter(ourBidSuit) && !h.ourBidSuitIsPartners() &&
        lengthInOurLastBidSuit() >= 4 && h.lastCallSuitLength <= 4 && twoOverOne) {
        if (g.bidderHcp <= 16) {
            // The four level is asked of the bid, not written into the current call: a bid
            // refused for the part score leaves partner's call standing as it was.
            if (g.newBidLevel < '4') g.newBidLevel = '4';
            setJumpShift(ourBidSuit);
        }
        raiseOurHighestSuitBid(ourBidSuit);
        h.choose(ourBidSuit);
        return true;
    }
    // K4 Notrump after a two-over-one in our minor, with the side suits stopped.
    const std::int32_t stopped = stoppedSuitCount(true);
    const bool ourBidSuitStopped = suitStopper(ourLastBidStrainIndex());
    if ((h.highSuit == kClubLetter || h.highSuit == kDiamondLetter) && g.callLevel == '3' &&
        !h.ourBidSuitIsPartners() && h.lastCallSuitLength <= 4 && twoOverOne &&
        (isBalanced() || notFive422() == 0) && (h.theySilent() || theirSuitStopped) &&
        (g.bidderPoints >= 13 || (g.bidderPoints == 12 && theirSuitStopped)) &&
        ((stopped >= 3 && ourBidSuitStopped) || (stopped >= 2 && !ourBidSuitStopped))) {
        h.choose(kNotrumpLetter);
        return true;
    }
    // K5 3NT with a balanced 19 when the fourth suit is open.
    if (h.lastCallSuitLength <= 3 && lengthInOurLastBidSuit() <= 3 && g.bidderHcp >= 19 &&
        g.callLevel <= '2' && h.theySilent() && h.savedALevel() == '1' && isBalanced() &&
        ourConvention("myACOLF") && h.fourthSuitOpen()) {
        const bool fromTwoLevel = g.callLevel == '2';
        h.choose('3', kNotrumpLetter);
        if (fromTwoLevel) setJumpShift(kNotrumpLetter);
        return true;
    }
    // K6 The fourth suit with 19 and no fit.
    if (h.lastCallSuitLength <= 3 && g.combinedPoints >= 19 && g.callLevel <= '2' &&
        h.theySilent() && h.savedALevel() == '1' && h.fourthSuitOpen()) {
        h.fourthSuit();
        return true;
    }
    // K7 A good fit for partner's suit after our two-level bid over a strong opening: raise,
    // or ask for aces with shortness or values and the aces.
    if (h.longSuit != h.lastCallStrainIndex && h.highSuit == kNoStrain &&
        g.combinedPoints >= 13 && h.theySilent() && h.longLength <= 6 &&
        h.lastBidStrain != h.lastCallStrain && ourConvention("myACOLF") &&
        h.lastBidLevel == '2' && ourStrongOpeningMark() && h.lastCallSuitLength >= 3 &&
        h.partnersTopCard() >= kQueen) {
        raiseOurHighestSuitBid(h.lastCallStrain);
        const std::int32_t aces = aceCount();
        const bool kingInPartnersSuit = kingFirstOrSecond(g.curSuit);
        if ((!hasSingleton() && g.combinedPoints < 16) ||
            (aces < 2 && !(aces == 1 && kingInPartnersSuit))) {
            h.choose(h.lastCallStrain);
        } else {
            h.askForAces();
        }
        h.decided = 1;
        return true;
    }
    // K8 The fourth suit after a two-over-one in the majors, with three-card support.
    if (h.lastCallSuitLength == 3 && (h.longSuit == kClubs || h.longSuit == kDiamonds) &&
        g.combinedPoints >= 18 && g.callLevel <= '2' && h.theySilent() &&
        h.lastBidStrain >= kHeartLetter && h.lastCallStrain >= kHeartLetter &&
        h.longLength <= 6 && twoOverOne && ourConvention("myForcing1NTF") && h.fourthSuitOpen()) {
        h.fourthSuit();
        return true;
    }
    // K9 The fourth suit with a six-card minor and 16 to 18.
    if (h.lastCallSuitLength <= 4 && (h.longSuit == kClubs || h.longSuit == kDiamonds) &&
        g.bidderHcp >= 16 && g.bidderHcp <= 18 && g.callLevel == '1' && h.theySilent() &&
        h.lastBidStrain != h.lastCallStrain && h.lastCallStrain != kNotrumpLetter &&
        ourSavedCallA(kCallStrain) != kNotrumpLetter && h.longLength == 6 &&
        h.highSuit == kNoStrain && h.fourthSuitOpen() && !hasVoid() && firstUnbidSuitStopped()) {
        h.fourthSuit();
        return true;
    }
    // K10 A long suit of our own after a strong opening, and support for partner: raise.
    if (ourStrongOpeningMark() && g.callLevel <= '3' && ourConvention("myACOLF") &&
        h.longSuit != 0 && h.longSuit != h.lastCallStrainIndex && g.bidderPoints >= 10 &&
        h.theySilent() && h.longLength >= 7 && h.longSuitTricks() <= 9 &&
        (h.lastCallSuitLength == 3 ||
         (h.lastCallSuitLength == 2 && h.partnersTopCard() >= kKing))) {
        h.raisePartner();
        return true;
    }
    // K11 A jump in our own long suit.
    if (h.longSuit != h.lastCallStrainIndex && g.bidderPoints >= 10 && h.theySilent() &&
        (h.longLength >= 7 || (h.longLength == 6 && workRank(h.longSuit, 2) >= kJack))) {
        const char longLetter = strainChar(h.longSuit);
        h.choose(jumpLevel(longLetter, h.lastCallStrain), longLetter);
        setOurJumpBid();
        if (h.savedALevel() >= '2') setOurSideFlagB();
        return true;
    }
    return false;
}

// K12 to K20
bool slamsAndFourthSuits(StrongHand& h) {
    AGlobal& g = sharedGlobal();
    const bool twoOverOne = ourSideMadeTwoOverOne() != 0;
    // K12 Four aces and a fit: small slam in partner's suit.
    const std::int32_t kings = kingCount();
    if (!ourConvention("myRKCF") && h.lastCallSuitLength >= 4 && g.combinedPoints >= 19 &&
        aceCount() == 4 && (kings == 0 || (kings == 1 && h.lastCallStrain == kSpadeLetter)) &&
        !holdsAgreedSuitQueen() && !ourSideMadeJumpBid() && !partnerMadeJumpShift()) {
        h.raisePartner('6');
        return true;
    }
    // K13 The fourth suit with 19 and four-card support.
    if (h.lastCallSuitLength == 4 && g.combinedPoints >= 19 && g.callLevel <= '2' &&
        h.theySilent() && h.savedALevel() == '1' && !g.levelBasic && h.fourthSuitOpen()) {
        h.fourthSuit();
        return true;
    }
    // K14 A fit in a major (or five of a minor) and 21: ask for aces.
    if (h.lastCallSuitLength >= 4 &&
        (h.lastCallStrain >= kHeartLetter || h.lastCallSuitLength >= 5) &&
        g.combinedPoints >= 21 && (!singletonHonourNotAce() || g.bidderHcp >= 18) &&
        !slamAskUnsafe()) {
        h.askForAces();
        raiseOurHighestSuitBid(h.lastCallStrain);
        return true;
    }
    // K15 The fourth suit with support and values.
    if (h.lastCallSuitLength >= 4 &&
        ((g.combinedPoints >= 19 && g.callLevel <= '2' && h.theySilent() &&
          h.savedALevel() == '1' && h.fourthSuitOpen()) ||
         (g.bidderHcp >= 16 && g.combinedPoints >= 17 && h.longLength <= 4 &&
          g.callLevel == '1' && h.theySilent() && h.fourthSuitOpen()))) {
        h.fourthSuit();
        return true;
    }
    // K16 Our suit agreed after our jump, and the aces: ask for aces.
    const std::int32_t aces = aceCount();
    if (h.theySilent() && g.callLevel <= '4' && h.highSuit != kNoStrain &&
        g.combinedPoints >= 17 && !h.ourBidSuitIsPartners() && ourSideMadeJumpBid() &&
        (aces >= 2 || (aces == 1 && holdsKingInOurHighestSuit())) &&
        (!slamAskUnsafe() || (hasSingleton() && !singletonHonourNotAce()))) {
        h.askForAces();
        return true;
    }
    // K17 Our major after partner's overcall, two aces and 18: cue-bid their minor.
    if (g.callLevel <= '3' && isMajorLetter(h.highSuit) && h.theirBidStrain <= kDiamondLetter &&
        g.combinedPoints >= 18 && !h.ourBidSuitIsPartners() && !ourSideMadeJumpBid() &&
        aces >= 2 && ourSeatMark() == partnerLetter() && theirHighestSuitBid() != kNoStrain &&
        theirHighestSuitBid() == h.theirBidStrain) {
        h.choose(h.theirBidStrain);
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        setOurSideFlagB();
        setOurSideGameForcing(1);
        return true;
    }
    // K18 Five cards of our agreed suit, three aces and 21: small slam.
    if (h.highSuit != kNoStrain && h.lastCallStrain == h.highSuit && h.lastCallSuitLength >= 5 &&
        g.combinedPoints >= 21 && aces >= 3) {
        h.raisePartner('6');
        return true;
    }
    // K19 Four cards of partner's one-level suit: game.
    if (h.lastCallSuitLength >= 4 && h.highSuit == kNoStrain &&
        ((g.combinedPoints >= 14 && isMajorLetter(h.lastCallStrain)) || g.combinedPoints >= 17) &&
        g.callLevel == '1' && g.callBidder == partnerLetter()) {
        h.raisePartner(isMajorLetter(h.lastCallStrain) ? '4' : '5');
        return true;
    }
    // K20 The fourth suit with a balanced 16 to 18 after a two-over-one.
    if (h.lastCallSuitLength <= 4 && h.lastBidStrain >= kHeartLetter &&
        isMinorLetter(h.lastCallStrain) && isBalanced() && g.bidderHcp >= 16 &&
        g.bidderHcp <= 18 && g.callLevel <= '2' && h.theySilent() && twoOverOne &&
        ourSavedCallA(kCallStrain) != kNotrumpLetter && h.highSuit == kNoStrain &&
        h.fourthSuitOpen()) {
        h.fourthSuit();
        return true;
    }
    return false;
}

// K21 to K23: four or more cards of partner's suit.
void fitForPartner(StrongHand& h) {
    AGlobal& g = sharedGlobal();
    // K21 Three aces (two over clubs): ask for aces.
    const std::int32_t aces = aceCount();
    if (g.combinedPoints >= 20 &&
        (aces >= 3 || (aces == 2 && h.lastCallStrain > kClubLetter)) && !slamAskUnsafe()) {
        raiseOurHighestSuitBid(h.lastCallStrain);
        h.askForAces();
        return;
    }
    // K22 A forcing raise after a two-over-one.
    if (ourSideMadeTwoOverOne() && ourConvention("myForcing1NTF")) {
        h.raisePartner();
        return;
    }
    // K23 A jump raise: two levels over partner's bid or over a higher bid of theirs.
    const bool partnersBid = g.callBidder == partnerLetter();
    const char level = static_cast<char>(g.callLevel + 1);
    const bool twoLevels = partnersBid || theirLastBidStrain() > h.lastCallStrain;
    h.raisePartner(twoLevels ? static_cast<char>(level + 1) : level);
    setOurJumpBid();
    if (h.savedALevel() >= '2') setOurSideFlagB();
}

}  // namespace

void fourthCallStrongHandRules(Flag& decided, char& strainToBid) {
    StrongHand h{decided, strainToBid};
    readSituation(h);
    // Gate: partner named a strain, and a doubleton of partner's suit goes with a long suit
    // of our own of seven or more cards.
    if (h.lastCallStrain == kNoStrain) return;
    if (h.lastCallSuitLength <= 2 && (h.longSuit == h.lastCallStrainIndex || h.longLength <= 6)) {
        return;
    }
    if (gamesAndNewSuits(h) || slamsAndFourthSuits(h)) return;
    if (h.lastCallSuitLength <= 3) return;
    fitForPartner(h);
}

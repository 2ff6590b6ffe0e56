#include "engine/bidding/notrump_defence/brozel_transfer_defences.h"

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/michaels_calls.h"
#include "engine/bidding/notrump_defence/direct_defence_terms.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace {

// The short suit of a three-suiter: the singleton of a 4-4-4-1 hand, otherwise the void.
char threeSuiterShortSuit() {
    return suitWithLength(notFour441() == 0 ? 1 : 0);
}

// The rank of the singleton of a 4-4-4-1 hand.
Rank singletonRank() {
    return cardOf(suitWithLength(1), 1);
}

// A two-suited bid over their 1NT, or at the two level while `stillOpen` says the bid is
// available there.
bool levelAllows(bool stillOpen) {
    const AGlobal& g = sharedGlobal();
    return g.callLevel == '1' || (g.callLevel == '2' && stillOpen);
}

// Brozel rules 2 to 6: the two-suited bids. True when one bids.
bool brozelTwoSuitedBids(const DefenceHand& h, Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    const auto bid = [&](char letter) { makeDefenceBid(letter, kAlertBrozel, decided, strain); };
    const bool twoSuiter = michaelsOrNtDefence(0);
    const bool goodHearts = h.hearts >= 5 && suitHeadedBy(kHearts, kQueen);
    // 2. Two clubs: hearts and clubs; with equal minors, clubs as good as diamonds.
    const bool diamondsBetter =
        h.clubs == h.diamonds && workRank(kDiamonds, 2) > workRank(kClubs, 2);
    if (g.callLevel == '1' && twoSuiter && goodHearts && h.clubs >= 4 && !diamondsBetter) {
        bid(kClubLetter);
        return true;
    }
    // 3. Two diamonds: hearts and diamonds.
    if (levelAllows(g.callStrain == kClubLetter) && twoSuiter && goodHearts && h.diamonds >= 4) {
        bid(kDiamondLetter);
        return true;
    }
    // 4. Two hearts: both majors, five of one headed by the queen.
    if (levelAllows(isMinorLetter(g.callStrain)) && twoSuiter &&
        ((goodHearts && h.spades >= 4) ||
         (h.hearts >= 4 && h.spades >= 5 && suitHeadedBy(kSpades, kQueen)))) {
        bid(kHeartLetter);
        return true;
    }
    // 5. Two spades: spades and a minor, each headed by the queen.
    if (levelAllows(g.callStrain < kSpadeLetter) && twoSuiter && h.spades >= 5 &&
        suitHeadedBy(kSpades, kQueen) &&
        ((h.diamonds >= 4 && suitHeadedBy(kDiamonds, kQueen)) ||
         (h.clubs >= 4 && suitHeadedBy(kClubs, kQueen)))) {
        bid(kSpadeLetter);
        return true;
    }
    // 6. Two notrump: both minors headed by the queen.
    if (levelAllows(true) && g.callStrain == kNotrumpLetter && michaelsOrNtDefence(1) &&
        h.clubs >= 5 && h.diamonds >= 5 && suitHeadedBy(kClubs, kQueen) &&
        suitHeadedBy(kDiamonds, kQueen)) {
        raiseAlert(g.alertUnusualNT, kAlertUnusualNotrump);
        bid(kNotrumpLetter);
        return true;
    }
    return false;
}

}  // namespace

void brozelDirectCall(std::int32_t strength, Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    const DefenceHand h = readDefenceHand();
    const auto bid = [&](char letter) { makeDefenceBid(letter, kAlertBrozel, decided, strain); };
    g.newBidLevel = '1';
    // 1. A three-suiter: the jump to three of its short suit. Not for a vulnerable hand of 13
    // HCP or less against a strong notrump.
    const bool tooWeak = h.hcp <= 13 && ourSideVulnerable() && !h.theirWeakNotrump;
    const bool fourFourFourOne = notFour441() == 0;
    const bool byFourFourFourOne =
        fourFourFourOne && h.points >= 10 && !(singletonRank() >= kJack && h.points <= 12);
    const bool byFiveFourVoid = !fourFourFourOne && strength >= 8 && isFiveFourWithVoid();
    const char shortSuit = threeSuiterShortSuit();
    if (!tooWeak && threeSuiterStrengthOk() && (byFourFourFourOne || byFiveFourVoid) &&
        isSuitLetter(shortSuit)) {
        g.newBidLevel = '3';
        setJumpShift(shortSuit);
        bid(shortSuit);
        return;
    }
    // 2 to 6. The two-suited bids.
    if (brozelTwoSuitedBids(h, decided, strain)) return;
    // 7. A one-suiter with tricks, no transfer of ours pending or answered: the double.
    if (strength >= 8 && h.tricks >= 1 && !g.auctionFlagC && !g.auctionFlagB) {
        conventionalDefenceDouble(kAlertBrozel, decided);
        return;
    }
    // The remaining rules only over their 1NT itself.
    if (g.callLevel != '1') return;
    // 8. Two spades opposite passed hands.
    if (spadesOppositePassedHands(h)) {
        bid(kSpadeLetter);
        return;
    }
    // 9. Two hearts: strong four-card majors with 20 HCP.
    if (h.hearts >= 4 && workRank(kHearts, 3) >= kJack && h.spades >= 4 &&
        workRank(kSpades, 3) >= kJack && h.hcp >= 20) {
        bid(kHeartLetter);
        return;
    }
    // 10. Both majors, 13 HCP and a void against a weak notrump: the jump to three of the void.
    const char voidSuit = suitWithLength(0);
    if (h.spades >= 4 && h.hearts >= 4 && h.hcp >= 13 && michaelsOrNtDefence(0) && hasVoid() &&
        h.theirWeakNotrump && isSuitLetter(voidSuit)) {
        g.newBidLevel = '3';
        setJumpShift(voidSuit);
        bid(voidSuit);
    }
}

void transfersOverDirectCall(std::int32_t strength, Flag& decided, Flag& noCall, char& strain) {
    AGlobal& g = sharedGlobal();
    if (!startOneLevelDefence(noCall)) return;
    const DefenceHand h = readDefenceHand();
    const auto transfer = [&](char letter) {
        makeDefenceBid(letter, kAlertTransfersOver1NT, decided, strain);
    };
    // 2NT for the minors raises only the unusual notrump alert.
    const auto minors = [&] {
        raiseAlert(g.alertUnusualNT, kAlertUnusualNotrump);
        makeDefenceBid(kNotrumpLetter, kNoDefenceAlert, decided, strain);
    };
    // 1. A three-suiter: three of its short suit, not vulnerable or against a weak notrump.
    const bool fourFourFourOne = notFour441() == 0;
    const bool byFourFourFourOne = fourFourFourOne && h.points >= 10 && singletonRank() < kJack;
    const bool byFiveFourVoid = strength >= 8 && isFiveFourWithVoid();
    const char shortSuit = threeSuiterShortSuit();
    if ((!ourSideVulnerable() || h.theirWeakNotrump) && threeSuiterStrengthOk() &&
        (byFourFourFourOne || byFiveFourVoid) && isSuitLetter(shortSuit)) {
        g.newBidLevel = '3';
        transfer(shortSuit);
        return;
    }
    // 2. Two notrump: both minors headed by the queen with the ten second.
    if (michaelsOrNtDefence(1) && h.clubs >= 5 && h.diamonds >= 5 && queenAndTenHeaded(kClubs) &&
        queenAndTenHeaded(kDiamonds)) {
        minors();
        return;
    }
    // 3. Two notrump also with six-six in the minors headed by the jack.
    if (h.clubs >= 6 && h.diamonds >= 6 && suitHeadedBy(kClubs, kJack) &&
        suitHeadedBy(kDiamonds, kJack)) {
        minors();
        return;
    }
    // 4. Two clubs: six good diamonds.
    if (h.diamonds >= 6 && queenAndTenHeaded(kDiamonds)) {
        transfer(kClubLetter);
        return;
    }
    // 5. Two diamonds: hearts, five headed by the queen or six lower, the ten second.
    const auto transferSuit = [](Suit suit) {
        const std::int32_t length = lengthOfSuit(suit);
        return workRank(suit, 2) >= kTen && ((suitHeadedBy(suit, kQueen) && length >= 5) ||
                                             (!suitHeadedBy(suit, kQueen) && length >= 6));
    };
    if (transferSuit(kHearts)) {
        transfer(kDiamondLetter);
        return;
    }
    // 6. Two hearts: spades, the same way.
    if (transferSuit(kSpades)) {
        transfer(kHeartLetter);
        return;
    }
    // 7. Two spades: six good clubs.
    if (h.clubs >= 6 && queenAndTenHeaded(kClubs)) {
        transfer(kSpadeLetter);
        return;
    }
    // 8. Two diamonds: both majors, a void and a long minor against a weak notrump.
    if (majorsAndVoidAgainstWeakNotrump(h)) {
        transfer(kDiamondLetter);
        return;
    }
    // 9. Nothing fits.
    noCall = 1;
}

/*
 * Measures a hand for action over the opponents' notrump and carries out the bid or double that
 * follows. readDefenceHand gathers the figures into one DefenceHand, and the yes-or-no tests weigh
 * them together with live lookups of cards, conventions and the auction. The level travels
 * separately, through the shared newBidLevel, which has to be set before makeDefenceBid runs. Each
 * routine that takes a decided flag raises it only once a call has been made and otherwise leaves
 * it alone, so a clear flag means the auction is still open to another rule.
 */
#include "engine/bidding/notrump_defence/direct_defence_terms.h"

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/michaels_calls.h"
#include "engine/core/auction_passes.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

bool suitHeadedBy(Suit suit, Rank rank) {
    return workRank(suit, 1) >= rank;
}

// Q-10 and A-10 both pass, while K-9 fails on its second card.
bool queenAndTenHeaded(Suit suit) {
    return suitHeadedBy(suit, kQueen) && workRank(suit, 2) >= kTen;
}

char DefenceHand::longestLetter() const {
    return longestSuitLetter(longest);
}

// Looks the card up at the time of asking, unlike the counts and points, which stay as
// readDefenceHand found them.
Rank DefenceHand::longCard(std::int32_t k) const {
    return workRank(longest, k);
}

DefenceHand readDefenceHand() {
    const AGlobal& g = sharedGlobal();
    DefenceHand h;
    h.longest = longestSuit();
    h.length = longestSuitLength();
    h.tricks = playingTricksLongSuit();
    h.losers = losingTrickCount();
    h.hcp = g.bidderHcp;
    h.points = g.bidderPoints;
    h.combined = g.combinedPoints;
    h.spades = lengthOfSuit(kSpades);
    h.hearts = lengthOfSuit(kHearts);
    h.clubs = lengthOfSuit(kClubs);
    h.diamonds = lengthOfSuit(kDiamonds);
    h.theirWeakNotrump = theirConvention("myT12_14");
    h.theyPlayAcol = theirConvention("myACOLF");
    return h;
}

// The order of the suits matters: the last rule wants the six cards in b and the ace in a, and is
// not tried the other way round. Not vulnerable, any two suits will do.
bool twoSuiterQualityOk(Suit a, Suit b) {
    if (!ourSideVulnerable()) return true;
    const auto sixHeadedByJack = [](Suit suit) {
        return lengthOfSuit(suit) >= 6 && workRank(suit, 1) >= kJack;
    };
    // 1. Both suits headed by the queen with the ten second.
    if (queenAndTenHeaded(a) && queenAndTenHeaded(b)) return true;
    // 2 and 3. Six cards headed by the jack beside the other headed by the queen and ten.
    if (sixHeadedByJack(a) && queenAndTenHeaded(b)) return true;
    if (sixHeadedByJack(b) && queenAndTenHeaded(a)) return true;
    // 4. Six cards of the second suit with the nine fourth, and the ace of the first.
    return lengthOfSuit(b) >= 6 && workRank(b, 4) >= kNine && workRank(a, 1) == kAce;
}

// Exactly three good suits are needed. A 4-3-3-3 hand with a queen or better in all four counts
// four and fails; two good suits pass only if equalTwoSuiterTopSuit also finds a suit.
bool threeSuiterStrengthOk() {
    std::int32_t good = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (lengthOfSuit(suit) >= 3 && workRank(suit, 1) >= kQueen) ++good;
    }
    return good == 3 || (good == 2 && equalTwoSuiterTopSuit() != '0');
}

// newBidLevel is left at '1' even when the answer is false and noCall is set.
bool startOneLevelDefence(Flag& noCall) {
    AGlobal& g = sharedGlobal();
    noCall = 0;
    g.newBidLevel = '1';
    if (g.callLevel < '2') return true;
    noCall = 1;
    return false;
}

// A five-card major needs five playing tricks to reach ten, a six-card one four.
bool acolJumpInLongMajor(const DefenceHand& h, std::size_t alert, Flag& decided, char& strainOut) {
    if (!(h.length >= 5 && h.hcp >= 16 && h.longestIsMajor() && h.length + h.tricks >= 10 &&
          h.theyPlayAcol)) {
        return false;
    }
    jumpToThreeInLongestSuit(h, alert, decided, strainOut);
    return true;
}

bool longMajorAgainstWeakNotrump(const DefenceHand& h) {
    return h.theirWeakNotrump && h.combined >= 16 && h.length >= 7 && h.longestIsMajor() &&
           h.length + h.tricks >= 10;
}

// With four cards in each major and a void, a minor can be longest only in a 4-4-5-0 shape: a
// ninth major card would leave at most four for the minor.
bool majorsAndVoidAgainstWeakNotrump(const DefenceHand& h) {
    return h.spades >= 4 && h.hearts >= 4 && h.hcp >= 13 && michaelsOrNtDefence(0) && hasVoid() &&
           h.longestIsMinor() && h.theirWeakNotrump;
}

bool spadesOppositePassedHands(const DefenceHand& h) {
    const AGlobal& g = sharedGlobal();
    const bool minorWithJack = (h.diamonds >= 4 && workRank(kDiamonds, 1) >= kJack) ||
                               (h.clubs >= 4 && workRank(kClubs, 1) >= kJack);
    return g.callLevel == '1' && workRank(kSpades, 2) >= kTen && minorWithJack && h.losers <= 13 &&
           h.theirWeakNotrump && partnerIsPassedHand() && lhoIsPassedHand();
}

// Under Brozel or D.O.N.T. the double is conventional, so 15 HCP alone does not justify it; the
// long-suit route stays open. That route needs seven cards with the fourth a ten or better, and at
// most 12 losers.
bool weakNotrumpPenaltyDouble(const DefenceHand& h, bool seatTests) {
    const AGlobal& g = sharedGlobal();
    if (!h.theirWeakNotrump) return false;
    if (seatTests && (g.auctionCharC == g.callBidder || compareAuctionRecords())) return false;
    const bool conventionalDouble = ourConvention("myBrozelF") || ourConvention("myD_O_N_TF");
    if (h.hcp >= 15 && !conventionalDouble) return true;
    return h.length >= 7 && h.longCard(4) >= kTen && h.losers <= 12;
}

void makeDefenceBid(char strain, std::size_t alert, Flag& decided, char& strainOut) {
    AGlobal& g = sharedGlobal();
    strainOut = strain;
    // kNoDefenceAlert marks a bid without an alert and must not be used as an index.
    if (alert != kNoDefenceAlert) g.callAlertFlags[alert] = 1;
    makeCall(strain);
    recordOurSeatMark();
    decided = 1;
}

void jumpToThreeInLongestSuit(const DefenceHand& h, std::size_t alert, Flag& decided,
                              char& strainOut) {
    sharedGlobal().newBidLevel = '3';
    setJumpShift(h.longestLetter());
    makeDefenceBid(h.longestLetter(), alert, decided, strainOut);
}

// The strain comes from the caller, not from the longest suit, and the general pre-empt alert is
// raised as well as the one passed in.
void preemptAtThreeLevel(char strain, std::size_t alert, Flag& decided, char& strainOut) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = '3';
    g.overcallMark = g.actingLetter;
    raiseAlert(g.alertPreempt, kAlertPreemptiveBid);
    makeDefenceBid(strain, alert, decided, strainOut);
}

// The defences' doubles are of their notrump as it stands: once it is doubled already the
// auction allows none, and the rule decides nothing.
void markedDefenceDouble(Flag& decided) {
    if (!doubleIsLegalNow()) return;
    sharedGlobal().auctionFlagD = 1;
    copyBidFlagToOurSide();
    recordDoubleOrRedouble();
    finishCallBookkeeping();
    decided = 1;
}

// The penalty double that counts a stage: none either once their notrump is doubled already.
void penaltyDoubleWithStage(Flag& decided) {
    if (!doubleIsLegalNow()) return;
    recordOurSeatMark();
    recordDouble();
    recordDoubleOrRedouble();
    incOurStage();
    decided = 1;
}

// Here alert must be a real index, since it is not compared with kNoDefenceAlert.
void conventionalDefenceDouble(std::size_t alert, Flag& decided) {
    if (!doubleIsLegalNow()) return;
    recordDoubleOrRedouble();
    finishCallBookkeeping();
    sharedGlobal().callAlertFlags[alert] = 1;
    decided = 1;
}

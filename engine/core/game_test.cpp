// The bidding's game test and the small hand tests shared by every stage.
#include "engine/core/game_test.h"

#include <array>

#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/scoring.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/work_hand_cards.h"

namespace {

constexpr std::array<Suit, 4> kSuits = {kSpades, kHearts, kClubs, kDiamonds};

Rank top(Suit suit) {
    return workRank(suit, 1);
}
Rank second(Suit suit) {
    return workRank(suit, 2);
}
Rank third(Suit suit) {
    return workRank(suit, 3);
}

// Four or more cards headed by the jack or better.
bool goodFourCardSuit(Suit suit) {
    return workLength(suit) >= 4 && top(suit) >= kJack;
}

// The main suit: the top suit of an equal two-suiter, otherwise our last bid's suit (0 for
// notrump, -1 none).
std::int32_t mainSuitIndex() {
    const char twoSuiterTop = equalTwoSuiterTopSuit();
    if (twoSuiterTop != '0') return strainIndex(twoSuiterTop);
    return ourLastBidStrainIndex();
}

// Our last bid's strain letter (the record is read as ourLastBid reads it).
char ourLastBidStrain() {
    CallChars bid{};
    ourLastBid(bid);
    return bid[kCallStrain];
}

// Five or more cards with the queen or better on top and the ten or better second.
bool goodFiveCardMinor(Suit suit) {
    return workLength(suit) >= 5 && top(suit) >= kQueen && second(suit) >= kTen;
}

// Score of the other major's quality, from its top five cards.
std::int32_t otherMajorQualityScore(Suit major) {
    const Rank first = top(major);
    const Rank next = second(major);
    const Rank third3 = third(major);
    const Rank fourth = workRank(major, 4);
    const bool hasThird = third3 != kNoCard;
    const bool hasFourth = fourth != kNoCard;
    const bool hasFifth = workRank(major, 5) != kNoCard;
    const bool aceOnTop = first == kAce;
    // A-x-10-x-x or better counts 3 outright.
    const bool aceAndTenThird = aceOnTop && third3 == kTen;
    if (fourth != kJack && aceAndTenThird && hasFifth) return 3;

    std::int32_t d = 0;
    if (fourth == kJack) {
        d = 4;
    } else if (!aceAndTenThird && third3 == kQueen) {
        d = 3;
    } else {
        d = aceOnTop ? 1 : 0;
        // A-Q-x and A-J-x-x count 2 outright.
        if (aceOnTop && ((next == kQueen && hasThird) || (next == kJack && hasFourth))) return 2;
        if (next == kKing || (next == kTen && third3 == kTen - 1 && hasFifth)) d = 2;
    }
    if (aceOnTop) return d;

    // Without the ace, the honours below it add to the score.
    if (third3 >= kJack) return d + 3;
    if (first == kJack && next == kTen && hasFifth) return d + 2;
    if (next >= kJack && hasFourth) return d + 2;
    if (first == kKing && next != kNoCard && next < kJack) return d + 1;
    if (next >= kJack && hasThird) return d + 1;
    if (first == kJack && next < kJack && hasFourth) return d + 1;
    if (first == kQueen && next < kJack && hasThird) return d + 1;
    return d;
}

// The suit index of the other major than the opponents' last bid strain.
Suit otherMajorThanTheirs() {
    return otherMajorThanTheirStrain() == kHeartLetter ? kHearts : kSpades;
}

}  // namespace

// ---- The game test -----------------------------------------------------------------------

bool isGameContract() {
    AGlobal& g = sharedGlobal();
    const char slamAsk = ourSlamAskState();
    g.gameContractMark = 0;
    // The trick value counts only once the right-hand opponent has passed our bid.
    if (rhoPassedSinceMyBid())
        updateCallTrickValue();
    else
        g.callTrickValue = 0;
    // A part score completes game in the strain our stage settled on and partner named.
    if (trickScoreMakesGame() && slamAsk == kUnset) {
        CallChars buffer{};
        char saved = kUnset;
        const char strain = ourStrainByStage(buffer, saved);
        // A record copied from partner's pass holds no strain ('b'), and partnerLastCallStrain
        // answers the same 'b' when partner made no call of ours: two blanks name no strain.
        const bool named = strain != kUnset && strain != kNoStrain;
        if (named && strain == partnerLastCallStrain() && !g.noScoreMode) return true;
    }
    // Otherwise game by level: 3NT, four of a major, five of a minor.
    const char level = g.callLevel;
    switch (g.callStrain) {
        case kNotrumpLetter:
            return level >= '3';
        case kHeartLetter:
        case kSpadeLetter:
            return level >= '4';
        case kClubLetter:
        case kDiamondLetter:
            return level >= '5';
        default:
            return false;
    }
}

char ourStrainByStage(CallChars& buffer, char& saved) {
    ourLastBid(buffer);
    saved = ourSavedCallD(kCallStrain);
    switch (ourStage()) {
        case 2:
            return buffer[kCallStrain];
        case 3:
            return ourSavedCallA(kCallStrain);
        case 4:
            return ourSavedCallD(kCallStrain);
        case 5:
            return ourSavedCallE(kCallStrain);
        case 6:
            return ourSavedCallF(kCallStrain);
        default:
            return kUnset;
    }
}

// ---- Suit finders --------------------------------------------------------------------------

char firstSideSuitWithHonour() {
    const std::int32_t main = mainSuitIndex();
    if (main <= 0) return kNoStrain;
    for (const Suit suit : kSuits) {
        if (suit != main && goodFourCardSuit(suit)) return strainChar(suit);
    }
    return kNoStrain;
}

char higherSuitToBid() {
    const AGlobal& g = sharedGlobal();
    const char ourStrain = ourLastBidStrain();
    for (const char letter : {kClubLetter, kDiamondLetter, kHeartLetter, kSpadeLetter}) {
        if (letter <= g.callStrain || letter == ourStrain) continue;
        if (goodFourCardSuit(strainIndex(letter))) return letter;
    }
    return kNoStrain;
}

char bidSuitChoiceA() {
    const std::int32_t main = mainSuitIndex();
    const char theirStrain = theirLastBidStrain();
    const std::int32_t theirIndex = theirLastBidStrainIndex();
    for (const Suit suit : kSuits) {
        if (suit == main || strainChar(suit) == theirStrain || suit == theirIndex) continue;
        if (workLength(suit) < 5) continue;
        // The jack or better second, or the ten and nine below the top card.
        if (second(suit) >= kJack || (second(suit) == kTen && third(suit) == kTen - 1)) {
            return strainChar(suit);
        }
    }
    return kNoStrain;
}

char firstOtherFiveCardSuit() {
    std::int32_t longSuit = longestSuit();
    if (!inSuitRange(longSuit) || workLength(longSuit) < 6) {
        const char twoSuiterTop = equalTwoSuiterTopSuit();
        longSuit = twoSuiterTop == '0' ? kNoSuit : strainIndex(twoSuiterTop);
    }
    if (!inSuitRange(longSuit)) return '0';
    for (const Suit suit : kSuits) {
        if (suit != longSuit && workLength(suit) >= 5) return strainChar(suit);
    }
    return '0';
}

char kingDoubletonSuit() {
    for (const Suit suit : kSuits) {
        if (workLength(suit) == 2 && top(suit) == kKing) return strainChar(suit);
    }
    return '0';
}

char otherMajorThanTheirStrain() {
    return theirLastBidStrain() == kSpadeLetter ? kHeartLetter : kSpadeLetter;
}

char otherMajorThanOurLastCall() {
    return ourLastCall(kCallStrain) == kSpadeLetter ? kHeartLetter : kSpadeLetter;
}

char spadeMarker() {
    return kSpadeLetter;
}

char minorTransferStrain() {
    if (goodFiveCardMinor(kClubs)) return kHeartLetter;
    if (goodFiveCardMinor(kDiamonds)) return kSpadeLetter;
    return kNoStrain;
}

std::int32_t theirRecordedStrainCode() {
    switch (theirSavedCallA(kCallStrain)) {
        case kClubLetter:
            return theirSideBidStayman() ? -1 : 4;
        case kDiamondLetter:
            return 2;
        case kHeartLetter:
            return 1;
        case kSpadeLetter:
            return 3;
        default:
            return -1;
    }
}

// ---- Flags and counts ----------------------------------------------------------------------

bool shortInTheirStrain() {
    const std::int32_t suit = strainIndex(theirLastBidStrain());
    return inSuitRange(suit) && workLength(suit) <= 1;
}

bool goodLongSuitWithKing() {
    for (const Suit suit : kSuits) {
        const std::int32_t length = workLength(suit);
        // A-K-J-x-x, or K-x-J-x-x-x.
        if (second(suit) == kKing && third(suit) >= kJack && length >= 5) return true;
        if (top(suit) == kKing && third(suit) >= kJack && length >= 6) return true;
    }
    return false;
}

Flag ourStrongOpeningMark() {
    const AGlobal& g = sharedGlobal();
    if (g.bidderSeat == kNorth || g.bidderSeat == kSouth) return g.nsStrongOpeningMark;
    if (g.bidderSeat == kEast || g.bidderSeat == kWest) return g.ewStrongOpeningMark;
    return 0;
}

std::int32_t countTopHonoursOfRank(Rank rank) {
    AGlobal& g = sharedGlobal();
    std::int32_t count = 0;
    for (g.curSuit = kSpades; g.curSuit <= kDiamonds; ++g.curSuit) {
        const Suit suit = g.curSuit;
        if (rank == kAce && top(suit) == kAce) ++count;
        if (rank == kKing && (top(suit) == kKing || second(suit) == kKing)) ++count;
        if (rank == kQueen &&
            (top(suit) == kQueen || second(suit) == kQueen || third(suit) == kQueen)) {
            ++count;
        }
    }
    g.curSuit = kDiamonds;
    return count;
}

bool markedSuitsPatternTest() {
    // suitBidInAuction is kept spades, hearts, diamonds, clubs. The test is read by the suits
    // the marks stand for, not by their places: diamonds bid, and two of spades, hearts and
    // clubs bid as well (diamonds is the third mark, clubs the fourth).
    const auto& marks = sharedGlobal().suitBidInAuction;
    const int others = (marks[1] ? 1 : 0) + (marks[2] ? 1 : 0) + (marks[4] ? 1 : 0);
    return marks[3] && others >= 2;
}

// Only their last bid and their opening bid name the suits they hold. A notrump call they
// saved after them (a low-level 1NT response) names no suit and does not change the answer:
// the competitive rules that must not double over it ask for that record themselves.
bool holdsBothUnbidSuits() {
    const std::int32_t lastSuit = strainIndex(theirLastBid(kCallStrain));
    const std::int32_t openingSuit = strainIndex(theirSavedCallA(kCallStrain));
    if (!inSuitRange(lastSuit) || !inSuitRange(openingSuit) || lastSuit == openingSuit)
        return false;
    for (const Suit suit : kSuits) {
        if (suit != lastSuit && suit != openingSuit && workLength(suit) < 4) return false;
    }
    return true;
}

bool bothMajorsStopped() {
    AGlobal& g = sharedGlobal();
    const std::int32_t saved = g.curSuit;
    g.curSuit = kSpades;
    bool stopped = currentSuitStopped();
    if (stopped) {
        g.curSuit = kHearts;
        stopped = currentSuitStopped();
    }
    g.curSuit = saved;
    return stopped;
}

bool otherMajorStopped() {
    switch (ourLastCall(kCallStrain)) {
        case kHeartLetter:
            return suitStopper(kSpades);
        case kSpadeLetter:
            return suitStopper(kHearts);
        default:
            return false;
    }
}

bool otherMajorLengthForLevel() {
    AGlobal& g = sharedGlobal();
    const std::int32_t saved = g.curSuit;
    g.curSuit = otherMajorThanTheirs();
    const std::int32_t length = currentSuitLength();
    g.curSuit = saved;
    const char level = g.callLevel;
    if (level < '1' || level > '5') return false;
    // Five cards at the one level, one fewer for each level above.
    return length >= 5 - (level - '1');
}

bool otherMajorQualityForLevel() {
    const std::int32_t score = otherMajorQualityScore(otherMajorThanTheirs());
    switch (sharedGlobal().callLevel) {
        case '1':
            return score > 2;
        case '2':
            return score > 1;
        case '3':
            return score > 0;
        default:
            return true;
    }
}

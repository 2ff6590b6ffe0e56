#include "engine/bidding/framework/long_suits_over_notrump.h"

#include <cstdint>

#include "engine/bidding/framework/auction_patterns.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/work_hand_cards.h"

namespace {

// The value of a threshold triple for the side's notrump range: weak 12-14, 15-17, 16-18.
// -1 with no range switched on, so that every test fails.
std::int32_t byRange(std::int32_t weak, std::int32_t strong, std::int32_t stronger) {
    if (ourConvention("myT12_14")) return weak;
    if (ourConvention("myT15_17")) return strong;
    if (ourConvention("myT16_18")) return stronger;
    return -1;
}

// At most the range's bound (a weak hand for the range).
bool atMost(std::int32_t value, std::int32_t weak, std::int32_t strong, std::int32_t stronger) {
    const std::int32_t bound = byRange(weak, strong, stronger);
    return bound >= 0 && value <= bound;
}

void transfer(char& strain, char letter) {
    AGlobal& g = sharedGlobal();
    strain = letter;
    g.auctionFlagC = 1;
    if (g.alertTransfB) g.callAlertFlags[kAlertTransferBid] = 1;
}

}  // namespace

bool longMinorOverPartnersNotrump(Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    const Suit longSuit = longestSuit();
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t clubs = workLength(kClubs);
    const std::int32_t diamonds = workLength(kDiamonds);
    const char theirs = theirLastBid(kCallStrain);
    const auto decide = [&](char level, char letter) {
        g.newBidLevel = level;
        strain = letter;
        decided = 1;
        return true;
    };

    if (longSuit == kClubs) {
        // C1. A strong six- or seven-card club suit with a weak hand: the jump.
        if ((clubs == 6 || clubs == 7) && workRank(kClubs, 1) >= kKing &&
            workRank(kClubs, 2) == kQueen && atMost(hcp, 10, 7, 6)) {
            setJumpShift(kClubLetter);
            return decide('3', kClubLetter);
        }
        // C2. A long weak club suit with shortness: 2C, noted as Stayman.
        if (clubs >= 6 && (hasVoid() || hasSingleton()) && atMost(g.bidderPoints, 11, 8, 7)) {
            g.userCallMeaningB = 1;
            markSideUsedStayman();
            return decide('2', kClubLetter);
        }
        return false;
    }
    if (longSuit != kDiamonds) return false;
    if (theirs > kClubLetter && diamonds != 6 && diamonds != 7) return false;
    strain = kDiamondLetter;
    // D1. A strong diamond suit with a weak hand: the jump.
    if (workRank(kDiamonds, 1) >= kKing && workRank(kDiamonds, 2) == kQueen &&
        atMost(hcp, 10, 7, 6)) {
        return decide('3', kDiamondLetter);
    }
    // D2. Seven diamonds with shortness: game, or five with values.
    const std::int32_t combined = g.combinedPoints;
    const bool gate = combined >= 13 || (combined >= 10 && ourConvention("myT15_17")) ||
                      (combined >= 9 && ourConvention("myT16_18"));
    const bool shortness =
        (hasSingleton() || hasVoid()) &&
        (theirs == kUnset || theirs == suitWithLength(0) || theirs == suitWithLength(1));
    if (diamonds >= 7 && gate && shortness) {
        const bool five = combined > 15 ||
                          (combined >= 13 && combined <= 15 && ourConvention("myT15_17")) ||
                          (combined >= 12 && combined <= 15 && ourConvention("myT16_18"));
        return decide(five ? '5' : '4', kDiamondLetter);
    }
    // D3. A weak five- or six-card suit.
    if ((diamonds == 5 || diamonds == 6) && workRank(kDiamonds, 2) <= kJack &&
        workRank(kDiamonds, 1) != kAce) {
        return false;
    }
    // D4. Too weak for the range.
    if (diamonds <= 6 &&
        ((hcp <= 10 && ourConvention("myT12_14")) || (hcp <= 7 && ourConvention("myT15_17")) ||
         (hcp <= 6 && ourConvention("myT16_18")))) {
        return false;
    }
    // D5. Two diamonds.
    return decide('2', kDiamondLetter);
}

void bidAfterNotrumpRange(char& strain) {
    AGlobal& g = sharedGlobal();
    const Suit longSuit = longestSuit();
    const std::int32_t longLength = longestSuitLength();
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t spades = workLength(kSpades);
    const std::int32_t hearts = workLength(kHearts);
    const std::int32_t clubs = workLength(kClubs);
    const std::int32_t diamonds = workLength(kDiamonds);
    const char t1 = theirLastBidStrain();
    const char t2 = theirLastBid(kCallStrain);
    const auto theyBid = [&](char suit) { return t1 == suit || t2 == suit; };
    const bool majorsOnly = ourConvention("myMajOnly");

    // N1. A long diamond suit the diamond rules bid: the transfer through notrump.
    const bool askDiamonds = hcp >= 12 || (hcp >= 9 && hcp <= 11 && ourConvention("myT15_17")) ||
                             (hcp >= 8 && hcp <= 11 && ourConvention("myT16_18"));
    if ((longLength == 6 || longLength == 7) && longSuit == kDiamonds && askDiamonds) {
        Flag decided = 0;
        if (longMinorOverPartnersNotrump(decided, strain)) {
            transfer(strain, kNotrumpLetter);
            g.newBidLevel = '1';
            return;
        }
    }
    // N2. A good six-card minor: the minor transfer at the level already set.
    if ((longSuit == kClubs || longSuit == kDiamonds) && longLength >= 6 &&
        workRank(longSuit, 2) >= kJack && !majorsOnly) {
        return transfer(strain, longSuit == kClubs ? kSpadeLetter : kNotrumpLetter);
    }
    // N3. Five hearts: the transfer.
    if (hearts >= 5 && !theyBid(kHeartLetter)) {
        transfer(strain, kDiamondLetter);
        g.newBidLevel = '1';
        return;
    }
    // N4. Five spades: the transfer.
    if (spades >= 5 && !theyBid(kSpadeLetter)) {
        transfer(strain, kHeartLetter);
        g.newBidLevel = '1';
        return;
    }
    // N5. No six-card minor of our own: no call.
    if (!(diamonds >= 6 && !theyBid(kDiamondLetter)) && !(clubs >= 6 && !theyBid(kClubLetter))) {
        return;
    }
    // N6. Diamonds at least as long as clubs: the transfer at two.
    const bool fourCardMajor = spades >= 4 || hearts >= 4;
    if (diamonds >= 5 && !(diamonds == 5 && fourCardMajor) && diamonds >= clubs) {
        transfer(strain, kNotrumpLetter);
        g.newBidLevel = '2';
        return;
    }
    // N7. A good six-card minor, no shortness: the jump.
    const bool jumpValues = hcp >= 10 || (hcp >= 7 && hcp <= 9 && ourConvention("myT15_17")) ||
                            (hcp >= 6 && hcp <= 9 && ourConvention("myT16_18"));
    if (longLength == 6 && (longSuit == kClubs || longSuit == kDiamonds) &&
        workRank(longSuit, 2) >= kQueen && !hasVoid() && !hasSingleton() && jumpValues) {
        strain = strainChar(longSuit);
        g.newBidLevel = '3';
        setJumpShift(strain);
        return;
    }
    // N8. 3NT over their interference of partner's 1NT.
    const bool theyDoubled = theirLastCall(kCallLetter) == kDoubledMark;
    if (g.bidderPoints >= 10 && clubs <= 7 && diamonds <= 7 && !theyDoubled && t2 != kUnset &&
        theirSavedCallA(kCallLetter) == kUnset && g.callBidder == partnerLetter() &&
        g.callLevel == '1' && ourSeatMark() == partnerLetter()) {
        strain = kNotrumpLetter;
        g.newBidLevel = '3';
        setOurJumpBid();
        return;
    }
    // N9. No five-card club suit.
    if (clubs < 5) return;
    // N10. Five clubs that do not deserve the relay.
    if (clubs == 5 && !theyDoubled &&
        ((diamonds <= 4 && spades != 4 && hearts != 4) ||
         (diamonds <= 4 && workRank(kClubs, 2) < kJack) || t2 != kUnset || majorsOnly)) {
        return;
    }
    // N11. The two-spade relay for clubs.
    transfer(strain, kSpadeLetter);
    g.newBidLevel = '2';
}

#include "engine/bidding/framework/takeout_double_answers.h"
#include "engine/core/rule_terms.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

// A long minor strong enough to be bid before a four-card major: seven cards headed by the
// queen with the ten or better second.
bool strongSevenCardMinor(Suit suit, std::int32_t length) {
    return length >= 7 && workRank(suit, 1) >= kQueen && workRank(suit, 2) >= kTen;
}

}  // namespace

std::int32_t countCurrentSuitCards() {
    AGlobal& g = sharedGlobal();
    std::int32_t count = 0;
    for (std::int32_t slot = 1; slot <= 13; ++slot) {
        g.curCardIndex = slot;
        if (inSuitRange(g.curSuit) &&
            g.workHand[static_cast<std::size_t>(g.curSuit)][static_cast<std::size_t>(slot)].rank !=
                kNoCard) {
            ++count;
        }
    }
    return count;
}

std::int32_t takeoutDoubleResponse(char exclude, char& strain) {
    AGlobal& g = sharedGlobal();
    CallChars ourBid{};
    ourLastBid(ourBid);
    const char theirFirst = theirSavedCallA(kCallStrain);
    const char theirStrain = theirLastBidStrain();
    const char theirBid = theirLastBid(kCallStrain);
    const char partners = partnerLastCallStrain();
    const bool oneLevelOrFree = exclude == '0' || g.callLevel == '1';

    // Step 1. The lengths of the unbid suits of four cards or more.
    PerSuit<std::int32_t> length{};
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        const char letter = strainChar(suit);
        const bool named = letter == theirFirst || letter == theirStrain || letter == theirBid ||
                           letter == exclude;
        length[static_cast<std::size_t>(suit)] =
            currentSuitHasFour() && !named ? countCurrentSuitCards() : 0;
    }
    const std::int32_t s = length[kSpades];
    const std::int32_t h = length[kHearts];
    const std::int32_t c = length[kClubs];
    const std::int32_t d = length[kDiamonds];
    if (s == 0 && h == 0 && c == 0 && d == 0) return 0;

    char choice = '0';
    bool decided = false;
    // Step 2. Equal minors: diamonds, clubs with four-card minors unless partner jump-shifted
    // and only the diamond ace is held.
    if (c != 0 && c == d && c > h && c > s) {
        choice = kDiamondLetter;
        if (c == 4 && !(partnerMadeJumpShift() && workRank(kDiamonds, 1) == kAce &&
                        workRank(kClubs, 1) != kAce)) {
            choice = kClubLetter;
        }
    }
    // Step 3. Equal majors: hearts with four-card majors after partner's minor, else spades.
    if (s != 0 && s == h && s > c && s > d) {
        decided = true;
        const bool lowPartner =
            isMinorLetter(partners) || partners == kNoStrain || partners == kNotrumpLetter;
        choice = s == 4 && lowPartner ? kHeartLetter : kSpadeLetter;
    }
    // Step 4. Clubs longest beside spades.
    if (!decided && c != 0 && c > h && c > d && c > s && (s >= 4 || s == c)) {
        decided = true;
        const bool spadesFirst = s >= 4 && partners < kSpadeLetter && oneLevelOrFree &&
                                 !strongSevenCardMinor(kClubs, c) &&
                                 (c < 6 || workRank(kClubs, 3) < kJack);
        choice = spadesFirst ? kSpadeLetter : kClubLetter;
    }
    // Step 5. Diamonds longest beside spades.
    if (!decided && d != 0 && d > c && d > h && d > s && (s >= 4 || s == d)) {
        decided = true;
        const bool overPartnersHeart =
            d >= 4 && s == d && g.callBidder == partnerLetter() && g.callStrain == kHeartLetter;
        const bool spadesFirst = s >= 4 && partners < kSpadeLetter &&
                                 (oneLevelOrFree || overPartnersHeart) &&
                                 !strongSevenCardMinor(kDiamonds, d);
        choice = spadesFirst ? kSpadeLetter : kDiamondLetter;
    }
    // Step 6. Clubs longest beside hearts, decided or not.
    if (c != 0 && c > d && c > s && (h >= 4 || h == c)) {
        decided = true;
        const bool heartsFirst = h >= 4 && partners <= kDiamondLetter && oneLevelOrFree &&
                                 !strongSevenCardMinor(kClubs, c);
        choice = heartsFirst ? kHeartLetter : kClubLetter;
    }
    // Step 7. Diamonds longest beside hearts.
    if (!decided && d != 0 && d > c && d > s && (h >= 4 || h == d)) {
        decided = true;
        const bool heartsFirst = h >= 4 && partners < kHeartLetter && oneLevelOrFree &&
                                 !strongSevenCardMinor(kDiamonds, d);
        choice = heartsFirst ? kHeartLetter : kDiamondLetter;
    }
    // Step 8. The one longest suit.
    if (!decided && c != 0 && c > d && c > h && c > s) choice = kClubLetter;
    if (!decided && d != 0 && d > c && d > h && d > s) choice = kDiamondLetter;
    if (h != 0 && h > s && h > c && h > d) choice = kHeartLetter;
    if (!decided && s != 0 && s >= h && s >= c && s >= d) choice = kSpadeLetter;
    // Hearts, clubs and diamonds equally long (spades shorter or not to be bid) is the one tie
    // no rule above settles; the choice is read as the highest-ranking of them, hearts.
    if (choice == '0') {
        const std::int32_t longest = std::max(std::max(s, h), std::max(c, d));
        choice = h == longest ? kHeartLetter : d == longest ? kDiamondLetter : kClubLetter;
    }

    // Step 9. A four-card major before a five-card minor, unless a weak hand can show the suit
    // cheaply over partner's. The five-card minor is one the hand may bid: a minor of theirs or
    // the excluded one counts as no length, since the major is preferred to a minor it could bid.
    const std::int32_t stage = ourStage();
    const bool cheapWeakAnswer = g.bidderPoints < 10 && stage == 1 && partners < choice;
    const bool strongOpening = inSeatRange(g.bidderSeat) && ourStrongOpeningMark() != 0;
    if (!cheapWeakAnswer && !strongOpening && ourBid[kCallStrain] != kNotrumpLetter &&
        (stage != 1 || g.bidderPoints < 10)) {
        const bool longMinor = c >= 5 || d >= 5;
        if (s >= 4 && longMinor) choice = kSpadeLetter;
        if (h >= 4 && longMinor) choice = kHeartLetter;
    }

    // Step 10.
    g.newBidLevel = '1';
    strain = choice;
    if (ourConvention("myModernTkOutResponseF") &&
        !(ourBid[kCallLevel] == '2' && ourBid[kCallStrain] == kClubLetter) &&
        g.auctionCharsA[1] == choice) {
        raiseOurHighestSuitBid(choice);
    }
    return 1;
}

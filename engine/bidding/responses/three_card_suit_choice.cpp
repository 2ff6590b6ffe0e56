/*
 * Picks a suit of usually three cards to name, from the four suit lengths and the auction. The
 * function first collects the lengths and one suit that may not be chosen, then derives a key
 * strain from the bidding. The key selects a switch branch, whose candidates are tried in a fixed
 * order through the length tests of the local struct; the first match wins. A suit is returned
 * together with decided set, while kUnset comes back with decided clear.
 */
#include "engine/bidding/responses/three_card_suit_choice.h"

#include <cstdint>

#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace {

// The hand's lengths and the suit the opponents named earlier, which is never chosen.
struct Lengths {
    std::int32_t s = 0;
    std::int32_t h = 0;
    std::int32_t c = 0;
    std::int32_t d = 0;
    // When this holds kUnset or notrump it equals no candidate, so no suit is ruled out.
    char excluded = kUnset;

    // A letter that is no suit counts as length zero, so it fails the tests that need three or
    // four cards.
    std::int32_t of(char suit) const {
        switch (suit) {
            case kSpadeLetter: return s;
            case kHeartLetter: return h;
            case kClubLetter: return c;
            case kDiamondLetter: return d;
            default: return 0;
        }
    }
    // Exactly three cards in y, and a and b not both three-card suits.
    bool threeCard(char y, char a, char b) const {
        // With thirteen cards, this turns down only the 4-3-3-3 hand whose four cards lie outside
        // y, a and b. That hand is left to the long rule or to a special case in the switch.
        return y != excluded && of(y) == 3 && !(of(a) == 3 && of(b) == 3);
    }
    // Four or more in the key suit, three or more in y, at most three in a and b.
    bool longRule(char y, char key, char a, char b) const {
        // Here y may be longer than three: with hearts as key, 2 spades, 4 hearts, 4 diamonds and
        // 3 clubs give diamonds.
        return y != excluded && of(key) >= 4 && of(y) >= 3 && of(a) <= 3 && of(b) <= 3;
    }
    // The three-card rule, then the long rule, for one candidate.
    bool either(char y, char key, char a, char b) const {
        // Where the four letters are distinct, a three-card y that is not excluded passes: if a
        // and b are also three long, the key must hold four and the long rule accepts it.
        return threeCard(y, a, b) || longRule(y, key, a, b);
    }
};

}  // namespace

char threeCardSuitChoice(Flag& decided) {
    AGlobal& g = sharedGlobal();
    decided = 0;
    Lengths n;
    n.s = lengthOf(kSpadeLetter);
    n.h = lengthOf(kHeartLetter);
    n.c = lengthOf(kClubLetter);
    n.d = lengthOf(kDiamondLetter);
    n.excluded = theirSavedCallA(kCallStrain);
    // Suits are returned through this helper so that decided cannot disagree with the result.
    const auto choose = [&](char suit) {
        decided = 1;
        return suit;
    };

    // 1. The key strain: the opponents' last bid, else our own.
    char key = kUnset;
    char pairLevel = kUnset;
    char pairLetter = kUnset;
    // In this branch pairLevel stays kUnset, since there is no bid record to take it from.
    if (theirLastBid(kCallLevel) == kUnset && theirSideBidFlag()) {
        key = theirLastBidStrain();
        pairLetter = theirLastBid(kCallLetter);
    } else if (theirLastBid(kCallLevel) == kUnset) {
        CallChars ours{};
        ourLastBid(ours);
        key = ours[kCallStrain];
        pairLevel = ours[kCallLevel];
        pairLetter = ours[kCallLetter];
    } else {
        key = theirLastBid(kCallStrain);
        pairLevel = theirLastBid(kCallLevel);
        pairLetter = theirLastBid(kCallLetter);
        // Over partner's redoubled weak notrump the opponents' escape suit is the key.
        if (g.auctionCharC == partnerLetter() && theirConvention("myJTBF") &&
            key == kNotrumpLetter && pairLevel == '1' && g.auctionFlagB &&
            g.callBidder == kDoubledMark && g.callLevel == '2') {
            // Only the key is replaced. The pair values still describe the notrump bid, but the
            // suit branches don't read them.
            key = theirLastBidStrain();
        }
    }

    // The order of tests inside a branch is the priority between suits, so moving one changes the
    // choice for hands that pass several.
    switch (key) {
        // 3. Over diamonds: spades, hearts, clubs.
        case kDiamondLetter:
            if (n.threeCard(kSpadeLetter, kHeartLetter, kClubLetter)) return choose(kSpadeLetter);
            if (n.excluded == kDiamondLetter && n.s == 3 && n.h == 3 && n.c == 3) {
                // The three-card rule has just refused this flat hand, and the long rule below
                // would always give spades, so the heart choice must be made first.
                return choose(g.callLevel >= '4' && ourSideFlagB() ? kHeartLetter : kSpadeLetter);
            }
            if (n.longRule(kSpadeLetter, kDiamondLetter, kHeartLetter, kClubLetter)) {
                return choose(kSpadeLetter);
            }
            if (n.either(kHeartLetter, kDiamondLetter, kSpadeLetter, kClubLetter)) {
                return choose(kHeartLetter);
            }
            if (n.either(kClubLetter, kDiamondLetter, kSpadeLetter, kHeartLetter)) {
                return choose(kClubLetter);
            }
            return kUnset;
        // 4. Over clubs: spades, hearts, diamonds.
        case kClubLetter:
            if (n.either(kSpadeLetter, kClubLetter, kHeartLetter, kDiamondLetter)) {
                return choose(kSpadeLetter);
            }
            if (n.either(kHeartLetter, kClubLetter, kSpadeLetter, kDiamondLetter)) {
                return choose(kHeartLetter);
            }
            if (n.either(kDiamondLetter, kClubLetter, kSpadeLetter, kHeartLetter)) {
                return choose(kDiamondLetter);
            }
            return kUnset;
        // 5. Over hearts: spades, diamonds, clubs.
        case kHeartLetter:
            if (n.either(kSpadeLetter, kHeartLetter, kClubLetter, kDiamondLetter)) {
                return choose(kSpadeLetter);
            }
            if (n.either(kDiamondLetter, kHeartLetter, kSpadeLetter, kClubLetter)) {
                return choose(kDiamondLetter);
            }
            if (n.either(kClubLetter, kHeartLetter, kSpadeLetter, kDiamondLetter)) {
                return choose(kClubLetter);
            }
            return kUnset;
        // 6. Over spades: hearts first, clubs with a 4-3-3-3 holding four spades.
        case kSpadeLetter:
            if (n.excluded == kSpadeLetter && n.h == 3 && n.d == 3) return choose(kHeartLetter);
            if (n.threeCard(kHeartLetter, kClubLetter, kDiamondLetter)) return choose(kHeartLetter);
            // This must precede the long rule for hearts, which also accepts 4-3-3-3 with four
            // spades. If clubs are excluded, that hand falls through and gets hearts.
            if (n.s == 4 && n.h == 3 && n.c == 3 && n.d == 3 && n.excluded != kSpadeLetter &&
                n.excluded != kClubLetter) {
                return choose(kClubLetter);
            }
            if (n.longRule(kHeartLetter, kSpadeLetter, kClubLetter, kDiamondLetter)) {
                return choose(kHeartLetter);
            }
            if (n.either(kDiamondLetter, kSpadeLetter, kHeartLetter, kClubLetter)) {
                return choose(kDiamondLetter);
            }
            if (n.either(kClubLetter, kSpadeLetter, kHeartLetter, kDiamondLetter)) {
                return choose(kClubLetter);
            }
            return kUnset;
        // 7. Over notrump: only over partner's weak 1NT doubled and redoubled for rescue.
        case kNotrumpLetter:
            if (pairLevel != '1' || pairLetter != kDoubledMark ||
                g.redoublerLetter != partnerLetter() || !ourConvention("myT12_14")) {
                return kUnset;
            }
            // Notrump has no length, so spades serve as the key suit: 4-3-3-3 with four spades
            // gives clubs, or diamonds when clubs are excluded.
            if (n.either(kClubLetter, kSpadeLetter, kDiamondLetter, kHeartLetter)) {
                return choose(kClubLetter);
            }
            if (n.either(kDiamondLetter, kSpadeLetter, kClubLetter, kHeartLetter)) {
                return choose(kDiamondLetter);
            }
            if (n.threeCard(kHeartLetter, kClubLetter, kDiamondLetter)) return choose(kHeartLetter);
            if (n.threeCard(kSpadeLetter, kClubLetter, kDiamondLetter)) return choose(kSpadeLetter);
            return kUnset;
        // 8.
        default:
            return kUnset;
    }
}

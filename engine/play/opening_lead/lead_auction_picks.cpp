/*
 * Turns the opponents' recorded calls and the leader's holding into an opening lead. Results
 * travel through the shared global: chosenSuit is the suit to lead, curSuit the suit being worked
 * on, and curCardIndex the card, counted from 1 for the highest. Searches run through suits 1 to 4
 * and mostly stop at the first match, so suit order breaks ties; a pick that finds nothing leaves
 * chosenSuit as it was. Several picks set only chosenSuit, and setLeadCardInChosenSuit can then
 * bring curSuit and curCardIndex into line with it.
 */
#include "engine/play/opening_lead/lead_auction_picks.h"

#include <string>
#include <utility>

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/play/opening_lead/equal_length_pair.h"
#include "engine/play/opening_lead/lead_auction_tests.h"
#include "engine/play/opening_lead/lead_memory.h"
#include "engine/play/opening_lead/lead_reads.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/signal_cards.h"

using namespace lead_terms;

namespace {

// On this rank scale the five is 4, one below its pip value, so compare ranks with constants and
// not with pips.
constexpr Rank kFive = 4;

bool sideSuit(Suit suit) {
    return suit != sharedGlobal().trumpSuit;
}
// Gives 0 for notrump, a blank or any other strain that is not a suit. Callers test for 0 before
// using the result as a suit.
Suit suitOf(char strain) {
    const std::int32_t index = strainIndex(strain);
    return inSuitRange(index) ? index : 0;
}
// The constant true lets a pick store its suit and report success in one return statement.
bool choose(Suit suit) {
    sharedGlobal().chosenSuit = suit;
    return true;
}

// Their records: last bid, calls A, D, E, F.
struct Theirs {
    char last = theirLastBid(kCallStrain), lastBy = theirLastBid(kCallLetter);
    char a = theirSavedCallA(kCallStrain), aBy = theirSavedCallA(kCallLetter);
    char d = theirSavedCallD(kCallStrain), dBy = theirSavedCallD(kCallLetter);
    char dLevel = theirSavedCallD(kCallLevel);
    char e = theirSavedCallE(kCallStrain), eBy = theirSavedCallE(kCallLetter);
    char f = oppBidRecF(kCallStrain), fBy = oppBidRecF(kCallLetter);
    char top = theirHighestSuitBid();
    char dummy = sharedGlobal().dummyLetter;
};

}  // namespace

// The given suit must itself hold three cards, or the answer is false whatever the other suits
// look like. The other suit must be unlisted and headed by the queen or better.
bool otherSuitHasTopSequence(std::int32_t suit) {
    if (!inSuitRange(suit) || len(suit) < 3) return false;
    for (Suit other = 1; other <= 4; ++other) {
        if (other != suit && !listed(other) && r(other, 1) >= kQueen && seatTopInSequence(other, 3)) {
            return true;
        }
    }
    return false;
}

// The suit already in chosenSuit is skipped, so the answer depends on that having been set first.
// Jack-high still counts as small here.
bool otherUnbidSuitIsSmallTripleton() {
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit != sharedGlobal().chosenSuit && !listed(suit) && len(suit) == 3 && r(suit, 1) <= kJack) {
            return true;
        }
    }
    return false;
}

// Compares against curSuit, not chosenSuit, and wants exactly four cards: a five-card suit does
// not count.
bool holdsOtherFourCardSuit() {
    const AGlobal& g = sharedGlobal();
    if (!inSuitRange(g.curSuit)) return false;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit != g.curSuit && g.actingHeldCounts[suit] == 4) return true;
    }
    return false;
}

bool allSuitsNamedInAuction() {
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (!listed(suit)) return false;
    }
    return true;
}

// The last bid, call A and their highest suit must be three different strains. The suit itself is
// only checked for being listed and not trumps; it is not matched against those three.
bool bidSuitLacksTopHonour(std::int32_t suit) {
    const Theirs t;
    return t.last != t.a && t.last != t.top && t.a != t.top && listed(suit) && sideSuit(suit) &&
           r(suit, 1) < kKing;
}

// Applies only when the opponents have no highest suit bid on record. A Q 10 x passes, while A J
// 10 x fails because the second card must be at least the queen.
bool holdsStrongTopInTheirSuit() {
    const Theirs t;
    if (t.top != kNoStrain) return false;
    // When callBidder made their last bid, call A supplies the suit instead.
    const char strain = t.lastBy == sharedGlobal().callBidder ? t.a : t.last;
    const Suit suit = suitOf(strain);
    if (suit == 0 || len(suit) < 4 || r(suit, 2) < kQueen || r(suit, 3) < kTen) return false;
    return r(suit, 1) == kAce;
}

// The two halves split on who made the last bid. If it was not dummy, only the first test can
// succeed, since the second returns false for that case; there the highest suit must match E or A,
// and for dummy's last bid it must match D or the last bid.
bool theirHighestSuitFromOtherCall() {
    const Theirs t;
    if (t.last != t.d && t.last != kNotrumpLetter && t.lastBy != t.dummy && isSuitLetter(t.d)) {
        return t.top == t.e || t.top == t.a;
    }
    if (t.a == t.e || t.lastBy != t.dummy || t.a == kNotrumpLetter || t.e == kUnset) return false;
    return t.top == t.d || t.top == t.last;
}

// Compares their highest suit with D when dummy bid last, and with E otherwise. If A equals E and
// the last bid equals D, both comparisons are skipped and the answer is false.
bool theirTopSuitDiffersFromRebid() {
    const Theirs t;
    // This exception must come first. With spades last from dummy, D at the three level in clubs,
    // A and E both hearts and spades highest, the general test below would return true, since
    // spades differ from clubs.
    if (t.last == kSpadeLetter && t.last != t.d && t.lastBy == t.dummy && t.dLevel == '3' &&
        t.top != t.d && theirTwoOverOneBit() && t.a == kHeartLetter && t.e == kHeartLetter) {
        return false;
    }
    const bool rebidPattern = t.a == t.e && t.last == t.d;
    if (t.last != kNotrumpLetter && t.lastBy == t.dummy && isSuitLetter(t.d) && !rebidPattern) {
        return t.top != t.d;
    }
    if (t.e == kUnset || t.e == kNotrumpLetter || t.a == kNotrumpLetter || t.lastBy == t.dummy ||
        rebidPattern) {
        return false;
    }
    return t.top != t.e;
}

// Declarer is taken to be whoever is not dummy. A strain that declarer named in call A and dummy
// then bid last gives false: hearts by declarer, raised by dummy as the last bid, is not credited
// to declarer.
bool strainBidByDeclarer(char strain) {
    const Theirs t;
    if (strain == t.last && t.lastBy != t.dummy) return true;
    if (strain != t.last && t.lastBy != t.dummy && strain == t.d && strain != t.a) return true;
    return t.aBy != t.dummy && strain == t.a && strain != t.last;
}

bool dummyNeverBidContractStrain() {
    const Theirs t;
    // Without a valid dummy letter the seat comparisons below mean nothing, so the answer is
    // false.
    if (seatNumber(t.dummy) == 0) return false;
    const char c = sharedGlobal().finalContract[kCallStrain];
    if ((t.lastBy == t.dummy && t.last == c) || (t.aBy == t.dummy && t.a == c) ||
        (t.eBy == t.dummy && t.e == c) || (t.fBy == t.dummy && t.f == c)) {
        return false;
    }
    // Call D matters only when dummy made the last bid. It must then also be dummy's and in
    // another strain for the answer to stay true.
    return !(t.lastBy == t.dummy && (t.dBy != t.dummy || t.d == c));
}

// The left opponent is taken from bidderSeat, which must hold a valid seat beforehand. Only the
// last bid and calls D and A are searched; 0 means no match.
std::int32_t longestSuitBidByLeftOpponent() {
    const AGlobal& g = sharedGlobal();
    const Suit longest = longestSuit();
    if (!inSuitRange(longest) || !inSeatRange(g.bidderSeat)) return 0;
    const char lho = seatLetter(lhoOf(g.bidderSeat));
    const char strain = strainChar(longest);
    const Theirs t;
    if ((t.last == strain && t.lastBy == lho) || (t.d == strain && t.dBy == lho) ||
        (t.a == strain && t.aBy == lho)) {
        return longest;
    }
    return 0;
}

// The longest suit decides which voids are considered. A second void is reported only when their
// highest suit is the first candidate: with long spades, a diamond void is returned only if their
// highest suit is clubs. A spade void is not reported at all, and 0 means nothing to show.
std::int32_t voidSuitToShow() {
    const AGlobal& g = sharedGlobal();
    const Theirs t;
    const auto dealtVoid = [&](Suit suit) { return g.workSuitLengths[suit] == 0; };
    switch (longestSuit()) {
        case kSpades:
        case kHearts:
            if (dealtVoid(kClubs) && t.top != kClubLetter && t.a != kClubLetter) return kClubs;
            if (dealtVoid(kDiamonds) && t.top == kClubLetter) return kDiamonds;
            return 0;
        case kClubs:
            if (dealtVoid(kDiamonds) && t.top != kDiamondLetter && t.a != kDiamondLetter) {
                return kDiamonds;
            }
            if (dealtVoid(kHearts) && t.top == kDiamondLetter) return kHearts;
            return 0;
        case kDiamonds:
            if (dealtVoid(kClubs) && t.top != kClubLetter && t.a != kClubLetter) return kClubs;
            if (dealtVoid(kHearts) && t.top == kClubLetter) return kHearts;
            return 0;
        default:
            return 0;
    }
}

// Trumps are not excluded here, unlike in the king tripleton pick.
bool pickUnbidKingDoubleton() {
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (!listed(suit) && len(suit) == 2 && r(suit, 1) == kKing) return choose(suit);
    }
    return false;
}

// The suit must be listed but not credited to dummy. dummyNamedSuitInAuction ignores the contract
// strain and a weak-two system's two clubs, so such a club call by dummy does not rule clubs out.
bool pickBidSuitJackTenDoubleton() {
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (sideSuit(suit) && listed(suit) && !dummyNamedSuitInAuction(suit) && len(suit) == 2 &&
            r(suit, 1) == kJack && r(suit, 2) == kTen) {
            return choose(suit);
        }
    }
    return false;
}

// Looks for an alternative to the current chosenSuit, which is skipped, and replaces it when one
// is found.
bool pickUnbidSmallFourCardSuit() {
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit != sharedGlobal().chosenSuit && !listed(suit) && len(suit) == 4 && r(suit, 1) <= kTen) {
            return choose(suit);
        }
    }
    return false;
}

// K J x qualifies, but K Q x does not, because the second card may be no higher than the jack.
bool pickUnbidKingTripleton() {
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (sideSuit(suit) && !listed(suit) && len(suit) == 3 && r(suit, 1) == kKing &&
            r(suit, 2) <= kJack) {
            return choose(suit);
        }
    }
    return false;
}

// A bare ace qualifies too, as the length test is two or fewer. A K and A Q are turned down by the
// limit on the second card.
bool pickUnbidAceDoubleton() {
    AGlobal& g = sharedGlobal();
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (!listed(suit) && r(suit, 1) == kAce && len(suit) <= 2 && r(suit, 2) <= kJack) {
            g.chosenSuit = suit;
            g.curSuit = suit;
            g.curCardIndex = 1;
            // Suit and card index are already in place when the lead rank is remembered; keep this
            // call after those writes.
            rememberLeadRankBySeatAndSuit();
            return true;
        }
    }
    return false;
}

bool pickUnbidFourCardSuitWithTwoBidSuits() {
    AGlobal& g = sharedGlobal();
    int listedSuits = 0;
    for (Suit suit = 1; suit <= 4; ++suit) listedSuits += listed(suit) ? 1 : 0;
    if (listedSuits != 2) return false;
    // Set before the search, so the index stays at 4 even when no suit is found and the function
    // returns false.
    g.curCardIndex = 4;
    const Suit longest = longestSuit();
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (listed(suit) || suit == longest || workHandLength(suit) < 4 ||
            workHandRank(suit, 1) >= kAce) {
            continue;
        }
        // Touching top cards switch from the fourth card to the highest: Q J x x gives index 1, Q
        // 10 x x keeps 4.
        if (workHandRank(suit, 2) == workHandRank(suit, 1) - 1) g.curCardIndex = 1;
        return choose(suit);
    }
    return false;
}

// Does not care how many suits are listed, but caps the suit at nine-high: 9 8 x x gives index 1,
// 9 7 x x gives 4. As in the two-suit pick, the index is 4 even after a failed search.
bool pickUnbidLowFourCardSuit() {
    AGlobal& g = sharedGlobal();
    g.curCardIndex = 4;
    const Suit longest = longestSuit();
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (listed(suit) || suit == longest || workHandLength(suit) < 4 ||
            workHandRank(suit, 1) > kNine) {
            continue;
        }
        if (workHandRank(suit, 2) == workHandRank(suit, 1) - 1) g.curCardIndex = 1;
        return choose(suit);
    }
    return false;
}

// Needs chosenSuit set first; outside the suit range nothing changes. Without touching top cards
// it takes the lowest of up to four cards, otherwise the fourth: K 8 3 gives index 3, and K 9 7 4
// 2 gives 4. Against a trump contract an ace is always led from the top.
void setLeadCardInChosenSuit() {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.chosenSuit;
    if (!inSuitRange(suit)) return;
    g.curSuit = suit;
    const int n = len(suit);
    // The kNoCard test keeps an empty suit out of the touching-cards case.
    if ((g.trumpContract && r(suit, 1) == kAce) || (r(suit, 1) != kNoCard && seatTopTwoTouch(suit))) {
        g.curCardIndex = 1;
    } else {
        g.curCardIndex = n <= 4 ? n : 4;
    }
}

// Expects at least two trumps, since any holding shorter than four gets index 2.
void leadTrumpSecondOrFourth(Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.chosenSuit = g.trumpSuit;
    g.curSuit = g.trumpSuit;
    g.curCardIndex = len(g.trumpSuit) >= 4 ? 4 : 2;
    decided = 1;
}

// With no touching top cards, three trumps give index 2, five give 4, and two or four give the
// lowest card. The n > 1 test keeps a singleton at index 1 instead of 0.
void leadTrumpByParity(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    g.chosenSuit = trumps;
    g.curSuit = trumps;
    const int n = len(trumps);
    if (seatTopTwoTouch(trumps)) {
        g.curCardIndex = 1;
    } else {
        g.curCardIndex = n % 2 == 1 && n > 1 ? n - 1 : n;  // one above the lowest from odd
    }
    decided = 1;
}

// decided is only ever raised here; when no suit fits, it keeps the caller's value.
void pickUnbidSmallTripleton(Flag& decided) {
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (sideSuit(suit) && !listed(suit) && len(suit) == 3 && r(suit, 1) <= kTen) {
            choose(suit);
            decided = 1;
            return;
        }
    }
}

// The card index is not set, so the caller has to supply it. Any kind other than 1 or 2 matches
// nothing.
void pickUnbidShortSuit(bool allowHigh, std::int32_t kind, Flag& decided) {
    AGlobal& g = sharedGlobal();
    // Declared ahead of the curSuit write below and tied to this scope, so it must stay above the
    // loop.
    CurSuitGuard keep;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (!sideSuit(suit) || listed(suit)) continue;
        const bool singleton = kind == 1 && len(suit) == 1 && r(suit, 1) < kQueen;
        const bool doubleton =
            kind == 2 && len(suit) == 2 && r(suit, 1) <= (allowHigh ? kQueen : kTen);
        if (!singleton && !doubleton) continue;
        g.chosenSuit = suit;
        decided = 1;
        g.curSuit = suit;
        rememberLeadRankBySeatAndSuit();
        return;
    }
}

void pickUnbidTouchingHonourSuit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    for (Suit suit = 1; suit <= 4; ++suit) {
        const Rank top = r(suit, 1);
        if (!sideSuit(suit) || listed(suit) || top < kTen || !seatTopTwoTouch(suit)) continue;
        // A suit headed by the ten or jack needs five cards; from the queen up, length does not
        // matter.
        if (len(suit) < 5 && top < kQueen) continue;
        // The top two are known to touch by now, so an ace on top means ace and king. That holding
        // is led only with one of the extra reasons below.
        const bool aceKing = top == kAce;
        if (aceKing && !(g.callLevel >= '6' || theirSideBidStayman() ||
                         strainIndex(ourLastCall(kCallStrain)) == suit || handHeldCount(suit) >= 4)) {
            continue;
        }
        g.chosenSuit = suit;
        decided = 1;
        // From 10 9 7 5 2 the fourth card is a five, so it is led; from 10 9 8 7 3 the fourth is a
        // seven and the ten goes instead.
        g.curCardIndex = top == kTen && r(suit, 4) <= kFive ? 4 : 1;
        return;
    }
}

// Aims at a singleton in a suit dummy named, with three or more trumps in hand. It gives up when
// the opponents hold all four aces, because then partner has none.
void leadSingletonInWeakTwoSuit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    for (Suit suit = 1; suit <= 4 && !decided; ++suit) {
        if (!sideSuit(suit)) continue;
        // Written for each side suit tried, so curSuit is left on the last one visited even when
        // nothing is chosen. If decided is already set on entry, the loop does not run.
        g.curSuit = suit;
        if (len(suit) == 1 && r(suit, 1) != kAce && g.bidderPoints <= 10 &&
            len(g.trumpSuit) >= 3 && dummyNamedSuitInAuction(suit) && !opponentsHoldAllAces()) {
            g.chosenSuit = suit;
            g.curCardIndex = 1;
            decided = 1;
            rememberLeadRankBySeatAndSuit();
        }
    }
}

// First tries an unlisted king-queen suit, unless the given top or the chosen suit is already high
// enough. Failing that, if our last bid was the leader's own and in the longest suit, it tries a
// nine-high or lower doubleton. Only chosenSuit changes, so the card must be set afterwards.
void switchToKingQueenOrDoubleton(std::int32_t top) {
    AGlobal& g = sharedGlobal();
    if (top != kAce && r(g.chosenSuit, 1) < kKing) {
        for (Suit suit = 1; suit <= 4; ++suit) {
            if (suit != g.chosenSuit && !listed(suit) && r(suit, 1) == kKing && r(suit, 2) == kQueen) {
                g.chosenSuit = suit;
                return;
            }
        }
    }
    const CallChars ours = ourLastBidCopy();
    const Suit longest = longestSuit();
    // suitOf gives 0 for notrump or a blank, which would equal a longest suit of 0; the separate
    // zero test stops that false match.
    if (ours[kCallLetter] != g.actingLetter || suitOf(ours[kCallStrain]) != longest ||
        longest == 0) {
        return;
    }
    // A six-card major headed by A K, K Q or Q J, with four trumps, is kept rather than traded for
    // a doubleton.
    const bool strongLongMajor =
        theirSideBidStayman() && (longest == kSpades || longest == kHearts) &&
        workHandLength(g.trumpSuit) >= 4 && workHandRank(longest, 2) >= kJack &&
        workHandRank(longest, 2) == workHandRank(longest, 1) - 1 && workHandLength(longest) >= 6;
    if (strongLongMajor) return;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit != longest && !listed(suit) && suit != g.chosenSuit && len(suit) == 2 &&
            r(suit, 1) <= kNine) {
            g.chosenSuit = suit;
            return;
        }
    }
}

// A chosen diamond suit is never switched. The new suit must be unlisted and ten-high or lower:
// with spades chosen, pair "sd" and diamonds headed by the nine, the lead moves to diamonds.
bool switchLeadWithinEqualPair() {
    AGlobal& g = sharedGlobal();
    const std::string pair = equalLengthSuitPair();
    const Suit chosen = g.chosenSuit;
    Suit to = 0;
    if (chosen == kSpades && (pair == "sc" || pair == "sd" || pair == "sh")) {
        to = pair[1] == 'c' ? kClubs : pair[1] == 'd' ? kDiamonds : kHearts;
    } else if (chosen == kHearts && pair == "sh") {
        to = kSpades;
    } else if (chosen == kHearts && (pair == "hd" || pair == "hc")) {
        to = pair[1] == 'd' ? kDiamonds : kClubs;
    } else if (chosen == kClubs && pair == "cd") {
        to = kDiamonds;
    }
    // The zero test has to come first, so that no card is looked up when there is no target suit.
    if (to == 0 || r(to, 1) > kTen || listed(to)) return false;
    g.chosenSuit = to;
    return true;
}

// Call A names the suit, and four cards in it are required. The aces looked for are spades then
// hearts over clubs, spades then clubs over diamonds, and diamonds then clubs over hearts. Once
// the suit is accepted the result is true, even with neither ace held.
bool leadOpponentsSuitWithAceSignal() {
    AGlobal& g = sharedGlobal();
    const char a = theirSavedCallA(kCallStrain);
    const Suit theirs = suitOf(a);
    if (theirs == 0 || theirs == kSpades || workHandLength(theirs) < 4) return false;
    // By their suit: the ace to show with a signal card, else the ace to show by the low card.
    const Suit signalAce = theirs == kHearts ? kDiamonds : kSpades;
    const Suit otherAce = theirs == kClubs ? kHearts : kClubs;
    g.curSuit = theirs;
    g.chosenSuit = theirs;
    if (workHandRank(signalAce, 1) == kAce) {
        // The flag is only there to satisfy the call; its value is dropped, as this function
        // reports through its return value.
        Flag decided = 0;
        chooseSignalCard(decided);
        g.signalSuit = signalAce;
        recordSeatSuit();
        return true;
    }
    // An index equal to the length is the lowest card.
    g.curCardIndex = len(theirs);
    if (workHandRank(otherAce, 1) == kAce) {
        g.signalSuit = otherAce;
        recordSeatSuit();
    }
    return true;
}

void leadControlSuitOrDummySuit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit chosen = g.chosenSuit;
    // An earlier non-trump choice stands if its control flag is clear, or if it is unlisted with
    // the king as second card, which means ace-king. A trump choice is always reconsidered.
    if (decided && chosen != g.trumpSuit &&
        (!suitControlFlagByLetter(strainChar(chosen)) || (!listed(chosen) && r(chosen, 2) == kKing))) {
        return;
    }
    // There is no break, so a later match overwrites an earlier one: if clubs and hearts both
    // qualify, hearts are led.
    for (char strain : {kClubLetter, kDiamondLetter, kHeartLetter, kSpadeLetter}) {
        const Suit suit = suitOf(strain);
        if (strain == g.callStrain || strainBidByDeclarer(strain) || len(suit) == 0 ||
            !suitControlFlagByLetter(strain)) {
            continue;
        }
        g.chosenSuit = suit;
        decided = 1;
        setLeadCardInChosenSuit();
    }
    // Also true when decided was set on entry and the loop found nothing, in which case the
    // earlier choice stays.
    if (decided) return;
    const Theirs t;
    // The order is the preference: dummy's last bid first, then D, A and E. This fallback sets
    // suit and card but leaves decided clear.
    const std::pair<char, char> calls[] = {{t.last, t.lastBy}, {t.d, t.dBy}, {t.a, t.aBy}, {t.e, t.eBy}};
    for (const auto& [strain, by] : calls) {
        if (by == t.dummy && strain != g.callStrain && suitOf(strain) != 0) {
            g.chosenSuit = suitOf(strain);
            setLeadCardInChosenSuit();
            return;
        }
    }
}

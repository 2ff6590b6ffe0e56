// The lead by auction type from the longest suit: its card by the lead-card table, a top
// sequence elsewhere, five-four hands, small doubletons, partner's minor after partner's
// notrump, fourth best with a singleton instead, and the unbid suits by their holding.
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/play/opening_lead/lead_auction_picks.h"
#include "engine/play/opening_lead/lead_auction_tests.h"
#include "engine/play/opening_lead/lead_by_auction_rules.h"
#include "engine/play/opening_lead/lead_card_by_holding.h"
#include "engine/play/opening_lead/lead_card_in_suit.h"
#include "engine/play/opening_lead/lead_memory.h"
#include "engine/play/opening_lead/lead_pattern_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"

namespace {

using lead_terms::len;
using lead_terms::listed;
using lead_terms::r;
using lead_terms::touch;

// The hand as dealt (the same cards as held at the opening lead).
Rank dealt(Suit suit, int slot) {
    return workHandRank(suit, slot);
}
int dealtLength(Suit suit) {
    return workHandLength(suit);
}

bool leaderMadeOurLastBid(const AuctionLeadState& s) {
    return isSetLetter(s.ob) && s.ob == sharedGlobal().actingLetter;
}

bool smallTrumps(const AuctionLeadState& s, int most) {
    return len(s.trumps) <= most && topOf(s.trumps) <= kNine;
}

bool leadAndRemember(AuctionLeadState& s, Suit suit) {
    if (!leadCard(s, suit, 1)) return false;
    rememberLeadRankBySeatAndSuit();
    return true;
}

// A lead maker's pick with a flag of its own: its suit in chosenSuit, nothing decided here.
bool picksShortSuit(bool allowHigh, int kind) {
    Flag found = 0;
    pickUnbidShortSuit(allowHigh, kind, found);
    return found != 0;
}

// Three in a row with a gap below (A-K-J, K-Q-T, Q-J-9, J-T-8, T-9-7), from the ten up.
bool topPairWithGapBelow(Suit suit) {
    const Rank top = r(suit, 1);
    return top >= kTen && r(suit, 2) == top - 1 && r(suit, 3) == top - 3;
}

// The longest suit by the lead-card table; a broken top sequence elsewhere when their
// notrump strength says so; a short suit to ruff, or the long suit itself, afterwards.
void leadLongestSuit(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    const Suit l = s.longest;
    g.curSuit = l;
    if (!listed(l)) leadCardByHolding(s.decided);
    const bool byHolding = s.decided != 0;
    if (byHolding) {
        g.chosenSuit = l;
    } else {
        // A top sequence with a gap in an unbid suit, when their opening strength allows.
        const bool strongNotrump = theirStrongOpeningMark();
        if ((s.as == kNotrumpLetter) == strongNotrump) {
            const bool longSuitWeak = s.longestLength < 5 || listed(l) || dealt(l, 2) <= kNine;
            for (Suit i = 1; i <= 4; ++i) {
                if (listed(i)) continue;
                g.curSuit = i;
                if (topPairWithGapBelow(i) && (longSuitWeak || dealtLength(i) >= 5) &&
                    leadCard(s, i, 1)) {
                    break;
                }
            }
        }
    }
    if (!s.decided) {
        g.chosenSuit = g.curSuit;
        return;
    }
    if (g.curSuit == l && g.chosenSuit != s.trumps) {
        // King-fifth and nothing else: a small unbid doubleton; else a singleton to ruff.
        if (topOf(l) == kKing && r(l, 2) <= kJack && len(l) >= 5 && picksShortSuit(false, 2)) {
            leadCard(s, g.chosenSuit, 1);
        } else if (pickSideSingleton() && dealtTrumpsAllowRuff(s)) {
            const Suit singleton = g.chosenSuit;
            leadCard(s, singleton, 1);
            if (leaderMadeOurLastBid(s)) {
                g.signalSuit = singleton;
                recordSeatSuit();
            }
        } else {
            g.chosenSuit = l;
            g.curSuit = l;
        }
        // The second card from a broken long suit: a doubleton up to the queen instead.
        if (g.curSuit == l && g.curCardIndex == 2 && topOf(l) != kAce &&
            picksShortSuit(true, 2)) {
            leadCard(s, g.chosenSuit, 1);
        }
        return;
    }
    // A strong unbid long suit of our own beats the sequence from a shorter suit.
    const Suit chosen = g.chosenSuit;
    if (!listed(l) && l != chosen && s.longestLength >= 5 && len(chosen) >= 4 &&
        len(g.curSuit) < s.longestLength && dealt(l, 2) >= kJack && !leaderMadeOurLastBid(s)) {
        leadCard(s, l, 4);
    }
}

// Five-four hands: a singleton in their weak-two suit, an ace doubleton against notrump
// bidding, a small doubleton beside the leader's own long suit, their first suit against a
// game, else the four-card suit with honours or the long suit.
void leadFromFiveFour(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    const Suit l = s.longest;
    // A singleton in dummy's weak-two suit with few trumps.
    if (len(s.trumps) <= 3) leadSingletonInWeakTwoSuit(s.decided);
    // Against their notrump bidding: an unbid ace doubleton.
    const bool notrumpBidding = s.ts == kNotrumpLetter;
    if (!s.decided && notrumpBidding && pickUnbidAceDoubleton()) s.decided = 1;
    // The leader bid the long suit: a small unbid doubleton.
    if (!s.decided && !notrumpBidding && leaderMadeOurLastBid(s) &&
        s.os == suitStrainLetter(l)) {
        for (Suit i = 1; i <= 4; ++i) {
            g.curSuit = i;
            if (i != s.trumps && topOf(i) <= kNine && !listed(i) && len(i) == 2 &&
                leadAndRemember(s, i)) {
                break;
            }
        }
    }
    // Their game after a one-level start: three small of their first suit with a trump or none.
    const Suit first = g.auctionSuits[1];
    if (!s.decided && g.callLevel <= '5' && s.tl == '1' && topOf(l) == kAce &&
        r(l, 2) < kKing && theirSeatMark() != ' ' && isGameContract() &&
        g.auctionSuits[1] != g.auctionSuits[2] && inSuitRange(first) && first != s.trumps &&
        first != l && ourStage() == 1 && len(first) >= 3 && topOf(first) <= kNine &&
        len(s.trumps) <= 1) {
        leadAndRemember(s, first);
    }
    // An unbid four-card suit with two honours; the long suit when it is better.
    if (s.decided) return;
    for (Suit i = 1; i <= 4; ++i) {
        if (i == l || listed(i) || len(i) < 4 || r(i, 2) < kTen) continue;
        if (topOf(i) == kAce && r(i, 2) != kKing) continue;
        leadCard(s, i, touch(i) ? 1 : 4);
        const bool dealtLongTouch = dealtLength(l) >= 5 && dealt(l, 2) == dealt(l, 1) - 1;
        const bool dealtOtherTouch = dealt(i, 2) == dealt(i, 1) - 1;
        const bool acol = theirConvention("myACOLF");
        if (dealtLongTouch && !dealtOtherTouch && !listed(l)) {
            leadCard(s, l, 1);
        } else if (s.ts == suitStrainLetter(l) && l != s.trumps && topOf(l) == kAce &&
                   (s.ts != kClubLetter || !acol)) {
            leadCard(s, l, 1);
        } else if (dealtLength(l) >= 5 && dealt(l, 1) >= kJack && dealt(i, 2) <= kTen &&
                   !listed(l)) {
            leadCard(s, l, 4);
        }
        return;
    }
}

// Small doubletons outside their suits; a singleton below the queen replaces one. False when
// no doubleton was taken.
bool leadDoubleton(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    const Suit l = s.longest;
    // Strong trumps against their second suit: the fourth of the long suit.
    if (len(s.trumps) >= 4 && topOf(s.trumps) >= kKing && theirHighestSuitFromOtherCall()) {
        return leadCard(s, l, 4);
    }
    for (Suit i = 1; i <= 4; ++i) {
        g.curSuit = i;
        if (i == s.trumps || topOf(i) >= kQueen || dummyNamedSuitInAuction(i)) continue;
        if (len(i) != 2) continue;
        leadCard(s, i, 1);
        Suit lead = i;
        if (topOf(i) == kJack) {
            // From jack-small, the last other small unbid doubleton.
            for (Suit j = 1; j <= 4; ++j) {
                if (j != i && dealtLength(j) == 2 && topOf(j) <= kTen && !listed(j)) lead = j;
            }
            g.curSuit = lead;
            if (r(l, 2) >= kTen && len(l) >= 5 && topOf(l) != kAce && !listed(l) &&
                topOf(lead) >= kJack) {
                leadAndEnd(s, l, 4);
                return true;
            }
        }
        leadAndRemember(s, lead);
        // A very weak hand with small major trumps ruffs a side singleton.
        if (g.bidderHcp <= 5 && smallTrumps(s, 3) &&
            (s.trumps == kSpades || s.trumps == kHearts) && pickSideSingleton() &&
            (g.chosenSuit == kClubs || g.chosenSuit == kDiamonds ||
             theirConvention("myACOLF"))) {
            for (Suit j = 1; j <= 4; ++j) {
                if (j != s.trumps && len(j) == 1) {
                    leadCard(s, j, 1);
                    break;
                }
            }
        }
        // A low unbid singleton rather than the doubleton.
        if (picksShortSuit(false, 1)) leadCard(s, g.chosenSuit, 1);
        return true;
    }
    return false;
}

// A long suit not headed by the ace: their minor held four long with a top sequence after
// partner's notrump; else, with or without it, an unbid ace doubleton, or a small trump
// doubleton after their jump shift to notrump. True when the lead is fixed.
bool leadAfterPartnersNotrump(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    if (g.curSuit == s.trumps || !g.trumpContract || dealt(s.longest, 1) == kAce) return false;
    const bool partnersNotrump =
        s.os == kNotrumpLetter && isSetLetter(s.ob) && s.ob == partnerLetter();
    const auto strongMinor = [&](Suit minor, char letter) {
        return s.ts == letter && dealtLength(minor) >= 4 && dealt(minor, 1) >= kJack &&
               dealt(minor, 3) == dealt(minor, 1) - 2;
    };
    // After partner's notrump: their minor, four long with the top of a sequence.
    if (partnersNotrump && strongMinor(kClubs, kClubLetter)) return leadCard(s, kClubs, 1);
    if (partnersNotrump && strongMinor(kDiamonds, kDiamondLetter)) {
        return leadCard(s, kDiamonds, 1);
    }
    // An unbid ace doubleton.
    if (pickUnbidAceDoubleton()) {
        s.decided = 1;
        return true;
    }
    // After their jump shift to notrump, a small trump doubleton.
    if (s.ts == kNotrumpLetter && s.tb == rhoSeatLetter() && g.auctionFlagB &&
        anOpponentMadeJumpShift() && len(s.trumps) == 2 && topOf(s.trumps) <= kNine &&
        s.theirTop != kNoStrain) {
        leadCard(s, s.trumps, 1);
    }
    return false;
}

// The card of the long suit by its own holding, or a short suit instead.
void leadLongSuitByHolding(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    const Suit l = s.longest;
    g.curSuit = l;
    const bool allNamed = allSuitsNamedInAuction();
    if (!listed(l) || allNamed) {
        leadFromFourSmallCards(s.decided);
        if (s.decided) {
            g.chosenSuit = l;
            return;
        }
    }
    if (listed(l) && !allNamed) return;
    if (len(l) < 5 && topOf(l) > kNine) return;
    g.chosenSuit = l;
    const Rank top = topOf(l);
    // The top of touching honours.
    if (top >= kTen && touch(l)) {
        leadCard(s, l, 1);
        return;
    }
    // A slam bid on their minor and dummy's one-level start: a small trump.
    if (g.callLevel == '6' && (top == kKing || top == kQueen) && r(l, 2) <= kTen &&
        len(s.trumps) >= 2 && len(s.trumps) <= 4 && topOf(s.trumps) <= kNine && s.ts < 'e' &&
        s.ts != s.theirTop && s.tl == '1' && s.tb == g.dummyLetter) {
        leadTrumpSecondOrFourth(s.decided);
        return;
    }
    // Four in sequence from the top.
    if (r(l, 4) != kNoCard && r(l, 4) == top - 3) {
        leadCard(s, l, 1);
        return;
    }
    // A strong minor in a five-four hand: the low unbid four-card suit.
    if (dealt(l, 1) >= kTen && (l == kClubs || l == kDiamonds) && isFiveFour() &&
        pickUnbidLowFourCardSuit()) {
        const Suit four = g.chosenSuit;
        leadCard(s, four, g.curCardIndex);
        return;
    }
    // A weak long suit in a near-worthless hand: a small doubleton, led at once.
    if (top <= kTen && g.bidderHcp <= 3 && s.ts != kNotrumpLetter && picksShortSuit(false, 2)) {
        leadAndEnd(s, g.chosenSuit, 1);
        return;
    }
    // Their Stayman and a ten-high long suit: the other major, led at once.
    const Suit otherMajor = suitOfStrainLetter(otherMajorThanTheirStrain());
    if (g.callLevel <= '5' && theirSideBidStayman() && top >= kTen && r(l, 2) <= kNine &&
        (s.trumps == kSpades || s.trumps == kHearts) && len(otherMajor) > 0) {
        const bool honours = topOf(otherMajor) >= kJack && touch(otherMajor);
        leadAndEnd(s, otherMajor, honours ? 1 : lowestSlot(otherMajor));
        return;
    }
    // An honour and small cards: a small unbid three-card suit.
    if (r(l, 2) <= kEight && top >= kJack) {
        Flag found = 0;
        pickUnbidSmallTripleton(found);
        if (found) {
            const Suit three = g.chosenSuit;
            leadCard(s, three, touch(three) ? 1 : topOf(three) == kTen ? 3 : 2);
            return;
        }
    }
    // A singleton below the king with trump control, in a suit declarer did not bid.
    if (hasSingleton() && pickSideSingleton() && topOf(g.chosenSuit) < kKing &&
        trumpKingOrGuardedAce() && !declarerBidSideSuit(g.chosenSuit)) {
        leadCard(s, g.chosenSuit, 1);
        return;
    }
    leadCard(s, l, 4);
}

// A broken honour suit: the second card of an unbid interior sequence. True when taken.
bool leadInteriorSequence(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    if (s.longestLength < 5 || topOf(g.curSuit) < kTen || r(g.curSuit, 2) > kNine) return false;
    return findInteriorSequenceSuit() && leadCard(s, g.chosenSuit, 2);
}

// King-fifth against their notrump bidding: the lowest of an unbid king tripleton.
bool leadKingTripleton(AuctionLeadState& s) {
    const AGlobal& g = sharedGlobal();
    const Suit c = g.curSuit;
    if (s.ts != kNotrumpLetter || topOf(c) != kKing || r(c, 2) > kJack || len(c) < 5) {
        return false;
    }
    return pickUnbidKingTripleton() && leadCard(s, g.chosenSuit, 3);
}

// Fourth best from the long suit, or a singleton beside weak trumps instead.
void leadFourthBestOrSingleton(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    const Suit c = g.curSuit;
    if (listed(c) && c != s.trumps && !allSuitsNamedInAuction()) return;
    if (len(c) <= 4 && topOf(c) >= kTen) return;
    {
        // An interior sequence elsewhere only keeps the lead already chosen: the finder's suit
        // does not take over, since the card index was chosen for the lead's own suit.
        const Suit kept = g.chosenSuit;
        const bool interior = findInteriorSequenceSuit();
        g.chosenSuit = kept;
        if (interior) return;
    }
    g.chosenSuit = c;
    if (topOf(c) >= kJack && r(c, 2) <= kNine) {
        // An honour with small cards: a side singleton with a modest hand.
        for (Suit i = 1; i <= 4; ++i) {
            g.curSuit = i;
            if (i != s.trumps && len(i) == 1 && g.bidderPoints <= 10 && leadAndRemember(s, i)) {
                break;
            }
        }
    } else if (c != s.trumps && dealtLength(c) >= 5) {
        Flag byHolding = 0;
        if (c == s.longest) leadCardByHolding(byHolding);
        if (!byHolding) {
            const Rank d1 = dealt(c, 1);
            const bool top = (d1 >= kTen && dealt(c, 2) == d1 - 1) || dealt(c, 3) == d1 - 2;
            leadCard(s, c, top ? 1 : 4);
        }
    }
    if (g.curCardIndex != 4) return;
    const Suit before = g.chosenSuit;
    if (pickSideSingleton() && !listed(g.chosenSuit) && smallTrumps(s, 2) &&
        g.bidderHcp <= 11) {
        leadCard(s, g.chosenSuit, 1);
    } else {
        g.chosenSuit = before;
    }
}

// The lead-card table on each unbid suit; a short suit beside ace-king is passed over when
// their weak notrump auction leaves time.
void leadUnbidSuitByHolding(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    const Suit lastCallSuit = suitOfStrainLetter(ourLastCall(kCallStrain));
    for (Suit i = 1; i <= 4; ++i) {
        if (listed(i)) continue;
        g.curSuit = i;
        leadCardByHolding(s.decided);
        if (!s.decided) continue;
        if (s.sequenceTop == kAce && g.callLevel <= '5' && !theirSideBidStayman() &&
            lastCallSuit != i && len(i) <= 3) {
            s.decided = 0;
            continue;
        }
        g.chosenSuit = i;
        return;
    }
}

}  // namespace

void leadByAuctionLongSuitRules(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    const Suit l = s.longest;
    if (!s.decided && l != 0 && l != s.trumps) {
        // 33. The longest suit by the lead-card table, or a gapped sequence elsewhere.
        leadLongestSuit(s);
        if (s.decided) return;
        // 34. Five-four hands.
        if (isFiveFour()) leadFromFiveFour(s);
        // 35. Small doubletons.
        if (!s.decided && leadDoubleton(s)) return;
        // 36. Their minor after partner's notrump;
        // 37. an ace doubleton;
        // 38. a trump doubleton.
        if (!s.decided && leadAfterPartnersNotrump(s)) return;
        // 39. The longest suit by its own holding (not from an ace-headed long suit).
        const bool skipToUnbid = g.curSuit == s.trumps || (g.trumpContract && dealt(l, 1) == kAce);
        if (!skipToUnbid) {
            if (!s.decided) leadLongSuitByHolding(s);
            if (s.ended) return;
            // 40. The second card of an unbid interior sequence.
            if (s.decided && leadInteriorSequence(s)) return;
            // 41. A king tripleton against their notrump bidding.
            if (s.decided && leadKingTripleton(s)) return;
            // 42. Fourth best, or a singleton with weak trumps.
            if (s.decided) leadFourthBestOrSingleton(s);
        }
    }
    // 43. The unbid suits by the lead-card table.
    if (!s.decided) leadUnbidSuitByHolding(s);
}

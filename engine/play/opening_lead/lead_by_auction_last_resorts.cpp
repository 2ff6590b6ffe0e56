// The last section of the lead by auction type: the fourth suit after they bid three, the
// only unbid long suit, trumps against their fit, the control suits, four-card honour suits,
// the leader's equal-length suits, and short suits and trumps as last resorts.
#include <string>

#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/resets.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"
#include "engine/play/opening_lead/equal_length_pair.h"
#include "engine/play/opening_lead/lead_auction_picks.h"
#include "engine/play/opening_lead/lead_auction_tests.h"
#include "engine/play/opening_lead/lead_by_auction_rules.h"
#include "engine/play/opening_lead/lead_card_in_suit.h"
#include "engine/play/opening_lead/lead_memory.h"
#include "engine/play/opening_lead/lead_pattern_tests.h"
#include "engine/play/opening_lead/opponents_system_lead.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

using lead_terms::len;
using lead_terms::listed;
using lead_terms::r;
using lead_terms::run3;
using lead_terms::touch;

Rank dealt(Suit suit, int slot) {
    return workHandRank(suit, slot);
}

bool isMajor(Suit suit) {
    return suit == kSpades || suit == kHearts;
}
bool isMinor(Suit suit) {
    return suit == kClubs || suit == kDiamonds;
}
bool isMajorOrNotrump(char strain) {
    return strain == kHeartLetter || strain == kSpadeLetter || strain == kNotrumpLetter;
}

bool ourSideSilent(const AuctionLeadState& s) {
    return !isSetLetter(s.ob);
}

// A lead maker's pick with a flag of its own: its suit in chosenSuit, nothing decided here.
bool picksShortSuit(bool allowHigh, int kind) {
    Flag found = 0;
    pickUnbidShortSuit(allowHigh, kind, found);
    return found != 0;
}

bool exactlyTwoSmallTrumps(const AuctionLeadState& s) {
    return len(s.trumps) == 2 && topOf(s.trumps) <= kNine;
}

// The leader holds a side singleton (chosenSuit is written when one is found).
bool hasSideSingleton() {
    return pickSideSingleton();
}

// Neither a void nor a singleton in a side suit.
bool noVoidNorSingleton() {
    return !pickSideSuitSeatIsVoidIn() && !hasSideSingleton();
}

// The opponents named a suit of their own but no cue bid, and no meaning of ours stands
// in the way: the frame of the rules on their fit.
bool theirFitAuction(const AuctionLeadState& s) {
    const AGlobal& g = sharedGlobal();
    return g.callLevel <= '5' && !s.decided && !g.auctionFlagB && s.theirTop != kNoStrain &&
           theirTopSuitDiffersFromRebid() && !g.userCallMeaningA && !theirCueBidMade();
}

// Their Stayman, a club start and their major found, our trumps the other major: the other
// major held small, against their right-hand bidder.
Suit otherMajorAfterTheirStayman(const AuctionLeadState& s) {
    const AGlobal& g = sharedGlobal();
    const Suit other = suitOfStrainLetter(otherMajorThanTheirStrain());
    const bool applies = g.callLevel <= '5' && theirSideBidStayman() && s.as == kClubLetter &&
                         theirSavedCallD(kCallStrain) == s.theirTop && isMajor(s.trumps) &&
                         len(other) > 0 && topOf(other) <= kNine && lastOpponentBidByRho();
    return applies ? other : kNoSuit;
}

// The suit nobody bid when the opponents bid three: clubs after spades, hearts and diamonds;
// with clubs bid, the one of the other three left.
Suit fourthSuit() {
    const auto& bid = sharedGlobal().suitBidInAuction;  // spades, hearts, diamonds, clubs
    const bool sp = bid[1] != 0, he = bid[2] != 0, di = bid[3] != 0, cl = bid[4] != 0;
    if (sp && he && di) return kClubs;
    if (!cl) return kNoSuit;
    if (sp && he) return kDiamonds;
    if (he && di) return kSpades;
    if (sp && di) return kHearts;
    return kNoSuit;
}

// They bid three suits in a competitive auction: the fourth.
void leadFourthSuit(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    const Suit second = g.auctionSuits[2];
    if (g.levelBasic || g.callLevel > '5' || !inSuitRange(second) || len(second) == 0 ||
        s.decided || g.auctionFlagB || s.theirTop == kNoStrain || !theirTopSuitDiffersFromRebid() ||
        g.userCallMeaningA || theirCueBidMade() || !ourSideFlagF() || s.ts != kClubLetter ||
        oppBidRecF(kCallStrain) == s.theirTop || !isSetLetter(oppBidRecF(kCallLetter))) {
        return;
    }
    Suit suit = fourthSuit();
    if (suit == kNoSuit) suit = g.chosenSuit;
    if (!inSuitRange(suit)) return;
    const Rank top = topOf(suit);
    const bool topCard = (r(suit, 3) != kNoCard && r(suit, 3) == top - 2) ||
                         (top == kAce && r(suit, 2) < kKing) || len(suit) == 1;
    leadCard(s, suit, topCard ? 1 : lowestSlot(suit));
}

// The one unbid suit held four long: its top from the ace or a sequence, else the fourth.
void leadOnlyUnbidLongSuit(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    const Rank topTrump = topOf(s.trumps);
    if (!theirFitAuction(s) || topTrump == kNoCard || topTrump > kTen) return;
    const Suit suit = onlyUnbidFourCardSuit();
    if (!inSuitRange(suit)) return;
    g.chosenSuit = suit;
    const Rank top = topOf(suit);
    const bool topCard =
        len(suit) >= 4 && (top == kAce || (top >= kTen && top <= kQueen && run3(suit)));
    leadCard(s, suit, topCard ? 1 : 4);
}

// Their auction shows a fit: a trump, the top of a two-card gap, else the lowest.
void leadTrumpAgainstTheirFit(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    const Rank topTrump = topOf(s.trumps);
    if (!g.levelAdvanced || !theirFitAuction(s) || topTrump == kNoCard || topTrump > kTen) return;
    // Trumps become the suit in hand even when a single trump withdraws the lead.
    g.chosenSuit = s.trumps;
    g.curSuit = s.trumps;
    if (len(s.trumps) < 2) return;
    const bool top = r(s.trumps, 3) != kNoCard && r(s.trumps, 3) == topTrump - 2;
    leadCard(s, s.trumps, top ? 1 : lowestSlot(s.trumps));
}

// Ten-fourth of trumps against their notrump bidding, with no single long suit: a trump.
// The evaluated hand is read, so the leader must hold the four trumps too: after an undo back
// to the opening lead the evaluated hand may still be another seat's.
void leadTenOfTrumps(AuctionLeadState& s) {
    const AGlobal& g = sharedGlobal();
    if (s.longest == 0 && s.ts == kNotrumpLetter && g.workSuitLengths[s.trumps] >= 4 &&
        g.workHand[s.trumps][1].rank == kTen && len(s.trumps) >= 4) {
        leadTrumpSecondOrFourth(s.decided);
    }
}

// A strong hand would lead a small doubleton: three small cards instead, or nothing.
void leadThreeSmallWithStrongHand(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    if (s.decided || g.bidderHcp < 10 || s.ts == kNotrumpLetter) return;
    pickUnbidShortSuit(false, 2, s.decided);
    if (!s.decided) return;
    Flag found = 0;
    pickUnbidSmallTripleton(found);
    if (!found) {
        s.decided = 0;
        return;
    }
    const Suit three = g.chosenSuit;
    leadCard(s, three, touch(three) ? 1 : topOf(three) == kTen ? 3 : 2);
    clearSeatSuitSignalTable();
}

// Two equal long suits: the higher when it holds the ten or better second.
void leadEqualLongSuits(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    const Suit suit = suitOfStrainLetter(equalTwoSuiterTopSuit());
    if (!inSuitRange(suit)) return;
    g.curSuit = suit;
    if (r(suit, 2) >= kTen && !listed(suit)) {
        leadCard(s, suit, touch(suit) || topOf(suit) == kAce ? 1 : 4);
    }
}

// Their cue bid, or a slam after a control ask: a suit where our side holds the control,
// else dummy's suit.
void leadControlSuit(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    const bool controlAuction = theirCueBidMade() || (g.callLevel >= '6' && g.leadRuleFlag &&
                                                      g.auctionLetterPair[2] != 'b');
    if (!controlAuction) return;
    const bool worth = !s.decided || r(g.chosenSuit, 2) != kNoCard || len(s.trumps) >= 3 ||
                       g.bidderHcp >= 5;
    if (worth) leadControlSuitOrDummySuit(s.decided);
}

// A ten-headed four-card suit for the lead from K-T-x-x or Q-T-x-x; a two-honour minor, or
// the dummy's doubleton major over their two-over-one, may replace it.
bool leadBesideBrokenHonours(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    for (Suit k = 1; k <= 4; ++k) {
        if (listed(k) || topOf(k) > kTen || len(k) < 4) continue;
        const Rank top = topOf(k);
        leadCard(s, k, top == kTen ? (touch(k) ? 1 : 4) : 2);
        break;
    }
    const Suit doubleton = suitOfStrainLetter(doubletonSuitChar());
    for (Suit j = 1; j <= 4; ++j) {
        const bool twoHonours = !listed(j) && topOf(j) != kAce && r(j, 2) >= kTen;
        if (g.levelAdvanced && twoHonours && isMinor(j) && len(j) >= 4 && s.tl == '1' &&
            isMajorOrNotrump(s.ts) && s.ts == s.theirTop && g.callLevel <= '4' &&
            ourSideSilent(s) && s.as < s.theirTop && theirTwoOverOneBit() &&
            theirSavedCallD(kCallLevel) == '2' && theirSavedCallD(kCallStrain) == kNotrumpLetter &&
            theirStage() == 4 && isMajor(doubleton) && doubleton != suitOfStrainLetter(s.theirTop) &&
            dealt(doubleton, 1) <= kNine) {
            leadCard(s, doubleton, 1);
            rememberLeadRankBySeatAndSuit();
            return true;
        }
        if (twoHonours && len(j) >= 4) {
            if (touch(j)) return leadCard(s, j, 1);
            if (pickBidSuitJackTenDoubleton()) return leadCard(s, g.chosenSuit, 1);
            return leadCard(s, j, 4);
        }
    }
    return s.decided != 0;
}

// The fourth of an honour suit with small cards, or a trump, a small club or a short suit
// that the trumps and the auction make better. The lead stands unless the suit is an honour
// with small cards, four long. True when the search of the four-card suits ends here.
bool leadFourthOfHonourSuit(AuctionLeadState& s, Suit i) {
    AGlobal& g = sharedGlobal();
    leadCard(s, i, 4);
    if (s.ts == kNotrumpLetter && isBalanced() && len(s.trumps) <= 2 &&
        topOf(s.trumps) <= kJack && !theirSideBidStayman()) {
        // Against their notrump, short trumps in a balanced hand: a trump.
        chooseTrumpLeadCard();
    } else if (i != kClubs && topOf(kClubs) <= kTen && s.ts == kClubLetter && s.tl == '1' &&
               dealt(kClubs, 1) != kNoCard && g.workSuitLengths[kClubs] <= 3 &&
               g.callStrain != kClubLetter) {
        // Their one-club opening and three clubs or fewer: the lowest club.
        leadCard(s, kClubs, lowestSlot(kClubs));
    } else if (dealt(i, 4) != kNoCard && dealt(i, 2) == dealt(i, 4) + 2) {
        leadCard(s, i, 2);
    } else if (dealt(i, 2) == dealt(i, 1) - 1) {
        leadCard(s, i, 1);
    } else if (topOf(s.trumps) != kNoCard && topOf(s.trumps) <= kNine && r(i, 2) <= kTen) {
        const Suit pairSuit = chooseSuitOfEqualPair();
        const bool weakPair =
            equalLengthSuitPair() == "xx" || !inSuitRange(pairSuit) || listed(pairSuit);
        bool shortSuit = false;
        for (Suit k = 1; k <= 4; ++k) shortSuit = shortSuit || g.workSuitLengths[k] <= 1;
        const Suit stayman = otherMajorAfterTheirStayman(s);
        if (!findSuitWithMaster(false, false) && len(s.trumps) >= 4 && picksShortSuit(true, 2)) {
            // No master elsewhere and four trumps: a doubleton to ruff.
            leadCard(s, g.chosenSuit, 1);
        } else if (dummyNeverBidContractStrain()) {
            // Dummy never raised: a queen-headed unbid four-card suit.
            Suit strong = kNoSuit;
            for (Suit k : {kSpades, kHearts, kDiamonds, kClubs}) {
                if (topOf(k) >= kQueen && g.workSuitLengths[k] >= 4 && !listed(k)) {
                    strong = k;
                    break;
                }
            }
            if (strong == kNoSuit) {
                // None: the search ends undecided.
                s.decided = 0;
                return true;
            }
            leadCard(s, strong, topOf(strong) >= kTen && touch(strong) ? 1 : 4);
        } else if (!theirSideBidStayman() && len(s.trumps) == 2 &&
                   (g.callLevel >= '6' || shortSuit || weakPair)) {
            // Two trumps and no better pair: a trump by parity.
            leadTrumpByParity(s.decided);
        } else if (isMinor(i) && stayman != kNoSuit) {
            // After their Stayman: the other major, low, led at once.
            leadAndEnd(s, stayman, lowestSlot(stayman));
            return true;
        }
    }
    const Suit c = g.chosenSuit;
    if (topOf(c) <= kTen || r(c, 2) >= kTen || len(c) != 4) return true;
    s.decided = 0;
    return false;
}

// No single long suit: four-card suits headed by an honour, with another four-card suit.
void leadFourCardHonourSuit(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    if (s.decided || s.longest != 0) return;
    for (Suit i = 1; i <= 4 && !s.decided; ++i) {
        g.curSuit = i;
        const bool theirSuitsAllow =
            s.ts != s.theirTop || (s.tb != g.dummyLetter && isMajorOrNotrump(s.ts));
        if (listed(i) || !theirSuitsAllow || topOf(i) < kJack || len(i) < 4 ||
            !holdsOtherFourCardSuit()) {
            continue;
        }
        g.chosenSuit = i;
        const Rank top = topOf(i);
        if (len(i) == 4 && (top == kKing || top == kQueen) && r(i, 2) == top - 2 &&
            r(i, 3) == top - 3) {
            // K-J-T-x or Q-T-9-x: the second card; a trump from small trumps against a fit.
            leadCard(s, i, 2);
            const int trumps = len(s.trumps);
            const char aBidder = theirSavedCallA(kCallLetter);
            if (trumps >= 2 && trumps <= 5 && topOf(s.trumps) <= kNine &&
                (s.ts == s.as || s.tb == ' ' ||
                 (g.auctionCharE != ' ' && g.auctionCharE == aBidder))) {
                leadTrumpSecondOrFourth(s.decided);
            }
        } else if (top != kAce && r(i, 2) == top - 2) {
            // K-J-x-x or Q-T-x-x: not away from it.
            leadBesideBrokenHonours(s);
        } else if (top != kAce && leadFourthOfHonourSuit(s, i)) {
            // Other honour shapes: the fourth, or what the trumps and auction prefer.
            return;
        }
    }
}

// An unbid long suit headed by the ace: the ace, or a small four-card suit beside it.
void leadFromAceLongSuit(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    const Suit l = s.longest;
    if (s.decided || l == 0 || hasSideSingleton()) return;
    if (listed(l) || l == s.trumps || len(l) < 5 || topOf(l) != kAce || r(l, 2) > kNine) return;
    g.chosenSuit = l;
    if (pickUnbidSmallFourCardSuit()) {
        const Suit four = g.chosenSuit;
        leadCard(s, four, r(four, 3) != kNoCard && topOf(four) == r(four, 3) + 2 ? 1 : 4);
    } else if (isFiveFour() && pickUnbidFourCardSuitWithTwoBidSuits()) {
        const Suit four = g.chosenSuit;
        leadCard(s, four, g.curCardIndex);
    } else {
        leadCard(s, l, 1);
    }
}

// After their Stayman: the ace of the other major from ace-doubleton or a singleton ace.
void leadAceOfOtherMajor(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    if (s.decided || g.callLevel > '5' || !noVoidNorSingleton()) return;
    const char otherLetter = otherMajorThanTheirStrain();
    const Suit other = suitOfStrainLetter(otherLetter);
    if (equalLengthSuitPair() != "xx" && theirSideBidStayman() && otherLetter != g.callStrain &&
        dealt(other, 1) == kAce && g.workSuitLengths[other] <= 2) {
        leadCard(s, other, 1);
    }
}

// The suit of the leader's equal-length pair: the fourth, or the top of touching cards.
void leadPairSuit(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    if (s.decided || g.callLevel > '5' || !noVoidNorSingleton()) return;
    if (equalLengthSuitPair() == "xx") return;
    const Suit c = chooseSuitOfEqualPair();
    if (!inSuitRange(c)) return;
    g.chosenSuit = c;
    if (dealt(c, 1) >= kJack) {
        if (s.longestLength >= 5) return;
        if (switchLeadWithinEqualPair()) {
            leadCard(s, g.chosenSuit, 4);
            return;
        }
        const bool aceFourWithoutKing = topOf(c) == kAce && len(c) >= 4 && r(c, 2) <= kQueen;
        if (!listed(c) && len(s.trumps) >= 4 && !otherUnbidSuitIsSmallTripleton() &&
            !aceFourWithoutKing) {
            leadCard(s, c, 4);
        }
        return;
    }
    const bool minorAfterTheirNotrump = g.auctionFlagB && isMinor(c);
    if (!minorAfterTheirNotrump && !listed(c)) leadCard(s, c, touch(c) ? 1 : 4);
}

// Two small trumps and their second suit held by us: the lowest of an unbid stopped suit.
void leadUnbidStoppedSuit(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    if (s.decided || g.callLevel > '5' || hasSideSingleton() || !exactlyTwoSmallTrumps(s)) return;
    const Suit first = suitOfStrainLetter(s.as);
    if (s.theirTop == kNoStrain || !inSuitRange(first) || s.theirTop == s.as || s.theirTop == s.ts ||
        len(first) < 3 || topOf(first) < kQueen) {
        return;
    }
    const Suit stopped = suitOfStrainLetter(firstUnbidSuitWithStopper());
    if (inSuitRange(stopped)) leadAndEnd(s, stopped, lowestSlot(stopped));
}

// Five cards headed by K-Q-J-T or Q-J-T-9: the top.
void leadFiveCardSequence(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    for (Suit i = 1; i <= 4 && !s.decided; ++i) {
        g.curSuit = i;
        const Rank top = topOf(i);
        if ((top == kKing || top == kQueen) && seatTopInSequence(i, 4) && len(i) >= 5) {
            leadCard(s, i, 1);
        }
    }
}

// Four trumps: the long suit to force declarer, by the card within the suit.
void leadLongSuitWithFourTrumps(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    if (s.decided || s.longest == 0 || len(s.trumps) < 4) return;
    g.curSuit = s.longest;
    chooseLeadCardInSuit(s.decided);
    if (s.decided) g.chosenSuit = g.curSuit;
}

// A small unbid doubleton.
void leadSmallDoubleton(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    for (Suit i = 1; i <= 4 && !s.decided; ++i) {
        g.curSuit = i;
        if (topOf(i) <= kNine && !listed(i) && len(i) == 2 && leadCard(s, i, 1)) {
            rememberLeadRankBySeatAndSuit();
        }
    }
}

// A long suit they bid, headed by an honour, and two small trumps after their one-level
// start: a trump.
void leadTrumpBesideTheirLongSuit(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    const Suit l = s.longest;
    if (s.decided || l == 0 || len(s.trumps) > 2 || l == s.trumps || !listed(l)) return;
    g.curSuit = l;
    if (s.as != kNotrumpLetter && s.as != s.theirTop && !theirStrongOpeningMark() &&
        s.ts != s.theirTop && topOf(l) >= kJack && r(l, 2) <= kTen && exactlyTwoSmallTrumps(s) &&
        s.tl == '1') {
        leadTrumpSecondOrFourth(s.decided);
    }
}

// Their two suits repeated in calls D and E: a trump by parity.
void leadTrumpAgainstTheirTwoSuits(AuctionLeadState& s) {
    if (s.decided || len(s.trumps) < 2) return;
    const char d = theirSavedCallD(kCallStrain);
    if (s.ts != s.as && s.ts != kNotrumpLetter && s.as != kNotrumpLetter &&
        isLevelChar(theirSavedCallD(kCallLevel)) && d == theirSavedCallE(kCallStrain) &&
        d != kNotrumpLetter && d != s.ts && d != s.as && !theirSideBidFlag()) {
        leadTrumpByParity(s.decided);
    }
}

}  // namespace

void leadByAuctionLastResorts(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    // 44. The fourth suit after they bid three.
    leadFourthSuit(s);
    // 45. The only unbid four-card suit.
    leadOnlyUnbidLongSuit(s);
    // 46. A trump when their auction shows a fit.
    leadTrumpAgainstTheirFit(s);
    // 47. Ten-fourth of trumps against their notrump bidding (it may replace a lead).
    leadTenOfTrumps(s);
    // 48. Three small rather than a doubleton with a strong hand.
    leadThreeSmallWithStrongHand(s);
    // 49. Two equal long suits.
    if (!s.decided) leadEqualLongSuits(s);
    // 50. Touching honours in an unbid suit.
    if (!s.decided) pickUnbidTouchingHonourSuit(s.decided);
    // 51. Control suits after their cue bid or slam try (it may replace a lead).
    leadControlSuit(s);
    // 52. Four-card honour suits when no suit is longest.
    leadFourCardHonourSuit(s);
    if (s.ended) return;
    // 53. A small unbid doubleton, not against their notrump bidding.
    if (!s.decided && s.ts != kNotrumpLetter) {
        pickUnbidShortSuit(false, 2, s.decided);
        if (s.decided) leadCard(s, g.chosenSuit, 1);
    }
    // 54. A long suit headed by the ace.
    leadFromAceLongSuit(s);
    // 55. The ace of the other major after their Stayman.
    leadAceOfOtherMajor(s);
    // 56. The suit of the leader's equal-length pair.
    leadPairSuit(s);
    // 57. The other major, low, after their Stayman found a fit.
    if (const Suit other = otherMajorAfterTheirStayman(s); !s.decided && other != kNoSuit) {
        leadAndEnd(s, other, lowestSlot(other));
        return;
    }
    // 58. The lowest of an unbid stopped suit beside two small trumps.
    leadUnbidStoppedSuit(s);
    if (s.ended) return;
    // 59. Two small trumps: the second.
    if (!s.decided && g.callLevel <= '5' && !hasSideSingleton() && exactlyTwoSmallTrumps(s) &&
        s.theirTop != kNoStrain) {
        leadCard(s, s.trumps, 2);
    }
    // 60. Five cards in sequence.
    leadFiveCardSequence(s);
    // 61. The long suit with four trumps.
    leadLongSuitWithFourTrumps(s);
    // 62. A small doubleton anywhere unbid.
    leadSmallDoubleton(s);
    // 63. Two small trumps with no singleton.
    if (!s.decided && !hasSideSingleton() && g.trumpContract && g.callLevel <= '5' &&
        exactlyTwoSmallTrumps(s) && s.theirTop != kNoStrain) {
        leadTrumpSecondOrFourth(s.decided);
    }
    // 64. Two small trumps beside their long suit.
    leadTrumpBesideTheirLongSuit(s);
    // 65. The fourth of the only unbid suit.
    if (!s.decided && s.longest != 0 && longestSuitIsOnlyUnbidSuit() && topOf(s.longest) != kAce) {
        leadCard(s, s.longest, 4);
    }
    // 66. A trump against their two suits.
    leadTrumpAgainstTheirTwoSuits(s);
}

#include "engine/play/opening_lead/default_lead_rules.h"

#include <string>

#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"
#include "engine/play/opening_lead/equal_length_pair.h"
#include "engine/play/opening_lead/lead_card_in_suit.h"
#include "engine/play/opening_lead/lead_memory.h"
#include "engine/play/opening_lead/lead_pattern_tests.h"
#include "engine/play/opening_lead/lead_reads.h"
#include "engine/play/opening_lead/opponents_system_lead.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"

namespace {

// The state the rules share: the leader's longest suit, the opponents' last bid, and the
// middle section's pass.
struct Rules {
    Suit longest = 0;  // strictly longest suit; 0 on a tie
    char tl = ' ';     // the opponents' last bid: level
    char ts = ' ';     // and strain
    Suit excluded = 0;
    bool secondPass = false;
};

int len(Suit suit) {
    return seatLengthIn(suit);
}
Rank top(Suit suit, int slot = 1) {
    return seatRankIn(suit, slot);
}
bool unbid(Suit suit) {
    return !isListedSuit(suit);
}
bool suitContract() {
    return sharedGlobal().trumpContract != 0;
}
Suit trumps() {
    return suitContract() ? sharedGlobal().trumpSuit : 0;
}
bool slamLevel() {
    const char level = sharedGlobal().callLevel;
    return level == '6' || level == '7';
}
bool honourTop(Rank rank) {
    return rank >= kTen && rank <= kKing;
}

// Leads card n of the suit.
void lead(Suit suit, int slot, Flag& decided) {
    setLead(suit, slot, decided);
}

// Leads card n of the suit and remembers it as the card this seat led there.
void leadRemembered(Suit suit, int slot, Flag& decided) {
    setLead(suit, slot, decided);
    rememberLeadRankBySeatAndSuit();
}

// The trump to lead from a doubleton ace or small trumps: the ace, else the lowest.
void leadAceOrLowestTrump(Flag& decided) {
    const Suit t = trumps();
    lead(t, len(t) == 2 && top(t) == kAce ? 1 : trumpHeldCount(), decided);
}

// ---- Section 1 ------------------------------------------------------------------------

// 1. A long major at notrump with tricks enough: the second from A-Q-J, else the fourth.
void longMajorAtNotrump(const Rules& r, Flag& decided) {
    const Suit l = r.longest;
    if (suitContract() || r.ts >= kHeartLetter || (l != kSpades && l != kHearts) || !unbid(l) ||
        longestSuitLength() < 6 || longestSuitLength() + playingTricksLongSuit() < 9) {
        return;
    }
    const bool aceQueenJack = top(l, 1) == kAce && top(l, 2) == kQueen && top(l, 3) == kJack;
    lead(l, aceQueenJack ? 2 : 4, decided);
}

// 2. After their Stayman in a suit contract: the top of touching honours in an unbid major,
// hearts before spades.
void touchingMajorAfterStayman(Flag& decided) {
    if (!theirSideBidStayman() || !suitContract()) return;
    Suit found = 0;
    for (Suit suit : {kSpades, kHearts}) {
        if (unbid(suit) && len(suit) >= 3 && top(suit) >= kJack && seatTopTwoTouch(suit)) {
            found = suit;
        }
    }
    if (found != 0) lead(found, 1, decided);
}

// 3. Four cards with a broken honour: the fourth from an interior ten where the opponents
// showed strength, else a trump when the trumps allow.
void brokenHonourFourCardSuit(const Rules& r, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    if (r.ts == g.callStrain && theirHighestSuitBid() == kNoStrain) return;
    const bool strongAuction = !suitContract() || theirTwoOverOneBit() || eitherOpponentMadeJumpShift();
    Suit found = 0;
    for (Suit suit = 1; suit <= 4; ++suit) {
        const Rank r1 = top(suit), r2 = top(suit, 2);
        const bool qualifies = unbid(suit) && len(suit) == 4 && r1 >= kJack && r1 <= kKing &&
                               r2 < kJack && top(suit, 3) != r2 - 1 &&
                               workHandRank(suit, 2) != workHandRank(suit, 1) - 1;
        if (qualifies) found = suit;
    }
    if (found == 0) return;
    if (!strongAuction) {
        const Suit t = trumps();
        const Rank t1 = top(t);
        const char a = theirSavedCallA(kCallStrain);
        const char d = theirSavedCallD(kCallStrain);
        const char e = theirSavedCallE(kCallStrain);
        const bool trumpsAllow = len(t) >= 2 && (t1 == kAce || (t1 == kKing && len(t) >= 3) || t1 <= kNine);
        const bool twoSuiterIntoTrumps = d != r.ts && d != a && e == a && a == g.callStrain;
        if (trumpsAllow && a != r.ts && !twoSuiterIntoTrumps) {
            const int n = len(t);
            lead(t, n == 2 && t1 == kAce ? 1 : (n == 3 || n == 5 ? 2 : n), decided);
            return;
        }
    }
    if (top(found, 2) == kTen) lead(found, 4, decided);
}

// 4. A side singleton other than the king.
void sideSingleton(Flag& decided) {
    if (!suitContract()) return;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit != trumps() && len(suit) == 1 && top(suit) != kKing) {
            return leadRemembered(suit, 1, decided);
        }
    }
}

// 5. Short unbid suits: from Q-T, three or four small; a trump instead of three small against
// their raised two-level opening.
void shortUnbidSuit(const Rules& r, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    for (Suit suit = 1; suit <= 4; ++suit) {
        const int n = len(suit);
        const Rank r1 = top(suit);
        if (!unbid(suit) || r1 == kAce) continue;
        if (r1 == kQueen && top(suit, 2) == kTen && n >= 4) {
            return lead(suit, top(suit, 3) >= kEight && n >= 5 ? 2 : 4, decided);
        }
        if (r1 >= kTen) continue;
        if (n == 3) {
            const Suit t = trumps();
            const int held = workHandLength(t);
            const Rank w1 = workHandRank(t, 1);
            const bool trumpsAllow = held <= 3 && ((held >= 2 && (w1 == kAce || w1 <= kTen)) ||
                                                   (held == 3 && w1 == kKing));
            if (suitContract() && trumpsAllow && theirHighestSuitBid() == r.ts &&
                theirSavedCallA(kCallLevel) == '2' && theirSavedCallA(kCallStrain) == r.ts &&
                g.auctionLetterPair[1] == kNoStrain && g.auctionLetterPair[2] == kNoStrain &&
                !theirCueBidMade() && len(t) > 0) {
                return leadAceOrLowestTrump(decided);
            }
            return lead(suit, seatTopInSequence(suit, 3) ? 1 : 2, decided);
        }
        if (n == 4) return lead(suit, 2, decided);
    }
}

// The first unbid suit with four or more cards: its fourth card.
bool fourthFromUnbidFourCardSuit(Flag& decided) {
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (unbid(suit) && len(suit) >= 4) {
            lead(suit, 4, decided);
            return true;
        }
    }
    return false;
}

// 6. Three small trumps; an unbid five-card suit; the fourth after their rebid side suit; a
// trump from honours against game.
void trumpsAndLongSuits(Flag& decided) {
    const AGlobal& g = sharedGlobal();
    const Suit t = trumps();
    if (suitContract() && len(t) == 3 && top(t) <= kNine) {
        return lead(t, seatTopTwoTouch(t) ? 1 : 2, decided);
    }
    if (g.callLevel < '6') {
        for (Suit suit = 1; suit <= 4; ++suit) {
            if (unbid(suit) && len(suit) >= 5 && honourTop(top(suit)) && top(suit) >= kTen) {
                return lead(suit, 4, decided);
            }
        }
    }
    if (suitContract() && g.callLevel == '4' && top(t) == kAce && len(t) <= 2 &&
        leadFourthBestAfterTheirSuitRebid()) {
        decided = 1;
        return;
    }
    if (!suitContract() || !isGameContract() || (ourSideFlagF() && isTheirStrongTwoBid())) return;
    chooseTrumpLeadFromHonours(decided);
    if (!decided || g.callLevel >= '6') return;
    const Suit chosen = g.curSuit;
    if (top(chosen, 2) == kKing && len(chosen) >= 3) return;
    fourthFromUnbidFourCardSuit(decided);
}

// ---- Section 2 ------------------------------------------------------------------------

// 7. A singleton trump other than the ace against their suit raised high.
void singletonTrump(const Rules& r, Flag& decided) {
    const Suit t = trumps();
    if (r.tl > '2' && isLevelChar(r.tl) && r.ts == sharedGlobal().callStrain && len(t) == 1 &&
        top(t) != kAce) {
        lead(t, 1, decided);
    }
}

// 8. An unbid four-card suit that is not broken: the top of touching cards, the second from
// four small or an interior sequence, else the fourth.
void unbidFourCardSuit(const Rules& r, Flag& decided) {
    for (Suit suit = 1; suit <= 4; ++suit) {
        const int n = len(suit);
        const Rank r1 = top(suit), r2 = top(suit, 2);
        if (suit == r.excluded || !unbid(suit) || n < 4 || !(r1 < kJack || r2 >= kTen)) continue;
        if (suitContract() && (r1 == kAce || (slamLevel() && !r.secondPass))) continue;
        if (seatTopTwoTouch(suit)) return lead(suit, 1, decided);
        if (n == 4 && r1 <= kNine) return lead(suit, 2, decided);
        if (suitContract() && r1 >= kJack && r1 <= kKing && r2 >= kTen && top(suit, 3) == r2 - 1 &&
            n == 4) {
            return lead(suit, 2, decided);
        }
        return lead(suit, 4, decided);
    }
}

// 9. A trump against a two-suiter that ended in its second suit.
void trumpAgainstTwoSuiter(const Rules& r, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = trumps();
    if (r.secondPass || !suitContract() || len(t) < 2 || len(t) > 3) return;
    const char a = theirSavedCallA(kCallStrain);
    const char e = theirSavedCallE(kCallStrain);
    if (r.ts == g.callStrain || e != g.callStrain || e == r.ts || a == g.callStrain ||
        !(a == kNotrumpLetter || theirSavedCallD(kCallStrain) == kNotrumpLetter)) {
        return;
    }
    if (top(t, 2) == kKing) {
        lead(t, 1, decided);
        g.leadMemo = t;
        g.defencePlanSuit = t;
        g.defencePlanSeat = g.curSeat;
        g.defencePlanFlag = 0;
        return;
    }
    lead(t, len(t) == 2 ? 1 : 2, decided);
}

// 10. Their suit raised: low in one of the two suits they did not bid.
void suitsTheyDidNotBid(const Rules& r, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    const char a = theirSavedCallA(kCallStrain);
    const Suit lastSuit = strainIndex(r.ts);
    const Suit aSuit = strainIndex(a);
    if (!suitContract() || r.ts != g.callStrain || !inSuitRange(aSuit) || aSuit == lastSuit) return;
    if (theirSavedCallA(kCallLetter) == theirLastBid(kCallLetter)) return;
    std::int32_t first = 0, second = 0;
    shownSuitPairForAuction(lastSuit, aSuit, first, second);
    if (first == 0 || !unbid(first) || !unbid(second)) return;
    const auto qualifies = [](Suit suit) { return len(suit) >= 3 && honourTop(top(suit)); };
    Suit chosen = 0;
    if (len(first) != len(second)) {
        const Suit longer = len(first) > len(second) ? first : second;
        if (qualifies(longer)) chosen = longer;
    }
    if (chosen == 0 && top(first) != top(second)) {
        const Suit higher = top(first) > top(second) ? first : second;
        if (qualifies(higher)) chosen = higher;
    }
    if (chosen == 0 && top(first) == kAce && qualifies(second)) chosen = second;
    if (chosen != 0 && len(chosen) > 0) lead(chosen, len(chosen), decided);
}

// 11. The card by the holding in each unbid suit; a small doubleton trump when no suit gives
// one and the leader has no singleton.
void cardByHoldingInUnbidSuits(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = trumps();
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (!unbid(suit)) continue;
        g.curSuit = suit;
        chooseLeadCardInSuit(decided);
        if (decided) {
            g.curSuit = suit;
            if (workHandRank(suit, 1) >= kJack && workHandRank(suit, 2) < kJack &&
                minorContractAuctionPattern() && len(t) == 1 && top(t) <= kNine) {
                lead(t, 1, decided);
            }
            return;
        }
        const Suit savedChoice = g.chosenSuit;
        const bool singleton = pickSideSingleton();
        g.chosenSuit = savedChoice;
        if (suitContract() && g.callLevel < '6' && !singleton && len(t) == 2 && top(t) < kJack &&
            theirHighestSuitBid() != kNoStrain) {
            return lead(t, 1, decided);
        }
    }
}

// 12. The top trump from four good ones after their notrump was taken out at a low level.
void topTrumpFromFour(const Rules& r, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    const Suit t = trumps();
    if (suitContract() && g.callLevel < '3' && top(t, 4) >= kNine &&
        theirSavedCallA(kCallStrain) == kNotrumpLetter && r.ts == g.callStrain &&
        r.ts != kNotrumpLetter && !theirSideBidFlag()) {
        lead(t, 1, decided);
    }
}

// 13. A short side suit for a ruff; a trump from a doubleton ace or small trumps on the
// second pass.
void shortSuitForRuff(const Rules& r, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    if (!suitContract()) return;
    const Suit t = trumps();
    for (Suit suit = 1; suit <= 4; ++suit) {
        const int n = len(suit);
        if (suit == r.excluded || n < 1 || n > 2) continue;
        if (g.callLevel == '6' && top(suit) < kJack && len(t) >= 4 && top(t) < kJack) continue;
        if (suit == t && !(n == 2 && (top(t) == kAce || top(t) <= kNine))) continue;
        return leadRemembered(suit, 1, decided);
    }
}

// 14. The ace of a long suit; a small trump instead from a doubleton when the suit has a
// second honour.
void aceOfLongSuit(const Rules& r, Flag& decided) {
    if (!suitContract() || !(isGameContract() || firstUnbidSuitHeld() == 0)) return;
    const Suit t = trumps();
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit == r.excluded || top(suit) != kAce || len(suit) < 4) continue;
        if (top(suit, 2) >= kJack && len(t) == 2 && top(t) <= kNine) return lead(t, 2, decided);
        return lead(suit, 1, decided);
    }
}

// 15. An ace with length: low at notrump, the ace in a suit contract unless an unbid suit
// waits below game.
void aceWithLength(const Rules& r, Flag& decided) {
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit == r.excluded || top(suit) != kAce || len(suit) < 3) continue;
        if (!suitContract()) return lead(suit, len(suit) == 3 ? 3 : 4, decided);
        if (!isGameContract() && firstUnbidSuitHeld() != 0) continue;
        return lead(suit, 1, decided);
    }
}

// 16. An ace doubleton.
void aceDoubleton(Flag& decided) {
    if (!suitContract()) return;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (top(suit) == kAce && len(suit) == 2) return leadRemembered(suit, 1, decided);
    }
}

// 17. Against a slam, a passive lead from small cards.
void passiveSlamLead(const Rules& r, Flag& decided) {
    if (r.secondPass || !suitContract() || !slamLevel()) return;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (unbid(suit) && len(suit) >= 4 && top(suit) <= kNine) {
            return lead(suit, seatTopTwoTouch(suit) ? 1 : 4, decided);
        }
    }
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (unbid(suit) && len(suit) == 3 && top(suit) <= kNine) {
            // The top of touching cards, else the lowest of the three.
            return lead(suit, seatTopTwoTouch(suit) ? 1 : 3, decided);
        }
    }
}

// ---- Section 3 ------------------------------------------------------------------------

// 18. An unbid doubleton headed by the queen or lower.
void unbidDoubleton(Flag& decided) {
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (unbid(suit) && len(suit) == 2 && top(suit) <= kQueen) {
            return leadRemembered(suit, 1, decided);
        }
    }
}

// 19. Small cards in their suit: low from an unbid three-card suit with the ten or better
// second.
void lowFromUnbidThreeAfterSmallInTheirs(Flag& decided) {
    bool smallInBidSuit = false;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (!unbid(suit) && (len(suit) == 3 || len(suit) == 4) && top(suit) <= kTen) {
            smallInBidSuit = true;
        }
    }
    if (!smallInBidSuit) return;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (unbid(suit) && len(suit) == 3 && top(suit, 2) >= kTen) return lead(suit, 3, decided);
    }
}

// 20. A weak hand against a notrump slam: the second card of K-J-T or Q-T-9 and longer.
void notrumpSlamWeakHand(Flag& decided) {
    const AGlobal& g = sharedGlobal();
    if (g.callStrain != kNotrumpLetter) return;
    if (!((g.callLevel == '7' && g.bidderHcp <= 4) || (g.callLevel == '6' && g.bidderHcp <= 6))) {
        return;
    }
    for (Suit suit = 1; suit <= 4; ++suit) {
        const Rank r1 = top(suit), r2 = top(suit, 2);
        if ((r1 == kQueen || r1 == kKing) && len(suit) >= 4 && r2 >= kTen && top(suit, 3) == r2 - 1) {
            return lead(suit, 2, decided);
        }
    }
}

// The top of touching cards in the long suit, else its fourth.
void leadFromLongest(const Rules& r, Flag& decided) {
    lead(r.longest, seatTopTwoTouch(r.longest) ? 1 : 4, decided);
}

// 21. Notrump with three small in a major: the long unbid suit.
void notrumpLongSuit(const Rules& r, Flag& decided) {
    if (suitContract() || !inSuitRange(r.longest) || !unbid(r.longest)) return;
    for (Suit major : {kSpades, kHearts}) {
        if (len(major) == 3 && top(major) <= kNine) return leadFromLongest(r, decided);
    }
}

// 22. Three or four small cards: the second of three, the fourth of four.
void threeOrFourSmall(const Rules& r, Flag& decided) {
    if (!suitContract() && (r.longest == kSpades || r.longest == kHearts) &&
        longestSuitLength() >= 5) {
        return;
    }
    for (Suit suit = 1; suit <= 4; ++suit) {
        const int n = len(suit);
        if ((n == 3 || n == 4) && top(suit) <= kTen) return lead(suit, n == 3 ? 2 : 4, decided);
    }
}

// The long major at notrump from the hand under evaluation: the top of three in sequence,
// else the fourth.
void leadLongFromWorkHand(const Rules& r, Flag& decided) {
    const Suit l = r.longest;
    const bool sequence = workHandRank(l, 3) == workHandRank(l, 1) - 2;
    lead(l, sequence ? 1 : 4, decided);
}

// 23. Shape rules for hands other than 4-3-3-3.
void shapeRules(const Rules& r, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    if (notFour333() == 0) return;
    const Suit l = r.longest;
    // A long major at notrump.
    if (!suitContract() && (l == kSpades || l == kHearts) && longestSuitLength() >= 5) {
        return leadLongFromWorkHand(r, decided);
    }
    // Shortness in the contract strain: a four-card suit headed by the queen or lower, else a
    // three-card suit.
    if ((notFour432() == 0 && doubletonSuitChar() == g.callStrain) ||
        (notFour441() == 0 && suitWithLength(1) == g.callStrain)) {
        for (Suit suit = 1; suit <= 4; ++suit) {
            if (len(suit) >= 4 && top(suit) <= kQueen) return lead(suit, 4, decided);
        }
        for (Suit suit = 1; suit <= 4; ++suit) {
            if (len(suit) >= 3) return lead(suit, 3, decided);
        }
    }
    // Every suit bid: the fourth of the long side suit.
    bool everySuitBid = true;
    for (Suit k = 1; k <= 4; ++k) everySuitBid = everySuitBid && g.suitBidInAuction[k];
    if (suitContract() && everySuitBid && inSuitRange(l) && l != trumps() &&
        theirSavedCallE(kCallStrain) != r.ts) {
        return lead(l, 4, decided);
    }
    // The first suit nobody bid.
    if (const Suit suit = firstUnbidSuitHeld(); suit != 0) {
        const int n = len(suit);
        if ((n == 2 && top(suit) <= kJack) || seatTopTwoTouch(suit)) return lead(suit, 1, decided);
        return lead(suit, n, decided);
    }
    // Against their 3NT after a suit: their other suit, the top when it is master.
    const char markD = g.auctionCharD;
    const bool markedByThem = isSetLetter(markD) && markD != kNoStrain && markD != g.actingLetter &&
                              markD != partnerLetter();
    const Suit eSuit = strainIndex(theirSavedCallE(kCallStrain));
    if (!suitContract() && g.callLevel == '3' && markedByThem && theirStage() == 6 &&
        oppBidRecF(kCallStrain) != kNotrumpLetter && inSuitRange(eSuit) && len(eSuit) > 0) {
        sharedGlobal().curSuit = eSuit;
        return lead(eSuit, holdsMasterCard() ? 1 : len(eSuit), decided);
    }
    // A long suit at notrump, or a very long one beside two voids.
    if (inSuitRange(l) && ((!suitContract() && longestSuitLength() >= 5) ||
                           (longestSuitLength() >= 6 && hasTwoVoids()))) {
        leadLongFromWorkHand(r, decided);
    }
}

// 24. 4-3-3-3: from the four-card suit by its honours.
void fourThreeThreeThree(const Rules& r, Flag& decided) {
    const Suit l = r.longest;
    if (notFour333() != 0 || !inSuitRange(l)) return;
    const Rank w1 = workHandRank(l, 1), w2 = workHandRank(l, 2), w3 = workHandRank(l, 3);
    if (w2 >= kTen && w2 == w1 - 1) return lead(l, 1, decided);
    if (w1 == kAce) {
        if (w2 == kQueen && w3 == kJack) return lead(l, suitContract() ? 1 : 2, decided);
        return lead(l, 4, decided);
    }
    if (w1 >= kTen) return lead(l, w2 == w1 - 2 && w3 == w1 - 3 ? 2 : 4, decided);
    lead(l, w2 == w1 - 1 ? 1 : 2, decided);
}

// ---- Section 4 ------------------------------------------------------------------------

// 25. No longest suit at notrump after their suit: a four-card suit of another.
void fourCardSuitBesideTheirs(const Rules& r, Flag& decided) {
    if (r.longest != 0 || suitContract()) return;
    const char highest = theirHighestSuitBid();
    if (highest == kNoStrain) return;
    const Suit theirs = strainIndex(highest);
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit != theirs && workHandLength(suit) >= 4) return lead(suit, 4, decided);
    }
}

// 26. Two equal suits at notrump below the slam: the better suit of the pair, moved to a
// touching major, or to the unbid major after their Stayman.
void equalPairAtNotrump(const Rules& r, Flag& decided) {
    if (r.longest != 0 || suitContract() || slamLevel()) return;
    const std::string pair = equalLengthSuitPair();
    if (pair == "xx") return;
    const Suit s = chooseSuitOfEqualPair();
    if (!inSuitRange(s) || len(s) == 0) return;
    const int card = equalPairLeadCard(s, false);
    lead(s, card, decided);
    if (card != 4) return;
    switchAfterEqualPairFourth(s, pair, decided);
}

}  // namespace

void chooseLeadDefaultRules(Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return;
    Rules r;
    r.longest = longestSuit();
    explainBidMeaning();
    r.tl = theirLastBid(kCallLevel);
    r.ts = theirLastBid(kCallStrain);
    const auto step = [&](auto rule) {
        if (!decided) rule();
    };

    // Section 1: first rules.
    step([&] { longMajorAtNotrump(r, decided); });
    step([&] { touchingMajorAfterStayman(decided); });
    step([&] { brokenHonourFourCardSuit(r, decided); });
    step([&] { sideSingleton(decided); });
    step([&] { shortUnbidSuit(r, decided); });
    step([&] { trumpsAndLongSuits(decided); });

    // Section 2: middle rules, first with the trump suit set aside, then with every suit.
    const Suit l = r.longest;
    const bool brokenFourCardLong =
        inSuitRange(l) && len(l) == 4 && top(l) >= kTen && top(l, 2) <= kNine;
    for (int pass = 1; pass <= 2 && !decided; ++pass) {
        r.secondPass = pass == 2;
        r.excluded = r.secondPass ? 0 : trumps();
        if (r.secondPass || !brokenFourCardLong) {
            step([&] { singletonTrump(r, decided); });
            step([&] { unbidFourCardSuit(r, decided); });
        }
        step([&] { trumpAgainstTwoSuiter(r, decided); });
        step([&] { suitsTheyDidNotBid(r, decided); });
        step([&] { cardByHoldingInUnbidSuits(decided); });
        step([&] { topTrumpFromFour(r, decided); });
        step([&] { shortSuitForRuff(r, decided); });
        step([&] { aceOfLongSuit(r, decided); });
        step([&] { aceWithLength(r, decided); });
        step([&] { aceDoubleton(decided); });
        step([&] { passiveSlamLead(r, decided); });
    }

    // Section 3: fallbacks.
    step([&] { unbidDoubleton(decided); });
    step([&] { lowFromUnbidThreeAfterSmallInTheirs(decided); });
    step([&] { notrumpSlamWeakHand(decided); });
    step([&] { notrumpLongSuit(r, decided); });
    step([&] { threeOrFourSmall(r, decided); });
    step([&] { shapeRules(r, decided); });
    step([&] { fourThreeThreeThree(r, decided); });

    // Section 4: no longest suit.
    step([&] { fourCardSuitBesideTheirs(r, decided); });
    step([&] { equalPairAtNotrump(r, decided); });

    if (decided) {
        recordCardToPlay();
    } else {
        g.logicErrorFlag = 1;
    }
}

bool minorContractAuctionPattern() {
    const AGlobal& g = sharedGlobal();
    const auto& suits = g.auctionSuits;
    const bool minorContract =
        suits[1] == kDiamonds || (suits[1] == kClubs && ourConvention("myACOLF"));
    if (!minorContract) return false;
    const bool secondMajorOrNone = suits[2] == kSpades || suits[2] == kHearts || suits[2] == 0;
    return secondMajorOrNone && inSuitRange(suits[3]) && suits[3] == suits[4] &&
           suits[3] != suits[2];
}

bool leadFourthBestAfterTheirSuitRebid() {
    AGlobal& g = sharedGlobal();
    const char a = theirSavedCallA(kCallStrain);
    const Suit rebid = strainIndex(a);
    if (a != theirSavedCallD(kCallStrain) || a == g.callStrain || !inSuitRange(rebid)) return false;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit == g.trumpSuit || len(suit) < 4 || top(suit) > kTen) continue;
        g.curSuit = suit;
        g.curCardIndex = 4;
        g.defencePlanSuit = suit;
        g.defencePlanSeat = g.curSeat;
        g.leadMemo = suit;
        g.suitChoiceFlags[1] = 1;
        return true;
    }
    return false;
}

std::int32_t firstUnbidSuitHeld() {
    const AGlobal& g = sharedGlobal();
    for (Suit suit : {kSpades, kHearts, kDiamonds, kClubs}) {
        if (!g.suitBidInAuction[suitIndexSHDC(suit)] && len(suit) > 0) return suit;
    }
    return 0;
}

int equalPairLeadCard(std::int32_t s, bool touchingJackGivesSecond) {
    const AGlobal& g = sharedGlobal();
    const int n = len(s);
    const Rank s1 = top(s), s2 = top(s, 2), s3 = top(s, 3), s4 = top(s, 4);
    const bool bid = !unbid(s);
    if (s1 >= kTen && s3 == s1 - 2) return 1;
    if (s1 == kAce && (s2 == kKing || s2 == kQueen) && s3 == kTen && s4 == kNine && n >= 5) return 3;
    if (s1 == kAce && s3 == s2 - 1 && s3 >= kNine) {
        const std::int32_t theirSuit = theirLastBidStrainIndex();
        const bool fewInTheirs = theirSuit < 1 || theirSuit > 4 || len(theirSuit) <= 4;
        const bool lastNotNotrump = theirLastBid(kCallStrain) != kNotrumpLetter;
        if (g.callLevel == '3' && n >= 5 && theirSeatMark() != kUnset &&
            hasEqualFiveOrSixCardPair() && lastNotNotrump && fewInTheirs) {
            return 1;
        }
        return 2;
    }
    if (s2 == s1 - 1 && s3 >= kJack) return touchingJackGivesSecond ? 2 : 1;
    if (s1 == kAce && s2 == kKing) {
        if (bid) return 4;
        if (g.callLevel > '2' || aceCount() >= 2) return s3 == kTen && s4 == kNine ? 2 : 4;
        return 1;
    }
    if (s1 == kKing && s2 == kQueen) return s3 == kTen ? 1 : 4;
    if (s2 == s1 - 1 && s3 == s2 - 2 && s3 >= kEight) return 1;
    if (s1 >= kQueen && s2 != s1 - 1 && s3 == s2 - 1 && s4 == s3 - 1) return 2;
    if (s2 == s1 - 2 && s3 == s1 - 3) return 2;
    if (bid || s1 >= kTen) return 4;
    if (n == 4) return s3 == s1 - 2 ? 1 : 2;
    return 4;
}

void switchAfterEqualPairFourth(std::int32_t s, const std::string& pair, Flag& decided) {
    AGlobal& g = sharedGlobal();
    // A minor from K-J or Q-T: the top of a touching major instead.
    const bool minorFromBrokenHonour = (s == kClubs || s == kDiamonds) &&
                                       (top(s) == kKing || top(s) == kQueen) &&
                                       top(s, 2) == top(s) - 2;
    if (minorFromBrokenHonour && !theirSideBidStayman() && !g.auctionFlagB) {
        const Suit savedChoice = g.chosenSuit;
        if (pickMajorWithTouchingTop()) return lead(g.chosenSuit, 1, decided);
        g.chosenSuit = savedChoice;
        return;
    }
    // After their Stayman: the major of a major-minor pair.
    const Suit major = pair[0] == 's' ? kSpades : pair[0] == 'h' ? kHearts : 0;
    const bool majorMinor = major != 0 && (pair[1] == 'c' || pair[1] == 'd');
    if (theirSideBidStayman() && majorMinor && strainIndex(theirSavedCallA(kCallStrain)) != major &&
        (workHandRank(s, 1) < kJack || workHandRank(major, 1) >= kJack) &&
        !anOpponentMadeJumpShift()) {
        lead(major, 4, decided);
    }
}

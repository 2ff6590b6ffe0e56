#include <string>

#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"
#include "engine/play/opening_lead/default_lead_rules.h"
#include "engine/play/opening_lead/equal_length_pair.h"
#include "engine/play/opening_lead/four_four_four_one.h"
#include "engine/play/opening_lead/lead_auction_picks.h"
#include "engine/play/opening_lead/lead_auction_tests.h"
#include "engine/play/opening_lead/lead_card_by_holding.h"
#include "engine/play/opening_lead/lead_card_in_suit.h"
#include "engine/play/opening_lead/lead_memory.h"
#include "engine/play/opening_lead/lead_pattern_tests.h"
#include "engine/play/opening_lead/lead_reads.h"
#include "engine/play/opening_lead/opponents_system_lead.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/play_cursor.h"

using namespace lead_terms;

namespace {

constexpr Rank kSix = 5;
constexpr Rank kSeven = 6;

bool isMajor(Suit suit) {
    return suit == kSpades || suit == kHearts;
}
bool isMinor(Suit suit) {
    return suit == kClubs || suit == kDiamonds;
}
Suit suitOf(char strain) {
    const std::int32_t index = strainIndex(strain);
    return inSuitRange(index) ? index : 0;
}
Suit suitOfLetter(char letter) {
    return letter == 's' ? kSpades : letter == 'h' ? kHearts : letter == 'c' ? kClubs
                                                              : letter == 'd' ? kDiamonds : 0;
}

// Leads card n of the suit (chosenSuit, curCardIndex, flag).
void lead(Suit suit, int slot, Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.chosenSuit = suit;
    g.curCardIndex = slot;
    decided = 1;
}

// Q-x or better with the ten or better second, at least two below, and the third touching it
// (K-J-T, Q-T-9, A-Q-J-like interior sequences): the second card.
bool interiorSequence(Suit suit) {
    const Rank top = r(suit, 1), second = r(suit, 2);
    return top >= kQueen && second >= kTen && second <= top - 2 && r(suit, 3) == second - 1;
}

// The values the rules read once.
struct View {
    char aS = ' ', ts = ' ';
    CallChars b{};
    bool stayman = false;
    std::string pair;
    Suit p0 = 0, p1 = 0;
    Suit longest = 0;
    Suit x = 0;
    std::int32_t code = -1;
};

// ---- Section 1: equal lengths ---------------------------------------------------------

// 1. Their 3NT over our suit with the ace of it: the suit counts as bid.
void theirSuitAtThreeNotrump(View& v) {
    AGlobal& g = sharedGlobal();
    const Suit suit = suitOf(v.ts);
    if (g.callLevel != '3' || v.b[kCallStrain] != v.ts ||
        !(v.ts == kHeartLetter || v.ts == kSpadeLetter || v.ts == kNotrumpLetter) ||
        theirLastBid(kCallLevel) != '3' || !lastOpponentBidByLho() || suit == 0 ||
        r(suit, 1) != kAce) {
        return;
    }
    (g.auctionSuits[1] == 0 ? g.auctionSuits[1] : g.auctionSuits[2]) = suit;
    if (suit == v.longest) v.longest = longestOtherSuit();
}

// 2. A weak hand's king doubleton after a silent auction.
void kingDoubletonOfWeakHand(const View& v, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    const Suit doubleton = suitOfLetter(doubletonSuitChar());
    bool noneListed = true;
    for (int k = 1; k <= 4; ++k) noneListed = noneListed && g.auctionSuits[k] == 0;
    if (!g.auctionFlagB && g.callLevel < '6' && v.longest == 0 && g.bidderHcp == 3 &&
        v.b[kCallLetter] == kUnset && doubleton != 0 && workHandRank(doubleton, 1) == kKing &&
        !v.stayman && noneListed) {
        lead(doubleton, 1, decided);
    }
}

// 5. The suit of the pair and the switches to a touching tripleton.
void suitOfThePair(Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (notFour441() == 0) {
        g.chosenSuit = chooseLeadFromFourFourFourOne();
        return;
    }
    const Suit s = chooseSuitOfEqualPair();
    g.chosenSuit = s;
    if (g.auctionFlagB) return;
    // a. From an honour without the ten second: a J-T-x elsewhere.
    if (r(s, 1) >= kJack && r(s, 2) <= kNine && pickUnbidJackTenTripleton()) {
        decided = 1;
        return;
    }
    // b. A major with the jack or better second: a touching major tripleton.
    if (isMajor(s) && r(s, 2) >= kJack && pickMajorTouchingTripleton()) {
        decided = 1;
        return;
    }
    // c. A long weak major: a touching tripleton, else its own card.
    if (isMajor(s) && len(s) >= 5 && r(s, 1) <= kTen && !pickMajorTouchingTripleton()) {
        return lead(s, r(s, 1) == kTen && r(s, 2) == kNine ? 1 : 4, decided);
    }
    // d. A short major with the ten or better second, when no tripleton beckons.
    const Suit c = g.chosenSuit;
    if (isMajor(c) && len(c) <= 4 && r(c, 2) >= kTen && !pickMajorTouchingTripleton()) {
        const Rank top = r(c, 1);
        int card = 1;
        if (top == kTen) {
            card = r(c, 2) == kNine ? 1 : 4;
        } else if (top < kJack || r(c, 3) != top - 2) {
            card = 4;
        }
        // The suit may be the J-T-x that rule c turned to; its fourth card names no card there,
        // so it leads the jack, the card a touching tripleton gives wherever it is found.
        if (card > len(c)) card = 1;
        lead(c, card, decided);
    }
}

// 6. The card in the pair's suit; a touching major tripleton instead from three or fewer;
// the switches after a fourth card. Answers the card chosen (0 none).
int cardOfThePair(const View& v, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit s = g.chosenSuit;
    if (!inSuitRange(s)) return 0;
    int card = equalPairLeadCard(s, true);
    // Rule 5d's look for a touching major tripleton leaves the suit it found (J-T-x or T-9-x)
    // as the suit to lead; the table's fourth best names no card from three, so the tripleton
    // gives its own card as when it is found below: the jack from J-T-x, the nine from T-9-x.
    const Rank top = r(s, 1);
    if (card > len(s) && isMajor(s) && len(s) == 3 && (top == kTen || top == kJack) &&
        r(s, 2) == top - 1) {
        card = top == kTen ? 2 : 1;
    }
    g.curCardIndex = card;
    if (len(s) <= 3 && pickMajorTouchingTripleton()) {
        card = r(g.chosenSuit, 1) == kTen ? 2 : 1;
        g.curCardIndex = card;
    }
    if (card == 4) {
        switchAfterEqualPairFourth(g.chosenSuit, v.pair, decided);
        if (decided) g.chosenSuit = g.curSuit;  // the suit switched to is the lead
    }
    return card;
}

// 8. No sequence elsewhere: the pair's suit, a low tripleton, or the pair's major.
// Answers false when the rules go on to section 2 without a lead.
void pairFallbacks(const View& v, int card, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit c = g.chosenSuit;
    const bool weakMinor = isMinor(c) && r(c, 2) < kTen;
    if (weakMinor && isMajor(v.p0) && r(v.p0, 2) >= kTen && v.stayman) {
        g.chosenSuit = v.p0;
        return;
    }
    if (weakMinor && (isMinor(v.p0) || r(v.p0, 2) < kTen) && pickLastUnbidLowTripleton()) {
        return lead(g.chosenSuit, touch(g.chosenSuit) ? 1 : 2, decided);
    }
    bool noneListed = true;
    for (int k = 1; k <= 4; ++k) noneListed = noneListed && g.auctionSuits[k] == 0;
    if (card == 4 && isMinor(c) && isMajor(v.p0) && workHandRank(v.p0, 1) >= kJack && noneListed) {
        return lead(v.p0, 4, decided);
    }
    if (card == 4 && isMinor(c) && isMajor(v.p0) && workHandRank(v.p0, 1) < kJack &&
        workHandRank(v.p1, 2) < kJack && !listed(v.p0)) {
        g.chosenSuit = v.p0;
        return;
    }
    if (inSuitRange(c) && !listed(c)) {
        const bool run = len(c) >= 4 && r(c, 1) >= kJack && run3(c);
        lead(c, run ? 1 : g.curCardIndex, decided);
    }
}

// After rule 7 or 8: the top of a minor doubleton partner bid instead of a fourth card from a
// broken honour; the lead stands from a sound holding, else a small unbid suit may replace it.
void reviewPairLead(const View& v, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit c = g.chosenSuit;
    const Suit doubleton = suitOfLetter(doubletonSuitChar());
    if (g.curCardIndex == 4 && r(c, 1) >= kQueen && r(c, 2) < kJack && isMinor(doubleton) &&
        strainChar(doubleton) != v.ts && strainChar(doubleton) != v.aS &&
        strainChar(doubleton) == v.b[kCallStrain] && workHandRank(doubleton, 1) < kQueen) {
        lead(doubleton, 1, decided);
    }
    const Suit led = g.chosenSuit;
    const int n = len(led);
    const bool stands = (g.curCardIndex == 1 && n >= 4 && r(led, 1) >= kTen && run3(led)) ||
                        (g.curCardIndex == 4 && n >= 4 && touch(led)) ||
                        (g.curCardIndex == 1 && isMajor(led) && n >= 4 &&
                         (r(led, 2) == kQueen || r(led, 2) == kKing) && touch(led));
    if (!stands) leadUnbidSmallSuit(decided);
}

// ---- Section 2: strong holdings and the long suit ----------------------------------------

// 11. The long suit by the notrump-range rules.
void longSuitByRange(View& v, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit l = v.longest;
    if (!inSuitRange(l) || g.auctionSuits[2] == l || g.auctionSuits[3] == l ||
        g.auctionSuits[4] == l) {
        return;
    }
    const bool clubsException =
        l == kClubs && workHandRank(kClubs, 2) >= kTen && !theirConvention("myACOLF");
    if (g.auctionSuits[1] == l && !clubsException) return;
    g.chosenSuit = l;
    g.curSuit = l;
    leadCardByHolding(decided);
    if (!decided) return;
    const bool weLedL = v.b[kCallLetter] == g.actingLetter && suitOf(v.b[kCallStrain]) == l;
    if (v.ts == kNotrumpLetter && v.aS == kNotrumpLetter) {
        // A weak hand's long minor against their notrump: the longer major instead.
        const bool transfersOnly = theirSavedCallA(kCallLevel) == '2' && ourConvention("myJTBF") &&
                                   !ourConvention("myMajOnly");
        const int spades = g.workSuitLengths[kSpades], hearts = g.workSuitLengths[kHearts];
        if (!transfersOnly && isMinor(l) && g.bidderHcp < 3 && g.curCardIndex >= 4 && spades > 0 &&
            hearts > 0) {
            const bool toHearts = hearts > spades ||
                                  (hearts == spades && workHandRank(kHearts, 1) >= workHandRank(kSpades, 1));
            const Suit major = toHearts ? kHearts : kSpades;
            lead(major, len(major), decided);
        }
    } else if (weLedL && theirSideBidFlag() && v.aS == kNotrumpLetter) {
        // Our suit against their notrump: withdrawn, and the majors they hold marked.
        decided = 0;
        g.auctionSuits[1] = l;
        if (v.ts == kHeartLetter) g.auctionSuits[4] = kSpades;
        if (v.ts == kSpadeLetter) g.auctionSuits[4] = kHearts;
        if (v.ts == kClubLetter || v.ts == kDiamondLetter) {
            g.auctionSuits[3] = kSpades;
            g.auctionSuits[4] = kHearts;
        }
        return;
    } else if (weLedL) {
        // Our own suit: a short major for a ruff instead.
        const Suit savedChoice = g.chosenSuit;
        const bool singleton = pickSideSingleton() && isMajor(g.chosenSuit) && !listed(g.chosenSuit);
        const Suit singletonSuit = g.chosenSuit;
        g.chosenSuit = savedChoice;
        const Suit doubleton = suitOfLetter(doubletonSuitChar());
        const bool shortMajor = isMajor(doubleton) && workHandRank(doubleton, 1) <= kJack &&
                                !listed(doubleton);
        if (shortMajor) {
            lead(doubleton, 1, decided);
        } else if (singleton) {
            lead(singletonSuit, 1, decided);
        }
    }
    // A-K-J-T of their first major at an Advanced 3NT of a silent side: the jack.
    const Suit first = g.auctionSuits[1];
    if (decided && g.levelAdvanced && v.b[kCallLetter] == kUnset && g.callLevel == '3' &&
        v.aS == kNotrumpLetter && isMajor(first) && workHandRank(first, 1) == kAce &&
        workHandRank(first, 2) == kKing && workHandRank(first, 3) == kJack &&
        workHandRank(first, 4) == kTen) {
        lead(first, 3, decided);
    }
}

// 12. The card by the holding in each unbid suit; the second of a low tripleton instead of
// ace-king-small.
void unbidSuitsByRange(Flag& decided) {
    AGlobal& g = sharedGlobal();
    for (Suit suit = 1; suit <= 4; ++suit) {
        g.curSuit = suit;
        if (listed(suit)) continue;
        leadCardByHolding(decided);
        if (!decided) continue;
        g.chosenSuit = suit;
        if (len(suit) == 3 && r(suit, 1) == kAce && r(suit, 2) == kKing && r(suit, 3) <= kTen) {
            pickUnbidLowTripletonForSecond();
        }
        g.curSuit = kDiamonds;
        return;
    }
}

// 16. From the long suit by its honours.
void leadFromLongSuit(const View& v, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    const Suit l = v.longest;
    if (!inSuitRange(l)) return;
    const int n = len(l);
    const Rank s1 = r(l, 1), s2 = r(l, 2), s3 = r(l, 3);
    const CallChars& b = v.b;
    if ((n <= 4 && s1 >= kTen && s2 < kTen) || listed(l) || n <= 3 ||
        (workHandRank(kDiamonds, 3) <= kJack && isLevelChar(b[kCallLevel]) && b[kCallLevel] >= '3' &&
         ourSeatMark() == kUnset)) {
        return;
    }
    int card = 0;
    const bool fourSmall = n == 4 && s1 <= kNine && s2 >= kSix;
    const bool broken = (s1 == kJack && s2 == kNine && s3 == kEight) ||
                        (s1 == kAce && s2 == kJack && s3 == kTen) ||
                        (s1 == kAce && s2 == kTen && s3 == kNine);
    if (n >= 5 && run3(l)) {
        card = 1;
    } else if ((s1 >= kQueen && s2 == s1 - 2 && s3 == s2 - 1) || fourSmall || broken) {
        card = 2;
    } else if (g.levelAdvanced && s1 == kAce && s2 == kQueen && s3 <= kTen && aceCount() >= 2 &&
               (g.bidderHcp >= 17 || (g.bidderHcp >= 14 && theirConvention("myT15_17")) ||
                (g.bidderHcp >= 13 && theirConvention("myT16_18")))) {
        card = 1;
    } else {
        card = s1 <= kNine && !touch(l) ? 2 : 4;
    }
    lead(l, card, decided);
    // A weak hand against a notrump grand or small slam: a passive suit instead.
    const bool weakAgainstSlam = (g.callLevel == '7' && g.bidderHcp > 2) || (g.callLevel == '6' && g.bidderHcp > 6);
    if (weakAgainstSlam && (s1 == kQueen || s1 == kKing)) {
        const Suit low = lowSuitFromDiamondsUp();
        if (low != 0) lead(low, len(low), decided);
    }
}

// 9-10. A-K-Q-T, and a strong top sequence.
void strongSequences(const View& v, Flag& decided) {
    for (Suit suit = 1; suit <= 4 && !decided; ++suit) {
        if (len(suit) == 4 && r(suit, 1) == kAce && r(suit, 2) == kKing && r(suit, 3) == kQueen &&
            r(suit, 4) == kTen) {
            lead(suit, 1, decided);
        }
    }
    for (Suit suit = 1; suit <= 4 && !decided; ++suit) {
        if ((listed(suit) && r(suit, 4) != kTen) || r(suit, 1) < kKing || !run3(suit)) continue;
        const bool fiveToTheNine = len(suit) == 5 && r(suit, 4) <= kNine;
        lead(suit, v.stayman && fiveToTheNine ? 4 : 1, decided);
    }
}

// 13. Not away from our own ace-headed suit: an unbid queen-high sequence instead.
void awayFromOurAceSuit(const View& v, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    const Suit c = g.chosenSuit;
    if (!inSuitRange(c) || len(c) < 4 || r(c, 1) != kAce || r(c, 2) > kQueen ||
        v.b[kCallLetter] != g.actingLetter || suitOf(v.b[kCallStrain]) != c) {
        return;
    }
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (!listed(suit) && r(suit, 1) >= kQueen && run3(suit)) return lead(suit, 1, decided);
    }
}

// 14. Short touching majors.
void shortTouchingMajors(Flag& decided) {
    const bool shortMajors = len(kSpades) <= 3 && len(kHearts) <= 3;
    if (!shortMajors) return;
    if (!listed(kSpades) && (r(kSpades, 1) == kTen || r(kSpades, 1) == kJack) && touch(kSpades)) {
        return lead(kSpades, 1, decided);
    }
    if (!listed(kHearts) && r(kHearts, 1) >= kTen && touch(kHearts)) lead(kHearts, 1, decided);
}

// 15. The major their transfer did not show.
void transferSuit(const View& v, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    if (!isMinor(v.longest) || !g.auctionFlagB || v.code == kClubs || v.code == kDiamonds ||
        (inSuitRange(v.code) && listed(v.code))) {
        return;
    }
    const Suit major = v.code == kHearts ? kSpades : kHearts;
    const int n = len(major);
    if (n == 0) return;
    if (touch(major) && r(major, 1) != kAce && r(major, 2) != kQueen) return lead(major, 1, decided);
    lead(major, n <= 3 ? n : 4, decided);
}

// 17-19. Top sequences; their first major after Stayman; the ace of their suit.
void topSequencesAndTheirSuit(const View& v, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    for (Suit suit = 1; suit <= 4 && !decided; ++suit) {
        if (!listed(suit) && ((r(suit, 1) == kAce && r(suit, 2) == kKing) ||
                              (r(suit, 1) >= kTen && run3(suit)))) {
            lead(suit, 1, decided);
        }
    }
    const Suit first = g.auctionSuits[1];
    if (!decided && v.longest == 0 && v.stayman && isMajor(first) && len(first) >= 4 &&
        r(first, 1) >= kTen && touch(first)) {
        lead(first, 1, decided);
    }
    if (!decided && inSuitRange(first) && r(first, 1) == kAce &&
        (r(first, 2) == kTen || r(first, 2) == kJack) && r(first, 2) == r(first, 3) + 1 &&
        len(first) >= 5 && v.aS != v.ts) {
        lead(first, 2, decided);
    }
}

// ---- Section 3: majors and fallbacks ----------------------------------------------------

// 20-21. Four-card majors.
void fourCardMajors(const View& v, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel >= '6') return;
    const int spades = len(kSpades), hearts = len(kHearts);
    const bool staymanSpades = v.stayman && theirSavedCallD(kCallStrain) == kSpadeLetter;
    if (!listed(kSpades) && spades >= 4 && !staymanSpades &&
        (v.stayman || listed(kHearts) || g.workSuitLengths[kHearts] == 0 || spades > hearts + 2)) {
        return lead(kSpades, interiorSequence(kSpades) ? 2 : 4, decided);
    }
    const bool spadesBetter = !v.stayman && !listed(kSpades) && spades > 0 && hearts <= spades + 2;
    if (!listed(kHearts) && hearts >= 4 && !spadesBetter) {
        const Rank top = r(kHearts, 1);
        if (hearts == 4 && top >= kTen && top <= kKing && touch(kHearts) &&
            r(kHearts, 3) == r(kHearts, 2) - 2) {
            return lead(kHearts, 1, decided);
        }
        lead(kHearts, interiorSequence(kHearts) ? 2 : 4, decided);
    }
}

// 22. The equal pair again.
void equalPairAgain(const View& v, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (g.callLevel >= '6' || v.pair == "xx") return;
    const Suit s = chooseSuitOfEqualPair();
    if (!inSuitRange(s)) return;
    int card = 4;
    if (r(s, 1) <= kNine) {
        card = 4;
    } else if (touch(s)) {
        card = 1;
    } else if (interiorSequence(s)) {
        card = 2;
    }
    lead(s, card, decided);
    if (g.auctionFlagB && isMinor(s)) {
        decided = 0;
        return;
    }
    const Rank p0Top = workHandRank(v.p0, 1);
    if (v.longest == 0 && v.stayman && r(s, 1) == kAce && v.p0 != s && p0Top >= kJack &&
        p0Top <= kKing && strainChar(v.p0) != theirSavedCallD(kCallStrain)) {
        return lead(v.p0, 4, decided);
    }
    if (!listed(s)) {
        leadUnbidSmallSuit(decided);
    } else {
        decided = 0;
    }
}

// 23-25. Touching honours; a sequence in a bid suit; a strong long suit.
void touchingHonoursAndSequences(const View& v, Flag& decided) {
    if (!v.stayman) {
        for (Suit suit = 1; suit <= 4 && !decided; ++suit) {
            if (!listed(suit) && len(suit) >= 3 && r(suit, 1) >= kTen && touch(suit)) lead(suit, 1, decided);
        }
    }
    const int aces = aceCount();
    for (Suit suit = 1; suit <= 4 && !decided && aces > 0; ++suit) {
        if (!listed(suit) || len(suit) < 4 || r(suit, 1) < kJack || !run3(suit)) continue;
        if (r(suit, 1) == kAce && aces == 1) continue;
        lead(suit, 4, decided);
    }
    const Suit l = v.longest;
    if (!decided && inSuitRange(l) && r(l, 1) >= kQueen && run3(l)) lead(l, 1, decided);
}

// 26. Three-card majors without their Stayman.
void threeCardMajors(const View& v, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (v.stayman) return;
    for (Suit major : {kSpades, kHearts}) {
        if (listed(major) || len(major) != 3) continue;
        const Suit l = v.longest;
        const Rank top = r(major, 1);
        // The long suit instead of a weak major; when the long suit is this major itself
        // (three cards), there is nothing to lead instead, and the major's own card follows.
        if (inSuitRange(l) && l != major && !listed(l) && top <= kNine) {
            return lead(l, touch(l) ? 1 : 4, decided);
        }
        if (top <= kNine) return lead(major, touch(major) ? 1 : 2, decided);
        if (g.levelAdvanced && g.callLevel == '3' && (g.bidderHcp == 6 || g.bidderHcp == 7) &&
            top == kAce && r(major, 2) == kQueen && v.ts != kNotrumpLetter &&
            theirSavedCallD(kCallStrain) == v.ts && v.aS != kNotrumpLetter) {
            lead(major, 1, decided);
            g.defencePlanSuit = major;
            g.defencePlanSeat = g.curSeat;
            g.defencePlanFlag = 0;
            return;
        }
        if (isMinor(l) && len(l) >= 5 && r(l, 1) >= kJack && touch(l) &&
            strainChar(l) != theirHighestSuitBid()) {
            return lead(l, 1, decided);
        }
        return lead(major, 3, decided);
    }
}

// 27-28. After their Stayman, with five of the major they asked about.
void afterStaymanTheirMajor(const View& v, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    const Suit first = g.auctionSuits[1];
    if (!v.stayman || !isMajor(first)) return;
    const Rank w1 = workHandRank(first, 1);
    const int n = workHandLength(first);
    const bool holding = (w1 == kQueen || w1 == kKing) && workHandRank(first, 2) < kQueen;
    const bool otherAnswer = theirSavedCallD(kCallStrain) != strainChar(first);
    if (!holding || !otherAnswer) return;
    const bool fourGoodMajor = (workHandLength(kSpades) == 4 && workHandRank(kSpades, 1) >= kJack) ||
                               (workHandLength(kHearts) == 4 && workHandRank(kHearts, 1) >= kJack);
    if (n == 5 && fourGoodMajor && g.partnerContractStrain != kClubs && len(kDiamonds) > 0) {
        return lead(kDiamonds, 1, decided);
    }
    if (n >= 5) {
        const bool queenJack = n == 5 && r(first, 1) == kQueen && r(first, 2) == kJack &&
                               r(first, 3) != kTen && r(first, 5) == kSeven;
        lead(first, queenJack ? 1 : 4, decided);
    }
}

// 29-32. A four-card run; three-card majors to the queen; the only unbid four-card suit;
// touching tops in a suit auction.
void laterHonourLeads(const View& v, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    const Suit l = v.longest;
    if (inSuitRange(l) && len(l) >= 5 && r(l, 1) >= kQueen && r(l, 4) == r(l, 1) - 3) {
        return lead(l, 1, decided);
    }
    const bool suitAuction = v.ts != kNotrumpLetter && v.aS != kNotrumpLetter;
    const bool weSilent = v.b[kCallLetter] == kUnset;
    for (Suit major : {kSpades, kHearts}) {
        if (listed(major) || len(major) != 3 || r(major, 1) > kQueen) continue;
        lead(major, 1, decided);
        if (g.levelAdvanced && g.callLevel < '6' && suitAuction && weSilent && pickOtherSuitHeld()) {
            lead(g.chosenSuit, g.curCardIndex, decided);
        }
        return;
    }
    if (suitAuction && weSilent && l == 0) {
        const Suit only = onlyUnbidFourCardSuit();
        if (inSuitRange(only)) {
            const Rank top = r(only, 1);
            const bool card1 = len(only) >= 4 &&
                               (top == kKing || (top >= kTen && top <= kQueen && touch(only) &&
                                                 r(only, 3) != r(only, 2) - 1));
            return lead(only, card1 ? 1 : 4, decided);
        }
    }
    if (!suitAuction) return;
    for (Suit suit = 1; suit <= 4; ++suit) {
        const Rank top = r(suit, 1);
        if (top < kTen || !touch(suit) || len(suit) < 3) continue;
        const bool fourth = len(suit) >= 4 &&
                            (r(suit, 2) == kKing || (top <= kQueen && r(suit, 3) != r(suit, 2) - 1));
        return lead(suit, fourth ? 4 : 1, decided);
    }
}

// 33-39. Four small; long sequences; their Stayman suit; 4-3-3-3; small suits; the left-hand
// opponent's suit; dummy's suit.
void lastResorts(const View& v, Flag& decided) {
    AGlobal& g = sharedGlobal();
    for (Suit suit = 1; suit <= 4 && !decided; ++suit) {
        if (listed(suit)) continue;
        g.curSuit = suit;
        leadFromFourSmallCards(decided);
        if (decided) g.chosenSuit = suit;
    }
    for (Suit suit = 1; suit <= 4 && !decided; ++suit) {
        const bool kqjt = r(suit, 1) == kKing && r(suit, 2) == kQueen && r(suit, 3) == kJack && r(suit, 4) == kTen;
        const bool qjt9 = r(suit, 1) == kQueen && r(suit, 2) == kJack && r(suit, 3) == kTen && r(suit, 4) == kNine;
        if ((kqjt || qjt9) && len(suit) >= 5) lead(suit, 1, decided);
    }
    const Suit first = g.auctionSuits[1];
    if (!decided && v.stayman && inSuitRange(first) && workHandLength(first) == 4 &&
        workHandRank(first, 1) != kAce && workHandRank(first, 2) >= kJack) {
        lead(first, 4, decided);
    }
    if (!decided && notFour333() == 0) {
        for (Suit suit = 1; suit <= 4; ++suit) {
            if (!listed(suit) && suit != v.longest && r(suit, 1) >= kTen && touch(suit)) lead(suit, 1, decided);
        }
    }
    if (!decided) leadUnbidSmallSuit(decided);
    if (!decided && inSuitRange(v.x) && r(v.x, 1) >= kTen) lead(v.x, 4, decided);
    if (!decided && v.stayman && strainIndex(theirSavedCallD(kCallStrain)) == v.longest) {
        const Suit other = strainIndex(theirSavedCallD(kCallStrain)) == kSpades ? kHearts : kSpades;
        const int n = workHandLength(other);
        if (n > 0) lead(other, n == 2 ? 1 : n, decided);
    }
    for (Suit suit = 1; suit <= 4 && !decided; ++suit) {
        if (len(suit) == 2 && r(suit, 1) <= kQueen && dummyNamedSuitInAuction(suit)) {
            lead(suit, 1, decided);
            g.curSuit = suit;
            g.curCardIndex = 1;
            rememberLeadRankBySeatAndSuit();
        }
    }
}

// 40. A minor led against their 1-level-then-3NT auction: a short major instead.
void majorAfterTheirThreeNotrump(const View& v, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const int spades = g.workSuitLengths[kSpades], hearts = g.workSuitLengths[kHearts];
    if (!decided || v.aS != kNotrumpLetter || theirSavedCallA(kCallLevel) != '3' ||
        theirLastBid(kCallLevel) != '1' || !isMinor(g.chosenSuit) ||
        theirSavedCallD(kCallLetter) != kUnset || v.stayman ||
        !((spades >= 1 && spades <= 3) || (hearts >= 1 && hearts <= 3))) {
        return;
    }
    const Suit major = hearts > spades ? kHearts : kSpades;
    if (len(major) == 0) return;
    const Rank top = r(major, 1);
    const bool touchingHonour = top >= kJack && top <= kKing && touch(major);
    bool card1 = top == kTen || touchingHonour;
    if (spades == hearts) card1 = touchingHonour && workHandRank(kHearts, 1) >= kJack;
    lead(major, card1 ? 1 : len(major), decided);
}

}  // namespace

void chooseLeadByOpponentsSystem(Flag& decided) {
    AGlobal& g = sharedGlobal();
    decided = 0;
    if (!inSeatRange(g.curSeat)) return;
    g.trumpContract = 0;
    explainBidMeaning();
    View v;
    v.aS = theirSavedCallA(kCallStrain);
    v.ts = theirLastBid(kCallStrain);
    v.b = ourLastBidCopy();
    v.stayman = theirSideBidStayman() != 0;
    v.x = longestSuitBidByLeftOpponent();
    v.code = theirRecordedStrainCode();
    v.pair = equalLengthSuitPair();
    v.p0 = suitOfLetter(v.pair[0]);
    v.p1 = suitOfLetter(v.pair[1]);
    v.longest = longestSuit();
    if (v.stayman) listOtherMajor();
    if (hasEqualFiveOrSixCardPair()) chooseLeadFromEqualLongSuits(decided);
    const auto step = [&](auto rule) {
        if (!decided) rule();
    };

    // Section 1: equal lengths.
    step([&] { theirSuitAtThreeNotrump(v); });
    step([&] { kingDoubletonOfWeakHand(v, decided); });
    if (!decided && g.callLevel < '6' && v.longest == 0 && v.pair != "xx") {
        suitOfThePair(decided);
        int card = 0;
        if (!decided) card = cardOfThePair(v, decided);
        // 7-8. A sequence elsewhere, else the fallbacks on the pair's suit; then a review.
        if (!decided) {
            if (pickTopSequenceSuit()) {
                lead(g.chosenSuit, 1, decided);
            } else {
                pairFallbacks(v, card, decided);
            }
            if (decided) reviewPairLead(v, decided);
        }
    }

    // Section 2: strong holdings and the long suit.
    step([&] { strongSequences(v, decided); });
    step([&] { longSuitByRange(v, decided); });
    step([&] { unbidSuitsByRange(decided); });
    if (decided) awayFromOurAceSuit(v, decided);
    step([&] { shortTouchingMajors(decided); });
    step([&] { transferSuit(v, decided); });
    step([&] { leadFromLongSuit(v, decided); });
    step([&] { topSequencesAndTheirSuit(v, decided); });

    // Section 3: majors and fallbacks.
    step([&] { fourCardMajors(v, decided); });
    step([&] { equalPairAgain(v, decided); });
    step([&] { touchingHonoursAndSequences(v, decided); });
    step([&] { threeCardMajors(v, decided); });
    step([&] { afterStaymanTheirMajor(v, decided); });
    step([&] { laterHonourLeads(v, decided); });
    step([&] { lastResorts(v, decided); });
    majorAfterTheirThreeNotrump(v, decided);

    // End: not away from a short broken honour at the five level or higher.
    if (!decided) return;
    const Suit c = g.chosenSuit;
    if (g.callLevel >= '5' && r(c, 1) >= kJack && r(c, 2) < kJack && workHandLength(c) <= 3) {
        leadUnbidSmallSuit(decided);
    }
    g.curSuit = g.chosenSuit;
    recordCardToPlay();
}

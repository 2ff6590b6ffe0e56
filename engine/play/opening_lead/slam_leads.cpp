#include "engine/play/opening_lead/slam_leads.h"

#include <array>

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/seats.h"
#include "engine/play/opening_lead/lead_reads.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/play_cursor.h"

namespace {

constexpr std::array<Suit, 4> kUp = {kSpades, kHearts, kClubs, kDiamonds};
constexpr std::array<Suit, 4> kDown = {kDiamonds, kClubs, kHearts, kSpades};

// The top three cards run r, r-1, r-2 (empty slots read 0, so a three-two doubleton runs).
bool threeCardRun(Suit suit) {
    const Rank top = seatRankIn(suit, 1);
    return top != kNoCard && seatRankIn(suit, 2) == top - 1 && seatRankIn(suit, 3) == top - 2;
}

bool headedBy(Suit suit, Rank a, Rank b, Rank c) {
    return seatRankIn(suit, 1) == a && seatRankIn(suit, 2) == b && seatRankIn(suit, 3) == c;
}

// Leads card n of the suit as the chosen card and records it.
void leadChosen(Suit suit, int slot, Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.chosenSuit = suit;
    g.chosenCardIndex = slot;
    setLead(suit, slot, decided);
    recordCardToPlay();
}

// The first suit in the order that passes the test.
template <typename Test>
Suit firstSuit(const std::array<Suit, 4>& order, Test test) {
    for (Suit suit : order) {
        if (test(suit)) return suit;
    }
    return 0;
}

}  // namespace

void chooseLeadAgainstNotrumpSlam(Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (decided || !inSeatRange(g.curSeat)) return;
    const auto len = [](Suit suit) { return seatLengthIn(suit); };
    const auto top = [](Suit suit, int slot) { return seatRankIn(suit, slot); };

    // 1-3. Ace-king-x, K-Q-J, Q-J-T, the minors first.
    if (const Suit s = firstSuit(kDown, [&](Suit u) {
            return top(u, 1) == kAce && top(u, 2) == kKing && len(u) >= 3;
        })) {
        return leadChosen(s, 1, decided);
    }
    if (const Suit s = firstSuit(kDown, [&](Suit u) { return headedBy(u, kKing, kQueen, kJack); })) {
        return leadChosen(s, 1, decided);
    }
    if (const Suit s = firstSuit(kDown, [&](Suit u) { return headedBy(u, kQueen, kJack, kTen); })) {
        return leadChosen(s, 1, decided);
    }
    // 4-5. A three-card run, from the ten or better first.
    if (const Suit s = firstSuit(kUp, [&](Suit u) { return threeCardRun(u) && top(u, 1) >= kTen; })) {
        return leadChosen(s, 1, decided);
    }
    if (const Suit s = firstSuit(kUp, threeCardRun)) return leadChosen(s, 1, decided);
    // 6. K-Q of five or more.
    if (const Suit s = firstSuit(kUp, [&](Suit u) {
            return top(u, 1) == kKing && top(u, 2) == kQueen && len(u) >= 5;
        })) {
        return leadChosen(s, 1, decided);
    }
    // 7. Touching honours from the ten in an unlisted four-card suit.
    if (const Suit s = firstSuit(kUp, [&](Suit u) {
            return !isListedSuit(u) && len(u) >= 4 && top(u, 1) >= kTen && seatTopTwoTouch(u);
        })) {
        return leadChosen(s, 1, decided);
    }
    // 8. A passive lead from small cards, else a small doubleton.
    if (g.workSuitLengths[kSpades] < 5 || g.workSuitLengths[kHearts] < 5) {
        if (const Suit s = firstSuit(kUp, [&](Suit u) {
                return !isListedSuit(u) && len(u) >= 3 && top(u, 1) <= kNine;
            })) {
            const bool touch = seatTopTwoTouch(s);
            const int card = touch ? (len(s) >= 4 ? 2 : 1) : (len(s) == 3 ? 3 : 4);
            return leadChosen(s, card, decided);
        }
        if (const Suit s = firstSuit(kDown, [&](Suit u) {
                return !isListedSuit(u) && len(u) == 2 && top(u, 1) <= kJack;
            })) {
            return leadChosen(s, 1, decided);
        }
        return;
    }
    // 9. Both majors five or longer: the fourth of the longer (spades on a tie unless the
    // hearts are stronger).
    const int spades = g.workSuitLengths[kSpades];
    const int hearts = g.workSuitLengths[kHearts];
    const bool spadesFirst =
        spades > hearts || (spades == hearts && (workHandRank(kHearts, 1) < kJack ||
                                                 workHandRank(kSpades, 1) >= kJack));
    leadChosen(spadesFirst ? kSpades : kHearts, 4, decided);
}

void chooseLeadAfterPartnersSlamDouble(Flag& decided) {
    AGlobal& g = sharedGlobal();
    decided = 0;
    if (!inSeatRange(g.curSeat)) return;
    const char declarer = seatLetter(partnerOf(seatNumber(g.dummyLetter)));
    const char s1 = theirLastBid(kCallStrain);
    const char b1 = theirLastBid(kCallLetter);
    const char aStrain = theirSavedCallA(kCallStrain);
    const char aBy = theirSavedCallA(kCallLetter);
    const bool hasLongest = inSuitRange(longestSuit());
    const auto leadTopOf = [&](char strain) {
        const std::int32_t suit = strainIndex(strain);
        if (inSuitRange(suit) && seatLengthIn(suit) > 0) setLead(suit, 1, decided);
    };

    if (b1 == declarer || s1 == g.callStrain) {
        // Declarer bid last, or they bid the contract's strain: low from our long suit, else
        // the top of dummy's first suit.
        if (aBy != declarer && aStrain != g.callStrain) {
            if (hasLongest) leadLowFromLongestSuit(decided);
            if (!decided) leadTopOf(aStrain);
        }
    } else {
        // Dummy's last bid in another strain: low from the long suit, hoping for a ruff with
        // the trump ace; else dummy's suit.
        if (hasLongest) leadLowFromLongestSuit(decided);
        const Suit longSuit = g.curSuit;
        if (decided && g.levelAdvanced && g.trumpContract &&
            seatRankIn(g.trumpSuit, 1) == kAce && pickSideSingleton()) {
            g.leadMemo = longSuit;
            g.defencePlanSuit = longSuit;
            g.defencePlanSeat = g.curSeat;
            setLead(g.chosenSuit, 1, decided);
        }
        if (!decided) leadTopOf(s1);
    }
    if (decided) recordCardToPlay();
}

void leadLowFromLongestSuit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit longest = longestSuit();
    g.curSuit = longest;
    if (!inSuitRange(longest) || g.callStrain == theirSavedCallA(kCallStrain)) return;
    const int n = seatLengthIn(longest);
    if (n == 0) return;
    g.curCardIndex = n >= 5 ? 4 : n;
    decided = 1;
}

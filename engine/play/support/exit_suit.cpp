#include "engine/play/support/exit_suit.h"

#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"

namespace {

bool notrumpOrTrumpsAccountedFor() {
    return !sharedGlobal().trumpContract || trumpsAccountedFor();
}

bool holdsMasterOf(Suit suit) {
    AGlobal& g = sharedGlobal();
    const Suit saved = g.curSuit;
    g.curSuit = suit;
    const bool held = holdsMasterCard();
    g.curSuit = saved;
    return held;
}

// The exit picker's five values.
struct ExitClasses {
    Suit f = 0;  // first master suit where partner holds cards
    Suit h = 0;  // last further suit of that class
    Suit g = 0;  // first master suit where partner is void
    Suit l = 0;  // second master suit where partner is void
    int k = 0;   // suits that would give up the lead
};

bool passedOver(Suit suit) {
    return isTrumpSuit(suit) && trumpsAccountedFor();
}

// The block test answered false without setting its flag.
bool blockClear(Suit a, Suit b) {
    bool out = false;
    return !exitSuitBlockTest(a, b, out) && !out;
}

// Blocks 2, 4 and 5 of the count: a void master suit x of partner's makes this suit give up
// the lead.
bool givesUpBeside(Suit x, Suit s) {
    AGlobal& g = sharedGlobal();
    if (seatLength() == 0) return true;
    if (!blockClear(x, s)) return false;
    if (holdsMasterCard()) return false;
    return !g.trumpContract || seatLengthIn(g.trumpSuit) == 0 || seatTrumpsBelowPartnerLowest();
}

void classify(ExitClasses& c) {
    AGlobal& g = sharedGlobal();
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (passedOver(suit)) continue;
        g.curSuit = suit;
        if (!holdsMasterCard()) continue;
        if (ourSideHoldsTopCards(false) && partnerLength() >= 2 && seatLength() == 1 &&
            isEquivalentUp(seatRank(1), partnerRank(1))) {
            continue;
        }
        if (g.trumpContract && !trumpsAccountedFor() && opponentShowedOutOfCurrentSuit()) continue;
        if (partnerLength() == 0 && c.g == 0) {
            c.g = suit;
        } else if (partnerLength() == 0 && c.l == 0) {
            c.l = suit;
        } else if (c.f == 0) {
            c.f = suit;
        } else {
            c.h = suit;
        }
    }
}

// One suit j of the count: 1 counts, 0 next or nothing, -1 the slam shortcut answers F.
int countSuit(ExitClasses& c, Suit j, Suit s, bool countSingletonTrump) {
    AGlobal& g = sharedGlobal();
    const bool trumps = g.trumpContract != 0;
    // 3.1 Slam shortcut: partner's singleton in F.
    if (j == c.f && trumps && (g.callLevel == '6' || g.callLevel == '7') && c.h == 0 && c.g == 0 &&
        c.l == 0 && partnerLengthIn(c.f) == 1 && seatLengthIn(c.f) >= 2) {
        if (blockClear(c.f, s) && holdsMasterCard() && seatLengthIn(g.trumpSuit) == 0) return -1;
    }
    // 3.2 Beside a master suit F that partner is void in.
    if (j != c.f && c.f != 0 && partnerLengthIn(c.f) == 0 && givesUpBeside(c.f, s)) return 1;
    // 3.3 F itself, with one void master suit of partner's: next when F is blocked.
    if (j == c.f && ((c.g != 0) != (c.l != 0))) {
        bool out = false;
        if (exitSuitBlockTest(c.f, s, out) && !out) return 0;
    }
    // 3.4 Beside G, or a trump once trumps are being drawn.
    if (j != c.g && c.g != 0) {
        if (givesUpBeside(c.g, s)) return 1;
        if (isTrumpSuit(g.curSuit) && g.drawTrumpsFlag) return 1;
    }
    // 3.5 Beside L.
    if (j != c.l && c.l != 0 && givesUpBeside(c.l, s)) return 1;
    // 3.6 Trumps: a singleton trump when asked, or trumps over our top trump still out.
    if (trumps && j == g.trumpSuit) {
        if (countSingletonTrump && seatLengthIn(g.trumpSuit) == 1) return 1;
        if (!trumpsAccountedFor() && opponentTrumpsOverOurTop()) return 1;
    }
    // 3.7 Any other suit: a losing suit unless partner covers it or it blocks.
    if (j != g.trumpSuit && j != c.f && j != c.g && j != c.l) {
        const int pl = partnerLengthIn(j);
        if (pl >= 2 || (pl == 1 && partnerRankIn(j, 1) >= seatRankIn(j, 1))) return 0;
        if (seatLength() == 0) return 0;
        bool out = false;
        if (exitSuitBlockTest(j, s, out) || out) return 0;
        if (!holdsMasterCard()) return 1;
    }
    return 0;
}

}  // namespace

bool pickSuitForExit(bool countSingletonTrump) {
    CurSuitGuard guard;
    AGlobal& g = sharedGlobal();
    const Suit s = guard.saved();
    ExitClasses c;
    // 1. The master suits, by partner's holding.
    classify(c);
    // 2. No master suit: nothing to count.
    // 3. Count the suits that would give up the lead. The cursor moves only to the suits
    // looked at: a trump suit passed over leaves it where the suit before left it. Moving it
    // onto the passed-over trump suit as well would change no answer: passing over needs the
    // trumps accounted for, and the one later step that reads the cursor before setting it,
    // the last-chance block test of G with no F, comes after step 4.5. A suit where that
    // test sets its flag is ours from the top with partner's top cards just over the seat's,
    // and with the trumps accounted for some suit is all ours: that suit is then cashable,
    // and step 4.5 has given up already.
    if (c.f != 0 || c.g != 0 || c.l != 0) {
        for (Suit j = 1; j <= 4; ++j) {
            if (passedOver(j)) continue;
            g.curSuit = j;
            const int counted = countSuit(c, j, s, countSingletonTrump);
            if (counted < 0) {
                g.chosenSuit = c.f;
                return true;
            }
            c.k += counted;
        }
    }
    const bool located = notrumpOrTrumpsAccountedFor();
    auto answer = [&](Suit suit) {
        g.chosenSuit = suit;
        return true;
    };
    // 4. Decide.
    // 4.1 A second cashing suit beside F, partner void in F and F long: give up.
    if (c.h != 0 && c.f != 0 && located) {
        if (partnerLengthIn(c.f) == 0 && !exitSuitShortOrPlanned(c.f)) return false;
    }
    // 4.2 Two void master suits and one losing suit: cash the first.
    if (located && c.k == 1 && c.h == 0 && c.f == 0 && c.g != 0 && c.l != 0) return answer(c.g);
    // 4.3 Master suits both where partner holds cards and where it is void.
    if (c.f != 0 && c.g != 0 && c.f != c.g && located) {
        if (partnerLengthIn(c.f) > 0 || partnerLengthIn(c.g) > 0) return false;
    }
    // 4.4 Two losing suits beside G and F, F blocked: give up.
    if (c.k == 2 && c.g != 0 && c.l == 0 && c.f != 0) {
        bool out = false;
        if (exitSuitBlockTest(c.f, s, out) && !out) return false;
    }
    // 4.5 G alone, with another suit to cash: give up.
    if (c.g != 0 && c.l == 0 && c.f == 0 && located && otherSuitCashable(c.g)) return false;
    // 4.6 Enough losing suits: cash the masters now.
    if (c.k == 3 || (c.k == 2 && (c.g != 0 || c.l != 0))) {
        return answer(c.l != 0 ? c.l : c.g != 0 ? c.g : c.f);
    }
    // 4.7 F alone and nothing losing: F when partner is short in it and it gives no entry.
    if (c.k == 0 && c.g == 0 && c.l == 0 && c.f != 0 && located) {
        const int pf = partnerLengthIn(c.f);
        const bool shortFacing =
            (g.trickPosition >= 2 && pf <= 1) || (g.trickPosition == 1 && pf == 0);
        if (shortFacing && !exitSuitShortOrPlanned(c.f) && !masterAndPartnerEntry()) {
            return answer(c.f);
        }
    }
    // 4.8 F the only master suit: F when it is long, unplanned and not blocked.
    if (c.h == 0 && c.g == 0 && c.l == 0 && c.f != 0 && located) {
        bool out = false;
        if (!exitSuitShortOrPlanned(c.f) && !findSuitToCashOrEstablish(false) &&
            !exitSuitBlockTest(c.f, s, out) && !out) {
            return answer(c.f);
        }
    }
    // 4.9 Trumps still out and the seat holds one: give up.
    if (g.trumpContract && !trumpsAccountedFor() && seatLengthIn(g.trumpSuit) > 0) {
        return false;
    }
    // 4.10 Last chance: a void master suit of partner's that blocks nothing.
    const Suit led = g.currentTrick[1].suit;
    const bool onlyG = c.f == 0 && c.l == 0;
    const bool besideLedF =
        c.f != 0 && g.trickPosition >= 2 && c.f == led && c.l == 0 && partnerLengthIn(c.f) <= 1;
    if (c.g != 0 && c.h == 0 && (onlyG || besideLedF)) {
        if (partnerLengthIn(c.g) == 0 && blockClear(c.g, s)) return answer(c.g);
    }
    return false;
}

bool exitSuitDiffersFromCurrent() {
    AGlobal& g = sharedGlobal();
    if (g.curCardIndex < 2 || g.curCardIndex > 13) return false;
    CurSuitGuard guard;
    const Suit entry = g.curSuit;
    if (!planSuitFromFlags(0) || g.curSuit != entry) return false;
    if (!pickSuitForExit(false)) return false;
    return g.curSuit != g.chosenSuit;
}

bool masterAndPartnerEntry() {
    CurSuitGuard guard;
    AGlobal& g = sharedGlobal();
    Suit a = 0;
    for (Suit suit = 1; suit <= 4 && a == 0; ++suit) {
        if (holdsMasterOf(suit)) a = suit;
    }
    if (a == 0 || topCardsInterleaved(a)) return false;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit == a) continue;
        g.curSuit = suit;
        if (holdsMasterCard() || suitGivesEntry(suit)) {
            g.chosenSuit = a;
            return true;
        }
    }
    return false;
}

bool suitGivesEntry(std::int32_t suit) {
    AGlobal& g = sharedGlobal();
    if (!inSuitRange(suit)) return false;
    const Rank s1 = seatRankIn(suit, 1);
    const int sl = seatLengthIn(suit);
    const int pl = partnerLengthIn(suit);
    const Rank high = playedRank(suit, 1);
    const bool master = ourSideHasMasterSequence();
    // The steps run in order and the first whose holding matches decides: each step matches
    // on the holding it names, and the test after it is the answer, yes or no. So step 1,
    // once the suit is trumps or a master sequence, located, with partner holding cards,
    // answers by its high-card and length test alone, and a trump suit that fails it gives no
    // entry by the later steps either; a queen on top is judged by step 3 alone and step 5
    // never answers; a jack under two played honours has matched step 7 first, and step 8
    // never answers either.
    // 1. Trumps or a master sequence, located, opposite partner's cards: a high top card
    // over partner's lowest in a long suit.
    if ((isTrumpSuit(suit) || master) && notrumpOrTrumpsAccountedFor() && pl > 0) {
        return s1 > partnerRankIn(suit, partnerSuitCount(false)) && s1 >= kJack &&
               lengthWithDummy() >= 5;
    }
    // 2. A master sequence, or trumps still out: no.
    if (master) return false;
    if (g.trumpContract && !trumpsAccountedFor()) return false;
    // 3. The queen on top, three cards each.
    if (s1 == kQueen) return sl >= 3 && pl >= 3;
    // 4. A guarded king, partner with two.
    if (s1 == kKing && sl >= 2) return pl >= 2;
    // 5. The queen once the king or ace has gone, two cards each.
    if (high >= kKing && s1 == kQueen) return sl >= 2 && pl >= 2;
    // 6. The jack fourth opposite partner's low cards.
    if (s1 == kJack && sl >= 4 && pl > 0) {
        return partnerRankIn(suit, partnerSuitCount(false)) <= kTen;
    }
    // 7. The jack once the queen or higher has gone, three cards each.
    if (high >= kQueen && s1 == kJack) return sl >= 3 && pl >= 3;
    // 8. The jack once two cards of the queen or higher have gone, two cards each.
    if (playedRank(suit, 2) >= kQueen && s1 == kJack) return sl >= 2 && pl >= 2;
    // 9. The last cards out: partner's top card below the seat's.
    return playedCountInSuit(false) - sideLengthInCurrentSuit() == 11 && pl > 0 &&
           partnerRankIn(suit, 1) < s1;
}

bool topCardsInterleaved(std::int32_t suit) {
    const Rank p1 = partnerRankIn(suit, 1);
    return p1 != kNoCard && p1 == seatRankIn(suit, 1) - 1 && p1 == seatRankIn(suit, 2) + 1 &&
           partnerRankIn(suit, 2) != kNoCard;
}

bool opponentTrumpsOverOurTop() {
    const AGlobal& g = sharedGlobal();
    if (!g.trumpContract || !inSuitRange(g.trumpSuit)) return false;
    const Suit t = g.trumpSuit;
    if (seatRankIn(t, 1) == kNoCard) return false;
    {
        CurSuitGuard guard;
        sharedGlobal().curSuit = t;
        if (holdsMasterCard()) return false;
    }
    const int n = g.curSeat == dummySeat() ? dummyTrumpCount() : trumpHeldCount();
    if (n <= 0) return false;
    const Rank top = seatRankIn(t, 1);
    const bool eastWest = isEastWest(g.curSeat);
    const Seat first = eastWest ? kNorth : kWest;
    const Seat second = eastWest ? kSouth : kEast;
    return heldRank(first, t, n) > top || heldRank(second, t, n) > top;
}

bool seatTrumpsBelowPartnerLowest() {
    const AGlobal& g = sharedGlobal();
    if (!inSuitRange(g.trumpSuit)) return false;
    const Suit t = g.trumpSuit;
    const Rank top = seatRankIn(t, 1);
    if (top == kNoCard || partnerRankIn(t, 1) == kNoCard) return false;
    const int slot = isCurrentSeatDeclarer() ? dummyTrumpCount() : partnerTrumpCount();
    return top < partnerRankIn(t, slot);
}

bool otherSuitCashable(std::int32_t x) {
    CurSuitGuard guard;
    AGlobal& g = sharedGlobal();
    const Suit chosen = g.chosenSuit;
    bool found = false;
    for (Suit suit = 1; suit <= 4 && !found; ++suit) {
        if (suit == x) continue;
        g.curSuit = suit;
        found = ourSideHoldsTopCards(false) && partnerRank(partnerSuitCount(false)) < seatRank(1) &&
                isEquivalentUp(partnerRank(1), seatRank(1)) && findSuitToCashOrEstablish(false);
    }
    g.chosenSuit = chosen;
    return found;
}

bool exitSuitBlockTest(std::int32_t a, std::int32_t b, bool& out) {
    AGlobal& g = sharedGlobal();
    const Suit x = g.curSuit;
    bool result = false;
    const Rank pa1 = partnerRankIn(a, 1);
    // 1. The top cards of A interleave: blocked.
    if (pa1 != kNoCard && seatRankIn(a, 1) == pa1 + 1 && pa1 == seatRankIn(a, 2) + 1 &&
        partnerRankIn(a, 2) != kNoCard) {
        out = true;
        result = true;
    } else if (inSuitRange(x) && ourSideHoldsTopCards(false)) {
        // 2. Partner's top cards in the current suit just over the seat's: look at B.
        const Rank px1 = partnerRankIn(x, 1);
        const Rank sx1 = seatRankIn(x, 1);
        const bool overByOne = px1 == sx1 + 1 && seatLengthIn(x) >= 2 && partnerLengthIn(x) >= 2;
        const bool overByTwo = partnerRankIn(x, 2) == px1 - 1 && px1 == sx1 + 2 &&
                               seatLengthIn(x) >= 3 && partnerLengthIn(x) >= 3;
        if (overByOne || overByTwo) {
            g.curSuit = b;
            out = true;
        }
    }
    // 3. The seat's master of A opposite partner's cards.
    g.curSuit = a;
    if (holdsMasterCard() && partnerLengthIn(a) > 0) return true;
    g.curSuit = b;
    return result;
}

bool exitSuitShortOrPlanned(std::int32_t a) {
    sharedGlobal().curSuit = a;
    return lengthWithDummy() <= 5 || workHandRank(a, 3) == kQueen || sidePlannedCurrentSuit();
}

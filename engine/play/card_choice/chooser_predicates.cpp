/*
 * Reads what the acting seat holds, together with partner, dummy and the cards played, to answer
 * narrow questions for the card chooser. Ranks run up to 13 for the ace (12 king, 11 queen, 10
 * jack, 9 ten), and slot 1 is a suit's highest card. Results travel through the shared global
 * state: some finders move the cursor (curSuit, curCardIndex), others fill chosenSuit or
 * chosenCardIndex. Several helpers take no suit and work on curSuit, so it has to be set before
 * they are called. What a failed search leaves in curSuit differs from one function to the next.
 */
#include "engine/play/card_choice/chooser_predicates.h"

#include "engine/play/card_choice/card_reads.h"

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"

namespace {

// curSuit := suit with the seat's lowest card at the cursor.
void takeLowestCard(Suit suit) {
    // Slots run from high to low, so the slot equal to the length is the lowest card. A void would
    // give slot 0, which is why both callers rule out an empty suit first.
    AGlobal& g = sharedGlobal();
    g.curSuit = suit;
    g.curCardIndex = seatLengthIn(suit);
}

}  // namespace

// The rank needed is 15 minus the length: 13 with two cards, 12 with three, 11 with four, 10 with
// five. Other lengths fail, so neither a singleton ace nor a six-card suit counts.
bool topCardStrongForLength(std::int32_t suit) {
    const Rank top = seatRankIn(suit, 1);
    switch (seatLengthIn(suit)) {
        case 2:
            return top == 13;
        case 3:
            return top >= 12;
        case 4:
            return top >= 11;
        case 5:
            return top >= 10;
        default:
            return false;
    }
}

bool pickRunningSuitLowCard() {
    AGlobal& g = sharedGlobal();
    const Suit entry = g.curSuit;
    const bool defender = isDefenderActing();
    for (Suit suit = 1; suit <= 4; ++suit) {
        // The suit is running when these cards and those played make 13. A declaring seat with 4,
        // partner with 3 and 6 played passes; a defender counts only its own cards, so the same 4
        // and 6 fail.
        const int ours = defender ? seatLengthIn(suit) : seatLengthIn(suit) + partnerLengthIn(suit);
        if (seatLengthIn(suit) == 0 || ours + playedCountOf(suit) != 13) continue;
        // A defender keeps a master that dummy can still follow to, and leads an earlier suit.
        if (defender && holdsMasterInSuit(suit) && g.dummyHeldCounts[suit] > 0) {
            // Lower-numbered suits the seat holds have already failed the count of 13, so the one
            // taken here is not running. When it holds none of them, the running suit is led after
            // all.
            for (Suit earlier = 1; earlier < suit; ++earlier) {
                if (seatLengthIn(earlier) == 0) continue;
                takeLowestCard(earlier);
                return true;
            }
        }
        takeLowestCard(suit);
        return true;
    }
    g.curSuit = entry;
    return false;
}

bool pickLowSuitLongerThanDummy(std::int32_t excludedSuit) {
    AGlobal& g = sharedGlobal();
    const Suit entry = g.curSuit;
    const int tricks = completedTrickCount();
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (isTrumpSuit(suit) || suit == excludedSuit) continue;
        const Rank top = seatRankIn(suit, 1);
        // Ranks stop at 9, the ten. Such a card can still be the master once the higher ones are
        // gone, which the test two lines down deals with.
        if (top == kNoCard || top > 9) continue;
        if (dummyHeldCountOfSuit(suit) >= seatLengthIn(suit)) continue;
        if (holdsMasterInSuit(suit) && findSuitWithMasterForPlay(suit) != kNoSuit) continue;
        // Before eight tricks are complete a suit needs no further test. In a trump contract that
        // period lasts until the trumps are accounted for as well, so after nine tricks with a
        // trump still out it is still early.
        bool early = tricks < 8;
        if (g.trumpContract) early = !(tricks > 7 && trumpsAccountedFor());
        // Matters only once early is false. One of three things is enough: dummy has a second card
        // in the entry suit, dummy holds the suit under test, or the seat's top card in the entry
        // suit is at least level with dummy's.
        const bool late = dummyRankIn(entry, 2) != kNoCard || dummyRankIn(suit, 1) != kNoCard ||
                          seatRankIn(entry, 1) >= dummyRankIn(entry, 1);
        if (!early && !late) continue;
        takeLowestCard(suit);
        g.chosenSuit = suit;
        return true;
    }
    g.curSuit = entry;
    return false;
}

bool discardFromShownOutSuit() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (isTrumpSuit(suit) || seatLengthIn(suit) == 0) continue;
        if (!opponentShowedOutOf(suit) || workHandRank(suit, 5) == kNoCard) continue;
        const int lowest = seatLengthIn(suit);
        // If even the lowest card is a jack or better, the suit has nothing cheap to throw and the
        // search moves on.
        if (seatRankIn(suit, lowest) >= 10) continue;
        // The suit is reported in chosenSuit while the slot goes to curCardIndex, so a caller has
        // to read those two together.
        g.chosenSuit = suit;
        g.curCardIndex = lowest;
        return true;
    }
    return false;
}

std::int32_t firstHeldSuitAmong(Flag spades, Flag hearts, Flag clubs, Flag diamonds) {
    // Index 0 is filler that lines the flags up with suit numbers 1 to 4. With suits 2 and 4
    // flagged and a void in suit 2, the answer is 4.
    const Flag flags[] = {0, spades, hearts, clubs, diamonds};
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (flags[suit] != 0 && seatLengthIn(suit) > 0) return suit;
    }
    return kNoSuit;
}

void readSolidSuitMarks(SuitMarks& marks) {
    const AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    if (!inSeatRange(seat)) return;
    const bool northSouth = seat == 1 || seat == 3;
    for (Suit suit = 1; suit <= 4; ++suit) {
        const Flag run =
            northSouth ? g.solidSuitRunNsBySuit[suit].flag : g.solidSuitRunEwBySuit[suit].flag;
        // Marks are only added, and a seat out of range adds none, so the caller must pass marks
        // already cleared. The value stored is the suit's own number, which
        // selectCandidateWithPendingSuit compares with the scan's position.
        if (run != 0) marks[suit] = suit;
    }
}

bool singleSolidSuitHeldTwice(const SuitMarks& marks) {
    Suit marked = kNoSuit;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (marks[suit] == 0) continue;
        if (marked != kNoSuit) return false;
        marked = suit;
    }
    return marked != kNoSuit && seatRankIn(marked, 2) != kNoCard;
}

bool queenThirdWithTopsOut(std::int32_t suit) {
    AGlobal& g = sharedGlobal();
    if (g.trumpContract) return false;
    // Exactly three cards headed by the queen: Q-10-4 passes, while Q-J-4 and Q-10-4-2 do not.
    if (seatRankIn(suit, 1) != 11 || seatRankIn(suit, 2) == 10 || seatRankIn(suit, 3) == kNoCard ||
        seatRankIn(suit, 4) != kNoCard) {
        return false;
    }
    CurSuitGuard guard;
    g.curSuit = suit;
    return !highCardPlayedInSuit(10) && !isRankAccountedFor(13) && !isRankAccountedFor(12);
}

bool findHonourSequenceSuit() {
    AGlobal& g = sharedGlobal();
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (isTrumpSuit(suit)) continue;
        const Rank s1 = seatRankIn(suit, 1);
        const Rank s2 = seatRankIn(suit, 2);
        const Rank s3 = seatRankIn(suit, 3);
        // A-Q-9-2 reads 13, 11, 8, 1 and passes here: the third card is a nine or lower and there
        // is no fifth. A-K-9 fails on its second card but passes the next test if the ace is the
        // master, since that one accepts a king or queen second and sets no upper length.
        const bool sequence = s1 > 11 && s2 == 11 && s3 != kNoCard && s3 <= 8 &&
                              seatRankIn(suit, 4) != kNoCard && seatRankIn(suit, 5) == kNoCard;
        const bool masterOverQueen = holdsMasterInSuit(suit) && s2 >= 11 && s3 != kNoCard && s3 < 9;
        if (sequence || masterOverQueen) {
            g.chosenSuit = suit;
            return true;
        }
    }
    return false;
}

bool chooseLowestTenOrBetter() {
    AGlobal& g = sharedGlobal();
    // Going up from the bottom makes the first hit the lowest one, and empty slots fail the rank
    // test. A-J-9-4 reads 13, 10, 8, 3 and gives slot 2. chosenSuit must be set beforehand.
    for (int slot = 13; slot >= 1; --slot) {
        const Rank rank = seatRankIn(g.chosenSuit, slot);
        if (rank > 8) {
            g.chosenCardIndex = slot;
            return true;
        }
    }
    return false;
}

namespace {

int sideCountWithPlayed(Suit suit) {
    return seatLengthIn(suit) + partnerLengthIn(suit) + playedCountOf(suit);
}

}  // namespace

// The two directions are not mirror images. Suit b is tried first, and suit a must also pass the
// ourSideHoldsTopCards test, so swapping the arguments can change the answer.
bool masterSuitBesideRunningSuit(std::int32_t a, std::int32_t b) {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    if (!inSuitRange(a) || !inSuitRange(b)) return false;
    if (sideCountWithPlayed(a) == 13 && seatLengthIn(b) >= 2 && holdsMasterInSuit(b)) {
        g.curSuit = b;
        if (!ourSideHonoursAllWin()) {
            g.chosenSuit = b;
            return true;
        }
    }
    if (sideCountWithPlayed(b) == 13 && seatLengthIn(a) >= 2 && holdsMasterInSuit(a)) {
        g.curSuit = a;
        if (!ourSideHonoursAllWin() && !ourSideHoldsTopCards(false)) {
            g.chosenSuit = a;
            return true;
        }
    }
    return false;
}

bool otherSuitBesideUnsignalledMaster(std::int32_t a, std::int32_t b) {
    AGlobal& g = sharedGlobal();
    const Suit entry = g.curSuit;
    const auto test = [&g](Suit master) {
        if (!inSuitRange(master) || !holdsMasterInSuit(master)) return false;
        // With 13 reached by the seat's own cards and those played, nobody else has a card left in
        // the suit, and it is not treated as a master to work around.
        if (seatLengthIn(master) + playedCountOf(master) == 13) return false;
        // The two tests below read curSuit. The move is temporary: success overwrites it with the
        // other suit and failure puts the entry suit back.
        g.curSuit = master;
        return !partnerSignalInSuit() && holdsMasterCard();
    };
    if (test(a)) {
        g.curSuit = b;
        return true;
    }
    if (test(b)) {
        g.curSuit = a;
        return true;
    }
    g.curSuit = entry;
    return false;
}

bool pickSuitOutsideKeepSuits(std::int32_t k1, std::int32_t k2) {
    AGlobal& g = sharedGlobal();
    if (g.trickPosition <= 1) return false;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (suit == k1) continue;
        bool take = false;
        if (suit != k2) {
            // A sum above 11 leaves at most one card of the suit in the other three hands, as with
            // 2 held and 10 played.
            take = seatRankIn(suit, 3) != kNoCard ||
                   (seatLengthIn(suit) > 0 &&
                    (seatLengthIn(suit) + playedCountOf(suit) > 11 || lhoSuitMarkIn(suit)));
        } else {
            take = partnerLengthIn(suit) >= 3 && seatLengthIn(suit) >= 3;
        }
        if (take) {
            g.curSuit = suit;
            return true;
        }
    }
    return false;
}

void clearNotToLeadFlagByPattern(std::int32_t suit, PerSuit<Flag>& notToLead) {
    // The order X is tried for each T.
    static constexpr Suit kOrder[5][3] = {
        {},
        {kHearts, kDiamonds, kClubs},
        {kSpades, kDiamonds, kClubs},
        {kSpades, kDiamonds, kHearts},
        {kSpades, kClubs, kHearts},
    };
    if (!inSuitRange(suit)) return;
    // At most one flag is cleared. The order matters only when the seat holds nothing outside the
    // given suit, because then every X passes the emptiness test and the first flagged one wins.
    for (Suit x : kOrder[suit]) {
        if (notToLead[x] == 0) continue;
        bool othersEmpty = true;
        for (Suit other = 1; other <= 4; ++other) {
            if (other != suit && other != x && seatLengthIn(other) > 0) othersEmpty = false;
        }
        if (othersEmpty) {
            notToLead[x] = 0;
            return;
        }
    }
}

bool switchFromAllWinnerSuit(std::int32_t a, std::int32_t b) {
    AGlobal& g = sharedGlobal();
    if (!inSuitRange(a) || !inSuitRange(b) || seatLengthIn(a) != seatLengthIn(b)) return false;
    const Suit suit = g.chosenSuit;
    const int length = seatLengthIn(suit);
    if (length < 1 || length > 3) return false;
    const Seat seat = g.curSeat;
    const Rank lowest = seatRankIn(suit, length);
    // If the lowest card beats both opponents' top cards, so does every other card in the suit. An
    // opponent who is void has no card to beat and passes.
    if (lowest > heldRank(lhoOf(seat), suit, 1) && lowest > heldRank(rhoOf(seat), suit, 1)) {
        g.chosenSuit = suit == a ? b : a;
        return true;
    }
    return false;
}

bool switchIfPlannedSuitHeld(std::int32_t suit, Flag& out) {
    AGlobal& g = sharedGlobal();
    out = 0;
    // Both tests look at curSuit as the caller left it, not at the suit passed in, which is only
    // the destination. On failure curSuit is not reassigned here.
    if (seatLength() > 0 && sidePlannedCurrentSuit()) {
        g.curSuit = suit;
        out = 1;
        return true;
    }
    return false;
}

bool plannedOtherSuitOfTwoSuiter(std::int32_t suit, Flag& out, std::int32_t& outSuit) {
    AGlobal& g = sharedGlobal();
    out = 0;
    outSuit = kNoSuit;
    if (!inSuitRange(suit) || seatLengthIn(suit) == 0) return false;
    for (Suit x : {kDiamonds, kClubs, kHearts, kSpades}) {
        if (x == suit) continue;
        bool othersEmpty = true;
        for (Suit other = 1; other <= 4; ++other) {
            if (other != suit && other != x && seatLengthIn(other) > 0) othersEmpty = false;
        }
        if (!othersEmpty) continue;
        // Makes X the current suit for the plan test, which also requires the seat to hold X.
        // Success moves curSuit on to the given suit; after a failure it is not put back to its
        // entry value.
        g.curSuit = x;
        if (switchIfPlannedSuitHeld(suit, out)) {
            outSuit = x;
            return true;
        }
    }
    return false;
}

bool isTouchingWinnerCard() {
    const AGlobal& g = sharedGlobal();
    const Rank p = playedAt(1);
    const Rank q = partnerRank(1);
    const Rank s = seatRank(1);
    const Rank c = heldRank(g.curSeat, g.curSuit, g.curCardIndex);
    const bool aceCase = p == kAce && q < s;
    Rank r = p;
    if (aceCase) {
        // The lowest card of the unbroken run of played cards from the ace.
        int slot = 1;
        while (slot < 13 && playedAt(slot + 1) != kNoCard &&
               playedAt(slot + 1) + 1 == playedAt(slot))
            ++slot;
        r = playedAt(slot);
    }
    // Either the card is the ace, or four ranks step down by one: played, partner's top, the
    // seat's top, the cursor card, as in 11, 10, 9, 8.
    const bool basic = c == kAce || (r == q + 1 && q == s + 1 && s == c + 1);
    if (seatLength() == 0) return basic;
    // The seat's top card stands just above the highest card played. With 10 played, partner's 9
    // and the seat's 11, the seat's 8 also counts, as it continues the run; partner's top may be
    // one rank lower still.
    if (s == p + 1 && r != 0) {
        const bool extra = c == q - 1 && (r == q + 1 || r == q + 2);
        if (extra || !aceCase) return basic || extra;
        if (r != s + 1) return basic;
        return s == c || s == c + 1 || basic;
    }
    // The played run from the ace ends just above the seat's top card, so that card is now the
    // highest left. With ace and king gone, r is 12, and the queen (11) or a jack beside it (10)
    // counts.
    if (aceCase && r == s + 1) return s == c || s == c + 1 || basic;
    return basic;
}

void selectCandidateWithPendingSuit(const PerSuit<std::int32_t>& ranks, std::int32_t pendingSuit,
                                    bool seatMark, std::int32_t lastSuitLess,
                                    const SuitMarks& solidMarks, const PerSuit<std::int32_t>& slots,
                                    Flag& selected, std::int32_t& firstCandidate) {
    AGlobal& g = sharedGlobal();
    const std::int32_t c = ranks[kClubs];
    const std::int32_t h = ranks[kHearts];
    const std::int32_t d = ranks[kDiamonds];
    const std::int32_t s = ranks[kSpades];
    const auto held = [](Suit suit) { return seatLengthIn(suit) > 0; };
    Suit pick = kNoSuit;
    // The first passing test wins, and the suit must be held. A missing candidate ranks 14 and so
    // loses to a real one, but when all are missing the tie would still name a suit.
    const auto choose = [&pick, &held](bool test, Suit suit) {
        if (pick == kNoSuit && test && held(suit)) pick = suit;
    };
    // Each branch leaves one suit out, the noted one or, under the seat mark, one whose solid mark
    // differs from lastSuitLess, and takes the lowest rank among the other three. Ties go to
    // clubs, then diamonds, hearts, spades. With clubs 5, diamonds 3 and hearts 14, diamonds is
    // chosen.
    if (pendingSuit == kSpades || (lastSuitLess != solidMarks[kSpades] && seatMark)) {
        choose(!(h < c) && !(d < c), kClubs);
        choose(d < c && !(h < d), kDiamonds);
        choose(h < d && h < c, kHearts);
    } else if (pendingSuit != kHearts && (!seatMark || lastSuitLess == solidMarks[kHearts])) {
        if (pendingSuit != kDiamonds && (!seatMark || lastSuitLess == solidMarks[kDiamonds])) {
            if (pendingSuit == kClubs || !(!seatMark || lastSuitLess == solidMarks[kClubs])) {
                choose(!(h < d) && !(s < d), kDiamonds);
                choose(h < d && !(s < h), kHearts);
                choose(s < h && s < d, kSpades);
            }
        } else {
            choose(!(h < c) && !(s < c), kClubs);
            choose(h < c && !(s < h), kHearts);
            choose(s < c && s < h, kSpades);
        }
    } else {
        choose(!(s < c) && !(d < c), kClubs);
        choose(d < c && !(s < d), kDiamonds);
        choose(s < c && s < d, kSpades);
    }
    if (pick != kNoSuit) {
        g.curSuit = pick;
        g.curCardIndex = slots[pick];
        selected = 1;
    }
    // Runs even when nothing was picked, so it then judges the card the cursor held on entry. Slot
    // 0 means no card and also cancels the selection.
    if (g.curCardIndex > 0 && seatRank(g.curCardIndex) == kAce) {
        firstCandidate = g.curSuit;
        selected = 0;
    } else if (g.curCardIndex == 0) {
        selected = 0;
    }
}

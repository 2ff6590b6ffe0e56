/*
 * Searches the suits in numeric order for one whose cards, held by curSeat and its partner or
 * already played, fit a wanted pattern. Typically a picker hands a test to scanFirst, which puts
 * curSuit on each suit in turn because the test's readers look there, and restores it before the
 * result is used. answer then turns a suit number into a true or false result and stores a hit in
 * chosenSuit; other pickers return the bare number or only a yes or no. Several also record a plan
 * or memo, so calling them is more than a query. State passes through the shared global, and a
 * seat or suit moved for a reader must be put back on every exit that promises it.
 */
#include "engine/play/support/honour_holding_pickers.h"

#include "engine/core/honours.h"
#include "engine/play/support/suit_pick_loop.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/play/support/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/support/suit_plans.h"
#include "engine/core/trick.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/void_suit_pickers.h"
#include "engine/play/support/card_actions.h"

namespace {

// Slot 1 is a hand's top card, so an empty slot 1 means no trumps. The range check comes first
// because trumpSuit may hold no suit.
bool holdsTrump(Seat seat) {
    const AGlobal& g = sharedGlobal();
    return inSuitRange(g.trumpSuit) && heldRank(seat, g.trumpSuit, 1) != kNoCard;
}

// The first suit (side suits only when asked) passing the test with curSuit on it; curSuit put
// back; 0 when none.
template <class Test>
Suit scanFirst(bool sideOnly, Test test) {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return kNoSuit;
    // The guard restores curSuit on both the hit and the miss, so callers must use the returned
    // number and not curSuit.
    CurSuitGuard guard;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (sideOnly && !isSideSuit(suit)) continue;
        g.curSuit = suit;
        if (test(suit)) return suit;
    }
    return kNoSuit;
}

// On kNoSuit chosenSuit keeps its earlier value, so callers must test the result before reading
// it.
bool answer(Suit suit) {
    if (suit == kNoSuit) return false;
    sharedGlobal().chosenSuit = suit;
    return true;
}

// Records the suit beside chosenSuit, which callers set separately.
void noteChoice(Suit suit) {
    AGlobal& g = sharedGlobal();
    g.chosenSuitMemo = suit;
    g.suitChoiceFlags[1] = 1;
}

bool nothingPlayed(Suit suit) {
    return playedRank(suit, 1) == kNoCard;
}

// Every card above curSeat's top card of curSuit has been played.
bool topCardPromoted() {
    const Rank s1 = seatRank(1);
    // A void reads 0 and fails here too. The ace is refused since nothing can promote it: a jack,
    // for example, passes only once queen, king and ace have all been played.
    if (s1 < kTen || s1 == kAce) return false;
    for (Rank higher = s1 + 1; higher <= kAce; ++higher) {
        if (!highCardPlayedInSuit(higher)) return false;
    }
    return true;
}

// A hand's top four cards of curSuit are A-Q-J-10.
bool aceQueenJackTen(Seat seat, Suit suit) {
    return heldRank(seat, suit, 1) == kAce && heldRank(seat, suit, 2) == kQueen &&
           heldRank(seat, suit, 3) == kJack && heldRank(seat, suit, 4) == kTen;
}

}  // namespace

bool findSuitPartnerShortOrLow() {
    return answer(scanFirst(true, [](Suit) {
        // An empty slot reads 0, so a partner singleton passes the second-card test whatever its
        // rank: a lone queen has 0 in slot 2, which is below the nine.
        return seatRank(1) != kNoCard && partnerRank(1) != kNoCard &&
               (partnerRank(1) <= kTen || partnerRank(2) <= kNine) && !ourSideHasMasterSequence();
    }));
}

bool findSideSuitWithAceKingQueen() {
    return answer(scanFirst(true, [](Suit suit) {
        return sidePlannedCurrentSuit() && ourSideDealtTopHonours(suit, false);
    }));
}

// Answers the suit number and leaves chosenSuit alone, which lets secondAceKingSuitForTarget ask
// about a second suit while chosenSuit still names the first.
std::int32_t findAceKingSuitBothHold(std::int32_t excluded) {
    return scanFirst(true, [excluded](Suit suit) {
        return suit != excluded && ourSideDealtTopHonours(suit, true) && seatLength() >= 2 &&
               partnerLength() >= 2;
    });
}

bool findAceKingFiveCardSuit() {
    const AGlobal& g = sharedGlobal();
    return answer(scanFirst(true, [&g](Suit suit) {
        return ourSideDealtTopHonours(suit, true) && !ourSideDealtTopHonours(suit, false) &&
               g.ourSuitLengths[suit] == 5 && seatLength() >= 2 && partnerLength() >= 2 &&
               holdsTrump(g.curSeat) && holdsTrump(partnerOf(g.curSeat));
    }));
}

bool findSuitHeadedByKingOrAce() {
    const AGlobal& g = sharedGlobal();
    // From the ninth trick on, establishSuit is no longer left out of the search.
    const bool late = completedTrickCount() >= 8;
    return answer(scanFirst(true, [&](Suit suit) {
        return (late || suit != g.establishSuit) && seatRank(1) >= kKing;
    }));
}

bool findSuitWithSecondHonour() {
    // Trumps are included. With the ace excluded on top, a second card of jack or higher leaves
    // K-Q, K-J or Q-J as the top two.
    return answer(scanFirst(false, [](Suit) {
        return seatRank(1) != kAce && seatRank(2) >= kJack && !declarerControlsCurrentSuit();
    }));
}

bool findSuitPartnerSingletonAceOut() {
    if (!inSeatRange(sharedGlobal().curSeat)) return false;
    // Reads each suit by number, so curSuit needs no guard. Cards are ordered from the top, so
    // checking slot 1 of both hands and of the played cards is enough to show the ace is still
    // out.
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (partnerLengthIn(suit) == 1 && partnerRankIn(suit, 1) != kAce &&
            seatRankIn(suit, 1) != kAce && playedRank(suit, 1) != kAce) {
            return answer(suit);
        }
    }
    return false;
}

bool findGuardedTopHonourSuit() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    // The current suit gets first refusal on easier terms: a guarded king is enough and
    // establishSuit is not excluded. The scan that follows wants a guarded ace.
    if (inSuitRange(g.curSuit) && seatRank(1) >= kKing && seatRank(2) != kNoCard &&
        g.curSuit != g.trumpSuit) {
        return answer(g.curSuit);
    }
    return answer(scanFirst(true, [&g](Suit suit) {
        return suit != g.establishSuit && seatRank(1) == kAce && seatRank(2) != kNoCard;
    }));
}

bool kingOnTopSomewhere() {
    if (!inSeatRange(sharedGlobal().curSeat)) return false;
    // Reads curSuit, which the caller must set. A king that tops the played cards also means the
    // ace has not been played.
    return playedAt(1) == kKing || partnerRank(1) == kKing || seatRank(1) == kKing;
}

bool findAceQueenJackTenSuit() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    const Seat seat = g.curSeat;
    const Seat partner = partnerOf(seat);
    // First curSeat's A-Q-J-10, then partner's while curSeat holds the suit.
    for (int pass = 1; pass <= 2; ++pass) {
        for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
            // curSuit moves without a guard because seatRank and kingOnTopSomewhere read it; after
            // a failed search it is left on diamonds.
            g.curSuit = suit;
            const bool holding = pass == 1
                                     ? aceQueenJackTen(seat, suit)
                                     : aceQueenJackTen(partner, suit) && seatRank(1) != kNoCard;
            if (holding && kingOnTopSomewhere()) {
                planSuitForSide(suit);
                return answer(suit);
            }
        }
    }
    return false;
}

bool findSuitWithFinessePosition() {
    const AGlobal& g = sharedGlobal();
    return answer(scanFirst(true, [&g](Suit) {
        // At no trumps, or once trumps are accounted for, the promoted card is enough. With trumps
        // still out, a suit for which partnerSignalInSuit answers true is passed over.
        const bool safe = !g.trumpContract || trumpsAccountedFor() || !partnerSignalInSuit();
        return topCardPromoted() && safe;
    }));
}

bool findSuitToReachPartnersAce() {
    const Suit suit = scanFirst(true, [](Suit suit) {
        if (!nothingPlayed(suit) || seatRank(1) > kJack || partnerLength() < 5 ||
            partnerRank(1) != kAce) {
            return false;
        }
        // Either a doubleton opposite A-K with the third card below the queen, or a singleton
        // opposite an ace whose next card is the jack or lower. J-6 opposite A-K-9-5-2 qualifies;
        // J-6 opposite A-K-Q-5-2 does not.
        return (seatLength() == 2 && partnerRank(2) == kKing && partnerRank(3) < kQueen) ||
               (seatLength() == 1 && partnerRank(2) <= kJack);
    });
    if (suit == kNoSuit) return false;
    noteChoice(suit);
    return answer(suit);
}

bool findSuitForFinesseOfKing() {
    const bool firstTrick = completedTrickCount() == 0;
    // Mirrors findSuitToReachPartnersAce with the hands exchanged: curSeat has the long suit and
    // partner the short one. Cards already played in the suit are tolerated during the first trick
    // only, and behind A-K the third card is not tested.
    const Suit suit = scanFirst(true, [firstTrick](Suit suit) {
        if (partnerRank(1) == kNoCard || partnerRank(1) > kJack) return false;
        if (!nothingPlayed(suit) && !firstTrick) return false;
        if (seatLength() < 5 || seatRank(1) != kAce) return false;
        return (partnerLength() == 2 && seatRank(2) == kKing) ||
               (partnerLength() == 1 && seatRank(2) <= kJack);
    });
    if (suit == kNoSuit) return false;
    noteChoice(suit);
    return answer(suit);
}

bool findBothSingletonSuit() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    int open = 0;
    {
        // The inner scope ends the guard before the void pickers below run, so they see the
        // caller's curSuit.
        CurSuitGuard guard;
        for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
            if (!isSideSuit(suit)) continue;
            g.curSuit = suit;
            if (!ourSideHasMasterSequence() && seatRank(1) != kNoCard &&
                partnerRank(1) != kNoCard) {
                ++open;
            }
        }
    }
    // Exactly two open side suits are required before either void picker is called, and the second
    // runs only when the first fails.
    if (open != 2 || !(pickSideSuitSeatIsVoidIn() || pickSuitPartnerIsVoidIn())) return false;
    return answer(scanFirst(true, [](Suit) {
        return seatLength() == 1 && partnerLength() == 1 && !ourSideHasMasterSequence();
    }));
}

std::int32_t aceTenaceOverDummy() {
    const AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced || !inSeatRange(g.curSeat) || !inSuitRange(g.chosenSuit)) return kNoSuit;
    const Suit suit = g.chosenSuit;
    const Rank x = seatRankIn(suit, 2);
    const Seat dummy = dummySeat();
    if (seatLengthIn(suit) != 2 || seatRankIn(suit, 1) != kAce || x < kTen) return kNoSuit;
    // x must lie between dummy's two top cards. With A-J, dummy's Q-9-4 fits, since the queen
    // beats the jack and the nine does not; K-Q-4 fails because its second card also beats the
    // jack.
    if (holdingLength(dummy, suit) < 3 || heldRank(dummy, suit, 1) <= x ||
        heldRank(dummy, suit, 2) >= x) {
        return kNoSuit;
    }
    return suit;
}

bool partnerCanRunSuitSeatVoid() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    const Seat seat = g.curSeat;
    const Suit savedSuit = g.curSuit;
    // The suit tests read the hand under curSeat, so the partner is put there for the loop and
    // seatLength counts partner's cards. The original seat stays in a local for the void test. The
    // loop ends through its condition, not a return, so both fields are always restored.
    g.curSeat = partnerOf(seat);
    bool found = false;
    for (Suit suit = kSpades; suit <= kDiamonds && !found; ++suit) {
        g.curSuit = suit;
        found = heldRank(seat, suit, 1) == kNoCard && sidePlannedCurrentSuit() &&
                seatLength() >= 3 && playedCountInSuit(false) < 8 &&
                (canEstablishSuit() || holdsMasterCard());
    }
    g.curSeat = seat;
    g.curSuit = savedSuit;
    return found;
}

bool continueLastTrickSuitToQueen() {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.lastTrick[1].suit;
    if (!inSuitRange(suit) || !inSeatRange(g.curSeat)) return false;
    CurSuitGuard guard;
    g.curSuit = suit;
    // The queen as partner's second card means partner's top card is the king or ace. Fewer than
    // four cards of the suit may have been played.
    if (seatLength() >= 2 && playedCountInSuit(false) < 4 && !ourSideHasMasterSequence() &&
        partnerRank(2) == kQueen && suit == g.countedLongestSuit) {
        return answer(suit);
    }
    return false;
}

bool secondAceKingSuitForTarget() {
    const AGlobal& g = sharedGlobal();
    // Partner's second card at queen or higher makes its top card king or ace, so with curSeat's
    // honour the two hands hold ace, king and queen of chosenSuit. A chosenSuit out of range reads
    // as void and fails.
    return g.trumpSafetyFlag && g.planTrickTarget == 8 && inSeatRange(g.curSeat) &&
           seatRankIn(g.chosenSuit, 1) >= kQueen && partnerRankIn(g.chosenSuit, 2) >= kQueen &&
           findAceKingSuitBothHold(g.chosenSuit) != kNoSuit;
}

bool planHonourSuitForLead() {
    const AGlobal& g = sharedGlobal();
    const Suit suit = scanFirst(true, [](Suit) {
        // The ace would top the played cards if it had gone. Once this passes, a king facing a
        // partner without the ace means the opponents hold it.
        if (playedAt(1) == kAce) return false;
        // Wants exactly two cards of ten or higher on top, then a small one, facing an honour that
        // is not bare: A-J-6 opposite Q-3 fits, A-Q-J does not.
        const bool aceTenace = seatRank(1) == kAce && seatRank(2) >= kTen &&
                               seatRank(3) != kNoCard && seatRank(3) <= kNine &&
                               partnerRank(1) >= kTen && partnerRank(2) != kNoCard;
        const bool kingOpposite =
            seatRank(1) == kKing && partnerRank(1) != kNoCard && partnerRank(1) != kAce;
        return aceTenace || kingOpposite;
    });
    if (suit == kNoSuit) return false;
    // The plan is noted for partner's seat, whereas planSingletonOrChoiceSuit notes its plan for
    // curSeat.
    card_action::notePlan(suit, partnerOf(g.curSeat));
    return true;
}

bool findSuitForThrowInPlan() {
    AGlobal& g = sharedGlobal();
    // planSuitCount is used here as a suit number, hence the range check.
    const Suit plan = g.planSuitCount;
    if (!inSuitRange(plan) || !inSeatRange(g.curSeat) || !nothingPlayed(plan)) return false;
    // Q-x or lower as dealt opposite partner's A-x.
    if (workHandLength(plan) != 2 || workHandRank(plan, 1) > kQueen || partnerLengthIn(plan) != 2 ||
        partnerRankIn(plan, 1) != kAce || partnerRankIn(plan, 2) > kQueen) {
        return false;
    }
    CurSuitGuard guard;
    bool answered = false;
    for (Suit i = kSpades; i <= kDiamonds; ++i) {
        if (i == plan || !isSideSuit(i) || !nothingPlayed(i) || g.ourSuitLengths[i] < 7) continue;
        // The four rank tests read curSuit. They want a fresh suit of seven or more between the
        // hands with queen and jack accounted for but ace and king both missing.
        g.curSuit = i;
        if (isRankAccountedFor(kAce) || isRankAccountedFor(kKing) || !isRankAccountedFor(kQueen) ||
            !isRankAccountedFor(kJack)) {
            continue;
        }
        // The suit answered is j, not i, and j comes only from the suits numbered before i: with i
        // on hearts, only spades can be chosen.
        for (Suit j = kSpades; j < i; ++j) {
            if (j == plan || !isSideSuit(j) || !ourSideDealtTopHonours(j, false)) continue;
            g.chosenSuit = j;
            noteChoice(j);
            answered = true;
            break;
        }
    }
    return answered;
}

bool trumpLengthPlanTest() {
    const AGlobal& g = sharedGlobal();
    const std::int32_t target = g.planTrickTarget;
    if (target <= 0) return false;
    const int trumps = workHandLength(g.trumpSuit);
    // For a target of 7, six trumps fail and any other length passes. For a target of 8, one to
    // seven trumps fail, while none, or eight and more, pass. An invalid trumpSuit counts as no
    // trumps.
    if (target <= 7) return trumps != target - 1;
    return !(trumps >= 1 && trumps <= target - 1);
}

bool planSingletonOrChoiceSuit() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    const char savedLetter = g.actingLetter;
    const Suit savedSuit = g.curSuit;
    // Every exit after this point must go through finish, since both actingLetter and curSuit are
    // changed below.
    auto finish = [&](bool result) {
        g.actingLetter = savedLetter;
        g.curSuit = savedSuit;
        return result;
    };
    // Counts as the partner sees them, dummy's when the partner is dummy.
    g.actingLetter = partnerLetter();
    const Suit b = firstSingletonSuitHeld();
    if (!inSuitRange(b) || !isSideSuit(b) || b == g.establishSuit) return finish(false);
    g.curSuit = b;
    if (sidePlannedCurrentSuit()) return finish(false);
    const std::int32_t lb = lengthWithDummy();
    const std::int32_t sb = sideLengthInCurrentSuit();
    const Suit f = choosePlaySuit(false);
    if (!inSuitRange(f)) return finish(false);
    // The counts for f stay at zero when f is a trump, is establishSuit or is already planned by
    // the side, so b then wins the comparison if curSeat holds it.
    std::int32_t lf = 0;
    std::int32_t sf = 0;
    Suit current = b;
    if (isSideSuit(f) && f != g.establishSuit) {
        g.curSuit = f;
        current = f;
        if (!sidePlannedCurrentSuit()) {
            lf = lengthWithDummy();
            sf = sideLengthInCurrentSuit();
        }
    }
    const bool holdsB = seatRankIn(b, 1) != kNoCard;
    const bool holdsF = seatRankIn(f, 1) != kNoCard;
    Suit chosen = current;
    // Together the branches compare side length first, then lengthWithDummy, and a full tie goes
    // to b. With sb 6 and sf 7, f wins whatever lb and lf are; with both at 7, lb 5 and lf 6 also
    // give f.
    if (sb >= sf && lb >= lf && holdsB) {
        chosen = b;
    } else if (holdsF && ((lb >= lf && sb < sf) || (lb < lf && sf >= sb))) {
        chosen = f;
    } else if (lb < lf && sf < sb && holdsB) {
        chosen = b;
    }
    // When curSeat is void in the preferred suit, chosen is still the last suit looked at, which
    // may be f. It counts only if curSeat holds a card there.
    if (seatRankIn(chosen, 1) == kNoCard) return finish(false);
    card_action::notePlan(chosen, g.curSeat);
    g.chosenSuitMemo = chosen;
    g.chosenSuit = chosen;
    return finish(true);
}

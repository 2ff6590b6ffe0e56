/*
 * Matches the holdings of the seat and partner, together with the cards played, against set
 * patterns of ranks and lengths. Results pass through sharedGlobal(): a suit scan leaves its find
 * in chosenSuit, from which a test may copy it into plan or memo fields. Helpers that take no suit
 * work on curSuit, so tests that move it for a look hold a CurSuitGuard. continueTrumpPlay goes
 * further and makes a play, trying its steps in a fixed order until one gives a nonzero value.
 */
#include "engine/core/honours.h"
#include "engine/play/north_defence/declarer_rule_tests.h"

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"

using namespace defence;

namespace {

// Cards of the ten or higher among the first five of a list of ranks.
int tensOrBetter(Rank (*rankAt)(Suit, int), Suit suit) {
    // Five slots are enough: a suit has five ranks from the ten up, and the lists run from the
    // highest card down.
    int count = 0;
    for (int slot = 1; slot <= 5; ++slot) {
        if (rankAt(suit, slot) >= kTen) ++count;
    }
    return count;
}
Rank partnersRank(Suit suit, int slot) {
    return partnerRankIn(suit, slot);
}
Rank seatsRank(Suit suit, int slot) {
    return seatRankIn(suit, slot);
}

// A step of the trump play that decided: the flag and the value.
std::int32_t decideWith(std::int32_t value, Flag& decided) {
    // The flag is only raised here, so a zero value leaves it as the caller set it.
    if (value != 0) decided = 1;
    return value;
}

}  // namespace

std::int32_t missingTrumpHonours() {
    const Suit t = sharedGlobal().trumpSuit;
    if (!inSuitRange(t)) return 0;
    // Each honour must sit in just one of the three lists for the subtraction to hold. With the
    // ace and ten played, the king with partner and the queen here, 5 - 2 - 1 - 1 leaves 1, the
    // jack.
    return 5 - tensOrBetter(playedRank, t) - tensOrBetter(partnersRank, t) -
           tensOrBetter(seatsRank, t);
}

bool pickAceKingSuitPartnerShortWithTrumps() {
    AGlobal& g = sharedGlobal();
    // A king in slot 2 means the ace is in slot 1. The planned and shown-out tests take no suit,
    // so they rely on the scan having curSuit on the suit being tried.
    const bool found = firstSideSuit([&g](Suit suit) {
        const int partnerCards = partnerLengthIn(suit);
        return own(suit, 2) == kKing && !sidePlannedCurrentSuit() && partnerCards >= 1 &&
               partnerCards <= 2 && partnerLengthIn(g.trumpSuit) > 0 &&
               !opponentShowedOutOfCurrentSuit();
    });
    if (found) {
        g.planSuit = g.chosenSuit;
        g.planSeat = partner();
    }
    return found;
}

bool pickSingletonMatchingPartnerVoid() {
    AGlobal& g = sharedGlobal();
    const Suit single = firstSingletonSuitHeld();
    const Suit voidSuit = partnerFirstVoidSuit();
    // Only the first singleton and the first void are compared. With singletons in hearts and
    // clubs and partner void in clubs alone, hearts does not equal clubs and the answer is false.
    if (voidSuit <= 0 || voidSuit == g.trumpSuit || single != voidSuit) return false;
    const CurSuitGuard keep;
    g.curSuit = single;
    if (holdsMasterCard()) return false;
    g.chosenSuit = single;
    return true;
}

bool pickAceKingNineSixCardSuit() {
    const bool found = pickFirstSuit([](Suit suit) {
        // Partner's top of ten or lower, the seat's nine in third place and nothing above the nine
        // played together put both the queen and the jack with the opponents.
        const Rank partnerTop = partnerRankIn(suit, 1);
        return ownLength(suit) == 6 && own(suit, 2) == kKing && own(suit, 3) == kNine &&
               highestPlayed(suit) <= kNine && partnerLengthIn(suit) == 2 && partnerTop <= kTen;
    });
    if (found) sharedGlobal().chosenSuitMemo = sharedGlobal().chosenSuit;
    return found;
}

void markChosenSuitBest() {
    AGlobal& g = sharedGlobal();
    const int cell = suitIndexSHDC(g.chosenSuit);
    // Index 0 stands for no suit, so nothing is marked then.
    if (cell != 0) g.bestSuitMarks[cell] = 1;
}

bool pickPartnerVoidSuitWithEntry() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard keep;
    for (Suit j = kSpades; j <= kDiamonds; ++j) {
        if (!isSideSuit(j) || partnerLengthIn(j) != 0 || workHandRank(j, 3) < kJack ||
            own(j, 1) < kJack) {
            continue;
        }
        // Written before the two counts, so chosenSuit can be changed even when the answer is
        // false; read it only after true.
        g.chosenSuit = j;
        // 1. Exactly one other side suit that gives partner an entry.
        int entries = 0;
        for (Suit s = kSpades; s <= kDiamonds; ++s) {
            if (s == j || !isSideSuit(s)) continue;
            g.curSuit = s;
            const bool masterToPartner = holdsMasterCard() && partnerLengthIn(s) > 0;
            // Partner's top must be exactly one rank above the seat's, such as the king over the
            // queen, with a second card beside it. A suit meeting both conditions still adds one
            // entry.
            const bool partnerAbove = ourSideHoldsTopCards(false) &&
                                      partnerRankIn(s, 1) == own(s, 1) + 1 &&
                                      partnerLengthIn(s) >= 2;
            if (masterToPartner || partnerAbove) ++entries;
        }
        if (entries != 1) return false;
        // 2. Exactly one other side suit partner holds without the seat's master.
        int open = 0;
        for (Suit s = kSpades; s <= kDiamonds; ++s) {
            if (s == j || !isSideSuit(s) || partnerLengthIn(s) == 0) continue;
            g.curSuit = s;
            if (!holdsMasterCard()) ++open;
        }
        if (open == 1) return true;
    }
    return false;
}

bool partnerFourthTrumpEight() {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (!inSuitRange(t)) return false;
    // With the ace, king and ten out, partner's three trumps above the eight can only be the
    // queen, jack and nine.
    return partnershipTrumpCount() >= 9 && !isRankAccountedForIn(t, kAce) &&
           !isRankAccountedForIn(t, kKing) && !isRankAccountedForIn(t, kTen) &&
           partnerRankIn(t, 4) == kEight;
}

bool lhoMadeTheirLastBid() {
    if (!inSeatRange(sharedGlobal().curSeat)) return false;
    return theirLastBid(static_cast<std::int32_t>(kCallLetter)) == lhoSeatLetter();
}

bool pickFinesseTowardAceQueen() {
    return firstSideSuit([](Suit suit) {
        // The seat's top of eight or lower shows that the king is in neither hand. The length test
        // is needed because an empty holding would also pass that limit.
        const Rank third = partnerRankIn(suit, 3);
        return partnerRankIn(suit, 1) == kAce && partnerRankIn(suit, 2) == kQueen &&
               (third == kTen || third == kNine) && ownLength(suit) > 0 && own(suit, 1) <= kEight;
    });
}

bool trumpsDoneAndPlanSuitCurrent() {
    const AGlobal& g = sharedGlobal();
    return trumpsAccountedFor() && g.planMemoB.suit == g.curSuit;
}

std::int32_t continueTrumpPlay(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    // The steps below expect curSuit on trumps, and it is not put back afterwards.
    g.curSuit = t;
    decided = 0;
    const Rank s = own(t, 1);
    const Rank p = partnerRankIn(t, 1);
    // Equal lengths skip steps 1 to 4 and leave 5 and 6. With four trumps against dummy's two, a
    // king over partner's jack reaches step 4, while a king over the queen does not, since s
    // equals p + 1. In each condition resumeFromLeader comes last, so it runs only when the
    // holding fits, and its failure lets the next step try.
    const int seatTrumps = trumpHeldCount();
    const int dummyTrumps = dummyTrumpCount();
    // 1. More trumps than dummy, a nine or better below partner's top: back to the leader.
    if (seatTrumps > dummyTrumps && s >= kNine && s < p && resumeFromLeader(true)) {
        return decideWith(1, decided);
    }
    // 2. Fewer trumps than dummy, below partner's top: the seat's own suit.
    if (seatTrumps < dummyTrumps && s < p) {
        const std::int32_t value = chooseSuitForSeat(true);
        if (value != 0) return decideWith(value, decided);
    }
    // 3. Fewer trumps than dummy, partner's nine or better below the seat's top.
    if (seatTrumps < dummyTrumps && p >= kNine && p < s && resumeFromLeader(true)) {
        return decideWith(1, decided);
    }
    // 4. Dummy shorter, the tops neither touching nor partner's higher.
    if (dummyTrumps < seatTrumps && s != p + 1 && p < s && resumeFromLeader(true)) {
        return decideWith(1, decided);
    }
    // 5. The queen gone second, the seat's jack under partner's king, ace-king dealt to us.
    if (playedRank(t, 2) == kQueen && s == kJack && p >= kKing && !g.trumpSafetyFlag &&
        ourSideDealtTopHonours(t, true) && resumeFromLeader(true)) {
        return decideWith(1, decided);
    }
    // 6. The trump card of the seat's choosing.
    g.curSuit = t;
    return decideWith(chooseLowestOrTopInSuit(), decided);
}

bool threeTrumpHonoursAfterTopPlayed() {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    // A queen or higher in slot 2 means two of the ace, king and queen have gone.
    if (!inSuitRange(t) || playedRank(t, 2) < kQueen) return false;
    int high = 0;
    // Six ranks run from the nine up and at least two are already played, so neither hand can hold
    // more than four of them. A total of three leaves at most one with the opponents.
    for (int slot = 1; slot <= 4; ++slot) {
        if (own(t, slot) >= kNine) ++high;
        if (partnerRankIn(t, slot) >= kNine) ++high;
    }
    if (high != 3) return false;
    g.playFlagsE[3] = 1;  // the third byte: the second is the claim byte
    return true;
}

#include "engine/play/north_defence/north_trump_suit_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/ruff_entry_pickers.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace defence;

namespace {

struct TrumpView {
    Suit t;
    Rank s1, s2, s3;  // the seat's top three trumps
    Rank p1, p2;      // partner's top two
    int x;            // the trumps the side started with
    char level;
    bool noneOut;     // no trump has been played
};

TrumpView readTrumps() {
    const AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    return {t,
            own(t, 1),
            own(t, 2),
            own(t, 3),
            partnerRankIn(t, 1),
            partnerRankIn(t, 2),
            partnershipTrumpCount(),
            g.callLevel,
            untouched(t)};
}

bool oneTrickSets() {
    return opponentsWouldSetWith(1, false);
}

// Lead trumps: the top trump of the seat.
void leadTrumps(Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.chosenSuit = g.trumpSuit;
    commitPlayDecision(decided);
}

// The lowest card of chosenSuit; decided when the seat holds one.
void playLow(Flag& decided) {
    if (chooseLowestCardOfChosenSuit()) decided = 1;
}

bool partnerIsDummy() {
    return partner() == dummySeat();
}

// Partner's top trump the nine or lower: low trumps from a strong holding, else trumps.
void lowTrumpsOppositeRules(const TrumpView& v, Flag& decided) {
    AGlobal& g = sharedGlobal();
    // 1. Nine trumps, control kept and the side suits ready for a cross-ruff: no trump lead.
    if (g.levelAdvanced && v.level <= '6' && v.x >= 9 && !oneTrickSets() && trumpControlTest() &&
        trumpsAllOut(1) && crossRuffSuitsReady()) {
        return;
    }
    // 2. Eight or nine trumps with the ace or king-second and little opposite: duck a trump.
    if (v.noneOut && (v.x == 8 || v.x == 9)) {
        const bool aceAlone = v.s1 == kAce && v.s2 <= kNine && v.p1 <= kNine &&
                              theirLastBidStrain() == kUnset;
        const bool kingSecond = v.s1 != kNoCard && v.s2 == kKing && v.s3 <= kNine &&
                                (v.p1 == kEight || v.p1 == kNine);
        if (aceAlone || kingSecond) {
            g.chosenSuit = v.t;
            playLow(decided);
            return;
        }
    }
    // 3. Otherwise draw trumps when the seat holds one.
    if (ownLength(v.t) > 0) leadTrumps(decided);
}

// The suit that both hands of a two-suited seat can run once partner is void and eight cards
// are out: the second of the pair first.
bool runTwoSuitedEnding(const TrumpView& v, Flag& decided) {
    AGlobal& g = sharedGlobal();
    std::int32_t first = 0;
    std::int32_t second = 0;
    if (pickSuitForExit(false) || !longSuitsPattern(first, second) || first == v.t ||
        second == v.t) {
        return false;
    }
    const auto qualifies = [](Suit suit) {
        return partnerLengthIn(suit) == 0 && playedCount(suit) >= 8;
    };
    if (!(qualifies(first) || qualifies(second)) || partnerLengthIn(v.t) == 0) return false;
    g.curSuit = qualifies(second) ? second : first;
    if (trumpsAllOut(1) && topTrumpBeatsOpponents(true) && opponentShowedOutOfCurrentSuit() &&
        lhoSuitMark() && holdsMasterCard() && !allCardsOfSuitAccounted() &&
        resumeFromLeader(true)) {
        decided = 1;
        return true;
    }
    if (chooseLowestOrTopInSuit() != 0) decided = 1;
    return true;
}

// Partner's top trump the ten or higher.
void highTrumpsOppositeRules(const TrumpView& v, Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.curSuit = v.t;
    // 1. The seat's touching trumps continue partner's run.
    if (v.s2 != kNoCard && v.s1 == v.s2 + 1 && nextCardIsSafe() &&
        seatTopExtendsPartnerSequence()) {
        return leadTrumps(decided);
    }
    // 2. Nine trumps, the master trump, and no side suit to cash or establish.
    if (v.x >= 9 && holdsMasterCard() && !findSuitToCashOrEstablish(false)) {
        return leadTrumps(decided);
    }
    // 3. Two high trumps gone, left-hand opponent bid last, no master and nothing to cash.
    if (v.x >= 8 && playedRank(v.t, 2) >= kTen && !sidePlannedTrumpSuit() && v.level <= '5' &&
        lastOpponentBidByLho() && !holdsMasterCard() && !findSuitToCashOrEstablish(false) &&
        v.s1 >= kTen) {
        leadTrumps(decided);
        g.playRuleFlagA = 1;
        return;
    }
    // 4. A long side suit partner is void in, six cards out, trumps two out: cash it.
    if (v.x >= 9 && sidePlannedTrumpSuit() && g.trumpSafetyFlag && pickSuitForExit(true) &&
        v.level <= '6' && findSuitToCashOrEstablish(false) && v.s1 >= kTen && nextCardIsSafe() &&
        !oneTrickSets() && !trumpControlTest() && trumpsAllOut(2) && pickLongSuitPartnerVoid() &&
        playedCount(g.chosenSuit) >= 6) {
        return commitPlayDecision(decided);
    }
    g.curSuit = v.t;
    // 5. King-second of trumps with no exit: go on with trumps.
    if (!g.playRuleFlagE && v.x >= 8 && sidePlannedTrumpSuit() && g.trumpSafetyFlag &&
        !pickSuitForExit(true) && v.s2 == kKing && v.s3 <= kNine &&
        (nextCardIsSafe() || cardAfterCountIsLast())) {
        return leadTrumps(decided);
    }
    // 6. A low card of a suit partner is void in, for a ruff (short of trumps: rule 8).
    bool toRule8 = false;
    if (v.level <= '5' && g.dummyLetter != partnerLetter() && pickSuitPartnerIsVoidIn() &&
        (trumpsAccountedFor() || !sideRecordedSuitIs(g.chosenSuit)) &&
        ownLength(g.chosenSuit) > 0 && lowestOf(g.chosenSuit) <= kTen) {
        if (v.x < 8) {
            toRule8 = true;
        } else if (sidePlannedTrumpSuit() && g.trumpSafetyFlag) {
            playLow(decided);
            if (decided) return;
        }
    }
    g.curSuit = v.t;
    // 7. The queen second of trumps dealt and control kept: the suit chosen so far. An earlier
    // finder may have left a suit there that the seat is void in; then the rule does not apply.
    if (!toRule8 && v.x >= 8 && sidePlannedTrumpSuit() && workHandRank(v.t, 2) == kQueen &&
        nextCardIsSafe() && !oneTrickSets() && trumpControlTest() &&
        ownLength(g.chosenSuit) > 0) {
        return commitPlayDecision(decided);
    }
    g.curSuit = v.t;
    // 8. One trick from defeat, every trump but one placed: draw it with the master.
    if (oneTrickSets() && (holdsMasterCard() || (v.s1 != kNoCard && ourSideHoldsTopCards(false))) &&
        ownLength(v.t) + partnerLengthIn(v.t) + playedCount(v.t) == 12) {
        if (holdsMasterCard()) return leadTrumps(decided);
        return playLow(decided);
    }
    g.curSuit = v.t;
    // 9. A doubleton under partner's top trump, the card between them still out.
    if (!oneTrickSets() && v.s1 != kNoCard && v.s3 == kNoCard && nextCardIsSafe() &&
        ourSideHoldsTopCards(false) && v.p1 == v.s1 + 2 && !isRankAccountedForIn(v.t, v.s1 + 1)) {
        return leadTrumps(decided);
    }
    g.curSuit = v.t;
    // 10. The master trump without the top cards: draw while no one has shown out.
    const int out = playedCount(v.t);
    if ((v.x >= 9 || lastOpponentBidByRho()) && !ourSideHoldsTopCards(false) &&
        (out == 0 || (out >= 4 && !opponentShowedOutOfCurrentSuit())) && holdsMasterCard()) {
        return leadTrumps(decided);
    }
    // 11. Seven trumps and dummy's long suit to run: draw trumps first.
    const Suit longest = g.countedLongestSuit;
    if (v.x <= 7 && partnerIsDummy() && !ourSideHoldsTopCards(false) && v.noneOut &&
        isEquivalentUp(v.s1, v.p1) && inSuitRange(longest) && partnerLengthIn(longest) >= 5 &&
        partnerRankIn(longest, 3) >= kJack && ownLength(longest) == 0) {
        return leadTrumps(decided);
    }
    // 12. Eight trumps, the king opposite the ten second, ace and queen out: lead trumps.
    if (v.x == 8 && partnerIsDummy() && v.noneOut && v.s1 == kKing && v.p2 == kTen &&
        longest != v.t && !isRankAccountedForIn(v.t, kAce) && !isRankAccountedForIn(v.t, kQueen)) {
        return leadTrumps(decided);
    }
    // 13. Eight trumps, the queen second opposite the ten, ace and jack out: lead trumps.
    if (v.x == 8 && partnerIsDummy() && v.noneOut && v.s2 == kQueen && v.p1 == kTen &&
        longest == v.t && !isRankAccountedForIn(v.t, kAce) && !isRankAccountedForIn(v.t, kJack)) {
        return leadTrumps(decided);
    }
    // 14. The seat's own choice of suit.
    if (chooseSuitForSeat(true) != 0) {
        decided = 1;
        return;
    }
    // 15. Advanced only: at a slam, void in trumps, a low card to partner's unplayed ace.
    if (!g.levelAdvanced) return;
    std::int32_t first = 0;
    std::int32_t second = 0;
    if ((v.level == '6' || v.level == '7') && ownLength(v.t) == 0 && g.playRuleFlagC &&
        !trumpsAccountedFor() && ourSideHoldsTopTrumps() && !pickSuitForExit(false) &&
        oneTrickSets() && longSuitsPattern(first, second) && pickSuitPartnerAceUnplayed()) {
        playLow(decided);
        if (decided) return;
    }
    // 16. A two-suited seat runs the suit partner is void in.
    if (runTwoSuitedEnding(v, decided)) return;
    // 17. No exit: cash or establish a side suit.
    if (pickSuitForExit(false)) return;
    if (findSuitToCashOrEstablish(false)) {
        g.curSuit = g.chosenSuit;
        if (chooseLowestOrTopInSuit() != 0) {
            g.playRuleFlagG() = 1;
            decided = 1;
        }
    }
}

}  // namespace

void northTrumpSuitRules(Flag& decided) {
    const AGlobal& g = sharedGlobal();
    if (decided || !g.trumpContract || !inSuitRange(g.trumpSuit)) return;
    const TrumpView v = readTrumps();
    if (v.p1 <= kNine) {
        lowTrumpsOppositeRules(v, decided);
    } else {
        highTrumpsOppositeRules(v, decided);
    }
}

bool pickLongSuitPartnerVoid() {
    AGlobal& g = sharedGlobal();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == g.trumpSuit || ownLength(suit) < 5 || partnerLengthIn(suit) != 0) continue;
        if (ownLength(suit) + playedCount(suit) < 12) continue;
        g.chosenSuit = suit;
        return true;
    }
    return false;
}

bool pickSuitPartnerAceUnplayed() {
    AGlobal& g = sharedGlobal();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (partnerRankIn(suit, 1) != kAce || ownLength(suit) == 0 || !untouched(suit)) continue;
        g.chosenSuit = suit;
        return true;
    }
    return false;
}

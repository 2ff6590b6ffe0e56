#include "engine/play/card_choice/pre_scan_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/chooser_predicates.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/play_rule_finders.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/north_defence/planning_marks.h"
#include "engine/play/notrump/winner_tests.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_lead_pickers.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/void_suit_choice.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

int count(Suit suit) {
    return seatLengthIn(suit);
}
bool lastOut(Suit suit) {
    return count(suit) + playedCountOf(suit) == 12;
}
bool master(Suit suit) {
    return holdsMasterInSuit(suit);
}
bool single(Suit suit) {
    return count(suit) == 1;
}

// curSuit := suit with the seat's lowest card at the cursor.
void lowestOf(Suit suit) {
    AGlobal& g = sharedGlobal();
    g.curSuit = suit;
    g.curCardIndex = seatLowestCardSlot();
}

// Trumps played out or the pair free of trumps, for the declaring side's pair rules.
bool pairClearOfTrumps(const Chooser& c) {
    const AGlobal& g = sharedGlobal();
    if (!g.trumpContract) return true;
    return !isTrumpSuit(c.pairA) && !isTrumpSuit(c.pairB) && playedCountOf(g.trumpSuit) == 13;
}

// Dummy still holds exactly n suits; chosenSuit is kept.
bool dummyHoldsSuits(int n) {
    AGlobal& g = sharedGlobal();
    const std::int32_t saved = g.chosenSuit;
    const bool answer = dummyHoldsSuitCount(n);
    g.chosenSuit = saved;
    return answer;
}

enum class Planned { Played, Undecided, ToLowOrTop };

// 6D.4 The defender's planned defence: the planned suit's low card, or a better card beside it.
Planned plannedDefence(Chooser& c) {
    AGlobal& g = sharedGlobal();
    if (!planDefencePlay() || isTrumpSuit(g.chosenSuit)) return Planned::Undecided;
    lowestOf(g.chosenSuit);
    if (pickDoubletonMasterOfPair()) lowestOf(g.chosenSuit);
    const Suit planned = g.curSuit;
    // 6D.4.1 Two tricks to go: dummy's master elsewhere over its short holding here.
    if (c.tricks == 10 && g.dummyHeldCounts[planned] <= 1 &&
        dummyRankIn(planned, 1) < seatRankIn(planned, 1) && seatRankIn(planned, 2) != kNoCard) {
        const std::int32_t other = dummyMasterSuitOtherThan(planned);
        if (other != kNoSuit) {
            g.curSuit = other;
            g.curCardIndex = 1;
        }
    }
    // 6D.4.2 A master nearly run: the low card of the suit beside it that sets the contract.
    if (c.trumpsSettled && holdsMasterCard() && count(g.curSuit) + playedCountOf(g.curSuit) > 10) {
        const Suit other = findSuitWithMasterForPlay(g.curSuit);
        const Rank second = seatRankIn(other, 2);
        if (other != kNoSuit && second != kNoCard && second <= kTen &&
            wouldSetContractWith(count(g.curSuit) + 1)) {
            lowestOf(other);
        }
    }
    // 6D.4.3 Against a dummy of two suits: the master suit an opponent has shown out of.
    if (c.suitLed != kNoSuit && dummyHoldsSuits(2) && c.suitLed != g.curSuit && c.trumpsSettled &&
        holdsMasterCard() &&
        count(g.curSuit) + playedCountOf(g.curSuit) + g.dummyHeldCounts[g.curSuit] <= 12) {
        const Suit other = findSuitWithMasterForPlay(g.curSuit);
        if (other != kNoSuit && opponentShowedOutOf(other)) {
            if (c.tricks <= 11 && seatRankIn(other, 2) == kNoCard) {
                lowestOf(g.chosenSuit);
            } else {
                lowestOf(other);
            }
        }
    }
    // 6D.4.4 Late in notrump: switch to the pair suit dummy's honour covers.
    if (c.tricks > 6 && !g.trumpContract && g.cardChoiceMemo == 0 && c.hasPair()) {
        const Suit cur = g.curSuit;
        const Rank dummyTop = dummyRankIn(cur, 1);
        if (playedCountOf(cur) < 5 && findSuitWithMasterForPlay(cur) == kNoSuit &&
            holdsMasterCard()) {
            if (g.chosenSuit == c.pairA && seatRankIn(c.pairB, 1) < dummyTop) {
                lowestOf(c.pairB);
            } else if (g.chosenSuit == c.pairB && seatRankIn(c.pairA, 1) < dummyTop) {
                lowestOf(c.pairA);
            }
        } else if (playedCountOf(cur) < 6 && findSuitWithMasterForPlay(cur) == kNoSuit &&
                   holdsMasterCard() && ourSideHonoursAllWin() &&
                   (g.chosenSuit == c.pairA || g.chosenSuit == c.pairB) &&
                   seatRankIn(g.chosenSuit, 1) < dummyRankIn(g.chosenSuit, 1)) {
            lowestOf(g.chosenSuit);
        }
    }
    // 6D.4.5 A long honour suit in notrump waits for the planned suit's low-or-top choice.
    if (!g.trumpContract && playedCountOf(g.curSuit) < 4 && dummyRankIn(g.curSuit, 3) != kNoCard &&
        seatRank(1) > kTen && seatRank(4) != kNoCard) {
        return Planned::ToLowOrTop;
    }
    // 6D.4.6 Partner wins: the memo suit that runs against dummy's two suits.
    const Suit memo = g.cardChoiceMemo;
    if (g.curSuit > 0 && g.curCardIndex > 0 && seatRank(2) != kNoCard && inSuitRange(memo) &&
        memo != g.curSuit && g.trickWinningCard.seat == c.partner && dummyHoldsSuits(2) &&
        count(memo) + playedCountOf(memo) + g.dummyHeldCounts[memo] == 13) {
        lowestOf(memo);
        exitPlay(c);
        return Planned::Played;
    }
    // 6D.4.7 The card at the cursor is played.
    if (seatHoldsCursorCard()) {
        exitPlay(c);
        return Planned::Played;
    }
    return Planned::Undecided;
}

// 6D.6 Dummy's last suit: keep the seat's cards over it, or cash and unblock against it.
bool dummysLastSuit(Chooser& c) {
    AGlobal& g = sharedGlobal();
    if (!dummyHoldsSuitCount(1)) return false;
    const Suit dummySuit = g.chosenSuit;
    c.entrySuit = g.curSuit;
    g.curSuit = dummySuit;
    const int d = g.dummyHeldCounts[dummySuit];
    const Rank dummyLowest = dummyRankIn(dummySuit, d);
    // 6D.6.1 The seat's cards over dummy's: the second card or the low card at trick ten.
    if (count(dummySuit) >= d && dummyLowest < seatRank(1)) {
        if (c.tricks == 10 && d == 2 && seatRank(2) != kNoCard &&
            dummyRankIn(dummySuit, 1) < seatRank(1) && seatRank(2) < dummyRankIn(dummySuit, 1) &&
            planSuitPlay()) {
            g.curSuit = dummySuit;
            g.curCardIndex = 2;
            exitPlay(c);
            return true;
        }
        g.curSuit = dummySuit;
        if (c.tricks == 10 && (!g.trumpContract || trumpsAccountedFor()) && holdsMasterCard() &&
            !simulateTopCardPlay() && seatRank(2) != kNoCard && playedCountOf(dummySuit) < 8) {
            g.curCardIndex = seatLowestCardSlot();
            exitPlay(c);
            return true;
        }
        g.cardChoiceMemo = dummySuit;
        markMemoSuit(c.ledMarks);
        return false;
    }
    // 6D.6.2 Dummy's cards over the seat's, unless the seat's bare king sits under dummy's ace.
    const bool aceOverKing = dummyRankIn(dummySuit, 1) == kAce &&
                             dummyRankIn(dummySuit, 2) != kNoCard && seatRank(1) == kKing &&
                             count(dummySuit) == 2;
    if (!aceOverKing) {
        const Suit lastOther = lastOtherSuitHeld();
        if (c.tricks == 11 && d == 2 && dummyLowest < seatRank(1) && inSuitRange(lastOther) &&
            (playedCountOf(lastOther) == 12 || lastOther != g.countedLongestSuit)) {
            g.curSuit = lastOther;
            g.curCardIndex = 1;
            exitPlay(c);
            return true;
        }
        if (c.tricks >= 9 && c.tricks <= 11 && c.hasPair() &&
            (dummySuit == c.pairA || dummySuit == c.pairB) &&
            (seatRankIn(c.pairA, 2) == kNoCard || seatRankIn(c.pairB, 2) == kNoCard) &&
            master(c.pairA) && master(c.pairB)) {
            g.curSuit = (single(c.pairA) && count(c.pairB) > 1) ? c.pairB : c.pairA;
            chooseLowestCardOfSuit();
            exitPlay(c);
            return true;
        }
        if (dummyRankIn(dummySuit, 1) < kQueen || dummyLowest >= seatRank(1)) {
            if (c.suitLed != kNoSuit && count(c.entrySuit) == 0 && !isTrumpSuit(dummySuit) &&
                c.trumpsSettled && single(dummySuit) && seatRank(1) < dummyRankIn(dummySuit, 1)) {
                g.curCardIndex = 1;
                exitPlay(c);
                return true;
            }
            g.curSuit = c.entrySuit;
            return false;
        }
    }
    // 6D.6.3 Nothing decided: dummy's suit is the memo suit.
    g.cardChoiceMemo = dummySuit;
    markMemoSuit(c.ledMarks);
    return false;
}

// 6.1 The declaring side's last-trick singleton; otherwise its suit is kept as the memo suit.
bool declaringSideSingleton(Chooser& c) {
    AGlobal& g = sharedGlobal();
    if (c.defender || c.suitLed == kNoSuit || !c.trumpsSettled || !pickVoidableSideSuit())
        return false;
    const Suit suit = g.chosenSuit;
    if (c.tricks == 11 && seatRankIn(suit, 2) == kNoCard &&
        count(suit) + playedCountOf(suit) > 11 && !(partnerLengthIn(suit) > 0 && master(suit))) {
        g.curSuit = suit;
        g.curCardIndex = 1;
        exitPlay(c);
        return true;
    }
    g.cardChoiceMemo = suit;
    markMemoSuit(c.ledMarks);
    return false;
}

// 6D.9 The defender's lead against dummy's holding late in the hand: the first suit (clubs,
// diamonds, hearts, spades) where dummy's top card beats the seat's, or dummy is void.
bool leadAgainstDummy(Chooser& c) {
    AGlobal& g = sharedGlobal();
    c.lateFlag = true;
    for (Suit suit : {kClubs, kDiamonds, kHearts, kSpades}) {
        if (isTrumpSuit(suit) || c.ledMarks[suit] != 0 || count(suit) == 0) continue;
        const Rank dummyTop = dummyRankIn(suit, 1);
        const bool dummyHigher = dummyTop != kNoCard && dummyTop > seatRankIn(suit, 1);
        const bool dummyVoid = dummyTop == kNoCard && !singletonMasterWithoutMarks(suit);
        if (dummyHigher || dummyVoid) {
            g.curSuit = suit;
            return true;
        }
    }
    return false;
}

// 6D.10 The two-suit master switch and the late pair rules of a defender.
bool defenderPairRules(Chooser& c) {
    AGlobal& g = sharedGlobal();
    if (c.trumpsSettled && pickSuitAgainstTwoVoids() && seatRankIn(g.chosenSuit, 2) != kNoCard &&
        master(g.chosenSuit) && c.hasPair() &&
        (c.suitLed == kNoSuit || (c.suitLed != c.pairA && c.suitLed != c.pairB))) {
        const Suit chosen = g.chosenSuit;
        g.curSuit = c.otherPairSuit(chosen);
        // 6D.10.1 No card of the other pair suit out: the chosen suit's low card.
        if (suitCountsAddUp(false)) {
            lowestOf(chosen);
            exitRestoreFlags(c);
            return true;
        }
        // 6D.10.2 One card of the chosen suit out and the seat holds its master.
        if (count(chosen) + playedCountOf(chosen) > 11 && master(chosen)) {
            lowestOf(chosen);
            exitRestoreFlags(c);
            return true;
        }
        // 6D.10.3 Masters in both pair suits: the low card of the longer.
        if (c.tricks >= 9 && c.tricks <= 11 && master(c.pairA) && master(c.pairB)) {
            lowestOf(count(c.pairB) < count(c.pairA) ? c.pairA : c.pairB);
            exitRestoreFlags(c);
            return true;
        }
    }
    // 6D.11 Dummy down to one suit: the bare master of the other pair suit.
    if (c.tricks > 9 && c.trumpsSettled && dummyHoldsSuitCount(1) && c.hasPair()) {
        const Suit dummySuit = g.chosenSuit;
        if (count(dummySuit) > 0 && (dummySuit == c.pairA || dummySuit == c.pairB)) {
            const Suit other = c.otherPairSuit(dummySuit);
            g.curSuit = other;
            if (!isTrumpSuit(other) && single(other) && holdsMasterCard() &&
                !suitCountsAddUp(false)) {
                g.curCardIndex = 1;
                exitRestoreFlags(c);
                return true;
            }
        }
    }
    return false;
}

// 6D.12 A doubleton against dummy's length. Without trumps to ruff with, a suit the voids
// point to, where the seat holds two cards over dummy's second card, sends the seat to one of
// its two suits: the other suit when it is free to go, else the suit it can spare. In notrump
// a bare master honour left from a short holding, that their minor-suit auction does not
// place, is kept for the singleton-master rules.
bool doubletonAgainstDummyLength(Chooser& c) {
    AGlobal& g = sharedGlobal();
    if (g.trumpContract && count(g.trumpSuit) > 0) return false;
    if (!pickSuitAgainstTwoVoids() || !c.hasPair()) return false;
    const Suit chosen = g.chosenSuit;
    const Rank dummySecond = dummyRankIn(chosen, 2);
    if (count(chosen) != 2 || dummySecond == kNoCard || dummySecond >= seatRankIn(chosen, 1)) {
        return false;
    }
    const Suit a = c.pairA;
    const Suit b = c.pairB;
    const Suit before = g.curSuit;
    Suit play = a;
    if (chosen == a && !suitMarkedOrRestore(before, b, c.ledMarks) &&
        (master(a) || !partnerSuitMark(b) || count(b) + playedCountOf(b) > 12)) {
        play = b;
    } else if (!master(b) && count(b) >= 2 && (count(a) >= 2 || master(a)) &&
               dummyRankIn(b, 1) != kNoCard && lastOut(a) && partnerSuitMark(a)) {
        play = b;
    }
    lowestOf(play);
    const std::int32_t theirStrain = theirLastBidStrainIndex();
    const bool keptForSingletonMasters =
        !g.trumpContract && dummyRankIn(play, 1) == kNoCard && single(play) &&
        workHandRank(play, 4) == kNoCard && workHandRank(play, 2) > kJack && holdsMasterCard() &&
        (theirStrain == kClubs || theirStrain == kDiamonds) && theirStrain != play &&
        dummyOriginalLength() <= 2 && !theirSideBidStayman() && !g.auctionFlagB &&
        count(play) + playedCountOf(play) <= 10 && suitMarkedOrRestore(before, play, c.ledMarks);
    if (keptForSingletonMasters) {
        g.curSuit = before;
        return false;
    }
    lowestOf(play);
    exitRestoreFlags(c);
    return true;
}

// 6.3 Two-suit singleton masters: which bare master to cash.
bool singletonMasters(Chooser& c) {
    AGlobal& g = sharedGlobal();
    if (!c.defender || !c.hasPair()) return false;
    if (g.trumpContract && (isTrumpSuit(c.pairA) || isTrumpSuit(c.pairB))) return false;
    const Suit a = c.pairA;
    const Suit b = c.pairB;
    // 6.3.1 A bare master with dummy void and one card of the suit out. When the seat holds
    // bare masters of both suits, only A's holding opens the rule.
    const bool enterA = master(a) && single(a) && dummyRankIn(a, 1) == kNoCard && lastOut(a);
    const bool enterB = master(b) && single(b) && dummyRankIn(b, 1) == kNoCard && lastOut(b) &&
                        !(single(a) && master(a));
    if (!enterA && !enterB) return false;
    Suit play = a;
    const bool dummyHoldsB = dummyRankIn(b, 1) != kNoCard;
    // 6.3.2 to 6.3.5 B when one of its three tests holds, else A.
    if (!master(b) && c.trumpsSettled && count(b) > 0 && master(a) && topCardStrongForLength(b) &&
        dummyHoldsB && lastOut(a)) {
        play = b;
    } else if (!master(b) && count(b) >= 2 && (count(a) >= 2 || master(a)) && dummyHoldsB &&
               lastOut(a) && partnerSuitMark(a)) {
        play = b;
    } else if (master(b) && single(b) && (count(a) >= 2 || !master(a)) && dummyHoldsB &&
               lastOut(b)) {
        play = b;
    }
    lowestOf(play);
    exitPlay(c);
    return true;
}

// The declaring side's entry to partner and partner's last suit.
bool declaringSideEntries(Chooser& c) {
    AGlobal& g = sharedGlobal();
    if (c.defender || !c.hasPair() || !pairClearOfTrumps(c)) return false;
    const Suit a = c.pairA;
    const Suit b = c.pairB;
    // 6.4 Partner's entry: the king of one pair suit partner holds alone.
    if (c.tricks > 7) {
        const auto kingEntry = [](Suit x, Suit y) {
            return partnerLengthIn(x) > 0 && partnerLengthIn(y) == 0 && seatRankIn(x, 1) == kKing &&
                   playedRank(x, 1) <= kQueen && !lhoSuitMarkIn(x);
        };
        Suit pick = kNoSuit;
        if (kingEntry(a, b)) {
            pick = b;
        } else if (kingEntry(b, a)) {
            pick = a;
        }
        if (pick != kNoSuit) {
            g.curSuit = pick;
            if (single(pick) && partnerLengthIn(a) == 0 && holdsMasterCard()) {
                const Suit other = findSuitWithMasterForPlay(pick);
                if (other != kNoSuit && partnerLengthIn(other) > 0) g.curSuit = other;
            }
            g.curCardIndex = seatLowestCardSlot();
            exitPlay(c);
            return true;
        }
    }
    // 6.5 Partner's last suit.
    if (c.lateFlag) {
        const Suit only = partnersOnlySuit();
        const bool toB = !master(a) && partnerLengthIn(a) == 0 && only == b;
        const bool toA = !master(b) && partnerLengthIn(b) == 0 && only == a;
        if (toB || toA) {
            lowestOf((master(a) || partnerLengthIn(a) > 0 || only != b) ? b : a);
            exitPlay(c);
            return true;
        }
    }
    return false;
}

// 6.6 The card of the lead picked against dummy's holding.
bool pickedLeadCard(Chooser& c) {
    AGlobal& g = sharedGlobal();
    // 6.6.1 Trick ten after dummy: the suit the counts pick, or the master of the other pair suit.
    if (c.tricks == 10 && isDummyInCurrentTrick() && pickSuitByCountsWithDummy()) {
        const Suit chosen = g.chosenSuit;
        const int dummyCount = g.dummyHeldCounts[chosen];
        if (single(chosen) && count(chosen) + playedCountOf(chosen) + dummyCount == 13 &&
            dummyCount > 0 && c.hasPair()) {
            const Suit other = c.otherPairSuit(chosen);
            if (master(other)) {
                lowestOf(other);
                exitRestoreFlags(c);
                return true;
            }
        }
        if (count(chosen) + playedCountOf(chosen) > 11 && (dummyCount == 0 || !master(chosen))) {
            bool otherPlaced = false;
            if (c.hasPair()) {
                const Suit other = c.otherPairSuit(chosen);
                otherPlaced = count(other) + g.dummyHeldCounts[other] + playedCountOf(other) == 13;
            }
            if (!otherPlaced) {
                lowestOf(chosen);
                exitRestoreFlags(c);
                return true;
            }
        }
    }
    // 6.6.2 Discarding after dummy, which is out of trumps and of both the seat's suits: keep
    // the queen-high doubleton of the first suit that guards against the honour still out (it
    // lies between the two highest cards played) and let go a low card of the second, headed
    // by its master.
    if (g.trumpContract && isDummyInCurrentTrick() && c.hasPair() && c.voidInSuitLed() &&
        !dummyHasTrumps() && g.dummyHeldCounts[c.pairA] == 0 && g.dummyHeldCounts[c.pairB] == 0) {
        const Suit a = c.pairA;
        const Suit b = c.pairB;
        const Rank top = seatRankIn(a, 1);
        if (count(b) >= 2 && count(a) == 2 && top >= kQueen && top < playedRank(a, 1) &&
            top > playedRank(a, 2) && master(b)) {
            lowestOf(b);
            exitRestoreFlags(c);
            return true;
        }
    }
    // 6.6.3 The lowest card of the suit picked.
    if (count(g.curSuit) > 0) {
        int slot = 4;
        while (slot > 1 && seatRankIn(g.curSuit, slot) == kNoCard) --slot;
        g.curCardIndex = slot;
        g.chosenSuit = g.curSuit;
        exitRestoreFlags(c);
        return true;
    }
    // 6.6.4 Void in the suit picked: the low card of the suit that the counts against dummy
    // pick when its top is loose, or of dummy's only void suit when its top holds; otherwise
    // no scan, straight to the remembered suit to establish (rule 9.3).
    if ((pickSuitByCountsWithDummy() && !chosenSuitHasTouchingTop()) ||
        (onlySuitDummyVoidSeatHolds() && chosenSuitHasTouchingTop())) {
        lowestOf(g.chosenSuit);
        exitRestoreFlags(c);
        return true;
    }
    c.skipScan = true;
    return false;
}

}  // namespace

bool preScanSuitRules(Chooser& c) {
    AGlobal& g = sharedGlobal();
    // Set-up: the not-to-lead flags, the pending suit and the solid-suit marks.
    c.notToLead = {};
    c.pendingSuit = pendingSuitFromNote();
    readSolidSuitMarks(c.solidMarks);

    if (!c.defender) {
        if (declaringSideSingleton(c)) return true;
        // 6.2 A master suit beside the running suit of the pair: its low card.
        g.curSuit = c.entrySuit;
        c.lateFlag = c.tricks > 8;
        if (c.hasPair() && !(g.trumpContract && (isTrumpSuit(c.pairA) || isTrumpSuit(c.pairB))) &&
            masterSuitBesideRunningSuit(c.pairA, c.pairB)) {
            lowestOf(g.chosenSuit);
            exitPlay(c);
            return true;
        }
        return declaringSideEntries(c);
    }

    // 6D.1 The defender's memo suit by the cards outstanding.
    if (!g.trumpContract || !dummyHasTrumps()) setMemoSuitByOutstanding();
    // 6D.2 Solid-suit marks that dummy's ruffs or length defeat are cleared.
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (c.solidMarks[suit] == 0) continue;
        if ((g.dummyHeldCounts[suit] == 0 && dummyHasTrumps()) ||
            (!g.trumpContract && g.dummyHeldCounts[suit] < g.actingHeldCounts[suit])) {
            c.solidMarks[suit] = 0;
        }
    }
    // 6D.3 The not-to-lead flags in notrump.
    if (!g.trumpContract) {
        setSuitFlagsForChoice(c.notToLead[kSpades], c.notToLead[kHearts], c.notToLead[kDiamonds],
                              c.notToLead[kClubs]);
    }

    const Planned planned = plannedDefence(c);
    if (planned == Planned::Played) return true;
    // 6D.5 The planned suit's low or top card against a one-suit dummy.
    if (planSuitPlay() && dummyHoldsSuits(1)) {
        Flag topCard = 0;
        playLowOrTopOfChosenSuit(c.entrySuit, c.savedFlags[1], c.savedFlags[2], c.savedFlags[3],
                                 c.savedFlags[4], c.decided, topCard);
        if (c.decided != 0) return true;
        if (topCard != 0) {
            exitPlay(c);
            return true;
        }
    }
    if (dummysLastSuit(c)) return true;

    // 6D.7 Early: a low card away from dummy's void.
    if (c.tricks <= 6 && firstSuitDummyVoidSeatHolds()) {
        const bool open = g.trumpContract
                              ? !c.trumpsSettled
                              : suitMarkedOrRestore(c.entrySuit, g.curSuit, c.ledMarks) == false;
        const Rank second = seatRank(2);
        if (open && inSuitRange(g.curSuit) && second != kNoCard && second < kTen) {
            g.curCardIndex = seatLowestCardSlot();
            exitPlay(c);
            return true;
        }
    }

    // 6D.8 Trick twelve: the card beside an unsignalled master; the late rules from trick ten.
    g.curSuit = c.entrySuit;
    if (c.tricks == 11 && !dummyHoldsSuitCount(1) && c.hasPair() &&
        otherSuitBesideUnsignalledMaster(c.pairA, c.pairB)) {
        g.curCardIndex = 1;
        exitPlay(c);
        return true;
    }
    bool leadPicked = false;
    if (c.tricks >= 9) {
        // 6D.8.1 Dummy down to one suit: a pair suit of which one card is out.
        if (dummyHoldsSuitCount(1) && c.hasPair()) {
            for (Suit suit : {c.pairA, c.pairB}) {
                if (count(suit) >= 2 && count(suit) + playedCountOf(suit) > 11) {
                    lowestOf(suit);
                    exitPlay(c);
                    return true;
                }
            }
        }
        // 6D.8.2 Two tricks to go: the top card of the suit the voids plan, unless it is the
        // defence's target suit, headed by the ace, that partner did not bid against their high
        // bid from our right.
        if (c.tricks > 10 && planSuitPlay() && !aceSuitAfterOpponentsHighBid()) {
            g.curSuit = g.chosenSuit;
            g.curCardIndex = 1;
            exitPlay(c);
            return true;
        }
        // 6D.8.3 Trumps settled and dummy holding the trick for declarer's plan, with the
        // master of its last suit over the seat's second card there: a low card of another suit.
        if (c.trumpsSettled && dummyWinsForFollowPlan() && dummyOnlySuit() != kNoSuit &&
            discardBesideDummyMasterSuit()) {
            g.curSuit = g.chosenSuit;
            exitPlay(c);
            return true;
        }
        leadPicked = leadAgainstDummy(c);
    }
    if (defenderPairRules(c)) return true;
    if (doubletonAgainstDummyLength(c)) return true;
    if (singletonMasters(c)) return true;
    if (leadPicked) return pickedLeadCard(c);
    return false;
}

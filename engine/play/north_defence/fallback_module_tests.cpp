/*
 * Looks for set shapes in the suits held by the seat and its partner, and holds two rules that go
 * on to choose a card. A finder leaves its suit in chosenSuit or writes a plan to planSuit and
 * planSeat, and the rules read those fields straight afterwards. Many of the reads take no suit
 * and work on curSuit, so curSuit has to be moved first and is put back by a guard. The rules
 * report through the decided flag and leave it as it was when no case fits.
 */
#include "engine/play/north_defence/fallback_module_tests.h"

#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/suit_finders.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/east_west/ace_king_queen.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/north_play/ruff_tests.h"
#include "engine/play/notrump/lookahead.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/ruff_entry_pickers.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/suit_winners.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace defence;

bool pickLongSuitWithAceToPlan() {
    AGlobal& g = sharedGlobal();
    const bool found = firstSideSuit([](Suit suit) {
        return lengthWithDummy() >= 8 &&
               (workHandRank(suit, 1) == kAce || partnerRankIn(suit, 1) == kAce) &&
               !sidePlannedCurrentSuit();
    });
    if (!found) return false;
    // The finder has just written chosenSuit; the memo and the plan copy it, so nothing may change
    // it in between.
    g.chosenSuitMemo = g.chosenSuit;
    g.planSuit = g.chosenSuit;
    g.suitChoiceFlags[1] = 1;
    g.playRuleFlagB = 0;
    return true;
}

void playSuitFromTenOrSingletons(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard keep;
    // 1. The hand's second long suit.
    const Suit second = strainIndex(firstOtherSuitWithTen());
    // The suit may be out of range when there is no such suit. It is stored all the same, and the
    // range test below skips step 2.
    g.curSuit = second;
    // 2. Topped by the side: low to partner's broken honours, or the top card under them;
    // once planned, the suit partner can follow to beside the seat's void.
    if (inSuitRange(second) && ourSideHoldsTopCards(false)) {
        if (!sidePlannedCurrentSuit()) {
            // Partner's two top cards have one rank missing between them, as with king and jack.
            // If no card can be chosen, the next test still gets its turn.
            if (partnerRank(1) == partnerRank(2) + 2 && chooseLowestOrTopInSuit() != 0) {
                decided = 1;
                return;
            }
            // One rank is missing between the hands, as with partner's ace over the seat's queen.
            // No finder has run on this path, so chosenSuit is set by hand before the commit.
            if (partnerRank(1) == seatRank(1) + 2) {
                g.chosenSuit = second;
                commitPlayDecision(decided);
                return;
            }
        } else if (pickSideSuitSeatIsVoidIn() && g.chosenSuitMemo == g.chosenSuit &&
                   partnerLengthIn(g.chosenSuit) > 0 && seatHoldsTrumps() &&
                   chooseLowestOrTopInSuit() != 0) {
            decided = 1;
            return;
        }
    }
    // 3. A winning singleton beside partner's length, no other suit to cash first.
    if (findWinningSingletonWithoutCash()) {
        commitPlayDecision(decided);
        return;
    }
    // 4. Partner's side singleton in a long combined suit whose tops are equivalent: low.
    if (partnerHasSingletonSideSuit() && lengthWithDummyOfChosen() >= 6 && !honoursAllWinChosen()) {
        const Suit chosen = g.chosenSuit;
        const Rank ownTop = own(chosen, 1);
        const Rank partnerTop = partnerRankIn(chosen, 1);
        // Either hand may hold the higher top card, so the test is tried in both directions.
        if ((isEquivalentDown(partnerTop, ownTop, chosen) ||
             isEquivalentDown(ownTop, partnerTop, chosen)) &&
            ourSideHoldsTopCards(true) && chooseLowestCardOfChosenSuit()) {
            decided = 1;
            return;
        }
    }
    // 5. The long suit headed by the ace: its master, else a low card.
    if (pickLongSuitWithAceToPlan()) {
        // holdsMasterCard() reads curSuit, so it has to follow the suit just picked. The plan that
        // the finder wrote stays even if neither branch below decides a card.
        g.curSuit = g.chosenSuit;
        if (holdsMasterCard()) {
            commitPlayDecision(decided);
        } else if (chooseLowestCardOfChosenSuit()) {
            decided = 1;
        }
    }
}

bool pickSingletonHonourOppositeLength() {
    AGlobal& g = sharedGlobal();
    const bool found = firstSideSuit([](Suit suit) {
        // A fourth partner card of eight or higher means at least four cards there, and the limit
        // of five between the hands makes it exactly four. A singleton king opposite
        // queen-jack-ten-eight fits.
        return !accounted(kAce) && lengthWithDummy() <= 5 && ownLength(suit) == 1 &&
               own(suit, 1) >= kTen && partnerRankIn(suit, 1) >= kTen &&
               partnerRankIn(suit, 3) >= kTen && partnerRankIn(suit, 4) >= kEight;
    });
    if (!found) return false;
    g.chosenSuitMemo = g.chosenSuit;
    g.suitChoiceFlags[1] = 1;
    return true;
}

bool planJackNineEightFinesse() {
    AGlobal& g = sharedGlobal();
    const Suit suit = firstSuitWhere([](Suit s) {
        if (!isSideSuit(s) || partnerLengthIn(s) < 4 || ownLength(s) < 4 || accounted(kQueen) ||
            accounted(kTen)) {
            return false;
        }
        // A king in second place has the ace above it, so the other hand holds ace-king.
        // Jack-nine-eight-four opposite ace-king-five-two fits while queen and ten are out.
        const bool ownJackNineEight = own(s, 1) == kJack && own(s, 2) == kNine &&
                                      own(s, 3) == kEight && partnerRankIn(s, 2) == kKing;
        const bool partnerJackNineEight = partnerRankIn(s, 1) == kJack &&
                                          partnerRankIn(s, 2) == kNine &&
                                          partnerRankIn(s, 3) == kEight && own(s, 2) == kKing;
        return ownJackNineEight || partnerJackNineEight;
    });
    if (suit == kNoSuit) return false;
    g.planSuit = suit;
    // The jack-nine-eight hand has no ace, so this test picks out the ace-king hand as planSeat,
    // whichever way round the shape was found.
    g.planSeat = own(suit, 1) == kAce ? g.curSeat : partner();
    g.planFlag = 1;
    g.playRuleFlagB = 1;
    g.playRuleFlagC = 1;
    g.chosenSuitMemo = g.trumpSuit;
    return true;
}

void playChosenSuitByTopCard(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard keep;
    const Suit chosen = g.chosenSuit;
    g.curSuit = chosen;
    const bool declarer = isCurrentSeatDeclarer();
    // Each of the three cases needs this, so a suit with four or more cards gone is never decided
    // here.
    const bool fewPlayed = playedCount(chosen) < 4;
    const Rank top = own(chosen, 1);
    const int length = ownLength(chosen);
    // 1. A defender's short honour: the top card.
    if (!declarer && top >= kTen && length <= 2 && fewPlayed) {
        commitPlayDecision(decided);
    } else if (top <= kNine && fewPlayed) {
        // 2. Nothing above the nine: the lowest card.
        if (chooseLowestCardOfChosenSuit()) decided = 1;
    } else if (top >= kTen && (declarer || length >= 3) && partnerRankIn(chosen, 1) <= kNine &&
               fewPlayed) {
        // 3. The honour over partner's small cards: the top card.
        commitPlayDecision(decided);
    }
    // The memo follows the flag, not the branch taken: when no lowest card can be chosen, the flag
    // keeps its value and so does the memo.
    if (decided) g.chosenSuitMemo = g.chosenSuit;
}

bool longTrumpsWithFifthTen() {
    const AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (!g.trumpContract || !inSuitRange(t)) return false;
    // A jack in fourth place can only lie under ace, king and queen, so the long hand holds the
    // four top trumps.
    const bool longTrumps = (workHandLength(t) >= 7 && workHandRank(t, 4) == kJack) ||
                            (partnerLengthIn(t) >= 7 && partnerRankIn(t, 4) == kJack);
    if (!longTrumps) return false;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == t) continue;
        // In the same way a ten in fifth place means ace, king, queen, jack and ten together in
        // one hand.
        if (workHandRank(suit, 5) == kTen || partnerRankIn(suit, 5) == kTen) return true;
    }
    return false;
}

bool findSuitForPartnerRuff() {
    // Read once for the whole walk. Once trumps are accounted for, the limit on partner's lowest
    // trump and the showing-out test no longer apply.
    const bool trumpsDone = trumpsAccountedFor();
    return firstSideSuit([trumpsDone](Suit suit) {
        const Suit t = sharedGlobal().trumpSuit;
        // While trumps are out, partner must have a nine or lower to ruff with, so that the ruff
        // does not cost an honour, and an opponent who has shown out could ruff too.
        return ownLength(suit) >= 2 && partnerLengthIn(suit) == 0 && partnerLengthIn(t) > 0 &&
               (trumpsDone || lowestOf(partner(), t) <= kNine) && lookaheadAfterCashing(false) &&
               (trumpsDone || !opponentShowedOutOfCurrentSuit());
    });
}

bool planLongMasterSuitOverWeakSuit() {
    AGlobal& g = sharedGlobal();
    const Suit c = g.curSuit;
    // There is no walk here: curSuit itself is the candidate, and its range is tested before it is
    // used for any lookup.
    if (!inSuitRange(c) || !isSideSuit(c) || ownLength(c) < 5 || partnerLengthIn(c) > 1 ||
        playedCount(c) >= 8 || !holdsMasterCard() || !sidePlannedCurrentSuit()) {
        return false;
    }
    const Suit weak = g.weakShortSuit;
    if (!inSuitRange(weak)) return false;
    {
        const CurSuitGuard keep;
        // ourSideHasMasterSequence() takes no suit, so curSuit has to visit the weak suit. The
        // block ends before the plan is written, and the guard also covers the early return.
        g.curSuit = weak;
        if (ownLength(weak) == 0 || partnerLengthIn(weak) == 0 || ourSideHasMasterSequence()) {
            return false;
        }
    }
    g.planSuit = c;
    g.planSeat = g.curSeat;
    return true;
}

bool pickSuitKingSecondPartnerVoid() {
    return firstSideSuit([](Suit suit) {
        const int length = lengthWithDummy();
        // The king in second place puts the ace above it. Ace-king-nine-six-two opposite a void
        // gives the length of five and passes if the queen is out.
        return playedCount(suit) < 8 && (length == 5 || length == 6) && own(suit, 2) == kKing &&
               !accounted(kQueen) && own(suit, 3) <= kTen && partnerLengthIn(suit) == 0;
    });
}

std::int32_t seatCountOfChosenSuit() {
    const AGlobal& g = sharedGlobal();
    const Suit chosen = g.chosenSuit;
    // This must come before the lookup, because chosenSuit is used directly as an array index.
    if (!inSuitRange(chosen)) return 0;
    return g.curSeat == dummySeat() ? g.dummyHeldCounts[chosen] : g.actingHeldCounts[chosen];
}

bool topTrumpsAndSideSuitCounts() {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (!g.trumpContract || !inSuitRange(t)) return false;
    const CurSuitGuard keep;
    g.curSuit = t;
    Flag holds = 0;
    if (!ourSideHoldsAceKingQueen(false, holds) || partnerLengthIn(t) == 0) return false;
    // Partner: trumps and one side suit, which the seat can ruff out.
    if (!onlyOneSideSuitLeft(true)) return false;
    // Saved at once, because the second onlyOneSideSuitLeft() call reports its suit through the
    // same chosenSuit.
    const Suit partnerSuit = g.chosenSuit;
    // The seat's cards in partner's suit are weighed against the trump count: three cards against
    // two trumps fail, two against two pass.
    if (ownLength(partnerSuit) > trumpCountDummyOrOwn() || ownLength(t) == 0) return false;
    // The seat: trumps and one other side suit, which partner can ruff out.
    if (!onlyOneSideSuitLeft(false)) return false;
    const Suit seatSuit = g.chosenSuit;
    // The two hands must be left with different suits. The guard restores curSuit only, so
    // chosenSuit keeps what the searches wrote.
    return seatSuit != partnerSuit && ownLength(seatSuit) <= trumpCountDummyOrOwn();
}

bool pickHonourDoubletonWithQueenEntry() {
    AGlobal& g = sharedGlobal();
    const Suit doubleton = firstSuitWhere([](Suit s) {
        return isSideSuit(s) && partnerRankIn(s, 1) >= kJack && ownLength(s) == 2 &&
               own(s, 2) >= kJack &&
               (!accounted(kAce) || !accounted(kKing) || !accounted(kQueen)) && nextCardIsSafe();
    });
    if (doubleton == kNoSuit) return false;
    // This suit only has to exist. With the ace unaccounted for, partner's queen in second place
    // must lie under the king, as in king-queen-five opposite eight-four-two.
    const Suit entry = firstSuitWhere([doubleton](Suit s) {
        return s != doubleton && isSideSuit(s) && partnerRankIn(s, 2) == kQueen &&
               !accounted(kAce) && ownLength(s) >= 3 && lengthWithDummy() >= 6 &&
               nextCardIsSafe();
    });
    if (entry == kNoSuit) return false;
    g.chosenSuit = doubleton;
    return true;
}

bool topCardsTouchBetweenHands(std::int32_t suit) {
    if (!inSuitRange(suit) || partnerLengthIn(suit) < 2) return false;
    const Rank s1 = own(suit, 1);
    const Rank s2 = own(suit, 2);
    const Rank p1 = partnerRankIn(suit, 1);
    // Either partner's top card fits between the seat's two, as a king between ace and queen, or
    // the seat's own two touch. The kNoCard test keeps a singleton from passing as a touching
    // pair.
    return (s1 == p1 + 1 && p1 == s2 + 1) || (s2 != kNoCard && s1 == s2 + 1);
}

bool findMasterSuitWithTwoLosers() {
    AGlobal& g = sharedGlobal();
    // Only the first such suit is judged; if it fails below, no later master suit is tried.
    const Suit master = firstSuitWhere([](Suit s) { return isSideSuit(s) && holdsMasterCard(); });
    if (master == kNoSuit) return false;
    int losers = 0;
    if (partnerRankIn(master, 1) + 1 == own(master, 1) && own(master, 2) != kNoCard &&
        partnerRankIn(master, 2) != kNoCard) {
        ++losers;
    }
    // The other side suits count while the master suit's top cards do not touch.
    if (!topCardsTouchBetweenHands(master)) {
        const CurSuitGuard keep;
        for (Suit s = kSpades; s <= kDiamonds; ++s) {
            if (s == master || !isSideSuit(s)) continue;
            g.curSuit = s;
            if (!holdsMasterCard()) ++losers;
        }
    }
    // A trump contract has two side suits besides this one, so a count of two with partner void
    // means the seat lacks the master card in both.
    if (losers != 2 || partnerLengthIn(master) != 0 || !canRuffInTrumps()) return false;
    g.chosenSuit = master;
    return true;
}

bool chosenSuitPartnerThirdCard(bool mode) {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard keep;
    if (mode) {
        g.curSuit = g.chosenSuit;
        return ourSideWinnersAfterPlay() && partnerRank(3) != kNoCard;
    }
    // Without mode curSuit is judged as it stands, unless the finder succeeds and puts its own
    // suit there. The chosenSuit it writes stays after the guard has restored curSuit.
    if (g.trumpContract && findMasterSuitWithTwoLosers()) g.curSuit = g.chosenSuit;
    return ourSideHonoursAllWin() && seatRank(3) != kNoCard && g.curSuit != trumps();
}

bool opponentLedSuitMark() {
    const AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    // Both values go into the seat and suit lookups below, so they are checked first.
    if (!inSeatRange(g.curSeat) || !inSuitRange(suit)) return false;
    // seatSuitMarksF keeps its blocks in the order North, South, East, West.
    return g.seatSuitMarksF[seatIndexNSEW(lhoOf(g.curSeat))][suit] != 0 ||
           g.seatSuitMarksF[seatIndexNSEW(rhoOf(g.curSeat))][suit] != 0;
}

bool pickMasterDoubletonPartnerSingleton() {
    const bool trumpsDone = trumpsAccountedFor();
    return firstSideSuit([trumpsDone](Suit suit) {
        const AGlobal& g = sharedGlobal();
        if (suit == g.establishSuit || sidePlannedCurrentSuit() || !holdsMasterCard() ||
            ownLength(suit) != 2 || topTricksInSuit(false) || partnerLengthIn(suit) != 1 ||
            partnerLengthIn(g.trumpSuit) == 0 || playedCount(suit) >= 6) {
            return false;
        }
        if (trumpsDone) return true;
        // With trumps still out, nobody may have shown out, and one of three things is enough:
        // opponentsWouldSetWith(1, false) is false, no opponent carries the suit mark, or the suit
        // has five cards or fewer and the side holds the top trumps.
        return !opponentShowedOutOfCurrentSuit() &&
               (!opponentsWouldSetWith(1, false) || !opponentLedSuitMark() ||
                (lengthWithDummy() <= 5 && ourSideHoldsTopTrumps()));
    });
}

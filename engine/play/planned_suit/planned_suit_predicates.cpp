/*
 * Tests holdings and picks suits for the declaring side, reading the cards of curSeat, its partner
 * and the tricks played from the shared global record. A holding is read by slot from its highest
 * card down, so a filled slot 4 means at least four cards and an empty slot 3 at most two. Results
 * travel through chosenSuit: pickers leave their suit there, while other tests read it as input,
 * so a caller must set it before asking them. Two of the functions also write plan notes that
 * later tricks rely on.
 */
#include "engine/play/planned_suit/planned_suit_predicates.h"

#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/trick.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/leading/root_suit_pickers.h"
#include "engine/play/north_play/continuation_suits.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

using declarer_reads::dealt;
using declarer_reads::nonePlayed;
using declarer_reads::own;
using declarer_reads::partners;

// Ranks run one below the face value, so the six is 5.
constexpr Rank kSix = 5;

// Exactly two cards in the seat's (or partner's) holding.
bool doubleton(Rank second, Rank third) {
    return second != kNoCard && third == kNoCard;
}

// 3. Records the plan of the singleton-ace pair: the singleton's suit to play now, the A-Q-x suit
// for the planned hand.
void recordSingletonAcePlan(Suit single, Suit aceQueen, Seat planned) {
    AGlobal& g = sharedGlobal();
    g.chosenSuit = single;
    g.planSuit = aceQueen;
    g.planSeat = planned;
    // The flag is cleared and the A-Q-x suit noted as well, because chosenSuit holds only the
    // singleton's suit for the present trick.
    g.playRuleFlagB = 0;
    card_action::noteChosenSuit(aceQueen);
}

}  // namespace

bool findKingSecondSuitFacingLongPartner() {
    return pickFirstSuitDirect([](Suit u) {
        // With the king in slot 2 the top card can only be the ace, so A-K-5 opposite 10-8-6-4-2
        // passes. The third card must exist and be no queen.
        return isSideSuit(u) && nonePlayed(u) && own(u, 2) == kKing && own(u, 3) != kNoCard &&
               own(u, 3) <= kJack && partners(u, 1) <= kTen && partners(u, 5) != kNoCard;
    });
}

bool findSuitMissingAceKing() {
    return pickFirstSuitDirect([](Suit u) {
        // The length test rests on the fourth card of one hand: Q-J-9-6 passes, while Q-J-9-5
        // passes only if the other hand's fourth card is the six or better.
        return isSideSuit(u) && nonePlayed(u) && !isRankAccountedForIn(u, kAce) &&
               !isRankAccountedForIn(u, kKing) && isRankAccountedForIn(u, kQueen) &&
               isRankAccountedForIn(u, kJack) && isRankAccountedForIn(u, kTen) &&
               isRankAccountedForIn(u, kNine) && (dealt(u, 4) >= kSix || partners(u, 4) >= kSix);
    });
}

bool aceQueenDoubletonsSplit() {
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (!isSideSuit(u)) continue;
        // The tops must lie in different hands: A-5 opposite Q-3 qualifies, A-Q opposite 5-3 does
        // not.
        const bool tops = (own(u, 1) == kAce && partners(u, 1) == kQueen) ||
                          (own(u, 1) == kQueen && partners(u, 1) == kAce);
        if (tops && doubleton(own(u, 2), own(u, 3)) && doubleton(partners(u, 2), partners(u, 3)) &&
            playedRank(u, 2) == kNoCard && !isRankAccountedForIn(u, kKing) &&
            sideLengthInSuit(u) < 6) {
            return true;
        }
    }
    return false;
}

bool kingQueenSuitIsPlanSuit() {
    AGlobal& g = sharedGlobal();
    // Both K-Q-x finders leave their suit in chosenSuit, so the caller's choice is saved here and
    // put back on failure.
    const Suit kept = g.chosenSuit;
    bool found = seatHoldsKQx();
    // Partner's holding is looked at only when the seat has none of its own, and counts only if
    // the seat has a card to lead in that suit.
    if (!found && partnerHoldsKQx()) found = seatLengthIn(g.chosenSuit) > 0;
    const Suit a = g.chosenSuit;
    if (found && a == g.planSideSuit && highestPlayed(a) != kAce && own(a, 1) != kAce &&
        partners(a, 1) != kAce) {
        return true;
    }
    g.chosenSuit = kept;
    return false;
}

bool findHonourSuitNotAceKing() {
    return pickFirstSuitDirect([](Suit u) {
        // There is no side-suit test, so trumps can be picked. Q-9-6-4 opposite J-5 has the
        // required shape; an empty third played slot allows up to two cards gone.
        return !ourSideDealtTopHonours(u, true) && own(u, 1) >= kJack && partners(u, 1) >= kJack &&
               partners(u, 3) == kNoCard && own(u, 4) != kNoCard && playedRank(u, 3) == kNoCard;
    });
}

bool planSingletonAceAndAceQueenSuit() {
    AGlobal& g = sharedGlobal();
    const Seat partner = partnerOf(g.curSeat);
    bool planned = false;
    if (lhoVoidInTrumps()) {
        // 1. Partner's singleton ace beside its A-Q-x, the dealt hand long in the ace's suit.
        for (Suit i = kSpades; i <= kDiamonds; ++i) {
            if (!isSideSuit(i) || partners(i, 1) != kAce || partners(i, 2) != kNoCard ||
                !nonePlayed(i) || dealt(i, 6) == kNoCard || dealt(i, 1) < kQueen) {
                continue;
            }
            for (Suit j = kSpades; j <= kDiamonds; ++j) {
                // One card of the A-Q-x suit may already be played here, whereas the mirrored
                // search below wants it untouched.
                if (j != i && isSideSuit(j) && partners(j, 1) == kAce && partners(j, 2) == kQueen &&
                    partners(j, 3) != kNoCard && partners(j, 4) == kNoCard &&
                    playedRank(j, 2) == kNoCard && own(j, 3) == kNoCard && own(j, 1) != kNoCard &&
                    own(j, 1) <= kTen) {
                    // The loops run on after a match and a later pair overwrites this one: with
                    // A-Q-x in both spades and clubs, clubs stays planned.
                    recordSingletonAcePlan(i, j, partner);
                    planned = true;
                }
            }
        }
        // Once the left-hand opponent is void, the second search is skipped even if nothing was
        // planned.
        return planned;
    }
    if (!rhoVoidInTrumps()) return false;
    // 2. The seat's singleton ace beside its A-Q-x, partner long in the ace's suit.
    for (Suit i = kSpades; i <= kDiamonds; ++i) {
        if (!isSideSuit(i) || own(i, 1) != kAce || own(i, 2) != kNoCard || !nonePlayed(i) ||
            partners(i, 6) == kNoCard || partners(i, 1) < kQueen) {
            continue;
        }
        for (Suit j = kSpades; j <= kDiamonds; ++j) {
            if (j != i && isSideSuit(j) && own(j, 1) == kAce && own(j, 2) == kQueen &&
                own(j, 3) != kNoCard && own(j, 4) == kNoCard && nonePlayed(j) &&
                partners(j, 3) == kNoCard && partners(j, 1) != kNoCard && partners(j, 1) <= kTen) {
                recordSingletonAcePlan(i, j, g.curSeat);
                planned = true;
            }
        }
    }
    return planned;
}

bool oneOpponentHonourPlayedInChosen() {
    const AGlobal& g = sharedGlobal();
    const Suit u = g.chosenSuit;
    // chosenSuit indexes the table of played cards, so a value outside the suits must stop here.
    if (!inSuitRange(u)) return false;
    const bool weAreNorthSouth = isNorthSouth(g.curSeat);
    int count = 0;
    for (int slot = 1; slot <= 3; ++slot) {
        const TheDeckRec& card = g.suitCardsOut[u][slot];
        const bool byOpponent = weAreNorthSouth ? isEastWest(card.seat) : isNorthSouth(card.seat);
        // Only ace, king and queen reach this bound, so three slots are enough. Against
        // North-South, East's king with South's ace counts one; East's king with West's queen
        // counts two and fails.
        if (card.rank >= kQueen && byOpponent) ++count;
    }
    return count == 1;
}

bool ledHonourCoveredOnce() {
    const AGlobal& g = sharedGlobal();
    const Suit u = g.chosenSuit;
    if (g.ledCardSuit != u || !inSuitRange(u)) return false;
    if (g.ledCardRank != kQueen && g.ledCardRank != kKing) return false;
    if (trumpsAccountedFor()) return false;
    // No second honour in either hand and a top honour short somewhere: not covered unless a
    // second honour has fallen.
    if (dealt(u, 2) <= kJack && partners(u, 2) <= kJack) {
        const bool lowTop = dealt(u, 1) <= kJack || partners(u, 1) <= kJack;
        // Take A-5 opposite 8-4 and a king led. Until a second honour is played the answer is
        // false; once king and ace are both out, the second highest card is the king and the count
        // below decides. With J-5 opposite 8-4 it stays false.
        const bool noCover =
            playedRank(u, 2) <= kJack || (partners(u, 1) <= kJack && dealt(u, 1) <= kJack);
        if (lowTop && noCover) return false;
    }
    return oneOpponentHonourPlayedInChosen();
}

bool masterOrTopsInSuitOrOther(std::int32_t a, std::int32_t b) {
    AGlobal& g = sharedGlobal();
    // The guard must be built before curSuit moves, since it restores the suit it found on every
    // return.
    CurSuitGuard keep;
    g.curSuit = a == g.trumpSuit ? b : a;
    return holdsMasterCard() || ourSideHoldsTopCards(false);
}

bool firstTrickSingletonPlan() {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    // 1. The first trick below slam, eight trumps untouched, a void and the side's top cards.
    if (completedTrickCount() != 1 || g.callLevel > '5' || g.trumpFitLength != 8 ||
        isRankAccountedForInChosen(kAce) || !inSuitRange(trumps) || !nonePlayed(trumps)) {
        return false;
    }
    // The ace test above reads the caller's chosenSuit, so it has to come before this picker
    // replaces it with the void suit. A false answer from here on can leave chosenSuit changed.
    if (!pickSideSuitSeatIsVoidIn() || !ourSideHoldsTopCards(true)) return false;
    // 2. Partner's three cards in the void suit and a singleton elsewhere.
    if (partners(g.chosenSuit, 3) == kNoCard || !partnerHasSingletonSideSuit()) return false;
    // Keeps the singleton's suit, which partnerHasSingletonSideSuit left in chosenSuit in place of
    // the void suit.
    const Suit c = g.chosenSuit;
    // 3. No king or ace in the singleton's suit, and a fit suit to continue.
    if (partners(c, 1) >= kKing || own(c, 1) >= kKing || !findFitSuitToContinue()) return false;
    // 4. The plan is noted.
    g.planMemoD[1] = g.chosenSuit;
    g.planMemoD[2] = g.curSeat;
    return true;
}

bool lastWinnerOffTrumpOrAboveTop() {
    const AGlobal& g = sharedGlobal();
    const Suit w = g.lastTrickWinner.suit;
    // The rank comparison is reached only when trumps won: a trump jack passes if the seat's
    // highest trump is the ten.
    return w != g.trumpSuit || g.lastTrickWinner.rank == own(w, 1) + 1;
}

bool pickSuitBothHonoursNoMaster() {
    // Copied before the search, because the picker writes its result to chosenSuit.
    const Suit excluded = sharedGlobal().chosenSuit;
    // Several tests here take no suit and read curSuit, so this needs the picker that moves it,
    // not the direct one.
    return pickFirstSuit([excluded](Suit s) {
        return isSideSuit(s) && s != excluded && own(s, 1) >= kJack && partners(s, 1) >= kJack &&
               !ourSideHasMasterSequence() && lengthWithDummy() > 5 && isRankAccountedFor(kTen) &&
               cardAfterCountIsLast();
    });
}

bool pickSuitPartnerSingletonHonour() {
    return pickFirstSuit([](Suit s) {
        // Seven cards headed by A-Q opposite a blank king meet the length and honour tests.
        return isSideSuit(s) && lengthWithDummy() > 7 && own(s, 1) >= kQueen &&
               partnerLengthIn(s) == 1 && partners(s, 1) >= kQueen && playedRank(s, 2) == kNoCard &&
               ourSideDealtTopHonours(s, false) && !opponentShowedOutOfCurrentSuit();
    });
}

bool threeTrumpHonoursBetweenHands() {
    const Suit trumps = sharedGlobal().trumpSuit;
    if (!inSuitRange(trumps)) return false;
    int honours = 0;
    for (int slot = 1; slot <= 3; ++slot) {
        if (own(trumps, slot) >= kQueen) ++honours;
        if (partners(trumps, slot) >= kQueen) ++honours;
    }
    // Three is the highest possible count, as one suit has only three such cards: A-Q-5 opposite
    // K-4 passes, A-K-5 opposite J-4 gives two.
    return honours == 3;
}

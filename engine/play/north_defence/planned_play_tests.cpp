/*
 * Looks for a suit that fits the declaring side's plan by comparing the seat's cards, partner's
 * cards and the cards already played. Helpers called without a suit read the shared cursor
 * curSuit, so the hand-written loops set it before asking, and several functions hold a
 * CurSuitGuard to put it back. A suit found travels to the caller through chosenSuit; some tests
 * write it before their last condition, so it counts only after a true answer.
 */
#include "engine/play/north_defence/planned_play_tests.h"

#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/shown_out_marks.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/east_west/trump_lead_choice.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace defence;

namespace {

// The rank is played or is the seat's top card of curSuit.
bool goneOrOnTop(Rank rank) {
    // The seat's own top card counts as gone, since the seat can play a lower one and leave the
    // trick to partner. Only one rank can be on top: with A-Q opposite partner's jack and the king
    // played, the ace passes but the queen fails.
    return highCardPlayedInSuit(rank) || seatRank(1) == rank;
}

// The entry rules for one suit (curSuit on it); trumpsDone is A.
bool entryInSuit(Suit suit, bool trumpsDone) {
    const AGlobal& g = sharedGlobal();
    // While trumps are out, opponents who have both shown out of a side suit may ruff it, so this
    // flag closes rules 2 to 6, and rule 1 in a trump contract. Rule 8 takes up the shown-out case
    // once trumps are drawn.
    const bool bothOut = !trumpsDone && opponentsBothShownOut();
    const bool holds = ownLength(suit) > 0;
    const Rank p1 = partnerRankIn(suit, 1);
    // 1. Partner's queen over the seat's king second.
    if (p1 == kQueen && own(suit, 2) == kKing && !(g.trumpContract && bothOut)) return true;
    // 2. Partner's ace.
    if (p1 == kAce && holds && !bothOut) return true;
    // 3-6. Partner's king, queen, jack or ten with every higher card gone or on the seat's top.
    if (holds && !bothOut) {
        if (p1 == kKing && goneOrOnTop(kAce)) return true;
        if (p1 == kQueen && goneOrOnTop(kKing) && goneOrOnTop(kAce)) return true;
        if (p1 == kJack && goneOrOnTop(kKing) && goneOrOnTop(kAce) && goneOrOnTop(kQueen)) {
            return true;
        }
        if (p1 == kTen && goneOrOnTop(kKing) && goneOrOnTop(kAce) && goneOrOnTop(kQueen) &&
            goneOrOnTop(kJack)) {
            return true;
        }
    }
    // 7. Trumps: the side's top trumps and a low trump to partner's.
    if (g.trumpContract && suit == g.trumpSuit && ourSideHoldsTopCards(false) && holds &&
        lowestOf(suit) < p1) {
        return true;
    }
    // 8. Trumps drawn (or notrump) and both opponents out: a low card to partner's top.
    return (trumpsDone || !g.trumpContract) && opponentsBothShownOut() && holds &&
           lowestOf(suit) < p1;
}

}  // namespace

bool playEntryCheck() {
    AGlobal& g = sharedGlobal();
    const bool trumpsDone = trumpsAccountedFor();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        // The suit is also passed as an argument, but the played-card and shown-out helpers inside
        // entryInSuit read the cursor, so both must name the same suit.
        g.curSuit = suit;
        if (!entryInSuit(suit, trumpsDone)) continue;
        g.chosenSuit = suit;
        return true;
    }
    return false;
}

bool pickSixCardSuitHonourDoubleton() {
    return pickFirstSuit([](Suit suit) {
        // Two cards here out of six leave partner with four.
        return isSideSuit(suit) && untouched(suit) && ownLength(suit) == 2 && own(suit, 1) >= kJack &&
               partnerRankIn(suit, 1) >= kJack && !ourSideHasMasterSequence() &&
               lengthWithDummy() == 6;
    });
}

bool pickShortSuitSingletonHonour() {
    const bool found = pickFirstSuit([](Suit suit) {
        // Partner's second card decides: a bare king opposite Q-10-4 fits, opposite Q-9-4 it
        // fails. The limit of four cards leaves partner two or three.
        return isSideSuit(suit) && lengthWithDummy() <= 4 && untouched(suit) &&
               workHandLength(suit) == 1 && workHandRank(suit, 1) >= kTen &&
               partnerRankIn(suit, 2) >= kTen && !ourSideHasMasterSequence();
    });
    if (found) {
        AGlobal& g = sharedGlobal();
        // The plan recorded is the trump suit, while the singleton's suit stays in chosenSuit. A
        // failed search leaves any earlier plan as it was.
        g.planSuit = g.trumpSuit;
        g.planSeat = g.curSeat;
        g.planFlag = 1;
    }
    return found;
}

bool pickSuitForRuffByPartner() {
    return pickFirstSuit([](Suit suit) {
        const AGlobal& g = sharedGlobal();
        if (!isSideSuit(suit) || ourSideHasMasterSequence() || lengthWithDummy() > 5 ||
            !partnerLacksCardAtCount()) {
            return false;
        }
        const int partnerTrumps = partnerTrumpCount();
        if (g.curSeat != dummySeat()) {
            // Partner's trumps must be fewer than the cards held in the suit: three cards accept
            // two trumps and refuse three. The second limit lets partner hold at most two trumps
            // more than the seat.
            const int cards = inSuitRange(suit) ? g.actingHeldCounts[suit] : 0;
            return partnerTrumps < cards && partnerTrumps <= trumpHeldCount() + 2;
        }
        // With the cursor on dummy the counts come from dummy's hand and the margin shrinks to
        // one: two trumps there admit at most three opposite.
        const int dummyCards = inSuitRange(suit) ? g.dummyHeldCounts[suit] : 0;
        return partnerTrumps < dummyCards && partnerTrumps <= dummyTrumpCount() + 1;
    });
}

bool pickQueenTenSuitOppositeAce() {
    return pickFirstSuit([](Suit suit) {
        // With the queen first and the ten third, the second card can only be the jack. Partner
        // still holds the ace, so the king, if played, would be the highest card played; any other
        // answer means it is still out.
        return isSideSuit(suit) && playedCount(suit) < 4 && !opponentShowedOutOfCurrentSuit() &&
               ownLength(suit) >= 4 && own(suit, 1) == kQueen && own(suit, 3) == kTen &&
               partnerLengthIn(suit) >= 3 && partnerRankIn(suit, 1) == kAce &&
               highestPlayed(suit) != kKing;
    });
}

bool pickCashSuitBesideSingleton() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard keep;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (ownLength(suit) != 1 || own(suit, 1) > kJack || partnerRankIn(suit, 1) > kJack) {
            continue;
        }
        if (!findSuitToCashOrEstablish(true)) continue;
        // The finder leaves its pick in chosenSuit, and a pick rejected below is not undone,
        // because the guard restores only curSuit.
        const Suit cash = g.chosenSuit;
        if (cash == suit || !inSuitRange(cash)) continue;
        g.curSuit = cash;
        if (ourSideWinnersAfterPlay() && ownLength(cash) == 1) return true;
    }
    return false;
}

bool pickMasterSuitPartnerVoidSmallElsewhere() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard keep;
    // Another side suit small in both hands, not planned and not all placed.
    const auto smallElsewhere = [&g](Suit master) {
        for (Suit other = kSpades; other <= kDiamonds; ++other) {
            if (other == master || !isSideSuit(other)) continue;
            g.curSuit = other;
            // Only the second cards are measured, so K-9 opposite A-8 counts as small and Q-10
            // does not. Both hands need at least two cards.
            const Rank own2 = own(other, 2);
            const Rank partner2 = partnerRankIn(other, 2);
            if (!sidePlannedCurrentSuit() && own2 != kNoCard && own2 <= kNine &&
                partner2 != kNoCard && partner2 <= kNine && !allCardsOfSuitAccounted()) {
                return true;
            }
        }
        return false;
    };
    Suit answer = kNoSuit;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        // Set afresh on each pass, because smallElsewhere moves the cursor through the other
        // suits.
        g.curSuit = suit;
        if (!isSideSuit(suit) || !holdsMasterCard() || partnerLengthIn(suit) != 0) continue;
        if (smallElsewhere(suit)) answer = suit;
    }
    if (answer == kNoSuit) return false;
    g.chosenSuit = answer;
    return true;
}

bool pickMasterDoubletonPartnerRuffs() {
    return pickFirstSuit([](Suit suit) {
        // Once the master is cashed, the one small card left can be led for partner to ruff, which
        // takes at least one trump there.
        return isSideSuit(suit) && holdsMasterCard() && ownLength(suit) == 2 &&
               own(suit, 2) <= kNine && partnerLengthIn(suit) == 0 &&
               partnerLengthIn(sharedGlobal().trumpSuit) > 0;
    });
}

bool trumpLeadAndRuffMakeContract() {
    // The order matters: the ruffing suit is picked last, so chosenSuit ends on it and not on
    // trumps.
    if (!sidePlannedTrumpSuit() || !chooseTrumpLead() || !pickMasterDoubletonPartnerRuffs()) {
        return false;
    }
    // With four trumps counted, the question is whether six more tricks make the contract.
    const int declarerTrumps = isCurrentSeatDeclarer() ? trumpHeldCount() : dummyTrumpCount();
    return wouldMakeContractWith(declarerTrumps + 2);
}

bool chooseSuitAfterTopTrumps() {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (!g.trumpContract || !inSuitRange(t)) return false;
    {
        // The guard ends with this block, so the suit finders below start from the caller's
        // curSuit and not from trumps.
        const CurSuitGuard keep;
        g.curSuit = t;
        // The seat must still hold two of the three top trumps. A total of ten, say four here, two
        // with partner and four played, leaves three out, the jack among them.
        if (isRankAccountedFor(kJack) || !isRankAccountedFor(kAce) ||
            !isRankAccountedFor(kKing) || !isRankAccountedFor(kQueen) || own(t, 2) < kQueen ||
            trumpsAccountedFor() || !sideFlagPairTestA() ||
            ownLength(t) + partnerLengthIn(t) + playedCount(t) != 10) {
            return false;
        }
    }
    return findSuitToCashOrEstablish(false) || pickSuitPartnerIsVoidIn();
}

// The answer is only the return value; chosenSuit and curSuit are not touched.
std::int32_t aceDoubletonSideSuit() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (isSideSuit(suit) && ownLength(suit) == 2 && own(suit, 1) == kAce && own(suit, 2) <= kNine) {
            return suit;
        }
    }
    return kNoSuit;
}

bool leadToPartnerVoidMaster() {
    AGlobal& g = sharedGlobal();
    Suit master = kNoSuit;
    {
        CurSuitGuard keep;
        for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
            g.curSuit = suit;
            if (holdsMasterCard() && partnerLength() == 0) master = suit;
        }
    }
    if (master == kNoSuit) return false;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        // The noted master suit is not excluded here: partner's void there meets the length test
        // too.
        if (ourSideHasMasterSequence() || partnerLength() > 1 || seatLength() == 0) continue;
        g.chosenSuit = master;
        return true;
    }
    return false;
}

bool memoSuitTrumpTrickCount() {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    if (!inSeatRange(seat)) return false;
    const CurSuitGuard keep;
    g.curSuit = g.chosenSuitMemo;
    const int held = trumpHeldCount() + partnerSuitCount(false);
    const int won = isNorthSouth(seat) ? g.nsTricksWon : 13 - g.nsTricksWon;
    // The level is a character, so '4' becomes 4. Anything outside '1' to '7' becomes 0, which any
    // total reaches.
    const char level = g.callLevel;
    const int levelNumber = level >= '1' && level <= '7' ? level - '0' : 0;
    return held + won >= levelNumber;
}

bool memoSuitAllInHands() {
    const Suit memo = sharedGlobal().chosenSuitMemo;
    if (!inSuitRange(memo)) return false;
    // Five played, five here and three with partner make thirteen, so the opponents have none
    // left.
    return playedCount(memo) + ownLength(memo) + partnerLengthIn(memo) == 13;
}

bool seatSequenceMeetsPartnerTop() {
    const Suit suit = sharedGlobal().curSuit;
    if (!inSuitRange(suit) || ownLength(suit) == 0) return false;
    // From K-Q-J-4 the walk stops at the jack, which meets partner's ten but not the nine.
    int slot = 1;
    while (own(suit, slot + 1) != kNoCard && own(suit, slot + 1) + 1 == own(suit, slot)) ++slot;
    const Rank foot = own(suit, slot);
    const Rank partnerTop = partnerRankIn(suit, 1);
    if (partnerTop == kNoCard) return foot == kTwo;
    return foot == partnerTop + 1;
}

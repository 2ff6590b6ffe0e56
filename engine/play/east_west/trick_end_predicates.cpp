/*
 * Tests the holdings of the seat, partner and dummy against the trick in progress, and settles the
 * card to play when no earlier rule has done so. The tests read curSeat and curSuit from the
 * shared record, and several call finders that report through chosenSuit or may move curSuit,
 * which is why suits are saved and put back between steps. finishEastWestCard belongs after the
 * other rules: it refreshes trickEndSkipFlag, stops if a card is already decided, and otherwise
 * works through its fallbacks in order. Its result is the pair curSuit and curCardIndex.
 */
#include "engine/play/east_west/trick_end_predicates.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/play/support/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/strain_letters.h"
#include "engine/core/trick.h"
#include "engine/play/support/following.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/general_chooser.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/play_rule_finders.h"
#include "engine/play/card_choice/void_card_choice.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/lead_suit_pickers.h"
#include "engine/play/north_play/declarer_suit_finders.h"
#include "engine/play/opening_lead/lead_pattern_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/shape_discard_tests.h"

namespace {

bool trumpsSafe() {
    return !sharedGlobal().trumpContract || trumpsAccountedFor();
}

// Counts the cards of curSuit held by the side plus those played. Thirteen less this total is what
// the opponents can still hold, so 11 leaves them two.
int sideCount() {
    return sideLengthInCurrentSuit() + playedCountInSuit(false);
}

}  // namespace

// The constant false lets the call stand in a chain of or-conditions, where it runs for its effect
// and leaves the decision to the next term. The guard protects curSuit from the planning.
bool probeSuitPlan() {
    const CurSuitGuard keep;
    planSuitFromFlags(0);
    return false;
}

bool holdsKingInPartnersLastSuit() {
    AGlobal& g = sharedGlobal();
    // More than nine completed tricks means that at most three remain, counting the current one.
    // Requiring the winning card to be in the suit led excludes a trick that has been ruffed.
    if (!wouldMakeContractWith(1) || !trumpsSafe() || completedTrickCount() <= 9 ||
        g.trickWinningCard.suit != suitLed() || seatLength() < 2) {
        return false;
    }
    if (partnersOnlySuit() == kNoSuit) return false;
    if (!onlySuitWithoutTopsOrVoid() || partnerLengthIn(g.chosenSuit) == 0) return false;
    // The suit is copied before followSuitChoice runs, so the king is looked for in the suit
    // picked above even if that call changes chosenSuit.
    const Suit chosen = g.chosenSuit;
    {
        const CurSuitGuard keep;
        if (followSuitChoice(false)) return false;
    }
    return seatRankIn(chosen, 1) == kKing;
}

bool ruffingTricksMakeContract() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard keep;
    if (!pickSuitAndLowestCard()) return false;
    // Each probe may leave curSuit on another suit, so the saved one is put back before the next
    // question. Without that, the later answers could concern the wrong suit.
    g.curSuit = keep.saved();
    if (!holdsMasterCard() || !findMasterSuitPartnerVoid()) return false;
    g.curSuit = keep.saved();
    const int d = ourSideHonoursAllWin() ? 1 : 0;
    g.curSuit = keep.saved();
    const int e = compareCardWithDummy() ? 1 : 0;
    const int partnerTrumps = partnerLengthIn(g.trumpSuit);
    const int seatTrumps = seatLengthIn(g.trumpSuit);
    // The trick count is the longer trump holding, one for each of the two tests that held, and
    // two more. Four trumps with partner against three here, with d = 1 and e = 0, asks about 4 +
    // 1 + 0 + 2 = 7 tricks. Equal trump lengths answer false.
    if (partnerTrumps > seatTrumps) return wouldMakeContractWith(partnerTrumps + d + e + 2);
    if (seatTrumps > partnerTrumps) return wouldMakeContractWith(seatTrumps + d + e + 2);
    return false;
}

bool secondCardCoversHonours() {
    // With the jack and ten accounted for, the cards that can still be out above an eight are the
    // ace, king, queen and nine.
    return seatRank(2) >= kEight && !isRankAccountedFor(kKing) && !isRankAccountedFor(kQueen) &&
           isRankAccountedFor(kJack) && isRankAccountedFor(kTen) && !wouldMakeContractWith(1);
}

bool partnerShortBehindDummy() {
    AGlobal& g = sharedGlobal();
    const TheDeckRec& w = g.trickWinningCard;
    // Against a winning nine or lower the third card must be exactly the jack, whoever is winning.
    // Against a ten or higher, a third card of ten or better will do, but partner must be the one
    // winning.
    const bool thirdCard = w.rank <= kNine ? seatRank(3) == kJack
                                           : seatRank(3) >= kTen && w.seat == partnerSeat();
    if (!thirdCard || partnerLength() == 0) return false;
    // Dummy's count serves as a slot number in partner's holding, so a card found there means
    // partner is at least as long. With three counted for dummy, a partner holding two cards
    // passes and one holding three does not.
    if (partnerRank(dummyHeldCount(true)) != kNoCard) return false;
    // Partner's length was not zero above, so asking again matters only if the finder has moved
    // curSuit.
    return !findLeadSuitAvoiding() || partnerLength() == 0;
}

bool partnerKingWinsWithQueenOut() {
    const TheDeckRec& w = sharedGlobal().trickWinningCard;
    return w.rank == kKing && w.seat == partnerSeat() && !isRankAccountedFor(kQueen) &&
           sideCount() < 12;
}

bool tenaceOverPartnersPlayedCard() {
    const AGlobal& g = sharedGlobal();
    if (!holdsMasterCard()) return false;
    const Rank top = seatRank(1), second = seatRank(2);
    const Rank dealtThird = workHandRank(g.curSuit, 3);
    const Seat partner = partnerSeat();
    // An empty second slot has no rank to measure a gap from, so it is refused before the
    // arithmetic below.
    if (second == kNoCard) return false;
    // Example: ace-queen with the king still out, where partner has played the jack and the third
    // card dealt was not the jack.
    if (top == second + 2 && !isRankAccountedFor(second + 1) && dealtThird != second - 1 &&
        cardPlayedBySeat(second - 1, g.curSuit, partner) && highCardPlayedInSuit(second - 1)) {
        return true;
    }
    // Example of the wider gap: ace-jack with the king still out, where the queen between them
    // came from partner.
    return top == second + 3 && !isRankAccountedFor(second + 2) && dealtThird != top - 1 &&
           cardPlayedBySeat(second + 1, g.curSuit, partner) && highCardPlayedInSuit(second + 1);
}

bool partnerCanRuffPlannedSuit() {
    const AGlobal& g = sharedGlobal();
    // planSuitCount is used as a suit number here, and the range test keeps a value that is no
    // suit from reaching the length queries.
    if (!g.trumpContract || !inSuitRange(g.planSuitCount)) return false;
    return partnerLengthIn(g.planSuitCount) == 0 && partnerLengthIn(g.trumpSuit) > 0;
}

bool pickSuitPartnerKingShort() {
    AGlobal& g = sharedGlobal();
    const CurSuitGuard keep;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (g.trumpContract && suit == g.trumpSuit) continue;
        g.curSuit = suit;
        // Long suits are passed over, but the first side suit with six cards or fewer decides the
        // answer: if it fails the rank tests, the loop ends without trying later suits.
        if (lengthWithDummy() > 6) continue;
        const Rank top = seatRank(1);
        if (top != kNoCard && top <= kNine && partnerRank(1) >= kKing && partnerRank(2) < kTen) {
            g.chosenSuit = suit;
            return true;
        }
        break;
    }
    return false;
}

bool playKingJackHolding() {
    AGlobal& g = sharedGlobal();
    if (playedCountOf(g.curSuit) >= 4 || seatRank(1) != kKing || seatRank(2) != kJack ||
        isRankAccountedFor(kQueen) || isRankAccountedFor(kAce)) {
        return false;
    }
    const TheDeckRec& w = g.trickWinningCard;
    // From K-J-10 the ten does the same work as the jack and costs less. From K-J-5 the jack is
    // played, unless partner's ten is already winning, when the lowest card is enough.
    if (seatRank(3) == kTen) {
        g.curCardIndex = 3;
    } else if (w.seat == partnerSeat() && w.rank == kTen) {
        chooseLowestCardOfSuit();
    } else {
        g.curCardIndex = 2;
    }
    return true;
}

bool opponentsSuitChosenForRuff() {
    const AGlobal& g = sharedGlobal();
    const Suit chosen = g.chosenSuit;
    // strainIndex puts a bid's strain into the same numbering as chosenSuit, which makes the two
    // comparable.
    const bool theirSuit = strainIndex(theirHighestSuitBid()) == chosen ||
                           (strainIndex(theirLastBid(2)) == chosen && theirSavedCallD(2) == ' ');
    return theirSuit && sidePlannedTrumpSuit() && g.trumpSafetyFlag && g.planTrickTarget > 8;
}

bool dummyHonoursWinAfterPartner() {
    const AGlobal& g = sharedGlobal();
    const Suit led = suitLed();
    // A partner who is void in the suit led and still has a trump could ruff, so the honours are
    // not considered at all.
    if (g.trumpContract && partnerLengthIn(led) == 0 && partnerLengthIn(g.trumpSuit) > 0) {
        return false;
    }
    if (!ourSideHonoursAllWin()) return true;
    return sideCount() <= 11 && !(seatRank(3) >= kJack && highestPlayed(g.curSuit) >= kJack);
}

void finishEastWestCard(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit led = suitLed();
    // Step 1: the trick bookkeeping learns whether the trumps are all accounted for.
    g.trickEndSkipFlag = trumpsAccountedFor() ? 1 : 0;
    // Returning only after step 1 keeps the flag current even when an earlier rule has already
    // chosen the card.
    if (decided) return;
    // Step 2: void in the suit led with trumps still out: ruff or discard by the void rules.
    if (g.trumpContract && inSuitRange(led) && seatLengthIn(led) == 0 && !trumpsAccountedFor() &&
        seatLengthIn(g.trumpSuit) > 0 && chooseCardWhenVoidOrSignal()) {
        takeChosenCard(decided);
        return;
    }
    // Step 3: a defender at trick twelve keeps the long suit that has become all winners.
    const bool holdsTrumps = g.trumpContract && seatLengthIn(g.trumpSuit) > 0;
    if (isDefenderActing() && !holdsTrumps && completedTrickCount() == 11) {
        std::int32_t a = kNoSuit, b = kNoSuit;
        if (longSuitsPattern(a, b) && a != led && b != led) {
            for (Suit suit : {a, b}) {
                // A total of 13 means no other hand has a card of this suit; two held and eleven
                // played is such a case. If neither suit qualifies, control falls through to the
                // general chooser.
                if (inSuitRange(suit) && handHeldCount(suit) + playedSlotCount(suit) == 13) {
                    g.curSuit = suit;
                    g.curCardIndex = 1;
                    decided = 1;
                    return;
                }
            }
        }
    }
    // Step 4: the general card chooser, kept to the suit led while the seat holds it.
    chooseCardToPlayInSuit(decided);
    // The chooser's suit is kept because selectLowestInSuitLed may move curSuit. If the seat can
    // follow suit, its lowest card there replaces a choice from another suit, since following is
    // compulsory; otherwise the chooser's suit is put back and its index stands.
    const Suit chosen = g.curSuit;
    if (chosen != led && selectLowestInSuitLed()) {
        g.curSuit = led;
        g.curCardIndex = g.chosenCardIndex;
    } else {
        g.curSuit = chosen;
    }
}

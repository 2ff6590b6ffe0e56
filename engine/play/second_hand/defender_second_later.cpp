// A defender playing second after declarer's lead: the general rules, reached when the seat
// does not hold the master over a high card in dummy.
#include "engine/core/auction_passes.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/suit_marks.h"
#include "engine/play/east_west/defender_second_hand_questions.h"
#include "engine/play/east_west/play_predicates.h"
#include "engine/play/east_west/suit_memos.h"
#include "engine/play/east_west_defence/dummy_long_suit.h"
#include "engine/play/notrump/running_suits.h"
#include "engine/play/notrump/winner_tests.h"
#include "engine/play/second_hand/defender_second_terms.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/void_play/east_west_card_tests.h"

namespace defender_second {
namespace {

// Notrump, every trump placed, or fewer than four cards of the suit played.
bool earlyOrSafe(const Terms& t) {
    return t.ntOrPlaced() || t.played(4) == kNoCard;
}

// A side suit declarer leads early, dummy's longest now (rules 34 to 36).
bool dummysLongSuitFromDeclarer(const Terms& t) {
    return !t.trumpsLed() && t.holds() && t.played(4) == kNoCard && declarerLed(t) &&
           atLed(t, strictlyLongestSuitByCount()) == t.led;
}

// Rule 42. Trick two in a suit contract after partner's honour lead won by a high third card:
// the ace.
bool aceAfterPartnersHonourLead(const Terms& t) {
    const AGlobal& g = sharedGlobal();
    if (t.basic() || t.own(1) != kAce || !t.tc() || t.tricks != 1) return false;
    const TheDeckRec& first = g.lastTrick[1];
    return first.rank >= kJack && first.rank <= kKing && g.lastTrick[3].rank >= kSeven &&
           first.seat == t.partner;
}

// Rule 43. Partner's queen under the seat's ace-king lead, the seat short somewhere with a
// trump left: cash the master.
bool masterAfterPartnersQueen(const Terms& t) {
    const AGlobal& g = sharedGlobal();
    const Suit ol = g.ledCardSuit;
    if (!t.advanced() || !t.master() || !t.flagA() || t.flagB() || !t.tc()) return false;
    if (!inSuitRange(ol) || !inSeatRange(t.partner)) return false;
    if (g.playNoteTable[t.partner][ol][1].rank != kQueen) return false;
    if (g.ledCardRank < kKing || t.own(ol, 2) != kJack || !atLed(t, hasSingleton())) return false;
    if (t.own(t.trumps, 1) == kNoCard) return false;
    return !t.trumpsLed() || t.own(t.trumps, 2) != kNoCard;
}

// Rule 45. A slam, dummy's long suit: the top card, or a cheap card in notrump when partner
// has shown out after four cards; the suit is the defence's target unless the top card runs.
bool slamInDummysLongSuit(Terms& t) {
    AGlobal& g = sharedGlobal();
    if (!t.advanced() || !t.flagA() || t.level() < 6 || t.flagB() || !t.master()) return false;
    if (!earlyOrSafe(t) || t.led != t.longSuit()) return false;
    if (t.nt() && t.own(2) != kNoCard && t.played(4) != kNoCard && t.played(5) == kNoCard &&
        t.dum(1) >= kJack && partnerOut(t)) {
        winOrLow(t);
    } else {
        topCard(t);
    }
    if (!atLed(t, simulateTopCardPlay())) g.defenceTarget = t.led;
    g.curSuit = t.led;
    return true;
}

// Rule 46. The master of the lead-memo suit too, and its cards then set the contract: the top.
bool cashWithLeadMemoSuit(const Terms& t) {
    const Suit memo = sharedGlobal().leadMemo;
    if (!t.ntOrPlaced() || !t.flagA() || t.set(1) || t.flagB() || !t.master()) return false;
    if (t.own(1) <= t.winner() || !inSuitRange(memo)) return false;
    if (!atLed(t, holdsMasterInSuit(memo))) return false;
    return t.set(seatLengthIn(memo) + 1);
}

// Rule 47. The ace in dummy's long suit with dummy's honours: hold off while the suit's cards
// do not add up.
bool holdOffInDummysLongSuit(const Terms& t) {
    if (!t.advanced() || !t.ntOrPlaced() || !t.flagA() || t.set(1) || t.flagB()) return false;
    if (t.own(1) != kAce || !earlyOrSafe(t) || t.led != t.longSuit()) return false;
    if (t.dum(1) < kJack || t.dum(2) == kNoCard) return false;
    const int n = t.count() + t.playedCount() + t.dummyCount();
    if (n == 13) return false;
    if (!atLed(t, ourSideHonoursAllWin())) return true;
    return !atLed(t, suitCountsAddUp(false)) && (n != 12 || shownOut(t));
}

// Rule 51. The seat's singleton left in its opening-lead suit with dummy long there: the top,
// or early the second card with the suit planned.
bool singletonInOpeningLeadSuit(Terms& t) {
    AGlobal& g = sharedGlobal();
    const Suit ol = g.ledCardSuit;
    if (!t.advanced() || !t.tc() || !t.flagA() || t.flagB() || !t.master()) return false;
    if (!t.seatHoldsTrumps() || !t.seatMadeOpeningLead() || !inSuitRange(ol)) return false;
    if (t.own(ol, 1) == kNoCard || t.own(ol, 2) != kNoCard || t.dum(ol, 2) == kNoCard) return false;
    if (partnerRankIn(ol, 1) == kNoCard) return false;
    if (t.own(2) > t.dum(1) && g.defencePlanSuit == 0 && t.tricks <= 2) {
        cardRecorded(t, 2);
        g.leadMemo = t.led;
        g.defencePlanSuit = t.led;
        g.defencePlanSeat = g.curSeat;
        return true;
    }
    topCard(t);
    return true;
}

// Rule 52. The opening-lead suit back with partner's high-low: cash the master.
bool masterAfterPartnersHighLow(const Terms& t) {
    const AGlobal& g = sharedGlobal();
    if (!t.tc() || !t.master() || !t.seatMadeOpeningLead() || g.ledCardSuit != t.led) return false;
    if (!t.dummyHolds() && t.dummyHoldsTrumps()) return false;
    if (t.count() + t.dummyCount() + t.playedCount() <= 10) return false;
    if (!inSeatRange(t.partner)) return false;
    const Rank first = g.signalCardTable[t.partner][t.led][1].rank;
    const Rank second = g.signalCardTable[t.partner][t.led][2].rank;
    if (first < kSeven || first <= second) return false;
    return atLed(t, dummyMasterSuitOtherThan(t.led)) == kNoSuit;
}

// Rule 54. Partner doubled the Stayman inquiry: the top card over dummy.
bool overDummyAfterStaymanDouble(const Terms& t) {
    const AGlobal& g = sharedGlobal();
    if (!g.auctionFlagG || !atLed(t, partnerHasDoubled()) || !atLed(t, theirSideBidStayman())) {
        return false;
    }
    if (t.own(kClubs, 1) == kNoCard) return false;
    return t.dum(1) < t.own(1) && (t.dummyHolds() || t.nt() || !t.dummyHoldsTrumps());
}

// Rule 60. Over dummy's low cards, dummy out of trumps, the master: the lowest of the seat's
// top three cards that beats dummy and the card led; with a low doubleton in dummy and the
// seat short, a cheap card.
bool overDummysLowCards(Terms& t) {
    AGlobal& g = sharedGlobal();
    if (!t.tc() || t.placed || t.trumpsLed() || !t.flagA() || t.flagB()) return false;
    if (t.dum(1) >= t.own(1) || t.dum(1) == kNoCard || t.dummyHoldsTrumps()) return false;
    if (!t.master() || shownOut(t)) return false;
    const Rank w = t.winner();
    if (t.own(3) > t.dum(1) && t.own(3) > w) {
        cardRecorded(t, 3);
        return true;
    }
    if (t.own(2) > t.dum(1) && t.own(2) > w) {
        cardRecorded(t, 2);
        return true;
    }
    if (t.own(2) < t.dum(1) && t.dum(1) <= kNine && t.dum(2) != kNoCard &&
        t.dealt(5) == kNoCard && t.led != t.longSuit() && t.played(2) == kNoCard &&
        atLed(t, dummyOriginalLengthOf(t.led)) <= 3) {
        winOrLow(t);
        // A card below the card led leaves the card led winning the trick.
        if (t.ctx.decided && heldRank(g.curSeat, g.curSuit, g.curCardIndex) < t.ledRank()) {
            g.trickWinningCard = g.currentTrick[1];
        }
        return true;
    }
    cardRecorded(t, 1);
    return true;
}

// Rule 61. King third over dummy's lower cards with partner the last bidder: a cheap card.
bool kingThirdUnderPartnersBid(Terms& t) {
    const AGlobal& g = sharedGlobal();
    if (!t.flagA() || t.played(3) != kNoCard || t.own(1) <= t.winner()) return false;
    if (t.ours[kCallLetter] != partnerLetter() || theirSeatMark() == kUnset || t.flagB()) {
        return false;
    }
    if (t.own(1) != kKing || t.played(1) == kAce || t.dum(1) >= kKing || t.dum(1) == kNoCard) {
        return false;
    }
    if (t.own(3) == kNoCard || t.own(4) != kNoCard) return false;
    return atLed(t, pickLowestBeatingDummyAndWinner()) && g.chosenCardIndex == 1;
}

// Rule 63. Trumps led below the seat's master, not a game: a cheap card when the card that
// beats dummy is not the ace.
bool trumpsUnderMaster(const Terms& t) {
    const AGlobal& g = sharedGlobal();
    if (!t.trumpsLed() || !t.flagA() || t.flagB()) return false;
    if (t.dum(1) >= t.own(1) || t.dum(1) == kNoCard) return false;
    if (!atLed(t, pickLowestBeatingDummyAndWinner()) || t.own(g.chosenCardIndex) == kAce) {
        return false;
    }
    if (game(t) || partnerOut(t) || !t.master()) return false;
    return t.own(1) > t.winner() && t.own(2) != kNoCard;
}

// Rule 64. Notrump, early, the seat's long opening-lead suit led by declarer through dummy's
// low cards: a cheap card.
bool backInOpeningLeadSuit(const Terms& t) {
    const AGlobal& g = sharedGlobal();
    if (!t.nt() || t.tricks >= 3 || !t.flagA() || t.flagB()) return false;
    if (t.dum(1) == kNoCard || t.dum(1) >= t.own(1) || t.dum(1) > kSeven) return false;
    if (g.ledCardSuit != t.led || !t.seatMadeOpeningLead() || g.ledCardRank > kFive) return false;
    if (t.dealt(5) == kNoCard) return false;
    return atLed(t, shortestSuitNotTrump()) == t.led || t.led == kSpades || t.led == kHearts;
}

// Rule 65. The card that beats dummy and the card led, late in the suit: play it.
bool beatDummyLate(Terms& t) {
    AGlobal& g = sharedGlobal();
    if (!t.flagA() || t.flagB() || t.dum(1) >= t.own(1) || t.dum(1) == kNoCard) return false;
    if (!atLed(t, pickLowestBeatingDummyAndWinner())) return false;
    const int found = g.chosenCardIndex;
    if (t.trumpsLed() && t.own(found) == kAce) return false;
    if (!lateInSuit(t)) return false;
    if (t.trumpsLed() && t.master() && t.own(1) > t.winner()) return false;
    g.curSuit = t.led;
    g.curCardIndex = found;
    t.ctx.decided = 1;
    recordCardToPlay();
    return true;
}

// Rule 66. A remembered plan to play low in the suit: the lowest card.
bool rememberedLow(Terms& t) {
    AGlobal& g = sharedGlobal();
    if (t.basic() || g.ewPlayPair[1] != t.led || g.ewPlayPair[2] != g.curSeat) return false;
    g.curSuit = t.led;
    if (selectLowestInSuit() == 0) return false;
    updateTrickWinner();
    t.ctx.decided = 1;
    return true;
}

// Rule 68. Dummy out of trumps and the seat's top card master once the cards above it are
// played: the planned card with the left-hand opponent marked in the suit, else the top.
bool promotedMaster(Terms& t) {
    AGlobal& g = sharedGlobal();
    if (!t.tc() || t.dummyHoldsTrumps()) return false;
    const Rank s1 = t.own(1);
    if (s1 < kTen || s1 > kKing) return false;
    g.curSuit = t.led;
    for (Rank above = s1 + 1; above <= kAce; ++above) {
        if (!highCardPlayedInSuit(above)) return false;
    }
    const bool marked = atLed(t, lhoSuitMark());
    const Rank w = t.winner();
    const int planned = g.chosenCardIndex;
    if (marked && w < s1 && w < g.defenderPlanValue && t.own(planned) != kNoCard) {
        g.curSuit = t.led;
        g.curCardIndex = planned;
        t.ctx.decided = 1;
        recordCardToPlay();
        return true;
    }
    if ((t.placed || marked) && w < s1) {
        topCard(t);
        return true;
    }
    return false;
}

// Rules 32 to 68, in order. True when a rule decided.
bool generalRules(Terms& t) {
    const Suit ls = t.longSuit();
    // 32. The ace led into dummy's long suit, the seat's king doubleton: a cheap card.
    if (t.level() <= 5 && !t.trumpsLed() && t.winner() == kAce && t.own(1) == kKing &&
        t.own(3) == kNoCard && t.played(4) == kNoCard && declarerLed(t) &&
        atLed(t, strictlyLongestSuitByCount()) == t.led && t.dum(1) != kAce && t.dum(2) >= kJack) {
        winOrLow(t);
        return true;
    }
    // 33. Late in a suit contract, trumps not placed: cash the master when it sets.
    if (t.tc() && t.tricks >= 6 && !t.placed && !t.trumpsLed() && t.master() &&
        t.own(1) > t.winner() && !shownOut(t) && t.set(1)) {
        topCard(t);
        return true;
    }
    // 34 to 36. Declarer leads dummy's long suit with its jack second.
    if (dummysLongSuitFromDeclarer(t)) {
        // 34. The queen over dummy's jack: a cheap card.
        if (t.dum(1) != kAce && t.dum(2) == kJack && t.own(1) == kQueen) {
            winOrLow(t);
            return true;
        }
        if (t.level() <= 5 && t.dum(1) != kAce && t.dum(2) >= kJack) {
            // 35. Notrump, a doubleton over dummy, the seat's long suit a suit dummy lacks.
            if (t.nt() && t.dum(1) < t.own(1) && t.dealt(3) == kNoCard &&
                atLed(t, pickSuitDummyIsVoidIn()) &&
                sharedGlobal().chosenSuit == atLed(t, longestSuit())) {
                winOrLow(t);
                return true;
            }
            // 36. Otherwise the card choice by the suit led.
            if (t.tc() || t.own(1) <= t.dum(1) || t.dealt(3) != kNoCard) {
                finish(t, false);
                return true;
            }
        }
    }
    // 37. A doubleton in a side suit dummy holds honours in, the seat with trumps.
    if (t.tc() && t.level() <= 5 && !t.trumpsLed() && t.dealt(2) != kNoCard &&
        t.dealt(3) == kNoCard && t.played(2) == kNoCard && declarerLed(t) && t.dum(1) != kAce &&
        t.dum(2) >= kJack && t.dum(3) != kNoCard && t.seatHoldsTrumps()) {
        finish(t, false);
        return true;
    }
    // 38. Late, a master elsewhere to continue: cash the ace.
    if (t.advanced() && t.tricks >= 9 && atLed(t, pickSuitWithMasterToContinue()) && t.flagA() &&
        !t.set(1) && !t.flagB() && t.own(1) == kAce && t.ntOrPlaced() &&
        (t.led == ls || (t.dum(2) != kNoCard && t.dum(2) <= kNine))) {
        topCard(t);
        return true;
    }
    // 39. The master with the card led just below it: the top card.
    if (t.flagA() && (earlyOrSafe(t) || t.trumpsLed()) && t.master() &&
        t.own(2) == t.own(1) - 2 && t.winner() == t.own(1) - 1) {
        topCard(t);
        return true;
    }
    // 40. A running suit dummy is void in: cash the ace.
    if (t.advanced() && t.flagA() && t.own(1) == kAce && t.ntOrPlaced() &&
        atLed(t, findRunningSuitDummyVoid())) {
        topCard(t);
        return true;
    }
    // 41. The master with dummy's second card small and a suit where partner is short to
    // plan: the top card.
    if (t.advanced() && t.flagA() && !t.flagB() && t.master() && t.ntOrPlaced() &&
        t.dum(2) != kNoCard && t.dum(2) <= kNine && atLed(t, pickDefenceSuitPartnerShort())) {
        topCard(t);
        return true;
    }
    // 42. The ace at trick two after partner's honour lead.
    if (aceAfterPartnersHonourLead(t)) {
        topCard(t);
        return true;
    }
    // 43. The master after partner's queen under the seat's lead.
    if (masterAfterPartnersQueen(t)) {
        topCard(t);
        return true;
    }
    // 44. The master when it sets and the suit is nearly all seen.
    if (t.flagA() && t.master() && !t.flagB() && earlyOrSafe(t) && t.set(1) &&
        t.count() + t.dummyCount() + t.playedCount() > 11) {
        topCard(t);
        return true;
    }
    // 45. A slam in dummy's long suit.
    if (slamInDummysLongSuit(t)) return true;
    // 46. Cash with the lead-memo suit to follow.
    if (cashWithLeadMemoSuit(t)) {
        topCard(t);
        return true;
    }
    // 47. Hold off with the ace in dummy's long suit.
    if (holdOffInDummysLongSuit(t)) {
        winOrLow(t);
        return true;
    }
    // 48. The trump ace under dummy's trump honours: a cheap card.
    if (t.advanced() && t.flagA() && !t.flagB() && t.trumpsLed() && t.own(1) == kAce &&
        t.dum(1) >= kQueen && t.dum(2) >= kJack) {
        winOrLow(t);
        return true;
    }
    // 49. A side suit, dummy's second card just below the seat's master, a suit dummy lacks.
    if (t.advanced() && !t.trumpsLed() && t.flagA() && !t.flagB() && t.master() &&
        t.dum(2) == t.own(1) - 2 && (t.nt() || !t.dummyHoldsTrumps()) &&
        atLed(t, pickSuitDummyIsVoidIn())) {
        topCard(t);
        return true;
    }
    // 50. The master with a touching pair two below it: a cheap card.
    if (t.flagA() && !t.flagB() && t.master() && t.own(2) == t.own(1) - 2 &&
        t.dum(1) < t.own(2) && t.dealt(4) == kNoCard && t.own(3) == t.own(2) - 1) {
        winOrLow(t);
        return true;
    }
    // 51. The seat's singleton in its opening-lead suit.
    if (singletonInOpeningLeadSuit(t)) return true;
    // 52. Partner's high-low in the opening-lead suit: cash the master.
    if (masterAfterPartnersHighLow(t)) {
        topCard(t);
        return true;
    }
    // 53. Notrump, dummy's second card just below the master: a cheap card.
    if (t.advanced() && t.nt() && t.flagA() && !t.flagB() && t.master() &&
        t.dum(2) == t.own(1) - 2) {
        winOrLow(t);
        return true;
    }
    // 54. Partner doubled Stayman: the top card over dummy.
    if (overDummyAfterStaymanDouble(t)) {
        topCard(t);
        return true;
    }
    // 55. Notrump, low cards behind the top one over dummy's ten second: a cheap card.
    if (t.flagA() && t.nt() && !t.flagB() && t.dum(1) < t.own(1) && t.own(2) <= kNine &&
        t.own(3) != kNoCard && t.dum(2) >= kTen && t.dum(3) != kNoCard) {
        winOrLow(t);
        return true;
    }
    // 56. A low notrump part score, a low card led after the suit's top cards: a cheap card.
    if (!t.basic() && t.flagA() && t.level() >= 1 && t.level() <= 2 && t.nt() && !t.flagB() &&
        t.dum(1) < t.own(1) && t.dum(2) != kNoCard && t.winner() <= kSix &&
        t.played(2) <= kTen && t.played(8) == kNoCard && t.played(1) >= kKing &&
        t.own(1) >= kJack) {
        winOrLow(t);
        return true;
    }
    // 57. The ace in dummy's long suit after four cards, a suit contract: the top card.
    if (t.flagA() && !t.trumpsLed() && !t.flagB() && t.own(1) == kAce && t.dum(2) >= kJack &&
        t.tricks < 6 && t.tc() && t.led == ls && t.played(4) != kNoCard) {
        topCard(t);
        return true;
    }
    // 58. The ace over dummy's second honour early: a cheap card.
    if (t.flagA() && !t.flagB() && t.own(1) == kAce && t.dum(2) >= kJack && t.tricks < 6) {
        winOrLow(t);
        return true;
    }
    // 59. King third of trumps under an honour led, partner the last bidder: a cheap card.
    if (t.flagA() && t.winner() >= kJack && t.dum(1) < t.own(2) && t.dum(3) != kNoCard &&
        t.trumpsLed() && t.own(1) == kKing && t.own(2) >= kTen && t.own(3) != kNoCard &&
        t.own(4) == kNoCard && t.played(4) == kNoCard && t.played(2) >= kJack &&
        t.ours[kCallLetter] == partnerLetter()) {
        winOrLow(t);
        return true;
    }
    // 60. Over dummy's low cards with dummy out of trumps.
    if (overDummysLowCards(t)) return true;
    // 61. King third with partner the last bidder: a cheap card.
    if (kingThirdUnderPartnersBid(t)) {
        winOrLow(t);
        return true;
    }
    // 62. Trumps led through the seat's dealt king of trumps: a cheap card.
    if (t.tc() && !t.placed && t.trumpsLed() && t.flagA() && !t.flagB() &&
        t.dum(1) < t.own(1) && t.dum(1) != kNoCard && t.dealt(t.trumps, 1) == kKing &&
        t.played(2) == kNoCard && t.dealt(3) != kNoCard) {
        winOrLow(t);
        return true;
    }
    // 63. Trumps led under the seat's master: a cheap card.
    if (trumpsUnderMaster(t)) {
        winOrLow(t);
        return true;
    }
    // 64. Back in the seat's long opening-lead suit: a cheap card.
    if (backInOpeningLeadSuit(t)) {
        winOrLow(t);
        return true;
    }
    // 65. The card that beats dummy, late in the suit.
    if (beatDummyLate(t)) return true;
    // 66. A remembered plan to play low.
    if (rememberedLow(t)) return true;
    // 67. Notrump, the ace in dummy's long suit under its second honour: a cheap card.
    if (t.nt() && t.advanced() && t.own(1) == kAce && t.led == ls && t.own(2) != kNoCard &&
        t.dum(2) >= kJack) {
        winOrLow(t);
        return true;
    }
    // 68. A promoted master with dummy out of trumps.
    return promotedMaster(t);
}

}  // namespace

void laterRules(Terms& t) {
    sharedGlobal().curSuit = t.led;
    if (generalRules(t)) return;
    sharedGlobal().curSuit = t.led;
    lastRules(t);
}

}  // namespace defender_second

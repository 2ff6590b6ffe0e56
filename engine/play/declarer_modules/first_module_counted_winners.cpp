// The first declarer module with trumps drawn and the side's winners, counted with partner's,
// enough for the contract: give up the lead where the exit picker says so, unblock the
// seat's short honours in the suit of the last trick, and play towards partner's three top
// honours.
#include "engine/core/global.h"
#include "engine/core/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/play/card_choice/side_winner_count.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/declarer_modules/first_module_rules.h"
#include "engine/play/declarer_modules/first_module_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_tests.h"

namespace declarer_modules {
namespace {

// Partner holds more cards of the suit than the acting hand (dummy when dummy acts) holds.
bool partnerLongerThanActingHand(Suit suit) {
    AGlobal& g = sharedGlobal();
    const Suit saved = g.curSuit;
    g.curSuit = suit;
    const bool dummyActs = g.actingLetter == g.dummyLetter;
    const int n = dummyActs ? dummyHeldCount(true) : heldCountOfCurrentSuit();
    g.curSuit = saved;
    return n >= 0 && n < 13 && partnerRankIn(suit, n + 1) != kNoCard;
}

// The seat's short honours in W, equal to partner's top card, block partner's length.
bool unblockInWinnerSuit(Suit w) {
    const Rank top = seatRankIn(w, 1);
    const Rank second = seatRankIn(w, 2);
    const Rank partnerTop = partnerRankIn(w, 1);
    const int length = seatLengthIn(w);
    if (length == 2) return second >= kQueen && isEquivalentDown(second, partnerTop, w);
    return length == 1 && top >= kQueen && isEquivalentDown(top, partnerTop, w);
}

}  // namespace

bool countedWinnersRules(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (!e.trumpsAccounted || g.trumpPlanFlags[3] || !countWinnersWithPartner(0)) return false;
    const Suit w = e.winnerSuit;

    // 1. The exit picker names a suit: its top card.
    if (pickSuitForExit(false)) return playTop(g.chosenSuit, decided);

    // 3. Unblock W: the seat's master doubleton or singleton honour opposite partner's length,
    //    the side dealt the three top honours.
    if (inSuitRange(w) && w != g.chosenSuit && partnerLacksWinner() &&
        ourSideDealtTopHonours(w, false) && holdsMasterInSuit(w) && partnerLengthIn(w) >= 3 &&
        unblockInWinnerSuit(w) && playTop(w, decided)) {
        return true;
    }

    // 5. Partner's three top honours with the side's middle cards: the seat's top card first.
    if (findPartnerTopThreeHonoursSuit()) {
        const Suit c = g.chosenSuit;
        if (countPartnershipNinesOrBetter(c) > 3 && seatLengthIn(c) >= 2 &&
            seatRankIn(c, 1) >= kTen && partnerRankIn(c, 3) >= kTen &&
            partnerLongerThanActingHand(c) && playTop(c, decided)) {
            return true;
        }
    }

    // 6. No live suit choice and the partner-entry finders agreeing: low towards partner's
    //    three top honours.
    if (!g.suitChoiceFlags[1] && g.chosenSuitMemo == 0) {
        const bool partnerCanWin = findSuitPartnerCanWin();
        const bool singleton = pickSideSingleton();
        if (partnerCanWin == singleton && findPartnerTopThreeHonoursSuit() &&
            playLowest(g.chosenSuit, decided)) {
            return true;
        }
    }
    return false;
}

}  // namespace declarer_modules

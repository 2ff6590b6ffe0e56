#include "engine/play/notrump/first_lead_development_rules.h"

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/notrump/first_lead_suit_tests.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"

bool firstLeadDevelopmentRules(Suit lastTrickSuit, std::int32_t tricks, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat s = g.curSeat;
    const Seat p = partnerOf(s);
    const Suit w = lastTrickSuit;
    if (decided || !inSeatRange(s) || !inSuitRange(w)) return false;

    // 48-50 (the opponents' low lead, partner's ace with the king out, partner's singleton with
    // an entry) wait for their finders.
    // 51. The leader's own plan, jack and more under partner's ace or king, the queen not
    // seen: the top of the plan suit.
    const Suit plan = g.planSuit;
    if (inSuitRange(plan) && g.planSeat == s && g.planFlag == 0 && heldRank(p, plan, 1) >= kKing &&
        heldRank(p, plan, 2) != kNoCard && heldRank(p, plan, 2) != kQueen &&
        heldRank(s, plan, 1) == kJack && heldRank(s, plan, 2) != kNoCard &&
        playedRank(plan, 1) != kQueen && playedRank(plan, 2) != kQueen) {
        card_action::commitSuit(plan, decided);
        return false;
    }
    // 52. Early at a low level, a queen-jack-ten-nine block: the queen from the top, else low.
    if (tricks <= 2 && g.callLevel <= '3' && findQueenJackTenNineBlock()) {
        if (workHandRank(g.chosenSuit, 1) == kQueen) {
            commitPlayDecision(decided);
            return false;
        }
        if (!card_action::lowestOfChosen(decided)) return true;
        return false;
    }
    // 53. The leader's noted suit won the trick, ours at the top and tens to spare: continue it.
    const PlanMemo& mb = g.planMemoB;
    if (tricks <= 4 && inSuitRange(w) && w == mb.suit && mb.seat == s && mb.flag != 0 &&
        ourSideHoldsTopCards(false) && heldRank(p, w, 2) >= kTen && playedRank(w, 2) >= kTen &&
        card_action::playInCurrent(decided))
        return false;
    // 54. A six-card honour suit: low, noted for partner.
    if (findSixCardHonourSuit() && card_action::lowestOfChosen(decided)) {
        g.planMemoC[1] = p;
        g.planMemoC[2] = g.chosenSuit;
        g.playRuleFlagA = 1;
        g.chosenSuitMemo = g.chosenSuit;
        return false;
    }
    // 55 (the second card to dummy's entry), 56-58 (three aces at trick two) and 59 (two memo
    // plans) wait for their finders; 60-69 (entries and half-played suits, ending on the top
    // card) wait for the finders of rule 60.
    return false;
}

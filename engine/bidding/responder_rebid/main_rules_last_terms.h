// The terms the last groups of the fourth call's main rules share (beside those of the
// game-forcing group), and the groups the entry runs in turn.
#pragma once

#include <cstdint>

#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/responder_rebid/fourth_call_rule_steps.h"
#include "engine/bidding/responder_rebid/game_forcing_terms.h"
#include "engine/bidding/responder_rebid/main_rules_context.h"
#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/seats.h"
#include "engine/core/types.h"
#include "engine/core/work_hand_cards.h"

namespace last_groups {

// A cue bid of a first-round control at `level` ('-' none: the level already held), with the
// side's cue-bid flag; nothing decided when the hand has no control to show.
void cueBidControl(MainRulesContext& ctx, char level);

// Card `slot` of the long suit, of our last-bid suit, of the current suit (partner's last-call
// suit).
inline Rank longSuitCard(const MainRulesContext& ctx, std::int32_t slot) {
    return workRank(ctx.longSuit, slot);
}
inline Rank ourLastBidCard(std::int32_t slot) {
    return workRank(ourLastBidStrainIndex(), slot);
}
inline Rank currentSuitCard(std::int32_t slot) {
    return workRank(sharedGlobal().curSuit, slot);
}
// Card `slot` of the suit whose letter is `strain` (none for notrump or no strain).
inline Rank cardOfLetter(char strain, std::int32_t slot) {
    const std::int32_t suit = strainIndex(strain);
    return suit >= kSpades ? workRank(suit, slot) : kNoCard;
}

void raisesCueBidsAndSplinters(MainRulesContext& ctx);
void notrumpSlamsRaisesAndPasses(MainRulesContext& ctx);
void slamsPassesAndSharedRules(MainRulesContext& ctx);
void longSuitsRaisesAndLastRules(MainRulesContext& ctx);

}  // namespace last_groups

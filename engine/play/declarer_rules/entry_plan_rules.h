// The declaring side's entry and long-suit plan rules under the Advanced plan: entries to the
// long side suit, slam entries, plans around the opponents' bidding and the hand-over to the
// trump plan, then the closing rules that cash, hand the choice to the side-card chooser, lead
// partner's void or fall back on the end-play trump test.
#pragma once

#include "engine/core/types.h"
#include "engine/play/declarer_rules/main_rules_state.h"

// How the main rules go on after the advanced group.
enum class GroupAEnd {
    GroupT,     // the two-trumps-out rule and the after-plan rules follow
    AfterPlan,  // a trump was chosen for partner's long suit: straight to the after-plan rules
};

// Runs after the early trump rules (and the ruff rules when they ran).
GroupAEnd entryAndClosingRules(const MainState& st, Flag& decided);

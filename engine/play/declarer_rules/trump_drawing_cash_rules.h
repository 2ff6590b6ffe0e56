// The declaring side's trump-drawing and cashing rules in a suit contract: a few side-suit and
// cashing rules, then the trump-control block that decides, while trumps are out, between the
// master trump, side winners, the side-card chooser, the suit decider and a ruff.
#pragma once

#include "engine/core/types.h"
#include "engine/play/declarer_rules/main_rules_state.h"

// Where the main rules go on after this group.
enum class TrumpDrawingEnd {
    RuffRules,     // trumps located or not to be drawn: the ruff and establishment rules
    ClosingRules,  // the trump-control block ran, or a slam: straight to the closing rules
};

// Runs after the notrump-range rules; each rule only while nothing is decided.
TrumpDrawingEnd trumpDrawingCashRules(const MainState& st, Flag& decided);

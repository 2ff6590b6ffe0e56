// The declaring side's early trump and exit rules under the Advanced plan: a strong trump
// holding in the first tricks with the queen of trumps out, the play once the trump ace has
// fallen, the exit that cashes a master, and the first rules about the suit of the last
// trick, slam entries and partner's ruffs and singletons.
#pragma once

#include "engine/core/types.h"
#include "engine/play/declarer_rules/main_rules_state.h"

// How the main rules go on after this group.
enum class EarlyRulesEnd {
    MoreDRules,  // the later rules about ruffs and singletons follow
    EntryRules,  // the exit suit was cashed or a rule closed the section: the entry rules follow
};

// Runs after the head rules; a card chosen by them may be replaced by the exit rule's cash.
EarlyRulesEnd earlyTrumpAndExitRules(const MainState& st, Flag& decided);

// The trace of who decided the computer's calls and cards, for the self-play driver's --trace:
// the stage routine that made a call; the tree, the rule sets under it and, where a cascade
// keeps its rules in a table, the rule that chose a card.
//
// Only the dispatchers note: the stage dispatch, the roots of the play trees and the places
// where a tree hands the card to one rule set after another and reads back its decided flag.
// The trace is off unless the driver turns it on; while off a note costs one test of a flag.
// Like the record, it belongs to the one thread that plays.
//
//   decision_trace::Watch watch(decided);   // a dispatcher's decided flag, 0 on entry
//   secondHandRules(decided);
//   watch.after("secondHandRules");         // noted when this rule set set the flag
//   thirdHandRules(decided);
//   watch.after("thirdHandRules");          // not noted: the flag was set before
//
//   if (noteIfEnded(voidRules(s), "voidRules (rules 29-34)")) return;
#pragma once

#include <vector>

#include "engine/core/types.h"

namespace decision_trace {

struct Trace {
    bool on = false;
    // The deciders noted since the driver last cleared them, in the order noted: a rule set
    // notes after the rules inside it, so the innermost decider comes first.
    std::vector<const char*> notes;
    // The cards the rules answered that the seat could not play (not held, or a revoke), each
    // replaced by the general chooser's card; counted whether the trace is on or not.
    int answersReplaced = 0;
    // The cards a following or opening-lead rule decided that the seat could not play, which
    // the exit guard of those rule sets overruled (its own card then played); counted apart.
    int answersOverruled = 0;
};

inline Trace trace;

// Notes a decider; `who` is a string literal.
inline void note(const char* who) {
    if (trace.on) trace.notes.push_back(who);
}

// Notes a rule group that answers whether it ended the cascade; answers the same.
inline bool noteIfEnded(bool ended, const char* ruleGroup) {
    if (ended) note(ruleGroup);
    return ended;
}

// One dispatcher's decided flag: after() notes the first rule set after which it is set.
class Watch {
public:
    explicit Watch(const Flag& decided) : m_decided(decided), m_noted(decided != 0) {}
    void after(const char* ruleSet) {
        if (trace.on && !m_noted && m_decided != 0) {
            m_noted = true;
            trace.notes.push_back(ruleSet);
        }
    }

private:
    const Flag& m_decided;
    bool m_noted;
};

}  // namespace decision_trace

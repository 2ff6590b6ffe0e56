// The rule groups of the declaring side's notrump lead, in the order chooseNotrumpLeadSuit runs
// them. Each is tried only while the decided flag is clear and answers where the search goes on.
#pragma once

#include "engine/core/types.h"
#include "engine/play/notrump/declarer_lead_terms.h"

// Early tricks up to the five or six level: long suits missing the ace, the counted longest
// suit opposite partner's length, ace-ten and king-jack holdings, the opening leader's suit.
LeadFlow declarerLeadGroup1(const DeclarerLeadTerms& t, Flag& decided);
// The long suit nobody has played, the kept plan, the exit branch and the six-notrump rules.
LeadFlow declarerLeadGroups2To4(const DeclarerLeadTerms& t, Flag& decided);
// Where the exit branch of the long-suit rules hands the search on.
enum class ExitFlow { ToMemoSuitRule, ToSixNotrump, ToGroup5 };
// The exit branch, tried from the long suit not yet played (c0): an exit suit, the establishing
// suit, the planned suits, the cashing play, leads towards partner, ducks and returns.
ExitFlow declarerLeadExitBranch(const DeclarerLeadTerms& t, Suit c0, Flag& decided);
// The memo suits, the kept-suit rules and the last tricks at the Advanced level.
LeadFlow declarerLeadGroup5(const DeclarerLeadTerms& t, Flag& decided);
// Partner's master in a long suit, the noted suits, singletons and partner's singleton-ace suit.
LeadFlow declarerLeadGroup6(const DeclarerLeadTerms& t, Flag& decided);
// The establishing suit and the marked suits.
LeadFlow declarerLeadGroup7(const DeclarerLeadTerms& t, Flag& decided);
// Slam rules on the longest suits and the rules on the evaluated establishing suit.
LeadFlow declarerLeadGroup8(const DeclarerLeadTerms& t, Flag& decided);
// The memo suit, the kept plan and the exits.
LeadFlow declarerLeadGroup9(const DeclarerLeadTerms& t, Flag& decided);
// Late tricks, partner's entries and suits with promoted honours.
LeadFlow declarerLeadGroup10(const DeclarerLeadTerms& t, Flag& decided);
LeadFlow declarerLeadGroup11(const DeclarerLeadTerms& t, Flag& decided);
// Advanced finders, the kept notrump suit, the evaluated suit and the honour-holding ladder.
LeadFlow declarerLeadGroup12(const DeclarerLeadTerms& t, Flag& decided);
// The kept notrump suit, the plan for partner, the honour scan, then the establishing suit, a
// suit the leader holds all the outstanding cards of, the second-card lead and the ruff plan.
LeadFlow declarerLeadGroup12End(const DeclarerLeadTerms& t, Flag& decided);
// The same from the rules on the establishing suit on.
LeadFlow declarerLeadEstablishRules(const DeclarerLeadTerms& t, Flag& decided);
// The rules after the ruff plan: exits, finesses, the long-suit pair and the late leads. They
// end the search whether or not they lead, leaving curSuit where they moved it.
LeadFlow declarerLeadGroup12Last(const DeclarerLeadTerms& t, Flag& decided);

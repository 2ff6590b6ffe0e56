// The rule blocks of the third call after a notrump start, in the order the driver runs them.
// Each reads and writes the driver's working values and answers where the driver goes next.
#pragma once

#include "engine/bidding/notrump_rebid/notrump_rebid_context.h"

// Early rules: interference and transfers. NextRule when none applied.
NtRebidRoute earlyInterferenceRules(NotrumpRebidContext& c);
// Early rules: Lebensohl, doubles and redoubles. NextRule when none applied.
NtRebidRoute earlyLebensohlRules(NotrumpRebidContext& c);
// Rule R: against Brozel, after partner, a passed hand, has bid a strain of theirs.
void brozelStrainRule(NotrumpRebidContext& c);
// The post-decision checks (NextRule: the open-call rules follow).
NtRebidRoute postDecisionChecks(NotrumpRebidContext& c);
// The open-call rules (NextRule: the main rules or the Stayman rules follow).
NtRebidRoute openCallRules(NotrumpRebidContext& c);
// The Stayman rules: every path ends the call.
NtRebidRoute staymanRebidRules(NotrumpRebidContext& c);
// The main rules: the entry and the four-level transfer rebids (NextRule: the three-level
// continuations follow).
NtRebidRoute mainEntryRules(NotrumpRebidContext& c);
// The three-level continuations (NextRule: the competitive continuations follow).
NtRebidRoute threeLevelContinuations(NotrumpRebidContext& c);
// The competitive continuations, then the notrump slams or the five-card-suit rules, and the
// notrump default: every path ends the call.
NtRebidRoute competitiveContinuations(NotrumpRebidContext& c);
// Notrump slams and the positions against the defences (NotrumpDefault when none ends it).
NtRebidRoute notrumpSlamsAndDefences(NotrumpRebidContext& c);
// Hands with a five-card suit (NotrumpDefault or End when none ends it).
NtRebidRoute fiveCardSuitRules(NotrumpRebidContext& c);

// Partner's new suit below game after our completed transfer (a four-level one below the
// transferred major), with no call chosen yet and partner no passed hand: it shows game values
// and is forcing, so a rule that would end without a call bids game instead.
bool forcingNewSuitAfterTransfer(const NotrumpRebidContext& c);
// The game facing that forcing new suit: four of partner's major with four cards of it, else
// four of the transferred major with three cards of it (with any length over a four-level new
// suit), else 3NT. The call is decided; the route is MakeCall.
NtRebidRoute gameAfterForcingNewSuit(NotrumpRebidContext& c);

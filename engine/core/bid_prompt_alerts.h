// The test that holds the user's prompt for a convention alert: a conventional meaning of the
// last call is pending and its switch of the "Convention Alerts" pane is on (or the meaning is
// always explained). The bidding box asks it before each prompt, and the reading of the user's
// call asks it for its effect on the six-level minor alert mark.
#pragma once

// True when a conventional meaning of the last call must be explained (an alert switch is
// on and its meaning is set) before the user is prompted again. When nothing is pending it
// clears the six-level minor alert mark (alertAskerLetters[2]).
bool isBidPromptBlocked();

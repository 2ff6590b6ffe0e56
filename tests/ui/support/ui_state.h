// Puts the interface's shared state back to a fresh start: settings, run loop and clock,
// notifications, sheets, hooks, beeps, stroke defaults and the game record.
#pragma once

void resetUiState();

// The call after partner's two-suited or competitive call.
#pragma once

// Raises partner's suit, shows our own major, doubles, jumps to game, asks for aces or passes,
// by the strain of our side's last call; the call is recorded here.
void michaelsTwoHigherContinuation();

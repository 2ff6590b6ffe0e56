// The opener's third call when partner made the last bid over the opponents' three-level bid:
// the key-card ask after partner's four-level major or over 3NT, the direct small slam with a
// void in their suit, a raise of partner's last call, the penalty double, the answer to
// partner's cue bid, a long suit, or a pass.
#pragma once

// Makes the acting seat's call. A bid is kept as our saved call D; a double or a pass is not.
void thirdCallSlamAndCompetitiveRules();

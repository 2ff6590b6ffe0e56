// The card a seat plays when it wants something other than a plain follow: a discard or a
// signal when void in the suit led, not ruffing partner's trick, a few end-play discards.
#pragma once

// Answers true with the card in chosenSuit and chosenCardIndex (the caller takes it with
// takeChosenCard); false when these rules give no card.
bool chooseCardWhenVoidOrSignal();

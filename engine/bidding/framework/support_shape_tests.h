// Shape tests of a competing hand: support for partner's major and length in the two suits
// the opponents have not bid.
#pragma once

// Four or more cards in the major partner bid last for our side.
bool hasFourCardSupportForMajor();
// The opponents have bid two different suits and the hand holds four or more cards in each of
// the other two.
bool fourCardsInUnbidSuits();

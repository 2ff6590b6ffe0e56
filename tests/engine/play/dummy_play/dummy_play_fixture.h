// East declares with West's dummy third to the trick: the deal played up to dummy's card, and
// dummy's rules run as the driver runs them.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/global.h"
#include "engine/play/dummy_play/dummy_play.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/following/east_west_card.h"
#include "tests/engine/play/following/following_position.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

class DummyPlayFixture : public RecordTest {
public:
    using Trick = std::array<std::string_view, 4>;  // the cards from the leader round

protected:
    // East declares; the tricks are played in order from each leader, then the cards of the
    // current trick before dummy's.
    ::testing::AssertionResult dummyToPlay(std::string_view deal, Suit trumps, char level,
                                           const std::vector<Trick>& tricks,
                                           const std::vector<std::string_view>& current) {
        resetSharedGlobalForTests();
        if (!dealFromPbn(deal)) return ::testing::AssertionFailure() << "deal";
        startPlayForTest(kEast, trumps, level);
        for (const Trick& trick : tricks) {
            if (!playTrick(trick)) return ::testing::AssertionFailure() << "trick " << trick[0];
        }
        for (std::string_view card : current) {
            if (!playCard(card)) return ::testing::AssertionFailure() << card;
        }
        loadSeatToPlay();
        return ::testing::AssertionSuccess();
    }

    // Dummy's rules as the driver runs them: first whether dummy can beat the winning card.
    void runDummyPlay() {
        g.curSuit = g.currentTrick[1].suit;
        refreshEastWestCardChoice(true);
        decided = 0;
        handOver = 0;
        eastWestDummyPlay(decided, handOver);
    }

    Flag decided = 0;
    Flag handOver = 0;
};

// A position for the suit decider's tests: South declares four hearts and is on play, North is
// dummy, and the side's trump plan is on.
#pragma once

#include <string_view>

#include "tests/engine/play/north_play/declarer_position.h"

class DeciderPositionTest : public DeclarerPositionTest {
protected:
    void SetUp() override {
        DeclarerPositionTest::SetUp();
        contract(kSouth, kHearts, '4');
        markStarted(kHearts);  // the side's trump plan is on
    }

    // South's and North's hearts, the hearts played, and where the rest lie.
    void trumps(std::string_view south, std::string_view north, std::string_view played,
                std::string_view east, std::string_view west) {
        setHolding(kSouth, kHearts, south);
        setHolding(kNorth, kHearts, north);
        setPlayed(kHearts, played);
        setHolding(kEast, kHearts, east);
        setHolding(kWest, kHearts, west);
    }
};

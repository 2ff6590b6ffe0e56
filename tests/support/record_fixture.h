// A test fixture for everything that works on the game-state record: each test starts from
// the zero-filled record that the program finds at its first use.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/global.h"

class RecordTest : public ::testing::Test {
protected:
    void SetUp() override { resetSharedGlobalForTests(); }

    AGlobal& g = sharedGlobal();
};

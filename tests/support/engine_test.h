#pragma once

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/scene/object.h"

namespace rune {

/// Leaves the engine empty for the next test.
class EngineTest : public testing::Test {
protected:
    ~EngineTest() override { Engine::Reset(); }

    static void RunFrames(int count) {
        for (int i = 0; i < count; ++i) Engine::Frame();
    }

    static Object& NewObject() {
        return Instantiate([](Object&) {});
    }
};

}  // namespace rune

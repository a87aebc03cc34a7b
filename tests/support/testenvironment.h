#pragma once

#include <gtest/gtest.h>

// Set-up shared by every test: the pinned locale and the clock.
class TestEnvironment : public testing::Environment {
public:
    void SetUp() override;
};

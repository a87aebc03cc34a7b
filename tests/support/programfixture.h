#pragma once

#include "support/tempprogramfolder.h"
#include "support/testscript.h"

#include <gtest/gtest.h>

#include <memory>

// A test of the program's own windows and services: a fresh module state, a fresh program
// folder (empty or a copy of the built program folder's data) and the scripted conversation.
// The generator starts from one seed, so that with the clock fixed a test draws the same
// numbers whatever ran before it. Every window is destroyed at the end, the clock goes back to
// the system's and Qt to its own English.
class ProgramFixture : public testing::Test {
protected:
    static constexpr unsigned ProgramSeed = 1;

    explicit ProgramFixture(TempProgramFolder::Content content = TempProgramFolder::Content::Empty);
    ~ProgramFixture() override;

    TempProgramFolder folder;
    TestScript script;
};

// The same on a folder that holds only the program's language files: for the texts the
// program shows.
class LanguageFixture : public ProgramFixture {
protected:
    LanguageFixture() : ProgramFixture(TempProgramFolder::Content::Languages) {}
};

// The same on a copy of the built program folder.
class ProgramDataFixture : public ProgramFixture {
protected:
    ProgramDataFixture() : ProgramFixture(TempProgramFolder::Content::ProgramData) {}
};

#pragma once

#include <QString>

// The preview of the question being edited: the editor's question is written to \Zero\Temp
// beside copies of its test's grade messages and run length, and the engine runs it in the
// test window under the name "TestName"; at its end the question list and, modally, the
// editor come back.
class QuestionPreview {
public:
    // Starts the preview of the question of the test in testFolder. A failure is reported and
    // leads back to the editor as the end of the preview does.
    static void start(const QString& testFolder);
    // Ends the preview (also a failed start); returns once the editor, shown modally again, has closed.
    static void end();

private:
    // Steps up to the engine's start; false when the test's parameter files are missing or
    // could not be copied.
    static bool run(const QString& testFolder);
    static void dropRun();
};

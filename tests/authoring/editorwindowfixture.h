#pragma once

#include "editorfixture.h"

#include "support/editoruser.h"

#include <functional>

// The administrator at work with the question list of Data\Demo on show (its grade messages
// and run length in place, so that a preview runs); the editor is opened from the list with a
// double click on a question's row, and the teacher's work in it is a handler of its modal
// show that clicks and types on the real window.
class EditorWindowFixture : public EditorFixture {
protected:
    using Work = std::function<void(EditorUser&)>;

    EditorWindowFixture();

    // Writes a question file of the test with the program's writer and lists it.
    void writeQuestion(const QString& fileName, const QuestionParts& parts);
    // A double click on the row of that question file; `work` runs while the editor is shown
    // and must close it.
    void edit(const QString& fileName, const Work& work);
    // The same on the list's all-parameters button.
    void editParameters(const Work& work);
    // The next modal show of the editor (back from a preview) runs `work`.
    void whenShownAgain(const Work& work);
    // The row of the question list that shows that file; -1 when none.
    int listRow(const QString& fileName) const;
    // The question file read back, every text plain.
    static QuestionParts readBack(const QString& fileName);

    EditorUser user;
};

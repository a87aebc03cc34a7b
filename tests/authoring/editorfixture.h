#pragma once

#include "authoring/frm/frm.h"
#include "core/questionfile.h"

#include "support/programfixture.h"

#include <QString>

// The question editor on a copy of the program folder, its language texts loaded and its
// test folder Data\Demo.
class EditorFixture : public ProgramDataFixture {
protected:
    EditorFixture();

    static QString gFold();
    static QString questionPath();
    // Writes the question with the program's writer, reads it back into the shared question
    // fields and opens it in the editor.
    void open(const QuestionParts& parts);
    // A question of that type with the option texts given (for type 3: answer box and prompt).
    static QuestionParts question(int type, const QStringList& options);
    // The text a rich-text box shows for that RTF.
    static QString shown(const QString& rtf);

    frm* editor;
};

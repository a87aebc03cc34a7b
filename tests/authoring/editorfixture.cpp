/*
 * Points the shared question editor at a test folder and gives tests the helpers to build a
 * question, store it and open it. The constructor loads the language texts and makes the folder
 * before the editor is told of it. A question opened here always passes through its file first, so
 * the editor works on what the writer and reader make of it.
 */
#include "editorfixture.h"

#include "core/forms.h"
#include "core/state.h"
#include "platform/files/clsini.h"
#include "platform/files/filesystem.h"
#include "platform/files/programfolder.h"
#include "platform/rich/richtextbox.h"
#include "platform/ui/form.h"

using platform::files::FileSystem;
using platform::files::ProgramFolder;

EditorFixture::EditorFixture() {
    state().Lang().setFileName(ProgramFolder::path() + QStringLiteral("\\Zero\\Russian=LANG.TXT"));
    FileSystem::makeFolders(gFold());
    editor = &forms::frm();
    editor->setgFold(gFold());
}

QString EditorFixture::gFold() { return ProgramFolder::path() + QStringLiteral("\\Data\\Demo\\"); }

QString EditorFixture::questionPath() { return gFold() + QStringLiteral("q1.txt"); }

void EditorFixture::open(const QuestionParts& parts) {
    QuestionFile::write(questionPath(), parts);
    QuestionFile::read(questionPath());
    editor->InitMe(false, 0);
}

QuestionParts EditorFixture::question(int type, const QStringList& options) {
    QuestionParts parts;
    parts.type = type;
    if (type == 3) {
        // value() gives an empty string for a missing entry, so a short list leaves the box text
        // or prompt empty.
        parts.preset = options.value(0);
        parts.prompt = options.value(1);
    } else {
        parts.options = options;
    }
    parts.text = QStringLiteral("{\\rtf1\\ansi Question}");
    return parts;
}

QString EditorFixture::shown(const QString& rtf) {
    platform::ui::Form host(QStringLiteral("host"));
    auto* box = new platform::rich::RichTextBox(&host, QStringLiteral("box"));
    box->setTextRTF(rtf);
    return box->Text();
}

// RTF files as word processors write them: loaded into the box, shown in its document, written
// back and read again without loss.

#include "documentsketch.h"

#include "platform/rich/richtextbox.h"
#include "platform/ui/form.h"

#include "support/richcorpus.h"
#include "support/testscript.h"

#include <QTextEdit>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// The document belongs to the box's QTextEdit, so the reference is good for as long as the box
// lives.
QTextDocument& documentOf(const rich::RichTextBox& box) { return *qobject_cast<QTextEdit*>(box.widget())->document(); }

TEST(RtfCorpusTest, AFileLoadedIsShownAndWrittenBackWhole) {
    TestScript script;
    ui::Form form(QStringLiteral("fAdd"));
    rich::RichTextBox loaded(&form, QStringLiteral("RTB"));
    rich::RichTextBox copy(&form, QStringLiteral("Copy"));
    // Both boxes serve all the files, so each load also has to clear away the file before it.
    for (const QString& file : RichCorpus::files()) {
        SCOPED_TRACE(file.toStdString());
        loaded.LoadFile(QStringLiteral(EXAMINER_SOURCE_DIR "/tests/data/") + file);
        RichCorpus::expectContent(file, documentOf(loaded));

        const QString rtf = loaded.TextRTF();
        copy.setTextRTF(rtf);
        RichCorpus::expectContent(file, documentOf(copy));
        // Checks runs and paragraph styles beyond what expectContent looks for. The RTF comparison
        // below then shows that writing has settled: a second pass gives the same text.
        EXPECT_EQ(sketchOf(documentOf(copy)), sketchOf(documentOf(loaded)));
        EXPECT_EQ(copy.Text(), loaded.Text());
        EXPECT_EQ(copy.TextRTF().toStdString(), rtf.toStdString());
    }
}

}  // namespace

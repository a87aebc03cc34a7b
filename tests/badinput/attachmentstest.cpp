// Damaged attachments of a question, met when the attachment viewer opens them.

#include "badinput/damage.h"
#include "badinput/rowtimer.h"

#include "core/forms.h"
#include "core/state.h"
#include "platform/files/clsini.h"
#include "platform/files/programfolder.h"
#include "platform/rich/richtextbox.h"
#include "platform/rich/rtfwriter.h"
#include "platform/ui/image.h"
#include "platform/ui/interaction.h"
#include "testing/fadd/fadd.h"

#include "support/programfixture.h"

#include <QBuffer>
#include <QImage>
#include <QTextDocument>

#include "toldonce.h"

#include <gtest/gtest.h>

#include <optional>

namespace MsgBox = platform::ui::MsgBox;

namespace {

// The literals in this file are UTF-8, so the Cyrillic ones must be decoded as such before they
// are compared with what the viewer shows.
QString s(const char* text) { return QString::fromUtf8(text); }

class AttachmentsTest : public ProgramDataFixture {
protected:
    // The language file is named before any test body runs, because cannotShow() reads the
    // expected message from it while the row tables are being built.
    AttachmentsTest() {
        state().Lang().setFileName(platform::files::ProgramFolder::path() + QStringLiteral("\\Zero\\Russian=LANG.TXT"));
    }

    // The text has to begin with "Закон": the test looks for that word in each row that shows the
    // viewer. The truncated row keeps only the first half of these bytes, so the word must lie
    // early enough in the RTF to survive the cut.
    static QByteArray soundText() {
        QTextDocument document;
        document.setPlainText(s("Закон Ома: сила тока прямо пропорциональна напряжению.\nI = U / R"));
        return platform::rich::RtfWriter::write(document);
    }
    // The width of 200 pixels is tied to the check in DamagedPictureAttachment, which expects 3000
    // from the viewer: 200 * 15 = 3000. Change both together.
    static QByteArray soundPicture() {
        QImage picture(200, 100, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        return bytes;
    }

    struct Row {
        const char* label;
        // Without a value the file is removed; an empty array leaves a file of zero length, which
        // is a different case with a different message.
        std::optional<QByteArray> content;
        // The one message; empty: none.
        QString says;
        // The viewer is shown.
        bool shown;
    };
    // Opens the attachment of a row in the viewer as the test window does; returns the viewer.
    fAdd& open(const Row& row, const QString& name, std::uint8_t type) {
        // The forms of the row before are dropped first, so a viewer returned by one call must not
        // be used after the next.
        forms::discardAll();
        const QString relative = QStringLiteral("Data/Physics/") + name;
        if (row.content)
            folder.writeBytes(relative, *row.content);
        else
            QFile::remove(folder.file(relative));
        // The script collects messages over all rows of a test. With two told so far, before_ is 2
        // and mid(2) below leaves just those of this row.
        before_ = script->texts(QStringLiteral("message")).size();
        // The answer is queued before Init(), since the message comes up inside that call.
        if (!row.says.isEmpty())
            script->answerMessage(MsgBox::Ok);
        fAdd& viewer = forms::fAdd();
        viewer.Init(platform::files::ProgramFolder::path() + QStringLiteral("\\Data\\Physics\\") + name, type, s("Материал"));
        const QStringList messages = script->texts(QStringLiteral("message")).mid(before_);
        // A row without a message expects an empty list, so an unexpected message fails the row as
        // well.
        EXPECT_TRUE(toldOnce(messages, row.says.isEmpty() ? QStringList() : QStringList{row.says}));
        EXPECT_EQ(viewer.window()->isVisible(), row.shown);
        // The attachment is only read.
        if (row.content) {
            EXPECT_EQ(folder.readBytes(relative), *row.content);
        }
        return viewer;
    }
    // The message of a file that cannot be shown.
    static QString cannotShow() { return state().Lang().Value(QStringLiteral("Added"), QStringLiteral("2")); }

private:
    qsizetype before_ = 0;
};

TEST_F(AttachmentsTest, DamagedTextAttachment) {
    const QByteArray sound = soundText();
    const Row rows[] = {
        {"sound", sound, QString(), true},
        {"missing", std::nullopt, s("Файл не найден"), false},
        // Not RTF: the viewer cannot show it.
        {"empty", QByteArray(), cannotShow(), false},
        // Shown as far as it goes.
        {"truncated", damage::truncated(sound), s("ohm.rtf обрезан: показано только то"), true},
        {"binary garbage", damage::garbage(), cannotShow(), false},
        {"UTF-16", damage::utf16(sound), cannotShow(), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const RowTimer timer(row.label);
        fAdd& viewer = open(row, QStringLiteral("ohm.rtf"), 0);
        // A refused attachment leaves no text to compare; open() has already checked its message
        // and that the viewer stays hidden.
        if (row.shown) {
            EXPECT_TRUE(viewer.RTB->Text().startsWith(s("Закон"))) << viewer.RTB->Text().toStdString();
        }
    }
}

// Unlike a cut text, a cut picture is expected to be refused as a whole, so only the sound row
// reaches the width check.
TEST_F(AttachmentsTest, DamagedPictureAttachment) {
    const QByteArray sound = soundPicture();
    const Row rows[] = {
        {"sound", sound, QString(), true},
        {"missing", std::nullopt, s("Файл не найден"), false},
        {"empty", QByteArray(), cannotShow(), false},
        {"truncated", damage::truncated(sound), cannotShow(), false},
        {"binary garbage", damage::garbage(), cannotShow(), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const RowTimer timer(row.label);
        fAdd& viewer = open(row, QStringLiteral("scheme.png"), 1);
        if (row.shown) {
            EXPECT_DOUBLE_EQ(viewer.IMG->Width(), 3000);
        }
    }
}

}  // namespace

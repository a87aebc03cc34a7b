// Damaged files of the look: the report style file, met at the finish, and a skin's Main.ini
// and pictures, met at the run start by the engine and the skinned controls.

#include "badinput/damage.h"
#include "badinput/damagedrunfixture.h"

#include "core/state.h"
#include "platform/text/codepage.h"
#include "platform/ui/interaction.h"
#include "platform/ui/label.h"
#include "testing/gf/gf.h"

#include "core/forms.h"

#include "toldonce.h"

#include <gtest/gtest.h>

#include <optional>

namespace MsgBox = platform::ui::MsgBox;
using platform::text::CodePage;

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

class LookFilesTest : public DamagedRunFixture {
protected:
    static QByteArray replaced(const QByteArray& sound, const char* from, const char* to) {
        return CodePage::encode(CodePage::decode(sound).replace(QString::fromUtf8(from), QString::fromUtf8(to)));
    }
};

TEST_F(LookFilesTest, DamagedReportStyle) {
    beginRow("sound");
    const QString file = QStringLiteral("Face/Default=RTW.cfg");
    const QByteArray sound = folder.readBytes(file);
    struct Row {
        const char* label;
        std::optional<QByteArray> content;
        // What the message says besides the file's name; empty: no message.
        QString says;
    };
    // The results title is the language's, whatever the style file holds.
    const QString title = s("Тестирование завершено\r\nРезультаты");
    const Row rows[] = {
        {"missing", std::nullopt, s("файла нет")},
        {"empty", QByteArray(), s("нет ключа [RTW.C] FONT")},
        {"truncated", damage::truncated(sound), s("нет ключа [RTW.6]")},
        {"binary garbage", damage::garbage(), s("нет ключа [RTW.C] FONT")},
        {"UTF-8", damage::utf8(sound), "UTF-8"},
        {"a size holds text", replaced(sound, "S=14", "S=big"), s("[RTW.6] S = \"big\" не число")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        beginRow(row.label);
        place(file, row.content);
        const auto before = files();
        ASSERT_TRUE(start());
        if (!row.says.isEmpty())
            talk().answerMessage(MsgBox::Ok);
        EXPECT_TRUE(finish());
        const QStringList messages = talk().texts("message");
        EXPECT_TRUE(toldOnce(messages, row.says.isEmpty() ? QStringList() : QStringList{"Default=RTW.cfg", row.says}));
        // The report shows all the same, the grade message first.
        EXPECT_EQ(forms::GF().PLab->Caption(), title);
        EXPECT_EQ(gradeShown(), s("Баллы: 2 из 2"));
        for (const QString& changed : changedFiles(before))
            EXPECT_TRUE(changed.startsWith("User/") || changed.startsWith("Zero/")) << changed.toStdString();
    }
}

TEST_F(LookFilesTest, DamagedSkin) {
    beginRow("sound");
    const QString file = QStringLiteral("Face/Sky/Main.ini");
    const QByteArray sound = folder.readBytes(file);
    struct Row {
        const char* label;
        QString file;
        std::optional<QByteArray> content;
        // What the messages say besides the file's name, in order; none: the skin shows.
        QStringList says;
        bool skinned;
    };
    const QString rich = s("[Rich.Main] K1: нет значения");
    const QString answerRow = s("[Link] H: нет значения");
    const QString form = s("[form] RGB.Red: нет значения");
    const Row rows[] = {
        // The rich-text frame, the answer row and the engine each report their first fault once
        // and show the plain look.
        {"missing", file, std::nullopt, {rich, answerRow, form}, false},
        {"empty", file, QByteArray(), {rich, answerRow, form}, false},
        // The sections before the cut are read; the answer rows and the scroll bar report.
        {"truncated", file, damage::truncated(sound), {s("[Link] OC: нет имени рисунка"), s("[Scroll] W: нет значения")}, true},
        {"binary garbage", file, damage::garbage(), {rich, answerRow, form}, false},
        {"UTF-8", file, damage::utf8(sound), {}, true},
        {"UTF-16", file, damage::utf16(sound), {rich, answerRow, form}, false},
        {"a colour holds text", file, replaced(sound, "RGB.Red=223", "RGB.Red=red"), {s("[form] RGB.Red: \"red\" не число")}, false},
        {"a row height holds text", file, replaced(sound, "H=495", "H=high"), {s("[Link] H: \"high\" не число")}, true},
        {"a picture is missing", "Face/Sky/option_on.png", std::nullopt, {s("[Link] OC: рисунок \"option_on.png\" не загружается")}, true},
        {"a picture is garbage", "Face/Sky/option_on.png", damage::garbage(), {s("[Link] OC: рисунок \"option_on.png\" не загружается")}, true},
        // A caption button skips every read that fails: it shows no picture.
        {"a button picture is garbage", "Face/Sky/button.png", damage::garbage(), {}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        beginRow(row.label);
        state().SkinName = QStringLiteral("Sky");
        place(row.file, row.content);
        const auto before = files();
        for (int i = 0; i < row.says.size(); ++i)
            talk().answerMessage(MsgBox::Ok);
        ASSERT_TRUE(start());
        EXPECT_EQ(forms::GF().skinned(), row.skinned);
        EXPECT_TRUE(finish());
        const QStringList messages = talk().texts("message");
        EXPECT_EQ(messages.size(), row.says.size()) << messages.join(" | ").toStdString();
        for (qsizetype i = 0; i < row.says.size(); ++i) {
            EXPECT_TRUE(messages.value(i).contains(folder.file(file) + ", " + row.says[i])) << messages.join(" | ").toStdString();
        }
        for (const QString& changed : changedFiles(before))
            EXPECT_TRUE(changed.startsWith("User/") || changed.startsWith("Zero/")) << changed.toStdString();
    }
}

}  // namespace

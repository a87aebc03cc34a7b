// Damaged settings and language files met at start-up (Main).

#include "badinput/damage.h"
#include "badinput/rowtimer.h"

#include "app/startup.h"
#include "core/forms.h"
#include "core/state.h"
#include "platform/files/clsini.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/interaction.h"
#include "testing/bf/bf.h"

#include "support/programfixture.h"

#include <QFile>

#include "toldonce.h"

#include <gtest/gtest.h>

#include <optional>

namespace MsgBox = platform::ui::MsgBox;

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

class StartupFilesTest : public ProgramDataFixture {
protected:
    const QString sysIni = QStringLiteral("Zero/Sys.ini");
    const QString russian = QStringLiteral("Zero/Russian=LANG.TXT");

    // Starts the program on a file as the row gives it (none: the file is missing); true when
    // the program went on. Every message is acknowledged; the entry form, when it opens, is
    // closed again at once and leaves the caption of its start button.
    bool startWith(const QString& file, const std::optional<QByteArray>& content, const QString& commandLine,
                   int messages, bool entryForm) {
        resetState();
        forms::discardAll();
        if (content)
            folder.writeBytes(file, *content);
        else
            QFile::remove(folder.file(file));
        for (int i = 0; i < messages; ++i)
            script->answerMessage(MsgBox::Ok);
        startButton_.clear();
        if (entryForm)
            script->onModal(QStringLiteral("BF"), [this](platform::ui::Form& bf) {
                startButton_ = static_cast<BF&>(bf).Com3->Caption();
                bf.unload();
            });
        try {
            Main(commandLine);
        } catch (const platform::ui::ProgramEnded& end) {
            EXPECT_NE(end.exitCode, 0);
            return false;
        }
        return true;
    }
    void rowStarts() { messagesBefore_ = static_cast<int>(script->texts(QStringLiteral("message")).size()); }
    QStringList rowMessages() const { return script->texts(QStringLiteral("message")).mid(messagesBefore_); }
    QString startButton() const { return startButton_; }

private:
    int messagesBefore_ = 0;
    QString startButton_;
};

TEST_F(StartupFilesTest, DamagedSettingsFile) {
    const QByteArray sound = folder.readBytes(sysIni);
    QByteArray textForLogs = sound;
    textForLogs.replace("Logs=1", "Logs=on");
    QByteArray lettersForPassword = sound;
    lettersForPassword.replace("DoVe=1956158315571461150214591762", "DoVe=abcdefghijkl");
    // Names that lead out of the program's folders; the language file there exists.
    folder.writeBytes(QStringLiteral("Outside=LANG.TXT"), folder.readBytes(russian));
    QByteArray languageElsewhere = sound;
    languageElsewhere.replace("ILang=Russian", "ILang=../Outside");
    QByteArray skinElsewhere = sound;
    skinElsewhere.replace("Skin=Sky", "Skin=../Face/Sky");
    struct Row {
        const char* label;
        std::optional<QByteArray> content;
        QString commandLine;
        bool goesOn;
        // What the one message says besides the file's name; empty: no message.
        QStringList says;
        bool logsOn;
        bool languageLoaded;
        QString skin = QStringLiteral("Sky");
    };
    const Row rows[] = {
        {"missing", std::nullopt, QString(), false, {s("Не найден файл настроек")}, true, false},
        {"empty", QByteArray(), QString(), true, {"[Advance] Logs", "[Advance] Skin", "[Advance] ILang"}, true, false, QString()},
        {"truncated in the language name", sound.left(sound.indexOf("ILang=") + 9), QString(), true,
         {"Rus=LANG.TXT"}, true, false},
        {"binary garbage", damage::garbage(), QString(), true, {"[Advance] Logs", "[Advance] ILang"}, true, false, QString()},
        {"UTF-8", damage::utf8(sound), QString(), true, {"UTF-8"}, true, true},
        {"Logs holds text", textForLogs, QString(), true, {"\"on\""}, true, true},
        // No password matches: the password prompt follows.
        {"the password holds letters", lettersForPassword, QStringLiteral("ADMIN:pa;"), true, {}, true, true},
        // The settings window takes neither; the start takes no more.
        {"the language is a path", languageElsewhere, QString(), true, {"[Advance] ILang", "../Outside"}, true, false},
        {"the skin is a path", skinElsewhere, QString(), true, {"[Advance] Skin", "../Face/Sky"}, true, true, QString()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const RowTimer timer(row.label);
        rowStarts();
        const bool wentOn =
            startWith(sysIni, row.content, row.commandLine, row.says.isEmpty() ? 0 : 1, row.goesOn && row.commandLine.isEmpty());
        EXPECT_EQ(wentOn, row.goesOn);
        const QStringList messages = rowMessages();
        EXPECT_TRUE(toldOnce(messages, row.says.isEmpty() ? QStringList() : QStringList{folder.file(sysIni)} + row.says));
        if (wentOn) {
            EXPECT_EQ(state().RunMode, row.commandLine.isEmpty() ? 0 : 127);
            EXPECT_TRUE(state().AdminToken.isEmpty());
            EXPECT_EQ(state().LogsOn, row.logsOn);
            EXPECT_EQ(state().Lang().SectionsCount() > 0, row.languageLoaded);
            EXPECT_EQ(state().SkinName, row.skin);
        }
        // The damaged file is only read.
        if (row.content) {
            EXPECT_EQ(folder.readBytes(sysIni), *row.content);
        }
    }
}

TEST_F(StartupFilesTest, DamagedLanguageFile) {
    const QByteArray sound = folder.readBytes(russian);
    const QString missing = ClsINI::missing();
    const QString start = s("Начать тест");  // [BGF] 007.C, near the file's start
    const QString last = s("Не удалось");    // the start of [Added] 2, the file's last text
    struct Row {
        const char* label;
        std::optional<QByteArray> content;
        // What the one message says besides the file's name; empty: no message.
        QString says;
        // The entry form's start button, and the file's last text.
        QString startButton;
        QString lastText;
    };
    const Row rows[] = {
        // A language file that does not exist loads as an empty model.
        {"missing", std::nullopt, s("нет файла языка"), missing, missing},
        // A missing key reads as the missing value; a file without a window's texts is named.
        {"empty", QByteArray(), s("нет ни одного раздела"), missing, missing},
        {"truncated", damage::truncated(sound), QString(), start, missing},
        {"binary garbage", damage::garbage(), s("нет ни одного раздела"), missing, missing},
        {"UTF-8", damage::utf8(sound), "UTF-8", start, last},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const RowTimer timer(row.label);
        rowStarts();
        EXPECT_TRUE(startWith(russian, row.content, QString(), row.says.isEmpty() ? 0 : 1, true));
        const QStringList messages = rowMessages();
        EXPECT_TRUE(toldOnce(messages, row.says.isEmpty() ? QStringList() : QStringList{folder.file(russian), row.says}));
        EXPECT_EQ(startButton(), row.startButton);
        EXPECT_EQ(state().Lang().Value(QStringLiteral("Added"), QStringLiteral("2")).left(10), row.lastText);
        if (row.content) {
            EXPECT_EQ(folder.readBytes(russian), *row.content);
        }
    }
}

}  // namespace

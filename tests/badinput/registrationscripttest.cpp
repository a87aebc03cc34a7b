// A damaged registration script, met when a student registers: the entry form's Register
// button builds the registration form from it, the student fills in what the form offers and
// presses Done, and the entry form registers what comes back.

#include "badinput/damage.h"
#include "badinput/rowtimer.h"

#include "core/forms.h"
#include "core/state.h"
#include "platform/files/clsini.h"
#include "platform/files/programfolder.h"
#include "platform/text/codepage.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/interaction.h"
#include "platform/ui/label.h"
#include "platform/ui/textbox.h"
#include "testing/bf/bf.h"
#include "testing/nf/nf.h"

#include "support/programfixture.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace MsgBox = platform::ui::MsgBox;
using platform::text::CodePage;

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

class RegistrationScriptTest : public ProgramDataFixture {
protected:
    const QString script_ = QStringLiteral("Zero/REG=RA.txt");

    // Registers a student through the form the script gives: the name and the group go into
    // the first two input boxes there are. The form may show a message before it opens; the
    // entry form shows one when it is closed. Returns the first label's caption, and the
    // messages of the registration.
    struct Registration {
        QString firstLabel;
        QStringList messages;
    };
    Registration registerStudent(bool formMessage) {
        forms::discardAll();
        resetState();
        state().Lang().setFileName(platform::files::ProgramFolder::path() + QStringLiteral("\\Zero\\Russian=LANG.TXT"));
        const qsizetype before = script->texts(QStringLiteral("message")).size();
        if (formMessage)
            script->answerMessage(MsgBox::Ok);
        Registration result;
        script->onModal(QStringLiteral("NF"), [&result](platform::ui::Form& form) {
            auto& nf = static_cast<NF&>(form);
            if (nf.count(ControlKind::Label) > 0)
                result.firstLabel = nf.LBL(1).Caption();
            const QString typed[] = {s("Анна"), s("11Б")};
            for (int i = 1; i <= 2 && i <= nf.count(ControlKind::InputBox); ++i)
                for (const QChar c : typed[i - 1])
                    QTest::sendKeyEvent(QTest::Click, nf.INP(i).widget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
            nf.Com1->press();
        });
        script->answerMessage(MsgBox::Ok);
        BF& bf = forms::BF();
        bf.Show();
        bf.Com2->press();
        result.messages = script->texts(QStringLiteral("message")).mid(before);
        return result;
    }
};

TEST_F(RegistrationScriptTest, DamagedRegistrationScript) {
    const QByteArray sound = folder.readBytes(script_);
    QByteArray textForNumber = sound;
    textForNumber.replace("AX=120;AY=120;", "AX=left;AY=120;");
    struct Row {
        const char* label;
        std::optional<QByteArray> content;
        // What the form's message says before it opens (empty: none), and the entry form's.
        QString formSays;
        QString entrySays;
        QString firstLabel;
        // Whether the student is registered.
        bool registered;
    };
    // A script in the code page whose bytes also form UTF-8 ("Р№" is D0 B9, "й" in UTF-8).
    const QString looksUtf8 = s("Р№ ТЁ Ы«Я»");
    const QByteArray utf8Bytes = platform::text::CodePage::encode(
        s("ATRS=NAME:%NAME_GROUP:%GROUP_;AX=120;AY=120;NEW=LBL;W=6285;H=255;TXT=") + looksUtf8 +
        s(";ANL;AX=120;APY=225;NEW=INP;W=3405;H=315;SCRIPT=RETURN:NAME;ANL;AX=120;APY=225;NEW=INP;W=3405;H=315;"
          "SCRIPT=RETURN:GROUP;"));
    const QString heading = s("Заполните поля и нажмите «Готово».");
    const QString noFields = s("не заполняет поля NAME и GROUP");
    const Row rows[] = {
        {"sound", sound, QString(), s("Регистрация завершена"), heading, true},
        {"missing", std::nullopt, s("Нет файла сценария"), noFields, QString(), false},
        // Nothing to build: only Done and Quit, and Done gives the template back unchanged.
        {"empty", QByteArray(), QString(), noFields, QString(), false},
        // Text after the last ";" is ignored: the form lacks the group.
        {"truncated", damage::truncated(sound), QString(), s("не заполняет поле GROUP"), heading, false},
        // Garbage makes no statement the reader knows, and it passes those over silently.
        {"binary garbage", damage::garbage(), QString(), noFields, QString(), false},
        {"UTF-8", damage::utf8(sound), "UTF-8", s("Регистрация завершена"), heading, true},
        {"code page that forms UTF-8", utf8Bytes, QString(), s("Регистрация завершена"), looksUtf8, true},
        {"a number holds text", textForNumber, s("«AX=left»"), s("Регистрация завершена"), heading, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const RowTimer timer(row.label);
        QDir(folder.file("User")).removeRecursively();
        QDir().mkpath(folder.file("User"));
        if (row.content)
            folder.writeBytes(script_, *row.content);
        else
            QFile::remove(folder.file(script_));
        const Registration done = registerStudent(!row.formSays.isEmpty());
        const QString all = done.messages.join(" | ");
        EXPECT_EQ(done.messages.size(), row.formSays.isEmpty() ? 1 : 2) << all.toStdString();
        if (!row.formSays.isEmpty()) {
            EXPECT_TRUE(done.messages.value(0).contains(row.formSays)) << all.toStdString();
            EXPECT_TRUE(done.messages.value(0).contains("REG=RA.txt")) << all.toStdString();
        }
        EXPECT_TRUE(done.messages.last().contains(row.entrySays)) << all.toStdString();
        // A script that cannot register anybody is named.
        if (!row.registered) {
            EXPECT_TRUE(done.messages.last().contains("REG=RA.txt")) << all.toStdString();
        }
        EXPECT_EQ(done.firstLabel, row.firstLabel);
        EXPECT_EQ(folder.exists(s("User/11Б/Анна/W--W.cfg")), row.registered);
        if (!row.registered) {
            EXPECT_TRUE(QDir(folder.file("User")).isEmpty());
        }
        if (row.content) {
            EXPECT_EQ(folder.readBytes(script_), *row.content);
        }
    }
}

}  // namespace

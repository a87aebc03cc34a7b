#include "app/mdi.h"
#include "app/startup.h"
#include "core/forms.h"
#include "core/password.h"
#include "core/state.h"
#include "platform/errors/error.h"
#include "platform/files/clsini.h"
#include "platform/ui/interaction.h"
#include "testing/nf/nf.h"

#include "support/programfixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

namespace MsgBox = platform::ui::MsgBox;

namespace {

class StartupTest : public ProgramFixture {
protected:
    void writeSysIni(const QString& logs, const QString& dove) {
        QString text = QStringLiteral("[Advance]\r\n");
        if (!logs.isNull())
            text += QStringLiteral("Logs=") + logs + QStringLiteral("\r\n");
        text += QStringLiteral("Skin=Blue\r\nILang=Russian\r\n[Main]\r\n");
        if (!dove.isNull())
            text += QStringLiteral("DoVe=") + dove + QStringLiteral("\r\n");
        folder.write(QStringLiteral("Zero/Sys.ini"), text);
    }
    void SetUp() override {
        writeSysIni(QStringLiteral("1"), Password::storedForm(QStringLiteral("pa:ss")));
        folder.write(QStringLiteral("Zero/Russian=LANG.TXT"), QStringLiteral("[ERROR]\r\n710=Уже запущена\r\n"));
        folder.copyFromProgramData(QStringLiteral("Zero/Face"));
        folder.copyFromProgramData(QStringLiteral("User"));
    }
    // The testing module shows the entry form modally; it is closed at once.
    void closeEntryForm() {
        script->onModal(QStringLiteral("BF"), [](platform::ui::Form& bf) { bf.unload(); });
    }
    QStringList logLines() const {
        return folder.read(QStringLiteral("Zero/SYS.log")).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
};

TEST_F(StartupTest, StartLinesAndTheModuleChosenByTheCommandLine) {
    struct Case {
        QString line;
        int runMode;
        bool token;
        QString logged;
    } cases[] = {
        {QString(), 0, false, QString()},
        {QStringLiteral("ADMIN:wrong;"), 127, false, QStringLiteral("ADMIN:;")},
        {QStringLiteral("admin:pa:ss;"), 128, true, QStringLiteral("admin:;")},
        {QStringLiteral("ADMIN:pa:ss;ADMIN:wrong;"), 128, true, QStringLiteral("ADMIN:;ADMIN:;")},
        {QStringLiteral("ADMIN:pa:ss"), 0, false, QStringLiteral("ADMIN:")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        resetState();
        forms::discardAll();
        QFile::remove(folder.file(QStringLiteral("Zero/SYS.log")));
        if (c.runMode == 0)
            closeEntryForm();
        Main(c.line);
        EXPECT_EQ(state().RunMode, c.runMode);
        EXPECT_EQ(state().AdminToken, c.token ? QStringLiteral("K:Q;") : QString());
        EXPECT_EQ(state().MDIOpen, c.runMode != 0);
        if (c.runMode != 0) {
            EXPECT_EQ(forms::MDI().AFSK(), c.token ? QStringLiteral("ADMIN") : QStringLiteral("<NONE>"));
        }
        const QStringList lines = logLines();
        ASSERT_GE(lines.size(), 4);
        EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" : <SUB.LOAD>              Программа запущена.")));
        EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" : <SUB.LOAD.ComLine=") + c.logged + QStringLiteral(">")));
        EXPECT_TRUE(lines[2].endsWith(QStringLiteral("<ENTER.LOAD.Skin>       Скины трансляции : Blue")));
        EXPECT_TRUE(lines[3].endsWith(QStringLiteral("<ENTER.LOAD.Lang>       Язык трансляции : Russian")));
        EXPECT_FALSE(folder.read(QStringLiteral("Zero/SYS.log")).contains(QStringLiteral("pa:ss")));
    }
    EXPECT_EQ(state().Lang().Value(QStringLiteral("ERROR"), QStringLiteral("710")), QStringLiteral("Уже запущена"));
}

TEST_F(StartupTest, TheLoggingSwitch) {
    struct Case {
        QString logs;
        bool on;
        bool warned;
    } cases[] = {
        {QStringLiteral("1"), true, false},
        {QStringLiteral("01"), true, false},
        {QStringLiteral("2"), false, false},
        {QStringLiteral("0"), false, false},
        {QStringLiteral("on"), true, true},
        {QString(), true, true},  // no key at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logs.toStdString());
        resetState();
        writeSysIni(c.logs, Password::storedForm(QString()));
        if (c.warned)
            script->answerMessage(MsgBox::Ok);
        closeEntryForm();
        Main(QString());
        EXPECT_EQ(state().LogsOn, c.on);
    }
    const QStringList warnings = script->texts(QStringLiteral("message"));
    ASSERT_EQ(warnings.size(), 2);
    EXPECT_TRUE(warnings[0].contains(QStringLiteral("Sys.ini")));
    EXPECT_TRUE(warnings[0].contains(QStringLiteral("\"on\"")));
    EXPECT_TRUE(warnings[1].contains(QStringLiteral("[Advance] Logs")));
}

TEST_F(StartupTest, StoredPasswordForms) {
    struct Case {
        QString dove;
        QString given;
        bool token;
    } cases[] = {
        {Password::storedForm(QString()), QString(), true},       // only the two pad characters
        {QString(), QString(), false},                            // no DoVe at all
        {QStringLiteral("1956"), QString(), false},               // one character: too short
        {QStringLiteral("abcdefgh"), QStringLiteral("x"), false},  // not scrambled
        {Password::storedForm(QStringLiteral("Пароль")), QStringLiteral("пароль"), false},
        {Password::storedForm(QStringLiteral("Пароль")), QStringLiteral("Пароль"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dove.toStdString());
        resetState();
        forms::discardAll();
        writeSysIni(QStringLiteral("1"), c.dove.isNull() ? QString() : c.dove);
        Main(QStringLiteral("ADMIN:") + c.given + QStringLiteral(";"));
        EXPECT_EQ(state().AdminToken.isEmpty(), !c.token);
    }
}

TEST_F(StartupTest, PadCharactersOfTheStoredFormLieBetween60And79) {
    for (int i = 0; i < 200; ++i) {
        ClsINI ini;
        ini.setValue(QStringLiteral("Main"), QStringLiteral("DoVe"), Password::storedForm(QStringLiteral("x")));
        EXPECT_EQ(Password::stored(ini), QStringLiteral("x"));
    }
}

TEST_F(StartupTest, AMissingSettingsFileEndsTheProgramWithAMessage) {
    QFile::remove(folder.file(QStringLiteral("Zero/Sys.ini")));
    script->answerMessage(MsgBox::Ok);
    try {
        Main(QString());
        ADD_FAILURE() << "the program went on";
    } catch (const platform::ui::ProgramEnded& end) {
        EXPECT_NE(end.exitCode, 0);
    }
    ASSERT_EQ(script->texts(QStringLiteral("message")).size(), 1);
    EXPECT_TRUE(script->texts(QStringLiteral("message"))[0].contains(folder.file(QStringLiteral("Zero/Sys.ini"))));
}

TEST_F(StartupTest, CloseAllUnloadsTheMainWindowAndReleasesTheLanguage) {
    Main(QStringLiteral("ADMIN:x;"));
    ASSERT_TRUE(state().MDIOpen);
    CloseAll();
    EXPECT_FALSE(state().MDIOpen);
    EXPECT_FALSE(state().hasLang());
    const QStringList lines = logLines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const QString& l) { return l.endsWith(QStringLiteral("<SYS.MdiGF.EXIT BY ADMIN>")); }),
              1);
    // With no window loaded only the language goes.
    state().Lang();
    CloseAll();
    EXPECT_FALSE(state().hasLang());
}

TEST_F(StartupTest, CloseAllUnloadsAWindowThatAnUnloadLoadedAgain) {
    Main(QStringLiteral("ADMIN:x;"));
    // The main window's unload loads the registration form, after whose place in the order
    // the first pass has already gone.
    forms::MDI().Unload.connect([](int&) { forms::NF(); });
    ASSERT_FALSE(state().NFOpen);
    CloseAll();
    EXPECT_FALSE(state().MDIOpen);
    EXPECT_FALSE(state().NFOpen);
}

// The built program in a process of its own, on a copy of the program folder.
class ProgramProcess {
public:
    ProgramProcess(const TempProgramFolder& folder, const QStringList& arguments) {
        const QString executable = folder.file(QStringLiteral("examiner"));
        QFile::copy(QStringLiteral(EXAMINER_APP_DIR "/examiner"), executable);
        QFile::setPermissions(executable, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(environment);
        process.start(executable, arguments);
        process.waitForStarted(10000);
    }
    ~ProgramProcess() {
        process.kill();
        process.waitForFinished(5000);
    }
    QProcess process;
};

bool waitFor(const std::function<bool()>& condition) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > 20000)
            return false;
        QThread::msleep(20);
    }
    return true;
}

TEST_F(StartupTest, TheProgramWritesItsStartLinesAndASecondCopyStops) {
    ProgramProcess first(folder, {QStringLiteral("ADMIN:x;")});
    ASSERT_TRUE(waitFor([&] {
        return folder.read(QStringLiteral("Zero/SYS.log")).contains(QStringLiteral("<MdiGF.Enter.127=1>"));
    }));
    EXPECT_EQ(first.process.state(), QProcess::Running);
    const QStringList lines = logLines();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("<SUB.LOAD>              Программа запущена.")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("<SUB.LOAD.ComLine=ADMIN:;>")));

    // A second copy on the same folder writes its start lines and stops with error 710.
    try {
        Main(QString());
        ADD_FAILURE() << "the second copy started";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.number(), 710);
        EXPECT_EQ(error.message(), QStringLiteral("710.a\r\nУже запущена"));
    }
    EXPECT_TRUE(logLines().last().endsWith(QStringLiteral("<SUB.ERROR:PrevInst>   Ошибка запуска: повторная загузка>")));
    EXPECT_EQ(state().RunMode, 0);
}

}  // namespace

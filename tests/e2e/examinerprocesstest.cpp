// The built program in a process of its own, on a copy of the program folder: the testing
// module shows the entry form and waits; told to end, the process ends, and the next start is
// not taken for a second copy.

#include "e2e/studentroad.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

class ExaminerProcessTest : public StudentRoad {
protected:
    void SetUp() override {
        executable = folder.file(QStringLiteral("examiner"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(EXAMINER_APP_DIR "/examiner"), executable));
        QFile::setPermissions(executable, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void start(QProcess& process) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(environment);
        process.start(executable, QStringList());
        ASSERT_TRUE(process.waitForStarted(10000)) << process.errorString().toStdString();
    }

    // Waits until the trace log holds the line that ends the entry form's load that many times.
    bool entryFormLoaded(int times) const {
        const QString done = s("<ENTER.LOAD:Comlpete>   Загузка модуля тестирования завершена.");
        QElapsedTimer timer;
        timer.start();
        while (traceLog().count(done) < times) {
            if (timer.elapsed() > 20000)
                return false;
            QThread::msleep(20);
        }
        return true;
    }

    QString executable;
};

TEST_F(ExaminerProcessTest, TheTestingModuleShowsTheEntryFormAndTheProgramEndsWhenTold) {
    QProcess first;
    start(first);
    ASSERT_TRUE(entryFormLoaded(1)) << traceLog().join(u'\n').toStdString() << first.readAllStandardError().toStdString();
    EXPECT_EQ(traceLog(),
              (QStringList{s("<SUB.LOAD>              Программа запущена."), s("<SUB.LOAD.ComLine=>"),
                           s("<ENTER.LOAD.Skin>       Скины трансляции : Sky"), s("<ENTER.LOAD.Lang>       Язык трансляции : Russian"),
                           QString(45, u'='), s("<ENTER.LOAD:LOAD>       Загрузка модуля тестирования."),
                           s("<ENTER.LOAD.Test Found> Тест Загружен : География"),
                           s("<ENTER.LOAD.Test Found> Тест Загружен : Математика"),
                           s("<ENTER.LOAD.Test Found> Тест Загружен : Русский язык"),
                           s("<ENTER.LOAD.Tests Alls> Всего тестов загружено : 3"),
                           s("<ENTER.LOAD:Comlpete>   Загузка модуля тестирования завершена.")}));
    // The entry form waits for the student.
    EXPECT_FALSE(first.waitForFinished(500));
    EXPECT_EQ(first.state(), QProcess::Running);

    first.terminate();
    ASSERT_TRUE(first.waitForFinished(10000));
    EXPECT_EQ(first.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(first.exitCode(), SIGTERM);

    // The program that was told to end holds no lock: the next start shows the entry form.
    QProcess second;
    start(second);
    ASSERT_TRUE(entryFormLoaded(2)) << traceLog().join(u'\n').toStdString() << second.readAllStandardError().toStdString();
    EXPECT_FALSE(traceLog().join(u'\n').contains(QStringLiteral("PrevInst")));
    second.terminate();
    EXPECT_TRUE(second.waitForFinished(10000));
}

}  // namespace

/*
 * Runs the layout tool as a separate process on folders made in a temporary directory and compares
 * the files it leaves. A plain run takes source, stage and program folders; an install run takes
 * only stage and program. Source texts are UTF-8 with LF while the program folder holds code page
 * text with CR LF, so the helpers convert in both directions. Both tests follow one contrast:
 * language files are replaced, with a changed one kept beside, and settings stay.
 */
#include "platform/text/codepage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::text::CodePage;

namespace {

class LayoutTest : public ::testing::Test {
protected:
    QString path(const QString& relative) const { return dir_.path() + u'/' + relative; }

    // Makes the parent folders as needed, so a test can name a path in a tree that does not exist
    // yet. A failed ASSERT marks the test as failed but returns from this helper only.
    void write(const QString& relative, const QByteArray& bytes) const {
        QDir().mkpath(QFileInfo(path(relative)).absolutePath());
        QFile out(path(relative));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
    }
    // A text file of the repo: UTF-8 with LF.
    void writeSource(const QString& name, const char* text) const { write(QStringLiteral("source/Zero/") + name, text); }

    // The marker for a file that cannot be opened keeps it apart from an empty one in a failed
    // comparison.
    QByteArray read(const QString& relative) const {
        QFile in(path(relative));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(none)");
    }
    // A file of the program folder as the program reads it.
    QString program(const QString& name) const {
        return CodePage::toLf(CodePage::decode(read(QStringLiteral("program/Zero/") + name)));
    }
    void setProgram(const QString& name, const QString& text) const {
        write(QStringLiteral("program/Zero/") + name, CodePage::encode(CodePage::toCrLf(text)));
    }

    void runTool(const QStringList& arguments) const {
        QProcess tool;
        // The build must define this macro as a string literal, the path of the tool to run.
        tool.start(QStringLiteral(EXAMINER_LAYOUT_TOOL), arguments);
        // False also when the tool could not be started, so the exit code below is read only from
        // a process that ended.
        ASSERT_TRUE(tool.waitForFinished(30000));
        ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    }
    void layOut() const { runTool({path(QStringLiteral("source")), path(QStringLiteral("stage")), path(QStringLiteral("program"))}); }
    void install() const { runTool({QStringLiteral("--install"), path(QStringLiteral("stage")), path(QStringLiteral("program"))}); }

    // Each test has its own fixture object and so its own folder, which is deleted with it.
    QTemporaryDir dir_;
};

const QString Language = QStringLiteral("Russian=LANG.TXT");
const QString Settings = QStringLiteral("Sys.ini");

}  // namespace

// A rebuild brings new texts into the language files of a program folder made before, and
// leaves the school's settings as they are; a language file the school changed is kept beside.
TEST_F(LayoutTest, LanguageFilesComeUpToDateAndEverythingElseStays) {
    writeSource(Language, "[NGF]\nS6=Регистрация\n");
    writeSource(Settings, "[Main]\nILang=Russian\n");
    layOut();
    // Compared as raw bytes, since program() would hide the line ends and the encoding.
    EXPECT_EQ(read(QStringLiteral("program/Zero/") + Language), CodePage::encode(QStringLiteral("[NGF]\r\nS6=Регистрация\r\n")));

    setProgram(Settings, QStringLiteral("[Main]\nILang=English\n"));
    writeSource(Language, "[NGF]\nS6=Регистрация\nS1=Готово\n");
    writeSource(Settings, "[Main]\nILang=Russian\nSkin=Sky\n");
    layOut();
    EXPECT_EQ(program(Language), QStringLiteral("[NGF]\nS6=Регистрация\nS1=Готово\n"));
    EXPECT_EQ(program(Settings), QStringLiteral("[Main]\nILang=English\n"));
    // The school did not touch the language file between the two runs, so it is replaced with no
    // copy kept.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("program/Zero/")) + Language + QStringLiteral(".old")));

    // Each pass edits the program's file and lays out the same source again. The first edit goes
    // to .old; the second goes to .old.2, because .old is taken and must not be overwritten.
    for (const char* edit : {"[NGF]\nS6=Запись\nS1=Готово\n", "[NGF]\nS6=Вход\nS1=Готово\n"}) {
        SCOPED_TRACE(edit);
        setProgram(Language, QString::fromUtf8(edit));
        writeSource(Language, "[NGF]\nS6=Регистрация\nS1=Готово\nS2=Выйти\n");
        layOut();
        EXPECT_EQ(program(Language), QStringLiteral("[NGF]\nS6=Регистрация\nS1=Готово\nS2=Выйти\n"));
    }
    EXPECT_EQ(program(Language + QStringLiteral(".old")), QStringLiteral("[NGF]\nS6=Запись\nS1=Готово\n"));
    EXPECT_EQ(program(Language + QStringLiteral(".old.2")), QStringLiteral("[NGF]\nS6=Вход\nS1=Готово\n"));
    // With no edit since the last run, a further run must not add another copy.
    layOut();
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("program/Zero/")) + Language + QStringLiteral(".old.3")));
}

// Installing again over an installed folder adds what it lacks, keeps the school's settings
// and brings the language files (keeping the earlier one beside) and Qt's translations up to
// date.
TEST_F(LayoutTest, AnInstallKeepsTheInstalledFolderAndBringsItsLanguageFilesUpToDate) {
    // The stage is filled by hand, already in the program's encoding, because an install reads no
    // source folder.
    write(QStringLiteral("stage/Zero/") + Language, CodePage::encode(QStringLiteral("[NGF]\r\nS1=Готово\r\n")));
    write(QStringLiteral("stage/Zero/") + Settings, "[Main]\r\nILang=Russian\r\n");
    QDir().mkpath(path(QStringLiteral("stage/User")));
    write(QStringLiteral("stage/translations/qtbase_ru.qm"), "new");
    write(QStringLiteral("program/translations/qtbase_ru.qm"), "old");
    setProgram(Language, QStringLiteral("[NGF]\nS6=Регистрация\n"));
    setProgram(Settings, QStringLiteral("[Main]\nILang=English\n"));

    install();
    EXPECT_EQ(program(Language), QStringLiteral("[NGF]\nS1=Готово\n"));
    // The file is replaced whole, not merged: S6 survives only in the copy.
    EXPECT_EQ(program(Language + QStringLiteral(".old")), QStringLiteral("[NGF]\nS6=Регистрация\n"));
    EXPECT_EQ(program(Settings), QStringLiteral("[Main]\nILang=English\n"));
    // An empty folder of the stage must be created too.
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("program/User"))).isDir());
    EXPECT_EQ(read(QStringLiteral("program/translations/qtbase_ru.qm")), "new");
}

#pragma once

#include "controls/zqlist/zqlist.h"
#include "core/forms.h"
#include "core/langtext.h"
#include "core/state.h"
#include "platform/files/clsini.h"
#include "platform/files/filesystem.h"
#include "platform/files/programfolder.h"
#include "platform/ui/combobox.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/listbox.h"
#include "platform/ui/textbox.h"
#include "testing/bf/bf.h"

#include "support/programfixture.h"

#include <QDir>
#include <QTest>

// The entry form on a copy of the program folder with the Russian texts, and only the folders
// of groups, students and tests that a test asks for.
class BFFixture : public ProgramDataFixture {
protected:
    BFFixture() {
        state().Lang().setFileName(platform::files::ProgramFolder::path() + QStringLiteral("\\Zero\\Russian=LANG.TXT"));
        for (const char* tree : {"Data", "User"}) {
            QDir(folder.file(QLatin1String(tree))).removeRecursively();
            makeFolders({QLatin1String(tree)});
        }
    }

    // Empty folders inside the program folder ("User/10A/Ivan").
    void makeFolders(const QStringList& relatives) const {
        for (const QString& relative : relatives)
            QDir().mkpath(folder.file(relative));
    }
    // A test folder with question files of those names.
    void makeTest(const QString& test, const QStringList& files) const {
        makeFolders({QStringLiteral("Data/") + test});
        for (const QString& file : files)
            folder.write(QStringLiteral("Data/") + test + QStringLiteral("/") + file, QStringLiteral("question"));
    }

    // A sample test of the program's data, with its question files.
    void copySampleTest(const QString& test) const {
        platform::files::FileSystem::copyFolder(QStringLiteral(EXAMINER_STAGE_DIR "/Data/") + test,
                                                folder.file(QStringLiteral("Data/") + test), false);
    }

    // The entry form, loaded and shown (not modally).
    BF& open() {
        BF& bf = forms::BF();
        bf.Show();
        return bf;
    }

    // Types the text key by key into a box (any characters, not only Latin ones).
    static void type(zqList& list, const QString& text) {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, list.TXT()->widget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // Empties the box with the keyboard and types the text.
    static void retype(zqList& list, const QString& text) {
        QTest::keyClick(list.TXT()->widget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(list.TXT()->widget(), Qt::Key_Delete);
        type(list, text);
    }
    static void click(platform::ui::Control& control) { QTest::mouseClick(control.widget(), Qt::LeftButton); }

    // What a list box shows, top to bottom.
    static QStringList shown(const zqList& list) {
        QStringList entries;
        for (int i = 0; i < list.LST()->ListCount(); ++i)
            entries << list.LST()->List(i);
        return entries;
    }
    // Every item of a list, listed or not.
    static QStringList items(const zqList& list) {
        QStringList entries;
        for (int i = 0; i < list.Count(); ++i)
            entries << list.List(i);
        return entries;
    }
    static QStringList tests(const BF& bf) {
        QStringList entries;
        for (int i = 0; i < bf.cbT->ListCount(); ++i)
            entries << bf.cbT->List(i);
        return entries;
    }

    static QString language(int n) { return LangText(QStringLiteral("BGF"), QStringLiteral("S"), n); }

    // The trace log's lines without their stamps.
    QStringList traceTags() const {
        QStringList tags;
        for (const QString& line : folder.read(QStringLiteral("Zero/SYS.log")).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
            const qsizetype stamp = line.indexOf(QStringLiteral(" : <"));
            tags << (stamp < 0 ? line : line.mid(stamp + 3));
        }
        return tags;
    }
};

#include "authoring/steps/attachmentsstep.h"
#include "controls/zqgrid/zqgrid.h"
#include "core/scramble.h"
#include "core/state.h"
#include "platform/files/clsini.h"
#include "platform/files/programfolder.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/interaction.h"
#include "platform/ui/menu.h"
#include "platform/ui/textbox.h"

#include "stepfixture.h"
#include "support/printers.h"
#include "support/programfixture.h"

#include <gtest/gtest.h>

using platform::files::ProgramFolder;
namespace MsgBox = platform::ui::MsgBox;

namespace {

// The parts are the scrambled path, "$", the type, the scrambled caption and ">". The type has to
// be a single digit, because decoded() takes one character for it and treats the rest as the
// caption.
QString record(const QString& path, int type, const QString& caption) {
    return ScrambleText(path, true) + u'$' + QString::number(type) + ScrambleText(caption, true) + u'>';
}

// A list with its records unscrambled: path, type digit and caption, "|" between, per record.
QStringList decoded(const QString& list) {
    QStringList records = list.split(u'>');
    // The ">" after the last record leaves an empty piece at the end of the split. An empty list
    // is that one piece, so it decodes to no records.
    records.removeLast();
    for (QString& r : records) {
        const qsizetype mark = r.indexOf(u'$');
        r = UnscrambleText(r.left(mark), true) + u'|' + r.mid(mark + 1, 1) + u'|' + UnscrambleText(r.mid(mark + 2), true);
    }
    return records;
}

class AttachmentsStepTest : public StepFixture<AttachmentsStep> {
protected:
    AttachmentsStepTest() {
        folder.write(QStringLiteral("Data/Demo/picture.png"), QStringLiteral("png"));
        folder.write(QStringLiteral("Data/Demo/text.rtf"), QStringLiteral("{\\rtf1}"));
        // QAttach is shared program state, so it is cleared before the grid is filled from it.
        state().QAttach.clear();
        // The filters must be read before a file is added, since the dialog takes them from the
        // menu entries.
        step->readFilters();
        step->fillAttachments();
    }

    // Adds a file through the type menu and the open-file dialog.
    void add(const QString& type, const QString& path) {
        script->answerPopup(type);
        script->answerOpenFile(path);
        // One press opens the menu and then the file dialog, which is why both answers are queued
        // first.
        step->CommDob(0).press();
    }

    // A row reads as path, type name and caption, so a grid without files gives the single row
    // "||".
    QStringList rows() const {
        QStringList list;
        for (int r = 0; r <= step->Grid3->ToY(); ++r)
            list << QStringList{step->Grid3->Value(0, r), step->Grid3->Value(1, r), step->Grid3->Value(2, r)}.join(u'|');
        return list;
    }
};

TEST_F(AttachmentsStepTest, AddedFilesFillTheGrid) {
    const QString picture = folder.file(QStringLiteral("Data/Demo/picture.png"));
    const QString text = folder.file(QStringLiteral("Data/Demo/text.rtf"));
    EXPECT_EQ(rows(), (QStringList{"||"}));
    EXPECT_EQ(step->Grid3->CapS(0), QStringLiteral("Файл"));
    add(QStringLiteral("Изображение"), picture);
    EXPECT_EQ(rows(), (QStringList{picture + "|Изображение|"}));
    // Typing goes straight into the caption of the selected row, here the picture just added.
    step->tPril1->setText(QStringLiteral("Рисунок"));
    add(QStringLiteral("Текст"), text);
    EXPECT_EQ(step->Grid3->SelLine(), 1);
    // The new row starts as a copy of the first, caption included.
    EXPECT_EQ(rows(), (QStringList{picture + "|Изображение|Рисунок", text + "|Текст|Рисунок"}));
    step->tPril1->setText(QStringLiteral("Справка"));
    // The grid shows type names, while the list stores their numbers: 1 for the picture and 0 for
    // the text.
    EXPECT_EQ(decoded(step->AttachList()), (QStringList{picture + "|1|Рисунок", text + "|0|Справка"}));

    const QStringList before = rows();
    add(QStringLiteral("Видео"), QString());  // cancelled
    add(QStringLiteral("Аудио"), folder.file(QStringLiteral("Data/Demo/missing.wav")));
    EXPECT_EQ(rows(), before);
    // Four files were tried with a menu and a dialog each, which makes 8 prompts. The missing file
    // was therefore dropped without a message.
    EXPECT_EQ(script->prompts().size(), 8);
    // A path the question file cannot hold is refused with its name.
    const QString foreign = folder.file(QStringLiteral("Data/Demo/café.png"));
    // The file does exist, so the refusal is due to its name and not to a failed search.
    folder.write(QStringLiteral("Data/Demo/café.png"), QStringLiteral("png"));
    script->answerPopup(QStringLiteral("Изображение"));
    script->answerOpenFile(foreign);
    script->answerMessage(MsgBox::Ok);
    step->CommDob(0).press();
    EXPECT_EQ(rows(), before);
    EXPECT_TRUE(script->texts(QStringLiteral("message")).value(0).contains(foreign));
}

TEST_F(AttachmentsStepTest, TheDialogGetsTheTypesFilter) {
    script->answerPopup(QStringLiteral("Аудио"));
    script->answerOpenFile(QString());
    step->CommDob(0).press();
    // The filter is a row of pairs, a description and its patterns, with "|" between. The menu
    // entry keeps it in its Tag.
    EXPECT_EQ(step->cPR(2).Tag(), QStringLiteral("Аудио (*.wav;*.mp3;*.ogg)|*.wav;*.mp3;*.ogg|Все файлы (*.*)|*.*"));
    EXPECT_EQ(script->texts(QStringLiteral("popup")), QStringList{QStringLiteral("cPril")});

    // A filter the settings file lacks: named, and every file is offered.
    folder.write(QStringLiteral("Zero/Sys.ini"), QStringLiteral("[ADDED]\r\n0=Тексты|*.rtf\r\n"));
    // The settings file now has a filter for type 0 alone. The filters are kept in the menu
    // entries, so they must be read again for the change to count.
    step->readFilters();
    EXPECT_EQ(step->cPR(0).Tag(), QStringLiteral("Тексты|*.rtf"));
    script->answerPopup(QStringLiteral("Изображение"));
    // The message comes between the menu and the dialog, and the file is still added with its
    // type.
    script->answerMessage(MsgBox::Ok);
    script->answerOpenFile(folder.file(QStringLiteral("Data/Demo/picture.png")));
    step->CommDob(0).press();
    const QString message = script->texts(QStringLiteral("message")).value(0);
    EXPECT_TRUE(message.contains(QStringLiteral("Sys.ini")) && message.contains(QStringLiteral("[ADDED] 1"))) << message.toStdString();
    EXPECT_EQ(step->Grid3->Value(1, 0), QStringLiteral("Изображение"));
}

TEST_F(AttachmentsStepTest, CaptionAndDelete) {
    // With no row selected the typed caption has nowhere to go and the blank row stays blank.
    step->tPril1->setText(QStringLiteral("nothing selected"));
    EXPECT_EQ(rows(), (QStringList{"||"}));
    // None of these paths needs to exist: a stored list is shown without a look at the disk.
    state().QAttach = record("/a.rtf", 0, "A") + record("/b.png", 1, "B") + record("/c.mp4", 3, "C");
    step->fillAttachments();
    step->CommDob(1).press();  // nothing selected
    EXPECT_EQ(rows().size(), 3);
    step->Grid3->setSelLine(1);
    // Selecting a row leaves the caption box as it was; its text reaches the row only when it is
    // changed.
    EXPECT_EQ(step->tPril1->Text(), QStringLiteral("nothing selected"));
    step->tPril1->setText(QStringLiteral("B2"));
    EXPECT_EQ(rows()[1], QStringLiteral("/b.png|Изображение|B2"));
    step->CommDob(1).press();
    EXPECT_EQ(rows(), (QStringList{"/a.rtf|Текст|A", "/c.mp4|Видео|C"}));
    // A row is chosen before each delete, because without a selection the button does nothing.
    step->Grid3->setSelLine(0);
    step->CommDob(1).press();
    step->Grid3->setSelLine(0);
    step->CommDob(1).press();  // the only row: cells and captions cleared
    EXPECT_EQ(rows(), (QStringList{"||"}));
    EXPECT_EQ(step->Grid3->CapS(0), QString());
    EXPECT_EQ(step->AttachList(), QString());
}

TEST_F(AttachmentsStepTest, StoredListsOpenAndSave) {
    const QString two = record("C:\\Тест\\a.rtf", 0, "Справка") + record("/b.avi", 3, "Фильм");
    state().QAttach = two;
    step->fillAttachments();
    EXPECT_EQ(rows(), (QStringList{"C:\\Тест\\a.rtf|Текст|Справка", "/b.avi|Видео|Фильм"}));
    EXPECT_EQ(decoded(step->AttachList()), decoded(two));
    EXPECT_EQ(decoded(two), (QStringList{"C:\\Тест\\a.rtf|0|Справка", "/b.avi|3|Фильм"}));

    QString many;
    for (int i = 0; i < 25; ++i)
        many += record(QStringLiteral("/f%1").arg(i), i % 4, QString::number(i));
    state().QAttach = many;
    step->fillAttachments();
    // Every record is shown, the twenty-first to the twenty-fifth too.
    EXPECT_EQ(step->Grid3->ToY(), 24);
    EXPECT_EQ(rows().last(), QStringLiteral("/f24|Текст|24"));
    EXPECT_EQ(decoded(step->AttachList()), decoded(many));

    // Records that cannot be decoded leave their cells empty.
    state().QAttach = QStringLiteral("12$x99>") + record("/ok", 2, "ok") + QStringLiteral("nomark>");
    step->fillAttachments();
    EXPECT_EQ(rows(), (QStringList{"||", "/ok|Аудио|ok", "||"}));
}

TEST_F(AttachmentsStepTest, StoredOrder) {
    QList<QObject*> controls;
    step->appendStoredOrder(controls);
    QStringList names;
    for (QObject* item : controls)
        names << item->objectName();
    // Both buttons of the CommDob array have the same object name, so it appears twice.
    EXPECT_EQ(names, (QStringList{"tTitle", "ComTEST", "VFrame41", "Grid3", "tPril1", "CommDob", "CommDob", "Label8", "Label9"}));
    QList<QObject*> menus;
    step->appendMenuOrder(menus);
    // The menu itself comes first, followed by its four type entries.
    ASSERT_EQ(menus.size(), 5);
    EXPECT_EQ(menus[0], step->cPril);
    EXPECT_EQ(menus[4], &step->cPR(3));
    EXPECT_FALSE(step->cPril->Visible());
}

}  // namespace

/*
 * Drives the administrator's settings page through its real controls and checks the effect in four
 * places: the controls themselves, Sys.ini, the message boxes and the log. Each test starts from a
 * fresh sign-in on a copy of the program folder, so it may rewrite files freely. Files that the
 * page lists at load time must be written before a reopen. Answers to message boxes are queued
 * before the action that shows them, and since messages add up over a test, the loops compare
 * counts from before and after a step.
 */
#include "kffixture.h"

#include "admin/kf/skinpreview.h"
#include "platform/errors/error.h"
#include "platform/files/filesystem.h"
#include "platform/ui/colors.h"
#include "platform/ui/frame.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace MsgBox = platform::ui::MsgBox;
using platform::ui::Colors;

namespace {

// The settings page, opened through the prompt with the shipped password.
class KFSettingsTest : public KFFixture {
protected:
    KFSettingsTest() { reopen(); }
    // The assertion is in a void method because a fatal GoogleTest assertion returns from its
    // function, which a constructor does not allow. Tests call it again to make the page load its
    // lists anew.
    void reopen() {
        open();
        signIn(QStringLiteral("admin"));
        ASSERT_EQ(state().RunMode, State::AdminAtWork);
    }
    // One missing picture out of the seven is enough to count as no preview, so a half-filled
    // preview fails where true is expected.
    bool previewShown() const {
        for (int i = 0; i < 7; ++i)
            if (kf().Preview->IMS(i).Picture().isNull())
                return false;
        return true;
    }
    // Presses a Change button as the page's handler receives it, enabled or not.
    void change(int index) const { kf().COMS(index).Click(); }
};

TEST_F(KFSettingsTest, TheSkinListHoldsTheSkinFoldersAndThePreviewFollowsTheText) {
    // Two things that must not be listed: a Main.ini lying directly in Face, and a folder without
    // a Main.ini.
    folder.write(QStringLiteral("Face/Main.ini"), QStringLiteral("[Form]\r\n"));
    folder.write(QStringLiteral("Face/Bare/readme.txt"), QStringLiteral("x"));
    // Alpine is a plain copy of Sky, so the same background colour is expected for both names in
    // the cases below.
    platform::files::FileSystem::copyFolder(platform::files::ProgramFolder::path() + QStringLiteral("\\Face\\Sky"),
                                            platform::files::ProgramFolder::path() + QStringLiteral("\\Face\\Alpine"), false);
    reopen();
    ASSERT_EQ(kf().List1->Count(), 2);
    EXPECT_EQ(kf().List1->List(0), QStringLiteral("Alpine"));
    EXPECT_EQ(kf().List1->List(1), QStringLiteral("Sky"));
    // The current skin is on show after the load.
    EXPECT_EQ(kf().List1->Text(), QStringLiteral("Sky"));
    EXPECT_TRUE(previewShown());
    EXPECT_EQ(kf().Preview->LABS->BackColor(), Colors::rgb(223, 236, 250));

    // A name matches whatever its case, but only as a whole: sky and ALPINE match, Sk does not. An
    // empty text may be stored yet has no preview. A path that leads to a real skin folder is
    // refused, because the text must be a listed name.
    struct Case {
        QString typed;
        bool changeable;
        bool preview;
    } cases[] = {
        {QStringLiteral("sky"), true, true},
        {QStringLiteral("Sk"), false, false},
        {QString(), true, false},
        {QStringLiteral("Bare"), false, false},
        {QStringLiteral("..\\Face\\Sky"), false, false},
        {QStringLiteral("ALPINE"), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        kf().List1->setText(c.typed);
        EXPECT_EQ(kf().COMS(0).Enabled(), c.changeable);
        EXPECT_EQ(previewShown(), c.preview);
        // The workspace colour marks the blank preview, so a case that fails to match must also
        // wipe the colour left by the match before it.
        EXPECT_EQ(kf().Preview->LABS->BackColor(), c.preview ? Colors::rgb(223, 236, 250) : Colors::ApplicationWorkspace);
        // The last log tag tells the two branches apart: one for a preview loaded, one for a text
        // that names no skin.
        EXPECT_EQ(tags().last(), c.preview ? QStringLiteral("<KGF.LST1.CH.E>") : QStringLiteral("<KGF.LST1.CH.FREE USE>"));
    }
}

TEST_F(KFSettingsTest, ASkinWithoutItsPicturesIsNamedOnceAndShowsTheBlankPreview) {
    // With a Main.ini the folder counts as a skin, but it holds no pictures. The colour 1, 2, 3
    // must not reach the preview either: the background check below expects the blank one.
    folder.write(QStringLiteral("Face/Broken/Main.ini"), QStringLiteral("[Form]\r\nRGB.Red=1\r\nRGB.Green=2\r\nRGB.Blue=3\r\n"));
    reopen();
    script->answerMessage(MsgBox::Ok);
    kf().List1->setText(QStringLiteral("Broken"));
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().first().contains(QStringLiteral("Main.ini")));
    EXPECT_FALSE(previewShown());
    EXPECT_EQ(kf().Preview->LABS->BackColor(), Colors::ApplicationWorkspace);
    // The missing pictures only spoil the preview; the skin can still be chosen.
    EXPECT_TRUE(kf().COMS(0).Enabled());
}

TEST_F(KFSettingsTest, TheLanguageSampleIsReadFromTheChosenFileAsStored) {
    ASSERT_EQ(kf().List2->Count(), 2);
    EXPECT_EQ(kf().List2->List(0), QStringLiteral("English"));
    EXPECT_EQ(kf().List2->List(1), QStringLiteral("Russian"));
    EXPECT_EQ(kf().List2->Text(), QStringLiteral("Russian"));
    // Written after the page has loaded and with no reopen, so the sample has to come from the
    // file at the moment the name is typed. The %st inside it must arrive unchanged.
    folder.write(QStringLiteral("Zero/Test=LANG.TXT"), QStringLiteral("[KGF]\r\nTest=Образец%stс переносом\r\n"));
    struct Case {
        QString typed;
        QString sample;
    } cases[] = {
        {QStringLiteral("test"), QStringLiteral("Образец%stс переносом")},
        {QStringLiteral("Klingon"), ClsINI::missing()},
        {QStringLiteral("..\\Zero\\Test"), ClsINI::missing()},
        {QString(), ClsINI::missing()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Disabled before each edit, so the check after it proves that the edit itself enables the
        // button, even for a name without a file.
        kf().COMS(1).setEnabled(false);
        kf().List2->setText(c.typed);
        EXPECT_TRUE(kf().COMS(1).Enabled());
        EXPECT_EQ(kf().LABL(0).Caption(), c.sample);
        EXPECT_EQ(kf().LABL(1).Caption(), c.sample);
    }
}

// The sample of each language shows whole in both fonts: every line of it, inside its frame,
// clear of the other sample and of the Change button, and the frame above the next one.
TEST_F(KFSettingsTest, TheLanguageSampleIsShownWhole) {
    // Six repeats of a 30-character sentence make a sample of 180 characters, which forces the
    // labels to wrap over several lines.
    folder.write(QStringLiteral("Zero/Long=LANG.TXT"),
                 QStringLiteral("[KGF]\r\nTest=") + QStringLiteral("Образец текста на этом языке. ").repeated(6) +
                     QStringLiteral("\r\n"));
    // Needed so that the page is laid out and its language list filled with the new file present.
    reopen();
    QWidget* frame = kf().FRL->widget();
    // Maps each control into the coordinates of one frame, since rectangles with different parents
    // could not be compared.
    const auto place = [frame](const platform::ui::Control& control) {
        const QWidget* w = control.widget();
        return QRect(w->mapTo(frame, QPoint(0, 0)), w->size());
    };
    for (const QString& language : {QStringLiteral("English"), QStringLiteral("Russian"), QStringLiteral("Long")}) {
        SCOPED_TRACE(language.toStdString());
        kf().List2->setText(language);
        for (int i = 0; i < 2; ++i) {
            auto* label = qobject_cast<QLabel*>(kf().LABL(i).widget());
            ASSERT_NE(label, nullptr);
            EXPECT_FALSE(label->text().isEmpty());
            // heightForWidth gives the height that the wrapped text needs at the label's present
            // width; a lower label would cut off its last lines.
            EXPECT_GE(label->height(), label->heightForWidth(label->width())) << i;
            EXPECT_TRUE(frame->rect().contains(place(kf().LABL(i)))) << i;
            EXPECT_FALSE(place(kf().LABL(i)).intersects(place(kf().COMS(1)))) << i;
        }
        EXPECT_FALSE(place(kf().LABL(0)).intersects(place(kf().LABL(1))));
        // The frames are stacked: the language frame must end above the next one, and that one
        // must end inside the frame around them.
        EXPECT_LE(kf().FRL->Top() + kf().FRL->Height(), kf().FRP->Top());
        EXPECT_LE(kf().FRP->Top() + kf().FRP->Height(), kf().FR2->Height());
    }
}

TEST_F(KFSettingsTest, ASkinOrLanguageIsStoredAsTypedWhenItNamesAListedOne) {
    // Button 0 stores the skin and button 1 the language. The text is stored as typed, so sky
    // stays in lower case although the folder is Sky. An empty text is accepted for both. A name
    // that is not listed leaves the old value in place and shows no message.
    struct Case {
        int button;
        QString typed;
        const char* key;
        QString stored;  // empty with done false: unchanged
        bool done;
    } cases[] = {
        {0, QStringLiteral("sky"), "Skin", QStringLiteral("sky"), true},
        {0, QString(), "Skin", QString(), true},
        {0, QStringLiteral("Nope"), "Skin", QStringLiteral("Sky"), false},
        {1, QStringLiteral("english"), "ILang", QStringLiteral("english"), true},
        {1, QStringLiteral("Engl"), "ILang", QStringLiteral("Russian"), false},
        {1, QString(), "ILang", QString(), true},
    };
    const QString original = folder.read(QStringLiteral("Zero/Sys.ini"));
    for (const Case& c : cases) {
        SCOPED_TRACE((QString::number(c.button) + QStringLiteral(" ") + c.typed).toStdString());
        // The comment line is a marker: it vanishes when the file is rewritten, which shows that
        // even a refused press writes the file.
        folder.write(QStringLiteral("Zero/Sys.ini"), QStringLiteral("; a comment\r\n") + original);
        const qsizetype shown = messages().size();
        (c.button == 0 ? kf().List1 : kf().List2)->setText(c.typed);
        if (c.done)
            script->answerMessage(MsgBox::Ok);
        // Calls the handler directly, so the refused names are tested on the handler's own check
        // and not on the disabled button.
        change(c.button);
        EXPECT_EQ(setting(QStringLiteral("Advance"), QLatin1String(c.key)), c.stored);
        // Every press rewrites the file whole, so its comments are gone.
        EXPECT_FALSE(folder.read(QStringLiteral("Zero/Sys.ini")).contains(QStringLiteral("; a comment")));
        EXPECT_EQ(messages().size(), shown + (c.done ? 1 : 0));
        if (c.done) {
            EXPECT_EQ(messages().last(), lang(c.button == 0 ? "S8" : "S9"));
            EXPECT_TRUE(tags().last().endsWith((c.button == 0 ? QStringLiteral("изменены:") : QStringLiteral("изменен:")) + c.typed));
        }
        // Puts the shipped settings back, so that the unchanged values Sky and Russian hold for
        // each case, whatever ran before it.
        folder.write(QStringLiteral("Zero/Sys.ini"), original);
    }
    // The changes went to the file only; the skin name in the running state is still empty.
    EXPECT_EQ(state().SkinName, QString());
}

TEST_F(KFSettingsTest, ThePasswordChangesOnlyWithTheCurrentPasswordAndTwoEqualNewOnes) {
    // The cases form a chain, each starting from the password the last change stored: admin, then
    // s3cret!, then an empty one. That is why an empty current password is right in the fourth
    // case, which fails only because other and Other differ in case.
    struct Case {
        QString current;
        QString first;
        QString second;
        bool changed;
        const char* refusal = nullptr;  // a part of the message of a change refused
    } cases[] = {
        {QStringLiteral("admin"), QStringLiteral("s3cret!"), QStringLiteral("s3cret!"), true},
        {QStringLiteral("s3cret!"), QString(), QString(), true},
        {QStringLiteral("x"), QStringLiteral("other"), QStringLiteral("other"), false, "Текущий пароль"},
        {QString(), QStringLiteral("other"), QStringLiteral("Other"), false, "не совпадают"},
        {QString(), QStringLiteral("Пароль;:"), QStringLiteral("Пароль;:"), true},
    };
    QString stored = QStringLiteral("admin");
    for (const Case& c : cases) {
        SCOPED_TRACE((c.current + QStringLiteral(" -> ") + c.first + QStringLiteral(" / ") + c.second).toStdString());
        kf().TPO->setText(c.current);
        kf().TP1->setText(c.first);
        kf().TP2->setText(c.second);
        // The button depends on the two new passwords being equal. A wrong current password is
        // found only on pressing, as the third case shows.
        EXPECT_EQ(kf().COMS(2).Enabled(), c.first == c.second);
        const qsizetype shown = messages().size();
        if (c.changed || c.refusal)
            script->answerMessage(MsgBox::Ok);
        change(2);
        if (c.changed)
            stored = c.first;
        // Read back from Sys.ini through a new reader, so after a refusal it must still be the
        // password of the case before.
        EXPECT_EQ(storedPassword(), std::optional<QString>(stored));
        ASSERT_EQ(messages().size(), shown + (c.changed || c.refusal ? 1 : 0));
        if (c.refusal) {
            EXPECT_TRUE(messages().last().contains(QString::fromUtf8(c.refusal))) << messages().last().toStdString();
        }
        if (c.changed) {
            EXPECT_EQ(messages().last(), lang("S7"));
            EXPECT_EQ(tags().last(), QStringLiteral("<ADMIN.CHANGE.Pass>     Пароль изменен."));
            for (platform::ui::TextBox* box : {kf().TPO, kf().TP1, kf().TP2})
                EXPECT_TRUE(box->Text().isEmpty());
            // The three boxes are now empty and therefore equal, yet the button is off: clearing
            // them must not count as an edit.
            EXPECT_FALSE(kf().COMS(2).Enabled());
        }
    }
    // Changing the password is logged, but the password itself must not be in the log.
    EXPECT_FALSE(folder.read(QStringLiteral("Zero/SYS.log")).contains(QStringLiteral("s3cret")));
    // The stored form is scrambled and padded, never the password itself.
    EXPECT_FALSE(folder.read(QStringLiteral("Zero/Sys.ini")).contains(QStringLiteral("Пароль")));

    // After a change the button waits for an edit, even though the empty boxes are equal.
    kf().TP1->setText(QStringLiteral("a"));
    // Only the first box holds the letter a, so the two differ; the same letter in the second box
    // makes them equal and turns the button on.
    EXPECT_FALSE(kf().COMS(2).Enabled());
    kf().TP2->setText(QStringLiteral("a"));
    EXPECT_TRUE(kf().COMS(2).Enabled());
}

TEST_F(KFSettingsTest, AFailedWriteIsReportedByTheFileAndNoChangeIsAnnounced) {
    const QString before = folder.read(QStringLiteral("Zero/Sys.ini"));
    kf().TPO->setText(QStringLiteral("admin"));
    kf().TP1->setText(QStringLiteral("new"));
    kf().TP2->setText(QStringLiteral("new"));
    // The hook throws just before a write is committed, which stands for a disk fault at the worst
    // moment.
    platform::files::FileSystem::setBeforeCommitHook(
        [] { throw platform::Error(platform::Error::AccessError, QStringLiteral("disk full")); });
    script->answerMessage(MsgBox::Ok);
    change(2);
    // The hook is set through a static call and would otherwise break the writes of later tests as
    // well.
    platform::files::FileSystem::setBeforeCommitHook({});
    // The single message comes from the file write and names the file; the success text must not
    // follow it.
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().first().contains(QStringLiteral("Sys.ini")));
    EXPECT_FALSE(messages().contains(lang("S7")));
    EXPECT_EQ(folder.read(QStringLiteral("Zero/Sys.ini")), before);
    // The typed password stays in its box, unlike after a successful change, so the user can press
    // again.
    EXPECT_EQ(kf().TP1->Text(), QStringLiteral("new"));
    EXPECT_FALSE(tags().contains(QStringLiteral("<ADMIN.CHANGE.Pass>     Пароль изменен.")));
}

}  // namespace

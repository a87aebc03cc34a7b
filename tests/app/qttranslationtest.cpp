// Qt's own dialogs speak the language that Sys.ini names, whatever the system's locale.

#include "app/startup.h"
#include "core/forms.h"
#include "core/state.h"
#include "platform/files/clsini.h"
#include "platform/ui/form.h"
#include "platform/ui/qttranslation.h"

#include "support/programfixture.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Starts the program anew for each language and reads the button texts from real Qt dialogs. The
// dialogs must be created after the start, since their buttons take their texts when they are
// made.
class QtTranslationTest : public ProgramDataFixture {
protected:
    // The program started with a language; the entry form is closed at once.
    void startWith(const QString& language) {
        // State and forms of the previous start are dropped first, because one test starts the
        // program several times in one process.
        resetState();
        forms::discardAll();
        ClsINI sys;
        sys.setFileName(folder.file(QStringLiteral("Zero/Sys.ini")));
        sys.setValue(QStringLiteral("Advance"), QStringLiteral("ILang"), language);
        sys.UpdateFile();
        // Must be set before Main, which shows this form modally; unloading it lets Main return.
        script->onModal(QStringLiteral("BF"), [](platform::ui::Form& bf) { bf.unload(); });
        Main(QString());
    }
};

struct Case {
    QString language;
    // The code QtTranslation reports; empty when Qt has no translation for the language.
    QString code;
    QStringList messageButtons;  // Yes, No, Cancel, OK
    QString open;
};

TEST_F(QtTranslationTest, MessageBoxesAndTheFileDialogSpeakTheChosenLanguage) {
    // A language file of a school's own has no translation of Qt's: Qt speaks English.
    folder.write(QStringLiteral("Zero/Klingon=LANG.TXT"), folder.read(QStringLiteral("Zero/English=LANG.TXT")));
    const QStringList english = {QStringLiteral("&Yes"), QStringLiteral("&No"), QStringLiteral("Cancel"),
                                 QStringLiteral("OK")};
    // Russian comes again after Klingon to show that a translation can return after a language
    // without one. English after Russian shows that the earlier texts do not linger.
    const Case cases[] = {
        {QStringLiteral("Russian"),
         QStringLiteral("ru"),
         {QStringLiteral("&Да"), QStringLiteral("&Нет"), QStringLiteral("Отмена"), QStringLiteral("OK")},
         QStringLiteral("&Открыть")},
        {QStringLiteral("English"), QStringLiteral("en"), english, QStringLiteral("&Open")},
        {QStringLiteral("Klingon"), QString(), english, QStringLiteral("&Open")},
        {QStringLiteral("Russian"),
         QStringLiteral("ru"),
         {QStringLiteral("&Да"), QStringLiteral("&Нет"), QStringLiteral("Отмена"), QStringLiteral("OK")},
         QStringLiteral("&Открыть")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language.toStdString());
        startWith(c.language);
        EXPECT_EQ(platform::ui::QtTranslation::code(), c.code);
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::Ok);
        EXPECT_EQ((QStringList{box.button(QMessageBox::Yes)->text(), box.button(QMessageBox::No)->text(),
                               box.button(QMessageBox::Cancel)->text(), box.button(QMessageBox::Ok)->text()}),
                  c.messageButtons);
        QFileDialog dialog;
        // A native dialog would have no Qt button box to search for below.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        const auto* buttons = dialog.findChild<QDialogButtonBox*>();
        // Stops the test here, as the next line uses the pointer.
        ASSERT_NE(buttons, nullptr);
        EXPECT_EQ(buttons->button(QDialogButtonBox::Open)->text(), c.open);
    }
}

// Each module needs a file for both codes, named by module, underscore and code.
TEST_F(QtTranslationTest, TheTranslationsAreInstalledInTheProgramFolder) {
    for (const QString& code : {QStringLiteral("ru"), QStringLiteral("en")})
        for (const QString& module : platform::ui::QtTranslation::modules())
            EXPECT_TRUE(folder.exists(QStringLiteral("translations/") + module + QLatin1Char('_') + code +
                                      QStringLiteral(".qm")))
                << module.toStdString() << '_' << code.toStdString();
    EXPECT_TRUE(platform::ui::QtTranslation::use(QStringLiteral("ru")));
    EXPECT_FALSE(platform::ui::QtTranslation::use(QStringLiteral("de")));
    // Russian was in use just before, so the English text shows that the refused "de" also took
    // the earlier translation away.
    EXPECT_EQ(QMessageBox().addButton(QMessageBox::Yes)->text(), QStringLiteral("&Yes"));
}

}  // namespace

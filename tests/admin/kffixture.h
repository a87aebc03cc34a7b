#pragma once

#include "admin/kf/kf.h"
#include "app/mdi.h"
#include "controls/zqlist/zqlist.h"
#include "core/forms.h"
#include "core/password.h"
#include "core/state.h"
#include "platform/files/clsini.h"
#include "platform/files/programfolder.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/interaction.h"
#include "platform/ui/textbox.h"

#include "support/programfixture.h"

#include <QFile>
#include <QTest>

// The administrator's window at the password prompt, on a copy of the program folder with
// the Russian texts, as the main window shows it when the password is pending.
class KFFixture : public ProgramDataFixture {
protected:
    KFFixture() { open(); }

    // A fresh start of the prompt: the windows of an earlier one are gone.
    void open() {
        forms::discardAll();
        resetState();
        state().Lang().setFileName(platform::files::ProgramFolder::path() + QStringLiteral("\\Zero\\Russian=LANG.TXT"));
        state().RunMode = State::PasswordPending;
        MDI& mdi = forms::MDI();
        mdi.setEnabled(true);
        mdi.Show();
    }
    KF& kf() const { return forms::KF(); }

    static QString sysIni() { return platform::files::ProgramFolder::path() + QStringLiteral("\\Zero\\Sys.ini"); }
    void storePassword(const QString& password) const {
        ClsINI ini;
        ini.setFileName(sysIni());
        ini.setValue(QStringLiteral("Main"), QStringLiteral("DoVe"), Password::storedForm(password));
        ini.UpdateFile();
    }
    static std::optional<QString> storedPassword() {
        ClsINI ini;
        ini.setFileName(sysIni());
        return Password::stored(ini);
    }
    static QString setting(const QString& section, const QString& key) {
        ClsINI ini;
        ini.setFileName(sysIni());
        return ini.Value(section, key);
    }

    static void click(platform::ui::Control* control) { QTest::mouseClick(control->widget(), Qt::LeftButton); }
    // A check box is clicked on its box.
    static void clickBox(platform::ui::Control* box) {
        QTest::mouseClick(box->widget(), Qt::LeftButton, {}, QPoint(6, box->widget()->height() / 2));
    }
    // Types the password at the prompt and presses OK.
    void signIn(const QString& password) const {
        kf().TIn->setText(password);
        click(kf().Com2);
    }
    static QString lang(const char* key) {
        return state().Lang().Value(QStringLiteral("KGF"), QString::fromLatin1(key));
    }
    QStringList messages() const { return script->texts(QStringLiteral("message")); }
    QStringList tags() const {
        QStringList list;
        for (const QString& line : folder.read(QStringLiteral("Zero/SYS.log")).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            list << line.mid(line.indexOf(QStringLiteral(" : ")) + 3);
        return list;
    }
};

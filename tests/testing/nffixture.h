#pragma once

#include "core/forms.h"
#include "core/langtext.h"
#include "core/state.h"
#include "platform/files/clsini.h"
#include "platform/files/programfolder.h"
#include "platform/ui/frame.h"
#include "platform/ui/scrollbar.h"
#include "testing/nf/nf.h"

#include "support/programfixture.h"

#include <QTest>

// The registration form on a copy of the program folder, with the Russian texts and the entry
// form's return template.
class NFFixture : public ProgramDataFixture {
protected:
    static inline const QString Template = QStringLiteral("NAME:%NAME_GROUP:%GROUP_");

    NFFixture() {
        state().Lang().setFileName(platform::files::ProgramFolder::path() + QStringLiteral("\\Zero\\Russian=LANG.TXT"));
        state().ScriptReturn = Template;
    }

    // The program's path of the test script.
    static QString scriptPath() { return platform::files::ProgramFolder::path() + QStringLiteral("\\Zero\\form.txt"); }

    // The form built from a script and shown.
    NF& build(const QString& text) {
        folder.write(QStringLiteral("Zero/form.txt"), text);
        NF& nf = forms::NF();
        nf.Init(scriptPath());
        nf.Show();
        return nf;
    }

    static QString language(int n) { return LangText(QStringLiteral("NGF"), QStringLiteral("S"), n); }
    // Types the text key by key into the box (any characters, not only Latin ones).
    static void type(platform::ui::Control& box, const QString& text) {
        QWidget* target = box.widget()->focusProxy() ? box.widget()->focusProxy() : box.widget();
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    static void click(platform::ui::Control& button) { QTest::mouseClick(button.widget(), Qt::LeftButton); }
};

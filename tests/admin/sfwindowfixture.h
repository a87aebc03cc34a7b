#pragma once

#include "sffixture.h"

#include "admin/mf/mf.h"
#include "admin/sf/sf.h"
#include "app/mdi.h"
#include "controls/zqgrid/zqgrid.h"
#include "core/forms.h"
#include "core/state.h"
#include "platform/files/clsini.h"
#include "platform/ui/label.h"
#include "platform/ui/optionbutton.h"

#include <QTest>

#include "support/gridclicks.h"
#include "support/userinput.h"

// The statistics window as the administrator's work loads it, in the main window, with the
// texts of a language of a copy of the program folder (Russian unless named).
class SFWindowFixture : public SFFixture {
protected:
    SFWindowFixture() : SFFixture(TempProgramFolder::Content::ProgramData) {}

    // Loads the window afresh in a language; the windows of an earlier load are gone.
    SF& open(const QString& language = QStringLiteral("Russian")) {
        forms::discardAll();
        resetState();
        state().Lang().setFileName(platform::files::ProgramFolder::path() + QStringLiteral("\\Zero\\") + language +
                                   QStringLiteral("=LANG.TXT"));
        state().RunMode = State::AdminAtWork;
        MDI& mdi = forms::MDI();
        mdi.setEnabled(true);
        mdi.Show();
        // The main window opens the administrator's work, which loads this window; the
        // toolbar's statistics view shows it.
        forms::MF().setWHO(1);
        return forms::SF();
    }
    static SF& sf() { return forms::SF(); }
    static QString lang(const char* key) { return state().Lang().Value(QStringLiteral("SGF"), QString::fromLatin1(key)); }
    QStringList messages() const { return script->texts(QStringLiteral("message")); }

    static void clickCell(ZQGrid& grid, int column, int row) {
        GridClicks::cell(grid, column, row);
    }
    static void clickOption(int index) { UserInput::click(sf().OP(index).widget()); }
    static QStringList row(const ZQGrid& grid, int y) {
        QStringList cells;
        for (int x = 0; x <= grid.ToX(); ++x)
            cells << grid.Value(x, y);
        return cells;
    }
    static QStringList captions(const ZQGrid& grid) {
        QStringList list;
        for (int x = 0; x <= grid.ToX(); ++x)
            list << grid.CapS(x);
        return list;
    }
};

#include "app/startup.h"

#include "admin/kf/kf.h"
#include "admin/mf/mf.h"
#include "admin/sf/sf.h"
#include "app/mdi.h"
#include "authoring/af/af.h"
#include "authoring/ff/ff.h"
#include "authoring/frm/frm.h"
#include "core/admintoken.h"
#include "core/commandline.h"
#include "core/forms.h"
#include "core/langtext.h"
#include "core/log.h"
#include "core/password.h"
#include "core/product.h"
#include "core/programerror.h"
#include "core/state.h"
#include "platform/errors/error.h"
#include "platform/files/clsini.h"
#include "platform/files/filesystem.h"
#include "platform/files/paths.h"
#include "platform/files/programfolder.h"
#include "platform/text/conversions.h"
#include "platform/ui/dispatcher.h"
#include "platform/ui/interaction.h"
#include "platform/ui/qttranslation.h"
#include "platform/ui/singleinstance.h"
#include "testing/bf/bf.h"
#include "testing/fadd/fadd.h"
#include "testing/nf/nf.h"

#include <QApplication>
#include <QIcon>
#include <QStringList>

#include <algorithm>
#include <iterator>

using platform::files::FileSystem;
using platform::files::Paths;
using platform::files::ProgramFolder;
using platform::ui::Interaction;

namespace {

QString sysIniPath() { return ProgramFolder::path() + QStringLiteral("\\Zero\\Sys.ini"); }

// The start-up's own texts: a program folder without its language files is what they may have
// to tell, so they keep a wording of their own in the fallback language.
QString startupText(const char* key, const char16_t* wording, platform::text::UiTexts::Values values) {
    return platform::text::UiTexts::text(QStringLiteral("SYS"), QLatin1String(key), QString::fromUtf16(wording),
                                         values);
}

// A value of [Advance] that must be there; a fault is noted for the start-up message.
QString advanceValue(const ClsINI& sysIni, const QString& key, QStringList& faults) {
    const QString value = sysIni.Value(QStringLiteral("Advance"), key);
    if (value == ClsINI::missing()) {
        faults << startupText("NoAdvanceKey", u"нет ключа [Advance] %key", {{"key", key}});
        return QString();
    }
    return value;
}

// A language file holds the texts of the windows in sections of these names.
bool holdsWindowTexts(const ClsINI& lang) {
    static const char* const sections[] = {"ERROR", "GGF", "BGF", "NGF", "AGF", "FGF", "RGF", "KGF", "SGF", "MGF", "Added"};
    return std::any_of(std::begin(sections), std::end(sections),
                       [&lang](const char* section) { return lang.SectionExists(QLatin1String(section)); });
}

}  // namespace

void Main(const QString& commandLine) {
    State& s = state();
    s.LogsOn = true;
    s.ScrambleOn = true;
    s.RunMode = State::Testing;
    s.ComLine = commandLine;

    InstallLangLookup();
    // Until the settings name the language, the program speaks the fallback language.
    platform::ui::QtTranslation::use(QtLanguageCode(FallbackLanguage));
    // Every window and viewer carries the program's own icon.
    QApplication::setWindowIcon(QIcon(platform::files::Paths::resolve(ProgramIconPath())));

    if (!FileSystem::isFile(sysIniPath())) {
        Interaction::current().messageBox(
            startupText("NoSettingsFile", u"Не найден файл настроек %file.%stПрограмма не может быть запущена.",
                        {{"file", platform::files::Paths::resolve(sysIniPath())}}),
            platform::ui::MsgBox::Critical, ProductTitle());
        Interaction::current().endProgram(2);
    }
    auto sysIni = std::make_unique<ClsINI>();
    sysIni->setFileName(sysIniPath());

    // The language comes first, so that every fault below is told in it. Its name is that of a
    // file of Zero, as the settings window takes it; any other loads no language file.
    const QString iLang = sysIni->Value(QStringLiteral("Advance"), QStringLiteral("ILang"));
    const QString named = iLang == ClsINI::missing() ? QString() : iLang;
    const bool languageNamed = named.isEmpty() || Paths::isSafeName(named);
    const QString languageFile =
        languageNamed ? ProgramFolder::path() + QStringLiteral("\\ZERO\\") + named + QStringLiteral("=LANG.TXT") : QString();
    s.Lang().setFileName(languageFile);

    QStringList faults;
    if (sysIni->readFromUtf8())
        faults << ClsINI::readFromUtf8Fault();
    const QString logs = advanceValue(*sysIni, QStringLiteral("Logs"), faults);
    if (platform::text::Conversions::isNumeric(logs))
        s.LogsOn = platform::text::Conversions::toDouble(logs) == 1;
    else if (!logs.isEmpty())
        faults << startupText("LogsNotNumber", u"[Advance] Logs = \"%value\" не число", {{"value", logs}});

    LogLine(QStringLiteral("<SUB.LOAD>              Программа запущена."), true);
    LogLine(QStringLiteral("<SUB.LOAD.ComLine=") + CommandLine::masked(s.ComLine) + QStringLiteral(">"), true);

    // The name of a folder of Face, as the settings window takes it.
    s.SkinName = advanceValue(*sysIni, QStringLiteral("Skin"), faults);
    if (!s.SkinName.isEmpty() && !Paths::isSafeName(s.SkinName)) {
        faults << startupText("SkinNotAName", u"[Advance] Skin = \"%value\" не имя папки оформления; окна показаны без оформления",
                              {{"value", s.SkinName}});
        s.SkinName.clear();
    }
    LogLine(QStringLiteral("<ENTER.LOAD.Skin>       Скины трансляции : ") + s.SkinName, true);

    const QString language = advanceValue(*sysIni, QStringLiteral("ILang"), faults);
    if (!languageNamed)
        faults << startupText("LanguageNotAName", u"[Advance] ILang = \"%value\" не имя файла языка; тексты окон не загружены",
                              {{"value", language}});
    const bool languageFound = languageNamed && FileSystem::isFile(languageFile);
    if (!language.isEmpty() && languageNamed && !languageFound)
        faults << startupText("NoLanguageFile", u"нет файла языка %file", {{"file", Paths::resolve(languageFile)}});
    platform::ui::QtTranslation::use(QtLanguageCode(languageNamed ? language : QString()));
    LogLine(QStringLiteral("<ENTER.LOAD.Lang>       Язык трансляции : ") + language, true);

    QStringList report;
    if (!faults.isEmpty())
        report << startupText("SettingsFileFaults", u"Файл настроек %file:%st%faults",
                              {{"file", Paths::resolve(sysIniPath())}, {"faults", faults.join(QStringLiteral("\r\n"))}});
    if (s.Lang().readFromUtf8())
        report << startupText("LanguageFileFaults", u"Файл языка %file:%st%faults",
                              {{"file", Paths::resolve(languageFile)}, {"faults", ClsINI::readFromUtf8Fault()}});
    if (languageFound && !holdsWindowTexts(s.Lang()))
        report << startupText("LanguageFileFaults", u"Файл языка %file:%st%faults",
                              {{"file", Paths::resolve(languageFile)},
                               {"faults", startupText("NoWindowTexts", u"нет ни одного раздела с текстами окон (ERROR, GGF, BGF, NGF, "
                                                                        u"AGF, FGF, RGF, KGF, SGF, MGF, Added)", {})}});
    if (!report.isEmpty())
        Interaction::current().messageBox(report.join(QStringLiteral("\r\n\r\n")), platform::ui::MsgBox::Exclamation,
                                          ProductTitle());

    if (platform::ui::SingleInstance::previousInstance(ProgramFolder::path())) {
        LogLine(QStringLiteral("<SUB.ERROR:PrevInst>   Ошибка запуска: повторная загузка>"), true);
        RaiseProgramError(710);
    }

    const QStringList passwords = CommandLine::adminPasswords(s.ComLine);
    for (const QString& given : passwords) {
        s.RunMode = State::PasswordPending;
        if (Password::stored(*sysIni) == given)
            s.AdminToken = AdminTokenValue();
    }
    sysIni.reset();

    if (s.RunMode == State::Testing) {
        // Main ends when the entry form closes; whatever it opened runs on.
        forms::BF().Show(1);
    } else if (s.RunMode == State::PasswordPending) {
        MDI& mdi = forms::MDI();
        mdi.setAFSK(s.AdminToken);
        mdi.setEnabled(true);
        mdi.Show();
    }
}

void CloseAll() {
    State& s = state();
    // The order of the unloads; each window clears its own flag when it unloads.
    struct Loaded {
        bool State::*flag;
        std::function<platform::ui::Form*()> peek;
    };
    const Loaded windows[] = {
        {&State::AFOpen, [] { return static_cast<platform::ui::Form*>(forms::peekAF()); }},
        {&State::BFOpen, [] { return static_cast<platform::ui::Form*>(forms::peekBF()); }},
        {&State::fAddOpen, [] { return static_cast<platform::ui::Form*>(forms::peekfAdd()); }},
        {&State::FFOpen, [] { return static_cast<platform::ui::Form*>(forms::peekFF()); }},
        {&State::frmOpen, [] { return static_cast<platform::ui::Form*>(forms::peekfrm()); }},
        {&State::KFOpen, [] { return static_cast<platform::ui::Form*>(forms::peekKF()); }},
        {&State::NFOpen, [] { return static_cast<platform::ui::Form*>(forms::peekNF()); }},
        {&State::SFOpen, [] { return static_cast<platform::ui::Form*>(forms::peekSF()); }},
        {&State::MFOpen, [] { return static_cast<platform::ui::Form*>(forms::peekMF()); }},
        {&State::MDIOpen, [] { return static_cast<platform::ui::Form*>(forms::peekMDI()); }},
    };
    // A second pass unloads what an unload of the first loaded again.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Loaded& window : windows) {
            if (!(s.*window.flag))
                continue;
            if (platform::ui::Form* form = window.peek())
                form->unload();
            else
                s.*window.flag = false;
        }
    }
    // The test window is not in the list: it lives in the main window and closes with it.
    if (s.ZQNTOpen)
        s.dropTestEngine();
    platform::ui::Dispatcher::processPending();
    s.releaseLang();
}

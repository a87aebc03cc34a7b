#include "testing/nf/nf.h"

#include "core/langtext.h"
#include "core/product.h"
#include "core/state.h"
#include "platform/errors/error.h"
#include "platform/files/clsini.h"
#include "platform/files/filesystem.h"
#include "platform/files/paths.h"
#include "platform/files/programfolder.h"
#include "platform/text/codepage.h"
#include "platform/ui/commondialog.h"
#include "platform/ui/frame.h"
#include "platform/ui/interaction.h"
#include "platform/ui/scrollbar.h"
#include "testing/nf/formscriptreader.h"

#include <QDir>

#include <algorithm>
#include <initializer_list>

using namespace platform::ui;
using platform::files::FileSystem;
using platform::files::Paths;
using platform::files::ProgramFolder;
using platform::text::CodePage;

namespace {

constexpr int MostFaultsShown = 20;

QString language(long n) { return LangText(QStringLiteral("NGF"), QStringLiteral("S"), n); }

QString message(const char* key, platform::text::UiTexts::Values values = {}) {
    return LangMessage(QStringLiteral("NGF"), QLatin1String(key), values);
}

void tell(const QString& text, int style = MsgBox::Exclamation) {
    Interaction::current().messageBox(text, style, ProductTitle());
}

FontSpec fieldFont() {
    FontSpec font;
    font.name = QStringLiteral("Courier New");
    font.size = 9.75;
    return font;
}

}  // namespace

NF::NF()
    : Form(QStringLiteral("NF")),
      LBL([this](int) { return new Label(Canvas, QStringLiteral("LBL")); }),
      TXT([this](int) { return new TextBox(Canvas, QStringLiteral("TXT"), true); }),
      INP([this](int) { return new TextBox(Canvas, QStringLiteral("INP")); }),
      CH([this](int) { return new CheckBox(Canvas, QStringLiteral("CH")); }),
      CMD([this](int) { return new CommandButton(Canvas, QStringLiteral("CMD")); },
          [this](CommandButton& button, int index) { button.Click.connect([this, index] { CMD_Click(index); }); }) {
    state().NFOpen = true;
    setBorderStyle(1);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    setStartUpPosition(1);
    Move(0, 0, 6885, 6495);

    Com1 = new CommandButton(this, QStringLiteral("Com1"));
    Com1->setCaption(language(1));
    Com1->Move(5280, 6000, 1455, 375);
    Com2 = new CommandButton(this, QStringLiteral("Com2"));
    Com2->setCaption(language(2));
    Com2->Move(120, 6000, 1455, 375);
    FR = new Frame(this, QStringLiteral("FR"));
    FR->setBorderStyle(0);
    Canvas = new Frame(FR, QStringLiteral("Canvas"));
    Canvas->setBorderStyle(0);
    VS = new ScrollBar(this, QStringLiteral("VS"));
    VS->setMin(0);
    VS->setMax(100);
    VS->setLargeChange(10);
    VS->setWidth(255);
    Dialog = new CommonDialog(this, QStringLiteral("Dialog"));
    makeTemplates();

    Com1->Click.connect([this] { Com1_Click(); });
    Com2->Click.connect([this] { Com2_Click(); });
    VS->Change.connect([this] { VS_Change(); });
    Load.connect([this] { Form_Load(); });
    QueryUnload.connect([this](int& cancel, int mode) { Form_QueryUnload(cancel, mode); });
    Unload.connect([this](int& cancel) { Form_Unload(cancel); });
}

// Element 0 of each set stays hidden and is not counted in counts_, so loops over the script's
// controls start at 1.
void NF::makeTemplates() {
    LBL.create(0).setFont(fieldFont());
    TXT.create(0).setFont(fieldFont());
    TXT(0).setScrollBars(2);
    INP.create(0).setFont(fieldFont());
    CH.create(0).setFont(fieldFont());
    CMD.create(0);
    for (Control* model : std::initializer_list<Control*>{&LBL(0), &TXT(0), &INP(0), &CH(0), &CMD(0)})
        model->setVisible(false);
}

// These sizes have to be in place before Init runs the reader, which works with the canvas size; a
// later run would set the canvas height back to 1. At a width of 6885 the canvas gets 6525, and
// the bar of 255 fits beside it. With Com1 at 6000 the viewport is 5880 high.
void NF::Form_Load() {
    setCaption(ProductTitle() + QStringLiteral(" - ") + language(6));
    Canvas->Move(0, 0, Width() - 360, 1);
    FR->Move(0, 0, Canvas->Width(), Com1->Top() - FR->Top() - 120);
    VS->Move(FR->Width() - FR->Left(), 0, VS->Width(), FR->Height());
}

void NF::Init(const QString& FileName, const QString& Whos) {
    const QString who = Whos.isEmpty() ? language(3) : Whos;
    setCaption(ProductTitle() + QStringLiteral(" - ") + language(6) + QStringLiteral(" [") + who + QStringLiteral("]"));
    const QString shownName = Paths::resolve(FileName);
    QString script;
    QString unreadable;
    bool readFromUtf8 = false;
    if (!FileSystem::isFile(FileName)) {
        unreadable = message("NoScript", {{"file", shownName}});
    } else {
        try {
            const QByteArray bytes = FileSystem::readBytes(FileName);
            readFromUtf8 = CodePage::isUtf8(bytes);
            script = CodePage::decodeFile(bytes);
        } catch (const platform::Error& error) {
            unreadable = message("ScriptUnreadable", {{"fault", error.message()}});
        }
    }
    const QStringList faults = FormScriptReader(*this).read(script);
    VS->setEnabled(Canvas->Height() > FR->Height());
    orderTabs();

    if (!unreadable.isEmpty()) {
        tell(message("OnlyButtons", {{"fault", unreadable}, {"done", language(1)}, {"quit", language(2)}}));
        return;
    }
    QStringList notes;
    if (readFromUtf8)
        notes << message("ScriptInUtf8", {{"file", shownName}, {"fault", ClsINI::readFromUtf8Fault()}});
    if (!faults.isEmpty()) {
        QStringList lines = faults.mid(0, MostFaultsShown);
        if (faults.size() > MostFaultsShown)
            lines << message("MoreFaults", {{"count", QString::number(faults.size() - MostFaultsShown)}});
        notes << message("EntriesSkipped", {{"file", shownName}, {"faults", lines.join(QStringLiteral("\r\n"))}});
    }
    if (!notes.isEmpty())
        tell(notes.join(QStringLiteral("\r\n\r\n")));
}

Control& NF::createControl(ControlKind kind) {
    // The count is raised before use, so the first control of a kind gets index 1 and the count is
    // also the index of the newest one.
    const int index = ++counts_[static_cast<std::size_t>(kind)];
    Control* made = nullptr;
    switch (kind) {
    case ControlKind::Label: made = &LBL.load(index); break;
    case ControlKind::TextBox: made = &TXT.load(index); break;
    case ControlKind::InputBox: made = &INP.load(index); break;
    case ControlKind::CheckBox: made = &CH.load(index); break;
    case ControlKind::FileButton: made = &CMD.load(index); break;
    case ControlKind::None: platform::Error::raise(platform::Error::InvalidArgument, QStringLiteral("NF: no kind"));
    }
    made->setVisible(true);
    // Labels take no focus and are therefore left out of the tab order.
    if (kind != ControlKind::Label)
        created_.push_back(made);
    return *made;
}

Control& NF::newestControl(ControlKind kind) {
    // With no control of the kind yet, this would be 0, the hidden template. FormScriptReader
    // avoids that by returning early until its first successful NEW.
    const int index = count(kind);
    switch (kind) {
    case ControlKind::Label: return LBL(index);
    case ControlKind::TextBox: return TXT(index);
    case ControlKind::InputBox: return INP(index);
    case ControlKind::CheckBox: return CH(index);
    default: return CMD(index);
    }
}

void NF::setScriptBackColor(std::uint32_t colour) {
    for (Control* control : std::initializer_list<Control*>{Canvas, FR, this, Com1, Com2})
        control->setBackColor(colour);
}

void NF::orderTabs() {
    QWidget* previous = nullptr;
    for (Control* control : created_) {
        if (previous)
            QWidget::setTabOrder(previous, control->widget());
        previous = control->widget();
    }
    if (previous)
        QWidget::setTabOrder(previous, Com1->widget());
    QWidget::setTabOrder(Com1->widget(), Com2->widget());
    // The student starts typing in the first field, not on Done.
    const auto first = std::find_if(created_.begin(), created_.end(), [](const Control* c) { return c->Enabled(); });
    (first != created_.end() ? *first : static_cast<Control*>(Com1))->widget()->setFocus(Qt::TabFocusReason);
}

// Labels are not listed, so rules in their tags are not checked. The order decides which broken
// rule is reported when there are several.
std::vector<DoneCheck::Field> NF::fields() const {
    std::vector<DoneCheck::Field> list;
    for (int i = 1; i <= count(ControlKind::TextBox); ++i)
        list.push_back({ControlKind::TextBox, &TXT(i)});
    for (int i = 1; i <= count(ControlKind::InputBox); ++i)
        list.push_back({ControlKind::InputBox, &INP(i)});
    for (int i = 1; i <= count(ControlKind::FileButton); ++i)
        list.push_back({ControlKind::FileButton, &CMD(i)});
    for (int i = 1; i <= count(ControlKind::CheckBox); ++i)
        list.push_back({ControlKind::CheckBox, &CH(i)});
    return list;
}

// The cleaned texts are written back before the check, so REQ and LEN judge what will be returned:
// "a*b" in an input box becomes "ab" and has length 2. After a broken rule the form stays open
// with the template untouched, and the user can try again.
void NF::Com1_Click() {
    for (int i = 1; i <= count(ControlKind::TextBox); ++i)
        TXT(i).setText(DoneCheck::filtered(TXT(i).Text(), true));
    for (int i = 1; i <= count(ControlKind::InputBox); ++i)
        INP(i).setText(DoneCheck::filtered(INP(i).Text(), false));
    const DoneCheck::Outcome outcome = DoneCheck::check(state().ScriptReturn, fields());
    if (outcome.brokenRule != 0) {
        tell(language(outcome.brokenRule), MsgBox::OkOnly);
        return;
    }
    // The result must be a single line. Line breaks from the boxes are already %st by now; this
    // removes the ones still left, such as a lone line feed.
    state().ScriptReturn = QString(outcome.filled).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    unload();
}

void NF::Com2_Click() {
    if (Interaction::current().messageBox(language(5), MsgBox::YesNo + MsgBox::Critical, ProductTitle()) != MsgBox::Yes)
        return;
    state().ScriptReturn = QStringLiteral("QUITS");
    unload();
}

void NF::CMD_Click(int Index) {
    CommandButton& button = CMD(Index);
    const QString rules = button.Tag();
    const qsizetype at = rules.indexOf(QStringLiteral("TYPE:"));
    if (at < 0)
        return;
    const qsizetype start = at + 5;
    const QString type = rules.mid(start, rules.indexOf(QLatin1Char(';'), start) - start);
    const QString sysPath = ProgramFolder::path() + QStringLiteral("\\Zero\\Sys.ini");
    QString filter;
    {
        ClsINI sysIni;
        sysIni.setFileName(sysPath);
        filter = sysIni.Value(QStringLiteral("Added"), type);
    }
    if (filter == ClsINI::missing()) {
        tell(message("NoFilterKey", {{"file", Paths::resolve(sysPath)}, {"key", type}}));
        filter = LangValue(QStringLiteral("FILTERS"), QStringLiteral("*.*")) + QStringLiteral("|*.*");
    }
    Dialog->setFilter(filter);
    Dialog->setFilterIndex(0);
    Dialog->setFileName(QString());
    Dialog->ShowOpen();
    const QString chosen = Dialog->FileName();
    if (chosen.isEmpty())
        return;
    if (chosen.contains(QLatin1Char('_'))) {
        tell(message("UnderscoreInPath", {{"path", QDir::toNativeSeparators(chosen)}}));
        return;
    }
    button.setToolTipText(chosen);
}

void NF::VS_Change() {
    // The bar runs from 0 to 100 as a percentage of the hidden height. With a canvas of 7880 in a
    // viewport of 5880, each step moves 20; a value of 100 gives -2000, where the bottom edges
    // meet.
    Canvas->setTop(-((Canvas->Height() - FR->Height()) / 100) * VS->Value());
}

// An unload with mode Code leaves ScriptReturn alone, so what the Done and Quit handlers stored
// there is kept.
void NF::Form_QueryUnload(int& /*Cancel*/, int UnloadMode) {
    // A close request from the window system is a confirmed Quit.
    if (UnloadMode != platform::ui::UnloadMode::Code)
        state().ScriptReturn = QStringLiteral("QUITS");
}

void NF::Form_Unload(int& /*Cancel*/) { state().NFOpen = false; }

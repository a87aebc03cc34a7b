/*
 * Lets the user build a question's answer: text typed into tTT goes through addToLD into LD, and a
 * double click or the take-back button returns it to the input for editing. LD is the one store of
 * the option texts, the type in force and the marks. Nothing is cached here, so the reading
 * methods ask LD afresh, apart from the right answer of type 3, which is the text of tTN.
 * showStored fills the controls from a stored question, and cbTT_Click carries texts and marks
 * over when the type changes.
 */
#include "authoring/frm/answerstep.h"

#include "core/bracketedexpressions.h"
#include "core/langtext.h"
#include "core/questionfile.h"
#include "core/scramble.h"
#include "core/storabletexts.h"
#include "platform/errors/error.h"
#include "platform/ui/combobox.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/textbox.h"
#include "testing/zqcontrol/zqcontrol.h"

using platform::ui::ComboBox;
using platform::ui::CommandButton;
using platform::ui::Frame;
using platform::ui::Label;
using platform::ui::TextBox;

namespace {
// The values are the indexes of the ComTT buttons and must stay in step with the captions list in
// the constructor: index 3 is Delete and shows "-", index 5 is Prompt and shows "C".
enum Command { Add, TakeBack, AddAndKeep, Delete, Insert, Prompt };
constexpr int kTyped = 3;
}  // namespace

// The factory given to ComTT reads Frame1 only when create runs, so Frame1 has to be made before
// the button loop.
AnswerStep::AnswerStep(Frame* panel)
    : ComTT([this](int) { return new CommandButton(Frame1, QStringLiteral("ComTT")); },
            [this](CommandButton& button, int index) { button.Click.connect([this, index] { ComTT_Click(index); }); }) {
    cbTT = new ComboBox(panel, QStringLiteral("cbTT"), 2);
    cbTT->Move(120, 120, 2655, 315);
    Frame1 = new Frame(panel, QStringLiteral("Frame1"));
    Frame1->Move(120, 480, 8655, 735);
    tTT = new TextBox(Frame1, QStringLiteral("tTT"));
    tTT->setMaxLength(100);
    tTT->setFontName(QStringLiteral("Courier New"));
    tTT->Move(120, 240, 5535, 375);
    const char* captions[] = {"+", "R", "+", "-", ">", "C"};
    for (int i = 0; i < 6; ++i) {
        CommandButton& button = ComTT.create(i);
        button.setCaption(QLatin1String(captions[i]));
        // Steps of 480 for buttons 375 wide leave gaps of 105; the last one starts at 8160 and
        // ends at 8535, inside the frame's width of 8655.
        button.Move(5760 + 480 * i, 240, 375, 375);
    }
    // Add and AddAndKeep both show "+", and the underline tells them apart.
    ComTT(AddAndKeep).setFontUnderline(true);
    Label10 = new Label(panel, QStringLiteral("Label10"));
    Label10->Move(120, 1320, 3135, 255);
    tTN = new TextBox(panel, QStringLiteral("tTN"));
    tTN->Move(3120, 1320, 5655, 285);
    LD = new ZQControl(panel, QStringLiteral("LD"));
    LD->Move(120, 1680, 8655, 4575);
    LD->setSTAK(false);

    cbTT->Click.connect([this] { cbTT_Click(); });
    LD->DbClick.connect([this] {
        takeBack();
        backToInput();
    });
    LD->BlinClick.connect([this] { tTT->setText(LD->Values(-1)); });
}

// The position in this list decides the number of a caption's key in CaptionWalk, so a control
// moved or put in here shifts the keys of those after it. The buttons go in from index 5 down to
// 0.
void AnswerStep::appendStoredOrder(QList<QObject*>& items) const {
    items << LD << tTN << Frame1;
    for (int i = 5; i >= 0; --i)
        items << &ComTT(i);
    items << tTT << cbTT << Label10;
}

void AnswerStep::fillTypes() {
    cbTT->Clear();
    for (int type = 1; type <= 3; ++type)
        cbTT->AddItem(LangText(QStringLiteral("RGF"), QStringLiteral("S."), 7 + type));
}

// The assignment is reached only when unscrambling succeeds, so a failure leaves the text as it
// came. The flag is only ever lowered, which lets one flag serve a whole run of texts.
QString AnswerStep::plain(const QString& text, bool& intact) {
    QString shown = text;
    if (!platform::ignoreErrors([&] { shown = BracketedExpressions::unscramble(text); }))
        intact = false;
    return shown;
}

bool AnswerStep::showStored(int type, const QString& options, const QString& right) {
    bool intact = true;
    // Type 3 selects index 2. A type outside 1 to 3 leaves the selection alone and is shown as a
    // list of options below.
    if (type >= 1 && type <= 3)
        cbTT->setListIndex(type - 1);
    LD->setMyType(static_cast<std::uint8_t>(type));
    if (type == kTyped) {
        const auto [preset, prompt] = QuestionFile::splitAnswerBox(options);
        LD->setCutIt(QuestionFile::joinAnswerBox(plain(preset, intact), plain(prompt, intact)));
        tTN->setText(plain(right, intact));
    } else {
        QStringList shown;
        for (const QString& option : QuestionFile::splitOptions(options))
            shown += plain(option, intact);
        LD->setCutIt(QuestionFile::joinOptions(shown));
    }
    showTypeControls(type == kTyped);
    // The marks belong to rows, so they can be set only after setCutIt has laid the rows out.
    if (type != kTyped)
        LD->GAnswer(right, true);
    return intact;
}

void AnswerStep::showTypeControls(bool typed) {
    ComTT(Prompt).setVisible(typed);
    Label10->setVisible(typed);
    tTN->setVisible(typed);
}

QStringList AnswerStep::optionTexts() const { return QuestionFile::splitOptions(LD->CutIt()); }

std::pair<QString, QString> AnswerStep::answerBox() const { return QuestionFile::splitAnswerBox(LD->CutIt()); }

QList<int> AnswerStep::markedRows() const {
    QList<int> rows;
    if (LD->MyType() != 1 && LD->MyType() != 2)
        return rows;
    // States 2 and 4 are the ones cbTT_Click sets for a tick and for a choice.
    for (int row = 0; row < LD->Counted(); ++row)
        if (const std::uint8_t state = LD->Trone(row); state == 2 || state == 4)
            rows << row;
    return rows;
}

// Rows count from 0: with the first and third options ticked the result is "0;2".
QString AnswerStep::rightAnswer() const {
    if (LD->MyType() == kTyped)
        return tTN->Text();
    QStringList rows;
    for (const int row : markedRows())
        rows << QString::number(row);
    return rows.join(u';');
}

// Without the ">" that marks a prompt, a typed answer's two texts read as two options. The
// marks go over from one list to the other: the ticks of a check list become the choice of
// its first ticked row, a choice becomes a tick.
void AnswerStep::cbTT_Click() {
    // Marks and texts are read while LD still has its old type, since setMyType and setCutIt below
    // replace both. With rows 1 and 3 ticked, a change to single choice keeps only row 1.
    const QList<int> marked = markedRows();
    const QString options = LD->CutIt().remove(u'>');
    const int type = cbTT->ListIndex() + 1;
    showTypeControls(type == kTyped);
    LD->setMyType(static_cast<std::uint8_t>(type));
    LD->setCutIt(options);
    if (type == 1)
        for (const int row : marked)
            LD->Tron(row, 2);
    else if (type == 2 && !marked.isEmpty())
        LD->Tron(marked.first(), 4);
}

// A text the code page cannot hold is not added; it stays in the input to be changed.
void AnswerStep::ComTT_Click(int index) {
    const bool typed = LD->MyType() == kTyped;
    switch (index) {
    case Add:
        // An empty input adds nothing but still goes on to the focus; a refused text leaves the
        // switch before the input is cleared.
        if (!tTT->Text().isEmpty() && !addToLD(-1))
            break;
        tTT->setText(QString());
        backToInput();
        break;
    case TakeBack:
        takeBack();
        backToInput();
        break;
    case AddAndKeep:
        if (!tTT->Text().isEmpty())
            addToLD(-1);
        break;
    case Delete:
        removeOption(LD->Listed());
        break;
    case Insert:
        if (!typed && !addToLD(LD->Listed()))
            break;
        tTT->setText(QString());
        backToInput();
        break;
    case Prompt:
        if (typed && addToLD(0)) {
            tTT->setText(QString());
            backToInput();
        }
        break;
    default:
        break;
    }
}

// With no option chosen in a list there is nothing to take back, and the input keeps its text.
void AnswerStep::takeBack() {
    const int chosen = LD->Listed();
    if (LD->MyType() != kTyped && chosen < 0)
        return;
    // The text has to be fetched before the row is removed. It replaces whatever stood in the
    // input.
    tTT->setText(LD->Values(chosen));
    removeOption(chosen);
}

// A single-choice list hands its choice to a neighbour when the chosen row goes; the option
// removed was the right one, so the rows are laid out again with none chosen.
void AnswerStep::removeOption(int row) {
    LD->Removed(row);
    if (LD->MyType() == 2)
        LD->setCutIt(LD->CutIt());
}

bool AnswerStep::addToLD(int position) {
    // For type 3 the position selects the target: -1 is the answer box's text, any other value the
    // prompt. The name appears in the message when the text is refused, and LD is then left
    // unchanged.
    const char* field = LD->MyType() != kTyped ? "FieldOption" : position == -1 ? "FieldPreset" : "FieldPrompt";
    if (!StorableTexts::fit({{LangMessage(QStringLiteral("RGF"), QLatin1String(field)), tTT->Text()}},
                            LangMessage(QStringLiteral("RGF"), QStringLiteral("TextNotAdded"))))
        return false;
    LD->Add(ScrambleText(tTT->Text(), true), position);
    return true;
}

void AnswerStep::backToInput() {
    tTT->setSelStart(0);
    tTT->setSelLength(0);
    // Failing to set the focus must not break off a command that has already changed LD.
    platform::ignoreErrors([this] { tTT->SetFocus(); });
}

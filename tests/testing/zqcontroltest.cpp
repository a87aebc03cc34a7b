/*
 * Tests a question control that shows one of three inputs by type: a check list (1), a
 * single-choice list (2) or a text box with a prompt (3). Options go in as scrambled parts joined
 * by "!", become rows or text, and come back out scrambled. Answers are row numbers joined by ";"
 * or the typed text, whether set by calls or by the user. The type has to be set before the
 * options, because without a known type they are ignored. With STAK on, bracketed expressions are
 * replaced by their values as texts are set.
 */
#include "testing/zqcontrol/zqcontrol.h"

#include "core/scramble.h"
#include "platform/errors/error.h"
#include "platform/text/conversions.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/listbox.h"
#include "platform/ui/textbox.h"

#include "support/listclicks.h"
#include "support/programfixture.h"

#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

using platform::Error;
using platform::text::Conversions;
using namespace platform::ui;

namespace {

QString scrambled(const QString& text) { return ScrambleText(text, true); }

// An option list written plainly: every part between the "!" is scrambled, a leading ">"
// of a part stays as it is.
QString optionList(const QString& plain) {
    // The "!" and the leading ">" have to stay readable, since they are what divides the list and
    // marks the prompt. "12,5!>Сколько?" is therefore scrambled as two separate texts.
    QStringList parts = plain.split(QLatin1Char('!'));
    for (QString& part : parts)
        part = part.startsWith(QLatin1Char('>')) ? QStringLiteral(">") + scrambled(part.mid(1)) : scrambled(part);
    return parts.join(QLatin1Char('!'));
}

// An option list read back plainly.
QStringList plainParts(const QString& list) {
    QStringList parts = list.split(QLatin1Char('!'));
    for (QString& part : parts)
        part = part.startsWith(QLatin1Char('>')) ? QStringLiteral(">") + UnscrambleText(part.mid(1), true)
                                                  : UnscrambleText(part, true);
    return parts;
}

// Only the expression inside the brackets is scrambled. Tests scramble the whole text once more
// when they pass it on, so an expression lies under two layers.
QString bracketed(const QString& expression) { return QStringLiteral("[") + scrambled(expression) + QStringLiteral("]"); }

// Gathers the four measures so that one comparison covers them. The comparison is exact, which
// suits the resize test because doubling a double loses nothing.
struct Place {
    double left, top, width, height;
    bool operator==(const Place&) const = default;
};

// googletest finds this function by its name and prints readable numbers, not raw bytes, when a
// comparison fails.
void PrintTo(const Place& p, std::ostream* out) {
    *out << p.left << "," << p.top << " " << p.width << " x " << p.height;
}

Place placeOf(const Control* c) { return {c->Left(), c->Top(), c->Width(), c->Height()}; }

// Puts a fresh control on a shown form for each test and looks up its inner inputs by object name,
// so tests can compare the public answers with what the inputs really hold. The fixture frees the
// form alone; the other pointers are plain references into the control. The four signals are
// logged by name in events, which lets tests check their order as well as their number.
class ZQControlTest : public LanguageFixture {
protected:
    void SetUp() override {
        form = std::make_unique<Form>(QStringLiteral("TestForm"));
        form->Move(0, 0, 9000, 6000);
        form->Show();
        zq = new ZQControl(form.get(), QStringLiteral("ZQC"));
        lst = child<ListBox>("LST");
        lkt = child<ListBox>("lkt");
        frame = child<Frame>("Frame1");
        td = child<TextBox>("TD");
        lr = child<Label>("LR");
        label = child<Label>("Label1");
        zq->Called.connect([this] { events << QStringLiteral("Called"); });
        zq->Click.connect([this] { events << QStringLiteral("Click"); });
        zq->DbClick.connect([this] { events << QStringLiteral("DbClick"); });
        zq->BlinClick.connect([this] { events << QStringLiteral("BlinClick"); });
    }

    template <typename T>
    T* child(const char* name) const {
        // EXPECT is used because the function returns a value, and a fatal ASSERT works only in
        // functions returning void. A missing child is therefore reported by name and the null
        // pointer is passed on.
        T* found = zq->findChild<T*>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }

    // A control of the given type holding the plain options.
    void fill(std::uint8_t type, const QString& plain) {
        // The type comes first because options are dropped while it is unknown. The events are
        // cleared last, so a test sees only what follows the filling.
        zq->setMyType(type);
        zq->setCutIt(optionList(plain));
        events.clear();
    }

    QStringList rows(const ListBox* list) const {
        QStringList texts;
        for (int i = 0; i < list->ListCount(); ++i)
            texts << list->List(i);
        return texts;
    }

    QList<int> checked() const {
        QList<int> on;
        for (int i = 0; i < lst->ListCount(); ++i)
            if (lst->Selected(i))
                on << i;
        return on;
    }

    // Hands back the error as a value, so a test can look at its number and message and carry on.
    // An empty result means that nothing was thrown; exceptions of other types pass through.
    static std::optional<Error> errorOf(const std::function<void()>& call) {
        try {
            call();
        } catch (const Error& error) {
            return error;
        }
        return std::nullopt;
    }

    std::unique_ptr<Form> form;
    ZQControl* zq = nullptr;
    ListBox* lst = nullptr;
    ListBox* lkt = nullptr;
    Frame* frame = nullptr;
    TextBox* td = nullptr;
    Label* lr = nullptr;
    Label* label = nullptr;
    QStringList events;
};

TEST_F(ZQControlTest, ShowsTheErrorLabelUntilATypeIsSetAndThenOnlyThatTypesInput) {
    EXPECT_TRUE(label->Visible());
    EXPECT_EQ(label->Caption(), QStringLiteral("Неизвестный тип вопроса... Ошибка системы №702,а"));
    // The starting position of -10000 differs from the -20000 used once a type has been set, so
    // the two stages are checked with separate numbers.
    for (const Control* input : std::initializer_list<const Control*>{lst, lkt, frame}) {
        EXPECT_DOUBLE_EQ(input->Left(), -10000) << input->Name().toStdString();
        EXPECT_FALSE(input->Enabled()) << input->Name().toStdString();
    }
    EXPECT_EQ(zq->MyType(), 0);
    EXPECT_TRUE(zq->Answer().isEmpty());
    EXPECT_FALSE(zq->STAK());

    struct Case {
        std::uint8_t type;
        // Types 0 and 4 show no input, yet setting them hides the error label too. The closing 2
        // checks that a known type works again after an unknown one.
        const Control* shown;
    } cases[] = {{1, lst}, {2, lkt}, {3, frame}, {0, nullptr}, {4, nullptr}, {2, lkt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        zq->setMyType(c.type);
        EXPECT_EQ(zq->MyType(), c.type);
        EXPECT_FALSE(label->Visible());
        for (const Control* input : std::initializer_list<const Control*>{lst, lkt, frame}) {
            const bool shown = input == c.shown;
            EXPECT_DOUBLE_EQ(input->Left(), shown ? 0 : -20000) << input->Name().toStdString();
            EXPECT_EQ(input->Enabled(), shown) << input->Name().toStdString();
        }
    }
}

// A "!" at the end adds no row, while an empty part between two "!" stays as an empty row. Each
// case starts from old rows, which shows that a new list replaces them instead of adding to them.
TEST_F(ZQControlTest, OptionListsBecomeRowsAndComeBackScrambled) {
    struct Case {
        const char* options;
        QStringList rows;
    } cases[] = {
        {"Первый!Второй!", {"Первый", "Второй"}},
        {"Первый!!Третий", {"Первый", "", "Третий"}},
        {"Один", {"Один"}},
        {"", {}},
    };
    for (const std::uint8_t type : {1, 2}) {
        const ListBox* shown = type == 1 ? lst : lkt;
        const ListBox* other = type == 1 ? lkt : lst;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(type) + " " + c.options);
            fill(type, QStringLiteral("старый!ряд"));
            zq->setCutIt(optionList(QString::fromUtf8(c.options)));
            EXPECT_EQ(rows(shown), c.rows);
            EXPECT_EQ(other->ListCount(), 0);
            EXPECT_EQ(zq->Counted(), c.rows.size());
            const QString list = zq->CutIt();
            // Splitting an empty text gives one empty part, so an empty list is treated separately
            // to compare as no rows.
            EXPECT_EQ(list.isEmpty() ? QStringList() : plainParts(list), c.rows);
        }
    }
    fill(1, QStringLiteral("Первый вариант!Второй вариант"));
    // Scrambling the same rows twice gives different texts, which is why the tests compare lists
    // after unscrambling them.
    EXPECT_NE(zq->CutIt(), zq->CutIt());
}

// The prompt is the part with a leading ">", and of the other parts the last one wins:
// "первый!второй" leaves "второй". Parts that aren't given empty their field, so neither "старый"
// nor "вопрос" may remain.
TEST_F(ZQControlTest, ATypedAnswerListFillsTheTextBoxAndThePrompt) {
    struct Case {
        const char* options;
        const char* text;
        const char* prompt;
    } cases[] = {
        {"12,5!>Сколько?", "12,5", "Сколько?"},
        {"12,5", "12,5", ""},
        {"первый!второй", "второй", ""},
        {"!>Сколько?", "", "Сколько?"},
        {">Сколько?", "", "Сколько?"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        fill(3, QStringLiteral("старый!>вопрос"));
        zq->setCutIt(optionList(QString::fromUtf8(c.options)));
        EXPECT_EQ(td->Text(), QString::fromUtf8(c.text));
        EXPECT_EQ(lr->Caption(), QString::fromUtf8(c.prompt));
        EXPECT_EQ(zq->Answer(), QString::fromUtf8(c.text));
        EXPECT_EQ(plainParts(zq->CutIt()),
                  (QStringList{QString::fromUtf8(c.text), QStringLiteral(">") + QString::fromUtf8(c.prompt)}));
    }
    // The last case left both fields empty. Empty texts add no characters when scrambled, so just
    // the two marks remain.
    EXPECT_EQ(zq->CutIt(), QStringLiteral("!>"));
}

// With types 0 and 4 the writing calls must do nothing and the reading calls must return empty or
// 0, without raising an error.
TEST_F(ZQControlTest, OptionsAreIgnoredWithoutAKnownType) {
    for (const std::uint8_t type : {0, 4}) {
        SCOPED_TRACE(type);
        zq->setMyType(type);
        zq->setCutIt(optionList(QStringLiteral("A!>B")));
        zq->Add(scrambled(QStringLiteral("C")));
        zq->GAnswer(QStringLiteral("0"), true);
        zq->Tron(0, 2, QStringLiteral("D"));
        zq->Removed(0);
        EXPECT_EQ(lst->ListCount() + lkt->ListCount(), 0);
        EXPECT_TRUE(td->Text().isEmpty());
        EXPECT_TRUE(lr->Caption().isEmpty());
        EXPECT_TRUE(zq->CutIt().isEmpty());
        EXPECT_TRUE(zq->Valke(0).isEmpty());
        EXPECT_EQ(zq->Counted(), 0);
        EXPECT_EQ(zq->Listed(), 0);
        EXPECT_EQ(zq->Trone(0), 0);
        EXPECT_TRUE(zq->Answer().isEmpty());
    }
}

TEST_F(ZQControlTest, RestoringAnAnswerNeedsMakeMeAndAnAnswer) {
    fill(1, QStringLiteral("a!b!c!d"));
    zq->Tron(1, 2);
    ASSERT_EQ(zq->Answer(), QStringLiteral("1"));
    // Leaving out the second argument acts like passing false, and an empty answer is ignored even
    // with true, so row 1 stays the only one checked.
    zq->GAnswer(QStringLiteral("0;2"));
    zq->GAnswer(QStringLiteral("0;2"), false);
    zq->GAnswer(QString(), true);
    EXPECT_EQ(checked(), QList<int>{1});
    EXPECT_EQ(zq->Answer(), QStringLiteral("1"));

    // Restoring adds to the checks already there: row 1 from before joins 0 and 2, giving "0;1;2".
    zq->GAnswer(QStringLiteral("0;2"), true);
    EXPECT_EQ(checked(), (QList<int>{0, 1, 2}));
    EXPECT_EQ(zq->Answer(), QStringLiteral("0;1;2"));

    fill(2, QStringLiteral("a!b!c"));
    zq->GAnswer(QStringLiteral("2"), true);
    EXPECT_EQ(lkt->ListIndex(), 2);
    EXPECT_EQ(zq->Answer(), QStringLiteral("2"));

    fill(3, QStringLiteral("preset!>prompt"));
    zq->GAnswer(QStringLiteral("12,5"), true);
    EXPECT_EQ(td->Text(), QStringLiteral("12,5"));
    EXPECT_EQ(zq->Answer(), QStringLiteral("12,5"));
}

TEST_F(ZQControlTest, ADamagedStoredAnswerRestoresWhatNamesARow) {
    fill(1, QStringLiteral("a!b!c"));
    // Of three rows, 7 and -1 name none and are skipped, as is the empty part after the last ";",
    // which leaves row 2. A part that is no number, like the "x" below, raises a type mismatch
    // instead.
    zq->GAnswer(QStringLiteral("7;2;-1;"), true);
    EXPECT_EQ(checked(), QList<int>{2});
    EXPECT_EQ(zq->Answer(), QStringLiteral("2"));
    const std::optional<Error> error = errorOf([&] { zq->GAnswer(QStringLiteral("0;x"), true); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->number(), Error::TypeMismatch);

    fill(2, QStringLiteral("a!b!c"));
    zq->GAnswer(QStringLiteral("1"), true);
    // A row number outside the list must keep the earlier selection, not clear it.
    zq->GAnswer(QStringLiteral("3"), true);
    zq->GAnswer(QStringLiteral("-1"), true);
    EXPECT_EQ(lkt->ListIndex(), 1);
    EXPECT_EQ(zq->Answer(), QStringLiteral("1"));
}

// The states depend on the type: a check list uses 2 for checked and 1 for unchecked, a
// single-choice list 4 for selected and 3 for not selected. States of the other type and rows past
// the end change nothing and raise no event. That is why four calls on the check list log three
// pairs of Called and Click, and four on the single-choice list log one. For a typed answer the
// text argument counts, and only Called follows.
TEST_F(ZQControlTest, RowStatesReadAndWriteEachType) {
    fill(1, QStringLiteral("a!b!c"));
    zq->Tron(2, 2);
    zq->Tron(0, 2);
    EXPECT_EQ(zq->Answer(), QStringLiteral("0;2"));
    zq->Tron(0, 1);
    zq->Tron(5, 2);
    EXPECT_EQ(zq->Answer(), QStringLiteral("2"));
    EXPECT_EQ((QList<int>{zq->Trone(0), zq->Trone(1), zq->Trone(2)}), (QList<int>{1, 1, 2}));
    EXPECT_EQ(events, (QStringList{"Called", "Click", "Called", "Click", "Called", "Click"}));

    fill(2, QStringLiteral("a!b!c"));
    zq->Tron(1, 4);
    zq->Tron(2, 3);
    zq->Tron(0, 1);
    zq->Tron(7, 4);
    EXPECT_EQ(zq->Answer(), QStringLiteral("1"));
    EXPECT_EQ((QList<int>{zq->Trone(0), zq->Trone(1), zq->Trone(2)}), (QList<int>{3, 4, 3}));
    EXPECT_EQ(events, (QStringList{"Called", "Click"}));

    fill(3, QStringLiteral("preset!>prompt"));
    zq->Tron(0, 4, QStringLiteral("typed"));
    EXPECT_EQ(td->Text(), QStringLiteral("typed"));
    EXPECT_EQ(zq->Answer(), QStringLiteral("typed"));
    EXPECT_EQ(zq->Trone(0), 0);
    EXPECT_EQ(events, QStringList{"Called"});
}

// Here -1 reads the prompt and 0 the typed text, while Valke returns the text for each index
// tried. Counted gives the length of the text, 4 for "12,5".
TEST_F(ZQControlTest, ATypedAnswerReadsItsTextAndPrompt) {
    fill(3, QStringLiteral("12,5!>Сколько?"));
    EXPECT_EQ(zq->Values(-1), QStringLiteral("Сколько?"));
    EXPECT_EQ(zq->Values(0), QStringLiteral("12,5"));
    for (const int ind : {-1, 0, 3})
        EXPECT_EQ(zq->Valke(ind), QStringLiteral("12,5")) << ind;
    EXPECT_EQ(zq->Counted(), 4);
    EXPECT_EQ(zq->Listed(), -1);

    // For a typed answer, giving an index sets the prompt and leaving it out sets the text; the 5
    // itself selects no row.
    zq->Add(scrambled(QStringLiteral("Сколько всего?")), 5);
    zq->Add(scrambled(QStringLiteral("7")));
    EXPECT_EQ(lr->Caption(), QStringLiteral("Сколько всего?"));
    EXPECT_EQ(zq->Answer(), QStringLiteral("7"));

    zq->Removed(3);
    EXPECT_TRUE(td->Text().isEmpty());
    EXPECT_TRUE(zq->Answer().isEmpty());
    EXPECT_EQ(lr->Caption(), QStringLiteral("Сколько всего?"));
}

TEST_F(ZQControlTest, RowsAreAddedInsertedReadAndRemoved) {
    fill(2, QStringLiteral("a!b!c"));
    // 99 lies past the end, so "d" is appended. "x" then goes in at 1 and moves the later rows
    // down, and 5 equals the new count, so "e" is appended too.
    zq->Add(scrambled(QStringLiteral("d")), 99);
    zq->Add(scrambled(QStringLiteral("x")), 1);
    zq->Add(scrambled(QStringLiteral("e")), 5);
    EXPECT_EQ(rows(lkt), (QStringList{"a", "x", "b", "c", "d", "e"}));
    EXPECT_EQ(zq->Values(1), QStringLiteral("x"));
    EXPECT_EQ(zq->Valke(5), QStringLiteral("e"));
    EXPECT_TRUE(zq->Values(6).isEmpty());
    EXPECT_TRUE(zq->Valke().isEmpty());
    EXPECT_EQ(zq->Listed(), -1);

    zq->Tron(2, 4);
    EXPECT_EQ(zq->Listed(), 2);
    zq->Removed(1);
    // Rows that don't exist are ignored: after "x" is gone, 9 and -1 must leave the five rows
    // alone.
    zq->Removed(9);
    zq->Removed(-1);
    EXPECT_EQ(rows(lkt), (QStringList{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(zq->Counted(), 5);
}

// Clearing a check list removes the rows but keeps the answer "1", the type and STAK, so the
// answer can outlive the rows it refers to. A typed answer does go with its text. In both cases
// the input moves out of view to -20000.
TEST_F(ZQControlTest, ClearEmptiesTheInputsAndKeepsAListsAnswer) {
    fill(1, QStringLiteral("a!b"));
    zq->setSTAK(true);
    zq->Tron(1, 2);
    zq->Clear();
    EXPECT_EQ(lst->ListCount(), 0);
    EXPECT_DOUBLE_EQ(lst->Left(), -20000);
    EXPECT_EQ(zq->Answer(), QStringLiteral("1"));
    EXPECT_EQ(zq->MyType(), 1);
    EXPECT_TRUE(zq->STAK());

    fill(3, QStringLiteral("typed!>prompt"));
    zq->Clear();
    EXPECT_TRUE(td->Text().isEmpty());
    EXPECT_TRUE(lr->Caption().isEmpty());
    EXPECT_TRUE(zq->Answer().isEmpty());
    EXPECT_DOUBLE_EQ(frame->Left(), -20000);
}

TEST_F(ZQControlTest, ExpressionsAreReplacedByTheirValuesWhenSet) {
    // Built with the same conversion the test expects of the control, so the decimal sign needn't
    // be fixed here.
    const QString fifth = Conversions::toText(0.2);
    // Dividing by zero raises an error when calculated, so a case that passes with this text
    // proves that it was left alone.
    const QString never = scrambled(QStringLiteral("1/0"));
    // Codes are decoded after the brackets are handled, so %91 and %93 yield plain brackets that
    // aren't calculated. They are decoded once only: %3791 becomes %91 and stops there. Empty
    // brackets count as 0. A "]" ahead of the first "[", or a "[" that is never closed, leaves the
    // text as it is.
    struct Case {
        QString added;
        QString shown;
    } cases[] = {
        {QStringLiteral("Итог: ") + bracketed(QStringLiteral("2+3")), QStringLiteral("Итог: 5")},
        {bracketed(QStringLiteral("1/5")) + QStringLiteral(" и ") + bracketed(QStringLiteral("2*3")), fifth + QStringLiteral(" и 6")},
        {QStringLiteral("%91") + never + QStringLiteral("%93"), QStringLiteral("[") + never + QStringLiteral("]")},
        {QStringLiteral("a]b[") + never + QStringLiteral("]"), QStringLiteral("a]b[") + never + QStringLiteral("]")},
        {QStringLiteral("[без конца"), QStringLiteral("[без конца")},
        {QStringLiteral("[]%37 и %3791"), QStringLiteral("0% и %91")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.added.toStdString());
        fill(2, QString());
        zq->setSTAK(true);
        zq->Add(scrambled(c.added));
        EXPECT_EQ(zq->Values(0), c.shown);
        zq->setSTAK(false);
        // With STAK off the same text becomes the second row unchanged, with brackets and codes
        // intact.
        zq->Add(scrambled(c.added));
        EXPECT_EQ(zq->Values(1), c.added);
    }

    fill(3, QString());
    zq->setSTAK(true);
    zq->setCutIt(scrambled(bracketed(QStringLiteral("2+3"))) + QStringLiteral("!>") + scrambled(bracketed(QStringLiteral("2*3"))));
    EXPECT_EQ(td->Text(), QStringLiteral("5"));
    EXPECT_EQ(lr->Caption(), QStringLiteral("6"));
    EXPECT_EQ(zq->Answer(), QStringLiteral("5"));
}

// The three texts fail in different ways: a division by zero, brackets whose content was never
// scrambled, and an expression that can't be calculated. The text is kept with its brackets, so a
// caller that catches error 704 finds the field filled and not empty.
TEST_F(ZQControlTest, AnExpressionThatFailsRaises704AndKeepsTheText) {
    const QString broken[] = {bracketed(QStringLiteral("1/0")), QStringLiteral("[abc]"), bracketed(QStringLiteral("2(3)"))};
    for (const QString& text : broken) {
        SCOPED_TRACE(text.toStdString());
        // A row of a list, then the prompt of a typed answer.
        for (const std::uint8_t type : {2, 3}) {
            fill(type, QString());
            zq->setSTAK(true);
            // Index 0 serves both types: it inserts the first row of a list and sets the prompt of
            // a typed answer. The text is therefore read back at 0 for the list and at -1 for the
            // prompt.
            const std::optional<Error> error = errorOf([&] { zq->Add(scrambled(text), 0); });
            ASSERT_TRUE(error);
            EXPECT_EQ(error->number(), 704);
            EXPECT_EQ(error->message(), QStringLiteral("704.a\r\nОшибка применения программируемой математики"));
            EXPECT_EQ(zq->Values(type == 2 ? 0 : -1), text);
        }
    }
    fill(3, QString());
    zq->setSTAK(true);
    EXPECT_TRUE(errorOf([&] { zq->Add(scrambled(broken[0])); }));
    EXPECT_EQ(td->Text(), broken[0]);
    EXPECT_EQ(zq->Answer(), broken[0]);
}

TEST_F(ZQControlTest, TheAnswerFollowsTheUsersClicksAndTyping) {
    fill(1, QStringLiteral("a!b!c"));
    // Row 2 is ticked before row 0, yet the answer is "0;2": it follows the order of the rows, not
    // of the clicks.
    ListClicks::checkBox(*lst, 2);
    ListClicks::checkBox(*lst, 0);
    EXPECT_EQ(zq->Answer(), QStringLiteral("0;2"));
    ListClicks::checkBox(*lst, 2);
    EXPECT_EQ(zq->Answer(), QStringLiteral("0"));
    // Clicking a row beside its check box moves the selection alone, so Listed changes and the
    // answer doesn't.
    ListClicks::row(*lst, 1);
    EXPECT_EQ(zq->Listed(), 1);
    EXPECT_EQ(zq->Answer(), QStringLiteral("0"));
    ASSERT_FALSE(events.isEmpty());
    EXPECT_EQ(events.first(), QStringLiteral("Called"));
    // The exact number of events per click is left open; what must hold is that Called comes first
    // and that each Called has its Click.
    EXPECT_EQ(events.count(QStringLiteral("Called")), events.count(QStringLiteral("Click")));

    fill(2, QStringLiteral("a!b!c"));
    ListClicks::row(*lkt, 1);
    EXPECT_EQ(zq->Answer(), QStringLiteral("1"));
    ListClicks::doubleRow(*lkt, 2);
    EXPECT_EQ(zq->Answer(), QStringLiteral("2"));
    EXPECT_TRUE(events.contains(QStringLiteral("DbClick")));

    fill(3, QStringLiteral("!>Сколько?"));
    QTest::keyClicks(td->widget(), QStringLiteral("12,5"));
    EXPECT_EQ(zq->Answer(), QStringLiteral("12,5"));
    // Typing raises Called once for each of the four characters and no Click.
    EXPECT_EQ(events, (QStringList{"Called", "Called", "Called", "Called"}));
    events.clear();
    QTest::mouseClick(td->widget(), Qt::LeftButton);
    QTest::mouseDClick(td->widget(), Qt::LeftButton);
    QTest::mouseDClick(lr->widget(), Qt::LeftButton);
    EXPECT_EQ(events, (QStringList{"Click", "DbClick", "BlinClick"}));
}

// Scaling has to start from the design sizes and not from the current ones. The step through a
// size of zero would otherwise leave zeros that no factor could bring back.
TEST_F(ZQControlTest, ResizingScalesEveryChildAndTheListFollowsTheHeight) {
    // The type is set before the places are recorded, so the hidden inputs enter with a left of
    // -20000 and are expected at -40000 after doubling.
    zq->setMyType(1);
    const Control* children[] = {frame, td, lr, lkt, lst, label};
    std::vector<Place> design;
    for (const Control* c : children)
        design.push_back(placeOf(c));

    zq->Move(0, 0, 0, 0);
    // Twice the design size of 7320 by 4380, so each child's place and size must double exactly.
    zq->Move(0, 0, 14640, 8760);
    for (std::size_t i = 0; i < design.size(); ++i) {
        const Place& d = design[i];
        EXPECT_EQ(placeOf(children[i]), (Place{d.left * 2, d.top * 2, d.width * 2, d.height * 2}))
            << children[i]->Name().toStdString();
    }

    // A list keeps its scaled height while that is within 200 of the control's height: 8670
    // against 8760 is 90 short and stays. At 30000 the same scale would give about 29692, some 308
    // short, and the list takes the full 30000 instead. At half size 2077.5 is 112.5 short of 2190
    // and stays.
    struct Case {
        std::uint8_t type;
        double width, height;
        double listHeight;
    } cases[] = {
        {1, 14640, 8760, 8670},
        {1, 7320, 30000, 30000},
        {2, 7320, 30000, 30000},
        {2, 3660, 2190, 2077.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        // A new control for each case keeps the earlier sizes out of the result.
        auto fresh = std::make_unique<ZQControl>(form.get(), QStringLiteral("ZQ2"));
        fresh->setMyType(c.type);
        fresh->Move(0, 0, c.width, c.height);
        const auto* list = fresh->findChild<ListBox*>(QString::fromLatin1(c.type == 1 ? "LST" : "lkt"));
        EXPECT_DOUBLE_EQ(list->Height(), c.listHeight);
        EXPECT_DOUBLE_EQ(fresh->Height(), c.height);
        EXPECT_LE(std::abs(list->Height() - fresh->Height()), 200);
    }
}

}  // namespace

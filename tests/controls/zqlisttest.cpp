/*
 * Checks a list that is narrowed by typing: a text box above a sorted list box that shows the
 * items beginning with the text, without regard to case. The control keeps its items in their own
 * order, apart from what the list box shows, so tests look at Count and List for the one and at
 * shown() for the other. Each run of the filter raises Filtered with a flag, which the fixture
 * appends to raised; tests clear that vector just before the step they measure.
 */
#include "controls/zqlist/zqlist.h"
#include "platform/errors/error.h"
#include "platform/ui/colors.h"
#include "platform/ui/form.h"
#include "platform/ui/listbox.h"
#include "platform/ui/textbox.h"

#include "support/testscript.h"
#include "zqlistrichlook.h"

#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using platform::ui::Colors;
using platform::ui::Form;

namespace {

class ZqListTest : public testing::Test {
protected:
    ZqListTest() {
        form = std::make_unique<Form>(QStringLiteral("BF"));
        form->Move(0, 0, 7350, 3465);
        form->Show();
        list = new zqList(form.get(), QStringLiteral("ltN"));
        list->Move(1800, 240, 5415, 1575);
        list->Filtered.connect([this](bool full) { raised.push_back(full); });
    }

    void add(const QStringList& items) {
        for (const QString& item : items)
            list->Add(item);
    }

    // What the list box shows, top to bottom.
    QStringList shown() const {
        QStringList entries;
        for (int i = 0; i < list->LST()->ListCount(); ++i)
            entries << list->LST()->List(i);
        return entries;
    }

    // The cast is not checked at run time, so it holds only as long as the list box is built on a
    // QListWidget.
    QListWidget* listWidget() const { return static_cast<QListWidget*>(list->LST()->widget()); }

    // Declared before form, so it is destroyed after it and outlives the controls.
    TestScript script;
    std::unique_ptr<Form> form;
    zqList* list = nullptr;
    // One entry for each Filtered event, in the order they came, so the size tells how often the
    // filter ran.
    std::vector<bool> raised;
};

TEST_F(ZqListTest, TextFiltersTheItemsAndTellsWhetherItNamesOne) {
    struct Case {
        const char* what;
        QStringList items;
        QString text;
        QStringList shown;
        // True when the text equals an item without regard to case, or when it is empty, even with
        // no items at all. A text that is merely the beginning of an item gives false, as "an"
        // does for "Anna".
        bool full;
    } cases[] = {
        {"prefix of two items", {"Anna", "anton", "Boris"}, "an", {"Anna", "anton"}, false},
        {"an item in other letters", {"Anna", "anton", "Boris"}, "ANNA", {"Anna"}, true},
        {"a group beside a longer one", {"A", "AB"}, "a", {"A", "AB"}, true},
        {"the same, added the other way", {"AB", "A"}, "a", {"A", "AB"}, true},
        {"sorted whatever the order", {"Boris", "anton", "Anna"}, "", {"Anna", "anton", "Boris"}, true},
        {"nothing begins so", {"Anna", "Boris"}, "Bx", {}, false},
        {"an empty list", {}, "", {}, true},
        {"Cyrillic without regard to case", {"Иванов", "ИВАНОВА", "Петров"}, "иванов", {"Иванов", "ИВАНОВА"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list->Clear();
        add(c.items);
        // Clear leaves the box empty, so another text is set first. The text under test is then a
        // real change even where it is empty.
        list->setText(QStringLiteral("#"));
        raised.clear();
        list->setText(c.text);
        EXPECT_EQ(shown(), c.shown);
        ASSERT_EQ(raised.size(), 1u);
        EXPECT_EQ(raised[0], c.full);
        // Wrong() returns the same flag as the last event, so it is true when the text does name
        // an item.
        EXPECT_EQ(list->Wrong(), c.full);
        EXPECT_EQ(list->Count(), c.items.size());
    }
}

TEST_F(ZqListTest, TypingFiltersAtEveryKey) {
    add({"Anna", "anton", "Boris"});
    list->Refresh();
    raised.clear();
    QTest::keyClicks(list->TXT()->widget(), QStringLiteral("an"));
    EXPECT_EQ(shown(), (QStringList{"Anna", "anton"}));
    QTest::keyClicks(list->TXT()->widget(), QStringLiteral("NA"));
    EXPECT_EQ(shown(), (QStringList{"Anna"}));
    // One event per key: "a" and "an" leave two items, "anN" leaves Anna but is not the whole
    // name, and only "anNA" equals an item.
    EXPECT_EQ(raised, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(list->Text(), QStringLiteral("anNA"));
    EXPECT_TRUE(list->Wrong());
    QTest::keyClick(list->TXT()->widget(), Qt::Key_Backspace);
    // The text is "anN" again. The list looks the same as before, but the flag falls back to
    // false.
    EXPECT_EQ(shown(), (QStringList{"Anna"}));
    EXPECT_EQ(raised.back(), false);
    EXPECT_FALSE(list->Wrong());

    // The box takes at most 200 characters.
    list->setText(QString(199, QLatin1Char('x')));
    // After SelS the typed keys land behind the 199 characters already there: "y" becomes the
    // 200th and "z" is refused.
    list->SelS();
    QTest::keyClicks(list->TXT()->widget(), QStringLiteral("yz"));
    EXPECT_EQ(list->Text(), QString(199, QLatin1Char('x')) + QLatin1Char('y'));
}

TEST_F(ZqListTest, ChoosingARowCopiesItIntoTheBox) {
    add({"Anna", "anton", "Boris"});
    list->setText(QStringLiteral("a"));
    raised.clear();
    // With "a" in the box the list shows Anna and anton, so row 1 is anton. The rectangle is in
    // the coordinates of the viewport, which is why the click goes there.
    const QRect row = listWidget()->visualItemRect(listWidget()->item(1));
    QTest::mouseClick(listWidget()->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    EXPECT_EQ(list->Text(), QStringLiteral("anton"));
    // The copied text filters the list in its turn, so only the chosen item is left.
    EXPECT_EQ(shown(), (QStringList{"anton"}));
    ASSERT_FALSE(raised.empty());
    EXPECT_TRUE(raised.back());
    EXPECT_TRUE(list->Wrong());
}

TEST_F(ZqListTest, RefreshShowsEverythingWithAnEmptyBox) {
    add({"Y", "X"});
    list->setText(QStringLiteral("X"));
    raised.clear();
    list->Refresh();
    EXPECT_EQ(list->Text(), QString());
    EXPECT_EQ(shown(), (QStringList{"X", "Y"}));
    // Emptying the box and showing the items again counts as one event, not two.
    EXPECT_EQ(raised, (std::vector<bool>{true}));
    // Also when the box is empty already.
    list->Refresh();
    EXPECT_EQ(raised, (std::vector<bool>{true, true}));
}

TEST_F(ZqListTest, ItemsAreKeptInTheirOwnOrder) {
    add({"Boris", "Anna"});
    raised.clear();
    // Position 0 puts the item before the others, and adding runs the filter once.
    list->Add(QStringLiteral("Vera"), 0);
    EXPECT_EQ(raised.size(), 1u);
    EXPECT_EQ(list->Count(), 3);
    EXPECT_EQ(list->List(0), QStringLiteral("Vera"));
    EXPECT_EQ(list->List(1), QStringLiteral("Boris"));
    EXPECT_EQ(list->List(3), QString());  // after the last item
    list->Remove(1);
    list->setList(0, QStringLiteral("Galina"));
    EXPECT_EQ(raised.size(), 1u);  // neither filters
    EXPECT_EQ(list->Count(), 2);
    EXPECT_EQ(list->List(0), QStringLiteral("Galina"));
    EXPECT_EQ(list->List(1), QStringLiteral("Anna"));

    // Positions outside the items are the caller's fault, the sentinel's place included.
    for (const auto& call : std::vector<std::function<void()>>{
             [&] { list->Add(QStringLiteral("Z"), 3); }, [&] { list->Add(QStringLiteral("Z"), -2); },
             [&] { list->Remove(2); }, [&] { list->setList(2, QStringLiteral("Z")); }, [&] { list->List(3); }}) {
        // Two items are left at this point. Remove and setList already fail at 2, the place after
        // the last item, whereas List can read that place as an empty text and is therefore tried
        // at 3.
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const platform::Error& error) {
            EXPECT_EQ(error.number(), platform::Error::IndexOutOfRange);
        }
    }
    // The failed calls must not have added or removed anything.
    EXPECT_EQ(list->Count(), 2);

    // The text is set so that Clear has something to empty besides the items; an empty box then
    // makes Wrong() true again.
    list->setText(QStringLiteral("A"));
    list->Clear();
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(list->Text(), QString());
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_TRUE(list->Wrong());
}

TEST_F(ZqListTest, ItemsAddedTogetherAreFilteredOnceAndShowAsWhenAddedOneByOne) {
    // Names in no order, some of them equal but for case, and the empty name.
    QStringList names;
    // The eight beginnings and thirteen numbers repeat together after 104 names, so 300 names
    // contain exact duplicates as well as names that differ only in case. For example, i = 0 and i
    // = 104 both give "Анна0".
    for (int i = 0; i < 300; ++i)
        names << QStringList({"Анна", "анна", "Борис", "ANNA", "Anton", "", "яков", "Ёж"})[i % 8] + QString::number(i * 7 % 13);
    // This item makes the flag true for the text "an". The Cyrillic "АН" equals no item and gives
    // false, so both outcomes are compared.
    names << QStringLiteral("an");
    for (const QString& text : {QString(), QStringLiteral("an"), QStringLiteral("АН")}) {
        SCOPED_TRACE(text.toStdString());
        // Filled one item at a time under the same text, this control supplies the result that
        // AddAll has to match.
        zqList* single = new zqList(form.get(), QStringLiteral("single"));
        single->setText(text);
        for (const QString& name : names)
            single->Add(name);
        list->Clear();
        list->setText(text);
        raised.clear();
        list->AddAll(names);
        EXPECT_EQ(raised, (std::vector<bool>{single->Wrong()}));
        EXPECT_EQ(list->Count(), single->Count());
        // The loop runs one place past the last item, which List has to answer with an empty text
        // in both controls.
        for (int i = 0; i <= list->Count(); ++i)
            EXPECT_EQ(list->List(i), single->List(i));
        QStringList singleShown;
        for (int i = 0; i < single->LST()->ListCount(); ++i)
            singleShown << single->LST()->List(i);
        EXPECT_EQ(shown(), singleShown);
        // Sorted without regard to case; equal names in the order they came.
        QStringList sorted = shown();
        // A stable sort leaves a list that is already in order untouched, so equality means the
        // list box was sorted. How equal names stand among themselves is settled by the comparison
        // with single above.
        std::stable_sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.toUpper() < b.toUpper(); });
        EXPECT_EQ(shown(), sorted);
        delete single;
    }
}

TEST_F(ZqListTest, LayoutColoursAndFont) {
    EXPECT_DOUBLE_EQ(list->TXT()->Left(), 0);
    EXPECT_DOUBLE_EQ(list->TXT()->Top(), 0);
    EXPECT_DOUBLE_EQ(list->TXT()->Width(), 5415);
    EXPECT_DOUBLE_EQ(list->TXT()->Height(), 360);
    // The list box starts 120 below the text box, 360 + 120 = 480, and takes the rest of the
    // height, 1575 - 480 = 1095.
    EXPECT_DOUBLE_EQ(list->LST()->Top(), 480);
    EXPECT_DOUBLE_EQ(list->LST()->Width(), 5415);
    EXPECT_DOUBLE_EQ(list->LST()->Height(), 1095);
    list->Move(120, 240, 1455, 300);
    // A height of 300 would leave 300 - 480 = -180 for the list box, so it stops at zero.
    EXPECT_DOUBLE_EQ(list->LST()->Height(), 0);
    EXPECT_TRUE(list->LST()->Sorted());
    EXPECT_EQ(list->TXT()->FontName(), QStringLiteral("MS Sans Serif"));
    EXPECT_DOUBLE_EQ(list->LST()->FontSize(), 9.75);

    // The first colour goes to the control itself, the second to both the text box and the list
    // box.
    list->BackedCol(Colors::rgb(192, 192, 255), Colors::rgb(192, 255, 255));
    EXPECT_EQ(list->BackColor(), Colors::rgb(192, 192, 255));
    EXPECT_EQ(list->TXT()->BackColor(), Colors::rgb(192, 255, 255));
    EXPECT_EQ(list->LST()->BackColor(), Colors::rgb(192, 255, 255));
}

TEST_F(ZqListTest, LookIsSavedForTheEye) {
    list->BackedCol(Colors::rgb(192, 192, 255), Colors::rgb(192, 255, 255));
    add({"Иванов", "Петров", "Ильина"});
    // The text leaves Иванов and Ильина but not Петров, so the saved picture shows a filtered
    // list.
    list->setText(QStringLiteral("И"));
    EXPECT_TRUE(saveLook(*list, QStringLiteral("zqlist")));
}

}  // namespace

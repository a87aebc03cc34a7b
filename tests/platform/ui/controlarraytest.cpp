/*
 * Exercises arrays of controls that share one name and are told apart by an index. A factory
 * callback makes an element, create sets up the first one, and load adds further elements that
 * take over its properties. The tests cover the copying, the bounds, the error numbers and the
 * place of loaded items in a menu.
 */
#include "platform/errors/error.h"
#include "platform/ui/controlarray.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/menu.h"

#include "support/testscript.h"

#include <QMenu>

#include <gtest/gtest.h>

using namespace platform::ui;

namespace {

int errorOf(const std::function<void()>& statement) {
    try {
        statement();
    } catch (const platform::Error& error) {
        return error.number();
    }
    return 0;
}

TEST(ControlArrayTest, LoadedElementsCopyTheTemplateAndStayHidden) {
    TestScript script;
    Form form(QStringLiteral("NF"));
    QList<int> wired;
    // The second callback runs once for every element made, by create as well as by load, as the
    // list of indexes confirms below.
    ControlArray<Label> labels([&](int) { return new Label(&form, QStringLiteral("L1")); },
                               [&](Label&, int index) { wired << index; });
    Label& model = labels.create(0);
    model.Move(120, 240, 2000, 300);
    model.setFontSize(14);
    model.setCaption(QStringLiteral("Имя"));
    // Indexes may leave gaps: after this the bounds are 0 and 3, yet element 2 does not exist.
    Label& copy = labels.load(3);
    EXPECT_EQ(copy.Index(), 3);
    EXPECT_EQ(copy.Caption(), QStringLiteral("Имя"));
    EXPECT_DOUBLE_EQ(copy.Width(), 2000);
    EXPECT_DOUBLE_EQ(copy.FontSize(), 14);
    EXPECT_FALSE(copy.Visible());
    EXPECT_EQ(wired, (QList<int>{0, 3}));
    EXPECT_EQ(labels.LBound(), 0);
    EXPECT_EQ(labels.UBound(), 3);

    // Loading an index in use gives 360, reaching or unloading an absent one gives 340, and
    // unloading the element made by create gives 362.
    EXPECT_EQ(errorOf([&] { labels.load(3); }), 360);
    EXPECT_EQ(errorOf([&] { labels(2); }), 340);
    EXPECT_EQ(errorOf([&] { labels.unload(0); }), 362);
    labels.unload(3);
    EXPECT_FALSE(labels.exists(3));
    EXPECT_EQ(errorOf([&] { labels.unload(3); }), 340);
}

TEST(ControlArrayTest, LoadedMenuItemsFollowTheLastElement) {
    TestScript script;
    Form form(QStringLiteral("GF"));
    Menu popup(&form, QStringLiteral("cPril"));
    ControlArray<Menu> items([&](int) { return new Menu(&form, QStringLiteral("cPR"), &popup); });
    items.create(0).setCaption(QStringLiteral("///"));
    // The tail is made before the loads, so simply appending the loaded items would put them
    // behind it.
    Menu tail(&form, QStringLiteral("cTail"), &popup);
    for (int i = 1; i <= 2; ++i) {
        items.load(i).setCaption(QStringLiteral("item %1").arg(i));
        items(i).setVisible(true);
    }
    QStringList order;
    for (QAction* action : popup.popup()->actions())
        order << action->objectName() + QLatin1Char(':') + action->text();
    EXPECT_EQ(order, (QStringList{"cPR:///", "cPR:item 1", "cPR:item 2", "cTail:"}));
}

}  // namespace

/*
 * Checks the rich-text control on a shown form: when it raises Change, and in which units it
 * reports the mouse. Handlers connected to the control's events record what arrives, while the
 * input comes from property calls and simulated keys and mouse buttons.
 */
#include "platform/rich/richtextbox.h"
#include "platform/ui/form.h"

#include "support/testscript.h"

#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// The count goes to 1 with setText, stays there through selecting and formatting, reaches 2 when
// the box's own RTF is loaded back, although the text is the same, and 3 with one typed key.
TEST(RichTextBoxTest, ContentChangesRaiseChangeAndFormattingDoesNot) {
    TestScript script;
    ui::Form form(QStringLiteral("GF"));
    form.Show();
    rich::RichTextBox box(&form, QStringLiteral("RTB"));
    box.Move(0, 0, 4000, 2000);
    int changes = 0;
    box.Change.connect([&] { ++changes; });
    box.setText(QStringLiteral("Вопрос"));
    box.setSelStart(0);
    box.setSelLength(6);
    box.setSelBold(true);
    box.setSelFontName(QStringLiteral("Comic Sans MS"));
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(box.SelBold());
    EXPECT_EQ(box.SelFontName(), QStringLiteral("Comic Sans MS"));
    box.setTextRTF(box.TextRTF());
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(box.Text(), QStringLiteral("Вопрос"));
    box.setSelStart(6);
    QTest::keyClicks(box.widget(), QStringLiteral("?"));
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(box.Text(), QStringLiteral("Вопрос?"));
}

TEST(RichTextBoxTest, MouseEventsComeInTwips) {
    TestScript script;
    ui::Form form(QStringLiteral("GF"));
    form.Show();
    rich::RichTextBox box(&form, QStringLiteral("RTB"));
    box.Move(0, 0, 4000, 2000);
    std::vector<double> xs;
    box.MouseDown.connect([&](int, int, double x, double) { xs.push_back(x); });
    auto* viewport = static_cast<QTextEdit*>(box.widget())->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    ASSERT_EQ(xs.size(), 1u);
    // The click is given in viewport pixels, but the event counts from the control's edge, so the
    // viewport's offset is added before converting at 15 twips a pixel. An offset of 1 would give
    // (10+1)*15 = 165.
    EXPECT_DOUBLE_EQ(xs[0], (10 + viewport->mapTo(box.widget(), QPoint(0, 0)).x()) * 15.0);
}

}  // namespace

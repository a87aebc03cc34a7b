/*
 * Sets one property on a control from a key and its text value. The entry method tests the key,
 * and often the kind, in a fixed chain and passes the value to a helper, which parses it, returns
 * a fault text if its form or range is wrong, and calls the setter after that check. An empty
 * optional means no fault. Some helpers read the control's present left edge and width, so the
 * order in which properties are applied changes the outcome.
 */
#include "testing/nf/scriptproperties.h"

#include "core/langtext.h"
#include "platform/text/conversions.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/label.h"
#include "platform/ui/textbox.h"
#include "testing/nf/scriptvalues.h"

#include <initializer_list>

using platform::ui::CheckBox;
using platform::ui::CommandButton;
using platform::ui::Control;
using platform::ui::Label;
using platform::ui::TextBox;

namespace {

constexpr long LargestSize = 100000;

using Fault = std::optional<QString>;

bool oneOf(ControlKind kind, std::initializer_list<ControlKind> kinds) {
    for (ControlKind k : kinds)
        if (k == kind)
            return true;
    return false;
}

constexpr auto Label_ = ControlKind::Label;
constexpr auto Text_ = ControlKind::TextBox;
constexpr auto Input_ = ControlKind::InputBox;
constexpr auto Check_ = ControlKind::CheckBox;
constexpr auto Button_ = ControlKind::FileButton;

QString digitFault(int highest) {
    return LangMessage(QStringLiteral("NGF"), QStringLiteral("DigitFault"), {{"highest", QString::number(highest)}});
}

Fault setSize(Control& control, bool width, const QString& value) {
    const auto n = ScriptValues::wholeNumber(value);
    // The failed parse has to be tested before *n is read. Both ends are allowed, so 0 and 100000
    // pass.
    if (!n || *n < 0 || *n > LargestSize)
        return LangMessage(QStringLiteral("NGF"), QStringLiteral("SizeFault"),
                           {{"highest", QString::number(LargestSize)}});
    if (width)
        control.setWidth(*n);
    else
        control.setHeight(*n);
    return std::nullopt;
}

// "%" and p: p percent of the canvas width right of the control's left edge.
Fault setPercentWidth(Control& control, ControlKind kind, const QString& value, double canvasWidth) {
    // Check boxes and buttons may take the full 100 percent; the other kinds stop at 99.
    const int highest = oneOf(kind, {Check_, Button_}) ? 100 : 99;
    const QString digits = value.mid(1);
    const auto p = ScriptValues::wholeNumber(digits);
    // The parse is tested first, so at(0) is reached only with text that parsed as a number. A
    // sign is part of a whole number there, hence the separate digit test, which refuses "%+5".
    if (!p || digits.size() > 3 || !digits.at(0).isDigit() || *p > highest)
        return LangMessage(QStringLiteral("NGF"), QStringLiteral("PercentFault"),
                           {{"highest", QString::number(highest)}});
    // With a canvas 9000 wide and a left edge at 1000, "%50" gives (9000 - 1000) * 50 / 100 =
    // 4000. A left edge beyond the canvas makes the result negative, which is the fault below.
    const double width = (canvasWidth - control.Left()) * static_cast<double>(*p) / 100;
    if (width < 0)
        return LangMessage(QStringLiteral("NGF"), QStringLiteral("LeftFault"));
    control.setWidth(width);
    return std::nullopt;
}

Fault setFontSize(Control& control, const QString& value) {
    const auto size = ScriptValues::decimalNumber(value);
    // Text that does not parse becomes 0 and so fails the same range test as a size that is too
    // small.
    const long points = size ? platform::text::Conversions::toLong(*size) : 0;
    if (points < 1 || points > 2160)
        return LangMessage(QStringLiteral("NGF"), QStringLiteral("FontSizeFault"));
    control.setFontSize(static_cast<double>(points));
    return std::nullopt;
}

Fault setColour(Control& control, bool back, const QString& value) {
    const auto colour = ScriptValues::colour(value);
    if (!colour)
        return LangMessage(QStringLiteral("NGF"), QStringLiteral("ColourFault"));
    if (back)
        control.setBackColor(*colour);
    else
        control.setForeColor(*colour);
    return std::nullopt;
}

void setFontStyle(Control& control, const QString& value) {
    // The position decides the style. Anything but '1', a missing character included, turns the
    // style off, so "101" gives bold and underline and clears the other two.
    const auto on = [&value](int i) { return value.size() > i && value.at(i) == QLatin1Char('1'); };
    control.setFontBold(on(0));
    control.setFontItalic(on(1));
    control.setFontUnderline(on(2));
    control.setFontStrikethru(on(3));
}

// Digits 3 to 9 are accepted and move nothing. The place is worked out from the width at this
// moment, so a width set afterwards does not keep the control right-aligned or centred.
Fault setPlacement(Control& control, const QString& value, double canvasWidth) {
    const auto digit = ScriptValues::firstDigit(value);
    if (!digit)
        return digitFault(9);
    // 2 centres the control between its present left edge and the canvas's right edge: canvas
    // 10000, width 2000 and left 1000 give 1000 + 7000 / 2 = 4500. Applied again, it starts from
    // 4500 and moves the control further.
    if (*digit == 0)
        control.setLeft(0);
    else if (*digit == 1)
        control.setLeft(canvasWidth - control.Width());
    else if (*digit == 2)
        control.setLeft(platform::text::Conversions::toLong(
            control.Left() + (canvasWidth - control.Width() - control.Left()) / 2));
    return std::nullopt;
}

Fault addRule(Control& control, const QString& value) {
    const QString rule = value.toUpper();
    if (!rule.contains(QLatin1Char(':')))
        return LangMessage(QStringLiteral("NGF"), QStringLiteral("RuleFault"));
    // The number starts at index 5, one character past the colon, so "LEN:>8" is checked as 8. A
    // rule with another prefix needs no more than a colon.
    if (rule.startsWith(QStringLiteral("LEN:")) && !ScriptValues::decimalNumber(rule.mid(5)))
        return LangMessage(QStringLiteral("NGF"), QStringLiteral("LengthFault"));
    // Rules pile up in the Tag, upper-cased and ended by ';', so SCRIPT can be applied several
    // times to one control.
    control.setTag(control.Tag() + rule + QLatin1Char(';'));
    return std::nullopt;
}

// A property whose value is one digit from 0 to highest, set with set(digit).
template <typename Set>
Fault withDigit(const QString& value, int highest, Set set) {
    const auto digit = ScriptValues::firstDigit(value, highest);
    if (!digit)
        return digitFault(highest);
    set(*digit);
    return std::nullopt;
}

// 59 is the character code of ';', so "a%59b" becomes "a;b".
QString withSemicolons(QString text) { return text.replace(QStringLiteral("%59"), QStringLiteral(";")); }

}  // namespace

// The casts are unchecked, so kind must name the control's real class. The kinds TextBox and
// InputBox share one class, and None changes nothing.
void ScriptProperties::setText(Control& control, ControlKind kind, const QString& text) {
    switch (kind) {
    case ControlKind::Label: static_cast<Label&>(control).setCaption(text); break;
    case ControlKind::TextBox:
    case ControlKind::InputBox: static_cast<TextBox&>(control).setText(text); break;
    case ControlKind::CheckBox: static_cast<CheckBox&>(control).setCaption(text); break;
    case ControlKind::FileButton: static_cast<CommandButton&>(control).setCaption(text); break;
    case ControlKind::None: break;
    }
}

std::optional<QString> ScriptProperties::apply(Control& control, ControlKind kind, const QString& key,
                                               const QString& value, double canvasWidth) {
    if (key == QStringLiteral("W")) {
        // The percent form belongs to W; H goes straight to the whole-number parse.
        if (value.startsWith(QLatin1Char('%')))
            return setPercentWidth(control, kind, value, canvasWidth);
        return setSize(control, true, value);
    }
    if (key == QStringLiteral("H"))
        return setSize(control, false, value);
    // TXT is taken for every kind, CAP just for those with a caption. The "%59" decoding happens
    // here, so a direct caller of setText has its text set as given.
    if (key == QStringLiteral("TXT") || (key == QStringLiteral("CAP") && oneOf(kind, {Label_, Check_, Button_}))) {
        setText(control, kind, withSemicolons(value));
        return std::nullopt;
    }
    if (key == QStringLiteral("FS"))
        return setFontSize(control, value);
    if (key == QStringLiteral("FN")) {
        control.setFontName(value);
        return std::nullopt;
    }
    if (key == QStringLiteral("FT")) {
        setFontStyle(control, value);
        return std::nullopt;
    }
    if (key == QStringLiteral("FC") && kind != Button_)
        return setColour(control, false, value);
    if (key == QStringLiteral("C"))
        return setColour(control, true, value);
    if (key == QStringLiteral("SA"))
        return setPlacement(control, value, canvasWidth);
    // The lambdas from here on capture by reference, which holds because withDigit calls them
    // before it returns.
    if (key == QStringLiteral("VBS") && kind == Label_)
        return withDigit(value, 1, [&](int d) { static_cast<Label&>(control).setBackStyle(d); });
    if (key == QStringLiteral("VBR") && oneOf(kind, {Label_, Text_, Input_}))
        return withDigit(value, 1, [&](int d) {
            if (kind == Label_)
                static_cast<Label&>(control).setBorderStyle(d);
            else
                static_cast<TextBox&>(control).setBorderStyle(d);
        });
    // A check box takes alignments 0 and 1, the label and text kinds 0 to 2.
    if (key == QStringLiteral("LGN") && oneOf(kind, {Label_, Text_, Input_, Check_}))
        return withDigit(value, kind == Check_ ? 1 : 2, [&](int d) {
            if (kind == Label_)
                static_cast<Label&>(control).setAlignment(d);
            else if (kind == Check_)
                static_cast<CheckBox&>(control).setAlignment(d);
            else
                static_cast<TextBox&>(control).setAlignment(d);
        });
    // No fault is possible here: a value that does not start with '1', the empty one included,
    // turns automatic sizing off.
    if (key == QStringLiteral("LAS") && kind == Label_) {
        static_cast<Label&>(control).setAutoSize(value.startsWith(QLatin1Char('1')));
        return std::nullopt;
    }
    if (key == QStringLiteral("MAX") && oneOf(kind, {Text_, Input_}))
        return withDigit(value, 9, [&](int d) { static_cast<TextBox&>(control).setMaxLength(d); });
    if (key == QStringLiteral("PCH") && kind == Input_) {
        static_cast<TextBox&>(control).setPasswordChar(value.left(1));
        return std::nullopt;
    }
    if (key == QStringLiteral("VAL") && kind == Check_)
        return withDigit(value, 2, [&](int d) { static_cast<CheckBox&>(control).setValue(d); });
    if (key == QStringLiteral("SCRIPT") && kind != Label_)
        return addRule(control, value);
    // Reached by unknown keys and by keys that the kind does not take; the caller cannot tell this
    // from success.
    return std::nullopt;
}

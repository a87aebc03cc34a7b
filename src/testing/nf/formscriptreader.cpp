#include "testing/nf/formscriptreader.h"

#include "core/langtext.h"
#include "core/state.h"
#include "platform/errors/error.h"
#include "platform/ui/frame.h"
#include "testing/nf/nf.h"
#include "testing/nf/scriptproperties.h"
#include "testing/nf/scriptvalues.h"

namespace {

constexpr long LargestStep = 100000;

}  // namespace

QStringList FormScriptReader::read(QString script) {
    // Line breaks go before the cutting, so a statement may run over several lines. Text after the
    // last semicolon is not executed.
    script.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    qsizetype end;
    while ((end = script.indexOf(QLatin1Char(';'))) >= 0) {
        statement_ = script.left(end);
        script.remove(0, end + 1);
        const qsizetype equals = statement_.indexOf(QLatin1Char('='));
        // A leading A marks a command even when there is an equals sign, so a property key that
        // starts with A would never reach property.
        const bool isCommand = equals < 0 || statement_.startsWith(QLatin1Char('A')) ||
                               statement_.startsWith(QLatin1Char('a'));
        if (isCommand) {
            if (!command())
                break;
            continue;
        }
        const QString key = statement_.left(equals).toUpper();
        const QString value = statement_.mid(equals + 1);
        if (key == QStringLiteral("NEW"))
            create(value);
        else
            property(key, value);
    }
    return faults_;
}

bool FormScriptReader::command() {
    const qsizetype equals = statement_.indexOf(QLatin1Char('='));
    if (equals < 0) {
        const QString word = statement_.toUpper();
        if (word == QStringLiteral("ANL")) {
            x_ = 0;
            y_ = form_.Canvas->Height();
        }
        return word != QStringLiteral("AENDIN");
    }
    const QString key = statement_.left(equals).toUpper();
    const QString value = statement_.mid(equals + 1);
    if (key == QStringLiteral("ATRS")) {
        state().ScriptReturn = value;
    } else if (key == QStringLiteral("ABC")) {
        if (const auto colour = ScriptValues::colour(value))
            form_.setScriptBackColor(*colour);
        else
            skip(LangMessage(QStringLiteral("NGF"), QStringLiteral("ColourFault")));
    } else if (key == QStringLiteral("APX") || key == QStringLiteral("APY") || key == QStringLiteral("AX") ||
               key == QStringLiteral("AY")) {
        const auto n = ScriptValues::wholeNumber(value);
        if (!n || *n < -LargestStep || *n > LargestStep) {
            skip(LangMessage(QStringLiteral("NGF"), QStringLiteral("StepFault"),
                             {{"lowest", QString::number(-LargestStep)}, {"highest", QString::number(LargestStep)}}));
            return true;
        }
        if (key == QStringLiteral("APX"))
            x_ += *n;
        else if (key == QStringLiteral("APY"))
            y_ += *n;
        else if (key == QStringLiteral("AX"))
            x_ = *n;
        else
            y_ = *n;
    }
    return true;
}

void FormScriptReader::create(const QString& value) {
    const QString name = value.toUpper();
    ControlKind kind;
    if (name == QStringLiteral("LBL"))
        kind = ControlKind::Label;
    else if (name == QStringLiteral("TXT"))
        kind = ControlKind::TextBox;
    else if (name == QStringLiteral("INP"))
        kind = ControlKind::InputBox;
    else if (name == QStringLiteral("CHECK"))
        kind = ControlKind::CheckBox;
    else if (name == QStringLiteral("LOAD"))
        kind = ControlKind::FileButton;
    else
        return;
    platform::ui::Control& control = form_.createControl(kind);
    // The control starts at the cursor, and the cursor then moves to its right edge at the same
    // top, so controls line up in a row unless a command moves it.
    control.Move(x_, y_, 200, 200);
    ScriptProperties::setText(control, kind, QString());
    x_ = control.Left() + control.Width();
    y_ = control.Top();
    kind_ = kind;
}

void FormScriptReader::property(const QString& key, const QString& value) {
    if (kind_ == ControlKind::None)
        return;
    platform::ui::Control& control = form_.newestControl(kind_);
    platform::ui::Frame& canvas = *form_.Canvas;
    std::optional<QString> fault;
    try {
        fault = ScriptProperties::apply(control, kind_, key, value, canvas.Width());
    } catch (const platform::Error& error) {
        // An error thrown while the property is applied is noted like a returned fault, so one bad
        // value does not end the reading.
        fault = error.message();
    }
    if (fault) {
        skip(*fault);
        return;
    }
    // The property may have moved or resized the control, so the cursor is taken from it again.
    // The canvas grows but never shrinks here: a control at top 300 with height 400 needs at least
    // 700. ANL and the scroll bar depend on that height.
    x_ = control.Left() + control.Width();
    y_ = control.Top();
    if (control.Top() + control.Height() > canvas.Height())
        canvas.setHeight(control.Top() + control.Height());
}

void FormScriptReader::skip(const QString& fault) {
    faults_ << QStringLiteral("«%1»: %2").arg(statement_, fault);
}

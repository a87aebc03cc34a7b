/*
 * Keeps the range and the value in its own fields and mirrors them into a QScrollBar. Writes by
 * code block the bar's signals and raise Change directly; movements by the user come back through
 * valueChanged and raise it through the Dispatcher, so one change isn't reported twice.
 */
#include "platform/ui/scrollbar.h"

#include "platform/errors/error.h"
#include "platform/ui/dispatcher.h"

#include <QScrollBar>

namespace platform::ui {

// A range whose Min lies above its Max runs the other way: the bar shows it inverted. A new
// bar moves by 1 on its arrows and on its groove, as the original platform's bars do; the
// thumb's length follows the large change.
ScrollBar::ScrollBar(Control* container, const QString& name, Qt::Orientation orientation)
    : Control(container, new QScrollBar(orientation), name) {
    bar()->setSingleStep(1);
    bar()->setPageStep(1);
    applyRange();
    connect(bar(), &QScrollBar::valueChanged, this, [this](int v) { takeValue(v); });
    connect(bar(), &QScrollBar::sliderMoved, this, [this] { Dispatcher::run([this] { Scroll(); }); });
}

QScrollBar* ScrollBar::bar() const { return static_cast<QScrollBar*>(widget()); }

// Qt needs its minimum below its maximum, so Min 100 and Max 0 become the range 0 to 100 drawn
// inverted; the value itself is not converted. Callers bring value_ into the new range first, or
// the bar would clamp its copy and differ from the field.
void ScrollBar::applyRange() {
    const QSignalBlocker block(bar());
    const bool inverted = min_ > max_;
    bar()->setInvertedAppearance(inverted);
    bar()->setInvertedControls(inverted);
    bar()->setRange(std::min(min_, max_), std::max(min_, max_));
    bar()->setValue(value_);
}

void ScrollBar::takeValue(int barValue) {
    if (barValue == value_)
        return;
    value_ = barValue;
    Dispatcher::run([this] { Change(); });
}

// A value left outside the new range moves to the new Min: with 0 to 100 and value 10, Min 20
// makes the value 20 and raises Change.
void ScrollBar::setMin(int value) {
    min_ = value;
    const int low = std::min(min_, max_);
    const int high = std::max(min_, max_);
    const bool moved = value_ < low || value_ > high;
    if (moved)
        value_ = min_;
    applyRange();
    if (moved)
        Change();
}

// Mirrors setMin, except that a stranded value moves to the new Max.
void ScrollBar::setMax(int value) {
    max_ = value;
    const int low = std::min(min_, max_);
    const int high = std::max(min_, max_);
    const bool moved = value_ < low || value_ > high;
    if (moved)
        value_ = max_;
    applyRange();
    if (moved)
        Change();
}

void ScrollBar::setValue(int value) {
    if (value < std::min(min_, max_) || value > std::max(min_, max_))
        Error::raise(Error::InvalidPropertyValue, objectName());
    if (value == value_)
        return;
    value_ = value;
    {
        // The blocker's scope ends before Change, so the bar signals normally again while handlers
        // run.
        const QSignalBlocker block(bar());
        bar()->setValue(value);
    }
    Change();
}

int ScrollBar::SmallChange() const { return bar()->singleStep(); }
void ScrollBar::setSmallChange(int value) { bar()->setSingleStep(value); }
int ScrollBar::LargeChange() const { return bar()->pageStep(); }
void ScrollBar::setLargeChange(int value) { bar()->setPageStep(value); }

}  // namespace platform::ui

#pragma once

#include "platform/ui/control.h"

class QScrollBar;

namespace platform::ui {

// A horizontal or vertical scroll bar (chosen when it is made). The value stays between Min and
// Max (a value outside raises Error 380); Change is raised on every change of the value, by the
// user or by code, and Scroll while the thumb is dragged. SmallChange and LargeChange start at 1.
class ScrollBar : public Control {
    Q_OBJECT
public:
    ScrollBar(Control* container, const QString& name, Qt::Orientation orientation = Qt::Vertical);

    int Min() const { return min_; }
    void setMin(int value);
    int Max() const { return max_; }
    void setMax(int value);
    int Value() const { return value_; }
    void setValue(int value);
    int SmallChange() const;
    void setSmallChange(int value);
    int LargeChange() const;
    void setLargeChange(int value);

    Event<> Scroll;

private:
    QScrollBar* bar() const;
    void applyRange();
    void takeValue(int barValue);

    int min_ = 0;
    int max_ = 32767;
    int value_ = 0;
};

}  // namespace platform::ui

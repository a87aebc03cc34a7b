#pragma once

#include <QPoint>

namespace platform::ui {
class ListBox;
}

// A user's clicks on the rows and check boxes of a list box: the row is scrolled into view and
// clicked where it shows, through the top-level window.
class ListClicks {
public:
    static void checkBox(const platform::ui::ListBox& list, int row);
    static void row(const platform::ui::ListBox& list, int row);
    static void doubleRow(const platform::ui::ListBox& list, int row);
    // The centre of a row and of its check box, in the list's viewport, once the row shows.
    static QPoint rowPoint(const platform::ui::ListBox& list, int row);
    static QPoint checkBoxPoint(const platform::ui::ListBox& list, int row);
};

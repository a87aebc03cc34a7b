#pragma once

namespace platform::ui {
class ListBox;
}

// A user's clicks on the rows and check boxes of a list box.
class ListClicks {
public:
    static void checkBox(const platform::ui::ListBox& list, int row);
    static void row(const platform::ui::ListBox& list, int row);
    static void doubleRow(const platform::ui::ListBox& list, int row);
};

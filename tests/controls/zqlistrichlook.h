#pragma once

#include <QString>

namespace platform::ui {
class Control;
}

// Saves what a control shows as looks/<name>.png beside the test executable, for a check by
// eye; true when the file was written.
bool saveLook(const platform::ui::Control& control, const QString& name);

#pragma once

#include <QString>

// Message boxes with an OK button under the product title.
namespace notice {

// Something went wrong and the program goes on.
void warn(const QString& message);
// Something was done.
void inform(const QString& message);

}  // namespace notice

#pragma once

#include <QByteArray>
#include <QString>

namespace platform::files {

// The appends of FileSystem::appendBytes, made cheap for logs that take a line at a time. For
// each file it appends to, the process remembers where the written path led and how the file
// ended after its own last append: while that file is still there the path is not resolved
// again, and while its size is what this process left, its tail is not read again.
class Appender {
public:
    static void append(const QString& path, const QByteArray& bytes);
};

}  // namespace platform::files

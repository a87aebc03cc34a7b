#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace platform::files {

// Whole-file access in the program's way: every file is opened, read or written and closed
// inside one call. Paths go through Paths::resolve. Failures raise platform::Error with the
// platform's numbers: 53 file not found, 58 file already exists, 75 access error, 76 path not
// found. Every message names the file.
class FileSystem {
public:
    static bool exists(const QString& path);        // a file or a folder
    static bool isFile(const QString& path);
    static bool isFolder(const QString& path);
    static qint64 length(const QString& path);      // bytes; 0 for a missing file

    static QByteArray readBytes(const QString& path);
    // The same, or nothing when the path names no file.
    static std::optional<QByteArray> readFileIfAny(const QString& path);
    // Text in the code page, decoded.
    static QString readText(const QString& path);

    // Atomic whole-file writes: a temporary file in the same folder renamed over the old one.
    static void writeBytes(const QString& path, const QByteArray& bytes);
    static void writeText(const QString& path, const QString& text);
    // The same under the file's lock, for a file that another station may change at the same
    // time.
    static void writeBytesLocked(const QString& path, const QByteArray& bytes);

    // Appends a record of whole lines (each ending with CR LF) under the file's lock, in one
    // write and without a sync to disk: a kill can cut it, leaving a torn last line. A record
    // never joins such a line: when the file does not end with CR LF, the torn line is ended
    // first (lineBreakToEnd), so that it stays one damaged line and the record starts on a
    // line of its own.
    static void appendBytes(const QString& path, const QByteArray& bytes);
    static void appendText(const QString& path, const QString& text);
    // What ends the torn last line of a content: nothing when it is empty or ends with CR LF,
    // LF after a lone CR, CR LF otherwise.
    static QByteArray lineBreakToEnd(const QByteArray& content);

    // Read-change-write under the file's lock, written atomically. change receives the
    // current content (empty when the file does not exist) and returns the new one.
    static void modifyBytes(const QString& path, const std::function<QByteArray(const QByteArray&)>& change);
    static void modifyText(const QString& path, const std::function<QString(const QString&)>& change);

    // Keeps a copy of a damaged file beside it before the file is replaced: "<name>.damaged",
    // or, when that is taken, the first free of "<name>.damaged.2", "<name>.damaged.3" and so on;
    // never over an earlier copy. Returns the real path of the copy.
    static QString keepDamagedCopy(const QString& path);

    static void remove(const QString& path);          // a file; Error 53 when missing
    static void makeFolder(const QString& path);      // one level; Error 75 when it exists or fails
    static void makeFolders(const QString& path);     // with every missing parent
    // A file or a folder; Error 58 when the new name exists (a change of letter case only is
    // allowed).
    static void rename(const QString& from, const QString& to);

    // Names (not paths) of the subfolders or files of a folder that match a wildcard pattern
    // ("*", "*.txt", without regard to case), sorted without regard to case; hidden entries
    // are not listed. A missing folder lists nothing.
    static QStringList folders(const QString& folder, const QString& pattern = QStringLiteral("*"));
    static QStringList fileNames(const QString& folder, const QString& pattern = QStringLiteral("*"));

    // The file-system object's copies. copyFile with overwrite false fails (Error 58, file
    // already exists) when the destination exists. copyFolder copies every file and subfolder,
    // creating the destination when missing.
    // Every clash is found before anything is copied; hidden entries are not copied.
    static void copyFile(const QString& source, const QString& destination, bool overwrite);
    static void copyFolder(const QString& source, const QString& destination, bool overwrite);

    // Test hook: called by every atomic write after the new content is written and before it
    // replaces the old file, so that a test can end the process there. Unset in the program.
    static void setBeforeCommitHook(std::function<void()> hook);
};

}  // namespace platform::files

/*
 * Builds and throws the numbered errors of the platform layer, and offers the opposite as well:
 * running a statement with its failure turned into a bool. Error::raise looks up the standard
 * text, adds the detail and throws; ignoreErrors catches.
 */
#include "platform/errors/error.h"

namespace platform {

// The text for what() is made here, for example "53: File not found", because what() may not throw
// and must return a pointer that outlives the call. It reads the members, not the moved-from
// parameters, and so relies on what_ being declared after them.
Error::Error(int number, QString message, QString source)
    : number_(number), message_(std::move(message)), source_(std::move(source)),
      what_((QString::number(number_) + QStringLiteral(": ") + message_).toUtf8()) {}

QString Error::standardMessage(int number) {
    switch (number) {
    case InvalidArgument: return QStringLiteral("Invalid procedure call or argument");
    case Overflow: return QStringLiteral("Overflow");
    case IndexOutOfRange: return QStringLiteral("Subscript out of range");
    case DivisionByZero: return QStringLiteral("Division by zero");
    case TypeMismatch: return QStringLiteral("Type mismatch");
    case FileNotFound: return QStringLiteral("File not found");
    case FileAlreadyExists: return QStringLiteral("File already exists");
    case AccessError: return QStringLiteral("Path/File access error");
    case PathNotFound: return QStringLiteral("Path not found");
    case InvalidUseOfNull: return QStringLiteral("Invalid use of Null");
    case InvalidFileFormat: return QStringLiteral("Invalid file format");
    case InvalidPropertyValue: return QStringLiteral("Invalid property value");
    case ControlArrayElementMissing: return QStringLiteral("Control array element doesn't exist");
    case ObjectAlreadyLoaded: return QStringLiteral("Object already loaded");
    case CannotUnloadDesignElement: return QStringLiteral("Can't unload controls created at design time");
    case InvalidPropertyArrayIndex: return QStringLiteral("Invalid property array index");
    case TextReadOnly: return QStringLiteral("'Text' property is read-only");
    case InvalidPicture: return QStringLiteral("Invalid picture");
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

// Number 53 with the detail a.txt gives "File not found: a.txt"; the source stays empty.
void Error::raise(int number, const QString& detail) {
    QString message = standardMessage(number);
    if (!detail.isEmpty())
        message += QStringLiteral(": ") + detail;
    throw Error(number, message);
}

bool ignoreErrors(const std::function<void()>& statement) {
    try {
        statement();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace platform

/*
 * Carries numbered failures and supplies their texts. raise gets the text from standardMessage,
 * appends the detail and throws; standardMessage takes the English wording from englishMessage and
 * passes it to UiTexts with a key built from the number. ignoreErrors is the catching side and
 * turns an exception into false.
 */
#include "platform/errors/error.h"

#include "platform/text/uitexts.h"

#include <optional>

namespace platform {

// Members are initialised in the order the class declares them, so what_ is built from message_
// after the parameter has been moved into it; what_ must stay declared after number_ and message_.
// Keeping the bytes as a member lets what() return a pointer that stays valid as long as the error
// lives. Number 13 with "Type mismatch" gives "13: Type mismatch".
Error::Error(int number, QString message, QString source)
    : number_(number), message_(std::move(message)), source_(std::move(source)),
      what_((QString::number(number_) + QStringLiteral(": ") + message_).toUtf8()) {}

namespace {

// The original platform's own message of a number; none for a number it does not name.
std::optional<QString> englishMessage(int number) {
    switch (number) {
        case Error::InvalidArgument:
            return QStringLiteral("Invalid procedure call or argument");
        case Error::Overflow:
            return QStringLiteral("Overflow");
        case Error::IndexOutOfRange:
            return QStringLiteral("Subscript out of range");
        case Error::DivisionByZero:
            return QStringLiteral("Division by zero");
        case Error::TypeMismatch:
            return QStringLiteral("Type mismatch");
        case Error::FileNotFound:
            return QStringLiteral("File not found");
        case Error::FileAlreadyExists:
            return QStringLiteral("File already exists");
        case Error::AccessError:
            return QStringLiteral("Path/File access error");
        case Error::PathNotFound:
            return QStringLiteral("Path not found");
        case Error::InvalidUseOfNull:
            return QStringLiteral("Invalid use of Null");
        case Error::InvalidFileFormat:
            return QStringLiteral("Invalid file format");
        case Error::InvalidPropertyValue:
            return QStringLiteral("Invalid property value");
        case Error::ControlArrayElementMissing:
            return QStringLiteral("Control array element doesn't exist");
        case Error::ObjectAlreadyLoaded:
            return QStringLiteral("Object already loaded");
        case Error::CannotUnloadDesignElement:
            return QStringLiteral("Can't unload controls created at design time");
        case Error::InvalidPropertyArrayIndex:
            return QStringLiteral("Invalid property array index");
        case Error::TextReadOnly:
            return QStringLiteral("'Text' property is read-only");
        case Error::InvalidPicture:
            return QStringLiteral("Invalid picture");
        default:
            // The empty result is what sends standardMessage on to its ErrorOther text.
            return std::nullopt;
    }
}

}  // namespace

QString Error::standardMessage(int number) {
    // Number 13 looks up the key Error13 and passes "Type mismatch" along; 1000 has no wording
    // here and looks up ErrorOther.
    if (const std::optional<QString> message = englishMessage(number))
        return text::UiTexts::text(QStringLiteral("SYS"), QStringLiteral("Error") + QString::number(number), *message);
    return text::UiTexts::text(QStringLiteral("SYS"), QStringLiteral("ErrorOther"),
                               QStringLiteral("Application-defined or object-defined error"));
}

void Error::raise(int number, const QString& detail) {
    QString message = standardMessage(number);
    // With the English wording, number 53 and the detail "a.cfg" read "File not found: a.cfg".
    if (!detail.isEmpty())
        message += QStringLiteral(": ") + detail;
    throw Error(number, message);
}

// Catches whatever derives from std::exception, Error included; anything else thrown passes
// through. What the statement did before it failed is not undone. An empty function also gives
// false, since calling it throws std::bad_function_call.
bool ignoreErrors(const std::function<void()>& statement) {
    try {
        statement();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace platform

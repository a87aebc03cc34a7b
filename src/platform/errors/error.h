#pragma once

#include <QString>
#include <QByteArray>

#include <exception>
#include <functional>

namespace platform {

// A runtime failure with the original platform's error number, a message and a source.
class Error : public std::exception {
public:
    // The platform's own error numbers.
    enum Number : int {
        InvalidArgument = 5,
        Overflow = 6,
        IndexOutOfRange = 9,
        DivisionByZero = 11,
        TypeMismatch = 13,
        FileNotFound = 53,
        FileAlreadyExists = 58,
        AccessError = 75,
        PathNotFound = 76,
        InvalidUseOfNull = 94,
        InvalidFileFormat = 321,
        ControlArrayElementMissing = 340,
        ObjectAlreadyLoaded = 360,
        CannotUnloadDesignElement = 362,
        InvalidPropertyValue = 380,
        InvalidPropertyArrayIndex = 381,
        TextReadOnly = 383,
        InvalidPicture = 481,
    };

    Error(int number, QString message, QString source = QString());

    int number() const { return number_; }
    const QString& message() const { return message_; }
    const QString& source() const { return source_; }
    const char* what() const noexcept override { return what_.constData(); }

    // The platform's standard message for one of its own numbers.
    static QString standardMessage(int number);
    // Raise one of the platform's own errors with its standard message and an optional detail
    // (a file name, a value) appended.
    [[noreturn]] static void raise(int number, const QString& detail = QString());

private:
    int number_;
    QString message_;
    QString source_;
    QByteArray what_;
};

// Runs a statement and swallows its failure ("on error resume next" for one statement).
// Returns true when the statement ran to its end.
bool ignoreErrors(const std::function<void()>& statement);

}  // namespace platform

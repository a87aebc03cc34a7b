#pragma once

#include <QString>

// The program's own numbered errors: 700 a run cannot start, 701 a question file is missing,
// 703 the variables cannot be computed, 704 a bracketed expression cannot be evaluated, 710
// another copy is running. The message is the number with its mark ("701,a "), CR LF and the
// language text ERROR of that number with "%1" turned into CR LF, or the fixed text given.
[[noreturn]] void RaiseProgramError(int number, const QString& fixedText = QString());

// The message RaiseProgramError gives.
QString ProgramErrorMessage(int number, const QString& fixedText = QString());

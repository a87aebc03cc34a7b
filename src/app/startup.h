#pragma once

#include "core/forms.h"

#include <QString>

// The start-up routine: logging, skin and language from Zero\Sys.ini, the refusal of a
// second copy, the command line and the module to open. A missing Zero folder or Sys.ini
// ends the program with a message naming the path and a non-zero exit code.
void Main(const QString& commandLine);

// The exit routine CloseAll, which every window may call, is declared with the registry.

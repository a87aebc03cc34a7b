#pragma once

#include <QString>

// The start-up routine: logging, skin and language from Zero\Sys.ini, the refusal of a
// second copy, the command line and the module to open. A missing Zero folder or Sys.ini
// ends the program with a message naming the path and a non-zero exit code.
void Main(const QString& commandLine);

// The exit routine: unloads every loaded window (twice over, for windows that an unload loads
// again), drops the test engine, lets pending events run and releases the language file.
void CloseAll();

#pragma once

#include <QString>

// The proof of a successful administrator sign-in that the start-up hands to the
// administrator's window; it never leaves the process.
inline QString AdminTokenValue() { return QStringLiteral("K:Q;"); }

/*
 * Checks how admin passwords are taken from a command line of key:value pairs ended by semicolons,
 * and how the same line is masked for the log.
 */
#include "core/commandline.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLineTest, AdminPairsAndTheirPasswords) {
    // Every matching pair counts, in order, and an empty password is still an entry.
    struct Case {
        QString line;
        QStringList passwords;
    } cases[] = {
        {QString(), {}},
        {QStringLiteral("ADMIN:secret"), {}},                    // no closing semicolon
        {QStringLiteral("ADMIN:secret;"), {"secret"}},
        {QStringLiteral("admin:Secret;"), {"Secret"}},          // the key in any case
        {QStringLiteral("AdMiN:a:b:c;"), {"a:b:c"}},            // colons belong to the password
        {QStringLiteral(" ADMIN:secret;"), {}},                 // a space before the key
        {QStringLiteral("ADMIN:;"), {""}},
        {QStringLiteral("X:1;ADMIN:right;ADMIN:wrong;tail"), {"right", "wrong"}},
        {QStringLiteral("ADMIN;x:y;"), {}},                     // the colon comes after the semicolon
        {QStringLiteral("ADMINX:1;"), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommandLine::adminPasswords(c.line), c.passwords) << c.line.toStdString();
}

// Masking is stricter than reading. "ADMIN:secret" without its semicolon yields no password, but
// the text up to the end of the line is still removed. The key keeps its case, and the other pairs
// stay readable.
TEST(CommandLineTest, TheLoggedLineNeverHoldsThePassword) {
    struct Case {
        QString line, logged;
    } cases[] = {
        {QStringLiteral("ADMIN:secret;"), QStringLiteral("ADMIN:;")},
        {QStringLiteral("x:1;admin:a:b;rest"), QStringLiteral("x:1;admin:;rest")},
        {QStringLiteral("ADMIN:secret"), QStringLiteral("ADMIN:")},
        {QStringLiteral("ADMIN;ADMIN:p;"), QStringLiteral("ADMIN;ADMIN:;")},
        {QStringLiteral("other:value;"), QStringLiteral("other:value;")},
        {QString(), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommandLine::masked(c.line), c.logged) << c.line.toStdString();
}

}  // namespace

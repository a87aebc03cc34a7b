#pragma once

#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

namespace platform::text {

// The texts a user sees are named by a section and a key of the program's language; the
// program installs the lookup that finds them. What the lower floors show by themselves (the
// names of errors, the error box, faults of the files they read) goes through here too, with
// a wording of their own that shows only while no lookup knows the key.
//
// A text's placeholders are "%" followed by a name: fill() puts the value given for each name
// in its place (the longest name that fits), "%st" becomes CR LF and "%5" a percent sign, as in
// every language text; any other "%" stays. No placeholder's name begins with "st".
class UiTexts {
public:
    using Lookup = std::function<std::optional<QString>(const QString& section, const QString& key)>;
    using Values = std::initializer_list<std::pair<const char*, QString>>;

    static void install(Lookup lookup);

    // The text of the key, or the wording when there is none.
    static QString text(const QString& section, const QString& key, const QString& wording);
    // The same with its placeholders filled.
    static QString text(const QString& section, const QString& key, const QString& wording, Values values);

    static QString fill(const QString& text, Values values);
};

}  // namespace platform::text

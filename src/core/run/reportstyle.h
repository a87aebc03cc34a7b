#pragma once

#include "platform/files/clsini.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// The text styles of the results report, Face\<skin>=RTW.cfg beside the skin folders
// ("Default" in place of the skin name in the plain look): the title (RTW.S S0, S1) and its
// colour (RTW.C R, G, B), the header templates (RTW.S S followed by the header's kind, "%ii"
// standing for the question's number), the font of every record (RTW.C FONT) and, for the
// styles 1 to 6, bold, italic, underline (B, I, U), colour (CR, CG, CB) and size (S).
// The title and the header templates are texts of the interface language: the language's
// section RTW.S gives them, and the style file only where no language file holds them.
// A missing file or key, or a key that holds no number where one is read, is noted in
// faults() and a plain value takes its place, so that the report always shows; so is a file
// written in UTF-8, which is read as such.
class ReportStyle {
public:
    struct TextStyle {
        bool bold = false;
        bool italic = false;
        bool underline = false;
        std::uint32_t color = 0;
        int size = 10;
    };

    // The style file of a skin; an empty name is the plain look.
    explicit ReportStyle(const QString& skinName);

    static QString pathOf(const QString& skinName);
    QString path() const { return path_; }

    QString title() const;
    std::uint32_t titleColor() const;
    QString fontName() const;
    // The header line of a kind ("2", "3") for a question number.
    QString header(QChar kind, const QString& number) const;
    TextStyle style(int number) const;

    // Every fault met so far, each once.
    const QStringList& faults() const { return faults_; }

private:
    QString text(const QString& section, const QString& key, const QString& fallback) const;
    QString titleText(const QString& key, const QString& fallback) const;
    double number(const QString& section, const QString& key, double fallback) const;
    std::uint32_t color(const QString& section, const QString& red, const QString& green, const QString& blue) const;
    void note(const QString& fault) const;

    QString path_;
    ClsINI ini_;
    mutable QStringList faults_;
};

#pragma once

#include <QString>
#include <QStringList>

class QTextDocument;

// The RTF files of tests/data/rich made in the style of word processors, and what a document
// read from each must hold: every character, superscripts and subscripts with their offsets,
// pictures with their bytes and shown size, tables with their cells and widths, highlights.
class RichCorpus {
public:
    // The files, relative to tests/data.
    static QStringList files();
    // Fails the current test where the document does not hold what the file does.
    static void expectContent(const QString& file, const QTextDocument& document);
    // The document's text with its paragraphs (table cells included) on lines of their own.
    static QString lines(const QTextDocument& document);
};

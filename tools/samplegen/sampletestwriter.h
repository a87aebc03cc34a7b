#pragma once

#include "sampletest.h"

#include <QString>

// Lays a sample test out in the program folder as the program keeps a test: Data\<test>\ with
// one question file per question (written by the program's question writer), the grade
// messages msg.cfg, the run length Alls.cfg and the attachment files. An attachment is stored
// with its path relative to the program folder, so the test works wherever the folder lies; a
// text attachment that is no RTF file is written as RTF.
class SampleTestWriter {
public:
    // sourceFolder holds the description and the attachment files it names.
    static void write(const SampleTest& test, const QString& sourceFolder);

private:
    // Copies or converts the attachment's file into the test folder; returns its stored path.
    static QString layOut(const Attachment& attachment, const QString& sourceFolder, const QString& testFolder);
    static void writeGrades(const SampleTest& test, const QString& testFolder);
    static void writeRunLength(const SampleTest& test, const QString& testFolder);
};

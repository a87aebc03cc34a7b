// The question file: any line reads into fields or fails with an error; the inner formats
// split or fail the same way; a question read writes and reads back as it was.

#include "core/bracketedexpressions.h"
#include "core/questionfile.h"
#include "core/rtfsource.h"
#include "platform/errors/error.h"
#include "platform/files/programfolder.h"
#include "platform/text/codepage.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

using platform::files::ProgramFolder;

namespace {

QString questionPath(const QString& name) { return ProgramFolder::path() + QStringLiteral("\\") + name; }

template <typename Step>
void mayFail(Step step) {
    try {
        step();
    } catch (const platform::Error&) {
    }
}

// Every inner format on every field of the line as it stands, scrambled or not.
void splitEachField(const QString& line) {
    for (const QString& field : line.split(u'@')) {
        mayFail([&] { QuestionFile::splitOptions(field); });
        mayFail([&] { QuestionFile::splitAnswerBox(field); });
        mayFail([&] { QuestionFile::splitAttachments(field); });
        mayFail([&] { QuestionFile::splitVarBlock(field); });
        mayFail([&] { QuestionFile::splitScoreBlock(field); });
        mayFail([&] { BracketedExpressions::unscramble(field); });
        mayFail([&] { BracketedExpressions::unscrambleRich(field); });
        mayFail([&] { BracketedExpressions::expand(field, [](const QString& body) { return body + body; }); });
        // The editor's side: plain bodies scrambled read back as they were.
        if (BracketedExpressions::unscramble(BracketedExpressions::scramble(field)) != field)
            abort();
        mayFail([&] { BracketedExpressions::unscrambleRich(BracketedExpressions::scrambleRich(field)); });
    }
}

// The parts as the file keeps them: nothing after the last "!" of the option list is no
// option, so an empty last option is not written.
QuestionParts asStored(QuestionParts parts) {
    if (!parts.options.isEmpty() && parts.options.last().isEmpty())
        parts.options.removeLast();
    return parts;
}

// The same parts, the question text compared by what it shows: the formatting inside a
// formula's body is not stored.
bool sameParts(QuestionParts left, const QuestionParts& right) {
    if (RtfSource::shownText(left.text) != RtfSource::shownText(right.text))
        return false;
    left.text = right.text;
    return left == right;
}

// The writer returns the fields as a reader of its file leaves them, and they give back the
// parts that were written; written again, they stay as they are.
void rewrite(const QuestionFields& fields) {
    QuestionParts parts;
    try {
        parts = QuestionFile::parts(fields);
    } catch (const platform::Error&) {
        return;
    }
    const QString path = questionPath(QStringLiteral("written.txt"));
    QuestionFields written;
    try {
        written = QuestionFile::write(path, parts);
    } catch (const platform::Error& error) {
        if (error.number() != platform::Error::InvalidArgument)
            abort();
        return;
    }
    if (QuestionFile::readFields(path) != written || !sameParts(QuestionFile::parts(written), asStored(parts)))
        abort();
    const QuestionParts read = QuestionFile::parts(written);
    if (!(QuestionFile::parts(QuestionFile::write(path, read)) == read))
        abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static QTemporaryDir folder;
    if (!folder.isValid())
        abort();
    ProgramFolder::setPath(folder.path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString path = questionPath(QStringLiteral("q.txt"));
    QFile file(ProgramFolder::path() + QStringLiteral("/q.txt"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        abort();
    file.close();
    splitEachField(platform::text::CodePage::decode(bytes));
    QuestionFields fields;
    try {
        fields = QuestionFile::readFields(path);
    } catch (const platform::Error&) {
        return 0;
    }
    rewrite(fields);
    return 0;
}

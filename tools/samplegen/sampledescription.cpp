/*
 * Turns the "key: value" text of a description into a checked SampleTest. lines() cuts the file
 * into records, and read() passes them in file order to takeTestKey or takeQuestionKey. A question
 * grows in pending_ until the next "question:" line or the end of the text, when finishQuestion
 * checks it as a whole and appends it to test_. Order within a question matters, since score rows
 * look at the type and the score read before them. The first fault throws from fail(), so a caller
 * gets a complete test or none.
 */
#include "sampledescription.h"

#include "samplerichtext.h"

#include "platform/files/paths.h"
#include "platform/text/codepage.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <stdexcept>

using platform::files::Paths;
using platform::text::CodePage;

namespace {

constexpr int kQuestionTextPoints = 14;
constexpr int kLongestTitle = 200;
constexpr int kLowestPoints = -499;
constexpr int kHighestPoints = 499;
constexpr int kMostVariables = 255;
// The position plus one is the type number: checklist 1, choice 2, typed 3, with 0 left for "no
// type yet". takeScoreRow and finishQuestion compare these numbers, so the order must stay.
const QStringList kTypes = {QStringLiteral("checklist"), QStringLiteral("choice"),
                            QStringLiteral("typed")};
// The position is stored as the attachment's type. SampleTestWriter::layOut relies on "text" being
// 0.
const QStringList kAttachmentKinds = {QStringLiteral("text"), QStringLiteral("picture"),
                                      QStringLiteral("audio"), QStringLiteral("video")};

// The lines of a block: those below its key indented by two spaces, blank lines included.
constexpr QLatin1String kBlockIndent("  ");

}  // namespace

// The folder is made absolute here, while path_ stays as given and is what the fault messages
// show.
SampleDescription::SampleDescription(const QString& path, const QString& name)
    : path_(path), folder_(QFileInfo(path).absolutePath()) {
    test_.name = name;
}

// Call this once per object: test_ keeps what was read, so a second pass would meet its own
// questions as duplicates.
SampleTest SampleDescription::read() {
    for (const Line& line : lines()) {
        if (line.key == u"question") {
            // The question before must already be in test_.questions, or the check below would
            // miss two neighbours with the same name.
            finishQuestion();
            if (!Paths::isSafeName(line.value) || !line.value.endsWith(u".txt", Qt::CaseInsensitive))
                fail(line.number, QStringLiteral("\"%1\" is no question file name (NAME.txt)").arg(line.value));
            // Case is ignored, so "01.txt" and "01.TXT" count as the same question file.
            for (const SampleQuestion& question : test_.questions) {
                if (question.fileName.compare(line.value, Qt::CaseInsensitive) == 0)
                    fail(line.number, QStringLiteral("a second question %1").arg(line.value));
            }
            pending_.emplace();
            pending_->line = line.number;
            pending_->question.fileName = line.value;
            pending_->question.parts.type = 0;
        } else if (line.key == u"run" || line.key == u"grade" || !pending_) {
            // "run" and "grade" belong to the test even between the keys of a question. Before the
            // first "question:" every other key comes here too and is refused.
            takeTestKey(line);
        } else {
            takeQuestionKey(line);
        }
    }
    // No further "question:" line closes the last question, so it is closed here, before
    // finishTest counts the questions.
    finishQuestion();
    finishTest();
    return test_;
}

// Produces one record per key, with a block already joined into its value. Blank lines and lines
// with "#" in the first column are skipped between records.
std::vector<SampleDescription::Line> SampleDescription::lines() const {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        fail(0, QStringLiteral("cannot be read"));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QStringList raw = CodePage::toLf(utf8.decode(file.readAll())).split(u'\n');
    // The decoder knows of an error only after it has decoded, so this check has to follow the
    // conversion.
    if (utf8.hasError())
        fail(0, QStringLiteral("is not UTF-8 text"));

    std::vector<Line> result;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QString& text = raw.at(i);
        if (text.trimmed().isEmpty() || text.startsWith(u'#'))
            continue;
        // Taken before a block moves i on, so a fault in a block's text names the line of its key.
        const int number = int(i) + 1;
        if (text.front().isSpace())
            fail(number, QStringLiteral("an indented line outside a block"));
        // Only the first colon divides: "title: Rivers: part 1" gives the key "title" and the
        // value "Rivers: part 1".
        const qsizetype colon = text.indexOf(u':');
        if (colon < 0)
            fail(number, QStringLiteral("a line without \"key:\""));
        // Keys are lowered but values keep their case, so "Type: choice" is accepted and "type:
        // Choice" is not.
        Line line{number, text.left(colon).trimmed().toLower(), text.mid(colon + 1).trimmed()};
        // An empty value opens a block; if no block line follows, the value simply stays empty.
        if (line.value.isEmpty()) {
            QStringList block;
            // A blank line stays in the block even without the indent. A "#" in the first column
            // ends the block, and an indented line after it is then a fault.
            while (i + 1 < raw.size() &&
                   (raw.at(i + 1).startsWith(kBlockIndent) || raw.at(i + 1).trimmed().isEmpty())) {
                ++i;
                // Just the two indent spaces go, so a line indented by four keeps two of them.
                block += raw.at(i).trimmed().isEmpty() ? QString() : raw.at(i).mid(kBlockIndent.size());
            }
            // Blank lines that merely separate the block from the next key are dropped; those
            // inside the block remain.
            while (!block.isEmpty() && block.last().isEmpty())
                block.removeLast();
            line.value = block.join(u'\n');
        }
        result.push_back(line);
    }
    return result;
}

// A repeated "run" replaces the earlier value, while grades add up in file order.
void SampleDescription::takeTestKey(const Line& line) {
    if (line.key == u"run") {
        test_.runLength = number(line, line.value, 1, 999);
    } else if (line.key == u"grade") {
        // "80-100 | Well done" gives 80, 100 and "Well done". The message may hold further bars,
        // since the first one divides. Without a bar, left(-1) returns the whole value, hence the
        // separate test of bar.
        const qsizetype bar = line.value.indexOf(u'|');
        const QStringList bounds = line.value.left(bar).split(u'-');
        if (bar < 0 || bounds.size() != 2)
            fail(line.number, QStringLiteral("a grade is \"FROM-TO | message\""));
        SampleGrade grade{number(line, bounds.at(0), 0, 100), number(line, bounds.at(1), 0, 100),
                          line.value.mid(bar + 1).trimmed()};
        if (grade.from > grade.to || grade.message.isEmpty())
            fail(line.number, QStringLiteral("a grade needs FROM up to TO and a message"));
        checkCodePage(line, grade.message);
        test_.grades.push_back(grade);
    } else {
        fail(line.number, QStringLiteral("\"%1\" is no key of a test; a question starts with \"question:\"")
                              .arg(line.key));
    }
}

// Works on pending_, which read() guarantees is set. Keys with a single value overwrite an earlier
// line, while variables, options, score rows and attachments are appended.
void SampleDescription::takeQuestionKey(const Line& line) {
    QuestionParts& parts = pending_->question.parts;
    if (line.key == u"type") {
        // indexOf gives -1 for an unknown word, which becomes 0 and is refused.
        parts.type = int(kTypes.indexOf(line.value)) + 1;
        if (parts.type == 0)
            fail(line.number, QStringLiteral("the type is checklist, choice or typed"));
    } else if (line.key == u"title") {
        if (line.value.size() > kLongestTitle)
            fail(line.number, QStringLiteral("a title holds at most %1 characters").arg(kLongestTitle));
        checkCodePage(line, line.value);
        parts.title = line.value;
    } else if (line.key == u"text") {
        parts.text = CodePage::decode(SampleRichText::rtf(line.value, kQuestionTextPoints));
    } else if (line.key == u"var") {
        // "3 = 2*5" gives variable 3 with the formula "2*5"; the first "=" divides, so the formula
        // may contain others.
        const qsizetype equals = line.value.indexOf(u'=');
        const QString formula = line.value.mid(equals + 1).trimmed();
        if (equals < 0 || formula.isEmpty() || formula.contains(u'$'))
            fail(line.number, QStringLiteral("a variable is \"N = formula\""));
        const int variable = number(line, line.value.left(equals), 1, kMostVariables);
        parts.variables.variables.push_back({variable, formula});
        // The count is the highest number used, not how many variables there are: variables 1 and
        // 4 give 4.
        parts.variables.count = std::max(parts.variables.count, variable);
    } else if (line.key == u"option") {
        const QString text = line.value.mid(1).trimmed();
        if (!line.value.startsWith(u'+') && !line.value.startsWith(u'-'))
            fail(line.number, QStringLiteral("an option starts with \"+\" (right) or \"-\""));
        checkCodePage(line, text);
        // The index is taken before the option is appended and so starts at 0: "+A", "-B", "+C"
        // mark 0 and 2 as right.
        if (line.value.startsWith(u'+'))
            pending_->rightOptions += QString::number(parts.options.size());
        parts.options += text;
    } else if (line.key == u"preset" || line.key == u"prompt" || line.key == u"answer") {
        checkCodePage(line, line.value);
        (line.key == u"preset" ? parts.preset : line.key == u"prompt" ? parts.prompt : parts.right) = line.value;
        // Notes that the key was there, so an empty answer counts as given.
        pending_->hasAnswer = pending_->hasAnswer || line.key == u"answer";
    } else if (line.key == u"score") {
        takeScore(line);
    } else if (line.key == u"points") {
        takeScoreRow(line, 2);
    } else if (line.key == u"range") {
        takeScoreRow(line, 3);
    } else if (line.key == u"attach") {
        takeAttachment(line);
    } else {
        fail(line.number, QStringLiteral("\"%1\" is no key of a question").arg(line.key));
    }
}

void SampleDescription::takeScore(const Line& line) {
    const QStringList words = line.value.split(u' ', Qt::SkipEmptyParts);
    ScoreBlock& score = pending_->question.parts.score;
    if (words.size() == 3 && words.at(0) == u"whole") {
        // "whole 5 -2" becomes mode 0 with the values 5 and -2.
        score = {u'0', {number(line, words.at(1), kLowestPoints, kHighestPoints),
                        number(line, words.at(2), kLowestPoints, kHighestPoints)}};
    } else if (words.size() == 1 && words.at(0) == u"each") {
        // Replaces the whole block, so rows gathered under an earlier "score:" line are discarded
        // and the rows that follow start from nothing.
        score = {u'1', {}};
    } else {
        fail(line.number, QStringLiteral("the score is \"whole RIGHT WRONG\" or \"each\""));
    }
    pending_->hasScore = true;
}

// A row needs "score: each" above it. A "range" row also needs "type: typed" above it, because a
// type still at 0 does not count as typed.
void SampleDescription::takeScoreRow(const Line& line, int fields) {
    ScoreBlock& score = pending_->question.parts.score;
    const QStringList words = line.value.split(u' ', Qt::SkipEmptyParts);
    const bool typed = pending_->question.parts.type == 3;
    if (!pending_->hasScore || score.mode != u'1')
        fail(line.number, QStringLiteral("\"%1\" rows follow \"score: each\"").arg(line.key));
    if (typed != (fields == 3))
        fail(line.number, QStringLiteral("a typed question takes \"range\" rows, the others \"points\" rows"));
    if (words.size() != fields)
        fail(line.number, QStringLiteral("a \"%1\" row holds %2 numbers").arg(line.key).arg(fields));
    // Rows are stored end to end: "points: 1 0" and "points: 0 -1" leave 1, 0, 0, -1. The fixed
    // row length is what lets finishQuestion compare totals.
    for (const QString& word : words)
        score.values.push_back(number(line, word, kLowestPoints, kHighestPoints));
}

void SampleDescription::takeAttachment(const Line& line) {
    const QStringList fields = line.value.split(u'|');
    // Exactly three fields are accepted, so a caption cannot contain a bar.
    if (fields.size() != 3)
        fail(line.number, QStringLiteral("an attachment is \"KIND | FILE | CAPTION\""));
    const int type = int(kAttachmentKinds.indexOf(fields.at(0).trimmed()));
    const QString file = fields.at(1).trimmed();
    const QString caption = fields.at(2).trimmed();
    if (type < 0)
        fail(line.number, QStringLiteral("the kind is text, picture, audio or video"));
    // Each part between slashes is checked as a name of its own, and the file must exist already,
    // so a wrong path is reported with its line instead of failing when the test is written.
    const QStringList components = file.split(u'/');
    if (!std::all_of(components.begin(), components.end(), &Paths::isSafeName) ||
        !QFileInfo(folder_ + u'/' + file).isFile())
        fail(line.number, QStringLiteral("no file \"%1\" beside the description").arg(file));
    if (caption.isEmpty())
        fail(line.number, QStringLiteral("an attachment needs a caption"));
    checkCodePage(line, file);
    checkCodePage(line, caption);
    pending_->question.parts.attachments.push_back({file, type, caption});
}

// Holds the checks that need the whole question, since its keys may come in almost any order. Does
// nothing when no question is open, as at the first "question:" line.
void SampleDescription::finishQuestion() {
    if (!pending_)
        return;
    // Faults here concern the question as a whole, so they name its "question:" line.
    const int line = pending_->line;
    QuestionParts& parts = pending_->question.parts;
    const ScoreBlock& score = parts.score;
    if (parts.type == 0)
        fail(line, QStringLiteral("the question has no type"));
    if (parts.text.isEmpty())
        fail(line, QStringLiteral("the question has no text"));
    if (!pending_->hasScore)
        fail(line, QStringLiteral("the question has no score"));
    if (parts.type == 3) {
        if (!pending_->hasAnswer || !parts.options.isEmpty())
            fail(line, QStringLiteral("a typed question has an answer and no options"));
        if (score.mode == u'1' && score.values.empty())
            fail(line, QStringLiteral("\"score: each\" needs \"range\" rows"));
    } else {
        if (pending_->hasAnswer || !parts.preset.isEmpty() || !parts.prompt.isEmpty())
            fail(line, QStringLiteral("only a typed question has a preset, a prompt and an answer"));
        if (parts.options.size() < 2 || pending_->rightOptions.isEmpty() ||
            (parts.type == 2 && pending_->rightOptions.size() != 1))
            fail(line, QStringLiteral("a checklist has options and right ones among them; a choice one right option"));
        // Two values per option: four options need eight. Counting here allows the options and
        // their rows to be mixed.
        if (score.mode == u'1' && score.values.size() != std::size_t(2 * parts.options.size()))
            fail(line, QStringLiteral("\"score: each\" needs one \"points\" row per option"));
        // Options 0 and 2 marked right give "0;2". A typed question already has its answer in this
        // field.
        parts.right = pending_->rightOptions.join(u';');
    }
    test_.questions.push_back(pending_->question);
    // parts and score refer into pending_, so neither may be used after this.
    pending_.reset();
}

void SampleDescription::finishTest() {
    if (test_.questions.empty())
        fail(0, QStringLiteral("describes no question"));
    // The upper bound is known only now, as "run:" may stand before the questions. A missing
    // "run:" leaves 0 and fails here as well.
    if (test_.runLength < 1 || test_.runLength > int(test_.questions.size()))
        fail(0, QStringLiteral("needs \"run:\" from 1 to the number of questions"));
    if (test_.grades.empty())
        fail(0, QStringLiteral("has no grade message"));
}

// toInt refuses empty text, trailing characters and values too large for int; both bounds are
// inclusive.
int SampleDescription::number(const Line& line, const QString& text, int lowest, int highest) const {
    bool whole = false;
    const int value = text.trimmed().toInt(&whole);
    if (!whole || value < lowest || value > highest)
        fail(line.number, QStringLiteral("\"%1\" is no whole number from %2 to %3").arg(text).arg(lowest).arg(highest));
    return value;
}

void SampleDescription::checkCodePage(const Line& line, const QString& text) const {
    for (const QChar c : text) {
        // A "?" from code() is taken as the mark of a character the code page lacks, so a real
        // question mark has to be let through first.
        if (c != u'?' && CodePage::code(c) == '?')
            fail(line.number, QStringLiteral("\"%1\" is not in the code page of the data files").arg(c));
    }
}

void SampleDescription::fail(int line, const QString& fault) const {
    const QString where = line > 0 ? QStringLiteral("%1:%2").arg(path_).arg(line) : path_;
    throw std::runtime_error((where + QStringLiteral(": ") + fault).toStdString());
}

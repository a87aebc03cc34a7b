// The sample tests that the build lays out in the program folder's Data: each reads as the
// engine reads it, and together they show every kind of question, scoring, variable and
// attachment.

#include "core/bracketedexpressions.h"
#include "core/ex.h"
#include "core/questionfile.h"
#include "core/scramble.h"
#include "core/state.h"
#include "platform/errors/error.h"
#include "platform/files/clsini.h"
#include "platform/files/filesystem.h"
#include "platform/files/paths.h"
#include "platform/rich/rtfreader.h"
#include "platform/runtime/clock.h"
#include "platform/text/codepage.h"
#include "platform/text/conversions.h"

#include "support/programfixture.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using platform::files::FileSystem;
using platform::files::Paths;
using platform::runtime::Clock;
using platform::text::Conversions;

// The limit for all attachment files of the sample tests together, 307200 bytes, with a file used
// twice counted once.
constexpr qint64 kMostMediaBytes = 300 * 1024;
// Clock moments at which the random variables are drawn.
constexpr int kDraws = 40;

// GoogleTest messages are streamed, and std::string can go into them directly.
std::string s(const QString& text) { return text.toStdString(); }

// A range of percentages with both ends included, and the message for a score inside it.
struct Grade {
    int from = 0;
    int to = 0;
    QString message;
};

// Both forms are kept because they serve different checks: fields still hold the scrambled
// expressions that shown() expands, while parts hold plain values to compare and count.
struct Question {
    QString path;
    QuestionFields fields;
    QuestionParts parts;
};

// runLength is how many questions one run asks, which may be fewer than the questions held.
struct SampleTest {
    QString name;
    int runLength = 0;
    std::vector<Grade> grades;
    std::vector<Question> questions;
};

// A record is two three-digit numbers, each 100 above its percentage, then the scrambled message
// and ">". For example 149200 at the start means 49 to 100.
std::vector<Grade> readGrades(const QString& path) {
    QString line = FileSystem::readText(path);
    // Must come before the split: a line break at the end of the file would otherwise remain as a
    // last piece that is not empty.
    line.remove(u'\r').remove(u'\n');
    const QStringList records = line.split(u'>');
    EXPECT_TRUE(records.last().isEmpty()) << s(path) << " does not end with \">\"";
    std::vector<Grade> grades;
    // Every record ends with ">", so the last piece is the empty rest and the loop stops before
    // it.
    for (qsizetype i = 0; i + 1 < records.size(); ++i) {
        const QString& record = records.at(i);
        // toInt gives 0 for a bad number, which would pass on as -100; the flags let the record
        // itself be reported.
        bool from = false, to = false;
        grades.push_back({record.left(3).toInt(&from) - 100, record.mid(3, 3).toInt(&to) - 100,
                          UnscrambleText(record.mid(6), true)});
        EXPECT_TRUE(from && to) << s(path) << ": record " << s(record);
    }
    return grades;
}

// Each test folder under Data (a folder with grade messages), read as the program reads it.
std::vector<SampleTest> sampleTests() {
    std::vector<SampleTest> tests;
    for (const QString& name : FileSystem::folders(QStringLiteral("Data"))) {
        const QString folder = QStringLiteral("Data\\") + name;
        if (!FileSystem::isFile(folder + QStringLiteral("\\msg.cfg")))
            continue;
        // The run length is set to 0 here and filled in below, from another file of the same
        // folder.
        SampleTest test{name, 0, readGrades(folder + QStringLiteral("\\msg.cfg")), {}};
        ClsINI runLength;
        runLength.setFileName(folder + QStringLiteral("\\Alls.cfg"));
        // The file holds one less than the number of questions asked, so a stored 4 means 5. A
        // value that comes out empty turns into 0 and so gives 1.
        test.runLength = UnscrambleText(runLength.Value(QStringLiteral("Inf"), QStringLiteral("Alled")), true).toInt() + 1;
        for (const QString& file : FileSystem::fileNames(folder, QStringLiteral("*.txt"))) {
            const QString path = folder + u'\\' + file;
            // A question that does not read is reported and left out, and the others are still
            // read, so one run shows all the damaged files.
            try {
                const QuestionFields fields = QuestionFile::readFields(path);
                test.questions.push_back({path, fields, QuestionFile::parts(fields)});
            } catch (const platform::Error& error) {
                ADD_FAILURE() << s(path) << ": " << error.what();
            }
        }
        tests.push_back(test);
    }
    return tests;
}

// The question's variables as the engine computes them before showing it.
void computeVariables(const QuestionParts& parts) {
    std::vector<double>& values = state().VarValues;
    // Variables are numbered from 1, so one slot more than the count is needed and slot 0 stays
    // unused. Filling with zeros also drops the values of the question before.
    values.assign(std::size_t(parts.variables.count) + 1, 0.0);
    for (const Variable& variable : parts.variables.variables) {
        // The two checks keep the index below inside the vector. As in any helper, a failed ASSERT
        // leaves only this function, and the calling test goes on.
        ASSERT_GE(variable.number, 1);
        ASSERT_LE(variable.number, parts.variables.count);
        // Stored at once, in list order, before the next formula is evaluated.
        values[std::size_t(variable.number)] = EX().Value(variable.formula);
    }
}

// A stored text as it is shown; counts the bracketed expressions.
QString shown(const QString& stored, int& expressions) {
    // The count is added to the caller's variable, so a test can sum it over many texts and notice
    // if no expression was met at all.
    return BracketedExpressions::expand(stored, [&expressions](const QString& body) {
        ++expressions;
        return Conversions::toText(EX().Value(body));
    });
}

// Used to tell whether anything is left to see once the control words are gone: RTF that is not
// empty can still show nothing.
QString shownRichText(const QString& rtf) {
    QTextDocument document;
    platform::rich::RtfReader::read(platform::text::CodePage::encode(rtf), document);
    return document.toPlainText();
}

// The points a right answer earns: the whole-answer points, the chosen points of the right
// options, or those of every range that holds a typed right answer.
int rightAnswerPoints(const QuestionParts& parts) {
    const std::vector<int>& v = parts.score.values;
    // In mode 0 the first value is what a right answer earns, whatever the type of the question.
    if (parts.score.mode == u'0')
        return v.at(0);
    int points = 0;
    if (parts.type == 3) {
        bool number = false;
        const double right = parts.right.toDouble(&number);
        // Triples of from, to and points; ranges that overlap add up. With 10, 20, 3, -499, 499,
        // -450 a right answer of 15 earns 3 - 450 = -447. An answer that is no number earns 0, and
        // an incomplete triple at the end is not read.
        for (std::size_t i = 0; number && i + 2 < v.size(); i += 3)
            points += v[i] <= right && right <= v[i + 1] ? v[i + 2] : 0;
        return points;
    }
    const QStringList right = parts.right.split(u';');
    // Each option has two values. A right option adds its first, and any other option takes away
    // its second. With 5, -2, 0, 0, -1, 1 and the right answer "0;2" the sum is 5 - 0 - 1 = 4.
    for (qsizetype i = 0; i < parts.options.size(); ++i)
        points += right.contains(QString::number(i)) ? v.at(std::size_t(2 * i)) : -v.at(std::size_t(2 * i + 1));
    return points;
}

class SampleTestsTest : public ProgramDataFixture {
protected:
    // The base class is constructed first, so whatever its constructor prepares is in place when
    // the folders are read. The tests are read anew for each test case.
    SampleTestsTest() : tests(sampleTests()) {}

    std::vector<SampleTest> tests;
};

TEST_F(SampleTestsTest, EveryTestReadsWithItsRunLengthAndSensibleAnswers) {
    // Stops here because with no tests found the loops below would pass without checking anything.
    ASSERT_GE(tests.size(), 2u);
    for (const SampleTest& test : tests) {
        EXPECT_TRUE(Paths::isSafeName(test.name) && test.name.size() >= 2) << s(test.name);
        ASSERT_FALSE(test.questions.empty()) << s(test.name);
        EXPECT_GE(test.runLength, 1) << s(test.name);
        // A run cannot ask more questions than the folder holds.
        EXPECT_LE(test.runLength, int(test.questions.size())) << s(test.name);
        for (const Question& q : test.questions) {
            const QuestionParts& parts = q.parts;
            const qsizetype options = parts.options.size();
            EXPECT_FALSE(parts.title.isEmpty()) << s(q.path);
            EXPECT_FALSE(shownRichText(parts.text).trimmed().isEmpty()) << s(q.path);
            const ScoreBlock& score = parts.score;
            if (parts.type == 3) {
                EXPECT_FALSE(parts.right.isEmpty()) << s(q.path);
                // Unless the whole answer is scored, a typed answer needs complete triples and at
                // least one of them.
                EXPECT_TRUE(score.mode == u'0' || (!score.values.empty() && score.values.size() % 3 == 0)) << s(q.path);
            } else {
                ASSERT_TRUE(parts.type == 1 || parts.type == 2) << s(q.path);
                const QStringList right = parts.right.split(u';');
                // Type 1 may have several right options, type 2 exactly one.
                EXPECT_TRUE(parts.type == 1 || right.size() == 1) << s(q.path);
                // An empty right answer still splits into one empty piece, which is no number, so
                // a question without a right option is reported here.
                for (const QString& option : right) {
                    bool whole = false;
                    const int number = option.toInt(&whole);
                    EXPECT_TRUE(whole && number >= 0 && number < options) << s(q.path) << ": " << s(parts.right);
                }
                // Two values per option, as rightAnswerPoints indexes them.
                EXPECT_TRUE(score.mode == u'0' || score.values.size() == std::size_t(2 * options)) << s(q.path);
            }
            EXPECT_GT(rightAnswerPoints(parts), 0) << s(q.path);
        }
    }
}

// The test above also accepts a run that asks every question, so this one asks for at least one
// folder where the run is shorter.
TEST_F(SampleTestsTest, SomeTestAsksFewerQuestionsThanItHolds) {
    EXPECT_TRUE(std::any_of(tests.begin(), tests.end(), [](const SampleTest& test) {
        return test.runLength < int(test.questions.size());
    }));
}

TEST_F(SampleTestsTest, GradeMessagesCoverEveryScoreAndUseKnownPlaceholders) {
    // A score is any percentage from 0 to 100, 49.5 as well: the ranges must leave no gap.
    const QRegularExpression mark(QStringLiteral("%(\\w?\\w?)"));
    // The expression takes up to two word characters after "%", so a name such as r9 or a single
    // letter is caught and reported as unknown.
    const QSet<QString> placeholders = {"nm", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "sc",
                                        "sa", "st", "p1", "p2", "p3", "p4", "sp"};
    for (const SampleTest& test : tests) {
        std::vector<Grade> grades = test.grades;
        ASSERT_FALSE(grades.empty()) << s(test.name);
        // Sorts a copy by the lower end, so that one pass finds the gaps whatever the order in the
        // file.
        std::sort(grades.begin(), grades.end(), [](const Grade& a, const Grade& b) { return a.from < b.from; });
        int reach = 0;
        for (const Grade& grade : grades) {
            // reach is the highest percentage covered so far. The next range must start at or
            // below it: 0 to 50 and 50 to 100 pass, while 0 to 49 and 50 to 100 leave 49.5 without
            // a message.
            EXPECT_LE(grade.from, reach) << s(test.name) << ": nothing covers " << reach << " to " << grade.from;
            EXPECT_LE(grade.from, grade.to) << s(test.name);
            // A range may lie wholly inside an earlier one, so its end must not lower the reach.
            reach = std::max(reach, grade.to);
        }
        EXPECT_EQ(grades.front().from, 0) << s(test.name);
        EXPECT_EQ(reach, 100) << s(test.name);

        int used = 0;
        for (const Grade& grade : test.grades) {
            for (auto it = mark.globalMatch(grade.message); it.hasNext();) {
                const QString name = it.next().captured(1);
                if (name.isEmpty())
                    continue;  // a "%" on its own, shown as it is
                EXPECT_TRUE(placeholders.contains(name)) << s(test.name) << ": %" << s(name) << " in " << s(grade.message);
                ++used;
            }
        }
        EXPECT_GT(used, 0) << s(test.name);
    }
}

TEST_F(SampleTestsTest, EveryExpressionEvaluatesAndOptionsStayApartWhateverTheDraw) {
    int expressions = 0;
    for (const SampleTest& test : tests) {
        for (const Question& q : test.questions) {
            const QuestionFields& f = q.fields;
            for (int draw = 0; draw < kDraws; ++draw) {
                // The draws are 3.779 seconds apart, up to 147.381 seconds after the first. The
                // moments are fixed, so a draw that fails does so again on the next run.
                Clock::setFixed(QDateTime(QDate(2024, 9, 2), QTime(8, 0)).addMSecs(draw * 3779));
                try {
                    // Comes first in each draw, so the expressions in the texts below are
                    // evaluated with this question's variables and not those of the one before.
                    computeVariables(q.parts);
                    shown(f.QText, expressions);
                    if (q.parts.type == 3) {
                        // Taken from the fields, because shown() needs the stored text with its
                        // scrambled expressions.
                        const auto [preset, prompt] = QuestionFile::splitAnswerBox(f.QOptions);
                        shown(preset, expressions);
                        shown(prompt, expressions);
                        const QString right = shown(f.QRight, expressions);
                        // The answer must be a number when ranges score it or when it is computed.
                        // A fixed answer scored as a whole may be any text.
                        if ((q.parts.score.mode != u'0' || f.QRight.contains(u'[')) && !Conversions::isNumeric(right)) {
                            ADD_FAILURE() << s(q.path) << ": the right answer " << s(right) << " is no number";
                            break;
                        }
                    } else {
                        QStringList options;
                        for (const QString& option : QuestionFile::splitOptions(f.QOptions))
                            options += shown(option, expressions);
                        // A set drops repeats, so options shown as 4, 6 and 4 leave two members
                        // for three options. The break ends the draws of this question after one
                        // report.
                        if (QSet<QString>(options.begin(), options.end()).size() != options.size()) {
                            ADD_FAILURE() << s(q.path) << ": options alike in " << s(options.join(" | "));
                            break;
                        }
                    }
                } catch (const platform::Error& error) {
                    ADD_FAILURE() << s(q.path) << ": " << error.what();
                    break;
                }
            }
        }
    }
    // Without this the test would also pass if no text held an expression.
    EXPECT_GT(expressions, 0);
}

TEST_F(SampleTestsTest, TogetherTheTestsUseEveryKindOfQuestionScoringAndAttachment) {
    std::set<int> types, attachments;
    // true stands for scoring the whole answer, false for scoring by options or ranges; both must
    // occur.
    std::set<bool> wholeAnswer;
    bool random = false;
    for (const SampleTest& test : tests) {
        for (const Question& q : test.questions) {
            types.insert(q.parts.type);
            wholeAnswer.insert(q.parts.score.mode == u'0');
            for (const Variable& variable : q.parts.variables.variables)
                random = random || variable.formula.contains(QStringLiteral("rnd("), Qt::CaseInsensitive);
            for (const Attachment& attachment : q.parts.attachments)
                attachments.insert(attachment.type);
        }
    }
    // Equality works both ways: a kind that is missing fails, and so does one that is not in the
    // list.
    EXPECT_EQ(types, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(wholeAnswer, (std::set<bool>{false, true}));
    EXPECT_TRUE(random);
    EXPECT_EQ(attachments, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(SampleTestsTest, AttachmentsLieInTheProgramFolderShowAndStaySmall) {
    QSet<QString> files;
    qint64 bytes = 0;
    for (const SampleTest& test : tests) {
        for (const Question& q : test.questions) {
            for (const Attachment& attachment : q.parts.attachments) {
                const QString& path = attachment.path;
                // Stored relative to the program folder, so the tests work wherever it lies.
                EXPECT_FALSE(QDir::isAbsolutePath(path) || path.startsWith(u'\\') || path.contains(u':')) << s(path);
                // The checks below open the file, so the test stops when it is missing.
                ASSERT_TRUE(FileSystem::isFile(path)) << s(q.path) << ": " << s(path);
                EXPECT_FALSE(attachment.caption.isEmpty()) << s(path);
                // Type 0 is read as rich text and must show something; type 1 must load as a
                // picture. The other types are only checked for place, caption and size.
                if (attachment.type == 0) {
                    EXPECT_FALSE(shownRichText(FileSystem::readText(path)).trimmed().isEmpty()) << s(path);
                }
                if (attachment.type == 1) {
                    // QImage opens the file itself and knows nothing of the program folder, so it
                    // needs the resolved path.
                    EXPECT_FALSE(QImage(Paths::resolve(path)).isNull()) << s(path);
                }
                // Compares resolved paths, so a file attached to several questions adds its size
                // once. The path goes into the set only after this test.
                if (!files.contains(Paths::resolve(path)))
                    bytes += FileSystem::length(path);
                files.insert(Paths::resolve(path));
            }
        }
    }
    EXPECT_LT(bytes, kMostMediaBytes);
}

}  // namespace

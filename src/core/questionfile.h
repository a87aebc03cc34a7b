#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// The fields of a question file as a reader leaves them (the shared question fields).
struct QuestionFields {
    QString QText, QType, QOptions, QRight, QTitle, QVars, QScore, QAttach, QFile;
    bool operator==(const QuestionFields&) const = default;
};

// A question's variables: the count (0 to 255) and the formulas in the order they are
// computed, each stored under its variable number.
struct Variable {
    int number = 0;
    QString formula;
    bool operator==(const Variable&) const = default;
};
struct VarBlock {
    int count = 0;
    std::vector<Variable> variables;
    bool operator==(const VarBlock&) const = default;
};

// A scoring rule: the mode ("0" the whole answer, any other character answer by answer) and
// whole numbers from -499 to 499: right and wrong points for the whole answer; answer by
// answer two per option (chosen, not chosen) for types 1 and 2, three per range (from, to,
// points) for type 3.
struct ScoreBlock {
    QChar mode = u'0';
    std::vector<int> values{0, 0};
    bool operator==(const ScoreBlock&) const = default;
};

// A file offered with the question: its full path, its kind (0 rich text, 1 picture, 2 audio,
// 3 video) and the caption of its menu item.
struct Attachment {
    QString path;
    int type = 0;
    QString caption;
    bool operator==(const Attachment&) const = default;
};

// A question as its author writes it: every text plain, bracketed expressions included.
struct QuestionParts {
    int type = 1;  // 1 ticks, 2 one choice, 3 a typed answer
    VarBlock variables;
    QStringList options;     // types 1 and 2
    QString preset, prompt;  // type 3: the answer box's text and the line above the box
    QString right;           // the right answer string
    QString title;
    ScoreBlock score;
    std::vector<Attachment> attachments;
    QString text;  // RTF
    bool operator==(const QuestionParts&) const = default;
};

// The question file: one line in the code page, ended by CR LF, of fields "@", a tag letter
// and a value. Errors of the codec and of the inner formats reach the caller with their
// number, the message naming the file.
class QuestionFile {
public:
    static QuestionFields readFields(const QString& path);
    // The file ends with the CR LF that closes its one line; a file cut off does not.
    static bool isWhole(const QString& path);
    // Reads into the shared question fields; after a failure they hold what they held.
    static void read(const QString& path);

    static QuestionFields current();
    static void setCurrent(const QuestionFields& fields);

    // The parts of a question read, every bracketed body plain.
    static QuestionParts parts(const QuestionFields& fields);
    // Writes the question atomically with its bracketed bodies scrambled and returns its
    // fields as a reader of the file leaves them. Error 5 for a value the format cannot hold.
    // A question text of 5000 characters or more is stored as it is, on one line and with
    // every "@" (the field mark) written as the RTF escape \'40; a long text that is not RTF
    // and could not stand so is stored scrambled like a short one.
    static QuestionFields write(const QString& path, const QuestionParts& parts);

    // The inner formats. split takes off the scrambling of each text in the list (bracketed
    // bodies stay as they are), join puts it on.
    static QStringList splitOptions(const QString& optionList);
    static QString joinOptions(const QStringList& options);
    // Type 3: the answer box's text and the prompt.
    static std::pair<QString, QString> splitAnswerBox(const QString& optionList);
    static QString joinAnswerBox(const QString& preset, const QString& prompt);
    static std::vector<Attachment> splitAttachments(const QString& attachList);
    static QString joinAttachments(const std::vector<Attachment>& attachments);
    // An empty block is the default: no variables.
    static VarBlock splitVarBlock(const QString& block);
    static QString joinVarBlock(const VarBlock& block);
    // An empty block (a file without the field) is the default: whole answer, 0 and 0.
    static ScoreBlock splitScoreBlock(const QString& block);
    static QString joinScoreBlock(const ScoreBlock& block);
};

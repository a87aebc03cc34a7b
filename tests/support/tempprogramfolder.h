#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh program folder for one test: empty, or a copy of the program's data as the build
// lays it out (the stage folder, always written anew). It becomes the program folder while
// it lives.
class TempProgramFolder {
public:
    // Languages: an otherwise empty folder that holds the program's language files, so that
    // the texts the program shows read as it ships them.
    enum class Content { Empty, Languages, ProgramData };
    explicit TempProgramFolder(Content content = Content::Empty);
    ~TempProgramFolder();
    TempProgramFolder(const TempProgramFolder&) = delete;
    TempProgramFolder& operator=(const TempProgramFolder&) = delete;

    QString path() const { return dir_.path(); }
    // The absolute path of a file or folder inside, written with "/".
    QString file(const QString& relative) const { return dir_.path() + QLatin1Char('/') + relative; }
    // Writes a file given as UTF-8 text in the code page, creating folders.
    void write(const QString& relative, const QString& text) const;
    void writeBytes(const QString& relative, const QByteArray& bytes) const;
    QByteArray readBytes(const QString& relative) const;
    // Reads a file in the code page.
    QString read(const QString& relative) const;
    bool exists(const QString& relative) const;
    // The record that the registration writes for a student: totals 0, the name and the group.
    void writeStudentRecord(const QString& group, const QString& name) const;

    // Copies a folder or a file of the program's data as the build lays it out ("Zero/Face",
    // "Zero/Russian=LANG.TXT").
    void copyFromProgramData(const QString& relative) const;

    // The copy of a file from tests/data.
    static QByteArray fixture(const QString& relative);

private:
    QTemporaryDir dir_;
    QString previous_;
};

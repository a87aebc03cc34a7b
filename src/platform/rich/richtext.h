#pragma once

#include <QObject>
#include <QString>
#include <QTextCharFormat>

#include <cstdint>
#include <functional>
#include <vector>

class QTextEdit;
class QTextBlock;
class QTextDocument;

namespace platform::rich {

// The rich-text box on a QTextEdit. Positions and lengths count characters of Text, where a
// line break is the two characters CR LF. The Sel... properties read the selection, or the
// formatting for what is typed or inserted next at the caret; reading one over a selection
// whose parts differ fails with Error 94 (no single value).
class RichText : public QObject {
    Q_OBJECT

public:
    // The box works on the given edit and lives as long as it.
    explicit RichText(QTextEdit* edit);

    QTextEdit* edit() const { return edit_; }

    QString TextRTF() const;
    // Text that is not RTF is shown as plain text.
    void setTextRTF(const QString& rtf);
    QString Text() const;
    void setText(const QString& text);

    int SelStart() const;
    void setSelStart(int start);
    int SelLength() const;
    void setSelLength(int length);
    QString SelText() const;
    void setSelText(const QString& text);

    bool SelBold() const;
    void setSelBold(bool on);
    bool SelItalic() const;
    void setSelItalic(bool on);
    bool SelUnderline() const;
    void setSelUnderline(bool on);
    bool SelStrikeThru() const;
    void setSelStrikeThru(bool on);
    // A colour value: red + 256 * green + 65536 * blue.
    std::uint32_t SelColor() const;
    void setSelColor(std::uint32_t color);
    QString SelFontName() const;
    void setSelFontName(const QString& name);
    // Points.
    double SelFontSize() const;
    void setSelFontSize(double size);
    bool SelBullet() const;
    void setSelBullet(bool on);
    // 0 left, 1 right, 2 centred.
    int SelAlignment() const;
    void setSelAlignment(int alignment);

    // A locked box refuses editing by the user; the program can still change it.
    bool Locked() const;
    void setLocked(bool locked);

    // Replaces the content with an RTF file's. Error 53 when the file is missing, 75 when it
    // cannot be read, 321 when it is not RTF.
    void LoadFile(const QString& path);
    void SetFocus();

signals:
    // Every change of the content, the program's own included.
    void changed();

private:
    QTextDocument* document() const;
    // Position of the document from a position of Text, and back.
    int documentPosition(int textPosition) const;
    int textPosition(int documentPosition) const;
    // The formats of the selected characters, or the caret's format.
    std::vector<QTextCharFormat> selectedFormats() const;
    void mergeFormat(const QTextCharFormat& format);
    template <typename T>
    T singleValue(const std::function<T(const QTextCharFormat&)>& value) const;
    template <typename T>
    T singleParagraphValue(const std::function<T(const QTextBlock&)>& value) const;

    QTextEdit* edit_;
};

}  // namespace platform::rich

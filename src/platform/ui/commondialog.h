#pragma once

#include "platform/ui/fontspec.h"

#include <QObject>
#include <QString>

#include <cstdint>

namespace platform::ui {

// The common dialog: open-file, colour and font dialogs with the original's properties. It is
// always modal, and a cancelled dialog raises nothing: the file name comes back empty, the
// colour and the font stay as they were.
class CommonDialog : public QObject {
    Q_OBJECT
public:
    explicit CommonDialog(QObject* parent = nullptr, const QString& name = QStringLiteral("CommonDialog1"));

    // "description|pattern|description|pattern..."; a pattern may list several with ";".
    QString Filter() const { return filter_; }
    void setFilter(const QString& filter) { filter_ = filter; }
    int FilterIndex() const { return filterIndex_; }
    void setFilterIndex(int index) { filterIndex_ = index; }
    QString FileName() const { return fileName_; }
    void setFileName(const QString& name) { fileName_ = name; }
    QString DialogTitle() const { return title_; }
    void setDialogTitle(const QString& title) { title_ = title; }

    std::uint32_t Color() const { return color_; }
    void setColor(std::uint32_t color) { color_ = color; }

    const FontSpec& Font() const { return font_; }
    QString FontName() const { return font_.name; }
    void setFontName(const QString& name) { font_.name = name; }
    double FontSize() const { return font_.size; }
    void setFontSize(double size) { font_.size = size; }
    bool FontBold() const { return font_.bold; }
    void setFontBold(bool value) { font_.bold = value; }
    bool FontItalic() const { return font_.italic; }
    void setFontItalic(bool value) { font_.italic = value; }
    bool FontUnderline() const { return font_.underline; }
    void setFontUnderline(bool value) { font_.underline = value; }
    bool FontStrikethru() const { return font_.strikethrough; }
    void setFontStrikethru(bool value) { font_.strikethrough = value; }

    void ShowOpen();
    void ShowColor();
    void ShowFont();

private:
    QString filter_;
    int filterIndex_ = 0;
    QString fileName_;
    QString title_;
    std::uint32_t color_ = 0;
    FontSpec font_;
};

}  // namespace platform::ui

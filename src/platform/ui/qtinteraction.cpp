/*
 * Asks the user through Qt dialogs parented to the active window and turns the outcome into the
 * program's own values: answer numbers, paths, colours and font specs. A cancelled dialog comes
 * back as a null string or an empty optional, while a message box yields an answer number however
 * it is closed. Texts pass through lf first, since the program writes CR LF. A modal form holds
 * its caller in a nested event loop, so events are still delivered meanwhile.
 */
#include "platform/ui/qtinteraction.h"

#include "platform/text/uitexts.h"
#include "platform/ui/colors.h"
#include "platform/ui/fonts.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"

#include <QApplication>
#include <QColorDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>

#include <cstdio>
#include <cstdlib>

namespace platform::ui {

namespace {

QString titleOr(const QString& title) {
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

QString lf(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

}  // namespace

int QtInteraction::messageBox(const QString& prompt, int style, const QString& title) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(titleOr(title));
    box.setText(lf(prompt));
    // The style packs several choices into one number: this mask takes the icon from bits 4 to 6,
    // the next switch takes the button set from the low three bits.
    switch (style & 0x70) {
    case MsgBox::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgBox::Question: box.setIcon(QMessageBox::Question); break;
    case MsgBox::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgBox::Information: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    struct Choice {
        QMessageBox::StandardButton button;
        int answer;
    };
    // Pairs each Qt button with the number the caller gets. The order matters: the default button
    // is picked by index, and the first entry is the last resort when the box is closed.
    QList<Choice> choices;
    switch (style & 0x7) {
    case MsgBox::OkCancel: choices = {{QMessageBox::Ok, MsgBox::Ok}, {QMessageBox::Cancel, MsgBox::Cancel}}; break;
    case MsgBox::AbortRetryIgnore:
        choices = {{QMessageBox::Abort, MsgBox::Abort}, {QMessageBox::Retry, MsgBox::Retry}, {QMessageBox::Ignore, MsgBox::Ignore}};
        break;
    case MsgBox::YesNoCancel:
        choices = {{QMessageBox::Yes, MsgBox::Yes}, {QMessageBox::No, MsgBox::No}, {QMessageBox::Cancel, MsgBox::Cancel}};
        break;
    case MsgBox::YesNo: choices = {{QMessageBox::Yes, MsgBox::Yes}, {QMessageBox::No, MsgBox::No}}; break;
    case MsgBox::RetryCancel: choices = {{QMessageBox::Retry, MsgBox::Retry}, {QMessageBox::Cancel, MsgBox::Cancel}}; break;
    default: choices = {{QMessageBox::Ok, MsgBox::Ok}}; break;
    }
    QMessageBox::StandardButtons buttons;
    for (const Choice& c : choices)
        buttons |= c.button;
    box.setStandardButtons(buttons);
    // Dividing by DefaultButton2 turns the flag into an index: no flag gives 0, DefaultButton2
    // alone gives 1. An index past the list falls back to the first button, as when a box with
    // only Ok is asked for its second.
    const qsizetype defaultIndex = (style & (MsgBox::DefaultButton2 | MsgBox::DefaultButton3)) / MsgBox::DefaultButton2;
    box.setDefaultButton(choices.value(defaultIndex, choices.first()).button);
    const int pressed = box.exec();
    for (const Choice& c : choices)
        if (c.button == pressed)
            return c.answer;
    // Closed without a button: the cancel answer where there is one, else the first.
    for (const Choice& c : choices)
        if (c.answer == MsgBox::Cancel || c.answer == MsgBox::No)
            return c.answer;
    // Reached by the sets that have neither Cancel nor No: Ok alone answers Ok, and Abort, Retry,
    // Ignore answers Abort.
    return choices.first().answer;
}

QString QtInteraction::inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), titleOr(title), lf(prompt),
                                               QLineEdit::Normal, defaultText, &ok);
    // Cancelling discards what was typed and gives a null string, which compares equal to an empty
    // one.
    return ok ? text : QString();
}

QStringList QtInteraction::nameFilters(const QString& filter) {
    QStringList result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Walks the parts two at a time: "Text|*.txt;*.log|All|*.*" gives "Text (*.txt *.log)" and
    // "All (*.*)" when the language has no words of its own. A last description without a pattern
    // is dropped, and an empty filter gives an empty list.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // Qt separates the patterns inside the parentheses by spaces, not semicolons.
        const QString patterns = parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        // The language names a pattern list in its own words; the filter's own describe the rest.
        const QString description =
            text::UiTexts::text(QStringLiteral("FILTERS"), parts.at(i + 1).trimmed(), parts.at(i).trimmed());
        result.append(description + QStringLiteral(" (") + patterns.trimmed() + QLatin1Char(')'));
    }
    return result;
}

QString QtInteraction::openFile(const OpenFileRequest& request) {
    QFileDialog dialog(QApplication::activeWindow(), titleOr(request.title));
    // Qt's own dialog, which speaks the program's language; a desktop's native one would
    // speak the system's.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    const QStringList filters = nameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // The request counts filters from 1. Zero or less selects the first and a number too high
        // the last: with two filters, 5 selects the second. The check for an empty list must come
        // before, as clamp needs its lower bound not to exceed the upper.
        const int index = std::clamp(request.filterIndex <= 0 ? 1 : request.filterIndex, 1, int(filters.size()));
        dialog.selectNameFilter(filters.at(index - 1));
    }
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

std::optional<std::uint32_t> QtInteraction::chooseColor(std::uint32_t initial) {
    const QColor color = QColorDialog::getColor(Colors::toQColor(initial), QApplication::activeWindow(), QString(),
                                                QColorDialog::DontUseNativeDialog);
    // Qt reports a cancelled colour dialog as an invalid colour.
    if (!color.isValid())
        return std::nullopt;
    return Colors::fromQColor(color);
}

std::optional<FontSpec> QtInteraction::chooseFont(const FontSpec& initial) {
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial.toQFont(), QApplication::activeWindow(), QString(),
                                            QFontDialog::DontUseNativeDialog);
    if (!ok)
        return std::nullopt;
    // Starts from the initial spec and overwrites what the dialog returns. The name is replaced
    // only if the family differs from the one Fonts::family gives for the initial name; otherwise
    // the caller's own name is kept.
    FontSpec chosen = initial;
    if (font.family() != Fonts::family(initial.name))
        chosen.name = font.family();
    chosen.size = font.pointSizeF();
    chosen.bold = font.bold();
    chosen.italic = font.italic();
    chosen.underline = font.underline();
    chosen.strikethrough = font.strikeOut();
    return chosen;
}

void QtInteraction::popupMenu(Menu& menu, const QPoint& globalPosition) {
    menu.popup()->exec(globalPosition);
}

// Returns once the form is closed or destroyed; the second connection covers a form deleted while
// it is shown. The loop is entered only for a loaded and visible form, since one that is already
// gone from the screen may never send the signal that ends it.
void QtInteraction::runModal(Form& form) {
    QPointer<Form> guard(&form);
    QEventLoop loop;
    QObject::connect(&form, &Form::closed, &loop, &QEventLoop::quit);
    QObject::connect(&form, &QObject::destroyed, &loop, &QEventLoop::quit);
    if (form.isLoaded() && form.window()->isVisible())
        loop.exec();
}

QString QtInteraction::errorText(int number, const QString& message) {
    // lf is applied to the finished text, so line breaks brought in by the message are converted
    // as well.
    return lf(text::UiTexts::text(QStringLiteral("SYS"), QStringLiteral("ErrorBox"),
                                  QStringLiteral("Error %number%st%st%message"),
                                  {{"number", QString::number(number)}, {"message", message}}));
}

void QtInteraction::errorBox(int number, const QString& message) {
    QMessageBox::critical(QApplication::activeWindow(), QCoreApplication::applicationName(),
                          errorText(number, message));
}

void QtInteraction::endProgram(int exitCode) {
    // _Exit runs no destructors and no atexit handlers and need not flush C streams, so their
    // buffered output is written here first. Work that relies on a destructor must be finished
    // before this call.
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

}  // namespace platform::ui

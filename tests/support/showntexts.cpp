/*
 * Collects a window's texts and picks out those in the wrong language. of() goes through the
 * controls under the form, skips those that insideData() marks as data, and labels each text with
 * its place. The labelled foreign() runs each text through the plain one and puts the label in
 * front of what comes back. Blank texts are gathered like the rest and removed once at the end of
 * of(), so captionOf() may return an empty string for controls without a caption.
 */
#include "support/showntexts.h"

#include "controls/zqcaps/zqcaps.h"
#include "controls/zqgrid/zqgrid.h"
#include "core/product.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/menu.h"
#include "platform/ui/optionbutton.h"

#include <QRegularExpression>

#include <algorithm>

using platform::ui::Control;

namespace {

// Controls whose texts are the data's: the question and its answer rows, the results report,
// the registration script's fields, the student's fields, the font list.
const QStringList DataControls = {QStringLiteral("LD"),     QStringLiteral("RTB"), QStringLiteral("RTW"),
                                  QStringLiteral("Canvas"), QStringLiteral("T1"),  QStringLiteral("cbFont")};

// Climbs from the object towards the form, so a control nested in a data control counts as data
// too. Names are compared exactly, case included, and the form itself is not tested.
bool insideData(const QObject* object, const QObject* form) {
    for (const QObject* o = object; o && o != form; o = o->parent()) {
        if (DataControls.contains(o->objectName()))
            return true;
        // A table's headers are read through the table; its cells are data.
        if (o != object && qobject_cast<const ZQGrid*>(o))
            return true;
    }
    return false;
}

// A further control type with a caption needs its own branch here; otherwise its caption comes
// back empty and drops out of the check.
QString captionOf(const Control* control) {
    if (const auto* c = qobject_cast<const platform::ui::Label*>(control))
        return c->Caption();
    if (const auto* c = qobject_cast<const platform::ui::CommandButton*>(control))
        return c->Caption();
    if (const auto* c = qobject_cast<const platform::ui::Frame*>(control))
        return c->Caption();
    if (const auto* c = qobject_cast<const platform::ui::CheckBox*>(control))
        return c->Caption();
    if (const auto* c = qobject_cast<const platform::ui::OptionButton*>(control))
        return c->Caption();
    if (const auto* c = qobject_cast<const platform::ui::Menu*>(control))
        return c->Caption();
    if (const auto* c = qobject_cast<const zqCaps*>(control))
        return c->Caption();
    return QString();
}

// The words allowed in Russian texts: names of keys, formats and the expressions' functions.
const QStringList TechnicalWords = {QStringLiteral("RTF"),  QStringLiteral("ESC"), QStringLiteral("Ctrl"),
                                    QStringLiteral("CTRL"), QStringLiteral("get"), QStringLiteral("rnd")};

}  // namespace

QList<ShownTexts::Text> ShownTexts::of(const platform::ui::Form& form) {
    QList<Text> texts;
    const QString window = form.objectName();
    texts.append({window, form.Caption()});
    // findChildren() descends through all levels, so controls inside frames are reached as well.
    for (const Control* control : form.findChildren<Control*>()) {
        if (insideData(control, &form))
            continue;
        const QString where = window + u'.' + control->objectName();
        texts.append({where, captionOf(control)});
        texts.append({where + QStringLiteral(" tip"), control->ToolTipText()});
        if (const auto* list = qobject_cast<const platform::ui::ComboBox*>(control))
            for (int i = 0; i < list->ListCount(); ++i)
                texts.append({where + QStringLiteral(" item"), list->List(i)});
        // The bound is inclusive: a ToX() of 2 reads headers 0, 1 and 2.
        if (const auto* grid = qobject_cast<const ZQGrid*>(control))
            for (int i = 0; i <= grid->ToX(); ++i) {
                texts.append({where + QStringLiteral(" header"), grid->CapS(i)});
                texts.append({where + QStringLiteral(" header tip"), grid->Tools(i)});
            }
    }
    texts.erase(std::remove_if(texts.begin(), texts.end(), [](const Text& t) { return t.text.trimmed().isEmpty(); }),
                texts.end());
    return texts;
}

QStringList ShownTexts::foreign(const QList<Text>& texts, bool english, const QStringList& names) {
    QStringList found;
    // A one-element list yields one result or none, so each reported line carries the label of its
    // own text, as in "Main.Ok tip: Close".
    for (const Text& t : texts)
        for (const QString& f : foreign(QStringList{t.text}, english, names))
            found << t.where + QStringLiteral(": ") + f;
    return found;
}

QStringList ShownTexts::foreign(const QStringList& texts, bool english, const QStringList& names) {
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    static const QRegularExpression latinWord(QStringLiteral("[A-Za-z]{3,}"));
    QStringList allowed = names;
    allowed << ProductTitle();
    // The longest names go first, so that a name inside another is not cut out of it.
    std::sort(allowed.begin(), allowed.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    QStringList found;
    for (const QString& text : texts) {
        QString rest = text;
        // A cut name leaves a space, so that the letters around it do not join into a new word.
        // With names "Quiz" and "Quizmaster", cutting "Quiz" first would leave "master" to be
        // reported. Empty names are skipped because replacing an empty string puts a space around
        // every character, which would hide all Latin words.
        for (const QString& name : allowed)
            if (!name.isEmpty())
                rest.replace(name, QStringLiteral(" "));
        bool other = false;
        if (english) {
            other = rest.contains(cyrillic);
        } else {
            // Runs of three or more Latin letters are compared whole and by case: "Ctrl+F1"
            // passes, since "Ctrl" is listed and "F" is too short, while "Esc" is reported, as
            // only "ESC" is listed.
            auto words = latinWord.globalMatch(rest);
            while (words.hasNext())
                if (!TechnicalWords.contains(words.next().captured()))
                    other = true;
        }
        // The original text is reported, not `rest`, so the reader sees it as the window shows it.
        if (other)
            found << text;
    }
    return found;
}

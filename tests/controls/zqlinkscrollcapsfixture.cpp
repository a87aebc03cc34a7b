/*
 * Builds a small skin named "Test" in the test's program folder and offers helpers to look at
 * controls drawn with it. One table holds the ini lines of the skin, and the picture files are
 * painted from the same table, each in its own size. useSkin() merges a test's changes into those
 * lines, writes Main.ini and makes the skin active; shows() later recognises a picture by its size
 * alone. Reports of skin faults outlive a single control, so the fixture clears them before and
 * after each test.
 */
#include "zqlinkscrollcapsfixture.h"

#include "controls/skin/skinfile.h"
#include "core/state.h"
#include "platform/ui/image.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace {

struct Entry {
    const char* section;
    const char* key;
    const char* value;
};

// The order counts: a picture's place decides its size, and lines of one section stand together
// because useSkin() starts a new heading whenever the section changes. Picture keys must differ
// across all sections, since sizeOf() looks them up by key alone.
const Entry standardSkin[] = {
    {"Link", "H", "495"},
    {"Link", "W1", "495"},
    {"Link", "W2", "150"},
    {"Link", "W4", "150"},
    {"Link", "Pic2", "link-left.png"},
    {"Link", "Pic3", "link-middle.png"},
    {"Link", "Pic4", "link-right.png"},
    {"Link", "CU", "check-off.png"},
    {"Link", "CC", "check-on.png"},
    {"Link", "OU", "option-off.png"},
    {"Link", "OC", "option-on.png"},
    {"Link", "Font", "Arial"},
    {"Link", "FontSize", "10"},
    {"Link", "Align", "0"},
    {"Link", "RGB.Red", "20"},
    {"Link", "RGB.Green", "40"},
    {"Link", "RGB.Blue", "120"},
    {"Scroll", "W", "300"},
    {"Scroll", "HD", "495"},
    {"Scroll", "UU", "up.png"},
    {"Scroll", "US", "up-hover.png"},
    {"Scroll", "DU", "down.png"},
    {"Scroll", "DS", "down-hover.png"},
    {"Scroll", "BU", "thumb.png"},
    {"Scroll", "BS", "thumb-hover.png"},
    {"Scroll", "Li", "track.png"},
    {"Caption", "Free", "button.png"},
    {"Caption", "Sel", "button-hover.png"},
    {"Caption", "Down", "button-down.png"},
    {"Captoin.Label", "Font", "Arial"},
    {"Caption.Label", "KWidth", "F10"},
    {"Caption.Label", "KHeight", "F12"},
    {"Caption.Label", "KTop", "C"},
    {"Caption.Label", "KLeft", "C"},
};

bool isPicture(const Entry& entry) { return QByteArray(entry.value).endsWith(".png"); }

// Every picture has a size of its own: its place among the pictures.
QSize sizeOf(const QString& key) {
    // Only pictures are counted. Pic2 is the first and gets 24 x 18, and CU, three places on, gets
    // 27 x 21.
    int place = 0;
    for (const Entry& entry : standardSkin) {
        if (!isPicture(entry))
            continue;
        if (key == QLatin1String(entry.key))
            return {24 + place, 18 + place};
        ++place;
    }
    // An unknown key marks the test as failed but lets it run on, with an invalid size as the
    // result.
    ADD_FAILURE() << "no picture " << key.toStdString();
    return {};
}

// A small picture that looks like what it stands for.
QImage drawPicture(const QString& key) {
    QImage image(sizeOf(key), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is cleared before anything is painted.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(image.rect()).adjusted(1, 1, -1, -1);
    const bool hot = key.endsWith(QLatin1Char('S')) || key == QLatin1String("Sel");
    const QColor base = key == QLatin1String("Down")      ? QColor(40, 90, 160)
                        : key.startsWith(QLatin1String("Pic")) ? QColor(150, 190, 235)
                        : hot                                 ? QColor(90, 170, 240)
                                                              : QColor(60, 130, 210);
    QLinearGradient shade(box.topLeft(), box.bottomLeft());
    shade.setColorAt(0, base.lighter(150));
    shade.setColorAt(1, base);
    painter.setPen(QPen(base.darker(160), 1));
    if (key == QLatin1String("CU") || key == QLatin1String("CC") || key == QLatin1String("OU") || key == QLatin1String("OC")) {
        const QRectF mark = box.adjusted(box.width() / 4, box.height() / 4, -box.width() / 4, -box.height() / 4);
        painter.setBrush(Qt::white);
        // The first letter chooses the shape, C a square and O a circle; a final C adds the filled
        // mark, so CC and OC look chosen.
        if (key.startsWith(QLatin1Char('C')))
            painter.drawRect(mark);
        else
            painter.drawEllipse(mark);
        if (key.endsWith(QLatin1Char('C'))) {
            painter.setBrush(base.darker(130));
            painter.drawEllipse(mark.adjusted(3, 3, -3, -3));
        }
    } else if (key == QLatin1String("Li")) {
        painter.fillRect(box, QColor(220, 228, 240));
    } else {
        painter.setBrush(shade);
        painter.drawRoundedRect(box, 4, 4);
        // The length check keeps "Down", which also starts with D, from getting an arrow.
        if (key.size() == 2 && (key.startsWith(QLatin1Char('U')) || key.startsWith(QLatin1Char('D')))) {
            const double cx = box.center().x(), cy = box.center().y(), r = box.height() / 4;
            // y grows downwards, so a negative tip puts the point above the base: for U the base
            // lies at cy + r / 2 and the point at cy - r / 2.
            const double tip = key.startsWith(QLatin1Char('U')) ? -r : r;
            painter.setBrush(Qt::white);
            painter.drawPolygon(QPolygonF({QPointF(cx - r, cy - tip / 2), QPointF(cx + r, cy - tip / 2), QPointF(cx, cy + tip / 2)}));
        }
    }
    return image;
}

}  // namespace

SkinnedControlTest::SkinnedControlTest() {
    // A fault is shown only once until its report is forgotten. A report left by an earlier test
    // would suppress the message this one expects.
    SkinFile::forgetReports();
    form = std::make_unique<platform::ui::Form>(QStringLiteral("TestForm"));
    form->Move(0, 0, 9000, 6000);
    form->Show();
}

SkinnedControlTest::~SkinnedControlTest() {
    // The form goes first, with the controls on it, so anything they still report is forgotten
    // too.
    form.reset();
    SkinFile::forgetReports();
}

void SkinnedControlTest::useSkin(const std::vector<Edit>& edits) {
    std::vector<Edit> lines;
    for (const Entry& entry : standardSkin) {
        lines.push_back({QString::fromUtf8(entry.section), QString::fromUtf8(entry.key), QString::fromUtf8(entry.value)});
        if (isPicture(entry)) {
            const QString file = folder.file(QStringLiteral("Face/Test/") + QString::fromUtf8(entry.value));
            // QImage::save does not create folders, so the path has to exist first.
            QDir().mkpath(QFileInfo(file).absolutePath());
            // Only the files of the standard skin are painted. A change that names another file,
            // such as "gone.png", therefore points to a picture that does not exist. ASSERT_TRUE
            // returns from this method only, not from the test that called it.
            ASSERT_TRUE(drawPicture(QString::fromUtf8(entry.key)).save(file));
        }
    }
    // A change replaces or removes a key; a new key joins the end of its section.
    for (const Edit& edit : edits) {
        auto same = std::find_if(lines.begin(), lines.end(),
                                 [&](const Edit& line) { return line.section == edit.section && line.key == edit.key; });
        if (same != lines.end()) {
            // An empty value stays in the list as a marker and is left out when the text is
            // written, which removes the key.
            same->value = edit.value;
            continue;
        }
        // Searching from the end finds the section's last line, and `base()` of a reverse iterator
        // points just behind it, where the new key goes. For an unknown section `base()` is the
        // beginning, so that section comes first in the file.
        auto next = std::find_if(lines.rbegin(), lines.rend(), [&](const Edit& line) { return line.section == edit.section; });
        lines.insert(next.base(), edit);
    }
    QString text;
    QString section;
    for (const Edit& line : lines) {
        if (line.section != section) {
            section = line.section;
            text += QLatin1Char('[') + section + QStringLiteral("]\r\n");
        }
        if (line.value)
            text += line.key + QLatin1Char('=') + *line.value + QStringLiteral("\r\n");
    }
    folder.write(QStringLiteral("Face/Test/Main.ini"), text);
    state().SkinName = QStringLiteral("Test");
}

bool SkinnedControlTest::shows(const platform::ui::Image& image, const QString& key) {
    // Contents are not compared: 27 x 21 means CU and 28 x 22 means CC. This works as long as the
    // image keeps the picture in its original size.
    return !image.Picture().isNull() && image.Picture().size() == sizeOf(key);
}

void SkinnedControlTest::saveLook(const platform::ui::Control& control, const QString& name) const {
    QWidget* widget = control.widget();
    // The picture is taken from the parent, with 8 pixels around the control, so its edges can be
    // judged against the form.
    const QRect area = widget->geometry().adjusted(-8, -8, 8, 8);
    const QString looks = QCoreApplication::applicationDirPath() + QStringLiteral("/looks");
    QDir().mkpath(looks);
    const QString file = looks + QLatin1Char('/') + name + QStringLiteral(".png");
    EXPECT_TRUE(widget->parentWidget()->grab(area).save(file)) << file.toStdString();
}

void moveMouse(QWidget* widget, QPoint position, Qt::MouseButtons buttons) {
    // QTest::mouseMove has no argument for held buttons, so the event is built here. The position
    // may lie outside the widget, as in a drag past its edge, and sendEvent returns only after the
    // move has been handled.
    QMouseEvent move(QEvent::MouseMove, QPointF(position), widget->mapToGlobal(QPointF(position)), Qt::NoButton,
                     buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

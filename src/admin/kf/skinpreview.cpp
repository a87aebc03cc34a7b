/*
 * Draws a sample of a skin from a table that ties each image's place to the section and key of its
 * picture. A skin is shown completely or not at all: show reads everything first, and any error
 * ends in blank.
 */
#include "admin/kf/skinpreview.h"

#include "controls/skin/skinfile.h"
#include "platform/errors/error.h"
#include "platform/ui/colors.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

using platform::ui::Image;

namespace {

// Positions are relative to the frame. Neighbouring pieces of the row overlap by 15, so no gap
// shows: the left cap ends at 720 + 615 = 1335 and the middle starts at 1320.
struct Place {
    double left;
    double top;
    double width;
    const char* section;
    const char* key;
};

// IMS(0) .. IMS(6): the row's caps and middle, the three button states, the option glyph.
constexpr Place Places[] = {
    {720, 2280, 615, "Link", "Pic2"},   {1320, 2280, 3135, "Link", "Pic3"}, {4440, 2280, 615, "Link", "Pic4"},
    {240, 2760, 1455, "Caption", "Free"}, {1800, 2760, 1575, "Caption", "Sel"}, {3480, 2760, 1575, "Caption", "Down"},
    {240, 2280, 495, "Link", "OC"},
};

constexpr double ImageHeight = 375;

}  // namespace

SkinPreview::SkinPreview(platform::ui::Control* frame)
    : IMS([frame](int) { return new Image(frame, QStringLiteral("IMS")); }) {
    LABS = new platform::ui::Label(frame, QStringLiteral("LABS"));
    LABS->setBorderStyle(1);
    LABS->setCaption(QString());
    LABS->Move(120, 2160, 5055, 1095);
    for (int i = 0; i < 7; ++i) {
        Image& image = IMS.create(i);
        image.setStretch(true);
        image.Move(Places[i].left, Places[i].top, Places[i].width, ImageHeight);
    }
    FreeIMG = new Image(frame, QStringLiteral("FreeIMG"));
    // Has no size and never gets a picture; blank copies its empty one.
    FreeIMG->Move(5520, 2400, 0, 0);
}

bool SkinPreview::show(const QString& skinName) {
    try {
        const SkinFile skin(skinName);
        const std::uint32_t color = skin.color(QStringLiteral("Form"));
        // Pictures are collected before any image changes, so an error halfway cannot leave a mix
        // of two skins.
        QPixmap pictures[7];
        for (int i = 0; i < 7; ++i)
            pictures[i] = skin.picture(QString::fromLatin1(Places[i].section), QString::fromLatin1(Places[i].key));
        for (int i = 0; i < 7; ++i)
            IMS(i).setPicture(pictures[i]);
        LABS->setBackColor(color);
        return true;
    } catch (const platform::Error& error) {
        SkinFile::reportOnce(error);
        blank();
        return false;
    }
}

void SkinPreview::blank() {
    for (int i = 0; i < 7; ++i)
        IMS(i).setPicture(FreeIMG->Picture());
    LABS->setBackColor(platform::ui::Colors::ApplicationWorkspace);
}

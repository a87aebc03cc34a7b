#include "controls/zqcolon/zqcolon.h"

#include "platform/text/conversions.h"
#include "platform/ui/colors.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"

#include <algorithm>

using platform::text::Conversions;
using platform::ui::Colors;
using platform::ui::Label;

namespace {

constexpr std::uint32_t White = Colors::rgb(255, 255, 255);
constexpr double RowPitch = 1.05;
const QString NumericCharacters = QStringLiteral("01234567890-+,./\\()%");

bool allNumeric(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return NumericCharacters.contains(c); });
}

}  // namespace

ZQColon::ZQColon(platform::ui::Control* container, const QString& name)
    : UserControl(container, name),
      cells_([this](int) { return new Label(FR, QStringLiteral("CL")); },
             [this](Label& cell, int index) { wire(cell, index); }) {
    setBackColor(Colors::ApplicationWorkspace);
    FR = new platform::ui::Frame(this, QStringLiteral("FR"));
    FR->setBorderStyle(0);
    FR->setBackColor(Colors::ApplicationWorkspace);
    Label& first = cells_.create(0);
    first.setBackColor(White);
    first.setBorderStyle(0);
    first.setAlignment(0);
    platform::ui::FontSpec font;
    font.name = QStringLiteral("MS Sans Serif");
    font.size = 12;
    font.charset = 204;
    first.setFont(font);
    first.Move(0, 0, Width(), 315);
    first.setCaption(QStringLiteral("AAAAA@@@"));
    first.setToolTipText(QStringLiteral("AAAAA@@@"));
    Resize.connect([this] { layout(); });
    layout();
}

void ZQColon::wire(Label& cell, int index) {
    cell.MouseDown.connect([this](int button, int, double, double) { pressedButton_ = button; });
    cell.Click.connect([this, index] {
        if (pressedButton_ == platform::ui::Mouse::Left)
            click(index);
    });
    cell.DblClick.connect([this, index] {
        if (pressedButton_ == platform::ui::Mouse::Left)
            DbClicked(index);
    });
    cell.MouseUp.connect([this, index](int button, int, double x, double y) {
        // Released over the cell: a press dragged away is cancelled.
        const Label& clicked = CL(index);
        if (button != platform::ui::Mouse::Right || x < 0 || y < 0 || x >= clicked.Width() || y >= clicked.Height())
            return;
        click(index);
        RBClicked(index, Conversions::toLong(clicked.Left()), Conversions::toLong(clicked.Top() + clicked.Height()));
    });
}

void ZQColon::setMyY(int value) {
    for (int i = std::max(myY_ + 1, 1); i <= value; ++i) {
        Label& cell = cells_.load(i);
        cell.setVisible(true);
        cell.setWidth(Width());
        cell.setTop(i * RowPitch * cell.Height());
    }
    for (int i = myY_; i >= std::max(value + 1, 1); --i)
        cells_.unload(i);
    myY_ = value;
    FR->setHeight((myY_ + 1) * pitch());
}

QString ZQColon::Value(int Ind) const { return CL(Ind).Caption(); }

void ZQColon::setValue(int Ind, const QString& text) {
    Label& cell = CL(Ind);
    cell.setCaption(text);
    cell.setToolTipText(text);
    cell.setAlignment(0);
    if (allNumeric(text))
        cell.setAlignment(1);
}

void ZQColon::Clear() {
    for (int i = 0; i <= myY_; ++i)
        CL(i).setCaption(QString());
}

int ZQColon::Hits() const { return Conversions::toLong(FR->Height()); }

void ZQColon::Crash(int Ind, bool Yets) {
    whitenAllBut(Ind);
    if (Ind == -1)
        return;
    if (Yets)
        click(Ind);
    else
        CL(Ind).setBackColor(Colors::InactiveTitleBar);
}

void ZQColon::click(int index) {
    whitenAllBut(index);
    CL(index).setBackColor(Colors::ActiveTitleBar);
    Selected(index);
    Clicked(index);
}

void ZQColon::whitenAllBut(int index) {
    for (int i : cells_.indexes())
        if (i != index)
            CL(i).setBackColor(White);
}

double ZQColon::pitch() const { return RowPitch * CL(0).Height(); }

void ZQColon::layout() {
    for (int i : cells_.indexes())
        CL(i).setWidth(Width());
    FR->setWidth(Width());
    FR->setHeight((myY_ + 1) * pitch());
}

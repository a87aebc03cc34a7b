#pragma once

#include "platform/ui/event.h"
#include "platform/ui/fontspec.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <optional>

namespace platform::ui {

class Form;

// Mouse buttons and shift keys in the original's codes.
namespace Mouse {
inline constexpr int Left = 1;
inline constexpr int Right = 2;
inline constexpr int Middle = 4;
}  // namespace Mouse
namespace ShiftKey {
inline constexpr int Shift = 1;
inline constexpr int Ctrl = 2;
inline constexpr int Alt = 4;
}  // namespace ShiftKey
// Mouse pointers in the original's codes (0 to 15; 0 leaves the pointer to the widget).
namespace MousePointers {
inline constexpr int Default = 0;
inline constexpr int Arrow = 1;
inline constexpr int Crosshair = 2;
inline constexpr int IBeam = 3;
inline constexpr int SizeNS = 7;
inline constexpr int SizeWE = 9;
inline constexpr int Hourglass = 11;
}  // namespace MousePointers

// A control of the original's form model: a QWidget placed in twips on its container, with the
// original's properties and events. The control owns its widget.
class Control : public QObject {
    Q_OBJECT
public:
    ~Control() override;

    QWidget* widget() const { return widget_; }
    // The widget that holds the controls placed on this one.
    virtual QWidget* containerWidget() const { return widget_; }
    Control* container() const { return container_; }
    // The form this control lies on (itself for a form).
    Form* form() const;

    QString Name() const { return objectName(); }
    // The index in a control array; -1 for a control outside an array.
    int Index() const { return index_; }
    void setIndex(int index) { index_ = index; }

    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void setLeft(double value);
    void setTop(double value);
    void setWidth(double value);
    void setHeight(double value);
    void Move(double left, std::optional<double> top = {}, std::optional<double> width = {},
              std::optional<double> height = {});

    bool Visible() const { return visible_; }
    void setVisible(bool value);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool value);
    QString Tag() const { return tag_; }
    void setTag(const QString& value) { tag_ = value; }
    QString ToolTipText() const { return toolTip_; }
    void setToolTipText(const QString& value);
    // Error 380 for a code outside 0 to 15.
    int MousePointer() const { return mousePointer_; }
    void setMousePointer(int value);

    std::uint32_t BackColor() const { return backColor_; }
    void setBackColor(std::uint32_t value);
    std::uint32_t ForeColor() const { return foreColor_; }
    void setForeColor(std::uint32_t value);

    const FontSpec& Font() const { return font_; }
    void setFont(const FontSpec& font);
    QString FontName() const { return font_.name; }
    void setFontName(const QString& value);
    double FontSize() const { return font_.size; }
    void setFontSize(double value);
    bool FontBold() const { return font_.bold; }
    void setFontBold(bool value);
    bool FontItalic() const { return font_.italic; }
    void setFontItalic(bool value);
    bool FontUnderline() const { return font_.underline; }
    void setFontUnderline(bool value);
    bool FontStrikethru() const { return font_.strikethrough; }
    void setFontStrikethru(bool value);

    void SetFocus();
    bool hasFocus() const;
    // 0 brings the control to the front of its container, 1 sends it to the back; windowless
    // controls stay below the windowed ones either way.
    void ZOrder(int position = 0);
    void Refresh();

    // True for controls that take Enter themselves (multi-line text), so that the form's
    // default button does not.
    virtual bool acceptsReturn() const { return false; }

    // Takes over the template's look (size, colours, font, tag, tooltip, mouse pointer, enabled
    // state) for a new element of a control array; subclasses add their text. The new element
    // stays hidden.
    virtual void copyFrom(const Control& templateControl);

    Event<> Click;
    Event<> DblClick;
    Event<> Change;
    Event<> GotFocus;
    Event<> LostFocus;
    Event<> Resize;
    Event<int, int, double, double> MouseDown;  // Button, Shift, X, Y (twips)
    Event<int, int, double, double> MouseMove;
    Event<int, int, double, double> MouseUp;
    Event<int&, int> KeyDown;  // KeyCode (0 swallows the key), Shift
    Event<int&, int> KeyUp;
    Event<int&> KeyPress;      // KeyAscii (0 swallows the key, another code replaces it)

protected:
    // A control placed on container; a form passes no container.
    Control(Control* container, QWidget* widget, const QString& name);

    // Inner widgets that receive the mouse and keys for this control (a list's viewport).
    void watch(QWidget* inner);
    // Marks a control that has no window of its own on the original platform (a label, an
    // image): it lies below every windowed control of its container, whatever the order of
    // creation, and ZOrder moves it among the windowless ones only.
    void makeWindowless();
    // Pushes the twips geometry to the widget (a form moves its window instead).
    virtual void applyGeometry();
    virtual void applyColors();
    virtual void applyFont();
    // The widget was resized from outside (by the window system): take the new size over.
    void takeSize(const QSize& pixels);
    // True while a mouse press that began on this control is held.
    bool pressed() const { return pressed_; }
    // Whether a press and release on this control raise Click (buttons raise their own).
    virtual bool clicksOnRelease() const { return true; }
    virtual void applyVisible(bool visible);
    virtual void applyEnabled(bool enabled);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleMouse(QWidget* source, QEvent* event);
    bool handleKey(QWidget* receiver, QEvent* event);
    void setSize(double width, double height);

    QPointer<QWidget> widget_;
    Control* container_;
    int index_ = -1;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    bool pressed_ = false;
    bool doubleClicked_ = false;
    QString tag_;
    QString toolTip_;
    int mousePointer_ = MousePointers::Default;
    std::uint32_t backColor_;
    std::uint32_t foreColor_;
    FontSpec font_;
};

}  // namespace platform::ui

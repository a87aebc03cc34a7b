#pragma once

#include <QObject>

// What a desktop's window manager does for the offscreen platform, which has none: a top-level
// window that is shown becomes the active one, so that the keys typed next reach it.
class WindowManager : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

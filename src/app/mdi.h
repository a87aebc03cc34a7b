#pragma once

#include "platform/ui/mdiform.h"

// The main window of both modules: it hosts the test window, the attachment viewer and the
// administration windows, decides what closing means in each run mode and sizes the visible
// child window.
class MDI : public platform::ui::MdiForm {
    Q_OBJECT
public:
    MDI();

    // Forwarded to the administrator's window: the admin token opens the administrator's work.
    QString AFSK() const;
    void setAFSK(const QString& value);

    void MDIForm_Resize();
    void MDIForm_Unload(int& Cancel);

private:
    void MDIForm_Load();
    void MDIForm_QueryUnload(int& Cancel, int UnloadMode);
    // A run is on and not finished.
    static bool runGoingOn();
};

#pragma once

#include <QString>

#include <cstdint>

// The administrator's view switch as the windows below the toolbar reach it: which view shows
// (WHO), the test folder of a preview, and the keys the toolbar handles. The toolbar
// implements it; the registry hands it out.
class ViewSwitch {
public:
    virtual void setWHO(std::uint8_t vWHO) = 0;
    virtual void setTestFdN(const QString& folder) = 0;
    virtual void Form_KeyDown(int KeyCode, int Shift) = 0;

protected:
    ~ViewSwitch() = default;
};

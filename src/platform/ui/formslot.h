#pragma once

#include "platform/ui/form.h"

#include <QObject>

#include <functional>

namespace platform::ui {

// The one instance of a window: made and loaded on first use, forgotten when it unloads, so
// that the next use makes a new one.
template <typename T>
class FormSlot {
public:
    using Factory = std::function<T*()>;

    explicit FormSlot(Factory make = [] { return new T; }) : make_(std::move(make)) {}
    FormSlot(const FormSlot&) = delete;
    FormSlot& operator=(const FormSlot&) = delete;

    // The current instance; a new one is made and loaded when there is none.
    T& operator()() {
        if (!form_) {
            T* made = make_();
            form_ = made;
            QObject::connect(made, &Form::unloaded, [this, made] {
                if (form_ == made)
                    form_ = nullptr;
            });
            made->load();
            return *made;
        }
        return *form_;
    }

    // The current instance without making one.
    T* peek() const { return form_; }
    bool exists() const { return form_ != nullptr; }
    // Destroys the current instance at once, without unloading it (tests start afresh).
    void discard() {
        delete form_;
        form_ = nullptr;
    }

private:
    Factory make_;
    T* form_ = nullptr;
};

}  // namespace platform::ui

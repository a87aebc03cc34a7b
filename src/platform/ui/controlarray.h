#pragma once

#include "platform/errors/error.h"

#include <QObject>

#include <functional>
#include <map>
#include <vector>

namespace platform::ui {

// A control array: elements addressed by index (cPR(0), Link(3)). Elements made at design time
// are added with create(); load() makes a new element at run time as a copy of the element with
// the lowest index, unload() destroys one again. T is a control or a menu (anything with
// setIndex and copyFrom, deriving from QObject).
template <typename T>
class ControlArray {
public:
    // makes an element for an index; wire is called once for every element made, so that the
    // host connects its events with the element's index.
    using Factory = std::function<T*(int index)>;
    using Wiring = std::function<void(T& element, int index)>;

    ControlArray(Factory make, Wiring wire = {}) : make_(std::move(make)), wire_(std::move(wire)) {}

    // A design-time element.
    T& create(int index) {
        T& element = add(index);
        designed_.push_back(index);
        return element;
    }

    // Error 360 when the element exists.
    T& load(int index) {
        if (exists(index))
            Error::raise(Error::ObjectAlreadyLoaded, QString::number(index));
        const T& model = *elements_.begin()->second;
        T& element = add(index);
        element.copyFrom(model);
        return element;
    }

    // Error 340 when there is no such element, 362 for a design-time element.
    void unload(int index) {
        auto it = elements_.find(index);
        if (it == elements_.end())
            Error::raise(Error::ControlArrayElementMissing, QString::number(index));
        for (int designed : designed_)
            if (designed == index)
                Error::raise(Error::CannotUnloadDesignElement, QString::number(index));
        T* element = it->second;
        elements_.erase(it);
        element->setVisible(false);
        element->deleteLater();
    }

    bool exists(int index) const { return elements_.count(index) != 0; }

    // Error 340 when there is no such element.
    T& operator()(int index) const {
        auto it = elements_.find(index);
        if (it == elements_.end())
            Error::raise(Error::ControlArrayElementMissing, QString::number(index));
        return *it->second;
    }

    int LBound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
    int UBound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }
    int Count() const { return static_cast<int>(elements_.size()); }

    std::vector<int> indexes() const {
        std::vector<int> list;
        for (const auto& entry : elements_)
            list.push_back(entry.first);
        return list;
    }

private:
    T& add(int index) {
        T* element = make_(index);
        element->setIndex(index);
        elements_[index] = element;
        if (wire_)
            wire_(*element, index);
        return *element;
    }

    Factory make_;
    Wiring wire_;
    std::map<int, T*> elements_;
    std::vector<int> designed_;
};

}  // namespace platform::ui

#pragma once

#include <functional>
#include <vector>

namespace platform::ui {

// An event in the original's form: any number of handlers, raised in the order they were
// connected. Arguments passed by reference (a Cancel flag, a key code) let handlers answer.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void connect(Handler handler) { handlers_.push_back(std::move(handler)); }
    bool connected() const { return !handlers_.empty(); }

    void operator()(Args... args) const {
        // A handler may connect further handlers while it runs; they join the next raise.
        const std::vector<Handler> handlers = handlers_;
        for (const Handler& handler : handlers)
            handler(args...);
    }

private:
    std::vector<Handler> handlers_;
};

}  // namespace platform::ui

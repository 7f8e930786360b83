#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace Tolvaran::Engine {

// A callback list. Subscribe returns a handle that Unsubscribe takes back.
// Raising calls the handlers in subscription order; handlers added or removed
// during a raise take effect from the next raise.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Handle = int;

    Handle Subscribe(Handler handler) {
        Handle handle = ++_lastHandle;
        _handlers.push_back({handle, std::move(handler)});
        return handle;
    }

    void Unsubscribe(Handle handle) {
        std::erase_if(_handlers, [handle](const Entry& e) { return e.handle == handle; });
    }

    void Raise(Args... args) const {
        auto snapshot = _handlers;
        for (auto& entry : snapshot) entry.handler(args...);
    }

    void Clear() { _handlers.clear(); }
    std::size_t Count() const { return _handlers.size(); }

private:
    struct Entry {
        Handle handle;
        Handler handler;
    };
    std::vector<Entry> _handlers;
    Handle _lastHandle = 0;
};

}  // namespace Tolvaran::Engine

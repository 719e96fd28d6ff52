#pragma once
// Typed events with connections that end themselves. A control or window
// raises an event; whoever answers it connects a handler and keeps the
// Connection: when the Connection goes (its owner goes), so does the handler,
// so no handler outlives the object it calls and no list of unregistrations
// has to be kept by hand.
//
// An exception that leaves a handler is reported, not swallowed: counted
// (UnhandledErrors) and written to the debug output with the event's name;
// the program goes on with the next handler, as a form's event loop would.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace win32 {

// Reports the exception being handled; call it only inside a catch block.
void ReportUnhandled(const std::string& where) noexcept;
// Exceptions that left a handler or a start-up step since the program began.
long UnhandledErrors();

// Runs `action`; an exception that leaves it is reported under `where`.
template <class Action>
void RunGuarded(const std::string& where, Action&& action) {
    try {
        action();
    } catch (...) {
        ReportUnhandled(where);
    }
}

// A connected handler; disconnects it when destroyed (or on Disconnect).
class Connection {
public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    Connection(Connection&& other) noexcept : disconnect_(std::exchange(other.disconnect_, nullptr)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            disconnect_ = std::exchange(other.disconnect_, nullptr);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (auto d = std::exchange(disconnect_, nullptr)) d();
    }

private:
    std::function<void()> disconnect_;
};

// The connections one object keeps: all of them end with it.
using Connections = std::vector<Connection>;

template <class... Args>
class Event {
public:
    explicit Event(std::string name = {}) : state_(std::make_shared<State>()) { state_->name = std::move(name); }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // A connection may end from inside a handler; the event may go before it.
    [[nodiscard]] Connection Connect(std::function<void(Args...)> handler) {
        const std::uint64_t id = ++state_->lastId;
        state_->slots.push_back({id, std::make_shared<std::function<void(Args...)>>(std::move(handler))});
        std::weak_ptr<State> weak = state_;
        return Connection([weak, id] {
            if (auto state = weak.lock())
                std::erase_if(state->slots, [id](const Slot& s) { return s.id == id; });
        });
    }

    // Runs every connected handler, in the order connected. A handler
    // connected while it runs waits for the next time.
    void operator()(Args... args) const {
        const auto slots = state_->slots;  // handlers may connect or disconnect while they run
        for (const Slot& slot : slots) {
            if (!Live(slot.id)) continue;
            RunGuarded(state_->name, [&] { (*slot.handler)(args...); });
        }
    }

    bool Connected() const { return !state_->slots.empty(); }
    const std::string& name() const { return state_->name; }
    void SetName(std::string name) { state_->name = std::move(name); }

private:
    struct Slot {
        std::uint64_t id;
        std::shared_ptr<std::function<void(Args...)>> handler;
    };
    struct State {
        std::string name;
        std::vector<Slot> slots;
        std::uint64_t lastId = 0;
    };
    bool Live(std::uint64_t id) const {
        for (const Slot& s : state_->slots)
            if (s.id == id) return true;
        return false;
    }

    std::shared_ptr<State> state_;
};

}  // namespace win32

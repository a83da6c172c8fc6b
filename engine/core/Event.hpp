#pragma once
// Static events: subscriptions end with their owner, raise goes over a snapshot in
// subscription order, and a throwing listener is caught and logged.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace thornveil::engine {

void LogListenerException(const char* what);

// Owns one subscription; destroying or resetting it unsubscribes.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> unsubscribe) : unsubscribe_(std::move(unsubscribe)) {}
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  Subscription(Subscription&& other) noexcept : unsubscribe_(std::exchange(other.unsubscribe_, {})) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      unsubscribe_ = std::exchange(other.unsubscribe_, {});
    }
    return *this;
  }
  ~Subscription() { Reset(); }
  void Reset() {
    if (unsubscribe_) std::exchange(unsubscribe_, {})();
  }
  bool Active() const { return static_cast<bool>(unsubscribe_); }

 private:
  std::function<void()> unsubscribe_;
};

// Keeps many subscriptions alive together (a component's listeners).
class Subscriptions {
 public:
  void Add(Subscription s) { list_.push_back(std::move(s)); }
  Subscriptions& operator+=(Subscription s) {
    Add(std::move(s));
    return *this;
  }
  void Clear() { list_.clear(); }
  std::size_t Count() const { return list_.size(); }

 private:
  std::vector<Subscription> list_;
};

template <class... Args>
class Event {
  struct Slot {
    std::function<void(Args...)> fn;
    bool alive = true;
  };
  struct State {
    std::vector<std::shared_ptr<Slot>> slots;
  };

 public:
  Event() : state_(std::make_shared<State>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  [[nodiscard]] Subscription Subscribe(std::function<void(Args...)> fn) {
    auto slot = std::make_shared<Slot>(Slot{std::move(fn), true});
    state_->slots.push_back(slot);
    std::weak_ptr<State> weakState = state_;
    std::weak_ptr<Slot> weakSlot = slot;
    return Subscription([weakState, weakSlot] {
      auto slot = weakSlot.lock();
      if (slot) slot->alive = false;
      if (auto state = weakState.lock()) {
        auto& v = state->slots;
        for (auto it = v.begin(); it != v.end(); ++it) {
          if (*it == slot) {
            v.erase(it);
            break;
          }
        }
      }
    });
  }

  // Listeners added during a raise wait for the next one; listeners removed during a raise
  // are skipped, since their owner may already be gone.
  void Raise(Args... args) const {
    if (state_->slots.empty()) return;
    auto snapshot = state_->slots;
    for (auto& slot : snapshot) {
      if (!slot->alive) continue;
      try {
        slot->fn(args...);
      } catch (const std::exception& e) {
        LogListenerException(e.what());
      } catch (...) {
        LogListenerException("unknown exception");
      }
    }
  }
  void operator()(Args... args) const { Raise(args...); }

  std::size_t ListenerCount() const { return state_->slots.size(); }
  void Clear() {
    for (auto& s : state_->slots) s->alive = false;
    state_->slots.clear();
  }

 private:
  std::shared_ptr<State> state_;
};

}  // namespace thornveil::engine

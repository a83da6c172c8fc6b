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
    std::size_t live = 0;
    // While a raise walks the list, removals only mark their slot; the outermost raise drops them.
    int raising = 0;
    bool removed = false;
    void DropRemoved() {
      if (!removed) return;
      removed = false;
      std::erase_if(slots, [](const std::shared_ptr<Slot>& s) { return !s->alive; });
    }
  };

 public:
  Event() : state_(std::make_shared<State>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  [[nodiscard]] Subscription Subscribe(std::function<void(Args...)> fn) {
    auto slot = std::make_shared<Slot>(Slot{std::move(fn), true});
    state_->slots.push_back(slot);
    ++state_->live;
    std::weak_ptr<State> weakState = state_;
    std::weak_ptr<Slot> weakSlot = slot;
    return Subscription([weakState, weakSlot] {
      auto slot = weakSlot.lock();
      auto state = weakState.lock();
      if (!slot || !slot->alive) return;  // cleared with its event
      slot->alive = false;
      if (!state) return;
      --state->live;
      if (state->raising > 0) {
        state->removed = true;
        return;
      }
      auto& v = state->slots;
      for (auto it = v.begin(); it != v.end(); ++it) {
        if (*it == slot) {
          v.erase(it);
          break;
        }
      }
    });
  }

  // Listeners added during a raise wait for the next one; listeners removed during a raise
  // are skipped, since their owner may already be gone.
  // The list is walked in place up to its length at the start: nothing is erased from it until the
  // outermost raise ends, so a listener that ends its own subscription keeps its slot until then.
  void Raise(Args... args) const {
    if (state_->slots.empty()) return;
    const std::shared_ptr<State> state = state_;  // the event itself may go during a listener
    const std::size_t count = state->slots.size();
    ++state->raising;
    for (std::size_t i = 0; i < count; ++i) {
      Slot& slot = *state->slots[i];
      if (!slot.alive) continue;
      try {
        slot.fn(args...);
      } catch (const std::exception& e) {
        LogListenerException(e.what());
      } catch (...) {
        LogListenerException("unknown exception");
      }
    }
    if (--state->raising == 0) state->DropRemoved();
  }
  void operator()(Args... args) const { Raise(args...); }

  std::size_t ListenerCount() const { return state_->live; }
  void Clear() {
    for (auto& s : state_->slots) s->alive = false;
    state_->live = 0;
    if (state_->raising > 0)
      state_->removed = true;
    else
      state_->slots.clear();
  }

 private:
  std::shared_ptr<State> state_;
};

}  // namespace thornveil::engine

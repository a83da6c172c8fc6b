/*
 * Passes a tap on this object to the linked decoration's Collect, which decides whether anything
 * is ready; taps on other objects, or with the decoration gone, do nothing.
 */
#include "game/buildings/Decoration_Bonus_Tap_Listener.hpp"

#include "game/buildings/Decoration_Bonus.hpp"
#include "game/presentation/input/Touch_Tap.hpp"

namespace thornveil {

void Decoration_Bonus_Tap_Listener::Awake() {
  engine::Handle<Decoration_Bonus_Tap_Listener> self(this);
  _tap = Touch_Tap::onDecorationBonusBubbleTap.Subscribe([self](engine::GameObject* tapped) {
    if (!self || tapped != &self->gameObject()) return;
    if (Decoration_Bonus* decoration = self->decoration_Bonus.Get()) decoration->Collect();
  });
}

void Decoration_Bonus_Tap_Listener::OnDestroy() { _tap = engine::Subscription(); }

}  // namespace thornveil

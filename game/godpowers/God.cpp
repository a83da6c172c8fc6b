/*
 * Keeps a subscription to the hire event from Awake until OnDestroy; the handler it calls has an
 * empty body.
 */
#include "game/godpowers/God.hpp"

#include "game/king/Request_Panel.hpp"

namespace thornveil {

void God::Awake() {
  subscriptions_ += Request_Panel::onGodHired.Subscribe([this](Worker* god) { OnGodHired(god); });
}

void God::OnDestroy() { subscriptions_.Clear(); }

void God::OnGodHired(Worker*) {}

}  // namespace thornveil

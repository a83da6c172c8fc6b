/*
 * Each accessor keeps its event in a function-local static, built on the first call, so
 * subscribers and senders share one object and may reach it even during static initialisation.
 */
#include "game/presentation/panels/Setting_Events.hpp"

namespace thornveil {

engine::Event<int>& Setting_Events::onFollowSocialMedia() {
  static engine::Event<int> e;
  return e;
}
engine::Event<float>& Setting_Events::onSfxChanged() {
  static engine::Event<float> e;
  return e;
}
engine::Event<float>& Setting_Events::onBgmChanged() {
  static engine::Event<float> e;
  return e;
}
engine::Event<bool>& Setting_Events::onShakeChanged() {
  static engine::Event<bool> e;
  return e;
}
engine::Event<bool>& Setting_Events::onNotificationChanged() {
  static engine::Event<bool> e;
  return e;
}

}  // namespace thornveil

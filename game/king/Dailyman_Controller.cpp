#include "game/king/Dailyman_Controller.hpp"

#include <algorithm>

#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"

namespace thornveil {

engine::Event<>& Dailyman_Controller::onUnlockIAP() {
  static engine::Event<> e;
  return e;
}

void Dailyman_Controller::ReadyToUnlock(const std::string& unlockFeature) {
  Save* save = SaveStatic::Save();
  if (!save || unlockFeature.empty()) return;
  auto has = [&](const std::vector<std::string>& list) {
    return std::find(list.begin(), list.end(), unlockFeature) != list.end();
  };
  if (has(save->unlockedFeatures) || has(save->readyToUnlockedFeatures)) return;
  save->readyToUnlockedFeatures.push_back(unlockFeature);
}

}  // namespace thornveil

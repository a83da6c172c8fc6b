#pragma once
// An info button on shop content: opens the detail panel of a special product, the offer panel
// of a pack or the gem-totem upgrade panel, hiding the shop window first.
#include <functional>
#include <string>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"

namespace thornveil {

class IAP_Other_Data;
class Save;

class ShopInfo : public engine::Component {
 public:
  enum class InfoType : int {
    None = 0,
    StarterPack = 1,
    Other = 2,
    RainfallGod = 3,
    ThunderGod = 4,
    ZombieGod = 5,
    MeteorGod = 6,
    BuilderPack = 7,
    AutoBattlerPack1 = 8,
    FarmerPack = 9,
    AutoBattlerPack2 = 10,
    AutoBattlerPack3 = 11,
    AutoBattlerPack4 = 12,
    GemTotemUpgrade = 13,
    GemsPack = 14,
  };

  engine::Handle<engine::Button> _infoButton;
  InfoType _infoType = InfoType::None;
  // For Other: a record of the loaded database.
  const IAP_Other_Data* _iapOtherData = nullptr;

  void OnInfoButtonTap();
  // Static: it needs nothing of the button, which may go with the hidden window.
  static void PackPanelShowing(const std::string& uid);
  // The builder pack whose offer the button opens, by the saved offer timers of the five packs.
  static std::string ChooseBuilderPackUid(const Save& save);
  // The gems pack whose offer the button opens; starts that pack's offer timer when it has none.
  static std::string ChooseGemsPackUid(Save& save);

  void Awake() override;
  void OnDestroy() override;

 private:
  // Spawns or finds the shop window, waits for pending loads, hides it, then runs next.
  static void HideShopWindow(std::function<void()> next);
  engine::Subscription tap_;
};

}  // namespace thornveil

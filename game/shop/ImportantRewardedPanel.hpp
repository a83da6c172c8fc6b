#pragma once
// The received-rewards dialog: a title, a text and one okay button. It presents an important
// special product right after its grant (okay flies its rewards to the counters), walks the
// four god-power pages after the all-powers product, and serves as a plain message dialog.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/presentation/panels/Base_Panel.hpp"
#include "game/shop/IAP_Other_Data.hpp"
#include "game/shop/IAP_Pack_Data.hpp"

namespace thornveil {

class ImportantRewardedPanel : public Base_Panel {
 public:
  static engine::InstanceSlot<ImportantRewardedPanel> Instance;
  static constexpr float TAP_BLOCK_SWITCH_PAGE_TIMER = 1.0f;
  static constexpr float SWITCH_PAGE_TIMER = 0.5f;
  static constexpr const char* ALL_GOD_POWER_SKU = "thornveil_all_god_power";
  static constexpr std::array<const char*, 4> _allGodSkus = {"thornveil_rainfall", "thornveil_thunder",
                                                             "thornveil_zombie", "thornveil_meteor"};

  static inline engine::RunValue<std::vector<IAP_Pack_Data::Data>> rewardBurstDatas;
  static inline engine::RunValue<bool> isActiveGod = false;
  // The god power whose cut-scene the last page asks for (its record uid).
  static engine::Event<const std::string&>& onGodCutsceneRequested();
  // One reward line flown to its counter on okay.
  static engine::Event<CurrencyType, int>& onRewardBurst();

  engine::Handle<engine::Text> _titleText;
  engine::Handle<engine::Text> _descriptionText;
  engine::Handle<engine::Button> _okayButton;
  engine::Handle<engine::GameObject> _normalObject;
  engine::Handle<engine::GameObject> _godObject;
  // The important special-offer records, with the text key of each one's title.
  struct Important {
    const IAP_Other_Data* data = nullptr;
    std::string titleKey;
  };
  std::vector<Important> _importantOtherDatabases;
  bool hasImportantList = false;

  void Setup(const std::string& title, const std::string& description);
  bool IsImportant(const std::string& uid) const;
  void OnBoughtIAP(const std::string& sku);
  void OnDelayToShowAgain();
  void OnOkayButtonTap();
  // Fills the list from the database's special-offer records named by the important list.
  void SetupImportantList();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  ~ImportantRewardedPanel() override { Instance.Release(this); }

  bool IsGodModeIntroduce() const { return _isGodModeIntroduce; }
  int CurrentAllGodIntroduce() const { return _currentAllGodIntroduce; }

 private:
  bool _isGodModeIntroduce = false;
  bool _isAllGodPowerSku = false;
  int _currentAllGodIntroduce = 0;
  std::string _latestSku;
  engine::Subscriptions subs_;
};

}  // namespace thornveil

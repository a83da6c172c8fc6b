#pragma once
// The offer of an invader fight: the group's level as lit energy bars, its leader's picture, a
// mark when no worker is fit to fight, a back button and the fight button. Fight closes the
// panel, fades the screen out while the camera zooms in, saves, and 2 s later leaves for the
// battle behind the loading screen with the fight's report pending.
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Button.hpp"
#include "game/autobattler/AutoBattlerSetListData.hpp"
#include "game/presentation/panels/BasePanelStyle2.hpp"
#include "game/presentation/panels/PanelIllustrationData.hpp"

namespace thornveil {

class Invader;

class AutoBattlerSetupPanel : public BasePanelStyle2 {
 public:
  static constexpr float ZOOM_VALUE = 11.5f;
  static constexpr float ZOOM_IN_TIMER = 2.0f;
  static constexpr float SCREEN_FADE_OUT_TIMER = 2.0f;
  // Seconds from the save's answer to the scene load.
  static constexpr float LOAD_SCENE_DELAY = 2.0f;
  static constexpr float LAUNCH_TAP_BLOCK = 30.0f;

  static inline engine::InstanceSlot<AutoBattlerSetupPanel> Instance;

  // Set on the panel; each may be missing.
  engine::Handle<engine::Button> _backButton;
  std::vector<engine::Handle<engine::GameObject>> _energyBarObjects;
  engine::Handle<engine::GameObject> _leaderIllustrationObject;
  // One leader picture per group, the first for Chicken.
  std::vector<PanelIllustrationData> _illustrationDatas;
  engine::Handle<engine::GameObject> _notEnoughImage;

  void Awake() override;
  void OnDestroy() override;

  void Setup(int lv, AutoBattlerSetListData::Group group, Invader* invader);
  // Leaves the offer: no match is pending and the group's bubble shows again.
  void OnBackButtonTap() override;
  // The fight button.
  void OnAdButtonTap() override;
  void OnSuccessSaveGame();
  void OnReadyToLoadScene();

  Invader* GetInvader() const { return _lastTapInvader.Get(); }
  // Whether any worker of the current world can fight.
  static bool IsAnyWorkerAvailable();

 private:
  engine::Handle<Invader> _lastTapInvader;
  engine::Subscription backButton_;
  bool _isLaunching = false;
};

}  // namespace thornveil

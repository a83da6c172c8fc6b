#pragma once
// The set-up of an invader fight: the group's level as lit energy bars, its leader's picture, a
// warning when no worker is free, a back button and the fight button.
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Singleton.hpp"
#include "game/autobattler/AutoBattlerSetListData.hpp"
#include "game/presentation/panels/BasePanelStyle2.hpp"

namespace thornveil {

class Invader;

class AutoBattlerSetupPanel : public BasePanelStyle2 {
 public:
  static inline engine::InstanceSlot<AutoBattlerSetupPanel> Instance;

  // Set on the panel; each may be missing.
  engine::Handle<engine::GameObject> _notEnoughWorkerObject;
  std::vector<engine::Handle<engine::GameObject>> _energyBars;
  // One leader picture per group, by the group's value.
  std::vector<engine::Handle<engine::GameObject>> _leaderIllustrations;

  void Awake() override;
  void OnDestroy() override;

  void Setup(int lv, AutoBattlerSetListData::Group group, Invader* invader);
  // Leaves the fight: the launch is undone and the group's bubble asked back.
  void OnBackButtonTap() override;
  void OnNoAdButtonTap() override { OnBackButtonTap(); }
  // The fight button: saves, then leaves for the battle behind the loading screen.
  void OnAdButtonTap() override { OnFightButtonTap(); }
  void OnFightButtonTap();

  Invader* GetInvader() const { return _invader.Get(); }

 private:
  void LoadBattle();

  engine::Handle<Invader> _invader;
  bool _isLaunching = false;
};

}  // namespace thornveil

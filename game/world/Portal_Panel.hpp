#pragma once
// The world map: one item per world. A locked world's page spends a portal token and warps at
// once; an open world warps a second after its tap. The warp saves the world being left, makes
// the chosen world current (a first visit gets a fresh record) and loads the scenes again.
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/Scene_Modes.hpp"
#include "game/presentation/panels/Base_Panel.hpp"

namespace thornveil {

class Portal_Data;
class Portal_Item;

class Portal_Panel : public Base_Panel {
 public:
  static engine::InstanceSlot<Portal_Panel> Instance;
  static inline auto& isWarping = Scene_Modes::isPortalPanelWarping;
  static inline engine::Event<> onWarp;
  static constexpr float WAIT_TO_WARP_TIMER = 1.0f;
  // The toast of an unlock without a portal token.
  static constexpr const char* NEED_ONE_TOKEN_KEY = "portal_panel_need_token";

  // Scene data.
  std::vector<engine::Handle<Portal_Item>> portal_Items;
  engine::Handle<engine::GameObject> objMiniMapPanel, objUnlockPanel, objUnlockNotEnough;
  engine::Handle<engine::Button> btnMinimapClose, btnUnlock, btnUnlockClose;
  engine::Handle<engine::Text> _worldNameToUnlockText;
  engine::Handle<engine::Animator> animBackground, animScroll, animBuyPanel;

  const Portal_Data* minimapSelected = nullptr;

  void Portal_UI_onWorldButtonTap();
  void OpenMiniMapPanel();
  void OnPortalMinimapTap(const Portal_Data* portalData, bool isLocked);
  void OnUnlockButtonTap();
  void OnUnlockCloseButtonTap();
  void OnMinimapCloseButtonTap();
  void OnWarpButtonTap();
  void RefreshAllMiniMapItem(int currentWorld);

  // The run summary's view of the worlds: current world, tokens, rows, warp flags and the seconds
  // the last start passed.
  static std::string SummaryJson();

  void Awake() override;
  void OnDestroy() override;
  ~Portal_Panel() override { Instance.Release(this); }

 private:
  // The switch's last step, once the save was handed to the writer: the loading screen and the
  // loading scene, which opens the new current world.
  void LoadWorld();

  engine::Subscriptions subscriptions_;
};

}  // namespace thornveil

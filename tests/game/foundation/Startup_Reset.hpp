#pragma once
// Puts back every static that a start-up run (splash, loading, terms, the first scene) leaves
// behind, so each start-up test begins as a fresh launch.
#include "engine/assets/Assets.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/loc/Localization.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/GetAsset.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/ReLogin_ReOrder.hpp"
#include "game/museum/Museum.hpp"
#include "game/presentation/Audio_Init.hpp"
#include "game/presentation/Audio_Pooling.hpp"
#include "game/presentation/BGM_Controller.hpp"
#include "game/presentation/Cutscene.hpp"
#include "game/presentation/Load_Scene_Controller.hpp"
#include "game/presentation/Loading_Screen_Dont_Destroy.hpp"
#include "game/presentation/SFX_Controller.hpp"
#include "game/presentation/TermOfUsePanel.hpp"
#include "game/scenes/OneTimeInitialize.hpp"
#include "game/shop/AdsController.hpp"
#include "game/world/PortalWarping.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil::testing {

// The terms panel's accept button, as a click path.
inline constexpr const char* TERMS_CONFIRM = "Load_Scene_Controller/TermOfUsePanel/Window/ConfirmButton";

inline void ResetStartupRun() {
  Load_Scene_Controller::ResetStatics();
  Loading_Screen_Dont_Destroy::Instance.Reset();
  Loading_Screen_Dont_Destroy::isStillOnLoadingScreen = false;
  OneTimeInitialize::Instance.Reset();
  TermOfUsePanel::Instance.Reset();
  Scriptable_Object_Holder::Instance.Reset();
  Scriptable_Object_Holder::isSaveLoading = false;
  DataHolder::SetData(nullptr);
  SaveStatic::SetSave(nullptr);
  GetAsset::Instance.Reset();
  AddressableLoading::Instance.Reset();
  AdsController::Instance.Reset();
  World_Controller::Instance.Reset();
  World_Controller::loadTime = 0.0f;
  SettingConst::specTier = SettingConst::SpecTier::None;
  Museum::isWentToMuseumInside = false;
  AutoBattlerController::isWentToAutoBattler = false;
  AutoBattlerController::isFocusInvader = false;
  PortalWarping::isWarping = false;
  Cutscene::isScreenFadeInNow = false;
  ReLogin_ReOrder::isReorderNow = false;
  Audio_Init::Instance.Reset();
  Audio_Pooling::Instance.Reset();
  SFX_Controller::Instance.Reset();
  BGM_Controller::Instance.Reset();
  engine::AssetService::Reset();
  engine::TemplateLibrary::Reset();
  engine::Localization::Reset();
}

}  // namespace thornveil::testing

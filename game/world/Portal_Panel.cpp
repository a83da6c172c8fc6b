/*
 * Carries the map from a tap to a change of world. An item's event reaches OnPortalMinimapTap,
 * which keeps the choice in minimapSelected. From there an open world waits on a timed call and a
 * locked one on the unlock button, and both ways end in OnWarpButtonTap. That method changes the
 * save first, and LoadWorld runs only from the callback of the save it starts. The isWarping flags
 * are static and outlive the panel; waking a panel lowers its own.
 */
#include "game/world/Portal_Panel.hpp"

#include <string>

#include "engine/json/Json.hpp"
#include "engine/loc/Localization.hpp"
#include "game/data/Portal_Data.hpp"
#include "game/foundation/BuildIndex.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/flow/Load_Scene_Controller.hpp"
#include "game/presentation/flow/Play_Scene_Controller.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"
#include "game/presentation/panels/ToastMessage.hpp"
#include "game/world/PortalWarping.hpp"
#include "game/world/Portal_Item.hpp"

namespace thornveil {

engine::InstanceSlot<Portal_Panel> Portal_Panel::Instance;

namespace {

// The worlds past the last one built are on the map as "coming soon".
constexpr int LAST_OPEN_WORLD = 2;
// Taps stay blocked while the switch saves, then while the scenes load.
constexpr float WARP_BLOCK_SECONDS = 55.0f;
constexpr float LOAD_BLOCK_SECONDS = 5.0f;

void BlockTaps(float seconds) {
  if (Tap_Blocker* blocker = Tap_Blocker::Instance.Get()) blocker->BlockNow(seconds);
}

SFX_Controller* Sfx() { return SFX_Controller::Instance.Get(); }

void Toast(const std::string& key) {
  if (ToastMessage* toast = ToastMessage::Instance.Get()) toast->Show(engine::Localization::GetTranslation(key));
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool isShown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(isShown);
}

// In this panel 0 goes with opening and 1 with closing, for the scroll as for the buy page.
void SetKey(const engine::Handle<engine::Animator>& animator, int value) {
  if (engine::Animator* a = animator.Get()) a->SetInteger("key", value);
}

void Play(const engine::Handle<engine::Animator>& animator, const char* state) {
  if (engine::Animator* a = animator.Get()) a->Play(state);
}

}  // namespace

void Portal_Panel::Awake() {
  Base_Panel::Awake();
  Instance.Claim(this);
  // The event is shared by all items and outlives this panel, while the lambda holds a plain this;
  // clearing the subscriptions in OnDestroy keeps it from calling a destroyed panel.
  subscriptions_ += Portal_Item::onPortalMinimapTap().Subscribe(
      [this](const Portal_Data* portalData, bool isLocked) { OnPortalMinimapTap(portalData, isLocked); });
  // Left raised by the last warp, the flag would make OnWarpButtonTap return at once.
  isWarping = false;
  engine::ListenToClicks(subscriptions_, btnMinimapClose, this, &Portal_Panel::OnMinimapCloseButtonTap);
  engine::ListenToClicks(subscriptions_, btnUnlock, this, &Portal_Panel::OnUnlockButtonTap);
  engine::ListenToClicks(subscriptions_, btnUnlockClose, this, &Portal_Panel::OnUnlockCloseButtonTap);
}

void Portal_Panel::OnDestroy() {
  subscriptions_.Clear();
  Instance.Release(this);
  Base_Panel::OnDestroy();
}

void Portal_Panel::Portal_UI_onWorldButtonTap() {
  if (engine::Animator* main = MainPanelAnimator()) main->SetInteger("key", 0);
  ShowPanel(1);
  OpenMiniMapPanel();
  Play(animBackground, "Fade In");
  // Opening the map counts as looking at every opened world: with 2 unseen before, the count
  // raised here is 0.
  if (Save* save = SaveStatic::Save()) save->portal_Inventory.SeenAll();
  SetKey(animScroll, 0);
}

void Portal_Panel::OpenMiniMapPanel() {
  SetShown(objMiniMapPanel, true);
  SetShown(objUnlockPanel, false);
  // With -1 each item goes back to the save's own current world.
  RefreshAllMiniMapItem(-1);
}

void Portal_Panel::RefreshAllMiniMapItem(int currentWorld) {
  for (auto& item : portal_Items)
    if (Portal_Item* i = item.Get()) i->Refresh(currentWorld);
}

void Portal_Panel::OnPortalMinimapTap(const Portal_Data* portalData, bool isLocked) {
  BlockTaps(0.5f);
  const Save* save = SaveStatic::Save();
  if (!portalData || !save) return;
  // World 2 passes and world 3 gets the toast. The test stands before minimapSelected is set, so a
  // coming-soon world can be neither unlocked nor warped to.
  if (portalData->worldIndex > LAST_OPEN_WORLD) {
    Toast("warning_coming_soon");
    if (SFX_Controller* sfx = Sfx()) sfx->PlayNotEnough();
    return;
  }
  // The unlock and warp handlers take no argument and read the choice from here.
  minimapSelected = portalData;
  if (portalData->worldIndex == save->currentWorld) {
    Toast("warning_that_is_current_world");
    if (SFX_Controller* sfx = Sfx()) sfx->PlayWorkerResponse({});
    return;
  }
  if (isLocked) {
    if (SFX_Controller* sfx = Sfx()) sfx->PlayRequestPanelOpen();
    SetShown(objMiniMapPanel, false);
    SetShown(objUnlockPanel, true);
    if (engine::Text* text = _worldNameToUnlockText.Get())
      text->SetText(engine::Localization::Format(engine::Localization::GetTranslation("portal_panel_unlock_detail"),
                                                 {engine::Localization::GetTranslation(portalData->title)}));
    // Only a hint: the page opens without a token too, and the unlock button checks the count
    // again.
    SetShown(objUnlockNotEnough, save->portalToken <= 0);
    SetKey(animBuyPanel, 0);
    return;
  }
  // Covers the second of waiting, so no other world is picked meanwhile; the warp then asks for
  // its own block.
  BlockTaps(9999.0f);
  RefreshAllMiniMapItem(portalData->worldIndex);
  // The items already show the chosen world as current while the second runs.
  CancelInvoke("OnWarpButtonTap");
  Invoke("OnWarpButtonTap", WAIT_TO_WARP_TIMER, [this] { OnWarpButtonTap(); });
}

void Portal_Panel::OnUnlockButtonTap() {
  Save* save = SaveStatic::Save();
  if (!save || !minimapSelected) return;
  if (save->portalToken <= 0) {
    Toast(NEED_ONE_TOKEN_KEY);
    return;
  }
  BlockTaps(0.5f);
  if (SFX_Controller* sfx = Sfx()) sfx->PlayRequestAccept();
  // The count was checked above to be at least 1, so it cannot fall below 0.
  --save->portalToken;
  // Unlock ignores a world without a row, so the row must come first. A world already paid at its
  // portal has one and keeps it.
  save->portal_Inventory.AddData(minimapSelected->worldIndex);
  save->portal_Inventory.Unlock(minimapSelected->worldIndex);
  // Unlock does not send the unseen count. A world that was already seen while only paid keeps its
  // seen mark and adds nothing to it.
  save->portal_Inventory.FireSeenChange();
  // The spent token and the opened row are written out by the save this warp starts.
  OnWarpButtonTap();
}

void Portal_Panel::OnUnlockCloseButtonTap() {
  BlockTaps(0.5f);
  if (SFX_Controller* sfx = Sfx()) sfx->PlayRequestDecline();
  SetKey(animBuyPanel, 1);
  CancelInvoke("OpenMiniMapPanel");
  // The wait leaves the buy page time to play its closing before the map replaces it; cancelling
  // first keeps a single call pending.
  Invoke("OpenMiniMapPanel", 0.5f, [this] { OpenMiniMapPanel(); });
}

void Portal_Panel::OnMinimapCloseButtonTap() {
  BlockTaps(0.5f);
  if (SFX_Controller* sfx = Sfx()) sfx->PlayRequestDecline();
  HidePanel(false, true, 1.0f, false, true, false);
  if (engine::Animator* main = MainPanelAnimator()) main->Play("Show Reverse");
  Play(animBackground, "Fade Out");
  SetKey(animScroll, 1);
}

void Portal_Panel::OnWarpButtonTap() {
  Save* save = SaveStatic::Save();
  // Reached from the timer and from the unlock button, so a warp already under way must stop a
  // second one.
  if (!save || !minimapSelected || isWarping) return;
  const int world = minimapSelected->worldIndex;
  BlockTaps(WARP_BLOCK_SECONDS);
  if (SFX_Controller* sfx = Sfx()) sfx->PlayRequestAccept();
  RefreshAllMiniMapItem(world);

  // Raised before onWarp, so its listeners already find a warp in progress. The panel's own flag
  // follows only after the world is switched.
  PortalWarping::isWarping = true;
  onWarp.Raise();
  // The world being left is stamped and its fog stored while it is still the current one, so
  // its own record keeps its leave and masks, and the arrival counts from this moment.
  Play_Scene_Controller::StampLeave(false);
  save->currentWorld = world;
  // The record must exist before the save is written and the scenes load.
  if (!save->GetWorldData(world)) Play_Scene_Controller::CreateWorldRecord(*save, world);
  isWarping = true;
  // The panel may be gone when the save calls back; the handle then yields null and LoadWorld is
  // not run.
  save->SaveGameProgress([self = engine::Handle<Portal_Panel>(this)] {
    if (Portal_Panel* panel = self.Get()) panel->LoadWorld();
  });
}

void Portal_Panel::LoadWorld() {
  BlockTaps(LOAD_BLOCK_SECONDS);
  if (Load_Scene_Controller* loader = Load_Scene_Controller::Instance.Get()) loader->OnLoadScene();
  if (Scriptable_Object_Holder* holder = DataHolder::Data()) holder->LoadWorldSprite();
  // Requested even when the loader or the holder is missing, since the save already names the new
  // world.
  Owner().LoadSceneAsync(static_cast<int>(BuildIndex::Loading));
}

std::string Portal_Panel::SummaryJson() {
  const Save* save = SaveStatic::Save();
  // The JSON literal null keeps the result valid JSON when there is no save.
  if (!save) return "null";
  std::string out;
  engine::json::Writer w(out);
  w.BeginObject();
  w.Key("currentWorld");
  w.Int(save->currentWorld);
  w.Key("tokens");
  w.Int(save->portalToken);
  w.Key("rows");
  w.BeginArray();
  for (const auto& row : save->portal_Inventory.datas) {
    w.BeginObject();
    w.Key("worldIndex");
    w.Int(row.worldIndex);
    w.Key("isUnlocked");
    // Written apart from isUnlockedFake, so a world opened with a token can be told from one only
    // paid.
    w.Bool(row.isUnlocked);
    w.Key("isUnlockedFake");
    w.Bool(row.isUnlockedFake);
    w.Key("isSeen");
    w.Bool(row.isSeen);
    w.Key("isComplete");
    w.Bool(row.isComplete);
    w.EndObject();
  }
  w.EndArray();
  w.Key("isPortalWarping");
  w.Bool(PortalWarping::isWarping);
  w.Key("isPanelWarping");
  w.Bool(isWarping);
  w.Key("lastStartSeconds");
  w.Int(Play_Scene_Controller::lastStartSecondPassed);
  w.Key("lastStartWorldSeconds");
  w.BeginArray();
  for (int s : Play_Scene_Controller::lastStartWorldSecondPassed.Get()) w.Int(s);
  w.EndArray();
  w.EndObject();
  return out;
}

}  // namespace thornveil

#include "game/foundation/Scriptable_Object_Holder.hpp"

#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Load_Scene_Controller.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Writer.hpp"

namespace thornveil {

Scriptable_Object_Holder::Scriptable_Object_Holder() : save_(std::make_unique<thornveil::Save>()) {}

Scriptable_Object_Holder::~Scriptable_Object_Holder() {
  if (SaveStatic::Save() == save_.get()) SaveStatic::SetSave(nullptr);
  if (DataHolder::Data() == this) DataHolder::SetData(nullptr);
}

void Scriptable_Object_Holder::Start() {
  // A duplicate destroys itself before it touches the loading flag: it loads nothing, so it
  // must not leave the splash scene waiting for a load that never ends.
  if (!Instance.ClaimFirst(this)) return;
  isSaveLoading = true;
  DataHolder::SetData(this);
  engine::DontDestroyOnLoad(&gameObject());
  LoadGame();
}

void Scriptable_Object_Holder::OnDestroy() { Instance.Release(this); }

void Scriptable_Object_Holder::SetSave(thornveil::Save save) {
  *save_ = std::move(save);
  saveDataCache_ = nullptr;
  SaveStatic::SetSave(save_.get());
}

thornveil::Save::Data* Scriptable_Object_Holder::SaveData() {
  if (!saveDataCache_) saveDataCache_ = save_->GetWorldData(-1);
  return saveDataCache_;
}

void Scriptable_Object_Holder::LoadGame() {
  thornveil::Save::LoadGameProgress([this](thornveil::Save s) { OnSaveLoaded(std::move(s)); });
}

void Scriptable_Object_Holder::Prepare(thornveil::Save& save) {
  if (save.currentWorld < 0 || save.currentWorld >= WORLD_COUNT) save.currentWorld = 0;
  bool introSeen = false;
  for (int c : save.cutSceneWatched) introSeen |= c == 0;
  int world = save.isInitialize && introSeen ? save.currentWorld : 0;
  if (!save.GetWorldData(world)) save.InitializeWorldData(world, freeStaminaRequestPerUser);
  if (preloadDatabase) preloadDatabase(save);
}

void Scriptable_Object_Holder::OnSaveLoaded(thornveil::Save save) {
  SetSave(std::move(save));
  Prepare(*save_);
  saveDataCache_ = nullptr;
  isSaveLoading = false;
}

void Scriptable_Object_Holder::ResetSave() {
  // A running write ends first and a waiting one is dropped, so no write can put the old game
  // back after the files are gone.
  Save_Writer::Instance().CancelPendingAndWait();
  // The next scene switch runs the first-run check again, so terms and consent are asked anew.
  Load_Scene_Controller::isDeletingAccount = true;
  Load_Scene_Controller::isInit = false;
  SetSave(thornveil::Save());
  Prepare(*save_);
  saveDataCache_ = nullptr;
  thornveil::Save::ResetSave();
}

}  // namespace thornveil

/*
 * Decides when the upgrade's merchant appears, walks him to a totem and sends him off again. He is
 * brought by a totem becoming available or by the end of a snooze; both routes go through Spawn,
 * which holds the conditions for his coming. On arrival OnMoved shows his bubble. A purchase or a
 * dismissal ends in SendAwayAll, which clears _shopMan and _isSpawned together so that a later
 * Spawn can pass its first check.
 */
#include "game/visitors/GemTotemUpgradeSpawner.hpp"

#include "engine/core/Engine.hpp"
#include "game/data/GameSettingData.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/flow/Presentation_Database.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/effects/State_Change_Particle_Pooling.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/visitors/FreeGem.hpp"
#include "game/visitors/ShopMan.hpp"
#include "game/visitors/ShopManBubble.hpp"
#include "game/world/CalculateDistance.hpp"
#include "game/world/Fog_Of_War_Temporary_Revealer_Ultilities.hpp"
#include "game/foundation/Saved_Counter.hpp"

namespace thornveil {

namespace {
using Reduction = BubbleReductionInventory::ReductionType;

// Null when there is no save, so callers test the result before using it.
Save::Data* CurrentWorld() {
  Save* save = SaveStatic::Save();
  return save ? save->GetWorldData(-1) : nullptr;
}
}  // namespace

float GemTotemUpgradeSpawner::SnoozeAfter(int dismissalsSoFar) {
  const GameSettingData* settings = Presentation_Database::Settings();
  const float tuned[4] = {
      settings ? settings->permanentDismissIAP1Time : 0.0f, settings ? settings->permanentDismissIAP2Time : 0.0f,
      settings ? settings->permanentDismissIAP3Time : 0.0f, settings ? settings->permanentDismissIAP4Time : 0.0f};
  // Clamped to the four entries: -1 reads the first time, 7 the fourth. With no tuning, 0 earlier
  // dismissals give 3600 seconds and 3 give 259200.
  const int i = dismissalsSoFar < 0 ? 0 : dismissalsSoFar > 3 ? 3 : dismissalsSoFar;
  // An untuned time (0 would fall back to the snooze table's one short timer for all four)
  // takes the game's own growing default.
  return tuned[i] > 0.0f ? tuned[i] : DEFAULT_SNOOZES[i];
}

void GemTotemUpgradeSpawner::Awake() {
  Instance.Claim(this);
  subs_ += FreeGem::onGemTotemHad.Subscribe([this](glm::vec3 p) { OnGemTotemHad(p); });
  subs_ += FreeGem::onProductGranted.Subscribe([this](const std::string& sku) { OnIAPBought(sku); });
  subs_ += BubbleReductionInventory::onTimeOut.Subscribe([this](Reduction type) { OnBubbleReductionTimeOut(type); });
}

void GemTotemUpgradeSpawner::OnDestroy() {
  // Ends the three subscriptions, whose callbacks capture a bare this.
  subs_ = {};
  Instance.Release(this);
}

int GemTotemUpgradeSpawner::Dismissals() {
  const Save* save = SaveStatic::Save();
  if (!save) return 0;
  // No entry means the offer was never dismissed; BubbleReduction creates the entry on the first
  // dismissal.
  for (const auto& d : save->dismissInventory.datas)
    if (d.uid == DISMISS_UID) return d.dismissCount;
  return 0;
}

GemTotemUpgradeSpawner::State GemTotemUpgradeSpawner::GetState() const {
  const ShopMan* man = _shopMan.Get();
  // The state is derived from the merchant himself and not stored, so it cannot drift from him.
  // One who is leaving already counts as Idle.
  if (!man || man->IsLeaving()) return State::Idle;
  return man->IsBubbleShown() ? State::Waiting : State::Walking;
}

glm::vec3 GemTotemUpgradeSpawner::StandPointBeside(glm::vec3 totem) const {
  // For a totem at (10, 0, 20) the candidates are (13, 0, 17) and (7, 0, 17), tried in random
  // order, and the fallback is (10, 0, 17).
  const float side = SettingConst::RandomBoolean() ? STAND_OFFSET : -STAND_OFFSET;
  const glm::vec3 first = totem + glm::vec3(side, 0.0f, -STAND_OFFSET);
  if (!isWalkable || isWalkable(first)) return first;
  const glm::vec3 other = totem + glm::vec3(-side, 0.0f, -STAND_OFFSET);
  if (isWalkable(other)) return other;
  // Neither side is open ground: straight in front of the totem.
  return totem + glm::vec3(0.0f, 0.0f, -STAND_OFFSET);
}

void GemTotemUpgradeSpawner::OnGemTotemHad(glm::vec3 totemPosition) { Spawn(StandPointBeside(totemPosition)); }

namespace {
// The state-change puff, which makes its own sound; the sound alone where no puff pool stands.
void PuffAt(glm::vec3 position) {
  if (auto* puff = State_Change_Particle_Pooling::Instance.Get())
    puff->Spawn(position, 1.0f);
  else if (SFX_Controller::Instance)
    SFX_Controller::Instance->PlayStateChange(position);
}
}  // namespace

void GemTotemUpgradeSpawner::OnBubbleReductionTimeOut(Reduction reductionType) {
  if (reductionType != Reduction::GemTotemUpgrade) return;
  engine::Engine* engine = engine::Engine::CurrentOrNull();
  if (!engine) return;
  // The first ready totem found gets the merchant; with none ready, nobody is sent now.
  for (FreeGem* totem : engine->FindObjectsOfType<FreeGem>())
    if (totem->IsReady()) {
      Spawn(StandPointBeside(totem->transform().Position()));
      return;
    }
}

void GemTotemUpgradeSpawner::Spawn(glm::vec3 standPosition) {
  // One merchant at a time. The flag and the handle are both checked, as either one may still be
  // set without the other.
  if (_isSpawned || _shopMan) return;
  const Scriptable_Object_Holder* holder = DataHolder::Data();
  if (holder && !holder->IsMainScene()) return;
  Save* save = SaveStatic::Save();
  Save::Data* world = CurrentWorld();
  if (!save || !world) return;
  if (save->iap_Inventory.IsBought(SettingConst::GEM_TOTEM_UPGRADE_UID())) return;
  // A record here means the offer is still snoozed, or dismissed for good.
  if (world->bubbleReductionInventory.GetData(Reduction::GemTotemUpgrade)) return;
  if (!createShopMan) return;
  // The offer turns up in the shop as new, with its own time on sale counted from now.
  const std::string uid = SettingConst::GEM_TOTEM_UPGRADE_UID();
  save->accountIAPSeenInventory.AddData(uid);
  const Game_Database* db = Presentation_Database::Get();
  const IAP_Other_Data* offer = db ? db->GetIAPOtherData(uid) : nullptr;
  save->iap_Inventory.AddTimeOut(uid, offer ? offer->showTimer : 0.0f, false, false, false);
  const std::optional<glm::vec3> entry = CalculateDistance::GetBasicRandomPosition();
  // The fallback entry lies straight in front of the stand point: for (13, 0, 17) he starts at
  // (13, 0, 3).
  const glm::vec3 start = entry ? *entry : standPosition + glm::vec3(0.0f, 0.0f, -ENTRY_DISTANCE);
  PuffAt(start);
  _isSpawned = true;
  engine::GameObject* object = createShopMan(&gameObject());
  ShopMan* man = object ? object->GetComponent<ShopMan>() : nullptr;
  if (!man) return;
  object->transform().SetPosition(start);
  man->_shopUID = SettingConst::GEM_TOTEM_UPGRADE_UID();
  // He walks at a worker's pace, drawn like theirs.
  if (Object_Movement* movement = object->GetComponent<Object_Movement>(); movement && holder && holder->GameSetting)
    movement->moveSpeed = holder->GameSetting->gameSettingData.GetRandomWorkerMovementSpeed();
  // Hidden for the walk; OnMoved shows it on arrival, which is also what moves GetState from
  // Walking to Waiting.
  man->HideBubble();
  _shopMan = man;
  // He lifts the fog around him as he walks, so the player sees him come.
  Fog_Of_War_Temporary_Revealer_Ultilities::TurnOn(object, true, 0.0f, false);
  if (SFX_Controller::Instance) SFX_Controller::Instance->PlayLevelStart();
  // The walk may outlast this spawner, so the arrival callback goes through a handle and does
  // nothing once it is gone.
  man->WalkTo(standPosition, [handle = engine::Handle<GemTotemUpgradeSpawner>(this)](ShopMan* arrived) {
    if (GemTotemUpgradeSpawner* self = handle.Get()) self->OnMoved(arrived);
  });
}

void GemTotemUpgradeSpawner::OnMoved(ShopMan* shopMan) {
  // He may have been sent off while still walking, and a leaving merchant must not offer anything.
  if (shopMan && !shopMan->IsLeaving()) shopMan->ShowBubble(static_cast<int>(ShopManBubble::Type::GemTotemUpgrade));
}

void GemTotemUpgradeSpawner::SendAwayAll() {
  if (ShopMan* man = _shopMan.Get()) man->LeaveVillage();
  // Also catches merchants of this offer that _shopMan does not point to. The uid test spares
  // those selling something else.
  if (engine::Engine* engine = engine::Engine::CurrentOrNull())
    for (ShopMan* other : engine->FindObjectsOfType<ShopMan>())
      if (other->ShopUID() == SettingConst::GEM_TOTEM_UPGRADE_UID() && !other->IsLeaving()) other->LeaveVillage();
  _shopMan = {};
  _isSpawned = false;
}

void GemTotemUpgradeSpawner::OnIAPBought(const std::string& sku) {
  if (sku != SettingConst::GEM_TOTEM_UPGRADE_SKU()) return;
  SendAwayAll();
}

void GemTotemUpgradeSpawner::BubbleReduction() {
  Save* save = SaveStatic::Save();
  Save::Data* world = CurrentWorld();
  // Needs a merchant on hand, so a repeated call after he was sent off neither lengthens the
  // snooze nor counts twice. This is why SendAwayAll, which clears the handle, comes last.
  if (_shopMan && save && world) {
    // Read before the count is raised: the first dismissal sees 0 and takes the first time, the
    // fourth sees 3, and the fifth sees 4 and gets -1.
    const int soFar = Dismissals();
    // Each dismissal waits longer; the fifth is for good (-1).
    const float snooze = soFar >= 4 ? -1.0f : SnoozeAfter(soFar);
    world->bubbleReductionInventory.Add(Reduction::GemTotemUpgrade, snooze);
    bool counted = false;
    for (auto& d : save->dismissInventory.datas)
      if (d.uid == DISMISS_UID) {
        saved_counter::Raise(d.dismissCount);
        counted = true;
        break;
      }
    // The first dismissal finds no entry to raise, so one is added with its count at 1.
    if (!counted) save->dismissInventory.datas.push_back({DISMISS_UID, 1});
  }
  SendAwayAll();
}

}  // namespace thornveil

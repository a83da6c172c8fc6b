/*
 * Runs a portal from hidden under the fog, through payment, to open, and keeps its bubbles and
 * sprites in step with the save. The fog's show event adds the portal's row, a tap opens the
 * entrance panel, and a successful purchase completes the row and grants a token. State is read
 * from the save at each query, so a handler changes the save first and then calls RefreshBubble
 * and RefreshSprite. The price bubble is borrowed from a pool and has to be given back.
 */
#include "game/world/Portal.hpp"

#include "engine/loc/Localization.hpp"
#include "game/data/Costs.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/IconWeight.hpp"
#include "game/data/Portal_Data.hpp"
#include "game/data/Resources_Data.hpp"
#include "game/data/Unlock_List.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/bubbles/NotEnoughCostBubble.hpp"
#include "game/presentation/bubbles/NotEnoughCostBubblePooling.hpp"
#include "game/presentation/input/Touch_Tap.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/presentation/panels/ToastMessage.hpp"
#include "game/world/Fog_Of_War_Object_SetActive.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Portal_Entrance_Panel.hpp"
#include "game/world/Portal_Panel.hpp"
#include "game/world/Portal_Tap.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

namespace {
// False as well while the data holder or the save is not there.
bool IsFeatureUnlocked(Unlock_List::UnlockType type) {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  return holder && SaveStatic::Save() && holder->IsFeatureUnlock(type);
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

void ReadyPortalFeature() {
  if (const auto& ready = Portal::readyToUnlockPortal.Get()) ready();
}

// Runs once the panel of that type exists and no asset load is pending.
void WhenPanelReady(PanelSpawner::PanelType type, std::function<void()> open) {
  // The two waits are chained: first the spawner, then the pending loads. Where a spawner or
  // loader does not exist, that wait is skipped, so open may run before this function returns.
  auto waitLoads = [open = std::move(open)] {
    if (AddressableLoading* loading = AddressableLoading::Instance.Get())
      loading->WaitForLoad(open);
    else
      open();
  };
  if (PanelSpawner* spawner = PanelSpawner::Instance.Get())
    spawner->Spawn(type, waitLoads);
  else
    waitLoads();
}
}  // namespace

int Portal::PortalWorldIndex() const { return portalData ? portalData->worldIndex : -1; }

// Reads the fog record of the node's uid, not the portal's own row, so a portal without a node
// never counts as seen.
bool Portal::IsSeen() const {
  Save* save = SaveStatic::Save();
  const Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  const Object_Resources* node = object_Resources.Get();
  return world && node && world->fog_Of_War_Inventory.IsHadData(node->UID());
}

bool Portal::IsUnlocked() const {
  Save* save = SaveStatic::Save();
  const Portal_Inventory::Data* row = save ? save->portal_Inventory.GetData(PortalWorldIndex()) : nullptr;
  return row && row->m_IsUnlocked();
}

bool Portal::IsCompleted() const {
  Save* save = SaveStatic::Save();
  const Portal_Inventory::Data* row = save ? save->portal_Inventory.GetData(PortalWorldIndex()) : nullptr;
  return row && row->isComplete;
}

// Asks about the portal feature as a whole, whereas IsUnlocked asks about this portal's row. A
// paid portal can be unlocked while the feature is not yet.
bool Portal::IsPortalUnlocked() const { return IsFeatureUnlocked(Unlock_List::UnlockType::Portal); }

// Not a pure query: it can show a toast, so call it for a real tap and not from a refresh. The
// seen check comes first, which keeps a portal under the fog from giving itself away with a
// message.
bool Portal::IsTapable() const {
  if (!IsSeen()) return false;
  if (IsFeatureUnlocked(Unlock_List::UnlockType::Museum)) return true;
  if (ToastMessage* toast = ToastMessage::Instance.Get())
    toast->Show(engine::Localization::GetTranslation(MUSEUM_NOT_AVAILABLE_KEY));
  return false;
}

// These callbacks capture this, so the subscriptions must not outlive the portal; OnDestroy clears
// them.
void Portal::Awake() {
  subscriptions_ += World_Controller::onZoneSpawnDone().Subscribe([this] { OnWorldStart(); });
  subscriptions_ += Scene_Events::onUnlockPortal.Subscribe([this] {
    RefreshBubble();
    RefreshSprite();
  });
  subscriptions_ += Touch_Tap::onPortalEntranceTap.Subscribe([this](engine::GameObject* tapped) { OnTap(tapped); });
  ListenToFog();
}

// The scene may hand the fog object over after the portal woke.
void Portal::Start() { ListenToFog(); }

void Portal::ListenToFog() {
  // Awake and Start both come here, and the flag keeps the second call from subscribing again.
  // With no fog object yet the flag stays false, so Start gets another try.
  if (isListeningToFog_) return;
  if (Fog_Of_War_Object_SetActive* fog = fog_Of_War_Object_SetActive.Get()) {
    onShow_ = fog->onShow.Subscribe([this] { OnSeen(); });
    isListeningToFog_ = true;
  }
}

void Portal::OnDestroy() {
  subscriptions_.Clear();
  onShow_.Reset();
  isListeningToFog_ = false;
  ReturnNotEnoughCostBubble();
}

void Portal::OnWorldStart() {
  RefreshBubble();
  RefreshSprite();
  // A portal paid before this load readies its feature again (it may not have been announced);
  // its token was granted when it was paid.
  if (IsCompleted()) ReadyPortalFeature();
}

void Portal::OnSeen() {
  // OnBought needs this row: without it a purchase changes nothing.
  if (Save* save = SaveStatic::Save()) save->portal_Inventory.AddData(PortalWorldIndex());
  RefreshBubble();
  RefreshSprite();
}

void Portal::OnTap(engine::GameObject* tapped) {
  if (!tapped) return;
  // Its own bubbles, or a collider elsewhere that names this portal.
  const Portal_Tap* link = tapped->GetComponentInParent<Portal_Tap>();
  // A tap counts when the nearest Portal_Tap names this portal, or when the tapped object or one
  // of its parents is the portal's object. Every portal hears every tap, so the others must drop
  // out here.
  bool isMine = link && link->portal == this;
  for (const engine::GameObject* o = tapped; o && !isMine; o = o->Parent()) isMine = o == &gameObject();
  if (!isMine || !IsSeen()) return;
  const bool unlocked = IsUnlocked();
  // Matches RefreshBubble, which shows no bubble in this state.
  if (unlocked && !IsPortalUnlocked()) return;
  // The panel may be ready much later, when the portal could be gone, so the callbacks hold a
  // handle and test it instead of using this.
  engine::Handle<Portal> self(this);
  if (unlocked) {
    WhenPanelReady(PanelSpawner::PanelType::Portal, [] {
      if (Portal_Panel* panel = Portal_Panel::Instance.Get()) panel->Portal_UI_onWorldButtonTap();
    });
  } else if (IsTapable()) {
    WhenPanelReady(PanelSpawner::PanelType::PortalEntrance, [self] {
      Portal_Entrance_Panel* panel = Portal_Entrance_Panel::Instance.Get();
      if (!panel || !self) return;
      // The callback is set before the panel shows, so the purchase made there reports to this
      // portal.
      panel->SetCallback([self](bool isSuccess) {
        if (Portal* portal = self.Get()) portal->OnPortalEntrancePanelButtonTap(isSuccess);
      });
      panel->RefreshPanel();
      panel->ShowPanel();
    });
  }
}

void Portal::OnPortalEntrancePanelButtonTap(bool isSuccess) {
  if (isSuccess) OnBought();
}

void Portal::OnBought() {
  Save* save = SaveStatic::Save();
  Portal_Inventory::Data* row = save ? save->portal_Inventory.GetData(PortalWorldIndex()) : nullptr;
  // A completed row ends here, so a repeated success grants no second token.
  if (!row || row->isComplete) return;
  // Both flags are set before the feature is readied, so whatever that call sets off already finds
  // the portal paid. The row must not be used after it, as it belongs to the save fetched above.
  row->isUnlockedFake = true;
  row->isComplete = true;
  ReadyPortalFeature();
  // The announcement's listeners may have replaced the save.
  save = SaveStatic::Save();
  if (save) {
    ++save->portalToken;
    save->portal_Inventory.FireSeenChange();
  }
  RefreshBubble();
  RefreshSprite();
}

// Starts with both bubbles off and switches on at most one: objPortal when unlocked, objTakedown
// when seen but unpaid, none under the fog. The price bubble joins objTakedown just when the
// inventory cannot cover the cost; the other outcomes give a borrowed one back.
void Portal::RefreshBubble() {
  SetActive(objTakedown, false);
  SetActive(objPortal, false);
  const bool unlocked = IsUnlocked();
  const bool seen = IsSeen();
  // Paid, and the feature not announced yet: no bubble until it is.
  if (unlocked && !IsPortalUnlocked()) {
    ReturnNotEnoughCostBubble();
    return;
  }
  if (unlocked)
    SetActive(objPortal, true);
  else if (seen)
    SetActive(objTakedown, true);
  // Only a portal still to be paid asks for its price, in the currency the price is in.
  Scriptable_Object_Holder* holder = DataHolder::Data();
  Save* save = SaveStatic::Save();
  Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  if (unlocked || !seen || !holder || !holder->GameDatabase || !world) {
    ReturnNotEnoughCostBubble();
    return;
  }
  const Deck_Data::Cost cost =
      holder->GameDatabase->Costs_().GetCost(worker_group::Classes::Explorer, Costs::Action::ExplorePortal, 1.0f, 0.0f);
  // Enough in stock means no price warning; the takedown bubble stays on.
  if (world->inventory.CanSpend(cost.costAmount, cost.currencyType)) {
    ReturnNotEnoughCostBubble();
    return;
  }
  // A bubble already held is kept and set up again below with the current price; the pool is asked
  // just when none is held.
  if (!_notEnoughCostBubble) {
    NotEnoughCostBubblePooling* pool = NotEnoughCostBubblePooling::Instance.Get();
    engine::GameObject* object = pool ? pool->SpawnAndReturnObject(transform().Position(), 1.0f) : nullptr;
    NotEnoughCostBubble* bubble = object ? object->GetComponent<NotEnoughCostBubble>() : nullptr;
    if (!bubble) {
      // A pooled object without the bubble component goes straight back, or it would be lost to
      // the pool.
      if (object) pool->Return(object);
      return;
    }
    // Both are kept: the component to set up and hide the bubble, the object to hand back to the
    // pool.
    _notEnoughCostBubbleObject = engine::Handle<engine::GameObject>(object);
    _notEnoughCostBubble = engine::Handle<NotEnoughCostBubble>(bubble);
  }
  const Resources_Data* currency = holder->GameDatabase->GetResourcesDataByCurrencyType(cost.currencyType);
  engine::SpritePtr icon =
      currency ? currency->GetIcon(save->currentWorld, icon_element::IconWeight::icon_30px) : nullptr;
  engine::Handle<Portal> self(this);
  // It stays under its pool, placed over the portal: a portal destroyed with its children must
  // not take the pooled copy with it.
  _notEnoughCostBubble->SetupBubble(
      objTakedown.Get(), nullptr, std::move(icon), cost.costAmount, cost.currencyType,
      [self] {
        // The bubble can outlive the portal, hence the handle. A call back here decides everything
        // anew from the save.
        if (Portal* portal = self.Get()) portal->RefreshBubble();
      },
      true);
  // The offset goes on z: a portal at (10, 0, 6) gets its bubble at (10, 0, 10).
  _notEnoughCostBubble->SetPositionVector3(transform().Position() + glm::vec3(0.0f, 0.0f, HEIGHT_OFFSET));
}

// Hides the bubble before the pool takes the object, then empties both handles so the next refresh
// borrows a fresh one. With nothing held it has no effect, which lets RefreshBubble and OnDestroy
// call it freely.
void Portal::ReturnNotEnoughCostBubble() {
  if (NotEnoughCostBubble* bubble = _notEnoughCostBubble.Get()) bubble->HideBubble();
  engine::GameObject* object = _notEnoughCostBubbleObject.Get();
  if (NotEnoughCostBubblePooling* pool = NotEnoughCostBubblePooling::Instance.Get(); object && pool)
    pool->Return(object);
  _notEnoughCostBubble = {};
  _notEnoughCostBubbleObject = {};
}

// Exactly one of the two looks is meant to be on. It follows this portal's row alone, so a paid
// portal looks open even while its bubble waits for the feature.
void Portal::RefreshSprite() {
  const bool unlocked = IsUnlocked();
  SetActive(objLocked, !unlocked);
  SetActive(objUnlocked, unlocked);
}

}  // namespace thornveil

/*
 * Shows a hotspring as built or unbuilt and handles its sale. Start subscribes to taps, product
 * grants, mail deliveries and unlocks, then sets the looks from the save. A tap opens the panel,
 * and a grant or a mail delivery leads to OnBought, which records the purchase, runs the building
 * scene and ends in OnBoughtAnimationEnd. While the scene runs, isBoughtAnimationStillUsing holds
 * back the built look although the save already says bought.
 */
#include "game/buildings/Hotspring.hpp"

#include <algorithm>

#include "game/buildings/BaseSpecialWorkerAnim.hpp"
#include "game/buildings/HotspringPanel.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/king/Dailyman_Controller.hpp"
#include "game/king/Dailyman_Text_Inventory.hpp"
#include "game/presentation/bubbles/BubbleReductionInventory.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/presentation/input/Touch_Tap.hpp"
#include "game/presentation/effects/ZombiePoofParticlePooling.hpp"
#include "game/world/Fog_Of_War_Object_SetActive.hpp"
#include "game/world/Fog_Of_War_Revealer.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Action_Position.hpp"

namespace thornveil {

namespace {
using Reduction = BubbleReductionInventory::ReductionType;
}

// Either the product is bought for the whole save, or this node's uid is in the world's own list,
// which counts for this hotspring alone. Without world data even a recorded product reads as not
// bought.
bool Hotspring::IsBought() const {
  Save* save = SaveStatic::Save();
  const Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  if (!world) return false;
  if (save->iap_Inventory.IsBought(SettingConst::HOTSPRING_UID())) return true;
  const Object_Resources* node = object_Resources.Get();
  return node && std::find(world->hotspringBought.begin(), world->hotspringBought.end(), node->UID()) !=
                     world->hotspringBought.end();
}

bool Hotspring::IsBubbleShowable() const {
  const Fog_Of_War_Revealer* fog = fog_Of_War_Revealer.Get();
  return fog && fog->IsRevealable() && !IsBought();
}

void Hotspring::Start() {
  if (Object_Resources* node = object_Resources.Get())
    subs_ += node->onSpriteChange.Subscribe([this](engine::SpritePtr, int) {
      RefreshSprite();
      RefreshBubble();
    });
  if (Fog_Of_War_Revealer* fog = fog_Of_War_Revealer.Get())
    subs_ += fog->onRevealable.Subscribe([this] {
      RefreshSprite();
      RefreshBubble();
    });
  subs_ += Touch_Tap::onHotspringTap.Subscribe([this](engine::GameObject* o) { OnHotspringTap(o); });
  subs_ += onProductGranted.Subscribe([this](const std::string& sku) {
    if (sku == SettingConst::HOTSPRING_SKU()) OnBought();
  });
  subs_ += onMailProductDelivered.Subscribe([this](const std::string& sku) { OnMailRestoreIAP(sku); });
  subs_ += Dailyman_Controller::onUnlockStamina().Subscribe([this] { OnUnlockStamina(); });
  subs_ += BubbleReductionInventory::onTimeOut.Subscribe([this](Reduction type) {
    if (type == Reduction::Hotspring) RefreshBubble();
  });
  // Taken from the save, so a hotspring bought earlier does not play its building scene when the
  // grant is reported again.
  isOpened_ = IsBought();
  RefreshSprite();
  RefreshBubble();
}

// The callbacks from Start hold a bare this, so they must end here; one left over would run on a
// destroyed object.
void Hotspring::OnDestroy() { subs_ = {}; }

void Hotspring::RefreshSprite() {
  engine::SpriteRenderer* renderer = spriteRenderer.Get();
  if (!renderer) return;
  const engine::SpritePtr& look = IsBought() && !isBoughtAnimationStillUsing ? hotspringBuilt : hotspringNotBuilt;
  if (look) renderer->ShowSprite(look.get());
  const Fog_Of_War_Revealer* fog = fog_Of_War_Revealer.Get();
  // A missing revealer counts as not revealable and keeps the building hidden.
  renderer->SetEnabled(fog && fog->IsRevealable());
}

// Hides first, so each early return after that leaves the bubble down. A Hotspring entry in the
// reduction inventory keeps it hidden, and the timeout event calls this again.
void Hotspring::RefreshBubble() {
  if (!objBuyBubble) return;
  objBuyBubble->SetActive(false);
  Save* save = SaveStatic::Save();
  Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  if (world && world->bubbleReductionInventory.GetData(Reduction::Hotspring)) return;
  objBuyBubble->SetActive(IsBubbleShowable());
}

void Hotspring::OnHotspringTap(engine::GameObject* tapObject) {
  // Every hotspring hears the tag's taps; only the tap on its own bubble is its own.
  if (tapObject && objBuyBubble && tapObject != objBuyBubble.Get()) return;
  // The camera glides over even when the hotspring is already bought; only the panel depends on
  // the bubble being showable.
  if (Camera_Lerp_To_Target* camera = Camera_Lerp_To_Target::Instance.Get())
    camera->LerpTo(transform().Position() + glm::vec3(0.0f, 0.0f, TAP_HOTSPRING_HEIGHT_OFFSET), TAP_GLIDE_SECONDS);
  if (!IsBubbleShowable()) return;
  PanelSpawner* spawner = PanelSpawner::Instance.Get();
  if (!spawner) return;
  // Spawning and loading may end after this hotspring is gone, so the callback keeps a handle and
  // looks up both it and the panel at the moment of opening. Without a loading object it opens at
  // once.
  spawner->Spawn(PanelSpawner::PanelType::Hotspring, [handle = engine::Handle<Hotspring>(this)] {
    auto open = [handle] {
      Hotspring* self = handle.Get();
      if (HotspringPanel* panel = HotspringPanel::Instance.Get(); self && panel) panel->OnHotspringTap(self);
    };
    if (AddressableLoading* loading = AddressableLoading::Instance.Get())
      loading->WaitForLoad(open);
    else
      open();
  });
}

void Hotspring::OnBought() {
  // The store may report the product again (a restore, a repeated grant): the building is
  // already there or on its way, so only the looks follow.
  const bool already = isOpened_ || isBoughtAnimationStillUsing;
  // Recorded before the scene starts, so the purchase does not depend on the scene reaching its
  // end. A missing row is added first for MarkAsBought to find.
  if (Save* save = SaveStatic::Save()) {
    const std::string uid = SettingConst::HOTSPRING_UID();
    if (!save->iap_Inventory.GetData(uid)) save->iap_Inventory.AddTimeOut(uid, 0.0f, false, false, false);
    save->iap_Inventory.MarkAsBought(uid);
  }
  RefreshBubble();
  if (already) {
    RefreshSprite();
    return;
  }
  // Set before StartNow, so a sprite refresh during the scene keeps the unbuilt look and a
  // repeated grant counts as already under way.
  isBoughtAnimationStillUsing = true;
  BaseSpecialWorkerAnim* scene = baseSpecialWorkerAnim.Get();
  // With no scene to report back, the end is called directly; otherwise the flag would stay set
  // and the built look would never show.
  if (!scene) {
    OnBoughtAnimationEnd();
    return;
  }
  Object_Resources* node = object_Resources.Get();
  Action_Positions* positions = node ? node->object_Resources_Action_Position.Get() : nullptr;
  scene->StartNow(transform().Position(), positions, BUILDER_COUNT, BUILD_SECONDS,
                  [handle = engine::Handle<Hotspring>(this)] {
                    if (Hotspring* self = handle.Get()) self->OnBoughtAnimationEnd();
                  });
}

void Hotspring::OnUnlockStamina() {
  const Object_Resources* node = object_Resources.Get();
  const Fog_Of_War_Object_SetActive* fog = node ? node->fog_Of_War_Object_SetActive.Get() : nullptr;
  if (fog && fog->IsRevealed()) return;
  // Cancelling first leaves one pending check when the unlock is raised more than once.
  CancelInvoke("RevealWhenAnnouncementsAreOver");
  Invoke("RevealWhenAnnouncementsAreOver", 1.0f, [this] { RevealWhenAnnouncementsAreOver(); });
}

// Looks again every second while an announcement text is still queued, then lifts the fog. The
// saved flag makes this happen once per save, and it is set even if the node has no fog object.
void Hotspring::RevealWhenAnnouncementsAreOver() {
  Save* save = SaveStatic::Save();
  if (!save || save->isHotspringReveal) return;
  if (save->dailyman_Text_Inventory.GetFirstData()) {
    Invoke("RevealWhenAnnouncementsAreOver", 1.0f, [this] { RevealWhenAnnouncementsAreOver(); });
    return;
  }
  const Object_Resources* node = object_Resources.Get();
  if (Fog_Of_War_Object_SetActive* fog = node ? node->fog_Of_War_Object_SetActive.Get() : nullptr)
    fog->SetRendererActive(true, true);
  save->isHotspringReveal = true;
  RefreshSprite();
  RefreshBubble();
}

void Hotspring::OnMailRestoreIAP(const std::string& sku) {
  if (sku != SettingConst::HOTSPRING_SKU()) return;
  const Object_Resources* node = object_Resources.Get();
  // A mailed purchase can arrive before the stamina unlock, so the fog is lifted here without
  // waiting for announcements.
  if (Fog_Of_War_Object_SetActive* fog = node ? node->fog_Of_War_Object_SetActive.Get() : nullptr)
    fog->SetRendererActive(true, true);
  OnBought();
}

void Hotspring::OnBoughtAnimationEnd() {
  // Cleared before RefreshSprite, which would otherwise keep the unbuilt look. Listeners are told
  // last, when the flags and the sprite are already up to date.
  isBoughtAnimationStillUsing = false;
  isOpened_ = true;
  RefreshSprite();
  if (ZombiePoofParticlePooling* poof = ZombiePoofParticlePooling::Instance.Get()) {
    const glm::vec3 at = transform().Position();
    for (const glm::vec3 offset : POOF_OFFSETS) poof->Spawn(at + offset, 1.0f);
  }
  onHotspringOpened.Raise();
}

}  // namespace thornveil

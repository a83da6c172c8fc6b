/*
 * Ties a fog hole and its trigger to the world's saved fog record. PermanentReveal writes the uid
 * when the object is shown; WorldInit, run on the world event and whenever the revealable flag
 * rises, reads it back and reapplies the reveal. The flag decides whether hole and trigger are on,
 * while _isRevealed says that the saved reveal has been found. Both directions use UID, so the key
 * must come out the same when saving and when loading.
 */
#include "game/world/Fog_Of_War_Revealer.hpp"

#include <glm/glm.hpp>

#include "game/data/Game_Layers.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/world/Fog_Of_War_Object_SetActive.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/RenderTextureToTexture2D.hpp"

namespace thornveil {

namespace {

Save::Data* CurrentWorld() {
  thornveil::Save* save = SaveStatic::Save();
  return save ? save->GetWorldData(-1) : nullptr;
}

}  // namespace

engine::Event<float>& Fog_Of_War_Revealer::onFarestDistanceChanged() {
  static engine::Event<float> e;
  return e;
}

engine::Event<>& Fog_Of_War_Revealer::onRefreshZoomLimits() {
  static engine::Event<> e;
  return e;
}

// The hole is built inactive and switched on last, once its layer and sprite are in place.
engine::SpriteRenderer* Fog_Of_War_Revealer::AddHole(engine::GameObject& parent, float size) {
  engine::GameObject* hole = engine::GameObject::Create("FogHole", &parent, false);
  hole->SetLayer(Game_Layers::FOG_HOLE);
  auto* sprite = hole->AddComponent<engine::SpriteRenderer>("fog_hole", glm::vec2(size));
  hole->SetActive(true);
  return sprite;
}

Fog_Of_War_Revealer* Fog_Of_War_Revealer::Attach(engine::GameObject& root, float holeSize, float triggerRadius) {
  engine::SpriteRenderer* hole = AddHole(root, holeSize);
  engine::GameObject& holder = hole->gameObject();
  engine::Collider* trigger = nullptr;
  if (triggerRadius > 0.0f) {
    holder.SetTag(REVEALER_TAG);
    auto* sphere = holder.AddComponent<engine::SphereCollider>(triggerRadius);
    sphere->SetTrigger(true);
    trigger = sphere;
  }
  auto* revealer = root.AddComponent<Fog_Of_War_Revealer>();
  // The handles are filled only after the component exists, so an Awake run during AddComponent
  // would find them empty. That is why hole and trigger are switched off by hand below.
  revealer->spriteRenderer = hole;
  revealer->m_collider = trigger;
  hole->SetEnabled(false);
  if (trigger) trigger->SetEnabled(false);
  return revealer;
}

void Fog_Of_War_Revealer::Awake() {
  subs_ += Scene_Events::onWorldInit.Subscribe([this] { WorldInit(); });
  subs_ += Debugger::onResetFog().Subscribe([this] { OnResetFog(); });
  _isRevealed = false;
  if (spriteRenderer) spriteRenderer->SetEnabled(isRevealable);
  if (engine::Collider* c = m_collider.Get()) {
    c->SetEnabled(false);
    c->gameObject().SetActive(true);
  }
}

void Fog_Of_War_Revealer::OnDestroy() { subs_.Clear(); }

void Fog_Of_War_Revealer::IsRevealable(bool value) {
  const bool rising = value && !isRevealable;
  // The flag is stored before WorldInit runs, since that step reads it and may call this setter
  // again. The nested call then sees no rise, and the recursion ends.
  isRevealable = value;
  if (rising) WorldInit();
}

std::string Fog_Of_War_Revealer::UID() const {
  if (const Object_Resources* node = object_Resources.Get())
    if (!node->UID().empty()) return node->UID();
  if (beast) {
    std::string uid = beast();
    if (!uid.empty()) return uid;
  }
  // This key follows the current position, so it finds its saved entry again only if the object
  // stands in the same place.
  return RenderTextureToTexture2D::KeyOf(transform().Position(), "NON_");
}

void Fog_Of_War_Revealer::WorldInit() {
  onRefreshZoomLimits().Raise();
  if (!_isRevealed) {
    const std::string uid = UID();
    Save::Data* world = CurrentWorld();
    if (!uid.empty() && world && world->fog_Of_War_Inventory.IsHadData(uid)) {
      _isRevealed = true;
      IsRevealable(true);  // runs this step once more; the check above is then spent
      if (Object_Resources* node = object_Resources.Get())
        if (Fog_Of_War_Object_SetActive* fog = node->fog_Of_War_Object_SetActive.Get())
          fog->SetRendererActive(true, false);
      onRevealable.Raise();
    }
  }
  engine::Collider* c = m_collider.Get();
  if (isRevealable) {
    if (spriteRenderer) {
      spriteRenderer->SetEnabled(true);
      // Only a saved reveal uncovers the masks directly, in a circle of half the sprite's larger
      // side: a hole 5 by 5 gives a radius of 2.5.
      if (_isRevealed)
        RenderTextureToTexture2D::UncoverAround(transform().Position(),
                                                std::max(spriteRenderer->Size().x, spriteRenderer->Size().y) * 0.5f);
    }
    if (!c) return;
    if (gameObject().ActiveInHierarchy()) {
      // Off for a frame and on again, so whatever stands inside enters anew.
      c->SetEnabled(false);
      // A pulse may already be waiting, for instance from the nested run above when a saved reveal
      // has just raised the flag. Stopping it leaves a single routine to switch the trigger back
      // on.
      if (pulse_) StopRoutine(pulse_);
      pulse_ = StartRoutine(PulseCollider());
    } else {
      c->SetEnabled(true);
    }
  } else if (c) {
    c->SetEnabled(false);
  }
}

engine::Routine Fog_Of_War_Revealer::PulseCollider() {
  co_await engine::WaitFrame{};
  // The handle is read again after the wait, because DestroyCollider may have removed the trigger
  // during that frame.
  if (engine::Collider* c = m_collider.Get()) c->SetEnabled(true);
}

void Fog_Of_War_Revealer::PermanentReveal() {
  Save::Data* world = CurrentWorld();
  if (!world) return;
  const std::string uid = UID();
  auto& datas = world->fog_Of_War_Inventory.datas;
  const bool isBeast = !object_Resources && static_cast<bool>(beast);
  if (isBeast) {
    if (!datas.ContainsKey(uid)) datas.Set(uid, false);
    return;  // a beast roams: its place says nothing of how far the land is explored
  }
  // A uid already on record stops here, so each node or place is measured against the farthest
  // distance only when first recorded.
  if (datas.ContainsKey(uid)) return;
  datas.Set(uid, false);
  const float distance = glm::length(transform().Position());
  // A node at (3, 0, 4) lies 5 from the origin: a stored 4 becomes 5 and is announced, a stored 7
  // stays.
  if (distance > world->farestDistance) {
    world->farestDistance = distance;
    onFarestDistanceChanged().Raise(distance);
  }
  onRefreshZoomLimits().Raise();  // the explored share grew
}

// The component itself lives on. With both handles empty, WorldInit still checks the save but has
// no hole or trigger to switch.
void Fog_Of_War_Revealer::DestroyCollider() {
  if (engine::Collider* c = m_collider.Get()) engine::Destroy(c);
  if (engine::SpriteRenderer* r = spriteRenderer.Get()) engine::Destroy(r);
  m_collider.Reset();
  spriteRenderer.Reset();
}

void Fog_Of_War_Revealer::OnResetFog() {
  if (m_collider && m_collider->Tag() == "Worker") return;
  // Clearing this lets the next WorldInit consult the save again; isRevealable keeps its value.
  _isRevealed = false;
  if (spriteRenderer) spriteRenderer->SetEnabled(false);
}

}  // namespace thornveil

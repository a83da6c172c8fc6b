/*
 * Runs one unit of an invader group and builds its template. A unit is a leader as long as _leader
 * is empty; Setup makes it a follower and turns off its tap listener and aura. Move sends the
 * leader and then passes the same target to each follower, which adds its own offset. Move also
 * scales the aura to zero, and ScaleBackDebuff brings it back.
 */
#include "game/beasts/Invader.hpp"
#include "game/world/Fog_Of_War_Revealer.hpp"

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/beasts/InvaderBubble.hpp"
#include "game/beasts/InvaderDebuff.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/presentation/effects/SpriteOverlay.hpp"
#include "game/presentation/input/Tap_Parent_Object.hpp"
#include "game/units/Object_Command.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Unit_Templates.hpp"
#include "game/units/WorkerSense.hpp"

namespace thornveil {

using namespace engine;

namespace {
constexpr const char* BUBBLE_SPRITE = "bubble_invader_fight";
constexpr const char* AURA_SPRITE = "effects/invader_aura";
constexpr float BUBBLE_HEIGHT = 2.2f;
constexpr float BUBBLE_SIZE = 1.3f;
constexpr float AURA_RADIUS = 4.0f;
constexpr float TAP_RADIUS = 0.9f;
}  // namespace

InvaderInventory::Data* Invader::Data() const {
  // A unit that was never given a record must not look one up: its id may still be the default 0.
  if (!_hasData) return nullptr;
  Save* save = SaveStatic::Save();
  Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  return world ? world->invaderInventory.GetData(id) : nullptr;
}

float Invader::RandomOffset() { return Random::Range(-FOLLOW_OFFSET, FOLLOW_OFFSET); }

std::vector<Invader*> Invader::Follower() const {
  std::vector<Invader*> out;
  // Handles of destroyed followers give null and are left out, so the result can be shorter than
  // _follower.
  for (const auto& f : _follower)
    if (Invader* i = f.Get()) out.push_back(i);
  return out;
}

void Invader::Setup(GameObject* leader) {
  _leader = leader;
  if (GameObject* tap = _tapListenerObject.Get()) tap->SetActive(false);
  if (_debuff) TurnOffDebuff();
}

void Invader::TurnOffDebuff() {
  if (BossDebuff* debuff = _debuff.Get()) debuff->gameObject().SetActive(false);
}

void Invader::Follow(glm::vec3 position) {
  if (IsLeader()) return;
  // Drawn into named values so x comes before z; as arguments of one call their order would be
  // unspecified. A target of (10, 0, 4) puts x in 7.5 to 12.5 and z in 1.5 to 6.5.
  const float x = RandomOffset();
  const float z = RandomOffset();
  if (Object_Movement* movement = ObjectMovement())
    movement->Move(position + glm::vec3(x, 0.0f, z), {}, MOVE_STOP_DISTANCE, nullptr);
}

void Invader::Move(glm::vec3 position, std::function<void(Worker*)> callback) {
  if (Object_Command* command = ObjectCommand()) command->Move(position, std::move(callback), MOVE_STOP_DISTANCE, this);
  for (Invader* f : Follower()) f->Follow(position);
  // The aura shrinks to nothing while the group walks.
  if (BossDebuff* debuff = _debuff.Get()) debuff->transform().SetLocalScale(glm::vec3(0.0f));
}

void Invader::ScaleBackDebuff() {
  // Undoes the zero scale only; an aura switched off by TurnOffDebuff stays inactive.
  if (BossDebuff* debuff = _debuff.Get()) debuff->transform().SetLocalScale(glm::vec3(1.0f));
}

void Invader::RedTint() {
  WorkerSense* sense = GetWorkerSense();
  // At most one overlay: a unit already tinted keeps the one it has.
  if (!sense || sense->actionSpriteOverlay) return;
  SpriteRenderer* body = spriteRenderer.Get();
  if (!body) return;
  SpriteOverlay* overlay = Unit_Templates::AttachSpriteOverlay(*body, ObjectFacing());
  if (!overlay) return;
  // Stored only once attaching worked, so after a failure a later call can try again; IsRedTinted
  // reads the same field.
  sense->actionSpriteOverlay = overlay;
  overlay->Setup(OVERLAY_SORT_ORDER, body, true, std::nullopt, 0.0f);
}

bool Invader::IsRedTinted() const {
  const WorkerSense* sense = GetWorkerSense();
  return sense && sense->actionSpriteOverlay;
}

void Invader::BuildTemplate(GameObject& root) {
  auto* invader = root.AddComponent<Invader>();
  Unit_Templates::BuildWorker(root);
  // The body's trigger stays for the auras and the beasts; taps go through the bubble only.
  for (engine::Collider* c : root.GetComponentsInChildren<engine::Collider>(true))
    if (c->gameObject().CompareTag(Unit_Templates::WORKER_TAP_TAG)) {
      // Inactive children are searched too; if several colliders carry the tag, the last one found
      // stays in _collider.
      c->gameObject().SetTag("Untagged");
      invader->_collider = c;
    }

  GameObject* bubbleRoot = GameObject::Create("InvaderBubble", &root);
  bubbleRoot->transform().SetLocalPosition({0.0f, 0.0f, BUBBLE_HEIGHT});
  auto* bubble = bubbleRoot->AddComponent<InvaderBubble>();
  GameObject* shown = GameObject::Create("Bubble", bubbleRoot);
  shown->AddComponent<SpriteRenderer>(BUBBLE_SPRITE, glm::vec2(BUBBLE_SIZE));
  bubble->_bubbleObject = shown;
  // The group stands out in the fog: while the bubble shows, a hole of its own keeps it in sight.
  Fog_Of_War_Revealer::AddHole(*shown, BUBBLE_SIZE * 1.5f);
  // A child of the shown bubble, so it can be tapped only while the bubble is active. Its link
  // names the same object as _bubbleObject, which is what InvaderBubble::OnTap compares.
  GameObject* tap = GameObject::Create("TapListener", shown);
  tap->SetTag(TAP_TAG);
  tap->AddComponent<SphereCollider>(TAP_RADIUS)->SetTrigger(true);
  tap->AddComponent<Tap_Parent_Object>(shown);
  invader->_tapListenerObject = tap;
  invader->_invaderBubble = bubble;
  shown->SetActive(false);

  GameObject* aura = GameObject::Create("InvaderDebuff", &root);
  aura->AddComponent<SphereCollider>(AURA_RADIUS)->SetTrigger(true);
  auto* debuff = aura->AddComponent<InvaderDebuff>();
  debuff->emojiType = emoji_bubble::EmojiType::BossDebuff;
  // A sprite 8 wide matches the trigger's radius of 4.
  aura->AddComponent<SpriteRenderer>(AURA_SPRITE, glm::vec2(AURA_RADIUS * 2.0f));
  invader->_debuff = debuff;
}

void Invader::RegisterTemplate() {
  // The check lets this be called repeatedly: a key already registered is left alone.
  if (!TemplateLibrary::Has(TEMPLATE_KEY)) TemplateLibrary::Register(TEMPLATE_KEY, BuildTemplate);
  // Its red tint is a copy of the units' overlay.
  if (!TemplateLibrary::Has(Unit_Templates::SPRITE_OVERLAY_TEMPLATE))
    TemplateLibrary::Register(Unit_Templates::SPRITE_OVERLAY_TEMPLATE, Unit_Templates::BuildSpriteOverlay);
}

}  // namespace thornveil

/*
 * Assembles units in code: a builder receives a root object, adds components and child objects,
 * and wires the references between them by hand. RegisterTemplates files the builders under their
 * keys, and AttachSpriteOverlay goes through the same library, so registration has to come first.
 * Worker and visitor share the body and plate helpers. Order matters inside a builder, because
 * later parts take pointers to earlier ones, above all to the unit component and the body.
 */
#include "game/units/Unit_Templates.hpp"

#include <glm/glm.hpp>

#include "engine/anim/Animator.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/SpriteMask.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/data/Game_Database.hpp"
#include "game/presentation/effects/BouncyAnimation.hpp"
#include "game/presentation/effects/BouncyAttack.hpp"
#include "game/presentation/effects/Red_Sprite.hpp"
#include "game/presentation/effects/SpriteOverlay.hpp"
#include "game/presentation/effects/Take_Damage_Animation.hpp"
#include "game/presentation/effects/TrailSprite.hpp"
#include "game/presentation/flow/Presentation_Database.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/MaskSpriteUpdate.hpp"
#include "game/units/Object_Animation.hpp"
#include "game/units/Object_Facing.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Object_Plate.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerAnimationSfxEvent.hpp"
#include "game/units/WorkerBuffCasterBuff.hpp"
#include "game/units/WorkerCollider.hpp"
#include "game/units/WorkerCulling.hpp"
#include "game/units/WorkerHitHelper.hpp"
#include "game/units/WorkerSense.hpp"
#include "game/units/WorkerStatueBuff.hpp"
#include "game/units/Worker_Animation.hpp"
#include "game/units/Worker_Explorer.hpp"
#include "game/units/Worker_Facing.hpp"
#include "game/units/Worker_Group_Hover_Tap_From_Worker.hpp"
#include "game/units/Worker_HP_HUD.hpp"
#include "game/units/Worker_Hurt.hpp"
#include "game/units/Worker_Movement.hpp"
#include "game/units/Worker_Plate.hpp"
#include "game/units/Worker_Temporary_Group.hpp"
#include "game/units/Worker_Tick.hpp"
#include "game/world/Fog_Of_War_Revealer.hpp"

namespace thornveil {

using namespace engine;

namespace {

// A short-lived bundle of raw pointers for the builder to copy into the components' fields; it
// owns nothing.
struct Body {
  GameObject* scaler = nullptr;
  SpriteRenderer* sprite = nullptr;
  Animator* animator = nullptr;
  BouncyAnimation* bounce = nullptr;
  BouncyAttack* lunge = nullptr;
};

// The drawing sits two levels down: the scaler (what a shrink or a battle's enlargement scales
// and an attack's lunge moves) holds the bounce pivot, which carries the sprite and its state
// machine. The unit's own place is never moved by either.
Body AddBody(GameObject& root, const char* spriteKey) {
  Body b;
  b.scaler = GameObject::Create("Body", &root);
  b.lunge = b.scaler->AddComponent<BouncyAttack>();
  // The lunge here and the bounce below start disabled, so neither moves the drawing until
  // something enables it.
  b.lunge->SetEnabled(false);
  GameObject* pivot = GameObject::Create("Pivot", b.scaler);
  b.bounce = pivot->AddComponent<BouncyAnimation>();
  b.bounce->SetEnabled(false);
  b.sprite = pivot->AddComponent<SpriteRenderer>(spriteKey, glm::vec2(Unit_Templates::BODY_SIZE));
  b.animator = pivot->AddComponent<Animator>();
  return b;
}

void AddPlate(GameObject& root, Object_Plate& plate) {
  GameObject* plateObject = GameObject::Create("Object_Plate", &root);
  // The height goes on the plate object and the sprite hangs below it, so the heightOffset given
  // to Object_Plate::TurnOn adds to it: an offset of 0.2 puts the sprite at 1.5 + 0.2 = 1.7 over
  // the unit. The object is not hidden here; Object_Plate::Start does that unless
  // isNotTurnOffOnStart is set.
  plateObject->transform().SetLocalPosition({0.0f, 0.0f, Unit_Templates::PLATE_HEIGHT});
  plate.objPlate = plateObject;
  plate.spriteRenderer = GameObject::Create("Sprite", plateObject)->AddComponent<SpriteRenderer>("", glm::vec2(0.6f));
}

// After-images that copy the body as it moves, and the particles shown while the look is on.
void AddBuffLook(GameObject& root, WorkerStatueBuff& look, Worker& worker, SpriteRenderer& body,
                 const char* particleKey) {
  look.worker = &worker;
  for (int i = 0; i < Unit_Templates::TRAIL_SPRITE_COUNT; ++i) {
    // The after-images hang from the root, not from the body, so a lunge or a change of the
    // scaler's size does not carry them along. They know the body only through
    // targetSpriteRenderer.
    GameObject* trail = GameObject::Create("Trail", &root, false);
    auto* image = trail->AddComponent<SpriteRenderer>("", glm::vec2(Unit_Templates::BODY_SIZE));
    auto* after = trail->AddComponent<TrailSprite>();
    after->targetSpriteRenderer = &body;
    after->mySpriteRenderer = image;
    look.trailSprites.emplace_back(after);
  }
  GameObject* idle = GameObject::Create("IdleParticle", &root, false);
  idle->AddComponent<SpriteRenderer>(particleKey, glm::vec2(Unit_Templates::BODY_SIZE));
  look.idleParticle = idle;
  GameObject* run = GameObject::Create("RunParticle", &root, false);
  // The running particle is drawn smaller than the idle one: 1.4 * 0.6 = 0.84 against 1.4.
  run->AddComponent<SpriteRenderer>(particleKey, glm::vec2(Unit_Templates::BODY_SIZE * 0.6f));
  look.runParticle = run;
}

}  // namespace

void Unit_Templates::BuildWorker(GameObject& root) {
  // The movement component's own agent handle is left empty below; it then uses the agent on the
  // same object, which is this one.
  root.AddComponent<nav::NavMeshAgent>();
  // A unit kind derived from the worker adds its own component first.
  Worker* worker = root.GetComponent<Worker>();
  // Reusing the component already there keeps a single worker on the unit. A second one would
  // receive the wiring below while the derived one stayed unconnected.
  if (!worker) worker = root.AddComponent<Worker>();
  const Body body = AddBody(root, WORKER_SPRITE);
  worker->_scalerTransform = body.scaler;
  worker->_bouncyAttack = body.lunge;
  worker->spriteRenderer = body.sprite;

  auto* movement = root.AddComponent<Worker_Movement>();
  movement->worker = worker;
  // Off by default, and left off for visitors: only a worker's walk gets this flag here.
  movement->isUsingNextZoneCheck = true;

  // The culling watches an undrawn detector of the body's size on the unit itself: the body it
  // hides cannot be the one that tells it the unit is back in view.
  auto* detector = root.AddComponent<SpriteRenderer>("", glm::vec2(BODY_SIZE));
  // Zero alpha keeps the detector invisible while its renderer stays enabled.
  detector->color.w = 0.0f;
  auto* culling = root.AddComponent<WorkerCulling>();
  culling->_worker = worker;
  culling->_visibleDetecter = detector;
  culling->_animator = body.animator;
  culling->_spriteRenderers = {Handle<SpriteRenderer>(body.sprite)};

  auto* animation = root.AddComponent<Worker_Animation>();
  animation->worker = worker;
  animation->animator = body.animator;
  // The animation refers to the culling, which is why the culling is created first.
  animation->_baseCalling = culling;
  animation->_bouncyAnimation = body.bounce;

  root.AddComponent<Worker_Facing>()->spriteRenderer = body.sprite;
  AddPlate(root, *root.AddComponent<Worker_Plate>());

  // This component sits on the pivot beside the Animator and not on the root with the others, so
  // the worker is given a direct reference to it.
  auto* sound = body.sprite->gameObject().AddComponent<WorkerAnimationSfxEvent>();
  sound->_worker = worker;
  worker->_animationSfxEvent = sound;

  // Must be added before Worker_Hurt is wired: that step looks the health bar up on the root and
  // would store null if it were not there yet.
  root.AddComponent<Worker_HP_HUD>()->_hpBarType = Base_HP_HUD::Type::Worker;
  // Its hole and trigger uncover the fog once its first walk ends.
  Fog_Of_War_Revealer::Attach(root, Fog_Of_War_Revealer::WORKER_HOLE_SIZE,
                              Fog_Of_War_Revealer::WORKER_HOLE_SIZE * 0.5f);

  // The tint, the hit flash and the statue's and caster's looks work on the body.
  auto* tint = root.AddComponent<Red_Sprite>();
  tint->spriteRenderers = {Handle<SpriteRenderer>(body.sprite)};
  // The flash lives on the scaler while the tint lives on the root, so the two are passed to
  // Worker_Hurt separately.
  auto* flash = body.scaler->AddComponent<Take_Damage_Animation>();
  worker->worker_Hurt = root.AddComponent<Worker_Hurt>();
  worker->worker_Hurt->worker = worker;
  worker->worker_Hurt->worker_HP_HUD = root.GetComponent<Worker_HP_HUD>();
  // The scaler stands for the body here and in takeDamagePosition, so both follow the drawing when
  // a lunge moves it away from the unit's own place.
  worker->worker_Hurt->_objRenderer = Handle<GameObject>(body.scaler);
  worker->worker_Hurt->takeDamagePosition = Handle<GameObject>(body.scaler);
  worker->worker_Hurt->red_Sprite = tint;
  worker->worker_Hurt->take_Damage_Animation = flash;
  // The two looks share nothing but the body they copy. Each gets its own after-images and
  // particles, so a worker carries 2 * 3 = 6 trails and four particle objects, and one look can be
  // on without the other.
  AddBuffLook(root, *root.AddComponent<WorkerStatueBuff>(), *worker, *body.sprite, STATUE_TRAIL_SPRITE);
  AddBuffLook(root, *root.AddComponent<WorkerBuffCasterBuff>(), *worker, *body.sprite, CASTER_TRAIL_SPRITE);
  // The reaction and fighting brain; dormant in ordinary village work.
  auto* sense = root.AddComponent<WorkerSense>();
  sense->_worker = worker;
  // Worker and brain refer to each other, so replacing either one means setting both fields. The
  // hit helper below is linked the same way.
  worker->_workerSense = sense;
  worker->worker_Temporary_Group = root.AddComponent<Worker_Temporary_Group>();
  auto* hitHelper = root.AddComponent<WorkerHitHelper>();
  hitHelper->_worker = worker;
  worker->_workerHitHelper = hitHelper;

  auto* tick = root.AddComponent<Worker_Tick>();
  tick->showTimer = THUMBS_UP_SHOW_TIMER;
  worker->worker_Tick = tick;
  worker->worker_Explorer = root.AddComponent<Worker_Explorer>();

  // The collider hangs from the root beside the body, so shrinking, enlarging or lunging the
  // drawing changes neither its reach nor its place.
  GameObject* trigger = GameObject::Create("Collider", &root);
  trigger->SetLayer(COLLIDER_LAYER);
  auto* sphere = trigger->AddComponent<SphereCollider>(COLLIDER_RADIUS);
  // A trigger reports overlaps without pushing anything, so workers do not block each other
  // through it.
  sphere->SetTrigger(true);
  // Leads from a collider that was hit back to its worker, since the collider is on a child
  // object.
  trigger->AddComponent<WorkerCollider>()->worker = worker;
  // The same collider takes the player's taps on the worker.
  trigger->SetTag(WORKER_TAP_TAG);
  auto* tap = root.AddComponent<Worker_Group_Hover_Tap_From_Worker>();
  tap->worker = worker;
  // The tap component is on the root but the tagged collider is on the child, so it has to be told
  // which object to answer for.
  tap->_tapObject = trigger;
}

// Builds the lighter unit from the base classes where the worker uses its own movement, animation,
// facing and plate. It gets no health bar, brain, culling or collider, so code that handles both
// kinds must not count on those parts.
void Unit_Templates::BuildVisitor(GameObject& root) {
  root.AddComponent<nav::NavMeshAgent>();
  auto* visitor = root.AddComponent<Base_Object>();
  const Body body = AddBody(root, VISITOR_SPRITE);
  visitor->_scalerTransform = body.scaler;
  visitor->_bouncyAttack = body.lunge;
  root.AddComponent<Object_Movement>();
  auto* animation = root.AddComponent<Object_Animation>();
  animation->animator = body.animator;
  animation->_bouncyAnimation = body.bounce;
  root.AddComponent<Object_Facing>()->spriteRenderer = body.sprite;
  AddPlate(root, *root.AddComponent<Object_Plate>());
}

void Unit_Templates::BuildSpriteOverlay(GameObject& root) {
  root.AddComponent<SpriteMask>();
  root.AddComponent<MaskSpriteUpdate>();
  auto* image = root.AddComponent<SpriteRenderer>("", glm::vec2(BODY_SIZE));
  image->color = SPRITE_OVERLAY_COLOR;
  // Image and overlay both start disabled, so a fresh copy lays no tint over the body. When shown,
  // the colour's alpha of 0.45 lets the body's own picture through.
  image->SetEnabled(false);
  auto* overlay = root.AddComponent<SpriteOverlay>();
  overlay->_mySpriteRenderer = image;
  overlay->SetEnabled(false);
}

// Returns null when the key is empty or unregistered, when nothing could be instantiated, or when
// the object has no SpriteOverlay. The early returns leave *mask unwritten, so the caller should
// set it to null beforehand.
SpriteOverlay* Unit_Templates::AttachSpriteOverlay(SpriteRenderer& body, Object_Facing* facing,
                                                   MaskSpriteUpdate** mask) {
  const Game_Database* db = Presentation_Database::Get();
  // The built-in key is used only when there is no database at all. A database with an empty key
  // gives no overlay; it does not fall back.
  const std::string key = db ? db->spriteOverlayTemplate.runtimeKey : SPRITE_OVERLAY_TEMPLATE;
  if (key.empty() || !TemplateLibrary::Has(key)) return nullptr;
  const Template t{key, nullptr};
  // Parented to the body sprite's own object, so the overlay follows its bounce, lunge and scaling
  // without further code.
  GameObject* o = TemplateLibrary::Instantiate(&t, &body.gameObject());
  if (!o) return nullptr;
  MaskSpriteUpdate* update = o->GetComponent<MaskSpriteUpdate>();
  // The template may come from the database, so the mask component is not taken for granted;
  // without one, *mask becomes null and the overlay is still returned.
  if (update) update->Setup(&body, facing);
  if (mask) *mask = update;
  return o->GetComponent<SpriteOverlay>();
}

// Has to run before units or overlays are requested by key; until then AttachSpriteOverlay finds
// no built-in template and returns null.
void Unit_Templates::RegisterTemplates() {
  TemplateLibrary::Register(WORKER_TEMPLATE, BuildWorker);
  TemplateLibrary::Register(VISITOR_TEMPLATE, BuildVisitor);
  TemplateLibrary::Register(SPRITE_OVERLAY_TEMPLATE, BuildSpriteOverlay);
}

}  // namespace thornveil

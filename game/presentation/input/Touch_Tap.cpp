/*
 * Takes real time off the tap cooldown each frame, then handles the touches that begin or end on
 * this surface. A press casts its ray at once but considers AutoBattler objects alone; a release
 * close to the press goes through Tap, which applies the cooldown, and considers the other tags.
 * DoRay picks the hit with the highest priority, and Dispatch raises that tag's event or calls a
 * Tap_Receiver. _buttonState tells DoRay which half of the gesture is running, so it is set before
 * the ray is cast.
 */
#include "game/presentation/input/Touch_Tap.hpp"

#include <algorithm>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/foundation/Scene_Modes.hpp"
#include "game/presentation/panels/ButtonFeedback.hpp"
#include "game/presentation/cutscenes/Cutscene.hpp"
#include "game/presentation/input/RapidTapFix.hpp"
#include "game/presentation/input/Tap_Parent_Object.hpp"
#include "game/presentation/input/Tap_Receiver.hpp"

namespace thornveil {

using namespace engine;

namespace {

// Named because code below tests for these priorities; the other rows need no special handling and
// carry plain numbers.
constexpr int AUTO_BATTLER = 100;
constexpr int FAKE_REWARD_CONFIRM = 19;
constexpr int REVIEWMAN_BUBBLE = 11;
constexpr int STATUE = 1;
constexpr int HOUSE_HEALING_UPGRADE_BUBBLE = -2;
constexpr int NEW_WORKER = -5;

struct TagRoute {
  std::string_view tag;
  int priority;
  Touch_Tap::OnTap* event;  // null: the owner's own handler answers
};

// Dispatch finds a row again by its priority, so each number must stay unique: with a repeated
// one, the first row's event would be raised for both tags. Numbers must also stay above
// NO_PRIORITY (-99), or DoRay could not pick the tag. Row order has no effect while the numbers
// differ.
const TagRoute ROUTES[] = {
    {"AutoBattler", AUTO_BATTLER, &Touch_Tap::onAutoBattlerTap},
    {"DecorationBonusBubble", 42, &Touch_Tap::onDecorationBonusBubbleTap},
    {"WorkerGroupBubble", 41, &Touch_Tap::onWorkerGroupBubbleTap},
    {"ShopMan", 40, &Touch_Tap::onShopManTap},
    {"AutoBattlerPack", 39, &Touch_Tap::onAutoBattlerPackManTap},
    {"FarmBubble", 38, &Touch_Tap::onFarmerManTap},
    {"Builder", 37, &Touch_Tap::onBuilderPackManTap},
    {"God", 36, &Touch_Tap::onGodBubbleTap},
    {"FreeGem", 35, &Touch_Tap::onFreeGemBubbleTap},
    {"PinkBean", 34, &Touch_Tap::onPinkBeanTap},
    {"Commander", 33, &Touch_Tap::onCommanderTap},
    {"AttackBoss", 32, &Touch_Tap::onAttackBossTap},
    {"Unbox", 30, &Touch_Tap::onUnboxTap},
    {"HotspringBubble", 29, &Touch_Tap::onHotspringTap},
    {"BossCompleteBubble", 27, &Touch_Tap::onBossCompleteBubbleTap},
    {"PortalEntrance", 26, &Touch_Tap::onPortalEntranceTap},
    {"MuseumTakedown", 24, &Touch_Tap::onMuseumTakedownBubbleTap},
    {"MuseumExit", 23, &Touch_Tap::onMuseumExitBubbleTap},
    {"DailyTextBubble", 21, &Touch_Tap::onDailyTextBubbleTap},
    {"FakeRewardConfirm", FAKE_REWARD_CONFIRM, &Touch_Tap::onFakeRewardConfirmTap},
    {"PetBubble", 18, &Touch_Tap::onPetBubbleTap},
    {"WisemanHealBubble", 17, &Touch_Tap::onWisemanHealBubbleTap},
    {"WisemanWorkerBubble", 16, &Touch_Tap::onWisemanWorkerBubbleTap},
    {"ExplorerWorkerBubble", 14, &Touch_Tap::onExplorerWorkerBubbleTap},
    {"IAPWorkerBubble", 13, &Touch_Tap::onIAPWorkerBubbleTap},
    {"WanderingWorkerBubble", 12, &Touch_Tap::onWanderingWorkerBubbleTap},
    {"ReviewmanBubble", REVIEWMAN_BUBBLE, nullptr},
    {"King", 10, &Touch_Tap::onKingTap},
    {"Portal", 9, &Touch_Tap::onPortalTap},
    {"HiringBoardSpecial", 8, &Touch_Tap::onHiringBoardObjectSpecialTap},
    {"HiringBoard", 7, &Touch_Tap::onHiringBoardObjectTap},
    {"Museum", 6, &Touch_Tap::onMuseumTap},
    {"DoubleSpeedMan", 5, &Touch_Tap::onDoubleSpeedManTap},
    {"AutoBattlerBubble", 4, &Touch_Tap::onAutoBattlerBubbleTap},
    {"Dungeon", 3, &Touch_Tap::onDungeonTap},
    {"DecorationBonus", 2, &Touch_Tap::onDecorationBonusTap},
    {"Statue", STATUE, &Touch_Tap::onStatueTap},
    {"DinoEgg", 0, &Touch_Tap::onDinoEggTap},
    {"EntranceReward", -1, &Touch_Tap::onEntranceRewardTap},
    {"HouseHealingUpgradeBubble", HOUSE_HEALING_UPGRADE_BUBBLE, nullptr},
    {"Artifact", -3, &Touch_Tap::onArtifactTap},
    {"WorkerTap", -4, &Touch_Tap::onWorkerTap},
    {"NewWorker", NEW_WORKER, nullptr},
};

// Follows the collider's Tap_Parent_Object link to its owner and looks for T there. A missing
// object, link, owner or component gives null, so callers test just the result.
template <class T>
T* OwnerComponent(GameObject* tapped) {
  auto* link = tapped ? tapped->GetComponent<Tap_Parent_Object>() : nullptr;
  GameObject* owner = link ? link->TargetObject() : nullptr;
  return owner ? owner->GetComponent<T>() : nullptr;
}

}  // namespace

int Touch_Tap::PriorityOf(std::string_view tag) {
  for (auto& r : ROUTES)
    if (r.tag == tag) return r.priority;
  return NO_PRIORITY;
}

Camera* Touch_Tap::Cam() const { return _camera ? _camera.Get() : Camera::Main(); }

glm::vec2 Touch_Tap::PointerPosition() {
  auto& touches = Input::Touches();
  return touches.empty() ? glm::vec2(0.0f) : touches.front().position;
}

bool Touch_Tap::ReachesSurface(glm::vec2 point) const {
  // With a Graphic of its own, this object must be the one hit; without one, the touch counts when
  // no graphic is hit at all.
  Graphic* hit = EventSystem::HitGraphic(Owner(), point);
  Graphic* own = gameObject().GetComponent<Graphic>();
  return own ? hit == own : hit == nullptr;
}

void Touch_Tap::Update() {
  if (_tapCooldown > 0.0f) _tapCooldown = std::max(0.0f, _tapCooldown - Game_Clock::RealDelta());
  // Copies: listeners may inject or reset input.
  std::vector<Touch> touches = Input::Touches();
  for (auto& t : touches)
    if (t.phase == TouchPhase::Began && ReachesSurface(t.position)) OnPointerDown();
  for (auto& t : touches)
    if (t.phase == TouchPhase::Ended && ReachesSurface(t.position)) OnPointerUp();
}

void Touch_Tap::OnPointerDown() {
  _buttonState = ButtonState::Down;
  glm::vec2 p = PointerPosition();
  DoRay({p.x, p.y, 0.0f}, true);
  _lastTapPosition = {p.x, p.y, 0.0f};
}

void Touch_Tap::OnPointerUp() {
  _buttonState = ButtonState::Up;
  glm::vec2 p = PointerPosition();
  // The limit is inclusive: a press at (100, 100) and a release at (130, 140) are exactly 50 apart
  // and still make a tap, while a release at (130, 141) counts as a drag and is dropped.
  if (glm::length(glm::vec2(_lastTapPosition.x, _lastTapPosition.y) - p) <= CHECK_TAP_DISTANCE) Tap(false);
}

void Touch_Tap::Tap(bool isPointerDown) {
  if (_tapCooldown > 0.0f) return;
  _tapCooldown = TAP_COOLDOWN;
  auto& touches = Input::Touches();
  if (touches.empty() || touches.front().phase != TouchPhase::Ended) return;
  glm::vec2 p = touches.front().position;
  DoRay({p.x, p.y, 0.0f}, isPointerDown);
}

void Touch_Tap::DoRay(glm::vec3 tapPosition, bool isPointerDown) {
  if (Cutscene::isUsing || RapidTapFix::IsTapBlockingNow()) return;
  Camera* cam = Cam();
  if (!cam) return;
  auto hits = Physics::RaycastAll(*cam, {tapPosition.x, tapPosition.y}, RAYCAST_DISTANCE);
  int best = NO_PRIORITY;
  GameObject* tapped = nullptr;
  for (auto& h : hits) {
    int p = PriorityOf(h.collider->Tag());
    // A press keeps AutoBattler hits only, and a release keeps everything else. A release over
    // AutoBattler (100), King (10) and Portal (9) therefore picks King.
    if ((p == AUTO_BATTLER) != isPointerDown) continue;
    // Strictly greater, so the first hit wins a tie, and a collider with an unknown tag, at -99,
    // never becomes the tapped object.
    if (p > best) {
      best = p;
      tapped = h.gameObject;
    }
  }
  if (tapped && _buttonState == ButtonState::Down)
    if (auto* feedback = tapped->GetComponent<ButtonFeedback>()) feedback->TapDown();
  if (_buttonState == ButtonState::Down && !isPointerDown) return;
  // Tested after the feedback, so in this mode a pressed object still reacts visibly but no event
  // is raised.
  if (Scene_Modes::isGodModeUsing) return;
  Dispatch(best, tapped);
  if (isPointerDown || best == FAKE_REWARD_CONFIRM) return;
  // Reached on a release even when no tagged object was hit. The camera is fetched again because
  // the listeners just run by Dispatch may have removed or replaced it.
  if ((cam = Cam())) onAnyTap.Raise(cam->ScreenToWorldPoint(tapPosition));
}

void Touch_Tap::Dispatch(int priority, GameObject* tapped) {
  if (priority == NO_PRIORITY || !tapped) return;
  switch (priority) {
    case REVIEWMAN_BUBBLE:
      if (auto* review = OwnerComponent<Tap_Receiver>(tapped)) review->TapMe();
      return;
    case NEW_WORKER:
      if (auto* recruit = OwnerComponent<Tap_Receiver>(tapped)) recruit->TapMe();
      return;
    case HOUSE_HEALING_UPGRADE_BUBBLE:
      // The building itself carries the tag as well as its bubble: either leads to its answer.
      if (auto* building = OwnerComponent<Tap_Receiver>(tapped))
        building->TapMe();
      else if (auto* self = tapped->GetComponent<Tap_Receiver>())
        self->TapMe();
      return;
    default: break;
  }
  for (auto& r : ROUTES) {
    if (r.priority != priority || !r.event) continue;
    r.event->Raise(tapped);
    // Clears the cooldown that Tap has just started, so the next release is accepted at once
    // instead of after 0.4 seconds.
    if (priority == STATUE) _tapCooldown = 0.0f;
    return;
  }
}

}  // namespace thornveil

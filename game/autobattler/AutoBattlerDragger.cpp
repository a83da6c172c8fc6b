/*
 * Carries a fighter from a card or from the grid to a cell. OnDragStart stores what is dragged and
 * raises _isDragging; from then on Update moves the picture and, when the finger lifts, hands the
 * release point to OnDragStopAt. That either cancels over the cards or asks the battle controller
 * to spawn the fighter in the cell ChooseCell found. The card row is disabled at the start and
 * enabled again at the stop, so the two belong in pairs.
 */
#include "game/autobattler/AutoBattlerDragger.hpp"

#include <cmath>
#include <optional>

#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/autobattler/AutoBattlerHandler.hpp"
#include "game/autobattler/AutoBattlerPanel.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"

namespace thornveil {

using State = AutoBattlerController::State;

namespace {

engine::ScrollRect* CardRow() {
  const AutoBattlerPanel* panel = AutoBattlerPanel::Instance.Get();
  return panel ? panel->UnitScrollRect() : nullptr;
}

engine::Camera* GameCamera() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  engine::Camera* camera = holder ? holder->Camera() : nullptr;
  return camera ? camera : engine::Camera::Main();
}

// The ground (y = 0) under a screen point; the camera's own point when its ray never meets it.
glm::vec3 GroundPoint(glm::vec2 screenPoint) {
  const engine::Camera* camera = GameCamera();
  if (!camera) return glm::vec3(0.0f);
  const engine::Ray ray = camera->ScreenPointToRay(screenPoint);
  // A ray almost level with the ground would make the division below blow up, so the point under
  // the ray's origin is used.
  if (std::fabs(ray.direction.y) < 1e-6f) return {ray.origin.x, 0.0f, ray.origin.z};
  // Solves for the distance at which the ray's height is 0. From height 10 with a direction.y of
  // -0.5 that distance is 20.
  glm::vec3 p = ray.GetPoint(-ray.origin.y / ray.direction.y);
  p.y = 0.0f;
  return p;
}

}  // namespace

void AutoBattlerDragger::Start() {
  Instance.Claim(this);
  // With no image, _rectTransform stays empty and PlacePicture moves this object over the ground
  // instead.
  if (engine::Image* image = _image.Get())
    _rectTransform = engine::Handle<engine::RectTransform>(engine::RectTransform::Of(image->gameObject()));
  ShowPicture(false);
}

void AutoBattlerDragger::Update() {
  if (_isDragging) OnDragUpdate();
}

glm::vec2 AutoBattlerDragger::PointerPosition() {
  const auto& touches = engine::Input::Touches();
  return touches.empty() ? glm::vec2(0.0f) : touches.front().position;
}

void AutoBattlerDragger::ShowPicture(bool isShown) {
  if (engine::Image* image = _image.Get()) image->gameObject().SetActive(isShown);
}

void AutoBattlerDragger::PlacePicture(glm::vec2 screenPoint) {
  engine::RectTransform* rect = _rectTransform.Get();
  if (!rect) {
    gameObject().transform().SetPosition(GroundPoint(screenPoint));
    return;
  }
  // The picture's anchor is its parent's top left; canvas units are the parent's pixels over its scale.
  engine::Rect parentRect;
  float scale = 1.0f;
  if (engine::GameObject* parent = rect->gameObject().Parent())
    if (engine::RectTransform* parentTransform = engine::RectTransform::Of(*parent))
      parentTransform->Resolve(parentRect, scale);
  if (scale <= 0.0f) scale = 1.0f;
  rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
  // With the parent's corner at (100, 0) and a scale of 2, the screen point (300, 200) becomes
  // (100, 100).
  rect->anchoredPosition = (screenPoint - parentRect.Min()) / scale;
}

void AutoBattlerDragger::OnDragStart(GodModePowerButtonAnimation* godModePowerButtonAnimation,
                                     const AutoBattlerData* autoBattlerData, int, engine::SpritePtr sprite,
                                     AutoBattlerHandler* autoBattlerHandler) {
  _godModePowerButtonAnimation = engine::Handle<GodModePowerButtonAnimation>(godModePowerButtonAnimation);
  // Kept as a plain pointer until the next drag replaces it, so the record has to outlive the
  // drag.
  _autoBattlerData = autoBattlerData;
  _autoBattlerHandler = engine::Handle<AutoBattlerHandler>(autoBattlerHandler);
  _isDragging = true;
  if (engine::Image* image = _image.Get()) {
    image->sprite = std::move(sprite);
    ShowPicture(true);
  }
  if (BouncyAnimation* bounce = _bouncyAnimation.Get()) bounce->PlayBouncyNow();
  // The first frame puts the picture under the finger; the offset comes with the follow.
  PlacePicture(PointerPosition());
  if (SFX_Controller* sfx = SFX_Controller::Instance.Get()) sfx->PlayDragStart(glm::vec3(0.0f));
  if (godModePowerButtonAnimation) godModePowerButtonAnimation->PlayDrag();
  if (engine::ScrollRect* row = CardRow()) row->SetEnabled(false);
}

void AutoBattlerDragger::OnDragUpdate() {
  const glm::vec2 pointer = PointerPosition();
  // Y grows downward, so subtracting lifts the picture clear of the finger: a pointer at (400,
  // 300) shows it at (400, 205). The drop below uses the release point without this offset.
  PlacePicture(_rectTransform ? pointer - glm::vec2(0.0f, DRAG_OFFSET) : pointer);
  glm::vec2 released;
  if (engine::Input::PrimaryReleasedThisFrame(&released)) OnDragStopAt(released);
}

void AutoBattlerDragger::OnDragStop() { OnDragStopAt(PointerPosition()); }

AutoBattlerDragger::Drop AutoBattlerDragger::ChooseCell(glm::vec2 screenPoint) const {
  const AutoBattlerController* battle = AutoBattlerController::Instance.Get();
  if (!battle) return {};
  const glm::vec3 point = GroundPoint(screenPoint);
  if (AutoBattlerController::isTrainingGround) {
    engine::GameObject* cell = battle->GetAnyGridFromPosition(point, true, nullptr, 0.0f, false);
    // On the training ground the side follows the cell that was hit. A miss counts as the player's
    // side, and the test also keeps a null cell from reaching IsPlayerGrid.
    return {cell, !cell || battle->IsPlayerGrid(cell)};
  }
  if (battle->CurrentState() == State::Battle)
    return {battle->GetAnyGridFromPosition(point, true, nullptr, 0.0f, true), true};
  return {battle->GetGridFromPosition(point, true, true), true};
}

void AutoBattlerDragger::OnDragStopAt(glm::vec2 screenPoint) {
  // Card row, button and picture are reset before the branches, because the placing branch can
  // return early.
  if (engine::ScrollRect* row = CardRow()) row->SetEnabled(true);
  if (GodModePowerButtonAnimation* press = _godModePowerButtonAnimation.Get()) press->PlayRelease();
  _isDragging = false;
  _stopDragPosition = {screenPoint.x, screenPoint.y, 0.0f};
  ShowPicture(false);
  AutoBattlerController* battle = AutoBattlerController::Instance.Get();
  AutoBattlerPanel* panel = AutoBattlerPanel::Instance.Get();
  const AutoBattlerHandler* handler = _autoBattlerHandler.Get();
  const bool isFromWorld = handler && handler->isTapFromWorld;
  const bool isLocked = battle && battle->IsChangeUnitLocked();
  auto* log = AutoBattlerController::PlacementLog();
  // While IsChangeUnitLocked holds, a release over the cards does not cancel but goes on to the
  // placing branch.
  if (IsHoverOnUI(screenPoint) && !isLocked && panel) {
    CancelPower();
    // Only a fighter lifted from the grid goes back to its card; one dragged from a card is
    // deducted further down, once it is placed.
    if (isFromWorld && _autoBattlerData) panel->IncreaseAmount(_autoBattlerData->character);
    if (log && _autoBattlerData) log->drops.push_back({_autoBattlerData->character, -1, true, !isFromWorld, false});
  } else {
    if (!battle || !panel || !_autoBattlerData) return;
    const Drop drop = ChooseCell(screenPoint);
    const bool isPlaced =
        battle->SpawnUnit(drop.isPlayerSide, drop.cell, _autoBattlerData->character, std::nullopt, false);
    // The deduction waits for SpawnUnit to succeed, so a refused drop leaves the card's amount as
    // it was.
    if (isPlaced && !isFromWorld) panel->DecreaseAmount(_autoBattlerData->character);
    if (log)
      log->drops.push_back(
          {_autoBattlerData->character, battle->CellIndex(drop.cell), drop.isPlayerSide, !isFromWorld, isPlaced});
  }
  // Runs after a cancel and after a placing attempt, even a refused one. The panel is not null
  // here: the first branch tests it and the second returns without it.
  panel->CheckReadyToFight();
}

void AutoBattlerDragger::CancelPower() {
  _isDragging = false;
  ShowPicture(false);
}

bool AutoBattlerDragger::IsHoverOnUI() const { return IsHoverOnUI(PointerPosition()); }

bool AutoBattlerDragger::IsHoverOnUI(glm::vec2 screenPoint) const {
  // Goes through the whole hit list, so a card panel element counts even when something on another
  // layer is hit first.
  for (const auto& hit : engine::EventSystem::RaycastAll(Owner(), screenPoint))
    if (hit.layer == CARD_PANEL_LAYER) return true;
  return false;
}

}  // namespace thornveil

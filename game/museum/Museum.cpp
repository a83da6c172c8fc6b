/*
 * Registers the museum in two instance slots and installs the hooks through which the request
 * panel and the carriers reach it. Other methods uncover its fog and pass its progress on to the
 * tutorial when one exists.
 */
#include "game/museum/Museum.hpp"

#include <functional>

#include "game/king/Request_Panel.hpp"
#include "game/presentation/tutorial/Tutorial.hpp"
#include "game/units/Worker.hpp"
#include "game/world/Fog_Of_War_Object_SetActive.hpp"

namespace thornveil {

void Museum::Awake() {
  Instance.Claim(this);
  Current.Claim(this);
  Request_Panel::museumExplorerTakeDown = std::function<void()>([] {
    if (Museum* museum = Instance.Get()) museum->ExplorerTakeDown();
  });
  // Looks the museum up on each call, so carriers get no position while there is no museum or no
  // delivery spot.
  Worker::museumDeliveryPosition = []() -> std::optional<glm::vec3> {
    const Museum* museum = Instance.Get();
    const engine::GameObject* spot = museum ? museum->deliveryPosition.Get() : nullptr;
    if (!spot) return std::nullopt;
    return spot->transform().Position();
  };
}

void Museum::OnDestroy() {
  // Checked before the slot is released, since afterwards this museum could no longer tell that
  // the hook was its own.
  if (Instance.Get() == this) Request_Panel::museumExplorerTakeDown = std::function<void()>();
  Instance.Release(this);
  Current.Release(this);
}

bool Museum::IsRevealed() const {
  const Fog_Of_War_Object_SetActive* fog = fog_Of_War_Object_SetActive.Get();
  return !fog || fog->IsRevealed();
}

void Museum::RevealFogOfWar() {
  if (IsRevealed()) return;
  // No null check is needed here, because IsRevealed already returns true for missing fog.
  fog_Of_War_Object_SetActive->SetRendererActive(true, true);
}

glm::vec3 Museum::TakeDownBubblePosition() const {
  // Without a bubble the world origin is returned, not the museum's position.
  return takeDownBubble ? takeDownBubble->transform().Position() : glm::vec3(0.0f);
}

void Museum::CheckMuseumTutorial() {
  if (Tutorial::Instance) Tutorial::Instance->OnMuseumReady();
}

void Museum::OnRevealed() {
  if (Tutorial::Instance) Tutorial::Instance->OnExplorerHired();
}

}  // namespace thornveil

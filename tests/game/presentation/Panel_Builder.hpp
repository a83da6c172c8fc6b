#pragma once
// Builds small panels for presentation tests: a root with the panel component, a body that
// the panel switches, and a close button inside the body.
#include <string>

#include "engine/core/Object.hpp"
#include "engine/ui/Ui.hpp"
#include "game/presentation/panels/Base_Panel.hpp"

namespace thornveil::testing {

inline engine::GameObject* MakeCanvas(const std::string& name = "Canvas", int order = 0) {
  auto* o = engine::GameObject::Create(name);
  o->AddComponent<engine::Canvas>()->sortingOrder = order;
  o->AddComponent<engine::CanvasScaler>();
  engine::RectTransform::Of(*o);
  return o;
}

inline engine::Button* MakeButton(engine::GameObject* parent, const std::string& name, glm::vec2 pos = {0, 0},
                                  glm::vec2 size = {200, 100}) {
  auto* o = engine::GameObject::Create(name, parent);
  engine::RectTransform::Of(*o)->Place({0.5f, 0.5f}, pos, size);
  o->AddComponent<engine::Image>();
  return o->AddComponent<engine::Button>();
}

// Fills the panel's fields before it wakes, as scene data would.
template <class T>
T* MakePanel(engine::GameObject* parent, const std::string& name, engine::Button** closeOut = nullptr) {
  auto* root = engine::GameObject::Create(name, parent, false);
  engine::RectTransform::Of(*root)->Stretch();
  auto* body = engine::GameObject::Create("Body", root);
  engine::RectTransform::Of(*body)->Stretch();
  body->AddComponent<engine::Image>();
  auto* close = MakeButton(body, "Close", {400, -800});
  auto* panel = root->AddComponent<T>();
  panel->objsPanel = {engine::Handle<engine::GameObject>(body)};
  panel->objsPanelToHide = {engine::Handle<engine::GameObject>(body)};
  panel->btnsClose = std::make_shared<Base_Panel::CloseButtons>(Base_Panel::CloseButtons{engine::Handle<engine::Button>(close)});
  if (closeOut) *closeOut = close;
  root->SetActive(true);
  return panel;
}

}  // namespace thornveil::testing

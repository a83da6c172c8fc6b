/*
 * IsShown, TextOf and Click look their path up anew on each call and answer false or nullopt when
 * it names nothing.
 */
#include "engine/ui/UiQuery.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Text.hpp"

namespace thornveil::engine {

GameObject* UiQuery::Find(const Engine& engine, std::string_view path) { return engine.Find(path); }

bool UiQuery::IsShown(const Engine& engine, std::string_view path) {
  auto* o = Find(engine, path);
  return o && o->ActiveInHierarchy();
}

std::optional<std::string> UiQuery::TextOf(const Engine& engine, std::string_view path) {
  auto* o = Find(engine, path);
  if (!o) return std::nullopt;
  auto* t = o->GetComponentInChildren<Text>(true);
  if (!t) return std::nullopt;
  // An empty text yields an empty string; nullopt means no object or no Text was found.
  return t->Shown();
}

bool UiQuery::Click(const Engine& engine, std::string_view path) {
  auto* o = Find(engine, path);
  if (!o) return false;
  auto* s = o->GetComponent<Selectable>();
  // OnClick runs last and its own answer is returned.
  return s && s->IsInteractable() && s->OnClick();
}

}  // namespace thornveil::engine

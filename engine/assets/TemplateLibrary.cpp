/*
 * Maps asset keys to builder functions and runs a builder each time a template is instantiated.
 * Register also enters the key in the asset service, so a template loaded from there carries the
 * key that Instantiate looks up here.
 */
#include "engine/assets/TemplateLibrary.hpp"

#include <map>

#include "engine/core/RunState.hpp"

namespace thornveil::engine {

namespace {
std::map<std::string, TemplateLibrary::Builder>& Builders() {
  static std::map<std::string, TemplateLibrary::Builder> b;
  return b;
}
}  // namespace

void TemplateLibrary::Register(const std::string& key, Builder builder, bool withAnimator) {
  Builders()[key] = std::move(builder);
  AssetService::RegisterTemplate(key, withAnimator);
}
bool TemplateLibrary::Has(const std::string& key) { return Builders().count(key) != 0; }
std::vector<std::string> TemplateLibrary::Keys() {
  std::vector<std::string> keys;
  for (auto& [key, builder] : Builders()) keys.push_back(key);
  return keys;
}
// Clears the builders only; the asset service's catalogue has its own reset.
void TemplateLibrary::Reset() { Builders().clear(); }

namespace {
// A fresh run starts with no template builders.
[[maybe_unused]] const bool g_resetRegistered = (RunState::OnReset([] { TemplateLibrary::Reset(); }), true);
}  // namespace

GameObject* TemplateLibrary::Instantiate(const Template* t, GameObject* parent, bool active) {
  if (!t) return nullptr;
  auto it = Builders().find(t->key);
  // Register accepts an empty builder, and calling an empty std::function would throw, so it
  // counts as no builder.
  if (it == Builders().end() || !it->second) return nullptr;
  GameObject* root = GameObject::Create(t->key, parent, false);
  it->second(*root);
  if (active) root->SetActive(true);
  return root;
}

}  // namespace thornveil::engine

#pragma once
// Templates as C++ builders registered under asset keys. Registering a builder makes its key
// known to the asset service, so a template reference to it loads; Instantiate builds a fresh
// root (inactive while the builder fills it, so every field is set before the object wakes).
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Assets.hpp"
#include "engine/core/Object.hpp"

namespace thornveil::engine {

class TemplateLibrary {
 public:
  using Builder = std::function<void(GameObject& root)>;

  static void Register(const std::string& key, Builder builder, bool withAnimator = false);
  static bool Has(const std::string& key);
  // Every registered key, in key order.
  static std::vector<std::string> Keys();
  static void Reset();

  // Null when the template is missing or has no builder.
  static GameObject* Instantiate(const Template* t, GameObject* parent = nullptr, bool active = true);
};

}  // namespace thornveil::engine

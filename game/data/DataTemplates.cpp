/*
 * Builds the list of template keys once and registers a simple sprite builder for those that the
 * TemplateLibrary does not have yet. Keys supplies the names, and RegisterPlaceholders turns each
 * into a builder that runs later, when an object is made from the template.
 */
#include "game/data/DataTemplates.hpp"

#include <cstdio>

#include "engine/anim/Animator.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace thornveil {

const std::vector<std::string>& DataTemplates::Keys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k = {"template_tree",
                                  "template_bush",
                                  "template_rock",
                                  "template_marble",
                                  "template_construction_pile",
                                  "template_x_action_bubble",
                                  "template_sprite_overlay",
                                  "template_debug_collider_sphere",
                                  "template_debug_collider_box",
                                  "template_projectile_arrow",
                                  "template_particle_area_hit",
                                  "template_dino_fighter_style_2",
                                  "template_dino_fighter_style_3"};
    // Numbers are padded to three digits, so n = 7 gives "template_beast_007"; the controller name
    // cut from the key below keeps the same digits.
    for (int n = 1; n <= 12; ++n) {
      char name[32];
      std::snprintf(name, sizeof name, "template_beast_%03d", n);
      k.emplace_back(name);
    }
    // The grid cells a boss covers in battle.
    for (const char* boss : {"002", "009", "010", "011", "012"})
      k.push_back(std::string("template_slot_claimer_beast_") + boss);
    return k;
  }();
  return keys;
}

void DataTemplates::RegisterPlaceholders() {
  for (const auto& key : Keys()) {
    if (engine::TemplateLibrary::Has(key)) continue;
    // The builder holds its own copy of the key, as it is called after this loop has moved on.
    engine::TemplateLibrary::Register(key, [key](engine::GameObject& root) {
      root.AddComponent<engine::SpriteRenderer>()->spriteKey = key;
      // A beast's stand-in carries its controller, so whoever places it can show its frames.
      const std::string beast = "template_beast_";
      // The prefix must sit at position 0, so "template_slot_claimer_beast_002" gets no animator,
      // while "template_beast_002" gets the controller "anim_beast_002".
      if (key.rfind(beast, 0) == 0)
        root.AddComponent<engine::Animator>()->runtimeAnimatorController = std::make_shared<engine::AnimatorController>(
            engine::AnimatorController{"anim_beast_" + key.substr(beast.size())});
    });
  }
}

}  // namespace thornveil

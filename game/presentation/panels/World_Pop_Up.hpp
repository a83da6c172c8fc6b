#pragma once
// Floating texts at world points. Pop-ups are reused and never destroyed; the pool only grows to
// the most shown at once.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/Assets.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "game/presentation/panels/World_Pop_Up_Content.hpp"

namespace thornveil {

class World_Pop_Up : public engine::Component {
 public:
  engine::TemplatePtr popUpTemplate;
  engine::Handle<engine::GameObject> spawnParent;

  void ShowWorldPopUp(glm::vec3 popPosition, const std::string& text, engine::SpritePtr sprite, float showTimer);

  const std::vector<engine::Handle<World_Pop_Up_Content>>& FreePopUps() const { return free_; }
  const std::vector<engine::Handle<World_Pop_Up_Content>>& UsingPopUps() const { return using_; }

 private:
  void HandBack(World_Pop_Up_Content* content);

  std::vector<engine::Handle<World_Pop_Up_Content>> free_;
  std::vector<engine::Handle<World_Pop_Up_Content>> using_;
};

}  // namespace thornveil

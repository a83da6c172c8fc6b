/*
 * Shows floating texts from a pool. ShowWorldPopUp takes a free content, or makes one from the
 * template when none is free, and enters it in the using list. When its time ends the content
 * calls back, and HandBack moves it to the free list, ready for the next text.
 */
#include "game/presentation/panels/World_Pop_Up.hpp"

#include <algorithm>

#include "engine/assets/TemplateLibrary.hpp"

namespace thornveil {

void World_Pop_Up::ShowWorldPopUp(glm::vec3 popPosition, const std::string& text, engine::SpritePtr sprite,
                                  float showTimer) {
  // Handles whose object is gone are dropped first, so the front one can be used without a null
  // check.
  std::erase_if(free_, [](auto& h) { return !h; });
  World_Pop_Up_Content* content = nullptr;
  if (!free_.empty()) {
    content = free_.front().Get();
    free_.erase(free_.begin());
    content->transform().SetPosition(popPosition);
  } else {
    engine::GameObject* parent = spawnParent ? spawnParent.Get() : &gameObject();
    engine::GameObject* copy = engine::TemplateLibrary::Instantiate(popUpTemplate.get(), parent, false);
    if (!copy) return;
    copy->transform().SetPosition(popPosition);
    content = copy->GetComponentInChildren<World_Pop_Up_Content>(true);
    if (!content) return;
  }
  using_.emplace_back(content);
  content->Show(text, std::move(sprite), showTimer, [this, h = engine::Handle<World_Pop_Up_Content>(content)] {
    if (h) HandBack(h.Get());
  });
}

void World_Pop_Up::HandBack(World_Pop_Up_Content* content) {
  auto it = std::find_if(using_.begin(), using_.end(), [&](auto& h) { return h.Raw() == content; });
  if (it == using_.end()) return;
  using_.erase(it);
  free_.emplace_back(content);
}

}  // namespace thornveil

#include "game/scenes/Template_Kit.hpp"

#include "engine/loc/Localize.hpp"

namespace thornveil {

using namespace engine;

Text* Template_Kit::Label(GameObject& parent, const std::string& text, float size, Color color) {
  GameObject* l = GameObject::Create("Label", &parent);
  RectTransform::Of(*l)->Stretch();
  auto* t = l->AddComponent<Text>();
  t->SetText(text);
  t->fontSize = size;
  t->color = color;
  return t;
}

Text* Template_Kit::Keyed(GameObject& parent, const char* key, float size, Color color) {
  return Localize::Attach(Label(parent, "", size, color), key);
}

}  // namespace thornveil

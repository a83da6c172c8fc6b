/*
 * Builds the shared frame of the overlays: a root canvas holding a stretched backdrop and a placed
 * card, both children of the root. Create returns root and card so the caller can attach its
 * component to one and captions to the other through Caption.
 */
#include "engine/sdk/OverlayCard.hpp"

namespace thornveil::engine {

OverlayCard OverlayCard::Create(const char* name, Color backdrop, glm::vec2 cardAnchor, glm::vec2 cardSize) {
  OverlayCard made;
  made.root = GameObject::Create(name, nullptr, false);
  // A scene change will not remove the card, so its user must destroy the root when done.
  DontDestroyOnLoad(made.root);
  RectTransform::Of(*made.root)->Stretch();
  made.root->AddComponent<Canvas>()->sortingOrder = 1000;
  made.root->AddComponent<CanvasScaler>();
  GameObject* back = GameObject::Create("Back", made.root);
  RectTransform::Of(*back)->Stretch();
  back->AddComponent<Image>()->color = backdrop;
  made.card = GameObject::Create("Card", made.root);
  RectTransform::Of(*made.card)->Place(cardAnchor, {0, 0}, cardSize);
  made.card->AddComponent<Image>()->color = {0.96f, 0.91f, 0.78f, 1.0f};
  return made;
}

Text* OverlayCard::Caption(GameObject* parent, const char* name, glm::vec2 anchor, glm::vec2 size, float fontSize,
                           Color color, const std::string& text) {
  GameObject* o = GameObject::Create(name, parent);
  RectTransform::Of(*o)->Place(anchor, {0, 0}, size);
  auto* t = o->AddComponent<Text>();
  t->fontSize = fontSize;
  t->color = color;
  t->alignment = TextAnchor::MiddleCenter;
  t->SetText(text);
  return t;
}

}  // namespace thornveil::engine

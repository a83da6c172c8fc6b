/*
 * Makes the small interface pieces that scene panels are assembled from: placed objects, labels,
 * skinned images and buttons. CaptionButton combines the others, using Place for the object, the
 * colour match in ButtonFor for its picture and Label for the caption. The helpers in
 * template_kit_y_up only flip the sign of y and pass on to the same functions, so both styles of
 * layout give the same objects.
 */
#include "game/scenes/Template_Kit.hpp"

#include <memory>

#include "engine/loc/Localize.hpp"

namespace thornveil {

using namespace engine;

// The text goes on a new child object, so the parent can carry an image of its own and hold
// several labels.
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

Image* Template_Kit::Skin(Image* image, const char* picture) {
  if (!image) return image;
  image->sprite = std::make_shared<Sprite>(Sprite{"ui", picture});
  // White leaves the picture untinted, while the image's existing alpha is kept so a faded image
  // stays faded.
  image->color = {1.0f, 1.0f, 1.0f, image->color.a};
  return image;
}

// Picks the smallest squared distance over red, green and blue; alpha is ignored. For {0.5, 0.5,
// 0.5} grey scores 0.005 and blue about 0.089, so button_grey is chosen. On a tie the earlier
// entry wins.
const char* Template_Kit::ButtonFor(Color c) {
  struct Choice {
    Color color;
    const char* picture;
  };
  static constexpr Choice CHOICES[] = {{MOSS, "button_green"},
                                       {BERRY, "button_red"},
                                       {{0.93f, 0.68f, 0.2f, 1.0f}, "button_gold"},
                                       {INK, "button_dark"},
                                       {{0.55f, 0.5f, 0.45f, 1.0f}, "button_grey"},
                                       {{0.3f, 0.47f, 0.72f, 1.0f}, "button_blue"}};
  const Choice* best = &CHOICES[0];
  float bestDistance = 1e9f;
  for (const Choice& choice : CHOICES) {
    float dr = c.r - choice.color.r, dg = c.g - choice.color.g, db = c.b - choice.color.b;
    float d = dr * dr + dg * dg + db * db;
    if (d < bestDistance) {
      bestDistance = d;
      best = &choice;
    }
  }
  return best->picture;
}

GameObject* Template_Kit::Place(const std::string& name, GameObject& parent, glm::vec2 position, glm::vec2 size,
                                bool active) {
  GameObject* o = GameObject::Create(name, &parent, active);
  // Anchored to the parent's middle, so position {0, 0} is its centre whatever the parent's size.
  RectTransform::Of(*o)->Place({0.5f, 0.5f}, position, size);
  return o;
}

Image* Template_Kit::Fill(GameObject& o, Color color) {
  auto* i = o.AddComponent<Image>();
  i->color = color;
  return i;
}

Button* Template_Kit::CaptionButton(const std::string& name, GameObject& parent, glm::vec2 position, glm::vec2 size,
                                    Color color, Text** captionOut) {
  GameObject* o = Place(name, parent, position, size);
  SkinButton(o->AddComponent<Image>(), color);
  Text* caption = Label(*o, "", 44, Color::White());
  if (captionOut) *captionOut = caption;
  return o->AddComponent<Button>();
}

namespace template_kit_y_up {

// A y of 470, high in a y-up layout, becomes -470 on the canvas. Mixing this helper with
// Template_Kit::Place mirrors a piece vertically.
engine::GameObject* Place(const char* name, engine::GameObject& parent, glm::vec2 position, glm::vec2 size,
                          bool active) {
  return Template_Kit::Place(name, parent, {position.x, -position.y}, size, active);
}

engine::Button* MakeButton(const char* name, engine::GameObject& parent, glm::vec2 position, glm::vec2 size,
                           engine::Color color, engine::Text** captionOut) {
  return Template_Kit::CaptionButton(name, parent, {position.x, -position.y}, size, color, captionOut);
}

engine::Button* CloseButton(engine::GameObject& parent, glm::vec2 position) {
  engine::Button* close = MakeButton("Close", parent, position, {90, 90}, Template_Kit::BERRY);
  // A second label beside the button's own caption, which stays empty.
  Template_Kit::Label(close->gameObject(), "X", 48, engine::Color::White());
  return close;
}

}  // namespace template_kit_y_up

}  // namespace thornveil

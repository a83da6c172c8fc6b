#pragma once

#include <string>

#include "engine/core/Object.hpp"
#include "engine/ui/Ui.hpp"

namespace thornveil {

// The look shared by the panels the scenes build: one palette and the labels on them.
struct Template_Kit {
  static constexpr engine::Color PAPER{0.96f, 0.91f, 0.78f, 1.0f};
  static constexpr engine::Color INK{0.25f, 0.16f, 0.08f, 1.0f};
  static constexpr engine::Color MOSS{0.29f, 0.56f, 0.27f, 1.0f};
  static constexpr engine::Color BERRY{0.78f, 0.16f, 0.16f, 1.0f};

  // The pictures the panels are dressed in (the "ui" atlas; frames and buttons stretch with their
  // corners kept).
  static constexpr const char* WINDOW = "panel_window";
  static constexpr const char* BOARD = "panel_bar";
  static constexpr const char* SLOT = "slot";
  static constexpr const char* SLOT_DARK = "slot_dark";
  static constexpr const char* NOTE = "bubble_note";
  static constexpr const char* BAR_FRAME = "bar_frame";
  static constexpr const char* BAR_FILL_GREEN = "bar_fill_green";
  static constexpr const char* BADGE = "badge_red";

  // Dresses an image in one of those pictures, shown in its own colours.
  static engine::Image* Skin(engine::Image* image, const char* picture);
  // The button picture that matches a caption colour: the kit's green, red, gold, ink, grey or blue.
  static const char* ButtonFor(engine::Color color);
  // An image dressed as the button of that colour.
  static engine::Image* SkinButton(engine::Image* image, engine::Color color) { return Skin(image, ButtonFor(color)); }

  // An object placed on its parent by its centre: positions are canvas units, y down.
  static engine::GameObject* Place(const std::string& name, engine::GameObject& parent, glm::vec2 position,
                                   glm::vec2 size, bool active = true);
  // An image of one flat colour on the object.
  static engine::Image* Fill(engine::GameObject& o, engine::Color color);

  // A text stretched over its parent.
  static engine::Text* Label(engine::GameObject& parent, const std::string& text, float size, engine::Color color);
  // A label that shows a text key and follows the player's language.
  static engine::Text* Keyed(engine::GameObject& parent, const char* key, float size, engine::Color color);
  // A skinned button placed by its centre (canvas units, y down) with an empty white caption,
  // handed back through captionOut when asked for.
  static engine::Button* CaptionButton(const std::string& name, engine::GameObject& parent, glm::vec2 position,
                                       glm::vec2 size, engine::Color color, engine::Text** captionOut = nullptr);
};

// The kit's placing helpers for layouts written with y up (the canvas counts y down); a file of
// such layouts brings them in with using-declarations.
namespace template_kit_y_up {
engine::GameObject* Place(const char* name, engine::GameObject& parent, glm::vec2 position, glm::vec2 size,
                          bool active = true);
engine::Button* MakeButton(const char* name, engine::GameObject& parent, glm::vec2 position, glm::vec2 size,
                           engine::Color color, engine::Text** captionOut = nullptr);
// A window's close button: "Close", a berry square with its white X.
engine::Button* CloseButton(engine::GameObject& parent, glm::vec2 position);
}  // namespace template_kit_y_up

}  // namespace thornveil

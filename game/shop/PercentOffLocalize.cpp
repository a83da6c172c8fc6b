/*
 * Writes the translated "sale_off" pattern with the percentage filled in on each enable, so a
 * changed percentage shows only at the next one.
 */
#include "game/shop/PercentOffLocalize.hpp"

#include <string>

#include "engine/loc/Localization.hpp"

namespace thornveil {

void PercentOffLocalize::OnEnable() {
  if (engine::Text* text = _text.Get())
    text->SetText(
        engine::Localization::Format(engine::Localization::GetTranslation("sale_off"), {std::to_string(_percent)}));
}

}  // namespace thornveil

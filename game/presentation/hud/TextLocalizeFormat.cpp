#include "game/presentation/hud/TextLocalizeFormat.hpp"

#include "engine/loc/Localization.hpp"

namespace thornveil {

using namespace engine;

// A term nobody wrote leaves the text as it was rather than blanking it.
void TextLocalizeFormat::OnEnable() {
  if (!_text || _localizeKey.empty() || _strings.empty() || !Localization::HasTerm(_localizeKey)) return;
  _text->SetText(Localization::Format(Localization::GetTranslation(_localizeKey), _strings));
}

}  // namespace thornveil

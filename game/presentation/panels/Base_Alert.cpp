/*
 * Show turns the root on along with one of the two variants, so a repeat call can switch between
 * count and dot without a Hide in between.
 */
#include "game/presentation/panels/Base_Alert.hpp"

namespace thornveil {

void Base_Alert::Show(const std::string& text, bool isOneAmount) {
  if (objAlert) objAlert->SetActive(true);
  if (_alertAmountObject) _alertAmountObject->SetActive(!isOneAmount);
  if (_alertJustOneObject) _alertJustOneObject->SetActive(isOneAmount);
  if (_alertCountText && !text.empty()) _alertCountText->SetText(text);
}

void Base_Alert::Hide() {
  if (objAlert) objAlert->SetActive(false);
}

}  // namespace thornveil

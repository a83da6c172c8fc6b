/*
 * Gives the endings "s" and "es" when the current language is exactly "English", and empty text
 * otherwise.
 */
#include "game/foundation/GetAmountS.hpp"

#include "engine/loc/Localization.hpp"

namespace thornveil {

std::string GetAmountS::GetS() { return engine::Localization::CurrentLanguage() == "English" ? "s" : ""; }
std::string GetAmountS::GetES() { return engine::Localization::CurrentLanguage() == "English" ? "es" : ""; }

}  // namespace thornveil

#pragma once
// Number and currency formatting for the device's culture. The game carries its own table for
// the cultures of its languages, so texts never depend on which system locales are installed.
#include <optional>
#include <string>
#include <string_view>

namespace thornveil::engine {

class Culture {
 public:
  // "en-US", "fr", or empty for the invariant culture.
  std::string name;
  std::string language;
  // Two-letter region; empty when the culture names none.
  std::string region;
  // The region's three-letter ISO currency code; empty without a region.
  std::string regionCurrency;
  std::string currencySymbol = "\xC2\xA4";
  // Where the amount goes: "{n}" is replaced by the formatted number.
  std::string currencyPattern = "{s}{n}";
  int currencyDecimals = 2;
  std::string groupSeparator = ",";
  std::string decimalSeparator = ".";

  bool HasRegion() const { return !region.empty(); }

  // Formats for "C" (currency), "N2" (grouped, two decimals), "f0" and "f2" (fixed, no
  // grouping); "Nk" and "Fk" take any count of decimals from 0 to 15. Rounds half away from
  // zero on the shortest decimal form of the value, so 1.005 gives "1.01" with "f2". An unknown
  // format, NaN or infinity gives an empty text.
  std::string Format(double value, std::string_view format) const;

  // The culture of a locale name: "fr_FR.UTF-8", "fr-FR", "ja_JP@x", "de", "C", "POSIX".
  // A known language with an unknown region keeps the language's separators and takes no
  // region; an unknown language gives the invariant culture.
  static Culture FromName(std::string_view localeName);
  static Culture Invariant();
  // The device's culture from LC_ALL, then LC_MONETARY, then LANG (the first one set and not
  // empty); invariant when none is set.
  static Culture FromEnvironment();
  // FromEnvironment, read once; tests override it with SetCurrent.
  static const Culture& Current();
  static void SetCurrent(std::optional<Culture> culture);
};

}  // namespace thornveil::engine

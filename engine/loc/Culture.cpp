/*
 * Turns locale names into a set of separators and currency rules, and writes numbers as text by
 * those rules. FromName cuts a name down to language and region and looks them up in CULTURES,
 * where FromRow copies the match. Format has Round produce decimal digits, Number join them with
 * the separators and, for currency, Replace fill the pattern. Current hands out the override left
 * by SetCurrent, or else the culture read from the environment.
 */
#include "engine/loc/Culture.hpp"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/core/RunValue.hpp"

namespace thornveil::engine {

namespace {

// Both are multi-byte UTF-8 sequences, so a separator cannot be held in a single char.
constexpr const char* NBSP = "\xC2\xA0";
constexpr const char* NARROW_NBSP = "\xE2\x80\xAF";

// In pattern, {s} stands for the symbol and {n} for the number. decimals applies to currency only,
// when the format gives no count.
struct CultureRow {
  const char* language;
  const char* region;
  const char* currency;
  const char* symbol;
  const char* pattern;
  int decimals;
  const char* group;
  const char* decimal;
};

// The cultures of the game's languages; the first row of each language also gives the
// separators of that language without a region.
const std::array<CultureRow, 15> CULTURES{{
    {"en", "US", "USD", "$", "{s}{n}", 2, ",", "."},
    {"th", "TH", "THB", "\xE0\xB8\xBF", "{s}{n}", 2, ",", "."},
    {"zh", "CN", "CNY", "\xC2\xA5", "{s}{n}", 2, ",", "."},
    {"zh", "TW", "TWD", "NT$", "{s}{n}", 2, ",", "."},
    {"ja", "JP", "JPY", "\xC2\xA5", "{s}{n}", 0, ",", "."},
    {"ko", "KR", "KRW", "\xE2\x82\xA9", "{s}{n}", 0, ",", "."},
    {"es", "ES", "EUR", "\xE2\x82\xAC", "{n}\xC2\xA0{s}", 2, ".", ","},
    {"pt", "BR", "BRL", "R$", "{s}\xC2\xA0{n}", 2, ".", ","},
    {"fr", "FR", "EUR", "\xE2\x82\xAC", "{n}\xC2\xA0{s}", 2, NARROW_NBSP, ","},
    {"de", "DE", "EUR", "\xE2\x82\xAC", "{n}\xC2\xA0{s}", 2, ".", ","},
    {"id", "ID", "IDR", "Rp", "{s}{n}", 0, ".", ","},
    {"en", "PH", "PHP", "\xE2\x82\xB1", "{s}{n}", 2, ",", "."},
    {"fil", "PH", "PHP", "\xE2\x82\xB1", "{s}{n}", 2, ",", "."},
    {"vi", "VN", "VND", "\xE2\x82\xAB", "{n}\xC2\xA0{s}", 0, ".", ","},
    {"ru", "RU", "RUB", "\xE2\x82\xBD", "{n}\xC2\xA0{s}", 2, NBSP, ","},
}};

// The cast to unsigned char is needed because std::tolower is undefined for negative char values,
// which UTF-8 bytes can be.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

bool AllLetters(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!std::isalpha(static_cast<unsigned char>(c))) return false;
  return true;
}

// Without a region the currency fields keep the defaults of Culture, as a language alone does not
// settle a currency.
Culture FromRow(const CultureRow& row, bool withRegion) {
  Culture c;
  c.language = row.language;
  c.groupSeparator = row.group;
  c.decimalSeparator = row.decimal;
  if (withRegion) {
    c.region = row.region;
    c.name = c.language + "-" + c.region;
    c.regionCurrency = row.currency;
    c.currencySymbol = row.symbol;
    c.currencyPattern = row.pattern;
    c.currencyDecimals = row.decimals;
  } else {
    c.name = c.language;
  }
  return c;
}

// The value's shortest decimal form rounded half away from zero to `decimals` places: the
// integer digits, the fraction digits (exactly `decimals` of them) and whether it is negative.
struct Digits {
  std::string whole;
  std::string fraction;
  bool negative = false;
};

// Works on the shortest decimal text, not the binary value: 2.675 to 2 places gives 2.68, although
// the stored double lies slightly below 2.675. The buffer has room for any finite double in fixed
// form.
Digits Round(double value, int decimals) {
  std::array<char, 400> buf{};
  auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed);
  std::string text = ec == std::errc() ? std::string(buf.data(), end) : std::string("0");
  Digits d;
  if (!text.empty() && text[0] == '-') {
    d.negative = true;
    text.erase(0, 1);
  }
  size_t dot = text.find('.');
  d.whole = text.substr(0, dot);
  std::string frac = dot == std::string::npos ? std::string() : text.substr(dot + 1);
  // The size test must come first, as it keeps frac[decimals] in range.
  bool up = frac.size() > static_cast<size_t>(decimals) && frac[decimals] >= '5';
  frac.resize(decimals, '0');
  if (up) {
    std::string all = d.whole + frac;
    int i = static_cast<int>(all.size()) - 1;
    for (; i >= 0; --i) {
      if (all[i] == '9') {
        all[i] = '0';
      } else {
        ++all[i];
        break;
      }
    }
    // i drops below 0 only when every digit was a 9: 9.995 to 2 places goes from "999" to "000",
    // then "1000", which splits into "10" and "00".
    if (i < 0) all.insert(all.begin(), '1');
    d.whole = all.substr(0, all.size() - decimals);
    frac = all.substr(all.size() - decimals);
  }
  d.fraction = frac;
  bool zero = true;
  for (char c : d.whole + d.fraction) zero = zero && c == '0';
  // A value that rounds to zero loses its sign, so -0.004 to 2 places is "0.00".
  if (zero) d.negative = false;
  return d;
}

// Leaves the sign out; Format puts it in front of the finished text.
std::string Number(const Digits& d, const Culture& c, bool grouped) {
  std::string whole = d.whole;
  if (grouped) {
    std::string out;
    int n = static_cast<int>(whole.size());
    for (int i = 0; i < n; ++i) {
      // Counts from the right: the 7 digits of 1234567 get separators before i = 1 and i = 4. The
      // i > 0 test avoids a leading one when the length is a multiple of 3.
      if (i > 0 && (n - i) % 3 == 0) out += c.groupSeparator;
      out += whole[i];
    }
    whole = out;
  }
  return d.fraction.empty() ? whole : whole + c.decimalSeparator + d.fraction;
}

std::string Replace(std::string text, std::string_view key, std::string_view with) {
  size_t at = text.find(key);
  if (at != std::string::npos) text.replace(at, key.size(), with);
  return text;
}

RunValue<std::optional<Culture>> currentOverride;

}  // namespace

// Takes a letter in either case and an optional count from 0 to 15, as in "N0" or "c2". Anything
// else, or a value that is not finite, gives an empty string.
std::string Culture::Format(double value, std::string_view format) const {
  if (!std::isfinite(value) || format.empty()) return {};
  char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
  std::string_view count = format.substr(1);
  // Stays -1 when no count is given, which selects the default of each kind below.
  int decimals = -1;
  if (!count.empty()) {
    auto [ptr, ec] = std::from_chars(count.data(), count.data() + count.size(), decimals);
    // The ptr test rejects trailing characters, as in "N2x".
    if (ec != std::errc() || ptr != count.data() + count.size() || decimals < 0 || decimals > 15) return {};
  }
  switch (kind) {
    case 'C': {
      Digits d = Round(value, decimals < 0 ? currencyDecimals : decimals);
      std::string text = Replace(Replace(currencyPattern, "{s}", currencySymbol), "{n}", Number(d, *this, true));
      // The sign precedes the whole pattern: -1234.5 gives "-$1,234.50" for en-US.
      return d.negative ? "-" + text : text;
    }
    case 'N':
    case 'F': {
      Digits d = Round(value, decimals < 0 ? 2 : decimals);
      std::string text = Number(d, *this, kind == 'N');
      return d.negative ? "-" + text : text;
    }
    default:
      return {};
  }
}

Culture Culture::Invariant() { return Culture{}; }

Culture Culture::FromName(std::string_view localeName) {
  // Drops the encoding and modifier, so "de_DE.UTF-8" becomes "de_DE".
  std::string_view name = localeName.substr(0, localeName.find_first_of(".@"));
  if (name.empty() || name == "C" || name == "POSIX") return Invariant();
  size_t sep = name.find_first_of("_-");
  std::string language = Lower(name.substr(0, sep));
  std::string region;
  if (sep != std::string_view::npos) {
    std::string_view rest = name.substr(sep + 1);
    // A script part ("zh-Hant-TW") sits before the region.
    size_t last = rest.find_last_of("_-");
    std::string_view tail = last == std::string_view::npos ? rest : rest.substr(last + 1);
    // Other tails leave region empty, so "zh-Hant" ends as plain "zh".
    if (tail.size() == 2 && AllLetters(tail)) region = Upper(tail);
  }
  const CultureRow* first = nullptr;
  for (const CultureRow& row : CULTURES) {
    if (language != row.language) continue;
    if (!first) first = &row;
    if (region == row.region) return FromRow(row, true);
  }
  // A known language with an unlisted region, such as "en-GB", gets that language's separators and
  // no region.
  return first ? FromRow(*first, false) : Invariant();
}

const Culture& Culture::Current() {
  if (currentOverride.Get()) return *currentOverride.Get();
  // Read once, on the first call that finds no override; later changes to the environment are not
  // seen.
  static const Culture device = FromEnvironment();
  return device;
}

Culture Culture::FromEnvironment() {
  for (const char* var : {"LC_ALL", "LC_MONETARY", "LANG"}) {
    const char* value = std::getenv(var);
    // The first variable that is not empty decides, even if its name is unknown: LC_ALL=C gives
    // Invariant whatever LANG holds.
    if (value && *value) return FromName(value);
  }
  return Invariant();
}

// Passing nullopt removes the override, and Current returns to the device culture.
void Culture::SetCurrent(std::optional<Culture> culture) { currentOverride = std::move(culture); }

}  // namespace thornveil::engine

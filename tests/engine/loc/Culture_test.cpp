/*
 * Tests how a culture is chosen and how it formats numbers. Locale names are mapped to a culture
 * by FromName, FromEnvironment picks the name from environment variables, and SetCurrent overrides
 * the device's choice until it is cleared. Format then turns a double into text by a short code.
 * The last two tests touch state shared by the whole process, the environment and the current
 * culture, and so they put it back.
 */
#include "engine/loc/Culture.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace thornveil::engine {
namespace {

// Shared by two tables; the rounding test fixes the culture itself and leaves locale empty.
struct FormatCase {
  const char* locale;
  double value;
  const char* format;
  const char* expected;
};

// Each culture's own separators, symbol, pattern and decimals; the euro cultures and Russian use
// no-break spaces so an amount never wraps from its symbol.
TEST(CultureTest, FormatsFollowTheCulturesTable) {
  // Some expected texts are split into two literals because a hex escape takes in every hex digit
  // that follows, so a digit right after it would become part of the escape. C takes its decimals
  // from the culture: 1480.6 gives 1,481 in yen. N groups the digits and f does not, though both
  // use the culture's decimal sign.
  const FormatCase cases[] = {
      {"en_US.UTF-8", 1.99, "C", "$1.99"},
      {"en_US", 1234567.5, "N2", "1,234,567.50"},
      {"fr_FR.UTF-8", 1.99, "N2", "1,99"},
      {"fr_FR", 1234.5, "N2",
       "1\xE2\x80\xAF"
       "234,50"},
      {"fr_FR", 4.99, "C", "4,99\xC2\xA0\xE2\x82\xAC"},
      {"de_DE", 12345.678, "C", "12.345,68\xC2\xA0\xE2\x82\xAC"},
      {"ja_JP.UTF-8", 480, "C",
       "\xC2\xA5"
       "480"},
      {"ja_JP", 1480.6, "C",
       "\xC2\xA5"
       "1,481"},
      {"th_TH", 35, "C",
       "\xE0\xB8\xBF"
       "35.00"},
      {"ko_KR", 1200, "C",
       "\xE2\x82\xA9"
       "1,200"},
      {"pt_BR", 5.9, "C",
       "R$\xC2\xA0"
       "5,90"},
      {"ru_RU", 1500, "N2",
       "1\xC2\xA0"
       "500,00"},
      {"vi_VN", 25000, "C", "25.000\xC2\xA0\xE2\x82\xAB"},
      {"en_US", 1234.5, "f0", "1235"},
      {"en_US", 1234.5, "f2", "1234.50"},
      {"de_DE", 1234.5, "f2", "1234,50"},
      {"en_US", 0.0, "f2", "0.00"},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(Culture::FromName(c.locale).Format(c.value, c.format), c.expected) << c.locale << " " << c.format;
  }
}

// Rounding works on the value's shortest decimal form, half away from zero: a binary fraction
// just under the half (1.005 is 1.00499999... in binary) still rounds up, as a price sheet means.
TEST(CultureTest, RoundsTheWrittenDecimalHalfAwayFromZero) {
  const Culture us = Culture::FromName("en_US");
  // Rounding can carry: 999.5 becomes 1,000 and gains a separator, which therefore has to be
  // placed after rounding. A value that rounds to zero loses its minus sign, as -0.001 does.
  const FormatCase cases[] = {
      {"", 1.005, "f2", "1.01"},  {"", 2.5, "f0", "3"},       {"", -2.5, "f0", "-3"},    {"", 9.995, "N2", "10.00"},
      {"", 999.5, "N0", "1,000"}, {"", -0.001, "f2", "0.00"}, {"", 0.125, "f2", "0.13"}, {"", 7.0, "f0", "7"},
  };
  for (const FormatCase& c : cases) EXPECT_EQ(us.Format(c.value, c.format), c.expected) << c.value << " " << c.format;
}

TEST(CultureTest, UnknownFormatsAndNonFiniteValuesGiveEmptyText) {
  // Any fixed culture serves here. In the size check below, f0 adds no separators, so 1e300 is a 1
  // followed by 300 more digits, 301 characters.
  const Culture us = Culture::FromName("en_US");
  EXPECT_EQ(us.Format(1.0, "X"), "");
  EXPECT_EQ(us.Format(1.0, "N99"), "");
  EXPECT_EQ(us.Format(1.0, "f-1"), "");
  EXPECT_EQ(us.Format(1.0, ""), "");
  EXPECT_EQ(us.Format(std::numeric_limits<double>::quiet_NaN(), "f2"), "");
  EXPECT_EQ(us.Format(std::numeric_limits<double>::infinity(), "C"), "");
  // The largest finite value still formats in full, without an exponent.
  EXPECT_EQ(us.Format(1e300, "f0").size(), 301u);
}

struct NameCase {
  const char* locale;
  const char* name;
  const char* region;
  const char* currency;
};

TEST(CultureTest, LocaleNamesMapOntoTheTable) {
  // Underscore and hyphen are equal, letter case is normalized, and a suffix after a dot or @ is
  // dropped, as is the script in zh-Hant-TW. An unknown language gives an empty name, not an
  // error.
  const NameCase cases[] = {
      {"fr_FR.UTF-8", "fr-FR", "FR", "EUR"},
      {"fr-FR", "fr-FR", "FR", "EUR"},
      {"ja_JP.eucJP@x", "ja-JP", "JP", "JPY"},
      {"zh_TW.UTF-8", "zh-TW", "TW", "TWD"},
      {"zh-Hant-TW", "zh-TW", "TW", "TWD"},
      {"en_PH", "en-PH", "PH", "PHP"},
      {"EN_us", "en-US", "US", "USD"},
      // A known language without a known region keeps its separators and takes no region.
      {"fr", "fr", "", ""},
      {"fr_CA.UTF-8", "fr", "", ""},
      {"C", "", "", ""},
      {"POSIX", "", "", ""},
      {"C.UTF-8", "", "", ""},
      {"xx_YY", "", "", ""},
      {"", "", "", ""},
  };
  for (const NameCase& c : cases) {
    Culture culture = Culture::FromName(c.locale);
    EXPECT_EQ(culture.name, c.name) << c.locale;
    EXPECT_EQ(culture.region, c.region) << c.locale;
    EXPECT_EQ(culture.regionCurrency, c.currency) << c.locale;
  }
  // The region is unknown, yet the French decimal comma still applies.
  EXPECT_EQ(Culture::FromName("fr_CA").Format(1.5, "N2"), "1,50");
}

// LC_ALL wins over LC_MONETARY, which wins over LANG; an empty variable counts as unset.
TEST(CultureTest, TheDeviceCultureComesFromTheFirstSetVariable) {
  // A null pointer means the variable is unset, an empty string that it is set but empty; the two
  // must lead to the same choice.
  struct EnvCase {
    const char* all;
    const char* monetary;
    const char* lang;
    const char* name;
  };
  const EnvCase cases[] = {
      {"de_DE.UTF-8", "fr_FR.UTF-8", "ja_JP.UTF-8", "de-DE"},
      {"", "fr_FR.UTF-8", "ja_JP.UTF-8", "fr-FR"},
      {nullptr, nullptr, "ja_JP.UTF-8", "ja-JP"},
      {nullptr, "", "th_TH.UTF-8", "th-TH"},
      {nullptr, nullptr, nullptr, ""},
  };
  auto set = [](const char* var, const char* value) {
    if (value)
      setenv(var, value, 1);
    else
      unsetenv(var);
  };
  // Copies the values, since a pointer from getenv may go stale once setenv runs. The optional
  // keeps unset apart from empty for the restore.
  std::optional<std::string> saved[3];
  const char* vars[3] = {"LC_ALL", "LC_MONETARY", "LANG"};
  for (int i = 0; i < 3; ++i)
    if (const char* v = std::getenv(vars[i])) saved[i] = v;
  for (const EnvCase& c : cases) {
    set("LC_ALL", c.all);
    set("LC_MONETARY", c.monetary);
    set("LANG", c.lang);
    EXPECT_EQ(Culture::FromEnvironment().name, c.name);
  }
  // Restores the environment for later tests in the same process. The loop above uses EXPECT,
  // which does not return early, so a mismatch cannot skip this.
  for (int i = 0; i < 3; ++i) set(vars[i], saved[i] ? saved[i]->c_str() : nullptr);
}

TEST(CultureTest, AnOverrideStandsForTheDeviceUntilCleared) {
  // Taken from the running machine, so the test does not depend on its locale.
  const std::string device = Culture::Current().name;
  Culture::SetCurrent(Culture::FromName("ko_KR"));
  EXPECT_EQ(Culture::Current().name, "ko-KR");
  // A second override replaces the first; clearing once then returns to the device, not to Korean.
  Culture::SetCurrent(Culture::FromName("th_TH"));
  EXPECT_EQ(Culture::Current().name, "th-TH");
  Culture::SetCurrent(std::nullopt);
  EXPECT_EQ(Culture::Current().name, device);
}

}  // namespace
}  // namespace thornveil::engine

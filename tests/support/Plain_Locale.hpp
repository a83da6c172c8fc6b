#pragma once
// What the programs the tests start see of the locale.
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace thornveil::testing {

// The tests' environment for a program they start, in the plain locale: a first start takes its
// language (and its number formats) from the locale, and a run must read the same on every machine.
inline std::vector<std::string> PlainLocaleEnvironment() {
  std::vector<std::string> out;
  for (char** e = environ; e && *e; ++e) {
    const std::string_view entry(*e);
    if (entry.starts_with("LANG=") || entry.starts_with("LANGUAGE=") || entry.starts_with("LC_")) continue;
    out.emplace_back(entry);
  }
  out.emplace_back("LANG=C.UTF-8");
  return out;
}
}  // namespace thornveil::testing

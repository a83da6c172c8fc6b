#pragma once
// Opens a link in the system browser or mail program. Only https and mailto links pass, and the
// link goes to the opener as one argument: no shell ever sees it.
#include <functional>
#include <string>
#include <string_view>

namespace thornveil::engine {

class LinkOpener {
 public:
  // Receives a link that passed the checks; true when it was handed over.
  using Opener = std::function<bool(const std::string& url)>;

  static bool IsAllowed(std::string_view url);
  // False for a link refused by the checks or one the opener could not hand over.
  static bool Open(std::string_view url);
  // Tests put their own opener here; null restores the system one (xdg-open).
  static void SetOpener(Opener opener);
};

}  // namespace thornveil::engine

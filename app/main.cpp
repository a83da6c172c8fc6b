/*
 * Parses the command line into options, points the game at its design data when the build names a
 * folder, then returns Run's result as exit status.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/Runner.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // Scanned before parsing, so help wins even beside a bad argument.
  for (auto& a : args)
    if (a == "--help" || a == "-h") {
      std::printf("%s", thornveil::app::Usage().c_str());
      return 0;
    }
  std::string error;
  auto options = thornveil::app::ParseArguments(args, error);
  if (!options) {
    std::fprintf(stderr, "thornveil: %s\n%s", error.c_str(), thornveil::app::Usage().c_str());
    return 2;
  }
#ifdef THORNVEIL_DATA_DIR
  // The design data the build imported and checked.
  thornveil::Scriptable_Object_Holder::designDataFolder = THORNVEIL_DATA_DIR;
#endif
  return thornveil::app::Run(*options);
}

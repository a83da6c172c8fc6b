// thornveil-save: checks and shows a saved game file, for players, tests and support.
//   thornveil-save validate FILE   exit 0 when the file reads as a save; otherwise names the
//                                  member and the problem and exits 1
//   thornveil-save dump FILE       the file as indented JSON
#include <cstdio>
#include <string>

#include "engine/json/Json.hpp"
#include "engine/storage/Storage.hpp"
#include "game/foundation/Save.hpp"

namespace {

constexpr const char* USAGE =
    "usage: thornveil-save validate FILE\n"
    "       thornveil-save dump FILE\n";

int Usage() {
  std::fprintf(stderr, "%s", USAGE);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    std::printf("%s", USAGE);
    return 0;
  }
  if (argc != 3) return Usage();
  std::string command = argv[1];
  std::string file = argv[2];
  if (command != "validate" && command != "dump") return Usage();

  auto text = thornveil::engine::Storage::Read(file);
  if (!text) {
    std::fprintf(stderr, "%s: cannot read the file\n", file.c_str());
    return 1;
  }
  if (command == "validate") {
    std::string error;
    if (!thornveil::Save::CreateFromJSON(*text, true, &error)) {
      std::fprintf(stderr, "%s: %s\n", file.c_str(), error.c_str());
      return 1;
    }
    std::printf("%s: ok\n", file.c_str());
    return 0;
  }
  bool ok = false;
  std::string pretty = thornveil::engine::json::Pretty(*text, ok);
  if (!ok) {
    std::fprintf(stderr, "%s: not valid JSON\n", file.c_str());
    return 1;
  }
  std::printf("%s\n", pretty.c_str());
  return 0;
}

// thornveil-save: checks and shows a saved game file, for players, tests and support.
//   thornveil-save validate FILE   exit 0 when the file reads as a save; otherwise names the
//                                  member and the problem and exits 1
//   thornveil-save dump FILE       the file as indented JSON
//   thornveil-save village DIR [LAST_ZONE]
//                                  makes DIR a data folder of a player past the intro on world 0
//                                  with the zones up to LAST_ZONE (2) open: the save and the two
//                                  consent marker files. The same every time, for test fixtures.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <string>

#include "engine/json/Json.hpp"
#include "engine/storage/Storage.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/Save_Data.hpp"

namespace {

constexpr const char* USAGE =
    "usage: thornveil-save validate FILE\n"
    "       thornveil-save dump FILE\n"
    "       thornveil-save village DIR [LAST_ZONE]\n";

int Usage() {
  std::fprintf(stderr, "%s", USAGE);
  return 2;
}

// No clock reading goes in: the folder is byte for byte the same on every run.
int Village(const std::filesystem::path& folder, int lastEnabledZone) {
  using thornveil::Save;
  Save save;
  save.isInitialize = true;
  save.cutSceneWatched = {0};
  save.InitializeWorldData(0, 0);
  save.GetWorldData(0)->lastEnabledZone = lastEnabledZone;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::string text = save.ToJSON();
  struct File {
    const char* name;
    std::string_view text;
  } files[] = {{Save::MAIN_SAVE_SLOT_PATH_A, text}, {Save::TERM_OF_USE_PATH, "1"}, {Save::ATT_PATH, "1"}};
  for (const auto& f : files) {
    auto path = folder.string() + f.name;
    if (!thornveil::engine::Storage::Write(path, f.text)) {
      std::fprintf(stderr, "%s: cannot write the file\n", path.c_str());
      return 1;
    }
  }
  std::printf("%s: ok\n", folder.string().c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    std::printf("%s", USAGE);
    return 0;
  }
  if ((argc == 3 || argc == 4) && std::string(argv[1]) == "village") {
    int lastZone = 2;
    if (argc == 4) {
      char* end = nullptr;
      long v = std::strtol(argv[3], &end, 10);
      if (!end || *end || v < 0 || v > 1000) return Usage();
      lastZone = static_cast<int>(v);
    }
    return Village(argv[2], lastZone);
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

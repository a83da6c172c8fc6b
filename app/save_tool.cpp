// thornveil-save: checks and shows a saved game file, for players, tests and support.
//   thornveil-save validate FILE   exit 0 when the file reads as a save; otherwise names the
//                                  member and the problem and exits 1
//   thornveil-save dump FILE       the file as indented JSON
//   thornveil-save village DIR [LAST_ZONE [WORLD]] [--floor CURRENCY=AMOUNT]...
//                                  makes DIR a data folder of a player past the intro on WORLD
//                                  (0) with its zones up to LAST_ZONE (2) open, the worlds before
//                                  it visited: the save and the two consent marker files. Each
//                                  --floor leaves one pile of AMOUNT (1 or more) of CURRENCY
//                                  (Wood, Stone, Food, Marble...) uncollected on WORLD's ground.
//                                  The same every time, for test fixtures.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/Json.hpp"
#include "engine/storage/Storage.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/world/ResourceDropController.hpp"

namespace {

constexpr const char* USAGE =
    "usage: thornveil-save validate FILE\n"
    "       thornveil-save dump FILE\n"
    "       thornveil-save village DIR [LAST_ZONE [WORLD]] [--floor CURRENCY=AMOUNT]...\n";

int Usage() {
  std::fprintf(stderr, "%s", USAGE);
  return 2;
}

using FloorPile = std::pair<thornveil::CurrencyType, int>;

// "Wood=7": a currency by its saved name and an amount of 1 or more.
bool ParseFloorPile(std::string_view text, FloorPile& out) {
  const auto eq = text.find('=');
  if (eq == std::string_view::npos) return false;
  if (!thornveil::engine::json::EnumFromName(text.substr(0, eq), out.first)) return false;
  const std::string amount(text.substr(eq + 1));
  char* end = nullptr;
  const long v = std::strtol(amount.c_str(), &end, 10);
  if (amount.empty() || !end || *end || v < 1 || v > 1000000) return false;
  out.second = static_cast<int>(v);
  return true;
}

// No clock reading goes in: the folder is byte for byte the same on every run.
int Village(const std::filesystem::path& folder, int lastEnabledZone, int world, const std::vector<FloorPile>& floor) {
  using thornveil::Save;
  Save save;
  save.isInitialize = true;
  save.cutSceneWatched = {0};
  for (int w = 0; w <= world; ++w) save.InitializeWorldData(w, 0);
  save.currentWorld = world;
  save.GetWorldData(world)->lastEnabledZone = lastEnabledZone;
  // Piles a step apart along the x axis, keyed as the game keys a pile on the ground.
  for (std::size_t i = 0; i < floor.size(); ++i) {
    char uid[thornveil::ResourceDropController::Data::UID_CAPACITY];
    const std::size_t n =
        thornveil::ResourceDropController::Data::FormatUID({static_cast<float>(i + 1), 0.0f, 0.0f}, uid);
    save.GetWorldData(world)->floorDropHelper.AddFloorDropData(std::string_view(uid, n), floor[i].first,
                                                               floor[i].second);
  }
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
  if (argc >= 3 && std::string(argv[1]) == "village") {
    auto number = [](const char* text, long max, int& out) {
      char* end = nullptr;
      long v = std::strtol(text, &end, 10);
      if (!end || *end || v < 0 || v > max) return false;
      out = static_cast<int>(v);
      return true;
    };
    std::vector<const char*> positional;
    std::vector<FloorPile> floor;
    for (int i = 3; i < argc; ++i) {
      if (std::string_view(argv[i]) == "--floor") {
        FloorPile pile;
        if (i + 1 >= argc || !ParseFloorPile(argv[i + 1], pile)) return Usage();
        floor.push_back(pile);
        ++i;
      } else {
        positional.push_back(argv[i]);
      }
    }
    if (positional.size() > 2) return Usage();
    int lastZone = 2, world = 0;
    if (positional.size() >= 1 && !number(positional[0], 1000, lastZone)) return Usage();
    if (positional.size() == 2 && !number(positional[1], 2, world)) return Usage();
    return Village(argv[2], lastZone, world, floor);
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

/*
 * Walks an asset folder and registers what it finds by key: animator graphs from JSON files, sound
 * clips from a CSV list, and sprites from the names of PNG files, which are not opened. Register
 * runs these steps and returns how many assets it registered; sprites of the art folder and of the
 * asset folder are merged before they are registered, so a key in both counts once. A controller
 * or clip row that does not read is logged and skipped, and the rest still loads. Default answers
 * with the folder given to SetFolder, or else the build's own.
 */
#include "engine/assets/AssetFolder.hpp"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimatorGraph.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/json/Json.hpp"
#include "engine/log/Log.hpp"
#include "engine/storage/Storage.hpp"

namespace thornveil::engine {

namespace {

// The stored form of an animation controller's graph.
struct GraphFile {
  // Each type here lists its members in Fields under their stored names; those names must match
  // the controller files, whatever the members are called.
  struct Event {
    float normalizedTime = 0.0f;
    std::string functionName;
    template <class V>
    void Fields(V& v) {
      v.Field("normalizedTime", normalizedTime).Field("functionName", functionName);
    }
  };
  struct State {
    std::string name;
    float clipLength = 1.0f;
    bool loop = false;
    std::vector<Event> events;
    std::vector<std::string> frames;
    template <class V>
    void Fields(V& v) {
      v.Field("name", name)
          .Field("clipLength", clipLength)
          .Field("loop", loop)
          .Field("events", events)
          .Field("frames", frames);
    }
  };
  struct Transition {
    std::string parameter;
    int equals = 0;
    std::string to;
    template <class V>
    void Fields(V& v) {
      v.Field("parameter", parameter).Field("equals", equals).Field("to", to);
    }
  };
  std::vector<State> states;
  std::vector<Transition> transitions;
  template <class V>
  void Fields(V& v) {
    v.Field("states", states).Field("transitions", transitions);
  }
};

// Looks in the folder itself, not below it. A missing folder gives no files, and sorting keeps the
// order of registration the same on each run.
std::vector<std::filesystem::path> SortedFiles(const std::filesystem::path& folder, const std::string& extension) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (auto& e : std::filesystem::directory_iterator(folder, ec))
    if (e.is_regular_file(ec) && e.path().extension() == extension) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

// The frames drawn for a state its controller lists none for: "units/<controller>/<State>_<n>"
// (spaces as underscores) for n from 0 as long as a picture of that name exists in a folder.
std::vector<std::string> DrawnFrames(const std::vector<std::filesystem::path>& spriteFolders,
                                     const std::string& controller, const std::string& state) {
  std::string stem = state;
  std::replace(stem.begin(), stem.end(), ' ', '_');
  std::vector<std::string> frames;
  std::error_code ec;
  for (int n = 0;; ++n) {
    std::string key = "units/" + controller + "/" + stem + "_" + std::to_string(n);
    bool found = false;
    for (auto& f : spriteFolders) found = found || std::filesystem::is_regular_file(f / (key + ".png"), ec);
    // Counting stops at the first gap: with Walk_0, Walk_1 and Walk_3 on disk the state gets two
    // frames.
    if (!found) break;
    frames.push_back(std::move(key));
  }
  return frames;
}

int RegisterAnimators(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& spriteFolders) {
  int count = 0;
  for (auto& file : SortedFiles(folder, ".json")) {
    auto text = Storage::Read(file);
    GraphFile stored;
    // A file that cannot be read is turned into a failed result, so it takes the same warning path
    // as bad JSON.
    json::ReadResult r = text ? json::FromJson(*text, stored) : json::ReadResult{false, "$", "cannot be read"};
    if (!r) {
      Log::Warning("animation controller " + file.string() + ": " + r.ToString());
      continue;
    }
    auto graph = std::make_shared<AnimatorGraph>();
    for (auto& s : stored.states) {
      // The reference points into the graph's vector and may go stale at the next AddState, so the
      // state is filled completely before the loop goes on.
      auto& state = graph->AddState(s.name, s.clipLength, s.loop);
      for (auto& e : s.events) state.events.push_back({e.normalizedTime, e.functionName});
      // Frames listed in the file win; the sprite folders are searched only when it lists none.
      state.frames = s.frames.empty() ? DrawnFrames(spriteFolders, file.stem().string(), s.name) : s.frames;
    }
    for (auto& t : stored.transitions) graph->AddTransition({t.parameter, t.equals, t.to});
    auto key = file.stem().string();
    // Registered once it is complete, because from here on the graph is shared as const. The key
    // is the file name without its extension: "miner.json" gives "miner".
    AnimatorGraph::Register(key, graph);
    AssetService::RegisterTemplate(key, true);
    ++count;
  }
  return count;
}

// Rows "<key>,<seconds>"; the first line is the header.
int RegisterClips(const std::filesystem::path& manifest) {
  auto text = Storage::Read(manifest);
  // A missing manifest is not logged; it just means no clips.
  if (!text) return 0;
  int count = 0;
  // Starts on the newline that ends the header, so a file with a header alone has no rows.
  std::size_t at = text->find('\n');
  int line = 1;
  while (at != std::string::npos && at + 1 < text->size()) {
    auto end = text->find('\n', at + 1);
    // at is the newline before the row. A last row without a newline takes the rest of the text,
    // and at becomes npos, which ends the loop.
    auto row = text->substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
    at = end;
    // Counted before blank rows are skipped, so a warning names the true line of the file.
    ++line;
    // Files with Windows line ends leave a '\r' on the row, which would otherwise make the number
    // fail.
    if (!row.empty() && row.back() == '\r') row.pop_back();
    if (row.empty()) continue;
    auto comma = row.find(',');
    char* rest = nullptr;
    float seconds = comma == std::string::npos ? 0.0f : std::strtof(row.c_str() + comma + 1, &rest);
    // "step,0.35" passes; "step,0.35s", ",0.35" and "step,0" do not. The missing comma must be
    // tested before rest is read, as rest is still null then. Writing !(seconds > 0) refuses a NaN
    // too.
    if (comma == 0 || comma == std::string::npos || rest == row.c_str() + comma + 1 || *rest != '\0' ||
        !(seconds > 0.0f)) {
      Log::Warning("sound clip " + manifest.string() + ":" + std::to_string(line) + ": needs \"<key>,<seconds>\"");
      continue;
    }
    auto key = row.substr(0, comma);
    AudioClipLibrary::Register(std::make_shared<const AudioClip>(key, seconds));
    AssetService::RegisterAudio(key);
    ++count;
  }
  return count;
}

}  // namespace

namespace {

// The sprites and atlases of one sprites folder, by key: an atlas's names from every folder.
void CollectSprites(const std::filesystem::path& sprites, std::map<std::string, std::set<std::string>>& atlases,
                    std::set<std::string>& singles) {
  std::error_code ec;
  if (!std::filesystem::is_directory(sprites, ec)) return;
  for (auto& e : std::filesystem::directory_iterator(sprites, ec)) {
    if (e.is_regular_file(ec) && e.path().extension() == ".png") {
      singles.insert(e.path().stem().string());
    } else if (e.is_directory(ec)) {
      // The look-up creates the entry, so a folder without pictures still becomes an atlas with no
      // names. A folder met again in the next sprites folder adds to the same set.
      auto& names = atlases[e.path().filename().string()];
      for (auto& f : std::filesystem::directory_iterator(e.path(), ec))
        if (f.path().extension() == ".png") names.insert(f.path().stem().string());
    }
  }
}

}  // namespace

int AssetFolder::Register(const std::filesystem::path& folder, const std::filesystem::path& art) {
  std::vector<std::filesystem::path> spriteFolders;
  // An empty art path means there is no art folder, and the asset folder's own sprites are used
  // alone.
  if (!art.empty()) spriteFolders.push_back(art / "sprites");
  spriteFolders.push_back(folder / "sprites");
  int count = RegisterAnimators(folder / "animators", spriteFolders) + RegisterClips(folder / "sounds" / "clips.csv");
  std::map<std::string, std::set<std::string>> atlases;
  std::set<std::string> singles;
  for (auto& f : spriteFolders) CollectSprites(f, atlases, singles);
  for (auto& key : singles) {
    // An atlas wins over a single picture of the same key, so a key is registered and counted
    // once.
    if (atlases.count(key)) continue;
    AssetService::RegisterSprite(key, {});
    ++count;
  }
  for (auto& [key, names] : atlases) {
    // The set hands the names over sorted and without repeats.
    AssetService::RegisterSprite(key, {names.begin(), names.end()});
    ++count;
  }
  return count;
}

std::filesystem::path AssetFolder::Art() {
#ifdef THORNVEIL_ART_DIR
  return THORNVEIL_ART_DIR;
#else
  // Register takes the empty path as no art folder.
  return {};
#endif
}

namespace {
// The folder a run was told to read; empty for the build's own.
RunValue<std::filesystem::path> g_namedFolder;
}  // namespace

// Setting an empty path goes back to the build's own folder.
void AssetFolder::SetFolder(const std::filesystem::path& folder) { g_namedFolder = folder; }

std::filesystem::path AssetFolder::Default() {
  if (!g_namedFolder.Get().empty()) return g_namedFolder.Get();
#ifdef THORNVEIL_ASSET_DIR
  return THORNVEIL_ASSET_DIR;
#else
  // A relative path, so it depends on the directory the program is run from.
  return "assets";
#endif
}

}  // namespace thornveil::engine

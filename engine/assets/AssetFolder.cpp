#include "engine/assets/AssetFolder.hpp"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorGraph.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/json/Json.hpp"
#include "engine/log/Log.hpp"
#include "engine/storage/Storage.hpp"

namespace thornveil::engine {

namespace {

// The stored form of an animation controller's graph.
struct GraphFile {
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
    template <class V>
    void Fields(V& v) {
      v.Field("name", name).Field("clipLength", clipLength).Field("loop", loop).Field("events", events);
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

std::vector<std::filesystem::path> SortedFiles(const std::filesystem::path& folder, const std::string& extension) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (auto& e : std::filesystem::directory_iterator(folder, ec))
    if (e.is_regular_file(ec) && e.path().extension() == extension) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

int RegisterAnimators(const std::filesystem::path& folder) {
  int count = 0;
  for (auto& file : SortedFiles(folder, ".json")) {
    auto text = Storage::Read(file);
    GraphFile stored;
    json::ReadResult r = text ? json::FromJson(*text, stored) : json::ReadResult{false, "$", "cannot be read"};
    if (!r) {
      Log::Warning("animation controller " + file.string() + ": " + r.ToString());
      continue;
    }
    auto graph = std::make_shared<AnimatorGraph>();
    for (auto& s : stored.states) {
      auto& state = graph->AddState(s.name, s.clipLength, s.loop);
      for (auto& e : s.events) state.events.push_back({e.normalizedTime, e.functionName});
    }
    for (auto& t : stored.transitions) graph->AddTransition({t.parameter, t.equals, t.to});
    auto key = file.stem().string();
    AnimatorGraph::Register(key, graph);
    AssetService::RegisterTemplate(key, true);
    ++count;
  }
  return count;
}

// Rows "<key>,<seconds>"; the first line is the header.
int RegisterClips(const std::filesystem::path& manifest) {
  auto text = Storage::Read(manifest);
  if (!text) return 0;
  int count = 0;
  std::size_t at = text->find('\n');
  int line = 1;
  while (at != std::string::npos && at + 1 < text->size()) {
    auto end = text->find('\n', at + 1);
    auto row = text->substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
    at = end;
    ++line;
    if (!row.empty() && row.back() == '\r') row.pop_back();
    if (row.empty()) continue;
    auto comma = row.find(',');
    char* rest = nullptr;
    float seconds = comma == std::string::npos ? 0.0f : std::strtof(row.c_str() + comma + 1, &rest);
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

int AssetFolder::Register(const std::filesystem::path& folder) {
  std::error_code ec;
  int count = RegisterAnimators(folder / "animators") + RegisterClips(folder / "sounds" / "clips.csv");
  auto sprites = folder / "sprites";
  if (!std::filesystem::is_directory(sprites, ec)) return count;
  std::vector<std::filesystem::directory_entry> entries;
  for (auto& e : std::filesystem::directory_iterator(sprites, ec)) entries.push_back(e);
  std::sort(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.path() < b.path(); });
  for (auto& e : entries) {
    if (e.is_regular_file(ec) && e.path().extension() == ".png") {
      AssetService::RegisterSprite(e.path().stem().string(), {});
      ++count;
    } else if (e.is_directory(ec)) {
      std::vector<std::string> names;
      for (auto& f : std::filesystem::directory_iterator(e.path(), ec))
        if (f.path().extension() == ".png") names.push_back(f.path().stem().string());
      std::sort(names.begin(), names.end());
      AssetService::RegisterSprite(e.path().filename().string(), names);
      ++count;
    }
  }
  return count;
}

std::filesystem::path AssetFolder::Default() {
#ifdef THORNVEIL_ASSET_DIR
  return THORNVEIL_ASSET_DIR;
#else
  return "assets";
#endif
}

}  // namespace thornveil::engine

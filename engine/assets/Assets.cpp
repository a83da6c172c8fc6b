/*
 * Keeps one process-wide catalogue of known keys and answers load requests from it. Registering a
 * key stores its kind and sprite names, and a later registration of the same key replaces the
 * entry. A load looks the key up at once, builds the result inside the call and hands the callback
 * to the current engine, so a key registered after the call does not change what that call
 * delivers. Reset empties the catalogue and the request count, and is also hooked to the run
 * state's reset.
 */
#include "engine/assets/Assets.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.hpp"
#include "engine/core/RunState.hpp"

namespace thornveil::engine {

namespace {
// An atlas is stored as Kind::Sprite with its sprite names; a sprite entry with empty names is a
// single picture.
struct Entry {
  AssetService::Kind kind;
  std::vector<std::string> names;
  bool withAnimator = false;
};
// The map is built on the first call, so a registration made during static initialisation
// elsewhere still finds it constructed.
std::map<std::string, Entry>& Catalogue() {
  static std::map<std::string, Entry> c;
  return c;
}
std::size_t g_requests = 0;

const Entry* Find(const std::string& key, AssetService::Kind kind) {
  auto it = Catalogue().find(key);
  if (it == Catalogue().end() || it->second.kind != kind) return nullptr;
  return &it->second;
}

// Completion is always observed on the main thread in a later frame.
void Complete(std::function<void()> fn) {
  // With no current engine the callback is dropped, and the caller's done does not run.
  if (auto* e = Engine::CurrentOrNull()) e->Post(std::move(fn));
}
}  // namespace

void AssetService::RegisterSprite(const std::string& key, const std::vector<std::string>& spriteNames) {
  Catalogue()[key] = Entry{Kind::Sprite, spriteNames, false};
}
void AssetService::RegisterTemplate(const std::string& key, bool withAnimator) {
  Catalogue()[key] = Entry{Kind::Template, {}, withAnimator};
}
void AssetService::RegisterAudio(const std::string& key) { Catalogue()[key] = Entry{Kind::Audio, {}, false}; }
bool AssetService::Has(const std::string& key) { return Catalogue().count(key) != 0; }
bool AssetService::Resolves(const AssetReference& ref, Kind kind, bool withAnimator) {
  // No registration stores Kind::Atlas, so an atlas query must look for the sprite kind or it
  // would find nothing.
  const Entry* e = Find(ref.runtimeKey, kind == Kind::Atlas ? Kind::Sprite : kind);
  if (!e) return false;
  // With names {"Walk_0"}, the sub-object "Walk_1" does not resolve. A single picture has no names
  // and resolves whatever the sub-object name is.
  if (kind == Kind::Sprite && !e->names.empty())
    return std::find(e->names.begin(), e->names.end(), ref.subObjectName) != e->names.end();
  if (kind == Kind::Template && withAnimator) return e->withAnimator;
  return true;
}
void AssetService::Reset() {
  Catalogue().clear();
  g_requests = 0;
}

namespace {
// A fresh run starts with an empty catalogue.
[[maybe_unused]] const bool g_resetRegistered = (RunState::OnReset([] { AssetService::Reset(); }), true);
}  // namespace

std::size_t AssetService::RequestCount() { return g_requests; }

void AssetService::LoadSprite(const AssetReference& ref, std::function<void(SpritePtr)> done) {
  ++g_requests;
  SpritePtr result;
  if (const Entry* e = Find(ref.runtimeKey, Kind::Sprite)) {
    // An atlas entry with a sub-object name yields that sprite only when the atlas holds it.
    bool single = e->names.empty();
    if (single || std::find(e->names.begin(), e->names.end(), ref.subObjectName) != e->names.end())
      result = std::make_shared<Sprite>(Sprite{ref.runtimeKey, single ? ref.runtimeKey : ref.subObjectName});
  }
  Complete([done = std::move(done), result] {
    if (done) done(result);
  });
}

void AssetService::LoadTemplate(const AssetReference& ref, std::function<void(TemplatePtr)> done) {
  ++g_requests;
  TemplatePtr result;
  if (const Entry* e = Find(ref.runtimeKey, Kind::Template)) {
    result = std::make_shared<Template>();
    result->key = ref.runtimeKey;
    if (e->withAnimator) result->animator = std::make_shared<AnimatorController>(AnimatorController{ref.runtimeKey});
  }
  Complete([done = std::move(done), result] {
    if (done) done(result);
  });
}

void AssetService::LoadAtlas(const AssetReference& ref, std::function<void(std::shared_ptr<SpriteAtlas>)> done) {
  ++g_requests;
  std::shared_ptr<SpriteAtlas> result;
  if (const Entry* e = Find(ref.runtimeKey, Kind::Sprite)) {
    result = std::make_shared<SpriteAtlas>();
    result->key = ref.runtimeKey;
    // A single picture has no names, so loading it as an atlas gives a non-null atlas with an
    // empty sprite list.
    for (auto& n : e->names) result->sprites.push_back(std::make_shared<Sprite>(Sprite{ref.runtimeKey, n}));
  }
  Complete([done = std::move(done), result] {
    if (done) done(result);
  });
}

}  // namespace thornveil::engine

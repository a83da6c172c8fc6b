#include "game/world/RenderTextureToTexture2D.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Engine.hpp"
#include "engine/core/RunSummary.hpp"
#include "engine/json/Json.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/TextureCamera.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/world/Fog_Of_War_Inventory.hpp"
#include "game/world/Fog_Of_War_Object_SetActive.hpp"
#include "game/world/Fog_Of_War_Revealer.hpp"
#include "game/world/King_Discovery.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

namespace {

Fog_Of_War_Inventory* CurrentFogRecord() {
  thornveil::Save* save = SaveStatic::Save();
  Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  return world ? &world->fog_Of_War_Inventory : nullptr;
}

std::int32_t Truncated(float v) {
  if (!std::isfinite(v)) return 0;
  const double t = std::trunc(static_cast<double>(v));
  return static_cast<std::int32_t>(std::clamp(t, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                                              static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

}  // namespace

std::string RenderTextureToTexture2D::KeyOf(const glm::vec3& p, const char* prefix) {
  return std::string(prefix) + std::to_string(Truncated(p.x)) + "_" + std::to_string(Truncated(p.y)) + "_" +
         std::to_string(Truncated(p.z));
}

const std::string& RenderTextureToTexture2D::UID() {
  if (_uid.empty()) _uid = KeyOf(transform().Position());
  return _uid;
}

RenderTextureToTexture2D::~RenderTextureToTexture2D() {
  if (watching_) transform().RemoveWatcher(*this);
}

void RenderTextureToTexture2D::Awake() {
  transform().AddWatcher(*this);
  watching_ = true;
  centreStale_ = true;
  isEnableNow = false;
  _isCameraFocusing = false;
  SetActiveThisFog(false);
  _timer = ONE_SECOND;
  subs_ += Scene_Events::onWorldInit.Subscribe([this] { OnWorldInit(); });
  subs_ += Debugger::onResetFog().Subscribe([this] { OnResetFog(); });
  // Each reveal at the world's start asks for every tile, and its camera for every sprite: the
  // engine's lists of them are made now, while the scene being built holds few objects, and kept
  // in step from then on.
  (void)Owner().FindObjectsOfType<RenderTextureToTexture2D>(true);
  (void)Owner().ComponentsRevisionOf<engine::SpriteRenderer>();
}

// While its object is still whole: a component dropped on its own outlives it until the sweep.
void RenderTextureToTexture2D::OnDestroy() {
  subs_.Clear();
  if (watching_) transform().RemoveWatcher(*this);
  watching_ = false;
}

void RenderTextureToTexture2D::OnWorldStale(engine::Transform& /*transform*/) { centreStale_ = true; }

glm::vec3 RenderTextureToTexture2D::Centre() const {
  if (!watching_) return transform().Position();
  if (centreStale_) {
    // Brought up to date first, so the next change is told again.
    transform().WorldRevision();
    centre_ = transform().Position();
    centreStale_ = false;
  }
  return centre_;
}

void RenderTextureToTexture2D::SetActiveThisFog(bool isEnable) {
  isUpdatable = isEnable;
  SetWantsUpdate(isEnable);
  if (engine::GameObject* cam = objCamera.Get()) cam->SetActive(isEnable);
}

void RenderTextureToTexture2D::OnWorldInit() {
  Fog_Of_War_Inventory* record = CurrentFogRecord();
  if (const Fog_Of_War_Inventory::FoWSaveData* saved = record ? record->GetFoWSaveData(UID()) : nullptr) {
    const int w = renderTexture ? renderTexture->width() : RENDER_TEXTURE_SIZE;
    const int h = renderTexture ? renderTexture->height() : RENDER_TEXTURE_SIZE;
    auto mask = std::make_shared<engine::Texture2D>(w, h);
    mask->wrapMode = engine::Texture2D::WrapMode::Clamp;
    std::string error;
    // A saved mask is outside input: a bad one is dropped and the tile starts afresh; its entry
    // is replaced at the next save.
    if (mask->LoadImage(saved->texture2D, &error)) {
      lastTex2D = std::move(mask);
      encoded_.clear();
    } else {
      engine::Log::Warning("Fog tile " + UID() + ": saved mask discarded (" + error + ")");
    }
  }
  // A sleeping tile's camera draws nothing; for this one read-back it draws what lies uncovered
  // at the start (the throne's clearing, revealed places).
  engine::GameObject* cam = objCamera.Get();
  const bool asleep = cam && !cam->ActiveSelf();
  if (asleep) cam->SetActive(true);
  ReadBackAndMerge(false);
  if (asleep) cam->SetActive(false);
}

void RenderTextureToTexture2D::ReadBackAndMerge(bool isReset) {
  ++readBacks_;
  const int w = renderTexture ? renderTexture->width() : RENDER_TEXTURE_SIZE;
  const int h = renderTexture ? renderTexture->height() : RENDER_TEXTURE_SIZE;
  _rect = {0, 0, w, h};
  engine::RenderTexture* previous = engine::RenderTexture::active;
  engine::RenderTexture::active = renderTexture.get();
  if (!lastTex2D) {
    // The first read-back is the starting mask.
    lastTex2D = std::make_shared<engine::Texture2D>(w, h);
    lastTex2D->ReadPixels(_rect, 0, 0);
  } else if (isReset) {
    // Drawn all the same, as every read-back draws: the camera's drawing brings its sprites'
    // places up to date.
    if (renderTexture) renderTexture->Refresh();
    lastTex2D->SetPixels(std::vector<std::uint8_t>(lastTex2D->GetPixels().size(), std::uint8_t{0}));
  } else {
    lastTex2D->MarkReadPixels(255);
  }
  engine::RenderTexture::active = previous;
  lastTex2D->wrapMode = engine::Texture2D::WrapMode::Clamp;
  lastTex2D->Apply();
  auto sprite = engine::CreateSprite(lastTex2D, _rect, {0.5f, 0.5f}, 100.0f);
  if (spriteRenderer) spriteRenderer->ShowTextureSprite(sprite);
  if (spriteMask) spriteMask->sprite = sprite;
}

const engine::TextureCamera* RenderTextureToTexture2D::TileCamera() const {
  engine::GameObject* cam = objCamera.Get();
  if (!cam) return nullptr;
  if (cameraObject_ != cam->LivenessToken() || cameraRevision_ != cam->ComponentsRevision()) {
    cameraObject_ = cam->LivenessToken();
    cameraRevision_ = cam->ComponentsRevision();
    camera_ = cam->GetComponent<engine::TextureCamera>();
  }
  return camera_.Get();
}

bool RenderTextureToTexture2D::IsUncoveredAt(const glm::vec3& position) const {
  const engine::TextureCamera* camera = lastTex2D ? TileCamera() : nullptr;
  if (!camera || camera->orthographicSize <= 0.0f) return false;
  const float half = camera->orthographicSize;
  const glm::vec3 centre = Centre();
  const float u = (position.x - centre.x + half) / (2.0f * half);
  const float v = (position.z - centre.z + half) / (2.0f * half);
  if (u < 0.0f || u >= 1.0f || v < 0.0f || v >= 1.0f) return false;
  const int x = std::clamp(static_cast<int>(u * static_cast<float>(lastTex2D->width())), 0, lastTex2D->width() - 1);
  const int y = std::clamp(static_cast<int>(v * static_cast<float>(lastTex2D->height())), 0, lastTex2D->height() - 1);
  return lastTex2D->GetPixel(x, y) > 0;
}

bool RenderTextureToTexture2D::IsGroundUncovered(const glm::vec3& position) {
  auto* e = engine::Engine::CurrentOrNull();
  if (!e) return false;
  for (RenderTextureToTexture2D* t : e->FindObjectsOfType<RenderTextureToTexture2D>(false))
    if (t->IsUncoveredAt(position)) return true;
  return false;
}

void RenderTextureToTexture2D::UncoverAround(const glm::vec3& position, float radius) {
  auto* e = engine::Engine::CurrentOrNull();
  if (!e) return;
  // The world's start reveals over a thousand places one after another: the list of tiles is
  // gathered into the same memory each time.
  thread_local std::vector<RenderTextureToTexture2D*> scratch;
  std::vector<RenderTextureToTexture2D*> tiles;
  tiles.swap(scratch);
  e->FindObjectsOfType<RenderTextureToTexture2D>(tiles, false);
  for (RenderTextureToTexture2D* t : tiles) {
    // A tile without its starting mask yet draws the hole when it takes it.
    const engine::TextureCamera* camera = t->lastTex2D ? t->TileCamera() : nullptr;
    if (!camera) continue;
    const float reach = camera->orthographicSize + radius;
    const glm::vec3 d = position - t->Centre();
    if (std::abs(d.x) > reach || std::abs(d.z) > reach) continue;
    engine::GameObject* cam = t->objCamera.Get();
    const bool asleep = !cam->ActiveSelf();
    if (asleep) cam->SetActive(true);
    t->ReadBackAndMerge(false);
    if (asleep) cam->SetActive(false);
  }
  tiles.swap(scratch);
}

void RenderTextureToTexture2D::SaveTexture2D() {
  if (!lastTex2D) return;
  Fog_Of_War_Inventory* record = CurrentFogRecord();
  if (!record) return;
  // An unchanged mask keeps its bytes: a save of many sleeping tiles encodes nothing.
  if (encodedRevision_ != lastTex2D->Revision() || encoded_.empty()) {
    encoded_ = lastTex2D->EncodeToPNG();
    encodedRevision_ = lastTex2D->Revision();
  }
  if (!encoded_.empty()) record->UpdateFoWSaveData(UID(), encoded_);
}

void RenderTextureToTexture2D::OnTriggerEnter(engine::Collider& other) {
  if (other.Tag() != "Worker" || isEnableNow) return;
  engine::GameObject* worker = &other.gameObject();
  for (const auto& w : _workersInside)
    if (w.Get() == worker) return;
  _workersInside.emplace_back(worker);
  SetActiveThisFog(true);
  ReadBackAndMerge(false);
  isEnableNow = true;
}

void RenderTextureToTexture2D::OnTriggerExit(engine::Collider& other) {
  if (other.Tag() != "Worker") return;
  engine::GameObject* worker = &other.gameObject();
  auto it =
      std::find_if(_workersInside.begin(), _workersInside.end(), [&](const auto& w) { return w.Get() == worker; });
  if (it == _workersInside.end()) return;
  _workersInside.erase(it);
  if (!_isCameraFocusing && _workersInside.empty()) SetActiveThisFog(false);
}

void RenderTextureToTexture2D::OnBecameVisible() {
  _isCameraFocusing = true;
  SetActiveThisFog(true);
}

void RenderTextureToTexture2D::OnBecameInvisible() {
  _isCameraFocusing = false;
  std::erase_if(_workersInside, [](const auto& w) { return !w; });
  if (_workersInside.empty()) SetActiveThisFog(false);
}

void RenderTextureToTexture2D::Update() {
  if (_timer > 0.0f) _timer = std::max(0.0f, _timer - Game_Clock::Delta());
  // A remainder under a tenth of a millisecond is the rounding of the frame steps, not time left.
  if (_timer > 1e-4f) return;
  _timer = ONE_SECOND;
  if (isUpdatable) TileUpdate();
}

void RenderTextureToTexture2D::TileUpdate() {
  if (gameObject().ActiveInHierarchy() && isEnableNow && isUpdatable) ReadBackAndMerge(false);
}

void RenderTextureToTexture2D::RegisterSummary() {
  engine::RunSummary::Contribute("fog", [] {
    thornveil::Save* save = SaveStatic::Save();
    Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
    int tiles = 0, awake = 0, shown = 0, hiddenRevealed = 0;
    long long uncovered = 0;
    if (auto* e = engine::Engine::CurrentOrNull()) {
      for (RenderTextureToTexture2D* t : e->FindObjectsOfType<RenderTextureToTexture2D>(true)) {
        ++tiles;
        if (t->isUpdatable) ++awake;
        if (t->lastTex2D)
          for (std::uint8_t a : t->lastTex2D->GetPixels()) uncovered += a > 0 ? 1 : 0;
      }
      // An object on record as revealed yet hidden is a reveal lost on the way back.
      for (Fog_Of_War_Object_SetActive* f : e->FindObjectsOfType<Fog_Of_War_Object_SetActive>(false)) {
        if (f->IsActived()) ++shown;
        const Fog_Of_War_Revealer* r = f->fog_Of_War_Revealer.Get();
        if (!f->IsActived() && !f->isForceHide && r && world && world->fog_Of_War_Inventory.IsHadData(r->UID()))
          ++hiddenRevealed;
      }
    }
    const World_Controller* controller = World_Controller::Instance.Get();
    std::string out;
    engine::json::Writer w(out);
    w.BeginObject();
    w.Key("revealed");
    w.Int(world ? static_cast<long long>(world->fog_Of_War_Inventory.datas.Count()) : 0);
    w.Key("discovery");
    w.Double(King_Discovery::DiscoveryOf(save, controller ? controller->MaxResources() : 0));
    w.Key("farestDistance");
    w.Double(world ? world->farestDistance : 0.0);
    w.Key("savedMasks");
    w.Int(world ? static_cast<long long>(world->fog_Of_War_Inventory.fowSaveDatas.Count()) : 0);
    w.Key("tiles");
    w.Int(tiles);
    w.Key("awakeTiles");
    w.Int(awake);
    w.Key("uncoveredPixels");
    w.Int(uncovered);
    w.Key("shownObjects");
    w.Int(shown);
    w.Key("hiddenRevealed");
    w.Int(hiddenRevealed);
    w.EndObject();
    return out;
  });
}

void RenderTextureToTexture2D::OnResetFog() {
  ReadBackAndMerge(true);
  SetActiveThisFog(true);
}

}  // namespace thornveil

/*
 * Turns start-up state into answers for callers: screen shape, device tier limits and the world
 * part of shop identifiers. The run values defined here begin neutral, so a question asked before
 * start-up fills them gets the fallback of its function. Tier questions read specTier, and
 * IsLowSpec turns to the device's memory while no tier is set. The suffix builders and
 * IsRetiredWorkerPack share the "_W" form, so a change to one must be made in the other.
 */
#include "game/data/SettingConst.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/device/Device.hpp"
#include "engine/render/Camera.hpp"

namespace thornveil {

const std::array<std::string, 10> SettingConst::RETIRED_WORKER_PACK_UIDS = {
    "IAP_001",   "IAP_003",   "IAP_004", "IAP_004-2", "IAP_004-3",
    "IAP_004-A", "IAP_004-B", "IAP_045", "IAP_045-A", "IAP_045-B",
};

engine::RunValue<SettingConst::SpecTier> SettingConst::specTier = SettingConst::SpecTier::None;
engine::RunValue<int> SettingConst::SCREEN_WIDTH = 0;
engine::RunValue<int> SettingConst::SCREEN_HEIGHT = 0;
engine::RunValue<std::function<int()>> SettingConst::currentWorld;

float SettingConst::RandomFloat() { return engine::Random::Range(0.0f, 1.0f); }
bool SettingConst::RandomBoolean() { return engine::Random::Range(0, 2) == 0; }

// Without an engine or a main camera there is no aspect to measure, and the answer is true. The
// engine is checked first, before the camera is asked for.
bool SettingConst::IsTallScreen() {
  if (!engine::Engine::CurrentOrNull()) return true;
  const engine::Camera* camera = engine::Camera::Main();
  return !camera || IsTallScreen(camera->Aspect());
}

bool SettingConst::IsLowSpec() { return IsLowSpec(specTier, engine::Device::Facts().systemMemoryMB); }

bool SettingConst::IsLowSpec(SpecTier tier, int systemMemoryMB) {
  // A known tier outranks memory: High with 512 MB is not low spec, while Low with 8192 MB is.
  // Memory decides only for None, where 1024 MB is low and 1025 MB is not.
  if (tier != SpecTier::None) return tier == SpecTier::Low;
  return systemMemoryMB <= LOW_RAM;
}

namespace {
int ByTier(int high, int medium, int low) {
  switch (SettingConst::specTier) {
    case SettingConst::SpecTier::High:
      return high;
    case SettingConst::SpecTier::Medium:
      return medium;
    // None lands here together with Low, so an unset tier gets the smallest limit whatever the
    // device's memory.
    default:
      return low;
  }
}
}  // namespace

int SettingConst::MaximumExcitedWorkerAmount() {
  return ByTier(HIGH_SPEC_EXCITED_WORKER_AMOUNT, MEDIUM_SPEC_EXCITED_WORKER_AMOUNT, LOW_SPEC_EXCITED_WORKER_AMOUNT);
}
int SettingConst::MaximumBurnedWorkerAmount() {
  return ByTier(HIGH_SPEC_BURNED_WORKER_AMOUNT, MEDIUM_SPEC_BURNED_WORKER_AMOUNT, LOW_SPEC_BURNED_WORKER_AMOUNT);
}
int SettingConst::MaximumBurnedResourceAmount() {
  return ByTier(HIGH_SPEC_BURNED_RESOURCE_AMOUNT, MEDIUM_SPEC_BURNED_RESOURCE_AMOUNT, LOW_SPEC_BURNED_RESOURCE_AMOUNT);
}

std::string SettingConst::GetWorldIapUid(int world) {
  // The suffix is one above the index: world 1 gives "_W2" and world 2 gives "_W3".
  return world <= 0 ? std::string() : "_W" + std::to_string(world + 1);
}
std::string SettingConst::GetWorldIapSku(int world) {
  return world <= 0 ? std::string() : "_w" + std::to_string(world + 1);
}
std::string SettingConst::GetWorldIapSkuFix(int world) {
  return world <= 0 ? std::string() : "_w" + std::to_string(world + 1) + "_fix";
}

bool SettingConst::IsRetiredWorkerPack(std::string_view uid) {
  // An empty uid is not retired, whatever the list holds.
  if (uid.empty()) return false;
  for (const std::string& entry : RETIRED_WORKER_PACK_UIDS) {
    if (uid == entry) return true;
    // The "_W" keeps longer identifiers apart: "IAP_001_W2" matches entry "IAP_001", but
    // "IAP_0010" does not. Variants such as "IAP_004-2" need entries of their own, since
    // "IAP_004_W" is not their prefix.
    std::string prefix = entry + "_W";
    if (uid.size() >= prefix.size() && uid.compare(0, prefix.size(), prefix) == 0) return true;
  }
  return false;
}

}  // namespace thornveil

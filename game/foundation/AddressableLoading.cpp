/*
 * Tracks pending loads by the address of their reference, so two equal references at different
 * addresses count as two loads. WaitForLoad raises the tap blocker and a routine polls the list
 * once per frame until it is empty.
 */
#include "game/foundation/AddressableLoading.hpp"

#include <algorithm>

namespace thornveil {

using namespace engine;

InstanceSlot<AddressableLoading> AddressableLoading::Instance;

void AddressableLoading::Awake() { Instance.Claim(this); }
void AddressableLoading::OnDestroy() { Instance.Release(this); }

void AddressableLoading::Add(const AssetReference* reference) {
  // Adding twice keeps one entry, so a single Remove clears it.
  if (!Contains(reference)) _loadingAssets.push_back(reference);
}
void AddressableLoading::Remove(const AssetReference* reference) {
  auto it = std::find(_loadingAssets.begin(), _loadingAssets.end(), reference);
  if (it != _loadingAssets.end()) _loadingAssets.erase(it);
}
bool AddressableLoading::Contains(const AssetReference* reference) const {
  return std::find(_loadingAssets.begin(), _loadingAssets.end(), reference) != _loadingAssets.end();
}

void AddressableLoading::WaitForLoad(std::function<void()> callback) {
  if (_superTapBlock) _superTapBlock->SetActive(true);
  StartRoutine(WaitRoutine(std::move(callback)));
}

Routine AddressableLoading::WaitRoutine(std::function<void()> callback) {
  while (!_loadingAssets.empty()) co_await WaitFrame{};
  // The blocker goes down before the callback, which may therefore raise it again.
  if (_superTapBlock) _superTapBlock->SetActive(false);
  if (callback) callback();
}

}  // namespace thornveil

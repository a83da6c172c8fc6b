/*
 * Answers a request for a panel type according to its state: already created, template loading, or
 * not asked for yet. Spawn keeps at most one load per type running and queues callbacks in
 * waiting_; the template callback adds the row to _datas, and OnTemplateLoaded runs the queue.
 * Callbacks also run when no panel came of the request, so a requester must check SpawnedPanel for
 * null.
 */
#include "game/presentation/panels/PanelSpawner.hpp"

#include "engine/assets/TemplateLibrary.hpp"
#include "game/foundation/GetAsset.hpp"
#include "game/presentation/input/RapidTapFix.hpp"

namespace thornveil {

using namespace engine;

InstanceSlot<PanelSpawner> PanelSpawner::Instance;

void PanelSpawner::Awake() { Instance.Claim(this); }
void PanelSpawner::OnDestroy() { Instance.Release(this); }

bool PanelSpawner::IsGodModePanel(PanelType t) {
  return t == PanelType::GodPowersPanel || t == PanelType::GodPowersCutscene || t == PanelType::GodPanel;
}

bool PanelSpawner::IsAlreadySpawned(PanelType t) const {
  for (auto& d : _datas)
    if (d.panelType == t) return true;
  return false;
}

GameObject* PanelSpawner::SpawnedPanel(PanelType t) const {
  for (auto& d : _datas)
    if (d.panelType == t) return d.panel.Get();
  return nullptr;
}

const AssetReference* PanelSpawner::GetPath(PanelType t) const {
  for (auto& e : _editorDatas)
    if (e.panelType == t) return &e.templateAA;
  return nullptr;
}

void PanelSpawner::Spawn(PanelType t, std::function<void()> doneSpawnCallback) {
  if (IsGodModePanel(t)) return;
  if (IsAlreadySpawned(t)) {
    if (doneSpawnCallback) doneSpawnCallback();
    return;
  }
  // The template is already on its way: this request is answered with the first one's.
  if (auto it = waiting_.find(t); it != waiting_.end()) {
    it->second.push_back(std::move(doneSpawnCallback));
    return;
  }
  RapidTapFix::Tap();
  const AssetReference* reference = GetPath(t);
  if (reference && GetAsset::Instance) {
    // Queued before Load is called, so OnTemplateLoaded finds the callback even if the load
    // finishes at once.
    waiting_[t].push_back(std::move(doneSpawnCallback));
    // The load can outlast this component, so the lambdas test a handle instead of capturing this.
    Handle<PanelSpawner> self(this);
    GetAsset::Instance->Load(
        [self, t](GetAsset::TemplatePtr tpl) {
          if (!self) return;
          if (tpl) {
            if (GameObject* panel = TemplateLibrary::Instantiate(tpl.get(), &self->gameObject()))
              self->_datas.push_back({t, Handle<GameObject>(panel)});
          }
          RapidTapFix::Tap();
        },
        reference,
        [self, t] {
          if (self) self->OnTemplateLoaded(t);
        },
        false);
    return;
  }
  RapidTapFix::Tap();
  if (doneSpawnCallback) doneSpawnCallback();
}

// A failed load creates nothing and leaves no row, so a later request tries again.
void PanelSpawner::OnTemplateLoaded(PanelType t) {
  auto it = waiting_.find(t);
  if (it == waiting_.end()) return;
  // The queue is taken out and erased first, so a callback may call Spawn for the same type
  // without changing the list being walked.
  auto callbacks = std::move(it->second);
  waiting_.erase(it);
  for (auto& cb : callbacks)
    if (cb) cb();
}

}  // namespace thornveil

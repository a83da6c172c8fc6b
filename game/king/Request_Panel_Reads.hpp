#pragma once
// The small reads and texts the request panel and its parts (target, pages, payment) share: one
// copy, so the panel's four files cannot drift apart on how a name is lowered or a number shown.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/loc/Localization.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil::request_panel_reads {

inline std::string Tr(std::string_view key) { return engine::Localization::GetTranslation(key); }

inline std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// A resource's shown name from its title; a group that gathers nothing (a builder, a caster) has
// no title, and its panel shows no reward rather than asking for a key that cannot exist.
inline std::string ResourceName(const std::string& title) {
  return title.empty() ? std::string() : Tr("inventory_resource_name_" + title);
}

// Whole numbers as the panel writes them ("f0"): rounded, never out of range.
inline std::string F0(double value) {
  if (!std::isfinite(value)) value = 0.0;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f", value);
  return buf;
}

inline Scriptable_Object_Holder* Holder() { return Scriptable_Object_Holder::Instance.Get(); }
inline const Game_Database* Database() {
  auto* h = Holder();
  return h && h->GameDatabase ? h->GameDatabase.get() : nullptr;
}
inline const GameSettingData* SettingData() {
  auto* h = Holder();
  return h && h->GameSetting ? &h->GameSetting->gameSettingData : nullptr;
}
inline Save::Data* WorldData() {
  auto* h = Holder();
  return h ? h->SaveData() : nullptr;
}
inline int WorldWorkerCount() {
  Save::Data* d = WorldData();
  return d ? d->save_Workers.GetWorkerCount() : 0;
}
inline int RequestOrder() {
  Save* s = SaveStatic::Save();
  return s ? s->requestOrder : 0;
}

inline glm::vec3 PositionOf(const engine::GameObject* o) { return o ? o->transform().Position() : glm::vec3(0.0f); }

inline const char* ClassName(worker_group::Classes c) {
  for (const auto& e : engine::json::EnumNames<worker_group::Classes>::entries)
    if (e.first == c) return e.second.data();
  return "";
}

inline void SetActive(const engine::Handle<engine::GameObject>& o, bool active) {
  if (o) o->SetActive(active);
}
inline bool IsActive(const engine::Handle<engine::GameObject>& o) { return o && o->ActiveSelf(); }

}  // namespace thornveil::request_panel_reads

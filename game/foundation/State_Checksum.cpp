/*
 * Turns the save and the scene into two texts and hashes them in a fixed order, so equal states
 * give equal digits. The save goes through JSON to lose its time stamps, while the positions come
 * from a walk over the live object tree. Nothing is stored between calls.
 */
#include "game/foundation/State_Checksum.hpp"

#include <charconv>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/Fnv1a.hpp"
#include "engine/core/RunSummary.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"

namespace thornveil {

namespace {

using Json = nlohmann::ordered_json;

// A key that is exactly "dtOn" is kept, since at least one more character is required.
bool IsStamp(std::string_view key) { return key.size() > 4 && key.substr(0, 4) == "dtOn"; }

void DropStamps(Json& j) {
  if (j.is_array()) {
    for (auto& e : j) DropStamps(e);
    return;
  }
  if (!j.is_object()) return;
  for (auto it = j.begin(); it != j.end();) {
    if (IsStamp(it.key())) {
      // erase returns the next element, so the iterator moves on only in the other branch.
      it = j.erase(it);
    } else {
      DropStamps(it.value());
      ++it;
    }
  }
}

void AppendFloat(std::string& out, float v) {
  // Without this, to_chars would write "-0" for one and "0" for the other.
  if (v == 0.0f) v = 0.0f;  // -0 and 0 are one position
  char buf[32];
  // Writes the shortest text that reads back as the same float, whatever the locale.
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.push_back(' ');
  out.append(buf, r.ptr);
}

void AppendObject(std::string& out, const engine::GameObject& o, int depth) {
  // Leaves out the children too, as the walk does not go below this object.
  if (o.IsDestroyPending()) return;
  auto p = o.transform().Position();
  out += std::to_string(depth);
  out.push_back(' ');
  out += o.Name();
  AppendFloat(out, p.x);
  AppendFloat(out, p.y);
  AppendFloat(out, p.z);
  out.push_back('\n');
  for (const auto* child : o.Children()) AppendObject(out, *child, depth + 1);
}

}  // namespace

std::string State_Checksum::StampFreeSaveText(const Save& save) {
  Json doc = Json::parse(save.ToJSON(), nullptr, false);
  // Text that does not parse is used whole, stamps included.
  if (doc.is_discarded()) return save.ToJSON();
  DropStamps(doc);
  if (auto t = doc.find("save_Time_Inventory"); t != doc.end() && t->is_object()) t->erase("day");
  return doc.dump();
}

std::string State_Checksum::PositionsText(const engine::Engine& engine) {
  std::string out;
  for (const auto* root : engine.Roots()) AppendObject(out, *root, 0);
  return out;
}

std::string State_Checksum::Of(const Save* save, const engine::Engine& engine) {
  engine::Fnv1a hash;
  // A marker between the parts, so no save text can pass for positions or the other way round.
  hash.Add(save ? StampFreeSaveText(*save) : std::string_view("no save")).Add(std::string_view("\0", 1));
  hash.Add(PositionsText(engine));
  return hash.Hex();
}

void State_Checksum::RegisterSummary(const engine::Engine& engine) {
  // The checksum is computed when the summary asks, not here, so the engine must still be alive
  // then.
  engine::RunSummary::Contribute("state", [&engine] { return "\"" + Of(SaveStatic::Save(), engine) + "\""; });
}

}  // namespace thornveil

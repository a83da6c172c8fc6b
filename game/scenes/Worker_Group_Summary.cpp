/*
 * Writes the state of the king's worker groups, and of the groups waiting in the temporary idle
 * queue, as JSON text. Both lists are read live through handles, and handles whose object is gone
 * are passed over. A missing king or idle area gives an empty array, so the result is well-formed
 * either way.
 */
#include "game/scenes/Worker_Group_Summary.hpp"

#include "engine/json/Json.hpp"
#include "game/king/King.hpp"
#include "game/units/Idle_Position.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Group_Hover.hpp"
#include "game/world/King_Idle_Positions.hpp"

namespace thornveil {

// A group without a set of idle positions gives "none". The returned text is a literal, so the
// caller need not keep or free it.
const char* Worker_Group_Summary::IdleSpotKind(const Worker_Group& group) {
  const King_Idle_Positions* set = group.IdlePositions();
  if (!set) return "none";
  return set->IsTemporary() ? "temporary" : "centre";
}

namespace {

// What the group's request bubble shows: whether it is up, its icon's sprite name, whether it is
// tinted red, and how many requests it has opened.
void BubbleJson(engine::json::Writer& w, const Worker_Group_Hover* hover) {
  // Without a hover the same four keys are still written, as false, an empty icon name, false and
  // 0, so a reader can count on each key being there.
  w.BeginObject();
  w.Key("shown");
  w.Bool(hover && hover->IsBubbleEnable());
  w.Key("icon");
  const engine::SpritePtr icon = hover ? hover->CurrentIconSprite() : nullptr;
  w.String(icon ? icon->name : std::string());
  w.Key("red");
  w.Bool(hover && hover->IsRedIconUsing());
  w.Key("requestsOpened");
  w.Int(hover ? hover->requestsOpened : 0);
  w.EndObject();
}

}  // namespace

std::string Worker_Group_Summary::GroupsJson() {
  std::string out;
  engine::json::Writer w(out);
  w.BeginArray();
  if (const King* king = King::Instance.Get())
    for (const auto& h : king->WorkerGroups()) {
      const Worker_Group* group = h.Get();
      // A group already marked for destruction is skipped although its handle still resolves, so
      // the list shows only groups that will stay.
      if (!group || group->IsDestroyPending()) continue;
      w.BeginObject();
      w.Key("name");
      w.String(group->gameObject().Name());
      w.Key("class");
      w.String(std::string(engine::json::EnumToName(group->GetClasses())));
      w.Key("members");
      w.BeginArray();
      for (const auto& m : group->Workers())
        if (const Worker* worker = m.Get()) {
          const Save_Workers::Data* record = worker->SaveData();
          // A worker without a save record is listed by its object's name, so this array can mix
          // uids and names.
          w.String(record ? record->uid : worker->gameObject().Name());
        }
      w.EndArray();
      w.Key("temporary");
      w.Bool(group->IsTemporaryGroup());
      w.Key("jobDone");
      w.Bool(group->IsJobDone());
      w.Key("idleSpot");
      w.String(IdleSpotKind(*group));
      w.Key("dropLeft");
      w.Int(group->dropLeft);
      w.Key("bubble");
      // The hover may be null here; BubbleJson handles that.
      BubbleJson(w, group->_workerGroupHover.Get());
      w.EndObject();
    }
  w.EndArray();
  return out;
}

std::string Worker_Group_Summary::IdleQueueJson() {
  std::string out;
  engine::json::Writer w(out);
  w.BeginArray();
  // Dead handles leave no gap: with the second of three groups gone, the third is written as the
  // second entry.
  if (const Idle_Position* area = Idle_Position::Instance.Get())
    for (const auto& h : area->WorkerGroupsInTemporaryIdlePosition())
      if (const Worker_Group* group = h.Get()) w.String(group->gameObject().Name());
  w.EndArray();
  return out;
}

}  // namespace thornveil

/*
 * Writes the replay's figures as one JSON object, or the text null while no replay exists. Two
 * figures are the present sizes of its lists; the others come from the counts it keeps.
 */
#include "game/scenes/Replay_Summary.hpp"

#include "engine/json/Json.hpp"
#include "game/king/ReLogin_ReOrder.hpp"

namespace thornveil {

std::string Replay_Summary::ReplayJson() {
  const ReLogin_ReOrder* replay = ReLogin_ReOrder::Instance.Get();
  if (!replay) return "null";
  const ReLogin_ReOrder::Counts& c = replay->LastCounts();
  std::string out;
  engine::json::Writer w(out);
  w.BeginObject();
  w.Key("records");
  // The size is unsigned, so it is cast to a signed type before it goes to the writer.
  w.Int(static_cast<long long>(replay->_datas.size()));
  w.Key("farmResumes");
  w.Int(static_cast<long long>(replay->_farmResumeDatas.size()));
  w.Key("farmResumesRaised");
  w.Int(c.farmResumesRaised);
  w.Key("reOffered");
  w.BeginObject();
  w.Key("gatherers");
  w.Int(c.gatherers);
  w.Key("hunters");
  w.Int(c.hunters);
  w.Key("builders");
  w.Int(c.builders);
  w.Key("farmers");
  w.Int(c.farmers);
  w.EndObject();
  w.Key("upgradesResumed");
  w.BeginObject();
  w.Key("beds");
  // Beds and levels are counted apart.
  w.Int(c.bedUpgradesResumed);
  w.Key("levels");
  w.Int(c.levelUpgradesResumed);
  w.EndObject();
  w.Key("skipped");
  w.Int(c.skipped);
  w.EndObject();
  return out;
}

}  // namespace thornveil

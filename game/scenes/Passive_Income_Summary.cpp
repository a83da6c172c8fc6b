/*
 * Gathers the saved seconds and the panel's own figures into one JSON text. It only reads, and the
 * save must exist while the panel may be absent.
 */
#include "game/scenes/Passive_Income_Summary.hpp"

#include "engine/json/Json.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/Passive_Income_Panel.hpp"

namespace thornveil {

namespace {

using Payment = Passive_Income_Panel::Payment;

// None leaves the switch and ends at the last return, as would a value outside the four names.
const char* PaymentName(Payment payment) {
  switch (payment) {
    case Payment::Plain:
      return "plain";
    case Payment::Ad:
      return "ad";
    case Payment::Gems:
      return "gems";
    case Payment::None:
      break;
  }
  return "none";
}

// Writes three keys into whichever object the caller has open, so it must stand between
// BeginObject and EndObject. The waiting reward and the last collection share it.
void Amounts(engine::json::Writer& w, int food, int wood, int stone) {
  w.Key("Food");
  w.Int(food);
  w.Key("Wood");
  w.Int(wood);
  w.Key("Stone");
  w.Int(stone);
}

}  // namespace

std::string Passive_Income_Summary::PassiveIncomeJson() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  const Save::Data* world = holder ? holder->SaveData() : nullptr;
  if (!world) return "null";
  const Passive_Income_Panel* panel = Passive_Income_Panel::Instance.Get();
  std::string out;
  engine::json::Writer w(out);
  w.BeginObject();
  w.Key("seconds");
  // Without a panel the figures fall back to 0; the "panel" key below tells that case from a real
  // zero.
  w.Int(panel ? panel->OfflineSeconds() : 0);
  w.Key("stack");
  w.Int(world->passiveIncomeSecondStack);
  w.Key("panel");
  w.Bool(panel != nullptr);
  w.Key("shown");
  w.Bool(panel && panel->IsAnyPanelOpen());
  w.Key("waiting");
  w.BeginObject();
  Amounts(w, panel ? panel->FoodReward() : 0, panel ? panel->WoodReward() : 0, panel ? panel->StoneReward() : 0);
  w.EndObject();
  w.Key("lastCollection");
  // A payment of None means there is no collection to tell of, so null is written instead of an
  // object full of zeros.
  if (panel && panel->LastCollection().payment != Payment::None) {
    const Passive_Income_Panel::Collection& c = panel->LastCollection();
    w.BeginObject();
    w.Key("seconds");
    w.Int(c.seconds);
    Amounts(w, c.food, c.wood, c.stone);
    w.Key("payment");
    w.String(PaymentName(c.payment));
    w.EndObject();
  } else {
    w.Null();
  }
  w.EndObject();
  return out;
}

}  // namespace thornveil

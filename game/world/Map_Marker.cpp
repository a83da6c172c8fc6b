/*
 * Turns a marker into its resource node, or leaves nothing behind when the saved row says the node
 * is dead and cleaned. The uid built from class and position links marker, node and saved row. The
 * two SetAsDead methods write that row ahead of time, so they have to run before Spawn, which
 * reads it and then removes the marker.
 */
#include "game/world/Map_Marker.hpp"

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/log/Log.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/Save_Damaged_Resources.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Sprite_Changer.hpp"
#include "game/world/World_Controller.hpp"
#include "game/world/World_File_Loader.hpp"

namespace thornveil {

using namespace engine;

namespace {
// Damage that no node's hit points reach: the node counts as worked down.
constexpr float DEAD_DAMAGE = 99999.0f;
}  // namespace

worker_group::Classes Map_Marker::GetClasses() const { return World_File_Loader::ClassesOf(currency_Type); }

void Map_Marker::SetUID() {
  // The plain Wood type gives a uid without a building infix. It has to equal what the node itself
  // builds at this spot, or the node would miss its saved row.
  uid = World_File_Loader::NodeUID(GetClasses(), Object_Resources_Data::BuildingsType::Wood,
                                   transform().Position());
}

// Stamped anew at each call, so a moved marker does not hand out its old uid.
const std::string& Map_Marker::UID() {
  SetUID();
  return uid;
}

Save_Damaged_Resources* Map_Marker::WorldDamage() const {
  Save* save = SaveStatic::Save();
  Save::Data* data = save ? save->GetWorldData(-1) : nullptr;
  return data ? &data->save_Damaged_Resources : nullptr;
}

Object_Resources* Map_Marker::Spawn(Save_Damaged_Resources* saveDamagedResources) {
  const std::string& id = UID();
  const Save_Damaged_Resources::Data* row = saveDamagedResources ? saveDamagedResources->GetData(id) : nullptr;
  Object_Resources* node = nullptr;
  if (!row || !row->isDeadAndClean()) {
    const engine::Template* shape = nullptr;
    if (auto* controller = World_Controller::Instance.Get()) shape = controller->NodeTemplate(currency_Type);
    GameObject* zone = gameObject().Parent();
    // Set up while still inactive: position, row and looks are in place before SetActive and
    // before the node spawns, and its uid depends on the position.
    GameObject* created = shape ? TemplateLibrary::Instantiate(shape, zone, false) : nullptr;
    if (created) {
      created->transform().SetPosition(transform().Position());
      node = created->GetComponent<Object_Resources>();
      if (node) {
        node->IsCannotBeAttack(isCannotBeAttack);
        node->ObjectResourceData(objectResourcesDatas);
      }
      if (auto* changer = created->GetComponent<Object_Resources_Sprite_Changer>())
        changer->UseSpritePack(objectResourcesDatas ? objectResourcesDatas->spritePack : -1, -1);
      created->SetActive(true);
      // The node looks up its saved row itself, so a partly worked one comes back as it was.
      if (node) node->Spawn(false, 0);
    } else {
      Log::Error("marker " + id + ": no node template for its currency");
    }
  }
  // Also reached when nothing was created. It comes last because id refers to this marker's own
  // string.
  Destroy(&gameObject());
  return node;
}

void Map_Marker::SetAsDeadBeforeItSpawn() {
  Save_Damaged_Resources* damage = WorldDamage();
  if (!damage) return;
  // Full damage with no cleaning work: the node comes back as a stump that still has to be
  // cleared.
  damage->StoreDamagedResources(UID(), DEAD_DAMAGE, 0.0f, false);
  damage->MarkAsDead(uid);
}

void Map_Marker::SetAsDeadAndCleanBeforeItSpawn() {
  Save_Damaged_Resources* damage = WorldDamage();
  if (!damage) return;
  // Cleaning work is full as well, and with both marks set Spawn creates no node.
  damage->StoreDamagedResources(UID(), DEAD_DAMAGE, DEAD_DAMAGE, false);
  damage->MarkAsDead(uid);
  damage->MarkAsClean(uid);
}

}  // namespace thornveil

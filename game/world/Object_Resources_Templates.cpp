/*
 * Builds resource nodes in code and registers one builder for each kind of node with the template
 * library. RegisterTemplates takes the keys from Kinds and stores a callback for each; when a
 * callback runs, BuildNode fills the root it is given. BuildNode adds the node component first,
 * then creates the parts and hands them to the node, so that node, fog object, revealer, obstacle
 * and sprite changer end up pointing at one another.
 */
#include "game/world/Object_Resources_Templates.hpp"

#include <memory>
#include <vector>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/nav/NavMeshObstacle.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/effects/Red_Sprite.hpp"
#include "game/presentation/effects/Resource_Scale_Animation.hpp"
#include "game/presentation/effects/Take_Damage_Animation.hpp"
#include "game/world/ColliderType.hpp"
#include "game/world/Fog_Of_War_Object_SetActive.hpp"
#include "game/world/Fog_Of_War_Revealer.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Action_Position.hpp"
#include "game/world/Object_Resources_Obstacle.hpp"
#include "game/world/Object_Resources_Sprite_Changer.hpp"

namespace thornveil {

using namespace engine;
using worker_group::Classes;

namespace {

// A node's fog hole across, in world units.
constexpr float NODE_HOLE_SIZE = 3.0f;

// One row ties a template key to the worker class that works the node and to the kind name used
// for its collider type and sprite names.
struct NodeKind {
  std::string key;
  Classes classes;
  std::string kind;
};

// Starts from default keys and replaces one just where the database holds a valid reference, so a
// partly filled database still yields four usable rows.
std::vector<NodeKind> Kinds() {
  std::vector<NodeKind> kinds = {{"template_tree", Classes::Woodcutter, "tree"},
                                 {"template_bush", Classes::Harvester, "bush"},
                                 {"template_rock", Classes::Miner, "rock"},
                                 {"template_marble", Classes::Miner, "marble"}};
  auto* holder = DataHolder::Data();
  if (const Game_Database* db = holder ? holder->GameDatabase.get() : nullptr) {
    // Paired with kinds by index, so both lists must keep the same order and length: index 3 gives
    // the marble row the key of copperTemplate.
    const AssetReference* refs[] = {&db->treeTemplate, &db->bushTemplate, &db->rockTemplate, &db->copperTemplate};
    for (std::size_t i = 0; i < kinds.size(); ++i)
      if (refs[i]->RuntimeKeyIsValid()) kinds[i].key = refs[i]->runtimeKey;
  }
  return kinds;
}

}  // namespace

void Object_Resources_Templates::BuildNode(GameObject& root, Classes classes, const std::string& kind, int lookCount) {
  root.SetLayer(DETECT_LAYER);
  auto* node = root.AddComponent<Object_Resources>();
  node->worker_Group_Type = classes;

  // The look is a child of its own, so the hit and scale animations sit on it and not on the root
  // that carries the collider.
  GameObject* look = GameObject::Create("Sprite", &root);
  auto* renderer = look->AddComponent<SpriteRenderer>();
  renderer->SetSize({2.0f, 2.0f});
  node->spriteRenderer = renderer;
  node->take_Damage_Animation = look->AddComponent<Take_Damage_Animation>();
  // A boss's aura and the rain's heal flash tint the node's look.
  look->AddComponent<Red_Sprite>()->spriteRenderers.emplace_back(renderer);
  node->_resourceScaleAnimation = look->AddComponent<Resource_Scale_Animation>();

  auto* collider = root.AddComponent<BoxCollider>();
  collider->SetSize({1.0f, 1.0f, 1.0f});
  // What a boss placement or a tap reads of the node.
  root.AddComponent<ColliderType>(kind == "tree"     ? ColliderType::Type::Tree
                                  : kind == "bush"   ? ColliderType::Type::Bush
                                  : kind == "rock"   ? ColliderType::Type::Rock
                                  : kind == "marble" ? ColliderType::Type::Marble
                                                     : ColliderType::Type::Farm);  // a farm's plot

  // The obstacle's cut has its own child because SetSizeByLevel moves and scales that transform;
  // on the root it would resize the look and the collider too.
  GameObject* block = GameObject::Create("Obstacle", &root);
  auto* obstacle = root.AddComponent<Object_Resources_Obstacle>();
  obstacle->_navMeshObstacle = block->AddComponent<nav::NavMeshObstacle>(glm::vec3(0.0f), glm::vec3(1.0f, 2.0f, 1.0f));
  obstacle->_collider = collider;
  // Higher levels stand wider.
  for (int level = 1; level <= 5; ++level) {
    // Level 1 gives 1.0, level 3 gives 1.4 and level 5 gives 1.8, used for both ground axes.
    // Entries are pushed in level order because SetSizeByLevel reads index level - 1; a level 6
    // finds no entry and changes nothing.
    float scale = 1.0f + 0.2f * static_cast<float>(level - 1);
    obstacle->_heightAndScaleXAndScaleYs.push_back({0.0f, scale, scale});
  }
  node->object_Resources_Obstacle = obstacle;

  auto* fog = root.AddComponent<Fog_Of_War_Object_SetActive>();
  fog->spriteRenderers.emplace_back(renderer);
  node->fog_Of_War_Object_SetActive = fog;
  // Once shown, the node keeps its patch of land uncovered and counts as discovered.
  Fog_Of_War_Revealer* revealer = Fog_Of_War_Revealer::Attach(root, NODE_HOLE_SIZE, 0.0f);
  revealer->object_Resources = node;
  fog->fog_Of_War_Revealer = revealer;

  node->object_Resources_Action_Position = root.AddComponent<Object_Resources_Action_Position>();

  auto* changer = root.AddComponent<Object_Resources_Sprite_Changer>();
  changer->objectResources = node;
  node->sprite_Changer = changer;

  std::vector<SpritePtr> looks;
  // For kind "tree" and the default count of 4 the names run from tree_p0_s0 to tree_p0_s3.
  for (int s = 0; s < lookCount; ++s)
    looks.push_back(std::make_shared<Sprite>(Sprite{"nodes", kind + "_p0_s" + std::to_string(s)}));
  node->Sprites(std::move(looks));
}

void Object_Resources_Templates::RegisterTemplates() {
  // The callback copies the row, since the list from Kinds is gone once this loop ends and the
  // builder can run later.
  for (const NodeKind& k : Kinds())
    TemplateLibrary::Register(k.key, [k](GameObject& root) { BuildNode(root, k.classes, k.kind); });
}

}  // namespace thornveil

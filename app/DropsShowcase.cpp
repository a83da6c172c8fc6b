// Fells a tree in a small world scene with a woodcutter at it and saves the window's drawing as
// a PNG: the stump, the pile of 20 and the pile of 5 its two stages laid with their amount
// bubbles, and the single drops that fell from the tree beside them. A developer tool; the game
// never runs it.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/ShowcaseWindow.hpp"
#include "engine/core/Engine.hpp"
#include "engine/nav/NavMeshSurface.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Visibility.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/data/Resources_Drop_Data.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/units/Worker.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Templates.hpp"
#include "game/world/ResourceDropController.hpp"

using namespace thornveil;
using namespace thornveil::engine;

namespace {

SpritePtr Icon(const char* name) { return std::make_shared<engine::Sprite>(engine::Sprite{"icons", name}); }

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path out = "drops.png";
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string(argv[i]) == "--out") out = argv[++i];
  auto showcase = app::ShowcaseWindow::Open("drops_showcase", "DropsShowcase");
  if (!showcase) return 1;
  const WindowOptions& options = showcase->Options();
  int code = 0;
  {
    Engine& engine = showcase->Engine();
    Physics::Attach(engine);
    Visibility::Attach(engine);

    auto db = std::make_shared<Game_Database>();
    Resources_Drop_Data wood;
    wood.uid = "DROP_WOOD";
    wood.currency_Type = CurrencyType::Wood;
    wood.drop_Type = Resources_Drop_Data::Drop_Type::wood;
    wood.icons.icon30px = Icon("icon_wood");
    wood.largePileSprite = Icon("wood_pile_large");
    wood.extraLargePileSprite = Icon("wood_pile_extra_large");
    db->resources_Drop_Datas.push_back(wood);
    auto* holder = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder->GameDatabase = db;
    for (int i = 0; i < 200 && (Scriptable_Object_Holder::isSaveLoading || !SaveStatic::Save()); ++i) showcase->Step(1);
    Save save;
    save.isInitialize = true;
    save.InitializeWorldData(0, 0);
    holder->SetSave(std::move(save));

    auto* camObj = GameObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->transform().SetPosition({0, 40, 5.0f});
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = 7.0f;
    cam->SetPixelSize(options.logicalWidth, options.logicalHeight);

    auto* surface = GameObject::Create("Nav")->AddComponent<nav::NavMeshSurface>();
    nav::NavBakeInput input;
    input.walkable.push_back(nav::NavPolygon{{{-15, 0, -11}, {15, 0, -11}, {15, 0, 19}, {-15, 0, 19}}, {}});
    input.mapRadius = 20;
    std::string error;
    if (!surface->Bake(input, error)) std::fprintf(stderr, "drops_showcase: no ground: %s\n", error.c_str());
    ResourceDropController::Build();

    // A tree whose first stage drops 21 wood and whose second drops 6: a pile of 20 and a pile
    // of 5, each the first of its stage and so with its bubble, and a single drop each.
    Resources_State_Data states;
    states.worker_Group_Type = worker_group::Classes::Woodcutter;
    for (int drop : {21, 6, 0, 0}) {
      Resource_State_Data row;
      row.hitCount = 10;
      row.dropQuantity = drop;
      row.dropResourceUID = "DROP_WOOD";
      states.resource_State_Datas.push_back(row);
    }
    Object_Resources_Data data;
    data.resources_State_Data.Link(&states);
    GameObject* tree = GameObject::Create("Tree", nullptr, false);
    tree->transform().SetPosition({0, 0, 6});
    Object_Resources_Templates::BuildNode(*tree, worker_group::Classes::Woodcutter, "tree");
    auto* node = tree->GetComponent<Object_Resources>();
    node->ObjectResourceData(&data);
    tree->SetActive(true);
    node->Spawn(true, 0);

    auto* woodcutter = GameObject::Create("Woodcutter");
    woodcutter->transform().SetPosition({-4.0f, 0, 7.5f});
    woodcutter->AddComponent<SpriteRenderer>("worker_woodcutter", glm::vec2(1.6f, 2.2f))->sortingOrder = 2;
    auto* worker = woodcutter->AddComponent<Worker>();
    worker->classes = worker_group::Classes::Woodcutter;
    showcase->Step(5);

    node->Gathering(30.0f, worker, false);
    // The singles fall to the ground and the bubbles settle.
    showcase->Step(90);
    const std::size_t piles = ResourceDropController::Instance ? ResourceDropController::Instance->Datas().size() : 0;
    if (!showcase->SaveScreenshot(out))
      code = 1;
    else
      std::printf("%s piles=%zu felled=%d\n", out.c_str(), piles, node->IsDead() ? 1 : 0);
    Visibility::Detach(engine);
    Physics::Detach(engine);
  }
  return code;
}

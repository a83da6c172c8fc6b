// Builds a small village scene and saves the window's drawing of it as a PNG: the map camera's
// world (ground, trees, rocks, workers, a request bubble, the throne) under the UI, a pointing
// hint in the world, and off-screen arrows at the screen's edge once the camera has glided
// away from the throne and a boss has spawned far out. A developer tool; the game never runs it.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ShowcaseWindow.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TouchCamera.hpp"
#include "engine/render/Visibility.hpp"
#include "engine/ui/Ui.hpp"
#include "game/beasts/BossController.hpp"
#include "game/data/SettingConst.hpp"
#include "game/king/King.hpp"
#include "game/presentation/panels/ButtonFeedback.hpp"
#include "game/presentation/camera/Camera_Follow_Target.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"
#include "game/presentation/camera/Camera_Lerp_Zoom.hpp"
#include "game/presentation/tutorial/HintTutorial.hpp"
#include "game/presentation/camera/Player_Touch_Camera.hpp"
#include "game/presentation/effects/Sorting_Group_Auto_Turn_On_Off.hpp"
#include "game/presentation/hud/TargetIndicator.hpp"
#include "game/presentation/hud/TargetIndicatorController.hpp"
#include "game/presentation/input/Touch_Tap.hpp"

using namespace thornveil;
using namespace thornveil::engine;

namespace {

using Type = Sorting_Group_Auto_Turn_On_Off::Type;

// The key serves as both the object's name and its picture. Higher orders draw on top: the ground
// is at -10, trees at 0, the throne at 1, workers at 2, the boss at 3, the bubble at 10 and the
// hint at 20.
SpriteRenderer* Place(const std::string& key, glm::vec3 at, glm::vec2 size, int order = 0, glm::vec4 tint = {1, 1, 1, 1}) {
  auto* o = GameObject::Create(key);
  o->transform().SetPosition(at);
  auto* r = o->AddComponent<SpriteRenderer>(key, size);
  r->sortingOrder = order;
  r->color = tint;
  return r;
}

// The collider gives a tap something to hit, and the tag says what was hit. The radius is in world
// units.
void Tappable(GameObject* o, const std::string& tag, float radius) {
  o->SetTag(tag);
  o->AddComponent<SphereCollider>(radius);
}

// Without a sprite name the image is a plain block of colour; with one, the colour is still set on
// it.
Image* Box(GameObject* parent, const std::string& name, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size, Color c,
           const std::string& sprite = {}) {
  auto* o = GameObject::Create(name, parent);
  RectTransform::Of(*o)->Place(anchor, pos, size);
  auto* img = o->AddComponent<Image>();
  img->color = c;
  if (!sprite.empty()) img->sprite = std::make_shared<engine::Sprite>(engine::Sprite{"showcase", sprite});
  return img;
}

// Stores a recipe, not an arrow: the lambda runs later, each time the template is instantiated. It
// captures by value because the arguments may be gone by then.
void RegisterArrow(const std::string& key, const std::string& picture, Color c) {
  TemplateLibrary::Register(key, [key, picture, c](GameObject& root) {
    RectTransform::Of(root)->Place({0, 0}, {0, 0}, {130, 130});
    auto* arrow = root.AddComponent<TargetIndicator>();
    arrow->_outOfSightOffset = 75;  // keeps this large placeholder arrow whole on screen
    auto* part = Box(&root, "Arrow", {0.5f, 0.5f}, {0, 0}, {130, 130}, c, key);
    auto* pic = Box(&part->gameObject(), "Picture", {0.5f, 0.5f}, {0, 20}, {60, 60}, Color::White(), picture);
    // The picture is a child of the arrow part, so it moves along with it, yet the indicator gets
    // a separate handle to each of the two.
    arrow->_indicatorRectTransform = part->gameObject().GetComponent<RectTransform>();
    arrow->_staticImageRectTransform = pic->gameObject().GetComponent<RectTransform>();
    part->gameObject().AddComponent<Button>();
    arrow->_btnAlert = &part->gameObject();
  });
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path out = "world.png";
  // The inner ++i steps over the value just read. Other words are passed over, and the last --out
  // wins.
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string(argv[i]) == "--out") out = argv[++i];
  auto showcase = app::ShowcaseWindow::Open("world_showcase", "WorldShowcase");
  if (!showcase) return 1;
  const WindowOptions& options = showcase->Options();
  int code = 0;
  {
    Engine& engine = showcase->Engine();
    // Attached before the first collider or renderer is made, and detached at the end of this
    // block while the engine still lives; showcase destroys it only when main returns.
    Physics::Attach(engine);
    Visibility::Attach(engine);

    // The map camera with the player's touch camera and the game's camera moves.
    auto* camObj = GameObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->transform().SetPosition({0, 40, 1});
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = Camera_Lerp_Zoom::DEFAULT_ZOOM;
    // The camera measures in the window's logical pixels, the unit injected taps use, so a point
    // from WorldToScreenPoint can be tapped as it is.
    cam->SetPixelSize(options.logicalWidth, options.logicalHeight);
    camObj->AddComponent<TouchCamera>();
    camObj->AddComponent<Player_Touch_Camera>();
    camObj->AddComponent<Camera_Follow_Target>();
    auto* glide = camObj->AddComponent<Camera_Lerp_To_Target>();
    camObj->AddComponent<Camera_Lerp_Zoom>()->m_Camera = cam;

    // The village.
    Place("ground_meadow", {6, -1, 8}, {60, 80}, -10, {0.75f, 1.0f, 0.7f, 1});
    const glm::vec3 trees[] = {{-3, 0, 14}, {2, 0, 17}, {9, 0, 15}, {14, 0, 21}, {4, 0, 26}, {18, 0, 12}, {-6, 0, 24}};
    for (auto& t : trees) Place("tree_oak", t, {3, 4});
    Place("rock_grey", {10, 0, 25}, {3, 2.2f})->color = {0.9f, 0.9f, 1, 1};
    Place("rock_marble", {17, 0, 29}, {2.6f, 2}, 0, {1, 1, 1, 0.85f});
    auto* throne = Place("king_throne", {0, 0, 0}, {4, 4}, 1);
    throne->gameObject().AddComponent<King>();
    // The type tells the throne's visibility reports apart from those of the boss below.
    throne->gameObject().AddComponent<Sorting_Group_Auto_Turn_On_Off>(Type::kingThrone);
    Tappable(&throne->gameObject(), "King", 2);
    const glm::vec3 workers[] = {{8, 0, 19}, {10, 0, 20}, {12, 0, 19}};
    for (int i = 0; i < 3; ++i) {
      auto* w = Place("worker_woodcutter", workers[i], {1.6f, 2.2f}, 2);
      // Only the middle worker is mirrored.
      w->flipX = i == 1;
      w->gameObject().SetLayer(SettingConst::LAYER_WORLD_UNIT);
      Tappable(&w->gameObject(), "WorkerTap", 0.9f);
    }
    auto* bubble = Place("bubble_request", {10, 1, 23}, {3.2f, 2.4f}, 10, {1, 1, 1, 0.95f});
    bubble->gameObject().SetLayer(SettingConst::LAYER_WORLD_BUBBLE);
    Tappable(&bubble->gameObject(), "WorkerGroupBubble", 1.3f);
    bubble->gameObject().AddComponent<ButtonFeedback>();
    auto* boss = Place("boss_boar", {45, 0, 14}, {5, 4}, 3);
    boss->gameObject().AddComponent<Sorting_Group_Auto_Turn_On_Off>(Type::boss);

    // The UI: the map surface behind a HUD band, and the arrows.
    auto* canvasObject = GameObject::Create("Canvas");
    auto* canvas = canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<CanvasScaler>();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    // Fully transparent, but still an image that can catch the pointer for Touch_Tap. It is made
    // before the HUD bar so that it lies behind it, and Stretch replaces the zero size given here.
    auto* surface = Box(canvasObject, "MapSurface", {0, 0}, {0, 0}, {0, 0}, Color::Clear());
    RectTransform::Of(surface->gameObject())->Stretch();
    surface->gameObject().AddComponent<Touch_Tap>();
    Box(canvasObject, "HudBar", {0.5f, 0.0f}, {0, 90}, {1040, 150}, {0.15f, 0.12f, 0.1f, 0.85f}, "hud_bar");
    RegisterArrow("arrow_king", "icon_king", {0.95f, 0.8f, 0.25f, 1});
    RegisterArrow("arrow_boss", "icon_boss", {0.9f, 0.3f, 0.25f, 1});
    auto* indicators = GameObject::Create("Indicators")->AddComponent<TargetIndicatorController>();
    indicators->_canvas = canvas;
    // The template keys must be the ones registered by RegisterArrow just above. The boar has no
    // arrow of its own and shares the boss's.
    indicators->_kingIndicator = std::make_shared<Template>(Template{"arrow_king", nullptr});
    indicators->_bossIndicator = std::make_shared<Template>(Template{"arrow_boss", nullptr});
    indicators->_boarIndicator = indicators->_bossIndicator;

    // This hint stands in the world, so it is drawn by a sprite renderer and not by a UI image.
    TemplateLibrary::Register("hint_world", [](GameObject& root) {
      root.AddComponent<SpriteRenderer>("hint_hand", glm::vec2(2.2f, 2.6f))->sortingOrder = 20;
    });
    auto* hints = GameObject::Create("Hints")->AddComponent<HintTutorial>();
    hints->worldHintTemplate = std::make_shared<Template>(Template{"hint_world", nullptr});

    int bubbleTaps = 0;
    // tapSub keeps the subscription for the rest of the block. The lambda refers to bubbleTaps and
    // bubble, which are declared earlier and so outlive it.
    auto tapSub = Touch_Tap::onWorkerGroupBubbleTap.Subscribe([&](GameObject* o) {
      if (o == &bubble->gameObject()) ++bubbleTaps;
    });

    auto step = [&](int frames) { showcase->Step(frames); };
    // These frames run with the camera still near the throne, so that it has been in view before
    // the glide takes the camera away.
    step(5);
    // Glide north-east: the throne leaves the view and reports itself; a boss spawns far out.
    glide->LerpTo({8, 0, 20}, 0.5f);
    // The glide takes 0.5 seconds, 30 frames, and ten more let it come to rest.
    step(40);
    // No BossController exists in this scene, so its event is raised by hand. The boss picture at
    // x 45 is 37 units from the glide's target at x 8.
    BossController::onSpawned.Raise();
    hints->ShowInWorld(bubble->transform().Position() + glm::vec3(0, 0, 3.2f), HintTutorial::HintType::Any);
    // A tap on the request bubble goes through the router.
    glm::vec3 at = cam->WorldToScreenPoint(bubble->transform().Position());
    Input::InjectTap({at.x, at.y});
    // The injected tap is handled while frames run, so these must come before the picture and the
    // printed count.
    step(5);
    if (!showcase->SaveScreenshot(out))
      code = 1;
    else
      std::printf("%s arrows=%zu bubbleTaps=%d\n", out.c_str(), indicators->Indicators().size(), bubbleTaps);
    Visibility::Detach(engine);
    Physics::Detach(engine);
  }
  return code;
}

#include "game/scenes/Game_Scenes.hpp"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/assets/AssetFolder.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/core/RunSummary.hpp"
#include "engine/device/Device.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/loc/Localize.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TouchCamera.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/autobattler/AutoBattlerButton.hpp"
#include "game/autobattler/AutoBattlerButtonCondition.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/autobattler/AutoBattlerSetupPanel.hpp"
#include "game/autobattler/UnitPanel.hpp"
#include "game/beasts/Beast.hpp"
#include "game/beasts/Beast_Spawn.hpp"
#include "game/beasts/BossController.hpp"
#include "game/beasts/Invader.hpp"
#include "game/beasts/InvaderBubble.hpp"
#include "game/beasts/InvaderSpawner.hpp"
#include "game/buildings/FarmAutoComplete.hpp"
#include "game/buildings/Healing_No_House_Queue.hpp"
#include "game/buildings/Hotspring.hpp"
#include "game/buildings/House_Queue.hpp"
#include "game/data/DataTemplates.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Layers.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/Ads.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/ExitGameScene.hpp"
#include "game/foundation/FakeScene.hpp"
#include "game/foundation/GetAsset.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Backup.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/foundation/SpriteAtlasController.hpp"
#include "game/foundation/State_Checksum.hpp"
#include "game/foundation/TimerLanguageWords.hpp"
#include "game/hunting/Hunt_Orders.hpp"
#include "game/hunting/King_Hunt.hpp"
#include "game/king/Auto_Order_List.hpp"
#include "game/king/Camera_ZoomRange.hpp"
#include "game/king/Cutscene_Delivery.hpp"
#include "game/king/Dailyman_Controller.hpp"
#include "game/king/Deck_Step_Runner.hpp"
#include "game/king/King.hpp"
#include "game/king/King_Sprite_Changer.hpp"
#include "game/king/King_Stage.hpp"
#include "game/king/ReLogin_ReOrder.hpp"
#include "game/museum/DungeonTutorial.hpp"
#include "game/museum/MuseumBuffController.hpp"
#include "game/museum/MuseumTutorial.hpp"
#include "game/presentation/audio/Audio_Controller.hpp"
#include "game/presentation/audio/Audio_Follow_Camera.hpp"
#include "game/presentation/audio/Audio_Init.hpp"
#include "game/presentation/audio/Audio_Pooling.hpp"
#include "game/presentation/audio/BGM_Controller.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/camera/Camera_Follow_Target.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"
#include "game/presentation/camera/Camera_Lerp_Zoom.hpp"
#include "game/presentation/camera/Camera_Shake.hpp"
#include "game/presentation/camera/Player_Touch_Camera.hpp"
#include "game/presentation/cutscenes/Cutscene.hpp"
#include "game/presentation/effects/Fade_Screen.hpp"
#include "game/presentation/flow/DayCheck.hpp"
#include "game/presentation/flow/Load_Scene_Controller.hpp"
#include "game/presentation/flow/Loading_Screen_Dont_Destroy.hpp"
#include "game/presentation/flow/One_Second_Coroutine.hpp"
#include "game/presentation/flow/Play_Scene_Controller.hpp"
#include "game/presentation/hud/Hider.hpp"
#include "game/presentation/input/RapidTapFix_Clock.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"
#include "game/presentation/input/Touch_Tap.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/presentation/panels/TermOfUsePanel.hpp"
#include "game/presentation/panels/ToastMessage.hpp"
#include "game/presentation/tutorial/Tutorial.hpp"
#include "game/scenes/Battle_Templates.hpp"
#include "game/scenes/Building_Panel_Templates.hpp"
#include "game/scenes/Cutscene_Script.hpp"
#include "game/scenes/Hiring_Templates.hpp"
#include "game/scenes/Hud_Templates.hpp"
#include "game/scenes/King_Panel_Templates.hpp"
#include "game/scenes/OneTimeInitialize.hpp"
#include "game/scenes/Portal_Templates.hpp"
#include "game/scenes/Request_Panel_Template.hpp"
#include "game/scenes/Setting_Templates.hpp"
#include "game/scenes/Shop_Offer_Templates.hpp"
#include "game/scenes/Shop_Templates.hpp"
#include "game/scenes/Special_Building_Templates.hpp"
#include "game/scenes/Speed_Templates.hpp"
#include "game/scenes/Template_Kit.hpp"
#include "game/scenes/Village_Summary.hpp"
#include "game/scenes/Wiseman_Panel_Templates.hpp"
#include "game/scenes/World_Scene_Builder.hpp"
#include "game/services/Analytics_Hub.hpp"
#include "game/services/FacebookController.hpp"
#include "game/services/MailBoxItem.hpp"
#include "game/services/PlatformSignIn_Controller.hpp"
#include "game/services/WhatNewController.hpp"
#include "game/shop/AdsController.hpp"
#include "game/shop/IAP_Controller.hpp"
#include "game/shop/ImportantRewardedPanel.hpp"
#include "game/shop/ShopInformationPanel.hpp"
#include "game/shop/Speed.hpp"
#include "game/units/Base_HP_HUD.hpp"
#include "game/units/Unit_Templates.hpp"
#include "game/units/Wandering_Worker.hpp"
#include "game/units/Wandering_Worker_Bubble_Pooling.hpp"
#include "game/units/WorkerHolder.hpp"
#include "game/units/WorkerSense.hpp"
#include "game/units/Worker_Group_Hover_Tap_From_Worker.hpp"
#include "game/units/Worker_Hurt.hpp"
#include "game/visitors/AutoBattlerManSpawner.hpp"
#include "game/visitors/BuilderPackManSpawner.hpp"
#include "game/visitors/DoubleSpeedManSpawner.hpp"
#include "game/visitors/FarmerManSpawner.hpp"
#include "game/visitors/FreeGem.hpp"
#include "game/visitors/PinkBeanSpawner.hpp"
#include "game/visitors/ReviewManController.hpp"
#include "game/visitors/UnlockPanel.hpp"
#include "game/visitors/VIP.hpp"
#include "game/visitors/Wiseman_Controller.hpp"
#include "game/visitors/Wiseman_Healing_Controller.hpp"
#include "game/visitors/Wiseman_Speed_Controller.hpp"
#include "game/world/Fog_Of_War_Temporary_Revealer_Pooling.hpp"
#include "game/world/Fog_Of_War_Temporary_Revealer_Ultilities.hpp"
#include "game/world/Object_Resources_Templates.hpp"
#include "game/world/Portal_Panel.hpp"
#include "game/world/RenderTextureToTexture2D.hpp"
#include "game/world/ResourceDropController.hpp"
#include "game/world/Wandering_Worker_Instant_Spawn_Point.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

using namespace engine;

namespace {

const Color PAPER{0.96f, 0.91f, 0.78f, 1.0f};
const Color INK{0.25f, 0.16f, 0.08f, 1.0f};
const Color MOSS{0.18f, 0.29f, 0.18f, 1.0f};

GameObject* Ui(const char* name, GameObject* parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  GameObject* o = GameObject::Create(name, parent);
  RectTransform::Of(*o)->Place(anchor, position, size);
  return o;
}
GameObject* Stretched(const char* name, GameObject* parent, bool active = true) {
  GameObject* o = GameObject::Create(name, parent, active);
  RectTransform::Of(*o)->Stretch();
  return o;
}
Text* Label(GameObject* o, const std::string& text, float size, Color color) {
  auto* t = o->AddComponent<Text>();
  t->SetText(text);
  t->fontSize = size;
  t->color = color;
  return t;
}
Image* Fill(GameObject* o, Color color) {
  auto* i = o->AddComponent<Image>();
  i->color = color;
  return i;
}
// A canvas root, inactive so the caller sets every field before the components wake.
GameObject* CanvasRoot(const char* name, int order) {
  GameObject* root = GameObject::Create(name, nullptr, false);
  RectTransform::Of(*root)->Stretch();
  root->AddComponent<Canvas>()->sortingOrder = order;
  root->AddComponent<CanvasScaler>();
  return root;
}

struct Bar {
  GameObject* object;
  Image* box;
  Image* fill;
};
Bar LoadingBar(GameObject* parent, float y) {
  GameObject* bar = Ui("LoadingBar", parent, {0.5f, 1.0f}, {0, y}, {760, 60});
  Image* box = Fill(bar, Color::White());
  box->sprite = std::make_shared<Sprite>(Sprite{"ui", "bar_frame"});
  GameObject* fillObject = Stretched("Fill", bar);
  RectTransform::Of(*fillObject)->Stretch(8);
  Image* fill = Fill(fillObject, Color::White());
  fill->sprite = std::make_shared<Sprite>(Sprite{"ui", "bar_fill_gold"});
  fill->type = ImageType::Filled;
  return {bar, box, fill};
}

// The unlock reveal over everything but the tap blocker: a dark background, the announcer with
// the feature's number and the detail panel; all hidden until a feature unlocks.
void BuildUnlockPanel(GameObject* top) {
  GameObject* root = Stretched("UnlockPanel", top, false);
  GameObject* background = Stretched("Background", root, false);
  Fill(background, {0.0f, 0.0f, 0.0f, 0.7f});
  GameObject* announcer = Stretched("DailymanPart", root, false);
  Button* announcerButton = announcer->AddComponent<Button>();
  Fill(announcer, {0, 0, 0, 0});
  GameObject* king = Ui("King", announcer, {0.5f, 0.5f}, {0, -200}, {520, 520});
  Fill(king, Color::White())->sprite = std::make_shared<Sprite>(Sprite{"ui", "unlock_announcer"});
  Text* announcerNumber = Label(Ui("Number", announcer, {0.5f, 0.5f}, {0, 180}, {400, 160}), "", 120, PAPER);
  GameObject* detail = Ui("PanelPart", root, {0.5f, 0.5f}, {0, 0}, {900, 1300});
  detail->SetActive(false);
  Template_Kit::Skin(Fill(detail, Color::White()), Template_Kit::WINDOW);
  Button* detailButton = detail->AddComponent<Button>();
  Text* number = Label(Ui("Number", detail, {0.5f, 0.0f}, {0, 90}, {300, 90}), "", 64, INK);
  Text* title = Label(Ui("Title", detail, {0.5f, 0.0f}, {0, 190}, {800, 100}), "", 60, INK);
  GameObject* picture = Ui("Illustration", detail, {0.5f, 0.5f}, {0, -40}, {700, 460});
  Image* illustration = Fill(picture, Color::White());
  Text* description = Label(Ui("Description", detail, {0.5f, 1.0f}, {0, -330}, {800, 160}), "", 42, INK);
  Text* extra = Label(Ui("Extra", detail, {0.5f, 1.0f}, {0, -170}, {800, 100}), "", 36, INK);
  auto* panel = root->AddComponent<UnlockPanel>();
  panel->_backgroundObject = background;
  panel->_dailymanPartObject = announcer;
  panel->_panelPartObject = detail;
  panel->_dailymanPartButton = announcerButton;
  panel->_panelPartButton = detailButton;
  panel->_numberDailymanText = announcerNumber;
  panel->_numberText = number;
  panel->_titleText = title;
  panel->_descriptionText = description;
  panel->_extraText = extra;
  panel->_illustrationImage = illustration;
  root->SetActive(true);
}

// Placed effects fall silent once the player zooms out past size 35, near the widest view.
constexpr float ZOOM_OUT_SOUND_EFFECT_MINUS = 5.0f;
// The map camera stands high enough that effects played at the camera are heard (they need 60).
constexpr float MAP_CAMERA_HEIGHT = 100.0f;
constexpr float MAP_CAMERA_MIN_ZOOM = 8.0f;

// Kept for the run: the clip catalogue, the effect player with its pool of sources and the
// music, so that sound carries on across scene loads. Later copies step aside.
void BuildAudio() {
  auto catalogue = Audio_Controller::CreatePlaceholder();
  GameObject* root = GameObject::Create("Audio", nullptr, false);
  auto* init = root->AddComponent<Audio_Init>();
  init->_audioController = catalogue;

  GameObject* poolObject = GameObject::Create("Audio_Pooling", root);
  auto* pool = poolObject->AddComponent<Audio_Pooling>();
  pool->_followCameraParent = GameObject::Create("FollowCamera", poolObject);

  GameObject* sfxObject = GameObject::Create("SFX_Controller", root);
  auto* sfx = sfxObject->AddComponent<SFX_Controller>();
  sfx->_audioController = catalogue;
  sfx->_zoomOutSoundEffectMinus = ZOOM_OUT_SOUND_EFFECT_MINUS;

  GameObject* bgmObject = GameObject::Create("BGM_Controller", root);
  auto* music = bgmObject->AddComponent<AudioSource>();
  music->clip = catalogue->Bgm();
  music->loop = true;
  auto groups = catalogue->BgmMixer()->FindMatchingGroups("Master");
  music->outputAudioMixerGroup = groups.empty() ? nullptr : groups.front();
  auto* bgm = bgmObject->AddComponent<BGM_Controller>();
  bgm->_audioController = catalogue;
  bgm->_audioSource = music;

  init->_bgmController = bgm;
  init->_sfxController = sfx;
  root->SetActive(true);
}

}  // namespace

void BuildKeptObjects() {
  BuildAudio();

  // Kept for the run: the holder of data and the loader by key with its overlays.
  GameObject* holder = GameObject::Create("Scriptable_Object_Holder", nullptr, false);
  holder->AddComponent<Scriptable_Object_Holder>();
  holder->SetActive(true);

  // Kept too: pointer taps reach the UI through one event system for the whole run.
  GameObject* events = GameObject::Create("EventSystem");
  events->AddComponent<EventSystem>();
  DontDestroyOnLoad(events);
  // And the rapid-tap block's one clock, so the block runs out in every scene.
  RapidTapFix_Clock::Build();

  GameObject* assets = CanvasRoot("Assets", 100);
  DontDestroyOnLoad(assets);
  auto* loader = assets->AddComponent<GetAsset>();
  auto* registry = assets->AddComponent<AddressableLoading>();
  assets->AddComponent<SpriteAtlasController>();
  GameObject* block = Stretched("BlockObject", assets, false);
  Fill(block, {0, 0, 0, 0.35f});
  GameObject* tapBlock = Stretched("SuperTapBlock", assets, false);
  Fill(tapBlock, {0, 0, 0, 0});
  loader->_blockObject = block;
  loader->_loadingSprite = std::make_shared<Sprite>(Sprite{"loading", "loading"});
  registry->_superTapBlock = tapBlock;
  assets->SetActive(true);
}

namespace {

void BuildSplash(Engine&) {
  BuildKeptObjects();

  GameObject* root = CanvasRoot("FakeScene", 0);
  Fill(Stretched("Background", root), MOSS);
  GameObject* logo = Ui("Logo", root, {0.5f, 0.4f}, {0, 0}, {900, 200});
  Label(logo, "Thornveil", 120, PAPER);
  Bar bar = LoadingBar(root, -260);
  GameObject* version = Ui("Version", root, {1.0f, 1.0f}, {-120, -50}, {220, 60});
  auto* fake = root->AddComponent<FakeScene>();
  fake->_loadingFillImage = bar.fill;
  fake->_minProgression = 0.05f;
  fake->_versionText = Label(version, "", 32, PAPER);
  fake->_canvasScaler = root->GetComponent<CanvasScaler>();
  fake->_logo = logo;
  root->SetActive(true);
}

void BuildLoading(Engine&) {
  GameObject* overlay = CanvasRoot("Loading_Screen", Loading_Screen_Dont_Destroy::SORTING_ORDER);
  overlay->AddComponent<CanvasGroup>();
  Fill(Stretched("Background", overlay), MOSS);
  GameObject* art = Ui("Art", overlay, {0.5f, 0.35f}, {0, 0}, {800, 400});
  Template_Kit::Skin(Fill(art, Color::White()), Template_Kit::BOARD);
  Localize::Attach(Label(Stretched("Caption", art), "", 64, PAPER), "loading_screen_caption");
  auto* screen = overlay->AddComponent<Loading_Screen_Dont_Destroy>();
  screen->_animator = overlay->AddComponent<Animator>();
  screen->_canvasGroup = overlay->GetComponent<CanvasGroup>();
  overlay->SetActive(true);

  GameObject* root = CanvasRoot("Load_Scene_Controller", Loading_Screen_Dont_Destroy::LOADING_BAR_SORTING_ORDER);
  GameObject* splash = Ui("SplashScreen", root, {0.5f, 0.15f}, {0, 0}, {900, 200});
  Label(splash, "Thornveil", 110, PAPER);
  Bar bar = LoadingBar(root, -260);
  GameObject* text = Ui("LoadingText", root, {0.5f, 1.0f}, {0, -340}, {900, 80});
  GameObject* version = Ui("Version", root, {1.0f, 1.0f}, {-120, -50}, {220, 60});
  // Awake with the loading scene, so the fade of every world scene, woken later, is the one that
  // answers there; woken at its first use instead it would take that scene's fades into a canvas
  // already hidden.
  GameObject* blue = Stretched("PortalFadeBlue", root);
  auto* fade = blue->AddComponent<Fade_Screen>();
  fade->imgFadeScreen = Fill(blue, {0.2f, 0.35f, 0.8f, 0.0f});
  auto* c = root->AddComponent<Load_Scene_Controller>();
  c->_splashScreenObject = splash;
  c->_loadingBarObject = bar.object;
  c->_loadingFillImage = bar.fill;
  c->_fillBoxImage = bar.box;
  c->_loadingText = Label(text, "", 48, PAPER);
  c->_versionText = Label(version, "", 32, PAPER);
  // Tints over the bar's pictures: as drawn for a load, cooled to blue for a warp.
  c->fillAmountColors = {Color::White(), {0.55f, 0.8f, 1.0f, 1}};
  c->fillBoxColors = {Color::White(), {0.6f, 0.65f, 0.95f, 1}};
  c->portalFadeBlue = fade;
  c->_canvasScaler = root->GetComponent<CanvasScaler>();
  c->_logo = splash;
  c->_termOfUsePanelAA = {TermOfUsePanel::ASSET_KEY, ""};
  c->_portalLoadingAA = {"PortalLoading", ""};
  c->_attPanelAA = {"ATTPanel", ""};
  root->SetActive(true);

  GameObject* init = GameObject::Create("OneTimeInitialize", nullptr, false);
  auto* one = init->AddComponent<OneTimeInitialize>();
  one->_platformSignIn = GameObject::Create("PlatformSignIn", init)->AddComponent<PlatformSignIn_Controller>();
  one->_analytics = GameObject::Create("Analytics", init)->AddComponent<Analytics_Hub>();
  one->_facebook = GameObject::Create("Facebook", init)->AddComponent<FacebookController>();
  one->_iapController = GameObject::Create("IAP", init)->AddComponent<IAP_Controller>();
  init->SetActive(true);

  // The rewards and message dialog, hidden until a page or a consent error shows it; it stays
  // for the world scenes.
  if (!ImportantRewardedPanel::Instance) {
    GameObject* dialogCanvas = CanvasRoot("ImportantRewardedCanvas", 60);
    DontDestroyOnLoad(dialogCanvas);
    if (TemplateLibrary::Has("panel_important_rewarded")) {
      Template t{"panel_important_rewarded", nullptr};
      GameObject* dialog = TemplateLibrary::Instantiate(&t, dialogCanvas, false);
      if (auto* panel = dialog ? dialog->GetComponent<ImportantRewardedPanel>() : nullptr) {
        for (auto& o : panel->objsPanel)
          if (o) o->SetActive(false);
      }
      if (dialog) dialog->SetActive(true);
    }
    dialogCanvas->SetActive(true);
    static Subscription mailClaims;
    mailClaims = MailBoxItem::onRestoreIAP().Subscribe([](const std::string& sku, const MailInfo&) {
      if (ImportantRewardedPanel::Instance) ImportantRewardedPanel::Instance->OnBoughtIAP(sku);
    });
  }
  // The advert service outlives the loading scene; the bootstrap gathers consent in it.
  if (!Ads::Instance) GameObject::Create("Ads")->AddComponent<Ads>();
  Ads::showToast = [](const std::string& key) {
    if (ToastMessage::Instance) ToastMessage::Instance->Show(Localization::GetTranslation(key));
  };
  GameObject::Create("AdsController")->AddComponent<AdsController>();
}

void BuildExit(Engine&) { GameObject::Create("ExitGameScene")->AddComponent<ExitGameScene>(); }

// The map camera of a world scene: the player's touch camera with the game's moves (follow,
// glide, zoom, shake, layer hiding), the map surface that takes taps, and the listener that
// follows the taps and the zoom.
void BuildMapCamera() {
  GameObject* holder = GameObject::Create("CameraHolder", nullptr, false);
  holder->AddComponent<Camera_Shake>();
  GameObject* camObject = GameObject::Create("Main Camera", holder);
  camObject->SetTag("MainCamera");
  camObject->transform().SetPosition({0.0f, MAP_CAMERA_HEIGHT, 1.5f});
  auto* cam = camObject->AddComponent<Camera>();
  cam->orthographicSize = Camera_Lerp_Zoom::DEFAULT_ZOOM;
  // The fog holes are drawn into the fog tiles only.
  cam->cullingMask &= ~Layers::Mask(Game_Layers::FOG_HOLE);
  auto* touch = camObject->AddComponent<TouchCamera>();
  touch->minZoom = MAP_CAMERA_MIN_ZOOM;
  touch->zoomRange = Camera_Lerp_Zoom::MAXIMUM_ZOOM - MAP_CAMERA_MIN_ZOOM;
  touch->SetMaxZoom(Camera_Lerp_Zoom::MAXIMUM_ZOOM);
  camObject->AddComponent<Player_Touch_Camera>();
  camObject->AddComponent<Camera_Follow_Target>();
  camObject->AddComponent<Camera_Lerp_To_Target>();
  camObject->AddComponent<Camera_Lerp_Zoom>()->m_Camera = cam;
  camObject->AddComponent<Camera_ZoomRange>();
  camObject->AddComponent<Hider>()->gameCamera = cam;
  // Looping sounds that follow the camera hang under it, so they end with the scene instead of
  // piling up across scene loads.
  GameObject* followCamera = GameObject::Create("FollowCamera", camObject);
  if (Audio_Pooling* pool = Audio_Pooling::Instance.Get()) pool->_followCameraParent = followCamera;
  holder->SetActive(true);

  GameObject* map = CanvasRoot("MapCanvas", -100);
  GameObject* surface = Stretched("MapSurface", map);
  Fill(surface, {0, 0, 0, 0});
  surface->AddComponent<Touch_Tap>()->_camera = cam;
  map->SetActive(true);

  GameObject* listener = GameObject::Create("AudioListener", nullptr, false);
  listener->transform().SetPosition({0.0f, 0.0f, 1.5f});
  listener->AddComponent<AudioListener>();
  listener->AddComponent<Audio_Follow_Camera>()->_touchCamera = touch;
  listener->SetActive(true);
}

// The HUD pieces every world scene has so far: the settings button with its panel spawner, and
// over everything the world-switch cover, the toast line and the tap blocker.
void BuildHud() {
  GameObject* hud = CanvasRoot("HudCanvas", 10);
  auto* spawner = hud->AddComponent<PanelSpawner>();
  Setting_Templates::AddSpawnerEntries(*spawner);
  Hud_Templates::AddSpawnerEntries(*spawner);
  King_Panel_Templates::AddSpawnerEntries(*spawner);
  Shop_Templates::AddSpawnerEntries(*spawner);
  Speed_Templates::AddSpawnerEntries(*spawner);
  Special_Building_Templates::AddSpawnerEntries(*spawner);
  Wiseman_Panel_Templates::AddSpawnerEntries(*spawner);
  Shop_Offer_Templates::AddSpawnerEntries(*spawner);
  Building_Panel_Templates::AddSpawnerEntries(*spawner);
  Battle_Templates::AddSpawnerEntries(*spawner);
  Portal_Templates::AddSpawnerEntries(*spawner);
  Hud_Templates::BuildHud(*hud);
  Speed_Templates::BuildToggle(*hud);
  Setting_Templates::BuildHud(*hud);
  Shop_Templates::BuildHud(*hud);
  Hud_Templates::BuildServices(*hud);
  Request_Panel_Template::Build(*hud);
  Hiring_Templates::BuildPanel(*hud);
  hud->SetActive(true);

  GameObject* top = CanvasRoot("TopCanvas", 100);
  // The world-switch cover; clear until a switch asks for it.
  GameObject* cover = Stretched("Fade_Screen", top);
  auto* fade = cover->AddComponent<Fade_Screen>();
  fade->imgFadeScreen = Fill(cover, {0, 0, 0, 0});
  fade->imgFadeScreen->SetEnabled(false);
  GameObject* toastRoot = Stretched("Toast", top, false);
  // Tall enough for the longest message, the save-recovery notice, in four lines.
  GameObject* main = Ui("Main", toastRoot, {0.5f, 0.0f}, {0, 300}, {960, 250});
  main->SetActive(false);
  // A shade under white, so that a positive toast still tints its board green.
  Template_Kit::Skin(Fill(main, Color::White()), Template_Kit::BOARD)->color = {0.85f, 0.85f, 0.85f, 1.0f};
  GameObject* message = Stretched("Message", main);
  RectTransform::Of(*message)->Stretch(20);
  Text* text = Label(message, "", 44, PAPER);
  text->minFontSize = 34;
  auto* toast = toastRoot->AddComponent<ToastMessage>();
  toast->_objMain = Handle<GameObject>(main);
  toast->_messageText = Handle<Text>(text);
  toastRoot->SetActive(true);

  BuildUnlockPanel(top);
  GameObject* blockerRoot = Stretched("Tap_Blocker", top, false);
  GameObject* block = Stretched("Block", blockerRoot, false);
  Fill(block, {0, 0, 0, 0});
  blockerRoot->AddComponent<Tap_Blocker>()->objTapBlock = Handle<GameObject>(block);
  blockerRoot->SetActive(true);
  top->SetActive(true);
}

// The double-speed seller of a world scene; he subscribes to the shop's moments himself.
void BuildDoubleSpeedSeller() {
  DoubleSpeedManSpawner::Build();
  DoubleSpeedManSpawner::isRewardsDialogOpen = [] {
    return ImportantRewardedPanel::Instance && ImportantRewardedPanel::Instance->IsAnyPanelOpen();
  };
  // His tap opens the discounted offer with the countdown his bubble shows.
  DoubleSpeedMan::showOffer = [](const IAP_Other_Data* offer, float timer) {
    ShopInformationPanel* panel = ShopInformationPanel::Instance.Get();
    if (!panel || !offer) return;
    panel->Setup(offer, timer, true);
    panel->ShowPanel(1, false, false);
  };
}

// The pack sellers' spawners of a world scene. None of their sellers comes any more; they answer
// the offer panels' dismissals and the shop's purchases.
void BuildPackSellers() {
  GameObject::Create("BuilderPackManSpawner")->AddComponent<BuilderPackManSpawner>();
  GameObject::Create("AutoBattlerManSpawner")->AddComponent<AutoBattlerManSpawner>();
  GameObject::Create("FarmerManSpawner")->AddComponent<FarmerManSpawner>();
}

// World and cut-scene scenes: their start-up phases end the loading screen, the tutorial and
// the first-time pointers wait for the end of the scene's cut-scene. No cut-scene plays yet, so
// their screen counts as faded in from the start.
void BuildWorld(Engine& engine, int sceneIndex) {
  Cutscene::isScreenFadeInNow = true;
  BuildMapCamera();
  auto* play = GameObject::Create("Play_Scene_Controller");
  play->AddComponent<Play_Scene_Controller>();
  play->AddComponent<One_Second_Coroutine>();
  play->AddComponent<DayCheck>();
  play->AddComponent<TimerLanguageWords>();
  // The map of the scene's world; a new game plays the intro on world 0's.
  Scriptable_Object_Holder* data = DataHolder::Data();
  auto built = World_Scene_Builder::BuildFromFile(World_Scene_Builder::WorldOfScene(sceneIndex),
                                                  data ? data->GameDatabase.get() : nullptr);
  for (RenderTextureToTexture2D* tile : built.fogTiles)
    play->GetComponent<Play_Scene_Controller>()->fows.emplace_back(tile);
  ResourceDropController::Build();
  GameObject::Create("ReLogin_ReOrder")->AddComponent<ReLogin_ReOrder>();
  GameObject::Create("Dailyman_Controller")->AddComponent<Dailyman_Controller>();
  Hiring_Templates::BuildRecruits();
  Deck_Step_Runner::Build();
  Beast_Spawn::Build(built.beastSpawn);
  GameObject::Create("Auto_Order_List")->AddComponent<Auto_Order_List>();
  GameObject::Create("Wiseman_Healing_Controller")->AddComponent<Wiseman_Healing_Controller>();
  // Hurt and tired workers wait on it when no house has room.
  GameObject::Create("Healing_No_House_Queue")->AddComponent<Healing_No_House_Queue>();
  GameObject::Create("Wiseman_Controller")->AddComponent<Wiseman_Controller>();
  GameObject::Create("Wiseman_Speed_Controller")->AddComponent<Wiseman_Speed_Controller>();
  GameObject::Create("Speed")->AddComponent<Speed>();
  ReviewManController::Build();
  PinkBeanSpawner::Build(
      data && data->GameDatabase ? data->GameDatabase->GetObjectResourcesData(PinkBeanSpawner::NODE_ROW) : nullptr);
  BuildDoubleSpeedSeller();
  // A mail that delivers the hotspring reaches it the mail's own way (fog first).
  static Subscription hotspringMail;
  hotspringMail = MailBoxItem::onRestoreIAP().Subscribe(
      [](const std::string& sku, const MailInfo&) { Hotspring::onMailProductDelivered.Raise(sku); });
  BuildPackSellers();
  // The visitors' spawner starts them at the map's instant spots when asked to.
  auto* wanderers = GameObject::Create("Wandering_Worker")->AddComponent<Wandering_Worker>();
  wanderers->wandering_Worker_Instant_Spawn_Point = engine.FindObjectOfType<Wandering_Worker_Instant_Spawn_Point>();
  // The bubbles over them, in the intro's scene too, whose throne is an actor of the story.
  Wandering_Worker_Bubble_Pooling::Build(nullptr);
  // Every world scene's walkers carry temporary fog revealers from here: the new workers, the
  // visitors and the invaders, not only the intro's actors.
  Fog_Of_War_Temporary_Revealer_Pooling::Build(nullptr);
  GameObject::Create("WorkerHolder")->AddComponent<WorkerHolder>();
  GameObject::Create("BossController")->AddComponent<BossController>();
  GameObject::Create("InvaderSpawner")->AddComponent<InvaderSpawner>();
  InvaderBubble::fillSetupPanel = [](const InvaderBubble::SetupPanelContent& content, Invader* invader) {
    if (AutoBattlerSetupPanel* panel = AutoBattlerSetupPanel::Instance.Get())
      panel->Setup(content.lv, content.group, invader);
  };
  GameObject::Create("Tutorial")->AddComponent<Tutorial>();
  GameObject::Create("MuseumTutorial")->AddComponent<MuseumTutorial>();
  GameObject::Create("DungeonTutorial")->AddComponent<DungeonTutorial>();
  GameObject::Create("Save_Backup")->AddComponent<Save_Backup>();
  BuildHud();
}

// The training ground's button on the HUD, under the speed toggle, and the companion that hides
// it as the scene starts: the practice match stays wired but is not offered.
void BuildTrainingGroundButton(GameObject& hudCanvas) {
  GameObject* button = Ui("AutoBattlerButton", &hudCanvas, {1.0f, 0.0f}, {-90, 480}, {120, 120});
  // Among the HUD buttons, under the panels the canvas opens.
  if (GameObject* speed = hudCanvas.FindChild("IAP_Speed_Toggle")) button->SetSiblingIndex(speed->SiblingIndex() + 1);
  Template_Kit::SkinButton(Fill(button, Template_Kit::BERRY), Template_Kit::BERRY);
  Fill(Ui("Picture", button, {0.5f, 0.5f}, {0, 0}, {84, 84}), Color::White())->sprite =
      std::make_shared<Sprite>(Sprite{"icons", "icon_training_ground"});
  auto* training = button->AddComponent<AutoBattlerButton>();
  training->_button = button->AddComponent<Button>();
  GameObject::Create("AutoBattlerButtonCondition", &hudCanvas)
      ->AddComponent<AutoBattlerButtonCondition>()
      ->_autoBattlerButtonObject = button;
}

// What every village scene holds on top of the world start-up: the throne with the king, his
// tap and display, what's new, the merchant, the community invitation, the training ground's
// hidden button, and the scene's cut-scene holder, left inactive for the caller to fill. The
// first job seekers of a new game wait beside the throne.
Cutscene* BuildVillageParts(Engine& engine, int sceneIndex) {
  BuildWorld(engine, sceneIndex);
  GameObject* throne = King_Stage::BuildThrone();
  throne->transform().SetPosition(World_Scene_Builder::LastThronePosition());
  GameObject::Create("WhatNewController")->AddComponent<WhatNewController>();
  Special_Building_Templates::BuildMerchantSpawner();
  // The community invitation's bubble beside the king, above his collect bubble's place.
  GameObject* vipBubble = GameObject::Create("VIPBubble", throne, false);
  vipBubble->transform().SetLocalPosition({-2.0f, 0.0f, 2.8f});
  vipBubble->SetLayer(SettingConst::LAYER_WORLD_BUBBLE);
  vipBubble->AddComponent<SpriteRenderer>("king_vip_bubble", glm::vec2(1.6f))->sortingOrder = 40;
  auto* vip = throne->AddComponent<VIP>();
  vip->objVIPBubble = vipBubble;
  vip->king_Sprite_Changer = throne->GetComponent<King_Sprite_Changer>();
  if (GameObject* hud = engine.Find("HudCanvas")) BuildTrainingGroundButton(*hud);
  GameObject* holder = GameObject::Create("Cutscene", nullptr, false);
  auto* cutscene = holder->AddComponent<Cutscene>();
  cutscene->cutsceneIndex = 0;
  if (const King* king = throne->GetComponent<King>()) cutscene->objWorkers = king->objWorkers;
  cutscene->_canvasToTurnOff = engine.Find("HudCanvas");
  return cutscene;
}

// The village scenes after the intro: their cut-scene is the intro, already watched, so it ends
// at the world's start and lets the tutorial and the HUD go on.
void BuildVillage(Engine& engine, int sceneIndex) {
  BuildVillageParts(engine, sceneIndex)->gameObject().SetActive(true);
}

// The intro scenes: world 0's village, with the intro cut-scene played in it from its script by
// the story's actors, and the tutorial that follows it.
void BuildIntro(Engine& engine, int sceneIndex) {
  Cutscene* cutscene = BuildVillageParts(engine, sceneIndex);
  GameObject* holder = &cutscene->gameObject();
  Cutscene_Script script;
  std::string error;
  const auto path = AssetFolder::Default() / "cutscenes" / "intro.json";
  if (!Cutscene_Script::ReadFile(path.string(), script, error)) {
    Log::Warning("intro cut-scene not loaded: " + error);
    holder->SetActive(true);
    return;
  }
  GameObject* stage = GameObject::Create("IntroStage");
  Cutscene_Script::DropLookup drops = [](const std::string& uid) -> const Resources_Drop_Data* {
    Scriptable_Object_Holder* holder = DataHolder::Data();
    return holder && holder->GameDatabase ? holder->GameDatabase->GetResourcesDrop(uid) : nullptr;
  };
  script.BuildActors(stage, drops);
  cutscene->cutsceneIndex = script.cutsceneIndex;
  // Where the script names the first job seekers' spots, they wait where the story left them.
  std::vector<Handle<GameObject>> spots;
  for (const std::string& name : script.objWorkers)
    for (GameObject* child : stage->Children())
      if (child->Name() == name) {
        spots.emplace_back(child);
        break;
      }
  if (!spots.empty()) cutscene->objWorkers = std::move(spots);
  // The story's king is an actor standing in for the one on the throne until he sits down on it
  // for good: the seated king shows once the story ends, and the actor goes.
  GameObject* throne = King::Instance ? &King::Instance->gameObject() : nullptr;
  if (auto* seated = throne ? throne->GetComponent<SpriteRenderer>() : nullptr) {
    seated->SetEnabled(false);
    static Subscription seatedKing;
    seatedKing = Cutscene::onEndCutscene().Subscribe([renderer = Handle<SpriteRenderer>(seated)] {
      if (SpriteRenderer* r = renderer.Get()) r->SetEnabled(true);
    });
  }
  // The cuts' sounds come from the kept catalogue and play through the effects mixer, so the
  // effects switch and volume reach them.
  std::shared_ptr<Audio_Controller> catalogue =
      SFX_Controller::Instance ? SFX_Controller::Instance->_audioController : nullptr;
  Cutscene_Script::ClipLookup clips;
  if (catalogue) {
    clips = [catalogue](const std::string& name) { return catalogue->FindClip(name); };
    auto* source = holder->AddComponent<AudioSource>();
    auto groups =
        catalogue->SfxMixer() ? catalogue->SfxMixer()->FindMatchingGroups("Master") : std::vector<AudioMixerGroup*>{};
    source->outputAudioMixerGroup = groups.empty() ? nullptr : groups.front();
    cutscene->audioSource = source;
  }
  if (!script.Resolve(stage, clips, cutscene->cutsceneDatas, error)) Log::Warning("intro cut-scene: " + error);
  // Every actor belongs to the story only: a skip leaves the village as its last cut does, with
  // the village's own king and job seekers.
  for (auto& placed : script.actors)
    for (GameObject* child : stage->Children())
      if (child->Name() == placed.name)
        cutscene->objsCutsceneRelatedTurnOffWhenDone.push_back(Handle<GameObject>(child));
  // The skip button shows with the cut-scene's own objects and goes with them at its end.
  GameObject* skipCanvas = CanvasRoot("CutsceneCanvas", 20);
  GameObject* skip = Ui("SkipButton", skipCanvas, {1.0f, 0.0f}, {-170, 100}, {300, 100});
  Fill(skip, Color::White())->sprite = std::make_shared<Sprite>(Sprite{"ui", "button_dark"});
  cutscene->btnSkip = skip->AddComponent<Button>();
  GameObject* skipLabel = Stretched("Label", skip);
  RectTransform::Of(*skipLabel)->Stretch(12);
  // "Skip" is one word in every language and some are long ("Überspringen"): it shrinks to fit.
  Text* skipText = Label(skipLabel, "", 44, PAPER);
  skipText->minFontSize = 30;
  Localize::Attach(skipText, "cutscene_skip");
  cutscene->objsCutsceneRelated.push_back(Handle<GameObject>(skipCanvas));
  holder->SetActive(true);
}

}  // namespace

void RegisterGameTemplates() {
  TermOfUsePanel::RegisterTemplate();
  Setting_Templates::RegisterTemplates();
  Hud_Templates::RegisterTemplates();
  King_Panel_Templates::RegisterTemplates();
  Shop_Templates::RegisterTemplates();
  Speed_Templates::RegisterTemplates();
  Special_Building_Templates::RegisterTemplates();
  Wiseman_Panel_Templates::RegisterTemplates();
  Shop_Offer_Templates::RegisterTemplates();
  Building_Panel_Templates::RegisterTemplates();
  Battle_Templates::RegisterTemplates();
  Request_Panel_Template::RegisterTemplate();
  Portal_Templates::RegisterTemplates();
  Object_Resources_Templates::RegisterTemplates();
  Unit_Templates::RegisterTemplates();
  Beast_Spawn::RegisterBeastTemplates();
  Invader::RegisterTemplate();
  PinkBeanSpawner::RegisterTemplate();
  // Last: fills in only the keys the design data names that nothing above builds.
  DataTemplates::RegisterPlaceholders();
  TemplateLibrary::Register("PortalLoading", [](GameObject& root) {
    RectTransform::Of(root)->Stretch();
    Fill(&root, {0.1f, 0.15f, 0.35f, 1});
    Localize::Attach(Label(Stretched("Caption", &root), "", 64, PAPER), "portal_loading_caption");
  });
}

namespace {

// Every term table of the asset folder, in name order (later ones add and overwrite).
void LoadTermTables() {
  std::error_code ec;
  auto folder = AssetFolder::Default() / "localization";
  std::vector<std::filesystem::path> files;
  for (auto& e : std::filesystem::directory_iterator(folder, ec))
    if (e.path().extension() == ".csv") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (auto& f : files) Localization::LoadTable(f);
}

std::string Bool(bool b) { return b ? "true" : "false"; }

void RegisterSummary(Engine& engine) {
  State_Checksum::RegisterSummary(engine);
  Save_Backup::RegisterSummary();
  RenderTextureToTexture2D::RegisterSummary();
  Dailyman_Controller::RegisterSummary();
  InvaderSpawner::RegisterSummary();
  AutoBattlerController::RegisterSummary();
  UnitPanel::RegisterSummary();
  VIP::RegisterSummary();
  Hud_Templates::RegisterSummary();
  RunSummary::Contribute("requestPanel", Request_Panel_Template::SummaryJson);
  RunSummary::Contribute("explorerTrips", Request_Panel_Template::ExplorerTripsJson);
  RunSummary::Contribute("hiring", Hiring_Templates::SummaryJson);
  Load_Scene_Controller::RegisterSummary();
  Cutscene::RegisterSummary();
  RunSummary::Contribute("acting", Cutscene::ActingSummaryJson);
  RunSummary::Contribute("deliveries", Cutscene_Delivery::SummaryJson);
  RunSummary::Contribute("world", World_Controller::SummaryJson);
  RunSummary::Contribute("workerTaps", Worker_Group_Hover_Tap_From_Worker::SummaryJson);
  Audio_Init::RegisterSummary();
  Ads::RegisterSummary();
  Village_Summary::RegisterSummary(engine);
  Worker_Hurt::RegisterSummary(engine);
  House_Queue::RegisterSummary(engine);
  Wiseman_Controller::RegisterSummary();
  RunSummary::Contribute("visitors", [] {
    return std::string("{\"seller\":") + DoubleSpeedManSpawner::SummaryJson() +
           ",\"review\":" + ReviewManController::SummaryJson() + "}";
  });
  RunSummary::Contribute("pinkBeans", PinkBeanSpawner::SummaryJson);
  RunSummary::Contribute("portals", Portal_Panel::SummaryJson);
  Speed::RegisterSummary();
  WorkerHolder::RegisterSummary();
  Base_HP_HUD::RegisterSummary(engine);
  // The loading scene as assembled here: which of its parts exist.
  RunSummary::Contribute("startup", [&engine] {
    bool termsShown = false;
    for (auto* p : engine.FindObjectsOfType<TermOfUsePanel>(true))
      for (auto& o : p->objsPanel) termsShown |= o && o->ActiveInHierarchy();
    auto* c = Load_Scene_Controller::Instance.Get();
    std::string res = "[";
    for (auto& r : Device::ResolutionHistory()) {
      if (res.size() > 1) res += ",";
      res += "[" + std::to_string(r.width) + "," + std::to_string(r.height) + "]";
    }
    res += "]";
    return std::string("{\"termsPanelShown\":") + Bool(termsShown) +
           ",\"loadingControllers\":" + std::to_string(engine.FindObjectsOfType<Load_Scene_Controller>(true).size()) +
           ",\"loadingOverlays\":" +
           std::to_string(engine.FindObjectsOfType<Loading_Screen_Dont_Destroy>(true).size()) +
           ",\"initialisers\":" + std::to_string(engine.FindObjectsOfType<OneTimeInitialize>(true).size()) +
           ",\"holders\":" + std::to_string(engine.FindObjectsOfType<Scriptable_Object_Holder>(true).size()) +
           ",\"isStillOnLoadingScreen\":" + Bool(Loading_Screen_Dont_Destroy::isStillOnLoadingScreen) +
           ",\"isLowSpec\":" + Bool(c && c->IsLowSpec()) + ",\"resolutions\":" + res + "}";
  });
}

// The units' sense, the beasts and the houses read the museum's weakening and rest buffs
// through their hooks: the museum stands after them.
void RegisterMuseumBuffHooks() {
  WorkerSense::zombieWeakenPercentage = [] {
    return MuseumBuffController::Instance ? MuseumBuffController::Instance->zombieWeakenPercentage : 0.0f;
  };
  Beast::chickenWeakenPercentage = [] {
    return MuseumBuffController::Instance ? MuseumBuffController::Instance->_chickenWeakenPercentage : 0.0f;
  };
  House_Queue::restSpeedMultiplier = [] {
    return MuseumBuffController::Instance ? MuseumBuffController::Instance->RestSpeedMultiplier() : 1.0f;
  };
}

}  // namespace

void RegisterGameScenes(engine::Engine& engine) {
  static const char* const names[SCENE_COUNT] = {
      "Splash",       "Loading",    "World1Cutscene",         "Exit",           "World1",         "World2",
      "World3",       "Unused",     "World1Cutscene_LowSpec", "World1_LowSpec", "World2_LowSpec", "World3_LowSpec",
      "MuseumInside", "AutoBattler"};
  for (int i = 0; i < SCENE_COUNT; ++i) engine.RegisterScene(i, names[i], [](engine::Engine&) {});
  engine.RegisterScene(0, names[0], BuildSplash);
  engine.RegisterScene(1, names[1], BuildLoading);
  engine.RegisterScene(3, names[3], BuildExit);
  engine.RegisterScene(13, names[13], Battle_Templates::BuildBattleScene);
  for (int i : {4, 5, 6, 9, 10, 11}) engine.RegisterScene(i, names[i], [i](Engine& e) { BuildVillage(e, i); });
  for (int i : {2, 8}) engine.RegisterScene(i, names[i], [i](Engine& e) { BuildIntro(e, i); });
  // A world scene's map file and walkable mesh are ready before its build when loads are sliced.
  for (int i : {2, 4, 5, 6, 8, 9, 10, 11})
    engine.RegisterScenePreparation(i, [i] {
      Scriptable_Object_Holder* data = DataHolder::Data();
      return World_Scene_Builder::Prepare(World_Scene_Builder::WorldOfScene(i),
                                          data ? data->GameDatabase.get() : nullptr);
    });
  Game_Layers::Register();
  AssetFolder::Register(AssetFolder::Default(), AssetFolder::Art());
  LoadTermTables();
  RegisterGameTemplates();
  Beast::RegisterCutsceneActing();
  Hunt_Orders::Register();
  King_Hunt::Register();
  Fog_Of_War_Temporary_Revealer_Ultilities::RegisterCutsceneActing();
  FarmAutoComplete::RegisterUpgradeHook();
  House_Queue::RegisterUpgradeHook();
  RegisterMuseumBuffHooks();
  RegisterSummary(engine);
}

}  // namespace thornveil

#include "game/scenes/Battle_Templates.hpp"

#include <memory>
#include <string>
#include <utility>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/loc/Localize.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Ui.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/autobattler/AutoBattlerReportPanel.hpp"
#include "game/autobattler/AutoBattlerSetupPanel.hpp"
#include "game/autobattler/BattleStandIn.hpp"
#include "game/presentation/flow/Loading_Screen_Dont_Destroy.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/scenes/Template_Kit.hpp"

namespace thornveil {

using namespace engine;
using PanelType = PanelSpawner::PanelType;
using K = Template_Kit;

namespace {

Button* MakeButton(const char* name, GameObject& parent, glm::vec2 position, glm::vec2 size, Color color,
                   Text** captionOut = nullptr) {
  return K::CaptionButton(name, parent, position, size, color, captionOut);
}

// Backdrop and window, both shown and hidden with the panel.
GameObject* Window(GameObject& root, Base_Panel* panel, glm::vec2 size) {
  RectTransform::Of(root)->Stretch();
  GameObject* back = GameObject::Create("Back", &root);
  RectTransform::Of(*back)->Stretch();
  back->AddComponent<Image>()->color = {0.0f, 0.0f, 0.0f, 0.6f};
  GameObject* window = K::Place("Window", root, {0, 0}, size);
  K::Skin(window->AddComponent<Image>(), K::WINDOW);
  panel->objsPanel = {back, window};
  panel->objsPanelToHide = {back, window};
  return window;
}

void BuildSetupPanel(GameObject& root) {
  auto* panel = root.AddComponent<AutoBattlerSetupPanel>();
  GameObject* window = Window(root, panel, {900, 1300});
  panel->_titleText = K::Label(*K::Place("Title", *window, {0, -570}, {820, 100}), "", 60, K::INK);
  // The group's picture: chicken, boar, zombie, villager.
  GameObject* picture = K::Place("Leader", *window, {0, -380}, {420, 285});
  K::Fill(*picture, Color::White());
  panel->_leaderIllustrationObject = picture;
  for (const char* art :
       {"illu_invader_chicken", "illu_invader_boar", "illu_invader_zombie", "illu_invader_villager"}) {
    PanelIllustrationData look;
    look.spriteAA = AssetReference{"illustrations", art};
    look.position = RectTransform::Of(*picture)->anchoredPosition;
    look.widthHeight = RectTransform::Of(*picture)->sizeDelta;
    panel->_illustrationDatas.push_back(look);
  }
  for (int i = 0; i < 5; ++i) {
    GameObject* bar = K::Place("Energy" + std::to_string(i), *window,
                               {-200.0f + 100.0f * static_cast<float>(i), -210.0f}, {80, 40}, false);
    K::Skin(bar->AddComponent<Image>(), "energy_bar");
    panel->_energyBarObjects.emplace_back(bar);
  }
  panel->_descriptionText = K::Label(*K::Place("Description", *window, {0, -110}, {800, 140}), "", 40, K::INK);
  GameObject* items = K::Place("Items", *window, {0, 60}, {840, 180});
  panel->_groupItemObject = items;
  const float width = 840.0f / BasePanelStyle2::MAX_REWARD_SLOTS;
  for (int i = 0; i < BasePanelStyle2::MAX_REWARD_SLOTS; ++i) {
    GameObject* slot = K::Place("Item" + std::to_string(i), *items,
                                {-420.0f + width * (static_cast<float>(i) + 0.5f), 0}, {width - 10, 170});
    auto* item = slot->AddComponent<Base_Item>();
    item->obj = slot;
    item->img = K::Place("Icon", *slot, {0, -20}, {90, 90})->AddComponent<Image>();
    item->_mainText = K::Label(*K::Place("Amount", *slot, {0, 55}, {width - 10, 50}), "", 36, K::INK);
    panel->_baseItems.emplace_back(item);
  }
  GameObject* warning = K::Place("NotEnoughWorker", *window, {0, 200}, {700, 70}, false);
  K::Keyed(*warning, "not_enough_workers", 36, K::BERRY);
  panel->_notEnoughImage = warning;
  Text* fightCaption = nullptr;
  panel->_adButton = MakeButton("FightButton", *window, {0, 330}, {560, 110}, K::MOSS, &fightCaption);
  panel->_adText = fightCaption;
  Text* backCaption = nullptr;
  panel->_backButton = MakeButton("BackButton", *window, {0, 470}, {560, 110}, K::BERRY, &backCaption);
  Localize::Attach(backCaption, "battle_setup_back");
  panel->_smallBarText = K::Label(*K::Place("SmallBar", *window, {0, 580}, {800, 60}), "", 32, K::INK);
}

void BuildReportPanel(GameObject& root) {
  auto* panel = root.AddComponent<AutoBattlerReportPanel>();
  GameObject* window = Window(root, panel, {900, 800});
  K::Label(*K::Place("Title", *window, {0, -300}, {820, 100}), "", 60, K::INK);
  Text* okayCaption = nullptr;
  panel->_okayButton = MakeButton("OkayButton", *window, {0, 280}, {560, 110}, K::MOSS, &okayCaption);
  Localize::Attach(okayCaption, "battle_report_okay");
}

}  // namespace

void Battle_Templates::RegisterTemplates() {
  TemplateLibrary::Register("panel_auto_battler_setup", BuildSetupPanel);
  TemplateLibrary::Register("panel_auto_battler_report", BuildReportPanel);
}

void Battle_Templates::AddSpawnerEntries(PanelSpawner& spawner) {
  const std::pair<PanelType, const char*> rows[] = {{PanelType::AutoBattlerSetupPanel, "panel_auto_battler_setup"},
                                                    {PanelType::AutoBattlerReportPanel, "panel_auto_battler_report"}};
  for (const auto& [type, key] : rows)
    if (!spawner.GetPath(type)) spawner._editorDatas.push_back({type, AssetReference{key, ""}});
}

void Battle_Templates::BuildBattleScene(Engine&) {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<Camera>();
  GameObject::Create("AutoBattlerController")->AddComponent<AutoBattlerController>();

  GameObject* root = GameObject::Create("BattleCanvas", nullptr, false);
  RectTransform::Of(*root)->Stretch();
  // Over the loading screen, which stays up in the battle scene until the fight has its own fade.
  root->AddComponent<Canvas>()->sortingOrder = Loading_Screen_Dont_Destroy::LOADING_BAR_SORTING_ORDER + 1;
  root->AddComponent<CanvasScaler>();
  auto* standIn = root->AddComponent<BattleStandIn>();
  Text* winCaption = nullptr;
  standIn->_winButton = MakeButton("WinButton", *root, {0, -120}, {560, 120}, K::MOSS, &winCaption);
  Localize::Attach(winCaption, "battle_win_button");
  Text* loseCaption = nullptr;
  standIn->_loseButton = MakeButton("LoseButton", *root, {0, 120}, {560, 120}, K::BERRY, &loseCaption);
  Localize::Attach(loseCaption, "battle_lose_button");
  root->SetActive(true);
}

}  // namespace thornveil

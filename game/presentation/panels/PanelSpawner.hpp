#pragma once
// Creates a panel on demand from its template by panel type, once per scene, and hands control
// back when it exists. It never shows the panel: the requester's callback does.
#include <functional>
#include <map>
#include <vector>

#include "engine/assets/Assets.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class PanelSpawner : public engine::Component {
 public:
  enum class PanelType {
    None = 0, Unbox = 1, BossComplete = 2, PetEvolution = 3, PetFeeding = 4, Commander = 5, ShopInformation = 6,
    DinoEggCutscene = 7, EmailUs = 8, ExitGame = 9, Facebook = 10, FakeRewardConfirm = 11, SkipHatching = 12,
    HiringBoardCutscene = 13, HiringBoard = 14, Hotspring = 15, HouseBedUpgrade = 16, Shop = 17, StarterPack = 18,
    Language = 19, MailBox = 20, MoreGames = 21, NonGroupResting = 22, PortalEntrance = 23, Portal = 24,
    RestorePurchase = 25, Reviewman = 26, SaveRecovery = 27, Setting = 28, VIP = 29, WhatNew = 30, WisemanHealer = 31,
    Wiseman = 32, FreeDoubleSpeed = 33, FreeGem = 34, DoublePileResources = 35, FreePinkBean = 36, PassiveIncome = 37,
    GodPowersPanel = 38, ZombieEndCard = 39, GodPowersCutscene = 40, GodPanel = 41, NoAdsOfferPanel = 42,
    FreeDoubleSpeedStackPanel = 43, AutoBattlerPanel = 44, AutoBattlerSetupPanel = 45, AutoBattlerReportPanel = 46,
    DoNotSellPanel = 47, AutoBattlerPackPanel = 48, UnitPanel = 49, UnlockPanel = 50, GemTotemUpgradePanel = 51,
    FoodOfferPanel = 52, AccountDeletionPanel = 53, WisemanSpeed = 54,
  };

  struct Data {
    PanelType panelType = PanelType::None;
    engine::Handle<engine::GameObject> panel;
  };
  struct EditorData {
    PanelType panelType = PanelType::None;
    engine::AssetReference templateAA;
  };

  static engine::InstanceSlot<PanelSpawner> Instance;

  // Scene data: the template of each panel type that can be created.
  std::vector<EditorData> _editorDatas;

  void Spawn(PanelType panelType, std::function<void()> doneSpawnCallback = {});
  static bool IsGodModePanel(PanelType panelType);
  bool IsAlreadySpawned(PanelType panelType) const;
  const engine::AssetReference* GetPath(PanelType panelType) const;
  const std::vector<Data>& Datas() const { return _datas; }
  engine::GameObject* SpawnedPanel(PanelType panelType) const;
  bool IsLoading(PanelType panelType) const { return waiting_.count(panelType) != 0; }

  void Awake() override;
  void OnDestroy() override;
  ~PanelSpawner() override { Instance.Release(this); }

 private:
  void OnTemplateLoaded(PanelType panelType);

  std::vector<Data> _datas;
  // Requests made while their type's template is still on its way; all run when it arrives.
  std::map<PanelType, std::vector<std::function<void()>>> waiting_;
};

}  // namespace thornveil

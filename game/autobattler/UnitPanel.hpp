#pragma once
// The village's roster: one fighter card per kind of worker of the current world, counting them
// all with those unfit to fight on the badge. Built at its first opening, it then grows with each
// hire; other changes show the next time the village is built.
#include <string>
#include <vector>

#include "engine/assets/Assets.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Button.hpp"
#include "game/autobattler/AutoBattlerCard.hpp"
#include "game/autobattler/CardData.hpp"
#include "game/autobattler/Card_Count.hpp"
#include "game/foundation/Save_Workers.hpp"
#include "game/presentation/panels/BasePanelStyle2.hpp"

namespace thornveil {

class UnitPanel : public BasePanelStyle2 {
 public:
  static constexpr const char* TITLE_KEY = "unit_panel_title";
  static engine::InstanceSlot<UnitPanel> Instance;

  // What one opening showed the player: the title and each card's kind, count and badge.
  struct Opening {
    using Card = Card_Count;
    std::string title;
    std::vector<Card> cards;
  };
  // Every opening of the run, in order; kept across scenes, never saved.
  static inline engine::RunValue<std::vector<Opening>> openings;
  // The run summary's "unitPanel" member.
  static void RegisterSummary();

  std::vector<CardData> _cardDatas;
  // Index-matched to _cardDatas once the card template has arrived.
  std::vector<engine::Handle<AutoBattlerCard>> _cardObjects;
  engine::AssetReference _cardPrefab;
  engine::Handle<engine::GameObject> _parentTo;
  engine::Handle<engine::Button> _okayButton;
  bool _isInit = false;

  void SetupCard();
  void OnWorkerAmountChanged();
  void OnNewWorkerHired(worker_group::Classes classes, worker_group::SubClasses subClasses, bool isAdvance,
                        bool isHero);
  void OnOkayButtonTap();
  void OnShowPanel() override;
  // "{0} Worker" for the count, with the plural suffix from 2 on.
  static std::string Title(int workerCount);

  void Awake() override;
  void OnDestroy() override;
  ~UnitPanel() override { Instance.Release(this); }

 private:
  void AddCard(const Save_Workers::Data& record);
  void OnCardTemplateLoaded(engine::TemplatePtr cardTemplate);
  AutoBattlerCard* CreateCard(const CardData& cardData);

  engine::TemplatePtr _cardTemplate;
  engine::Subscriptions subs_;
};

}  // namespace thornveil

/*
 * Groups the world's worker records into one CardData per kind and builds the card objects once
 * their template has loaded. SetupCard does the grouping a single time and asks for the template;
 * OnCardTemplateLoaded then creates the objects in the same order. Hires reach both lists through
 * King::onWorkerCapacityChange. The lists are matched by index, so once objects exist entries may
 * only be appended. OnShowPanel records what each opening displayed, for RegisterSummary to write
 * out.
 */
#include "game/autobattler/UnitPanel.hpp"

#include <algorithm>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/core/RunSummary.hpp"
#include "engine/json/Json.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/loc/TextCase.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/GetAmountS.hpp"
#include "game/foundation/GetAsset.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/King.hpp"

namespace thornveil {

engine::InstanceSlot<UnitPanel> UnitPanel::Instance;

namespace {

Save::Data* WorldData() {
  Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  return holder ? holder->SaveData() : nullptr;
}

const Game_Database* Database() {
  Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  return holder ? holder->GameDatabase.get() : nullptr;
}

// All four fields together make a kind, so two workers that differ only in isHero get separate
// cards.
bool SameKind(const CardData& card, worker_group::Classes classes, worker_group::SubClasses subClasses, bool isAdvanced,
              bool isHero) {
  return card.classes == classes && card.subClasses == subClasses && card.isAdvanced == isAdvanced &&
         card.isHero == isHero;
}

}  // namespace

void UnitPanel::Awake() {
  Instance.Claim(this);
  BasePanelStyle2::Awake();
  subs_ += King::onWorkerCapacityChange.Subscribe([this] { OnWorkerAmountChanged(); });
  if (engine::Button* okay = _okayButton.Get()) subs_ += okay->AddListener([this] { OnOkayButtonTap(); });
}

void UnitPanel::OnDestroy() {
  // The subscribed callbacks capture this, so they have to be dropped before the panel goes away.
  subs_.Clear();
  Instance.Release(this);
  BasePanelStyle2::OnDestroy();
}

std::string UnitPanel::Title(int workerCount) {
  std::string pattern = engine::Localization::GetTranslation(TITLE_KEY);
  // The suffix joins the pattern before the number is filled in. With "{0} Worker" and a suffix of
  // "s", 3 gives "3 WORKERS", while 0 and 1 keep the bare word.
  if (workerCount >= 2) pattern += GetAmountS::GetS();
  // Upper-cased whole, as the battle's limit texts are: a capital suffix on a lower-case word
  // would read "8 WorkerS".
  return engine::TextCase::ToUpper(engine::Localization::Format(pattern, {std::to_string(workerCount)}));
}

void UnitPanel::SetupCard() {
  // Later openings keep the cards they have; hires since then have come in through
  // OnWorkerAmountChanged.
  if (_isInit) return;
  if (Save::Data* world = WorldData())
    for (const Save_Workers::Data& record : world->save_Workers.datas) AddCard(record);
  // Equal indexes keep the save's order, so a roster reads the same on every run.
  std::stable_sort(_cardDatas.begin(), _cardDatas.end(), [](const CardData& a, const CardData& b) {
    // AddCard stores no card without a fighter record, so these pointers are never null. Sorting
    // is possible here because no card object exists yet whose index could be upset.
    return a.autoBattlerData->index < b.autoBattlerData->index;
  });
  // Set even when no template can be requested, so that hires go on being counted in _cardDatas.
  _isInit = true;
  if (!GetAsset::Instance) return;
  // The load may finish after the panel is gone; the handle then gives null and the template is
  // dropped.
  engine::Handle<UnitPanel> self(this);
  GetAsset::Instance->Load(
      [self](engine::TemplatePtr cardTemplate) {
        if (UnitPanel* panel = self.Get()) panel->OnCardTemplateLoaded(std::move(cardTemplate));
      },
      &_cardPrefab);
}

void UnitPanel::AddCard(const Save_Workers::Data& record) {
  const bool isUnfit = !record.IsAvailableToUseInAutoBattler();
  // Three records of one kind, one of them unfit, end as a single card with amount 3 and
  // startDeadAmount 1.
  for (CardData& card : _cardDatas)
    if (SameKind(card, record.worker_Group_Type, record.subClasses, record.isAdvanced, record.isHero)) {
      ++card.amount;
      if (isUnfit) ++card.startDeadAmount;
      return;
    }
  const Game_Database* db = Database();
  const AutoBattlerData* fighter =
      db ? db->GetAutoBattlerData(record.worker_Group_Type, record.subClasses, record.isAdvanced, record.isHero)
         : nullptr;
  // Workers that cannot fight at all (pets among them) have no fighter record and no card.
  if (!fighter) return;
  CardData card;
  card.classes = record.worker_Group_Type;
  card.subClasses = record.subClasses;
  card.isAdvanced = record.isAdvanced;
  card.isHero = record.isHero;
  card.amount = 1;
  card.startDeadAmount = isUnfit ? 1 : 0;
  card.autoBattlerData = fighter;
  _cardDatas.push_back(card);
}

AutoBattlerCard* UnitPanel::CreateCard(const CardData& cardData) {
  engine::GameObject* parent = _parentTo.Get();
  // With no _parentTo set, the cards hang directly under the panel.
  engine::GameObject* o = engine::TemplateLibrary::Instantiate(_cardTemplate.get(), parent ? parent : &gameObject());
  AutoBattlerCard* card = o ? o->GetComponent<AutoBattlerCard>() : nullptr;
  // Added even when the card is null: a skipped entry would shift each later card against its
  // data.
  _cardObjects.emplace_back(card);
  if (!card) return nullptr;
  card->Setup(cardData);
  card->AmountUpdate(true, cardData.amount, false, false);
  card->UnitClassIcon();
  return card;
}

void UnitPanel::OnCardTemplateLoaded(engine::TemplatePtr cardTemplate) {
  // Only the first real template counts; building from a second would double the cards.
  if (!cardTemplate || _cardTemplate) return;
  _cardTemplate = std::move(cardTemplate);
  for (const CardData& cardData : _cardDatas)
    if (AutoBattlerCard* card = CreateCard(cardData)) card->ForceSetDeadAmount(cardData.startDeadAmount);
}

void UnitPanel::OnWorkerAmountChanged() {
  // Before the first opening there is nothing to update, as SetupCard will read the whole save,
  // this hire included.
  if (!_isInit) return;
  Save::Data* world = WorldData();
  // The event brings no worker with it, so the save's last record is taken for the new hire.
  const Save_Workers::Data* last = world ? world->save_Workers.GetLastWorker() : nullptr;
  if (last) OnNewWorkerHired(last->worker_Group_Type, last->subClasses, last->isAdvanced, last->isHero);
}

void UnitPanel::OnNewWorkerHired(worker_group::Classes classes, worker_group::SubClasses subClasses, bool isAdvance,
                                 bool isHero) {
  for (std::size_t i = 0; i < _cardDatas.size(); ++i) {
    CardData& cardData = _cardDatas[i];
    if (!SameKind(cardData, classes, subClasses, isAdvance, isHero)) continue;
    ++cardData.amount;
    // While the template is still loading there is no object to update; the raised amount shows
    // when CreateCard runs.
    if (i < _cardObjects.size())
      if (AutoBattlerCard* card = _cardObjects[i].Get()) card->AmountUpdate(true, cardData.amount, false, false);
    return;
  }
  const Game_Database* db = Database();
  const AutoBattlerData* fighter = db ? db->GetAutoBattlerData(classes, subClasses, isAdvance, isHero) : nullptr;
  // A kind that never fights gets no card, as at the first opening.
  if (!fighter) return;
  CardData cardData;
  cardData.classes = classes;
  cardData.subClasses = subClasses;
  cardData.isAdvanced = isAdvance;
  cardData.isHero = isHero;
  cardData.amount = 1;
  cardData.autoBattlerData = fighter;
  // Goes at the end rather than in sorted place, because an insertion would break the index match
  // with the cards already built.
  _cardDatas.push_back(cardData);
  // Before the template arrives the new kind is built with the rest.
  if (_cardTemplate) CreateCard(cardData);
}

void UnitPanel::OnOkayButtonTap() { HidePanel(false, false, 0.5f, false, true); }

void UnitPanel::OnShowPanel() {
  // Copies the title and counts as they stand, so hires made later do not alter an opening already
  // recorded.
  Opening opening;
  if (engine::Text* title = _titleText.Get()) opening.title = title->text();
  for (const CardData& card : _cardDatas)
    if (!card.IsBlank()) opening.cards.push_back({card.autoBattlerData->character, card.amount, card.startDeadAmount});
  openings.Get().push_back(std::move(opening));
}

void UnitPanel::RegisterSummary() {
  // The function captures nothing and reads the static openings when it runs, so it needs no live
  // panel. With no openings it writes an empty array.
  engine::RunSummary::Contribute("unitPanel", [] {
    std::string out;
    engine::json::Writer w(out);
    w.BeginObject();
    w.Key("openings");
    w.BeginArray();
    for (const Opening& opening : openings.Get()) {
      w.BeginObject();
      w.Key("title");
      w.String(opening.title);
      w.Key("cards");
      w.BeginArray();
      for (const Opening::Card& card : opening.cards) card.Write(w);
      w.EndArray();
      w.EndObject();
    }
    w.EndArray();
    w.EndObject();
    return out;
  });
}

}  // namespace thornveil

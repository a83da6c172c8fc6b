// The battle's placement row on the build's design data: one card per fighter record a worker
// kind can field (each kind's saved worker in world 0, pets left out as the row leaves them), on
// the 1080 x 1920 HUD canvas with the authored layout and card. BM_CardRowStill steps frames with
// the row standing; BM_CardRowScrolled moves the row every frame, as a finger dragging it does,
// so each frame relays the cards and rescales the edge ones. A frame each (aim: the scrolled row
// under 0.1 ms a frame more than the still one).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/core/RunState.hpp"
#include "engine/log/Log.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "game/autobattler/AutoBattlerCard.hpp"
#include "game/autobattler/AutoBattlerPanel.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/GetAsset.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/scenes/Battle_Card_Templates.hpp"
#include "game/scenes/Battle_Placement_Templates.hpp"

namespace {

using namespace thornveil;
using namespace thornveil::engine;

constexpr double STEP = 1.0 / 60.0;

class CardRow {
 public:
  CardRow() {
    Log::SetMinLevel(LogLevel::Error);
    RunState::ResetAll();
    engine_ = std::make_unique<Engine>();
    Scriptable_Object_Holder::designDataFolder = THORNVEIL_DATA_DIR;
    holder_ = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    GameObject::Create("Loader")->AddComponent<GetAsset>();
    engine_->Step(STEP);
    Save save;
    save.InitializeWorldData(0, 0);
    Save_Workers& workers = save.GetWorldData(0)->save_Workers;
    if (holder_->GameDatabase)
      for (const AutoBattlerData& record : holder_->GameDatabase->autoBattlerDatas)
        if (record._refClasses != worker_group::Classes::Pet)
          workers.AddWorker(record._refClasses, std::to_string(workers.datas.size()), "", false, "",
                            record._refIsAdvanced, record._refIsHero, record._refSubClasses);
    holder_->SetSave(std::move(save));
    SaveStatic::SetSave(&holder_->Save());
    DataHolder::SetData(holder_);
    Battle_Card_Templates::RegisterTemplates();
    Canvas::SetScreenSize({1080, 1920});
    GameObject* canvas = GameObject::Create("HudCanvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    GameObject* root = GameObject::Create("panel_auto_battler", canvas, false);
    RectTransform::Of(*root)->Stretch();
    panel_ = root->AddComponent<AutoBattlerPanel>();
    GameObject* shown = GameObject::Create("Panel", root, false);
    RectTransform::Of(*shown)->Stretch();
    Battle_Placement_Templates::Layout layout;
    std::string error;
    if (Battle_Placement_Templates::ReadFile(Battle_Placement_Templates::DefaultPath(), layout, error))
      Battle_Placement_Templates::Build(*root, *shown, *panel_, layout);
    root->SetActive(true);
    panel_->CreateCardFromSave();
    for (int i = 0; i < 10 && panel_->CardObjects().empty(); ++i) engine_->Step(STEP);
    panel_->SetStatus(true);
    for (int i = 0; i < 5; ++i) engine_->Step(STEP);
  }
  ~CardRow() {
    SaveStatic::SetSave(nullptr);
    DataHolder::SetData(nullptr);
    engine_.reset();
    RunState::ResetAll();
  }
  Engine& engine() { return *engine_; }
  AutoBattlerPanel& panel() { return *panel_; }

 private:
  std::unique_ptr<Engine> engine_;
  Scriptable_Object_Holder* holder_ = nullptr;
  AutoBattlerPanel* panel_ = nullptr;
};

void Run(benchmark::State& state, bool isScrolled) {
  CardRow row;
  ScrollRect* scroll = row.panel().UnitScrollRect();
  if (!scroll) {
    state.SkipWithError("the placement row has no scroll view");
    return;
  }
  long frame = 0;
  for (auto _ : state) {
    if (isScrolled)
      // Back and forth across the whole row over four seconds.
      scroll->SetHorizontalNormalizedPosition(0.5f + 0.5f * static_cast<float>(std::sin(frame * STEP * 1.5)));
    row.engine().Step(STEP);
    ++frame;
  }
  state.counters["cards"] = static_cast<double>(row.panel().CardObjects().size());
}

void BM_CardRowStill(benchmark::State& state) { Run(state, false); }
void BM_CardRowScrolled(benchmark::State& state) { Run(state, true); }
BENCHMARK(BM_CardRowStill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CardRowScrolled)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

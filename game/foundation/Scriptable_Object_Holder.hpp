#pragma once
// The one holder of the loaded save, reached everywhere through DataHolder::Data. This is the
// part the save needs (load, hand-over, account reset); start-up fills in the rest.
#include <functional>
#include <memory>

#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "game/foundation/Save.hpp"

namespace thornveil {

class Scriptable_Object_Holder : public engine::Component {
 public:
  static inline engine::InstanceSlot<Scriptable_Object_Holder> Instance;
  // True from the holder's start until the save is loaded and handed to the database.
  static inline bool isSaveLoading = false;
  // Worlds the game has until the database says so.
  static constexpr int WORLD_COUNT = 3;

  Scriptable_Object_Holder();
  ~Scriptable_Object_Holder() override;

  thornveil::Save& Save() { return *save_; }
  void SetSave(thornveil::Save save);
  // The current world's record, looked up on first use and cached.
  thornveil::Save::Data* SaveData();

  // Start-up hands the database's preload and its free-request count in here.
  std::function<void(thornveil::Save&)> preloadDatabase;
  int freeStaminaRequestPerUser = 0;

  void Start() override;
  void OnDestroy() override;
  void LoadGame();
  void OnSaveLoaded(thornveil::Save save);
  // The account reset: nothing of the old game survives in memory or on disk.
  void ResetSave();
  void LoadWorldSprite() { saveDataCache_ = nullptr; }

 private:
  // The fresh document prepared as a loaded one: world record, clamp, database preload.
  void Prepare(thornveil::Save& save);
  std::unique_ptr<thornveil::Save> save_;
  thornveil::Save::Data* saveDataCache_ = nullptr;
};

}  // namespace thornveil

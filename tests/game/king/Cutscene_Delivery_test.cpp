/*
 * Follows a single resource from the ground to the king's storage: Delivery takes the drop off the
 * map, puts one unit in the worker's inventory and shows it on the plate, and the storage and pile
 * counts change when the worker arrives. The tests step real frames, so the distances and speeds
 * set in the fixture decide when each check is due. The last test starts the same delivery from a
 * cutscene, where an actor reaching the drop sets it off.
 */
#include "game/king/Cutscene_Delivery.hpp"

#include <gtest/gtest.h>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/ui/Text.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/King.hpp"
#include "game/presentation/cutscenes/Cutscene.hpp"
#include "game/presentation/panels/Unload_Pop_Up.hpp"
#include "game/units/Object_Inventory.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Object_Plate.hpp"
#include "game/units/Worker.hpp"
#include "game/world/Resources_Drop.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using DropType = Resources_Drop_Data::Drop_Type;

class CutsceneDeliveryTest : public testing::EngineTest {
 protected:
  CutsceneDeliveryTest() {
    // Clears any cutscene instance left from an earlier test in the same process.
    Cutscene::Instance.Reset();
    // The hand-in point lies dropOffDistance short of the king; the holder's own empty load
    // runs first, then the test's save takes over.
    auto* holder = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    auto settings = std::make_shared<Game_Settings>();
    settings->dropOffDistance = 3.0f;
    settings->gameSettingData.workerCarrySpeedMultiplier = 1.0f;
    holder->GameSetting = settings;
    // Waits for the holder's load to finish, at most 200 frames, because a load ending later could
    // replace the save set below.
    for (int i = 0; i < 200 && (Scriptable_Object_Holder::isSaveLoading || !SaveStatic::Save()); ++i) StepFrames(1);
    save_.InitializeWorldData(save_.currentWorld, 0);
    SaveStatic::SetSave(&save_);
    // With the king at z 20 and a drop-off distance of 3, the hand-in point is at z 17.
    GameObject::Create("King")->AddComponent<King>()->transform().SetPosition({0, 0, 20});
    TemplateLibrary::Register("unload_popup", [](GameObject& o) {
      auto* content = o.AddComponent<World_Pop_Up_Content>();
      content->_amountText = GameObject::Create("Text", &o)->AddComponent<Text>();
    });
    popUps_ = GameObject::Create("UnloadPopUp")->AddComponent<Unload_Pop_Up>();
    popUps_->popUpTemplate = std::make_shared<Template>(Template{"unload_popup", nullptr});

    auto* o = GameObject::Create("Woodcutter");
    worker_ = o->AddComponent<Worker>();
    o->AddComponent<Object_Movement>()->moveSpeed = 4.0f;
    delivery_ = o->AddComponent<Cutscene_Delivery>();
    delivery_->worker = worker_;
    // The plate starts inactive, so a plate that shows was switched on by the delivery.
    auto* plateObject = GameObject::Create("Plate", o, false);
    plateObject->transform().SetLocalPosition({0, 0, 2});
    plate_ = o->AddComponent<Object_Plate>();
    plate_->objPlate = plateObject;
    plateSprite_ = GameObject::Create("Sprite", plateObject)->AddComponent<SpriteRenderer>("");
    plate_->spriteRenderer = plateSprite_;
    delivery_->object_Plate = plate_;
  }
  // SaveStatic points at save_, a member of this fixture, so the pointer must be cleared before
  // the member is destroyed.
  ~CutsceneDeliveryTest() override { SaveStatic::SetSave(nullptr); }
  // The drops share record_, so creating another one also changes the type and currency of any
  // earlier drop still in the scene. The tests keep one at a time.
  Resources_Drop* Drop(DropType type, CurrencyType currency, glm::vec3 at) {
    record_.drop_Type = type;
    record_.currency_Type = currency;
    auto* o = GameObject::Create("Drop");
    o->transform().SetPosition(at);
    auto* drop = o->AddComponent<Resources_Drop>();
    drop->resourcesDropData = &record_;
    return drop;
  }
  Save::Data& World() { return *save_.GetWorldData(-1); }
  // Gives an empty string when no pop-up is showing, so a missing one fails the comparison and
  // doesn't crash.
  std::string LastPopUpText() {
    const auto& shown = popUps_->UsingPopUps();
    if (shown.empty() || !shown.back()) return "";
    return shown.back()->_amountText->text();
  }

  Save save_;
  Resources_Drop_Data record_;
  Unload_Pop_Up* popUps_ = nullptr;
  Worker* worker_ = nullptr;
  Cutscene_Delivery* delivery_ = nullptr;
  Object_Plate* plate_ = nullptr;
  SpriteRenderer* plateSprite_ = nullptr;
};

TEST_F(CutsceneDeliveryTest, TheWorkerCarriesOneToItsUnloadPointAndThePileOfTheDropTypeCounts) {
  struct Case {
    DropType type;
    CurrencyType currency;
    int Save_Piles::*pile;  // null: no pile counts this drop
  };
  // Pile and currency are separate: pumpkin counts on the carrot pile, copper goes to the marble
  // store, and a gem reaches the store with no pile counting it.
  const Case cases[] = {
      {DropType::tomato, CurrencyType::Food, &Save_Piles::tomato},
      {DropType::carrot, CurrencyType::Food, &Save_Piles::carrot},
      {DropType::pumpkin, CurrencyType::Food, &Save_Piles::carrot},
      {DropType::meat, CurrencyType::Food, &Save_Piles::meat},
      {DropType::stone, CurrencyType::Stone, &Save_Piles::stone},
      {DropType::wood, CurrencyType::Wood, &Save_Piles::wood},
      {DropType::copper, CurrencyType::Marble, &Save_Piles::copper},
      {DropType::bean, CurrencyType::Bean, &Save_Piles::bean},
      {DropType::gem, CurrencyType::Gem, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // The previous case left the worker near the hand-in point; back at the origin it has the full
    // 17 units to walk.
    worker_->transform().SetPosition({0, 0, 0});
    Resources_Drop* drop = Drop(c.type, c.currency, {0, 0, 0});
    // The handle turns false once the object is destroyed, which the raw pointer could not show.
    Handle<GameObject> dropObject(&drop->gameObject());
    // Piles and store carry over from case to case, so the checks compare with the values before
    // this delivery and not with zero.
    const Save_Piles before = World().save_Piles;
    const int floorBefore = World().inventory.Store(c.currency)->FloorAmount();

    delivery_->Delivery(drop);
    EXPECT_EQ(delivery_->ObjectInventory()->currentResources, 1);
    EXPECT_EQ(delivery_->ObjectInventory()->currency_Type, c.currency);
    EXPECT_TRUE(plate_->IsPlateShowing());
    EXPECT_FLOAT_EQ(plateSprite_->transform().LocalScale().x, record_.GetPlateScale());
    // The height may be put on the plate or on its sprite, so the two local positions are added
    // before comparing.
    EXPECT_EQ(plate_->PlateObject()->transform().LocalPosition() + plateSprite_->transform().LocalPosition(),
              glm::vec3(0, 0, 2 + Cutscene_Delivery::PLATE_HEIGHT_OFFSET));
    // The inventory and plate change within the call, but the drop's removal takes effect with the
    // next frame.
    StepFrames(1);
    EXPECT_FALSE(dropObject) << "the drop leaves the map";
    EXPECT_EQ(World().inventory.Store(c.currency)->FloorAmount(), floorBefore) << "nothing lands before arrival";

    StepSeconds(5.0);  // 17 units to the point 3 short of the king at 4 units a second
    // It stops on its first frame within 0.1 of the point, at most one frame's step (4/60) inside.
    EXPECT_LE(17.0f - worker_->transform().Position().z, 0.1f + 1e-3f);
    EXPECT_NEAR(worker_->transform().Position().z, 17.0f - 0.1f, 4.0f / 60.0f + 1e-3f);
    EXPECT_EQ(World().inventory.Store(c.currency)->FloorAmount(), floorBefore + 1);
    EXPECT_EQ(delivery_->ObjectInventory()->currentResources, 0);
    EXPECT_FALSE(plate_->IsPlateShowing());
    EXPECT_EQ(LastPopUpText(), "+1");
    EXPECT_EQ(popUps_->UsingPopUps().back()->transform().Position(), glm::vec3(0, 0, 23.5f));
    Save_Piles expected = before;
    // A single pile goes up, and comparing all seven below also catches a unit counted on the
    // wrong one.
    if (c.pile) expected.*c.pile += 1;
    const Save_Piles& after = World().save_Piles;
    EXPECT_EQ(after.tomato, expected.tomato);
    EXPECT_EQ(after.carrot, expected.carrot);
    EXPECT_EQ(after.meat, expected.meat);
    EXPECT_EQ(after.stone, expected.stone);
    EXPECT_EQ(after.wood, expected.wood);
    EXPECT_EQ(after.copper, expected.copper);
    EXPECT_EQ(after.bean, expected.bean);
    // Without this wait the pop-up could still be in use in the next case, and LastPopUpText might
    // read an old one.
    StepSeconds(1.1);  // the pop-up goes back to its pool
  }
}

TEST_F(CutsceneDeliveryTest, ADropWithoutItsRecordStaysAndTheWorkerCarriesNothing) {
  Resources_Drop* drop = Drop(DropType::meat, CurrencyType::Food, {0, 0, 0});
  drop->resourcesDropData = nullptr;
  Handle<GameObject> dropObject(&drop->gameObject());
  delivery_->Delivery(drop);
  // As long as a full delivery takes in the test above, so a worker that had wrongly set out would
  // have arrived by now.
  StepSeconds(5.0);
  EXPECT_TRUE(dropObject);
  EXPECT_EQ(delivery_->ObjectInventory()->currentResources, 0);
  EXPECT_FALSE(plate_->IsPlateShowing());
  EXPECT_TRUE(popUps_->UsingPopUps().empty());
  EXPECT_EQ(World().save_Piles.meat, 0);
}

TEST_F(CutsceneDeliveryTest, AWorkerActorThatReachesADropPicksItUpAndItsCutEndsWhileItCarriesItHome) {
  // Four units away at 4 units a second, the drop is reached after about one second: not yet at
  // 0.9 s, but by 1.2 s.
  Resources_Drop* drop = Drop(DropType::meat, CurrencyType::Food, {0, 0, 4});
  Handle<GameObject> dropObject(&drop->gameObject());
  Cutscene::CutsceneData data;
  data.cuts.resize(2);
  Cutscene::Actor walker;
  walker.actor = &worker_->gameObject();
  walker.acting.moveSpeed = 4.0f;
  // The target is the drop itself, which is destroyed on pickup, so the cut must cope with a
  // target that disappears.
  walker.acting.moveTargetsTransform = {Handle<GameObject>(&drop->gameObject())};
  data.cuts[0].actors.push_back(walker);
  // The second cut hangs for 10 seconds, which keeps the cutscene running until the final check at
  // a little over 5.
  data.cuts[1].hangingTimer = 10.0f;
  // Created inactive so that its cuts are in place before the cutscene is first activated.
  auto* o = GameObject::Create("Cutscene", nullptr, false);
  auto* cutscene = o->AddComponent<Cutscene>();
  cutscene->cutsceneDatas = {data};
  o->SetActive(true);
  cutscene->StartCutscene();

  StepSeconds(0.9);
  EXPECT_TRUE(dropObject);
  EXPECT_EQ(delivery_->ObjectInventory()->currentResources, 0);
  StepSeconds(0.3);
  EXPECT_FALSE(dropObject);
  EXPECT_EQ(delivery_->ObjectInventory()->currentResources, 1);
  EXPECT_TRUE(plate_->IsPlateShowing());
  StepFrames(3);
  EXPECT_EQ(cutscene->CurrentCutIndex(), 1) << "the removed drop counts as reached";
  // From z 4 to the hand-in point at z 17 is 13 units, or 3.25 s, so the worker gets home while
  // the second cut is still on.
  StepSeconds(4.0);
  EXPECT_EQ(World().save_Piles.meat, 1);
  EXPECT_EQ(World().inventory.Store(CurrencyType::Food)->FloorAmount(), 1);
  EXPECT_EQ(LastPopUpText(), "+1");
  EXPECT_TRUE(Cutscene::isUsing);
}

}  // namespace
}  // namespace thornveil

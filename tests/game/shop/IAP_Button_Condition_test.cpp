/*
 * Checks that the shop button follows the unlock state read at world start. The fixture supplies
 * what that needs: a database whose unlock list has a row for the shop feature, and a save that
 * records unlocked features.
 */
#include "game/shop/IAP_Button_Condition.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/data/Game_Database.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/world/World_Controller.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class IAPButtonConditionTest : public testing::EngineTest {
 public:
  IAPButtonConditionTest() {
    auto db = std::make_shared<Game_Database>();
    Unlock_List::Data row;
    // This row makes the shop something that has to be unlocked; the button's first, hidden state
    // rests on it.
    row.unlockFeature = std::string(Unlock_List::KeyOf(Unlock_List::UnlockType::Iap));
    db->unlock_List.datas.push_back(row);
    holder_ = GameObject::Create("Holder", nullptr, false)->AddComponent<Scriptable_Object_Holder>();
    holder_->GameDatabase = db;
    DataHolder::SetData(holder_);
    SaveStatic::SetSave(&holder_->Save());
  }
  ~IAPButtonConditionTest() override {
    // Both statics point into this test's scene and are cleared before it goes.
    SaveStatic::SetSave(nullptr);
    DataHolder::SetData(nullptr);
  }
  Scriptable_Object_Holder* holder_ = nullptr;
};

TEST_F(IAPButtonConditionTest, TheShopButtonShowsOnTheWorldsStartOnlyOnceTheShopIsUnlocked) {
  auto* hud = GameObject::Create("Hud");
  auto* condition = hud->AddComponent<IAP_Button_Condition>();
  auto* button = GameObject::Create("ShopButton", hud);
  condition->objIAPButton = button;
  World_Controller::onInit().Raise();
  EXPECT_FALSE(button->ActiveSelf());
  // Adding the feature to the save raises no event here, so the button changes with the next
  // onInit.
  holder_->Save().unlockedFeatures.push_back(std::string(Unlock_List::KeyOf(Unlock_List::UnlockType::Iap)));
  World_Controller::onInit().Raise();
  EXPECT_TRUE(button->ActiveSelf());
}

}  // namespace
}  // namespace thornveil

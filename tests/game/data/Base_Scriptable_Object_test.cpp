/*
 * Checks how data records load their icons on demand and how they choose between the base icons
 * and those of a skin. A getter answers null and starts a load through GetAsset,
 * AddressableLoading lists the load while it is in flight, and after a few frames the sprite is
 * stored in the record. The request count of the asset service shows whether a call really asked
 * for something. The two tests without the fixture set their data directly and involve no loading.
 */
#include "game/data/Base_Scriptable_Object.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <new>

#include "engine/assets/Assets.hpp"
#include "engine/ui/Image.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/GetAsset.hpp"
#include "game/units/Worker_Data.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using icon_element::IconWeight;

class IconLoading : public testing::EngineTest {
 protected:
  IconLoading() {
    // The asset service is static, so it is reset before and after each test; counts and
    // registered sprites would otherwise carry over.
    engine::AssetService::Reset();
    engine::AssetService::RegisterSprite("icons", {"wood", "wood_20", "wood_skin1"});
    auto* go = engine::GameObject::Create("Loader");
    loader = go->AddComponent<GetAsset>();
    registry = go->AddComponent<AddressableLoading>();
    record.icons.iconAA = {"icons", "wood"};
    record.icons.icon20pxAA = {"icons", "wood_20"};
  }
  ~IconLoading() override { engine::AssetService::Reset(); }

  GetAsset* loader = nullptr;
  AddressableLoading* registry = nullptr;
  Base_Scriptable_Object record;
};

TEST_F(IconLoading, FirstCallStartsOneLoadAndALaterCallAnswersTheSpriteWithoutANewRequest) {
  EXPECT_EQ(record.GetIconMain(), nullptr);
  EXPECT_EQ(engine::AssetService::RequestCount(), 1u);
  EXPECT_EQ(registry->LoadingAssets().size(), 1u);

  // Asked again while in flight: the getter asks, the loader drops the request.
  EXPECT_EQ(record.GetIconMain(), nullptr);
  EXPECT_EQ(engine::AssetService::RequestCount(), 1u);

  // Two frames are enough for the load to arrive. From then on the getter hands out the stored
  // sprite, and the count stays at 1.
  StepFrames(2);
  auto sprite = record.GetIconMain();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->name, "wood");
  EXPECT_EQ(record.GetIconMain(), sprite);
  EXPECT_EQ(engine::AssetService::RequestCount(), 1u);
  EXPECT_TRUE(registry->LoadingAssets().empty());
}

// A reference needs both its parts: one without the sprite name and one without the first key each
// give null and no request.
TEST_F(IconLoading, UnusableReferencesAreNeverRequested) {
  record.icons.icon25pxAA = {"icons", ""};
  record.icons.icon30pxAA = {"", "wood"};
  EXPECT_EQ(record.GetIcon25px(), nullptr);
  EXPECT_EQ(record.GetIcon30px(), nullptr);
  EXPECT_EQ(engine::AssetService::RequestCount(), 0u);

  // With the loader destroyed, even a good reference gives null and starts nothing.
  engine::Destroy(&loader->gameObject());
  StepFrames(1);
  EXPECT_EQ(record.GetIconMain(), nullptr);
  EXPECT_EQ(engine::AssetService::RequestCount(), 0u);
}

TEST_F(IconLoading, ARecordGoneBeforeItsLoadArrivesIsLeftAlone) {
  // The gone record's bytes stay ours and are zeroed after it ends: a late callback writing its
  // sprite there would leave a mark, where a freed heap block would only make it undefined.
  alignas(Base_Scriptable_Object) std::array<unsigned char, sizeof(Base_Scriptable_Object)> place{};
  // Built in place in the array and ended by an explicit destructor call. There is no delete,
  // since the memory belongs to the array.
  auto* temporary = new (place.data()) Base_Scriptable_Object;
  temporary->icons.iconAA = {"icons", "wood"};
  temporary->GetIconMain();
  temporary->~Base_Scriptable_Object();
  std::fill(place.begin(), place.end(), 0);
  // A live record asking in the same frame shows the loads do arrive within the steps below.
  record.GetIcon20px();
  // One request from the record that is gone and one from the live record.
  ASSERT_EQ(engine::AssetService::RequestCount(), 2u);

  StepFrames(2);
  ASSERT_NE(record.icons.icon20px, nullptr);
  EXPECT_TRUE(registry->LoadingAssets().empty());
  EXPECT_TRUE(std::all_of(place.begin(), place.end(), [](unsigned char b) { return b == 0; }))
      << "the arriving sprite was written into the record that is gone";
  // The late arrival is an ordinary case and must not log a warning or anything worse.
  for (const auto& entry : log_->Entries()) EXPECT_LT(entry.level, engine::LogLevel::Warning) << entry.text;
}

TEST_F(IconLoading, LoadAddressableNowLoadsTheWorldsSkinOnly) {
  record.skinDatas.resize(2);
  record.skinDatas[0].icons.iconAA = {"icons", "wood_skin1"};
  // World 1 uses the first skin, world 2 the second, and world 0 the base icons. World 3 has no
  // skin in a list of two, and it requests nothing, not even the base icons.
  record.LoadAddressableNow(3, false, false);
  EXPECT_EQ(engine::AssetService::RequestCount(), 0u);
  record.LoadAddressableNow(1, false, false);
  EXPECT_EQ(engine::AssetService::RequestCount(), 1u);
  record.LoadAddressableNow(0, false, false);
  // The count is cumulative: one request for the skin of world 1, then two more for the base
  // icons.
  EXPECT_EQ(engine::AssetService::RequestCount(), 3u);  // main and 20 px; the others have no reference
  StepFrames(2);
  EXPECT_EQ(record.GetIcon(1, IconWeight::icon)->name, "wood_skin1");
  EXPECT_EQ(record.GetIcon(0, IconWeight::icon_20px)->name, "wood_20");
}

TEST_F(IconLoading, ParseIconLoadsIntoTheTargetAndLeavesTheRecordEmpty) {
  auto* go = engine::GameObject::Create("Image");
  auto* image = go->AddComponent<engine::Image>();
  record.ParseIcon(image, 0, IconWeight::icon);
  StepFrames(3);
  ASSERT_NE(image->sprite, nullptr);
  EXPECT_EQ(image->sprite->name, "wood");
  // The sprite goes to the image alone, so the record keeps no copy that a later getter could
  // return.
  EXPECT_EQ(record.icons.icon, nullptr);
  // A null target must be tolerated; the call only has to return.
  record.ParseIcon(static_cast<engine::Image*>(nullptr), 0, IconWeight::icon);
}

TEST_F(IconLoading, WorkerControllersLoadOnlyForTheTiersTheSaveHolds) {
  engine::AssetService::RegisterTemplate("worker_normal");
  engine::AssetService::RegisterTemplate("worker_hero");
  Worker_Data w;
  w.animatorControllerAA = {"worker_normal", ""};
  w.animatorControllerHeroAA = {"worker_hero", ""};
  w.animatorControllerAdvancedAA = {"worker_advanced", ""};
  w.LoadAddressableNow(0, false, true);
  // Three controllers have references but only two are requested; the advanced one is left out.
  EXPECT_EQ(engine::AssetService::RequestCount(), 2u);
  StepFrames(2);
  EXPECT_NE(w.GetAnimatorController(), nullptr);
  EXPECT_NE(w.GetAnimatorControllerHero(), nullptr);
  // The getters find the controllers already loaded and add no request.
  EXPECT_EQ(engine::AssetService::RequestCount(), 2u);
}

TEST(Base_Scriptable_Object, IconChoiceBySkinAndSize) {
  auto sprite = [](const char* n) { return std::make_shared<engine::Sprite>(engine::Sprite{"k", n}); };
  Base_Scriptable_Object r;
  r.icons.icon = sprite("base");
  r.icons.icon25px = sprite("base25");
  r.icons.icon30px = sprite("base30");
  r.icons.iconIAPShop = sprite("baseShop");
  r.skinDatas.resize(2);
  r.skinDatas[0].icons.icon30px = sprite("skin0_30");
  r.skinDatas[1].icons.icon = sprite("skin1");
  struct Case {
    int world;
    int weight;
    const char* name;
    std::size_t skins;
  };
  // World 2 with a single skin falls back to the base, giving "base25", and so does world -1 with
  // "base30". World 1 reads the first skin and finds "skin0_30". Weight 7 ends at the main icon,
  // "base".
  for (Case c : {Case{2, 2, "base25", 1},
                 {1, 3, "skin0_30", 2},
                 {0, 4, "baseShop", 2},
                 {0, 7, "base", 2},
                 {2, 0, "skin1", 2},
                 {-1, 3, "base30", 2}}) {
    // Shrinking to one skin drops the second with its sprite, and growing back adds an empty one.
    // That is why the sprites are set again at the end of each round.
    r.skinDatas.resize(c.skins);
    auto got = r.GetIcon(c.world, static_cast<IconWeight>(c.weight));
    ASSERT_NE(got, nullptr) << c.world << "/" << c.weight;
    EXPECT_EQ(got->name, c.name) << c.world << "/" << c.weight;
    r.skinDatas.resize(2);
    r.skinDatas[0].icons.icon30px = sprite("skin0_30");
    r.skinDatas[1].icons.icon = sprite("skin1");
  }
  r.skinDatas[0].icons.icon20pxAA = {"skin", "s20"};
  // Addresses are compared because the getter must return the record's own reference and not an
  // equal one. World 3 is past the two skins and gets the base reference.
  EXPECT_EQ(&r.GetIconAA(1, IconWeight::icon_20px), &r.skinDatas[0].icons.icon20pxAA);
  EXPECT_EQ(&r.GetIconAA(3, IconWeight::icon_20px), &r.icons.icon20pxAA);
}

TEST(Worker_Data, HiringIllustrationByType) {
  using T = new_worker_classes::Type;
  Worker_Data w;
  w.illustrationClassStyleAAs.resize(4);
  // The types fall into groups that share a picture: normal and explorer, advanced, and hero for
  // the caster. Pets take theirs from the style list by position, the snail at index 3, and a type
  // without a picture gives null.
  EXPECT_EQ(w.GetAtlasSprite(T::NormalMiner), &w.illustrationClassAA);
  EXPECT_EQ(w.GetAtlasSprite(T::Explorer), &w.illustrationClassAA);
  EXPECT_EQ(w.GetAtlasSprite(T::AdvancedHunter), &w.illustrationClassAdvancedAA);
  EXPECT_EQ(w.GetAtlasSprite(T::BuffCasterDamage), &w.illustrationClassHeroAA);
  EXPECT_EQ(w.GetAtlasSprite(T::PetSnail), &w.illustrationClassStyleAAs[3]);
  EXPECT_EQ(w.GetAtlasSprite(T::None), nullptr);
  EXPECT_EQ(w.GetAtlasSprite(T::Commander), nullptr);
  // Index 3 is now outside the list of two.
  w.illustrationClassStyleAAs.resize(2);
  EXPECT_EQ(w.GetAtlasSprite(T::PetSnail), nullptr) << "a missing look is no illustration, not a read past the list";
}

}  // namespace
}  // namespace thornveil

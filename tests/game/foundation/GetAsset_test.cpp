/*
 * Checks loading by AssetReference: GetAsset fetches templates, sprites, sprite arrays and
 * atlases, and AddressableLoading tracks the loads in flight. A first request completes in a later
 * frame, so tests make requests, step frames and then look at targets, notifications, overlays and
 * request counts. What is already loaded arrives within the call. The later tests cover the
 * components built on the loader, which find it through the static GetAsset::Instance.
 */
#include "game/foundation/GetAsset.hpp"

#include <gtest/gtest.h>

#include "engine/anim/Animator.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/assets/SpriteAtlasManager.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/AddressableParser.hpp"
#include "game/foundation/SpriteAtlasController.hpp"
#include "game/foundation/SpriteLoader.hpp"
#include "game/foundation/TemplateLoader.hpp"
#include "game/foundation/WaitForSpriteAtlas.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// Sets up a small asset catalogue and one wired loader for each test. The asset service, the
// template library and both Instance pointers are static, so they are reset before and after to
// keep one test's loads out of the next one's counts.
class GetAssetTest : public testing::EngineTest {
 protected:
  GetAssetTest() {
    AssetService::Reset();
    TemplateLibrary::Reset();
    GetAsset::Instance.Reset();
    AddressableLoading::Instance.Reset();
    AssetService::RegisterSprite("ui", {"coin", "gem", "wood"});
    AssetService::RegisterSprite("loading", {});
    TemplateLibrary::Register("Panel", [](GameObject& root) { root.AddComponent<Animator>(); }, true);

    // The object is created inactive so that the overlay, tap block and placeholder are in place
    // before SetActive(true) below brings the components to life.
    auto* loaderObject = engine_->CreateObject("Loader", nullptr, false);
    loader = loaderObject->AddComponent<GetAsset>();
    registry = loaderObject->AddComponent<AddressableLoading>();
    block = engine_->CreateObject("Block", loaderObject, false);
    tapBlock = engine_->CreateObject("TapBlock", loaderObject, false);
    loader->_blockObject = block;
    registry->_superTapBlock = tapBlock;
    placeholder = std::make_shared<Sprite>(Sprite{"loading", "loading"});
    loader->_loadingSprite = placeholder;
    loaderObject->SetActive(true);
  }
  ~GetAssetTest() override {
    GetAsset::Instance.Reset();
    AddressableLoading::Instance.Reset();
    AssetService::Reset();
    TemplateLibrary::Reset();
  }

  GetAsset* loader = nullptr;
  AddressableLoading* registry = nullptr;
  GameObject* block = nullptr;
  GameObject* tapBlock = nullptr;
  SpritePtr placeholder;
  // Tests pass the addresses of these records, and a load belongs to the record and not to its
  // text. Requests that should meet the same load must therefore use the same member.
  AssetReference panel{"Panel", ""};
  AssetReference coin{"ui", "coin"};
  AssetReference atlas{"ui", ""};
  AssetReference missing{"NoSuchKey", ""};
};

// The last argument decides what happens to a request that meets a load in flight: true waits for
// it, false drops the request with its callback and its notification. Three requests therefore
// give two notes and one request to the service.
TEST_F(GetAssetTest, TemplateArrivesInALaterFrameAndASecondRequestWaitsOrDrops) {
  TemplatePtr first, waited, dropped;
  int notes = 0;
  loader->Load([&](TemplatePtr t) { first = t; }, &panel, [&] { ++notes; });
  EXPECT_EQ(first, nullptr) << "never inside the call";
  EXPECT_EQ(registry->LoadingAssets().size(), 1u);
  loader->Load([&](TemplatePtr t) { dropped = t; }, &panel, [&] { ++notes; }, false);
  loader->Load([&](TemplatePtr t) { waited = t; }, &panel, [&] { ++notes; }, true);
  StepFrames(1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->key, "Panel");
  // The waiter gets its own frame after the first request has been served.
  StepFrames(1);
  EXPECT_EQ(waited, first) << "waiters share the one loaded template";
  EXPECT_EQ(dropped, nullptr);
  EXPECT_EQ(notes, 2);
  EXPECT_TRUE(registry->LoadingAssets().empty());
  EXPECT_EQ(AssetService::RequestCount(), 1u);
}

TEST_F(GetAssetTest, LoadedSpriteIsSetWithinTheCallWithoutPlaceholder) {
  // This load fills the cache, so the call on the renderer below can finish at once. A placeholder
  // or a delay would leave another key in spriteKey.
  loader->Load([](SpritePtr) {}, &coin);
  StepFrames(2);
  auto* renderer = engine_->CreateObject("R")->AddComponent<SpriteRenderer>();
  renderer->spriteKey = "before";
  bool noted = false;
  loader->Load(renderer, &coin, [&] { noted = true; });
  EXPECT_EQ(renderer->spriteKey, "coin");
  EXPECT_TRUE(noted);
}

TEST_F(GetAssetTest, ImageThatMeetsALoadShowsPlaceholderThenSprite) {
  auto* first = engine_->CreateObject("A")->AddComponent<Image>();
  auto* second = engine_->CreateObject("B")->AddComponent<Image>();
  loader->Load(first, &coin);
  EXPECT_EQ(first->sprite, placeholder);
  // No wait flag is given here: a request for an image waits for the load it meets.
  loader->Load(second, &coin);
  EXPECT_EQ(second->sprite, placeholder) << "placeholder at once for the waiter";
  StepFrames(2);
  ASSERT_NE(first->sprite, nullptr);
  EXPECT_EQ(first->sprite->name, "coin");
  EXPECT_EQ(second->sprite, first->sprite);
}

TEST_F(GetAssetTest, DestroyedTargetIsSkippedButNotificationRuns) {
  auto* object = engine_->CreateObject("A");
  auto* image = object->AddComponent<Image>();
  bool noted = false;
  loader->Load(image, &coin, [&] { noted = true; });
  // The target goes while the load is in flight. The loader must not write to the image, yet it
  // still notifies, so that a caller who counts on the notification is not left hanging.
  Destroy(object);
  StepFrames(2);
  EXPECT_TRUE(noted);
}

TEST_F(GetAssetTest, AnimatorTakesTheTemplatesControllerWithoutInstantiating) {
  auto* animator = engine_->CreateObject("A")->AddComponent<Animator>();
  // The count is taken after the animator's own object exists, so an instance of the template
  // would show up as a difference.
  std::size_t objects = engine_->ObjectCount();
  loader->Load(animator, &panel);
  StepFrames(2);
  ASSERT_NE(animator->runtimeAnimatorController, nullptr);
  EXPECT_EQ(animator->runtimeAnimatorController->key, "Panel");
  EXPECT_EQ(engine_->ObjectCount(), objects);
}

// Both records name the same sprite, but each has its own address, so nothing is shared: two
// entries and two requests.
TEST_F(GetAssetTest, TwoRecordsNamingOneSpriteAreTwoLoads) {
  AssetReference again{"ui", "coin"};
  loader->Load([](SpritePtr) {}, &coin);
  loader->Load([](SpritePtr) {}, &again);
  StepFrames(2);
  EXPECT_EQ(loader->SpriteEntryCount(), 2u);
  EXPECT_EQ(AssetService::RequestCount(), 2u);
}

TEST_F(GetAssetTest, SpriteArrayKeepsOneEntryPerReferenceInOrder) {
  // The middle reference names no sprite. It must leave a null in slot 1, since closing the gap
  // would move "wood" from index 2 to 1.
  std::vector<AssetReference> refs{{"ui", "coin"}, {"ui", ""}, {"ui", "wood"}};
  std::shared_ptr<GetAsset::SpriteArray> got;
  loader->Load([&](std::shared_ptr<GetAsset::SpriteArray> a) { got = a; }, &refs);
  StepFrames(5);
  ASSERT_NE(got, nullptr);
  ASSERT_EQ(got->size(), 3u);
  EXPECT_EQ((*got)[0]->name, "coin");
  EXPECT_EQ((*got)[1], nullptr);
  EXPECT_EQ((*got)[2]->name, "wood");
  std::vector<AssetReference> none;
  std::shared_ptr<GetAsset::SpriteArray> empty;
  loader->Load([&](std::shared_ptr<GetAsset::SpriteArray> a) { empty = a; }, &none);
  ASSERT_NE(empty, nullptr) << "an empty array completes within the call";
  EXPECT_TRUE(empty->empty());
}

// With nothing in flight the callback runs within the call and the tap block stays hidden.
// Otherwise the tap block covers the screen until the loads have ended, and only then does the
// callback run.
TEST_F(GetAssetTest, WaitForLoadGatesOnEveryLoadInFlight) {
  int called = 0;
  registry->WaitForLoad([&] { ++called; });
  EXPECT_EQ(called, 1) << "nothing in flight: within the call";
  EXPECT_FALSE(tapBlock->ActiveSelf());

  loader->Load([](TemplatePtr) {}, &panel);
  registry->WaitForLoad([&] { ++called; });
  EXPECT_TRUE(tapBlock->ActiveSelf());
  EXPECT_EQ(called, 1);
  StepFrames(1);
  StepFrames(1);
  EXPECT_EQ(called, 2);
  EXPECT_FALSE(tapBlock->ActiveSelf());
}

TEST_F(GetAssetTest, MissingKeyFailsReleasesWaitersAndRetriesOnNextRequest) {
  auto* image = engine_->CreateObject("A")->AddComponent<Image>();
  int firstCalls = 0, waiterCalls = 0, gateCalls = 0;
  // Both results start as real templates, so finding null later proves that the callbacks were
  // handed null and not merely skipped.
  TemplatePtr firstResult = std::make_shared<Template>(), waiterResult = std::make_shared<Template>();
  loader->Load([&](TemplatePtr t) { ++firstCalls; firstResult = t; }, &missing);
  loader->Load([&](TemplatePtr t) { ++waiterCalls; waiterResult = t; }, &missing, {}, true);
  registry->WaitForLoad([&] { ++gateCalls; });
  StepFrames(3);
  EXPECT_EQ(firstCalls, 1);
  EXPECT_EQ(firstResult, nullptr);
  EXPECT_EQ(waiterCalls, 1) << "a failed load releases its waiters";
  EXPECT_EQ(waiterResult, nullptr);
  EXPECT_EQ(gateCalls, 1);
  EXPECT_TRUE(loader->IsFailed(&missing));

  // The key appears (data fixed): the next request loads again.
  TemplateLibrary::Register("NoSuchKey", [](GameObject&) {});
  // A failure is remembered but does not bar the key: the next request loads again, and success
  // clears the failed mark.
  TemplatePtr retried;
  loader->Load([&](TemplatePtr t) { retried = t; }, &missing);
  StepFrames(1);
  ASSERT_NE(retried, nullptr);
  EXPECT_FALSE(loader->IsFailed(&missing));

  // Here the atlas exists and only the sprite is absent, so this failure comes after the
  // placeholder was set.
  AssetReference noSprite{"ui", "nothing"};
  loader->Load(image, &noSprite);
  StepFrames(2);
  EXPECT_EQ(image->sprite, nullptr) << "the placeholder goes when the load fails";
}

// The second request asks for the overlay and is then dropped because it meets the first one's
// load. The overlay has to be tied to that load, whether it succeeds or fails, or it would stay up
// for good.
TEST_F(GetAssetTest, AtlasOverlayHidesWhenTheLoadItMetEnds) {
  struct Case {
    const char* name;
    AssetReference* ref;
  };
  AssetReference badAtlas{"nothing_atlas", ""};
  for (Case c : {Case{"success", &atlas}, Case{"failure", &badAtlas}}) {
    SCOPED_TRACE(c.name);
    int firstNotes = 0, secondNotes = 0;
    loader->Load([](GetAsset::AtlasPtr) {}, c.ref, [&] { ++firstNotes; }, false);
    loader->Load([](GetAsset::AtlasPtr) {}, c.ref, [&] { ++secondNotes; }, true);
    EXPECT_TRUE(block->ActiveSelf());
    StepFrames(2);
    EXPECT_FALSE(block->ActiveSelf());
    EXPECT_EQ(firstNotes, 1);
    EXPECT_EQ(secondNotes, 0) << "the second request is still dropped";
  }
  // Loaded already: delivered within the call, overlay shown and hidden again.
  int notes = 0;
  loader->Load([](GetAsset::AtlasPtr) {}, &atlas, [&] { notes++; }, true);
  EXPECT_EQ(notes, 1);
  EXPECT_FALSE(block->ActiveSelf());
}

// A sprite needs both a key and a name. With either one empty, or a null reference, the parser
// leaves the image as it was: no placeholder and no request.
TEST_F(GetAssetTest, ParserSkipsReferencesThatNameNothing) {
  auto* image = engine_->CreateObject("A")->AddComponent<Image>();
  auto keep = std::make_shared<Sprite>(Sprite{"x", "x"});
  image->sprite = keep;
  AssetReference noName{"ui", ""}, noKey{"", "coin"};
  AddressableParser::Parse(image, &noName);
  AddressableParser::Parse(image, &noKey);
  AddressableParser::Parse(image, static_cast<const AssetReference*>(nullptr));
  StepFrames(2);
  EXPECT_EQ(image->sprite, keep);
  EXPECT_EQ(AssetService::RequestCount(), 0u);
  // Only the static pointer is cleared; the loader component still exists but can no longer be
  // found.
  GetAsset::Instance.Reset();
  AddressableParser::Parse(image, &coin);
  EXPECT_EQ(AssetService::RequestCount(), 0u) << "no loader: nothing happens";
}

TEST_F(GetAssetTest, TemplateLoaderCreatesOneInstanceOnly) {
  auto* holder = engine_->CreateObject("Holder", nullptr, false);
  auto* tl = holder->AddComponent<TemplateLoader>();
  tl->templateAA = panel;
  holder->SetActive(true);
  StepFrames(1);  // starts and requests
  // The component has already requested its template on start, so this second call must not lead
  // to a second child.
  tl->LoadNow();
  StepFrames(3);
  EXPECT_EQ(holder->ChildCount(), 1);
  EXPECT_EQ(holder->Child(0)->Name(), "Panel");
}

TEST_F(GetAssetTest, SpriteLoaderLoadsOnStartUnlessSkipped) {
  auto* a = engine_->CreateObject("A", nullptr, false);
  auto* la = a->AddComponent<SpriteLoader>();
  auto* ia = a->AddComponent<Image>();
  la->_image = ia;
  la->spriteAA = coin;
  auto* b = engine_->CreateObject("B", nullptr, false);
  auto* lb = b->AddComponent<SpriteLoader>();
  auto* ib = b->AddComponent<Image>();
  lb->_image = ib;
  lb->spriteAA = coin;
  // The two objects differ in this flag alone, so the sprite missing from the second image is due
  // to it.
  lb->_isSkipLoadOnStart = true;
  a->SetActive(true);
  b->SetActive(true);
  StepFrames(3);
  ASSERT_NE(ia->sprite, nullptr);
  EXPECT_EQ(ia->sprite->name, "coin");
  EXPECT_EQ(ib->sprite, nullptr);
}

// A tag from the table is answered with its atlas, here the three sprites of "ui". For an unknown
// tag the callback is not run at all, not even with null.
TEST_F(GetAssetTest, AtlasTagsNotInTheTableAreNeverAnswered) {
  auto* o = engine_->CreateObject("Atlases", nullptr, false);
  auto* c = o->AddComponent<SpriteAtlasController>();
  c->_data.push_back({"ui_tag", atlas});
  o->SetActive(true);
  std::shared_ptr<SpriteAtlas> got;
  int unknownCalls = 0;
  SpriteAtlasManager::RequestAtlas("ui_tag", [&](std::shared_ptr<SpriteAtlas> a) { got = a; });
  SpriteAtlasManager::RequestAtlas("other", [&](std::shared_ptr<SpriteAtlas>) { ++unknownCalls; });
  StepFrames(3);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->sprites.size(), 3u);
  EXPECT_EQ(unknownCalls, 0);
}

// The overlay must still be up while the callback runs, so that whatever it prepares is covered;
// it is hidden afterwards. The callback samples the overlay's state because the check after the
// frames would come too late.
TEST_F(GetAssetTest, WaitForSpriteAtlasRunsCallbackThenHidesOverlay) {
  auto* o = engine_->CreateObject("Wait", nullptr, false);
  auto* w = o->AddComponent<WaitForSpriteAtlas>();
  w->reference = atlas;
  o->SetActive(true);
  StepFrames(1);
  EXPECT_TRUE(block->ActiveSelf()) << "shown when it starts";
  bool overlayDuringCallback = false;
  bool called = false;
  w->WaitNow([&] {
    called = true;
    overlayDuringCallback = block->ActiveSelf();
  });
  StepFrames(2);
  EXPECT_TRUE(called);
  EXPECT_TRUE(overlayDuringCallback);
  EXPECT_FALSE(block->ActiveSelf());
}

}  // namespace
}  // namespace thornveil

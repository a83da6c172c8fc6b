#pragma once
// The battle's button strip, stage banner and ending cinematic as the battle scene builds them,
// from their layout and timings in assets/battle/strip.json. The layout is read and checked
// before the scene is built; a fault names the file and the JSON path.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetFolder.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Color.hpp"
#include "game/data/DataCheck.hpp"

namespace thornveil {

struct Battle_Strip_Templates {
  // A box on the canvas: its centre (y down) and its size.
  struct Box {
    float x = 0.0f, y = 0.0f, width = 100.0f, height = 100.0f;
    template <class V>
    void Fields(V& v) {
      v.Field("x", x).Field("y", y).Field("width", width).Field("height", height);
    }
  };
  struct Strip {
    Box exit, ready, timer, cheat, cheatPanel;
    std::vector<Box> hearts;
    template <class V>
    void Fields(V& v) {
      v.Field("exit", exit)
          .Field("ready", ready)
          .Field("timer", timer)
          .Field("cheat", cheat)
          .Field("cheatPanel", cheatPanel)
          .Field("hearts", hearts);
    }
  };
  struct Banner {
    Box board, name, description, round, row, bar, head;
    // One per stage, on the row; each stage's conquered mark sits on its marker.
    std::vector<Box> markers;
    float delayToShowStage = 1.0f, delayToBetweenStage = 0.3f, delayToCurrentStage = 1.0f, delayToRoundHint = 1.0f,
          delayToClose = 2.0f, fadeOutTimer = 1.0f, delayToShowStageClear = 2.0f, moveStaggerTimer = 0.15f,
          moveTimer = 1.0f, delayToHide = 2.0f;
    template <class V>
    void Fields(V& v) {
      v.Field("board", board)
          .Field("name", name)
          .Field("description", description)
          .Field("round", round)
          .Field("row", row)
          .Field("bar", bar)
          .Field("head", head)
          .Field("markers", markers)
          .Field("delayToShowStage", delayToShowStage)
          .Field("delayToBetweenStage", delayToBetweenStage)
          .Field("delayToCurrentStage", delayToCurrentStage)
          .Field("delayToRoundHint", delayToRoundHint)
          .Field("delayToClose", delayToClose)
          .Field("fadeOutTimer", fadeOutTimer)
          .Field("delayToShowStageClear", delayToShowStageClear)
          .Field("moveStaggerTimer", moveStaggerTimer)
          .Field("moveTimer", moveTimer)
          .Field("delayToHide", delayToHide);
    }
  };
  struct Ending {
    // The full-screen sprite over the field, following the camera, and the fallen's copy above it.
    std::string fadeSprite;
    float fadeSize = 400.0f;
    engine::Color startFadeColor;
    engine::Color endFadeColor;
    int fadeSortingOrder = 0;
    int unitSortingOrder = 0;
    float delayToShow = 0.25f, cameraHeight = 7.0f, cameraLerpTimer = 1.0f, screenFadeTimer = 2.0f,
          timeScaleZoomInPhase = 0.5f, timeScaleZoomOutPhase = 1.0f;
    template <class V>
    void Fields(V& v) {
      v.Field("fadeSprite", fadeSprite)
          .Field("fadeSize", fadeSize)
          .Field("startFadeColor", startFadeColor)
          .Field("endFadeColor", endFadeColor)
          .Field("fadeSortingOrder", fadeSortingOrder)
          .Field("unitSortingOrder", unitSortingOrder)
          .Field("delayToShow", delayToShow)
          .Field("cameraHeight", cameraHeight)
          .Field("cameraLerpTimer", cameraLerpTimer)
          .Field("screenFadeTimer", screenFadeTimer)
          .Field("timeScaleZoomInPhase", timeScaleZoomInPhase)
          .Field("timeScaleZoomOutPhase", timeScaleZoomOutPhase);
    }
  };
  // The banner shows at least this many stages: a match of several has two or more, and the
  // walk past the last needs one more marker to come from.
  static constexpr std::size_t MINIMUM_MARKERS = 3;

  Strip strip;
  Banner banner;
  Ending ending;
  template <class V>
  void Fields(V& v) {
    v.Field("strip", strip).Field("banner", banner).Field("ending", ending);
  }

  // Reads and checks a layout; false with "JSON path: problem" on the first fault.
  static bool Read(std::string_view text, Battle_Strip_Templates& out, std::string& error);
  static bool ReadFile(const std::string& path, Battle_Strip_Templates& out, std::string& error);
  static std::string DefaultPath();
  // The most lives a launch gives a match: the strip needs a heart for each.
  static int LargestLaunchLife();
  // The import check's rules on a layout: hearts for the largest life, enough banner markers;
  // "JSON path: problem" each.
  static std::vector<std::string> Faults(const Battle_Strip_Templates& layout, int largestLife);
  // The data check of the layout file in an asset folder, the run's own unless told another.
  static std::vector<DataCheck::Failure> CheckLayout(
      const std::filesystem::path& assetFolder = engine::AssetFolder::Default());

  // Builds the strip, the banner and the ending into the battle scene, after its camera: the
  // ending's fade follows the main camera.
  static void Build();
};

}  // namespace thornveil

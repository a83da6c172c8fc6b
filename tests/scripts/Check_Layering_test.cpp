// scripts/check-layering over a two-subsystem tree ("early" before "late"): each case plants one
// file or exception line into a copy of the fixture and expects the check's verdict.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/Run_Process.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::testing {
namespace {

namespace fs = std::filesystem;

// Runs the layering script on a throwaway copy of a small source tree and compares its exit code
// and error text with what each case expects. A case is a list of plants, small edits written into
// the copy in order, together with the verdict and the texts the report must contain. Every case
// starts from a fresh copy, so edits never reach the fixture or another case. New cases only need
// an entry in the table at the end.
struct Plant {
  std::string path;      // inside the tree
  std::string text;      // appended, so an exception line lands after the fixture's comment
  // Needed to get rid of the exception file's header: an appended line would leave its count
  // standing, and the case for a missing count could not be made.
  bool replace = false;  // the text replaces the file instead
};

// One tree and its expected verdict. The name becomes part of the test's name, so it must be
// unique and hold only letters, digits or underscores. Passing cases leave the list of report
// texts empty, which checks the exit code alone.
struct Case {
  const char* name;
  std::vector<Plant> plants;
  bool passes;
  std::vector<std::string> named;  // texts the failure report must hold
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class CheckLayeringTest : public ::testing::TestWithParam<Case> {};

// Copies the fixture into the scratch folder, applies the plants, then runs the repository's own
// script with the copy's root as its argument. The scratch folder must be fresh, because the copy
// does not overwrite files that already exist.
ProcessRun RunCheck(const Case& c, const fs::path& scratch) {
  const fs::path root = scratch / "tree";
  fs::copy(fs::path(TEST_FIXTURES_DIR) / "layering", root, fs::copy_options::recursive);
  for (const auto& p : c.plants) {
    // Lets a plant name a file in a folder the fixture lacks; a folder already there is left as it
    // is.
    fs::create_directories((root / p.path).parent_path());
    // Both modes create a missing file. The stream is a temporary, so it is closed and flushed at
    // the end of this statement, before the script reads the tree.
    std::ofstream(root / p.path, p.replace ? std::ios::trunc : std::ios::app) << p.text;
  }
  return RunProcess({std::string(TEST_SOURCE_ROOT) + "/scripts/check-layering", root.string()}, scratch);
}

TEST_P(CheckLayeringTest, Verdict) {
  const Case& c = GetParam();
  TempFolder scratch;
  ProcessRun r = RunCheck(c, scratch.Path());
  ASSERT_TRUE(r.started);
  // Compares two truth values, so any nonzero exit code counts as a failed check; the texts below
  // tell whether it failed for the expected reason.
  EXPECT_EQ(r.exitCode == 0, c.passes) << r.err;
  for (const auto& n : c.named) EXPECT_NE(r.err.find(n), std::string::npos) << n << " not in:\n" << r.err;
}

// An include from the early subsystem to a late non-record header. It fails alone and passes once
// one complete exception line lists it, so the exception cases plant it first and vary only the
// list.
const Plant BACKWARD{"game/early/Early_Panel.cpp", "#include \"game/late/Late_Controller.hpp\"\n"};

// The exception cases build on the count in the fixture's header, which allows 1: one listed line
// passes, while two give "2 entries, more than the 1 its header allows". Changing that count in
// the fixture changes these verdicts. The stale case lists an include without planting it, so the
// exception matches nothing.
INSTANTIATE_TEST_SUITE_P(
    Trees, CheckLayeringTest,
    ::testing::Values(
        Case{"Untouched", {}, true, {}},
        Case{"BackwardNonRecordIncludeFails",
             {BACKWARD},
             false,
             {"game/early/Early_Panel.cpp", "game/late/Late_Controller.hpp"}},
        Case{"BackwardIncludeFromAHeaderFails",
             {{"game/early/Early_Panel.hpp", "#include \"game/late/Late_Controller.hpp\"\n"}},
             false,
             {"game/early/Early_Panel.hpp", "game/late/Late_Controller.hpp"}},
        Case{"BackwardRecordIncludePasses",
             {{"game/early/Early_Panel.cpp", "#include \"game/late/Late_Inventory.hpp\"\n"}},
             true,
             {}},
        Case{"ListedExceptionPasses",
             {BACKWARD,
              {"scripts/layering-exceptions.txt",
               "game/early/Early_Panel.cpp game/late/Late_Controller.hpp reads the controller's flag\n"}},
             true,
             {}},
        Case{"ExceptionsPastTheHeadersCountFail",
             {BACKWARD,
              {"game/early/Early_Panel.cpp", "#include \"game/late/Late_Inventory_Panel.hpp\"\n"},
              {"game/late/Late_Inventory_Panel.hpp", "#pragma once\n"},
              {"scripts/layering-exceptions.txt",
               "game/early/Early_Panel.cpp game/late/Late_Controller.hpp reads the controller's flag\n"
               "game/early/Early_Panel.cpp game/late/Late_Inventory_Panel.hpp shows the panel\n"}},
             false,
             {"2 entries, more than the 1 its header allows"}},
        Case{"ExceptionsWithoutACountFail",
             {BACKWARD,
              {"scripts/layering-exceptions.txt",
               "game/early/Early_Panel.cpp game/late/Late_Controller.hpp reads the controller's flag\n", true}},
             false,
             {"the header states no count"}},
        Case{"ExceptionWithoutReasonFails",
             {BACKWARD,
              {"scripts/layering-exceptions.txt", "game/early/Early_Panel.cpp game/late/Late_Controller.hpp\n"}},
             false,
             {"needs a file, an include and a reason"}},
        Case{"StaleExceptionFails",
             {{"scripts/layering-exceptions.txt",
               "game/early/Early_Panel.cpp game/late/Late_Controller.hpp it was needed once\n"}},
             false,
             {"stale exception", "game/early/Early_Panel.cpp game/late/Late_Controller.hpp"}},
        Case{"RecordIncludingANonRecordFails",
             {{"game/late/Late_Inventory.hpp", "#include \"game/late/Late_Controller.hpp\"\n"}},
             false,
             {"record game/late/Late_Inventory.hpp includes a non-record: game/late/Late_Controller.hpp"}},
        Case{"RecordDefiningAComponentFails",
             {{"game/late/Late_Inventory.hpp", "struct Late_Part : public engine::Component {};\n"}},
             false,
             {"record defines a component: game/late/Late_Inventory.hpp"}},
        Case{"SdlOutsideTheWindowLayerFails",
             // Split so that the check over this repository does not see an include here.
             {{"game/late/Late_Controller.hpp",
               "#include <SDL2/"
               "SDL.h>\n"}},
             false,
             {"SDL may only be included", "game/late/Late_Controller.hpp"}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace thornveil::testing

#pragma once
// Every test process runs with HOME and XDG_DATA_HOME in a scratch folder of its own, so neither
// a test nor a game it starts can write the player's saves or preferences; the storage seam
// fails any test that still reaches a path under the real data folder.
#include <filesystem>

namespace thornveil::testing {

// Points HOME and XDG_DATA_HOME into a new scratch folder and installs the guard. Called once,
// by the test main, before any test runs.
void UseScratchHome();
// Removes the scratch folder (end of the test main).
void RemoveScratchHome();
// The data folder the environment named before the scratch one replaced it; empty if none.
const std::filesystem::path& RealDataFolder();
const std::filesystem::path& ScratchHome();

}  // namespace thornveil::testing

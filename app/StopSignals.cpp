/*
 * Turns SIGTERM and SIGINT into a flag the run can poll, and puts the earlier handlers back on
 * destruction.
 */
#include "app/StopSignals.hpp"

#include <csignal>

namespace thornveil::app {

namespace {
volatile std::sig_atomic_t g_stopSignal = 0;
extern "C" void OnStopSignal(int signal) { g_stopSignal = signal; }
}  // namespace

StopSignals::StopSignals() {
  // Cleared before the handlers go in, so a signal kept from an earlier instance does not count.
  g_stopSignal = 0;
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;
  sigaction(SIGTERM, &action, &previousTerm_);
  sigaction(SIGINT, &action, &previousInt_);
}

StopSignals::~StopSignals() {
  sigaction(SIGTERM, &previousTerm_, nullptr);
  sigaction(SIGINT, &previousInt_, nullptr);
}

bool StopSignals::Raised() { return g_stopSignal != 0; }

}  // namespace thornveil::app

#include "game/foundation/Save_Writer.hpp"

#include <gtest/gtest.h>

#include "game/foundation/Save.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

class SaveWriterTest : public testing::EngineTest {
 protected:
  ~SaveWriterTest() override {
    Save_Writer::isWaitingNextFrame = false;
    Save_Writer::Instance().WaitForIdle();
  }
  int callbacks_ = 0;
};

// On the fixed step each write is waited for at the next frame, so what follows a save comes in
// that frame however long the disk takes: a write with its fsync outlasts a test frame by far.
TEST_F(SaveWriterTest, OnTheFixedStepAWritesCallbackRunsInTheFrameAfterIt) {
  Save_Writer::isWaitingNextFrame = true;
  Save_Writer& writer = Save_Writer::Instance();
  writer.WaitForIdle();
  const std::int64_t before = writer.CompletedWriteCount();
  for (int i = 0; i < 3; ++i) {
    const int expected = callbacks_ + 1;
    writer.Submit(data_.Path(), Save_Writer::Pair::Main, Save().ToJSON(), [this] { ++callbacks_; });
    EXPECT_EQ(callbacks_, expected - 1) << "never inside the call";
    StepFrames(1);
    EXPECT_EQ(callbacks_, expected) << "write " << i;
    EXPECT_FALSE(writer.IsBusy());
  }
  EXPECT_EQ(writer.CompletedWriteCount(), before + 3);
}

}  // namespace
}  // namespace thornveil

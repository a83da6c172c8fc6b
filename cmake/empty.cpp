// Keeps an empty subsystem library linkable until its first source exists.
namespace thornveil { [[maybe_unused]] static int emptySubsystem = 0; }

/*
 * Holds just the defaulted destructor; the behaviour comes from the base class.
 */
#include "game/world/Object_Resources_Action_Position.hpp"

namespace thornveil {

Object_Resources_Action_Position::~Object_Resources_Action_Position() = default;

}  // namespace thornveil

#pragma once

namespace traven {

// The local wall clock as seconds since midnight, with a fraction.
float localTimeOfDay();

} // namespace traven

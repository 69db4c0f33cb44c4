#pragma once
// Placeholder until the observation model lands: the whole model in one value.
namespace valdo {
struct Model {};
}  // namespace valdo

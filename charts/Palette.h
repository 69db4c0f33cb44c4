#pragma once
// What the canvas's 16 colour numbers look like: the classic 16-colour
// palette of text terminals (0 black, 7 light grey, 15 white).
#include <array>
#include <cstdint>

namespace valdo {

struct Rgb {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;
};

inline constexpr std::array<Rgb, 16> ChartPalette = {{
    {0, 0, 0},       {0, 0, 170},     {0, 170, 0},     {0, 170, 170},
    {170, 0, 0},     {170, 0, 170},   {170, 85, 0},    {170, 170, 170},
    {85, 85, 85},    {85, 85, 255},   {85, 255, 85},   {85, 255, 255},
    {255, 85, 85},   {255, 85, 255},  {255, 255, 85},  {255, 255, 255},
}};

}  // namespace valdo

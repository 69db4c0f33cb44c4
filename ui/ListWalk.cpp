/*
 * Reads a key, giving an extended key by its second code.
 */
#include "ui/ListWalk.h"

namespace valdo {

int ReadListKey(UiContext& ui) {
  const int key = ReadKey(ui);
  return key == keys::Extended ? ReadKey(ui) : key;
}

}  // namespace valdo

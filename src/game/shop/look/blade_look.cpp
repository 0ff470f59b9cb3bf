/*
 * Turns a blade number into a list index for both the hilts and the builder: number 3 shows
 * _scins[2] and passes 2 to UpdateScin.
 */
#include "game/shop/look/blade_look.h"

#include "game/hero/blade_builder.h"

namespace dorvane {

void ProductScin::ResetScin(int num) {
  for (int index = 0; index < std::ssize(_scins); ++index) _scins[index]->SetActive(index + 1 == num);
  FindComponent<BladeBuilder>()->UpdateScin(num - 1);
}

}  // namespace dorvane

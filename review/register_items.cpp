// Pick-list items of the register that never end the list early.
#include "review/register_items.h"

void list_register_items(const Register& reg, RegisterItems& items) {
  for (int i = 0; i < reg.count; ++i) {
    const char* description = reg.entry[i].description.data();
    items[i] = {description[0] == '\0' ? NO_DESCRIPTION.data() : description, nullptr, nullptr};
  }
  items[reg.count] = {};
}

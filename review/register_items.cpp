// Pick-list items of the register that never end the list early.
#include "review/register_items.h"

void list_register_items(Register& reg) {
  refresh_register_items(reg);
  for (int i = 0; i < reg.count; ++i)
    if (reg.entry[i].description[0] == '\0') reg.items[i].text = NO_DESCRIPTION.data();
}

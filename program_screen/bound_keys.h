// A dialog's binding table held together with the legend built from it. The
// dialogs take their keys as one of these, look them up in it and paint its
// legend as they run, so a dialog cannot show a legend other than the one of
// the table its keys come from: one is made from a table only
// (bound_keys<TABLE>()).
#pragma once

#include <ranges>
#include <span>
#include <type_traits>

#include "program_screen/key_bindings.h"
#include "program_screen/legends.h"
#include "program_screen/screen_frame.h"

template <typename BindingRow>
class BoundKeys {
 public:
  template <const auto& Table>
  static constexpr BoundKeys of() {
    static_assert(std::is_same_v<std::ranges::range_value_t<decltype(Table)>, BindingRow>);
    return BoundKeys(Table, legend_of<Table>());
  }

  constexpr const BindingRow* begin() const { return rows_.data(); }
  constexpr const BindingRow* end() const { return rows_.data() + rows_.size(); }
  constexpr const Legend& legend() const { return legend_; }
  // The legend on the bar, in place of what was there.
  void show_legend() const { ::show_legend(legend_); }

 private:
  constexpr BoundKeys(std::span<const BindingRow> rows, Legend legend)
      : rows_(rows), legend_(legend) {}

  std::span<const BindingRow> rows_;
  Legend legend_;
};

template <const auto& Table>
constexpr auto bound_keys() {
  return BoundKeys<std::ranges::range_value_t<decltype(Table)>>::template of<Table>();
}

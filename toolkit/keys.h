// Key values as every dialog and program sees them: 1 to 255 for character
// keys, 261 to 359 for function, cursor and Alt keys, 0 for Ctrl-2 and for
// extended keys without a value of their own.
#pragma once

namespace key {
inline constexpr int ctrl_2 = 0;
inline constexpr int backspace = 8;
inline constexpr int tab = 9;
inline constexpr int line_feed = 10;
inline constexpr int enter = 13;
inline constexpr int escape = 27;
inline constexpr int space = 32;

inline constexpr int f1 = 261;  // F1 to F10: 261 to 270
inline constexpr int f2 = 262;
inline constexpr int f3 = 263;
inline constexpr int f9 = 269;
inline constexpr int f10 = 270;
inline constexpr int shift_f1 = 271;  // Shift-F1..F10 271-280, Ctrl 281-290, Alt 291-300
inline constexpr int ctrl_f1 = 281;
inline constexpr int alt_f1 = 291;
inline constexpr int shift_tab = 301;
inline constexpr int f11 = 302;
inline constexpr int ctrl_left = 303;
inline constexpr int ctrl_right = 304;
inline constexpr int ctrl_end = 305;
inline constexpr int ctrl_pgdn = 306;
inline constexpr int ctrl_home = 307;
inline constexpr int ctrl_pgup = 308;
inline constexpr int down = 309;
inline constexpr int up = 310;
inline constexpr int left = 311;
inline constexpr int right = 312;
inline constexpr int home = 313;
inline constexpr int end = 314;
inline constexpr int pgdn = 315;
inline constexpr int pgup = 316;
inline constexpr int del = 317;
inline constexpr int ins = 318;
inline constexpr int ctrl_prtsc = 319;
inline constexpr int alt_1 = 320;  // Alt-1 .. Alt-= : 320-331
inline constexpr int alt_q = 332;  // Alt-Q .. Alt-P : 332-341
inline constexpr int alt_a = 342;  // Alt-A .. Alt-L : 342-350
inline constexpr int alt_d = 344;
inline constexpr int alt_z = 351;  // Alt-Z .. Alt-M : 351-357
inline constexpr int ctrl_up = 358;
inline constexpr int ctrl_down = 359;

inline constexpr int none = -1;  // no key waiting (polling read)
}  // namespace key

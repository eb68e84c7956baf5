// Key values as every dialog and program sees them: 1 to 255 for character
// keys, 261 to 359 for function, cursor and Alt keys, 0 for Ctrl-2 and for
// extended keys without a value of their own.
#pragma once

namespace key {
inline constexpr int CTRL_2 = 0;
inline constexpr int BACKSPACE = 8;
inline constexpr int TAB = 9;
inline constexpr int LINE_FEED = 10;
inline constexpr int ENTER = 13;
inline constexpr int ESCAPE = 27;
inline constexpr int SPACE = 32;

inline constexpr int F1 = 261;  // F1 to F10: 261 to 270
inline constexpr int F2 = 262;
inline constexpr int F3 = 263;
inline constexpr int F9 = 269;
inline constexpr int F10 = 270;
inline constexpr int SHIFT_F1 = 271;  // Shift-F1..F10 271-280, Ctrl 281-290, Alt 291-300
inline constexpr int CTRL_F1 = 281;
inline constexpr int ALT_F1 = 291;
inline constexpr int SHIFT_TAB = 301;
inline constexpr int F11 = 302;
inline constexpr int CTRL_LEFT = 303;
inline constexpr int CTRL_RIGHT = 304;
inline constexpr int CTRL_END = 305;
inline constexpr int CTRL_PGDN = 306;
inline constexpr int CTRL_HOME = 307;
inline constexpr int CTRL_PGUP = 308;
inline constexpr int DOWN = 309;
inline constexpr int UP = 310;
inline constexpr int LEFT = 311;
inline constexpr int RIGHT = 312;
inline constexpr int HOME = 313;
inline constexpr int END = 314;
inline constexpr int PGDN = 315;
inline constexpr int PGUP = 316;
inline constexpr int DEL = 317;
inline constexpr int INS = 318;
inline constexpr int CTRL_PRTSC = 319;
inline constexpr int ALT_1 = 320;  // Alt-1 .. Alt-= : 320-331
inline constexpr int ALT_Q = 332;  // Alt-Q .. Alt-P : 332-341
inline constexpr int ALT_A = 342;  // Alt-A .. Alt-L : 342-350
inline constexpr int ALT_D = 344;
inline constexpr int ALT_Z = 351;  // Alt-Z .. Alt-M : 351-357
inline constexpr int CTRL_UP = 358;
inline constexpr int CTRL_DOWN = 359;

inline constexpr int NONE = -1;  // no key waiting (polling read)

// The exit_key of a form or pick list that stands for Escape.
inline constexpr int EXIT_BY_ESCAPE = -1;
// A pick list's other_key when no second key leaves it.
inline constexpr int NO_OTHER_KEY = 0;
}  // namespace key

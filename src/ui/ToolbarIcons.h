#pragma once

#include <QIcon>

// The toolbar's icons.  On a desktop with an icon theme they are the theme's, so that the
// program looks like its neighbours; without one (a bare window manager, where Qt falls back
// to hicolor, which holds only application icons) they are drawn here, sharp at any scale and
// without searching the icon folders or decoding images while the window first comes up.
namespace ToolbarIcons {

enum class Glyph { Open, Save, Print, Read, Program, CalibrateAll };

// The theme's icon by its freedesktop name where a theme is in use and has it, else the
// drawn one.
QIcon icon(Glyph glyph, const char* themeName);

// The drawn icon alone.
QIcon drawn(Glyph glyph);

} // namespace ToolbarIcons

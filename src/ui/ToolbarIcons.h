#pragma once

#include <QIcon>

class QStyle;

// The toolbar's icons.  On a desktop with an icon theme they are the theme's, so that the
// program looks like its neighbours; without one (a bare window manager, where Qt falls back
// to hicolor, which holds only application icons) they are drawn here, sharp at any scale and
// without searching the icon folders or decoding images while the window first comes up.
namespace ToolbarIcons {

// MoreRight, MoreLeft and MoreDown are the arrows of the button that shows the menu bar's or
// toolbar's entries that do not fit.
enum class Glyph { Open, Save, Print, Read, Program, CalibrateAll, MoreRight, MoreLeft, MoreDown };

// The theme's icon by its freedesktop name where a theme is in use and has it, else the
// drawn one.
QIcon icon(Glyph glyph, const char* themeName);

// True where the desktop names no icon theme: the icons are then the drawn ones.
bool drawnInUse();

// The drawn icon alone.
QIcon drawn(Glyph glyph);

// The style the program's windows use: base (the desktop's) with, where the toolbar's icons
// are drawn, the "more entries" arrows of menu bars and toolbars drawn too.  Qt's own arrows
// are pictures whose loading looks through every image format plugin first, which cost the
// main window about two milliseconds before it could show.  Takes ownership of base.
QStyle* style(QStyle* base);

// Gives the application that style, over the one it would have had.
void installStyle();

} // namespace ToolbarIcons

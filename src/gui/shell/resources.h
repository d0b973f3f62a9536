#pragma once
// The pictures and help pages compiled into the program. The GUI library is
// static, so its resources are registered by hand before their first use.

namespace velorim::gui {

void loadResources();

} // namespace velorim::gui

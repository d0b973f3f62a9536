#pragma once
// The program's default UI font: the platform's sans serif at 8.25 point. Windows,
// charts and printed pages all start from it.

#include <QFont>

namespace velorim::render {

QFont defaultUiFont();

} // namespace velorim::render

#pragma once
// The private runtime folder Qt wants for a GUI application.

namespace velorim {

// When the session names no runtime folder (root in a plain shell, a cron job),
// makes the one Qt would fall back to and names it, quietly: Qt would otherwise
// complain on the error output, which then holds more than the program's own
// messages. A folder of that name that is not the user's own and private is left
// alone, and Qt says what it says.
void provideRuntimeFolder();

} // namespace velorim

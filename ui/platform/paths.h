// The program's folders, in the XDG places of the user's home.
//
// Settings live in $XDG_CONFIG_HOME/Trumpwell (default ~/.config/Trumpwell); saved hands and
// other files the user keeps live in $XDG_DATA_HOME/Trumpwell (default
// ~/.local/share/Trumpwell), the application-support folder of this system.
#pragma once

#include <QString>

namespace platform {

// The folder of the settings file (not created here).
QString configFolder();
// The application-support folder, created with any missing parents; an empty string when
// it cannot be created.
QString applicationSupportFolder();

}  // namespace platform

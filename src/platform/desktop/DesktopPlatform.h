#pragma once

#include "platform/Platform.h"

namespace platform {

/// A Linux desktop. Data and configuration live in the user's XDG folders.
class DesktopPlatform : public Platform {
public:
    DesktopPlatform();

    /// Where the saved values and the local server's file are kept; made when missing, for the player alone.
    static QString DataFolder();
    /// Drops the XDG folders that are set to a relative path, which the XDG base directory rules say to ignore, so that
    /// neither the game nor a library it loads takes them from the folder it was launched in. Before any thread starts.
    static void IgnoreRelativeFolders();
};

}  // namespace platform

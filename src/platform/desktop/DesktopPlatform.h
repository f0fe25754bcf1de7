#pragma once

#include "platform/Platform.h"

namespace platform {

/// A Linux desktop. Data and configuration live in the user's XDG folders.
class DesktopPlatform : public Platform {
public:
    DesktopPlatform();

    /// Where the saved values and the local server's file are kept; made when missing.
    static QString DataFolder();
};

}  // namespace platform

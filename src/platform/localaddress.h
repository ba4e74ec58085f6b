// The local host's address, as the main window's hidden button shows it.
#pragma once

#include <string>

namespace platform {

// The first IPv4 address of the local host's name, or empty when the look-up fails.
std::string GetLocalIP();

}  // namespace platform

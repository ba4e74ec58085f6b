/*
 * Resolves the host's own name to its first IPv4 address as dotted text; any failed step gives an
 * empty string.
 */
#include "platform/localaddress.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

std::string GetLocalIP() {
  char host[128] = {};
  // The buffer is zeroed and one byte less is passed, so the name ends in NUL even when
  // gethostname truncates it.
  if (gethostname(host, sizeof host - 1) != 0) return {};
  addrinfo hints{};
  hints.ai_family = AF_INET;
  addrinfo* found = nullptr;
  if (getaddrinfo(host, nullptr, &hints, &found) != 0 || found == nullptr) return {};
  std::string text;
  char buffer[INET_ADDRSTRLEN] = {};
  // ai_family AF_INET limits results to IPv4, so the address is a sockaddr_in.
  const auto* address = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
  if (inet_ntop(AF_INET, &address->sin_addr, buffer, sizeof buffer) != nullptr) text = buffer;
  // The list is freed only after its address has been copied into text.
  freeaddrinfo(found);
  return text;
}

}  // namespace platform

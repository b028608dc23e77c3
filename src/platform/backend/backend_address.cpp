/*
 * Reads the backend file into an address and checks its members before returning it, so that a bad
 * file fails here with one reason that names the file.
 */
#include "platform/backend/backend_address.h"

#include <algorithm>
#include <cctype>

#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/json_reader.h"

namespace Vorne::Nakama {

void ReadMembers(const JsonReader& read, BackendAddress& address) {
  read("host", address.host)("port", address.port)("key", address.key)("certificate", address.certificate);
}

BackendAddress BackendAddress::Load(const std::string& path) {
  const auto refuse = [&](const std::string& reason) {
    return FormatException("The backend file " + path + " cannot be used. " + reason);
  };
  const auto text = ReadFile(path);
  if (!text) throw refuse("It cannot be read.");

  BackendAddress address;
  try {
    address = JsonReader::Parse<BackendAddress>(*text);
  } catch (const FormatException& error) {
    throw refuse(error.what());
  }

  // The parameter is unsigned because std::isalnum is undefined for a negative char.
  const auto fitsHost = [](unsigned char c) {
    return std::isalnum(c) || std::string_view(".-_:").find(char(c)) != std::string_view::npos;
  };
  if (address.host.empty() || !std::all_of(address.host.begin(), address.host.end(), fitsHost))
    throw refuse("Its \"host\" must be a host name or an address.");
  if (address.port < 1 || address.port > 65535) throw refuse("Its \"port\" must be from 1 to 65535.");
  if (address.key.empty()) throw refuse("It has no \"key\".");

  if (!address.certificate.empty()) {
    // For "/etc/game/backend.json", "ca.pem" becomes "/etc/game/ca.pem". A path without a slash
    // adds nothing, as npos + 1 is 0.
    if (address.certificate[0] != '/') address.certificate.insert(0, path.substr(0, path.rfind('/') + 1));
    // Read only as a check; the address keeps the path.
    if (!ReadFile(address.certificate)) throw refuse("Its \"certificate\" cannot be read.");
  }
  return address;
}

}  // namespace Vorne::Nakama

#pragma once
// This workstation as the change log records it.
#include <QString>

namespace platform {

// The workstation's name and its first network address that is not a
// loopback one (IPv4 preferred; "127.0.0.1" when it has none).
QString workstationName();
QString workstationAddress();

}

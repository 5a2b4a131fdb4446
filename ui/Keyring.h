#pragma once
// The desktop's keyring (Secret Service, KWallet …) as the program's secret store.
#include <memory>

#include "core/Secrets.h"

namespace wy::ui {

// The keyring store; when the desktop has no keyring service every call ends at once with
// "nothing kept", and the program asks for the server's password at the login window instead.
std::unique_ptr<SecretStore> keyringStore();

}  // namespace wy::ui

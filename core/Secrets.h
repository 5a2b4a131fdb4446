#pragma once
// Where the program keeps the one secret it needs between runs, an office server's password:
// the operating system's keyring, never the settings file. The program installs the keyring at
// start; without one (tests, a desktop with no keyring service) nothing is kept and the password
// is asked for at the login window.
#include <QString>
#include <memory>
#include <optional>

namespace wy {

class SecretStore {
public:
    virtual ~SecretStore() = default;
    // Whether secrets can be kept here at all.
    virtual bool available() = 0;
    // The secret kept under `key`, or nothing.
    virtual std::optional<QString> read(const QString& key) = 0;
    // Keeps `secret` under `key`; false when it could not be kept.
    virtual bool write(const QString& key, const QString& secret) = 0;
    virtual void remove(const QString& key) = 0;
};

// The store in use: by default one that keeps nothing.
SecretStore& secretStore();
// Installs `store` (nullptr: back to keeping nothing).
void setSecretStore(std::unique_ptr<SecretStore> store);

}  // namespace wy

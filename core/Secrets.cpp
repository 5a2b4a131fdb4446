/*
 * Holds the process-wide secret store in a function-local static, which starts as a store that
 * keeps and reads nothing.
 */
#include "core/Secrets.h"

namespace wy {

namespace {

class NoSecrets : public SecretStore {
public:
    bool available() override { return false; }
    std::optional<QString> read(const QString&) override { return std::nullopt; }
    bool write(const QString&, const QString&) override { return false; }
    void remove(const QString&) override {}
};

std::unique_ptr<SecretStore>& installed() {
    static std::unique_ptr<SecretStore> store = std::make_unique<NoSecrets>();
    return store;
}

}  // namespace

SecretStore& secretStore() {
    return *installed();
}

void setSecretStore(std::unique_ptr<SecretStore> store) {
    // A null store is replaced by the empty one, so secretStore() never dereferences null.
    installed() = store ? std::move(store) : std::make_unique<NoSecrets>();
}

}  // namespace wy

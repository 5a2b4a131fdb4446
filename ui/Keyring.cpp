#include "ui/Keyring.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QTimer>

namespace wy::ui {

namespace {

const QString kService = QStringLiteral("Morvek物业管理软件");
// A keyring that does not answer (a locked wallet left unanswered) is taken as none.
constexpr int kWaitMs = 10000;

// Runs a keyring job to its end on this thread.
bool finished(QKeychain::Job& job) {
    job.setAutoDelete(false);
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    bool done = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        done = true;
        loop.quit();
    });
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(kWaitMs);
    job.start();
    if (!done) loop.exec();
    return done;
}

class Keyring : public SecretStore {
public:
    bool available() override {
        if (!known_) {
            // Reading a name never written tells whether a keyring answers at all.
            QKeychain::ReadPasswordJob probe(kService);
            probe.setKey(QStringLiteral("wygl-probe"));
            available_ = finished(probe) && (probe.error() == QKeychain::NoError ||
                                             probe.error() == QKeychain::EntryNotFound);
            known_ = true;
        }
        return available_;
    }

    std::optional<QString> read(const QString& key) override {
        if (!available()) return std::nullopt;
        QKeychain::ReadPasswordJob job(kService);
        job.setKey(key);
        if (!finished(job) || job.error() != QKeychain::NoError) return std::nullopt;
        return job.textData();
    }

    bool write(const QString& key, const QString& secret) override {
        if (!available()) return false;
        // Never the library's plain-text fallback in the settings file.
        QKeychain::WritePasswordJob job(kService);
        job.setInsecureFallback(false);
        job.setKey(key);
        job.setTextData(secret);
        return finished(job) && job.error() == QKeychain::NoError;
    }

    void remove(const QString& key) override {
        if (!available()) return;
        QKeychain::DeletePasswordJob job(kService);
        job.setKey(key);
        finished(job);
    }

private:
    bool known_ = false;
    bool available_ = false;
};

}  // namespace

std::unique_ptr<SecretStore> keyringStore() {
    return std::make_unique<Keyring>();
}

}  // namespace wy::ui

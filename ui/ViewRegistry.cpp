#include "ui/ViewRegistry.h"

#include <QStringList>
#include <map>
#include <stdexcept>

namespace wy::ui {

namespace {
std::map<QString, ViewBuilder>& views() {
    static std::map<QString, ViewBuilder> v;
    return v;
}
}  // namespace

void registerView(const QString& className, ViewBuilder builder) {
    // Two views of one window: which one showed would depend on the link order.
    if (!views().emplace(className, std::move(builder)).second)
        throw std::logic_error("view registered twice: " + className.toStdString());
}

ViewBuilder viewFor(const QString& className) {
    auto it = views().find(className);
    return it == views().end() ? ViewBuilder() : it->second;
}

QStringList registeredViews() {
    QStringList names;
    for (const auto& [n, b] : views()) names << n;
    return names;
}

}  // namespace wy::ui

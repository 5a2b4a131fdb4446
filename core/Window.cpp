/*
 * Implements the headless window. Controls are kept by name for lookup and in declaration order
 * for radio groups and the Enter walk. Handlers are keyed by control name and event, and inputs
 * are setters keyed by name. Every handler and life hook runs inside a catch that shows the error
 * through the shell. A registry maps class names to factories, so openWindow can create any
 * registered window by name.
 */
#include "core/Window.h"

#include <algorithm>
#include <stdexcept>

#include "db/EngineErrors.h"
#include "db/TDm.h"

namespace wy {

QString eventName(Event e) {
    switch (e) {
        case Event::Click:
            return "Click";
        case Event::DblClick:
            return "DblClick";
        case Event::Enter:
            return "Enter";
        case Event::Change:
            return "Change";
        case Event::HeaderClick:
            return "HeaderClick";
        case Event::Select:
            return "Select";
        case Event::Check:
            return "Check";
    }
    return {};
}

Window::Window(Context& ctx, const QString& className, const QString& caption)
    : ctx_(ctx), className_(className), caption_(caption) {
    // Every window accepts these three names, so a subclass that declares an input of the same
    // name throws in input().
    input("Tag", Tag);
    input("AccessLevel", AccessLevel);
    input("Caption", [this](const QVariant& v) { setCaption(v.toString()); });
}

Window::~Window() = default;

void Window::setCaption(const QString& c) {
    if (c == caption_) return;
    caption_ = c;
    Q_EMIT captionChanged();
}

TDm& Window::dm() const {
    return ctx_.dm;
}

bool Window::setParam(const QString& name, const QVariant& value) {
    auto it = inputs_.find(name);
    if (it == inputs_.end()) return false;
    // The stored setter converts the QVariant; e.g. Tag set from the string "12" becomes 12
    // through toLongLong.
    it->second(value);
    return true;
}

void Window::input(const QString& name, std::function<void(const QVariant&)> set) {
    // emplace leaves an existing entry alone and returns false, and that false becomes an error
    // instead of the first setter being silently kept.
    if (!inputs_.emplace(name, std::move(set)).second)
        throw std::logic_error(
            QString("%1 declares the input %2 twice").arg(className_, name).toStdString());
}

void Window::input(const QString& name, qint64& target) {
    input(name, [&target](const QVariant& v) { target = v.toLongLong(); });
}

void Window::input(const QString& name, int& target) {
    input(name, [&target](const QVariant& v) { target = v.toInt(); });
}

void Window::input(const QString& name, bool& target) {
    input(name, [&target](const QVariant& v) { target = v.toBool(); });
}

void Window::input(const QString& name, QString& target) {
    input(name, [&target](const QVariant& v) { target = v.toString(); });
}

void Window::setParams(const Params& params) {
    for (auto it = params.begin(); it != params.end(); ++it) {
        // An unknown name throws here, unlike in setParam, so a misspelled parameter is not
        // ignored; inputs set before it stay set.
        if (!setParam(it.key(), it.value()))
            throw std::invalid_argument(
                QString("%1 has no input %2").arg(className_, it.key()).toStdString());
    }
}

Control* Window::find(const QString& name) const {
    auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second.get();
}

Control& Window::control(const QString& name) const {
    Control* c = find(name);
    if (!c)
        throw std::invalid_argument(
            QString("%1 has no control %2").arg(className_, name).toStdString());
    return *c;
}

Control& Window::add(ControlKind kind, const QString& name, const QString& caption) {
    // Views and scenarios find controls by name: a second one of the same name would silently
    // take the first one's place.
    if (controls_.count(name))
        throw std::logic_error(
            QString("%1 has two controls named %2").arg(className_, name).toStdString());
    // The map owns the control, and order_ holds a raw pointer to the same object, valid as long
    // as the window lives.
    auto c = std::make_unique<Control>(kind, name, this);
    c->setCaption(caption);
    Control& ref = *c;
    order_.push_back(c.get());
    controls_[name] = std::move(c);
    return ref;
}

void Window::on(Control& c, Event e, std::function<void()> handler) {
    // The handler without arguments is wrapped to drop the args; a second on() for the same
    // control and event replaces the first.
    handlers_[{c.name(), e}] = [h = std::move(handler)](const EventArgs&) { h(); };
}

void Window::on(Control& c, Event e, std::function<void(const EventArgs&)> handler) {
    handlers_[{c.name(), e}] = std::move(handler);
}

bool Window::hasHandler(const QString& control, Event event) const {
    return handlers_.count({control, event}) > 0;
}

namespace {
// What the toolkit does with an error no handler caught: show its text; a module not installed
// yet is said in the program's words.
void showError(Shell& shell, const std::exception& e) {
    // A missing table is shown as information and other errors under an error icon; both texts
    // come from errorMessage.
    if (dynamic_cast<const MissingTableError*>(&e))
        shell.message(errorMessage(e), QStringLiteral("提示"), Icon::Info);
    else
        shell.message(errorMessage(e), QStringLiteral("错误"), Icon::Error);
}
}  // namespace

void Window::userSet(Control& c, const QString& value) {
    c.setValue(value);
    // Only once the value is set can checked() tell whether this radio turned on; the others of
    // its group are then cleared without their Change being fired.
    if (c.kind() == ControlKind::Radio && c.checked())
        for (Control* other : order_)
            if (other != &c && other->kind() == ControlKind::Radio && other->group() == c.group())
                other->setChecked(false);
    // Change fires on every call, whether or not setValue altered the value.
    fire(c.name(), Event::Change);
}

bool Window::fire(const QString& control, Event event, const EventArgs& args) {
    auto it = handlers_.find({control, event});
    if (it == handlers_.end()) return false;
    // The copy keeps the function alive while it runs; a handler that calls on() for its own key
    // would otherwise destroy the function it is running in.
    auto handler = it->second;  // a handler may replace handlers while it runs
    try {
        handler(args);
    } catch (const std::exception& e) {
        showError(shell(), e);
    }
    return true;
}

void Window::beginShow() {
    // Resetting closed_ and the result lets the same window be shown again after an earlier Close.
    closed_ = false;
    modalResult_ = mrNone;
    try {
        FormShow();
    } catch (const std::exception& e) {
        showError(shell(), e);
    }
}

bool Window::Close(int result) {
    // Closing an already closed window returns true without asking again or emitting closed.
    if (closed_) return true;
    bool mayClose = true;
    try {
        if (hasUnsavedChanges()) {
            switch (shell().ask(QStringLiteral("保存改动吗?"), QStringLiteral("提醒"),
                                Icon::Warning, Buttons::YesNoCancel)) {
                case Answer::Yes:
                // Ok counts as Yes, for a shell that answers Ok.
                case Answer::Ok:
                    if (!saveChanges()) return false;
                    break;
                case Answer::No:
                    break;
                case Answer::Cancel:
                    return false;
            }
        }
        mayClose = FormCloseQuery();
    } catch (const std::exception& e) {
        // An error in the save or in the close query is shown and keeps the window open.
        showError(shell(), e);
        mayClose = false;
    }
    if (!mayClose) return false;
    // The result and closed_ are set before FormClose, so an error in FormClose cannot stop the
    // close.
    modalResult_ = result;
    closed_ = true;
    try {
        FormClose();
    } catch (const std::exception& e) {
        showError(shell(), e);
    }
    Q_EMIT closed();
    return true;
}

namespace {
// Only these kinds take focus from Enter, and only when visible, enabled and not read-only;
// buttons, labels, list views and other kinds never do.
bool takesTyping(const Control& c) {
    switch (c.kind()) {
        case ControlKind::Edit:
        case ControlKind::Memo:
        case ControlKind::Combo:
        case ControlKind::Check:
        case ControlKind::Radio:
        case ControlKind::Date:
        case ControlKind::Grid:
            return c.visible() && c.enabled() && !c.readOnly();
        default:
            return false;
    }
}
}  // namespace

void Window::pressEnter(Control& c) {
    // A field's own Enter handler wins, and then neither the default button nor the focus moves.
    if (fire(c.name(), Event::Enter)) return;
    if (defaultButton_ && defaultButton_->enabled() && defaultButton_->visible()) {
        fire(defaultButton_->name(), Event::Click);
        return;
    }
    auto at = std::find(order_.begin(), order_.end(), &c);
    if (at == order_.end()) return;
    // The walk starts after c and wraps around, trying every other control once; e.g. with 4
    // controls and c at index 2 it tries 3, 0 and 1.
    for (size_t i = 1; i < order_.size(); ++i) {
        Control* next = order_[(size_t(at - order_.begin()) + i) % order_.size()];
        if (takesTyping(*next)) {
            setFocus(*next);
            return;
        }
    }
}

void Window::setFocus(Control& c) {
    focus_ = &c;
    Q_EMIT focusRequested(&c);
}

void Window::message(const QString& text, const QString& caption, Icon icon) const {
    shell().message(text, caption, icon);
}

bool Window::askYesNo(const QString& text, const QString& caption, Icon icon) const {
    return shell().ask(text, caption, icon, Buttons::YesNo) == Answer::Yes;
}

bool Window::askOkCancel(const QString& text, const QString& caption, Icon icon) const {
    return shell().ask(text, caption, icon, Buttons::OkCancel) == Answer::Ok;
}

bool Window::canModify() const {
    if (mayModify()) return true;
    message(QStringLiteral("无修改权限:请联系管理员"));
    return false;
}

bool Window::canDelete() const {
    // Deleting needs level 3, one more than modifying, and the administrator passes either way.
    if (AccessLevel >= 3 || login().isAdministrator()) return true;
    message(QStringLiteral("无删除权限:请联系管理员"));
    return false;
}

std::unique_ptr<Window> Window::openWindow(const QString& name, const Params& params) {
    auto w = createWindow(name, ctx_);
    if (!w) {
        message(QStringLiteral("该功能模块尚未安装。"), QStringLiteral("提示"), Icon::Info);
        return nullptr;
    }
    w->setParams(params);
    shell().showModal(*w);
    // The window is returned after showModal has returned, so the caller can read its outputs and
    // modal result.
    return w;
}

// --- registry

namespace {
std::map<QString, WindowFactory>& registry() {
    // Built on first use, so registrations from static objects in other files find the map ready,
    // whatever their order of initialisation.
    static std::map<QString, WindowFactory> r;
    return r;
}
}  // namespace

void registerWindow(const QString& className, WindowFactory factory) {
    // Two classes under one name: one would silently never open. Registration runs before main,
    // so this ends the program at its start.
    if (!registry().emplace(className, std::move(factory)).second)
        throw std::logic_error("window registered twice: " + className.toStdString());
}

std::unique_ptr<Window> createWindow(const QString& className, Context& ctx) {
    auto it = registry().find(className);
    if (it == registry().end()) return nullptr;
    return it->second(ctx);
}

bool isWindowRegistered(const QString& className) {
    return registry().count(className) > 0;
}

QStringList registeredWindows() {
    QStringList names;
    // std::map iterates in key order, so the names come back sorted.
    for (const auto& [name, f] : registry()) names << name;
    return names;
}

}  // namespace wy

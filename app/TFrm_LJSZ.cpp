/*
 * Edits where the program's data lives: a local data file, or a database server reached by host,
 * port, database, user, password and time-out. FormShow fills the fields from the saved
 * ConnectionSettings and the password kept for them, and any later edit sets dirty_. typedSettings
 * checks the fields and builds one settings value, which both the test button and saveChanges use.
 * saveChanges reopens the data with the new options and falls back to the old ones on failure.
 * Only after a successful reopen does it write the settings and the server password.
 */
#include "app/TFrm_LJSZ.h"

#include <QFileInfo>

#include "core/Secrets.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_LJSZ);

namespace {

// A whole number typed in a field, within [low, high].
std::optional<int> wholeNumber(const QString& text, int low, int high) {
    bool ok = false;
    // toInt fails on empty text and on anything that is not a whole number, such as "80a" or
    // "8.5". Trimming first lets " 5432 " pass as 5432.
    const int n = text.trimmed().toInt(&ok);
    if (!ok || n < low || n > high) return std::nullopt;
    return n;
}

}  // namespace

TFrm_LJSZ::TFrm_LJSZ(Context& ctx)
    : Window(ctx, "TFrm_LJSZ", QStringLiteral("数据库连接设置")),
      Rb_WJ(add(ControlKind::Radio, "Rb_WJ", QStringLiteral("本机数据文件"))),
      Rb_FWQ(add(ControlKind::Radio, "Rb_FWQ", QStringLiteral("数据库服务器(多台电脑共用)"))),
      Edt_WJ(add(ControlKind::Edit, "Edt_WJ", QStringLiteral("数据文件:"))),
      Btn_WJ(add(ControlKind::Button, "Btn_WJ", QStringLiteral("浏览..."))),
      Edt_FWQ(add(ControlKind::Edit, "Edt_FWQ", QStringLiteral("服务器:"))),
      Edt_DK(add(ControlKind::Edit, "Edt_DK", QStringLiteral("端口:"))),
      Edt_SJK(add(ControlKind::Edit, "Edt_SJK", QStringLiteral("数据库:"))),
      Edt_YH(add(ControlKind::Edit, "Edt_YH", QStringLiteral("用户名:"))),
      Edt_MM(add(ControlKind::Edit, "Edt_MM", QStringLiteral("密码:"))),
      Edt_CS(add(ControlKind::Edit, "Edt_CS", QStringLiteral("连接超时(秒):"))),
      Lb_MM(add(ControlKind::Label, "Lb_MM")),
      Btn_Test(add(ControlKind::Button, "Btn_Test", QStringLiteral("测试连接"))),
      Btn_OK(add(ControlKind::Button, "Btn_OK", QStringLiteral("确定"))),
      Btn_Cancel(add(ControlKind::Button, "Btn_Cancel", QStringLiteral("取消"))) {
    style.fixedSize = true;
    Rb_WJ.setGroup("kind");
    Rb_FWQ.setGroup("kind");
    Edt_MM.setPassword(true);
    // Five digits are enough for the highest port, 65535, and three for the longest time-out, 600.
    Edt_DK.setMaxLength(5);
    Edt_CS.setMaxLength(3);
    setDefaultButton(Btn_OK);
    // Any edit to a field, or a switch of kind, marks the window dirty; hasUnsavedChanges reports
    // that flag.
    for (Control* field : {&Edt_WJ, &Edt_FWQ, &Edt_DK, &Edt_SJK, &Edt_YH, &Edt_MM, &Edt_CS})
        on(*field, Event::Change, [this] { dirty_ = true; });
    for (Control* kind : {&Rb_WJ, &Rb_FWQ})
        on(*kind, Event::Change, [this] {
            dirty_ = true;
            kindChanged();
        });
    on(Btn_WJ, Event::Click, [this] { Btn_WJClick(); });
    on(Btn_Test, Event::Click, [this] { Btn_TestClick(); });
    on(Btn_OK, Event::Click, [this] { Btn_OKClick(); });
    on(Btn_Cancel, Event::Click, [this] { Close(mrCancel); });
}

void TFrm_LJSZ::FormShow() {
    loaded_ = ConnectionSettings::load(shell());
    loadedPassword_ = loaded_.keptPassword();
    Rb_WJ.setChecked(!loaded_.server);
    Rb_FWQ.setChecked(loaded_.server);
    // An empty saved file stands for the default file. typedSettings maps the default back to
    // empty, so the default is never written out as an explicit path.
    Edt_WJ.setText(loaded_.file.isEmpty() ? ConnectionSettings::defaultDataFile() : loaded_.file);
    Edt_FWQ.setText(loaded_.host);
    Edt_DK.setText(QString::number(loaded_.port));
    Edt_SJK.setText(loaded_.database);
    Edt_YH.setText(loaded_.user);
    Edt_MM.setText(loadedPassword_);
    Edt_CS.setText(QString::number(loaded_.timeoutSeconds));
    Lb_MM.setCaption(
        secretStore().available()
            ? QStringLiteral("密码保存在本机的密码保管服务中,不写入设置文件。")
            : QStringLiteral("本机没有密码保管服务:密码不保存,需要时在登陆窗口输入。"));
    // Enables the fields that belong to the kind loaded above, before the dirty flag is reset.
    kindChanged();
    // Filling the fields above can raise Change events that set dirty_. Resetting it here makes a
    // freshly shown window count as unchanged.
    dirty_ = false;
    setFocus(loaded_.server ? Edt_FWQ : Edt_WJ);
}

void TFrm_LJSZ::kindChanged() {
    // Only one set of fields is editable at a time: the file field and browse button for a local
    // file, or every server field for a server.
    const bool server = Rb_FWQ.checked();
    Edt_WJ.setEnabled(!server);
    Btn_WJ.setEnabled(!server);
    for (Control* field : {&Edt_FWQ, &Edt_DK, &Edt_SJK, &Edt_YH, &Edt_MM, &Edt_CS})
        field->setEnabled(server);
}

std::optional<ConnectionSettings> TFrm_LJSZ::typedSettings() {
    // Shows the reason, moves focus to the offending field and yields nullopt, so each check in
    // typedSettings is a single return line.
    auto refuse = [this](Control& field, const QString& why) {
        message(why, QStringLiteral("提示"), Icon::Warning);
        setFocus(field);
        return std::nullopt;
    };
    // Starting from the loaded settings keeps every member this form does not edit. For a local
    // file, the server fields are kept exactly as loaded and are not checked.
    ConnectionSettings s = loaded_;
    s.server = Rb_FWQ.checked();
    if (!s.server) {
        s.file = Edt_WJ.text().trimmed();
        if (s.file.isEmpty()) return refuse(Edt_WJ, QStringLiteral("请填写数据文件。"));
        if (s.file == ConnectionSettings::defaultDataFile()) s.file.clear();
        return s;
    }
    s.host = Edt_FWQ.text().trimmed();
    if (s.host.isEmpty()) return refuse(Edt_FWQ, QStringLiteral("请填写数据库服务器。"));
    // A port such as "0" or "70000" is refused, and focus goes to Edt_DK.
    const auto port = wholeNumber(Edt_DK.text(), 1, 65535);
    if (!port) return refuse(Edt_DK, QStringLiteral("端口必须是1到65535之间的整数。"));
    s.port = *port;
    s.database = Edt_SJK.text().trimmed();
    if (s.database.isEmpty()) return refuse(Edt_SJK, QStringLiteral("请填写数据库名称。"));
    // The user name is not checked, so an empty one is kept as empty.
    s.user = Edt_YH.text().trimmed();
    const auto timeout = wholeNumber(Edt_CS.text(), 1, 600);
    if (!timeout) return refuse(Edt_CS, QStringLiteral("连接超时必须是1到600之间的整数(秒)。"));
    s.timeoutSeconds = *timeout;
    return s;
}

void TFrm_LJSZ::Btn_WJClick() {
    const QString file = shell().openFileName(QStringLiteral("选择数据文件"),
                                              QStringLiteral("数据文件 (*.db);;所有文件 (*)"));
    // A cancelled file dialog returns an empty name and leaves the field unchanged.
    if (file.isEmpty()) return;
    userSet(Edt_WJ, file);
}

void TFrm_LJSZ::Btn_TestClick() {
    const auto s = typedSettings();
    if (!s) return;
    // The local file is not opened here; the test only reports whether a file exists at the path
    // the settings resolve to.
    if (!s->server) {
        const QString file = s->options().path;
        message(QFileInfo::exists(file)
                    ? QStringLiteral("数据文件存在:%1").arg(file)
                    : QStringLiteral("数据文件还不存在,使用时将建立新的数据文件:%1").arg(file));
        return;
    }
    try {
        // The server is tried with the password as it stands in Edt_MM, whether or not it has been
        // saved. Only TDm::OpenError is caught here.
        TDm::tryServer(s->options(Edt_MM.text()).path);
        message(QStringLiteral("连接成功:%1").arg(s->describe()));
    } catch (const TDm::OpenError& e) {
        message(e.message(), QStringLiteral("错误"), Icon::Error);
    }
}

// The chosen data is opened in place of the one in use: nobody is logged in yet and no other
// window is open, so nothing read from the old data is kept anywhere, and the program goes on
// without a restart.
bool TFrm_LJSZ::saveChanges() {
    const auto s = typedSettings();
    if (!s) return false;
    // A local file takes no password, so any text left in Edt_MM is neither used nor stored.
    const QString password = s->server ? Edt_MM.text() : QString();
    const TDm::Options options = s->options(password);
    const TDm::Options before = dm().options();
    const bool wasOpen = dm().isOpen();
    // The data is reopened only if it is closed or if the path or engine would change. When the
    // open data already matches both, the choice is simply saved.
    if (!(wasOpen && before.path == options.path && before.engine == options.engine)) {
        try {
            dm().reopen(options);
        } catch (const TDm::OpenError& e) {
            // Back to the data in use before, so that the refusal changes nothing.
            if (wasOpen) {
                try {
                    dm().reopen(before);
                } catch (const TDm::OpenError&) {
                    // Gone meanwhile: the login window says "(未连接)" and tries again.
                }
            }
            message(e.message(), QStringLiteral("错误"), Icon::Error);
            return false;
        }
    }
    // The settings are written only after the new data has opened, so a refused choice leaves the
    // saved settings untouched.
    s->save(shell());
    if (s->server) {
        // An emptied password removes any kept one under the current key. A non-empty one is
        // written only if it, or the key it belongs under, differs from what was loaded, so an
        // unchanged pair is not written again.
        if (password.isEmpty()) {
            secretStore().remove(s->passwordKey());
        } else if (password != loadedPassword_ || s->passwordKey() != loaded_.passwordKey()) {
            // A failed write only warns the operator: the save still counts as done and the window
            // can close.
            if (!secretStore().write(s->passwordKey(), password))
                message(QStringLiteral("本机没有可用的密码保管服务,密码没有保存:以后启动时请在登陆"
                                       "窗口输入数据库密码。"),
                        QStringLiteral("提示"), Icon::Warning);
        }
    }
    // The saved choice becomes the new baseline, so the window is no longer dirty and a later 确定
    // compares against it.
    loaded_ = *s;
    loadedPassword_ = password;
    dirty_ = false;
    return true;
}

void TFrm_LJSZ::Btn_OKClick() {
    // The window closes only after a successful save. A refusal leaves it open, with the bad field
    // focused or the error shown.
    if (saveChanges()) Close(mrOk);
}

}  // namespace wy

/*
 * Runs the login. The operator number is prefilled with the last one used on this workstation, or
 * kAdministrator when there is none. Each 确定 makes sure the data is open, then looks up the number
 * and password together in Tb_SYS_GLY. On a match it fills the shared LoginContext, remembers the
 * number and sets Tag. showDatabase keeps the data caption and the server-password field in step
 * with whether the data is open. It runs at construction, on show, after each reopen attempt and
 * after the connection settings have been opened.
 */
#include "app/TFrm_Login.h"

#include "core/Remembered.h"
#include "db/ServerConnection.h"
#include "db/TDm.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_Login);

TFrm_Login::TFrm_Login(Context& ctx)
    : Window(ctx, "TFrm_Login", QStringLiteral("系统登陆")),
      Edt_XTYH(add(ControlKind::Edit, "Edt_XTYH", QStringLiteral("用户工号:"))),
      Edt_YHMM(add(ControlKind::Edit, "Edt_YHMM", QStringLiteral("用户密码:"))),
      Btn_OK(add(ControlKind::Button, "Btn_OK", QStringLiteral("确定"))),
      Btn_Cancel(add(ControlKind::Button, "Btn_Cancel", QStringLiteral("取消"))),
      Lb_User(add(ControlKind::Label, "Lb_User", QStringLiteral("登陆用户:SYSTEM"))),
      Lb_Pwd(add(ControlKind::Label, "Lb_Pwd", QStringLiteral("默认密码: 空"))),
      Lb_SJK(add(ControlKind::Label, "Lb_SJK")),
      Edt_SJKMM(add(ControlKind::Edit, "Edt_SJKMM", QStringLiteral("数据库密码:"))),
      Btn_LJSZ(add(ControlKind::Button, "Btn_LJSZ", QStringLiteral("连接设置"))) {
    style.stayOnTop = true;
    style.fixedSize = true;
    // Tag stays -1 unless a login succeeds.
    Tag = -1;
    Edt_XTYH.setUpperCase(true);
    // The number that logged in last on this workstation; the password is what is typed next.
    const QString last = lastLoginNumber(ctx);
    Edt_XTYH.setText(last.isEmpty() ? kAdministrator : last);
    // The number is already filled in, so the cursor starts in the password field.
    setFocus(Edt_YHMM);
    Edt_YHMM.setUpperCase(true);
    Edt_YHMM.setPassword(true);
    setDefaultButton(Btn_OK);
    on(Btn_OK, Event::Click, [this] { Btn_OKClick(); });
    on(Btn_Cancel, Event::Click, [this] { Btn_CancelClick(); });
    // The server's own password: any case, never kept here.
    Edt_SJKMM.setPassword(true);
    on(Btn_LJSZ, Event::Click, [this] { Btn_LJSZClick(); });
    showDatabase();
}

void TFrm_Login::FormShow() {
    showDatabase();
}

void TFrm_Login::showDatabase() {
    TDm& data = dm();
    Lb_SJK.setCaption(QStringLiteral("数据库:") + data.describe() +
                      (data.isOpen() ? QString() : QStringLiteral("(未连接)")));
    // The server password is asked for only while a PostgreSQL server is not open; any other
    // engine, or data that is already open, never shows the field.
    const bool askPassword = !data.isOpen() && data.engine() == TDm::Engine::PostgreSQL;
    // Hiding the field also clears it, so a password typed for an earlier attempt is not carried
    // into a later one.
    if (!askPassword) Edt_SJKMM.setText(QString());
    Edt_SJKMM.setVisible(askPassword);
}

bool TFrm_Login::ensureDatabase() {
    if (dm().isOpen()) return true;
    // Starts from the options in use. For a PostgreSQL server with a password typed here, the
    // password is put into the parsed connection text before reopening. With nothing typed, the
    // options are reused as they are.
    TDm::Options options = dm().options();
    const QString typed = Edt_SJKMM.text();
    if (options.engine == TDm::Engine::PostgreSQL && !typed.isEmpty()) {
        try {
            ServerConnection c = ServerConnection::parse(options.path);
            c.password = typed;
            options.path = c.text();
        } catch (const std::invalid_argument&) {
            // The text was refused before; reopening says so again.
        }
    }
    try {
        dm().reopen(options);
    } catch (const TDm::OpenError& e) {
        message(e.message(), QStringLiteral("错误"), Icon::Error);
    }
    // Refreshes the caption after the attempt, so a successful reopen also hides the
    // server-password field.
    showDatabase();
    return dm().isOpen();
}

void TFrm_Login::Btn_LJSZClick() {
    openWindow("TFrm_LJSZ");
    showDatabase();
    setFocus(Edt_SJKMM.visible() ? Edt_SJKMM : Edt_YHMM);
}

void TFrm_Login::Btn_OKClick() {
    // Both values are trimmed, so leading or trailing spaces never reach the lookup.
    const QString number = Edt_XTYH.text().trimmed();
    const QString password = Edt_YHMM.text().trimmed();
    if (number.isEmpty()) {
        setFocus(Edt_XTYH);
    } else if (!ensureDatabase()) {
        setFocus(Edt_SJKMM.visible() ? Edt_SJKMM : Edt_YHMM);
    } else {
        try {
            // Number and password are bound, never pasted into the statement. Letter case does
            // not matter: the fields send upper case, the operator editor keeps what was typed.
            Row r = dm().first(
                "Select YHBH,YHXM,YHMM From Tb_SYS_GLY Where (UPPER(YHBH)=UPPER(?)) "
                "And (UPPER(COALESCE(YHMM,''))=UPPER(?))",
                {number, password});
            // A null in the number column is taken as no operator matching this number and
            // password.
            if (r.isNull(0)) {
                message(QStringLiteral("错误的用户工号和密码,禁止登陆！"));
                // The number stays; the password is typed again from the start.
                Edt_YHMM.setText(QString());
                setFocus(Edt_YHMM);
            } else {
                LoginContext& lc = login();
                lc.OperatorNo = r.text("YHBH");
                lc.OperatorName = r.text("YHXM");
                // The stored password is kept in the login context; the screen lock later compares
                // typed text against it, ignoring case.
                lc.OperatorPassword = r.raw(2);
                lc.LoginDate = ctx().today();
                lc.LoginTime = ctx().timeNow();
                // ExitTime starts equal to LoginTime; WriteExitLog replaces it when the exit is
                // logged.
                lc.ExitTime = lc.LoginTime;
                lc.AccessLevel = 0;
                rememberLoginNumber(ctx(), lc.OperatorNo);
                Tag = 1;
            }
        } catch (const std::exception& e) {
            // A database error is shown, and Tag keeps its value, so the dialog still closes below
            // without a login.
            message(errorMessage(e), QStringLiteral("错误"), Icon::Error);
        }
    }
    Close(mrOk);
}

void TFrm_Login::Btn_CancelClick() {
    // The dialog ends only after the operator confirms; answering Cancel keeps the login open.
    if (askOkCancel(QStringLiteral("确定要退出系统吗？"), QStringLiteral("退出提示"),
                    Icon::Warning))
        Close(mrCancel);
}

}  // namespace wy

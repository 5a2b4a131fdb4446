/*
 * Lets the logged-in operator change their own password in Tb_SYS_GLY. FormShow fills the number
 * from the login and the name from the table, and both fields stay locked. The new and confirm
 * fields stay disabled until the old password, confirmed with Enter, matches the stored one. 确定
 * then requires both new entries to agree and writes the new password in a transaction. Afterwards
 * the form returns to its starting state, so a second change begins again with the old password.
 */
#include "app/TFrmChangePwd.h"

#include "db/TDm.h"

namespace wy {

WY_REGISTER_WINDOW(TFrmChangePwd);

TFrmChangePwd::TFrmChangePwd(Context& ctx)
    : Window(ctx, "TFrmChangePwd", QStringLiteral("更改密码")),
      LbeGh(add(ControlKind::Edit, "LbeGh", QStringLiteral("工  号:"))),
      LbeName(add(ControlKind::Edit, "LbeName", QStringLiteral("姓  名:"))),
      LbeOldPwd(add(ControlKind::Edit, "LbeOldPwd", QStringLiteral("密  码:"))),
      LbeNewPwd(add(ControlKind::Edit, "LbeNewPwd", QStringLiteral("新密码:"))),
      LbeRepeat(add(ControlKind::Edit, "LbeRepeat", QStringLiteral("确  认:"))),
      BtnSure(add(ControlKind::Button, "BtnSure", QStringLiteral("确 定"))),
      BtnReturn(add(ControlKind::Button, "BtnReturn", QStringLiteral("返 回"))),
      Lb_Tip(add(ControlKind::Label, "Lb_Tip", QStringLiteral("输入原密码后按Enter回车"))) {
    style.fixedSize = true;
    LbeGh.setEnabled(false);
    LbeName.setEnabled(false);
    // All three password fields take at most 10 characters and are shown in upper case and masked.
    for (Control* c : {&LbeOldPwd, &LbeNewPwd, &LbeRepeat}) {
        c->setMaxLength(10);
        c->setUpperCase(true);
        c->setPassword(true);
    }
    // These fields open only after LbeOldPwdEnter has accepted the old password; BtnSureClick
    // treats LbeNewPwd being enabled as proof that this check passed.
    LbeNewPwd.setEnabled(false);
    LbeRepeat.setEnabled(false);
    on(LbeOldPwd, Event::Enter, [this] { LbeOldPwdEnter(); });
    on(LbeNewPwd, Event::Enter, [this] { setFocus(LbeRepeat); });
    on(LbeRepeat, Event::Enter, [this] { setFocus(BtnSure); });
    setDefaultButton(BtnSure);
    on(BtnSure, Event::Click, [this] { BtnSureClick(); });
    on(BtnReturn, Event::Click, [this] { Close(); });
}

// Looks up the number shown in LbeGh, so it gives a meaningful answer only after FormShow has
// filled that field.
QString TFrmChangePwd::storedPassword() {
    return dm()
        .first("Select YHXM,YHMM From Tb_SYS_GLY Where YHBH=?", {LbeGh.text().trimmed()})
        .text("YHMM");
}

void TFrmChangePwd::FormShow() {
    LbeGh.setText(login().OperatorNo.trimmed());
    LbeName.setText(
        dm().first("Select YHXM,YHMM From Tb_SYS_GLY Where YHBH=?", {LbeGh.text().trimmed()})
            .text("YHXM"));
    setFocus(LbeOldPwd);
}

void TFrmChangePwd::LbeOldPwdEnter() {
    // Passwords are compared as the login compares them: letter case does not matter.
    const bool right =
        LbeOldPwd.text().trimmed().compare(storedPassword(), Qt::CaseInsensitive) == 0;
    // A wrong old password disables both fields again, even if an earlier try had opened them.
    LbeNewPwd.setEnabled(right);
    LbeRepeat.setEnabled(right);
    if (right) setFocus(LbeNewPwd);
}

void TFrmChangePwd::BtnSureClick() {
    if (!LbeNewPwd.enabled()) return;
    // The two new entries are compared after trimming and with case kept, so "ab " and "ab" count
    // as the same password.
    if (LbeNewPwd.text().trimmed() != LbeRepeat.text().trimmed()) {
        message(QStringLiteral("两次输入的密码不一样,请重新输入！"), QStringLiteral("提示"),
                Icon::Warning);
        setFocus(LbeNewPwd);
        return;
    }
    // If exec or commit throws, the error is shown and the typed fields are left as they are, so
    // the operator can press 确定 again.
    try {
        Transaction t(dm());
        dm().exec("Update Tb_SYS_GLY Set YHMM=? Where YHBH=?",
                  {LbeNewPwd.text().trimmed(), LbeGh.text().trimmed()});
        t.commit();
    } catch (const std::exception& e) {
        message(QStringLiteral("错误:") + "\n\r" + QString::fromStdString(e.what()),
                QStringLiteral("提示"), Icon::Error);
        return;
    }
    message(QStringLiteral("更改密码成功！"), QStringLiteral("提示"), Icon::Warning);
    LbeNewPwd.setText(QString());
    LbeRepeat.setText(QString());
    LbeNewPwd.setEnabled(false);
    LbeRepeat.setEnabled(false);
    setFocus(LbeOldPwd);
}

}  // namespace wy

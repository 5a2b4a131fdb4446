// The login dialog, the change-password dialog and the screen lock.
#include <QLabel>

#include "ui/ViewRegistry.h"
#include "ui/Widgets.h"

namespace wy::ui {
namespace {

void buildLogin(Window& w, QWidget* host) {
    auto* v = new QVBoxLayout(host);
    v->addWidget(titleLabel(QStringLiteral("Morvek物业管理软件")));
    v->addLayout(formRows(w, {"Edt_XTYH", "Edt_YHMM"}));
    auto* hints = new QHBoxLayout;
    hints->addWidget(widget(w, "Lb_User"));
    hints->addWidget(widget(w, "Lb_Pwd"));
    v->addLayout(hints);
    v->addLayout(buttonRow(w, {"Btn_OK", "Btn_Cancel"}));
    host->findChild<QWidget*>("Btn_OK")->setProperty("default", true);
    host->setMinimumWidth(340);
}

void buildChangePwd(Window& w, QWidget* host) {
    auto* v = new QVBoxLayout(host);
    v->addLayout(formRows(w, {"LbeGh", "LbeName", "LbeOldPwd", "LbeNewPwd", "LbeRepeat"}));
    v->addWidget(widget(w, "Lb_Tip"));
    v->addLayout(buttonRow(w, {"BtnSure", "BtnReturn"}));
    host->setMinimumWidth(300);
}

void buildLock(Window& w, QWidget* host) {
    // Shown over the whole screen: a plain background with the prompt in the middle.
    host->setStyleSheet("QDialog{background:#1d4f91;} QLabel{color:white;font-size:16px;}");
    auto* v = new QVBoxLayout(host);
    v->addStretch(1);
    auto* box = new QWidget;
    auto* inner = new QVBoxLayout(box);
    inner->addWidget(titleLabel(QStringLiteral("Morvek物业管理软件")));
    inner->addWidget(widget(w, "Lb_Prompt"));
    inner->addWidget(widget(w, "edtPassword"));
    box->setFixedWidth(300);
    auto* centred = new QHBoxLayout;
    centred->addStretch(1);
    centred->addWidget(box);
    centred->addStretch(1);
    v->addLayout(centred);
    v->addStretch(1);
}

WY_REGISTER_VIEW(TFrm_Login, buildLogin);
WY_REGISTER_VIEW(TFrmChangePwd, buildChangePwd);
WY_REGISTER_VIEW(TFrm_13_TCSK, buildLock);

}  // namespace
}  // namespace wy::ui

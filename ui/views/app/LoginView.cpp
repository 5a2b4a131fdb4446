// The login dialog, the connection settings, the change-password dialog and the screen lock.
#include <QEvent>
#include <QLabel>
#include <QTimer>

#include "ui/ViewRegistry.h"
#include "ui/Widgets.h"

namespace wy::ui {
namespace {

// A form row's label shows and hides with its field (a field the window shows only at times).
class LabelFollowsField : public QObject {
public:
    LabelFollowsField(QWidget* field, QWidget* label) : QObject(field), label_(label) {
        field->installEventFilter(this);
        label_->setVisible(!field->isHidden());
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::ShowToParent && e->type() != QEvent::HideToParent) return false;
        label_->setVisible(e->type() == QEvent::ShowToParent);
        // A dialog of fixed size takes the height of its rows again once the layout has run.
        QWidget* dialog = label_->window();
        QTimer::singleShot(0, dialog, [dialog] {
            if (dialog->minimumHeight() == dialog->maximumHeight())
                dialog->setFixedHeight(dialog->sizeHint().height());
        });
        return false;
    }

private:
    QWidget* label_;
};

void buildLogin(Window& w, QWidget* host) {
    auto* v = new QVBoxLayout(host);
    v->addWidget(titleLabel(QStringLiteral("Morvek物业管理软件")));
    auto* form = formRows(w, {"Edt_XTYH", "Edt_YHMM", "Edt_SJKMM"});
    v->addLayout(form);
    QWidget* serverPassword = form->itemAt(2, QFormLayout::FieldRole)->widget();
    new LabelFollowsField(serverPassword, form->labelForField(serverPassword));
    auto* hints = new QHBoxLayout;
    hints->addWidget(widget(w, "Lb_User"));
    hints->addWidget(widget(w, "Lb_Pwd"));
    v->addLayout(hints);
    v->addWidget(widget(w, "Lb_SJK"));
    v->addLayout(buttonRow(w, {"Btn_LJSZ", "Btn_OK", "Btn_Cancel"}));
    host->findChild<QWidget*>("Btn_OK")->setProperty("default", true);
    host->setMinimumWidth(380);
}

// The data in use: the embedded file with its browse button, or a server's fields.
void buildConnection(Window& w, QWidget* host) {
    auto* v = new QVBoxLayout(host);
    // Radio buttons as wide as their text: a click beside the text does not choose them.
    v->addWidget(widget(w, "Rb_WJ"), 0, Qt::AlignLeft);
    auto* file = new QHBoxLayout;
    file->addSpacing(20);
    file->addWidget(textLabel(w.control("Edt_WJ").caption()));
    QWidget* path = widget(w, "Edt_WJ");
    path->setMinimumWidth(320);  // a data file's path is long
    file->addWidget(path, 1);
    file->addWidget(widget(w, "Btn_WJ"));
    v->addLayout(file);
    v->addWidget(widget(w, "Rb_FWQ"), 0, Qt::AlignLeft);
    auto* server = new QHBoxLayout;
    server->addSpacing(20);
    server->addLayout(formRows(w, {"Edt_FWQ", "Edt_DK", "Edt_SJK", "Edt_YH", "Edt_MM", "Edt_CS"}),
                      1);
    v->addLayout(server);
    v->addWidget(widget(w, "Lb_MM"));
    v->addLayout(buttonRow(w, {"Btn_Test", "Btn_OK", "Btn_Cancel"}));
    host->findChild<QWidget*>("Btn_OK")->setProperty("default", true);
    host->setMinimumWidth(480);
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
WY_REGISTER_VIEW(TFrm_LJSZ, buildConnection);
WY_REGISTER_VIEW(TFrmChangePwd, buildChangePwd);
WY_REGISTER_VIEW(TFrm_13_TCSK, buildLock);

}  // namespace
}  // namespace wy::ui

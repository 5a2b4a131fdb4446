#pragma once
#include "core/Window.h"

namespace wy {

// The login dialog: checks an operator number and password against Tb_SYS_GLY. Every press of
// "确定" ends the dialog's run with OK; a successful login also sets Tag to 1. It shows which
// data is in use and opens the connection settings; when the data could not be opened, 确定
// tries again (with the server's password typed here, where the server needs one).
class TFrm_Login : public Window {
    Q_OBJECT
public:
    explicit TFrm_Login(Context& ctx);

    Control& Edt_XTYH;
    Control& Edt_YHMM;
    Control& Btn_OK;
    Control& Btn_Cancel;
    Control& Lb_User;
    Control& Lb_Pwd;
    Control& Lb_SJK;
    Control& Edt_SJKMM;
    Control& Btn_LJSZ;

    void FormShow() override;
    void Btn_OKClick();
    void Btn_CancelClick();
    void Btn_LJSZClick();

private:
    // Shows the data in use; the server's password field only while it is needed.
    void showDatabase();
    // Opens the data again when it could not be opened; false (with the reason shown) when it
    // still cannot.
    bool ensureDatabase();
};

}  // namespace wy

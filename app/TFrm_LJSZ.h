#pragma once
#include "core/Window.h"
#include "db/ConnectionSettings.h"

namespace wy {

// The connection settings, opened from the login window: the embedded data file, or an office
// server (host, port, database, user, password, connect time-out). 确定 opens the chosen data in
// place of the one in use and keeps the choice on this workstation; the server's password goes
// to the keyring, never into the settings. A choice that cannot be opened is refused with the
// reason and nothing is kept, so the data in use stays as it was.
class TFrm_LJSZ : public Window {
    Q_OBJECT
public:
    explicit TFrm_LJSZ(Context& ctx);

    Control& Rb_WJ;
    Control& Rb_FWQ;
    Control& Edt_WJ;
    Control& Btn_WJ;
    Control& Edt_FWQ;
    Control& Edt_DK;
    Control& Edt_SJK;
    Control& Edt_YH;
    Control& Edt_MM;
    Control& Edt_CS;
    Control& Lb_MM;
    Control& Btn_Test;
    Control& Btn_OK;
    Control& Btn_Cancel;

    void FormShow() override;
    void Btn_WJClick();
    void Btn_TestClick();
    void Btn_OKClick();

protected:
    bool hasUnsavedChanges() const override { return dirty_; }
    bool saveChanges() override;

private:
    // The settings as typed, or nothing after saying which field is wrong (focused).
    std::optional<ConnectionSettings> typedSettings();
    void kindChanged();

    ConnectionSettings loaded_;
    QString loadedPassword_;
    bool dirty_ = false;
};

}  // namespace wy

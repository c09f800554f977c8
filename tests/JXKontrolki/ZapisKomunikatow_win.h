#pragma once
// The library's message dialog answers OK at once, and its messages are kept for the test.
#include <vector>

#include "JXKontrolki/Kontrolki/JXMessageDlg_win.h"

class ZapisKomunikatow {
public:
    ZapisKomunikatow() {
        UstawZastepstwoJXMessageDlg([this](const String& k, TMsgDlgType, TMsgDlgButtons, int) {
            Komunikaty.push_back(k);
            return IDOK;
        });
    }
    ~ZapisKomunikatow() { UstawZastepstwoJXMessageDlg(nullptr); }
    ZapisKomunikatow(const ZapisKomunikatow&) = delete;
    ZapisKomunikatow& operator=(const ZapisKomunikatow&) = delete;
    std::vector<String> Komunikaty;
};

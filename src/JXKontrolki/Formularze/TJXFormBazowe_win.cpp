/*
 * Adds a subclass procedure to the form's window after Form::Create and removes it in the
 * destructor, so the procedure never runs with a dangling form pointer. The procedure answers only
 * the CzyOknoPodpowiedzi query and passes every other message on to the previous procedure. Class
 * identity is a list of names gathered by the virtual DajNazwyKlas, most derived first.
 */
#include "JXKontrolki/Formularze/TJXFormBazowe_win.h"

#include <commctrl.h>

#include "JXKontrolki/Formularze/KomunikatyJX_win.h"

TJXFormBazowe::~TJXFormBazowe() {
    OdepnijObsluge();
}

void TJXFormBazowe::Create(const FormCreateArgs& p_Args) {
    Form::Create(p_Args);
    PodepnijObsluge();
}

void TJXFormBazowe::PodepnijObsluge() {
    // FPodpieta makes a second call a no-op, and without a window there is nothing to subclass
    // yet.
    if (FPodpieta || !FHandle)
        return;
    // The form itself travels as the reference data and comes back as self in ObslugaFormy.
    SetWindowSubclass(FHandle, ObslugaFormy, 0, reinterpret_cast<DWORD_PTR>(this));
    FPodpieta = true;
}

void TJXFormBazowe::OdepnijObsluge() {
    if (FPodpieta && FHandle)
        RemoveWindowSubclass(FHandle, ObslugaFormy, 0);
    // Cleared even when the window is already gone.
    FPodpieta = false;
}

LRESULT CALLBACK TJXFormBazowe::ObslugaFormy(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR,
                                             DWORD_PTR self) {
    // A form that is not auxiliary falls through to the default, so only auxiliary forms give
    // kOdpowiedzOknoPodpowiedzi.
    if (msg == CzyOknoPodpowiedzi() && reinterpret_cast<TJXFormBazowe*>(self)->CzyOknoPomocnicze())
        return kOdpowiedzOknoPodpowiedzi;
    return DefSubclassProc(hwnd, msg, wp, lp);
}

void TJXFormBazowe::DajNazwyKlas(std::vector<String>& p_Nazwy) const {
    p_Nazwy.push_back(u"TJXFormBazowe");
}

String TJXFormBazowe::NazwaKlasy() const {
    std::vector<String> nazwy;
    DajNazwyKlas(nazwy);
    // front() is the most derived name, because each descendant adds its own before the base adds
    // its name.
    return nazwy.front();
}

bool TJXFormBazowe::DziedziczyPo(const String& p_NazwaKlasy) const {
    std::vector<String> nazwy;
    DajNazwyKlas(nazwy);
    // Names compare ignoring case, so "tjxform" matches "TJXForm".
    for (const String& n : nazwy)
        if (SameText(n, p_NazwaKlasy))
            return true;
    return false;
}

bool TJXFormBazowe::CzyOknoPomocnicze() {
    return !IsModal() && MainForm() != this;
}

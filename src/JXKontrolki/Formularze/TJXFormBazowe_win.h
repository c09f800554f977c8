#pragma once
// The root of the library's forms: its own window procedure in front of the form's, which tells
// other windows that a non-modal form that is not the main form is an auxiliary window; and the
// names of its class and its ancestors, for the class test across windows.
#include <vector>

#include "Okna/Form_win.h"

class TJXFormBazowe : public Form {
public:
    TJXFormBazowe() = default;
    ~TJXFormBazowe() override;

    // Creates the window and installs the form's own procedure.
    void Create(const FormCreateArgs& p_Args);
    // Installs the form's procedure in front of the previous one (once).
    virtual void PodepnijObsluge();
    void OdepnijObsluge();

    // The class names from this class up to the root; a descendant adds its own first.
    virtual void DajNazwyKlas(std::vector<String>& p_Nazwy) const;
    String NazwaKlasy() const;
    bool DziedziczyPo(const String& p_NazwaKlasy) const;
    // Neither modal nor the main form: a free-floating auxiliary window.
    bool CzyOknoPomocnicze();

private:
    static LRESULT CALLBACK ObslugaFormy(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR id,
                                         DWORD_PTR self);
    bool FPodpieta = false;
};

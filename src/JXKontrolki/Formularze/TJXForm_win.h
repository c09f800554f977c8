#pragma once
// The form of the library's dialogs: the host's services by interface with a fallback chain,
// a place remembered by name for the rest of the run relative to the window it works for, a
// maximise limited to that window with a drag that carries it along, the keyboard conventions
// (Shift+Enter presses OK, the arrow-key grid keeps its control while the form is in the
// background), and the header bar that it lets hook its window.
#include <functional>
#include <memory>
#include <vector>

#include "JXFunkcje/TParameters.h"
#include "JXKontrolki/Formularze/PolozenieOkna.h"
#include "JXKontrolki/Formularze/TJXFormBazowe_win.h"
#include "JXKontrolki/Kontrolki/IJXDostep.h"
#include "Okna/Control_win.h"
#include "TypyPolBazowe/Klasy/Klasy.h"

class TJXNaglowek;
class TNakladkaObiekt;
class TObiektBazowy;

enum TJXFormOption { jxfAutoConfig = 1 };
using TJXFormOptions = unsigned;

enum TWindowState { wsNormal = 0, wsMinimized = 1, wsMaximized = 2 };

class TJXForm : public TJXFormBazowe, public IJXDostep, private ControlObserver {
public:
    explicit TJXForm(Window* p_Owner = nullptr);
    TJXForm(Window* p_Owner, IJXDostep* p_UchwytDostep);
    // The access of the overlay object that is the object's parent, if it is one.
    TJXForm(Window* p_Owner, TObiektBazowy* p_ObiektBazowy);
    ~TJXForm() override;

    // IInterface: the form lives by its owner, not by references.
    int32_t QueryInterface(const TGUID& p_IID, void** p_Obj) override;
    int32_t _AddRef() override { return -1; }
    int32_t _Release() override { return -1; }

    // IJXDostep: the handle, the owner, the owner's access, the library's host access, the
    // class kernel; the first that answers wins.
    bool DajInterfejs(void*& p_Obj, const TGUID& p_IID, const String& p_Ident = String()) override;
    bool DajInterfejsGdyBrak(void*& p_Obj, const TGUID& p_IID,
                             const String& p_Ident = String()) override;
    void DajInterfejsLubBlad(void*& p_Obj, const TGUID& p_IID,
                             const String& p_MaskaBledu = String(),
                             const String& p_Ident = String()) override;
    bool JestInterfejs(const TGUID& p_IID, const String& p_Ident = String()) override;
    TObiekt* DajKonfigProg() override;
    TObiekt* DajKonfigUzyt() override;

    // The server's clock when the host gives one; else the error (with the flag) or the local
    // clock.
    TDateTime DajBiezacyCzas(bool p_BladGdyBrakSerwera = false);
    TDateTime DajBiezacaDate(bool p_BladGdyBrakSerwera = false);
    // A data object of the class whose parent is the form's overlay object (the caller owns it).
    TObiektBazowy* JXCreateObject(TKlasaObiektu p_KlasaObiektu);
    TNakladkaObiekt* NakladkaObiekt();

    void DajNazwyKlas(std::vector<String>& p_Nazwy) const override;
    void PodepnijObsluge() override;
    TJXNaglowek* Naglowek() const { return FNaglowek; }

    // Placement ------------------------------------------------------------------------------
    virtual String DajNazweKonfiguracji() { return Name(); }
    virtual void WysrodkujWOknieRoboczym();
    virtual TProstokatOkna DajNormalnePolozenie();
    virtual void OdtworzPolozenie();
    virtual void ZapiszPolozenie();
    virtual void OdczytajUstawieniaKontrolek(const TParameters& p_Parametry);
    virtual void ZapiszUstawieniaKontrolek(TParameters& p_Parametry);
    virtual void RozpakujDaneEdycji() {}
    virtual void PoZmianieStanuOkna() {}
    HWND OknoRobocze() const { return FOknoRobocze; }
    bool LimitedMax() const { return FLimitedMax; }
    bool MaxMove() const { return FMaxMove; }
    // Maximised within its working window, not filling the monitor's work area.
    bool CzyOgraniczonyMaks() const;

    TWindowState DefWindowState = wsNormal;
    TJXFormOptions JXFormOptions = jxfAutoConfig;
    bool ShowOnTaskbar = false;
    std::function<void()> OnEveryActivate;
    // Data an editing window works on (not owned).
    TObject* DaneOknaEdycji = nullptr;
    bool TrwaZamykanie() const { return FTrwaZamykanie; }
    // Refused while the form is already closing.
    bool CloseQuery() override;

    // The action update of the form's controls; with the "(diag)" switch a change in the list of
    // open forms is written to "UpdateActions.txt".
    void UpdateActions();
    std::function<void()> OnUpdateActions;

    // A control of the form by name, searched depth-first.
    Control* ZnajdzKontrolke(const String& p_Nazwa) const;

protected:
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
    bool DoShow() override;
    void DoClose() override;
    void Loaded() override;
    // Actions are brought up to date whenever the thread has nothing else to do.
    void Idle() override { UpdateActions(); }
    bool PreviewKeyDown(WPARAM vk) override;
    // Shift+Enter: true when a target took the key.
    virtual bool KeyDown(WPARAM vk);

private:
    void ControlDestroyed(Control& control) override;
    void UstawNaglowek(TJXNaglowek* p_Naglowek);
    void PokazPodpowiedzi();
    bool ObsluzAktywacje(WPARAM wp);
    void ZacznijPrzesuwanie();
    void PrzesunMaks(int dx, int dy);
    void ZakonczPrzesuwanie();
    TProstokatOkna Referencja() const;
    bool CzySkalowalne() const;

    Window* FOwner;
    IJXDostep* FUchwytDostep = nullptr;
    std::unique_ptr<TNakladkaObiekt> FNakladkaObiekt;
    HWND FOknoRobocze = nullptr;
    POINT FLastPosition = {0, 0};
    bool FLimitedMax = false;
    RECT FNormalPosition = {0, 0, 0, 0};
    bool FMaxMove = false;
    bool FPrzechwycenie = false;
    // The form places itself (centred on its working window), never the system.
    bool FPozycjaProjektowa = true;
    bool FMaksPrzyPokazaniu = false;
    Control* FOldGridCtrl = nullptr;
    bool FTrwaZamykanie = false;
    TJXNaglowek* FNaglowek = nullptr;

    friend class TJXNaglowek;
};

// The window a form is placed against: the active library form or the first visible one of the
// thread (not a hint preview or hint list); nullptr for the screen's work area.
HWND ZnajdzOknoRobocze(const TJXForm& p_Form);
// The program was started with "-(diag)" or "/(diag)".
bool CzyDiagnostyka();

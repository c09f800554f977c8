#pragma once
// The header bar of the library's windows: the painted band with the header code, the coloured
// squares, the maker's logo and contact block; it hooks its parent window's procedure so that
// the band drags the window, dropped files reach OnDropFiles, F1 asks for help on the focused
// control, and the colours fade while the window is inactive.
#include <functional>

#include "JXFunkcje/TStringList.h"
#include "JXKontrolki/Formularze/TJXGradientBazowy_win.h"

enum TOpcjaNaglowkaSAD : unsigned { Prostokaty = 1, LogoFirmy = 2, DaneFirmy = 4 };
using TOpcjeNaglowkaSAD = unsigned;

class TJXNaglowek;
using TNaglOnHitTest = std::function<void(POINT p_Punkt, bool& p_Pomin)>;
using TDropFilesEvent = std::function<void(const TStringList& p_Pliki)>;
using TKodNaglowkaEvent = std::function<void(TJXNaglowek& p_Naglowek, String& p_Kod)>;

// The library-wide provider of header codes; empty in a stand-alone program.
void UstawDostawceKoduNaglowka(TKodNaglowkaEvent p_Dostawca);
// The library-wide taker of the crosshair's component path (true: taken, no input box); empty
// in a stand-alone program.
using TCelownikEvent = std::function<bool(const String& p_Sciezka)>;
void UstawObslugeCelownika(TCelownikEvent p_Obsluga);

// The maker's contact block, line by line.
struct TDaneFirmy {
    const Char* Nazwa;
    const Char* Ulica;
    const Char* KodIMiasto;
    const Char* Www;
    const Char* Telefon;
    const Char* TelefonFaks;
};
const TDaneFirmy& DaneFirmyJX();

class TJXNaglowek : public TJXGradientBazowy {
public:
    TJXNaglowek() = default;
    ~TJXNaglowek() override;
    void Create(const TJXGradientArgs& p_Args);

    COLORREF Color1 = 0x40FF00;
    COLORREF Color2 = 0x61C201;
    COLORREF Color3 = 0x658200;
    COLORREF DaneColor = RGB(255, 255, 255);
    bool BialeLogo = true;
    bool BezPluginow = false;
    TOpcjeNaglowkaSAD Opcje() const { return FOpcje; }
    void SetOpcje(TOpcjeNaglowkaSAD p_Opcje);
    const String& NapisTla() const { return FNapisTla; }
    void SetNapisTla(const String& p_Napis);

    TNaglOnHitTest OnHitTest;
    TKodNaglowkaEvent OnKodNaglowka;
    std::function<void()> AfterPlugLoad;
    std::function<void()> OnWindowClose;
    // Help for a topic: the dotted path of the focused control. Unset, the program's help file
    // is opened at the topic.
    std::function<void(const String& p_Temat)> OnPomoc;
    // F1: help on the focused control.
    bool OtworzPomoc();
    const TDropFilesEvent& OnDropFiles() const { return FOnDropFiles; }
    // The parent accepts dropped files while it is set.
    void SetOnDropFiles(TDropFilesEvent p_Zdarzenie);
    POINT MouseDropPos() const { return FMouseDropPos; }
    bool PluginyOk() const { return FPluginyOk; }

    bool CzyRysowacSzklo(bool p_OknoAktywne) const override;
    int WysokoscNaglowka() const override;
    String DajKodNaglowka();
    int SzerNapisuZKodem();
    // Pomin for a windowless speed button at the point (form coordinates).
    void DefaultHitTest(POINT p_Punkt, bool& p_Pomin);
    void PrzypnijWndProc();
    void OdepnijWndProc();
    void PrzywrocOldAppHandle() {}
    void SetCaption(const String& p_Caption);
    String ClassName() const override { return u"TJXNaglowek"; }

    // The names from the form down to the control through its owners, joined by ".".
    static String SciezkaKomponentu(const Window* p_Kontrolka);
    // What the crosshair shows for the window under a point of the parent's client area: the
    // path of the control, or for the form its name followed by its form style.
    String OpisCelu(POINT p_Punkt) const;

    void RysujNaglowek(HDC p_DC, int p_Szer, int p_Wys) const override;

private:
    static LRESULT CALLBACK NaglowekWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR id,
                                            DWORD_PTR self);
    LRESULT ObsluzKomunikat(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    bool CzyFormaPomocnicza() const;
    void PierwszaAktywacja();
    void ZakonczCelownik(int p_X, int p_Y, POINT p_Punkt);
    // The capture lost before the release: the caption back, nothing offered.
    void PrzerwijCelownik(HWND p_Forma);

    TOpcjeNaglowkaSAD FOpcje = 0;
    String FNapisTla;
    TDropFilesEvent FOnDropFiles;
    POINT FMouseDropPos = {0, 0};
    HWND FPodpiete = nullptr;
    bool FPluginyOk = false;
    bool FCelownik = false;
    String FOldCaption;
};

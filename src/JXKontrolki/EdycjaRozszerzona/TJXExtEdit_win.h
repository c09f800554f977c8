#pragma once
// The library's standard input field: a masked edit that validates its text by data type and
// carries up to four satellites that it creates, places, shows and hides with itself: a spin
// button, an action button (date picker, hour editor, folder browser), a description label and
// a comment label. It paints a hint in an empty field, a completion suggestion in silver and,
// when asked, slashed zeros; it takes its font from the library's table by number.
#include <functional>

#include "JXKontrolki/EdycjaRozszerzona/TExtButton_win.h"
#include "JXKontrolki/EdycjaRozszerzona/TExtLabel_win.h"
#include "JXKontrolki/EdycjaRozszerzona/TabelaCzcionek_win.h"
#include "JXKontrolki/Kontrolki/IKontrolkaZOpisem_win.h"
#include "JXKontrolki/Kontrolki/TJXMaskEdit_win.h"
#include "JXKontrolki/Sprawdzenia/IKontrolkaZWalidacja.h"
#include "JXKontrolki/Sprawdzenia/TGdySprawdzPoprawnosc.h"
#include "JXKontrolki/Sprawdzenia/TWalidacja.h"

enum TOpcjaJXExtEdit { opPrzyciskWyboru, opPrzyciskAkcji, opOpis, opKomentarz };
using TOpcjeJXExtEdit = unsigned;
constexpr TOpcjeJXExtEdit Opcja(TOpcjaJXExtEdit p_Opcja) {
    return 1u << p_Opcja;
}
enum TPrzyciskPoz { ppPrawo };

// The length a data type limits its field to; 0: no limit.
int DomyslnaDlugosc(TTypDanych p_Typ);
// Activates a keyboard layout of the language (0x0409 US English, say), a real layout handle:
// one the user has, else the language's own loaded by its identifier. False when there is none.
bool WlaczUkladKlawiatury(WORD p_Jezyk);
// The system's calls that read and activate the thread's layout; a test on a system that has
// no second layout puts its own in their place.
struct TUkladyKlawiatury {
    HKL(WINAPI* Biezacy)(DWORD) = GetKeyboardLayout;
    HKL(WINAPI* Aktywuj)(HKL, UINT) = ActivateKeyboardLayout;
};
extern TUkladyKlawiatury UkladyKlawiatury;

class TJXExtEdit : public TJXMaskEdit,
                   public IKontrolkaZWalidacja,
                   public IKontrolkaZOpisem,
                   public IKontrolkaZKomentarzem {
public:
    TJXExtEdit();
    ~TJXExtEdit() override;
    // Font 2 of the table unless the arguments give one; no satellite yet.
    void Create(const TJXMaskEditArgs& p_Args);

    TOpcjeJXExtEdit Opcje() const { return FOpcje; }
    void SetOpcje(TOpcjeJXExtEdit p_Opcje);
    TWalidacja OpcjeWalidacji{this};

    TExtSpinButton* PrzyciskWyboru() const { return FPrzyciskWyboru; }
    TExtButton* PrzyciskAkcji() const { return FPrzyciskAK; }
    TOpisLabel* Opis() const { return FOpis; }
    TKomentarzLabel* Komentarz() const { return FKomentarz; }
    int PrzyciskWyboruOdstep() const { return FPrzyciskWyboruOdstep; }
    void SetPrzyciskWyboruOdstep(int p_Odstep);
    int PrzyciskAkcjiOdstep() const { return FPrzyciskAKOdstep; }
    void SetPrzyciskAkcjiOdstep(int p_Odstep);
    TOpisPoz OpisPozycja() const { return FOpisPoz; }
    void SetOpisPozycja(TOpisPoz p_Poz);
    int OpisOdstep() const { return FOpisOdstep; }
    void SetOpisOdstep(int p_Odstep);
    TKomentarzPoz KomentarzPozycja() const { return FKomentarzPoz; }
    void SetKomentarzPozycja(TKomentarzPoz p_Poz);
    int KomentarzOdstep() const { return FKomentarzOdstep; }
    void SetKomentarzOdstep(int p_Odstep);
    String OpisTekst() const;
    void SetOpisTekst(const String& p_Tekst);
    String KomentarzTekst() const;
    void SetKomentarzTekst(const String& p_Tekst);
    // OpisTekst without its "&" and one trailing ":".
    String DajTrescEtykiety() const;

    TJXFontID FontID() const { return FFontID; }
    void SetFontID(TJXFontID p_Id);
    // A font of the field's own: FontID becomes the table entry it equals, or 0.
    void SetCzcionka(const TCzcionkaJX& p_Czcionka);

    // Limits and, with AutoWidth, sizes the field to 7 x length + 8 pixels.
    void SetMaxLength(int p_Dlugosc);
    // An explicit width, kept until the next change of MaxLength.
    void SetWidth(int p_Szerokosc);
    // The field's place, then its satellites' places.
    void SetBounds(const Bounds& p_Polozenie);
    bool AutoWidth = true;
    int AutomatycznaSzerokosc() const;

    // The rectangle of the field and its visible satellites.
    int ExtSzerokosc() const;
    int ExtWysokosc() const;
    int ExtLeft() const;
    int ExtTop() const;
    void SetExtLeft(int p_Left);
    void SetExtTop(int p_Top);

    bool PoprawneDane() const { return FPoprawneDane; }
    TGdySprawdzPoprawnosc GdySprawdzPoprawnosc;
    bool DefSprawdzPoprawnosc();
    void SprawdzPoprawnosc();

    const String& TextHint() const { return FTextHint; }
    void SetTextHint(const String& p_Tekst);
    const String& Sugestia() const { return FSugestia; }
    void SetSugestia(const String& p_Tekst);
    bool KreslZera() const { return FKreslZera; }
    void SetKreslZera(bool p_Kresl);
    bool AutoKlawiatura = false;
    // The layout was (to be) switched to US English when the field was entered.
    bool ZmienKlawiature() const { return FZmienKlawiature; }
    // The layout active when the field was entered, which leaving it brings back.
    HKL BiezacyUklad() const { return FBiezacyUklad; }

    // With a password character no other thread or process reads the text.
    void SetPasswordChar(Char p_Znak);
    Char PasswordChar() const { return FZnakHasla; }

    void WpiszCzas(TDateTime p_Czas);
    void IntUp(int p_OIle);
    void IntDown(int p_OIle);
    void Int64Up(int64_t p_OIle);
    void Int64Down(int64_t p_OIle);

    virtual void PrzyciskWyboruUpClick(Control& p_Sender);
    virtual void PrzyciskWyboruDownClick(Control& p_Sender);
    virtual void SynchronizujWidocznosc();
    virtual void PrzyciskAKClick(Control& p_Sender);

    // IKontrolkaZWalidacja
    void PrzywrocWyglad() override;
    void PoZmianieTypuDanych(TTypDanych p_Typ) override;
    void OdswiezIkonke() override;
    void SprawdzPonownie() override;
    TTypDanych DajTypDanych() override { return OpcjeWalidacji.TypDanych(); }
    // IKontrolkaZOpisem, IKontrolkaZKomentarzem
    TOpisPoz DajPozycjeOpisu() override { return FOpisPoz; }
    void UstawPozycjeOpisu(TOpisPoz p_Poz) override;
    TKomentarzPoz DajPozycjeKomentarza() override { return FKomentarzPoz; }
    void UstawPozycjeKomentarza(TKomentarzPoz p_Poz) override;

    void SetWymagalnosc(TOpcjaWymagalnosci p_Wymagalnosc) override;
    void PoZmianieTresciPola() override;
    bool CzyPusto() const override;
    void Loaded() override;

protected:
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    // Clears the edit's reference when the action button is destroyed from outside.
    struct TObserwatorPrzycisku : ::ControlObserver {
        TJXExtEdit* Edycja = nullptr;
        void ControlDestroyed(Control& p_Kontrolka) override;
    } FObserwator;
    void UtworzPrzyciskAkcji();
    void UsunPrzyciskAkcji();
    void UmiescPrzyciskWyboru();
    void UmiescPrzyciskAkcji();
    void UmiescOpis();
    void UmiescKomentarz();
    void UmiescSatelity();
    bool Widoczny(const Control* p_Satelita) const;
    int Odstep(int p_Odstep) const;
    void KrokCzasu(bool p_WGore);
    void Rysuj();
    void PoWejsciu();
    void PoWyjsciu();
    bool OdswiezacPrzyKlawiszach() const { return FKreslZera || !FSugestia.empty(); }

    TOpcjeJXExtEdit FOpcje = 0;
    TExtSpinButton* FPrzyciskWyboru = nullptr;
    int FPrzyciskWyboruOdstep = 4;
    TExtButton* FPrzyciskAK = nullptr;
    int FPrzyciskAKOdstep = 4;
    TOpisLabel* FOpis = nullptr;
    TOpisPoz FOpisPoz = opLewo;
    int FOpisOdstep = 4;
    TKomentarzLabel* FKomentarz = nullptr;
    TKomentarzPoz FKomentarzPoz = kpPrawo;
    int FKomentarzOdstep = 4;
    TJXFontID FFontID = 2;
    bool FZmianaWidth = false;
    WORD FBiezacaKlaw = 0;
    HKL FBiezacyUklad = nullptr;
    bool FZmienKlawiature = false;
    String FTextHint;
    bool FPoprawneDane = true;
    bool FTrwaPoZmianieTresciPola = false;
    String FSugestia;
    bool FKreslZera = false;
    Char FZnakHasla = 0;
};

// Carrying out the plan: packages unpacked, files copied, COM components registered; every step
// reports through kronika and bledy in the interface language.
#include <windows.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "ArchiwumPak/Rozpakowanie_win.h"
#include "InstallPoprawki/Silnik/Dziennik_win.h"
#include "InstallPoprawki/Silnik/TAktualizacjaJX.h"
#include "InstallPoprawki/Silnik/Teksty.h"
#include "JXFunkcje/Format.h"
#include "JXFunkcje/PlikiFoldery_win.h"
#include "JXFunkcje/Procesy_win.h"
#include "JXFunkcje/PrzegladFolderu_win.h"
#include "JXFunkcje/StrefaCzasowa_win.h"
#include "JXFunkcje/WinTekst_win.h"

namespace {

// The last-write DOS stamp in local time, -1 for a missing file (or a folder).
int32_t WiekPliku(const String& plik) {
    TPrzegladFolderu przeglad(plik);
    auto w = przeglad.begin();
    uint32_t stempel = 0;
    if (w == przeglad.end() || w->CzyFolder() || !StempelDosCzasuPliku(w->OstatniZapis, stempel))
        return -1;
    return static_cast<int32_t>(stempel);
}

int64_t RozmiarPliku(const String& plik) {
    TPrzegladFolderu przeglad(plik);
    auto w = przeglad.begin();
    return w == przeglad.end() || w->CzyFolder() ? 0 : static_cast<int64_t>(w->Rozmiar);
}

// The progress of one plan entry: passed on, but never beyond the entry's planned work, and
// made up to it when the entry ends (a damaged archive, a file found current), so that the whole
// comes out exactly as announced.
class TPostepPozycji : public IPostepRozprowadzenia {
public:
    TPostepPozycji(IPostepRozprowadzenia& zewnetrzny, int64_t praca)
        : FZewnetrzny(zewnetrzny), FZostalo(praca) {}
    // Not in the destructor: a watcher that raises there would end the process, and a walk that
    // ends early has no whole to come out at.
    void Dopelnij() { Postep(FZostalo); }
    void Start(int64_t) override {}
    void Plik(const String& p_Plik) override { FZewnetrzny.Plik(p_Plik); }
    void Postep(int64_t p_Bajty) override {
        const int64_t ile = std::min(p_Bajty, FZostalo);
        if (ile <= 0)
            return;
        FZostalo -= ile;
        FZewnetrzny.Postep(ile);
    }
    void Linia(const String& p_Linia, bool p_Blad) override { FZewnetrzny.Linia(p_Linia, p_Blad); }

private:
    IPostepRozprowadzenia& FZewnetrzny;
    int64_t FZostalo;
};

// The unpacker's questions about held files go to whoever decides for the run; the files it
// schedules for the restart are kept in the run.
class TZajetePlikiRozprowadzenia : public IZajetyPlik {
public:
    explicit TZajetePlikiRozprowadzenia(TAktualizacjaJX& a) : FA(a) {}
    TDecyzjaZajetego Zdecyduj(const String& p_Plik,
                              const std::vector<TProcesTrzymajacy>& p_Trzymajacy,
                              bool p_PoRestarcie) override {
        return FA.DecyzjaZajetych ? FA.DecyzjaZajetych->Zdecyduj(p_Plik, p_Trzymajacy, p_PoRestarcie)
                                  : TDecyzjaZajetego::dzAnuluj;
    }
    void Zaplanowany(const String& p_Plik) override {
        FA.PlikiPoRestarcie.push_back(p_Plik);
        if (FA.DecyzjaZajetych)
            FA.DecyzjaZajetych->Zaplanowany(p_Plik);
    }

private:
    TAktualizacjaJX& FA;
};

// The file a step other than an unpack writes or registers.
String CelKroku(Char kod, const String& folder, const String& plik) {
    return kod == u'R' || kod == u'r' || kod == u'C' || kod == u'c'
               ? folder + plik
               : folder + NazwaPlikuZeSciezki(plik);
}

// Tells the watcher of the lines a step added to a list.
void PowiedzONowychLiniach(IPostepRozprowadzenia* postep, const TStringList& lista, int& znane,
                           bool blad) {
    for (; znane < lista.Count(); ++znane)
        if (postep)
            postep->Linia(lista[znane], blad);
}

// The same at the end of a walk that failed: the lines are in the lists already, and a watcher
// that raises again must not take the failure out of the walk's hands.
void PowiedzOstatnieLinie(IPostepRozprowadzenia* postep, const TStringList& bledy, int& znaneBledy,
                          const TStringList& kronika, int& znanaKronika) {
    try {
        PowiedzONowychLiniach(postep, bledy, znaneBledy, true);
        PowiedzONowychLiniach(postep, kronika, znanaKronika, false);
    } catch (...) {
    }
}

String NazwaPlikuProgramu() {
    wchar_t bufor[MAX_PATH];
    const DWORD dl = GetModuleFileNameW(nullptr, bufor, MAX_PATH);
    return NazwaPlikuZeSciezki(ZW(bufor, dl));
}

} // namespace

int64_t TAktualizacjaJX::PracaPozycji(TLiniaKonfig* p_Pozycja) const {
    const String plik = p_Pozycja->GetTekstPola(TLiniaKonfig::PlikZrodlowy);
    const String operacja = p_Pozycja->GetTekstPola(TLiniaKonfig::JakaOperacja);
    if (CzyPakiet(plik))
        return PracaRozpakowania(FolderSpakowanychPlikow + plik);
    const Char kod = operacja.empty() ? u'\0' : operacja[0];
    if (kod == u'T' || kod == u't' || kod == u'N' || kod == u'n')
        return RozmiarPliku(FolderSpakowanychPlikow + plik);
    return 0;
}

bool TAktualizacjaJX::RozprowadzPoprawki(IPostepRozprowadzenia* p_Postep) {
    // The journals of the run: however it ends, they are closed as ended, and what could not be
    // written is said in the log (the update itself goes on as ever).
    FDzienniki = std::make_unique<TDziennikiRozprowadzenia>(
        TNaglowekDziennika{NazwaProgram, WersjaProg, WybranyUzytkownik, NazwaPlikuProgramu(),
                           TerazLokalnie()});
    struct TKoniecDziennikow {
        TAktualizacjaJX& a;
        ~TKoniecDziennikow() {
            try {
                a.FDzienniki->Zakoncz();
                for (const String& b : a.FDzienniki->Bledy)
                    a.kronika->Add(Format(txtDziennikNiezapisany.Daj(a.CzyEnglish()), {b}));
            } catch (...) {
            }
            a.FDzienniki.reset();
        }
    } koniecDziennikow{*this};
    int znaneBledy = bledy->Count();
    int znanaKronika = kronika->Count();
    // The work is measured inside the walk's guard: whatever fails while an entry is prepared
    // fails the run as a failing step does.
    try {
        TListaWPisowKonfCFG* plan = GetListaWPisowKonfCFG(AktualPlikiCFG);
        const int ile = plan->IleLiniaKonfiga();
        std::vector<int64_t> praca(static_cast<size_t>(ile));
        if (p_Postep) {
            int64_t calosc = 0;
            for (int i = 0; i < ile; ++i)
                calosc += praca[static_cast<size_t>(i)] = PracaPozycji(plan->GetLiniaKonfiga(i));
            p_Postep->Start(calosc);
        }
        for (int i = 0; i < ile; ++i) {
            TLiniaKonfig* linia = plan->GetLiniaKonfiga(i);
            const String folder = linia->GetTekstPola(TLiniaKonfig::FolderDocelowy);
            const String plik = linia->GetTekstPola(TLiniaKonfig::PlikZrodlowy);
            const String operacja = linia->GetTekstPola(TLiniaKonfig::JakaOperacja);
            std::optional<TPostepPozycji> postep;
            if (p_Postep)
                postep.emplace(*p_Postep, praca[static_cast<size_t>(i)]);
            UtworzFolderZRodzicamiWymagajacNazwy(folder);
            FFolderKroku = folder;
            if (CzyPakiet(plik)) {
                DekopresujPlik(FolderSpakowanychPlikow + plik, folder, postep ? &*postep : nullptr);
            } else {
                Char kod = operacja.empty() ? u'\0' : operacja[0];
                const String cel = CelKroku(kod, folder, plik);
                if (p_Postep && kod != u'\0')
                    p_Postep->Plik(cel);
                // Replaced only at the restart: a copy now would fail on the held file, and a
                // registration would register the old one.
                if (StringView(u"TtNnRrCc").find(kod) != StringView::npos && CzekaNaRestart(cel)) {
                    kronika->Add(Format(txtKrokPoRestarcie.Daj(CzyEnglish()), {cel}));
                    kod = u'\0';
                }
                switch (kod) {
                case u'T':
                case u't':
                    KopiujPlik(FolderSpakowanychPlikow + plik, folder);
                    break;
                case u'N':
                case u'n':
                    KopiujNowszyPlik(FolderSpakowanychPlikow + plik, folder);
                    break;
                case u'R':
                case u'r':
                    RejestrujBiblioteke(folder + plik);
                    break;
                case u'C':
                case u'c':
                    RejestrujSerwerCom(folder + plik);
                    break;
                default:
                    break;
                }
            }
            if (postep)
                postep->Dopelnij();
            PowiedzONowychLiniach(p_Postep, *bledy, znaneBledy, true);
            PowiedzONowychLiniach(p_Postep, *kronika, znanaKronika, false);
        }
    } catch (const std::exception& e) {
        bledy->Add(KomunikatWyjatku(e));
        PowiedzOstatnieLinie(p_Postep, *bledy, znaneBledy, *kronika, znanaKronika);
        return false;
    } catch (...) {
        bledy->Add(txtNieznanyBlad.Daj(CzyEnglish()));
        PowiedzOstatnieLinie(p_Postep, *bledy, znaneBledy, *kronika, znanaKronika);
        return false;
    }
    return true;
}

bool TAktualizacjaJX::DekopresujPlik(const String& P_Spakowany, const String& p_FolderDocelowy,
                                     IPostepRozprowadzenia* p_Postep) {
    String log;
    TZajetePlikiRozprowadzenia zajete(*this);
    bool wynik = RozpakujPak(P_Spakowany, p_FolderDocelowy, log, CzyEnglish(), p_Postep, &zajete,
                             FDzienniki.get());
    (wynik ? kronika : bledy)->DopiszTekst(log);
    return wynik;
}

bool TAktualizacjaJX::CzekaNaRestart(const String& p_Plik) const {
    for (const String& p : PlikiPoRestarcie)
        if (SameText(p, p_Plik))
            return true;
    return false;
}

void TAktualizacjaJX::Kopiuj(const String& zrodlo, const String& cel, const String& liniaSukcesu,
                             const String& poczatekBledu) {
    // In a run with a journal a file copied over is kept in StareWersje first, as an unpack
    // keeps the file it replaces, so that a restore can put it back.
    const size_t ukosnik = cel.rfind(u'\\');
    const String folder = cel.substr(0, ukosnik + 1);
    const String nazwa = cel.substr(ukosnik + 1);
    const bool zastepuje = FDzienniki && StanPliku(cel).Jest();
    if (FDzienniki) {
        FDzienniki->PrzedZmiana(folder, nazwa, zastepuje, zrodlo);
        if (zastepuje) {
            const String kopia = folder + u"StareWersje\\" + nazwa;
            UtworzFolderZRodzicami(folder + u"StareWersje");
            SetFileAttributesW(W(kopia), FILE_ATTRIBUTE_NORMAL);
            CopyFileW(W(cel), W(kopia), FALSE);
        }
    }
    const bool skopiowany = CopyFileW(W(zrodlo), W(cel), FALSE);
    const DWORD kod = GetLastError();
    if (FDzienniki)
        FDzienniki->PoZmianie(folder, nazwa,
                              skopiowany ? TWynikZmiany::wzZmieniony : TWynikZmiany::wzBezZmian);
    if (skopiowany)
        kronika->Add(liniaSukcesu);
    else
        bledy->Add(poczatekBledu + OpisBleduSystemu(kod));
}

void TAktualizacjaJX::KopiujPlik(const String& zrodlo, const String& folder) {
    const String nazwa = NazwaPlikuZeSciezki(zrodlo);
    const bool english = CzyEnglish();
    Kopiuj(zrodlo, folder + nazwa, Format(txtPrzekopiowano.Daj(english), {nazwa, folder}),
           Format(txtBladKopiowania.Daj(english), {nazwa, folder}) + CR +
               txtBladSpacja.Daj(english));
}

void TAktualizacjaJX::KopiujNowszyPlik(const String& zrodlo, const String& folder) {
    const String cel = folder + NazwaPlikuZeSciezki(zrodlo);
    SetFileAttributesW(W(cel), FILE_ATTRIBUTE_ARCHIVE);
    if (WiekPliku(cel) >= WiekPliku(zrodlo))
        return;
    const bool english = CzyEnglish();
    Kopiuj(zrodlo, cel, Format(txtPrzekopiowano.Daj(english), {zrodlo, folder}),
           Format(txtNieudaneKopiowanie.Daj(english), {zrodlo, folder}) + CR +
               txtBladDwukropek.Daj(english));
}

void TAktualizacjaJX::Rejestruj(const String& program, const String& parametry,
                                const String& plik, const Char* kod) {
    try {
        if (!CzyPlikIstnieje(plik))
            return;
        String wynik;
        const bool english = CzyEnglish();
        if (!UruchomProces(program, parametry, wynik, 3, SW_SHOW) || wynik != u"0")
            bledy->Add(txtBledyRejestracji.Daj(english) + plik + u": " + wynik);
        else
            kronika->Add(txtRejestracjaPomyslna.Daj(english) + plik);
        // The journal of the file's folder says the file was registered, so that a restore
        // registers the file it puts back.
        if (FDzienniki && wynik == u"0" && plik.size() > FFolderKroku.size() &&
            SameText(plik.substr(0, FFolderKroku.size()), FFolderKroku))
            FDzienniki->Zarejestrowano(FFolderKroku, plik.substr(FFolderKroku.size()), kod);
    } catch (...) {
        // A failed registration step ends without a line; the walk goes on.
    }
}

void TAktualizacjaJX::RejestrujBiblioteke(const String& plik) {
    Rejestruj(FolderWindows() + u"System32\\RegSvr32.exe", u"\"" + plik + u"\" /s", plik, u"R");
}

void TAktualizacjaJX::RejestrujSerwerCom(const String& plik) {
    Rejestruj(plik, u"  /regserver ", plik, u"C");
}

void TAktualizacjaJX::Wyrejestruj(const String& plik, const String& kod) {
    if ((kod != u"R" && kod != u"C") || !CzyPlikIstnieje(plik))
        return;
    String wynik;
    const bool uruchomiony =
        kod == u"R" ? UruchomProces(FolderWindows() + u"System32\\RegSvr32.exe",
                                    u"\"" + plik + u"\" /u /s", wynik, 3, SW_SHOW)
                    : UruchomProces(plik, u"  /unregserver ", wynik, 3, SW_SHOW);
    const bool english = CzyEnglish();
    if (uruchomiony && wynik == u"0")
        kronika->Add(txtWyrejestrowaniePomyslne.Daj(english) + plik);
    else
        bledy->Add(txtBledyWyrejestrowania.Daj(english) + plik + u": " + wynik);
}

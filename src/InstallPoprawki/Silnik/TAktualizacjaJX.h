#pragma once
// The state of one update run: what the patch is and where it was split to, the configuration,
// the registry entries of the maker's programs, the plan for the chosen Windows user, the
// language, and the run's log (kronika) and error list (bledy).
#include <memory>
#include <vector>

#include "ArchiwumPak/PostepRozprowadzenia.h"
#include "ArchiwumPak/ZajetyPlik.h"
#include "InstallPoprawki/Konfiguracja/LiniaKonfig.h"
#include "InstallPoprawki/Silnik/DaneRejJX.h"
#include "InstallPoprawki/Silnik/FaktyRejestru.h"
#include "JXFunkcje/TStringList.h"
#include "TypyPolBazowe/Obiekty/TObiekt.h"

class TDziennikiRozprowadzenia;

class TAktualizacjaJX : public TObiekt {
    JX_KLASA(TMetaTObiektu)
public:
    enum : NrPola { ProgramyJX = 0, PlikCFG = 1, AktualUzytk = 2, AktualPlikiCFG = 3, PF32 = 4, EnglishVersion = 5 };

    // Without registry facts the system's registry is read.
    explicit TAktualizacjaJX(std::unique_ptr<IFaktyRejestru> fakty = {}, TObiektBazowy* rodzic = nullptr);
    // The class's virtual constructor.
    explicit TAktualizacjaJX(TObiektBazowy* rodzic) : TAktualizacjaJX(std::unique_ptr<IFaktyRejestru>(), rodzic) {}
    ~TAktualizacjaJX() noexcept(false) override;

    bool PoprawkiBylyWypakowane = false;
    bool TrybAdmin = false;
    String UserWindows;
    String NazwaProgram;
    String WersjaProg;
    String FolderSpakowanychPlikow;
    String AwaryjnyFolderProgramu;
    String AwaryjnyFolderDanych;
    TStringList* bledy = nullptr;
    TStringList* kronika = nullptr;
    TStringList* ListaUzytWindows = nullptr;
    TStringList* ListaProgramowPoprawki = nullptr;
    // Decides about installed files that other processes hold (the window asks the user, the
    // unattended run follows its switch); without it such a file fails the unpack as ever.
    IZajetyPlik* DecyzjaZajetych = nullptr;
    // The files whose replacement waits for the next restart; later steps for them wait too.
    std::vector<String> PlikiPoRestarcie;
    bool CzekaNaRestart(const String& p_Plik) const;
    // The Windows user whose programs the plan was made for (ZModProgForUser).
    String WybranyUzytkownik;

    TListaDanychRej* GetListaDanychRej(NrPola nr);
    TListaWPisowKonfCFG* GetListaWPisowKonfCFG(NrPola nr);
    bool CzyEnglish() const { return GetLogicznePola(EnglishVersion); }

    // Start-up.
    bool WypakujPoprawki();
    void TworzFolderyStandardowe();
    // Installed programs and users.
    void WczytajDaneZRejestruJX();
    void ZModListeUzytkWindows();
    void ZModProgForUser(const String& User);
    // The plan for the chosen user.
    bool ZNormalizujPlikCFG(bool& p_BrakProgramowJX);
    // The distribution; p_Postep, when given, follows it (on the thread that runs it).
    bool RozprowadzPoprawki(IPostepRozprowadzenia* p_Postep = nullptr);
    bool DekopresujPlik(const String& P_Spakowany, const String& p_FolderDocelowy,
                        IPostepRozprowadzenia* p_Postep = nullptr);
    // The bytes the distribution of a plan entry writes: its archive's members unpacked, or
    // the file it copies; nothing for a registration.
    int64_t PracaPozycji(TLiniaKonfig* p_Pozycja) const;
    void KopiujPlik(const String& zrodlo, const String& folder);
    void KopiujNowszyPlik(const String& zrodlo, const String& folder);
    void RejestrujBiblioteke(const String& plik);
    void RejestrujSerwerCom(const String& plik);
    // A restore takes away the registration of a file the run added, before it removes it:
    // kod "R" a library (RegSvr32 /u), "C" a COM server (/unregserver).
    void Wyrejestruj(const String& plik, const String& kod);

private:
    // Whether some configuration line names the program (NazwaProgramRejestru).
    bool KonfiguracjaNazywa(const String& program, bool bezRozmiaruLiter) const;
    void CzytajBiezacegoUzytkownika();
    void CzytajWszystkichUzytkownikow();
    // Copies over an existing target; the success line to kronika, or the failure's start and
    // the system's description to bledy.
    void Kopiuj(const String& zrodlo, const String& cel, const String& liniaSukcesu, const String& poczatekBledu);
    void Rejestruj(const String& program, const String& parametry, const String& plik,
                   const Char* kod);
    std::unique_ptr<IFaktyRejestru> FFakty;
    // The journals of the run in progress (Dziennik_win.h), and the folder of its current step.
    std::unique_ptr<TDziennikiRozprowadzenia> FDzienniki;
    String FFolderKroku;
};

// The folder of the running executable, with its trailing separator, and the working folder.
const Char* const NazwaFolderuRoboczego = u"JXPoprawkiNew\\";
// Creates the folder with its parents; an empty name raises "Unable to create directory".
void UtworzFolderZRodzicamiWymagajacNazwy(const String& folder);

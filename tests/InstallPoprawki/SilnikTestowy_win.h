/*
 * Wraps a TAktualizacjaJX built over an in-memory registry and keeps a raw pointer to that
 * registry, so tests can seed or inspect it after ownership has passed to the update object. Tests
 * fill the configuration list with Linia, the plan list with WpisPlanu and program records with
 * Rekord. After running the update object, they flatten lists into string vectors with Opis,
 * OpisPlanu and Linie for EXPECT_EQ.
 */
#pragma once
// An update object over an in-memory registry, with configuration lines added directly.
#include <memory>
#include <vector>

#include "InstallPoprawki/Silnik/FaktyRejestruWPamieci.h"
#include "InstallPoprawki/Silnik/TAktualizacjaJX.h"

struct TSilnikTestowy {
    TFaktyRejestruWPamieci* Rejestr; // owned by the update object
    std::unique_ptr<TAktualizacjaJX> A;

    explicit TSilnikTestowy(const String& uzytkownik = u"Biezacy") {
        auto fakty = std::make_unique<TFaktyRejestruWPamieci>();
        // The pointer must be taken before the move below, which leaves fakty empty.
        Rejestr = fakty.get();
        A = std::make_unique<TAktualizacjaJX>(std::move(fakty));
        // The constructor fills UserWindows with the real account name, as the construction test
        // shows; overriding it keeps results independent of the machine.
        A->UserWindows = uzytkownik;
    }
    TListaWPisowKonfCFG& Cfg() { return *A->GetListaWPisowKonfCFG(TAktualizacjaJX::PlikCFG); }
    TListaDanychRej& Programy() { return *A->GetListaDanychRej(TAktualizacjaJX::ProgramyJX); }
    TListaDanychRej& Aktualni() { return *A->GetListaDanychRej(TAktualizacjaJX::AktualUzytk); }
    TListaWPisowKonfCFG& Plan() { return *A->GetListaWPisowKonfCFG(TAktualizacjaJX::AktualPlikiCFG); }

    TLiniaKonfig* Linia(const String& operacja, const String& plik, const String& program,
                        const String& klucz = u"Katalog programu", const String& podfolder = u"") {
        TLiniaKonfig* l = Cfg().DodajLiniaKonfiga();
        // Only operation, source, program and key go into the line text; the subfolder is stored
        // in its own field alone. Linia(u"T", u"A.DLL", u"VELMORA") gives the text
        // "TA.DLL=VELMORA!Katalog programu".
        l->SetTekstPola(TLiniaKonfig::JakaOperacja, operacja + plik + u"=" + program + u"!" + klucz);
        l->SetTekstPola(TLiniaKonfig::PlikZrodlowy, plik);
        l->SetTekstPola(TLiniaKonfig::NazwaProgramRejestru, program);
        l->SetTekstPola(TLiniaKonfig::KluczDoFolderuDocel, klucz);
        l->SetTekstPola(TLiniaKonfig::PodfolderDocelowy, podfolder);
        return l;
    }
    // A plan entry made directly, its target folder already resolved.
    void WpisPlanu(const String& operacja, const String& plik, const String& folder) {
        TLiniaKonfig* l = Plan().DodajLiniaKonfiga();
        // The text always names VELMORA, but the program field is left unset; FolderDocelowy is
        // filled directly instead of through a registry key.
        l->SetTekstPola(TLiniaKonfig::JakaOperacja, operacja + plik + u"=VELMORA!Katalog programu");
        l->SetTekstPola(TLiniaKonfig::PlikZrodlowy, plik);
        l->SetTekstPola(TLiniaKonfig::FolderDocelowy, folder);
    }
    void Rekord(const String& uzytkownik, const String& program, const String& prg, const String& dane) {
        TDaneRejJX* r = Programy().DodajWpisRejestru();
        r->SetTekstPola(TDaneRejJX::UzytkWindows, uzytkownik);
        r->SetTekstPola(TDaneRejJX::ProgramJX, program);
        r->SetTekstPola(TDaneRejJX::KatalogProgramu, prg);
        r->SetTekstPola(TDaneRejJX::KatalogDanych, dane);
    }
    // Records as "user|program|program folder|data folder".
    static std::vector<String> Opis(TListaDanychRej& lista) {
        std::vector<String> w;
        // Fields are read by the numbers 0 to 3, in list order.
        for (TDaneRejJX* r : lista)
            w.push_back(r->GetTekstPola(0) + u"|" + r->GetTekstPola(1) + u"|" + r->GetTekstPola(2) +
                        u"|" + r->GetTekstPola(3));
        return w;
    }
    // Plan entries as "source -> target folder".
    std::vector<String> OpisPlanu() {
        std::vector<String> w;
        for (TLiniaKonfig* l : Plan())
            w.push_back(l->GetTekstPola(TLiniaKonfig::PlikZrodlowy) + u" -> " +
                        l->GetTekstPola(TLiniaKonfig::FolderDocelowy));
        return w;
    }
    static std::vector<String> Linie(const TStringList& l) {
        std::vector<String> w;
        for (int i = 0; i < l.Count(); ++i)
            w.push_back(l[i]);
        return w;
    }
};
